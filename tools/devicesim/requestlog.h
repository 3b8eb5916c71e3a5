#pragma once

#include <atomic>
#include <mutex>

#include <QList>
#include <QString>

/// One request the simulator answered (or refused): the method or HTTP verb and a short summary.
struct SimRequest
{
    QString method; ///< gRPC method name ("DownloadFiles") or "HTTP GET" / "HTTP POST"
    QString summary; ///< file names, codes, the HTTP path as sent, ...
    /// gRPC: what was left of the client's deadline when the request arrived, in milliseconds;
    /// -1 without a deadline.
    qint64 deadlineMs = -1;
};

/// Every request the simulator saw, in arrival order. Thread-safe.
class RequestLog
{
public:
    void record(const QString &method, const QString &summary = {}, qint64 deadlineMs = -1);
    QList<SimRequest> all() const;
    QList<SimRequest> of(const QString &method) const;
    int count(const QString &method) const;
    void clear();

    /// Also writes each request as an info message (the standalone simulator does).
    void setEcho(bool echo) { m_echo = echo; }
    bool echoes() const { return m_echo; }

private:
    mutable std::mutex m_mutex;
    QList<SimRequest> m_requests;
    std::atomic_bool m_echo = false;
};
