#pragma once

#include "tavrelid.h"

#include <array>
#include <optional>
#include <utility>

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

/// Why a plot data source announced a change.
enum PlotUpdateReason {
    DataCleared = 0,
    CursorMoved = 1,
    SeriesChanged = 4,
    WindowChanged = 5,
    NewValuesLogged = 6,
    WindowPannedOrZoomed = 8,
};
Q_DECLARE_METATYPE(PlotUpdateReason)

/// The series record a plot hands to its source; the source replaces only the two lists.
struct TraceData
{
    QList<float> xValues;
    float xCursorValue = 0;
    QList<float> yValues;
    float yCursorValue = 0;
};

/// The feed every plot item draws from: series, ranges and single values of channels by data
/// index, and the cursor. Every change is announced through updated().
class PlotDataSource : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double cursorTimeMs READ cursorTimeMs NOTIFY cursorTimeMsChanged)

public:
    enum DataIndex {
        INDEX_REALTIME_FIXED_WINDOW = 0,
        INDEX_REFERENCE = 1,
        INDEX_ADDITIONAL_REFERENCE_FIRST = 2,
        INDEX_ADDITIONAL_REFERENCE_0 = 2,
        INDEX_ADDITIONAL_REFERENCE_1,
        INDEX_ADDITIONAL_REFERENCE_2,
        INDEX_ADDITIONAL_REFERENCE_3,
        INDEX_ADDITIONAL_REFERENCE_4,
        INDEX_ADDITIONAL_REFERENCE_5,
        INDEX_ADDITIONAL_REFERENCE_6,
        INDEX_ADDITIONAL_REFERENCE_7,
        INDEX_ADDITIONAL_REFERENCE_8,
        INDEX_ADDITIONAL_REFERENCE_9,
        INDEX_ADDITIONAL_REFERENCE_10,
        INDEX_ADDITIONAL_REFERENCE_11,
        INDEX_ADDITIONAL_REFERENCE_12,
        INDEX_ADDITIONAL_REFERENCE_LAST = 14,
        INDEX_ADDITIONAL_REFERENCE_BEST = 15,
        INDEX_UNKNOWN = 16,
        INDEX_COUNT = 17,
        INDEX_ADDITIONAL_REFERENCE_COUNT = 13,
    };
    Q_ENUM(DataIndex)

    using DataIndices = std::array<bool, INDEX_COUNT>;
    using TraceColours = std::optional<std::pair<QColor, QColor>>;

    explicit PlotDataSource(QObject *parent = nullptr);

    double cursorTimeMs() const { return m_cursorTimeMs; }

    /// Interleaved (time, value) pairs, times relative to the visible window's end.
    virtual void getTimeSeries(int index, TavrelId::Raw id, TraceData &data) = 0;
    virtual void getXySeries(int index, TavrelId::Raw xId, TavrelId::Raw yId, TraceData &data) = 0;
    virtual std::pair<double, double> getValueRange(int index, TavrelId::Raw id) = 0;
    virtual double getValueAtTime(int index, TavrelId::Raw id, qint64 time) = 0;
    virtual double getValueAtValue(int index, TavrelId::Raw id, TavrelId::Raw valueId,
                                   double value) = 0;
    virtual double getCursorValue(int index, TavrelId::Raw id) = 0;
    virtual DataIndices availableDataIndices() = 0;
    /// A trace colour for dark and for light backgrounds; none by default.
    virtual TraceColours traceColours(int index);
    virtual void setCursorFromTimeValue(int index, double time) = 0;
    virtual void setCursorFromValue(int index, TavrelId::Raw id, double value) = 0;
    virtual void offsetCursorLogPosition(int index, TavrelId::Raw id, int offset) = 0;
    virtual QString channelName(TavrelId::Raw id) = 0;
    virtual QString channelUnits(TavrelId::Raw id) = 0;
    virtual int decPlaces(TavrelId::Raw id) = 0;

    /// The lowest index the source supplies, or INDEX_UNKNOWN.
    int firstAvailableDataIndex();

signals:
    void cursorTimeMsChanged(double cursorTimeMs);
    void updated(PlotUpdateReason reason);

protected:
    void setCursorTimeMs(double time);

private:
    double m_cursorTimeMs = 0;
};
