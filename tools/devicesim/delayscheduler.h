#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

/// Runs tasks after a delay on a thread of its own: delayed answers must not hold gRPC's threads.
class DelayScheduler
{
public:
    DelayScheduler();
    ~DelayScheduler();

    void after(int delayMs, std::function<void()> task);
    /// While immediate, new tasks run at once on the caller's thread; entering it runs every
    /// pending task now. A server that shuts down must see every delayed answer given.
    void setImmediate(bool immediate);

private:
    void run();

    using Clock = std::chrono::steady_clock;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::multimap<Clock::time_point, std::function<void()>> m_tasks;
    bool m_immediate = false;
    bool m_stop = false;
    std::thread m_thread;
};
