/*
 * Runs a gRPC client against the device simulator and checks its four server streams (live values,
 * serial, CAN and notifications) in steady traffic, under faults, across a restart and at
 * shutdown. Each test works on a simulator that init has started; m_client gives it the simulator,
 * a channel and the stubs for unary calls. A StreamProbe holds what its streams deliver, and the
 * tests poll it before judging messages, flags or statuses. A status is read only once the
 * stream's finished flag has been seen.
 */
#include "defaultdevice.h"
#include "devicesimulator.h"
#include "grpctestsupport.h"
#include "services.grpc.pb.h"
#include "streamprobe.h"

#include <thread>

#include <QTest>

using google::protobuf::Empty;

class TestDeviceSimStreams : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test slot; if init fails, it skips that
    // test and goes on to the next.
    void init();
    void cleanup();

    void streamsKeepFlowingOnClientChannel();
    void streamFaultsAndScripts();
    void restartDropsStreamsAndServesAgain();
    void stopWithManyOpenStreams();

private:
    // The last test stops the simulator itself before cleanup calls stop on this object, so
    // stopping twice has to work.
    SimulatorClient m_client;
};

void TestDeviceSimStreams::init()
{
    QString error;
    QVERIFY2(m_client.start(&error), qPrintable(error));
}

void TestDeviceSimStreams::cleanup()
{
    m_client.stop();
}

void TestDeviceSimStreams::streamsKeepFlowingOnClientChannel()
{
    m_client.sim->setLiveInterval(20);
    // An idle channel: with no call at all the client pings every 500 ms (gRPC sends one a
    // second); a server that counted those as abuse would send GOAWAY after about three.
    // Channels with equal arguments share one connection; this one must have its own.
    grpc::ChannelArguments idleArguments = clientArguments();
    idleArguments.SetInt(GRPC_ARG_USE_LOCAL_SUBCHANNEL_POOL, 1);
    auto idle = grpc::CreateCustomChannel(m_client.sim->grpcTarget().toStdString(),
                                          grpc::InsecureChannelCredentials(), idleArguments);
    // A gRPC channel connects lazily. Without this wait the channel could still be idle, and the
    // later check that it stays ready would have nothing to watch.
    QVERIFY(idle->WaitForConnected(std::chrono::system_clock::now() + std::chrono::seconds(5)));
    // The receiver's own channel, beside the unary one, as the application opens it.
    auto streamChannel =
            grpc::CreateCustomChannel(m_client.sim->grpcTarget().toStdString(),
                                      grpc::InsecureChannelCredentials(), clientArguments());
    StreamProbe probe(streamChannel);
    // All four streams must be open before anything is injected, since a frame, line or
    // notification sent earlier could miss its stream.
    QVERIFY(probe.pollUntil(
            [&] {
                return probe.live.started && probe.serial.started && probe.can.started &&
                        probe.notifications.started;
            },
            3000));

    Empty empty;
    api::CANBusMsg inject;
    inject.set_device("can1");
    inject.set_id(0x321);
    // The literal is read up to its terminating zero, which gives three bytes here; a payload
    // containing a zero byte would need its length passed as well.
    inject.set_data("\x01\x02\x03");
    QVERIFY_OK(m_client.common->CanMsgRxInject(within(3000).get(), inject, &empty));
    api::Rs232Payload line;
    // The payload holds one number per byte. The cast keeps a char above 0x7f from being
    // sign-extended into a huge value.
    for (char c : QByteArray("hello\n"))
        line.add_data(quint8(c));
    QVERIFY_OK(m_client.common->Rs232SendLine(within(5000).get(), line, &empty));
    m_client.sim->pushNotification(api::NotificationWarning, QStringLiteral("Coolant high"));

    // A few seconds of traffic, with unary calls on the other channel in between.
    for (int i = 0; i < 5; ++i) {
        // Five rounds make at least 2.5 seconds of polling, so the 50 live batches asked for below
        // mean one every 50 ms on average.
        probe.pollFor(500);
        api::VersionValue version;
        QVERIFY_OK(m_client.common->GetVersion(within(5000).get(), empty, &version));
    }
    QVERIFY(!probe.live.ended && !probe.can.ended && !probe.notifications.ended &&
            !probe.serial.ended);
    // Passing false reads the state without prompting a connection attempt. A channel that had
    // dropped and reconnected would read ready too, which is why the streams are first checked not
    // to have ended.
    QCOMPARE(streamChannel->GetState(false), GRPC_CHANNEL_READY);
    QCOMPARE(m_client.channel->GetState(false), GRPC_CHANNEL_READY);

    // Live values: a steady rate, a monotonic clock, numbers as doubles and strings by bit 30.
    QVERIFY2(probe.live.received.size() >= 50,
             qPrintable(QString::number(probe.live.received.size())));
    quint64 last = 0;
    bool sawString = false;
    bool sawEngineSpeed = false;
    for (const api::SignalValues &batch : std::as_const(probe.live.received)) {
        // The comparison is strict: a repeated timestamp fails, and so does a zero one in the
        // first batch.
        QVERIFY(batch.timestamp() > last);
        last = batch.timestamp();
        for (const api::SignalValue &value : batch.livevalue()) {
            if (value.channelid() & (1u << 30)) {
                sawString = true;
                QVERIFY(!value.valuestr().empty());
            }
            if (value.channelid() == DefaultDevice::EngineSpeed) {
                sawEngineSpeed = true;
                QVERIFY(value.value() >= 1000 && value.value() <= 6000);
            }
        }
    }
    // The checks in the loop apply only to values that turn up; without these flags, a stream
    // lacking strings or engine speed would pass.
    QVERIFY(sawString && sawEngineSpeed);

    // CAN: scripted bursts plus the injected frame.
    bool sawInjected = false;
    // Counts frames, not groups, as one group can carry several. The injected frame is among them,
    // so more than 10 means at least ten others arrived.
    int frames = 0;
    for (const api::CANRxMsgGroup &group : std::as_const(probe.can.received)) {
        for (const api::CANRxMsg &rx : group.msgs()) {
            ++frames;
            sawInjected |= rx.msg().device() == "can1" && rx.msg().id() == 0x321 &&
                    rx.msg().data() == "\x01\x02\x03";
        }
    }
    QVERIFY(sawInjected);
    QVERIFY(frames > 10);

    // A failed comparison leaves the test here, so the element access below never meets an empty
    // list.
    QCOMPARE(probe.notifications.received.size(), 1);
    QCOMPARE(probe.notifications.received[0].type(), api::NotificationWarning);
    QCOMPARE(probe.notifications.received[0].message(), "Coolant high");

    // The line may arrive split over several payloads, so the bytes are joined before comparing.
    QByteArray echoed;
    for (const api::Rs232Payload &chunk : std::as_const(probe.serial.received)) {
        for (quint32 b : chunk.data())
            echoed.append(char(b));
    }
    QCOMPARE(echoed, QByteArray("hello\n"));
    QCOMPARE(m_client.sim->openStreams(SimStream::LiveValues), 1);

    // Returns false when the deadline passes with the channel still ready, so a pass takes the
    // full 2.5 seconds. With the 2.5 seconds of polling above, the channel has been idle for at
    // least five, longer than the roughly three pings an objecting server would bear.
    QVERIFY(!idle->WaitForStateChange(GRPC_CHANNEL_READY,
                                      std::chrono::system_clock::now() +
                                              std::chrono::milliseconds(2500)));
    api::VersionValue version;
    QVERIFY_OK(api::BackendServiceCommon::NewStub(idle)->GetVersion(within(5000).get(), Empty(),
                                                                    &version));
}

void TestDeviceSimStreams::streamFaultsAndScripts()
{
    // A display without the serial stream: only that one ends, as UNIMPLEMENTED.
    m_client.sim->injectFault(QStringLiteral("Rs232RxStream"),
                              { grpc::StatusCode::UNIMPLEMENTED, {}, 0, -1 });
    // Created after the fault is set, so that the serial stream meets it on opening.
    StreamProbe probe(m_client.channel);
    QVERIFY(probe.pollUntil([&] { return probe.serial.finished && probe.live.received.size() > 2; },
                            3000));
    QCOMPARE(probe.serial.status.error_code(), grpc::StatusCode::UNIMPLEMENTED);
    QVERIFY(!probe.live.ended && !probe.can.ended && !probe.notifications.ended);

    // Silence: nothing arrives while every stream is told to keep quiet, then traffic resumes.
    m_client.sim->setAllStreamsSilent(true);
    probe.pollFor(300); // what was already on its way
    QVERIFY(!probe.anyEventWithin(1200));
    m_client.sim->setAllStreamsSilent(false);
    QVERIFY(probe.anyEventWithin(1000));

    // Ending one stream with a status leaves the others running.
    m_client.sim->endStreams(SimStream::LiveValues, grpc::StatusCode::INTERNAL,
                             QStringLiteral("sensor bus fault"));
    QVERIFY(probe.pollUntil([&] { return probe.live.finished; }, 3000));
    QCOMPARE(probe.live.status.error_code(), grpc::StatusCode::INTERNAL);
    QCOMPARE(probe.live.status.error_message(), "sensor bus fault");
    // The count is taken after the live stream has finished, so growth beyond it proves that CAN
    // traffic outlasted that end.
    const int groups = int(probe.can.received.size());
    QVERIFY(probe.pollUntil([&] { return probe.can.received.size() > groups; }, 2000));
    QVERIFY(!probe.can.ended && !probe.notifications.ended);
}

void TestDeviceSimStreams::restartDropsStreamsAndServesAgain()
{
    const quint16 port = m_client.sim->ports().grpc;
    auto streamChannel =
            grpc::CreateCustomChannel(m_client.sim->grpcTarget().toStdString(),
                                      grpc::InsecureChannelCredentials(), clientArguments());
    StreamProbe probe(streamChannel);
    QVERIFY(probe.pollUntil([&] { return probe.live.received.size() > 2; }, 3000));

    QVERIFY(m_client.sim->restartGrpc(300));
    // The clients keep the address they were created with, so they can only reconnect if the
    // server returns on the same port.
    QCOMPARE(m_client.sim->ports().grpc, port);
    QVERIFY(probe.pollUntil(
            [&] {
                return probe.live.finished && probe.can.finished && probe.notifications.finished &&
                        probe.serial.finished;
            },
            3000));
    QVERIFY(!probe.live.status.ok());

    // The same channel reconnects to the restarted server.
    QVERIFY(m_client.channel->WaitForConnected(std::chrono::system_clock::now() +
                                               std::chrono::seconds(5)));
    api::VersionValue version;
    QVERIFY_OK(m_client.common->GetVersion(within(5000).get(), Empty(), &version));

    m_client.sim->stopGrpc();
    QVERIFY(!m_client.sim->isRunning());
    // UNAVAILABLE rather than DEADLINE_EXCEEDED shows that the call failed for want of a server
    // and did not sit out its 1000 ms.
    QCOMPARE(m_client.common->GetVersion(within(1000).get(), Empty(), &version).error_code(),
             grpc::StatusCode::UNAVAILABLE);
    QVERIFY(m_client.sim->startGrpc());
    QVERIFY(m_client.channel->WaitForConnected(std::chrono::system_clock::now() +
                                               std::chrono::seconds(5)));
    QVERIFY_OK(m_client.common->GetVersion(within(5000).get(), Empty(), &version));
}

void TestDeviceSimStreams::stopWithManyOpenStreams()
{
    std::vector<std::unique_ptr<StreamProbe>> probes;
    std::vector<std::shared_ptr<grpc::Channel>> channels;
    for (int i = 0; i < 12; ++i) {
        channels.push_back(grpc::CreateCustomChannel(m_client.sim->grpcTarget().toStdString(),
                                                     grpc::InsecureChannelCredentials(),
                                                     clientArguments()));
        probes.push_back(std::make_unique<StreamProbe>(channels.back()));
    }
    for (auto &probe : probes)
        QVERIFY(probe->pollUntil([&] { return probe->live.received.size() > 0; }, 5000));
    // Confirms that the simulator counts all twelve streams, or the zero expected at the end would
    // prove little.
    QCOMPARE(m_client.sim->openStreams(SimStream::LiveValues), 12);

    // A slow answer in flight must not hold the shutdown up; the display going away never gives
    // the answer it was holding back.
    m_client.sim->injectFault(QStringLiteral("GetConfig"), { grpc::StatusCode::OK, {}, 60000, 1 });
    grpc::Status slow;
    // GetConfig blocks its caller, so it runs on a second thread while this one stops the
    // simulator. The status is read only after the join, so the two threads never touch it at
    // once.
    std::thread caller([&] {
        api::DashFunctionConfig config;
        slow = m_client.dash->GetConfig(within(30000).get(), Empty(), &config);
    });
    // The request must have reached the simulator before the stop; otherwise the call could fail
    // without ever being a held answer.
    QVERIFY(m_client.sim->waitForRequests(QStringLiteral("GetConfig"), 1, 3000));
    m_client.sim->stop();
    caller.join();
    // The answer is held for 60000 ms and the call's deadline is 30000 ms, so a shutdown that
    // waited for the answer would show up here as DEADLINE_EXCEEDED.
    QCOMPARE(slow.error_code(), grpc::StatusCode::UNAVAILABLE);
    QCOMPARE(slow.error_message(), "Display shutting down");
    for (auto &probe : probes) {
        QVERIFY(probe->pollUntil([&] { return probe->live.finished && probe->serial.finished; },
                                 3000));
        QVERIFY(!probe->live.status.ok());
    }
    QCOMPARE(m_client.sim->openStreams(SimStream::LiveValues), 0);
}

// The guiless main creates a QCoreApplication, so the test runs without a display. The moc output
// is included after it because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDeviceSimStreams)
#include "tst_devicesimstreams.moc"
