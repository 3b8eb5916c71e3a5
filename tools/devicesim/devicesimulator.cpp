#include "devicesimulator.h"

#include "commonservice.h"
#include "dashservice.h"
#include "defaultdevice.h"
#include "diagserver.h"
#include "firmwareserver.h"
#include "logserver.h"
#include "simcontext.h"
#include "threadcall.h"

#include <grpcpp/security/server_credentials.h>
#include <grpcpp/server.h>
#include <grpcpp/server_builder.h>
#include <optional>
#include <thread>
#include <utility>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QPointer>
#include <QThread>

namespace {

constexpr int MaxMessageBytes = 20 * 1024 * 1024;

} // namespace

struct DeviceSimulator::Private
{
    explicit Private(const Options &o) : options(o) { }

    Options options;
    SimulatorState state;
    FaultPlan faults;
    RequestLog log;
    DelayScheduler scheduler;
    StreamHub streams;
    SimContext context { state, faults, log, streams, scheduler };

    mutable std::mutex grpcMutex;
    std::unique_ptr<CommonService> common;
    std::unique_ptr<DashService> dash;
    std::unique_ptr<grpc::Server> server;

    QThread httpThread;
    QObject *httpContext = nullptr; ///< lives on httpThread; the servers are made through it
    QPointer<FirmwareServer> firmware;
    QPointer<LogServer> logServer;
    QPointer<DiagServer> diag;
    std::atomic_int webSocketCount = 0;

    mutable std::mutex portMutex;
    Ports ports;

    bool startGrpcLocked(QString *error);
    bool buildGrpcServer(quint16 wanted);
    void stopGrpcLocked();
    bool startHttp(QString *error);
    void stopHttp();
};

bool DeviceSimulator::Private::startGrpcLocked(QString *error)
{
    common = std::make_unique<CommonService>(context);
    dash = std::make_unique<DashService>(context);
    quint16 wanted;
    bool restarting;
    {
        std::lock_guard lock(portMutex);
        restarting = ports.grpc != 0;
        wanted = restarting ? ports.grpc : options.ports.grpc;
    }
    // A restart must come back on the port the client knows. While the server was down another
    // socket of this machine may have been given that port for a moment; wait for it to go.
    for (int attempt = 0; restarting && attempt < 30; ++attempt) {
        if (buildGrpcServer(wanted))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!server && !buildGrpcServer(wanted)) {
        if (error)
            *error = QStringLiteral("gRPC server cannot listen on [::1]:%1").arg(wanted);
        common.reset();
        dash.reset();
        return false;
    }
    return true;
}

bool DeviceSimulator::Private::buildGrpcServer(quint16 wanted)
{
    grpc::ServerBuilder builder;
    int bound = 0;
    builder.AddListeningPort("[::1]:" + std::to_string(wanted), grpc::InsecureServerCredentials(),
                             &bound);
    builder.RegisterService(common.get());
    builder.RegisterService(dash.get());
    builder.SetMaxReceiveMessageSize(MaxMessageBytes);
    builder.SetMaxSendMessageSize(MaxMessageBytes);
    // The application pings every 500 ms, with or without calls; such a client must never be
    // told it pings too often.
    builder.AddChannelArgument(GRPC_ARG_HTTP2_MIN_RECV_PING_INTERVAL_WITHOUT_DATA_MS, 100);
    builder.AddChannelArgument(GRPC_ARG_HTTP2_MAX_PING_STRIKES, 0);
    builder.AddChannelArgument(GRPC_ARG_KEEPALIVE_PERMIT_WITHOUT_CALLS, 1);
    // A second simulator on a taken port must fail, not share the port.
    builder.AddChannelArgument(GRPC_ARG_ALLOW_REUSEPORT, 0);
    server = builder.BuildAndStart();
    if (!server || bound == 0) {
        server.reset();
        return false;
    }
    std::lock_guard lock(portMutex);
    ports.grpc = quint16(bound);
    return true;
}

void DeviceSimulator::Private::stopGrpcLocked()
{
    if (!server)
        return;
    // Delayed answers are given at once and the streams end, so that shutdown need not wait.
    scheduler.setImmediate(true);
    streams.endAll(grpc::Status(grpc::StatusCode::UNAVAILABLE, "Display shutting down"));
    server->Shutdown(std::chrono::system_clock::now() + std::chrono::milliseconds(200));
    server->Wait();
    server.reset();
    common.reset();
    dash.reset();
    scheduler.setImmediate(false);
}

bool DeviceSimulator::Private::startHttp(QString *error)
{
    if (!httpThread.isRunning()) {
        httpThread.setObjectName(QStringLiteral("devicesim-http"));
        httpThread.start();
    } else if (httpContext) {
        return true; // already serving
    }
    // The servers live on their own thread, so a test may block its own thread on a client.
    if (!httpContext) {
        httpContext = new QObject;
        httpContext->moveToThread(&httpThread);
    }
    const std::optional<QString> failure = callOnThreadOf(httpContext, [this] {
        const QHostAddress loopback = QHostAddress::LocalHostIPv6;
        firmware = new FirmwareServer(context, webSocketCount);
        logServer = new LogServer(context);
        diag = new DiagServer(context);
        QString failure;
        const quint16 f = firmware->listenOn(loopback, options.ports.firmware, &failure);
        const quint16 l = f ? logServer->listenOn(loopback, options.ports.logs, &failure) : 0;
        const quint16 g = l ? diag->listenOn(loopback, options.ports.diag, &failure) : 0;
        std::lock_guard lock(portMutex);
        ports.firmware = f;
        ports.logs = l;
        ports.diag = g;
        return f && l && g ? std::nullopt : std::make_optional(failure);
    });
    if (failure && error)
        *error = QStringLiteral("HTTP server cannot listen: ") + *failure;
    return !failure;
}

void DeviceSimulator::Private::stopHttp()
{
    if (!httpThread.isRunning())
        return;
    // The servers go on their thread, their context as the thread ends; the pointer to the
    // context is only ever touched on the caller's thread.
    QObject *servers = std::exchange(httpContext, nullptr);
    callOnThreadOf(servers, [this, servers] {
        delete firmware.data();
        delete logServer.data();
        delete diag.data();
        servers->deleteLater();
    });
    httpThread.quit();
    httpThread.wait();
    std::lock_guard lock(portMutex);
    ports.firmware = ports.logs = ports.diag = 0;
}

DeviceSimulator::Ports DeviceSimulator::devicePorts()
{
    return { 7776, 8080, 8081, 8083 };
}

DeviceSimulator::DeviceSimulator(QObject *parent) : DeviceSimulator(Options(), parent)
{
}

DeviceSimulator::DeviceSimulator(const Options &options, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>(options))
{
    d->log.setEcho(options.echoRequests);
    d->state.write([](DeviceData &data) {
        data.version = DefaultDevice::version();
        data.functionConfig = DefaultDevice::functionConfig();
        data.deviceConfig = DefaultDevice::deviceConfig();
        data.files = DefaultDevice::files();
        data.lockCode = QStringLiteral("1234");
        data.odometerChallenge = DefaultDevice::newOdometerChallenge();
        data.odometerKm = DefaultDevice::OdometerKm;
        data.timeZones = DefaultDevice::timeZones();
        data.timeZone = QStringLiteral("Europe/London");
        data.logFiles = DefaultDevice::logFiles();
        data.logStorageTotal = DefaultDevice::LogStorageBytes;
        data.diagBundle = DefaultDevice::diagBundle();
    });
    d->streams.setLiveInterval(options.liveIntervalMs);
    d->streams.setLiveChannels(DefaultDevice::liveChannels());
    d->streams.setChannelTexts(DefaultDevice::OdometerChallenge, { odometerChallenge() });
    d->streams.setCanScript(DefaultDevice::canBurst(), options.canBurstPeriodMs);
    d->streams.setCanTraffic(options.canTraffic);
    d->streams.setSerialScript(options.serialLines, options.serialPeriodMs);
}

DeviceSimulator::~DeviceSimulator()
{
    stop();
}

bool DeviceSimulator::start(QString *error)
{
    if (!d->options.channelDatabasePath.isEmpty() &&
        !loadChannelDatabase(d->options.channelDatabasePath)) {
        if (error)
            *error = QStringLiteral("Cannot read the channel database ") +
                    d->options.channelDatabasePath;
        return false;
    }
    {
        std::lock_guard lock(d->grpcMutex);
        if (!d->server && !d->startGrpcLocked(error))
            return false;
    }
    if (!d->startHttp(error)) {
        stop();
        return false;
    }
    return true;
}

void DeviceSimulator::stop()
{
    {
        std::lock_guard lock(d->grpcMutex);
        d->stopGrpcLocked();
    }
    d->stopHttp();
    std::lock_guard lock(d->portMutex);
    d->ports.grpc = 0;
}

bool DeviceSimulator::isRunning() const
{
    std::lock_guard lock(d->grpcMutex);
    return d->server != nullptr;
}

DeviceSimulator::Ports DeviceSimulator::ports() const
{
    std::lock_guard lock(d->portMutex);
    return d->ports;
}

QString DeviceSimulator::host()
{
    return QStringLiteral("[::1]");
}

QString DeviceSimulator::grpcTarget() const
{
    return QStringLiteral("ipv6:%1:%2").arg(host()).arg(ports().grpc);
}

QUrl DeviceSimulator::uploadUrl() const
{
    return QUrl(QStringLiteral("http://%1:%2/upload").arg(host()).arg(ports().firmware));
}

QUrl DeviceSimulator::installSocketUrl() const
{
    return QUrl(QStringLiteral("ws://%1:%2/ws").arg(host()).arg(ports().firmware));
}

QUrl DeviceSimulator::logServerUrl() const
{
    return QUrl(QStringLiteral("http://%1:%2/").arg(host()).arg(ports().logs));
}

QUrl DeviceSimulator::diagUrl() const
{
    return QUrl(QStringLiteral("http://%1:%2/diag").arg(host()).arg(ports().diag));
}

void DeviceSimulator::stopGrpc()
{
    std::lock_guard lock(d->grpcMutex);
    d->stopGrpcLocked();
}

bool DeviceSimulator::startGrpc(QString *error)
{
    std::lock_guard lock(d->grpcMutex);
    return d->server || d->startGrpcLocked(error);
}

bool DeviceSimulator::restartGrpc(int downtimeMs)
{
    std::lock_guard lock(d->grpcMutex);
    d->stopGrpcLocked();
    if (downtimeMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(downtimeMs));
    return d->startGrpcLocked(nullptr);
}

void DeviceSimulator::setVersion(const api::VersionValue &version)
{
    d->state.write([&](DeviceData &data) { data.version = version; });
}

api::VersionValue DeviceSimulator::version() const
{
    return d->state.read([](const DeviceData &data) { return data.version; });
}

void DeviceSimulator::setFunctionConfig(const api::DashFunctionConfig &config)
{
    d->state.write([&](DeviceData &data) { data.functionConfig = config; });
}

api::DashFunctionConfig DeviceSimulator::functionConfig() const
{
    return d->state.read([](const DeviceData &data) { return data.functionConfig; });
}

void DeviceSimulator::setDeviceConfig(const api::DashDeviceConfig &config)
{
    d->state.write([&](DeviceData &data) { data.deviceConfig = config; });
}

api::DashDeviceConfig DeviceSimulator::deviceConfig() const
{
    return d->state.read([](const DeviceData &data) { return data.deviceConfig; });
}

void DeviceSimulator::setFile(const QString &name, const QByteArray &data)
{
    d->state.write([&](DeviceData &s) { s.files.insert(name, data); });
}

void DeviceSimulator::removeFile(const QString &name)
{
    d->state.write([&](DeviceData &s) { s.files.remove(name); });
}

void DeviceSimulator::clearFiles()
{
    d->state.write([](DeviceData &s) { s.files.clear(); });
}

QMap<QString, QByteArray> DeviceSimulator::files() const
{
    return d->state.read([](const DeviceData &s) { return s.files; });
}

void DeviceSimulator::setDownloadReply(DownloadReply reply, const QString &otherName)
{
    d->state.write([&](DeviceData &s) {
        s.downloadReply = reply;
        s.otherName = otherName;
    });
}

void DeviceSimulator::setChannelDatabase(const QByteArray &data)
{
    d->state.write([&](DeviceData &s) { s.channelDatabase = data; });
}

bool DeviceSimulator::loadChannelDatabase(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    setChannelDatabase(file.readAll());
    return true;
}

QByteArray DeviceSimulator::channelDatabase() const
{
    return d->state.read([](const DeviceData &s) { return s.channelDatabase; });
}

void DeviceSimulator::setPreferences(const QByteArray &data)
{
    d->state.write([&](DeviceData &s) { s.preferences = data; });
}

QByteArray DeviceSimulator::preferences() const
{
    return d->state.read([](const DeviceData &s) { return s.preferences; });
}

void DeviceSimulator::setLockCode(const QString &code)
{
    d->state.write([&](DeviceData &s) { s.lockCode = code; });
}

QString DeviceSimulator::lockCode() const
{
    return d->state.read([](const DeviceData &s) { return s.lockCode; });
}

void DeviceSimulator::setLocked(bool locked)
{
    d->state.write([&](DeviceData &s) { s.locked = locked; });
}

bool DeviceSimulator::isLocked() const
{
    return d->state.read([](const DeviceData &s) { return s.locked; });
}

void DeviceSimulator::setOdometerChallenge(const QString &challenge)
{
    d->state.write([&](DeviceData &s) { s.odometerChallenge = challenge; });
    d->streams.setChannelTexts(DefaultDevice::OdometerChallenge, { challenge });
}

QString DeviceSimulator::odometerChallenge() const
{
    return d->state.read([](const DeviceData &s) { return s.odometerChallenge; });
}

QString DeviceSimulator::odometerResetCode() const
{
    return DefaultDevice::odometerCode(odometerChallenge());
}

void DeviceSimulator::setOdometerKm(quint32 km)
{
    d->state.write([&](DeviceData &s) { s.odometerKm = km; });
    d->streams.setChannelBase(DefaultDevice::Odometer, km);
}

quint32 DeviceSimulator::odometerKm() const
{
    return d->state.read([](const DeviceData &s) { return s.odometerKm; });
}

void DeviceSimulator::setTimeZones(const QStringList &zones, const QString &current)
{
    d->state.write([&](DeviceData &s) {
        s.timeZones = zones;
        s.timeZone = current;
    });
}

QString DeviceSimulator::timeZone() const
{
    return d->state.read([](const DeviceData &s) { return s.timeZone; });
}

QStringList DeviceSimulator::receivedTimes() const
{
    return d->state.read([](const DeviceData &s) { return s.receivedTimes; });
}

int DeviceSimulator::activeScreen() const
{
    return d->state.read([](const DeviceData &s) { return s.activeScreen; });
}

int DeviceSimulator::staticScreen() const
{
    return d->state.read([](const DeviceData &s) { return s.staticScreen; });
}

QList<QPair<quint32, double>> DeviceSimulator::broadcastEvents() const
{
    return d->state.read([](const DeviceData &s) { return s.broadcastEvents; });
}

QList<CanFrame> DeviceSimulator::transmittedCanFrames() const
{
    return d->state.read([](const DeviceData &s) { return s.transmittedCanFrames; });
}

QByteArrayList DeviceSimulator::serialLines() const
{
    return d->state.read([](const DeviceData &s) { return QByteArrayList(s.serialLines); });
}

void DeviceSimulator::setLiveInterval(int ms)
{
    d->streams.setLiveInterval(ms);
}

void DeviceSimulator::setLiveChannels(const QList<LiveChannel> &channels)
{
    d->streams.setLiveChannels(channels);
}

QList<LiveChannel> DeviceSimulator::liveChannels() const
{
    return d->streams.liveChannels();
}

void DeviceSimulator::setStreamSilent(SimStream stream, bool silent)
{
    d->streams.setSilent(stream, silent);
}

void DeviceSimulator::setAllStreamsSilent(bool silent)
{
    for (SimStream s : { SimStream::LiveValues, SimStream::CanFrames, SimStream::Notifications,
                         SimStream::Serial })
        d->streams.setSilent(s, silent);
}

void DeviceSimulator::endStreams(SimStream stream, grpc::StatusCode code, const QString &message)
{
    d->streams.end(stream, grpc::Status(code, message.toStdString()));
}

int DeviceSimulator::openStreams(SimStream stream) const
{
    return d->streams.openCount(stream);
}

void DeviceSimulator::setCanScript(const QList<CanFrame> &burst, int periodMs)
{
    d->streams.setCanScript(burst, periodMs);
}

void DeviceSimulator::setCanTraffic(const CanTraffic &traffic)
{
    d->streams.setCanTraffic(traffic);
}

quint64 DeviceSimulator::canTrafficFramesSent() const
{
    return d->streams.canTrafficFramesSent();
}

void DeviceSimulator::setSerialScript(const QByteArrayList &lines, int periodMs)
{
    d->streams.setSerialScript(lines, periodMs);
}

void DeviceSimulator::pushCanFrames(const QList<CanFrame> &frames)
{
    d->streams.pushCanFrames(frames);
}

void DeviceSimulator::pushNotification(int type, const QString &message)
{
    d->streams.pushNotification(type, message);
}

void DeviceSimulator::pushSerial(const QByteArray &bytes)
{
    d->streams.pushSerial(bytes);
}

void DeviceSimulator::injectFault(const QString &method, const RpcFault &fault)
{
    d->faults.setRpcFault(method, fault);
}

void DeviceSimulator::clearFaults()
{
    d->faults.clear();
}

void DeviceSimulator::injectHttpFault(const QString &route, const HttpFault &fault)
{
    d->faults.setHttpFault(route, fault);
}

void DeviceSimulator::clearHttpFaults()
{
    d->faults.clearHttp();
}

QList<FirmwareUpload> DeviceSimulator::firmwareUploads() const
{
    return d->state.read([](const DeviceData &s) { return s.firmwareUploads; });
}

void DeviceSimulator::setInstallStepMs(int ms)
{
    d->state.write([&](DeviceData &s) { s.installStepMs = std::max(1, ms); });
}

void DeviceSimulator::setInstallSucceeds(bool succeeds)
{
    d->state.write([&](DeviceData &s) { s.installSucceeds = succeeds; });
}

int DeviceSimulator::installSocketCount() const
{
    return d->webSocketCount;
}

void DeviceSimulator::setLogFile(const QString &name, const QByteArray &data)
{
    d->state.write([&](DeviceData &s) {
        s.diskLogs.remove(name);
        s.logFiles.insert(name, data);
    });
}

bool DeviceSimulator::setLogFileFromDisk(const QString &name, const QString &path)
{
    DiskLog log;
    log.path = path;
    log.xxhash = SimulatorState::xxh64HexOfFile(path, &log.size);
    if (log.xxhash.isEmpty())
        return false;
    d->state.write([&](DeviceData &s) {
        s.logFiles.remove(name);
        s.diskLogs.insert(name, log);
    });
    return true;
}

void DeviceSimulator::clearLogFiles()
{
    d->state.write([](DeviceData &s) {
        s.logFiles.clear();
        s.diskLogs.clear();
    });
}

QStringList DeviceSimulator::logNames() const
{
    return d->state.read([](const DeviceData &s) {
        QStringList names = s.logFiles.keys() + s.diskLogs.keys();
        names.sort();
        return names;
    });
}

QMap<QString, QByteArray> DeviceSimulator::logFiles() const
{
    return d->state.read([](const DeviceData &s) { return s.logFiles; });
}

void DeviceSimulator::setLogStorageTotal(qint64 bytes)
{
    d->state.write([&](DeviceData &s) { s.logStorageTotal = bytes; });
}

void DeviceSimulator::setDiagBundle(const QByteArray &data)
{
    d->state.write([&](DeviceData &s) { s.diagBundle = data; });
}

QByteArray DeviceSimulator::diagBundle() const
{
    return d->state.read([](const DeviceData &s) { return s.diagBundle; });
}

QList<SimRequest> DeviceSimulator::requests() const
{
    return d->log.all();
}

QList<SimRequest> DeviceSimulator::requests(const QString &method) const
{
    return d->log.of(method);
}

int DeviceSimulator::requestCount(const QString &method) const
{
    return d->log.count(method);
}

void DeviceSimulator::clearRequests()
{
    d->log.clear();
}

bool DeviceSimulator::waitForRequests(const QString &method, int count, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (d->log.count(method) < count) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

#include "moc_devicesimulator.cpp"
