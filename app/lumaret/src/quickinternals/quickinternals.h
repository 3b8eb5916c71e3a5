#pragma once

class QObject;
class QQuickItem;
class QQuickWindow;

/// What the window's input handling reads or changes of Qt Quick's own state, which Qt offers no
/// public way to: every use of Qt's private classes by the window's input and keys is here, and
/// nowhere else. Built over them only where the Qt version they were written for is found
/// (`LUMARET_QUICK_INTERNALS`, CMakeLists.txt of this folder); on another Qt each call leaves
/// things as that Qt does, and the window leans on its own behaviour there.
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

}
