/*
 * Supplies the renderer for the time plot and turns left presses and drags into cursor moves, both
 * through moveCursorTo().
 */
#include "gputimeplot.h"

#include "dataloggerpresenter.h"
#include "plotrenderer.h"

#include <QMouseEvent>

GpuTimePlot::GpuTimePlot(QQuickItem *parent) : GpuPlotItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
}

RhiItemRenderer *GpuTimePlot::createRenderer()
{
    return new PlotRenderer;
}

void GpuTimePlot::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        moveCursorTo(event->position().x());
}

void GpuTimePlot::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons().testFlag(Qt::LeftButton))
        moveCursorTo(event->position().x());
}

void GpuTimePlot::mouseReleaseEvent(QMouseEvent *)
{
}

void GpuTimePlot::moveCursorTo(double x)
{
    DataLoggerPresenter *source = presenter();
    // The width check also guards the division below. A refused click leaves the keyboard focus
    // where it was.
    if (!source || !source->paused() || width() <= 0)
        return;
    // Scales the pixel to the window: x 200 of width 800, in a window of 10000 ms starting at
    // 5000, gives 7500.
    const double time = x / width() * source->windowTotalTimeMs() + source->windowStartTimeMs();
    source->setCursorFromTimeValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, time);
    forceActiveFocus(Qt::MouseFocusReason);
}

#include "moc_gputimeplot.cpp"
