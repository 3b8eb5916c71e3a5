#pragma once

#include <QByteArray>
#include <QString>
#include <QThread>

/// One crash report on its own thread: downloads the device's diagnostics bundle into a file and
/// uploads that file as a multipart form to the crash-report service, reporting each step to the
/// user. A process-wide lock makes reports run one after another.
class AsyncCrashSender : public QThread
{
    Q_OBJECT

public:
    struct Service
    {
        QString baseUrl; ///< the form goes to "<baseUrl>/upload"
        QByteArray key; ///< sent as the Authorization header, never logged
    };

    /// How long a transfer may wait for a connection, how slow it may be for how long, and how
    /// large the display's bundle may grow, before it counts as failed.
    struct Limits
    {
        long connectTimeoutS;
        long lowSpeedBytesPerS;
        long lowSpeedTimeS;
        qint64 maximumBundleBytes;
    };
    static constexpr Limits defaultLimits { 10, 1, 30, qint64(256) * 1024 * 1024 };

    AsyncCrashSender(const QString &url, const QString &filePath, const QString &user,
                     const Service &service, QObject *parent = nullptr);
    ~AsyncCrashSender() override;

    void setLimits(const Limits &limits) { m_limits = limits; }

    /// Downloads url into filePath; true when the device sent the bundle (a status of 400 or
    /// more is a failure) and every byte reached the file.
    bool download(const QString &url, const QString &filePath);
    /// Posts filePath as the form's part "file"; true when the service accepted it.
    bool upload(const QString &filePath, const QString &user);

    /// Makes every transfer under way, and each that starts, fail at once until cleared.
    static void setAborting(bool aborting);
    /// Senders made and not yet finished.
    static int pendingCount();
    /// Waits until no sender is pending; false when the time ran out first.
    static bool waitForNone(int timeoutMs);

protected:
    void run() override;

private:
    QString m_url;
    QString m_filePath;
    QString m_user;
    Service m_service;
    Limits m_limits = defaultLimits;
    bool m_pending = true;
};
