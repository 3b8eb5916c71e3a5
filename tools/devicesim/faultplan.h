#pragma once

#include <grpcpp/support/status_code_enum.h>
#include <mutex>
#include <optional>
#include <utility>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

/// A misbehaviour planned for the calls of one gRPC method.
struct RpcFault
{
    grpc::StatusCode code = grpc::StatusCode::OK; ///< OK: answer normally (after the delay)
    QString message;
    int delayMs = 0;
    int times = -1; ///< calls affected; -1 until cleared
    /// Calls answered normally before the fault applies: 1 fails the second call.
    int skip = 0;
    /// Only calls that name this file (DownloadFiles, UploadFiles, RemoveFiles) are counted and
    /// failed; empty: every call.
    QString file;

    /// Reads METHOD[#N][@FILE]:CODE[:TIMES[:MESSAGE]]: the status code as a number, TIMES -1
    /// for every call, #N from the N-th call on (counting only calls that name FILE, when given).
    /// Nothing when the text is not of that form.
    static std::optional<std::pair<QString, RpcFault>> parse(const QString &text);
};

/// A misbehaviour planned for the requests of one HTTP route.
struct HttpFault
{
    int status = 0; ///< 0: answer normally (after the delay); otherwise this status and `body`
    int delayMs = 0;
    bool silent = false; ///< never answer; the connection stays open
    bool dropConnection = false; ///< close the connection without an answer
    int times = -1; ///< requests affected; -1 until cleared
    /// >= 0 (log server): the head and this many bytes of the body go out, then nothing more:
    /// the connection then closes with `dropConnection`, otherwise it stays open and silent.
    qint64 cutBodyAt = -1;
    QByteArray body; ///< with a status: the body sent instead of the normal answer
    /// (log server) The head announces no length; the body ends when the connection closes.
    bool withoutLength = false;
};

/// Faults planned by a test, consumed one call at a time. Thread-safe.
class FaultPlan
{
public:
    void setRpcFault(const QString &method, const RpcFault &fault);
    void setHttpFault(const QString &route, const HttpFault &fault);
    void clear();
    void clearHttp();

    /// The fault for this call, counting it against the fault's number of times; `names` are
    /// the files the call names.
    std::optional<RpcFault> takeRpc(const QString &method, const QStringList &names = {});
    std::optional<HttpFault> takeHttp(const QString &route);

private:
    template<typename Fault>
    static std::optional<Fault> take(QHash<QString, Fault> &faults, const QString &key);

    std::mutex m_mutex;
    QHash<QString, RpcFault> m_rpc;
    QHash<QString, HttpFault> m_http;
};
