#pragma once

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QSet>
#include <QTcpServer>
#include <QtGlobal>

struct SimContext;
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
    };

    void accept();
    void readRequests(QTcpSocket *socket);
    void dispatch(QTcpSocket *socket, const QByteArray &verb, const QByteArray &target,
                  bool keepAlive);
    Reply answer(const QByteArray &verb, const QString &path, const QHash<QString, QString> &query);
    Reply listLogs();
    Reply finishLog();
    static QByteArray page(const QStringList &names);
    static void write(QTcpSocket *socket, const Reply &reply, bool keepAlive);

    SimContext &m_sim;
    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QSet<QTcpSocket *> m_stalled; ///< waiting for a delayed answer, or told to stay silent
    qint64 m_logStartedMs = 0;
};
