#include "rowsahead.h"

#include "quickinternals.h"

#include <QQuickItem>

RowsAhead::RowsAhead(QObject *view) : QObject(view), m_view(qobject_cast<QQuickItem *>(view))
{
    if (QuickInternals::viewKind(m_view) != QuickInternals::ViewKind::Rows)
        return;
    // The view makes the model it makes its rows from when its model or its delegate is set.
    connect(m_view, SIGNAL(modelChanged()), this, SLOT(followModel()));
    connect(m_view, SIGNAL(delegateChanged()), this, SLOT(followModel()));
}

RowsAhead *RowsAhead::qmlAttachedProperties(QObject *view)
{
    return new RowsAhead(view);
}

void RowsAhead::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    followModel();
    emit enabledChanged();
}

void RowsAhead::followModel()
{
    disconnect(m_followed);
    m_followed = {};
    if (m_enabled && m_view)
        m_followed = QuickInternals::forgetRowsTakenAway(m_view, this);
}
