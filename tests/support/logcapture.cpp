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

void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QMutexLocker locker(&mutex);
    if (!active)
        return;
    if (activeFilter == LogCapture::Filter::All || type == QtInfoMsg)
        captured.append(message);
    if (context.category && qstrcmp(context.category, "displayToUser") == 0) {
        if (type == QtWarningMsg || type == QtCriticalMsg)
            failures.append(message);
        else if (type == QtInfoMsg)
            notices.append(message);
    }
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
    }
    m_previous = qInstallMessageHandler(capture);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    QMutexLocker locker(&mutex);
    active = false;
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
