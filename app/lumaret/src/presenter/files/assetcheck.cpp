#include "assetcheck.h"

#include "assetname.h"
#include "messages_dash.pb.h"
#include "trackfile.h"

#include <algorithm>
#include <array>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QRawFont>

namespace {

QString trackRefusal(QByteArrayView data)
{
    const std::shared_ptr<api::TrackTimingRecord> record =
            TrackFile::parseTrackFile(data.toByteArray());
    // Bytes that happen to parse as fields the record does not have hold no record either, and
    // neither does an empty file.
    if (!record ||
        (!record->has_versiondata() && !record->has_locationdata() && !record->has_timingdata()))
        return AssetCheck::tr("it holds no readable track record");
    return {};
}

QString imageRefusal(QByteArrayView data, const QByteArray &format)
{
    QByteArray bytes = data.toByteArray();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // Read whole: a header alone does not show a body cut short or made up.
    if (reader.format() != format || reader.read().isNull())
        return AssetCheck::tr("it is not a readable %1 image")
                .arg(QString::fromLatin1(format.toUpper()));
    return {};
}

QString fontRefusal(QByteArrayView data)
{
    if (!QRawFont(data.toByteArray(), 12).isValid())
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

bool isMp4(QByteArrayView data)
{
    // The first box: its size (0 to the end, 1 for a 64-bit size, otherwise at least the box's
    // own header) and a type a movie file begins with.
    if (data.size() < 8)
        return false;
    const quint32 size = quint32(quint8(data[0])) << 24 | quint32(quint8(data[1])) << 16 |
            quint32(quint8(data[2])) << 8 | quint32(quint8(data[3]));
    if (size != 0 && size != 1 && size < 8)
        return false;
    static constexpr std::array<QByteArrayView, 6> firstBoxes { "ftyp", "moov", "mdat",
                                                                "free", "skip", "wide" };
    const QByteArrayView type = data.sliced(4, 4);
    return std::find(firstBoxes.begin(), firstBoxes.end(), type) != firstBoxes.end();
}

QString mediaRefusal(QByteArrayView data, const QString &suffix)
{
    const bool valid = suffix == u"wav" ? isWav(data)
            : suffix == u"mp3"          ? isMp3(data)
                                        : isMp4(data);
    if (!valid)
        return AssetCheck::tr("it is not in the %1 format").arg(suffix.toUpper());
    return {};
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
