/*
 * Turns a host text into a checked argument list and hands it to a runner, which by default starts
 * a real process and reduces its outcome to true or false. An empty list means the host was
 * rejected, and then the runner is not called at all.
 */
#include "systemping.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QProcess>

SystemPing::SystemPing(Runner runner)
    : m_runner(runner ? std::move(runner) : Runner(&SystemPing::runProcess))
{
}

bool SystemPing::ping(const QString &host) const
{
    const QStringList args = arguments(host);
    if (args.isEmpty())
        return false;
    return m_runner(QStringLiteral("ping"), args, timeoutMs);
}

QStringList SystemPing::arguments(const QString &host)
{
    QString text = host;
    // QHostAddress does not parse brackets: "[fe80::1%eth0]" becomes "fe80::1%eth0".
    if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')))
        text = text.mid(1, text.size() - 2);
    // Only a parsed address reaches the command line, so the host can never become an option.
    const QHostAddress address(text);
    if (address.protocol() != QAbstractSocket::IPv6Protocol || address == QHostAddress::AnyIPv6)
        return {};
    return { QStringLiteral("-6"), QStringLiteral("-c"),   QStringLiteral("1"),
             QStringLiteral("-W"), QStringLiteral("0.25"), address.toString() };
}

bool SystemPing::runProcess(const QString &program, const QStringList &arguments, int timeoutMs)
{
    // One deadline covers both waits: a start that takes 400 ms leaves 1,100 of 1,500 ms for the
    // finish.
    const QDeadlineTimer deadline(timeoutMs);
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted(int(deadline.remainingTime())))
        return false;
    if (!process.waitForFinished(int(deadline.remainingTime()))) {
        process.kill();
        // Waits for the killed child to be reaped before the QProcess is destroyed.
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
