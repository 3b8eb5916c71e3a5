/*
 * Builds the gRPC target string for a display and opens a channel to it: target passes the host
 * through urlHost, and create hands the finished string to gRPC together with the settings from
 * arguments.
 */
#include "devicechannel.h"

#include <grpcpp/create_channel.h>
#include <grpcpp/security/credentials.h>
#include <grpcpp/support/channel_arguments.h>

namespace DeviceChannel {

QString urlHost(const QString &host)
{
    QString address = host;
    // Pass the host unescaped: one that already holds "%25" would come out as "%2525".
    address.replace(QLatin1Char('%'), QLatin1String("%25"));
    return address;
}

QString target(const QString &host, quint16 port)
{
    // gRPC reads the target as a URI too.
    return QStringLiteral("ipv6:") + urlHost(host) + QLatin1Char(':') + QString::number(port);
}

grpc::ChannelArguments arguments()
{
    grpc::ChannelArguments args;
    args.SetMaxReceiveMessageSize(MaxReceiveMessageSize);
    args.SetInt("grpc.min_reconnect_backoff_ms", 500);
    args.SetInt("grpc.max_reconnect_backoff_ms", 1000);
    args.SetInt("grpc.keepalive_time_ms", 500);
    args.SetInt("grpc.keepalive_timeout_ms", 500);
    args.SetInt("grpc.keepalive_permit_without_calls", 1);
    return args;
}

std::shared_ptr<grpc::Channel> create(const QString &target)
{
    return grpc::CreateCustomChannel(target.toStdString(), grpc::InsecureChannelCredentials(),
                                     arguments());
}

}
