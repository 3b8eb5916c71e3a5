/*
 * Supplies the mDNS resolver with the machine's real interfaces, through Qt's network classes.
 * endpoints picks the local addresses; each of them is then used for one socket, which has to be
 * bound before it joins the group, because Qt joins multicast groups on bound sockets only.
 */
#include "systemmdnsnetwork.h"

#include <QNetworkInterface>
#include <QUdpSocket>

namespace {

const QHostAddress mdnsGroupIpv6(QStringLiteral("FF02::FB"));
// The display is found by its IPv6 address alone, so the IPv4 group is not joined.
const QHostAddress mdnsGroupIpv4(QStringLiteral("224.0.0.251"));
constexpr quint16 mdnsPort = 5353;

}

QList<MdnsNetwork::Endpoint> SystemMdnsNetwork::endpoints()
{
    QList<Endpoint> result;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        if (interface.type() != QNetworkInterface::Ethernet &&
            interface.type() != QNetworkInterface::Wifi)
            continue;
        const QList<QNetworkAddressEntry> entries = interface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            const QHostAddress address = entry.ip();
            // Only IPv6 link-local addresses count, so an interface without one gets no socket,
            // and one with two appears twice.
            if (address.protocol() == QAbstractSocket::IPv6Protocol && address.isLinkLocal())
                result.append({ address, interface.name() });
        }
    }
    return result;
}

bool SystemMdnsNetwork::bind(QUdpSocket &socket, const Endpoint &endpoint)
{
    // Port 0 lets the system choose a free port; 5353 is used as the destination only.
    return socket.bind(endpoint.address, 0,
                       QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
}

bool SystemMdnsNetwork::joinGroup(QUdpSocket &socket, const Endpoint &endpoint)
{
    const QNetworkInterface interface =
            QNetworkInterface::interfaceFromName(endpoint.interfaceName);
    // FF02:: addresses exist on every link, so the socket must be told which interface its
    // multicast packets leave by.
    socket.setMulticastInterface(interface);
    return socket.joinMulticastGroup(mdnsGroupIpv6, interface);
}

QHostAddress SystemMdnsNetwork::groupAddress() const
{
    return mdnsGroupIpv6;
}

quint16 SystemMdnsNetwork::groupPort() const
{
    return mdnsPort;
}

QList<QHostAddress> SystemMdnsNetwork::localAddresses()
{
    return QNetworkInterface::allAddresses();
}

void SystemMdnsNetwork::lookupHost(const QString &name, QObject *context,
                                   std::function<void(const QHostInfo &)> done)
{
    QHostInfo::lookupHost(name, context, std::move(done));
}
