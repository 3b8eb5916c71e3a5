/*
 * Carries a signal from the handler to the event loop through a nonblocking socket pair. The
 * handler writes the signal number to one end, the notifier on the other end wakes the loop, and
 * readPending drains the bytes and emits received once for each. The ends and the previous actions
 * are file-level state because a plain signal handler is given no object. The notifier starts
 * disabled, so early requests wait as bytes in the socket.
 */
#include "terminationsignals.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDebug>
#include <QSocketNotifier>

namespace {

constexpr std::array<int, 2> handledSignals { SIGTERM, SIGINT };

// Written by the signal handler, read on the object's thread; both ends live as long as the
// object.
int writeEnd = -1;
int readEnd = -1;
std::array<struct sigaction, handledSignals.size()> previousActions {};

extern "C" void onTerminationSignal(int signalNumber)
{
    // Only async-signal-safe calls here. A full socket means a request is already pending.
    const int savedErrno = errno;
    const char byte = char(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = savedErrno;
}

}

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    Q_ASSERT(writeEnd < 0);
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        qWarning() << "Termination signals not handled:" << qt_error_string(errno);
        return;
    }
    readEnd = ends[0];
    writeEnd = ends[1];
    ::fcntl(writeEnd, F_SETFL, ::fcntl(writeEnd, F_GETFL) | O_NONBLOCK);
    ::fcntl(readEnd, F_SETFL, ::fcntl(readEnd, F_GETFL) | O_NONBLOCK);

    m_notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, this);
    m_notifier->setEnabled(false);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPending);

    // Installed last, when both ends are open and nonblocking, so the handler never writes to -1
    // or blocks.
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < handledSignals.size(); ++i)
        ::sigaction(handledSignals[i], &action, &previousActions[i]);
}

TerminationSignals::~TerminationSignals()
{
    // Still negative when socketpair failed in the constructor: no handler was installed, so there
    // is nothing to restore.
    if (readEnd < 0)
        return;
    // The old actions come back before the ends close; otherwise a late signal would write to a
    // closed or reused descriptor.
    for (std::size_t i = 0; i < handledSignals.size(); ++i)
        ::sigaction(handledSignals[i], &previousActions[i], nullptr);
    delete m_notifier;
    ::close(writeEnd);
    ::close(readEnd);
    writeEnd = readEnd = -1;
}

void TerminationSignals::setEnabled(bool enabled)
{
    if (m_notifier)
        m_notifier->setEnabled(enabled);
}

void TerminationSignals::readPending()
{
    char bytes[16];
    for (;;) {
        // Once the socket is empty the nonblocking read returns -1, which ends the loop.
        const ssize_t n = ::read(readEnd, bytes, sizeof bytes);
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n; ++i) {
            qInfo() << "Termination requested by signal" << int(bytes[i]);
            emit received(int(bytes[i]));
        }
    }
}

#include "moc_terminationsignals.cpp"
