#include "loopbackhttpserver.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QSslConfiguration>

LoopbackHttpServer::LoopbackHttpServer(QObject *parent) : QAbstractHttpServer(parent) { }

bool LoopbackHttpServer::listen(quint16 port, const std::optional<Identity> &identity)
{
    m_tls = identity.has_value();
    if (identity) {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(identity->certificate);
        configuration.setPrivateKey(identity->key);
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        sslSetup(configuration);
    }
    // Returns the port actually taken, which matters when 0 was asked for, or 0 on failure.
    m_port = QAbstractHttpServer::listen(QHostAddress::LocalHost, port);
    return m_port != 0;
}

QString LoopbackHttpServer::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2")
            .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
            .arg(m_port);
}

bool LoopbackHttpServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // The enum key is spelled "Get", so the log entry is raised to "GET /path?query".
    const QString verb = QString::fromLatin1(
            QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method())));
    QString target = request.url().path(QUrl::FullyEncoded);
    if (request.url().hasQuery())
        target += u'?' + request.url().query(QUrl::FullyEncoded);
    m_requests.append(verb.toUpper() + u' ' + target);

    // True claims the request without answering it, so the client is left waiting.
    if (m_silent)
        return true;
    // Zero means no scripted status; any other value replaces the service's own answer.
    if (m_status != 0) {
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode(m_status));
        return true;
    }
    return serve(request, socket);
}

void LoopbackHttpServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

#include "moc_loopbackhttpserver.cpp"
