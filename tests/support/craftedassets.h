#pragma once

// Small files whose own headers ask a reader for far more work than their bytes: a font
// collection whose fonts all name one large table directory, a font whose character map's many
// encoding records all name one large subtable, a PNG whose many compressed texts each inflate to
// megabytes, and a grey progressive JPEG of many scans over a flat image, each scan refining one
// coefficient by one bit. All are what their names say as far as their structure goes; only the
// work they ask for is out of proportion.

#include "byteorder.h"

#include <algorithm>

#include <QByteArray>
#include <QtEndian>

namespace TestSupport {

/// A font collection of `fonts` fonts that all name the one table directory after the header,
/// of `records` empty table records: 4 bytes a font, 16 a record. No font of it is readable (it
/// has no tables), and every size it gives lies inside it.
inline QByteArray fontCollectionOfOneDirectory(quint32 fonts, quint16 records)
{
    const quint32 directory = 12 + 4 * fonts;
    QByteArray bytes;
    bytes.reserve(qsizetype(directory) + 12 + 16 * records);
    bytes += QByteArray("ttcf") + bigEndian32(0x10000) + bigEndian32(fonts);
    const QByteArray offset = bigEndian32(directory);
    for (quint32 i = 0; i < fonts; ++i)
        bytes += offset;
    QByteArray counts(8, '\0');
    qToBigEndian(records, counts.data());
    bytes += bigEndian32(0x10000) + counts;
    bytes += QByteArray(qsizetype(records) * 16, '\0');
    return bytes;
}

/// The font with its character map replaced by one of `records` encoding records (Windows,
/// full Unicode) that all name one subtable of format 12 of `groups` groups, each mapping one
/// character to one of the first glyphs; the new map after the font's tables.
inline QByteArray fontOfOneSharedSubtable(const QByteArray &font, quint16 records, quint32 groups)
{
    QByteArray bytes = font;
    bytes += QByteArray((4 - bytes.size() % 4) % 4, '\0');
    const quint32 at = quint32(bytes.size());
    QByteArray map = QByteArray(2, '\0') + bigEndian32(records).right(2);
    const quint32 subtable = 4 + 8 * quint32(records);
    for (quint32 i = 0; i < records; ++i)
        map += QByteArray("\x00\x03\x00\x0a", 4) + bigEndian32(subtable);
    map += QByteArray("\x00\x0c\x00\x00", 4) + bigEndian32(16 + 12 * groups) + bigEndian32(0) +
            bigEndian32(groups);
    map.reserve(map.size() + 12 * qsizetype(groups));
    for (quint32 i = 0; i < groups; ++i)
        map += bigEndian32(0x20 + 2 * i) + bigEndian32(0x20 + 2 * i) + bigEndian32(1 + i % 64);
    bytes += map;
    const quint16 tables = qFromBigEndian<quint16>(font.constData() + 4);
    for (int i = 0; i < tables; ++i) {
        char *record = bytes.data() + 12 + 16 * i;
        if (QByteArrayView(record, 4) != "cmap")
            continue;
        qToBigEndian(at, record + 8);
        qToBigEndian(quint32(map.size()), record + 12);
    }
    return bytes;
}

namespace detail {

/// The CRC of a PNG chunk's type and data.
inline quint32 pngCrc(QByteArrayView bytes)
{
    quint32 crc = 0xffffffff;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

inline QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    return bigEndian32(quint32(data.size())) + type + data + bigEndian32(pngCrc(type + data));
}

}

/// `png` with `chunks` compressed texts after its header, each of `inflated` bytes of one letter
/// (about a thousandth as many compressed).
inline QByteArray pngOfManyTexts(const QByteArray &png, int chunks, int inflated)
{
    // qCompress gives the length first, then the zlib stream a text holds.
    const QByteArray text = QByteArray("Comment") + '\0' + '\0' +
            qCompress(QByteArray(inflated, 'a'), 9).mid(4);
    const QByteArray chunk = detail::pngChunk("zTXt", text);
    const qsizetype afterHeader = 8 + 12 + 13;
    QByteArray texts;
    texts.reserve(chunk.size() * chunks);
    for (int i = 0; i < chunks; ++i)
        texts += chunk;
    return png.first(afterHeader) + texts + png.sliced(afterHeader);
}

namespace detail {

/// Bits of a JPEG scan's coded data, a 0xff byte followed by a stuffed zero.
class JpegBits
{
public:
    void put(quint32 value, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            m_byte = quint8(m_byte << 1 | ((value >> i) & 1));
            if (++m_filled == 8)
                flushByte();
        }
    }
    /// The last byte filled with ones, as the format pads a scan.
    QByteArray finish()
    {
        while (m_filled != 0)
            put(1, 1);
        return m_bytes;
    }

private:
    void flushByte()
    {
        m_bytes += char(m_byte);
        if (m_byte == 0xff)
            m_bytes += '\0';
        m_byte = 0;
        m_filled = 0;
    }

    QByteArray m_bytes;
    quint8 m_byte = 0;
    int m_filled = 0;
};

inline QByteArray jpegSegment(quint8 marker, const QByteArray &body)
{
    QByteArray length(2, '\0');
    qToBigEndian(quint16(body.size() + 2), length.data());
    return QByteArray(1, char(0xff)) + char(marker) + length + body;
}

inline QByteArray jpegScanHeader(quint8 first, quint8 last, quint8 high, quint8 low)
{
    return jpegSegment(0xda, QByteArray("\x01\x01\x00", 3) + char(first) + char(last) +
                                     char(high << 4 | low));
}

}

/// A grey progressive JPEG of `width` x `height` pixels, all mid grey, in `scans` scans (at least
/// one): the first codes every block's DC value, one bit a block; each of the others covers one
/// AC coefficient of every block, first at a coarse bit, then refining it one bit at a time, ten
/// refinements a coefficient, and codes every block of it in runs of up to 32,767 blocks of
/// zeros. So its bytes are about one bit a block and a few dozen bytes a scan, while a decoder
/// visits every block in every scan.
inline QByteArray progressiveJpegOfManyScans(quint16 width, quint16 height, int scans)
{
    using detail::jpegScanHeader;
    using detail::jpegSegment;
    const quint32 blocks = quint32((width + 7) / 8) * quint32((height + 7) / 8);
    QByteArray bytes("\xff\xd8", 2);
    bytes += jpegSegment(0xdb, QByteArray(1, '\0') + QByteArray(64, '\x01'));
    QByteArray frame(1, '\x08');
    frame += char(height >> 8) + QByteArray(1, char(height & 0xff));
    frame += char(width >> 8) + QByteArray(1, char(width & 0xff));
    frame += QByteArray("\x01\x01\x11\x00", 4);
    bytes += jpegSegment(0xc2, frame);
    // DC: one code of one bit, for a difference of zero.
    QByteArray dcCounts(16, '\0');
    dcCounts[0] = 1;
    bytes += jpegSegment(0xc4, QByteArray(1, '\x00') + dcCounts + QByteArray(1, '\0'));
    // AC: the fifteen runs of blocks of zeros, a code of four bits each.
    QByteArray acCounts(16, '\0');
    acCounts[3] = 15;
    QByteArray runs;
    for (int n = 0; n < 15; ++n)
        runs += char(n << 4);
    bytes += jpegSegment(0xc4, QByteArray(1, '\x10') + acCounts + runs);

    bytes += jpegScanHeader(0, 0, 0, 0);
    detail::JpegBits dc;
    for (quint32 i = 0; i < blocks; ++i)
        dc.put(0, 1);
    bytes += dc.finish();

    // Runs of zeros over every block: a run of 2^n + extra blocks is code n and n extra bits.
    detail::JpegBits zeros;
    for (quint32 left = blocks; left > 0;) {
        const quint32 run = std::min<quint32>(left, 32767);
        int n = 0;
        while ((run >> (n + 1)) != 0)
            ++n;
        zeros.put(quint32(n), 4);
        zeros.put(run - (1u << n), n);
        left -= run;
    }
    const QByteArray zeroScan = zeros.finish();
    constexpr int refinements = 10;
    int made = 1;
    for (int coefficient = 1; coefficient < 64 && made < scans; ++coefficient) {
        const int low = std::min(refinements, scans - made - 1);
        bytes += jpegScanHeader(quint8(coefficient), quint8(coefficient), 0, quint8(low)) + zeroScan;
        ++made;
        for (int bit = low; bit > 0 && made < scans; --bit, ++made)
            bytes += jpegScanHeader(quint8(coefficient), quint8(coefficient), quint8(bit),
                                    quint8(bit - 1)) + zeroScan;
    }
    return bytes + QByteArray("\xff\xd9", 2);
}

}
