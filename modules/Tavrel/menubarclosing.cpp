/*
 * Follows the menus of a menu bar by signal and slot names looked up at run time. Enabling
 * connects to the bar's menusChanged and to its present menus; from then on each opening menu gets
 * a top margin below the bar, and each closing one may end the bar's menu mode. Disabling leaves
 * the connections in place, so the slots check m_enabled themselves.
 */
#include "menubarclosing.h"

#include "quickinternals.h"

#include <QMetaMethod>
#include <QQmlListReference>
#include <QQuickItem>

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
    if (m_bar && enabled) {
        const QMetaObject *type = m_bar->metaObject();
        const int changed = type->indexOfSignal("menusChanged()");
        // Unique, so that enabling again after disabling does not connect twice.
        if (changed >= 0)
            connect(m_bar, type->method(changed), this,
                    metaObject()->method(metaObject()->indexOfSlot("followMenus()")),
                    Qt::UniqueConnection);
        followMenus();
    }
    emit enabledChanged();
}

void MenuBarClosing::followMenus()
{
    if (!m_bar)
        return;
    const QQmlListReference menus(m_bar, "menus");
    for (qsizetype i = 0; i < menus.count(); ++i) {
        QObject *menu = menus.at(i);
        const int closed = menu ? menu->metaObject()->indexOfSignal("closed()") : -1;
        const int showing = menu ? menu->metaObject()->indexOfSignal("aboutToShow()") : -1;
        // Skipping menus already followed lets this run again whenever the menus change without
        // doubling their connections.
        if (closed < 0 || showing < 0 || m_followed.contains(menu))
            continue;
        m_followed.insert(menu);
        connect(menu, menu->metaObject()->method(showing), this,
                metaObject()->method(metaObject()->indexOfSlot("keepBelow()")));
        // Only where Qt Quick's menu bar needs it: another Qt's bar leaves its menu mode itself.
        if (QuickInternals::reached())
            connect(menu, menu->metaObject()->method(closed), this,
                    metaObject()->method(metaObject()->indexOfSlot("menuClosed()")));
        // Forgets the address, or a later menu allocated at the same one would be taken as
        // followed.
        connect(menu, &QObject::destroyed, this, [this, menu] { m_followed.remove(menu); });
    }
}

void MenuBarClosing::keepBelow()
{
    // The margin is the bar's lower edge in scene coordinates: an unscaled bar at y 10 and 30 high
    // gives 40.
    if (m_enabled && m_bar && sender())
        sender()->setProperty("topMargin", m_bar->mapToScene(QPointF(0, m_bar->height())).y());
}

void MenuBarClosing::menuClosed()
{
    if (m_enabled && m_bar)
        QuickInternals::endMenuModeAfterClosing(m_bar, sender());
}
