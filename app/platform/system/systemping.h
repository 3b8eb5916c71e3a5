#pragma once

#include <functional>

#include <QString>
#include <QStringList>

/// Asks the system's ping command whether a device answers: one echo request with a 250 ms
/// reply timeout, waited for at most 1,500 ms.
class SystemPing
{
public:
    /// Runs a program with an argument list and says whether it exited with code 0 within
    /// the time given.
    using Runner = std::function<bool(const QString &program, const QStringList &arguments,
                                      int timeoutMs)>;
    static constexpr int timeoutMs = 1500;

    /// Without a runner the command runs as a real process.
    explicit SystemPing(Runner runner = {});

    /// Whether the host answered. The host is an IPv6 address, bare or in square brackets; a
    /// link-local address keeps its "%interface" scope. The unspecified address and anything
    /// that is not an IPv6 address never answer.
    bool ping(const QString &host) const;

    /// The ping command's arguments for a host, or none when it cannot be pinged.
    static QStringList arguments(const QString &host);
    /// Starts the program directly (no shell) and ends it when it outlives the time given.
    static bool runProcess(const QString &program, const QStringList &arguments, int timeoutMs);

private:
    Runner m_runner;
};
