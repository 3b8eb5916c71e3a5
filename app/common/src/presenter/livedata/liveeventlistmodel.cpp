/*
 * Keeps a short list of event occurrences and stamps them from the wall clock as they arrive.
 * updateEvents turns each batch around, grows the list by row insertion while there is room and,
 * once it is full, overwrites the rows in place through shiftIn. Names are not stored but asked of
 * the manager on each read, so its signals lead only to change reports.
 */
#include "liveeventlistmodel.h"

#include "channelmanagercommon.h"

#include <QDateTime>

LiveEventListModel::LiveEventListModel(ChannelManagerCommon *manager, WallClock clock)
    : m_manager(manager),
      m_clock(clock ? std::move(clock) : WallClock([] { return QDateTime::currentMSecsSinceEpoch(); }))
{
    m_rows.reserve(MaxRows);
    connect(m_manager, &ChannelManagerCommon::channelPropertiesChanged, this, [this] {
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1),
                             { ChannelIdRole, NameRole, TimeStampRole });
    });
    connect(m_manager, &ChannelManagerCommon::channelChanged, this, [this](TavrelId id) {
        for (int row = 0; row < m_rows.size(); ++row) {
            if (m_rows.at(row).channelId == id)
                emit dataChanged(index(row), index(row), { NameRole });
        }
    });
}

int LiveEventListModel::rowCount(const QModelIndex &) const
{
    return int(m_rows.size());
}

QVariant LiveEventListModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const LiveEventRow &row = m_rows.at(index.row());
    switch (role) {
    case NameRole:
        return m_manager->name(row.channelId.raw());
    case ChannelIdRole:
        return uint(row.channelId.raw());
    case TimeStampRole:
        return row.timeStamp;
    default:
        return {};
    }
}

QHash<int, QByteArray> LiveEventListModel::roleNames() const
{
    static const QHash<int, QByteArray> names {
        { NameRole, "name" }, { ChannelIdRole, "channelID" }, { TimeStampRole, "timeStamp" }
    };
    return names;
}

void LiveEventListModel::clear()
{
    if (m_rows.isEmpty())
        return;
    // Taken out as rows: a view keeps its own, and drops those it was still making with them.
    beginRemoveRows(QModelIndex(), 0, int(m_rows.size()) - 1);
    m_rows.clear();
    endRemoveRows();
}

void LiveEventListModel::updateEvents(qulonglong, const LiveValues &events)
{
    if (events.isEmpty())
        return;
    // Read once, so all events of a batch carry the same time.
    const qint64 now = m_clock();
    QList<LiveEventRow> kept;
    kept.reserve(MaxRows);
    // Read from the back, so that the batch's last event comes first; of more than ten, the
    // earlier ones are dropped.
    for (auto it = events.crbegin(); it != events.crend() && kept.size() < MaxRows; ++it)
        kept.append({ it->first, now });

    const qsizetype n = kept.size();
    const qsizetype r = m_rows.size();
    if (r + n <= MaxRows) {
        beginInsertRows({}, 0, int(n) - 1);
        m_rows = kept + m_rows;
        endInsertRows();
        return;
    }
    if (r == MaxRows) {
        shiftIn(kept, n);
        return;
    }
    // Fill the free places first, by insertion, then shift the rest in.
    const qsizetype k = MaxRows - r;
    // With 7 rows and 5 events, k is 3: the last 3 of kept go in as rows, making 10, then shiftIn
    // puts the first 2 on top and the two oldest rows fall off.
    beginInsertRows({}, 0, int(k) - 1);
    m_rows = kept.mid(n - k) + m_rows;
    endInsertRows();
    shiftIn(kept, n - k);
}

void LiveEventListModel::shiftIn(const QList<LiveEventRow> &kept, qsizetype count)
{
    // The row count stays at ten, so the rows are reported as changed, not inserted; the empty
    // role list means all roles.
    m_rows = kept.first(count) + m_rows.first(MaxRows - count);
    emit dataChanged(index(0), index(MaxRows - 1), {});
}

#include "moc_liveeventlistmodel.cpp"
