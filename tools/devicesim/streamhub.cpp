/*
 * Runs one thread that turns channel definitions, scripts and queued items into messages for the
 * open streams. A call gets its writer from an open function, attach() makes it visible to pump(),
 * and detach() removes it through the writer's callback. m_mutex guards the shared state; run()
 * holds it except while waiting, so setters and pushes take effect between passes. The private
 * helpers that build or send messages expect the lock to be held already, whereas detach() takes
 * it itself.
 */
#include "streamhub.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr quint32 EventBit = 1u << 29;
constexpr quint32 StringBit = 1u << 30;
// Bound for each queue, so items nobody collects cannot grow without limit. A full queue refuses
// new items and keeps the old ones.
constexpr qsizetype MaxPending = 1000;

// The enum's values, 0 to 3, index m_writers and m_silent; a new stream kind needs both arrays
// enlarged.
std::size_t slot(SimStream stream)
{
    return std::size_t(stream);
}

} // namespace

// The thread starts running at once, so m_thread must stay the last member declared: everything
// run() uses is then built before it. Both due times start at the epoch, which makes the first
// live batch due immediately.
StreamHub::StreamHub() : m_nextLive(m_epoch), m_nextCan(m_epoch), m_thread([this] { run(); })
{
}

StreamHub::~StreamHub()
{
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock so that run() cannot check the flag, miss the notification and then
        // go to sleep. The lock is released before join(), because run() needs it to wake and
        // leave.
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

template<typename Message>
StreamWriter<Message> *StreamHub::open(SimStream stream)
{
    // The callback holds this hub's address, so the hub must outlive its writers. The writer gets
    // no data until attach(), which leaves the caller time to set a later notBefore or a
    // startStatus.
    auto *writer = new StreamWriter<Message>(stream, [this](StreamWriterBase *w) { detach(w); });
    writer->notBefore = Clock::now();
    return writer;
}

StreamWriter<api::SignalValues> *StreamHub::openLiveValues()
{
    return open<api::SignalValues>(SimStream::LiveValues);
}

StreamWriter<api::CANRxMsgGroup> *StreamHub::openCanFrames()
{
    return open<api::CANRxMsgGroup>(SimStream::CanFrames);
}

StreamWriter<api::Notification> *StreamHub::openNotifications()
{
    return open<api::Notification>(SimStream::Notifications);
}

StreamWriter<api::Rs232Payload> *StreamHub::openSerial()
{
    return open<api::Rs232Payload>(SimStream::Serial);
}

void StreamHub::attach(StreamWriterBase *writer)
{
    {
        std::lock_guard lock(m_mutex);
        m_writers[slot(writer->kind())].push_back(writer);
    }
    m_wake.notify_all();
}

// Takes the lock, which is not recursive, so the callback must not run on a thread that already
// holds m_mutex.
void StreamHub::detach(StreamWriterBase *writer)
{
    std::lock_guard lock(m_mutex);
    auto &list = m_writers[slot(writer->kind())];
    list.erase(std::remove(list.begin(), list.end(), writer), list.end());
}

int StreamHub::openCount(SimStream stream) const
{
    std::lock_guard lock(m_mutex);
    const auto &list = m_writers[slot(stream)];
    // Ended writers stay in the list until detach(), so they have to be left out of the count.
    return int(std::count_if(list.begin(), list.end(),
                             [](StreamWriterBase *w) { return !w->isEnded(); }));
}

void StreamHub::setSilent(SimStream stream, bool silent)
{
    {
        std::lock_guard lock(m_mutex);
        m_silent[slot(stream)] = silent;
    }
    m_wake.notify_all();
}

bool StreamHub::isSilent(SimStream stream) const
{
    std::lock_guard lock(m_mutex);
    return m_silent[slot(stream)];
}

void StreamHub::end(SimStream stream, const grpc::Status &status)
{
    std::lock_guard lock(m_mutex);
    // Reaches writers still waiting for their notBefore too. They are not removed here; that is
    // left to detach().
    for (StreamWriterBase *writer : m_writers[slot(stream)])
        writer->end(status);
}

void StreamHub::endAll(const grpc::Status &status)
{
    std::lock_guard lock(m_mutex);
    for (auto &list : m_writers) {
        for (StreamWriterBase *writer : list)
            writer->end(status);
    }
}

void StreamHub::setLiveInterval(int ms)
{
    {
        std::lock_guard lock(m_mutex);
        // At least 1 ms, so that the due time moves forward with each batch. Resetting m_nextLive
        // makes the new interval start with a batch right away.
        m_liveIntervalMs = std::max(1, ms);
        m_nextLive = Clock::now();
    }
    m_wake.notify_all();
}

int StreamHub::liveInterval() const
{
    std::lock_guard lock(m_mutex);
    return m_liveIntervalMs;
}

void StreamHub::setLiveChannels(const QList<LiveChannel> &channels)
{
    std::lock_guard lock(m_mutex);
    m_liveChannels = channels;
}

QList<LiveChannel> StreamHub::liveChannels() const
{
    std::lock_guard lock(m_mutex);
    return m_liveChannels;
}

void StreamHub::setChannelBase(quint32 id, double base)
{
    std::lock_guard lock(m_mutex);
    for (LiveChannel &channel : m_liveChannels) {
        if (channel.id == id)
            channel.base = base;
    }
}

void StreamHub::setChannelTexts(quint32 id, const QStringList &texts)
{
    std::lock_guard lock(m_mutex);
    for (LiveChannel &channel : m_liveChannels) {
        if (channel.id == id)
            channel.texts = texts;
    }
}

void StreamHub::addEvent(quint32 id, double value)
{
    std::lock_guard lock(m_mutex);
    // The event bit is added here, so callers may pass the bare number: 5 is queued as 0x20000005.
    if (m_events.size() < MaxPending)
        m_events.append({ id | EventBit, value });
}

void StreamHub::setCanScript(const QList<CanFrame> &burst, int periodMs)
{
    {
        std::lock_guard lock(m_mutex);
        m_canBurst = burst;
        // A period of 0 turns the script off, and a negative one counts as 0.
        m_canPeriodMs = std::max(0, periodMs);
        m_nextCan = Clock::now();
    }
    m_wake.notify_all();
}

void StreamHub::setCanTraffic(const CanTraffic &traffic)
{
    {
        std::lock_guard lock(m_mutex);
        m_canTraffic = traffic;
        // At least one identifier, because sendCanTraffic() takes a remainder by this number.
        m_canTraffic.idsPerBus = std::max(1, traffic.idsPerBus);
        m_canTrafficStart = Clock::now();
        m_canTrafficDue = 0;
        // One counter per bus and identifier, laid out bus by bus. They restart at 0 with new
        // traffic, while m_canTrafficSent runs on across changes.
        m_canTrafficCounters.assign(
                std::size_t(m_canTraffic.buses.size() * m_canTraffic.idsPerBus), 0);
    }
    m_wake.notify_all();
}

quint64 StreamHub::canTrafficFramesSent() const
{
    std::lock_guard lock(m_mutex);
    return m_canTrafficSent;
}

void StreamHub::setSerialScript(const QByteArrayList &lines, int periodMs)
{
    {
        std::lock_guard lock(m_mutex);
        m_serialScript = lines;
        // An empty script forces the period to 0; pump() relies on this when it indexes the list
        // and takes a remainder by its size.
        m_serialPeriodMs = lines.isEmpty() ? 0 : std::max(0, periodMs);
        m_serialNext = 0;
        m_nextSerial = Clock::now();
    }
    m_wake.notify_all();
}

void StreamHub::pushCanFrames(const QList<CanFrame> &frames)
{
    {
        std::lock_guard lock(m_mutex);
        appendCanFrames(frames, monotonicMs());
    }
    m_wake.notify_all();
}

void StreamHub::pushNotification(int type, const QString &message)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_pendingNotifications.size() >= MaxPending)
            return;
        api::Notification n;
        n.set_type(api::NotificationType(type));
        n.set_message(message.toStdString());
        n.set_ts(monotonicMs());
        m_pendingNotifications.append(n);
    }
    m_wake.notify_all();
}

void StreamHub::pushSerial(const QByteArray &bytes)
{
    {
        std::lock_guard lock(m_mutex);
        queueSerial(bytes);
    }
    m_wake.notify_all();
}

// Expects the lock to be held. One call makes one message, so the bytes of a push stay together.
void StreamHub::queueSerial(const QByteArray &bytes)
{
    if (m_pendingSerial.size() >= MaxPending)
        return;
    api::Rs232Payload payload;
    for (char c : bytes)
        payload.add_data(quint8(c));
    m_pendingSerial.append(payload);
}

// Needs no lock: it reads only the constant epoch and the clock.
quint64 StreamHub::monotonicMs() const
{
    return quint64(
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_epoch).count());
}

void StreamHub::appendCanFrames(const QList<CanFrame> &frames, quint64 ms)
{
    for (const CanFrame &frame : frames) {
        // Checked for each frame, so a burst that meets the limit is cut short: with 998 pending,
        // a burst of 5 adds 2.
        if (m_pendingCan.msgs_size() >= MaxPending)
            return;
        api::CANRxMsg *rx = m_pendingCan.add_msgs();
        rx->set_timestamp(ms);
        api::CANBusMsg *msg = rx->mutable_msg();
        msg->set_device(frame.device.toStdString());
        msg->set_id(frame.id);
        msg->set_data(frame.data.toStdString());
        msg->set_extendedid(frame.extendedId);
    }
}

std::vector<StreamWriterBase *> StreamHub::ready(SimStream stream, Clock::time_point now) const
{
    std::vector<StreamWriterBase *> found;
    for (StreamWriterBase *writer : m_writers[slot(stream)]) {
        // A writer with a startStatus is due to fail and gets no data, even after its delay has
        // passed.
        if (writer->notBefore <= now && !writer->startStatus && !writer->isEnded())
            found.push_back(writer);
    }
    return found;
}

// Builds one batch and also advances state: it empties m_events and records ms as the last batch
// time. Calling it twice for one tick would therefore lose events.
api::SignalValues StreamHub::liveBatch(quint64 ms)
{
    api::SignalValues batch;
    batch.set_timestamp(ms);
    for (const LiveChannel &channel : std::as_const(m_liveChannels)) {
        const quint64 period = quint64(std::max(1, channel.periodMs));
        if (channel.id & EventBit) {
            // An event fires when a period boundary lies between two batches: with a period of
            // 1000, going from 990 to 1010 fires, from 1010 to 1060 does not. Several boundaries
            // in one gap give one event. Zero means no batch has been made yet, as batch times
            // start at 1.
            if (m_lastLiveMs == 0 || ms / period == m_lastLiveMs / period)
                continue;
            api::SignalValue *v = batch.add_livevalue();
            v->set_channelid(channel.id);
            v->set_value(channel.base);
            v->set_ts(ms);
            continue;
        }
        api::SignalValue *v = batch.add_livevalue();
        v->set_channelid(channel.id);
        v->set_ts(ms);
        if (channel.id & StringBit) {
            // With a period of 1000 and three texts, ms 4200 is step 4, and 4 % 3 picks the second
            // text. Without texts the entry goes out with no string set, which also avoids a
            // remainder by zero.
            if (!channel.texts.isEmpty())
                v->set_valuestr(
                        channel.texts.at(qsizetype((ms / period) % quint64(channel.texts.size())))
                                .toStdString());
        } else {
            // Only the position within the period enters the sine. With base 50, amplitude 10,
            // period 1000 and phase 0, ms 1250 is a quarter turn and gives 60.
            v->set_value(
                    channel.base +
                    channel.amplitude *
                            std::sin(2 * std::numbers::pi * double(ms % period) / double(period)
                                     + channel.phase));
        }
    }
    for (const auto &[id, value] : std::as_const(m_events)) {
        api::SignalValue *v = batch.add_livevalue();
        v->set_channelid(id);
        v->set_value(value);
        v->set_ts(ms);
    }
    m_events.clear();
    m_lastLiveMs = ms;
    return batch;
}

// One pass, run with the lock held. Planned failures come first, then whatever is due is
// generated, and the queues are emptied last, so scripted CAN and serial items leave in the same
// pass that made them.
void StreamHub::pump(Clock::time_point now)
{
    // Calls that were told to fail do so once their delay has passed.
    for (auto &list : m_writers) {
        for (StreamWriterBase *writer : list) {
            if (writer->startStatus && writer->notBefore <= now) {
                writer->end(*writer->startStatus);
                // Cleared so that later passes do not end the call again.
                writer->startStatus.reset();
            }
        }
    }

    if (now >= m_nextLive) {
        // While silent no batch is built, so queued events wait. With no listeners the batch is
        // still built, and its events are gone.
        if (!m_silent[slot(SimStream::LiveValues)]) {
            const auto writers = ready(SimStream::LiveValues, now);
            // Strictly increasing, also when a late pass catches up within one millisecond.
            const api::SignalValues batch = liveBatch(std::max(monotonicMs(), m_lastLiveMs + 1));
            for (StreamWriterBase *writer : writers)
                static_cast<StreamWriter<api::SignalValues> *>(writer)->send(batch);
        }
        // Steps from the planned time, not from now, so small delays do not add up. With an
        // interval of 50, a tick planned for 100 and run at 103 is followed by 150; run at 170, it
        // is followed by 220, without a burst of missed ticks.
        m_nextLive += std::chrono::milliseconds(m_liveIntervalMs);
        if (m_nextLive <= now)
            m_nextLive = now + std::chrono::milliseconds(m_liveIntervalMs);
    }

    if (m_canPeriodMs > 0 && now >= m_nextCan) {
        // A copy, so the script itself keeps its last bytes. In each frame that has data, the last
        // byte becomes the burst counter, which wraps after 255 and runs on even when nobody
        // listens.
        QList<CanFrame> burst = m_canBurst;
        ++m_canCounter;
        for (CanFrame &frame : burst) {
            if (!frame.data.isEmpty())
                frame.data[frame.data.size() - 1] = char(m_canCounter & 0xff);
        }
        // A scripted burst only goes to listeners; nobody queues bus traffic for later.
        if (!ready(SimStream::CanFrames, now).empty())
            appendCanFrames(burst, monotonicMs());
        m_nextCan = now + std::chrono::milliseconds(m_canPeriodMs);
    }

    sendCanTraffic(now);

    if (m_serialPeriodMs > 0 && now >= m_nextSerial) {
        // Like bus traffic, the port's own chatter reaches only those listening.
        if (!ready(SimStream::Serial, now).empty())
            queueSerial(m_serialScript.at(m_serialNext));
        // The position advances without listeners too, so a client that joins late starts in the
        // middle of the script.
        m_serialNext = (m_serialNext + 1) % m_serialScript.size();
        m_nextSerial = now + std::chrono::milliseconds(m_serialPeriodMs);
    }

    // Pushed items wait for a listener, so a test need not race the client's stream start.
    const auto deliver = [&](SimStream stream, auto &pending, auto cast) {
        if (m_silent[slot(stream)] || pending.isEmpty())
            return;
        const auto writers = ready(stream, now);
        if (writers.empty())
            return;
        for (const auto &message : std::as_const(pending)) {
            for (StreamWriterBase *writer : writers)
                cast(writer)->send(message);
        }
        // Cleared once at least one writer was ready; a stream that opens later does not see these
        // items.
        pending.clear();
    };
    // All frames since the last pass travel as one group, as the device batches bus traffic.
    if (m_pendingCan.msgs_size() > 0 && !m_silent[slot(SimStream::CanFrames)]) {
        const auto writers = ready(SimStream::CanFrames, now);
        // The cast holds because attach() files writers by kind and the open functions pair each
        // kind with one message type.
        for (StreamWriterBase *writer : writers)
            static_cast<StreamWriter<api::CANRxMsgGroup> *>(writer)->send(m_pendingCan);
        if (!writers.empty())
            m_pendingCan.Clear();
    }
    deliver(SimStream::Notifications, m_pendingNotifications,
            [](StreamWriterBase *w) { return static_cast<StreamWriter<api::Notification> *>(w); });
    deliver(SimStream::Serial, m_pendingSerial,
            [](StreamWriterBase *w) { return static_cast<StreamWriter<api::Rs232Payload> *>(w); });
}

// Sends the frames that came due since the last pass, straight to the writers and past
// m_pendingCan, so the queue's limit does not apply. Expects the lock to be held.
void StreamHub::sendCanTraffic(Clock::time_point now)
{
    if (m_canTraffic.buses.isEmpty() || m_canTraffic.framesPerSecond <= 0)
        return;
    const auto elapsed =
            std::chrono::duration_cast<std::chrono::microseconds>(now - m_canTrafficStart);
    // Counted per bus from the start of the traffic, so rounding does not build up. At 1000 frames
    // a second, 12500 microseconds make 12 due; if 10 were due before, 2 are fresh. The cap is a
    // tenth of a second's frames plus one, here 101; the extra one keeps rates below 10 from being
    // capped to nothing.
    const quint64 due = quint64(elapsed.count()) * quint64(m_canTraffic.framesPerSecond) / 1000000u;
    // After a stall the bus goes on at its rate; what it could not send is not made up for.
    const quint64 fresh = std::min<quint64>(due - m_canTrafficDue,
                                            quint64(m_canTraffic.framesPerSecond) / 10 + 1);
    // Advanced before the check for listeners, so frames due while nobody listens are skipped, not
    // saved up.
    m_canTrafficDue = due;
    if (fresh == 0)
        return;
    const auto writers = ready(SimStream::CanFrames, now);
    if (writers.empty())
        return;

    const quint64 ms = monotonicMs();
    const int ids = m_canTraffic.idsPerBus;
    api::CANRxMsgGroup group;
    for (quint64 n = 0; n < fresh; ++n) {
        for (int bus = 0; bus < m_canTraffic.buses.size(); ++bus) {
            // The identifier moves on after a full round of buses. With 2 buses and 16
            // identifiers, totals 34 and 35 both give 17 % 16 = 1, so both buses send 0x101, and
            // bus 1 uses counter 1 * 16 + 1 = 17.
            const int idSlot = int((m_canTrafficSent / quint64(m_canTraffic.buses.size())) % quint64(ids));
            quint16 &counter = m_canTrafficCounters[std::size_t(bus * ids + idSlot)];
            ++counter;
            const quint32 id = 0x100 + quint32(idSlot);
            // The counter is raised first, so an identifier's first frame carries 1. A count of
            // 300 gives bytes 2 and 3 as 0x2c and 0x01, and byte 4 as 3. The 16-bit counter wraps
            // to 0 after 65535.
            char data[8] = { char(id & 0xff), char(bus), char(counter & 0xff), char(counter >> 8),
                             char((counter / 100) & 0xff), 0, 0, 0 };
            api::CANRxMsg *rx = group.add_msgs();
            rx->set_timestamp(ms);
            api::CANBusMsg *msg = rx->mutable_msg();
            msg->set_device(m_canTraffic.buses.at(bus).toStdString());
            msg->set_id(id);
            // The explicit length keeps the zero bytes; from the pointer alone the string would
            // stop at the first one.
            msg->set_data(std::string(data, sizeof data));
            ++m_canTrafficSent;
        }
    }
    for (StreamWriterBase *writer : writers)
        static_cast<StreamWriter<api::CANRxMsgGroup> *>(writer)->send(group);
}

void StreamHub::run()
{
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        // Read with the lock held, so it is not earlier than a start or due time a setter stored
        // before this pass.
        const Clock::time_point now = Clock::now();
        pump(now);
        Clock::time_point next = m_nextLive;
        if (m_canPeriodMs > 0)
            next = std::min(next, m_nextCan);
        // Steady traffic has no due time of its own, so it is polled every millisecond and
        // sendCanTraffic() works out how much is owed.
        if (!m_canTraffic.buses.isEmpty() && m_canTraffic.framesPerSecond > 0)
            next = std::min(next, now + std::chrono::milliseconds(1));
        if (m_serialPeriodMs > 0)
            next = std::min(next, m_nextSerial);
        for (const auto &list : m_writers) {
            for (const StreamWriterBase *writer : list) {
                // Only start times still ahead count; one already past would make the wait return
                // at once, over and over.
                if (writer->notBefore > now)
                    next = std::min(next, writer->notBefore);
            }
        }
        // Releases the lock while it sleeps, which is when other threads get in. An early wake
        // does no harm, as pump() checks each due time again.
        m_wake.wait_until(lock, next);
    }
}
