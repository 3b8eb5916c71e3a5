#pragma once

#include <functional>

#include <QMetaObject>
#include <QModelIndex>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVariant>

class QObject;
class QQuickItem;
class QQuickWindow;

/// What the window's input handling and its views read or change of Qt Quick's own state, which Qt
/// offers no public way to: every use of Qt's private classes by the window's input, keys and
/// views is here, and nowhere else. Built over them only where the Qt version they were written
/// for is found (`LUMARET_QUICK_INTERNALS`, CMakeLists.txt of this folder); on another Qt each call
/// leaves things as that Qt does, and the window leans on its own behaviour there.
namespace QuickInternals {

/// Whether this build reaches Qt Quick's state: false where it was built without it.
bool reached();

/// What an item is, of the kinds of Qt Quick and its controls whose C++ classes Qt declares only
/// among its private headers; elsewhere told by the properties their QML types document.
/// The item a popup (a Popup, a Dialog, a Menu, a choice list's list) shows its items in: the
/// popup itself is no item, but this item's QObject parent.
bool isPopupItem(const QQuickItem *item);
/// The popup's item an item lies in, that item included; null for an item of the window's own.
QQuickItem *popupItemOf(QQuickItem *item);
/// A Flickable, or a view built on one (a list, a grid, a table, a scrolled pane's).
bool isFlickable(const QQuickItem *item);
/// A control of Qt Quick Controls (a button, a field, a spin box, a choice list, a popup's item).
bool isControl(const QQuickItem *item);
/// An item the user types text into: a TextInput or a TextEdit, and the fields and areas built
/// on them.
bool isTextEditor(const QQuickItem *item);
/// A control the user sets a value with: a button of any kind, a choice list, a spin box, a
/// slider, a range slider or a dial.
bool isValueControl(const QQuickItem *item);
/// A Text item: words drawn, not typed into.
bool isTextItem(const QQuickItem *item);
/// The window's overlay, which holds the popups shown over it.
bool isOverlay(const QQuickItem *item);

/// Lays out now what waits in the window for its next frame (the items whose polish was asked
/// for); nothing where nothing waits, or where Qt Quick's state is not reached.
void layOutPending(QQuickWindow *window);

/// Has a menu bar leave its menu mode once `menu`, one of its menus, has closed other than
/// through the bar (Escape, a line chosen with the keys, a call to close it) while its title stays
/// highlighted, no other menu of the bar shows and the bar is not opening another; Qt Quick's menu
/// bar of the version it was written for stays in that mode, and the pointer passing over another
/// title then opens that title's menu. True when the bar left the mode here.
bool endMenuModeAfterClosing(QQuickItem *bar, QObject *menu);

/// Has a list or grid view (`view`, a ListView or GridView) wait for no row its model took away
/// while the view was making it ahead of those it shows: Qt Quick of the version this was written
/// for goes on waiting for such a row, leaves the rows after it unmade until another is made, and
/// when it later drops its rows (its model replaced, the view destroyed) asks the model to take
/// back a row at a place the model no longer has ("DelegateModel::cancel: index out range").
/// Follows the model the view makes its rows from now, for as long as `context` lives; the view
/// makes another one when its model or delegate is set, to be followed anew. The connection ends
/// the following; none where `view` is no such view or Qt Quick's state is not reached.
QMetaObject::Connection forgetRowsTakenAway(QQuickItem *view, QObject *context);

/// The views that make their delegates from a model as they come into view: a list or a grid,
/// whose delegates are its rows, and a table, whose delegates are its cells. Qt Quick declares
/// their C++ classes only among its private headers: where its state is reached they are called
/// through those classes, elsewhere through the same methods and properties their QML types
/// document. A place is a column and a row, as a table names its cells; a list's rows are in
/// column 0.
enum class ViewKind { None, Rows, Cells };

/// Which kind of view the item is.
ViewKind viewKind(const QQuickItem *item);

/// The item the view makes its delegates under.
QQuickItem *viewContent(QQuickItem *view);

/// The view's model in columns and rows; a list has one column.
QSize viewExtent(QQuickItem *view);

/// The places whose delegates the view may hold made: the columns and rows a table has loaded,
/// every row of a list (whose made rows are in one run of them).
QRect viewMadeRange(QQuickItem *view);

/// The delegate the view holds made for a place, or null.
QQuickItem *viewDelegateAt(QQuickItem *view, QPoint cell);

/// A list's current row, whose delegate it keeps made out of view, and that delegate; -1 and null
/// for a table or a list without one.
int viewCurrentRow(QQuickItem *view);
QQuickItem *viewCurrentDelegate(QQuickItem *view);

/// Moves the view at once, as little as it must, to show the place, and lays it out there.
void viewShow(QQuickItem *view, QPoint cell);

/// Lays the view out now, as its next layout pass would.
void viewLayOut(QQuickItem *view);

/// The view's model, as it was given.
QVariant viewModel(QQuickItem *view);

/// Calls `changed`, with `context` alive, whenever the view is given another model (or none).
QMetaObject::Connection whenViewModelChanges(QQuickItem *view, QObject *context, const std::function<void()> &changed);

/// A table's model index for a place, and the place of an index; invalid for a list, whose rows
/// are its model's.
QModelIndex viewModelIndex(QQuickItem *view, QPoint cell);
QPoint viewCellAtIndex(QQuickItem *view, const QModelIndex &index);

/// Calls `dropping`, with `context` alive, as a view drops the delegate it made, before the
/// handlers of the delegate's file go with it: the delegate's Component.onDestruction.
QMetaObject::Connection whenDropping(QQuickItem *delegate, QObject *context, const std::function<void()> &dropping);

}
