#include "channelfilter.h"

#include <cmath>
#include <limits>

inline double ChannelFilter::step(ChannelFilterState &state, TimestampMs t, double value,
                                  double tau)
{
    double result = value;
    if (state.lastTime != 0) {
        if (tau > 0 && t != state.lastTime) {
            const double dt = double(quint64(t) - quint64(state.lastTime));
            const double alpha = dt / (tau * 1000.0 + dt);
            result = (1.0 - alpha) * state.lastOutput + alpha * value;
        } else if (value == 0) {
            // Unsmoothed (alpha 1), the sum 0 * last + value is the value itself, save that a
            // zero takes its sign from it. Leaving the sum out otherwise keeps a series from
            // waiting on each step before the next.
            result = 0.0 * state.lastOutput + value;
        }
    }
    state = { t, result };
    return result;
}

double ChannelFilter::filter(TavrelId id, TimestampMs t, double value, double tau)
{
    if (!std::isfinite(value))
        return value;
    return step(m_states[id], t, value, tau);
}

void ChannelFilter::filterSeries(TavrelId id, const TimestampMs *times, const float *values,
                                 float *out, qsizetype count, double tau)
{
    // The state stays in a local while the series runs, so the step (inlined) keeps it in
    // registers instead of storing it to the table after every sample.
    ChannelFilterState &stored = m_states[id];
    ChannelFilterState state = stored;
    for (qsizetype k = 0; k < count; ++k) {
        if (!std::isfinite(values[k]))
            out[k] = std::numeric_limits<float>::quiet_NaN();
        else
            out[k] = float(step(state, times[k], double(values[k]), tau));
    }
    stored = state;
}

#include "moc_channelfilter.cpp"
