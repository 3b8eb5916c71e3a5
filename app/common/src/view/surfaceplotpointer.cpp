#include "surfaceplotpointer.h"

#include "surfaceplotshareddata.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <QMutexLocker>

namespace {

// Degrees of turn or tilt per pixel of an orbit drag, and zoom per pixel of a right drag.
constexpr double orbitDegreesPerPixel = 0.35;
constexpr double zoomPerPixel = 0.004;
// An orbit counts as a move, not a click, once it leaves this many pixels in either direction.
constexpr int orbitThreshold = 4;
// A hold is abandoned once the pointer leaves this radius, squared.
constexpr int holdDriftSquared = 36;
// One pixel of a value drag changes the cell by this fraction of the table's value range.
constexpr double valueDragPixels = 600;

} // namespace

SurfacePlotPointer::SurfacePlotPointer(std::shared_ptr<SurfacePlotSharedData> data)
    : m_data(std::move(data))
{
}

std::optional<SurfacePlotPointer::Cell> SurfacePlotPointer::pick(QPoint position, float radius,
                                                                 QSizeF size) const
{
    SurfaceTable table;
    SurfaceView view;
    {
        QMutexLocker lock(&m_data->mutex);
        if (!m_data->table.hasData)
            return std::nullopt;
        table = m_data->table;
        view = m_data->view;
    }
    const auto hit = surfacePlotPick(table, view, float(size.width()), float(size.height()),
                                     position.x(), position.y(), radius);
    if (!hit)
        return std::nullopt;
    return Cell { hit->x(), hit->y() };
}

bool SurfacePlotPointer::press(QPoint position, Qt::MouseButton button, QSizeF size)
{
    m_last = position;
    m_press = position;
    m_moved = false;
    m_valueDrag = false;
    m_dragCell = Cell();
    m_holdPending = button == Qt::LeftButton && pick(position, HoldRadius, size).has_value();
    return m_holdPending;
}

std::optional<SurfacePlotPointer::Cell> SurfacePlotPointer::holdElapsed(QSizeF size)
{
    if (!m_holdPending)
        return std::nullopt;
    m_holdPending = false;
    const auto hit = pick(m_press, HoldRadius, size);
    if (!hit)
        return std::nullopt;
    m_valueDrag = true;
    m_dragCell = *hit;
    return hit;
}

SurfacePlotPointer::MoveResult SurfacePlotPointer::move(QPoint position, Qt::MouseButtons buttons)
{
    const int dx = position.x() - m_last.x();
    const int dy = position.y() - m_last.y();
    m_last = position;
    const QPoint drift = position - m_press;
    if (drift.x() * drift.x() + drift.y() * drift.y() > holdDriftSquared)
        m_holdPending = false;

    MoveResult result;
    if (m_valueDrag && m_dragCell.column >= 0 && (buttons & Qt::LeftButton)) {
        m_moved = true;
        QMutexLocker lock(&m_data->mutex);
        SurfaceTable &table = m_data->table;
        double range = double(table.zMax) - double(table.zMin);
        if (range < 0.000001)
            range = 1;
        result.action = MoveResult::ValueDrag;
        result.delta = range / valueDragPixels * -dy;
        // A cell of a table that shrank meanwhile is left alone; the drag is still reported.
        if (table.hasData && m_dragCell.column < table.cellValues.size() &&
            m_dragCell.row < table.cellValues.at(m_dragCell.column).size()) {
            table.cellValues[m_dragCell.column][m_dragCell.row] += float(result.delta);
            table.updateRange();
        }
    } else if (buttons & Qt::LeftButton) {
        if (std::abs(drift.x()) > orbitThreshold || std::abs(drift.y()) > orbitThreshold)
            m_moved = true;
        QMutexLocker lock(&m_data->mutex);
        SurfaceView &view = m_data->view;
        view.rotation -= dx * orbitDegreesPerPixel;
        view.tilt = std::clamp(view.tilt - dy * orbitDegreesPerPixel, -90.0, 0.0);
        if (view.rotation < -360)
            view.rotation += 360;
        else if (view.rotation > 360)
            view.rotation -= 360;
        result.action = MoveResult::Orbit;
    } else if (buttons & Qt::RightButton) {
        QMutexLocker lock(&m_data->mutex);
        m_data->view.zoom = std::clamp(m_data->view.zoom - dy * zoomPerPixel, 0.5, 3.0);
        result.action = MoveResult::Zoom;
    }
    // Once a press has become an orbit its hold must not turn into a value drag, even if the
    // pointer then rests within the hold radius.
    if (m_moved && !m_valueDrag)
        m_holdPending = false;
    return result;
}

SurfacePlotPointer::ReleaseResult SurfacePlotPointer::release(Qt::MouseButton button, bool shift,
                                                              QSizeF size)
{
    m_holdPending = false;
    ReleaseResult result;
    if (m_valueDrag) {
        m_valueDrag = false;
        result.action = ReleaseResult::DragFinished;
        result.first = m_dragCell;
        return result;
    }
    if (m_moved || button != Qt::LeftButton)
        return result;
    const auto hit = pick(m_press, ClickRadius, size);
    if (!hit)
        return result;
    if (shift && m_anchor.column >= 0 && m_anchor.row >= 0) {
        result.action = ReleaseResult::RangeClick;
        result.first =
                Cell { std::min(m_anchor.column, hit->column), std::min(m_anchor.row, hit->row) };
        result.second =
                Cell { std::max(m_anchor.column, hit->column), std::max(m_anchor.row, hit->row) };
    } else {
        result.action = ReleaseResult::Click;
        result.first = *hit;
        m_anchor = *hit;
    }
    return result;
}

void SurfacePlotPointer::wheel(int verticalAngleDelta)
{
    QMutexLocker lock(&m_data->mutex);
    m_data->view.zoom = std::clamp(m_data->view.zoom + verticalAngleDelta / 120.0 * 0.1, 0.5, 3.0);
}
