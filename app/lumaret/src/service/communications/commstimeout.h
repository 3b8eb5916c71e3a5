#pragma once

#include <QBasicTimer>
#include <QObject>

class QNetworkReply;

/// A watchdog for one network reply: in mode 1 it closes a reply still running after the time
/// given. It lives as the reply's child and goes when the reply finishes.
class commsTimeout : public QObject
{
    Q_OBJECT

public:
    commsTimeout(QNetworkReply *reply, int timeoutMs, int mode);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    QBasicTimer m_timer;
    int m_mode;
};
