#pragma once

#include <QMetaObject>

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

}
