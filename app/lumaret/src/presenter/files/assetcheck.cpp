#include "assetcheck.h"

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

namespace {

quint32 bigEndian32(QByteArrayView data, qsizetype at)
{
    return qFromBigEndian<quint32>(data.data() + at);
}

quint16 bigEndian16(QByteArrayView data, qsizetype at)
{
    return qFromBigEndian<quint16>(data.data() + at);
}

quint32 littleEndian32(QByteArrayView data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.data() + at);
}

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

/// Where a JPEG ends: after its end-of-image marker, or nothing where the bytes stop first. The
/// segments say their lengths; a scan's coded data runs to the next marker that is no restart.
std::optional<qsizetype> jpegEnd(QByteArrayView data)
{
    const auto byte = [&](qsizetype at) { return quint8(data[at]); };
    qsizetype at = 2; // the start-of-image marker
    while (at + 1 < data.size()) {
        // A decoder passes over stray bytes and fill bytes to the next marker.
        if (byte(at) != 0xff || byte(at + 1) == 0xff) {
            ++at;
            continue;
        }
        const quint8 marker = byte(at + 1);
        if (marker == 0xd9)
            return at + 2;
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            at += 2;
            continue;
        }
        if (at + 4 > data.size())
            return std::nullopt;
        const qsizetype segmentEnd = at + 2 + bigEndian16(data, at + 2);
        if (segmentEnd > data.size())
            return std::nullopt;
        at = segmentEnd;
        if (marker != 0xda)
            continue;
        // The coded data of a scan: a 0xff in it is followed by a stuffed zero or a restart.
        while (at + 1 < data.size() &&
               !(byte(at) == 0xff && byte(at + 1) != 0x00 &&
                 !(byte(at + 1) >= 0xd0 && byte(at + 1) <= 0xd7)))
            ++at;
    }
    return std::nullopt;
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

/// A progressive image is drawn over once for each of its scans: their number is bounded, so that
/// a small file cannot take the decoder minutes.
void boundScans(j_common_ptr info)
{
    const auto *decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->progressive_mode && decompress->input_scan_number > 500)
        stopDecoding(info);
}

enum class JpegVerdict { Whole, EndedEarly, Damaged, Unreadable };

/// Decodes every scan of a JPEG at an eighth of its width and height, a row at a time: every
/// coefficient is still read, where the decoder warns, but only a sixty-fourth of the pixels kept.
/// Nothing here has a destructor that the decoder's long jump out of it would skip.
JpegVerdict decodeJpeg(QByteArrayView data, JpegDecoding &decoding, jpeg_decompress_struct &info,
                       std::vector<JSAMPLE> &row)
{
    if (setjmp(decoding.stop) != 0) {
        if (decoding.endedEarly)
            return JpegVerdict::EndedEarly;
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
QString jpegDecodeRefusal(QByteArrayView data)
{
    JpegDecoding decoding;
    jpeg_decompress_struct info {};
    info.err = jpeg_std_error(&decoding.manager);
    decoding.manager.error_exit = stopDecoding;
    decoding.manager.emit_message = heedWarning;
    decoding.progress.progress_monitor = boundScans;
    std::vector<JSAMPLE> row;
    const JpegVerdict verdict = decodeJpeg(data, decoding, info, row);
    jpeg_destroy_decompress(&info);
    switch (verdict) {
    case JpegVerdict::Whole:
        return {};
    case JpegVerdict::EndedEarly:
        return endsBeforeItsEnd(data.size());
    case JpegVerdict::Damaged:
        return AssetCheck::tr("it is a damaged %1 image").arg(QStringLiteral("JPEG"));
    case JpegVerdict::Unreadable:
        break;
    }
    return AssetCheck::tr("it is not a readable %1 image").arg(QStringLiteral("JPEG"));
}

QString imageRefusal(QByteArrayView data, const QByteArray &format)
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
    if (!(format == "png" ? pngEnd(data) : jpegEnd(data)))
        return endsBeforeItsEnd(data.size());
    if (format == "jpeg")
        return jpegDecodeRefusal(data);
    // Read whole: a header alone does not show a body made up. A PNG whose image data end early
    // fails to read.
    if (reader.read().isNull())
        return unreadable;
    return {};
}

/// The length a font's table directory at `at` says its tables reach; nothing when the
/// directory itself is not there whole.
std::optional<quint64> fontTablesEnd(QByteArrayView data, qsizetype at)
{
    if (at + 12 > data.size())
        return std::nullopt;
    const quint16 tables = bigEndian16(data, at + 4);
    const qsizetype directoryEnd = at + 12 + qsizetype(tables) * 16;
    if (directoryEnd > data.size())
        return std::nullopt;
    quint64 end = quint64(directoryEnd);
    for (qsizetype record = at + 12; record < directoryEnd; record += 16)
        end = std::max(end, quint64(bigEndian32(data, record + 8)) + bigEndian32(data, record + 12));
    return end;
}

QString fontRefusal(QByteArrayView data)
{
    // Every table the directory (or, in a collection, each font's directory) lists lies whole
    // in the file.
    static constexpr std::array<QByteArrayView, 4> versions { QByteArrayView("\0\1\0\0", 4),
                                                              "OTTO", "true", "typ1" };
    const QByteArrayView version = data.first(std::min<qsizetype>(4, data.size()));
    QList<qsizetype> directories;
    if (version == "ttcf") {
        if (data.size() < 12)
            return endsBeforeItsEnd(data.size());
        const quint32 fonts = bigEndian32(data, 8);
        if (12 + qsizetype(fonts) * 4 > data.size())
            return endsBeforeItsEnd(data.size());
        for (quint32 i = 0; i < fonts; ++i)
            directories.append(bigEndian32(data, 12 + qsizetype(i) * 4));
    } else if (std::find(versions.begin(), versions.end(), version) != versions.end()) {
        directories.append(0);
    }
    for (const qsizetype directory : std::as_const(directories)) {
        const std::optional<quint64> end = fontTablesEnd(data, directory);
        if (!end)
            return endsBeforeItsEnd(data.size());
        if (*end > quint64(data.size()))
            return shorterThanItSays(data.size(), *end);
    }
    if (directories.isEmpty() || !QRawFont(data.toByteArray(), 12).isValid())
        return AssetCheck::tr("it is not a readable font");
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

QString AssetCheck::refusal(QStringView name, QByteArrayView data)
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
        return tr("its name does not end in one of %1").arg(filters.join(QStringLiteral(", ")));

    const QString suffix = fileName.mid(fileName.lastIndexOf(u'.') + 1).toLower();
    if (suffix == u"trk")
        return trackRefusal(data);
    if (suffix == u"png")
        return imageRefusal(data, "png");
    if (suffix == u"jpg" || suffix == u"jpeg")
        return imageRefusal(data, "jpeg");
    if (suffix == u"ttf")
        return fontRefusal(data);
    return mediaRefusal(data, suffix);
}
