#pragma once

#include "tavrelid.h"

#include <QColor>
#include <QJsonObject>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>

/// How a channel is presented: names, units, colour, limits and decimal places.
class ChannelProperties
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString abbreviation MEMBER abbreviation)
    Q_PROPERTY(QString units MEMBER units)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QString quantity MEMBER quantity)
    Q_PROPERTY(QString category MEMBER category)
    Q_PROPERTY(int decPlaces MEMBER decPlaces)
    Q_PROPERTY(double displayMin MEMBER displayMin)
    Q_PROPERTY(double displayMax MEMBER displayMax)
    Q_PROPERTY(double warningMin MEMBER warningMin)
    Q_PROPERTY(double warningMax MEMBER warningMax)
    Q_PROPERTY(bool interpolate MEMBER interpolate)
    Q_PROPERTY(QString variableName MEMBER variableName)

public:
    QString name;
    QString abbreviation;
    QString units;
    QColor color;
    QString quantity;
    QString category;
    int decPlaces = 3;
    double displayMin = 0;
    double displayMax = 0;
    double warningMin = 0;
    double warningMax = 0;
    bool interpolate = true;
    QString variableName;

    Q_INVOKABLE void set_name(const QString &value) { name = value; }
    Q_INVOKABLE void set_abbreviation(const QString &value) { abbreviation = value; }
    Q_INVOKABLE void set_units(const QString &value) { units = value; }
    Q_INVOKABLE void set_color(const QColor &value) { color = value; }
    Q_INVOKABLE void set_quantity(const QString &value) { quantity = value; }
    Q_INVOKABLE void set_category(const QString &value) { category = value; }
    Q_INVOKABLE void set_decPlaces(int value) { decPlaces = value; }
    Q_INVOKABLE void set_displayMin(double value) { displayMin = value; }
    Q_INVOKABLE void set_displayMax(double value) { displayMax = value; }
    Q_INVOKABLE void set_warningMin(double value) { warningMin = value; }
    Q_INVOKABLE void set_warningMax(double value) { warningMax = value; }
    Q_INVOKABLE void set_interpolate(bool value) { interpolate = value; }
    Q_INVOKABLE void set_variableName(const QString &value) { variableName = value; }

    /// Every field but variableName.
    QJsonObject toJson() const;
    /// Reads back what toJson writes except "color"; color and variableName keep their values.
    void fromJson(const QJsonObject &object);

    /// Registers "ChannelIdToProperties" with its iterable converters; runs before main.
    static void registerMetaTypes();

    /// Compares every field but variableName.
    friend bool operator==(const ChannelProperties &a, const ChannelProperties &b);
    friend bool operator!=(const ChannelProperties &a, const ChannelProperties &b)
    {
        return !(a == b);
    }
};

Q_DECLARE_METATYPE(ChannelProperties)

/// One presentation record per channel, in the order of the ids' raw values. Registered with the
/// meta-type system as "ChannelIdToProperties" at start-up.
using ChannelIdToProperties = QMap<TavrelId, ChannelProperties>;
