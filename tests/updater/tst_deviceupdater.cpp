/*
 * Runs DeviceUpdater against a local UpdateServer and a throw-away home directory, and checks
 * which firmware images end up in the folder, which are reported and what is logged. The updater
 * meets the tests through two shared places: the update address in QSettings, written before the
 * updater is built, and the firmware folder on disk. Construction sorts out the folder and queues
 * the start-up report; checkForUpdates() then sends a query and, if the offer is newer, a
 * download. Tests let the start-up report pass before they attach a spy for a check, then count
 * finished replies to know when the check is over.
 */
#include "deviceupdater.h"
#include "filesizelimit.h"
#include "logcapture.h"
#include "queuedbarrier.h"
#include "randombytes.h"
#include "selfsignedcertificate.h"
#include "rawfile.h"
#include "updateserver.h"

#include <algorithm>

#include <QCryptographicHash>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::LogCapture;
using TestSupport::randomBytes;
using TestSupport::readRaw;
using TestSupport::writeRaw;

namespace {

// The version goes in unchanged, so a build number may be part of it: "1.2.0-5" gives
// tavrel-display-firmware-1.2.0-5.vxf. Names with a commit or beta part are spelled out where they
// are needed.
QString imageName(const QString &version)
{
    return QStringLiteral("tavrel-display-firmware-") + version + QStringLiteral(".vxf");
}

// Worked out anew at each call, because the result depends on HOME and the application names that
// initTestCase() sets; a value computed earlier would point elsewhere. It has no trailing slash,
// unlike DeviceUpdater::firmwareFolder().
QString firmwareFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
            QStringLiteral("/firmware");
}

// Hidden files are included so that a leftover temporary file fails the comparison. The result is
// sorted by name, so expected lists must be too: "1.2.0.vxf" comes before "1.2.0_beta.vxf". A
// missing folder gives an empty list.
QStringList folderContent()
{
    QStringList names = QDir(firmwareFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    return names;
}

using Report = std::pair<QString, QString>; // version, file name

// Turns each recorded signal into a pair that QCOMPARE can check. The folder part of the path is
// dropped because it lies in a temporary directory that differs from run to run.
QList<Report> reports(const QSignalSpy &spy)
{
    QList<Report> out;
    for (const QList<QVariant> &args : spy)
        out.append({ args.at(0).toString(), QFileInfo(args.at(1).toString()).fileName() });
    return out;
}

/// Waits until the updater's network manager has finished this many replies.
bool waitForReplies(DeviceUpdater &updater, int count)
{
    // Reaches the updater's own manager through the QObject tree, so the manager must stay a
    // descendant of the updater; otherwise every wait here fails at once.
    auto *manager = updater.findChild<QNetworkAccessManager *>();
    if (!manager)
        return false;
    // Counts from this call on, not from the updater's start. Attaching after checkForUpdates()
    // loses nothing as long as the event loop has not run in between, since replies finish only
    // from there. A second call therefore waits for new replies only.
    QSignalSpy finished(manager, &QNetworkAccessManager::finished);
    return QTest::qWaitFor([&] { return finished.count() >= count; }, 15000);
}

/// Whether the updater has no request under way once whatever its last answer queued on this
/// thread has run: a further request would hold a reply that has not finished.
bool noRequestUnderWay(DeviceUpdater &updater)
{
    // Must come before the search below: a follow-up request may still be waiting in the event
    // queue and would not be seen yet.
    if (!TestSupport::queuedWorkDone(&updater))
        return false;
    const QList<QNetworkReply *> replies = updater.findChildren<QNetworkReply *>();
    // Finished replies may still be children while they wait for deletion, so their presence alone
    // means nothing; only a running one counts. With no replies at all the answer is true.
    return std::none_of(replies.cbegin(), replies.cend(),
                        [](const QNetworkReply *reply) { return reply->isRunning(); });
}

}


// The tests share one home directory and one settings store, but no updater or server: each builds
// its own, and init() clears the folder and the address between them.
class TestDeviceUpdater : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void fileNames_data();
    void fileNames();
    void folderAtStartUp_data();
    void folderAtStartUp();
    void againstTheService_data();
    void againstTheService();
    void repeatedCheckReportsAgainWithoutDownloading();
    void stalledDownloadGivesWayToTheNextCheck();
    void imageThatCannotBeStoredIsNotReported();
    void serviceAddressAsTheUserTypedIt();
    void untrustedCertificateIsNeverAccepted();

private:
    // A member, so that the directory outlives all test functions; HOME points into it until the
    // test object is destroyed.
    QTemporaryDir m_home;
};

// Has to run before any path or setting is looked up. The XDG variables are unset because they
// would take precedence over HOME and lead out of the temporary directory; the organization and
// application names become part of both the data path and the settings path.
void TestDeviceUpdater::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumaret"));
}

// Qt Test calls this before each test function and again before each data row, so no row sees
// images or an address left by the one before. The folder itself is gone afterwards, not just
// empty.
void TestDeviceUpdater::init()
{
    QDir(firmwareFolder()).removeRecursively();
    QSettings().remove(QLatin1String(DeviceUpdater::updateUrlSetting));
}

void TestDeviceUpdater::fileNames_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("version");

    QTest::newRow("plain") << imageName(QStringLiteral("1.2.0")) << "1.2.0";
    // The build number 7 belongs to the version, while the commit part "-g3fa9c01" and the "_beta"
    // suffix are dropped.
    QTest::newRow("build, commit and beta")
            << "tavrel-display-firmware-1.2.0-7-g3fa9c01_beta.vxf" << "1.2.0-7";
    // Upper-case digits are no commit part.
    QTest::newRow("upper-case commit") << "tavrel-display-firmware-1.2.0-gABC.vxf"
                                       << "1.2.0-gABC";
    // A name that does not follow the pattern comes back whole instead of as an empty version.
    QTest::newRow("foreign name") << "notes.txt" << "notes.txt";
}

void TestDeviceUpdater::fileNames()
{
    QFETCH(QString, fileName);
    QFETCH(QString, version);
    QCOMPARE(DeviceUpdater::versionFromFileName(fileName), version);

    // Each line of the list is a file name, a space and its version. The foreign first line makes
    // sure that the match is by name and not by position; a name not in the list yields an empty
    // string.
    const QString list = QStringLiteral("other 0.9.0\n") + fileName + u' ' + version + u'\n';
    QCOMPARE(DeviceUpdater::findVersionInList(list, fileName), version);
    QCOMPARE(DeviceUpdater::findVersionInList(list, QStringLiteral("absent")), QString());
}

void TestDeviceUpdater::folderAtStartUp_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QList<Report>>("reported");

    const QString v100 = imageName(QStringLiteral("1.0.0"));
    const QString v110 = imageName(QStringLiteral("1.1.0"));
    const QString v120 = imageName(QStringLiteral("1.2.0"));
    const QString v120beta = QStringLiteral("tavrel-display-firmware-1.2.0_beta.vxf");

    // init() has removed the folder and this row writes nothing, so it also shows that the
    // constructor creates it.
    QTest::newRow("missing folder") << QStringList() << QStringList() << QList<Report>();
    QTest::newRow("one image") << QStringList { v110 } << QStringList { v110 }
                               << QList<Report> { { "1.1.0", v110 } };
    QTest::newRow("three versions") << QStringList { v110, v120, v100 } << QStringList { v120 }
                                    << QList<Report> { { "1.2.0", v120 } };
    // Both files of the newest version stay and are reported; the receiver keeps the last.
    QTest::newRow("beta beside plain")
            << QStringList { v100, v120beta, v120 } << QStringList { v120, v120beta }
            << QList<Report> { { "1.2.0", v120 }, { "1.2.0", v120beta } };
    // 1.2.0-5 ranks above plain 1.2.0, so the plain file is the one removed.
    QTest::newRow("build number counts")
            << QStringList { imageName("1.2.0-5"), v120 } << QStringList { imageName("1.2.0-5") }
            << QList<Report> { { "1.2.0-5", imageName("1.2.0-5") } };
}

void TestDeviceUpdater::folderAtStartUp()
{
    QFETCH(QStringList, present);
    QFETCH(QStringList, kept);
    QFETCH(QList<Report>, reported);

    // Each image holds just its own name as bytes; only the names matter to the start-up sorting.
    // The folder does not exist at this point, so writeRaw() has to create it.
    for (const QString &name : present)
        QVERIFY(writeRaw(firmwareFolder() + u'/' + name, name.toUtf8()));
    // A service nobody answers at: only the folder counts here.
    QSettings().setValue(QLatin1String(DeviceUpdater::updateUrlSetting),
                         QStringLiteral("http://127.0.0.1:9/updates"));

    // The constructor itself creates the folder and removes the older versions: the checks that
    // follow pass before the event loop has run.
    DeviceUpdater updater;
    QVERIFY(QFileInfo(firmwareFolder()).isDir());
    QCOMPARE(updater.firmwareFolder(), firmwareFolder() + u'/');
    QCOMPARE(folderContent(), kept);

    // Reported only once the event loop runs, when start-up has connected the receiver.
    QSignalSpy ready(&updater, &DeviceUpdater::latestFirmwareReadyForInstall);
    // A report emitted directly by the constructor would be missed by the spy and show up as
    // absent in the comparison below.
    QCOMPARE(ready.count(), 0);
    QCoreApplication::processEvents();
    QList<Report> got = reports(ready);
    // Sorted by version, then file name, so the order in which two reports arrive is not checked;
    // the expected lists must be in that order.
    std::sort(got.begin(), got.end());
    QCOMPARE(got, reported);
    for (const QList<QVariant> &args : ready)
        QVERIFY(QFileInfo(args.at(1).toString()).isAbsolute());
}

void TestDeviceUpdater::againstTheService_data()
{
    // What the service does, what the folder holds before and after, the replies the check
    // takes (query, or query and download) and the reports it causes.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("local");
    QTest::addColumn<int>("replies");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QList<Report>>("reported");
    QTest::addColumn<QString>("logged");

    const QString v120 = imageName(QStringLiteral("1.2.0"));
    const QString v130 = imageName(QStringLiteral("1.3.0"));
    // With 1.2.0 on disk the service's 1.3.0 counts as newer. In the rows that offer it, a folder
    // left at 1.2.0 thus means that the answer was turned down, not that it was out of date.
    const QStringList only120 { v120 };

    // The service offers 1.3.0 in every row.
    QTest::newRow("older display image is replaced")
            << "" << only120 << 2 << QStringList { v120, v130 }
            << QList<Report> { { "1.3.0", v130 } } << "";
    QTest::newRow("empty folder") << "" << QStringList() << 2 << QStringList { v130 }
                                  << QList<Report> { { "1.3.0", v130 } } << "";
    // The local file contains only its own name, not the offered image, so it is the version that
    // decides against a download. The image is still reported.
    QTest::newRow("current image is not fetched again")
            << "" << QStringList { v130 } << 1 << QStringList { v130 }
            << QList<Report> { { "1.3.0", v130 } } << "";
    QTest::newRow("newer local image wins")
            << "" << QStringList { imageName("1.4.0") } << 1 << QStringList { imageName("1.4.0") }
            << QList<Report> { { "1.4.0", imageName("1.4.0") } } << "";
    // The name is refused after the query alone, before any download. A refused answer causes no
    // report at all, not even of the local 1.2.0, whereas a valid answer with nothing newer does
    // report the local image.
    QTest::newRow("file name with folders")
            << "name:../tavrel-display-firmware-1.3.0.vxf" << only120 << 1 << only120
            << QList<Report>() << "file name is not a plain name";
    QTest::newRow("absolute file name")
            << "name:/tmp/tavrel-display-firmware-1.3.0.vxf" << only120 << 1 << only120
            << QList<Report>() << "file name is not a plain name";
    // Sixty-four zeros have the form of a digest, so the image is fetched and only then rejected:
    // two replies. With no digest, as in the next row, the download is never requested.
    QTest::newRow("wrong digest") << "digest:" + QString(64, u'0') << only120 << 2 << only120
                                  << QList<Report>() << "does not match its SHA-256 digest";
    QTest::newRow("no digest") << "digest:" << only120 << 1 << only120 << QList<Report>()
                               << "without a SHA-256 digest";
    QTest::newRow("truncated download") << "truncate" << only120 << 2 << only120
                                        << QList<Report>() << "";
    QTest::newRow("redirect elsewhere") << "redirect" << only120 << 2 << only120
                                        << QList<Report>() << "";
    QTest::newRow("download error") << "download:500" << only120 << 2 << only120
                                    << QList<Report>() << "Internal Server Error";
    QTest::newRow("query error") << "query:503" << only120 << 1 << only120 << QList<Report>()
                                 << "Service Unavailable";
    QTest::newRow("not JSON") << "body:<html>" << only120 << 1 << only120 << QList<Report>()
                              << "";
    QTest::newRow("no updates array") << R"(body:{"latest":[]})" << only120 << 1 << only120
                                      << QList<Report>() << "";
    QTest::newRow("updates not an array") << R"(body:{"updates":{"version":"9.0.0"}})" << only120
                                          << 1 << only120 << QList<Report>() << "";
    QTest::newRow("empty updates") << R"(body:{"updates":[]})" << only120 << 1 << only120
                                   << QList<Report>() << "";
    // Only the first element counts: it offers nothing newer, so the second is never fetched.
    QTest::newRow("first element only")
            << R"(body:{"updates":[{"filename":"tavrel-display-firmware-1.0.0.vxf","url":"files/a","version":"1.0.0","sha256":")"
                       + QString(64, u'a') + R"("},{"filename":"x.vxf","url":"files/x","version":"9.0.0","sha256":")"
                       + QString(64, u'a') + R"("}]})"
            << only120 << 1 << only120 << QList<Report> { { "1.2.0", v120 } } << "";
}

void TestDeviceUpdater::againstTheService()
{
    QFETCH(QString, fault);
    QFETCH(QStringList, local);
    QFETCH(int, replies);
    QFETCH(QStringList, after);
    QFETCH(QList<Report>, reported);
    QFETCH(QString, logged);

    const QString v130 = imageName(QStringLiteral("1.3.0"));
    const QByteArray image = randomBytes(300 * 1024, 130);
    UpdateServer server;
    QVERIFY(server.listen());
    server.setImage(v130, QStringLiteral("1.3.0"), image);
    // Everything after the first colon: "download:500" gives "500", and "digest:" gives an empty
    // string. An empty fault matches no branch below, which leaves the server with its correct
    // offer.
    const QString argument = fault.section(u':', 1);
    if (fault.startsWith(QLatin1String("name:")))
        server.setOfferedFileName(argument);
    else if (fault.startsWith(QLatin1String("digest:")))
        server.setOfferedDigest(argument);
    else if (fault == QLatin1String("truncate"))
        server.setTruncateDownloadAt(image.size() / 2);
    else if (fault == QLatin1String("redirect"))
        server.setDownloadRedirect(QStringLiteral("http://localhost:%1/updates/files/%2")
                                           .arg(server.port())
                                           .arg(v130));
    else if (fault.startsWith(QLatin1String("download:")))
        server.setDownloadStatus(argument.toInt());
    else if (fault.startsWith(QLatin1String("query:")))
        server.setQueryStatus(argument.toInt());
    else if (fault.startsWith(QLatin1String("body:")))
        server.setAnswerBody(fault.mid(5).toUtf8());

    for (const QString &name : local)
        QVERIFY(writeRaw(firmwareFolder() + u'/' + name, name.toUtf8()));
    // A file just outside the folder shows whether a hostile name reached past it.
    const QString outside = QFileInfo(firmwareFolder()).absolutePath() + u'/' + v130;
    // This is where "../" in an offered name would lead. init() clears only the firmware folder,
    // so a file left here by an earlier run or row would fail the check below.
    QFile::remove(outside);
    QSettings().setValue(QLatin1String(DeviceUpdater::updateUrlSetting), server.baseUrl());

    LogCapture log;
    DeviceUpdater updater;
    QCOMPARE(updater.queryUrl(), server.baseUrl() + QStringLiteral("?product=tavrel-vx"));
    QCoreApplication::processEvents(); // the start-up report
    // Attached only after the start-up report has gone out; otherwise the local 1.2.0 would appear
    // among the reports in the rows that expect none.
    QSignalSpy ready(&updater, &DeviceUpdater::latestFirmwareReadyForInstall);
    updater.checkForUpdates();
    QVERIFY(waitForReplies(updater, replies));
    QVERIFY(noRequestUnderWay(updater)); // nothing further may follow
    QCOMPARE(server.requests().first(), QStringLiteral("GET /updates?product=tavrel-vx"));
    // One of the replies is the query, the rest are downloads: 2 replies mean 1 download, 1 reply
    // means none.
    QCOMPARE(server.downloadCount(), replies - 1);

    QCOMPARE(folderContent(), after);
    QCOMPARE(reports(ready), reported);
    QVERIFY(!QFileInfo::exists(outside));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/") + v130));
    // Without a download, a 1.3.0 file in the folder is the one written above with its name as
    // content, so the comparison applies only when the image came from the server.
    if (server.downloadCount() > 0 && after.contains(v130))
        QCOMPARE(readRaw(firmwareFolder() + u'/' + v130), image);
    if (!logged.isEmpty())
        QVERIFY2(log.contains(logged), qPrintable(log.lines().join(u'\n')));
}

void TestDeviceUpdater::repeatedCheckReportsAgainWithoutDownloading()
{
    const QString v130 = imageName(QStringLiteral("1.3.0"));
    UpdateServer server;
    QVERIFY(server.listen());
    server.setImage(v130, QStringLiteral("1.3.0"), randomBytes(4096, 7));
    QSettings().setValue(QLatin1String(DeviceUpdater::updateUrlSetting), server.baseUrl());

    DeviceUpdater updater;
    QCoreApplication::processEvents();
    QSignalSpy ready(&updater, &DeviceUpdater::latestFirmwareReadyForInstall);
    updater.checkForUpdates();
    QVERIFY(waitForReplies(updater, 2));
    updater.checkForUpdates();
    // Only the query this time: the image stored by the first check is now the local version. The
    // wait counts afresh, hence 1 and not 3.
    QVERIFY(waitForReplies(updater, 1));
    QCOMPARE(server.downloadCount(), 1);
    QCOMPARE(reports(ready), (QList<Report> { { "1.3.0", v130 }, { "1.3.0", v130 } }));
    QCOMPARE(updater.pendingDownloadPath(), firmwareFolder() + u'/' + v130);
}

void TestDeviceUpdater::stalledDownloadGivesWayToTheNextCheck()
{
    const QString v130 = imageName(QStringLiteral("1.3.0"));
    const QByteArray image = randomBytes(64 * 1024, 8);
    UpdateServer server;
    QVERIFY(server.listen());
    server.setImage(v130, QStringLiteral("1.3.0"), image);
    server.setStallDownloadAt(image.size() / 2);
    QSettings().setValue(QLatin1String(DeviceUpdater::updateUrlSetting), server.baseUrl());

    LogCapture log;
    DeviceUpdater updater;
    QCoreApplication::processEvents();
    QSignalSpy ready(&updater, &DeviceUpdater::latestFirmwareReadyForInstall);
    auto *manager = updater.findChild<QNetworkAccessManager *>();
    QVERIFY(manager);
    // One spy spans both checks, so its count adds up: query and stalled download make 2, the
    // second check brings it to 4. The waits are tied to the updater's own stall time-out instead
    // of the fixed limit in waitForReplies().
    QSignalSpy finished(manager, &QNetworkAccessManager::finished);
    updater.checkForUpdates();
    // The half-sent image ends after the time-out; nothing reaches the folder.
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() >= 2, DeviceUpdater::stallTimeoutMs * 3);
    QVERIFY2(log.contains(QStringLiteral("Firmware download failed")),
             qPrintable(log.lines().join(u'\n')));
    QCOMPARE(folderContent(), QStringList());
    QVERIFY(ready.isEmpty());

    // The next check starts the download afresh.
    server.setStallDownloadAt(-1);
    updater.checkForUpdates();
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() >= 4, DeviceUpdater::stallTimeoutMs * 3);
    QCOMPARE(server.downloadCount(), 2);
    QCOMPARE(folderContent(), QStringList { v130 });
    QCOMPARE(readRaw(firmwareFolder() + u'/' + v130), image);
    QCOMPARE(reports(ready), (QList<Report> { { "1.3.0", v130 } }));
}

void TestDeviceUpdater::imageThatCannotBeStoredIsNotReported()
{
    // Smaller than the buffer of Qt's file classes, so that only the last flush would meet the
    // full disk.
    const QString v130 = imageName(QStringLiteral("1.3.0"));
    UpdateServer server;
    QVERIFY(server.listen());
    server.setImage(v130, QStringLiteral("1.3.0"), randomBytes(4000, 9));
    QSettings().setValue(QLatin1String(DeviceUpdater::updateUrlSetting), server.baseUrl());

    LogCapture log;
    DeviceUpdater updater;
    QCoreApplication::processEvents();
    QSignalSpy ready(&updater, &DeviceUpdater::latestFirmwareReadyForInstall);
    {
        // The limit of 1000 bytes lies below the 4000 of the image. The wait has to stay inside
        // this block, because the file is written while the event loop runs; the limit is lifted
        // before the results are examined.
        const TestSupport::FileSizeLimit full(1000);
        QVERIFY(full.active());
        updater.checkForUpdates();
        QVERIFY(waitForReplies(updater, 2));
    }
    QVERIFY2(log.contains(QStringLiteral("could not be stored")),
             qPrintable(log.lines().join(u'\n')));
    QCOMPARE(folderContent(), QStringList());
    QVERIFY(ready.isEmpty());
}

void TestDeviceUpdater::serviceAddressAsTheUserTypedIt()
{
    // A host name in capitals names the same service; its answer still counts.
    const QString v130 = imageName(QStringLiteral("1.3.0"));
    const QByteArray image = randomBytes(4096, 11);
    UpdateServer server;
    QVERIFY(server.listen());
    server.setImage(v130, QStringLiteral("1.3.0"), image);
    QString typed = server.baseUrl();
    // QUrl turns host names into lower case, so the typed text and the address of a reply differ
    // in spelling although they mean the same host. The name must resolve to the address the
    // server listens on.
    typed.replace(QStringLiteral("127.0.0.1"), QStringLiteral("LOCALHOST"));
    QSettings().setValue(QLatin1String(DeviceUpdater::updateUrlSetting), typed);

    DeviceUpdater updater;
    QCoreApplication::processEvents();
    QSignalSpy ready(&updater, &DeviceUpdater::latestFirmwareReadyForInstall);
    updater.checkForUpdates();
    QVERIFY(waitForReplies(updater, 2));
    QCOMPARE(server.downloadCount(), 1);
    QCOMPARE(reports(ready), (QList<Report> { { "1.3.0", v130 } }));
    QCOMPARE(readRaw(firmwareFolder() + u'/' + v130), image);
}

void TestDeviceUpdater::untrustedCertificateIsNeverAccepted()
{
    const std::optional<TestSupport::PemIdentity> pem = TestSupport::selfSignedIdentity();
    // Making the certificate depends on an external tool, so its absence skips the test instead of
    // failing it.
    if (!pem)
        QSKIP("openssl cannot make a test certificate here");

    UpdateServer::Identity identity;
    identity.certificate = QSslCertificate(pem->certificate);
    identity.key = QSslKey(pem->key, QSsl::Rsa);
    QVERIFY(!identity.certificate.isNull());
    QVERIFY(!identity.key.isNull());

    UpdateServer server;
    QVERIFY(server.listen(0, identity));
    server.setImage(imageName("1.3.0"), QStringLiteral("1.3.0"), randomBytes(4096, 3));
    // Guards the test itself: over plain HTTP there would be no certificate to refuse.
    QVERIFY(server.baseUrl().startsWith(QLatin1String("https://")));
    QSettings().setValue(QLatin1String(DeviceUpdater::updateUrlSetting), server.baseUrl());

    LogCapture log;
    DeviceUpdater updater;
    QSignalSpy offered(&updater, &DeviceUpdater::latestFirmwareAvailableOnline);
    updater.checkForUpdates();
    // A failed handshake still ends the query's reply, so one reply is expected, and no download
    // follows.
    QVERIFY(waitForReplies(updater, 1));
    QCOMPARE(offered.count(), 0);
    // The connection ends during the handshake, before any HTTP request is sent, so the server has
    // nothing to record.
    QVERIFY(server.requests().isEmpty());
    QVERIFY(folderContent().isEmpty());
    // The wording of the error comes from Qt and its TLS backend, so either word is accepted.
    QVERIFY2(log.contains(QStringLiteral("SSL")) || log.contains(QStringLiteral("certificate")),
             qPrintable(log.lines().join(u'\n')));
}

// The updater's networking and queued reports need an event loop, which the QCoreApplication
// created here provides without a GUI.
QTEST_GUILESS_MAIN(TestDeviceUpdater)
#include "tst_deviceupdater.moc"
