#include "singleinstanceguard.h"

#include <QDir>
#include <QStandardPaths>

static QString lockFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

SingleInstanceGuard::SingleInstanceGuard(const QString &name)
    : m_path(QDir(lockFolder()).absoluteFilePath(name)), m_lock(std::make_unique<QLockFile>(m_path))
{
    // Staleness is judged only by whether the owning process still runs: a long-running first
    // instance must keep its lock however old the file is.
    m_lock->setStaleLockTime(0);
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

bool SingleInstanceGuard::tryAcquire()
{
    if (m_lock->isLocked())
        return true;
    // QLockFile removes a lock whose process has died (same host, process gone or replaced).
    return m_lock->tryLock(0);
}
