/*
 * Turns a track file into a protobuf record in two steps, reading the whole file and then parsing
 * its bytes; either failure is logged and comes back as a null pointer, which the location lookup
 * turns into an empty string.
 */
#include "trackfile.h"

#include "messages_dash.pb.h"
#include "wholefilereader.h"

#include <QDebug>
#include <QDir>
#include <QFile>

namespace TrackFile {

std::shared_ptr<api::TrackTimingRecord> readTrackFile(const QString &path, const char *caller)
{
    QString error;
    const std::optional<QByteArray> bytes = WholeFileReader::read(path, &error);
    if (!bytes) {
        qInfo() << caller << "Unable to open file: " << error << path;
        return nullptr;
    }
    return parseTrackFile(*bytes);
}

QString readLocationFromFile(const QString &path)
{
    const std::shared_ptr<api::TrackTimingRecord> record =
            readTrackFile(path, "readLocationFromFile");
    if (!record)
        return {};
    return QString::fromStdString(record->locationdata().locationname());
}

std::shared_ptr<api::TrackTimingRecord> parseTrackFile(const QByteArray &bytes)
{
    auto record = std::make_shared<api::TrackTimingRecord>();
    if (!record->ParseFromArray(bytes.constData(), int(bytes.size()))) {
        qInfo() << "Failed to parse track file";
        return nullptr;
    }
    return record;
}

QFileInfoList trackFileInfos(const QString &folder)
{
    // QDir matches name filters without regard to case unless told otherwise, so "A.TRK" is listed
    // too.
    return QDir(folder).entryInfoList({ QStringLiteral("*.trk") }, QDir::Files, QDir::Unsorted);
}

}
