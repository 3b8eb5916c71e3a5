#pragma once

#include <QtGlobal>

/// Start bits of big-endian signals. The configuration names a signal by its least significant
/// bit, a DBC file by its most significant one; both number the payload's bits as 8 x byte + bit,
/// bit 0 being a byte's least significant bit. Little-endian and one-bit signals need no
/// conversion and are returned unchanged.
namespace DbcStartBit {

/// The DBC start bit of a big-endian signal whose least significant bit is `bitStart`: the walk
/// from there up the byte and on to bit 0 of the byte before, `length` - 1 steps long.
qint32 toDbc(qint32 bitStart, qint32 length);

/// The least significant bit of a big-endian signal whose DBC start bit is `dbcStart`: the walk
/// down the byte and on to bit 7 of the byte after, `length` - 1 steps long. The result wraps
/// to 32 bits where the walk passes the end of the int32 range. DBC start bits carry no sign; a
/// negative one is returned unchanged.
qint32 fromDbc(qint32 dbcStart, qint32 length);

}
