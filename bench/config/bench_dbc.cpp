// DBC import and export of the largest public DBC file of the test data and of a generated file
// of 2,000 messages x 16 signals, against canmatrix (Debian's python3-canmatrix) reading and
// writing the same files, measured in a subprocess in the same run; and the import of every
// public file of the test data against canmatrix reading it: the file's data set and its
// enumerations, all that canmatrix's reading gives, one row per file (BM_ImportPublic/<file>),
// then the smallest and the median speedup over them (BM_ImportPublicAll).
//
// The application's own message handler is installed, writing its app.log in a folder of the
// run's own and forwarding the user's messages to a status presenter, as in the application: the
// import logs a line per message and per enumeration, and those lines are part of its cost
// (log_bytes counts what one import wrote to app.log). Qt's console handler behind it stays
// quiet: what a terminal costs is not the application's.
//
// The canmatrix rows report its best of three runs as measured inside the Python process (its
// start-up not counted): reading a file into its model, and writing its model to a new file. Our
// rows carry the counters canmatrix_ms (the same figure) and speedup (canmatrix's time over
// ours; Google Benchmark shows it with "/s", as it computes it as a rate). Both write a new file
// each time; BM_ExportText makes the file's text without writing it.

#include "dbcexport.h"
#include "dbcimport.h"
#include "messagehandler.h"
#include "messages.pb.h"
#include "statuspresenter.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace {

constexpr int generatedMessages = 2000;
constexpr int signalsPerMessage = 16;

void quietConsole(QtMsgType, const QMessageLogContext &, const QString &)
{
}

// The application's log of this run.
QString &logPath()
{
    static QString path;
    return path;
}

qint64 logSize()
{
    return QFileInfo(logPath()).size();
}

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString largestFile()
{
    return QStringLiteral(LUMARET_DBC_DATA "/public/vw_pq.dbc");
}

// 2,000 messages of 16 four-bit signals in both byte orders, a quarter of them extended, with
// varied scaling and units, written by our own writer.
QString generatedFile()
{
    static const QString path = [] {
        api::CanTxMessageGroup group;
        group.set_note("generated for the benchmark");
        for (int m = 0; m < generatedMessages; ++m) {
            api::CanTxConfig *message = group.add_configs();
            message->set_canid(0x100 + m);
            message->set_extendedid(m % 4 == 0);
            message->set_name("Message_" + std::to_string(m));
            message->set_length(8);
            const bool bigEndian = m % 2 == 1;
            for (int s = 0; s < signalsPerMessage; ++s) {
                api::SignalConfig *signal = message->add_signalconfigs();
                signal->set_dbcsignalname("M" + std::to_string(m) + "_Signal_" + std::to_string(s));
                signal->set_dbcunits(s % 3 == 0 ? "kPa" : s % 3 == 1 ? "degC" : "");
                signal->set_bitstart(4 * s);
                signal->set_length(4);
                signal->set_endianness(bigEndian ? api::BigEndian : api::LittleEndian);
                signal->set_issigned(s % 2 == 1);
                signal->set_factor(1.0 + (m + s) % 7 * 0.25);
                signal->set_offset(s % 5 == 0 ? 0.0 : -40.0 + s);
            }
        }
        const QString file = folder().filePath(QStringLiteral("generated.dbc"));
        if (!exportCanTxGroupToDbc(group, QUrl::fromLocalFile(file).toString(), nullptr))
            qFatal("cannot write the generated DBC file");
        return file;
    }();
    return path;
}

// The public DBC files of the test data, by name.
const QStringList &publicFiles()
{
    static const QStringList files = [] {
        QStringList names = QDir(QStringLiteral(LUMARET_DBC_DATA "/public"))
                                    .entryList({ QStringLiteral("*.dbc") }, QDir::Files, QDir::Name);
        for (QString &name : names)
            name = QStringLiteral(LUMARET_DBC_DATA "/public/") + name;
        return names;
    }();
    return files;
}

QString fileOf(int which)
{
    return which == 0 ? largestFile() : generatedFile();
}

// canmatrix's best time of three, in seconds, for "time-read" or "time-write"; cached per file.
double canmatrixSeconds(const QString &command, const QString &file)
{
    static std::map<std::pair<QString, QString>, double> measured;
    const auto key = std::make_pair(command, file);
    if (const auto found = measured.find(key); found != measured.end())
        return found->second;
    QProcess process;
    process.start(QStringLiteral(SYSTEM_PYTHON),
                  { QStringLiteral(CANMATRIX_JUDGE), command, file, QStringLiteral("3") });
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        qFatal("canmatrix failed: %s", process.readAllStandardError().constData());
    const double seconds = process.readAllStandardOutput().trimmed().toDouble();
    measured[key] = seconds;
    return seconds;
}

// speedup: canmatrix's seconds over ours per iteration (wall time, paused parts left out).
void report(benchmark::State &state, double canmatrix)
{
    state.counters["canmatrix_ms"] = canmatrix * 1000.0;
    state.counters["speedup"] =
            benchmark::Counter(canmatrix, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Import(benchmark::State &state)
{
    const QString file = fileOf(int(state.range(0)));
    const double canmatrix = canmatrixSeconds(QStringLiteral("time-read"), file);
    for (auto _ : state) {
        auto group = importCanTxGroupFromDbc(file, nullptr, QString());
        benchmark::DoNotOptimize(group);
    }
    report(state, canmatrix);
}

// Each public file's speedup, by name, for BM_ImportPublicAll.
std::map<QString, double> &publicSpeedups()
{
    static std::map<QString, double> speedups;
    return speedups;
}

// Everything a file gives the application: its data set and its enumerations.
void BM_ImportPublic(benchmark::State &state, const QString &file)
{
    const double canmatrix = canmatrixSeconds(QStringLiteral("time-read"), file);
    const qint64 logBefore = logSize();
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        auto group = importCanTxGroupFromDbc(file, nullptr, QString());
        benchmark::DoNotOptimize(group);
        auto enums = importUserEnumsFromDbc(file, 1);
        benchmark::DoNotOptimize(enums);
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9 / double(state.iterations());
    AppLog::flush();
    report(state, canmatrix);
    state.counters["log_bytes"] = double(logSize() - logBefore) / double(state.iterations());
    state.counters["file_kB"] = double(QFileInfo(file).size()) / 1024.0;
    // The last run of a row is the one it reports.
    publicSpeedups()[QFileInfo(file).fileName()] = canmatrix / seconds;
}

// The speedups of the per-file rows run before it: the smallest, with the file it belongs to in
// the label, the median, and how many files stayed under 20 times canmatrix's speed.
void BM_ImportPublicAll(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(0);
    std::vector<std::pair<double, QString>> speedups;
    for (const auto &[name, speedup] : publicSpeedups()) {
        if (speedup > 0)
            speedups.emplace_back(speedup, name);
    }
    if (speedups.empty()) {
        state.SkipWithError("no BM_ImportPublic row ran before");
        return;
    }
    std::sort(speedups.begin(), speedups.end());
    const size_t n = speedups.size();
    const double median = n % 2 ? speedups[n / 2].first
                                : (speedups[n / 2 - 1].first + speedups[n / 2].first) / 2;
    state.counters["files"] = double(n);
    state.counters["worst_speedup"] = speedups.front().first;
    state.counters["median_speedup"] = median;
    state.counters["under_20x"] = double(std::count_if(
            speedups.begin(), speedups.end(), [](const auto &s) { return s.first < 20.0; }));
    state.SetLabel("worst: " + speedups.front().second.toStdString());
}

void BM_Export(benchmark::State &state)
{
    const QString file = fileOf(int(state.range(0)));
    const double canmatrix = canmatrixSeconds(QStringLiteral("time-write"), file);
    const auto group = importCanTxGroupFromDbc(file, nullptr, QString());
    const QString target =
            QUrl::fromLocalFile(folder().filePath(QStringLiteral("out.dbc"))).toString();
    const QString targetPath = QUrl(target).toLocalFile();
    for (auto _ : state) {
        // A new file each time, as canmatrix writes: replacing one costs the file system more.
        state.PauseTiming();
        QFile::remove(targetPath);
        state.ResumeTiming();
        if (!exportCanTxGroupToDbc(*group, target, nullptr))
            state.SkipWithError("export failed");
    }
    report(state, canmatrix);
}

void BM_ExportText(benchmark::State &state)
{
    const QString file = fileOf(int(state.range(0)));
    const double canmatrix = canmatrixSeconds(QStringLiteral("time-write"), file);
    const auto group = importCanTxGroupFromDbc(file, nullptr, QString());
    for (auto _ : state) {
        const QByteArray text = dbcTextOfGroup(*group, nullptr);
        benchmark::DoNotOptimize(text.data());
    }
    report(state, canmatrix);
}

void BM_CanmatrixRead(benchmark::State &state)
{
    const double seconds =
            canmatrixSeconds(QStringLiteral("time-read"), fileOf(int(state.range(0))));
    for (auto _ : state)
        state.SetIterationTime(seconds);
}

void BM_CanmatrixWrite(benchmark::State &state)
{
    const double seconds =
            canmatrixSeconds(QStringLiteral("time-write"), fileOf(int(state.range(0))));
    for (auto _ : state)
        state.SetIterationTime(seconds);
}

// One message whose signal line repeats the start of a signal rule without its comma, as a
// hostile or damaged file may: the import must stay linear in the line's length.
void BM_ImportMalformedSignalLine(benchmark::State &state)
{
    const qsizetype bytes = qsizetype(state.range(0)) * 1024 * 1024;
    const QByteArray start = "SG_ a:1|1@1+(";
    QByteArray line;
    line.reserve(bytes + start.size());
    while (line.size() < bytes)
        line += start;
    const QString file = folder().filePath(QStringLiteral("malformed-%1.dbc").arg(state.range(0)));
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write("BO_ 1 A: 8 T\n" + line + '\n') < 0)
            qFatal("cannot write the malformed DBC file");
    }
    for (auto _ : state) {
        const QList<api::CanTxConfig> messages = parseDbcMessages(file, nullptr);
        benchmark::DoNotOptimize(messages.data());
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * bytes);
}

// Argument 0: the largest public file (vw_pq.dbc); 1: the generated 2,000 x 16 file.
BENCHMARK(BM_Import)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportText)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
// Megabytes of the malformed line.
BENCHMARK(BM_ImportMalformedSignalLine)
        ->Arg(1)
        ->Arg(4)
        ->Arg(10)
        ->Complexity(benchmark::oN)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanmatrixRead)
        ->Arg(0)
        ->Arg(1)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanmatrixWrite)
        ->Arg(0)
        ->Arg(1)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);

}

int main(int argc, char **argv)
{
    // The application's handler, before which Qt's console handler is replaced by a quiet one.
    qInstallMessageHandler(quietConsole);
    QTemporaryDir logFolder;
    if (!logFolder.isValid())
        qFatal("cannot make a folder for app.log");
    StatusPresenter status;
    AppLog::setStatusPresenter(&status);
    AppLog::installMessageHandler();
    AppLog::openLogFile(QDir(logFolder.path()));
    logPath() = logFolder.filePath(QStringLiteral("app.log"));

    for (const QString &file : publicFiles()) {
        benchmark::RegisterBenchmark(
                ("BM_ImportPublic/" + QFileInfo(file).fileName()).toStdString().c_str(),
                [file](benchmark::State &state) { BM_ImportPublic(state, file); })
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_ImportPublicAll", BM_ImportPublicAll)
            ->UseManualTime()
            ->Iterations(1);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    AppLog::setStatusPresenter(nullptr);
    return 0;
}
