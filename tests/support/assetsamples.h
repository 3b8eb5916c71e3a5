#pragma once

// Files of each kind the display's collections hold, small and each one what its name says, so
// that they pass the check every file meets on its way into a collection. The same name and tag
// give the same bytes; another tag gives other bytes (for the hashes the transfers compare).

#include "byteorder.h"
#include "messages_dash.pb.h"
#include "randombytes.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <QtEndian>

namespace TestSupport {

namespace detail {

inline QByteArray image(const QByteArray &tag, const char *format)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    // Every reader goes by the file's length markers: what follows the image is never read.
    return bytes + tag;
}

}

/// The format chunk of a WAV file: 8-bit mono sound at 8 kHz.
inline QByteArray wavFormatChunk()
{
    return QByteArray("fmt ") + littleEndian32(16) + QByteArray("\x01\0\x01\0", 4) +
            littleEndian32(8000) + littleEndian32(8000) + QByteArray("\x01\0\x08\0", 4);
}

/// The image as a JPEG file, its scans one after another or, progressive, each over the whole
/// image.
inline QByteArray jpegFile(const QImage &image, bool progressive)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

/// A 64-bit WAV file: its sizes in its "ds64" chunk, the 32-bit ones left open.
inline QByteArray rf64Wav(quint64 riffSize, quint64 dataSize, const QByteArray &samples)
{
    QByteArray sizes(24, '\0');
    qToLittleEndian(riffSize, sizes.data());
    qToLittleEndian(dataSize, sizes.data() + 8);
    return QByteArray("RF64") + littleEndian32(0xffffffff) + "WAVE" + "ds64" +
            littleEndian32(28) + sizes + QByteArray(4, '\0') + wavFormatChunk() + "data" +
            littleEndian32(0xffffffff) + samples;
}

/// A TrueType font of the system's (the build installs DejaVu), with the tag after its tables.
inline QByteArray sampleFont(const QByteArray &tag = {})
{
    QFile file(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll() + tag;
}

/// A lap-timing record whose location is the tag.
inline QByteArray sampleTrack(const QByteArray &tag = "Home")
{
    api::TrackTimingRecord record;
    record.mutable_locationdata()->set_locationname(tag.toStdString());
    record.mutable_timingdata()->set_bestlaptime(92.5);
    const std::string bytes = record.SerializeAsString();
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

/// A file that is what `name` (a relative or bare file name) says, by its ending.
inline QByteArray sampleAsset(const QString &name, const QByteArray &tag = {})
{
    const QString suffix = name.mid(name.lastIndexOf(u'.') + 1).toLower();
    if (suffix == u"png")
        return detail::image(tag, "PNG");
    if (suffix == u"jpg" || suffix == u"jpeg")
        return detail::image(tag, "JPEG");
    if (suffix == u"ttf")
        return sampleFont(tag);
    if (suffix == u"trk")
        return sampleTrack(tag.isEmpty() ? QByteArray("Home") : tag);
    if (suffix == u"wav") {
        // RIFF header, a format chunk for 8-bit mono at 8 kHz, and the tag as the samples.
        QByteArray size(4, '\0');
        qToLittleEndian(quint32(tag.size()), size.data());
        const QByteArray data = QByteArray("data") + size + tag + QByteArray(tag.size() % 2, '\0');
        const QByteArray body = QByteArray("WAVE") + wavFormatChunk() + data;
        QByteArray riffSize(4, '\0');
        qToLittleEndian(quint32(body.size()), riffSize.data());
        return QByteArray("RIFF") + riffSize + body;
    }
    if (suffix == u"mp3")
        return QByteArray("ID3\x04\0\0\0\0\0\0", 10) + QByteArray("\xff\xfb\x90\x64", 4) + tag;
    if (suffix == u"mp4") {
        // The movie's box first, where a writer that readies a file for streaming puts it, then
        // the tag in a box of its own: every box's size says where the next one starts.
        const QByteArray movieHeader = bigEndian32(108) + "mvhd" + QByteArray(100, '\0');
        return bigEndian32(24) + "ftypisom" + bigEndian32(0x200) + "isomiso2" +
                bigEndian32(quint32(8 + movieHeader.size())) + "moov" + movieHeader +
                bigEndian32(quint32(8 + tag.size())) + "free" + tag;
    }
    return tag;
}

/// A file of the kind that `name` says, large enough that a cut falls inside its body: a
/// photograph-like image, a tag and frames of sound, a movie's boxes, the system's font, a record
/// of many points. The same name gives the same bytes.
inline QByteArray fullSizeAsset(const QString &name)
{
    const QString suffix = name.mid(name.lastIndexOf(u'.') + 1).toLower();
    if (suffix == u"png" || suffix == u"jpg" || suffix == u"jpeg") {
        QImage image(160, 160, QImage::Format_RGB32);
        const QByteArray noise = randomBytes(int(image.sizeInBytes()), 160);
        std::copy(noise.begin(), noise.end(), reinterpret_cast<char *>(image.bits()));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, suffix == u"png" ? "PNG" : "JPEG");
        return bytes;
    }
    if (suffix == u"trk") {
        api::TrackTimingRecord record;
        record.mutable_versiondata()->set_version("1");
        record.mutable_locationdata()->set_locationname("Home");
        record.mutable_timingdata()->set_bestlaptime(92.5);
        for (int i = 0; i < 400; ++i)
            record.mutable_timingdata()->add_bestsectortimes(30.0 + i);
        const std::string bytes = record.SerializeAsString();
        return QByteArray(bytes.data(), qsizetype(bytes.size()));
    }
    if (suffix == u"mp3") {
        // A tag holding a picture's worth of padding, then frames of 417 bytes.
        QByteArray frames;
        for (int i = 0; i < 4; ++i)
            frames += QByteArray("\xff\xfb\x90\x64", 4) + randomBytes(413, 3 + i);
        return QByteArray("ID3\x04\0\0\0\0\x0f\x50", 10) + QByteArray(2000, '\0') + frames;
    }
    if (suffix == u"ttf")
        return sampleFont();
    return sampleAsset(name, randomBytes(6000, 41));
}

/// Bytes of no kind at all, the same for the same seed.
inline QByteArray junkAsset(quint32 seed = 68)
{
    return randomBytes(4096, seed);
}

}
