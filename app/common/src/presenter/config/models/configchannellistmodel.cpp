/*
 * Presents the elements of a configuration list under the channel roles, so that they can be read
 * by the same roles as channels. buildRoleMaps ties each channel role to a field of the element by
 * name, in both directions: data() goes from role to field, presentedRoles from field back to
 * roles. Roles without a field of their own are computed from the id or answered with a constant.
 */
#include "configchannellistmodel.h"

#include "channelroles.h"

#include <array>
#include <utility>

namespace {

using namespace ChannelRoles;

// The channel roles that show a field of the element, by the field's schema name.
constexpr std::array<std::pair<int, const char *>, 16> fieldRoles { {
        { ChannelId, "id" },
        { TypeId, "type" },
        { Name, "name" },
        { Abbreviation, "abbreviation" },
        { Units, "units" },
        { Quantity, "quantity" },
        { Category, "category" },
        { Color, "color" },
        { DecPlaces, "decPlaces" },
        { DisplayMin, "displayMin" },
        { DisplayMax, "displayMax" },
        { WarningMin, "warningMin" },
        { WarningMax, "warningMax" },
        { Interpolate, "interpolate" },
        { VariableName, "variableName" },
        { EnumerationText, "enumerationText" },
} };

// The roles computed from the bits of the channel id.
constexpr std::array<int, 6> idRoles { BaseId, InstanceId, Version, IsEvent, IsString, IsUser };

}

ConfigChannelListModel::ConfigChannelListModel(QObject *parent) : ConfigListModel(parent)
{
    // Every re-resolution ends in a reset; the maps then follow the new element type.
    connect(this, &QAbstractItemModel::modelReset, this, [this] { buildRoleMaps(); });
}

// The names are fixed, but the maps are brought up to date first, so they match the current
// element type once a view has asked for the roles.
QHash<int, QByteArray> ConfigChannelListModel::roleNames() const
{
    buildRoleMaps();
    return channelRoleNames();
}

void ConfigChannelListModel::buildRoleMaps() const
{
    m_baseRoleNames = fieldRoleNames();
    m_channelToField.clear();
    m_fieldToChannel.clear();
    // A field the element type lacks is entered as 0, which data() takes as "known role, no
    // value".
    for (const auto &[channelRole, fieldName] : fieldRoles)
        m_channelToField.insert(channelRole, m_baseRoleNames.key(QByteArray(fieldName), 0));
    for (auto it = m_channelToField.cbegin(); it != m_channelToField.cend(); ++it) {
        if (it.value() != 0)
            m_fieldToChannel[it.value()].append(it.key());
    }
    // The id feeds the roles made from its bits as well.
    const int idField = m_channelToField.value(ChannelId);
    // A change of the id field thus stands for seven roles: ChannelId and the six read from its
    // bits.
    if (idField != 0)
        m_fieldToChannel[idField].append(QList<int>(idRoles.begin(), idRoles.end()));
}

QVariant ConfigChannelListModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.column() < 0)
        return {};
    const auto field = m_channelToField.constFind(role);
    if (field != m_channelToField.constEnd()) {
        // An empty value, without falling through to the computed roles below.
        if (*field == 0)
            return {};
        return fieldData(index.row(), *field);
    }
    switch (role) {
    case BaseId:
    case InstanceId:
    case Version:
    case IsEvent:
    case IsString:
    case IsUser:
        return idBits(index.row(), role);
    // No field stands behind this role or IsPersistent, so both have the same answer for each row.
    case TypeName:
        return QString();
    case IsPersistent:
        return false;
    default:
        return {};
    }
}

// Splits the id by its bits: 0x51020304 gives BaseId 0x0304, InstanceId 0x02 and Version 1; bits
// 28 and 30 are set, so IsUser and IsString are true, and bit 29 is clear, so IsEvent is false.
QVariant ConfigChannelListModel::idBits(int row, int role) const
{
    const uint id = fieldData(row, m_channelToField.value(ChannelId)).toUInt();
    switch (role) {
    case BaseId:
        return id & 0xffffu;
    case InstanceId:
        return (id >> 16) & 0xffu;
    case Version:
        return (id >> 24) & 1u;
    case IsEvent:
        return bool(id & (1u << 29));
    case IsString:
        return bool(id & (1u << 30));
    case IsUser:
        return bool(id & (1u << 28));
    default:
        return {};
    }
}

// A field with no channel role keeps its own number. An empty list stays empty, which in
// dataChanged means that all roles may have changed.
QList<int> ConfigChannelListModel::presentedRoles(const QList<int> &fieldRoles) const
{
    QList<int> roles;
    roles.reserve(fieldRoles.size());
    for (const int role : fieldRoles) {
        const auto channel = m_fieldToChannel.constFind(role);
        if (channel == m_fieldToChannel.constEnd())
            roles.append(role);
        else
            roles.append(*channel);
    }
    return roles;
}

#include "moc_configchannellistmodel.cpp"
