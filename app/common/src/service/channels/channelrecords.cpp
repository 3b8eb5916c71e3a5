/*
 * Holds the fixed and the user channel records and answers lookups on them. Each list has an index
 * from id to row, so find() needs no scan; the setters rebuild or adjust the index together with
 * its list. Protobuf messages are turned into records and enumeration tables by static functions
 * that cannot see the unit table, so resolveDisplayUnits has to run on new user records before
 * their shown units and decimal places are read, and unitTable has to be filled before that.
 */
#include "channelrecords.h"

#include "enumparser.h"
#include "messages.pb.h"
#include "tavrelenum.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void ChannelRecords::setFixed(QList<ChannelDefinition> records)
{
    m_fixed = std::move(records);
    m_fixedIndex.clear();
    // Rows are inserted in ascending order and a later insert replaces an earlier one: ids 7, 9, 7
    // leave 7 pointing at row 2.
    for (int row = 0; row < m_fixed.size(); ++row)
        m_fixedIndex.insert(m_fixed.at(row).id, row);
}

void ChannelRecords::setUser(QList<ChannelDefinition> records)
{
    m_user = std::move(records);
    // Old entries must go first, or ids no longer in the list would still point at rows.
    m_userIndex.clear();
    for (int row = 0; row < m_user.size(); ++row)
        m_userIndex.insert(m_user.at(row).id, row);
}

// Changes one row and repairs only the index entries it touches; the row must exist. Take ids 5,
// 5, 8 with row 1 becoming 8: id 5 was indexed at row 1, so it moves back to row 0, while id 8
// keeps row 2 because that is later than row 1.
void ChannelRecords::setUserAt(int row, ChannelDefinition record)
{
    // Read before the assignment below overwrites the old record.
    const uint previousId = m_user.at(row).id;
    const uint id = record.id;
    m_user[row] = std::move(record);
    if (id == previousId)
        return;
    // The index names the last row of each id.
    if (m_userIndex.value(previousId, -1) == row) {
        m_userIndex.remove(previousId);
        // Searching from the end finds the last remaining row of the old id; if there is none, the
        // id stays out of the index.
        for (int other = int(m_user.size()) - 1; other >= 0; --other) {
            if (m_user.at(other).id == previousId) {
                m_userIndex.insert(previousId, other);
                break;
            }
        }
    }
    // An id not yet indexed counts as -1, so each valid row beats it.
    if (m_userIndex.value(id, -1) < row)
        m_userIndex.insert(id, row);
}

// Unlike the index, this keeps the rows of duplicate ids, in ascending order.
QHash<uint, QList<int>> ChannelRecords::fixedRowsById() const
{
    QHash<uint, QList<int>> rows;
    rows.reserve(m_fixed.size());
    for (int row = 0; row < m_fixed.size(); ++row)
        rows[m_fixed.at(row).id].append(row);
    return rows;
}

// The id itself decides which list is searched, with no fallback to the other. The pointer refers
// into that list, so don't keep it across a call that replaces or changes records.
const ChannelDefinition *ChannelRecords::find(TavrelId::Raw id) const
{
    const bool user = TavrelId(id).isUser();
    const QHash<uint, int> &index = user ? m_userIndex : m_fixedIndex;
    const QList<ChannelDefinition> &list = user ? m_user : m_fixed;
    const auto it = index.constFind(id);
    if (it == index.constEnd() || *it < 0 || *it >= list.size())
        return nullptr;
    return &list.at(*it);
}

QStringList ChannelRecords::availableUnits(TavrelId::Raw id) const
{
    const ChannelDefinition *c = find(id);
    if (!c)
        return {};
    QStringList result { unitTable.unitSymbol(int(c->baseUnitsId)) };
    const QSet<uint> targets = unitTable.availableConversions(c->baseUnitsId);
    // The targets come from a QSet, so only the base unit's place at the front is fixed; the order
    // of the rest is unspecified.
    for (uint unit : targets)
        result.append(unitTable.unitSymbol(int(unit)));
    return result;
}

QString ChannelRecords::enumName(quint32 enumId) const
{
    const auto fixed = fixedEnums.names.constFind(enumId);
    if (fixed != fixedEnums.names.constEnd())
        return *fixed;
    const auto user = userEnums.names.constFind(enumId);
    if (user != userEnums.names.constEnd())
        return *user + QStringLiteral(" (User)");
    return QStringLiteral("Unknown Enum: %1").arg(enumId);
}

TavrelId::Raw ChannelRecords::findByVariableName(const QString &variableName) const
{
    // Without this check an empty name would match the first record that has no variable name.
    if (variableName.isEmpty())
        return 0;
    for (const QList<ChannelDefinition> *list : { &m_fixed, &m_user }) {
        for (const ChannelDefinition &c : *list) {
            if (c.variableName == variableName)
                return c.id;
        }
    }
    return 0;
}

std::optional<UnitConversion::Conversion> ChannelRecords::unitConversion(TavrelId::Raw id) const
{
    const ChannelDefinition *c = find(id);
    if (!c || c->baseUnitsId == c->unitsId)
        return std::nullopt;
    return unitTable.conversion(c->baseUnitsId, c->unitsId);
}

// Works from the base unit and base decimal places, never from the shown ones, so repeated calls
// do not add up.
void ChannelRecords::applyUnitOverride(ChannelDefinition &c, uint overrideUnitsId) const
{
    // The requested override is stored even when it cannot be applied and the base unit is shown.
    c.overrideUnitsId = overrideUnitsId;
    if (overrideUnitsId != 0 && overrideUnitsId != c.baseUnitsId &&
        unitTable.availableConversions(c.baseUnitsId).contains(overrideUnitsId)) {
        c.unitsId = overrideUnitsId;
        c.units = unitTable.unitSymbol(int(overrideUnitsId));
        // Clamped because the adjustment may be negative: 1 base place with an adjustment of -2
        // gives 0, not -1.
        c.decPlaces = std::max(
                0, c.baseDecPlaces + unitTable.precisionAdjust(c.baseUnitsId, overrideUnitsId));
    } else {
        c.unitsId = c.baseUnitsId;
        c.units = unitTable.unitSymbol(int(c.baseUnitsId));
        // A user channel's units are often typed as text only, with no id of the unit table.
        if (c.units.isEmpty())
            c.units = c.baseUnits;
        c.decPlaces = c.baseDecPlaces;
    }
}

void ChannelRecords::resolveDisplayUnits(QList<ChannelDefinition> &channels) const
{
    for (ChannelDefinition &c : channels)
        applyUnitOverride(c, c.overrideUnitsId);
}

// A 10 Hz cut-off gives 1 / 62.83, about 0.0159 s. The zero test avoids a division by zero.
double ChannelRecords::timeConstant(double frequencyHz)
{
    return frequencyHz != 0 ? 1.0 / (2.0 * std::numbers::pi * frequencyHz) : 0.0;
}

QSharedPointer<const QMap<int, QString>> ChannelRecords::enumerationOf(const QString &text)
{
    if (text.isEmpty())
        return {};
    return QSharedPointer<const QMap<int, QString>>::create(EnumParser::toMap(text));
}

ChannelDefinition ChannelRecords::userChannel(const api::ChannelProperties &p)
{
    ChannelDefinition c;
    c.id = p.id();
    c.name = QString::fromStdString(p.name());
    c.abbreviation = QString::fromStdString(p.abbreviation());
    c.quantity = QString::fromStdString(p.quantity());
    c.category = QString::fromStdString(p.category());
    c.variableName = QString::fromStdString(p.variablename());
    c.baseUnits = QString::fromStdString(p.units());
    c.baseUnitsId = p.unitsid();
    // The message's unit is taken as the base unit, so the record starts with no override.
    c.overrideUnitsId = 0;
    // Event and string flags are derived from the id, not from which list of the message held the
    // entry.
    c.isEvent = TavrelId(c.id).isEvent();
    c.isString = TavrelId(c.id).isString();
    c.isRuntime = true;
    c.baseDecPlaces = int(p.decplaces());
    c.displayMin = p.displaymin();
    c.displayMax = p.displaymax();
    c.warningMin = p.warningmin();
    c.warningMax = p.warningmax();
    c.interpolate = p.interpolate();
    c.lowpassFrequencyHz = p.lowpassfrequencyhz();
    c.lowpassFrequencyOverrideHz = p.lowpassfrequencyoverridehz();
    // An override of 0 means none: 50 Hz with override 10 yields 10 Hz, with override 0 it stays
    // 50 Hz.
    c.lowpassEffectiveHz = c.lowpassFrequencyOverrideHz != 0 ? c.lowpassFrequencyOverrideHz
                                                             : c.lowpassFrequencyHz;
    c.lowpassTimeConstant = timeConstant(c.lowpassEffectiveHz);
    // Trimming first makes text of only whitespace count as empty, which gives a null enumeration.
    c.enumeration = enumerationOf(QString::fromStdString(p.enumerationtext()).trimmed());
    return c;
}

QList<ChannelDefinition> ChannelRecords::userChannels(const api::Channels &channels)
{
    QList<ChannelDefinition> list;
    list.reserve(channels.channels_size() + channels.events_size());
    for (const api::ChannelProperties &p : channels.channels())
        list.append(userChannel(p));
    // Events go last, so if an id occurs in both lists, setUser indexes the event.
    for (const api::ChannelProperties &p : channels.events())
        list.append(userChannel(p));
    return list;
}

void ChannelRecords::addUserEnumeration(Enumerations &enumerations, const api::UserEnum &e)
{
    if (e.id() == 0 || e.values_size() == 0)
        return;
    QMap<int, QString> values;
    QMap<int, QString> shortNames;
    for (const api::EnumValue &v : e.values()) {
        values.insert(v.value(), QString::fromStdString(v.name()));
        // Only values that have a short label are entered, so a reader of shortNames must expect
        // gaps.
        if (!v.shortname().empty())
            shortNames.insert(v.value(), QString::fromStdString(v.shortname()));
    }
    // Tables are keyed by the raw TavrelEnum, not by the message's own id. displayValue tests the
    // user bit of such a key to choose between the user and fixed tables.
    const uint key = TavrelEnum::make(e.id(), true).raw();
    enumerations.values.insert(key, values);
    if (!shortNames.isEmpty())
        enumerations.shortNames.insert(key, shortNames);
    enumerations.names.insert(key, QString::fromStdString(e.name()));
}

ChannelRecords::Enumerations ChannelRecords::userEnumerations(const api::UserEnums &userEnums)
{
    Enumerations enumerations;
    for (const api::UserEnum &e : userEnums.enums())
        addUserEnumeration(enumerations, e);
    return enumerations;
}
