#pragma once

#include <QMap>
#include <QSharedPointer>
#include <QString>

/// One record of the channel catalogue: a fixed channel or event of the channel database, or a
/// user channel of the configuration, with the user's overrides applied.
struct ChannelDefinition
{
    quint32 id = 0;
    QString name;
    QString abbreviation;
    quint32 baseUnitsId = 0;
    /// The unit shown: the override unit where one applies, else the base unit.
    quint32 unitsId = 0;
    quint32 overrideUnitsId = 0;
    QString baseUnits;
    QString units;
    QString quantity;
    bool isEvent = false;
    bool isString = false;
    bool isRuntime = true;
    QString category;
    QString color;
    int baseDecPlaces = 0;
    /// Decimal places of the unit shown, without the user's offset.
    int decPlaces = 0;
    int decPlacesOffset = 0;
    double displayMin = 0;
    double displayMax = 100;
    double warningMin = 0;
    double warningMax = 100;
    bool neverStale = false;
    bool interpolate = false;
    double lowpassFrequencyHz = 0;
    double lowpassFrequencyOverrideHz = 0;
    double lowpassEffectiveHz = 0;
    /// Seconds; 1 / (2 pi f) of the effective frequency, 0 when that is 0.
    double lowpassTimeConstant = 0;
    QString variableName;
    /// Value to label; shared between copies, null when the channel has none.
    QSharedPointer<const QMap<int, QString>> enumeration;
    int accessLevel = 0;
};
