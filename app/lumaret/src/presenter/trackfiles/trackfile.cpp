#include "trackfile.h"

#include "messages_dash.pb.h"

#include <QDebug>
#include <QDir>
#include <QFile>

namespace TrackFile {

QString readLocationFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qInfo() << "readLocationFromFile"
                << "Unable to open file: " << file.errorString() << file.fileName();
        return {};
    }
    const std::shared_ptr<api::TrackTimingRecord> record = parseTrackFile(file.readAll());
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
    return QDir(folder).entryInfoList({ QStringLiteral("*.trk") }, QDir::Files, QDir::Unsorted);
}

}
