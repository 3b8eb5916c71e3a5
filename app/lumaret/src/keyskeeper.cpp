#include "keyskeeper.h"

#include <limits>

#include <QAbstractItemModel>
#include <QLineF>
#include <QQuickWindow>

namespace {

// The item Tab stops at that holds `item`: the item itself or the innermost around it.
QQuickItem *tabStopAround(QQuickItem *item)
{
    for (QQuickItem *up = item; up; up = up->parentItem()) {
        if (up->activeFocusOnTab())
            return up;
    }
    return nullptr;
}

// A view that makes its delegates from a model, and may make them anew: a list, a grid, a table.
bool isView(const QQuickItem *item)
{
    return item->inherits("QQuickItemView") || item->inherits("QQuickTableView");
}

// An item's own rectangle: a text input's bounding rectangle is its text's.
QRectF extent(const QQuickItem *item)
{
    return QRectF(0, 0, item->width(), item->height());
}

QQuickItem *contentOf(const QQuickItem *view)
{
    return view->property("contentItem").value<QQuickItem *>();
}

// The innermost view around an item, whose delegate holds it; null outside any view.
QQuickItem *viewAround(const QQuickItem *item)
{
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (isView(up))
            return up;
    }
    return nullptr;
}

// Whether the view shows the delegate that holds `item`, rather than having put it aside: a table
// keeps the cells it no longer shows until later, undrawn, and they keep the keys they held.
bool shownBy(QQuickItem *view, QQuickItem *item)
{
    QQuickItem *content = contentOf(view);
    QQuickItem *delegate = item;
    while (delegate && delegate->parentItem() != content)
        delegate = delegate->parentItem();
    if (!content || !delegate)
        return false;
    const QPointF middle = delegate->mapRectToItem(content, extent(delegate)).center();
    QQuickItem *shown = nullptr;
    if (view->inherits("QQuickTableView")) {
        QPoint cell;
        QMetaObject::invokeMethod(view, "cellAtPos", Q_RETURN_ARG(QPoint, cell), Q_ARG(QPointF, middle));
        QMetaObject::invokeMethod(view, "itemAtCell", Q_RETURN_ARG(QQuickItem *, shown), Q_ARG(QPoint, cell));
    } else {
        QMetaObject::invokeMethod(view, "itemAt", Q_RETURN_ARG(QQuickItem *, shown), Q_ARG(qreal, middle.x()),
                                  Q_ARG(qreal, middle.y()));
    }
    return shown == delegate;
}

// The control Tab stops at that the view shows nearest to `place`, in its content's coordinates.
QQuickItem *nearestStop(QQuickItem *view, const QRectF &place)
{
    QQuickItem *content = contentOf(view);
    if (!content)
        return nullptr;
    QQuickItem *nearest = nullptr;
    qreal distance = std::numeric_limits<qreal>::max();
    QList<QQuickItem *> pending = content->childItems();
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (!item->isVisible() || !item->isEnabled())
            continue;
        if (item->activeFocusOnTab() && item->width() > 0 && item->height() > 0 && shownBy(view, item)) {
            const QRectF rect = item->mapRectToItem(content, extent(item));
            const qreal apart = QLineF(rect.center(), place.center()).length();
            if (apart < distance) {
                nearest = item;
                distance = apart;
            }
            continue;
        }
        pending += item->childItems();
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
    if (QQuickItem *stop = focus ? tabStopAround(focus) : nullptr) {
        m_stranded = false;
        if (stop != m_holder)
            hold(stop);
        return;
    }
    // The keys went to no control: if the view made the holder anew, its new control takes them,
    // in this layout pass when the view is making it now, else in the next.
    if (m_view) {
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
    m_holder = nullptr;
    m_view = viewAround(stop);
    if (!m_view)
        return;
    m_holder = stop;
    m_lost = false;
    m_place = stop->mapRectToItem(contentOf(m_view), extent(stop));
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
    if (auto *model = qobject_cast<QAbstractItemModel *>(m_view->property("model").value<QObject *>())) {
        const auto look = [this] { polish(); };
        m_modelWatch = { connect(model, &QAbstractItemModel::modelReset, this, look),
                         connect(model, &QAbstractItemModel::layoutChanged, this, look),
                         connect(model, &QAbstractItemModel::rowsRemoved, this, look),
                         connect(model, &QAbstractItemModel::columnsRemoved, this, look),
                         connect(model, &QAbstractItemModel::rowsMoved, this, look) };
    }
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
        QMetaObject::invokeMethod(m_view, "forceLayout");
    QQuickItem *focus = m_window->activeFocusItem();
    if (QQuickItem *stop = focus ? tabStopAround(focus) : nullptr) {
        // The keys are on a control: they stay, unless it is the holder its view put aside.
        if (stop != m_holder || shownBy(m_view, stop))
            return;
        m_lost = true;
    } else if (!m_stranded) {
        return;
    }
    m_stranded = false;
    // The holder stays: the keys were taken from it on purpose.
    if (!m_lost)
        return;
    // Before a key, the view's new delegates, if it has not made them yet.
    if (moment == BeforeKey)
        QMetaObject::invokeMethod(m_view, "forceLayout");
    if (QQuickItem *replacement = nearestStop(m_view, m_place))
        replacement->forceActiveFocus(Qt::OtherFocusReason);
}

#include "moc_keyskeeper.cpp"
