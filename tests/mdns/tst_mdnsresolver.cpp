/*
 * Exercises lookups, answers and the responder side of the resolver over real UDP sockets on ::1.
 * The usual test calls makeResolver(), starts a lookup, reads the query from m_responder with
 * receive() and sends bytes back to the port the query came from. The responder must be bound
 * first, because its port goes into the network object that the resolver takes over. That
 * something does not happen is shown by order and not by a timeout: a later marker query or log
 * line arrives, and nothing may have come before it.
 */
#include "logcapture.h"
#include "mdnsnetwork.h"
#include "mdnspacket.h"
#include "qmdns.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>

using TestSupport::LogCapture;

namespace {

const QHostAddress loopback = QHostAddress::LocalHostIPv6;

// Everything on ::1: the "group" is the test's fake responder socket.
class LoopbackNetwork : public MdnsNetwork
{
public:
    LoopbackNetwork(QList<Endpoint> endpoints, quint16 responderPort)
        : m_endpoints(std::move(endpoints)), m_responderPort(responderPort)
    {
    }

    QList<Endpoint> endpoints() override
    {
        ++endpointQueries;
        return m_endpoints;
    }
    bool bind(QUdpSocket &socket, const Endpoint &endpoint) override
    {
        // Recorded before the attempt, so sockets whose bind fails are counted too. Port 0 lets
        // the system choose, which gives two endpoints with the same address different ports.
        bound.append(&socket);
        return socket.bind(endpoint.address, 0);
    }
    bool joinGroup(QUdpSocket &, const Endpoint &endpoint) override
    {
        // No real join takes place; an endpoint with this interface name plays the one that fails.
        return endpoint.interfaceName != QLatin1String("nojoin");
    }
    QHostAddress groupAddress() const override { return loopback; }
    quint16 groupPort() const override { return m_responderPort; }
    QList<QHostAddress> localAddresses() override { return ownAddresses; }
    void lookupHost(const QString &name, QObject *context,
                    std::function<void(const QHostInfo &)> done) override
    {
        dnsLookups.append(name);
        // The result comes from the event loop and not from inside the call, as with a real
        // lookup. With context as receiver, it is dropped if that object is gone by then.
        QTimer::singleShot(0, context, [name, done] {
            QHostInfo info(7);
            info.setHostName(name);
            info.setAddresses({ QHostAddress("2001:db8::77") });
            done(info);
        });
    }

    int endpointQueries = 0;
    // Borrowed pointers, in the order of the endpoints; they let a test reach a socket's port
    // without waiting for a query.
    QList<QUdpSocket *> bound;
    QStringList dnsLookups;
    QList<QHostAddress> ownAddresses;

private:
    QList<Endpoint> m_endpoints;
    quint16 m_responderPort;
};

QByteArray answer(const QByteArray &host, const char *address, quint16 recordClass = 0x8001)
{
    QByteArray bytes = QByteArray::fromHex("000084000000000100000000");
    // The closing zero is added as a char, because appending a literal leaves out its terminator.
    bytes += char(host.size()) + host + "\x05local" + '\0';
    // Fixed fields of the record: type at 0, class at 2, time to live at 4 and data length at 8,
    // ten bytes in network order.
    char fixed[10];
    qToBigEndian<quint16>(28, fixed);
    qToBigEndian<quint16>(recordClass, fixed + 2);
    qToBigEndian<quint32>(120, fixed + 4);
    qToBigEndian<quint16>(16, fixed + 8);
    bytes.append(fixed, 10);
    const Q_IPV6ADDR ip = QHostAddress(QString::fromLatin1(address)).toIPv6Address();
    bytes.append(reinterpret_cast<const char *>(ip.c), 16);
    return bytes;
}

}

class TestMdnsResolver : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lookupSendsQuery_data();
    void lookupSendsQuery();
    void namesOutsideLocalGoToDns();
    void answerReportsAddressWithScope_data();
    void answerReportsAddressWithScope();
    void unusableAnswerIsRefused_data();
    void unusableAnswerIsRefused();
    void onlyTheLastPendingDatagramCounts();
    void socketsOpenOnFirstLookup();
    void socketFailuresAreLoggedAndKept();
    void responderAnswersItsOwnName();

private:
    // The interface name given here comes back as the scope of link-local addresses, hence the
    // "%lo" in the expected results.
    qMDNS *makeResolver(QList<MdnsNetwork::Endpoint> endpoints = { { loopback, "lo" } });
    QByteArray receive(QHostAddress *from = nullptr, quint16 *port = nullptr);
    // The query for "marker.local" is sent after whatever a step may have sent; the first
    // datagram to arrive tells whether that step sent anything.
    QByteArray firstDatagramBeforeMarker();
    // Despite the name, port is the destination: the resolver's socket. The datagram leaves from
    // m_responder.
    void answerFrom(quint16 port, const QByteArray &datagram);

    QUdpSocket *m_responder = nullptr;
    // Owned through the unique_ptr passed to m_resolver; kept here only to look inside.
    LoopbackNetwork *m_network = nullptr;
    qMDNS *m_resolver = nullptr;
};

// Runs before each test and each data row, so every one has a fresh socket on a port chosen by the
// system.
void TestMdnsResolver::init()
{
    m_responder = new QUdpSocket(this);
    QVERIFY(m_responder->bind(loopback, 0));
}

// QtTest calls this after a failed test as well. m_network is only cleared, as its ownership was
// handed over in makeResolver().
void TestMdnsResolver::cleanup()
{
    delete m_resolver;
    m_resolver = nullptr;
    m_network = nullptr;
    delete m_responder;
    m_responder = nullptr;
}

qMDNS *TestMdnsResolver::makeResolver(QList<MdnsNetwork::Endpoint> endpoints)
{
    auto network =
            std::make_unique<LoopbackNetwork>(std::move(endpoints), m_responder->localPort());
    // Taken before the move, which leaves network empty.
    m_network = network.get();
    m_resolver = new qMDNS(std::move(network));
    return m_resolver;
}

// Gives an empty array if nothing arrives within five seconds. The optional from and port receive
// the sender, which is where an answer has to go.
QByteArray TestMdnsResolver::receive(QHostAddress *from, quint16 *port)
{
    // The event loop keeps running, so the resolver can answer meanwhile.
    if (!QTest::qWaitFor([this] { return m_responder->hasPendingDatagrams(); }, 5000))
        return {};
    QByteArray datagram(m_responder->pendingDatagramSize(), '\0');
    m_responder->readDatagram(datagram.data(), datagram.size(), from, port);
    return datagram;
}

QByteArray TestMdnsResolver::firstDatagramBeforeMarker()
{
    m_resolver->lookup("marker");
    return receive();
}

void TestMdnsResolver::answerFrom(quint16 port, const QByteArray &datagram)
{
    QCOMPARE(m_responder->writeDatagram(datagram, loopback, port), qint64(datagram.size()));
}

void TestMdnsResolver::lookupSendsQuery_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("expected"); // empty: nothing is sent
    QTest::addColumn<QString>("warning");

    QTest::newRow("bare label") << "display" << MdnsPacket::query("display", "local") << "";
    // Only the first and the last label are used: "a.b.local" asks for "a" in "local".
    QTest::newRow("inner labels dropped") << "a.b.local" << MdnsPacket::query("a", "local") << "";
    QTest::newRow("upper case kept")
            << "DISPLAY.LOCAL" << MdnsPacket::query("DISPLAY", "LOCAL") << "";
    // Nothing is sent and no warning is expected; the lookup just has no effect.
    QTest::newRow("trailing dot") << "display." << QByteArray() << "";
    QTest::newRow("empty name") << "" << QByteArray() << "Empty host name specified";
    // The limit counts UTF-8 bytes: 255 pass and 256 do not. In the last row 128 characters of two
    // bytes each make 256.
    const QString longest(255, QLatin1Char('x'));
    QTest::newRow("255 bytes") << longest << MdnsPacket::query(longest, "local") << "";
    QTest::newRow("256 bytes") << longest + "y" << QByteArray() << "is too long!";
    QTest::newRow("256 bytes of UTF-8")
            << QString(128, QChar(0xe9)) << QByteArray() << "is too long!";
}

void TestMdnsResolver::lookupSendsQuery()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, expected);
    QFETCH(QString, warning);

    makeResolver();
    // Opens the sockets and takes their first query out of the way, so that neither the log nor
    // the datagrams checked below include anything from the start-up.
    m_resolver->lookup("warmup");
    QVERIFY(!receive().isEmpty());

    LogCapture log;
    m_resolver->lookup(name);
    const QByteArray first = firstDatagramBeforeMarker();
    // When a row expects nothing, the first datagram has to be the marker itself. Otherwise the
    // row's query comes first and the marker stays unread.
    QCOMPARE(first.toHex(),
             (expected.isEmpty() ? MdnsPacket::query("marker", "local") : expected).toHex());
    if (!warning.isEmpty())
        QVERIFY2(log.contains(warning), qPrintable(log.lines().join('\n')));
    // No row may fall through to DNS, not even the refused names.
    QVERIFY(m_network->dnsLookups.isEmpty());
}

void TestMdnsResolver::namesOutsideLocalGoToDns()
{
    makeResolver();
    QSignalSpy found(m_resolver, &qMDNS::hostFound);
    // The last label is not "local", which sends the name to lookupHost().
    m_resolver->lookup("display.example");
    QVERIFY(found.wait(5000));
    QCOMPARE(m_network->dnsLookups, QStringList { "display.example" });
    QCOMPARE(found.first().first().value<QHostInfo>().addresses(),
             QList<QHostAddress> { QHostAddress("2001:db8::77") });
    // No mDNS socket was needed for it.
    QCOMPARE(m_network->endpointQueries, 0);
}

void TestMdnsResolver::answerReportsAddressWithScope_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QString>("expected");

    QTest::newRow("link-local gets the interface") << answer("display", "fe80::1") << "fe80::1%lo";
    QTest::newRow("class IN") << answer("display", "fe80::2", 1) << "fe80::2%lo";
    QTest::newRow("other case") << answer("Display", "fe80::3") << "fe80::3%lo";
    // Only link-local addresses need an interface to be reachable, so this one is reported as it
    // was received.
    QTest::newRow("global stays unscoped") << answer("display", "2001:db8::5") << "2001:db8::5";
}

void TestMdnsResolver::answerReportsAddressWithScope()
{
    QFETCH(QByteArray, datagram);
    QFETCH(QString, expected);

    makeResolver();
    QSignalSpy found(m_resolver, &qMDNS::hostFound);
    m_resolver->lookup("display");
    QHostAddress from;
    quint16 port = 0;
    // The query's source port identifies the resolver's socket, and the answer is sent there.
    QVERIFY(!receive(&from, &port).isEmpty());
    answerFrom(port, datagram);

    QVERIFY(found.wait(5000));
    QCOMPARE(found.size(), 1);
    const auto info = found.first().first().value<QHostInfo>();
    // -1 is the id a QHostInfo has by default.
    QCOMPARE(info.lookupId(), -1);
    QCOMPARE(info.error(), QHostInfo::NoError);
    // The "other case" row reports the name as the answer spelled it, so the case is evened out
    // first.
    QCOMPARE(info.hostName().toLower(), QStringLiteral("display.local"));
    QCOMPARE(info.addresses().size(), 1);
    QCOMPARE(info.addresses().first().toString(), expected);
}

void TestMdnsResolver::unusableAnswerIsRefused_data()
{
    QTest::addColumn<QByteArray>("datagram");

    QTest::newRow("other name") << answer("printer", "fe80::1");
    QTest::newRow("truncated") << answer("display", "fe80::1").chopped(3);
    // A valid record after the address, which therefore no longer ends the datagram. fromHex()
    // skips the space.
    QTest::newRow("no address record")
            << answer("display", "fe80::1") + QByteArray::fromHex("c00c002f800100000078 0000");
}

void TestMdnsResolver::unusableAnswerIsRefused()
{
    QFETCH(QByteArray, datagram);

    makeResolver();
    QSignalSpy found(m_resolver, &qMDNS::hostFound);
    m_resolver->lookup("display");
    quint16 port = 0;
    QVERIFY(!receive(nullptr, &port).isEmpty());

    LogCapture log(LogCapture::Filter::InfoOnly);
    answerFrom(port, datagram);
    // The refusal must be seen before the good answer is sent. With both pending at once only the
    // last would count, and the bad one would never be judged.
    QTRY_VERIFY(log.contains("Couldn't parse mdns response"));
    // A good answer afterwards is still taken, and it is the only one reported.
    answerFrom(port, answer("display", "fe80::9"));
    QVERIFY(found.wait(5000));
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().first().value<QHostInfo>().addresses().first(),
             QHostAddress("fe80::9%lo"));
}

void TestMdnsResolver::onlyTheLastPendingDatagramCounts()
{
    makeResolver();
    QSignalSpy found(m_resolver, &qMDNS::hostFound);
    m_resolver->lookup("display");
    quint16 port = 0;
    QVERIFY(!receive(nullptr, &port).isEmpty());

    // Both arrive before the resolver's event loop runs again.
    answerFrom(port, answer("display", "fe80::1"));
    // No event loop runs between the two sends, so the resolver finds both datagrams waiting in
    // one read.
    answerFrom(port, answer("display", "fe80::2"));
    QVERIFY(found.wait(5000));
    {
        // An answer for another name, read after both: once it is turned down, the first
        // answer has had its chance to be reported.
        LogCapture barrier(LogCapture::Filter::InfoOnly);
        answerFrom(port, answer("other", "fe80::5"));
        QTRY_VERIFY(barrier.contains("Couldn't parse mdns response"));
    }
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().first().value<QHostInfo>().addresses().first(),
             QHostAddress("fe80::2%lo"));

    // The answer turned down is the last one read, so the good one before it was read too.
    LogCapture log(LogCapture::Filter::InfoOnly);
    answerFrom(port, answer("display", "fe80::3"));
    answerFrom(port, answer("other", "fe80::4"));
    QTRY_VERIFY(log.contains("Couldn't parse mdns response"));
    // "fe80::3" was a good answer, but the refused one behind it was the last pending, so it is
    // not reported.
    QCOMPARE(found.size(), 1);
}

void TestMdnsResolver::socketsOpenOnFirstLookup()
{
    // The same address twice stands in for two interfaces; the sockets differ by port.
    makeResolver({ { loopback, "lo" }, { loopback, "lo" } });
    // Creating the resolver neither asks for endpoints nor binds anything.
    QCOMPARE(m_network->endpointQueries, 0);
    QVERIFY(m_network->bound.isEmpty());

    m_resolver->lookup("display");
    QCOMPARE(m_network->endpointQueries, 1);
    QCOMPARE(m_network->bound.size(), 2);
    // One query from each socket.
    QHostAddress from;
    quint16 first = 0;
    quint16 second = 0;
    QCOMPARE(receive(&from, &first), MdnsPacket::query("display", "local"));
    QCOMPARE(receive(&from, &second), MdnsPacket::query("display", "local"));
    // The two queries are equal byte for byte, so only their source ports prove that two sockets
    // sent them.
    QVERIFY(first != second);

    m_resolver->lookup("display");
    // The second lookup uses the open sockets again: neither count has grown.
    QCOMPARE(m_network->endpointQueries, 1);
    QCOMPARE(m_network->bound.size(), 2);
}

void TestMdnsResolver::socketFailuresAreLoggedAndKept()
{
    // Started before the resolver exists, so that messages from opening the sockets are caught.
    LogCapture log(LogCapture::Filter::InfoOnly);
    // Not an address of this machine: the bind fails.
    makeResolver({ { QHostAddress("2001:db8::99"), "eth9" }, { loopback, "nojoin" } });
    m_resolver->lookup("display");
    QCOMPARE(m_network->bound.size(), 2);
    // Exactly one, since only the first endpoint has an address that can't be bound.
    QCOMPARE(log.lines().count("Bind failed!"), 1);
    QVERIFY(log.lines().contains("Failed to connect to multicast group"));

    // The socket that did bind still hears the answer.
    QSignalSpy found(m_resolver, &qMDNS::hostFound);
    // The query is not read here, so the port comes from the recorded socket; index 1 is the
    // second endpoint. The scope is still its interface name, although its join failed.
    answerFrom(m_network->bound.at(1)->localPort(), answer("display", "fe80::1"));
    QVERIFY(found.wait(5000));
    QCOMPARE(found.first().first().value<QHostInfo>().addresses().first(),
             QHostAddress("fe80::1%nojoin"));
}

void TestMdnsResolver::responderAnswersItsOwnName()
{
    makeResolver();
    m_network->ownAddresses = { loopback,
                                QHostAddress("10.1.2.3"),
                                QHostAddress("fe80::7"),
                                QHostAddress("127.0.0.1"),
                                QHostAddress("10.9.9.9"),
                                QHostAddress("2001:db8::8") };
    {
        LogCapture log;
        // The host name must be a single label; the domain is not the caller's to choose.
        m_resolver->setHostName("lumaret.example");
        QVERIFY(log.contains("Invalid domain name"));
    }
    m_resolver->setHostName("Lumaret");
    m_resolver->setTTL(120);
    // The socket is already open here, although no lookup was made.
    QCOMPARE(m_network->bound.size(), 1);
    const quint16 port = m_network->bound.first()->localPort();

    // The id abcd has to come back in the reply. The question is written in another case than
    // "Lumaret", and the reply uses the spelling given to setHostName().
    QByteArray question = QByteArray::fromHex("abcd00000001000000000000");
    question += "\x07lumaret\x05LOCAL" + QByteArray(1, '\0') + QByteArray::fromHex("001c0001");
    answerFrom(port, question);
    QCOMPARE(receive().toHex(),
             MdnsPacket::response(0xabcd, "Lumaret", "local", 120, QHostAddress("10.1.2.3"),
                                  { QHostAddress("fe80::7"), QHostAddress("2001:db8::8") })
                     .toHex());

    // Another name gets no answer.
    question.replace(13, 7, "printer");
    // Offset 12 holds the length byte, so the label starts at 13. "printer" has seven letters like
    // "lumaret", which keeps that byte right.
    answerFrom(port, question);
    // The question must have been read before the marker goes out; otherwise a late reply could
    // arrive behind the marker and go unnoticed.
    QTRY_VERIFY(!m_network->bound.first()->hasPendingDatagrams());
    QCOMPARE(firstDatagramBeforeMarker(), MdnsPacket::query("marker", "local"));
}

QTEST_GUILESS_MAIN(TestMdnsResolver)
#include "tst_mdnsresolver.moc"
