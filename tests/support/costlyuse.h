#pragma once

// Files whose use costs far more than their bytes suggest, where the check costs little: a font
// collection whose faces all name one font's table directory (each face registered with the
// system's fonts is read whole), and a small PNG with many compressed text chunks (a decoder
// inflates every one before the image).

#include "byteorder.h"
#include "craftedassets.h"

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

/// `image` as a PNG with `chunks` zTXt chunks after its header, each inflating to `inflated`
/// bytes of text (zeros compress a thousandfold: 8 MB of text take 8 KB).
inline QByteArray pngWithCompressedText(const QImage &image, int chunks, int inflated)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return pngOfManyTexts(png, chunks, inflated);
}

}
