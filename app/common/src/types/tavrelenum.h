/*
 * Packs an enumeration number and a user flag into one 32-bit value that is compared, ordered and
 * hashed as a plain integer. make() builds it from the two parts and the accessors mask them out
 * again.
 */
#pragma once

#include <QDebug>
#include <QMetaType>
#include <QObject>

#include <compare>

/// An enumeration identifier: bits 0-19 the enumeration number, bit 20 set for a user enumeration.
class TavrelEnum
{
    Q_GADGET

public:
    using Raw = quint32;

    static constexpr Raw NumberMask = 0x000FFFFFu;
    static constexpr Raw UserBit = 1u << 20;

    constexpr TavrelEnum() = default;
    constexpr explicit TavrelEnum(Raw raw) : m_raw(raw) { }

    // Bits of number above the mask are dropped, so they cannot set the user flag: make(0x100005,
    // false) gives number 5, not a user enumeration.
    static constexpr TavrelEnum make(quint32 number, bool user)
    {
        return TavrelEnum((number & NumberMask) | (user ? UserBit : 0u));
    }

    constexpr Raw raw() const { return m_raw; }
    constexpr quint32 number() const { return m_raw & NumberMask; }
    constexpr bool isUser() const { return m_raw & UserBit; }
    // Tests the whole raw value, so number 0 with the user bit set is valid.
    constexpr bool isValid() const { return m_raw != 0; }

    friend constexpr bool operator==(TavrelEnum a, TavrelEnum b) { return a.m_raw == b.m_raw; }
    friend constexpr std::strong_ordering operator<=>(TavrelEnum a, TavrelEnum b)
    {
        return a.m_raw <=> b.m_raw;
    }

private:
    Raw m_raw = 0;
};

inline size_t qHash(TavrelEnum e, size_t seed = 0) noexcept
{
    return qHash(e.raw(), seed);
}

QDebug operator<<(QDebug dbg, TavrelEnum e);

Q_DECLARE_METATYPE(TavrelEnum)
