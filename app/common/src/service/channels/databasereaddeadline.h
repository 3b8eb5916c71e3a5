#pragma once

#include <QDeadlineTimer>

class QSqlDatabase;

/// Bounds the time the statements of one SQLite connection may run while it lives: past the
/// deadline a running statement is interrupted and fails. The catalogue's databases come from
/// outside (the display, archives, preference files) and may hold views that never finish.
class DatabaseReadDeadline
{
public:
    static constexpr int defaultTimeoutMs = 5000;

    explicit DatabaseReadDeadline(const QSqlDatabase &db, int timeoutMs = defaultTimeoutMs);
    ~DatabaseReadDeadline();

    DatabaseReadDeadline(const DatabaseReadDeadline &) = delete;
    DatabaseReadDeadline &operator=(const DatabaseReadDeadline &) = delete;

    /// True once a statement was interrupted for running past the deadline.
    bool expired() const { return m_expired; }

private:
    static int check(void *self);

    void *m_handle = nullptr;
    QDeadlineTimer m_deadline;
    bool m_expired = false;
};
