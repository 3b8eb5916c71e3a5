#pragma once

#include "services.grpc.pb.h"

#include <chrono>
#include <functional>
#include <grpcpp/grpcpp.h>
#include <memory>

#include <QList>

/// Reads the four server streams the way the application's receiver does: started on one
/// completion queue with tags 1 to 4, every message read into one object per stream.
class StreamProbe
{
public:
    template<typename Message>
    struct Stream
    {
        grpc::ClientContext context;
        std::unique_ptr<grpc::ClientAsyncReader<Message>> reader;
        Message message;
        QList<Message> received;
        bool started = false;
        bool ended = false; ///< a read came back without a message
        bool finished = false; ///< the call's status is known
        grpc::Status status;
    };

    explicit StreamProbe(const std::shared_ptr<grpc::Channel> &channel);
    ~StreamProbe();

    /// Handles events until the condition holds or the time is up; false on time-out.
    bool pollUntil(const std::function<bool()> &done, int timeoutMs);
    /// Handles events for the given time.
    void pollFor(int ms);
    /// Waits for one event and reports whether one came within the time.
    bool anyEventWithin(int ms);

    Stream<api::SignalValues> live;
    Stream<api::CANRxMsgGroup> can;
    Stream<api::Notification> notifications;
    Stream<api::Rs232Payload> serial;

private:
    enum class Step { Read, Finish };
    bool handleNext(std::chrono::system_clock::time_point deadline);
    template<typename Message>
    void handle(Stream<Message> &stream, int tag, Step step, bool ok);

    std::unique_ptr<api::BackendServiceCommon::Stub> m_stub;
    grpc::CompletionQueue m_queue;
};
