#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

/// What the lap-timing page shows of a track file's record: not `valid` when the file cannot be
/// read or parsed, or none is named; the best sector times in sector order.
class TrackRecord
{
    Q_GADGET
    Q_PROPERTY(bool valid MEMBER valid)
    Q_PROPERTY(QString location MEMBER location)
    Q_PROPERTY(double latitude MEMBER latitude)
    Q_PROPERTY(double longitude MEMBER longitude)
    Q_PROPERTY(double bestLapTime MEMBER bestLapTime)
    Q_PROPERTY(QList<double> sectorTimes MEMBER sectorTimes)

public:
    bool valid = false;
    QString location;
    double latitude = 0;
    double longitude = 0;
    double bestLapTime = 0;
    QList<double> sectorTimes;

    friend bool operator==(const TrackRecord &, const TrackRecord &) = default;
};

Q_DECLARE_METATYPE(TrackRecord)
