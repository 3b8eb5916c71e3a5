/*
 * Runs crash reports end to end between a simulated device and a local report service, and judges
 * each run by the status texts it logs and by what the service received. Before every test row a
 * fresh pair of peers is started and the settings are pointed at the new service, so a test can
 * drive an AsyncCrashSender directly or go through CrashReporter::send. A sender works on its own
 * thread while the peers answer from the test's event loop, so a wait has to keep that loop
 * running. Log capture has to start before the sender does, or its first status text would be
 * missed.
 */
#include "asynccrashsender.h"
#include "crashreporter.h"
#include "crashreportservice.h"
#include "devicesimulator.h"
#include "logcapture.h"
#include "randombytes.h"
#include "rawfile.h"
#include "selfsignedcertificate.h"
#include "temporarysettings.h"

#include <memory>

#include <curl/curl.h>

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QTest>

using TestSupport::LogCapture;
using TestSupport::randomBytes;
using TestSupport::readRaw;
using TestSupport::TemporarySettings;

namespace {

// 64 characters, given both to the service and to the senders; the row with the wrong key uses 64
// other characters, so the two differ in content and not in length.
const QByteArray serviceKey = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

// These five texts must equal the logged lines exactly: statusTexts() compares whole lines, so a
// reworded status would vanish from the result instead of showing up as a different text.
const QString downloading = QStringLiteral("Downloading Crash Report from Device");
const QString uploading = QStringLiteral("Uploading Crash Report to Server");
const QString complete = QStringLiteral("Complete");
const QString uploadFailed = QStringLiteral("Upload Failed");
const QString downloadFailed = QStringLiteral("Download Failed");

/// The status texts of the reports among everything logged, in order.
QStringList statusTexts(const LogCapture &log)
{
    static const QStringList texts { downloading, uploading, complete, uploadFailed,
                                     downloadFailed };
    QStringList shown;
    for (const QString &line : log.lines()) {
        if (texts.contains(line))
            shown.append(line);
    }
    return shown;
}

/// A port on loopback where nothing listens.
quint16 closedPort()
{
    // The system picks a free port, and the probe stops listening when it is destroyed on return,
    // so a later connection to that port finds no listener.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// Short enough for a test to see a silent peer give up; the stall window leaves a loaded machine
// time to read the whole request on the test's own event loop before the client gives up.
constexpr AsyncCrashSender::Limits testLimits { 5, 1, 6 };

}

// Qt Test pairs each slot ending in _data with its test and runs init() and cleanup() around every
// row, so a fault injected in one row is gone in the next.
class TestCrashReporter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void againstDeviceAndService_data();
    void againstDeviceAndService();
    void userHeader_data();
    void userHeader();
    void untrustedServiceIsRefused();
    void reportsRunOneAfterAnother();
    void stopSendersEndsAStalledReport();

private:
    /// Runs one sender to its end, serving the simulator and the service meanwhile.
    bool runSender(AsyncCrashSender &sender);

    // The bundle lives in the application's data folder, which test mode puts under the home
    // folder; a home of the test's own keeps two runs of this test on one machine from sharing
    // (and truncating) one bundle file.
    QTemporaryDir m_home;
    TemporarySettings m_settings;
    // Both peers are rebuilt for every row; tests may therefore change their status, silence or
    // faults without undoing it.
    std::unique_ptr<DeviceSimulator> m_device;
    std::unique_ptr<CrashReportService> m_service;
    QByteArray m_bundle;
    QString m_bundlePath;
};

void TestCrashReporter::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The home must be replaced before any standard path is asked for. The check below proves that
    // the data folder really moved there, so that init() does not delete a bundle in the user's
    // own home.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QVERIFY(m_settings.isValid());
    QVERIFY(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                    .startsWith(m_home.path()));
    // libcurl's global setup is done once, on the main thread, before any test starts a sender;
    // cleanupTestCase() holds its counterpart.
    QCOMPARE(curl_global_init(CURL_GLOBAL_ALL), CURLE_OK);
    QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
}

void TestCrashReporter::cleanupTestCase()
{
    curl_global_cleanup();
}

void TestCrashReporter::init()
{
    m_device = std::make_unique<DeviceSimulator>();
    QString error;
    QVERIFY2(m_device->start(&error), qPrintable(error));
    // Larger than any single read, so that the bundle arrives in several blocks.
    m_bundle = randomBytes(300000, 27);
    m_device->setDiagBundle(m_bundle);
    m_service = std::make_unique<CrashReportService>(serviceKey);
    QVERIFY(m_service->listen());
    m_bundlePath = CrashReporter::bundlePath();
    // A bundle left by an earlier row must not satisfy the comparison with m_bundle when the
    // current download wrote nothing.
    QFile::remove(m_bundlePath);
    QSettings settings;
    // CrashReporter::send() is given just a device address and a user here, so the service's
    // address and key reach it through the settings. They are written again each time because each
    // row has a new service.
    settings.setValue(QLatin1String(CrashReporter::serviceUrlSetting), m_service->baseUrl());
    settings.setValue(QLatin1String(CrashReporter::serviceKeySetting), QString::fromLatin1(serviceKey));
}

void TestCrashReporter::cleanup()
{
    // Qt Test calls this after a failed check as well, so the peers do not outlive their row.
    m_service.reset();
    m_device.reset();
}

bool TestCrashReporter::runSender(AsyncCrashSender &sender)
{
    // QThread::finished is emitted on the sender's own thread; its thread-safe state is asked instead.
    sender.start();
    // qWaitFor() keeps the event loop turning, which the simulator and the service need to answer.
    // Blocking in QThread::wait() would starve them, and the sender would run into its own time
    // limits. False means the sender was still running after 60 s.
    return QTest::qWaitFor([&sender] { return sender.isFinished(); }, 60000);
}

void TestCrashReporter::againstDeviceAndService_data()
{
    // The first two columns are keywords that the test turns into faults; "200" matches no branch
    // there and leaves that peer working normally.
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QStringList>("shown");

    const QStringList done { downloading, uploading, complete };
    const QStringList refused { downloading, uploading, uploadFailed };
    const QStringList notFetched { downloading, downloadFailed };

    QTest::newRow("both answer") << "200" << "200" << done;
    QTest::newRow("device has no bundle") << "404" << "200" << notFetched;
    QTest::newRow("device fails") << "500" << "200" << notFetched;
    QTest::newRow("device silent") << "silent" << "200" << notFetched;
    QTest::newRow("device unreachable") << "closed" << "200" << notFetched;
    QTest::newRow("bundle cannot be written") << "full disk" << "200" << notFetched;
    QTest::newRow("service refuses the key") << "200" << "401" << refused;
    QTest::newRow("service fails") << "200" << "500" << refused;
    QTest::newRow("service silent") << "200" << "silent" << refused;
    QTest::newRow("service unreachable") << "200" << "closed" << refused;
}

void TestCrashReporter::againstDeviceAndService()
{
    QFETCH(QString, device);
    QFETCH(QString, service);
    QFETCH(QStringList, shown);

    QString url = m_device->diagUrl().toString();
    QString bundlePath = m_bundlePath;
    // The keyword doubles as the HTTP status: "404" becomes the fault { 404 } on the path of the
    // bundle.
    if (device == QLatin1String("404") || device == QLatin1String("500"))
        m_device->injectHttpFault(QStringLiteral("/diag"), { device.toInt() });
    else if (device == QLatin1String("silent"))
        m_device->injectHttpFault(QStringLiteral("/diag"), { 0, 0, true });
    else if (device == QLatin1String("closed"))
        url = QStringLiteral("http://127.0.0.1:%1/diag").arg(closedPort());
    else if (device == QLatin1String("full disk"))
        bundlePath = QStringLiteral("/dev/full");

    AsyncCrashSender::Service target { m_service->baseUrl(), serviceKey };
    // Nothing is injected for this row: the sender gets a wrong key of the same length, so the
    // refusal comes from the service's own check.
    if (service == QLatin1String("401"))
        target.key = QByteArray(64, 'f');
    else if (service == QLatin1String("500"))
        m_service->setStatus(500);
    else if (service == QLatin1String("silent"))
        m_service->setSilent(true);
    else if (service == QLatin1String("closed"))
        target.baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(closedPort());

    LogCapture log;
    AsyncCrashSender sender(url, bundlePath, QStringLiteral("tester"), target);
    sender.setLimits(testLimits);
    QVERIFY(runSender(sender));
    QCOMPARE(statusTexts(log), shown);

    // Taken from the expected texts, which were just found equal to the logged ones. An upload
    // status implies that the whole bundle is already on disk.
    const bool downloaded = shown.contains(uploading);
    if (downloaded)
        QCOMPARE(readRaw(m_bundlePath), m_bundle);
    // A request counts even if it is refused or left unanswered. With a working device, a service
    // that answers 401 gives 1 request and 0 uploads, while a closed port gives 0 of both.
    QCOMPARE(m_service->requests().size(), downloaded && service != QLatin1String("closed") ? 1 : 0);
    const bool accepted = shown.contains(complete);
    QCOMPARE(m_service->uploads().size(), accepted ? 1 : 0);
    if (accepted) {
        const CrashReportService::Upload upload = m_service->uploads().first();
        QCOMPARE(upload.data, m_bundle);
        // The service is told the bare file name, without the folders of the local path.
        QCOMPARE(upload.fileName, QFileInfo(m_bundlePath).fileName());
        QCOMPARE(upload.user, QStringLiteral("tester"));
    }
    // The key goes to the service only, never to the log.
    for (const QString &line : log.lines()) {
        QVERIFY2(!line.contains(QString::fromLatin1(target.key)), qPrintable(line));
    }
}

void TestCrashReporter::userHeader_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("sent");

    QTest::newRow("given, in UTF-8") << QStringLiteral("Zoë Ørsted") << QStringLiteral("Zoë Ørsted");
    // The environment variable set in the test stands for the logged-in user, so the result does
    // not depend on who runs the test.
    QTest::newRow("empty: the logged-in user") << QString() << QStringLiteral("pit-wall-laptop");
}

void TestCrashReporter::userHeader()
{
    QFETCH(QString, user);
    QFETCH(QString, sent);
    qputenv("USERNAME", "pit-wall-laptop");
    AsyncCrashSender sender(m_device->diagUrl().toString(), m_bundlePath, user,
                            { m_service->baseUrl(), serviceKey });
    sender.setLimits(testLimits);
    QVERIFY(runSender(sender));
    // Removed ahead of the checks below, because a failing check returns from the function at
    // once.
    qunsetenv("USERNAME");
    QCOMPARE(m_service->uploads().size(), 1);
    QCOMPARE(m_service->uploads().first().user, sent);
}

void TestCrashReporter::untrustedServiceIsRefused()
{
    const std::optional<TestSupport::PemIdentity> pem = TestSupport::selfSignedIdentity();
    if (!pem)
        QSKIP("openssl cannot make a test certificate here");
    CrashReportService secure(serviceKey);
    // A second service, separate from m_service, that speaks TLS with a certificate signed by
    // itself.
    QVERIFY(secure.listen(0, CrashReportService::Identity { QSslCertificate(pem->certificate),
                                                            QSslKey(pem->key, QSsl::Rsa) }));
    // Without https there would be no handshake to fail, and the test would prove nothing.
    QVERIFY(secure.baseUrl().startsWith(QLatin1String("https://")));

    LogCapture log;
    AsyncCrashSender sender(m_device->diagUrl().toString(), m_bundlePath, QString(),
                            { secure.baseUrl(), serviceKey });
    sender.setLimits(testLimits);
    QVERIFY(runSender(sender));
    QCOMPARE(statusTexts(log), QStringList({ downloading, uploading, uploadFailed }));
    // The handshake failed: no request reached the service.
    QVERIFY(secure.requests().isEmpty());
    QVERIFY(secure.uploads().isEmpty());
}

void TestCrashReporter::reportsRunOneAfterAnother()
{
    // The device is slow to answer, so the second report starts while the first still works;
    // their steps never interleave.
    m_device->injectHttpFault(QStringLiteral("/diag"), { 0, 300 });
    LogCapture log;
    // The count is shared by the whole process, so the test measures against its starting value
    // instead of assuming zero.
    const int before = AsyncCrashSender::pendingCount();
    CrashReporter::send(m_device->diagUrl().toString(), QStringLiteral("first"));
    CrashReporter::send(m_device->diagUrl().toString(), QStringLiteral("second"));
    // Both reports must count as pending as soon as send() returns. Neither can have finished yet,
    // as the device answers from this thread's event loop, which has not run since.
    QCOMPARE(AsyncCrashSender::pendingCount(), before + 2);
    QTRY_COMPARE_WITH_TIMEOUT(AsyncCrashSender::pendingCount(), before, 60000);

    QCOMPARE(statusTexts(log), QStringList({ downloading, uploading, complete, downloading,
                                             uploading, complete }));
    QCOMPARE(m_service->uploads().size(), 2);
    // Whichever thread takes the lock first goes first.
    QStringList users { m_service->uploads().at(0).user, m_service->uploads().at(1).user };
    // Sorting makes the check independent of which report went first.
    users.sort();
    QCOMPARE(users, QStringList({ "first", "second" }));
    QCOMPARE(m_service->uploads().at(1).data, m_bundle);
}

void TestCrashReporter::stopSendersEndsAStalledReport()
{
    // With the limits of the application a silent device would hold the report for 30 s.
    m_device->injectHttpFault(QStringLiteral("/diag"), { 0, 0, true, false, 1 });
    LogCapture log;
    CrashReporter::send(m_device->diagUrl().toString(), QString());
    // Both waits make sure that the report is stuck in the middle of its download. Stopping it
    // earlier would test a report that had not yet reached the device.
    QTRY_VERIFY(statusTexts(log).contains(downloading));
    QTRY_VERIFY(m_device->requestCount(QStringLiteral("HTTP GET")) >= 1);

    QElapsedTimer clock;
    clock.start();
    QVERIFY(CrashReporter::stopSenders(10000));
    // Ending within 10 s shows that the stop request ended the transfer, since the application's
    // own limit would have taken 30 s.
    QVERIFY(clock.elapsed() < 10000);
    QCOMPARE(statusTexts(log), QStringList({ downloading, downloadFailed }));
    QVERIFY(m_service->requests().isEmpty());

    // A later report runs normally.
    CrashReporter::send(m_device->diagUrl().toString(), QString());
    // Nothing cleared the fault, so this upload succeeds only because the silence was limited to
    // the first request.
    QTRY_COMPARE_WITH_TIMEOUT(m_service->uploads().size(), 1, 60000);
}

// Provides a QCoreApplication, and with it the event loop the peers need, without a display. The
// include below is needed because the class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TestCrashReporter)
#include "tst_crashreporter.moc"
