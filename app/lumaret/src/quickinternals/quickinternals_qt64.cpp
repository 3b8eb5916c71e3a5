// Qt Quick 6.4's own state, read and changed through its private classes: built only where that
// version and its private headers are found (CMakeLists.txt of this folder).
#include "quickinternals.h"

#include <QtQmlModels/private/qqmlchangeset_p.h>
#include <QtQmlModels/private/qqmlobjectmodel_p.h>
#include <QtQuick/private/qquickitemview_p.h>
#include <QtQuick/private/qquickitemview_p_p.h>
#include <QtQuick/private/qquickwindow_p.h>

#include <QPointer>
#include <QtQuickTemplates2/private/qquickmenu_p.h>
#include <QtQuickTemplates2/private/qquickmenubar_p.h>
#include <QtQuickTemplates2/private/qquickmenubar_p_p.h>
#include <QtQuickTemplates2/private/qquickmenubaritem_p.h>

namespace QuickInternals {

namespace {

bool anyMenuShows(QQuickMenuBar *bar)
{
    for (int i = 0; i < bar->count(); ++i) {
        if (const QQuickMenu *menu = bar->menuAt(i); menu && menu->isVisible())
            return true;
    }
    return false;
}

}

bool reached()
{
    return true;
}

void layOutPending(QQuickWindow *window)
{
    QQuickWindowPrivate *state = window ? QQuickWindowPrivate::get(window) : nullptr;
    if (state && !state->itemsToPolish.isEmpty())
        state->polishItems();
}

bool endMenuModeAfterClosing(QQuickItem *item, QObject *menu)
{
    auto *bar = qobject_cast<QQuickMenuBar *>(item);
    if (!bar)
        return false;
    QQuickMenuBarPrivate *state = QQuickMenuBarPrivate::get(bar);
    // The bar's own moves leave it as they should: a click on the open menu's title left menu
    // mode before the menu closed, and a move to another title took the highlight off this one
    // before closing its menu, to open the other.
    if (!state->popupMode || state->triggering || !state->currentItem
        || state->currentItem->menu() != menu || !state->currentItem->isHighlighted()
        || anyMenuShows(bar))
        return false;
    // The title stays highlighted while the pointer rests on it; the bar takes the highlight off
    // as the pointer leaves it.
    state->popupMode = false;
    return true;
}

QMetaObject::Connection forgetRowsTakenAway(QQuickItem *item, QObject *context)
{
    auto *view = qobject_cast<QQuickItemView *>(item);
    QQmlInstanceModel *model = view ? QQuickItemViewPrivate::get(view)->model : nullptr;
    if (!model)
        return {};
    // Connected after the view, which has taken the change in when this looks at it.
    return QObject::connect(model, &QQmlInstanceModel::modelUpdated, context,
                            [view = QPointer<QQuickItemView>(view)](const QQmlChangeSet &changes, bool reset) {
        // A view that makes all its rows anew waits for none.
        if (reset || changes.removes().isEmpty() || !view)
            return;
        QQuickItemViewPrivate *state = QQuickItemViewPrivate::get(view);
        const int waited = state->requestedIndex;
        if (waited < 0 || !state->model)
            return;
        // The model dropped the row it was making with the place it held; another row may stand
        // there now, made or not.
        if (waited >= state->model->count() || state->model->incubationStatus(waited) != QQmlIncubator::Loading)
            state->requestedIndex = -1;
    });
}

}
