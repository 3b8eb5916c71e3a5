#include "channelfilter.h"

#include <cmath>
#include <limits>

double ChannelFilter::filter(TavrelId id, TimestampMs t, double value, double tau)
{
    if (!std::isfinite(value))
        return value;
    return step(m_states[id], t, value, tau);
}

void ChannelFilter::filterSeries(TavrelId id, const TimestampMs *times, float *values,
                                 qsizetype count, double tau)
{
    ChannelFilterState &state = m_states[id];
    for (qsizetype k = 0; k < count; ++k) {
        if (!std::isfinite(values[k]))
            values[k] = std::numeric_limits<float>::quiet_NaN();
        else
            values[k] = float(step(state, times[k], double(values[k]), tau));
    }
}

double ChannelFilter::step(ChannelFilterState &state, TimestampMs t, double value, double tau)
{
    double result = value;
    if (state.lastTime != 0) {
        double alpha = 1.0;
        if (tau > 0 && t != state.lastTime) {
            const double dt = double(quint64(t) - quint64(state.lastTime));
            alpha = dt / (tau * 1000.0 + dt);
        }
        result = (1.0 - alpha) * state.lastOutput + alpha * value;
    }
    state = { t, result };
    return result;
}
