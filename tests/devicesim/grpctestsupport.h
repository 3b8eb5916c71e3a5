/*
 * Gives the gRPC tests a running simulator and a channel to it. SimulatorClient::start() brings up
 * the simulator, waits for the connection and only then creates the stubs, so a test can call as
 * soon as it returns true. A call takes a fresh context from within(), and QVERIFY_OK turns a
 * failed status into a test failure that shows its code and message.
 */
#pragma once

#include "devicesimulator.h"
#include "services.grpc.pb.h"

#include <chrono>
#include <grpcpp/grpcpp.h>
#include <memory>

#include <QString>
#include <QTest>

Q_DECLARE_METATYPE(grpc::StatusCode)

/// The channel arguments of the application's two channels.
inline grpc::ChannelArguments clientArguments()
{
    grpc::ChannelArguments args;
    args.SetMaxReceiveMessageSize(20 * 1024 * 1024);
    args.SetInt(GRPC_ARG_MIN_RECONNECT_BACKOFF_MS, 500);
    args.SetInt(GRPC_ARG_MAX_RECONNECT_BACKOFF_MS, 1000);
    args.SetInt(GRPC_ARG_KEEPALIVE_TIME_MS, 500);
    args.SetInt(GRPC_ARG_KEEPALIVE_TIMEOUT_MS, 500);
    args.SetInt(GRPC_ARG_KEEPALIVE_PERMIT_WITHOUT_CALLS, 1);
    // With 0 gRPC puts no limit on pings sent without data, so keepalive goes on while the channel
    // is idle.
    args.SetInt(GRPC_ARG_HTTP2_MAX_PINGS_WITHOUT_DATA, 0);
    return args;
}

/// A client context whose deadline is the given time from now.
inline std::unique_ptr<grpc::ClientContext> within(int ms)
{
    auto context = std::make_unique<grpc::ClientContext>();
    context->set_deadline(std::chrono::system_clock::now() + std::chrono::milliseconds(ms));
    return context;
}

inline QString statusText(const grpc::Status &status)
{
    return QStringLiteral("%1 %2")
            .arg(int(status.error_code()))
            .arg(QString::fromStdString(status.error_message()));
}

// Evaluates the expression once and keeps its status for the message. QVERIFY2 returns from the
// enclosing function on failure, so that function must return void.
#define QVERIFY_OK(expr)                                                                           \
    do {                                                                                           \
        const grpc::Status s_ = (expr);                                                            \
        QVERIFY2(s_.ok(), qPrintable(statusText(s_)));                                             \
    } while (false)

/// A simulator on free ports and, connected to it, the application's unary channel with its
/// two stubs.
struct SimulatorClient
{
    std::unique_ptr<DeviceSimulator> sim;
    std::shared_ptr<grpc::Channel> channel;
    std::unique_ptr<api::BackendServiceCommon::Stub> common;
    std::unique_ptr<api::BackendServiceDash::Stub> dash;

    /// Starts the simulator and connects; false with the reason when either fails.
    bool start(QString *error)
    {
        sim = std::make_unique<DeviceSimulator>();
        if (!sim->start(error))
            return false;
        channel = grpc::CreateCustomChannel(sim->grpcTarget().toStdString(),
                                            grpc::InsecureChannelCredentials(), clientArguments());
        // A channel connects lazily. Waiting here keeps the connection time out of the deadline of
        // a test's first call.
        if (!channel->WaitForConnected(std::chrono::system_clock::now() +
                                       std::chrono::seconds(5))) {
            *error = QStringLiteral("no connection to ") + sim->grpcTarget();
            return false;
        }
        common = api::BackendServiceCommon::NewStub(channel);
        dash = api::BackendServiceDash::NewStub(channel);
        return true;
    }

    void stop()
    {
        // Stubs and channel go before the server they talk to. Resetting an empty pointer does
        // nothing, so this also works after a failed start.
        common.reset();
        dash.reset();
        channel.reset();
        sim.reset();
    }
};
