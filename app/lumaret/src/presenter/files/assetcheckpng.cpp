// The work of decoding a PNG, counted from its chunks: what its image data inflate to and the
// picture made of them, as its header gives them, and what its compressed texts and colour
// profile inflate to, found by inflating them, as the decoder does whether or not anyone reads
// them.

#include "assetcheckparts.h"

#include <algorithm>
#include <array>

#include <zlib.h>

using namespace AssetCheckParts;

namespace {

/// The bytes the image data of a PNG inflate to: every row of every pass with its filter byte.
quint64 pngImageDataBytes(quint64 width, quint64 height, quint64 bitsPerPixel, bool interlaced)
{
    const auto rows = [&](quint64 across, quint64 down) {
        return across == 0 ? 0 : down * (1 + (across * bitsPerPixel + 7) / 8);
    };
    if (!interlaced)
        return rows(width, height);
    // The seven passes: where each starts across and down, and its steps.
    static constexpr std::array<std::array<quint64, 4>, 7> passes { {
            { 0, 0, 8, 8 }, { 4, 0, 8, 8 }, { 0, 4, 4, 8 }, { 2, 0, 4, 4 },
            { 0, 2, 2, 4 }, { 1, 0, 2, 2 }, { 0, 1, 1, 2 } } };
    quint64 bytes = 0;
    for (const auto &[x, y, dx, dy] : passes) {
        if (width > x && height > y)
            bytes += rows((width - x + dx - 1) / dx, (height - y + dy - 1) / dy);
    }
    return bytes;
}

/// The bytes of the picture Qt's reader makes of a PNG: one bit a pixel for two colours, a byte
/// for a palette, eight for sixteen-bit colour, four otherwise, its rows whole words.
quint64 pngPictureBytes(quint64 width, quint64 height, quint8 colourType, quint8 depth)
{
    const quint64 bits = (colourType == 0 || colourType == 3) && depth == 1 ? 1
            : colourType == 3                                            ? 8
            : depth == 16                                                ? 64
                                                                         : 32;
    return height * ((width * bits + 31) / 32) * 4;
}

/// The most a decoder inflates of one text or profile: libpng's limit on an ancillary chunk.
constexpr quint64 ancillaryLimit = 8'000'000;

/// Inflates `compressed` as far as the decoder would, counting every byte made in `work`; the
/// bytes made, or where the work passed its allowance, as far as it got.
quint64 inflated(QByteArrayView compressed, Work &work)
{
    z_stream stream {};
    if (inflateInit(&stream) != Z_OK)
        return 0;
    std::array<Bytef, 32 * 1024> made {};
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.data()));
    stream.avail_in = uInt(compressed.size());
    quint64 total = 0;
    int result = Z_OK;
    while (result == Z_OK && total < ancillaryLimit && work.within()) {
        if (work.left() == 0) {
            work.stop();
            break;
        }
        stream.next_out = made.data();
        const uInt room = uInt(std::min<quint64>(made.size(), work.left()));
        stream.avail_out = room;
        result = inflate(&stream, Z_NO_FLUSH);
        const quint64 out = room - stream.avail_out;
        total += out;
        work.spend(out);
        if (out == 0 && result == Z_BUF_ERROR)
            break;
    }
    inflateEnd(&stream);
    return total;
}

/// Where a text's or profile's compressed bytes start in a chunk's data: after the names it
/// begins with, each ended by a zero byte, and its flags. Nothing where it is not compressed.
qsizetype compressedStart(QByteArrayView type, QByteArrayView body)
{
    const auto after = [&](qsizetype from) -> qsizetype {
        const qsizetype zero = body.indexOf('\0', from);
        return zero < 0 ? body.size() : zero + 1;
    };
    if (type == "zTXt" || type == "iCCP")
        return std::min(after(0) + 1, body.size()); // the method
    if (type != "iTXt")
        return -1;
    const qsizetype flag = after(0);
    if (flag >= body.size() || body[flag] == 0)
        return -1;
    return after(after(flag + 2));
}

}

namespace AssetCheckParts {

bool pngWithinBound(QByteArrayView data, Work &work)
{
    // The signature, then the header chunk: its length, "IHDR", width, height, bit depth, colour
    // type, and after two more bytes whether it is interlaced. Without one, nothing decodes.
    if (data.size() < 8 + 8 + 13 || data.sliced(12, 4) != "IHDR")
        return work.within();
    // No reader takes a side of more than a million pixels; beyond 2^24 the sums stay in range.
    const quint64 width = std::min<quint64>(bigEndian32(data, 16), quint64(1) << 24);
    const quint64 height = std::min<quint64>(bigEndian32(data, 20), quint64(1) << 24);
    const quint8 depth = quint8(data[24]);
    const quint8 colourType = quint8(data[25]);
    static constexpr std::array<quint64, 7> channelsOf { 1, 1, 3, 1, 2, 1, 4 };
    const quint64 channels = colourType < channelsOf.size() ? channelsOf[colourType] : 4;
    const quint64 imageData =
            pngImageDataBytes(width, height, channels * depth, quint8(data[28]) == 1);
    // What the decoder will inflate of the texts and profile, each chunk once.
    quint64 ancillary = 0;
    qsizetype at = 8;
    while (at + 12 <= data.size() && work.take(1)) {
        const quint32 length = bigEndian32(data, at);
        if (length > quint32(data.size() - at - 12))
            break;
        const QByteArrayView type = data.sliced(at + 4, 4);
        if (type == "IEND")
            break;
        const QByteArrayView body = data.sliced(at + 8, length);
        if (const qsizetype start = compressedStart(type, body); start >= 0 && start < body.size())
            ancillary += inflated(body.sliced(start), work);
        at += 12 + qsizetype(length);
    }
    // The decoder's own work, counted before it is called.
    const quint64 decoding = imageData + pngPictureBytes(width, height, colourType, depth) + ancillary;
    return work.take(decoding);
}

}
