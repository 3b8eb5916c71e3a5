// The screen and layer editors of the whole application against the display simulator on
// loopback: the canvas draws the display's screens, the pointer grabs the gauge drawn under it, a
// drag undoes with the window's keys, the test slider moves the drawing, and the export bar
// follows the screen or layer shown.
#include "channelmanager.h"
#include "colorpickertypes.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "devicepresenter.h"
#include "filespresenter.h"
#include "gaugekinds.h"
#include "messages_dash.pb.h"
#include "objectgraph.h"
#include "pagecontrols.h"
#include "pagepresenter.h"
#include "settingspresenter.h"
#include "statewait.h"
#include "tvquickview.h"
#include "visibleitems.h"
#include "windowfixture.h"

#include <cmath>
#include <memory>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QJSValue>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <QTranslator>
#include <QtQml/QQmlExtensionPlugin>

// Drives the running application with mouse and key events, then checks both what its window shows
// and what the configuration holds. A typical test builds an api::DashFunctionConfig, hands it to
// mount(), opens an editor page, finds items by object name, acts on them and reads the result
// back through ConfigurationPresenter by path. One application serves the whole run, so the
// document, the page and the window size carry over from one test to the next. The WAIT_ macros
// cover what settles later, while a plain QCOMPARE straight after an event also asserts that the
// change is immediate.
Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

namespace {

// Path of the first screen's gauge list. Tests append an index and a field to it, so screenGauges
// + "[0].xPos" reads the x position of the first gauge.
const QString screenGauges = QStringLiteral("screens.screenConfigs[0].gaugeConfigs");

using TestSupport::itemNamed;
using TestSupport::itemsNamed;
using TestSupport::stateTimeoutMs;

// Calls a method or emits a signal by its name. A null object gives false, as does a name the
// object lacks, so a lookup that finds nothing can be passed straight in and fails the surrounding
// QVERIFY instead of crashing.
bool invoke(QObject *object, const char *method, QGenericArgument argument = QGenericArgument())
{
    return object && QMetaObject::invokeMethod(object, method, argument);
}

// Scrolls the page so that the item's top shows, as a user scrolls to it.
void bringIntoView(QQuickItem *item)
{
    // The search starts at the parent, so an item that is itself a flickable is scrolled within
    // the one around it. The item must not be null.
    QQuickItem *flickable = item->parentItem();
    while (flickable && !flickable->inherits("QQuickFlickable"))
        flickable = flickable->parentItem();
    // An item outside any flickable cannot be scrolled, so it stays where it is.
    if (!flickable)
        return;
    QQuickItem *content = flickable->property("contentItem").value<QQuickItem *>();
    // Measured in the content's own coordinates, which do not change with the current scroll
    // position.
    const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
    // The furthest the page can scroll. It is held at 0 for content shorter than the flickable,
    // because std::clamp needs its upper bound not to be below its lower one.
    const qreal most = std::max(0.0, flickable->property("contentHeight").toReal() - flickable->height());
    // Leaves a margin of 20 above the item where the page allows it. With content 1000 high in a
    // flickable of 600 the limit is 400: an item at 300 gives 280, one at 700 gives 400 and then
    // shows lower down in the view.
    flickable->setProperty("contentY", std::clamp(top - 20, 0.0, most));
}

// A bar gauge of 400 by 300 that the tests use as their standard gauge. Its size matters to them:
// placed at (100, 100) or at (300, 200) it covers the area point (400, 300), where the drags
// start. Tests of other types start from it too, then change the type and usually clear the bar
// settings.
api::GaugeConfig bar(int x, int y, int z)
{
    api::GaugeConfig g;
    g.set_type(api::Bar);
    g.set_xpos(x);
    g.set_ypos(y);
    g.set_w(400);
    g.set_h(300);
    g.set_zlayer(z);
    g.set_opacity(100);
    g.set_testvaluemax(100);
    // Half of the test maximum, so the bar is drawn partly filled.
    g.set_testvalue(50);
    g.mutable_barconfig()->set_maxvalue(100);
    g.mutable_barconfig()->set_colour("#3080ff");
    return g;
}

}

// Qt Test runs the private slots in the order declared here, and calls a slot ending in _data to
// fill the rows of the test of that name. The order matters for displayScreensAreDrawn(): it
// mounts nothing and needs the configuration of the connected display, which the tests after it
// replace with documents of their own.
class TestScreenEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void displayScreensAreDrawn();
    void dragGrabsTheGaugeUnderThePointer();
    void undoKeyRevertsADrag();
    void redoKeysInTheEditors_data();
    void redoKeysInTheEditors();
    void pastedGaugeIsOneStep();
    void selectingGaugesWritesNothing();
    void everyTypeShowsItsOwnSettings();
    void everyTypeSizedAsItsKindSays_data();
    void everyTypeSizedAsItsKindSays();
    void edgeDrags_data();
    void edgeDrags();
    void pivotDragsOnTheHalfPixelGrid();
    void testSliderMovesTheDrawing();
    void exportFollowsTheElementShown();
    void gaugeTitlesInAnotherLanguage();
    void longScreenNameIsCutWithAnEllipsis_data();
    void longScreenNameIsCutWithAnEllipsis();
    void canvasAndSliderShowTogether_data();
    void canvasAndSliderShowTogether();
    void layerGroupHasOneDefault();
    void zPositionStepsByTheKeys();
    void gaugeListGroupsByType();

private:
    void mount(const std::shared_ptr<google::protobuf::Message> &document);
    QPoint onCanvas(QQuickItem *canvas, const QPointF &areaPoint) const;
    QQuickItem *showScreenOf(const api::GaugeConfig &gauge);
    QQuickItem *showEditorOf(const QString &page, const api::GaugeConfig &gauge);
    void drag(const QPoint &from, const QPoint &by);

    // Must stand before m_graph, since members are initialised in the order of their declaration
    // and m_graph refers into this one.
    TestSupport::WindowFixture m_app { QStringLiteral(FIXTURE_CHANNELS_DB) };
    // A reference to the fixture's pointer rather than a copy of the object's address, so it
    // follows the graph that the fixture creates later, in initTestCase().
    std::unique_ptr<ObjectGraph> &m_graph = m_app.graph;
};

using TestSupport::WindowFixture;

// The simulator starts first because the application is started as one connected to it. If either
// check fails, Qt Test runs none of the tests.
void TestScreenEditor::initTestCase()
{
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_app.startSimulator());
    QVERIFY(m_app.startConnectedApplication());
}

// Qt Test calls this before each test and each data row, so the demand for no QML warnings is set
// anew for each of them and not just for initTestCase().
void TestScreenEditor::init()
{
    WindowFixture::failOnQmlWarnings();
}

// Runs after the last test; wrapping stop() in QVERIFY makes a failed shutdown fail the run.
void TestScreenEditor::cleanupTestCase()
{
    QVERIFY(m_app.stop());
}

// Makes the document the application's active configuration. The order counts: the home page is
// shown first, so the editor page is left before its document is replaced, and the caller's later
// showPage() enters the editor with the new document in place.
void TestScreenEditor::mount(const std::shared_ptr<google::protobuf::Message> &document)
{
    m_graph->pagePresenter->setPage(QStringLiteral("home"));
    m_graph->config->setBinaryConfiguration(document);
    m_graph->config->setActive(true);
}

// The window's point of a point of the screen's area.
QPoint TestScreenEditor::onCanvas(QQuickItem *canvas, const QPointF &areaPoint) const
{
    // Window pixels per area pixel. On a canvas 960 wide showing an area of 1920 the scale is 0.5,
    // so the area point (400, 300) lies at (200, 150) of the canvas, which mapToScene() then
    // shifts to the canvas's place in the window.
    const qreal scale = canvas->width() / canvas->property("areaWidth").toReal();
    return canvas->mapToScene(areaPoint * scale).toPoint();
}

// The screen or layer editor on a screen and a layer of the one gauge, selected, with the
// canvas in view.
QQuickItem *TestScreenEditor::showEditorOf(const QString &key, const api::GaugeConfig &gauge)
{
    auto document = std::make_shared<api::DashFunctionConfig>();
    api::ScreenConfig *screen = document->mutable_screens()->add_screenconfigs();
    screen->set_screenwidth(1920);
    screen->set_screenheight(720);
    *screen->add_gaugeconfigs() = gauge;
    // The layer holds the same gauge at the same place as the screen, so a test can run unchanged
    // on either page and differ just in the path it reads.
    api::Layer *layer = document->mutable_screens()->add_layers();
    layer->set_layerid(1);
    layer->set_name("Layer");
    layer->set_width(1920);
    layer->set_height(720);
    *layer->add_gaugeconfigs() = gauge;
    mount(document);
    QQuickItem *page = m_app.showPage(key);
    QQuickItem *canvas = page ? itemNamed(page, QStringLiteral("screenCanvas")) : nullptr;
    // Callers have to check for null: the page may not have opened, or may hold no canvas.
    if (!canvas)
        return nullptr;
    // The first row of the gauge list is the one gauge of the document; making it current selects
    // it on the canvas.
    itemNamed(page, QStringLiteral("gaugeList"))->setProperty("currentIndex", 0);
    bringIntoView(canvas);
    // The image is thrown away. Rendering a frame makes the window lay itself out after the
    // scroll, so the positions that callers map to window points are the final ones.
    m_graph->view->grabWindow();
    return canvas;
}

// The screen editor on a screen of the one gauge, selected, with the canvas in view.
QQuickItem *TestScreenEditor::showScreenOf(const api::GaugeConfig &gauge)
{
    // Follows the steps of showEditorOf(), but the document has no layer, so it suits tests that
    // concern the screen editor alone.
    auto document = std::make_shared<api::DashFunctionConfig>();
    api::ScreenConfig *screen = document->mutable_screens()->add_screenconfigs();
    screen->set_screenwidth(1920);
    screen->set_screenheight(720);
    *screen->add_gaugeconfigs() = gauge;
    mount(document);
    QQuickItem *page = m_app.showPage(QStringLiteral("displayScreenSetup"));
    QQuickItem *canvas = page ? itemNamed(page, QStringLiteral("screenCanvas")) : nullptr;
    // As in showEditorOf(), null tells the caller that the page or its canvas did not come up.
    if (!canvas)
        return nullptr;
    itemNamed(page, QStringLiteral("gaugeList"))->setProperty("currentIndex", 0);
    bringIntoView(canvas);
    m_graph->view->grabWindow();
    return canvas;
}

// A drag of the left button in steps, as a hand moves.
void TestScreenEditor::drag(const QPoint &from, const QPoint &by)
{
    // Both arguments are in window pixels, so a distance in the screen's area has to be multiplied
    // by the canvas scale before it is passed in.
    QTest::mousePress(m_graph->view.get(), Qt::LeftButton, Qt::NoModifier, from);
    // Multiplies before dividing, because dividing a QPoint rounds. For a distance of (33, 17) the
    // fifth step is (165, 85) / 10, rounded to (17, 9), and the tenth is exactly (33, 17).
    // Dividing first would give steps of (3, 2) and end at (30, 20).
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(m_graph->view.get(), from + by * step / 10);
    // Released at the point of the tenth move, so the release itself adds no further movement.
    QTest::mouseRelease(m_graph->view.get(), Qt::LeftButton, Qt::NoModifier, from + by);
}

// The display's screens as it draws them: one drawing item per gauge, of the gauge's type, with
// the display's images.
void TestScreenEditor::displayScreensAreDrawn()
{
    QQuickItem *page = m_app.showPage(QStringLiteral("displayScreenSetup"));
    QVERIFY(page);
    QQuickItem *view = nullptr;
    // The assignment sits inside the waited condition, so the lookup is repeated until the item
    // exists.
    WAIT_VERIFY((view = itemNamed(page, QStringLiteral("screenView"))));
    // The presenter hands out the base message type. The cast is unchecked and holds because the
    // function configuration is an api::DashFunctionConfig, as it is for the documents mounted
    // here.
    const auto *document = static_cast<const api::DashFunctionConfig *>(
            m_graph->config->functionConfiguration().get());
    const api::ScreenConfig &screen = document->screens().screenconfigs(0);
    // Drawing items may appear after the page does, so the count has to match before the items are
    // asked for by index.
    WAIT_COMPARE(view->property("count").toInt(), screen.gaugeconfigs_size());
    // Maps a gauge type to the class its drawing item must be or derive from. A type used on the
    // display's first screen needs an entry, since value() returns a null name for a type that is
    // not listed.
    const QHash<int, const char *> classes {
        { api::Image, "ImageGauge" }, { api::Dial, "DialGauge" }, { api::Value, "ValueGauge" },
        { api::Text, "TextGauge" }, { api::Time, "TimeGauge" }, { api::Bar, "BarGauge" },
    };
    // Item i must belong to gauge i, so the loop checks the order of the drawing items along with
    // their classes.
    for (int i = 0; i < screen.gaugeconfigs_size(); ++i) {
        QQuickItem *item = nullptr;
        QVERIFY(QMetaObject::invokeMethod(view, "gaugeItem", Q_RETURN_ARG(QQuickItem *, item),
                                          Q_ARG(int, i)));
        QVERIFY(item && item->inherits(classes.value(screen.gaugeconfigs(i).type())));
    }

    // The display's banner image across the top of the screen is drawn, not an outline: counted
    // on a fresh frame each time until the image has come from the display.
    bringIntoView(view);
    // Converts area units to the view's units; at a scale of 0.5 the banner's 760 by 40 at (20,
    // 20) becomes 380 by 20 at (10, 10).
    const qreal scale = view->property("scaleFactor").toReal();
    const QRect banner = view->mapRectToScene(QRectF(20 * scale, 20 * scale, 760 * scale, 40 * scale))
                                 .toRect();
    // The rectangle must lie wholly within the grabbed image, as the count below reads its pixels
    // by coordinate and a position outside the image has no valid pixel.
    QVERIFY(m_graph->view->grabWindow().rect().contains(banner));
    // Grabs the window anew on each call, which lets the wait below see the image once it has
    // arrived. A pixel counts as coloured above a saturation of 60 out of 255, so greys, black and
    // white do not count.
    const auto colouredPixels = [&] {
        const QImage window = m_graph->view->grabWindow();
        int coloured = 0;
        for (int y = banner.top(); y <= banner.bottom(); ++y)
            for (int x = banner.left(); x <= banner.right(); ++x)
                coloured += QColor(window.pixel(x, y)).saturation() > 60 ? 1 : 0;
        return coloured;
    };
    // More than half of the rectangle must be coloured: for 380 by 20 that is over 3800 of 7600
    // pixels. A thin outline around an empty box stays far below that.
    WAIT_VERIFY2(colouredPixels() > banner.width() * banner.height() / 2,
                 qPrintable(QString::number(colouredPixels())));
}

// A drag that starts where a higher gauge covers the selected one moves the higher one.
void TestScreenEditor::dragGrabsTheGaugeUnderThePointer()
{
    // The bars cover x 100 to 500, y 100 to 400 and x 300 to 700, y 200 to 500, so they share the
    // region from (300, 200) to (500, 400). The second has the higher z layer, 5 against 0.
    auto document = std::make_shared<api::DashFunctionConfig>();
    api::ScreenConfig *screen = document->mutable_screens()->add_screenconfigs();
    screen->set_name("Overlapping");
    screen->set_screenwidth(1920);
    screen->set_screenheight(720);
    *screen->add_gaugeconfigs() = bar(100, 100, 0);
    *screen->add_gaugeconfigs() = bar(300, 200, 5);
    mount(document);
    ConfigurationPresenter *config = m_graph->config.get();

    QQuickItem *page = m_app.showPage(QStringLiteral("displayScreenSetup"));
    QVERIFY(page);
    QQuickItem *canvas = nullptr;
    WAIT_VERIFY((canvas = itemNamed(page, QStringLiteral("screenCanvas"))));
    QQuickItem *gauges = itemNamed(page, QStringLiteral("gaugeList"));
    QVERIFY(gauges);
    // Selects the lower gauge on purpose. If a drag moved the selected gauge instead of the
    // topmost one, the checks at the end would show it.
    gauges->setProperty("currentIndex", 0);
    bringIntoView(canvas);
    QVERIFY(QTest::qWaitForWindowExposed(m_graph->view.get(), stateTimeoutMs()));
    m_graph->view->grabWindow();

    // Both gauges lie under (400, 300) of the area; the second is drawn over the first.
    const QPoint start = onCanvas(canvas, QPointF(400, 300));
    // A start outside the window would mean that the canvas was not scrolled into view, and the
    // drag would miss it.
    QVERIFY(QRect(QPoint(0, 0), m_graph->view->size()).contains(start));
    // Ten moves of (8, 4) add up to the (80, 40) at which the button is released.
    QTest::mousePress(m_graph->view.get(), Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(m_graph->view.get(), start + QPoint(8 * step, 4 * step));
    QTest::mouseRelease(m_graph->view.get(), Qt::LeftButton, Qt::NoModifier, start + QPoint(80, 40));

    // The gauge that was selected when the drag began has to stay exactly where it was.
    QCOMPARE(config->read(screenGauges + "[0].xPos").toInt(), 100);
    QCOMPARE(config->read(screenGauges + "[0].yPos").toInt(), 100);
    // The distance in area pixels depends on how large the canvas is drawn, so the bound is loose.
    // At a scale of 0.5 the 80 window pixels are 160 of the area and x goes from 300 to about 460;
    // 330 is passed at any scale below about 2.6.
    QVERIFY(config->read(screenGauges + "[1].xPos").toInt() > 330);
    QVERIFY(config->read(screenGauges + "[1].yPos").toInt() > 215);
    // Pressing on the upper gauge also selects it, so the list moves from row 0 to row 1.
    QCOMPARE(gauges->property("currentIndex").toInt(), 1);
}

// The window's undo key reverts a drag at once, with the focus where the page put it.
void TestScreenEditor::undoKeyRevertsADrag()
{
    QQuickItem *canvas = showScreenOf(bar(300, 200, 0));
    QVERIFY(canvas);
    // The canvas must not hold the focus; otherwise the test would not show that the undo key
    // works for the window as a whole.
    QVERIFY(!canvas->hasActiveFocus());
    drag(onCanvas(canvas, QPointF(400, 300)), QPoint(80, 40));
    ConfigurationPresenter *config = m_graph->config.get();
    QVERIFY(config->read(screenGauges + "[0].xPos").toInt() > 330);

    QTest::keyClick(m_graph->view.get(), Qt::Key_Z, Qt::ControlModifier);
    // One key press brings back both coordinates although the drag sent ten moves, so the entire
    // drag is one undo step.
    QCOMPARE(config->read(screenGauges + "[0].xPos").toInt(), 300);
    QCOMPARE(config->read(screenGauges + "[0].yPos").toInt(), 200);
}

// Four rows: each of the two editor pages with each of the two redo keys. The path of the gauge
// list goes with the page, as screens and layers are held in separate lists.
void TestScreenEditor::redoKeysInTheEditors_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("gauges");
    QTest::addColumn<int>("modifiers");
    for (const char *page : { "displayScreenSetup", "displayLayersSetup" }) {
        const QString gauges = QString::fromLatin1(page) == "displayScreenSetup"
                ? screenGauges
                : QStringLiteral("screens.layers[0].gaugeConfigs");
        // The modifiers travel as an int to match the column type and are turned back into
        // Qt::KeyboardModifiers in the test.
        QTest::addRow("%s, Ctrl+Y", page) << page << gauges << int(Qt::ControlModifier);
        QTest::addRow("%s, Ctrl+Shift+Z", page)
                << page << gauges << int(Qt::ControlModifier | Qt::ShiftModifier);
    }
}

// In the screen and the layer editor the window's keys undo a drag and redo it, with either
// redo key.
void TestScreenEditor::redoKeysInTheEditors()
{
    QFETCH(QString, page);
    QFETCH(QString, gauges);
    QFETCH(int, modifiers);
    // The document has the gauge on a screen and in a layer, so either page finds one at (300,
    // 200).
    QQuickItem *canvas = showEditorOf(page, bar(300, 200, 0));
    QVERIFY(canvas);
    drag(onCanvas(canvas, QPointF(400, 300)), QPoint(80, 40));
    ConfigurationPresenter *config = m_graph->config.get();
    // Where the drag ends depends on the canvas scale, so the place reached is recorded here and
    // the redo is compared with it, not with a fixed number.
    const int movedX = config->read(gauges + "[0].xPos").toInt();
    const int movedY = config->read(gauges + "[0].yPos").toInt();
    QVERIFY(movedX > 330);

    QTest::keyClick(m_graph->view.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(config->read(gauges + "[0].xPos").toInt(), 300);
    // Shift tells the rows apart: with it the redo key is Ctrl+Shift+Z, without it Ctrl+Y.
    const Qt::Key redo = modifiers & Qt::ShiftModifier ? Qt::Key_Z : Qt::Key_Y;
    QTest::keyClick(m_graph->view.get(), redo, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(config->read(gauges + "[0].xPos").toInt(), movedX);
    QCOMPARE(config->read(gauges + "[0].yPos").toInt(), movedY);
}

// A pasted gauge lands 20 right of and below the one it copies, and one undo takes the paste
// back whole: no gauge more, none moved.
void TestScreenEditor::pastedGaugeIsOneStep()
{
    QQuickItem *canvas = showScreenOf(bar(300, 200, 0));
    QVERIFY(canvas);
    QQuickItem *page = m_app.showPage(QStringLiteral("displayScreenSetup"));
    QQuickItem *gauges = itemNamed(page, QStringLiteral("gaugeList"));
    QVERIFY(gauges);
    ConfigurationPresenter *config = m_graph->config.get();
    // The serialised document is kept whole, so the comparison after the undo covers all of its
    // fields and not just the number of gauges.
    const std::string before = config->functionConfiguration()->SerializeAsString();
    // Clicked as a user clicks them.
    for (const char *button : { "copyButton", "pasteButton" }) {
        QQuickItem *item = itemNamed(gauges, QString::fromLatin1(button));
        QVERIFY(item);
        // Each button is scrolled into view just before its click, as the click goes to a point of
        // the window and the scroll for one button may move the other.
        bringIntoView(item);
        QTest::mouseClick(m_graph->view.get(), Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }
    WAIT_COMPARE(config->size(screenGauges), 2);
    // The copied gauge stands at (300, 200), so with the offset of 20 each way the paste is at
    // (320, 220).
    QCOMPARE(config->read(screenGauges + "[1].xPos").toInt(), 320);
    QCOMPARE(config->read(screenGauges + "[1].yPos").toInt(), 220);

    QTest::keyClick(m_graph->view.get(), Qt::Key_Z, Qt::ControlModifier);
    // If adding the gauge and shifting it were two undo steps, one key press would leave two
    // gauges here, the second back at (300, 200).
    QCOMPARE(config->size(screenGauges), 1);
    QCOMPARE(config->functionConfiguration()->SerializeAsString(), before);
    QTest::keyClick(m_graph->view.get(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(config->size(screenGauges), 2);
    // The redo has to bring back the shifted position too, not merely the additional gauge.
    QCOMPARE(config->read(screenGauges + "[1].xPos").toInt(), 320);
}

// Showing the settings of one gauge after another's, whatever their types hold, writes nothing:
// a camera after a layer group gets no layer group settings, a bar after a multi-image no images.
void TestScreenEditor::selectingGaugesWritesNothing()
{
    auto document = std::make_shared<api::DashFunctionConfig>();
    api::ScreenConfig *screen = document->mutable_screens()->add_screenconfigs();
    screen->set_screenwidth(1920);
    screen->set_screenheight(720);
    // bar() supplies the common fields; clearing the bar settings leaves the gauge with those of
    // its new type alone.
    api::GaugeConfig group = bar(100, 100, 0);
    group.set_type(api::LayerGroup);
    group.clear_barconfig();
    group.mutable_layergroupconfig()->set_name("Group");
    group.mutable_layergroupconfig()->add_layerconfigs()->set_layerid(1);
    api::GaugeConfig camera = bar(600, 100, 0);
    // The camera gets no settings message at all, which makes it the gauge on which a stray write
    // by the editor would show most plainly.
    camera.set_type(api::Camera);
    camera.clear_barconfig();
    api::GaugeConfig images = bar(100, 400, 0);
    images.set_type(api::MultiImage);
    images.clear_barconfig();
    images.mutable_multiimageconfig()->add_images()->set_filename("on.png");
    // The order fixes the indices used below: 0 is the layer group, 1 the camera, 2 the
    // multi-image and 3 the bar. The typeFields array has to keep the same order.
    for (const api::GaugeConfig &gauge : { group, camera, images, bar(600, 400, 0) })
        *screen->add_gaugeconfigs() = gauge;
    mount(document);
    QQuickItem *page = m_app.showPage(QStringLiteral("displayScreenSetup"));
    QVERIFY(page);
    QQuickItem *gauges = nullptr;
    WAIT_VERIFY((gauges = itemNamed(page, QStringLiteral("gaugeList"))));
    WAIT_COMPARE(gauges->property("currentIndex").toInt(), 0);
    QQuickItem *settings = nullptr;
    WAIT_VERIFY((settings = itemNamed(page, QStringLiteral("typeSettings"))));
    ConfigurationPresenter *config = m_graph->config.get();
    // Taken once the first gauge's settings are up, as the state that no later selection may
    // alter.
    const std::string shown = config->functionConfiguration()->SerializeAsString();

    const char *const typeFields[] = { "layerGroupConfig", "cameraConfig", "multiImageConfig",
                                       "barConfig" };
    // Path of the settings now shown, or an empty string while no editor is loaded, so the wait
    // below can go on polling during a change of editor.
    const auto shownPath = [settings] {
        QObject *editor = settings->property("item").value<QObject *>();
        return editor ? editor->property("path").toString() : QString();
    };
    // With gauge 0 selected at the start, the sequence takes in group to camera, camera to images,
    // images to bar, bar to group, group to bar and bar to camera.
    for (const int index : { 1, 2, 3, 0, 3, 1 }) {
        gauges->setProperty("currentIndex", index);
        // Waits until the editor belongs to the newly selected gauge. Comparing the document
        // earlier would test it before the change of editor had a chance to write.
        WAIT_COMPARE(shownPath(), QStringLiteral("%1[%2].%3").arg(screenGauges).arg(index)
                                          .arg(QLatin1String(typeFields[index])));
        QVERIFY2(config->functionConfiguration()->SerializeAsString() == shown,
                 qPrintable(QStringLiteral("after gauge %1").arg(index)));
    }
    const auto *held = static_cast<const api::DashFunctionConfig *>(
            config->functionConfiguration().get());
    // Asks directly for the two messages that the previously shown editor could have left behind:
    // layer group settings on the camera and images on the bar.
    QVERIFY(!held->screens().screenconfigs(0).gaugeconfigs(1).has_layergroupconfig());
    QVERIFY(!held->screens().screenconfigs(0).gaugeconfigs(3).has_multiimageconfig());
}

// Each gauge type's own settings stand apart, under the type's name: selecting a gauge of every
// type of the schema in turn shows its settings message (`barConfig` for a bar), and the
// properties every gauge has show no type's settings.
void TestScreenEditor::everyTypeShowsItsOwnSettings()
{
    auto document = std::make_shared<api::DashFunctionConfig>();
    api::ScreenConfig *screen = document->mutable_screens()->add_screenconfigs();
    screen->set_screenwidth(1920);
    screen->set_screenheight(720);
    // The types are read from the schema's own enum, so a type added there is covered without a
    // change to this test.
    const google::protobuf::EnumDescriptor *types = api::GaugeType_descriptor();
    QStringList settingsFields;
    for (int i = 0; i < types->value_count(); ++i) {
        const google::protobuf::EnumValueDescriptor *type = types->value(i);
        if (type->number() == api::NoGauge)
            continue;
        // Derives the settings field from the type's name: "Bar" becomes "BarConfig" and then
        // "barConfig". The check below fails for a type whose field does not follow this pattern.
        QString field = QString::fromStdString(type->name()) + QStringLiteral("Config");
        field[0] = field[0].toLower();
        QVERIFY2(api::GaugeConfig::descriptor()->FindFieldByName(field.toStdString()),
                 qPrintable(field));
        // NoGauge is skipped before both the name and the gauge are added, so entry n of
        // settingsFields always belongs to gauge n of the screen.
        settingsFields.append(field);
        // The offset of 20 per type keeps the gauges from lying exactly on top of one another.
        api::GaugeConfig gauge = bar(20 * i, 20 * i, 0);
        gauge.clear_barconfig();
        gauge.set_type(api::GaugeType(type->number()));
        *screen->add_gaugeconfigs() = gauge;
    }
    mount(document);
    QQuickItem *page = m_app.showPage(QStringLiteral("displayScreenSetup"));
    QVERIFY(page);
    QQuickItem *gauges = nullptr;
    QQuickItem *settings = nullptr;
    QQuickItem *properties = nullptr;
    WAIT_VERIFY((gauges = itemNamed(page, QStringLiteral("gaugeList"))));
    WAIT_VERIFY((settings = itemNamed(page, QStringLiteral("typeSettings"))));
    WAIT_VERIFY((properties = itemNamed(page, QStringLiteral("gaugeProperties"))));
    const auto shownPath = [settings] {
        QObject *editor = settings->property("item").value<QObject *>();
        return editor ? editor->property("path").toString() : QString();
    };
    // Collects the names of the fields listed in the common properties. A QML property may hold
    // its list as a QJSValue, which has to be converted to a variant before toList() can read it.
    const auto propertyNames = [properties] {
        QVariant fields = properties->property("fields");
        if (fields.metaType() == QMetaType::fromType<QJSValue>())
            fields = fields.value<QJSValue>().toVariant();
        QStringList names;
        for (const QVariant &field : fields.toList())
            names += field.toMap().value(QStringLiteral("name")).toString();
        return names;
    };
    for (int index = 0; index < settingsFields.size(); ++index) {
        gauges->setProperty("currentIndex", index);
        const QString gauge = QStringLiteral("%1[%2]").arg(screenGauges).arg(index);
        WAIT_COMPARE(shownPath(), gauge + u'.' + settingsFields.at(index));
        // Waiting for a field that all gauges have makes sure the list is filled; an empty list
        // would pass the checks below without proving anything.
        WAIT_VERIFY(propertyNames().contains(QStringLiteral("xPos")));
        const QStringList names = propertyNames();
        // Tests against the settings fields of all types, not just the selected one, so settings
        // left over from another type are found as well.
        for (const QString &field : settingsFields)
            QVERIFY2(!names.contains(field), qPrintable(gauge + QStringLiteral(": ") + field));
    }
}

// One row per gauge type of the schema, named after the type, with NoGauge left out as it stands
// for no gauge to edit.
void TestScreenEditor::everyTypeSizedAsItsKindSays_data()
{
    QTest::addColumn<int>("type");
    const google::protobuf::EnumDescriptor *types = api::GaugeType_descriptor();
    for (int i = 0; i < types->value_count(); ++i) {
        if (types->value(i)->number() != api::NoGauge)
            QTest::newRow(types->value(i)->name().c_str()) << types->value(i)->number();
    }
}

// Every gauge type is edited as its row of the gauge kinds says (a type without one is sized
// freely): a gauge sized as its image has no edges to drag and takes the size of the image
// chosen for it; one sized to its image, images or layers offers its menu, as a dial does for its
// pivot; the test slider shows for a type drawn from a value.
void TestScreenEditor::everyTypeSizedAsItsKindSays()
{
    QFETCH(int, type);
    const GaugeKind *kind = gaugeKind(type);
    // gaugeKind() may return null for a type without a row; such a type counts as freely sized
    // and, further down, as not drawn from a value.
    const GaugeSizing::Sizing sizing = kind ? kind->sizing : GaugeSizing::Free;
    api::GaugeConfig gauge = bar(100, 100, 0);
    gauge.clear_barconfig();
    gauge.set_type(api::GaugeType(type));
    QQuickItem *canvas = showScreenOf(gauge);
    QVERIFY(canvas);
    QQuickItem *page = m_graph->view->contentItem();
    QQuickItem *outline = nullptr;
    // The outline shows that the gauge is selected, which the checks of its edges, slider and menu
    // depend on.
    WAIT_VERIFY((outline = itemNamed(canvas, QStringLiteral("selectionOutline"))) && outline->isVisible());
    QQuickItem *slider = TestSupport::anyItemNamed(page, QStringLiteral("testSlider"));
    QQuickItem *menuButton = itemNamed(page, QStringLiteral("gaugeMenuButton"));
    // Both items have to exist for every type. What differs by type is whether the slider is
    // visible and whether the menu button is enabled.
    QVERIFY(slider && menuButton);
    WAIT_COMPARE(slider->isVisible(), kind && kind->fromValue);
    // Edge handles are missing only for a gauge sized as its image, so this tests presence and
    // absence in one comparison.
    QCOMPARE(itemNamed(canvas, QStringLiteral("edge_left")) != nullptr, sizing != GaugeSizing::AsImage);
    const bool sizeMenu = sizing == GaugeSizing::ToImage || sizing == GaugeSizing::ToLargestImage
            || sizing == GaugeSizing::ToLargestLayer;
    // The dial is named separately because its menu serves its pivot, whatever its sizing.
    QCOMPARE(menuButton->isEnabled(), sizeMenu || type == api::Dial);
    // The remaining steps choose an image and concern just the types sized as their image; for the
    // others the test ends here.
    if (sizing != GaugeSizing::AsImage)
        return;

    // An image of the display's files, 37 by 23, chosen for the gauge.
    QImage picture(QSize(37, 23), QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
    QCOMPARE(m_graph->files->addFileDataToDevice(QStringLiteral("images/sized.png"), bytes),
             FilesPresenter::Intake::Stored);
    // The guard removes the file from the display even when a check below fails, since a failed
    // check returns from the function at once. It is set up after the upload has succeeded.
    const auto removeImage = qScopeGuard(
            [this] { m_graph->files->removeFileFromDevice(QStringLiteral("images/sized.png")); });
    ConfigurationPresenter *config = m_graph->config.get();
    const QString path = screenGauges + QStringLiteral("[0].");
    // The sizedBy member names the field, relative to the gauge, that holds the image's file name.
    // The value is the bare name, without the images/ folder used for the upload.
    config->modify(ConfigurationCommand::Edit, path + QLatin1String(kind->sizedBy),
                   QStringLiteral("sized.png"));
    WAIT_COMPARE(config->read(path + "w").toInt(), 37);
    // Compared without a wait: once the width has arrived, the height must be there too.
    QCOMPARE(config->read(path + "h").toInt(), 23);
}

void TestScreenEditor::edgeDrags_data()
{
    // The distance moved is in area pixels, as is the expected rectangle; the test scales it to
    // window pixels. For the first row the right edge goes out by 300, so the width becomes 400 +
    // 300 = 700.
    QTest::addColumn<QString>("edge");
    QTest::addColumn<QPointF>("moved");
    QTest::addColumn<QRect>("expected");
    // The gauge stands at (100, 100), 400 by 300, in an area of 1920 by 720.
    QTest::newRow("right edge out") << "right" << QPointF(300, 0) << QRect(100, 100, 700, 300);
    // The right edge stops at 1920, and with the left one at 100 that leaves a width of 1820.
    QTest::newRow("right edge beyond the area") << "right" << QPointF(3000, 0) << QRect(100, 100, 1820, 300);
    // The left edge would go to 1100 but stops at the right edge, 100 + 400 = 500, so the width is
    // 0 and not negative.
    QTest::newRow("left edge past the right") << "left" << QPointF(1000, 0) << QRect(500, 100, 0, 300);
    // The top edge would go to -400 and stops at 0. The bottom edge stays at 400, so the height
    // grows from 300 to 400.
    QTest::newRow("top edge beyond the area") << "top" << QPointF(0, -500) << QRect(100, 0, 400, 400);
    // The bottom edge goes up by 100 while the top stays, so just the height changes, from 300 to
    // 200.
    QTest::newRow("bottom edge up") << "bottom" << QPointF(0, -100) << QRect(100, 100, 400, 200);
}

// Dragging an edge sizes the gauge, keeping the edge inside the area and the size not negative;
// one undo step.
void TestScreenEditor::edgeDrags()
{
    QFETCH(QString, edge);
    QFETCH(QPointF, moved);
    QFETCH(QRect, expected);
    QQuickItem *canvas = showScreenOf(bar(100, 100, 0));
    QVERIFY(canvas);
    QQuickItem *grip = nullptr;
    WAIT_VERIFY((grip = itemNamed(canvas, QStringLiteral("edge_") + edge)));
    // Window pixels per area pixel. At 0.5 a move of 300 area pixels is a drag of 150 window
    // pixels.
    const qreal scale = itemNamed(canvas, QStringLiteral("screenView"))->property("scaleFactor").toReal();
    // The handle is taken at its centre; grabbing it off centre could shift the edge by that
    // distance.
    const QPoint from = grip->mapToScene(QPointF(grip->width() / 2, grip->height() / 2)).toPoint();
    QVERIFY(QRect(QPoint(0, 0), m_graph->view->size()).contains(from));
    drag(from, (moved * scale).toPoint());

    ConfigurationPresenter *config = m_graph->config.get();
    const QRect sized(config->read(screenGauges + "[0].xPos").toInt(), config->read(screenGauges + "[0].yPos").toInt(),
                      config->read(screenGauges + "[0].w").toInt(), config->read(screenGauges + "[0].h").toInt());
    // A canvas pixel is two of the area's: the edge lands within that of where it was taken.
    QVERIFY2(std::abs(sized.x() - expected.x()) <= 2 && std::abs(sized.y() - expected.y()) <= 2
                     && std::abs(sized.width() - expected.width()) <= 2
                     && std::abs(sized.height() - expected.height()) <= 2,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(sized.x()).arg(sized.y()).arg(sized.width()).arg(sized.height())));
    QVERIFY(sized.width() >= 0 && sized.height() >= 0);
    // Adds left and width instead of using QRect::right(), which for historical reasons returns
    // left + width - 1 and would let a gauge one pixel too wide pass.
    QVERIFY(sized.left() >= 0 && sized.left() + sized.width() <= 1920);

    // A drag of the left edge changes x and width together, so a single undo has to restore both.
    config->undo(canvas);
    QCOMPARE(config->read(screenGauges + "[0].w").toInt(), 400);
    QCOMPARE(config->read(screenGauges + "[0].xPos").toInt(), 100);
}

// A dial shows its pivot where its needle turns, which a drag moves in half pixels; a dial has
// no edges to drag.
void TestScreenEditor::pivotDragsOnTheHalfPixelGrid()
{
    // The display's needle, 16 by 110, in a gauge whose file holds 400 by 300: the needle is
    // centred in it and its pivot measured from the needle's corner.
    api::GaugeConfig dial = bar(100, 100, 0);
    dial.set_type(api::Dial);
    dial.mutable_dialconfig()->set_filename("needle.png");
    // The pivot is measured from the needle's own corner, not from the gauge's.
    dial.mutable_dialconfig()->set_pivotx(10);
    dial.mutable_dialconfig()->set_pivoty(20);
    QQuickItem *canvas = showScreenOf(dial);
    QVERIFY(canvas);
    QQuickItem *handle = nullptr;
    WAIT_VERIFY((handle = itemNamed(canvas, QStringLiteral("pivotHandle"))));
    QVERIFY(!itemNamed(canvas, QStringLiteral("edge_left")));
    const QPoint from = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
    // The needle is centred, so its corner is (400 - 16) / 2 = 192 and (300 - 110) / 2 = 95 from
    // the gauge's. Adding the gauge's 100 and the pivot's (10, 20) puts the handle at (302, 215)
    // of the area.
    const QPoint pivot = onCanvas(canvas, QPointF(100 + 192 + 10, 100 + 95 + 20));
    // Allows two window pixels in all, as both points were rounded to whole pixels separately.
    QVERIFY2((from - pivot).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2 for %3,%4").arg(from.x()).arg(from.y()).arg(pivot.x()).arg(pivot.y())));
    // Uneven distances, so the pivot does not land on a round number merely because the drag was
    // one.
    drag(from, QPoint(33, 17));

    ConfigurationPresenter *config = m_graph->config.get();
    const double x = config->read(screenGauges + "[0].dialConfig.pivotX").toDouble();
    const double y = config->read(screenGauges + "[0].dialConfig.pivotY").toDouble();
    // At a scale of 0.5 the drag of (33, 17) is (66, 34) of the area, taking the pivot from (10,
    // 20) to about (76, 54). The bound of 40 is well clear of the starting values.
    QVERIFY2(x > 40 && y > 40, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
    // Doubling, rounding and halving leaves only multiples of a half unchanged: 76.5 stays 76.5,
    // while 76.3 would become 76.5 and fail.
    QCOMPARE(std::round(x * 2) / 2, x);
    QCOMPARE(std::round(y * 2) / 2, y);
    config->undo(canvas);
    QCOMPARE(config->read(screenGauges + "[0].dialConfig.pivotX").toDouble(), 10.0);
    QCOMPARE(config->read(screenGauges + "[0].dialConfig.pivotY").toDouble(), 20.0);
}

// The test slider writes the test value rounded to two decimals, the gauge is drawn at it, and
// one drag of the slider is one undo step.
void TestScreenEditor::testSliderMovesTheDrawing()
{
    auto document = std::make_shared<api::DashFunctionConfig>();
    api::ScreenConfig *screen = document->mutable_screens()->add_screenconfigs();
    screen->set_name("Slider");
    *screen->add_gaugeconfigs() = bar(100, 100, 0);
    // The stored test value of 10 lies above the slider's maximum of 7 on purpose. It lets the
    // undo at the end show that the stored value comes back, not one cut to the slider's range.
    screen->mutable_gaugeconfigs(0)->set_testvalue(10);
    screen->mutable_gaugeconfigs(0)->set_testvaluemax(7);
    mount(document);
    ConfigurationPresenter *config = m_graph->config.get();

    QQuickItem *page = m_app.showPage(QStringLiteral("displayScreenSetup"));
    QVERIFY(page);
    QQuickItem *slider = nullptr;
    WAIT_VERIFY((slider = itemNamed(page, QStringLiteral("testSlider"))));
    QCOMPARE(slider->property("to").toDouble(), 7.0);
    bringIntoView(slider);
    QVERIFY(QTest::qWaitForWindowExposed(m_graph->view.get(), stateTimeoutMs()));
    m_graph->view->grabWindow();

    // The press is at 30 percent of the slider's width. Five moves of 8 percent each bring the
    // pointer to 70 percent, where the button is released.
    const QPoint left = slider->mapToScene(QPointF(slider->width() * 0.3, slider->height() / 2)).toPoint();
    QVERIFY(QRect(QPoint(0, 0), m_graph->view->size()).contains(left));
    QTest::mousePress(m_graph->view.get(), Qt::LeftButton, Qt::NoModifier, left);
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(m_graph->view.get(), left + QPoint(int(slider->width() * 0.08 * step), 0));
    QTest::mouseRelease(m_graph->view.get(), Qt::LeftButton, Qt::NoModifier,
                        left + QPoint(int(slider->width() * 0.4), 0));

    const double value = config->read(screenGauges + "[0].testValue").toDouble();
    // 70 percent of 7 is about 4.9. The wide range allows for the handle's width, which keeps the
    // pointer's position from matching the value exactly.
    QVERIFY2(value > 3.5 && value < 7, qPrintable(QString::number(value)));
    // Holds just for a value with at most two decimals: 4.9 is unchanged, while 4.897 would round
    // to 4.9 and differ.
    QCOMPARE(std::round(value * 100) / 100, value);
    QQuickItem *view = itemNamed(page, QStringLiteral("screenView"));
    QQuickItem *drawing = nullptr;
    QVERIFY(QMetaObject::invokeMethod(view, "gaugeItem", Q_RETURN_ARG(QQuickItem *, drawing), Q_ARG(int, 0)));
    // The drawing item has to carry the very value that was written, after rounding, and not the
    // slider's unrounded position.
    QCOMPARE(drawing->property("value").toDouble(), value);

    config->undo(slider);
    // One undo goes past all five moves to the stored 10. A value cut to 7 when the slider
    // appeared, or a step per move, would leave something else here.
    QCOMPARE(config->read(screenGauges + "[0].testValue").toDouble(), 10.0);
}

// The export bar exports the screen or layer the page shows: a new layer is at once the one
// chosen, and picking a screen in the bar shows it.
// A gauge whose channel the catalogue lacks is titled by its type (a text gauge by its text),
// whatever the language calls the stand-in name of such a channel.
void TestScreenEditor::gaugeTitlesInAnotherLanguage()
{
    class Translator : public QTranslator
    {
    public:
        QString translate(const char *context, const char *sourceText, const char *,
                          int) const override
        {
            if (qstrcmp(context, "ChannelManager") == 0
                && qstrcmp(sourceText, "Unknown - %1 %2") == 0)
                return QStringLiteral("Inconnu - %1 %2");
            return {};
        }
        // A QTranslator with no file loaded reports itself empty, and installTranslator() returns
        // false for an empty one, so the check below needs this override.
        bool isEmpty() const override { return false; }
    } translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Takes the translator out again on any return from the test, so the tests that follow see the
    // untranslated names.
    const auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

    // Two channel ids, one in the catalogue and one that is not. The checks below confirm this
    // before the titles are tested, and show that the translation is in effect with its two
    // numbers filled in.
    const TavrelId::Raw known = TavrelId::make(100, 0, true).raw();
    const TavrelId::Raw unknown = TavrelId::make(258, 3).raw();
    QCOMPARE(m_graph->channelManager->name(known), QStringLiteral("Engine Speed"));
    QCOMPARE(m_graph->channelManager->name(unknown), QStringLiteral("Inconnu - 258 3"));

    auto document = std::make_shared<api::DashFunctionConfig>();
    api::ScreenConfig *screen = document->mutable_screens()->add_screenconfigs();
    screen->set_name("Titles");
    screen->set_screenwidth(1920);
    screen->set_screenheight(720);
    api::GaugeConfig named = bar(100, 100, 0);
    named.set_channelid(known);
    api::GaugeConfig unnamed = bar(300, 100, 0);
    unnamed.set_channelid(unknown);
    // Carries the unknown channel as well, so its title shows that a text gauge is named by its
    // text whatever its channel.
    api::GaugeConfig text;
    text.set_type(api::Text);
    text.set_channelid(unknown);
    text.mutable_textconfig()->set_text("Coolant");
    *screen->add_gaugeconfigs() = named;
    *screen->add_gaugeconfigs() = unnamed;
    *screen->add_gaugeconfigs() = text;
    mount(document);

    QQuickItem *page = m_app.showPage(QStringLiteral("displayScreenSetup"));
    QVERIFY(page);
    QQuickItem *gauges = nullptr;
    WAIT_VERIFY((gauges = itemNamed(page, QStringLiteral("gaugeList"))));
    // Reads the titles anew on each call, so the wait below can poll until the list has been
    // filled.
    const auto titles = [&] {
        QStringList shown;
        for (QQuickItem *title : itemsNamed(gauges, QStringLiteral("elementTitle")))
            shown.append(title->property("text").toString());
        return shown;
    };
    WAIT_COMPARE(titles(), (QStringList { "Bar - Engine Speed", "Bar", "Text - \"Coolant\"" }));
}

// Checks the link between the page's tabs and the chooser of the export bar: adding a layer and
// changing the tab must move the chooser, and a pick in the chooser must move the tabs.
void TestScreenEditor::exportFollowsTheElementShown()
{
    auto document = std::make_shared<api::DashFunctionConfig>();
    for (const char *name : { "First", "Second" })
        document->mutable_screens()->add_screenconfigs()->set_name(name);
    mount(document);

    QQuickItem *page = m_app.showPage(QStringLiteral("displayLayersSetup"));
    QVERIFY(page);
    QQuickItem *chooser = nullptr;
    WAIT_VERIFY((chooser = itemNamed(page, QStringLiteral("exchangeChooser"))));
    QQuickItem *exportButton = itemNamed(page, QStringLiteral("exportButton"));
    // The document has two screens but no layer, so on the layers page there is nothing to export
    // yet.
    QVERIFY(exportButton && !exportButton->isEnabled());
    QVERIFY(invoke(itemNamed(page, QStringLiteral("addTabButton")), "clicked"));
    QCOMPARE(m_graph->config->size(QStringLiteral("screens.layers")), 1);
    // The new layer is at index 0; the chooser must pick it up without a further click, and the
    // export button then becomes enabled.
    WAIT_COMPARE(chooser->property("currentIndex").toInt(), 0);
    QVERIFY(exportButton->isEnabled());

    page = m_app.showPage(QStringLiteral("displayScreenSetup"));
    QVERIFY(page);
    QQuickItem *tabs = nullptr;
    WAIT_VERIFY((tabs = itemNamed(page, QStringLiteral("screenTabs"))));
    // Looked up again in the new page, as the pointer held so far belongs to the layers page.
    chooser = itemNamed(page, QStringLiteral("exchangeChooser"));
    QVERIFY(chooser);
    QCOMPARE(chooser->property("currentIndex").toInt(), 0);
    tabs->setProperty("currentIndex", 1);
    QCOMPARE(chooser->property("currentIndex").toInt(), 1);
    // Emits activated, the signal a combo box gives when the user picks an entry. Writing
    // currentIndex from here would change the entry without that signal.
    QVERIFY(invoke(chooser, "activated", Q_ARG(int, 0)));
    QCOMPARE(tabs->property("currentIndex").toInt(), 0);
}

// One name that fits the box and one that does not, so the test also proves that a short name is
// left alone.
void TestScreenEditor::longScreenNameIsCutWithAnEllipsis_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("cut");
    QTest::newRow("short") << "Main" << false;
    QTest::newRow("long") << "Endurance race main screen with lap timing, fuel and tyre pressures"
                          << true;
}

// The screen choice shows a name too long for it cut with an ellipsis, and whole as its tool tip.
void TestScreenEditor::longScreenNameIsCutWithAnEllipsis()
{
    QFETCH(QString, name);
    QFETCH(bool, cut);
    auto document = std::make_shared<api::DashFunctionConfig>();
    document->mutable_screens()->add_screenconfigs()->set_name(name.toStdString());
    mount(document);

    QQuickItem *page = m_app.showPage(QStringLiteral("displayScreenSetup"));
    QVERIFY(page);
    QQuickItem *chooser = nullptr;
    WAIT_VERIFY((chooser = itemNamed(page, QStringLiteral("exchangeChooser"))));
    // The chooser's displayText keeps the full name in both rows; the cutting takes place in the
    // content item, whose text is read below.
    WAIT_COMPARE(chooser->property("displayText").toString(), name);
    auto *shown = chooser->property("contentItem").value<QQuickItem *>();
    QVERIFY(shown);
    const QString text = shown->property("text").toString();
    QCOMPARE(chooser->property("truncated").toBool(), cut);
    if (cut) {
        // The ellipsis is the single character U+2026, not three dots, which is why chopping one
        // character below removes it entirely.
        QVERIFY2(text.endsWith(QChar(0x2026)), qPrintable(text));
        // What stands before the ellipsis has to be the unaltered start of the name.
        QVERIFY(name.startsWith(text.chopped(1)));
    } else {
        QCOMPARE(text, name);
    }
    // What shows fits the box.
    QVERIFY(shown->property("contentWidth").toReal() <= shown->width());
    // The tool tip's attached object is found among the chooser's children by its class name. It
    // exists only where the chooser uses the attached ToolTip, so finding none fails the test.
    QObject *attached = nullptr;
    for (QObject *child : chooser->children()) {
        if (child->inherits("QQuickToolTipAttached"))
            attached = child;
    }
    QVERIFY(attached);
    QCOMPARE(attached->property("text").toString(), name);
}

// The rows vary what limits the space: the open drawer and the narrow window take width, and a
// screen of 800 by 480 is taller for its width than one of 1920 by 720.
void TestScreenEditor::canvasAndSliderShowTogether_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("drawerOpen");
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1050 wide, drawer open, wide screen")
            << QSize(1050, 720) << true << QSize(1920, 720);
    QTest::newRow("1050 wide, drawer open, 800 x 480")
            << QSize(1050, 720) << true << QSize(800, 480);
    QTest::newRow("1050 wide, drawer closed, 800 x 480")
            << QSize(1050, 720) << false << QSize(800, 480);
    QTest::newRow("default size, drawer closed, 800 x 480")
            << QSize(1250, 720) << false << QSize(800, 480);
}

// Scrolled to the area, the user sees the whole area and the selected gauge's test slider at
// once: the area is drawn smaller where the page is too low for both.
void TestScreenEditor::canvasAndSliderShowTogether()
{
    QFETCH(QSize, window);
    QFETCH(bool, drawerOpen);
    QFETCH(QSize, screen);
    // The window and the drawer setting are shared with the tests that follow, so their state is
    // remembered here and put back at the end.
    const QSize before = m_graph->view->size();
    const bool drawerClosedBefore = m_graph->settings->liveDrawerClosed();
    m_graph->settings->set_liveDrawerClosed(!drawerOpen);
    m_graph->view->resize(window);
    WAIT_COMPARE(m_graph->view->size(), window);

    auto document = std::make_shared<api::DashFunctionConfig>();
    // Here config is the screen being built, not the ConfigurationPresenter that bears this name
    // in the other tests.
    api::ScreenConfig *config = document->mutable_screens()->add_screenconfigs();
    config->set_screenwidth(screen.width());
    config->set_screenheight(screen.height());
    *config->add_gaugeconfigs() = bar(100, 100, 0);
    mount(document);
    QQuickItem *page = m_app.showPage(QStringLiteral("displayScreenSetup"));
    QVERIFY(page);
    QQuickItem *canvas = nullptr;
    WAIT_VERIFY((canvas = itemNamed(page, QStringLiteral("screenCanvas"))));
    itemNamed(page, QStringLiteral("gaugeList"))->setProperty("currentIndex", 0);
    QQuickItem *slider = nullptr;
    WAIT_VERIFY((slider = itemNamed(page, QStringLiteral("testSlider"))));
    QObject *drawer = m_app.find("liveDrawer");
    QVERIFY(drawer);
    WAIT_VERIFY(drawer->property("visible").toBool());
    WAIT_COMPARE(drawer->property("closed").toBool(), !drawerOpen);
    // An open drawer must have reached its width first, as it takes space from the page and so
    // changes the size of the canvas.
    if (drawerOpen)
        WAIT_VERIFY(drawer->property("width").toReal() >= 350);
    // Laid out: drawn in the screen's proportions.
    WAIT_VERIFY(canvas->width() > 0
                && qAbs(canvas->height() - canvas->width() * screen.height() / screen.width()) <= 1);
    // The page's height, settings included, as the laid-out window has it.
    m_graph->view->grabWindow();
    // Handles events still pending after the frame was drawn, so that later layout changes are in
    // before the scroll position is worked out.
    QCoreApplication::processEvents();
    // The height of the page has to be final by now, because bringIntoView() limits the scroll by
    // it.
    bringIntoView(canvas);
    m_graph->view->grabWindow();

    // Finds the same flickable that bringIntoView() scrolled; its bounds are the part of the page
    // the user sees.
    QQuickItem *area = canvas->parentItem();
    while (area && !area->inherits("QQuickFlickable"))
        area = area->parentItem();
    QVERIFY(area);
    // All three rectangles are taken to scene coordinates, since the items have different parents
    // and could not be compared otherwise.
    const QRectF view = area->mapRectToScene(area->boundingRect());
    const QRectF drawn = canvas->mapRectToScene(canvas->boundingRect());
    const QRectF sliderShown = slider->mapRectToScene(slider->boundingRect());
    const auto text = [](const QRectF &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QVERIFY2(view.contains(drawn), qPrintable(text(drawn) + QStringLiteral(" in ") + text(view)));
    QVERIFY2(view.contains(sliderShown),
             qPrintable(text(sliderShown) + QStringLiteral(" in ") + text(view)));
    // Still large enough to work on.
    QVERIFY2(drawn.width() >= 240, qPrintable(text(drawn)));

    // Puts back the drawer and the window size, and waits for the size so that the next test
    // starts from a settled window.
    m_graph->settings->set_liveDrawerClosed(drawerClosedBefore);
    m_graph->view->resize(before);
    WAIT_COMPARE(m_graph->view->size(), before);
}

// The first layer added to a group is its default; ticking "Default" on another clears it on the
// first, in one undo step.
void TestScreenEditor::layerGroupHasOneDefault()
{
    // The group starts without layers, so that the first one added in the editor is the first of
    // all.
    api::GaugeConfig group;
    group.set_type(api::LayerGroup);
    group.set_w(200);
    group.set_h(200);
    group.set_opacity(100);
    group.mutable_layergroupconfig()->set_name("Gears");
    QQuickItem *canvas = showScreenOf(group);
    QVERIFY(canvas);
    QQuickItem *page = m_app.showPage(QStringLiteral("displayScreenSetup"));
    ConfigurationPresenter *config = m_graph->config.get();
    const QString layers = screenGauges + QStringLiteral("[0].layerGroupConfig.layerConfigs");

    QQuickItem *settings = nullptr;
    WAIT_VERIFY((settings = itemNamed(page, QStringLiteral("typeSettings"))));
    QQuickItem *add = nullptr;
    // Searched within the type's settings, so that a button of the same name elsewhere on the page
    // is not taken for it.
    WAIT_VERIFY((add = itemNamed(settings, QStringLiteral("addButton"))));
    for (int added = 1; added <= 3; ++added) {
        // The list grows with each layer and may push the button down, so it is scrolled into view
        // before every click.
        bringIntoView(add);
        QTest::mouseClick(m_graph->view.get(), Qt::LeftButton, Qt::NoModifier, TestSupport::centreOf(add));
        WAIT_COMPARE(config->size(layers), added);
    }
    // Only the first layer added becomes the default; the second and third must leave it as it is.
    QCOMPARE(config->read(layers + "[0].isDefaultLayer").toBool(), true);
    QCOMPARE(config->read(layers + "[1].isDefaultLayer").toBool(), false);
    QCOMPARE(config->read(layers + "[2].isDefaultLayer").toBool(), false);

    // Finds the "Default" box of a row by the configuration path its control holds, since the
    // boxes of all rows share one object name. Gives null while the row has no box yet, which
    // suits the wait below.
    const auto defaultBox = [&](int row) -> QQuickItem * {
        for (QQuickItem *box : itemsNamed(settings, QStringLiteral("configSwitch"))) {
            QQuickItem *control = TestSupport::controlHolding(box);
            if (control && control->property("path").toString()
                        == layers + QStringLiteral("[%1].isDefaultLayer").arg(row))
                return box;
        }
        return nullptr;
    };
    QQuickItem *third = nullptr;
    WAIT_VERIFY((third = defaultBox(2)));
    bringIntoView(third);
    QTest::mouseClick(m_graph->view.get(), Qt::LeftButton, Qt::NoModifier, TestSupport::centreOf(third));
    WAIT_COMPARE(config->read(layers + "[2].isDefaultLayer").toBool(), true);
    // Read without a wait: the old default has to be cleared in the same step that sets the new
    // one, so there is never a moment with two.
    QCOMPARE(config->read(layers + "[0].isDefaultLayer").toBool(), false);
    QCOMPARE(config->read(layers + "[1].isDefaultLayer").toBool(), false);
    QVERIFY(!m_graph->device->sync());

    // One step back restores the first as the default.
    QTest::keyClick(m_graph->view.get(), Qt::Key_Z, Qt::ControlModifier);
    WAIT_COMPARE(config->read(layers + "[0].isDefaultLayer").toBool(), true);
    QCOMPARE(config->read(layers + "[2].isDefaultLayer").toBool(), false);
    // The three layers remain, so the undo took back the tick and not the adding of a layer.
    QCOMPARE(config->size(layers), 3);

    // A copy of the default is not a second default.
    QQuickItem *layerList = nullptr;
    // Climbs from the add button to the list it belongs to, recognised by its listPath, as the
    // page holds other lists as well.
    for (QQuickItem *up = add; up; up = up->parentItem()) {
        if (up->property("listPath").toString() == layers) {
            layerList = up;
            break;
        }
    }
    QVERIFY(layerList);
    // Row 0 is the default again after the undo, so the duplicate is made of the default layer.
    layerList->setProperty("currentIndex", 0);
    QVERIFY(invoke(layerList, "duplicate"));
    WAIT_COMPARE(config->size(layers), 4);
    // The copy is appended at index 3 and must not carry the flag over, while the original keeps
    // it.
    QCOMPARE(config->read(layers + "[3].isDefaultLayer").toBool(), false);
    QCOMPARE(config->read(layers + "[0].isDefaultLayer").toBool(), true);
}

// The + and - keys step the Z position by one, writing it at once, never below 0.
void TestScreenEditor::zPositionStepsByTheKeys()
{
    QQuickItem *canvas = showScreenOf(bar(300, 200, 0));
    QVERIFY(canvas);
    QQuickItem *page = m_app.showPage(QStringLiteral("displayScreenSetup"));
    ConfigurationPresenter *config = m_graph->config.get();
    const QString path = screenGauges + QStringLiteral("[0].zLayer");
    QQuickItem *control = nullptr;
    // Finds the control by the configuration path it edits, which singles out the Z position among
    // the number fields of the page.
    WAIT_VERIFY((control = TestSupport::controlOf(page, path)));
    QQuickItem *field = itemNamed(control, QStringLiteral("configNumber"));
    QVERIFY(field);
    bringIntoView(field);
    // The click gives the field the focus, which it needs because key events go to the item that
    // has it.
    QTest::mouseClick(m_graph->view.get(), Qt::LeftButton, Qt::NoModifier, TestSupport::centreOf(field));
    WAIT_VERIFY(field->hasActiveFocus());

    QTest::keyClick(m_graph->view.get(), Qt::Key_Plus);
    QTest::keyClick(m_graph->view.get(), Qt::Key_Plus);
    // Read straight after the keys, without Enter and without leaving the field, which shows that
    // each step is written at once.
    QCOMPARE(config->read(path).toInt(), 2);
    QCOMPARE(field->property("text").toString(), QStringLiteral("2"));
    QTest::keyClick(m_graph->view.get(), Qt::Key_Minus);
    QCOMPARE(config->read(path).toInt(), 1);
    // Two presses from 1: the first reaches 0 and the second must have no effect.
    QTest::keyClick(m_graph->view.get(), Qt::Key_Minus);
    QTest::keyClick(m_graph->view.get(), Qt::Key_Minus);
    QCOMPARE(config->read(path).toInt(), 0);
    QCOMPARE(field->property("text").toString(), QStringLiteral("0"));

    // Each step is one step of the undo history.
    config->undo(field);
    // The value is 1 only if the press at 0 recorded nothing; an empty step in the history would
    // have used up this undo and left 0.
    QCOMPARE(config->read(path).toInt(), 1);
}

// The gauge list shows the gauges under the text of their type, the types in their order and
// each type's gauges in the list's order; a click on a title selects that gauge.
void TestScreenEditor::gaugeListGroupsByType()
{
    // Builds a small gauge with the one setting its title is made from: the text of a text gauge
    // or the file name of an image. For other types the name is not used.
    const auto gauge = [](api::GaugeType type, const char *name) {
        api::GaugeConfig g;
        g.set_type(type);
        g.set_w(100);
        g.set_h(50);
        g.set_opacity(100);
        if (type == api::Text)
            g.mutable_textconfig()->set_text(name);
        if (type == api::Image)
            g.mutable_imageconfig()->set_filename(name);
        return g;
    };
    auto document = std::make_shared<api::DashFunctionConfig>();
    api::ScreenConfig *screen = document->mutable_screens()->add_screenconfigs();
    screen->set_screenwidth(1920);
    screen->set_screenheight(720);
    // In the list's order: 0 is text B, 1 image x.png, 2 text A, 3 the bar and 4 image y.png. The
    // types are mixed so that grouping has something to rearrange.
    for (const api::GaugeConfig &g : { gauge(api::Text, "B"), gauge(api::Image, "x.png"), gauge(api::Text, "A"),
                                       gauge(api::Bar, ""), gauge(api::Image, "y.png") })
        *screen->add_gaugeconfigs() = g;
    mount(document);
    QQuickItem *page = m_app.showPage(QStringLiteral("displayScreenSetup"));
    QVERIFY(page);
    QQuickItem *gauges = nullptr;
    WAIT_VERIFY((gauges = itemNamed(page, QStringLiteral("gaugeList"))));
    QQuickItem *titles = itemNamed(gauges, QStringLiteral("elementList"));
    QVERIFY(titles);

    // Gives the titles as the user reads them, from top to bottom, with the group headings in
    // brackets to tell the heading "[Bar]" from a gauge titled "Bar".
    const auto shown = [titles] {
        QList<QPair<qreal, QString>> rows;
        for (QQuickItem *item : TestSupport::visibleItems(titles)) {
            if (item->objectName() == QLatin1String("groupTitle"))
                rows.append({ item->mapToScene(QPointF()).y(), u'[' + item->property("text").toString() + u']' });
            else if (item->objectName() == QLatin1String("elementTitle"))
                rows.append({ item->mapToScene(QPointF()).y(), item->property("text").toString() });
        }
        // Sorts by height in the window, because the order of the items in the tree need not be
        // the order in which they are shown.
        std::sort(rows.begin(), rows.end());
        QStringList texts;
        for (const auto &row : rows)
            texts.append(row.second);
        return texts;
    };
    // Text B comes before text A: within a group the list's order counts, not the alphabet.
    const QStringList expected { "[Bar]", "Bar", "[Image]", "Image - x.png", "Image - y.png",
                                 "[Text]", "Text - \"B\"", "Text - \"A\"" };
    WAIT_COMPARE(shown(), expected);

    // The third title shown is the last gauge of the list.
    QQuickItem *clicked = nullptr;
    for (QQuickItem *item : itemsNamed(titles, QStringLiteral("elementTitle"))) {
        if (item->property("text").toString() == QLatin1String("Image - y.png"))
            clicked = item;
    }
    QVERIFY(clicked);
    bringIntoView(titles);
    QTest::mouseClick(m_graph->view.get(), Qt::LeftButton, Qt::NoModifier, TestSupport::centreOf(clicked));
    // The selection is the gauge's index in the document, 4, and not its place among the titles
    // shown, where it is the third.
    WAIT_COMPARE(gauges->property("currentIndex").toInt(), 4);

    // A gauge that changes type moves to its new group.
    m_graph->config->modify(ConfigurationCommand::Edit, screenGauges + QStringLiteral("[0].type"), int(api::Bar));
    // Gauge 0, the former text B, now stands under "[Bar]" along with gauge 3, and as a bar it no
    // longer shows its text.
    const QStringList changed { "[Bar]", "Bar", "Bar", "[Image]", "Image - x.png", "Image - y.png",
                                "[Text]", "Text - \"A\"" };
    WAIT_COMPARE(shown(), changed);
    // Regrouping must not move the selection, which is still image y.png.
    QCOMPARE(gauges->property("currentIndex").toInt(), 4);
    // The Up key goes to the title shown above.
    titles->forceActiveFocus();
    WAIT_VERIFY(titles->hasActiveFocus());
    QTest::keyClick(m_graph->view.get(), Qt::Key_Up);
    // Above image y.png stands image x.png, which is gauge 1. Stepping by the list's index would
    // have led to gauge 3, the bar.
    WAIT_COMPARE(gauges->property("currentIndex").toInt(), 1);
}

// Hands over to the shared runner for window tests. The class is declared in this source file and
// not in a header, so the generated .moc has to be included after it, at the end.
int main(int argc, char *argv[])
{
    return TestSupport::runWindowTest<TestScreenEditor>(argc, argv, true);
}

#include "tst_screeneditor.moc"
