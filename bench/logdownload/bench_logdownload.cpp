// The log download against the display simulator's log server (in-process, over loopback, the
// logs served from disk), each measured beside an independent tool in the same run:
// - five logs of 200 MB downloaded in parallel by the presenter, and by curl fetching the same
//   files from the same server, five at a time; the presenter's resident memory is sampled
//   throughout and its growth reported;
// - the sync check of a folder of fifty 100 MB logs by the presenter (a fresh cache each time),
//   and by xxhsum -H1 over the same files.
// The files sit in the page cache after the first pass, so these are network stack, copy,
// hashing and system-call costs, not disk reads.

#include "devicesimulator.h"
#include "logdownloadpresenter.h"

#include <benchmark/benchmark.h>
#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

namespace {

constexpr int DownloadCount = 5;
// Decimal megabytes, to match the division by 1e6 in reportRate: one pass moves 5 x 200 MB = 1,000
// MB.
constexpr qint64 DownloadBytes = 200 * 1000 * 1000;
constexpr int HashCount = 50;
constexpr qint64 HashBytes = 100 * 1000 * 1000;

// Incompressible bytes, written in pieces so that making a file never holds it in memory.
bool writeNoise(const QString &path, qint64 size, quint32 seed)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A fixed seed gives the same bytes on every run.
    QRandomGenerator generator(seed);
    QByteArray block(4 * 1024 * 1024, Qt::Uninitialized);
    for (qint64 left = size; left > 0;) {
        // fillRange counts 32-bit words, hence the division by 4. The last block is filled whole
        // but written in part: 200,000,000 bytes are 47 blocks of 4,194,304 and a piece of
        // 2,867,712.
        generator.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
        const qint64 piece = std::min<qint64>(left, block.size());
        if (file.write(block.constData(), piece) != piece)
            return false;
        left -= piece;
    }
    return true;
}

qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The kernel gives this figure in units of 1,024 bytes: "VmRSS: 2048 kB" returns
        // 2,097,152.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

// Each arg() fills the lowest place marker left, so ("race", 3) gives
// "race3-60s-20240601-120003.tvlo". BM_PresenterChecksFiftyLogs picks its logs by the prefix, so
// the two sets must keep different ones.
QString logName(const char *prefix, int i)
{
    return QStringLiteral("%1%2-60s-20240601-12%3.tvlo")
            .arg(QLatin1String(prefix))
            .arg(i)
            .arg(i, 4, 10, QLatin1Char('0'));
}

// What the four benchmarks share: one running simulator and one temporary folder. The log sets are
// made when first asked for, which each benchmark does before its timed loop, so writing them is
// never measured.
struct Bench
{
    Bench()
    {
        DeviceSimulator::Options options;
        options.canBurstPeriodMs = 0;
        options.liveIntervalMs = 1000;
        sim = std::make_unique<DeviceSimulator>(options);
        ok = sim->start();
        sim->clearLogFiles();
        // QFile does not create missing folders, so this one must exist before writeNoise opens a
        // file in it.
        QDir().mkpath(sources());
    }

    QString sources() const { return root.filePath(QStringLiteral("device")); }
    QString folder(const char *name) const { return root.filePath(QLatin1String(name)); }

    // The simulator serves these from disk; made on first use.
    const QStringList &downloadLogs()
    {
        // An empty list means not made yet; later calls return the same names without writing
        // again, so curl and the presenter fetch identical files.
        if (m_downloads.isEmpty()) {
            for (int i = 0; i < DownloadCount; ++i) {
                const QString name = logName("race", i);
                const QString path = QDir(sources()).filePath(name);
                // Seeds 100 to 104 here and 500 to 549 in hashLogs, so no two logs are made from
                // the same seed.
                ok = ok && writeNoise(path, DownloadBytes, 100 + i) &&
                        sim->setLogFileFromDisk(name, path);
                m_downloads << name;
            }
        }
        return m_downloads;
    }

    // A folder of local logs the simulator also lists, with the same contents.
    const QStringList &hashLogs()
    {
        if (m_hashed.isEmpty()) {
            QDir().mkpath(folder("synced"));
            for (int i = 0; i < HashCount; ++i) {
                const QString name = logName("lap", i);
                const QString path = QDir(folder("synced")).filePath(name);
                // The simulator is given the very file in the synced folder, so the local and the
                // served log cannot differ.
                ok = ok && writeNoise(path, HashBytes, 500 + i) &&
                        sim->setLogFileFromDisk(name, path);
                // Full paths, unlike the bare names of downloadLogs, because xxhsum takes them as
                // arguments.
                m_hashed << QDir(folder("synced")).filePath(name);
            }
        }
        return m_hashed;
    }

    // Declared before sim so that it is destroyed after it: the served files outlive the
    // simulator. It needs room for 1 GB of download logs, 5 GB of hash logs and up to 1 GB each
    // for the copies by curl and the presenter.
    QTemporaryDir root;
    std::unique_ptr<DeviceSimulator> sim;
    bool ok = false;

private:
    QStringList m_downloads;
    QStringList m_hashed;
};

// Benchmark functions receive only the state, so the shared Bench reaches them through this
// pointer. It is set only while main runs the benchmarks.
Bench *theBench = nullptr;

// Processes this thread's events until the refresh ends, with no time limit. Callers do this
// outside their own timers, so fetching the list is not part of the reported rate.
void list(LogDownloadPresenter &presenter)
{
    presenter.refreshAvailableLogs();
    while (presenter.refreshing())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// Uses the seconds the caller summed over all iterations, not the library's clock: 3 iterations of
// 1,000 MB in 6 s give 500. Call it after the loop, when iterations() is the number run.
void reportRate(benchmark::State &state, double bytesPerIteration, double totalSeconds)
{
    state.counters["MB_per_s"] =
            bytesPerIteration * double(state.iterations()) / totalSeconds / 1e6;
}

void BM_PresenterDownloadsFiveLogs(benchmark::State &state)
{
    Bench &b = *theBench;
    const QStringList names = b.downloadLogs();
    LogDownloadPresenter presenter(b.sim->logServerUrl());
    presenter.set_localDownloadPath(QUrl::fromLocalFile(b.folder("presenter")));
    list(presenter);

    // Resident memory every 20 ms while the downloads run.
    qint64 baseline = residentBytes();
    // Starts at the baseline, so the growth cannot be negative. Both figures cover the whole
    // process, the simulator included.
    qint64 peak = baseline;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout,
                     [&peak] { peak = std::max(peak, residentBytes()); });
    sampler.start(20);

    double seconds = 0;
    int failures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QDir(b.folder("presenter")).removeRecursively();
        // Hashing still under way would otherwise take CPU time from the downloads about to be
        // timed.
        while (presenter.fileHasher()->busy())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        int finished = 0;
        // Connected before the first start, so that even a download that finishes at once is
        // counted.
        const QMetaObject::Connection done =
                QObject::connect(&presenter, &LogDownloadPresenter::downloadFinished,
                                 [&](const QString &, const QUrl &, bool success, const QString &) {
                                     ++finished;
                                     failures += success ? 0 : 1;
                                 });
        for (const QString &name : names)
            failures += presenter.startDownload(name).isEmpty() ? 1 : 0;
        while (finished < names.size())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // One span from the first start to the last finish, not the sum of five separate
        // downloads.
        seconds += double(timer.nsecsElapsed()) / 1e9;
        // The lambda holds a reference to this iteration's counter. Left connected, it would write
        // to a dead variable in the next iteration and count each failure again.
        QObject::disconnect(done);
    }
    reportRate(state, double(DownloadBytes) * DownloadCount, seconds);
    state.counters["rss_growth_MB"] = double(peak - baseline) / 1e6;
    state.counters["failures"] = failures;
}

void BM_CurlDownloadsFiveLogs(benchmark::State &state)
{
    Bench &b = *theBench;
    const QStringList names = b.downloadLogs();
    // With --fail an HTTP error gives a non-zero exit code, which is counted below, instead of
    // saving the error page as a log.
    QStringList arguments { QStringLiteral("--silent"), QStringLiteral("--fail"),
                            QStringLiteral("--parallel"), QStringLiteral("--parallel-max"),
                            QString::number(DownloadCount) };
    for (const QString &name : names) {
        QUrl url = b.sim->logServerUrl();
        url.setPath(QStringLiteral("/logs/") + name);
        // curl pairs each --output with a URL by order, so every log adds its own pair.
        arguments << QStringLiteral("--output") << QDir(b.folder("curl")).filePath(name)
                  << url.toString();
    }
    double seconds = 0;
    int failures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QDir(b.folder("curl")).removeRecursively();
        // curl does not create the output folder by itself without being told to.
        QDir().mkpath(b.folder("curl"));
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        QProcess curl;
        curl.start(QStringLiteral("curl"), arguments);
        // Waits without a time limit and without running this thread's event loop, so the server
        // must not depend on that loop to answer. The measured time includes starting the process.
        curl.waitForFinished(-1);
        seconds += double(timer.nsecsElapsed()) / 1e9;
        failures += curl.exitCode() == 0 ? 0 : 1;
    }
    reportRate(state, double(DownloadBytes) * DownloadCount, seconds);
    state.counters["failures"] = failures;
}

void BM_PresenterChecksFiftyLogs(benchmark::State &state)
{
    Bench &b = *theBench;
    const QStringList paths = b.hashLogs();
    double seconds = 0;
    int notSynced = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new presenter: nothing cached, every file is read.
        LogDownloadPresenter presenter(b.sim->logServerUrl());
        list(presenter);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        // Set only after the listing is in, so the timer covers checking the folder and not
        // fetching the list.
        presenter.set_localDownloadPath(QUrl::fromLocalFile(b.folder("synced")));
        while (presenter.fileHasher()->busy())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // Taken before the results are looked through and the presenter is destroyed, so neither
        // lowers the rate.
        seconds += double(timer.nsecsElapsed()) / 1e9;
        for (const LogEntry &log : presenter.availableLogsModel()->logs())
            notSynced += log.name.startsWith(QLatin1String("lap")) &&
                    log.syncStatus != QLatin1String("Synced");
    }
    reportRate(state, double(HashBytes) * HashCount, seconds);
    state.counters["not_synced"] = notSynced;
}

void BM_XxhsumChecksFiftyLogs(benchmark::State &state)
{
    Bench &b = *theBench;
    const QStringList paths = b.hashLogs();
    double seconds = 0;
    int failures = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QProcess xxhsum;
        // One process gets all fifty paths. Its hashes are not compared with anything; only the
        // exit code is used.
        xxhsum.start(QStringLiteral("xxhsum"), QStringList { QStringLiteral("-H1") } + paths);
        xxhsum.waitForFinished(-1);
        seconds += double(timer.nsecsElapsed()) / 1e9;
        failures += xxhsum.exitCode() == 0 ? 0 : 1;
    }
    reportRate(state, double(HashBytes) * HashCount, seconds);
    state.counters["failures"] = failures;
}

}

// Benchmarks run in the order registered, so curl's makes the download logs and xxhsum's the hash
// logs. Real time is used because the tools' work happens in child processes, which this thread's
// CPU time leaves out.
BENCHMARK(BM_CurlDownloadsFiveLogs)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_PresenterDownloadsFiveLogs)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->UseRealTime();
BENCHMARK(BM_XxhsumChecksFiftyLogs)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_PresenterChecksFiftyLogs)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    {
        // The inner block destroys the simulator and deletes the logs before Shutdown, while the
        // application object still exists.
        Bench bench;
        if (!bench.ok) {
            qCritical("bench_logdownload: the simulator did not start");
            return 1;
        }
        theBench = &bench;
        benchmark::RunSpecifiedBenchmarks();
        theBench = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
