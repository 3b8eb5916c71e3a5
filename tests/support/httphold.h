#pragma once

#include <memory>
#include <vector>

#include <QByteArray>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace TestSupport {

/// A relay on loopback in front of one of the display simulator's HTTP servers that holds back
/// the requests for one path while told to: the server receives, and logs, such a request only
/// once it is released, as from a display reached late through a busy machine. Other requests
/// pass at once, and so does everything once released. Lives on the test's thread, whose events
/// carry the bytes.
class HttpHold
{
public:
    /// `path` as the server takes it ("/logs.json"): the doubled slashes clients send before it
    /// mean the same resource.
    HttpHold(quint16 serverPort, const QByteArray &path) : m_serverPort(serverPort), m_path(path)
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
    }
    ~HttpHold()
    {
        // The sockets go with the server, after the links their handlers read.
        for (const std::unique_ptr<Link> &link : m_links) {
            if (!link->client)
                continue;
            QObject::disconnect(link->client, nullptr, link->client, nullptr);
            if (link->server)
                QObject::disconnect(link->server, nullptr, link->client, nullptr);
            link->client->abort();
        }
    }
    HttpHold(const HttpHold &) = delete;
    HttpHold &operator=(const HttpHold &) = delete;

    bool listen() { return m_server.listen(QHostAddress::LocalHostIPv6, 0); }
    /// On another loopback address, as a second display answering on the same port as the first.
    bool listen(const QHostAddress &address, quint16 port = 0)
    {
        return address.isLoopback() && m_server.listen(address, port);
    }
    quint16 port() const { return m_server.serverPort(); }

    /// From now on, a request for the path and whatever its client sends after it wait.
    void hold() { m_holding = true; }
    /// Hands every request held on to the server, and holds no more.
    void release()
    {
        m_holding = false;
        for (const std::unique_ptr<Link> &link : m_links) {
            if (link->held && link->client) {
                link->held = false;
                ++m_released;
                pass(*link);
            }
        }
    }
    /// Ends the connections of the requests held without an answer, as a network that lost
    /// them, and holds no more.
    void drop()
    {
        m_holding = false;
        for (const std::unique_ptr<Link> &link : m_links) {
            if (link->held && link->client)
                link->client->abort();
            link->held = false;
        }
    }

    /// Requests for the path held back so far, those waiting now, and those handed on late.
    int heldSoFar() const { return m_heldSoFar; }
    int heldNow() const
    {
        int held = 0;
        for (const std::unique_ptr<Link> &link : m_links)
            held += link->held && link->client ? 1 : 0;
        return held;
    }
    int released() const { return m_released; }

private:
    struct Link
    {
        QPointer<QTcpSocket> client;
        QPointer<QTcpSocket> server;
        QByteArray pending;
        bool held = false;
    };

    void accept()
    {
        while (QTcpSocket *client = m_server.nextPendingConnection()) {
            auto *server = new QTcpSocket(client);
            m_links.push_back(std::make_unique<Link>(Link { client, server, {}, false }));
            Link *link = m_links.back().get();
            QObject::connect(client, &QTcpSocket::readyRead, client, [this, link] {
                link->pending += link->client->readAll();
                pass(*link);
            });
            QObject::connect(server, &QTcpSocket::readyRead, client,
                             [link] { link->client->write(link->server->readAll()); });
            QObject::connect(server, &QTcpSocket::disconnected, client,
                             [link] { link->client->disconnectFromHost(); });
            QObject::connect(client, &QTcpSocket::disconnected, client, [link] {
                link->pending.clear();
                link->client->deleteLater();
            });
            server->connectToHost(QHostAddress::LocalHostIPv6, m_serverPort);
        }
    }

    // Hands on the whole requests the client sent, up to one for the held path while holding.
    void pass(Link &link)
    {
        while (!link.held && link.client && link.server) {
            const qsizetype headEnd = link.pending.indexOf("\r\n\r\n");
            if (headEnd < 0)
                return;
            const QByteArray head = link.pending.left(headEnd);
            qsizetype length = headEnd + 4;
            for (const QByteArray &line : head.split('\n')) {
                if (line.toLower().startsWith("content-length:"))
                    length += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
            }
            if (link.pending.size() < length)
                return;
            QByteArray target = head.left(head.indexOf('\r')).split(' ').value(1);
            target = target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?'));
            while (target.startsWith("//"))
                target.remove(0, 1);
            if (m_holding && target == m_path) {
                link.held = true;
                ++m_heldSoFar;
                return;
            }
            // Written before the connection to the server is up, the bytes wait in its socket.
            link.server->write(link.pending.left(length));
            link.pending.remove(0, length);
        }
    }

    QTcpServer m_server;
    quint16 m_serverPort;
    QByteArray m_path;
    bool m_holding = false;
    int m_heldSoFar = 0;
    int m_released = 0;
    std::vector<std::unique_ptr<Link>> m_links;
};

}
