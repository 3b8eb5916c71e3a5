#pragma once

#include <QByteArray>
#include <QHash>
#include <Qt>

/// The roles every channel list model answers, 256 (channelId) to 283 (isUser).
namespace ChannelRoles {

enum Role {
    ChannelId = Qt::UserRole,
    BaseId,
    InstanceId,
    TypeName,
    TypeId,
    Name,
    Abbreviation,
    BaseUnits,
    BaseUnitsId,
    Units,
    UnitsId,
    Quantity,
    Version,
    IsEvent,
    IsString,
    IsPersistent,
    Category,
    Color,
    DecPlaces,
    DisplayMin,
    DisplayMax,
    WarningMin,
    WarningMax,
    Interpolate,
    VariableName,
    EnumerationText,
    AccessLevel,
    IsUser,
};

}

/// The shared role table (a copy of one process-wide hash).
QHash<int, QByteArray> channelRoleNames();
