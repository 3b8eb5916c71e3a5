#include "typingreplaces.h"

#include <QEvent>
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
    m_pending = false;
    emit enabledChanged();
}

bool TypingReplaces::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_field || !m_enabled)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        // After the press that gave the focus has placed the cursor.
        m_pending = true;
        QMetaObject::invokeMethod(this, &TypingReplaces::selectPending, Qt::QueuedConnection);
        break;
    case QEvent::FocusOut:
        m_pending = false;
        break;
    case QEvent::KeyPress:
        selectPending();
        break;
    default:
        break;
    }
    return false;
}

void TypingReplaces::selectPending()
{
    if (!m_pending || !m_field)
        return;
    m_pending = false;
    QMetaObject::invokeMethod(m_field, "selectAll");
}
