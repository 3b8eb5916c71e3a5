#pragma once

// What the parts of the communications service share: call deadlines, read progress steps and
// the conversions of the generated messages' strings. Not for use outside the service.

#include "textparts.h"

#include <algorithm>
#include <chrono>
#include <string>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace CommunicationsDetail {

using namespace std::chrono_literals;

/// A text of the service for the user, marked with QT_TR_NOOP in a member of `communications`:
/// translated where it is shown, in the language of that moment.
inline TextParts commsText(const char *source)
{
    return TextParts("communications", source);
}

inline constexpr int ConnectionCheckMs = 500;
inline constexpr int PingMs = 2000;
inline constexpr int DiscoveryMs = 1000;
inline constexpr int DataRateMs = 1000;

// Deadlines of the calls that build their own client context.
inline constexpr auto GetVersionDeadline = 5s;
inline constexpr auto ControlDeadline = 3s;
inline constexpr auto ChannelDatabaseDeadline = 10s;
inline constexpr auto ReadDeadline = 15s;
inline constexpr auto ReadDeviceConfigDeadline = 5s;
inline constexpr auto WriteDeadline = 3s;
// A file transfer's deadline is its call's own plus time for the file's size at a slow link's
// rate (512 KiB a second), so that a large file is not cut off by a deadline made for a small
// one. Sizes count up to the largest message the channel takes.
inline constexpr auto TransferTimePerMiB = 2s;
inline constexpr qint64 TransferSizeCap = 20 * 1024 * 1024;

inline std::chrono::milliseconds transferDeadline(std::chrono::milliseconds base, qint64 bytes)
{
    const qint64 counted = std::clamp<qint64>(bytes, 0, TransferSizeCap);
    const qint64 perMiB = std::chrono::milliseconds(TransferTimePerMiB).count();
    return base + std::chrono::milliseconds(counted * perMiB / (1024 * 1024));
}
// How long a connection check lets a channel that is not ready make progress.
inline constexpr auto ConnectProgressWait = 200ms;

// Progress of a configuration read, 0 to 1.
inline constexpr float ChannelDatabaseProgress = 0.05f;
inline constexpr float FileListProgress = 0.15f;
inline constexpr float FirstFileProgress = 0.2f;
inline constexpr float LastFileProgress = 0.85f;
inline constexpr float ConfigurationProgress = 0.9f;

inline QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

inline QByteArray bytes(const std::string &value)
{
    return QByteArray(value.data(), qsizetype(value.size()));
}

}
