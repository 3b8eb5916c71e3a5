#pragma once

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "statewait.h"

#include <algorithm>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

namespace TestSupport {

/// A file whose reading waits until the test lets it finish: a named pipe behind a symbolic
/// link, which a file collection lists like any other file. A test holds a hash or a read at
/// this file while it does something else, then releases it with the bytes the file "holds".
class FifoGate
{
public:
    /// Places the link at `linkPath`; the pipe itself lives in a folder of its own.
    explicit FifoGate(const QString &linkPath)
    {
        m_pipe = m_dir.filePath(QStringLiteral("pipe"));
        const QByteArray pipe = QFile::encodeName(m_pipe);
        m_valid = m_dir.isValid() && ::mkfifo(pipe.constData(), 0600) == 0 &&
                ::stat(pipe.constData(), &m_created) == 0 && QFile::link(m_pipe, linkPath);
    }
    ~FifoGate()
    {
        if (m_writer >= 0)
            ::close(m_writer);
    }
    FifoGate(const FifoGate &) = delete;
    FifoGate &operator=(const FifoGate &) = delete;

    bool isValid() const { return m_valid; }

    /// True once a reader has opened the file and waits for its bytes, within the bound of a
    /// wait for a state (from any thread: it runs no event loop).
    bool waitUntilOpened()
    {
        const QByteArray pipe = QFile::encodeName(m_pipe);
        QDeadlineTimer deadline(stateTimeoutMs());
        while (m_writer < 0 && !deadline.hasExpired()) {
            // Without a reader, a non-blocking open for writing fails (ENXIO).
            m_writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (m_writer < 0)
                QThread::msleep(5);
        }
        return m_writer >= 0;
    }

    /// Hands the reader `data` and the end of the file. The pipe's time stamps are put back as
    /// they were, so that the file looks unchanged to a reader that compares them.
    bool release(const QByteArray &data)
    {
        if (m_writer < 0)
            return false;
        ::fcntl(m_writer, F_SETFL, ::fcntl(m_writer, F_GETFL) & ~O_NONBLOCK);
        bool whole = ::write(m_writer, data.constData(), size_t(data.size())) == data.size();
        const timespec times[2] = { m_created.st_atim, m_created.st_mtim };
        whole = ::futimens(m_writer, times) == 0 && whole;
        ::close(m_writer);
        m_writer = -1;
        return whole;
    }

    /// Hands the reader `data` a piece of `piece` bytes at a time, each once the reader has
    /// taken the one before out of the pipe, so that every read of the reader's ends short at a
    /// piece's end, as reads from a slow device do; then the end of the file. False when the
    /// reader went away, or took no piece within the bound of a wait for a state.
    bool feed(const QByteArray &data, qsizetype piece)
    {
        if (m_writer < 0)
            return false;
        // A reader that stops early must fail the feed, not end the test's process.
        ::signal(SIGPIPE, SIG_IGN);
        ::fcntl(m_writer, F_SETFL, ::fcntl(m_writer, F_GETFL) & ~O_NONBLOCK);
        bool whole = true;
        for (qsizetype at = 0; whole && at < data.size(); at += piece) {
            const qsizetype size = std::min(piece, data.size() - at);
            whole = ::write(m_writer, data.constData() + at, size_t(size)) == size;
            QDeadlineTimer deadline(stateTimeoutMs());
            int waiting = 0;
            while (whole && ::ioctl(m_writer, FIONREAD, &waiting) == 0 && waiting > 0) {
                if (deadline.hasExpired())
                    whole = false;
                QThread::usleep(200);
            }
        }
        const timespec times[2] = { m_created.st_atim, m_created.st_mtim };
        whole = ::futimens(m_writer, times) == 0 && whole;
        ::close(m_writer);
        m_writer = -1;
        return whole;
    }

private:
    QTemporaryDir m_dir;
    QString m_pipe;
    struct stat m_created {};
    int m_writer = -1;
    bool m_valid = false;
};

}
