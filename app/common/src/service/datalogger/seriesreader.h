#pragma once

#include "channelmanager.h"
#include "timestampms.h"

#include <cmath>

/// A channel's conversion from stored to display units, if it has one.
class DisplayUnits
{
public:
    DisplayUnits(const ChannelManager *channelManager, TavrelId::Raw id)
    {
        if (!channelManager)
            return;
        const auto conversion = channelManager->unitConversion(id);
        if (conversion && conversion->multiplier != 0) {
            m_converts = true;
            m_pre = conversion->offsetPreMultiply;
            m_multiplier = conversion->multiplier;
            m_post = conversion->offsetPostMultiply;
        }
    }

    bool converts() const { return m_converts; }
    double convert(double value) const { return (value + m_pre) * m_multiplier + m_post; }
    double operator()(double value) const { return m_converts ? convert(value) : value; }

private:
    bool m_converts = false;
    double m_pre = 0;
    double m_multiplier = 1;
    double m_post = 0;
};

/// Copies stretches of one channel's samples into a series, skipping missing values: (time
/// relative to the window end, value) pairs or values alone, in display units.
struct SeriesWriter
{
    const float *values;
    const TimestampMs *times;
    TimestampMs end;
    const DisplayUnits &display;
    float *out;

    /// Ring slots [from, to), oldest first or newest first.
    void write(int from, int to, bool newestFirst, bool withTime)
    {
        // One loop per case keeps the tests out of the loop over the samples.
        const bool convert = display.converts();
        if (withTime) {
            if (convert)
                copy<true, true>(from, to, newestFirst);
            else
                copy<true, false>(from, to, newestFirst);
        } else {
            if (convert)
                copy<false, true>(from, to, newestFirst);
            else
                copy<false, false>(from, to, newestFirst);
        }
    }

    qsizetype written(const float *begin) const { return out - begin; }

private:
    template<bool withTime, bool convert>
    void copy(int from, int to, bool newestFirst)
    {
        if (newestFirst) {
            for (int k = to - 1; k >= from; --k)
                put<withTime, convert>(k);
        } else {
            for (int k = from; k < to; ++k)
                put<withTime, convert>(k);
        }
    }

    template<bool withTime, bool convert>
    void put(int k)
    {
        const float v = values[k];
        if (std::isnan(v))
            return;
        if constexpr (withTime)
            *out++ = float(times[k] - end);
        if constexpr (convert)
            *out++ = float(display.convert(v));
        else
            *out++ = v;
    }
};
