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
    void reset() { m_states.clear(); }

private:
    QHash<TavrelId, ChannelFilterState> m_states;
};
