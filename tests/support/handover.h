#pragma once

#include <atomic>
#include <cstdint>

namespace TestSupport {

/// Orders what one thread did before it posts work through Qt's event queue before what the
/// receiving thread does with it. Qt's queue already orders them, but with a lock inside Qt that
/// the thread sanitizer cannot see; the sender releases here before posting and the receiver
/// acquires here first thing, so the sanitizer checks the work's data like any other.
class HandOver
{
public:
    void release() { m_count.fetch_add(1, std::memory_order_release); }
    void acquire() const { (void)m_count.load(std::memory_order_acquire); }

private:
    std::atomic<std::uint64_t> m_count { 0 };
};

}
