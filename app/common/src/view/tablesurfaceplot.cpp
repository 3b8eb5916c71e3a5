/*
 * Turns a table model into a surface that can be orbited, zoomed and edited by dragging, and keeps
 * the state that the drawing reads in one mutex-guarded block. Property writes go through store(),
 * which changes the block under the lock, then repaints and signals. Model changes restart a short
 * timer, and its timeout swaps a freshly read table into the block. Mouse events are passed to the
 * pointer object, which shares the block and returns what happened; the handlers here turn that
 * result into repaints, cursor changes and signals. Cell edits are only announced, so the
 * displayed values come back through the model.
 */
#include "tablesurfaceplot.h"

#include "displaytouser.h"
#include "surfaceplotpointer.h"
#include "surfaceplotrenderer.h"
#include "surfaceplotshareddata.h"
#include "tablesurfaceplotoverlay.h"

#include <algorithm>
#include <cmath>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QWheelEvent>

namespace {

// Doubles written from QML count as equal when both are NaN or when they agree to a relative
// 1e-12 (offset by one, so that values near zero compare sensibly).
bool same(double a, double b)
{
    // NaN never compares equal to itself, so without this case rewriting NaN would repaint and
    // signal every time. When only one side is NaN, the comparison below is false and the values
    // count as different.
    if (std::isnan(a) && std::isnan(b))
        return true;
    // For 0 and 1e-13 the shifted values differ by about 1e-13, which scales to 0.1 and is below
    // 1, so they are equal. For 0 and 1e-11 the scaled difference is 10, so they differ.
    const double x = a + 1;
    const double y = b + 1;
    return std::abs(x - y) * 1e12 <= std::min(std::abs(x), std::abs(y));
}

bool same(int a, int b)
{
    return a == b;
}

bool same(const QString &a, const QString &b)
{
    return a == b;
}

// The pointer's pixel, fractions cut toward zero.
QPoint truncatedPixels(const QPointF &position)
{
    return QPoint(int(position.x()), int(position.y()));
}

} // namespace

// The block is declared before the pointer and the overlay, so it exists when both receive it. The
// overlay is a child item of the plot, which is why a raw pointer to it is enough.
TableSurfacePlot::TableSurfacePlot(QQuickItem *parent)
    : RhiItem(parent), m_data(std::make_shared<SurfacePlotSharedData>()),
      m_pointer(std::make_unique<SurfacePlotPointer>(m_data)),
      m_overlay(new TableSurfacePlotOverlay(m_data, this))
{
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(false);

    m_holdTimer.setSingleShot(true);
    m_holdTimer.setInterval(HoldMs);
    connect(&m_holdTimer, &QTimer::timeout, this, &TableSurfacePlot::holdElapsed);
    // Single-shot, and restarted by each change that scheduleRebuild() accepts: changes at 0, 10
    // and 20 ms lead to one read at about 36 ms.
    m_rebuildTimer.setSingleShot(true);
    m_rebuildTimer.setInterval(RebuildMs);
    connect(&m_rebuildTimer, &QTimer::timeout, this, &TableSurfacePlot::rebuildFromModel);
}

TableSurfacePlot::~TableSurfacePlot()
{
    // Disconnects the model while the members still exist, so that no model signal can reach a
    // half-destroyed plot.
    set_model(nullptr);
}

// The accessor must return a reference into the block, since the field is bound to T & and
// assigned through it. Comparing and assigning happen under one lock, so no other thread can
// change the field in between. Writing an equal value returns false without a signal, which keeps
// two-way bindings from echoing each other.
template<typename T, typename Access>
bool TableSurfacePlot::store(Access access, const T &value, void (TableSurfacePlot::*changed)(),
                             Repaint what)
{
    {
        QMutexLocker lock(&m_data->mutex);
        T &field = access(*m_data);
        if (same(field, value))
            return false;
        field = value;
    }
    // Repaints and signals only once the lock is released: the render thread takes it too.
    repaint(what);
    emit(this->*changed)();
    return true;
}

// The plain auto return type yields a copy, made before the lock is released, so a caller never
// holds a reference into the guarded block.
template<typename Access>
auto TableSurfacePlot::read(Access access) const
{
    QMutexLocker lock(&m_data->mutex);
    return access(*m_data);
}

double TableSurfacePlot::rotation() const
{
    return read([](const SurfacePlotSharedData &d) { return d.view.rotation; });
}

// The block stores a tilt from -90 to 0 while the property runs from 0 to 90: a tilt of -60 reads
// as an elevation of 30.
double TableSurfacePlot::elevation() const
{
    return read([](const SurfacePlotSharedData &d) { return d.view.tilt; }) + 90;
}

double TableSurfacePlot::zoom() const
{
    return read([](const SurfacePlotSharedData &d) { return d.view.zoom; });
}

int TableSurfacePlot::selX1() const
{
    return read([](const SurfacePlotSharedData &d) { return d.selX1; });
}

int TableSurfacePlot::selY1() const
{
    return read([](const SurfacePlotSharedData &d) { return d.selY1; });
}

int TableSurfacePlot::selX2() const
{
    return read([](const SurfacePlotSharedData &d) { return d.selX2; });
}

int TableSurfacePlot::selY2() const
{
    return read([](const SurfacePlotSharedData &d) { return d.selY2; });
}

QString TableSurfacePlot::captionX() const
{
    return read([](const SurfacePlotSharedData &d) { return d.captionX; });
}

QString TableSurfacePlot::captionY() const
{
    return read([](const SurfacePlotSharedData &d) { return d.captionY; });
}

double TableSurfacePlot::activeX() const
{
    return read([](const SurfacePlotSharedData &d) { return d.activeX; });
}

double TableSurfacePlot::activeY() const
{
    return read([](const SurfacePlotSharedData &d) { return d.activeY; });
}

bool TableSurfacePlot::set_model(QAbstractItemModel *model)
{
    if (model == m_model)
        return false;
    // Drops every connection from the old model to this plot, including the lambda on destroyed,
    // which has the plot as its context object.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    // Must be set before the rebuild below, which reads the model through this member.
    m_model = model;
    if (model) {
        // Header edits arrive too: the table models announce them with a dataChanged over the
        // whole table.
        connect(model, &QAbstractItemModel::dataChanged, this, &TableSurfacePlot::scheduleRebuild);
        connect(model, &QAbstractItemModel::modelReset, this, &TableSurfacePlot::scheduleRebuild);
        connect(model, &QAbstractItemModel::layoutChanged, this,
                &TableSurfacePlot::scheduleRebuild);
        connect(model, &QAbstractItemModel::rowsInserted, this, &TableSurfacePlot::scheduleRebuild);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &TableSurfacePlot::scheduleRebuild);
        connect(model, &QAbstractItemModel::columnsInserted, this,
                &TableSurfacePlot::scheduleRebuild);
        connect(model, &QAbstractItemModel::columnsRemoved, this,
                &TableSurfacePlot::scheduleRebuild);
        // A model deleted while set leaves the plot as if it had been unset.
        connect(model, &QObject::destroyed, this, [this] {
            // QPointers are cleared before destroyed is emitted, so m_model is already null here
            // and the rebuild does not touch the dying model.
            rebuildFromModel();
            emit modelChanged();
        });
    }
    // Reads at once instead of through the timer, so that the new table is in the block before
    // modelChanged is emitted.
    rebuildFromModel();
    emit modelChanged();
    return true;
}

bool TableSurfacePlot::set_rotation(double rotation)
{
    return store([](SurfacePlotSharedData &d) -> double & { return d.view.rotation; }, rotation,
                 &TableSurfacePlot::rotationChanged, Repaint::Both);
}

bool TableSurfacePlot::set_elevation(double elevation)
{
    // Clamped before it is compared: writing 120 while the elevation is 90 gives a tilt of 0
    // again, so nothing is repainted or signalled.
    const double tilt = std::clamp(elevation, 0.0, 90.0) - 90;
    return store([](SurfacePlotSharedData &d) -> double & { return d.view.tilt; }, tilt,
                 &TableSurfacePlot::elevationChanged, Repaint::Both);
}

bool TableSurfacePlot::set_zoom(double zoom)
{
    // Limits direct writes to between half and three times the unit zoom; a written 5 is stored as
    // 3.
    return store([](SurfacePlotSharedData &d) -> double & { return d.view.zoom; },
                 std::clamp(zoom, 0.5, 3.0), &TableSurfacePlot::zoomChanged, Repaint::Both);
}

// The four selection bounds are stored one by one, in any order; the overlay sorts each pair when
// it paints.
bool TableSurfacePlot::set_selX1(int selX1)
{
    return store([](SurfacePlotSharedData &d) -> int & { return d.selX1; }, selX1,
                 &TableSurfacePlot::selX1Changed, Repaint::Both);
}

bool TableSurfacePlot::set_selY1(int selY1)
{
    return store([](SurfacePlotSharedData &d) -> int & { return d.selY1; }, selY1,
                 &TableSurfacePlot::selY1Changed, Repaint::Both);
}

bool TableSurfacePlot::set_selX2(int selX2)
{
    return store([](SurfacePlotSharedData &d) -> int & { return d.selX2; }, selX2,
                 &TableSurfacePlot::selX2Changed, Repaint::Both);
}

bool TableSurfacePlot::set_selY2(int selY2)
{
    return store([](SurfacePlotSharedData &d) -> int & { return d.selY2; }, selY2,
                 &TableSurfacePlot::selY2Changed, Repaint::Both);
}

// Captions are text painted by the overlay, so the surface itself need not be rendered again. The
// active position below is treated the same way.
bool TableSurfacePlot::set_captionX(const QString &captionX)
{
    return store([](SurfacePlotSharedData &d) -> QString & { return d.captionX; }, captionX,
                 &TableSurfacePlot::captionXChanged, Repaint::Overlay);
}

bool TableSurfacePlot::set_captionY(const QString &captionY)
{
    return store([](SurfacePlotSharedData &d) -> QString & { return d.captionY; }, captionY,
                 &TableSurfacePlot::captionYChanged, Repaint::Overlay);
}

bool TableSurfacePlot::set_activeX(double activeX)
{
    return store([](SurfacePlotSharedData &d) -> double & { return d.activeX; }, activeX,
                 &TableSurfacePlot::activeXChanged, Repaint::Overlay);
}

bool TableSurfacePlot::set_activeY(double activeY)
{
    return store([](SurfacePlotSharedData &d) -> double & { return d.activeY; }, activeY,
                 &TableSurfacePlot::activeYChanged, Repaint::Overlay);
}

// The overlay is repainted in both cases because it projects with the same view as the surface: a
// change of view that refreshed only one of them would pull grid and surface apart.
void TableSurfacePlot::repaint(Repaint what)
{
    if (what == Repaint::Both)
        update();
    m_overlay->update();
}

void TableSurfacePlot::rebuildFromModel()
{
    // The model is read without the lock, so the render thread never waits on model calls.
    SurfaceTable table = SurfaceTable::fromModel(m_model);
    // A blank pane says why, once for each table that is too large.
    const std::pair<int, int> size = m_model && !table.hasData
            ? std::pair(m_model->columnCount(), m_model->rowCount())
            : std::pair(0, 0);
    // Multiplied in 64 bits, since 100000 columns by 100000 rows would overflow an int. A table
    // that is empty for another reason stays under the limit and gives no message.
    const bool tooLarge = qint64(size.first) * qint64(size.second) > SurfaceTable::MaxCells;
    if (tooLarge && size != m_toldTooLarge)
        qCWarning(displayToUser).noquote()
                << QCoreApplication::translate("TableSurfacePlot",
                                               "The surface is not drawn: the table has %1 x %2 "
                                               "cells, more than the %3 a surface shows.")
                           .arg(size.first)
                           .arg(size.second)
                           .arg(SurfaceTable::MaxCells);
    // Rebuilds of the same oversized table stay quiet because the size matches. A table that fits
    // resets this to zero, so growing too large again is reported again.
    m_toldTooLarge = tooLarge ? size : std::pair(0, 0);
    {
        // Swapping keeps the lock short: the old table ends up in the local variable and is freed
        // only when the function returns, after the lock is gone.
        QMutexLocker lock(&m_data->mutex);
        std::swap(m_data->table, table);
    }
    repaint(Repaint::Both);
}

void TableSurfacePlot::scheduleRebuild()
{
    // A dragged surface is not replaced by the model's copy until the release reads it.
    if (!m_pointer->valueDragging())
        m_rebuildTimer.start();
}

void TableSurfacePlot::holdElapsed()
{
    // An empty result means the hold does not become a value drag, so neither cursor nor signal
    // changes. The cursor set below stays until the release reports DragFinished.
    const auto cell = m_pointer->holdElapsed(size());
    if (!cell)
        return;
    setCursor(Qt::SplitVCursor);
    emit cellValueDragStarted(cell->column, cell->row);
}

void TableSurfacePlot::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    RhiItem::geometryChange(newGeometry, oldGeometry);
    // The overlay projects with its own width and height, so it must have the plot's size for its
    // lines to fall on the surface.
    m_overlay->setSize(newGeometry.size());
}

void TableSurfacePlot::mousePressEvent(QMouseEvent *event)
{
    // A drag here turns the surface or drags a value: a scrolling page around the plot must not
    // take it over once it passes the drag threshold.
    setKeepMouseGrab(true);
    // The pointer decides whether this press may become a hold. If not, a timer left running by an
    // earlier press is stopped, for example when a second button goes down.
    if (m_pointer->press(truncatedPixels(event->position()), event->button(), size()))
        m_holdTimer.start();
    else
        m_holdTimer.stop();
    event->accept();
}

void TableSurfacePlot::mouseMoveEvent(QMouseEvent *event)
{
    // The pointer shares the block with the plot, so the cases below store no view values
    // themselves; they only repaint and signal.
    const auto result = m_pointer->move(truncatedPixels(event->position()), event->buttons());
    // Once the pointer has given up waiting for a hold, the timer must not fire into the movement
    // that has begun.
    if (!m_pointer->holdPending())
        m_holdTimer.stop();
    switch (result.action) {
    case SurfacePlotPointer::MoveResult::ValueDrag: {
        repaint(Repaint::Both);
        // The signal names the cell the drag holds, not the one under the mouse now. A model edit
        // made in response schedules no rebuild while the drag lasts.
        const auto cell = m_pointer->dragCell();
        emit cellValueDragged(cell.column, cell.row, result.delta);
        break;
    }
    case SurfacePlotPointer::MoveResult::Orbit:
        repaint(Repaint::Both);
        emit rotationChanged();
        emit elevationChanged();
        break;
    case SurfacePlotPointer::MoveResult::Zoom:
        repaint(Repaint::Both);
        emit zoomChanged();
        break;
    case SurfacePlotPointer::MoveResult::None:
        break;
    }
    event->accept();
}

void TableSurfacePlot::mouseReleaseEvent(QMouseEvent *event)
{
    // Stopped first, so that a hold cannot begin after the button is up.
    m_holdTimer.stop();
    // buttons() no longer includes the released button. With left and right down, releasing the
    // left one keeps the grab until the right one is released too.
    if (event->buttons() == Qt::NoButton)
        setKeepMouseGrab(false);
    const auto result =
            m_pointer->release(event->button(), event->modifiers() & Qt::ShiftModifier, size());
    switch (result.action) {
    case SurfacePlotPointer::ReleaseResult::DragFinished:
        // Model changes during the drag were not scheduled, so the rebuild below is what brings
        // them in. It runs before the signal, so listeners find the plot showing the model's
        // values.
        unsetCursor();
        // Show the model's values rather than the locally dragged ones.
        rebuildFromModel();
        emit cellValueDragFinished(result.first.column, result.first.row);
        break;
    case SurfacePlotPointer::ReleaseResult::Click:
        emit cellClicked(result.first.column, result.first.row);
        break;
    case SurfacePlotPointer::ReleaseResult::RangeClick:
        emit cellRangeClicked(result.first.column, result.first.row, result.second.column,
                              result.second.row);
        break;
    case SurfacePlotPointer::ReleaseResult::None:
        break;
    }
    event->accept();
}

void TableSurfacePlot::wheelEvent(QWheelEvent *event)
{
    // Vertical wheel movement arrives in eighths of a degree, 120 for a usual notch. Unlike
    // set_zoom(), this path repaints and signals without checking whether the zoom changed.
    m_pointer->wheel(event->angleDelta().y());
    repaint(Repaint::Both);
    emit zoomChanged();
    // Accepting keeps a scrolling page around the plot from moving along with the zoom.
    event->accept();
}

RhiItemRenderer *TableSurfacePlot::createRenderer()
{
    return new SurfacePlotRenderer;
}

#include "moc_tablesurfaceplot.cpp"
