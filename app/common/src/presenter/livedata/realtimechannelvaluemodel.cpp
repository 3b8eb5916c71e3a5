/*
 * Follows one channel of a store and offers its value, display text, units, validity and age flags
 * separately. A new channel id, a new store and the store's signals lead to the same update
 * methods, which read the current state afresh and take nothing from the signal's arguments. The
 * setters store and signal only a real change, so a refresh that finds the same state sends
 * nothing.
 */
#include "realtimechannelvaluemodel.h"

#include "channelmanager.h"

RealtimeChannelValueModel::RealtimeChannelValueModel(QObject *parent) : QObject(parent)
{
    connect(this, &RealtimeChannelValueModel::channelIdChanged, this,
            &RealtimeChannelValueModel::updateChannelValue);
    connect(this, &RealtimeChannelValueModel::channelIdChanged, this,
            &RealtimeChannelValueModel::updateChannelStatus);
    connect(this, &RealtimeChannelValueModel::channelIdChanged, this,
            &RealtimeChannelValueModel::updateUnits);
    // Connected directly, so the store's signals are hooked up and the values refreshed before
    // set_realTimeDataSource returns.
    connect(
            this, &RealtimeChannelValueModel::realTimeDataSourceChanged, this,
            [this](RealtimeChannelData *store) {
                if (store) {
                    connect(store, &RealtimeChannelData::realtimeChannelValuesChanged, this,
                            &RealtimeChannelValueModel::updateChannelValue, Qt::UniqueConnection);
                    connect(store, &RealtimeChannelData::realtimeChannelStatusChanged, this,
                            &RealtimeChannelValueModel::updateChannelStatus, Qt::UniqueConnection);
                    if (ChannelManagerCommon *manager = store->channelManager())
                        connect(manager, &ChannelManagerCommon::channelUnitsChanged, this,
                                &RealtimeChannelValueModel::channelManagerChannelUnitsChanging,
                                Qt::UniqueConnection);
                }
                // Runs for a null store too, so that taking the source away empties the value,
                // flags and units.
                updateChannelValue();
                updateChannelStatus();
                updateUnits();
            },
            Qt::DirectConnection);
}

bool RealtimeChannelValueModel::set_realTimeDataSource(RealtimeChannelData *realTimeDataSource)
{
    if (m_realTimeDataSource == realTimeDataSource)
        return false;
    m_realTimeDataSource = realTimeDataSource;
    emit realTimeDataSourceChanged(realTimeDataSource);
    return true;
}

bool RealtimeChannelValueModel::set_channelId(TavrelId::Raw channelId)
{
    if (m_channelId == channelId)
        return false;
    // Set before the signal, since the updates it starts read the member.
    m_channelId = channelId;
    emit channelIdChanged(channelId);
    return true;
}

void RealtimeChannelValueModel::updateChannelValue()
{
    // An id of 0 counts as no channel chosen and gives an invalid value, as does a channel the
    // store does not hold.
    const QVariant v = m_realTimeDataSource && m_channelId != 0
            ? m_realTimeDataSource->getChannelValue(m_channelId)
            : QVariant();
    if (!v.isValid()) {
        // Validity falls before the value is emptied and, below, rises after it is filled, so it
        // never covers an empty value.
        setValid(false);
        setValue({});
        setDisplayValue({});
        return;
    }
    const ChannelManagerCommon *manager = m_realTimeDataSource->channelManager();
    setValue(v);
    setDisplayValue(manager ? manager->displayValue(m_channelId, v, true) : v.toString());
    setValid(true);
}

void RealtimeChannelValueModel::updateChannelStatus()
{
    // With no channel to ask about, both flags are off; a chosen channel without a value goes to
    // the store and can be timed out.
    if (!m_realTimeDataSource || m_channelId == 0) {
        setStale(false);
        setTimedOut(false);
        return;
    }
    const RealtimeChannelData::ChannelStatus status =
            m_realTimeDataSource->channelStatus(m_channelId);
    // The flags change one after the other: going from Stale to TimedOut, staleChanged is sent
    // while both are off.
    setStale(status == RealtimeChannelData::Stale);
    setTimedOut(status == RealtimeChannelData::TimedOut);
}

void RealtimeChannelValueModel::updateUnits()
{
    const ChannelManagerCommon *manager =
            m_realTimeDataSource ? m_realTimeDataSource->channelManager() : nullptr;
    setUnits(manager ? manager->units(m_channelId) : QString());
}

void RealtimeChannelValueModel::channelManagerChannelUnitsChanging(TavrelId id)
{
    // The manager reports unit changes of any channel, so those of others are passed over.
    if (id.raw() == m_channelId)
        updateUnits();
}

void RealtimeChannelValueModel::setValue(const QVariant &value)
{
    // Validity is compared as well, so that a switch between an unset and a set value counts as a
    // change even if the two compare equal.
    if (m_value == value && m_value.isValid() == value.isValid())
        return;
    m_value = value;
    emit valueChanged(value);
}

void RealtimeChannelValueModel::setDisplayValue(const QString &displayValue)
{
    if (m_displayValue == displayValue)
        return;
    m_displayValue = displayValue;
    emit displayValueChanged(displayValue);
}

void RealtimeChannelValueModel::setUnits(const QString &units)
{
    if (m_units == units)
        return;
    m_units = units;
    emit unitsChanged(units);
}

void RealtimeChannelValueModel::setValid(bool valid)
{
    if (m_valid == valid)
        return;
    // As in the other setters, the member is stored first, so a listener that reads it back gets
    // the new state.
    m_valid = valid;
    emit validChanged(valid);
}

void RealtimeChannelValueModel::setStale(bool stale)
{
    if (m_stale == stale)
        return;
    m_stale = stale;
    emit staleChanged(stale);
}

void RealtimeChannelValueModel::setTimedOut(bool timedOut)
{
    if (m_timedOut == timedOut)
        return;
    m_timedOut = timedOut;
    emit timedOutChanged(timedOut);
}

#include "moc_realtimechannelvaluemodel.cpp"
