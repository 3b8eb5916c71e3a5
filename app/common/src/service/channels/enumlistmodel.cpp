/*
 * Holds one row per enumeration, sorted by id, and serves it to views with its values as a list of
 * maps. setEnums rebuilds all rows in a model reset, while setEnum touches a single row and
 * signals just that change; both build rows through rowOf. The ascending order is what lets
 * setEnum find its place by binary search.
 */
#include "enumlistmodel.h"

#include <algorithm>

#include <QVariantMap>

EnumListModel::EnumListModel(QObject *parent) : QAbstractListModel(parent)
{
}

void EnumListModel::setEnums(const QMap<uint, ValueNames> *valueNamesByEnum,
                             const QMap<uint, QString> *enumNames,
                             const QMap<uint, ValueNames> *shortNamesByEnum)
{
    beginResetModel();
    m_rows.clear();
    if (valueNamesByEnum) {
        m_rows.reserve(valueNamesByEnum->size());
        // QMap iterates in ascending key order, which gives the rows the order setEnum relies on.
        for (auto it = valueNamesByEnum->constBegin(); it != valueNamesByEnum->constEnd(); ++it)
            m_rows.append(rowOf(it.key(), it.value(), enumNames, shortNamesByEnum));
    }
    endResetModel();
}

EnumListModel::Row EnumListModel::rowOf(uint enumId, const ValueNames &valueNames,
                                        const QMap<uint, QString> *enumNames,
                                        const QMap<uint, ValueNames> *shortNamesByEnum)
{
    Row row;
    row.enumId = enumId;
    row.valueNames = valueNames;
    const auto name = enumNames ? enumNames->constFind(enumId)
                                : QMap<uint, QString>::const_iterator();
    // An enumeration without a name shows its id: 12 becomes "12". The null test comes first, as
    // the iterator means nothing without a map.
    row.enumName = enumNames && name != enumNames->constEnd() ? *name : QString::number(enumId);
    if (shortNamesByEnum) {
        const auto shortNames = shortNamesByEnum->constFind(enumId);
        // Without an entry shortNames stays unset, and data then gives an empty short name for
        // each value.
        if (shortNames != shortNamesByEnum->constEnd())
            row.shortNames = *shortNames;
    }
    return row;
}

void EnumListModel::setEnum(uint enumId, const QMap<uint, ValueNames> *valueNamesByEnum,
                            const QMap<uint, QString> *enumNames,
                            const QMap<uint, ValueNames> *shortNamesByEnum)
{
    // The rows are in the order of their ids.
    const auto at = std::lower_bound(m_rows.begin(), m_rows.end(), enumId,
                                     [](const Row &row, uint id) { return row.enumId < id; });
    // The position serves as the row to change or remove and as the place to insert: with ids 2,
    // 5, 9, id 7 gives row 2, in front of 9.
    const int row = int(at - m_rows.begin());
    const bool listed = at != m_rows.end() && at->enumId == enumId;
    const auto values = valueNamesByEnum ? valueNamesByEnum->constFind(enumId)
                                         : QMap<uint, ValueNames>::const_iterator();
    const bool held = valueNamesByEnum && values != valueNamesByEnum->constEnd();
    // Being listed and being held in the map decide the case; when neither is true, nothing
    // happens and no signal goes out.
    if (listed && held) {
        m_rows[row] = rowOf(enumId, *values, enumNames, shortNamesByEnum);
        // Changing the row in place keeps selections and persistent indexes, which a reset would
        // lose. No roles are named, so views take all of them as changed.
        emit dataChanged(index(row), index(row));
    } else if (listed) {
        // The begin call has to come before the list changes and the end call after it, or views
        // would see a row count that contradicts the signals.
        beginRemoveRows(QModelIndex(), row, row);
        m_rows.removeAt(row);
        endRemoveRows();
    } else if (held) {
        beginInsertRows(QModelIndex(), row, row);
        m_rows.insert(row, rowOf(enumId, *values, enumNames, shortNamesByEnum));
        endInsertRows();
    }
}

void EnumListModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

int EnumListModel::rowCount(const QModelIndex &parent) const
{
    // A list has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant EnumListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case EnumNameRole:
        return row.enumName;
    case EnumIdRole:
        return row.enumId;
    case ValuesRole: {
        // The list is built anew on each request, in ascending order of the values.
        QVariantList values;
        values.reserve(row.valueNames.size());
        for (auto it = row.valueNames.constBegin(); it != row.valueNames.constEnd(); ++it) {
            values.append(QVariantMap {
                    { QStringLiteral("value"), it.key() },
                    { QStringLiteral("name"), it.value() },
                    { QStringLiteral("shortName"),
                      row.shortNames ? row.shortNames->value(it.key()) : QString() },
            });
        }
        return values;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> EnumListModel::roleNames() const
{
    return {
        { EnumIdRole, "enumId" },
        { EnumNameRole, "enumName" },
        { ValuesRole, "values" },
        { Qt::DisplayRole, "display" },
    };
}

#include "moc_enumlistmodel.cpp"
