#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

/// Whether the display's firmware fits this application, and whether a newer one is ready to
/// install: the versions compared and the message the pages show. Part of the device presenter,
/// which publishes all of it.
class FirmwareFit : public QObject
{
    Q_OBJECT

public:
    explicit FirmwareFit(QObject *parent = nullptr);

    QString available() const { return m_available; }
    QUrl availableUrl() const { return m_availableUrl; }
    bool availableNewer() const { return m_availableNewer; }
    QString supported() const { return m_supported; }
    bool mismatch() const { return m_mismatch; }
    QString mismatchMessage() const { return m_mismatchMessage; }

    /// The display's version, compared by the next check; it runs none itself.
    void setDeviceVersion(const QString &version) { m_deviceVersion = version; }
    void setSupported(const QString &version);
    /// A downloaded firmware ready to install, at `filenamePath`; tells whether it is newer.
    void setAvailable(const QString &version, const QString &filenamePath);
    /// Whether the available firmware is newer than the display's; the user learns of one the
    /// first time it is.
    void updateAvailableNewer();
    /// Whether the display's firmware is the version this application supports, and the message
    /// that says so.
    void compare();

signals:
    void availableChanged(const QString &available);
    void availableUrlChanged(const QUrl &availableUrl);
    void availableNewerChanged(bool availableNewer);
    void supportedChanged(const QString &supported);
    void mismatchChanged(bool mismatch);
    void mismatchMessageChanged(const QString &mismatchMessage);

private:
    /// The leading number of the display's firmware version: 10 or more is the old scheme.
    int deviceVersionLeadingNumber() const;

    QString m_deviceVersion;
    QString m_available;
    QUrl m_availableUrl;
    bool m_availableNewer = false;
    QString m_supported;
    bool m_mismatch = false;
    QString m_mismatchMessage;
};
