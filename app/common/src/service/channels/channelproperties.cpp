/*
 * Converts a channel's presentation record to and from JSON, compares two records, and registers
 * the map type that holds them by channel id. JSON keys are matched by their literal text, so
 * toJson and fromJson must spell each shared key alike. The registration is separate from the
 * records and is done once, during static initialisation.
 */
#include "channelproperties.h"

void ChannelProperties::registerMetaTypes()
{
    // The name resolves, and variants holding the map can be iterated read-only and in place.
    qRegisterMetaType<ChannelIdToProperties>("ChannelIdToProperties");
}

QJsonObject ChannelProperties::toJson() const
{
    QJsonObject object;
    object.insert(QLatin1String("name"), name);
    object.insert(QLatin1String("abbreviation"), abbreviation);
    object.insert(QLatin1String("units"), units);
    // HexRgb writes "#rrggbb" and so drops the alpha channel: opaque and half-transparent red both
    // become "#ff0000".
    object.insert(QLatin1String("color"), color.name(QColor::HexRgb));
    object.insert(QLatin1String("quantity"), quantity);
    object.insert(QLatin1String("category"), category);
    object.insert(QLatin1String("decPlaces"), decPlaces);
    object.insert(QLatin1String("displayMin"), displayMin);
    object.insert(QLatin1String("displayMax"), displayMax);
    object.insert(QLatin1String("warningMin"), warningMin);
    object.insert(QLatin1String("warningMax"), warningMax);
    object.insert(QLatin1String("interpolate"), interpolate);
    return object;
}

// Each field read here is overwritten even when its key is missing, so nothing of the earlier
// value remains. An absent decPlaces becomes 0, not the 3 of a new object, while an absent
// interpolate becomes true.
void ChannelProperties::fromJson(const QJsonObject &object)
{
    name = object.value(QLatin1String("name")).toString();
    abbreviation = object.value(QLatin1String("abbreviation")).toString();
    units = object.value(QLatin1String("units")).toString();
    quantity = object.value(QLatin1String("quantity")).toString();
    category = object.value(QLatin1String("category")).toString();
    decPlaces = object.value(QLatin1String("decPlaces")).toInt(0);
    displayMin = object.value(QLatin1String("displayMin")).toDouble(0);
    displayMax = object.value(QLatin1String("displayMax")).toDouble(0);
    warningMin = object.value(QLatin1String("warningMin")).toDouble(0);
    warningMax = object.value(QLatin1String("warningMax")).toDouble(0);
    interpolate = object.value(QLatin1String("interpolate")).toBool(true);
}

bool operator==(const ChannelProperties &a, const ChannelProperties &b)
{
    // Doubles are compared exactly, with no tolerance, and a NaN limit makes a record unequal even
    // to itself.
    return a.name == b.name && a.abbreviation == b.abbreviation && a.units == b.units &&
            a.color == b.color && a.quantity == b.quantity && a.category == b.category &&
            a.decPlaces == b.decPlaces && a.displayMin == b.displayMin &&
            a.displayMax == b.displayMax && a.warningMin == b.warningMin &&
            a.warningMax == b.warningMax && a.interpolate == b.interpolate;
}

#include "moc_channelproperties.cpp"
