/*
 * Adds four preference roles to the rows of a source model, row for row. data() takes the ids from
 * the source row and asks the channel manager, storing nothing, so a read gives the manager's
 * current state; other roles pass through to the source.
 */
#include "channelpreferenceslistmodel.h"

#include "channelmanager.h"
#include "channelpreferencespresenter.h"
#include "channelroles.h"

ChannelPreferencesListModel::ChannelPreferencesListModel(ChannelPreferencesPresenter *presenter,
                                                         QObject *parent)
    : QIdentityProxyModel(parent), m_presenter(presenter)
{
}

ChannelPreferencesListModel::~ChannelPreferencesListModel() = default;

QVariant ChannelPreferencesListModel::data(const QModelIndex &index, int role) const
{
    // Without a source there is no row to take a channel id from.
    if (!sourceModel())
        return {};
    const QModelIndex source = mapToSource(index);
    const ChannelManager *manager = m_presenter->channelManager();
    switch (role) {
    case AvailableUnitsRole: {
        // Only units the base unit converts into can be applied: an override is always a
        // conversion of the base value. The base unit itself is offered to go back to it.
        const UnitConversion &conversions = manager->unitConversions();
        const uint base = source.data(ChannelRoles::BaseUnitsId).toUInt();
        const uint shown = source.data(ChannelRoles::UnitsId).toUInt();
        QStringList symbols;
        const QSet<uint> targets = conversions.availableConversions(base);
        // With base 1 and targets 2 and 3, a channel shown in 2 offers 1 and 3, and one shown in 1
        // offers 2 and 3. The set has no fixed order, so only the base symbol has a sure place,
        // the first.
        if (shown != base && !targets.isEmpty())
            symbols.append(conversions.unitSymbol(int(base)));
        for (uint target : targets) {
            if (target != shown)
                symbols.append(conversions.unitSymbol(int(target)));
        }
        return symbols;
    }
    case LowpassFilterHzRole:
        return manager->lowpassFrequency(source.data(ChannelRoles::ChannelId).toUInt());
    case DecimalPlacesRole:
        return manager->decPlaces(source.data(ChannelRoles::ChannelId).toUInt());
    case ExportEnabledRole:
        return manager->exportEnabled(source.data(ChannelRoles::ChannelId).toUInt());
    default:
        return QIdentityProxyModel::data(index, role);
    }
}

QHash<int, QByteArray> ChannelPreferencesListModel::roleNames() const
{
    // insert() replaces the name under an equal number, so the added roles, 284 to 287, must not
    // meet a role number of the source.
    QHash<int, QByteArray> names =
            sourceModel() ? sourceModel()->roleNames() : QHash<int, QByteArray>();
    names.insert(AvailableUnitsRole, "availableUnits");
    names.insert(LowpassFilterHzRole, "lowpassFilterHz");
    names.insert(DecimalPlacesRole, "decimalPlaces");
    names.insert(ExportEnabledRole, "exportEnabled");
    return names;
}

#include "moc_channelpreferenceslistmodel.cpp"
