#pragma once

#include <QObject>
#include <QString>

/// Starts crash reports of the display: each downloads the device's diagnostics bundle and
/// uploads it to the crash-report service on a thread of its own, one report after another.
class CrashReporter : public QObject
{
    Q_OBJECT

public:
    /// The settings of the service: its base address (the form goes to "<base>/upload") and the
    /// key it expects, each with the value used where none is stored.
    static constexpr char serviceUrlSetting[] = "services/crashReportUrl";
    static constexpr char defaultServiceUrl[] = "https://crashreports.tavrel.example";
    static constexpr char serviceKeySetting[] = "services/crashReportKey";
    static constexpr char defaultServiceKey[] =
            "5f2c9e07a4d1b86c3e90f7a2d45b18c6e3a07f9d2c41b85e6a90d3f7c2e81b4a";

    /// Reports the bundle at url for user (empty: the logged-in user). Returns at once.
    static void send(const QString &url, const QString &user);

    /// The file every report downloads into and uploads from.
    static QString bundlePath();

    /// Aborts the transfers of every report under way and waits for their threads; false when
    /// one did not end within the time. Later reports run normally again.
    static bool stopSenders(int timeoutMs);
};
