#pragma once

#include <QList>
#include <QQuickItem>
#include <QString>

namespace TestSupport {

/// Every item under root, hidden ones included, delegates of views and loaded items too, in tree
/// order.
inline QList<QQuickItem *> itemsUnder(QQuickItem *root)
{
    QList<QQuickItem *> found;
    QList<QQuickItem *> pending { root };
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        found.append(item);
        pending.append(item->childItems());
    }
    return found;
}

/// The first item under root with this object name, hidden or not, or null.
inline QQuickItem *anyItemNamed(QQuickItem *root, const QString &objectName)
{
    for (QQuickItem *item : itemsUnder(root)) {
        if (item->objectName() == objectName)
            return item;
    }
    return nullptr;
}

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
