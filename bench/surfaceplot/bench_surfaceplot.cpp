// The table surface plot's painted overlay repainted for a 64 x 64 table in software raster
// (goal: under 8 ms), and one orbit step's frame of a 32 x 32 surface in a window on an X server.

#include "surfaceplotshareddata.h"
#include "tablesurfaceplotoverlay.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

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
        overlay.paint(&painter);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(overlayRepaint64)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
