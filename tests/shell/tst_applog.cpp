/*
 * Exercises the application log through Qt's own logging macros and reads the resulting app.log
 * back from temporary folders. main() runs the test class, or, with an environment variable set,
 * turns the process into a child that logs and kills itself, so that a test can see what outlives
 * a sudden death. A recording handler sits beneath the application's handler and keeps what is
 * passed on to it; the order of installation in initTestCase() makes this work. Ordinary entries
 * may reach the file some time after the call, so their checks poll, while checks on warnings and
 * critical messages compare at once.
 */
#include "applogfile.h"
#include "displaytouser.h"
#include "messagehandler.h"
#include "statuspresenter.h"

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <sys/resource.h>
#include <vector>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

Q_LOGGING_CATEGORY(otherCategory, "service.communications", QtDebugMsg)

namespace {

// Stands in for Qt's default handler, which the application's handler passes every message on to.
QMutex forwardedMutex;
// Grows over the whole run and is not cleared between tests, so a test can rely only on what
// stands at its end. Access goes through the mutex, because messages are also logged from worker
// threads.
QStringList forwarded;

void recordingHandler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    QMutexLocker locker(&forwardedMutex);
    forwarded.append(message);
}

QStringList forwardedMessages()
{
    QMutexLocker locker(&forwardedMutex);
    return forwarded;
}

// A file that cannot be opened reads as empty. A polling check therefore sees a mismatch and tries
// again until the log exists.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The time stamp and the text of each entry; checks that every stamp reads as a date.
QList<std::pair<QString, QString>> stampedEntries(const QString &path)
{
    // The day of the month may be padded with more than one space. The colon and space after the
    // year belong to the separator, so captured(1) is the bare stamp and capturedLength() is where
    // the text starts.
    static const QRegularExpression stamp(
            QStringLiteral("^(\\w{3} \\w{3} +\\d+ \\d\\d:\\d\\d:\\d\\d \\d{4}): "));
    QList<std::pair<QString, QString>> stamped;
    QString content = QString::fromUtf8(readAll(path));
    // Just one line break is cut, the one that ends the last entry. The start entry carries a line
    // break of its own: "stamp: \n\n=== App Start ===\n\n" must keep its inner one to equal
    // startEntry.
    if (content.endsWith(QLatin1Char('\n')))
        content.chop(1);
    const QStringList lines = content.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = stamp.match(line);
        if (match.hasMatch()) {
            // Text that has the shape of a stamp but is no date replaces the whole result with one
            // entry holding the line, so the comparison in the test fails and prints it.
            if (!QDateTime::fromString(match.captured(1), Qt::TextDate).isValid())
                return { { QString(), QStringLiteral("bad time stamp: ") + line } };
            stamped.append({ match.captured(1), line.mid(match.capturedLength()) });
        } else if (!stamped.isEmpty()) {
            // A line without a stamp continues the entry before it, which is how entries of
            // several lines are put together again. Lines ahead of the first stamp are dropped.
            stamped.last().second += QLatin1Char('\n') + line;
        }
    }
    return stamped;
}

// The text of each entry, without its time stamp.
QStringList entries(const QString &path)
{
    QStringList texts;
    for (const auto &[stamp, text] : stampedEntries(path))
        texts.append(text);
    return texts;
}

QString lastEntry(const QString &path)
{
    // With no entries the index is -1, for which value() gives an empty string, so this can be
    // polled before anything has been written.
    return entries(path).value(entries(path).size() - 1);
}

const QString startEntry = QStringLiteral("\n\n=== App Start ===\n");

// Run as a child of the test (LUMARET_APPLOG_CHILD names the folder): opens the log there, then
// lets the log take no more bytes (as a full disk would), logs entries that therefore stay on
// their way to it, and is killed. LUMARET_APPLOG_BEFORE bytes of entries are logged before, so
// that the entries left over wrap around the end of the ring.
[[noreturn]] void logThenDie(const QString &folder)
{
    AppLog::installMessageHandler();
    AppLog::openLogFile(QDir(folder));
    const QString filler(1000, QLatin1Char('f'));
    const int before = qEnvironmentVariableIntValue("LUMARET_APPLOG_BEFORE");
    // Counts the filler's characters and not the stamps: 1,000,000 makes 1000 entries. The parent
    // process works out its expected number of entries in the same way.
    for (int written = 0; written < before; written += filler.size())
        qInfo().noquote() << filler;
    // The size taken below becomes the limit, so all filler has to be in the file first. Otherwise
    // the limit would cut off entries the parent expects to find.
    AppLog::flush();
    // Writing beyond the file size limit raises this signal, which would end the process by
    // default. Ignored, it lets the write fail with an error instead, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlim_t size = rlim_t(QFileInfo(folder + QLatin1String("/app.log")).size());
    // Soft and hard limit both equal the present size, so not one more byte can be appended.
    const rlimit full { size, size };
    // An ordinary exit shows the parent that the set-up failed, since it accepts only death by a
    // signal.
    if (setrlimit(RLIMIT_FSIZE, &full) != 0)
        std::_Exit(2);
    const int count = qEnvironmentVariableIntValue("LUMARET_APPLOG_COUNT");
    for (int i = 0; i < count; ++i) {
        // Entries 9, 19, 29 and so on are warnings. Those are meant to be in the file when the
        // call returns, so failing immediate writes are mixed in with entries that merely wait.
        if (i % 10 == 9)
            qWarning("warning %d", i);
        else
            qInfo("left over %d", i);
    }
    // SIGKILL cannot be caught, so neither destructors nor exit handlers get a chance to write the
    // rest. The line after it is reached only if the signal could not be raised.
    std::raise(SIGKILL);
    std::_Exit(3);
}

}

class TestAppLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void rotation_data();
    void rotation();
    void entryFormat();
    void stampFollowsTheClock();
    void failuresAreInTheFileAtOnce();
    void entriesOfAProcessThatDiedReachTheLog_data();
    void entriesOfAProcessThatDiedReachTheLog();
    void bannerForwarding_data();
    void bannerForwarding();
    void noBannerAfterPresenterIsCleared();
    void unwritableFolderKeepsBannerAndHandler();
    void entriesFromManyThreadsStayWhole();
};

void TestAppLog::initTestCase()
{
    // Local time away from UTC, so that a stamp in the wrong zone shows.
    qputenv("TZ", "XYZ-5");
    // Makes the C library take up the new zone. POSIX counts zones westwards, so "XYZ-5" is five
    // hours ahead of UTC.
    tzset();
    // Must come before the application's handler, which passes messages on to the handler it finds
    // installed. In the opposite order nothing would be recorded.
    qInstallMessageHandler(recordingHandler);
    AppLog::installMessageHandler();
}

void TestAppLog::cleanup()
{
    // Runs after every test row. The presenters are locals of the tests, so the log must not hold
    // on to one into the next test.
    AppLog::setStatusPresenter(nullptr);
}

void TestAppLog::rotation_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("rotated");

    QTest::newRow("empty") << qint64(0) << false;
    // Pins the boundary: a file of exactly the limit is still appended to, and a single byte more
    // moves it aside.
    QTest::newRow("exactly 32 MiB") << AppLog::rotationSize << false;
    QTest::newRow("one byte over") << AppLog::rotationSize + 1 << true;
}

void TestAppLog::rotation()
{
    QFETCH(qint64, size);
    QFETCH(bool, rotated);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile log(dir.filePath(QStringLiteral("app.log")));
    QVERIFY(log.open(QIODevice::WriteOnly));
    // Gives the file its length without writing 32 MiB of content.
    QVERIFY(log.resize(size));
    log.close();
    QFile old(dir.filePath(QStringLiteral("app.log.old")));
    // An earlier generation with known text shows in both outcomes whether app.log.old was
    // replaced or left alone.
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older generation\n");
    old.close();

    AppLog::openLogFile(QDir(dir.path()));

    if (rotated) {
        QCOMPARE(QFileInfo(old.fileName()).size(), size);
        QTRY_COMPARE(entries(log.fileName()), QStringList { startEntry });
    } else {
        QCOMPARE(readAll(old.fileName()), QByteArray("an older generation\n"));
        // Reads only what follows the original length, which skips the filler and also shows that
        // the earlier content was kept. A failed open or seek gives an empty array, and the check
        // polls on.
        const auto appended = [&log, size] {
            QFile file(log.fileName());
            return file.open(QIODevice::ReadOnly) && file.seek(size) ? file.readAll()
                                                                      : QByteArray();
        };
        // The stamp varies, so only the end is compared. The last line break closes the entry; the
        // one before it belongs to the start entry's text.
        QTRY_VERIFY(appended().endsWith(": \n\n=== App Start ===\n\n"));
    }
}

void TestAppLog::entryFormat()
{
    QTemporaryDir dir;
    AppLog::openLogFile(QDir(dir.path()));
    const QString path = dir.filePath(QStringLiteral("app.log"));

    // Larger than the ring takes, and a run of entries that goes round it several times: each
    // stays whole and in its place.
    const QString large = QString(300'000, QLatin1Char('L')) + QStringLiteral("-end");
    const QString medium = QString(100'000, QLatin1Char('m'));
    QStringList expected { startEntry };
    // Without noquote() QDebug puts a QString in quotation marks and a space between the items,
    // hence the expected text: plain "quoted".
    qInfo() << "plain" << QStringLiteral("quoted");
    qDebug("Grüße ✓ %d", 42);
    qInfo().noquote() << large;
    for (int i = 0; i < 25; ++i)
        qInfo().noquote() << medium;
    qWarning("first line\nsecond line");
    expected << QStringLiteral("plain \"quoted\"") << QStringLiteral("Grüße ✓ 42") << large;
    for (int i = 0; i < 25; ++i)
        expected << medium;
    expected << QStringLiteral("first line\nsecond line");

    QTRY_COMPARE(entries(path), expected);
    // Every message also reaches the handler installed before.
    QVERIFY(forwardedMessages().endsWith(QStringLiteral("first line\nsecond line")));
}

void TestAppLog::stampFollowsTheClock()
{
    QTemporaryDir dir;
    AppLog::openLogFile(QDir(dir.path()));
    const QString path = dir.filePath(QStringLiteral("app.log"));

    // Each entry carries the local time of the second it was logged in: many entries within a
    // second, then more once the clock has gone on.
    QList<std::pair<qint64, qint64>> loggedWithin;
    for (int batch = 0; batch < 2; ++batch) {
        for (int i = 0; i < 100; ++i) {
            // The clock is read on both sides of the call, because the second may change in
            // between. Either reading is then a correct stamp.
            const qint64 before = QDateTime::currentSecsSinceEpoch();
            qInfo("entry %d", i);
            loggedWithin.append({ before, QDateTime::currentSecsSinceEpoch() });
        }
        const qint64 last = loggedWithin.last().second;
        // Waits until the clock has left the last second of this batch, so that the next batch is
        // bound to have later stamps.
        QTRY_VERIFY(QDateTime::currentSecsSinceEpoch() > last);
    }
    // Two batches of 100 and the start entry make 201. The start entry is dropped below, so that
    // index i matches loggedWithin.
    QTRY_COMPARE(stampedEntries(path).size(), 201);
    const auto stamped = stampedEntries(path).mid(1);
    const auto text = [](qint64 second) {
        return QDateTime::fromSecsSinceEpoch(second).toString(Qt::TextDate);
    };
    for (int i = 0; i < stamped.size(); ++i) {
        const auto [before, after] = loggedWithin.at(i);
        QVERIFY2(stamped.at(i).first == text(before) || stamped.at(i).first == text(after),
                 qPrintable(stamped.at(i).first));
    }
    // Shows that the entries really spanned a change of the second, without which the loop above
    // would prove little.
    QVERIFY(stamped.first().first != stamped.last().first);
}

void TestAppLog::failuresAreInTheFileAtOnce()
{
    QTemporaryDir dir;
    AppLog::openLogFile(QDir(dir.path()));
    const QString path = dir.filePath(QStringLiteral("app.log"));

    // What is read first when something went wrong: in the file when the call returns, with
    // whatever was logged before it.
    qInfo("before the failure");
    qWarning("the failure");
    // Compared once and not polled: polling would hide a warning that reached the file late.
    QCOMPARE(entries(path), (QStringList { startEntry, QStringLiteral("before the failure"),
                                           QStringLiteral("the failure") }));
    qInfo("after it");
    qCritical("a critical failure");
    QCOMPARE(lastEntry(path), QStringLiteral("a critical failure"));
}

void TestAppLog::entriesOfAProcessThatDiedReachTheLog_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("count");

    QTest::newRow("a few entries") << 0 << 5;
    // Most of the ring used before: what is left over runs round its end.
    QTest::newRow("round the ring's end") << 1'000'000 << 3000;
}

void TestAppLog::entriesOfAProcessThatDiedReachTheLog()
{
    QFETCH(int, before);
    QFETCH(int, count);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("app.log"));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUMARET_APPLOG_CHILD"), dir.path());
    environment.insert(QStringLiteral("LUMARET_APPLOG_BEFORE"), QString::number(before));
    environment.insert(QStringLiteral("LUMARET_APPLOG_COUNT"), QString::number(count));
    child.setProcessEnvironment(environment);
    // Starts this same executable again. main() sees the variable and goes into logThenDie()
    // instead of running the tests.
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    // QProcess reports death by a signal as a crash, so the child's own exits with 2 or 3 fail
    // here.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    // The child's log holds only what it could write before the file took no more.
    QStringList left;
    for (int i = 0; i < count; ++i)
        left << (i % 10 == 9 ? QStringLiteral("warning %1") : QStringLiteral("left over %1")).arg(i);
    const QStringList written = entries(path);
    // The start entry plus the filler entries, rounded up: 1,000,000 gives 1 + 1000 and 0 gives
    // just 1.
    QCOMPARE(written.size(), 1 + (before + 999) / 1000);
    QCOMPARE(written.first(), startEntry);

    // The next log of the folder takes the rest first, each entry once and in order; and only
    // once, whatever opens the log later.
    AppLog::openLogFile(QDir(dir.path()));
    // The second opening adds a start entry of its own but must not bring the left-over entries
    // again, so these stand once, before both start entries.
    AppLog::openLogFile(QDir(dir.path()));
    const QStringList expected = written + left + QStringList({ startEntry, startEntry });
    QTRY_COMPARE(entries(path), expected);
}

void TestAppLog::bannerForwarding_data()
{
    // Selects a branch of the switch in the test, since each logging macro has to be written out
    // there.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("failure");

    QTest::newRow("info for the user") << 0 << true << false;
    QTest::newRow("warning for the user") << 1 << true << true;
    QTest::newRow("debug for the user") << 2 << false << false;
    QTest::newRow("info, default category") << 3 << false << false;
    QTest::newRow("info, other category") << 4 << false << false;
    QTest::newRow("warning, other category") << 5 << false << false;
}

void TestAppLog::bannerForwarding()
{
    QFETCH(int, kind);
    QFETCH(bool, shown);
    QFETCH(bool, failure);

    QTemporaryDir dir;
    AppLog::openLogFile(QDir(dir.path()));
    StatusPresenter status;
    AppLog::setStatusPresenter(&status);
    QSignalSpy spy(&status, &StatusPresenter::newMessage);
    QSignalSpy failures(&status, &StatusPresenter::newFailure);

    const QString text = QStringLiteral("Connected to display");
    switch (kind) {
    case 0:
        qCInfo(displayToUser).noquote() << text;
        break;
    case 1:
        qCWarning(displayToUser).noquote() << text;
        break;
    case 2:
        qCDebug(displayToUser).noquote() << text;
        break;
    case 3:
        qInfo().noquote() << text;
        break;
    case 4:
        qCInfo(otherCategory).noquote() << text;
        break;
    case 5:
        qCWarning(otherCategory).noquote() << text;
        break;
    }

    // A failure shows in the banner like news, and goes on to the error notices.
    QCOMPARE(spy.size(), shown ? 1 : 0);
    if (shown)
        QCOMPARE(spy.at(0).at(0).toString(), text);
    QCOMPARE(failures.size(), failure ? 1 : 0);
    if (failure)
        QCOMPARE(failures.at(0).at(0).toString(), text);
    // Whatever the banner shows, each kind has to be in the file, the debug message included.
    QTRY_COMPARE(lastEntry(dir.filePath(QStringLiteral("app.log"))), text);
}

void TestAppLog::noBannerAfterPresenterIsCleared()
{
    QTemporaryDir dir;
    AppLog::openLogFile(QDir(dir.path()));
    // Stays alive after it is cleared from the log, so that the spy would count a message still
    // sent to it.
    auto status = std::make_unique<StatusPresenter>();
    AppLog::setStatusPresenter(status.get());
    QSignalSpy spy(status.get(), &StatusPresenter::newMessage);

    AppLog::setStatusPresenter(nullptr);
    qCInfo(displayToUser) << "After shut-down";

    QCOMPARE(spy.size(), 0);
    QTRY_COMPARE(lastEntry(dir.filePath(QStringLiteral("app.log"))),
                 QStringLiteral("After shut-down"));
}

void TestAppLog::unwritableFolderKeepsBannerAndHandler()
{
    QTemporaryDir dir;
    // Neither level of this path exists, and opening the log is expected not to create them.
    const QString missing = dir.filePath(QStringLiteral("missing/folder"));
    AppLog::openLogFile(QDir(missing));
    QVERIFY(!QFile::exists(missing + QLatin1String("/app.log")));

    StatusPresenter status;
    AppLog::setStatusPresenter(&status);
    QSignalSpy spy(&status, &StatusPresenter::newMessage);
    qCInfo(displayToUser) << "No log file";
    QCOMPARE(spy.size(), 1);
    QVERIFY(forwardedMessages().endsWith(QStringLiteral("No log file")));
}

void TestAppLog::entriesFromManyThreadsStayWhole()
{
    QTemporaryDir dir;
    AppLog::openLogFile(QDir(dir.path()));
    StatusPresenter status;
    AppLog::setStatusPresenter(&status);
    int shown = 0;
    QObject receiver;
    // With `receiver` as context the slot runs on this thread, whichever thread emits the signal,
    // so a plain int is enough for the count.
    connect(&status, &StatusPresenter::newMessage, &receiver, [&shown] { ++shown; });

    constexpr int threadCount = 8;
    constexpr int messageCount = 400;
    const QString payload(300, QLatin1Char('x'));
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < threadCount; ++t) {
        // `t` is copied because the loop goes on changing it. `payload` is shared by reference and
        // must outlive the threads, which are waited for below.
        threads.emplace_back(QThread::create([t, &payload] {
            for (int m = 0; m < messageCount; ++m) {
                // Odd numbers go to the user's category, 200 of each thread's 400, which gives the
                // 1600 banner messages expected at the end.
                if (m % 2)
                    qCInfo(displayToUser, "T%d-M%d-%s", t, m, qPrintable(payload));
                else
                    qInfo("T%d-M%d-%s", t, m, qPrintable(payload));
            }
        }));
        threads.back()->start();
    }
    for (auto &thread : threads)
        QVERIFY(thread->wait(60000));

    // Demands exactly 300 fill characters up to the end, so an entry that was cut short or mixed
    // with another does not match.
    const QRegularExpression whole(QStringLiteral("^T(\\d+)-M(\\d+)-x{300}$"));
    QSet<QString> seen;
    const QString path = dir.filePath(QStringLiteral("app.log"));
    QTRY_COMPARE(entries(path).size(), 1 + threadCount * messageCount);
    const QStringList written = entries(path);
    for (const QString &entry : written.mid(1)) {
        const QRegularExpressionMatch match = whole.match(entry);
        QVERIFY2(match.hasMatch(), qPrintable(entry.left(80)));
        seen.insert(match.captured(1) + QLatin1Char('/') + match.captured(2));
    }
    QCOMPARE(written.size() - 1, threadCount * messageCount);
    // 3200 entries with 3200 different thread and message numbers mean that none was lost or
    // written twice.
    QCOMPARE(seen.size(), threadCount * messageCount);
    // The banner's share arrives on this thread through its event queue.
    QTRY_COMPARE(shown, threadCount * messageCount / 2);
}

int main(int argc, char **argv)
{
    // Decided before any test object exists: a child that ran the tests would start children of
    // its own.
    if (qEnvironmentVariableIsSet("LUMARET_APPLOG_CHILD"))
        logThenDie(qEnvironmentVariable("LUMARET_APPLOG_CHILD"));
    QCoreApplication app(argc, argv);
    TestAppLog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_applog.moc"
