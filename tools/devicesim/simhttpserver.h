#pragma once

#include <functional>

#include <QAbstractHttpServer>
#include <QHostAddress>

class QHttpServerResponder;
struct SimContext;

/// A device HTTP endpoint on Qt's HTTP server: logs each request and lets the test's planned
/// faults (status, delay, silence, dropped connection) stand in for the normal answer.
class SimHttpServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    SimHttpServer(SimContext &sim, QObject *parent = nullptr);

    /// Listens on a TCP server of its own; the bound port, or 0 on failure.
    quint16 listenOn(const QHostAddress &address, quint16 port, QString *error);

protected:
    using Answer = std::function<void(QHttpServerResponder &)>;

    /// Logs the request as "HTTP <verb>" with the target and the extra text.
    void logRequest(const QHttpServerRequest &request, const QString &extra = {});
    void respond(const QString &route, const QHttpServerRequest &request, QTcpSocket *socket,
                 const Answer &answer);
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

    SimContext &m_sim;
};
