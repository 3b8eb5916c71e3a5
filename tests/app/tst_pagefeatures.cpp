#include "configurationcommand.h"
#include "configurationpresenter.h"
#include "defaultdevice.h"
#include "devicepresenter.h"
#include "devicesimulator.h"
#include "logcapture.h"
#include "messages_dash.pb.h"
#include "objectgraph.h"
#include "pagepresenter.h"
#include "settingspresenter.h"
#include "statewait.h"
#include "tvquickview.h"
#include "windowfixture.h"

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

using TestSupport::waitForState;

namespace {

/// An object by name under parent, delegates of views included; the first that is visible
/// when there are several.
QQuickItem *child(QObject *parent, const QString &objectName)
{
    auto *item = qobject_cast<QQuickItem *>(parent);
    if (!item)
        return nullptr;
    QQuickItem *hidden = nullptr;
    for (QQuickItem *childItem : item->childItems()) {
        QQuickItem *found = childItem->objectName() == objectName ? childItem
                                                                  : child(childItem, objectName);
        if (found && found->isVisible())
            return found;
        if (found && !hidden)
            hidden = found;
    }
    return hidden;
}

/// Every object by name under parent, in the order of the item tree.
QList<QQuickItem *> itemsNamed(QQuickItem *parent, const QString &objectName)
{
    QList<QQuickItem *> found;
    for (QQuickItem *item : parent->childItems()) {
        if (item->objectName() == objectName)
            found.append(item);
        found.append(itemsNamed(item, objectName));
    }
    return found;
}

bool click(QObject *button)
{
    return button && button->property("enabled").toBool()
            && QMetaObject::invokeMethod(button, "clicked");
}

/// The Qt Widgets file dialog that shows, once it does.
QFileDialog *shownFileDialog()
{
    QFileDialog *dialog = nullptr;
    (void)waitForState([&dialog] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *candidate = qobject_cast<QFileDialog *>(window);
            if (candidate && candidate->isVisible())
                dialog = candidate;
        }
        return dialog != nullptr;
    });
    return dialog;
}

}

/// What the pages show beyond their section editors, in the whole application against the display
/// simulator on loopback: the system summary, the test functions, a track file's record, the
/// spin boxes' undo keys, the kept pane widths and where the file dialogs start.
class TestPageFeatures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void testFunctionsShowTheOutcome();
    void trackRecordDetails();
    void spinBoxPassesUndoToThePage();
    void shiftLightsWithoutGears();
    void countsSayWhatTheyTook_data();
    void countsSayWhatTheyTook();
    void paneWidthsAreKept_data();
    void paneWidthsAreKept();
    void fileDialogsStartInTheirFolder_data();
    void fileDialogsStartInTheirFolder();
    void fileDialogsKeepTheLastFolder_data();
    void fileDialogsKeepTheLastFolder();
    void fragmentImportKeepsWhatItRefuses();
    void systemSummaryFollowsLiveStatus();
    void frameDiagramFollowsTheFrameLength();
    void busTabsShowTheBusName_data();
    void busTabsShowTheBusName();
    void obd2ServiceTitles_data();
    void obd2ServiceTitles();
    void dataSetExportProposesItsName_data();
    void dataSetExportProposesItsName();

private:
    /// A press, a move by dx and a release of the left button on an item, as a user drags.
    void drag(QQuickItem *item, qreal dx);
    /// Shows the page (the window's own bars for none) and clicks the button that `steps` end
    /// on: object names down to it, "tabs=1" choosing a tab bar's second tab (or a list's second
    /// element) on the way; the file dialog it opened.
    QFileDialog *openFileDialog(const QString &page, const QStringList &steps);

    QTemporaryDir m_files;
    TestSupport::WindowFixture m_app { QStringLiteral(FIXTURE_CHANNELS_DB) };
    DeviceSimulator &m_sim = m_app.sim;
    std::unique_ptr<ObjectGraph> &m_graph = m_app.graph;
};

void TestPageFeatures::initTestCase()
{
    TestSupport::WindowFixture::failOnQmlWarnings();
    QVERIFY(m_files.isValid());
    QVERIFY(m_app.startSimulator());
    QVERIFY(m_app.startConnectedApplication());
}

void TestPageFeatures::init()
{
    TestSupport::WindowFixture::failOnQmlWarnings();
}

void TestPageFeatures::cleanupTestCase()
{
    QVERIFY(m_app.stop());
}

void TestPageFeatures::drag(QQuickItem *item, qreal dx)
{
    const QPoint from = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mousePress(m_app.window(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(m_app.window(), from + QPoint(int(dx * step / 4), 0));
    QTest::mouseRelease(m_app.window(), Qt::LeftButton, {}, from + QPoint(int(dx), 0));
}

void TestPageFeatures::testFunctionsShowTheOutcome()
{
    QQuickItem *page = m_app.showPage(QStringLiteral("testFunctions"));
    QVERIFY(page);
    const quint32 eventBit = 0x20000000 | 0x01000000;

    // Each button raises its own event on the display and says so.
    QVERIFY(click(child(page, QStringLiteral("audioLeftButton"))));
    WAIT_COMPARE(child(page, QStringLiteral("audioLeftResult"))->property("text").toString(),
                 QStringLiteral("Raised on the display"));
    QVERIFY(click(child(page, QStringLiteral("musicNextButton"))));
    WAIT_COMPARE(child(page, QStringLiteral("musicNextResult"))->property("text").toString(),
                 QStringLiteral("Raised on the display"));
    const QList<QPair<quint32, double>> events = m_sim.broadcastEvents();
    QCOMPARE(events.mid(events.size() - 2),
             (QList<QPair<quint32, double>> { { eventBit | 3036, 0.0 }, { eventBit | 3041, 0.0 } }));

    // A display that does not take it: told with its reason, and the other results stay as they
    // were.
    m_sim.injectFault(QStringLiteral("BroadcastEvent"),
                      { grpc::StatusCode::UNAVAILABLE, QStringLiteral("busy"), 0, 1 });
    QVERIFY(click(child(page, QStringLiteral("musicVolumeUpButton"))));
    WAIT_COMPARE(child(page, QStringLiteral("musicVolumeUpResult"))->property("text").toString(),
                 QStringLiteral("The display did not take the event: busy"));
    QCOMPARE(child(page, QStringLiteral("audioLeftResult"))->property("text").toString(),
             QStringLiteral("Raised on the display"));
}

void TestPageFeatures::trackRecordDetails()
{
    QQuickItem *page = m_app.showPage(QStringLiteral("lapTimingView"));
    QQuickItem *list = child(page, QStringLiteral("trackList"));
    WAIT_COMPARE(list->property("count").toInt(), 1);
    QQuickItem *details = child(page, QStringLiteral("trackRecordDetails"));
    QVERIFY(!child(details, QStringLiteral("recordLocation"))->isVisible());

    // A click on the file's row shows its record as the display kept it.
    QQuickItem *row = nullptr;
    WAIT_VERIFY((row = child(list, QStringLiteral("exportTrackButton"))));
    row = row->parentItem()->parentItem();
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {},
                      row->mapToScene(QPointF(20, row->height() / 2)).toPoint());
    const auto shown = [details](const char *name) {
        return child(details, QString::fromLatin1(name))->property("text").toString();
    };
    WAIT_COMPARE(shown("recordLocation"), QStringLiteral("Home Circuit"));
    QCOMPARE(shown("recordLat"), QStringLiteral("52.071200"));
    QCOMPARE(shown("recordLong"), QStringLiteral("-1.016300"));
    QCOMPARE(shown("recordBestLap"), QStringLiteral("92.418"));
    QStringList sectors;
    for (QQuickItem *sector : itemsNamed(details, QStringLiteral("recordSector")))
        sectors.append(sector->property("text").toString());
    QCOMPARE(sectors, (QStringList { "30.102", "33.877", "28.439" }));
}

void TestPageFeatures::spinBoxPassesUndoToThePage()
{
    ConfigurationPresenter *config = m_graph->config.get();
    QQuickItem *page = m_app.showPage(QStringLiteral("shiftLightView"));
    QQuickItem *box = child(page, QStringLiteral("gearCount"));
    QVERIFY(box);
    auto *input = box->property("contentItem").value<QQuickItem *>();
    QVERIFY(input);
    QVERIFY(m_app.activate());
    const QString points = QStringLiteral("shiftCalculation.shiftCalcuationPoints[%1].gear");
    const int first = box->property("value").toInt() + 2;
    const int second = first + 2;

    // Two gear counts typed into the box, each one edit of the page (its new gears numbered).
    const auto type = [&](int gears) {
        input->forceActiveFocus();
        QVERIFY(QMetaObject::invokeMethod(input, "selectAll"));
        for (const QChar digit : QString::number(gears))
            QTest::keyClick(m_app.window(), digit.toLatin1());
        QTest::keyClick(m_app.window(), Qt::Key_Return);
    };
    type(first);
    WAIT_COMPARE(config->read(points.arg(first)).toInt(), first);
    type(second);
    WAIT_COMPARE(config->read(points.arg(second)).toInt(), second);

    // Typing not taken yet, then the undo key in the box: the typing goes, and only that.
    input->forceActiveFocus();
    QTest::keyClick(m_app.window(), '9');
    QCOMPARE(input->property("text").toString(), box->property("displayText").toString() + "9");
    QTest::keyClick(m_app.window(), Qt::Key_Z, Qt::ControlModifier);
    WAIT_COMPARE(input->property("text").toString(), box->property("displayText").toString());
    QCOMPARE(config->read(points.arg(second)).toInt(), second);
    QCOMPARE(box->property("value").toInt(), second);

    // The next undo takes back the page's last edit, and only that one (the key goes no
    // further): the gears it added go with it, and the box shows the count the edit leaves.
    QTest::keyClick(m_app.window(), Qt::Key_Z, Qt::ControlModifier);
    WAIT_COMPARE(config->size(points.section(u'[', 0, 0)), first + 1);
    QCOMPARE(config->read(points.arg(first)).toInt(), first);
    QCOMPARE(input->property("text").toString(), box->property("displayText").toString());
    QCOMPARE(box->property("value").toInt(), first);

    // Either redo key puts it back.
    QTest::keyClick(m_app.window(), Qt::Key_Y, Qt::ControlModifier);
    WAIT_COMPARE(config->read(points.arg(second)).toInt(), second);
    QCOMPARE(config->read(points.arg(first)).toInt(), first);
    QTest::keyClick(m_app.window(), Qt::Key_Z, Qt::ControlModifier);
    WAIT_COMPARE(config->size(points.section(u'[', 0, 0)), first + 1);
    QTest::keyClick(m_app.window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    WAIT_COMPARE(config->read(points.arg(second)).toInt(), second);
}

void TestPageFeatures::shiftLightsWithoutGears()
{
    ConfigurationPresenter *config = m_graph->config.get();
    const QString gears = QStringLiteral("shiftCalculation.shiftCalcuationPoints");
    const QString rows = QStringLiteral("shiftPattern.shiftPatternPoints");
    config->modify(ConfigurationCommand::Resize, gears, 0);
    config->modify(ConfigurationCommand::Resize, rows, 0);
    QQuickItem *page = m_app.showPage(QStringLiteral("shiftLightView"));
    QVERIFY(page);
    QQuickItem *gearCount = child(page, QStringLiteral("gearCount"));
    QQuickItem *patternSize = child(page, QStringLiteral("patternSize"));
    QQuickItem *headings = child(page, QStringLiteral("gearHeadings"));
    QVERIFY(gearCount && patternSize && headings);

    // Nothing configured: no headings over no gears, and counts that say so.
    WAIT_COMPARE(gearCount->property("value").toInt(), 0);
    QCOMPARE(gearCount->property("displayText").toString(), QStringLiteral("0"));
    QCOMPARE(patternSize->property("value").toInt(), 0);
    QCOMPARE(patternSize->property("displayText").toString(), QStringLiteral("0"));
    QVERIFY(!headings->isVisible());

    // A count typed as a user does: the smallest that makes sense is what is built.
    QVERIFY(m_app.activate());
    const auto type = [this](QQuickItem *box, int count) {
        auto *input = box->property("contentItem").value<QQuickItem *>();
        QVERIFY(input);
        input->forceActiveFocus();
        QVERIFY(QMetaObject::invokeMethod(input, "selectAll"));
        for (const QChar digit : QString::number(count))
            QTest::keyClick(m_app.window(), digit.toLatin1());
        QTest::keyClick(m_app.window(), Qt::Key_Return);
    };
    type(gearCount, 1);
    WAIT_COMPARE(config->size(gears), 2);
    QCOMPARE(config->read(gears + QStringLiteral("[1].gear")).toInt(), 1);
    WAIT_VERIFY(headings->isVisible());
    QCOMPARE(gearCount->property("value").toInt(), 1);
    type(patternSize, 1);
    WAIT_COMPARE(config->size(rows), 3);
    QCOMPARE(config->read(rows + QStringLiteral("[1].value")).toDouble(), 99.0);
    WAIT_COMPARE(patternSize->property("value").toInt(), 3);
}

void TestPageFeatures::countsSayWhatTheyTook_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("changed");
    // The box's note, as every number field's: what was typed, what was taken, and why.
    QTest::addColumn<QString>("note");
    QTest::newRow("gears above the most") << "shiftLightView" << "gearCount" << "99" << true
                                          << "Changed 99 to 20: Gears must be 1 to 20";
    QTest::newRow("pattern below the least")
            << "shiftLightView" << "patternSize" << "1" << true
            << "Changed 1 to 3: Pattern Size must be 3 to 32";
    QTest::newRow("gears in the range") << "shiftLightView" << "gearCount" << "3" << false << "";
}

// A number typed into a counting box outside its range is brought into it, and the box's note
// tells which number was taken instead.
void TestPageFeatures::countsSayWhatTheyTook()
{
    QFETCH(QString, page);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(bool, changed);
    QFETCH(QString, note);
    ConfigurationPresenter *config = m_graph->config.get();
    config->modify(ConfigurationCommand::Resize, QStringLiteral("shiftCalculation.shiftCalcuationPoints"), 4);
    config->modify(ConfigurationCommand::Resize, QStringLiteral("shiftPattern.shiftPatternPoints"), 5);
    QQuickItem *shown = m_app.showPage(page);
    QVERIFY(shown);
    QQuickItem *spin = nullptr;
    WAIT_VERIFY((spin = child(shown, box)) && spin->isVisible() && spin->isEnabled());
    auto *input = spin->property("contentItem").value<QQuickItem *>();
    QVERIFY(input);
    QVERIFY(m_app.activate());
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {},
                      input->mapToScene(QPointF(input->width() / 2, input->height() / 2)).toPoint());
    WAIT_VERIFY(input->hasActiveFocus());
    QVERIFY(QMetaObject::invokeMethod(input, "selectAll"));
    TestSupport::LogCapture log;
    for (const QChar digit : typed)
        QTest::keyClick(m_app.window(), digit.toLatin1());
    QTest::keyClick(m_app.window(), Qt::Key_Tab);
    const int low = std::min(spin->property("from").toInt(), spin->property("to").toInt());
    const int high = std::max(spin->property("from").toInt(), spin->property("to").toInt());
    const int taken = std::clamp(typed.toInt(), low, high);
    WAIT_COMPARE(spin->property("value").toInt(), taken);
    QQuickItem *shownNote = child(spin, "configNote");
    QVERIFY(shownNote);
    if (changed) {
        WAIT_VERIFY(shownNote->isVisible());
        QCOMPARE(shownNote->property("text").toString(), note);
    } else {
        // Told nothing: what was typed was taken.
        QCoreApplication::processEvents();
        QVERIFY(!shownNote->isVisible());
    }
    // Said at the box, not in the banner.
    QVERIFY(log.userNotices().isEmpty());
    // The next value from elsewhere ends the note.
    spin->setProperty("value", taken == high ? low : high);
    WAIT_VERIFY(!shownNote->isVisible());
}

void TestPageFeatures::paneWidthsAreKept_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("key");
    QTest::newRow("PID") << "pidControlConfig" << "controllerList" << "PIDSelectWidth";
    QTest::newRow("tables") << "tables" << "tableChannelList" << "TableSelectWidth";
    QTest::newRow("virtual inputs") << "virtualInputs" << "virtualGroupList"
                                    << "VirtualInputGroupsWidth";
}

void TestPageFeatures::paneWidthsAreKept()
{
    QFETCH(QString, page);
    QFETCH(QString, list);
    QFETCH(QString, key);

    SettingsPresenter *settings = m_graph->settings.get();
    settings->write(key, 310);
    m_app.showPage(QStringLiteral("home"));
    QQuickItem *editor = child(m_app.showPage(page), list);
    QVERIFY(editor);
    QQuickItem *pane = child(editor, QStringLiteral("titlesPane"));
    WAIT_COMPARE(pane->width(), 310.0);

    // Dragged narrower, it is kept, and the page opens with it the next time.
    drag(child(editor, QStringLiteral("paneHandle")), -60);
    WAIT_COMPARE(pane->width(), 250.0);
    QCOMPARE(settings->read(key).toDouble(), 250.0);
    m_app.showPage(QStringLiteral("home"));
    editor = child(m_app.showPage(page), list);
    WAIT_COMPARE(child(editor, QStringLiteral("titlesPane"))->width(), 250.0);
}

void TestPageFeatures::fileDialogsStartInTheirFolder_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("button"); // object names down to the button
    QTest::addColumn<QString>("setting"); // a folder property or a free key of the settings
    QTest::addColumn<QString>("savedFile"); // what a save dialog is given; empty for open dialogs

    QTest::newRow("firmware image") << "firmwareUpgrade" << QStringList { "installFileButton" }
                                    << "firmwarePath" << "";
    QTest::newRow("track file import") << "lapTimingView" << QStringList { "importTrackButton" }
                                       << "trackSetupPath" << "";
    QTest::newRow("track file export")
            << "lapTimingView" << QStringList { "trackList", "exportTrackButton" }
            << "trackSetupPath" << "copy.trk";
    QTest::newRow("DBC import") << "canBus" << QStringList { "busTabs=1", "importDbcButton" }
                                << "canPath" << "";
    QTest::newRow("logging group export")
            << "logging" << QStringList { "loggingGroupList", "exportButton" }
            << "loggingGroupPath" << "engine.lgrp";
    QTest::newRow("alarm export") << "alarmSetup" << QStringList { "alarmList", "exportButton" }
                                  << "alarmPath" << "first.alarm";
    QTest::newRow("preferences") << "preferences" << QStringList { "savePreferencesButton" }
                                 << "tvprefPath" << "mine.tvpref";
}

void TestPageFeatures::fileDialogsStartInTheirFolder()
{
    QFETCH(QString, page);
    QFETCH(QStringList, button);
    QFETCH(QString, setting);
    QFETCH(QString, savedFile);

    SettingsPresenter *settings = m_graph->settings.get();
    const bool isProperty = settings->metaObject()->indexOfProperty(qPrintable(setting)) >= 0;
    const auto folderSetting = [&] {
        return isProperty ? settings->property(qPrintable(setting)).toUrl()
                          : settings->read(setting).toUrl();
    };
    const auto openDialog = [&] { return openFileDialog(page, button); };

    // A free key that holds no folder yet starts in the configurations' folder (or the nearest
    // folder above it that exists): never the process's working folder.
    if (!isProperty) {
        QVERIFY(settings->read(setting).isNull());
        QFileDialog *dialog = openDialog();
        QVERIFY(dialog);
        const QString start = dialog->directory().absolutePath();
        QCOMPARE(QUrl::fromLocalFile(start), settings->dialogFolder(settings->configPath()));
        QVERIFY(start != QDir::currentPath());
        dialog->reject();
    }

    // The dialog starts in the folder its setting names.
    const QString folder = m_files.filePath(QStringLiteral("start-") + setting);
    QVERIFY(QDir().mkpath(folder));
    if (isProperty)
        QVERIFY(settings->setProperty(qPrintable(setting), QUrl::fromLocalFile(folder)));
    else
        settings->write(setting, QUrl::fromLocalFile(folder).toString());
    m_app.showPage(QStringLiteral("home"));
    QFileDialog *dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->directory().absolutePath(), QDir(folder).absolutePath());
    if (savedFile.isEmpty()) {
        dialog->reject();
        WAIT_VERIFY(!dialog->isVisible());
        QCOMPARE(folderSetting(), QUrl::fromLocalFile(folder));
        return;
    }

    // A file saved elsewhere moves the setting to that folder, for the next dialog.
    const QString elsewhere = m_files.filePath(QStringLiteral("chosen-") + setting);
    QVERIFY(QDir().mkpath(elsewhere));
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(elsewhere + u'/' + savedFile);
    QTest::keyClick(name, Qt::Key_Return);
    WAIT_VERIFY(!dialog->isVisible());
    WAIT_COMPARE(folderSetting(), QUrl::fromLocalFile(elsewhere));
    WAIT_VERIFY(QFileInfo::exists(elsewhere + u'/' + savedFile));
}

QFileDialog *TestPageFeatures::openFileDialog(const QString &page, const QStringList &steps)
{
    QQuickItem *item = page.isEmpty() ? m_graph->view->rootObject() : m_app.showPage(page);
    for (const QString &step : steps) {
        // "tabs=1": the tab bar's second tab chosen on the way.
        const QString name = step.section(u'=', 0, 0);
        QQuickItem *next = nullptr;
        if (!waitForState([&] { return (next = child(item, name)) != nullptr; }))
            return nullptr;
        if (step.contains(u'='))
            next->setProperty("currentIndex", step.section(u'=', 1).toInt());
        // A list whose element the button acts on: its first element selected.
        else if (next->property("currentIndex").isValid() && next->property("count").toInt() > 0
                 && next->property("currentIndex").toInt() < 0)
            next->setProperty("currentIndex", 0);
        item = step.contains(u'=') ? item : next;
    }
    // A button that waits for what went before (a read still going on).
    (void)waitForState([item] { return item->isEnabled(); });
    return click(item) ? shownFileDialog() : nullptr;
}

void TestPageFeatures::fileDialogsKeepTheLastFolder_data()
{
    QTest::addColumn<QString>("firstPage");
    QTest::addColumn<QStringList>("first"); // object names down to the first dialog's button
    QTest::addColumn<QString>("typed"); // the file typed there, by its full path in a new folder
    QTest::addColumn<QString>("secondPage");
    QTest::addColumn<QStringList>("second");

    const QStringList alarms { "alarmList" };
    const QStringList groups { "loggingGroupList" };
    const QStringList receive { "busTabs=1", "dataSetList" };
    QTest::newRow("alarm export, then import")
            << "alarmSetup" << (alarms + QStringList { "exportButton" }) << "kept.alarm"
            << "alarmSetup" << (alarms + QStringList { "importButton" });
    QTest::newRow("alarm import, then export")
            << "alarmSetup" << (alarms + QStringList { "importButton" }) << "picked.alarm"
            << "alarmSetup" << (alarms + QStringList { "exportButton" });
    QTest::newRow("logging group export, then import")
            << "logging" << (groups + QStringList { "exportButton" }) << "kept.lgrp"
            << "logging" << (groups + QStringList { "importButton" });
    QTest::newRow("CAN data set export, then DBC import")
            << "canBus" << (receive + QStringList { "exportButton" }) << "kept.vxcanrx"
            << "canBus" << QStringList { "busTabs=1", "importDbcButton" };
    QTest::newRow("DBC import, then DBC export")
            << "canBus" << QStringList { "busTabs=1", "importDbcButton" } << "picked.dbc"
            << "canBus" << QStringList { "busTabs=1", "dataSetList=0", "exportDbcButton" };
    QTest::newRow("screen export, then import")
            << "displayScreenSetup" << QStringList { "screenExchange", "exportButton" } << "kept.vxscreen"
            << "displayScreenSetup" << QStringList { "screenExchange", "importButton" };
    QTest::newRow("track file export, then import")
            << "lapTimingView" << QStringList { "trackList", "exportTrackButton" } << "kept.trk"
            << "lapTimingView" << QStringList { "importTrackButton" };
    QTest::newRow("preferences save, then load")
            << "preferences" << QStringList { "savePreferencesButton" } << "kept.tvpref"
            << "preferences" << QStringList { "loadPreferencesButton" };
    QTest::newRow("configuration save, then open")
            << "" << QStringList { "saveAsButton" } << "kept.vxconfig"
            << "" << QStringList { "openButton" };
}

// The folder of a file chosen or typed in a file dialog, typed as a full path into a folder no
// dialog showed, is where the next dialog of that kind of file opens, be it the import after an
// export or the export after an import.
void TestPageFeatures::fileDialogsKeepTheLastFolder()
{
    QFETCH(QString, firstPage);
    QFETCH(QStringList, first);
    QFETCH(QString, typed);
    QFETCH(QString, secondPage);
    QFETCH(QStringList, second);

    const QString folder = m_files.filePath(QStringLiteral("kept-") + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u','));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + u'/' + typed;
    // What an open dialog is given is there already; only a DBC file is read whole before the
    // next dialog opens, the others need not be files of their kind.
    if (typed.startsWith(QLatin1String("picked"))) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("VERSION \"\"\n\nBO_ 256 Engine: 8 Vector__XXX\n"
                   " SG_ Speed : 0|16@1+ (1,0) [0|8000] \"rpm\" Vector__XXX\n");
    }
    QFileDialog *dialog = openFileDialog(firstPage, first);
    QVERIFY(dialog);
    QVERIFY(dialog->directory().absolutePath() != QDir(folder).absolutePath());
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
    WAIT_VERIFY(!dialog->isVisible());
    WAIT_VERIFY(QFileInfo::exists(path));
    QVERIFY(m_app.activate());

    dialog = openFileDialog(secondPage, second);
    QVERIFY(dialog);
    const QString opened = dialog->directory().absolutePath();
    dialog->reject();
    WAIT_VERIFY(!dialog->isVisible());
    QCOMPARE(opened, QDir(folder).absolutePath());
}

// A fragment of another kind is refused with a word to the user; the list keeps its elements and
// its selection. One of the list's own kind is added and selected.
void TestPageFeatures::fragmentImportKeepsWhatItRefuses()
{
    ConfigurationPresenter *config = m_graph->config.get();
    const QString alarm = m_files.filePath(QStringLiteral("kept.alarm"));
    const QString group = m_files.filePath(QStringLiteral("other.lgrp"));
    config->modify(ConfigurationCommand::FileSave, QStringLiteral("alarms.alarms[0]"),
                   QUrl::fromLocalFile(alarm));
    config->modify(ConfigurationCommand::FileSave, QStringLiteral("logging.groups[0]"),
                   QUrl::fromLocalFile(group));
    QVERIFY(QFileInfo::exists(alarm) && QFileInfo::exists(group));

    QQuickItem *list = child(m_app.showPage(QStringLiteral("alarmSetup")), QStringLiteral("alarmList"));
    QVERIFY(list);
    const int count = list->property("count").toInt();
    QVERIFY(count >= 2);
    list->setProperty("currentIndex", 0);
    const auto importFile = [&](const QString &file) {
        QFileDialog *dialog = click(child(list, QStringLiteral("importButton"))) ? shownFileDialog()
                                                                                 : nullptr;
        auto *name = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name)
            return false;
        name->setText(file);
        QTest::keyClick(name, Qt::Key_Return);
        return waitForState([dialog] { return !dialog->isVisible(); });
    };

    TestSupport::LogCapture log;
    QVERIFY(importFile(group));
    WAIT_COMPARE(log.userFailures().size(), 1);
    QVERIFY2(log.userFailures().constFirst().contains(QStringLiteral("other.lgrp")),
             qPrintable(log.userFailures().constFirst()));
    QCOMPARE(list->property("count").toInt(), count);
    QCOMPARE(list->property("currentIndex").toInt(), 0);

    QVERIFY(importFile(alarm));
    WAIT_COMPARE(list->property("count").toInt(), count + 1);
    QCOMPARE(list->property("currentIndex").toInt(), count);
}

void TestPageFeatures::systemSummaryFollowsLiveStatus()
{
    QQuickItem *page = m_app.showPage(QStringLiteral("home"));
    QQuickItem *summary = child(page, QStringLiteral("systemSummary"));
    QVERIFY(summary && summary->isVisible());
    // The six groups the mount builds, side by side in order.
    QStringList groups;
    for (QQuickItem *name : itemsNamed(summary, QStringLiteral("summaryGroupName")))
        groups.append(name->property("text").toString());
    QCOMPARE(groups, (QStringList { "CAN", "LIN", "Serial", "Ethernet", "Volt Inputs",
                                    "Freq Inputs" }));

    const auto canItems = [summary] {
        QQuickItem *can = itemsNamed(summary, QStringLiteral("summaryGroup")).first();
        return itemsNamed(can, QStringLiteral("summaryItem"));
    };
    const auto statuses = [&] {
        QList<int> out;
        for (QQuickItem *item : canItems())
            out.append(item->property("status").toInt());
        return out;
    };
    // Two buses active (green), the third inactive (red), the fourth never reported (grey).
    WAIT_COMPARE(statuses(), (QList<int> { 2, 2, 1, 0 }));
    QStringList descriptions;
    for (QQuickItem *item : canItems())
        descriptions.append(item->property("description").toString());
    QCOMPARE(descriptions, (QStringList { "Powertrain", "Body", "", "" }));
    const QList<QQuickItem *> items = canItems();
    QCOMPARE(child(items[0], QStringLiteral("statusDot"))->property("color"),
             QVariant(QColor(QStringLiteral("#3fb950"))));
    QCOMPARE(child(items[2], QStringLiteral("statusDot"))->property("color"),
             QVariant(QColor(QStringLiteral("#e5534b"))));
    QVERIFY(items[3]->opacity() < 1 && items[0]->opacity() == 1);

    // The dots follow the live values: bus 1 drops out, bus 4 comes up, bus 2 says "not
    // configured".
    QList<LiveChannel> channels = m_sim.liveChannels();
    for (LiveChannel &channel : channels) {
        if (channel.id == DefaultDevice::statusChannel(DefaultDevice::CanBusStatus, 1))
            channel.base = 1;
        if (channel.id == DefaultDevice::statusChannel(DefaultDevice::CanBusStatus, 2))
            channel.base = 0;
    }
    channels.append({ DefaultDevice::statusChannel(DefaultDevice::CanBusStatus, 4), 2, 0, 1000, {} });
    m_sim.setLiveChannels(channels);
    WAIT_COMPARE(statuses(), (QList<int> { 1, 0, 1, 2 }));

    // A display configuration without voltage inputs, and with a group of its own whose item
    // describes itself by a field of a message at the document's root.
    api::DashFunctionConfig config = m_sim.functionConfig();
    config.mutable_analog()->clear_voltageconfigs();
    config.mutable_location()->set_startupmethod(api::AutoSelectUsingGPS);
    api::SystemSummary *own = config.mutable_systemsummary();
    while (own->busgroups_size() < 6)
        own->add_busgroups();
    api::BusGroup *extra = own->add_busgroups();
    extra->set_name("Location");
    extra->add_bussummary()->set_name("Start-up");
    extra->mutable_bussummary(0)->set_subnamepath("location.startupMethod");
    m_sim.setFunctionConfig(config);
    m_graph->device->readConfiguration();

    // A group without items shows its name only; groups after the six are kept.
    const auto groupItems = [summary](int group) {
        return itemsNamed(itemsNamed(summary, QStringLiteral("summaryGroup")).at(group),
                        QStringLiteral("summaryItem"));
    };
    WAIT_COMPARE(itemsNamed(summary, QStringLiteral("summaryGroup")).size(), 7);
    WAIT_COMPARE(groupItems(4).size(), 0);
    QCOMPARE(itemsNamed(summary, QStringLiteral("summaryGroupName")).at(4)->property("text").toString(),
             QStringLiteral("Volt Inputs"));
    QCOMPARE(groupItems(6).size(), 1);
    QCOMPARE(groupItems(6).first()->property("description").toString(),
             m_graph->config->read(QStringLiteral("location.startupMethod")).toString());
    QVERIFY(!groupItems(6).first()->property("description").toString().isEmpty());
    QCOMPARE(groupItems(6).first()->property("status").toInt(), 0);
}

// A transmitted frame made longer draws its new bytes at once, free, without a warning of the
// interface; one made shorter draws fewer.
void TestPageFeatures::frameDiagramFollowsTheFrameLength()
{
    ConfigurationPresenter *config = m_graph->config.get();
    const QString sets = QStringLiteral("canBuses[0].transmitGroups");
    config->modify(ConfigurationCommand::Append, sets, QVariantMap { { "name", "Dash" } });
    const QString frame = sets + QStringLiteral("[%1].configs").arg(config->size(sets) - 1);
    config->modify(ConfigurationCommand::Append, frame, QVariantMap { { "canId", 0x200 }, { "length", 1 } });
    config->modify(ConfigurationCommand::Append, frame + QStringLiteral("[0].signalConfigs"),
                   QVariantMap { { "bitStart", 0 }, { "length", 4 } });
    QQuickItem *page = m_app.showPage(QStringLiteral("canBus"));
    QVERIFY(page);
    QQuickItem *tabs = nullptr;
    WAIT_VERIFY((tabs = child(page, QStringLiteral("busTabs"))));
    tabs->setProperty("currentIndex", 2);
    QQuickItem *list = nullptr;
    WAIT_VERIFY((list = child(page, QStringLiteral("dataSetList"))));
    list->setProperty("currentIndex", config->size(sets) - 1);
    // The bits drawn, each with the signal that holds it (-1 for a free one).
    const auto bits = [page] {
        QMap<int, int> owners;
        QList<QQuickItem *> pending { page };
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            pending << item->childItems();
            if (item->isVisible() && item->property("bit").isValid() && item->property("owner").isValid())
                owners.insert(item->property("bit").toInt(), item->property("owner").toInt());
        }
        return owners;
    };
    WAIT_COMPARE(bits().size(), 8);
    QCOMPARE(bits().value(3), 0);
    QCOMPARE(bits().value(4), -1);

    config->modify(ConfigurationCommand::Edit, frame + QStringLiteral("[0].length"), 8);
    WAIT_COMPARE(bits().size(), 64);
    QCOMPARE(bits().value(0), 0);
    QCOMPARE(bits().value(63), -1);
    config->modify(ConfigurationCommand::Edit, frame + QStringLiteral("[0].length"), 2);
    WAIT_COMPARE(bits().size(), 16);
}

void TestPageFeatures::busTabsShowTheBusName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tab");
    QTest::newRow("no name") << "" << "CAN 1";
    QTest::newRow("a name of its own") << "Engine" << "CAN 1 - Engine";
    QTest::newRow("the tab's title without its space") << "CAN1" << "CAN 1 - CAN1";
    QTest::newRow("the tab's title") << "CAN 1" << "CAN 1 - CAN 1";
}

// A bus's tab is titled after its interface, followed by the bus's name whenever it has one.
void TestPageFeatures::busTabsShowTheBusName()
{
    QFETCH(QString, name);
    QFETCH(QString, tab);
    ConfigurationPresenter *config = m_graph->config.get();
    const QString path = QStringLiteral("canBuses[0].name");
    QCOMPARE(config->read(QStringLiteral("canBuses[0].address")).toString(), QStringLiteral("can0"));
    const QVariant before = config->read(path);
    config->modify(ConfigurationCommand::Edit, path, name);
    QQuickItem *page = m_app.showPage(QStringLiteral("canBus"));
    QVERIFY(page);
    WAIT_VERIFY(!itemsNamed(page, QStringLiteral("busTab")).isEmpty());
    WAIT_COMPARE(itemsNamed(page, QStringLiteral("busTab")).constFirst()->property("text").toString(),
                 tab);
    config->modify(ConfigurationCommand::Edit, path, before);
}

void TestPageFeatures::obd2ServiceTitles_data()
{
    QTest::addColumn<QVariantMap>("service");
    QTest::addColumn<QString>("title");
    QTest::newRow("a new service") << QVariantMap() << "Service 0x0 (Disabled)";
    QTest::newRow("one digit")
            << QVariantMap { { "serviceId", 1 }, { "enabled", true } } << "Service 0x1";
    QTest::newRow("two digits")
            << QVariantMap { { "serviceId", 0xAB }, { "enabled", true } } << "Service 0xAB";
    QTest::newRow("named")
            << QVariantMap { { "serviceId", 1 }, { "name", "Fuel" } } << "Fuel (Disabled)";
}

// The OBD-II client lists a service under its name, or without one under its number in
// hexadecimal digits as it is; the selected service's settings stand under their heading.
void TestPageFeatures::obd2ServiceTitles()
{
    QFETCH(QVariantMap, service);
    QFETCH(QString, title);
    ConfigurationPresenter *config = m_graph->config.get();
    const QString services = QStringLiteral("canBuses[0].obd2Client.services");
    const int before = config->size(services);
    config->modify(ConfigurationCommand::Append, services, service);
    QCOMPARE(config->size(services), before + 1);
    QQuickItem *page = m_app.showPage(QStringLiteral("canBus"));
    QVERIFY(page);
    QQuickItem *tabs = nullptr;
    WAIT_VERIFY((tabs = child(page, QStringLiteral("busTabs"))));
    tabs->setProperty("currentIndex", 3);
    QQuickItem *list = nullptr;
    WAIT_VERIFY((list = child(page, QStringLiteral("serviceList"))));
    list->setProperty("currentIndex", before);
    WAIT_COMPARE(itemsNamed(list, QStringLiteral("elementTitle")).size(), before + 1);
    WAIT_COMPARE(itemsNamed(list, QStringLiteral("elementTitle")).at(before)->property("text").toString(),
                 title);
    QQuickItem *heading = nullptr;
    WAIT_VERIFY((heading = child(list, QStringLiteral("serviceHeading"))) && heading->isVisible());
    QCOMPARE(heading->property("text").toString(), QStringLiteral("Service Configuration"));
    config->modify(ConfigurationCommand::Resize, services, before);
}

void TestPageFeatures::dataSetExportProposesItsName_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("receive data set") << "receiveGroups" << 1 << "exportButton" << ".vxcanrx";
    QTest::newRow("transmit data set") << "transmitGroups" << 2 << "exportButton" << ".vxcantx";
    QTest::newRow("as DBC") << "receiveGroups" << 1 << "exportDbcButton" << ".dbc";
}

// Exporting a CAN data set proposes the data set's name as the file's name.
void TestPageFeatures::dataSetExportProposesItsName()
{
    QFETCH(QString, list);
    QFETCH(int, tab);
    QFETCH(QString, button);
    QFETCH(QString, suffix);
    ConfigurationPresenter *config = m_graph->config.get();
    const QString sets = QStringLiteral("canBuses[0].") + list;
    const int before = config->size(sets);
    config->modify(ConfigurationCommand::Append, sets, QVariantMap { { "name", "Engine Bay" } });
    QQuickItem *page = m_app.showPage(QStringLiteral("canBus"));
    QVERIFY(page);
    QQuickItem *tabs = nullptr;
    WAIT_VERIFY((tabs = child(page, QStringLiteral("busTabs"))));
    tabs->setProperty("currentIndex", tab);
    QQuickItem *dataSets = nullptr;
    WAIT_VERIFY((dataSets = child(page, QStringLiteral("dataSetList"))));
    dataSets->setProperty("currentIndex", before);
    QQuickItem *exportButton = child(button == u"exportButton" ? dataSets : page, button);
    QFileDialog *dialog = click(exportButton) ? shownFileDialog() : nullptr;
    QVERIFY(dialog);
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    WAIT_COMPARE(name->text(), QStringLiteral("Engine Bay") + suffix);
    dialog->reject();
    WAIT_VERIFY(!dialog->isVisible());
    config->modify(ConfigurationCommand::Resize, sets, before);
}

int main(int argc, char *argv[])
{
    return TestSupport::runWindowTest<TestPageFeatures>(argc, argv);
}

#include "tst_pagefeatures.moc"
