#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

/// The start and sector lines of a GeoJSON track map (RFC 7946), as a track's lines take them.
namespace TrackMapLines {

struct Read
{
    /// Each line taken, in file order: its name, type and two ends as fields of a track's line.
    QList<QVariantMap> lines;
    /// Why the file could not be read; nothing is to change then.
    QString unreadable;
    /// Why reading the map stopped after `lines` (not JSON, a feature without geometry, a line
    /// without properties).
    QString fault;
};

/// Takes every two-position LineString whose name is "start" or begins with "sector" (in any
/// letter case), in order; skips other features. A position is longitude first.
Read parse(const QByteArray &text);
/// The file read whole, then parsed.
Read readFile(const QString &localPath);

}
