/*
 * Supplies the table that maps channel role numbers to the names QML uses for them, and prepares
 * it during static initialisation. The constant at the end calls channelRoleNames and then
 * registers the channel property map type; the comma operator runs them in that order and discards
 * their results, leaving true as the value.
 */
#include "channelroles.h"

#include "channelproperties.h"

namespace {

QHash<int, QByteArray> buildRoleNames()
{
    // A role missing from this list has no name in the table, so a new role needs an entry here.
    // Role numbers must be distinct, because a repeated one would replace the earlier name.
    static const std::pair<int, const char *> roles[] = {
        { ChannelRoles::ChannelId, "channelId" },
        { ChannelRoles::BaseId, "baseId" },
        { ChannelRoles::InstanceId, "instanceId" },
        { ChannelRoles::TypeName, "typeName" },
        { ChannelRoles::TypeId, "typeId" },
        { ChannelRoles::Name, "name" },
        { ChannelRoles::Abbreviation, "abbreviation" },
        { ChannelRoles::BaseUnits, "baseUnits" },
        { ChannelRoles::BaseUnitsId, "baseUnitsId" },
        { ChannelRoles::Units, "units" },
        { ChannelRoles::UnitsId, "unitsId" },
        { ChannelRoles::Quantity, "quantity" },
        { ChannelRoles::Version, "version" },
        { ChannelRoles::IsEvent, "isEvent" },
        { ChannelRoles::IsString, "isString" },
        { ChannelRoles::IsPersistent, "isPersistent" },
        { ChannelRoles::Category, "category" },
        { ChannelRoles::Color, "color" },
        { ChannelRoles::DecPlaces, "decPlaces" },
        { ChannelRoles::DisplayMin, "displayMin" },
        { ChannelRoles::DisplayMax, "displayMax" },
        { ChannelRoles::WarningMin, "warningMin" },
        { ChannelRoles::WarningMax, "warningMax" },
        { ChannelRoles::Interpolate, "interpolate" },
        { ChannelRoles::VariableName, "variableName" },
        { ChannelRoles::EnumerationText, "enumerationText" },
        { ChannelRoles::AccessLevel, "accessLevel" },
        { ChannelRoles::IsUser, "isUser" },
    };
    QHash<int, QByteArray> names;
    // Matches the 28 entries above, so filling the hash needs no regrowth.
    names.reserve(28);
    for (const auto &[role, name] : roles)
        names.insert(role, QByteArray(name));
    return names;
}

}

QHash<int, QByteArray> channelRoleNames()
{
    // A function-local static is built on the first call, so the table is complete even when
    // another static initialiser asks for it first. Later calls return a cheap, implicitly shared
    // copy.
    static const QHash<int, QByteArray> table = buildRoleNames();
    return table;
}

namespace {

// The channel vocabulary is ready before main runs: the role table built and the presentation
// map type registered. Every channel model links this file, so the registration always comes along.
[[maybe_unused]] const bool channelVocabularyReady =
        (channelRoleNames(), ChannelProperties::registerMetaTypes(), true);

}
