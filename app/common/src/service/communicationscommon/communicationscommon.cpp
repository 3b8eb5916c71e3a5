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

void CommunicationsCommon::cancelCalls()
{
    std::lock_guard lock(m_callMutex);
    m_callsCancelled = true;
    if (m_callInFlight)
        m_callInFlight->TryCancel();
}

CommunicationsCommon::CallContext::CallContext(CommunicationsCommon *owner,
                                               std::chrono::milliseconds timeout)
    : m_owner(owner)
{
    m_context.set_deadline(std::chrono::system_clock::now() + timeout);
    std::lock_guard lock(m_owner->m_callMutex);
    Q_ASSERT(!m_owner->m_callInFlight);
    m_owner->m_callInFlight = &m_context;
    // A context cancelled before its call starts cancels the call as soon as it is made.
    if (m_owner->m_callsCancelled)
        m_context.TryCancel();
}

CommunicationsCommon::CallContext::~CallContext()
{
    std::lock_guard lock(m_owner->m_callMutex);
    if (m_owner->m_callInFlight == &m_context)
        m_owner->m_callInFlight = nullptr;
}

bool CommunicationsCommon::isChannelReady()
{
    ConnectionContext *context = connection();
    return context && context->channel && context->channel->GetState(true) == GRPC_CHANNEL_READY;
}

void CommunicationsCommon::downloadPreferences()
{
    ConnectionContext *context = connection();
    if (!context)
        return;
    const google::protobuf::Empty request;
    api::FileData response;
    if (unaryCall(context->commonStub.get(), &api::BackendServiceCommon::Stub::DownloadPreferences,
                  request, &response, "DownloadPreferences"))
        emit preferencesDownloaded(QByteArray::fromStdString(response.data()));
    else
        qCWarning(displayToUser).noquote()
                << tr("The channel preferences could not be read from the display");
}

void CommunicationsCommon::uploadPreferences(const QByteArray &data)
{
    ConnectionContext *context = connection();
    if (!context)
        return;
    qInfo("Uploading preferences...");
    api::FileData request;
    request.set_data(data.toStdString());
    google::protobuf::Empty response;
    // Nothing else reports the outcome: the user learns here that the display kept its own.
    if (!unaryCall(context->commonStub.get(), &api::BackendServiceCommon::Stub::UploadPreferences,
                   request, &response, "UploadPreferences"))
        qCWarning(displayToUser).noquote()
                << tr("The channel preferences could not be written to the display");
}

void CommunicationsCommon::updateDataRate()
{
    ConnectionContext *context = connection();
    if (!context || !context->dataStreams)
        return;
    const qint64 count = context->dataStreams->messageCount;
    // The service resets the counter when the device disconnects; the count since then is the
    // best figure for that second, and a negative rate would mean nothing.
    const qint64 received = count >= m_lastMessageCount ? count - m_lastMessageCount : count;
    setLiveDataRateHz(float(received));
    m_lastMessageCount = count;
}

#include "moc_communicationscommon.cpp"
