/*
 * Passes the source rows whose IsEvent role reads true; a row without that role reads as false and
 * is left out.
 */
#include "eventonlyfilter.h"

#include "channelroles.h"

EventOnlyFilter::EventOnlyFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    invalidateRowsFilter();
}

bool EventOnlyFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!sourceModel())
        return true;
    return sourceModel()->index(sourceRow, 0, sourceParent).data(ChannelRoles::IsEvent).toBool();
}

#include "moc_eventonlyfilter.cpp"
