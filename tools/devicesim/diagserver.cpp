/*
 * Answers GET requests for /diag with the bundle held in the simulator's state and declines the
 * rest.
 */
#include "diagserver.h"

#include "simcontext.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>

bool DiagServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // Logged before the route check, so requests that are then declined are recorded too.
    logRequest(request);
    if (request.url().path() != QLatin1String("/diag") ||
        request.method() != QHttpServerRequest::Method::Get)
        return false;
    respond(QStringLiteral("/diag"), request, socket, [this](QHttpServerResponder &r) {
        // Read when the reply is written, so a bundle set before then is served.
        const QByteArray bundle =
                m_sim.state.read([](const DeviceData &d) { return d.diagBundle; });
        r.write(bundle,
                { { "Content-Type", "application/zip" },
                  { "Content-Disposition", "attachment; filename=\"diag.zip\"" } });
    });
    return true;
}

#include "moc_diagserver.cpp"
