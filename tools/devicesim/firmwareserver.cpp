/*
 * Takes a firmware image by HTTP POST, stores it in the simulator's state and plays a scripted
 * installation whose progress goes to the open WebSockets. A successful upload starts a timer, and
 * each tick sends one JSON message until the script completes or fails. The sockets and the step
 * counter are shared by these handlers. A client has to connect before it uploads to see the whole
 * sequence, since messages are not kept for later sockets.
 */
#include "firmwareserver.h"

#include "multipartparser.h"
#include "simcontext.h"

#include <utility>

#include <QDateTime>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QWebSocket>

namespace {

QByteArray header(const QHttpServerRequest &request, const QByteArray &name)
{
    for (const auto &[key, value] : request.headers()) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

} // namespace

FirmwareServer::FirmwareServer(SimContext &sim, std::atomic_int &webSocketCount, QObject *parent)
    : SimHttpServer(sim, parent), m_webSocketCount(webSocketCount)
{
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this,
            &FirmwareServer::acceptWebSockets);
    connect(&m_installTimer, &QTimer::timeout, this, &FirmwareServer::installStep);
}

FirmwareServer::~FirmwareServer()
{
    // Emptying the list and disconnecting the handler first keeps a disconnected signal, raised
    // while a socket is deleted, from running the lambda of acceptWebSockets on a half-destroyed
    // server. The count is lowered here instead.
    const QList<QWebSocket *> sockets = std::exchange(m_sockets, {});
    m_webSocketCount -= int(sockets.size());
    for (QWebSocket *socket : sockets) {
        socket->disconnect(this);
        delete socket;
    }
}

bool FirmwareServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // Upgrades are not logged at this point; acceptWebSockets records them once the connection is
    // made.
    const QString path = request.url().path();
    // Qt's server hands an upgrade over to its WebSocket side only when the request is taken.
    if (header(request, "Upgrade").compare("websocket", Qt::CaseInsensitive) == 0)
        return path == QLatin1String("/ws");
    if (path != QLatin1String("/upload") || request.method() != QHttpServerRequest::Method::Post) {
        logRequest(request);
        return false;
    }
    const auto parts = MultipartParser::parse(header(request, "Content-Type"), request.body());
    std::optional<MultipartParser::Part> file;
    if (parts) {
        // There is no break, so when several parts are named "file" the last one wins.
        for (const MultipartParser::Part &part : *parts) {
            if (part.name == QLatin1String("file"))
                file = part;
        }
    }
    logRequest(request,
               file ? QStringLiteral("%1=%2 %3 bytes")
                               .arg(file->name, file->fileName)
                               .arg(file->data.size())
                    : QStringLiteral("(no file part)"));
    // The part is captured by value, so the callback does not depend on this stack frame. A
    // request without a file part gets status 400 and starts no installation.
    respond(QStringLiteral("/upload"), request, socket, [this, file](QHttpServerResponder &r) {
        if (!file) {
            r.write(QByteArrayLiteral("Expected a multipart form with a part named file\n"),
                    "text/plain", QHttpServerResponder::StatusCode::BadRequest);
            return;
        }
        m_sim.state.write([file](DeviceData &d) {
            d.firmwareUploads.append({ file->name, file->fileName, file->contentType, file->data });
        });
        // The upload is answered before the first progress message is sent.
        r.write(QByteArrayLiteral("OK\n"), "text/plain");
        startInstall();
    });
    return true;
}

void FirmwareServer::acceptWebSockets()
{
    // Drains the queue, as more than one connection may be waiting. release() hands the socket
    // over, so each path below must either delete it or give it a parent.
    while (hasPendingWebSocketConnections()) {
        QWebSocket *socket = nextPendingWebSocketConnection().release();
        m_sim.log.record(QStringLiteral("WebSocket"), socket->requestUrl().path());
        if (socket->requestUrl().path() != QLatin1String("/ws")) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated,
                          QStringLiteral("Unknown path"));
            socket->deleteLater();
            continue;
        }
        socket->setParent(this);
        m_sockets.append(socket);
        ++m_webSocketCount;
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            // The count drops only if the socket was still listed, which keeps it equal to this
            // server's share of open sockets.
            if (m_sockets.removeOne(socket))
                --m_webSocketCount;
            socket->deleteLater();
        });
    }
}

void FirmwareServer::startInstall()
{
    // A new upload during an installation restarts the script from "verifying". The interval is
    // read here, so a later change to it applies from the next upload.
    m_installStep = 0;
    m_installTimer.start(m_sim.state.read([](const DeviceData &d) { return d.installStepMs; }));
    // Runs step 0 at once instead of after one interval.
    installStep();
}

void FirmwareServer::installStep()
{
    // Read at each step, so a change made during an installation takes effect at the next tick.
    const bool succeeds = m_sim.state.read([](const DeviceData &d) { return d.installSucceeds; });
    const int step = m_installStep++;
    if (step == 0) {
        broadcast(QStringLiteral("verifying"), 0, QStringLiteral("Verifying firmware image"));
        return;
    }
    // Failure is reported at the first step after "verifying", or at a later one if the setting
    // changes meanwhile.
    if (!succeeds) {
        m_installTimer.stop();
        broadcast(QStringLiteral("failed"), 0, QStringLiteral("Firmware image rejected"));
        return;
    }
    // Steps 1 to 4 report 20, 40, 60 and 80 percent; step 5 stops the timer and reports 100. With
    // an interval of 100 ms, completion comes about 500 ms after the upload.
    if (step < 5) {
        const int progress = step * 20;
        broadcast(QStringLiteral("installing"), progress,
                  QStringLiteral("Installing firmware (%1%)").arg(progress));
        return;
    }
    m_installTimer.stop();
    broadcast(QStringLiteral("complete"), 100,
              QStringLiteral("Firmware installed, the display restarts"));
}

void FirmwareServer::broadcast(const QString &state, int progress, const QString &message)
{
    // The timestamp is in nanoseconds since the epoch but moves in whole milliseconds: 1000 ms
    // becomes 1e9. It is a double, so its last digits are not exact.
    const QJsonObject result { { QStringLiteral("state"), state },
                               { QStringLiteral("progress"), progress },
                               { QStringLiteral("message"), message },
                               { QStringLiteral("ts"),
                                 double(QDateTime::currentMSecsSinceEpoch()) * 1e6 } };
    const QString text =
            QString::fromUtf8(QJsonDocument(QJsonObject { { QStringLiteral("result"), result } })
                                      .toJson(QJsonDocument::Compact));
    for (QWebSocket *socket : std::as_const(m_sockets))
        socket->sendTextMessage(text);
}

#include "moc_firmwareserver.cpp"
