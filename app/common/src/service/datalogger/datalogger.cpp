/*
 * Records live values in a ring of time stamps with two columns per channel, one as received and
 * one low-pass filtered, and answers plots, cursors and file saves from it. logLiveValues is the
 * live way in: it gives new ids a slot, moves the ring on and fills that row of the columns. A
 * loaded file or log22 log takes the ring's place through replaceRecording, which makes the ring
 * exactly as long as the log. m_dataLock guards the recording; the helpers that work on slots or
 * ring offsets take no lock themselves, so their caller must hold it.
 */
#include "datalogger.h"

#include "displaytouser.h"

#include "channelmanager.h"
#include "datalogfile.capnp.h"
#include "datalogfile.h"
#include "log22.h"
#include "seriesreader.h"
#include "wholefilewriter.h"

#include <algorithm>
#include <capnp/message.h>
#include <capnp/serialize-packed.h>
#include <cmath>
#include <kj/exception.h>
#include <limits>
#include <map>
#include <span>
#include <utility>

#include <QDebug>
#include <QFile>
#include <QReadLocker>
#include <QTimer>
#include <QWriteLocker>

namespace {

// Marks a missing sample. It must stay NaN: comparisons with it are false, so the range scan
// passes over it, and nearestSample tests for it by name.
constexpr float noValue = std::numeric_limits<float>::quiet_NaN();

float toFloat(const QVariant &value)
{
    // Text that is not a number records 0, as the variant's own conversion gives it.
    return value.toFloat();
}

}

DataLogger::DataLogger(ChannelManager *channelManager, QObject *parent)
    : QObject(parent), m_channelManager(channelManager)
{
    // The length of this list is the ring size, which ensureValueLists also gives to each new
    // column, so it has to be set before the first batch arrives.
    m_timestamps.resize(capacity);
    connect(this, &DataLogger::recordNewDataChanged, this, &DataLogger::onRecordNewDataChanged);
    if (m_channelManager) {
        // A new time constant reaches the samples of an opened log only when its received values
        // are filtered again, which loading the file does. The zero timer puts the load off until
        // control is back in the event loop, after the emitter has finished.
        connect(m_channelManager, &ChannelManagerCommon::channelLowpassFilterChanged, this,
                [this] { QTimer::singleShot(0, this, &DataLogger::reloadLogIfOpen); });
    }
    // currentLogTime reads this timer even when no batch has come yet, so it has to run from the
    // start.
    m_sinceLastBatch.start();
    clear();
}

DataLogger::~DataLogger() = default;

QString DataLogger::lastOpenedLogPath() const
{
    return m_lastOpenedLogPath;
}

bool DataLogger::set_recordNewData(bool recordNewData)
{
    if (m_recordNewData == recordNewData)
        return false;
    m_recordNewData = recordNewData;
    emit recordNewDataChanged(recordNewData);
    return true;
}

void DataLogger::setLastOpenedLogPath(const QString &path)
{
    if (m_lastOpenedLogPath == path)
        return;
    m_lastOpenedLogPath = path;
    emit lastOpenedLogPathChanged(path);
}

void DataLogger::setResumeTime(TimestampMs time)
{
    if (m_resumeTime == time)
        return;
    m_resumeTime = time;
    emit resumeTimeChanged(time);
}

// Called with the write lock held, as is setNewestRecordedData. A directly connected receiver of
// either signal must therefore not query the recording, since the lock cannot be taken for reading
// by the thread that holds it for writing.
void DataLogger::setOldestRecordedData(TimestampMs time)
{
    if (m_oldestRecordedData == time)
        return;
    m_oldestRecordedData = time;
    emit oldestRecordedDataChanged(time);
}

void DataLogger::setNewestRecordedData(TimestampMs time)
{
    if (m_newestRecordedData == time)
        return;
    m_newestRecordedData = time;
    emit newestRecordedDataChanged(time);
}

// Starting has two cases: a loaded log, or a ring of another size, is thrown away for an empty
// ring, while an existing recording is continued after its newest sample. Stopping needs no work
// here, because logLiveValues checks the flag itself.
void DataLogger::onRecordNewDataChanged(bool record)
{
    if (!record)
        return;
    bool cleared = false;
    {
        QWriteLocker lock(&m_dataLock);
        // A loaded log gives way to an empty ring of the recording size, and its channels give
        // their slots back: what the display sends from now on is recorded, whatever the log held.
        if (m_logFileLoaded || m_timestamps.size() != capacity) {
            m_timestamps = QList<TimestampMs>(capacity, 0);
            m_logFileLoaded = false;
            clearLocked();
            cleared = true;
        } else {
            qInfo() << "Recording";
            // The next batch works out a new time offset, so the pause leaves no gap in the
            // recorded time.
            m_resumePending = true;
            m_sinceLastBatch.restart();
        }
    }
    if (cleared)
        setLastOpenedLogPath(QString());
    // currentLogTime takes the read lock, so this has to stay below the scope that holds the write
    // lock.
    setResumeTime(currentLogTime(0));
}

void DataLogger::clear()
{
    {
        QWriteLocker lock(&m_dataLock);
        clearLocked();
    }
    setLastOpenedLogPath(QString());
}

// The caller holds the write lock. The ring keeps its size, as the time stamps are zeroed and not
// removed; only the columns go, and ensureValueLists makes them again as channels turn up.
void DataLogger::clearLocked()
{
    m_recording.replace();
    m_length = 0;
    m_writeIndex = 0;
    m_startIndex = 0;
    std::fill(m_timestamps.begin(), m_timestamps.end(), 0);
    m_data.clear();
    m_dataRaw.clear();
    // Every slot is freed with its values: each would take two full rings again at the next
    // batch, for channels that may never come back.
    m_channelAllocations = {};
    m_slotIndex = {};
    m_heldValues = {};
    // With this flag and the remembered id reset, the message about the channel limit can appear
    // once more for the next recording.
    m_channelLimitTold = false;
    m_firstDropped.reset();
    m_timeOffset = 0;
    m_resumePending = false;
    m_lastTimestamp = 0;
    m_valueRanges.clear();
    m_rangeScanIndex = 0;
    m_filter.reset();
}

int DataLogger::slotOf(TavrelId::Raw id) const
{
    return m_slotIndex.value(id, -1);
}

// Returns the new slot, or -1 when the bound is reached. The id list, the index and the held
// values grow together here, and the columns follow later in ensureValueLists, so a batch that
// brings many new channels enlarges them once. The held value starts as NaN because nothing has
// been received to repeat.
int DataLogger::allocateSlot(TavrelId::Raw id)
{
    // Every id a batch carries is recorded, whether the catalogue knows it or not; each costs two
    // full rings, so a sender of endless ids is held to the bound.
    if (m_channelAllocations.size() >= m_channelLimit) {
        // Only the first id refused is remembered, and none after the message was given, so a
        // display that keeps sending too many channels causes one message per recording.
        if (!m_channelLimitTold && !m_firstDropped)
            m_firstDropped = id;
        return -1;
    }
    const int slot = int(m_channelAllocations.size());
    m_channelAllocations.append(id);
    m_slotIndex.insert(id, slot);
    m_heldValues.append(noValue);
    return slot;
}

void DataLogger::tellChannelLimitReached(TavrelId::Raw firstDropped)
{
    qInfo() << "Data logger: more than" << m_channelLimit
            << "channels; values of further channels are not recorded, first dropped:"
            << Qt::hex << Qt::showbase << firstDropped;
    qCWarning(displayToUser).noquote()
            << tr("The display sends more than %1 channels: values of the further channels are "
                  "not recorded.")
                       .arg(m_channelLimit);
}

void DataLogger::ensureValueLists()
{
    const qsizetype channels = m_channelAllocations.size();
    if (m_data.count() == channels && m_dataRaw.count() == channels)
        return;
    // A channel seen for the first time has no value before its first batch: NaN, which every
    // query skips, rather than a zero the plots would draw.
    const qsizetype length = m_timestamps.size();
    // Only the missing columns are added: with 3 columns and 5 allocated channels this appends 2,
    // each as long as the ring.
    m_data.append(channels - m_data.count(), length, noValue);
    m_dataRaw.append(channels - m_dataRaw.count(), length, noValue);
}

// Gives 0 without a channel manager, which the filter takes as no smoothing.
double DataLogger::tau(TavrelId id) const
{
    return m_channelManager ? m_channelManager->lowpassTimeConstant(id) : 0.0;
}

// Only ever widens a range. Narrowing it, after an extreme value has been overwritten in the ring,
// is left to recomputeRange.
void DataLogger::extendRange(TavrelId::Raw id, double low, double high)
{
    auto it = m_valueRanges.find(id);
    if (it == m_valueRanges.end()) {
        m_valueRanges.insert(id, { low, high });
        return;
    }
    it->first = std::min(it->first, low);
    it->second = std::max(it->second, high);
}

// Rebuilds the channel's range from the filtered values still in the ring and replaces the stored
// one, so extremes that have left the ring stop counting. It reads the whole recorded length,
// which is why logLiveValues does this for a single channel per batch.
void DataLogger::recomputeRange(int slot)
{
    if (slot < 0 || slot >= m_data.count())
        return;
    const float *values = m_data.column(slot);
    // A comparison with NaN is false, so missing values never win; written this way the loop
    // compiles to vector min and max.
    float low = std::numeric_limits<float>::infinity();
    float high = -low;
    // The valid samples fill slots 0 to m_length - 1 whether or not the ring has wrapped.
    for (int i = 0; i < m_length; ++i) {
        const float v = values[i];
        low = v < low ? v : low;
        high = v > high ? v : high;
    }
    // Only infinite or missing values: nothing to store (infinite ones never reach the list).
    if (!(low <= high))
        return;
    Range range { low, high };
    // A constant channel would give a range of no height, so it is stretched to one side: a steady
    // 5 becomes 0 to 5, a steady -3 becomes -3 to 1, and a steady 0 becomes 0 to 1.
    if (range.first == range.second) {
        const double v = range.first;
        if (v > 0)
            range.first = 0;
        else
            range.second = 1;
    }
    m_valueRanges.insert(m_channelAllocations.at(slot), range);
}

// Adds one row to the ring per batch. The order matters: slots are found and columns grown before
// anything is written, the ring moves on and gets its time stamp, the whole row is filled with
// held values, and then the received values overwrite their own cells. An empty batch, or one that
// comes while recording is off, changes nothing.
void DataLogger::logLiveValues(qulonglong monotonicTimestampMs, const LiveValues &values)
{
    if (values.isEmpty() || !m_recordNewData)
        return;
    std::optional<TavrelId::Raw> firstDropped;
    {
        QWriteLocker lock(&m_dataLock);
        m_sinceLastBatch.restart();

        // The slots are settled for the whole batch first, because the columns can be grown only
        // once all new channels are known. An entry of -1 marks a value that is dropped for lack
        // of a slot.
        m_batchSlots.resize(std::size_t(values.size()));
        for (qsizetype i = 0; i < values.size(); ++i) {
            const TavrelId::Raw id = values.at(i).first.raw();
            int slot = slotOf(id);
            if (slot < 0)
                slot = allocateSlot(id);
            m_batchSlots[std::size_t(i)] = slot;
        }
        ensureValueLists();

        const int size = int(m_timestamps.size());
        // The first batch takes index 0 without moving on. In a ring of 4, the fourth batch ends
        // with write index 3, start 0 and length 4; the fifth wraps to write index 0 and moves the
        // start to 1, so the oldest sample is the one overwritten.
        if (m_length == 0) {
            m_length = 1;
        } else {
            ++m_writeIndex;
            if (m_length < size) {
                ++m_length;
                m_startIndex = 0;
            } else {
                if (m_writeIndex >= size)
                    m_writeIndex = 0;
                if (++m_startIndex >= size)
                    m_startIndex = 0;
            }
        }

        // The first batch after a pause gets the time stamp of the last one before it. With a last
        // time stamp of 5000 and a display clock now at 9000, the offset becomes 4000 and this
        // batch is stored at 5000; one sent at 9100 follows at 5100. This keeps the time stamps
        // from decreasing, which the binary searches depend on.
        if (m_resumePending) {
            m_resumePending = false;
            m_timeOffset = qint64(monotonicTimestampMs) - m_lastTimestamp;
        }
        const TimestampMs t = qint64(monotonicTimestampMs) - m_timeOffset;
        m_timestamps[m_writeIndex] = t;
        m_lastTimestamp = t;
        setNewestRecordedData(m_timestamps.at(m_writeIndex));
        setOldestRecordedData(m_timestamps.at(m_startIndex));

        const int w = m_writeIndex;
        // A channel absent from this batch repeats its last finite filtered value, in both
        // columns. Filling every cell also removes what the previous lap of the ring left in this
        // row.
        for (qsizetype slot = 0; slot < m_channelAllocations.size(); ++slot) {
            const float held = m_heldValues.at(slot);
            m_data.column(slot)[w] = held;
            m_dataRaw.column(slot)[w] = held;
        }

        for (qsizetype i = 0; i < values.size(); ++i) {
            const TavrelId id = values.at(i).first;
            const int slot = m_batchSlots[std::size_t(i)];
            if (slot < 0)
                continue;
            const float v = toFloat(values.at(i).second);
            // A value that is not finite leaves a gap in the filtered column but is kept as
            // received in the other. The filter state, the range and the held value stay
            // untouched, so the next batch without this channel repeats the last finite value
            // again.
            if (!std::isfinite(v)) {
                m_data.column(slot)[w] = noValue;
            } else {
                // An id that occurs twice in a batch is filtered twice at the same time stamp; the
                // second step is then unsmoothed, and the last entry stays in the cell.
                const double f = m_filter.filter(id, t, double(v), tau(id));
                extendRange(id.raw(), f, f);
                m_data.column(slot)[w] = float(f);
                m_lastFilteredValues.insert(id, f);
                m_heldValues[slot] = float(f);
            }
            m_dataRaw.column(slot)[w] = v;
        }

        const int slotCount = int(m_channelAllocations.size());
        // One channel's range is rebuilt per batch, in turn: with 3 channels the scan visits slots
        // 1, 2, 0, 1 and so on. A range can therefore stay too wide for as many batches as there
        // are channels.
        if (++m_rangeScanIndex >= slotCount)
            m_rangeScanIndex = 0;
        if (slotCount > 0)
            recomputeRange(m_rangeScanIndex);
        if (m_firstDropped) {
            firstDropped = std::exchange(m_firstDropped, std::nullopt);
            m_channelLimitTold = true;
        }
    }
    // Told outside the lock: whatever shows the message may read the recording.
    if (firstDropped)
        tellChannelLimitReached(*firstDropped);
    // Receivers take the read lock, so they must run after the write lock is gone.
    QMetaObject::invokeMethod(this, &DataLogger::newValuesLogged, Qt::QueuedConnection);
}

// Binary search over offsets counted from the oldest sample, not over ring slots. For the times
// 10, 20, 20, 30 a search for 20 gives 1, while firstAfter gives 3; a time past the newest sample
// gives m_length, so the result must be checked before it is used as a sample.
int DataLogger::firstAtOrAfter(TimestampMs t) const
{
    int low = 0;
    int high = m_length;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (m_timestamps.at(ringSlot(mid)) < t)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

int DataLogger::firstAfter(TimestampMs t) const
{
    int low = 0;
    int high = m_length;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (m_timestamps.at(ringSlot(mid)) <= t)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

// Writes the samples at offsets first to last - 1 of one channel, in time order or reversed. The
// list is sized for the case that each sample is written and cut afterwards to what the writer
// really put there.
void DataLogger::writeSeries(int slot, int first, int last, TimestampMs end, bool newestFirst,
                             const DisplayUnits &display, QList<float> &out, bool withTime) const
{
    out.resize(withTime ? 2 * qsizetype(last - first) : qsizetype(last - first));
    if (last <= first) {
        out.clear();
        return;
    }
    // The samples [first, last) counted from the oldest lie in one or two stretches of the ring.
    const int size = int(m_timestamps.size());
    const int begin = ringSlot(first);
    const int count = last - first;
    // With a ring of 8, a begin of 6 and 5 samples, the stretches are 6 to 8 and 0 to 3, the upper
    // bounds excluded. For newest first they are swapped here, and the writer runs backwards
    // within each.
    std::pair<int, int> stretches[2] = { { begin, std::min(begin + count, size) }, { 0, 0 } };
    if (begin + count > size)
        stretches[1] = { 0, begin + count - size };
    if (newestFirst)
        std::swap(stretches[0], stretches[1]);

    SeriesWriter writer { m_data.column(slot), m_timestamps.constData(), end, display, out.data() };
    for (const auto &[from, to] : stretches)
        writer.write(from, to, newestFirst, withTime);
    out.resize(writer.written(out.constData()));
}

// Fills out for the window from start to end, widened by margin on both sides, with times relative
// to end. An unknown channel gives an empty list; a known one with too few samples gets a flat
// line instead.
void DataLogger::windowSeries(TavrelId::Raw id, TimestampMs start, TimestampMs end,
                              TimestampMs margin, QList<float> &out, bool withTime) const
{
    QReadLocker lock(&m_dataLock);
    out.clear();
    const int slot = slotOf(id);
    if (slot < 0)
        return;
    out.reserve(2 * qsizetype(m_length));
    const DisplayUnits display(m_channelManager, id);

    if (slot < m_data.count()) {
        // The newest sample is left out. The time stamps do not decrease in ring order, so the
        // window is found by binary search.
        const int visited = std::max(m_length - 1, 0);
        const int first = std::min(firstAtOrAfter(start - margin), visited);
        const int last = std::min(firstAfter(end + margin), visited);
        writeSeries(slot, first, std::max(first, last), end, false, display, out, withTime);
    }

    // The second value from the end is the time of the last point. If that point lies before the
    // window's end, say at -120, it is moved to 0 so that the line reaches the edge.
    if (withTime && out.size() >= 4 && out.at(out.size() - 2) < 0)
        out[out.size() - 2] = 0;
    // With times, two floats are a single point, which makes no line. The replacement runs level
    // across the window at the last filtered value, or at 0 when the channel has none.
    if (out.size() <= 2) {
        const auto last = m_lastFilteredValues.constFind(TavrelId(id));
        const float h =
                last == m_lastFilteredValues.constEnd() ? 0.0f : float(display(last.value()));
        out = { float(start - end), h, 0.0f, h };
    }
}

void DataLogger::followSeries(TavrelId::Raw id, TimestampMs end, TimestampMs span,
                              QList<float> &out, bool withTime) const
{
    QReadLocker lock(&m_dataLock);
    out.clear();
    const int slot = slotOf(id);
    if (slot < 0)
        return;
    out.reserve(2 * qsizetype(m_length));
    if (slot >= m_data.count() || m_length < 2)
        return;
    // Newest first, back to end - span; the oldest sample is left out.
    const int first = std::max(firstAtOrAfter(end - span), 1);
    // No upper bound is searched for, so samples newer than end are handed to the writer as well.
    writeSeries(slot, first, m_length, end, true, DisplayUnits(m_channelManager, id), out,
                withTime);
}

// Answers from the values logLiveValues noted, not from the ring. Loading a log empties that
// table, so the result is 0 until a batch brings the channel again.
double DataLogger::latestValue(TavrelId::Raw id) const
{
    QReadLocker lock(&m_dataLock);
    const auto last = m_lastFilteredValues.constFind(TavrelId(id));
    if (last == m_lastFilteredValues.constEnd())
        return 0;
    return DisplayUnits(m_channelManager, id)(last.value());
}

// Returns an offset from the oldest sample, which ringSlot turns into an index, or -1 when there
// is no value from fromOffset on. It walks all remaining samples because missing ones must be
// skipped. Of two equally near samples the older wins: for time 15 between samples at 10 and 20 it
// is the one at 10.
int DataLogger::nearestSample(int slot, TimestampMs time, int fromOffset) const
{
    const float *values = m_data.column(slot);
    int best = -1;
    TimestampMs bestDistance = 0;
    for (int i = std::max(fromOffset, 0); i < m_length; ++i) {
        const int k = ringSlot(i);
        if (std::isnan(values[k]))
            continue;
        const TimestampMs t = m_timestamps.at(k);
        const TimestampMs distance = t > time ? t - time : time - t;
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

double DataLogger::valueAtTime(TavrelId::Raw id, TimestampMs time) const
{
    QReadLocker lock(&m_dataLock);
    const int slot = slotOf(id);
    if (slot < 0)
        return 0;
    const int found = slot < m_data.count() ? nearestSample(slot, time, 0) : -1;
    // The cursor index is a ring slot, or -1 when the channel holds no value; an unknown channel
    // returned earlier and leaves it as it was.
    m_cursorSampleIndex = found < 0 ? -1 : ringSlot(found);
    if (found < 0)
        return 0;
    return DisplayUnits(m_channelManager, id)(m_data.column(slot)[ringSlot(found)]);
}

// Adds 5 percent of the span at each end before converting to the manager's units: a stored range
// of 0 to 200 becomes -10 to 210. A channel without a range gets 0 to 100. The manager is asked
// after the lock is released.
std::pair<double, double> DataLogger::valueRange(TavrelId::Raw id) const
{
    Range range { 0, 100 };
    {
        QReadLocker lock(&m_dataLock);
        const auto it = m_valueRanges.constFind(id);
        if (it != m_valueRanges.constEnd()) {
            const double margin = (it->second - it->first) * 0.05;
            range = { it->first - margin, it->second + margin };
        }
    }
    if (!m_channelManager)
        return range;
    return { m_channelManager->value(id, range.first), m_channelManager->value(id, range.second) };
}

void DataLogger::updateHistoricValues(TimestampMs time)
{
    LiveValues values;
    {
        QReadLocker lock(&m_dataLock);
        int from = 0;
        int lastFound = -1;
        for (qsizetype slot = 0; slot < m_data.count(); ++slot) {
            // Each search starts five samples before the previous channel's hit, not at the oldest
            // sample: after a hit at offset 120 the next one starts at 115. That saves most of the
            // walk, but a channel whose nearest value lies further back gets a later one, or is
            // left out if none follows.
            const int found = nearestSample(int(slot), time, from);
            if (found < 0)
                continue;
            const int k = ringSlot(found);
            // The value goes out as stored, without the DisplayUnits conversion that valueAtTime
            // applies.
            values.append({ TavrelId(m_channelAllocations.at(slot)),
                            QVariant::fromValue(m_data.column(slot)[k]) });
            lastFound = k;
            from = std::max(found - 5, 0);
        }
        m_cursorSampleIndex = lastFound;
    }
    emit historicValuesChanged(time, values);
}

// Log time runs on between batches: with a last time stamp of 5000, 120 ms since that batch and an
// offset of -1000 the result is 4120.
TimestampMs DataLogger::currentLogTime(int offsetMs) const
{
    QReadLocker lock(&m_dataLock);
    return m_lastTimestamp + m_sinceLastBatch.elapsed() + offsetMs;
}

std::size_t DataLogger::heldBytes() const
{
    QReadLocker lock(&m_dataLock);
    // Counts capacities, so reserved but unused room is included; the hash tables are not.
    return std::size_t(m_timestamps.capacity()) * sizeof(TimestampMs) + m_data.heldBytes() +
            m_dataRaw.heldBytes() +
            std::size_t(m_channelAllocations.capacity()) * sizeof(TavrelId::Raw) +
            std::size_t(m_heldValues.capacity()) * sizeof(float);
}

QList<float> DataLogger::slotValues(int slot, bool raw) const
{
    QReadLocker lock(&m_dataLock);
    const SampleColumns &columns = raw ? m_dataRaw : m_data;
    return slot >= 0 && slot < columns.count() ? columns.toList(slot) : QList<float>();
}

// The range as stored, without the margin, the default and the conversion that valueRange adds.
std::optional<std::pair<double, double>> DataLogger::storedRange(TavrelId::Raw id) const
{
    QReadLocker lock(&m_dataLock);
    const auto it = m_valueRanges.constFind(id);
    if (it == m_valueRanges.constEnd())
        return std::nullopt;
    return *it;
}

bool DataLogger::saveDataLogFile(const QString &path, QString *error) const
{
    // The lock is held until the file is finished, so no sample is overwritten while it is being
    // written; a batch that arrives meanwhile waits in logLiveValues.
    QReadLocker lock(&m_dataLock);
    return writeFile(path, 0, m_length, error);
}

// Both ends of the window are included: for the times 10, 20, 20, 30 a window from 20 to 20 starts
// at offset 1 and holds 2 samples.
bool DataLogger::saveDataLogWindow(const QString &path, TimestampMs start, TimestampMs end,
                                   QString *error) const
{
    QReadLocker lock(&m_dataLock);
    const int first = firstAtOrAfter(start);
    int past = first;
    while (past < m_length && m_timestamps.at(ringSlot(past)) <= end)
        ++past;
    return writeFile(path, first, past - first, error);
}

namespace {

// The packed message goes through the file's writer, which keeps the system's reason when the
// disk refuses a byte; the packing stops there.
class WholeFileStream final : public kj::OutputStream
{
public:
    explicit WholeFileStream(WholeFileWriter &file) : m_file(file) { }

    void write(const void *buffer, size_t size) override
    {
        // What the packer flushes while it unwinds goes nowhere.
        if (m_failed)
            return;
        if (!m_file.write(QByteArrayView(static_cast<const char *>(buffer), qsizetype(size)))) {
            // Set before the throw, so that a write reached during the unwinding already finds it.
            m_failed = true;
            kj::throwFatalException(kj::Exception(kj::Exception::Type::FAILED, __FILE__, __LINE__,
                                                  kj::str("the file was not written")));
        }
    }

private:
    WholeFileWriter &m_file;
    bool m_failed = false;
};

}

// The caller holds the lock, and first is an offset from the oldest sample. Going through ringSlot
// straightens the ring, so the file is in time order even after a wrap. The received values are
// written, not the filtered ones, because loading filters them anew with the time constants of
// that moment.
bool DataLogger::writeFile(const QString &path, int first, int count, QString *error) const
{
    // The previous file stays whole until the new one is complete: the message goes to a
    // temporary file beside it, which replaces it only when everything was written.
    const auto failed = [&path, error](const QString &reason) {
        qInfo() << "Cannot write the data log" << path << ":" << reason;
        if (error)
            *error = reason;
        return false;
    };
    WholeFileWriter file(path);
    if (!file.open())
        return failed(file.errorString());
    try {
        capnp::MallocMessageBuilder message(DataLogFile::firstSegmentWords);
        auto root = message.initRoot<dlf::DataLogFile>();
        auto timestamps = root.initTimestamps(unsigned(count));
        for (int i = 0; i < count; ++i)
            timestamps.set(unsigned(i), m_timestamps.at(ringSlot(first + i)));
        auto channels = root.initChannels(unsigned(m_channelAllocations.size()));
        for (qsizetype c = 0; c < m_channelAllocations.size(); ++c) {
            auto channel = channels[unsigned(c)];
            channel.setId(m_channelAllocations.at(c));
            auto values = channel.initValues(unsigned(count));
            if (c >= m_dataRaw.count())
                continue;
            const float *raw = m_dataRaw.column(c);
            for (int i = 0; i < count; ++i)
                values.set(unsigned(i), raw[ringSlot(first + i)]);
        }
        WholeFileStream stream(file);
        capnp::writePackedMessage(stream, message);
    } catch (const kj::Exception &e) {
        // The writer knows why the disk refused, while the stream's exception carries only a
        // general text. The exception's words are used when the writer has no error, as when
        // building the message failed.
        const QString reason = file.errorString().isEmpty()
                ? QString::fromUtf8(e.getDescription().cStr())
                : file.errorString();
        file.discard();
        return failed(reason);
    }
    if (!file.commit())
        return failed(file.errorString());
    return true;
}

bool DataLogger::loadDataLogFile(const QString &path)
{
    // Decoded and checked apart from the recording, which a bad file leaves as it was.
    DataLogContent content;
    QString error;
    if (!readDataLogFile(path, content, &error)) {
        m_loadFailure = error;
        return false;
    }
    m_loadFailure.clear();
    replaceRecording(std::move(content), path);
    return true;
}

bool DataLogger::readDataLogFile(const QString &path, DataLogContent &content, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qInfo() << "Cannot open the data log" << path << ":" << file.errorString();
        if (error)
            *error = file.errorString();
        return false;
    }
    // The reader writes its reason through the pointer unchecked, whereas the error passed in here
    // may be null.
    QString reason;
    if (!DataLogFile::read(file.handle(), content, &reason)) {
        qInfo() << "Cannot load the data log" << path << ":" << reason;
        if (error)
            *error = reason;
        return false;
    }
    return true;
}

// The content must hold at least one time stamp and, for each id, one value per time stamp. Both
// callers see to that: the file reader checks the counts, and loadFromLog22 refuses a log without
// records.
void DataLogger::replaceRecording(DataLogContent &&content, const QString &path)
{
    // Recording stops first, so that logLiveValues adds no further rows to a ring that is about to
    // become the log.
    set_recordNewData(false);
    clear();
    setLastOpenedLogPath(path);
    {
        QWriteLocker lock(&m_dataLock);
        m_filter.reset();
        m_logFileLoaded = true;

        // The ring takes the log's own length and is full from the start, with the oldest sample
        // at index 0, so offsets and ring slots are the same here.
        m_timestamps = std::move(content.timestamps);
        m_lastTimestamp = m_timestamps.constLast();
        m_channelAllocations = std::move(content.ids);
        m_slotIndex.clear();
        for (qsizetype c = 0; c < m_channelAllocations.size(); ++c)
            m_slotIndex.insert(m_channelAllocations.at(c), int(c)); // the first slot of an id wins
        m_slotIndex.squeeze();
        m_heldValues = QList<float>(m_channelAllocations.size(), noValue);
        m_dataRaw = std::move(content.values);
        const qsizetype length = m_timestamps.size();
        // Every filtered value is written below.
        m_data.append(m_dataRaw.count(), length);
        for (qsizetype c = 0; c < m_channelAllocations.size(); ++c) {
            const TavrelId id(m_channelAllocations.at(c));
            const float *raw = m_dataRaw.column(c);
            // An infinite value is kept as received but, as while recording, never reaches the
            // filter or the range.
            m_filter.filterSeries(id, m_timestamps.constData(), raw, m_data.column(c), length,
                                  tau(id));
            // The range of a loaded channel comes from the received values, while recording feeds
            // it with filtered ones. Without a finite value low stays above high and no range is
            // stored.
            float low = std::numeric_limits<float>::infinity();
            float high = -low;
            for (const float v : std::span(raw, std::size_t(length))) {
                if (std::isfinite(v)) {
                    low = std::min(low, v);
                    high = std::max(high, v);
                }
            }
            if (low <= high)
                extendRange(id.raw(), low, high);
        }

        // The last live values do not belong to the log and would otherwise show up in latestValue
        // and in the flat line of windowSeries.
        m_lastFilteredValues.clear();
        m_length = int(m_timestamps.size());
        m_writeIndex = m_length - 1;
        m_startIndex = 0;
        m_cursorSampleIndex = 0;
        setOldestRecordedData(m_timestamps.constFirst());
        setNewestRecordedData(m_timestamps.constLast());
    }
    // Sent after the lock is released, so that receivers can query the new recording at once.
    emit logFileOpened();
}

// Turns the records into the same form a data log file decodes to. The first pass gathers the ids
// and the records, the second fills the columns, whose number must be known before they are made.
bool DataLogger::loadFromLog22(std::shared_ptr<log22::Log> log)
{
    qInfo() << "Loading log22 file";
    if (!log)
        return false;
    // Both passes run before anything changes, so a log without records leaves the recording.
    std::map<quint32, int> slotOfId;
    QList<log22::Record> records;
    log22::Record record;
    log->seek(0);
    while (log->next(record)) {
        for (const auto &[id, value] : std::as_const(record.values))
            slotOfId.emplace(id, 0);
        records.append(record);
    }
    if (records.isEmpty())
        return false;

    DataLogContent content;
    int slot = 0;
    // The map is sorted, so slots follow ascending ids whatever the order in the log: ids met as 7
    // and then 3 get slots 1 and 0.
    for (auto &[id, index] : slotOfId) {
        index = slot++;
        content.ids.append(id);
    }
    // A record that lacks a channel leaves NaN there; unlike a live batch, nothing repeats the
    // channel's previous value.
    content.values.append(content.ids.size(), records.size(), noValue);
    content.timestamps.reserve(records.size());
    for (qsizetype r = 0; r < records.size(); ++r) {
        content.timestamps.append(records.at(r).timestamp);
        for (const auto &[id, value] : std::as_const(records.at(r).values))
            content.values.column(slotOfId.at(id))[r] = float(value);
    }
    replaceRecording(std::move(content), QStringLiteral("Unnamed Log"));
    return true;
}

// An empty path means that no log is open, so a live recording keeps the values it was filtered
// to.
void DataLogger::reloadLogIfOpen()
{
    if (m_lastOpenedLogPath.isEmpty())
        return;
    loadDataLogFile(m_lastOpenedLogPath);
}

#include "moc_datalogger.cpp"
