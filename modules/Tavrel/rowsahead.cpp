#include "rowsahead.h"

#include <QtQmlModels/private/qqmlchangeset_p.h>
#include <QtQmlModels/private/qqmlobjectmodel_p.h>
#include <QtQuick/private/qquickitemview_p.h>
#include <QtQuick/private/qquickitemview_p_p.h>

RowsAhead::RowsAhead(QObject *view) : QObject(view), m_view(qobject_cast<QQuickItemView *>(view))
{
    if (!m_view)
        return;
    // The view makes the model it makes its rows from when its model or its delegate is set.
    connect(m_view, &QQuickItemView::modelChanged, this, &RowsAhead::followModel);
    connect(m_view, &QQuickItemView::delegateChanged, this, &RowsAhead::followModel);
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
    if (!m_enabled || !m_view)
        return;
    QQmlInstanceModel *model = QQuickItemViewPrivate::get(m_view)->model;
    // Connected after the view, which has taken the change in when this looks at it.
    if (model)
        m_followed = connect(model, &QQmlInstanceModel::modelUpdated, this, &RowsAhead::takeChange);
}

void RowsAhead::takeChange(const QQmlChangeSet &changes, bool reset)
{
    // A view that makes all its rows anew waits for none.
    if (reset || changes.removes().isEmpty() || !m_view)
        return;
    QQuickItemViewPrivate *view = QQuickItemViewPrivate::get(m_view);
    const int waited = view->requestedIndex;
    if (waited < 0 || !view->model)
        return;
    // The model dropped the row it was making with the place it held; another row may stand there
    // now, made or not.
    if (waited >= view->model->count() || view->model->incubationStatus(waited) != QQmlIncubator::Loading)
        view->requestedIndex = -1;
}
