/*
 * Turns mouse, hover and key input into view state and asks for a repaint with update(). A left
 * press or drag stores the cursor's pixel position here, while the arrow keys step the cursor in
 * the data source through moveCursorBy(). Hover positions are stored only while the right button's
 * toggle is on.
 */
#include "plotxyview.h"

#include "plotconfig.h"
#include "xyrenderer.h"

#include <QKeyEvent>
#include <QMouseEvent>

PlotXYView::PlotXYView(QQuickItem *parent) : PlotView(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setAcceptHoverEvents(true);
}

QQuickFramebufferObject::Renderer *PlotXYView::createRenderer() const
{
    return new XYRenderer;
}

void PlotXYView::storePlottingSurfaceRect(const QRect &rect)
{
    if (rect == m_plottingSurfaceRect)
        return;
    m_plottingSurfaceRect = rect;
    // The lambda copies rect, so the signal carries the value stored by this call even if a newer
    // one replaces the member first.
    QMetaObject::invokeMethod(
            this, [this, rect] { emit plottingSurfaceRectChanged(rect); }, Qt::QueuedConnection);
}

void PlotXYView::moveCursorBy(int offset)
{
    PlotDataSource *source = plotData();
    PlotConfig *config = plotConfig();
    if (!source || !config || !config->xSeries() || config->xSeries()->elements().isEmpty())
        return;
    const PlotSeriesConfig *series = config->xSeries()->elements().first();
    if (!series)
        return;
    source->offsetCursorLogPosition(source->firstAvailableDataIndex(), series->seriesId(), offset);
}

void PlotXYView::keyPressEvent(QKeyEvent *event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (event->key() == Qt::Key_Left)
        moveCursorBy(shift ? -10 : -3);
    else if (event->key() == Qt::Key_Right)
        moveCursorBy(shift ? 10 : 3);
    else {
        // An ignored key goes on to the parent item.
        event->ignore();
        return;
    }
    update();
}

void PlotXYView::keyReleaseEvent(QKeyEvent *)
{
}

void PlotXYView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_cursorPosition = XYRenderer::wholePixels(event->position());
        // Key events reach the view only while it has active focus.
        forceActiveFocus();
        update();
    } else if (event->button() == Qt::RightButton) {
        m_hoverTrackingEnabled = !m_hoverTrackingEnabled;
        if (!m_hoverTrackingEnabled)
            m_hovering = false;
        update();
    }
}

void PlotXYView::mouseMoveEvent(QMouseEvent *event)
{
    // In a move event button() is always NoButton, so the held buttons are tested instead.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    m_cursorPosition = XYRenderer::wholePixels(event->position());
    update();
}

void PlotXYView::mouseReleaseEvent(QMouseEvent *)
{
}

void PlotXYView::mouseDoubleClickEvent(QMouseEvent *)
{
}

void PlotXYView::hoverEnterEvent(QHoverEvent *)
{
    if (!m_hoverTrackingEnabled)
        return;
    m_hovering = true;
    update();
}

void PlotXYView::hoverMoveEvent(QHoverEvent *event)
{
    if (!m_hoverTrackingEnabled)
        return;
    // Set here too, since tracking may be switched on with the pointer already inside, when no
    // enter event follows.
    m_hovering = true;
    m_hoverPosition = XYRenderer::wholePixels(event->position());
    update();
}

void PlotXYView::hoverLeaveEvent(QHoverEvent *)
{
    m_hovering = false;
    update();
}

#include "moc_plotxyview.cpp"
