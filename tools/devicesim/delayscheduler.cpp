#include "delayscheduler.h"

#include <vector>

DelayScheduler::DelayScheduler() : m_thread([this] { run(); })
{
}

DelayScheduler::~DelayScheduler()
{
    setImmediate(true);
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void DelayScheduler::after(int delayMs, Task task)
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_immediate) {
            m_tasks.emplace(Clock::now() + std::chrono::milliseconds(delayMs), std::move(task));
            m_wake.notify_all();
            return;
        }
    }
    task(true);
}

void DelayScheduler::setImmediate(bool immediate)
{
    std::vector<Task> due;
    {
        std::lock_guard lock(m_mutex);
        m_immediate = immediate;
        if (!immediate)
            return;
        for (auto &[when, task] : m_tasks)
            due.push_back(std::move(task));
        m_tasks.clear();
    }
    for (auto &task : due)
        task(true);
}

void DelayScheduler::run()
{
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        if (m_tasks.empty()) {
            m_wake.wait(lock);
            continue;
        }
        const auto first = m_tasks.begin();
        // A copy: the task may be taken away (setImmediate) while this thread waits.
        const Clock::time_point due = first->first;
        if (due > Clock::now()) {
            m_wake.wait_until(lock, due);
            continue;
        }
        Task task = std::move(first->second);
        m_tasks.erase(first);
        lock.unlock();
        task(false);
        lock.lock();
    }
}
