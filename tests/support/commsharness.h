#pragma once

#include "communications.h"
#include "devicesimulator.h"
#include "handover.h"
#include "statewait.h"
#include "threadcall.h"

#include <chrono>
#include <memory>
#include <type_traits>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QTest>
#include <QThread>
#include <QVariant>

/// What a signal's argument is recorded as: a text kept as its parts as the user read it then.
template<typename T>
QVariant recordedValue(const T &value)
{
    return QVariant::fromValue(value);
}
inline QVariant recordedValue(const TextParts &value)
{
    return value.toString();
}

/// One signal of the communications service as the test's thread learns of it: its name, its
/// argument (if any) and the thread that emitted it.
struct CommsEvent
{
    QString name;
    QVariant value;
    QThread *thread = nullptr;
};

/// The communications service on a thread of its own, set up the way the application sets it up
/// (forced to the local host), against a display simulator on loopback. Its signals are
/// recorded on the test's thread, with the thread that emitted each.
class CommsHarness : public QObject
{
public:
    /// Takes the service, made on this thread and not yet started.
    explicit CommsHarness(communications *service = new communications,
                          DeviceSimulator::Options options = defaultOptions())
        : sim(options), comms(service)
    {
        thread = new QThread;
        thread->setObjectName(QStringLiteral("communications"));
        record("connectedChanged", &communications::connectedChanged);
        record("respondingToPingChanged", &communications::respondingToPingChanged);
        record("connectedDeviceVersionChanged", &communications::connectedDeviceVersionChanged);
        record("connectedDeviceSerialNumberChanged",
               &communications::connectedDeviceSerialNumberChanged);
        record("connectedDeviceNameChanged", &communications::connectedDeviceNameChanged);
        record("connectedDeviceIpAddressChanged", &communications::connectedDeviceIpAddressChanged);
        record("discoveredDeviceChanged", &communications::discoveredDeviceChanged);
        record("lockStatusReceived", &communications::lockStatusReceived);
        record("deviceLocked", &communications::deviceLocked);
        record("deviceUnlocked", &communications::deviceUnlocked);
        record("lockRequestFinished", &communications::lockRequestFinished);
        record("timeZoneReceived", &communications::timeZoneReceived);
        record("availableTimeZonesReceived", &communications::availableTimeZonesReceived);
        record("uploadProgressChanged", &communications::uploadProgressChanged);
        record("uploadMessageChanged", &communications::uploadMessageChanged);
        record("connectionProgressChanged", &communications::connectionProgressChanged);
        record("connectionStageChanged", &communications::connectionStageChanged);
        record("channelDatabaseDownloaded", &communications::channelDatabaseDownloaded);
        record("binaryConfigurationReceived", &communications::binaryConfigurationReceived);
        record("deviceConfigReceived", &communications::deviceConfigReceived);
        record("configurationAndImagesReceived", &communications::configurationAndImagesReceived);
        record("configurationReadFailed", &communications::configurationReadFailed);
        record("uploadActiveChanged", &communications::uploadActiveChanged);
        record("configurationAndImagesSent", &communications::configurationAndImagesSent);
        record("configurationWriteFailed", &communications::configurationWriteFailed);
        record("liveDataProducerAvailable", &communications::liveDataProducerAvailable);
        record("preferencesDownloaded", &communications::preferencesDownloaded);
        record("finished", &communications::finished);
    }

    ~CommsHarness() override { stop(); }

    static DeviceSimulator::Options defaultOptions()
    {
        DeviceSimulator::Options options;
        options.canBurstPeriodMs = 0;
        return options;
    }

    /// Starts the simulator and the thread: init queued, the simulator's ports given and, unless
    /// told otherwise, the local host forced. A test that does not force it must give the
    /// service an mDNS network of its own first.
    bool start(bool forceLocalhost = true)
    {
        QString error;
        if (!sim.start(&error)) {
            qWarning() << "Simulator did not start:" << error;
            return false;
        }
        comms->setGrpcPort(sim.ports().grpc);
        comms->setFirmwarePort(sim.ports().firmware);
        comms->setMonitorPort(sim.ports().diag);
        comms->set_forceLocalhostConnection(forceLocalhost);
        comms->moveToThread(thread);
        QMetaObject::invokeMethod(comms, "init", Qt::QueuedConnection);
        thread->start();
        return true;
    }

    /// Ends the thread as the application does at exit; true when it ended within the wait.
    bool stop(std::chrono::milliseconds wait = communications::ExitWait)
    {
        if (!thread)
            return true;
        const bool stopped = communications::stopThread(comms, thread, wait);
        if (stopped) {
            delete comms;
            delete thread;
            thread = nullptr;
            comms = nullptr;
        }
        return stopped;
    }

    /// Runs f on the communications thread, behind whatever it is doing.
    template<typename F>
    void post(F f)
    {
        handOver.release();
        QMetaObject::invokeMethod(
                comms,
                [this, f = std::move(f)]() mutable {
                    handOver.acquire();
                    f();
                },
                Qt::QueuedConnection);
    }

    /// Runs f on the communications thread and waits for its result.
    template<typename F>
    auto call(F f)
    {
        return callOnThreadOf(comms, std::move(f));
    }

    /// Lets everything queued on the communications thread so far run, then delivers here what it
    /// reported meanwhile: a test that checks that nothing further followed settles instead of
    /// waiting for a time.
    void settle()
    {
        call([] {});
        QCoreApplication::processEvents();
    }

    QList<CommsEvent> eventsNamed(const QString &name) const
    {
        QList<CommsEvent> found;
        for (const CommsEvent &event : events) {
            if (event.name == name)
                found.append(event);
        }
        return found;
    }
    QVariantList values(const QString &name) const
    {
        QVariantList found;
        for (const CommsEvent &event : eventsNamed(name))
            found.append(event.value);
        return found;
    }
    int count(const QString &name) const { return int(eventsNamed(name).size()); }
    QVariant last(const QString &name) const
    {
        const QVariantList all = values(name);
        return all.isEmpty() ? QVariant() : all.last();
    }
    bool waitFor(const QString &name, int count)
    {
        return TestSupport::waitForState([&] { return this->count(name) >= count; });
    }
    /// Starts, waits until connected with the streams running, and clears the request log.
    bool startConnected()
    {
        if (!start() || !waitForConnected() || !waitFor(QStringLiteral("timeZoneReceived"), 1))
            return false;
        // All four streams are asked for before the log is cleared, so that none of them
        // lands among the calls a test makes next, however slow the machine.
        for (const char *stream :
             { "LiveValueStream", "NotificationStream", "CanMsgRxStream", "Rs232RxStream" }) {
            if (!sim.waitForRequests(QString::fromLatin1(stream), 1, TestSupport::stateTimeoutMs()))
                return false;
        }
        sim.clearRequests();
        return true;
    }
    bool waitForConnected()
    {
        return TestSupport::waitForState([&] {
            const QVariant connected = last(QStringLiteral("connectedChanged"));
            return connected.isValid() && connected.toBool();
        });
    }
    /// Whether every event so far came from the communications thread.
    bool allFromCommsThread() const
    {
        return std::all_of(events.begin(), events.end(),
                           [this](const CommsEvent &event) { return event.thread == thread; });
    }

    DeviceSimulator sim;
    QThread *thread = nullptr;
    communications *comms;
    QList<CommsEvent> events;

private:
    TestSupport::HandOver handOver;

    template<typename Sender, typename... Args>
    void record(const char *name, void (Sender::*signal)(Args...))
    {
        // Emitted on the communications thread, which the harness outlives; recorded on the
        // test's thread.
        const QString signalName = QString::fromLatin1(name);
        connect(
                comms, signal, comms,
                [this, signalName](std::decay_t<Args>... args) {
                    QVariant value;
                    if constexpr (sizeof...(Args) == 1)
                        value = recordedValue(args...);
                    else if constexpr (sizeof...(Args) > 1)
                        value = QVariantList { recordedValue(args)... };
                    QThread *emitter = QThread::currentThread();
                    handOver.release();
                    QMetaObject::invokeMethod(
                            this,
                            [this, signalName, value, emitter] {
                                handOver.acquire();
                                events.append({ signalName, value, emitter });
                            },
                            Qt::QueuedConnection);
                },
                Qt::DirectConnection);
    }
};
