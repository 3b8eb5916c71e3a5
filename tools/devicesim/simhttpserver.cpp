/*
 * Opens a TCP listener for Qt's HTTP server and turns a route's normal answer into the fault
 * planned for it. logRequest() and respond() do not call each other, so a handler that wants both
 * must call both. The log and the faults come from the shared SimContext, held by reference, which
 * must outlive the server.
 */
#include "simhttpserver.h"

#include "simcontext.h"

#include <memory>

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

SimHttpServer::SimHttpServer(SimContext &sim, QObject *parent)
    : QAbstractHttpServer(parent), m_sim(sim)
{
}

quint16 SimHttpServer::listenOn(const QHostAddress &address, quint16 port, QString *error)
{
    auto *tcp = new QTcpServer(this);
    if (!tcp->listen(address, port)) {
        if (error)
            *error = tcp->errorString();
        delete tcp;
        return 0;
    }
    // Bound only once it listens; from here the HTTP server owns the socket. With port 0 the
    // system picks a free port, so the return value is read back from the socket.
    bind(tcp);
    return tcp->serverPort();
}

void SimHttpServer::logRequest(const QHttpServerRequest &request, const QString &extra)
{
    const QString verb = QString::fromLatin1(
            QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method())));
    QString target = request.url().path(QUrl::FullyEncoded);
    if (request.url().hasQuery())
        target += u'?' + request.url().query(QUrl::FullyEncoded);
    m_sim.log.record(QStringLiteral("HTTP ") + verb.toUpper(),
                     extra.isEmpty() ? target : target + u' ' + extra);
}

// Silence wins over a dropped connection, and both win over a replaced status. A delay applies to
// the normal answer and to a replaced one alike.
void SimHttpServer::respond(const QString &route, const QHttpServerRequest &request,
                            QTcpSocket *socket, const Answer &answer)
{
    const std::optional<HttpFault> fault = m_sim.faults.takeHttp(route);
    if (fault && fault->silent)
        return;
    if (fault && fault->dropConnection) {
        // Not from inside the server's own read handler: it still parses this socket.
        QTimer::singleShot(0, socket, [socket] { socket->abort(); });
        return;
    }
    // Shared because the responder can be moved but not copied, and a delayed answer needs it
    // after this function has returned.
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    Answer send = answer;
    if (fault && fault->status != 0) {
        const auto status = QHttpServerResponder::StatusCode(fault->status);
        const QByteArray body = fault->body;
        send = [status, body](QHttpServerResponder &r) {
            if (body.isEmpty())
                r.write(status);
            else
                r.write(body, "text/plain", status);
        };
    }
    if (!fault || fault->delayMs <= 0) {
        send(*responder);
        return;
    }
    // The socket is the timer's context: a client that gave up takes the answer with it.
    QTimer::singleShot(fault->delayMs, socket, [responder, send] { send(*responder); });
}

void SimHttpServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

#include "moc_simhttpserver.cpp"
