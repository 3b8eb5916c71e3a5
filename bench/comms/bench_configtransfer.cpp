// Configuration transfer between the display simulator (in-process, over loopback) and the
// device file cache, through the communications service on its own thread: a read into an
// empty cache and a write to an empty display of a configuration with 200 images and 20 MB of
// media, and the upload of one file of growing size, whose deadline grows with it.
// The baselines: a bare gRPC client making the same calls from this thread, one file in each
// DownloadFiles and UploadFiles call as the application makes them, writing the files it reads
// with plain file writes and reading the files it sends with plain file reads. Each baseline
// runs first; the application's row beside it gives its time (bare_ms) and the application's
// speed as a share of it (of_bare: the baseline's time over the application's).

#include "communications.h"
#include "devicechannel.h"
#include "devicesimulator.h"
#include "filecollection.h"
#include "filespresenter.h"
#include "messages_dash.pb.h"
#include "services.grpc.pb.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstring>
#include <ctime>
#include <grpcpp/channel.h>
#include <grpcpp/client_context.h>
#include <memory>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

namespace {

constexpr int ImageCount = 200;
constexpr qsizetype ImageSize = 20 * 1024;
constexpr int MediaCount = 4;
constexpr qsizetype MediaSize = 5 * 1000 * 1000;

QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    generator.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

/// A PNG image of noise, of about `size` bytes: the read checks every image by decoding it.
QByteArray noiseImage(qsizetype size, quint32 seed)
{
    const int side = int(std::sqrt(double(size) / 3));
    const QByteArray noise = randomBytes(qsizetype(side) * side * 4, seed);
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        std::memcpy(image.scanLine(y), noise.constData() + qsizetype(y) * side * 4, side * 4);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

/// A movie file: its first box, the movie's box, then noise as its media data, so that the
/// check every file from the display meets takes it.
QByteArray movie(qsizetype size, quint32 seed)
{
    const QByteArray header("\0\0\0\x18"
                            "ftypisom"
                            "\0\0\x02\0"
                            "isomiso2"
                            "\0\0\0\x08"
                            "moov",
                            32);
    QByteArray mediaHeader(4, '\0');
    qToBigEndian(quint32(size - header.size()), mediaHeader.data());
    mediaHeader += "mdat";
    return header + mediaHeader + randomBytes(size - header.size() - mediaHeader.size(), seed);
}

/// The configuration's files by name: 200 images and 20 MB of media.
const QMap<QString, QByteArray> &configurationFiles()
{
    static const QMap<QString, QByteArray> files = [] {
        QMap<QString, QByteArray> made;
        for (int i = 0; i < ImageCount; ++i)
            made.insert(QStringLiteral("images/gauge-%1.png").arg(i), noiseImage(ImageSize, i));
        for (int i = 0; i < MediaCount; ++i)
            made.insert(QStringLiteral("media/clip-%1.mp4").arg(i), movie(MediaSize, 1000 + i));
        return made;
    }();
    return files;
}

double megabytes(const QMap<QString, QByteArray> &files)
{
    qsizetype total = 0;
    for (const QByteArray &data : files)
        total += data.size();
    return double(total) / 1e6;
}

/// The simulator, the file collections and the service on its thread, connected.
class Bench
{
public:
    Bench()
        : library(root.filePath(QStringLiteral("library"))),
          device(root.filePath(QStringLiteral("device"))), files(&library, &device)
    {
        DeviceSimulator::Options options;
        options.canBurstPeriodMs = 0;
        options.liveIntervalMs = 100;
        sim = std::make_unique<DeviceSimulator>(options);
        sim->start();
        comms = new communications;
        comms->setGrpcPort(sim->ports().grpc);
        comms->set_forceLocalhostConnection(true);
        QObject::connect(
                comms, &communications::connectedChanged, comms,
                [this](bool connected) { ready = connected; }, Qt::DirectConnection);
        QObject::connect(
                comms, &communications::configurationAndImagesSent, comms, [this](bool) { ++sent; },
                Qt::DirectConnection);
        QObject::connect(
                comms, &communications::configurationAndImagesReceived, comms,
                [this](bool) { ++received; }, Qt::DirectConnection);
        comms->moveToThread(&thread);
        QMetaObject::invokeMethod(comms, "init", Qt::QueuedConnection);
        thread.start();
        while (!ready)
            QThread::msleep(20);
        // Let the connect sequence finish before measuring.
        QThread::msleep(300);
    }

    ~Bench()
    {
        if (communications::stopThread(comms, &thread))
            delete comms;
    }

    template<typename F>
    void onCommsThread(F f)
    {
        QMetaObject::invokeMethod(comms, std::move(f), Qt::BlockingQueuedConnection);
    }

    QTemporaryDir root;
    FileCollection library;
    FileCollection device;
    FilesPresenter files;
    std::unique_ptr<DeviceSimulator> sim;
    QThread thread;
    communications *comms = nullptr;
    std::atomic<bool> ready = false;
    std::atomic<int> sent = 0;
    std::atomic<int> received = 0;
};

// Made by main, inside the application object's life.
Bench *theBench = nullptr;

// The baselines' milliseconds per run, for the application's rows that follow them.
double bareReadMs = 0;
double bareWriteMs = 0;

void reportAgainstBare(benchmark::State &state, double totalMs, double bareMs)
{
    if (bareMs <= 0)
        return;
    const double ms = totalMs / double(state.iterations());
    state.counters["bare_ms"] = bareMs;
    state.counters["of_bare"] = bareMs / ms;
}

Bench &bench()
{
    return *theBench;
}

double threadCpuMs()
{
    timespec used {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6;
}

void reportPerMegabyte(benchmark::State &state, double mb, double totalMs, int completed)
{
    state.counters["MB"] = mb;
    state.counters["ms_per_MB"] = totalMs / double(state.iterations()) / mb;
    state.counters["MB/s"] = mb * double(state.iterations()) / (totalMs / 1000.0);
    state.counters["complete"] = double(completed) / double(state.iterations());
}

/// The processor time of the communications thread over a run of calls made on it.
class CommsThreadCpu
{
public:
    explicit CommsThreadCpu(Bench &bench) : m_bench(bench) { }
    template<typename F>
    double run(F f)
    {
        double ms = 0;
        m_bench.onCommsThread([&] {
            const double start = threadCpuMs();
            f();
            ms = threadCpuMs() - start;
        });
        return ms;
    }

private:
    Bench &m_bench;
};

// Writes `config` with the cache's files once per iteration, each time to a display without
// files; returns the total time in milliseconds.
double timeWritesToEmptyDisplay(benchmark::State &state,
                                const std::shared_ptr<api::DashFunctionConfig> &config)
{
    Bench &b = bench();
    double totalMs = 0;
    double cpuMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.sim->clearFiles();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        cpuMs += CommsThreadCpu(b).run(
                [&b, config] { b.comms->sendConfiguration(config, &b.files); });
        totalMs += double(timer.nsecsElapsed()) / 1e6;
    }
    state.counters["thread_cpu_ms"] = cpuMs / double(state.iterations());
    return totalMs;
}

void BM_ReadIntoEmptyCache(benchmark::State &state)
{
    Bench &b = bench();
    b.sim->clearFiles();
    for (auto it = configurationFiles().begin(); it != configurationFiles().end(); ++it)
        b.sim->setFile(it.key(), it.value());
    double totalMs = 0;
    double cpuMs = 0;
    const int before = b.received;
    for (auto _ : state) {
        state.PauseTiming();
        b.device.clear();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        cpuMs += CommsThreadCpu(b).run([&b] { b.comms->readFunctionConfig(&b.files); });
        totalMs += double(timer.nsecsElapsed()) / 1e6;
    }
    reportPerMegabyte(state, megabytes(configurationFiles()), totalMs, b.received - before);
    state.counters["thread_cpu_ms"] = cpuMs / double(state.iterations());
    reportAgainstBare(state, totalMs, bareReadMs);
}

void BM_WriteToEmptyDisplay(benchmark::State &state)
{
    Bench &b = bench();
    b.device.clear();
    for (auto it = configurationFiles().begin(); it != configurationFiles().end(); ++it)
        b.device.writeFile(it.key(), it.value());
    auto config = std::make_shared<api::DashFunctionConfig>(b.sim->functionConfig());
    const int before = b.sent;
    const double totalMs = timeWritesToEmptyDisplay(state, config);
    reportPerMegabyte(state, megabytes(configurationFiles()), totalMs, b.sent - before);
    reportAgainstBare(state, totalMs, bareWriteMs);
}

/// The baseline client: the display's services on a channel of the application's arguments.
struct BareClient
{
    explicit BareClient(const QString &target)
        : channel(DeviceChannel::create(target)),
          common(api::BackendServiceCommon::NewStub(channel)),
          dash(api::BackendServiceDash::NewStub(channel))
    {
    }
    std::shared_ptr<grpc::Channel> channel;
    std::unique_ptr<api::BackendServiceCommon::Stub> common;
    std::unique_ptr<api::BackendServiceDash::Stub> dash;
};

// The same calls as the read: the channel database, the file list, each file by name, the
// configuration; each file written to a folder as it arrives.
void BM_BareClientRead(benchmark::State &state)
{
    Bench &b = bench();
    b.sim->clearFiles();
    for (auto it = configurationFiles().begin(); it != configurationFiles().end(); ++it)
        b.sim->setFile(it.key(), it.value());
    BareClient client(b.sim->grpcTarget());
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("images"));
    QDir(folder.path()).mkpath(QStringLiteral("media"));
    double totalMs = 0;
    double cpuMs = 0;
    int complete = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = threadCpuMs();
        const google::protobuf::Empty empty;
        bool ok = true;
        {
            grpc::ClientContext context;
            api::FileData database;
            ok = client.common->DownloadChannelDatabase(&context, empty, &database).ok() && ok;
        }
        api::FileInfos listed;
        {
            grpc::ClientContext context;
            ok = client.common->ListFiles(&context, empty, &listed).ok() && ok;
        }
        for (const api::FileInfo &info : listed.fileinfo()) {
            api::FileNames request;
            request.add_name(info.name());
            api::FileDatas reply;
            grpc::ClientContext context;
            ok = client.common->DownloadFiles(&context, request, &reply).ok() && ok;
            if (reply.files_size() != 1 || reply.files(0).name() != info.name()) {
                ok = false;
                continue;
            }
            QFile file(folder.filePath(QString::fromStdString(info.name())));
            ok = file.open(QIODevice::WriteOnly) && ok;
            const std::string &data = reply.files(0).data();
            ok = file.write(data.data(), qint64(data.size())) == qint64(data.size()) && ok;
        }
        api::DashFunctionConfig config;
        {
            grpc::ClientContext context;
            ok = client.dash->GetConfig(&context, empty, &config).ok() && ok;
        }
        cpuMs += threadCpuMs() - cpuStart;
        totalMs += double(timer.nsecsElapsed()) / 1e6;
        complete += ok && listed.fileinfo_size() == int(configurationFiles().size()) ? 1 : 0;
    }
    reportPerMegabyte(state, megabytes(configurationFiles()), totalMs, complete);
    state.counters["thread_cpu_ms"] = cpuMs / double(state.iterations());
    bareReadMs = totalMs / double(state.iterations());
}

// The same calls as the write to a display without files: the file list, each file uploaded
// as read from its folder, the configuration.
void BM_BareClientWrite(benchmark::State &state)
{
    Bench &b = bench();
    BareClient client(b.sim->grpcTarget());
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("images"));
    QDir(folder.path()).mkpath(QStringLiteral("media"));
    for (auto it = configurationFiles().begin(); it != configurationFiles().end(); ++it) {
        QFile file(folder.filePath(it.key()));
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size()) {
            state.SkipWithError("cannot write the files to send");
            return;
        }
    }
    const api::DashFunctionConfig config = b.sim->functionConfig();
    double totalMs = 0;
    double cpuMs = 0;
    int complete = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.sim->clearFiles();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = threadCpuMs();
        bool ok = true;
        api::FileInfos listed;
        {
            grpc::ClientContext context;
            ok = client.common->ListFiles(&context, google::protobuf::Empty(), &listed).ok() && ok;
        }
        for (auto it = configurationFiles().begin(); it != configurationFiles().end(); ++it) {
            QFile file(folder.filePath(it.key()));
            ok = file.open(QIODevice::ReadOnly) && ok;
            api::FileDatas request;
            api::FileData *data = request.add_files();
            data->set_name(it.key().toStdString());
            const QByteArray bytes = file.readAll();
            data->set_data(bytes.constData(), size_t(bytes.size()));
            google::protobuf::Empty response;
            grpc::ClientContext context;
            ok = client.common->UploadFiles(&context, request, &response).ok() && ok;
        }
        {
            google::protobuf::Empty response;
            grpc::ClientContext context;
            ok = client.dash->PutConfig(&context, config, &response).ok() && ok;
        }
        cpuMs += threadCpuMs() - cpuStart;
        totalMs += double(timer.nsecsElapsed()) / 1e6;
        complete += ok ? 1 : 0;
    }
    reportPerMegabyte(state, megabytes(configurationFiles()), totalMs, complete);
    state.counters["thread_cpu_ms"] = cpuMs / double(state.iterations());
    bareWriteMs = totalMs / double(state.iterations());
}

// One file of state.range(0) bytes written to a display that lacks it: the whole write, of
// which the single UploadFiles call is nearly all. "complete" is 1 when the display took it.
void BM_UploadOneFile(benchmark::State &state)
{
    Bench &b = bench();
    const qsizetype size = state.range(0);
    b.device.clear();
    const QMap<QString, QByteArray> one = { { QStringLiteral("media/large.mp4"),
                                              randomBytes(size, 77) } };
    b.device.writeFile(one.firstKey(), one.first());
    auto config = std::make_shared<api::DashFunctionConfig>();
    const int before = b.sent;
    const double totalMs = timeWritesToEmptyDisplay(state, config);
    state.counters["ms_per_upload"] = totalMs / double(state.iterations());
    reportPerMegabyte(state, megabytes(one), totalMs, b.sent - before);
}

}

BENCHMARK(BM_BareClientRead)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ReadIntoEmptyCache)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareClientWrite)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WriteToEmptyDisplay)->Unit(benchmark::kMillisecond)->Iterations(5);
// Up to the largest message the display takes (20 MiB) and one byte beyond it.
BENCHMARK(BM_UploadOneFile)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->Arg(1 << 20)
        ->Arg(4 << 20)
        ->Arg(16 << 20)
        ->Arg((20 << 20) - 64)
        ->Arg((20 << 20) + 1);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    {
        Bench bench;
        theBench = &bench;
        benchmark::RunSpecifiedBenchmarks();
        theBench = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
