#include "assetsamples.h"
#include "colorpickertypes.h"
#include "communications.h"
#include "configurationpresenter.h"
#include "devicepresenter.h"
#include "devicesimulator.h"
#include "logcapture.h"
#include "filespresenter.h"
#include "messages_dash.pb.h"
#include "objectgraph.h"
#include "pagepresenter.h"
#include "randombytes.h"
#include "rawfile.h"
#include "settingspresenter.h"
#include "statewait.h"
#include "statuspresenter.h"
#include "visibleitems.h"
#include "windowfixture.h"
#include "tvquickview.h"
#include "updateserver.h"
#include "widgetfiledialog.h"

#include <memory>

#include <QAbstractItemModel>
#include <QApplication>
#include <QFileDialog>
#include <QBuffer>
#include <QDesktopServices>
#include <QFile>
#include <QImage>
#include <QFileInfo>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <google/protobuf/util/message_differencer.h>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

using TestSupport::chooseInFileDialog;
using TestSupport::LogCapture;
using TestSupport::randomBytes;
using TestSupport::readRaw;
using TestSupport::stateTimeoutMs;

/// The device pages of the whole application against the display simulator and the update
/// service stand-in, both on loopback, driven through the pages' own controls.
class TestDevicePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void deviceSettingsKeepTheirOwnState_data();
    void deviceSettingsKeepTheirOwnState();
    void firmwareFromTheServiceOntoTheDisplay();
    void lockAndUnlock();
    void timeZoneAndOdometer();
    void trackFiles();
    void assetPages();
    void screenExchange();
    void displayListsShowEveryFile();
    void fileNoCallCarriesIsRefusedOnAdd();

private:
    QObject *find(const char *objectName) const;
    /// An object by name under parent, delegates of views included.
    static QObject *child(QObject *parent, const char *objectName);
    static bool click(QObject *button);

    QTemporaryDir m_files;
    TestSupport::WindowFixture m_app { QStringLiteral(FIXTURE_CHANNELS_DB) };
    DeviceSimulator &m_sim = m_app.sim;
    std::unique_ptr<ObjectGraph> &m_graph = m_app.graph;
    UpdateServer m_service;
    QByteArray m_image = randomBytes(1024 * 1024 + 3, 120);
};

using TestSupport::WindowFixture;

void TestDevicePages::initTestCase()
{
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_files.isValid());
    QVERIFY(m_app.startSimulator());
    m_sim.setOdometerChallenge(QStringLiteral("K7Q2MX4P"));
    m_sim.setInstallStepMs(20);
    QVERIFY(m_service.listen());
    m_service.setImage(QStringLiteral("tavrel-display-firmware-1.2.0.vxf"),
                       QStringLiteral("1.2.0"), m_image);

    // Connected, the display's configuration read at once, its files in the cache.
    QVERIFY(m_app.startConnectedApplication([this](QSettings &settings) {
        settings.setValue(QStringLiteral("services/firmwareUpdateUrl"), m_service.baseUrl());
    }));
}

void TestDevicePages::init()
{
    WindowFixture::failOnQmlWarnings();
}

void TestDevicePages::cleanupTestCase()
{
    QVERIFY(m_app.stop());
}

QObject *TestDevicePages::find(const char *objectName) const
{
    return m_app.find(objectName);
}

QObject *TestDevicePages::child(QObject *parent, const char *objectName)
{
    if (!parent)
        return nullptr;
    if (QObject *found = parent->findChild<QObject *>(QLatin1String(objectName)))
        return found;
    // A view's delegates hang in the item tree only.
    if (auto *item = qobject_cast<QQuickItem *>(parent)) {
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *childItem : children) {
            if (childItem->objectName() == QLatin1String(objectName))
                return childItem;
            if (QObject *found = child(childItem, objectName))
                return found;
        }
    }
    return nullptr;
}

bool TestDevicePages::click(QObject *button)
{
    return button && button->property("enabled").toBool()
            && QMetaObject::invokeMethod(button, "clicked");
}

void TestDevicePages::deviceSettingsKeepTheirOwnState_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("button");

    QTest::newRow("Wi-Fi") << "wifiSettings" << "wifi.ssid" << QVariant("workshop")
                           << "saveWifiButton";
    QTest::newRow("Bluetooth") << "bluetoothSettings" << "bluetooth.a2dpEnabled" << QVariant()
                               << "saveBluetoothButton";
    QTest::newRow("telemetry credentials")
            << "telemetryCredentials" << "telemetryCredentials.username" << QVariant("driver7")
            << "saveTelemetryButton";
}

// The device settings travel only through their page's own save button: an edit there leaves the
// tool bar's "Config Synced" alone, the page says it holds unsaved changes, and its button, in
// sight, writes them and ends that.
void TestDevicePages::deviceSettingsKeepTheirOwnState()
{
    QFETCH(QString, page);
    QFETCH(QString, path);
    QFETCH(QVariant, value);
    QFETCH(QString, button);

    auto *config = m_graph->config.get();
    auto *device = m_graph->device.get();
    WAIT_VERIFY(device->sync());
    QObject *syncState = find("syncState");
    QCOMPARE(syncState->property("text").toString(), QStringLiteral("Config Synced"));

    auto *shown = qobject_cast<QQuickItem *>(m_app.showPage(page));
    QVERIFY(shown);
    QQuickItem *save = nullptr;
    WAIT_VERIFY((save = TestSupport::itemNamed(shown, button)));
    QQuickItem *unsaved = TestSupport::anyItemNamed(shown, QStringLiteral("deviceSettingsUnsaved"));
    QVERIFY(unsaved);
    QVERIFY(!unsaved->isVisible());
    // The button shows whole inside the window.
    QQuickItem *window = m_graph->view->contentItem();
    const QRectF inWindow = save->mapRectToItem(window, save->boundingRect());
    QVERIFY2(QRectF(0, 0, window->width(), window->height()).contains(inWindow),
             qPrintable(QStringLiteral("%1 at %2,%3").arg(button).arg(inWindow.x()).arg(inWindow.y())));
    QVERIFY(save->isEnabled());

    if (!value.isValid())
        value = !config->read(path, ConfigurationPresenter::Device).toBool();
    config->modify(shown, ConfigurationCommand::Edit, path, value, ConfigurationPresenter::Device);
    QCOMPARE(config->read(path, ConfigurationPresenter::Device), value);
    WAIT_VERIFY(unsaved->isVisible());
    QVERIFY(device->deviceSettingsUnsaved());
    QVERIFY(device->sync());
    QCOMPARE(syncState->property("text").toString(), QStringLiteral("Config Synced"));

    QVERIFY(click(save));
    WAIT_VERIFY(!device->deviceSettingsUnsaved());
    WAIT_VERIFY(!unsaved->isVisible());
    QVERIFY(google::protobuf::util::MessageDifferencer::Equals(
            m_sim.deviceConfig(), *config->deviceConfiguration()));
    QVERIFY(device->sync());
}

void TestDevicePages::firmwareFromTheServiceOntoTheDisplay()
{
    QObject *page = m_app.showPage(QStringLiteral("firmwareUpgrade"));
    QVERIFY(page);
    QCOMPARE(child(page, "deviceVersion")->property("text").toString(), QStringLiteral("1.1.4"));
    // The image the service offered is downloaded and offered in turn.
    WAIT_COMPARE(child(page, "availableVersion")->property("text").toString(),
                 QStringLiteral("1.2.0, newer than the display's"));
    QVERIFY(!child(page, "mismatchMessage")->property("visible").toBool());

    // The page listens on the display's installation port, here the simulator's.
    page->setProperty("installPort", m_sim.ports().firmware);
    QObject *install = child(page, "installUpdateButton");
    QCOMPARE(install->property("text").toString(), QStringLiteral("Install 1.2.0"));
    QVERIFY(click(install));
    WAIT_VERIFY(child(page, "installProgress")->property("visible").toBool());
    WAIT_COMPARE(child(page, "installMessage")->property("text").toString(),
                 QStringLiteral("Firmware installed, the display restarts"));
    QCOMPARE(page->property("installProgress").toInt(), 100);
    QCOMPARE(m_sim.firmwareUploads().size(), 1);
    QVERIFY(m_sim.firmwareUploads().first().data == m_image);
}

void TestDevicePages::lockAndUnlock()
{
    auto *device = m_graph->device.get();
    QObject *lockItem = find("lockItem");
    QCOMPARE(lockItem->property("text").toString(), QStringLiteral("Lock Device"));
    QVERIFY(QMetaObject::invokeMethod(lockItem, "triggered"));
    QObject *dialog = find("menuLockDialog");
    WAIT_VERIFY(dialog->property("opened").toBool());
    child(dialog, "lockCode")->setProperty("text", QStringLiteral("2468"));
    child(dialog, "confirmLockCode")->setProperty("text", QStringLiteral("2468"));
    QVERIFY(click(child(dialog, "lockButton")));

    // The display takes the user's code and reports itself locked; the tool bar offers to unlock.
    WAIT_VERIFY(device->deviceLocked());
    QVERIFY(m_sim.isLocked());
    WAIT_COMPARE(find("syncState")->property("text").toString(), QStringLiteral("Device Locked!"));
    QObject *unlock = find("unlockButton");
    QVERIFY(unlock->property("visible").toBool());

    // A wrong code leaves it locked, and the dialog says the display refused it.
    QVERIFY(click(unlock));
    QObject *toolbarDialog = find("lockDialog");
    WAIT_VERIFY(toolbarDialog->property("opened").toBool());
    child(toolbarDialog, "lockCode")->setProperty("text", QStringLiteral("0000"));
    QVERIFY(click(child(toolbarDialog, "lockButton")));
    QVERIFY(m_sim.waitForRequests(QStringLiteral("Unlock"), 1, stateTimeoutMs()));
    QObject *refusal = child(toolbarDialog, "lockRefusal");
    WAIT_COMPARE(refusal->property("text").toString(),
                 QStringLiteral("Unlock Failed - Invalid Code"));
    QVERIFY(refusal->property("visible").toBool());
    QVERIFY(toolbarDialog->property("opened").toBool());
    QVERIFY(device->deviceLocked());

    // The right code, typed again in the same dialog, unlocks it and closes the dialog.
    child(toolbarDialog, "lockCode")->setProperty("text", QStringLiteral("2468"));
    QVERIFY(click(child(toolbarDialog, "lockButton")));
    WAIT_VERIFY(!device->deviceLocked());
    QVERIFY(!m_sim.isLocked());
    WAIT_VERIFY(!unlock->property("visible").toBool());
    WAIT_VERIFY(!toolbarDialog->property("visible").toBool());
}

void TestDevicePages::timeZoneAndOdometer()
{
    QObject *settings = m_app.showPage(QStringLiteral("deviceSettings"));
    QObject *zones = child(settings, "timeZones");
    QVERIFY(zones);
    WAIT_VERIFY(zones->property("count").toInt() > 1);
    QCOMPARE(zones->property("currentText").toString(), m_sim.timeZone());
    int berlin = -1;
    QVERIFY(QMetaObject::invokeMethod(zones, "find", Q_RETURN_ARG(int, berlin),
                                      Q_ARG(QString, QStringLiteral("Europe/Berlin"))));
    QVERIFY(berlin >= 0);
    QVERIFY(QMetaObject::invokeMethod(zones, "activated", Q_ARG(int, berlin)));
    WAIT_COMPARE(m_sim.timeZone(), QStringLiteral("Europe/Berlin"));
    // The box shows the zone the display reports back.
    WAIT_COMPARE(zones->property("currentText").toString(), QStringLiteral("Europe/Berlin"));

    QObject *odometer = m_app.showPage(QStringLiteral("odometerSetup"));
    QObject *now = child(odometer, "odometerNow");
    QObject *kilometres = child(odometer, "odometerKilometres");
    QObject *code = child(odometer, "odometerCode");
    QObject *set = child(odometer, "setOdometerButton");
    // The live reading and the challenge appear once the stream has delivered them; the new
    // reading starts at the current one, which needs no code.
    const quint32 current = m_sim.odometerKm();
    WAIT_COMPARE(now->property("text").toString(),
                 QStringLiteral("Current ODO: %1 km").arg(current));
    WAIT_COMPARE(child(odometer, "odometerChallenge")->property("text").toString(),
                 QStringLiteral("Reset challenge: K7Q2MX4P"));
    QCOMPARE(kilometres->property("value").toUInt(), current);
    QVERIFY(!code->property("visible").toBool());

    // Raised: no code asked for or needed.
    kilometres->setProperty("value", current + 100);
    QVERIFY(!code->property("visible").toBool());
    QVERIFY(click(set));
    WAIT_COMPARE(m_sim.odometerKm(), current + 100);

    // Lowered: the code input shows, takes six letters, and the display checks the code.
    WAIT_COMPARE(now->property("text").toString(),
                 QStringLiteral("Current ODO: %1 km").arg(current + 100));
    kilometres->setProperty("value", 250);
    QVERIFY(code->property("visible").toBool());
    code->setProperty("text", QStringLiteral("abc"));
    QVERIFY(!set->property("enabled").toBool());
    code->setProperty("text", m_sim.odometerResetCode().toUpper());
    QVERIFY(click(set));
    WAIT_COMPARE(m_sim.odometerKm(), quint32(250));
    QCOMPARE(code->property("text").toString(), QString());
}

// The file dialog on screen, if any.
static QFileDialog *visibleFileDialog()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QFileDialog *>(window);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

void TestDevicePages::trackFiles()
{
    QObject *page = m_app.showPage(QStringLiteral("lapTimingView"));
    QObject *list = child(page, "trackList");
    WAIT_COMPARE(list->property("count").toInt(), 1);

    // Exported where the user chose, under a new name.
    const QString target = m_files.filePath(QStringLiteral("copy.trk"));
    WAIT_VERIFY(child(list, "exportTrackButton"));
    QVERIFY(click(child(list, "exportTrackButton")));
    QVERIFY(chooseInFileDialog(target));
    WAIT_VERIFY(QFileInfo::exists(target));
    const QStringList tracks = m_graph->files->deviceLapTimings();
    QCOMPARE(tracks.size(), 1);
    QCOMPARE(readRaw(target),
             readRaw(m_graph->files->deviceLapTimingPath() + u'/' + tracks.first()));

    // Imported from disk under its own name, then deleted from the display's files.
    QVERIFY(QFile::rename(target, m_files.filePath(QStringLiteral("second.trk"))));
    QVERIFY(click(child(page, "importTrackButton")));
    QVERIFY(chooseInFileDialog(m_files.filePath(QStringLiteral("second.trk"))));
    WAIT_COMPARE(list->property("count").toInt(), 2);
    for (int remaining = 1; remaining >= 0; --remaining) {
        // The button of a row that still stands (a removed row's delegate may linger).
        QObject *button = nullptr;
        for (QQuickItem *row : qobject_cast<QQuickItem *>(
                     list->property("contentItem").value<QObject *>())->childItems()) {
            const QString name = row->property("fileName").toString();
            if (!name.isEmpty() && m_graph->files->deviceLapTimings().contains(name))
                button = child(row, "deleteTrackButton");
        }
        QVERIFY(click(button));
        WAIT_COMPARE(list->property("count").toInt(), remaining);
    }
    QVERIFY(m_graph->files->deviceLapTimings().isEmpty());

    // A file of random bytes under a track file's name is refused, and the user learns why.
    const QString junk = m_files.filePath(QStringLiteral("junk.trk"));
    QVERIFY(TestSupport::writeRaw(junk, TestSupport::junkAsset()));
    LogCapture log;
    {
        QVERIFY(click(child(page, "importTrackButton")));
        QFileDialog *dialog = nullptr;
        WAIT_VERIFY((dialog = visibleFileDialog()));
        dialog->selectFile(junk);
        QVERIFY(chooseInFileDialog(junk));
        WAIT_COMPARE(log.userFailures(),
                     QStringList { "The track file junk.trk could not be imported: it holds no "
                                   "readable track record." });
    }
    QVERIFY(m_graph->files->deviceLapTimings().isEmpty());
    QVERIFY(m_graph->files->deviceFiles().filter(QStringLiteral("junk")).isEmpty());

    // A file that cannot be stored among the display's files is not imported, and the user
    // learns which and why: a folder stands where it would be written. (The import writes on a
    // thread of its own, which a scope that holds this thread to file permissions would not
    // hold.)
    const QString third = m_files.filePath(QStringLiteral("third.trk"));
    QVERIFY(TestSupport::writeRaw(third, TestSupport::sampleTrack()));
    const QString folder = m_graph->files->deviceLapTimingPath();
    {
        QVERIFY(QDir(folder).mkdir(QStringLiteral("third.trk")));
        const auto removeFolder = qScopeGuard([&] { QDir(folder).rmdir(QStringLiteral("third.trk")); });
        QVERIFY(click(child(page, "importTrackButton")));
        // The dialog still shows the file of the first import selected: only this one is chosen.
        QFileDialog *dialog = nullptr;
        WAIT_VERIFY((dialog = visibleFileDialog()));
        dialog->selectFile(third);
        QVERIFY(chooseInFileDialog(third));
        WAIT_COMPARE(log.userFailures().size(), 2);
        QVERIFY2(log.userFailures().last().startsWith(
                         "The track file third.trk could not be imported: " + QDir::toNativeSeparators(folder)
                         + "/third.trk could not be written ("),
                 qPrintable(log.userFailures().last()));
    }
    QVERIFY(m_graph->files->deviceLapTimings().isEmpty());
}

// An image the list's thumbnails can draw.
static QByteArray pngOfOneColour()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// No image of the list still loading: each shows its file, or nothing.
static bool thumbnailsLoaded(QQuickItem *list)
{
    if (!list)
        return false;
    const QList<QQuickItem *> children = list->childItems();
    for (QQuickItem *child : children) {
        // Image.Loading
        if (child->inherits("QQuickImage") && child->property("status").toInt() == 2)
            return false;
        if (!thumbnailsLoaded(child))
            return false;
    }
    return true;
}

void TestDevicePages::assetPages()
{
    QObject *images = m_app.showPage(QStringLiteral("displayAssetSetup"));
    QObject *displayFiles = child(images, "displayFiles");
    QVERIFY(displayFiles);
    QCOMPARE(displayFiles->property("names").toStringList(), m_graph->files->deviceImages());
    QVERIFY(!m_graph->files->deviceImages().isEmpty());

    // A copy that cannot be made is told, naming the file: here one gone from the disk since
    // the list showed it.
    QObject *libraryFiles = child(images, "libraryFiles");
    QCOMPARE(m_graph->files->addFileDataToLibrary(QStringLiteral("images/gone.png"), pngOfOneColour()),
             FilesPresenter::Intake::Stored);
    WAIT_VERIFY(libraryFiles->property("names").toStringList().contains(QStringLiteral("gone.png")));
    libraryFiles->setProperty(
            "currentIndex",
            libraryFiles->property("names").toStringList().indexOf(QStringLiteral("gone.png")));
    // Its thumbnail drawn first, as the user saw it.
    WAIT_VERIFY(thumbnailsLoaded(qobject_cast<QQuickItem *>(libraryFiles)));
    QVERIFY(QFile::remove(QUrl(m_graph->files->libraryAssetsPath()).toLocalFile() +
                          QStringLiteral("/images/gone.png")));
    {
        LogCapture log;
        QVERIFY(click(child(images, "copyToDisplayButton")));
        WAIT_COMPARE(log.userFailures(),
                 QStringList { QStringLiteral("gone.png could not be copied to the display's files: "
                                              "it could not be read.") });
    }
    QVERIFY(!m_graph->files->deviceImages().contains(QStringLiteral("gone.png")));

    // A file added from disk that is not what its name says is refused, and the user learns
    // why.
    const QString junk = m_files.filePath(QStringLiteral("junk.png"));
    QVERIFY(TestSupport::writeRaw(junk, TestSupport::junkAsset()));
    {
        LogCapture log;
        QVERIFY(click(child(images, "addToDisplayButton")));
        QVERIFY(chooseInFileDialog(junk));
        WAIT_COMPARE(log.userFailures(),
                     QStringList { QStringLiteral("junk.png could not be added: it is not a "
                                                  "readable PNG image.") });
    }
    QVERIFY(!m_graph->files->deviceImages().contains(QStringLiteral("junk.png")));

    // Fonts no screen names leave the display's files, and the user is told how many.
    // A font the list can load, so that only what the test checks is told.
    QFile font(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    QVERIFY(font.open(QIODevice::ReadOnly));
    QCOMPARE(m_graph->files->addFileDataToDevice(QStringLiteral("fonts/spare.ttf"), font.readAll()),
             FilesPresenter::Intake::Stored);
    QObject *fonts = m_app.showPage(QStringLiteral("displayFontSetup"));
    WAIT_VERIFY(m_graph->files->deviceFonts().contains(QStringLiteral("spare.ttf")));
    LogCapture log;
    QVERIFY(click(child(fonts, "removeUnusedFontsButton")));
    WAIT_VERIFY(!m_graph->files->deviceFonts().contains(QStringLiteral("spare.ttf")));
    QVERIFY(log.contains(QStringLiteral("Removed 1 unreferenced font(s)")));
}

void TestDevicePages::screenExchange()
{
    auto *config = m_graph->config.get();
    const int screens = config->size(QStringLiteral("screens.screenConfigs"));
    QVERIFY(screens > 0);
    QObject *page = m_app.showPage(QStringLiteral("displayScreenSetup"));
    QObject *bar = child(page, "screenExchange");
    WAIT_COMPARE(child(bar, "exchangeChooser")->property("count").toInt(), screens);

    // Saved under a new name; the suffix comes with the dialog.
    const QString file = m_files.filePath(QStringLiteral("main.vxscreen"));
    QVERIFY(click(child(bar, "exportButton")));
    QVERIFY(chooseInFileDialog(m_files.filePath(QStringLiteral("main"))));
    WAIT_VERIFY(QFileInfo(file).size() > 0);

    // Imported back into the same configuration: one screen more, and the display lacks it.
    // First the display gets what is shown, the files the pages before changed included.
    m_graph->device->writeConfiguration();
    WAIT_VERIFY(m_graph->device->sync());
    QVERIFY(click(child(bar, "importButton")));
    QVERIFY(chooseInFileDialog(file));
    WAIT_COMPARE(config->size(QStringLiteral("screens.screenConfigs")), screens + 1);
    WAIT_COMPARE(child(bar, "exchangeChooser")->property("count").toInt(), screens + 1);
    QVERIFY(!m_graph->device->sync());
    QCOMPARE(m_graph->settings->screenPath(), QUrl::fromLocalFile(m_files.path()));
}

// Files that reach the display from elsewhere stay on it at F4, which names them, and every list
// of the display's files shows and counts them, marked as having no copy here; one removed from
// its list leaves the display at the next F4.
void TestDevicePages::displayListsShowEveryFile()
{
    struct Late
    {
        const char *page; // "" for the lap-timing list
        QString name;
    };
    const QList<Late> lates = {
        { "displayAssetSetup", QStringLiteral("images/late.png") },
        { "displayMediaSetup", QStringLiteral("media/late.mp4") },
        { "displayFontSetup", QStringLiteral("fonts/late.ttf") },
        { "", QStringLiteral("laptiming/late.trk") },
    };
    for (const Late &late : lates)
        m_sim.setFile(late.name, TestSupport::sampleAsset(late.name, "from another computer"));
    LogCapture log;
    QVERIFY(m_app.writeWithF4());
    QVERIFY(m_sim.requests(QStringLiteral("RemoveFiles")).isEmpty()
            || !m_sim.requests(QStringLiteral("RemoveFiles")).last().summary.contains(u"late"));
    WAIT_VERIFY(log.userNotices().contains(QStringLiteral(
            "Kept on the display, not read here: fonts/late.ttf, images/late.png and 2 more")));
    // The bell's list names them all.
    auto *bell = find("toastOverlay")->property("notificationLog").value<QAbstractItemModel *>();
    QVERIFY(bell);
    const int message = bell->roleNames().key("message");
    const QString every = QStringLiteral(
            "Kept on the display, not read here: fonts/late.ttf, images/late.png, "
            "laptiming/late.trk, media/late.mp4");
    WAIT_VERIFY(!bell->match(bell->index(0, 0), message, every, 1, Qt::MatchExactly).isEmpty());

    for (const Late &late : lates) {
        const QString bare = late.name.section(u'/', 1);
        if (*late.page == '\0') {
            QObject *page = m_app.showPage(QStringLiteral("lapTimingView"));
            QObject *list = child(page, "trackList");
            QQuickItem *row = nullptr;
            WAIT_VERIFY([&] {
                const auto rows = qobject_cast<QQuickItem *>(
                        list->property("contentItem").value<QObject *>())->childItems();
                for (QQuickItem *candidate : rows) {
                    if (candidate->property("fileName").toString() == bare)
                        row = candidate;
                }
                return row != nullptr;
            }());
            QCOMPARE(list->property("count").toInt(),
                     m_graph->files->deviceLapTimings().size() + 1);
            QVERIFY(child(row, "noCopyMark")->property("visible").toBool());
            QVERIFY(!child(row, "exportTrackButton")->property("visible").toBool());
            continue;
        }
        QObject *page = m_app.showPage(QString::fromLatin1(late.page));
        QObject *display = child(page, "displayFiles");
        QVERIFY(display);
        // After the files with a copy here, counted with them.
        QStringList names;
        WAIT_VERIFY((names = display->property("names").toStringList()).contains(bare));
        QCOMPARE(names.last(), bare);
        QCOMPARE(child(display, "fileListHeading")->property("text").toString(),
                 QStringLiteral("On the display (%1)").arg(names.size()));
        display->setProperty("currentIndex", names.size() - 1);
        QQuickItem *current = nullptr;
        WAIT_VERIFY((current = qobject_cast<QQuickItem *>(
                             child(display, "fileList")->property("currentItem")
                                     .value<QObject *>())));
        QVERIFY(child(current, "noCopyMark")->property("visible").toBool());
        QVERIFY(!child(page, "copyToLibraryButton")->property("enabled").toBool());
        if (names.size() > 1) {
            display->setProperty("currentIndex", 0);
            WAIT_VERIFY((current = qobject_cast<QQuickItem *>(
                                 child(display, "fileList")->property("currentItem")
                                         .value<QObject *>()))
                        && current->property("index").toInt() == 0);
            QVERIFY(!child(current, "noCopyMark")->property("visible").toBool());
        }
    }

    // Removed from the list, the picture leaves the display at the next F4; the rest stay.
    QObject *images = m_app.showPage(QStringLiteral("displayAssetSetup"));
    QObject *display = child(images, "displayFiles");
    const QStringList names = display->property("names").toStringList();
    display->setProperty("currentIndex", names.indexOf(QStringLiteral("late.png")));
    QVERIFY(click(child(images, "removeFromDisplayButton")));
    WAIT_VERIFY(!display->property("names").toStringList().contains(QStringLiteral("late.png")));
    QVERIFY(!m_graph->device->sync());
    m_sim.clearRequests();
    QVERIFY(m_app.writeWithF4());
    QCOMPARE(m_sim.requests(QStringLiteral("RemoveFiles")).size(), 1);
    QCOMPARE(m_sim.requests(QStringLiteral("RemoveFiles")).first().summary,
             QStringLiteral("images/late.png"));
    for (const Late &late : lates)
        QCOMPARE(m_sim.files().contains(late.name), late.name != u"images/late.png");
}

// A movie that plays but that no call to the display carries is refused on the Media page's Add,
// with the limit in words; the library takes it.
void TestDevicePages::fileNoCallCarriesIsRefusedOnAdd()
{
    const QByteArray boxes = TestSupport::sampleAsset(QStringLiteral("big.mp4"));
    const QString movie = m_files.filePath(QStringLiteral("big.mp4"));
    QVERIFY(TestSupport::writeRaw(
            movie, TestSupport::sampleAsset(QStringLiteral("big.mp4"),
                                            QByteArray(26 * 1000 * 1000 - boxes.size(), 'v'))));
    QObject *media = m_app.showPage(QStringLiteral("displayMediaSetup"));
    LogCapture log;
    QVERIFY(click(child(media, "addToDisplayButton")));
    QVERIFY(chooseInFileDialog(movie));
    WAIT_COMPARE(log.userFailures(),
                 QStringList { QStringLiteral("big.mp4 could not be added: it is 24.8 MiB; the "
                                              "display takes files of less than 20 MiB.") });
    QVERIFY(!m_graph->files->deviceMedia().contains(QStringLiteral("big.mp4")));
    QCOMPARE(m_graph->files->addFileToLibrary(QUrl::fromLocalFile(movie), QStringLiteral("media")),
             QString());
    QVERIFY(m_graph->files->libraryMedia().contains(QStringLiteral("big.mp4")));
}

int main(int argc, char *argv[])
{
    return TestSupport::runWindowTest<TestDevicePages>(argc, argv);
}

#include "tst_devicepages.moc"
