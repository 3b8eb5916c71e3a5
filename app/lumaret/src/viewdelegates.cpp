#include "viewdelegates.h"

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QStyleHints>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickitemview_p.h>
#include <QtQuick/private/qquickitemview_p_p.h>
#include <QtQuick/private/qquicktableview_p.h>
#include <QtQuick/private/qquicktableview_p_p.h>

namespace ViewDelegates {

namespace {

QQuickTableView *asTable(QQuickItem *view)
{
    return qobject_cast<QQuickTableView *>(view);
}

QQuickItemView *asItemView(QQuickItem *view)
{
    return qobject_cast<QQuickItemView *>(view);
}

// The item the view's delegates are made under.
QQuickItem *contentOf(QQuickItem *view)
{
    auto *flickable = qobject_cast<QQuickFlickable *>(view);
    return flickable ? flickable->contentItem() : nullptr;
}

// The child of `content` that holds `item`: the delegate it lies in, if `content` is a view's.
QQuickItem *childHolding(QQuickItem *content, QQuickItem *item)
{
    QQuickItem *child = item;
    while (child && child->parentItem() != content)
        child = child->parentItem();
    return child;
}

// Whether the window's Tab order takes the item, as Qt's own order does: one that takes the keys
// on Tab, enabled and shown, of a kind the platform's Tab reaches.
bool takesTab(QQuickItem *item)
{
    return item->activeFocusOnTab() && item->isEnabled() && item->isVisible()
            && (QGuiApplication::styleHints()->tabFocusBehavior() == Qt::TabFocusAllControls
                || QQuickItemPrivate::canAcceptTabFocus(item));
}

void collectStops(QQuickItem *item, QList<QQuickItem *> &stops)
{
    if (!item->isVisible())
        return;
    if (takesTab(item))
        stops.append(item);
    if (!item->isEnabled())
        return;
    for (QQuickItem *child : item->childItems()) {
        // Tab reaches what lies inside a fence only from within it.
        if (!QQuickItemPrivate::get(child)->isTabFence)
            collectStops(child, stops);
    }
}

} // namespace

bool isView(const QQuickItem *item)
{
    return qobject_cast<const QQuickItemView *>(item) || qobject_cast<const QQuickTableView *>(item);
}

QList<Held> heldBy(QQuickItem *item)
{
    QList<Held> held;
    for (QQuickItem *up = item ? item->parentItem() : nullptr; up; up = up->parentItem()) {
        if (!isView(up))
            continue;
        QQuickItem *delegate = childHolding(contentOf(up), item);
        const Cell cell = delegate ? cellOf(up, delegate) : Cell();
        if (cell.isValid())
            held.append({ up, delegate, cell });
    }
    return held;
}

QList<Held> madeBy(QQuickItem *view)
{
    QList<Held> made;
    if (QQuickTableView *table = asTable(view)) {
        for (const FxTableItem *item : std::as_const(QQuickTableViewPrivate::get(table)->loadedItems)) {
            if (item->item)
                made.append({ view, item->item, { item->cell.y(), item->cell.x() } });
        }
    } else if (QQuickItemView *list = asItemView(view)) {
        const QQuickItemViewPrivate *d = QQuickItemViewPrivate::get(list);
        for (const FxViewItem *item : d->visibleItems) {
            if (item->item && item->index >= 0)
                made.append({ view, item->item, { item->index, 0 } });
        }
    }
    return made;
}

bool shownWhole(QQuickItem *view, QQuickItem *delegate)
{
    const QRectF rect = delegate->mapRectToItem(view, QRectF(0, 0, delegate->width(), delegate->height()));
    return QRectF(0, 0, view->width(), view->height()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect);
}

bool inDropped(QQuickItem *item)
{
    for (QQuickItem *up = item ? item->parentItem() : nullptr; up; up = up->parentItem()) {
        // A table's content holds nothing but the cells it made, and a cell it made for a model it
        // no longer has stays there, undrawn, until it is deleted. A list takes the rows it drops
        // out of its content at once, and holds its header, footer and sections there besides.
        QQuickTableView *table = asTable(up);
        QQuickItem *delegate = table ? childHolding(table->contentItem(), item) : nullptr;
        if (delegate && !cellOf(table, delegate).isValid())
            return true;
    }
    return false;
}

Cell cellOf(QQuickItem *view, const QQuickItem *delegate)
{
    if (QQuickTableView *table = asTable(view)) {
        for (const FxTableItem *made : std::as_const(QQuickTableViewPrivate::get(table)->loadedItems)) {
            if (made->item == delegate)
                return { made->cell.y(), made->cell.x() };
        }
    } else if (QQuickItemView *list = asItemView(view)) {
        const QQuickItemViewPrivate *d = QQuickItemViewPrivate::get(list);
        for (const FxViewItem *made : d->visibleItems) {
            if (made->item == delegate && made->index >= 0)
                return { made->index, 0 };
        }
        // The current row is kept made while it is out of view.
        if (d->currentItem && d->currentItem->item == delegate && d->currentIndex >= 0)
            return { d->currentIndex, 0 };
    }
    return {};
}

Cell size(QQuickItem *view)
{
    if (QQuickTableView *table = asTable(view))
        return { table->rows(), table->columns() };
    if (QQuickItemView *list = asItemView(view))
        return { list->count(), 1 };
    return { 0, 0 };
}

Cell step(QQuickItem *view, const Cell &cell, bool forward)
{
    const Cell extent = size(view);
    if (!cell.isValid() || cell.row >= extent.row || cell.column >= extent.column)
        return {};
    if (forward) {
        if (cell.column + 1 < extent.column)
            return { cell.row, cell.column + 1 };
        return cell.row + 1 < extent.row ? Cell { cell.row + 1, 0 } : Cell();
    }
    if (cell.column > 0)
        return { cell.row, cell.column - 1 };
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
    QVariant model;
    if (QQuickTableView *table = asTable(view))
        model = table->model();
    else if (QQuickItemView *list = asItemView(view))
        model = list->model();
    return qobject_cast<QAbstractItemModel *>(model.value<QObject *>());
}

QMetaObject::Connection whenModelChanges(QQuickItem *view, QObject *context, const std::function<void()> &changed)
{
    if (QQuickTableView *table = asTable(view))
        return QObject::connect(table, &QQuickTableView::modelChanged, context, changed);
    if (QQuickItemView *list = asItemView(view))
        return QObject::connect(list, &QQuickItemView::modelChanged, context, changed);
    return {};
}

QModelIndex modelIndex(QQuickItem *view, const Cell &cell)
{
    QAbstractItemModel *model = itemModel(view);
    if (!model || !cell.isValid())
        return {};
    if (QQuickTableView *table = asTable(view)) {
        const QModelIndex index = table->modelIndex(QPoint(cell.column, cell.row));
        return index.model() == model ? index : QModelIndex();
    }
    return model->index(cell.row, 0);
}

Cell cellOf(QQuickItem *view, const QModelIndex &index)
{
    if (!index.isValid() || index.model() != itemModel(view))
        return {};
    if (QQuickTableView *table = asTable(view)) {
        const QPoint cell = table->cellAtIndex(index);
        return cell.x() >= 0 && cell.y() >= 0 ? Cell { cell.y(), cell.x() } : Cell();
    }
    return index.column() == 0 && !index.parent().isValid() ? Cell { index.row(), 0 } : Cell();
}

QQuickItem *delegateAt(QQuickItem *view, const Cell &cell)
{
    if (!cell.isValid())
        return nullptr;
    if (QQuickTableView *table = asTable(view))
        return table->itemAtCell(QPoint(cell.column, cell.row));
    if (QQuickItemView *list = asItemView(view))
        return cell.column == 0 ? list->itemAtIndex(cell.row) : nullptr;
    return nullptr;
}

QQuickItem *madeAt(QQuickItem *view, const Cell &cell)
{
    if (QQuickItem *made = delegateAt(view, cell))
        return made;
    const Cell extent = size(view);
    if (!cell.isValid() || cell.row >= extent.row || cell.column >= extent.column)
        return nullptr;
    if (QQuickTableView *table = asTable(view)) {
        // At once: moved in steps, the view would go on moving after the keys reached the cell,
        // and drop it again.
        const bool animates = table->animate();
        table->setAnimate(false);
        table->positionViewAtCell(QPoint(cell.column, cell.row), QQuickTableView::Contain);
        table->forceLayout();
        table->setAnimate(animates);
    } else if (QQuickItemView *list = asItemView(view)) {
        list->positionViewAtIndex(cell.row, QQuickItemView::Contain);
        list->forceLayout();
    }
    return delegateAt(view, cell);
}

void layOut(QQuickItem *view)
{
    if (QQuickTableView *table = asTable(view))
        table->forceLayout();
    else if (QQuickItemView *list = asItemView(view))
        list->forceLayout();
}

QList<QQuickItem *> tabStopsIn(QQuickItem *item)
{
    QList<QQuickItem *> stops;
    if (item)
        collectStops(item, stops);
    return stops;
}

QQuickItem *tabStopAround(QQuickItem *item)
{
    for (QQuickItem *up = item; up; up = up->parentItem()) {
        if (up->activeFocusOnTab())
            return up;
    }
    return nullptr;
}

}
