#pragma once

#include "simhttpserver.h"

#include <atomic>

#include <QJsonObject>
#include <QList>
#include <QTimer>

class QWebSocket;

/// The device's port 8080: the firmware upload ("/upload", multipart form) and the WebSocket
/// "/ws" on which the device reports how the installation of an upload goes.
class FirmwareServer : public SimHttpServer
{
    Q_OBJECT

public:
    FirmwareServer(SimContext &sim, std::atomic_int &webSocketCount, QObject *parent = nullptr);
    ~FirmwareServer() override;

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    void acceptWebSockets();
    void startInstall();
    void installStep();
    void broadcast(const QString &state, int progress, const QString &message);

    std::atomic_int &m_webSocketCount;
    QList<QWebSocket *> m_sockets;
    QTimer m_installTimer;
    int m_installStep = 0;
};
