/*
 * Runs one timer as a child of the reply it watches; if the reply is still running when the timer
 * fires, mode 1 closes it, and the timer stops in any mode, acting once.
 */
#include "commstimeout.h"

#include <QNetworkReply>
#include <QTimerEvent>

commsTimeout::commsTimeout(QNetworkReply *reply, int timeoutMs, int mode) : m_mode(mode)
{
    Q_ASSERT(reply);
    if (!reply)
        return;
    setParent(reply);
    if (reply->isRunning()) {
        m_timer.start(timeoutMs, this);
        connect(reply, &QNetworkReply::finished, this, &QObject::deleteLater);
    }
}

void commsTimeout::timerEvent(QTimerEvent *event)
{
    auto *reply = static_cast<QNetworkReply *>(parent());
    if (!m_timer.isActive() || event->timerId() != m_timer.timerId() || !reply->isRunning())
        return;
    if (m_mode == 1)
        reply->close();
    m_timer.stop();
}

#include "moc_commstimeout.cpp"
