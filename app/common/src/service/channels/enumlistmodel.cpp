#include "enumlistmodel.h"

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
        for (auto it = valueNamesByEnum->constBegin(); it != valueNamesByEnum->constEnd(); ++it) {
            Row row;
            row.enumId = it.key();
            row.valueNames = it.value();
            const auto name = enumNames ? enumNames->constFind(it.key())
                                        : QMap<uint, QString>::const_iterator();
            row.enumName =
                    enumNames && name != enumNames->constEnd() ? *name : QString::number(it.key());
            if (shortNamesByEnum) {
                const auto shortNames = shortNamesByEnum->constFind(it.key());
                if (shortNames != shortNamesByEnum->constEnd())
                    row.shortNames = *shortNames;
            }
            m_rows.append(std::move(row));
        }
    }
    endResetModel();
}

void EnumListModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

int EnumListModel::rowCount(const QModelIndex &parent) const
{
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
