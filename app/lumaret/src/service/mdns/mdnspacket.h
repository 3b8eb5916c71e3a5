#pragma once

#include <optional>
#include <utility>

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>

/// The multicast DNS datagrams the resolver writes and reads, as pure functions over bytes.
class MdnsPacket
{
public:
    enum class Kind { Ignored, Query, Response };

    /// A name and the one address read from an answer.
    struct Answer
    {
        QString name;
        QHostAddress address;
    };

    /// A bare label gets ".local" appended; a name ending in "." gives an empty result.
    static QString qualifiedName(const QString &name);
    /// The first and the last dot-separated part of a name; the parts between are dropped.
    static std::pair<QString, QString> labels(const QString &name);

    /// A one-shot question (ID 0) for the AAAA record of hostLabel.domainLabel, class IN.
    static QByteArray query(const QString &hostLabel, const QString &domainLabel);
    /// A datagram shorter than a header, or whose flags are neither a plain query nor a
    /// response, is ignored.
    static Kind kind(const QByteArray &datagram);

    /// The name an answer starts with, rebuilt from its last byte backwards; two labels come
    /// back as a dotted name.
    static QString answerName(const QByteArray &datagram);
    /// The address of the resource record that fills the last 26 bytes of an answer: an AAAA
    /// record of class IN, or any record with the cache-flush class. Null when there is none.
    static QHostAddress answerAddress(const QByteArray &datagram);
    /// Only a neighbour on the link can be the display: an IPv6 link-local sender, or loopback.
    static bool isAcceptedSender(const QHostAddress &sender);
    /// The answer, when it names the host that was looked up (case aside), carries an address
    /// and comes from an accepted sender.
    static std::optional<Answer> acceptedAnswer(const QByteArray &datagram,
                                                const QHostAddress &sender,
                                                const QString &lookedUpName);

    /// The name a query asks for, as the responder compares it; empty when the query's
    /// offsets fall outside the datagram.
    static QString queriedName(const QByteArray &datagram);
    /// The responder's answer: one A record, one AAAA record per IPv6 address and an NSEC
    /// record, all with the cache-flush class.
    static QByteArray response(quint16 queryId, const QString &hostLabel,
                               const QString &domainLabel, quint32 ttl, const QHostAddress &ipv4,
                               const QList<QHostAddress> &ipv6);
};
