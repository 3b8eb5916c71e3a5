/*
 * Selects a field's whole text after focus or a click, from an event filter on the field. FocusIn
 * sets m_pending and queues selectPending; the queued call or a key press, whichever comes first,
 * selects and clears the flag. The filter returns false throughout, so the field still receives
 * its events.
 */
#include "typingreplaces.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QQuickItem>

TypingReplaces::TypingReplaces(QObject *field)
    : QObject(field), m_field(qobject_cast<QQuickItem *>(field))
{
    if (m_field)
        m_field->installEventFilter(this);
}

TypingReplaces *TypingReplaces::qmlAttachedProperties(QObject *field)
{
    return new TypingReplaces(field);
}

void TypingReplaces::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    // A selectPending call still in the queue then finds nothing to do.
    m_pending = false;
    emit enabledChanged();
}

bool TypingReplaces::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_field || !m_enabled)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        m_taken = false;
        selectAfterPress();
        break;
    case QEvent::MouseButtonPress:
        // A click on a cell that took its value, as on one that had no focus.
        if (m_taken) {
            m_taken = false;
            selectAfterPress();
        }
        break;
    case QEvent::FocusOut:
        m_pending = false;
        m_taken = false;
        break;
    case QEvent::KeyPress: {
        // The filter sees the key before the field does, so this key already replaces the selected
        // text.
        selectPending();
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Another key clears this, so a click in mid-edit just moves the cursor.
        m_taken = key == Qt::Key_Return || key == Qt::Key_Enter;
        break;
    }
    default:
        break;
    }
    return false;
}

void TypingReplaces::selectAfterPress()
{
    // After the press has placed the cursor.
    m_pending = true;
    QMetaObject::invokeMethod(this, &TypingReplaces::selectPending, Qt::QueuedConnection);
}

void TypingReplaces::selectPending()
{
    if (!m_pending || !m_field)
        return;
    m_pending = false;
    QMetaObject::invokeMethod(m_field, "selectAll");
}
