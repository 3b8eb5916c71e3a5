#include "logcapture.h"

#include <QMutex>

namespace TestSupport {

namespace {

QMutex mutex;
QStringList captured;
bool active = false;
LogCapture::Filter activeFilter = LogCapture::Filter::All;

void capture(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    QMutexLocker locker(&mutex);
    if (active && (activeFilter == LogCapture::Filter::All || type == QtInfoMsg))
        captured.append(message);
}

}

LogCapture::LogCapture(Filter filter)
{
    {
        QMutexLocker locker(&mutex);
        Q_ASSERT(!active);
        captured.clear();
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

}
