#include "viewtaborder.h"

#include "viewdelegates.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

using ViewDelegates::Cell;
using ViewDelegates::Held;

namespace ViewTabOrder {

namespace {

bool within(const QQuickItem *item, const QQuickItem *around)
{
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if (up == around)
            return true;
    }
    return false;
}

// The window's own next control after `from`, null where there is none other. Controls of the
// delegates a view dropped, which wait undrawn to be deleted, are none.
QQuickItem *chainNext(QQuickItem *from, bool forward)
{
    QSet<QQuickItem *> seen;
    QQuickItem *next = from->nextItemInFocusChain(forward);
    while (next && next != from && ViewDelegates::inDropped(next) && !seen.contains(next)) {
        seen.insert(next);
        next = next->nextItemInFocusChain(forward);
    }
    return next == from || seen.contains(next) ? nullptr : next;
}

// The window's own next control outside everything `container` holds, going on from it.
QQuickItem *chainPast(QQuickItem *container, bool forward)
{
    QSet<QQuickItem *> seen;
    QQuickItem *next = chainNext(container, forward);
    while (next && within(next, container)) {
        // The container holds the whole order Tab goes round (all of a popup, say).
        if (seen.contains(next))
            return nullptr;
        seen.insert(next);
        next = chainNext(next, forward);
    }
    return next;
}

QQuickItem *firstOfView(QQuickItem *view, bool forward);

// The views that hold `stop` and lie within `container` (anywhere for none): Tab that comes to it
// from outside them enters the outermost at its first (or last) delegate instead. The stop itself
// where it lies in none of them.
QQuickItem *entering(QQuickItem *stop, QQuickItem *container, bool forward)
{
    const QList<Held> held = ViewDelegates::heldBy(stop);
    for (auto outer = held.crbegin(); outer != held.crend(); ++outer) {
        if (container && !within(outer->view, container))
            continue;
        QQuickItem *first = firstOfView(outer->view, forward);
        return first ? first : stop;
    }
    return stop;
}

// The first (or last) control of a delegate in the model's order, in views it holds too.
QQuickItem *firstOfDelegate(QQuickItem *delegate, bool forward)
{
    const QList<QQuickItem *> stops = ViewDelegates::tabStopsIn(delegate);
    if (stops.isEmpty())
        return nullptr;
    return entering(forward ? stops.first() : stops.last(), delegate, forward);
}

// The delegate for a place, the view moved to make it where it had not. The keys leave a delegate
// of the view first, while the view still holds it whole: a delegate the view drops loses its
// handlers at once, and what was typed into its control with them, where taking the keys from
// it has the control take what was typed.
QQuickItem *make(QQuickItem *view, const Cell &cell)
{
    if (QQuickItem *made = ViewDelegates::delegateAt(view, cell))
        return made;
    ViewDelegates::takeKeysOut(view);
    return ViewDelegates::madeAt(view, cell);
}

// From a place of the view on, the first (or last) control of the delegates that hold one.
QQuickItem *fromPlace(QQuickItem *view, Cell cell, bool forward)
{
    for (; cell.isValid(); cell = ViewDelegates::step(view, cell, forward)) {
        QQuickItem *delegate = make(view, cell);
        if (!delegate)
            return nullptr;
        if (QQuickItem *stop = firstOfDelegate(delegate, forward))
            return stop;
    }
    return nullptr;
}

QQuickItem *firstOfView(QQuickItem *view, bool forward)
{
    return fromPlace(view, ViewDelegates::edge(view, forward), forward);
}

} // namespace

QQuickItem *next(QQuickItem *stop, bool forward)
{
    const QList<Held> held = ViewDelegates::heldBy(stop);
    if (held.isEmpty()) {
        // Into a view, from outside any: at its first or last delegate. The window's own order
        // holds where it goes elsewhere.
        QQuickItem *onward = chainNext(stop, forward);
        QQuickItem *entered = onward ? entering(onward, nullptr, forward) : nullptr;
        return entered != stop->nextItemInFocusChain(forward) ? entered : nullptr;
    }
    // Out of the delegate the keys are in, and on out of each view past its model's end, to the
    // next control of the delegate (or the window) around it.
    QQuickItem *from = stop;
    for (const Held &level : held) {
        QQuickItem *onward = from == stop ? chainNext(stop, forward) : chainPast(from, forward);
        if (onward && within(onward, level.delegate))
            return entering(onward, level.delegate, forward);
        if (QQuickItem *found = fromPlace(level.view, ViewDelegates::step(level.view, level.cell, forward), forward))
            return found;
        from = level.view;
    }
    QQuickItem *onward = chainPast(from, forward);
    return onward ? entering(onward, nullptr, forward) : nullptr;
}

bool moveKeys(QQuickWindow *window, QKeyEvent *event)
{
    if (event->type() != QEvent::KeyPress || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const bool backward = event->key() == Qt::Key_Backtab
            || (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier));
    if (!backward && event->key() != Qt::Key_Tab)
        return false;
    QQuickItem *focus = window->activeFocusItem();
    QQuickItem *stop = focus ? ViewDelegates::tabStopAround(focus) : nullptr;
    if (!stop)
        return false;
    QQuickItem *target = next(stop, !backward);
    if (!target || target == stop)
        return false;
    target->forceActiveFocus(backward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    event->accept();
    return true;
}

}
