/*
 * Narrows the CAN message table by two independent conditions, an exact device name and a fragment
 * of the identifier, where an empty condition lets every row through. Changing a condition filters
 * the rows again before the signals go out, so a listener that reads the count gets the new one.
 */
#include "canmessagefiltermodel.h"

#include "canmessagelistmodel.h"

CanMessageFilterModel::CanMessageFilterModel(QObject *parent) : QSortFilterProxyModel(parent) { }

void CanMessageFilterModel::setDeviceFilter(const QString &deviceFilter)
{
    if (m_deviceFilter == deviceFilter)
        return;
    m_deviceFilter = deviceFilter;
    invalidateFilter();
    emit deviceFilterChanged();
    emit countChanged();
}

void CanMessageFilterModel::setIdFilter(const QString &idFilter)
{
    if (m_idFilter == idFilter)
        return;
    m_idFilter = idFilter;
    invalidateFilter();
    emit idFilterChanged();
    emit countChanged();
}

void CanMessageFilterModel::setSourceModel(QAbstractItemModel *model)
{
    if (QAbstractItemModel *old = sourceModel()) {
        disconnect(old, &QAbstractItemModel::rowsInserted, this,
                   &CanMessageFilterModel::countChanged);
        disconnect(old, &QAbstractItemModel::rowsRemoved, this,
                   &CanMessageFilterModel::countChanged);
        disconnect(old, &QAbstractItemModel::modelReset, this,
                   &CanMessageFilterModel::countChanged);
    }
    QSortFilterProxyModel::setSourceModel(model);
    // Connected after the base class has attached itself to the model: slots run in the order of
    // connection, so the proxy has taken in the change before countChanged makes listeners read
    // the count.
    if (model) {
        connect(model, &QAbstractItemModel::rowsInserted, this,
                &CanMessageFilterModel::countChanged);
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                &CanMessageFilterModel::countChanged);
        connect(model, &QAbstractItemModel::modelReset, this,
                &CanMessageFilterModel::countChanged);
    }
}

bool CanMessageFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return true;
    if (!m_deviceFilter.isEmpty()) {
        const QString device = source->index(sourceRow, 0, sourceParent)
                                       .data(CanMessageListModel::ValueRole)
                                       .toString();
        if (device != m_deviceFilter)
            return false;
    }
    if (!m_idFilter.isEmpty()) {
        const int id = source->index(sourceRow, 1, sourceParent)
                               .data(CanMessageListModel::ValueRole)
                               .toInt();
        // Either notation may match: identifier 291 is "123" in hexadecimal, so both "12" and "29"
        // find it. Hexadecimal digits match in either case, and no "0x" prefix is part of the text
        // searched.
        const QString hex = QString::number(id, 16).toUpper();
        const QString dec = QString::number(id, 10);
        return hex.contains(m_idFilter, Qt::CaseInsensitive) || dec.contains(m_idFilter);
    }
    return true;
}

#include "moc_canmessagefiltermodel.cpp"
