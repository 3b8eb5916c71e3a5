// The GPU plots drawn under the test X server: the lines at the pixels their values give and
// the background everywhere off them, resizing, repaints, and the renderer freed with its item.

#include "gputimeplot.h"
#include "gpuxyplot.h"
#include "loggerfixture.h"
#include "plotrenderer.h"
#include "statewait.h"
#include "testdisplay.h"

#include <atomic>
#include <cmath>
#include <functional>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

using namespace loggertest;

namespace {

const QColor background(Qt::black);
const QColor gridBlue(0, 0, 255);
const QColor red(255, 0, 0);
const QColor green(0, 255, 0);
const QColor yellow(255, 255, 0);

const TavrelId level = plain(1);
const TavrelId step = plain(2);

std::atomic<int> renderersAlive = 0;
std::atomic<int> initializations = 0;

/// The time plot's renderer, counted.
class CountedRenderer : public PlotRenderer
{
public:
    CountedRenderer() { ++renderersAlive; }
    ~CountedRenderer() override { --renderersAlive; }

protected:
    void initialize(QRhiCommandBuffer *cb) override
    {
        ++initializations;
        PlotRenderer::initialize(cb);
    }
};

class CountedPlot : public GpuTimePlot
{
protected:
    RhiItemRenderer *createRenderer() override { return new CountedRenderer; }
};

bool near(QRgb pixel, const QColor &colour, int tolerance = 24)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance
            && std::abs(qGreen(pixel) - colour.green()) <= tolerance
            && std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

/// Whether a pixel within one of (x, y) has the colour: lines on pixel boundaries may fall on
/// either side.
bool colourNear(const QImage &image, int x, int y, const QColor &colour)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p(x + dx, y + dy);
            if (image.rect().contains(p) && near(image.pixel(p), colour))
                return true;
        }
    }
    return false;
}

/// The lines a plot should show: vertical ones at x over [top, bottom], horizontal ones at y
/// over [left, right].
struct Lines
{
    struct V { double x; double top; double bottom; };
    struct H { double y; double left; double right; };
    QList<V> vertical;
    QList<H> horizontal;
    /// Round marks (the XY plot's dots): centre and radius.
    QList<std::pair<QPointF, double>> dots;
    /// Any other segment.
    QList<QLineF> segments;

    bool covers(QPointF p, double margin) const
    {
        for (const V &v : vertical) {
            if (std::abs(p.x() - v.x) <= margin && p.y() >= v.top - margin
                && p.y() <= v.bottom + margin)
                return true;
        }
        for (const H &h : horizontal) {
            if (std::abs(p.y() - h.y) <= margin && p.x() >= h.left - margin
                && p.x() <= h.right + margin)
                return true;
        }
        for (const auto &[centre, radius] : dots) {
            if (QLineF(centre, p).length() <= radius + margin)
                return true;
        }
        for (const QLineF &line : segments) {
            const QPointF d = line.p2() - line.p1();
            const double length2 = QPointF::dotProduct(d, d);
            const double t = length2 > 0
                    ? std::clamp(QPointF::dotProduct(p - line.p1(), d) / length2, 0.0, 1.0)
                    : 0.0;
            if (QLineF(line.p1() + t * d, p).length() <= margin)
                return true;
        }
        return false;
    }
};

/// Every pixel of the area farther than two pixels from every expected line is background.
/// Returns the first one that is not, or an invalid point.
QPoint strayPixel(const QImage &image, const QRect &area, const Lines &lines)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPointF centre(x + 0.5 - area.left(), y + 0.5 - area.top());
            if (lines.covers(centre, 2.0))
                continue;
            if (image.pixel(x, y) != background.rgb())
                return { x, y };
        }
    }
    return {};
}

QString describe(const QImage &image, QPoint p)
{
    return QStringLiteral("pixel (%1, %2) is %3")
            .arg(p.x())
            .arg(p.y())
            .arg(QColor(image.pixel(p)).name());
}

}

class TestGpuPlotPixels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void timePlotDrawsItsLinesAndNothingElse_data();
    void timePlotDrawsItsLinesAndNothingElse();
    void resizingInitialisesAgainAndKeepsDrawing();
    void colourChangesShowAtTheNextRepaint();
    void withoutPresenterOnlyTheBackground();
    void removingTheItemFreesItsRenderer();
    void xyPlotDotsLinesAndCursor();

private:
    void record(double scale);
    QImage grab(const char *name);
    /// The time plot's expected lines at a size: window 0 … 10 s, values 0 … 100.
    static Lines timePlotLines(double width, double height, bool cursor);

    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<DataLogger> m_logger;
    std::unique_ptr<DataLoggerPresenter> m_presenter;
    std::unique_ptr<QQuickWindow> m_window;
};

void TestGpuPlotPixels::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        SKIP_WITHOUT_TEST_DISPLAY("drawn pixels need the test X server (LUMARET_TEST_DISPLAY)");
    m_catalogue = std::make_unique<Catalogue>();
}

void TestGpuPlotPixels::init()
{
    record(1);
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(400, 200);
    m_window->setColor(Qt::darkMagenta);
}

void TestGpuPlotPixels::cleanup()
{
    m_window.reset();
    m_presenter.reset();
    m_logger.reset();
}

void TestGpuPlotPixels::record(double scale)
{
    // 10 s at 2 ms: a level at 35 and a step from 15 to 85 at 6.5 s, times the scale, more
    // vertices than the first vertex buffer holds. Paused on the whole 10 s, the cursor at 2.5 s.
    m_logger = std::make_unique<DataLogger>(m_catalogue->manager.get());
    m_presenter = std::make_unique<DataLoggerPresenter>(m_logger.get(), m_catalogue->manager.get());
    QSignalSpy logged(m_logger.get(), &DataLogger::newValuesLogged);
    for (int t = 0; t <= 10002; t += 2)
        m_logger->logLiveValues(qulonglong(t), batch({ { level, 35.0 * scale },
                                                       { step, (t < 6500 ? 15.0 : 85.0) * scale } }));
    WAIT_VERIFY(!logged.isEmpty());
    m_presenter->set_paused(true);
    m_presenter->setWindow(0, 10000);
    m_presenter->setCursorFromTimeValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 2500);
    QCOMPARE(m_presenter->timePerDivisionMs(), 1000.0);
}

QImage TestGpuPlotPixels::grab(const char *name)
{
    const QImage image = m_window->grabWindow().convertToFormat(QImage::Format_RGB32);
    const QByteArray folder = qgetenv("LUMARET_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(folder)).filePath(QLatin1String(name) + ".png"));
    return image;
}

Lines TestGpuPlotPixels::timePlotLines(double width, double height, bool cursor)
{
    const auto xOf = [width](double t) { return t / 10000.0 * width; };
    const auto yOf = [height](double v) { return height - v / 100.0 * height; };
    Lines lines;
    for (int k = 1; k <= 9; ++k) {
        lines.vertical.append({ xOf(1000.0 * k), 0, height });
        lines.horizontal.append({ yOf(10.0 * k), 0, width });
    }
    lines.horizontal.append({ yOf(35), 0, width });
    lines.horizontal.append({ yOf(15), 0, xOf(6500) });
    lines.horizontal.append({ yOf(85), xOf(6498), width });
    lines.segments.append(QLineF(xOf(6498), yOf(15), xOf(6500), yOf(85)));
    if (cursor)
        lines.vertical.append({ xOf(2500), 0, height });
    return lines;
}

void TestGpuPlotPixels::timePlotDrawsItsLinesAndNothingElse_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("0 to 100") << 1.0;
    // The grid's connecting runs lie 1000 units beyond the axis: on a range of this size a run
    // between two parts of the strip would cross the plot.
    QTest::newRow("0 to 16000") << 160.0;
}

void TestGpuPlotPixels::timePlotDrawsItsLinesAndNothingElse()
{
    QFETCH(double, scale);
    record(scale);

    GpuTimePlot plot;
    plot.setSize({ 400, 200 });
    plot.set_backgroundColor(background);
    plot.set_gridlineColor(gridBlue);
    plot.set_plottedIds({ level.raw(), 0, step.raw() });
    plot.set_plottedColors({ red, Qt::gray, green });
    plot.set_valueMin(0);
    plot.set_valueMax(100 * scale);
    plot.set_autoscaleIndex(-1);
    plot.set_presenter(m_presenter.get());
    plot.setParentItem(m_window->contentItem());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), TestSupport::stateTimeoutMs()));

    const QImage image = grab(scale == 1 ? "timeplot" : "timeplot-16000");
    QCOMPARE(image.size(), QSize(400, 200));
    // Value 35 at y 130, the step's 15 at y 170 and 85 at y 30, the cursor at 2.5 s.
    QVERIFY(colourNear(image, 20, 130, red));
    QVERIFY(colourNear(image, 380, 130, red));
    QVERIFY(colourNear(image, 20, 170, green));
    QVERIFY(colourNear(image, 300, 30, green));
    QVERIFY2(!colourNear(image, 300, 170, green), "the step's early level stops at 6.5 s");
    QVERIFY(colourNear(image, 100, 50, yellow));
    // Grid lines every second and every tenth of the value axis.
    for (int k = 1; k <= 9; ++k) {
        QVERIFY2(colourNear(image, 40 * k, 50, gridBlue) || k * 40 == 100, qPrintable(QString::number(k)));
        QVERIFY2(colourNear(image, 20, 200 - 20 * k, gridBlue), qPrintable(QString::number(k)));
    }
    const QPoint stray = strayPixel(image, image.rect(), timePlotLines(400, 200, true));
    QVERIFY2(stray.isNull(), qPrintable(describe(image, stray)));
}

void TestGpuPlotPixels::resizingInitialisesAgainAndKeepsDrawing()
{
    initializations = 0;
    CountedPlot plot;
    plot.setSize({ 400, 200 });
    plot.set_gridlineColor(gridBlue);
    plot.set_plottedIds({ level.raw(), step.raw() });
    plot.set_plottedColors({ red, green });
    plot.set_valueMax(100);
    plot.set_autoscaleIndex(-1);
    plot.set_presenter(m_presenter.get());
    plot.setParentItem(m_window->contentItem());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), TestSupport::stateTimeoutMs()));
    QImage image = grab("before-resize");
    QCOMPARE(initializations.load(), 1);
    QVERIFY(colourNear(image, 20, 130, red));

    m_window->resize(600, 300);
    plot.setSize({ 600, 300 });
    WAIT_COMPARE((image = grab("after-resize")).size(), QSize(600, 300));
    WAIT_COMPARE(initializations.load(), 2);
    QCOMPARE(renderersAlive.load(), 1);
    // Everything scaled by 1.5: value 35 at y 195, grid every 60 pixels.
    QVERIFY(colourNear(image, 30, 195, red));
    QVERIFY(colourNear(image, 450, 45, green));
    QVERIFY(colourNear(image, 60, 75, gridBlue));
    const QPoint stray = strayPixel(image, image.rect(), timePlotLines(600, 300, true));
    QVERIFY2(stray.isNull(), qPrintable(describe(image, stray)));
}

void TestGpuPlotPixels::colourChangesShowAtTheNextRepaint()
{
    GpuTimePlot plot;
    plot.setSize({ 400, 200 });
    plot.set_gridlineColor(gridBlue);
    plot.set_valueMax(100);
    plot.set_autoscaleIndex(-1);
    plot.set_presenter(m_presenter.get());
    plot.setParentItem(m_window->contentItem());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), TestSupport::stateTimeoutMs()));
    QVERIFY(colourNear(grab("grid-blue"), 40, 50, gridBlue));

    const QColor cyan(0, 255, 255);
    plot.set_gridlineColor(cyan);
    plot.set_backgroundColor(Qt::white);
    QVERIFY(colourNear(grab("grid-unchanged"), 40, 50, gridBlue));

    // Any repaint shows them, here the presenter's update of an unchanged cursor.
    m_presenter->setCursorFromTimeValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 2500);
    const QImage image = grab("grid-cyan");
    QVERIFY(colourNear(image, 40, 50, cyan));
    QVERIFY(near(image.pixel(20, 10), Qt::white, 0));
}

void TestGpuPlotPixels::withoutPresenterOnlyTheBackground()
{
    GpuTimePlot plot;
    plot.setSize({ 400, 200 });
    plot.set_backgroundColor(QColor(200, 30, 60));
    plot.set_gridlineColor(gridBlue);
    plot.set_plottedIds({ level.raw() });
    plot.setParentItem(m_window->contentItem());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), TestSupport::stateTimeoutMs()));
    const QImage image = grab("no-presenter");
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3)
            QVERIFY2(image.pixel(x, y) == QColor(200, 30, 60).rgb(),
                     qPrintable(describe(image, { x, y })));
    }
}

void TestGpuPlotPixels::removingTheItemFreesItsRenderer()
{
    auto *plot = new CountedPlot;
    plot->setSize({ 400, 200 });
    plot->set_plottedIds({ level.raw() });
    plot->set_presenter(m_presenter.get());
    plot->setParentItem(m_window->contentItem());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), TestSupport::stateTimeoutMs()));
    WAIT_COMPARE(renderersAlive.load(), 1);

    delete plot;
    // The scene graph releases the item's node, and with it the renderer, at the next frame.
    m_window->contentItem()->update();
    grab("removed");
    WAIT_COMPARE(renderersAlive.load(), 0);

    // A plot hidden by a zero size gives its renderer up too, and takes a new one when shown.
    auto *second = new CountedPlot;
    second->setSize({ 400, 200 });
    second->set_presenter(m_presenter.get());
    second->setParentItem(m_window->contentItem());
    grab("second");
    WAIT_COMPARE(renderersAlive.load(), 1);
    second->setSize({ 0, 0 });
    grab("second-empty");
    WAIT_COMPARE(renderersAlive.load(), 0);
    second->setSize({ 400, 200 });
    grab("second-again");
    WAIT_COMPARE(renderersAlive.load(), 1);
    m_window.reset();
    QCOMPARE(renderersAlive.load(), 0);
    delete second;
}

void TestGpuPlotPixels::xyPlotDotsLinesAndCursor()
{
    // Five samples in the window: x 15 … 95, y 25, 45, 65, 85, 55; the cursor at the middle one.
    const TavrelId xId = plain(3);
    const TavrelId yId = plain(4);
    DataLogger logger(m_catalogue->manager.get());
    DataLoggerPresenter presenter(&logger, m_catalogue->manager.get());
    QSignalSpy logged(&logger, &DataLogger::newValuesLogged);
    const QList<double> xs { 15, 35, 55, 75, 95 };
    const QList<double> ys { 25, 45, 65, 85, 55 };
    for (int i = 0; i < 5; ++i)
        logger.logLiveValues(qulonglong(2500 * i), batch({ { xId, xs[i] }, { yId, ys[i] } }));
    // The logger leaves its newest sample out of window series: one more, beyond the window.
    logger.logLiveValues(12500, batch({ { xId, 5.0 }, { yId, 5.0 } }));
    WAIT_VERIFY(!logged.isEmpty());
    presenter.set_paused(true);
    presenter.setWindow(0, 10000);
    presenter.setCursorFromTimeValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 4900);

    GpuXyPlot plot;
    plot.setSize({ 400, 200 });
    plot.set_gridlineColor(gridBlue);
    plot.set_xChannelId(xId.raw());
    plot.set_xValueMin(0);
    plot.set_xValueMax(100);
    plot.set_plottedIds({ yId.raw() });
    plot.set_plottedColors({ red });
    plot.set_valueMax(100);
    plot.set_autoscaleIndex(-1);
    plot.set_presenter(&presenter);
    plot.setParentItem(m_window->contentItem());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), TestSupport::stateTimeoutMs()));

    Lines lines;
    for (int k = 1; k <= 9; ++k) {
        lines.vertical.append({ 40.0 * k, 0, 200 });
        lines.horizontal.append({ 20.0 * k, 0, 400 });
    }
    lines.vertical.append({ 220, 0, 200 });
    QList<QPointF> centres;
    for (int i = 0; i < 5; ++i)
        centres.append({ xs[i] * 4, 200 - ys[i] * 2 });
    for (const QPointF &c : centres)
        lines.dots.append({ c, 3.0 });

    QImage image = grab("xy-dots");
    for (const QPointF &c : centres) {
        QVERIFY2(colourNear(image, int(c.x()), int(c.y()), QColor(200, 0, 0))
                         || colourNear(image, int(c.x()), int(c.y()), red),
                 qPrintable(describe(image, c.toPoint())));
        QVERIFY2(near(image.pixel(int(c.x()) + 6, int(c.y()) - 6), background, 0),
                 qPrintable(describe(image, c.toPoint() + QPoint(6, -6))));
    }
    QVERIFY(colourNear(image, 220, 190, yellow));
    QPoint stray = strayPixel(image, image.rect(), lines);
    QVERIFY2(stray.isNull(), qPrintable(describe(image, stray)));
    // Between two dots there is nothing while they are not connected.
    const QPointF between = (centres[0] + centres[1]) / 2;
    QVERIFY(near(image.pixel(between.toPoint()), background, 0));

    plot.set_connectPoints(true);
    WAIT_VERIFY(colourNear(image = grab("xy-lines"), int(between.x()), int(between.y()), red));
    lines.dots.clear();
    for (int i = 0; i + 1 < 5; ++i)
        lines.segments.append(QLineF(centres[i], centres[i + 1]));
    stray = strayPixel(image, image.rect(), lines);
    QVERIFY2(stray.isNull(), qPrintable(describe(image, stray)));
}

int main(int argc, char *argv[])
{
    return TestSupport::runOnTestDisplay<TestGpuPlotPixels, QGuiApplication>(argc, argv);
}

#include "tst_gpuplotpixels.moc"
