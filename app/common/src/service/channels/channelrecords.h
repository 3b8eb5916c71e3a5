#pragma once

#include "channeldefinition.h"
#include "tavrelenum.h"
#include "tavrelid.h"
#include "unitconversion.h"

#include <algorithm>
#include <optional>

#include <QHash>
#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace api {
class ChannelProperties;
class Channels;
class UserEnum;
class UserEnums;
}

/// The catalogue's records in memory: the fixed channels and events of the channel database, the
/// user channels of the configuration, the enumerations and the unit table; with the lookups and
/// the formatting of values that read them.
class ChannelRecords
{
public:
    using EnumValues = QMap<uint, QMap<int, QString>>;
    /// An enumeration table: the labels of each enumeration's values, its name and its short
    /// labels, by enumeration id.
    struct Enumerations
    {
        EnumValues values;
        QMap<uint, QString> names;
        EnumValues shortNames;
    };

    const QList<ChannelDefinition> &fixed() const { return m_fixed; }
    const QList<ChannelDefinition> &user() const { return m_user; }
    /// Replaces the fixed (or user) records; an id of more than one record finds the last.
    void setFixed(QList<ChannelDefinition> records);
    void setUser(QList<ChannelDefinition> records);
    /// Replaces the user record of the row, its id possibly another.
    void setUserAt(int row, ChannelDefinition record);
    /// A fixed record, to change in place; its id stays.
    ChannelDefinition &fixedAt(int row) { return m_fixed[row]; }
    /// The rows of the fixed records, by id.
    QHash<uint, QList<int>> fixedRowsById() const;
    /// The record of an id, a user one for a user id; null when there is none.
    const ChannelDefinition *find(TavrelId::Raw id) const;

    /// The value as shown: string text, enumeration label, or the number in the shown unit.
    /// Inlined, as are the conversions: the catalogue's own functions, which live values call per
    /// frame, are these.
    QString displayValue(TavrelId::Raw id, const QVariant &value, bool convertUnits) const;
    /// Base unit to shown unit.
    double value(TavrelId::Raw id, double rawValue) const;
    /// Shown unit to base unit.
    double rawValue(TavrelId::Raw id, double value) const;
    /// The base unit followed by every unit it converts into.
    QStringList availableUnits(TavrelId::Raw id) const;
    QString enumName(quint32 enumId) const;
    /// The first fixed, then user, record of that variable name; 0 when there is none.
    TavrelId::Raw findByVariableName(const QString &variableName) const;
    /// Base unit to shown unit of the channel; empty when they are the same or unconvertible.
    std::optional<UnitConversion::Conversion> unitConversion(TavrelId::Raw id) const;
    /// Sets the record's override and, from it and the conversions, its shown unit and decimal
    /// places: only a unit the base unit converts into is shown.
    void applyUnitOverride(ChannelDefinition &c, uint overrideUnitsId) const;
    void resolveDisplayUnits(QList<ChannelDefinition> &channels) const;

    /// Seconds; 1 / (2 pi f), 0 for 0 Hz.
    static double timeConstant(double frequencyHz);
    /// Value to label of an enumeration text; null for an empty text.
    static QSharedPointer<const QMap<int, QString>> enumerationOf(const QString &text);
    /// The user channels, then the user events, of a configuration; units not yet resolved.
    static QList<ChannelDefinition> userChannels(const api::Channels &channels);
    /// The record of one user channel or event; units not yet resolved.
    static ChannelDefinition userChannel(const api::ChannelProperties &p);
    static Enumerations userEnumerations(const api::UserEnums &userEnums);
    /// Adds a user enumeration to the table, as the last of its id; one without an id or values
    /// adds nothing.
    static void addUserEnumeration(Enumerations &enumerations, const api::UserEnum &e);

    UnitConversion unitTable;
    Enumerations fixedEnums;
    Enumerations userEnums;
    /// Channel id to the enumeration whose labels its values show.
    QMap<uint, uint> associations;

private:
    QList<ChannelDefinition> m_fixed;
    QHash<uint, int> m_fixedIndex;
    QList<ChannelDefinition> m_user;
    QHash<uint, int> m_userIndex;
};

inline double ChannelRecords::value(TavrelId::Raw id, double rawValue) const
{
    const ChannelDefinition *c = find(id);
    if (c && c->baseUnitsId != c->unitsId) {
        if (const auto converted = unitTable.convert(c->baseUnitsId, c->unitsId, rawValue))
            return *converted;
    }
    return rawValue;
}

inline double ChannelRecords::rawValue(TavrelId::Raw id, double value) const
{
    const ChannelDefinition *c = find(id);
    if (c && c->baseUnitsId != c->unitsId) {
        if (const auto converted = unitTable.convert(c->unitsId, c->baseUnitsId, value))
            return *converted;
    }
    return value;
}

Q_ALWAYS_INLINE QString ChannelRecords::displayValue(TavrelId::Raw id, const QVariant &value,
                                                     bool convertUnits) const
{
    if (TavrelId(id).isString())
        return value.toString();
    const ChannelDefinition *c = find(id);
    if (!c)
        return value.toString();

    const auto association = associations.constFind(id);
    if (association != associations.constEnd()) {
        const uint key = *association;
        const EnumValues &table =
                (key & TavrelEnum::UserBit) ? userEnums.values : fixedEnums.values;
        const auto values = table.constFind(key);
        if (values != table.constEnd()) {
            const auto label = values->constFind(value.toInt());
            if (label != values->constEnd())
                return *label;
        }
    }
    if (c->enumeration && !c->enumeration->isEmpty()) {
        const auto label = c->enumeration->constFind(value.toInt());
        if (label != c->enumeration->constEnd())
            return *label;
        return QStringLiteral("Unknown: ") + value.toString();
    }

    double x = value.toDouble();
    if (convertUnits && c->baseUnitsId != c->unitsId) {
        if (const auto converted = unitTable.convert(c->baseUnitsId, c->unitsId, x))
            x = *converted;
    }
    // A decimal-places offset kept from an earlier unit can push the sum below zero.
    return QString::number(x, 'F', std::max(0, c->decPlacesOffset + c->decPlaces));
}
