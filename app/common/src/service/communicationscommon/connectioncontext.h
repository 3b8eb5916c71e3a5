#pragma once

#include "datastreams.h"
#include "services.grpc.pb.h"

#include <chrono>
#include <memory>

class QThread;

/// What the communications service holds for one discovered display: the channel of the unary
/// calls with its two stubs, and the data stream receiver with its thread. Deleting it releases
/// the stubs and the channel; the receiver and its thread are let go by `stopDataStream` first.
class ConnectionContext
{
public:
    ConnectionContext() = default;
    ~ConnectionContext();
    ConnectionContext(const ConnectionContext &) = delete;
    ConnectionContext &operator=(const ConnectionContext &) = delete;

    /// Stops the receiver and its thread and clears both pointers (DataStreams::stopThread).
    /// Returns whether the thread finished within the wait.
    bool stopDataStream(std::chrono::milliseconds wait = DataStreams::ExitWait);

    DataStreams *dataStreams = nullptr; ///< no parent
    QThread *dataStreamThread = nullptr; ///< no parent
    std::shared_ptr<grpc::Channel> channel;
    std::unique_ptr<api::BackendServiceCommon::Stub> commonStub;
    std::unique_ptr<api::BackendServiceDash::Stub> dashStub;
};
