#pragma once

#include <optional>

#include <QAbstractHttpServer>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QStringList>

class QHttpServerRequest;

/// Base of the service stand-ins: listens on 127.0.0.1 (HTTPS with an identity), keeps the
/// request lines in order of arrival, and answers a scripted status or nothing at all in place
/// of the normal answer.
class LoopbackHttpServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    struct Identity
    {
        QSslCertificate certificate;
        QSslKey key;
    };

    explicit LoopbackHttpServer(QObject *parent = nullptr);

    /// 0 takes a free port.
    bool listen(quint16 port = 0, const std::optional<Identity> &identity = std::nullopt);
    quint16 port() const { return m_port; }
    /// "http://127.0.0.1:<port>" (https with an identity).
    QString baseUrl() const;

    /// Answer every request with this status and an empty body; 0 answers normally.
    void setStatus(int status) { m_status = status; }
    /// Accept requests but never answer them.
    void setSilent(bool silent) { m_silent = silent; }

    /// "POST /upload" and so on.
    QStringList requests() const { return m_requests; }

protected:
    /// The normal answer; true when the request was for this service.
    virtual bool serve(const QHttpServerRequest &request, QTcpSocket *socket) = 0;

private:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) final;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) final;

    quint16 m_port = 0;
    bool m_tls = false;
    int m_status = 0;
    bool m_silent = false;
    QStringList m_requests;
};
