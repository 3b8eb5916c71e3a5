/*
 * Passes the preference requests of a page on to the channel manager and gives the page a model of
 * the fixed channels to show. It keeps no preference itself: the setters log and forward, and the
 * model reads the values back from the same manager through channelManager(). The manager is not
 * owned here and must outlive the presenter's use of it.
 */
#include "channelpreferencespresenter.h"

#include "channelmanager.h"
#include "channelpreferenceslistmodel.h"

#include <QDebug>

namespace {

// Ids that share a base id change the same unit, filter or decimal setting, because those setters
// pass this value and not the id they were given.
uint baseIdOf(uint channelId)
{
    return TavrelId(channelId).baseId();
}

}

ChannelPreferencesPresenter::ChannelPreferencesPresenter(ChannelManager *channelManager,
                                                         QObject *parent)
    : QObject(parent), m_channelManager(channelManager),
      m_model(new ChannelPreferencesListModel(this, this))
{
    // The model got this presenter while it was still being built and only stored the pointer. The
    // source is set here, once m_channelManager can be read through it.
    m_model->setSourceModel(m_channelManager->fixedChannels());
    m_channels = m_model;
    emit channelsChanged(m_channels);
}

void ChannelPreferencesPresenter::overrideChannelUnit(uint channelId, const QString &newUnitName)
{
    qInfo() << "Unit change request" << channelId << newUnitName;
    m_channelManager->setUnitOverride(baseIdOf(channelId), newUnitName);
}

void ChannelPreferencesPresenter::overrideUnit(const QString &oldUnitName,
                                               const QString &newUnitName)
{
    qInfo() << "Unit change request" << oldUnitName << newUnitName;
    m_channelManager->overrideUnit(oldUnitName, newUnitName);
}

QStringList ChannelPreferencesPresenter::conversionsForUnitName(const QString &unit) const
{
    const UnitConversion &conversions = m_channelManager->unitConversions();
    const int id = conversions.unitId(unit);
    // Tested before the cast, since uint(-1) would become 4294967295 and be looked up as a unit
    // id.
    if (id == -1)
        return {};
    QStringList symbols;
    // The set has no fixed order, so neither has the returned list.
    const QSet<uint> targets = conversions.availableConversions(uint(id));
    for (uint target : targets)
        symbols.append(conversions.unitSymbol(int(target)));
    return symbols;
}

void ChannelPreferencesPresenter::overrideLowpassFilterHz(uint channelId, double hz)
{
    qInfo() << "Lowpass filter change request" << channelId << hz;
    m_channelManager->setLowpassFilter(baseIdOf(channelId), hz);
}

void ChannelPreferencesPresenter::clearLowpassFilterHz(uint channelId)
{
    qInfo() << "Lowpass filter clear request" << channelId;
    m_channelManager->clearLowpassFilter(baseIdOf(channelId));
}

void ChannelPreferencesPresenter::resetAllFilters()
{
    qInfo() << "Reset all filters";
    m_channelManager->clearAllLowpassFilters();
}

void ChannelPreferencesPresenter::overrideDecimalPlaces(uint channelId, int places)
{
    qInfo() << "Decimal places change request" << channelId << places;
    m_channelManager->setDecimalPlaces(baseIdOf(channelId), places);
}

void ChannelPreferencesPresenter::resetDecimalPlaces(uint channelId)
{
    qInfo() << "Decimal places reset request" << channelId;
    m_channelManager->clearDecimalPlaces(baseIdOf(channelId));
}

void ChannelPreferencesPresenter::setExportEnabled(uint channelId, bool enabled)
{
    qInfo() << "Export enabled change request" << channelId << enabled;
    m_channelManager->setExportEnabled(channelId, enabled);
}

#include "moc_channelpreferencespresenter.cpp"
