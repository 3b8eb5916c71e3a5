#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QRectF>

class QQuickWindow;

/// Keeps a window's keys in their place when a view rebuilds the delegate that held them (a table
/// whose cells are made anew for another table, a list whose rows are made anew): Qt leaves the
/// keys on the view or on the window, where they show no mark and the next Tab starts again from
/// the window's first control. The control of the view that now stands where the lost one stood
/// takes them, in the layout pass that made it, or at the latest before the next key is handled.
/// A table that puts a cell aside undrawn, still holding the keys, gives them up the same way.
/// A press of the mouse, or the keys taken on purpose while their control stays (F4 taking them to
/// write), leave them where they went.
class KeysKeeper : public QQuickItem
{
    Q_OBJECT

public:
    explicit KeysKeeper(QQuickWindow *window);

    enum Moment { InLayoutPass, BeforeKey };

    /// The keys go to the control in the lost one's place, if they were left without one or on
    /// one the view put aside; the window calls it before it handles a key.
    void restore(Moment moment = BeforeKey);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void updatePolish() override;

private:
    void onActiveFocusItemChanged();
    /// The control that took the keys, watched while a view's delegate holds it.
    void hold(QQuickItem *stop);

    QQuickWindow *m_window;
    // The control that holds the keys, the view whose delegate made it, and where it stood in the
    // view's content.
    QPointer<QQuickItem> m_holder;
    QPointer<QQuickItem> m_view;
    QRectF m_place;
    // The holder was hidden, taken out of the scene or destroyed since it took the keys.
    bool m_lost = false;
    // The keys went to no control after the holder was lost: they go back at the next chance.
    bool m_stranded = false;
    // The view's model, whose changes of rows may have the view put the holder aside.
    QList<QMetaObject::Connection> m_modelWatch;
};
