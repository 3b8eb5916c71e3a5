#pragma once

#include "tavrelid.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>

/// The channel catalogue as the live-data, logging and plot code and QML see it: names, units,
/// decimal places and values as the user wants them shown.
class ChannelManagerCommon : public QObject
{
    Q_OBJECT

public:
    explicit ChannelManagerCommon(QObject *parent = nullptr) : QObject(parent) { }

public slots:
    virtual QString name(TavrelId::Raw id) const = 0;
    virtual QString variableName(TavrelId::Raw id) const = 0;
    /// The value as shown: string text, enumeration label, or the number in the shown unit.
    virtual QString displayValue(TavrelId::Raw id, const QVariant &value,
                                 bool convertUnits = true) const = 0;
    virtual QString units(TavrelId::Raw id) const = 0;
    virtual int decPlaces(TavrelId::Raw id) const = 0;
    /// Base unit to shown unit.
    virtual double value(TavrelId::Raw id, double rawValue) const = 0;
    /// Shown unit to base unit.
    virtual double rawValue(TavrelId::Raw id, double value) const = 0;
    virtual int accessLevel(TavrelId::Raw id) const = 0;
    virtual QByteArray getPreferencesDatabaseAsBytes() const = 0;
    virtual void setPreferencesDatabaseFromBytes(const QByteArray &data) = 0;
    virtual bool exportEnabled(TavrelId::Raw id) const = 0;

signals:
    void channelUnitsChanged(TavrelId id);
    void channelLowpassFilterChanged(TavrelId id);
    void channelDecimalPlacesChanged(TavrelId id);
    void channelExportedChanged(TavrelId id);
    void channelPropertiesChanged();
    /// What the catalogue holds of this one channel changed.
    void channelChanged(TavrelId id);
};

/// The catalogue published as the "channelManager" context property of the object's QML
/// context, or null.
ChannelManagerCommon *channelManagerFromContext(QObject *object);
/// The one catalogue of the application, as the QML binders that follow it find it: found in the
/// object's QML context the first time and kept for the others, and looked up again once it is
/// gone. Null where neither has one.
ChannelManagerCommon *sharedChannelManager(QObject *object);
