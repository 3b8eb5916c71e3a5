#pragma once

#include "tavrelid.h"

#include <QHash>
#include <QList>

/// Where a receiver of live batches keeps each channel: a slot number of the receiver's choosing,
/// found by the channel's place in the batch before. A display sends its channels in the same
/// order batch after batch, so most look-ups are one comparison in a list walked front to back
/// instead of a hash into memory that the batch before left cold.
class LiveSlots
{
public:
    /// The slot of channel `id`, standing at `position` of the current batch; -1 when it has none.
    int find(qsizetype position, TavrelId::Raw id)
    {
        if (position < m_order.size()) {
            const Place &place = m_order.at(position);
            if (place.id == id && place.slot >= 0)
                return place.slot;
        }
        const int slot = find(id);
        if (slot >= 0)
            remember(position, id, slot);
        return slot;
    }
    /// The slot of channel `id`, whatever its place; -1 when it has none.
    int find(TavrelId::Raw id) const { return m_slots.value(id, -1); }
    /// Gives channel `id` its slot; `position` is its place in the current batch, or -1.
    void insert(qsizetype position, TavrelId::Raw id, int slot)
    {
        m_slots.insert(id, slot);
        if (position >= 0)
            remember(position, id, slot);
    }
    void clear()
    {
        m_slots.clear();
        m_order.clear();
    }

private:
    struct Place
    {
        TavrelId::Raw id = 0;
        int slot = -1;
    };

    void remember(qsizetype position, TavrelId::Raw id, int slot)
    {
        if (position >= m_order.size())
            m_order.resize(position + 1);
        m_order[position] = Place { id, slot };
    }

    QHash<TavrelId::Raw, int> m_slots;
    QList<Place> m_order;
};
