#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

/// Work started on free threads of Qt's global pool, and the wait for it. Qt's pool queue and
/// semaphores hand work and results over inside QtCore, where the thread sanitizer cannot see;
/// here a mutex does it, held while work starts and taken by the work before it runs, so what
/// the threads share is checked like any other data.
class PoolWork
{
public:
    PoolWork() = default;
    ~PoolWork();
    PoolWork(const PoolWork &) = delete;
    PoolWork &operator=(const PoolWork &) = delete;

    /// Starts work on a thread of the pool if one is free at once; false, and work not started,
    /// otherwise. Never waits for a thread, so it may be called from a thread of the pool.
    bool tryStart(std::function<void()> work);
    /// Returns once every work started has returned.
    void wait();

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    int m_started = 0;
    int m_finished = 0;
};
