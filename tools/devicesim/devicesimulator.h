#pragma once

#include "faultplan.h"
#include "requestlog.h"
#include "simtypes.h"

#include <memory>

#include <QByteArrayList>
#include <QMap>
#include <QObject>
#include <QUrl>

namespace api {
class DashDeviceConfig;
class DashFunctionConfig;
class VersionValue;
}

/// A stand-in for the display device, served on loopback: its gRPC services (the calls the
/// application makes, with in-memory state and the four server streams), the firmware upload and
/// installation WebSocket, the log server and the diagnostics bundle. Tests start it in-process on
/// free ports and script its state, faults and streams; every method is thread-safe.
class DeviceSimulator : public QObject
{
    Q_OBJECT

public:
    struct Ports
    {
        quint16 grpc = 0;
        quint16 firmware = 0; ///< HTTP: "/upload" and the WebSocket "/ws"
        quint16 logs = 0; ///< HTTP: the log server
        quint16 diag = 0; ///< HTTP: "/diag"
    };

    struct Options
    {
        Ports ports; ///< 0 takes a free port
        QString channelDatabasePath; ///< served by DownloadChannelDatabase; empty serves no bytes
        int liveIntervalMs = 50;
        int canBurstPeriodMs = 250; ///< 0: no scripted CAN traffic
        bool echoRequests = false; ///< write each request as an info message
        CanTraffic canTraffic; ///< steady bus traffic; none by default
        QByteArrayList serialLines; ///< what the serial port receives, round and round
        int serialPeriodMs = 0; ///< between two of serialLines; 0: none
    };

    /// The ports a real display serves: 7776, 8080, 8081 and 8083.
    static Ports devicePorts();

    explicit DeviceSimulator(QObject *parent = nullptr);
    explicit DeviceSimulator(const Options &options, QObject *parent = nullptr);
    ~DeviceSimulator() override;

    /// Binds every server; false (with the reason) when one cannot listen.
    bool start(QString *error = nullptr);
    void stop();
    bool isRunning() const;
    Ports ports() const;
    /// "[::1]", the host part of every address below.
    static QString host();
    /// The gRPC target a client channel connects to: "ipv6:[::1]:<port>".
    QString grpcTarget() const;
    QUrl uploadUrl() const; ///< http://[::1]:<firmware>/upload
    QUrl installSocketUrl() const; ///< ws://[::1]:<firmware>/ws
    QUrl logServerUrl() const; ///< http://[::1]:<logs>/
    QUrl diagUrl() const; ///< http://[::1]:<diag>/diag

    /// Takes the gRPC server away: every call and stream ends, connections close, the port
    /// refuses connections until startGrpc.
    void stopGrpc();
    bool startGrpc(QString *error = nullptr);
    /// stopGrpc, a pause with the port closed, startGrpc on the same port.
    bool restartGrpc(int downtimeMs = 0);

    // Identity and documents.
    void setVersion(const api::VersionValue &version);
    api::VersionValue version() const;
    void setFunctionConfig(const api::DashFunctionConfig &config);
    api::DashFunctionConfig functionConfig() const;
    void setDeviceConfig(const api::DashDeviceConfig &config);
    api::DashDeviceConfig deviceConfig() const;

    // File store. setFile takes any name, hostile ones included; clients can only store names
    // of the form "images/", "media/", "fonts/" or "laptiming/" + a bare file name.
    void setFile(const QString &name, const QByteArray &data);
    void removeFile(const QString &name);
    void clearFiles();
    QMap<QString, QByteArray> files() const;
    void setDownloadReply(DownloadReply reply,
                          const QString &otherName = QStringLiteral("images/../../x"));

    // Databases.
    void setChannelDatabase(const QByteArray &data);
    bool loadChannelDatabase(const QString &path);
    QByteArray channelDatabase() const;
    void setPreferences(const QByteArray &data);
    QByteArray preferences() const;

    // Lock and odometer. Locking takes the client's code, which unlocking must repeat; a lowering
    // of the odometer needs the one-time code of the current challenge, a raise no code.
    void setLockCode(const QString &code);
    QString lockCode() const;
    void setLocked(bool locked);
    bool isLocked() const;
    void setOdometerChallenge(const QString &challenge);
    QString odometerChallenge() const;
    /// The code that lowers the odometer now, as the maker's support would answer the challenge.
    QString odometerResetCode() const;
    void setOdometerKm(quint32 km);
    quint32 odometerKm() const;

    // Clock, screens, events, CAN and serial as the client left them.
    void setTimeZones(const QStringList &zones, const QString &current);
    QString timeZone() const;
    QStringList receivedTimes() const;
    int activeScreen() const; ///< -1 until PutActiveScreen
    int staticScreen() const; ///< -1 until PutStaticScreen
    QList<QPair<quint32, double>> broadcastEvents() const;
    QList<CanFrame> transmittedCanFrames() const;
    QByteArrayList serialLines() const;

    // Streams.
    void setLiveInterval(int ms);
    void setLiveChannels(const QList<LiveChannel> &channels);
    QList<LiveChannel> liveChannels() const;
    void setStreamSilent(SimStream stream, bool silent);
    void setAllStreamsSilent(bool silent);
    /// Ends the streams of this kind that are open now with the status; later calls run normally.
    void endStreams(SimStream stream, grpc::StatusCode code, const QString &message = {});
    int openStreams(SimStream stream) const;
    void setCanScript(const QList<CanFrame> &burst, int periodMs);
    void setCanTraffic(const CanTraffic &traffic);
    quint64 canTrafficFramesSent() const;
    void setSerialScript(const QByteArrayList &lines, int periodMs);
    /// Frames the device received; they reach the next CAN stream reader.
    void pushCanFrames(const QList<CanFrame> &frames);
    void pushNotification(int type, const QString &message);
    void pushSerial(const QByteArray &bytes);

    // Faults. Method names are bare and case-exact ("GetConfig"); a stream method's fault applies
    // when the stream starts (a delay holds it back, a status ends it). HTTP routes: "/upload",
    // "/diag", "/logs.json", "/logs/" (every download), "/logs-clear", "/log-control", "/".
    void injectFault(const QString &method, const RpcFault &fault);
    void clearFaults();
    void injectHttpFault(const QString &route, const HttpFault &fault);
    void clearHttpFaults();

    // Firmware.
    QList<FirmwareUpload> firmwareUploads() const;
    void setInstallStepMs(int ms);
    void setInstallSucceeds(bool succeeds);
    int installSocketCount() const;

    // Logs and diagnostics.
    void setLogFile(const QString &name, const QByteArray &data);
    /// Serves the file at `path` under `name`, read from disk for each download; false when it
    /// cannot be read. Its size and hash are taken now: change the file and set it again.
    bool setLogFileFromDisk(const QString &name, const QString &path);
    void clearLogFiles();
    /// The logs held in memory (those served from disk are not read back).
    QMap<QString, QByteArray> logFiles() const;
    /// Every log's name, in the order the list gives them.
    QStringList logNames() const;
    void setLogStorageTotal(qint64 bytes);
    void setDiagBundle(const QByteArray &data);
    QByteArray diagBundle() const;

    // Request log.
    QList<SimRequest> requests() const;
    QList<SimRequest> requests(const QString &method) const;
    int requestCount(const QString &method) const;
    void clearRequests();
    /// Waits, handling the caller's events, until the method was asked count times in all.
    bool waitForRequests(const QString &method, int count, int timeoutMs);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
