#pragma once

#include "simtypes.h"

#include <chrono>
#include <deque>
#include <functional>
#include <grpcpp/support/server_callback.h>
#include <grpcpp/support/status.h>
#include <mutex>
#include <optional>

/// The part of a server stream the hub drives without knowing its message type.
class StreamWriterBase
{
public:
    using Clock = std::chrono::steady_clock;

    explicit StreamWriterBase(SimStream kind) : m_kind(kind) { }
    virtual ~StreamWriterBase() = default;

    SimStream kind() const { return m_kind; }
    /// Ends the call with this status once the message being written is out.
    virtual void end(const grpc::Status &status) = 0;
    virtual bool isEnded() const = 0;

    // Set before the hub sees the writer, read only by the hub under its lock.
    Clock::time_point notBefore; ///< nothing is sent (and no start status given) before this
    std::optional<grpc::Status> startStatus; ///< a fault that ends the call at notBefore

private:
    SimStream m_kind;
};

/// One open server stream. Messages queue up while one is being written; gRPC allows one write
/// at a time. The hub owns the life cycle: OnDone tells it before the writer deletes itself.
template<typename Message>
class StreamWriter : public grpc::ServerWriteReactor<Message>, public StreamWriterBase
{
public:
    static constexpr std::size_t MaxQueued = 256;

    StreamWriter(SimStream kind, std::function<void(StreamWriterBase *)> onDone)
        : StreamWriterBase(kind), m_onDone(std::move(onDone))
    {
    }

    void send(const Message &message)
    {
        std::lock_guard lock(m_mutex);
        if (m_ended)
            return;
        if (m_writing) {
            // A client that stops reading loses the oldest messages, not the newest.
            if (m_queue.size() >= MaxQueued)
                m_queue.pop_front();
            m_queue.push_back(message);
            return;
        }
        m_current = message;
        m_writing = true;
        this->StartWrite(&m_current);
    }

    void end(const grpc::Status &status) override
    {
        std::lock_guard lock(m_mutex);
        if (m_ended)
            return;
        m_ended = true;
        m_queue.clear();
        if (m_writing)
            m_pendingFinish = status;
        else
            this->Finish(status);
    }

    bool isEnded() const override
    {
        std::lock_guard lock(m_mutex);
        return m_ended;
    }

    void OnWriteDone(bool ok) override
    {
        std::lock_guard lock(m_mutex);
        m_writing = false;
        if (m_pendingFinish) {
            this->Finish(*m_pendingFinish);
            m_pendingFinish.reset();
            return;
        }
        if (!ok) {
            if (!m_ended) {
                m_ended = true;
                m_queue.clear();
                this->Finish(grpc::Status::CANCELLED);
            }
            return;
        }
        if (!m_queue.empty()) {
            m_current = std::move(m_queue.front());
            m_queue.pop_front();
            m_writing = true;
            this->StartWrite(&m_current);
        }
    }

    void OnCancel() override { end(grpc::Status::CANCELLED); }

    void OnDone() override
    {
        m_onDone(this);
        delete this;
    }

private:
    std::function<void(StreamWriterBase *)> m_onDone;
    mutable std::mutex m_mutex;
    std::deque<Message> m_queue;
    Message m_current;
    bool m_writing = false;
    bool m_ended = false;
    std::optional<grpc::Status> m_pendingFinish;
};
