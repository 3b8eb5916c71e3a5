#pragma once

#include "simtypes.h"

#include <map>
#include <memory>

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QSet>
#include <QTcpServer>
#include <QtGlobal>

struct SimContext;
class QFile;
class QTcpSocket;

/// The device's log server on port 8081: the log list with XXH64 hashes and storage figures,
/// downloads, deletes and the "finish the current log" command.
///
/// Clients address it with paths that begin with two slashes ("//logs.json"). Qt's HTTP server
/// reads such a target as an authority and loses the path, so this server parses HTTP/1.1 itself.
class LogServer : public QObject
{
    Q_OBJECT

public:
    explicit LogServer(SimContext &sim, QObject *parent = nullptr);
    ~LogServer() override;

    quint16 listenOn(const QHostAddress &address, quint16 port, QString *error);

private:
    struct Reply
    {
        int status = 200;
        QByteArray contentType;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        DiskLog diskLog; ///< with a path: the body is this file, read as it is sent
    };

    /// An answer on its way out, its body sent as the client takes it.
    struct Outgoing
    {
        std::unique_ptr<QFile> file;
        QByteArray body;
        qint64 sent = 0;
        qint64 end = 0; ///< body bytes to send: all, or fewer for a planned cut
        bool cut = false;
        bool dropAfterCut = false;
        bool keepAlive = true;
    };

    void accept();
    void readRequests(QTcpSocket *socket);
    void dispatch(QTcpSocket *socket, const QByteArray &verb, const QByteArray &target,
                  bool keepAlive);
    Reply answer(const QByteArray &verb, const QString &path, const QHash<QString, QString> &query);
    Reply listLogs();
    Reply finishLog();
    static QByteArray page(const QStringList &names);
    /// Sends the head and starts the body; a planned cut (`cutAt` >= 0) ends it early.
    void send(QTcpSocket *socket, const Reply &reply, bool keepAlive, qint64 cutAt,
              bool dropAfterCut, bool withoutLength = false);
    /// Writes more of the body while the socket's queue is short; true once the answer is done
    /// and the connection can take the next request.
    bool pump(QTcpSocket *socket);

    SimContext &m_sim;
    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QSet<QTcpSocket *> m_stalled; ///< answering, waiting for a delayed answer, or silent
    std::map<QTcpSocket *, Outgoing> m_outgoing;
    qint64 m_logStartedMs = 0;
};
