#pragma once

#include "channelfilter.h"
#include "documentidentity.h"
#include "livevalues.h"
#include "samplecolumns.h"
#include "tavrelid.h"
#include "timestampms.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QReadWriteLock>
#include <QString>

class ChannelManager;
class DisplayUnits;
struct DataLogContent;

namespace log22 {
class Log;
}

/// Records the display's live values into a ring of the most recent samples, smooths each
/// channel with its low-pass filter, answers the plots' window and cursor queries, and saves and
/// loads the recording as a data log file.
class DataLogger : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool recordNewData READ recordNewData WRITE set_recordNewData NOTIFY
                       recordNewDataChanged)
    Q_PROPERTY(
            TimestampMs oldestRecordedData READ oldestRecordedData NOTIFY oldestRecordedDataChanged)
    Q_PROPERTY(
            TimestampMs newestRecordedData READ newestRecordedData NOTIFY newestRecordedDataChanged)
    Q_PROPERTY(TimestampMs resumeTime READ resumeTime NOTIFY resumeTimeChanged)
    Q_PROPERTY(QString lastOpenedLogPath READ lastOpenedLogPath NOTIFY lastOpenedLogPathChanged)

public:
    /// Samples the ring holds while recording.
    static constexpr int capacity = 60000;
    /// Channels recorded at most, known to the catalogue or not; each costs two full rings
    /// (480 kB). No display streams so many, so only a stream of endless new ids reaches it: the
    /// user is told, and values of further channels are not recorded. A loaded log is shown
    /// whole whatever its channels; they give their slots back when recording starts again.
    static constexpr int channelLimit = 2048;

    explicit DataLogger(ChannelManager *channelManager, QObject *parent = nullptr);
    ~DataLogger() override;

    /// Lowers the channel bound, for tests that reach it without a gigabyte of rings; channels
    /// already recorded keep their slots.
    void setChannelLimit(int limit) { m_channelLimit = limit; }

    bool recordNewData() const { return m_recordNewData; }
    TimestampMs oldestRecordedData() const { return m_oldestRecordedData; }
    TimestampMs newestRecordedData() const { return m_newestRecordedData; }
    TimestampMs resumeTime() const { return m_resumeTime; }
    QString lastOpenedLogPath() const;
    /// Which recording the logger holds: it changes when the recording is cleared, replaced by a
    /// file or started over a file shown, not as samples are added to it.
    DocumentIdentity::Ticket recording() const { return m_recording.ticket(); }

    /// Records one live batch as one sample of every known channel.
    void logLiveValues(qulonglong monotonicTimestampMs, const LiveValues &values);
    /// Empties the recording and frees every channel slot; the channels' last values stay.
    void clear();

    /// Chronological (time, value) or value series of [start - margin, end + margin]; times are
    /// relative to end, values in display units.
    void windowSeries(TavrelId::Raw id, TimestampMs start, TimestampMs end, TimestampMs margin,
                      QList<float> &out, bool withTime) const;
    /// Newest-first series from the newest sample back to end - span.
    void followSeries(TavrelId::Raw id, TimestampMs end, TimestampMs span, QList<float> &out,
                      bool withTime) const;
    double latestValue(TavrelId::Raw id) const;
    double valueAtTime(TavrelId::Raw id, TimestampMs time) const;
    std::pair<double, double> valueRange(TavrelId::Raw id) const;
    void updateHistoricValues(TimestampMs time);
    TimestampMs currentLogTime(int offsetMs) const;

    /// Write the whole recording, or the samples from start to end, to the file at path; false,
    /// with the system's reason in error (when given) and the old file kept, when it could not
    /// be written.
    bool saveDataLogFile(const QString &path, QString *error = nullptr) const;
    bool saveDataLogWindow(const QString &path, TimestampMs start, TimestampMs end,
                           QString *error = nullptr) const;
    bool loadDataLogFile(const QString &path);
    /// Why the last loadDataLogFile refused its file; empty after one that loaded.
    QString loadFailure() const { return m_loadFailure; }
    /// The two halves of loadDataLogFile: reading and checking a file into `content`, which
    /// touches nothing of the logger and may run on any thread (false, with the reason, when the
    /// file is refused), then replacing the recording by what was read, on the logger's thread.
    static bool readDataLogFile(const QString &path, DataLogContent &content, QString *error);
    void replaceRecording(DataLogContent &&content, const QString &path);

    // Read-only views for tests and benchmarks; callers hold no lock, so use them only while
    // nothing records.
    int length() const { return m_length; }
    int startIndex() const { return m_startIndex; }
    int writeIndex() const { return m_writeIndex; }
    int cursorSampleIndex() const { return m_cursorSampleIndex; }
    const QList<TavrelId::Raw> &channelAllocations() const { return m_channelAllocations; }
    const QList<TimestampMs> &timestamps() const { return m_timestamps; }
    /// Filtered (raw false) or received (raw true) values of a channel slot; empty when the
    /// slot has no list yet.
    QList<float> slotValues(int slot, bool raw) const;
    /// Bytes of the recording's buffers: time stamps, both value columns (a loaded file's
    /// message among them) and the slot lists.
    std::size_t heldBytes() const;
    /// The stored running range of a channel, if it has one.
    std::optional<std::pair<double, double>> storedRange(TavrelId::Raw id) const;

public slots:
    bool set_recordNewData(bool recordNewData);
    /// Replaces the recording by the records of an older block log; false when it holds none.
    bool loadFromLog22(std::shared_ptr<log22::Log> log);

signals:
    void recordNewDataChanged(bool recordNewData);
    void oldestRecordedDataChanged(TimestampMs oldestRecordedData);
    void newestRecordedDataChanged(TimestampMs newestRecordedData);
    void resumeTimeChanged(TimestampMs resumeTime);
    void lastOpenedLogPathChanged(const QString &lastOpenedLogPath);
    void logFileOpened();
    void historicValuesChanged(TimestampMs monotonicTimestampMs, const LiveValues &values);
    void newValuesLogged();

private slots:
    void reloadLogIfOpen();

private:
    using Range = std::pair<double, double>;

    void onRecordNewDataChanged(bool record);
    void clearLocked();
    void setLastOpenedLogPath(const QString &path);
    void setResumeTime(TimestampMs time);
    void setOldestRecordedData(TimestampMs time);
    void setNewestRecordedData(TimestampMs time);
    int slotOf(TavrelId::Raw id) const;
    /// The new channel's slot, or -1 when no more channels are recorded.
    int allocateSlot(TavrelId::Raw id);
    /// Tells the user, once until the slots are freed, that the bound was reached.
    void tellChannelLimitReached(TavrelId::Raw firstDropped);
    void ensureValueLists();
    void extendRange(TavrelId::Raw id, double low, double high);
    void recomputeRange(int slot);
    double tau(TavrelId id) const;
    /// Ring slot of the i-th valid sample counted from the oldest.
    int ringSlot(int i) const
    {
        const int at = m_startIndex + i;
        return at >= m_timestamps.size() ? at - int(m_timestamps.size()) : at;
    }
    /// First sample offset (from the oldest) whose time is at least t, or above t.
    int firstAtOrAfter(TimestampMs t) const;
    int firstAfter(TimestampMs t) const;
    /// Writes the samples [first, last), counted from the oldest, of a channel slot into out.
    void writeSeries(int slot, int first, int last, TimestampMs end, bool newestFirst,
                     const DisplayUnits &display, QList<float> &out, bool withTime) const;
    int nearestSample(int slot, TimestampMs time, int fromOffset) const;
    bool writeFile(const QString &path, int first, int count, QString *error) const;

    ChannelManager *m_channelManager;

    QList<TimestampMs> m_timestamps;
    int m_length = 0;
    int m_writeIndex = 0;
    int m_startIndex = 0;
    QList<TavrelId::Raw> m_channelAllocations;
    QHash<TavrelId::Raw, int> m_slotIndex;
    SampleColumns m_data;
    SampleColumns m_dataRaw;
    QHash<TavrelId, double> m_lastFilteredValues;
    /// The same last filtered values by slot (NaN for none), so the hold step needs no look-up.
    QList<float> m_heldValues;
    QHash<TavrelId::Raw, Range> m_valueRanges;
    int m_rangeScanIndex = 0;
    TimestampMs m_lastTimestamp = 0;
    qint64 m_timeOffset = 0;
    bool m_resumePending = false;
    bool m_logFileLoaded = false;
    DocumentIdentity m_recording;
    QElapsedTimer m_sinceLastBatch;
    mutable int m_cursorSampleIndex = -1;
    mutable QReadWriteLock m_dataLock;
    ChannelFilter m_filter;

    bool m_recordNewData = true;
    TimestampMs m_oldestRecordedData = 0;
    TimestampMs m_newestRecordedData = 0;
    TimestampMs m_resumeTime = 0;
    QString m_lastOpenedLogPath;
    QString m_loadFailure;
    /// Slots of the batch being recorded, kept to avoid an allocation per batch.
    std::vector<int> m_batchSlots;
    /// The user was told that the channel bound was reached; a batch sets it under the lock,
    /// the telling waits until the lock is released.
    bool m_channelLimitTold = false;
    int m_channelLimit = channelLimit;
    std::optional<TavrelId::Raw> m_firstDropped;
};
