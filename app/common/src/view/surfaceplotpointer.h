#pragma once

#include <memory>
#include <optional>

#include <QPoint>
#include <QSizeF>

struct SurfacePlotSharedData;

/// The pointer handling of the table surface plot: turns presses, moves, releases, the hold
/// timeout and the wheel into orbits, zooms, clicks and value drags on the shared block. It
/// changes the view and the dragged cell itself and tells its caller what to announce.
class SurfacePlotPointer
{
public:
    /// Pixels a press must stay within for its hold to start a value drag.
    static constexpr int HoldRadius = 28;
    static constexpr int ClickRadius = 18;

    struct Cell
    {
        int column = -1;
        int row = -1;
    };

    struct MoveResult
    {
        enum Action { None, ValueDrag, Orbit, Zoom };
        Action action = None;
        /// Change of the dragged cell's value for this move, positive upwards.
        double delta = 0;
    };

    struct ReleaseResult
    {
        enum Action { None, DragFinished, Click, RangeClick };
        Action action = None;
        Cell first;
        /// The larger corner of a range click.
        Cell second;
    };

    explicit SurfacePlotPointer(std::shared_ptr<SurfacePlotSharedData> data);

    /// True when the press landed on a cell and its hold should be timed.
    bool press(QPoint position, Qt::MouseButton button, QSizeF size);
    /// The hold ran out: the cell whose value drag starts, if the press still lands on one.
    std::optional<Cell> holdElapsed(QSizeF size);
    MoveResult move(QPoint position, Qt::MouseButtons buttons);
    ReleaseResult release(Qt::MouseButton button, bool shift, QSizeF size);
    /// Zooms by 0.1 a notch.
    void wheel(int verticalAngleDelta);

    /// Whether the hold of the last press is still being timed.
    bool holdPending() const { return m_holdPending; }
    bool valueDragging() const { return m_valueDrag; }
    Cell dragCell() const { return m_dragCell; }

private:
    std::optional<Cell> pick(QPoint position, float radius, QSizeF size) const;

    std::shared_ptr<SurfacePlotSharedData> m_data;
    QPoint m_last;
    QPoint m_press;
    bool m_moved = false;
    bool m_holdPending = false;
    bool m_valueDrag = false;
    Cell m_dragCell;
    Cell m_anchor;
};
