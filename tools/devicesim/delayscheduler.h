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

    /// The task learns whether it runs early because the server is going away.
    using Task = std::function<void(bool cutShort)>;

    void after(int delayMs, Task task);
    /// While immediate, new tasks run at once on the caller's thread, cut short; entering it
    /// runs every pending task now, cut short. A server that shuts down must see every delayed
    /// answer given, as a display going away would give it.
    void setImmediate(bool immediate);

private:
    void run();

    using Clock = std::chrono::steady_clock;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::multimap<Clock::time_point, Task> m_tasks;
    bool m_immediate = false;
    bool m_stop = false;
    std::thread m_thread;
};
