/*
 * Checks three platform services: a guard that admits one holder per name, the lookup of the
 * user's name, and the naming of threads. Two guard tests need a rival in another process, so
 * main() doubles as that rival: started with --hold and a name, it acquires the guard, reports
 * "held" and waits to be killed. init() points XDG_RUNTIME_DIR at a temporary folder before each
 * test, and the child process inherits it, so both sides use the same lock file.
 */
#include "singleinstanceguard.h"
#include "threaddescription.h"
#include "username.h"

#include <csignal>
#include <pthread.h>
#include <cstdio>
#include <memory>

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

// A second process of this program holds a guard until it is killed.
static int holdGuard(const QString &name)
{
    SingleInstanceGuard guard(name);
    if (!guard.tryAcquire())
        return 2;
    std::printf("held\n");
    // The parent reads this through a pipe, where output is buffered; without the flush the word
    // would stay here and startHolder() would time out.
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void firstOwnsSecondIsRefused();
    void liveHolderKeepsAnOldLock();
    void lockOfAKilledProcessIsTakenOver();
    void userName_data();
    void userName();
    void threadDescription_data();
    void threadDescription();

private:
    QProcess *startHolder(const QString &name);

    QTemporaryDir m_runtime;
};

void TestPlatform::init()
{
    QVERIFY(m_runtime.isValid());
    // QStandardPaths expects a runtime directory that is open to its owner alone.
    QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
}

// Starts this program again as a holder and returns once it has the lock, or nullptr when it fails
// or stays silent for 10 seconds. The process is a child of the test object, whose destruction
// kills it if a failed check left it running.
QProcess *TestPlatform::startHolder(const QString &name)
{
    auto *holder = new QProcess(this);
    holder->start(QCoreApplication::applicationFilePath(), { QStringLiteral("--hold"), name });
    if (!holder->waitForReadyRead(10000) || holder->readAll().trimmed() != "held")
        return nullptr;
    return holder;
}

void TestPlatform::firstOwnsSecondIsRefused()
{
    SingleInstanceGuard first(QStringLiteral("guard.a"));
    QCOMPARE(first.lockFilePath(), m_runtime.filePath(QStringLiteral("guard.a")));
    QVERIFY(first.tryAcquire());
    QVERIFY(first.tryAcquire());

    SingleInstanceGuard second(QStringLiteral("guard.a"));
    QVERIFY(!second.tryAcquire());

    SingleInstanceGuard other(QStringLiteral("guard.b"));
    QVERIFY(other.tryAcquire());
}

void TestPlatform::liveHolderKeepsAnOldLock()
{
    QProcess *holder = startHolder(QStringLiteral("guard.c"));
    QVERIFY(holder);

    // A lock file a day old still belongs to its running process.
    QFile lock(m_runtime.filePath(QStringLiteral("guard.c")));
    QVERIFY(lock.open(QIODevice::ReadWrite));
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-1),
                             QFileDevice::FileModificationTime));
    lock.close();

    SingleInstanceGuard guard(QStringLiteral("guard.c"));
    QVERIFY(!guard.tryAcquire());

    holder->kill();
    holder->waitForFinished();
}

void TestPlatform::lockOfAKilledProcessIsTakenOver()
{
    QProcess *holder = startHolder(QStringLiteral("guard.d"));
    QVERIFY(holder);
    SingleInstanceGuard guard(QStringLiteral("guard.d"));
    QVERIFY(!guard.tryAcquire());

    holder->kill();
    // Waiting also reaps the child, whose process ID would otherwise linger as a zombie. A killed
    // process cannot clean up, hence the leftover file.
    QVERIFY(holder->waitForFinished());
    QVERIFY(QFile::exists(m_runtime.filePath(QStringLiteral("guard.d"))));
    QVERIFY(guard.tryAcquire());
}

void TestPlatform::userName_data()
{
    QTest::addColumn<QByteArray>("username");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QString>("expected");

    QTest::newRow("USERNAME wins") << QByteArray("ada") << QByteArray("root") << "ada";
    QTest::newRow("USER when USERNAME is unset") << QByteArray() << QByteArray("grace") << "grace";
}

void TestPlatform::userName()
{
    QFETCH(QByteArray, username);
    QFETCH(QByteArray, user);
    QFETCH(QString, expected);

    // A null array means unset, which differs from a variable set to an empty text.
    if (username.isNull())
        qunsetenv("USERNAME");
    else
        qputenv("USERNAME", username);
    qputenv("USER", user);
    QCOMPARE(platformUserName(), expected);

    qunsetenv("USERNAME");
    qunsetenv("USER");
    qunsetenv("LOGNAME");
    QVERIFY(!platformUserName().isEmpty());
}

void TestPlatform::threadDescription_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QByteArray>("systemName");

    QTest::newRow("short") << "Comms" << QByteArray("Comms");
    // The first 15 bytes are "Data Stream RX" and a space; the space is dropped, which leaves 14.
    QTest::newRow("cut at 15 bytes, no trailing space")
            << "Data Stream RX Thread" << QByteArray("Data Stream RX");
    // The ü takes two bytes in UTF-8, so the 14 characters expected here fill all 15 bytes.
    QTest::newRow("no split character") << QString::fromUtf8("Messfühler-Thread")
                                        << QString::fromUtf8("Messfühler-Thr").toUtf8();
}

void TestPlatform::threadDescription()
{
    QFETCH(QString, description);
    QFETCH(QByteArray, systemName);

    QString objectName;
    QByteArray osName;
    // The call names the thread it runs in, so both names are set and read inside a new thread;
    // wait() below sees it finish before the captured variables are compared.
    std::unique_ptr<QThread> thread(QThread::create([&] {
        setCurrentThreadDescription(description);
        objectName = QThread::currentThread()->objectName();
        // Room for the 15 bytes Linux allows a thread name and the terminating zero.
        char buffer[16] = {};
        pthread_getname_np(pthread_self(), buffer, sizeof buffer);
        osName = buffer;
    }));
    thread->start();
    QVERIFY(thread->wait(5000));
    QCOMPARE(objectName, description);
    QCOMPARE(osName, systemName);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--hold") == 0)
        return holdGuard(QString::fromLocal8Bit(argv[2]));
    TestPlatform test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platform.moc"
