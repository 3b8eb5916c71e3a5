/*
 * Builds and reads multicast DNS datagrams byte by byte, keeping no state between calls. The
 * writers append big-endian fields to one QByteArray in wire order: header, name, then the
 * question or the records. The readers use fixed positions instead of a general DNS parser: the
 * first name is expected right after the header, and the address record in the last 26 bytes.
 * acceptedAnswer joins the name reader, the address reader and the sender test into one decision.
 * queriedName passes its result through qualifiedName, so that it has the same form as a host name
 * stored by the responder.
 */
#include "mdnspacket.h"

#include <QtEndian>

namespace {

constexpr int headerSize = 12;
// The first label's length byte sits at offset 12, right after the header, so its text starts at
// 13.
constexpr int nameOffset = 13;
// Type, class, time to live, data length and 16 address bytes.
constexpr int trailingRecordSize = 26;
constexpr quint16 typeA = 1;
constexpr quint16 typeAaaa = 28;
constexpr quint16 typeNsec = 47;
constexpr quint16 classIn = 1;
// Class IN with the top bit set, which in mDNS tells receivers to replace what they have cached
// for the name.
constexpr quint16 classInCacheFlush = 0x8001;
constexpr quint16 flagResponse = 0x8000;
// A compression pointer: the two top bits mark it as one, and the remaining 0x00C is offset 12,
// where the datagram's first name starts.
constexpr quint16 namePointerToQuestion = 0xC00C;

void appendU16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToBigEndian(value, bytes);
    out.append(bytes, 2);
}

void appendU32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// Does no bounds check of its own; kind and answerAddress compare the datagram's size before they
// call it.
quint16 readU16(const QByteArray &data, qsizetype offset)
{
    return qFromBigEndian<quint16>(data.constData() + offset);
}

void appendHeader(QByteArray &out, quint16 id, quint16 flags, quint16 questions, quint16 answers,
                  quint16 additional)
{
    appendU16(out, id);
    appendU16(out, flags);
    appendU16(out, questions);
    appendU16(out, answers);
    appendU16(out, 0);
    appendU16(out, additional);
}

// The length counts UTF-8 bytes, not characters, and has a single byte to fit in, so a label must
// not exceed 255 bytes.
void appendLabel(QByteArray &out, const QString &label)
{
    const QByteArray bytes = label.toUtf8();
    out.append(static_cast<char>(bytes.size()));
    out.append(bytes);
}

// The closing zero byte is the empty root label that ends a DNS name: "tv" and "local" become 2 t
// v 5 l o c a l 0.
void appendName(QByteArray &out, const QString &hostLabel, const QString &domainLabel)
{
    appendLabel(out, hostLabel);
    appendLabel(out, domainLabel);
    out.append('\0');
}

}

QString MdnsPacket::qualifiedName(const QString &name)
{
    if (name.endsWith(QLatin1Char('.')))
        return {};
    if (!name.endsWith(QLatin1String(".local")) && !name.contains(QLatin1Char('.')))
        return name + QLatin1String(".local");
    return name;
}

// split returns at least one part even for an empty string, so first() and last() are valid.
// "a.b.local" gives "a" and "local"; a name without a dot gives the same part twice.
std::pair<QString, QString> MdnsPacket::labels(const QString &name)
{
    const QStringList parts = name.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    return { parts.first(), parts.last() };
}

QByteArray MdnsPacket::query(const QString &hostLabel, const QString &domainLabel)
{
    QByteArray out;
    appendHeader(out, 0, 0, 1, 0, 0);
    appendName(out, hostLabel, domainLabel);
    appendU16(out, typeAaaa);
    appendU16(out, classIn);
    return out;
}

MdnsPacket::Kind MdnsPacket::kind(const QByteArray &datagram)
{
    if (datagram.size() < headerSize + 2)
        return Kind::Ignored;
    const quint16 flags = readU16(datagram, 2);
    // The whole flags word must be zero, so a query with any flag bit set, such as recursion
    // desired, is ignored.
    if (flags == 0)
        return Kind::Query;
    if (flags & flagResponse)
        return Kind::Response;
    return Kind::Ignored;
}

QString MdnsPacket::answerName(const QByteArray &datagram)
{
    if (datagram.size() <= nameOffset)
        return {};
    qsizetype end = datagram.indexOf('\0', nameOffset);
    if (end < 0)
        end = datagram.size();
    // Walking backwards, a byte equal to the length of the label behind it is that label's
    // length byte; the first label's own length byte lies before the range.
    QString text;
    // For 2 t v 5 l o c a l 0 the loop first collects "local"; the next byte, 5, equals the text's
    // size and becomes the dot, then v and t complete "tv.local".
    for (qsizetype i = end - 1; i >= nameOffset; --i) {
        const auto byte = static_cast<uchar>(datagram.at(i));
        if (byte == text.size())
            text.prepend(QLatin1Char('.'));
        else
            text.prepend(QChar::fromLatin1(static_cast<char>(byte)));
    }
    return text;
}

QHostAddress MdnsPacket::answerAddress(const QByteArray &datagram)
{
    if (datagram.size() < trailingRecordSize + 1)
        return {};
    // In a 100-byte datagram the record starts at 74: type at 74, class at 76, time to live at 78,
    // data length at 82 and address at 84.
    const qsizetype record = datagram.size() - trailingRecordSize;
    const quint16 type = readU16(datagram, record);
    const quint16 recordClass = readU16(datagram, record + 2);
    if (!(recordClass == classIn && type == typeAaaa) && recordClass != classInCacheFlush)
        return {};
    // The low byte of the two-byte data length. More than 16 would read past the end of the
    // datagram; fewer than 16 gives text that is no complete IPv6 address, so the result is null.
    const int count = static_cast<uchar>(datagram.at(record + 9));
    constexpr int addressOffset = 10;
    if (count > trailingRecordSize - addressOffset)
        return {};
    QString text;
    for (int i = 0; i < count; ++i) {
        const auto byte = static_cast<uchar>(datagram.at(record + addressOffset + i));
        text += QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
        // A colon follows every second byte except the last, so 16 bytes give eight groups of four
        // digits.
        if (i % 2 == 1 && i != count - 1)
            text += QLatin1Char(':');
    }
    return QHostAddress(text);
}

bool MdnsPacket::isAcceptedSender(const QHostAddress &sender)
{
    if (sender.protocol() != QAbstractSocket::IPv6Protocol)
        return false;
    // An IPv4-mapped sender would pass the link-local test with an IPv4 address.
    bool mapped = false;
    sender.toIPv4Address(&mapped);
    return !mapped && (sender.isLinkLocal() || sender.isLoopback());
}

std::optional<MdnsPacket::Answer> MdnsPacket::acceptedAnswer(const QByteArray &datagram,
                                                             const QHostAddress &sender,
                                                             const QString &lookedUpName)
{
    Answer answer { answerName(datagram), answerAddress(datagram) };
    // The looked-up name is empty until a lookup has been made, so answers that nobody asked for
    // are refused.
    if (answer.name.isEmpty() || answer.address.isNull() || lookedUpName.isEmpty())
        return std::nullopt;
    if (answer.name.compare(lookedUpName, Qt::CaseInsensitive) != 0 || !isAcceptedSender(sender))
        return std::nullopt;
    return answer;
}

QString MdnsPacket::queriedName(const QByteArray &datagram)
{
    if (datagram.size() <= headerSize)
        return {};
    const int n = static_cast<uchar>(datagram.at(headerSize));
    // The second label's length byte has to lie inside the datagram. For "tv.local" n is 2, that
    // byte is at 15 and the second label's text starts at 16.
    if (nameOffset + n >= datagram.size())
        return {};
    // The first label ends where the second label's length byte first appears.
    const char secondLength = datagram.at(nameOffset + n);
    const qsizetype firstEnd = datagram.indexOf(secondLength, nameOffset);
    const QString first = QString::fromLatin1(datagram.mid(nameOffset, firstEnd - nameOffset));
    const qsizetype secondStart = nameOffset + n + 1;
    qsizetype secondEnd = datagram.indexOf('\0', secondStart);
    if (secondEnd < 0)
        secondEnd = datagram.size();
    const QString second = QString::fromLatin1(datagram.mid(secondStart, secondEnd - secondStart));
    return qualifiedName(first + QLatin1Char('.') + second);
}

QByteArray MdnsPacket::response(quint16 queryId, const QString &hostLabel,
                                const QString &domainLabel, quint32 ttl, const QHostAddress &ipv4,
                                const QList<QHostAddress> &ipv6)
{
    QByteArray out;
    appendHeader(out, queryId, flagResponse, 0, 1, 2);
    appendName(out, hostLabel, domainLabel);

    appendU16(out, typeA);
    appendU16(out, classInCacheFlush);
    appendU32(out, ttl);
    appendU16(out, 4);
    // toIPv4Address returns a number in host order, which appendU32 turns into network order. The
    // IPv6 bytes below are in network order already and are copied as they are.
    appendU32(out, ipv4.toIPv4Address());

    // The name was written once, at offset 12; these records and the NSEC record refer back to it
    // by pointer, so nothing may be inserted between header and name.
    for (const QHostAddress &address : ipv6) {
        appendU16(out, namePointerToQuestion);
        appendU16(out, typeAaaa);
        appendU16(out, classInCacheFlush);
        appendU32(out, ttl);
        appendU16(out, 16);
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        out.append(reinterpret_cast<const char *>(bytes.c), 16);
    }

    appendU16(out, namePointerToQuestion);
    appendU16(out, typeNsec);
    appendU16(out, classInCacheFlush);
    appendU32(out, ttl);
    appendU16(out, 0);
    return out;
}
