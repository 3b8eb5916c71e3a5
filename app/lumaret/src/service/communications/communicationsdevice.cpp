/*
 * Sends the display single control requests over gRPC: lock, clock, odometer, screen, CAN, event
 * and serial calls. Some methods build a CallContext with ControlDeadline, assert that they run on
 * the object's own thread and judge the grpc::Status themselves; others hand a stub method to
 * unaryCall, which returns whether the call succeeded and can fill in a TextParts with the reason.
 * Outcomes leave as signals, as displayToUser messages or both, and a few calls report nothing
 * further here. Everything depends on m_connectionContext, which is tested before a stub is used,
 * except in readTimeZoneInfo, whose caller must have done so.
 */
#include "communications.h"

#include "communicationsdetail.h"
#include "displaytouser.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "unarycall.h"

#include <google/protobuf/empty.pb.h>
#include <google/protobuf/wrappers.pb.h>

#include <QDateTime>
#include <QThread>

using namespace CommunicationsDetail;

// A failed call is logged by checkRpcStatus and emits nothing, so no lock state is made up when
// the display does not answer. The write of a configuration calls this too and goes on whatever
// comes of it.
void communications::getLockStatus()
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!m_connectionContext)
        return;
    api::LockStatus lockStatus;
    grpc::Status status;
    {
        // The inner scope destroys the context before the status is judged, so slots run directly
        // by the signal below may start calls of their own after this one has ended.
        CallContext call(this, ControlDeadline);
        status = m_connectionContext->dashStub->GetLockStatus(call.get(), google::protobuf::Empty(),
                                                              &lockStatus);
    }
    if (!checkRpcStatus("GetLockStatus", status))
        return;
    qInfo() << "Lock status is" << (lockStatus.islocked() ? "locked" : "unlocked");
    emit lockStatusReceived(lockStatus.islocked());
}

// Every request that reaches the call ends in exactly one lockRequestFinished, with an empty text
// on success. With no connection the method returns without a signal.
void communications::lockDevice(const QString &lockCode)
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!m_connectionContext)
        return;
    api::LockRequest request;
    request.set_lockcode(lockCode.toStdString());
    google::protobuf::Empty response;
    grpc::Status status;
    {
        CallContext call(this, ControlDeadline);
        status = m_connectionContext->dashStub->Lock(call.get(), request, &response);
    }
    if (!checkRpcStatus("Lock", status)) {
        emit lockRequestFinished(false, failedBecause(tr("Lock Failed"), callFailure(status)));
        return;
    }
    qCInfo(displayToUser).noquote() << tr("Device Locked");
    emit deviceLocked();
    // The display took the lock: it is locked, whether or not the status read after it answers.
    emit lockStatusReceived(true);
    emit lockRequestFinished(true, QString());
    // On an answer this emits lockStatusReceived a second time, now with the state the display
    // itself reports; on a failure the true emitted above stands.
    getLockStatus();
}

// Mirrors lockDevice, but a failure is split by status code, since only PERMISSION_DENIED says
// that the code was wrong. A deadline that runs out, for example, is reported with its own reason.
void communications::unlockDevice(const QString &lockCode)
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!m_connectionContext)
        return;
    api::UnlockRequest request;
    request.set_lockcode(lockCode.toStdString());
    google::protobuf::Empty response;
    grpc::Status status;
    {
        CallContext call(this, ControlDeadline);
        status = m_connectionContext->dashStub->Unlock(call.get(), request, &response);
    }
    if (!checkRpcStatus("Unlock", status)) {
        // The display refuses a wrong code as a denied call; anything else is no verdict on it.
        emit lockRequestFinished(false, status.error_code() == grpc::StatusCode::PERMISSION_DENIED
                                         ? tr("Unlock Failed - Invalid Code")
                                         : failedBecause(tr("Unlock Failed"), callFailure(status)));
        return;
    }
    qCInfo(displayToUser).noquote() << tr("Device Unlocked");
    emit deviceUnlocked();
    emit lockStatusReceived(false);
    emit lockRequestFinished(true, QString());
    // Should the display still report itself locked, the signal from this read follows the false
    // emitted above and replaces it for the listeners.
    getLockStatus();
}

// There are three outcomes: the call fails, the display answers true, or it answers false. A
// refused password is therefore a successful call with a false value, not an error status as in
// unlockDevice.
void communications::setOdometer(uint newKms, const QString &password)
{
    if (!m_connectionContext)
        return;
    api::OdometerSetRequest request;
    request.set_kilometers(newKms);
    request.set_password(password.toStdString());
    // The value is false until an answer sets it, so an empty answer counts as a refusal.
    google::protobuf::BoolValue accepted;
    TextParts failure;
    if (!unaryCall(m_connectionContext->dashStub.get(), &api::BackendServiceDash::Stub::SetOdometer,
                   request, &accepted, "SetOdometer", &failure))
        qCWarning(displayToUser).noquote() << failedBecause(tr("Odometer Reset Failed"), failure);
    else if (accepted.value())
        qCInfo(displayToUser).noquote() << tr("Odometer Reset");
    else
        qCWarning(displayToUser).noquote() << tr("Odometer Reset Failed - Invalid Code");
}

// The text is sent as given, without being parsed here, and the result of the call is not passed
// on to the caller.
void communications::setDateTime(const QString &iso8601)
{
    if (!m_connectionContext)
        return;
    api::DateTime request;
    request.set_iso8601(iso8601.toStdString());
    google::protobuf::Empty response;
    unaryCall(m_connectionContext->commonStub.get(), &api::BackendServiceCommon::Stub::SetTime,
              request, &response, "SetTime");
}

// After a success the zone is read back, so listeners get what the display reports and not merely
// what was asked for. After a failure no signal is emitted.
void communications::setTimeZone(const QString &timeZone)
{
    if (!m_connectionContext)
        return;
    api::TimeZone request;
    request.set_zone(timeZone.toStdString());
    google::protobuf::Empty response;
    TextParts failure;
    if (unaryCall(m_connectionContext->commonStub.get(),
                  &api::BackendServiceCommon::Stub::SetTimeZone, request, &response, "SetTimeZone",
                  &failure))
        readTimeZoneInfo();
    else
        qCWarning(displayToUser).noquote()
                << tr("The time zone could not be set on the display (%1); it keeps its own.")
                           .arg(failure.toString());
}

// The two calls are independent: a failed list does not keep the current zone from being read.
// When both succeed, the names arrive before the zone that is to be found among them.
void communications::readTimeZoneInfo()
{
    Q_ASSERT(m_connectionContext);
    const google::protobuf::Empty empty;
    api::TimeZones zones;
    if (unaryCall(m_connectionContext->commonStub.get(),
                  &api::BackendServiceCommon::Stub::ListTimeZones, empty, &zones,
                  "ListTimeZones")) {
        QStringList names;
        names.reserve(zones.zones_size());
        for (const std::string &zone : zones.zones())
            names.append(text(zone));
        emit availableTimeZonesReceived(names);
    }
    api::TimeZone zone;
    if (unaryCall(m_connectionContext->commonStub.get(),
                  &api::BackendServiceCommon::Stub::GetTimeZone, empty, &zone, "GetTimeZone"))
        emit timeZoneReceived(text(zone.zone()));
}

void communications::setActiveScreen(int index)
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!m_connectionContext)
        return;
    api::ActiveScreen request;
    // The conversion wraps a negative index, -1 becoming 4294967295, so callers must pass 0 or
    // more.
    request.set_screenindex(quint32(index));
    google::protobuf::Empty response;
    grpc::Status status;
    {
        CallContext call(this, ControlDeadline);
        status = m_connectionContext->commonStub->PutActiveScreen(call.get(), request, &response);
    }
    // The user asked to see the screen on the display and looks there.
    if (!checkRpcStatus("PutActiveScreen", status))
        qCWarning(displayToUser).noquote() << failedBecause(
                tr("The screen could not be shown on the display"), callFailure(status));
}

void communications::setStaticScreen(api::StaticScreenType type)
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!m_connectionContext)
        return;
    api::StaticScreen request;
    request.set_type(type);
    google::protobuf::Empty response;
    CallContext call(this, ControlDeadline);
    m_connectionContext->commonStub->PutStaticScreen(call.get(), request, &response);
}

// With testReceive the display is handed the frame as if it had come in on the bus; otherwise it
// transmits the frame.
void communications::sendCanMessage(const QString &device, int address, const QList<uint> &data,
                                    bool testReceive)
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!m_connectionContext)
        return;
    api::CANBusMsg request;
    request.set_device(device.toStdString());
    request.set_id(quint32(address));
    std::string frame;
    frame.reserve(size_t(data.size()));
    // Each list entry gives one byte, of which only the low eight bits count: 0x1FF is sent as
    // 0xFF. The std::string carries its length, so zero bytes inside a frame survive.
    for (const uint value : data)
        frame.push_back(char(value & 0xff));
    request.set_data(frame);
    google::protobuf::Empty response;
    grpc::Status status;
    {
        CallContext call(this, ControlDeadline);
        status = testReceive
                ? m_connectionContext->commonStub->CanMsgRxInject(call.get(), request, &response)
                : m_connectionContext->commonStub->CanMsgTx(call.get(), request, &response);
    }
    if (!status.ok()) {
        qCInfo(serviceCommunications) << "Send can msg rpc failed." << text(status.error_message())
                                      << int(status.error_code()) << text(status.error_details());
        qCWarning(displayToUser).noquote() << failedBecause(
                testReceive ? tr("The CAN message could not be received on the display")
                            : tr("The CAN message could not be sent on the display"),
                callFailure(status));
        return;
    }
    qCInfo(displayToUser).noquote() << (testReceive ? tr("Received CAN message on device")
                                                    : tr("Sent CAN message on device"))
                                    << device;
}

void communications::sendCanMessage(const QString &device, int address, const QList<uint> &data)
{
    sendCanMessage(device, address, data, false);
}

// Passes no place for the reason; it still reaches listeners through eventBroadcastFinished.
bool communications::broadcastEvent(int id, double value)
{
    return sendEvent(id, value, nullptr);
}

// The reason starts as "not connected" and is handed to unaryCall, so it fits both kinds of
// failure. The caller's failure is written only when the event was not sent and may be null.
bool communications::sendEvent(int id, double value, TextParts *failure)
{
    // The page that sent it shows the outcome, also when there is no display to send it to.
    TextParts why = notConnected();
    bool sent = false;
    if (m_connectionContext) {
        api::EventWithValue request;
        request.set_id(quint32(id));
        request.set_value(value);
        google::protobuf::Empty response;
        sent = unaryCall(m_connectionContext->commonStub.get(),
                         &api::BackendServiceCommon::Stub::BroadcastEvent, request, &response,
                         "BroadcastEvent", &why);
    }
    if (!sent && failure)
        *failure = why;
    // Emitted on every path, with the id to match the outcome to its event; directly connected
    // slots run before the caller sees the return value.
    emit eventBroadcastFinished(id, sent, sent ? QString() : why.toString());
    return sent;
}

void communications::sendRs232Line(const QByteArray &data)
{
    if (!m_connectionContext)
        return;
    api::Rs232Payload request;
    request.mutable_data()->Reserve(int(data.size()));
    // Each byte becomes one number of the repeated field. Where char is signed, 0xE9 would be -23
    // without the cast; with it the value is 233. No line ending is added here.
    for (const char byte : data)
        request.add_data(quint8(byte));
    google::protobuf::Empty response;
    TextParts failure;
    if (!unaryCall(m_connectionContext->commonStub.get(),
                   &api::BackendServiceCommon::Stub::Rs232SendLine, request, &response,
                   "Rs232SendLine", &failure))
        qCWarning(displayToUser).noquote()
                << failedBecause(tr("The line could not be sent on the display"), failure);
}
