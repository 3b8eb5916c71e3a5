/*
 * Checks the packet code on byte arrays alone, without sockets. Small helpers put datagrams
 * together piece by piece, and the table tests pair a _data() slot, which declares columns and
 * rows, with a slot that fetches them by the same names and types. Expected queries and responses
 * are written out in hex and not built with the helpers, so a mistake in a helper can't hide one
 * in the encoder. Answer rows go through answerRow(), whose defaults stand for an acceptable
 * sender and name, so a row shows just what it varies.
 */
#include "mdnspacket.h"

#include <QTest>
#include <QtEndian>

namespace {

// Network byte order on any host: u16(28) gives 00 1c.
QByteArray u16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// Six 16-bit fields make the 12 bytes of a DNS header. The id and the last two counts stay zero,
// so a row with extra records puts them all in the answer count.
QByteArray header(quint16 flags, quint16 questions, quint16 answers)
{
    return u16(0) + u16(flags) + u16(questions) + u16(answers) + u16(0) + u16(0);
}

// Each part becomes one label behind its length byte, and a zero byte ends the name: "display"
// gives 07 display 05 local 00, 15 bytes. A dot inside host would not split it.
QByteArray name(const QByteArray &host, const QByteArray &domain = "local")
{
    return char(host.size()) + host + char(domain.size()) + domain + '\0';
}

QByteArray address(const char *text)
{
    const Q_IPV6ADDR bytes = QHostAddress(QString::fromLatin1(text)).toIPv6Address();
    return QByteArray(reinterpret_cast<const char *>(bytes.c), 16);
}

// Type, class, time to live 120, data length and data; the owner name is written by the caller.
QByteArray record(quint16 type, quint16 recordClass, const QByteArray &data, int length = -1)
{
    // A negative length stands for the true size of data. A row passes its own value to make the
    // length field disagree with the bytes that follow, such as 17 over a 16-byte address.
    return u16(type) + u16(recordClass) + QByteArray::fromHex("00000078") +
            u16(quint16(length < 0 ? data.size() : length)) + data;
}

// Ten bytes of fixed fields and 16 of address make 26, the size that the "26 bytes" row relies on.
QByteArray aaaa(const char *text, quint16 recordClass = 1)
{
    return record(28, recordClass, address(text));
}

// A DNS compression pointer: the top two bits mark it, and the rest is an offset, 0x00c = 12. That
// is the first byte after the header, where these datagrams write their first name.
const QByteArray pointer = QByteArray::fromHex("c00c");

// The usual answer: no question, the owner name written out, one AAAA record.
QByteArray answer(const QByteArray &host = "display", const char *text = "fe80::1",
                  quint16 recordClass = 1)
{
    // With the defaults this is 12 + 15 + 26 = 53 bytes, and the address is the very end of the
    // datagram.
    return header(0x8400, 0, 1) + name(host) + aaaa(text, recordClass);
}

}

// Lets the enum travel through QVariant, which addColumn() and QFETCH need.
Q_DECLARE_METATYPE(MdnsPacket::Kind)

class TestMdnsPacket : public QObject
{
    Q_OBJECT

private slots:
    void query_data();
    void query();
    void kind_data();
    void kind();
    void acceptedAnswer_data();
    void acceptedAnswer();
    void queriedName_data();
    void queriedName();
    void response();
};

void TestMdnsPacket::query_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("domain");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("display.local") << "display"
                                   << "local"
                                   << QByteArray::fromHex("000000000001000000000000"
                                                          "07646973706c6179056c6f63616c00"
                                                          "001c0001");
    QTest::newRow("domain in the caller's case") << "D"
                                                 << "LOCAL"
                                                 << QByteArray::fromHex("000000000001000000000000"
                                                                        "0144054c4f43414c00"
                                                                        "001c0001");
    // The length byte counts the label's UTF-8 bytes, not its characters.
    QTest::newRow("utf-8 label") << QString::fromUtf8("d\u00e9") << "local"
                                 << QByteArray::fromHex("000000000001000000000000"
                                                        "0364c3a9056c6f63616c00"
                                                        "001c0001");
}

void TestMdnsPacket::query()
{
    QFETCH(QString, host);
    QFETCH(QString, domain);
    QFETCH(QByteArray, expected);
    // Compared as hex so that a failure prints readable bytes.
    QCOMPARE(MdnsPacket::query(host, domain).toHex(), expected.toHex());
}

void TestMdnsPacket::kind_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<MdnsPacket::Kind>("expected");

    // The flags are those of a response, but 12 + 1 bytes are too few. The other rows with a bare
    // header have 14 bytes and are told apart by their flags.
    QTest::newRow("13 bytes") << header(0x8400, 0, 1).append('\x07') << MdnsPacket::Kind::Ignored;
    QTest::newRow("plain query") << header(0, 1, 0) + "\x07x" << MdnsPacket::Kind::Query;
    QTest::newRow("authoritative response") << answer() << MdnsPacket::Kind::Response;
    QTest::newRow("bare response bit")
            << header(0x8000, 0, 0) + QByteArray(2, '\0') << MdnsPacket::Kind::Response;
    // The plain query above has all flags zero. One more bit, here or in the next row, is enough
    // to have the datagram ignored.
    QTest::newRow("query with recursion desired")
            << header(0x0100, 1, 0) + "\x07x" << MdnsPacket::Kind::Ignored;
    QTest::newRow("query with truncation bit")
            << header(0x0200, 1, 0) + "\x07x" << MdnsPacket::Kind::Ignored;
}

void TestMdnsPacket::kind()
{
    QFETCH(QByteArray, datagram);
    QFETCH(MdnsPacket::Kind, expected);
    QCOMPARE(MdnsPacket::kind(datagram), expected);
}

namespace {

const QString neighbour = QStringLiteral("fe80::b4ba:6dff:fec3:304f");
const QString wanted = QStringLiteral("display.local");
const QString refused;

// An empty address means the answer is refused.
void answerRow(const char *tag, const QByteArray &datagram, const QString &address,
               const QString &sender = neighbour, const QString &lookedUp = wanted,
               const QString &name = wanted)
{
    // The values must follow the order of the columns in acceptedAnswer_data(), where the address
    // comes last, and not the order of this function's parameters.
    QTest::newRow(tag) << datagram << sender << lookedUp << name << address;
}

}

void TestMdnsPacket::acceptedAnswer_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("lookedUp");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");

    answerRow("AAAA of class IN", answer(), "fe80::1");
    answerRow("AAAA with cache-flush class", answer("display", "fe80::2", 0x8001), "fe80::2");
    answerRow("global address", answer("display", "2001:db8::7"), "2001:db8::7");
    // The match ignores case, but the name handed back keeps the spelling of the datagram.
    answerRow("name differs in case only", answer("DISPLAY"), "fe80::1", neighbour, wanted,
              "DISPLAY.local");
    // The question holds the name at offset 12 and the answer only points back to it, so the name
    // and its record are not next to each other.
    answerRow("question before the answer",
              header(0x8400, 1, 1) + name("display") + u16(28) + u16(1) + pointer +
                      aaaa("fe80::3", 0x8001),
              "fe80::3");
    // Only the record that ends the datagram counts.
    answerRow("extra records before the address",
              header(0x8400, 0, 3) + name("display") +
                      record(1, 0x8001, QByteArray::fromHex("0a000001")) + pointer +
                      record(16, 0x8001, "\x03txt") + pointer + aaaa("fe80::4", 0x8001),
              "fe80::4");
    // The pointer and the empty record add 12 bytes, so the good address no longer ends the
    // datagram.
    answerRow("NSEC record after the address", answer() + pointer + record(47, 0x8001, {}),
              refused);
    answerRow("A record last", answer() + pointer + record(1, 1, QByteArray::fromHex("0a000001")),
              refused);
    // With the cache-flush class the type is not looked at.
    answerRow("cache-flush record of another type",
              header(0x8400, 0, 1) + name("display") + record(99, 0x8001, address("fe80::5")),
              "fe80::5");
    // Type 28 is right, but class 3 is neither 1 nor 0x8001.
    answerRow("AAAA of class CH", answer("display", "fe80::1", 3), refused);

    answerRow("other name", answer("printer"), refused);
    // The datagram is good; it is refused because there is no name to match it with.
    answerRow("nothing looked up", answer(), refused, neighbour, QString());
    // A lone zero byte is a name without labels.
    answerRow("no name", header(0x8400, 0, 1) + '\0' + aaaa("fe80::1"), refused);

    // The record alone, with neither header nor name in front of it.
    answerRow("26 bytes", aaaa("fe80::1"), refused);
    // 49 of the 53 bytes are left, while the length field still says 16.
    answerRow("truncated", answer().chopped(4), refused);
    answerRow("data length past the end",
              header(0x8400, 0, 1) + name("display") + record(28, 1, address("fe80::1"), 17),
              refused);
    // Too small a length is refused as well, although all 16 address bytes are there.
    answerRow("short data length",
              header(0x8400, 0, 1) + name("display") + record(28, 1, address("fe80::1"), 4),
              refused);

    // From here on the datagram stays the same and the sender decides: loopback and IPv6
    // link-local pass, with or without a scope. Global, unique local and IPv4 senders are refused,
    // even when the IPv4 one is link-local.
    answerRow("loopback sender", answer(), "fe80::1", "::1");
    answerRow("sender with scope", answer(), "fe80::1", neighbour + "%eth0");
    answerRow("global sender", answer(), refused, "2001:db8::9");
    answerRow("unique local sender", answer(), refused, "fd00::9");
    answerRow("IPv4 link-local sender", answer(), refused, "169.254.3.4");
    answerRow("IPv4-mapped link-local sender", answer(), refused, "::ffff:169.254.3.4");
    // A null string makes a null QHostAddress.
    answerRow("unknown sender", answer(), refused, QString());
}

void TestMdnsPacket::acceptedAnswer()
{
    QFETCH(QByteArray, datagram);
    QFETCH(QString, sender);
    QFETCH(QString, lookedUp);
    QFETCH(QString, name);
    QFETCH(QString, address);

    const auto answer = MdnsPacket::acceptedAnswer(datagram, QHostAddress(sender), lookedUp);
    // This comparison covers refused rows completely; their name column is not looked at.
    QCOMPARE(answer.has_value(), !address.isEmpty());
    if (answer) {
        QCOMPARE(answer->name, name);
        QCOMPARE(answer->address, QHostAddress(address));
        // The scope stays empty even in the row whose sender carries "%eth0".
        QVERIFY(answer->address.scopeId().isEmpty());
    }
}

void TestMdnsPacket::queriedName_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QString>("expected");

    QTest::newRow("name with domain")
            << header(0, 1, 0) + name("Lumaret") + u16(28) + u16(1) << "Lumaret.local";
    // The second label announces five bytes and three follow; the three are still returned.
    QTest::newRow("no end of name") << header(0, 1, 0) + "\x07Lumaret\x05loc"
                                    << "Lumaret.loc";
    // 0x40 announces 64 bytes for the first label and seven follow, so nothing is returned.
    QTest::newRow("label past the end") << header(0, 1, 0) + "\x40Lumaret"
                                        << "";
    QTest::newRow("header only") << header(0, 1, 0) << "";
}

void TestMdnsPacket::queriedName()
{
    QFETCH(QByteArray, datagram);
    QFETCH(QString, expected);
    QCOMPARE(MdnsPacket::queriedName(datagram), expected);
}

void TestMdnsPacket::response()
{
    const QByteArray packet =
            MdnsPacket::response(0x1234, "lumaret", "local", 4500, QHostAddress("10.0.0.1"),
                                 { QHostAddress("fe80::1"), QHostAddress("2001:db8::2") });
    // The time to live, 4500 = 0x1194, is repeated in each record. The IPv4 address comes first
    // and the IPv6 ones follow in the order given. Only the first record writes the name out; the
    // later ones point back to offset 12 with c00c.
    const QByteArray expected = QByteArray::fromHex("123480000000000100000002"
                                                    "076c756d61726574056c6f63616c00"
                                                    "00018001000011940004"
                                                    "0a000001"
                                                    "c00c001c8001000011940010"
                                                    "fe800000000000000000000000000001"
                                                    "c00c001c8001000011940010"
                                                    "20010db8000000000000000000000002"
                                                    "c00c002f800100001194"
                                                    "0000");
    QCOMPARE(packet.toHex(), expected.toHex());
}

QTEST_GUILESS_MAIN(TestMdnsPacket)
#include "tst_mdnspacket.moc"
