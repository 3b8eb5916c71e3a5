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
    const auto last = m_lastUpdateMs.constFind(id);
    return ChannelStatus(ChannelAging::status(
            m_manager->neverStale(id),
            last == m_lastUpdateMs.cend() ? std::nullopt : std::optional<qint64>(*last), nowMs));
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
        const auto recorded = m_channelStatuses.constFind(id);
        const ChannelStatus oldStatus =
                recorded != m_channelStatuses.cend() ? *recorded : statusAt(id, now);
        m_latestValues.insert(id, value);
        m_lastUpdateMs.insert(id, now);
        const ChannelStatus newStatus = statusAt(id, now);
        m_channelStatuses.insert(id, newStatus);
        statusChanged = statusChanged || oldStatus != newStatus;
    }
    if (!m_statusTimer->isActive() && !m_lastUpdateMs.isEmpty())
        m_statusTimer->start();
    if (statusChanged)
        emit realtimeChannelStatusChanged();
    emit realtimeChannelValuesChanged(monotonicTimestampMs, newValues);
}

QVariant RealtimeChannelData::getChannelValue(TavrelId::Raw channelId) const
{
    return m_latestValues.value(channelId);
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
    for (auto it = m_lastUpdateMs.begin(); it != m_lastUpdateMs.end(); ++it)
        *it += span;
}

void RealtimeChannelData::scanChannelStatus()
{
    if (m_aging.isPaused())
        return;
    const qint64 now = m_aging.nowMs();
    bool changed = false;
    for (auto it = m_lastUpdateMs.cbegin(); it != m_lastUpdateMs.cend(); ++it) {
        const ChannelStatus status = statusAt(it.key(), now);
        ChannelStatus &recorded = m_channelStatuses[it.key()];
        if (recorded != status) {
            recorded = status;
            changed = true;
        }
    }
    if (changed)
        emit realtimeChannelStatusChanged();
}
