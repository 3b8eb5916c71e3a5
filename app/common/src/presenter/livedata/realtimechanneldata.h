#pragma once

#include "channelaging.h"
#include "liveslots.h"
#include "livevalues.h"

#include <QList>
#include <QObject>
#include <QVariant>

class ChannelManager;
class QTimer;

/// The latest value and freshness of every channel reported since start-up: the one store that
/// single-channel views read live values from. Values are kept exactly as they arrived.
class RealtimeChannelData : public QObject
{
    Q_OBJECT

public:
    enum ChannelStatus { Active = ChannelAging::Active, Stale = ChannelAging::Stale,
                         TimedOut = ChannelAging::TimedOut };
    Q_ENUM(ChannelStatus)

    explicit RealtimeChannelData(ChannelManager *manager, QObject *parent = nullptr,
                                 ChannelAging::Clock clock = {});

    /// The status of one channel computed now, not the one recorded at the last scan.
    ChannelStatus channelStatus(TavrelId::Raw id) const;
    ChannelManager *channelManager() const { return m_manager; }
    bool isStatusTimerActive() const;

signals:
    void realtimeChannelValuesChanged(qulonglong monotonicTimestampMs, const LiveValues &newValues);
    void realtimeChannelStatusChanged();

public slots:
    void realtimeChannelValuesUpdate(qulonglong monotonicTimestampMs, const LiveValues &newValues);
    QVariant getChannelValue(TavrelId::Raw channelId) const;
    void setStatusAgingPaused(bool paused);

private slots:
    void scanChannelStatus();

private:
    ChannelStatus statusAt(TavrelId::Raw id, qint64 nowMs) const;

    // What the store holds of one channel: kept together, so that a value costs one look-up.
    struct Channel
    {
        TavrelId::Raw id = 0;
        QVariant value;
        qint64 lastUpdateMs = 0;
        ChannelStatus status = TimedOut; ///< as of the last value or scan
    };

    // Every channel in the order it first arrived, each at its slot.
    QList<Channel> m_channels;
    LiveSlots m_slots;
    ChannelAging m_aging;
    QTimer *m_statusTimer;
    ChannelManager *m_manager;
};
