#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>

/// XXH64 of local log files, read on worker threads so that a folder of large logs never holds
/// up the window, with an in-memory cache keyed by path that holds while a file's modification
/// time and size stay the same. Lives on the GUI thread; results arrive there through `hashed`.
class LogFileHasher : public QObject
{
    Q_OBJECT

public:
    static constexpr int BlockBytes = 65536;
    static constexpr int CacheLimit = 1000; ///< an insertion into a cache this full evicts first
    static constexpr int EvictCount = 50;

    explicit LogFileHasher(QObject *parent = nullptr);
    /// Stops the reads in flight and waits for the workers; no result arrives afterwards.
    ~LogFileHasher() override;

    /// The cached hash of the file while its modification time and size are those it was hashed
    /// at; nothing when it must be read.
    std::optional<QString> cached(const QString &path) const;
    /// Reads and hashes the file on a worker; `hashed` follows. A file already being read is not
    /// queued again.
    void request(const QString &path);
    /// Takes a hash made elsewhere (a download hashes what it writes) for the file as it is now.
    void store(const QString &path, const QString &hash);
    /// Whether any file is still being read.
    bool busy() const { return !m_pending.isEmpty(); }
    int cacheSize() const { return int(m_cache.size()); }

    /// XXH64 of the whole file in blocks of `BlockBytes`; empty when it is not a regular file,
    /// cannot be read, or `cancel` is set meanwhile.
    static QString hashFile(const QString &path, const std::atomic_bool *cancel = nullptr);

signals:
    /// A requested file was read: its hash, or empty when it could not be read.
    void hashed(const QString &path, const QString &hash);
    /// The last file being read is done.
    void idle();

private:
    struct Entry
    {
        QString hash;
        QDateTime modified;
        qint64 size = 0;
    };

    void finished(const QString &path, const QString &hash, const QDateTime &modified, qint64 size);
    void insert(const QString &path, const Entry &entry);

    QHash<QString, Entry> m_cache;
    QSet<QString> m_pending;
    QThreadPool m_pool;
    std::shared_ptr<std::atomic_bool> m_cancel = std::make_shared<std::atomic_bool>(false);
};
