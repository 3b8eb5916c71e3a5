// The surface plot's painted overlay, painted into images: nothing without data, the selection,
// the live marker in its cases, the labels that follow the turn, and wide strokes painted in
// bands by several threads giving one painter's pixels.
#include "bandedstrokes.h"
#include "surfaceplotshareddata.h"
#include "tablesurfaceplotoverlay.h"

#include <cmath>
#include <limits>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QThreadPool>

namespace {

// As activeX or activeY it means that axis has no live value.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
// Shared by the painted overlay and by project(). Both must use the same size, or the tests would
// look for dots at the wrong pixels.
const QSize imageSize(600, 450);

std::shared_ptr<SurfacePlotSharedData> makeData(const QList<float> &columns,
                                                const QList<float> &rows)
{
    auto data = std::make_shared<SurfacePlotSharedData>();
    // A reference, so the table is filled in place inside the shared data.
    SurfaceTable &table = data->table;
    table.columnValues = columns;
    table.rowValues = rows;
    table.cellValues.resize(columns.size());
    for (int c = 0; c < columns.size(); ++c)
        for (int r = 0; r < rows.size(); ++r)
            table.cellValues[c].append(float(c + r));
    // Each cell is the sum of its indices, so the range found here runs from 0 to columns + rows -
    // 2, for example 0 to 6 for 5 x 3.
    table.updateRange();
    table.hasData = true;
    return data;
}

QImage paintOverlay(const std::shared_ptr<SurfacePlotSharedData> &data)
{
    // The overlay has no parent and no window; it is given its size and painted by a direct call.
    TableSurfacePlotOverlay overlay(data, nullptr);
    overlay.setSize(imageSize);
    QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, and countNear() would count whatever they held.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    overlay.paint(&painter);
    // The painter has to let go of the image before the image is handed back.
    painter.end();
    return image;
}

// Turns normalised coordinates into image pixels using the view in the data, so a test must set
// data->view before asking for a position.
QPointF project(const SurfacePlotSharedData &data, float nx, float ny, float nz)
{
    const QMatrix4x4 mvp = surfacePlotMvp(data.view.zoom, data.view.tilt, data.view.rotation,
                                          surfacePlotAspect(imageSize.width(), imageSize.height()));
    const QVector3D p = surfacePlotProject(mvp, nx, ny, nz, imageSize.width(), imageSize.height());
    return QPointF(p.x(), p.y());
}

QPointF gridPoint(const SurfacePlotSharedData &data, int c, int r)
{
    // The indices are those of the completed grid, and the height comes from the cell, so the
    // point lies on the surface.
    const SurfaceGrid grid(data.table);
    return project(data, grid.nx(c), grid.ny(r), grid.nz(c, r));
}

// Counts the pixels of one colour in a square of side 2 * radius + 1, so 25 pixels for a radius of
// 2. The tolerance applies to each channel separately and allows for antialiased edges; pixels
// that are not nearly opaque do not count.
int countNear(const QImage &image, QPointF centre, int radius, QRgb colour, int tolerance = 12)
{
    int count = 0;
    const QPoint c = centre.toPoint();
    for (int y = c.y() - radius; y <= c.y() + radius; ++y) {
        for (int x = c.x() - radius; x <= c.x() + radius; ++x) {
            // Skips the part of the square beyond the image, where pixel() has nothing valid to
            // return.
            if (!image.rect().contains(x, y))
                continue;
            // pixel() returns plain colour values although the image stores them premultiplied, so
            // they can be compared directly.
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) > 200 && std::abs(qRed(p) - qRed(colour)) <= tolerance &&
                std::abs(qGreen(p) - qGreen(colour)) <= tolerance &&
                std::abs(qBlue(p) - qBlue(colour)) <= tolerance)
                ++count;
        }
    }
    return count;
}

int countEverywhere(const QImage &image, QRgb colour)
{
    // Half the larger side would already do; the full side makes the square cover the whole image
    // from its centre, here 600 pixels each way from (300, 225).
    return countNear(image, QPointF(image.width() / 2, image.height() / 2),
                     std::max(image.width(), image.height()), colour);
}

// The colours by which the tests recognise what was painted; they have to follow the overlay's own
// if those change.
const QRgb markerDot = qRgb(255, 28, 140);
const QRgb selectionDot = qRgb(80, 180, 255);
const QRgb labelGrey = qRgb(150, 150, 150);

} // namespace

class TestSurfaceOverlay : public QObject
{
    Q_OBJECT

private slots:
    void nothingWithoutData();
    void floorAndGrid();
    void selection_data();
    void selection();
    void marker_data();
    void marker();
    void labelsFollowTheTurn_data();
    void labelsFollowTheTurn();
    void sameFromAnyThread();
    void strokesInBandsAsOnePainter_data();
    void strokesInBandsAsOnePainter();
};

void TestSurfaceOverlay::nothingWithoutData()
{
    auto data = std::make_shared<SurfacePlotSharedData>();
    // Live values and a caption are set, so a blank image shows that the missing table alone holds
    // back all painting.
    data->activeX = 1;
    data->activeY = 1;
    data->captionX = QStringLiteral("RPM");
    const QImage image = paintOverlay(data);
    QImage empty(imageSize, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::transparent);
    QCOMPARE(image, empty);

    TableSurfacePlotOverlay overlay(data, nullptr);
    // Accepting no buttons lets mouse presses reach the items beneath the overlay.
    QCOMPARE(overlay.acceptedMouseButtons(), Qt::NoButton);
    QCOMPARE(overlay.fillColor(), QColor(Qt::transparent));
}

void TestSurfaceOverlay::floorAndGrid()
{
    auto data = makeData({ 0, 1, 2 }, { 0, 1 });
    const QImage image = paintOverlay(data);
    // The floor's corners in its grey, the grid dark along the surface's edges.
    QVERIFY(countNear(image, project(*data, 1, 1, 0), 2, qRgb(60, 60, 60), 4) > 0);
    const QPointF a = gridPoint(*data, 0, 1);
    const QPointF b = gridPoint(*data, 1, 1);
    // A straight edge stays straight when projected, so the middle between the two projected ends
    // still lies on the grid line. The pixel must be dark and fairly opaque, which separates the
    // line from the floor's grey of 60.
    const QRgb mid = image.pixel(((a + b) / 2).toPoint());
    QVERIFY2(qAlpha(mid) > 150 && qRed(mid) < 40, qPrintable(QString::number(mid, 16)));
}

void TestSurfaceOverlay::selection_data()
{
    // The bounds are x1, y1, x2 and y2: columns 2 to 4 with rows 0 to 1 select columns 2 and 3 of
    // row 0.
    QTest::addColumn<QList<int>>("bounds");
    QTest::addColumn<QList<QPoint>>("selected");

    // The upper bounds are one past the last selected column and row.
    QTest::newRow("two cells of row 0")
            << QList<int> { 2, 0, 4, 1 } << QList<QPoint> { { 2, 0 }, { 3, 0 } };
    // Each pair is put in order first, so 4, 1, 2, 0 selects the same cells as 2, 0, 4, 1.
    QTest::newRow("bounds given backwards")
            << QList<int> { 4, 1, 2, 0 } << QList<QPoint> { { 2, 0 }, { 3, 0 } };
    // The table is 5 x 3, so bounds of 9 are cut back to its end and the last cell remains.
    QTest::newRow("beyond the table") << QList<int> { 4, 2, 9, 9 } << QList<QPoint> { { 4, 2 } };
    QTest::newRow("nothing selected") << QList<int> { -1, -1, -1, -1 } << QList<QPoint>();
    // One negative bound is enough to select nothing, even when the others are valid.
    QTest::newRow("negative row bound") << QList<int> { 0, -1, 2, 2 } << QList<QPoint>();
}

void TestSurfaceOverlay::selection()
{
    QFETCH(QList<int>, bounds);
    QFETCH(QList<QPoint>, selected);

    auto data = makeData({ 0, 1, 2, 3, 4 }, { 0, 1, 2 });
    // A tilt of -10 looks almost straight down, so the grid points are spread over the image.
    data->view = SurfaceView { 0, -10, 1.0 };
    data->selX1 = bounds.at(0);
    data->selY1 = bounds.at(1);
    data->selX2 = bounds.at(2);
    data->selY2 = bounds.at(3);
    const QImage image = paintOverlay(data);
    // Walks over all 15 points, so a dot too many fails the test just as a missing one does.
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 3; ++r) {
            const bool expected = selected.contains(QPoint(c, r));
            const int dots = countNear(image, gridPoint(*data, c, r), 2, selectionDot, 30);
            QVERIFY2((dots > 0) == expected, qPrintable(QStringLiteral("%1,%2").arg(c).arg(r)));
        }
    }
}

void TestSurfaceOverlay::marker_data()
{
    QTest::addColumn<QList<float>>("columns");
    QTest::addColumn<double>("activeX");
    QTest::addColumn<double>("activeY");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<float>("fx");

    const QList<float> columns { 100, 200, 400, 800 };
    // (300 - 100) / (800 - 100) = 200 / 700; the inner breakpoints do not enter into fx.
    QTest::newRow("inside") << columns << 300.0 << 15.0 << true << float(200.0 / 700.0);
    QTest::newRow("below the first breakpoint") << columns << -50.0 << 15.0 << true << 0.0f;
    QTest::newRow("above the last breakpoint") << columns << 5000.0 << 15.0 << true << 1.0f;
    QTest::newRow("x not live") << columns << notANumber << 15.0 << false << 0.0f;
    QTest::newRow("y not live") << columns << 300.0 << notANumber << false << 0.0f;
    QTest::newRow("equal breakpoints")
            << QList<float> { 5, 5, 5, 5 } << 5.0 << 15.0 << true << 0.5f;
}

void TestSurfaceOverlay::marker()
{
    QFETCH(QList<float>, columns);
    QFETCH(double, activeX);
    QFETCH(double, activeY);
    QFETCH(bool, shown);
    QFETCH(float, fx);

    auto data = makeData(columns, { 10, 20 });
    data->activeX = activeX;
    data->activeY = activeY;
    const QImage image = paintOverlay(data);
    if (!shown) {
        // Searches the whole image, since a marker that should not be there could appear anywhere.
        QCOMPARE(countEverywhere(image, markerDot), 0);
        return;
    }
    // Supplies fy and height for the expected place, while fx is checked against the row's own
    // number.
    const auto marker = surfacePlotMarker(SurfaceGrid(data->table), activeX, activeY);
    QVERIFY(marker);
    QCOMPARE(marker->fx, fx);
    // The dot sits on the surface at the marker's place, the arrow above it.
    const QPointF top = project(*data, fx, marker->fy, marker->height);
    QVERIFY(countNear(image, top, 2, markerDot, 20) >= 4);
    // 15 pixels further up the screen, where y is smaller. The wider tolerance allows for blended
    // edges.
    QVERIFY(countNear(image, top - QPointF(0, 15), 2, markerDot, 40) >= 4);
}

void TestSurfaceOverlay::labelsFollowTheTurn_data()
{
    QTest::addColumn<double>("rotation");
    QTest::addColumn<float>("rowEdge");

    // The row labels stand on the x = 0 edge until half a turn, then on x = 1; a negative turn
    // counts from 360.
    QTest::newRow("179") << 179.0 << 0.0f;
    QTest::newRow("181") << 181.0 << 1.0f;
    // Without the conversion -30 would count as less than half a turn and choose the x = 0 edge.
    QTest::newRow("-30 is 330") << -30.0 << 1.0f;
    QTest::newRow("90") << 90.0 << 0.0f;
}

void TestSurfaceOverlay::labelsFollowTheTurn()
{
    QFETCH(double, rotation);
    QFETCH(float, rowEdge);

    // With three rows, row 1 stands at ny = 0.5, half way along the edge.
    auto data = makeData({ 0, 1 }, { 0, 1, 2 });
    data->view = SurfaceView { rotation, -40, 0.8 };
    const QImage image = paintOverlay(data);
    // The label of row 1 ends 3 pixels left of its anchor beside the chosen edge.
    const QPointF anchor = project(*data, rowEdge, 0.5f, -0.07f);
    const QPointF other = project(*data, 1 - rowEdge, 0.5f, -0.07f);
    // The square reaches from 14 to 2 pixels left of the anchor, which takes in the end of the
    // text.
    const auto labelPixels = [&](QPointF at) {
        return countNear(image, at - QPointF(8, 0), 6, labelGrey, 30);
    };
    QVERIFY2(labelPixels(anchor) > 0,
             qPrintable(QStringLiteral("at %1,%2").arg(anchor.x()).arg(anchor.y())));
    // The opposite edge must stay free of labels, so finding text on both edges fails as well.
    QCOMPARE(labelPixels(other), 0);
}

// The overlay is painted on a thread of Qt's pool while the caller waits, or on the caller's
// thread when that is one of the pool's: the same pixels either way.
void TestSurfaceOverlay::sameFromAnyThread()
{
    auto data = makeData({ 0, 1, 2, 3, 4, 5 }, { 0, 10, 20, 30 });
    // Selection, live marker and captions are all switched on, so that each of them is part of the
    // comparison.
    data->selX1 = 1;
    data->selY1 = 1;
    data->selX2 = 3;
    data->selY2 = 2;
    data->activeX = 2.5;
    data->activeY = 15;
    data->captionX = QStringLiteral("Engine speed");
    data->captionY = QStringLiteral("Throttle");
    const QImage fromHere = paintOverlay(data);
    // Two blank images would also be equal, so this first makes sure that something was painted.
    QVERIFY(countEverywhere(fromHere, markerDot) > 0);

    QThreadPool *pool = QThreadPool::globalInstance();
    QImage fromPool;
    pool->start([&] { fromPool = paintOverlay(data); });
    // The job writes to fromPool and reads data by reference, so it has to finish before either is
    // used or goes out of scope.
    pool->waitForDone();
    QCOMPARE(fromPool, fromHere);
}

void TestSurfaceOverlay::strokesInBandsAsOnePainter_data()
{
    QTest::addColumn<QList<QPolygonF>>("lines");
    QTest::addColumn<QPen>("pen");
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<QRectF>("clip");
    QTest::addColumn<qreal>("pixelRatio");
    QTest::addColumn<bool>("onPixmap");

    // A slanted grid as the overlay draws it: rows and columns crossing every band.
    QList<QPolygonF> grid;
    // One column moves 14 pixels right and 3 down, one row 5 right and 9 down, and the sine adds a
    // wave of up to 6 pixels.
    const auto point = [](int c, int r) {
        return QPointF(20 + 14 * c + 5 * r, 30 + 9 * r + 3 * c + 6 * std::sin(c * 0.7 + r * 0.4));
    };
    for (int r = 0; r < 24; ++r) {
        QPolygonF row;
        for (int c = 0; c < 24; ++c)
            row << point(c, r);
        grid << row;
    }
    for (int c = 0; c < 24; ++c) {
        QPolygonF column;
        for (int r = 0; r < 24; ++r)
            column << point(c, r);
        grid << column;
    }
    // Up and down through the whole height with steps of every length, some under a pixel, and
    // sharp turns whose mitres reach far past their points, and lines that stay inside one band
    // for their whole width. A line does not overlap itself beyond its joins: where a wide pen's
    // stroke of one line covers itself, the raster engine's own result changes with the order
    // of its edges.
    QPolygonF zigzag;
    // Even points lie near y = 285 and odd ones near 15. Each is followed by a close second point:
    // for k = 0 the step is 0.4 across and 0.3 up, half a pixel long.
    for (int k = 0; k < 19; ++k)
        zigzag << QPointF(10 + 20 * k, k % 2 ? 15 + 0.37 * k : 285 - 0.29 * k)
               << QPointF(10.4 + 20 * k + (k % 3), k % 2 ? 15.6 + 0.37 * k : 284.7 - 0.29 * k);
    // The line of a single point must leave no mark; the one painter in the test skips it too.
    const QList<QPolygonF> crossing { zigzag, QPolygonF { QPointF(5, 100.5), QPointF(395, 103.2) },
                                      QPolygonF { QPointF(200, 150) },
                                      QPolygonF { QPointF(3, 297), QPointF(390, 2),
                                                  QPointF(12, 150) } };

    // The pens are translucent, so a pixel stroked twice where two bands meet would come out
    // darker and be noticed.
    const QPen gridPen(QColor(0, 0, 0, 210), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
    QPen mitred(QColor(20, 90, 200, 180), 7, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    // The limit is in pen widths, so a mitre may reach 4 * 7 = 28 pixels past its point, and can
    // enter a band that the point itself does not lie in.
    mitred.setMiterLimit(4);
    QPen cosmetic(QColor(250, 40, 40, 230), 1);
    // A cosmetic pen keeps its width under any transform, so bands may not scale it.
    cosmetic.setCosmetic(true);

    const QTransform none;
    QTransform turned;
    // Turns about (200, 150), the middle of the drawing. The calls apply to a point in reverse
    // order: move to the origin, rotate, move back.
    turned.translate(200, 150).rotate(23).translate(-200, -150);
    // The shift comes before the scaling, so the origin lands at (12.5 * 0.75, -4.25 * 0.9) =
    // (9.375, -3.825), off the pixel grid.
    const QTransform scaled = QTransform::fromScale(0.75, 0.9).translate(12.5, -4.25);
    // A null rectangle stands for no clip being set at all.
    const QRectF noClip;

    QTest::newRow("grid") << grid << gridPen << none << noClip << 1.0 << false;
    QTest::newRow("grid, twice the pixels") << grid << gridPen << none << noClip << 2.0 << false;
    QTest::newRow("grid, scaled and clipped")
            << grid << gridPen << scaled << QRectF(37.5, 20.25, 260, 190) << 1.0 << false;
    // As the software scene graph hands the overlay its painter.
    QTest::newRow("grid, on a pixmap, clipped")
            << grid << gridPen << none << QRectF(0, 0, 400, 300) << 1.0 << true;
    QTest::newRow("crossing, round caps") << crossing << gridPen << none << noClip << 1.0 << false;
    QTest::newRow("crossing, mitred joins") << crossing << mitred << none << noClip << 1.0 << false;
    QTest::newRow("crossing, turned, clipped")
            << crossing << mitred << turned << QRectF(60, 40, 250, 200) << 2.0 << false;
    QTest::newRow("crossing, cosmetic, scaled")
            << crossing << cosmetic << scaled << noClip << 1.0 << false;
}

void TestSurfaceOverlay::strokesInBandsAsOnePainter()
{
    QFETCH(QList<QPolygonF>, lines);
    QFETCH(QPen, pen);
    QFETCH(QTransform, transform);
    QFETCH(QRectF, clip);
    QFETCH(qreal, pixelRatio);
    QFETCH(bool, onPixmap);

    // Enough threads for several bands whatever the machine.
    QThreadPool *pool = QThreadPool::globalInstance();
    // The global pool is shared by the whole program, so its old limit is kept for restoring.
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(std::max(threads, 6));

    const auto paint = [&](bool inBands) {
        // A ratio of 2 gives 800 x 600 pixels, while the painter still works in 400 x 300 logical
        // units.
        const QSize size = QSize(400, 300) * pixelRatio;
        // A translucent background, so the comparison also covers how the strokes blend with what
        // is already there.
        const QColor background(30, 160, 60, 120);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(pixelRatio);
        image.fill(background);
        // Made after the fill, because the pixmap takes over the image's pixels at this moment.
        QPixmap pixmap = onPixmap ? QPixmap::fromImage(image) : QPixmap();
        QPainter painter;
        if (onPixmap)
            painter.begin(&pixmap);
        else
            painter.begin(&image);
        // Set before the clip, whose rectangle is given in the transformed coordinates.
        painter.setTransform(transform);
        if (!clip.isNull())
            painter.setClipRect(clip);
        if (inBands) {
            strokePolylines(painter, pen, lines);
        } else {
            // The reference result: one antialiased painter drawing the same lines in the same
            // order with the same pen.
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(pen);
            for (const QPolygonF &line : lines)
                if (line.size() > 1)
                    painter.drawPolyline(line);
        }
        // Painting has to end before the pixmap is read back as an image.
        painter.end();
        return onPixmap ? pixmap.toImage() : image;
    };
    const QImage inBands = paint(true);
    const QImage onePainter = paint(false);
    // Restored before the check below, which leaves the function at once on a failure.
    pool->setMaxThreadCount(threads);

    int different = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < inBands.height(); ++y)
        for (int x = 0; x < inBands.width(); ++x)
            if (inBands.pixel(x, y) != onePainter.pixel(x, y) && different++ == 0)
                first = QPoint(x, y);
    QVERIFY2(different == 0,
             qPrintable(QStringLiteral("%1 pixels differ, the first at %2,%3")
                                .arg(different)
                                .arg(first.x())
                                .arg(first.y())));
}

int main(int argc, char *argv[])
{
    // Created before the test runs, because pixmaps and text need a GUI application.
    QGuiApplication app(argc, argv);
    TestSurfaceOverlay test;
    // The number of failed tests becomes the exit code, so 0 means success.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_surfaceoverlay.moc"
