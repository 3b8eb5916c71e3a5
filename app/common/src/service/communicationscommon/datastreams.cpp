#include "datastreams.h"

#include "devicechannel.h"
#include "services.grpc.pb.h"
#include "threaddescription.h"

#include <array>
#include <cstdint>
#include <grpcpp/grpcpp.h>
#include <utility>

#include <QDeadlineTimer>
#include <QDebug>
#include <QThread>

namespace {

enum Tag : int { LiveTag = 1, CanTag = 2, NotificationTag = 3, SerialTag = 4 };

void *tagPointer(int tag)
{
    return reinterpret_cast<void *>(static_cast<std::intptr_t>(tag));
}

int tagValue(void *tag)
{
    return int(reinterpret_cast<std::intptr_t>(tag));
}

} // namespace

// Everything one run builds. Members are released in reverse order: readers, client contexts,
// stub, channel, completion queue.
struct DataStreams::Streams
{
    std::unique_ptr<grpc::CompletionQueue> queue;
    std::shared_ptr<grpc::Channel> channel;
    std::unique_ptr<api::BackendServiceCommon::Stub> stub;
    // Live values, CAN, notifications, RS-232: the tag order less one.
    std::array<std::unique_ptr<grpc::ClientContext>, 4> contexts;
    std::unique_ptr<grpc::ClientAsyncReader<api::SignalValues>> live;
    std::unique_ptr<grpc::ClientAsyncReader<api::CANRxMsgGroup>> can;
    std::unique_ptr<grpc::ClientAsyncReader<api::Notification>> notifications;
    std::unique_ptr<grpc::ClientAsyncReader<api::Rs232Payload>> serial;

    // One message object per stream for the whole run; every read of a stream goes into it.
    api::SignalValues liveMessage;
    api::CANRxMsgGroup canMessage;
    api::Notification notificationMessage;
    api::Rs232Payload serialMessage;
};

DataStreams::DataStreams(const QString &target, QObject *parent)
    : QObject(parent), m_target(target), d(std::make_unique<Streams>())
{
    registerLiveValueTypes();
}

DataStreams::~DataStreams() = default;

void DataStreams::run()
{
    setCurrentThreadDescription(QStringLiteral("Data Stream RX Thread"));
    Q_ASSERT(!running);

    d->channel = DeviceChannel::create(m_target);
    d->stub = api::BackendServiceCommon::NewStub(d->channel);

    running = true;
    dead = false;

    const auto readyDeadline = std::chrono::system_clock::now() + ReadyWait;
    grpc_connectivity_state state = d->channel->GetState(true);
    while (state != GRPC_CHANNEL_READY && !m_stop) {
        if (!d->channel->WaitForStateChange(state, readyDeadline))
            break;
        state = d->channel->GetState(true);
    }

    {
        std::lock_guard lock(m_queueMutex);
        d->queue = std::make_unique<grpc::CompletionQueue>();
    }
    qInfo("Data Stream Start");

    d->liveMessage.Clear();
    d->canMessage.Clear();
    d->notificationMessage.Clear();
    d->serialMessage.Clear();
    startStreams();

    while (!m_stop) {
        if (!receiveNext())
            break;
    }
    exitSequence();
}

void DataStreams::startStreams()
{
    // A shutdown either comes before this (and no call is started) or after every call has its
    // operation on the queue.
    std::lock_guard lock(m_queueMutex);
    if (m_stop)
        return;
    const google::protobuf::Empty request;
    for (auto &context : d->contexts)
        context = std::make_unique<grpc::ClientContext>();
    grpc::CompletionQueue *queue = d->queue.get();
    d->live = d->stub->AsyncLiveValueStream(d->contexts[0].get(), request, queue,
                                            tagPointer(LiveTag));
    d->can = d->stub->AsyncCanMsgRxStream(d->contexts[1].get(), request, queue, tagPointer(CanTag));
    d->notifications = d->stub->AsyncNotificationStream(d->contexts[2].get(), request, queue,
                                                        tagPointer(NotificationTag));
    d->serial = d->stub->AsyncRs232RxStream(d->contexts[3].get(), request, queue,
                                            tagPointer(SerialTag));
}

// One pass: waits for the next event and handles it. False when the loop must end.
bool DataStreams::receiveNext()
{
    m_batch.clear();
    void *tag = nullptr;
    bool ok = false;
    const grpc::CompletionQueue::NextStatus status =
            d->queue->AsyncNext(&tag, &ok, std::chrono::system_clock::now() + SilenceTimeout);
    if (status == grpc::CompletionQueue::SHUTDOWN) {
        qInfo("Data Stream Shutdown");
        running = false;
        return false;
    }
    if (status == grpc::CompletionQueue::TIMEOUT) {
        qInfo("Data Stream Timeout");
        running = false;
        dead = true;
        return false;
    }
    const int streamTag = tagValue(tag);
    if (!ok) {
        if (streamTag == SerialTag) {
            qInfo("Rs232RxStream not supported by device, serial console disabled");
            d->serial.reset();
            d->contexts[3].reset();
            return true;
        }
        qInfo("Data stream shutdown before waiting for next event");
        running = false;
        dead = true;
        return false;
    }
    handle(streamTag);
    return true;
}

template<typename Reader, typename Message>
void DataStreams::readNext(Reader &reader, Message *message, int tag)
{
    // After a shutdown the queue may already be drained; the loop ends after this pass anyway.
    std::lock_guard lock(m_queueMutex);
    if (!m_stop)
        reader->Read(message, tagPointer(tag));
}

// The next read is started before the message is published: it completes only inside a later
// wait on this thread, so the message object still holds what this event delivered.
void DataStreams::handle(int tag)
{
    switch (tag) {
    case LiveTag:
        readNext(d->live, &d->liveMessage, LiveTag);
        appendLiveValues(m_batch, d->liveMessage);
        emit liveValuesReceived(d->liveMessage.timestamp(), m_batch);
        ++messageCount;
        break;
    case CanTag:
        readNext(d->can, &d->canMessage, CanTag);
        for (const api::CANRxMsg &received : d->canMessage.msgs()) {
            const api::CANBusMsg &frame = received.msg();
            QList<uint> data;
            data.reserve(qsizetype(frame.data().size()));
            for (const char byte : frame.data())
                data.append(uint(quint8(byte)));
            emit canMessageReceived(QString::fromStdString(frame.device()), int(frame.id()), data);
        }
        break;
    case NotificationTag:
        readNext(d->notifications, &d->notificationMessage, NotificationTag);
        emit notificationReceived(QString::number(int(d->notificationMessage.type())),
                                  QString::fromStdString(d->notificationMessage.message()));
        break;
    case SerialTag:
        if (!d->serial)
            break;
        readNext(d->serial, &d->serialMessage, SerialTag);
        {
            QByteArray bytes;
            bytes.reserve(d->serialMessage.data_size());
            for (const quint32 value : d->serialMessage.data())
                bytes.append(char(value & 0xff));
            emit serialRxReceived(bytes);
        }
        break;
    default:
        break;
    }
}

void DataStreams::exitSequence()
{
    qInfo("Data Stream Exit Start");
    {
        std::lock_guard lock(m_queueMutex);
        d->queue->Shutdown();
    }
    running = false;
    for (const auto &context : d->contexts) {
        if (context)
            context->TryCancel();
    }
    void *tag = nullptr;
    bool ok = false;
    while (d->queue->Next(&tag, &ok)) { }
    {
        std::lock_guard lock(m_queueMutex);
        d->queue.reset();
    }
    d->live.reset();
    d->can.reset();
    d->notifications.reset();
    d->serial.reset();
    for (auto &context : d->contexts)
        context.reset();
    qInfo("Data Stream Exit End");
}

void DataStreams::shutdown()
{
    m_stop = true;
    std::lock_guard lock(m_queueMutex);
    if (d->queue)
        d->queue->Shutdown();
}

bool DataStreams::stopThread(DataStreams *&receiver, QThread *&thread,
                             std::chrono::milliseconds wait)
{
    if (!receiver || !thread)
        return true;
    DataStreams *const stopping = std::exchange(receiver, nullptr);
    QThread *const stoppingThread = std::exchange(thread, nullptr);

    stopping->shutdown();
    stoppingThread->quit();
    if (stoppingThread->wait(QDeadlineTimer(wait.count(), Qt::CoarseTimer))) {
        delete stopping;
        delete stoppingThread;
        return true;
    }

    qInfo("Data stream thread did not exit in time");
    // Whoever sees the thread finish first deletes both: the thread itself as it finishes, or
    // this function when the thread finished between the wait and the connection.
    auto claimed = std::make_shared<std::atomic<bool>>(false);
    QObject::connect(
            stoppingThread, &QThread::finished, stoppingThread,
            [claimed, stopping, stoppingThread] {
                if (claimed->exchange(true))
                    return;
                // The receiver's deferred deletion runs in the finishing thread, after run.
                stopping->deleteLater();
                stoppingThread->deleteLater();
            },
            Qt::DirectConnection);
    if (stoppingThread->isFinished() && !claimed->exchange(true)) {
        stoppingThread->wait();
        delete stopping;
        delete stoppingThread;
    }
    return false;
}

#include "moc_datastreams.cpp"
