#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include <QElapsedTimer>
#include <QtGlobal>

/// The freshness rule of live channels and the clock it runs on: a channel is Active below
/// 1,500 ms since its last value, Stale from then, TimedOut from 5,000 ms or when it never
/// arrived. The clock can be frozen, so that a paused view keeps its statuses.
class ChannelAging
{
public:
    /// A monotonic time in milliseconds; tests give their own.
    using Clock = std::function<std::chrono::milliseconds()>;

    enum Status { Active = 0, Stale = 1, TimedOut = 2 };

    static constexpr qint64 StaleAfterMs = 1500;
    static constexpr qint64 TimedOutAfterMs = 5000;
    /// How often the holders of statuses scan them for changes.
    static constexpr int ScanIntervalMs = 250;

    /// Starts the clock; without one, the elapsed time since construction.
    explicit ChannelAging(Clock clock = {});

    /// The ageing time: frozen at the moment of pausing while paused.
    qint64 nowMs() const { return m_paused ? m_pausedAtMs : elapsedMs(); }
    /// The running clock, paused or not.
    qint64 elapsedMs() const;
    bool isPaused() const { return m_paused; }

    /// Freezes the clock; false when it was already frozen.
    bool pause();
    /// Runs the clock again and returns how long it stood still (0 when not paused, or when no
    /// time passed); the holder moves its last-update times forward by that much.
    qint64 resume();

    static Status status(bool neverStale, std::optional<qint64> lastUpdateMs, qint64 nowMs);

private:
    Clock m_clock;
    QElapsedTimer m_timer;
    bool m_paused = false;
    qint64 m_pausedAtMs = 0;
};
