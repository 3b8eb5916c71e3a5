#include "applogfile.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

namespace {

constexpr quint64 RingCapacity = 1 << 20;
constexpr size_t HeaderSize = 4096;
// An entry larger than this goes to the log itself: the ring keeps room for many entries.
constexpr quint64 LargestRingEntry = RingCapacity / 4;
constexpr char RingMagic[8] = { 'L', 'u', 'm', 'L', 'o', 'g', 'R', '1' };

// The ring's file: this header, then `capacity` bytes. Positions count the bytes appended since
// the ring was made; the byte at position p lies at p % capacity. As long as every byte written
// into the log went through the ring, or was counted into `base`, the log's size is base + tail.
struct Header
{
    char magic[8];
    quint64 capacity;
    // Bytes appended to the ring.
    quint64 head;
    // Bytes of them that are in the log.
    quint64 tail;
    qint64 base;
};
static_assert(sizeof(Header) <= HeaderSize);
static_assert(std::atomic_ref<quint64>::is_always_lock_free);

QByteArray logPath(const QDir &folder)
{
    return QFile::encodeName(folder.absoluteFilePath(QStringLiteral("app.log")));
}

QByteArray ringPath(const QDir &folder)
{
    return QFile::encodeName(folder.absoluteFilePath(AppLogFile::ringFileName()));
}

// Writes the parts whole unless the file refuses; returns how many bytes went in.
qsizetype writeParts(int fd, iovec *parts, int count)
{
    qsizetype total = 0;
    int first = 0;
    while (first < count) {
        if (parts[first].iov_len == 0) {
            ++first;
            continue;
        }
        const ssize_t written = ::writev(fd, parts + first, count - first);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        total += written;
        size_t left = size_t(written);
        while (first < count && left >= parts[first].iov_len)
            left -= parts[first++].iov_len;
        if (first < count) {
            parts[first].iov_base = static_cast<char *>(parts[first].iov_base) + left;
            parts[first].iov_len -= left;
        }
    }
    return total;
}

qint64 sizeOf(int fd)
{
    struct stat status {};
    return ::fstat(fd, &status) == 0 ? qint64(status.st_size) : 0;
}

}

struct AppLogFile::Ring
{
    ~Ring()
    {
        ::munmap(map, HeaderSize + RingCapacity);
        ::close(fd);
    }

    std::atomic_ref<quint64> head() { return std::atomic_ref<quint64>(header()->head); }
    std::atomic_ref<quint64> tail() { return std::atomic_ref<quint64>(header()->tail); }
    std::atomic_ref<qint64> base() { return std::atomic_ref<qint64>(header()->base); }
    Header *header() { return reinterpret_cast<Header *>(map); }
    char *data() { return map + HeaderSize; }

    // The ring of the folder, made anew for a log of `logSize` bytes; null when it cannot be made,
    // or its blocks cannot be set aside on the disk (a mapped file that needs room the disk does
    // not have ends the process).
    static std::unique_ptr<Ring> make(const QDir &folder, qint64 logSize)
    {
        const int fd = ::open(ringPath(folder).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return nullptr;
        constexpr off_t size = off_t(HeaderSize + RingCapacity);
        void *map = MAP_FAILED;
        if (::posix_fallocate(fd, 0, size) == 0 && ::ftruncate(fd, size) == 0)
            map = ::mmap(nullptr, size_t(size), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (map == MAP_FAILED) {
            ::close(fd);
            return nullptr;
        }
        auto ring = std::make_unique<Ring>();
        ring->fd = fd;
        ring->map = static_cast<char *>(map);
        Header *header = ring->header();
        std::memset(header, 0, sizeof *header);
        header->capacity = RingCapacity;
        header->base = logSize;
        std::memcpy(header->magic, RingMagic, sizeof RingMagic);
        return ring;
    }

    int fd = -1;
    char *map = nullptr;
};

QString AppLogFile::ringFileName()
{
    return QStringLiteral(".app.log.pending");
}

void AppLogFile::recover(const QDir &folder)
{
    const int fd = ::open(ringPath(folder).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return;
    Header header {};
    const bool valid = ::pread(fd, &header, sizeof header, 0) == ssize_t(sizeof header) &&
            std::memcmp(header.magic, RingMagic, sizeof RingMagic) == 0 &&
            header.capacity > 0 && header.capacity <= 64 * RingCapacity &&
            header.head >= header.tail && header.head - header.tail <= header.capacity;
    if (!valid) {
        ::close(fd);
        return;
    }
    // The log may hold some of what the ring has not marked as written: the process ended
    // between writing and marking.
    const QByteArray log = logPath(folder);
    struct stat status {};
    const qint64 logSize = ::stat(log.constData(), &status) == 0 ? qint64(status.st_size) : 0;
    const qint64 inLog = logSize - header.base;
    const quint64 from = inLog > qint64(header.tail) ? std::min(quint64(inLog), header.head)
                                                      : header.tail;
    if (from < header.head) {
        QByteArray pending(qsizetype(header.head - from), Qt::Uninitialized);
        const quint64 at = from % header.capacity;
        const quint64 first = std::min(header.head - from, header.capacity - at);
        const bool read =
                ::pread(fd, pending.data(), first, off_t(HeaderSize + at)) == ssize_t(first) &&
                ::pread(fd, pending.data() + first, size_t(pending.size()) - first,
                        off_t(HeaderSize)) == ssize_t(pending.size() - qsizetype(first));
        const int logFd = read ? ::open(log.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC,
                                        0666)
                               : -1;
        if (logFd >= 0) {
            iovec part { pending.data(), size_t(pending.size()) };
            const qsizetype written = writeParts(logFd, &part, 1);
            // Marked as moved, so that a later recovery does not move it again.
            header.tail = from + quint64(written);
            header.base = sizeOf(logFd) - qint64(header.tail);
            ::pwrite(fd, &header, sizeof header, 0);
            ::close(logFd);
        }
    }
    ::close(fd);
}

std::unique_ptr<AppLogFile> AppLogFile::open(const QDir &folder)
{
    const int fd = ::open(logPath(folder).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC,
                          0666);
    if (fd < 0)
        return nullptr;
    return std::unique_ptr<AppLogFile>(new AppLogFile(fd, Ring::make(folder, sizeOf(fd))));
}

AppLogFile::AppLogFile(int fd, std::unique_ptr<Ring> ring) : m_fd(fd), m_ring(std::move(ring))
{
    if (m_ring) {
        m_writer = std::thread([this] { runWriter(); });
        pthread_setname_np(m_writer.native_handle(), "app.log");
    }
}

AppLogFile::~AppLogFile()
{
    finish();
    ::close(m_fd);
}

void AppLogFile::finish()
{
    if (m_writer.joinable()) {
        {
            std::lock_guard lock(m_wakeMutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        m_writer.join();
    }
    flush();
    std::lock_guard lock(m_writeMutex);
    m_ring.reset();
}

void AppLogFile::append(std::initializer_list<QByteArrayView> parts, bool now)
{
    qsizetype size = 0;
    for (const QByteArrayView part : parts)
        size += part.size();
    if (!m_ring || quint64(size) > LargestRingEntry) {
        appendDirectly(parts);
        return;
    }
    Ring &ring = *m_ring;
    // Only the callers move the head, one at a time.
    const quint64 head = ring.head().load(std::memory_order_relaxed);
    if (head + quint64(size) - ring.tail().load(std::memory_order_acquire) > RingCapacity) {
        // Full: this caller makes room itself rather than wait for the log's thread.
        std::lock_guard lock(m_writeMutex);
        if (!writeOutLocked()) {
            // The log takes nothing: the oldest entries give way, as a write that fails loses
            // its entry.
            const quint64 tail = ring.tail().load(std::memory_order_relaxed);
            ring.base().fetch_sub(qint64(head - tail), std::memory_order_relaxed);
            ring.tail().store(head, std::memory_order_release);
        }
    }
    quint64 at = head;
    for (const QByteArrayView part : parts) {
        qsizetype copied = 0;
        while (copied < part.size()) {
            const quint64 offset = at % RingCapacity;
            const size_t piece = size_t(std::min(quint64(part.size() - copied),
                                                 RingCapacity - offset));
            std::memcpy(ring.data() + offset, part.data() + copied, piece);
            copied += qsizetype(piece);
            at += piece;
        }
    }
    ring.head().store(head + quint64(size), std::memory_order_seq_cst);
    if (now) {
        flush();
    } else if (m_asleep.load(std::memory_order_seq_cst)) {
        std::lock_guard lock(m_wakeMutex);
        m_wake.notify_one();
    }
}

void AppLogFile::flush()
{
    if (!m_ring)
        return;
    std::lock_guard lock(m_writeMutex);
    writeOutLocked();
}

void AppLogFile::appendDirectly(std::initializer_list<QByteArrayView> parts)
{
    iovec pieces[8];
    int count = 0;
    for (const QByteArrayView part : parts) {
        if (count == int(std::size(pieces)))
            break;
        pieces[count++] = { const_cast<char *>(part.data()), size_t(part.size()) };
    }
    std::lock_guard lock(m_writeMutex);
    // After what the ring holds, unless the log takes nothing now.
    if (m_ring)
        writeOutLocked();
    const qsizetype written = writeParts(m_fd, pieces, count);
    if (m_ring)
        m_ring->base().fetch_add(written, std::memory_order_relaxed);
}

bool AppLogFile::writeOutLocked()
{
    Ring &ring = *m_ring;
    quint64 tail = ring.tail().load(std::memory_order_relaxed);
    const quint64 head = ring.head().load(std::memory_order_acquire);
    while (tail < head) {
        const quint64 offset = tail % RingCapacity;
        const quint64 first = std::min(head - tail, RingCapacity - offset);
        iovec parts[] = { { ring.data() + offset, size_t(first) },
                          { ring.data(), size_t(head - tail - first) } };
        const qsizetype written = writeParts(m_fd, parts, 2);
        tail += quint64(written);
        ring.tail().store(tail, std::memory_order_release);
        if (tail < head)
            return false;
    }
    return true;
}

void AppLogFile::runWriter()
{
    // The head up to which the last round wrote, or tried to: after a failed write the next
    // round waits for a new entry rather than trying again at once.
    quint64 seen = 0;
    bool justWrote = false;
    for (;;) {
        {
            std::unique_lock lock(m_wakeMutex);
            const auto due = [this, &seen] {
                return m_stopping || m_ring->head().load(std::memory_order_seq_cst) != seen;
            };
            // Entries come in runs: after a round, the next entries are looked for a little
            // later without being asked, which spares each of them a call to wake this thread.
            if (justWrote)
                m_wake.wait_for(lock, std::chrono::milliseconds(1), due);
            if (!due()) {
                m_asleep.store(true, std::memory_order_seq_cst);
                m_wake.wait(lock, due);
                m_asleep.store(false, std::memory_order_relaxed);
            }
            if (m_stopping)
                return;
        }
        std::lock_guard lock(m_writeMutex);
        seen = m_ring->head().load(std::memory_order_acquire);
        writeOutLocked();
        justWrote = true;
    }
}
