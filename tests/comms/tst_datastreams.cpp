/*
 * Drives a gRPC data stream receiver against a simulated device and checks what it publishes, when
 * it declares the device dead and how it stops. A fresh simulator is started before a test or data
 * row; the test then builds a ReceiverHarness on its address, launches it and usually passes
 * waitForRunning before pushing data, ending streams or stopping. Results are read from the
 * harness's collector, from the receiver's running, dead and messageCount members and from
 * captured log lines. The receiver works on its own thread, so many checks poll with a timeout,
 * and values written by direct slots are atomic or guarded by a mutex.
 */
#include "devicesimulator.h"
#include "logcapture.h"
#include "receiverharness.h"

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include <QElapsedTimer>
#include <QTest>

// Lets SimStream travel in a QVariant, which the test data table needs for addColumn and QFETCH.
Q_DECLARE_METATYPE(SimStream)

using TestSupport::LogCapture;

namespace {

// Or-ed into a channel id to have its value arrive as a QString instead of a double: 0x0303
// becomes 0x40000303.
constexpr quint32 StringBit = 1u << 30;

QList<uint> bytesOf(const QByteArray &data)
{
    QList<uint> out;
    // The step through quint8 matters where char is signed: '\xff' would otherwise be -1 and turn
    // into 4294967295 instead of 255.
    for (char c : data)
        out.append(uint(quint8(c)));
    return out;
}

} // namespace

class TestDataStreams : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void decodesEveryStreamIntactAndInOrder();
    void serialUnimplementedDropsOnlyThatStream();
    void streamEndingMarksDead_data();
    void streamEndingMarksDead();
    void silenceMarksDeadAndRunStartsAgain();
    void stopReturnsWithinTheWait_data();
    void stopReturnsWithinTheWait();
    void stopAtTheStartOfARunIsKept();
    void launchesRacedByStops_data();
    void launchesRacedByStops();
    void receiverOutlivingTheWaitIsDeletedWhenItsThreadEnds();

private:
    // Kept out of the slots section, because Qt Test runs private slots as test functions.
    bool waitForRunning(const ReceiverHarness &harness);

    std::unique_ptr<DeviceSimulator> m_sim;
};

// Qt Test calls this before every test function and every data row, so request counts, faults and
// silence start anew. If a check fails here, the test function is skipped. The tests count CAN
// frames exactly, so those frames must come from pushCanFrames alone.
void TestDataStreams::init()
{
    DeviceSimulator::Options options;
    options.liveIntervalMs = 20;
    options.canBurstPeriodMs = 0;
    m_sim = std::make_unique<DeviceSimulator>(options);
    QString error;
    QVERIFY2(m_sim->start(&error), qPrintable(error));
    m_sim->setLiveChannels({ { 0x0101, 12.5, 0, 1000, {} } });
}

void TestDataStreams::cleanup()
{
    // Runs after the test function has returned, when its local harness is already destroyed, so
    // the simulator outlives the receiver that talks to it.
    m_sim.reset();
}

// Returns false if the state isn't reached in 5 s. Two batches are required because the first one
// is the empty start event. qWaitFor keeps processing events, so signals queued to this thread are
// delivered meanwhile. The collector keeps its batches across runs, so this can't tell whether a
// second launch is up.
bool TestDataStreams::waitForRunning(const ReceiverHarness &harness)
{
    // Running and past the start events: at least one real batch has arrived.
    return QTest::qWaitFor(
            [&] { return harness.streams()->running && harness.collector.batches.size() >= 2; },
            5000);
}

void TestDataStreams::decodesEveryStreamIntactAndInOrder()
{
    const QString unicode = QString::fromUtf8("Lap 3 · Ölstand ✓");
    // Covers plain and extended ids, a negative and a large number, and text with and without
    // content. The bits above the low 16 must survive the trip: 0x0202 | (3u << 16) is 0x30202 and
    // is compared whole. Without StringBit they leave the value a double.
    const QList<LiveChannel> channels = {
        { 0x0101, 12.5, 0, 1000, {} },
        { 0x0202 | (3u << 16), -273.15, 0, 1000, {} },
        { 0x0303 | StringBit, 0, 0, 3600000, { unicode } },
        { 0x0404 | StringBit, 0, 0, 3600000, {} }, // empty text stays a string
        { 0x0505 | (1u << 28), 1e9, 0, 1000, {} },
    };
    // Set before the receiver connects, so that the first real batch already carries all five
    // channels; the size check below applies to every batch after the start event.
    m_sim->setLiveChannels(channels);

    // The ids include the largest 29-bit and 11-bit CAN ids. Byte arrays are given with their
    // length, since a zero byte as in the third frame would otherwise end the data early.
    const QList<CanFrame> frames = {
        { QStringLiteral("can1"), 0x123, QByteArray("\x01\x02\xff", 3), false },
        { QStringLiteral("can2"), 0x1fffffff, QByteArray(), true }, // no data bytes
        { QStringLiteral("can1"), 0x7ff, QByteArray("\x80\x00\x7f\xfe\x10\x20\x30\x40", 8), false },
    };
    const QList<CanFrame> laterFrames = { { QStringLiteral("can3"), 0x10, QByteArray("\x05", 1) } };
    const QList<std::pair<int, QString>> notices = { { 3, QStringLiteral("Coolant high") },
                                                     { 4, unicode },
                                                     { 1, QString() } };
    const QByteArrayList chunks = { QByteArray("hello\r\n"), QByteArray("\x00\xff\x80 ", 4) };

    // Made before the receiver's thread starts, which then sees them.
    std::mutex threadNameMutex;
    // Declared ahead of the harness and therefore destroyed after it, because the slot below
    // writes to it by reference from the receiver's thread.
    QString threadName;
    ReceiverHarness harness(m_sim->grpcTarget());
    // A direct slot runs in the emitting thread, so currentThread() is the thread that publishes
    // the batches.
    QObject::connect(
            harness.streams(), &DataStreams::liveValuesReceived, harness.streams(),
            [&] {
                std::lock_guard lock(threadNameMutex);
                threadName = QThread::currentThread()->objectName();
            },
            Qt::DirectConnection);
    harness.launch();
    QVERIFY(waitForRunning(harness));

    m_sim->pushCanFrames(frames);
    for (const auto &[type, message] : notices)
        m_sim->pushNotification(type, message);
    for (const QByteArray &chunk : chunks)
        m_sim->pushSerial(chunk);
    // The fourth frame is held back until the first three are in, so the frames arrive from two
    // separate pushes and their order across pushes is tested too.
    QVERIFY(QTest::qWaitFor([&] { return harness.collector.canFrames.size() == 3; }, 5000));
    m_sim->pushCanFrames(laterFrames);

    const StreamCollector &got = harness.collector;
    // Start events are included in the totals: three notices plus one make 4, two chunks plus one
    // make 3. CAN publishes no start entry, so 3 + 1 pushed frames make 4.
    QVERIFY(QTest::qWaitFor(
            [&] {
                return got.canFrames.size() == 4 && got.notifications.size() == 4 &&
                        got.serial.size() == 3 && got.batches.size() >= 10;
            },
            5000));
    {
        // Batches are still arriving and rewrite the name, so reading it needs the lock.
        std::lock_guard lock(threadNameMutex);
        QCOMPARE(threadName, QStringLiteral("Data Stream RX Thread"));
    }

    // Each stream's start event is published like a message: an empty, counted batch at time
    // 0, a notification "0" without text and an empty serial chunk; CAN has nothing to show.
    QCOMPARE(got.batches.first().first, 0ull);
    QVERIFY(got.batches.first().second.isEmpty());
    QCOMPARE(got.notifications.first(), std::make_pair(QStringLiteral("0"), QString()));
    QVERIFY(got.serial.first().isEmpty());

    qulonglong previous = 0;
    // Starts at 1 to skip the start event. With previous at 0, the first real batch must have a
    // time above 0, and equal times in neighbouring batches fail as well.
    for (qsizetype i = 1; i < got.batches.size(); ++i) {
        const auto &[ms, values] = got.batches.at(i);
        QVERIFY2(ms > previous, "time stamps rise batch by batch");
        previous = ms;
        QCOMPARE(values.size(), channels.size());
        for (qsizetype c = 0; c < channels.size(); ++c)
            QCOMPARE(values.at(c).first, TavrelId(channels.at(c).id));
        QCOMPARE(values.at(0).second.typeId(), QMetaType::Double);
        QCOMPARE(values.at(0).second.toDouble(), 12.5);
        QCOMPARE(values.at(1).second.toDouble(), -273.15);
        QCOMPARE(values.at(2).second.typeId(), QMetaType::QString);
        QCOMPARE(values.at(2).second.toString(), unicode);
        // The type check carries this case: an invalid QVariant would also give an empty
        // toString().
        QCOMPARE(values.at(3).second.typeId(), QMetaType::QString);
        QVERIFY(values.at(3).second.toString().isEmpty());
        QCOMPARE(values.at(4).second.toDouble(), 1e9);
    }

    QList<StreamCollector::CanFrame> expectedFrames;
    for (const CanFrame &f : frames + laterFrames)
        expectedFrames.append({ f.device, int(f.id), bytesOf(f.data) });
    QCOMPARE(got.canFrames, expectedFrames);

    for (qsizetype i = 0; i < notices.size(); ++i) {
        // Offset by one for the start event. The numeric type is published as text, so type 3 must
        // arrive as "3".
        QCOMPARE(got.notifications.at(i + 1).first, QString::number(notices.at(i).first));
        QCOMPARE(got.notifications.at(i + 1).second, notices.at(i).second);
    }
    // Whole chunks are compared, so two pushes merged into one, or one split in two, would fail
    // even with the same bytes.
    QCOMPARE(got.serial.mid(1), chunks);

    // Every published batch, the start event's included, is counted.
    m_sim->setAllStreamsSilent(true);
    // Silencing the device first lets both numbers settle; while it streams they would keep
    // moving. The comparison is retried because a counted batch may not have reached the collector
    // yet.
    QTRY_COMPARE(harness.streams()->messageCount.load(), qint64(got.batches.size()));
}

void TestDataStreams::serialUnimplementedDropsOnlyThatStream()
{
    // Put in place before the harness exists, so the receiver's first serial call already meets
    // it.
    m_sim->injectFault(
            QStringLiteral("Rs232RxStream"),
            { grpc::StatusCode::UNIMPLEMENTED, QStringLiteral("no serial port"), 0, -1 });
    LogCapture log(LogCapture::Filter::InfoOnly);
    ReceiverHarness harness(m_sim->grpcTarget());
    harness.launch();
    QVERIFY(waitForRunning(harness));
    QVERIFY(QTest::qWaitFor(
            [&] { return log.contains(QStringLiteral("Rs232RxStream not supported")); }, 3000));

    m_sim->pushSerial("lost\n");
    m_sim->pushNotification(2, QStringLiteral("still here"));
    m_sim->pushCanFrames({ { QStringLiteral("can1"), 0x55, QByteArray("\x01", 1) } });
    const qsizetype batchesBefore = harness.collector.batches.size();
    // Demands a long run of further batches, at an interval set to 20 ms nominally half a second,
    // to show that the refused serial stream doesn't bring the others down later.
    QTRY_VERIFY(harness.collector.batches.size() >= batchesBefore + 25);
    QVERIFY(harness.streams()->running);
    QVERIFY(!harness.streams()->dead);
    QTRY_COMPARE(harness.collector.canFrames.size(), 1);
    // The emptiness test guards last(), which must not be called on an empty list. Looking at the
    // last entry also steps past the start event "0".
    QTRY_VERIFY(!harness.collector.notifications.isEmpty()
                && harness.collector.notifications.last().second == QStringLiteral("still here"));
    // An empty chunk from a start event is tolerated, and so is no chunk at all; what must not
    // show up is "lost\n".
    for (const QByteArray &chunk : std::as_const(harness.collector.serial))
        QVERIFY(chunk.isEmpty());
    // Exactly one matching line: the refusal has to be reported once, not again on later loop
    // passes.
    QCOMPARE(log.lines()
                     .filter(QStringLiteral(
                             "Rs232RxStream not supported by device, serial console disabled"))
                     .size(),
             1);
    QVERIFY(!log.contains(QStringLiteral("Data stream shutdown before waiting")));
}

void TestDataStreams::streamEndingMarksDead_data()
{
    QTest::addColumn<SimStream>("stream");
    // Held as int, so that grpc::StatusCode needs no metatype declaration; it is cast back where
    // the stream is ended.
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("restart");
    QTest::addColumn<bool>("dies");

    QTest::newRow("live values fail")
            << SimStream::LiveValues << int(grpc::UNAVAILABLE) << false << true;
    QTest::newRow("live values end cleanly")
            << SimStream::LiveValues << int(grpc::OK) << false << true;
    QTest::newRow("CAN fails") << SimStream::CanFrames << int(grpc::INTERNAL) << false << true;
    QTest::newRow("notifications fail")
            << SimStream::Notifications << int(grpc::UNAVAILABLE) << false << true;
    // The exception among the rows: the same code that kills the receiver on live values must
    // leave it running when serial ends.
    QTest::newRow("serial ends alone")
            << SimStream::Serial << int(grpc::UNAVAILABLE) << false << false;
    // Stream and code are unused in this row, since the test takes the restart branch.
    QTest::newRow("server restarts") << SimStream::LiveValues << int(grpc::OK) << true << true;
}

void TestDataStreams::streamEndingMarksDead()
{
    QFETCH(SimStream, stream);
    QFETCH(int, code);
    QFETCH(bool, restart);
    QFETCH(bool, dies);

    LogCapture log(LogCapture::Filter::InfoOnly);
    ReceiverHarness harness(m_sim->grpcTarget());
    harness.launch();
    QVERIFY(waitForRunning(harness));

    if (restart)
        QVERIFY(m_sim->restartGrpc(100));
    else
        m_sim->endStreams(stream, grpc::StatusCode(code));

    if (dies) {
        QVERIFY(QTest::qWaitFor([&] { return harness.streams()->dead.load(); }, 15000));
        // Waits for the exit line as well, because dead can be set while the loop is still winding
        // down. running is then read once without waiting, so the receiver has to clear it before
        // it logs this line.
        QVERIFY(QTest::qWaitFor(
                [&] { return log.contains(QStringLiteral("Data Stream Exit End")); }, 15000));
        QVERIFY(!harness.streams()->running);
        QVERIFY(log.contains(QStringLiteral("Data stream shutdown before waiting for next event")));
    } else {
        QVERIFY(QTest::qWaitFor(
                [&] { return log.contains(QStringLiteral("Rs232RxStream not supported")); }, 15000));
        // Counted after the serial stream is reported gone, so any growth comes from a receiver
        // that lives on without it.
        const qsizetype batches = harness.collector.batches.size();
        QTRY_VERIFY(harness.collector.batches.size() > batches);
        QVERIFY(harness.streams()->running);
        QVERIFY(!harness.streams()->dead);
    }
}

void TestDataStreams::silenceMarksDeadAndRunStartsAgain()
{
    LogCapture log(LogCapture::Filter::InfoOnly);
    ReceiverHarness harness(m_sim->grpcTarget());
    harness.launch();
    QVERIFY(waitForRunning(harness));

    QElapsedTimer silence;
    m_sim->setAllStreamsSilent(true);
    silence.start();
    QVERIFY(QTest::qWaitFor([&] { return harness.streams()->dead.load(); }, 5000));
    // Together with the 5000 ms limit above, this brackets the timeout: giving up earlier than
    // 2900 ms would treat a short pause as a dead device.
    QVERIFY2(silence.elapsed() >= 2900, qPrintable(QString::number(silence.elapsed())));
    QVERIFY(log.contains(QStringLiteral("Data Stream Timeout")));
    QVERIFY(QTest::qWaitFor([&] { return !harness.streams()->running; }, 1000));

    // The same receiver runs again after its loop ended: a new channel, new calls.
    m_sim->setAllStreamsSilent(false);
    const qint64 counted = harness.streams()->messageCount;
    // Snapshots are needed because the totals carry over from the first run: with 12 batches so
    // far, the second run must bring the list to 17.
    const qsizetype batches = harness.collector.batches.size();
    harness.launch();
    QVERIFY(QTest::qWaitFor([&] { return harness.collector.batches.size() >= batches + 5; }, 5000));
    QVERIFY(harness.streams()->running);
    QVERIFY(!harness.streams()->dead);
    // Fails if a new run resets the counter instead of continuing it.
    QVERIFY(harness.streams()->messageCount >= counted + 5);
    // One call per launch; a retry inside a run would push this above 2.
    QCOMPARE(m_sim->requestCount(QStringLiteral("LiveValueStream")), 2);
}

void TestDataStreams::stopReturnsWithinTheWait_data()
{
    QTest::addColumn<bool>("launch");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("stopAtOnce");

    // Stopping must also succeed for a thread that was never started.
    QTest::newRow("never launched") << false << false << false;
    QTest::newRow("stop right behind the launch") << true << false << true;
    QTest::newRow("streaming") << true << false << false;
    QTest::newRow("silent device") << true << true << false;
}

void TestDataStreams::stopReturnsWithinTheWait()
{
    QFETCH(bool, launch);
    QFETCH(bool, silent);
    QFETCH(bool, stopAtOnce);

    LogCapture log(LogCapture::Filter::InfoOnly);
    ReceiverHarness harness(m_sim->grpcTarget());
    if (launch) {
        harness.launch();
        if (!stopAtOnce)
            QVERIFY(waitForRunning(harness));
    }
    if (silent) {
        m_sim->setAllStreamsSilent(true);
        // Gives batches already under way time to arrive, so the stop meets a loop that is waiting
        // with nothing to wake it.
        QTest::qWait(100);
    }

    QElapsedTimer timer;
    timer.start();
    QVERIFY(harness.context.stopDataStream());
    QVERIFY2(timer.elapsed() < DataStreams::ExitWait.count(),
             qPrintable(QString::number(timer.elapsed())));
    // The context lets go of its pointers after a failed stop too, as the last test shows, so the
    // harness's own receiver and thread members are checked as well.
    QVERIFY(!harness.context.dataStreams);
    QVERIFY(!harness.context.dataStreamThread);
    QVERIFY(!harness.receiver);
    QVERIFY(!harness.thread);
    QVERIFY(!log.contains(QStringLiteral("did not exit in time")));
}

void TestDataStreams::stopAtTheStartOfARunIsKept()
{
    LogCapture log(LogCapture::Filter::InfoOnly);
    ReceiverHarness harness(m_sim->grpcTarget());
    // The run names its thread first thing: a stop then comes before it has built anything.
    DataStreams *streams = harness.streams();
    // The direct connection runs shutdown inside the naming call, before run gets any further; a
    // queued call would arrive at some later point. Qt emits objectNameChanged only on a real
    // change, so the thread must not carry this name beforehand.
    QObject::connect(
            harness.context.dataStreamThread, &QObject::objectNameChanged, streams,
            [streams] { streams->shutdown(); }, Qt::DirectConnection);
    harness.launch();

    QVERIFY(QTest::qWaitFor([&] { return log.contains(QStringLiteral("Data Stream Exit End")); },
                            15000));
    QVERIFY(!streams->running);
    // The request must outlast the run: if run cleared it on entry, this early stop would be lost
    // and the loop would start.
    QVERIFY(streams->isStopRequested());
    QCOMPARE(m_sim->openStreams(SimStream::LiveValues), 0);
    QElapsedTimer timer;
    timer.start();
    // A second stop, now on a run that has already ended, must succeed without using up the wait.
    QVERIFY(harness.context.stopDataStream());
    QVERIFY(timer.elapsed() < 1000);
}

void TestDataStreams::launchesRacedByStops_data()
{
    QTest::addColumn<bool>("plainThread");

    QTest::newRow("receiver thread, stopped by the context") << false;
    // Run on a plain thread and stopped by shutdown alone: every hand-over between the two
    // threads is one that ThreadSanitizer can follow.
    QTest::newRow("plain thread, shutdown") << true;
}

void TestDataStreams::launchesRacedByStops()
{
    QFETCH(bool, plainThread);

    // Rounds 0 to 29 go through 0 to 360 µs in steps of 40, three times over. Later rounds use
    // squares to reach further: round 33 gives 1 * 1 * 400 = 400 µs, round 39 gives 7 * 7 * 400 =
    // 19600 µs.
    for (int i = 0; i < 60; ++i) {
        // Stops land before the run starts, while it builds its channel, while it waits for
        // the channel, while it starts the calls and inside the loop.
        const int delayUs = i < 30 ? (i % 10) * 40 : (i % 8) * (i % 8) * 400;
        const QString round = QStringLiteral("round %1").arg(i);
        QElapsedTimer timer;
        if (plainThread) {
            DataStreams streams(m_sim->grpcTarget());
            std::promise<void> ended;
            // std::thread has no join with a time limit, so the future tells whether run returned
            // in time.
            std::future<void> end = ended.get_future();
            std::thread thread([&] {
                streams.run();
                ended.set_value();
            });
            if (delayUs > 0)
                std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
            timer.start();
            streams.shutdown();
            // Stored rather than verified at once: a failing QVERIFY returns from the function,
            // and destroying a thread that is still joinable terminates the program.
            const bool inTime = end.wait_for(DataStreams::ExitWait) == std::future_status::ready;
            if (!inTime)
                streams.shutdown(); // the lost stop, again, so the thread can be joined
            // Has to come before streams goes out of scope, as run still uses it until then.
            thread.join();
            QVERIFY2(inTime, qPrintable(round));
            QVERIFY(!streams.running);
        } else {
            ReceiverHarness harness(m_sim->grpcTarget());
            harness.launch();
            if (delayUs > 0)
                std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
            timer.start();
            QVERIFY2(harness.context.stopDataStream(), qPrintable(round));
            QVERIFY(!harness.receiver);
        }
        QVERIFY2(timer.elapsed() < DataStreams::ExitWait.count(),
                 qPrintable(QStringLiteral("%1: %2 ms").arg(round).arg(timer.elapsed())));
    }
}

void TestDataStreams::receiverOutlivingTheWaitIsDeletedWhenItsThreadEnds()
{
    LogCapture log(LogCapture::Filter::InfoOnly);
    auto harness = std::make_unique<ReceiverHarness>(m_sim->grpcTarget());
    harness->launch();
    QVERIFY(waitForRunning(*harness));
    // A silent device keeps the loop in its wait for up to the silence time after a stop.
    m_sim->setAllStreamsSilent(true);
    QTest::qWait(50);

    // Copied now because the stop below clears the context's pointer, while the slots still need
    // the thread.
    QThread *thread = harness->context.dataStreamThread;
    std::atomic<bool> receiverDeleted = false;
    std::atomic<bool> deletedAfterRun = false;
    // Must be direct: a queued call to an object being destroyed is dropped with it. The slot asks
    // the thread whether it has finished, so the receiver has to be deleted before the thread
    // object.
    QObject::connect(
            harness->streams(), &QObject::destroyed, harness->streams(),
            [&, thread] {
                // Destroyed under run's feet otherwise.
                deletedAfterRun = thread->isFinished() &&
                        log.contains(QStringLiteral("Data Stream Exit End"));
                // Set last, so that once the wait below sees it, deletedAfterRun already holds its
                // final value.
                receiverDeleted = true;
            },
            Qt::DirectConnection);
    std::atomic<bool> threadDeleted = false;
    QObject::connect(
            thread, &QObject::destroyed, thread, [&] { threadDeleted = true; },
            Qt::DirectConnection);

    // 200 ms is far less than the silence time that the loop may sit out, so the stop has to give
    // up and return false.
    QVERIFY(!harness->context.stopDataStream(std::chrono::milliseconds(200)));
    QVERIFY(log.contains(QStringLiteral("Data stream thread did not exit in time")));
    QVERIFY(!harness->context.dataStreams);
    QVERIFY(!harness->context.dataStreamThread);
    // Giving up must not delete the receiver, since run is still executing on it.
    QVERIFY(!receiverDeleted);

    // The loop wakes at the latest when the silence time is over; the extra 2000 ms leave room for
    // the thread to end and both deletions to happen.
    QVERIFY(QTest::qWaitFor([&] { return receiverDeleted && threadDeleted; },
                            int(DataStreams::SilenceTimeout.count()) + 2000));
    QVERIFY(deletedAfterRun);
    QVERIFY(log.contains(QStringLiteral("Data Stream Exit End")));
    // Released while the flags still exist; at scope exit they would go first, being declared
    // later.
    harness.reset();
}

// Supplies a QCoreApplication, so events are processed without a display. The moc include below is
// needed because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestDataStreams)

#include "tst_datastreams.moc"
