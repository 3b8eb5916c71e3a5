/*
 * Passes the source rows whose IsPersistent role reads true; a row that lacks the role reads as
 * false and is dropped.
 */
#include "persistentfilter.h"

#include "channelroles.h"

PersistentFilter::PersistentFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    invalidateRowsFilter();
}

bool PersistentFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!sourceModel())
        return false;
    return sourceModel()
            ->index(sourceRow, 0, sourceParent)
            .data(ChannelRoles::IsPersistent)
            .toBool();
}

#include "moc_persistentfilter.cpp"
