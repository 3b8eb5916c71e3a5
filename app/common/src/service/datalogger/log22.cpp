/*
 * Unpacks one LZ4 block and hands out its records in order. The first call to decompressed() or
 * next() does the unpacking, and the outcome is kept for later calls. From then on next() reads at
 * a byte position that seek() can move, and a record that fails a check leaves that position where
 * it was.
 */
#include "log22.h"

#include <cstring>
#include <lz4.h>

#include <QDebug>
#include <QtEndian>

namespace log22 {

namespace {

constexpr unsigned char magic[4] = { 0xBE, 0xEF, 0xCA, 0xFE };
constexpr qsizetype headerSize = 9;
constexpr char recordMarker = char(0xAA);
constexpr qsizetype recordHeaderSize = 7;

template<typename T>
T readLittle(const char *p)
{
    return qFromLittleEndian<T>(p);
}

}

Log::Log(QByteArray block, QHash<quint32, quint32> idReplacements)
    : m_block(std::move(block)), m_replacements(std::move(idReplacements))
{
}

quint8 Log::format() const
{
    return m_block.size() < 5 ? 255 : quint8(m_block.at(4));
}

bool Log::decompressed()
{
    // Set before the attempt, so a block that failed is not decompressed again on every call.
    if (!m_tried) {
        m_tried = true;
        m_ok = decompress();
    }
    return m_ok;
}

bool Log::decompress()
{
    if (m_block.size() <= 8 || std::memcmp(m_block.constData(), magic, sizeof magic) != 0)
        return false;
    if (m_block.size() < headerSize)
        return false;
    // The body size follows the format byte, in bytes 5 to 8. Bounding it before the resize also
    // keeps it within the int that LZ4 takes.
    const quint32 size = readLittle<quint32>(m_block.constData() + 5);
    if (size > maxBodySize) {
        qInfo() << "decompression failure";
        return false;
    }
    m_body.resize(qsizetype(size));
    const int produced = LZ4_decompress_safe(m_block.constData() + headerSize, m_body.data(),
                                             int(m_block.size() - headerSize), int(size));
    // LZ4 returns a negative number for malformed input; a body shorter than stated is refused
    // too.
    if (produced < 0 || quint32(produced) != size) {
        qInfo() << "decompression failure";
        m_body.clear();
        return false;
    }
    return true;
}

bool Log::next(Record &record)
{
    if (!decompressed() || m_position < 0)
        return false;
    const qsizetype left = m_body.size() - m_position;
    if (left < recordHeaderSize)
        return false;
    const char *p = m_body.constData() + m_position;
    if (p[0] != recordMarker)
        return false;
    const quint16 count = readLittle<quint16>(p + 5);
    // Each value takes 12 bytes, a 4-byte id and an 8-byte double, so 3 values make 7 + 36 = 43
    // bytes. All ids come first, then all values.
    const qsizetype recordSize = recordHeaderSize + qsizetype(count) * 12;
    if (left < recordSize)
        return false;

    record.timestamp = readLittle<quint32>(p + 1);
    record.values.clear();
    record.values.reserve(count);
    const char *ids = p + recordHeaderSize;
    const char *values = ids + qsizetype(count) * 4;
    for (quint16 i = 0; i < count; ++i) {
        quint32 id = readLittle<quint32>(ids + qsizetype(i) * 4);
        id = m_replacements.value(id, id);
        double value;
        const quint64 bits = readLittle<quint64>(values + qsizetype(i) * 8);
        std::memcpy(&value, &bits, sizeof value);
        record.values.append({ id, value });
    }
    m_position += recordSize;
    return true;
}

}
