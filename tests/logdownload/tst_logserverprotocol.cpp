/*
 * Checks how log server addresses are built and how the server's JSON list is read. Two tests call
 * the LogServerProtocol functions directly. The third runs a download and then a delete through
 * the fixture's presenter against its simulator, and compares the addresses that were used with
 * the expected encoding. That test depends on order: the simulator is filled before the list is
 * refreshed, the download comes next, and the delete comes last because it removes the file.
 */
#include "logdownloadfixture.h"
#include "logserverprotocol.h"
#include "rawfile.h"

using TestSupport::readRaw;

// Qt Test runs a slot once for each row of the function with the same name plus "_data", so a new
// case usually needs only a new row. requestUrls() has no such function and runs once.
class TestLogServerProtocol : public QObject
{
    Q_OBJECT

private slots:
    void requestUrls();
    void namesTravelPercentEncoded_data();
    void namesTravelPercentEncoded();
    void listReading_data();
    void listReading();
};

void TestLogServerProtocol::requestUrls()
{
    // The base path "/" is kept and each suffix brings its own slash, hence the double slash in
    // the expected addresses. toEncoded() compares the exact bytes, so a change in slashes or
    // escaping shows up.
    const QUrl base(QStringLiteral("http://tavrel-display.local:8081/"));
    QCOMPARE(LogServerProtocol::listUrl(base).toEncoded(),
             QByteArray("http://tavrel-display.local:8081//logs.json"));
    QCOMPARE(LogServerProtocol::deleteAllUrl(base).toEncoded(),
             QByteArray("http://tavrel-display.local:8081//logs-clear"));
    QCOMPARE(LogServerProtocol::finishUrl(base).toEncoded(),
             QByteArray("http://tavrel-display.local:8081//log-control?action=finish"));
    QCOMPARE(LogServerProtocol::webPageLink(base),
             QStringLiteral("http://tavrel-display.local:8081/"));

    // Another base path stays in front of every suffix; the web page drops it.
    const QUrl nested(QStringLiteral("http://[::1]:8081/dash board/?x=1#top"));
    // The base's query and fragment must not leak into the result: "?x=1#top" is gone, while the
    // space in "dash board" becomes %20.
    QCOMPARE(LogServerProtocol::listUrl(nested).toEncoded(),
             QByteArray("http://[::1]:8081/dash%20board//logs.json"));
    QCOMPARE(LogServerProtocol::downloadUrl(nested, "a b").toEncoded(),
             QByteArray("http://[::1]:8081/dash%20board//logs/a%20b"));
    QCOMPARE(LogServerProtocol::webPageLink(nested), QStringLiteral("http://[::1]:8081/"));
}

void TestLogServerProtocol::namesTravelPercentEncoded_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("encoded");
    // A space must become %20 and a plus %2B. A bare "+" could be read as a space in a query,
    // which would turn "a+b" into "a b".
    QTest::newRow("space and plus") << "lap a+b-10s-20240101-000000.tvlo"
                                    << QByteArray("lap%20a%2Bb-10s-20240101-000000.tvlo");
    QTest::newRow("space alone") << "lap a b-10s-20240101-000000.tvlo"
                                 << QByteArray("lap%20a%20b-10s-20240101-000000.tvlo");
    QTest::newRow("percent") << "100%.tvlo" << QByteArray("100%25.tvlo");
    QTest::newRow("sub-delimiters")
            << "x!$&'()*,;=@y.tvlo" << QByteArray("x%21%24%26%27%28%29%2A%2C%3B%3D%40y.tvlo");
    QTest::newRow("query and fragment marks") << "q?#[].tvlo" << QByteArray("q%3F%23%5B%5D.tvlo");
    // Escapes are made from the UTF-8 bytes, so the single letter "ü" becomes the two escapes
    // %C3%BC.
    QTest::newRow("non-ASCII") << QString::fromUtf8("Rennstrecke-Nürburg.tvlo")
                               << QByteArray("Rennstrecke-N%C3%BCrburg.tvlo");
    QTest::newRow("unreserved left alone") << "~-._AZaz09.tvlo" << QByteArray("~-._AZaz09.tvlo");
}

void TestLogServerProtocol::namesTravelPercentEncoded()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, encoded);
    LogDownloadFixture f;
    QVERIFY(f.started);
    const QByteArray data = "the log called " + name.toUtf8();
    f.sim->clearLogFiles();
    f.sim->setLogFile(name, data);
    // A neighbour whose name the wrong decoding would hit instead.
    const QString decoy = QString(name).replace(QLatin1Char('+'), QLatin1Char(' ')) + "~";
    // For "lap a+b-10s-20240101-000000.tvlo" the decoy is "lap a b-10s-20240101-000000.tvlo~". The
    // trailing "~" keeps the two names distinct when there is no plus to replace. Its content
    // differs too, so fetching the wrong file fails the data comparison.
    f.sim->setLogFile(decoy, "decoy");
    QVERIFY(f.useFolder());
    QVERIFY(f.refresh());

    // The download path carries the name as one segment, as the display reads it back.
    QSignalSpy finished(f.presenter.get(), &LogDownloadPresenter::downloadFinished);
    // The spy is connected before the start so that no finish signal can be missed; the returned
    // id then picks out this download's signal.
    const QString id = f.presenter->startDownload(name);
    QVERIFY(!id.isEmpty());
    QVERIFY(LogDownloadFixture::finishedFor(finished, id).at(2).toBool());
    QCOMPARE(readRaw(f.pathOf(name)), data);
    QCOMPARE(f.downloadTargets().size(), 1);
    QVERIFY2(f.downloadTargets().first().endsWith("/logs/" + QString::fromLatin1(encoded)),
             qPrintable(f.downloadTargets().first()));

    // The delete query encodes it the same way: "+" is not a space there either.
    QSignalSpy deleted(f.presenter.get(), &LogDownloadPresenter::deleteFinished);
    f.presenter->deleteLog(name);
    QVERIFY(deleted.wait(10000));
    QVERIFY(deleted.first().at(1).toBool());
    // Comparing the whole list proves both halves: the named log is gone and the decoy is
    // untouched.
    QCOMPARE(f.sim->logNames(), QStringList { decoy });
    bool seen = false;
    for (const SimRequest &request : f.sim->requests(QStringLiteral("HTTP GET")))
        seen = seen || request.summary.endsWith("/logs-clear?file=" + QString::fromLatin1(encoded));
    QVERIFY(seen);
    // FullyEncoded is needed because query() by default decodes some escapes, such as %20, which
    // would hide the encoding under test.
    QCOMPARE(LogServerProtocol::deleteUrl(f.sim->logServerUrl(), name).query(QUrl::FullyEncoded),
             "file=" + QString::fromLatin1(encoded));
}

void TestLogServerProtocol::listReading_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<bool>("isObject");
    QTest::addColumn<qint64>("used");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QStringList>("rows"); // name|size|xxhash

    // The sizes exceed the 32-bit signed limit of 2147483647, so they must be carried as 64-bit
    // values. The rows keep the order of the body, "b" before "a", and unknown keys are skipped.
    QTest::newRow("usual") << QByteArray(R"({"bytesUsed": 3000000000, "bytesTotal": 8000000000,
        "fileInfo": [{"name": "b.tvlo", "size": 12, "xxhash": "00ff00ff00ff00ff", "extra": 1},
                     {"name": "a.tvlo", "size": 4000000000, "xxhash": "0123456789abcdef"}],
        "firmware": "ignored"})")
                           << true << true << qint64(3000000000) << qint64(8000000000)
                           << QStringList { "b.tvlo|12|00ff00ff00ff00ff",
                                            "a.tvlo|4000000000|0123456789abcdef" };
    QTest::newRow("empty object") << QByteArray("{}") << true << true << qint64(0) << qint64(0)
                                  << QStringList();
    // Strings are not converted to numbers: "12" and "7" both read as 0. The object in the list
    // still yields one blank entry, "|0|", while the four elements that are not objects yield
    // none.
    QTest::newRow("wrong types read as nothing")
            << QByteArray(R"({"bytesUsed": "12", "bytesTotal": true, "fileInfo": [
                    {"name": 5, "size": "7", "xxhash": 9}, 1, "x", [], null]})")
            << true << true << qint64(0) << qint64(0) << QStringList { "|0|" };
    QTest::newRow("file list not an array")
            << QByteArray(R"({"bytesUsed": 1, "bytesTotal": 2, "fileInfo": {"name": "a"}})") << true
            << true << qint64(1) << qint64(2) << QStringList();
    // Valid JSON of the wrong shape is told apart from a syntax error: parsed is true here and
    // isObject false, whereas the next two rows have both false.
    QTest::newRow("array") << QByteArray("[]") << true << false << qint64(0) << qint64(0)
                           << QStringList();
    QTest::newRow("not JSON") << QByteArray("<html></html>") << false << false << qint64(0)
                              << qint64(0) << QStringList();
    QTest::newRow("empty body") << QByteArray() << false << false << qint64(0) << qint64(0)
                                << QStringList();
}

void TestLogServerProtocol::listReading()
{
    QFETCH(QByteArray, body);
    const LogServerProtocol::LogList list = LogServerProtocol::parseList(body);
    QTEST(list.parsed, "parsed");
    // The error text must be empty exactly when parsing succeeded, so either one can be used to
    // detect failure.
    QCOMPARE(list.parseError.isEmpty(), list.parsed);
    QTEST(list.isObject, "isObject");
    QTEST(list.bytesUsed, "used");
    QTEST(list.bytesTotal, "total");
    QStringList rows;
    for (const LogEntry &log : list.logs) {
        rows << QStringLiteral("%1|%2|%3").arg(log.name).arg(log.size).arg(log.xxhash);
        // A freshly read entry carries no download state, whatever the body held.
        QCOMPARE(log.syncStatus, QStringLiteral("NotDownloaded"));
        QVERIFY(log.downloadId.isEmpty() && log.received == 0 && log.total == 0);
    }
    QTEST(rows, "rows");
}

// The guiless main creates a QCoreApplication, which gives the signal waits an event loop without
// needing a display.
QTEST_GUILESS_MAIN(TestLogServerProtocol)
#include "tst_logserverprotocol.moc"
