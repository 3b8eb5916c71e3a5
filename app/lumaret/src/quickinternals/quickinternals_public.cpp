// Built where Qt Quick's own state is not reached (another Qt version, or its private headers
// missing): the window hands its input on, and the menu bar leaves its menu mode, as that Qt does.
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

}
