// Live-value batches from the display simulator, over loopback, through the data stream receiver
// to a consumer on another thread, for 50, 500 and 2,000 channels per batch. The simulator sends
// a batch every millisecond. Besides the rate, the receiver thread's CPU time per 1,000 batches
// (gRPC reading and decoding, building and emitting the batch) says how many batches one core
// could take; the consumer's share is the queued delivery and a pass over every value.

#include "datastreams.h"
#include "devicesimulator.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>
#include <pthread.h>

#include <QCoreApplication>
#include <QThread>

namespace {

/// Counts batches and reads every value, as a live-value consumer on the GUI side would.
class Consumer : public QObject
{
public:
    void take(qulonglong, const LiveValues &values)
    {
        double sum = 0;
        for (const auto &[id, value] : values)
            sum += value.toDouble() + double(id.raw());
        checksum += sum;
        valueCount.fetch_add(values.size(), std::memory_order_relaxed);
        batches.fetch_add(1, std::memory_order_release);
    }

    std::atomic<qint64> batches { 0 };
    std::atomic<qint64> valueCount { 0 };
    double checksum = 0;
};

double threadCpuMs(pthread_t thread)
{
    clockid_t clock;
    timespec ts {};
    if (pthread_getcpuclockid(thread, &clock) != 0 || clock_gettime(clock, &ts) != 0)
        return 0;
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

pthread_t nativeThreadOf(QObject *object)
{
    pthread_t handle {};
    QMetaObject::invokeMethod(
            object, [&handle] { handle = pthread_self(); }, Qt::BlockingQueuedConnection);
    return handle;
}

void waitFor(const std::atomic<qint64> &counter, qint64 target)
{
    while (counter.load(std::memory_order_acquire) < target)
        QThread::usleep(200);
}

void BM_LiveBatchesToConsumer(benchmark::State &state)
{
    const int channels = int(state.range(0));
    DeviceSimulator::Options options;
    options.liveIntervalMs = 1;
    options.canBurstPeriodMs = 0;
    DeviceSimulator sim(options);
    QString error;
    if (!sim.start(&error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    QList<LiveChannel> list;
    for (int i = 0; i < channels; ++i)
        list.append({ quint32(0x100 + i), double(i), 10.0, 1000 + i, {} });
    sim.setLiveChannels(list);

    QThread receiverThread;
    QThread consumerThread;
    auto *streams = new DataStreams(sim.grpcTarget());
    auto *consumer = new Consumer;
    QObject::connect(streams, &DataStreams::liveValuesReceived, consumer, &Consumer::take);
    streams->moveToThread(&receiverThread);
    consumer->moveToThread(&consumerThread);
    receiverThread.start();
    consumerThread.start();
    const pthread_t receiverHandle = nativeThreadOf(streams);
    const pthread_t consumerHandle = nativeThreadOf(consumer);
    QMetaObject::invokeMethod(streams, "run", Qt::QueuedConnection);
    waitFor(consumer->batches, 200); // connected and flowing

    const qint64 firstBatch = consumer->batches;
    const qint64 firstValue = consumer->valueCount;
    const double receiverStart = threadCpuMs(receiverHandle);
    const double consumerStart = threadCpuMs(consumerHandle);
    qint64 target = firstBatch;
    for (auto _ : state) {
        target += 1000;
        waitFor(consumer->batches, target);
    }
    const double batches = double(consumer->batches - firstBatch);
    const double values = double(consumer->valueCount - firstValue);
    const double receiverMs = threadCpuMs(receiverHandle) - receiverStart;
    const double consumerMs = threadCpuMs(consumerHandle) - consumerStart;

    streams->shutdown();
    receiverThread.quit();
    receiverThread.wait();
    delete streams;
    consumerThread.quit();
    consumerThread.wait();
    benchmark::DoNotOptimize(consumer->checksum);
    delete consumer;

    using benchmark::Counter;
    state.counters["batches/s"] = Counter(batches, Counter::kIsRate);
    state.counters["values/batch"] = Counter(values / batches);
    state.counters["rx_cpu_ms/1k"] = Counter(receiverMs / batches * 1000.0);
    state.counters["consumer_cpu_ms/1k"] = Counter(consumerMs / batches * 1000.0);
    // Batches a second the receiver could take with one core to itself.
    state.counters["rx_capacity/s"] = Counter(batches / (receiverMs / 1000.0));
}

} // namespace

BENCHMARK(BM_LiveBatchesToConsumer)
        ->Arg(50)
        ->Arg(500)
        ->Arg(2000)
        ->Iterations(3)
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
