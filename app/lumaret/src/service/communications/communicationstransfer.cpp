#include "communications.h"

#include "assetname.h"
#include "communicationsdetail.h"
#include "devicechannel.h"
#include "devicefilesize.h"
#include "devicefilestore.h"
#include "displaytouser.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "toastmanager.h"
#include "unarycall.h"
#include "wholefilebatch.h"

#include <google/protobuf/empty.pb.h>

#include <algorithm>

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QThread>

using namespace CommunicationsDetail;

// A file travels in one call, and the channel takes no larger answer than the files' limit.
static_assert(DeviceFileSize::callBytes == DeviceChannel::MaxReceiveMessageSize);

// Configuration and file transfer: the steps of a read, the write and the device settings.

bool communications::heldWith(const QHash<QString, QString> &hashes, const DeviceFile &file)
{
    return !file.sha1sum.isEmpty() && hashes.value(file.name) == file.sha1sum;
}

QHash<QString, QString> communications::hashesOf(const QList<DeviceFile> &deviceFiles)
{
    QHash<QString, QString> hashes;
    for (const DeviceFile &file : deviceFiles)
        hashes.insert(file.name, file.sha1sum);
    return hashes;
}

QString communications::sizeText(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeIecFormat);
}

QString communications::callLimitText()
{
    return QLocale().formattedDataSize(DeviceFileSize::callBytes, 0, QLocale::DataSizeIecFormat);
}

QSet<QString> communications::notHeld(const QList<DeviceFile> &deviceFiles,
                                      const QHash<QString, QString> &cacheHashes,
                                      const QSet<QString> &brought)
{
    QSet<QString> names;
    for (const DeviceFile &file : deviceFiles) {
        if (!heldWith(cacheHashes, file) && !brought.contains(file.name))
            names.insert(file.name);
    }
    return names;
}

bool communications::checkRpcStatus(const char *name, const grpc::Status &status)
{
    if (status.ok())
        return true;
    qCInfo(serviceCommunications) << name << "rpc failed." << text(status.error_message())
                                  << int(status.error_code()) << text(status.error_details());
    return false;
}

struct communications::DownloadRun
{
    DeviceFileStore *files = nullptr;
    qsizetype toDownload = 0;
    // Files asked for so far, for the progress.
    qsizetype downloaded = 0;
    // Written whole as they arrive or are copied from the library; they take their names in
    // the cache together once the read succeeded, and are dropped with the run otherwise.
    WholeFileBatch stored;
    QStringList storedNames;
    // Why the read stops, once something failed.
    TextParts failure;
};

void communications::readFunctionConfig(DeviceFileStore *files)
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!m_connectionContext)
        return;
    QElapsedTimer total;
    total.start();

    const std::optional<QByteArray> database = readChannelDatabase();
    if (!database)
        return;
    const QHash<QString, QString> libraryHashes = files->libraryHashes();
    const QHash<QString, QString> cacheHashes = files->deviceHashes();
    const std::optional<QList<DeviceFile>> deviceFiles = readFileList();
    if (!deviceFiles)
        return;
    // The cache changes only once the display gave everything: a read that stops on the way
    // leaves it as it was, with the files of the configuration on screen (opened from an
    // archive, say) that the display does not hold. What was fetched meanwhile is dropped.
    DownloadRun run;
    run.files = files;
    if (!readDeviceFiles(run, *deviceFiles, libraryHashes, cacheHashes))
        return;
    const std::shared_ptr<api::DashFunctionConfig> config = readConfiguration();
    if (!config) {
        files->displayFilesListed(hashesOf(*deviceFiles), notHeld(*deviceFiles, cacheHashes, {}),
                                  false);
        return;
    }
    if (!keepReadFiles(run, *deviceFiles, cacheHashes))
        return;
    files->markDeviceAssetsAvailable();
    // Like the files, the channel database is taken in only once the display gave everything.
    emit channelDatabaseDownloaded(*database);
    emit binaryConfigurationReceived(config);

    qInfo() << "readFunctionConfig complete in" << total.elapsed() << "ms";
    setReadStep(TextParts(), 0.0f);
    emit configurationAndImagesReceived(true);
}

void communications::failRead(const TextParts &reason)
{
    setReadStep(TextParts(), 0.0f);
    emit configurationReadFailed(reason);
}

std::optional<QByteArray> communications::readChannelDatabase()
{
    setReadStep(commsText(QT_TR_NOOP("Downloading channel database...")), ChannelDatabaseProgress);
    api::FileData database;
    QElapsedTimer callTime;
    callTime.start();
    grpc::Status status;
    {
        CallContext call(this, ChannelDatabaseDeadline);
        status = m_connectionContext->commonStub->DownloadChannelDatabase(
                call.get(), google::protobuf::Empty(), &database);
    }
    if (!status.ok()) {
        qCInfo(serviceCommunications)
                << "DownloadChannelDatabase failed after" << callTime.elapsed()
                << "ms, error=" << text(status.error_message())
                << "code=" << int(status.error_code());
        failRead(commsText(QT_TR_NOOP("The display's channel database could not be read: %1"))
                         .arg(text(status.error_message())));
        return std::nullopt;
    }
    qInfo() << "DownloadChannelDatabase:" << callTime.elapsed() << "ms," << database.data().size()
            << "bytes";
    return bytes(database.data());
}

std::optional<QList<communications::DeviceFile>> communications::readFileList()
{
    setReadStep(commsText(QT_TR_NOOP("Reading device file list...")), FileListProgress);
    api::FileInfos listed;
    QElapsedTimer callTime;
    callTime.start();
    grpc::Status status;
    {
        CallContext call(this, ReadDeadline);
        status = m_connectionContext->commonStub->ListFiles(call.get(), google::protobuf::Empty(),
                                                            &listed);
    }
    if (!status.ok()) {
        qCInfo(serviceCommunications) << "ListFiles failed after" << callTime.elapsed()
                                      << "ms, error=" << text(status.error_message())
                                      << "code=" << int(status.error_code());
        failRead(commsText(QT_TR_NOOP("The display's file list could not be read: %1"))
                         .arg(text(status.error_message())));
        return std::nullopt;
    }
    qInfo() << "ListFiles:" << listed.fileinfo_size() << "files on device";

    // Device names become paths in the cache: only a category folder and a bare file name can
    // never point outside it, and only a kind the cache lists is ever seen, sent or removed again.
    QList<DeviceFile> deviceFiles;
    for (const api::FileInfo &info : listed.fileinfo()) {
        const QString name = text(info.name());
        if (!AssetName::isListedName(name)) {
            qCInfo(serviceCommunications) << "Skipping device file with an unusable name" << name;
            continue;
        }
        deviceFiles.append({ name, text(info.sha1sum()), qint64(info.size()) });
    }
    return deviceFiles;
}

void communications::dropFilesNotOnDevice(DeviceFileStore *files,
                                          const QList<DeviceFile> &deviceFiles,
                                          const QHash<QString, QString> &cacheHashes,
                                          const QSet<QString> &replaced)
{
    for (auto it = cacheHashes.cbegin(); it != cacheHashes.cend(); ++it) {
        // A changed file the read brought holds the display's version already.
        if (replaced.contains(it.key()))
            continue;
        const bool onDevice =
                std::any_of(deviceFiles.cbegin(), deviceFiles.cend(), [&](const DeviceFile &file) {
                    return file.name == it.key() && file.sha1sum == it.value();
                });
        if (!onDevice) {
            qInfo().nospace() << "Removing " << it.key() << " from device cache";
            files->dropDeviceFile(it.key());
        }
    }
}

bool communications::readDeviceFiles(DownloadRun &run, const QList<DeviceFile> &deviceFiles,
                                     const QHash<QString, QString> &libraryHashes,
                                     const QHash<QString, QString> &cacheHashes)
{
    DeviceFileStore *files = run.files;
    // A file no call carries cannot come from the display: it stays there, and the user is told.
    const auto beyondOneCall = [&](const DeviceFile &file) {
        return !heldWith(cacheHashes, file) && !DeviceFileSize::fitsOneCall(file.name, file.size);
    };
    run.toDownload =
            std::count_if(deviceFiles.cbegin(), deviceFiles.cend(), [&](const DeviceFile &file) {
                return !heldWith(libraryHashes, file) && !heldWith(cacheHashes, file) &&
                        !beyondOneCall(file);
            });
    qInfo() << "Files to download:" << run.toDownload << "of" << deviceFiles.size()
            << "(rest cached)";

    // One file per call, one call at a time: that is what a display answers.
    bool ok = true;
    for (const DeviceFile &file : deviceFiles) {
        if (beyondOneCall(file)) {
            qCInfo(serviceCommunications) << "Device file larger than one call carries: file="
                                          << file.name << "size=" << file.size;
            qCWarning(displayToUser).noquote()
                    << tr("The display's file %1 was not read: it is %2, more than one transfer "
                          "carries (%3).")
                               .arg(file.name, sizeText(file.size), callLimitText());
            continue;
        }
        if (heldWith(libraryHashes, file)) {
            QString failure;
            const DeviceFileStore::Intake intake =
                    files->addFileToDeviceFromLibrary(run.stored, file.name, &failure);
            ok = intake != DeviceFileStore::Intake::Failed || storeFailed(run, file.name, failure);
            if (!ok)
                break;
            if (intake == DeviceFileStore::Intake::Stored)
                run.storedNames.append(file.name);
            continue;
        }
        if (heldWith(cacheHashes, file))
            continue;
        if (!downloadFile(run, file)) {
            ok = false;
            break;
        }
    }
    if (!ok) {
        // The display keeps what this read did not bring: the cache lacks it through no
        // choice of the user.
        files->displayFilesListed(hashesOf(deviceFiles), notHeld(deviceFiles, cacheHashes, {}),
                                  false);
        failRead(run.failure);
    }
    return ok;
}

bool communications::keepReadFiles(DownloadRun &run, const QList<DeviceFile> &deviceFiles,
                                   const QHash<QString, QString> &cacheHashes)
{
    // Each file reached the disk while the next ones were coming.
    DeviceFileStore *files = run.files;
    const qsizetype written = run.storedNames.size();
    QString failure;
    const qsizetype committed = files->commitDeviceFiles(run.stored, &failure);
    const QSet<QString> inCache(run.storedNames.cbegin(), run.storedNames.cbegin() + committed);
    files->displayFilesListed(hashesOf(deviceFiles), notHeld(deviceFiles, cacheHashes, inCache),
                              committed == written);
    if (committed < written) {
        // Nothing is dropped: the files the display no longer holds may still be what the
        // configuration on screen names.
        storeFailed(run, run.storedNames.at(committed), failure);
        failRead(run.failure);
        return false;
    }
    dropFilesNotOnDevice(files, deviceFiles, cacheHashes, inCache);
    return true;
}

bool communications::storeFailed(DownloadRun &run, const QString &name, const QString &failure)
{
    // A file the cache cannot take ends the read: a read that went on would report files as
    // read that are not on this computer.
    qCInfo(serviceCommunications) << "Device file could not be stored: file=" << name << failure;
    run.failure =
            commsText(QT_TR_NOOP("The display's file %1 could not be stored on this computer"))
                    .arg(name);
    // Which file of the cache, and why: a full disk reads differently from a folder that
    // cannot be written.
    if (!failure.isEmpty())
        run.failure = commsText(QT_TR_NOOP("%1: %2")).arg(run.failure).arg(failure);
    return false;
}

bool communications::downloadFile(DownloadRun &run, const DeviceFile &file)
{
    const qsizetype k = ++run.downloaded;
    setConnectionProgress(FirstFileProgress +
                          (LastFileProgress - FirstFileProgress) * float(k - 1) /
                                  float(run.toDownload));
    setConnectionStage(
            commsText(QT_TR_NOOP("Downloading file %1 of %2")).arg(k).arg(run.toDownload));

    api::FileNames request;
    request.add_name(file.name.toStdString());
    api::FileDatas reply;
    QElapsedTimer callTime;
    callTime.start();
    grpc::Status status;
    {
        CallContext call(this, transferDeadline(ReadDeadline, file.size));
        status = m_connectionContext->commonStub->DownloadFiles(call.get(), request, &reply);
    }
    if (!status.ok()) {
        qCInfo(serviceCommunications)
                << "DownloadFiles failed: file=" << file.name << "attempt" << k << "of"
                << run.toDownload << "after" << callTime.elapsed() << "ms"
                << "error=" << text(status.error_message()) << "code=" << int(status.error_code());
        run.failure = commsText(QT_TR_NOOP("The display's file %1 could not be read: %2"))
                              .arg(file.name)
                              .arg(callFailure(status));
        return false;
    }

    // Only the file asked for, alone and under its own name, is taken. Any other answer ends
    // the read: going on would leave the cache without a file the display holds.
    if (reply.files_size() != 1 || text(reply.files(0).name()) != file.name) {
        qCInfo(serviceCommunications)
                << "DownloadFiles reply dropped: file=" << file.name << "files in reply"
                << reply.files_size()
                << "first=" << (reply.files_size() > 0 ? text(reply.files(0).name()) : QString());
        run.failure = commsText(QT_TR_NOOP("The display did not send its file %1")).arg(file.name);
        return false;
    }
    const std::string &data = reply.files(0).data();
    // A file that is not what its name says stays on the display alone (the user is told): the
    // cache lacks it through no choice of the user, and the read goes on.
    QString failure;
    switch (run.files->addFileDataToDevice(run.stored, file.name,
                                           QByteArrayView(data.data(), qsizetype(data.size())),
                                           &failure)) {
    case DeviceFileStore::Intake::Failed:
        return storeFailed(run, file.name, failure);
    case DeviceFileStore::Intake::Refused:
        return true;
    case DeviceFileStore::Intake::Stored:
        break;
    }
    run.storedNames.append(file.name);
    return true;
}

std::shared_ptr<api::DashFunctionConfig> communications::readConfiguration()
{
    setReadStep(commsText(QT_TR_NOOP("Downloading configuration...")), ConfigurationProgress);
    auto config = std::make_shared<api::DashFunctionConfig>();
    QElapsedTimer callTime;
    callTime.start();
    grpc::Status status;
    {
        CallContext call(this, ReadDeadline);
        status = m_connectionContext->dashStub->GetConfig(call.get(), google::protobuf::Empty(),
                                                          config.get());
    }
    if (!status.ok()) {
        qCInfo(serviceCommunications) << "GetConfig failed after" << callTime.elapsed()
                                      << "ms, error=" << text(status.error_message())
                                      << "code=" << int(status.error_code());
        // Without the configuration the read did not succeed: nothing may report it did.
        failRead(commsText(QT_TR_NOOP("The display's configuration could not be read: %1"))
                         .arg(text(status.error_message())));
        return nullptr;
    }
    return config;
}

void communications::readDeviceConfig()
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!m_connectionContext)
        return;
    auto config = std::make_shared<api::DashDeviceConfig>();
    grpc::Status status;
    {
        CallContext call(this, ReadDeviceConfigDeadline);
        status = m_connectionContext->dashStub->ReadDeviceConfig(
                call.get(), google::protobuf::Empty(), config.get());
    }
    if (checkRpcStatus("ReadDeviceConfig", status))
        emit deviceConfigReceived(config);
}

bool communications::writeDeviceConfig(std::shared_ptr<api::DashDeviceConfig> config,
                                       TextParts *failure)
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!m_connectionContext || !config) {
        if (failure)
            *failure = m_connectionContext ? commsText(QT_TR_NOOP("there are no settings to write"))
                                           : notConnected();
        return false;
    }
    google::protobuf::Empty response;
    grpc::Status status;
    {
        CallContext call(this, WriteDeadline);
        status = m_connectionContext->dashStub->WriteDeviceConfig(call.get(), *config, &response);
    }
    if (checkRpcStatus("WriteDeviceConfig", status))
        return true;
    if (failure)
        *failure = callFailure(status);
    return false;
}

void communications::sendConfiguration(std::shared_ptr<api::DashFunctionConfig> config,
                                       DeviceFileStore *files)
{
    Q_ASSERT(thread() == QThread::currentThread());
    // The user asked for a write: one that cannot start says so as well.
    if (!m_connectionContext) {
        failWrite(tr("The display is not connected"));
        return;
    }
    if (!config) {
        failWrite(tr("There is no configuration to write"));
        return;
    }
    QElapsedTimer total;
    total.start();

    getLockStatus();

    api::FileInfos listed;
    grpc::Status status;
    {
        CallContext call(this, WriteDeadline);
        status = m_connectionContext->commonStub->ListFiles(call.get(), google::protobuf::Empty(),
                                                            &listed);
    }
    if (!status.ok()) {
        logRpcFailure("ListFiles", status);
        failWrite(tr("The display's file list could not be read: %1")
                          .arg(callFailure(status).toString()));
        return;
    }
    QHash<QString, QString> onDevice;
    for (const api::FileInfo &info : listed.fileinfo())
        onDevice.insert(text(info.name()), text(info.sha1sum()));

    // One snapshot of the cache, names and hashes together: a file that appears while the
    // write runs belongs to the next write, and is neither sent nor reported as sent.
    const QHash<QString, QString> cacheHashes = files->deviceHashes();
    QStringList cachePaths = cacheHashes.keys();
    cachePaths.sort();

    // A display file is replaced or removed only where its copy there is the one this window
    // last read or wrote: what the user changed or removed here was done against that copy. One
    // that came from elsewhere since stays, and is named.
    const DeviceFileStore::DisplayRecord seen = files->displayRecord();
    QStringList changedThere;
    QStringList toUpload;
    for (const QString &path : std::as_const(cachePaths)) {
        const auto device = onDevice.constFind(path);
        if (device != onDevice.cend() && *device == cacheHashes.value(path)) {
            qInfo() << "Skipping write, already on device" << path;
        } else if (device != onDevice.cend() && seen.changedSince(path, *device)) {
            qInfo() << "Keeping on device, changed there since it was read:" << path;
            changedThere.append(path);
        } else {
            toUpload.append(path);
        }
    }
    const QSet<QString> notReplaced(changedThere.cbegin(), changedThere.cend());
    // Nothing is removed and no configuration put before every file is on the display: the
    // configuration may name any of them, and the display's own copies are all it has.
    api::FileDatas upload;
    QHash<QString, QString> afterWrite;
    for (qsizetype i = 0; i < toUpload.size(); ++i) {
        QString sent;
        if (const std::optional<QString> failure =
                    uploadFile(files, toUpload.at(i), i + 1, toUpload.size(), upload, &sent)) {
            failWrite(*failure);
            return;
        }
        if (!sent.isEmpty())
            afterWrite.insert(toUpload.at(i), sent);
    }

    // A display file the cache lacks is removed only when the user removed it here: the cache
    // held it (a read brought it, it was added here or came with an archive) and no longer
    // does. Every other one stays: a name the cache cannot hold, one whose copy a read did not
    // bring or a file opened here held refused, one that came to the display after the last
    // read, and one removed here whose copy there is no longer the one that was seen.
    const QSet<QString> removedHere = files->deviceFilesRemovedHere();
    const QSet<QString> notFetched = files->deviceFilesNotFetched();
    api::FileNames extra;
    QStringList extraNames;
    QStringList keptNames;
    QStringList notReadNames;
    QSet<QString> held(cacheHashes.keyBegin(), cacheHashes.keyEnd());
    for (const api::FileInfo &info : listed.fileinfo()) {
        const QString name = text(info.name());
        if (cacheHashes.contains(name))
            continue;
        if (!AssetName::isListedName(name)) {
            qInfo() << "Keeping on device, never fetched:" << name;
            continue;
        }
        if (!removedHere.contains(name)) {
            qInfo() << "Keeping on device, not removed here:" << name;
            (notFetched.contains(name) ? keptNames : notReadNames).append(name);
            held.insert(name);
            continue;
        }
        if (seen.changedSince(name, text(info.sha1sum()))) {
            qInfo() << "Keeping on device, changed there since it was read:" << name;
            changedThere.append(name);
            held.insert(name);
            continue;
        }
        extra.add_name(info.name());
        extraNames.append(name);
    }
    if (extra.name_size() > 0) {
        google::protobuf::Empty response;
        {
            CallContext call(this, WriteDeadline);
            status = m_connectionContext->commonStub->RemoveFiles(call.get(), extra, &response);
        }
        if (!status.ok()) {
            logRpcFailure("RemoveFiles", status);
            // Every name: the bell keeps the whole message.
            failWrite(tr("The display did not remove %1: %2")
                              .arg(extraNames.join(QStringLiteral(", ")),
                                   callFailure(status).toString()));
            return;
        }
    }

    google::protobuf::Empty response;
    {
        CallContext call(this, WriteDeadline);
        status = m_connectionContext->dashStub->PutConfig(call.get(), *config, &response);
    }
    if (!status.ok()) {
        logRpcFailure("PutConfig", status);
        failWrite(tr("The display did not take the configuration: %1")
                          .arg(callFailure(status).toString()));
        return;
    }
    // What the display holds now: the files listed, with the copies sent in their place and
    // without those removed.
    const QSet<QString> removedNow(extraNames.cbegin(), extraNames.cend());
    for (const api::FileInfo &info : listed.fileinfo()) {
        const QString name = text(info.name());
        if (AssetName::isListedName(name) && !afterWrite.contains(name) &&
            !removedNow.contains(name))
            afterWrite.insert(name, text(info.sha1sum()));
    }
    files->displayFilesWritten(held, removedHere, afterWrite, notReplaced);
    // The files the user removed leave the display; without a word, these would pass for gone
    // too, and a changed one for replaced.
    changedThere.sort();
    tellKept(keptNames, QT_TR_NOOP("Kept on the display, no usable copy on this computer: %1"));
    tellKept(notReadNames, QT_TR_NOOP("Kept on the display, not read here: %1"));
    tellKept(changedThere, QT_TR_NOOP("Kept on the display, changed there since it was read: %1"));
    emit configurationAndImagesSent(true);
    qInfo() << "Uploaded config with files in" << total.elapsed() << "ms";
}

void communications::tellKept(const QStringList &names, const char *message)
{
    if (names.isEmpty())
        return;
    // Two names fit the banner's line; the bell keeps them all. As long in sight as a failure.
    constexpr int keptNoticeMs = 10000;
    qCInfo(displayToUser).noquote() << tr(message).arg(someNames(names, 2));
    ToastManager::instance()->show(tr(message).arg(names.join(QStringLiteral(", "))),
                                   ToastManager::Warning, keptNoticeMs);
}

QString communications::someNames(const QStringList &names, qsizetype named)
{
    return names.size() <= named ? names.join(QStringLiteral(", "))
                                 : tr("%1 and %2 more")
                                           .arg(names.first(named).join(QStringLiteral(", ")))
                                           .arg(names.size() - named);
}

void communications::failWrite(const QString &reason)
{
    qCInfo(serviceCommunications).noquote() << "Configuration write failed:" << reason;
    emit configurationWriteFailed(reason);
}

std::optional<QString> communications::uploadFile(DeviceFileStore *files,
                                                  const QString &path, qsizetype n, qsizetype m,
                                                  api::FileDatas &request, QString *sent)
{
    api::FileData *file = request.files_size() > 0 ? request.mutable_files(0) : request.add_files();
    if (!files->loadDeviceFileInto(path, *file->mutable_data()))
        return tr("The file %1 (%2 of %3) could not be read on this computer")
                .arg(path)
                .arg(n)
                .arg(m);
    if (file->data().empty()) {
        qInfo("Empty file, skipping");
        return std::nullopt;
    }
    // No call carries it: said in the user's words, before a call that the display would refuse
    // in the library's.
    if (const qint64 size = qint64(file->data().size()); !DeviceFileSize::fitsOneCall(path, size))
        return tr("The file %1 (%2 of %3) was not sent: it is %4; the display takes files of less "
                  "than %5")
                .arg(path)
                .arg(n)
                .arg(m)
                .arg(sizeText(size), callLimitText());
    qInfo() << "Writing" << path;
    file->set_name(path.toStdString());
    google::protobuf::Empty response;
    grpc::Status status;
    {
        CallContext call(this, transferDeadline(WriteDeadline, qint64(file->data().size())));
        status = m_connectionContext->commonStub->UploadFiles(call.get(), request, &response);
    }
    if (!status.ok()) {
        logRpcFailure("UploadFiles", status);
        return tr("The file %1 (%2 of %3) could not be sent to the display: %4")
                .arg(path)
                .arg(n)
                .arg(m)
                .arg(callFailure(status).toString());
    }
    // The bytes sent, which may be newer than the hash the write began with.
    *sent = QString::fromLatin1(
            QCryptographicHash::hash(QByteArrayView(file->data().data(),
                                                    qsizetype(file->data().size())),
                                     QCryptographicHash::Sha1)
                    .toHex());
    files->displayFileSent(path, *sent);
    return std::nullopt;
}
