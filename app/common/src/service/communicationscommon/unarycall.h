#pragma once

#include "communicationscommon.h"
#include "connectioncontext.h"

#include <grpcpp/channel.h>
#include <grpcpp/client_context.h>
#include <grpcpp/support/status.h>

/// The client context of one blocking call, with its deadline counted from now, within reach of
/// cancelCalls while it lives. Made on the communications thread just before the call; one at a
/// time.
class CommunicationsCommon::CallContext
{
public:
    CallContext(CommunicationsCommon *owner, std::chrono::milliseconds timeout);
    ~CallContext();
    CallContext(const CallContext &) = delete;
    CallContext &operator=(const CallContext &) = delete;

    grpc::ClientContext *get() { return &m_context; }

private:
    CommunicationsCommon *m_owner;
    grpc::ClientContext m_context;
};

template<typename Stub, typename Request, typename Response>
bool CommunicationsCommon::unaryCall(
        std::type_identity_t<Stub> *stub,
        grpc::Status (Stub::*method)(grpc::ClientContext *, const Request &, Response *),
        const std::type_identity_t<Request> &request, std::type_identity_t<Response> *response,
        const char *name, TextParts *failure)
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!isChannelReady()) {
        if (failure)
            *failure = notConnected();
        return false;
    }
    CallContext context(this, UnaryCallDeadline);
    const grpc::Status status = (stub->*method)(context.get(), request, response);
    if (status.ok())
        return true;
    logRpcFailure(name, status);
    if (failure)
        *failure = callFailure(status);
    return false;
}
