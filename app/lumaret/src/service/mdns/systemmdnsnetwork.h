#pragma once

#include "mdnsnetwork.h"

/// The machine's own network: one endpoint per IPv6 link-local address of each Ethernet or
/// Wi-Fi interface, the mDNS group FF02::FB port 5353 and the system resolver.
class SystemMdnsNetwork : public MdnsNetwork
{
public:
    QList<Endpoint> endpoints() override;
    bool bind(QUdpSocket &socket, const Endpoint &endpoint) override;
    bool joinGroup(QUdpSocket &socket, const Endpoint &endpoint) override;
    QHostAddress groupAddress() const override;
    quint16 groupPort() const override;
    QList<QHostAddress> localAddresses() override;
    void lookupHost(const QString &name, QObject *context,
                    std::function<void(const QHostInfo &)> done) override;
};
