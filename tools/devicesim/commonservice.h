/*
 * Declares the simulator's common backend service on gRPC's callback API, where a method returns a
 * reactor that carries the call to its end instead of returning a status. The unary methods fill
 * the response they are given; the four streaming ones return a write reactor that can send many
 * messages. The object holds no device data itself. Everything goes through the shared SimContext,
 * so what one call stores another can read back.
 */
#pragma once

#include "services.grpc.pb.h"
#include "simcontext.h"

/// The device's common backend: the calls the application makes, over the simulator's state.
/// Every other method keeps the skeleton's answer, UNIMPLEMENTED.
class CommonService : public api::BackendServiceCommon::CallbackService
{
public:
    // Keeps a reference and not a copy, so the context must outlive the service and any call still
    // in progress.
    explicit CommonService(SimContext &context) : m_sim(context) { }

    using Empty = google::protobuf::Empty;
    using Context = grpc::CallbackServerContext;
    using Reactor = grpc::ServerUnaryReactor;

    Reactor *GetVersion(Context *context, const Empty *request,
                        api::VersionValue *response) override;
    Reactor *ListFiles(Context *context, const Empty *request, api::FileInfos *response) override;
    // Takes exactly one file per call. A refused upload stores nothing.
    Reactor *UploadFiles(Context *context, const api::FileDatas *request, Empty *response) override;
    // What a successful answer contains depends on the reply mode in the device data, so a client
    // may get no file, two files or a file under another name.
    Reactor *DownloadFiles(Context *context, const api::FileNames *request,
                           api::FileDatas *response) override;
    Reactor *DownloadChannelDatabase(Context *context, const Empty *request,
                                     api::FileData *response) override;
    Reactor *DownloadPreferences(Context *context, const Empty *request,
                                 api::FileData *response) override;
    Reactor *UploadPreferences(Context *context, const api::FileData *request,
                               Empty *response) override;
    Reactor *RemoveFiles(Context *context, const api::FileNames *request, Empty *response) override;
    Reactor *PutActiveScreen(Context *context, const api::ActiveScreen *request,
                             Empty *response) override;
    Reactor *PutStaticScreen(Context *context, const api::StaticScreen *request,
                             Empty *response) override;
    // Has two effects: the event is recorded in the device data and also raised on the live side.
    Reactor *BroadcastEvent(Context *context, const api::EventWithValue *request,
                            Empty *response) override;
    Reactor *CanMsgTx(Context *context, const api::CANBusMsg *request, Empty *response) override;
    Reactor *CanMsgRxInject(Context *context, const api::CANBusMsg *request,
                            Empty *response) override;
    // Stores the text of the time in a list; it sets no clock.
    Reactor *SetTime(Context *context, const api::DateTime *request, Empty *response) override;
    Reactor *SetTimeZone(Context *context, const api::TimeZone *request, Empty *response) override;
    Reactor *GetTimeZone(Context *context, const Empty *request, api::TimeZone *response) override;
    Reactor *ListTimeZones(Context *context, const Empty *request,
                           api::TimeZones *response) override;
    Reactor *Rs232SendLine(Context *context, const api::Rs232Payload *request,
                           Empty *response) override;

    // The gRPC runtime takes over the returned reactor, which has to stay alive until the stream
    // is done.
    grpc::ServerWriteReactor<api::SignalValues> *LiveValueStream(Context *context,
                                                                 const Empty *request) override;
    grpc::ServerWriteReactor<api::Notification> *NotificationStream(Context *context,
                                                                    const Empty *request) override;
    grpc::ServerWriteReactor<api::CANRxMsgGroup> *CanMsgRxStream(Context *context,
                                                                 const Empty *request) override;
    grpc::ServerWriteReactor<api::Rs232Payload> *Rs232RxStream(Context *context,
                                                               const Empty *request) override;

private:
    SimContext &m_sim;
};
