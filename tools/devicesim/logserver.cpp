/*
 * Serves the device's logs over a hand-written HTTP/1.1 loop driven by socket signals. Bytes
 * gather in m_buffers, readRequests cuts complete requests out of them, dispatch applies a planned
 * fault or asks answer for a Reply, and send turns that into a head plus an Outgoing, which pump
 * feeds to the socket piece by piece. A connection handles one request at a time: m_stalled holds
 * back the next until pump finishes a keep-alive answer, after which bytesWritten or the delay
 * timer calls readRequests again. Answers that are cut, silent or closing leave the socket
 * stalled.
 */
#include "logserver.h"

#include "defaultdevice.h"
#include "simcontext.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace {

// Bounds what piles up while the blank line that ends a head is missing; past it readRequests
// answers 431 and closes.
constexpr qsizetype MaxHeadBytes = 64 * 1024;
// A body goes out in pieces of this size while fewer than HighWaterBytes wait in the socket.
constexpr qint64 ChunkBytes = 256 * 1024;
// Checked before each piece, so the queue can pass it by almost one piece: with 1,048,575 bytes
// waiting, another 262,144 still go in.
constexpr qint64 HighWaterBytes = 1024 * 1024;

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    // A planned fault may carry any number as its status: 502 goes out as "HTTP/1.1 502 Status".
    default:
        return "Status";
    }
}

QString decoded(const QByteArray &encoded)
{
    return QUrl::fromPercentEncoding(encoded);
}

} // namespace

LogServer::LogServer(SimContext &sim, QObject *parent)
    : QObject(parent), m_sim(sim), m_logStartedMs(QDateTime::currentMSecsSinceEpoch())
{
    connect(&m_server, &QTcpServer::newConnection, this, &LogServer::accept);
}

LogServer::~LogServer()
{
    // The sockets die with the TCP server, after this object's members: they must not call back.
    for (QTcpSocket *socket : m_server.findChildren<QTcpSocket *>())
        socket->disconnect(this);
}

// Returns the port actually bound, which for port 0 is the one the system chose; 0 means failure,
// with the reason in error when the caller passed one.
quint16 LogServer::listenOn(const QHostAddress &address, quint16 port, QString *error)
{
    if (!m_server.listen(address, port)) {
        if (error)
            *error = m_server.errorString();
        return 0;
    }
    return m_server.serverPort();
}

void LogServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        m_buffers.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequests(socket); });
        // Drives a long body onward as the queue drains. Once pump reports the answer done,
        // requests already buffered must be read here, because no new readyRead may come for them.
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] {
            if (m_outgoing.count(socket) && pump(socket))
                readRequests(socket);
        });
        // Drops all per-socket state before the socket goes. Deletion waits for the event loop
        // since the socket is still emitting this signal.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            m_stalled.remove(socket);
            m_outgoing.erase(socket);
            socket->deleteLater();
        });
    }
}

void LogServer::readRequests(QTcpSocket *socket)
{
    if (!m_buffers.contains(socket))
        return;
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    while (!m_stalled.contains(socket)) {
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0) {
            if (buffer.size() > MaxHeadBytes)
                send(socket, { 431, "text/plain", "Request head too large\n", {}, {} }, false, -1,
                     false);
            return;
        }
        const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        qsizetype bodyLength = 0;
        QByteArray connection;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray key = lines[i].left(colon).trimmed().toLower();
            const QByteArray value = lines[i].mid(colon + 1).trimmed();
            if (key == "content-length")
                bodyLength = value.toLongLong();
            else if (key == "connection")
                connection = value.toLower();
        }
        // With 100 bytes before the blank line and a Content-Length of 50, nothing happens until
        // 154 bytes are there; until then the head is parsed afresh on each arrival.
        if (buffer.size() < headEnd + 4 + bodyLength)
            return; // the body has not arrived yet
        // Taken out before dispatch, so that the buffer starts at the next request whichever way
        // this one is answered. The body itself is never looked at.
        buffer.remove(0, headEnd + 4 + bodyLength);

        if (requestLine.size() != 3) {
            send(socket, { 400, "text/plain", "Malformed request line\n", {}, {} }, false, -1,
                 false);
            return;
        }
        const bool keepAlive =
                requestLine[2] == "HTTP/1.1" ? connection != "close" : connection == "keep-alive";
        dispatch(socket, requestLine[0], requestLine[1], keepAlive);
    }
}

void LogServer::dispatch(QTcpSocket *socket, const QByteArray &verb, const QByteArray &target,
                         bool keepAlive)
{
    // Recorded before the fault is looked up, with the target as sent, so requests that get no
    // answer show up too.
    m_sim.log.record(QStringLiteral("HTTP ") + QString::fromLatin1(verb),
                     QString::fromLatin1(target));

    const qsizetype question = target.indexOf('?');
    QByteArray rawPath = question < 0 ? target : target.left(question);
    const QByteArray rawQuery = question < 0 ? QByteArray() : target.mid(question + 1);
    // Clients join their base path "/" and "/logs.json"; both spellings mean the same resource.
    while (rawPath.startsWith("//"))
        rawPath.remove(0, 1);
    QHash<QString, QString> query;
    // Splitting comes before decoding, so an escaped separator stays in its value: "file=a%26b"
    // names the log "a&b". A repeated key keeps its last value.
    for (const QByteArray &item : rawQuery.split('&')) {
        if (item.isEmpty())
            continue;
        const qsizetype eq = item.indexOf('=');
        query.insert(decoded(item.left(eq)), eq < 0 ? QString() : decoded(item.mid(eq + 1)));
    }

    QString route;
    QString path;
    if (rawPath.startsWith("/logs/")) {
        route = QStringLiteral("/logs/");
        path = route + decoded(rawPath.mid(6));
    } else {
        path = decoded(rawPath);
        if (path == QLatin1String("/logs.json") || path == QLatin1String("/logs-clear") ||
            path == QLatin1String("/log-control") || path == QLatin1String("/"))
            route = path;
    }

    // Only a known route takes a fault; a path with no route goes straight to answer.
    const std::optional<HttpFault> fault =
            route.isEmpty() ? std::nullopt : m_sim.faults.takeHttp(route);
    const qint64 cutAt = fault ? fault->cutBodyAt : -1;
    // Without a cut, silent and drop mean no answer at all, whatever status or delay the fault
    // has. With a cut they take effect once pump has sent that much of the body.
    if (fault && cutAt < 0 && (fault->silent || fault->dropConnection)) {
        m_stalled.insert(socket);
        // Aborting here directly would run the disconnected handler and remove the buffer that
        // readRequests, further up the call stack, still refers to.
        if (fault->dropConnection)
            QTimer::singleShot(0, socket, [socket] { socket->abort(); });
        return;
    }
    const bool drop = fault && fault->dropConnection;
    const bool withoutLength = fault && fault->withoutLength;
    // A fault with a status replaces answer altogether, so a faulted "/logs-clear" deletes
    // nothing. Without one the state changes now, even when the reply is sent after a delay.
    const Reply reply = fault && fault->status != 0
            ? Reply { fault->status, "text/plain", fault->body, {}, {} }
            : answer(verb, path, query);
    if (!fault || fault->delayMs <= 0) {
        send(socket, reply, keepAlive, cutAt, drop, withoutLength);
        return;
    }
    m_stalled.insert(socket);
    // The socket is the timer's context, so the call lapses if the socket is deleted first. If
    // send finished a keep-alive answer, pump has already lifted the stall and buffered requests
    // follow.
    QTimer::singleShot(fault->delayMs, socket,
                       [this, socket, reply, keepAlive, cutAt, drop, withoutLength] {
                           send(socket, reply, keepAlive, cutAt, drop, withoutLength);
                           if (!m_stalled.contains(socket))
                               readRequests(socket);
                       });
}

LogServer::Reply LogServer::answer(const QByteArray &verb, const QString &path,
                                   const QHash<QString, QString> &query)
{
    if (verb != "GET")
        return { 405, "text/plain", "Only GET is served\n", { { "Allow", "GET" } }, {} };
    if (path == QLatin1String("/logs.json"))
        return listLogs();
    if (path.startsWith(QLatin1String("/logs/"))) {
        const QString name = path.mid(6);
        // Files held in memory come first; for a log on disk only its DiskLog goes into the reply,
        // and send opens the file.
        const std::optional<Reply> found =
                m_sim.state.read([&](const DeviceData &d) -> std::optional<Reply> {
                    if (const auto it = d.logFiles.find(name); it != d.logFiles.end())
                        return Reply { 200, "application/octet-stream", *it, {}, {} };
                    if (const auto it = d.diskLogs.find(name); it != d.diskLogs.end())
                        return Reply { 200, "application/octet-stream", {}, {}, *it };
                    return std::nullopt;
                });
        return found.value_or(Reply { 404, "text/plain", "No such log\n", {}, {} });
    }
    if (path == QLatin1String("/logs-clear")) {
        // Without "file" everything goes and the reply is 200 even if there was nothing. With it,
        // the sum makes both removals run, and 404 follows only if neither store held the name.
        const bool done = m_sim.state.write([&](DeviceData &d) {
            if (!query.contains(QStringLiteral("file"))) {
                d.logFiles.clear();
                d.diskLogs.clear();
                return true;
            }
            const QString name = query.value(QStringLiteral("file"));
            return d.logFiles.remove(name) + d.diskLogs.remove(name) > 0;
        });
        return done ? Reply { 200, "text/plain", "OK\n", {}, {} }
                    : Reply { 404, "text/plain", "No such log\n", {}, {} };
    }
    if (path == QLatin1String("/log-control")) {
        if (query.value(QStringLiteral("action")) == QLatin1String("finish"))
            return finishLog();
        return { 400, "text/plain", "Unknown action\n", {}, {} };
    }
    if (path == QLatin1String("/"))
        return { 200,
                 "text/html; charset=utf-8",
                 page(m_sim.state.read([](const DeviceData &d) {
                     return d.logFiles.keys() + d.diskLogs.keys();
                 })),
                 {},
                 {} };
    return { 404, "text/plain", "Not found\n", {}, {} };
}

LogServer::Reply LogServer::listLogs()
{
    const QJsonObject list = m_sim.state.read([](const DeviceData &d) {
        // Both kinds of log in one list, ordered by name.
        QMap<QString, QPair<qint64, QString>> logs;
        for (auto it = d.logFiles.begin(); it != d.logFiles.end(); ++it)
            logs.insert(it.key(), { it->size(), SimulatorState::xxh64Hex(*it) });
        for (auto it = d.diskLogs.begin(); it != d.diskLogs.end(); ++it)
            logs.insert(it.key(), { it->size, it->xxhash });
        QJsonArray files;
        qint64 used = 0;
        // Summed over the merged map, so a name present in both stores counts once.
        for (auto it = logs.begin(); it != logs.end(); ++it) {
            used += it->first;
            files.append(QJsonObject { { QStringLiteral("name"), it.key() },
                                       { QStringLiteral("size"), it->first },
                                       { QStringLiteral("xxhash"), it->second } });
        }
        return QJsonObject { { QStringLiteral("bytesUsed"), used },
                             { QStringLiteral("bytesTotal"), d.logStorageTotal },
                             { QStringLiteral("fileInfo"), files } };
    });
    return { 200, "application/json", QJsonDocument(list).toJson(QJsonDocument::Compact), {}, {} };
}

LogServer::Reply LogServer::finishLog()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // A clock set back since the log began would give a negative length, hence the floor at zero.
    // After 90.5 seconds this is 90, and the content is asked for at 92,160 bytes; that size stays
    // between 1 KiB and 1 MiB.
    const qint64 seconds = std::max<qint64>(0, (now - m_logStartedMs) / 1000);
    const QString name = m_sim.state.write([&](DeviceData &d) {
        QString prefix =
                QString::fromStdString(d.functionConfig.logging().settings().lognameprefix());
        if (prefix.isEmpty())
            prefix = QStringLiteral("log");
        // Two finishes within one second would share a name; the later log starts a second on.
        QDateTime start = QDateTime::fromMSecsSinceEpoch(m_logStartedMs, Qt::UTC);
        QString logName;
        do {
            logName = QStringLiteral("%1-%2s-%3.tvlo")
                              .arg(prefix)
                              .arg(seconds)
                              .arg(start.toString(QStringLiteral("yyyyMMdd-HHmmss")));
            start = start.addSecs(1);
        } while (d.logFiles.contains(logName) || d.diskLogs.contains(logName));
        d.logFiles.insert(logName,
                          DefaultDevice::logContent(
                                  logName, int(std::clamp<qint64>(seconds * 1024, 1024, 1 << 20))));
        ++d.logSequence;
        return logName;
    });
    m_logStartedMs = now;
    return { 200, "text/plain", "Finished " + name.toUtf8() + '\n', {}, {} };
}

QByteArray LogServer::page(const QStringList &names)
{
    QByteArray html =
            "<!DOCTYPE html><html><head><title>Display logs</title></head><body><h1>Logs</h1><ul>";
    for (const QString &name : names) {
        // The link is percent-encoded, which dispatch undoes, and the text is HTML-escaped, so a
        // name with a quote or an angle bracket does not break the page.
        html += "<li><a href=\"/logs/" + QUrl::toPercentEncoding(name) + "\">" +
                name.toHtmlEscaped().toUtf8() + "</a></li>";
    }
    return html + "</ul></body></html>\n";
}

void LogServer::send(QTcpSocket *socket, const Reply &reply, bool keepAlive, qint64 cutAt,
                     bool dropAfterCut, bool withoutLength)
{
    // Without a length only the end of the connection can end the body.
    keepAlive = keepAlive && !withoutLength;
    Outgoing out;
    qint64 length = reply.body.size();
    if (!reply.diskLog.path.isEmpty()) {
        out.file = std::make_unique<QFile>(reply.diskLog.path);
        // The listed size is announced, not the file's present one: a longer file is sent only up
        // to it, and a shorter one makes pump abort.
        length = reply.diskLog.size;
        if (!out.file->open(QIODevice::ReadOnly)) {
            send(socket, { 500, "text/plain", "Log unreadable\n", {}, {} }, false, -1, false);
            return;
        }
    } else {
        out.body = reply.body;
    }
    // For a body of 1000 bytes, a cut at 200 sends 200 under a Content-Length of 1000, while a cut
    // at 1000 or more counts as no cut and the answer ends normally.
    out.cut = cutAt >= 0 && cutAt < length;
    out.end = out.cut ? cutAt : length;
    out.dropAfterCut = dropAfterCut;
    out.keepAlive = keepAlive;

    QByteArray head =
            "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reason(reply.status) + "\r\n";
    if (!reply.contentType.isEmpty())
        head += "Content-Type: " + reply.contentType + "\r\n";
    if (!withoutLength)
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    head += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    for (const auto &[key, value] : reply.headers)
        head += key + ": " + value + "\r\n";
    socket->write(head + "\r\n");

    // Must precede pump, which lifts the stall again when a short answer is done at once.
    m_stalled.insert(socket);
    m_outgoing[socket] = std::move(out);
    pump(socket);
}

bool LogServer::pump(QTcpSocket *socket)
{
    const auto it = m_outgoing.find(socket);
    if (it == m_outgoing.end())
        return false;
    Outgoing &out = it->second;
    while (out.sent < out.end && socket->bytesToWrite() < HighWaterBytes) {
        const qint64 size = std::min(ChunkBytes, out.end - out.sent);
        const QByteArray piece = out.file ? out.file->read(size) : out.body.mid(out.sent, size);
        if (piece.isEmpty()) { // the file shrank or failed: the client sees a short body
            // Erased first, because abort runs the disconnected handler, which erases the same
            // entry.
            m_outgoing.erase(it);
            socket->abort();
            return false;
        }
        socket->write(piece);
        out.sent += piece.size();
    }
    if (out.sent < out.end)
        return false; // more when the socket has written some
    // out refers into the map entry, so the flags are copied before it goes.
    const bool cut = out.cut;
    const bool drop = out.dropAfterCut;
    const bool keepAlive = out.keepAlive;
    m_outgoing.erase(it);
    if (cut) {
        if (drop)
            socket->disconnectFromHost(); // after what was written has gone out
        return false; // otherwise silent, the connection left open
    }
    if (!keepAlive) {
        socket->disconnectFromHost();
        return false;
    }
    m_stalled.remove(socket);
    return true;
}

#include "moc_logserver.cpp"
