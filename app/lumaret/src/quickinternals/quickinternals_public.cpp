// Built where Qt Quick's own state is not reached (another Qt version, or its private headers
// missing): the window hands its input on, the menu bar leaves its menu mode, and the list views
// make their rows, as that Qt does.
#include "quickinternals.h"

namespace QuickInternals {

bool reached()
{
    return false;
}

void layOutPending(QQuickWindow *)
{
}

bool endMenuModeAfterClosing(QQuickItem *, QObject *)
{
    return false;
}

QMetaObject::Connection forgetRowsTakenAway(QQuickItem *, QObject *)
{
    return {};
}

}
