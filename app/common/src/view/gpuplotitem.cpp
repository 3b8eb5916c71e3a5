/*
 * Keeps the settings that the plot items share and turns input into calls on the presenter.
 * Setters announce changed values, and the constructor ties several of those signals, together
 * with the presenter's updated signal, to update(), which schedules a new frame. Key presses and
 * wheel turns arrive through event() and leave as signed amounts to zoom, pan or move the cursor.
 * plotValueAxis() stands outside the class and works only from its arguments.
 */
#include "gpuplotitem.h"

#include "assignproperty.h"
#include "dataloggerpresenter.h"

#include <QKeyEvent>
#include <QWheelEvent>

GpuPlotItem::GpuPlotItem(QQuickItem *parent) : RhiItem(parent)
{
    setAntialiasing(true);
    setFlag(ItemIsFocusScope, true);
    // update() only schedules a frame, so several properties changed in one go are drawn together.
    // The slot takes no argument, and the value each signal carries is dropped.
    connect(this, &GpuPlotItem::valueMinChanged, this, &QQuickItem::update);
    connect(this, &GpuPlotItem::valueMaxChanged, this, &QQuickItem::update);
    connect(this, &GpuPlotItem::plottedIdsChanged, this, &QQuickItem::update);
    connect(this, &GpuPlotItem::autoscaleIndexChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::update);
    connect(this, &GpuPlotItem::presenterChanged, this, [this](DataLoggerPresenter *presenter) {
        if (presenter)
            connect(presenter, &PlotDataSource::updated, this, &QQuickItem::update);
    });
}

bool GpuPlotItem::set_presenter(DataLoggerPresenter *presenter)
{
    // Setting the presenter already held returns false and emits nothing, so the connection made
    // on presenterChanged is not repeated.
    if (m_presenter == presenter)
        return false;
    m_presenter = presenter;
    emit presenterChanged(presenter);
    return true;
}

bool GpuPlotItem::set_backgroundColor(const QColor &backgroundColor)
{
    return assignProperty(this, m_backgroundColor, backgroundColor,
                          &GpuPlotItem::backgroundColorChanged);
}

bool GpuPlotItem::set_gridlineColor(const QColor &gridlineColor)
{
    return assignProperty(this, m_gridlineColor, gridlineColor,
                          &GpuPlotItem::gridlineColorChanged);
}

bool GpuPlotItem::set_plottedIds(const IdList &plottedIds)
{
    return assignProperty(this, m_plottedIds, plottedIds, &GpuPlotItem::plottedIdsChanged);
}

bool GpuPlotItem::set_plottedColors(const ColorList &plottedColors)
{
    return assignProperty(this, m_plottedColors, plottedColors,
                          &GpuPlotItem::plottedColorsChanged);
}

bool GpuPlotItem::set_valueMin(double valueMin)
{
    return assignProperty(this, m_valueMin, valueMin, &GpuPlotItem::valueMinChanged);
}

bool GpuPlotItem::set_valueMax(double valueMax)
{
    return assignProperty(this, m_valueMax, valueMax, &GpuPlotItem::valueMaxChanged);
}

bool GpuPlotItem::set_autoscaleIndex(int autoscaleIndex)
{
    return assignProperty(this, m_autoscaleIndex, autoscaleIndex,
                          &GpuPlotItem::autoscaleIndexChanged);
}

bool GpuPlotItem::set_disableRendering(bool disableRendering)
{
    return assignProperty(this, m_disableRendering, disableRendering,
                          &GpuPlotItem::disableRenderingChanged);
}

bool GpuPlotItem::event(QEvent *event)
{
    // onKeyPress() uses m_presenter without a check of its own and relies on this one.
    if (m_presenter) {
        if (event->type() == QEvent::KeyPress) {
            onKeyPress(*static_cast<QKeyEvent *>(event));
        } else if (event->type() == QEvent::Wheel) {
            // Only the sign counts: deltas of 120 and 15 both zoom by 2.0, and a purely horizontal
            // turn, with 0 here, does nothing.
            const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
            if (delta > 0)
                m_presenter->zoom(2.0);
            else if (delta < 0)
                m_presenter->zoom(-2.0);
        }
    }
    return RhiItem::event(event);
}

void GpuPlotItem::onKeyPress(const QKeyEvent &key)
{
    // Shift multiplies the step by ten and Control turns a cursor step into a pan, so
    // Shift+Control+Left calls pan(-10).
    const double factor = key.modifiers().testFlag(Qt::ShiftModifier) ? 10.0 : 1.0;
    const bool pan = key.modifiers().testFlag(Qt::ControlModifier);
    switch (key.key()) {
    case Qt::Key_Up:
        m_presenter->zoom(factor);
        break;
    case Qt::Key_Down:
        m_presenter->zoom(-factor);
        break;
    case Qt::Key_Left:
        pan ? m_presenter->pan(-factor) : m_presenter->panCursor(-factor);
        break;
    case Qt::Key_Right:
        pan ? m_presenter->pan(factor) : m_presenter->panCursor(factor);
        break;
    default:
        break;
    }
}

std::pair<float, float> plotValueAxis(DataLoggerPresenter *presenter, const IdList &ids,
                                      int autoscaleIndex, float valueMin, float valueMax)
{
    // With three ids, index 2 takes the third channel's range, while -1 and 3 give the fixed
    // edges, as an empty list does for every index. The presenter is used only inside this branch
    // and must not be null there.
    if (autoscaleIndex >= 0 && autoscaleIndex < ids.size()) {
        const auto [low, high] = presenter->getValueRange(
                PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, ids.at(autoscaleIndex));
        return { float(low), float(high) };
    }
    return { valueMin, valueMax };
}

#include "moc_gpuplotitem.cpp"
