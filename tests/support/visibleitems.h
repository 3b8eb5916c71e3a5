#pragma once

#include <QList>
#include <QQuickItem>
#include <QString>

namespace TestSupport {

/// The visible items under root, delegates of views and loaded items included, in tree order.
inline QList<QQuickItem *> visibleItems(QQuickItem *root)
{
    QList<QQuickItem *> found;
    QList<QQuickItem *> pending { root };
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (!item->isVisible())
            continue;
        found.append(item);
        pending.append(item->childItems());
    }
    return found;
}

/// The visible items under root with this object name, in tree order.
inline QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &objectName)
{
    QList<QQuickItem *> found;
    for (QQuickItem *item : visibleItems(root)) {
        if (item->objectName() == objectName)
            found.append(item);
    }
    return found;
}

/// The first visible item under root with this object name, or null.
inline QQuickItem *itemNamed(QQuickItem *root, const QString &objectName)
{
    for (QQuickItem *item : visibleItems(root)) {
        if (item->objectName() == objectName)
            return item;
    }
    return nullptr;
}

}
