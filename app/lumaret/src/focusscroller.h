#pragma once

#include <QObject>
#include <QPointer>

class QQuickItem;
class QQuickWindow;

/// Brings the item that takes a window's keys wholly into view: every flickable around it (a
/// page's scroll area, a list, a tab bar) scrolls as little as it must, innermost first, so that
/// what Tab moved to shows whole, or as much of it as the view holds. An item given the keys by
/// a press of the mouse stays where it was pressed.
class FocusScroller : public QObject
{
    Q_OBJECT

public:
    explicit FocusScroller(QQuickWindow *window);

    /// Scrolls the flickables around `item` until it shows whole, or fills a view too small for it.
    static void bringIntoView(QQuickItem *item);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onActiveFocusItemChanged();
    void bringFocusIntoView();

    QQuickWindow *m_window;
    QPointer<QQuickItem> m_focus;
    // A mouse button or a finger is down on the window.
    bool m_pointerDown = false;
};
