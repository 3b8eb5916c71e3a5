#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

/// Has a menu bar leave its menu mode when one of its menus closes other than through the bar, so
/// that the first click on a title opens its menu and the pointer passing over a title opens none.
/// Qt Quick's menu bar of the version it was written for (QuickInternals) stays in that mode when a
/// menu closes while the pointer rests on its title, by Escape, a line chosen with the keys or a
/// call to close it: the pointer passing over another title then opened that menu and the click
/// that followed closed it again, and a click on the same title opened nothing. On another Qt it
/// does nothing, and the bar behaves as that Qt's does.
/// Each menu of the bar also keeps below the bar as it opens: one taller than the room the window
/// leaves under the bar scrolls (TvMenu), where the window pushed it up over its own title and a
/// second click on the title chose the line that lay there.
///
///     MenuBarClosing.enabled: true
class MenuBarClosing : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("MenuBarClosing is an attached property")
    QML_ATTACHED(MenuBarClosing)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit MenuBarClosing(QObject *bar);

    static MenuBarClosing *qmlAttachedProperties(QObject *bar);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

signals:
    void enabledChanged();

private slots:
    // Connected by name: the menu bar's and menus' own classes are not Qt's public API.
    void followMenus();
    void menuClosed();
    void keepBelow();

private:
    QPointer<QQuickItem> m_bar;
    QSet<QObject *> m_followed;
    bool m_enabled = false;
};
