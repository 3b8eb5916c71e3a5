#include "noteplace.h"

#include "quickinternals.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QFont>
#include <QFontMetricsF>
#include <QQuickWindow>

namespace {

// The note's background reaches this far past its text.
constexpr qreal frame = 2;
// Between the field and a note beside it.
constexpr qreal gap = 8;
// How far apart the places tried along a line and between the lines are.
constexpr qreal step = 8;
// How many lines under (and above) the field are tried.
constexpr int lines = 6;
// How many lines away a free place is looked for at most.
constexpr int farLines = 40;
// How many frames after the note came it looks again for its place.
constexpr int settlingFrames = 4;

bool holds(const QQuickItem *ancestor, const QQuickItem *item)
{
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if (up == ancestor)
            return true;
    }
    return false;
}

// Whether two rectangles overlap by more than a rounding's worth.
bool overlaps(const QRectF &a, const QRectF &b)
{
    return std::min(a.right(), b.right()) - std::max(a.left(), b.left()) > 0.5
            && std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) > 0.5;
}

}

NotePlace::NotePlace(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void NotePlace::setNote(QQuickItem *note)
{
    if (m_note == note)
        return;
    if (m_note)
        disconnect(m_note, nullptr, this, nullptr);
    m_note = note;
    if (m_note) {
        connect(m_note, &QQuickItem::visibleChanged, this, &NotePlace::follow);
        // A Text's implicit width follows the width it was last laid out at: its words are what
        // tell how wide the note wants to be.
        connect(m_note, SIGNAL(textChanged(QString)), this, SLOT(follow()));
        connect(m_note, SIGNAL(fontChanged(QFont)), this, SLOT(place()));
        connect(m_note, &QQuickItem::windowChanged, this, &NotePlace::follow);
    }
    follow();
    emit inputsChanged();
}

void NotePlace::setAnchor(QQuickItem *anchor)
{
    if (m_anchor == anchor)
        return;
    m_anchor = anchor;
    place();
    emit inputsChanged();
}

void NotePlace::setOwner(QQuickItem *owner)
{
    if (m_owner == owner)
        return;
    m_owner = owner;
    place();
    emit inputsChanged();
}

void NotePlace::setBelow(bool below)
{
    if (m_below == below)
        return;
    m_below = below;
    place();
    emit inputsChanged();
}

void NotePlace::setIndent(qreal indent)
{
    if (m_indent == indent)
        return;
    m_indent = indent;
    place();
    emit inputsChanged();
}

void NotePlace::setMaximumWidth(qreal width)
{
    if (m_maximumWidth == width)
        return;
    m_maximumWidth = width;
    place();
    emit inputsChanged();
}

void NotePlace::setRoom(qreal room)
{
    if (m_room == room)
        return;
    m_room = room;
    emit roomChanged();
}

bool NotePlace::isControl(const QQuickItem *item)
{
    if (QuickInternals::isValueControl(item))
        return true;
    if (QuickInternals::isTextEditor(item))
        return !item->property("readOnly").toBool();
    return item->activeFocusOnTab() && !QuickInternals::isFlickable(item);
}

// While the note shows, each frame looks whether the field or the window moved: the note then
// finds its place again.
void NotePlace::follow()
{
    QQuickWindow *window = m_note && m_note->isVisible() ? m_note->window() : nullptr;
    if (window != m_window) {
        disconnect(m_frames);
        m_window = window;
        if (window)
            m_frames = connect(window, &QQuickWindow::afterAnimating, this, &NotePlace::checkMoved);
    }
    if (!m_note || !m_note->isVisible()) {
        setRoom(0);
        return;
    }
    m_settling = settlingFrames;
    if (m_window)
        m_window->update();
    place();
}

void NotePlace::checkMoved()
{
    if (!m_anchor || !m_window || !m_note || !m_note->isVisible())
        return;
    const QRectF anchor = m_anchor->mapRectToScene(QRectF(0, 0, m_anchor->width(), m_anchor->height()));
    // The first frames after the note came: what it changed around it (the help it stands in
    // for, a row that shrank with it) is laid out, and may lie where the note was put.
    if (m_settling > 0) {
        --m_settling;
        m_window->update();
        place();
    } else if (anchor != m_anchorSeen || m_window->size() != m_windowSeen) {
        place();
    }
}

QRectF NotePlace::drawable() const
{
    QRectF area(QPointF(0, 0), m_window ? QSizeF(m_window->size()) : QSizeF(1e6, 1e6));
    for (QQuickItem *up = m_owner; up; up = up->parentItem()) {
        if (up->clip())
            area = area.intersected(up->mapRectToScene(QRectF(0, 0, up->width(), up->height())));
    }
    return area;
}

QList<QRectF> NotePlace::obstacles(QList<QRectF> *texts) const
{
    QList<QRectF> found;
    if (!m_owner || !m_owner->window())
        return found;
    // Within a dialog, the dialog's controls; on the window, its controls but for the dialogs.
    QQuickItem *root = m_owner->window()->contentItem();
    for (QQuickItem *up = m_owner; up; up = up->parentItem()) {
        if (QuickInternals::isPopupItem(up)) {
            root = up;
            break;
        }
    }
    struct Pending
    {
        QQuickItem *item;
        QRectF room;
    };
    QList<Pending> pending { { root, QRectF(-1e9, -1e9, 2e9, 2e9) } };
    while (!pending.isEmpty()) {
        const Pending next = pending.takeLast();
        QQuickItem *item = next.item;
        if (item == m_owner || item == m_note || !item->isVisible() || item->opacity() == 0
            || (item != root && QuickInternals::isOverlay(item)))
            continue;
        const QRectF own = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        QRectF room = next.room;
        if (item->clip())
            room = room.intersected(own);
        if (room.isEmpty())
            continue;
        if (item != root && item->width() > 0 && item->height() > 0 && isControl(item)
            && !holds(item, m_owner)) {
            const QRectF shown = own.intersected(room);
            if (!shown.isEmpty())
                found.append(shown);
            continue;
        }
        // A text (a label, a row's name, another note): where its words stand.
        if (QuickInternals::isTextItem(item) && !item->property("text").toString().trimmed().isEmpty()) {
            const qreal wide = std::min(item->width(), item->property("contentWidth").toReal());
            const qreal high = std::min(item->height(), item->property("contentHeight").toReal());
            const int alignment = item->property("effectiveHorizontalAlignment").toInt();
            const qreal left = alignment == Qt::AlignRight ? item->width() - wide
                    : alignment == Qt::AlignHCenter ? (item->width() - wide) / 2 : 0;
            const QRectF words = item->mapRectToScene(QRectF(left, 0, wide, high)).intersected(room);
            if (!words.isEmpty())
                texts->append(words);
        }
        for (QQuickItem *child : item->childItems())
            pending.append({ child, room });
    }
    return found;
}

void NotePlace::relaidOut()
{
    // Once the window's layouts are done with this pass: a place chosen in the middle of it set
    // them going again.
    if (m_relaidOutQueued)
        return;
    m_relaidOutQueued = true;
    QMetaObject::invokeMethod(
            this,
            [this] {
                m_relaidOutQueued = false;
                m_settling = settlingFrames;
                place();
            },
            Qt::QueuedConnection);
}

void NotePlace::place()
{
    if (m_note && m_note->isVisible())
        polish();
}

void NotePlace::updatePolish()
{
    if (m_placing || !m_note || !m_anchor || !m_owner || !m_note->isVisible() || !m_owner->window())
        return;
    m_placing = true;
    // Rows that grow or shrink around the field (the help a note stands in for hidden, a row
    // given room) change the height of the view that holds it: the note then looks again.
    QQuickItem *view = m_owner->parentItem();
    while (view && !QuickInternals::isFlickable(view))
        view = view->parentItem();
    if (view != m_view) {
        if (m_view)
            disconnect(m_view, SIGNAL(contentHeightChanged()), this, SLOT(relaidOut()));
        m_view = view;
        if (m_view)
            connect(m_view, SIGNAL(contentHeightChanged()), this, SLOT(relaidOut()));
    }
    m_window = m_owner->window();
    m_anchorSeen = m_anchor->mapRectToScene(QRectF(0, 0, m_anchor->width(), m_anchor->height()));
    m_windowSeen = m_window->size();

    const QRectF field = m_anchor->mapRectToItem(m_owner, QRectF(0, 0, m_anchor->width(), m_anchor->height()));
    const QRectF area = drawable();
    const QRectF areaHere = m_owner->mapRectFromScene(area);
    QList<QRectF> texts;
    const QList<QRectF> blocked = obstacles(&texts);
    const qreal natural = std::ceil(QFontMetricsF(m_note->property("font").value<QFont>())
                                            .horizontalAdvance(m_note->property("text").toString()))
            + 1;
    const qreal oneLine = std::min(natural, m_maximumWidth);

    // The note's height when laid out this wide.
    const auto heightAt = [this](qreal width) {
        m_note->setWidth(width);
        // A text shown just now may not be laid out yet.
        QMetaObject::invokeMethod(m_note, "forceLayout");
        return m_note->height();
    };
    const auto isFree = [&](const QRectF &rect, bool ofWords) {
        const QRectF drawn = m_owner->mapRectToScene(rect.adjusted(-frame, -frame, frame, frame));
        if (drawn.left() < area.left() - 0.5 || drawn.right() > area.right() + 0.5
            || drawn.top() < area.top() - 0.5 || drawn.bottom() > area.bottom() + 0.5)
            return false;
        const auto covers = [&drawn](const QRectF &other) { return overlaps(drawn, other); };
        return std::none_of(blocked.begin(), blocked.end(), covers)
                && (!ofWords || std::none_of(texts.begin(), texts.end(), covers));
    };

    const QPointF under(field.left() - m_indent, field.bottom() + frame);
    // The row of a list (a view's delegate) that holds the field, if one does.
    QRectF rowArea;
    for (QQuickItem *up = m_owner; up && up->parentItem(); up = up->parentItem()) {
        QQuickItem *view = up->parentItem()->parentItem();
        if (view && QuickInternals::viewKind(view) == QuickInternals::ViewKind::Rows
            && view->property("contentItem").value<QQuickItem *>() == up->parentItem()) {
            rowArea = up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
            break;
        }
    }
    QRectF chosen;
    // A note that took room keeps it, under the field, while it shows.
    // Under the field, as wide as what clips it leaves; under the label too only where the field
    // leaves too little room (its words would stand a word a line), since a label's second line
    // may reach under the field's.
    const qreal roomRight = areaHere.right() - frame - field.left();
    const QPointF underRoom = roomRight >= std::min<qreal>(200, oneLine) ? QPointF(field.left(), under.y()) : under;
    const qreal underWidth = std::max<qreal>(std::min<qreal>(120, oneLine),
                                             std::min(oneLine, areaHere.right() - frame - underRoom.x()));
    // Kept inside what clips the field: a note too wide for the room right of it starts further left.
    const QPointF underShown(std::max(areaHere.left() + frame,
                                      std::min(underRoom.x(), areaHere.right() - frame - underWidth)),
                             under.y());
    if (m_room > 0) {
        chosen = QRectF(underShown, QSizeF(underWidth, heightAt(underWidth)));
        // Grown where the note came out taller, never shrunk: rows that gave way stay put.
        setRoom(std::max(m_room, chosen.height() + 2 * frame));
    } else {
        // One line as wide as the words need, else two lines half as wide.
        QList<qreal> widths { oneLine };
        if (natural > 200)
            widths.append(std::max<qreal>(160, std::min(natural, m_maximumWidth * 2) / 2 + 24));
        for (const qreal width : std::as_const(widths)) {
            const qreal height = heightAt(width);
            const qreal besideY = field.top() + std::max<qreal>(0, (field.height() - height) / 2);
            const QRectF beside(QPointF(field.right() + gap, besideY), QSizeF(width, height));
            const QRectF below(under, QSizeF(width, height));
            QList<QRectF> tries;
            tries << (m_below ? below : beside) << (m_below ? beside : below);
            // Further along the field's own line, then along the lines under it, then above.
            for (qreal x = field.right() + gap + step; x + width <= areaHere.right(); x += step)
                tries << QRectF(QPointF(x, besideY), QSizeF(width, height));
            for (int line = 0; line < lines; ++line) {
                for (qreal x = under.x(); x + width <= areaHere.right(); x += step)
                    tries << QRectF(QPointF(x, under.y() + line * step), QSizeF(width, height));
            }
            // Above it only right of the field, so that the note reads as the field's.
            for (int line = 0; line < lines; ++line) {
                for (qreal x = field.right() + gap; x + width <= areaHere.right(); x += step)
                    tries << QRectF(QPointF(x, field.top() - frame - height - line * step), QSizeF(width, height));
            }
            // Where rows of fields stand close, further down under the field's column, then
            // further up right of the field.
            QList<QRectF> far;
            for (int line = lines; line < farLines; ++line) {
                for (qreal x = under.x(); x + width <= areaHere.right(); x += step)
                    far << QRectF(QPointF(x, under.y() + line * step), QSizeF(width, height));
                for (qreal x = field.right() + gap; x + width <= areaHere.right(); x += step)
                    far << QRectF(QPointF(x, field.top() - frame - height - line * step), QSizeF(width, height));
            }
            // By the field over no words of a text either, then away from it over none, then by it
            // over words, before room is made.
            const auto first = [&isFree](const QList<QRectF> &places, bool ofWords) {
                return std::find_if(places.cbegin(), places.cend(),
                                    [&](const QRectF &rect) { return isFree(rect, ofWords); });
            };
            // In a row of a list, away from the field only within the row: in another row the
            // note would read as that row's.
            if (!rowArea.isNull()) {
                far.removeIf([&](const QRectF &rect) {
                    return !rowArea.contains(m_owner->mapRectToScene(rect));
                });
            }
            if (const auto found = first(tries, true); found != tries.cend()) {
                chosen = *found;
                break;
            }
            if (const auto found = first(far, true); found != far.cend()) {
                chosen = *found;
                break;
            }
            // Over words by the field only in a form: in a row of a list the row gives it room
            // under the field instead, which reads plainer than a note over the next column.
            if (const auto found = first(tries, false); rowArea.isNull() && found != tries.cend()) {
                chosen = *found;
                break;
            }
        }
        if (chosen.isNull()) {
            const qreal height = heightAt(underWidth);
            chosen = QRectF(underShown, QSizeF(underWidth, height));
            setRoom(height + 2 * frame);
        }
    }
    m_note->setWidth(chosen.width());
    m_note->setPosition(chosen.topLeft());
    m_placing = false;
}

#include "moc_noteplace.cpp"
