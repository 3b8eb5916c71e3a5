/*
 * Runs the live-data path end to end against a device simulator and checks what the objects at its
 * far end hold. A Road builds those objects and, when a stream is announced, attaches the
 * dispatcher, device presenter, CAN table, channel store and serial console to it. The dispatcher
 * then feeds the list and event models, and the store feeds the property map. Each test builds a
 * Road of its own, starts the harness and waits with the QTRY macros, which keep the event loop
 * running while data arrives.
 */
#include "canmessagelistmodel.h"
#include "channelmanager.h"
#include "collectionsfixture.h"
#include "commsharness.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "devicepresenter.h"
#include "livedatalistmodel.h"
#include "liveeventlistmodel.h"
#include "livestreamconsumers.h"
#include "livevaluedispatcher.h"
#include "realtimechanneldata.h"
#include "realtimechannelvaluesmodel.h"
#include "serialconsolepresenter.h"

#include <QQmlPropertyMap>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr quint32 Version = 0x01000000;
// The channel number sits in the low bits under the version: 100 is 0x64, so this id is
// 0x01000064. The text channel and the lap event below carry one more high bit each.
constexpr quint32 EngineSpeed = Version | 100;
constexpr quint32 BatteryVoltage = Version | 1301;
constexpr quint32 Gear = Version | 1401;
constexpr quint32 TrackName = 0x40000000 | Version | 1910;
constexpr quint32 LapCompleted = 0x20000000 | Version | 3001;

/// The live road as main builds it, against a simulator that serves the fixture channel
/// database: the catalogue, the device presenter, the live models, the CAN table and the serial
/// console, connected to every data stream the service announces.
struct Road
{
    Road()
        : channels(QStringLiteral("display_"), QStringLiteral("en_GB")),
          config(&channels, QStringLiteral("api"), api::EnumReflectionAnchor_descriptor()),
          harness(new communications, options()),
          device(nullptr, &config, harness.comms, &collections.files, &channels),
          realtime(&channels), list(&channels), events(&channels),
          serial(nullptr, harness.comms)
    {
        // The manager works on a copy in the temporary folder, with the preferences beside it, so
        // one Road cannot change what the next one starts from. Both paths are set before the
        // channels are loaded.
        const QString db = dir.filePath(QStringLiteral("channels.db"));
        QFile::copy(QStringLiteral(FIXTURE_CHANNELS_DB), db);
        channels.setChannelsDatabaseFilePath(db);
        channels.setPreferencesDatabaseFilePath(dir.filePath(QStringLiteral("prefs.db")));
        channels.loadFixedChannelsFromDatabaseFile();
        // The list and event models are not attached to the stream themselves; they see what the
        // dispatcher passes on.
        QObject::connect(&dispatcher, &LiveValueDispatcher::liveDataValuesRecieved, &list,
                         &LiveDataListModel::updateValues);
        QObject::connect(&dispatcher, &LiveValueDispatcher::liveEventsRecieved, &events,
                         &LiveEventListModel::updateEvents);
        // The map follows the store's change signal, so it can hold no value that the store has
        // not announced.
        QObject::connect(&realtime, &RealtimeChannelData::realtimeChannelValuesChanged, &map,
                         &RealtimeChannelValuesModel::updateChannelValues);
        // A direct connection runs the lambda inside the emit, on the emitting thread, so the
        // consumers are attached before the emitter carries on. A queued one would attach them
        // later and could miss the first data.
        QObject::connect(
                harness.comms, &communications::liveDataProducerAvailable, &dispatcher,
                [this](DataStreams *stream) {
                    connectDataStreamConsumers(stream, { &dispatcher, &device, &can, &realtime,
                                                         &serial });
                },
                Qt::DirectConnection);
    }
    // Stops the harness while the members are still alive. They are destroyed in reverse order of
    // declaration, so device, the models and the console would otherwise go before the harness
    // that delivers to them.
    ~Road() { harness.stop(); }

    // Static because it is called from the initialiser list, before the Road is complete. The
    // simulator gets the same channel database that the manager copies, so both sides agree on
    // ids, names and units.
    static DeviceSimulator::Options options()
    {
        DeviceSimulator::Options options = CommsHarness::defaultOptions();
        options.channelDatabasePath = QStringLiteral(FIXTURE_CHANNELS_DB);
        options.liveIntervalMs = 20;
        return options;
    }

    QTemporaryDir dir;
    Collections collections;
    // The order of declaration is the order of construction: config takes the address of channels,
    // device needs config, collections and the harness's comms, and serial needs those comms too.
    // Moving a member up can hand out something not yet built.
    ChannelManager channels;
    ConfigurationPresenter config;
    CommsHarness harness;
    DevicePresenter device;
    RealtimeChannelData realtime;
    LiveValueDispatcher dispatcher;
    LiveDataListModel list;
    LiveEventListModel events;
    CanMessageListModel can;
    SerialConsolePresenter serial;
    RealtimeChannelValuesModel map;
};

// Finds the row through the position of the id in allChannelIds, so a test need not know row
// numbers. An id that is not listed gives an empty string, which then fails the comparison.
QString listCell(const LiveDataListModel &list, quint32 id, int role)
{
    const int row = int(list.allChannelIds().indexOf(TavrelId(id)));
    return row < 0 ? QString() : list.index(row).data(role).toString();
}

} // namespace

class TestLiveRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Must come before anything asks for a standard path: test mode sends the writable
        // locations to separate test folders, away from the user's own settings.
        QStandardPaths::setTestModeEnabled(true);
        registerLiveValueTypes();
    }

    void liveValuesReachEveryConsumerInOrder()
    {
        Road road;
        // Set before the start, so that the first batch already has these channels. The checks
        // below rest on the numbers: 3500 give or take 2500 is the range 1000 to 6000, and 13.8
        // give or take 0.3 stays between 13.5 and 14.1.
        road.harness.sim.setLiveChannels({
                { EngineSpeed, 3500, 2500, 4000, {} },
                { BatteryVoltage, 13.8, 0.3, 7000, {} },
                { Gear, 3, 2, 10000, {} },
                { TrackName, 0, 0, 5000, { QStringLiteral("Home Circuit") } },
                { LapCompleted, 92.4, 0, 100, {} },
        });
        QStringList order;
        connect(&road.dispatcher, &LiveValueDispatcher::liveDataValuesRecieved, this,
                [&] { order << "dispatcher"; });
        // The presenter may signal several times for one batch, so a run of its signals is folded
        // into one entry: dispatcher, device, device, realtime is recorded as three names. The
        // isEmpty test guards last(), which needs a non-empty list.
        connect(&road.device, &DevicePresenter::channelValueChanged, this, [&] {
            if (order.isEmpty() || order.last() != "device")
                order << "device";
        });
        connect(&road.realtime, &RealtimeChannelData::realtimeChannelValuesChanged, this,
                [&] { order << "realtime"; });

        QVERIFY(road.channels.ready());
        QVERIFY(road.harness.startConnected());
        QTRY_VERIFY_WITH_TIMEOUT(road.events.rowCount() > 0, 10000);
        QTRY_VERIFY(order.size() > 30);

        // Every batch reached the dispatcher, then the device presenter, then the store.
        const qsizetype start = order.indexOf("dispatcher");
        // Up to two entries may come before the first dispatcher entry; the check of whole batches
        // begins after them.
        QVERIFY(start >= 0 && start < 3);
        // Steps one batch at a time and leaves out an unfinished one at the end. With start 0 and
        // 32 entries the last group checked begins at 27, and entries 30 and 31 are ignored.
        for (qsizetype i = start; i + 2 < order.size(); i += 3)
            QCOMPARE(order.mid(i, 3), QStringList({ "dispatcher", "device", "realtime" }));

        // The same value everywhere, shown with the catalogue's units and decimal places.
        const QVariant rpm = road.realtime.getChannelValue(EngineSpeed);
        QVERIFY(rpm.toDouble() >= 1000 && rpm.toDouble() <= 6000);
        QCOMPARE(road.map.channelValues()->value(QStringLiteral("id%1").arg(EngineSpeed)), rpm);
        QCOMPARE(road.device.channelValues()->value(QStringLiteral("id%1").arg(EngineSpeed)), rpm);
        // Engine speed is shown without decimals: 3512.6 would read "3513".
        QCOMPARE(listCell(road.list, EngineSpeed, LiveDataListModel::ValueRole),
                 QString::number(qRound(rpm.toDouble())));
        QCOMPARE(listCell(road.list, EngineSpeed, LiveDataListModel::UnitsRole),
                 QStringLiteral("rpm"));
        QCOMPARE(listCell(road.list, EngineSpeed, LiveDataListModel::NameRole),
                 QStringLiteral("Engine Speed"));
        // The voltage keeps moving, so its form is checked instead of its value: two decimals, as
        // in "13.80".
        QVERIFY(QRegularExpression(QStringLiteral("^1[34]\\.\\d\\d$"))
                        .match(listCell(road.list, BatteryVoltage, LiveDataListModel::ValueRole))
                        .hasMatch());
        QCOMPARE(listCell(road.list, BatteryVoltage, LiveDataListModel::UnitsRole),
                 QStringLiteral("V"));
        QCOMPARE(listCell(road.list, TrackName, LiveDataListModel::ValueRole),
                 QStringLiteral("Home Circuit"));
        QCOMPARE(listCell(road.list, TrackName, LiveDataListModel::StatusRole), QStringLiteral("0"));
        // Four ids for five configured channels: the lap event belongs to the event model and must
        // not appear as a value.
        QCOMPARE(road.list.allChannelIds(),
                 QList<TavrelId>({ TavrelId(EngineSpeed), TavrelId(BatteryVoltage), TavrelId(Gear),
                                   TavrelId(TrackName) }));
        QCOMPARE(road.events.index(0).data(LiveEventListModel::NameRole).toString(),
                 QStringLiteral("Lap Completed"));
        QCOMPARE(road.events.index(0).data(LiveEventListModel::ChannelIdRole).toUInt(),
                 LapCompleted);
    }

    void canFramesOfSeveralBuses()
    {
        Road road;
        QVERIFY(road.harness.startConnected());
        road.harness.sim.setCanTraffic({ { "can2", "can0", "can1" }, 200, 4 });
        // Three buses with four identifiers each make 12 rows; later frames update these rows and
        // add none. The buses are given out of order to show that the table sorts them.
        QTRY_COMPARE_WITH_TIMEOUT(road.can.count(), 12, 10000);
        QCOMPARE(road.can.devices(), QStringList({ "can0", "can1", "can2" }));
        // Each bus's identifiers in order; the frame counter's low byte changes with every
        // frame, the identifier and bus bytes never.
        QTRY_VERIFY(road.can.index(11, 4).data(CanMessageListModel::ChangedRole).toBool());
        // Row 9 as an example: 9 / 4 is 2, so the bus is can2, and 9 % 4 is 1, so the identifier
        // is 0x101 and the first byte 1. The second byte is the bus's place in the list given to
        // the simulator, where can2 comes first, hence 0.
        for (int row = 0; row < 12; ++row) {
            QCOMPARE(road.can.index(row, 0).data(CanMessageListModel::ValueRole).toString(),
                     QStringLiteral("can%1").arg(row / 4));
            QCOMPARE(road.can.index(row, 1).data(CanMessageListModel::ValueRole).toInt(),
                     0x100 + row % 4);
            QCOMPARE(road.can.index(row, 2).data(CanMessageListModel::ValueRole).toUInt(),
                     uint(row % 4));
            QCOMPARE(road.can.index(row, 3).data(CanMessageListModel::ValueRole).toUInt(),
                     uint(row / 4 == 0 ? 1 : row / 4 == 1 ? 2 : 0));
            QCOMPARE(road.can.index(row, 2).data(CanMessageListModel::ChangedRole).toBool(), false);
            QCOMPARE(road.can.index(row, 3).data(CanMessageListModel::ChangedRole).toBool(), false);
        }
        // Read once, before the wait, to fix the target. The simulator goes on sending, so the
        // count may pass it, and the test is for at least that many.
        const quint64 sent = road.harness.sim.canTrafficFramesSent();
        QTRY_VERIFY(road.can.framesQueued() >= sent);
    }

    void serialLinesBothWays()
    {
        Road road;
        // Watches from before the start, so the single signal counted at the end also shows that
        // the connection did not drop in between.
        QSignalSpy connected(&road.serial, &SerialConsolePresenter::connectedChanged);
        QVERIFY(!road.serial.connected());
        QVERIFY(road.harness.startConnected());
        QTRY_VERIFY(road.serial.connected());
        SerialConsoleLineModel *lines = road.serial.model();
        const auto text = [&](int row) {
            return lines->index(row).data(SerialConsoleLineModel::LineTextRole).toString();
        };

        road.harness.sim.pushSerial("$GPGLL,5321.68,N*5A\r\n");
        QTRY_COMPARE(lines->rowCount(), 1);
        QCOMPARE(text(0), QStringLiteral("< $GPGLL,5321.68,N*5A"));
        QCOMPARE(lines->index(0).data(SerialConsoleLineModel::LineDirectionRole).toInt(), 0);

        // The bench display's port is looped back: the line comes in again after its echo.
        road.serial.sendLine(QStringLiteral("AT"));
        // No wait here: sendLine adds the echo before it returns, whereas the looped-back copy has
        // to travel through the simulator.
        QCOMPARE(text(1), QStringLiteral("> AT"));
        QTRY_COMPARE(lines->rowCount(), 3);
        QCOMPARE(text(2), QStringLiteral("< AT"));
        QCOMPARE(road.harness.sim.serialLines(), QByteArrayList { "AT\r\n" });

        // Paused: what arrives is dropped, a line sent still goes out with its echo.
        road.serial.setPaused(true);
        road.harness.sim.pushSerial("lost\r\n");
        road.serial.sendLine(QStringLiteral("AT+X"));
        QTRY_COMPARE(road.harness.sim.serialLines().size(), 2);
        // Whatever the communications thread sent before the echo has reached the console.
        road.harness.settle();
        // Three earlier rows and the new echo. Neither "lost" nor the looped-back copy of AT+X was
        // added.
        QCOMPARE(lines->rowCount(), 4);
        QCOMPARE(text(3), QStringLiteral("> AT+X"));
        QCOMPARE(connected.count(), 1);
    }
};

QTEST_MAIN(TestLiveRoad)
#include "tst_liveroad.moc"
