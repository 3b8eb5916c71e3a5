/*
 * Drives a table model of CAN frames and the filter proxy placed on top of it, reading both only
 * through their data roles and signals. Frames reach the table by two paths: addMessage changes it
 * before returning, while queueMessage may be called from another thread and shows its effect only
 * once the event loop of the model's thread has run. Tests of the second path therefore wait with
 * QTRY_COMPARE or call processEvents before they look. Every slot builds its own models, so no
 * state passes from one to the next.
 */
#include "canmessagefiltermodel.h"
#include "canmessagelistmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {

using Frame = std::tuple<QString, int, QList<uint>>;

/// The table as text, one row each: "CAN1 256: 1 2* 3" (a star marks a changed byte).
QStringList rowsOf(const QAbstractItemModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QString text = model.index(row, 0).data(CanMessageListModel::ValueRole).toString() + u' '
                + QString::number(model.index(row, 1).data(CanMessageListModel::ValueRole).toInt())
                + u':';
        for (int column = 2; column < model.columnCount(); ++column) {
            const QVariant value = model.index(row, column).data(CanMessageListModel::ValueRole);
            // A frame shorter than eight bytes leaves its remaining columns without a value, so
            // the first invalid cell ends the row's text.
            if (!value.isValid())
                break;
            text += u' ' + QString::number(value.toUInt());
            if (model.index(row, column).data(CanMessageListModel::ChangedRole).toBool())
                text += u'*';
        }
        rows << text;
    }
    return rows;
}

} // namespace

class TestCanMonitor : public QObject
{
    Q_OBJECT

private slots:
    void rowsAreOrderedByBusThenIdentifier()
    {
        CanMessageListModel model;
        QAbstractItemModelTester tester(&model);
        QStringList log;
        // All three signals write to one log, so the check covers their order among each other as
        // well as their number.
        connect(&model, &QAbstractItemModel::rowsInserted, this,
                [&](const QModelIndex &, int first, int) { log << QStringLiteral("row %1").arg(first); });
        connect(&model, &CanMessageListModel::countChanged, this, [&] { log << "count"; });
        connect(&model, &CanMessageListModel::devicesChanged, this, [&] { log << "devices"; });

        model.addMessage(QStringLiteral("CAN1"), 0x100, { 1 });
        model.addMessage(QStringLiteral("CAN1"), 0x080, { 2 });
        model.addMessage(QStringLiteral("CAN0"), 0x200, { 3 });
        // Bus names are told apart by case: "can1" is a third device and sorts behind "CAN1", as
        // lower case follows upper case in character order.
        model.addMessage(QStringLiteral("can1"), 0x001, { 4 });
        // The identifier is compared as a signed number, so -5 comes before 128 and lands in row
        // 1, right after the only CAN0 row.
        model.addMessage(QStringLiteral("CAN1"), -5, { 5 });
        QCOMPARE(rowsOf(model), QStringList({ "CAN0 512: 3", "CAN1 -5: 5", "CAN1 128: 2",
                                              "CAN1 256: 1", "can1 1: 4" }));
        // Each new row announces itself, then the count, then the device list if its bus is new.
        // The second frame (CAN1 128) goes in at row 0 before CAN1 256 and adds no "devices",
        // because CAN1 is already known.
        QCOMPARE(log, QStringList({ "row 0", "count", "devices", "row 0", "count", "row 0",
                                    "count", "devices", "row 3", "count", "devices", "row 1",
                                    "count" }));
        QCOMPARE(model.devices(), QStringList({ "CAN0", "CAN1", "can1" }));
        QCOMPARE(model.count(), 5);
        // Ten columns: bus, identifier and eight data bytes, whatever the length of the frames
        // shown.
        QCOMPARE(model.columnCount(), 10);
    }

    // Qt Test runs changedBytes once for each row set up here, with the frames sent first and
    // second and the text expected after both.
    void changedBytes_data()
    {
        QTest::addColumn<QList<uint>>("first");
        QTest::addColumn<QList<uint>>("second");
        QTest::addColumn<QString>("row");

        QTest::newRow("same bytes") << QList<uint> { 1, 2, 3 } << QList<uint> { 1, 2, 3 }
                                    << "CAN0 16: 1 2 3";
        QTest::newRow("third byte") << QList<uint> { 1, 2, 3, 4 } << QList<uint> { 1, 2, 9, 4 }
                                    << "CAN0 16: 1 2 9* 4";
        // Bytes are compared only between frames of equal length. Here the first byte goes from 1
        // to 7, yet nothing is marked, because the frame grew from two bytes to three.
        QTest::newRow("other length") << QList<uint> { 1, 2 } << QList<uint> { 7, 2, 3 }
                                      << "CAN0 16: 7 2 3";
        // The ninth byte has no column: it is neither shown nor marked, while the change in the
        // eighth still is.
        QTest::newRow("nine bytes") << QList<uint> { 0, 0, 0, 0, 0, 0, 0, 0, 0 }
                                    << QList<uint> { 0, 0, 0, 0, 0, 0, 0, 1, 1 }
                                    << "CAN0 16: 0 0 0 0 0 0 0 1*";
    }

    void changedBytes()
    {
        QFETCH(QList<uint>, first);
        QFETCH(QList<uint>, second);
        QFETCH(QString, row);

        CanMessageListModel model;
        QAbstractItemModelTester tester(&model);
        // Both spies exist before the first frame, so they also prove that inserting a row sends
        // no dataChanged and that a repeated identifier sends no second countChanged.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy count(&model, &CanMessageListModel::countChanged);
        model.addMessage(QStringLiteral("CAN0"), 16, first);
        model.addMessage(QStringLiteral("CAN0"), 16, second);
        QCOMPARE(rowsOf(model), QStringList { row });
        QCOMPARE(count.count(), 1);
        QCOMPARE(changed.count(), 1);
        // The one change signal spans all eight byte columns, 2 to 9, even if the bytes are the
        // same or the frame is shorter. A view thus also redraws cells that lost their value or
        // their mark.
        QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(0, 2));
        QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(0, 9));
    }

    void cellRoles()
    {
        CanMessageListModel model;
        model.addMessage(QStringLiteral("CAN0"), 0x1A, { 10, 20 });
        // Two bytes fill columns 2 and 3, so column 5 is empty. It still reports itself as a
        // number, since that depends on the column and not on the content.
        QCOMPARE(model.index(0, 5).data(CanMessageListModel::IsNumberRole).toBool(), true);
        QVERIFY(!model.index(0, 5).data(CanMessageListModel::ValueRole).isValid());
        QCOMPARE(model.index(0, 0).data(CanMessageListModel::IsNumberRole).toBool(), false);
        QCOMPARE(model.index(0, 1).data(CanMessageListModel::ChangedRole).toBool(), false);
        // The standard display role yields nothing; a view has to ask for the model's own roles.
        QVERIFY(!model.index(0, 2).data(Qt::DisplayRole).isValid());
        QCOMPARE(model.roleNames().value(CanMessageListModel::IsNumberRole), "isNumber");
    }

    void perDeviceCapPauseAndClear()
    {
        CanMessageListModel model;
        // Identifiers 0 to 512 are one more than a bus may have, so the last one is refused and
        // 512 rows remain.
        for (int id = 0; id < 513; ++id)
            model.addMessage(QStringLiteral("CAN0"), id, { uint(id & 0xff) });
        QCOMPARE(model.count(), 512);
        // The limit counts per bus: CAN1 still gets its first row while CAN0 is full. A full bus
        // also goes on updating the rows it has, as identifier 511 shows in row 511.
        model.addMessage(QStringLiteral("CAN1"), 513, { 1 });
        model.addMessage(QStringLiteral("CAN0"), 511, { 9 });
        QCOMPARE(model.count(), 513);
        QCOMPARE(model.index(511, 2).data(CanMessageListModel::ValueRole).toUInt(), 9u);

        QSignalSpy paused(&model, &CanMessageListModel::pausedChanged);
        model.setPaused(true);
        model.setPaused(true);
        QCOMPARE(paused.count(), 1);
        // While paused, a frame for a known row, one for a new bus and a queued one are all
        // dropped. The event loop runs once, so that the queued frame has its chance to arrive
        // before the counts are checked.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.addMessage(QStringLiteral("CAN0"), 511, { 10 });
        model.addMessage(QStringLiteral("CAN2"), 1, { 1 });
        model.queueMessage(QStringLiteral("CAN2"), 1, { 1 });
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(model.count(), 513);
        model.setPaused(false);

        // Clearing announces the count and the devices once. The second clear finds an empty table
        // and must stay silent, so both spies end at 1.
        QSignalSpy count(&model, &CanMessageListModel::countChanged);
        QSignalSpy devices(&model, &CanMessageListModel::devicesChanged);
        model.clearMessages();
        QCOMPARE(model.count(), 0);
        QVERIFY(model.devices().isEmpty());
        model.clearMessages();
        QCOMPARE(count.count(), 1);
        QCOMPARE(devices.count(), 1);
    }

    // Frames from another thread, far more than the table's thread takes in: each identifier
    // waits once, the table shows its latest bytes with changes against the frame before them.
    void fullBusIsCoalesced()
    {
        CanMessageListModel model;
        QAbstractItemModelTester tester(&model);
        // 20000 is 0x4E20, so the last round sends 32 as its low byte and 78 as its high byte. The
        // round before, 19999, sent 31 and 78, which is why only the low byte ends up marked.
        constexpr int Rounds = 20000;
        const QStringList buses { "can0", "can1", "can2", "can3" };
        std::unique_ptr<QThread> bus(QThread::create([&] {
            for (int round = 1; round <= Rounds; ++round) {
                for (const QString &device : buses) {
                    for (int id = 0; id < 8; ++id)
                        model.queueMessage(device, id,
                                           { uint(id), uint(round & 0xff), uint(round >> 8), 0 });
                }
            }
            // The last frame of can0/0 repeats its byte 1 only.
            model.queueMessage(QStringLiteral("can0"), 0, { 0, uint(Rounds & 0xff), 7, 0 });
        }));
        bus->start();
        // Waiting blocks the model's own thread without running its event loop, so no hand-over
        // can be taken in until QTRY_COMPARE below starts to process events.
        QVERIFY(bus->wait(60000));
        // Nothing was taken in yet: every frame waits in one hand-over of 32 identifiers.
        QCOMPARE(model.count(), 0);
        // 20000 rounds of 4 buses with 8 identifiers and the one extra frame make 640001. Of
        // these, 32 still wait and the other 639969 were replaced by a later frame of the same
        // identifier.
        QCOMPARE(model.framesQueued(), quint64(Rounds * 32 + 1));
        QCOMPARE(model.framesCoalesced(), quint64(Rounds * 32 + 1 - 32));
        QTRY_COMPARE(model.count(), 32);
        const QStringList rows = rowsOf(model);
        // The extra frame is compared with the last round's 0 32 78 0, not with an older one, so
        // only the byte that went from 78 to 7 is marked.
        QCOMPARE(rows.first(), QStringLiteral("can0 0: 0 32 7* 0"));
        QCOMPARE(rows.at(1), QStringLiteral("can0 1: 1 32* 78 0"));
        QCOMPARE(rows.last(), QStringLiteral("can3 7: 7 32* 78 0"));
    }

    void identifierFloodCannotPushOutShownRows()
    {
        CanMessageListModel model;
        model.queueMessage(QStringLiteral("can0"), 1, { 1 });
        QTRY_COMPARE(model.count(), 1);
        // Thousands of new identifiers wait before the shown one's next frame.
        for (int id = 1000; id < 5000; ++id)
            model.queueMessage(QStringLiteral("can0"), id, { 0 });
        // This frame is queued behind 4000 new identifiers, more than the bus has rows for. It
        // must still reach its row, which stays first because 1 is the lowest identifier, and show
        // 2 as changed from 1.
        model.queueMessage(QStringLiteral("can0"), 1, { 2 });
        QTRY_COMPARE(model.count(), CanMessageListModel::MaxRowsPerDevice);
        QCOMPARE(model.index(0, 1).data(CanMessageListModel::ValueRole).toInt(), 1);
        QCOMPARE(model.index(0, 2).data(CanMessageListModel::ValueRole).toUInt(), 2u);
        QCOMPARE(model.index(0, 2).data(CanMessageListModel::ChangedRole).toBool(), true);
    }

    // A frame on its way when the table is paused is dropped; its identifier must not keep a
    // place, or a full bus stops taking new identifiers one short of a full table per pause.
    void identifierDroppedWhilePausedKeepsNoPlace()
    {
        CanMessageListModel model;
        const QString bus = QStringLiteral("can0");
        // Fills the bus to one row short of its limit, so that a single place wrongly held would
        // be enough to refuse identifier 2000 later.
        for (int id = 0; id < CanMessageListModel::MaxRowsPerDevice - 1; ++id)
            model.queueMessage(bus, id, { 1 });
        QTRY_COMPARE(model.count(), CanMessageListModel::MaxRowsPerDevice - 1);

        // Each pause drops one new identifier that was already on its way.
        for (int round = 0; round < 3; ++round) {
            model.queueMessage(bus, 1000 + round, { 2 });
            // The order matters: the frame is queued first, then the pause begins, and only then
            // does the event loop deliver it, so it is dropped on arrival and not when it was
            // queued.
            model.setPaused(true);
            QCoreApplication::processEvents();
            model.setPaused(false);
        }
        QCOMPARE(model.count(), CanMessageListModel::MaxRowsPerDevice - 1);

        model.queueMessage(bus, 2000, { 3 });
        QTRY_COMPARE(model.count(), CanMessageListModel::MaxRowsPerDevice);
        QCOMPARE(model.index(model.count() - 1, 1).data(CanMessageListModel::ValueRole).toInt(),
                 2000);
        // The table is full now: a further identifier is refused as before.
        model.queueMessage(bus, 3000, { 4 });
        // A refused identifier changes nothing that could be waited for. The frame for the shown
        // identifier 0, queued after it, gives the wait a visible end before the count is checked.
        model.queueMessage(bus, 0, { 5 });
        QTRY_COMPARE(model.index(0, 2).data(CanMessageListModel::ValueRole).toUInt(), 5u);
        QCOMPARE(model.count(), CanMessageListModel::MaxRowsPerDevice);
    }

    void filter_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("rows");

        // The source rows carry the identifiers 0x1A, 0x26 and 0x100 on CAN1 and 0x1A on can1,
        // shown here in decimal as 26, 38 and 256.
        QTest::newRow("all") << "" << "" << QStringList { "CAN1 26", "CAN1 38", "CAN1 256", "can1 26" };
        QTest::newRow("hex lower") << "" << "1a" << QStringList { "CAN1 26", "can1 26" };
        QTest::newRow("hex upper") << "" << "1A" << QStringList { "CAN1 26", "can1 26" };
        // The text is looked for in both notations: "26" is the decimal form of 0x1A and the
        // hexadecimal form of 0x26, so both identifiers pass.
        QTest::newRow("decimal or hex") << "" << "26" << QStringList { "CAN1 26", "CAN1 38", "can1 26" };
        QTest::newRow("no prefix") << "" << "0x1A" << QStringList {};
        QTest::newRow("device exact") << "can1" << "" << QStringList { "can1 26" };
        // The identifier may match in part: "10" is found in "100", the hexadecimal form of 256. A
        // device must match whole, so "CAN" in the next row finds nothing.
        QTest::newRow("both") << "CAN1" << "10" << QStringList { "CAN1 256" };
        QTest::newRow("no such bus") << "CAN" << "" << QStringList {};
    }

    void filter()
    {
        QFETCH(QString, device);
        QFETCH(QString, id);
        QFETCH(QStringList, rows);

        CanMessageListModel source;
        CanMessageFilterModel filter;
        QAbstractItemModelTester tester(&filter);
        filter.setSourceModel(&source);
        for (const auto &[bus, address] : { std::pair("CAN1", 0x1A), std::pair("CAN1", 0x26),
                                            std::pair("CAN1", 0x100), std::pair("can1", 0x1A) })
            source.addMessage(QString::fromLatin1(bus), address, { 1, 2 });
        // Created after the rows were added, so the spies count only what the filter setters
        // cause.
        QSignalSpy count(&filter, &CanMessageFilterModel::countChanged);
        QSignalSpy deviceChanged(&filter, &CanMessageFilterModel::deviceFilterChanged);
        filter.setDeviceFilter(device);
        filter.setIdFilter(id);
        QCOMPARE(deviceChanged.count(), device.isEmpty() ? 0 : 1);
        // Each setter that really changes its filter announces the count once; setting the empty
        // text that is already there announces nothing.
        QCOMPARE(count.count(), int(!device.isEmpty()) + int(!id.isEmpty()));
        filter.setDeviceFilter(device);
        QCOMPARE(deviceChanged.count(), device.isEmpty() ? 0 : 1);

        QStringList got;
        for (int row = 0; row < filter.rowCount(); ++row)
            got << filter.index(row, 0).data(CanMessageListModel::ValueRole).toString() + u' '
                            + filter.index(row, 1).data(CanMessageListModel::ValueRole).toString();
        QCOMPARE(got, rows);
        QCOMPARE(filter.count(), int(rows.size()));
    }

    void filterCountFollowsItsSource()
    {
        CanMessageListModel first;
        CanMessageListModel second;
        CanMessageFilterModel filter;
        QAbstractItemModelTester tester(&filter);
        filter.setSourceModel(&first);
        filter.setIdFilter(QStringLiteral("FFF"));
        QSignalSpy count(&filter, &CanMessageFilterModel::countChanged);
        first.addMessage(QStringLiteral("CAN0"), 1, { 1 }); // filtered out, still counted
        first.addMessage(QStringLiteral("CAN0"), 0xFFF, { 1 });
        // The count is announced for every row the source gains, even when the filter hides it:
        // two signals, but only 0xFFF is shown.
        QCOMPARE(count.count(), 2);
        QCOMPARE(filter.count(), 1);
        first.clearMessages();
        QCOMPARE(count.count(), 3);
        QCOMPARE(filter.count(), 0);

        filter.setSourceModel(&second);
        // Drops whatever the change of source itself announced, so that the zero below speaks only
        // for the old source, which must no longer be heard.
        count.clear();
        first.addMessage(QStringLiteral("CAN0"), 2, { 1 });
        QCOMPARE(count.count(), 0);
        second.addMessage(QStringLiteral("CAN0"), 0xFFF, { 1 });
        QCOMPARE(count.count(), 1);
        QCOMPARE(filter.count(), 1);
    }
};

// Runs the slots under a QCoreApplication, without a GUI, whose event dispatching the queued
// frames depend on. The moc output is included below because the Q_OBJECT class is declared in
// this source file.
QTEST_GUILESS_MAIN(TestCanMonitor)
#include "tst_canmonitor.moc"
