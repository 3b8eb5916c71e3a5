#include "dbcstartbit.h"

// Both walks are computed in closed form: a length read from a file or a document can be
// anything up to 2^31 - 1, and walking it bit by bit would stall the program.
//
// In big-endian order a bit's rank r = 8 x byte + (7 - bit) grows by one per step from the most
// towards the least significant bit, so a walk of n steps is r + n or r - n.

namespace DbcStartBit {

namespace {

qint64 rank(qint64 bit)
{
    return bit / 8 * 8 + 7 - bit % 8;
}

qint64 bitOfRank(qint64 r)
{
    return r / 8 * 8 + 7 - r % 8;
}

}

qint32 toDbc(qint32 bitStart, qint32 length)
{
    qint64 steps = length > 1 ? qint64(length) - 1 : 0;
    qint64 bit = bitStart;
    // Below zero the step is always +1 (C++ remainders are never 7 there).
    if (bit < 0) {
        const qint64 up = qMin(steps, -bit);
        bit += up;
        steps -= up;
    }
    if (steps == 0)
        return qint32(bit);
    const qint64 r = rank(bit);
    if (steps <= r)
        return qint32(bitOfRank(r - steps));
    // Past bit 7 of byte 0 the walk goes to -8 and climbs back to 7: a cycle of 16 steps.
    const qint64 inCycle = (steps - r) % 16;
    return inCycle == 0 ? 7 : qint32(inCycle - 9);
}

qint32 fromDbc(qint32 dbcStart, qint32 length)
{
    if (dbcStart < 0 || length <= 1)
        return dbcStart;
    const qint64 r = rank(dbcStart) + (qint64(length) - 1);
    return qint32(bitOfRank(r));
}

}
