/*
 * Keeps a base id, an index, a device number and four flags in one 32-bit value, so an id is
 * compared, ordered and hashed as a plain integer. make() packs the fields, and the accessors take
 * them out with the same masks and shifts. Bit 31 belongs to no field: make() leaves it clear, but
 * an id built from a raw value keeps it, and equality sees it.
 */
#pragma once

#include <QDebug>
#include <QHashFunctions>
#include <QMetaType>

#include <compare>
#include <cstdint>

/// A channel or event identifier: one 32-bit value whose bit fields name the channel.
class TavrelId
{
public:
    using Raw = quint32;

    static constexpr Raw BaseIdMask = 0x0000FFFFu;
    static constexpr Raw IndexMask = 0x00FF0000u;
    static constexpr int IndexShift = 16;
    static constexpr Raw VersionBit = 1u << 24;
    static constexpr Raw DeviceMask = 0x0E000000u;
    static constexpr int DeviceShift = 25;
    static constexpr Raw UserBit = 1u << 28;
    static constexpr Raw EventBit = 1u << 29;
    static constexpr Raw StringBit = 1u << 30;

    constexpr TavrelId() = default;
    constexpr explicit TavrelId(Raw raw) : m_raw(raw) { }

    // For example make(0x1234, 2, true, 3) gives 0x07021234: index 2 in bits 16-23, the version
    // bit, and device 3 in bits 25-27.
    static constexpr TavrelId make(quint16 baseId, quint8 index = 0, bool version = false,
                                   quint8 device = 0, bool user = false, bool event = false,
                                   bool string = false)
    {
        Raw r = baseId;
        r |= Raw(index) << IndexShift;
        if (version)
            r |= VersionBit;
        // The mask keeps the low three bits of device: 9 becomes 1 instead of spilling into the
        // user bit.
        r |= (Raw(device) << DeviceShift) & DeviceMask;
        if (user)
            r |= UserBit;
        if (event)
            r |= EventBit;
        if (string)
            r |= StringBit;
        return TavrelId(r);
    }

    constexpr Raw raw() const { return m_raw; }
    constexpr quint16 baseId() const { return quint16(m_raw & BaseIdMask); }
    constexpr quint8 index() const { return quint8((m_raw & IndexMask) >> IndexShift); }
    constexpr bool version() const { return m_raw & VersionBit; }
    constexpr quint8 device() const { return quint8((m_raw & DeviceMask) >> DeviceShift); }
    constexpr bool isUser() const { return m_raw & UserBit; }
    constexpr bool isEvent() const { return m_raw & EventBit; }
    constexpr bool isString() const { return m_raw & StringBit; }

    constexpr TavrelId withIndex(quint8 index) const
    {
        // The old index is cleared first, since OR-ing 1 onto 2 would give 3; the other bits stay.
        return TavrelId((m_raw & ~IndexMask) | (Raw(index) << IndexShift));
    }

    friend constexpr bool operator==(TavrelId a, TavrelId b) { return a.m_raw == b.m_raw; }
    friend constexpr std::strong_ordering operator<=>(TavrelId a, TavrelId b)
    {
        // Flags and device weigh more than index and base id here, so ids sharing a base id need
        // not sort next to each other.
        return a.m_raw <=> b.m_raw;
    }

private:
    Raw m_raw = 0;
};

inline size_t qHash(TavrelId id, size_t seed = 0) noexcept
{
    return qHash(id.raw(), seed);
}

QDebug operator<<(QDebug dbg, TavrelId id);

Q_DECLARE_METATYPE(TavrelId)
