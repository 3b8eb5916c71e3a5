#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace TestSupport {

/// A copy of a flat item model's cells that changes only through the model's own signals: rows
/// inserted, removed or moved, cells changed (for the roles named, or all), resets and layout
/// changes. When the copy differs from what the model answers now, a change went unannounced.
class ModelMirror : public QObject
{
public:
    explicit ModelMirror(QAbstractItemModel *model);

    /// Empty when the copy equals the model's cells; otherwise the first difference.
    QString difference() const;

private:
    using Row = QHash<int, QVariant>;

    Row readRow(int row) const;
    QList<Row> readAll() const;
    void refresh(int first, int last, const QList<int> &roles);

    QPointer<QAbstractItemModel> m_model;
    QList<Row> m_rows;
};

}
