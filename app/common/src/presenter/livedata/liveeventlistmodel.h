#pragma once

#include "livevalues.h"

#include <functional>

#include <QAbstractListModel>
#include <QList>

class ChannelManagerCommon;

/// The newest event occurrences the display reported, newest first, at most ten, each with the
/// wall-clock time at which it arrived.
class LiveEventListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    /// Milliseconds since the Unix epoch (UTC); tests give their own.
    using WallClock = std::function<qint64()>;

    static constexpr int MaxRows = 10;

    enum Role { NameRole = Qt::UserRole, ChannelIdRole, TimeStampRole };

    explicit LiveEventListModel(ChannelManagerCommon *manager, WallClock clock = {});

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void clear();
    void updateEvents(qulonglong monotonicTimestampMs, const LiveValues &events);

private:
    struct LiveEventRow
    {
        TavrelId channelId;
        qint64 timeStamp = 0;
    };

    /// Puts the first count entries of kept on top of a full list, pushing out as many rows.
    void shiftIn(const QList<LiveEventRow> &kept, qsizetype count);

    QList<LiveEventRow> m_rows;
    ChannelManagerCommon *m_manager;
    WallClock m_clock;
};
