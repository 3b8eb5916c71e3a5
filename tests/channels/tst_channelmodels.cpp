/*
 * Checks the item models that list channels and enumerations by the rows, role values and signals
 * they give out. Channel records made by a helper go into list models, whose rows pass through
 * filters for channels, events or persistent channels and are then joined into one list by
 * concatenators. Later tests replace or edit the records behind a loaded model and check that it
 * announces the exact row ranges and that the filter above keeps up. The enumeration test feeds
 * three maps keyed by enumeration id and checks row order and fallback names. The tests share no
 * state, since each builds its own data and models.
 */
#include "channellistmodel.h"
#include "channelonlyfilter.h"
#include "channelroles.h"
#include "enumlistmodel.h"
#include "eventonlyfilter.h"
#include "listmodelconcatenator.h"
#include "persistentfilter.h"
#include "tavrelid.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

// Qt Test runs the private slots as test cases, apart from the one ending in _data, which supplies
// rows to its namesake. The helpers sit in the plain private section, so they are not run as
// tests.
class TestChannelModels : public QObject
{
    Q_OBJECT

private:
    // Fills a record with fixed values that rolesOfOneRow() compares literally, so changing one
    // here means changing it there too. The event and string flags are taken from the id, so a
    // record cannot contradict its own id.
    static ChannelDefinition record(TavrelId id, const QString &name, bool runtime = true)
    {
        ChannelDefinition c;
        c.id = id.raw();
        c.name = name;
        c.abbreviation = name.left(3);
        c.baseUnits = QStringLiteral("kPa");
        c.baseUnitsId = 8;
        c.units = QStringLiteral("bar");
        c.unitsId = 9;
        c.quantity = QStringLiteral("Pressure");
        c.category = QStringLiteral("Pressures");
        c.color = QStringLiteral("#ff0000");
        // The two decimal settings differ so that a sum would show: the role must give 2, not 2 +
        // 3 = 5.
        c.decPlaces = 2;
        c.decPlacesOffset = 3;
        c.displayMin = -1;
        c.displayMax = 7;
        c.warningMin = 0.5;
        c.warningMax = 6.5;
        c.interpolate = true;
        c.variableName = name.toLower();
        c.accessLevel = 2;
        c.isEvent = id.isEvent();
        c.isString = id.isString();
        c.isRuntime = runtime;
        return c;
    }

    // Reads the rows from top to bottom, so comparing the result checks count, order and content
    // at once. A model without rows gives an empty list.
    static QStringList names(const QAbstractItemModel &model)
    {
        QStringList result;
        for (int row = 0; row < model.rowCount(); ++row)
            result.append(model.index(row, 0).data(ChannelRoles::Name).toString());
        return result;
    }

private slots:
    // A model that was never given a list must still answer: no rows, an invalid value for an
    // index that has no row, and the full role names, which therefore cannot depend on loaded
    // data.
    void emptyBeforeLoad()
    {
        ChannelListModel model;
        // The tester listens to the model's signals and rechecks its consistency as they arrive;
        // in this mode a violation fails the running test.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.data(model.index(0, 0), ChannelRoles::Name).isValid());
        QCOMPARE(model.roleNames(), channelRoleNames());
    }

    void rolesOfOneRow()
    {
        const QList<ChannelDefinition> list {
            record(TavrelId::make(42, 5, true), QStringLiteral("Oil Pressure")),
        };
        ChannelListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Both spies must exist before setChannels(), because a spy records only what is emitted
        // after it is attached.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.setChannels(&list);
        // Put in as a row: a view keeps the rows it made.
        QCOMPARE(reset.size(), 0);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(model.rowCount(), 1);

        const QModelIndex i = model.index(0, 0);
        // Worked out by hand for base 42 and instance 5: 5 << 16 is 0x050000 and 42 is 0x2A, so
        // with bit 24 set the id is 0x0105002A.
        QCOMPARE(i.data(ChannelRoles::ChannelId), QVariant(uint(0x01000000u | (5u << 16) | 42u)));
        QCOMPARE(i.data(ChannelRoles::BaseId), QVariant(42u));
        QCOMPARE(i.data(ChannelRoles::InstanceId), QVariant(5u));
        QCOMPARE(i.data(ChannelRoles::Name), QVariant(QStringLiteral("Oil Pressure")));
        QCOMPARE(i.data(ChannelRoles::Abbreviation), QVariant(QStringLiteral("Oil")));
        QCOMPARE(i.data(ChannelRoles::BaseUnits), QVariant(QStringLiteral("kPa")));
        QCOMPARE(i.data(ChannelRoles::BaseUnitsId), QVariant(8u));
        QCOMPARE(i.data(ChannelRoles::Units), QVariant(QStringLiteral("bar")));
        QCOMPARE(i.data(ChannelRoles::UnitsId), QVariant(9u));
        QCOMPARE(i.data(ChannelRoles::Quantity), QVariant(QStringLiteral("Pressure")));
        QCOMPARE(i.data(ChannelRoles::Version), QVariant(0));
        QCOMPARE(i.data(ChannelRoles::IsEvent), QVariant(false));
        QCOMPARE(i.data(ChannelRoles::IsString), QVariant(false));
        // record() marks a channel as runtime unless told otherwise, and a runtime channel must
        // not count as persistent.
        QCOMPARE(i.data(ChannelRoles::IsPersistent), QVariant(false));
        QCOMPARE(i.data(ChannelRoles::Category), QVariant(QStringLiteral("Pressures")));
        QCOMPARE(i.data(ChannelRoles::Color), QVariant(QStringLiteral("#ff0000")));
        QCOMPARE(i.data(ChannelRoles::DecPlaces), QVariant(2)); // the user's offset is not added
        QCOMPARE(i.data(ChannelRoles::DisplayMin), QVariant(-1.0));
        QCOMPARE(i.data(ChannelRoles::DisplayMax), QVariant(7.0));
        QCOMPARE(i.data(ChannelRoles::WarningMin), QVariant(0.5));
        QCOMPARE(i.data(ChannelRoles::WarningMax), QVariant(6.5));
        QCOMPARE(i.data(ChannelRoles::Interpolate), QVariant(true));
        QCOMPARE(i.data(ChannelRoles::VariableName), QVariant(QStringLiteral("oil pressure")));
        QCOMPARE(i.data(ChannelRoles::AccessLevel), QVariant(2));
        QCOMPARE(i.data(ChannelRoles::IsUser), QVariant(false));
        // Roles without data for a channel, and a number such as 999, must give an invalid value
        // rather than an empty string or zero.
        for (int unfilled : { int(ChannelRoles::TypeName), int(ChannelRoles::TypeId),
                              int(ChannelRoles::EnumerationText), 999 })
            QVERIFY(!i.data(unfilled).isValid());
    }

    // Builds the whole chain from models through filters to concatenators while it is still empty,
    // then loads the two models. Rows can reach the far end only if every stage passes on the
    // changes of the one below.
    void filtersAndConcatenation()
    {
        // Lap and Message carry the event flag in their ids, and Mass alone is not a runtime
        // channel, so each filter below has rows to keep and rows to drop.
        const QList<ChannelDefinition> fixed {
            record(TavrelId::make(1, 0, true), QStringLiteral("Speed")),
            record(TavrelId::make(2, 0, true, 0, false, true), QStringLiteral("Lap")),
            record(TavrelId::make(3, 0, true), QStringLiteral("Mass"), false),
            record(TavrelId::make(4, 0, true, 0, false, true, true), QStringLiteral("Message")),
        };
        const QList<ChannelDefinition> user {
            record(TavrelId::make(7, 0, false, 0, true), QStringLiteral("Ratio")),
            record(TavrelId::make(8, 0, false, 0, true, true), QStringLiteral("Marker")),
        };
        ChannelListModel fixedModel;
        ChannelListModel userModel;
        ChannelOnlyFilter fixedChannels;
        EventOnlyFilter fixedEvents;
        PersistentFilter persistent;
        ChannelOnlyFilter userChannels;
        EventOnlyFilter userEvents;
        fixedChannels.setSourceModel(&fixedModel);
        fixedEvents.setSourceModel(&fixedModel);
        persistent.setSourceModel(&fixedModel);
        userChannels.setSourceModel(&userModel);
        userEvents.setSourceModel(&userModel);
        ListModelConcatenator allChannels;
        ListModelConcatenator allEvents;
        // With no source added yet, the concatenator has no role names of its own; after the
        // sources are in, it must report the channel roles.
        QVERIFY(allChannels.roleNames().isEmpty());
        QCOMPARE(allChannels.rowCount(), 0);
        // The order of these calls sets the order of the joined rows: fixed channels come before
        // user ones.
        allChannels.addSourceModel(&fixedChannels);
        allChannels.addSourceModel(&userChannels);
        allEvents.addSourceModel(&fixedEvents);
        allEvents.addSourceModel(&userEvents);

        using Tester = QAbstractItemModelTester;
        const auto mode = Tester::FailureReportingMode::QtTest;
        // Attached before loading, so the insertions caused by setChannels() are checked as they
        // pass through.
        Tester t1(&fixedChannels, mode), t2(&fixedEvents, mode), t3(&persistent, mode),
                t4(&allChannels, mode);

        fixedModel.setChannels(&fixed);
        userModel.setChannels(&user);

        QCOMPARE(names(fixedChannels), (QStringList { "Speed", "Mass" }));
        QCOMPARE(names(fixedEvents), (QStringList { "Lap", "Message" }));
        QCOMPARE(names(persistent), (QStringList { "Mass" }));
        QCOMPARE(names(allChannels), (QStringList { "Speed", "Mass", "Ratio" }));
        QCOMPARE(names(allEvents), (QStringList { "Lap", "Message", "Marker" }));
        QCOMPARE(allChannels.roleNames(), channelRoleNames());
        // Speed and Mass fill rows 0 and 1, so joined row 2 must map to row 0 of the user
        // channels, which is Ratio with base id 7.
        QCOMPARE(allChannels.index(2, 0).data(ChannelRoles::ChannelId).toUInt(),
                 TavrelId::make(7, 0, false, 0, true).raw());
        QCOMPARE(allChannels.index(2, 0).data(ChannelRoles::IsUser), QVariant(false));

        // Without a source a channel or event filter lets everything through, the persistent one
        // nothing.
        ChannelOnlyFilter noSource;
        PersistentFilter noSourcePersistent;
        QCOMPARE(noSource.rowCount(), 0);
        QCOMPARE(noSourcePersistent.rowCount(), 0);
    }

    // Qt Test runs the test below once for each row given here. The last column is the expected
    // signals as text, in the order they are emitted.
    void rebuiltCatalogueChangesRows_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("announced");

        // Rows are added or removed first, then the rows common to both lists are reported as
        // changed. From 3 to 5, rows 3-4 are inserted and 0-2 changed; from 5 to 2, rows 2-4 go
        // and 0-1 change.
        QTest::newRow("more channels") << 3 << 5 << "insert 3-4, change 0-2";
        QTest::newRow("fewer channels") << 5 << 2 << "remove 2-4, change 0-1";
        QTest::newRow("as many") << 4 << 4 << "change 0-3";
        // Nothing is left in common here, so no change may be announced, not even an empty range.
        QTest::newRow("none left") << 4 << 0 << "remove 0-3";
    }

    // The catalogue rebuilds its list, then tells the model: the rows at the end are taken out or
    // put in, the others changed, never all of them dropped at once; the filters over it follow.
    void rebuiltCatalogueChangesRows()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, announced);

        // Ids depend only on the position, so the old and new lists share ids and differ in the
        // name prefix and length.
        const auto channels = [this](int count, const QString &prefix) {
            QList<ChannelDefinition> list;
            for (int i = 0; i < count; ++i)
                list.append(record(TavrelId::make(10 + i, 0, true), prefix + QString::number(i)));
            return list;
        };
        QList<ChannelDefinition> list = channels(before, QStringLiteral("Old "));
        ChannelListModel model;
        ChannelOnlyFilter filter;
        filter.setSourceModel(&model);
        model.setChannels(&list);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The log is connected after the first load, so it holds only what the second
        // setChannels() announces.
        QStringList log;
        // No expected text contains a reset, so logging one makes the comparison fail.
        connect(&model, &QAbstractItemModel::modelReset, this, [&] { log << QStringLiteral("reset"); });
        connect(&model, &QAbstractItemModel::rowsInserted, this,
                [&](const QModelIndex &, int f, int l) { log << QStringLiteral("insert %1-%2").arg(f).arg(l); });
        connect(&model, &QAbstractItemModel::rowsRemoved, this,
                [&](const QModelIndex &, int f, int l) { log << QStringLiteral("remove %1-%2").arg(f).arg(l); });
        connect(&model, &QAbstractItemModel::dataChanged, this, [&](const QModelIndex &f, const QModelIndex &l) {
            log << QStringLiteral("change %1-%2").arg(f.row()).arg(l.row());
        });

        // The same list object is refilled before the model is told, so its former length can no
        // longer be read from it when setChannels() runs.
        list = channels(after, QStringLiteral("New "));
        model.setChannels(&list);
        QCOMPARE(log.join(QStringLiteral(", ")), announced);
        QCOMPARE(names(model), names(filter));
        QCOMPARE(model.rowCount(), after);
        // With no rows there is no last one to look at. Otherwise the last row must show new data:
        // for 5 rows, row 4 is "New 4".
        if (after > 0)
            QCOMPARE(model.index(after - 1, 0).data(ChannelRoles::Name).toString(),
                     QStringLiteral("New %1").arg(after - 1));
    }

    void rowChangesReachTheFilters()
    {
        QList<ChannelDefinition> list { record(TavrelId::make(1, 0, true),
                                               QStringLiteral("Speed")) };
        ChannelListModel model;
        ChannelOnlyFilter filter;
        filter.setSourceModel(&model);
        model.setChannels(&list);
        // Attached after loading, so the count of 1 below covers the edit alone.
        QSignalSpy changed(&filter, &QAbstractItemModel::dataChanged);
        list[0].units = QStringLiteral("mph");
        // Writing to a plain record emits nothing, so the model has to be told which row changed
        // before the filter can pass it on.
        model.notifyRowChanged(0);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(filter.index(0, 0).data(ChannelRoles::Units).toString(), QStringLiteral("mph"));
    }

    void enumerations()
    {
        // QMap sorts by key, so enumeration 3 becomes row 0 and 5 row 1, and the values of 5 come
        // out as 0, 1, 2 although written as 2, 0, 1.
        const QMap<uint, QMap<int, QString>> values {
            { 5, { { 2, "High" }, { 0, "Off" }, { 1, "Low" } } },
            { 3, { { 0, "No" }, { 1, "Yes" } } },
        };
        // Id 9 has a name and a short name but no values, so it must not get a row; the values map
        // alone decides which rows exist.
        const QMap<uint, QString> names { { 5, "Fan" }, { 9, "Orphan" } };
        const QMap<uint, QMap<int, QString>> shortNames { { 5, { { 2, "HI" } } },
                                                          { 9, { { 0, "X" } } } };

        EnumListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        model.setEnums(&values, &names, &shortNames);
        QCOMPARE(model.rowCount(), 2);

        const QModelIndex first = model.index(0, 0);
        QCOMPARE(first.data(EnumListModel::EnumIdRole), QVariant(3u));
        // Enumeration 3 has no entry among the names, so its id as text stands in.
        QCOMPARE(first.data(EnumListModel::EnumNameRole), QVariant(QStringLiteral("3")));
        const QModelIndex fan = model.index(1, 0);
        QCOMPARE(fan.data(Qt::DisplayRole), QVariant(QStringLiteral("Fan")));
        const QVariantList fanValues = fan.data(EnumListModel::ValuesRole).toList();
        QCOMPARE(fanValues.size(), 3);
        QCOMPARE(fanValues[0].toMap().value("name"), QVariant(QStringLiteral("Off")));
        QCOMPARE(fanValues[0].toMap().value("shortName"), QVariant(QString()));
        // The comparison above covers the value; this one makes sure the key is present even when
        // a value has no short name.
        QVERIFY(fanValues[0].toMap().contains("shortName"));
        QCOMPARE(fanValues[2].toMap().value("value"), QVariant(2));
        QCOMPARE(fanValues[2].toMap().value("shortName"), QVariant(QStringLiteral("HI")));
        QVERIFY(!fan.data(Qt::UserRole).isValid());
        // Written as numbers, so that renumbering the roles is noticed: 258 is Qt::UserRole + 2
        // and 0 is Qt::DisplayRole.
        QCOMPARE(model.roleNames().value(258), QByteArray("values"));
        QCOMPARE(model.roleNames().value(0), QByteArray("display"));

        // Without values there are no rows, even though names are given.
        model.setEnums(nullptr, &names, &shortNames);
        QCOMPARE(model.rowCount(), 0);
        // Both name maps may be null: the rows remain, and enumeration 5 falls back from "Fan" to
        // "5".
        model.setEnums(&values, nullptr, nullptr);
        QCOMPARE(model.index(1, 0).data(EnumListModel::EnumNameRole),
                 QVariant(QStringLiteral("5")));
        model.clear();
        QCOMPARE(model.rowCount(), 0);
    }
};

// Provides a main() with a QCoreApplication, enough for models without any window. The moc output
// is included after it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestChannelModels)
#include "tst_channelmodels.moc"
