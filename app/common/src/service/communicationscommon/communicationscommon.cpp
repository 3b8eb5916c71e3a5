/*
 * Fetches and stores the display's preference file through blocking calls, and tracks the live
 * data rate and the local-host switch. Each transfer asks the subclass for the current connection
 * context, makes the call and reports a failure to the user. Calls and cancellation meet in the
 * mutex, the in-flight pointer and the cancel flag, which let another thread end a blocked call.
 */
#include "unarycall.h"

#include "displaytouser.h"
#include "messages.pb.h"

#include <google/protobuf/empty.pb.h>

#include <QDebug>

CommunicationsCommon::CommunicationsCommon(QObject *parent) : QObject(parent)
{
}

CommunicationsCommon::~CommunicationsCommon() = default;

void CommunicationsCommon::setLiveDataRateHz(float liveDataRateHz)
{
    if (m_liveDataRateHz == liveDataRateHz)
        return;
    m_liveDataRateHz = liveDataRateHz;
    emit liveDataRateHzChanged(m_liveDataRateHz);
}

bool CommunicationsCommon::set_forceLocalhostConnection(bool forceLocalhostConnection)
{
    if (m_forceLocalhostConnection == forceLocalhostConnection)
        return false;
    m_forceLocalhostConnection = forceLocalhostConnection;
    emit forceLocalhostConnectionChanged(m_forceLocalhostConnection);
    return true;
}

void CommunicationsCommon::logRpcFailure(const char *method, const grpc::Status &status)
{
    qInfo() << QString::fromLatin1(method) + QStringLiteral(" rpc failed.")
            << QString::fromStdString(status.error_message()) << int(status.error_code())
            << QString::fromStdString(status.error_details());
}

TextParts CommunicationsCommon::callFailure(const grpc::Status &status)
{
    const QString message = QString::fromStdString(status.error_message());
    // A status with code 4 and no message reads "error 4".
    return message.isEmpty() ? TextParts("CommunicationsCommon", QT_TR_NOOP("error %1"))
                                       .arg(qint64(status.error_code()))
                             : TextParts::plain(message);
}

TextParts CommunicationsCommon::notConnected()
{
    return TextParts("CommunicationsCommon", QT_TR_NOOP("the display is not connected"));
}

// An empty reason returns `what` alone, without a trailing colon.
QString CommunicationsCommon::failedBecause(const QString &what, const TextParts &why)
{
    //: What the user asked for that did not happen, then why.
    return why.isEmpty() ? what : tr("%1: %2").arg(what, why.toString());
}

void CommunicationsCommon::cancelCalls()
{
    // Holding the lock during TryCancel keeps the context alive, because its destructor needs the
    // same lock to unregister. The flag is not reset here, so cancellation is final for this
    // object.
    std::lock_guard lock(m_callMutex);
    m_callsCancelled = true;
    if (m_callInFlight)
        m_callInFlight->TryCancel();
}

CommunicationsCommon::CallContext::CallContext(CommunicationsCommon *owner,
                                               std::chrono::milliseconds timeout)
    : m_owner(owner)
{
    // The deadline is a point in time, counted from construction and not from the start of the
    // call.
    m_context.set_deadline(std::chrono::system_clock::now() + timeout);
    // Registering and reading the flag under one lock leaves no gap: either cancelCalls finds this
    // context, or this constructor sees the flag already set. One pointer holds one call, so calls
    // on the same object must not overlap.
    std::lock_guard lock(m_owner->m_callMutex);
    Q_ASSERT(!m_owner->m_callInFlight);
    m_owner->m_callInFlight = &m_context;
    // A context cancelled before its call starts cancels the call as soon as it is made.
    if (m_owner->m_callsCancelled)
        m_context.TryCancel();
}

CommunicationsCommon::CallContext::~CallContext()
{
    // This body runs before m_context is destroyed, so cancelCalls can no longer reach it by then.
    std::lock_guard lock(m_owner->m_callMutex);
    if (m_owner->m_callInFlight == &m_context)
        m_owner->m_callInFlight = nullptr;
}

bool CommunicationsCommon::isChannelReady()
{
    ConnectionContext *context = connection();
    // The answer is a snapshot; the channel can still leave READY before the call is made.
    return context && context->channel && context->channel->GetState(true) == GRPC_CHANNEL_READY;
}

void CommunicationsCommon::downloadPreferences()
{
    ConnectionContext *context = connection();
    if (!context)
        return;
    const google::protobuf::Empty request;
    api::FileData response;
    TextParts failure;
    if (unaryCall(context->commonStub.get(), &api::BackendServiceCommon::Stub::DownloadPreferences,
                  request, &response, "DownloadPreferences", &failure))
        emit preferencesDownloaded(QByteArray::fromStdString(response.data()));
    else
        qCWarning(displayToUser).noquote() << failedBecause(
                tr("The channel preferences could not be read from the display"), failure);
}

void CommunicationsCommon::uploadPreferences(const QByteArray &data)
{
    ConnectionContext *context = connection();
    if (!context)
        return;
    qInfo("Uploading preferences...");
    api::FileData request;
    // The conversion keeps zero bytes, which a binary file can contain.
    request.set_data(data.toStdString());
    google::protobuf::Empty response;
    TextParts failure;
    // Nothing else reports the outcome: the user learns here whether the display took them or
    // kept its own, and a write that went through after one that failed says so.
    if (unaryCall(context->commonStub.get(), &api::BackendServiceCommon::Stub::UploadPreferences,
                  request, &response, "UploadPreferences", &failure))
        qCInfo(displayToUser).noquote()
                << tr("The channel preferences were written to the display");
    else
        qCWarning(displayToUser).noquote() << failedBecause(
                tr("The channel preferences could not be written to the display"), failure);
}

void CommunicationsCommon::updateDataRate()
{
    ConnectionContext *context = connection();
    // Without a receiver, both the rate and the last count stay as they were.
    if (!context || !context->dataStreams)
        return;
    // One reading serves both the difference and the stored count, as the receiver goes on
    // counting meanwhile. From 100 to 130 gives 30; from 100 to 12, after a reset, gives 12.
    const qint64 count = context->dataStreams->messageCount;
    // The service resets the counter when the device disconnects; the count since then is the
    // best figure for that second, and a negative rate would mean nothing.
    const qint64 received = count >= m_lastMessageCount ? count - m_lastMessageCount : count;
    // The difference is a rate per second only because this slot runs once a second; no elapsed
    // time is measured.
    setLiveDataRateHz(float(received));
    m_lastMessageCount = count;
}

#include "moc_communicationscommon.cpp"
