#pragma once

#include "channelaging.h"
#include "liveslots.h"
#include "livevalues.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>

class ChannelManager;
class QTimer;

/// Every live channel the display reported since the list was last cleared: name, value text,
/// units, id, access level and a status that ages while no new value arrives. Rows are ordered
/// by base id, then by the whole id.
class LiveDataListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        NameRole = Qt::UserRole,
        ValueRole,
        UnitsRole,
        ChannelIdRole,
        AccessLevelRole,
        StatusRole,
    };

    explicit LiveDataListModel(ChannelManager *manager, QObject *parent = nullptr,
                               ChannelAging::Clock clock = {});

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool isStatusTimerActive() const;

    /// The rows' channel ids, in the rows' order, as numbers.
    Q_INVOKABLE QVariantList channelIds() const;

public slots:
    void updateValues(qulonglong monotonicTimestampMs, const LiveValues &values);
    void setStatusAgingPaused(bool paused);
    void clear();
    QList<TavrelId> allChannelIds() const;

private slots:
    void scanChannelStatus();

private:
    /// Puts in the rows of the channels that came since the last batch, each in its place.
    void insertNewRows();
    int statusAt(TavrelId id, qint64 nowMs) const;

    // What the list holds of one channel: kept together, so that a value costs one look-up.
    struct Channel
    {
        TavrelId id;
        QVariant value;
        qint64 lastUpdateMs = 0;
        int status = ChannelAging::Active; ///< as of the last value or scan
    };

    // The channel `id`, or null.
    const Channel *channelOf(TavrelId id) const;

    // Every channel in the order it first arrived, each at its slot.
    QList<Channel> m_channels;
    LiveSlots m_slots;
    QList<TavrelId> m_rows;
    ChannelAging m_aging;
    QTimer *m_statusTimer;
    ChannelManager *m_manager;
};
