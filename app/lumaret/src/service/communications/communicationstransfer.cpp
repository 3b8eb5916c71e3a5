#include "communications.h"

#include "assetname.h"
#include "communicationsdetail.h"
#include "filespresenter.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "unarycall.h"
#include "wholefilebatch.h"

#include <google/protobuf/empty.pb.h>

#include <algorithm>

#include <QElapsedTimer>
#include <QHash>
#include <QThread>

using namespace CommunicationsDetail;

// Configuration and file transfer: the steps of a read, the write and the device settings.

bool communications::checkRpcStatus(const char *name, const grpc::Status &status)
{
    if (status.ok())
        return true;
    qCInfo(serviceCommunications) << name << "rpc failed." << text(status.error_message())
                                  << int(status.error_code()) << text(status.error_details());
    return false;
}

void communications::readFunctionConfig(FilesPresenter *filesPresenter)
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!m_connectionContext)
        return;
    QElapsedTimer total;
    total.start();

    if (!readChannelDatabase())
        return;
    const QHash<QString, QString> libraryHashes = filesPresenter->libraryHashes();
    const QHash<QString, QString> cacheHashes = filesPresenter->deviceHashes();
    const std::optional<QList<DeviceFile>> deviceFiles = readFileList();
    if (!deviceFiles)
        return;
    dropFilesNotOnDevice(filesPresenter, *deviceFiles, cacheHashes);
    if (!readDeviceFiles(filesPresenter, *deviceFiles, libraryHashes, cacheHashes))
        return;
    filesPresenter->markDeviceAssetsAvailable();
    if (!readConfiguration())
        return;

    qInfo() << "readFunctionConfig complete in" << total.elapsed() << "ms";
    setReadStep(QString(), 0.0f);
    emit configurationAndImagesReceived(true);
}

void communications::failRead(const QString &reason)
{
    setReadStep(QString(), 0.0f);
    emit configurationReadFailed(reason);
}

bool communications::readChannelDatabase()
{
    setReadStep(tr("Downloading channel database..."), ChannelDatabaseProgress);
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
        failRead(tr("The display's channel database could not be read: %1")
                         .arg(text(status.error_message())));
        return false;
    }
    qInfo() << "DownloadChannelDatabase:" << callTime.elapsed() << "ms," << database.data().size()
            << "bytes";
    emit channelDatabaseDownloaded(bytes(database.data()));
    return true;
}

std::optional<QList<communications::DeviceFile>> communications::readFileList()
{
    setReadStep(tr("Reading device file list..."), FileListProgress);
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
        failRead(tr("The display's file list could not be read: %1")
                         .arg(text(status.error_message())));
        return std::nullopt;
    }
    qInfo() << "ListFiles:" << listed.fileinfo_size() << "files on device";

    // Device names become paths in the cache: only a category folder and a bare file name can
    // never point outside it.
    QList<DeviceFile> deviceFiles;
    for (const api::FileInfo &info : listed.fileinfo()) {
        const QString name = text(info.name());
        if (!AssetName::isRelativeName(name)) {
            qCInfo(serviceCommunications) << "Skipping device file with an unusable name" << name;
            continue;
        }
        deviceFiles.append({ name, text(info.sha1sum()), qint64(info.size()) });
    }
    return deviceFiles;
}

void communications::dropFilesNotOnDevice(FilesPresenter *filesPresenter,
                                          const QList<DeviceFile> &deviceFiles,
                                          const QHash<QString, QString> &cacheHashes)
{
    for (auto it = cacheHashes.cbegin(); it != cacheHashes.cend(); ++it) {
        const bool onDevice =
                std::any_of(deviceFiles.cbegin(), deviceFiles.cend(), [&](const DeviceFile &file) {
                    return file.name == it.key() && file.sha1sum == it.value();
                });
        if (!onDevice) {
            qInfo().nospace() << "Removing " << it.key() << " from device cache";
            filesPresenter->removeFileFromDevice(it.key());
        }
    }
}

struct communications::DownloadRun
{
    FilesPresenter *files = nullptr;
    qsizetype toDownload = 0;
    // Files asked for so far, for the progress.
    qsizetype downloaded = 0;
    // Written whole as they arrive or are copied from the library; they take their names in
    // the cache together at the end.
    WholeFileBatch stored;
    QStringList storedNames;
    // Why the read stops, once something failed.
    QString failure;
};

bool communications::readDeviceFiles(FilesPresenter *filesPresenter,
                                     const QList<DeviceFile> &deviceFiles,
                                     const QHash<QString, QString> &libraryHashes,
                                     const QHash<QString, QString> &cacheHashes)
{
    const auto heldWith = [](const QHash<QString, QString> &hashes, const DeviceFile &file) {
        return !file.sha1sum.isEmpty() && hashes.value(file.name) == file.sha1sum;
    };
    DownloadRun run;
    run.files = filesPresenter;
    run.toDownload =
            std::count_if(deviceFiles.cbegin(), deviceFiles.cend(), [&](const DeviceFile &file) {
                return !heldWith(libraryHashes, file) && !heldWith(cacheHashes, file);
            });
    qInfo() << "Files to download:" << run.toDownload << "of" << deviceFiles.size()
            << "(rest cached)";

    // Several files per call, as many as the bound on their listed sizes allows.
    QList<DeviceFile> batch;
    qint64 batchBytes = 0;
    bool ok = true;
    for (const DeviceFile &file : deviceFiles) {
        if (heldWith(libraryHashes, file)) {
            ok = filesPresenter->addFileToDeviceFromLibrary(run.stored, file.name) ||
                    storeFailed(run, file.name);
            if (!ok)
                break;
            run.storedNames.append(file.name);
            continue;
        }
        if (heldWith(cacheHashes, file))
            continue;
        if (!batch.isEmpty() && batchBytes + file.size > m_downloadBatchBytes) {
            ok = downloadFiles(run, batch);
            batch.clear();
            batchBytes = 0;
            if (!ok)
                break;
        }
        batch.append(file);
        batchBytes += file.size;
    }
    if (ok && !batch.isEmpty())
        ok = downloadFiles(run, batch);

    // What arrived whole stays, also when the read stops early; the disk is flushed once for
    // every file of the read.
    const qsizetype written = run.storedNames.size();
    const qsizetype committed = filesPresenter->commitDeviceFiles(run.stored);
    if (ok && committed < written)
        ok = storeFailed(run, run.storedNames.at(committed));
    if (!ok)
        failRead(run.failure);
    return ok;
}

bool communications::storeFailed(DownloadRun &run, const QString &name)
{
    // A file the cache cannot take ends the read: a read that went on would report files as
    // read that are not on this computer.
    qCInfo(serviceCommunications) << "Device file could not be stored: file=" << name;
    run.failure = tr("The display's file %1 could not be stored on this computer").arg(name);
    return false;
}

bool communications::downloadFiles(DownloadRun &run, const QList<DeviceFile> &files)
{
    const auto showProgress = [this, &run](qsizetype k) {
        setConnectionProgress(FirstFileProgress +
                              (LastFileProgress - FirstFileProgress) * float(k - 1) /
                                      float(run.toDownload));
        setConnectionStage(tr("Downloading file %1 of %2").arg(k).arg(run.toDownload));
    };
    const qsizetype first = run.downloaded + 1;
    showProgress(first);

    api::FileNames request;
    for (const DeviceFile &file : files)
        request.add_name(file.name.toStdString());
    api::FileDatas reply;
    QElapsedTimer callTime;
    callTime.start();
    grpc::Status status;
    {
        CallContext call(this, ReadDeadline);
        status = m_connectionContext->commonStub->DownloadFiles(call.get(), request, &reply);
    }
    if (!status.ok()) {
        const grpc::StatusCode code = status.error_code();
        // Asked one at a time, a file the display cannot give is named with its own message;
        // a display that is gone or too slow is not asked again.
        if (files.size() > 1 && code != grpc::StatusCode::UNAVAILABLE &&
            code != grpc::StatusCode::DEADLINE_EXCEEDED && code != grpc::StatusCode::CANCELLED) {
            qCInfo(serviceCommunications)
                    << "DownloadFiles of" << files.size() << "files failed, asking for each alone:"
                    << "error=" << text(status.error_message()) << "code=" << int(code);
            for (const DeviceFile &file : files) {
                if (!downloadFiles(run, { file }))
                    return false;
            }
            return true;
        }
        qCInfo(serviceCommunications)
                << "DownloadFiles failed: file=" << files.first().name << "attempt" << first
                << "of" << run.toDownload << "after" << callTime.elapsed() << "ms"
                << "error=" << text(status.error_message()) << "code=" << int(code);
        run.failure = tr("The display's file %1 could not be read: %2")
                              .arg(files.first().name, text(status.error_message()));
        return false;
    }

    // Each file asked for is taken once, under the name it was asked by; anything else in the
    // answer is dropped.
    QHash<QString, QList<qsizetype>> asked;
    for (qsizetype i = files.size() - 1; i >= 0; --i)
        asked[files.at(i).name].append(i);
    QList<const api::FileData *> found(files.size(), nullptr);
    for (const api::FileData &data : reply.files()) {
        const auto it = asked.find(text(data.name()));
        if (it == asked.end() || it->isEmpty()) {
            qCInfo(serviceCommunications)
                    << "DownloadFiles reply dropped: file=" << text(data.name())
                    << "files in reply" << reply.files_size();
            continue;
        }
        found[it->takeLast()] = &data;
    }
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString &name = files.at(i).name;
        run.downloaded = first + i;
        if (i > 0)
            showProgress(run.downloaded);
        // A file the answer lacks is left out, as an answer under another name is: the read
        // goes on with the files that came.
        if (!found.at(i)) {
            qCInfo(serviceCommunications) << "DownloadFiles reply dropped: file=" << name
                                          << "not in the reply of" << reply.files_size();
            continue;
        }
        const std::string &data = found.at(i)->data();
        if (!run.files->addFileDataToDevice(run.stored, name,
                                            QByteArrayView(data.data(), qsizetype(data.size()))))
            return storeFailed(run, name);
        run.storedNames.append(name);
    }
    return true;
}

bool communications::readConfiguration()
{
    setReadStep(tr("Downloading configuration..."), ConfigurationProgress);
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
        failRead(tr("The display's configuration could not be read: %1")
                         .arg(text(status.error_message())));
        return false;
    }
    emit binaryConfigurationReceived(config);
    return true;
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

bool communications::writeDeviceConfig(std::shared_ptr<api::DashDeviceConfig> config)
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!m_connectionContext || !config)
        return false;
    google::protobuf::Empty response;
    grpc::Status status;
    {
        CallContext call(this, WriteDeadline);
        status = m_connectionContext->dashStub->WriteDeviceConfig(call.get(), *config, &response);
    }
    return checkRpcStatus("WriteDeviceConfig", status);
}

void communications::sendConfiguration(std::shared_ptr<api::DashFunctionConfig> config,
                                       FilesPresenter *filePresenter)
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!m_connectionContext || !config)
        return;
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
        return;
    }
    QHash<QString, QString> onDevice;
    for (const api::FileInfo &info : listed.fileinfo())
        onDevice.insert(text(info.name()), text(info.sha1sum()));

    // One snapshot of the cache, names and hashes together: a file that appears while the
    // write runs belongs to the next write, and is neither sent nor reported as sent.
    const QHash<QString, QString> cacheHashes = filePresenter->deviceHashes();
    QStringList cachePaths = cacheHashes.keys();
    cachePaths.sort();

    bool everyUpload = true;
    api::FileDatas upload;
    for (const QString &path : std::as_const(cachePaths)) {
        const auto device = onDevice.constFind(path);
        if (device != onDevice.cend() && *device == cacheHashes.value(path))
            qInfo() << "Skipping write, already on device" << path;
        else if (!uploadFile(filePresenter, path, upload))
            everyUpload = false;
    }

    api::FileNames extra;
    for (const api::FileInfo &info : listed.fileinfo()) {
        if (!cacheHashes.contains(text(info.name())))
            extra.add_name(info.name());
    }
    if (extra.name_size() > 0) {
        google::protobuf::Empty response;
        {
            CallContext call(this, WriteDeadline);
            status = m_connectionContext->commonStub->RemoveFiles(call.get(), extra, &response);
        }
        if (!status.ok()) {
            logRpcFailure("RemoveFiles", status);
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
        return;
    }
    // The configuration is on the display, but it may name a file that did not get there.
    if (!everyUpload) {
        qInfo() << "Configuration written, but not every file reached the device";
        return;
    }
    emit configurationAndImagesSent(true);
    qInfo() << "Uploaded config with files in" << total.elapsed() << "ms";
}

bool communications::uploadFile(FilesPresenter *filePresenter, const QString &path,
                                api::FileDatas &request)
{
    api::FileData *file = request.files_size() > 0 ? request.mutable_files(0) : request.add_files();
    if (!filePresenter->loadDeviceFileInto(path, *file->mutable_data()))
        return false;
    if (file->data().empty()) {
        qInfo("Empty file, skipping");
        return true;
    }
    qInfo() << "Writing" << path;
    file->set_name(path.toStdString());
    google::protobuf::Empty response;
    grpc::Status status;
    {
        CallContext call(this, WriteDeadline);
        status = m_connectionContext->commonStub->UploadFiles(call.get(), request, &response);
    }
    if (!status.ok()) {
        logRpcFailure("UploadFiles", status);
        return false;
    }
    return true;
}
