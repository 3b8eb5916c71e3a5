#pragma once

#include "realtimechanneldata.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QPointer>

#include <optional>

/// The PIDs a vehicle reports as supported for one OBD-II service, from the service's channels of
/// its 32-bit masks of the ranges from PID 0x00, 0x20, … (one channel each, in that order): the
/// most significant bit of a range's mask stands for the range's first PID plus 1. A mask not
/// received yet adds none. The display numbers a service's channels by the service: the channel
/// of its instance (its position plus 1) of each channel of the first service. Kept current by
/// the realtime value store.
class SupportedPids : public QObject
{
    Q_OBJECT
    Q_PROPERTY(RealtimeChannelData *realTimeDataSource READ realTimeDataSource WRITE
                       setRealTimeDataSource NOTIFY realTimeDataSourceChanged)
    /// The channels of the ranges' masks of the first service, by their ids.
    Q_PROPERTY(QList<int> maskChannels READ maskChannels WRITE setMaskChannels NOTIFY
                       maskChannelsChanged)
    /// The service's position among the client's 16; none outside them.
    Q_PROPERTY(int service READ service WRITE setService NOTIFY serviceChanged)
    /// In ascending order.
    Q_PROPERTY(QList<int> pids READ pids NOTIFY pidsChanged)
    /// The PIDs as a page lists them: "0x0C, 0x1F, 0xA6" (upper-case hexadecimal digits, two at
    /// least).
    Q_PROPERTY(QString text READ text NOTIFY pidsChanged)

public:
    /// The PIDs the masks of the ranges, in order, report; a range without a mask reports none.
    static QList<int> pidsOf(const QList<std::optional<quint32>> &masks);

    explicit SupportedPids(QObject *parent = nullptr);

    RealtimeChannelData *realTimeDataSource() const { return m_store; }
    void setRealTimeDataSource(RealtimeChannelData *store);
    QList<int> maskChannels() const { return m_maskChannels; }
    void setMaskChannels(const QList<int> &channels);
    int service() const { return m_service; }
    void setService(int service);
    QList<int> pids() const { return m_pids; }
    QString text() const;

signals:
    void realTimeDataSourceChanged();
    void maskChannelsChanged();
    void serviceChanged();
    void pidsChanged();

private:
    void read();

    QPointer<RealtimeChannelData> m_store;
    QList<int> m_maskChannels;
    int m_service = -1;
    QList<int> m_pids;
};
