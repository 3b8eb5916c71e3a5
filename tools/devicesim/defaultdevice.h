#pragma once

#include "simtypes.h"

#include <QByteArrayList>
#include <QList>
#include <QMap>

namespace api {
class DashDeviceConfig;
class DashFunctionConfig;
class VersionValue;
}

/// The bench display the simulator starts as: a plausible configuration whose image, font and
/// track references all exist in its file store, a few logs, and a live channel set.
class DefaultDevice
{
public:
    // Channels the configuration, the live stream and the CAN script share: base ids of the
    // fixture channel database with the version bit (string and event bits where they apply).
    static constexpr quint32 EngineSpeed = 0x01000000 | 100;
    static constexpr quint32 ThrottlePosition = 0x01000000 | 1002;
    static constexpr quint32 CoolantTemperature = 0x01000000 | 1101;
    static constexpr quint32 OilPressure = 0x01000000 | 1201;
    static constexpr quint32 BatteryVoltage = 0x01000000 | 1301;
    static constexpr quint32 Gear = 0x01000000 | 1401;
    static constexpr quint32 VehicleSpeed = 0x01000000 | 1501;
    static constexpr quint32 LongitudinalAcceleration = 0x01000000 | 1503;
    static constexpr quint32 LateralAcceleration = 0x01000000 | 1504;
    static constexpr quint32 VerticalAcceleration = 0x01000000 | 1505;
    static constexpr quint32 YawRate = 0x01000000 | 1506;
    static constexpr quint32 PitchRate = 0x01000000 | 1507;
    static constexpr quint32 RollRate = 0x01000000 | 1508;
    static constexpr quint32 GnssLatitude = 0x01000000 | 1801;
    static constexpr quint32 GnssLongitude = 0x01000000 | 1802;
    static constexpr quint32 GnssFix = 0x01000000 | 1807;
    static constexpr quint32 Odometer = 0x01000000 | 1517; ///< follows the odometer setting
    static constexpr quint32 OdometerKm = 12873;
    /// The challenge a lowering of the odometer answers; string-valued.
    static constexpr quint32 OdometerChallenge = 0x41000000 | 2345;
    static constexpr quint32 TrackName = 0x41000000 | 1910; ///< string-valued
    static constexpr quint32 LapCompleted = 0x21000000 | 3001; ///< event, value the lap time
    /// The status channels of the buses and inputs the configuration's system summary names:
    /// 0 not configured, 1 inactive, 2 active.
    static constexpr quint32 statusChannel(quint16 base, quint8 instance)
    {
        return 0x01000000 | (quint32(instance) << 16) | base;
    }
    static constexpr quint16 CanBusStatus = 2728;
    static constexpr quint16 VoltageInputActivity = 2729;
    static constexpr quint16 FrequencyInputActivity = 2730;
    static constexpr quint16 SerialPortStatus = 2731;
    static constexpr quint16 EthernetDeviceStatus = 2733;
    static constexpr quint16 LinBusStatus = 3788;
    /// The home circuit's centre: its track file and location, and the vehicle's laps around it.
    static constexpr double TrackLatitude = 52.0712;
    static constexpr double TrackLongitude = -1.0163;

    static api::VersionValue version();
    static api::DashFunctionConfig functionConfig();
    static api::DashDeviceConfig deviceConfig();
    /// Images, media, fonts and track files, by relative name.
    static QMap<QString, QByteArray> files();
    static QMap<QString, QByteArray> logFiles();
    /// Deterministic filler for a log file: the simulator records no real data.
    static QByteArray logContent(const QString &name, int size);
    static QList<LiveChannel> liveChannels();
    /// A fresh odometer challenge: eight letters and digits that cannot be mistaken for another.
    static QString newOdometerChallenge();
    /// The one-time code that lowers the odometer under a challenge, as the maker's support
    /// gives it: six letters a to z.
    static QString odometerCode(const QString &challenge);
    /// What the serial port hears from the GPS receiver on it: NMEA sentences with checksums.
    static QByteArrayList serialLines();
    /// The frames the CAN stream repeats, as the bus would carry them.
    static QList<CanFrame> canBurst();
    static QStringList timeZones();
    /// The diagnostics bundle: a small zip archive of text files.
    static QByteArray diagBundle();

    static constexpr qint64 LogStorageBytes = 8LL * 1024 * 1024 * 1024;
};
