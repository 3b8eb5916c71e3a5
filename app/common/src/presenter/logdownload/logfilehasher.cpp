/*
 * Workers do nothing but read and hash; the cache and the set of pending paths are touched by the
 * object's own methods alone, so neither has a lock. A request marks its path pending, a pool
 * thread reads the file, and a queued call brings the hash back to be checked against the file's
 * present state before it is cached and announced. A request never looks in the cache, so a caller
 * that wants to spare a read asks for the cached hash first.
 */
#include "logfilehasher.h"

#include "xxh64stream.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Reading is bound by the disk or by memory bandwidth; two readers keep an SSD busy without
// making a spinning disk seek between many files.
constexpr int Readers = 2;

} // namespace

LogFileHasher::LogFileHasher(QObject *parent) : QObject(parent)
{
    m_pool.setMaxThreadCount(Readers);
    m_pool.setObjectName(QStringLiteral("Log hash readers"));
}

LogFileHasher::~LogFileHasher()
{
    // The flag ends running reads at their next block, clearing drops those not yet begun, and the
    // wait keeps `this` alive until no worker can post to it.
    m_cancel->store(true);
    m_pool.clear();
    m_pool.waitForDone();
}

std::optional<QString> LogFileHasher::cached(const QString &path) const
{
    const auto it = m_cache.constFind(path);
    if (it == m_cache.cend())
        return std::nullopt;
    const QFileInfo info(path);
    if (!info.isFile() || info.lastModified() != it->modified || info.size() != it->size)
        return std::nullopt;
    return it->hash;
}

void LogFileHasher::request(const QString &path)
{
    if (m_pending.contains(path))
        return;
    m_pending.insert(path);
    m_pool.start([this, path, cancel = m_cancel] {
        // Taken before the read, so that a write during it shows as a difference in `finished`.
        const QFileInfo before(path);
        const QDateTime modified = before.lastModified();
        const qint64 size = before.size();
        const QString hash = hashFile(path, cancel.get());
        // A cancelled read also gives an empty hash, which would otherwise be reported as an
        // unreadable file.
        if (cancel->load())
            return;
        // Posted to this object: dropped unread if it goes away first.
        QMetaObject::invokeMethod(
                this, [this, path, hash, modified, size] { finished(path, hash, modified, size); },
                Qt::QueuedConnection);
    });
}

void LogFileHasher::store(const QString &path, const QString &hash)
{
    const QFileInfo info(path);
    if (hash.isEmpty() || !info.isFile())
        return;
    insert(path, { hash, info.lastModified(), info.size() });
}

QString LogFileHasher::hashFile(const QString &path, const std::atomic_bool *cancel)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    Xxh64Stream stream;
    if (!stream.isValid())
        return {};
    QByteArray block(BlockBytes, Qt::Uninitialized);
    for (;;) {
        if (cancel && cancel->load())
            return {};
        // A read may fill only part of the block, so just the bytes it returned are hashed; an
        // empty file still gets a real hash.
        const qint64 read = file.read(block.data(), block.size());
        if (read < 0)
            return {};
        if (read == 0)
            break;
        stream.update(QByteArrayView(block.constData(), read));
        if (!stream.isValid())
            return {};
    }
    return stream.hex();
}

void LogFileHasher::finished(const QString &path, const QString &hash, const QDateTime &modified,
                             qint64 size)
{
    // Must come before the repeated `request` below, which returns at once for a pending path.
    m_pending.remove(path);
    const QFileInfo now(path);
    const bool unchanged = now.isFile() && now.lastModified() == modified && now.size() == size;
    if (unchanged) {
        if (!hash.isEmpty())
            insert(path, { hash, modified, size });
        emit hashed(path, hash);
    } else if (const std::optional<QString> stored = cached(path)) {
        // Changed while it was read, by a download that hashed what it wrote.
        emit hashed(path, *stored);
    } else if (now.isFile()) {
        // Changed while it was read: the hash is of neither version, so it is read again.
        request(path);
        return;
    } else {
        emit hashed(path, QString());
    }
    if (m_pending.isEmpty())
        emit idle();
}

void LogFileHasher::insert(const QString &path, const Entry &entry)
{
    // Entries go in the hash table's order, not by age: at 1000 entries, 50 are dropped and the
    // insertion leaves 951.
    if (m_cache.size() >= CacheLimit) {
        int evicted = 0;
        for (auto it = m_cache.begin(); it != m_cache.end() && evicted < EvictCount; ++evicted)
            it = m_cache.erase(it);
    }
    m_cache.insert(path, entry);
}

#include "moc_logfilehasher.cpp"
