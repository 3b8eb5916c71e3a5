/*
 * Turns typed lines and received bytes into transcript rows, and passes typed lines on as a signal
 * that the constructor ties to the communications object. Pausing affects reception only: what
 * arrives meanwhile is dropped and not shown later, while sent lines are still echoed.
 */
#include "serialconsolepresenter.h"

#include "communications.h"

SerialConsolePresenter::SerialConsolePresenter(QObject *parent, communications *comms)
    : QObject(parent)
{
    if (!comms)
        return;
    connect(comms, &communications::connectedChanged, this, [this](bool connected) {
        m_connected = connected;
        emit connectedChanged(connected);
    });
    connect(this, &SerialConsolePresenter::sendDataRequested, comms,
            &communications::sendRs232Line);
}

void SerialConsolePresenter::sendLine(const QString &line)
{
    if (line.isEmpty())
        return;
    // The line ending goes out with the data but not into the transcript: "ABC" is sent as five
    // bytes and shown as "> ABC".
    emit sendDataRequested((line + QStringLiteral("\r\n")).toLocal8Bit());
    m_model.appendLine(QStringLiteral("> ") + line, SerialConsoleLineModel::Sent);
}

QString SerialConsolePresenter::nmeaChecksum(const QString &body)
{
    char16_t sum = 0;
    for (const QChar c : body)
        sum ^= c.unicode();
    // For the body "AB" the sum is 0x41 ^ 0x42 = 3, which the padding turns into "03". An empty
    // body gives "00".
    return QString::number(sum, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

void SerialConsolePresenter::clearConsole()
{
    m_model.clear();
}

void SerialConsolePresenter::setPaused(bool paused)
{
    if (m_paused == paused)
        return;
    m_paused = paused;
    emit pausedChanged(paused);
}

void SerialConsolePresenter::onSerialRxReceived(const QByteArray &data)
{
    if (m_paused)
        return;
    // Only trailing line ends and NULs are cut; those inside the data stay. "OK\r\n" goes from 4
    // bytes to 2 and shows as "< OK", while data made of nothing else adds no row.
    qsizetype end = data.size();
    while (end > 0 && (data.at(end - 1) == '\n' || data.at(end - 1) == '\r'
                       || data.at(end - 1) == '\0'))
        --end;
    if (end == 0)
        return;
    m_model.appendLine(QStringLiteral("< ") + QString::fromLocal8Bit(data.first(end)),
                       SerialConsoleLineModel::Received);
}

#include "moc_serialconsolepresenter.cpp"
