#include "assetcheck.h"
#include "assetcheckparts.h"

#include "assetname.h"
#include "messages_dash.pb.h"
#include "trackfile.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

// The decoder's header needs FILE and size_t declared before it.
#include <jpeglib.h>
#include <jerror.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QRawFont>
#include <QtEndian>

using namespace AssetCheckParts;

namespace AssetCheckParts {

/// A file whose own sizes say it is longer than its bytes are.
QString shorterThanItSays(qsizetype held, quint64 said)
{
    return AssetCheck::tr("it is cut short: it holds %1 bytes, where its own header says %2")
            .arg(held)
            .arg(said);
}

/// A file that ends before the mark its format ends with, or inside its last part.
QString endsBeforeItsEnd(qsizetype held)
{
    return AssetCheck::tr("it is cut short: it ends after %1 bytes, before the end its format marks")
            .arg(held);
}

QString tooCostly(const QString &format)
{
    return AssetCheck::tr("its %1 data would take far longer to decode than an image of its size "
                          "can need")
            .arg(format);
}

}

namespace {

quint32 littleEndian32(QByteArrayView data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.data() + at);
}

/// Where a part of `size` bytes that starts at `at` ends; nothing when no file could reach that
/// far (a size so large that the sum would leave the numbers a file's length can have).
std::optional<quint64> endOfPart(qsizetype at, quint64 size)
{
    if (size > quint64(std::numeric_limits<qsizetype>::max() - at))
        return std::nullopt;
    return quint64(at) + size;
}

QString notInFormat(QStringView format)
{
    return AssetCheck::tr("it is not in the %1 format").arg(format);
}

/// Whether a record's bytes end inside one of its fields: a field's length, or a number, running
/// past the end. A cut inside a nested part always shows here, as the part holding it runs on.
bool endsInsideARecordField(QByteArrayView data)
{
    using google::protobuf::internal::WireFormatLite;
    google::protobuf::io::CodedInputStream in(reinterpret_cast<const quint8 *>(data.data()),
                                              int(data.size()));
    while (in.CurrentPosition() < data.size()) {
        const quint32 tag = in.ReadTag();
        if (tag == 0)
            return in.CurrentPosition() >= data.size();
        const qsizetype left = data.size() - in.CurrentPosition();
        switch (WireFormatLite::GetTagWireType(tag)) {
        case WireFormatLite::WIRETYPE_VARINT: {
            quint64 value = 0;
            if (!in.ReadVarint64(reinterpret_cast<uint64_t *>(&value)))
                return in.CurrentPosition() >= data.size();
            break;
        }
        case WireFormatLite::WIRETYPE_FIXED64:
            if (left < 8)
                return true;
            in.Skip(8);
            break;
        case WireFormatLite::WIRETYPE_FIXED32:
            if (left < 4)
                return true;
            in.Skip(4);
            break;
        case WireFormatLite::WIRETYPE_LENGTH_DELIMITED: {
            quint32 length = 0;
            if (!in.ReadVarint32(&length))
                return in.CurrentPosition() >= data.size();
            if (qsizetype(length) > data.size() - in.CurrentPosition())
                return true;
            in.Skip(int(length));
            break;
        }
        default:
            // Not a record's field at all: the parser says so.
            return false;
        }
    }
    return false;
}

QString trackRefusal(QByteArrayView data)
{
    // The record's reader counts its bytes in an int: no record is larger.
    if (data.size() > std::numeric_limits<int>::max())
        return AssetCheck::tr("it holds no readable track record");
    if (endsInsideARecordField(data))
        return endsBeforeItsEnd(data.size());
    const std::shared_ptr<api::TrackTimingRecord> record =
            TrackFile::parseTrackFile(data.toByteArray());
    // Bytes that happen to parse as fields the record does not have hold no record either, and
    // neither does an empty file.
    if (!record ||
        (!record->has_versiondata() && !record->has_locationdata() && !record->has_timingdata()))
        return AssetCheck::tr("it holds no readable track record");
    return {};
}

/// Where a PNG's chunks end: after its IEND chunk, or nothing where the bytes stop first.
std::optional<qsizetype> pngEnd(QByteArrayView data)
{
    qsizetype at = 8; // the signature
    while (at + 12 <= data.size()) {
        const quint32 length = bigEndian32(data, at);
        const qsizetype end = at + 12 + qsizetype(length);
        if (length > 0x7fffffff || end > data.size())
            return std::nullopt;
        if (data.sliced(at + 4, 4) == "IEND")
            return end;
        at = end;
    }
    return std::nullopt;
}

/// The work a decoder may do for a JPEG of `bytes` bytes, in visits of a block of 8 x 8 samples
/// (some 15 ns each): a block of a scan costs its coded data at least a bit, but a progressive
/// scan codes runs of up to 32,767 blocks that hold nothing in a few bits, so a file's scans
/// could otherwise ask for thousands of visits a byte. A photograph asks for a few a byte, a
/// plain image written progressively for some twenty; the allowance besides lets through any
/// image as large as the readers make (8000 x 4000 pixels), its colour at full resolution, in
/// the usual ten scans of a progressive file, however small its file. So a check of a JPEG takes
/// at most about half a second, and about a quarter more for each megabyte.
quint64 jpegWorkAllowed(qsizetype bytes)
{
    return 16 * quint64(bytes) + (quint64(1) << 25);
}

/// What a block of the image costs besides its scans: its picture, and where the decoder keeps
/// every block's coefficients until the last scan (a progressive image, or one of several
/// scans), those 128 bytes made and cleared, which costs as much as many visits.
quint64 jpegBlockCost(bool buffered)
{
    return buffered ? 16 : 1;
}

/// What a JPEG's marks say of it without decoding: where it ends (after its end-of-image
/// marker; nothing where the bytes stop first), and the work a decoder does for it: every block
/// of each scan's components for that scan, and every block of the image for the picture and,
/// where its coefficients are kept until the last scan, for keeping them.
struct JpegLayout
{
    std::optional<qsizetype> end;
    quint64 work = 0;
};


/// A frame's components, by their sampling factors.
struct JpegFrame
{
    struct Component
    {
        quint8 id;
        quint8 across;
        quint8 down;
    };
    quint32 width = 0;
    quint32 height = 0;
    std::vector<Component> components;

    quint32 widest() const
    {
        quint32 most = 1;
        for (const Component &c : components)
            most = std::max<quint32>(most, c.across);
        return most;
    }
    quint32 tallest() const
    {
        quint32 most = 1;
        for (const Component &c : components)
            most = std::max<quint32>(most, c.down);
        return most;
    }
    /// The blocks of one component, as a scan of it alone codes them.
    quint64 blocksOf(const Component &c) const
    {
        const auto blocks = [](quint64 samples, quint64 factor, quint64 most) {
            return ((samples * factor + most - 1) / most + 7) / 8;
        };
        return blocks(width, c.across, widest()) * blocks(height, c.down, tallest());
    }
    /// The blocks a scan of these components codes: a component alone, or the units of all of
    /// them, each unit the components' blocks of an area of the image.
    quint64 blocksOfScan(const std::vector<quint8> &ids) const
    {
        std::vector<const Component *> scanned;
        for (const quint8 id : ids) {
            for (const Component &c : components) {
                if (c.id == id)
                    scanned.push_back(&c);
            }
        }
        if (scanned.size() == 1)
            return blocksOf(*scanned.front());
        quint64 perUnit = 0;
        for (const Component *c : scanned)
            perUnit += quint64(c->across) * c->down;
        const quint64 units = ((quint64(width) + 8 * widest() - 1) / (8 * widest())) *
                ((quint64(height) + 8 * tallest() - 1) / (8 * tallest()));
        return units * perUnit;
    }
};

JpegLayout jpegLayout(QByteArrayView data)
{
    const auto byte = [&](qsizetype at) { return quint8(data[at]); };
    JpegLayout layout;
    JpegFrame frame;
    quint64 frameBlocks = 0;
    bool progressive = false;
    int scans = 0;
    const auto laidOut = [&](std::optional<qsizetype> end) {
        layout.end = end;
        layout.work += frameBlocks * jpegBlockCost(progressive || scans > 1);
        return layout;
    };
    qsizetype at = 2; // the start-of-image marker
    while (at + 1 < data.size()) {
        // A decoder passes over stray bytes and fill bytes to the next marker.
        if (byte(at) != 0xff || byte(at + 1) == 0xff) {
            ++at;
            continue;
        }
        const quint8 marker = byte(at + 1);
        if (marker == 0xd9)
            return laidOut(at + 2);
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            at += 2;
            continue;
        }
        if (at + 4 > data.size())
            break;
        const qsizetype body = at + 4;
        const qsizetype segmentEnd = at + 2 + bigEndian16(data, at + 2);
        if (segmentEnd > data.size())
            break;
        at = segmentEnd;
        // A frame's header: every start-of-frame marker but the tables' and the extension's.
        const bool frameHeader = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 &&
                marker != 0xc8 && marker != 0xcc;
        if (frameHeader && segmentEnd - body >= 6) {
            frame = {};
            progressive = (marker & 3) == 2;
            frame.height = bigEndian16(data, body + 1);
            frame.width = bigEndian16(data, body + 3);
            const qsizetype count = std::min<qsizetype>(byte(body + 5), (segmentEnd - body - 6) / 3);
            for (qsizetype i = 0; i < count; ++i) {
                const quint8 factors = byte(body + 6 + 3 * i + 1);
                frame.components.push_back({ byte(body + 6 + 3 * i),
                                             quint8(std::max(1, factors >> 4)),
                                             quint8(std::max(1, factors & 15)) });
            }
            frameBlocks = 0;
            for (const JpegFrame::Component &c : frame.components)
                frameBlocks += frame.blocksOf(c);
        }
        if (marker != 0xda)
            continue;
        ++scans;
        if (segmentEnd - body >= 1) {
            std::vector<quint8> ids;
            const qsizetype count = std::min<qsizetype>(byte(body), (segmentEnd - body - 1) / 2);
            for (qsizetype i = 0; i < count; ++i)
                ids.push_back(byte(body + 1 + 2 * i));
            layout.work += frame.blocksOfScan(ids);
        }
        // The coded data of a scan: a 0xff in it is followed by a stuffed zero or a restart.
        while (at + 1 < data.size() &&
               !(byte(at) == 0xff && byte(at + 1) != 0x00 &&
                 !(byte(at + 1) >= 0xd0 && byte(at + 1) <= 0xd7)))
            ++at;
    }
    return laidOut(std::nullopt);
}

/// What libjpeg's warnings said of a JPEG while it was decoded. A warning that data were lost
/// (a scan ended early, bad codes, a restart marker missing) stops the decoding at once; the rest
/// (stray bytes between segments, an unknown JFIF revision or Adobe transform, a bad ICC marker)
/// leave the image as its data say and are passed over, as every decoder does.
struct JpegDecoding {
    jpeg_error_mgr manager {};
    jpeg_progress_mgr progress {};
    std::jmp_buf stop {};
    volatile bool endedEarly = false;
    volatile bool damaged = false;
    volatile bool tooCostly = false;
    // The work the decoder may do, and has come to so far: each scan's as it begins.
    quint64 workAllowed = 0;
    quint64 work = 0;
    int scansCounted = 0;
};

JpegDecoding *decodingOf(j_common_ptr info)
{
    return reinterpret_cast<JpegDecoding *>(info->err);
}

[[noreturn]] void stopDecoding(j_common_ptr info)
{
    std::longjmp(decodingOf(info)->stop, 1);
}

void heedWarning(j_common_ptr info, int level)
{
    if (level >= 0) // trace messages
        return;
    JpegDecoding *decoding = decodingOf(info);
    switch (info->err->msg_code) {
    case JWRN_HIT_MARKER: // "Corrupt JPEG data: premature end of data segment"
    case JWRN_JPEG_EOF: // "Premature end of JPEG file"
        decoding->endedEarly = true;
        stopDecoding(info);
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_BOGUS_PROGRESSION:
        decoding->damaged = true;
        stopDecoding(info);
    default:
        break;
    }
}

/// Counts the blocks each scan makes the decoder visit, as it begins, and what the image's blocks
/// cost besides, and stops the decoder before it does more work than the file's bytes allow:
/// the marks counted before it began are what a walk of them finds, this what the decoder does.
void boundWork(j_common_ptr info)
{
    auto *decompress = reinterpret_cast<j_decompress_ptr>(info);
    JpegDecoding *decoding = decodingOf(info);
    // What is counted is what the decoder goes on to do: a scan that would pass the allowance
    // is not begun.
    quint64 work = decoding->work;
    if (decoding->scansCounted == 0) {
        const quint64 cost = jpegBlockCost(jpeg_has_multiple_scans(decompress));
        for (int c = 0; c < decompress->num_components; ++c) {
            const jpeg_component_info &component = decompress->comp_info[c];
            work += cost * quint64(component.width_in_blocks) * component.height_in_blocks;
        }
    }
    int scans = decoding->scansCounted;
    while (scans < decompress->input_scan_number) {
        ++scans;
        work += quint64(decompress->MCUs_per_row) * decompress->MCU_rows_in_scan *
                quint64(std::max(1, decompress->blocks_in_MCU));
    }
    if (work > decoding->workAllowed) {
        decoding->tooCostly = true;
        stopDecoding(info);
    }
    decoding->work = work;
    decoding->scansCounted = scans;
}

enum class JpegVerdict { Whole, EndedEarly, Damaged, TooCostly, Unreadable };

/// Decodes every scan of a JPEG at an eighth of its width and height, a row at a time: every
/// coefficient is still read, where the decoder warns, but only a sixty-fourth of the pixels kept.
/// Nothing here has a destructor that the decoder's long jump out of it would skip.
JpegVerdict decodeJpeg(QByteArrayView data, JpegDecoding &decoding, jpeg_decompress_struct &info,
                       std::vector<JSAMPLE> &row)
{
    if (setjmp(decoding.stop) != 0) {
        if (decoding.endedEarly)
            return JpegVerdict::EndedEarly;
        if (decoding.tooCostly)
            return JpegVerdict::TooCostly;
        return decoding.damaged ? JpegVerdict::Damaged : JpegVerdict::Unreadable;
    }
    jpeg_create_decompress(&info);
    info.progress = &decoding.progress;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.data()),
                 static_cast<unsigned long>(data.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return JpegVerdict::Unreadable;
    // No larger than Qt's reader would make the image: one byte a pixel in grey, four otherwise.
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    const bool grey = info.jpeg_color_space == JCS_GRAYSCALE;
    if (limit > 0 && qint64(info.image_width) * info.image_height * (grey ? 1 : 4) > limit)
        return JpegVerdict::Unreadable;
    info.scale_num = 1;
    info.scale_denom = 8;
    info.dct_method = JDCT_IFAST;
    // Smoothing guesses what a progressive image's missing passes would add; the check draws
    // nothing, and would only pay for the guess with every block.
    info.do_block_smoothing = FALSE;
    // Four-colour data cannot be turned into grey.
    const bool inks = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = inks ? JCS_CMYK : JCS_GRAYSCALE;
    jpeg_start_decompress(&info);
    row.resize(size_t(info.output_width) * size_t(info.output_components));
    JSAMPROW rows[1] = { row.data() };
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, rows, 1);
    jpeg_finish_decompress(&info);
    return JpegVerdict::Whole;
}

/// A JPEG decoded whole. Qt's reader draws the rest of a scan that ends early grey and only logs
/// the decoder's warning; here the warning refuses the file.
QString jpegDecodeRefusal(QByteArrayView data, Work &work)
{
    JpegDecoding decoding;
    jpeg_decompress_struct info {};
    info.err = jpeg_std_error(&decoding.manager);
    decoding.manager.error_exit = stopDecoding;
    decoding.manager.emit_message = heedWarning;
    decoding.progress.progress_monitor = boundWork;
    decoding.workAllowed = jpegWorkAllowed(data.size());
    std::vector<JSAMPLE> row;
    const JpegVerdict verdict = decodeJpeg(data, decoding, info, row);
    jpeg_destroy_decompress(&info);
    work.spend(decoding.work);
    switch (verdict) {
    case JpegVerdict::Whole:
        return {};
    case JpegVerdict::EndedEarly:
        return endsBeforeItsEnd(data.size());
    case JpegVerdict::Damaged:
        return AssetCheck::tr("it is a damaged %1 image").arg(QStringLiteral("JPEG"));
    case JpegVerdict::TooCostly:
        return tooCostly(QStringLiteral("JPEG"));
    case JpegVerdict::Unreadable:
        break;
    }
    return AssetCheck::tr("it is not a readable %1 image").arg(QStringLiteral("JPEG"));
}

QString imageRefusal(QByteArrayView data, const QByteArray &format, Work &work)
{
    QByteArray bytes = data.toByteArray();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QString unreadable = AssetCheck::tr("it is not a readable %1 image")
                                       .arg(QString::fromLatin1(format.toUpper()));
    if (reader.format() != format)
        return unreadable;
    // Qt's readers draw what is missing of a body cut short and only warn: the image's own end
    // tells.
    if (format == "jpeg") {
        // Its marks are walked, a byte at a time, and its blocks counted in visits.
        const JpegLayout layout = jpegLayout(data);
        work = Work(jpegWorkAllowed(data.size()));
        if (!layout.end)
            return endsBeforeItsEnd(data.size());
        // Refused before the decoder makes its buffers for the whole image.
        if (layout.work > work.allowed())
            return tooCostly(QStringLiteral("JPEG"));
        return jpegDecodeRefusal(data, work);
    }
    if (!pngEnd(data))
        return endsBeforeItsEnd(data.size());
    if (!pngWithinBound(data, work))
        return tooCostly(QStringLiteral("PNG"));
    // Read whole: a header alone does not show a body made up. A PNG whose image data end early
    // fails to read.
    if (reader.read().isNull())
        return unreadable;
    return {};
}

bool startsWith(QByteArrayView data, qsizetype at, QByteArrayView text)
{
    return data.size() >= at + text.size() && data.sliced(at, text.size()) == text;
}

bool isWav(QByteArrayView data)
{
    return (startsWith(data, 0, "RIFF") || startsWith(data, 0, "RF64")) &&
            startsWith(data, 8, "WAVE");
}

/// Whether a WAV file's sound is there whole: its "data" chunk, whose size (in a 64-bit file, the
/// one in its "ds64" chunk) says where the sound ends. The RIFF chunk's own size says nothing
/// either way: writers leave it open while they stream (all ones, or a placeholder such as
/// 0x7ffff000), count a pad byte they never write, or count eight bytes too many, and such files
/// play whole. A data size left open (all ones, or 0) runs to the end.
QString wavShortfall(QByteArrayView data)
{
    constexpr quint32 open = 0xffffffff;
    std::optional<quint64> dataSize64;
    if (startsWith(data, 0, "RF64")) {
        if (!startsWith(data, 12, "ds64") || data.size() < 36)
            return endsBeforeItsEnd(data.size());
        dataSize64 = qFromLittleEndian<quint64>(data.data() + 28);
    }
    qsizetype at = 12;
    while (data.size() - at >= 8) {
        quint64 size = littleEndian32(data, at + 4);
        const qsizetype body = at + 8;
        if (data.sliced(at, 4) == "data") {
            if (size == open && dataSize64)
                size = *dataSize64;
            if (size == open || size <= quint64(data.size() - body))
                return {};
            const std::optional<quint64> end = endOfPart(body, size);
            return end ? shorterThanItSays(data.size(), *end) : notInFormat(u"WAV");
        }
        // The chunks before the sound, each padded to an even length.
        const quint64 padded = size + (size & 1);
        if (padded > quint64(data.size() - body))
            break;
        at = body + qsizetype(padded);
    }
    // The bytes stop before the sound data begins.
    return endsBeforeItsEnd(data.size());
}

bool isMp3(QByteArrayView data)
{
    // A tag of its own first, or straight the first frame's header.
    if (startsWith(data, 0, "ID3"))
        return data.size() >= 10 && quint8(data[3]) != 0xff && quint8(data[4]) != 0xff;
    if (data.size() < 4)
        return false;
    const auto b1 = quint8(data[1]);
    const auto b2 = quint8(data[2]);
    const bool sync = quint8(data[0]) == 0xff && (b1 & 0xe0) == 0xe0;
    const bool version = ((b1 >> 3) & 3) != 1;
    const bool layer = ((b1 >> 1) & 3) != 0;
    const bool bitrate = (b2 >> 4) != 15;
    const bool rate = ((b2 >> 2) & 3) != 3;
    return sync && version && layer && bitrate && rate;
}

/// Whether an MP3 file's tag, which says its size, is there whole. The frames that follow say no
/// end of the file.
QString mp3Shortfall(QByteArrayView data)
{
    if (!startsWith(data, 0, "ID3"))
        return {};
    // The size: four bytes of seven bits each; a footer of ten more bytes where its flag is set.
    quint64 size = 0;
    for (qsizetype i = 6; i < 10; ++i)
        size = size << 7 | (quint8(data[i]) & 0x7f);
    const quint64 end = 10 + size + ((quint8(data[5]) & 0x10) ? 10 : 0);
    if (end > quint64(data.size()))
        return shorterThanItSays(data.size(), end);
    return {};
}

bool isMp4(QByteArrayView data)
{
    // The first box: its size (0 to the end, 1 for a 64-bit size, otherwise at least the box's
    // own header) and a type a movie file begins with.
    if (data.size() < 8)
        return false;
    const quint32 size = bigEndian32(data, 0);
    if (size != 0 && size != 1 && size < 8)
        return false;
    static constexpr std::array<QByteArrayView, 6> firstBoxes { "ftyp", "moov", "mdat",
                                                                "free", "skip", "wide" };
    const QByteArrayView type = data.sliced(4, 4);
    return std::find(firstBoxes.begin(), firstBoxes.end(), type) != firstBoxes.end();
}

/// Whether four bytes can be a box's type: four printable characters.
bool isBoxType(QByteArrayView type)
{
    return std::all_of(type.begin(), type.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

/// Whether an MP4 file's boxes, each of which says its size, all lie whole in it, and one of them
/// is the movie ("moov"), without which the media data cannot be played. Bytes after the last
/// whole box that cannot be a box (fewer than a box's header, or a header of no box: zeros, a
/// type that is not four printable characters, a size smaller than the header) are bytes a
/// writer left behind, which no player reads, as after a JPEG's end; a box with a real header
/// that runs past the end is cut short.
QString mp4Shortfall(QByteArrayView data)
{
    bool movie = false;
    qsizetype at = 0;
    while (data.size() - at >= 8) {
        const qsizetype left = data.size() - at;
        const QByteArrayView type = data.sliced(at + 4, 4);
        if (!isBoxType(type))
            break;
        quint64 size = bigEndian32(data, at);
        qsizetype header = 8;
        if (size == 0) { // the last box, to the end of the file
            size = quint64(left);
        } else if (size == 1) { // a 64-bit size after the type
            if (left < 16)
                return shorterThanItSays(data.size(), quint64(at) + 16);
            size = qFromBigEndian<quint64>(data.data() + at + 8);
            header = 16;
        }
        if (size < quint64(header))
            break;
        if (size > quint64(left)) {
            const std::optional<quint64> end = endOfPart(at, size);
            return end ? shorterThanItSays(data.size(), *end) : notInFormat(u"MP4");
        }
        movie = movie || type == "moov";
        at += qsizetype(size);
    }
    if (!movie)
        return AssetCheck::tr("it holds no movie");
    return {};
}

QString mediaRefusal(QByteArrayView data, const QString &suffix)
{
    const bool valid = suffix == u"wav" ? isWav(data)
            : suffix == u"mp3"          ? isMp3(data)
                                        : isMp4(data);
    if (!valid)
        return notInFormat(suffix.toUpper());
    return suffix == u"wav" ? wavShortfall(data)
            : suffix == u"mp3" ? mp3Shortfall(data)
                               : mp4Shortfall(data);
}

}

bool AssetCheck::decodesWithinBound(QStringView name, QByteArrayView data)
{
    // A PNG's header says how large an image its data make, and its texts are inflated; a JPEG's
    // scans say how often its blocks are visited.
    const QStringView suffix = name.mid(name.lastIndexOf(u'.') + 1);
    if (suffix.compare(u"png", Qt::CaseInsensitive) == 0) {
        Work work(AssetCheckParts::stepsAllowed(data.size()));
        return pngWithinBound(data, work);
    }
    if (suffix.compare(u"jpg", Qt::CaseInsensitive) != 0 &&
        suffix.compare(u"jpeg", Qt::CaseInsensitive) != 0)
        return true;
    return jpegLayout(data).work <= jpegWorkAllowed(data.size());
}

QString AssetCheck::refusal(QStringView name, QByteArrayView data)
{
    return verdict(name, data).refusal;
}

quint64 AssetCheck::stepsAllowed(QStringView name, qsizetype bytes)
{
    const QStringView suffix = name.mid(name.lastIndexOf(u'.') + 1);
    if (suffix.compare(u"jpg", Qt::CaseInsensitive) == 0 ||
        suffix.compare(u"jpeg", Qt::CaseInsensitive) == 0)
        return jpegWorkAllowed(bytes);
    return AssetCheckParts::stepsAllowed(bytes);
}

AssetCheck::Verdict AssetCheck::verdict(QStringView name, QByteArrayView data)
{
    // A name no collection takes is refused by the collection itself, before any byte is written.
    if (!AssetName::isCollectionName(name))
        return {};
    const qsizetype slash = name.lastIndexOf(u'/');
    const QString fileName = name.mid(slash + 1).toString();
    // A relative name's folder says the kind; a bare name's ending does.
    QStringList filters;
    if (slash >= 0) {
        filters = AssetName::nameFilters(name.left(slash));
    } else {
        for (const QString &category : AssetName::categories())
            filters += AssetName::nameFilters(category);
    }
    if (!QDir::match(filters, fileName))
        return { tr("its name does not end in one of %1").arg(filters.join(QStringLiteral(", "))),
                 0 };

    const QString suffix = fileName.mid(fileName.lastIndexOf(u'.') + 1).toLower();
    Work work(AssetCheckParts::stepsAllowed(data.size()));
    QString refusal;
    if (suffix == u"trk")
        refusal = trackRefusal(data);
    else if (suffix == u"png")
        refusal = imageRefusal(data, "png", work);
    else if (suffix == u"jpg" || suffix == u"jpeg")
        refusal = imageRefusal(data, "jpeg", work);
    else if (suffix == u"ttf")
        refusal = fontRefusal(data, work);
    else
        refusal = mediaRefusal(data, suffix);
    return { refusal, work.done() };
}
