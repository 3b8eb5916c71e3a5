#pragma once

#include <memory>

#include <QCryptographicHash>
#include <QFileInfoList>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

/// Keeps a local folder of display firmware images current from the update service: asks it
/// every five minutes for the latest image of this product, downloads an image newer than every
/// local one, and reports the newest local image as ready to install. An image reaches the folder
/// only when its size and SHA-256 digest match what the service announced.
class WholeFileWriter;

class DeviceUpdater : public QObject
{
    Q_OBJECT

public:
    /// The settings key of the update service's base address, and its value where none is stored.
    static constexpr char updateUrlSetting[] = "services/firmwareUpdateUrl";
    static constexpr char defaultUpdateUrl[] = "https://update.tavrel.example/updates";
    static constexpr int checkIntervalMs = 300000;
    /// How long the service may send nothing before a query or a download counts as failed.
    static constexpr int stallTimeoutMs = 30000;

    explicit DeviceUpdater(QObject *parent = nullptr);
    ~DeviceUpdater() override;

    QString updateBaseUrl() const { return m_updateBaseUrl; }
    QString queryUrl() const { return m_queryUrl; }
    /// The folder of the images, with a trailing slash.
    QString firmwareFolder() const { return m_firmwareFolder; }
    QString pendingDownloadUrl() const { return m_pendingDownloadUrl; }
    QString pendingDownloadPath() const { return m_pendingDownloadPath; }

    /// The versions of the folder's files, in directory order, one per file.
    QStringList localFirmwareVersions() const;
    /// "tavrel-display-firmware-1.2.0-7-g3fa9c01_beta.vxf" gives "1.2.0-7".
    static QString versionFromFileName(const QString &fileName);
    /// The version of the line "name version" whose name is name, in a text of such lines.
    static QString findVersionInList(const QString &list, const QString &name);

signals:
    void latestFirmwareAvailableOnline(const QString &version, const QString &downloadUrl,
                                       const QString &filename);
    void latestFirmwareReadyForInstall(const QString &version, const QString &filenamePath);

public slots:
    void checkForUpdates();
    void networkRequestFinished(QNetworkReply *reply);
    void synchronizeLatestFirmware(const QString &version, const QString &downloadUrl,
                                   const QString &filename);
    void tossOldFirmware();
    void findLatestFirmwareReadyForInstall();

private:
    /// One image on its way into the folder.
    struct Download
    {
        QPointer<QNetworkReply> reply;
        std::unique_ptr<WholeFileWriter> file;
        QCryptographicHash digest { QCryptographicHash::Sha256 };
        QByteArray expectedDigest;
        qint64 received = 0;
        bool writeFailed = false;
    };

    void handleUpdateAnswer(const QByteArray &body);
    bool isServiceUrl(const QUrl &url) const;
    void receiveChunk();
    void finishDownload(QNetworkReply *reply);
    void dropDownload();
    QStringList versionsNewestFirst() const;
    /// The folder's files, without the temporary file of a download under way.
    QFileInfoList firmwareFiles() const;

    QNetworkAccessManager *m_manager;
    QString m_updateBaseUrl;
    QString m_productId;
    QString m_queryUrl;
    QString m_firmwareFolder;
    QString m_pendingDownloadUrl;
    QString m_pendingDownloadPath;
    QTimer *m_checkTimer = nullptr;

    /// The digest the service gave with each download address it offered.
    QHash<QString, QByteArray> m_offeredDigests;
    std::unique_ptr<Download> m_download;
};
