#pragma once

#include <functional>

#include <QCoreApplication>
#include <QList>
#include <QMetaObject>
#include <QPointer>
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

/// Calls `visit` on the page as it shows, then in each tab of each of its tab bars in turn, down
/// to tabs within tabs, as a user clicks them; each bar is left on the tab it showed. A visit may
/// change what the page shows: a bar it took away is passed over, and one whose tabs it changed is
/// walked as it stands.
inline void inEveryTab(QQuickItem *page, const std::function<void()> &visit, int depth = 0)
{
    visit();
    if (depth == 3)
        return;
    QList<QPointer<QQuickItem>> bars;
    for (QQuickItem *item : visibleItems(page)) {
        if (item->inherits("QQuickTabBar"))
            bars.append(item);
    }
    for (const QPointer<QQuickItem> &bar : std::as_const(bars)) {
        if (!bar)
            continue;
        const int before = bar->property("currentIndex").toInt();
        for (int i = 0; bar && i < bar->property("count").toInt(); ++i) {
            QQuickItem *button = nullptr;
            QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem *, button), Q_ARG(int, i));
            if (!button || i == before)
                continue;
            bar->setProperty("currentIndex", i);
            QMetaObject::invokeMethod(button, "clicked");
            QCoreApplication::processEvents();
            inEveryTab(page, visit, depth + 1);
        }
        if (bar)
            bar->setProperty("currentIndex", before);
    }
}

}
