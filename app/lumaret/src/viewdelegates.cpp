/*
 * Finds which delegate stands at which place of a view's model, and the reverse, on top of the
 * lookups of QuickInternals. Two directions meet here: `heldBy` and `inDropped` climb from an item
 * through its parents to the views around it, while `madeBy` goes down through the range a view
 * has made. Both climbs settle a delegate's place through `cellOf`, which searches the result of
 * `madeBy`. Nothing is kept between calls, so a delegate or a Cell answered here may be out of
 * date once the view scrolls or its model changes.
 */
#include "viewdelegates.h"

#include "quickinternals.h"

#include <QAbstractItemModel>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

using QuickInternals::ViewKind;

namespace ViewDelegates {

namespace {

// QuickInternals takes the column as x and the row as y: row 2, column 5 becomes QPoint(5, 2).
QPoint pointOf(const Cell &cell)
{
    return QPoint(cell.column, cell.row);
}

// The child of `content` that holds `item`: the delegate it lies in, if `content` is a view's.
QQuickItem *childHolding(QQuickItem *content, QQuickItem *item)
{
    QQuickItem *child = item;
    // An item that does not lie below `content` climbs past the topmost parent and gives null.
    while (child && child->parentItem() != content)
        child = child->parentItem();
    return child;
}

// An item counts as within itself, and a null item is within nothing.
bool within(const QQuickItem *item, const QQuickItem *around)
{
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if (up == around)
            return true;
    }
    return false;
}

} // namespace

bool isView(const QQuickItem *item)
{
    return QuickInternals::viewKind(item) != ViewKind::None;
}

QList<Held> heldBy(QQuickItem *item)
{
    QList<Held> held;
    // Starting at the parent keeps a view from being listed as its own holder.
    for (QQuickItem *up = item ? item->parentItem() : nullptr; up; up = up->parentItem()) {
        if (!isView(up))
            continue;
        // The search starts from `item` again for each view, so a button in a list inside a table
        // cell gives the list's row first, then the table's cell.
        QQuickItem *delegate = childHolding(QuickInternals::viewContent(up), item);
        const Cell cell = delegate ? cellOf(up, delegate) : Cell();
        if (cell.isValid())
            held.append({ up, delegate, cell });
    }
    return held;
}

QList<Held> madeBy(QQuickItem *view)
{
    QList<Held> made;
    const QRect range = QuickInternals::viewMadeRange(view);
    // QRect's bottom and right are inclusive: a top of 3 and a height of 3 visit rows 3, 4 and 5.
    // A null rectangle ends at -1, so nothing is visited.
    for (int row = range.top(); row <= range.bottom(); ++row) {
        for (int column = range.left(); column <= range.right(); ++column) {
            if (QQuickItem *delegate = QuickInternals::viewDelegateAt(view, QPoint(column, row)))
                made.append({ view, delegate, { row, column } });
        }
    }
    return made;
}

bool shownWhole(QQuickItem *view, QQuickItem *delegate)
{
    const QRectF rect = delegate->mapRectToItem(view, QRectF(0, 0, delegate->width(), delegate->height()));
    // Half a pixel of slack absorbs fractional positions: in a view 200 high, a delegate reaching
    // 200.3 still shows whole, one reaching 200.8 does not.
    return QRectF(0, 0, view->width(), view->height()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect);
}

bool inDropped(QQuickItem *item)
{
    for (QQuickItem *up = item ? item->parentItem() : nullptr; up; up = up->parentItem()) {
        // A table's content holds nothing but the cells it made, and a cell it made for a model it
        // no longer has stays there, undrawn, until it is deleted. A list takes the rows it drops
        // out of its content at once, and holds its header, footer and sections there besides.
        if (QuickInternals::viewKind(up) != ViewKind::Cells)
            continue;
        QQuickItem *delegate = childHolding(QuickInternals::viewContent(up), item);
        // An item beside the content has no delegate here and is not dropped. After a cell with a
        // valid place the climb goes on, as the table may itself lie in a dropped cell of an outer
        // one.
        if (delegate && !cellOf(up, delegate).isValid())
            return true;
    }
    return false;
}

Cell cellOf(QQuickItem *view, const QQuickItem *delegate)
{
    if (!delegate)
        return {};
    for (const Held &made : madeBy(view)) {
        if (made.delegate == delegate)
            return made.cell;
    }
    // A list keeps its current row made while it is out of view.
    const int current = QuickInternals::viewCurrentRow(view);
    if (current >= 0 && QuickInternals::viewCurrentDelegate(view) == delegate)
        return { current, 0 };
    return {};
}

Cell size(QQuickItem *view)
{
    // The Cell returned holds counts, not a place: the last row is one less, and an extent of 0 by
    // 0 still passes `isValid()`, so callers compare against it.
    const QSize extent = QuickInternals::viewExtent(view);
    return { extent.height(), extent.width() };
}

Cell step(QQuickItem *view, const Cell &cell, bool forward)
{
    const Cell extent = size(view);
    // A place noted before the model shrank may lie past its end; it has no neighbours.
    if (!cell.isValid() || cell.row >= extent.row || cell.column >= extent.column)
        return {};
    if (forward) {
        if (cell.column + 1 < extent.column)
            return { cell.row, cell.column + 1 };
        // With 3 rows of 4 columns, the place after (0, 3) is (1, 0), and (2, 3) has none after
        // it.
        return cell.row + 1 < extent.row ? Cell { cell.row + 1, 0 } : Cell();
    }
    if (cell.column > 0)
        return { cell.row, cell.column - 1 };
    // Backwards the row is entered at its end: before (1, 0) comes (0, 3).
    return cell.row > 0 ? Cell { cell.row - 1, extent.column - 1 } : Cell();
}

Cell edge(QQuickItem *view, bool first)
{
    const Cell extent = size(view);
    if (extent.row <= 0 || extent.column <= 0)
        return {};
    return first ? Cell { 0, 0 } : Cell { extent.row - 1, extent.column - 1 };
}

QAbstractItemModel *itemModel(QQuickItem *view)
{
    // A model that is no object, such as a plain number, gives a null pointer, which the cast
    // passes on.
    return qobject_cast<QAbstractItemModel *>(QuickInternals::viewModel(view).value<QObject *>());
}

QMetaObject::Connection whenModelChanges(QQuickItem *view, QObject *context, const std::function<void()> &changed)
{
    return QuickInternals::whenViewModelChanges(view, context, changed);
}

QModelIndex modelIndex(QQuickItem *view, const Cell &cell)
{
    QAbstractItemModel *model = itemModel(view);
    if (!model || !cell.isValid())
        return {};
    if (QuickInternals::viewKind(view) == ViewKind::Cells) {
        const QModelIndex index = QuickInternals::viewModelIndex(view, pointOf(cell));
        // An index of some other model is refused, so that a valid one from here is accepted by
        // the index overload of `cellOf`.
        return index.model() == model ? index : QModelIndex();
    }
    return model->index(cell.row, 0);
}

Cell cellOf(QQuickItem *view, const QModelIndex &index)
{
    if (!index.isValid() || index.model() != itemModel(view))
        return {};
    if (QuickInternals::viewKind(view) == ViewKind::Cells) {
        const QPoint cell = QuickInternals::viewCellAtIndex(view, index);
        return cell.x() >= 0 && cell.y() >= 0 ? Cell { cell.y(), cell.x() } : Cell();
    }
    // A list shows only top-level rows in column 0, so a child index or one in column 1 has no
    // place.
    return index.column() == 0 && !index.parent().isValid() ? Cell { index.row(), 0 } : Cell();
}

QQuickItem *delegateAt(QQuickItem *view, const Cell &cell)
{
    return cell.isValid() ? QuickInternals::viewDelegateAt(view, pointOf(cell)) : nullptr;
}

QQuickItem *madeAt(QQuickItem *view, const Cell &cell)
{
    // Looking first leaves the view unmoved when the delegate is already made.
    if (QQuickItem *made = delegateAt(view, cell))
        return made;
    const Cell extent = size(view);
    if (!cell.isValid() || cell.row >= extent.row || cell.column >= extent.column)
        return nullptr;
    // Showing the place may scroll the view, which can drop delegates the caller still points to.
    // The lookup after it can still give null.
    QuickInternals::viewShow(view, pointOf(cell));
    return delegateAt(view, cell);
}

void layOut(QQuickItem *view)
{
    QuickInternals::viewLayOut(view);
}

QList<QQuickItem *> tabStopsIn(QQuickItem *item)
{
    // The window's own order within the item: Tab from an item goes first into what it holds.
    QList<QQuickItem *> stops;
    if (!item || !item->isVisible())
        return stops;
    if (item->activeFocusOnTab() && item->isEnabled())
        stops.append(item);
    QSet<QQuickItem *> seen;
    // The focus chain runs through the whole window, so the walk ends at the first item outside.
    // `seen` ends it where the chain circles among the inner stops without coming back to `item`.
    for (QQuickItem *next = item->nextItemInFocusChain(true); next && next != item && within(next, item)
         && !seen.contains(next); next = next->nextItemInFocusChain(true)) {
        seen.insert(next);
        stops.append(next);
    }
    return stops;
}

QQuickItem *tabStopAround(QQuickItem *item)
{
    for (QQuickItem *up = item; up; up = up->parentItem()) {
        // Only the Tab flag is asked for, so a disabled or hidden control is found too.
        if (up->activeFocusOnTab())
            return up;
    }
    return nullptr;
}

void takeKeysOut(QQuickItem *view)
{
    QQuickWindow *window = view->window();
    // Keys resting elsewhere in the window are left alone, as is a window where no item has them.
    if (!window || !within(window->activeFocusItem(), view))
        return;
    // Within a view that is a focus scope (a list) the keys stay on its focused delegate.
    if (QQuickItem *focused = view->isFocusScope() ? view->scopedFocusItem() : nullptr)
        focused->setFocus(false);
    view->forceActiveFocus(Qt::OtherFocusReason);
}

QMetaObject::Connection whenDropping(QQuickItem *delegate, QObject *context, const std::function<void()> &dropping)
{
    return QuickInternals::whenDropping(delegate, context, dropping);
}

}
