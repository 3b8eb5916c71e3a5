// The painted XY plot: its view's properties, repaint rules and input, the renderer's copy of
// the view and its sources, and frames painted into images.
#include "plotconfig.h"
#include "plotxyview.h"
#include "scriptedsource.h"
#include "statewait.h"
#include "testdisplay.h"
#include "xyrenderer.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QtQuick/private/qquickitem_p.h>

namespace {

// Whether the item asked for a repaint since the last call; clears the request.
bool takeRepaint(QQuickItem *item)
{
    // QQuickItem::update() marks the item with the Content flag, which has no public getter, hence
    // the private header.
    QQuickItemPrivate *d = QQuickItemPrivate::get(item);
    const bool requested = d->dirtyAttributes & QQuickItemPrivate::Content;
    // Clears the other dirty flags as well and bypasses the window's own bookkeeping. The callers
    // use it on views that are in no window.
    d->dirtyAttributes = 0;
    return requested;
}

// The index is not checked here, so it must be below the number of elements.
PlotSeriesConfig *series(PlotSeriesConfigs *list, int index)
{
    return list->elements().at(index);
}

// A configuration with one x series (id 1, 0..100) and the given y series (ids from 7 up, each
// 0..100, green), both axes with 5 major and 5 minor divisions.
void configure(PlotConfig &config, int ySeries)
{
    PlotSeriesConfigs *xs = config.xSeries();
    PlotSeriesConfigs *ys = config.ySeries();
    // A failing QVERIFY returns from this helper but not from the calling test, which carries on
    // with a partly filled configuration.
    QVERIFY(!xs->elements().isEmpty());
    series(xs, 0)->set_seriesId(1);
    series(xs, 0)->set_displayMin(0);
    series(xs, 0)->set_displayMax(100);
    // The list is grown or shrunk without row signals, so one reset covers the whole change.
    ys->beginResetModel();
    while (ys->elements().size() < ySeries)
        ys->elements().append(PlotConfig::makeDefaultSeries(&config));
    // takeLast() hands the element back to the caller, and removal from the list does not delete
    // it, hence the delete.
    while (ys->elements().size() > ySeries)
        delete ys->elements().takeLast();
    ys->endResetModel();
    for (int k = 0; k < ySeries; ++k) {
        PlotSeriesConfig *y = series(ys, k);
        // Ids run upwards from 7, so the series at position 15 has id 22.
        y->set_seriesId(quint32(7 + k));
        y->set_displayMin(0);
        y->set_displayMax(100);
        y->set_displayColor(QStringLiteral("#00ff00"));
    }
    config.xAxis()->set_majorDivisions(5);
    config.xAxis()->set_minorDivisions(5);
    config.yAxis()->set_majorDivisions(5);
    config.yAxis()->set_minorDivisions(5);
}

// Counts pixels whose three channels each lie within the tolerance of the colour. It suits flat
// areas; blended edges of thin lines fall outside it.
int countColour(const QImage &image, const QColor &colour, const QRect &area, int tolerance = 40)
{
    int count = 0;
    // Clipping to the image keeps pixel() within bounds. An area wholly outside gives an empty box
    // and a count of 0.
    const QRect box = area.intersected(image.rect());
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - colour.red()) <= tolerance &&
                std::abs(qGreen(p) - colour.green()) <= tolerance &&
                std::abs(qBlue(p) - colour.blue()) <= tolerance)
                ++count;
        }
    }
    return count;
}

// Pixels of the colour's hue at any intensity (antialiased edges included), not black or grey.
int countTinted(const QImage &image, const QColor &colour, const QRect &area)
{
    int count = 0;
    const QRect box = area.intersected(image.rect());
    // Channels are compared after dividing by the largest one, so brightness drops out. The colour
    // itself must not be black, as top would then be 0.
    const double top = std::max({ colour.red(), colour.green(), colour.blue() });
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            const double peak = std::max({ qRed(p), qGreen(p), qBlue(p) });
            // In very dark pixels a small channel difference changes the ratio a lot, so their hue
            // says nothing.
            if (peak < 60)
                continue;
            // Half-bright green (0, 128, 0) gives the ratios 0, 1, 0, the same as full green.
            // White gives 1, 1, 1 and is rejected.
            if (std::abs(qRed(p) / peak - colour.red() / top) < 0.2 &&
                std::abs(qGreen(p) / peak - colour.green() / top) < 0.2 &&
                std::abs(qBlue(p) / peak - colour.blue() / top) < 0.2)
                ++count;
        }
    }
    return count;
}

// Pixels brighter than the threshold in any channel.
int countBrighter(const QImage &image, int threshold, const QRect &area)
{
    int count = 0;
    const QRect box = area.intersected(image.rect());
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Strictly greater: a pixel whose brightest channel equals the threshold is not
            // counted.
            if (std::max({ qRed(p), qGreen(p), qBlue(p) }) > threshold)
                ++count;
        }
    return count;
}

// Paints one frame straight into an image, so no window or scene graph is needed. The renderer
// must have been synchronised with a view first, because it paints from its own copy.
QImage paintFrame(XYRenderer &renderer, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Magenta shows up wherever the renderer fails to paint. The draw order test relies on this
    // when it expects no magenta in the plot.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    renderer.paint(painter, size);
    painter.end();
    return image;
}

// A pixel size of the application font whose line height is the given one, or 0.
int pixelSizeForHeight(int height)
{
    // Tries sizes 4 to 59 and takes the first match. Line heights can jump over a value between
    // two sizes, so there may be none.
    for (int size = 4; size < 60; ++size) {
        QFont font = QGuiApplication::font();
        font.setPixelSize(size);
        if (QFontMetrics(font).height() == height)
            return size;
    }
    return 0;
}

} // namespace

// Many cases follow one pattern: set up view, source and configuration, synchronise a renderer,
// then read its copy or paint a frame. Setters called after synchronize() do not reach the
// renderer until the next call.
class TestPlotXYView : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void repaintByReason_data();
    void repaintByReason();
    void propertiesAloneDoNotRepaint();
    void replacedSourcesStillRepaint();
    void decimalPlacesFollowTheCatalogue();
    void anchorsApplyInQml();
    void clicksDragsAndKeys();
    void hoverReadOut();
    void seriesLabels_data();
    void seriesLabels();
    void seriesCopies();
    void tracesFetched();
    void cursorSetOnlyAfterAClick();
    void plottingSurfaceRectAnnouncedOnGuiThread();
    void surfaceRectScales_data();
    void surfaceRectScales();
    void pointSizedFontKeepsTickMarksForward();
    void mappings();
    void layout();
    void hiddenAxesLeaveGridOnly();
    void drawOrderAndEmphasis();
    void staticTextCacheFlushes();
    void hoverCrosshairStaysInPlot();
    void drawnInAWindow();
};

void TestPlotXYView::defaults()
{
    PlotXYView view;
    QCOMPARE(view.backgroundColor(), QColor(Qt::black));
    QCOMPARE(view.foregroundColor(), QColor(Qt::white));
    QCOMPARE(view.cursorColor(), QColor(Qt::yellow));
    QCOMPARE(view.focusColor(), QColor(Qt::blue));
    QCOMPARE(view.dataLineWidth(), 1);
    QCOMPARE(view.legendDataIndex(), 0);
    QCOMPARE(view.cursorDataIndex(), 0);
    QCOMPARE(view.selectedDataIndex(), 0);
    QVERIFY(view.showLegend() && view.showXAxisLabel() && view.showYAxisLabel());
    QVERIFY(view.realTimeTracesVisible());
    QVERIFY(!view.referenceBestTracesVisible());
    QVERIFY(view.mirrorVertically());
    QVERIFY(view.textureFollowsItemSize());
    // The rectangle is null until a renderer has synchronised with the view.
    QCOMPARE(view.plottingSurfaceRect(), QRect());
    // A QQuickItem takes neither mouse buttons nor hover events by default, so the view has to
    // enable both for its input handling to work.
    QCOMPARE(view.acceptedMouseButtons(), Qt::LeftButton | Qt::RightButton);
    QVERIFY(view.acceptHoverEvents());
}

void TestPlotXYView::repaintByReason_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("realTime");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("repaint");

    // With real-time traces hidden and every data-index choice on a reference, the moving window
    // concerns nothing shown.
    QTest::newRow("window, real-time hidden") << int(WindowChanged) << false << true << false;
    QTest::newRow("new values, real-time hidden") << int(NewValuesLogged) << false << true << false;
    // Differs from the first row in the real-time switch alone, which shows that this switch
    // decides.
    QTest::newRow("window, real-time shown") << int(WindowChanged) << true << true << true;
    // The reasons from here on concern references too, so hiding the real-time traces must not
    // suppress them.
    QTest::newRow("cursor moved") << int(CursorMoved) << false << true << true;
    QTest::newRow("cleared") << int(DataCleared) << false << true << true;
    QTest::newRow("panned") << int(WindowPannedOrZoomed) << false << true << true;
    QTest::newRow("series changed") << int(SeriesChanged) << false << true << true;
    // Real-time traces are on and the reason normally repaints, so the hidden view is the sole
    // cause of the missing repaint.
    QTest::newRow("invisible") << int(CursorMoved) << true << false << false;
}

void TestPlotXYView::repaintByReason()
{
    QFETCH(int, reason);
    QFETCH(bool, realTime);
    QFETCH(bool, visible);
    QFETCH(bool, repaint);

    PlotXYView view;
    ScriptedSource source;
    view.set_plotData(&source);
    view.set_realTimeTracesVisible(realTime);
    // All three choices point away from index 0, the real-time data. With one of them left at 0
    // the view would still depend on the moving window.
    view.set_legendDataIndex(2);
    view.set_cursorDataIndex(3);
    view.set_selectedDataIndex(4);
    view.setVisible(visible);
    // Setting up the view may already have requested a repaint, so the flag is cleared just before
    // the event under test.
    takeRepaint(&view);
    source.announce(PlotUpdateReason(reason));
    QCOMPARE(takeRepaint(&view), repaint);
}

void TestPlotXYView::propertiesAloneDoNotRepaint()
{
    PlotXYView view;
    PlotConfig config;
    view.set_plotConfig(&config);
    takeRepaint(&view);
    QSignalSpy changed(&view, &PlotView::backgroundColorChanged);
    QVERIFY(view.set_backgroundColor(Qt::darkGray));
    // Setting the value already held returns false and emits nothing, which is why the spy stays
    // at 1.
    QVERIFY(!view.set_backgroundColor(Qt::darkGray));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().value<QColor>(), QColor(Qt::darkGray));
    QVERIFY(view.set_showLegend(false));
    // Two properties have changed by now and still no repaint was requested. Whoever sets
    // properties has to trigger the repaint.
    QVERIFY(!takeRepaint(&view));

    // The configuration's own announcement repaints, visible or not.
    view.setVisible(false);
    // Unlike a source's announcement, this one is not filtered by visibility.
    emit config.updated();
    QVERIFY(takeRepaint(&view));
    view.repaint();
    QVERIFY(takeRepaint(&view));
}

void TestPlotXYView::replacedSourcesStillRepaint()
{
    PlotXYView view;
    ScriptedSource first;
    ScriptedSource second;
    view.set_plotData(&first);
    view.set_plotData(&second);
    // Sets the first source a second time, so the test covers a source that comes back after being
    // replaced.
    view.set_plotData(&first);
    takeRepaint(&view);
    first.announce(CursorMoved);
    QVERIFY(takeRepaint(&view));
    // The second source is no longer the view's current one, yet its announcement still leads to a
    // repaint.
    second.announce(CursorMoved);
    QVERIFY(takeRepaint(&view));
}

void TestPlotXYView::decimalPlacesFollowTheCatalogue()
{
    QQmlEngine engine;
    PlacesCatalogue catalogue;
    PlotConfig config;
    configure(config, 1);
    PlotSeriesConfig *x = series(config.xSeries(), 0);
    PlotSeriesConfig *y = series(config.ySeries(), 0);
    // The catalogue answers with the last digit of the id, so it would give 4 for x, 5 for y and 6
    // for z. These values differ from the ones set here, which makes any overwrite visible.
    x->set_seriesId(24);
    y->set_seriesId(35);
    y->set_overrideChannelManager(true);
    y->set_decPlaces(1);
    config.zSeries()->beginResetModel();
    config.zSeries()->elements().append(PlotConfig::makeDefaultSeries(&config));
    config.zSeries()->endResetModel();
    PlotSeriesConfig *z = series(config.zSeries(), 0);
    z->set_seriesId(46);
    z->set_decPlaces(0);

    PlotXYView view;
    view.set_plotConfig(&config);
    QQmlContext context(&engine);
    // An object created in C++ has no QML context of its own, and the catalogue is looked up there
    // by name.
    QQmlEngine::setContextForObject(&view, &context);

    // No catalogue published yet: nothing changes, and the next refresh looks again.
    view.componentComplete();
    // 3 is the value the series starts with.
    QCOMPARE(x->decPlaces(), 3u);

    context.setContextProperty(QStringLiteral("channelManager"), &catalogue);
    ScriptedSource source;
    view.set_plotData(&source);
    // The spies are created after the source is set, so they count what the announcement causes
    // and nothing earlier.
    QSignalSpy xChanged(x, &PlotSeriesConfig::decPlacesChanged);
    QSignalSpy configUpdated(&config, &PlotConfig::updated);
    view.setVisible(false);
    // The view is invisible, so no repaint is due, but the decimal places are brought up to date
    // all the same.
    source.announce(SeriesChanged);
    QCOMPARE(x->decPlaces(), 4u);
    QCOMPARE(xChanged.count(), 1);
    // The override flag protects the y series from the catalogue value 5. The z series has no
    // override, yet it keeps its 0 as well.
    QCOMPARE(y->decPlaces(), 1u);
    QCOMPARE(z->decPlaces(), 0u);
    // The refresh changes the configuration without announcing it, since that announcement would
    // in turn repaint the view.
    QCOMPARE(configUpdated.count(), 0);
}

void TestPlotXYView::anchorsApplyInQml()
{
    qmlRegisterType<PlotXYView>("TavrelTest", 1, 0, "PlotXYView");
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport TavrelTest\n"
                      "Item { width: 300; height: 200\n"
                      "  PlotXYView { objectName: \"plot\"; anchors.fill: parent } }",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    // create() returns null on a QML error, so the component's own message is attached to the
    // failure.
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *plot = root->findChild<PlotXYView *>(QStringLiteral("plot"));
    QVERIFY(plot);
    // The plot has no size of its own in the QML text, so 300 by 200 can come only from the
    // anchors.
    QCOMPARE(plot->width(), 300.0);
    QCOMPARE(plot->height(), 200.0);
}

void TestPlotXYView::clicksDragsAndKeys()
{
    PlotXYView view;
    view.setSize(QSizeF(400, 300));
    ScriptedSource source;
    // The list starts at 3, so the key test can tell the first available index from a fixed 0.
    source.available = { 3, 5 };
    PlotConfig config;
    configure(config, 1);
    view.set_plotData(&source);
    view.set_plotConfig(&config);

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10.5, 20.4), QPointF(10.5, 20.4),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &press);
    // Positions are rounded to the nearest pixel, with halves going up: 10.5 becomes 11 and 20.4
    // becomes 20.
    QCOMPARE(view.cursorPosition(), QPoint(11, 20));
    QVERIFY(view.hasFocus());
    QVERIFY(takeRepaint(&view));

    // A move event names no button as its cause; the held button is in the second button argument.
    // The view has to look there to recognise a drag.
    QMouseEvent drag(QEvent::MouseMove, QPointF(30.2, 40.5), QPointF(30.2, 40.5), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &drag);
    QCOMPARE(view.cursorPosition(), QPoint(30, 41));
    QMouseEvent hover(QEvent::MouseMove, QPointF(90, 90), QPointF(90, 90), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &hover);
    // The last move had no button held, so the position of the drag stays.
    QCOMPARE(view.cursorPosition(), QPoint(30, 41));

    // The arrows step the source's cursor along the x channel from its first data index.
    const auto key = [&view](int code, Qt::KeyboardModifiers modifiers) {
        // Key events start out accepted, and the default handler ignores them. The result
        // therefore shows whether the view handled the key itself.
        QKeyEvent event(QEvent::KeyPress, code, modifiers);
        QCoreApplication::sendEvent(&view, &event);
        return event.isAccepted();
    };
    QVERIFY(key(Qt::Key_Left, Qt::ShiftModifier));
    QVERIFY(key(Qt::Key_Right, Qt::NoModifier));
    QVERIFY(!key(Qt::Key_Up, Qt::NoModifier));
    // The entries read data index, x channel id and offset. Shift makes a step of 10, a plain
    // arrow a step of 3, and left is negative. The up key left no entry.
    QCOMPARE(source.calls,
             QStringList({ QStringLiteral("offsetCursorLogPosition 3 1 -10"),
                           QStringLiteral("offsetCursorLogPosition 3 1 3") }));

    // Without a source the keys do nothing.
    view.set_plotData(nullptr);
    source.calls.clear();
    key(Qt::Key_Left, Qt::NoModifier);
    QVERIFY(source.calls.isEmpty());
}

void TestPlotXYView::hoverReadOut()
{
    PlotXYView view;
    const auto send = [&view](QEvent::Type type, QPointF position) {
        QHoverEvent event(type, position, position, QPointF());
        QCoreApplication::sendEvent(&view, &event);
    };
    const auto rightClick = [&view] {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &press);
    };

    // Hover events are ignored until a right click has turned tracking on.
    send(QEvent::HoverMove, QPointF(12.5, 7));
    QVERIFY(!view.hovering());
    rightClick();
    QVERIFY(view.hoverTrackingEnabled());
    send(QEvent::HoverMove, QPointF(12.5, 7));
    QVERIFY(view.hovering());
    QCOMPARE(view.hoverPosition(), QPoint(13, 7));
    // Leaving the item ends the hover but keeps tracking on, as the following enter event shows.
    send(QEvent::HoverLeave, QPointF());
    QVERIFY(!view.hovering());
    send(QEvent::HoverEnter, QPointF(1, 1));
    QVERIFY(view.hovering());
    // The second right click turns tracking off and also ends a hover in progress, without waiting
    // for a leave event.
    rightClick();
    QVERIFY(!view.hoverTrackingEnabled());
    QVERIFY(!view.hovering());
    send(QEvent::HoverEnter, QPointF(1, 1));
    QVERIFY(!view.hovering());
}

// An overridden name replaces the whole label, units included: name alone gives Boost and not
// Boost (kPa). Overridden units count only together with a name; alone they leave the source's
// label Ch7 (kPa).
void TestPlotXYView::seriesLabels_data()
{
    QTest::addColumn<bool>("withSource");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("label");

    QTest::newRow("from the source") << true << QString() << QString() << "Ch7 (kPa)";
    QTest::newRow("name and units") << true << "Boost"
                                    << "psi"
                                    << "Boost (psi)";
    QTest::newRow("name alone") << true << "Boost" << QString() << "Boost";
    QTest::newRow("units alone are not used") << true << QString() << "psi"
                                              << "Ch7 (kPa)";
    // Without a source there is nobody to ask for a name, so the label stays empty.
    QTest::newRow("no source") << false << QString() << QString() << QString();
}

void TestPlotXYView::seriesLabels()
{
    QFETCH(bool, withSource);
    QFETCH(QString, name);
    QFETCH(QString, units);
    QFETCH(QString, label);

    PlotXYView view;
    ScriptedSource source;
    PlotConfig config;
    configure(config, 1);
    series(config.ySeries(), 0)->set_nameOverride(name);
    series(config.ySeries(), 0)->set_unitsOverride(units);
    view.set_plotConfig(&config);
    if (withSource)
        view.set_plotData(&source);
    XYRenderer renderer;
    // The label is built while synchronising, so overrides and source have to be in place before
    // this call.
    renderer.synchronize(&view);
    QCOMPARE(renderer.ySeriesInfo(0).label.text(), label);
}

void TestPlotXYView::seriesCopies()
{
    PlotXYView view;
    ScriptedSource source;
    PlotConfig config;
    // One more than the renderer takes: of 17 series it keeps the first 16, and position 15 has id
    // 7 + 15 = 22.
    configure(config, 17);
    PlotSeriesConfig *x = series(config.xSeries(), 0);
    // The limits are given in reverse on purpose. The renderer's copy has them swapped, so later
    // calculations can rely on the minimum being the smaller one.
    x->set_displayMin(50);
    x->set_displayMax(10);
    x->set_decPlaces(4);
    x->set_additionalScaleVisible(true);
    x->set_additionalScaleMultiplier(3.6);
    x->set_additionalScaleName(QStringLiteral("Speed"));
    x->set_additionalScaleUnits(QStringLiteral("km/h"));
    config.xAxis()->set_majorDivisions(7);
    config.yAxis()->set_isVisible(false);
    view.set_plotConfig(&config);
    view.set_plotData(&source);

    XYRenderer renderer;
    renderer.synchronize(&view);
    QCOMPARE(renderer.xSeriesInfo().displayMin, 10.0);
    QCOMPARE(renderer.xSeriesInfo().displayMax, 50.0);
    QCOMPARE(renderer.xSeriesInfo().decPlaces, 4);
    QVERIFY(renderer.xSeriesInfo().additionalScaleVisible);
    QCOMPARE(renderer.xSeriesInfo().additionalScaleLabel.text(), QStringLiteral("Speed (km/h)"));
    QCOMPARE(renderer.ySeriesCount(), 16);
    QCOMPARE(renderer.ySeriesInfo(15).seriesId, 22u);
    QCOMPARE(renderer.ySeriesInfo(0).decPlaces, 2);
    QCOMPARE(renderer.ySeriesInfo(0).colorOnDark, QColor(0, 255, 0));

    // The axis's own switch hides the additional scale too.
    config.xAxis()->set_additionalScaleVisible(false);
    // The series still asks for the additional scale. The copy shows it only when series and axis
    // both allow it.
    renderer.synchronize(&view);
    QVERIFY(!renderer.xSeriesInfo().additionalScaleVisible);
}

void TestPlotXYView::tracesFetched()
{
    PlotXYView view;
    ScriptedSource primary;
    ScriptedSource secondary;
    PlotConfig config;
    configure(config, 3);
    // Two kinds of unusable id sit next to a normal series, so the test sees whether the loop
    // skips them without stopping.
    series(config.ySeries(), 1)->set_seriesId(0);
    series(config.ySeries(), 2)->set_seriesId(XYRenderer::idNone);
    view.set_plotConfig(&config);
    view.set_plotData(&primary);
    view.set_plotDataSecondary(&secondary);
    view.set_cursorDataIndex(2);
    // The sources offer {0, 2} and {2, 4}. The renderer reports the union {0, 2, 4}, and index 2,
    // offered by both, shows which source wins.
    primary.available = { 0, 2 };
    primary.cursorValue = 10;
    primary.series.insert(2, { { 1, 2 }, { 3, 4 } });
    secondary.available = { 2, 4 };
    secondary.cursorValue = 20;
    secondary.series.insert(2, { { 5 }, { 6 } });
    secondary.colours.insert(4, std::make_pair(QColor(Qt::red), QColor(Qt::blue)));

    XYRenderer renderer;
    renderer.synchronize(&view);
    for (int i : { 0, 2, 4 })
        QVERIFY(renderer.dataIndexAvailable(i));
    QVERIFY(!renderer.dataIndexAvailable(1));
    // The y id 0 fetches nothing; the idNone series gets no data.
    QCOMPARE(primary.calls,
             QStringList(
                     { QStringLiteral("getXySeries 0 1 7"), QStringLiteral("getXySeries 2 1 7") }));
    // The secondary source comes second and its values are the ones kept.
    const TraceData &trace = renderer.trace(2, 0);
    // The primary source supplied the x values 1 and 2 for this index. They must be gone and not
    // merely extended.
    QCOMPARE(trace.xValues, QList<float>({ 5 }));
    QCOMPARE(trace.xCursorValue, 20.0f);
    // The y value is looked up from the x cursor: 20 * 2 + 2 = 42, according to the scripted
    // formula.
    QCOMPARE(trace.yCursorValue, 42.0f);
    QCOMPARE(renderer.trace(2, 2).xCursorValue, 0.0f);
    QCOMPARE(renderer.trace(2, 2).yCursorValue, 0.0f);
    QVERIFY(renderer.trace(2, 2).xValues.isEmpty());
}

void TestPlotXYView::cursorSetOnlyAfterAClick()
{
    PlotXYView view;
    // 101 pixels have 100 steps between the first and the last, so on a 0..100 axis pixel 25 is
    // exactly value 25.
    view.setSize(QSizeF(101, 101));
    ScriptedSource source;
    PlotConfig config;
    configure(config, 1);
    view.set_plotConfig(&config);
    view.set_plotData(&source);
    XYRenderer renderer;
    renderer.synchronize(&view);
    // Synchronising without a click must not move the source's cursor, or every frame would.
    QVERIFY(source.calls.filter(QStringLiteral("setCursorFromValue")).isEmpty());

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(25, 50), QPointF(25, 50), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &press);
    renderer.synchronize(&view);
    // Before the first frame the plotting rectangle is the item's: 100 pixels span 0..100.
    QCOMPARE(source.calls.filter(QStringLiteral("setCursorFromValue")),
             QStringList(QStringLiteral("setCursorFromValue 2 1 25")));
    renderer.synchronize(&view);
    // The click was used up by the synchronisation before, so repeating the call adds no second
    // entry.
    QCOMPARE(source.calls.filter(QStringLiteral("setCursorFromValue")).size(), 1);
}

void TestPlotXYView::plottingSurfaceRectAnnouncedOnGuiThread()
{
    // The window is declared before the view, so the view on the stack is destroyed first and its
    // parent item never deletes it.
    QQuickWindow window;
    PlotXYView view(window.contentItem());
    view.setSize(QSizeF(320, 240));
    XYRenderer renderer;
    QList<QThread *> threads;
    QList<QRect> rects;
    connect(
            &view, &PlotXYView::plottingSurfaceRectChanged, this,
            [&](const QRect &rect) {
                // The direct connection runs this in the emitting thread, so the recorded thread
                // is where the signal was raised. A queued delivery would hide that.
                threads << QThread::currentThread();
                rects << rect;
            },
            Qt::DirectConnection);

    renderer.synchronize(&view);
    // Stored at once, announced later from the event loop.
    QCOMPARE(view.plottingSurfaceRect(), QRect(0, 0, 320, 240));
    QVERIFY(rects.isEmpty());
    // The announcement arrives through the event loop, so the test has to let it run before
    // reading the list.
    WAIT_COMPARE(rects.size(), 1);
    QCOMPARE(rects.first(), QRect(0, 0, 320, 240));
    QCOMPARE(threads.first(), QThread::currentThread());

    renderer.synchronize(&view);
    // Gives a wrongly posted second announcement the chance to arrive; without this the count
    // would prove nothing.
    QCoreApplication::processEvents();
    QCOMPARE(rects.size(), 1);

    // A painted frame with axes narrows the rectangle, which the next synchronisation publishes.
    paintFrame(renderer, QSize(320, 240));
    // Painting works out the new rectangle but does not touch the view. It travels on this next
    // call.
    renderer.synchronize(&view);
    WAIT_COMPARE(rects.size(), 2);
    QCOMPARE(rects.last(), renderer.plotRect());
    // The y axis strip takes up space on the left, so the plot no longer starts at 0.
    QVERIFY(renderer.plotRect().x() > 0);
}

void TestPlotXYView::surfaceRectScales_data()
{
    QTest::addColumn<QRect>("plotRect");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QRect>("surface");

    // Results are cut off, not rounded: 75 / 2 = 37.5 becomes 37.
    QTest::newRow("ratio 2") << QRect(75, 0, 1200, 600) << 2.0 << QRect(37, 0, 600, 300);
    QTest::newRow("ratio 1") << QRect(75, 0, 1200, 600) << 1.0 << QRect(75, 0, 1200, 600);
    // All four numbers are divided on their own: 50 / 1.5 = 33.3, 10 / 1.5 = 6.7, 950 / 1.5 =
    // 633.3 and 561 / 1.5 = 374, each cut to a whole pixel.
    QTest::newRow("ratio 1.5") << QRect(50, 10, 950, 561) << 1.5 << QRect(33, 6, 633, 374);
}

void TestPlotXYView::surfaceRectScales()
{
    QFETCH(QRect, plotRect);
    QFETCH(double, ratio);
    QFETCH(QRect, surface);
    QCOMPARE(XYRenderer::surfaceRect(plotRect, ratio), surface);
}

void TestPlotXYView::pointSizedFontKeepsTickMarksForward()
{
    PlotXYView view;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(12);
    // A font sized in points reports -1 as its pixel size. Lengths derived from that number would
    // come out negative.
    QCOMPARE(font.pixelSize(), -1);
    view.set_font(font);
    XYRenderer renderer;
    renderer.synchronize(&view);
    QVERIFY2(renderer.fontPixelSize() > 0, QByteArray::number(renderer.fontPixelSize()));
    // QFontInfo gives the size of the font actually used, in pixels, whichever unit the font was
    // set in.
    QCOMPARE(renderer.fontPixelSize(), QFontInfo(font).pixelSize());
}

void TestPlotXYView::mappings()
{
    const QRect rect(10, 20, 200, 100);
    // x is 10 + 50 / 100 * 200 = 110. y counts up from the bottom: 20 + 100 - 25 / 50 * 100 = 70.
    QCOMPARE(XYRenderer::valueToPixel(0, 100, 0, 50, 50, 25, rect), QPoint(110, 70));
    QCOMPARE(XYRenderer::valueToPixel(0, 100, 0, 50, 0, 0, rect), QPoint(10, 120));
    // A span of zero on either axis has no scale, so both coordinates fall back to 0.
    QCOMPARE(XYRenderer::valueToPixel(5, 5, 0, 50, 1, 1, rect), QPoint(0, 0));
    QCOMPARE(XYRenderer::valueToPixel(0, 1, 3, 3, 1, 1, rect), QPoint(0, 0));
    // A wild value stays a finite pixel instead of overflowing.
    QVERIFY(XYRenderer::valueToPixel(0, 1, 0, 1, 1e30, 0.5, rect).x() > 1000000);

    // right = 209 and bottom = 119: the last pixel maps to the maximum.
    QCOMPARE(XYRenderer::pixelToValue(0, 100, 0, 50, QPoint(209, 20), rect), QPointF(100, 50));
    // The inverse divides by the distance between first and last pixel, 199 by 99 here, while
    // valueToPixel uses the full 200 by 100. The two are therefore not exact inverses.
    QCOMPARE(XYRenderer::pixelToValue(0, 100, 0, 50, QPoint(10, 119), rect), QPointF(0, 0));
    // A rectangle one pixel wide has no distance between its edges, and the result is the zero
    // point instead of a division by zero.
    QCOMPARE(XYRenderer::pixelToValue(0, 100, 0, 50, QPoint(5, 5), QRect(0, 0, 1, 50)),
             QPointF(0, 0));
}

void TestPlotXYView::layout()
{
    // The expected rectangles are multiples of the line height, so the test needs a font with a
    // line height of exactly 20.
    const int size = pixelSizeForHeight(20);
    if (size == 0)
        QSKIP("no pixel size of the application font gives a line height of 20");
    PlotXYView view;
    QFont font = QGuiApplication::font();
    font.setPixelSize(size);
    view.set_font(font);
    PlotConfig config;
    configure(config, 1);
    view.set_plotConfig(&config);
    XYRenderer renderer;
    renderer.synchronize(&view);

    paintFrame(renderer, QSize(1000, 600));
    // The x axis strip takes 40 pixels, two lines, and the y axis strip 50. That leaves 1000 - 50
    // = 950 by 600 - 40 = 560 for the plot.
    QCOMPARE(renderer.plotRect(), QRect(50, 0, 950, 560));
    QCOMPARE(renderer.xAxisRect(), QRect(50, 560, 950, 40));
    QCOMPARE(renderer.yAxisRect(), QRect(0, 0, 50, 560));

    series(config.xSeries(), 0)->set_additionalScaleVisible(true);
    renderer.synchronize(&view);
    paintFrame(renderer, QSize(1000, 600));
    // The additional scale costs one more line: the strip grows to 60 and the plot shrinks to 540.
    QCOMPARE(renderer.plotRect(), QRect(50, 0, 950, 540));
    QCOMPARE(renderer.xAxisRect().height(), 60);
}

void TestPlotXYView::hiddenAxesLeaveGridOnly()
{
    PlotXYView view;
    view.set_foregroundColor(QColor(255, 255, 255));
    PlotConfig config;
    configure(config, 1);
    config.xAxis()->set_isVisible(false);
    config.yAxis()->set_isVisible(false);
    view.set_plotConfig(&config);
    // Legend text would be bright enough to upset the pixel counts below.
    view.set_showLegend(false);
    XYRenderer renderer;
    renderer.synchronize(&view);
    const QImage image = paintFrame(renderer, QSize(500, 400));
    // Hidden axes reserve no room, so the plot fills the image.
    QCOMPARE(renderer.plotRect(), QRect(0, 0, 500, 400));

    // 0..100 in five steps of 20: major grid lines every 100 pixels across, 80 down; the minor
    // lines between them are fainter.
    QVERIFY(countBrighter(image, 30, QRect(99, 10, 3, 380)) > 300);
    // A band three pixels high around the grid line at 80 tolerates a line that lands a pixel off.
    QVERIFY(countBrighter(image, 30, QRect(10, 79, 480, 3)) > 400);
    // The patch lies between the vertical minor lines at 120 and 140, but horizontal minor lines
    // at 16, 32, 48 and 64 cross it. They have to stay at or below 30.
    QCOMPARE(countBrighter(image, 30, QRect(130, 10, 9, 60)), 0);
    // No tick labels or titles: nothing as bright as the foreground above the axis line that
    // runs along the bottom edge.
    QCOMPARE(countBrighter(image, 190, QRect(0, 0, 500, 398)), 0);
}

void TestPlotXYView::drawOrderAndEmphasis()
{
    PlotXYView view;
    ScriptedSource source;
    PlotConfig config;
    configure(config, 1);
    view.set_plotConfig(&config);
    view.set_plotData(&source);
    view.set_showLegend(false);
    // No source offers index 1, so the cursor setting favours none of the traces.
    view.set_cursorDataIndex(1);
    const QList<QColor> colours { Qt::red, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta };
    const QList<int> indices { 0, 2, 5, 15, 16 };
    source.available = indices;
    for (int n = 0; n < indices.size(); ++n) {
        // The traces are horizontal lines at 15, 30, 45, 60 and 75, far enough apart that none
        // covers another.
        const float y = 15.0f + 15.0f * float(n);
        source.series.insert(indices.at(n), { { 10, 90 }, { y, y } });
        // The second colour of each pair is black, which the tint count skips, so a trace is found
        // only when it is drawn in its first colour.
        source.colours.insert(indices.at(n), std::make_pair(colours.at(n), QColor(Qt::black)));
    }

    XYRenderer renderer;
    renderer.synchronize(&view);
    // The ascending list with its first and last entries exchanged. Index 0 is thus painted last
    // and lies on top of the other traces.
    QCOMPARE(renderer.drawOrder(), QList<int>({ 16, 2, 5, 15, 0 }));
    source.available = { 0, 2, 5 };
    renderer.synchronize(&view);
    // The same exchange applied to 0, 2, 5.
    QCOMPARE(renderer.drawOrder(), QList<int>({ 5, 2, 0 }));

    source.available = indices;
    view.set_selectedDataIndex(2);
    renderer.synchronize(&view);
    QImage image = paintFrame(renderer, QSize(600, 400));
    // The rectangle is read after painting, because the frame is what lays it out.
    const QRect plot = renderer.plotRect();
    // Index 2 is selected and blue, index 0 is not selected and red. Both lines are equally long,
    // so the counts compare their widths.
    const int selected = countTinted(image, Qt::blue, plot);
    const int plain = countTinted(image, Qt::red, plot);
    QVERIFY2(plain > 100, QByteArray::number(plain));
    // Two pixels wider: two rows of an antialiased line against four.
    QVERIFY2(selected > 3 * plain / 2, QByteArray::number(selected));
    QVERIFY(countTinted(image, Qt::yellow, plot) > 100);
    // The best reference is hidden by default and the unknown index is never drawn.
    QCOMPARE(countTinted(image, Qt::cyan, plot), 0);
    QCOMPARE(countTinted(image, Qt::magenta, plot), 0);

    view.set_referenceBestTracesVisible(true);
    renderer.synchronize(&view);
    image = paintFrame(renderer, QSize(600, 400));
    // Index 15 is the best reference, drawn in cyan once its switch is on. Index 16 stays out even
    // then.
    QVERIFY(countTinted(image, Qt::cyan, plot) > 100);
    QCOMPARE(countTinted(image, Qt::magenta, plot), 0);

    // Hidden real-time traces drop data index 0 only.
    view.set_realTimeTracesVisible(false);
    renderer.synchronize(&view);
    image = paintFrame(renderer, QSize(600, 400));
    QCOMPARE(countTinted(image, Qt::red, plot), 0);
    QVERIFY(countTinted(image, Qt::blue, plot) > 100);
}

void TestPlotXYView::staticTextCacheFlushes()
{
    XYRenderer renderer;
    for (int i = 0; i < 10; ++i)
        renderer.staticText(QString::number(i));
    // Asking again for a known text returns the cached entry, so the size stays at 10.
    QCOMPARE(renderer.staticText(QStringLiteral("5")).text(), QStringLiteral("5"));
    QCOMPARE(renderer.staticTextCacheSize(), 10);
    for (int i = 10; i < 257; ++i)
        renderer.staticText(QString::number(i));
    // The cache may grow past 256 entries by one, as the size is looked at when a request comes
    // in.
    QCOMPARE(renderer.staticTextCacheSize(), 257);
    // The next request, even for a text the cache holds, empties it first.
    QTest::ignoreMessage(QtInfoMsg, "Static Text Cache Flush");
    // ignoreMessage also fails the test if the announced message never appears, so it proves the
    // flush as well as silencing it.
    QCOMPARE(renderer.staticText(QStringLiteral("5")).text(), QStringLiteral("5"));
    // The flush also dropped the requested text, which was then built again as the sole entry.
    QCOMPARE(renderer.staticTextCacheSize(), 1);
}

void TestPlotXYView::hoverCrosshairStaysInPlot()
{
    PlotXYView view;
    PlotConfig config;
    configure(config, 1);
    view.set_plotConfig(&config);
    view.set_showLegend(false);
    XYRenderer renderer;
    renderer.synchronize(&view);
    // The frame without a hover is the baseline for the pixel comparison below.
    const QImage plain = paintFrame(renderer, QSize(400, 300));
    const QRect plot = renderer.plotRect();

    QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    // The right click turns hover tracking on; without it the hover event would be ignored.
    QCoreApplication::sendEvent(&view, &right);
    // A point three pixels from the corner is where crosshair or read-out would most easily spill
    // over the edge.
    const QPointF near(plot.left() + 3, plot.top() + 3);
    QHoverEvent hover(QEvent::HoverMove, near, near, QPointF());
    QCoreApplication::sendEvent(&view, &hover);
    renderer.synchronize(&view);
    QVERIFY(!renderer.hoverXText().isEmpty());
    const QImage hovered = paintFrame(renderer, QSize(400, 300));

    bool changedInside = false;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) == hovered.pixel(x, y))
                continue;
            // Any pixel that differs between the two frames has to lie inside the plot. The
            // failure message names the first one that does not.
            QVERIFY2(plot.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            changedInside = true;
        }
    }
    // Without this the test would also pass if no crosshair were drawn at all.
    QVERIFY(changedInside);
}

void TestPlotXYView::drawnInAWindow()
{
    if (qEnvironmentVariableIsEmpty("LUMARET_TEST_DISPLAY"))
        SKIP_WITHOUT_TEST_DISPLAY("drawing needs the test X server");
    QQuickWindow window;
    window.resize(400, 300);
    PlotXYView view(window.contentItem());
    view.setSize(QSizeF(400, 300));
    // A background other than the default black shows that the view's own colour reaches the
    // screen.
    view.set_backgroundColor(QColor(20, 30, 90));
    ScriptedSource source;
    source.available = { 0 };
    // Two points spanning both axes from 0 to 100 give a trace from corner to corner.
    source.series.insert(0, { { 0, 100 }, { 0, 100 } });
    PlotConfig config;
    configure(config, 1);
    view.set_plotConfig(&config);
    view.set_plotData(&source);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, TestSupport::stateTimeoutMs()));
    // The rectangle of a painted frame is published by the synchronisation that follows it.
    WAIT_VERIFY((view.repaint(), view.plottingSurfaceRect().x() > 0));

    const QImage image = window.grabWindow();
    const QByteArray screenshots = qgetenv("LUMARET_SCREENSHOT_DIR");
    if (!screenshots.isEmpty())
        image.save(QString::fromLocal8Bit(screenshots) + QStringLiteral("/xyplot.png"));
    const QRect plot = view.plottingSurfaceRect();
    // Grid and trace are thin, so the background must cover more than half of the plot. The narrow
    // tolerance of 8 keeps other dark shades from counting.
    QVERIFY(countColour(image, QColor(20, 30, 90), plot, 8) > plot.width() * plot.height() / 2);
    // The diagonal trace in the series' green.
    QVERIFY(countTinted(image, QColor(0, 255, 0), plot) > 200);

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(200, 150), QPointF(200, 150),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &press);
    // Active focus needs the item to be in an active window, so it can be tested only here and not
    // with the windowless views.
    QVERIFY(view.hasActiveFocus());
}

int main(int argc, char *argv[])
{
    // Replaces the usual QTEST_MAIN: the helper receives the test class and the application type
    // and runs both on the test display.
    return TestSupport::runOnTestDisplay<TestPlotXYView, QGuiApplication>(argc, argv);
}

#include "tst_plotxyview.moc"
