#pragma once

#include <functional>

#include <QList>
#include <QMetaObject>
#include <QModelIndex>

class QAbstractItemModel;
class QObject;
class QQuickItem;

/// The delegates a view makes from its model as they come into view (a list, a grid, a table),
/// found by where they stand in the model through the view's own records and lookups, never by
/// where they lie on the screen: a view makes and drops its delegates as it scrolls, in no order
/// of the model's, and another view's delegates may lie on top of them.
namespace ViewDelegates {

/// A delegate's place in its view's model: a list's or grid's row (column 0), or a table's cell.
struct Cell
{
    int row = -1;
    int column = -1;

    bool isValid() const { return row >= 0 && column >= 0; }
    friend bool operator==(const Cell &a, const Cell &b) { return a.row == b.row && a.column == b.column; }
};

/// A delegate that a view holds made for its model, with its place there.
struct Held
{
    QQuickItem *view = nullptr;
    QQuickItem *delegate = nullptr;
    Cell cell;
};

/// Whether the item is a view that makes its delegates from a model as they come into view.
bool isView(const QQuickItem *item);

/// The delegates of views that hold the item, innermost first: for each view around it whose
/// records hold the delegate it lies in, that delegate and its place. A delegate a view put aside
/// (undrawn, kept for later) or one of a header or a section is none.
QList<Held> heldBy(QQuickItem *item);

/// The delegates the view holds made for its model, with their places, in no particular order.
QList<Held> madeBy(QQuickItem *view);

/// Whether the delegate shows whole within the view's bounds.
bool shownWhole(QQuickItem *view, QQuickItem *delegate);

/// Whether the item lies in a delegate a view dropped: one it made for a model it no longer has,
/// which waits undrawn to be deleted.
bool inDropped(QQuickItem *item);

/// The place of the delegate in the view's records; invalid for one the view does not hold made.
Cell cellOf(QQuickItem *view, const QQuickItem *delegate);

/// The view's model in rows and columns (a list has one column).
Cell size(QQuickItem *view);

/// The place after (forward) or before a place in the model's order, as a spreadsheet reads:
/// along the row, then on to the next row; invalid past either end.
Cell step(QQuickItem *view, const Cell &cell, bool forward);

/// The first or the last place of the model, invalid for an empty one.
Cell edge(QQuickItem *view, bool first);

/// The view's model where it is an item model, else null.
QAbstractItemModel *itemModel(QQuickItem *view);

/// Calls `changed`, with `context` alive, whenever the view is given another model (or none).
QMetaObject::Connection whenModelChanges(QQuickItem *view, QObject *context, const std::function<void()> &changed);

/// The index of a place in the view's model where that is an item model, which follows its row as
/// rows come and go; invalid for a model of another kind.
QModelIndex modelIndex(QQuickItem *view, const Cell &cell);

/// The place of an index of the view's model; invalid where the view's model has no such index.
Cell cellOf(QQuickItem *view, const QModelIndex &index);

/// The delegate the view holds made for a place, or null.
QQuickItem *delegateAt(QQuickItem *view, const Cell &cell);

/// The delegate for a place, the view moved as little as it must to make it where it had not.
QQuickItem *madeAt(QQuickItem *view, const Cell &cell);

/// Has the view lay out its delegates now, as it would in the next layout pass.
void layOut(QQuickItem *view);

/// The controls Tab stops at within an item (itself included), in the window's tree order.
QList<QQuickItem *> tabStopsIn(QQuickItem *item);

/// The control Tab stops at that holds the item: the item itself or the innermost around it.
QQuickItem *tabStopAround(QQuickItem *item);

/// Takes the window's keys out of the view's delegates, where they are in one, to the view itself:
/// the control that held them takes what was typed into it, as when the user leaves it.
void takeKeysOut(QQuickItem *view);

/// Calls `dropping`, with `context` alive, as the view that made the delegate drops it (scrolled
/// out of view, its row gone, the view itself gone), while the handlers of its controls still run:
/// after that, what was typed into one of them and not yet taken is lost.
QMetaObject::Connection whenDropping(QQuickItem *delegate, QObject *context, const std::function<void()> &dropping);

}
