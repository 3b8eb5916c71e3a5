#pragma once

#include <QConcatenateTablesProxyModel>

/// Joins list models one after another; its roles are those of the first source.
class ListModelConcatenator : public QConcatenateTablesProxyModel
{
    Q_OBJECT

public:
    explicit ListModelConcatenator(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
};
