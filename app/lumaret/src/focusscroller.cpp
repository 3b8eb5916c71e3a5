#include "focusscroller.h"

#include "quickinternals.h"

#include <cmath>

#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

// Room left between the item and the view's edge, so that its focus mark does not touch it.
constexpr qreal margin = 4;

// The control an item is the input of (a spin box's or an editable choice list's text): the
// whole control is what the user looks for.
QQuickItem *shownPart(QQuickItem *item)
{
    while (QQuickItem *parent = item->parentItem()) {
        if (!QuickInternals::isControl(parent)
            || parent->property("contentItem").value<QQuickItem *>() != item)
            break;
        item = parent;
    }
    return item;
}

// The new position of a view along one axis: `start` and `size` the item's extent in the
// content, `position` and `viewSize` the view's, `low` to `high` the positions the content allows.
qreal scrolledTo(qreal start, qreal size, qreal position, qreal viewSize, qreal low, qreal high)
{
    // Room around the item where the view has it.
    const qreal room = qBound<qreal>(0, (viewSize - size) / 2, margin);
    qreal wanted = position;
    if (size <= viewSize) {
        if (start - room < position)
            wanted = start - room;
        else if (start + size + room > position + viewSize)
            wanted = start + size + room - viewSize;
    } else if (start > position) {
        // Too large for the view: it fills the view, from its start or up to its end.
        wanted = start;
    } else if (start + size < position + viewSize) {
        wanted = start + size - viewSize;
    }
    return qBound(low, wanted, qMax(low, high));
}

} // namespace

FocusScroller::FocusScroller(QQuickWindow *window) : QObject(window), m_window(window)
{
    connect(window, &QQuickWindow::activeFocusItemChanged, this,
            &FocusScroller::onActiveFocusItemChanged);
    window->installEventFilter(this);
}

bool FocusScroller::eventFilter(QObject *watched, QEvent *event)
{
    // The window sees a press before its items do, and so before the focus it gives.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        m_pointerDown = static_cast<QMouseEvent *>(event)->buttons() != Qt::NoButton;
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
        m_pointerDown = true;
        break;
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        m_pointerDown = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void FocusScroller::onActiveFocusItemChanged()
{
    // A field pressed with the mouse is where the user is looking already.
    m_focus = m_pointerDown ? nullptr : m_window->activeFocusItem();
    if (!m_focus)
        return;
    bringFocusIntoView();
    // Again once what the new focus shows (a note, an element's fields) has been laid out.
    QMetaObject::invokeMethod(this, &FocusScroller::bringFocusIntoView, Qt::QueuedConnection);
}

void FocusScroller::bringFocusIntoView()
{
    if (m_focus && m_focus == m_window->activeFocusItem())
        bringIntoView(m_focus);
}

void FocusScroller::bringIntoView(QQuickItem *item)
{
    item = shownPart(item);
    if (item->width() <= 0 || item->height() <= 0)
        return;
    const QRectF area(0, 0, item->width(), item->height());
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (!QuickInternals::isFlickable(up))
            continue;
        auto *content = up->property("contentItem").value<QQuickItem *>();
        if (!content)
            continue;
        const QRectF rect = item->mapRectToItem(content, area);
        const auto scroll = [up](const char *position, const char *origin, const char *extent,
                                 const char *before, const char *after, qreal start, qreal size,
                                 qreal viewSize) {
            const qreal now = up->property(position).toReal();
            const qreal low = up->property(origin).toReal() - up->property(before).toReal();
            const qreal high = up->property(origin).toReal() + up->property(extent).toReal()
                    + up->property(after).toReal() - viewSize;
            const qreal wanted = scrolledTo(start, size, now, viewSize, low, high);
            if (std::abs(wanted - now) >= 0.5)
                up->setProperty(position, wanted);
        };
        scroll("contentY", "originY", "contentHeight", "topMargin", "bottomMargin", rect.top(),
               rect.height(), up->height());
        scroll("contentX", "originX", "contentWidth", "leftMargin", "rightMargin", rect.left(),
               rect.width(), up->width());
    }
}

#include "moc_focusscroller.cpp"
