// The live road on the GUI thread: live batches from the display simulator at 100 Hz, through
// the data stream receiver, to the dispatcher, the live channel and event lists, the realtime
// store and the map of live values, for 200, 500, 1,000 and 5,000 channels. In the same run the
// receiver alone delivers the same batches to a consumer that only counts them. GUI-thread CPU per
// batch and the process's share of one core answer whether the window keeps up with the display.
// BM_LiveRoadDirect times the same GUI-thread work with the batches handed over in a loop.
// BM_FirstBatch times the batch that brings N channels never seen before, against the later
// batches of the same channels (BM_LaterBatch): the first should cost about as much as N times one
// channel, not N times N. BM_FirstBatchMapFloor is Qt's property map adding the same keys alone.

#include "benchsupport.h"
#include "channelmanager.h"
#include "datastreams.h"
#include "devicesimulator.h"
#include "livedatalistmodel.h"
#include "liveeventlistmodel.h"
#include "livevaluedispatcher.h"
#include "realtimechanneldata.h"
#include "realtimechannelvaluesmodel.h"

#include <benchmark/benchmark.h>
#include <memory>

#include <QCoreApplication>
#include <QQmlPropertyMap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

using namespace BenchSupport;

namespace {

/// The GUI thread's receivers of live batches, as main wires them.
struct Road
{
    explicit Road(ChannelManager *channels)
        : list(channels), events(channels), realtime(channels)
    {
        QObject::connect(&dispatcher, &LiveValueDispatcher::liveDataValuesRecieved, &list,
                         &LiveDataListModel::updateValues);
        QObject::connect(&dispatcher, &LiveValueDispatcher::liveEventsRecieved, &events,
                         &LiveEventListModel::updateEvents);
        QObject::connect(&realtime, &RealtimeChannelData::realtimeChannelValuesChanged, &map,
                         &RealtimeChannelValuesModel::updateChannelValues);
    }
    void connect(DataStreams *streams)
    {
        QObject::connect(streams, &DataStreams::liveValuesReceived, &dispatcher,
                         &LiveValueDispatcher::updateLiveValues);
        QObject::connect(streams, &DataStreams::liveValuesReceived, &realtime,
                         &RealtimeChannelData::realtimeChannelValuesUpdate);
    }

    LiveValueDispatcher dispatcher;
    LiveDataListModel list;
    LiveEventListModel events;
    RealtimeChannelData realtime;
    RealtimeChannelValuesModel map;
};

std::unique_ptr<ChannelManager> catalogue(const QTemporaryDir &dir)
{
    auto channels = std::make_unique<ChannelManager>(QStringLiteral("display_"), QStringLiteral("en"));
    const QString db = dir.filePath(QStringLiteral("channels.db"));
    QFile::copy(QStringLiteral(FIXTURE_CHANNELS_DB), db);
    channels->setChannelsDatabaseFilePath(db);
    channels->setPreferencesDatabaseFilePath(dir.filePath(QStringLiteral("prefs.db")));
    channels->loadFixedChannelsFromDatabaseFile();
    return channels;
}

/// Fixed channels of the fixture catalogue first, then made-up ones, and one event.
QList<LiveChannel> liveChannels(int count)
{
    QList<LiveChannel> list;
    for (int i = 0; i < count - 1; ++i)
        list.append({ 0x01000000u | quint32(1001 + i), double(i), 10.0, 1000 + i, {} });
    list.append({ 0x21000000u | 3001, 92.4, 0, 1000, {} });
    return list;
}

LiveValues batchOf(const QList<LiveChannel> &channels, int n)
{
    LiveValues batch;
    for (const LiveChannel &c : channels)
        batch.append({ TavrelId(c.id), c.base + double(n % 100) });
    return batch;
}

void BM_LiveRoad(benchmark::State &state)
{
    const int channels = int(state.range(0));
    const bool wholeRoad = state.range(1) != 0;
    QTemporaryDir dir;
    auto manager = catalogue(dir);

    DeviceSimulator::Options options;
    options.liveIntervalMs = 10;
    options.canBurstPeriodMs = 0;
    DeviceSimulator sim(options);
    QString error;
    if (!sim.start(&error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    sim.setLiveChannels(liveChannels(channels));

    QThread receiverThread;
    auto *streams = new DataStreams(sim.grpcTarget());
    Road road(manager.get());
    qint64 batches = 0;
    QObject counter;
    if (wholeRoad)
        road.connect(streams);
    QObject::connect(streams, &DataStreams::liveValuesReceived, &counter, [&] { ++batches; });
    streams->moveToThread(&receiverThread);
    receiverThread.start();
    const pthread_t receiverHandle = nativeThreadOf(streams);
    const pthread_t guiHandle = pthread_self();
    QMetaObject::invokeMethod(streams, "run", Qt::QueuedConnection);
    while (batches < 50)
        runEvents(20);

    const qint64 firstBatch = batches;
    const double guiStart = threadCpuMs(guiHandle);
    const double receiverStart = threadCpuMs(receiverHandle);
    const double processStart = processCpuMs();
    QElapsedTimer wall;
    wall.start();
    for (auto _ : state)
        runEvents(3000);
    const double seconds = double(wall.elapsed()) / 1000.0;
    const double n = double(batches - firstBatch);
    const double guiMs = threadCpuMs(guiHandle) - guiStart;
    const double receiverMs = threadCpuMs(receiverHandle) - receiverStart;
    const double processMs = processCpuMs() - processStart;
    const int rows = road.list.rowCount();

    streams->shutdown();
    receiverThread.quit();
    receiverThread.wait();
    delete streams;
    sim.stop();

    using benchmark::Counter;
    state.counters["batches/s"] = Counter(n / seconds);
    state.counters["gui_ms/batch"] = Counter(guiMs / n);
    state.counters["gui_core_%"] = Counter(guiMs / seconds / 10.0);
    state.counters["rx_core_%"] = Counter(receiverMs / seconds / 10.0);
    // The simulator runs in this process too: its share is in here.
    state.counters["process_core_%"] = Counter(processMs / seconds / 10.0);
    state.counters["rows"] = Counter(rows);
    state.SetLabel(wholeRoad ? "whole road" : "receiver alone");
}

void BM_LiveRoadDirect(benchmark::State &state)
{
    const int channels = int(state.range(0));
    QTemporaryDir dir;
    auto manager = catalogue(dir);
    Road road(manager.get());
    const QList<LiveChannel> list = liveChannels(channels);
    QList<LiveValues> batches;
    for (int n = 0; n < 100; ++n)
        batches.append(batchOf(list, n));
    int n = 0;
    for (auto _ : state) {
        const LiveValues &batch = batches.at(n++ % batches.size());
        road.dispatcher.updateLiveValues(qulonglong(n), batch);
        road.realtime.realtimeChannelValuesUpdate(qulonglong(n), batch);
    }
    state.counters["rows"] = benchmark::Counter(road.list.rowCount());
}

// A fresh road for every batch: each batch brings only new channels.
void BM_FirstBatch(benchmark::State &state)
{
    const int channels = int(state.range(0));
    QTemporaryDir dir;
    auto manager = catalogue(dir);
    const LiveValues batch = batchOf(liveChannels(channels), 0);
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto road = std::make_unique<Road>(manager.get());
        state.ResumeTiming();
        road->dispatcher.updateLiveValues(1, batch);
        road->realtime.realtimeChannelValuesUpdate(1, batch);
        state.PauseTiming();
        rows = road->list.rowCount();
        road.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = benchmark::Counter(rows);
}

// What Qt's property map alone takes to add the first batch's keys, with its own one-call insert:
// the floor under BM_FirstBatch, as every key must be in the map.
void BM_FirstBatchMapFloor(benchmark::State &state)
{
    const int channels = int(state.range(0));
    QVariantHash values;
    for (const auto &[id, value] : batchOf(liveChannels(channels), 0))
        values.insert(RealtimeChannelValuesModel::keyOf(id), value);
    for (auto _ : state) {
        state.PauseTiming();
        auto map = std::make_unique<QQmlPropertyMap>();
        state.ResumeTiming();
        map->insert(values);
        state.PauseTiming();
        map.reset();
        state.ResumeTiming();
    }
}

// The baseline of the first batch: later batches of the same channels on one road.
void BM_LaterBatch(benchmark::State &state)
{
    const int channels = int(state.range(0));
    QTemporaryDir dir;
    auto manager = catalogue(dir);
    Road road(manager.get());
    const QList<LiveChannel> list = liveChannels(channels);
    road.dispatcher.updateLiveValues(1, batchOf(list, 0));
    road.realtime.realtimeChannelValuesUpdate(1, batchOf(list, 0));
    const LiveValues batches[] = { batchOf(list, 1), batchOf(list, 2) };
    int n = 0;
    for (auto _ : state) {
        const LiveValues &batch = batches[++n % 2];
        road.dispatcher.updateLiveValues(qulonglong(n), batch);
        road.realtime.realtimeChannelValuesUpdate(qulonglong(n), batch);
    }
    state.counters["rows"] = benchmark::Counter(road.list.rowCount());
}

// The channel counts of a first batch, each timed a few times: every run makes a new road.
void firstBatches(benchmark::internal::Benchmark *run)
{
    run->Arg(200)->Arg(1000)->Arg(2500)->Arg(5000)->Iterations(3)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_FirstBatch)->Apply(firstBatches);
BENCHMARK(BM_FirstBatchMapFloor)->Apply(firstBatches);
BENCHMARK(BM_LaterBatch)->Arg(200)->Arg(1000)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveRoad)
        ->ArgsProduct({ { 200, 500, 1000, 5000 }, { 0, 1 } })
        ->ArgNames({ "channels", "road" })
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveRoadDirect)->Arg(200)->Arg(500)->Arg(1000)->Arg(5000)->MinTime(2)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    registerLiveValueTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
