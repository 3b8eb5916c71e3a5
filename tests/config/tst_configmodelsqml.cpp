// The configuration models as the pages use them from QML (offscreen): list views whose
// delegates are bound by path to config.root, edits made through a delegate reaching the
// document and coming back to a second view, a property map of the selected element, the
// pick-list filter over the user channels by role name, messages read by path as objects, and
// the undo and redo keys of a focus scope with an undo history of its own.

#include "configurationcommand.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "sampleconfig.h"
#include "tavreltypes.h"
#include "undorecord.h"
#include "visibleitems.h"

#include <memory>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

// Both alarm views share one model, so an edit made in an "editorN" delegate has to travel through
// the document and come back to "labelN". The delegates put their row into objectName, which is
// how the tests find them. They pass themselves to config.modify(), and the undoTag "alarms" on
// the Item around the list is the tag that the edit is expected under. With selected at 1 the
// selected path is "alarms.alarms[1]". The aliases filterPattern and filtered let the tests reach
// the search text and the filtered view as properties of the window.
const char *const pageQml = R"qml(
import QtQuick
import QtQuick.Window
import Tavrel 1.0
import Tavrel.UIComponents

Window {
    id: page
    width: 640; height: 360; visible: true
    property int selected: 1
    property alias filterPattern: search.text
    property alias filtered: channelView

    ConfigListModel { id: alarms; root: config.root; path: "alarms.alarms" }
    ConfigModel { id: selectedAlarm; root: config.root; path: alarms.path + "[" + page.selected + "]" }
    ConfigEnumListModel { id: comparisons; root: config.root; name: "ConditionComparison" }

    Item {
        property string undoTag: "alarms"
        width: 320; height: 360
        ListView {
            objectName: "editors"
            anchors.fill: parent
            model: alarms
            delegate: TextInput {
                objectName: "editor" + index
                width: 320; height: 24
                text: model.message
                onEditingFinished: config.modify(this, ConfigurationCommand.Edit,
                                                 model.path + ".message", text)
                function remove() { config.modify(this, ConfigurationCommand.Remove, model.path) }
            }
        }
    }
    ListView {
        objectName: "labels"
        x: 320; width: 160; height: 360
        model: alarms
        delegate: Text {
            objectName: "label" + index
            width: 160; height: 24
            text: model.path + " " + model.modelData.message
        }
    }
    Text {
        objectName: "selection"
        y: 300
        text: selectedAlarm.valid ? selectedAlarm.data.message + " / " +
              comparisons.numberToText(config.read(alarms.path + "[" + page.selected + "].conditions[0].comparison"))
                                  : "none"
    }
    Text {
        objectName: "brightness"
        y: 320
        text: config.read("brightnessControl").singleModeBrightness + " / " +
              config.read("screens.screenConfigs[0]").gaugeConfigs[1].valueConfig.font
    }
    FocusUndoScope {
        objectName: "screenEditor"
        undoTag: "screens.screenConfigs[0]"
        y: 340; width: 320; height: 20
        Item {
            id: gauge
            objectName: "gauge"
            focus: true
            anchors.fill: parent
            // A drag: many small edits that one undo reverts.
            function drag(steps) {
                config.startUndoGroup(gauge)
                for (let i = 1; i <= steps; ++i)
                    config.modify(gauge, ConfigurationCommand.Edit,
                                  "screens.screenConfigs[0].gaugeConfigs[0].xPos", 280 + i)
                config.endUndoGroup(gauge)
            }
        }
    }
    TextInput { id: search; x: 480; width: 160; height: 24 }
    ListView {
        id: channelView
        x: 480; y: 24; width: 160; height: 336
        model: BossModelFilter {
            sourceModel: ConfigChannelListModel { root: config.root; path: "userChannels.channels" }
            filterTextRoleName: "name"
            pattern: search.text
        }
        delegate: Text { width: 160; height: 24; text: name + " (" + units + ")" }
    }
}
)qml";

// Delegates live in the visual tree, not among the window's QObject children.
QQuickItem *findItem(QObject *window, const QString &name)
{
    // The cast result is used unchecked, so the argument has to be the page's window. The tests
    // treat a null result as an item that is not there yet.
    return TestSupport::anyItemNamed(qobject_cast<QQuickWindow *>(window)->contentItem(), name);
}

// Returns the texts of a list view's visible delegates from top to bottom, which makes the result
// comparable with the expected rows.
QStringList delegateTexts(QQuickItem *view)
{
    // The C++ class of ListView is not public API, so its content item is read as a property.
    QList<QQuickItem *> items = qvariant_cast<QQuickItem *>(view->property("contentItem"))->childItems();
    // Child order follows the creation of the delegates, not their rows, so the position decides.
    // After a filter change or a removal the two can differ.
    std::sort(items.begin(), items.end(),
              [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
    QStringList texts;
    for (QQuickItem *item : items) {
        // The content item can hold more than the current rows. Hidden children and children
        // without a text property are left out.
        if (item->isVisible() && item->property("text").isValid())
            texts << item->property("text").toString();
    }
    return texts;
}

}

// Each test function gets a presenter, an engine and a window of its own from init(), so edits and
// undo records do not carry over from one test to the next.
class TestConfigModelsQml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void editThroughADelegateComesBackToTheOtherView();
    void removeThroughADelegateRenumbersThePaths();
    void filterOverTheUserChannels();
    void messagesReadAsObjects();
    void undoKeysOfAFocusScope();

private:
    // The members are declared in order of dependence and would be destroyed in reverse, the same
    // order that cleanup() uses.
    std::unique_ptr<ConfigurationPresenter> m_config;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_window;
};

void TestConfigModelsQml::initTestCase()
{
    // Type registration is global to the process, so once before the first page is enough. The
    // page's import of Tavrel depends on it.
    qml_register_types_Tavrel();
}

void TestConfigModelsQml::init()
{
    m_config = std::make_unique<ConfigurationPresenter>(nullptr, QStringLiteral("api"),
                                                        api::EnumReflectionAnchor_descriptor());
    m_config->setBinaryConfiguration(TestSupport::sampleFunctionConfig());
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/modules"));
    // The unique_ptr owns the presenter. Without this the engine could take an object handed to
    // QML for its own and collect it.
    QJSEngine::setObjectOwnership(m_config.get(), QJSEngine::CppOwnership);
    // Has to come before create(), because bindings such as root: config.root are evaluated while
    // the page is being built.
    m_engine->rootContext()->setContextProperty("config", m_config.get());
    QQmlComponent component(m_engine.get());
    // The page comes from the string; the URL is just its base address, which also appears in
    // error messages.
    component.setData(pageQml, QUrl("qrc:/test/AlarmPage.qml"));
    m_window.reset(component.create());
    // create() returns null when the page has errors, and errorString() then says which.
    QVERIFY2(m_window, qPrintable(component.errorString()));
    QVERIFY(QTest::qWaitForWindowExposed(qobject_cast<QQuickWindow *>(m_window.get())));
}

// The window goes first because its bindings run in the engine and read from the presenter; the
// engine goes next, and the presenter last. Resetting an empty pointer does nothing, so this also
// works after an init() that failed early.
void TestConfigModelsQml::cleanup()
{
    m_window.reset();
    m_engine.reset();
    m_config.reset();
}

void TestConfigModelsQml::editThroughADelegateComesBackToTheOtherView()
{
    // The delegates may appear some time after the window does. Waiting for the last of the three
    // alarms lets the others be looked up without waiting.
    QTRY_VERIFY(findItem(m_window.get(), "editor2"));
    QQuickItem *editor = findItem(m_window.get(), "editor1");
    QQuickItem *label = findItem(m_window.get(), "label1");
    QQuickItem *selection = findItem(m_window.get(), "selection");
    QVERIFY(editor && label && selection);
    QCOMPARE(label->property("text").toString(), QStringLiteral("alarms.alarms[1] Oil pressure low"));
    // The second half is the number of the alarm's first condition, turned into text by the enum
    // list model.
    QCOMPARE(selection->property("text").toString(), QStringLiteral("Oil pressure low / Less Than"));

    // Sets the text and emits the signal directly, which runs the delegate's handler without
    // needing keyboard focus. The comparisons that follow do not wait, so the edit must reach the
    // document and the other items within this call.
    editor->setProperty("text", "Oil pressure below 1 bar");
    QMetaObject::invokeMethod(editor, "editingFinished");
    QCOMPARE(m_config->read("alarms.alarms[1].message"), QVariant("Oil pressure below 1 bar"));
    QCOMPARE(label->property("text").toString(),
             QStringLiteral("alarms.alarms[1] Oil pressure below 1 bar"));
    QCOMPARE(selection->property("text").toString(),
             QStringLiteral("Oil pressure below 1 bar / Less Than"));
    // The edit was recorded under the undo tag of the delegate's page.
    QCOMPARE(m_config->undoRecords("alarms").size(), 1);

    // An edit made elsewhere reaches both views and the selected element's map.
    m_config->modify(ConfigurationCommand::Edit, "alarms.alarms[1].message", "Oil pressure low");
    // This holds only if the editor's binding to model.message survived the text being set from
    // outside above.
    QCOMPARE(editor->property("text").toString(), QStringLiteral("Oil pressure low"));
    QCOMPARE(selection->property("text").toString(), QStringLiteral("Oil pressure low / Less Than"));
}

// Removes the first of three alarms through its delegate and expects the remaining paths to close
// up: the former alarm 1 becomes alarms[0] and the former alarm 2 becomes alarms[1].
void TestConfigModelsQml::removeThroughADelegateRenumbersThePaths()
{
    auto *labels = findItem(m_window.get(), "labels");
    QTRY_COMPARE(delegateTexts(labels).size(), 3);
    QMetaObject::invokeMethod(findItem(m_window.get(), "editor0"), "remove");
    // The document shrinks within the call, whereas the view may update its delegates later, so
    // just the view is polled.
    QCOMPARE(m_config->size("alarms.alarms"), 2);
    QTRY_COMPARE(delegateTexts(labels),
                 QStringList({ "alarms.alarms[0] Oil pressure low", "alarms.alarms[1] Fuel low" }));
    // The selected index now names the next alarm.
    QCOMPARE(findItem(m_window.get(), "selection")->property("text").toString(),
             QStringLiteral("Fuel low / Always False"));

    m_config->modify(ConfigurationCommand::Append, "alarms.alarms",
                     QVariantMap { { "message", "Lap record" } });
    // The new alarm takes index 2, the one freed by the removal, and needs a delegate of its own.
    QTRY_COMPARE(delegateTexts(labels).size(), 3);
    QCOMPARE(delegateTexts(labels).last(), QStringLiteral("alarms.alarms[2] Lap record"));
}

void TestConfigModelsQml::filterOverTheUserChannels()
{
    // The view is reached through the window's alias property and not by objectName, since it has
    // none.
    auto *view = qobject_cast<QQuickItem *>(m_window->property("filtered").value<QObject *>());
    QVERIFY(view);
    QTRY_COMPARE(delegateTexts(view),
                 QStringList({ "Boost Target (kPa)", "Fuel Used Lap (L)", "Tyre Temp FL (degC)" }));
    // Writes through the alias into the search field, whose text the filter's pattern is bound to.
    // "Fuel Used Lap" has no t and drops out. The name that begins with the letter is expected
    // ahead of "Boost Target", although it came last in the unfiltered list.
    m_window->setProperty("filterPattern", "t");
    QTRY_COMPARE(delegateTexts(view), QStringList({ "Tyre Temp FL (degC)", "Boost Target (kPa)" }));

    // A renamed channel is found under its new name.
    m_config->modify(ConfigurationCommand::Edit, "userChannels.channels[1].name", "Fuel Temp");
    // The lower-case pattern has to find "Fuel Temp" and leave out "Tyre Temp FL", so the filter
    // must have taken in the new name and ignore case.
    m_window->setProperty("filterPattern", "fuel t");
    QTRY_COMPARE(delegateTexts(view), QStringList({ "Fuel Temp (L)" }));
}

// The page reads fields from the result of config.read(), down to an element of a repeated field
// and its sub-message. The expected text shows that messages arrive in QML as objects that can be
// walked with dots and indices.
void TestConfigModelsQml::messagesReadAsObjects()
{
    QCOMPARE(findItem(m_window.get(), "brightness")->property("text").toString(),
             QStringLiteral("80 / DejaVuSans.ttf"));
}

void TestConfigModelsQml::undoKeysOfAFocusScope()
{
    auto *window = qobject_cast<QQuickWindow *>(m_window.get());
    // Key events go to the item with active focus, and an item has that only while its window is
    // active. Hence the order: activate the window, then focus the gauge, then send keys.
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QQuickItem *gauge = findItem(m_window.get(), "gauge");
    gauge->forceActiveFocus();
    QTRY_VERIFY(gauge->hasActiveFocus());
    const QString xPos = QStringLiteral("screens.screenConfigs[0].gaugeConfigs[0].xPos");

    // The parameters of an untyped QML function are QVariants, so the argument must be passed as
    // one for the call to match. The last of the 30 edits writes 280 + 30 = 310.
    QMetaObject::invokeMethod(gauge, "drag", Q_ARG(QVariant, 30));
    QCOMPARE(m_config->read(xPos), QVariant(310));
    // The 30 edits plus one record each for the start and the end of the group.
    QCOMPARE(m_config->undoRecords("screens.screenConfigs[0]").size(), 32);

    // One key press has to take back the whole group and not just the last edit, which would give
    // 309.
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_config->read(xPos), QVariant(280));
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_config->read(xPos), QVariant(310));
    // Undoes once more so that Ctrl+Y, the second redo key, has something to redo.
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(m_config->read(xPos), QVariant(310));
    // The page's own history, outside the scope, was not touched.
    QVERIFY(m_config->undoRecords("alarms").isEmpty());
    // The redo side is checked too, because an undo that went to the wrong history would leave its
    // trace there.
    QVERIFY(m_config->redoRecords("alarms").isEmpty());
}

// Needs a GUI application, since the tests open a window and send it key events.
QTEST_MAIN(TestConfigModelsQml)
#include "tst_configmodelsqml.moc"
