/*
 * Accepts uploaded files over HTTP and keeps them in memory in order of arrival. The base class
 * records each request and calls serve(), which checks path, method and key in that order before
 * it parses the body.
 */
#include "crashreportservice.h"

#include "multipartparser.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>

CrashReportService::CrashReportService(const QByteArray &key, QObject *parent)
    : LoopbackHttpServer(parent), m_key(key)
{
}

bool CrashReportService::serve(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // False hands the request back as not handled, which ends in the base class's 404 reply.
    if (request.url().path() != QLatin1String("/upload"))
        return false;
    QHttpServerResponder responder = makeResponder(request, socket);
    if (request.method() != QHttpServerRequest::Method::Post) {
        responder.write(QHttpServerResponder::StatusCode::MethodNotAllowed);
        return true;
    }
    if (request.value("Authorization") != m_key) {
        responder.write(QHttpServerResponder::StatusCode::Unauthorized);
        return true;
    }
    const auto parts = MultipartParser::parse(request.value("Content-Type"), request.body());
    if (parts) {
        for (const MultipartParser::Part &part : *parts) {
            // Other form fields are passed over; the first match is stored and ends the request.
            if (part.name != QLatin1String("file") || part.fileName.isEmpty())
                continue;
            // Stored before the reply goes out, so a client that has its answer can count on the
            // entry.
            m_uploads.append({ QString::fromUtf8(request.value("User")), part.fileName,
                               part.data });
            responder.write(QByteArray("{\"status\":\"received\"}"), "application/json");
            return true;
        }
    }
    responder.write(QHttpServerResponder::StatusCode::BadRequest);
    return true;
}

#include "moc_crashreportservice.cpp"
