#pragma once

#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "simtypes.h"

#include <mutex>

#include <QList>
#include <QMap>
#include <QPair>

/// What the device holds: identity, documents, files, databases, codes, clock and logs.
struct DeviceData
{
    api::VersionValue version;
    api::DashFunctionConfig functionConfig;
    api::DashDeviceConfig deviceConfig;

    QMap<QString, QByteArray> files; ///< relative name ("images/logo.png") -> contents
    DownloadReply downloadReply = DownloadReply::Normal;
    QString otherName = QStringLiteral("images/../../x");

    QByteArray channelDatabase;
    QByteArray preferences;

    QString lockCode;
    bool locked = false;
    QString odometerChallenge; ///< what a lowering's one-time code must answer
    quint32 odometerKm = 0;

    QStringList timeZones;
    QString timeZone;
    QStringList receivedTimes; ///< every SetTime, as sent
    int activeScreen = -1;
    int staticScreen = -1;
    QList<QPair<quint32, double>> broadcastEvents;
    QList<CanFrame> transmittedCanFrames;
    QList<QByteArray> serialLines;

    QMap<QString, QByteArray> logFiles; ///< finished logs by name
    QMap<QString, DiskLog> diskLogs; ///< logs served from files; no name is in both maps
    qint64 logStorageTotal = 0;
    int logSequence = 0; ///< logs finished since start, for the next log's name
    QList<FirmwareUpload> firmwareUploads;
    int installStepMs = 100; ///< between two installation reports on the WebSocket
    bool installSucceeds = true;
    QByteArray diagBundle;
};

/// The device's state behind one lock; every thread of the simulator goes through it.
class SimulatorState
{
public:
    template<typename F>
    auto read(F &&f) const
    {
        std::lock_guard lock(m_mutex);
        return f(static_cast<const DeviceData &>(m_data));
    }

    template<typename F>
    auto write(F &&f)
    {
        std::lock_guard lock(m_mutex);
        return f(m_data);
    }

    /// Lower-case hexadecimal SHA-1 of the contents, as ListFiles reports it.
    static QString sha1Hex(const QByteArray &data);
    /// Lower-case, zero-padded hexadecimal XXH64 (seed 0), as the log list reports it.
    static QString xxh64Hex(const QByteArray &data);
    /// The same of a file's whole contents, read in blocks, and its size; empty when unreadable.
    static QString xxh64HexOfFile(const QString &path, qint64 *size);
    /// A relative name the device accepts for its files: a category folder and a bare file name.
    static bool isStorableName(const QString &name);

private:
    mutable std::mutex m_mutex;
    DeviceData m_data;
};
