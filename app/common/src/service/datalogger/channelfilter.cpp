#include "channelfilter.h"

#include <cmath>

double ChannelFilter::filter(TavrelId id, TimestampMs t, double value, double tau)
{
    if (!std::isfinite(value))
        return value;
    ChannelFilterState &state = m_states[id];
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
