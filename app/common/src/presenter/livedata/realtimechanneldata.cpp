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

RealtimeChannelData::ChannelStatus RealtimeChannelData::statusAt(TavrelId::Raw id,
                                                                 qint64 nowMs) const
{
    const auto channel = m_channels.constFind(id);
    return ChannelStatus(ChannelAging::status(m_manager->neverStale(id),
                                              channel == m_channels.cend()
                                                      ? std::nullopt
                                                      : std::optional<qint64>(channel->lastUpdateMs),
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
    for (const auto &[tavrelId, value] : newValues) {
        const TavrelId::Raw id = tavrelId.raw();
        auto channel = m_channels.find(id);
        const ChannelStatus oldStatus = channel != m_channels.end() ? channel->status
                                                                    : statusAt(id, now);
        if (channel == m_channels.end())
            channel = m_channels.insert(id, Channel());
        channel->value = value;
        channel->lastUpdateMs = now;
        // A value that arrives now is fresh, whatever the channel's ageing rule.
        channel->status = Active;
        statusChanged = statusChanged || oldStatus != Active;
    }
    if (!m_statusTimer->isActive() && !m_channels.isEmpty())
        m_statusTimer->start();
    if (statusChanged)
        emit realtimeChannelStatusChanged();
    emit realtimeChannelValuesChanged(monotonicTimestampMs, newValues);
}

QVariant RealtimeChannelData::getChannelValue(TavrelId::Raw channelId) const
{
    return m_channels.value(channelId).value;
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
    for (Channel &channel : m_channels)
        channel.lastUpdateMs += span;
}

void RealtimeChannelData::scanChannelStatus()
{
    if (m_aging.isPaused())
        return;
    const qint64 now = m_aging.nowMs();
    bool changed = false;
    for (auto it = m_channels.begin(); it != m_channels.end(); ++it) {
        const ChannelStatus status = ChannelStatus(ChannelAging::status(
                m_manager->neverStale(it.key()), it->lastUpdateMs, now));
        if (it->status != status) {
            it->status = status;
            changed = true;
        }
    }
    if (changed)
        emit realtimeChannelStatusChanged();
}

#include "moc_realtimechanneldata.cpp"
