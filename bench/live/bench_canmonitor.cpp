// A full CAN stream: 4 buses x 8,000 frames a second from the display simulator for 10 s, through
// the data stream receiver to the CAN table. Modes, in one run: the receiver alone (frames
// counted on its thread), the table through its bounded hand-over, the same with the table paused,
// and, for comparison, one queued call per frame as a plain automatic connection would make.
// Reported: frames a second the simulator sent and the table took in, GUI-thread CPU per second,
// and resident memory at the start, at the end and at its peak (sampled every 100 ms).

#include "benchsupport.h"
#include "canmessagelistmodel.h"
#include "datastreams.h"
#include "devicesimulator.h"

#include <atomic>
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

using namespace BenchSupport;

namespace {

enum Mode { ReceiverAlone, Table, TablePaused, QueuedPerFrame };

constexpr int Buses = 4;
constexpr int FramesPerSecond = 8000;

void BM_CanStream(benchmark::State &state)
{
    const Mode mode = Mode(state.range(0));
    const int seconds = int(state.range(1));
    DeviceSimulator::Options options;
    options.canBurstPeriodMs = 0;
    DeviceSimulator sim(options);
    QString error;
    if (!sim.start(&error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }

    QThread receiverThread;
    auto *streams = new DataStreams(sim.grpcTarget());
    CanMessageListModel model;
    model.setPaused(mode == TablePaused);
    std::atomic<quint64> received { 0 };
    QObject::connect(
            streams, &DataStreams::canMessageReceived, streams,
            [&](const QString &, int, const QList<uint> &) { ++received; },
            Qt::DirectConnection);
    if (mode == Table || mode == TablePaused)
        QObject::connect(
                streams, &DataStreams::canMessageReceived, &model,
                [&model](const QString &device, int address, const QList<uint> &data) {
                    model.queueMessage(device, address, data);
                },
                Qt::DirectConnection);
    if (mode == QueuedPerFrame)
        QObject::connect(streams, &DataStreams::canMessageReceived, &model,
                         &CanMessageListModel::addMessage);
    streams->moveToThread(&receiverThread);
    receiverThread.start();
    const pthread_t receiverHandle = nativeThreadOf(streams);
    const pthread_t guiHandle = pthread_self();
    QMetaObject::invokeMethod(streams, "run", Qt::QueuedConnection);
    runEvents(500);
    QStringList buses;
    for (int bus = 0; bus < Buses; ++bus)
        buses << QStringLiteral("can%1").arg(bus);
    sim.setCanTraffic({ buses, FramesPerSecond, 64 });
    runEvents(1000);

    qint64 peakKiB = residentKiB();
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, &sampler,
                     [&] { peakKiB = std::max(peakKiB, residentKiB()); });
    sampler.start(100);

    const qint64 startKiB = residentKiB();
    const quint64 sentStart = sim.canTrafficFramesSent();
    const quint64 receivedStart = received;
    const quint64 takenStart = model.framesQueued();
    const double guiStart = threadCpuMs(guiHandle);
    const double receiverStart = threadCpuMs(receiverHandle);
    QElapsedTimer wall;
    wall.start();
    for (auto _ : state)
        runEvents(seconds * 1000);
    const double elapsed = double(wall.elapsed()) / 1000.0;
    const double guiMs = threadCpuMs(guiHandle) - guiStart;
    const double receiverMs = threadCpuMs(receiverHandle) - receiverStart;
    const qint64 endKiB = residentKiB();
    sampler.stop();
    const double sent = double(sim.canTrafficFramesSent() - sentStart);
    const double got = double(received - receivedStart);
    const double taken = double(model.framesQueued() - takenStart);

    sim.setCanTraffic({});
    streams->shutdown();
    receiverThread.quit();
    receiverThread.wait();
    delete streams;
    sim.stop();

    using benchmark::Counter;
    state.counters["sent/s"] = Counter(sent / elapsed);
    state.counters["received/s"] = Counter(got / elapsed);
    if (mode == Table)
        state.counters["table_took/s"] = Counter(taken / elapsed);
    state.counters["gui_cpu_ms/s"] = Counter(guiMs / elapsed);
    state.counters["rx_cpu_ms/s"] = Counter(receiverMs / elapsed);
    state.counters["rss_start_MiB"] = Counter(double(startKiB) / 1024.0);
    state.counters["rss_end_MiB"] = Counter(double(endKiB) / 1024.0);
    state.counters["rss_peak_MiB"] = Counter(double(peakKiB) / 1024.0);
    state.counters["rows"] = Counter(model.count());
    static const char *const labels[] = { "receiver alone", "table", "table paused",
                                          "queued per frame" };
    state.SetLabel(labels[mode]);
}

} // namespace

BENCHMARK(BM_CanStream)
        ->ArgsProduct({ { ReceiverAlone, Table, TablePaused, QueuedPerFrame }, { 10 } })
        ->ArgNames({ "mode", "seconds" })
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
