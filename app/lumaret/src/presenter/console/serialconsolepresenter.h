#pragma once

#include "serialconsolelinemodel.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class communications;

/// The serial console: lines the display received on its RS-232 port, and lines the user sends
/// to it, echoed into the same transcript.
class SerialConsolePresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(SerialConsoleLineModel *model READ model CONSTANT)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(bool paused READ paused WRITE setPaused NOTIFY pausedChanged)

public:
    /// Without a communications object nothing is sent and the console stays disconnected.
    explicit SerialConsolePresenter(QObject *parent = nullptr, communications *comms = nullptr);

    SerialConsoleLineModel *model() { return &m_model; }
    bool connected() const { return m_connected; }
    bool paused() const { return m_paused; }

    /// The NMEA 0183 checksum of a sentence's body (what lies between "$" and "*"): the XOR of
    /// its characters' codes, in upper-case hexadecimal of at least two digits.
    Q_INVOKABLE static QString nmeaChecksum(const QString &body);

signals:
    void connectedChanged(bool connected);
    void pausedChanged(bool paused);
    void sendDataRequested(const QByteArray &data);

public slots:
    void sendLine(const QString &line);
    void clearConsole();
    void setPaused(bool paused);
    void onSerialRxReceived(const QByteArray &data);

private:
    SerialConsoleLineModel m_model;
    bool m_connected = false;
    bool m_paused = false;
};
