#pragma once

// Files whose use costs far more than their bytes suggest, where the check costs little: a font
// collection whose faces all name one font's table directory (each face registered with the
// system's fonts is read whole), and a small PNG with many compressed text chunks (a decoder
// inflates every one before the image).

#include "byteorder.h"

#include <array>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QtEndian>

namespace TestSupport {

/// A font collection of `faces` faces that all name the table directory of `font` (a TrueType
/// font file), whose tables follow it unchanged: 4 bytes a face besides the font.
inline QByteArray fontCollectionOfOneFont(const QByteArray &font, quint32 faces)
{
    const quint32 directory = 12 + 4 * faces;
    QByteArray bytes = QByteArray("ttcf") + bigEndian32(0x10000) + bigEndian32(faces);
    bytes.reserve(qsizetype(directory) + font.size());
    const QByteArray offset = bigEndian32(directory);
    for (quint32 i = 0; i < faces; ++i)
        bytes += offset;
    // The font's table offsets count from the collection's start.
    QByteArray moved = font;
    const int tables = qFromBigEndian<quint16>(font.constData() + 4);
    for (int i = 0; i < tables; ++i) {
        char *at = moved.data() + 12 + 16 * i + 8;
        qToBigEndian(qFromBigEndian<quint32>(at) + directory, at);
    }
    return bytes + moved;
}

namespace detail {

inline quint32 crc32(QByteArrayView bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> made {};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            made[n] = c;
        }
        return made;
    }();
    quint32 c = 0xffffffffu;
    for (const char byte : bytes)
        c = table[(c ^ quint8(byte)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

inline QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    return bigEndian32(quint32(data.size())) + type + data + bigEndian32(crc32(type + data));
}

}

/// `image` as a PNG with `chunks` zTXt chunks after its header, each inflating to `inflated`
/// bytes of text (zeros compress a thousandfold: 8 MB of text take 8 KB).
inline QByteArray pngWithCompressedText(const QImage &image, int chunks, int inflated)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // qCompress puts the inflated size before the zlib stream.
    const QByteArray text = QByteArray("Comment") + '\0' + '\0'
            + qCompress(QByteArray(inflated, ' '), 9).mid(4);
    const QByteArray chunk = detail::pngChunk("zTXt", text);
    constexpr qsizetype afterHeader = 8 + 12 + 13;
    QByteArray crafted = png.first(afterHeader);
    crafted.reserve(png.size() + chunks * chunk.size());
    for (int i = 0; i < chunks; ++i)
        crafted += chunk;
    return crafted + png.sliced(afterHeader);
}

}
