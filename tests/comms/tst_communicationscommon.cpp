/*
 * Exercises the base communications service against a simulated display, from channel settings to
 * blocking calls, preference transfers and the live data rate. The test subclass owns the
 * connection context that the service asks for through connection(), so a test decides whether
 * there is no context, an idle channel or a ready one. The usual path is connect, wait until the
 * channel is ready, inject a fault, make the blocking call, then compare the log lines, the
 * emitted signals and what the simulator recorded. The wait matters, because a call on a channel
 * that is not ready is refused without reaching the display.
 */
#include "devicesimulator.h"
#include "logcapture.h"
#include "messages.pb.h"
#include "receiverharness.h"
#include "unarycall.h"

#include <google/protobuf/empty.pb.h>
#include <grpc/grpc.h>
#include <grpcpp/support/channel_arguments.h>
#include <memory>
#include <thread>

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

using TestSupport::LogCapture;

namespace {

/// The service's base with a context the test builds, and its protected parts in reach.
class Communications : public CommunicationsCommon
{
public:
    // Null until connectTo() has run or a test assigns a context; the tests of a service without a
    // connection rely on that null.
    ConnectionContext *connection() override { return context.get(); }

    using CommunicationsCommon::discoveryHoldOff;
    using CommunicationsCommon::unaryCall;
    using CommunicationsCommon::updateDataRate;

    /// A context on a fresh channel to the simulator; the channel stays idle until used.
    void connectToSimulator() { connectTo(grpcTarget(DeviceSimulator::host())); }

    // Replaces the whole context, so the channel and stubs of an earlier one are released and
    // pointers taken from it must not be used again. Both stubs share one channel, which is why a
    // single wait for readiness serves the common and the dash service.
    void connectTo(const QString &target)
    {
        context = std::make_unique<ConnectionContext>();
        context->channel = DeviceChannel::create(target);
        context->commonStub = api::BackendServiceCommon::NewStub(context->channel);
        context->dashStub = api::BackendServiceDash::NewStub(context->channel);
    }

    // WaitForConnected also asks an idle channel to connect, so this is what wakes a fresh one. It
    // gives up after 5 s and returns false. It needs a context, so connectTo() comes first.
    bool waitUntilReady()
    {
        return context->channel->WaitForConnected(std::chrono::system_clock::now() +
                                                  std::chrono::seconds(5));
    }

    // Owned here and handed out as a raw pointer. Its dataStreams member points to an object owned
    // by the test, which has to clear it before that object goes.
    std::unique_ptr<ConnectionContext> context;
};

/// A loopback port that nothing listens on: a channel to it never becomes ready.
quint16 closedPort()
{
    // Listening without naming a port lets the system choose a free one. The number is read while
    // the probe still listens; the probe closes on return, leaving the port without a listener.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHostIPv6);
    return probe.serverPort();
}

// Picks the captured lines that report a failed call; an empty list means that no call was logged
// as failed, whatever else was written.
QStringList failures(const LogCapture &log)
{
    return log.lines().filter(QStringLiteral("rpc failed."));
}

} // namespace

// QtTest runs init() and cleanup() around each test function and around each row of its _data()
// table, so no row sees the simulator, port or connection of another.
class TestCommunicationsCommon : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void channelTarget();
    void channelArguments_data();
    void channelArguments();
    void propertiesAndHoldOff();
    void refusedWithoutContextOrReadyChannel();
    void errorStatusIsLoggedOnce_data();
    void errorStatusIsLoggedOnce();
    void failureMessageForm_data();
    void failureMessageForm();
    void deadlineEndsTheCall();
    void cancelEndsCallInFlightAndLaterCalls();
    void preferencesRoundTrip_data();
    void preferencesRoundTrip();
    void preferencesFailureIsTold_data();
    void preferencesFailureIsTold();
    void dataRateFollowsTheCounter_data();
    void dataRateFollowsTheCounter();
    void dataRateOfAStream();

private:
    // Declared before the service, so that the service is destroyed first even where cleanup() has
    // not reset them.
    std::unique_ptr<DeviceSimulator> m_sim;
    std::unique_ptr<Communications> m_comms;
};

void TestCommunicationsCommon::init()
{
    DeviceSimulator::Options options;
    options.canBurstPeriodMs = 0;
    m_sim = std::make_unique<DeviceSimulator>(options);
    QString error;
    QVERIFY2(m_sim->start(&error), qPrintable(error));
    m_comms = std::make_unique<Communications>();
    // The simulator's port is known only once it has started. Without this step the service would
    // build its targets with the default port 7776 and miss the simulator.
    m_comms->setGrpcPort(m_sim->ports().grpc);
}

// The service goes first, taking its channel with it, while the server at the other end still
// exists.
void TestCommunicationsCommon::cleanup()
{
    m_comms.reset();
    m_sim.reset();
}

void TestCommunicationsCommon::channelTarget()
{
    // Without a port argument the target takes 7776. The brackets around the address stay, since
    // they separate its colons from the one before the port.
    QCOMPARE(DeviceChannel::target(QStringLiteral("[fe80::1]")),
             QStringLiteral("ipv6:[fe80::1]:7776"));
    // A target is a URI, so the percent sign before the zone name has to be escaped itself: %eth0
    // becomes %25eth0.
    QCOMPARE(DeviceChannel::target(QStringLiteral("[fe80::b%eth0]"), 7000),
             QStringLiteral("ipv6:[fe80::b%25eth0]:7000"));
    // The member form must use the port given in init(), not the default that the static form
    // falls back to.
    QCOMPARE(m_comms->grpcTarget(DeviceSimulator::host()), m_sim->grpcTarget());
}

void TestCommunicationsCommon::channelArguments_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("value");

    // 20971520 is 20 * 1024 * 1024, so replies of up to 20 MiB are accepted.
    QTest::newRow("receive size") << QByteArray(GRPC_ARG_MAX_RECEIVE_MESSAGE_LENGTH) << 20971520;
    // The wait between connection attempts starts at 500 ms and is capped at 1000 ms, so a display
    // that comes back is tried again within about a second.
    QTest::newRow("min backoff") << QByteArray("grpc.min_reconnect_backoff_ms") << 500;
    QTest::newRow("max backoff") << QByteArray("grpc.max_reconnect_backoff_ms") << 1000;
    QTest::newRow("keepalive time") << QByteArray("grpc.keepalive_time_ms") << 500;
    QTest::newRow("keepalive timeout") << QByteArray("grpc.keepalive_timeout_ms") << 500;
    QTest::newRow("pings without calls") << QByteArray("grpc.keepalive_permit_without_calls") << 1;
}

void TestCommunicationsCommon::channelArguments()
{
    QFETCH(QByteArray, name);
    QFETCH(int, value);

    // The names are checked against gRPC's own spelling: a misspelt one is silently ignored.
    const grpc::ChannelArguments arguments = DeviceChannel::arguments();
    // SetChannelArgs fills this with pointers into the arguments object, so that object has to
    // stay alive for as long as the raw list is read.
    grpc_channel_args raw {};
    arguments.SetChannelArgs(&raw);
    int found = 0;
    for (size_t i = 0; i < raw.num_args; ++i) {
        if (name == raw.args[i].key) {
            // The value is a union. The type is compared first, and a mismatch leaves the function
            // before the integer member is read.
            QCOMPARE(raw.args[i].type, GRPC_ARG_INTEGER);
            QCOMPARE(raw.args[i].value.integer, value);
            ++found;
        }
    }
    // Zero would mean that the name is absent or spelt differently, two that the argument was set
    // twice.
    QCOMPARE(found, 1);
}

void TestCommunicationsCommon::propertiesAndHoldOff()
{
    QVERIFY(m_comms->discoveryHoldOff.hasExpired());
    QCOMPARE(m_comms->liveDataRateHz(), 0.0f);
    QCOMPARE(m_comms->grpcPort(), m_sim->ports().grpc);
    // A service that was never given a port answers with the same 7776 that the target test
    // expects as the default.
    QCOMPARE(Communications().grpcPort(), quint16(7776));

    // The setter returns whether the value changed. Of the two calls with true only the first
    // counts, and the property write back to false is the second change, so three writes give two
    // signals.
    QSignalSpy changed(m_comms.get(), &CommunicationsCommon::forceLocalhostConnectionChanged);
    QVERIFY(m_comms->set_forceLocalhostConnection(true));
    QVERIFY(!m_comms->set_forceLocalhostConnection(true));
    QVERIFY(m_comms->setProperty("forceLocalhostConnection", false));
    QVERIFY(!m_comms->forceLocalhostConnection());
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(0).at(0).toBool(), true);
    QCOMPARE(changed.at(1).at(0).toBool(), false);
}

void TestCommunicationsCommon::refusedWithoutContextOrReadyChannel()
{
    LogCapture log(LogCapture::Filter::InfoOnly);
    QSignalSpy downloaded(m_comms.get(), &CommunicationsCommon::preferencesDownloaded);
    api::DateTime time;
    time.set_iso8601("2024-05-01T09:30:00Z");
    google::protobuf::Empty empty;

    // No context: nothing is sent, said or emitted.
    m_comms->downloadPreferences();
    m_comms->uploadPreferences("prefs");
    m_comms->updateDataRate();
    QVERIFY(log.lines().isEmpty());

    // A channel that cannot become ready: the transfers are refused without a message but the
    // upload's own notice.
    m_comms->connectTo(QStringLiteral("ipv6:[::1]:%1").arg(closedPort()));
    m_comms->uploadPreferences("prefs");
    m_comms->downloadPreferences();
    // The upload writes its notice before it looks at the channel, so the line appears although
    // nothing is sent. The download leaves no line at all.
    QCOMPARE(log.lines(), QStringList { QStringLiteral("Uploading preferences...") });

    // An idle channel: refused without a request or a message, and it starts connecting.
    m_comms->connectToSimulator();
    // GetState(false) only looks at the state. Passing true would start a connection and hide
    // whether the refused call does so by itself.
    QCOMPARE(m_comms->context->channel->GetState(false), GRPC_CHANNEL_IDLE);
    QVERIFY(!m_comms->unaryCall(m_comms->context->commonStub.get(),
                                &api::BackendServiceCommon::Stub::SetTime, time, &empty,
                                "SetTime"));
    QVERIFY(QTest::qWaitFor(
            [&] { return m_comms->context->channel->GetState(false) == GRPC_CHANNEL_READY; },
            5000));
    // The refused call must not have been queued and sent once the channel came up: the simulator
    // has still seen nothing.
    QVERIFY(m_sim->requests().isEmpty());
    QCOMPARE(downloaded.size(), 0);

    // Ready: the same call goes through.
    QVERIFY(m_comms->unaryCall(m_comms->context->commonStub.get(),
                               &api::BackendServiceCommon::Stub::SetTime, time, &empty, "SetTime"));
    QCOMPARE(m_sim->receivedTimes(), QStringList { QStringLiteral("2024-05-01T09:30:00Z") });
    // Refusals are not failures in the log; only a call that was made and ended with an error
    // status gives such a line.
    QVERIFY(failures(log).isEmpty());
}

void TestCommunicationsCommon::errorStatusIsLoggedOnce_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");

    // The expected line holds the method with its fixed text, the status message, the numeric code
    // and the details, in that order: INVALID_ARGUMENT is 3, PERMISSION_DENIED 7 and UNIMPLEMENTED
    // 12. Empty texts are still written, as a pair of quotes.
    QTest::newRow("common service") << "SetTime" << int(grpc::INVALID_ARGUMENT) << "bad time"
                                    << R"("SetTime rpc failed." "bad time" 3 "")";
    QTest::newRow("dash service") << "SetOdometer" << int(grpc::PERMISSION_DENIED) << "wrong code"
                                  << R"("SetOdometer rpc failed." "wrong code" 7 "")";
    QTest::newRow("method missing") << "SetTime" << int(grpc::UNIMPLEMENTED) << ""
                                    << R"("SetTime rpc failed." "" 12 "")";
}

void TestCommunicationsCommon::errorStatusIsLoggedOnce()
{
    QFETCH(QString, method);
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QString, expected);

    m_comms->connectToSimulator();
    QVERIFY(m_comms->waitUntilReady());
    // The fault has to be in place before the call, and only after the channel is ready, so that
    // the status comes from the display and not from a refusal on this side.
    m_sim->injectFault(method, { grpc::StatusCode(code), message, 0, 1 });

    LogCapture log(LogCapture::Filter::InfoOnly);
    bool ok = true;
    // Stub and method pointer are typed by their service, so the name in the row cannot select
    // them at run time; each service needs its own branch.
    if (method == QLatin1String("SetOdometer")) {
        api::OdometerSetRequest request;
        google::protobuf::BoolValue reply;
        ok = m_comms->unaryCall(m_comms->context->dashStub.get(),
                                &api::BackendServiceDash::Stub::SetOdometer, request, &reply,
                                "SetOdometer");
    } else {
        api::DateTime request;
        google::protobuf::Empty reply;
        ok = m_comms->unaryCall(m_comms->context->commonStub.get(),
                                &api::BackendServiceCommon::Stub::SetTime, request, &reply,
                                "SetTime");
    }
    QVERIFY(!ok);
    QCOMPARE(log.lines(), QStringList { expected });
    // Exactly one request: a call that fails is not repeated behind the caller's back.
    QCOMPARE(m_sim->requestCount(method), 1);
}

void TestCommunicationsCommon::failureMessageForm_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("details");
    QTest::addColumn<QString>("expected");

    QTest::newRow("details as text")
            << int(grpc::UNAVAILABLE) << QByteArray("connection refused")
            << QByteArray("retry later")
            << R"("GetTimeZone rpc failed." "connection refused" 14 "retry later")";
    // Details are serialized bytes: control characters are escaped, never written raw.
    QTest::newRow("binary details")
            << int(grpc::INTERNAL) << QByteArray("boom\nnext line") << QByteArray("\x08\x0d\x12", 3)
            << R"("GetTimeZone rpc failed." "boom\nnext line" 13 "\b\r\u0012")";
}

void TestCommunicationsCommon::failureMessageForm()
{
    QFETCH(int, code);
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, details);
    QFETCH(QString, expected);

    LogCapture log(LogCapture::Filter::InfoOnly);
    // The function is static and takes a ready status, so neither a connection nor the simulator
    // has a part in this test. toStdString() keeps every byte of the details.
    CommunicationsCommon::logRpcFailure(
            "GetTimeZone",
            grpc::Status(grpc::StatusCode(code), message.toStdString(), details.toStdString()));
    QCOMPARE(log.lines(), QStringList { expected });
}

void TestCommunicationsCommon::deadlineEndsTheCall()
{
    m_comms->connectToSimulator();
    QVERIFY(m_comms->waitUntilReady());
    m_sim->setPreferences("never seen");
    // The reply is held back for 8 s, well past the deadline, and would then be a success. Only
    // the deadline can therefore end the call with an error.
    m_sim->injectFault(QStringLiteral("DownloadPreferences"),
                       { grpc::StatusCode::OK, QString(), 8000, 1 });
    QSignalSpy downloaded(m_comms.get(), &CommunicationsCommon::preferencesDownloaded);

    LogCapture log(LogCapture::Filter::InfoOnly);
    QElapsedTimer timer;
    timer.start();
    m_comms->downloadPreferences();
    const qint64 elapsed = timer.elapsed();
    // The call blocks this thread, so the timer covers all of it. The window sits around a
    // deadline of 5 s: earlier would mean another kind of failure, later that the call waited on
    // towards the 8 s reply.
    QVERIFY2(elapsed >= 4900 && elapsed < 6500, qPrintable(QString::number(elapsed)));
    QCOMPARE(log.lines(),
             QStringList { R"("DownloadPreferences rpc failed." "Deadline Exceeded" 4 "")" });
    QCOMPARE(downloaded.size(), 0);
}

void TestCommunicationsCommon::cancelEndsCallInFlightAndLaterCalls()
{
    m_comms->connectToSimulator();
    QVERIFY(m_comms->waitUntilReady());
    m_sim->injectFault(QStringLiteral("DownloadPreferences"),
                       { grpc::StatusCode::OK, QString(), 8000, 1 });
    QSignalSpy downloaded(m_comms.get(), &CommunicationsCommon::preferencesDownloaded);

    // Cancelled from another thread while the call blocks this one.
    std::thread canceller([this] {
        while (m_sim->requestCount(QStringLiteral("DownloadPreferences")) == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        m_comms->cancelCalls();
    });
    LogCapture log(LogCapture::Filter::InfoOnly);
    m_comms->downloadPreferences();
    // The thread uses the simulator and the service, so it has to end before the test goes on and
    // long before cleanup() destroys both.
    canceller.join();
    // A call after the cancellation ends at once the same way.
    m_comms->uploadPreferences("late");
    QCOMPARE(log.lines(),
             QStringList({ R"("DownloadPreferences rpc failed." "CANCELLED" 1 "")",
                           "Uploading preferences...",
                           R"("UploadPreferences rpc failed." "CANCELLED" 1 "")" }));
    QCOMPARE(downloaded.size(), 0);
    QVERIFY(m_sim->preferences() != "late");
}

void TestCommunicationsCommon::preferencesRoundTrip_data()
{
    QTest::addColumn<QByteArray>("data");

    // The pattern varies from byte to byte, so a lost or shifted block shows in the comparison.
    // Byte 1, for instance, is 7919 >> 3 = 989, which is stored as 0xDD.
    QByteArray large(3 * 1024 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < large.size(); ++i)
        large[i] = char((i * 7919) >> 3);
    QTest::newRow("empty database") << QByteArray();
    // The length is given because the data holds a zero byte: 15 characters, the zero and two more
    // bytes make 18. Without it the array would end at the zero.
    QTest::newRow("bytes with zeros") << QByteArray("SQLite format 3\0\x01\xff", 18);
    QTest::newRow("3 MiB") << large;
}

void TestCommunicationsCommon::preferencesRoundTrip()
{
    QFETCH(QByteArray, data);

    m_comms->connectToSimulator();
    QVERIFY(m_comms->waitUntilReady());
    // Starting from other contents makes the empty row meaningful: an upload of nothing must
    // replace this, not just leave an empty store empty.
    m_sim->setPreferences("previous");
    LogCapture log(LogCapture::Filter::InfoOnly);

    m_comms->uploadPreferences(data);
    QCOMPARE(m_sim->preferences(), data);
    QCOMPARE(m_sim->requestCount(QStringLiteral("UploadPreferences")), 1);

    m_sim->setPreferences(data);
    QSignalSpy downloaded(m_comms.get(), &CommunicationsCommon::preferencesDownloaded);
    m_comms->downloadPreferences();
    QCOMPARE(downloaded.size(), 1);
    QCOMPARE(downloaded.at(0).at(0).toByteArray(), data);
    // The write says it went through; the read shows itself in the preferences it brings.
    const QString written = QStringLiteral("The channel preferences were written to the display");
    QCOMPARE(log.lines(), (QStringList { QStringLiteral("Uploading preferences..."), written }));
    QCOMPARE(log.userNotices(), QStringList { written });
}

void TestCommunicationsCommon::preferencesFailureIsTold_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("told");

    // With the display's reason.
    QTest::newRow("write refused")
            << "UploadPreferences" << int(grpc::PERMISSION_DENIED)
            << "The channel preferences could not be written to the display: refused";
    // Another status code gives the same sentence; what the user reads is made from the display's
    // message, not from the code.
    QTest::newRow("write fails inside")
            << "UploadPreferences" << int(grpc::INTERNAL)
            << "The channel preferences could not be written to the display: refused";
    QTest::newRow("read fails")
            << "DownloadPreferences" << int(grpc::UNAVAILABLE)
            << "The channel preferences could not be read from the display: refused";
}

void TestCommunicationsCommon::preferencesFailureIsTold()
{
    QFETCH(QString, method);
    QFETCH(int, code);
    QFETCH(QString, told);

    m_comms->connectToSimulator();
    QVERIFY(m_comms->waitUntilReady());
    m_sim->setPreferences("previous");
    m_sim->injectFault(method, { grpc::StatusCode(code), QStringLiteral("refused"), 0, 1 });
    QSignalSpy downloaded(m_comms.get(), &CommunicationsCommon::preferencesDownloaded);

    const auto request = [&] {
        if (method == QLatin1String("UploadPreferences"))
            m_comms->uploadPreferences("mine");
        else
            m_comms->downloadPreferences();
    };
    {
        // This capture ends with its block, so the one for the retry starts empty and does not see
        // the first failure.
        LogCapture log;
        request();
        QCOMPARE(m_sim->requestCount(method), 1);
        QCOMPARE(log.userFailures(), QStringList { told });
        QCOMPARE(m_sim->preferences(), QByteArray("previous"));
        QCOMPARE(downloaded.size(), 0);
    }
    // The fault has passed: the same request succeeds, and a write says so, so that the user
    // knows the retry worked.
    LogCapture log;
    request();
    QVERIFY(log.userFailures().isEmpty());
    QCOMPARE(log.userNotices(),
             method == QLatin1String("UploadPreferences")
                     ? QStringList { QStringLiteral(
                               "The channel preferences were written to the display") }
                     : QStringList());
}

void TestCommunicationsCommon::dataRateFollowsTheCounter_data()
{
    QTest::addColumn<QList<qint64>>("counts");
    QTest::addColumn<QList<float>>("rates");
    QTest::addColumn<int>("emissions");

    QTest::newRow("first second") << QList<qint64> { 50 } << QList<float> { 50 } << 1;
    QTest::newRow("steady") << QList<qint64> { 100, 200, 300 } << QList<float> { 100, 100, 100 }
                            << 1;
    QTest::newRow("traffic stops") << QList<qint64> { 30, 30 } << QList<float> { 30, 0 } << 2;
    // A reading is the counter minus its previous value, or the counter itself when it has fallen.
    // For 1000, 1010, 990 that gives 1000, 10 and 990, never a negative rate. The signal is
    // emitted on a change only, so 150, 0, 0 gives two.
    QTest::newRow("reset to zero")
            << QList<qint64> { 150, 0, 0 } << QList<float> { 150, 0, 0 } << 2;
    QTest::newRow("reset, then traffic")
            << QList<qint64> { 150, 20, 70 } << QList<float> { 150, 20, 50 } << 3;
    QTest::newRow("reset to a count above the last difference")
            << QList<qint64> { 1000, 1010, 990 } << QList<float> { 1000, 10, 990 } << 3;
}

void TestCommunicationsCommon::dataRateFollowsTheCounter()
{
    QFETCH(QList<qint64>, counts);
    QFETCH(QList<float>, rates);
    QFETCH(int, emissions);

    m_comms->context = std::make_unique<ConnectionContext>();
    m_comms->updateDataRate(); // a context without a receiver: nothing to read
    std::unique_ptr<DataStreams> streams = std::make_unique<DataStreams>(m_sim->grpcTarget());
    m_comms->context->dataStreams = streams.get();
    // Declared after the streams, so it runs before they are destroyed and the context, which
    // outlives this function, is not left with a dangling pointer.
    const auto release = qScopeGuard([&] { m_comms->context->dataStreams = nullptr; });
    QSignalSpy changed(m_comms.get(), &CommunicationsCommon::liveDataRateHzChanged);

    for (qsizetype i = 0; i < counts.size(); ++i) {
        // The counter is written by hand, so each reading has a known input and no stream has to
        // run.
        streams->messageCount = counts.at(i);
        m_comms->updateDataRate();
        QCOMPARE(m_comms->liveDataRateHz(), rates.at(i));
        QVERIFY(m_comms->liveDataRateHz() >= 0);
    }
    QCOMPARE(changed.size(), emissions);
    QCOMPARE(changed.last().at(0).toFloat(), rates.last());
}

void TestCommunicationsCommon::dataRateOfAStream()
{
    m_sim->setLiveInterval(20); // 50 batches a second
    m_comms->connectToSimulator();
    ReceiverHarness harness(m_sim->grpcTarget());
    harness.launch();
    QVERIFY(QTest::qWaitFor([&] { return harness.collector.batches.size() >= 5; }, 5000));
    m_comms->context->dataStreams = harness.streams();
    // Runs before the harness declared above is destroyed, so the context never points to streams
    // that are gone.
    const auto release = qScopeGuard([&] { m_comms->context->dataStreams = nullptr; });

    // The figure is the count of batches that arrived since the last reading, whatever the pace
    // of a busy machine: each reading is taken with the stream silent and every batch that was
    // sent delivered, and compared with the batches the consumer saw in between.
    const auto settle = [&] {
        // Silencing the stream stops new batches; the wait then lets those already counted by the
        // receiver reach the collector. Returns false if the two figures still differ after 10 s.
        m_sim->setStreamSilent(SimStream::LiveValues, true);
        return QTest::qWaitFor(
                [&] { return harness.collector.batches.size() == harness.streams()->messageCount; },
                10000);
    };
    QVERIFY(settle());
    // This reading only sets the starting point. Its own figure covers every batch since the
    // stream began and is not compared.
    m_comms->updateDataRate();
    const qsizetype start = harness.collector.batches.size();
    m_sim->setStreamSilent(SimStream::LiveValues, false);
    // At 50 batches a second, 25 more take about half a second, enough to tell a real difference
    // from a reading of zero.
    QVERIFY(QTest::qWaitFor([&] { return harness.collector.batches.size() >= start + 25; }, 10000));
    QVERIFY(settle());
    m_comms->updateDataRate();
    QCOMPARE(m_comms->liveDataRateHz(), float(harness.collector.batches.size() - start));
}

QTEST_GUILESS_MAIN(TestCommunicationsCommon)

#include "tst_communicationscommon.moc"
