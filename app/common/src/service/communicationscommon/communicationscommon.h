#pragma once

#include "devicechannel.h"
#include "discoveryholdoff.h"
#include "textparts.h"

#include <chrono>
#include <mutex>
#include <type_traits>

#include <QByteArray>
#include <QObject>
#include <QThread>

class ConnectionContext;

// The gRPC headers (and the generated stubs behind the connection context) are among the
// slowest to compile; only the sources that make calls include them, through unarycall.h.
namespace grpc {
class ClientContext;
class Status;
}

/// The base of the communications service: the unary call frame, the live data rate, the
/// local-host switch and discovery hold-off, and the preference database transfers. It knows the
/// device only through the connection context the subclass gives it.
class CommunicationsCommon : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float liveDataRateHz READ liveDataRateHz NOTIFY liveDataRateHzChanged)
    Q_PROPERTY(bool forceLocalhostConnection READ forceLocalhostConnection WRITE
                       set_forceLocalhostConnection NOTIFY forceLocalhostConnectionChanged)

public:
    /// The deadline of every call made through the frame.
    static constexpr std::chrono::seconds UnaryCallDeadline { 5 };

    explicit CommunicationsCommon(QObject *parent = nullptr);
    ~CommunicationsCommon() override;

    /// The current connection context, or null when there is none.
    virtual ConnectionContext *connection() = 0;

    float liveDataRateHz() const { return m_liveDataRateHz; }
    void setLiveDataRateHz(float liveDataRateHz);
    bool forceLocalhostConnection() const { return m_forceLocalhostConnection; }

    /// The display's gRPC port; tests point it at a simulator on a free port.
    quint16 grpcPort() const { return m_grpcPort; }
    void setGrpcPort(quint16 port) { m_grpcPort = port; }
    /// The target of a channel to this host ("[address]") on grpcPort.
    QString grpcTarget(const QString &host) const
    {
        return DeviceChannel::target(host, m_grpcPort);
    }

    /// Writes the failure of a call as one info message: the method name followed by
    /// " rpc failed.", the status message, code and details.
    static void logRpcFailure(const char *method, const grpc::Status &status);
    /// Why a call failed, as the user reads it: the display's own message, or the status code
    /// where it gave none.
    static TextParts callFailure(const grpc::Status &status);
    /// What the user asked for that did not happen, then why: "<what>: <why>".
    static QString failedBecause(const QString &what, const TextParts &why);

    /// Cancels the call in flight and every call started after it, from any thread, so that a
    /// communications thread blocked in a call returns at once when the application ends.
    void cancelCalls();

signals:
    void liveDataRateHzChanged(float liveDataRateHz);
    void forceLocalhostConnectionChanged(bool forceLocalhostConnection);
    void preferencesDownloaded(const QByteArray &data);

public slots:
    bool set_forceLocalhostConnection(bool forceLocalhostConnection);
    void downloadPreferences();
    void uploadPreferences(const QByteArray &data);

protected slots:
    /// Live-value messages since the previous call; run once a second.
    void updateDataRate();

protected:
    /// Makes one blocking call with the fixed deadline on a READY channel. False, without a
    /// request and without a message, when there is no context or the channel is not READY
    /// (asking makes an idle channel connect); false with the failure logged on an error status.
    /// Why it failed goes to `failure` (when given), for the user.
    template<typename Stub, typename Request, typename Response>
    bool unaryCall(std::type_identity_t<Stub> *stub,
                   grpc::Status (Stub::*method)(grpc::ClientContext *, const Request &, Response *),
                   const std::type_identity_t<Request> &request,
                   std::type_identity_t<Response> *response, const char *name,
                   TextParts *failure = nullptr);
    /// Why a call could not even be made: the display is not connected.
    static TextParts notConnected();

    /// While it has not expired, the subclass ignores mDNS answers; it starts expired.
    DiscoveryHoldOff discoveryHoldOff;

    /// The client context of one blocking call (unarycall.h).
    class CallContext;

private:
    bool isChannelReady();

    std::mutex m_callMutex;
    grpc::ClientContext *m_callInFlight = nullptr; // guarded by m_callMutex
    bool m_callsCancelled = false; // guarded by m_callMutex

    float m_liveDataRateHz = 0;
    bool m_forceLocalhostConnection = false;
    qint64 m_lastMessageCount = 0;
    quint16 m_grpcPort = DeviceChannel::DefaultPort;
};
