#pragma once

#include <QList>
#include <QQuickItem>
#include <QQuickWindow>

namespace TestSupport {

/// The open popups of the window, topmost last, as their items in the window's overlay.
inline QList<QQuickItem *> openPopups(QQuickWindow *window)
{
    QList<QQuickItem *> open;
    for (QQuickItem *layer : window->contentItem()->childItems()) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        for (QQuickItem *item : layer->childItems()) {
            if (item->inherits("QQuickPopupItem") && item->isVisible())
                open.append(item);
        }
    }
    return open;
}

/// Whether the item is the window's focused item or holds it.
inline bool holdsFocus(QQuickItem *item, QQuickWindow *window)
{
    for (QQuickItem *up = window->activeFocusItem(); up; up = up->parentItem()) {
        if (up == item)
            return true;
    }
    return false;
}

}
