#pragma once

#include "communicationscommon.h"
#include "datastreams.h"
#include "systemping.h"
#include "textparts.h"

#include <chrono>
#include <memory>
#include <optional>

#include <QHash>
#include <QHostInfo>
#include <QList>
#include <QLoggingCategory>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

Q_MOC_INCLUDE("devicefilestore.h")
Q_MOC_INCLUDE("messages.pb.h")
Q_MOC_INCLUDE("messages_dash.pb.h")

class DeviceFileStore;
class MdnsNetwork;
class QTimer;
class qMDNS;

namespace api {
class DashDeviceConfig;
class DashFunctionConfig;
class FileDatas;
class FileInfos;
enum StaticScreenType : int;
}

Q_DECLARE_LOGGING_CATEGORY(serviceCommunications)

/// The application's one link to the display: finds it, keeps the gRPC connection and its data
/// stream receiver, makes every request to the device and uploads firmware. Lives on a thread of
/// its own; the GUI side reaches it through queued calls and hears back through its signals.
class communications : public CommunicationsCommon
{
    Q_OBJECT
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(bool respondingToPing READ respondingToPing NOTIFY respondingToPingChanged)
    Q_PROPERTY(int grpcConnectionState READ grpcConnectionState NOTIFY grpcConnectionStateChanged)
    Q_PROPERTY(QString connectedDeviceVersion READ connectedDeviceVersion NOTIFY
                       connectedDeviceVersionChanged)
    Q_PROPERTY(QString connectedDeviceSerialNumber READ connectedDeviceSerialNumber NOTIFY
                       connectedDeviceSerialNumberChanged)
    Q_PROPERTY(
            QString connectedDeviceName READ connectedDeviceName NOTIFY connectedDeviceNameChanged)
    Q_PROPERTY(QString connectedDeviceIpAddress READ connectedDeviceIpAddress NOTIFY
                       connectedDeviceIpAddressChanged)
    Q_PROPERTY(bool liveDataAvailable READ liveDataAvailable NOTIFY liveDataAvailableChanged)
    Q_PROPERTY(bool liveDataStreaming READ liveDataStreaming WRITE set_liveDataStreaming NOTIFY
                       liveDataStreamingChanged)
    Q_PROPERTY(bool canDataStreaming READ canDataStreaming WRITE set_canDataStreaming NOTIFY
                       canDataStreamingChanged)
    Q_PROPERTY(float uploadProgress READ uploadProgress NOTIFY uploadProgressChanged)
    Q_PROPERTY(TextParts uploadMessage READ uploadMessage NOTIFY uploadMessageChanged)
    /// True from the start of a firmware upload until its reply has finished, however it ends.
    Q_PROPERTY(bool uploadActive READ uploadActive NOTIFY uploadActiveChanged)
    Q_PROPERTY(float connectionProgress READ connectionProgress NOTIFY connectionProgressChanged)
    Q_PROPERTY(TextParts connectionStage READ connectionStage NOTIFY connectionStageChanged)
    Q_PROPERTY(QString discoveredDevice READ discoveredDevice NOTIFY discoveredDeviceChanged)

public:
    /// The display's HTTP port for firmware uploads.
    static constexpr quint16 DefaultFirmwarePort = 8080;
    /// How long a firmware upload may move no byte either way before it counts as failed.
    static constexpr int UploadStallTimeoutMs = 30000;
    /// The display's HTTP port of its monitor server, which serves "/diag".
    static constexpr quint16 DefaultMonitorPort = 8083;
    /// How long the application's exit waits for the communications thread.
    static constexpr std::chrono::milliseconds ExitWait { 20000 };

    explicit communications(QObject *parent = nullptr);
    ~communications() override;

    ConnectionContext *connection() override { return m_connectionContext.get(); }

    bool connected() const { return m_connected; }
    bool respondingToPing() const { return m_respondingToPing; }
    int grpcConnectionState() const { return m_grpcConnectionState; }
    QString connectedDeviceVersion() const { return m_connectedDeviceVersion; }
    QString connectedDeviceSerialNumber() const { return m_connectedDeviceSerialNumber; }
    QString connectedDeviceName() const { return m_connectedDeviceName; }
    QString connectedDeviceIpAddress() const { return m_connectedDeviceIpAddress; }
    bool liveDataAvailable() const { return m_liveDataAvailable; }
    bool liveDataStreaming() const { return m_liveDataStreaming; }
    bool canDataStreaming() const { return m_canDataStreaming; }
    float uploadProgress() const { return m_uploadProgress; }
    TextParts uploadMessage() const { return m_uploadMessage; }
    bool uploadActive() const { return m_uploadActive; }
    float connectionProgress() const { return m_connectionProgress; }
    TextParts connectionStage() const { return m_connectionStage; }
    QString discoveredDevice() const { return m_discoveredDevice; }

    // The device addresses; safe from any thread.
    Q_INVOKABLE QString getHostName() const;
    Q_INVOKABLE QString getHttpHost() const;
    Q_INVOKABLE QString getWsHost() const;
    Q_INVOKABLE QString getMonitorHost() const;

    /// The display's firmware upload port; tests point it at a simulator on a free port. Set it
    /// before the thread starts.
    void setFirmwarePort(quint16 port) { m_firmwarePort = port; }
    quint16 firmwarePort() const { return m_firmwarePort; }
    /// The display's monitor port; tests point it at a simulator on a free port. Set it before
    /// the thread starts.
    void setMonitorPort(quint16 port) { m_monitorPort = port; }
    quint16 monitorPort() const { return m_monitorPort; }
    /// The network the mDNS resolver talks on, instead of the machine's interfaces; for tests.
    /// Give it before `init` runs.
    void setMdnsNetwork(std::unique_ptr<MdnsNetwork> network);
    /// How the system ping is run; for tests. Give it before the thread starts.
    void setPingRunner(SystemPing::Runner runner) { m_ping = SystemPing(std::move(runner)); }

    /// Uploads a firmware file to the display over HTTP. May be called from any thread: the
    /// upload runs on the communications thread, with the network access manager that lives
    /// there; progress and outcome arrive in uploadProgress and uploadMessage.
    Q_INVOKABLE void sendSoftwareUpdate(const QString &swUpdateFilename);

    /// Ends the communications thread at the application's exit, from the thread that made the
    /// object: cancels the call in flight, runs `shutdown` (which stops the stream receiver),
    /// drops the requests still queued, quits the thread's loop and waits at most `wait` for it.
    /// Afterwards the object has no connection and a late request from the GUI side does
    /// nothing; the caller deletes it after its last event pass, so that nothing delivered in
    /// that pass can reach freed memory. False when the thread did not end in time; the object
    /// is then left alone.
    static bool stopThread(communications *comms, QThread *thread,
                           std::chrono::milliseconds wait = ExitWait);

signals:
    void connectedChanged(bool connected);
    void respondingToPingChanged(bool respondingToPing);
    void grpcConnectionStateChanged(int grpcConnectionState);
    void connectedDeviceVersionChanged(const QString &connectedDeviceVersion);
    void connectedDeviceSerialNumberChanged(const QString &connectedDeviceSerialNumber);
    void connectedDeviceNameChanged(const QString &connectedDeviceName);
    void connectedDeviceIpAddressChanged(const QString &connectedDeviceIpAddress);
    void liveDataAvailableChanged(bool liveDataAvailable);
    void liveDataStreamingChanged(bool liveDataStreaming);
    void canDataStreamingChanged(bool canDataStreaming);
    void uploadProgressChanged(float uploadProgress);
    void uploadMessageChanged(const TextParts &uploadMessage);
    void uploadActiveChanged(bool uploadActive);
    void connectionProgressChanged(float connectionProgress);
    void connectionStageChanged(const TextParts &connectionStage);
    void discoveredDeviceChanged(const QString &discoveredDevice);
    void configurationAndImagesReceived(bool success);
    /// A configuration read stopped before its end; the reason is for the user. Nothing of the
    /// read is delivered after it, and configurationAndImagesReceived does not follow.
    void configurationReadFailed(const TextParts &reason);
    void configurationAndImagesSent(bool success);
    /// A configuration write stopped at a failed step; the reason, for the user, names the step
    /// and the file. configurationAndImagesSent does not follow.
    void configurationWriteFailed(const QString &reason);
    void binaryConfigurationReceived(std::shared_ptr<api::DashFunctionConfig> config);
    /// The channel database of a read, emitted only once the read succeeded, just before
    /// binaryConfigurationReceived: a read that fails leaves the catalogue as it was.
    void channelDatabaseDownloaded(const QByteArray &fileData);
    void logFileDownloaded(const QByteArray &fileData);
    void logFileInfoReceived(const api::FileInfos &fileInfos);
    void timeZoneReceived(const QString &timeZone);
    void availableTimeZonesReceived(const QStringList &timeZone);
    /// A new receiver, emitted on the communications thread before the receiver can be
    /// stopped: connect to its signals from a direct connection, never a queued one.
    void liveDataProducerAvailable(DataStreams *datastream);
    void deviceConfigReceived(std::shared_ptr<api::DashDeviceConfig> config);
    void deviceLocked();
    void deviceUnlocked();
    /// The outcome of lockDevice or unlockDevice: whether the display took the code, and if not,
    /// why, for the user.
    void lockRequestFinished(bool accepted, const QString &refusal);
    void lockStatusReceived(bool isLocked);
    /// The outcome of broadcastEvent: whether the display took the event, and if not, why.
    void eventBroadcastFinished(int id, bool sent, const QString &reason);
    void finished();

public slots:
    bool set_liveDataStreaming(bool liveDataStreaming);
    bool set_canDataStreaming(bool canDataStreaming);
    void init();
    void shutdown();
    void ping();
    void checkConnectionState();

    // Configuration and file transfer.
    void readFunctionConfig(DeviceFileStore *files);
    void sendConfiguration(std::shared_ptr<api::DashFunctionConfig> config,
                           DeviceFileStore *files);
    /// True when the display took the settings; why it did not goes to `failure` (when given).
    bool writeDeviceConfig(std::shared_ptr<api::DashDeviceConfig> config,
                           TextParts *failure = nullptr);
    void readDeviceConfig();

    // Device control.
    void setActiveScreen(int index);
    void setStaticScreen(api::StaticScreenType type);
    void sendCanMessage(const QString &device, int address, const QList<uint> &data,
                        bool testReceive);
    void sendCanMessage(const QString &device, int address, const QList<uint> &data);
    /// Whether the display took the event.
    bool broadcastEvent(int id, double value);
    /// As broadcastEvent; why the display did not take it goes to `failure` (when given).
    bool sendEvent(int id, double value, TextParts *failure);
    void sendRs232Line(const QByteArray &data);
    void hardReset();
    void setDateTime(const QString &iso8601);
    void setTimeZone(const QString &timeZone);
    void setOdometer(uint newKms, const QString &password);
    void lockDevice(const QString &lockCode);
    void unlockDevice(const QString &lockCode);
    void getLockStatus();

private slots:
    void mDnsHostFound(const QHostInfo &info);
    void periodicPing();
    void periodicDiscovery();

protected:
    /// Follows one firmware upload's reply on this object's thread. Each handler acts on the
    /// reply it was made for.
    void watchFirmwareReply(QNetworkReply *reply);

private:
    void onNetworkReplyFinished(QNetworkReply *reply);
    /// The upload itself, on this object's thread.
    void uploadFirmware(const QString &swUpdateFilename);
    void firmwareReplyFinished(QNetworkReply *reply);
    void connectToHost(const QString &host);
    void updateHostUrls();
    std::unique_ptr<ConnectionContext> createConnectionContext(const QString &host);
    void onConnected();
    void onDisconnected();
    void readTimeZoneInfo();
    /// Uploads one cache file, the n-th of m, read straight into `request`, which the calls of a
    /// write share so that its storage is allocated once. On failure, why, for the user.
    /// `sent` gets the SHA-1 of the copy the display took, or stays empty where none was sent.
    std::optional<QString> uploadFile(DeviceFileStore *files, const QString &path,
                                      qsizetype n, qsizetype m, api::FileDatas &request,
                                      QString *sent);
    void failWrite(const QString &reason);
    /// File names for the banner's one line: the first `named`, and how many more.
    static QString someNames(const QStringList &names, qsizetype named);
    /// Names the display files a write left there, `message` (untranslated, "%1" the names)
    /// telling why: the banner's line, and every name in the bell's list.
    static void tellKept(const QStringList &names, const char *message);
    /// Drops what belongs to the communications thread and hands the object to `target`.
    void releaseThread(QThread *target);
    static bool checkRpcStatus(const char *name, const grpc::Status &status);

    /// A file the display lists: a name usable in the cache, its hash and its size.
    struct DeviceFile
    {
        QString name;
        QString sha1sum;
        qint64 size = 0;
    };
    /// Where a configuration read's downloads stand: the files written so far, kept apart from
    /// the cache until the whole read succeeded, and the count for the progress.
    struct DownloadRun;
    // The steps of a configuration read; each reports its own failure and returns false (or
    // nothing).
    void failRead(const TextParts &reason);
    /// The display's channel database, or nothing (the read failed and the user was told).
    std::optional<QByteArray> readChannelDatabase();
    std::optional<QList<DeviceFile>> readFileList();
    bool readDeviceFiles(DownloadRun &run, const QList<DeviceFile> &deviceFiles,
                         const QHash<QString, QString> &libraryHashes,
                         const QHash<QString, QString> &cacheHashes);
    bool downloadFile(DownloadRun &run, const DeviceFile &file);
    bool storeFailed(DownloadRun &run, const QString &name, const QString &failure);
    std::shared_ptr<api::DashFunctionConfig> readConfiguration();
    /// Once the display gave everything: puts the read's files into the cache and drops the
    /// cached files the display no longer holds.
    /// Whether the hashes hold the display's file with its hash; never for a file without one.
    static bool heldWith(const QHash<QString, QString> &hashes, const DeviceFile &file);
    /// Each listed file's SHA-1 by name.
    static QHash<QString, QString> hashesOf(const QList<DeviceFile> &deviceFiles);
    /// A file's size, and the most one call carries, as the user reads them ("25.0 MiB").
    static QString sizeText(qint64 bytes);
    static QString callLimitText();
    /// The display's files that the cache holds neither as the display does nor among `brought`.
    static QSet<QString> notHeld(const QList<DeviceFile> &deviceFiles,
                                 const QHash<QString, QString> &cacheHashes,
                                 const QSet<QString> &brought);
    bool keepReadFiles(DownloadRun &run, const QList<DeviceFile> &deviceFiles,
                       const QHash<QString, QString> &cacheHashes);
    void dropFilesNotOnDevice(DeviceFileStore *files, const QList<DeviceFile> &deviceFiles,
                              const QHash<QString, QString> &cacheHashes,
                              const QSet<QString> &replaced);

    void setConnected(bool connected);
    void setRespondingToPing(bool respondingToPing);
    void setGrpcConnectionState(int grpcConnectionState);
    void setConnectedDeviceVersion(const QString &connectedDeviceVersion);
    void setConnectedDeviceSerialNumber(const QString &connectedDeviceSerialNumber);
    void setConnectedDeviceName(const QString &connectedDeviceName);
    void setConnectedDeviceIpAddress(const QString &connectedDeviceIpAddress);
    void setUploadProgress(float uploadProgress);
    void setUploadMessage(const TextParts &uploadMessage);
    void setUploadActive(bool uploadActive);
    void setConnectionProgress(float connectionProgress);
    void setConnectionStage(const TextParts &connectionStage);
    void setDiscoveredDevice(const QString &discoveredDevice);
    /// Stage and progress together, in that order.
    void setReadStep(const TextParts &stage, float progress);

    bool m_connected = false;
    bool m_respondingToPing = false;
    int m_grpcConnectionState = 0;
    QString m_connectedDeviceVersion;
    QString m_connectedDeviceSerialNumber;
    QString m_connectedDeviceName;
    QString m_connectedDeviceIpAddress;
    bool m_liveDataAvailable = false;
    bool m_liveDataStreaming = false;
    bool m_canDataStreaming = false;
    float m_uploadProgress = 0;
    TextParts m_uploadMessage;
    bool m_uploadActive = false;
    float m_connectionProgress = 0;
    TextParts m_connectionStage;
    QString m_discoveredDevice;

    // Made by `init` on the communications thread and used there only; its replies go with it
    // when the thread ends.
    QNetworkAccessManager *m_networkManager = nullptr;
    QNetworkReply *m_firmwareReply = nullptr;

    // Written on the communications thread, read from any thread under the lock.
    mutable QMutex m_hostMutex;
    QString m_deviceHost;
    QString m_httpHost;
    QString m_wsHost;
    QUrl m_logFileInfoUrl;
    QUrl m_logFilesUrl;

    QTimer *m_connectionCheckTimer = nullptr;
    QTimer *m_pingTimer = nullptr;
    QTimer *m_discoveryTimer = nullptr;
    QTimer *m_dataRateTimer = nullptr;
    qMDNS *m_mdns = nullptr;
    std::unique_ptr<ConnectionContext> m_connectionContext;

    quint16 m_firmwarePort = DefaultFirmwarePort;
    quint16 m_monitorPort = DefaultMonitorPort;
    std::unique_ptr<MdnsNetwork> m_mdnsNetwork;
    SystemPing m_ping;
};
