/*
 * Drives the communications service against a device simulator over loopback and checks the
 * signals, log lines and requests that result. The typical test builds a CommsHarness, sets faults
 * on its simulator, starts it, waits for the connection, then asks for an operation and compares
 * what the simulator recorded with the events the harness collected. The service works on its own
 * thread, so results are waited for with time limits, and where a late extra event would be an
 * error a test pauses before it compares. Helpers above the test class replace the mDNS network
 * and a network reply.
 */
#include "commsharness.h"
#include "commstimeout.h"
#include "defaultdevice.h"
#include "logcapture.h"
#include "mdnsnetwork.h"
#include "messages.pb.h"

#include <atomic>
#include <functional>
#include <thread>

#include <QDateTime>
#include <QElapsedTimer>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>

using namespace std::chrono_literals;
using TestSupport::LogCapture;

namespace {

/// The service with its protected seams in reach.
class TestComms : public communications
{
public:
    using communications::watchFirmwareReply;
    using CommunicationsCommon::discoveryHoldOff;
};

/// The mDNS resolver's network on ::1, with the test's socket as the multicast group.
class LoopbackNetwork : public MdnsNetwork
{
public:
    // The port is that of a socket the test opened, to which queries are sent in place of a
    // multicast group. Without an endpoint the resolver sees no interface and has nowhere to send,
    // which suits tests that hand over answers themselves.
    explicit LoopbackNetwork(quint16 groupPort, bool withEndpoint = true)
        : m_groupPort(groupPort), m_withEndpoint(withEndpoint)
    {
    }

    QList<Endpoint> endpoints() override
    {
        // Counted before the early return, so a test can tell that the resolver looked for
        // interfaces even when it was given none. The counter is atomic because the test reads it
        // from another thread than the resolver's.
        ++endpointQueries;
        if (!m_withEndpoint)
            return {};
        return { { QHostAddress(QHostAddress::LocalHostIPv6), QStringLiteral("lo") } };
    }
    bool bind(QUdpSocket &socket, const Endpoint &endpoint) override
    {
        // Port 0 lets the system choose a free port, so the tests do not compete for the fixed
        // mDNS port with a resolver running on the machine.
        return socket.bind(endpoint.address, 0);
    }
    // Reports success without joining, since the group here is the plain unicast address ::1.
    bool joinGroup(QUdpSocket &, const Endpoint &) override { return true; }
    QHostAddress groupAddress() const override { return QHostAddress(QHostAddress::LocalHostIPv6); }
    quint16 groupPort() const override { return m_groupPort; }
    QList<QHostAddress> localAddresses() override { return {}; }
    void lookupHost(const QString &, QObject *, std::function<void(const QHostInfo &)>) override { }

    std::atomic<int> endpointQueries = 0;

private:
    quint16 m_groupPort;
    bool m_withEndpoint;
};

/// An mDNS answer: one AAAA record for host.local.
QByteArray mdnsAnswer(const QByteArray &host, const QHostAddress &address)
{
    QByteArray bytes = QByteArray::fromHex("000084000000000100000000");
    // A DNS name is a row of labels, each led by its length, and ends with a zero byte:
    // "tavrel-display" is led by 14 and "local" by 5. The host must therefore be a single label
    // without a dot.
    bytes += char(host.size()) + host + "\x05local" + '\0';
    char fixed[10];
    // The fixed part takes 2 + 2 + 4 + 2 = 10 bytes in network byte order: record type, class,
    // lifetime in seconds and data length. The length 16 must match the IPv6 address appended
    // after it.
    qToBigEndian<quint16>(28, fixed);
    qToBigEndian<quint16>(0x8001, fixed + 2);
    qToBigEndian<quint32>(120, fixed + 4);
    qToBigEndian<quint16>(16, fixed + 8);
    bytes.append(fixed, 10);
    const Q_IPV6ADDR ip = address.toIPv6Address();
    bytes.append(reinterpret_cast<const char *>(ip.c), 16);
    return bytes;
}

QHostInfo hostInfo(const QStringList &addresses)
{
    QHostInfo info(-1);
    info.setHostName(QString::fromLatin1(DeviceChannel::DefaultHostName));
    // The order of the addresses is kept, which matters because the service takes the first IPv6
    // address of an answer.
    QList<QHostAddress> list;
    for (const QString &address : addresses)
        list.append(QHostAddress(address));
    info.setAddresses(list);
    return info;
}

/// A reply that ends with whatever error the test gives it.
class FakeReply : public QNetworkReply
{
public:
    // Opened for reading as a real reply is; readData gives -1, so a reader finds no body.
    FakeReply()
    {
        setOperation(QNetworkAccessManager::PostOperation);
        open(QIODevice::ReadOnly);
    }
    void progress(qint64 sent, qint64 total) { emit uploadProgress(sent, total); }
    // The error and the finished flag are set before finished() goes out, so that a slot on that
    // signal finds both in place. NoError skips setError and ends the reply as a success.
    void finishWith(NetworkError code)
    {
        if (code != NoError)
            setError(code, QStringLiteral("injected"));
        setFinished(true);
        emit finished();
    }
    void abort() override { }

protected:
    qint64 readData(char *, qint64) override { return -1; }
};

using Operation = std::function<void(communications *)>;

// Gives the summary of every recorded request of the method, in the order of the simulator's list;
// callers either take last() or compare the whole list.
QStringList lastSummaries(const DeviceSimulator &sim, const QString &method)
{
    QStringList summaries;
    for (const SimRequest &request : sim.requests(method))
        summaries.append(request.summary);
    return summaries;
}

}

// Lets a test table hold a std::function as a column, so each row can carry the call it makes.
Q_DECLARE_METATYPE(Operation)

class TestCommunications : public QObject
{
    Q_OBJECT

private slots:
    // The class has no data members and no init or cleanup slot: each test builds its own
    // simulator, so tests can be run singly or in another order. A slot ending in _data supplies
    // the rows for the slot of the same name without that ending.
    void initialState();
    void connectSequence();
    void getVersionFailureResetsAndReconnects();
    void deadStreamResetsAndRecovers();
    void restartReconnectsWithoutSecondReceiver();
    void mdnsAnswersAndHoldOff();
    void discoveryThroughMdnsOnLoopback();
    void pingWhileNotConnected();
    void deviceOperations_data();
    void deviceOperations();
    void operationsByName();
    void lockAndOdometerOutcomes_data();
    void lockAndOdometerOutcomes();
    void timeZoneFailures();
    void firmwareUploadReachesDevice();
    void firmwareUploadToScopedAddress_data();
    void firmwareUploadToScopedAddress();
    void firmwareUploadRefused_data();
    void firmwareUploadRefused();
    void firmwareReplyErrors_data();
    void firmwareReplyErrors();
    void firmwareFileMissing();
    void secondUploadKeepsRepliesApart();
    void firmwareUploadGoesOnWhileGuiBusy();
    void exitDuringFirmwareUpload();
    void watchdogClosesSilentReply();
    void resetStormWhileGuiBusy();
    void stopCancelsBlockedCall();
};

void TestCommunications::initialState()
{
    // Before init: the constructor's values; hard reset without a context does nothing.
    {
        communications comms;
        QCOMPARE(comms.objectName(), QStringLiteral("communications"));
        QCOMPARE(comms.grpcConnectionState(), 0);
        QCOMPARE(comms.uploadProgress(), 0.0f);
        QCOMPARE(comms.connectedDeviceVersion(), QString());
        QCOMPARE(comms.firmwarePort(), quint16(8080));
        QCOMPARE(comms.monitorPort(), quint16(8083));
        QCOMPARE(comms.grpcPort(), quint16(7776));
        LogCapture log;
        QSignalSpy discovered(&comms, &communications::discoveredDeviceChanged);
        QSignalSpy connectedSpy(&comms, &communications::connectedChanged);
        comms.hardReset();
        // Exactly one log line and no signal: with no context there is nothing to tear down, and
        // discoveredDeviceChanged and connectedChanged must stay silent.
        QCOMPARE(log.lines(), QStringList { QStringLiteral("Hard Reset Requested") });
        QCOMPARE(discovered.size() + connectedSpy.size(), 0);
        // The setters return whether the value changed: the first true is a change, the second is
        // not.
        QVERIFY(comms.set_liveDataStreaming(true));
        QVERIFY(!comms.set_liveDataStreaming(true));
        QVERIFY(comms.set_canDataStreaming(true));
        QVERIFY(!comms.set_canDataStreaming(true));
    }

    // After init, before any discovery.
    CommsHarness harness;
    QVERIFY(harness.start());
    const auto state = harness.call([&] {
        return QVariantList { harness.comms->grpcConnectionState(), harness.comms->connected(),
                              harness.comms->connectedDeviceVersion(),
                              harness.comms->uploadProgress(),
                              harness.comms->connectedDeviceIpAddress() };
    });
    // These differ from the constructor's values: the connection state goes from 0 to -1, the
    // progress from 0 to -1 and the version from an empty string to "Unknown". With no device
    // discovered the address is "[::]", and the host strings below are built on it.
    QCOMPARE(
            state,
            (QVariantList { -1, false, QStringLiteral("Unknown"), -1.0f, QStringLiteral("[::]") }));
    QCOMPARE(harness.comms->getMonitorHost(),
             QStringLiteral("http://[::]:%1").arg(harness.sim.ports().diag));
    QCOMPARE(harness.comms->getHttpHost(), QStringLiteral("http://[::]:8081/"));
    QCOMPARE(harness.comms->getWsHost(), QStringLiteral("ws://[::]:8081/"));
    QCOMPARE(harness.comms->getHostName(), QStringLiteral("[::]"));
}

void TestCommunications::connectSequence()
{
    CommsHarness harness;
    // Batches of the receiver reach a consumer on this thread, connected as the application
    // connects its consumers.
    QObject consumer;
    std::atomic<int> batches = 0;
    // The direct connection runs this lambda on the emitting thread during the signal, so the
    // consumer is attached while the new receiver surely exists. The inner connection goes by the
    // consumer's thread, so batches arrive here as queued events and need this thread to process
    // events, which qWaitFor does.
    QObject::connect(
            harness.comms, &communications::liveDataProducerAvailable, &consumer,
            [&](DataStreams *streams) {
                QObject::connect(streams, &DataStreams::liveValuesReceived, &consumer,
                                 [&](qulonglong, const LiveValues &values) {
                                     if (!values.isEmpty())
                                         ++batches;
                                 });
            },
            Qt::DirectConnection);
    LogCapture log;
    // Set one second back because the time sent has whole seconds only: a clock set at
    // 12:00:05.900 is sent as 12:00:05 and would otherwise look older than the start of the test.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    QVERIFY(harness.start());
    QVERIFY(harness.waitForConnected());
    QVERIFY(harness.sim.waitForRequests(QStringLiteral("LiveValueStream"), 1, 5000));
    QVERIFY(QTest::qWaitFor([&] { return batches > 0; }, 5000));

    QCOMPARE(harness.values(QStringLiteral("discoveredDeviceChanged")),
             QVariantList { QStringLiteral("[::1]") });
    QCOMPARE(harness.last(QStringLiteral("connectedDeviceIpAddressChanged")).toString(),
             QStringLiteral("[::1]"));
    QCOMPARE(harness.values(QStringLiteral("connectedDeviceVersionChanged")),
             QVariantList { QStringLiteral("1.1.4") });
    QCOMPARE(harness.values(QStringLiteral("connectedDeviceSerialNumberChanged")),
             QVariantList { QStringLiteral("TV7-004217") });
    QCOMPARE(harness.values(QStringLiteral("connectedDeviceNameChanged")),
             QVariantList { QStringLiteral("Bench Display") });
    QCOMPARE(harness.values(QStringLiteral("lockStatusReceived")), QVariantList { false });
    QVERIFY(harness.waitFor(QStringLiteral("timeZoneReceived"), 1));
    QCOMPARE(harness.last(QStringLiteral("availableTimeZonesReceived")).toStringList(),
             QStringList({ "UTC", "Europe/London", "Europe/Berlin", "America/New_York",
                           "America/Los_Angeles", "Asia/Tokyo", "Australia/Sydney" }));
    QCOMPARE(harness.last(QStringLiteral("timeZoneReceived")).toString(), harness.sim.timeZone());
    QCOMPARE(harness.count(QStringLiteral("liveDataProducerAvailable")), 1);

    // The clock: the current UTC time in ISO 8601 with a trailing Z.
    const QStringList times = harness.sim.receivedTimes();
    QCOMPARE(times.size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"))
                     .match(times.first())
                     .hasMatch(),
             qPrintable(times.first()));
    const QDateTime sent = QDateTime::fromString(times.first(), Qt::ISODate);
    QCOMPARE(sent.timeSpec(), Qt::UTC);
    QVERIFY(sent >= before && sent <= QDateTime::currentDateTimeUtc());

    // The order of the connect sequence, then the streams.
    QStringList methods;
    for (const SimRequest &request : harness.sim.requests())
        methods.append(request.method);
    const QStringList sequence = { "GetVersion", "GetLockStatus", "ListTimeZones", "GetTimeZone",
                                   "SetTime" };
    QCOMPARE(methods.mid(0, sequence.size()), sequence);
    // The sequence has five calls, so the stream may come at index 5 or later. A missing stream
    // gives -1, which fails as well.
    QVERIFY(methods.indexOf(QStringLiteral("LiveValueStream")) >= sequence.size());

    QVERIFY(log.contains(QStringLiteral("Display detected at address [::1]")));
    QVERIFY(log.contains(QStringLiteral("Connecting channel to \"ipv6:[::1]:%1\"")
                                 .arg(harness.sim.ports().grpc)));
    QVERIFY(log.contains(QStringLiteral("Device identified: name= \"Bench Display\" serial= "
                                        "\"TV7-004217\" firmware= \"1.1.4\"")));
    QVERIFY(log.contains(QStringLiteral("Lock status is locked")) == false);
    QVERIFY(log.contains(QStringLiteral("Lock status is unlocked")));
    QCOMPARE(log.lines().filter(QStringLiteral("Launching datastream")).size(), 1);
    QVERIFY(harness.allFromCommsThread());
    QCOMPARE(harness.comms->getMonitorHost(),
             QStringLiteral("http://[::1]:%1").arg(harness.sim.ports().diag));
    QCOMPARE(harness.comms->getHttpHost(), QStringLiteral("http://[::1]:8081/"));
}

void TestCommunications::getVersionFailureResetsAndReconnects()
{
    CommsHarness harness;
    // Refuses one GetVersion with UNAVAILABLE, which is gRPC code 14 as the log line below shows.
    // The retry after the reset succeeds, which makes two GetVersion requests in all.
    harness.sim.injectFault(QStringLiteral("GetVersion"),
                            { grpc::StatusCode::UNAVAILABLE, QStringLiteral("booting"), 0, 1 });
    LogCapture log;
    QVERIFY(harness.start());
    QVERIFY(harness.waitFor(QStringLiteral("connectedDeviceVersionChanged"), 1));
    QVERIFY(harness.waitForConnected());
    QVERIFY(harness.sim.waitForRequests(QStringLiteral("LiveValueStream"), 1, 5000));

    QVERIFY(log.contains(QStringLiteral("GetVersion failed — hard reset. host= \"[::1]\" error= "
                                        "\"booting\" code= 14")));
    QVERIFY(log.contains(QStringLiteral("Hard Reset Requested")));
    // A new context was made, and the first one's receiver never ran.
    QCOMPARE(harness.count(QStringLiteral("liveDataProducerAvailable")), 2);
    QCOMPARE(harness.sim.requestCount(QStringLiteral("GetVersion")), 2);
    // The pause gives a receiver left over from the first context time to open a stream; the count
    // must still be 1.
    QTest::qWait(300);
    QCOMPARE(harness.sim.requestCount(QStringLiteral("LiveValueStream")), 1);
    // The version read fails after the channel has connected, so the state goes to true, to false
    // on the reset, then to true with the new context.
    QCOMPARE(harness.values(QStringLiteral("connectedChanged")),
             (QVariantList { true, false, true }));
    QCOMPARE(harness.values(QStringLiteral("discoveredDeviceChanged")),
             (QVariantList { QStringLiteral("[::1]"), QString(), QStringLiteral("[::1]") }));
}

void TestCommunications::deadStreamResetsAndRecovers()
{
    CommsHarness harness;
    QVERIFY(harness.start());
    QVERIFY(harness.waitForConnected());
    // The stream has to be open on the simulator before it is broken, or endStreams would find
    // nothing to end.
    QVERIFY(QTest::qWaitFor([&] { return harness.sim.openStreams(SimStream::LiveValues) == 1; },
                            5000));

    LogCapture log;
    harness.sim.endStreams(SimStream::LiveValues, grpc::StatusCode::INTERNAL,
                           QStringLiteral("stream broke"));
    QVERIFY(harness.waitFor(QStringLiteral("liveDataProducerAvailable"), 2));
    // The same device comes back with the same version, so connectedDeviceVersionChanged stays at
    // one emission; the reconnection shows only in the three connectedChanged values, true, false
    // and true.
    QVERIFY(QTest::qWaitFor(
            [&] {
                return harness.count(QStringLiteral("connectedDeviceVersionChanged")) == 1 &&
                        harness.values(QStringLiteral("connectedChanged")).size() == 3;
            },
            10000));
    QVERIFY(QTest::qWaitFor([&] { return harness.sim.openStreams(SimStream::LiveValues) == 1; },
                            5000));
    QVERIFY(log.contains(QStringLiteral("Dead datastream detected")));
    QVERIFY(log.contains(QStringLiteral("Hard Reset Requested")));
    QCOMPARE(harness.values(QStringLiteral("connectedChanged")),
             (QVariantList { true, false, true }));
    QCOMPARE(harness.sim.requestCount(QStringLiteral("GetVersion")), 2);
}

void TestCommunications::restartReconnectsWithoutSecondReceiver()
{
    CommsHarness harness;
    QVERIFY(harness.start());
    QVERIFY(harness.waitForConnected());
    QVERIFY(QTest::qWaitFor([&] { return harness.sim.openStreams(SimStream::LiveValues) == 1; },
                            5000));

    harness.sim.stopGrpc();
    QVERIFY(QTest::qWaitFor(
            [&] { return !harness.last(QStringLiteral("connectedChanged")).toBool(); }, 5000));
    // Keeps the display away for a second, so the service meets a server that is really gone and
    // not just a short break.
    QTest::qWait(1000);
    QElapsedTimer sinceRestart;
    QVERIFY(harness.sim.startGrpc());
    sinceRestart.start();
    QVERIFY(harness.waitForConnected());
    const qint64 connectedMs = sinceRestart.elapsed();
    QVERIFY(QTest::qWaitFor([&] { return harness.sim.openStreams(SimStream::LiveValues) == 1; },
                            5000));
    const qint64 streamingMs = sinceRestart.elapsed();
    qInfo("Reconnected %lld ms after the display came back, streaming after %lld ms", connectedMs,
          streamingMs);

    // The same context and receiver: the connect sequence ran again and restarted the stream.
    QCOMPARE(harness.count(QStringLiteral("liveDataProducerAvailable")), 1);
    // A lost channel, unlike a broken stream, does not replace the context: there is one producer,
    // but the connect sequence ran twice, so GetVersion and SetTime each count 2.
    QCOMPARE(harness.sim.requestCount(QStringLiteral("GetVersion")), 2);
    QCOMPARE(harness.sim.receivedTimes().size(), 2);
    QTest::qWait(500);
    QCOMPARE(harness.sim.openStreams(SimStream::LiveValues), 1);
}

void TestCommunications::mdnsAnswersAndHoldOff()
{
    auto *comms = new TestComms;
    // Lookups go to a network with no interfaces: nothing is ever sent.
    auto network = std::make_unique<LoopbackNetwork>(0, false);
    // The network is moved into the service, which owns it from then on; this raw pointer serves
    // only to watch the counter and must not be used after the service has gone.
    LoopbackNetwork *networkView = network.get();
    comms->setMdnsNetwork(std::move(network));
    // A clock set by hand, in milliseconds, so seconds of hold-off pass at once. It is shared and
    // atomic because the service's hold-off reads it on the communications thread while the test
    // sets it.
    auto now = std::make_shared<std::atomic<qint64>>(100000);
    comms->discoveryHoldOff = DiscoveryHoldOff([now] { return std::chrono::milliseconds(*now); });
    CommsHarness harness(comms);
    QVERIFY(harness.start(false));
    QVERIFY(QTest::qWaitFor([&] { return networkView->endpointQueries > 0; }, 3000));

    LogCapture log;
    const auto answer = [&](qint64 atMs, const QStringList &addresses) {
        *now = atMs;
        // The slot is called by name inside the harness call, so it has finished when the call
        // returns; processEvents then delivers the signals it queued for this thread.
        harness.call([&] {
            QMetaObject::invokeMethod(harness.comms, "mDnsHostFound", Qt::DirectConnection,
                                      Q_ARG(QHostInfo, hostInfo(addresses)));
        });
        QCoreApplication::processEvents();
    };
    // The IPv4 loopback address in IPv6 form: it passes as an IPv6 address but differs from ::1,
    // so it plays a second display.
    const QString other = QStringLiteral("::ffff:127.0.0.1");
    answer(100000, { "127.0.0.1", "::1" }); // the first IPv6 address is taken at once
    answer(101000, { other }); // held off
    answer(104000, { "127.0.0.1" }); // no IPv6 address
    answer(104000, { "::1" }); // the address already held: nothing new, hold-off restarted
    // This comes 6.5 s after the first answer but only 2.5 s after the repeat at 104000. It is
    // refused because the repeat restarted the hold-off.
    answer(106500, { other }); // still held off
    QVERIFY(QTest::qWaitFor(
            [&] { return harness.count(QStringLiteral("discoveredDeviceChanged")) == 1; }, 1000));
    QCOMPARE(harness.values(QStringLiteral("discoveredDeviceChanged")),
             QVariantList { QStringLiteral("[::1]") });
    QCOMPARE(harness.count(QStringLiteral("liveDataProducerAvailable")), 1);
    QCOMPARE(log.lines()
                     .filter(QStringLiteral("mDNS response contained no IPv6 address, ignoring"))
                     .size(),
             1);
    QVERIFY(!log.contains(QStringLiteral("Destroying old connection context")));

    // 3.5 s after the restart at 104000 the answer is taken, so the hold-off lasts more than 2.5 s
    // and at most 3.5 s.
    answer(107500, { other }); // after the hold-off: another display replaces the first
    QVERIFY(harness.waitFor(QStringLiteral("liveDataProducerAvailable"), 2));
    QCOMPARE(harness.last(QStringLiteral("discoveredDeviceChanged")).toString(),
             QStringLiteral("[::ffff:127.0.0.1]"));
    QCOMPARE(harness.comms->getHostName(), QStringLiteral("[::ffff:127.0.0.1]"));
    QVERIFY(log.contains(QStringLiteral("Destroying old connection context")));
}

void TestCommunications::discoveryThroughMdnsOnLoopback()
{
    // A fake responder on ::1 answers every query for the display's name with ::1, where the
    // simulator serves.
    QUdpSocket responder;
    QVERIFY(responder.bind(QHostAddress::LocalHostIPv6, 0));
    int queries = 0;
    // The responder lives on the test's thread and answers only while that thread processes
    // events, as the waits below do; for the same reason queries can be a plain int. The answer
    // goes straight back to the sender's address and port, since the resolver does not listen on
    // the group port.
    connect(&responder, &QUdpSocket::readyRead, &responder, [&] {
        while (responder.hasPendingDatagrams()) {
            QHostAddress sender;
            quint16 port = 0;
            QByteArray datagram(int(responder.pendingDatagramSize()), Qt::Uninitialized);
            responder.readDatagram(datagram.data(), datagram.size(), &sender, &port);
            ++queries;
            responder.writeDatagram(
                    mdnsAnswer("tavrel-display", QHostAddress(QHostAddress::LocalHostIPv6)), sender,
                    port);
        }
    });
    auto *comms = new TestComms;
    comms->setMdnsNetwork(std::make_unique<LoopbackNetwork>(responder.localPort()));
    CommsHarness harness(comms);
    QVERIFY(harness.start(false));
    QVERIFY(harness.waitForConnected());
    QCOMPARE(harness.values(QStringLiteral("discoveredDeviceChanged")),
             QVariantList { QStringLiteral("[::1]") });
    QVERIFY(queries >= 1);
    // Connected: discovery asks no more.
    QTest::qWait(300);
    // Queries already on their way have been counted by now; the next 2.5 s must add none.
    const int asked = queries;
    QTest::qWait(2500);
    QCOMPARE(queries, asked);

    // With the local host forced, the resolver never opens a socket.
    auto *forced = new TestComms;
    auto network = std::make_unique<LoopbackNetwork>(responder.localPort());
    LoopbackNetwork *forcedNetwork = network.get();
    forced->setMdnsNetwork(std::move(network));
    CommsHarness local(forced);
    // Called without false, start forces the local host: ::1 is taken as discovered with no query,
    // though a responder is listening.
    QVERIFY(local.start());
    QVERIFY(local.waitForConnected());
    QTest::qWait(1500);
    QCOMPARE(forcedNetwork->endpointQueries.load(), 0);
    QCOMPARE(local.values(QStringLiteral("discoveredDeviceChanged")),
             QVariantList { QStringLiteral("[::1]") });
}

void TestCommunications::pingWhileNotConnected()
{
    struct Ping
    {
        QString program;
        QStringList arguments;
    };
    // The runner is called on the service's side and captures these by value, so shared pointers
    // keep them alive as long as the runner exists, even past the end of this test. The mutex
    // guards the list, and the atomic flag sets what the fake ping reports.
    auto pings = std::make_shared<QList<Ping>>();
    auto mutex = std::make_shared<QMutex>();
    auto answers = std::make_shared<std::atomic<bool>>(true);
    CommsHarness harness;
    harness.comms->setPingRunner([=](const QString &program, const QStringList &arguments, int) {
        QMutexLocker locker(mutex.get());
        pings->append({ program, arguments });
        return answers->load();
    });
    QVERIFY(harness.start());
    // The simulator's gRPC side goes down while the address stays known, which is the state in
    // which the ping is used.
    harness.sim.stopGrpc();

    // Discovered but not connected: the system ping tells whether the display answers.
    QVERIFY(harness.waitFor(QStringLiteral("respondingToPingChanged"), 1));
    QCOMPARE(harness.values(QStringLiteral("respondingToPingChanged")), QVariantList { true });
    answers->store(false);
    QVERIFY(harness.waitFor(QStringLiteral("respondingToPingChanged"), 2));
    QCOMPARE(harness.last(QStringLiteral("respondingToPingChanged")).toBool(), false);
    {
        QMutexLocker locker(mutex.get());
        QCOMPARE(pings->last().program, QStringLiteral("ping"));
        // One IPv6 echo request with a wait of a quarter of a second. The address is passed bare
        // as ::1, not in the bracketed form used for hosts in URLs.
        QCOMPARE(pings->last().arguments, QStringList({ "-6", "-c", "1", "-W", "0.25", "::1" }));
    }

    // Connected: the ping reports true without running.
    QVERIFY(harness.sim.startGrpc());
    QVERIFY(harness.waitForConnected());
    QVERIFY(harness.waitFor(QStringLiteral("respondingToPingChanged"), 3));
    QCOMPARE(harness.last(QStringLiteral("respondingToPingChanged")).toBool(), true);
    // Evaluated at once in its own scope so that the lock is released before the 2.5 s wait;
    // holding it would block the runner and hide a ping that should not have run.
    const qsizetype ran = [&] {
        QMutexLocker locker(mutex.get());
        return pings->size();
    }();
    QTest::qWait(2500);
    QMutexLocker locker(mutex.get());
    QCOMPARE(pings->size(), ran);
}

void TestCommunications::deviceOperations_data()
{
    // Each row gives the call to make, the request the simulator should see and the simulator's
    // text form of its arguments.
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("summary");

    QTest::newRow("active screen")
            << Operation([](communications *c) { c->setActiveScreen(2); }) << "PutActiveScreen"
            << "2";
    QTest::newRow("static screen")
            << Operation([](communications *c) { c->setStaticScreen(api::Splash); })
            << "PutStaticScreen"
            << "2";
    // Each data element is cut to its low byte: 0x1ff becomes ff, so the frame reads [ff 02].
    QTest::newRow("CAN transmit, low bytes only") << Operation([](communications *c) {
        c->sendCanMessage(QStringLiteral("can0"), 0x123, { 0x1ff, 0x02 });
    }) << "CanMsgTx"
                                                  << "can0 0x123 [ff 02]";
    // The fourth argument true sends the frame through CanMsgRxInject instead of CanMsgTx.
    QTest::newRow("CAN inject") << Operation([](communications *c) {
        c->sendCanMessage(QStringLiteral("can1"), 0x18fef100, { 1, 2, 3 }, true);
    }) << "CanMsgRxInject"
                                << "can1 0x18fef100 [01 02 03]";
    QTest::newRow("event") << Operation([](communications *c) {
        c->broadcastEvent(0x20000005, 1.5);
    }) << "BroadcastEvent"
                           << "0x20000005 1.5";
    // The bytes go out unchanged, four in and four out, including 0xff, which is not valid UTF-8.
    QTest::newRow("serial line, no line ending added")
            << Operation([](communications *c) { c->sendRs232Line("AT\r\xff"); }) << "Rs232SendLine"
            << "41 54 0d ff";
    QTest::newRow("empty serial line")
            << Operation([](communications *c) { c->sendRs232Line(QByteArray()); })
            << "Rs232SendLine"
            << "";
    QTest::newRow("clock") << Operation([](communications *c) {
        c->setDateTime(QStringLiteral("2024-05-01T09:30:00Z"));
    }) << "SetTime"
                           << "2024-05-01T09:30:00Z";
    QTest::newRow("time zone") << Operation([](communications *c) {
        c->setTimeZone(QStringLiteral("Europe/Berlin"));
    }) << "SetTimeZone"
                               << "Europe/Berlin";
    QTest::newRow("preferences upload")
            << Operation([](communications *c) { c->uploadPreferences("prefs"); })
            << "UploadPreferences"
            << "5 bytes";
    QTest::newRow("preferences download")
            << Operation([](communications *c) { c->downloadPreferences(); })
            << "DownloadPreferences"
            << "";
}

void TestCommunications::deviceOperations()
{
    QFETCH(Operation, operation);
    QFETCH(QString, method);
    QFETCH(QString, summary);

    CommsHarness harness;
    QVERIFY(harness.start());
    QVERIFY(harness.waitForConnected());
    // The connect sequence ends by setting the clock: wait for it, so that its call is never
    // taken for the one under test.
    QVERIFY(harness.sim.waitForRequests(QStringLiteral("SetTime"), 1, 5000));
    // The connect sequence itself makes some of these calls, SetTime for one, so the test counts
    // from here and waits for one more.
    const int before = harness.sim.requestCount(method);
    harness.post([&harness, operation] { operation(harness.comms); });
    QVERIFY(harness.sim.waitForRequests(method, before + 1, 5000));
    QCOMPARE(lastSummaries(harness.sim, method).last(), summary);

    if (method == QLatin1String("SetTimeZone")) {
        // A zone that was set is read back: the list and the current zone.
        QVERIFY(harness.waitFor(QStringLiteral("timeZoneReceived"), 2));
        QCOMPARE(harness.last(QStringLiteral("timeZoneReceived")).toString(),
                 QStringLiteral("Europe/Berlin"));
        // The first list came from the connect sequence, the second follows the change, hence the
        // count of two.
        QCOMPARE(harness.count(QStringLiteral("availableTimeZonesReceived")), 2);
    }
    if (method == QLatin1String("CanMsgTx")) {
        const QList<CanFrame> frames = harness.sim.transmittedCanFrames();
        QCOMPARE(frames.size(), 1);
        QCOMPARE(frames.first().data, QByteArray("\xff\x02", 2));
        // 0x123 fits the 11 bits of a standard CAN identifier, so the frame is not marked as
        // extended.
        QCOMPARE(frames.first().extendedId, false);
    }
    if (method == QLatin1String("Rs232SendLine"))
        QCOMPARE(harness.sim.serialLines().last(),
                 summary.isEmpty() ? QByteArray() : QByteArray("AT\r\xff"));
    if (method == QLatin1String("UploadPreferences"))
        QCOMPARE(harness.sim.preferences(), QByteArray("prefs"));
    if (method == QLatin1String("DownloadPreferences")) {
        QVERIFY(harness.waitFor(QStringLiteral("preferencesDownloaded"), 1));
        QCOMPARE(harness.last(QStringLiteral("preferencesDownloaded")).toByteArray(),
                 harness.sim.preferences());
    }
    QVERIFY(harness.allFromCommsThread());
}

void TestCommunications::operationsByName()
{
    // The device presenter reaches these through the meta-object by name, queued.
    CommsHarness harness;
    LogCapture log;
    QVERIFY(harness.start());
    QVERIFY(harness.waitForConnected());
    // invokeMethod returns false when no invokable method matches the name and the argument types,
    // so a renamed slot or a changed parameter type fails here, although the compiler would not
    // notice it.
    QVERIFY(QMetaObject::invokeMethod(harness.comms, "setActiveScreen", Qt::QueuedConnection,
                                      Q_ARG(int, 3)));
    // Only three arguments are given; the fourth has a default, and the meta-object offers the
    // shorter form as well.
    QVERIFY(QMetaObject::invokeMethod(harness.comms, "sendCanMessage", Qt::QueuedConnection,
                                      Q_ARG(QString, QStringLiteral("can0")), Q_ARG(int, 0x7e0),
                                      Q_ARG(QList<uint>, QList<uint>({ 0x02, 0x01, 0x0c }))));
    QVERIFY(QMetaObject::invokeMethod(harness.comms, "ping", Qt::QueuedConnection));
    QVERIFY(QMetaObject::invokeMethod(harness.comms, "setStaticScreen", Qt::QueuedConnection,
                                      Q_ARG(api::StaticScreenType, api::FirmwareUpgrade)));
    // Queued calls run in the order they were posted, so once the last one has reached the
    // simulator the earlier ones have been handled.
    QVERIFY(harness.sim.waitForRequests(QStringLiteral("PutStaticScreen"), 1, 5000));
    QCOMPARE(harness.sim.activeScreen(), 3);
    QCOMPARE(harness.sim.staticScreen(), 3);
    QCOMPARE(lastSummaries(harness.sim, QStringLiteral("CanMsgTx")),
             QStringList { QStringLiteral("can0 0x7e0 [02 01 0c]") });
    QVERIFY(log.contains(QStringLiteral("Sent CAN message on device can0")));
}

void TestCommunications::lockAndOdometerOutcomes_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("deviceDown");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("signalNames");
    QTest::addColumn<bool>("lockedAfter");
    QTest::addColumn<quint32>("kmAfter");
    // What lockRequestFinished gives (whether the code was taken, why not); empty when it does
    // not come.
    QTest::addColumn<QVariantList>("answer");

    // The lambda keeps only the pointer, so callers must pass string literals or other text that
    // outlives the test run.
    const auto lock = [](const char *code) {
        return Operation([code](communications *c) { c->lockDevice(QString::fromLatin1(code)); });
    };
    const auto unlock = [](const char *code) {
        return Operation([code](communications *c) { c->unlockDevice(QString::fromLatin1(code)); });
    };
    const auto odometer = [](uint km, const QString &code) {
        return Operation([km, code](communications *c) { c->setOdometer(km, code); });
    };
    const QStringList none;
    // The display starts unlocked with 1000 km, locked with 2468 for the unlocking rows; its
    // odometer challenge is K7Q2MX4P.
    const QString code = DefaultDevice::odometerCode(QStringLiteral("K7Q2MX4P"));
    const QVariantList taken { true, QString() };
    const QVariantList noAnswer;
    // A lock or unlock the display took is its state at once, and again once its status read
    // answers.
    QTest::newRow("lock, a new code")
            << lock("1357") << "Lock" << false << "Device Locked"
            << QStringList { "deviceLocked", "lockStatusReceived", "lockStatusReceived" } << true << 1000u << taken;
    // The display rejects an empty code with gRPC code 3, and its own message is passed on to the
    // user. The wrong code further down fails with code 7 and gets a fixed text instead.
    QTest::newRow("lock, empty code")
            << lock("") << "Lock" << false << "Lock rpc failed. \"Empty lock code\" 3 \"\""
            << none << false << 1000u
            << QVariantList { false, QStringLiteral("Lock Failed: Empty lock code") };
    QTest::newRow("unlock, right code")
            << unlock("2468") << "Unlock" << false << "Device Unlocked"
            << QStringList { "deviceUnlocked", "lockStatusReceived", "lockStatusReceived" } << false << 1000u << taken;
    // The display's refusal of a wrong code reaches the user as such.
    QTest::newRow("unlock, wrong code")
            << unlock("0000") << "Unlock" << false
            << "Unlock rpc failed. \"Invalid lock code\" 7 \"\"" << none << true << 1000u
            << QVariantList { false, QStringLiteral("Unlock Failed - Invalid Code") };
    // From 1000 up to 1500 no code is needed; going down to 0 takes the code worked out from the
    // challenge.
    QTest::newRow("odometer raised, no code")
            << odometer(1500, QString()) << "SetOdometer" << false << "Odometer Reset" << none
            << false << 1500u << noAnswer;
    QTest::newRow("odometer lowered, challenge's code")
            << odometer(0, code) << "SetOdometer" << false << "Odometer Reset" << none << false
            << 0u << noAnswer;
    QTest::newRow("odometer lowered, wrong code")
            << odometer(0, QStringLiteral("abcdef")) << "SetOdometer" << false
            << "Odometer Reset Failed - Invalid Code" << none << false << 1000u << noAnswer;
    // The code is the right one, so the refusal comes from the missing connection alone: no
    // request is made and the odometer stays at 1000.
    QTest::newRow("odometer, display not ready")
            << odometer(0, code) << "SetOdometer" << true
            << "Odometer Reset Failed: the display is not connected" << none << false << 1000u
            << noAnswer;
}

void TestCommunications::lockAndOdometerOutcomes()
{
    QFETCH(Operation, operation);
    QFETCH(QString, method);
    QFETCH(bool, deviceDown);
    QFETCH(QString, message);
    QFETCH(QStringList, signalNames);
    QFETCH(bool, lockedAfter);
    QFETCH(quint32, kmAfter);
    QFETCH(QVariantList, answer);

    CommsHarness harness;
    harness.sim.setLockCode(QStringLiteral("2468"));
    harness.sim.setOdometerChallenge(QStringLiteral("K7Q2MX4P"));
    harness.sim.setOdometerKm(1000);
    const bool unlocking = method == QLatin1String("Unlock");
    // Set before start, so the status read in the connect sequence already reports it.
    harness.sim.setLocked(unlocking);
    QVERIFY(harness.start());
    QVERIFY(harness.waitForConnected());
    // The lock status is read before the time zone, so by now the lockStatusReceived of the
    // connect sequence has been recorded and falls outside the events counted below.
    QVERIFY(harness.waitFor(QStringLiteral("timeZoneReceived"), 1));
    if (deviceDown) {
        harness.sim.stopGrpc();
        QVERIFY(QTest::qWaitFor(
                [&] { return !harness.last(QStringLiteral("connectedChanged")).toBool(); }, 5000));
    }
    const qsizetype eventsBefore = harness.events.size();
    const int before = harness.sim.requestCount(method);

    // Failures are told as warnings, the rest as news: both count.
    LogCapture log;
    harness.post([&harness, operation] { operation(harness.comms); });
    QVERIFY2(QTest::qWaitFor([&] { return log.contains(message); }, 5000),
             qPrintable(log.lines().join(u'\n')));
    harness.settle();

    QCOMPARE(harness.sim.requestCount(method), before + (deviceDown ? 0 : 1));
    QCOMPARE(harness.sim.isLocked(), lockedAfter);
    QCOMPARE(harness.sim.odometerKm(), kmAfter);
    QStringList emitted;
    // Only what came after the operation is looked at, cut down to the three lock signals, so
    // their order and number can be compared exactly.
    for (const CommsEvent &event : harness.events.mid(eventsBefore)) {
        if (event.name == QLatin1String("deviceLocked") ||
            event.name == QLatin1String("deviceUnlocked") ||
            event.name == QLatin1String("lockStatusReceived"))
            emitted.append(event.name);
    }
    QCOMPARE(emitted, signalNames);
    if (signalNames.contains(QStringLiteral("lockStatusReceived")))
        QCOMPARE(harness.last(QStringLiteral("lockStatusReceived")).toBool(), lockedAfter);
    QList<QVariantList> answers;
    for (const CommsEvent &event : harness.events.mid(eventsBefore)) {
        if (event.name == QLatin1String("lockRequestFinished"))
            answers.append(event.value.toList());
    }
    // An empty answer in the row means that lockRequestFinished must not come at all; otherwise it
    // must come exactly once with these two values.
    QCOMPARE(answers, answer.isEmpty() ? QList<QVariantList>() : QList<QVariantList> { answer });
    // Codes typed by the user never reach the log.
    for (const QString &line : log.lines())
        QVERIFY2(!line.contains(QLatin1String("2468")) && !line.contains(QLatin1String("1357")),
                 qPrintable(line));
}

void TestCommunications::timeZoneFailures()
{
    CommsHarness harness;
    QVERIFY(harness.start());
    QVERIFY(harness.waitForConnected());
    QVERIFY(harness.waitFor(QStringLiteral("timeZoneReceived"), 1));

    // A zone the display refuses is not read back.
    LogCapture log;
    const int lists = harness.sim.requestCount(QStringLiteral("ListTimeZones"));
    harness.post([&harness] { harness.comms->setTimeZone(QStringLiteral("Mars/Olympus")); });
    QVERIFY(harness.sim.waitForRequests(QStringLiteral("SetTimeZone"), 1, 5000));
    // An empty call works as a barrier: it returns after the posted setTimeZone has finished, so a
    // read-back of the zones would already have been requested.
    harness.call([] {});
    QCOMPARE(harness.sim.requestCount(QStringLiteral("ListTimeZones")), lists);
    QVERIFY(log.contains(QStringLiteral("\"SetTimeZone rpc failed.\" \"Unknown time zone: "
                                        "Mars/Olympus\" 3")));

    // A failed zone list does not stop the read of the current zone.
    harness.sim.injectFault(QStringLiteral("ListTimeZones"),
                            { grpc::StatusCode::INTERNAL, QStringLiteral("no list"), 0, 1 });
    const int zones = harness.count(QStringLiteral("timeZoneReceived"));
    const int listsReceived = harness.count(QStringLiteral("availableTimeZonesReceived"));
    harness.post([&harness] { harness.comms->setTimeZone(QStringLiteral("Asia/Tokyo")); });
    QVERIFY(harness.waitFor(QStringLiteral("timeZoneReceived"), zones + 1));
    QCOMPARE(harness.last(QStringLiteral("timeZoneReceived")).toString(),
             QStringLiteral("Asia/Tokyo"));
    // Only the list failed, so its count stands still while the current zone arrives.
    QCOMPARE(harness.count(QStringLiteral("availableTimeZonesReceived")), listsReceived);
}

void TestCommunications::firmwareUploadReachesDevice()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lumaret-2.0.0.swu"));
    // The size is 3145745 bytes, so it does not end on a block boundary. The same array is written
    // to the file and compared with what the display received.
    QByteArray image(3 * 1024 * 1024 + 17, Qt::Uninitialized);
    QRandomGenerator generator(7);
    generator.fillRange(reinterpret_cast<quint32 *>(image.data()), image.size() / 4);
    {
        // The inner scope closes the file, which writes out buffered data before the upload reads
        // it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(image);
    }
    CommsHarness harness;
    QVERIFY(harness.start());
    QVERIFY(harness.waitForConnected());

    LogCapture log;
    harness.comms->sendSoftwareUpdate(path);
    QVERIFY(QTest::qWaitFor(
            [&] { return harness.last(QStringLiteral("uploadProgressChanged")) == 100.0f; },
            20000));
    QVERIFY(QTest::qWaitFor([&] { return harness.sim.firmwareUploads().size() == 1; }, 5000));
    const FirmwareUpload upload = harness.sim.firmwareUploads().first();
    QCOMPARE(upload.fieldName, QStringLiteral("file"));
    // The file name sent is fixed; the local name lumaret-2.0.0.swu does not reach the display.
    QCOMPARE(upload.fileName, QStringLiteral("update.bin"));
    QCOMPARE(upload.contentType, QStringLiteral("application/octet-stream"));
    QVERIFY(upload.data == image);
    QCOMPARE(lastSummaries(harness.sim, QStringLiteral("HTTP POST")),
             QStringList { QStringLiteral("/upload file=update.bin %1 bytes").arg(image.size()) });

    // Started at 0, rising to 100; the message stays the upload's own.
    harness.settle();
    const QVariantList progress = harness.values(QStringLiteral("uploadProgressChanged"));
    QCOMPARE(progress.first().toFloat(), 0.0f);
    // Strictly rising: a repeated percentage counts as an error, as does a step back.
    for (qsizetype i = 1; i < progress.size(); ++i)
        QVERIFY(progress[i].toFloat() > progress[i - 1].toFloat());
    QCOMPARE(harness.values(QStringLiteral("uploadMessageChanged")),
             QVariantList { QStringLiteral("Uploading firmware to device...") });
    QVERIFY(!log.contains(QStringLiteral("Reply error")));
    QVERIFY(harness.allFromCommsThread());
}

void TestCommunications::firmwareUploadToScopedAddress_data()
{
    // A link-local display is found with the interface as the address's zone; in a URL the
    // zone's "%" must be written "%25", or a zone that begins like an escape breaks the URL.
    QTest::addColumn<QString>("zone");
    QTest::newRow("interface name") << "lo";
    // A zone of ab0 puts "%ab" into the raw address, which reads as a percent escape.
    QTest::newRow("name starting with two hex digits") << "ab0";
    // The raw text "::1%25" looks as if its percent sign were escaped already, yet the zone is 25,
    // so the URL needs "%2525".
    QTest::newRow("interface index") << "25";
}

void TestCommunications::firmwareUploadToScopedAddress()
{
    QFETCH(QString, zone);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("update.swu"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(8 * 1024, 'z'));
    }
    auto *comms = new TestComms;
    // Discovery asks a network without interfaces; the test hands over the answer itself.
    comms->setMdnsNetwork(std::make_unique<LoopbackNetwork>(0, false));
    CommsHarness harness(comms);
    QVERIFY(harness.start(false));
    const QString address = QStringLiteral("::1%") + zone;
    harness.call([&] {
        QMetaObject::invokeMethod(harness.comms, "mDnsHostFound", Qt::DirectConnection,
                                  Q_ARG(QHostInfo, hostInfo({ address })));
    });
    QCOMPARE(harness.comms->getHostName(), QLatin1Char('[') + address + QLatin1Char(']'));

    LogCapture log;
    // There is no wait for a connection here: the upload needs only the discovered address, zone
    // included.
    harness.comms->sendSoftwareUpdate(path);
    QVERIFY2(QTest::qWaitFor([&] { return harness.sim.firmwareUploads().size() == 1; }, 10000),
             qPrintable(log.lines().join(u'\n')));
    QCOMPARE(harness.sim.firmwareUploads().first().data, QByteArray(8 * 1024, 'z'));
    QVERIFY(!log.contains(QStringLiteral("Reply error")));
}

void TestCommunications::firmwareUploadRefused_data()
{
    QTest::addColumn<HttpFault>("fault");
    QTest::addColumn<QString>("error");

    QTest::newRow("HTTP 500") << HttpFault { 500, 0, false, false, -1 }
                              << "QNetworkReply::InternalServerError";
    QTest::newRow("HTTP 403") << HttpFault { 403, 0, false, false, -1 }
                              << "QNetworkReply::ContentAccessDenied";
    // Status 0 with the fourth field set closes the connection without an HTTP answer.
    QTest::newRow("connection dropped")
            << HttpFault { 0, 0, false, true, -1 } << "QNetworkReply::RemoteHostClosedError";
}

void TestCommunications::firmwareUploadRefused()
{
    QFETCH(HttpFault, fault);
    QFETCH(QString, error);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("update.swu"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(64 * 1024, 'x'));
    }
    CommsHarness harness;
    harness.sim.injectHttpFault(QStringLiteral("/upload"), fault);
    QVERIFY(harness.start());
    QVERIFY(harness.waitForConnected());
    LogCapture log;
    harness.comms->sendSoftwareUpdate(path);
    QVERIFY(QTest::qWaitFor(
            [&] {
                return harness.last(QStringLiteral("uploadMessageChanged")) ==
                        QStringLiteral("Failed to communicate with device");
            },
            10000));
    QVERIFY2(log.contains(QStringLiteral("Reply error ") + error),
             qPrintable(log.lines().join(u'\n')));
    QVERIFY(harness.sim.firmwareUploads().isEmpty());
    // Only a declined firmware resets the progress.
    harness.settle();
    // Starts at -1, the progress before an upload, so a highest value of 0 or more shows that the
    // upload had begun. The last value must equal it: the failure leaves the progress where it
    // was.
    float highest = -1;
    for (const QVariant &value : harness.values(QStringLiteral("uploadProgressChanged")))
        highest = std::max(highest, value.toFloat());
    QVERIFY(highest >= 0.0f);
    QCOMPARE(harness.last(QStringLiteral("uploadProgressChanged")).toFloat(), highest);
}

void TestCommunications::firmwareReplyErrors_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QVariantList>("messages");
    QTest::addColumn<float>("progress");
    QTest::addColumn<bool>("logged");

    const QString failed = QStringLiteral("Failed to communicate with device");
    // Error 99 is taken to mean that the device declined the firmware; it has its own message and
    // sets the progress back to 0. The other errors share one message and keep the 40 reached
    // before.
    QTest::newRow("declined (99)")
            << int(QNetworkReply::UnknownNetworkError)
            << QVariantList { QStringLiteral("Firmware declined by device. Installation of the "
                                             "same version is not allowed.") }
            << 0.0f << true;
    QTest::newRow("cancelled (5)") << int(QNetworkReply::OperationCanceledError)
                                   << QVariantList { failed } << 40.0f << true;
    QTest::newRow("host closed (2)") << int(QNetworkReply::RemoteHostClosedError)
                                     << QVariantList { failed } << 40.0f << true;
    QTest::newRow("no error") << int(QNetworkReply::NoError) << QVariantList {} << 40.0f << false;
}

void TestCommunications::firmwareReplyErrors()
{
    QFETCH(int, code);
    QFETCH(QVariantList, messages);
    QFETCH(float, progress);
    QFETCH(bool, logged);

    auto *comms = new TestComms;
    CommsHarness harness(comms);
    QVERIFY(harness.start());
    LogCapture log;
    // QPointer turns null when the reply is deleted, which is how the test sees that the service
    // disposes of a reply once it has finished.
    QPointer<FakeReply> reply = new FakeReply;
    comms->watchFirmwareReply(reply);
    reply->progress(0, 0); // no total: no change
    reply->progress(40, 100);
    // Waits for one change only: the call with total 0 gave none, and 40 of 100 gives 40.
    QVERIFY(harness.waitFor(QStringLiteral("uploadProgressChanged"), 1));
    reply->finishWith(QNetworkReply::NetworkError(code));
    QVERIFY(QTest::qWaitFor([&] { return reply.isNull(); }, 5000));
    harness.settle();

    QCOMPARE(harness.values(QStringLiteral("uploadMessageChanged")), messages);
    QCOMPARE(harness.last(QStringLiteral("uploadProgressChanged")).toFloat(), progress);
    QCOMPARE(log.contains(QStringLiteral("Reply error")), logged);
}

void TestCommunications::firmwareFileMissing()
{
    CommsHarness harness;
    QVERIFY(harness.start());
    // The failure is found when the file is opened, before a request exists, so a connection is
    // not waited for and neither progress nor an HTTP request may follow.
    harness.comms->sendSoftwareUpdate(QStringLiteral("/nonexistent/update.swu"));
    QVERIFY(harness.waitFor(QStringLiteral("uploadMessageChanged"), 1));
    QCOMPARE(harness.values(QStringLiteral("uploadMessageChanged")),
             QVariantList { QStringLiteral("Could not open: /nonexistent/update.swu") });
    harness.settle();
    QCOMPARE(harness.count(QStringLiteral("uploadProgressChanged")), 0);
    QCOMPARE(harness.sim.requestCount(QStringLiteral("HTTP POST")), 0);
}

void TestCommunications::secondUploadKeepsRepliesApart()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("update.swu"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(16 * 1024, 'y'));
    }
    CommsHarness harness;
    // The first upload is refused at once; the second succeeds after a while.
    harness.sim.injectHttpFault(QStringLiteral("/upload"), HttpFault { 500, 0, false, false, 1 });
    QVERIFY(harness.start());
    QVERIFY(harness.waitForConnected());
    LogCapture log;
    harness.comms->sendSoftwareUpdate(path);
    // The first request must have reached the simulator before the next fault is set, or the delay
    // would replace the refusal meant for it.
    QVERIFY(harness.sim.waitForRequests(QStringLiteral("HTTP POST"), 1, 5000));
    // Status 0 with a delay of 1000 ms answers normally but late, so the first reply's error is
    // handled while the second upload is still running.
    harness.sim.injectHttpFault(QStringLiteral("/upload"), HttpFault { 0, 1000, false, false, 1 });
    harness.comms->sendSoftwareUpdate(path);
    QVERIFY(QTest::qWaitFor([&] { return harness.sim.firmwareUploads().size() == 1; }, 10000));
    // Leaves time for a second report of the same error, which the exact list below would reveal.
    QTest::qWait(300);
    // The refused reply reported its own error, once.
    QCOMPARE(log.lines().filter(QStringLiteral("Reply error")),
             QStringList { QStringLiteral("Reply error QNetworkReply::InternalServerError") });
    QVERIFY(harness.values(QStringLiteral("uploadMessageChanged"))
                    .contains(QStringLiteral("Failed to communicate with device")));
}

void TestCommunications::firmwareUploadGoesOnWhileGuiBusy()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("update.swu"));
    const QByteArray image(2 * 1024 * 1024 + 3, 'f');
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(image);
    }
    CommsHarness harness;
    QVERIFY(harness.start());
    QVERIFY(harness.waitForConnected());

    // Asked from this thread, the GUI side, which then takes no event until the display holds
    // the image: the upload is the communications thread's alone, reading the file included.
    harness.comms->sendSoftwareUpdate(path);
    // The loop sleeps without processing events, unlike qWaitFor; using that here would defeat the
    // test. The deadline of 20 s keeps a stuck upload from hanging it.
    QDeadlineTimer deadline(20000);
    while (harness.sim.firmwareUploads().isEmpty() && !deadline.hasExpired())
        QThread::msleep(10);
    QCOMPARE(harness.sim.firmwareUploads().size(), 1);
    QVERIFY(harness.sim.firmwareUploads().first().data == image);

    QVERIFY(QTest::qWaitFor(
            [&] { return harness.last(QStringLiteral("uploadActiveChanged")) == false; }, 10000));
    QCOMPARE(harness.values(QStringLiteral("uploadMessageChanged")),
             QVariantList { QStringLiteral("Uploading firmware to device...") });
    QCOMPARE(harness.last(QStringLiteral("uploadProgressChanged")).toFloat(), 100.0f);
    QVERIFY(harness.allFromCommsThread());
}

void TestCommunications::exitDuringFirmwareUpload()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("update.swu"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(256 * 1024, 'e'));
    }
    CommsHarness harness;
    // The display takes the request and never answers: the upload is still running at exit.
    harness.sim.injectHttpFault(QStringLiteral("/upload"), HttpFault { 0, 0, true, false, -1 });
    QVERIFY(harness.start());
    QVERIFY(harness.waitForConnected());
    LogCapture log;
    harness.comms->sendSoftwareUpdate(path);
    QVERIFY(harness.sim.waitForRequests(QStringLiteral("HTTP POST"), 1, 10000));
    // This one event is the change to active; after the stop no second one may come.
    QVERIFY(harness.waitFor(QStringLiteral("uploadActiveChanged"), 1));

    // The thread ends in time with its upload, which reports nothing afterwards.
    QVERIFY(harness.stop());
    // Delivers whatever was still queued for this thread, so that a late signal would be counted
    // before the comparison.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(harness.count(QStringLiteral("uploadActiveChanged")), 1);
    QVERIFY(!log.contains(QStringLiteral("Reply error")));
}

void TestCommunications::watchdogClosesSilentReply()
{
    // Uses the simulator without the service, since commsTimeout works on a plain QNetworkReply.
    DeviceSimulator sim(CommsHarness::defaultOptions());
    QVERIFY(sim.start());
    sim.injectHttpFault(QStringLiteral("/diag"), HttpFault { 0, 0, true, false, -1 });
    QNetworkAccessManager manager;

    QNetworkReply *closed = manager.get(QNetworkRequest(sim.diagUrl()));
    // With 1 as the last argument the watchdog closes the reply after 200 ms without an answer;
    // with 0, as for the second reply, it leaves it running.
    new commsTimeout(closed, 200, 1);
    QSignalSpy closedDone(closed, &QNetworkReply::finished);
    QNetworkReply *kept = manager.get(QNetworkRequest(sim.diagUrl()));
    new commsTimeout(kept, 200, 0);
    QVERIFY(closedDone.wait(5000));
    QCOMPARE(closed->error(), QNetworkReply::OperationCanceledError);
    QVERIFY(kept->isRunning());
    // The second reply is still waiting for an answer that will not come, so the test ends it by
    // hand.
    kept->abort();

    // A reply that finishes in time takes its watchdog with it.
    sim.clearHttpFaults();
    QNetworkReply *answered = manager.get(QNetworkRequest(sim.diagUrl()));
    QPointer<commsTimeout> watchdog = new commsTimeout(answered, 5000, 1);
    // The watchdog goes with its finished reply, and NoError shows that it did not cut the reply
    // short.
    QVERIFY(QTest::qWaitFor([&] { return watchdog.isNull(); }, 5000));
    QCOMPARE(answered->error(), QNetworkReply::NoError);
    delete closed;
    delete kept;
    delete answered;
}

void TestCommunications::resetStormWhileGuiBusy()
{
    CommsHarness harness;
    // Connected the way the application connects its consumers: on the communications
    // thread, at once, so a receiver is never handed over after it is gone.
    QObject consumer;
    std::atomic<int> batches = 0;
    QObject::connect(
            harness.comms, &communications::liveDataProducerAvailable, &consumer,
            [&](DataStreams *streams) {
                QObject::connect(streams, &DataStreams::liveValuesReceived, &consumer,
                                 [&](qulonglong, const LiveValues &) { ++batches; });
                QObject::connect(
                        streams, &DataStreams::serialRxReceived, &consumer,
                        [](const QByteArray &) {}, Qt::QueuedConnection);
            },
            Qt::DirectConnection);
    // A short interval keeps batches piling up for this thread while it sleeps, so receivers are
    // dropped with deliveries still queued.
    harness.sim.setLiveInterval(5);
    QVERIFY(harness.start());
    QVERIFY(harness.waitForConnected());

    // Resets keep coming from another thread while this one, the GUI side, is busy for
    // seconds at a time: receivers are made and dropped before it hears of them.
    std::atomic<bool> storming = true;
    std::thread storm([&harness, &storming] {
        while (storming) {
            // Queued onto the service's own thread, so hardReset runs there and not on the storm
            // thread.
            QMetaObject::invokeMethod(
                    harness.comms, [&harness] { harness.comms->hardReset(); },
                    Qt::QueuedConnection);
            std::this_thread::sleep_for(std::chrono::milliseconds(350));
        }
    });
    // Six rounds of 2.5 s make 15 s, with a reset asked for every 350 ms: about 42 resets, some 7
    // in each round while this thread takes no events. The fourth round also restarts the
    // simulator's gRPC side.
    for (int round = 0; round < 6; ++round) {
        QThread::msleep(2500);
        if (round == 3)
            harness.sim.restartGrpc(50);
        QCoreApplication::processEvents();
    }
    // The flag must go down before join, or the thread would not end; both come before the checks
    // that can leave the function, since a std::thread destroyed unjoined ends the program.
    storming = false;
    storm.join();
    QVERIFY(harness.waitForConnected());
    // Only batches that arrive from here on satisfy the wait.
    const int before = batches;
    QVERIFY(QTest::qWaitFor([&] { return batches > before; }, 10000));
    QVERIFY(harness.count(QStringLiteral("liveDataProducerAvailable")) > 5);
    QVERIFY(harness.stop());
}

void TestCommunications::stopCancelsBlockedCall()
{
    CommsHarness harness;
    harness.sim.setLockCode(QStringLiteral("2468"));
    QVERIFY(harness.start());
    QVERIFY(harness.waitForConnected());
    QVERIFY(QTest::qWaitFor([&] { return harness.sim.openStreams(SimStream::LiveValues) == 1; },
                            5000));
    // The lock would succeed, but only after 10000 ms, so it is still blocked when the stop comes.
    // It is posted below because a harness call would wait for the blocked lambda.
    harness.sim.injectFault(QStringLiteral("Lock"), { grpc::StatusCode::OK, {}, 10000, 1 });
    LogCapture log;
    harness.post([&harness] { harness.comms->lockDevice(QStringLiteral("2468")); });
    QVERIFY(harness.sim.waitForRequests(QStringLiteral("Lock"), 1, 5000));

    QVERIFY(harness.stop());
    // The call ended by cancellation, not by its deadline; the receiver was stopped.
    QVERIFY2(log.contains(QStringLiteral("Lock rpc failed. \"CANCELLED\" 1")),
             qPrintable(log.lines().join(u'\n')));
    // Code 1 above is gRPC's CANCELLED; a passed deadline would give 4. The two lines here show
    // the receiver being told to stop and reaching its end.
    QVERIFY(log.contains(QStringLiteral("Shutdown requested")));
    QVERIFY(log.contains(QStringLiteral("Data Stream Exit End")));
    QVERIFY(!log.contains(QStringLiteral("Device Locked")));
    // Checks the other side too: the stream is closed on the simulator, not just given up by the
    // service.
    QVERIFY(QTest::qWaitFor([&] { return harness.sim.openStreams(SimStream::LiveValues) == 0; },
                            5000));
}

QTEST_MAIN(TestCommunications)

#include "tst_communications.moc"
