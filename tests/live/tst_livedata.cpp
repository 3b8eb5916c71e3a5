/*
 * Feeds batches of channel values to the receivers of live data and checks what they store, show
 * and announce. A dispatcher splits a batch into events and values; a store, a live list, a
 * property map and an event list each take batches, and two further models read their channel's
 * value or the supported PIDs from the store. The tests call each receiver directly instead of
 * wiring the whole chain. Names, units and formats come from the fixture's catalogue, and where
 * age matters a hand-moved clock replaces real time. Signals arrive synchronously, so their log is
 * complete as soon as a call returns.
 */
#include "cataloguefixture.h"
#include "livedatalistmodel.h"
#include "liveeventlistmodel.h"
#include "livevaluedispatcher.h"
#include "realtimechanneldata.h"
#include "realtimechannelvaluemodel.h"
#include "realtimechannelvaluesmodel.h"
#include "supportedpids.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

using Fixture = CatalogueFixture;

namespace {

// Copies the pairs in order and keeps repeated ids. Several tests depend on this when they send
// one channel twice in a batch.
LiveValues batchOf(const QList<std::pair<TavrelId, QVariant>> &pairs)
{
    return LiveValues(pairs.begin(), pairs.end());
}

// Reduces a batch to its raw ids in order, the form in which the data tables hold their
// expectations.
QList<quint32> idsOf(const LiveValues &values)
{
    QList<quint32> ids;
    for (const auto &pair : values)
        ids.append(pair.first.raw());
    return ids;
}

/// Every signal of a list model as text, in order: "reset", "insert 0-1", "remove 0-0",
/// "changed 0-9 [257,261]".
class ModelLog : public QObject
{
public:
    // Only signals sent after construction are logged, so a test decides by the place of its
    // declaration whether the setup is recorded.
    explicit ModelLog(QAbstractItemModel *model)
    {
        connect(model, &QAbstractItemModel::modelReset, this, [this] { entries << "reset"; });
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) {
                    entries << QStringLiteral("insert %1-%2").arg(first).arg(last);
                });
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &, int first, int last) {
                    entries << QStringLiteral("remove %1-%2").arg(first).arg(last);
                });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                    // Roles are written in the order the signal carries them. An empty list gives
                    // "[]", which in Qt means that any role may have changed.
                    QStringList r;
                    for (int role : roles)
                        r << QString::number(role);
                    entries << QStringLiteral("changed %1-%2 [%3]")
                                       .arg(from.row())
                                       .arg(to.row())
                                       .arg(r.join(u','));
                });
    }
    // Hands over the entries and leaves the log empty, so each check sees only what was announced
    // since the one before. Calling it without using the result discards the signals of a setup
    // step.
    QStringList take() { return std::exchange(entries, {}); }
    QStringList entries;
};

} // namespace

class TestLiveData : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, so the standard paths already point to test
    // locations when the first fixture is built.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        registerLiveValueTypes();
    }

    void dispatcherSplitsEventsFromValues_data()
    {
        QTest::addColumn<QList<quint32>>("batch");
        QTest::addColumn<QStringList>("signalOrder");
        QTest::addColumn<QList<quint32>>("events");
        QTest::addColumn<QList<quint32>>("values");

        // The ids are made here as raw numbers because the table columns hold quint32. Only ids
        // made with the event flag count as events; the text channel 1910 belongs to the values.
        const quint32 rpm = Fixture::fixed(100).raw();
        const quint32 batt = Fixture::fixed(1301).raw();
        const quint32 lap = Fixture::event(3001).raw();
        const quint32 lap2 = Fixture::event(3002).raw();
        const quint32 track = Fixture::text(1910).raw();
        // An empty batch sends neither signal, and a batch of one kind sends only that kind's
        // signal, never an empty one for the other.
        QTest::newRow("empty") << QList<quint32> {} << QStringList {} << QList<quint32> {}
                               << QList<quint32> {};
        QTest::newRow("values only") << QList<quint32> { batt, rpm } << QStringList { "values" }
                                     << QList<quint32> {} << QList<quint32> { batt, rpm };
        QTest::newRow("events only") << QList<quint32> { lap2, lap } << QStringList { "events" }
                                     << QList<quint32> { lap2, lap } << QList<quint32> {};
        // Both parts keep the order they had in the batch: lap before lap2, and rpm, track, batt
        // with the events taken out between them.
        QTest::newRow("mixed keeps order, events first")
                << QList<quint32> { rpm, lap, track, lap2, batt }
                << QStringList { "events", "values" } << QList<quint32> { lap, lap2 }
                << QList<quint32> { rpm, track, batt };
    }

    void dispatcherSplitsEventsFromValues()
    {
        QFETCH(QList<quint32>, batch);
        QFETCH(QStringList, signalOrder);
        QFETCH(QList<quint32>, events);
        QFETCH(QList<quint32>, values);

        LiveValues in;
        // Each value is derived from its id, so the handler below can tell whether a value was
        // moved to another channel during the split.
        for (quint32 id : batch)
            in.append({ TavrelId(id), double(id & 0xff) });
        LiveValueDispatcher dispatcher;
        QStringList order;
        QList<quint32> gotEvents, gotValues;
        connect(&dispatcher, &LiveValueDispatcher::liveEventsRecieved, this,
                [&](qulonglong ts, const LiveValues &v) {
                    // A failed QCOMPARE here leaves only the lambda, but the test is still marked
                    // as failed. Both signals must carry the batch's timestamp unchanged.
                    QCOMPARE(ts, 987654321ull);
                    order << "events";
                    gotEvents = idsOf(v);
                });
        connect(&dispatcher, &LiveValueDispatcher::liveDataValuesRecieved, this,
                [&](qulonglong ts, const LiveValues &v) {
                    QCOMPARE(ts, 987654321ull);
                    order << "values";
                    gotValues = idsOf(v);
                    for (const auto &[id, value] : v)
                        QCOMPARE(value.toDouble(), double(id.raw() & 0xff));
                });
        dispatcher.updateLiveValues(987654321ull, in);
        QCOMPARE(order, signalOrder);
        QCOMPARE(gotEvents, events);
        QCOMPARE(gotValues, values);
    }

    void listModelRowsAndRoles()
    {
        Fixture fx;
        // The function given to the model points back to this clock, so the clock is declared
        // first and outlives the model.
        ManualClock clock;
        LiveDataListModel model(&fx.channels, nullptr, clock.function());
        QAbstractItemModelTester tester(&model);
        ModelLog log(&model);
        QVERIFY(!model.isStatusTimerActive());

        const TavrelId battery = Fixture::fixed(1301);
        const TavrelId lambda1 = Fixture::fixed(1008, 1);
        const TavrelId lambda0 = Fixture::fixed(1008, 0);
        const TavrelId rpm = Fixture::fixed(100);
        const TavrelId gear = Fixture::fixed(1401);
        const TavrelId track = Fixture::text(1910);
        const TavrelId maf = Fixture::fixed(1007);
        // Eight pairs for seven channels: battery comes twice and its later value, 13.756, is the
        // one shown. The rows are sent unsorted to prove that the model orders them itself.
        model.updateValues(1, batchOf({ { battery, 13.8 }, { lambda1, 0.98765 }, { track,
                                        QStringLiteral("Home Circuit") }, { lambda0, 1.0 },
                                        { gear, 15.0 }, { rpm, 3500.4 }, { maf, 12.0 },
                                        { battery, 13.756 } }));
        // Put in as rows: a view keeps the rows it made.
        QCOMPARE(log.take(), QStringList { "insert 0-6" });
        // The first values start the timer that scans for ageing; a model without rows has none
        // running.
        QVERIFY(model.isStatusTimerActive());

        // By base id, then by the whole id.
        const QList<TavrelId> order { rpm, maf, lambda0, lambda1, battery, gear, track };
        QCOMPARE(model.allChannelIds(), order);
        QVariantList orderedIds;
        for (TavrelId id : order)
            orderedIds.append(id.raw());
        QCOMPARE(model.channelIds(), orderedIds);
        QCOMPARE(model.rowCount(), 7);

        // Finds the row by the channel's place in the expected order, so it holds only as long as
        // the model has exactly these seven rows. After the next insertion the checks use row
        // numbers instead.
        const auto cell = [&](TavrelId id, const char *role) {
            const int row = int(order.indexOf(id));
            return model.index(row).data(model.roleNames().key(role));
        };
        QCOMPARE(cell(rpm, "name").toString(), QStringLiteral("Engine Speed"));
        // The display text is already formatted for the channel: 3500.4 becomes "3500", 13.756
        // becomes "13.76", 0.98765 becomes "0.988", and gear 15 becomes "R".
        QCOMPARE(cell(rpm, "value").toString(), QStringLiteral("3500"));
        QCOMPARE(cell(rpm, "units").toString(), QStringLiteral("rpm"));
        QCOMPARE(cell(rpm, "channelID").toUInt(), rpm.raw());
        QCOMPARE(cell(battery, "value").toString(), QStringLiteral("13.76"));
        QCOMPARE(cell(battery, "units").toString(), QStringLiteral("V"));
        QCOMPARE(cell(lambda1, "value").toString(), QStringLiteral("0.988"));
        QCOMPARE(cell(gear, "value").toString(), QStringLiteral("R"));
        QCOMPARE(cell(track, "value").toString(), QStringLiteral("Home Circuit"));
        QCOMPARE(cell(maf, "accessLevel").toInt(), 1);
        QCOMPARE(cell(rpm, "accessLevel").toInt(), 0);
        QCOMPARE(cell(rpm, "status").toInt(), 0);
        // Seven rows end at index 6, so row 7 must give an invalid value.
        QVERIFY(!model.index(7).data(model.roleNames().key("name")).isValid());

        // Known channels again: one change over every row, no reset.
        model.updateValues(2, batchOf({ { rpm, 4000.0 } }));
        // Although only rpm came in, one signal covers all rows, with the roles for value (257)
        // and status (261).
        QCOMPARE(log.take(), QStringList { "changed 0-6 [257,261]" });
        QCOMPARE(cell(rpm, "value").toString(), QStringLiteral("4000"));

        // The user's units for one channel: that row's value and units.
        // A new channel is put in where it stands, the rows around it kept.
        const TavrelId oil = Fixture::fixed(1201);
        model.updateValues(3, batchOf({ { oil, 350.0 } }));
        // Base id 1201 stands between 1008 and 1301, so oil becomes row 4. The insertion is
        // announced first; the change that follows already spans the eight rows 0 to 7.
        QCOMPARE(log.take(), QStringList({ "insert 4-4", "changed 0-7 [257,261]" }));
        fx.channels.setUnitOverride(1201, QStringLiteral("bar"));
        // The override touches only oil's row and needs no new value: the stored 350 is shown
        // again as "3.50" together with the new unit. Role 258 is the units.
        QCOMPARE(log.take(), QStringList { "changed 4-4 [257,258]" });
        QCOMPARE(model.index(4).data(LiveDataListModel::UnitsRole).toString(),
                 QStringLiteral("bar"));
        QCOMPARE(model.index(4).data(LiveDataListModel::ValueRole).toString(),
                 QStringLiteral("3.50"));

        model.clear();
        // Rows are taken out as a removal, not a reset, and the timer stops with the last of them.
        QCOMPARE(log.take(), QStringList { "remove 0-7" });
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(model.allChannelIds().isEmpty());
        QVERIFY(model.channelIds().isEmpty());
        QVERIFY(!model.isStatusTimerActive());

        // A reloaded catalogue over an empty list announces nothing.
        emit fx.channels.channelPropertiesChanged();
        QVERIFY(log.take().isEmpty());
    }

    // The same freshness rule in the live list and the realtime store.
    void ageing_data()
    {
        QTest::addColumn<quint32>("id");
        QTest::addColumn<qint64>("ageMs");
        QTest::addColumn<int>("status");

        const quint32 rpm = Fixture::fixed(100).raw();
        const quint32 runTime = Fixture::fixed(1011).raw(); // never stale
        // Status 0 is active, 1 stale and 2 timed out. Both limits belong to the older state: 1499
        // ms is still active and 1500 stale, 4999 still stale and 5000 timed out.
        QTest::newRow("fresh") << rpm << qint64(0) << 0;
        QTest::newRow("1499 ms") << rpm << qint64(1499) << 0;
        QTest::newRow("1500 ms") << rpm << qint64(1500) << 1;
        QTest::newRow("4999 ms") << rpm << qint64(4999) << 1;
        QTest::newRow("5000 ms") << rpm << qint64(5000) << 2;
        QTest::newRow("an hour") << rpm << qint64(3600000) << 2;
        QTest::newRow("never stale, an hour") << runTime << qint64(3600000) << 0;
    }

    void ageing()
    {
        QFETCH(quint32, id);
        QFETCH(qint64, ageMs);
        QFETCH(int, status);

        Fixture fx;
        ManualClock clock;
        LiveDataListModel list(&fx.channels, nullptr, clock.function());
        RealtimeChannelData store(&fx.channels, nullptr, clock.function());
        const LiveValues batch = batchOf({ { TavrelId(id), 1.0 } });
        list.updateValues(0, batch);
        store.realtimeChannelValuesUpdate(0, batch);
        // Only the clock moves; no scan runs before the reads. Both receivers therefore have to
        // work out the status from the age at the moment they are asked.
        clock.ms += ageMs;
        QCOMPARE(list.index(0).data(LiveDataListModel::StatusRole).toInt(), status);
        QCOMPARE(int(store.channelStatus(id)), status);
    }

    void neverReceivedChannels()
    {
        Fixture fx;
        RealtimeChannelData store(&fx.channels);
        QVERIFY(!store.isStatusTimerActive());
        // A channel without any value counts as timed out, except a never-stale one, which is
        // active from the start. Neither case involves an age, so the default clock will do.
        QCOMPARE(store.channelStatus(Fixture::fixed(100).raw()), RealtimeChannelData::TimedOut);
        QCOMPARE(store.channelStatus(Fixture::fixed(1011).raw()), RealtimeChannelData::Active);
        QVERIFY(!store.getChannelValue(Fixture::fixed(100).raw()).isValid());
    }

    void listScanReportsOnlyRowsThatChanged()
    {
        Fixture fx;
        ManualClock clock;
        LiveDataListModel model(&fx.channels, nullptr, clock.function());
        QAbstractItemModelTester tester(&model);
        ModelLog log(&model);
        const TavrelId rpm = Fixture::fixed(100);
        const TavrelId tps = Fixture::fixed(1002);
        const TavrelId runTime = Fixture::fixed(1011);
        model.updateValues(0, batchOf({ { rpm, 1.0 }, { tps, 1.0 }, { runTime, 1.0 } }));
        clock.ms += 1000;
        // Refreshing tps one second later gives the channels different ages, so that one scan
        // finds them in different states.
        model.updateValues(0, batchOf({ { tps, 2.0 } }));
        log.take();

        // Calls the scan by name instead of waiting for the timer. Model and test share a thread,
        // so the scan has finished when the call returns.
        const auto scan = [&] { QMetaObject::invokeMethod(&model, "scanChannelStatus"); };
        clock.ms += 500; // rpm 1500 ms old, tps 500
        scan();
        // At 1500 ms rpm has just become stale. At 500 ms tps is still active, and run time never
        // ages, so only row 0 is reported, and only its status.
        QCOMPARE(log.take(), QStringList { "changed 0-0 [261]" });
        // The scan remembers the status it reported, so a second one at the same time has nothing
        // to say.
        scan();
        QVERIFY(log.take().isEmpty());
        clock.ms += 3500; // rpm 5000, tps 4000
        scan();
        // Now rpm times out at 5000 ms and tps turns stale at 4000. The two rows lie side by side
        // but are reported one by one.
        QCOMPARE(log.take(), QStringList({ "changed 0-0 [261]", "changed 1-1 [261]" }));

        // Paused scans do nothing and leave the timer running; a scan of an empty list stops it.
        model.setStatusAgingPaused(true);
        clock.ms += 10000;
        scan();
        QVERIFY(log.take().isEmpty());
        QVERIFY(model.isStatusTimerActive());
        model.setStatusAgingPaused(false);
        // Discards what ending the pause announced, which is not the subject here.
        log.take();
        model.clear();
        QVERIFY(!model.isStatusTimerActive());
        model.updateValues(0, batchOf({ { rpm, 1.0 } }));
        // A value arriving after a clear has to start the timer again, or the new row would never
        // be scanned.
        QVERIFY(model.isStatusTimerActive());
    }

    void pauseFreezesAgeingInListAndStore()
    {
        Fixture fx;
        ManualClock clock;
        LiveDataListModel list(&fx.channels, nullptr, clock.function());
        RealtimeChannelData store(&fx.channels, nullptr, clock.function());
        ModelLog log(&list);
        const TavrelId rpm = Fixture::fixed(100);
        const LiveValues batch = batchOf({ { rpm, 1.0 } });
        list.updateValues(0, batch);
        store.realtimeChannelValuesUpdate(0, batch);

        // Reads the list and the store together, so each comparison also shows that the two agree.
        const auto statuses = [&] {
            return QList<int> { list.index(0).data(LiveDataListModel::StatusRole).toInt(),
                                int(store.channelStatus(rpm.raw())) };
        };
        clock.ms += 1000;
        list.setStatusAgingPaused(true);
        store.setStatusAgingPaused(true);
        list.setStatusAgingPaused(true); // twice changes nothing
        clock.ms += 10000;
        // Ten seconds pass during the pause, far beyond the time-out, but the age stays at the
        // 1000 ms reached before it.
        QCOMPARE(statuses(), QList<int>({ 0, 0 }));
        log.take();
        list.setStatusAgingPaused(false);
        store.setStatusAgingPaused(false);
        // Ending the pause reports the status of the rows once, even though it is unchanged here.
        // A second call finds no pause and reports nothing.
        QCOMPARE(log.take(), QStringList { "changed 0-0 [261]" });
        list.setStatusAgingPaused(false); // not paused: nothing
        QVERIFY(log.take().isEmpty());
        QCOMPARE(statuses(), QList<int>({ 0, 0 }));
        // The age goes on from where it stopped: 1000 + 499 = 1499 ms is still active, and one
        // more millisecond reaches the limit of 1500. The ten paused seconds never count.
        clock.ms += 499;
        QCOMPARE(statuses(), QList<int>({ 0, 0 }));
        clock.ms += 1;
        QCOMPARE(statuses(), QList<int>({ 1, 1 }));
    }

    void storeReportsStatusChangesBeforeValues()
    {
        Fixture fx;
        ManualClock clock;
        RealtimeChannelData store(&fx.channels, nullptr, clock.function());
        QStringList order;
        LiveValues carried;
        connect(&store, &RealtimeChannelData::realtimeChannelStatusChanged, this,
                [&] { order << "status"; });
        connect(&store, &RealtimeChannelData::realtimeChannelValuesChanged, this,
                [&](qulonglong, const LiveValues &v) {
                    order << "values";
                    carried = v;
                });
        const TavrelId rpm = Fixture::fixed(100);
        const TavrelId runTime = Fixture::fixed(1011);
        const TavrelId unknown(0x0100fff0);
        // Empties the log, sends one batch and returns the signals it caused; this works because
        // the store emits them before the update returns.
        const auto send = [&](const LiveValues &batch) {
            order.clear();
            store.realtimeChannelValuesUpdate(7, batch);
            return order;
        };

        // A never-stale channel is Active before and after its first value.
        QCOMPARE(send(batchOf({ { runTime, 1.0 } })), QStringList { "values" });
        QVERIFY(store.isStatusTimerActive());
        // An ordinary one goes from TimedOut to Active; the batch passes on as it came.
        const LiveValues mixed = batchOf({ { rpm, 1.0 }, { unknown, 2.0 }, { rpm, 3.0 } });
        // One status signal stands for the whole batch, however many channels became active, and
        // it comes before the values.
        QCOMPARE(send(mixed), QStringList({ "status", "values" }));
        // Nothing is sorted or merged on the way: rpm still appears twice in the batch passed on,
        // while the store itself keeps the later value, 3.0.
        QCOMPARE(carried, mixed);
        QCOMPARE(store.getChannelValue(rpm.raw()).toDouble(), 3.0);
        QCOMPARE(store.getChannelValue(unknown.raw()).toDouble(), 2.0);

        // Aged but not scanned yet: still recorded Active, so a new value changes nothing.
        clock.ms += 2000;
        QCOMPARE(send(batchOf({ { rpm, 4.0 } })), QStringList { "values" });
        // Scanned as Stale: the next value brings it back, reported first.
        clock.ms += 2000;
        // The last rpm value is 2000 ms old, so the scan records it as stale and reports once. The
        // second scan finds the same state and stays silent, leaving the count at 1.
        QSignalSpy scanned(&store, &RealtimeChannelData::realtimeChannelStatusChanged);
        QMetaObject::invokeMethod(&store, "scanChannelStatus");
        QCOMPARE(scanned.count(), 1);
        QMetaObject::invokeMethod(&store, "scanChannelStatus");
        QCOMPARE(scanned.count(), 1);
        QCOMPARE(send(batchOf({ { rpm, 5.0 } })), QStringList({ "status", "values" }));
    }

    void valueModelFollowsOneChannel()
    {
        Fixture fx;
        ManualClock clock;
        RealtimeChannelData store(&fx.channels, nullptr, clock.function());
        const TavrelId gear = Fixture::fixed(1401);
        const TavrelId oil = Fixture::fixed(1201);
        const TavrelId track = Fixture::text(1910);
        store.realtimeChannelValuesUpdate(
                0, batchOf({ { gear, 15.0 }, { oil, 350.0 }, { track, QStringLiteral("Home") } }));

        RealtimeChannelValueModel model;
        QSignalSpy sources(&model, &RealtimeChannelValueModel::realTimeDataSourceChanged);
        // The setter returns true only if the source really changed; setting the same store again
        // returns false and sends no signal.
        QVERIFY(model.set_realTimeDataSource(&store));
        QVERIFY(!model.set_realTimeDataSource(&store));
        QCOMPARE(sources.count(), 1);
        // Channel 0: nothing followed.
        QVERIFY(!model.valid());
        // Following nothing is a state of its own: no value and an empty text, but neither stale
        // nor timed out.
        QVERIFY(!model.value().isValid());
        QVERIFY(!model.stale());
        QVERIFY(!model.timedOut());
        QCOMPARE(model.displayValue(), QString());

        // A channel already in the store shows at once.
        QVERIFY(model.set_channelId(gear.raw()));
        QVERIFY(model.valid());
        QCOMPARE(model.value().toDouble(), 15.0);
        // The value stays the raw 15, while the display text is the catalogue's "R" for it.
        QCOMPARE(model.displayValue(), QStringLiteral("R"));
        model.set_channelId(track.raw());
        QCOMPARE(model.displayValue(), QStringLiteral("Home"));
        model.set_channelId(oil.raw());
        QCOMPARE(model.displayValue(), QStringLiteral("350"));
        QCOMPARE(model.units(), QStringLiteral("kPa"));

        // Units follow at once, the display text with the next value.
        QSignalSpy units(&model, &RealtimeChannelValueModel::unitsChanged);
        fx.channels.setUnitOverride(1201, QStringLiteral("bar"));
        QCOMPARE(units.count(), 1);
        QCOMPARE(model.units(), QStringLiteral("bar"));
        // The text still belongs to the old unit at this point. It is formed anew when 360 kPa
        // arrives and then reads "3.60".
        QCOMPARE(model.displayValue(), QStringLiteral("350"));
        store.realtimeChannelValuesUpdate(1, batchOf({ { oil, 360.0 } }));
        QCOMPARE(model.displayValue(), QStringLiteral("3.60"));

        // Staleness follows the store's reports.
        QSignalSpy stale(&model, &RealtimeChannelValueModel::staleChanged);
        clock.ms += 1600;
        QMetaObject::invokeMethod(&store, "scanChannelStatus");
        // The model learns its status from the store's signal, which the scan sends at 1600 ms of
        // age.
        QVERIFY(model.stale());
        QVERIFY(!model.timedOut());
        clock.ms += 4000;
        QMetaObject::invokeMethod(&store, "scanChannelStatus");
        QVERIFY(!model.stale());
        QVERIFY(model.timedOut());
        // Stale and timed out exclude each other: stale goes on at 1600 ms and off again at 5600,
        // which makes two signals.
        QCOMPARE(stale.count(), 2);

        // A channel never received.
        model.set_channelId(Fixture::fixed(1002).raw());
        // Without a value the channel is not valid and counts as timed out, yet its units are
        // already known, since they come from the catalogue and not from the data.
        QVERIFY(!model.valid());
        QVERIFY(model.timedOut());
        QCOMPARE(model.units(), QStringLiteral("%"));

        QVERIFY(model.set_realTimeDataSource(nullptr));
        // Without a store the units are gone too, and the channel no longer counts as timed out,
        // although its id is still set.
        QCOMPARE(model.units(), QString());
        QVERIFY(!model.timedOut());
    }

    void valuesMapKeysById()
    {
        RealtimeChannelValuesModel model;
        QSignalSpy changed(&model, &RealtimeChannelValuesModel::channelValuesChanged);
        // A channel new to the map twice in its first batch keeps the later value.
        model.updateChannelValues(0, batchOf({ { TavrelId(42), 0.5 }, { TavrelId(42), 1.0 } }));
        // The key is "id" followed by the channel's raw number in decimal, so channel 42 is found
        // under "id42".
        QCOMPARE(model.channelValues()->value(QStringLiteral("id42")).toDouble(), 1.0);
        // Known and new channels in one batch, the new one twice.
        model.updateChannelValues(0, batchOf({ { TavrelId(7), 4.0 }, { TavrelId(42), 2.0 },
                                              { TavrelId(7), 3.0 } }));
        model.updateChannelValues(0, {});
        // Three calls make three signals: each batch is announced once, even the empty one and
        // those that repeat a channel.
        QCOMPARE(changed.count(), 3);
        QCOMPARE(model.channelValues()->value(QStringLiteral("id7")).toDouble(), 3.0);
        // The signal carries the map itself, the same object the model returns, and not a copy.
        QCOMPARE(changed.last().at(0).value<QQmlPropertyMap *>(), model.channelValues());
        // Sorted so that the check does not depend on the order in which the map lists its keys.
        QStringList keys = model.channelValues()->keys();
        keys.sort();
        QCOMPARE(keys, QStringList({ "id42", "id7" }));
        QCOMPARE(model.channelValues()->value(QStringLiteral("id42")).toDouble(), 2.0);
    }

    // A binding on a channel's value follows each change of it, through batches that bring
    // new channels too; a value that did not change notifies nothing, and the map's own signal of
    // values written from QML stays quiet.
    void valuesMapNotifiesBindings()
    {
        RealtimeChannelValuesModel model;
        QQmlEngine engine;
        // The map is made known to the context before the component is created, and no channel
        // exists yet. The bindings therefore first read missing keys and must wake up when these
        // are added.
        engine.rootContext()->setContextProperty(QStringLiteral("values"), model.channelValues());
        QQmlComponent component(&engine);
        component.setData("import QtQml\n"
                          "QtObject {\n"
                          "    property int changes: 0\n"
                          "    property var seven: values.id7\n"
                          "    property var late: values.id1000\n"
                          "    property var padded: values.id007\n"
                          "    onSevenChanged: changes++\n"
                          "}\n",
                          QUrl());
        std::unique_ptr<QObject> view(component.create());
        QVERIFY2(view, qPrintable(component.errorString()));
        // QQmlPropertyMap sends valueChanged only for writes made from QML. Updates by the model
        // must not look like such writes, so the count has to be 0 at the end.
        QSignalSpy writtenFromQml(model.channelValues(), &QQmlPropertyMap::valueChanged);

        LiveValues first;
        for (quint32 id = 1; id <= 20; ++id)
            first.append({ TavrelId(id), double(id) });
        model.updateChannelValues(0, first);
        QCOMPARE(view->property("seven").toDouble(), 7.0);
        // How often the binding fired up to the first batch is not laid down; the later checks
        // only look at the difference.
        const int afterFirst = view->property("changes").toInt();

        // One batch mixes a changed value, a new key and an unchanged value: the binding on id7
        // must fire exactly once although id1000 joins the map at the same time.
        model.updateChannelValues(0, batchOf({ { TavrelId(7), 70.0 }, { TavrelId(1000), 1.5 },
                                              { TavrelId(8), 8.0 } }));
        QCOMPARE(view->property("seven").toDouble(), 70.0);
        QCOMPARE(view->property("changes").toInt(), afterFirst + 1);
        model.updateChannelValues(0, batchOf({ { TavrelId(7), 70.0 }, { TavrelId(1000), 2.5 } }));
        // Channel 7 got 70 again and notifies nothing, while id1000, bound before it existed,
        // follows to 2.5 in the same batch.
        QCOMPARE(view->property("changes").toInt(), afterFirst + 1);
        QCOMPARE(view->property("late").toDouble(), 2.5);
        // A value may change its type; the binding follows from a number to a text.
        model.updateChannelValues(0, batchOf({ { TavrelId(7), QStringLiteral("Home") } }));
        QCOMPARE(view->property("seven").toString(), QStringLiteral("Home"));
        // A key read from QML that only looks like a channel's is none of them.
        QVERIFY(!view->property("padded").isValid());
        // Channels 8 and 20 still have their values after the map has grown and later batches have
        // left them out.
        QCOMPARE(model.channelValues()->value(QStringLiteral("id8")).toDouble(), 8.0);
        QCOMPARE(model.channelValues()->value(QStringLiteral("id20")).toDouble(), 20.0);
        QCOMPARE(writtenFromQml.count(), 0);
    }

    // The receivers find a channel by its place in the batch before: batches that change the
    // order, leave channels out, bring new ones in between or repeat one must still leave every
    // channel's last value under that channel.
    void receiversFollowBatchesInAnyOrder_data()
    {
        // Each inner list is one batch; its numbers are places in the list of ids in the test
        // below, and their order is the order of sending.
        QTest::addColumn<QList<QList<int>>>("batches");
        QTest::newRow("same order") << QList<QList<int>> { { 0, 1, 2 }, { 0, 1, 2 }, { 0, 1, 2 } };
        QTest::newRow("turned") << QList<QList<int>> { { 0, 1, 2 }, { 2, 0, 1 }, { 1, 2, 0 } };
        QTest::newRow("fewer, then more")
                << QList<QList<int>> { { 0, 1, 2 }, { 1, 2 }, { 0, 1, 2, 3, 4 }, { 4 }, { 4, 3 } };
        QTest::newRow("new one in between")
                << QList<QList<int>> { { 0, 1 }, { 0, 3, 1 }, { 0, 1 }, { 0, 3, 1 } };
        QTest::newRow("one twice") << QList<QList<int>> { { 0, 1, 0 }, { 1, 0, 0 }, { 0, 0, 1 } };
    }

    void receiversFollowBatchesInAnyOrder()
    {
        QFETCH(QList<QList<int>>, batches);
        Fixture fx;
        // Channels 3 and 4 have base ids 1201 and 1008, between 1007 and 1301. When they join
        // later, the live list has to insert them in the middle and move the rows behind them.
        const QList<TavrelId> ids { Fixture::fixed(100), Fixture::fixed(1007),
                                    Fixture::fixed(1301), Fixture::fixed(1201),
                                    Fixture::fixed(1008, 1) };
        RealtimeChannelData store(&fx.channels);
        RealtimeChannelValuesModel map;
        LiveDataListModel list(&fx.channels);
        QHash<TavrelId, double> last;
        for (qsizetype n = 0; n < batches.size(); ++n) {
            LiveValues batch;
            for (qsizetype position = 0; position < batches.at(n).size(); ++position) {
                const TavrelId id = ids.at(batches.at(n).at(position));
                // The number tells batch and place: the third entry of the second batch is 100 * 2
                // + 10 * 2 = 220. A value left over from an earlier batch or stored under a
                // neighbour is therefore noticed.
                const double value = double(100 * (n + 1) + 10 * position);
                batch.append({ id, value });
                // Inserting replaces an earlier entry, so a repeated channel expects its later
                // value. For the batch 0, 1, 0 that is 120 for channel 0 and 110 for channel 1.
                last.insert(id, value);
            }
            store.realtimeChannelValuesUpdate(qulonglong(n), batch);
            map.updateChannelValues(qulonglong(n), batch);
            list.updateValues(qulonglong(n), batch);

            QCOMPARE(list.rowCount(), last.size());
            // Covers every channel received so far, not just those of this batch, because one that
            // is left out must keep its last value.
            for (auto it = last.cbegin(); it != last.cend(); ++it) {
                const QString where = QStringLiteral("batch %1, channel %2").arg(n).arg(it.key().raw());
                QVERIFY2(store.getChannelValue(it.key().raw()).toDouble() == it.value(), qPrintable(where));
                QVERIFY2(map.channelValues()->value(RealtimeChannelValuesModel::keyOf(it.key())).toDouble()
                                 == it.value(),
                         qPrintable(where));
                // The list sorts its rows by id, so the row has to be looked up and cannot be
                // taken from the batch.
                const int row = int(list.allChannelIds().indexOf(it.key()));
                // The list offers only the formatted text, so the expected number goes through the
                // same catalogue formatting before the comparison.
                QCOMPARE(list.index(row).data(LiveDataListModel::ValueRole).toString(),
                         fx.channels.displayValue(it.key().raw(), it.value(), true));
            }
        }
        // The same number of keys shows that no entry was added under a wrong or doubled key.
        QCOMPARE(map.channelValues()->keys().size(), last.size());
    }

    void eventListInsertion_data()
    {
        // "before" events are already listed when "batch" new ones arrive in a single update; the
        // other columns give the signals of that update and the rows afterwards, newest first.
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("batch");
        QTest::addColumn<QStringList>("signalLog");
        QTest::addColumn<QList<int>>("rows");

        // Old events are numbered 100 + k (100 the newest), new ones 1..n in batch order.
        QTest::newRow("two into empty") << 0 << 2 << QStringList { "insert 0-1" }
                                        << QList<int> { 2, 1 };
        // The list holds ten events. Of twelve, the first two in the batch are the oldest and
        // never appear, so 12 down to 3 remain.
        QTest::newRow("twelve into empty") << 0 << 12 << QStringList { "insert 0-9" }
                                           << QList<int> { 12, 11, 10, 9, 8, 7, 6, 5, 4, 3 };
        // Eight rows grow by two to the limit of ten, then all are reported as changed because
        // their contents moved down. Four new events push out the two oldest, 106 and 107.
        QTest::newRow("four onto eight")
                << 8 << 4 << QStringList { "insert 0-1", "changed 0-9 []" }
                << QList<int> { 4, 3, 2, 1, 100, 101, 102, 103, 104, 105 };
        // A full list gains no row: the contents move by one and a single change covers them.
        QTest::newRow("one onto ten") << 10 << 1 << QStringList { "changed 0-9 []" }
                                      << QList<int> { 1, 100, 101, 102, 103, 104, 105, 106, 107,
                                                      108 };
        // The batch alone is larger than the list, so all five old events go, and so do the first
        // five new ones.
        QTest::newRow("fifteen onto five")
                << 5 << 15 << QStringList { "insert 0-4", "changed 0-9 []" }
                << QList<int> { 15, 14, 13, 12, 11, 10, 9, 8, 7, 6 };
        QTest::newRow("nothing") << 3 << 0 << QStringList {} << QList<int> { 100, 101, 102 };
    }

    void eventListInsertion()
    {
        QFETCH(int, before);
        QFETCH(int, batch);
        QFETCH(QStringList, signalLog);
        QFETCH(QList<int>, rows);

        Fixture fx;
        qint64 now = 1700000000000;
        // The model asks for the time through this reference, so raising "now" later changes the
        // stamp of the events that follow.
        LiveEventListModel model(&fx.channels, [&] { return now; });
        QAbstractItemModelTester tester(&model);
        // The number is hidden in the base id as 4000 + n and recovered below by subtracting 4000,
        // so each row tells which event it holds.
        const auto eventId = [](int n) { return TavrelId::make(quint16(4000 + n), 0, true, 0,
                                                               false, true); };
        // Counts down so that event 100 is added last and stands on top as the newest.
        for (int k = before - 1; k >= 0; --k)
            model.updateEvents(0, batchOf({ { eventId(100 + k), 0.0 } }));
        ModelLog log(&model);
        // Moves the time on between old and new events, so that their stamps differ by 5000 ms.
        now += 5000;
        LiveValues events;
        for (int n = 1; n <= batch; ++n)
            events.append({ eventId(n), double(n) });
        model.updateEvents(0, events);

        QCOMPARE(log.take(), signalLog);
        QList<int> got;
        for (int row = 0; row < model.rowCount(); ++row) {
            const uint id = model.index(row).data(LiveEventListModel::ChannelIdRole).toUInt();
            got << int(TavrelId(id).baseId()) - 4000;
            const qint64 stamp = model.index(row).data(LiveEventListModel::TimeStampRole).toLongLong();
            // Numbers below 100 are new events and carry the later time. The old ones must keep
            // their earlier stamp even though they moved to other rows.
            QCOMPARE(stamp, got.last() < 100 ? now : now - 5000);
        }
        QCOMPARE(got, rows);
    }

    void eventListNamesAndClear()
    {
        Fixture fx;
        LiveEventListModel model(&fx.channels);
        QAbstractItemModelTester tester(&model);
        ModelLog log(&model);
        // A changed catalogue has no rows to refresh in an empty list, so the log must still be
        // empty after this and the clear.
        emit fx.channels.channelPropertiesChanged();
        // Nothing to take out: nothing announced.
        model.clear();
        QCOMPARE(log.take(), QStringList());

        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        model.updateEvents(0, batchOf({ { Fixture::event(3001), 92.4 } }));
        QCOMPARE(model.index(0).data(LiveEventListModel::NameRole).toString(),
                 QStringLiteral("Lap Completed"));
        // This model uses its default clock, so the stamp can only be checked against a time taken
        // just before the update.
        QVERIFY(model.index(0).data(LiveEventListModel::TimeStampRole).toLongLong() >= before);
        log.take();
        emit fx.channels.channelPropertiesChanged();
        // A changed catalogue refreshes the rows in place, without a reset, and names the affected
        // roles.
        QCOMPARE(log.take(), QStringList { "changed 0-0 [257,256,258]" });
        QCOMPARE(model.roleNames().value(LiveEventListModel::TimeStampRole), "timeStamp");
        // Taken out as rows.
        model.clear();
        QCOMPARE(log.take(), QStringList { "remove 0-0" });
        QCOMPARE(model.rowCount(), 0);
    }

    void supportedPidsOfTheMasks_data()
    {
        QTest::addColumn<QVariantList>("masks"); // per range; invalid: not received
        QTest::addColumn<QList<int>>("pids");
        QTest::addColumn<QString>("text");

        QTest::newRow("none received") << QVariantList { QVariant(), QVariant() } << QList<int>()
                                       << QString();
        // Each mask covers 32 PIDs, beginning at 32 * range + 1, and its top bit stands for the
        // first of them. In range 0, 0x80000001 therefore gives 0x01 and 0x20.
        QTest::newRow("the first range's first and last bits")
                << QVariantList { 0x80000001u } << QList<int> { 0x01, 0x20 } << "0x01, 0x20";
        // The second-highest bit in range 2 is PID 64 + 2 = 0x42. Missing earlier masks do not
        // keep a later one from being read.
        QTest::newRow("a later range, the earlier not received")
                << QVariantList { QVariant(), QVariant(), 0x40000000u } << QList<int> { 0x42 }
                << "0x42";
        // A value may arrive as a number of any type, the top bit set.
        QTest::newRow("a mask as a real number")
                << QVariantList { 0.0, double(0x88000000u) } << QList<int> { 0x21, 0x25 }
                << "0x21, 0x25";
        // Range 6 begins at 6 * 32 + 1 = 0xC1 and ends at 0xE0. The text is left empty here, which
        // makes the test skip comparing it.
        QTest::newRow("every bit of the last range")
                << QVariantList { QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                                  QVariant(), 0xffffffffu }
                << [] { QList<int> all; for (int pid = 0xC1; pid <= 0xE0; ++pid) all.append(pid); return all; }()
                << QString();
    }

    // The masks of the service at position 2 (instance 3), as the display sends them.
    void supportedPidsOfTheMasks()
    {
        QFETCH(QVariantList, masks);
        QFETCH(QList<int>, pids);
        QFETCH(QString, text);
        Fixture fx;
        RealtimeChannelData store(&fx.channels);
        QList<int> firstService;
        LiveValues sent;
        for (qsizetype range = 0; range < masks.size(); ++range) {
            // The mask channels are given with index 1, for the first service. Position 2 adds two
            // to it, so the masks that count are sent with index 3.
            const TavrelId first = TavrelId::make(quint16(3000 + range), 1);
            firstService.append(int(first.raw()));
            if (masks.at(range).isValid())
                sent.append({ first.withIndex(3), masks.at(range) });
            // Another service's masks are not this one's.
            sent.append({ first.withIndex(4), 0xffffffffu });
        }
        SupportedPids supported;
        supported.setMaskChannels(firstService);
        supported.setService(2);
        supported.setRealTimeDataSource(&store);
        // The spy starts after the setup, so it counts only the change caused by the values.
        QSignalSpy changed(&supported, &SupportedPids::pidsChanged);
        store.realtimeChannelValuesUpdate(0, sent);
        QCOMPARE(supported.pids(), pids);
        // If no PID comes out of the update, the list stays empty and nothing is announced, even
        // though the store did receive the other service's masks.
        QCOMPARE(changed.count(), pids.isEmpty() ? 0 : 1);
        if (!text.isEmpty())
            QCOMPARE(supported.text(), text);

        // A service past the sixteenth has no channels.
        supported.setService(16);
        QVERIFY(supported.pids().isEmpty());
    }
};

// A QCoreApplication is enough even for the binding test, since its QML uses only QtObject and no
// visual items.
QTEST_GUILESS_MAIN(TestLiveData)
#include "tst_livedata.moc"
