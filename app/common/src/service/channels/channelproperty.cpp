/*
 * Keeps one QML property showing a chosen piece of a channel's catalogue data. Changes to
 * channelId or property and the catalogue's own signals all end in update(), which reads the
 * catalogue afresh and writes the target, so no value is cached here. The setters may run before
 * setTarget, since writing to a target that is not yet valid has no effect.
 */
#include "channelproperty.h"

#include "channelmanagercommon.h"


ChannelProperty::ChannelProperty(QObject *parent) : QObject(parent)
{
    connect(this, &ChannelProperty::channelIdChanged, this, &ChannelProperty::update);
    connect(this, &ChannelProperty::propertyChanged, this, &ChannelProperty::update);
}

bool ChannelProperty::set_property(ChannelProperty::PropertyType property)
{
    // Returning early on an equal value emits no signal, so the target is not rewritten.
    if (m_property == property)
        return false;
    m_property = property;
    emit propertyChanged(m_property);
    return true;
}

bool ChannelProperty::set_channelId(int channelId)
{
    if (m_channelId == channelId)
        return false;
    m_channelId = channelId;
    emit channelIdChanged(m_channelId);
    return true;
}

void ChannelProperty::setTarget(const QQmlProperty &target)
{
    ChannelManagerCommon *catalogue = sharedChannelManager(this);
    if (!catalogue) {
        qCritical("ChannelProperty::setTarget: ChannelManager instance not found in QML context");
        Q_ASSERT_X(false, "ChannelProperty::setTarget",
                   "ChannelManager instance not found in QML context");
        return;
    }
    connect(catalogue, &ChannelManagerCommon::channelUnitsChanged, this, [this](TavrelId id) {
        // The signal concerns one channel, so others are ignored; the int held for QML is cast to
        // the raw id type first.
        if (id.raw() == TavrelId::Raw(m_channelId))
            update();
    });
    // Connected without an id filter, so each emission refreshes the target.
    connect(catalogue, &ChannelManagerCommon::channelPropertiesChanged, this,
            &ChannelProperty::update);
    connect(catalogue, &ChannelManagerCommon::channelChanged, this, [this](TavrelId id) {
        if (id.raw() == TavrelId::Raw(m_channelId))
            update();
    });
    // The target must be stored before update(), which then writes the first value.
    m_target = target;
    update();
}

void ChannelProperty::update()
{
    ChannelManagerCommon *catalogue = sharedChannelManager(this);
    if (!catalogue || !m_target.isValid()) {
        // With a valid target but no catalogue, this blanks the property rather than leaving an
        // old value.
        m_target.write(QString());
        return;
    }
    const auto id = TavrelId::Raw(m_channelId);
    switch (m_property) {
    case Name:
        m_target.write(catalogue->name(id));
        break;
    case Units:
        m_target.write(catalogue->units(id));
        break;
    case NameWithUnits: {
        // A channel without units reads as its name alone, never "Name ()".
        const QString units = catalogue->units(id);
        m_target.write(units.isEmpty() ? catalogue->name(id)
                                       : QStringLiteral("%1 (%2)").arg(catalogue->name(id), units));
        break;
    }
    case DecPlaces:
        m_target.write(catalogue->decPlaces(id));
        break;
    }
}

#include "moc_channelproperty.cpp"
