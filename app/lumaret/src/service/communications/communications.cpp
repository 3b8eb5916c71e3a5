/*
 * Finds the display on the network, holds one gRPC connection context to it and publishes the
 * state as properties. A lookup answer sets the discovered device, and that change signal builds
 * the context in connectToHost(). A timer polls the channel; once it is ready, the connected
 * signal runs onConnected(), which identifies the device and launches the data stream. hardReset()
 * drops the context and forgets the device, so that discovery starts over. init() sets this up on
 * the object's own thread, and stopThread() takes it down from another one; the host strings sit
 * behind a mutex.
 */
#include "communications.h"

#include "communicationsdetail.h"
#include "displaytouser.h"
#include "devicefilestore.h"
#include "mdnsnetwork.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "qmdns.h"
#include "unarycall.h"

#include <google/protobuf/empty.pb.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

Q_LOGGING_CATEGORY(serviceCommunications, "service.communications")

using namespace CommunicationsDetail;

namespace {

// Stores a property's value and announces it, only when it changes.
template<typename T, typename Argument>
void assign(communications *object, T &member, const T &value,
            void (communications::*changed)(Argument))
{
    // The connection steps hang on these signals, so an equal value must stay silent: finding the
    // same address again then leaves the present connection alone.
    if (member == value)
        return;
    // Stored before the signal goes out, because directly connected slots run inside the emit and
    // read the new value.
    member = value;
    emit(object->*changed)(member);
}

}

communications::communications(QObject *parent) : CommunicationsCommon(parent)
{
    setObjectName(QStringLiteral("communications"));
    // Queued signals carry their arguments between threads through Qt's meta-type system, so these
    // types are registered before any signal is sent.
    qRegisterMetaType<DataStreams *>("DataStreams*");
    qRegisterMetaType<DeviceFileStore *>("DeviceFileStore*");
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
    // After releaseThread() the context is already gone; this covers an object destroyed without
    // it.
    if (m_connectionContext)
        m_connectionContext->stopDataStream();
}

QString communications::getHostName() const
{
    // The copy to return is made while the lock is held, so a host being replaced at that moment
    // is seen either old or new.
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
    // Takes effect only before init(), which passes the network on to qMDNS; with none set, qMDNS
    // is built without one.
    m_mdnsNetwork = std::move(network);
}

// ---------------------------------------------------------------------------------------------
// Life

void communications::init()
{
    // The timers below can be started only from the thread they live in, so init() must be called
    // after the object has moved to its thread.
    Q_ASSERT(thread() == QThread::currentThread());

    // The manager and its replies live on this thread, with the rest of the service: they are
    // read here, before anything can delete them.
    m_networkManager = new QNetworkAccessManager(this);
    connect(
            m_networkManager, &QNetworkAccessManager::finished, this,
            [this](QNetworkReply *reply) { onNetworkReplyFinished(reply); }, Qt::DirectConnection);

    // The service's settings file; it holds no key the service reads, and opening it writes
    // nothing.
    {
        const QSettings settings(
                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                        QStringLiteral("/config.ini"),
                QSettings::IniFormat);
    }

    {
        QMutexLocker locker(&m_hostMutex);
        // The unspecified IPv6 address is the host until connectToHost() sets the first real one.
        m_deviceHost = QStringLiteral("[::]");
    }
    updateHostUrls();

    // The gRPC states count from 0, so -1 differs from each of them and the first check announces
    // whatever it finds. These members are set directly, which sends no change signals.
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

    // Being direct, this connection makes setDiscoveredDevice() return only after the old context
    // is gone and the new one stands.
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
    // As children, the timers would move along with this object and go on firing in the target
    // thread.
    for (QTimer *timer : { m_connectionCheckTimer, m_pingTimer, m_discoveryTimer, m_dataRateTimer })
        delete timer;
    m_connectionCheckTimer = m_pingTimer = m_discoveryTimer = m_dataRateTimer = nullptr;
    delete m_mdns;
    m_mdns = nullptr;
    // An upload still running ends with its manager, unheard: its handlers would otherwise run
    // on a reply being deleted.
    if (m_networkManager) {
        for (QNetworkReply *reply : m_networkManager->findChildren<QNetworkReply *>())
            reply->disconnect(this);
        delete m_networkManager;
        m_networkManager = nullptr;
    }
    if (m_connectionContext) {
        m_connectionContext->stopDataStream();
        m_connectionContext.reset();
    }
    // Requests queued behind the shut-down would otherwise follow the object to the GUI thread.
    QCoreApplication::removePostedEvents(this);
    // Comes last: an object can be moved only from the thread it lives in, and from here on it
    // belongs to the target thread.
    moveToThread(target);
}

bool communications::stopThread(communications *comms, QThread *thread,
                                std::chrono::milliseconds wait)
{
    // The caller must be on another thread, since it waits below for this one to end.
    Q_ASSERT(thread && comms && thread != QThread::currentThread());
    if (!thread->isRunning()) {
        // The thread never ran, so nothing ever ran on it, and nothing queued for it ever will.
        QCoreApplication::removePostedEvents(comms);
        return true;
    }
    // Cancelling comes before queueing, because the queued step gets its turn only when the call
    // now blocking the thread has returned.
    comms->cancelCalls();
    // Queued behind whatever the thread is doing now; every call of that returns at once.
    QThread *const target = QThread::currentThread();
    QMetaObject::invokeMethod(
            comms,
            [comms, target] {
                // The order matters: finished() is sent while the object still lives on this
                // thread, then the object moves to the caller's thread, and only then does the
                // event loop end.
                comms->shutdown();
                comms->releaseThread(target);
                // This is still the service's thread, although the object has just left it:
                // currentThread() names the thread running the code, not the one the object lives
                // in.
                QThread::currentThread()->quit();
            },
            Qt::QueuedConnection);
    // After a timeout the queued step may still be waiting or running, so on false neither the
    // object nor the thread may be deleted. After true, the object lives in the caller's thread.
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
    // Passing true does more than read the state: it also asks an idle channel to start
    // connecting.
    if (m_connectionContext && m_connectionContext->channel->GetState(true) == GRPC_CHANNEL_READY)
        return;
    // Setting the same loopback address in each period is no change after the first time, so it
    // does not rebuild the context.
    if (forceLocalhostConnection())
        setDiscoveredDevice(QStringLiteral("[::1]"));
    else
        m_mdns->lookup(QString::fromLatin1(DeviceChannel::DefaultHostName));
}

void communications::mDnsHostFound(const QHostInfo &info)
{
    // Once an address has been taken, further answers are ignored for a while; one with a
    // different address would otherwise tear down the connection just begun. hardReset() lifts
    // this early.
    if (!discoveryHoldOff.hasExpired())
        return;
    const QList<QHostAddress> addresses = info.addresses();
    const auto address = std::find_if(addresses.begin(), addresses.end(), [](const auto &a) {
        return a.protocol() == QAbstractSocket::IPv6Protocol;
    });
    // An answer without IPv6 returns before the hold-off starts, so the next answer is still
    // considered.
    if (address == addresses.end()) {
        qCInfo(serviceCommunications) << "mDNS response contained no IPv6 address, ignoring";
        return;
    }
    // The brackets keep the colons of the address apart from a port: fe80::1 becomes [fe80::1].
    setDiscoveredDevice(QLatin1Char('[') + address->toString() + QLatin1Char(']'));
    discoveryHoldOff.start(DiscoveryHoldOff::defaultDuration);
}

void communications::connectToHost(const QString &host)
{
    // hardReset() empties the discovered device, and that change arrives here too, with nothing to
    // connect to.
    if (host.isEmpty())
        return;
    qCInfo(displayToUser).noquote() << tr("Display detected at address") << host;
    {
        // The lock gets its own scope so that it is free again when updateHostUrls() takes it.
        QMutexLocker locker(&m_hostMutex);
        m_deviceHost = host;
    }
    // The old stream is stopped and its context destroyed before a new one is made, so two never
    // run side by side.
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
    // Called after the lock is released, because the change signal may run slots at once, and one
    // asking for the host name would wait for a lock its own thread holds.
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
    // Announced before the thread starts and before onConnected() calls run(), so a directly
    // connected listener can attach itself ahead of the first message.
    emit liveDataProducerAvailable(context->dataStreams);

    context->dataStreamThread = new QThread;
    context->dataStreamThread->setObjectName(QStringLiteral("Data Stream RX Thread"));
    // Moving the object has to happen here, on the thread that built it; a call to run() through
    // the meta-object system then lands on the stream's thread.
    context->dataStreams->moveToThread(context->dataStreamThread);
    context->dataStreamThread->start(QThread::InheritPriority);
    return context;
}

void communications::checkConnectionState()
{
    // Restarted first, because the timer is single-shot and the early return below would otherwise
    // end the polling for good.
    m_connectionCheckTimer->start(ConnectionCheckMs);
    if (!m_connectionContext)
        return;
    grpc_connectivity_state state = m_connectionContext->channel->GetState(true);
    // Nothing else drives a channel's connection attempt before it is ready (no call, no
    // stream), so without this wait it advances only with the library's rare backup poll,
    // seconds late. The wait is short and happens only while not connected.
    const auto waitEnd = std::chrono::system_clock::now() + ConnectProgressWait;
    // One deadline covers all passes, so a channel moving through several states does not stretch
    // the wait; past it, WaitForStateChange() returns false. A shut-down channel never becomes
    // ready, so it is not waited for.
    while (state != GRPC_CHANNEL_READY && state != GRPC_CHANNEL_SHUTDOWN
           && m_connectionContext->channel->WaitForStateChange(state, waitEnd))
        state = m_connectionContext->channel->GetState(true);
    // On a change to ready this runs all of onConnected(), blocking calls included, before the
    // next line.
    setConnected(state == GRPC_CHANNEL_READY);
    setGrpcConnectionState(int(state));
    // The context is tested again because the slots run by the two setters above may have dropped
    // it.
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
    // Taken out of the member first, so that slots running during the reset, onDisconnected()
    // among them, find no context. The local pointer destroys it at the end of this method.
    const std::unique_ptr<ConnectionContext> context = std::move(m_connectionContext);
    context->stopDataStream();
    if (m_connected) {
        m_connected = false;
        emit connectedChanged(false);
    }
    // Without this the display could not be found again at the same address: with [fe80::1] still
    // stored, an answer giving [fe80::1] would be no change and start no connection.
    setDiscoveredDevice(QString());
    // Lets the very next answer through instead of waiting out the hold-off.
    discoveryHoldOff.clear();
}

void communications::periodicPing()
{
    // A ready channel already shows that the display answers, so the ping is spared while
    // connected.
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
    // This method runs inside checkConnectionState(), through the direct signal connection made in
    // init().
    if (!m_connectionContext)
        return;

    const google::protobuf::Empty request;
    api::VersionValue version;
    grpc::Status status;
    {
        // The call blocks this thread, and with it the timers, so the deadline bounds how long a
        // silent display can hold everything up.
        CallContext call(this, GetVersionDeadline);
        status = m_connectionContext->commonStub->GetVersion(call.get(), request, &version);
    }
    if (!status.ok()) {
        qCInfo(serviceCommunications)
                << "GetVersion failed — hard reset. host=" << host
                << "error=" << text(status.error_message()) << "code=" << int(status.error_code());
        // Queued, so that it runs after checkConnectionState() has returned. A reset right here
        // would send connectedChanged(false) from within connectedChanged(true), and slots later
        // in line would hear the two in the wrong order.
        QMetaObject::invokeMethod(this, &communications::hardReset, Qt::QueuedConnection);
        return;
    }
    // hardReset() leaves these three values standing, so reconnecting to the same display with the
    // same firmware sends no change signals for them.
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
    // The time goes out as UTC in whole seconds, which Qt::ISODate marks with a trailing Z.
    setDateTime(QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    qInfo() << "onConnected: preamble complete in" << elapsed.elapsed() << "ms";

    // The calls above may have changed the state, so the context is looked at anew; the running
    // flag keeps a stream from being launched twice.
    if (m_connectionContext && m_connectionContext->dataStreams &&
        !m_connectionContext->dataStreams->running) {
        qInfo("Launching datastream");
        // Cleared before the launch, or the next checkConnectionState() would take the flag left
        // by an earlier run for a new failure and reset the connection.
        m_connectionContext->dataStreams->dead = false;
        // The stream object lives in its own thread, so AutoConnection queues the call there and
        // this method returns without waiting for the stream.
        QMetaObject::invokeMethod(m_connectionContext->dataStreams, "run", Qt::AutoConnection);
    }
}

void communications::onDisconnected()
{
    qInfo("onDisconnected");
    // After hardReset() there is no context left here; the count is cleared only when the channel
    // itself stopped being ready.
    if (m_connectionContext && m_connectionContext->dataStreams)
        m_connectionContext->dataStreams->messageCount = 0;
}

// ---------------------------------------------------------------------------------------------
// Properties

bool communications::set_liveDataStreaming(bool liveDataStreaming)
{
    // Unlike the setters below, this one and the next tell the caller whether the value changed.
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

void communications::setUploadMessage(const TextParts &uploadMessage)
{
    assign(this, m_uploadMessage, uploadMessage, &communications::uploadMessageChanged);
}

void communications::setUploadActive(bool uploadActive)
{
    assign(this, m_uploadActive, uploadActive, &communications::uploadActiveChanged);
}

void communications::setConnectionProgress(float connectionProgress)
{
    assign(this, m_connectionProgress, connectionProgress,
           &communications::connectionProgressChanged);
}

void communications::setConnectionStage(const TextParts &connectionStage)
{
    assign(this, m_connectionStage, connectionStage, &communications::connectionStageChanged);
}

void communications::setDiscoveredDevice(const QString &discoveredDevice)
{
    // A new address reaches connectToHost() before this returns.
    assign(this, m_discoveredDevice, discoveredDevice, &communications::discoveredDeviceChanged);
}

void communications::setReadStep(const TextParts &stage, float progress)
{
    // The stage goes first, so a slot directly connected to the progress signal already finds the
    // stage that belongs to it.
    setConnectionStage(stage);
    setConnectionProgress(progress);
}

#include "moc_communications.cpp"
