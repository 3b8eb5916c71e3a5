#include "menubarclosing.h"

#include <QtQuickTemplates2/private/qquickmenu_p.h>
#include <QtQuickTemplates2/private/qquickmenubar_p.h>
#include <QtQuickTemplates2/private/qquickmenubar_p_p.h>
#include <QtQuickTemplates2/private/qquickmenubaritem_p.h>

namespace {

QQuickMenuBar *menuBar(QQuickItem *item)
{
    return qobject_cast<QQuickMenuBar *>(item);
}

bool anyMenuShows(QQuickMenuBar *bar)
{
    for (int i = 0; i < bar->count(); ++i) {
        if (const QQuickMenu *menu = bar->menuAt(i); menu && menu->isVisible())
            return true;
    }
    return false;
}

}

MenuBarClosing::MenuBarClosing(QObject *bar) : QObject(bar), m_bar(qobject_cast<QQuickItem *>(bar))
{
}

MenuBarClosing *MenuBarClosing::qmlAttachedProperties(QObject *bar)
{
    return new MenuBarClosing(bar);
}

void MenuBarClosing::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    if (QQuickMenuBar *bar = menuBar(m_bar); bar && enabled) {
        connect(bar, &QQuickMenuBar::menusChanged, this, &MenuBarClosing::followMenus,
                Qt::UniqueConnection);
        followMenus();
    }
    emit enabledChanged();
}

void MenuBarClosing::followMenus()
{
    QQuickMenuBar *bar = menuBar(m_bar);
    if (!bar)
        return;
    for (int i = 0; i < bar->count(); ++i) {
        QQuickMenu *menu = bar->menuAt(i);
        if (!menu || m_followed.contains(menu))
            continue;
        m_followed.insert(menu);
        connect(menu, &QQuickPopup::closed, this, [this, menu] { menuClosed(menu); });
        connect(menu, &QObject::destroyed, this, [this, menu] { m_followed.remove(menu); });
    }
}

void MenuBarClosing::menuClosed(QObject *menu)
{
    QQuickMenuBar *bar = menuBar(m_bar);
    if (!m_enabled || !bar)
        return;
    QQuickMenuBarPrivate *state = QQuickMenuBarPrivate::get(bar);
    // The bar's own moves leave it as they should: a click on the open menu's title left menu
    // mode before the menu closed, and a move to another title took the highlight off this one
    // before closing its menu, to open the other.
    if (!state->popupMode || state->triggering || !state->currentItem
        || state->currentItem->menu() != menu || !state->currentItem->isHighlighted()
        || anyMenuShows(bar))
        return;
    // The title stays highlighted while the pointer rests on it; the bar takes the highlight off
    // as the pointer leaves it.
    state->popupMode = false;
}
