/*
 * Runs four server streams on one completion queue, without a thread of its own: events are
 * handled only while a caller polls. The constructor starts the calls, handleNext() takes one
 * event and finds its stream from the tag, and handle() stores the message and asks for the next,
 * or asks for the status once the stream ends.
 */
#include "streamprobe.h"

namespace {

// Packs stream number and step into the tag: stream 2 reads with tag 4 and finishes with tag 5.
// handleNext() undoes it, 5 / 2 giving stream 2 and the odd rest the finish.
void *tagOf(int stream, bool finish)
{
    return reinterpret_cast<void *>(std::intptr_t(stream * 2 + (finish ? 1 : 0)));
}

} // namespace

StreamProbe::StreamProbe(const std::shared_ptr<grpc::Channel> &channel)
    : m_stub(api::BackendServiceCommon::NewStub(channel))
{
    const google::protobuf::Empty request;
    live.reader = m_stub->AsyncLiveValueStream(&live.context, request, &m_queue, tagOf(1, false));
    can.reader = m_stub->AsyncCanMsgRxStream(&can.context, request, &m_queue, tagOf(2, false));
    notifications.reader = m_stub->AsyncNotificationStream(&notifications.context, request,
                                                           &m_queue, tagOf(3, false));
    serial.reader = m_stub->AsyncRs232RxStream(&serial.context, request, &m_queue, tagOf(4, false));
}

StreamProbe::~StreamProbe()
{
    live.context.TryCancel();
    can.context.TryCancel();
    notifications.context.TryCancel();
    serial.context.TryCancel();
    pollUntil(
            [this] {
                return live.finished && can.finished && notifications.finished && serial.finished;
            },
            5000);
    // gRPC wants a queue shut down and drained before it is destroyed; Next() returns false once
    // it is empty.
    m_queue.Shutdown();
    void *tag;
    bool ok;
    while (m_queue.Next(&tag, &ok)) { }
}

template<typename Message>
void StreamProbe::handle(Stream<Message> &stream, int tag, Step step, bool ok)
{
    if (step == Step::Finish) {
        stream.finished = true;
        return;
    }
    if (!ok) {
        stream.ended = true;
        stream.reader->Finish(&stream.status, tagOf(tag, true));
        return;
    }
    // The first event reports that the call has started and carries no message, so nothing is
    // stored for it.
    if (stream.started)
        stream.received.append(stream.message);
    stream.started = true;
    stream.reader->Read(&stream.message, tagOf(tag, false));
}

bool StreamProbe::handleNext(std::chrono::system_clock::time_point deadline)
{
    void *tag = nullptr;
    bool ok = false;
    if (m_queue.AsyncNext(&tag, &ok, deadline) != grpc::CompletionQueue::GOT_EVENT)
        return false;
    const auto value = int(reinterpret_cast<std::intptr_t>(tag));
    const Step step = value % 2 ? Step::Finish : Step::Read;
    switch (value / 2) {
    case 1:
        handle(live, 1, step, ok);
        break;
    case 2:
        handle(can, 2, step, ok);
        break;
    case 3:
        handle(notifications, 3, step, ok);
        break;
    case 4:
        handle(serial, 4, step, ok);
        break;
    }
    return true;
}

bool StreamProbe::pollUntil(const std::function<bool()> &done, int timeoutMs)
{
    const auto deadline = std::chrono::system_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        // The clock is checked as well, because a steady flow of events would otherwise keep the
        // loop going past the deadline.
        if (std::chrono::system_clock::now() >= deadline || !handleNext(deadline))
            return done();
    }
    return true;
}

void StreamProbe::pollFor(int ms)
{
    pollUntil([] { return false; }, ms);
}

bool StreamProbe::anyEventWithin(int ms)
{
    return handleNext(std::chrono::system_clock::now() + std::chrono::milliseconds(ms));
}
