/*
 * Runs a LogDownloadPresenter against a simulated display and checks listing, downloading, hashing
 * and deleting of logs through its signals, its model's rows and the files left on disk. Before a
 * test function runs, init() builds a new fixture f holding simulator, presenter and temporary
 * folder, and cleanup() destroys it again. A typical test gives the simulator its logs, picks the
 * local folder, reads the list, then acts and compares. Order matters: a fault has to be injected
 * before the request it is meant for, and a signal spy made before the call whose signals it
 * counts. Hashing ends later than the call that asks for it, so tests wait for it before they
 * compare a sync status.
 */
#include "logdownloadfixture.h"
#include "httphold.h"
#include "logcapture.h"
#include "queuedbarrier.h"
#include "logfilehasher.h"
#include "randombytes.h"
#include "rawfile.h"
#include "xxh64stream.h"

#include <csignal>
#include <sys/resource.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

using TestSupport::LogCapture;
using TestSupport::randomBytes;
using TestSupport::readRaw;
using TestSupport::writeRaw;

// Qt Test runs the private slots as tests. A slot whose name ends in _data supplies the rows for
// the slot of the same name, and init() and cleanup() run around each row, so one row cannot see
// the logs, faults or files of the row before it.
class TestLogDownloadPresenter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsLogsAndStorage();
    void listFailuresKeepWhatIsShown_data();
    void listFailuresKeepWhatIsShown();
    void listIsReadUntilEveryReadEnded();
    void listOfADisplayLeftBehindIsDropped_data();
    void listOfADisplayLeftBehindIsDropped();
    void parallelDownloadsMatchXxhsum();
    void syncStatus_data();
    void syncStatus();
    void hashingRunsOffTheGuiThread();
    void unchangedFileIsReadOnce();
    void cacheEvictsFiftyWhenFull();
    void fileChangedWhileReadGetsNoStaleHash_data();
    void fileChangedWhileReadGetsNoStaleHash();
    void folderChangeReevaluatesAtOnce();
    void refusedStarts_data();
    void refusedStarts();
    void hostileNamesStayInsideTheFolder_data();
    void hostileNamesStayInsideTheFolder();
    void failedDownloadKeepsTheCopy_data();
    void failedDownloadKeepsTheCopy();
    void runningDownloadSurvivesANewList();
    void downloadIntoNewFolderAndUnlistedName();
    void deleteFinishAndDeleteAll();
    void failedCommandsAreReported();
    void followsTheDisplaysAddress();

private:
    void setLogs(const QMap<QString, QByteArray> &logs);
    QString download(const QString &name, QList<QVariant> *finished = nullptr);

    // Null between cleanup() and the next init().
    std::unique_ptr<LogDownloadFixture> f;
};

namespace {

// By name these sort as LogB, LogA, LogC, because "bench-1" comes before "bench-3" and both before
// "lap"; that is why expected lists start with LogB. LogC has a space and a plus sign in its name,
// two characters that change easily when a name is put into a URL.
const QString LogA = QStringLiteral("bench-30s-20240502-080001.tvlo");
const QString LogB = QStringLiteral("bench-1s-20240502-090000.tvlo");
const QString LogC = QStringLiteral("lap a+b-12s-20240503-101010.tvlo");

/// Lowers the size a file of this process may grow to, as a full disk would stop a write;
/// restores the old limit when it goes.
class FileSizeLimit
{
public:
    // The limit holds for the whole process, so it also stops writes that have nothing to do with
    // the download under test. Keep the object's life as short as the step that needs it, and
    // check ok() after making it.
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Writes past the limit then fail with EFBIG instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        // Read before anything changes: the destructor writes m_old back, and the new limit starts
        // as a copy of it so that the hard limit stays as it was.
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        // Lowering the soft limit alone is what makes the way back possible, as a process without
        // privileges may raise its soft limit up to the hard one but may not raise the hard one.
        limit.rlim_cur = bytes;
        m_ok = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
    bool ok() const { return m_ok; }

private:
    rlimit m_old {};
    // Stays false unless setrlimit() succeeded. A test that went on without the limit would see
    // its download succeed and blame the presenter for it.
    bool m_ok = false;
};

} // namespace

// When a check fails in here, Qt Test does not run the test function, so the tests can use f
// without checking it first.
void TestLogDownloadPresenter::init()
{
    f = std::make_unique<LogDownloadFixture>();
    QVERIFY(f->started);
    QVERIFY(f->root.isValid());
}

// Without this the next init() would build its fixture while the old one still lived, since
// assigning to a unique_ptr destroys the old object after the new one has been made.
void TestLogDownloadPresenter::cleanup()
{
    f.reset();
}

// Makes the simulator hold exactly these logs. The presenter learns nothing of it until the list
// is read again, which some tests use to make display and list disagree.
void TestLogDownloadPresenter::setLogs(const QMap<QString, QByteArray> &logs)
{
    // The simulator starts with logs of its own, which listsLogsAndStorage() relies on; they would
    // otherwise be listed beside the ones given here.
    f->sim->clearLogFiles();
    for (auto it = logs.begin(); it != logs.end(); ++it)
        f->sim->setLogFile(it.key(), it.value());
}

// Starts a download and waits for its end and for the hashing that follows. Returns the id, or an
// empty string if the start was refused or no finished signal was found for it. A download that
// ended in failure returns its id too, so a caller who needs success looks at the flag in
// finished, at the file or at the row's status.
QString TestLogDownloadPresenter::download(const QString &name, QList<QVariant> *finished)
{
    // Made before the start, because a refused start emits downloadFinished from within
    // startDownload().
    QSignalSpy spy(f->presenter.get(), &LogDownloadPresenter::downloadFinished);
    const QString id = f->presenter->startDownload(name);
    if (id.isEmpty())
        return {};
    const QList<QVariant> args = LogDownloadFixture::finishedFor(spy, id);
    if (finished)
        *finished = args;
    // The row's sync status depends on the hash of the new file, so callers may compare it as soon
    // as this returns.
    f->waitForHashes();
    return args.isEmpty() ? QString() : id;
}

void TestLogDownloadPresenter::listsLogsAndStorage()
{
    const QMap<QString, QByteArray> logs = f->sim->logFiles();
    // Uses the logs the simulator starts with; with none or one the order and the sum below would
    // prove little.
    QVERIFY(logs.size() >= 3);
    f->sim->setLogStorageTotal(64 * 1024 * 1024);
    QSignalSpy used(f->presenter.get(), &LogDownloadPresenter::bytesUsedChanged);

    QVERIFY(f->refresh());
    // QMap keeps its keys sorted, so this checks the order of the rows as well as their names.
    QCOMPARE(f->names(), logs.keys());
    qint64 total = 0;
    for (auto it = logs.begin(); it != logs.end(); ++it) {
        QCOMPARE(f->cell(it.key(), LogDownloadListModel::SizeRole).toLongLong(), it->size());
        QCOMPARE(f->status(it.key()), QStringLiteral("NotDownloaded"));
        QCOMPARE(f->cell(it.key(), LogDownloadListModel::DownloadIdRole).toString(), QString());
        total += it->size();
    }
    QCOMPARE(f->presenter->bytesUsed(), total);
    QCOMPARE(f->presenter->bytesTotal(), qint64(64 * 1024 * 1024));
    // One announcement for the whole list, carrying the final sum, not one for each log added up.
    QCOMPARE(used.size(), 1);
    QCOMPARE(used.first().first().toLongLong(), total);
    // An IPv6 address has to stand in brackets in a URL, or its colons would run into the one
    // before the port.
    QCOMPARE(f->presenter->webInterfaceLink(),
             QStringLiteral("http://[::1]:%1/").arg(f->sim->ports().logs));

    // The same figures again announce nothing.
    QVERIFY(f->refresh());
    QCOMPARE(used.size(), 1);
}

// Each row is one answer to the second read of the list, with what must be shown afterwards: the
// names, the two storage figures, a line expected in the log, and what the user is told. An empty
// warning is not checked, while an empty "told" demands that the user is told nothing.
void TestLogDownloadPresenter::listFailuresKeepWhatIsShown_data()
{
    QTest::addColumn<HttpFault>("fault");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<qint64>("used");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("told"); // the start of the failure the user is told of
    const QString unread = QStringLiteral("The display's list of logs could not be read: ");

    // Before the fault the list shows both logs, 3 bytes used of 1000.
    const QStringList kept { LogB, LogA };
    QTest::newRow("server error") << HttpFault { 503, 0, false, false, 1 } << kept << qint64(3)
                                  << qint64(1000) << "" << unread;
    // The network layer asks again on a new connection, and gets the list.
    QTest::newRow("connection dropped") << HttpFault { 0, 0, false, true, 1 } << kept << qint64(3)
                                        << qint64(1000) << "" << "";
    // The request is taken and never answered: it ends after the list's time-out.
    QTest::newRow("display silent")
            << HttpFault { 0, 0, true, false, 1 } << kept << qint64(3) << qint64(1000) << ""
            << "The display did not send its list of logs within 10 seconds.";
    QTest::newRow("not JSON") << HttpFault { 200, 0, false, false, 1, -1, "<html>" } << kept
                              << qint64(3) << qint64(1000)
                              << "logdownload: failed to parse logs.json"
                              << unread + "it is not in the form this application knows.";
    // An answer that parses but is an array empties the rows and leaves the storage figures at 3
    // and 1000. It does not count as a failed read, so the user is told nothing.
    QTest::newRow("JSON but not an object") << HttpFault { 200, 0, false, false, 1, -1, "[1, 2]" }
                                            << QStringList() << qint64(3) << qint64(1000) << ""
                                            << "";
    // An object without any keys is a list like any other: no logs, and figures that are missing
    // count as 0.
    QTest::newRow("empty object") << HttpFault { 200, 0, false, false, 1, -1, "{}" }
                                  << QStringList() << qint64(0) << qint64(0) << "" << "";
    // Of the five entries the two objects become rows, in the order sent: the first is named "x",
    // the second has no name and shows as an empty one. The number, the string and the null are
    // skipped. bytesTotal is the string "20", not a number, and so reads as 0.
    QTest::newRow("numbers among the files")
            << HttpFault { 200,
                           0,
                           false,
                           false,
                           1,
                           -1,
                           R"({"bytesUsed": 10, "bytesTotal": "20", "fileInfo": [7, {"name": "x"},)"
                           R"( "y", {"size": 3}, null]})" }
            << QStringList { "x", "" } << qint64(10) << qint64(0) << "" << "";
}

void TestLogDownloadPresenter::listFailuresKeepWhatIsShown()
{
    QFETCH(HttpFault, fault);
    QFETCH(QString, warning);
    setLogs({ { LogA, "a" }, { LogB, "bb" } });
    f->sim->setLogStorageTotal(1000);
    QVERIFY(f->refresh());
    QCOMPARE(f->names(), (QStringList { LogB, LogA }));

    // Injected after the first read, which has to succeed so that there is something to keep.
    f->sim->injectHttpFault(QStringLiteral("/logs.json"), fault);
    LogCapture log;
    // Expected to be true in the rows whose read fails as well, so its result tells that the read
    // is over and not that it went well.
    QVERIFY(f->refresh());
    if (!warning.isEmpty())
        QVERIFY2(log.contains(warning), qPrintable(log.lines().join(u'\n')));
    // The user learns that the list could not be read, and why where it is known.
    QFETCH(QString, told);
    // Retried, since the message may come a little after the read has ended. Where none is
    // expected the comparison with 0 passes at once.
    QTRY_COMPARE(log.userFailures().size(), told.isEmpty() ? 0 : 1);
    const QStringList failures = log.userFailures();
    if (!told.isEmpty())
        QVERIFY2(failures.first().startsWith(told), qPrintable(failures.first()));
    // QTEST compares with the named column of the current row, here and in the two lines below.
    QTEST(f->names(), "names");
    QTEST(f->presenter->bytesUsed(), "used");
    QTEST(f->presenter->bytesTotal(), "total");
    QVERIFY(!f->presenter->refreshing());
}

// Two reads of the list at once, the one asked for first never answered: the list shows as
// being read until that one has ended too, though the other's answer is shown meanwhile.
void TestLogDownloadPresenter::listIsReadUntilEveryReadEnded()
{
    setLogs({ { LogA, "a" } });
    // The same fault as the "display silent" row above. It takes the first request, and the second
    // gets the real list.
    f->sim->injectHttpFault(QStringLiteral("/logs.json"), { 0, 0, true, false, 1 });
    LogCapture log;
    f->presenter->refreshAvailableLogs();
    // The first request has to have arrived before the second goes out; otherwise the two could
    // change places and the fault would take the wrong one.
    WAIT_COMPARE(f->sim->requestCount(QStringLiteral("HTTP GET")), 1);
    f->presenter->refreshAvailableLogs();
    WAIT_COMPARE(f->names(), QStringList { LogA });
    QVERIFY2(f->presenter->refreshing(), "the list shows as read while a read of it runs");
    // The unanswered read ends after the list's time-out, and the user is told.
    WAIT_VERIFY(!f->presenter->refreshing());
    QCOMPARE(log.userFailures(),
             QStringList { QStringLiteral("The display did not send its list of logs within 10 seconds.") });
    // The read that timed out is the older one, and its failure must not clear what the newer one
    // brought.
    QCOMPARE(f->names(), QStringList { LogA });
}

void TestLogDownloadPresenter::listOfADisplayLeftBehindIsDropped_data()
{
    // The status the display left behind answers with at last (0: its list).
    QTest::addColumn<int>("status");
    QTest::newRow("its list") << 0;
    QTest::newRow("a failure") << 503;
}

// Two displays on the same port: the one left behind at 127.0.0.1, whose answer a relay holds
// back, and the one shown now at ::1. The list asked of the first, answered after the second's,
// replaces nothing, and its failure is told to no one: the list shown is that of the display
// shown, with its storage figures.
void TestLogDownloadPresenter::listOfADisplayLeftBehindIsDropped()
{
    QFETCH(int, status);
    setLogs({ { LogA, "a" } });
    f->sim->setLogStorageTotal(1000);
    TestSupport::HttpHold leftBehind(f->sim->ports().logs, "/logs.json");
    QVERIFY(leftBehind.listen(QHostAddress::LocalHost));
    DeviceSimulator::Options options;
    options.canBurstPeriodMs = 0;
    options.ports.logs = leftBehind.port();
    DeviceSimulator shownNow(options);
    QString error;
    QVERIFY2(shownNow.start(&error), qPrintable(error));
    shownNow.clearLogFiles();
    shownNow.setLogFile(LogB, "bb");
    shownNow.setLogFile(LogC, "ccc");
    shownNow.setLogStorageTotal(2000);

    // A presenter of its own, because the one in the fixture talks to the fixture's simulator
    // directly and would pass the relay by.
    LogDownloadPresenter presenter(shownNow.logServerUrl());
    presenter.setDeviceAddress(QStringLiteral("127.0.0.1"));
    leftBehind.hold();
    presenter.refreshAvailableLogs();
    // The address may change only once the first read is under way; changed earlier, there would
    // be no late answer to drop.
    WAIT_COMPARE(leftBehind.heldNow(), 1);

    LogCapture log;
    presenter.setDeviceAddress(QStringLiteral("[::1]"));
    presenter.refreshAvailableLogs();
    // Reads the rows of the local presenter; f->names() would give those of the fixture's.
    const auto names = [&presenter] {
        QStringList shown;
        for (const LogEntry &entry : presenter.availableLogsModel()->logs())
            shown << entry.name;
        return shown;
    };
    const QStringList listed { LogB, LogC };
    WAIT_COMPARE(names(), listed);
    QCOMPARE(presenter.bytesTotal(), qint64(2000));
    QVERIFY2(presenter.refreshing(), "the read of the display left behind has not ended");

    // Set before release(), so that it decides the answer which the display left behind gives at
    // last.
    if (status != 0)
        f->sim->injectHttpFault(QStringLiteral("/logs.json"), { status, 0, false, false, 1 });
    leftBehind.release();
    // Both reads have ended by now, so whatever the late answer could have changed has changed,
    // and the comparisons below are final.
    WAIT_VERIFY(!presenter.refreshing());
    // One request reached the display left behind, so the second read did go to the one shown now.
    QCOMPARE(f->sim->requestCount(QStringLiteral("HTTP GET")), 1);
    QCOMPARE(names(), listed);
    // The 2 bytes of LogB and the 3 of LogC. Had the late list been taken, this would be 1 and the
    // total 1000.
    QCOMPARE(presenter.bytesUsed(), qint64(5));
    QCOMPARE(presenter.bytesTotal(), qint64(2000));
    QCOMPARE(log.userFailures(), QStringList());
}

void TestLogDownloadPresenter::parallelDownloadsMatchXxhsum()
{
    QMap<QString, QByteArray> logs;
    // Both %1 in the name take i and %2 takes i + 1. For i = 3 that gives
    // "par3-4s-20240601-120003.tvlo" with 1572864 + 3 * 4099 = 1585161 bytes. Size and content
    // differ from log to log, so bytes that end up in the wrong file are noticed.
    for (int i = 0; i < 4; ++i)
        logs.insert(QStringLiteral("par%1-%2s-20240601-12000%1.tvlo").arg(i).arg(i + 1),
                    randomBytes(1536 * 1024 + i * 4099, 40 + i));
    // A log without a single byte has to finish, hash and report progress like the others.
    logs.insert(QStringLiteral("empty-0s-20240601-130000.tvlo"), QByteArray());
    setLogs(logs);
    QVERIFY(f->useFolder());
    QVERIFY(f->refresh());

    QSignalSpy progress(f->presenter.get(), &LogDownloadPresenter::downloadProgress);
    // The arguments, as used below, are id, local file, success and error text; those of
    // downloadProgress are id, bytes received and bytes in total.
    QSignalSpy finished(f->presenter.get(), &LogDownloadPresenter::downloadFinished);
    QMap<QString, QString> ids;
    for (const QString &name : logs.keys()) {
        ids.insert(name, f->presenter->startDownload(name));
        QVERIFY(!ids.value(name).isEmpty());
        QCOMPARE(f->cell(name, LogDownloadListModel::DownloadIdRole).toString(), ids.value(name));
    }
    // All of them run at once: no queue holds any back.
    QCOMPARE(finished.size(), 0);
    // A set drops duplicates, so equal sizes mean that no two downloads share an id.
    QCOMPARE(QSet<QString>(ids.cbegin(), ids.cend()).size(), logs.size());
    QVERIFY(QRegularExpression("^[0-9a-f]+-\\d{13}$").match(ids.first()).hasMatch());

    for (auto it = ids.begin(); it != ids.end(); ++it) {
        // Looked up by id, because the downloads may end in any order.
        const QList<QVariant> args = LogDownloadFixture::finishedFor(finished, it.value());
        QVERIFY2(!args.isEmpty(), qPrintable(it.key()));
        QCOMPARE(args.at(1).toUrl(), QUrl::fromLocalFile(f->pathOf(it.key())));
        QVERIFY2(args.at(2).toBool(), qPrintable(args.at(3).toString()));
        QCOMPARE(args.at(3).toString(), QString());
    }
    QVERIFY(f->waitForHashes());
    for (const LogEntry &row : f->presenter->availableLogsModel()->logs()) {
        QCOMPARE(readRaw(f->pathOf(row.name)), logs.value(row.name));
        QCOMPARE(LogDownloadFixture::xxhsum(f->pathOf(row.name)), row.xxhash);
        QCOMPARE(row.syncStatus, QStringLiteral("Synced"));
        QCOMPARE(row.received, qint64(logs.value(row.name).size()));
    }
    // Hidden files are counted too, so a temporary file left beside the logs would show here.
    QCOMPARE(QDir(f->folder()).entryList(QDir::Files | QDir::Hidden).size(), logs.size());

    // Progress reached the page: the last report of each download is its whole length.
    QHash<QString, qint64> last;
    // The reports of the downloads are mixed with one another. Each one overwrites the entry of
    // its id, which leaves the last report of each download in the map.
    for (const QList<QVariant> &args : std::as_const(progress)) {
        QCOMPARE(args.at(2).toLongLong(),
                 qint64(logs.value(ids.key(args.at(0).toString())).size()));
        last.insert(args.at(0).toString(), args.at(1).toLongLong());
    }
    // The default of -1 makes a download without any report fail, even for the empty log, whose
    // right value is 0.
    for (auto it = ids.begin(); it != ids.end(); ++it)
        QCOMPARE(last.value(it.value(), -1), qint64(logs.value(it.key()).size()));

    // The finished rows keep their progress shown for a while, then drop the id.
    const QString shown = ids.lastKey();
    QCOMPARE(f->cell(shown, LogDownloadListModel::DownloadIdRole).toString(), ids.last());
    QTRY_COMPARE_WITH_TIMEOUT(f->cell(shown, LogDownloadListModel::DownloadIdRole).toString(),
                              QString(), 10000);
    // Dropping the id must not set the progress back.
    QCOMPARE(f->cell(shown, LogDownloadListModel::ProgressRole).toDouble(), 1.0);
}

void TestLogDownloadPresenter::syncStatus_data()
{
    QTest::addColumn<QString>("listedHash"); // "good": the right one, as the display lists it
    QTest::addColumn<QString>("local"); // "none", "same", "other", "unreadable"
    QTest::addColumn<QString>("status");

    QTest::newRow("absent") << "good"
                            << "none"
                            << "NotDownloaded";
    QTest::newRow("same content") << "good"
                                  << "same"
                                  << "Synced";
    QTest::newRow("other content") << "good"
                                   << "other"
                                   << "NotSynced";
    QTest::newRow("unreadable") << "good"
                                << "unreadable"
                                << "Error";
    // The hash is compared as exact text. Upper case, or a missing leading zero as in the next
    // row, makes the right content count as different.
    QTest::newRow("hash listed in upper case") << "upper"
                                               << "same"
                                               << "NotSynced";
    QTest::newRow("hash without leading zeros") << "short"
                                                << "same"
                                                << "NotSynced";
    QTest::newRow("no hash listed") << ""
                                    << "same"
                                    << "NotSynced";
}

void TestLogDownloadPresenter::syncStatus()
{
    QFETCH(QString, listedHash);
    QFETCH(QString, local);
    // This content's XXH64 begins with a zero digit, so a short form differs from the right one.
    QByteArray data;
    QString hash;
    // One hash in sixteen begins with a zero digit, so the loop ends after a few seeds. The seeds
    // run in a fixed order, so each run settles on the same content.
    for (quint32 seed = 1;; ++seed) {
        data = randomBytes(70000, seed);
        Xxh64Stream stream;
        stream.update(data);
        hash = stream.hex();
        if (hash.startsWith(QLatin1Char('0')))
            break;
    }
    QString listed = hash;
    if (listedHash == QLatin1String("upper"))
        listed = hash.toUpper();
    else if (listedHash == QLatin1String("short"))
        listed = hash.mid(1);
    else if (listedHash.isEmpty())
        listed.clear();
    const QJsonObject info { { "name", LogA }, { "size", data.size() } };
    QJsonObject withHash = info;
    // With no hash to list, the key is left out altogether instead of being sent empty.
    if (!listed.isEmpty())
        withHash.insert("xxhash", listed);
    // The list is put together by hand because the rows need hashes that do not fit the content,
    // down to none at all.
    const QByteArray list = QJsonDocument(QJsonObject { { "bytesUsed", data.size() },
                                                        { "bytesTotal", 1 << 20 },
                                                        { "fileInfo", QJsonArray { withHash } } })
                                    .toJson();
    f->sim->injectHttpFault(QStringLiteral("/logs.json"), { 200, 0, false, false, -1, -1, list });

    // QFile::link() creates no folders, so the link for the "unreadable" row needs this one to
    // exist already.
    QDir().mkpath(f->folder());
    if (local == QLatin1String("same"))
        QVERIFY(writeRaw(f->pathOf(LogA), data));
    else if (local == QLatin1String("other"))
        QVERIFY(writeRaw(f->pathOf(LogA), randomBytes(70000, 999)));
    else if (local == QLatin1String("unreadable")) // a file whose every read fails, even for root
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), f->pathOf(LogA)));
    QVERIFY(f->useFolder());
    QVERIFY(f->refresh());
    QTEST(f->status(LogA), "status");
}

void TestLogDownloadPresenter::hashingRunsOffTheGuiThread()
{
    // Large enough that reading it takes a while on any machine.
    const QByteArray data = randomBytes(32 * 1024 * 1024, 5);
    setLogs({ { LogA, data } });
    QDir().mkpath(f->folder());
    QVERIFY(writeRaw(f->pathOf(LogA), data));
    QVERIFY(f->refresh());
    QCOMPARE(f->status(LogA), QStringLiteral("NotDownloaded")); // no folder yet

    QSignalSpy changed(f->presenter->availableLogsModel(), &QAbstractItemModel::dataChanged);
    f->presenter->set_localDownloadPath(QUrl::fromLocalFile(f->folder()));
    // The call returned before the file was read: the row changes later, from the event loop.
    QVERIFY(f->presenter->fileHasher()->busy());
    // The worker's result has to pass through the event loop, which has not run since the call. A
    // change seen here would mean that the file was read inside set_localDownloadPath().
    QCOMPARE(changed.size(), 0);
    QVERIFY(changed.wait(20000));
    QCOMPARE(f->status(LogA), QStringLiteral("Synced"));
    QVERIFY(!f->presenter->fileHasher()->busy());

    // A copy removed while it is being read is not downloaded, rather than unreadable.
    QVERIFY(writeRaw(f->pathOf(LogA), data + "x")); // another size: read again
    // Removed as soon as the new list has asked for it to be read.
    const QString path = f->pathOf(LogA);
    bool removed = false;
    // The signal comes with true when a read of the list begins and with false when it ends. On
    // false the file is deleted from within the signal, while the hashing asked for by the new
    // list is still to come or under way.
    const QMetaObject::Connection removal = connect(
            f->presenter.get(), &LogDownloadPresenter::refreshingChanged, this,
            [&](bool refreshing) { removed = !refreshing && QFile::remove(path); });
    QVERIFY(f->refresh());
    // The lambda holds references to path and removed, which end with this function, so it must
    // not stay connected for longer.
    disconnect(removal);
    QVERIFY(removed);
    QCOMPARE(f->status(LogA), QStringLiteral("NotDownloaded"));
}

void TestLogDownloadPresenter::unchangedFileIsReadOnce()
{
    const QByteArray data = randomBytes(100000, 6);
    setLogs({ { LogA, data } });
    QDir().mkpath(f->folder());
    QVERIFY(writeRaw(f->pathOf(LogA), data));
    QVERIFY(f->useFolder());
    QVERIFY(f->refresh());
    QCOMPARE(f->status(LogA), QStringLiteral("Synced"));

    // Other bytes of the same length under the old modification time: the cache answers, so the
    // file was not read again.
    const QDateTime modified = QFileInfo(f->pathOf(LogA)).lastModified();
    QVERIFY(writeRaw(f->pathOf(LogA), randomBytes(100000, 7)));
    {
        // setFileTime() needs an open file. ReadWrite keeps the content, where WriteOnly alone
        // would cut the file to nothing. The block closes the file before the list is read again.
        QFile file(f->pathOf(LogA));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    QVERIFY(f->refresh());
    QVERIFY(!f->presenter->fileHasher()->busy());
    // The bytes on disk no longer match the listed hash, so this status can come from nothing but
    // the cached one.
    QCOMPARE(f->status(LogA), QStringLiteral("Synced"));

    // A new modification time makes it be read.
    {
        QFile file(f->pathOf(LogA));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified.addSecs(5), QFileDevice::FileModificationTime));
    }
    QVERIFY(f->refresh());
    // The bytes written under the old time are read at last and found to differ.
    QCOMPARE(f->status(LogA), QStringLiteral("NotSynced"));

    // So does a new size under the old time.
    QVERIFY(writeRaw(f->pathOf(LogA), data + "x"));
    {
        // Sets the same time as the last check saw, which leaves the size, now 100001 bytes, as
        // the one difference the cache can notice.
        QFile file(f->pathOf(LogA));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified.addSecs(5), QFileDevice::FileModificationTime));
    }
    // The display gets the same longer log, so a fresh hash gives "Synced", while the hash cached
    // for the previous content would give "NotSynced".
    f->sim->setLogFile(LogA, data + "x");
    QVERIFY(f->refresh());
    QCOMPARE(f->status(LogA), QStringLiteral("Synced"));
}

void TestLogDownloadPresenter::cacheEvictsFiftyWhenFull()
{
    LogFileHasher hasher;
    QTemporaryDir dir;
    // An answer from the cache depends on the file's size and modification time, so each path
    // needs a real file behind it. One more file is written than the next loop stores, for the
    // entry that goes over the limit.
    for (int i = 0; i <= LogFileHasher::CacheLimit; ++i)
        QVERIFY(writeRaw(dir.filePath(QString::number(i)), QByteArray::number(i)));
    // The hashes are made up: i in hexadecimal, filled with zeros to 16 digits, so 10 becomes
    // "000000000000000a".
    for (int i = 0; i < LogFileHasher::CacheLimit; ++i)
        hasher.store(dir.filePath(QString::number(i)),
                     QStringLiteral("%1").arg(i, 16, 16, QChar('0')));
    QCOMPARE(hasher.cacheSize(), LogFileHasher::CacheLimit);
    const QString last = dir.filePath(QString::number(LogFileHasher::CacheLimit));
    hasher.store(last, QStringLiteral("00000000000003e8"));
    // Going over the limit drops EvictCount entries at once, and the new entry makes the plus 1.
    // The next line checks that the new entry is not among those dropped.
    QCOMPARE(hasher.cacheSize(), LogFileHasher::CacheLimit - LogFileHasher::EvictCount + 1);
    QCOMPARE(hasher.cached(last), std::optional<QString>(QStringLiteral("00000000000003e8")));

    // What a worker reads arrives through the same cache: hashed once, then answered from it.
    QSignalSpy hashed(&hasher, &LogFileHasher::hashed);
    // Stored above with a made-up hash ending in 7. Finding the real hash afterwards shows that
    // the file itself was read.
    const QString file = dir.filePath(QStringLiteral("7"));
    hasher.request(file);
    hasher.request(file); // already being read: not queued again
    QVERIFY(hashed.wait(10000));
    // Gives a second result, had the repeated request been queued, time to arrive before the
    // results are counted.
    QTest::qWait(50);
    QCOMPARE(hashed.size(), 1);
    QCOMPARE(hashed.first().at(1).toString(), LogDownloadFixture::xxhsum(file));
    QCOMPARE(hasher.cached(file), std::optional<QString>(LogDownloadFixture::xxhsum(file)));
}

void TestLogDownloadPresenter::fileChangedWhileReadGetsNoStaleHash_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("rewritten by another program") << QStringLiteral("rewritten");
    QTest::newRow("replaced by a download") << QStringLiteral("downloaded");
    QTest::newRow("deleted") << QStringLiteral("deleted");
}

void TestLogDownloadPresenter::fileChangedWhileReadGetsNoStaleHash()
{
    // A download that lands while the old copy is still being read must not be marked by the
    // old copy's hash once that read ends.
    QFETCH(QString, change);
    LogFileHasher hasher;
    QTemporaryDir dir;
    const QString path = dir.filePath(LogA);
    QVERIFY(writeRaw(path, randomBytes(1024 * 1024, 8)));
    QSignalSpy hashed(&hasher, &LogFileHasher::hashed);
    // The change below follows without waiting for this read, so the read can end before, during
    // or after it. The checks at the end have to hold in each case.
    hasher.request(path);
    // Made while the worker reads the old bytes; longer, so the change shows whatever the clock.
    const QByteArray newer = randomBytes(8 * 1024 * 1024, 9);
    QString fresh; // what the file holds now; nothing once it is gone
    if (change == QLatin1String("deleted")) {
        QVERIFY(QFile::remove(path));
    } else {
        QVERIFY(writeRaw(path, newer));
        fresh = LogDownloadFixture::xxhsum(path);
    }
    // Hands over the new hash while a read of the old copy may still be open, the case of a
    // download that replaces the file.
    if (change == QLatin1String("downloaded"))
        hasher.store(path, fresh);

    // Waits for both conditions, since a file that changed may be read again: the first result
    // need not be the last.
    QTRY_VERIFY_WITH_TIMEOUT(!hashed.isEmpty() && !hasher.busy(), 20000);
    // It is not enough that the last result is right. A stale hash reported in between would mark
    // the row wrongly, if only for a moment. For the deleted file the result has to be an empty
    // hash.
    for (const QList<QVariant> &result : std::as_const(hashed))
        QCOMPARE(result.at(1).toString(), fresh);
    // A file that is gone leaves no entry, not an entry with an empty hash.
    QCOMPARE(hasher.cached(path),
             fresh.isEmpty() ? std::nullopt : std::optional<QString>(fresh));
}

void TestLogDownloadPresenter::folderChangeReevaluatesAtOnce()
{
    setLogs({ { LogA, "alpha" }, { LogB, "beta" } });
    QVERIFY(f->refresh());
    const QString other = f->root.filePath(QStringLiteral("other"));
    QVERIFY(writeRaw(QDir(other).filePath(LogA), "alpha"));
    QVERIFY(writeRaw(QDir(other).filePath(LogB), "not beta"));

    QSignalSpy changed(f->presenter.get(), &LogDownloadPresenter::localDownloadPathChanged);
    // Returns true if the folder changed, and false for the folder already set, as checked further
    // down.
    QVERIFY(f->presenter->set_localDownloadPath(QUrl::fromLocalFile(other)));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toUrl(), QUrl::fromLocalFile(other));
    QVERIFY(f->waitForHashes());
    QCOMPARE(f->status(LogA), QStringLiteral("Synced"));
    QCOMPARE(f->status(LogB), QStringLiteral("NotSynced"));

    // The same folder again changes nothing.
    QVERIFY(!f->presenter->set_localDownloadPath(QUrl::fromLocalFile(other)));
    QCOMPARE(changed.size(), 1);

    // An empty folder holds neither.
    QVERIFY(f->useFolder());
    QCOMPARE(f->status(LogA), QStringLiteral("NotDownloaded"));
    QCOMPARE(f->status(LogB), QStringLiteral("NotDownloaded"));
}

void TestLogDownloadPresenter::refusedStarts_data()
{
    QTest::addColumn<QString>("setup"); // how the folder is made unusable
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    // These two tell how far a start got before it was refused. Without a folder, or with the log
    // already running, there is neither id nor file. If the folder cannot be made there is an id,
    // and if the file cannot be opened there is the file's URL as well.
    QTest::addColumn<bool>("hasId");
    QTest::addColumn<bool>("hasUrl");

    QTest::newRow("no folder") << "none" << LogA << "Local download path not set" << false << false;
    // Which folder or file, and why; %1 is the folder chosen.
    QTest::newRow("folder cannot be made")
            << "under a file" << LogA
            << "Cannot create destination directory: %1 (Not a directory)" << true << false;
    QTest::newRow("destination is a folder")
            << "name is a folder" << LogA
            << "Unable to open destination file: %1/" + LogA + " could not be written (Is a folder)"
            << true << true;
    QTest::newRow("already running")
            << "running" << LogA << "Download already running" << false << false;
}

void TestLogDownloadPresenter::refusedStarts()
{
    QFETCH(QString, setup);
    QFETCH(QString, name);
    QFETCH(bool, hasId);
    QFETCH(bool, hasUrl);
    setLogs({ { LogA, randomBytes(300000, 8) } });
    QString folder = f->folder();
    if (setup == QLatin1String("under a file")) {
        QVERIFY(writeRaw(f->root.filePath(QStringLiteral("file")), "x"));
        // A path that leads through a regular file cannot be created, whatever rights the test
        // runs with; root would get past a folder made read-only.
        folder = f->root.filePath(QStringLiteral("file/logs"));
    } else if (setup == QLatin1String("name is a folder")) {
        // A folder under the log's own name takes the place where the file should go.
        QVERIFY(QDir().mkpath(QDir(folder).filePath(name)));
    }
    if (setup != QLatin1String("none"))
        f->presenter->set_localDownloadPath(QUrl::fromLocalFile(folder));
    QVERIFY(f->refresh());
    QString running;
    if (setup == QLatin1String("running")) {
        // The body stops after 1000 of the 300000 bytes and nothing follows, which keeps the first
        // download running while the second is tried.
        f->sim->injectHttpFault(QStringLiteral("/logs/"), { 0, 0, false, false, 1, 1000 });
        running = f->presenter->startDownload(name);
        QVERIFY(!running.isEmpty());
        // The first download's request has to be counted before requestsBefore is taken; arriving
        // later, it would look as if the refused start had sent it.
        QTRY_COMPARE_WITH_TIMEOUT(f->downloadTargets().size(), 1, 10000);
    }
    const int requestsBefore = f->downloadTargets().size();

    QSignalSpy finished(f->presenter.get(), &LogDownloadPresenter::downloadFinished);
    QCOMPARE(f->presenter->startDownload(name), QString());
    // The refusal is emitted inside startDownload(), so it is there without waiting. A caller that
    // connects after the call would miss it.
    QCOMPARE(finished.size(), 1);
    const QList<QVariant> args = finished.takeFirst();
    QCOMPARE(!args.at(0).toString().isEmpty(), hasId);
    QCOMPARE(args.at(1).toUrl(),
             hasUrl ? QUrl::fromLocalFile(QDir(folder).filePath(name)) : QUrl());
    QCOMPARE(args.at(2).toBool(), false);
    QFETCH(QString, error);
    // replace() and not arg(), because two of the rows have no %1 and arg() prints a warning when
    // it finds no place marker.
    QCOMPARE(args.at(3).toString(), QString(error).replace(QStringLiteral("%1"), folder));
    QCOMPARE(f->downloadTargets().size(), requestsBefore);
    if (!running.isEmpty()) {
        // The row still shows the download that runs.
        QCOMPARE(f->cell(name, LogDownloadListModel::DownloadIdRole).toString(), running);
        f->presenter->cancelDownload(running);
    }
}

void TestLogDownloadPresenter::hostileNamesStayInsideTheFolder_data()
{
    QTest::addColumn<QString>("name"); // "%root%" stands for the temporary folder
    QTest::newRow("parent") << "../sentinel.txt";
    QTest::newRow("through a subfolder") << "sub/../../sentinel.txt";
    QTest::newRow("absolute") << "%root%/sentinel.txt";
    // This path would stay inside the folder and is refused all the same: a log name may not lead
    // into a subfolder.
    QTest::newRow("folder of its own") << "sub/sentinel.txt";
    QTest::newRow("dot dot") << "..";
    // On Linux a backslash is an ordinary character in a file name, so this could not leave the
    // folder there, yet it is refused too.
    QTest::newRow("backslashes") << "..\\sentinel.txt";
}

void TestLogDownloadPresenter::hostileNamesStayInsideTheFolder()
{
    QFETCH(QString, name);
    name.replace(QLatin1String("%root%"), f->root.path());
    const QString sentinel = f->root.filePath(QStringLiteral("sentinel.txt"));
    QVERIFY(writeRaw(sentinel, "keep me"));
    QVERIFY(writeRaw(f->pathOf(QStringLiteral("sub/sentinel.txt")), "keep me too"));
    // The display really offers a log under the bad name, so a presenter that took the name would
    // have content to write and the sentinel would change.
    setLogs({ { name, "overwritten" }, { LogA, "fine" } });
    QVERIFY(f->useFolder());
    QVERIFY(f->refresh());

    // Still listed, never a file here.
    QCOMPARE(f->status(name), QStringLiteral("NotDownloaded"));
    QSignalSpy finished(f->presenter.get(), &LogDownloadPresenter::downloadFinished);
    // Has to stand before the call that logs the warning. The test also fails if the message does
    // not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^logdownload: refused log name"));
    QCOMPARE(f->presenter->startDownload(name), QString());
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().at(3).toString(), QStringLiteral("Invalid log name"));
    // The name is refused before anything is asked of the display.
    QVERIFY(f->downloadTargets().isEmpty());

    // A good log alongside still downloads, and nothing outside the folder moved.
    QVERIFY(!download(LogA).isEmpty());
    QCOMPARE(readRaw(sentinel), QByteArray("keep me"));
    QCOMPARE(readRaw(f->pathOf(QStringLiteral("sub/sentinel.txt"))), QByteArray("keep me too"));
    // The temporary folder holds no file but the sentinel, so nothing was written beside it under
    // another name either.
    QCOMPARE(QDir(f->root.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList { "sentinel.txt" });
}

void TestLogDownloadPresenter::failedDownloadKeepsTheCopy_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("hadCopy");
    QTest::addColumn<QString>("error"); // the start of the error text; empty: any
    // Each failure runs with and without an earlier copy, as a failure must neither harm the one
    // nor leave a file where there was none.
    for (const bool hadCopy : { true, false }) {
        const char *copy = hadCopy ? "synced copy" : "no copy";
        QTest::addRow("server error, %s", copy) << "status 500" << hadCopy << "";
        QTest::addRow("connection lost mid-body, %s", copy) << "cut" << hadCopy << "";
        QTest::addRow("cancelled mid-body, %s", copy) << "cancel" << hadCopy << "Cancelled";
        // Which file, and the system's reason.
        QTest::addRow("file size limit, %s", copy)
                << "size limit" << hadCopy << "%1 could not be written (File too large)";
        // Without a length the end of the connection looks like the end of the log.
        QTest::addRow("connection lost mid-body without a length, %s", copy)
                << "cut without length" << hadCopy << "Incomplete download: ";
        // The new content has the same length as the listed one, so a check of the size would let
        // it pass and the hash has to find it.
        QTest::addRow("log changed since it was listed, %s", copy)
                << "changed" << hadCopy << "Downloaded log does not match its listed hash";
    }
}

void TestLogDownloadPresenter::failedDownloadKeepsTheCopy()
{
    QFETCH(QString, failure);
    QFETCH(bool, hadCopy);
    QFETCH(QString, error);
    const QByteArray data = randomBytes(2 * 1024 * 1024, 11);
    setLogs({ { LogA, data } });
    QVERIFY(f->useFolder());
    QVERIFY(f->refresh());
    if (hadCopy) {
        QVERIFY(!download(LogA).isEmpty());
        QCOMPARE(f->status(LogA), QStringLiteral("Synced"));
    }

    // Set up after the first download, which must be written whole. The pointer lets the limit be
    // used for one failure and lifted before the checks. At 256 KiB it stops the 2 MiB log after
    // an eighth.
    std::unique_ptr<FileSizeLimit> limit;
    // In the branches with 700000 the body stops there, well short of 2097152 bytes. For both
    // "cut" cases the connection then drops; for "cancel" it stays open and silent, so that the
    // download still runs when the test cancels it.
    if (failure == QLatin1String("status 500"))
        f->sim->injectHttpFault(QStringLiteral("/logs/"), { 500, 0, false, false, 1 });
    else if (failure == QLatin1String("cut"))
        f->sim->injectHttpFault(QStringLiteral("/logs/"), { 0, 0, false, true, 1, 700000 });
    else if (failure == QLatin1String("cancel"))
        f->sim->injectHttpFault(QStringLiteral("/logs/"), { 0, 0, false, false, 1, 700000 });
    else if (failure == QLatin1String("cut without length"))
        f->sim->injectHttpFault(QStringLiteral("/logs/"),
                                { 0, 0, false, true, 1, 700000, QByteArray(), true });
    else if (failure == QLatin1String("changed"))
        f->sim->setLogFile(LogA, randomBytes(data.size(), 13));
    else
        limit = std::make_unique<FileSizeLimit>(256 * 1024);
    if (limit)
        QVERIFY(limit->ok());

    QSignalSpy finished(f->presenter.get(), &LogDownloadPresenter::downloadFinished);
    const QString id = f->presenter->startDownload(LogA);
    QVERIFY(!id.isEmpty());
    if (failure == QLatin1String("cancel")) {
        // Cancel once part of the log is on disk.
        QTRY_COMPARE_WITH_TIMEOUT(f->cell(LogA, LogDownloadListModel::ReceivedRole).toLongLong(),
                                  qlonglong(700000), 20000);
        f->presenter->cancelDownload(id);
        // cancelDownload() reports the end before it returns, and the row has lost its id by then.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(f->cell(LogA, LogDownloadListModel::DownloadIdRole).toString(), QString());
        f->presenter->cancelDownload(id); // no longer running: nothing
    }
    // Finds a signal recorded earlier too, which the cancelled case needs, as its signal came
    // above.
    const QList<QVariant> args = LogDownloadFixture::finishedFor(finished, id);
    // Lifted at once, since the limit would also hit the test's own output and the second download
    // below.
    limit.reset();
    QVERIFY(!args.isEmpty());
    QCOMPARE(args.at(1).toUrl(), QUrl::fromLocalFile(f->pathOf(LogA)));
    QCOMPARE(args.at(2).toBool(), false);
    // An empty error column matches any text, so the second condition is what demands that some
    // reason is given.
    QVERIFY2(args.at(3).toString().startsWith(
                     QString(error).replace(QStringLiteral("%1"), f->pathOf(LogA)))
                     && !args.at(3).toString().isEmpty(),
             qPrintable(args.at(3).toString()));

    // The copy there was is there still, whole, and nothing half-written lies beside it. Once
    // what the end of the download queued has run and the folder is hashed, nothing more is
    // said of the download.
    QVERIFY(TestSupport::queuedWorkDone(f->presenter.get()));
    QVERIFY(f->waitForHashes());
    QCOMPARE(finished.size(), 1);
    const QStringList expected = hadCopy ? QStringList { LogA } : QStringList();
    // Hidden files are listed as well, so a partial file under a temporary name does not go
    // unnoticed.
    QCOMPARE(QDir(f->folder()).entryList(QDir::Files | QDir::Hidden), expected);
    if (hadCopy) {
        QCOMPARE(readRaw(f->pathOf(LogA)), data);
        QCOMPARE(f->status(LogA), QStringLiteral("Synced"));
    } else {
        QCOMPARE(f->status(LogA), QStringLiteral("NotDownloaded"));
    }

    // Once the fault is gone the same log downloads.
    if (failure == QLatin1String("changed"))
        f->sim->setLogFile(LogA, data);
    QVERIFY(!download(LogA).isEmpty());
    QCOMPARE(LogDownloadFixture::xxhsum(f->pathOf(LogA)),
             f->presenter->availableLogsModel()->logs().first().xxhash);
}

void TestLogDownloadPresenter::runningDownloadSurvivesANewList()
{
    const QByteArray data = randomBytes(1024 * 1024, 12);
    setLogs({ { LogA, data }, { LogB, "b" } });
    QVERIFY(f->useFolder());
    QVERIFY(f->refresh());
    // The log stops after 300000 of 1048576 bytes and stays open, which gives the test a running
    // download with progress that does not move.
    f->sim->injectHttpFault(QStringLiteral("/logs/"), { 0, 0, false, false, 1, 300000 });
    const QString id = f->presenter->startDownload(LogA);
    QVERIFY(!id.isEmpty());
    // Everything that arrived shows, though nothing follows it.
    QTRY_COMPARE_WITH_TIMEOUT(f->cell(LogA, LogDownloadListModel::ReceivedRole).toLongLong(),
                              qlonglong(300000), 20000);
    QCOMPARE(f->cell(LogA, LogDownloadListModel::TotalRole).toLongLong(), qlonglong(data.size()));

    // A new list replaces the rows; the running download keeps its row and its progress.
    QVERIFY(f->refresh());
    QCOMPARE(f->cell(LogA, LogDownloadListModel::DownloadIdRole).toString(), id);
    QCOMPARE(f->cell(LogA, LogDownloadListModel::ReceivedRole).toLongLong(), qlonglong(300000));
    QCOMPARE(f->cell(LogA, LogDownloadListModel::TotalRole).toLongLong(), qlonglong(data.size()));
    QCOMPARE(f->cell(LogB, LogDownloadListModel::DownloadIdRole).toString(), QString());

    // A second download of the same log is refused while the first runs.
    QSignalSpy finished(f->presenter.get(), &LogDownloadPresenter::downloadFinished);
    QCOMPARE(f->presenter->startDownload(LogA), QString());
    // takeFirst() empties the spy, so the one signal counted after the cancel below is the
    // cancel's own.
    QCOMPARE(finished.takeFirst().at(3).toString(), QStringLiteral("Download already running"));
    f->presenter->cancelDownload(id);
    QCOMPARE(finished.size(), 1);
    QVERIFY(!download(LogA).isEmpty());
    QCOMPARE(readRaw(f->pathOf(LogA)), data);
}

void TestLogDownloadPresenter::downloadIntoNewFolderAndUnlistedName()
{
    setLogs({ { LogA, "listed" }, { LogB, "not listed yet" } });
    // None of the three folders exists yet. Setting the path must not fail for that, and the
    // download has to create them.
    f->presenter->set_localDownloadPath(
            QUrl::fromLocalFile(f->root.filePath(QStringLiteral("new/deeper/logs"))));
    QVERIFY(f->refresh());
    // Added after the list was read: the display has the log, but the model has no row for it.
    f->sim->setLogFile(LogC, "listed later");

    QSignalSpy changed(f->presenter->availableLogsModel(), &QAbstractItemModel::dataChanged);
    QList<QVariant> finished;
    QVERIFY(!download(LogC, &finished).isEmpty());
    QVERIFY(finished.at(2).toBool());
    const QString path = f->root.filePath(QStringLiteral("new/deeper/logs/") + LogC);
    QCOMPARE(finished.at(1).toUrl(), QUrl::fromLocalFile(path));
    QCOMPARE(readRaw(path), QByteArray("listed later"));
    // No row holds it, so no row changed for it; the listed rows were evaluated again.
    for (const QList<QVariant> &args : std::as_const(changed))
        QCOMPARE(args.at(2).value<QList<int>>(),
                 QList<int> { LogDownloadListModel::SyncStatusRole });
    QVERIFY(f->refresh());
    QCOMPARE(f->status(LogC), QStringLiteral("Synced"));
    QCOMPARE(f->status(LogA), QStringLiteral("NotDownloaded"));
}

void TestLogDownloadPresenter::deleteFinishAndDeleteAll()
{
    setLogs({ { LogA, "a" }, { LogB, "bb" }, { LogC, "ccc" } });
    QVERIFY(f->refresh());
    QSignalSpy deleted(f->presenter.get(), &LogDownloadPresenter::deleteFinished);
    QSignalSpy refreshing(f->presenter.get(), &LogDownloadPresenter::refreshingChanged);

    // One log: the display drops it, and the list follows half a second later.
    f->presenter->deleteLog(LogC);
    QVERIFY(deleted.wait(10000));
    // The arguments are the log's name, success and error text.
    QCOMPARE(deleted.takeFirst(), (QList<QVariant> { LogC, true, QString() }));
    QTRY_COMPARE_WITH_TIMEOUT(f->names(), (QStringList { LogB, LogA }), 10000);
    QCOMPARE(f->sim->logNames(), (QStringList { LogB, LogA }));
    QVERIFY(f->sim->requests(QStringLiteral("HTTP GET")).last().summary.contains("/logs.json"));

    // Finishing the current log adds one.
    f->presenter->finishCurrentLog();
    QTRY_COMPARE_WITH_TIMEOUT(f->names().size(), 3, 10000);
    // The last request is the list read after the command, so the command is the one before it.
    QVERIFY(f->sim->requests(QStringLiteral("HTTP GET"))
                    .at(f->sim->requestCount("HTTP GET") - 2)
                    .summary.endsWith("/log-control?action=finish"));
    // Lets this read end first, so that the list compared after the next command is the one that
    // command brought about.
    QTRY_VERIFY(!f->presenter->refreshing());

    // All of them.
    f->presenter->deleteAllLogs();
    QVERIFY(deleted.wait(10000));
    // An empty name means that the command was for all logs.
    QCOMPARE(deleted.takeFirst(), (QList<QVariant> { QString(), true, QString() }));
    QTRY_COMPARE_WITH_TIMEOUT(f->names(), QStringList(), 10000);
    QTRY_VERIFY(!f->presenter->refreshing());
    QCOMPARE(f->presenter->bytesUsed(), qint64(0));
    QVERIFY(f->sim->logNames().isEmpty());
}

void TestLogDownloadPresenter::failedCommandsAreReported()
{
    setLogs({ { LogA, "a" } });
    QVERIFY(f->refresh());
    QSignalSpy deleted(f->presenter.get(), &LogDownloadPresenter::deleteFinished);
    QSignalSpy refreshing(f->presenter.get(), &LogDownloadPresenter::refreshingChanged);

    f->presenter->deleteLog(QStringLiteral("no such log"));
    QVERIFY(deleted.wait(10000));
    QCOMPARE(deleted.first().at(0).toString(), QStringLiteral("no such log"));
    QCOMPARE(deleted.first().at(1).toBool(), false);
    // The text comes from the failed request, so the test demands some reason but no fixed
    // wording.
    QVERIFY(!deleted.first().at(2).toString().isEmpty());

    f->sim->injectHttpFault(QStringLiteral("/logs-clear"), { 500, 0, false, false, 1 });
    f->presenter->deleteAllLogs();
    QVERIFY(deleted.wait(10000));
    QCOMPARE(deleted.last().at(0).toString(), QString());
    QCOMPARE(deleted.last().at(1).toBool(), false);
    QCOMPARE(f->sim->logNames(), QStringList { LogA });

    f->sim->injectHttpFault(QStringLiteral("/log-control"), { 500, 0, false, false, 1 });
    QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression("^logdownload: network error sending start command \\S"));
    f->presenter->finishCurrentLog();
    // Four requests: the list read at the start, the two failed deletions and this command. Had a
    // failed deletion asked for a new list, that would show in the wait below.
    QTRY_VERIFY_WITH_TIMEOUT(f->sim->requestCount(QStringLiteral("HTTP GET")) >= 4, 10000);
    // A failed command asks for no new list.
    QVERIFY(!refreshing.wait(3 * LogDownloadPresenter::CommandRefreshDelayMs));
    QCOMPARE(f->names(), QStringList { LogA });
}

void TestLogDownloadPresenter::followsTheDisplaysAddress()
{
    // Made with the display's name, as at start-up, before any display is found.
    QUrl named = f->sim->logServerUrl();
    // Names under .invalid are reserved and resolve to nothing, so a request sent to this host
    // could not reach any display.
    named.setHost(QStringLiteral("display.invalid"));
    LogDownloadPresenter presenter(named);
    QCOMPARE(presenter.webInterfaceLink(),
             QStringLiteral("http://display.invalid:%1/").arg(f->sim->ports().logs));
    // An empty address means that no display is known.
    presenter.setDeviceAddress(QString());
    QDir().mkpath(f->folder());
    presenter.set_localDownloadPath(QUrl::fromLocalFile(f->folder()));

    // Nothing goes out while no display is known: the name is never looked up.
    QSignalSpy finished(&presenter, &LogDownloadPresenter::downloadFinished);
    QSignalSpy deleted(&presenter, &LogDownloadPresenter::deleteFinished);
    presenter.refreshAvailableLogs();
    QVERIFY(!presenter.refreshing());
    QCOMPARE(presenter.startDownload(LogA), QString());
    QCOMPARE(finished.takeFirst().at(3).toString(), QStringLiteral("No display connected"));
    presenter.deleteLog(LogA);
    // Unlike downloadFinished above, which is there when startDownload() returns, this signal
    // comes from the event loop: wait() sees only what is emitted after it was called.
    QVERIFY(deleted.wait(5000));
    QCOMPARE(deleted.takeFirst(), (QList<QVariant> { LogA, false, "No display connected" }));
    QCOMPARE(f->sim->requestCount(QStringLiteral("HTTP GET")), 0);

    // The address discovery found replaces the name, on the same port.
    QSignalSpy link(&presenter, &LogDownloadPresenter::webInterfaceLinkChanged);
    presenter.setDeviceAddress(QStringLiteral("[::1]"));
    QCOMPARE(link.size(), 1);
    QCOMPARE(presenter.webInterfaceLink(),
             QStringLiteral("http://[::1]:%1/").arg(f->sim->ports().logs));
    presenter.refreshAvailableLogs();
    QVERIFY(presenter.refreshing());
    QTRY_VERIFY_WITH_TIMEOUT(!presenter.refreshing(), 10000);
    // The logs here are those the simulator starts with, as this test sets none.
    QCOMPARE(presenter.availableLogsModel()->rowCount(), f->sim->logNames().size());
    const QString name = f->sim->logNames().first();
    const QString id = presenter.startDownload(name);
    QVERIFY(!id.isEmpty());
    QVERIFY(LogDownloadFixture::finishedFor(finished, id).at(2).toBool());
    QCOMPARE(readRaw(f->pathOf(name)), f->sim->logFiles().value(name));

    // An IPv4 address goes into the link without brackets. Nothing is requested from it.
    presenter.setDeviceAddress(QStringLiteral("192.168.1.20"));
    QCOMPARE(presenter.webInterfaceLink(),
             QStringLiteral("http://192.168.1.20:%1/").arg(f->sim->ports().logs));
}

// Creates a QCoreApplication, which gives the tests an event loop without needing a screen. The
// .moc file has to be included here because a class with Q_OBJECT is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestLogDownloadPresenter)
#include "tst_logdownloadpresenter.moc"
