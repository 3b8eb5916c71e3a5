#pragma once

#include <chrono>
#include <functional>

/// The time after a discovery answer was taken during which further answers are ignored.
/// Starts expired, so the first answer is taken at once.
class DiscoveryHoldOff
{
public:
    using Clock = std::function<std::chrono::milliseconds()>;
    static constexpr std::chrono::milliseconds defaultDuration { 3000 };

    /// `clock` reads a monotonic time; by default the system's steady clock.
    explicit DiscoveryHoldOff(Clock clock = {});

    bool hasExpired() const;
    void start(std::chrono::milliseconds duration = defaultDuration);
    /// Expired again, so that the next answer is taken at once.
    void clear();

private:
    Clock m_clock;
    std::chrono::milliseconds m_deadline;
};
