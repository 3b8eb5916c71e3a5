#include "poolwork.h"

#include <QThreadPool>

PoolWork::~PoolWork()
{
    wait();
}

bool PoolWork::tryStart(std::function<void()> work)
{
    // Held until the work may run, which takes it first and so sees all this thread did.
    std::lock_guard lock(m_mutex);
    const bool started = QThreadPool::globalInstance()->tryStart([this, work = std::move(work)] {
        {
            std::lock_guard begin(m_mutex);
        }
        work();
        std::lock_guard end(m_mutex);
        ++m_finished;
        m_done.notify_all();
    });
    if (started)
        ++m_started;
    return started;
}

void PoolWork::wait()
{
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return m_finished == m_started; });
}
