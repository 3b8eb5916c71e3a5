#pragma once

#include <memory>

#include <QQuickPaintedItem>

struct SurfacePlotSharedData;

/// The painted layer over a table surface plot: floor, wire grid, selected cells, the live-value
/// marker with its cross-sections, axis value labels and captions, all projected with the
/// surface's own view transform. It takes no pointer input; the plot requests its repaints.
class TableSurfacePlotOverlay : public QQuickPaintedItem
{
    Q_OBJECT

public:
    TableSurfacePlotOverlay(std::shared_ptr<SurfacePlotSharedData> data, QQuickItem *parent);

    void paint(QPainter *painter) override;

private:
    std::shared_ptr<SurfacePlotSharedData> m_data;
};
