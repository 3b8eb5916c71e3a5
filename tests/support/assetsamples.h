#pragma once

// Files of each kind the display's collections hold, small and each one what its name says, so
// that they pass the check every file meets on its way into a collection. The same name and tag
// give the same bytes; another tag gives other bytes (for the hashes the transfers compare).

#include "messages_dash.pb.h"
#include "randombytes.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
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

inline QByteArray bigEndian32(quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    return QByteArray(bytes, 4);
}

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
        const QByteArray format = QByteArray("fmt ") + QByteArray("\x10\0\0\0\x01\0\x01\0", 8) +
                QByteArray("\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0", 12);
        const QByteArray data = QByteArray("data") + detail::bigEndian32(0) + tag;
        const QByteArray body = QByteArray("WAVE") + format + data;
        QByteArray size(4, '\0');
        qToLittleEndian(quint32(body.size()), size.data());
        return QByteArray("RIFF") + size + body;
    }
    if (suffix == u"mp3")
        return QByteArray("ID3\x04\0\0\0\0\0\0", 10) + QByteArray("\xff\xfb\x90\x64", 4) + tag;
    if (suffix == u"mp4")
        return detail::bigEndian32(24) + "ftypisom" + detail::bigEndian32(0x200) + "isomiso2" + tag;
    return tag;
}

/// Bytes of no kind at all, the same for the same seed.
inline QByteArray junkAsset(quint32 seed = 68)
{
    return randomBytes(4096, seed);
}

}
