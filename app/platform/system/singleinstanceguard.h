#pragma once

#include <memory>

#include <QLockFile>
#include <QString>

/// Makes sure only one process of a kind runs per user session: the first one to acquire the
/// guard owns it until it exits; a lock left behind by a crashed process does not count.
class SingleInstanceGuard
{
public:
    /// The guard's lock lives in the user's runtime folder (or the temporary folder) under `name`.
    explicit SingleInstanceGuard(const QString &name);
    ~SingleInstanceGuard();

    SingleInstanceGuard(const SingleInstanceGuard &) = delete;
    SingleInstanceGuard &operator=(const SingleInstanceGuard &) = delete;

    /// True when this process now owns the guard, false when another live process holds it.
    bool tryAcquire();

    QString lockFilePath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
