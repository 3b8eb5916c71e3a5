/*
 * Decides for each source row whether it shows, by asking the access presenter about the level
 * stored in the row, and repeats the test for the rows each time the presenter reports a level
 * change.
 */
#include "accesslevelfilter.h"

#include "accesspresenter.h"

AccessLevelFilter::AccessLevelFilter(AccessPresenter *access, QObject *parent)
    : QSortFilterProxyModel(parent), m_access(access)
{
    setFilterRole(AccessLevelRole);
    connect(m_access, &AccessPresenter::levelChanged, this, [this] { invalidateFilter(); });
}

bool AccessLevelFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return false;
    // A row with no value under this role counts as level 0, because toInt() on an invalid
    // QVariant gives 0.
    const int level = source->index(sourceRow, 0, sourceParent).data(AccessLevelRole).toInt();
    return m_access->hasAccess(AccessLevel::Level(level));
}

#include "moc_accesslevelfilter.cpp"
