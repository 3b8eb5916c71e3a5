/*
 * Starts a thread for each report with the stored service settings, and stops pending ones through
 * the abort flag and count that all senders share.
 */
#include "crashreporter.h"

#include "asynccrashsender.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

QString CrashReporter::bundlePath()
{
    // fileName() keeps the extension: a program app.exe gives app.exe-crash.zip.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
            QFileInfo(QCoreApplication::applicationFilePath()).fileName() +
            QStringLiteral("-crash.zip");
}

void CrashReporter::send(const QString &url, const QString &user)
{
    const QSettings settings;
    const AsyncCrashSender::Service service {
        settings.value(QLatin1String(serviceUrlSetting), QLatin1String(defaultServiceUrl))
                .toString(),
        settings.value(QLatin1String(serviceKeySetting), QLatin1String(defaultServiceKey))
                .toString()
                .toUtf8(),
    };
    auto *sender = new AsyncCrashSender(url, bundlePath(), user, service);
    // The sender has no parent, so this connection is what frees it after its run.
    QObject::connect(sender, &QThread::finished, sender, &QObject::deleteLater);
    sender->start(QThread::InheritPriority);
}

bool CrashReporter::stopSenders(int timeoutMs)
{
    // Must precede the wait, which would otherwise last until the transfers end by themselves; a
    // negative timeoutMs waits without limit.
    AsyncCrashSender::setAborting(true);
    const bool stopped = AsyncCrashSender::waitForNone(timeoutMs);
    AsyncCrashSender::setAborting(false);
    return stopped;
}

#include "moc_crashreporter.cpp"
