/*
 * Speaks just enough HTTP/1.1 over a Qt TCP or TLS server to offer one file and to misbehave on
 * request. A connection goes from accept() to serve(), which gathers the request head, then to
 * respond(), which chooses by path, and to reply(), which writes the bytes. The setters only store
 * values that are read when a request arrives, so a change applies from the next request on. No
 * lock guards those values, so calls belong on the thread whose event loop drives the object.
 */
#include "updateserver.h"

#include <algorithm>

#include <QCryptographicHash>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

namespace {

// The text serves both in the status line and as the body of scripted failures. Codes not listed
// get a neutral word, as in "405 Status"; clients go by the number.
QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

QString filesPrefix()
{
    return QLatin1String(UpdateServer::basePath) + QStringLiteral("/files/");
}

}

UpdateServer::UpdateServer(QObject *parent) : QObject(parent) { }

UpdateServer::~UpdateServer() = default;

bool UpdateServer::listen(quint16 port, const std::optional<Identity> &identity)
{
    // Listening again drops the former server together with its sockets, which are its children.
    // On the first call the pointer is null, which delete accepts.
    delete m_server;
    m_tls = identity.has_value();
    if (identity) {
        auto *server = new QSslServer(this);
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(identity->certificate);
        configuration.setPrivateKey(identity->key);
        // On the server side this concerns the client's certificate: none is asked for.
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        server->setSslConfiguration(configuration);
        m_server = server;
    } else {
        m_server = new QTcpServer(this);
    }
    // With TLS a connection joins the pending queue only after its handshake, while newConnection
    // may come earlier, when accept() would find nothing to take.
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, &UpdateServer::accept);
    return m_server->listen(QHostAddress::LocalHost, port);
}

quint16 UpdateServer::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

// Meaningful only after listen() succeeded; before that the port in it is 0.
QString UpdateServer::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2%3")
            .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
            .arg(port())
            .arg(QLatin1String(basePath));
}

// An empty file name counts as no image, for the answer and the download alike. Scripted faults
// stay in force when the image changes.
void UpdateServer::setImage(const QString &fileName, const QString &version,
                            const QByteArray &data)
{
    m_fileName = fileName;
    m_version = version;
    m_data = data;
}

void UpdateServer::clearImage()
{
    m_fileName.clear();
    m_version.clear();
    m_data.clear();
}

// Changes only what the answer claims; the download stays under the name given to setImage().
void UpdateServer::setOfferedFileName(const QString &fileName)
{
    m_offeredFileName = fileName;
}

void UpdateServer::setOfferedUrl(const QString &url)
{
    m_offeredUrl = url;
}

void UpdateServer::setOfferedDigest(const QString &digest)
{
    m_offeredDigest = digest;
}

// Once set, even an empty body replaces the generated answer. A query status other than 200 still
// comes first.
void UpdateServer::setAnswerBody(const QByteArray &body)
{
    m_answerBody = body;
}

void UpdateServer::setQueryStatus(int status)
{
    m_queryStatus = status;
}

void UpdateServer::setDownloadStatus(int status)
{
    m_downloadStatus = status;
}

// Works only from 0 up to one byte less than the image size; any other value sends the whole
// image.
void UpdateServer::setTruncateDownloadAt(qint64 bytes)
{
    m_truncateAt = bytes;
}

void UpdateServer::setStallDownloadAt(qint64 bytes)
{
    m_stallAt = bytes;
}

void UpdateServer::setDownloadRedirect(const QString &location)
{
    m_downloadRedirect = location;
}

int UpdateServer::downloadCount() const
{
    // Counts requests by path, whatever they were answered with, so redirects, failures and
    // unknown file names are included.
    return int(std::count_if(m_requests.begin(), m_requests.end(), [](const QString &request) {
        return request.startsWith(QStringLiteral("GET ") + filesPrefix());
    }));
}

void UpdateServer::accept()
{
    while (m_server->hasPendingConnections()) {
        QTcpSocket *socket = m_server->nextPendingConnection();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        // Bytes may have arrived before readyRead was connected, and no signal would announce them
        // again.
        serve(socket);
    }
}

void UpdateServer::serve(QTcpSocket *socket)
{
    // One request per connection; its head is all that matters here.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0 || socket->property("answered").toBool())
        return;
    // Set before replying, so that further bytes on this connection are neither recorded nor
    // answered as a second request.
    socket->setProperty("answered", true);
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    if (requestLine.size() < 2) {
        reply(socket, 400, "text/plain", "Bad request\n");
        return;
    }
    const QString method = QString::fromLatin1(requestLine.at(0));
    const QString target = QString::fromLatin1(requestLine.at(1));
    // Recorded before the method check, so refused requests appear in requests() too.
    m_requests.append(method + QLatin1Char(' ') + target);
    if (method != QLatin1String("GET")) {
        reply(socket, 405, "text/plain", "Only GET\n");
        return;
    }
    respond(socket, target);
}

void UpdateServer::respond(QTcpSocket *socket, const QString &target)
{
    const QUrl url(target);
    // The path comes without the query and decoded, so "a%20b.bin" matches an image named "a
    // b.bin". The product parameter is not examined.
    const QString path = url.path();
    if (path == QLatin1String(basePath)) {
        if (m_queryStatus != 200) {
            reply(socket, m_queryStatus, "text/plain", reason(m_queryStatus) + '\n');
            return;
        }
        reply(socket, 200, "application/json", answer());
        return;
    }
    if (path.startsWith(filesPrefix()) && !m_fileName.isEmpty() &&
        path.mid(filesPrefix().size()) == m_fileName) {
        // The faults have a fixed precedence: redirect, then status, then stall, then truncation.
        if (!m_downloadRedirect.isEmpty()) {
            reply(socket, 302, "text/plain", "Moved\n", -1, m_downloadRedirect.toUtf8());
            return;
        }
        if (m_downloadStatus != 200) {
            reply(socket, m_downloadStatus, "text/plain", reason(m_downloadStatus) + '\n');
            return;
        }
        if (m_stallAt >= 0) {
            reply(socket, 200, "application/octet-stream", m_data, m_stallAt, {}, true);
            return;
        }
        reply(socket, 200, "application/octet-stream", m_data, m_truncateAt);
        return;
    }
    reply(socket, 404, "text/plain", "Not found\n");
}

QByteArray UpdateServer::answer() const
{
    if (m_answerBody)
        return *m_answerBody;
    QJsonArray updates;
    if (!m_fileName.isEmpty()) {
        // Taken from the data actually served, so it matches the download unless
        // setOfferedDigest() replaced it.
        const QString digest = QString::fromLatin1(
                QCryptographicHash::hash(m_data, QCryptographicHash::Sha256).toHex());
        updates.append(QJsonObject {
                { QStringLiteral("filename"), m_offeredFileName.value_or(m_fileName) },
                { QStringLiteral("url"),
                  m_offeredUrl.value_or(QStringLiteral("files/") + m_fileName) },
                { QStringLiteral("version"), m_version },
                { QStringLiteral("sha256"), m_offeredDigest.value_or(digest) },
        });
    }
    return QJsonDocument(QJsonObject { { QStringLiteral("updates"), updates } }).toJson();
}

void UpdateServer::reply(QTcpSocket *socket, int status, const QByteArray &contentType,
                         const QByteArray &body, qint64 truncateAt, const QByteArray &location,
                         bool stall)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\n";
    if (!location.isEmpty())
        head += "Location: " + location + "\r\n";
    head += "Content-Type: " + contentType + "\r\n";
    // Announces the full body even when less will be sent; this is how the client can tell that a
    // part is missing.
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    if (stall) {
        // The part goes out; then the connection stays open and silent.
        socket->write(body.left(truncateAt));
        return;
    }
    if (truncateAt >= 0 && truncateAt < body.size()) {
        // Cut off once the part has left, so the client sees a connection that broke mid-body.
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [socket] {
            // bytesWritten can fire several times. Only an empty buffer means that head and part
            // have both left, and abort() any earlier would discard the rest.
            if (socket->bytesToWrite() == 0)
                socket->abort();
        });
        socket->write(body.left(truncateAt));
        return;
    }
    socket->write(body);
    // Closes only after the buffered bytes have been written, unlike abort().
    socket->disconnectFromHost();
}

#include "moc_updateserver.cpp"
