/*
 * Declares the display's own backend service, with the same structure as the common one: unary
 * gRPC callback methods that work on a shared SimContext. The class has no state of its own, so
 * the documents, the odometer and the lock all live in that context.
 */
#pragma once

#include "services.grpc.pb.h"
#include "simcontext.h"

/// The display's own services: its two documents, the odometer and the lock.
class DashService : public api::BackendServiceDash::CallbackService
{
public:
    // The context is held by reference and must outlive the service.
    explicit DashService(SimContext &context) : m_sim(context) { }

    using Empty = google::protobuf::Empty;
    using Context = grpc::CallbackServerContext;
    using Reactor = grpc::ServerUnaryReactor;

    Reactor *GetConfig(Context *context, const Empty *request,
                       api::DashFunctionConfig *response) override;
    Reactor *PutConfig(Context *context, const api::DashFunctionConfig *request,
                       Empty *response) override;
    Reactor *ReadDeviceConfig(Context *context, const Empty *request,
                              api::DashDeviceConfig *response) override;
    Reactor *WriteDeviceConfig(Context *context, const api::DashDeviceConfig *request,
                               Empty *response) override;
    // A wrong code still ends with status OK; callers have to look at the boolean in the response.
    Reactor *SetOdometer(Context *context, const api::OdometerSetRequest *request,
                         google::protobuf::BoolValue *response) override;
    Reactor *Lock(Context *context, const api::LockRequest *request, Empty *response) override;
    // Refuses a wrong code with PERMISSION_DENIED, and the display stays locked.
    Reactor *Unlock(Context *context, const api::UnlockRequest *request, Empty *response) override;
    Reactor *GetLockStatus(Context *context, const Empty *request,
                           api::LockStatus *response) override;

private:
    SimContext &m_sim;
};
