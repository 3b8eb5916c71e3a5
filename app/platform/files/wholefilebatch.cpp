#include "wholefilebatch.h"

#include "wholefilewriter.h"

#include <array>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unistd.h>

#include <QFile>

// Waits for each file of the batch to reach the disk, on threads of its own while the next
// files are still coming, and closes it. Each file waits for its own contents only: a flush of
// the whole file system would wait for whatever other programs have written too, seconds while
// one of them writes much. Several files wait at once, as the file system confirms the files
// that wait together with one write of its journal: one after another, they took longer than
// their transfer while other programs kept the disk busy.
class WholeFileBatch::Writeback
{
public:
    Writeback()
    {
        for (std::thread &thread : m_threads)
            thread = std::thread([this] { run(); });
    }
    ~Writeback() { finish(false); }

    Writeback(const Writeback &) = delete;
    Writeback &operator=(const Writeback &) = delete;

    /// Takes over an open file; waits while many are still open, so that a long batch on a slow
    /// disk cannot run out of descriptors.
    void push(int fd, qsizetype index)
    {
        {
            std::unique_lock lock(m_mutex);
            m_room.wait(lock, [this] { return m_queue.size() < MostOpen; });
            m_queue.push_back({ fd, index });
        }
        m_wake.notify_one();
    }

    /// Closes every file, with (durable) or without waiting for the disk to hold those not yet
    /// done. Returns the index of the first file that the disk may not hold whole, or -1, with
    /// the errno of that failure.
    std::pair<qsizetype, int> finish(bool durable)
    {
        {
            std::lock_guard lock(m_mutex);
            m_finishing = true;
            m_durable = durable;
        }
        m_wake.notify_all();
        for (std::thread &thread : m_threads) {
            if (thread.joinable())
                thread.join();
        }
        return { m_failedAt, m_failure };
    }

private:
    static constexpr size_t MostOpen = 64;
    static constexpr size_t Waiting = 4;

    struct Queued
    {
        int fd;
        qsizetype index;
    };

    void run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return !m_queue.empty() || m_finishing; });
            if (m_queue.empty())
                return;
            const Queued file = m_queue.front();
            m_queue.pop_front();
            const bool durable = !m_finishing || m_durable;
            lock.unlock();
            m_room.notify_one();
            int error = 0;
            if (durable && ::fdatasync(file.fd) != 0)
                error = errno;
            if (::close(file.fd) != 0 && error == 0)
                error = errno;
            lock.lock();
            if (error != 0 && (m_failedAt < 0 || file.index < m_failedAt)) {
                m_failedAt = file.index;
                m_failure = error;
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_room;
    std::deque<Queued> m_queue;
    bool m_finishing = false;
    bool m_durable = false;
    qsizetype m_failedAt = -1;
    int m_failure = 0;
    std::array<std::thread, Waiting> m_threads;
};

WholeFileBatch::WholeFileBatch() = default;

WholeFileBatch::~WholeFileBatch()
{
    discard();
}

bool WholeFileBatch::add(const QString &path, QByteArrayView data)
{
    WholeFileWriter file(path);
    QString temporaryPath;
    int fd = -1;
    if (file.open() && file.write(data))
        temporaryPath = file.release(&fd);
    if (temporaryPath.isEmpty()) {
        m_error = file.errorString();
        return false;
    }
    if (!m_writeback)
        m_writeback = std::make_unique<Writeback>();
    m_writeback->push(fd, m_pending.size());
    m_pending.append({ path, file.path(), temporaryPath });
    return true;
}

qsizetype WholeFileBatch::commit()
{
    // Every file's contents on the disk before any name changes, so that a crash before the
    // renames below leaves the old files, and one after them the new files, whole. A file the
    // disk may not hold whole keeps its old contents, and so do the files after it.
    qsizetype whole = m_pending.size();
    if (m_writeback) {
        const auto [failedAt, error] = m_writeback->finish(true);
        m_writeback.reset();
        if (failedAt >= 0) {
            whole = failedAt;
            m_error = qt_error_string(error);
        }
    }
    qsizetype committed = 0;
    for (; committed < whole; ++committed) {
        const Pending &file = m_pending.at(committed);
        if (::rename(QFile::encodeName(file.temporaryPath).constData(),
                     QFile::encodeName(file.target).constData()) != 0) {
            m_error = qt_error_string(errno);
            break;
        }
    }
    drop(committed);
    return committed;
}

void WholeFileBatch::discard()
{
    drop(0);
}

void WholeFileBatch::drop(qsizetype from)
{
    if (m_writeback) {
        m_writeback->finish(false);
        m_writeback.reset();
    }
    for (qsizetype i = from; i < m_pending.size(); ++i)
        ::unlink(QFile::encodeName(m_pending.at(i).temporaryPath).constData());
    m_pending.clear();
}
