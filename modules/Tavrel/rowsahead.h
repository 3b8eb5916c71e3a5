#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

/// Keeps a list or grid view's account of the row it is still making ahead of those it shows
/// (Qt Quick makes them between frames, its cache of rows) in step with its model. Qt Quick of
/// this version goes on waiting for such a row when its model takes the row away: the view then
/// leaves the rows after it unmade until another one is made, and the next time it drops its rows
/// (its model replaced, the view destroyed) it asks the model to take back a row at a place the
/// model no longer has ("DelegateModel::cancel: index out range"). Once the model has changed, a
/// row the model is no longer making is no longer waited for (QuickInternals::forgetRowsTakenAway).
///
///     RowsAhead.enabled: true
class RowsAhead : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("RowsAhead is an attached property")
    QML_ATTACHED(RowsAhead)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit RowsAhead(QObject *view);

    static RowsAhead *qmlAttachedProperties(QObject *view);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

signals:
    void enabledChanged();

private slots:
    /// Follows the changes of the model the view makes its rows from, which the view may replace.
    void followModel();

private:
    QPointer<QQuickItem> m_view;
    QMetaObject::Connection m_followed;
    bool m_enabled = false;
};
