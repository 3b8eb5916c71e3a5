#include "assetuse.h"

#include "assetcheck.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <QBuffer>
#include <QGlyphRun>
#include <QImageReader>
#include <QPainter>
#include <QRawFont>
#include <QtEndian>

namespace {

quint32 useBig32(const QByteArray &data, qsizetype at)
{
    return qFromBigEndian<quint32>(data.constData() + at);
}

quint16 useBig16(const QByteArray &data, qsizetype at)
{
    return qFromBigEndian<quint16>(data.constData() + at);
}

const QByteArray usePngSignature("\x89PNG\r\n\x1a\n", 8);

/// The PNG without its text chunks (tEXt, zTXt, iTXt), wherever they stand: the decoder would
/// inflate each compressed one before the image, up to megabytes each, for nothing it draws.
/// Whatever does not parse as chunks is left as it is, for the decoder to judge.
QByteArray pngWithoutText(const QByteArray &png)
{
    if (!png.startsWith(usePngSignature))
        return png;
    QByteArray kept;
    qsizetype at = usePngSignature.size();
    kept.reserve(png.size());
    kept += usePngSignature;
    while (png.size() - at >= 12) {
        const qint64 length = useBig32(png, at);
        if (length > png.size() - at - 12)
            break;
        const QByteArrayView type(png.constData() + at + 4, 4);
        const qsizetype whole = 12 + qsizetype(length);
        if (type != "tEXt" && type != "zTXt" && type != "iTXt")
            kept.append(png.constData() + at, whole);
        at += whole;
    }
    kept.append(png.constData() + at, png.size() - at);
    return kept;
}

}

namespace AssetUse {

QImage picture(QStringView name, const QByteArray &bytes, const QSize &asked)
{
    // The bound is that of the bytes decoded: the texts left out cost nothing.
    const QByteArray decoded = pngWithoutText(bytes);
    if (!AssetCheck::decodesWithinBound(name, decoded))
        return {};
    QBuffer buffer;
    buffer.setData(decoded);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize full = reader.size();
    QSize scaled = full;
    if (full.isValid() && (asked.width() > 0 || asked.height() > 0)) {
        QSize box(asked.width() > 0 ? asked.width() : full.width(),
                  asked.height() > 0 ? asked.height() : full.height());
        scaled = full.scaled(box, Qt::KeepAspectRatio);
        if (scaled.width() >= full.width() || scaled.isEmpty())
            scaled = full;
        // A JPEG's reader decodes at a smaller size, and reads less. Others (a PNG's) read the
        // whole image and scale it as it is, which keeps one bit a pixel in black and white.
        else if (reader.format() == "jpeg")
            reader.setScaledSize(scaled);
    }
    QImage image = reader.read();
    // A picture of one bit or a palette a pixel (a plain image's PNG) is made a colour one before
    // it is scaled.
    if (image.isNull() || image.size() == scaled || scaled.isEmpty())
        return image;
    if (image.depth() < 24)
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                : QImage::Format_RGB32);
    return image.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QString sampleText()
{
    return QStringLiteral("0123 ABC abc");
}

QImage fontSample(const QByteArray &bytes, int height, const QColor &colour)
{
    height = std::clamp(height, 4, 512);
    // A collection's first face alone: the font engine reads no other.
    const QRawFont font(firstFace(bytes), height * 0.7);
    if (!font.isValid())
        return {};
    const QList<quint32> glyphs = font.glyphIndexesForString(sampleText());
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    const qreal baseline =
            std::round((height - font.ascent() - font.descent()) / 2 + font.ascent());
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    qreal x = 1;
    for (const QPointF &advance : advances) {
        positions.append(QPointF(x, baseline));
        x += advance.x();
    }
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    QImage image(std::clamp(int(std::ceil(x)) + 1, 1, 8 * 1024), height,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(colour);
    painter.drawGlyphRun(QPointF(), run);
    return image;
}

QByteArray firstFace(const QByteArray &bytes)
{
    if (!bytes.startsWith("ttcf"))
        return bytes;
    if (bytes.size() < 16)
        return {};
    const qint64 directory = useBig32(bytes, 12);
    if (directory > bytes.size() - 12)
        return {};
    const int tables = useBig16(bytes, directory + 4);
    if (16 * qint64(tables) > bytes.size() - directory - 12)
        return {};
    // The face's tables copied after a directory of its own, each at a four-byte boundary.
    QByteArray face = bytes.mid(directory, 12 + 16 * qsizetype(tables));
    for (int i = 0; i < tables; ++i) {
        const qsizetype record = directory + 12 + 16 * qsizetype(i);
        const qint64 offset = useBig32(bytes, record + 8);
        const qint64 length = useBig32(bytes, record + 12);
        if (offset > bytes.size() || length > bytes.size() - offset)
            return {};
        qToBigEndian(quint32(face.size()), face.data() + 12 + 16 * qsizetype(i) + 8);
        face.append(bytes.constData() + offset, qsizetype(length));
        face.append((4 - face.size() % 4) % 4, '\0');
    }
    return face;
}

QSize imageSize(QIODevice &file)
{
    const QByteArray head = file.peek(24);
    if (head.startsWith(usePngSignature)) {
        // The first chunk, IHDR, gives the width and the height.
        if (head.size() < 24 || QByteArrayView(head).sliced(12, 4) != "IHDR")
            return {};
        const quint32 width = useBig32(head, 16);
        const quint32 height = useBig32(head, 20);
        if (width == 0 || height == 0 || width > INT_MAX || height > INT_MAX)
            return {};
        return QSize(int(width), int(height));
    }
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    return reader.size();
}

}
