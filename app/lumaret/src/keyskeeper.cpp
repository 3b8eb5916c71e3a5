#include "keyskeeper.h"

#include "quickinternals.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include <QAbstractItemModel>
#include <QQuickWindow>

namespace {

using ViewDelegates::Cell;

// Whether the view holds made, for its model, the delegate the item lies in: a table keeps the
// cells it no longer shows until later, undrawn, and they keep the keys they held.
bool heldMadeBy(QQuickItem *view, QQuickItem *item)
{
    const QList<ViewDelegates::Held> held = ViewDelegates::heldBy(item);
    return std::any_of(held.cbegin(), held.cend(), [view](const ViewDelegates::Held &h) { return h.view == view; });
}

// The delegate the view holds made for the place or, where it holds none (the place scrolled out
// of view), the one nearest to it in rows and columns that holds a control and shows whole, else
// the nearest cut by the view's edge: one that shows whole takes the keys without scrolling the
// view back from where the user scrolled it.
QQuickItem *nearestMade(QQuickItem *view, const Cell &cell)
{
    if (QQuickItem *made = ViewDelegates::delegateAt(view, cell))
        return made;
    constexpr int cut = 1 << 20;
    QQuickItem *nearest = nullptr;
    int best = std::numeric_limits<int>::max();
    for (const ViewDelegates::Held &made : ViewDelegates::madeBy(view)) {
        if (!made.delegate->isVisible() || ViewDelegates::tabStopsIn(made.delegate).isEmpty())
            continue;
        const int apart = std::abs(made.cell.row - cell.row) + std::abs(made.cell.column - cell.column);
        const int rank = apart + (ViewDelegates::shownWhole(view, made.delegate) ? 0 : cut);
        if (rank < best) {
            best = rank;
            nearest = made.delegate;
        }
    }
    return nearest;
}

} // namespace

KeysKeeper::KeysKeeper(QQuickWindow *window) : QQuickItem(window->contentItem()), m_window(window)
{
    // It lays nothing out and draws nothing: it is an item only to take part in the layout pass.
    setVisible(false);
    connect(window, &QQuickWindow::activeFocusItemChanged, this, &KeysKeeper::onActiveFocusItemChanged);
    window->installEventFilter(this);
}

KeysKeeper::KeyHandled::KeyHandled(KeysKeeper *keeper) : m_keeper(keeper)
{
    if (m_keeper)
        m_keeper->m_keyHandled = true;
}

KeysKeeper::KeyHandled::~KeyHandled()
{
    if (m_keeper)
        m_keeper->m_keyHandled = false;
}

bool KeysKeeper::eventFilter(QObject *watched, QEvent *event)
{
    // Where a press puts the keys, or takes them, is the user's choice.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)
        m_stranded = false;
    return QQuickItem::eventFilter(watched, event);
}

void KeysKeeper::onActiveFocusItemChanged()
{
    QQuickItem *focus = m_window->activeFocusItem();
    if (QQuickItem *stop = focus ? ViewDelegates::tabStopAround(focus) : nullptr) {
        // A list that makes its rows anew gives the keys to its current row of its own accord:
        // the lost holder's place takes them back.
        const QList<ViewDelegates::Held> held = ViewDelegates::heldBy(stop);
        const bool sameView = std::any_of(held.cbegin(), held.cend(),
                                          [this](const ViewDelegates::Held &h) { return h.view == m_view; });
        if (m_stranded && m_lost && !m_keyHandled && m_view && stop != m_holder && sameView) {
            polish();
            return;
        }
        m_stranded = false;
        if (stop != m_holder)
            hold(stop);
        else
            m_lost = false;
        return;
    }
    // The keys went to no control: if the view made the holder anew, its new control takes them,
    // in this layout pass when the view is making it now, else in the next.
    if (m_view && !m_keyHandled) {
        m_stranded = true;
        polish();
    }
}

void KeysKeeper::hold(QQuickItem *stop)
{
    if (m_holder)
        disconnect(m_holder, nullptr, this, nullptr);
    for (const QMetaObject::Connection &connection : std::as_const(m_modelWatch))
        disconnect(connection);
    m_modelWatch.clear();
    for (const QMetaObject::Connection &connection : std::as_const(m_dropWatch))
        disconnect(connection);
    m_dropWatch.clear();
    m_holder = nullptr;
    const QList<ViewDelegates::Held> held = ViewDelegates::heldBy(stop);
    m_view = held.isEmpty() ? nullptr : held.first().view;
    if (!m_view)
        return;
    // A view drops a delegate as it scrolls out of view, and the handlers of its controls with it:
    // the keys leave it first, so that its control takes what was typed into it, as when the user
    // leaves it; the keys then go to the delegate nearest to its place. Not where its row went, or
    // the view's model was reset or replaced (another document read, say): what was typed there
    // belongs to none of the model's rows now.
    for (const ViewDelegates::Held &level : held) {
        const QPointer<QQuickItem> view = level.view;
        const QPointer<QQuickItem> delegate = level.delegate;
        const QPersistentModelIndex key = ViewDelegates::modelIndex(level.view, level.cell);
        const bool keyed = key.isValid();
        const QVariant model = QuickInternals::viewModel(level.view);
        m_dropWatch.append(ViewDelegates::whenDropping(level.delegate, this, [this, view, delegate, key, keyed, model] {
            QQuickItem *focus = m_window->activeFocusItem();
            if (!view || !delegate || !focus || !delegate->isAncestorOf(focus))
                return;
            m_lost = true;
            const bool samePlace = keyed ? key.isValid() && key.model() == ViewDelegates::itemModel(view)
                                         : QuickInternals::viewModel(view) == model;
            if (samePlace)
                ViewDelegates::takeKeysOut(view);
        }));
    }
    m_holder = stop;
    m_lost = false;
    m_cell = held.first().cell;
    m_key = ViewDelegates::modelIndex(m_view, m_cell);
    m_stopIndex = qMax(0, ViewDelegates::tabStopsIn(held.first().delegate).indexOf(stop));
    connect(stop, &QQuickItem::visibleChanged, this, [this] {
        if (m_holder && !m_holder->isVisible())
            m_lost = true;
    });
    connect(stop, &QQuickItem::windowChanged, this, [this] { m_lost = true; });
    connect(stop, &QQuickItem::parentChanged, this, [this] { m_lost = true; });
    connect(stop, &QObject::destroyed, this, [this] { m_lost = true; });
    // A change of the rows may have the view put the holder aside, undrawn, in the layout pass
    // that follows, or in one already due; the keeper looks in the same pass.
    polish();
    if (QAbstractItemModel *model = ViewDelegates::itemModel(m_view)) {
        const auto look = [this] { polish(); };
        m_modelWatch = { connect(model, &QAbstractItemModel::modelReset, this, look),
                         connect(model, &QAbstractItemModel::layoutChanged, this, look),
                         connect(model, &QAbstractItemModel::rowsRemoved, this, look),
                         connect(model, &QAbstractItemModel::columnsRemoved, this, look),
                         connect(model, &QAbstractItemModel::rowsMoved, this, look) };
    }
    m_modelWatch.append(ViewDelegates::whenModelChanges(m_view, this, [this] { polish(); }));
}

void KeysKeeper::updatePolish()
{
    restore(InLayoutPass);
}

void KeysKeeper::restore(Moment moment)
{
    if (!m_view || !m_view->isVisible() || m_view->window() != m_window)
        return;
    // In a layout pass, the view's delegates as it shows them once its own layout, which may be
    // due after this one, is done: the keeper may come first.
    if (moment == InLayoutPass)
        ViewDelegates::layOut(m_view);
    QQuickItem *focus = m_window->activeFocusItem();
    QQuickItem *stop = focus ? ViewDelegates::tabStopAround(focus) : nullptr;
    if (!m_stranded) {
        // The keys are on a control: they stay, unless it is the holder its view put aside.
        if (!stop || stop != m_holder || heldMadeBy(m_view, stop))
            return;
        m_lost = true;
    }
    m_stranded = false;
    // The holder stays: the keys were taken from it on purpose.
    if (!m_lost)
        return;
    // Before a key, the view's new delegates, if it has not made them yet.
    if (moment == BeforeKey)
        ViewDelegates::layOut(m_view);
    // The holder's element where the model still has it, else its place, within the model's
    // rows and columns now.
    Cell cell = ViewDelegates::cellOf(m_view, QModelIndex(m_key));
    if (!cell.isValid())
        cell = m_cell;
    const Cell size = ViewDelegates::size(m_view);
    if (size.row <= 0 || size.column <= 0)
        return;
    cell = { qMin(cell.row, size.row - 1), qMin(cell.column, size.column - 1) };
    const QList<QQuickItem *> stops = ViewDelegates::tabStopsIn(nearestMade(m_view, cell));
    if (!stops.isEmpty())
        stops.at(qMin(m_stopIndex, int(stops.size()) - 1))->forceActiveFocus(Qt::OtherFocusReason);
}

#include "moc_keyskeeper.cpp"
