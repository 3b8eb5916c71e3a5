#pragma once

#include "gpuplotitem.h"

/// Logged channels against time, drawn on the GPU with a grid and the cursor line. A left click
/// or drag on a paused view moves the presenter's cursor there.
class GpuTimePlot : public GpuPlotItem
{
    Q_OBJECT

public:
    explicit GpuTimePlot(QQuickItem *parent = nullptr);

protected:
    RhiItemRenderer *createRenderer() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void moveCursorTo(double x);
};
