/*
 * Converts values of one channel between its base unit and the unit the catalogue shows, and
 * announces when that conversion may differ. Nothing is cached: each query asks the catalogue
 * anew, and unitChanged tells users to ask again. setCatalogue and classBegin both go through
 * follow, which swaps the catalogue together with its connections; changedFor then sorts out
 * signals of other base channels.
 */
#include "channelunits.h"

#include "channelmanager.h"

ChannelUnits::ChannelUnits(QObject *parent) : QObject(parent) { }

ChannelUnits::~ChannelUnits() = default;

void ChannelUnits::setChannelId(int channelId)
{
    if (m_channelId == channelId)
        return;
    m_channelId = channelId;
    emit channelIdChanged(m_channelId);
    emit unitChanged();
}

void ChannelUnits::setDelta(bool delta)
{
    if (m_delta == delta)
        return;
    m_delta = delta;
    emit deltaChanged(m_delta);
    emit unitChanged();
}

bool ChannelUnits::active() const
{
    return m_channelId != 0 && m_catalogue && m_catalogue->hasChannel(TavrelId::Raw(m_channelId));
}

QString ChannelUnits::symbol() const
{
    return active() ? m_catalogue->units(TavrelId::Raw(m_channelId)) : QString();
}

int ChannelUnits::places() const
{
    return active() ? m_catalogue->decPlaces(TavrelId::Raw(m_channelId)) : -1;
}

double ChannelUnits::toShown(double stored) const
{
    if (!active())
        return stored;
    const auto id = TavrelId::Raw(m_channelId);
    const double shown = m_catalogue->value(id, stored);
    // Taking off the converted zero removes the offset: with shown = 1.8 * stored + 32, a
    // difference of 10 gives 50 - 32 = 18.
    return m_delta ? shown - m_catalogue->value(id, 0) : shown;
}

double ChannelUnits::toStored(double shown) const
{
    if (!active())
        return shown;
    const auto id = TavrelId::Raw(m_channelId);
    const double stored = m_catalogue->rawValue(id, shown);
    // The same in reverse: 18 shown gives about -7.8, less -17.8 for zero, so 10.
    return m_delta ? stored - m_catalogue->rawValue(id, 0) : stored;
}

void ChannelUnits::setCatalogue(ChannelManager *catalogue)
{
    follow(catalogue);
}

void ChannelUnits::classBegin()
{
    // A catalogue set before this call is kept; only without one is the shared one looked up.
    if (!m_catalogue)
        follow(qobject_cast<ChannelManager *>(sharedChannelManager(this)));
}

void ChannelUnits::componentComplete() { }

void ChannelUnits::follow(ChannelManager *catalogue)
{
    if (m_catalogue == catalogue)
        return;
    // Handles never connected, or already disconnected, are simply passed over; a catalogue left
    // connected would go on signalling after its replacement.
    for (QMetaObject::Connection &connection : m_connections)
        disconnect(connection);
    m_catalogue = catalogue;
    if (catalogue) {
        const auto one = [this](TavrelId id) { changedFor(id.raw()); };
        m_connections[0] = connect(catalogue, &ChannelManagerCommon::channelUnitsChanged, this, one);
        m_connections[1] = connect(catalogue, &ChannelManagerCommon::channelDecimalPlacesChanged,
                                   this, one);
        m_connections[2] = connect(catalogue, &ChannelManagerCommon::channelChanged, this, one);
        m_connections[3] = connect(catalogue, &ChannelManagerCommon::channelPropertiesChanged, this,
                                   &ChannelUnits::unitChanged);
    }
    emit unitChanged();
}

void ChannelUnits::changedFor(quint32 id)
{
    // The catalogue keeps units and places per base channel: a change of one instance is a
    // change of every instance of its base.
    if (m_channelId != 0 && TavrelId(id).baseId() == TavrelId(TavrelId::Raw(m_channelId)).baseId())
        emit unitChanged();
}

#include "moc_channelunits.cpp"
