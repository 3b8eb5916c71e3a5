// Real multicast between two network namespaces that the test makes and removes: nothing here
// touches the machine's own interfaces.

#include "mdnsnetwork.h"
#include "qmdns.h"
#include "systemmdnsnetwork.h"
#include "systemping.h"

#include <cstdio>
#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/grpcpp.h>
#include <thread>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QNetworkInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>

namespace {

// initTestCase() gives these addresses to the two ends of the pair. The expected lines in
// displayIsFoundOverTheLink() spell them out again, as they do the port, so a change here has to
// be made there too.
const QString queryAddress = QStringLiteral("fe80::a");
const QString displayAddress = QStringLiteral("fe80::b");
constexpr int grpcPort = 7776;

// Output goes to a pipe that the parent test reads, and a pipe is buffered in blocks. Without the
// flush, "ready" would stay in the buffer while the parent waits for it.
void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// The display's side: answers a one-shot AAAA question for its name with its link-local
// address, by unicast to the asking socket, and serves gRPC.
int runDisplay(const QString &interfaceName, const QByteArray &label)
{
    grpc::ServerBuilder builder;
    grpc::AsyncGenericService generic;
    builder.RegisterAsyncGenericService(&generic);
    auto queue = builder.AddCompletionQueue();
    builder.AddListeningPort("[::]:" + std::to_string(grpcPort), grpc::InsecureServerCredentials());
    auto server = builder.BuildAndStart();
    if (!server)
        return 3;
    // The server's connections make progress only while its queue is being waited on.
    std::thread poller([&queue] {
        void *tag = nullptr;
        bool ok = false;
        while (queue->Next(&tag, &ok)) { }
    });

    QUdpSocket socket;
    const QNetworkInterface interface = QNetworkInterface::interfaceFromName(interfaceName);
    if (!socket.bind(QHostAddress::AnyIPv6, 5353, QAbstractSocket::ShareAddress) ||
        !socket.joinMulticastGroup(QHostAddress("ff02::fb"), interface))
        return 2;
    QObject::connect(&socket, &QUdpSocket::readyRead, [&] {
        while (socket.hasPendingDatagrams()) {
            QByteArray datagram(socket.pendingDatagramSize(), '\0');
            QHostAddress from;
            quint16 port = 0;
            socket.readDatagram(datagram.data(), datagram.size(), &from, &port);
            // For "display" this is 07, the label, 05 and "local", without the closing zero byte.
            // It is compared byte for byte, so a query in another case gets no reply.
            const QByteArray question = char(label.size()) + label + "\x05local";
            // Twelve bytes is the DNS header, after which the first question's name starts. mid()
            // returns fewer bytes when the datagram ends early, and the comparison then fails.
            if (datagram.size() < 12 || datagram.mid(12, question.size()) != question)
                continue;
            QByteArray reply = QByteArray::fromHex("000084000000000100000000") + question;
            // The first byte ends the name that question left open, and the last two give the data
            // length, 0x0010 = 16, for the address appended next.
            reply += QByteArray::fromHex("00001c800100000078"
                                         "0010");
            const Q_IPV6ADDR ip = QHostAddress(displayAddress).toIPv6Address();
            reply.append(reinterpret_cast<const char *>(ip.c), 16);
            socket.writeDatagram(reply, from, port);
        }
    });
    say(QStringLiteral("ready"));
    // Normally the parent kills this process; the limit ends it after a minute should the parent
    // be gone.
    QTimer::singleShot(60000, qApp, &QCoreApplication::quit);
    const int code = QCoreApplication::exec();
    // The server goes down before its queue. Once the queue is shut down and drained, Next()
    // returns false, the poller's loop ends and join() can return.
    server->Shutdown();
    queue->Shutdown();
    poller.join();
    return code;
}

// Whether this namespace's interface belongs to the mDNS group.
bool joinedMdnsGroup(const QString &interfaceName)
{
    // /proc/net shows the network namespace of the process that reads it. A file that can't be
    // opened counts as not joined.
    QFile memberships(QStringLiteral("/proc/net/igmp6"));
    if (!memberships.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = memberships.readAll().split('\n');
    for (const QByteArray &line : lines) {
        // Columns are padded with runs of spaces; simplified() makes them single, so that split()
        // puts the interface name at index 1 and the group, as 32 hex digits, at index 2.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 2 && fields.at(1) == interfaceName.toUtf8() &&
            fields.at(2) == "ff0200000000000000000000000000fb")
            return true;
    }
    return false;
}

// The application's side: the resolver on this namespace's interfaces, asked again and again
// as discovery does, then the ping and the gRPC channel to the address it reports.
int runApplication(const QString &name)
{
    for (const MdnsNetwork::Endpoint &endpoint : SystemMdnsNetwork().endpoints())
        say(QStringLiteral("endpoint %1 %2")
                    .arg(endpoint.address.toString(), endpoint.interfaceName));

    // Joining the group is announced on the link, so a resolver that was never asked stays out.
    qMDNS resolver;
    // Gives anything the constructor may have queued a chance to run, so that a join made that way
    // would show in the next line.
    QCoreApplication::processEvents();
    say(QStringLiteral("joined before lookup %1").arg(joinedMdnsGroup(QStringLiteral("lmapp0"))));
    QObject::connect(&resolver, &qMDNS::hostFound, [](const QHostInfo &info) {
        // value(0) yields a null address for an empty list, where first() would assert.
        const QHostAddress address = info.addresses().value(0);
        say(QStringLiteral("found %1 %2").arg(info.hostName(), address.toString()));
        say(QStringLiteral("joined after lookup %1")
                    .arg(joinedMdnsGroup(QStringLiteral("lmapp0"))));

        const QString host = '[' + address.toString() + ']';
        // arg() prints a bool as 1 or 0, and the parent compares with that text.
        say(QStringLiteral("ping %1").arg(SystemPing().ping(host)));

        // gRPC reads its target as a URI: the zone's "%" is written as "%25".
        QString zoned = address.toString();
        zoned.replace(QLatin1Char('%'), QLatin1String("%25"));
        // Chained arg() calls fill the lowest-numbered marker left in the text. After the first
        // call that is %2, so the port goes there and the zone's "%25" survives:
        // ipv6:[fe80::b%25lmapp0]:7776. The "grpc" line below relies on the same rule.
        const QString target = QStringLiteral("ipv6:[%1]:%2").arg(zoned).arg(grpcPort);
        auto channel =
                grpc::CreateChannel(target.toStdString(), grpc::InsecureChannelCredentials());
        // A new channel is idle; passing true asks it to start connecting. The loop passes it
        // again, so a channel that falls back to idle tries once more.
        auto state = channel->GetState(true);
        const auto deadline = std::chrono::system_clock::now() + std::chrono::seconds(5);
        // WaitForStateChange() returns false once the deadline passes, so all the state changes
        // together share the five seconds.
        while (state != GRPC_CHANNEL_READY && channel->WaitForStateChange(state, deadline))
            state = channel->GetState(true);
        say(QStringLiteral("grpc %1 %2").arg(target).arg(state == GRPC_CHANNEL_READY));
        QCoreApplication::exit(0);
    });
    QTimer discovery;
    QObject::connect(&discovery, &QTimer::timeout, [&] { resolver.lookup(name); });
    // The first lookup goes out at once, and the timer repeats it every 300 ms in case a query or
    // its answer is lost.
    discovery.start(300);
    resolver.lookup(name);
    // Exit code 1 tells the parent that no address was reported. Ten seconds stays well inside the
    // 30 that the parent waits.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    return QCoreApplication::exec();
}

}

class TestMdnsNetns : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void displayIsFoundOverTheLink();

private:
    bool ip(const QStringList &args, QString *error = nullptr);
    void removeNamespaces();

    QString m_ip;
    // The process id keeps runs that overlap on one machine from using each other's namespaces.
    const QString m_app = QStringLiteral("lumaret-mdns-app-%1").arg(getpid());
    const QString m_display = QStringLiteral("lumaret-mdns-dev-%1").arg(getpid());
    bool m_made = false;
};

bool TestMdnsNetns::ip(const QStringList &args, QString *error)
{
    QProcess process;
    process.start(m_ip, args);
    // waitForFinished() also returns false when the command could not be started, so that case
    // counts as a failure like a timeout or a nonzero exit code.
    const bool ok = process.waitForFinished(10000) &&
            process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ok && error)
        *error = args.join(' ') + ": " + QString::fromLocal8Bit(process.readAllStandardError());
    return ok;
}

// Results are ignored, since the second namespace may not exist when initTestCase() stopped early.
// The veth pair needs no step of its own: it goes away with the namespaces.
void TestMdnsNetns::removeNamespaces()
{
    ip({ "netns", "del", m_app });
    ip({ "netns", "del", m_display });
}

void TestMdnsNetns::initTestCase()
{
    m_ip = QStandardPaths::findExecutable("ip");
    if (m_ip.isEmpty())
        QSKIP("no ip command");
    QString error;
    // Making a namespace needs privileges, so a refusal skips the tests. Failures after this point
    // are real ones and use QVERIFY2.
    if (!ip({ "netns", "add", m_app }, &error))
        QSKIP(qPrintable("cannot make a network namespace: " + error));
    // Set before the second namespace is made, so that cleanupTestCase() removes the first one
    // even if the second fails.
    m_made = true;
    QVERIFY2(ip({ "netns", "add", m_display }, &error), qPrintable(error));
    // The pair is made inside the namespaces, with fixed link-local addresses that need no
    // duplicate detection.
    const QList<QStringList> steps {
        { "-n", m_app, "link", "add", "lmapp0", "type", "veth", "peer", "name", "lmdev0", "netns",
          m_display },
        { "-n", m_app, "link", "set", "lmapp0", "addrgenmode", "none" },
        { "-n", m_display, "link", "set", "lmdev0", "addrgenmode", "none" },
        { "-n", m_app, "addr", "add", queryAddress + "/64", "dev", "lmapp0", "nodad" },
        { "-n", m_display, "addr", "add", displayAddress + "/64", "dev", "lmdev0", "nodad" },
        { "-n", m_app, "link", "set", "lo", "up" },
        { "-n", m_display, "link", "set", "lo", "up" },
        { "-n", m_app, "link", "set", "lmapp0", "up" },
        { "-n", m_display, "link", "set", "lmdev0", "up" },
    };
    // The order matters: the pair must exist before its ends are set up, and addrgenmode is turned
    // off before the links go up, when the kernel would add link-local addresses of its own.
    for (const QStringList &step : steps)
        QVERIFY2(ip(step, &error), qPrintable(error));
}

void TestMdnsNetns::cleanupTestCase()
{
    if (m_made)
        removeNamespaces();
}

void TestMdnsNetns::displayIsFoundOverTheLink()
{
    const QString self = QCoreApplication::applicationFilePath();
    QProcess display;
    display.start(m_ip, { "netns", "exec", m_display, self, "--display", "lmdev0", "display" });
    // "ready" comes after the display has bound port 5353 and joined the group, so the
    // application's first query already has a listener.
    QVERIFY(display.waitForReadyRead(10000));
    QCOMPARE(display.readLine().trimmed(), QByteArray("ready"));

    QProcess application;
    application.start(m_ip, { "netns", "exec", m_app, self, "--application", "display" });
    QVERIFY(application.waitForFinished(30000));
    const QStringList lines = QString::fromLocal8Bit(application.readAllStandardOutput())
                                      .split('\n', Qt::SkipEmptyParts);
    // Stopped before the comparisons, because a failing QCOMPARE leaves the function at once.
    display.kill();
    display.waitForFinished();
    QCOMPARE(application.exitCode(), 0);

    // Loopback is no Ethernet or Wi-Fi interface; the pair's end is.
    QCOMPARE(lines.filter("endpoint "), QStringList { "endpoint fe80::a%lmapp0 lmapp0" });
    // filter() picks the lines of one kind and keeps their order, so this also checks that the
    // join came after the lookup.
    QCOMPARE(lines.filter("joined "),
             QStringList({ "joined before lookup 0", "joined after lookup 1" }));
    // One line is enough to expect: the application exits from its first hostFound, however many
    // lookups it sent.
    QCOMPARE(lines.filter("found "), QStringList { "found display.local fe80::b%lmapp0" });
    QCOMPARE(lines.filter("ping "), QStringList { "ping 1" });
    QCOMPARE(lines.filter("grpc "), QStringList { "grpc ipv6:[fe80::b%25lmapp0]:7776 1" });
}

// The test starts this same program again inside each namespace. The two roles are picked out
// before QTest::qExec() sees the arguments, which it would reject as unknown.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args.at(1) == "--display")
        return runDisplay(args.at(2), args.at(3).toUtf8());
    if (args.size() == 3 && args.at(1) == "--application")
        return runApplication(args.at(2));
    TestMdnsNetns test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mdnsnetns.moc"
