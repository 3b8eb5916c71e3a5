#pragma once

#include <memory>

#include <QHash>
#include <QHostInfo>
#include <QList>
#include <QObject>
#include <QString>

class MdnsNetwork;
class QUdpSocket;

/// Finds the display by its ".local" name with multicast DNS and reports the IPv6 address it
/// answers with. Also holds a responder for a host name of its own, which stays silent until it
/// is given one.
class qMDNS : public QObject
{
    Q_OBJECT

public:
    /// Talks on the machine's Ethernet and Wi-Fi interfaces.
    explicit qMDNS(QObject *parent = nullptr);
    qMDNS(std::unique_ptr<MdnsNetwork> network, QObject *parent = nullptr);
    ~qMDNS() override;

signals:
    /// An answer: lookup id -1, the name it carries and exactly one address. A link-local
    /// address carries the name of the interface it was heard on as its scope.
    void hostFound(const QHostInfo &info);

public slots:
    void setTTL(uint ttl);
    void lookup(const QString &name);
    void setHostName(const QString &name);

private slots:
    void onReadyRead();
    void readQuery(const QByteArray &data);
    void sendPacket(const QByteArray &data);
    void readResponse(const QByteArray &data, const QHostAddress &sender, const QString &scope);
    void sendResponse(ushort query_id);

private:
    void openSockets();

    quint32 ttl = 4500;
    QString hostName;
    QList<QUdpSocket *> sockets;

    std::unique_ptr<MdnsNetwork> m_network;
    bool m_socketsOpened = false;
    QHash<const QUdpSocket *, QString> m_interfaceNames;
    QString m_lookedUpName;
};
