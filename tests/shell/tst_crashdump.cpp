#include "crashdump.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each way to die runs in a child process of this program: "--crash <kind> <prefix>".
int stackOverflow(int depth)
{
    volatile char frame[4096];
    frame[0] = char(depth);
    if (depth < 0)
        return 0;
    // Using the frame after the call keeps the compiler from turning this into a loop.
    return stackOverflow(depth + 1) + frame[0];
}

// The null write and the division are meant to reach the kernel as signals: the undefined-behaviour
// sanitizer would otherwise report them and end the child first. Inlined into main, the function
// would lose the exemption.
__attribute__((noinline, no_sanitize("null", "integer-divide-by-zero")))
int crash(const char *kind, const char *prefix)
{
    // The system's own core file is not what is under test.
    const rlimit noCore { 0, 0 };
    setrlimit(RLIMIT_CORE, &noCore);
    installCrashDumpHandler(prefix);
    std::printf("installed\n");
    std::fflush(stdout);

    if (!std::strcmp(kind, "segv")) {
        volatile int *nowhere = nullptr;
        *nowhere = 1;
    } else if (!std::strcmp(kind, "stack")) {
        stackOverflow(0);
    } else if (!std::strcmp(kind, "bus")) {
        // A mapping past the end of its file faults with SIGBUS when touched.
        char path[] = "/tmp/crashdump-bus-XXXXXX";
        const int fd = mkstemp(path);
        unlink(path);
        auto *page = static_cast<volatile char *>(
                mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0));
        page[0] = 1;
    } else if (!std::strcmp(kind, "fpe")) {
        volatile int one = 1;
        volatile int zero = 0;
        std::printf("%d\n", one / zero);
    } else if (!std::strcmp(kind, "ill")) {
        __builtin_trap();
    } else if (!std::strcmp(kind, "abrt")) {
        std::abort();
    }
    return 3;
}

QStringList dumpsIn(const QString &folder)
{
    return QDir(folder).entryList({ QStringLiteral("*.dmp") }, QDir::Files, QDir::Name);
}

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString expectedName(const QString &prefix, const QDateTime &utc)
{
    // The year is padded with spaces to four places, the other fields with zeros.
    return prefix + QStringLiteral("_%1").arg(utc.date().year(), 4) +
            utc.toString(QStringLiteral("MMdd_HHmmss")) + QStringLiteral(".dmp");
}

}

class TestCrashDump : public QObject
{
    Q_OBJECT

private slots:
    void fileName_data();
    void fileName();
    void fatalSignal_data();
    void fatalSignal();
    void dumpWithoutSignalInformation();
    void sameSecondReplacesTheDump();
    void prefixWithoutRoomWritesNothing();
};

void TestCrashDump::fileName_data()
{
    QTest::addColumn<qint64>("utc");

    QTest::newRow("epoch") << qint64(0);
    QTest::newRow("before the epoch") << qint64(-1);
    QTest::newRow("leap day, last second") << QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59), Qt::UTC).toSecsSinceEpoch();
    QTest::newRow("1 March 2000") << QDateTime(QDate(2000, 3, 1), QTime(0, 0, 0), Qt::UTC).toSecsSinceEpoch();
    QTest::newRow("2100 is no leap year") << QDateTime(QDate(2100, 3, 1), QTime(12, 0, 1), Qt::UTC).toSecsSinceEpoch();
    QTest::newRow("new year's eve") << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59), Qt::UTC).toSecsSinceEpoch();
    QTest::newRow("year 999") << QDateTime(QDate(999, 7, 4), QTime(1, 2, 3), Qt::UTC).toSecsSinceEpoch();
}

void TestCrashDump::fileName()
{
    QFETCH(qint64, utc);
    const QString prefix = QStringLiteral("/tmp/d\u00e9p\u00f4t/lumaret_1.1.1");
    char buffer[crashDumpPathSize];
    QVERIFY(crashDumpFileName(buffer, sizeof buffer, prefix.toUtf8().constData(), utc));
    QCOMPARE(QString::fromUtf8(buffer),
             expectedName(prefix, QDateTime::fromSecsSinceEpoch(utc, Qt::UTC)));

    // One byte short of prefix, suffix and terminator: nothing.
    const std::size_t needed = std::strlen(buffer) + 1;
    QVERIFY(!crashDumpFileName(buffer, needed - 1, prefix.toUtf8().constData(), utc));
    QCOMPARE(buffer[0], '\0');
}

void TestCrashDump::fatalSignal_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("signal");

    QTest::newRow("null write") << "segv" << SIGSEGV;
    QTest::newRow("stack overflow") << "stack" << SIGSEGV;
    QTest::newRow("mapping past the file") << "bus" << SIGBUS;
    QTest::newRow("division by zero") << "fpe" << SIGFPE;
    QTest::newRow("illegal instruction") << "ill" << SIGILL;
    QTest::newRow("abort") << "abrt" << SIGABRT;
}

void TestCrashDump::fatalSignal()
{
    QFETCH(QString, kind);
    QFETCH(int, signal);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString prefix = folder.path() + QStringLiteral("/lumaret_1.1.1");

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Half past eleven at night there is already tomorrow in UTC+14: the name must use UTC.
    environment.insert(QStringLiteral("TZ"), QStringLiteral("LINT-14"));
    child.setProcessEnvironment(environment);
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    child.start(QCoreApplication::applicationFilePath(),
                { QStringLiteral("--crash"), kind, prefix });
    QVERIFY(child.waitForStarted());
    const qint64 pid = child.processId();
    QVERIFY(child.waitForFinished(30000));
    const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(1);

    QCOMPARE(child.readAllStandardOutput(), QByteArray("installed\n"));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(child.exitCode(), signal);

    const QStringList dumps = dumpsIn(folder.path());
    QCOMPARE(dumps.size(), 1);
    const QString path = folder.path() + u'/' + dumps.first();
    bool named = false;
    for (QDateTime t = before; t <= after && !named; t = t.addSecs(1))
        named = path == expectedName(prefix, t);
    QVERIFY2(named, qPrintable(path));
    QCOMPARE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    const QString dump = readText(path);
    QVERIFY2(dump.contains(QStringLiteral("\nsignal: %1 ").arg(signal)), qPrintable(dump.left(400)));
    QVERIFY(dump.contains(QStringLiteral("\nregisters:\n")));
    QVERIFY(dump.contains(QStringLiteral("\npid: %1\n").arg(pid)));
    // The return addresses and the map that places them in this very program.
    const qsizetype backtraceAt = dump.indexOf(QStringLiteral("\nbacktrace:\n"));
    const qsizetype mapsAt = dump.indexOf(QStringLiteral("\nmaps:\n"));
    QVERIFY(backtraceAt > 0 && mapsAt > backtraceAt);
    QVERIFY(dump.mid(backtraceAt, mapsAt - backtraceAt).count(QStringLiteral("[0x")) >= 3);
    QVERIFY(dump.mid(mapsAt).contains(QCoreApplication::applicationFilePath()));
}

void TestCrashDump::dumpWithoutSignalInformation()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(installCrashDumpHandler(
            (folder.path() + QStringLiteral("/lumaret_1.1.1")).toUtf8().constData()));
    writeMiniDump(nullptr, nullptr);

    const QStringList dumps = dumpsIn(folder.path());
    QCOMPARE(dumps.size(), 1);
    const QString dump = readText(folder.path() + u'/' + dumps.first());
    QVERIFY(dump.startsWith(QStringLiteral("crash dump 1\ntime: ")));
    QVERIFY(!dump.contains(QStringLiteral("signal:")));
    QVERIFY(!dump.contains(QStringLiteral("registers:")));
    QVERIFY(dump.contains(QStringLiteral("\nbacktrace:\n")));
    QVERIFY(dump.contains(QStringLiteral("\nmaps:\n")));
}

void TestCrashDump::sameSecondReplacesTheDump()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(installCrashDumpHandler(
            (folder.path() + QStringLiteral("/lumaret_1.1.1")).toUtf8().constData()));
    // Two dumps that fall within one second share the name; the second replaces the first.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const qint64 second = QDateTime::currentSecsSinceEpoch();
        writeMiniDump(nullptr, nullptr);
        writeMiniDump(nullptr, nullptr);
        if (QDateTime::currentSecsSinceEpoch() != second) {
            QDir(folder.path()).removeRecursively();
            QDir().mkpath(folder.path());
            continue;
        }
        QCOMPARE(dumpsIn(folder.path()).size(), 1);
        return;
    }
    QFAIL("two dumps never fell within one second");
}

void TestCrashDump::prefixWithoutRoomWritesNothing()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Room for the prefix but not for the suffix: no dump rather than one under a cut name.
    QByteArray prefix = folder.path().toUtf8() + '/';
    prefix += QByteArray(int(crashDumpPathSize - crashDumpSuffixLength) - prefix.size(), 'x');
    QVERIFY(!installCrashDumpHandler(prefix.constData()));
    writeMiniDump(nullptr, nullptr);
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());

    prefix.chop(1);
    QVERIFY(installCrashDumpHandler(prefix.constData()));
    writeMiniDump(nullptr, nullptr);
    QCOMPARE(dumpsIn(folder.path()).size(), 1);
}

int main(int argc, char *argv[])
{
    if (argc == 4 && !std::strcmp(argv[1], "--crash"))
        return crash(argv[2], argv[3]);
    QCoreApplication app(argc, argv);
    TestCrashDump test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashdump.moc"
