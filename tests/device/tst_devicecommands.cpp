/*
 * Runs a DevicePresenter against a simulated display and checks both ends of each exchange: what
 * the simulator received and how it was left, and what the user side was told through log
 * messages, toasts or signals. Each test builds its own Rig, connects it and settles once, so that
 * traffic from connecting is over before the action under test. Requests run on a communications
 * thread and their answers are delivered on the test's thread, so the checks wait or settle first.
 * Toasts, URL handlers and the browser opener outlive a Rig, so tests count from a fresh spy and
 * take their replacements out again.
 */
#include "channelmanager.h"
#include "collectionsfixture.h"
#include "commsharness.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "devicepresenter.h"
#include "asynccrashsender.h"
#include "crashreporter.h"
#include "crashreportservice.h"
#include "logcapture.h"
#include "temporarysettings.h"
#include "toastmanager.h"
#include "webbrowser.h"

#include <atomic>

#include <QDesktopServices>
#include <QDir>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QMetaMethod>
#include <QStandardPaths>
#include <QStringListModel>
#include <QTest>

using TestSupport::LogCapture;

namespace {

/// The presenter against a connected simulator whose lock and odometer codes are known; the
/// system ping is counted instead of run.
struct Rig
{
    // The initialisers depend on the order in which the members are declared: the service takes
    // the ping counter, and the presenter takes the configuration, the harness's comms and the
    // collections.
    Rig()
        : channels(QStringLiteral("display_"), QStringLiteral("en_GB")),
          config(&channels, QStringLiteral("api"), api::EnumReflectionAnchor_descriptor()),
          harness(makeService(pings)),
          owned(std::make_unique<DevicePresenter>(nullptr, &config, harness.comms,
                                                  &collections.files, &channels)),
          device(*owned)
    {
        // The rows of commandsReachTheDisplay rely on both values: 2468 is the code that locks and
        // unlocks, and 1000 km is the mark that decides whether a new reading is raised or
        // lowered.
        harness.sim.setLockCode(QStringLiteral("2468"));
        harness.sim.setOdometerKm(1000);
    }
    // The body of a destructor runs before any member is destroyed, so the harness is stopped
    // while the presenter, the configuration and the channels still exist.
    ~Rig() { harness.stop(); }

    // The counter is captured as a shared pointer, so it stays alive as long as the runner does.
    // It is atomic because the runner may be called on a thread other than the one that reads the
    // count.
    static communications *makeService(std::shared_ptr<std::atomic_int> counter)
    {
        auto *service = new communications;
        service->setPingRunner([counter](const QString &, const QStringList &, int) {
            ++*counter;
            return true;
        });
        return service;
    }

    /// Lets every request queued so far run, then delivers what came back.
    void settle()
    {
        harness.settle();
    }

    /// Reads the display's device settings into the configuration; true once they are there.
    bool readDeviceSettings()
    {
        // Nothing is waited for after the call: one processEvents() delivers what is already
        // queued for this thread, and the configuration is looked at straight away.
        communications *comms = harness.comms;
        harness.call([comms] { comms->readDeviceConfig(); });
        QCoreApplication::processEvents();
        return config.deviceConfiguration() != nullptr;
    }

    // Members are built from here downwards and destroyed in reverse. Moving one above something
    // it is built from would hand over an object that does not exist yet.
    std::shared_ptr<std::atomic_int> pings = std::make_shared<std::atomic_int>(0);
    Collections collections;
    ChannelManager channels;
    ConfigurationPresenter config;
    CommsHarness harness;
    // Held by pointer so that a test can destroy the presenter while the rest of the rig goes on
    // running.
    std::unique_ptr<DevicePresenter> owned;
    // Refers to the object held by owned, so it must not be used once owned has been reset.
    DevicePresenter &device;
};

/// Calls a slot by name with arguments converted to its parameter types, as the pages do.
bool invoke(QObject *object, const QByteArray &name, QVariantList args)
{
    // Takes the first method, inherited ones included, whose name and argument count both match.
    // Qt lists a slot with default arguments once for each shorter form, so a call that leaves out
    // the last argument finds an entry too.
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != name || method.parameterCount() != args.size())
            continue;
        // The list was passed by value, so converting in place leaves the caller's arguments
        // alone. A failed conversion ends the search; no other overload is tried.
        for (int p = 0; p < args.size(); ++p) {
            if (!args[p].convert(method.parameterMetaType(p)))
                return false;
        }
        // Each QGenericArgument points into args without copying. That holds here because the
        // direct connection runs the slot before invoke() returns. A position past the end gives
        // an empty argument, which marks the end of the list.
        auto arg = [&args](int p) {
            return p < args.size() ? QGenericArgument(args[p].typeName(), args[p].constData())
                                   : QGenericArgument();
        };
        // Passes at most four arguments, as many as the longest call in the tables,
        // sendCanMessage. A slot with more parameters would need more positions here.
        return method.invoke(object, Qt::DirectConnection, arg(0), arg(1), arg(2), arg(3));
    }
    return false;
}

}

// Qt Test runs the private slots as test functions and feeds each from the one of the same name
// ending in _data, if there is one. openUrl is a public slot, so it can be called by name without
// being run as a test.
class TestDeviceCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commandsReachTheDisplay_data();
    void commandsReachTheDisplay();
    void eventOutcomeReachesThePage_data();
    void eventOutcomeReachesThePage();
    void noticeWhenTheDisplayTookIt_data();
    void noticeWhenTheDisplayTookIt();
    void failedCommandIsTold_data();
    void failedCommandIsTold();
    void answerAfterThePresenterIsGone_data();
    void answerAfterThePresenterIsGone();
    void diagnosticsOpenInTheBrowser();
    void crashReportStartsFromTheMonitorHost();

public slots:
    // Called by name through QDesktopServices, so it has to stay a slot that takes a single QUrl.
    void openUrl(const QUrl &url) { m_opened.append(url); }

private:
    // Grows over the life of the test object and is not cleared, while diagnosticsOpenInTheBrowser
    // expects exactly one entry.
    QList<QUrl> m_opened;
};

void TestDeviceCommands::initTestCase()
{
    // Sends the standard writable locations to test directories, so that files written by the
    // tests stay apart from the user's own. It has to happen before anything asks for such a path.
    QStandardPaths::setTestModeEnabled(true);
}

void TestDeviceCommands::commandsReachTheDisplay_data()
{
    // The slot and its arguments as a page passes them; the request the display must see (none
    // for an empty method) with its summary; what the user is told; the state that follows.
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("state");

    const QVariantList noArgs;
    QTest::newRow("lock") << QByteArray("lockDevice") << QVariantList { "2468" } << "Lock" << ""
                          << "Device Locked" << "locked";
    // The request still goes out with an empty code; it is the display that turns it down, so the
    // simulator stays unlocked.
    QTest::newRow("lock, empty code") << QByteArray("lockDevice") << QVariantList { "" }
                                      << "Lock" << "" << "Lock rpc failed." << "unlocked";
    QTest::newRow("unlock") << QByteArray("unlockDevice") << QVariantList { "2468" } << "Unlock"
                            << "" << "Device Unlocked" << "unlocked";
    QTest::newRow("lock status") << QByteArray("getLockStatus") << noArgs << "GetLockStatus" << ""
                                 << "Lock status is" << "unlocked";
    // "@code" stands for the one-time code of the display's current challenge.
    QTest::newRow("odometer raised, no code")
            << QByteArray("setOdometer") << QVariantList { 12345, "" } << "SetOdometer"
            << "12345 km" << "Odometer Reset" << "12345 km";
    // 5 km is below the rig's 1000 km, so this row carries the code of the challenge, whereas the
    // raise to 12345 km above goes through with none.
    QTest::newRow("odometer lowered, challenge's code")
            << QByteArray("setOdometer") << QVariantList { 5, "@code" } << "SetOdometer" << "5 km"
            << "Odometer Reset" << "5 km";
    // The display sees the request for 5 km but keeps its 1000 km, which is why the summary and
    // the final state differ.
    QTest::newRow("odometer lowered, wrong code")
            << QByteArray("setOdometer") << QVariantList { 5, "abcdef" } << "SetOdometer"
            << "5 km" << "Odometer Reset Failed - Invalid Code" << "1000 km";
    QTest::newRow("time zone") << QByteArray("setTimeZone") << QVariantList { "Europe/Berlin" }
                               << "SetTimeZone" << "Europe/Berlin" << "" << "zone Europe/Berlin";
    QTest::newRow("event") << QByteArray("broadcastEvent") << QVariantList { 0x20000005, 0.0 }
                           << "BroadcastEvent" << "0x20000005 0" << "" << "";
    QTest::newRow("screen 2") << QByteArray("setActiveScreen") << QVariantList { 2 }
                              << "PutActiveScreen" << "2" << "Setting active screen: 2"
                              << "screen 2";
    QTest::newRow("screen 0") << QByteArray("setActiveScreen") << QVariantList { 0 }
                              << "PutActiveScreen" << "0" << "" << "screen 0";
    // No request may go out for a negative screen, though the user is still told. The simulator
    // stays at -1, its value when no screen has been set.
    QTest::newRow("negative screen") << QByteArray("setActiveScreen") << QVariantList { -1 } << ""
                                     << "" << "Setting active screen: -1" << "screen -1";
    // Each data value is cut to its low eight bits: 0x1ff goes out as ff and 2 as 02. In the next
    // row 256 becomes 00.
    QTest::newRow("CAN inject")
            << QByteArray("sendCanMessage")
            << QVariantList { "can0", 0x123, QVariant::fromValue(QList<uint> { 0x1ff, 2 }), true }
            << "CanMsgRxInject" << "can0 0x123 [ff 02]" << "Received CAN message on device"
            << "";
    QTest::newRow("CAN send") << QByteArray("sendCanMessage")
                              << QVariantList { "can1", 0x7e0,
                                                QVariant::fromValue(QList<uint> { 1, 256 }),
                                                false }
                              << "CanMsgTx" << "can1 0x7e0 [01 00]"
                              << "Sent CAN message on device" << "sent can1";
    // Without the fourth argument the message is sent rather than injected, the same as passing
    // false. An empty payload is allowed and shows as [].
    QTest::newRow("CAN send, three arguments")
            << QByteArray("sendCanMessage")
            << QVariantList { "can1", 0x10, QVariant::fromValue(QList<uint>()) } << "CanMsgTx"
            << "can1 0x10 []" << "Sent CAN message on device" << "sent can1";
    // Ping makes no request to the display; the rig's counter is the evidence that it ran.
    QTest::newRow("ping") << QByteArray("ping") << noArgs << "" << "" << "" << "pinged";
    QTest::newRow("discover") << QByteArray("discover") << noArgs << "" << "" << "" << "";
}

void TestDeviceCommands::commandsReachTheDisplay()
{
    QFETCH(QByteArray, slot);
    QFETCH(QVariantList, args);
    QFETCH(QString, method);
    QFETCH(QString, summary);
    QFETCH(QString, told);
    QFETCH(QString, state);

    Rig rig;
    // The code comes from this run's simulator, so the table can't hold it and carries a marker
    // instead. Iterating by reference puts the real code into the list passed on below.
    for (QVariant &arg : args) {
        if (arg == QVariant(QStringLiteral("@code")))
            arg = rig.harness.sim.odometerResetCode();
    }
    // The simulator has to start locked here, or the row would end as unlocked even if the command
    // did nothing.
    if (slot == "unlockDevice")
        rig.harness.sim.setLocked(true);
    QVERIFY(rig.harness.startConnected());
    rig.settle();
    // Connecting may already have pinged, so the ping row is judged by the difference and not by
    // the total.
    const int pingsBefore = *rig.pings;

    LogCapture log;
    QVERIFY(invoke(&rig.device, slot, args));
    if (!method.isEmpty()) {
        QVERIFY(rig.harness.sim.waitForRequests(method, 1, 10000));
        const QList<SimRequest> requests = rig.harness.sim.requests(method);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().summary, summary);
    }
    // Whatever follows the command (status reads, zone reads) has run and come back.
    rig.settle();
    // The first round brings back the command's answer. A read sent because of that answer needs a
    // round of its own.
    rig.settle();
    if (method.isEmpty()) {
        // Shows that rows without a method did not set off one of these commands by mistake.
        for (const char *other : { "PutActiveScreen", "Lock", "CanMsgTx", "BroadcastEvent" })
            QCOMPARE(rig.harness.sim.requestCount(QString::fromLatin1(other)), 0);
    }
    // An empty column means that the messages are not checked, not that silence is required.
    if (!told.isEmpty())
        QVERIFY2(log.contains(told), qPrintable(log.lines().join(u'\n')));

    if (state == QLatin1String("locked") || state == QLatin1String("unlocked")) {
        const bool locked = state == QLatin1String("locked");
        QCOMPARE(rig.harness.sim.isLocked(), locked);
        // The presenter learns the lock state from an answer, later than the simulator changes it,
        // so this polls instead of comparing once.
        QTRY_COMPARE(rig.device.deviceLocked(), locked);
    } else if (state.endsWith(QLatin1String(" km"))) {
        QCOMPARE(QString::number(rig.harness.sim.odometerKm()) + QStringLiteral(" km"), state);
    } else if (state.startsWith(QLatin1String("zone "))) {
        // The property follows what the display reports afterwards, not the request.
        QCOMPARE(rig.harness.sim.timeZone(), state.mid(5));
        QTRY_COMPARE(rig.device.timeZone(), state.mid(5));
        QVERIFY(rig.device.availableTimeZones()->stringList().contains(state.mid(5)));
    } else if (state.startsWith(QLatin1String("screen "))) {
        // Dropping the seven characters of "screen " leaves the number: "screen 2" gives 2 and
        // "screen -1" gives -1.
        const int expected = state.mid(7).toInt();
        QCOMPARE(rig.harness.sim.activeScreen(), qMax(expected, -1));
    } else if (state.startsWith(QLatin1String("sent "))) {
        QCOMPARE(rig.harness.sim.transmittedCanFrames().size(), 1);
        QCOMPARE(rig.harness.sim.transmittedCanFrames().first().device, state.mid(5));
    } else if (state == QLatin1String("pinged")) {
        // Exactly one more run than before the command; a second ping would fail the row as well.
        QCOMPARE(*rig.pings, pingsBefore + 1);
    }
}

void TestDeviceCommands::eventOutcomeReachesThePage_data()
{
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QString>("reason"); // the display's, which the page shows
    QTest::newRow("taken") << false << true << "";
    QTest::newRow("refused") << true << false << "busy";
}

void TestDeviceCommands::eventOutcomeReachesThePage()
{
    QFETCH(bool, refused);
    QFETCH(bool, sent);

    Rig rig;
    QVERIFY(rig.harness.startConnected());
    rig.settle();
    // The fault is set after the rig has settled, and its text, busy, is what the refused row
    // expects back as the reason.
    if (refused)
        rig.harness.sim.injectFault(QStringLiteral("BroadcastEvent"),
                                    { grpc::StatusCode::UNAVAILABLE, QStringLiteral("busy"), 0, 1 });
    // The spy has to exist before the event is sent, or a quick answer could be missed.
    QSignalSpy outcome(&rig.device, &DevicePresenter::eventBroadcastFinished);
    rig.device.broadcastEvent(0x21000bde, 0);
    QVERIFY(outcome.wait(10000));
    QFETCH(QString, reason);
    // Compares the signal's whole argument list: the event's id as it was passed in, whether it
    // was sent, and the reason, which is empty on success.
    QCOMPARE(outcome.first(), (QVariantList { 0x21000bde, sent, reason }));
}

void TestDeviceCommands::noticeWhenTheDisplayTookIt_data()
{
    // What the user asked for, the call the display answers, whether it refuses, and the notice.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("refused");
    // Held as an int to match the toast's second argument. In the refused rows it serves to pick
    // the branch of the checks, since a refusal is expected in the log's user failures and not as
    // a toast.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("notice");

    QTest::newRow("zero calibration") << "event" << "BroadcastEvent" << false
                                      << int(ToastManager::Success) << "Zero calibration sent";
    QTest::newRow("zero calibration refused")
            << "event" << "BroadcastEvent" << true << int(ToastManager::Error)
            << "The display did not take it (refused); nothing was done.";
    QTest::newRow("device settings") << "settings" << "WriteDeviceConfig" << false
                                     << int(ToastManager::Success)
                                     << "Device settings written to the display";
    QTest::newRow("device settings refused")
            << "settings" << "WriteDeviceConfig" << true << int(ToastManager::Error)
            << "The device settings could not be written: refused";
}

void TestDeviceCommands::noticeWhenTheDisplayTookIt()
{
    QFETCH(QString, action);
    QFETCH(QString, method);
    QFETCH(bool, refused);
    QFETCH(int, type);
    QFETCH(QString, notice);

    Rig rig;
    QVERIFY(rig.harness.startConnected());
    rig.settle();
    // Gives the configuration something to write. It is read before the fault, the spy and the log
    // are set up, so the read cannot add to what they count.
    if (action == QLatin1String("settings"))
        QVERIFY(rig.readDeviceSettings());
    if (refused) {
        rig.harness.sim.injectFault(method,
                                    { grpc::StatusCode::INTERNAL, QStringLiteral("refused"), 0, 1 });
    }

    QSignalSpy toasts(ToastManager::instance(), &ToastManager::toastRequested);
    LogCapture log;
    if (action == QLatin1String("event"))
        rig.device.broadcastEventWithNotice(0x20000005, 0, QStringLiteral("Zero calibration sent"));
    else
        rig.device.writeDeviceConfiguration();
    QVERIFY(rig.harness.sim.waitForRequests(method, 1, 10000));
    // Said once the display has answered, and only once: a success as a confirmation, a refusal
    // as a failure told the user's way.
    const bool success = type == int(ToastManager::Success);
    // Adding up both kinds of message ends the wait whichever one arrives, so a notice of the
    // wrong kind shows up in the comparisons below and not as a timeout.
    QTRY_COMPARE(toasts.size() + log.userFailures().size(), 1);
    // Leaves time for a second notice to arrive; without it the counts below would not prove that
    // the user was told just once.
    rig.settle();
    if (success) {
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().at(0).toString(), notice);
        QCOMPARE(toasts.first().at(1).toInt(), type);
        QVERIFY(log.userFailures().isEmpty());
    } else {
        QCOMPARE(toasts.size(), 0);
        QCOMPARE(log.userFailures(), QStringList { notice });
    }
}

void TestDeviceCommands::failedCommandIsTold_data()
{
    // The slot a page's button calls (empty: the serial line, sent by the service itself), its
    // arguments, the call that fails, and what the user is told: what did not happen and why,
    // the display's own word.
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("told");

    // A raise from 1000 km needs no code, so the injected fault is the one thing that makes this
    // command fail.
    QTest::newRow("odometer") << QByteArray("setOdometer") << QVariantList { 12345, "" }
                              << "SetOdometer" << "Odometer Reset Failed: busy";
    QTest::newRow("time zone") << QByteArray("setTimeZone") << QVariantList { "Europe/Berlin" }
                               << "SetTimeZone"
                               << "The time zone could not be set on the display (busy); it keeps "
                                  "its own.";
    QTest::newRow("CAN send")
            << QByteArray("sendCanMessage")
            << QVariantList { "can1", 0x7e0, QVariant::fromValue(QList<uint> { 1, 2 }), false }
            << "CanMsgTx" << "The CAN message could not be sent on the display: busy";
    QTest::newRow("CAN inject")
            << QByteArray("sendCanMessage")
            << QVariantList { "can0", 0x123, QVariant::fromValue(QList<uint> { 3 }), true }
            << "CanMsgRxInject" << "The CAN message could not be received on the display: busy";
    // Has no slot to call: the empty name makes the test hand AT straight to the service.
    QTest::newRow("serial line") << QByteArray() << QVariantList { "AT" } << "Rs232SendLine"
                                 << "The line could not be sent on the display: busy";
    QTest::newRow("screen preview") << QByteArray("setActiveScreen") << QVariantList { 1 }
                                    << "PutActiveScreen"
                                    << "The screen could not be shown on the display: busy";
}

void TestDeviceCommands::failedCommandIsTold()
{
    QFETCH(QByteArray, slot);
    QFETCH(QVariantList, args);
    QFETCH(QString, method);
    QFETCH(QString, told);

    Rig rig;
    QVERIFY(rig.harness.startConnected());
    rig.settle();
    // The rig does not choose a time zone, so the simulator's own is noted here to compare with
    // afterwards.
    const QString zoneBefore = rig.harness.sim.timeZone();
    rig.harness.sim.injectFault(method,
                                { grpc::StatusCode::UNAVAILABLE, QStringLiteral("busy"), 0, 1 });

    LogCapture log;
    // The line is sent through the harness because it belongs to the service and not to the
    // presenter. The lambda holds its own copies of the pointer and the bytes.
    if (slot.isEmpty()) {
        communications *comms = rig.harness.comms;
        const QByteArray line = args.first().toString().toLatin1();
        rig.harness.call([comms, line] { comms->sendRs232Line(line); });
    } else {
        QVERIFY(invoke(&rig.device, slot, args));
    }
    QVERIFY(rig.harness.sim.waitForRequests(method, 1, 10000));
    // Compares the full list, so an extra message fails as surely as a missing one. It polls
    // because the failure is told after the display has answered.
    QTRY_COMPARE(log.userFailures(), QStringList { told });
    rig.settle();
    // Nothing of the command took.
    QCOMPARE(rig.harness.sim.odometerKm(), 1000u);
    QCOMPARE(rig.harness.sim.timeZone(), zoneBefore);
    QVERIFY(rig.harness.sim.transmittedCanFrames().isEmpty());
    // The simulator reports -1 until a screen has been set, so this shows that the preview did not
    // take.
    QCOMPARE(rig.harness.sim.activeScreen(), -1);
}

void TestDeviceCommands::answerAfterThePresenterIsGone_data()
{
    // What is asked for, and the call the display answers once the presenter is gone.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("method");
    QTest::newRow("event with a notice") << "event" << "BroadcastEvent";
    QTest::newRow("device settings") << "settings" << "WriteDeviceConfig";
    QTest::newRow("configuration read") << "read" << "GetConfig";
}

// The presenter goes while its request waits on the communications thread: the answer that
// comes afterwards reaches nothing and tells the user nothing.
void TestDeviceCommands::answerAfterThePresenterIsGone()
{
    QFETCH(QString, action);
    QFETCH(QString, method);

    Rig rig;
    QVERIFY(rig.harness.startConnected());
    rig.settle();
    // The read needs the communications thread, so it must come before that thread is held below.
    if (action == QLatin1String("settings"))
        QVERIFY(rig.readDeviceSettings());

    // The communications thread is held until the presenter is gone.
    QSemaphore holding;
    // Both semaphores start at zero. The first tells the test that the thread has stopped, and
    // this one keeps it stopped until the test lets go. The lambda refers to both, so they must
    // outlive it.
    QSemaphore gate;
    QMetaObject::invokeMethod(
            rig.harness.comms,
            [&holding, &gate] {
                holding.release();
                gate.acquire();
            },
            Qt::QueuedConnection);
    // Going on before the thread is really held would let the request run while the presenter
    // still exists, and the test would prove nothing.
    QVERIFY(holding.tryAcquire(1, 10000));

    QSignalSpy toasts(ToastManager::instance(), &ToastManager::toastRequested);
    LogCapture log;
    if (action == QLatin1String("event"))
        rig.device.broadcastEventWithNotice(0x20000005, 0, QStringLiteral("Zero calibration sent"));
    else if (action == QLatin1String("settings"))
        rig.device.writeDeviceConfiguration();
    else
        rig.device.readConfiguration();
    // Whatever the call itself said at once, while the presenter was alive, is allowed. What
    // counts is that nothing is added later.
    const int toastsBefore = int(toasts.size());
    const QStringList failuresBefore = log.userFailures();
    // The order matters: the request is already queued, the presenter goes, and only then may the
    // thread carry on. From here rig.device refers to a destroyed object.
    rig.owned.reset();
    gate.release();

    // Proves that the request did reach the display, so the silence checked below is not just the
    // result of nothing having been sent.
    QVERIFY(rig.harness.sim.waitForRequests(method, 1, 10000));
    // Runs on the communications thread after the request's own work, and returns once what
    // that work posted back to this thread is delivered.
    rig.settle();
    QCOMPARE(toasts.size(), toastsBefore);
    QCOMPARE(log.userFailures(), failuresBefore);
}

void TestDeviceCommands::diagnosticsOpenInTheBrowser()
{
    Rig rig;
    QVERIFY(rig.harness.startConnected());
    rig.settle();
    // Routes http addresses to openUrl in place of a real browser, so the address can be compared
    // and nothing opens on the machine running the test.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
    rig.device.downloadDebugDiagnostics();
    // Taken out before the comparison, because a failing QCOMPARE returns at once and would leave
    // the handler set for what runs later.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    // The display's monitor server.
    QCOMPARE(m_opened, QList<QUrl> { rig.harness.sim.diagUrl() });

    // No browser starts: the user is told what could not be shown, and where it is.
    WebBrowser::setOpener([](const QUrl &) { return false; });
    LogCapture log;
    rig.device.downloadDebugDiagnostics();
    // The refusing opener is removed ahead of the check for the same reason.
    WebBrowser::setOpener({});
    QCOMPARE(log.userFailures(),
             QStringList { QStringLiteral("No web browser could be started to show the display's "
                                          "debug file (%1).")
                                   .arg(rig.harness.sim.diagUrl().toDisplayString()) });
}

void TestDeviceCommands::crashReportStartsFromTheMonitorHost()
{
    // Declared first so that it is destroyed last, after everything below that uses the settings.
    const TestSupport::TemporarySettings settings;
    QVERIFY(settings.isValid());
    QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    Rig rig;
    const QByteArray bundle("PK\x03\x04 the display's diagnostics");
    rig.harness.sim.setDiagBundle(bundle);
    QVERIFY(rig.harness.startConnected());
    rig.settle();
    CrashReportService service(CrashReporter::defaultServiceKey);
    QVERIFY(service.listen());
    // Points the crash sender at the local service. The address must be stored before
    // uploadCrashReport() is called.
    QSettings().setValue(QLatin1String(CrashReporter::serviceUrlSetting), service.baseUrl());

    LogCapture log(LogCapture::Filter::InfoOnly);
    // The count belongs to the class and not to this rig, so the wait below is for a return to
    // this value and not for zero.
    const int before = AsyncCrashSender::pendingCount();
    rig.device.uploadCrashReport();
    // Checked without waiting: this line has to be logged before uploadCrashReport() returns.
    QCOMPARE(log.lines().value(0), QStringLiteral("Uploading crash report..."));
    QTRY_COMPARE_WITH_TIMEOUT(AsyncCrashSender::pendingCount(), before, 60000);
    // The bundle came from the display's monitor server and went on to the service whole.
    const QStringList told = log.lines();
    QVERIFY2(told.contains(QStringLiteral("Complete")), qPrintable(told.join(u'\n')));
    QVERIFY(told.indexOf(QStringLiteral("Downloading Crash Report from Device"))
            < told.indexOf(QStringLiteral("Uploading Crash Report to Server")));
    // One upload with the same bytes as the simulator's bundle shows that nothing was sent twice,
    // cut short or changed on its way through.
    QCOMPARE(service.uploads().size(), 1);
    QCOMPARE(service.uploads().first().data, bundle);
}

// Supplies main() and runs the tests of this class. As the class is declared in a .cpp file, its
// moc output has to be included after it.
QTEST_MAIN(TestDeviceCommands)
#include "tst_devicecommands.moc"
