#pragma once

#include <memory>

#include <QByteArray>
#include <QFileInfoList>
#include <QString>

namespace api {
class TrackTimingRecord;
}

/// Reading track files (".trk"): one lap-timing record in the protobuf wire format each.
namespace TrackFile {

/// The file's record, or null when it cannot be read (logged for the caller) or parsed.
std::shared_ptr<api::TrackTimingRecord> readTrackFile(const QString &path, const char *caller);
/// The record's location name; empty when the file cannot be read or parsed.
QString readLocationFromFile(const QString &path);
/// The record, or null when the bytes are not one.
std::shared_ptr<api::TrackTimingRecord> parseTrackFile(const QByteArray &bytes);
/// The folder's regular "*.trk" files, unsorted; none when the folder does not exist.
QFileInfoList trackFileInfos(const QString &folder);

}
