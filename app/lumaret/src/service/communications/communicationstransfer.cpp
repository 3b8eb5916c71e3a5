#include "communications.h"

#include "assetname.h"
#include "communicationsdetail.h"
#include "filespresenter.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"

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
        deviceFiles.append({ name, text(info.sha1sum()) });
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

bool communications::readDeviceFiles(FilesPresenter *filesPresenter,
                                     const QList<DeviceFile> &deviceFiles,
                                     const QHash<QString, QString> &libraryHashes,
                                     const QHash<QString, QString> &cacheHashes)
{
    const auto heldWith = [](const QHash<QString, QString> &hashes, const DeviceFile &file) {
        return !file.sha1sum.isEmpty() && hashes.value(file.name) == file.sha1sum;
    };
    const auto toDownload =
            std::count_if(deviceFiles.cbegin(), deviceFiles.cend(), [&](const DeviceFile &file) {
                return !heldWith(libraryHashes, file) && !heldWith(cacheHashes, file);
            });
    qInfo() << "Files to download:" << toDownload << "of" << deviceFiles.size() << "(rest cached)";

    // A file the cache cannot take ends the read: a read that went on would report files as
    // read that are not on this computer.
    const auto storeFailed = [this](const QString &name) {
        qCInfo(serviceCommunications) << "Device file could not be stored: file=" << name;
        failRead(tr("The display's file %1 could not be stored on this computer").arg(name));
        return false;
    };
    int downloaded = 0;
    QElapsedTimer callTime;
    for (const DeviceFile &file : deviceFiles) {
        if (heldWith(libraryHashes, file)) {
            if (!filesPresenter->addFileToDeviceFromLibrary(file.name))
                return storeFailed(file.name);
            continue;
        }
        if (heldWith(cacheHashes, file))
            continue;
        ++downloaded;
        setConnectionProgress(FirstFileProgress +
                              (LastFileProgress - FirstFileProgress) * float(downloaded - 1) /
                                      float(toDownload));
        setConnectionStage(tr("Downloading file %1 of %2").arg(downloaded).arg(toDownload));

        api::FileNames request;
        request.add_name(file.name.toStdString());
        api::FileDatas reply;
        callTime.start();
        grpc::Status status;
        {
            CallContext call(this, ReadDeadline);
            status = m_connectionContext->commonStub->DownloadFiles(call.get(), request, &reply);
        }
        if (!status.ok()) {
            qCInfo(serviceCommunications)
                    << "DownloadFiles failed: file=" << file.name << "attempt" << downloaded << "of"
                    << toDownload << "after" << callTime.elapsed() << "ms"
                    << "error=" << text(status.error_message())
                    << "code=" << int(status.error_code());
            failRead(tr("The display's file %1 could not be read: %2")
                             .arg(file.name, text(status.error_message())));
            return false;
        }
        // Only the file asked for is stored, under the name it was asked by.
        if (reply.files_size() == 1 && text(reply.files(0).name()) == file.name) {
            if (!filesPresenter->addFileDataToDevice(file.name, bytes(reply.files(0).data())))
                return storeFailed(file.name);
        } else {
            qCInfo(serviceCommunications) << "DownloadFiles reply dropped: file=" << file.name
                                          << "files in reply" << reply.files_size();
        }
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
    for (const QString &path : std::as_const(cachePaths)) {
        const auto device = onDevice.constFind(path);
        if (device != onDevice.cend() && *device == cacheHashes.value(path))
            qInfo() << "Skipping write, already on device" << path;
        else if (!uploadFile(filePresenter, path))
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

bool communications::uploadFile(FilesPresenter *filePresenter, const QString &path)
{
    const std::optional<QByteArray> data = filePresenter->loadDeviceFile(path);
    if (!data)
        return false;
    if (data->isEmpty()) {
        qInfo("Empty file, skipping");
        return true;
    }
    qInfo() << "Writing" << path;
    api::FileDatas request;
    api::FileData *file = request.add_files();
    file->set_name(path.toStdString());
    file->set_data(data->constData(), size_t(data->size()));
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
