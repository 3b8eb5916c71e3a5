#pragma once

#include <functional>

#include <QHostAddress>
#include <QHostInfo>
#include <QList>
#include <QString>

class QObject;
class QUdpSocket;

/// The network the mDNS resolver talks on: which local addresses get a socket, how a socket is
/// bound and joined to the group, where queries go and how other names are resolved. The
/// resolver's logic stays the same whichever network it is given.
class MdnsNetwork
{
public:
    /// A local address that gets a socket, and the name of its interface (the scope that a
    /// link-local address heard there needs).
    struct Endpoint
    {
        QHostAddress address;
        QString interfaceName;
    };

    virtual ~MdnsNetwork() = default;

    virtual QList<Endpoint> endpoints() = 0;
    virtual bool bind(QUdpSocket &socket, const Endpoint &endpoint) = 0;
    virtual bool joinGroup(QUdpSocket &socket, const Endpoint &endpoint) = 0;
    /// Where every packet is sent.
    virtual QHostAddress groupAddress() const = 0;
    virtual quint16 groupPort() const = 0;
    /// The machine's own addresses, for the responder.
    virtual QList<QHostAddress> localAddresses() = 0;
    /// Resolves a name outside ".local" by ordinary DNS; `done` runs in `context`'s thread.
    virtual void lookupHost(const QString &name, QObject *context,
                            std::function<void(const QHostInfo &)> done) = 0;
};
