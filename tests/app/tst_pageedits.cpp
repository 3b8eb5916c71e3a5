#include "bossmodelfilter.h"
#include "channelmanager.h"
#include "colorpickertypes.h"
#include "communications.h"
#include "configurationpresenter.h"
#include "defaultdevice.h"
#include "devicepresenter.h"
#include "devicesimulator.h"
#include "livedatalistmodel.h"
#include "logcapture.h"
#include "logdownloadpresenter.h"
#include "messages_dash.pb.h"
#include "objectgraph.h"
#include "pagecontrols.h"
#include "pagepresenter.h"
#include "protobufreflection.h"
#include "queuedinput.h"
#include "settingspresenter.h"
#include "statewait.h"
#include "statuspresenter.h"
#include "tavrelid.h"
#include "tvquickview.h"
#include "visibleitems.h"
#include "widgetfiledialog.h"
#include "windowfixture.h"

#include <memory>

#include <google/protobuf/util/message_differencer.h>

#include <QAbstractItemModel>
#include <QColor>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPointer>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QQuickItem>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QtQml/QQmlExtensionPlugin>

using TestSupport::invoke;
using TestSupport::stateTimeoutMs;
using TestSupport::waitForState;

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

using TestSupport::visibleItems;
using TestSupport::itemNamed;
using TestSupport::itemsNamed;

namespace {

// A language that writes the reasons of the section editors and the labels they name in capitals,
// so that a text made before the switch stands out.
class CapitalsTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "ConfigRules") != 0 && qstrcmp(context, "SchemaHints") != 0)
            return {};
        return QString::fromUtf8(sourceText).toUpper();
    }
    bool isEmpty() const override { return false; }
};

}

/// Edits through the pages of the whole application, against the display simulator on loopback,
/// as a user makes them with the mouse and the keys: each must reach the display as typed, or
/// say why it did not.
class TestPageEdits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void logsListedOnceConnected();
    void expressionReachesTheDisplay();
    void expressionCompletion();
    void undoneInputCountLeavesThePlotQuiet();
    void windowKeysAfterAPick_data();
    void windowKeysAfterAPick();
    void windowKeysAfterTheColourDialog();
    void channelListShowsWhatItKeeps();
    void typingReplacesATableCell_data();
    void typingReplacesATableCell();
    void serialConsoleKeepsFollowing();
    void detailUndoLeavesNoEntry();
    void logDownloadFolderAndDeletion();
    void calibrationPointsOfNewInputs();
    void unusableValuesAreShown_data();
    void unusableValuesAreShown();
    void typedValuesSayWhatHappened_data();
    void typedValuesSayWhatHappened();
    void passingThroughAFieldWritesNothing_data();
    void passingThroughAFieldWritesNothing();
    void pickerOffersOneNone();
    void firstUndoTakesBackTyping_data();
    void firstUndoTakesBackTyping();
    void undoAfterWritingStaysInThePart_data();
    void undoAfterWritingStaysInThePart();
    void copiesGetFreshIdentifiers_data();
    void copiesGetFreshIdentifiers();
    void pasteTakesTheIdentifiersOfItsList_data();
    void pasteTakesTheIdentifiersOfItsList();
    void savingTakesTheTypedText_data();
    void savingTakesTheTypedText();
    void listVerbsTakeTheTypedText_data();
    void listVerbsTakeTheTypedText();
    void catalogueSaysWhatItDoesNotAdd_data();
    void catalogueSaysWhatItDoesNotAdd();
    void addAllLiveChannelsOnce();
    void shownValueEnteredAgainChangesNothing_data();
    void shownValueEnteredAgainChangesNothing();
    void unitValuesShowTheCataloguePlaces_data();
    void unitValuesShowTheCataloguePlaces();

private:
    // Opens the first channel picker of the page with a click and clicks a channel of its list;
    // the path of the field it writes, the value it had before and the channel clicked; true once
    // the list closed. With `thenKey`, that key (with its modifiers) comes queued with the click
    // on the channel, as in a busy window.
    bool pickAChannel(QQuickItem *page, QString *path, QVariant *before, QVariant *picked,
                      int thenKey = 0, Qt::KeyboardModifiers modifiers = {});
    // Appends the element when the list holds none, as a page's Add would.
    void ensureElement(const QString &list, const QVariantMap &element);
    // The first shown item of that name whose text can be edited.
    QQuickItem *editable(QQuickItem *page, const QString &objectName);
    std::string document() const
    {
        return m_graph->config->functionConfiguration()->SerializeAsString();
    }

    QTemporaryDir m_files;
    TestSupport::WindowFixture m_app { QStringLiteral(FIXTURE_CHANNELS_DB) };
    DeviceSimulator &m_sim = m_app.sim;
    std::unique_ptr<ObjectGraph> &m_graph = m_app.graph;
};

using TestSupport::WindowFixture;

void TestPageEdits::initTestCase()
{
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_files.isValid());
    QVERIFY(m_app.startSimulator());
    QVERIFY(m_app.startConnectedApplication());
    QVERIFY(QTest::qWaitForWindowActive(m_app.window(), stateTimeoutMs()));
}

void TestPageEdits::init()
{
    WindowFixture::failOnQmlWarnings();
    // A dialog of its own window may have taken the activation, and with it the keys.
    QVERIFY(m_app.activate());
}

void TestPageEdits::cleanupTestCase()
{
    QVERIFY(m_app.stop());
}

bool TestPageEdits::pickAChannel(QQuickItem *page, QString *path, QVariant *before,
                                 QVariant *picked, int thenKey, Qt::KeyboardModifiers modifiers)
{
    QQuickItem *picker = nullptr;
    if (!waitForState([&] { return (picker = itemNamed(page, QStringLiteral("configChannel"))); }))
        return false;
    QQuickItem *control = controlHolding(picker);
    if (!control)
        return false;
    *path = control->property("path").toString();
    *before = m_graph->config->read(*path);
    QQuickItem *face = itemNamed(picker, QStringLiteral("channelPickerFace"));
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(face));
    QObject *popup = picker->findChild<QObject *>(QStringLiteral("channelPickerPopup"));
    if (!popup || !waitForState([popup] { return popup->property("opened").toBool(); }))
        return false;
    // A channel of the list other than the one chosen, clicked as a user does once the list is
    // laid out where it shows.
    QQuickItem *list = nullptr;
    QQuickItem *entry = nullptr;
    const auto found = [&] {
        list = itemNamed(qobject_cast<QQuickItem *>(popup->property("contentItem").value<QObject *>()),
                         QStringLiteral("channelList"));
        if (!list || !standsStill(list))
            return false;
        for (QQuickItem *row : visibleItems(list)) {
            const QVariant id = row->property("channelId");
            if (id.isValid() && id.toUInt() != 0 && id != *before && row->height() > 0
                && row->mapToItem(list, QPointF(0, row->height())).y() < list->height()
                && standsStill(row)) {
                entry = row;
                return true;
            }
        }
        return false;
    };
    if (!waitForState(found))
        return false;
    *picked = entry->property("channelId");
    if (thenKey != 0)
        TestSupport::QueuedInput(m_app.window()).click(centreOf(entry)).key(thenKey, modifiers);
    else
        QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(entry));
    return waitForState([popup] { return !popup->property("visible").toBool(); });
}

void TestPageEdits::ensureElement(const QString &list, const QVariantMap &element)
{
    if (!list.isEmpty() && m_graph->config->size(list) == 0)
        m_graph->config->modify(ConfigurationCommand::Append, list, element);
}

QQuickItem *TestPageEdits::editable(QQuickItem *page, const QString &objectName)
{
    for (QQuickItem *item : itemsNamed(page, objectName)) {
        if (item->isVisible() && item->isEnabled() && !item->property("readOnly").toBool()
            && item->width() > 0)
            return item;
    }
    return nullptr;
}

// The Home page made before the display answered lists the display's logs once it does.
void TestPageEdits::logsListedOnceConnected()
{
    QQuickItem *page = m_app.showPage(QStringLiteral("home"));
    QVERIFY(page);
    QQuickItem *list = nullptr;
    WAIT_VERIFY((list = itemNamed(page, QStringLiteral("logList"))));
    WAIT_COMPARE(list->property("count").toInt(), int(m_sim.logNames().size()));
    QVERIFY(list->property("count").toInt() > 0);
}

// An expression typed into the box of the maths page, with a click anywhere in the box, reaches
// the display with F4 and is there when the page is opened again.
void TestPageEdits::expressionReachesTheDisplay()
{
    QVERIFY(m_app.readFromDisplay());
    ConfigurationPresenter *config = m_graph->config.get();
    config->modify(ConfigurationCommand::Append, QStringLiteral("math.groups"),
                   QVariantMap { { QStringLiteral("name"), QStringLiteral("Engine") } });
    const QString group = QStringLiteral("math.groups[%1]").arg(config->size(QStringLiteral("math.groups")) - 1);
    config->modify(ConfigurationCommand::Append, group + QStringLiteral(".expressions"),
                   QVariantMap { { QStringLiteral("name"), QStringLiteral("Half speed") },
                                 { QStringLiteral("errorChannelIndex"), 1 } });
    const QString path = group + QStringLiteral(".expressions[0].expression");
    QQuickItem *page = m_app.showPage(QStringLiteral("mathConfig"));
    QVERIFY(page);
    QQuickItem *box = nullptr;
    WAIT_VERIFY((box = itemNamed(page, QStringLiteral("expressionText"))));
    // Far below the first line of an empty box.
    const QPoint low = box->mapToScene(QPointF(box->width() / 2, 100)).toPoint();
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, low);
    WAIT_VERIFY(box->hasActiveFocus());
    typeInto(m_app.window(), QStringLiteral("speed / 2"));
    QCOMPARE(box->property("text").toString(), QStringLiteral("speed / 2"));

    const int writes = m_app.putConfigs();
    QTest::keyClick(m_app.window(), Qt::Key_F4);
    QVERIFY(m_sim.waitForRequests(QStringLiteral("PutConfig"), writes + 1, stateTimeoutMs()));
    QCOMPARE(config->read(path).toString(), QStringLiteral("speed / 2"));
    const api::MathExpression sent = m_sim.functionConfig().math().groups().rbegin()->expressions(0);
    QCOMPARE(QString::fromStdString(sent.expression()), QStringLiteral("speed / 2"));
    WAIT_VERIFY(m_graph->device->sync());

    QVERIFY(m_app.showPage(QStringLiteral("home")));
    page = m_app.showPage(QStringLiteral("mathConfig"));
    WAIT_VERIFY((box = itemNamed(page, QStringLiteral("expressionText"))));
    QCOMPARE(box->property("text").toString(), QStringLiteral("speed / 2"));
}

// Typing in the expression box offers the words and the inputs' variables that complete the word
// before the cursor; the keys or a click take one in its place. The inputs' names show in the
// colour of their variables.
void TestPageEdits::expressionCompletion()
{
    QVERIFY(m_app.readFromDisplay());
    ConfigurationPresenter *config = m_graph->config.get();
    if (config->size(QStringLiteral("math.groups")) == 0) {
        config->modify(ConfigurationCommand::Append, QStringLiteral("math.groups"),
                       QVariantMap { { QStringLiteral("name"), QStringLiteral("Engine") } });
        config->modify(ConfigurationCommand::Append, QStringLiteral("math.groups[0].expressions"),
                       QVariantMap { { QStringLiteral("name"), QStringLiteral("Half speed") },
                                     { QStringLiteral("errorChannelIndex"), 1 } });
    }
    QQuickItem *page = m_app.showPage(QStringLiteral("mathConfig"));
    QVERIFY(page);
    QQuickItem *box = nullptr;
    WAIT_VERIFY((box = itemNamed(page, QStringLiteral("expressionText"))));
    QString expression;
    for (QQuickItem *up = box; up && expression.isEmpty(); up = up->parentItem()) {
        if (up->property("countTexts").isValid())
            expression = up->property("path").toString();
    }
    QVERIFY(!expression.isEmpty());
    config->modify(ConfigurationCommand::Resize, expression + QStringLiteral(".inputs"), 1);
    config->modify(ConfigurationCommand::Edit, expression + QStringLiteral(".inputs[0].name"), QStringLiteral("speed"));
    config->modify(ConfigurationCommand::Edit, expression + QStringLiteral(".inputs[0].generateDerivative"), true);

    // The name in the colour of the variable.
    QQuickItem *name = nullptr;
    WAIT_VERIFY((name = itemNamed(page, QStringLiteral("variableName"))));
    QQuickItem *nameText = itemNamed(name, QStringLiteral("configText"));
    QVERIFY(nameText);
    WAIT_COMPARE(nameText->property("text").toString(), QStringLiteral("speed"));
    QCOMPARE(nameText->property("color").value<QColor>(), QColor("#E5C07B"));

    QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, TestSupport::centreOf(box));
    WAIT_VERIFY(box->hasActiveFocus());
    QTest::keyClick(m_app.window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_app.window(), Qt::Key_Delete);
    QCOMPARE(box->property("text").toString(), QString());

    QObject *popup = m_app.find("completionPopup");
    QVERIFY(popup);
    QQuickItem *words = popup->property("contentItem").value<QQuickItem *>();
    QVERIFY(words);
    const auto offered = [words] { return words->property("model").toStringList(); };

    // One character offers nothing; two offer what starts with them, whatever the case.
    typeInto(m_app.window(), QStringLiteral("m"));
    QVERIFY(!popup->property("visible").toBool());
    typeInto(m_app.window(), QStringLiteral("ATH.S"));
    WAIT_VERIFY(popup->property("visible").toBool());
    QCOMPARE(offered(), (QStringList { "math.Sin", "math.Sqrt", "math.Schmitt" }));
    // Each word shows whole in its row: a row too low for a line shows nothing at all.
    QStringList shown;
    WAIT_COMPARE(itemsNamed(words, QStringLiteral("completionWord")).size(), 3);
    for (QQuickItem *row : itemsNamed(words, QStringLiteral("completionWord"))) {
        auto *text = row->property("contentItem").value<QQuickItem *>();
        QVERIFY(text);
        QVERIFY2(!text->property("truncated").toBool(), qPrintable(text->property("text").toString()));
        QVERIFY(text->height() >= text->property("contentHeight").toReal());
        shown.append(text->property("text").toString());
    }
    QStringList expected = offered();
    shown.sort();
    expected.sort();
    QCOMPARE(shown, expected);
    QTest::keyClick(m_app.window(), Qt::Key_Down);
    QTest::keyClick(m_app.window(), Qt::Key_Return);
    QCOMPARE(box->property("text").toString(), QStringLiteral("math.Sqrt"));
    WAIT_VERIFY(!popup->property("visible").toBool());
    QVERIFY(box->hasActiveFocus());

    // The inputs' variables, taken with a click.
    typeInto(m_app.window(), QStringLiteral("(sp"));
    WAIT_COMPARE(offered(), QStringList { "speed" });
    QQuickItem *word = nullptr;
    WAIT_VERIFY((word = itemNamed(words, QStringLiteral("completionWord"))));
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, TestSupport::centreOf(word));
    WAIT_COMPARE(box->property("text").toString(), QStringLiteral("math.Sqrt(speed"));
    QVERIFY(box->hasActiveFocus());

    // Escape closes the list and leaves the text; typing on offers again.
    typeInto(m_app.window(), QStringLiteral(" + ds"));
    WAIT_COMPARE(offered(), QStringList { "dspeed" });
    QTest::keyClick(m_app.window(), Qt::Key_Escape);
    WAIT_VERIFY(!popup->property("visible").toBool());
    QCOMPARE(box->property("text").toString(), QStringLiteral("math.Sqrt(speed + ds"));
    QVERIFY(box->hasActiveFocus());
    typeInto(m_app.window(), QStringLiteral("p"));
    WAIT_VERIFY(popup->property("visible").toBool());
    QTest::keyClick(m_app.window(), Qt::Key_Return);
    QCOMPARE(box->property("text").toString(), QStringLiteral("math.Sqrt(speed + dspeed"));

    // Leaving the box takes the text and closes the list.
    typeInto(m_app.window(), QStringLiteral(" + sp"));
    WAIT_VERIFY(popup->property("visible").toBool());
    QTest::keyClick(m_app.window(), Qt::Key_Tab);
    WAIT_VERIFY(!popup->property("visible").toBool());
    QCOMPARE(config->read(expression + QStringLiteral(".expression")).toString(),
             QStringLiteral("math.Sqrt(speed + dspeed + sp"));
}

// Ten inputs give the maths plot more slots than its eight; taking them back with Ctrl+Z shrinks
// the plot's settings rows without a warning of the engine (each would fail the test).
void TestPageEdits::undoneInputCountLeavesThePlotQuiet()
{
    QVERIFY(m_app.readFromDisplay());
    ConfigurationPresenter *config = m_graph->config.get();
    config->modify(ConfigurationCommand::Append, QStringLiteral("math.groups"),
                   QVariantMap { { QStringLiteral("name"), QStringLiteral("Inputs") } });
    const QString group = QStringLiteral("math.groups[%1]").arg(config->size(QStringLiteral("math.groups")) - 1);
    config->modify(ConfigurationCommand::Append, group + QStringLiteral(".expressions"),
                   QVariantMap { { QStringLiteral("name"), QStringLiteral("Many inputs") } });
    QQuickItem *page = m_app.showPage(QStringLiteral("mathConfig"));
    QVERIFY(page);
    QQuickItem *count = nullptr;
    WAIT_VERIFY((count = itemNamed(page, QStringLiteral("inputCount"))));
    QQuickItem *plot = itemNamed(page, QStringLiteral("mathPlot"));
    QVERIFY(plot);
    // The expression the page shows, whichever of the document's it is.
    QString expression;
    for (QQuickItem *up = count->parentItem(); up && expression.isEmpty(); up = up->parentItem())
        expression = up->property("path").toString();
    QVERIFY(expression.contains(QLatin1String(".expressions[")));
    const QString inputs = expression + QStringLiteral(".inputs");
    const int before = config->size(inputs);
    QVERIFY(before < 8);
    QVERIFY(QMetaObject::invokeMethod(count, "activated", Q_ARG(int, 10)));
    QCOMPARE(config->size(inputs), 10);
    WAIT_COMPARE(plot->property("slotCount").toInt(), 11);

    QTest::keyClick(m_app.window(), Qt::Key_Z, Qt::ControlModifier);
    WAIT_COMPARE(config->size(inputs), before);
    WAIT_COMPARE(plot->property("slotCount").toInt(), 8);
}

void TestPageEdits::windowKeysAfterAPick_data()
{
    QTest::addColumn<QString>("key");
    // A list the page needs an element of, and that element's values.
    QTest::addColumn<QString>("list");
    QTest::addColumn<QVariantMap>("element");
    QTest::addColumn<int>("windowKey");
    // The key queued with the click on the channel, as a busy window finds them; or pressed once
    // the window has done what the click started.
    QTest::addColumn<bool>("queued");
    const QVariantMap none;
    const struct
    {
        const char *page;
        const char *list;
        QVariantMap element;
    } pages[] = {
        { "persistentChannelsConfig", "persistentChannels.channels", none },
        { "pidControlConfig", "pidControllers.controllers", { { "name", "Boost" } } },
        { "enumAssociations", "enumAssociations.associations", none },
        { "telemetrySetup", "telemetryProvider.activeWhenConditions", { { "comparison", 1 } } },
        { "shiftLightView", "", none },
    };
    for (const auto &page : pages) {
        for (const int key : { int(Qt::Key_F4), int(Qt::Key_Escape), int(Qt::Key_Z) }) {
            for (const bool queued : { false, true }) {
                QTest::addRow("%s %s%s", page.page,
                              key == Qt::Key_F4 ? "F4" : key == Qt::Key_Escape ? "Escape" : "Ctrl+Z",
                              queued ? " queued with the click" : "")
                        << QString::fromLatin1(page.page) << QString::fromLatin1(page.list)
                        << page.element << key << queued;
            }
        }
    }
}

// Whatever a picker closed on, the window's keys work at once: F4 writes the pick to the display,
// Escape opens the menu, Ctrl+Z takes the pick back; a key that came with the click, before the
// window gave the page the keys back, too.
void TestPageEdits::windowKeysAfterAPick()
{
    QFETCH(QString, key);
    QFETCH(QString, list);
    QFETCH(QVariantMap, element);
    QFETCH(int, windowKey);
    QFETCH(bool, queued);
    QVERIFY(m_app.readFromDisplay());
    ConfigurationPresenter *config = m_graph->config.get();
    if (!list.isEmpty() && config->size(list) == 0)
        config->modify(ConfigurationCommand::Append, list, element);
    QQuickItem *page = m_app.showPage(key);
    QVERIFY(page);
    QObject *menu = m_app.find("fileMenu");
    QVERIFY(menu);
    const Qt::KeyboardModifiers modifiers =
            windowKey == Qt::Key_Z ? Qt::ControlModifier : Qt::NoModifier;
    const int writes = m_app.putConfigs();
    QString path;
    QVariant before;
    QVariant picked;
    QVERIFY(pickAChannel(page, &path, &before, &picked, queued ? windowKey : 0, modifiers));
    if (!queued) {
        QCOMPARE(config->read(path), picked);
        QTest::keyClick(m_app.window(), Qt::Key(windowKey), modifiers);
    }

    if (windowKey == Qt::Key_F4) {
        QVERIFY2(m_sim.waitForRequests(QStringLiteral("PutConfig"), writes + 1, stateTimeoutMs()),
                 "F4 wrote nothing");
        WAIT_VERIFY(m_graph->device->sync());
        QCOMPARE(ProtobufReflection::readValue(m_sim.functionConfig(), path), picked);
    } else if (windowKey == Qt::Key_Escape) {
        WAIT_VERIFY(menu->property("opened").toBool());
        QVERIFY(invoke(menu, "close"));
        WAIT_VERIFY(!menu->property("visible").toBool());
        QCOMPARE(config->read(path), picked);
    } else {
        QVERIFY(picked != before);
        WAIT_COMPARE(config->read(path), before);
        // The undo took back the pick, not something before it: the click took the clicked row
        // (a click that only closed the list would leave nothing to make again).
        QTest::keyClick(m_app.window(), Qt::Key_Y, Qt::ControlModifier);
        WAIT_COMPARE(config->read(path), picked);
    }
}

// The channel list opens on the whole catalogue, whatever was searched in it the time before, and
// each key typed into its search leaves only the channels it matches as soon as the key is in:
// the list changes with the user's own input alone, never later under a click aimed at a row.
void TestPageEdits::channelListShowsWhatItKeeps()
{
    QVERIFY(m_app.readFromDisplay());
    QQuickItem *page = m_app.showPage(QStringLiteral("analogInputs"));
    QVERIFY(page);
    QQuickItem *picker = nullptr;
    WAIT_VERIFY((picker = itemNamed(page, QStringLiteral("configChannel"))));
    QQuickItem *face = itemNamed(picker, QStringLiteral("channelPickerFace"));
    auto *popup = picker->findChild<QObject *>(QStringLiteral("channelPickerPopup"));
    QVERIFY(face && popup);
    auto *content = popup->property("contentItem").value<QQuickItem *>();
    QQuickItem *list = content ? TestSupport::anyItemNamed(content, QStringLiteral("channelList")) : nullptr;
    QVERIFY(list);
    const auto *rows = list->property("model").value<BossModelFilter *>();
    QVERIFY(rows);
    const int catalogue = m_graph->channelManager->allChannels()->rowCount();
    QVERIFY(catalogue > 1);
    const auto names = [rows] {
        QStringList shown;
        const int name = rows->roleNameToRole("name");
        for (int row = 0; row < rows->rowCount(); ++row)
            shown.append(rows->index(row, 0).data(name).toString());
        return shown;
    };
    const QString search = QStringLiteral("oil p");
    for (int round = 0; round < 2; ++round) {
        // Nothing of the window's own work runs after the click that opens the list.
        TestSupport::QueuedInput(m_app.window()).click(centreOf(face));
        QVERIFY(popup->property("visible").toBool());
        QCOMPARE(rows->rowCount(), catalogue);
        WAIT_VERIFY(popup->property("opened").toBool());
        QString typed;
        for (const QChar c : search) {
            QTest::keyClick(m_app.window(), c.toLatin1());
            typed += c;
            const QStringList shown = names();
            QVERIFY2(!shown.isEmpty(), qPrintable(typed));
            for (const QString &name : shown)
                QVERIFY2(BossModelFilter::matchesWordPrefixes(name, typed),
                         qPrintable(QStringLiteral("\"%1\" shows \"%2\"").arg(typed, name)));
        }
        QVERIFY(invoke(popup, "close"));
        WAIT_VERIFY(!popup->property("visible").toBool());
    }
}

// The colour dialog closed, the window's keys work at once.
void TestPageEdits::windowKeysAfterTheColourDialog()
{
    QVERIFY(m_app.readFromDisplay());
    QQuickItem *page = m_app.showPage(QStringLiteral("userChannels"));
    QVERIFY(page);
    QQuickItem *swatch = nullptr;
    WAIT_VERIFY((swatch = itemNamed(page, QStringLiteral("colourSwatch"))));
    // The dialog's colour text field, while the dialog shows.
    const auto dialogField = [this] {
        return itemNamed(m_app.window()->contentItem(), QStringLiteral("hexField"));
    };
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(swatch));
    WAIT_VERIFY(dialogField());
    QTest::keyClick(m_app.window(), Qt::Key_Escape);
    WAIT_VERIFY(!dialogField());

    const int writes = m_app.putConfigs();
    QTest::keyClick(m_app.window(), Qt::Key_F4);
    QVERIFY(m_sim.waitForRequests(QStringLiteral("PutConfig"), writes + 1, stateTimeoutMs()));
    WAIT_VERIFY(m_graph->device->sync());
}

void TestPageEdits::typingReplacesATableCell_data()
{
    // A cell of a table of values or a point of a calibration table.
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    // The keys queued with the click, as a busy window finds them; or typed once the cell shows
    // its text selected.
    QTest::addColumn<bool>("queued");
    for (const bool queued : { false, true }) {
        const char *how = queued ? ", queued with the click" : "";
        QTest::addRow("table, decimal%s", how) << "table" << "12.5" << 12.5 << queued;
        QTest::addRow("table, whole%s", how) << "table" << "7" << 7.0 << queued;
        QTest::addRow("table, negative%s", how) << "table" << "-3.25" << -3.25 << queued;
        QTest::addRow("calibration point, decimal%s", how) << "calibration" << "12.5" << 12.5 << queued;
        QTest::addRow("calibration point, whole%s", how) << "calibration" << "7" << 7.0 << queued;
    }
}

// A click on a cell and typing replace its value, as in a spreadsheet, even with the keys typed
// before the window has done what the click started.
void TestPageEdits::typingReplacesATableCell()
{
    QFETCH(QString, cell);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(bool, queued);
    QVERIFY(m_app.readFromDisplay());
    ConfigurationPresenter *config = m_graph->config.get();
    QString path;
    QQuickItem *target = nullptr;
    QQuickItem *input = nullptr;
    if (cell == QLatin1String("table")) {
        if (config->size(QStringLiteral("tableChannels.tableChannels")) == 0) {
            config->modify(ConfigurationCommand::Append, QStringLiteral("tableChannels.tableChannels"),
                           QVariantMap { { QStringLiteral("name"), QStringLiteral("Boost") } });
            config->modify(ConfigurationCommand::TableResize,
                           QStringLiteral("tableChannels.tableChannels[0].table"), QSize(3, 2));
        }
        path = QStringLiteral("tableChannels.tableChannels[0].table.rows[1].columns[1]");
        config->modify(ConfigurationCommand::Edit, path, 4.0);
        QQuickItem *page = m_app.showPage(QStringLiteral("tables"));
        QVERIFY(page);
        QQuickItem *cells = nullptr;
        WAIT_VERIFY((cells = itemNamed(page, QStringLiteral("tableCells"))));
        WAIT_VERIFY(QMetaObject::invokeMethod(cells, "itemAtCell", Q_RETURN_ARG(QQuickItem *, target),
                                              Q_ARG(QPoint, QPoint(1, 1)))
                    && target);
        input = itemNamed(target, QStringLiteral("tableCellInput"));
    } else {
        // The first point of the display's first frequency input.
        path = QStringLiteral("analog.frequencyConfigs[0].calTable.values[0].input");
        config->modify(ConfigurationCommand::Edit, path, 4.0);
        QQuickItem *page = m_app.showPage(QStringLiteral("frequencyInputs"));
        QVERIFY(page);
        QQuickItem *control = nullptr;
        WAIT_VERIFY((control = controlOf(page, path)));
        target = input = itemNamed(control, QStringLiteral("configNumber"));
    }
    QVERIFY(input);
    WAIT_VERIFY(standsStill(target));
    // Off the centre, where the cursor would land inside the shown "4.00".
    const QPoint at = target->mapToScene(QPointF(target->width() * 0.6, target->height() / 2)).toPoint();
    if (queued) {
        TestSupport::QueuedInput(m_app.window()).click(at).type(typed).key(Qt::Key_Return);
    } else {
        QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, at);
        // The click gives the cell the focus, and its whole text is selected after it.
        WAIT_VERIFY(input->hasActiveFocus()
                    && input->property("selectedText") == input->property("text"));
        typeInto(m_app.window(), typed);
        QTest::keyClick(m_app.window(), Qt::Key_Return);
    }
    WAIT_COMPARE(config->read(path).toDouble(), stored);
}

// A full transcript still follows the newest line.
void TestPageEdits::serialConsoleKeepsFollowing()
{
    QQuickItem *page = m_app.showPage(QStringLiteral("serialConsole"));
    QVERIFY(page);
    QQuickItem *output = nullptr;
    WAIT_VERIFY((output = itemNamed(page, QStringLiteral("serialOutput"))));
    QObject *view = output->parent();
    while (view && !view->property("following").isValid())
        view = view->parent();
    QVERIFY(view && view->property("following").toBool());
    auto *model = output->property("model").value<QAbstractItemModel *>();
    QVERIFY(model);
    const auto last = [model] {
        const int rows = model->rowCount();
        return rows > 0 ? model->index(rows - 1, 0).data(257).toString() : QString();
    };
    // In bursts the stream carries whole, each line a row of its own.
    const int lines = 540;
    for (int i = 0; i < lines; ++i) {
        m_sim.pushSerial(QStringLiteral("$GPGLL,%1\r\n").arg(i).toLatin1());
        if (i % 20 == 19)
            WAIT_COMPARE(last(), QStringLiteral("< $GPGLL,%1").arg(i));
    }
    QCOMPARE(model->rowCount(), 500);
    QVERIFY(view->property("following").toBool());
    WAIT_VERIFY(output->property("atYEnd").toBool());
    // The newest line is the one the view shows at its bottom, once the view has laid out its
    // delegates (on a slow machine after a later polish).
    const auto shownAtBottom = [output] {
        QQuickItem *shown = nullptr;
        QMetaObject::invokeMethod(output, "itemAt", Q_RETURN_ARG(QQuickItem *, shown),
                                  Q_ARG(qreal, output->width() / 2),
                                  Q_ARG(qreal, output->height() - 4 + output->property("contentY").toReal()));
        return shown ? shown->property("lineText").toString() : QString();
    };
    WAIT_COMPARE(shownAtBottom(), QStringLiteral("< $GPGLL,%1").arg(lines - 1));
}

// A value typed into an empty detail and taken back leaves the detail empty, with no entry for
// the display; a redo brings the value back.
void TestPageEdits::detailUndoLeavesNoEntry()
{
    QVERIFY(m_app.readFromDisplay());
    ConfigurationPresenter *config = m_graph->config.get();
    const QString entries = QStringLiteral("constantChannelValues");
    QQuickItem *page = m_app.showPage(QStringLiteral("details"));
    QVERIFY(page);
    QQuickItem *field = nullptr;
    // The first numeric detail without a value.
    WAIT_VERIFY([&] {
        for (QQuickItem *candidate : itemsNamed(page, QStringLiteral("configDetailValue"))) {
            if (candidate->property("text").toString().isEmpty()
                && candidate->parentItem()->property("isString").toBool() == false) {
                field = candidate;
                return true;
            }
        }
        return false;
    }());
    const int count = config->size(entries);
    const auto sendKey = [field](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QCoreApplication::sendEvent(field, &press);
        QCoreApplication::sendEvent(field, &release);
    };
    field->forceActiveFocus();
    field->setProperty("text", QStringLiteral("42"));
    QVERIFY(invoke(field, "editingFinished"));
    QCOMPARE(config->size(entries), count + 1);
    QCOMPARE(config->read(entries + QStringLiteral("[%1].value").arg(count)).toDouble(), 42.0);

    sendKey(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(config->size(entries), count);
    QCOMPARE(field->property("text").toString(), QString());
    sendKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(config->size(entries), count + 1);
    QCOMPARE(field->property("text").toString(), QStringLiteral("42"));
    sendKey(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(config->size(entries), count);
    QVERIFY(invoke(field, "editingFinished"));
    QCOMPARE(config->size(entries), count);

    const int writes = m_app.putConfigs();
    m_graph->device->writeConfiguration();
    QVERIFY(m_sim.waitForRequests(QStringLiteral("PutConfig"), writes + 1, stateTimeoutMs()));
    QCOMPARE(m_sim.functionConfig().constantchannelvalues_size(), count);
}

// The folder button opens a folder dialog; deleting one log asks first.
void TestPageEdits::logDownloadFolderAndDeletion()
{
    LogDownloadPresenter *logs = m_graph->logDownload.get();
    QQuickItem *page = m_app.showPage(QStringLiteral("home"));
    QVERIFY(page);
    QQuickItem *button = nullptr;
    WAIT_VERIFY((button = itemNamed(page, QStringLiteral("chooseFolderButton"))));
    const QString folder = m_files.filePath(QStringLiteral("downloads"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(invoke(button, "clicked"));
    QVERIFY(TestSupport::chooseInFileDialog(folder));
    WAIT_COMPARE(logs->localDownloadPath(), QUrl::fromLocalFile(folder));

    QQuickItem *list = nullptr;
    WAIT_VERIFY((list = itemNamed(page, QStringLiteral("logList")))
                && list->property("count").toInt() > 0);
    const QString name = m_sim.logNames().first();
    const auto deleteButton = [list, name]() -> QQuickItem * {
        QQuickItem *row = itemNamed(list, QStringLiteral("logRow_") + name);
        return row ? itemNamed(row, QStringLiteral("deleteButton")) : nullptr;
    };
    WAIT_VERIFY(deleteButton());
    QVERIFY(invoke(deleteButton(), "clicked"));
    QObject *confirm = page->findChild<QObject *>(QStringLiteral("confirmDelete"));
    QVERIFY(confirm);
    WAIT_VERIFY(confirm->property("opened").toBool());
    QVERIFY(confirm->property("question").toString().contains(name));
    // Nothing is deleted until the user says yes.
    QVERIFY(invoke(confirm, "reject"));
    WAIT_VERIFY(!confirm->property("visible").toBool());
    // A delete would have gone to the display at once: a list asked for afterwards, from the
    // same presenter, is answered after it.
    logs->refreshAvailableLogs();
    QVERIFY(logs->refreshing());
    WAIT_VERIFY(!logs->refreshing());
    QVERIFY(m_sim.logNames().contains(name));
    WAIT_VERIFY(deleteButton());
    QVERIFY(invoke(deleteButton(), "clicked"));
    WAIT_VERIFY(confirm->property("opened").toBool());
    QVERIFY(invoke(confirm, "accept"));
    WAIT_VERIFY(!m_sim.logNames().contains(name));
}

// A new virtual input has as many calibration points as it shows; a point added to a table goes
// on after the last one.
void TestPageEdits::calibrationPointsOfNewInputs()
{
    QVERIFY(m_app.readFromDisplay());
    ConfigurationPresenter *config = m_graph->config.get();
    QQuickItem *page = m_app.showPage(QStringLiteral("virtualInputs"));
    QVERIFY(page);
    QQuickItem *groups = nullptr;
    WAIT_VERIFY((groups = itemNamed(page, QStringLiteral("virtualGroupList"))));
    QVERIFY(invoke(itemNamed(groups, QStringLiteral("addButton")), "clicked"));
    const int group = config->size(QStringLiteral("virtualInputs.groups")) - 1;
    QQuickItem *inputs = nullptr;
    WAIT_VERIFY((inputs = itemNamed(page, QStringLiteral("virtualInputList"))));
    QVERIFY(invoke(itemNamed(inputs, QStringLiteral("addButton")), "clicked"));
    const QString values = QStringLiteral("virtualInputs.groups[%1].inputs[0].calibrationTable.values").arg(group);
    QCOMPARE(config->size(values), 2);
    QQuickItem *points = nullptr;
    WAIT_VERIFY((points = itemNamed(page, QStringLiteral("calibrationPoints"))));
    QCOMPARE(points->property("value").toInt(), 2);
    WAIT_COMPARE(itemsNamed(page, QStringLiteral("calibrationInput")).size(), 2);
    QVERIFY(config->read(values + QStringLiteral("[1].input")).toDouble()
            > config->read(values + QStringLiteral("[0].input")).toDouble());

    // The display's first frequency input rises to 1000 Hz; a third point goes on from there.
    page = m_app.showPage(QStringLiteral("frequencyInputs"));
    QVERIFY(page);
    const QString table = QStringLiteral("analog.frequencyConfigs[0].calTable.values");
    QCOMPARE(config->size(table), 2);
    WAIT_VERIFY((points = itemNamed(page, QStringLiteral("calibrationPoints"))));
    points->forceActiveFocus();
    QVERIFY(QMetaObject::invokeMethod(points, "increase"));
    QVERIFY(QMetaObject::invokeMethod(points, "valueModified"));
    QCOMPARE(config->size(table), 3);
    QCOMPARE(config->read(table + QStringLiteral("[2].input")).toDouble(), 2000.0);
    QCOMPARE(config->read(table + QStringLiteral("[2].output")).toDouble(), 400.0);
}

void TestPageEdits::unusableValuesAreShown_data()
{
    QTest::addColumn<QString>("key");
    // Edits that make the value, as path=value ("+path" appends an element).
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    // The edit that corrects it.
    QTest::addColumn<QString>("fix");
    // A list (by object name) whose element holding the value is titled in the error colour
    // while another element is selected.
    QTest::addColumn<QString>("list");

    QTest::newRow("logged channel without a channel")
            << "logging" << QStringList { "+logging.groups[0].channels" }
            << "logging.groups[0].channels[-1].channelId" << "Channel: no channel chosen"
            << "logging.groups[0].channels[-1].channelId=16779909" << "";
    QTest::newRow("display maximum below its minimum")
            << "userChannels" << QStringList { "userChannels.channels[0].displayMin=500" }
            << "userChannels.channels[0].displayMin" << "Display Min is above Display Max"
            << "userChannels.channels[0].displayMin=0" << "userChannelList";
    QTest::newRow("duplicate enumeration value")
            << "userEnumEditor" << QStringList { "userEnums.enums[0].values[1].value=0" }
            << "userEnums.enums[0].values[1].value" << "Value 0 is used more than once"
            << "userEnums.enums[0].values[1].value=1" << "";
    QTest::newRow("condition without a channel")
            << "alarmSetup" << QStringList { "alarms.alarms[0].conditions[0].channelId=0" }
            << "alarms.alarms[0].conditions[0].channelId" << "Channel: no channel chosen"
            << "alarms.alarms[0].conditions[0].channelId=16778317" << "alarmList";
}

// A value the display cannot use is shown in the error colour with the reason, and the page
// says so under its title, until it is corrected.
void TestPageEdits::unusableValuesAreShown()
{
    QFETCH(QString, key);
    QFETCH(QStringList, edits);
    QFETCH(QString, path);
    QFETCH(QString, reason);
    QFETCH(QString, fix);
    QFETCH(QString, list);
    QVERIFY(m_app.readFromDisplay());
    ConfigurationPresenter *config = m_graph->config.get();
    const auto apply = [config](const QString &edit) {
        if (edit.startsWith(u'+')) {
            config->modify(ConfigurationCommand::Append, edit.mid(1));
            return;
        }
        const QStringList parts = edit.split(u'=');
        config->modify(ConfigurationCommand::Edit, parts[0], parts[1].toDouble());
    };
    QQuickItem *page = m_app.showPage(key);
    QVERIFY(page);
    QQuickItem *heading = page->findChild<QQuickItem *>(QStringLiteral("pageProblems"));
    QVERIFY(heading);
    QVERIFY(!heading->isVisible());
    for (const QString &edit : edits)
        apply(edit);
    const QString shownPath = path.contains(QLatin1String("[-1]"))
            ? QString(path).replace(QLatin1String("[-1]"),
                                    QStringLiteral("[%1]").arg(config->size(path.left(path.indexOf(QLatin1String("[-1]")))) - 1))
            : path;

    WAIT_VERIFY(heading->isVisible());
    QVERIFY2(heading->property("text").toString().contains(reason),
             qPrintable(heading->property("text").toString()));
    QQuickItem *control = nullptr;
    WAIT_VERIFY((control = controlOf(page, shownPath)));
    QCOMPARE(control->property("problem").toString(), reason);
    QQuickItem *note = itemNamed(control, QStringLiteral("configNote"));
    QVERIFY(note);
    QCOMPARE(note->property("text").toString(), reason);

    // The language changes while the page is shown, as the language menu changes it: the
    // heading and the field say why in the new language at once.
    {
        // Found anew each time: a retranslation may make the fields again.
        const auto noteText = [&] {
            QQuickItem *shown = controlOf(page, shownPath);
            QQuickItem *told = shown ? itemNamed(shown, QStringLiteral("configNote")) : nullptr;
            return told ? told->property("text").toString() : QString();
        };
        CapitalsTranslator capitals;
        QVERIFY(QCoreApplication::installTranslator(&capitals));
        m_graph->view->engine()->retranslate();
        WAIT_COMPARE(noteText(), reason.toUpper());
        WAIT_VERIFY2(heading->property("text").toString().contains(reason.toUpper()),
                     qPrintable(heading->property("text").toString()));
        QVERIFY(QCoreApplication::removeTranslator(&capitals));
        m_graph->view->engine()->retranslate();
        WAIT_COMPARE(noteText(), reason);
        WAIT_VERIFY(heading->property("text").toString().contains(reason));
        WAIT_VERIFY((control = controlOf(page, shownPath)));
        note = itemNamed(control, QStringLiteral("configNote"));
        QVERIFY(note);
    }

    if (!list.isEmpty()) {
        QQuickItem *titled = itemNamed(page, list);
        QVERIFY(titled);
        // The page that checks the list's section has found the problems: the list asks it.
        QCOMPARE(titled->property("coveringPage").value<QQuickItem *>(), page);
        titled->setProperty("currentIndex", 1);
        QQuickItem *titles = itemNamed(titled, QStringLiteral("elementList"));
        QVERIFY(titles);
        QQuickItem *title = nullptr;
        QVERIFY(QMetaObject::invokeMethod(titles, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, title),
                                          Q_ARG(int, 0)));
        QQuickItem *text = itemNamed(title, QStringLiteral("elementTitle"));
        QVERIFY(text);
        WAIT_COMPARE(text->property("color").value<QColor>(), QColor(QStringLiteral("#e5534b")));
        titled->setProperty("currentIndex", 0);
        WAIT_VERIFY((control = controlOf(page, shownPath)));
        note = itemNamed(control, QStringLiteral("configNote"));
    }

    apply(fix);
    WAIT_VERIFY(!heading->isVisible());
    QVERIFY(!note->isVisible());
    QCOMPARE(control->property("problem").toString(), QString());
}

void TestPageEdits::typedValuesSayWhatHappened_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    // What the document holds after, and what the field says.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("note");

    const int function = ConfigurationPresenter::Function;
    const int device = ConfigurationPresenter::Device;
    QTest::newRow("latitude beyond the pole")
            << "trackSetupView" << "location.locations[0].lat" << function << "200"
            << QVariant(90.0) << "Changed 200 to 90: Lat (°) must be -90 to 90";
    QTest::newRow("LIN baud rate beyond the bus")
            << "linBusConfig" << "lin.baudRate" << function << "99999999"
            << QVariant(20000) << "Changed 99999999 to 20000: Baud Rate (bps) must be 1 to 20000";
    QTest::newRow("short Wi-Fi passphrase")
            << "wifiSettings" << "wifi.passphrase" << device << "short"
            << QVariant(QString())
            << "Not saved: Passphrase needs 8 to 63 characters without spaces";
}

// A typed value the field does not take as it stands is brought into range or not saved, and
// the field says which.
void TestPageEdits::typedValuesSayWhatHappened()
{
    QFETCH(QString, key);
    QFETCH(QString, path);
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QVariant, stored);
    QFETCH(QString, note);
    QVERIFY(m_app.readFromDisplay());
    ConfigurationPresenter *config = m_graph->config.get();
    const auto configType = ConfigurationPresenter::ConfigType(type);
    if (path.startsWith(QLatin1String("location.")) && config->size(QStringLiteral("location.locations")) == 0)
        config->modify(ConfigurationCommand::Append, QStringLiteral("location.locations"),
                       QVariantMap { { QStringLiteral("name"), QStringLiteral("Home") } });
    if (path.startsWith(QLatin1String("lin.")))
        config->modify(ConfigurationCommand::Edit, QStringLiteral("lin.enabled"), true);
    QQuickItem *page = m_app.showPage(key);
    QVERIFY(page);
    QQuickItem *control = nullptr;
    WAIT_VERIFY((control = controlOf(page, path)));
    QQuickItem *input = nullptr;
    for (const char *name : { "configNumber", "configText" }) {
        if (!input)
            input = itemNamed(control, QString::fromLatin1(name));
    }
    QVERIFY(input);
    input->forceActiveFocus();
    WAIT_VERIFY(input->hasActiveFocus());
    QVERIFY(QMetaObject::invokeMethod(input, "selectAll"));
    typeInto(m_app.window(), typed);
    QTest::keyClick(m_app.window(), Qt::Key_Return);

    QVariant actual = config->read(path, configType);
    QVERIFY(actual.convert(stored.metaType()));
    QCOMPARE(actual, stored);
    QQuickItem *shown = itemNamed(control, QStringLiteral("configNote"));
    QVERIFY(shown);
    QCOMPARE(shown->property("text").toString(), note);
}

void TestPageEdits::passingThroughAFieldWritesNothing_data()
{
    QTest::addColumn<bool>("typeFirst");
    QTest::newRow("passed through") << false;
    QTest::newRow("typed into") << true;
}

// A number field the keys only pass through leaves its value as it is, even one outside the
// field's range, so that Ctrl+Z then takes back the edit the user made; a number typed there is
// brought into the range and saved.
void TestPageEdits::passingThroughAFieldWritesNothing()
{
    QFETCH(bool, typeFirst);
    QVERIFY(m_app.readFromDisplay());
    ConfigurationPresenter *config = m_graph->config.get();
    const QString path = QStringLiteral("brightnessControl.dualModeBrightnessHigh");
    const QString before = QStringLiteral("brightnessControl.dualModeBrightnessLow");
    config->modify(ConfigurationCommand::Edit, QStringLiteral("brightnessControl.brightnessMode"), 1);
    config->modify(ConfigurationCommand::Edit, path, 150);
    config->modify(ConfigurationCommand::Edit, before, 20);
    QQuickItem *page = m_app.showPage(QStringLiteral("displayBrightnessSetup"));
    QVERIFY(page);
    QQuickItem *field = nullptr;
    WAIT_VERIFY((field = controlOf(page, path)) && (field = itemNamed(field, QStringLiteral("configNumber"))));
    QQuickItem *previous = nullptr;
    WAIT_VERIFY((previous = controlOf(page, before))
                && (previous = itemNamed(previous, QStringLiteral("configNumber"))));

    // An edit of another field, then the keys on through this one and away.
    m_app.window()->requestActivate();
    previous->forceActiveFocus();
    WAIT_VERIFY(previous->hasActiveFocus());
    QVERIFY(QMetaObject::invokeMethod(previous, "selectAll"));
    typeInto(m_app.window(), QStringLiteral("30"));
    QTest::keyClick(m_app.window(), Qt::Key_Return);
    QCOMPARE(config->read(before).toInt(), 30);
    field->forceActiveFocus();
    WAIT_VERIFY(field->hasActiveFocus());
    if (typeFirst) {
        QVERIFY(QMetaObject::invokeMethod(field, "selectAll"));
        typeInto(m_app.window(), QStringLiteral("120"));
    }
    QTest::keyClick(m_app.window(), Qt::Key_Tab);
    WAIT_VERIFY(!field->hasActiveFocus());
    QCOMPARE(config->read(path).toInt(), typeFirst ? 100 : 150);
    QCOMPARE(field->property("text").toString(), typeFirst ? QStringLiteral("100") : QStringLiteral("150"));

    // Ctrl+Z takes back the last edit the user made.
    QTest::keyClick(m_app.window(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(config->read(path).toInt(), 150);
    QCOMPARE(config->read(before).toInt(), typeFirst ? 30 : 20);
}

// A channel picker offers no channel once, as "None".
void TestPageEdits::pickerOffersOneNone()
{
    QVERIFY(m_app.readFromDisplay());
    QQuickItem *page = m_app.showPage(QStringLiteral("lapTimingView"));
    QVERIFY(page);
    QQuickItem *picker = nullptr;
    WAIT_VERIFY((picker = itemNamed(page, QStringLiteral("configChannel"))));
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(itemNamed(picker, QStringLiteral("channelPickerFace"))));
    QObject *popup = picker->findChild<QObject *>(QStringLiteral("channelPickerPopup"));
    WAIT_VERIFY(popup->property("opened").toBool());
    auto *content = qobject_cast<QQuickItem *>(popup->property("contentItem").value<QObject *>());
    QQuickItem *list = nullptr;
    WAIT_VERIFY((list = itemNamed(content, QStringLiteral("channelList")))
                && list->property("count").toInt() > 1);
    QCOMPARE(itemsNamed(content, QStringLiteral("pickNone")).size(), 1);
    QStringList offered;
    for (QQuickItem *row : visibleItems(list)) {
        if (row->property("channelId").isValid() && row->height() > 0)
            offered.append(row->property("name").toString());
    }
    QVERIFY(!offered.isEmpty());
    QVERIFY2(!offered.contains(QStringLiteral("NO CHANNEL")), qPrintable(offered.join(u',')));
    QTest::keyClick(m_app.window(), Qt::Key_Escape);
    WAIT_VERIFY(!popup->property("visible").toBool());
}

void TestPageEdits::firstUndoTakesBackTyping_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("control");
    // A list the page needs an element of, and that element's values.
    QTest::addColumn<QString>("list");
    QTest::addColumn<QVariantMap>("element");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("typed");
    const QVariantMap none;
    QTest::newRow("text field") << "alarmSetup" << "configText" << "alarms.alarms"
                                << QVariantMap { { "message", "Alarm" } } << "Oil" << "Pressure";
    QTest::newRow("number field") << "alarmSetup" << "configNumber" << "alarms.alarms"
                                  << QVariantMap { { "message", "Alarm" } } << "17" << "23";
    QTest::newRow("detail value") << "details" << "configDetailValue" << "" << none << "70"
                                  << "1500";
    QTest::newRow("multi-line box")
            << "userChannels" << "configMultiline" << "userChannels.channels"
            << QVariantMap { { "id", 0x11000007 }, { "name", "Gear Text" } } << "Low" << "High";
    QTest::newRow("table cell") << "tables" << "tableCellInput" << "" << none << "12.5" << "3";
    QTest::newRow("expression box") << "mathConfig" << "expressionText" << "" << none
                                    << "speed * 3" << "rpm";
}

// The first undo key in a field with typing not yet taken takes back that typing only; the next
// one the field's last edit, and either redo key brings the edit back.
void TestPageEdits::firstUndoTakesBackTyping()
{
    QFETCH(QString, key);
    QFETCH(QString, control);
    QFETCH(QString, list);
    QFETCH(QVariantMap, element);
    QFETCH(QString, taken);
    QFETCH(QString, typed);
    QVERIFY(m_app.readFromDisplay());
    ConfigurationPresenter *config = m_graph->config.get();
    ensureElement(list, element);
    if (key == "tables" && config->size(QStringLiteral("tableChannels.tableChannels")) == 0) {
        config->modify(ConfigurationCommand::Append, QStringLiteral("tableChannels.tableChannels"),
                       QVariantMap { { QStringLiteral("name"), QStringLiteral("Boost") } });
        config->modify(ConfigurationCommand::TableResize,
                       QStringLiteral("tableChannels.tableChannels[0].table"), QSize(3, 2));
    }
    if (key == "mathConfig" && config->size(QStringLiteral("math.groups")) == 0) {
        config->modify(ConfigurationCommand::Append, QStringLiteral("math.groups"),
                       QVariantMap { { QStringLiteral("name"), QStringLiteral("Engine") } });
        config->modify(ConfigurationCommand::Append, QStringLiteral("math.groups[0].expressions"),
                       QVariantMap { { QStringLiteral("name"), QStringLiteral("Half") },
                                     { QStringLiteral("errorChannelIndex"), 1 } });
    }
    QQuickItem *page = m_app.showPage(key);
    QVERIFY(page);
    QQuickItem *field = nullptr;
    WAIT_VERIFY((field = editable(page, control)));
    QObject *elsewhere = m_graph->view->rootObject();
    QVERIFY(elsewhere);
    const auto typeOver = [&](const QString &text) {
        field->forceActiveFocus();
        WAIT_VERIFY(field->hasActiveFocus());
        // What the field does on taking the focus (a cell selects its text) happens first.
        QCoreApplication::processEvents();
        QVERIFY(invoke(field, "selectAll"));
        typeInto(m_app.window(), text);
    };

    const std::string original = document();
    typeOver(taken);
    // Left with a click elsewhere: the text is taken.
    QVERIFY(QMetaObject::invokeMethod(elsewhere, "forceActiveFocus"));
    WAIT_VERIFY(document() != original);
    const std::string edited = document();
    const QString shown = field->property("text").toString();

    typeOver(typed);
    QVERIFY(field->property("text").toString() != shown);
    QTest::keyClick(m_app.window(), Qt::Key_Z, Qt::ControlModifier);
    WAIT_COMPARE(field->property("text").toString(), shown);
    QVERIFY(document() == edited);

    QTest::keyClick(m_app.window(), Qt::Key_Z, Qt::ControlModifier);
    WAIT_VERIFY(document() == original);
    QTest::keyClick(m_app.window(), Qt::Key_Y, Qt::ControlModifier);
    WAIT_VERIFY(document() == edited);
    WAIT_COMPARE(field->property("text").toString(), shown);
    QTest::keyClick(m_app.window(), Qt::Key_Z, Qt::ControlModifier);
    WAIT_VERIFY(document() == original);
    QTest::keyClick(m_app.window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    WAIT_VERIFY(document() == edited);
}

void TestPageEdits::undoAfterWritingStaysInThePart_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("a frequency input") << "frequencyInputs";
    QTest::newRow("an analog input") << "analogInputs";
    QTest::newRow("a screen") << "displayScreenSetup";
}

// An edit in a part of a page with a history of its own (an input, a screen), written to the
// display with F4, is taken back by the window's undo key and brought back by its redo key.
void TestPageEdits::undoAfterWritingStaysInThePart()
{
    QFETCH(QString, key);
    QVERIFY(m_app.readFromDisplay());
    ConfigurationPresenter *config = m_graph->config.get();
    QQuickItem *page = m_app.showPage(key);
    QVERIFY(page);
    QQuickItem *field = nullptr;
    WAIT_VERIFY([&] {
        for (QQuickItem *item : itemsNamed(page, QStringLiteral("configNumber"))) {
            if (item->isVisible() && item->isEnabled() && !item->property("readOnly").toBool()
                && ConfigurationPresenter::undoTagFor(item) != key) {
                field = item;
                return true;
            }
        }
        return false;
    }());
    QQuickItem *control = controlHolding(field);
    QVERIFY(control);
    const QString path = control->property("path").toString();
    const QVariant before = config->read(path);
    // A number the field takes as typed: the least of its range, or the next one.
    const QVariantMap info = control->property("info").toMap();
    const int least = std::max(info.value(QStringLiteral("min")).toInt(), 0);
    const QString typed = QString::number(before.toInt() == least ? least + 1 : least);

    field->forceActiveFocus();
    WAIT_VERIFY(field->hasActiveFocus());
    QCoreApplication::processEvents();
    QVERIFY(invoke(field, "selectAll"));
    typeInto(m_app.window(), typed);
    QCOMPARE(field->property("text").toString(), typed);
    QTest::keyClick(m_app.window(), Qt::Key_Tab);
    WAIT_COMPARE(config->read(path).toString(), typed);
    const int writes = m_app.putConfigs();
    QTest::keyClick(m_app.window(), Qt::Key_F4);
    QVERIFY(m_sim.waitForRequests(QStringLiteral("PutConfig"), writes + 1, stateTimeoutMs()));
    WAIT_VERIFY(m_graph->device->sync());

    QTest::keyClick(m_app.window(), Qt::Key_Z, Qt::ControlModifier);
    WAIT_COMPARE(config->read(path), before);
    QTest::keyClick(m_app.window(), Qt::Key_Y, Qt::ControlModifier);
    WAIT_COMPARE(config->read(path).toString(), typed);
}

void TestPageEdits::copiesGetFreshIdentifiers_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("list");
    // The field that must differ in every element, and the value the first element holds.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("paste");
    const struct
    {
        const char *key;
        const char *list;
        const char *field;
        QVariant value;
    } lists[] = {
        { "userChannels", "userChannelList", "id", 0x11000005u },
        { "userEvents", "userChannelList", "id", 0x31000005u },
        { "userEnumEditor", "userEnumList", "id", 0x100003u },
        { "userEnumEditor", "enumValueList", "value", 4 },
        { "trackSetupView", "trackList", "id", 3 },
        { "mathConfig", "expressionList", "errorChannelIndex", 2u },
        { "mathConfig", "mathGroupList", "expressions.errorChannelIndex", 2u },
        { "canBus", "dataSetList", "uniqueIdentifier", QStringLiteral("set-1") },
    };
    for (const auto &list : lists) {
        for (const bool paste : { false, true }) {
            QTest::addRow("%s %s, %s", list.key, list.list, paste ? "pasted" : "duplicated")
                    << list.key << list.list << list.field << list.value << paste;
        }
    }
}

// A duplicate, or a copy pasted into the same list, gets the identifiers a new element gets, and
// is one step of the page's history.
void TestPageEdits::copiesGetFreshIdentifiers()
{
    QFETCH(QString, key);
    QFETCH(QString, list);
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(bool, paste);
    QVERIFY(m_app.readFromDisplay());
    ConfigurationPresenter *config = m_graph->config.get();
    if (key == "mathConfig") {
        ensureElement(QStringLiteral("math.groups"), { { QStringLiteral("name"), QStringLiteral("G") } });
        ensureElement(QStringLiteral("math.groups[0].expressions"),
                      { { QStringLiteral("name"), QStringLiteral("E") } });
    }
    if (key == "userEnumEditor") {
        ensureElement(QStringLiteral("userEnums.enums"), { { QStringLiteral("name"), QStringLiteral("E") } });
        ensureElement(QStringLiteral("userEnums.enums[0].values"),
                      { { QStringLiteral("name"), QStringLiteral("V") } });
    }
    QQuickItem *page = m_app.showPage(key);
    QVERIFY(page);
    // A bus's data sets are on its Receive tab.
    if (QQuickItem *tabs = itemNamed(page, QStringLiteral("busTabs")))
        tabs->setProperty("currentIndex", 1);
    QQuickItem *editor = nullptr;
    WAIT_VERIFY((editor = itemNamed(page, list)));
    const QString listPath = editor->property("listPath").toString();
    QVERIFY(!listPath.isEmpty());
    ensureElement(listPath, { { QStringLiteral("name"), QStringLiteral("First") } });
    // The first element holds the value (for a group, its first expression).
    const bool nested = field.contains(u'.');
    const QString firstField = listPath + "[0]."
            + (nested ? field.section(u'.', 0, 0) + "[0]." : QString()) + field.section(u'.', -1);
    config->modify(ConfigurationCommand::Edit, firstField, value);
    QCOMPARE(config->read(firstField).toString(), value.toString());
    editor->setProperty("currentIndex", 0);

    const int count = config->size(listPath);
    const std::string before = document();
    if (paste) {
        QVERIFY(invoke(editor, "copy"));
        QVERIFY(invoke(editor, "paste"));
    } else {
        QVERIFY(invoke(editor, "duplicate"));
    }
    WAIT_COMPARE(config->size(listPath), count + 1);
    const int copy = editor->property("currentIndex").toInt();
    QVERIFY(copy > 0);

    // The values of the field in every element, the copy's apart.
    QVariantList others;
    QVariantList copied;
    const QString last = field.section(u'.', -1);
    if (nested) {
        const QString inner = field.section(u'.', 0, 0);
        for (int g = 0; g < count + 1; ++g) {
            const QString innerList = QStringLiteral("%1[%2].%3").arg(listPath).arg(g).arg(inner);
            for (int i = 0; i < config->size(innerList); ++i)
                (g == copy ? copied : others)
                        .append(config->read(QStringLiteral("%1[%2].%3").arg(innerList).arg(i).arg(last)));
        }
    } else {
        for (int i = 0; i < count + 1; ++i)
            (i == copy ? copied : others)
                    .append(config->read(QStringLiteral("%1[%2].%3").arg(listPath).arg(i).arg(last)));
    }
    QVERIFY(!copied.isEmpty());
    for (const QVariant &fresh : copied)
        QVERIFY2(!others.contains(fresh), qPrintable(fresh.toString()));

    config->undo(editor);
    WAIT_COMPARE(config->size(listPath), count);
    QVERIFY(document() == before);
}

void TestPageEdits::pasteTakesTheIdentifiersOfItsList_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<uint>("copied");
    // The bits of the identifier that tell its kind, and what they must hold in the list pasted to.
    QTest::addColumn<uint>("kindMask");
    QTest::addColumn<uint>("kind");
    QTest::newRow("a user channel into the events") << "userChannels" << "userEvents" << 0x11000005u
                                                    << 0x30000000u << 0x30000000u;
    QTest::newRow("a user event into the channels") << "userEvents" << "userChannels" << 0x31000005u
                                                    << 0x30000000u << 0x10000000u;
}

// An element copied from one list and pasted into another takes an identifier of the kind of the
// list it lands in, which no element of either list holds; one step of the page's history.
void TestPageEdits::pasteTakesTheIdentifiersOfItsList()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(uint, copied);
    QFETCH(uint, kindMask);
    QFETCH(uint, kind);
    QVERIFY(m_app.readFromDisplay());
    ConfigurationPresenter *config = m_graph->config.get();
    const auto editorOf = [this](const QString &key) -> QQuickItem * {
        QQuickItem *page = m_app.showPage(key);
        if (!page)
            return nullptr;
        QQuickItem *editor = nullptr;
        return waitForState([&] { return (editor = itemNamed(page, QStringLiteral("userChannelList"))); })
                ? editor
                : nullptr;
    };
    QQuickItem *source = editorOf(from);
    QVERIFY(source);
    const QString sourcePath = source->property("listPath").toString();
    ensureElement(sourcePath, { { QStringLiteral("name"), QStringLiteral("First") } });
    config->modify(ConfigurationCommand::Edit, sourcePath + "[0].id", copied);
    source->setProperty("currentIndex", 0);
    QVERIFY(invoke(source, "copy"));

    QQuickItem *target = editorOf(to);
    QVERIFY(target);
    const QString targetPath = target->property("listPath").toString();
    const int count = config->size(targetPath);
    const std::string before = document();
    QVERIFY(invoke(target, "paste"));
    WAIT_COMPARE(config->size(targetPath), count + 1);
    const int at = target->property("currentIndex").toInt();
    const uint pasted = config->read(QStringLiteral("%1[%2].id").arg(targetPath).arg(at)).toUInt();
    QCOMPARE(pasted & kindMask, kind);
    for (const QString &list : { sourcePath, targetPath }) {
        for (int i = 0; i < config->size(list); ++i) {
            if (list == targetPath && i == at)
                continue;
            QVERIFY2(config->read(QStringLiteral("%1[%2].id").arg(list).arg(i)).toUInt() != pasted,
                     qPrintable(QStringLiteral("%1[%2] holds the pasted identifier").arg(list).arg(i)));
        }
    }
    config->undo(target);
    WAIT_COMPARE(config->size(targetPath), count);
    QVERIFY(document() == before);
}

void TestPageEdits::savingTakesTheTypedText_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    // A button of the page, of the window's tool bar, or a menu's item ("menu/item").
    QTest::addColumn<QString>("saver");

    const int function = ConfigurationPresenter::Function;
    const int device = ConfigurationPresenter::Device;
    QTest::newRow("Wi-Fi passphrase, Save WiFi Settings")
            << "wifiSettings" << "wifi.passphrase" << device << "typed-pass-1" << "saveWifiButton";
    QTest::newRow("telemetry password, Save Telemetry Settings")
            << "telemetryCredentials" << "telemetryCredentials.password" << device << "typed-pass-2"
            << "saveTelemetryButton";
    QTest::newRow("brightness, the tool bar's Save")
            << "displayBrightnessSetup" << "brightnessControl.dualModeBrightnessLow" << function
            << "37" << "saveButton";
    QTest::newRow("brightness, File > Save")
            << "displayBrightnessSetup" << "brightnessControl.dualModeBrightnessLow" << function
            << "41" << "fileMenu/saveItem";
}

// What the user is still typing in a field is saved when a button or menu saves: to the display
// for its settings, to the file for the configuration.
void TestPageEdits::savingTakesTheTypedText()
{
    QFETCH(QString, key);
    QFETCH(QString, path);
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QString, saver);
    QVERIFY(m_app.readFromDisplay());
    ConfigurationPresenter *config = m_graph->config.get();
    DevicePresenter *device = m_graph->device.get();
    const auto configType = ConfigurationPresenter::ConfigType(type);
    const bool settings = configType == ConfigurationPresenter::Device;
    if (settings) {
        WAIT_VERIFY(config->deviceRoot()->hasMessage());
    } else {
        config->modify(ConfigurationCommand::Edit, QStringLiteral("brightnessControl.brightnessMode"), 1);
        // The file that Save writes to.
        if (!device->hasSaveablePath())
            device->saveConfiguration(QUrl::fromLocalFile(m_files.filePath(QStringLiteral("typed.vxconfig"))));
        QVERIFY(device->hasSaveablePath());
    }
    QQuickItem *page = m_app.showPage(key);
    QVERIFY(page);
    QQuickItem *control = nullptr;
    WAIT_VERIFY((control = controlOf(page, path)));
    QQuickItem *input = nullptr;
    for (const char *name : { "configNumber", "configText" }) {
        if (!input)
            input = itemNamed(control, QString::fromLatin1(name));
    }
    QVERIFY(input);
    m_app.window()->requestActivate();
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(input));
    WAIT_VERIFY(input->hasActiveFocus());
    QVERIFY(QMetaObject::invokeMethod(input, "selectAll"));
    typeInto(m_app.window(), typed);

    // What the document held when it was saved.
    QVariant saved;
    const QMetaObject::Connection spy = connect(device, &DevicePresenter::configSaved, this,
                                                [&] { saved = config->read(path); });
    const int writes = m_sim.requestCount(QStringLiteral("WriteDeviceConfig"));
    if (saver.contains(u'/')) {
        const QStringList parts = saver.split(u'/');
        QVERIFY(m_app.chooseMenuItem(parts[0], parts[1]));
    } else {
        QQuickItem *button = itemNamed(m_app.window()->contentItem(), saver);
        QVERIFY(button);
        WAIT_VERIFY(button->isEnabled());
        QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(button));
    }

    if (settings) {
        QVERIFY(m_sim.waitForRequests(QStringLiteral("WriteDeviceConfig"), writes + 1, stateTimeoutMs()));
        WAIT_VERIFY(!device->deviceSettingsUnsaved());
        const api::DashDeviceConfig held = m_sim.deviceConfig();
        const std::string sent = path.startsWith(QLatin1String("wifi."))
                ? held.wifi().passphrase() : held.telemetrycredentials().password();
        QCOMPARE(QString::fromStdString(sent), typed);
    } else {
        WAIT_VERIFY(saved.isValid());
        QCOMPARE(saved.toInt(), typed.toInt());
    }
    disconnect(spy);
    QCOMPARE(config->read(path, configType).toString(), typed);
}

void TestPageEdits::listVerbsTakeTheTypedText_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");

    QTest::newRow("a gauge's X, Duplicate")
            << "displayScreenSetup" << "gaugeList" << "xPos" << "123" << "duplicateButton";
    QTest::newRow("a gauge's X, New Gauge")
            << "displayScreenSetup" << "gaugeList" << "xPos" << "77" << "addButton";
    QTest::newRow("a gauge's X, Down")
            << "displayScreenSetup" << "gaugeList" << "xPos" << "131" << "moveDownButton";
}

// A value typed into an element's field and not yet left is the element's when a button of its
// list acts: it is neither dropped nor written into another element.
void TestPageEdits::listVerbsTakeTheTypedText()
{
    QFETCH(QString, key);
    QFETCH(QString, list);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QVERIFY(m_app.readFromDisplay());
    QQuickItem *page = m_app.showPage(key);
    QVERIFY(page);
    QQuickItem *editor = nullptr;
    WAIT_VERIFY((editor = itemNamed(page, list)));
    WAIT_VERIFY(editor->property("count").toInt() >= 2);
    editor->setProperty("currentIndex", 0);
    const QString element = editor->property("currentPath").toString();
    QVERIFY(!element.isEmpty());
    const QString path = element + u'.' + field;
    ConfigurationPresenter *config = m_graph->config.get();

    QQuickItem *control = nullptr;
    WAIT_VERIFY((control = controlOf(page, path)));
    QQuickItem *input = itemNamed(control, QStringLiteral("configNumber"));
    QVERIFY(input);
    QVERIFY(QQuickTest::qWaitForPolish(m_app.window(), stateTimeoutMs()));
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(input));
    WAIT_VERIFY(input->hasActiveFocus());
    QVERIFY(QMetaObject::invokeMethod(input, "selectAll"));
    typeInto(m_app.window(), typed);
    QCOMPARE_NE(config->read(path).toString(), typed);

    QQuickItem *verb = itemNamed(editor, button);
    QVERIFY(verb);
    WAIT_VERIFY(verb->isEnabled());
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(verb));
    // The element edited holds what was typed, wherever the verb put it.
    const int moved = button == QLatin1String("moveDownButton") ? 1 : 0;
    const QString edited = element.left(element.lastIndexOf(u'[')) + u'[' + QString::number(moved) + u']';
    WAIT_COMPARE(config->read(edited + u'.' + field).toString(), typed);
    // And reaches the display so.
    QVERIFY(m_app.writeWithF4());
    QCOMPARE(ProtobufReflection::readValue(m_sim.functionConfig(), edited + u'.' + field).toString(), typed);
}

void TestPageEdits::catalogueSaysWhatItDoesNotAdd_data()
{
    QTest::addColumn<int>("catalogue");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("idField");
    QTest::newRow("channel") << 0 << "channels" << "channelId";
    QTest::newRow("event") << 1 << "events" << "eventId";
}

// A channel or event that a logging group records already is not added again, and the user is
// told so rather than left with a button that did nothing.
void TestPageEdits::catalogueSaysWhatItDoesNotAdd()
{
    QFETCH(int, catalogue);
    QFETCH(QString, list);
    QFETCH(QString, idField);
    QVERIFY(m_app.readFromDisplay());
    ConfigurationPresenter *config = m_graph->config.get();
    ensureElement(QStringLiteral("logging.groups"), { { QStringLiteral("name"), QStringLiteral("Engine") } });
    QQuickItem *page = m_app.showPage(QStringLiteral("logging"));
    QVERIFY(page);
    QQuickItem *rows = nullptr;
    WAIT_VERIFY((rows = itemsNamed(page, QStringLiteral("catalogueList")).value(catalogue)));
    QQuickItem *row = nullptr;
    WAIT_VERIFY((row = [&]() -> QQuickItem * {
        for (QQuickItem *candidate : visibleItems(rows)) {
            const QVariant id = candidate->property("channelId");
            if (id.isValid() && id.toUInt() != 0 && candidate->height() > 0)
                return candidate;
        }
        return nullptr;
    }()));
    const uint id = row->property("channelId").toUInt();
    const QString name = row->property("name").toString();
    const QString listPath = QStringLiteral("logging.groups[0].") + list;
    bool logged = false;
    for (const QVariant &entry : config->read(listPath).toList())
        logged = logged || entry.toMap().value(idField).toUInt() == id;
    if (!logged)
        config->modify(ConfigurationCommand::Append, listPath, QVariantMap { { idField, id } });
    const int size = config->size(listPath);

    QQuickItem *add = itemsNamed(page, QStringLiteral("addFromCatalogue")).value(catalogue);
    QVERIFY(add);
    // The page scrolled so that the catalogue and its button show, as the user scrolls to them.
    for (QQuickItem *up = rows->parentItem(); up; up = up->parentItem()) {
        if (!up->inherits("QQuickFlickable"))
            continue;
        auto *content = up->property("contentItem").value<QQuickItem *>();
        const qreal bottom = add->mapToItem(content, QPointF(0, add->height())).y();
        if (bottom > up->property("contentY").toReal() + up->height())
            up->setProperty("contentY", bottom - up->height());
        break;
    }
    WAIT_VERIFY(add->mapToScene(QPointF(0, add->height())).y() < m_app.window()->height());

    TestSupport::LogCapture log;
    m_app.window()->requestActivate();
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(row));
    WAIT_VERIFY(add->isEnabled());
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(add));
    WAIT_VERIFY(log.userNotices().contains(QStringLiteral("%1 is logged in this group already").arg(name)));
    QCOMPARE(config->size(listPath), size);
}

// "Add All Live Data Channels at" logs every channel of the live list that the group does not log
// yet, in the list's order at the rate chosen beside it; one logged already keeps its rate, and a
// second press adds nothing.
void TestPageEdits::addAllLiveChannelsOnce()
{
    QVERIFY(m_app.readFromDisplay());
    ConfigurationPresenter *config = m_graph->config.get();
    ensureElement(QStringLiteral("logging.groups"),
                  { { QStringLiteral("name"), QStringLiteral("Engine") } });
    LiveDataListModel *live = m_graph->liveDataListModel.get();
    WAIT_VERIFY(live->rowCount() >= 2);
    const TavrelId loggedAlready = live->allChannelIds().at(1);
    const QString listPath = QStringLiteral("logging.groups[0].channels");
    config->modify(ConfigurationCommand::Resize, listPath, 0);
    config->modify(ConfigurationCommand::Append, listPath,
                   QVariantMap { { QStringLiteral("channelId"), loggedAlready.raw() },
                                 { QStringLiteral("rate"), int(api::Log10Hz) } });

    QQuickItem *page = m_app.showPage(QStringLiteral("logging"));
    QVERIFY(page);
    QQuickItem *add = nullptr;
    WAIT_VERIFY((add = itemNamed(page, QStringLiteral("addAllLiveChannels"))));
    // The document names a rate by its enumeration's name.
    const int chosen =
            itemNamed(page, QStringLiteral("addAllRate"))->property("currentValue").toInt();
    QVERIFY(chosen != api::Log10Hz);
    const QString rate = QString::fromStdString(api::LogRate_Name(api::LogRate(chosen)));
    // The live list as the click finds it: more channels may have come by now.
    const auto entry = [](uint id, const QString &rate) {
        return QStringLiteral("%1 at %2").arg(id).arg(rate);
    };
    QStringList expected { entry(loggedAlready.raw(), QStringLiteral("Log10Hz")) };
    for (TavrelId id : live->allChannelIds()) {
        if (id != loggedAlready)
            expected.append(entry(id.raw(), rate));
    }
    const auto logged = [&] {
        QStringList out;
        for (const QVariant &element : config->read(listPath).toList()) {
            const QVariantMap map = element.toMap();
            out.append(entry(map.value(QStringLiteral("channelId")).toUInt(),
                             map.value(QStringLiteral("rate")).toString()));
        }
        return out;
    };
    QVERIFY(QMetaObject::invokeMethod(add, "clicked"));
    QCOMPARE(logged(), expected);
    QVERIFY(QMetaObject::invokeMethod(add, "clicked"));
    QCOMPARE(logged(), expected);
}

void TestPageEdits::shownValueEnteredAgainChangesNothing_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("path");
    // "type" a text over the shown one, "pick" the channel shown (none) again, or open the
    // "dialog" of the colour and accept it.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("number without its decimals, no section")
            << "speedFusionView" << "speedFusionConfig.sigmaV" << "type" << "1" << "1.000";
    QTest::newRow("number with a leading zero, no section")
            << "speedFusionView" << "speedFusionConfig.sigmaTheta" << "type" << "00.05" << "0.0500";
    QTest::newRow("no channel picked again, no section")
            << "speedFusionView" << "speedFusionConfig.driveSpeedChannelId" << "pick" << "" << "";
    QTest::newRow("colour dialog accepted, no colour")
            << "userChannels" << "userChannels.channels[0].color" << "dialog" << "" << "";
}

// The value a control shows entered again, in another form than it shows it, changes nothing:
// no section brought in, no undo step, nothing to write to the display.
void TestPageEdits::shownValueEnteredAgainChangesNothing()
{
    QFETCH(QString, key);
    QFETCH(QString, path);
    QFETCH(QString, how);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QVERIFY(m_app.readFromDisplay());
    ConfigurationPresenter *config = m_graph->config.get();
    // No speed fusion section; a user channel without a colour.
    auto prepared = std::make_shared<api::DashFunctionConfig>();
    prepared->CopyFrom(*config->functionConfiguration());
    prepared->clear_speedfusionconfig();
    if (prepared->userchannels().channels_size() == 0)
        prepared->mutable_userchannels()->add_channels()->set_name("Boost");
    prepared->mutable_userchannels()->mutable_channels(0)->clear_color();
    m_app.mount(prepared);
    QVERIFY(m_app.writeWithF4());

    // The page made anew, at its top.
    m_graph->pagePresenter->reset();
    QQuickItem *page = m_app.showPage(key);
    QVERIFY(page);
    QQuickItem *control = nullptr;
    WAIT_VERIFY((control = controlOf(page, path)));
    const std::string before = document();
    QVERIFY(m_graph->device->sync());

    if (how == QLatin1String("type")) {
        QQuickItem *input = itemNamed(control, QStringLiteral("configNumber"));
        QVERIFY(input);
        QCOMPARE(input->property("text").toString(), shown);
        m_app.window()->requestActivate();
        input->forceActiveFocus();
        WAIT_VERIFY(input->hasActiveFocus());
        QVERIFY(QMetaObject::invokeMethod(input, "selectAll"));
        typeInto(m_app.window(), typed);
        QTest::keyClick(m_app.window(), Qt::Key_Tab);
        WAIT_VERIFY(!input->hasActiveFocus());
        QCOMPARE(input->property("text").toString(), shown);
    } else if (how == QLatin1String("pick")) {
        QQuickItem *picker = itemNamed(control, QStringLiteral("configChannel"));
        QVERIFY(picker);
        QTest::mouseClick(m_app.window(), Qt::LeftButton, {},
                          centreOf(itemNamed(picker, QStringLiteral("channelPickerFace"))));
        QObject *popup = picker->findChild<QObject *>(QStringLiteral("channelPickerPopup"));
        QVERIFY(popup);
        WAIT_VERIFY(popup->property("opened").toBool());
        QQuickItem *none = itemNamed(popup->property("contentItem").value<QQuickItem *>(),
                                     QStringLiteral("pickNone"));
        QVERIFY(none);
        QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(none));
        WAIT_VERIFY(!popup->property("visible").toBool());
    } else {
        QQuickItem *swatch = itemNamed(control, QStringLiteral("colourSwatch"));
        QVERIFY(swatch);
        QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(swatch));
        QQuickItem *hex = nullptr;
        WAIT_VERIFY((hex = itemNamed(m_app.window()->contentItem(), QStringLiteral("hexField"))));
        QObject *dialog = hex;
        while (dialog && !dialog->inherits("QQuickDialog"))
            dialog = dialog->parent();
        QVERIFY(dialog);
        QQuickItem *ok = nullptr;
        for (QQuickItem *item : visibleItems(dialog->property("footer").value<QQuickItem *>())) {
            if (item->inherits("QQuickAbstractButton") && item->property("text") == QStringLiteral("OK"))
                ok = item;
        }
        QVERIFY(ok);
        QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(ok));
        WAIT_VERIFY(!itemNamed(m_app.window()->contentItem(), QStringLiteral("hexField")));
    }
    QCoreApplication::processEvents();
    QVERIFY2(document() == before, "entering the value shown again changed the document");
    QVERIFY2(m_graph->device->sync(), "entering the value shown again left the configuration unsynced");
}

void TestPageEdits::unitValuesShowTheCataloguePlaces_data()
{
    QTest::addColumn<QString>("key");
    // The input, by its name, and the value's path: a field's control, or a detail channel's
    // entry.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("path");
    QTest::addColumn<quint32>("channel");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("stored");

    const quint32 tankCapacity = TavrelId::make(2202, 0, true).raw();
    const quint32 oilPressure = TavrelId::make(1201, 0, true).raw();
    QTest::newRow("details, litres in gallons") << "details" << "configDetailValue"
            << "constantChannelValues[0].value" << tankCapacity << "L" << "gal" << 70.0;
    QTest::newRow("alarm condition, kPa in psi") << "alarmSetup" << "configNumber"
            << "alarms.alarms[0].conditions[0].rhs" << oilPressure << "kPa" << "psi" << 1.0;
    QTest::newRow("switch threshold, kPa in psi") << "switchesConfig" << "configNumber"
            << "switches[0].thresholdHigh" << oilPressure << "kPa" << "psi" << 1.0;
}

// A value shown in the user's unit shows at the places the catalogue gives the channel there, in
// the colour of a value the display can use, and typed back as shown it changes nothing.
void TestPageEdits::unitValuesShowTheCataloguePlaces()
{
    QFETCH(QString, key);
    QFETCH(QString, input);
    QFETCH(QString, path);
    QFETCH(quint32, channel);
    QFETCH(QString, base);
    QFETCH(QString, unit);
    QFETCH(double, stored);
    QVERIFY(m_app.readFromDisplay());
    ConfigurationPresenter *config = m_graph->config.get();
    ChannelManager *catalogue = m_graph->channelManager.get();
    const uint baseId = TavrelId(channel).baseId();
    catalogue->setUnitOverride(baseId, unit);
    const auto restore = qScopeGuard([&] { catalogue->setUnitOverride(baseId, base); });
    QCOMPARE(catalogue->units(channel), unit);

    // The value, and the channel whose unit it is in.
    auto prepared = std::make_shared<api::DashFunctionConfig>();
    prepared->CopyFrom(*config->functionConfiguration());
    if (key == QLatin1String("details")) {
        prepared->clear_constantchannelvalues();
        auto *entry = prepared->add_constantchannelvalues();
        entry->set_channelid(channel);
        entry->set_value(stored);
    } else if (key == QLatin1String("alarmSetup")) {
        prepared->mutable_alarms()->clear_alarms();
        auto *condition = prepared->mutable_alarms()->add_alarms()->add_conditions();
        condition->set_channelid(channel);
        condition->set_comparison(api::ConditionComparison(2));
        condition->set_rhs(stored);
    } else {
        prepared->clear_switches();
        auto *input = prepared->add_switches();
        input->set_inputchannel(channel);
        input->set_thresholdhigh(stored);
    }
    m_app.mount(prepared);
    QVERIFY(m_app.writeWithF4());

    m_graph->pagePresenter->reset();
    QQuickItem *page = m_app.showPage(key);
    QVERIFY(page);
    // The field, found anew on each look: the list of details makes its rows again as its search
    // narrows it.
    const auto findField = [&]() -> QQuickItem * {
        if (key == QLatin1String("details")) {
            for (QQuickItem *item : itemsNamed(page, input)) {
                QQuickItem *row = item->parentItem();
                if (item->isVisible() && row && row->property("channelId").toUInt() == channel)
                    return item;
            }
            return nullptr;
        }
        QQuickItem *control = controlOf(page, path);
        return control ? itemNamed(control, input) : nullptr;
    };
    if (key == QLatin1String("details")) {
        QQuickItem *search = itemNamed(page, QStringLiteral("detailsSearch"));
        QVERIFY(search);
        search->setProperty("text", catalogue->name(channel));
    }
    const double shownNumber = catalogue->value(channel, stored);
    const QString expected = QString::number(shownNumber, 'f', catalogue->decPlaces(channel));
    QPointer<QQuickItem> field;
    WAIT_COMPARE((field = findField()) ? field->property("text").toString() : QString(), expected);
    QVERIFY(field);
    QVERIFY2(field->property("acceptableInput").toBool(),
             qPrintable(QStringLiteral("\"%1\" is not taken by its own field").arg(expected)));
    QVERIFY2(field->property("color") == field->property("textColor") && !field->property("faulty").toBool(),
             qPrintable(QStringLiteral("\"%1\" shows as a value the display cannot use").arg(expected)));

    // Typed back as shown, the value stays as it was stored.
    const std::string before = document();
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(field));
    WAIT_VERIFY(field->hasActiveFocus());
    QTest::keyClick(m_app.window(), Qt::Key_A, Qt::ControlModifier);
    typeInto(m_app.window(), expected);
    QTest::keyClick(m_app.window(), Qt::Key_Tab);
    WAIT_VERIFY(!field->hasActiveFocus());
    QVERIFY2(document() == before, qPrintable(QStringLiteral("typing \"%1\" back stored %2")
                                                      .arg(expected)
                                                      .arg(config->read(path).toDouble())));
    QVERIFY(m_graph->device->sync());
}

int main(int argc, char *argv[])
{
    return TestSupport::runWindowTest<TestPageEdits>(argc, argv);
}

#include "tst_pageedits.moc"
