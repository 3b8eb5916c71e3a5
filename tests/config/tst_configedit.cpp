// The edits a part of a page makes through ConfigEdit, made from QML as the pages make them: each
// lands at its path in its document under the undo tag of the nearest item that has one, undo and
// redo act on that history alone, and a gesture is one step of it. What the part reads through it
// is of the document of its type.

#include "configurationcommand.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "messages_dash.pb.h"
#include "protobufreflection.h"
#include "protofill.h"
#include "sampleconfig.h"
#include "tavreltypes.h"
#include "undorecord.h"

#include <memory>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

namespace {

// The tests find each ConfigEdit by its objectName, so a rename here must be made in the tables
// too. "inner" has no undoTag and must fall back to that of "field". "forField" is declared in the
// page but pointed at "field" by its context. The popup is not an Item, so the edit inside it
// can't reach "field" by way of visual parents alone.
const char *const pageQml = R"qml(
import QtQuick
import QtQuick.Templates as T
import Tavrel

Item {
    objectName: "page"
    property string undoTag: "page"

    ConfigEdit { objectName: "pageEdit" }
    ConfigEdit { objectName: "deviceEdit"; configType: ConfigurationPresenter.Device }
    // Made from the page, for the field.
    ConfigEdit { objectName: "forField"; context: field }

    Item {
        id: field
        objectName: "field"
        property string undoTag: "field"
        ConfigEdit { objectName: "fieldEdit" }
        Item {
            objectName: "inner"
            ConfigEdit { objectName: "innerEdit" }
        }
        T.Popup {
            ConfigEdit { objectName: "popupEdit" }
        }
    }
    Item {
        objectName: "other"
        property string undoTag: "other"
        ConfigEdit { objectName: "otherEdit" }
    }
}
)qml";

// Paths into the sample document. The tests count on its values there: a brightness of 80 and an
// xPos of 280. The two gauge paths are fields of one gauge, so that a gesture can change both, as
// a drag does.
const QString brightness = QStringLiteral("brightnessControl.singleModeBrightness");
const QString gaugeX = QStringLiteral("screens.screenConfigs[0].gaugeConfigs[0].xPos");
const QString gaugeY = QStringLiteral("screens.screenConfigs[0].gaugeConfigs[0].yPos");

}

class TestConfigEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void changeLandsUnderTheNearestTag_data();
    void changeLandsUnderTheNearestTag();
    void undoAndRedoActOnTheFieldsHistory();
    void popupUndoesOnlyItsOwnChanges();
    void gestureIsOneStep();
    void changeWithoutAPresenterIsRefused();
    void readsTheDocumentOfItsType_data();
    void readsTheDocumentOfItsType();
    void readsNothingWithoutAPresenter();
    void removesTheElementsHoldingAValue_data();
    void removesTheElementsHoldingAValue();

private:
    // The helpers go through the meta-object by name, as QML does, so the test needs no C++ header
    // of ConfigEdit.
    QObject *edit(const QString &name) const;
    static void call(QObject *edit, const char *method);
    static void modify(QObject *edit, ConfigurationCommand::Cmd cmd, const QString &path,
                       const QVariant &value);

    // Declared in the order of their making. Members are destroyed in reverse, so the page goes
    // before its engine, and the engine before the presenter it refers to.
    std::unique_ptr<ConfigurationPresenter> m_config;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_page;
};

// Runs once, before the first init(), so the module's types are registered by the time a page
// imports Tavrel.
void TestConfigEdit::initTestCase()
{
    qml_register_types_Tavrel();
}

// Builds documents, engine and page anew for every row, so the undo histories start empty and
// counts such as "one record" hold.
void TestConfigEdit::init()
{
    m_config = std::make_unique<ConfigurationPresenter>(nullptr, QStringLiteral("api"),
                                                        api::EnumReflectionAnchor_descriptor());
    m_config->setBinaryConfiguration(TestSupport::sampleFunctionConfig());
    // A second document beside the function one, with a single known value, to show which of the
    // two an edit reads or changes.
    auto device = std::make_shared<api::DashDeviceConfig>();
    device->mutable_wifi()->set_ssid("home");
    m_config->setBinaryDeviceConfiguration(device);
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/modules"));
    // The unique_ptr owns the presenter. Without this the engine might claim it once QML handles
    // it, and delete it a second time.
    QJSEngine::setObjectOwnership(m_config.get(), QJSEngine::CppOwnership);
    // Published before the page is created, so that its objects find the name "config" from the
    // start.
    m_engine->rootContext()->setContextProperty("config", m_config.get());
    QQmlComponent component(m_engine.get());
    // The source is in memory; the URL serves as the base for relative names and appears in error
    // messages, so no file needs to be there.
    component.setData(pageQml, QUrl("qrc:/test/EditPage.qml"));
    // create() returns null when the source has an error, and the check after it then prints what
    // the component reports.
    m_page.reset(component.create());
    QVERIFY2(m_page, qPrintable(component.errorString()));
}

// Takes down the page first, then the engine that runs it, then the presenter that the engine's
// context points to. Another order would leave live objects holding a deleted one.
void TestConfigEdit::cleanup()
{
    m_page.reset();
    m_engine.reset();
    m_config.reset();
}

// Searches the whole object tree below the page, so nested edits are found too. A missing one ends
// the run through qFatal: QVERIFY would merely return from this helper, and it has to return an
// object.
QObject *TestConfigEdit::edit(const QString &name) const
{
    auto *found = m_page->findChild<QObject *>(name);
    if (!found)
        qFatal("no ConfigEdit %s in the page", qPrintable(name));
    return found;
}

// invokeMethod() returns false when no method of that name can be called, which would otherwise
// pass unnoticed and leave a test checking an edit never made.
void TestConfigEdit::call(QObject *edit, const char *method)
{
    if (!QMetaObject::invokeMethod(edit, method))
        qFatal("ConfigEdit has no %s()", method);
}

void TestConfigEdit::modify(QObject *edit, ConfigurationCommand::Cmd cmd, const QString &path,
                            const QVariant &value)
{
    // As QML calls it.
    if (!QMetaObject::invokeMethod(edit, "modify", Q_ARG(ConfigurationCommand::Cmd, cmd),
                                   Q_ARG(QString, path), Q_ARG(QVariant, value)))
        qFatal("ConfigEdit has no modify(cmd, path, value)");
}

// The tag names the history in which a change is recorded, lastContext the item it came from. The
// two may differ, as the row for "inner" shows.
void TestConfigEdit::changeLandsUnderTheNearestTag_data()
{
    QTest::addColumn<QString>("editName");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("configType");
    QTest::addColumn<QString>("undoTag");
    // The item the window's undo keys then act from.
    QTest::addColumn<QString>("lastContext");

    // Kept as an int because the column is one; the test casts it back to the enumeration.
    const int function = ConfigurationPresenter::Function;
    QTest::newRow("in the page") << "pageEdit" << brightness << QVariant(42) << function << "page"
                                 << "page";
    QTest::newRow("in a field with a tag of its own")
            << "fieldEdit" << brightness << QVariant(42) << function << "field"
            << "field";
    // The context is the item itself, while the tag is found further up: "inner" has none, so the
    // change goes to the history of "field".
    QTest::newRow("in an item of the field")
            << "innerEdit" << brightness << QVariant(42) << function << "field"
            << "inner";
    // The edit sits in the page, but its context leads to "field", and both tag and last context
    // must come from there.
    QTest::newRow("context set") << "forField" << brightness << QVariant(42) << function << "field"
                                 << "field";
    // The item that declares the popup stands in for it, both for the tag and as the last context.
    QTest::newRow("in a popup of the field")
            << "popupEdit" << brightness << QVariant(42) << function << "field"
            << "field";
    // Changes to either document share the history of the tag, so the record has to say which
    // document it belongs to.
    QTest::newRow("another document")
            << "deviceEdit"
            << "wifi.ssid" << QVariant("away") << int(ConfigurationPresenter::Device) << "page"
            << "page";
}

void TestConfigEdit::changeLandsUnderTheNearestTag()
{
    QFETCH(QString, editName);
    QFETCH(QString, path);
    QFETCH(QVariant, value);
    QFETCH(int, configType);
    QFETCH(QString, undoTag);
    QFETCH(QString, lastContext);
    const auto type = ConfigurationPresenter::ConfigType(configType);

    modify(edit(editName), ConfigurationCommand::Edit, path, value);

    QCOMPARE(m_config->read(path, type), value);
    // The change must be in the expected history and in neither of the others. This also guards
    // the constFirst() below, which needs a list that isn't empty: a failed QCOMPARE returns from
    // the test.
    for (const char *tag : { "page", "field", "other" })
        QCOMPARE(m_config->undoRecords(tag).size(), tag == undoTag ? 1 : 0);
    const UndoRecord record = m_config->undoRecords(undoTag).constFirst();
    QCOMPARE(record.path, path);
    QCOMPARE(record.configType, type);
    // Checked by itself because the next line dereferences it.
    QVERIFY(m_config->lastContext());
    QCOMPARE(m_config->lastContext()->objectName(), lastContext);
}

void TestConfigEdit::undoAndRedoActOnTheFieldsHistory()
{
    QObject *field = edit("fieldEdit");
    QObject *other = edit("otherEdit");
    modify(field, ConfigurationCommand::Edit, brightness, 42);
    // This change is the newer of the two, so the undo in "field" that follows must pass over it
    // and take back the older one.
    modify(other, ConfigurationCommand::Edit, gaugeX, 7);

    call(field, "undo");
    QCOMPARE(m_config->read(brightness), QVariant(80));
    QCOMPARE(m_config->read(gaugeX), QVariant(7));
    // An undo also moves the last context: before it, that was "other", from the latest change.
    QCOMPARE(m_config->lastContext()->objectName(), QStringLiteral("field"));
    // Nothing more in the field's history: a second undo changes nothing.
    call(field, "undo");
    QCOMPARE(m_config->read(brightness), QVariant(80));
    QCOMPARE(m_config->read(gaugeX), QVariant(7));

    call(field, "redo");
    QCOMPARE(m_config->read(brightness), QVariant(42));
    // 280 is the sample's own xPos. The brightness stays at 42, as the redo in "field" is no part
    // of this history.
    call(other, "undo");
    QCOMPARE(m_config->read(gaugeX), QVariant(280));
    QCOMPARE(m_config->read(brightness), QVariant(42));
    QCOMPARE(m_config->lastContext()->objectName(), QStringLiteral("other"));
    call(other, "redo");
    QCOMPARE(m_config->read(gaugeX), QVariant(7));
}

// A popup (a dialog) records its changes in the history of the item that declared it, and its
// undo takes back those alone: never a change of what it hides. The item's own undo, once the
// popup is gone, takes back both.
void TestConfigEdit::popupUndoesOnlyItsOwnChanges()
{
    // The outer change comes first, so it lies below the popup's in the shared history and is what
    // a careless second undo would reach.
    QObject *field = edit("fieldEdit");
    QObject *popup = edit("popupEdit");
    modify(field, ConfigurationCommand::Edit, brightness, 42);
    modify(popup, ConfigurationCommand::Edit, gaugeX, 7);
    // Both are recorded under "field", so the tag alone can't tell them apart; the popup's undo
    // needs more than the tag to know its own.
    QCOMPARE(m_config->undoRecords("field").size(), 2);

    call(popup, "undo");
    QCOMPARE(m_config->read(gaugeX), QVariant(280));
    QCOMPARE(m_config->read(brightness), QVariant(42));
    // The popup has nothing left to take back. The next record down is the brightness, made
    // outside it, and must stay.
    call(popup, "undo");
    QCOMPARE(m_config->read(brightness), QVariant(42));
    call(popup, "redo");
    QCOMPARE(m_config->read(gaugeX), QVariant(7));
    // A gesture in the popup is one step of its own as well.
    call(popup, "startGesture");
    // Two fields change within the gesture, so one undo must cover both. The history of "field"
    // now holds the brightness, xPos 7 and this gesture.
    modify(popup, ConfigurationCommand::Edit, gaugeY, 9);
    modify(popup, ConfigurationCommand::Edit, gaugeX, 8);
    call(popup, "endGesture");
    // Takes back the whole gesture: xPos returns to 7, the value from before it, and not to the
    // sample's 280.
    call(popup, "undo");
    QCOMPARE(m_config->read(gaugeX), QVariant(7));
    // Takes back the popup's first change. The undo after it finds none of the popup's own and
    // leaves the brightness at 42.
    call(popup, "undo");
    QCOMPARE(m_config->read(gaugeX), QVariant(280));
    call(popup, "undo");
    QCOMPARE(m_config->read(brightness), QVariant(42));

    // The popup's steps are already undone, so the brightness is the next step for the item's own
    // undo.
    call(field, "undo");
    QCOMPARE(m_config->read(brightness), QVariant(80));
    // Redo goes forward from the oldest undone step, so one call brings back the brightness alone.
    // The popup's redo then goes on with xPos 7.
    call(field, "redo");
    QCOMPARE(m_config->read(brightness), QVariant(42));
    call(popup, "redo");
    QCOMPARE(m_config->read(gaugeX), QVariant(7));
}

void TestConfigEdit::gestureIsOneStep()
{
    QObject *field = edit("fieldEdit");
    // The start values are read rather than written down, so the test holds whatever place the
    // sample gives the gauge.
    const QVariant x = m_config->read(gaugeX);
    const QVariant y = m_config->read(gaugeY);

    call(field, "startGesture");
    // Ten edits in all, alternating between two paths, so steps can't be joined merely because
    // neighbours share a path. The gauge ends 5 further in both directions.
    for (int step = 1; step <= 5; ++step) {
        modify(field, ConfigurationCommand::Edit, gaugeX, x.toInt() + step);
        modify(field, ConfigurationCommand::Edit, gaugeY, y.toInt() + step);
    }
    call(field, "endGesture");
    // A change after the gesture is a step of its own.
    modify(field, ConfigurationCommand::Edit, brightness, 42);

    // Takes back the brightness alone. The gauge still being 5 further shows that the later change
    // was not drawn into the closed gesture.
    call(field, "undo");
    QCOMPARE(m_config->read(brightness), QVariant(80));
    QCOMPARE(m_config->read(gaugeX), QVariant(x.toInt() + 5));
    // One undo goes back over all ten edits to the start values, not to the step before the last.
    call(field, "undo");
    QCOMPARE(m_config->read(gaugeX), x);
    QCOMPARE(m_config->read(gaugeY), y);
    // One redo restores the end of the gesture in both fields. The brightness stays at 80 because
    // its own step has not been redone.
    call(field, "redo");
    QCOMPARE(m_config->read(gaugeX), QVariant(x.toInt() + 5));
    QCOMPARE(m_config->read(gaugeY), QVariant(y.toInt() + 5));
    QCOMPARE(m_config->read(brightness), QVariant(80));
}

void TestConfigEdit::changeWithoutAPresenterIsRefused()
{
    // The presenter is withdrawn from the page but still lives in m_config, so the last line can
    // read the document directly and see that nothing changed.
    m_engine->rootContext()->setContextProperty("config", nullptr);
    // Has to come before the call that warns. The text must match exactly, and the test fails if
    // the warning never comes.
    QTest::ignoreMessage(QtWarningMsg,
                         "ConfigEdit: no configuration is published; the change is lost");
    modify(edit("pageEdit"), ConfigurationCommand::Edit, brightness, 42);
    QCOMPARE(m_config->read(brightness), QVariant(80));
}

// The arguments are kept as text so that one column serves all four methods; the test turns them
// into numbers where a method takes one. An invalid "expected" means that nothing could be read,
// which is not the same as an empty text.
void TestConfigEdit::readsTheDocumentOfItsType_data()
{
    QTest::addColumn<QString>("editName");
    // "value", "newIdentifier", "enumText" or "elementName", and its arguments.
    QTest::addColumn<QString>("read");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("a value") << "pageEdit" << "value" << QStringList { brightness } << QVariant(80);
    QTest::newRow("a value of the device's document")
            << "deviceEdit" << "value" << QStringList { "wifi.ssid" } << QVariant("home");
    // The brightness belongs to the function document. The edit must not fall back to it when its
    // own document has no such path.
    QTest::newRow("a path of the other document")
            << "deviceEdit" << "value" << QStringList { brightness } << QVariant();
    // The result is a valid false and not an invalid value, so a control bound to an absent
    // message still has something to show.
    QTest::newRow("a message not there reads as its defaults")
            << "pageEdit" << "value" << QStringList { "speedFusionConfig.enabled" } << QVariant(false);
    QTest::newRow("a field of an element, an enumeration by its number")
            << "pageEdit" << "value" << QStringList { "screens.screenConfigs[1].gaugeConfigs[1].type" }
            << QVariant(1);
    // The new id is not the highest plus one: a row below finds a layer with id 2, yet 0 is
    // offered.
    QTest::newRow("a new layer's id")
            << "pageEdit" << "newIdentifier" << QStringList { "screens.layers", "layerId" } << QVariant(0);
    QTest::newRow("a new user channel's id")
            << "fieldEdit" << "newIdentifier" << QStringList { "userChannels.channels", "id" }
            << QVariant(285212672u);
    // A layer's name holds text, for which no new number can be made, so the result is invalid.
    QTest::newRow("a field that is no identifier")
            << "pageEdit" << "newIdentifier" << QStringList { "screens.layers", "name" } << QVariant();
    QTest::newRow("a value of an enumeration")
            << "pageEdit" << "enumText" << QStringList { "GaugeType", "13" } << QVariant("Layer Group");
    // An unknown number gives an empty text, which is still a valid result.
    QTest::newRow("a number the enumeration lacks")
            << "pageEdit" << "enumText" << QStringList { "GaugeType", "99" } << QVariant("");
    QTest::newRow("an element named by its key")
            << "pageEdit" << "elementName" << QStringList { "screens.layers", "layerId", "2" }
            << QVariant("Footer");
    // An empty key field makes the number a position, so 0 is the first layer whatever its id.
    QTest::newRow("an element named by its place")
            << "pageEdit" << "elementName" << QStringList { "screens.layers", "", "0" }
            << QVariant("Header");
    QTest::newRow("a key no element holds")
            << "pageEdit" << "elementName" << QStringList { "screens.layers", "layerId", "7" }
            << QVariant("");
    // The same arguments name "Footer" in the function document; the device's has no such list and
    // gives an empty text.
    QTest::newRow("a list of the other document")
            << "deviceEdit" << "elementName" << QStringList { "screens.layers", "layerId", "2" }
            << QVariant("");
}

// As the pages call them from QML.
void TestConfigEdit::readsTheDocumentOfItsType()
{
    QFETCH(QString, editName);
    QFETCH(QString, read);
    QFETCH(QStringList, arguments);
    QFETCH(QVariant, expected);

    QVariant found;
    bool called = false;
    // The methods differ in return type, and Q_RETURN_ARG has to match it: the first two return a
    // QVariant, the others a QString that is then put into "found". The last branch takes whatever
    // is left, so a new kind of read needs a branch of its own.
    if (read == QLatin1String("value")) {
        called = QMetaObject::invokeMethod(edit(editName), "value", Q_RETURN_ARG(QVariant, found),
                                           Q_ARG(QString, arguments.at(0)));
    } else if (read == QLatin1String("newIdentifier")) {
        called = QMetaObject::invokeMethod(edit(editName), "newIdentifier",
                                           Q_RETURN_ARG(QVariant, found),
                                           Q_ARG(QString, arguments.at(0)),
                                           Q_ARG(QString, arguments.at(1)));
    } else if (read == QLatin1String("enumText")) {
        QString text;
        called = QMetaObject::invokeMethod(edit(editName), "enumText", Q_RETURN_ARG(QString, text),
                                           Q_ARG(QString, arguments.at(0)),
                                           Q_ARG(int, arguments.at(1).toInt()));
        found = text;
    } else {
        QString text;
        // The key is passed as an int inside the QVariant, as a page would pass a number, and not
        // as the text of the table.
        called = QMetaObject::invokeMethod(edit(editName), "elementName",
                                           Q_RETURN_ARG(QString, text),
                                           Q_ARG(QString, arguments.at(0)),
                                           Q_ARG(QString, arguments.at(1)),
                                           Q_ARG(QVariant, arguments.at(2).toInt()));
        found = text;
    }
    QVERIFY2(called, qPrintable("ConfigEdit has no " + read));
    // Validity is compared by itself because toString() gives "" both for an invalid value and for
    // an empty text. Comparing the values as text then leaves signed and unsigned numbers equal.
    QCOMPARE(found.isValid(), expected.isValid());
    QCOMPARE(found.toString(), expected.toString());
}

void TestConfigEdit::readsNothingWithoutAPresenter()
{
    m_engine->rootContext()->setContextProperty("config", nullptr);
    // Starts out valid, so an invalid value afterwards must come from the call. The text "x" below
    // serves the same end.
    QVariant found = 1;
    QVERIFY(QMetaObject::invokeMethod(edit("pageEdit"), "value", Q_RETURN_ARG(QVariant, found),
                                      Q_ARG(QString, brightness)));
    QVERIFY(!found.isValid());
    QString text = "x";
    QVERIFY(QMetaObject::invokeMethod(edit("pageEdit"), "enumText", Q_RETURN_ARG(QString, text),
                                      Q_ARG(QString, "GaugeType"), Q_ARG(int, 6)));
    QVERIFY(text.isEmpty());
}

// The expected paths are in the order of removal, last first. Removing layerConfigs[0] before
// layerConfigs[2] would move the latter to [1], and its path would then lead nowhere.
void TestConfigEdit::removesTheElementsHoldingAValue_data()
{
    QTest::addColumn<QString>("under");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("found");

    // Each arg() fills the lowest marker left, so the numbers are given as screen, gauge, entry.
    const QString group = "screens.screenConfigs[%1].gaugeConfigs[%2].layerGroupConfig.layerConfigs[%3]";
    // Id 1 is in entries 0 and 2 of the first gauge and in entry 0 of the third. The static screen
    // holds it too, but lies outside the path searched.
    QTest::newRow("a layer's entries on the screens, the last first")
            << "screens.screenConfigs" << QVariant(1)
            << QStringList { group.arg(0).arg(2).arg(0), group.arg(0).arg(0).arg(2),
                             group.arg(0).arg(0).arg(0) };
    QTest::newRow("another list")
            << "screens.staticScreenConfigs" << QVariant(1)
            << QStringList { "screens.staticScreenConfigs[0].gaugeConfigs[0].layerGroupConfig.layerConfigs[0]" };
    // The search may start at a message as well as at a list, and the double 2.0 finds the integer
    // id 2.
    QTest::newRow("a number of another type, within a message")
            << "screens" << QVariant(2.0)
            << QStringList { group.arg(1).arg(0).arg(0), group.arg(0).arg(0).arg(1) };
    QTest::newRow("no entry holds it") << "screens" << QVariant(7) << QStringList();
    QTest::newRow("a path that leads nowhere") << "screens.nothing" << QVariant(1) << QStringList();
}

// As a page removes what refers to an element it removes: every element found goes, and only
// those, however the removal of one moves the others.
void TestConfigEdit::removesTheElementsHoldingAValue()
{
    QFETCH(QString, under);
    QFETCH(QVariant, value);
    QFETCH(QStringList, found);
    // Makes a layer group gauge from a list of ids: "1,2,1" gives three entries, the first and
    // last for the same layer.
    const auto entries = [](const QString &ids) {
        QStringList entry;
        for (const QString &id : ids.split(u','))
            entry.append(QStringLiteral(R"({ "layerId": %1 })").arg(id));
        return QStringLiteral(R"({ "type": "LayerGroup", "layerGroupConfig": { "layerConfigs": [ %1 ] } })")
                .arg(entry.join(u','));
    };
    // The second marker is used twice, so the static screen repeats the third gauge of the first
    // screen. The "layers" list holds ids 1 and 2 as well, but it is not named layerConfigs, so
    // its elements must not be found.
    const QString json = QStringLiteral(R"({ "screens": {
        "screenConfigs": [ { "gaugeConfigs": [ %1, { "type": "Text" }, %2 ] }, { "gaugeConfigs": [ %3 ] } ],
        "staticScreenConfigs": [ { "gaugeConfigs": [ %2 ] } ],
        "layers": [ { "layerId": 1 }, { "layerId": 2 } ] } })")
                                 .arg(entries("1,2,1"), entries("1"), entries("2"));
    m_config->setBinaryConfiguration(std::shared_ptr<google::protobuf::Message>(
            TestSupport::parseJson(api::DashFunctionConfig(), json).release()));
    // A reference and not a copy: the checks after the removal read the document through it and so
    // see what is left.
    const google::protobuf::Message &document = *m_config->root()->message();
    QCOMPARE(ProtobufReflection::elementsHolding(document, under, "layerConfigs", "layerId", value), found);

    // Counts over the whole of "screens", including what lies outside the searched path, to catch
    // a removal that went too far.
    const auto holding = [&document](int layer) {
        return ProtobufReflection::elementsHolding(document, "screens", "layerConfigs", "layerId", layer).size();
    };
    // Id 1 has four entries and id 2 has two, so this is 6. The first row finds three and must
    // leave 3.
    const qsizetype before = holding(1) + holding(2);
    if (!QMetaObject::invokeMethod(edit("pageEdit"), "removeElementsHolding", Q_ARG(QString, under),
                                   Q_ARG(QString, "layerConfigs"), Q_ARG(QString, "layerId"),
                                   Q_ARG(QVariant, value)))
        qFatal("ConfigEdit has no removeElementsHolding(under, list, field, value)");
    // Searching again under the same path catches entries that were passed over because an earlier
    // removal had moved them.
    QVERIFY2(ProtobufReflection::elementsHolding(document, under, "layerConfigs", "layerId", value).isEmpty(),
             "an element holding the value is left");
    // Those found went, and no other.
    QCOMPARE(holding(1) + holding(2), before - found.size());
    // Each removal is a step of the page's history.
    QCOMPARE(m_config->undoRecords("page").size(), found.size());
}

// The page is made of Qt Quick items, which need a GUI application and not just a core one.
QTEST_MAIN(TestConfigEdit)
#include "tst_configedit.moc"
