#pragma once

#include "tavrelid.h"
#include "timestampms.h"

#include <QHash>
#include <QObject>

/// Per-channel first-order low-pass state of the data logger.
class ChannelFilter : public QObject
{
    Q_OBJECT

public:
    struct ChannelFilterState
    {
        TimestampMs lastTime = 0;
        double lastOutput = 0.0;
    };

    explicit ChannelFilter(QObject *parent = nullptr) : QObject(parent) { }

    /// One smoothing step of the channel at time t (ms) with time constant tau (s). A value that
    /// is not finite passes unchanged and leaves the state alone.
    double filter(TavrelId id, TimestampMs t, double value, double tau);
    /// The same step over a channel's series in time order, from values into out (which may be
    /// values itself); values that are not finite become NaN in out and skip the filter.
    void filterSeries(TavrelId id, const TimestampMs *times, const float *values, float *out,
                      qsizetype count, double tau);
    void reset() { m_states.clear(); }

private:
    static double step(ChannelFilterState &state, TimestampMs t, double value, double tau);

    QHash<TavrelId, ChannelFilterState> m_states;
};
