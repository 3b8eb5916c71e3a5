/*
 * Checks how a host string becomes a single IPv6 ping and how its outcome is read. The table tests
 * compare the argument list and run a ping with an injected runner that records its calls, so no
 * process starts there. The later tests hand small shell scripts to runProcess and judge exit
 * codes, argument passing and the time limit on real processes. The scripts and the files they
 * write share one temporary directory. The last test alone needs a real ping command.
 */
#include "systemping.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestSystemPing : public QObject
{
    Q_OBJECT

private slots:
    void arguments_data();
    void arguments();
    void runnerDecides_data();
    void runnerDecides();
    void processExitCodeDecides();
    void argumentsReachTheProgramUnchanged();
    void processOutlivingTheWaitIsEnded();
    void missingProgramDoesNotRespond();
    void loopbackAnswers();

private:
    QString script(const QByteArray &body);

    QTemporaryDir m_dir;
};

QString TestSystemPing::script(const QByteArray &body)
{
    // The counter lives across calls, so each script gets a path of its own (fake-ping-1, then
    // fake-ping-2) and leaves the earlier ones alone. A file that cannot be opened yields an empty
    // path.
    static int count = 0;
    const QString path = m_dir.filePath(QStringLiteral("fake-ping-%1").arg(++count));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("#!/bin/sh\n" + body + "\n");
    // Closing flushes the text and gives up the write handle; Linux refuses to execute a file that
    // is still open for writing.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

void TestSystemPing::arguments_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("address"); // empty: no ping at all

    QTest::newRow("loopback in brackets") << "[::1]"
                                          << "::1";
    QTest::newRow("bare address") << "::1"
                                  << "::1";
    QTest::newRow("link-local keeps its scope") << "[fe80::1%eth0]"
                                                << "fe80::1%eth0";
    QTest::newRow("full form") << "[FE80:0000:0000:0000:0000:0000:0000:0001]"
                               << "fe80::1";
    QTest::newRow("unspecified before discovery") << "[::]"
                                                  << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("IPv4") << "[192.168.1.5]"
                          << "";
    QTest::newRow("name") << "[display.local]"
                          << "";
    // A host starting with a dash must give no arguments, or ping would take it for an option.
    QTest::newRow("option") << "[-f]"
                            << "";
    QTest::newRow("unbalanced bracket") << "[::1"
                                        << "";
}

void TestSystemPing::arguments()
{
    QFETCH(QString, host);
    QFETCH(QString, address);
    const QStringList expected = address.isEmpty()
            ? QStringList()
            : QStringList { "-6", "-c", "1", "-W", "0.25", address };
    QCOMPARE(SystemPing::arguments(host), expected);
}

void TestSystemPing::runnerDecides_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<bool>("runs");

    QTest::newRow("answered") << "[fe80::1%eth0]" << true << true << true;
    QTest::newRow("not answered") << "[fe80::1%eth0]" << false << false << true;
    // The runner would answer true here, so the false result can only come from the host being
    // turned down before the runner is called.
    QTest::newRow("unspecified host") << "[::]" << true << false << false;
}

void TestSystemPing::runnerDecides()
{
    QFETCH(QString, host);
    QFETCH(bool, answers);
    QFETCH(bool, expected);
    QFETCH(bool, runs);

    QStringList calls;
    const SystemPing ping([&](const QString &program, const QStringList &args, int timeoutMs) {
        calls.append(program + ' ' + args.join(' ') + ' ' + QString::number(timeoutMs));
        return answers;
    });
    QCOMPARE(ping.ping(host), expected);
    const QStringList expectedCalls =
            runs ? QStringList { "ping -6 -c 1 -W 0.25 fe80::1%eth0 1500" } : QStringList {};
    QCOMPARE(calls, expectedCalls);
}

void TestSystemPing::processExitCodeDecides()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(SystemPing::runProcess(script("exit 0"), {}, SystemPing::timeoutMs));
    QVERIFY(!SystemPing::runProcess(script("exit 1"), {}, SystemPing::timeoutMs));
    // The shell kills itself, so the process ends by a signal and not by an exit; that must count
    // as no answer.
    QVERIFY(!SystemPing::runProcess(script("kill -9 $$"), {}, SystemPing::timeoutMs));
}

void TestSystemPing::argumentsReachTheProgramUnchanged()
{
    const QString record = m_dir.filePath("args");
    const QString sentinel = m_dir.filePath("sentinel");
    const QString program =
            script("for a in \"$@\"; do echo \"$a\"; done > '" + record.toUtf8() + "'");
    // Had a shell read these again, "a b" would split in two, the touch would create the sentinel
    // file and ";true" would run as a command.
    const QStringList args { "fe80::1%eth0", "a b", "$(touch " + sentinel + ")", ";true" };
    QVERIFY(SystemPing::runProcess(program, args, SystemPing::timeoutMs));

    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts), args);
    QVERIFY(!QFile::exists(sentinel));
}

void TestSystemPing::processOutlivingTheWaitIsEnded()
{
    const QString pidFile = m_dir.filePath("pid");
    // exec keeps the process id while sleep takes the shell's place, so the recorded id is that of
    // the process that must be gone.
    const QString program = script("echo $$ > '" + pidFile.toUtf8() + "'\nexec sleep 30");
    QElapsedTimer elapsed;
    elapsed.start();
    QVERIFY(!SystemPing::runProcess(program, {}, SystemPing::timeoutMs));
    // Well before the program would have ended by itself.
    QVERIFY2(elapsed.elapsed() < 20000, qPrintable(QString::number(elapsed.elapsed())));

    QFile file(pidFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pid = file.readAll().trimmed();
    QVERIFY(!pid.isEmpty());
    // /proc keeps an entry for a killed process until its parent has collected it, so this asks
    // for both the kill and the wait.
    QVERIFY(!QFile::exists("/proc/" + QString::fromLatin1(pid)));
}

void TestSystemPing::missingProgramDoesNotRespond()
{
    QVERIFY(!SystemPing::runProcess(m_dir.filePath("no-such-ping"), { "::1" },
                                    SystemPing::timeoutMs));
}

void TestSystemPing::loopbackAnswers()
{
    if (QStandardPaths::findExecutable("ping").isEmpty())
        QSKIP("no ping command on this machine");
    QVERIFY(SystemPing().ping("[::1]"));
}

QTEST_GUILESS_MAIN(TestSystemPing)
#include "tst_systemping.moc"
