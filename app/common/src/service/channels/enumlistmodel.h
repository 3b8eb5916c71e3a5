#pragma once

#include <optional>

#include <QAbstractListModel>
#include <QList>
#include <QMap>
#include <QString>

/// Lists enumerations (id, name, values) for the enumeration pickers, ordered by id.
class EnumListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum EnumRole { EnumIdRole = 257, ValuesRole = 258, EnumNameRole = 259 };
    Q_ENUM(EnumRole)

    using ValueNames = QMap<int, QString>;

    explicit EnumListModel(QObject *parent = nullptr);

    /// One row per entry of the first map; names and short names are looked up by id. Any
    /// argument may be null. The value maps are shared, not copied.
    void setEnums(const QMap<uint, ValueNames> *valueNamesByEnum,
                  const QMap<uint, QString> *enumNames,
                  const QMap<uint, ValueNames> *shortNamesByEnum);
    /// The row of one enumeration made again from the maps: changed, added or removed.
    void setEnum(uint enumId, const QMap<uint, ValueNames> *valueNamesByEnum,
                 const QMap<uint, QString> *enumNames,
                 const QMap<uint, ValueNames> *shortNamesByEnum);
    void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row
    {
        uint enumId = 0;
        QString enumName;
        ValueNames valueNames;
        std::optional<ValueNames> shortNames;
    };
    static Row rowOf(uint enumId, const ValueNames &valueNames,
                     const QMap<uint, QString> *enumNames,
                     const QMap<uint, ValueNames> *shortNamesByEnum);

    QList<Row> m_rows;
};
