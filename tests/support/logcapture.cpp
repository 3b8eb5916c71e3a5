#include "logcapture.h"

#include <QMutex>

namespace TestSupport {

namespace {

QMutex mutex;
QStringList captured;
QStringList failures;
QStringList notices;
bool active = false;
LogCapture::Filter activeFilter = LogCapture::Filter::All;
// The handler before the outermost capture, which every message is handed on to: a capture made
// while another lives finds the same function in place, and must not hand messages to itself.
QtMessageHandler previousHandler = nullptr;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QtMessageHandler next = nullptr;
    {
        QMutexLocker locker(&mutex);
        next = previousHandler;
        if (active && (activeFilter == LogCapture::Filter::All || type == QtInfoMsg))
            captured.append(message);
        if (active && context.category && qstrcmp(context.category, "displayToUser") == 0) {
            if (type == QtWarningMsg || type == QtCriticalMsg)
                failures.append(message);
            else if (type == QtInfoMsg)
                notices.append(message);
        }
    }
    // Kept, not taken: the test still sees every message, and a warning it fails on still
    // fails it while the log is captured.
    if (next)
        next(type, context, message);
}

}

LogCapture::LogCapture(Filter filter)
{
    {
        QMutexLocker locker(&mutex);
        Q_ASSERT(!active);
        captured.clear();
        failures.clear();
        notices.clear();
        activeFilter = filter;
        active = true;
        m_previous = qInstallMessageHandler(capture);
        if (m_previous != capture)
            previousHandler = m_previous;
    }
}

LogCapture::~LogCapture()
{
    QMutexLocker locker(&mutex);
    qInstallMessageHandler(m_previous);
    active = false;
    if (m_previous != capture)
        previousHandler = nullptr;
    captured.clear();
    failures.clear();
    notices.clear();
}

QStringList LogCapture::lines() const
{
    QMutexLocker locker(&mutex);
    return captured;
}

bool LogCapture::contains(const QString &text) const
{
    return !lines().filter(text).isEmpty();
}

QStringList LogCapture::userFailures() const
{
    QMutexLocker locker(&mutex);
    return failures;
}

QStringList LogCapture::userNotices() const
{
    QMutexLocker locker(&mutex);
    return notices;
}

}
