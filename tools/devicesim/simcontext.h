#pragma once

#include "delayscheduler.h"
#include "faultplan.h"
#include "requestlog.h"
#include "simulatorstate.h"
#include "streamhub.h"

#include <grpcpp/server_context.h>
#include <grpcpp/support/server_callback.h>

/// What the simulator's services share: the device state, the test's plans and the log.
struct SimContext
{
    SimulatorState &state;
    FaultPlan &faults;
    RequestLog &log;
    StreamHub &streams;
    DelayScheduler &scheduler;

    /// Answers one unary call: logs it, applies a planned fault or runs the work, and finishes
    /// the call (after the planned delay). The work returns the status of a normal answer.
    template<typename Work>
    grpc::ServerUnaryReactor *answer(grpc::CallbackServerContext *context, const char *method,
                                     const QString &summary, Work &&work)
    {
        log.record(QString::fromLatin1(method), summary);
        grpc::ServerUnaryReactor *reactor = context->DefaultReactor();
        const std::optional<RpcFault> fault = faults.takeRpc(QString::fromLatin1(method));
        grpc::Status status;
        if (fault && fault->code != grpc::StatusCode::OK)
            status = grpc::Status(fault->code, fault->message.toStdString());
        else
            status = work();
        if (fault && fault->delayMs > 0)
            scheduler.after(fault->delayMs, [reactor, status] { reactor->Finish(status); });
        else
            reactor->Finish(status);
        return reactor;
    }

    /// Opens one server stream: logs it and applies a planned fault (a delayed start, or an end
    /// with the fault's status) before the hub feeds it.
    template<typename Writer>
    Writer *stream(const char *method, Writer *writer)
    {
        log.record(QString::fromLatin1(method));
        if (const std::optional<RpcFault> fault = faults.takeRpc(QString::fromLatin1(method))) {
            writer->notBefore += std::chrono::milliseconds(fault->delayMs);
            if (fault->code != grpc::StatusCode::OK)
                writer->startStatus = grpc::Status(fault->code, fault->message.toStdString());
        }
        streams.attach(writer);
        return writer;
    }
};
