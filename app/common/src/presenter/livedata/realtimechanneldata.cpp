/*
 * Stores the last value, arrival time and status of each channel and tells listeners when they
 * change. realtimeChannelValuesUpdate writes a batch into the store by slot and passes it on,
 * while a timer scan turns the passing of time into status changes. Either raises at most one
 * status signal per run, without an id, after which a listener asks channelStatus about its own
 * channel. Channels are added but not removed, so a slot keeps its channel.
 */
#include "realtimechanneldata.h"

#include "channelmanager.h"

#include <QTimer>

RealtimeChannelData::RealtimeChannelData(ChannelManager *manager, QObject *parent,
                                         ChannelAging::Clock clock)
    : QObject(parent), m_aging(std::move(clock)), m_statusTimer(new QTimer(this)), m_manager(manager)
{
    registerLiveValueTypes();
    m_statusTimer->setInterval(ChannelAging::ScanIntervalMs);
    connect(m_statusTimer, &QTimer::timeout, this, &RealtimeChannelData::scanChannelStatus);
}

bool RealtimeChannelData::isStatusTimerActive() const
{
    return m_statusTimer->isActive();
}

// A channel without a slot has no last update, so it is TimedOut unless the manager says it never
// goes stale.
RealtimeChannelData::ChannelStatus RealtimeChannelData::statusAt(TavrelId::Raw id,
                                                                 qint64 nowMs) const
{
    const int slot = m_slots.find(id);
    return ChannelStatus(ChannelAging::status(
            m_manager->neverStale(id),
            slot < 0 ? std::nullopt : std::optional<qint64>(m_channels.at(slot).lastUpdateMs),
            nowMs));
}

RealtimeChannelData::ChannelStatus RealtimeChannelData::channelStatus(TavrelId::Raw id) const
{
    return statusAt(id, m_aging.nowMs());
}

void RealtimeChannelData::realtimeChannelValuesUpdate(qulonglong monotonicTimestampMs,
                                                      const LiveValues &newValues)
{
    const qint64 now = m_aging.nowMs();
    bool statusChanged = false;
    for (qsizetype position = 0; position < newValues.size(); ++position) {
        const auto &[tavrelId, value] = newValues.at(position);
        const TavrelId::Raw id = tavrelId.raw();
        int slot = m_slots.find(position, id);
        // For a new channel the status before this value is computed: TimedOut as a rule, but
        // Active for one that never goes stale, whose first value then raises no status signal.
        const ChannelStatus oldStatus = slot >= 0 ? m_channels.at(slot).status : statusAt(id, now);
        if (slot < 0) {
            slot = int(m_channels.size());
            m_channels.append(Channel { id });
            m_slots.insert(position, id, slot);
        }
        Channel &channel = m_channels[slot];
        channel.value = value;
        channel.lastUpdateMs = now;
        // A value that arrives now is fresh, whatever the channel's ageing rule.
        channel.status = Active;
        statusChanged = statusChanged || oldStatus != Active;
    }
    // A start while running would begin the 250 ms wait anew and let steady batches hold off the
    // scan.
    if (!m_statusTimer->isActive() && !m_channels.isEmpty())
        m_statusTimer->start();
    // Sent after the whole batch is stored, so listeners that read back see the new values and
    // times.
    if (statusChanged)
        emit realtimeChannelStatusChanged();
    emit realtimeChannelValuesChanged(monotonicTimestampMs, newValues);
}

QVariant RealtimeChannelData::getChannelValue(TavrelId::Raw channelId) const
{
    const int slot = m_slots.find(channelId);
    return slot < 0 ? QVariant() : m_channels.at(slot).value;
}

void RealtimeChannelData::setStatusAgingPaused(bool paused)
{
    if (paused == m_aging.isPaused())
        return;
    if (paused) {
        m_aging.pause();
        return;
    }
    const qint64 span = m_aging.resume();
    if (span <= 0)
        return;
    // Without this shift the pause would count as age, and channels that were Active before it
    // could come back TimedOut.
    for (Channel &channel : m_channels)
        channel.lastUpdateMs += span;
}

void RealtimeChannelData::scanChannelStatus()
{
    if (m_aging.isPaused())
        return;
    const qint64 now = m_aging.nowMs();
    bool changed = false;
    for (Channel &channel : m_channels) {
        const ChannelStatus status = ChannelStatus(ChannelAging::status(
                m_manager->neverStale(channel.id), channel.lastUpdateMs, now));
        if (channel.status != status) {
            channel.status = status;
            changed = true;
        }
    }
    if (changed)
        emit realtimeChannelStatusChanged();
}

#include "moc_realtimechanneldata.cpp"
