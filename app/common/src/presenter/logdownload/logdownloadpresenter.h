#pragma once

#include "logdownloadlistmodel.h"
#include "logfilehasher.h"

#include <functional>
#include <map>
#include <memory>

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkReply;

/// The display's log files for the log download page: lists them with the storage figures,
/// downloads them into a local folder in parallel, tells by XXH64 which local copies match,
/// deletes them on the display and closes the log it records. Lives on the GUI thread.
///
/// A download is written, on a thread of its own, to a temporary file beside its destination and
/// renamed over it only once every byte is on disk, so a failed or cancelled download never costs
/// the copy there was.
class LogDownloadPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(LogDownloadListModel *availableLogsModel READ availableLogsModel NOTIFY
                       availableLogsModelChanged)
    Q_PROPERTY(QUrl localDownloadPath READ localDownloadPath WRITE set_localDownloadPath NOTIFY
                       localDownloadPathChanged)
    Q_PROPERTY(qlonglong bytesUsed READ bytesUsed NOTIFY bytesUsedChanged)
    Q_PROPERTY(qlonglong bytesTotal READ bytesTotal NOTIFY bytesTotalChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    Q_PROPERTY(QString webInterfaceLink READ webInterfaceLink NOTIFY webInterfaceLinkChanged)

public:
    /// The display's log server port.
    static constexpr quint16 DefaultPort = 8081;
    static constexpr int CommandRefreshDelayMs = 500;
    static constexpr int ProgressHoldMs = 2000;
    /// How long the log list request may go without an answer before it counts as failed.
    static constexpr int ListTimeoutMs = 10000;

    /// `deviceBaseUrl`: the log server, scheme, host, port and base path ("http://host:8081/").
    explicit LogDownloadPresenter(const QUrl &deviceBaseUrl, QObject *parent = nullptr);
    /// Stops the running downloads; their temporary files go, the copies they would replace stay.
    ~LogDownloadPresenter() override;

    LogDownloadListModel *availableLogsModel() const { return m_model; }
    QUrl localDownloadPath() const { return m_localDownloadPath; }
    qlonglong bytesUsed() const { return m_bytesUsed; }
    qlonglong bytesTotal() const { return m_bytesTotal; }
    bool refreshing() const { return m_refreshing; }
    QString webInterfaceLink() const { return m_webInterfaceLink; }
    QUrl deviceBaseUrl() const { return m_deviceBaseUrl; }
    /// The log server's port instead of the base URL's; tests point it at a simulator.
    void setServerPort(quint16 port);
    /// The reader of local hashes; tests and benchmarks wait on it.
    LogFileHasher *fileHasher() { return &m_hasher; }

    Q_INVOKABLE void refreshAvailableLogs();
    /// The download's id, or empty when it did not start (`downloadFinished` says why).
    Q_INVOKABLE QString startDownload(const QString &logName);
    Q_INVOKABLE void cancelDownload(const QString &downloadId);
    Q_INVOKABLE void deleteLog(const QString &logName);
    Q_INVOKABLE void deleteAllLogs();
    Q_INVOKABLE void finishCurrentLog();
    /// Shows the display's web page (`webInterfaceLink`) in the desktop's browser.
    Q_INVOKABLE void openWebInterface();

public slots:
    bool set_localDownloadPath(const QUrl &localDownloadPath);
    /// The connected display's address as discovery gives it ("[::1]", "192.168.1.20"): later
    /// requests and the web link go there, on the base URL's port. Empty while no display has
    /// been found: nothing is sent then (a refresh does nothing, the others fail at once), so the
    /// display's name is never looked up.
    void setDeviceAddress(const QString &address);

signals:
    void availableLogsModelChanged(LogDownloadListModel *availableLogsModel);
    void localDownloadPathChanged(const QUrl &localDownloadPath);
    void bytesUsedChanged(qlonglong bytesUsed);
    void bytesTotalChanged(qlonglong bytesTotal);
    void refreshingChanged(bool refreshing);
    void webInterfaceLinkChanged(const QString &webInterfaceLink);
    void downloadProgress(const QString &downloadId, qlonglong bytesReceived, qlonglong bytesTotal);
    void downloadFinished(const QString &downloadId, const QUrl &destPath, bool success,
                          const QString &errorString);
    /// A delete request ended; `logName` is empty for "delete all".
    void deleteFinished(const QString &logName, bool success, const QString &errorString);

private slots:
    void checkLocalFiles();

private:
    struct ActiveDownload;

    /// A read of the list ended; it applies only while `askedOf` is the display shown.
    void onListReplyFinished(QNetworkReply *reply, const QUrl &askedOf);
    void setBytesUsed(qint64 bytesUsed);
    void setBytesTotal(qint64 bytesTotal);
    void setRefreshing(bool refreshing);
    void setWebInterfaceLink(const QString &link);

    QString localFolder() const;
    QString remoteHashFor(const QString &logName) const;
    QString statusFor(const QString &localHash, const QString &remoteHash) const;
    void onFileHashed(const QString &path, const QString &hash);
    static QString generateDownloadId();
    QString refuseDownload(const QString &downloadId, const QUrl &destPath,
                           const QString &errorString);
    void reportProgress(const QString &downloadId);
    void finishDownload(const QString &downloadId, bool success, const QString &errorString,
                        const QString &hash);
    void sendCommand(const QUrl &url,
                     const std::function<void(bool success, const QString &error)> &done);

    LogDownloadListModel *m_model = nullptr;
    QUrl m_localDownloadPath;
    qint64 m_bytesUsed = 0;
    qint64 m_bytesTotal = 0;
    bool m_refreshing = false;
    int m_listReads = 0; ///< reads of the list asked for that have not ended
    QString m_webInterfaceLink;
    QNetworkAccessManager m_network;
    std::map<QString, std::unique_ptr<ActiveDownload>> m_activeDownloads;
    LogFileHasher m_hasher;
    QUrl m_deviceBaseUrl;
    bool m_addressKnown = true; ///< false once told that no display has been found
};
