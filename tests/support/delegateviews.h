#pragma once

#include "pagekeys.h"

#include <QQuickItem>
#include <QStringList>

namespace TestSupport {

/// Whether the item is a view that makes its delegates from a model: a list, a grid, a table.
inline bool isView(const QQuickItem *item)
{
    return item->inherits("QQuickItemView") || item->inherits("QQuickTableView");
}

/// The item a view makes its delegates under.
inline QQuickItem *contentOf(const QQuickItem *view)
{
    return view->property("contentItem").value<QQuickItem *>();
}

/// Whether one of the item's own popups (a dialog) holds it.
inline bool inPopup(const QQuickItem *item)
{
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if (up->inherits("QQuickPopupItem"))
            return true;
    }
    return false;
}

/// A view as the lists below name it: its page, "dialog" for one in a dialog, and its own object
/// name or that of the nearest item around it that has one.
inline QString viewName(const QString &page, const QQuickItem *view)
{
    QString name;
    for (const QQuickItem *up = view; up && name.isEmpty(); up = up->parentItem())
        name = up->objectName();
    return page + QStringLiteral(" › ") + (inPopup(view) ? QStringLiteral("dialog › ") : QString()) + name;
}

/// Every view of the pages whose delegates hold controls, with a configuration as a user's would
/// look (the sample configuration, a PID controller whose tables have cells and the shift lights'
/// brightness by table), the table's axis setup among them: Tab goes through each in its model's
/// order, and each keeps the keys in place when it makes its delegates anew. A view that comes or
/// goes is named here, so that the tests that walk them check it, or stop checking it, on purpose.
inline const QStringList delegateViews = {
    QStringLiteral("canBus › busTabs"),
    QStringLiteral("canBus › canTabs"),
    QStringLiteral("details › detailsList"),
    QStringLiteral("displayLayersSetup › elementTabs"),
    QStringLiteral("displayScreenSetup › elementTabs"),
    QStringLiteral("home › logList"),
    QStringLiteral("lapTimingView › trackList"),
    QStringLiteral("linBusConfig › linTabs"),
    QStringLiteral("logging › loggingTabs"),
    QStringLiteral("pidControlConfig › pidTableTabs"),
    QStringLiteral("pidControlConfig › tableCells"),
    QStringLiteral("preferences › channelPreferencesList"),
    QStringLiteral("shiftLightView › tableCells"),
    QStringLiteral("tables › dialog › breakpointList"),
    QStringLiteral("tables › tableCells"),
    QStringLiteral("telemetrySetup › telemetryTabs"),
};

/// Whether the view shows items it is given (a tab bar its buttons), which it holds whole and
/// never makes anew, rather than delegates it makes from a model.
inline bool showsGivenItems(const QQuickItem *view)
{
    const auto *model = view->property("model").value<QObject *>();
    return model && model->inherits("QQmlObjectModel");
}

/// The tab bars among the views above, which show the buttons they are given.
inline const QStringList tabBarViews = {
    QStringLiteral("canBus › busTabs"),
    QStringLiteral("canBus › canTabs"),
    QStringLiteral("linBusConfig › linTabs"),
    QStringLiteral("logging › loggingTabs"),
    QStringLiteral("pidControlConfig › pidTableTabs"),
    QStringLiteral("telemetrySetup › telemetryTabs"),
};

/// Those of the views above that make their delegates from a model, and may make them anew: all
/// but the tab bars.
inline const QStringList delegateViewsMadeAnew = [] {
    QStringList views;
    for (const QString &view : delegateViews) {
        if (!tabBarViews.contains(view))
            views << view;
    }
    return views;
}();

/// The pages that show one of these views, in the order of the table of pages.
inline QStringList pagesShowing(const QStringList &views)
{
    QStringList pages;
    for (const QString &key : pageKeys) {
        for (const QString &view : views) {
            if (view.startsWith(key + QStringLiteral(" › ")) && !pages.contains(key))
                pages << key;
        }
    }
    return pages;
}

}
