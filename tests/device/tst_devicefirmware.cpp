/*
 * Tests what the device presenter makes of display firmware: whether a version fits, whether a
 * found image is newer, and how an upload to the display runs, succeeds or fails. The version
 * tests emit the service's signal by hand, so they need no connection. The upload tests start the
 * communications harness and then compare what its simulated display received with what was sent.
 * The last test joins the whole path, from a local update server through the updater and presenter
 * to the display. The temporary home, application names, settings and toast manager are shared by
 * the whole process, so initTestCase has to run first.
 */
#include "channelmanager.h"
#include "collectionsfixture.h"
#include "commsharness.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "deviceupdater.h"
#include "devicepresenter.h"
#include "logcapture.h"
#include "messages.pb.h"
#include "randombytes.h"
#include "rawfile.h"
#include "toastmanager.h"
#include "updateserver.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QWebSocket>

using TestSupport::LogCapture;
using TestSupport::randomBytes;
using TestSupport::writeRaw;

namespace {

// A language that writes the presenter's texts in capitals, so that a translated one stands out.
class CapitalsTranslator : public QTranslator
{
public:
    // Qt asks the installed translators in turn, newest first, and takes the first answer that is
    // not null. The null string returned for other contexts therefore passes the question on
    // instead of blanking the text.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "DevicePresenter") != 0)
            return {};
        return QString::fromUtf8(sourceText).toUpper();
    }
    // A plain QTranslator with no catalogue loaded counts as empty, and installTranslator returns
    // false for an empty one. The QVERIFY around the installation would then fail.
    bool isEmpty() const override { return false; }
};

/// The presenter and what main wires around it; the communications service is started only by
/// the tests that talk to the display.
struct Rig
{
    // The supported version set here, 1.1.0, is the one the rows of compatibility_data are judged
    // against and the one their expected messages name. Change them together.
    Rig()
        : channels(QStringLiteral("display_"), QStringLiteral("en_GB")),
          config(&channels, QStringLiteral("api"), api::EnumReflectionAnchor_descriptor()),
          device(nullptr, &config, harness.comms, &collections.files, &channels)
    {
        device.setSupportedFirmwareVersion(QStringLiteral("1.1.0"));
    }
    // A destructor's body runs before its members are destroyed, so the service has stopped before
    // the collections, channels and configuration it may be using go away.
    ~Rig() { harness.stop(); }

    /// The display reports a firmware version, as the service does on connecting.
    void displayVersion(const QString &version)
    {
        // Emitting the service's own signal sends the version along the same connection a real
        // display's report takes. The event pass that follows delivers anything queued for this
        // thread, so callers can check the result at once.
        emit harness.comms->connectedDeviceVersionChanged(version);
        QCoreApplication::processEvents();
    }

    // The order of declaration matters: the presenter is built from pointers to the four members
    // above it, so it must be constructed last and destroyed first.
    Collections collections;
    ChannelManager channels;
    ConfigurationPresenter config;
    CommsHarness harness;
    DevicePresenter device;
};

/// Installation reports the display sends on its WebSocket, as the install page reads them.
struct InstallSocket
{
    // The handler is connected before the socket opens, so no early report is lost. It captures
    // this, so the object must stay where it was built while the socket lives.
    explicit InstallSocket(const QUrl &url)
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket,
                         [this](const QString &text) {
                             // Text that is not JSON, or has no "result" object, is still
                             // appended, as an empty object. Its state then reads as an empty
                             // string.
                             reports.append(QJsonDocument::fromJson(text.toUtf8())
                                                    .object()
                                                    .value(QStringLiteral("result"))
                                                    .toObject());
                         });
        socket.open(url);
    }
    bool waitOpen()
    {
        return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; },
                               10000);
    }
    bool waitForState(const QString &state)
    {
        // Only the newest report is compared, and only between event passes. Use this for a state
        // that ends the installation, because an intermediate one can be overtaken before it is
        // looked at.
        return QTest::qWaitFor(
                [&] {
                    return !reports.isEmpty() &&
                            reports.last().value(QStringLiteral("state")).toString() == state;
                },
                20000);
    }

    QWebSocket socket;
    QList<QJsonObject> reports;
};

}

// Qt Test runs the private slots in the order they are declared, with initTestCase ahead of the
// tests. A slot named with _data fills the table for the test of the same name, which then runs
// once per row.
class TestDeviceFirmware : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void compatibility_data();
    void compatibility();
    void updateAvailability_data();
    void updateAvailability();
    void installOnTheDisplay_data();
    void installOnTheDisplay();
    void uploadFailures_data();
    void uploadFailures();
    void updateServiceToDisplay();

private:
    // Holds the home folder for the whole run. As a member it outlives every test, and the folder
    // is deleted with the test object.
    QTemporaryDir m_home;
};

void TestDeviceFirmware::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    // When set, this variable names the configuration folder ahead of HOME, and settings would
    // then be read and written outside the temporary home.
    qunsetenv("XDG_CONFIG_HOME");
    QStandardPaths::setTestModeEnabled(true);
    // A QSettings built without arguments finds its store by these two names. The update service
    // test writes its server's address through one.
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumaret"));
}

void TestDeviceFirmware::compatibility_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("mismatch");
    QTest::addColumn<QString>("message");

    const QString fits = QStringLiteral("Device firmware version is fully supported.");
    // Builds the expected text for a version quoted exactly as reported, so "7" gives "(7)" and an
    // empty version gives "()".
    const auto differs = [](const QString &v) {
        return QStringLiteral("Device firmware version (") + v +
                QStringLiteral(") does not match the required version 1.1.0.\nPlease install "
                               "compatible versions of device firmware and Lumaret.");
    };
    // Only the first two numbers decide: 1.1.4 fits 1.1.0 because both begin with 1.1, while 1.2.0
    // does not fit, although it is newer.
    QTest::newRow("same minor") << "1.1.4" << false << fits;
    QTest::newRow("newer minor") << "1.2.0" << true << differs("1.2.0");
    QTest::newRow("old scheme")
            << "23.1.5" << true
            << "Device firmware uses an old version format (23.1.5).\nPlease update the device "
               "firmware to version 1.1.0 or later.";
    // Blanks around the version and a suffix after the numbers do not count: both this row and the
    // next are judged as plain 1.1.0.
    QTest::newRow("blanks and beta") << "  1.1.0_beta " << false << fits;
    QTest::newRow("commit suffix") << "1.1.0-gabc123" << false << fits;
    QTest::newRow("no dots") << "7" << true << differs("7");
    QTest::newRow("empty") << "" << true << differs("");
}

void TestDeviceFirmware::compatibility()
{
    QFETCH(QString, version);
    QFETCH(bool, mismatch);
    QFETCH(QString, message);

    Rig rig;
    // Nothing is checked before the display reports a version.
    QVERIFY(!rig.device.supportedFirmwareVersionMismatch());
    QVERIFY(rig.device.supportedFirmwareVersionMismatchMessage().isEmpty());

    // Reporting another version first makes the tested one a change. The "empty" row depends on
    // it, since the presenter's version is empty to begin with.
    rig.displayVersion(QStringLiteral("0.0.1-different"));
    QSignalSpy flag(&rig.device, &DevicePresenter::supportedFirmwareVersionMismatchChanged);
    rig.displayVersion(version);
    QCOMPARE(rig.device.supportedFirmwareVersionMismatch(), mismatch);
    QCOMPARE(rig.device.supportedFirmwareVersionMismatchMessage(), message);
    // Reads the text by property name as well, the way a QML binding reaches it.
    QCOMPARE(rig.device.property("supportedFirmwareVersionMismatchMessage").toString(), message);

    // The message stays in English in every language: in German from the product's catalogue,
    // and in a language that would write every text of the presenter in capitals.
    {
        CapitalsTranslator capitals;
        QVERIFY(QCoreApplication::installTranslator(&capitals));
        // Installed after the capitals, so it is asked first. A text the German catalogue lacks
        // falls through to the capitals, so either way a translated message would differ from the
        // expected English.
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(LUMARET_QM_DIR "/lumaret_de.qm")));
        QVERIFY(QCoreApplication::installTranslator(&german));
        // The two reports make the presenter judge the version afresh with both translators in
        // place. Otherwise the message made before the switch would be compared again. At the end
        // of the block the translators' destructors uninstall them.
        rig.displayVersion(QStringLiteral("0.0.1-different"));
        rig.displayVersion(version);
        QCOMPARE(rig.device.supportedFirmwareVersionMismatchMessage(), message);
        QCOMPARE(rig.device.supportedFirmwareVersionMismatch(), mismatch);
    }
    QCOMPARE(rig.device.supportedFirmwareVersionMismatchMessage(), message);

    // A later change of the supported version alone checks nothing.
    QSignalSpy text(&rig.device, &DevicePresenter::supportedFirmwareVersionMismatchMessageChanged);
    // None of the rows fits 9.9.0, so a fresh check would turn the fitting rows into mismatches
    // and change their message.
    rig.device.setSupportedFirmwareVersion(QStringLiteral("9.9.0"));
    QCOMPARE(text.count(), 0);
    QCOMPARE(rig.device.supportedFirmwareVersionMismatch(), mismatch);
}

void TestDeviceFirmware::updateAvailability_data()
{
    // Steps: "d:<version>" the display reports a version, "a:<version>" an image is ready.
    // Then the flag and the toasts shown along the way.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("newer");
    QTest::addColumn<QStringList>("toasts");

    // Unlike the compatibility check, the patch number counts here: 1.1.3 is newer than 1.1.2,
    // though both fit the same supported version.
    QTest::newRow("newer patch") << QStringList { "d:1.1.2", "a:1.1.3" } << true
                                 << QStringList { "Firmware update available: 1.1.3" };
    QTest::newRow("second newer image, one toast")
            << QStringList { "d:1.1.2", "a:1.1.3", "a:1.1.4" } << true
            << QStringList { "Firmware update available: 1.1.3" };
    // The order of the two reports does not matter: the toast comes once both versions are known,
    // here with the display's report.
    QTest::newRow("image before the display")
            << QStringList { "a:1.2.0", "d:1.1.4" } << true
            << QStringList { "Firmware update available: 1.2.0" };
    QTest::newRow("build number") << QStringList { "d:1.1.2", "a:1.1.2-5" } << true
                                  << QStringList { "Firmware update available: 1.1.2-5" };
    // By its numbers 0.0.1 is lower than 23.1.5, but a display on the old scheme is offered any
    // image.
    QTest::newRow("old scheme takes anything") << QStringList { "d:23.1.5", "a:0.0.1" } << true
                                               << QStringList { "Firmware update available: 0.0.1" };
    QTest::newRow("same version") << QStringList { "d:1.1.2", "a:1.1.2" } << false
                                  << QStringList();
    QTest::newRow("no display") << QStringList { "a:1.1.3" } << false << QStringList();
    // Traced: the image 1.1.3 is newer than 1.1.2, so the first toast shows. The display then
    // reports 1.1.3 and the flag falls. Back at 1.1.2 the same image is newer again, which brings
    // the second toast.
    QTest::newRow("display updated, then back")
            << QStringList { "d:1.1.2", "a:1.1.3", "d:1.1.3", "d:1.1.2" } << true
            << QStringList { "Firmware update available: 1.1.3",
                             "Firmware update available: 1.1.3" };
}

void TestDeviceFirmware::updateAvailability()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, newer);
    QFETCH(QStringList, toasts);

    Rig rig;
    // The toast manager is one object for the whole process. A new spy per row counts only that
    // row's toasts.
    QSignalSpy shown(ToastManager::instance(), &ToastManager::toastRequested);
    QString lastImage;
    for (const QString &step : steps) {
        const QString version = step.mid(2);
        if (step.startsWith(QLatin1String("d:"))) {
            rig.displayVersion(version);
        } else {
            // Only the path matters in this test: no such file is created, and nothing is
            // uploaded.
            lastImage = QStringLiteral("/firmware/tavrel-display-firmware-") + version +
                    QStringLiteral(".vxf");
            rig.device.setNewFirmwareReadyForInstall(version, lastImage);
        }
    }
    QCOMPARE(rig.device.availableFirmwareNewerThanDeviceFirmware(), newer);
    QStringList got;
    for (const QList<QVariant> &args : shown) {
        got.append(args.at(0).toString());
        QCOMPARE(args.at(1).toInt(), int(ToastManager::Info));
        QCOMPARE(args.at(2).toInt(), 6000);
    }
    QCOMPARE(got, toasts);
    // The address follows the last image announced, even in the rows where it is not newer or no
    // display has reported.
    QCOMPARE(rig.device.availableFirmwareVersionUrl(), QUrl::fromLocalFile(lastImage));
}

void TestDeviceFirmware::installOnTheDisplay_data()
{
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QString>("finalState");
    QTest::newRow("installed") << true << "complete";
    QTest::newRow("declined by the display") << false << "failed";
}

void TestDeviceFirmware::installOnTheDisplay()
{
    QFETCH(bool, succeeds);
    QFETCH(QString, finalState);

    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("tavrel-display-firmware-1.2.0.vxf"));
    // The size is 2,097,157 bytes, five more than 2 MiB, so the image does not end on an even
    // block and a lost tail would show in the comparison below.
    const QByteArray bytes = randomBytes(2 * 1024 * 1024 + 5, 12);
    QVERIFY(writeRaw(image, bytes));

    Rig rig;
    rig.harness.sim.setInstallStepMs(20);
    rig.harness.sim.setInstallSucceeds(succeeds);
    QVERIFY(rig.harness.startConnected());
    // The address arrives from the service's thread some time after the connection, and the
    // socket's URL is built from it.
    QTRY_VERIFY(!rig.device.connectedDeviceIpAddress().isEmpty());

    // The page listens on the display's address before it starts the upload.
    const QUrl socketUrl(QStringLiteral("ws://") + rig.device.connectedDeviceIpAddress() +
                         QStringLiteral(":%1/ws").arg(rig.harness.sim.ports().firmware));
    InstallSocket install(socketUrl);
    QVERIFY(install.waitOpen());

    QSignalSpy progress(&rig.device, &DevicePresenter::uploadProgressChanged);
    rig.device.startSoftwareUpdate(QUrl::fromLocalFile(image));
    QTRY_COMPARE_WITH_TIMEOUT(rig.device.uploadProgress(), 100.0f, 20000);
    QCOMPARE(rig.device.uploadMessage(), QStringLiteral("Uploading firmware to device..."));
    QVERIFY(install.waitForState(finalState));
    // One upload exactly: the image was neither sent again nor split into several.
    QCOMPARE(rig.harness.sim.firmwareUploads().size(), 1);
    QVERIFY(rig.harness.sim.firmwareUploads().first().data == bytes);

    QStringList states;
    for (const QJsonObject &report : install.reports)
        states.append(report.value(QStringLiteral("state")).toString());
    // The list cannot be empty here, because waitForState succeeded on its last report.
    QCOMPARE(states.first(), QStringLiteral("verifying"));
    if (succeeds) {
        QCOMPARE(install.reports.last().value(QStringLiteral("progress")).toInt(), 100);
        QVERIFY(states.contains(QStringLiteral("installing")));
    } else {
        // A declined image goes from verifying to failed without the installation ever starting.
        QVERIFY(!states.contains(QStringLiteral("installing")));
    }
    // The page's bar only ever moves forward.
    QVERIFY(!progress.isEmpty());
    // Compares each announced value with the one before it. Equal neighbours pass; only a step
    // back fails.
    for (qsizetype i = 1; i < progress.size(); ++i)
        QVERIFY(progress.at(i).at(0).toFloat() >= progress.at(i - 1).at(0).toFloat());
}

void TestDeviceFirmware::uploadFailures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<HttpFault>("fault");
    QTest::addColumn<QString>("message");

    QTest::newRow("connection dropped") << "image.vxf" << HttpFault { 0, 0, false, true, -1 }
                                        << "Failed to communicate with device";
    QTest::newRow("refused") << "image.vxf" << HttpFault { 403, 0, false, false, -1 }
                             << "Failed to communicate with device";
    // The display takes the request and then answers nothing: the upload ends after its
    // time-out instead of holding the install buttons for good.
    QTest::newRow("display stops answering") << "image.vxf" << HttpFault { 0, 0, true, false, -1 }
                                             << "Failed to communicate with device";
    // The image is missing on this computer, so no fault is needed: the upload has to end before
    // anything is sent.
    QTest::newRow("missing file") << "absent.vxf" << HttpFault {} << "Could not open: ";
    // Not a local file: the path is empty, so nothing can be opened.
    QTest::newRow("not a local file") << "" << HttpFault {} << "Could not open: ";
}

void TestDeviceFirmware::uploadFailures()
{
    QFETCH(QString, file);
    QFETCH(HttpFault, fault);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(writeRaw(dir.filePath(QStringLiteral("image.vxf")), randomBytes(64 * 1024, 1)));
    Rig rig;
    QVERIFY(rig.harness.startConnected());
    // Rows without a fault leave the simulator ready to accept an upload, so the empty upload list
    // checked below shows that nothing was sent.
    if (fault.status || fault.dropConnection || fault.silent)
        rig.harness.sim.injectHttpFault(QStringLiteral("/upload"), fault);

    // An empty file name stands for a remote address. Its local path is empty, which is why that
    // row's message ends right after the colon.
    const QUrl url = file.isEmpty() ? QUrl(QStringLiteral("https://example.invalid/x.vxf"))
                                    : QUrl::fromLocalFile(dir.filePath(file));
    QSignalSpy active(&rig.device, &DevicePresenter::uploadActiveChanged);
    LogCapture log;
    rig.device.startSoftwareUpdate(url);
    // The start of the message is compared because an open failure appends the file's path. Three
    // times the stall time-out leaves the silent display's row room to run into that time-out
    // first.
    QTRY_VERIFY_WITH_TIMEOUT(rig.device.uploadMessage().startsWith(message),
                             communications::UploadStallTimeoutMs * 3);
    QVERIFY(rig.harness.sim.firmwareUploads().isEmpty());
    // Whatever the failure, no upload runs any more: the pages may offer to install again.
    QTRY_VERIFY(!rig.device.uploadActive());
    // A display that did not take the image is told, however much of it went out.
    if (!message.startsWith(QLatin1String("Could not open")))
        QCOMPARE(log.userFailures(), QStringList { QStringLiteral("The firmware could not be uploaded to the display") });
    // Two changes mean the upload was announced as running once and as ended once. Files that
    // could not be opened are left out of this check.
    if (!message.startsWith(QLatin1String("Could not open")))
        QCOMPARE(active.size(), 2);
}

void TestDeviceFirmware::updateServiceToDisplay()
{
    // From the update service to the display: the image found online is what the display gets.
    const QString name = QStringLiteral("tavrel-display-firmware-1.2.0.vxf");
    const QByteArray bytes = randomBytes(512 * 1024, 99);
    UpdateServer service;
    QVERIFY(service.listen());
    service.setImage(name, QStringLiteral("1.2.0"), bytes);
    // Written before the updater is built and asked to check, so that the check goes to the local
    // server.
    QSettings().setValue(QLatin1String(DeviceUpdater::updateUrlSetting), service.baseUrl());

    Rig rig;
    DeviceUpdater updater;
    QObject::connect(&updater, &DeviceUpdater::latestFirmwareReadyForInstall, &rig.device,
                     &DevicePresenter::setNewFirmwareReadyForInstall);
    QSignalSpy toasts(ToastManager::instance(), &ToastManager::toastRequested);
    QVERIFY(rig.harness.startConnected());
    // Waiting for the display's version first fixes the order: 1.2.0 is then compared with a known
    // 1.1.4, and the single toast expected below comes from the image's arrival.
    QTRY_COMPARE(rig.device.connectedDeviceVersion(), QStringLiteral("1.1.4"));

    updater.checkForUpdates();
    QTRY_COMPARE_WITH_TIMEOUT(rig.device.availableFirmwareVersion(), QStringLiteral("1.2.0"),
                              15000);
    QVERIFY(rig.device.availableFirmwareNewerThanDeviceFirmware());
    QCOMPARE(toasts.count(), 1);
    // The folder and the name are joined without a separator, so firmwareFolder() has to end with
    // a slash.
    QCOMPARE(rig.device.availableFirmwareVersionUrl(),
             QUrl::fromLocalFile(updater.firmwareFolder() + name));

    // Starts from the address the presenter itself published, as the install page would, so the
    // comparison below covers the download as well as the upload.
    rig.device.startSoftwareUpdate(rig.device.availableFirmwareVersionUrl());
    QTRY_COMPARE_WITH_TIMEOUT(rig.harness.sim.firmwareUploads().size(), 1, 20000);
    QVERIFY(rig.harness.sim.firmwareUploads().first().data == bytes);
}

QTEST_MAIN(TestDeviceFirmware)
#include "tst_devicefirmware.moc"
