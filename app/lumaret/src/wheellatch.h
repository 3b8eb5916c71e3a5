#pragma once

#include <QObject>
#include <QPointer>

class QQuickItem;
class QQuickWindow;
class QWheelEvent;

/// Keeps a turn of the mouse wheel on the view that took its first notch: the notches that follow
/// within `TurnGapMs` of each other scroll that view until its end, and go nowhere after it. Qt
/// Quick hands a notch that a view no longer takes (at its end, or bouncing back from it) to the
/// view around it: a fast wheel over a list in a page that scrolls moved the page, which brought
/// another list under the pointer, and that list took the rest of the turn. A turn that starts
/// where the view under the pointer cannot move any further goes, whole, to the view Qt Quick
/// hands its first notch to.
class WheelLatch : public QObject
{
public:
    /// The longest pause between two notches of one turn.
    static constexpr int TurnGapMs = 400;

    explicit WheelLatch(QQuickWindow *window);

    /// Hands a notch of the turn on to its view, and takes it; false at the start of a turn, which
    /// the window hands on as usual and then tells `handedOn`.
    bool takes(QWheelEvent *event);
    void handedOn(QWheelEvent *event);

private:
    /// The innermost view under the point that can move the way the wheel turns.
    QQuickItem *viewAt(const QWheelEvent *event) const;

    QQuickWindow *m_window;
    // The view the turn keeps to, and the one the notch that started it was aimed at.
    QPointer<QQuickItem> m_view;
    QPointer<QQuickItem> m_aimedAt;
    // When the last notch came; a turn ends at a longer pause.
    quint64 m_lastNotch = 0;
    bool m_anyNotch = false;
};
