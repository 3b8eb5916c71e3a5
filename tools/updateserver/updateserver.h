#pragma once

#include <optional>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

/// The firmware update service, served on 127.0.0.1: answers the query "<base>?product=..." with
/// the one image it offers (file name, address relative to the base, version and SHA-256 digest)
/// and serves that image under "<base>/files/<name>". Tests script hostile answers and broken
/// downloads; with an identity it speaks HTTPS.
class UpdateServer : public QObject
{
    Q_OBJECT

public:
    /// The path of the base address, as the real service has it.
    static constexpr char basePath[] = "/updates";
    /// The product the application asks for.
    static constexpr char product[] = "tavrel-vx";

    struct Identity
    {
        QSslCertificate certificate;
        QSslKey key;
    };

    explicit UpdateServer(QObject *parent = nullptr);
    ~UpdateServer() override;

    /// Listens on 127.0.0.1 (0 takes a free port); HTTPS with an identity.
    bool listen(quint16 port = 0, const std::optional<Identity> &identity = std::nullopt);
    quint16 port() const;
    /// "http://127.0.0.1:<port>/updates" (https with an identity).
    QString baseUrl() const;

    /// The image offered; without one the answer's "updates" array is empty.
    void setImage(const QString &fileName, const QString &version, const QByteArray &data);
    void clearImage();

    // Faults: each replaces one member of the answer or one part of a reply.
    void setOfferedFileName(const QString &fileName);
    void setOfferedUrl(const QString &url);
    void setOfferedDigest(const QString &digest);
    /// The whole body of the query's answer, whatever the image.
    void setAnswerBody(const QByteArray &body);
    void setQueryStatus(int status);
    void setDownloadStatus(int status);
    /// The download announces the whole length but the connection closes after this many bytes.
    void setTruncateDownloadAt(qint64 bytes);
    /// The download announces the whole length, sends this many bytes and then nothing more,
    /// the connection left open (-1: the whole image).
    void setStallDownloadAt(qint64 bytes);
    /// The download answers with a redirect to this address instead of the image.
    void setDownloadRedirect(const QString &location);

    /// "GET /updates?product=tavrel-vx" and so on, in order of arrival.
    QStringList requests() const { return m_requests; }
    int downloadCount() const;

private:
    void accept();
    void serve(QTcpSocket *socket);
    void respond(QTcpSocket *socket, const QString &target);
    static void reply(QTcpSocket *socket, int status, const QByteArray &contentType,
                      const QByteArray &body, qint64 truncateAt = -1,
                      const QByteArray &location = {}, bool stall = false);
    QByteArray answer() const;

    QTcpServer *m_server = nullptr;
    bool m_tls = false;

    QString m_fileName;
    QString m_version;
    QByteArray m_data;
    std::optional<QString> m_offeredFileName;
    std::optional<QString> m_offeredUrl;
    std::optional<QString> m_offeredDigest;
    std::optional<QByteArray> m_answerBody;
    int m_queryStatus = 200;
    int m_downloadStatus = 200;
    qint64 m_truncateAt = -1;
    qint64 m_stallAt = -1;
    QString m_downloadRedirect;
    QStringList m_requests;
};
