#pragma once

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "statewait.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QThread>

namespace TestSupport {

/// A regular file whose opening waits until the test lets it: the test holds a write lease on
/// it, so that any open of it, in this process or another, waits until the lease is let go (or
/// the system's lease-break time, 45 s by default, has passed). A test holds a read of a file
/// that is taken only when it is a regular file (a pipe is refused) while it does something
/// else, then releases it with the bytes the file holds. The same use as FifoGate's.
class HeldFile
{
public:
    /// Makes the file at `path`, empty, and holds it.
    explicit HeldFile(const QString &path) : m_path(path)
    {
        // The lease's holder is told of an open by a signal, SIGIO by default, which would end
        // the process: the test asks the lease's state instead.
        ::signal(SIGIO, SIG_IGN);
        const QByteArray name = QFile::encodeName(path);
        m_fd = ::open(name.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        m_valid = m_fd >= 0 && ::fstat(m_fd, &m_created) == 0
                && ::fcntl(m_fd, F_SETLEASE, F_WRLCK) == 0;
    }
    ~HeldFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;

    bool isValid() const { return m_valid; }

    /// True once a reader's open of the file waits, within the bound of a wait for a state (from
    /// any thread: it runs no event loop).
    bool waitUntilOpened()
    {
        if (!m_valid)
            return false;
        QDeadlineTimer deadline(stateTimeoutMs());
        // An open waiting breaks the lease: its state reads as what it is to become.
        while (::fcntl(m_fd, F_GETLEASE) == F_WRLCK && !deadline.hasExpired())
            QThread::msleep(5);
        return ::fcntl(m_fd, F_GETLEASE) != F_WRLCK;
    }

    /// Puts `data` in the file and lets the waiting open go on. The file's time stamps are put
    /// back as they were, so that the file looks unchanged to a reader that compares them.
    bool release(const QByteArray &data)
    {
        if (m_fd < 0)
            return false;
        bool whole = ::ftruncate(m_fd, 0) == 0
                && ::pwrite(m_fd, data.constData(), size_t(data.size()), 0) == data.size();
        const timespec times[2] = { m_created.st_atim, m_created.st_mtim };
        whole = ::futimens(m_fd, times) == 0 && whole;
        ::fcntl(m_fd, F_SETLEASE, F_UNLCK);
        ::close(m_fd);
        m_fd = -1;
        return whole;
    }

private:
    QString m_path;
    struct stat m_created {};
    int m_fd = -1;
    bool m_valid = false;
};

}
