#pragma once

#include <QObject>
#include <QQmlProperty>
#include <QQmlPropertyValueSource>

class ChannelManagerCommon;

/// A QML value source that writes one piece of a channel's catalogue information (name, units,
/// both, decimal places) into the property it is attached to, and keeps it current.
class ChannelProperty : public QObject, public QQmlPropertyValueSource
{
    Q_OBJECT
    Q_INTERFACES(QQmlPropertyValueSource)
    Q_PROPERTY(PropertyType property READ property WRITE set_property NOTIFY propertyChanged)
    Q_PROPERTY(int channelId READ channelId WRITE set_channelId NOTIFY channelIdChanged)

public:
    // QML may write any number here; a fixed underlying type keeps an unknown one a valid value,
    // which writes nothing.
    enum PropertyType : int { Name = 0, Units = 1, NameWithUnits = 2, DecPlaces = 3 };
    Q_ENUM(PropertyType)

    explicit ChannelProperty(QObject *parent = nullptr);

    PropertyType property() const { return m_property; }
    int channelId() const { return m_channelId; }

    void setTarget(const QQmlProperty &target) override;

public slots:
    bool set_property(ChannelProperty::PropertyType property);
    bool set_channelId(int channelId);

signals:
    void propertyChanged(ChannelProperty::PropertyType property);
    void channelIdChanged(int channelId);

private slots:
    void update();

private:
    PropertyType m_property = Name;
    int m_channelId = 0;
    QQmlProperty m_target;
};
