#pragma once

#include "simhttpserver.h"

/// The device's port 8083: "/diag" serves the diagnostics bundle, a zip archive.
class DiagServer : public SimHttpServer
{
    Q_OBJECT

public:
    using SimHttpServer::SimHttpServer;

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
};
