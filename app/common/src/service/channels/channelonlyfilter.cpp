/*
 * Leaves out the rows whose IsEvent role, read from column 0 of the source model, is true; a
 * missing role counts as a channel.
 */
#include "channelonlyfilter.h"

#include "channelroles.h"

ChannelOnlyFilter::ChannelOnlyFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    invalidateRowsFilter();
}

bool ChannelOnlyFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!sourceModel())
        return true;
    return !sourceModel()->index(sourceRow, 0, sourceParent).data(ChannelRoles::IsEvent).toBool();
}

#include "moc_channelonlyfilter.cpp"
