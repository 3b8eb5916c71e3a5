#include "communications.h"

#include "assetname.h"
#include "displaytouser.h"
#include "filespresenter.h"
#include "mdnsnetwork.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "qmdns.h"

#include <google/protobuf/empty.pb.h>
#include <google/protobuf/wrappers.pb.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QHttpMultiPart>
#include <QMutexLocker>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>

Q_LOGGING_CATEGORY(serviceCommunications, "service.communications")
Q_LOGGING_CATEGORY(presenterDevice, "presenter.device")

namespace {

using namespace std::chrono_literals;

constexpr int ConnectionCheckMs = 500;
constexpr int PingMs = 2000;
constexpr int DiscoveryMs = 1000;
constexpr int DataRateMs = 1000;

// Deadlines of the calls that build their own client context.
constexpr auto GetVersionDeadline = 5s;
constexpr auto ControlDeadline = 3s;
constexpr auto ChannelDatabaseDeadline = 10s;
constexpr auto ReadDeadline = 15s;
constexpr auto ReadDeviceConfigDeadline = 5s;
constexpr auto WriteDeadline = 3s;
// How long a connection check lets a channel that is not ready make progress.
constexpr auto ConnectProgressWait = 200ms;

// Progress of a configuration read, 0 to 1.
constexpr float ChannelDatabaseProgress = 0.05f;
constexpr float FileListProgress = 0.15f;
constexpr float FirstFileProgress = 0.2f;
constexpr float LastFileProgress = 0.85f;
constexpr float ConfigurationProgress = 0.9f;

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

QByteArray bytes(const std::string &value)
{
    return QByteArray(value.data(), qsizetype(value.size()));
}

// Stores a property's value and announces it, only when it changes.
template<typename T, typename Argument>
void assign(communications *object, T &member, const T &value,
            void (communications::*changed)(Argument))
{
    if (member == value)
        return;
    member = value;
    emit(object->*changed)(member);
}

}

communications::communications(QObject *parent) : CommunicationsCommon(parent)
{
    setObjectName(QStringLiteral("communications"));
    qRegisterMetaType<DataStreams *>("DataStreams*");
    qRegisterMetaType<FilesPresenter *>("FilesPresenter*");
    qRegisterMetaType<QList<uint>>("QList<uint>");
    qRegisterMetaType<api::StaticScreenType>("api::StaticScreenType");
    qRegisterMetaType<api::FileInfos>("api::FileInfos");
    qRegisterMetaType<std::shared_ptr<api::DashFunctionConfig>>(
            "std::shared_ptr<api::DashFunctionConfig>");
    qRegisterMetaType<std::shared_ptr<api::DashDeviceConfig>>(
            "std::shared_ptr<api::DashDeviceConfig>");
}

communications::~communications()
{
    if (m_connectionContext)
        m_connectionContext->stopDataStream();
}

QString communications::getHostName() const
{
    QMutexLocker locker(&m_hostMutex);
    return m_deviceHost;
}

QString communications::getHttpHost() const
{
    QMutexLocker locker(&m_hostMutex);
    return m_httpHost;
}

QString communications::getWsHost() const
{
    QMutexLocker locker(&m_hostMutex);
    return m_wsHost;
}

QString communications::getMonitorHost() const
{
    QMutexLocker locker(&m_hostMutex);
    return QStringLiteral("http://") + DeviceChannel::urlHost(m_deviceHost) + QLatin1Char(':') +
            QString::number(m_monitorPort);
}

void communications::setMdnsNetwork(std::unique_ptr<MdnsNetwork> network)
{
    m_mdnsNetwork = std::move(network);
}

// ---------------------------------------------------------------------------------------------
// Life

void communications::init()
{
    Q_ASSERT(thread() == QThread::currentThread());

    // The manager stays on the thread that made this object, and so do its replies: they are
    // read there, before anything can delete them.
    connect(
            &m_networkManager, &QNetworkAccessManager::finished, this,
            [this](QNetworkReply *reply) { onNetworkReplyFinished(reply); }, Qt::DirectConnection);

    {
        QMutexLocker locker(&m_hostMutex);
        m_deviceHost = QStringLiteral("[::]");
    }
    updateHostUrls();

    m_grpcConnectionState = -1;
    m_connected = false;
    m_connectedDeviceVersion = QStringLiteral("Unknown");
    m_connectedDeviceSerialNumber.clear();
    m_connectedDeviceName.clear();
    m_uploadProgress = -1.0f;

    m_mdns = m_mdnsNetwork ? new qMDNS(std::move(m_mdnsNetwork), this) : new qMDNS(this);
    connect(m_mdns, &qMDNS::hostFound, this, &communications::mDnsHostFound);

    m_connectionCheckTimer = new QTimer(this);
    connect(m_connectionCheckTimer, &QTimer::timeout, this, &communications::checkConnectionState);
    m_connectionCheckTimer->setSingleShot(true);
    m_connectionCheckTimer->start(ConnectionCheckMs);

    m_pingTimer = new QTimer(this);
    connect(m_pingTimer, &QTimer::timeout, this, &communications::periodicPing);
    m_pingTimer->setSingleShot(false);
    m_pingTimer->start(PingMs);

    m_discoveryTimer = new QTimer(this);
    connect(m_discoveryTimer, &QTimer::timeout, this, &communications::periodicDiscovery);
    m_discoveryTimer->setSingleShot(false);
    m_discoveryTimer->start(DiscoveryMs);

    connect(
            this, &communications::discoveredDeviceChanged, this,
            [this](const QString &host) { connectToHost(host); }, Qt::DirectConnection);
    connect(
            this, &communications::connectedChanged, this,
            [this](bool connected) {
                if (connected)
                    onConnected();
                else
                    onDisconnected();
            },
            Qt::DirectConnection);

    m_dataRateTimer = new QTimer(this);
    m_dataRateTimer->setInterval(DataRateMs);
    m_dataRateTimer->setSingleShot(false);
    connect(m_dataRateTimer, &QTimer::timeout, this, &communications::updateDataRate);
    m_dataRateTimer->start();
}

void communications::shutdown()
{
    qInfo("Shutdown requested");
    if (m_connectionContext)
        m_connectionContext->stopDataStream();
    emit finished();
}

void communications::releaseThread(QThread *target)
{
    Q_ASSERT(thread() == QThread::currentThread());
    for (QTimer *timer : { m_connectionCheckTimer, m_pingTimer, m_discoveryTimer, m_dataRateTimer })
        delete timer;
    m_connectionCheckTimer = m_pingTimer = m_discoveryTimer = m_dataRateTimer = nullptr;
    delete m_mdns;
    m_mdns = nullptr;
    if (m_connectionContext) {
        m_connectionContext->stopDataStream();
        m_connectionContext.reset();
    }
    // Requests queued behind the shut-down would otherwise follow the object to the GUI thread.
    QCoreApplication::removePostedEvents(this);
    moveToThread(target);
}

bool communications::stopThread(communications *comms, QThread *thread,
                                std::chrono::milliseconds wait)
{
    Q_ASSERT(thread && comms && thread != QThread::currentThread());
    if (!thread->isRunning()) {
        // The thread never ran, so nothing ever ran on it, and nothing queued for it ever will.
        QCoreApplication::removePostedEvents(comms);
        return true;
    }
    comms->cancelCalls();
    // Queued behind whatever the thread is doing now; every call of that returns at once.
    QThread *const target = QThread::currentThread();
    QMetaObject::invokeMethod(
            comms,
            [comms, target] {
                comms->shutdown();
                comms->releaseThread(target);
                QThread::currentThread()->quit();
            },
            Qt::QueuedConnection);
    if (!thread->wait(QDeadlineTimer(wait.count()))) {
        qInfo("Communications thread did not stop in time");
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Discovery and connection

void communications::periodicDiscovery()
{
    if (m_connectionContext && m_connectionContext->channel->GetState(true) == GRPC_CHANNEL_READY)
        return;
    if (forceLocalhostConnection())
        setDiscoveredDevice(QStringLiteral("[::1]"));
    else
        m_mdns->lookup(QString::fromLatin1(DeviceChannel::DefaultHostName));
}

void communications::mDnsHostFound(const QHostInfo &info)
{
    if (!discoveryHoldOff.hasExpired())
        return;
    const QList<QHostAddress> addresses = info.addresses();
    const auto address = std::find_if(addresses.begin(), addresses.end(), [](const auto &a) {
        return a.protocol() == QAbstractSocket::IPv6Protocol;
    });
    if (address == addresses.end()) {
        qCInfo(serviceCommunications) << "mDNS response contained no IPv6 address, ignoring";
        return;
    }
    setDiscoveredDevice(QLatin1Char('[') + address->toString() + QLatin1Char(']'));
    discoveryHoldOff.start(DiscoveryHoldOff::defaultDuration);
}

void communications::connectToHost(const QString &host)
{
    if (host.isEmpty())
        return;
    qCInfo(displayToUser).noquote() << tr("Display detected at address") << host;
    {
        QMutexLocker locker(&m_hostMutex);
        m_deviceHost = host;
    }
    if (m_connectionContext) {
        qInfo("Destroying old connection context");
        m_connectionContext->stopDataStream();
        m_connectionContext.reset();
    }
    updateHostUrls();
    m_connectionContext = createConnectionContext(host);
}

void communications::updateHostUrls()
{
    QString host;
    {
        QMutexLocker locker(&m_hostMutex);
        host = m_deviceHost;
        const QString inUrl = DeviceChannel::urlHost(host);
        m_wsHost = QStringLiteral("ws://") + inUrl + QStringLiteral(":8081/");
        m_httpHost = QStringLiteral("http://") + inUrl + QStringLiteral(":8081/");
        m_logFileInfoUrl = QUrl(m_httpHost + QStringLiteral("/v1/logs/file_info/get"));
        m_logFilesUrl = QUrl(m_httpHost + QStringLiteral("logs/"));
    }
    setConnectedDeviceIpAddress(host);
}

std::unique_ptr<ConnectionContext> communications::createConnectionContext(const QString &host)
{
    const QString target = grpcTarget(host);
    qCInfo(serviceCommunications) << "Connecting channel to" << target;

    auto context = std::make_unique<ConnectionContext>();
    context->channel = DeviceChannel::create(target);
    context->commonStub = api::BackendServiceCommon::NewStub(context->channel);
    context->dashStub = api::BackendServiceDash::NewStub(context->channel);

    context->dataStreams = new DataStreams(target);
    emit liveDataProducerAvailable(context->dataStreams);

    context->dataStreamThread = new QThread;
    context->dataStreamThread->setObjectName(QStringLiteral("Data Stream RX Thread"));
    context->dataStreams->moveToThread(context->dataStreamThread);
    context->dataStreamThread->start(QThread::InheritPriority);
    return context;
}

void communications::checkConnectionState()
{
    m_connectionCheckTimer->start(ConnectionCheckMs);
    if (!m_connectionContext)
        return;
    grpc_connectivity_state state = m_connectionContext->channel->GetState(true);
    // Nothing else drives a channel's connection attempt before it is ready (no call, no
    // stream), so without this wait it advances only with the library's rare backup poll,
    // seconds late. The wait is short and happens only while not connected.
    const auto waitEnd = std::chrono::system_clock::now() + ConnectProgressWait;
    while (state != GRPC_CHANNEL_READY && state != GRPC_CHANNEL_SHUTDOWN
           && m_connectionContext->channel->WaitForStateChange(state, waitEnd))
        state = m_connectionContext->channel->GetState(true);
    setConnected(state == GRPC_CHANNEL_READY);
    setGrpcConnectionState(int(state));
    if (m_connected && m_connectionContext && m_connectionContext->dataStreams &&
        m_connectionContext->dataStreams->dead) {
        qInfo("Dead datastream detected");
        hardReset();
    }
}

void communications::hardReset()
{
    qInfo("Hard Reset Requested");
    if (!m_connectionContext)
        return;
    const std::unique_ptr<ConnectionContext> context = std::move(m_connectionContext);
    context->stopDataStream();
    if (m_connected) {
        m_connected = false;
        emit connectedChanged(false);
    }
    setDiscoveredDevice(QString());
    discoveryHoldOff.clear();
}

void communications::periodicPing()
{
    if (m_connected)
        setRespondingToPing(true);
    else
        ping();
}

void communications::ping()
{
    Q_ASSERT(thread() == QThread::currentThread());
    setRespondingToPing(m_ping.ping(getHostName()));
}

void communications::onConnected()
{
    const QString host = getHostName();
    qCInfo(serviceCommunications) << "onConnected: gRPC channel READY, host=" << host;
    if (!m_connectionContext)
        return;

    const google::protobuf::Empty request;
    api::VersionValue version;
    grpc::Status status;
    {
        CallContext call(this, GetVersionDeadline);
        status = m_connectionContext->commonStub->GetVersion(call.get(), request, &version);
    }
    if (!status.ok()) {
        qCInfo(serviceCommunications)
                << "GetVersion failed — hard reset. host=" << host
                << "error=" << text(status.error_message()) << "code=" << int(status.error_code());
        QMetaObject::invokeMethod(this, &communications::hardReset, Qt::QueuedConnection);
        return;
    }
    setConnectedDeviceVersion(text(version.release()));
    setConnectedDeviceSerialNumber(text(version.serialnumber()));
    setConnectedDeviceName(text(version.displayname()));
    qCInfo(serviceCommunications) << "Device identified: name=" << text(version.displayname())
                                  << "serial=" << text(version.serialnumber())
                                  << "firmware=" << text(version.release());

    QElapsedTimer elapsed;
    elapsed.start();
    getLockStatus();
    qInfo() << "onConnected: getLockStatus took" << elapsed.elapsed() << "ms";
    readTimeZoneInfo();
    qInfo() << "onConnected: readTimeZoneInfo took" << elapsed.elapsed() << "ms cumulative";
    setDateTime(QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    qInfo() << "onConnected: preamble complete in" << elapsed.elapsed() << "ms";

    if (m_connectionContext && m_connectionContext->dataStreams &&
        !m_connectionContext->dataStreams->running) {
        qInfo("Launching datastream");
        m_connectionContext->dataStreams->dead = false;
        QMetaObject::invokeMethod(m_connectionContext->dataStreams, "run", Qt::AutoConnection);
    }
}

void communications::onDisconnected()
{
    qInfo("onDisconnected");
    if (m_connectionContext && m_connectionContext->dataStreams)
        m_connectionContext->dataStreams->messageCount = 0;
}

// ---------------------------------------------------------------------------------------------
// Configuration and file transfer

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
    const google::protobuf::Empty empty;
    const auto endRead = [this] { setReadStep(QString(), 0.0f); };

    setReadStep(tr("Downloading channel database..."), ChannelDatabaseProgress);
    api::FileData database;
    QElapsedTimer callTime;
    callTime.start();
    grpc::Status status;
    {
        CallContext call(this, ChannelDatabaseDeadline);
        status = m_connectionContext->commonStub->DownloadChannelDatabase(call.get(), empty,
                                                                          &database);
    }
    if (!status.ok()) {
        qCInfo(serviceCommunications)
                << "DownloadChannelDatabase failed after" << callTime.elapsed()
                << "ms, error=" << text(status.error_message())
                << "code=" << int(status.error_code());
        endRead();
        return;
    }
    qInfo() << "DownloadChannelDatabase:" << callTime.elapsed() << "ms," << database.data().size()
            << "bytes";
    emit channelDatabaseDownloaded(bytes(database.data()));

    const QHash<QString, QString> libraryHashes = filesPresenter->libraryHashes();
    const QHash<QString, QString> cacheHashes = filesPresenter->deviceHashes();

    setReadStep(tr("Reading device file list..."), FileListProgress);
    api::FileInfos listed;
    {
        CallContext call(this, ReadDeadline);
        status = m_connectionContext->commonStub->ListFiles(call.get(), empty, &listed);
    }
    if (!status.ok()) {
        qCInfo(serviceCommunications) << "ListFiles failed after" << total.elapsed()
                                      << "ms, error=" << text(status.error_message())
                                      << "code=" << int(status.error_code());
        endRead();
        return;
    }
    qInfo() << "ListFiles:" << listed.fileinfo_size() << "files on device";

    // Device names become paths in the cache: only a category folder and a bare file name can
    // never point outside it.
    struct DeviceFile
    {
        QString name;
        QString sha1sum;
    };
    QList<DeviceFile> deviceFiles;
    for (const api::FileInfo &info : listed.fileinfo()) {
        const QString name = text(info.name());
        if (!AssetName::isRelativeName(name)) {
            qCInfo(serviceCommunications) << "Skipping device file with an unusable name" << name;
            continue;
        }
        deviceFiles.append({ name, text(info.sha1sum()) });
    }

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

    const auto heldWith = [](const QHash<QString, QString> &hashes, const DeviceFile &file) {
        return !file.sha1sum.isEmpty() && hashes.value(file.name) == file.sha1sum;
    };
    const auto toDownload =
            std::count_if(deviceFiles.cbegin(), deviceFiles.cend(), [&](const DeviceFile &file) {
                return !heldWith(libraryHashes, file) && !heldWith(cacheHashes, file);
            });
    qInfo() << "Files to download:" << toDownload << "of" << deviceFiles.size() << "(rest cached)";

    int downloaded = 0;
    for (const DeviceFile &file : std::as_const(deviceFiles)) {
        if (heldWith(libraryHashes, file)) {
            filesPresenter->addFileToDeviceFromLibrary(file.name);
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
        callTime.restart();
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
            endRead();
            return;
        }
        // Only the file asked for is stored, under the name it was asked by.
        if (reply.files_size() == 1 && text(reply.files(0).name()) == file.name)
            filesPresenter->addFileDataToDevice(file.name, bytes(reply.files(0).data()));
        else
            qCInfo(serviceCommunications) << "DownloadFiles reply dropped: file=" << file.name
                                          << "files in reply" << reply.files_size();
    }

    filesPresenter->markDeviceAssetsAvailable();

    setReadStep(tr("Downloading configuration..."), ConfigurationProgress);
    auto config = std::make_shared<api::DashFunctionConfig>();
    {
        CallContext call(this, ReadDeadline);
        status = m_connectionContext->dashStub->GetConfig(call.get(), empty, config.get());
    }
    if (!status.ok()) {
        qCInfo(serviceCommunications) << "GetConfig failed after" << total.elapsed()
                                      << "ms, error=" << text(status.error_message())
                                      << "code=" << int(status.error_code());
        qCInfo(displayToUser).noquote() << text(status.error_message());
        // Without the configuration the read did not succeed: nothing may report it did.
        endRead();
        return;
    }
    emit binaryConfigurationReceived(config);

    qInfo() << "readFunctionConfig complete in" << total.elapsed() << "ms";
    endRead();
    emit configurationAndImagesReceived(true);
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

// ---------------------------------------------------------------------------------------------
// Device control

void communications::getLockStatus()
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!m_connectionContext)
        return;
    api::LockStatus lockStatus;
    grpc::Status status;
    {
        CallContext call(this, ControlDeadline);
        status = m_connectionContext->dashStub->GetLockStatus(call.get(), google::protobuf::Empty(),
                                                              &lockStatus);
    }
    if (!checkRpcStatus("GetLockStatus", status))
        return;
    qInfo() << "Lock status is" << (lockStatus.islocked() ? "locked" : "unlocked");
    emit lockStatusReceived(lockStatus.islocked());
}

void communications::lockDevice(const QString &lockCode)
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!m_connectionContext)
        return;
    api::LockRequest request;
    request.set_lockcode(lockCode.toStdString());
    google::protobuf::Empty response;
    grpc::Status status;
    {
        CallContext call(this, ControlDeadline);
        status = m_connectionContext->dashStub->Lock(call.get(), request, &response);
    }
    if (!checkRpcStatus("Lock", status))
        return;
    qCInfo(displayToUser).noquote() << tr("Device Locked");
    emit deviceLocked();
    getLockStatus();
}

void communications::unlockDevice(const QString &lockCode)
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!m_connectionContext)
        return;
    api::UnlockRequest request;
    request.set_lockcode(lockCode.toStdString());
    google::protobuf::Empty response;
    grpc::Status status;
    {
        CallContext call(this, ControlDeadline);
        status = m_connectionContext->dashStub->Unlock(call.get(), request, &response);
    }
    if (!checkRpcStatus("Unlock", status))
        return;
    qCInfo(displayToUser).noquote() << tr("Device Unlocked");
    emit deviceUnlocked();
    getLockStatus();
}

void communications::setOdometer(uint newKms, const QString &password)
{
    if (!m_connectionContext)
        return;
    api::OdometerSetRequest request;
    request.set_kilometers(newKms);
    request.set_password(password.toStdString());
    google::protobuf::BoolValue accepted;
    if (!unaryCall(m_connectionContext->dashStub.get(), &api::BackendServiceDash::Stub::SetOdometer,
                   request, &accepted, "SetOdometer"))
        qCInfo(displayToUser).noquote() << tr("Odometer Reset Failed");
    else if (accepted.value())
        qCInfo(displayToUser).noquote() << tr("Odometer Reset");
    else
        qCInfo(displayToUser).noquote() << tr("Odometer Reset Failed - Invalid Code");
}

void communications::setDateTime(const QString &iso8601)
{
    if (!m_connectionContext)
        return;
    api::DateTime request;
    request.set_iso8601(iso8601.toStdString());
    google::protobuf::Empty response;
    unaryCall(m_connectionContext->commonStub.get(), &api::BackendServiceCommon::Stub::SetTime,
              request, &response, "SetTime");
}

void communications::setTimeZone(const QString &timeZone)
{
    if (!m_connectionContext)
        return;
    api::TimeZone request;
    request.set_zone(timeZone.toStdString());
    google::protobuf::Empty response;
    if (unaryCall(m_connectionContext->commonStub.get(),
                  &api::BackendServiceCommon::Stub::SetTimeZone, request, &response, "SetTimeZone"))
        readTimeZoneInfo();
}

void communications::readTimeZoneInfo()
{
    Q_ASSERT(m_connectionContext);
    const google::protobuf::Empty empty;
    api::TimeZones zones;
    if (unaryCall(m_connectionContext->commonStub.get(),
                  &api::BackendServiceCommon::Stub::ListTimeZones, empty, &zones,
                  "ListTimeZones")) {
        QStringList names;
        names.reserve(zones.zones_size());
        for (const std::string &zone : zones.zones())
            names.append(text(zone));
        emit availableTimeZonesReceived(names);
    }
    api::TimeZone zone;
    if (unaryCall(m_connectionContext->commonStub.get(),
                  &api::BackendServiceCommon::Stub::GetTimeZone, empty, &zone, "GetTimeZone"))
        emit timeZoneReceived(text(zone.zone()));
}

void communications::setActiveScreen(int index)
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!m_connectionContext)
        return;
    api::ActiveScreen request;
    request.set_screenindex(quint32(index));
    google::protobuf::Empty response;
    CallContext call(this, ControlDeadline);
    m_connectionContext->commonStub->PutActiveScreen(call.get(), request, &response);
}

void communications::setStaticScreen(api::StaticScreenType type)
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!m_connectionContext)
        return;
    api::StaticScreen request;
    request.set_type(type);
    google::protobuf::Empty response;
    CallContext call(this, ControlDeadline);
    m_connectionContext->commonStub->PutStaticScreen(call.get(), request, &response);
}

void communications::sendCanMessage(const QString &device, int address, const QList<uint> &data,
                                    bool testReceive)
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!m_connectionContext)
        return;
    api::CANBusMsg request;
    request.set_device(device.toStdString());
    request.set_id(quint32(address));
    std::string frame;
    frame.reserve(size_t(data.size()));
    for (const uint value : data)
        frame.push_back(char(value & 0xff));
    request.set_data(frame);
    google::protobuf::Empty response;
    grpc::Status status;
    {
        CallContext call(this, ControlDeadline);
        status = testReceive
                ? m_connectionContext->commonStub->CanMsgRxInject(call.get(), request, &response)
                : m_connectionContext->commonStub->CanMsgTx(call.get(), request, &response);
    }
    if (!status.ok()) {
        qCInfo(serviceCommunications) << "Send can msg rpc failed." << text(status.error_message())
                                      << int(status.error_code()) << text(status.error_details());
        return;
    }
    qCInfo(displayToUser).noquote() << (testReceive ? tr("Received CAN message on device")
                                                    : tr("Sent CAN message on device"))
                                    << device;
}

void communications::sendCanMessage(const QString &device, int address, const QList<uint> &data)
{
    sendCanMessage(device, address, data, false);
}

bool communications::broadcastEvent(int id, double value)
{
    if (!m_connectionContext)
        return false;
    api::EventWithValue request;
    request.set_id(quint32(id));
    request.set_value(value);
    google::protobuf::Empty response;
    return unaryCall(m_connectionContext->commonStub.get(),
                     &api::BackendServiceCommon::Stub::BroadcastEvent, request, &response,
                     "BroadcastEvent");
}

void communications::sendRs232Line(const QByteArray &data)
{
    if (!m_connectionContext)
        return;
    api::Rs232Payload request;
    request.mutable_data()->Reserve(int(data.size()));
    for (const char byte : data)
        request.add_data(quint8(byte));
    google::protobuf::Empty response;
    unaryCall(m_connectionContext->commonStub.get(),
              &api::BackendServiceCommon::Stub::Rs232SendLine, request, &response, "Rs232SendLine");
}

// ---------------------------------------------------------------------------------------------
// Firmware upload

void communications::sendSoftwareUpdate(const QString &swUpdateFilename)
{
    Q_ASSERT(m_networkManager.thread() == QThread::currentThread());
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"file\"; filename=\"update.bin\""));

    auto file = std::make_unique<QFile>(swUpdateFilename);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        postUploadState(tr("Could not open: ") + swUpdateFilename, std::nullopt);
        return;
    }
    auto *body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    part.setBodyDevice(file.get());
    file.release()->setParent(body);
    body->append(part);

    const QUrl url(QStringLiteral("http://") + DeviceChannel::urlHost(getHostName()) +
                   QLatin1Char(':') + QString::number(m_firmwarePort) + QStringLiteral("/upload"));
    QNetworkReply *reply = m_networkManager.post(QNetworkRequest(url), body);
    body->setParent(reply);
    m_firmwareReply = reply;

    postUploadState(tr("Uploading firmware to device..."), 0.0f);
    watchFirmwareReply(reply);
}

void communications::postUploadState(const QString &message, std::optional<float> progress)
{
    QMetaObject::invokeMethod(
            this,
            [this, message, progress] {
                setUploadMessage(message);
                if (progress)
                    setUploadProgress(*progress);
            },
            Qt::QueuedConnection);
}

void communications::watchFirmwareReply(QNetworkReply *reply)
{
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        if (total > 0)
            setUploadProgress(float(double(sent) * 100.0 / double(total)));
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { firmwareReplyFinished(reply); });
}

void communications::firmwareReplyFinished(QNetworkReply *reply)
{
    const QNetworkReply::NetworkError error = reply->error();
    if (error != QNetworkReply::NoError) {
        qInfo() << "Reply error" << error;
        if (error == QNetworkReply::UnknownNetworkError) {
            setUploadProgress(0.0f);
            setUploadMessage(tr("Firmware declined by device. Installation of the same version "
                                "is not allowed."));
        } else {
            setUploadMessage(tr("Failed to communicate with device"));
        }
    }
    reply->deleteLater();
}

void communications::onNetworkReplyFinished(QNetworkReply *reply)
{
    if (reply->operation() != QNetworkAccessManager::GetOperation)
        return;
    const QUrl url = reply->request().url();
    if (reply->error() != QNetworkReply::NoError)
        return;
    QUrl logFilesUrl;
    QUrl logFileInfoUrl;
    {
        QMutexLocker locker(&m_hostMutex);
        logFilesUrl = m_logFilesUrl;
        logFileInfoUrl = m_logFileInfoUrl;
    }
    if (url.toString().startsWith(logFilesUrl.toString()))
        emit logFileDownloaded(reply->readAll());
    else if (url == logFileInfoUrl)
        reply->readAll();
}

// ---------------------------------------------------------------------------------------------
// Properties

bool communications::set_liveDataStreaming(bool liveDataStreaming)
{
    if (m_liveDataStreaming == liveDataStreaming)
        return false;
    m_liveDataStreaming = liveDataStreaming;
    emit liveDataStreamingChanged(m_liveDataStreaming);
    return true;
}

bool communications::set_canDataStreaming(bool canDataStreaming)
{
    if (m_canDataStreaming == canDataStreaming)
        return false;
    m_canDataStreaming = canDataStreaming;
    emit canDataStreamingChanged(m_canDataStreaming);
    return true;
}

void communications::setConnected(bool connected)
{
    assign(this, m_connected, connected, &communications::connectedChanged);
}

void communications::setRespondingToPing(bool respondingToPing)
{
    assign(this, m_respondingToPing, respondingToPing, &communications::respondingToPingChanged);
}

void communications::setGrpcConnectionState(int grpcConnectionState)
{
    assign(this, m_grpcConnectionState, grpcConnectionState,
           &communications::grpcConnectionStateChanged);
}

void communications::setConnectedDeviceVersion(const QString &connectedDeviceVersion)
{
    assign(this, m_connectedDeviceVersion, connectedDeviceVersion,
           &communications::connectedDeviceVersionChanged);
}

void communications::setConnectedDeviceSerialNumber(const QString &connectedDeviceSerialNumber)
{
    assign(this, m_connectedDeviceSerialNumber, connectedDeviceSerialNumber,
           &communications::connectedDeviceSerialNumberChanged);
}

void communications::setConnectedDeviceName(const QString &connectedDeviceName)
{
    assign(this, m_connectedDeviceName, connectedDeviceName,
           &communications::connectedDeviceNameChanged);
}

void communications::setConnectedDeviceIpAddress(const QString &connectedDeviceIpAddress)
{
    assign(this, m_connectedDeviceIpAddress, connectedDeviceIpAddress,
           &communications::connectedDeviceIpAddressChanged);
}

void communications::setUploadProgress(float uploadProgress)
{
    assign(this, m_uploadProgress, uploadProgress, &communications::uploadProgressChanged);
}

void communications::setUploadMessage(const QString &uploadMessage)
{
    assign(this, m_uploadMessage, uploadMessage, &communications::uploadMessageChanged);
}

void communications::setConnectionProgress(float connectionProgress)
{
    assign(this, m_connectionProgress, connectionProgress,
           &communications::connectionProgressChanged);
}

void communications::setConnectionStage(const QString &connectionStage)
{
    assign(this, m_connectionStage, connectionStage, &communications::connectionStageChanged);
}

void communications::setDiscoveredDevice(const QString &discoveredDevice)
{
    assign(this, m_discoveredDevice, discoveredDevice, &communications::discoveredDeviceChanged);
}

void communications::setReadStep(const QString &stage, float progress)
{
    setConnectionStage(stage);
    setConnectionProgress(progress);
}
