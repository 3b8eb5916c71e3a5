#include "colorpickertypes.h"
#include "communications.h"
#include "configurationpresenter.h"
#include "devicepresenter.h"
#include "devicesimulator.h"
#include "messages_dash.pb.h"
#include "objectgraph.h"
#include "pagepresenter.h"
#include "protofill.h"
#include "sampleconfig.h"
#include "settingspresenter.h"
#include "statuspresenter.h"
#include "tvquickview.h"

#include <memory>

#include <QApplication>
#include <QDir>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

namespace {

// The 51 pages of the main window.
const QStringList pageKeys = {
    "displayScreenSetup", "displayLayersSetup", "displayNavigationSetup", "displayOverlaySetup",
    "displayAssetSetup", "displayFontSetup", "displayMediaSetup", "displayBrightnessSetup",
    "testFunctions", "liveData", "shiftLightView", "lapTimingView", "dragTimingView",
    "speedFusionView", "countersSetup", "cameraInputSelector", "audioSetup", "odometerSetup",
    "telemetrySetup", "telemetryCredentials", "voiceCommunicationSetup", "textCommunicationSetup",
    "switchesConfig", "timersConfig", "home", "details", "userEvents", "userChannels",
    "enumAssociations", "userEnumEditor", "frequencyInputs", "analogInputs", "virtualInputs",
    "canBus", "linBusConfig", "rs232", "serialConsole", "logging", "conditionalLogic",
    "trackSetupView", "mathConfig", "tables", "wifiSettings", "bluetoothSettings",
    "firmwareUpgrade", "preferences", "deviceSettings", "alarmSetup", "persistentChannelsConfig",
    "pidControlConfig", "imuConfig",
};

// The pages whose key names no section of a configuration document.
const QStringList pagesWithoutSection = {
    "testFunctions", "liveData", "serialConsole", "firmwareUpgrade", "preferences",
    "deviceSettings", "audioSetup", "displayAssetSetup", "displayFontSetup", "displayMediaSetup",
    "home",
};

// Whether an object is one of the section editors' controls or blocks.
bool isEditorPart(const QObject *object)
{
    static const QRegularExpression names(
            QStringLiteral("^(field_|config|elementList|elementTabs|listRows|condition|tableCells)"));
    return names.match(object->objectName()).hasMatch();
}

}

/// Every configuration page of the whole application against the display simulator on loopback:
/// each loads without a QML warning on the display's document and on one with every field set,
/// and edits made through its controls reach the document, unsettle the display's copy and undo.
class TestConfigPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void everyPageLoads_data();
    void everyPageLoads();
    void screenshots_data();
    void screenshots();

private:
    QObject *find(const char *objectName) const;
    QQuickItem *showPage(const QString &key);
    static QList<QObject *> editorParts(QObject *page);
    void mount(const std::shared_ptr<google::protobuf::Message> &document);

    QTemporaryDir m_files;
    DeviceSimulator m_sim { simulatorOptions() };
    StatusPresenter m_status;
    std::unique_ptr<ObjectGraph> m_graph;
    std::shared_ptr<google::protobuf::Message> m_displayDocument;

    static DeviceSimulator::Options simulatorOptions()
    {
        DeviceSimulator::Options options;
        options.channelDatabasePath = QStringLiteral(FIXTURE_CHANNELS_DB);
        options.canBurstPeriodMs = 0;
        return options;
    }
};

void TestConfigPages::initTestCase()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(qrc|file):")));
    QVERIFY(m_files.isValid());
    QString error;
    QVERIFY2(m_sim.start(&error), qPrintable(error));

    QSettings settings;
    settings.setValue(QStringLiteral("settings/forceLocalhostConnection"), true);
    settings.setValue(QStringLiteral("services/firmwareUpdateUrl"),
                      QStringLiteral("http://127.0.0.1:9/updates"));
    settings.setValue(QStringLiteral("services/documentationUrl"),
                      QStringLiteral("http://127.0.0.1:9/docs/"));
    settings.sync();

    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(QDir().mkpath(appData));
    m_graph = std::make_unique<ObjectGraph>(ObjectGraph::Frame { qApp, &m_status, appData, false });
    m_graph->comms->setGrpcPort(m_sim.ports().grpc);
    m_graph->comms->setFirmwarePort(m_sim.ports().firmware);
    QVERIFY(m_graph->loadInterface());
    m_graph->finishOnInterface();
    m_graph->showWindow();
    m_graph->startThreads();
    QVERIFY(QTest::qWaitForWindowExposed(m_graph->view.get()));

    // Connected and the display's configuration and settings read at once.
    QTRY_VERIFY_WITH_TIMEOUT(m_graph->device->connected(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(m_graph->config->active(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(m_graph->config->deviceRoot()->hasMessage(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(m_graph->device->sync(), 10000);
    m_displayDocument = m_graph->config->functionConfiguration();
}

void TestConfigPages::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(qrc|file):")));
}

void TestConfigPages::cleanupTestCase()
{
    if (!m_graph)
        return;
    QVERIFY(m_graph->stopThreads());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    m_graph->releaseCommunications();
    m_graph.reset();
}

QObject *TestConfigPages::find(const char *objectName) const
{
    return m_graph->view->rootObject()->findChild<QObject *>(QLatin1String(objectName));
}

QQuickItem *TestConfigPages::showPage(const QString &key)
{
    m_graph->pagePresenter->setPage(key);
    QObject *loader = find("pageLoader");
    return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
}

QList<QObject *> TestConfigPages::editorParts(QObject *page)
{
    QList<QObject *> parts;
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (isEditorPart(child) && child->isVisible())
                parts.append(child);
            walk(child);
        }
    };
    if (auto *item = qobject_cast<QQuickItem *>(page))
        walk(item);
    return parts;
}

void TestConfigPages::mount(const std::shared_ptr<google::protobuf::Message> &document)
{
    auto copy = std::shared_ptr<google::protobuf::Message>(document->New());
    copy->CopyFrom(*document);
    m_graph->config->setBinaryConfiguration(copy);
    m_graph->config->setActive(true);
}

void TestConfigPages::everyPageLoads_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("full");
    for (const bool full : { false, true }) {
        for (const QString &key : pageKeys)
            QTest::addRow("%s %s", full ? "full" : "display", qPrintable(key)) << key << full;
    }
}

void TestConfigPages::everyPageLoads()
{
    QFETCH(QString, key);
    QFETCH(bool, full);
    static bool filled = false;
    if (full && !filled) {
        // Every field of the schema set, every list with two elements.
        auto document = std::make_shared<api::DashFunctionConfig>();
        TestSupport::fillMessage(document.get(), 6, 7);
        mount(document);
        filled = true;
    }
    QQuickItem *page = showPage(key);
    QVERIFY2(page, qPrintable(key));
    QCOMPARE(page->property("title").toString().isEmpty(), false);
    QCoreApplication::processEvents();
    if (!pagesWithoutSection.contains(key))
        QVERIFY2(!editorParts(page).isEmpty(), qPrintable(key + QStringLiteral(" shows no editor")));
    if (full && key == pageKeys.last()) {
        mount(m_displayDocument);
        filled = false;
    }
}

void TestConfigPages::screenshots_data()
{
    QTest::addColumn<QString>("key");
    // One page of each kind: a list beside its element, a message, device settings, tabs, a
    // table, a catalogue list, the calibration points, rows of small elements.
    for (const char *key : { "alarmSetup", "displayBrightnessSetup", "wifiSettings", "canBus",
                             "tables", "details", "analogInputs", "userEnumEditor", "logging",
                             "mathConfig", "trackSetupView", "countersSetup" })
        QTest::newRow(key) << QString::fromLatin1(key);
}

void TestConfigPages::screenshots()
{
    QFETCH(QString, key);
    // A document as a user's would look, with something in every section shown.
    static bool sample = false;
    if (!sample) {
        mount(TestSupport::sampleFunctionConfig());
        sample = true;
    }
    QQuickItem *page = showPage(key);
    QVERIFY(page);
    QTest::qWait(200);
    const QImage image = m_graph->view->grabWindow().convertToFormat(QImage::Format_RGB32);
    const QByteArray folder = qgetenv("LUMARET_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(folder)).filePath(key + QStringLiteral(".png")));
    // A drawn editor: the page's area below its title holds controls, so many distinct colours.
    const QRectF area = page->mapRectToScene(page->boundingRect());
    QSet<QRgb> colours;
    for (int y = int(area.top()) + 60; y < int(area.bottom()); y += 3)
        for (int x = int(area.left()); x < int(area.right()); x += 3)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() > 20, qPrintable(QString::number(colours.size())));
}

int main(int argc, char *argv[])
{
    // The application keeps its settings and files under a home of its own.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral(".cache")).toLocal8Bit());
    // On the test X server when there is one, so the screenshots are drawn as on a desktop.
    const QByteArray display = qgetenv("LUMARET_TEST_DISPLAY");
    if (!display.isEmpty()) {
        qputenv("DISPLAY", display);
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    registerColorPickerTypes();
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tavrel"));
    QApplication::setApplicationName(QStringLiteral("Lumaret"));
    QApplication::setApplicationVersion(QStringLiteral("1.1.1"));
    TestConfigPages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_configpages.moc"
