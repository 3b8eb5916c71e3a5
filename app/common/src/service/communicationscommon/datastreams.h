#pragma once

#include "livevalues.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QThread;

/// Receives the display's four server streams (live values, CAN frames, notifications, RS-232
/// bytes) on a thread of its own, over a channel of its own, and turns every message into a
/// signal. The communications thread drives it through the atomic flags, `shutdown` and
/// `stopThread`.
class DataStreams : public QObject
{
    Q_OBJECT

public:
    /// With no event at all on the four streams for this long the device counts as gone.
    static constexpr std::chrono::milliseconds SilenceTimeout { 3000 };
    /// How long a run waits for its channel before it starts the streams anyway.
    static constexpr std::chrono::milliseconds ReadyWait { 500 };
    /// How long a stop waits for the receiver's thread to finish.
    static constexpr std::chrono::milliseconds ExitWait { 3500 };

    /// target: the gRPC target of the stream channel, "ipv6:[address]:port".
    explicit DataStreams(const QString &target, QObject *parent = nullptr);
    ~DataStreams() override;

    QString target() const { return m_target; }
    /// True once `shutdown` ran; a stopped receiver is only deleted, never run again.
    bool isStopRequested() const { return m_stop; }

    /// Stops a receiver and its thread and lets go of both: `shutdown`, quit the thread's event
    /// loop and wait up to `wait` for it. A thread that finished is deleted with its receiver
    /// at once; one that is still running is handed over and both are deleted when it
    /// finishes, so a receiver is never destroyed while `run` executes. Both pointers are set
    /// to null either way. Returns whether the thread finished within the wait. Call it from
    /// the thread that owns the QThread object, never from the receiver's own thread.
    static bool stopThread(DataStreams *&receiver, QThread *&thread,
                           std::chrono::milliseconds wait = ExitWait);

    /// Live-value messages handled since the last reset; the data rate is derived from it and
    /// the communications service resets it when the device disconnects.
    std::atomic<qint64> messageCount { 0 };
    /// True while a run's receive loop is active.
    std::atomic<bool> running { false };
    /// Set when the loop ended because a stream failed or stayed silent; the service clears it
    /// before each launch.
    std::atomic<bool> dead { false };

signals:
    void liveValuesReceived(qulonglong monotonicTimestampMs, const LiveValues &values);
    void canMessageReceived(const QString &device, int address, const QList<uint> &data);
    void notificationReceived(const QString &type, const QString &message);
    void serialRxReceived(const QByteArray &data);

public slots:
    /// The receive loop; it occupies the receiver's thread until the streams end, stay silent
    /// for SilenceTimeout, or `shutdown` is called. It may run again after it returned, unless a
    /// shutdown was requested.
    void run();
    /// Asks a run to end, from any thread: the current or next run ends after its current pass.
    void shutdown();

private:
    struct Streams;

    template<typename Reader, typename Message>
    void readNext(Reader &reader, Message *message, int tag);
    void startStreams();
    bool receiveNext();
    void handle(int tag);
    void exitSequence();

    const QString m_target;
    // Set only by shutdown: one that comes before a run reaches its loop must still end it.
    std::atomic<bool> m_stop { false };
    // Guards the completion queue's creation, deletion and every operation started on it, so
    // that shutdown never meets a queue being replaced and no read begins on a shut-down queue.
    std::mutex m_queueMutex;
    std::unique_ptr<Streams> d;
    LiveValues m_batch;
};
