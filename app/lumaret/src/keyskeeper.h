#pragma once

#include "viewdelegates.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QQuickItem>

class QQuickWindow;

/// Keeps a window's keys in their place when a view rebuilds the delegate that held them (a table
/// whose cells are made anew for another table, a list whose rows are made anew): Qt leaves the
/// keys on the view or on the window, where they show no mark and the next Tab starts again from
/// the window's first control. The control of the view's new delegate for the same row (the same
/// element, where the model moved it, else the same row number) or cell, the same of its controls,
/// takes them, in the layout pass that made it, or at the latest before the next key is handled.
/// A table that puts a cell aside undrawn, still holding the keys, gives them up the same way, and
/// a list that gives them to its current row as it makes its rows anew gives them back. A press
/// of the mouse, a key the window handles, or the keys taken on purpose while their control stays
/// (F4 taking them to write), leave them where they went. Before a view drops the delegate that
/// holds them (scrolled out of view), the keys leave it, so that its control takes what was typed
/// into it, and go to the delegate nearest to its place that the view shows.
class KeysKeeper : public QQuickItem
{
    Q_OBJECT

public:
    explicit KeysKeeper(QQuickWindow *window);

    enum Moment { InLayoutPass, BeforeKey };

    /// The keys go to the control in the lost one's place, if they were left without one or on
    /// one the view put aside; the window calls it before it handles a key.
    void restore(Moment moment = BeforeKey);

    /// While it lives, a key the window handles moves the keys, on purpose: the keeper follows
    /// them wherever they go.
    class KeyHandled
    {
    public:
        explicit KeyHandled(KeysKeeper *keeper);
        ~KeyHandled();
        KeyHandled(const KeyHandled &) = delete;
        KeyHandled &operator=(const KeyHandled &) = delete;

    private:
        QPointer<KeysKeeper> m_keeper;
    };

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void updatePolish() override;

private:
    void onActiveFocusItemChanged();
    /// The control that took the keys, watched while a view's delegate holds it.
    void hold(QQuickItem *stop);

    QQuickWindow *m_window;
    // The control that holds the keys and the view whose delegate holds it.
    QPointer<QQuickItem> m_holder;
    QPointer<QQuickItem> m_view;
    // Where that delegate stands in the view's model: the model's index, which follows the row as
    // rows come and go, and the place, for a model reset or another model; and which of the
    // delegate's controls the holder is.
    QPersistentModelIndex m_key;
    ViewDelegates::Cell m_cell;
    int m_stopIndex = 0;
    // The holder was hidden, taken out of the scene or destroyed since it took the keys.
    bool m_lost = false;
    // The keys went to no control, or to another delegate the view gave them to of its own
    // accord, after the holder was lost: they go back at the next chance.
    bool m_stranded = false;
    // A key the window handles moves the keys.
    bool m_keyHandled = false;
    // The view's model, whose changes of rows may have the view put the holder aside, and the
    // view's choice of model.
    QList<QMetaObject::Connection> m_modelWatch;
    // The delegates that hold the holder, in each view around it, as their views drop them.
    QList<QMetaObject::Connection> m_dropWatch;
};
