// The table surface plot's painted overlay repainted for a 64 x 64 table in software raster
// (goal: under 8 ms), its wire grid alone stroked in bands on the global pool's threads beside
// one painter stroking it, and one orbit step's frame of a 32 x 32 surface in a window on an X
// server (run with DISPLAY or LUMARET_TEST_DISPLAY set; skipped without one).

#include "bandedstrokes.h"
#include "surfaceplotgeometry.h"
#include "surfaceplotshareddata.h"
#include "tablesurfaceplot.h"
#include "tablesurfaceplotoverlay.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QQuickWindow>
#include <QSemaphore>
#include <QStandardItemModel>
#include <QThreadPool>
#include <QTimer>

namespace {

std::shared_ptr<SurfacePlotSharedData> makeData(int columns, int rows)
{
    auto data = std::make_shared<SurfacePlotSharedData>();
    SurfaceTable &table = data->table;
    for (int c = 0; c < columns; ++c)
        table.columnValues.append(500.0f * float(c));
    for (int r = 0; r < rows; ++r)
        table.rowValues.append(5.0f * float(r));
    table.cellValues.resize(columns);
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
            table.cellValues[c].append(float(std::sin(c * 0.2) * std::cos(r * 0.15) * 40 + 60));
    table.updateRange();
    table.hasData = true;
    data->view = SurfaceView { 30, -35, 1.0 };
    data->selX1 = 10;
    data->selX2 = 20;
    data->selY1 = 5;
    data->selY2 = 12;
    data->activeX = 12000;
    data->activeY = 140;
    data->captionX = QStringLiteral("Engine speed");
    data->captionY = QStringLiteral("Throttle");
    return data;
}

void overlayRepaint64(benchmark::State &state)
{
    const auto data = makeData(64, 64);
    TableSurfacePlotOverlay overlay(data, nullptr);
    const QSize size(900, 600);
    overlay.setSize(size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // As the scene graph's painter node hands it over: clipped to the part to repaint.
        painter.setClipRect(QRect(QPoint(), size));
        overlay.paint(&painter);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(overlayRepaint64)->Unit(benchmark::kMillisecond);

// The overlay's wire grid of a 64 x 64 table alone, with its pen: stroked in bands by the pool's
// threads as the overlay does, and by one painter as the baseline.
void gridStrokes64(benchmark::State &state)
{
    const auto data = makeData(64, 64);
    const QSize size(900, 600);
    const SurfaceGrid grid(data->table);
    const QMatrix4x4 mvp = surfacePlotMvp(data->view.zoom, data->view.tilt, data->view.rotation,
                                          surfacePlotAspect(size.width(), size.height()));
    QList<QPolygonF> lines(grid.rows() + grid.columns());
    for (int c = 0; c < grid.columns(); ++c) {
        for (int r = 0; r < grid.rows(); ++r) {
            const QVector3D p = surfacePlotProject(mvp, grid.nx(c), grid.ny(r), grid.nz(c, r),
                                                   size.width(), size.height());
            lines[r].append(QPointF(p.x(), p.y()));
            lines[grid.rows() + c].append(QPointF(p.x(), p.y()));
        }
    }
    const QPen pen(QColor(0, 0, 0, 210), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
    const bool inBands = state.range(0) == 1;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const auto stroke = [&] {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        if (inBands) {
            strokePolylines(painter, pen, lines);
        } else {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(pen);
            for (const QPolygonF &line : lines)
                painter.drawPolyline(line);
        }
        painter.end();
    };
    // On a thread of the pool, as the overlay paints: elsewhere the raster engine hands its
    // spans to the pool batch by batch and waits.
    QThreadPool *pool = QThreadPool::globalInstance();
    for (auto _ : state) {
        QSemaphore done;
        pool->start([&] {
            stroke();
            done.release();
        });
        done.acquire();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(inBands ? "in bands" : "one painter");
}
BENCHMARK(gridStrokes64)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

bool onXServer = false;

// Waits for the window's next frame on screen; false when none came within a second.
bool nextFrame(QQuickWindow &window)
{
    QEventLoop loop;
    bool swapped = false;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        swapped = true;
        loop.quit();
    });
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
    return swapped;
}

// One step of an orbit: a pointer move of 4 pixels with the left button held, to the frame
// that shows it (the surface's uniform upload and draw, the overlay's repaint, the swap).
void orbitStepFrame32(benchmark::State &state)
{
    if (!onXServer) {
        state.SkipWithError("needs an X server: set DISPLAY or LUMARET_TEST_DISPLAY");
        return;
    }
    QStandardItemModel model(32, 32);
    for (int c = 0; c < 32; ++c)
        model.setHeaderData(c, Qt::Horizontal, 500.0 * c);
    for (int r = 0; r < 32; ++r) {
        model.setHeaderData(r, Qt::Vertical, 5.0 * r);
        for (int c = 0; c < 32; ++c)
            model.setData(model.index(r, c), std::sin(c * 0.3) * std::cos(r * 0.2) * 40 + 60);
    }
    QQuickWindow window;
    window.resize(800, 600);
    TableSurfacePlot plot(window.contentItem());
    plot.setSize(QSizeF(800, 600));
    plot.set_model(&model);
    plot.set_captionX(QStringLiteral("Engine speed"));
    plot.set_captionY(QStringLiteral("Throttle"));
    window.show();
    while (!window.isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    nextFrame(window);

    QPoint at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&plot, &press);
    for (auto _ : state) {
        at += QPoint(4, 0);
        QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&plot, &move);
        if (!nextFrame(window)) {
            state.SkipWithError("no frame was shown");
            break;
        }
    }
}
BENCHMARK(orbitStepFrame32)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // Drawing needs an X server; the test one when it is given.
    const QByteArray display = qgetenv("LUMARET_TEST_DISPLAY");
    if (!display.isEmpty())
        qputenv("DISPLAY", display);
    onXServer = !qgetenv("DISPLAY").isEmpty();
    qputenv("QT_QPA_PLATFORM", onXServer ? "xcb" : "offscreen");
    if (onXServer)
        qputenv("QSG_RHI_BACKEND", "opengl");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
