/*
 * Resolves host names by multicast DNS over the MdnsNetwork it is given, and replies to a received
 * query that names its own host name. A ".local" lookup notes the wanted name, opens the sockets
 * on first use and multicasts a query. Datagrams come in through onReadyRead, which sorts them by
 * kind into readQuery or readResponse. Other names go to ordinary DNS, and both routes end in
 * hostFound. Only the newest ".local" lookup is remembered, so a late answer to an earlier,
 * different name is dropped.
 */
#include "qmdns.h"

#include "mdnsnetwork.h"
#include "mdnspacket.h"
#include "systemmdnsnetwork.h"

#include <QUdpSocket>
#include <QtEndian>

namespace {

// The largest length that fits the one length byte in front of a label.
constexpr qsizetype maxLabelBytes = 255;

bool isLinkLocalIpv6(const QHostAddress &address)
{
    return address.isInSubnet(QHostAddress(QStringLiteral("fe80::")), 10);
}

}

qMDNS::qMDNS(QObject *parent) : qMDNS(std::make_unique<SystemMdnsNetwork>(), parent)
{
}

qMDNS::qMDNS(std::unique_ptr<MdnsNetwork> network, QObject *parent)
    : QObject(parent), m_network(std::move(network))
{
}

// Defined here because the header only forward-declares MdnsNetwork, and unique_ptr needs the
// complete type to delete it.
qMDNS::~qMDNS() = default;

// Joining the group announces membership on the link, so the sockets wait until the resolver
// is first used: a program that never looks a name up stays silent on the network.
void qMDNS::openSockets()
{
    if (m_socketsOpened)
        return;
    // Set before the loop, so the sockets are created once, and an endpoint that fails below is
    // not tried again by a later lookup.
    m_socketsOpened = true;
    const QList<MdnsNetwork::Endpoint> endpoints = m_network->endpoints();
    for (const MdnsNetwork::Endpoint &endpoint : endpoints) {
        auto *socket = new QUdpSocket(this);
        sockets.append(socket);
        // The datagram handler knows only which socket fired; this map leads it back to the
        // interface, which becomes the scope of a link-local address.
        m_interfaceNames.insert(socket, endpoint.interfaceName);
        connect(socket, &QUdpSocket::readyRead, this, &qMDNS::onReadyRead);
        if (!m_network->bind(*socket, endpoint))
            qInfo() << "Bind failed!";
        if (!m_network->joinGroup(*socket, endpoint))
            qInfo() << "Failed to connect to multicast group";
    }
}

// Takes effect with the next response sent; records already sent keep the time they carried. The
// unit is seconds, as in DNS.
void qMDNS::setTTL(uint ttl)
{
    this->ttl = ttl;
}

void qMDNS::lookup(const QString &name)
{
    if (name.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "Empty host name specified";
        return;
    }
    const QString qualified = MdnsPacket::qualifiedName(name);
    // A name ending in a dot ends here: no query is sent and no signal follows.
    if (qualified.isEmpty())
        return;
    if (!qualified.endsWith(QLatin1String(".local"), Qt::CaseInsensitive)) {
        m_network->lookupHost(qualified, this,
                              [this](const QHostInfo &info) { emit hostFound(info); });
        return;
    }
    const auto [hostLabel, domainLabel] = MdnsPacket::labels(qualified);
    if (hostLabel.toUtf8().size() > maxLabelBytes) {
        qWarning() << Q_FUNC_INFO << hostLabel << "is too long!";
        return;
    }
    // Built from the same two labels that go into the query, because answers are matched against
    // this text. Looking up "a.b.local" therefore asks for, and accepts, "a.local".
    m_lookedUpName = hostLabel + QLatin1Char('.') + domainLabel;
    openSockets();
    sendPacket(MdnsPacket::query(hostLabel, domainLabel));
}

// "tv" is stored as "tv.local", while "tv.example.com" is refused and leaves the earlier host name
// in place. The ending is compared with case, unlike in lookup.
void qMDNS::setHostName(const QString &name)
{
    if (name.contains(QLatin1Char('.')) && !name.endsWith(QLatin1String(".local"))) {
        qWarning() << "Invalid domain name";
        return;
    }
    hostName = MdnsPacket::qualifiedName(name);
    if (!hostName.isEmpty())
        openSockets();
}

void qMDNS::onReadyRead()
{
    auto *socket = qobject_cast<QUdpSocket *>(sender());
    if (!socket)
        return;
    // Only the last datagram waiting is looked at.
    QByteArray buffer;
    QHostAddress from;
    // The socket has to be emptied, since QUdpSocket emits readyRead no further while an earlier
    // datagram stays unread.
    while (socket->hasPendingDatagrams()) {
        buffer.resize(qMax<qint64>(socket->pendingDatagramSize(), 0));
        const qint64 read = socket->readDatagram(buffer.data(), buffer.size(), &from);
        if (read < 0) {
            // An empty buffer is shorter than a header, so kind() reports it as ignored and
            // nothing is handled.
            buffer.clear();
            break;
        }
        buffer.resize(read);
    }
    switch (MdnsPacket::kind(buffer)) {
    case MdnsPacket::Kind::Query:
        readQuery(buffer);
        break;
    case MdnsPacket::Kind::Response:
        readResponse(buffer, from, m_interfaceNames.value(socket));
        break;
    case MdnsPacket::Kind::Ignored:
        break;
    }
}

void qMDNS::readQuery(const QByteArray &data)
{
    const QString name = MdnsPacket::queriedName(data);
    // Until a host name is set, hostName is empty and no non-empty name equals it, so there is no
    // reply. The first two bytes are the query's ID, which the response repeats; kind() has
    // already made sure they exist.
    if (!name.isEmpty() && name.compare(hostName, Qt::CaseInsensitive) == 0)
        sendResponse(qFromBigEndian<quint16>(data.constData()));
}

void qMDNS::sendPacket(const QByteArray &data)
{
    if (data.isEmpty())
        return;
    // Each endpoint has its own socket, so the packet goes out once per local address.
    for (QUdpSocket *socket : std::as_const(sockets))
        socket->writeDatagram(data, m_network->groupAddress(), m_network->groupPort());
}

void qMDNS::readResponse(const QByteArray &data, const QHostAddress &sender, const QString &scope)
{
    const auto answer = MdnsPacket::acceptedAnswer(data, sender, m_lookedUpName);
    // Responses about other hosts end here as well, not just malformed ones.
    if (!answer) {
        qInfo() << "Couldn't parse mdns response";
        return;
    }
    // A link-local address is only reachable through the interface it was heard on.
    QHostAddress address = answer->address;
    if (isLinkLocalIpv6(address) && !scope.isEmpty())
        address.setScopeId(scope);
    QHostInfo info(-1);
    info.setHostName(answer->name);
    info.setAddresses({ address });
    emit hostFound(info);
}

void qMDNS::sendResponse(ushort query_id)
{
    if (hostName.isEmpty() || !hostName.endsWith(QLatin1String(".local")))
        return;
    QHostAddress ipv4(QHostAddress::AnyIPv4);
    bool haveIpv4 = false;
    QList<QHostAddress> ipv6;
    const QList<QHostAddress> addresses = m_network->localAddresses();
    for (const QHostAddress &address : addresses) {
        if (address.isLoopback())
            continue;
        if (address.protocol() == QAbstractSocket::IPv4Protocol) {
            // The first IPv4 address that is not loopback wins, as the response has room for one;
            // IPv6 addresses are all collected.
            if (!haveIpv4) {
                ipv4 = address;
                haveIpv4 = true;
            }
        } else if (address.protocol() == QAbstractSocket::IPv6Protocol) {
            ipv6.append(address);
        }
    }
    const auto [hostLabel, domainLabel] = MdnsPacket::labels(hostName);
    if (hostLabel.toUtf8().size() > maxLabelBytes) {
        qWarning() << Q_FUNC_INFO << hostLabel << "is too long!";
        return;
    }
    sendPacket(MdnsPacket::response(query_id, hostLabel, domainLabel, ttl, ipv4, ipv6));
}

#include "moc_qmdns.cpp"
