/*
 * Turns the age of a last value into a status, on a clock that can stand still; status() is
 * static, so callers pass it a time they read from nowMs().
 */
#include "channelaging.h"

ChannelAging::ChannelAging(Clock clock) : m_clock(std::move(clock))
{
    m_timer.start();
}

qint64 ChannelAging::elapsedMs() const
{
    return m_clock ? qint64(m_clock().count()) : m_timer.elapsed();
}

bool ChannelAging::pause()
{
    if (m_paused)
        return false;
    m_pausedAtMs = elapsedMs();
    m_paused = true;
    return true;
}

qint64 ChannelAging::resume()
{
    if (!m_paused)
        return 0;
    const qint64 span = elapsedMs() - m_pausedAtMs;
    m_paused = false;
    return span > 0 ? span : 0;
}

ChannelAging::Status ChannelAging::status(bool neverStale, std::optional<qint64> lastUpdateMs,
                                          qint64 nowMs)
{
    // Checked before the missing update, so a channel that never goes stale is Active even when no
    // value has arrived.
    if (neverStale)
        return Active;
    if (!lastUpdateMs)
        return TimedOut;
    const qint64 age = nowMs - *lastUpdateMs;
    if (age >= TimedOutAfterMs)
        return TimedOut;
    return age >= StaleAfterMs ? Stale : Active;
}
