#pragma once

#include "loopbackhttpserver.h"

#include <QByteArray>
#include <QList>

/// The crash-report service: "POST /upload" takes a multipart form whose part "file" carries a
/// diagnostics bundle, from a client that names the service key in its Authorization header
/// (401 otherwise), and keeps what it received.
class CrashReportService : public LoopbackHttpServer
{
    Q_OBJECT

public:
    struct Upload
    {
        QString user; ///< the "User" header, as UTF-8
        QString fileName; ///< the file name the client gave the part
        QByteArray data;
    };

    explicit CrashReportService(const QByteArray &key, QObject *parent = nullptr);

    QList<Upload> uploads() const { return m_uploads; }

protected:
    bool serve(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    QByteArray m_key;
    QList<Upload> m_uploads;
};
