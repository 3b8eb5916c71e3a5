#pragma once

#include <optional>
#include <utility>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

/// The four server streams of the device.
enum class SimStream { LiveValues, CanFrames, Notifications, Serial };

/// How DownloadFiles answers a request for one file: normally, or in one of the malformed ways a
/// client must survive. A request naming several files is refused, as a display that moves one
/// file per call does, except with FirstOnly.
enum class DownloadReply {
    Normal, ///< the requested file under its own name
    NoFiles, ///< an empty reply
    TwoFiles, ///< the requested file and a second one named by the other name
    OtherName, ///< one file carrying the requested bytes under the other name
    FirstOnly, ///< only the first of the files asked for, as a display that reads one name
};

/// The mode of the command line's name ("normal", "first-only", "no-files", "two-files",
/// "other-name"); nothing for any other text.
inline std::optional<DownloadReply> parseDownloadReply(const QString &mode)
{
    static const std::pair<const char *, DownloadReply> modes[] = {
        { "normal", DownloadReply::Normal },        { "first-only", DownloadReply::FirstOnly },
        { "no-files", DownloadReply::NoFiles },     { "two-files", DownloadReply::TwoFiles },
        { "other-name", DownloadReply::OtherName },
    };
    for (const auto &[name, reply] : modes) {
        if (mode == QLatin1String(name))
            return reply;
    }
    return std::nullopt;
}

/// One CAN frame, sent by the client (CanMsgTx) or received by the device (stream, inject).
struct CanFrame
{
    QString device;
    quint32 id = 0;
    QByteArray data;
    bool extendedId = false;

    friend bool operator==(const CanFrame &, const CanFrame &) = default;
};

/// Steady bus traffic on the CAN stream: every bus sends framesPerSecond frames a second, going
/// round idsPerBus identifiers from 0x100. Byte 0 is the identifier's low byte, byte 1 the bus
/// number, bytes 2-3 count that identifier's frames (little-endian) and byte 4 changes every
/// hundredth frame; the rest stay 0.
struct CanTraffic
{
    QStringList buses;
    int framesPerSecond = 0;
    int idsPerBus = 16;
};

/// One channel of the live-value stream. A number channel follows
/// base + amplitude * sin(2 pi t / periodMs + phase); a string channel (id with bit 30) cycles
/// through texts, one step per period; an event (id with bit 29) occurs once per period with value
/// base.
struct LiveChannel
{
    quint32 id = 0;
    double base = 0;
    double amplitude = 0;
    int periodMs = 1000;
    QStringList texts;
    double phase = 0;
};

/// One firmware upload as the device's HTTP server parsed it.
struct FirmwareUpload
{
    QString fieldName; ///< the form field ("file")
    QString fileName; ///< the file name the client sent ("update.bin")
    QString contentType; ///< the part's Content-Type
    QByteArray data;
};

/// A log the device serves from a file on disk, read as it is sent: large logs never sit in memory.
struct DiskLog
{
    QString path;
    qint64 size = 0;
    QString xxhash; ///< taken once, when the log is added
};
