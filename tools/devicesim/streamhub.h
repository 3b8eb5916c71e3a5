#pragma once

#include "messages.pb.h"
#include "simtypes.h"
#include "streamwriter.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <QByteArrayList>
#include <QList>

/// Feeds every open server stream from one pump thread: live values at a steady rate, scripted
/// and injected CAN frames, notifications and serial bytes. Tests script silence and endings.
class StreamHub
{
public:
    StreamHub();
    ~StreamHub();

    /// Writers for a new call; the hub tracks them until gRPC is done with them.
    StreamWriter<api::SignalValues> *openLiveValues();
    StreamWriter<api::CANRxMsgGroup> *openCanFrames();
    StreamWriter<api::Notification> *openNotifications();
    StreamWriter<api::Rs232Payload> *openSerial();
    /// Hands a writer made by one of the open functions to the pump.
    void attach(StreamWriterBase *writer);

    int openCount(SimStream stream) const;
    void setSilent(SimStream stream, bool silent);
    bool isSilent(SimStream stream) const;
    /// Ends the streams of this kind that are open now.
    void end(SimStream stream, const grpc::Status &status);
    void endAll(const grpc::Status &status);

    void setLiveInterval(int ms);
    int liveInterval() const;
    void setLiveChannels(const QList<LiveChannel> &channels);
    QList<LiveChannel> liveChannels() const;
    /// Moves a channel's level, as a reading the display keeps (the odometer) changes.
    void setChannelBase(quint32 id, double base);
    /// Replaces the texts a string channel goes round.
    void setChannelTexts(quint32 id, const QStringList &texts);
    /// An event occurrence for the next live batch.
    void addEvent(quint32 id, double value);

    void setCanScript(const QList<CanFrame> &burst, int periodMs);
    /// Steady bus traffic besides the script; no buses or no rate stops it.
    void setCanTraffic(const CanTraffic &traffic);
    /// Frames of the steady traffic sent so far.
    quint64 canTrafficFramesSent() const;
    /// Lines the serial port receives, one every periodMs, round and round; 0 stops them.
    void setSerialScript(const QByteArrayList &lines, int periodMs);
    /// Frames as the device received them; they go out with the next CAN batch.
    void pushCanFrames(const QList<CanFrame> &frames);
    void pushNotification(int type, const QString &message);
    void pushSerial(const QByteArray &bytes);

    /// Milliseconds on the device's monotonic clock, as the live batches carry it.
    quint64 monotonicMs() const;

private:
    using Clock = std::chrono::steady_clock;

    template<typename Message>
    StreamWriter<Message> *open(SimStream stream);
    void detach(StreamWriterBase *writer);
    void run();
    void pump(Clock::time_point now);
    api::SignalValues liveBatch(quint64 ms);
    std::vector<StreamWriterBase *> ready(SimStream stream, Clock::time_point now) const;
    void appendCanFrames(const QList<CanFrame> &frames, quint64 ms);
    void sendCanTraffic(Clock::time_point now);
    void queueSerial(const QByteArray &bytes);

    const Clock::time_point m_epoch = Clock::now();
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::array<std::vector<StreamWriterBase *>, 4> m_writers;
    std::array<bool, 4> m_silent {};

    int m_liveIntervalMs = 50;
    QList<LiveChannel> m_liveChannels;
    Clock::time_point m_nextLive;
    quint64 m_lastLiveMs = 0;
    QList<QPair<quint32, double>> m_events;

    QList<CanFrame> m_canBurst;
    int m_canPeriodMs = 0;
    Clock::time_point m_nextCan;
    quint32 m_canCounter = 0;
    api::CANRxMsgGroup m_pendingCan;

    CanTraffic m_canTraffic;
    Clock::time_point m_canTrafficStart;
    quint64 m_canTrafficDue = 0; ///< frames per bus sent since the start
    quint64 m_canTrafficSent = 0; ///< all frames, every bus
    std::vector<quint16> m_canTrafficCounters;

    QByteArrayList m_serialScript;
    int m_serialPeriodMs = 0;
    qsizetype m_serialNext = 0;
    Clock::time_point m_nextSerial;

    QList<api::Notification> m_pendingNotifications;
    QList<api::Rs232Payload> m_pendingSerial;

    std::thread m_thread;
};
