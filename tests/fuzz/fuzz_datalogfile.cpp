// Feeds arbitrary bytes to the data log loader as a file, then, when it took them, to the queries
// the plots make. Aborts when a loaded recording breaks the logger's invariants: as many values
// in every channel as time stamps, and the published span that of those time stamps.

#include "datalogger.h"
#include "fuzzing.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sys/mman.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QStandardPaths>

using Fuzz::check;
using Fuzz::dropMessage;

namespace {

bool setUp()
{
    QStandardPaths::setTestModeEnabled(true);
    qInstallMessageHandler(dropMessage);
    return true;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const bool ready = setUp();
    (void)ready;

    // The loader reads from a file descriptor; an anonymous in-memory file stands in for one.
    const int fd = memfd_create("fuzz.dlf", 0);
    check(fd >= 0);
    check(write(fd, data, size) == ssize_t(size));
    const QString path = QStringLiteral("/proc/self/fd/%1").arg(fd);

    // A logger of one recorded sample, kept while files are refused: making one fills its ring
    // of 60,000 samples, which took most of the time of each input.
    static std::unique_ptr<DataLogger> recording;
    if (!recording) {
        recording = std::make_unique<DataLogger>(nullptr);
        recording->logLiveValues(5, { { TavrelId(1), 2.0 } });
    }
    DataLogger &logger = *recording;
    const bool loaded = logger.loadDataLogFile(path);
    close(fd);
    if (!loaded) {
        // A refused file leaves the recording alone.
        check(logger.length() == 1 && logger.recordNewData());
        return 0;
    }
    // The next input starts from a fresh recording again.
    const std::unique_ptr<DataLogger> loadedLogger = std::move(recording);

    const int length = logger.length();
    check(length > 0 && length == logger.timestamps().size());
    check(logger.oldestRecordedData() == logger.timestamps().first());
    check(logger.newestRecordedData() == logger.timestamps().last());
    const QList<TavrelId::Raw> channels = logger.channelAllocations();
    for (int slot = 0; slot < channels.size(); ++slot) {
        check(logger.slotValues(slot, true).size() == length);
        check(logger.slotValues(slot, false).size() == length);
    }

    QList<float> series;
    const TimestampMs first = logger.oldestRecordedData();
    const TimestampMs last = logger.newestRecordedData();
    for (int slot = 0; slot < channels.size() && slot < 4; ++slot) {
        const TavrelId::Raw id = channels.at(slot);
        logger.windowSeries(id, first, last, 1000, series, true);
        check(series.size() >= 4 && series.size() % 2 == 0);
        logger.followSeries(id, last, last - first, series, true);
        check(series.size() <= 2 * qsizetype(length));
        (void)logger.valueAtTime(id, first + (last - first) / 2);
        (void)logger.valueRange(id);
    }
    logger.updateHistoricValues(last);
    return 0;
}
