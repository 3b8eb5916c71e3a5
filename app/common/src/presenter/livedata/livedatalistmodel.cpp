/*
 * Keeps the latest value of each live channel in arrival order and shows the channels as sorted
 * rows. A batch enters through updateValues, which writes the values into the store by slot, then
 * either puts in new rows or reports the existing ones as changed. The slot index leads from an id
 * to its place in the store, while the row list holds ids only, so putting in rows never moves a
 * channel. A repeating scan reports statuses that aged; it and the data reads take their time from
 * the same clock, which can be paused.
 */
#include "livedatalistmodel.h"

#include "channelmanager.h"

#include <algorithm>

#include <QTimer>

LiveDataListModel::LiveDataListModel(ChannelManager *manager, QObject *parent,
                                     ChannelAging::Clock clock)
    : QAbstractListModel(parent),
      m_aging(std::move(clock)),
      m_statusTimer(new QTimer(this)),
      m_manager(manager)
{
    qRegisterMetaType<LiveValues>("QVector<QPair<TavrelId,QVariant>>");

    m_statusTimer->setInterval(ChannelAging::ScanIntervalMs);
    connect(m_statusTimer, &QTimer::timeout, this, &LiveDataListModel::scanChannelStatus);

    connect(m_manager, &ChannelManagerCommon::channelPropertiesChanged, this, [this] {
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1), { NameRole, UnitsRole });
    });
    connect(m_manager, &ChannelManagerCommon::channelChanged, this, [this](TavrelId id) {
        for (int row = 0; row < m_rows.size(); ++row) {
            if (m_rows.at(row) == id)
                emit dataChanged(index(row), index(row), { NameRole, UnitsRole });
        }
    });
    // The value's text is reported along with the units, since the manager makes it on each read
    // and it is not stored here.
    connect(m_manager, &ChannelManagerCommon::channelUnitsChanged, this, [this](TavrelId id) {
        for (int row = 0; row < m_rows.size(); ++row) {
            if (m_rows.at(row) == id)
                emit dataChanged(index(row), index(row), { ValueRole, UnitsRole });
        }
    });
}

int LiveDataListModel::rowCount(const QModelIndex &parent) const
{
    // The rows announced: a batch's new channels are held before their rows are put in.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant LiveDataListModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const TavrelId id = m_rows.at(index.row());
    switch (role) {
    case NameRole:
        return m_manager->name(id.raw());
    case ValueRole: {
        const Channel *channel = channelOf(id);
        return m_manager->displayValue(id.raw(), channel ? channel->value : QVariant(), true);
    }
    case UnitsRole:
        return m_manager->units(id.raw());
    case ChannelIdRole:
        return uint(id.raw());
    case AccessLevelRole:
        return m_manager->accessLevel(id.raw());
    case StatusRole:
        // Computed at the moment of reading, so it can be ahead of the status recorded by the last
        // scan; the recorded one only decides when a change is announced.
        return statusAt(id, m_aging.nowMs());
    default:
        return {};
    }
}

QHash<int, QByteArray> LiveDataListModel::roleNames() const
{
    static const QHash<int, QByteArray> names {
        { NameRole, "name" },           { ValueRole, "value" },
        { UnitsRole, "units" },         { ChannelIdRole, "channelID" },
        { AccessLevelRole, "accessLevel" }, { StatusRole, "status" },
    };
    return names;
}

bool LiveDataListModel::isStatusTimerActive() const
{
    return m_statusTimer->isActive();
}

int LiveDataListModel::statusAt(TavrelId id, qint64 nowMs) const
{
    const Channel *channel = channelOf(id);
    return ChannelAging::status(m_manager->neverStale(id.raw()),
                                channel ? std::optional<qint64>(channel->lastUpdateMs)
                                        : std::nullopt,
                                nowMs);
}

const LiveDataListModel::Channel *LiveDataListModel::channelOf(TavrelId id) const
{
    const int slot = m_slots.find(id.raw());
    return slot < 0 ? nullptr : &m_channels.at(slot);
}

void LiveDataListModel::updateValues(qulonglong, const LiveValues &values)
{
    // During a pause this is the frozen time, so values that arrive then count as arriving at the
    // moment of pausing.
    const qint64 now = m_aging.nowMs();
    const qsizetype oldCount = m_channels.size();
    for (qsizetype position = 0; position < values.size(); ++position) {
        const auto &[id, value] = values.at(position);
        int slot = m_slots.find(position, id.raw());
        if (slot < 0) {
            slot = int(m_channels.size());
            m_channels.append(Channel { id });
            m_slots.insert(position, id.raw(), slot);
        }
        // The reference is taken after the append, which may move the list's storage.
        Channel &channel = m_channels[slot];
        channel.value = value;
        channel.lastUpdateMs = now;
        // A value that arrives now is fresh, whatever the channel's ageing rule.
        channel.status = ChannelAging::Active;
    }
    // Starting a running QTimer begins its interval anew, so without this check batches closer
    // together than 250 ms would keep the scan from ever running.
    if (!m_statusTimer->isActive() && !m_channels.isEmpty())
        m_statusTimer->start();

    // The loop above only adds channels, so a different size means at least one new id.
    if (m_channels.size() != oldCount)
        insertNewRows();
    else if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), { ValueRole, StatusRole });
}

void LiveDataListModel::insertNewRows()
{
    QList<TavrelId> sorted;
    sorted.reserve(m_channels.size());
    for (const Channel &channel : std::as_const(m_channels))
        sorted.append(channel.id);
    std::stable_sort(sorted.begin(), sorted.end());
    // This sort is stable, so ids with the same base id keep the whole-id order of the first sort.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](TavrelId a, TavrelId b) { return a.baseId() < b.baseId(); });
    // The channels shown stay in their order among the new ones: each run of new channels is put
    // in where it stands, the rows around it kept.
    const int before = int(m_rows.size());
    int row = 0;
    // Walks both lists together, relying on m_rows being a part of sorted in the same order. With
    // rows A, D and sorted A, B, C, D: A matches, B and C form one run put in as rows 1 to 2, and
    // D then matches at row 3.
    for (qsizetype next = 0; next < sorted.size();) {
        if (row < m_rows.size() && m_rows.at(row) == sorted.at(next)) {
            ++row;
            ++next;
            continue;
        }
        qsizetype end = next;
        while (end < sorted.size() && !(row < m_rows.size() && m_rows.at(row) == sorted.at(end)))
            ++end;
        beginInsertRows(QModelIndex(), row, row + int(end - next) - 1);
        for (qsizetype k = next; k < end; ++k)
            m_rows.insert(row + (k - next), sorted.at(k));
        endInsertRows();
        row += int(end - next);
        next = end;
    }
    // The values of the channels shown before came with the new ones.
    if (before > 0)
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), { ValueRole, StatusRole });
}

void LiveDataListModel::scanChannelStatus()
{
    // The timer keeps ticking during a pause and its ticks are passed over, so scanning goes on by
    // itself after the clock resumes.
    if (m_aging.isPaused())
        return;
    if (m_rows.isEmpty()) {
        m_statusTimer->stop();
        return;
    }
    const qint64 now = m_aging.nowMs();
    for (int row = 0; row < m_rows.size(); ++row) {
        const TavrelId id = m_rows.at(row);
        // Rows are built from m_channels and clear() empties both, so each row's id has a slot
        // here.
        Channel &channel = m_channels[m_slots.find(id.raw())];
        const int status = ChannelAging::status(m_manager->neverStale(id.raw()),
                                                channel.lastUpdateMs, now);
        if (channel.status != status) {
            channel.status = status;
            emit dataChanged(index(row), index(row), { StatusRole });
        }
    }
}

void LiveDataListModel::setStatusAgingPaused(bool paused)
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
    // Moving the updates forward by the pause keeps the ages: a value from 1000, paused at 2000
    // and resumed at 7000, moves to 6000 and is still 1000 ms old.
    for (Channel &channel : m_channels)
        channel.lastUpdateMs += span;
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), { StatusRole });
}

void LiveDataListModel::clear()
{
    // The next batch with values starts the timer again.
    m_statusTimer->stop();
    // Taken out as rows: a view keeps its own, and drops those it was still making with them.
    const bool removing = !m_rows.isEmpty();
    if (removing)
        beginRemoveRows(QModelIndex(), 0, int(m_rows.size()) - 1);
    // Store, slot index and rows are emptied together: a slot left behind would point past the end
    // of the store.
    m_channels.clear();
    m_slots.clear();
    m_rows.clear();
    if (removing)
        endRemoveRows();
}

QList<TavrelId> LiveDataListModel::allChannelIds() const
{
    return m_rows;
}

QVariantList LiveDataListModel::channelIds() const
{
    QVariantList ids;
    ids.reserve(m_rows.size());
    for (TavrelId id : m_rows)
        ids.append(id.raw());
    return ids;
}

#include "moc_livedatalistmodel.cpp"
