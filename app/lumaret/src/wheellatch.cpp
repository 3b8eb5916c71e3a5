#include "wheellatch.h"

#include "quickinternals.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

#include <algorithm>

namespace {

// How far the wheel turned, in either of its units.
QPoint turnOf(const QWheelEvent *event)
{
    return event->angleDelta().isNull() ? event->pixelDelta() : event->angleDelta();
}

// Whether a view can still move the way the wheel turns: towards its end for a turn down or to
// the right (a negative delta), towards its start for one up or to the left.
bool canMove(const QQuickItem *view, QPoint turn)
{
    if (!view->isVisible() || !view->isEnabled() || !view->property("interactive").toBool())
        return false;
    const auto free = [view](int delta, const char *atStart, const char *atEnd) {
        return delta < 0 ? !view->property(atEnd).toBool() : !view->property(atStart).toBool();
    };
    return (turn.y() != 0 && free(turn.y(), "atYBeginning", "atYEnd"))
            || (turn.x() != 0 && free(turn.x(), "atXBeginning", "atXEnd"));
}

// The innermost view under a point of the scene, within the item, that can move the way the wheel
// turns: among items one over the other, the one on top that holds such a view.
QQuickItem *innermostView(QQuickItem *item, const QPointF &at, QPoint turn)
{
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (!(*child)->isVisible() || !(*child)->contains((*child)->mapFromScene(at)))
            continue;
        if (QQuickItem *view = innermostView(*child, at, turn))
            return view;
    }
    return QuickInternals::isFlickable(item) && canMove(item, turn) ? item : nullptr;
}

}

WheelLatch::WheelLatch(QQuickWindow *window) : QObject(window), m_window(window)
{
}

QQuickItem *WheelLatch::viewAt(const QWheelEvent *event) const
{
    return innermostView(m_window->contentItem(), event->scenePosition(), turnOf(event));
}

bool WheelLatch::takes(QWheelEvent *event)
{
    // A notch with no time of its own (made by a program) is a turn of its own.
    const bool sameTurn = m_anyNotch && event->timestamp() != 0 && event->phase() != Qt::ScrollBegin
            && event->timestamp() >= m_lastNotch && event->timestamp() - m_lastNotch <= TurnGapMs;
    m_lastNotch = event->timestamp();
    m_anyNotch = true;
    if (!sameTurn || !m_view || !m_view->isVisible() || m_view->window() != m_window) {
        m_view = nullptr;
        m_aimedAt = viewAt(event);
        return false;
    }
    // Only the view the turn keeps to moves; past its end, the notch goes nowhere.
    QWheelEvent notch(m_view->mapFromScene(event->scenePosition()), event->globalPosition(),
                      event->pixelDelta(), event->angleDelta(), event->buttons(),
                      event->modifiers(), event->phase(), event->inverted(), event->source(),
                      event->pointingDevice());
    notch.setTimestamp(event->timestamp());
    notch.setAccepted(false);
    QCoreApplication::sendEvent(m_view, &notch);
    event->accept();
    return true;
}

void WheelLatch::handedOn(QWheelEvent *event)
{
    // The turn keeps to the view its first notch moved; to none where something else took it (a
    // spin box in a row) or nothing did.
    if (m_aimedAt && event->isAccepted()
        && (m_aimedAt->property("flicking").toBool() || m_aimedAt->property("moving").toBool()))
        m_view = m_aimedAt;
    m_aimedAt = nullptr;
}
