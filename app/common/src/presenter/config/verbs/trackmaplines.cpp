/*
 * Turns GeoJSON into field maps for the start and sector lines of a track. readFile loads the
 * bytes under a size limit and hands them to parse, which goes through the features once,
 * filtering by shape and then by name. A failed load is told in `unreadable`, a failure in the
 * content in `fault`, beside the lines taken until then.
 */
#include "trackmaplines.h"

#include "constants.pb.h"
#include "wholefilereader.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace TrackMapLines {

namespace {

// A track map is a few kilobytes; a larger file is no map of a track.
constexpr qint64 largestMap = 64 * 1024 * 1024;

// The context must equal the one in the QT_TRANSLATE_NOOP marks, or the translation is not found.
QString text(const char *source)
{
    return QCoreApplication::translate("TrackMapLines", source);
}

}

Read parse(const QByteArray &bytes)
{
    Read read;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        read.fault = error.errorString();
        return read;
    }
    // JSON without a features array gives an empty one, so the result has neither lines nor a
    // fault.
    const QJsonArray features = document.object().value(QLatin1String("features")).toArray();
    for (const QJsonValue &value : features) {
        const QJsonObject feature = value.toObject();
        // A null geometry counts as present; it becomes an empty object and the feature is skipped
        // below.
        if (!feature.contains(QLatin1String("geometry"))) {
            read.fault = text(QT_TRANSLATE_NOOP("TrackMapLines", "a feature has no geometry"));
            return read;
        }
        const QJsonObject geometry = feature.value(QLatin1String("geometry")).toObject();
        const QJsonArray ends = geometry.value(QLatin1String("coordinates")).toArray();
        if (geometry.value(QLatin1String("type")).toString() != QLatin1String("LineString")
            || ends.size() != 2)
            continue;
        // Asked only of two-position lines, so a point without properties does not stop the
        // reading.
        if (!feature.contains(QLatin1String("properties"))) {
            read.fault = text(QT_TRANSLATE_NOOP("TrackMapLines", "a line has no properties"));
            return read;
        }
        const QJsonValue named = feature.value(QLatin1String("properties")).toObject().value(QLatin1String("name"));
        const QString name = named.isUndefined() || named.isNull() ? QString() : named.toVariant().toString();
        const QString lower = name.toLower();
        // "START" and "Sector 2" pass, "Start 1" does not; the name is stored in its own letter
        // case.
        const bool start = lower == QLatin1String("start");
        if (!start && !lower.startsWith(QLatin1String("sector")))
            continue;
        const QJsonArray a = ends.at(0).toArray();
        const QJsonArray b = ends.at(1).toArray();
        read.lines.append({ { QStringLiteral("name"), name },
                            { QStringLiteral("lineType"), int(start ? api::StartFinishLine : api::SectorLine) },
                            { QStringLiteral("a.lat"), a.at(1).toDouble() },
                            { QStringLiteral("a.long"), a.at(0).toDouble() },
                            { QStringLiteral("b.lat"), b.at(1).toDouble() },
                            { QStringLiteral("b.long"), b.at(0).toDouble() } });
    }
    return read;
}

Read readFile(const QString &localPath)
{
    QString error;
    const std::optional<QByteArray> bytes = WholeFileReader::read(localPath, &error, largestMap);
    if (!bytes) {
        Read read;
        read.unreadable = error;
        return read;
    }
    return parse(*bytes);
}

}
