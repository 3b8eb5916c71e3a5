#include "colorpickertypes.h"
#include "communications.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "defaultdevice.h"
#include "devicepresenter.h"
#include "devicesimulator.h"
#include "filespresenter.h"
#include "messages_dash.pb.h"
#include "objectgraph.h"
#include "pagecontrols.h"
#include "pagekeys.h"
#include "pagepresenter.h"
#include "protofill.h"
#include "sampleconfig.h"
#include "sceneplacement.h"
#include "settingspresenter.h"
#include "statewait.h"
#include "statuspresenter.h"
#include "surfaceplotshareddata.h"
#include "tablesurfaceplot.h"
#include "toastmanager.h"
#include "tvquickview.h"
#include "visibleitems.h"
#include "logcapture.h"
#include "widgetfiledialog.h"
#include "windowfixture.h"

#include <cmath>
#include <memory>

#include <google/protobuf/util/message_differencer.h>

#include <QApplication>
#include <QDir>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

using TestSupport::stateTimeoutMs;
using TestSupport::visibleItems;
using TestSupport::itemNamed;
using TestSupport::waitForState;

namespace {

using TestSupport::pageKeys;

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

// Where a text item draws its text: its paddings and alignment place the text's own size.
QRectF inkOf(QQuickItem *text)
{
    const QRectF ink = TestSupport::textInk(text, text->property("horizontalAlignment").toInt());
    return QRectF(ink.x(), ink.y(), qMin(ink.width(), text->width() - ink.x()),
                  qMin(ink.height(), text->height() - ink.y()));
}

// Two texts of a page that cover each other, as "A covers B"; empty when none do. Only what is
// drawn counts (the part inside every clipping ancestor); gauges on a screen's canvas may cover
// each other, and the rows of list views are left to the views.
QString coveredLabel(QQuickItem *page)
{
    QList<QPair<QRectF, QString>> labels;
    for (QQuickItem *item : visibleItems(page)) {
        const QString text = item->property("text").toString();
        if (text.isEmpty() || !item->inherits("QQuickText") || item->opacity() == 0)
            continue;
        QRectF shown = item->mapRectToScene(inkOf(item));
        bool onCanvas = false;
        for (QQuickItem *up = item->parentItem(); up && !onCanvas; up = up->parentItem()) {
            // A list view places its own rows, and moves them about while it filters.
            onCanvas = up->objectName() == QLatin1String("screenCanvas") || up->inherits("QQuickItemView");
            if (up->clip())
                shown = shown.intersected(up->mapRectToScene(up->boundingRect()));
        }
        if (!onCanvas && !shown.isEmpty())
            labels.append({ shown, text });
    }
    for (int i = 0; i < labels.size(); ++i) {
        for (int j = i + 1; j < labels.size(); ++j) {
            const QRectF overlap = labels[i].first.intersected(labels[j].first);
            if (overlap.width() >= 4 && overlap.height() >= 4)
                return labels[i].second + QStringLiteral(" covers ") + labels[j].second;
        }
    }
    return {};
}

bool invoke(QObject *object, const char *method, QGenericArgument argument = QGenericArgument())
{
    return object && QMetaObject::invokeMethod(object, method, argument);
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
    void edits_data();
    void edits();
    void listVerbs();
    void gaugePasteLandsBesideTheCopy();
    void gaugeMenu_data();
    void gaugeMenu();
    void gaugeMenuOfOverlappingGauges();
    void expressionLanguageLink();
    void dbcFiles();
    void eventButtonsTellTheOutcome_data();
    void eventButtonsTellTheOutcome();
    void labelsOfTheirPlace();
    void pullUpsOfTheirInputs_data();
    void pullUpsOfTheirInputs();
    void compileErrorChannel_data();
    void compileErrorChannel();
    void tableSurface();
    void tableOfDamagedCounts();
    void generateTellsWhatItChanged_data();
    void generateTellsWhatItChanged();

private:
    QObject *find(const char *objectName) const;
    static QList<QObject *> editorParts(QObject *page);
    bool readFromDisplay();
    std::shared_ptr<google::protobuf::Message> snapshot(ConfigurationPresenter::ConfigType type) const;

    QTemporaryDir m_files;
    TestSupport::WindowFixture m_app { QStringLiteral(FIXTURE_CHANNELS_DB) };
    DeviceSimulator &m_sim = m_app.sim;
    std::unique_ptr<ObjectGraph> &m_graph = m_app.graph;
    std::shared_ptr<google::protobuf::Message> m_displayDocument;
};

using TestSupport::WindowFixture;

void TestConfigPages::initTestCase()
{
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_files.isValid());
    QVERIFY(m_app.startSimulator());
    QVERIFY(m_app.startConnectedApplication());
    // The display's settings read at once with its configuration.
    WAIT_VERIFY(m_graph->config->deviceRoot()->hasMessage());
    m_displayDocument = m_graph->config->functionConfiguration();
}

void TestConfigPages::init()
{
    WindowFixture::failOnQmlWarnings();
}

void TestConfigPages::cleanupTestCase()
{
    QVERIFY(m_app.stop());
}

QObject *TestConfigPages::find(const char *objectName) const
{
    return m_app.find(objectName);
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

void TestConfigPages::everyPageLoads_data()
{
    QTest::addColumn<QString>("key");
    // The display's document, one with every field set, or one with every number at a limit of
    // its type (as a damaged file may hold), whose pages are opened in every tab.
    QTest::addColumn<QString>("document");
    for (const char *document : { "display", "full", "limits" }) {
        for (const QString &key : pageKeys)
            QTest::addRow("%s %s", document, qPrintable(key)) << key << QString::fromLatin1(document);
    }
}

void TestConfigPages::everyPageLoads()
{
    QFETCH(QString, key);
    QFETCH(QString, document);
    static QString mounted = QStringLiteral("display");
    if (document != mounted) {
        // Every field of the schema set, every list with two elements.
        auto filled = std::make_shared<api::DashFunctionConfig>();
        if (document == QLatin1String("full"))
            TestSupport::fillMessage(filled.get(), 6, 7);
        else
            TestSupport::fillMessageAtLimits(filled.get(), 6, 7);
        m_app.mount(filled);
        mounted = document;
    }
    QQuickItem *page = m_app.showPage(key);
    QVERIFY2(page, qPrintable(key));
    QCOMPARE(page->property("title").toString().isEmpty(), false);
    QCoreApplication::processEvents();
    if (!pagesWithoutSection.contains(key))
        QVERIFY2(!editorParts(page).isEmpty(), qPrintable(key + QStringLiteral(" shows no editor")));
    if (document == QLatin1String("display")) {
        // Laid out once the frame is drawn.
        QVERIFY(QTest::qWaitForWindowExposed(m_graph->view.get(), stateTimeoutMs()));
        m_graph->view->grabWindow();
        const QString piled = coveredLabel(page);
        QVERIFY2(piled.isEmpty(), qPrintable(piled));
    }
    if (document == QLatin1String("limits")) {
        // Each tab drawn once: what a view makes of the numbers shows in its frame.
        TestSupport::inEveryTab(page, [this] { m_graph->view->grabWindow(); });
    }
    if (document != QLatin1String("display") && key == pageKeys.last()) {
        m_app.mount(m_displayDocument);
        mounted = QStringLiteral("display");
    }
}

void TestConfigPages::screenshots_data()
{
    QTest::addColumn<QString>("key");
    // One page of each kind: a list beside its element, a message, device settings, tabs, a
    // table, a catalogue list, the calibration points, rows of small elements, the screen canvas,
    // the shift lights' grid.
    for (const char *key : { "alarmSetup", "displayBrightnessSetup", "wifiSettings", "canBus",
                             "tables", "details", "analogInputs", "userEnumEditor", "logging",
                             "mathConfig", "trackSetupView", "countersSetup", "displayScreenSetup",
                             "shiftLightView", "telemetryCredentials" })
        QTest::newRow(key) << QString::fromLatin1(key);
}

void TestConfigPages::screenshots()
{
    QFETCH(QString, key);
    // A document as a user's would look, with something in every section shown.
    static bool sample = false;
    if (!sample) {
        m_app.mount(TestSupport::sampleFunctionConfig());
        sample = true;
    }
    QQuickItem *page = m_app.showPage(key);
    QVERIFY(page);
    // A drawn editor: the page's area below its title holds controls, so many distinct colours;
    // counted on a fresh frame each time until the page's parts made late are drawn.
    QImage image;
    const auto colourCount = [&] {
        image = m_graph->view->grabWindow().convertToFormat(QImage::Format_RGB32);
        const QRectF area = page->mapRectToScene(page->boundingRect());
        QSet<QRgb> colours;
        for (int y = int(area.top()) + 60; y < int(area.bottom()); y += 3)
            for (int x = int(area.left()); x < int(area.right()); x += 3)
                colours.insert(image.pixel(x, y));
        return colours.size();
    };
    WAIT_VERIFY2(colourCount() > 20, qPrintable(QString::number(colourCount())));
    const QByteArray folder = qgetenv("LUMARET_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(folder)).filePath(key + QStringLiteral(".png")));

    // Laid out, not piled up, once the views placed their rows: checked after a fresh frame
    // each time.
    const auto piled = [&] {
        m_graph->view->grabWindow();
        return coveredLabel(page);
    };
    WAIT_COMPARE(piled(), QString());
}

bool TestConfigPages::readFromDisplay()
{
    const auto held = [this] {
        return m_graph->device->sync() && !m_graph->device->deviceSettingsUnsaved();
    };
    if (held())
        return true;
    m_graph->device->readConfiguration();
    return waitForState(held);
}

std::shared_ptr<google::protobuf::Message>
TestConfigPages::snapshot(ConfigurationPresenter::ConfigType type) const
{
    const auto document = type == ConfigurationPresenter::Device
            ? m_graph->config->deviceConfiguration()
            : m_graph->config->functionConfiguration();
    auto copy = std::shared_ptr<google::protobuf::Message>(document->New());
    copy->CopyFrom(*document);
    dropEmptyMessages(copy.get());
    return copy;
}

void TestConfigPages::edits_data()
{
    QTest::addColumn<QString>("key");
    // objectName.property=value set first: the tab or the switch that shows the field.
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("type");
    // What the user enters; "@path" for the value of that field of the document.
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<QVariant>("expected");

    const int function = ConfigurationPresenter::Function;
    const int device = ConfigurationPresenter::Device;
    QTest::newRow("integer") << "displayBrightnessSetup" << QStringList()
                             << "brightnessControl.singleModeBrightness" << function
                             << QVariant("40") << QVariant(40);
    QTest::newRow("real") << "speedFusionView" << QStringList() << "speedFusionConfig.sigmaV"
                          << function << QVariant("0.25") << QVariant(0.25);
    QTest::newRow("switch") << "speedFusionView" << QStringList() << "speedFusionConfig.enabled"
                            << function << QVariant() << QVariant(true);
    QTest::newRow("enumeration") << "displayBrightnessSetup" << QStringList()
                                 << "brightnessControl.brightnessMode" << function << QVariant(1)
                                 << QVariant(1);
    QTest::newRow("text in a list element") << "alarmSetup" << QStringList()
                                            << "alarms.alarms[0].message" << function
                                            << QVariant("Water hot") << QVariant("Water hot");
    QTest::newRow("secret of the device settings")
            << "wifiSettings" << QStringList() << "wifi.passphrase" << device
            << QVariant("correct-horse-9") << QVariant("correct-horse-9");
    QTest::newRow("channel") << "speedFusionView" << QStringList()
                             << "speedFusionConfig.gpsSpeedChannelId" << function
                             << QVariant("@lapTimingConfig.speedChannelId") << QVariant();
    QTest::newRow("hexadecimal identifier")
            << "canBus" << QStringList { "busTabs.currentIndex=1", "hexadecimalIds.checked=true" }
            << "canBuses[0].receiveGroups[0].configs[0].canId" << function << QVariant("0x7E8")
            << QVariant(0x7E8);
    QTest::newRow("colour of a gauge")
            << "displayScreenSetup" << QStringList { "screenTabs.currentIndex=1" }
            << "screens.screenConfigs[1].gaugeConfigs[0].barConfig.colour" << function
            << QVariant("#ff8800") << QVariant("#ff8800");
    QTest::newRow("screen picked by its name")
            << "displayNavigationSetup" << QStringList() << "screens.navigation.startingScreen"
            << function << QVariant(1) << QVariant(1);
}

void TestConfigPages::edits()
{
    QFETCH(QString, key);
    QFETCH(QStringList, setup);
    QFETCH(QString, path);
    QFETCH(int, type);
    QFETCH(QVariant, input);
    QFETCH(QVariant, expected);
    const auto configType = ConfigurationPresenter::ConfigType(type);
    ConfigurationPresenter *config = m_graph->config.get();

    // Starts from what the display holds.
    QVERIFY(readFromDisplay());
    QQuickItem *page = m_app.showPage(key);
    QVERIFY(page);
    for (const QString &step : setup) {
        const QStringList parts = step.split(QLatin1Char('='));
        const QStringList target = parts.first().split(QLatin1Char('.'));
        QQuickItem *item = itemNamed(page, target[0]);
        QVERIFY2(item, qPrintable(target[0]));
        item->setProperty(qPrintable(target[1]), parts[1] == QLatin1String("true")
                                  ? QVariant(true) : QVariant(parts[1].toInt()));
        QCoreApplication::processEvents();
    }
    if (input.toString().startsWith(QLatin1Char('@'))) {
        // A channel of the catalogue, taken from the document.
        input = config->read(input.toString().mid(1));
        expected = input;
        QVERIFY(input.toUInt() != 0);
    }

    QQuickItem *control = nullptr;
    WAIT_VERIFY2((control = controlOf(page, path)), qPrintable(path + " has no control"));
    const auto before = snapshot(configType);
    QVERIFY(config->read(path, configType) != expected);

    // As a user does it, on the control's own input.
    const QString kind = control->property("info").toMap().value(QStringLiteral("kind")).toString();
    QQuickItem *field = nullptr;
    for (const char *name : { "configNumber", "configHex", "configText" }) {
        if (!field)
            field = itemNamed(control, QString::fromLatin1(name));
    }
    if (field) {
        if (kind == QLatin1String("secret"))
            QCOMPARE(field->property("echoMode").toInt(), 2); // TextInput.Password
        field->forceActiveFocus();
        field->setProperty("text", input);
        QVERIFY(invoke(field, "editingFinished"));
    } else if (QQuickItem *box = itemNamed(control, QStringLiteral("configSwitch"))) {
        QVERIFY(invoke(box, "toggle"));
        QVERIFY(invoke(box, "toggled"));
    } else if (QQuickItem *combo = itemNamed(control, QStringLiteral("configEnum"))) {
        int index = -1;
        QVERIFY(QMetaObject::invokeMethod(combo, "indexOfValue", Q_RETURN_ARG(int, index),
                                          Q_ARG(QVariant, input)));
        QVERIFY(index >= 0);
        combo->setProperty("currentIndex", index);
        QVERIFY(invoke(combo, "activated", Q_ARG(int, index)));
    } else if (QQuickItem *picker = itemNamed(control, QStringLiteral("configChannel"))) {
        QVERIFY(invoke(picker, "choose", Q_ARG(QVariant, input)));
    } else if (QQuickItem *named = itemNamed(control, QStringLiteral("configNamedIndex"))) {
        // The entries are the elements of the list that the field's hints name.
        const QVariantList values = named->parentItem()->property("values").toList();
        qsizetype index = -1;
        for (qsizetype i = 0; i < values.size() && index < 0; ++i) {
            if (values.at(i).toLongLong() == input.toLongLong())
                index = i;
        }
        QVERIFY2(index >= 0, qPrintable(path + " offers no element " + input.toString()));
        named->setProperty("currentIndex", int(index));
        QVERIFY(invoke(named, "activated", Q_ARG(int, int(index))));
    } else if (QQuickItem *colour = itemNamed(control, QStringLiteral("configColour"))) {
        QVERIFY(invoke(colour, "colorChosen", Q_ARG(QString, input.toString())));
    } else {
        QFAIL("no input of a known kind");
    }

    QVariant actual = config->read(path, configType);
    QVERIFY(actual.convert(expected.metaType()));
    QCOMPARE(actual, expected);
    // An edit of the configuration leaves the display behind; one of the device settings waits
    // for its page's own save button and leaves the configuration's state alone.
    const bool settings = configType == ConfigurationPresenter::Device;
    QCOMPARE(m_graph->device->sync(), settings);
    QCOMPARE(m_graph->device->deviceSettingsUnsaved(), settings);

    // Undo in the field's history puts the document back as it was: a text field takes the key
    // while it keeps the focus, and shows what the undo put back (leaving it then writes nothing).
    if (field) {
        // To the field itself: other tests' windows on the same X server may take the activation
        // (and with it the focus).
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::sendEvent(field, &press);
        QCoreApplication::sendEvent(field, &release);
        QCOMPARE(field->property("text"), field->property("shownText"));
        QVERIFY(field->property("text") != input);
        QVERIFY(invoke(field, "editingFinished"));
    } else {
        config->undo(control);
    }
    const auto after = snapshot(configType);
    QVERIFY2(google::protobuf::util::MessageDifferencer::Equals(*after, *before),
             qPrintable(config->read(path, configType).toString()));
}

// The verbs of a repeated section through its buttons: add, duplicate, copy and paste, remove.
void TestConfigPages::listVerbs()
{
    QVERIFY(readFromDisplay());
    ConfigurationPresenter *config = m_graph->config.get();
    QQuickItem *page = m_app.showPage(QStringLiteral("alarmSetup"));
    QQuickItem *list = itemNamed(page, QStringLiteral("alarmList"));
    QVERIFY(list);
    const auto click = [list](const char *button) {
        QQuickItem *item = itemNamed(list, QString::fromLatin1(button));
        return item && item->isEnabled() && invoke(item, "clicked");
    };
    const QVariant first = config->read(QStringLiteral("alarms.alarms[0]"));
    const QVariant second = config->read(QStringLiteral("alarms.alarms[1]"));
    QCOMPARE(config->size(QStringLiteral("alarms.alarms")), 2);
    list->setProperty("currentIndex", 0);

    // Duplicate appends a copy of the selected alarm and selects it.
    QVERIFY(click("duplicateButton"));
    QCOMPARE(config->size(QStringLiteral("alarms.alarms")), 3);
    QCOMPARE(config->read(QStringLiteral("alarms.alarms[2]")), first);
    QCOMPARE(list->property("currentIndex").toInt(), 2);
    QVERIFY(!m_graph->device->sync());

    // Copy the second, paste after the first.
    list->setProperty("currentIndex", 1);
    QVERIFY(click("copyButton"));
    list->setProperty("currentIndex", 0);
    QVERIFY(click("pasteButton"));
    QCOMPARE(config->size(QStringLiteral("alarms.alarms")), 4);
    QCOMPARE(config->read(QStringLiteral("alarms.alarms[1]")), second);
    QCOMPARE(config->read(QStringLiteral("alarms.alarms[2]")), second);
    QCOMPARE(list->property("currentIndex").toInt(), 1);

    // Remove takes the selected one away; Add appends a new one.
    QVERIFY(click("removeButton"));
    QVERIFY(click("removeButton"));
    QCOMPARE(config->size(QStringLiteral("alarms.alarms")), 2);
    QCOMPARE(config->read(QStringLiteral("alarms.alarms[0]")), first);
    QCOMPARE(config->read(QStringLiteral("alarms.alarms[1]")), first);
    QVERIFY(click("addButton"));
    QCOMPARE(config->size(QStringLiteral("alarms.alarms")), 3);
    QCOMPARE(list->property("currentIndex").toInt(), 2);
    QVERIFY(config->read(QStringLiteral("alarms.alarms[2]")) != first);

    // Nothing selected: the verbs on an element are off.
    list->setProperty("currentIndex", -1);
    QVERIFY(!click("duplicateButton"));
    QVERIFY(!click("removeButton"));
}

// A pasted gauge is placed 20 px right of and below the one it copies, at the end of the list.
void TestConfigPages::gaugePasteLandsBesideTheCopy()
{
    QVERIFY(readFromDisplay());
    ConfigurationPresenter *config = m_graph->config.get();
    QQuickItem *page = m_app.showPage(QStringLiteral("displayScreenSetup"));
    QQuickItem *gauges = nullptr;
    WAIT_VERIFY((gauges = itemNamed(page, QStringLiteral("gaugeList"))));
    const QString list = QStringLiteral("screens.screenConfigs[0].gaugeConfigs");
    const int count = config->size(list);
    gauges->setProperty("currentIndex", 1);
    QVERIFY(invoke(itemNamed(gauges, QStringLiteral("copyButton")), "clicked"));
    QVERIFY(invoke(itemNamed(gauges, QStringLiteral("pasteButton")), "clicked"));
    QCOMPARE(config->size(list), count + 1);
    const QString copied = list + QStringLiteral("[1].");
    const QString pasted = list + QStringLiteral("[%1].").arg(count);
    QCOMPARE(config->read(pasted + "xPos").toInt(), config->read(copied + "xPos").toInt() + 20);
    QCOMPARE(config->read(pasted + "yPos").toInt(), config->read(copied + "yPos").toInt() + 20);
    QCOMPARE(config->read(pasted + "channelId"), config->read(copied + "channelId"));
    QCOMPARE(gauges->property("currentIndex").toInt(), count);
}

void TestConfigPages::gaugeMenu_data()
{
    // The new gauge's fields by path; "list[]" appends each element of its list.
    QTest::addColumn<QVariantMap>("gauge");
    // The menu the gauge's type offers (empty: none) and the entry taken.
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("entry");
    // The gauge's fields after the entry.
    QTest::addColumn<QVariantMap>("expected");

    const auto dial = [](double pivotX, double pivotY) {
        return QVariantMap { { "type", 3 }, { "w", 101 }, { "h", 60 },
                             { "dialConfig.pivotX", pivotX }, { "dialConfig.pivotY", pivotY } };
    };
    const auto pivot = [](double x, double y) {
        return QVariantMap { { "dialConfig.pivotX", x }, { "dialConfig.pivotY", y } };
    };
    QTest::newRow("centre pivot") << dial(3, 4) << "pivotMenu" << "centrePivot" << pivot(50.5, 30);
    QTest::newRow("horizontal centre") << dial(3, 4) << "pivotMenu" << "horizCentrePivot" << pivot(50.5, 4);
    QTest::newRow("vertical centre") << dial(3, 4) << "pivotMenu" << "vertCentrePivot" << pivot(3, 30);
    QTest::newRow("pivot left") << dial(3, 4) << "pivotMenu" << "pivotLeft" << pivot(2.5, 4);
    QTest::newRow("pivot right") << dial(3, 4) << "pivotMenu" << "pivotRight" << pivot(3.5, 4);
    QTest::newRow("pivot up") << dial(3, 4) << "pivotMenu" << "pivotUp" << pivot(3, 3.5);
    QTest::newRow("pivot down") << dial(3, 4) << "pivotMenu" << "pivotDown" << pivot(3, 4.5);
    QTest::newRow("pivot back onto the half-pixel grid")
            << dial(3.3, 4) << "pivotMenu" << "pivotRight" << pivot(4, 4);

    const auto size = [](int w, int h) { return QVariantMap { { "w", w }, { "h", h } }; };
    const auto image = [](const QString &file) {
        return QVariantMap { { "type", 4 }, { "w", 10 }, { "h", 10 },
                             { "imageConfig.fileName", file } };
    };
    QTest::newRow("image") << image("menu-wide.png") << "sizeMenu" << "resetSize" << size(37, 23);
    QTest::newRow("image that is missing")
            << image("menu-none.png") << "sizeMenu" << "resetSize" << size(10, 10);
    QVariantList images;
    for (const char *file : { "menu-wide.png", "menu-tall.png", "menu-none.png" })
        images.append(QVariantMap { { "fileName", QString::fromLatin1(file) } });
    QTest::newRow("largest of the images")
            << QVariantMap { { "type", 10 }, { "w", 10 }, { "h", 10 },
                             { "multiImageConfig.images[]", images } }
            << "sizeMenu" << "resetSize" << size(37, 50);

    // Layers 901 (300 by 100) and 902 (120 by 250) are on the screen's document.
    const auto group = [](const QList<int> &ids) {
        QVariantList entries;
        for (const int id : ids)
            entries.append(QVariantMap { { "layerId", id } });
        return QVariantMap { { "type", 13 }, { "w", 10 }, { "h", 10 },
                             { "layerGroupConfig.layerConfigs[]", entries } };
    };
    QTest::newRow("largest of the layers") << group({ 901, 902, 999, -1 }) << "sizeMenu" << "resetSize"
                                           << size(300, 250);
    QTest::newRow("unknown layer counts nothing") << group({ 999 }) << "sizeMenu" << "resetSize" << size(0, 0);
    QTest::newRow("no layer chosen") << group({ -1, -1 }) << "sizeMenu" << "resetSize" << size(200, 200);
    QTest::newRow("no menu for a bar") << QVariantMap { { "type", 1 }, { "w", 10 }, { "h", 10 } } << ""
                                       << "" << size(10, 10);
}

// The selected gauge's menu: a dial's pivot centred or moved by half a pixel, and an image,
// multi-image or layer group gauge set to the size of what it shows; one undo step each.
void TestConfigPages::gaugeMenu()
{
    QFETCH(QVariantMap, gauge);
    QFETCH(QString, menu);
    QFETCH(QString, entry);
    QFETCH(QVariantMap, expected);
    ConfigurationPresenter *config = m_graph->config.get();

    QVERIFY(readFromDisplay());
    const auto removeImages = qScopeGuard([this] {
        for (const char *name : { "menu-wide.png", "menu-tall.png" })
            m_graph->files->removeFileFromDevice(QStringLiteral("images/") + QString::fromLatin1(name));
    });
    // Images among the display's files (a read from the display replaces them): 37 by 23 and 20 by 50.
    for (const auto &[name, dimensions] : { std::pair { "menu-wide.png", QSize(37, 23) },
                                            std::pair { "menu-tall.png", QSize(20, 50) } }) {
        QImage picture(dimensions, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
        QCOMPARE(m_graph->files->addFileDataToDevice(QStringLiteral("images/") + QString::fromLatin1(name), bytes),
                 FilesPresenter::Intake::Stored);
        QCOMPARE(m_graph->files->readImageSize(QString::fromLatin1(name)), dimensions);
    }

    const auto layer = [](int id, int width, int height) {
        return QVariantMap { { "layerId", id }, { "name", QStringLiteral("Layer %1").arg(id) },
                             { "width", width }, { "height", height } };
    };
    config->modify(ConfigurationCommand::Append, QStringLiteral("screens.layers"), layer(901, 300, 100));
    config->modify(ConfigurationCommand::Append, QStringLiteral("screens.layers"), layer(902, 120, 250));
    const QString list = QStringLiteral("screens.screenConfigs[0].gaugeConfigs");
    config->modify(ConfigurationCommand::Append, list, QVariantMap { { "type", gauge.value("type") } });
    const int index = config->size(list) - 1;
    const QString path = list + QStringLiteral("[%1].").arg(index);
    for (auto it = gauge.cbegin(); it != gauge.cend(); ++it) {
        if (!it.key().endsWith(QLatin1String("[]"))) {
            config->modify(ConfigurationCommand::Edit, path + it.key(), it.value());
            QCOMPARE(config->read(path + it.key()).toDouble(), it.value().toDouble());
            continue;
        }
        const QString field = path + it.key().chopped(2);
        for (const QVariant &element : it.value().toList())
            config->modify(ConfigurationCommand::Append, field, element);
        QVariantList appended = it.value().toList();
        // The first entry added to a layer group is its Default.
        if (field.endsWith(QLatin1String(".layerConfigs")) && !appended.isEmpty()) {
            QVariantMap first = appended.constFirst().toMap();
            first.insert(QStringLiteral("isDefaultLayer"), true);
            appended.first() = first;
        }
        QCOMPARE(config->read(field).toList(), appended);
    }

    QQuickItem *page = m_app.showPage(QStringLiteral("displayScreenSetup"));
    QVERIFY(page);
    QQuickItem *gauges = nullptr;
    WAIT_VERIFY((gauges = itemNamed(page, QStringLiteral("gaugeList"))));
    gauges->setProperty("currentIndex", index);
    QQuickItem *button = itemNamed(page, QStringLiteral("gaugeMenuButton"));
    QVERIFY(button);
    const auto before = snapshot(ConfigurationPresenter::Function);

    if (menu.isEmpty()) {
        WAIT_VERIFY(!button->isEnabled());
    } else {
        WAIT_VERIFY(button->isEnabled());
        QVERIFY(invoke(button, "clicked"));
        QObject *opened = page->findChild<QObject *>(menu);
        QVERIFY(opened);
        WAIT_VERIFY(opened->property("visible").toBool());
        QObject *item = opened->findChild<QObject *>(entry);
        QVERIFY2(item, qPrintable(entry));
        QVERIFY(invoke(item, "triggered"));
        QVERIFY(invoke(opened, "close"));
    }
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(config->read(path + it.key()).toDouble(), it.value().toDouble());

    // The entry is one step of the screen's undo history; an entry that had nothing to write
    // leaves the document as it was.
    if (google::protobuf::util::MessageDifferencer::Equals(*snapshot(ConfigurationPresenter::Function), *before))
        return;
    config->undo(gauges);
    const auto after = snapshot(ConfigurationPresenter::Function);
    QVERIFY(google::protobuf::util::MessageDifferencer::Equals(*after, *before));
}

// A right click on gauges that overlap reaches each of them: one menu stays open, the one of the
// gauge selected last.
void TestConfigPages::gaugeMenuOfOverlappingGauges()
{
    QVERIFY(readFromDisplay());
    ConfigurationPresenter *config = m_graph->config.get();
    const QString list = QStringLiteral("screens.screenConfigs[0].gaugeConfigs");
    for (const int type : { 4, 3 }) // an image under a dial
        config->modify(ConfigurationCommand::Append, list,
                       QVariantMap { { "type", type }, { "xPos", 100 }, { "yPos", 100 }, { "w", 50 }, { "h", 50 } });
    const int dial = config->size(list) - 1;
    QQuickItem *page = m_app.showPage(QStringLiteral("displayScreenSetup"));
    QVERIFY(page);
    QQuickItem *canvas = nullptr;
    WAIT_VERIFY((canvas = itemNamed(page, QStringLiteral("screenCanvas"))));
    for (const int index : { dial - 1, dial }) {
        QVERIFY(invoke(canvas, "selected", Q_ARG(int, index)));
        QVERIFY(QMetaObject::invokeMethod(canvas, "menuRequested", Q_ARG(int, index), Q_ARG(qreal, 120),
                                          Q_ARG(qreal, 120)));
    }
    QObject *pivotMenu = page->findChild<QObject *>(QStringLiteral("pivotMenu"));
    QObject *sizeMenu = page->findChild<QObject *>(QStringLiteral("sizeMenu"));
    QVERIFY(pivotMenu && sizeMenu);
    WAIT_VERIFY(pivotMenu->property("visible").toBool());
    QVERIFY(!sizeMenu->property("visible").toBool());
    QCOMPARE(itemNamed(page, QStringLiteral("gaugeList"))->property("currentIndex").toInt(), dial);
    QVERIFY(invoke(pivotMenu, "close"));
}

// The maths page links to the definition of the expressions' language.
void TestConfigPages::expressionLanguageLink()
{
    QQuickItem *page = m_app.showPage(QStringLiteral("mathConfig"));
    QVERIFY(page);
    QQuickItem *link = nullptr;
    WAIT_VERIFY((link = itemNamed(page, QStringLiteral("expressionLanguageLink"))));
    const QString address = link->property("address").toString();
    QVERIFY(QUrl(address).isValid() && QUrl(address).scheme() == QLatin1String("https"));
    const QString text = link->property("text").toString();
    QVERIFY(text.contains(QStringLiteral("href=\"") + address + QLatin1Char('"')));
    QVERIFY(text.contains(QStringLiteral("Expression Language Documentation")));
    QVERIFY(link->isVisible() && link->width() > 0);
}

// The DBC buttons of the CAN data sets and the user enumerations, and a signal's DBC name.
void TestConfigPages::dbcFiles()
{
    QVERIFY(readFromDisplay());
    ConfigurationPresenter *config = m_graph->config.get();

    // A receive data set written as a DBC file through the dialog of its button (its message
    // named as a DBC name must be, without spaces, so that it reads back).
    const QString sets = QStringLiteral("canBuses[0].receiveGroups");
    config->modify(ConfigurationCommand::Edit, sets + QStringLiteral("[0].configs[0].name"),
                   QStringLiteral("Engine_1"));
    QQuickItem *page = m_app.showPage(QStringLiteral("canBus"));
    itemNamed(page, QStringLiteral("busTabs"))->setProperty("currentIndex", 1);
    QQuickItem *exportButton = nullptr;
    WAIT_VERIFY((exportButton = itemNamed(page, QStringLiteral("exportDbcButton"))));
    QVERIFY(exportButton->isEnabled());
    const QString dbc = m_files.filePath(QStringLiteral("engine.dbc"));
    QVERIFY(invoke(exportButton, "clicked"));
    QVERIFY(TestSupport::chooseInFileDialog(dbc));
    QFile written(dbc);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().contains("\nBO_ 256 Engine_1: 8 Engine_1\n"));

    // Read back as a new data set at the end of the list.
    const int count = config->size(sets);
    QVERIFY(invoke(itemNamed(page, QStringLiteral("importDbcButton")), "clicked"));
    QVERIFY(TestSupport::chooseInFileDialog(dbc));
    // Read off the window's thread, the file arrives a little later.
    WAIT_COMPARE(config->size(sets), count + 1);
    QCOMPARE(config->read(sets + QStringLiteral("[%1].name").arg(count)).toString(),
             QStringLiteral("engine"));

    // A signal with a DBC name shows it under its row, with its units; Clear empties the name.
    const QString signal = sets + QStringLiteral("[0].configs[0].signalConfigs[0]");
    config->modify(ConfigurationCommand::Edit, signal + ".channelId", 0u);
    config->modify(ConfigurationCommand::Edit, signal + ".dbcSignalName", QStringLiteral("Boost"));
    config->modify(ConfigurationCommand::Edit, signal + ".dbcUnits", QStringLiteral("kPa"));
    QQuickItem *line = nullptr;
    WAIT_VERIFY((line = itemNamed(page, QStringLiteral("dbcSignalLine"))));
    QCOMPARE(line->property("text").toString(), QStringLiteral("DBC: Boost (kPa)"));
    QVERIFY(invoke(itemNamed(page, QStringLiteral("clearDbcName")), "clicked"));
    QCOMPARE(config->read(signal + ".dbcSignalName").toString(), QString());
    WAIT_VERIFY(!itemNamed(page, QStringLiteral("dbcSignalLine")));

    // The value tables of a DBC file become user enumerations.
    const QString tables = m_files.filePath(QStringLiteral("tables.dbc"));
    QFile file(tables);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("BO_ 256 Engine: 8 Engine\n"
               "  SG_ GearPosition : 0|8@1+ (1,0) [0|8] \"\" Vector__XXX\n"
               "VAL_ 256 GearPosition 0 \"Neutral\" 1 \"First\" 2 \"Second\" ;\n");
    file.close();
    page = m_app.showPage(QStringLiteral("userEnumEditor"));
    const int enums = config->size(QStringLiteral("userEnums.enums"));
    QVERIFY(invoke(itemNamed(page, QStringLiteral("importDbcButton")), "clicked"));
    QVERIFY(TestSupport::chooseInFileDialog(tables));
    WAIT_COMPARE(config->size(QStringLiteral("userEnums.enums")), enums + 1);
    const QString imported = QStringLiteral("userEnums.enums[%1].").arg(enums);
    QCOMPARE(config->read(imported + "name").toString(), QStringLiteral("GearPosition"));
    QCOMPARE(config->size(imported + "values"), 3);
}

// A message's fields can take labels of the place they are shown in: the ends of a track's line.
void TestConfigPages::labelsOfTheirPlace()
{
    auto document = std::make_shared<api::DashFunctionConfig>();
    TestSupport::fillMessage(document.get(), 6, 7);
    m_app.mount(document);
    QQuickItem *page = m_app.showPage(QStringLiteral("trackSetupView"));
    QVERIFY(page);
    const auto shows = [page](const QString &text) {
        for (QQuickItem *item : visibleItems(page)) {
            if (item->inherits("QQuickText") && item->property("text").toString() == text)
                return true;
        }
        return false;
    };
    for (const char *label : { "Lat A (°)", "Long A (°)", "Lat B (°)", "Long B (°)" })
        WAIT_VERIFY2(shows(QString::fromUtf8(label)), label);
    m_app.mount(m_displayDocument);
}

void TestConfigPages::pullUpsOfTheirInputs_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("frequency");
    QTest::addColumn<int>("hardware"); // the input's optional circuit
    QTest::addColumn<int>("pullup");
    QTest::addColumn<bool>("shown");

    const QString external = QStringLiteral("External pull-up (\u03a9)");
    QTest::newRow("external pull-up, internal off")
            << "analogInputs" << external << false << int(api::Pullup) << int(api::ExternalOff) << true;
    QTest::newRow("external pull-up, internal on")
            << "analogInputs" << external << false << int(api::Pullup) << int(api::_1kInternal) << false;
    QTest::newRow("frequency pull-up, pull-up circuit")
            << "frequencyInputs" << "Pull-up" << true << int(api::Pullup) << int(api::ExternalOff) << true;
    QTest::newRow("frequency pull-up, range circuit")
            << "frequencyInputs" << "Pull-up" << true << int(api::Range) << int(api::ExternalOff) << true;
}

// A resistance input asks for its external pull-up only while the internal one is off: with the
// internal one on, the display computes with 1 kOhm. Every enabled frequency input offers its
// pull-up, whatever circuit its hardware reports.
void TestConfigPages::pullUpsOfTheirInputs()
{
    QFETCH(QString, page);
    QFETCH(QString, label);
    QFETCH(bool, frequency);
    QFETCH(int, hardware);
    QFETCH(int, pullup);
    QFETCH(bool, shown);

    auto document = std::make_shared<api::DashFunctionConfig>();
    if (frequency) {
        api::AnalogFrequencyConfig *input = document->mutable_analog()->add_frequencyconfigs();
        input->set_channelid(0x1000064);
        input->mutable_hwconfig()->set_type(api::AnalogHwType(hardware));
        input->mutable_hwconfig()->set_pullup(api::AnalogHwPullup(pullup));
    } else {
        api::AnalogVoltageConfig *input = document->mutable_analog()->add_voltageconfigs();
        input->set_channelid(0x1000064);
        input->mutable_typeconfig()->set_type(api::Resistance);
        input->mutable_hwconfig()->set_type(api::AnalogHwType(hardware));
        input->mutable_hwconfig()->set_pullup(api::AnalogHwPullup(pullup));
    }
    m_app.mount(document);
    const auto restore = qScopeGuard([this] { m_app.mount(m_displayDocument); });
    QQuickItem *shownPage = m_app.showPage(page);
    QVERIFY(shownPage);
    const auto shows = [shownPage](const QString &text) {
        for (QQuickItem *item : visibleItems(shownPage)) {
            if (item->inherits("QQuickText") && item->property("text").toString() == text)
                return true;
        }
        return false;
    };
    // The rest of the input is laid out by then.
    WAIT_VERIFY(shows(QStringLiteral("Signal Midpoint (V)")) || shows(QStringLiteral("Voltage Reference [V]")));
    QCOMPARE(shows(label), shown);
}

void TestConfigPages::eventButtonsTellTheOutcome_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<quint32>("event");
    QTest::addColumn<QString>("notice"); // said once the display took the event
    QTest::addColumn<bool>("refused");

    const QString noAnswer =
            QStringLiteral("The display did not take it (busy); nothing was done.");
    QTest::newRow("start pairing") << "bluetoothSettings" << "startPairingButton" << 553651163u
                                   << "The display is looking for a device to pair with" << false;
    QTest::newRow("push to talk on") << "voiceCommunicationSetup" << "pushToTalkOn" << 553651159u
                                     << "Push to talk switched on" << false;
    QTest::newRow("push to talk off") << "voiceCommunicationSetup" << "pushToTalkOff"
                                      << 553651160u << "Push to talk switched off" << false;
    QTest::newRow("push to talk toggle") << "voiceCommunicationSetup" << "pushToTalkToggle"
                                         << 553651161u << "Push to talk toggled" << false;
    QTest::newRow("push to talk refused") << "voiceCommunicationSetup" << "pushToTalkOn"
                                          << 553651159u << noAnswer << true;
    QTest::newRow("camera input") << "cameraInputSelector" << "selectCameraInput1" << 553651158u
                                  << "Camera input 1 selected on the display" << false;
    QTest::newRow("start pairing refused") << "bluetoothSettings" << "startPairingButton"
                                           << 553651163u << noAnswer << true;
}

// The buttons that raise an event on the display tell the user what became of it: a short notice
// once the display took it, a failure when it did not.
void TestConfigPages::eventButtonsTellTheOutcome()
{
    QFETCH(QString, page);
    QFETCH(QString, button);
    QFETCH(quint32, event);
    QFETCH(QString, notice);
    QFETCH(bool, refused);

    // Push to talk is offered by buttons only while no condition does it.
    m_graph->config->modify(ConfigurationCommand::Resize,
                            QStringLiteral("voiceCommunication.speakWhenCondition"), 0);
    const auto restore = qScopeGuard([this] { m_app.mount(m_displayDocument); });
    QQuickItem *shown = m_app.showPage(page);
    QVERIFY(shown);
    QQuickItem *pressed = nullptr;
    WAIT_VERIFY((pressed = itemNamed(shown, button)));
    QVERIFY(pressed->isEnabled());
    if (refused)
        m_sim.injectFault(QStringLiteral("BroadcastEvent"),
                          { grpc::StatusCode::UNAVAILABLE, QStringLiteral("busy"), 0, 1 });

    QSignalSpy toasts(ToastManager::instance(), &ToastManager::toastRequested);
    TestSupport::LogCapture log;
    const qsizetype before = m_sim.broadcastEvents().size();
    QVERIFY(invoke(pressed, "clicked"));
    WAIT_COMPARE(toasts.size() + log.userFailures().size(), 1);
    if (refused) {
        QCOMPARE(log.userFailures(), QStringList { notice });
        QCOMPARE(m_sim.broadcastEvents().size(), before);
    } else {
        QCOMPARE(toasts.first().at(0).toString(), notice);
        QCOMPARE(toasts.first().at(1).toInt(), int(ToastManager::Success));
        QCOMPARE(m_sim.broadcastEvents().size(), before + 1);
        QCOMPARE(m_sim.broadcastEvents().last().first, event);
    }
}

void TestConfigPages::compileErrorChannel_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("named");
    QTest::newRow("none") << 0 << false;
    QTest::newRow("first") << 1 << true;
    QTest::newRow("middle") << 50 << true;
    QTest::newRow("last the instance bits hold") << 255 << true;
    QTest::newRow("past the instance bits") << 256 << false;
}

// The math page names an expression's compile-error channel only for indices its instance bits
// hold; a larger index never spills into the bits above them.
void TestConfigPages::compileErrorChannel()
{
    QFETCH(int, index);
    QFETCH(bool, named);
    QQuickItem *page = m_app.showPage(QStringLiteral("mathConfig"));
    QVERIFY(page);
    double first = 0;
    double channel = 0;
    QVERIFY(QMetaObject::invokeMethod(page, "compileErrorChannel", Q_RETURN_ARG(double, first),
                                      Q_ARG(int, 1)));
    QVERIFY(QMetaObject::invokeMethod(page, "compileErrorChannel", Q_RETURN_ARG(double, channel),
                                      Q_ARG(int, index)));
    const quint32 id = quint32(channel);
    if (!named) {
        QCOMPARE(id, 0u);
        return;
    }
    QCOMPARE((id >> 16) & 0xFF, quint32(index));
    QCOMPARE(id & ~0x00FF0000u, quint32(first) & ~0x00FF0000u);
}

// A file whose table declares far more columns and rows than an axis holds, with live axis
// channels: the page still shows and marks the live cell among the cells the axes hold.
void TestConfigPages::tableOfDamagedCounts()
{
    ConfigurationPresenter *config = m_graph->config.get();
    m_app.mount(TestSupport::sampleFunctionConfig());
    const QString table = QStringLiteral("tableChannels.tableChannels[0].table");
    config->modify(ConfigurationCommand::Edit, table + ".columnCount", 0x7fffffffu);
    config->modify(ConfigurationCommand::Edit, table + ".rowCount", 0x7ffffffeu);
    QCOMPARE(config->read(table + ".columnCount").toUInt(), 0x7fffffffu);
    config->modify(ConfigurationCommand::Edit, table + ".columnChannelId", DefaultDevice::EngineSpeed);
    config->modify(ConfigurationCommand::Edit, table + ".rowChannelId", DefaultDevice::Gear);
    QQuickItem *page = m_app.showPage(QStringLiteral("tables"));
    QVERIFY(page);
    QQuickItem *editor = nullptr;
    WAIT_VERIFY((editor = itemNamed(page, QStringLiteral("tableEditor"))));
    // The simulator streams both channels.
    WAIT_VERIFY(editor->property("liveColumn").toInt() >= 0
                && editor->property("liveRow").toInt() >= 0);
    QVERIFY(editor->property("liveColumn").toInt() < 256);
    QVERIFY(editor->property("liveRow").toInt() < 256);
}

void TestConfigPages::generateTellsWhatItChanged_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("columns"); // the table's columns afterwards (3 before)
    QTest::addColumn<QString>("told");

    QTest::newRow("within an axis") << 0.0 << 1.0 << 9.0 << 10 << "";
    QTest::newRow("past the cells of an axis")
            << 0.0 << 1.0 << 299.0 << 256
            << "300 breakpoints were asked for, but an axis holds at most 256: the axis ends at "
               "255 instead of 299.";
    QTest::newRow("maximum below start")
            << 10.0 << 1.0 << 5.0 << 3
            << "No breakpoints were generated: Maximum (5) is below Start (10).";
    QTest::newRow("no step")
            << 0.0 << 0.0 << 10.0 << 3
            << "No breakpoints were generated: Start, Step and Maximum must be numbers and Step "
               "must be above 0.";
}

// Generate never changes what the user asked for without a word: an axis cut short says where
// it ends, numbers that make no axis change nothing and say why.
void TestConfigPages::generateTellsWhatItChanged()
{
    QFETCH(double, start);
    QFETCH(double, step);
    QFETCH(double, maximum);
    QFETCH(int, columns);
    QFETCH(QString, told);
    ConfigurationPresenter *config = m_graph->config.get();
    m_app.mount(TestSupport::sampleFunctionConfig());
    const QString table = QStringLiteral("tableChannels.tableChannels[0].table");
    QCOMPARE(config->read(table + ".columnCount").toUInt(), 3u);
    QQuickItem *page = m_app.showPage(QStringLiteral("tables"));
    QVERIFY(page);
    QQuickItem *editor = nullptr;
    WAIT_VERIFY((editor = itemNamed(page, QStringLiteral("tableEditor"))));
    QQuickItem *loader = itemNamed(editor, QStringLiteral("axisSetup"));
    QVERIFY(loader);
    loader->setProperty("active", true);
    QObject *setup = nullptr;
    WAIT_VERIFY((setup = loader->property("item").value<QObject *>()));

    TestSupport::LogCapture log;
    bool generated = false;
    QVERIFY(QMetaObject::invokeMethod(setup, "generate", Q_RETURN_ARG(bool, generated),
                                      Q_ARG(bool, true), Q_ARG(double, start),
                                      Q_ARG(double, step), Q_ARG(double, maximum)));
    QCOMPARE(log.userFailures(), told.isEmpty() ? QStringList() : QStringList { told });
    QCOMPARE(config->read(table + ".columnCount").toInt(), columns);
    if (generated)
        QCOMPARE(config->read(table + QStringLiteral(".columnHeaders[%1]").arg(columns - 1))
                         .toDouble(),
                 start + (columns - 1) * step);
    QMetaObject::invokeMethod(setup, "close");
}

// The table editor's surface: it draws the editor's table with the axis channels as captions and
// their live values as the operating point; a click on it selects the cell in the editor, a value
// drag writes the cell and undoes in one step, a drag never scrolls the page, and it hides.
void TestConfigPages::tableSurface()
{
    ConfigurationPresenter *config = m_graph->config.get();
    m_app.mount(TestSupport::sampleFunctionConfig());
    const QString table = QStringLiteral("tableChannels.tableChannels[0].table");
    config->modify(ConfigurationCommand::Edit, table + ".columnChannelId", DefaultDevice::EngineSpeed);
    config->modify(ConfigurationCommand::Edit, table + ".rowChannelId", DefaultDevice::Gear);
    QQuickItem *page = m_app.showPage(QStringLiteral("tables"));
    QVERIFY(page);
    QQuickItem *editor = nullptr;
    WAIT_VERIFY((editor = itemNamed(page, QStringLiteral("tableEditor"))));
    auto *plot = qobject_cast<TableSurfacePlot *>(itemNamed(editor, QStringLiteral("tableSurface")));
    QVERIFY(plot);
    QCOMPARE(plot->model()->columnCount(), 3);
    QCOMPARE(plot->model()->rowCount(), 2);
    WAIT_COMPARE(plot->captionX(), QStringLiteral("Engine Speed"));
    WAIT_COMPARE(plot->captionY(), QStringLiteral("Gear"));
    // The simulator streams both channels.
    WAIT_VERIFY(std::isfinite(plot->activeX()) && std::isfinite(plot->activeY()));

    // A click on the cell of the second row and third column, through the window, once the plot
    // has read the table and been laid out.
    const auto columnsRead = [plot] {
        QMutexLocker lock(&plot->sharedData()->mutex);
        return plot->sharedData()->table.columnValues.size();
    };
    WAIT_COMPARE(columnsRead(), 3);
    WAIT_VERIFY(plot->width() > 100 && plot->height() > 100);
    QPointF cell;
    {
        SurfacePlotSharedData &data = *plot->sharedData();
        QMutexLocker lock(&data.mutex);
        const SurfaceGrid grid(data.table);
        const float w = float(plot->width());
        const float h = float(plot->height());
        const QMatrix4x4 mvp = surfacePlotMvp(data.view.zoom, data.view.tilt, data.view.rotation,
                                              surfacePlotAspect(w, h));
        const QVector3D p = surfacePlotProject(mvp, grid.nx(2), grid.ny(1), grid.nz(2, 1), w, h);
        cell = QPointF(p.x(), p.y());
    }
    const QPoint inWindow = plot->mapToScene(cell).toPoint();
    QTest::mouseClick(m_graph->view.get(), Qt::LeftButton, Qt::NoModifier, inWindow);
    WAIT_COMPARE(editor->property("selX1").toInt(), 2);
    QCOMPARE(editor->property("selY1").toInt(), 1);
    QCOMPARE(editor->property("selX2").toInt(), 3);
    QCOMPARE(editor->property("selY2").toInt(), 2);
    QCOMPARE(plot->selX1(), 2);
    QCOMPARE(plot->selY2(), 2);
    QVERIFY(QMetaObject::invokeMethod(plot, "cellRangeClicked", Q_ARG(int, 0), Q_ARG(int, 0), Q_ARG(int, 1),
                   Q_ARG(int, 1)));
    QCOMPARE(editor->property("selX2").toInt(), 2);
    QCOMPARE(plot->selY2(), 2);

    // A value drag: each step adds to the cell's current value; one undo takes the whole drag back.
    const QString path = table + ".rows[1].columns[2]";
    const double before = config->read(path).toDouble();
    QVERIFY(QMetaObject::invokeMethod(plot, "cellValueDragStarted", Q_ARG(int, 2), Q_ARG(int, 1)));
    QCOMPARE(editor->property("selX1").toInt(), 2);
    QVERIFY(QMetaObject::invokeMethod(plot, "cellValueDragged", Q_ARG(int, 2), Q_ARG(int, 1), Q_ARG(double, 2.5)));
    QVERIFY(QMetaObject::invokeMethod(plot, "cellValueDragged", Q_ARG(int, 2), Q_ARG(int, 1), Q_ARG(double, -1.0)));
    // A cell that the table no longer has is not written.
    QVERIFY(QMetaObject::invokeMethod(plot, "cellValueDragged", Q_ARG(int, 5), Q_ARG(int, 1), Q_ARG(double, 1.0)));
    QVERIFY(QMetaObject::invokeMethod(plot, "cellValueDragFinished", Q_ARG(int, 2), Q_ARG(int, 1)));
    QCOMPARE(config->read(path).toDouble(), before + 1.5);
    QCOMPARE(config->size(table + ".rows[1].columns"), 3);
    config->undo(plot);
    QCOMPARE(config->read(path).toDouble(), before);

    // Dragging the surface up through the window tilts it; the page, made taller than the window
    // here, does not scroll.
    QQuickItem *flickable = plot->parentItem();
    while (flickable && !flickable->inherits("QQuickFlickable"))
        flickable = flickable->parentItem();
    QVERIFY(flickable);
    const QSize windowSize = m_graph->view->size();
    m_graph->view->resize(windowSize.width(), 480);
    WAIT_VERIFY(flickable->property("contentHeight").toDouble() > flickable->height() + 80);
    const QPoint corner = plot->mapToScene(QPointF(8, 40)).toPoint();
    QVERIFY(corner.y() > 80 && corner.y() < 480);
    const double elevation = plot->elevation();
    QTest::mousePress(m_graph->view.get(), Qt::LeftButton, Qt::NoModifier, corner);
    for (int step = 1; step <= 8; ++step)
        QTest::mouseMove(m_graph->view.get(), corner - QPoint(0, 10 * step));
    QTest::mouseRelease(m_graph->view.get(), Qt::LeftButton, Qt::NoModifier,
                        corner - QPoint(0, 80));
    const double scrolled = flickable->property("contentY").toDouble();
    m_graph->view->resize(windowSize);
    QCOMPARE(scrolled, 0.0);
    QVERIFY(plot->elevation() > elevation);

    // The pane hides and shows again.
    QQuickItem *toggle = itemNamed(editor, QStringLiteral("surfaceToggle"));
    QVERIFY(toggle);
    QVERIFY(invoke(toggle, "clicked"));
    QVERIFY(!plot->isVisible());
    QVERIFY(invoke(toggle, "clicked"));
    QVERIFY(plot->isVisible());
}

int main(int argc, char *argv[])
{
    // On the test X server when there is one, so the screenshots are drawn as on a desktop.
    return TestSupport::runWindowTest<TestConfigPages>(argc, argv, true);
}

#include "tst_configpages.moc"
