/*
 * Keeps the requests in arrival order behind one mutex, and hands out copies so that callers can
 * read them while other threads go on recording.
 */
#include "requestlog.h"

#include <QDebug>

void RequestLog::record(const QString &method, const QString &summary, qint64 deadlineMs)
{
    if (m_echo)
        qInfo().noquote() << method << summary;
    // Taken after the echo, so that message output does not hold up other threads at the lock.
    std::lock_guard lock(m_mutex);
    m_requests.append({ method, summary, deadlineMs });
}

QList<SimRequest> RequestLog::all() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

QList<SimRequest> RequestLog::of(const QString &method) const
{
    std::lock_guard lock(m_mutex);
    QList<SimRequest> found;
    for (const SimRequest &r : m_requests) {
        if (r.method == method)
            found.append(r);
    }
    return found;
}

int RequestLog::count(const QString &method) const
{
    std::lock_guard lock(m_mutex);
    int n = 0;
    for (const SimRequest &r : m_requests)
        n += r.method == method;
    return n;
}

void RequestLog::clear()
{
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}
