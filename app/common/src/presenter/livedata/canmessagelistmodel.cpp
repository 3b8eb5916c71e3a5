/*
 * Keeps one table row for each pair of device and address, showing the latest frame and which of
 * its values changed. Frames come in directly through addMessage or through queueMessage, which
 * merges them per identifier in a mutex-guarded queue until takeQueued runs in the model's own
 * thread. Both ways meet in applyMessage, which inserts or updates the row. Rows stay sorted by
 * keyLess, on which the binary searches rely, and the number of rows per device is capped.
 */
#include "canmessagelistmodel.h"

#include <algorithm>

namespace {

// Orders by device first, then by address as a number: ("can0", 5) comes before ("can0", 10), and
// both before ("can1", 1).
bool keyLess(const QString &deviceA, int addressA, const QString &deviceB, int addressB)
{
    if (deviceA != deviceB)
        return deviceA < deviceB;
    return addressA < addressB;
}

} // namespace

CanMessageListModel::CanMessageListModel(QObject *parent) : QAbstractTableModel(parent) { }

void CanMessageListModel::setPaused(bool paused)
{
    if (m_paused == paused)
        return;
    m_paused = paused;
    // A second copy of the flag for queueMessage, which tests it before taking the mutex;
    // applyMessage tests m_paused, so frames already queued when the pause begins are dropped
    // there.
    m_intakePaused = paused;
    emit pausedChanged();
}

int CanMessageListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CanMessageListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CanMessageListModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_rows.size())
        return {};
    if (role == IsNumberRole)
        return index.column() > 0;
    const Row &row = m_rows.at(index.row());
    const int column = index.column();
    if (column == 0 || column == 1) {
        if (role == ValueRole)
            return column == 0 ? QVariant(row.device) : QVariant(row.address);
        if (role == ChangedRole)
            return false;
        return {};
    }
    // Columns 0 and 1 hold the device and the address, so column 2 shows item 0. A frame with
    // fewer values than there are columns leaves the remaining cells empty.
    const qsizetype item = column - 2;
    if (column < 2 || item >= row.items.size())
        return {};
    if (role == ValueRole)
        return row.items.at(item).value;
    if (role == ChangedRole)
        return row.items.at(item).changed;
    return {};
}

QHash<int, QByteArray> CanMessageListModel::roleNames() const
{
    static const QHash<int, QByteArray> names {
        { ValueRole, "value" }, { ChangedRole, "changed" }, { IsNumberRole, "isNumber" }
    };
    return names;
}

void CanMessageListModel::addMessage(const QString &device, int address, const QList<uint> &data)
{
    applyMessage(device, address, data, nullptr);
}

// `previous` is the frame to compare with when the queue merged several into one; null means
// comparing with what the row shows now.
void CanMessageListModel::applyMessage(const QString &device, int address,
                                       const QList<uint> &data, const QList<uint> *previous)
{
    if (m_paused)
        return;
    QList<Item> items;
    items.reserve(data.size());
    for (const uint value : data)
        items.append({ value, false });

    // The key sought is captured by the lambda, so the value argument is only a placeholder. The
    // result is the matching row or, without one, the position where a new row keeps the order.
    const auto found = std::lower_bound(m_rows.begin(), m_rows.end(), nullptr,
                                        [&](const Row &row, std::nullptr_t) {
                                            return keyLess(row.device, row.address, device,
                                                           address);
                                        });
    const int r = int(found - m_rows.begin());
    const bool exists = found != m_rows.end() && found->device == device
            && found->address == address;

    // Marks by position: {1, 5, 3} after {1, 2, 3} flags only the second value. When the lengths
    // differ, nothing is flagged.
    const auto markChanges = [&](const QList<uint> &before) {
        if (before.size() != data.size())
            return;
        for (qsizetype i = 0; i < data.size(); ++i)
            items[i].changed = data.at(i) != before.at(i);
    };

    if (!exists) {
        const int n = m_deviceRowCounts.value(device, 0);
        // The cap stops new identifiers only; rows that exist go on being updated.
        if (n >= MaxRowsPerDevice)
            return;
        // Two frames of a new identifier met in one hand-over: the row shows the later one with
        // its changes against the earlier, as it would have after both.
        if (previous)
            markChanges(*previous);
        beginInsertRows({}, r, r);
        m_rows.insert(r, Row { device, address, items });
        m_deviceRowCounts.insert(device, n + 1);
        endInsertRows();
        emit countChanged();
        if (n == 0)
            emit devicesChanged();
        return;
    }

    // If the row shows 1 and two frames with 2 were merged, comparing with the earlier one gives
    // "unchanged", the same as applying both in turn.
    if (previous) {
        markChanges(*previous);
    } else {
        QList<uint> stored;
        stored.reserve(found->items.size());
        for (const Item &item : std::as_const(found->items))
            stored.append(item.value);
        markChanges(stored);
    }
    found->items = std::move(items);
    // Covers all value columns, not just those of this frame, because a shorter frame empties
    // cells that the longer one before it had filled.
    emit dataChanged(index(r, 2), index(r, ColumnCount - 1), { ValueRole, ChangedRole });
}

void CanMessageListModel::clearMessages()
{
    if (m_rows.isEmpty())
        return;
    beginRemoveRows({}, 0, int(m_rows.size()) - 1);
    {
        // queueMessage reads and fills m_admitted under this mutex. Emptying it gives back the
        // places of the removed rows, so new identifiers can be admitted.
        QMutexLocker lock(&m_queueMutex);
        m_admitted.clear();
    }
    m_rows.clear();
    m_deviceRowCounts.clear();
    endRemoveRows();
    emit countChanged();
    emit devicesChanged();
}

// Holds at most one entry per identifier, with its last two frames: after A, B and C, `previous`
// is B and `latest` is C. Only the first entry of a batch posts a call to takeQueued.
void CanMessageListModel::queueMessage(const QString &device, int address, const QList<uint> &data)
{
    if (m_intakePaused)
        return;
    bool schedule = false;
    {
        QMutexLocker lock(&m_queueMutex);
        ++m_framesQueued;
        const QPair<QString, int> key(device, address);
        const auto found = m_pendingIndex.constFind(key);
        if (found != m_pendingIndex.cend()) {
            Pending &pending = m_pending[*found];
            pending.previous = std::move(pending.latest);
            pending.hasPrevious = true;
            pending.latest = data;
            ++m_framesCoalesced;
            return;
        }
        // An identifier takes its place here, before its row exists, which keeps the queue bounded
        // by the same cap as the table.
        QSet<int> &admitted = m_admitted[device];
        if (!admitted.contains(address)) {
            if (admitted.size() >= MaxRowsPerDevice)
                return;
            admitted.insert(address);
        }
        m_pendingIndex.insert(key, m_pending.size());
        m_pending.append({ device, address, data, {}, false });
        if (!m_takeScheduled) {
            m_takeScheduled = true;
            schedule = true;
        }
    }
    if (schedule)
        QMetaObject::invokeMethod(this, &CanMessageListModel::takeQueued, Qt::QueuedConnection);
}

void CanMessageListModel::takeQueued()
{
    QList<Pending> taken;
    {
        // The index holds positions in m_pending, so both must be emptied under one lock.
        // Resetting m_takeScheduled there lets the next frame post a new call.
        QMutexLocker lock(&m_queueMutex);
        taken.swap(m_pending);
        m_pendingIndex.clear();
        m_takeScheduled = false;
    }
    QList<const Pending *> rowless;
    // Runs without the mutex, so queueMessage is not held up while the rows change and their
    // signals are handled.
    for (const Pending &pending : std::as_const(taken)) {
        applyMessage(pending.device, pending.address, pending.latest,
                     pending.hasPrevious ? &pending.previous : nullptr);
        if (!hasRow(pending.device, pending.address))
            rowless.append(&pending);
    }
    if (rowless.isEmpty())
        return;
    // A frame dropped on its way (the table was paused meanwhile) left no row: its identifier
    // gives its place back, or the places would run out before the rows do. One that waits
    // again keeps it.
    QMutexLocker lock(&m_queueMutex);
    for (const Pending *pending : std::as_const(rowless)) {
        if (!m_pendingIndex.contains({ pending->device, pending->address }))
            m_admitted[pending->device].remove(pending->address);
    }
}

bool CanMessageListModel::hasRow(const QString &device, int address) const
{
    const auto found = std::lower_bound(m_rows.begin(), m_rows.end(), nullptr,
                                        [&](const Row &row, std::nullptr_t) {
                                            return keyLess(row.device, row.address, device,
                                                           address);
                                        });
    return found != m_rows.end() && found->device == device && found->address == address;
}

#include "moc_canmessagelistmodel.cpp"
