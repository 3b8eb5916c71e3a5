// The undo steps of the whole application's pages, made as a user makes them against the display
// simulator on loopback: an import leaves the steps before it reachable, and a button that makes
// many changes with one press is one step.
#include "colorpickertypes.h"
#include "configurationpresenter.h"
#include "devicepresenter.h"
#include "devicesimulator.h"
#include "livedatalistmodel.h"
#include "logcapture.h"
#include "messages_dash.pb.h"
#include "objectgraph.h"
#include "pagecontrols.h"
#include "pagepresenter.h"
#include "statewait.h"
#include "tvquickview.h"
#include "visibleitems.h"
#include "widgetfiledialog.h"
#include "windowfixture.h"

#include <memory>

#include <QApplication>
#include <QFileInfo>
#include <QQuickItem>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

using TestSupport::itemNamed;

class TestUndoSteps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void importLeavesEarlierStepsReachable_data();
    void importLeavesEarlierStepsReachable();
    void addAllIsOneStep();
    void axisChangesAreOneStep_data();
    void axisChangesAreOneStep();

private:
    std::string document() const
    {
        return m_graph->config->functionConfiguration()->SerializeAsString();
    }

    QTemporaryDir m_files;
    TestSupport::WindowFixture m_app { QStringLiteral(FIXTURE_CHANNELS_DB) };
    std::unique_ptr<ObjectGraph> &m_graph = m_app.graph;
};

using TestSupport::WindowFixture;

void TestUndoSteps::initTestCase()
{
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_files.isValid());
    QVERIFY(m_app.startSimulator());
    QVERIFY(m_app.startConnectedApplication());
    QVERIFY(QTest::qWaitForWindowActive(m_app.window(), TestSupport::stateTimeoutMs()));

    // A screen and a layer of another configuration, exported for the imports.
    auto other = std::make_shared<api::DashFunctionConfig>();
    other->mutable_screens()->add_screenconfigs()->set_name("Race");
    api::Layer *layer = other->mutable_screens()->add_layers();
    layer->set_layerid(1);
    layer->set_name("Inner");
    m_app.mount(other);
    m_graph->device->exportScreen(QStringLiteral("screens.screenConfigs[0]"),
                                  QUrl::fromLocalFile(m_files.filePath(QStringLiteral("race.vxscreen"))));
    m_graph->device->exportLayer(QStringLiteral("screens.layers[0]"),
                                 QUrl::fromLocalFile(m_files.filePath(QStringLiteral("inner.vxlayer"))));
    QVERIFY(QFileInfo(m_files.filePath(QStringLiteral("race.vxscreen"))).size() > 0);
    QVERIFY(QFileInfo(m_files.filePath(QStringLiteral("inner.vxlayer"))).size() > 0);
}

void TestUndoSteps::init()
{
    WindowFixture::failOnQmlWarnings();
    // A dialog of its own window may have taken the activation, and with it the keys.
    QVERIFY(m_app.activate());
}

void TestUndoSteps::cleanupTestCase()
{
    QVERIFY(m_app.stop());
}

void TestUndoSteps::importLeavesEarlierStepsReachable_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("file");
    QTest::newRow("Screen Editor, Import Screen")
            << "displayScreenSetup" << "screenExchange" << "screens.screenConfigs" << "race.vxscreen";
    QTest::newRow("Layer Editor, Import Layer")
            << "displayLayersSetup" << "layerExchange" << "screens.layers" << "inner.vxlayer";
}

// The element shown renamed with the keys, Tab, a file imported through the page's Import button,
// then Ctrl+Z: the name the element had comes back, and Ctrl+Y takes the new one again. The import
// appends to the list the renamed element is in, and is no step itself.
void TestUndoSteps::importLeavesEarlierStepsReachable()
{
    QFETCH(QString, page);
    QFETCH(QString, bar);
    QFETCH(QString, list);
    QFETCH(QString, file);
    auto opened = std::make_shared<api::DashFunctionConfig>();
    api::ScreenConfig *screen = opened->mutable_screens()->add_screenconfigs();
    screen->set_name("Main");
    screen->set_screenwidth(1920);
    screen->set_screenheight(720);
    api::Layer *layer = opened->mutable_screens()->add_layers();
    layer->set_layerid(1);
    layer->set_name("Main");
    layer->set_width(600);
    layer->set_height(600);
    m_app.mount(opened);
    ConfigurationPresenter *config = m_graph->config.get();
    const QString name = list + QStringLiteral("[0].name");

    QQuickItem *shown = m_app.showPage(page);
    QVERIFY(shown);
    QQuickItem *control = nullptr;
    WAIT_VERIFY((control = controlOf(shown, name)));
    QQuickItem *input = itemNamed(control, QStringLiteral("configText"));
    QVERIFY(input);
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(input));
    WAIT_VERIFY(input->hasActiveFocus());
    QVERIFY(QMetaObject::invokeMethod(input, "selectAll"));
    typeInto(m_app.window(), QStringLiteral("Renamed"));
    QTest::keyClick(m_app.window(), Qt::Key_Tab);
    WAIT_COMPARE(config->read(name).toString(), QStringLiteral("Renamed"));

    const int before = config->size(list);
    QQuickItem *importButton = itemNamed(itemNamed(shown, bar), QStringLiteral("importButton"));
    QVERIFY(importButton);
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(importButton));
    QVERIFY(TestSupport::chooseInFileDialog(m_files.filePath(file)));
    WAIT_COMPARE(config->size(list), before + 1);
    QVERIFY(m_app.activate());

    TestSupport::LogCapture log;
    QTest::keyClick(m_app.window(), Qt::Key_Z, Qt::ControlModifier);
    WAIT_COMPARE(config->read(name).toString(), QStringLiteral("Main"));
    QVERIFY2(!log.contains(QStringLiteral("Invalid path")),
             qPrintable(log.lines().filter(QStringLiteral("Invalid path")).join(u'\n')));
    // What came stays: the import is no step.
    QCOMPARE(config->size(list), before + 1);
    QTest::keyClick(m_app.window(), Qt::Key_Y, Qt::ControlModifier);
    WAIT_COMPARE(config->read(name).toString(), QStringLiteral("Renamed"));
    QCOMPARE(config->size(list), before + 1);
}

// "Add All Live Data Channels at" adds every live channel the group lacks with one press: one
// Ctrl+Z takes them all back, and Ctrl+Y brings them all again.
void TestUndoSteps::addAllIsOneStep()
{
    QVERIFY(m_app.readFromDisplay());
    ConfigurationPresenter *config = m_graph->config.get();
    if (config->size(QStringLiteral("logging.groups")) == 0)
        config->modify(ConfigurationCommand::Append, QStringLiteral("logging.groups"),
                       QVariantMap { { QStringLiteral("name"), QStringLiteral("Engine") } });
    const QString listPath = QStringLiteral("logging.groups[0].channels");
    config->modify(ConfigurationCommand::Resize, listPath, 0);
    LiveDataListModel *live = m_graph->liveDataListModel.get();
    WAIT_VERIFY(live->rowCount() >= 3);

    QQuickItem *page = m_app.showPage(QStringLiteral("logging"));
    QVERIFY(page);
    QQuickItem *add = nullptr;
    WAIT_VERIFY((add = itemNamed(page, QStringLiteral("addAllLiveChannels"))));
    const std::string before = document();
    QVERIFY(QMetaObject::invokeMethod(add, "clicked"));
    QVERIFY(config->size(listPath) >= 3);
    const std::string after = document();

    QTest::keyClick(m_app.window(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(config->size(listPath), 0);
    QVERIFY(document() == before);
    QTest::keyClick(m_app.window(), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(config->size(listPath) >= 3);
    QVERIFY(document() == after);
}

void TestUndoSteps::axisChangesAreOneStep_data()
{
    // What the user does in the axis setup of a table: "type" a breakpoint below the one before
    // it, "clear" the column axis with its button, or "pick" no channel for it.
    QTest::addColumn<QString>("how");
    // The column breakpoints then.
    QTest::addColumn<QVariantList>("headers");
    QTest::newRow("breakpoint typed out of order: sorted")
            << "type" << QVariantList { 500.0, 2500.0, 3500.0, 5000.0 };
    QTest::newRow("Clear") << "clear" << QVariantList { 0.0 };
    QTest::newRow("no channel: the axis cleared") << "pick" << QVariantList { 0.0 };
}

// Each is one change of the user's: one Ctrl+Z gives back the axis as it was, and Ctrl+Y the
// axis the change made.
void TestUndoSteps::axisChangesAreOneStep()
{
    QFETCH(QString, how);
    QFETCH(QVariantList, headers);
    auto opened = std::make_shared<api::DashFunctionConfig>();
    opened->mutable_tablechannels()->add_tablechannels()->set_name("Boost");
    m_app.mount(opened);
    ConfigurationPresenter *config = m_graph->config.get();
    const QString table = QStringLiteral("tableChannels.tableChannels[0].table");
    config->modify(ConfigurationCommand::TableResize, table, QSize(4, 2));
    for (int i = 0; i < 4; ++i)
        config->modify(ConfigurationCommand::Edit, table + QStringLiteral(".columnHeaders[%1]").arg(i),
                       500.0 + 1000.0 * i);
    config->modify(ConfigurationCommand::Edit, table + QStringLiteral(".columnChannelId"), 16777316u);
    const std::string before = document();

    QQuickItem *page = m_app.showPage(QStringLiteral("tables"));
    QVERIFY(page);
    QQuickItem *opener = nullptr;
    WAIT_VERIFY((opener = itemNamed(page, QStringLiteral("configureAxesButton"))));
    QVERIFY(QMetaObject::invokeMethod(opener, "clicked"));
    QQuickItem *overlay = m_app.window()->contentItem();
    if (how == QLatin1String("type")) {
        QQuickItem *cell = nullptr;
        WAIT_VERIFY((cell = controlOf(overlay, table + QStringLiteral(".columnHeaders[1]"))));
        QQuickItem *input = itemNamed(cell, QStringLiteral("configNumber"));
        QVERIFY(input);
        WAIT_VERIFY(standsStill(input));
        QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(input));
        WAIT_VERIFY(input->hasActiveFocus());
        QVERIFY(QMetaObject::invokeMethod(input, "selectAll"));
        typeInto(m_app.window(), QStringLiteral("5000"));
        QTest::keyClick(m_app.window(), Qt::Key_Tab);
    } else if (how == QLatin1String("clear")) {
        QQuickItem *clear = nullptr;
        WAIT_VERIFY((clear = itemNamed(overlay, QStringLiteral("clearAxisButton"))));
        QVERIFY(QMetaObject::invokeMethod(clear, "clicked"));
    } else {
        QQuickItem *picker = nullptr;
        WAIT_VERIFY((picker = controlOf(overlay, table + QStringLiteral(".columnChannelId"))));
        QQuickItem *face = itemNamed(picker, QStringLiteral("configChannel"));
        QVERIFY(face);
        QVERIFY(QMetaObject::invokeMethod(face, "picked", Q_ARG(QVariant, 0)));
    }
    // Closed, and the keys are the page's again: a typed axis is put in order as they leave it.
    QQuickItem *setup = itemNamed(page, QStringLiteral("axisSetup"));
    QVERIFY(setup);
    QTest::keyClick(m_app.window(), Qt::Key_Escape);
    WAIT_VERIFY(!setup->property("active").toBool());
    WAIT_COMPARE(config->read(table + QStringLiteral(".columnHeaders")).toList(), headers);
    const std::string after = document();

    QTest::keyClick(m_app.window(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(config->read(table + QStringLiteral(".columnHeaders")).toList(),
             (QVariantList { 500.0, 1500.0, 2500.0, 3500.0 }));
    QVERIFY(document() == before);
    QTest::keyClick(m_app.window(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(config->read(table + QStringLiteral(".columnHeaders")).toList(), headers);
    QVERIFY(document() == after);
}

int main(int argc, char *argv[])
{
    return TestSupport::runWindowTest<TestUndoSteps>(argc, argv);
}

#include "tst_undosteps.moc"
