// The data logger under the display's load: recording batches of 200, 500 and 1,000 channels
// into a full ring (CPU share at 100 batches a second, and memory per channel), the window
// queries of three plots of eight channels over the full ring per frame, and saving and loading
// 60,000 samples of 200 channels against the capnp command line and the capnp library on the same
// message.

#include "datalogfile.capnp.h"
#include "datalogfile.h"
#include "datalogger.h"

#include <benchmark/benchmark.h>
#include <capnp/serialize-packed.h>
#include <cmath>
#include <fcntl.h>
#include <fstream>
#include <kj/io.h>
#include <memory>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

constexpr int ring = DataLogger::capacity;

/// Resident memory of the process in bytes.
qint64 residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    qint64 pages = 0;
    qint64 resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

/// A hundred batches of the given channels with values that change from batch to batch.
QList<LiveValues> makeBatches(int channels)
{
    QList<LiveValues> batches;
    for (int b = 0; b < 100; ++b) {
        LiveValues batch;
        batch.reserve(channels);
        for (int c = 0; c < channels; ++c)
            batch.append({ TavrelId(TavrelId::VersionBit | quint32(c + 1)),
                           QVariant(std::sin(0.01 * b + c) * 1000) });
        batches.append(batch);
    }
    return batches;
}

/// A logger whose ring is full with the given channels, 10 ms between samples.
std::unique_ptr<DataLogger> fullLogger(int channels)
{
    auto logger = std::make_unique<DataLogger>(nullptr);
    const QList<LiveValues> batches = makeBatches(channels);
    for (int i = 0; i < ring; ++i) {
        logger->logLiveValues(qulonglong(i) * 10, batches.at(i % 100));
        if (i % 1000 == 0)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    return logger;
}

void logLiveValues(benchmark::State &state)
{
    const int channels = int(state.range(0));
    const QList<LiveValues> batches = makeBatches(channels);

    // Memory per channel: what the first batch of new channels allocates.
    const qint64 before = residentBytes();
    auto logger = std::make_unique<DataLogger>(nullptr);
    logger->logLiveValues(1, batches.first());
    const double perChannel = double(residentBytes() - before) / channels;
    for (int i = 1; i < ring; ++i)
        logger->logLiveValues(qulonglong(i) * 10, batches.at(i % 100));
    QCoreApplication::processEvents();

    qulonglong t = qulonglong(ring) * 10;
    int n = 0;
    for (auto _ : state) {
        logger->logLiveValues(t, batches.at(n % 100));
        t += 10;
        // The queued announcements are delivered as the event loop would, once per frame.
        if (++n % 4 == 0)
            QCoreApplication::processEvents();
    }
    state.counters["bytes_per_channel"] = perChannel;
    state.counters["spec_bytes_per_channel"] = 2.0 * ring * sizeof(float);
    // CPU seconds per recorded second at 100 batches a second, as a percentage of one core.
    state.counters["core_pct_at_100Hz"] =
            benchmark::Counter(double(state.iterations()) / 10000.0,
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * channels);
}
BENCHMARK(logLiveValues)
        ->Arg(200)
        ->Arg(500)
        ->Arg(1000)
        ->Iterations(3000)
        ->Unit(benchmark::kMicrosecond);

/// One frame of three plots with eight channels each, over the whole ring: the paused window
/// (windowSeries) and the live one (followSeries).
void windowSeries(benchmark::State &state)
{
    static const std::unique_ptr<DataLogger> logger = fullLogger(24);
    const bool follow = state.range(0) != 0;
    const TimestampMs start = logger->oldestRecordedData();
    const TimestampMs end = logger->newestRecordedData();
    QList<float> traces[24];
    qsizetype points = 0;
    for (auto _ : state) {
        for (int c = 0; c < 24; ++c) {
            const TavrelId::Raw id = TavrelId::VersionBit | quint32(c + 1);
            if (follow)
                logger->followSeries(id, end, end - start + 1000, traces[c], true);
            else
                logger->windowSeries(id, start, end, 1000, traces[c], true);
            points += traces[c].size() / 2;
        }
        benchmark::DoNotOptimize(traces);
    }
    state.counters["points_per_frame"] = double(points) / double(state.iterations());
    state.SetLabel(follow ? "follow" : "window");
}
BENCHMARK(windowSeries)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// The saved file of 60,000 samples of 200 channels, made once, with its folder.
struct SavedLog
{
    QTemporaryDir folder;
    QString file;
    std::unique_ptr<DataLogger> logger;

    SavedLog() : file(folder.filePath(QStringLiteral("bench.dlf"))), logger(fullLogger(200))
    {
        if (!logger->saveDataLogFile(file))
            qFatal("cannot save the benchmark log");
    }

    static SavedLog &instance()
    {
        static SavedLog log;
        return log;
    }
};

void save(benchmark::State &state)
{
    SavedLog &log = SavedLog::instance();
    const QString file = log.folder.filePath(QStringLiteral("again.dlf"));
    for (auto _ : state) {
        if (!log.logger->saveDataLogFile(file))
            state.SkipWithError("save failed");
    }
    state.counters["file_MB"] = double(QFile(file).size()) / 1e6;
}
BENCHMARK(save)->Unit(benchmark::kMillisecond)->UseRealTime();

void load(benchmark::State &state)
{
    SavedLog &log = SavedLog::instance();
    DataLogger logger(nullptr);
    for (auto _ : state) {
        if (!logger.loadDataLogFile(log.file))
            state.SkipWithError("load failed");
    }
}
BENCHMARK(load)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The capnp library unpacking the same file in this process: the message read from the file
/// descriptor with the reader's limits raised as the logger raises them, and each channel's
/// values found, nothing copied.
void capnpLibraryUnpack(benchmark::State &state)
{
    const QByteArray file = QFile::encodeName(SavedLog::instance().file);
    capnp::ReaderOptions options;
    options.traversalLimitInWords = DataLogFile::traversalLimitWords;
    options.nestingLimit = DataLogFile::nestingLimit;
    for (auto _ : state) {
        const kj::AutoCloseFd fd(::open(file.constData(), O_RDONLY | O_CLOEXEC));
        if (fd.get() < 0) {
            state.SkipWithError("cannot open the file");
            break;
        }
        capnp::PackedFdMessageReader message(fd.get(), options);
        const auto root = message.getRoot<dlf::DataLogFile>();
        size_t values = root.getTimestamps().size();
        for (const auto channel : root.getChannels())
            values += channel.getValues().size();
        benchmark::DoNotOptimize(values);
    }
}
BENCHMARK(capnpLibraryUnpack)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The capnp command line on the same message, timed from start to exit, with stdin from a
/// file and stdout thrown away.
void commandLine(benchmark::State &state, const QStringList &arguments, const QString &input)
{
    const QString schema = QStringLiteral(DATALOGFILE_SCHEMA);
    QStringList withSchema = arguments;
    withSchema.replaceInStrings(QStringLiteral("<schema>"), schema);
    for (auto _ : state) {
        QProcess process;
        process.setStandardInputFile(input);
        process.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        process.start(QStringLiteral("capnp"), withSchema);
        if (!process.waitForFinished(600000) || process.exitCode() != 0) {
            state.SkipWithError("capnp failed");
            break;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}

/// The message unpacked and as text, made once from the saved file by the command line.
QString convertedInput(const QString &format)
{
    SavedLog &log = SavedLog::instance();
    const QString path = log.folder.filePath(QStringLiteral("bench.") + format);
    if (QFile::exists(path))
        return path;
    QProcess process;
    process.setStandardInputFile(log.file);
    process.setStandardOutputFile(path);
    process.start(QStringLiteral("capnp"),
                  { QStringLiteral("convert"), QStringLiteral("packed:") + format,
                    QStringLiteral(DATALOGFILE_SCHEMA), QStringLiteral("DataLogFile") });
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        qFatal("capnp convert failed");
    return path;
}

void capnpEncodePackedFromText(benchmark::State &state)
{
    commandLine(state,
                { QStringLiteral("encode"), QStringLiteral("--packed"), QStringLiteral("<schema>"),
                  QStringLiteral("DataLogFile") },
                convertedInput(QStringLiteral("text")));
}
BENCHMARK(capnpEncodePackedFromText)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

void capnpPackFromBinary(benchmark::State &state)
{
    commandLine(state, { QStringLiteral("convert"), QStringLiteral("binary:packed") },
                convertedInput(QStringLiteral("binary")));
}
BENCHMARK(capnpPackFromBinary)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void capnpDecodePackedToText(benchmark::State &state)
{
    commandLine(state,
                { QStringLiteral("decode"), QStringLiteral("--packed"), QStringLiteral("<schema>"),
                  QStringLiteral("DataLogFile") },
                SavedLog::instance().file);
}
BENCHMARK(capnpDecodePackedToText)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

void capnpUnpackToBinary(benchmark::State &state)
{
    commandLine(state, { QStringLiteral("convert"), QStringLiteral("packed:binary") },
                SavedLog::instance().file);
}
BENCHMARK(capnpUnpackToBinary)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
