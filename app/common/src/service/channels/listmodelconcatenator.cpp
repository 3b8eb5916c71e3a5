/*
 * Joins several models and names the roles after the first source, so without sources there are no
 * role names.
 */
#include "listmodelconcatenator.h"

ListModelConcatenator::ListModelConcatenator(QObject *parent) : QConcatenateTablesProxyModel(parent)
{
}

QHash<int, QByteArray> ListModelConcatenator::roleNames() const
{
    const QList<QAbstractItemModel *> sources = sourceModels();
    return sources.isEmpty() ? QHash<int, QByteArray>() : sources.first()->roleNames();
}

#include "moc_listmodelconcatenator.cpp"
