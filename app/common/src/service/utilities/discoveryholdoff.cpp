/*
 * Compares an injectable clock with one stored deadline; a new start replaces the deadline instead
 * of extending it.
 */
#include "discoveryholdoff.h"

DiscoveryHoldOff::DiscoveryHoldOff(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock([] {
          return std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::steady_clock::now().time_since_epoch());
      })),
      m_deadline(m_clock())
{
}

bool DiscoveryHoldOff::hasExpired() const
{
    // The deadline itself counts as expired, which is why setting it to the present time is enough
    // to clear it.
    return m_clock() >= m_deadline;
}

void DiscoveryHoldOff::start(std::chrono::milliseconds duration)
{
    m_deadline = m_clock() + duration;
}

void DiscoveryHoldOff::clear()
{
    m_deadline = m_clock();
}
