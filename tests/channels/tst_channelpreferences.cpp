/*
 * Sends preference requests through the presenter to a channel manager loaded from a fixture
 * database, then reads the outcome back from the presenter's list model. Requests name a channel
 * by raw id, or a unit by its name, and the checks look up the row with that id and compare its
 * roles. The tests share a manager and a temporary home that are rebuilt around each run, so a
 * test can copy the fixture to the database path, load it and change preferences from a known
 * start. The order matters: home directory first, then manager, then fixture copy, then load.
 */
#include "channelmanager.h"
#include "channelpreferenceslistmodel.h"
#include "channelpreferencespresenter.h"
#include "channelroles.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The index tells instances of one base channel apart: base 1204 with 105 to 108 gives four ids,
// while channels without instances keep index 0.
TavrelId::Raw fixed(quint16 base, quint8 index = 0)
{
    return TavrelId::make(base, index, true).raw();
}

// Scans column 0 and returns the first row with this id. When there is none the result is an
// invalid index, whose data() reads as an empty string, 0 or false.
QModelIndex rowOf(const QAbstractItemModel *model, TavrelId::Raw id)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex i = model->index(row, 0);
        if (i.data(ChannelRoles::ChannelId).toUInt() == id)
            return i;
    }
    return {};
}

// Works on its own copy, so the model's list keeps its order. QStringList::sort() compares
// character codes, so expected lists must be written that way: "K" (0x4B) comes before "°F"
// (0xB0).
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

}

class TestChannelPreferences : public QObject
{
    Q_OBJECT

private:
    // Declared before the manager, so even without cleanup() the directory would be destroyed
    // after it.
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<ChannelManager> m_manager;

private slots:
    void initTestCase()
    {
        // QStandardPaths builds application folders from these names, so they are set once, before
        // init() makes the first manager.
        QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
        QCoreApplication::setApplicationName(QStringLiteral("Lumaret"));
        QStandardPaths::setTestModeEnabled(true);
    }

    // Runs before each test function and also before each data row of offeredUnitsApply(), so the
    // rows share no overrides through the manager object.
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        // Must precede the manager, so that any path it derives from the home directory falls
        // inside the temporary one.
        qputenv("HOME", m_home->path().toLocal8Bit());
        m_manager =
                std::make_unique<ChannelManager>(QStringLiteral("display_"), QStringLiteral("en"));
    }

    void cleanup()
    {
        // The manager goes first because destroying the QTemporaryDir deletes the folder its
        // database lies in.
        m_manager.reset();
        m_home.reset();
    }

    void listBeforeAndAfterLoad()
    {
        ChannelPreferencesPresenter presenter(m_manager.get());
        QAbstractItemModel *channels = presenter.channels();
        QVERIFY(channels);
        // Attached while the list is still empty, so the signals the model sends during the load
        // below are checked for consistency too.
        QAbstractItemModelTester tester(channels,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(channels->rowCount(), 0);
        const QHash<int, QByteArray> roles = channels->roleNames();
        // That is four more than the 28 entries of channelRoleNames(), which end at 283; this
        // model's own roles start at 284.
        QCOMPARE(roles.size(), 32);
        QCOMPARE(roles.value(284), QByteArray("availableUnits"));
        QCOMPARE(roles.value(287), QByteArray("exportEnabled"));

        // QFile::copy() returns false rather than overwrite an existing file, so this relies on
        // the new home made by init().
        QVERIFY(QFile::copy(QStringLiteral(FIXTURE_CHANNELS_DB),
                            m_manager->channelsDatabasePath()));
        // The presenter already exists here, unlike in the other tests, so the list has to fill
        // itself when the manager loads.
        m_manager->loadFixedChannelsFromDatabaseFile();
        // Channels only: the fixed list without its events.
        QCOMPARE(channels->rowCount(), m_manager->fixedChannels()->rowCount());
        for (int row = 0; row < channels->rowCount(); ++row)
            QVERIFY(!channels->index(row, 0).data(ChannelRoles::IsEvent).toBool());

        // The offer leaves out the unit now shown: coolant is in °C, so just K and °F remain.
        const QModelIndex coolant = rowOf(channels, fixed(1101));
        QCOMPARE(coolant.data(ChannelRoles::Name).toString(),
                 QStringLiteral("Coolant Temperature"));
        QCOMPARE(sorted(coolant.data(ChannelPreferencesListModel::AvailableUnitsRole)
                                .toStringList()),
                 (QStringList { "K", "°F" }));
        QCOMPARE(coolant.data(ChannelPreferencesListModel::LowpassFilterHzRole), QVariant(1.0));
        QCOMPARE(coolant.data(ChannelPreferencesListModel::DecimalPlacesRole), QVariant(0));
        QCOMPARE(coolant.data(ChannelPreferencesListModel::ExportEnabledRole), QVariant(false));
        // Engine speed has nothing to convert into, and the list is then empty instead of holding
        // its own unit.
        QVERIFY(rowOf(channels, fixed(100))
                        .data(ChannelPreferencesListModel::AvailableUnitsRole)
                        .toStringList()
                        .isEmpty());
    }

    void requestsReachTheCatalogue()
    {
        QVERIFY(QFile::copy(QStringLiteral(FIXTURE_CHANNELS_DB),
                            m_manager->channelsDatabasePath()));
        m_manager->loadFixedChannelsFromDatabaseFile();
        ChannelPreferencesPresenter presenter(m_manager.get());
        QAbstractItemModel *channels = presenter.channels();
        // Created after the load, so it counts just the changes the requests below cause.
        QSignalSpy changed(channels, &QAbstractItemModel::dataChanged);

        // Unit preferences apply to every instance of the base channel, the export flag to one.
        const TavrelId::Raw tyreRR = fixed(1204, 108);
        // Has to be set up before the call that logs. QtTest fails the test if the message never
        // arrives, so this checks the request's log text as well.
        QTest::ignoreMessage(
                QtInfoMsg,
                QRegularExpression(QStringLiteral("^Unit change request %1 \"psi\"$").arg(tyreRR)));
        presenter.overrideChannelUnit(tyreRR, QStringLiteral("psi"));
        // One signal for each of the four instances, 105 to 108, although the request named only
        // 108.
        QCOMPARE(changed.size(), 4);
        for (quint8 wheel : { 105, 106, 107, 108 })
            QCOMPARE(rowOf(channels, fixed(1204, wheel)).data(ChannelRoles::Units).toString(),
                     QStringLiteral("psi"));
        // After an override the list offers the base unit and what it converts into.
        QCOMPARE(sorted(rowOf(channels, tyreRR)
                                .data(ChannelPreferencesListModel::AvailableUnitsRole)
                                .toStringList()),
                 (QStringList { "bar", "inHg", "kPa", "mbar" }));

        presenter.setExportEnabled(tyreRR, true);
        QCOMPARE(rowOf(channels, tyreRR).data(ChannelPreferencesListModel::ExportEnabledRole),
                 QVariant(true));
        QCOMPARE(rowOf(channels, fixed(1204, 105))
                         .data(ChannelPreferencesListModel::ExportEnabledRole),
                 QVariant(false));

        // Resetting brings back the catalogue's own 2 places, not 0, and the 4 in between proves
        // that the override had taken hold.
        presenter.overrideDecimalPlaces(fixed(1301), 4);
        QCOMPARE(rowOf(channels, fixed(1301)).data(ChannelPreferencesListModel::DecimalPlacesRole),
                 QVariant(4));
        presenter.resetDecimalPlaces(fixed(1301));
        QCOMPARE(rowOf(channels, fixed(1301)).data(ChannelPreferencesListModel::DecimalPlacesRole),
                 QVariant(2));

        QTest::ignoreMessage(
                QtInfoMsg,
                QRegularExpression(
                        QStringLiteral("^Lowpass filter change request %1 2.5$").arg(fixed(100))));
        presenter.overrideLowpassFilterHz(fixed(100), 2.5);
        QCOMPARE(
                rowOf(channels, fixed(100)).data(ChannelPreferencesListModel::LowpassFilterHzRole),
                QVariant(2.5));
        presenter.clearLowpassFilterHz(fixed(100));
        QCOMPARE(
                rowOf(channels, fixed(100)).data(ChannelPreferencesListModel::LowpassFilterHzRole),
                QVariant(20.0));
        // Gives the reset something to undo: the 10.0 read afterwards is the channel's own
        // frequency, not the 1 set here.
        presenter.overrideLowpassFilterHz(fixed(1002), 1);
        QTest::ignoreMessage(QtInfoMsg, "Reset all filters");
        presenter.resetAllFilters();
        QCOMPARE(
                rowOf(channels, fixed(1002)).data(ChannelPreferencesListModel::LowpassFilterHzRole),
                QVariant(10.0));

        // Selects channels by the unit they show instead of by id, so two different base channels,
        // 1101 and 1109, both change.
        presenter.overrideUnit(QStringLiteral("°C"), QStringLiteral("°F"));
        QCOMPARE(rowOf(channels, fixed(1101)).data(ChannelRoles::Units).toString(),
                 QStringLiteral("°F"));
        QCOMPARE(rowOf(channels, fixed(1109, 105)).data(ChannelRoles::Units).toString(),
                 QStringLiteral("°F"));
    }

    // Every unit a row offers can be applied: a click on each shows that unit.
    void offeredUnitsApply_data()
    {
        // "first" is the unit to switch to before reading the offer, and an empty one leaves the
        // channel as loaded. "offered" must be in the order sorted() produces.
        QTest::addColumn<TavrelId::Raw>("channel");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("coolant in °C") << fixed(1101) << QString() << QStringList { "K", "°F" };
        QTest::newRow("altitude in km") << fixed(1803) << QStringLiteral("km")
                                        << QStringList { "ft", "m" };
        QTest::newRow("tyre pressure in psi") << fixed(1204, 105) << QStringLiteral("psi")
                                              << QStringList { "bar", "inHg", "kPa", "mbar" };
        QTest::newRow("engine speed") << fixed(100) << QString() << QStringList();
    }
    void offeredUnitsApply()
    {
        QFETCH(TavrelId::Raw, channel);
        QFETCH(QString, first);
        QFETCH(QStringList, offered);
        QVERIFY(QFile::copy(QStringLiteral(FIXTURE_CHANNELS_DB),
                            m_manager->channelsDatabasePath()));
        m_manager->loadFixedChannelsFromDatabaseFile();
        ChannelPreferencesPresenter presenter(m_manager.get());
        QAbstractItemModel *channels = presenter.channels();
        // An override changes the offer, since the unit now shown drops out and the base unit
        // comes in, so it has to happen before the list is read.
        if (!first.isEmpty())
            presenter.overrideChannelUnit(channel, first);
        const QStringList units = rowOf(channels, channel)
                                          .data(ChannelPreferencesListModel::AvailableUnitsRole)
                                          .toStringList();
        QCOMPARE(sorted(units), offered);
        // Walks the list read earlier, not the live role, which changes with each override. For
        // engine speed the list is empty and the loop does nothing.
        for (const QString &unit : units) {
            presenter.overrideChannelUnit(channel, unit);
            QCOMPARE(rowOf(channels, channel).data(ChannelRoles::Units).toString(), unit);
            // Returns to the starting unit so that each offered unit is applied from there.
            // Without a starting unit the changes follow on from one another, as from K straight
            // to °F.
            if (!first.isEmpty())
                presenter.overrideChannelUnit(channel, first);
        }
    }

    // The change of every channel in one unit applies to those whose base unit converts into the
    // new one; the others keep the unit they show.
    void bulkChangeKeepsWhatCannotApply()
    {
        QVERIFY(QFile::copy(QStringLiteral(FIXTURE_CHANNELS_DB),
                            m_manager->channelsDatabasePath()));
        m_manager->loadFixedChannelsFromDatabaseFile();
        ChannelPreferencesPresenter presenter(m_manager.get());
        QAbstractItemModel *channels = presenter.channels();
        // Puts altitude in km so that the bulk change below selects it. It offers ft and m from
        // there, as offeredUnitsApply() shows, but not mi, so it must stay in km while 1517
        // changes.
        presenter.overrideChannelUnit(fixed(1803), QStringLiteral("km"));
        presenter.overrideUnit(QStringLiteral("km"), QStringLiteral("mi"));
        QCOMPARE(rowOf(channels, fixed(1517)).data(ChannelRoles::Units).toString(),
                 QStringLiteral("mi"));
        QCOMPARE(rowOf(channels, fixed(1803)).data(ChannelRoles::Units).toString(),
                 QStringLiteral("km"));
    }

    void conversionsForUnitName()
    {
        QVERIFY(QFile::copy(QStringLiteral(FIXTURE_CHANNELS_DB),
                            m_manager->channelsDatabasePath()));
        m_manager->loadFixedChannelsFromDatabaseFile();
        ChannelPreferencesPresenter presenter(m_manager.get());
        // The unit asked about is not part of its own list.
        QCOMPARE(sorted(presenter.conversionsForUnitName(QStringLiteral("kPa"))),
                 (QStringList { "bar", "inHg", "mbar", "psi" }));
        // Names match by exact case, so "KPA" is as unknown as "parsec". A unit without
        // conversions, such as rpm, gives the same empty result, so callers can't tell the two
        // apart.
        QVERIFY(presenter.conversionsForUnitName(QStringLiteral("KPA")).isEmpty());
        QVERIFY(presenter.conversionsForUnitName(QStringLiteral("parsec")).isEmpty());
        QVERIFY(presenter.conversionsForUnitName(QStringLiteral("rpm")).isEmpty());
    }
};

// Runs on a QCoreApplication, so no display is needed. The .moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestChannelPreferences)
#include "tst_channelpreferences.moc"
