#pragma once

#include "delayscheduler.h"
#include "faultplan.h"
#include "requestlog.h"
#include "simulatorstate.h"
#include "streamhub.h"

#include <chrono>
#include <grpcpp/server_context.h>
#include <grpcpp/support/server_callback.h>
#include <utility>

#include <QStringList>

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
    /// `names` are the files the call names, for faults planned for one file.
    template<typename Work>
    grpc::ServerUnaryReactor *answer(grpc::CallbackServerContext *context, const char *method,
                                     const QString &summary, const QStringList &names, Work &&work)
    {
        log.record(QString::fromLatin1(method), summary, deadlineLeftMs(*context));
        grpc::ServerUnaryReactor *reactor = context->DefaultReactor();
        const std::optional<RpcFault> fault = faults.takeRpc(QString::fromLatin1(method), names);
        grpc::Status status;
        if (fault && fault->code != grpc::StatusCode::OK)
            status = grpc::Status(fault->code, fault->message.toStdString());
        else
            status = work();
        // A display that goes away while it holds an answer back never gives that answer.
        if (fault && fault->delayMs > 0)
            scheduler.after(fault->delayMs, [reactor, status](bool cutShort) {
                reactor->Finish(cutShort ? grpc::Status(grpc::StatusCode::UNAVAILABLE,
                                                        "Display shutting down")
                                         : status);
            });
        else
            reactor->Finish(status);
        return reactor;
    }

    template<typename Work>
    grpc::ServerUnaryReactor *answer(grpc::CallbackServerContext *context, const char *method,
                                     const QString &summary, Work &&work)
    {
        return answer(context, method, summary, QStringList(), std::forward<Work>(work));
    }

    /// What is left of the call's deadline, in milliseconds; -1 when it has none.
    static qint64 deadlineLeftMs(const grpc::CallbackServerContext &context)
    {
        using namespace std::chrono;
        const system_clock::time_point deadline = context.deadline();
        const system_clock::time_point now = system_clock::now();
        // A call without a deadline reports one in the far future.
        if (deadline > now + hours(24 * 365))
            return -1;
        return duration_cast<milliseconds>(deadline - now).count();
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
