#include "assetsamples.h"
#include "communications.h"
#include "configrules.h"
#include "configschema.h"
#include "configurationpresenter.h"
#include "devicepresenter.h"
#include "devicesimulator.h"
#include "filespresenter.h"
#include "fieldkinds.h"
#include "messages_dash.pb.h"
#include "objectgraph.h"
#include "pagecontrols.h"
#include "pagekeys.h"
#include "pagepresenter.h"
#include "protofill.h"
#include "sampleconfig.h"
#include "statewait.h"
#include "tvquickview.h"
#include "visibleitems.h"
#include "windowfixture.h"
#include "windowpopups.h"

#include <functional>
#include <memory>

#include <google/protobuf/util/json_util.h>

#include <QFile>
#include <QFont>
#include <QHash>
#include <QJSValue>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlFile>
#include <QJsonDocument>
#include <QJsonValue>
#include <QKeySequence>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

using TestSupport::invoke;
using TestSupport::waitForState;

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

using TestSupport::holdsFocus;
using TestSupport::inEveryTab;
using TestSupport::itemNamed;
using TestSupport::itemsNamed;
using TestSupport::openPopups;
using TestSupport::pageKeys;
using TestSupport::visibleItems;
using TestSupport::WindowFixture;

namespace {

// Beside the sample configuration: a receive and a transmit data set on the first CAN bus (in
// place of the sample's), each with a message and its signals, an OBD-II service of 16-bit PIDs,
// a LIN frame with a big-endian signal, a track with a line, a user enumeration association and a
// logging group.
const char *const busJson = R"({
  "receiveGroups": [ { "name": "Engine", "note": "From the engine unit", "configs": [
    { "canId": 256, "name": "Engine speed", "signalConfigs": [
      { "channelId": 16777316, "bitStart": 0, "length": 16, "factor": 1 } ] } ] } ],
  "transmitGroups": [ { "name": "Dash", "configs": [
    { "canId": 512, "name": "Out", "length": 8, "signalConfigs": [
      { "channelId": 16777316, "bitStart": 0, "length": 16, "factor": 1 },
      { "channelId": 16778317, "bitStart": 16, "length": 16, "factor": 1 } ] } ] } ],
  "obd2Client": { "enabled": true, "services": [ { "serviceId": 1, "name": "Current", "pidWidth": 2,
    "pidDecoding": [ { "pid": 12, "channelId": 16777316, "byteCount": 2, "enabled": true } ] } ] }
})";
const char *const extraJson = R"({
  "lin": { "enabled": true, "baudRate": 19200, "schedule": [ { "name": "Wipers", "length": 2,
    "periodMs": 100, "signalConfigs": [ { "channelId": 16777316, "bitStart": 0, "length": 8,
                                          "endianness": "BigEndian", "factor": 1 } ] } ] },
  "location": { "locations": [ { "id": 1, "name": "Home", "lines": [
    { "name": "Start", "a": { "lat": 51.5, "long": -1.2 }, "b": { "lat": 51.6, "long": -1.1 } } ] } ] },
  "enumAssociations": { "associations": [ { "channelId": 16778317 } ] },
  "logging": { "groups": [ { "name": "Race" } ] },
  "conditions": { "conditionTypes": { "groups": [ { "name": "Pit lane" } ] } },
  "virtualInputs": { "groups": [ { "name": "Pedals", "inputs": [ {} ] } ] },
  "analog": { "frequencyConfigs": [ { "channelId": 16777316, "calTable": { "name": "Wheel",
    "values": [ { "input": 400, "output": 40 }, { "input": 1000, "output": 100 } ] } } ] },
  "shiftCalculation": { "inputChannelId": 16777316, "shiftCalcuationPoints": [
    { "gear": 0 }, { "gear": 1, "inputFor1PercentOutput": 4000, "inputFor99PercentOutput": 6000,
                     "inputFor100PercentOutput": 6500 } ] },
  "shiftPattern": { "inputChannelId": 16777316, "shiftPatternPoints": [
    { "value": 1 }, { "value": 99 }, { "value": 100 } ] }
})";

std::shared_ptr<api::DashFunctionConfig> controlsDocument()
{
    auto document = std::make_shared<api::DashFunctionConfig>();
    document->CopyFrom(*TestSupport::sampleFunctionConfig());
    api::DashFunctionConfig extra;
    if (!google::protobuf::util::JsonStringToMessage(extraJson, &extra).ok())
        return nullptr;
    document->MergeFrom(extra);
    api::CanBus bus;
    if (!google::protobuf::util::JsonStringToMessage(busJson, &bus).ok())
        return nullptr;
    // In place of the sample's own data sets, whose messages and signals the paths below would
    // name first.
    document->mutable_canbuses(0)->clear_receivegroups();
    document->mutable_canbuses(0)->clear_transmitgroups();
    document->mutable_canbuses(0)->MergeFrom(bus);
    return document;
}

QVariantMap mapOf(const QVariant &value)
{
    if (value.canConvert<QJSValue>())
        return value.value<QJSValue>().toVariant().toMap();
    return value.toMap();
}

// Two values of a field's description alike as QML reads them (a whole number and the same
// number as a double are alike).
bool alike(const QVariant &a, const QVariant &b)
{
    const QVariant left = a.canConvert<QJSValue>() ? a.value<QJSValue>().toVariant() : a;
    const QVariant right = b.canConvert<QJSValue>() ? b.value<QJSValue>().toVariant() : b;
    return QJsonValue::fromVariant(left) == QJsonValue::fromVariant(right);
}

// Scrolls every view that holds the item so that the item shows, for a click on it. The window
// lays out what changed first, as it does before it draws.
void bringIntoView(QQuickItem *item)
{
    if (item->window())
        item->window()->grabWindow();
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (!up->inherits("QQuickFlickable"))
            continue;
        auto *content = up->property("contentItem").value<QQuickItem *>();
        if (!content)
            continue;
        const QRectF at = item->mapRectToItem(content, item->boundingRect());
        const qreal contentY = up->property("contentY").toReal();
        const qreal height = up->height();
        if (at.top() < contentY || at.bottom() > contentY + height) {
            const qreal most = qMax(0.0, up->property("contentHeight").toReal() - height);
            up->setProperty("contentY", qBound(0.0, at.top() - 60, most));
        }
    }
    if (item->window())
        item->window()->grabWindow();
}

// Clicks the item at a point given as fractions of its width and height.
void clickAt(QWindow *window, QQuickItem *item, qreal fx = 0.5, qreal fy = 0.5)
{
    bringIntoView(item);
    QTest::mouseClick(window, Qt::LeftButton, {},
                      item->mapToScene(QPointF(item->width() * fx, item->height() * fy)).toPoint());
}

// The texts a choice list offers.
QStringList choicesOf(QQuickItem *combo)
{
    QStringList texts;
    const int count = combo->property("count").toInt();
    for (int i = 0; i < count; ++i) {
        QString text;
        QMetaObject::invokeMethod(combo, "textAt", Q_RETURN_ARG(QString, text), Q_ARG(int, i));
        texts.append(text);
    }
    return texts;
}

// Opens a choice list with a click and clicks its entry at the index, as a user picks.
bool pickWithMouse(QWindow *window, QQuickItem *combo, int index)
{
    clickAt(window, combo);
    QObject *popup = combo->property("popup").value<QObject *>();
    if (!popup || !waitForState([popup] { return popup->property("opened").toBool(); })) {
        return false;
    }
    auto *list = popup->property("contentItem").value<QQuickItem *>();
    QQuickItem *entry = nullptr;
    // Scrolled to the entry, as a user scrolls a long list.
    if (list)
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 1 /* Contain */));
    if (!list || !waitForState([&] {
            return QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, entry),
                                             Q_ARG(int, index))
                    && entry;
        }))
        return false;
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(entry));
    return waitForState([popup] { return !popup->property("visible").toBool(); });
}

// The note a control shows, or null while it shows none.
QQuickItem *noteOf(QQuickItem *control)
{
    QQuickItem *note = nullptr;
    for (QQuickItem *candidate : itemsNamed(control, QStringLiteral("configNote")))
        note = candidate;
    return note;
}

}

/// The section editors' controls of the whole application, against the display simulator on
/// loopback, driven as a user drives them: what a page says of a field reaches the field's
/// control, every box takes the click and the keys it is given, what a control shows is what the
/// display receives, and a note never moves what is below it.
class TestControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void pageSettingsReachTheirControls();
    void headingsShowOnce();
    void everyKindHasAControl();
    void filePickerOffersTheFilesOfItsKind_data();
    void filePickerOffersTheFilesOfItsKind();
    void canSignalFactorAndOffset_data();
    void canSignalFactorAndOffset();
    void linEndiannessShowsAndOpens();
    void gaugeTypesOfTheirPlace_data();
    void gaugeTypesOfTheirPlace();
    void multilineBoxTakesAClickAnywhere_data();
    void multilineBoxTakesAClickAnywhere();
    void typingReplacesACell_data();
    void typingReplacesACell();
    void newElementsAreUsable();
    void newGaugesDraw_data();
    void newGaugesDraw();
    void userEnumsShowWhatIsStored();
    void catalogueOffersChannelsOnly();
    void speedFusionFallbacks_data();
    void speedFusionFallbacks();
    void odometerSetTakesTheTypedReading();
    void channelPickerByKeys();
    void dialogsTakeTheKeys_data();
    void dialogsTakeTheKeys();
    void typedValuesSayWhy_data();
    void typedValuesSayWhy();
    void notesMoveNothing_data();
    void notesMoveNothing();
    void pageProblemsMoveNothing();

private:
    // Types into a text input as a user does after clicking into it: the whole text replaced,
    // and Tab to leave.
    void typeReplacing(QQuickItem *input, const QString &text);
    // Sets what shows the field: "objectName.property=number" steps, each on an item of the page.
    bool prepare(QQuickItem *page, const QStringList &steps);
    // The text input of a control.
    static QQuickItem *inputOf(QQuickItem *control);

    WindowFixture m_app { QStringLiteral(FIXTURE_CHANNELS_DB) };
    DeviceSimulator &m_sim = m_app.sim;
    std::unique_ptr<ObjectGraph> &m_graph = m_app.graph;
};

void TestControls::initTestCase()
{
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_app.startSimulator());
    QVERIFY(m_app.startConnectedApplication());
    QVERIFY(m_app.activate());
}

void TestControls::init()
{
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_app.activate());
    // Each test starts on the page alone: a dialog a failed test left open goes.
    for (QQuickItem *popup : openPopups(m_app.window()))
        QMetaObject::invokeMethod(popup->parent(), "close");
    WAIT_VERIFY(openPopups(m_app.window()).isEmpty());
}

void TestControls::cleanupTestCase()
{
    QVERIFY(m_app.stop());
}

// Every page, with every field of the schema set and every list holding elements, each of its
// tabs in turn: each field's control describes the field as the page does. What a page says
// beyond the schema (its own choices, values it leaves out, the form it shows a value in, its
// labels) is found on the pages that say it.
void TestControls::pageSettingsReachTheirControls()
{
    const auto document = controlsDocument();
    QVERIFY(document);
    m_app.mount(document);
    const auto *root = document->GetDescriptor();

    int controls = 0;
    QSet<QString> pageSettings;
    QStringList lost;
    const auto check = [&](const QString &key, QQuickItem *page) {
        for (QQuickItem *editor : visibleItems(page)) {
            const QString name = editor->objectName();
            if (!name.startsWith(QLatin1String("field_")) && !name.startsWith(QLatin1String("rowField_")))
                continue;
            auto *control = editor->property("item").value<QQuickItem *>();
            if (!control || !control->property("settings").isValid())
                continue;
            ++controls;
            const QVariantMap fieldInfo = mapOf(editor->property("fieldInfo"));
            const QString path = fieldInfo.value(QStringLiteral("path")).toString();
            const QVariantMap info = mapOf(control->property("info"));
            const QVariantMap schema = ConfigSchema::describe(ConfigSchema::locate(root, path).field, path);
            for (auto it = fieldInfo.cbegin(); it != fieldInfo.cend(); ++it) {
                if (!alike(schema.value(it.key()), it.value()))
                    pageSettings.insert(it.key());
                if (!alike(info.value(it.key()), it.value()))
                    lost.append(QStringLiteral("%1: %2 of %3").arg(key, it.key(), path));
            }
        }
    };
    for (const QString &key : pageKeys) {
        QQuickItem *page = m_app.showPage(key);
        QVERIFY2(page, qPrintable(key));
        QCoreApplication::processEvents();
        inEveryTab(page, [&] { check(key, page); });
    }
    qInfo("%d controls checked", controls);
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u'\n')));
    // The walk met the pages' own settings of every kind that changes what a control does.
    for (const char *setting : { "transform", "options", "excludeValues", "hexDigits", "label", "max" })
        QVERIFY2(pageSettings.contains(QLatin1String(setting)), setting);
}

// Every page, with every field of the schema set and every list holding two elements, each of its
// tabs in turn: no heading shows twice, as a group's heading does above each part of its fields
// when they stand apart.
void TestControls::headingsShowOnce()
{
    auto filled = std::make_shared<api::DashFunctionConfig>();
    TestSupport::fillMessage(filled.get(), 6, 7);
    m_app.mount(filled);
    QQmlComponent style(m_app.window()->engine());
    style.setData("import QtQuick\nimport Tavrel.UIComponents\nQtObject {\n"
                  "property int size: Style.fontSizeNormalPx\n"
                  "property string icons: Style.fontFamilyIcons\n"
                  "property list<color> colours: [ Style.colorPrimary, Style.colorForegroundActive ] }",
                  QUrl());
    const std::unique_ptr<QObject> look(style.create());
    QVERIFY2(look, qPrintable(style.errorString()));
    const int normalSize = look->property("size").toInt();
    const QString icons = look->property("icons").toString();
    QList<QColor> colours;
    for (const QVariant &colour : look->property("colours").toList())
        colours.append(colour.value<QColor>());
    // A heading: a text of the page that stands out as the pages' headings do (in the accent or
    // the bright colour, bold or larger than the pages' own), no icon nor the label of a control.
    const auto isHeading = [&](QQuickItem *item, QQuickItem *page) {
        if (!item->inherits("QQuickText") || item->property("text").toString().trimmed().isEmpty())
            return false;
        const QFont font = item->property("font").value<QFont>();
        if (font.family() == icons || !colours.contains(item->property("color").value<QColor>())
            || (!font.bold() && font.pixelSize() <= normalSize))
            return false;
        for (QQuickItem *up = item->parentItem(); up && up != page; up = up->parentItem()) {
            if (up->inherits("QQuickControl"))
                return false;
        }
        return true;
    };
    // What a heading heads: the nearest editor of a part of the document around it, else the page.
    const auto partOf = [](QQuickItem *item, QQuickItem *page) {
        for (QQuickItem *up = item->parentItem(); up && up != page; up = up->parentItem()) {
            if (!up->property("path").toString().isEmpty())
                return up;
        }
        return page;
    };
    int headings = 0;
    QStringList twice;
    for (const QString &key : pageKeys) {
        QQuickItem *page = m_app.showPage(key);
        QVERIFY2(page, qPrintable(key));
        QCoreApplication::processEvents();
        inEveryTab(page, [&] {
            QHash<QPair<QQuickItem *, QString>, int> shown;
            for (QQuickItem *item : visibleItems(page)) {
                if (isHeading(item, page))
                    ++shown[{ partOf(item, page), item->property("text").toString() }];
            }
            for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
                headings += it.value();
                if (it.value() > 1)
                    twice.append(QStringLiteral("%1: \"%2\" %3 times").arg(key, it.key().second).arg(it.value()));
            }
        });
    }
    twice.removeDuplicates();
    qInfo("%d headings checked", headings);
    QVERIFY2(twice.isEmpty(), qPrintable(twice.join(u'\n')));
}

// The field editor has a control for every kind a field can have, and each row of the table of
// kinds names a control of the module and, for a control of one value, the input it has: a kind
// added without one would show an empty row, a control misnamed or left out of the module would
// fail only where a page shows the field, and an input renamed would leave the walk nothing to drive.
void TestControls::everyKindHasAControl()
{
    QQuickItem *page = m_app.showPage(QStringLiteral("displayBrightnessSetup"));
    QVERIFY(page);
    QQuickItem *editor = nullptr;
    WAIT_VERIFY([&] {
        for (QQuickItem *item : TestSupport::itemsUnder(page)) {
            if (item->property("fieldInfo").isValid() && item->property("block").isValid())
                editor = item;
        }
        return editor != nullptr;
    }());
    QQmlContext *context = qmlContext(editor);
    QVERIFY(context);
    const ConfigSchema schema;
    QStringList faults;
    for (const QString &kind : ConfigSchema::kinds()) {
        if (kind != QLatin1String("hidden")
            && schema.fieldKind(kind).control.isEmpty())
            faults += kind + QStringLiteral(": no control");
    }
    for (const FieldKind &kind : fieldKinds) {
        if (!kind.control)
            continue;
        const QUrl url = context->resolvedUrl(QUrl(QLatin1String(kind.control)));
        QQmlComponent component(context->engine(), url);
        WAIT_VERIFY(!component.isLoading());
        if (!component.isReady()) {
            faults += QLatin1String(kind.name) + QStringLiteral(": ") + component.errorString();
            continue;
        }
        if (kind.input) {
            QFile file(QQmlFile::urlToLocalFileOrQrc(url));
            const QString objectName = QStringLiteral("objectName: \"%1\"").arg(QLatin1String(kind.input));
            if (!file.open(QIODevice::ReadOnly) || !QString::fromUtf8(file.readAll()).contains(objectName))
                faults += QLatin1String(kind.name) + QStringLiteral(": no input ") + QLatin1String(kind.input);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestControls::filePickerOffersTheFilesOfItsKind_data()
{
    QTest::addColumn<QString>("kind");
    // Every kind whose row names the file picker, and one no row gives it.
    for (const FieldKind &kind : fieldKinds) {
        if (kind.control && qstrcmp(kind.control, "ConfigFilePicker.qml") == 0)
            QTest::newRow(kind.name) << QString::fromLatin1(kind.name);
    }
    QTest::newRow("a kind it does not know") << QStringLiteral("sound");
}

// The file picker offers the display's files of the field's kind: images, fonts or track files,
// after "None". Given a kind it does not know it offers no file and says so, where it once offered
// the images.
void TestControls::filePickerOffersTheFilesOfItsKind()
{
    QFETCH(QString, kind);
    FilesPresenter *files = m_graph->files.get();
    // One file of each kind among the display's files, so that each list has a name of its own.
    const QList<std::pair<QString, QByteArray>> added = {
        { QStringLiteral("images/picker.png"), TestSupport::sampleAsset(QStringLiteral("picker.png")) },
        { QStringLiteral("fonts/picker.ttf"), TestSupport::sampleAsset(QStringLiteral("picker.ttf")) },
        { QStringLiteral("laptiming/picker.trk"), TestSupport::sampleAsset(QStringLiteral("picker.trk")) },
    };
    for (const auto &[path, data] : added)
        QCOMPARE(files->addFileDataToDevice(path, data), FilesPresenter::Intake::Stored);
    const auto removeFiles = qScopeGuard([&] {
        for (const auto &[path, data] : added)
            files->removeFileFromDevice(path);
    });
    WAIT_VERIFY(!files->deviceImages().isEmpty() && !files->deviceFonts().isEmpty()
                && !files->deviceLapTimings().isEmpty());
    const QStringList expected = kind == u"image"   ? files->deviceImages()
                                 : kind == u"font"      ? files->deviceFonts()
                                 : kind == u"trackFile" ? files->deviceLapTimings()
                                                        : QStringList();

    QQuickItem *page = m_app.showPage(QStringLiteral("displayBrightnessSetup"));
    QVERIFY(page);
    QQmlContext *context = qmlContext(page);
    QVERIFY(context);
    QQmlComponent component(context->engine(), QUrl(QStringLiteral("qrc:/modules/Tavrel/Helpers/ConfigFilePicker.qml")));
    WAIT_VERIFY(!component.isLoading());
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    if (expected.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no files of the kind \"%1\"").arg(kind)));
    std::unique_ptr<QObject> picker(component.createWithInitialProperties(
            // An image field of a gauge the document does not hold: no name is chosen.
            { { QStringLiteral("path"),
                QStringLiteral("screens.screenConfigs[99].gaugeConfigs[0].imageConfig.fileName") },
              { QStringLiteral("settings"), QVariantMap { { QStringLiteral("kind"), kind } } } },
            context));
    QVERIFY(picker);
    QVariant choices = picker->property("choices");
    if (choices.metaType() == QMetaType::fromType<QJSValue>())
        choices = choices.value<QJSValue>().toVariant();
    const QStringList offered = choices.toStringList();
    QCOMPARE(offered.value(0), QString());
    QCOMPARE(offered.mid(1), expected);
}

void TestControls::typeReplacing(QQuickItem *input, const QString &text)
{
    input->forceActiveFocus();
    QVERIFY(waitForState([input] { return input->hasActiveFocus(); }));
    // What taking the focus does after it (a cell selects its text) is done before the keys come.
    QCoreApplication::processEvents();
    QVERIFY(invoke(input, "selectAll"));
    typeInto(m_app.window(), text);
    QTest::keyClick(m_app.window(), Qt::Key_Tab);
}

bool TestControls::prepare(QQuickItem *page, const QStringList &steps)
{
    for (const QString &step : steps) {
        // "+list=json": an element appended to the list, as the page's Add does.
        if (step.startsWith(u'+')) {
            const qsizetype at = step.indexOf(u'=');
            m_graph->config->modify(ConfigurationCommand::Append, step.mid(1, at - 1),
                                    QJsonDocument::fromJson(step.mid(at + 1).toUtf8()).toVariant());
            QCoreApplication::processEvents();
            continue;
        }
        const QStringList parts = step.split(u'=');
        const QStringList target = parts.first().split(u'.');
        QQuickItem *item = nullptr;
        if (!waitForState([&] { return (item = itemNamed(page, target[0])); }))
            return false;
        item->setProperty(qPrintable(target[1]), parts[1].toInt());
        QCoreApplication::processEvents();
    }
    return true;
}

QQuickItem *TestControls::inputOf(QQuickItem *control)
{
    for (const char *name : { "configNumber", "configHex", "configText", "colourText" }) {
        if (QQuickItem *input = itemNamed(control, QString::fromLatin1(name)))
            return input;
    }
    return nullptr;
}

void TestControls::canSignalFactorAndOffset_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    // A transmitted signal is stored in the encoding direction: the factor's reciprocal and the
    // negated offset of what the user reads and types.
    QTest::newRow("transmit factor") << "transmitGroups" << 2 << "factor" << "2" << 0.5;
    QTest::newRow("transmit offset") << "transmitGroups" << 2 << "offset" << "10" << -10.0;
    QTest::newRow("receive factor") << "receiveGroups" << 1 << "factor" << "2" << 2.0;
    QTest::newRow("receive offset") << "receiveGroups" << 1 << "offset" << "10" << 10.0;
}

// A CAN signal's factor and offset typed on the page reach the display as the bus direction wants
// them, and the page shows again what was typed.
void TestControls::canSignalFactorAndOffset()
{
    QFETCH(QString, list);
    QFETCH(int, tab);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    m_app.mount(controlsDocument());
    QQuickItem *page = m_app.showPage(QStringLiteral("canBus"));
    QVERIFY(page);
    QQuickItem *tabs = nullptr;
    WAIT_VERIFY((tabs = itemNamed(page, QStringLiteral("busTabs"))));
    tabs->setProperty("currentIndex", tab);
    const QString path = QStringLiteral("canBuses[0].%1[0].configs[0].signalConfigs[0].%2").arg(list, field);
    QQuickItem *control = nullptr;
    WAIT_VERIFY2((control = controlOf(page, path)), qPrintable(path));
    QQuickItem *input = itemNamed(control, QStringLiteral("configNumber"));
    QVERIFY(input);
    typeReplacing(input, typed);

    QCOMPARE(m_graph->config->read(path).toDouble(), stored);
    QCOMPARE(input->property("text").toString().toDouble(), typed.toDouble());
    QVERIFY(m_app.writeWithF4());
    const api::DashFunctionConfig sentConfig = m_sim.functionConfig();
    const api::CanBus &bus = sentConfig.canbuses(0);
    const api::SignalConfig &sent = list == QLatin1String("transmitGroups")
            ? bus.transmitgroups(0).configs(0).signalconfigs(0)
            : bus.receivegroups(0).configs(0).signalconfigs(0);
    QCOMPARE(field == QLatin1String("factor") ? sent.factor() : sent.offset(), stored);
}

// The LIN signal's endianness shows its value, opens, and takes the other one.
void TestControls::linEndiannessShowsAndOpens()
{
    m_app.mount(controlsDocument());
    QQuickItem *page = m_app.showPage(QStringLiteral("linBusConfig"));
    QVERIFY(page);
    QQuickItem *tabs = nullptr;
    WAIT_VERIFY((tabs = itemNamed(page, QStringLiteral("linTabs"))));
    tabs->setProperty("currentIndex", 1);
    const QString path = QStringLiteral("lin.schedule[0].signalConfigs[0].endianness");
    QQuickItem *control = nullptr;
    WAIT_VERIFY2((control = controlOf(page, path)), qPrintable(path));
    QQuickItem *box = itemNamed(control, QStringLiteral("configOptions"));
    QVERIFY(box);
    QCOMPARE(choicesOf(box), QStringList({ QStringLiteral("Little Endian"), QStringLiteral("Big Endian") }));
    QCOMPARE(box->property("displayText").toString(), QStringLiteral("Big Endian"));

    QVERIFY(pickWithMouse(m_app.window(), box, 0));
    QCOMPARE(m_graph->config->read(path).toInt(), 0);
    QCOMPARE(box->property("displayText").toString(), QStringLiteral("Little Endian"));
    QVERIFY(m_app.writeWithF4());
    QCOMPARE(m_sim.functionConfig().lin().schedule(0).signalconfigs(0).endianness(), api::LittleEndian);
}

void TestControls::gaugeTypesOfTheirPlace_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("offersGroups");
    // Layers cannot hold layer groups; screens can.
    QTest::newRow("layer") << "displayLayersSetup" << "screens.layers[0].gaugeConfigs" << false;
    QTest::newRow("screen") << "displayScreenSetup" << "screens.screenConfigs[0].gaugeConfigs" << true;
}

// A gauge's type is chosen among the types its place can hold, and a new gauge after a gauge of
// a type the place cannot hold is of no type.
void TestControls::gaugeTypesOfTheirPlace()
{
    QFETCH(QString, key);
    QFETCH(QString, list);
    QFETCH(bool, offersGroups);
    m_app.mount(controlsDocument());
    ConfigurationPresenter *config = m_graph->config.get();
    // As a document read from a display may hold it.
    config->modify(ConfigurationCommand::Edit, list + QStringLiteral("[0].type"), 13);
    QQuickItem *page = m_app.showPage(key);
    QVERIFY(page);
    QQuickItem *control = nullptr;
    WAIT_VERIFY((control = controlOf(page, list + QStringLiteral("[0].type"))));
    QQuickItem *box = itemNamed(control, QStringLiteral("configEnum"));
    QVERIFY(box);
    const QStringList offered = choicesOf(box);
    QVERIFY(offered.contains(QStringLiteral("Text")));
    QCOMPARE(offered.contains(QStringLiteral("Layer Group")), offersGroups);

    QQuickItem *gauges = itemNamed(page, QStringLiteral("gaugeList"));
    QVERIFY(gauges);
    const int before = config->size(list);
    QVERIFY(invoke(itemNamed(gauges, QStringLiteral("addButton")), "clicked"));
    QCOMPARE(config->size(list), before + 1);
    QCOMPARE(config->read(list + QStringLiteral("[%1].type").arg(before)).toInt(), offersGroups ? 13 : 0);
}

void TestControls::multilineBoxTakesAClickAnywhere_data()
{
    QTest::addColumn<QString>("key");
    // objectName.property=value set first: the tab that shows the box.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("path");
    QTest::newRow("enumeration text") << "userChannels" << "" << "userChannels.channels[0].enumerationText";
    QTest::newRow("CAN data set comment") << "canBus" << "busTabs.currentIndex=1"
                                          << "canBuses[0].receiveGroups[0].note";
    QTest::newRow("condition group comment") << "conditionalLogic" << ""
                                             << "conditions.conditionTypes.groups[0].note";
    QTest::newRow("virtual input notes") << "virtualInputs" << ""
                                         << "virtualInputs.groups[0].inputs[0].notes";
}

// A box of several lines takes the focus wherever in it the user clicks, and the text typed
// lands in it.
void TestControls::multilineBoxTakesAClickAnywhere()
{
    QFETCH(QString, key);
    QFETCH(QString, setup);
    QFETCH(QString, path);
    m_app.mount(controlsDocument());
    ConfigurationPresenter *config = m_graph->config.get();
    config->modify(ConfigurationCommand::Edit, path, QString());
    QQuickItem *page = m_app.showPage(key);
    QVERIFY(page);
    if (!setup.isEmpty()) {
        const QStringList parts = setup.split(u'=');
        const QStringList target = parts.first().split(u'.');
        QQuickItem *item = nullptr;
        WAIT_VERIFY((item = itemNamed(page, target[0])));
        item->setProperty(qPrintable(target[1]), parts[1].toInt());
    }
    QQuickItem *control = nullptr;
    WAIT_VERIFY2((control = controlOf(page, path)), qPrintable(path));
    QQuickItem *area = nullptr;
    WAIT_VERIFY((area = itemNamed(control, QStringLiteral("configMultiline"))));
    // Near the bottom of the empty box, far below its first line.
    clickAt(m_app.window(), control, 0.5, 0.85);
    WAIT_VERIFY(area->hasActiveFocus());
    typeInto(m_app.window(), QStringLiteral("Checked"));
    QTest::keyClick(m_app.window(), Qt::Key_Tab);
    WAIT_COMPARE(config->read(path).toString(), QStringLiteral("Checked"));
}

void TestControls::typingReplacesACell_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("setup");
    // A button to press first (a dialog the cells are in), by object name; empty for none.
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    const QStringList none;
    QTest::newRow("calibration input") << "frequencyInputs" << none << "" << "calibrationInput" << 0
                                       << "analog.frequencyConfigs[0].calTable.values[0].input"
                                       << "380" << 380.0;
    QTest::newRow("calibration output") << "frequencyInputs" << none << "" << "calibrationOutput" << 1
                                        << "analog.frequencyConfigs[0].calTable.values[1].output"
                                        << "90" << 90.0;
    QTest::newRow("axis breakpoint") << "tables" << none << "configureAxesButton" << "axisBreakpoint" << 1
                                     << "tableChannels.tableChannels[0].table.columnHeaders[1]"
                                     << "2500" << 2500.0;
    QTest::newRow("shift point") << "shiftLightView" << none << "" << "gearCell" << 3
                                 << "shiftCalculation.shiftCalcuationPoints[1].inputFor1PercentOutput"
                                 << "4200" << 4200.0;
    QTest::newRow("pattern value") << "shiftLightView" << none << "" << "patternValue" << 1
                                   << "shiftPattern.shiftPatternPoints[1].value" << "90" << 90.0;
    // The signal table of a CAN message, a row per signal.
    QTest::newRow("signal table") << "canBus" << QStringList { "busTabs.currentIndex=1" } << ""
                                  << "rowField_factor" << 0
                                  << "canBuses[0].receiveGroups[0].configs[0].signalConfigs[0].factor"
                                  << "2" << 2.0;
}

// A click into a cell of a table and typing replace the cell's value, as in a spreadsheet.
void TestControls::typingReplacesACell()
{
    QFETCH(QString, key);
    QFETCH(QStringList, setup);
    QFETCH(QString, opener);
    QFETCH(QString, cell);
    QFETCH(int, which);
    QFETCH(QString, path);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    m_app.mount(controlsDocument());
    QQuickItem *page = m_app.showPage(key);
    QVERIFY(page);
    QVERIFY(prepare(page, setup));
    QQuickItem *within = page;
    if (!opener.isEmpty()) {
        QQuickItem *button = nullptr;
        WAIT_VERIFY((button = itemNamed(page, opener)));
        QVERIFY(invoke(button, "clicked"));
        within = m_app.window()->contentItem();
    }
    QQuickItem *target = nullptr;
    // The cell of the path where the cell knows its path, else the cell at its place.
    WAIT_VERIFY((target = [&]() -> QQuickItem * {
        const QList<QQuickItem *> cells = itemsNamed(within, cell);
        for (QQuickItem *candidate : cells) {
            if (candidate->property("path").toString() == path)
                return candidate;
            // A field editor of a list's rows, and the control it holds.
            auto *held = candidate->property("item").value<QQuickItem *>();
            if (held && held->property("path").toString() == path)
                return held;
        }
        return which < cells.size() && !cells.at(which)->property("path").isValid() ? cells.at(which)
                                                                                     : nullptr;
    }()));
    QQuickItem *input = target->inherits("QQuickTextInput") ? target : nullptr;
    for (QQuickItem *item : visibleItems(target)) {
        if (!input && item->inherits("QQuickTextInput"))
            input = item;
    }
    QVERIFY(input);
    // Off the centre, where the cursor would land inside the number shown.
    clickAt(m_app.window(), input, 0.7, 0.5);
    WAIT_VERIFY(input->hasActiveFocus());
    WAIT_COMPARE(input->property("selectedText").toString(), input->property("text").toString());
    typeInto(m_app.window(), typed);
    QTest::keyClick(m_app.window(), Qt::Key_Return);
    const bool written = waitForState([&] { return m_graph->config->read(path).toDouble() == stored; });
    if (!opener.isEmpty()) {
        QTest::keyClick(m_app.window(), Qt::Key_Escape);
        WAIT_COMPARE(itemsNamed(within, cell).size(), 0);
    }
    QCOMPARE(m_graph->config->read(path).toDouble(), stored);
    QVERIFY(written);
}

// Every Add of every list on every page, in each tab of a page, makes an element the display
// can use: nothing out of its range, nothing it cannot draw. A channel or event left to choose is
// the user's to choose.
void TestControls::newElementsAreUsable()
{
    m_app.mount(controlsDocument());
    ConfigurationPresenter *config = m_graph->config.get();
    int added = 0;
    QStringList unusable;
    // Each list once on its page, whichever tabs show it.
    QSet<QString> done;
    const auto addToEach = [&](const QString &key, QQuickItem *page) {
        for (QQuickItem *list : visibleItems(page)) {
            const QString listPath = list->property("listPath").toString();
            if (listPath.isEmpty() || list->metaObject()->indexOfMethod("add()") < 0 || done.contains(listPath))
                continue;
            done.insert(listPath);
            QQuickItem *button = nullptr;
            for (QQuickItem *child : visibleItems(list)) {
                if (child->objectName() == QLatin1String("addButton") && child->isEnabled()
                    && child->parentItem() && child->parentItem()->parentItem()
                    && child->parentItem()->parentItem()->parentItem() == list) {
                    button = child;
                    break;
                }
            }
            if (!button)
                continue;
            const auto type = ConfigurationPresenter::ConfigType(list->property("configType").toInt());
            const int before = config->size(listPath, type);
            invoke(button, "clicked");
            QCoreApplication::processEvents();
            if (config->size(listPath, type) != before + 1)
                continue;
            ++added;
            const QString element = QStringLiteral("%1[%2]").arg(listPath).arg(before);
            const auto document = type == ConfigurationPresenter::Device ? config->deviceConfiguration()
                                                                         : config->functionConfiguration();
            for (const ConfigRules::Problem &problem : ConfigRules::problems(*document, { element })) {
                if (!problem.reason.endsWith(QLatin1String("chosen")))
                    unusable.append(QStringLiteral("%1: %2 %3").arg(key, problem.path, problem.reason));
            }
            // What the page shows of the new element: a field of a part not in the document yet
            // shows its zero value, which must be one the display can use too.
            for (QQuickItem *control : visibleItems(page)) {
                const QString path = control->property("path").toString();
                const QString reason = control->property("problem").toString();
                if (path.startsWith(element + u'.') && control->metaObject()->indexOfMethod("write(QVariant)") >= 0
                    && !reason.isEmpty() && !reason.endsWith(QLatin1String("chosen")))
                    unusable.append(QStringLiteral("%1: %2 shows %3").arg(key, path, reason));
            }
        }
    };
    for (const QString &key : pageKeys) {
        QQuickItem *page = m_app.showPage(key);
        QVERIFY2(page, qPrintable(key));
        QCoreApplication::processEvents();
        done.clear();
        inEveryTab(page, [&] { addToEach(key, page); });
    }
    qInfo("%d elements added", added);
    for (const QString &line : unusable)
        qWarning().noquote() << line;
    QVERIFY(unusable.isEmpty());
}

void TestControls::newGaugesDraw_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("part");
    QTest::addColumn<bool>("coloured");
    QTest::newRow("value") << 5 << "valueConfig" << true;
    QTest::newRow("text") << 6 << "textConfig" << true;
    QTest::newRow("time") << 7 << "timeConfig" << true;
    // A status text carries the colour of each of its texts.
    QTest::newRow("status") << 11 << "statusConfig" << false;
}

// A gauge that draws a text starts with a font size and a colour it can be drawn in, whether it
// is made after a gauge of its type or given its type in the settings.
void TestControls::newGaugesDraw()
{
    QFETCH(int, type);
    QFETCH(QString, part);
    QFETCH(bool, coloured);
    m_app.mount(controlsDocument());
    ConfigurationPresenter *config = m_graph->config.get();
    const QString list = QStringLiteral("screens.screenConfigs[0].gaugeConfigs");
    QQuickItem *page = m_app.showPage(QStringLiteral("displayScreenSetup"));
    QVERIFY(page);
    QQuickItem *gauges = nullptr;
    WAIT_VERIFY((gauges = itemNamed(page, QStringLiteral("gaugeList"))));
    gauges->setProperty("currentIndex", 0);
    const auto drawable = [&](const QString &gauge) {
        return config->read(gauge + QStringLiteral(".type")).toInt() == type
                && config->read(gauge + u'.' + part + QStringLiteral(".pixelSize")).toInt() >= 1
                && (!coloured || !config->read(gauge + u'.' + part + QStringLiteral(".colour")).toString().isEmpty());
    };

    // Given its type in the settings.
    const QString first = list + QStringLiteral("[0]");
    QQuickItem *control = nullptr;
    WAIT_VERIFY((control = controlOf(page, first + QStringLiteral(".type"))));
    QQuickItem *box = itemNamed(control, QStringLiteral("configEnum"));
    QVERIFY(box);
    int index = -1;
    QVERIFY(QMetaObject::invokeMethod(box, "indexOfValue", Q_RETURN_ARG(int, index), Q_ARG(QVariant, type)));
    QVERIFY(pickWithMouse(m_app.window(), box, index));
    QVERIFY2(drawable(first), qPrintable(first));

    // Made after a gauge of the type.
    const int before = config->size(list);
    QVERIFY(invoke(itemNamed(gauges, QStringLiteral("addButton")), "clicked"));
    QCOMPARE(config->size(list), before + 1);
    const QString made = list + QStringLiteral("[%1]").arg(before);
    QVERIFY2(drawable(made), qPrintable(made));
    QVERIFY(m_app.writeWithF4());
    const auto sent = m_sim.functionConfig().screens().screenconfigs(0).gaugeconfigs(before);
    QCOMPARE(int(sent.type()), type);
}

// Choosing "User Enums" shows a user enumeration as chosen only once one is stored; the one
// picked then reaches the display.
void TestControls::userEnumsShowWhatIsStored()
{
    m_app.mount(controlsDocument());
    ConfigurationPresenter *config = m_graph->config.get();
    const QString path = QStringLiteral("enumAssociations.associations[0].enumId");
    QQuickItem *page = m_app.showPage(QStringLiteral("enumAssociations"));
    QVERIFY(page);
    QQuickItem *control = nullptr;
    WAIT_VERIFY((control = controlOf(page, path)));
    QQuickItem *user = itemNamed(control, QStringLiteral("userEnums"));
    QQuickItem *box = itemNamed(control, QStringLiteral("configEnumId"));
    QVERIFY(user && box);
    clickAt(m_app.window(), user);
    WAIT_VERIFY(user->property("checked").toBool());
    QCOMPARE(config->read(path).toInt(), 0);
    WAIT_COMPARE(box->property("count").toInt(), 1);
    // Nothing stored, nothing shown as chosen.
    QCOMPARE(box->property("displayText").toString(), QString());

    QVERIFY(pickWithMouse(m_app.window(), box, 0));
    const int stored = config->read(path).toInt();
    QVERIFY(stored & 0x100000);
    QCOMPARE(box->property("displayText").toString(), QStringLiteral("Pit State"));
    QVERIFY(m_app.writeWithF4());
    QCOMPARE(int(m_sim.functionConfig().enumassociations().associations(0).enumid()), stored);
}

// The logging page's list of all channels offers the catalogue's channels, not its placeholder of
// none, and chooses none before the user does.
void TestControls::catalogueOffersChannelsOnly()
{
    m_app.mount(controlsDocument());
    ConfigurationPresenter *config = m_graph->config.get();
    const QString logged = QStringLiteral("logging.groups[0].channels");
    QQuickItem *page = m_app.showPage(QStringLiteral("logging"));
    QVERIFY(page);
    QQuickItem *list = nullptr;
    WAIT_VERIFY((list = itemNamed(page, QStringLiteral("catalogueList")))
                && list->property("count").toInt() > 1);
    QQuickItem *add = itemNamed(page, QStringLiteral("addFromCatalogue"));
    QVERIFY(add);
    QVERIFY(!add->isEnabled());
    QQuickItem *entry = nullptr;
    for (QQuickItem *row : visibleItems(list)) {
        const QVariant id = row->property("channelId");
        if (!id.isValid() || row->height() <= 0)
            continue;
        QVERIFY2(id.toUInt() != 0, qPrintable(row->property("name").toString()));
        if (!entry)
            entry = row;
    }
    QVERIFY(entry);
    clickAt(m_app.window(), entry);
    WAIT_VERIFY(add->isEnabled());
    clickAt(m_app.window(), add);
    WAIT_COMPARE(config->size(logged), 1);
    QCOMPARE(config->read(logged + QStringLiteral("[0].channelId")), entry->property("channelId"));
}

void TestControls::speedFusionFallbacks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("fallback");
    QTest::newRow("sigma V") << "sigmaV" << "1.000" << 1.0;
    QTest::newRow("sigma theta") << "sigmaTheta" << "0.0500" << 0.05;
    QTest::newRow("sigma Ba") << "sigmaBa" << "0.100" << 0.1;
    QTest::newRow("sigma Bg") << "sigmaBg" << "0.00100" << 0.001;
    QTest::newRow("sigma GPS") << "sigmaGps" << "1.00" << 1.0;
    QTest::newRow("sigma CAN") << "sigmaCan" << "0.50" << 0.5;
    QTest::newRow("sigma wheel") << "sigmaWheel" << "0.30" << 0.3;
    QTest::newRow("sigma vert") << "sigmaVert" << "3.00" << 3.0;
    QTest::newRow("slip gate") << "slipGate" << "10.00" << 10.0;
    QTest::newRow("accel slip threshold") << "accelSlipThresh" << "3.00" << 3.0;
}

// Where the document has no speed fusion section the page shows the values the display takes
// then; the first edit stores the section with those values, so the display gets what was shown.
void TestControls::speedFusionFallbacks()
{
    QFETCH(QString, field);
    QFETCH(QString, shown);
    QFETCH(double, fallback);
    const auto document = controlsDocument();
    QVERIFY(!document->has_speedfusionconfig());
    m_app.mount(document);
    ConfigurationPresenter *config = m_graph->config.get();
    QQuickItem *page = m_app.showPage(QStringLiteral("speedFusionView"));
    QVERIFY(page);
    QQuickItem *control = nullptr;
    WAIT_VERIFY((control = controlOf(page, QStringLiteral("speedFusionConfig.") + field)));
    QQuickItem *input = itemNamed(control, QStringLiteral("configNumber"));
    QVERIFY(input);
    QCOMPARE(input->property("text").toString(), shown);

    // The switch of the section, another field, brings the section in.
    QQuickItem *enabled = controlOf(page, QStringLiteral("speedFusionConfig.enabled"));
    QVERIFY(enabled);
    clickAt(m_app.window(), itemNamed(enabled, QStringLiteral("configSwitch")));
    WAIT_VERIFY(config->read(QStringLiteral("speedFusionConfig.enabled")).toBool());
    QCOMPARE(config->read(QStringLiteral("speedFusionConfig.") + field).toDouble(), fallback);
    QCOMPARE(input->property("text").toString(), shown);
    QVERIFY(m_app.writeWithF4());
    const api::DashFunctionConfig sent = m_sim.functionConfig();
    const auto *descriptor = sent.speedfusionconfig().GetDescriptor()->FindFieldByName(field.toStdString());
    QVERIFY(descriptor);
    QCOMPARE(sent.speedfusionconfig().GetReflection()->GetDouble(sent.speedfusionconfig(), descriptor), fallback);

    // One undo step takes it all back.
    QTest::keyClick(m_app.window(), Qt::Key_Z, Qt::ControlModifier);
    WAIT_VERIFY(!config->read(QStringLiteral("speedFusionConfig.enabled")).toBool());
    QCOMPARE(config->read(QStringLiteral("speedFusionConfig.") + field).toDouble(), 0.0);
}

// A reading typed for the odometer is the one Set sends, though the live reading moved while it
// was typed.
void TestControls::odometerSetTakesTheTypedReading()
{
    m_sim.setOdometerKm(12873);
    QQuickItem *page = m_app.showPage(QStringLiteral("odometerSetup"));
    QVERIFY(page);
    QQuickItem *now = itemNamed(page, QStringLiteral("odometerNow"));
    QQuickItem *box = itemNamed(page, QStringLiteral("odometerKilometres"));
    QQuickItem *set = itemNamed(page, QStringLiteral("setOdometerButton"));
    QVERIFY(now && box && set);
    WAIT_COMPARE(now->property("text").toString(), QStringLiteral("Current ODO: 12873 km"));
    auto *input = box->property("contentItem").value<QQuickItem *>();
    QVERIFY(input);
    clickAt(m_app.window(), input);
    WAIT_VERIFY(input->hasActiveFocus());
    QVERIFY(invoke(input, "selectAll"));
    typeInto(m_app.window(), QStringLiteral("12900"));
    // The display's reading moves on meanwhile.
    m_sim.setOdometerKm(12874);
    WAIT_COMPARE(now->property("text").toString(), QStringLiteral("Current ODO: 12874 km"));
    QCOMPARE(input->property("text").toString().remove(u',').remove(u'.'), QStringLiteral("12900"));
    QTest::keyClick(m_app.window(), Qt::Key_Tab);
    WAIT_VERIFY(set->isEnabled());
    clickAt(m_app.window(), set);
    WAIT_COMPARE(m_sim.odometerKm(), quint32(12900));
}

// The channel picker works from the keys: Return with one match picks it; Down walks the
// matches and Return picks the one the keys are on.
void TestControls::channelPickerByKeys()
{
    m_app.mount(controlsDocument());
    ConfigurationPresenter *config = m_graph->config.get();
    const QString path = QStringLiteral("alarms.alarms[2].outputStatusChannelId");
    QQuickItem *page = m_app.showPage(QStringLiteral("alarmSetup"));
    QVERIFY(page);
    QQuickItem *alarms = nullptr;
    WAIT_VERIFY((alarms = itemNamed(page, QStringLiteral("alarmList"))));
    alarms->setProperty("currentIndex", 2);
    QQuickItem *control = nullptr;
    WAIT_VERIFY((control = controlOf(page, path)));
    QQuickItem *picker = itemNamed(control, QStringLiteral("configChannel"));
    QVERIFY(picker);
    QObject *popup = picker->findChild<QObject *>(QStringLiteral("channelPickerPopup"));
    QVERIFY(popup);

    const auto open = [&](Qt::Key key = Qt::Key_Return) {
        picker->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_app.window(), key);
        return waitForState([popup] { return popup->property("opened").toBool(); });
    };
    // Each key that opens a list of choices opens it; Escape closes it again.
    for (const Qt::Key key : { Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Down }) {
        QVERIFY2(open(key), qPrintable(QKeySequence(key).toString()));
        QTest::keyClick(m_app.window(), Qt::Key_Escape);
        WAIT_VERIFY(!popup->property("visible").toBool());
    }
    // One match.
    QVERIFY(open());
    typeInto(m_app.window(), QStringLiteral("Fuel Used L"));
    QTest::keyClick(m_app.window(), Qt::Key_Return);
    WAIT_VERIFY(!popup->property("visible").toBool());
    QCOMPARE(config->read(path).toUInt(), 268435458u);

    // Several matches, walked with Down.
    QVERIFY(open());
    typeInto(m_app.window(), QStringLiteral("Fuel"));
    QTest::keyClick(m_app.window(), Qt::Key_Down);
    auto *content = popup->property("contentItem").value<QQuickItem *>();
    QQuickItem *list = itemNamed(content, QStringLiteral("channelList"));
    QVERIFY(list);
    WAIT_VERIFY(list->property("currentIndex").toInt() >= 0);
    QVERIFY(list->property("count").toInt() >= 2);
    const auto currentId = [list] {
        auto *item = list->property("currentItem").value<QQuickItem *>();
        return item ? item->property("channelId").toUInt() : 0u;
    };
    const quint32 first = currentId();
    QVERIFY(first != 0);
    QTest::keyClick(m_app.window(), Qt::Key_Down);
    WAIT_VERIFY(currentId() != first);
    const quint32 second = currentId();
    QVERIFY(second != 0);
    QTest::keyClick(m_app.window(), Qt::Key_Return);
    WAIT_VERIFY(!popup->property("visible").toBool());
    QCOMPARE(config->read(path).toUInt(), second);
}

void TestControls::dialogsTakeTheKeys_data()
{
    QTest::addColumn<QString>("key");
    // "menu/item": a menu of the bar and its line; otherwise the object name of what the page
    // offers to click.
    QTest::addColumn<QString>("opener");
    // An item of the dialog, to know it by.
    QTest::addColumn<QString>("marker");
    QTest::newRow("lock dialog from the File menu") << "home" << "fileMenu/lockItem" << "lockCode";
    QTest::newRow("release notes from the Help menu") << "home" << "helpMenu/releaseNotesItem"
                                                      << "refreshReleaseNotesButton";
    QTest::newRow("lock dialog of the device settings") << "deviceSettings" << "lockButton" << "lockCode";
    QTest::newRow("axis setup of a table") << "tables" << "configureAxesButton" << "axisCells";
    QTest::newRow("colour dialog") << "userChannels" << "colourSwatch" << "hexField";
    QTest::newRow("channel picker") << "lapTimingView" << "channelPickerFace" << "channelSearch";
}

// Every dialog and popup takes the keys once it shows, however it was opened: Escape closes it,
// and not the window's menu, and the page has the keys again after.
void TestControls::dialogsTakeTheKeys()
{
    QFETCH(QString, key);
    QFETCH(QString, opener);
    QFETCH(QString, marker);
    m_app.mount(controlsDocument());
    QQuickItem *page = m_app.showPage(key);
    QVERIFY(page);
    if (opener.contains(u'/')) {
        const QStringList parts = opener.split(u'/');
        QVERIFY(m_app.chooseMenuItem(parts[0], parts[1]));
    } else {
        QQuickItem *button = nullptr;
        WAIT_VERIFY((button = itemNamed(page, opener)));
        clickAt(m_app.window(), button);
    }
    QQuickItem *dialog = nullptr;
    WAIT_VERIFY((dialog = [&]() -> QQuickItem * {
        const QList<QQuickItem *> open = openPopups(m_app.window());
        return !open.isEmpty() && itemNamed(open.last(), marker) ? open.last() : nullptr;
    }()));
    WAIT_VERIFY2(holdsFocus(dialog, m_app.window()), qPrintable(QDebug::toString(m_app.window()->activeFocusItem())));

    // Some dialogs are made when asked for and go when closed.
    const QPointer<QQuickItem> shown = dialog;
    QTest::keyClick(m_app.window(), Qt::Key_Escape);
    WAIT_VERIFY(!shown || !shown->isVisible());
    for (const char *menu : { "fileMenu", "helpMenu" })
        QVERIFY(!m_app.find(menu)->property("opened").toBool());
    auto *pageScope = qobject_cast<QQuickItem *>(m_app.find("pageScope"));
    QVERIFY(pageScope);
    WAIT_VERIFY(holdsFocus(pageScope, m_app.window()));
}

void TestControls::typedValuesSayWhy_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("typed");
    // What the document holds after, and what the field's note says.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("note");
    // Typed after: a value the field takes as it stands, after which the note says nothing.
    QTest::addColumn<QString>("correction");

    const QStringList none;
    QTest::newRow("colour without #") << "userChannels" << none << "userChannels.channels[0].color"
                                      << "00ff88" << QVariant("#00ff88") << "" << "";
    QTest::newRow("colour cut short")
            << "userChannels" << none << "userChannels.channels[0].color" << "ff88"
            << QVariant("#ff8800")
            << "Not saved: Colour needs six or eight hexadecimal digits, such as #ff8800" << "#ff8800";
    QTest::newRow("whole number beyond six digits")
            << "alarmSetup" << none << "alarms.alarms[0].holdOffDurationS" << "99999999999"
            << QVariant(4294967295u)
            << "Changed 99999999999 to 4294967295: Repeat Hold Off Duration (s) must be 0 to 4294967295"
            << "4294967295";
    QTest::newRow("number typed with a leading zero")
            << "linBusConfig" << none << "lin.baudRate" << "040000" << QVariant(20000)
            << "Changed 40000 to 20000: Baud Rate (bps) must be 1 to 20000" << "20000";
    QTest::newRow("beyond the range where the value already stands")
            << "displayScreenSetup" << QStringList { "gaugeList.currentIndex=1" }
            << "screens.screenConfigs[0].gaugeConfigs[1].opacity" << "150" << QVariant(100)
            << "Changed 150 to 100: Opacity (%) must be 0 to 100" << "100";
    QTest::newRow("hexadecimal beyond the range")
            << "canBus" << QStringList { "busTabs.currentIndex=4" }
            << "canBuses[0].obd2Server.services[0].serviceId" << "1FF" << QVariant(0x22)
            << "Refused 0x1FF, kept 0x22: Service ID (hex) must be 0x00 to 0xFF" << "0x33";
}

// A typed value the field does not take as it stands is taken in the form the field keeps, or the
// field says why it was not; the note goes once the field holds a value typed as it stands.
void TestControls::typedValuesSayWhy()
{
    QFETCH(QString, key);
    QFETCH(QStringList, setup);
    QFETCH(QString, path);
    QFETCH(QString, typed);
    QFETCH(QVariant, stored);
    QFETCH(QString, note);
    QFETCH(QString, correction);
    auto document = controlsDocument();
    api::Obd2ServerService service;
    service.set_serviceid(0x22);
    *document->mutable_canbuses(0)->mutable_obd2server()->add_services() = service;
    m_app.mount(document);
    QQuickItem *page = m_app.showPage(key);
    QVERIFY(page);
    QVERIFY(prepare(page, setup));
    QQuickItem *control = nullptr;
    WAIT_VERIFY2((control = controlOf(page, path)), qPrintable(path));
    QQuickItem *input = inputOf(control);
    QVERIFY(input);
    typeReplacing(input, typed);

    QVariant actual = m_graph->config->read(path);
    QVERIFY(actual.convert(stored.metaType()));
    QCOMPARE(actual, stored);
    QQuickItem *shown = noteOf(control);
    QCOMPARE(shown ? shown->property("text").toString() : QString(), note);
    if (correction.isEmpty())
        return;
    typeReplacing(input, correction);
    WAIT_VERIFY(!noteOf(control));
}

void TestControls::notesMoveNothing_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("setup");
    // The field given a note: "typed" is typed into it, or "value" written to it.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("value");
    // A field below it.
    QTest::addColumn<QString>("below");

    const QStringList none;
    QTest::newRow("form") << "speedFusionView" << none << "speedFusionConfig.sigmaV" << "500" << QVariant()
                          << "speedFusionConfig.sigmaTheta";
    QTest::newRow("gauge settings") << "displayLayersSetup" << none
                                    << "screens.layers[0].gaugeConfigs[0].opacity" << "150" << QVariant()
                                    << "screens.layers[0].gaugeConfigs[0].zLayer";
    QTest::newRow("rows of a list")
            << "canBus" << QStringList { "busTabs.currentIndex=2" }
            << "canBuses[0].transmitGroups[0].configs[0].signalConfigs[0].bitStart" << "99" << QVariant()
            << "canBuses[0].transmitGroups[0].configs[0].signalConfigs[1].bitStart";
    QTest::newRow("conditions") << "alarmSetup" << QStringList { "alarmList.currentIndex=1" }
                                << "alarms.alarms[1].conditions[0].channelId" << "" << QVariant(0)
                                << "alarms.alarms[1].conditions[1].channelId";
    // A tick box is narrow: its reason still reads as words, not one word a line.
    const QString group = "screens.screenConfigs[0].gaugeConfigs[3].layerGroupConfig.layerConfigs";
    QTest::newRow("a tick box of a list's rows")
            << "displayScreenSetup"
            << QStringList { R"(+screens.screenConfigs[0].gaugeConfigs={ "type": 13 })",
                             "+" + group + R"(={ "layerId": 1 })", "+" + group + R"(={ "layerId": 2 })",
                             "gaugeList.currentIndex=3" }
            << group + "[0].isDefaultLayer" << "" << QVariant(false) << group + "[1].isDefaultLayer";
}

// A note coming or going moves no field below it: the user's next click lands where it aimed.
void TestControls::notesMoveNothing()
{
    QFETCH(QString, key);
    QFETCH(QStringList, setup);
    QFETCH(QString, path);
    QFETCH(QString, typed);
    QFETCH(QVariant, value);
    QFETCH(QString, below);
    m_app.mount(controlsDocument());
    QQuickItem *page = m_app.showPage(key);
    QVERIFY(page);
    QVERIFY(prepare(page, setup));
    QQuickItem *control = nullptr;
    QQuickItem *next = nullptr;
    WAIT_VERIFY2((control = controlOf(page, path)) && (next = controlOf(page, below)), qPrintable(path));
    bringIntoView(control);
    // Where the field below lies in what scrolls: Tab scrolls the field it moves to into view,
    // which moves no field in its place.
    QQuickItem *content = nullptr;
    for (QQuickItem *up = next->parentItem(); up && !content; up = up->parentItem()) {
        if (up->inherits("QQuickFlickable"))
            content = up->property("contentItem").value<QQuickItem *>();
    }
    const auto placeOfNext = [next, content] {
        return content ? next->mapToItem(content, QPointF(0, 0)) : next->mapToScene(QPointF(0, 0));
    };
    const QPointF before = placeOfNext();
    QVERIFY(!noteOf(control));

    const QVariant original = m_graph->config->read(path);
    if (!typed.isEmpty())
        typeReplacing(inputOf(control), typed);
    else
        m_graph->config->modify(ConfigurationCommand::Edit, path, value);
    WAIT_VERIFY(noteOf(control));
    m_app.window()->grabWindow();
    QCOMPARE(placeOfNext(), before);
    // The note lies over nothing the field's own row shows: it starts beside or under the input.
    QQuickItem *note = noteOf(control);
    QVERIFY(note);
    // Legible: its words on at most two lines, however narrow the field.
    QVERIFY2(note->property("lineCount").toInt() <= 2, qPrintable(note->property("text").toString()));
    const QRectF noteArea = note->mapRectToScene(note->boundingRect());
    const QRectF input = control->mapRectToScene(control->boundingRect());
    QVERIFY(noteArea.left() >= input.right() || noteArea.top() >= input.bottom());
    // Drawn whole: no view that holds the field cuts it off.
    for (QQuickItem *up = note->parentItem(); up; up = up->parentItem()) {
        if (up->clip())
            QVERIFY2(up->mapRectToScene(up->boundingRect()).contains(noteArea), qPrintable(up->objectName()));
    }

    if (!typed.isEmpty())
        QTest::keyClick(m_app.window(), Qt::Key_Z, Qt::ControlModifier);
    else
        m_graph->config->modify(ConfigurationCommand::Edit, path, original);
    WAIT_VERIFY(!noteOf(control));
    m_app.window()->grabWindow();
    QCOMPARE(placeOfNext(), before);
}

// The page's line on values the display cannot use, coming and going, moves nothing of the page.
void TestControls::pageProblemsMoveNothing()
{
    m_app.mount(controlsDocument());
    QQuickItem *page = m_app.showPage(QStringLiteral("canBus"));
    QVERIFY(page);
    QVERIFY(prepare(page, { QStringLiteral("busTabs.currentIndex=2") }));
    const QString length = QStringLiteral("canBuses[0].transmitGroups[0].configs[0].length");
    QQuickItem *heading = page->findChild<QQuickItem *>(QStringLiteral("pageProblems"));
    QQuickItem *field = nullptr;
    WAIT_VERIFY(heading && (field = controlOf(page, length)));
    m_app.window()->grabWindow();
    QVERIFY(!heading->isVisible());
    const QPointF before = field->mapToScene(QPointF(0, 0));

    m_graph->config->modify(ConfigurationCommand::Edit, length, 0);
    WAIT_VERIFY(heading->isVisible());
    m_app.window()->grabWindow();
    QCOMPARE(field->mapToScene(QPointF(0, 0)), before);
    m_graph->config->modify(ConfigurationCommand::Edit, length, 8);
    WAIT_VERIFY(!heading->isVisible());
    m_app.window()->grabWindow();
    QCOMPARE(field->mapToScene(QPointF(0, 0)), before);
}

int main(int argc, char *argv[])
{
    return TestSupport::runWindowTest<TestControls>(argc, argv);
}

#include "tst_controls.moc"
