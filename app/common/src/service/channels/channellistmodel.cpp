/*
 * Presents a list of channel records, owned elsewhere, as a flat Qt list model. setChannels()
 * takes a pointer to the list and the number of rows to show, and data() reads the records through
 * that pointer on each call without copying them. The list must therefore outlive its use here,
 * and whoever changes it has to call setChannels() or notifyRowChanged() afterwards.
 */
#include "channellistmodel.h"

#include "channelroles.h"
#include "tavrelid.h"

ChannelListModel::ChannelListModel(QObject *parent) : QAbstractListModel(parent)
{
}

void ChannelListModel::setChannels(const QList<ChannelDefinition> *channels)
{
    // The old row count goes in beside the new one, and the function given last changes the
    // pointer and the count together. A null list means no rows.
    RowChanges::resizeRows(*this, m_rows, channels ? int(channels->size()) : 0, [this, channels] {
        m_channels = channels;
        m_rows = channels ? int(channels->size()) : 0;
    });
}

void ChannelListModel::notifyRowChanged(int row)
{
    // No roles are named, which tells views that any of them may have changed.
    const QModelIndex changed = index(row, 0);
    emit dataChanged(changed, changed);
}

int ChannelListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant ChannelListModel::data(const QModelIndex &index, int role) const
{
    // Both bounds are needed, as the list can already be shorter than the rows announced. With 10
    // rows announced and 8 records left, rows 8 and 9 give an empty value.
    if (!m_channels || !index.isValid() || index.row() >= m_rows || index.row() >= m_channels->size())
        return {};
    const ChannelDefinition &c = m_channels->at(index.row());
    const TavrelId id(c.id);
    switch (role) {
    case ChannelRoles::ChannelId:
        return uint(c.id);
    case ChannelRoles::BaseId:
        return uint(id.baseId());
    case ChannelRoles::InstanceId:
        return uint(id.index());
    case ChannelRoles::Name:
        return c.name;
    case ChannelRoles::Abbreviation:
        return c.abbreviation;
    case ChannelRoles::BaseUnits:
        return c.baseUnits;
    case ChannelRoles::BaseUnitsId:
        return uint(c.baseUnitsId);
    case ChannelRoles::Units:
        return c.units;
    case ChannelRoles::UnitsId:
        return uint(c.unitsId);
    case ChannelRoles::Quantity:
        return c.quantity;
    case ChannelRoles::Version:
        return 0;
    case ChannelRoles::IsEvent:
        return c.isEvent;
    case ChannelRoles::IsString:
        return c.isString;
    case ChannelRoles::IsPersistent:
        // A stored setting of the vehicle (not measured at run time) is what the pages edit as a
        // persistent value.
        return !c.isRuntime;
    case ChannelRoles::Category:
        return c.category;
    case ChannelRoles::Color:
        return c.color;
    case ChannelRoles::DecPlaces:
        return c.decPlaces;
    case ChannelRoles::DisplayMin:
        return c.displayMin;
    case ChannelRoles::DisplayMax:
        return c.displayMax;
    case ChannelRoles::WarningMin:
        return c.warningMin;
    case ChannelRoles::WarningMax:
        return c.warningMax;
    case ChannelRoles::Interpolate:
        return c.interpolate;
    case ChannelRoles::VariableName:
        return c.variableName;
    case ChannelRoles::AccessLevel:
        return c.accessLevel;
    case ChannelRoles::IsUser:
        return false;
    default:
        return {};
    }
}

QHash<int, QByteArray> ChannelListModel::roleNames() const
{
    return channelRoleNames();
}

#include "moc_channellistmodel.cpp"
