#pragma once

// What the parts of the communications service share: call deadlines, read progress steps and
// the conversions of the generated messages' strings. Not for use outside the service.

#include <chrono>
#include <string>

#include <QByteArray>
#include <QString>

namespace CommunicationsDetail {

using namespace std::chrono_literals;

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
