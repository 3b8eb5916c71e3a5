#pragma once

#include <QObject>

class QSocketNotifier;

/// Turns the system's requests to end the process (SIGTERM, SIGINT) into a Qt signal on the
/// thread that made the object, so that they end the application through its normal quit path.
/// The handler itself only writes the signal's number to a socket pair; everything else runs in
/// the event loop. One object per process, made once the application object exists.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    /// Restores the handlers that were in place before.
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals &) = delete;
    TerminationSignals &operator=(const TerminationSignals &) = delete;

    /// Requests are held while disabled (the start) and delivered once enabled, so that they
    /// arrive only where an event loop can act on them.
    void setEnabled(bool enabled);

signals:
    void received(int signalNumber);

private:
    void readPending();

    QSocketNotifier *m_notifier = nullptr;
};
