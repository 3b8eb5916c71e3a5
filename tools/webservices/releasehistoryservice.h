#pragma once

#include "loopbackhttpserver.h"

#include <QByteArray>
#include <QJsonArray>

/// The release-history service: "GET /api/v1/products/<product>/release-history?channel=..."
/// answers with a JSON object whose "items" are the releases it was given (or with any body a
/// test sets).
class ReleaseHistoryService : public LoopbackHttpServer
{
    Q_OBJECT

public:
    explicit ReleaseHistoryService(QObject *parent = nullptr);

    void setItems(const QJsonArray &items);
    void setBody(const QByteArray &body) { m_body = body; }
    QByteArray body() const { return m_body; }

    /// A short history to show when the application runs against this service by hand.
    static QJsonArray demoItems();

protected:
    bool serve(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    QByteArray m_body;
};
