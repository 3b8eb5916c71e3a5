#pragma once

#include <memory>

#include <QString>
#include <QtGlobal>

namespace grpc {
class Channel;
class ChannelArguments;
}

/// How the application reaches the display's gRPC services: the target form and the arguments
/// that both of its channels (unary calls and data streams) are made with.
namespace DeviceChannel {

/// The port the display serves gRPC on.
inline constexpr quint16 DefaultPort = 7776;
/// The name the display answers to on the local link.
inline constexpr char DefaultHostName[] = "tavrel-display.local";
/// The largest answer accepted: a whole configuration, channel database or device file.
inline constexpr int MaxReceiveMessageSize = 20 * 1024 * 1024;

/// The host as a URL writes it: a host in square brackets ("[fe80::1%eth0]") with the "%" of its
/// zone written "%25" ("[fe80::1%25eth0]"), which a URL parser cannot mistake for an escape.
QString urlHost(const QString &host);

/// "ipv6:" + host + ":" + port; the host carries its square brackets ("[fe80::1%eth0]"), and
/// the "%" of a zone is written "%25".
QString target(const QString &host, quint16 port = DefaultPort);

/// Fast reconnects (500 to 1,000 ms) and keepalive pings every 500 ms even without calls,
/// answered within 500 ms, so a lost display shows quickly; 20 MiB answers.
grpc::ChannelArguments arguments();

/// An insecure channel to the target with those arguments; it connects on first use.
std::shared_ptr<grpc::Channel> create(const QString &target);

}
