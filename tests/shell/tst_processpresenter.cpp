/*
 * Checks the CPU and memory figures a ProcessPresenter publishes: their rounding, their change
 * signals and the readings behind them. Table tests cover the two static calculations. Two tests
 * feed the presenter made-up samples from a ScriptedProcess and trigger the updates by hand, so
 * the results do not depend on real time. The last two use real readings: one compares them with
 * the kernel's accounting under a known load, the other waits for the shared instance's timer to
 * fire.
 */
#include "processpresenter.h"

#include <chrono>
#include <cstring>
#include <memory>

#include <sys/resource.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr qint64 second = 1000000000;

/// Figures a test sets by hand before each update.
struct ScriptedProcess
{
    ProcessTimesSample times;
    std::optional<ProcessMemorySample> memory = ProcessMemorySample {};

    // The lambdas read this object whenever the presenter samples, so it must outlive the
    // presenter and must not move. Declared before the presenter, it is destroyed after it.
    ProcessPresenter::Sources sources()
    {
        return { [this] { return times; }, [this] { return memory; } };
    }
};

double resourceSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // User and system time of the whole process, all its threads included.
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
            double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void runUpdate(ProcessPresenter &presenter)
{
    // Calls update() by name and directly, as presenter and caller share a thread, so the new
    // values are in place on return. A failed check here ends this helper, not the test that
    // called it.
    QVERIFY(QMetaObject::invokeMethod(&presenter, "update"));
}

}

class TestProcessPresenter : public QObject
{
    Q_OBJECT

private slots:
    void cpuPercent_data();
    void cpuPercent();
    void wholeMebibytes_data();
    void wholeMebibytes();
    void publishesOnlyChanges();
    void unreadableMemoryShowsZero();
    void measuresThisProcess();
    void instanceSamplesOnItsTimer();
};

void TestProcessPresenter::cpuPercent_data()
{
    QTest::addColumn<qint64>("cpuNs");
    QTest::addColumn<qint64>("clockNs");
    QTest::addColumn<double>("percent");

    QTest::newRow("idle") << qint64(0) << second << 0.0;
    QTest::newRow("12.34 % rounds down") << qint64(123400000) << second << 12.3;
    QTest::newRow("12.36 % rounds up") << qint64(123600000) << second << 12.4;
    QTest::newRow("12.35 %, a half, away from zero") << qint64(123500000) << second << 12.4;
    // Measured against one processor and not capped at 100: 2 s of CPU time in 1 s of clock time.
    QTest::newRow("two busy processors") << 2 * second << second << 200.0;
    QTest::newRow("a longer interval") << qint64(500000000) << 4 * second << 12.5;
    // With no clock time there is nothing to divide by, and the expected result is 0.
    QTest::newRow("no clock time passed") << qint64(1000) << qint64(0) << 0.0;
}

void TestProcessPresenter::cpuPercent()
{
    QFETCH(qint64, cpuNs);
    QFETCH(qint64, clockNs);
    QFETCH(double, percent);
    QCOMPARE(ProcessPresenter::cpuPercent(cpuNs, clockNs), percent);
}

void TestProcessPresenter::wholeMebibytes_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<double>("mebibytes");

    QTest::newRow("exactly 10 MiB") << qint64(10485760) << 10.0;
    // About 10.49 MiB, below the half, so it stays at 10; the next row sits exactly on the half
    // and goes up.
    QTest::newRow("10,999,999 bytes") << qint64(10999999) << 10.0;
    QTest::newRow("10.5 MiB, a half") << qint64(11010048) << 11.0;
    QTest::newRow("just under a half") << qint64(524287) << 0.0;
    // The cast comes first so that the product, 2 to the power of 33, is computed in 64 bits; as
    // an int it would overflow.
    QTest::newRow("8 GiB") << qint64(8) * 1024 * 1048576 << 8192.0;
}

void TestProcessPresenter::wholeMebibytes()
{
    QFETCH(qint64, bytes);
    QFETCH(double, mebibytes);
    QCOMPARE(ProcessPresenter::wholeMebibytes(bytes), mebibytes);
}

void TestProcessPresenter::publishesOnlyChanges()
{
    ScriptedProcess process;
    // Clock time first, then CPU time. The presenter takes its baseline as it is constructed, so
    // these must be set before it.
    process.times = { 5 * second, 2 * second };
    ProcessPresenter presenter(process.sources());
    QCOMPARE(presenter.cpuUsage(), 0.0);
    QSignalSpy cpu(&presenter, &ProcessPresenter::cpuUsageChanged);
    QSignalSpy physical(&presenter, &ProcessPresenter::physicalMemUsageMBChanged);
    QSignalSpy reserved(&presenter, &ProcessPresenter::reservedMemUsageMBChanged);

    // The first value covers the time since construction.
    process.times = { 6 * second, 2 * second + 123400000 };
    process.memory = ProcessMemorySample { 10485760, 2 * 1048576 };
    runUpdate(presenter);
    QCOMPARE(presenter.cpuUsage(), 12.3);
    QCOMPARE(presenter.physicalMemUsageMB(), 10.0);
    QCOMPARE(presenter.reservedMemUsageMB(), 2.0);
    QCOMPARE(cpu.size(), 1);
    QCOMPARE(cpu.first().first().toDouble(), 12.3);
    QCOMPARE(physical.size(), 1);
    QCOMPARE(reserved.size(), 1);

    // 12.26 % in the next second shows the same 12.3; 10,999,999 bytes the same 10 MiB.
    process.times = { 7 * second, 2 * second + 123400000 + 122600000 };
    process.memory = ProcessMemorySample { 10999999, 2 * 1048576 };
    runUpdate(presenter);
    QCOMPARE(cpu.size(), 1);
    QCOMPARE(physical.size(), 1);
    QCOMPARE(reserved.size(), 1);

    // An idle second.
    process.times.clockNs += second;
    process.memory = ProcessMemorySample { 11010048, 2 * 1048576 };
    runUpdate(presenter);
    // The figure covers the time since the previous update alone; counted from construction it
    // would be 246 ms in 3 s, or 8.2 %.
    QCOMPARE(presenter.cpuUsage(), 0.0);
    QCOMPARE(cpu.size(), 2);
    QCOMPARE(presenter.physicalMemUsageMB(), 11.0);
    QCOMPARE(physical.last().first().toDouble(), 11.0);
    QCOMPARE(reserved.size(), 1);
}

void TestProcessPresenter::unreadableMemoryShowsZero()
{
    ScriptedProcess process;
    process.memory = ProcessMemorySample { 64 * 1048576, 32 * 1048576 };
    ProcessPresenter presenter(process.sources());
    runUpdate(presenter);
    QCOMPARE(presenter.physicalMemUsageMB(), 64.0);

    // Created after the first update, so the spies count just the drop to zero.
    QSignalSpy physical(&presenter, &ProcessPresenter::physicalMemUsageMBChanged);
    QSignalSpy reserved(&presenter, &ProcessPresenter::reservedMemUsageMBChanged);
    process.memory.reset();
    runUpdate(presenter);
    QCOMPARE(presenter.physicalMemUsageMB(), 0.0);
    QCOMPARE(presenter.reservedMemUsageMB(), 0.0);
    QCOMPARE(physical.size(), 1);
    QCOMPARE(reserved.size(), 1);
}

void TestProcessPresenter::measuresThisProcess()
{
    ProcessPresenter presenter;
    runUpdate(presenter);
    const double residentBefore = presenter.physicalMemUsageMB();
    const double privateBefore = presenter.reservedMemUsageMB();
    QVERIFY(residentBefore > 0);
    QVERIFY(privateBefore > 0);

    // 64 MiB of private memory that is written, hence resident.
    constexpr std::size_t size = 64 * 1048576;
    std::unique_ptr<char[]> block(new char[size]);
    // Large blocks get physical memory as their pages are first written, so without this the
    // resident figure would hardly move.
    std::memset(block.get(), 0x5a, size);

    // Keep a processor busy until the process has used 300 ms of it, and measure the same
    // interval through the kernel's resource accounting.
    runUpdate(presenter);
    const double usageBefore = resourceSeconds();
    QElapsedTimer clock;
    clock.start();
    const ProcessTimesSample start = readProcessTimes();
    // volatile keeps the compiler from dropping the loop's work.
    volatile std::uint64_t sink = 0;
    // Counts CPU time rather than clock time, so on a loaded machine the loop takes longer but
    // still uses its 300 ms.
    while (readProcessTimes().cpuNs - start.cpuNs < 300000000)
        sink = sink + std::uint64_t(block[sink % size]);
    const double expected = 100 * (resourceSeconds() - usageBefore) / (clock.nsecsElapsed() / 1e9);
    runUpdate(presenter);

    // Asking for 60 of the 64 MiB leaves room for rounding and for memory released elsewhere
    // meanwhile.
    QVERIFY2(presenter.physicalMemUsageMB() >= residentBefore + 60,
             qPrintable(QString::number(presenter.physicalMemUsageMB())));
    QVERIFY2(presenter.reservedMemUsageMB() >= privateBefore + 60,
             qPrintable(QString::number(presenter.reservedMemUsageMB())));
    QVERIFY2(qAbs(presenter.cpuUsage() - expected) < 15,
             qPrintable(QStringLiteral("%1 against %2").arg(presenter.cpuUsage()).arg(expected)));
}

void TestProcessPresenter::instanceSamplesOnItsTimer()
{
    ProcessPresenter *presenter = ProcessPresenter::instance();
    QCOMPARE(ProcessPresenter::instance(), presenter);
    // The memory of a running process is never 0 MiB, so the first tick changes it.
    QSignalSpy physical(presenter, &ProcessPresenter::physicalMemUsageMBChanged);
    // wait() runs the event loop the timer needs, and five intervals leave room for a slow
    // machine. No earlier test calls instance(), so its first tick is still to come.
    QVERIFY(physical.wait(5 * ProcessPresenter::intervalMs));
    QVERIFY(presenter->physicalMemUsageMB() > 0);
}

QTEST_GUILESS_MAIN(TestProcessPresenter)
#include "tst_processpresenter.moc"
