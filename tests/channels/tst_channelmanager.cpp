/*
 * Tests ChannelManager end to end against real SQLite files. Tests put a channel database where
 * the manager expects it, let it load, act on it through its public methods, and compare models,
 * signals and stored data with expected values. Many expected counts and stored preferences are
 * read by the separate sqlite3 program, so the code under test does not confirm itself. The tests
 * share one fixture: a temporary home folder, made by init() and deleted by cleanup(), in which
 * the manager keeps its files. That home has to be in place before a manager is constructed,
 * because the file paths follow from HOME.
 */
#include "channelmanager.h"
#include "channelroles.h"
#include "filesizelimit.h"
#include "logcapture.h"
#include "messages.pb.h"
#include "rawfile.h"
#include "tavrelenum.h"

#include <cmath>
#include <numbers>

#include <QAbstractItemModelTester>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr TavrelId::Raw version = TavrelId::VersionBit;

// Builds the raw id of a catalogue channel. The third argument of make() is true for catalogue
// channels here and false for the user channels further down, so both kinds can share a base
// number without sharing an id.
TavrelId::Raw fixed(quint16 base, quint8 index = 0)
{
    return TavrelId::make(base, index, true).raw();
}

// Channels of the development catalogue used below.
const TavrelId::Raw engineSpeed = fixed(100);
const TavrelId::Raw engineState = fixed(1010);
const TavrelId::Raw coolantTemp = fixed(1101);
const TavrelId::Raw oilPressure = fixed(1201);
// The second number selects one instance of a base channel: everyRoleOfOneChannel() reads this id
// back as base 1203, instance 109. Without it the id would mean instance 0, which is a different
// channel.
const TavrelId::Raw brakePressureFront = fixed(1203, 109);
const TavrelId::Raw tyrePressureFL = fixed(1204, 105);
const TavrelId::Raw batteryVoltage = fixed(1301);
const TavrelId::Raw fanState1 = fixed(1310, 0);
const TavrelId::Raw gear = fixed(1401);
const TavrelId::Raw vehicleSpeed = fixed(1501);
// The string bit is part of the raw id that lookups use, so it has to be added here.
// displayValues() also tests it to skip the numeric checks for this channel.
const TavrelId::Raw gnssDate = fixed(1810) | TavrelId::StringBit;
// A bare base number rather than an id, because unit, decimal place and low-pass overrides are set
// per base channel and apply to its instances.
const quint16 brakeTempBase = 1109;

// The independent judge of database contents.
QString sqlite(const QString &database, const QString &statement)
{
    // A separate process reads the file from disk, so the answer depends neither on the manager's
    // connection nor on the Qt driver. The sqlite3 program has to be on the search path.
    QProcess process;
    // The arguments go to the process as a list, without a shell, so paths and statements with
    // quotes or spaces need no escaping.
    process.start(QStringLiteral("sqlite3"), { QStringLiteral("-batch"), database, statement });
    // Waits at most ten seconds. A failure is returned as text instead of stopping the test, so
    // the comparison in the caller fails and prints the reason.
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return QStringLiteral("sqlite3 failed: ") +
                QString::fromUtf8(process.readAllStandardError());
    // Trimming removes the line break after the last row. A statement without output, such as DROP
    // TABLE, therefore gives an empty string, which callers compare with to learn that it
    // succeeded.
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Runs a statement that gives a single number. An error text from sqlite() does not parse as a
// number and becomes 0, so a count of 0 can also mean that the statement failed.
int sqliteCount(const QString &database, const QString &statement)
{
    return sqlite(database, statement).toInt();
}

// Returns an empty array both for an empty file and for one that cannot be opened; where the
// difference matters, the caller has to check.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A small SQLite file made with the given statements.
QByteArray makeDatabase(const QString &folder, const QStringList &statements)
{
    const QString path = folder + QStringLiteral("/made.db");
    // The file name is the same on each call, so a file left by an earlier call in the same folder
    // would otherwise keep its tables and make the CREATE statements fail.
    QFile::remove(path);
    {
        // The connection has its own name so that the default connection, which the tests query
        // for the manager's settings, is not replaced. The inner block destroys the database
        // handle and the query before removeDatabase(), which would otherwise warn that the
        // connection is still in use.
        QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maker"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        for (const QString &s : statements)
            q.exec(s);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("maker"));
    // Read after the connection is closed and removed, so the bytes are those of a finished file.
    return readFile(path);
}

// Appends a channel with plausible default properties: unit V with id 13, two decimal places and a
// display maximum of 5.5. The list keeps ownership; the returned pointer lets the caller change
// single fields before the set is handed to the manager.
api::ChannelProperties *
addUserChannel(google::protobuf::RepeatedPtrField<api::ChannelProperties> *list, TavrelId::Raw id,
               const char *name, const char *variable)
{
    api::ChannelProperties *p = list->Add();
    p->set_id(id);
    p->set_name(name);
    p->set_abbreviation("U");
    p->set_units("V");
    p->set_unitsid(13);
    p->set_decplaces(2);
    p->set_displaymax(5.5f);
    p->set_variablename(variable);
    return p;
}

}

// Qt Test runs the private slots in the order of their declaration and feeds a slot from the
// function of the same name ending in _data, once per row. init() and cleanup() surround each row,
// so rows do not see each other's preferences.
class TestChannelManager : public QObject
{
    Q_OBJECT

private:
    // Owns the folder that holds the current home. Replacing or resetting the pointer deletes the
    // folder with its contents, so a manager should be gone before that happens.
    std::unique_ptr<QTemporaryDir> m_home;

    // Asked anew on each call, because the answer changes whenever useHome() sets another HOME.
    static QString appData()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }

    // A catalogue loaded from a copy of the given channel database.
    std::unique_ptr<ChannelManager>
    loaded(const QString &database = QStringLiteral(FIXTURE_CHANNELS_DB),
           const QString &locale = QStringLiteral("en_GB"))
    {
        // The constructor comes first because it creates the device folder that the copy below
        // needs and knows the path to copy to. It does not load anything yet.
        auto manager = std::make_unique<ChannelManager>(QStringLiteral("display_"), locale);
        // QFile::copy() refuses to overwrite an existing file, so a second call in the same home
        // would fail without this. The preference database is left alone, which means a second
        // manager in the same home sees the preferences of the first.
        QFile::remove(manager->channelsDatabasePath());
        // An empty name skips the copy and loads with no channel database in place. The failure
        // ends the program because QVERIFY returns without a value and cannot be used in a
        // function that returns one.
        if (!database.isEmpty() && !QFile::copy(database, manager->channelsDatabasePath()))
            qFatal("cannot copy the fixture");
        manager->loadFixedChannelsFromDatabaseFile();
        return manager;
    }

    // Points the process at another home folder. A manager made earlier is not moved by this, so
    // call it before constructing one.
    void useHome(const QString &home)
    {
        QVERIFY(QDir().mkpath(home));
        qputenv("HOME", home.toLocal8Bit());
        // Proves that the data location really follows HOME; otherwise the tests would write into
        // the data folder of the person running them.
        QVERIFY(appData().startsWith(home));
    }

private slots:
    void initTestCase()
    {
        // Both names become part of the application data path, so they have to be set before the
        // first path is asked for.
        QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
        QCoreApplication::setApplicationName(QStringLiteral("Lumaret"));
        // Test mode makes QStandardPaths use test folders below the home folder instead of the
        // user's normal ones.
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        // The new folder is created before the assignment deletes the old one, so the two paths
        // differ. preferencesTravelAsFilesAndBytes() uses this when it calls init() itself to play
        // a second installation.
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        useHome(m_home->path() + QStringLiteral("/home"));
    }

    void cleanup() { m_home.reset(); }

    // Does by hand what loaded() does, because it also checks the state between construction and
    // the first load: folder present, not ready, no rows.
    void loadsTheCatalogue()
    {
        const QString db = QStringLiteral(FIXTURE_CHANNELS_DB);
        auto m = std::make_unique<ChannelManager>(QStringLiteral("display_"),
                                                  QStringLiteral("en_GB"));
        QVERIFY(QDir(appData() + QStringLiteral("/device")).exists());
        QVERIFY(!m->ready());
        QCOMPARE(m->fixedChannelsAndEvents()->rowCount(), 0);
        QVERIFY(QFile::copy(db, m->channelsDatabasePath()));

        // Both spies start after construction and before the load, so they count the load alone:
        // one change to ready, and one announcement for the whole catalogue rather than one per
        // channel.
        QSignalSpy ready(m.get(), &ChannelManager::readyChanged);
        QSignalSpy properties(m.get(), &ChannelManagerCommon::channelPropertiesChanged);
        m->loadFixedChannelsFromDatabaseFile();
        QVERIFY(m->ready());
        QCOMPARE(ready.size(), 1);
        QCOMPARE(properties.size(), 1);

        // Id 0 is left out of this count because the model supplies its own placeholder row for
        // it. With n real channels the model therefore has n + 1 rows, the first of them "NO
        // CHANNEL".
        const int rows = sqliteCount(
                db, QStringLiteral("select count(*) from display_base where qualified_id <> 0"));
        const int events =
                sqliteCount(db, QStringLiteral("select count(*) from display_base where is_event"));
        // Guards the comparisons below: if sqlite3 failed, the count would be 0, and a nearly
        // empty model could seem to match it.
        QVERIFY(rows > 300);
        QCOMPARE(m->fixedChannelsAndEvents()->rowCount(), rows + 1);
        QCOMPARE(m->fixedChannelsAndEvents()->index(0, 0).data(ChannelRoles::Name).toString(),
                 QStringLiteral("NO CHANNEL"));
        QCOMPARE(m->fixedChannelsAndEvents()->index(0, 0).data(ChannelRoles::ChannelId).toUInt(),
                 0u);
        // The placeholder counts as a channel, not as an event. The two filtered models thus add
        // up to the full one: events here, and rows - events + 1 in the next check.
        QCOMPARE(m->fixedEvents()->rowCount(), events);
        QCOMPARE(m->fixedChannels()->rowCount(), rows - events + 1);
        QCOMPARE(m->persistentChannels()->rowCount(),
                 sqliteCount(
                         db,
                         QStringLiteral("select count(*) from display_base where not is_runtime")));
        QCOMPARE(m->allChannelsAndEvents()->rowCount(), rows + 1);
        QCOMPARE(m->allEvents()->rowCount(), events);
        // Enumerations with id 0 or a blank definition do not reach the model, so the count leaves
        // them out too. Enumeration 31, checked below, is one with an empty definition.
        QCOMPARE(m->fixedEnums()->rowCount(),
                 sqliteCount(db,
                             QStringLiteral("select count(*) from enums where id <> 0 and "
                                            "trim(definition) <> ''")));
        QCOMPARE(m->allUnits()->rowCount(),
                 sqliteCount(db, QStringLiteral("select count(*) from units")));
        QVERIFY(m->allUnits()->stringList().contains(QStringLiteral("°F")));

        // The preference database is created beside it with its four tables.
        QCOMPARE(sqlite(m->preferencesDatabasePath(),
                        QStringLiteral("select group_concat(name) from (select name from "
                                       "sqlite_master where type='table' order by name)")),
                 QStringLiteral("decimal_places_override,export_enabled,lowpass_filter_override,"
                                "units_override"));

        // Views and triggers of outside files run untrusted.
        QSqlQuery trusted(QSqlDatabase::database());
        // The setting belongs to a connection, not to the file, so it has to be asked through the
        // application's default connection; the sqlite3 program would report its own value.
        QVERIFY(trusted.exec(QStringLiteral("PRAGMA trusted_schema")) && trusted.next());
        QCOMPARE(trusted.value(0).toInt(), 0);

        QCOMPARE(m->enumName(1), QStringLiteral("Engine State"));
        QCOMPARE(m->enumName(30), QStringLiteral("Enum 30"));
        QCOMPARE(m->enumName(31), QStringLiteral("Unknown Enum: 31")); // empty definition: skipped
        QCOMPARE(m->neverStale(tyrePressureFL), true);
        QCOMPARE(m->neverStale(engineSpeed), false);
        QCOMPARE(m->accessLevel(fixed(2108)), 4);
        QCOMPARE(m->findChannelIdByVariableName(QStringLiteral("tyre_pressure_fl")),
                 tyrePressureFL);
        // An empty name finds nothing and gives id 0, the placeholder. The lookup is also
        // case-sensitive, as the next check shows.
        QCOMPARE(m->findChannelIdByVariableName(QString()), 0u);
        QCOMPARE(m->findChannelIdByVariableName(QStringLiteral("TYRE_PRESSURE_FL")), 0u);
    }

    void everyRoleOfOneChannel()
    {
        auto m = loaded();
        ChannelListModel *model = m->fixedChannelsAndEvents();
        QModelIndex i;
        // Searches by id, because the row of a channel depends on the order in which the catalogue
        // delivers it.
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(ChannelRoles::ChannelId).toUInt() == brakePressureFront)
                i = model->index(row, 0);
        }
        QVERIFY(i.isValid());
        // Version, event, string and persistence flags are expected beside the stored columns, so
        // the list covers values derived from the id as well as those read from the database. The
        // units and base units agree because no override is set.
        const QList<std::pair<int, QVariant>> expected {
            { ChannelRoles::ChannelId, brakePressureFront },
            { ChannelRoles::BaseId, 1203u },
            { ChannelRoles::InstanceId, 109u },
            { ChannelRoles::Name, QStringLiteral("Brake Pressure Front") },
            { ChannelRoles::Abbreviation, QStringLiteral("Brk P Front") },
            { ChannelRoles::BaseUnits, QStringLiteral("bar") },
            { ChannelRoles::BaseUnitsId, 9u },
            { ChannelRoles::Units, QStringLiteral("bar") },
            { ChannelRoles::UnitsId, 9u },
            { ChannelRoles::Quantity, QStringLiteral("Pressure") },
            { ChannelRoles::Version, 0 },
            { ChannelRoles::IsEvent, false },
            { ChannelRoles::IsString, false },
            { ChannelRoles::IsPersistent, false },
            { ChannelRoles::Category, QStringLiteral("Brakes") },
            { ChannelRoles::Color, QString() },
            { ChannelRoles::DecPlaces, 1 },
            { ChannelRoles::DisplayMin, 0.0 },
            { ChannelRoles::DisplayMax, 120.0 },
            { ChannelRoles::WarningMin, 0.0 },
            { ChannelRoles::WarningMax, 120.0 },
            { ChannelRoles::Interpolate, true },
            { ChannelRoles::VariableName, QStringLiteral("brake_pressure_front") },
            { ChannelRoles::AccessLevel, 0 },
            { ChannelRoles::IsUser, false },
        };
        // The role's name is the failure message; a bare comparison in a loop would not tell which
        // entry differed.
        for (const auto &[role, value] : expected)
            QVERIFY2(i.data(role) == value, channelRoleNames().value(role).constData());
        QCOMPARE(m->lowpassFrequency(brakePressureFront), 20.0);
        // The time constant of a first-order low-pass is 1 / (2πf): at 20 Hz that is 1 / 125.66,
        // about 0.008 seconds.
        QCOMPARE(m->lowpassTimeConstant(brakePressureFront), 1.0 / (2 * std::numbers::pi * 20));
        QCOMPARE(m->units(brakePressureFront), QStringLiteral("bar"));
        QCOMPARE(m->variableName(brakePressureFront), QStringLiteral("brake_pressure_front"));
    }

    // An overrideBase of 0 means that no override is set. The text column follows the convert
    // flag, whereas units, decPlaces and shownValue describe the channel as displayed whether or
    // not this call converts.
    void displayValues_data()
    {
        QTest::addColumn<quint16>("overrideBase");
        QTest::addColumn<QString>("overrideUnit");
        QTest::addColumn<TavrelId::Raw>("id");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("convert");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("units");
        QTest::addColumn<int>("decPlaces");
        QTest::addColumn<double>("shownValue");

        // Typed because Qt Test checks the type of each value streamed into a row against its
        // column; a plain 0 would be an int and would not match quint16.
        const quint16 none = 0;
        // Decimal places affect the text alone: 6543.4 is shown as "6543", while the numeric value
        // keeps its fraction.
        QTest::newRow("rpm, no places")
                << none << QString() << engineSpeed << QVariant(6543.4) << true << "6543"
                << "rpm" << 0 << 6543.4;
        QTest::newRow("two places")
                << none << QString() << batteryVoltage << QVariant(13.456) << true << "13.46"
                << "V" << 2 << 13.456;
        // NaN has a fixed text that ignores the two decimal places. displayValues() skips the
        // numeric round trip for this row.
        QTest::newRow("not a number")
                << none << QString() << batteryVoltage << QVariant(std::nan("")) << true << "NAN"
                << "V" << 2 << std::nan("");
        // A number that arrives as text is parsed and then formatted like any other, so "12.5"
        // gains its second decimal.
        QTest::newRow("text value") << none << QString() << batteryVoltage
                                    << QVariant(QStringLiteral("12.5")) << true << "12.50"
                                    << "V" << 2 << 12.5;
        // 100 °C × 1.8 + 32 = 212 °F, a conversion that needs an offset as well as a factor.
        QTest::newRow("°C shown as °F")
                << quint16(1101) << "°F" << coolantTemp << QVariant(100) << true << "212"
                << "°F" << 0 << 212.0;
        // Without conversion the text stays at the base value 100, although units() still reports
        // °F and value() still gives 212. A caller that passes false must not put units() behind
        // the text.
        QTest::newRow("°F without conversion")
                << quint16(1101) << "°F" << coolantTemp << QVariant(100) << false << "100"
                << "°F" << 0 << 212.0;
        // 350 kPa is 3.5 bar. The channel has no decimals in kPa; showing it in bar adds two,
        // hence "3.50".
        QTest::newRow("kPa shown as bar")
                << quint16(1201) << "bar" << oilPressure << QVariant(350) << true << "3.50"
                << "bar" << 2 << 3.5;
        // The decimal places belong to the displayed unit even when the number is not converted,
        // so the base value 350 appears with the two places of bar.
        QTest::newRow("bar places, base value")
                << quint16(1201) << "bar" << oilPressure << QVariant(350) << false << "350.00"
                << "bar" << 2 << 3.5;
        QTest::newRow("km/h shown as mph")
                << quint16(1501) << "mph" << vehicleSpeed << QVariant(100) << true << "62.1"
                << "mph" << 1 << 62.1371192;
        // 400 × 0.145037738 = 58.0150952. The expected number needs all these digits because
        // QCOMPARE allows doubles to differ by only about one part in 10^12.
        QTest::newRow("kPa to psi")
                << quint16(1201) << "psi" << oilPressure << QVariant(400) << true << "58.0"
                << "psi" << 1 << 58.0150952;
        // The catalogue has no conversion from °C to rpm, so the override has no effect on the
        // display: unit, places and value stay those of the base unit.
        QTest::newRow("no conversion to rpm")
                << quint16(1101) << "rpm" << coolantTemp << QVariant(90) << true << "90"
                << "°C" << 0 << 90.0;
        QTest::newRow("unknown unit symbol")
                << quint16(1101) << "furlong" << coolantTemp << QVariant(90) << true << "90"
                << "°C" << 0 << 90.0;
        // The value selects an entry of the channel's own enumeration, and the entry's name
        // replaces the number in the text. value() still returns the number 2.
        QTest::newRow("json enumeration")
                << none << QString() << engineState << QVariant(2) << true << "Running"
                << "" << 0 << 2.0;
        // A channel with its own enumeration marks an unlisted value as unknown instead of
        // printing the bare number. An associated enumeration behaves differently, see
        // enumerationAssociations().
        QTest::newRow("value outside enumeration")
                << none << QString() << engineState << QVariant(7) << true << "Unknown: 7"
                << "" << 0 << 7.0;
        QTest::newRow("text enumeration with line breaks")
                << none << QString() << fanState1 << QVariant(1.0) << true << "Low Speed"
                << "" << 0 << 1.0;
        QTest::newRow("gear") << none << QString() << gear << QVariant(15) << true << "R"
                              << "" << 0 << 15.0;
        // The text passes through unchanged. The 0.0 at the end is a filler, since numeric checks
        // are skipped for string channels.
        QTest::newRow("string channel")
                << none << QString() << gnssDate << QVariant(QStringLiteral("2024-05-01")) << true
                << "2024-05-01"
                << "" << 0 << 0.0;
        // An id missing from the catalogue has 0 decimal places, yet 3.25 is not rounded to "3":
        // without channel properties the number is printed as it is.
        QTest::newRow("unknown channel")
                << none << QString() << fixed(9999) << QVariant(3.25) << true << "3.25"
                << "" << 0 << 3.25;
    }

    void displayValues()
    {
        QFETCH(quint16, overrideBase);
        QFETCH(QString, overrideUnit);
        QFETCH(TavrelId::Raw, id);
        QFETCH(QVariant, value);
        QFETCH(bool, convert);
        QFETCH(QString, text);
        QFETCH(QString, units);
        QFETCH(int, decPlaces);
        QFETCH(double, shownValue);

        auto m = loaded();
        // Applied after loading, so the row also proves that an override takes effect without a
        // reload.
        if (overrideBase)
            m->setUnitOverride(overrideBase, overrideUnit);
        QCOMPARE(m->displayValue(id, value, convert), text);
        QCOMPARE(m->units(id), units);
        QCOMPARE(m->decPlaces(id), decPlaces);
        // rawValue() has to undo value(): 100 °C becomes 212 °F, and 212 has to lead back to 100.
        // Rows should avoid a raw value of 0 here, because qFuzzyCompare() accepts hardly any
        // deviation from zero.
        if (!TavrelId(id).isString() && !std::isnan(shownValue)) {
            QCOMPARE(m->value(id, value.toDouble()), shownValue);
            QVERIFY(qFuzzyCompare(m->rawValue(id, shownValue), value.toDouble()));
        }
        const auto conversion = m->unitConversion(id);
        // A conversion is expected only when an override is set and took effect. The test for 0 is
        // needed as well: a row without override has an empty overrideUnit, which would equal the
        // empty units of an enumeration channel.
        QCOMPARE(conversion.has_value(), overrideBase != 0 && units == overrideUnit);
        // Checks that the published parts, applied in the order offset, factor, offset, give the
        // same result as value(): for 350 kPa they have to yield 3.5, for 100 °C 212.
        if (conversion)
            QVERIFY(qFuzzyCompare((value.toDouble() + conversion->offsetPreMultiply) *
                                                  conversion->multiplier +
                                          conversion->offsetPostMultiply,
                                  shownValue));
    }

    // An id outside the catalogue is no error. Each getter returns a neutral result, and the name
    // spells out base and instance so that a user can still tell the channel.
    void fallbacksForUnknownIds()
    {
        auto m = loaded();
        const TavrelId::Raw unknown = TavrelId::make(258, 3, true).raw();
        QCOMPARE(m->name(unknown), QStringLiteral("Unknown - 258 3"));
        QCOMPARE(m->units(unknown), QString());
        QCOMPARE(m->decPlaces(unknown), 0);
        QCOMPARE(m->accessLevel(unknown), 0);
        // Without a known unit the value passes unchanged in both directions, so reading and
        // writing stay inverse to each other.
        QCOMPARE(m->value(unknown, 4.5), 4.5);
        QCOMPARE(m->rawValue(unknown, 4.5), 4.5);
        QVERIFY(m->availableUnits(unknown).isEmpty());
        QVERIFY(!m->unitConversion(unknown).has_value());
        QCOMPARE(m->lowpassTimeConstant(unknown), 0.0);
        QCOMPARE(m->neverStale(unknown), false);
    }

    void availableUnits()
    {
        auto m = loaded();
        // The base unit is promised to come first; the order of the others is not, so the first is
        // taken off and the rest sorted. "K" sorts before "°F" because the degree sign lies beyond
        // the ASCII characters.
        QStringList units = m->availableUnits(coolantTemp);
        QCOMPARE(units.takeFirst(), QStringLiteral("°C"));
        units.sort();
        QCOMPARE(units, (QStringList { "K", "°F" }));
        // A unit without conversions offers itself alone, so the list is not empty for a known
        // channel that has a unit.
        QCOMPARE(m->availableUnits(engineSpeed), QStringList { QStringLiteral("rpm") });
        m->setUnitOverride(1101, QStringLiteral("°F"));
        // The first entry is the base unit of the catalogue and not the unit now displayed, so °C
        // still leads after the switch to °F.
        QCOMPARE(m->availableUnits(coolantTemp).first(), QStringLiteral("°C"));
    }

    // An association lends a channel an enumeration other than its own, fixed or user-made. The
    // cases cover a number channel, a missing enumeration, a string channel and the removal of the
    // associations.
    void enumerationAssociations()
    {
        auto m = loaded();
        auto userEnums = std::make_shared<api::UserEnums>();
        api::UserEnum *e = userEnums->add_enums();
        e->set_id(1); // the same 20 bits as the fixed "Engine State"
        e->set_name("Pit Board");
        for (auto [value, name, shortName] :
             { std::tuple { 0, "Box", "B" }, std::tuple { 1, "Push", "" } }) {
            api::EnumValue *v = e->add_values();
            v->set_value(value);
            v->set_name(name);
            v->set_shortname(shortName);
        }
        m->setUserEnumsFromProtobuf(userEnums);
        // The second argument marks a user enumeration, which makes this key differ from 1. Both
        // enumerations can therefore be found, as the two names below show.
        const uint userKey = TavrelEnum::make(1, true).raw();
        // Views and triggers of outside files run untrusted.
        QSqlQuery trusted(QSqlDatabase::database());
        QVERIFY(trusted.exec(QStringLiteral("PRAGMA trusted_schema")) && trusted.next());
        QCOMPARE(trusted.value(0).toInt(), 0);

        QCOMPARE(m->enumName(1), QStringLiteral("Engine State"));
        QCOMPARE(m->enumName(userKey), QStringLiteral("Pit Board (User)"));

        auto associations = std::make_shared<api::EnumAssociations>();
        auto associate = [&](TavrelId::Raw channel, uint key) {
            api::EnumAssociation *a = associations->add_associations();
            a->set_channelid(channel);
            a->set_enumid(key);
        };
        associate(engineSpeed, 2); // fixed "Off On"
        associate(batteryVoltage, userKey); // user "Pit Board"
        associate(engineState, 99); // no such enumeration
        associate(gnssDate, 2); // string channels stay text
        m->setEnumAssociationsFromProtobuf(associations);

        QCOMPARE(m->displayValue(engineSpeed, 1), QStringLiteral("On"));
        // The associated "Off On" has no entry for 5, so the number is formatted as usual. An
        // association adds names where they exist and never hides a value.
        QCOMPARE(m->displayValue(engineSpeed, 5), QStringLiteral("5"));
        QCOMPARE(m->displayValue(batteryVoltage, 1), QStringLiteral("Push"));
        // A fraction matches no entry: 12.5 must not be cut to 12 or rounded to find one, so the
        // text is the normal "12.50".
        QCOMPARE(m->displayValue(batteryVoltage, 12.5), QStringLiteral("12.50"));
        // The association with the missing enumeration 99 is ignored, and the channel's own
        // enumeration goes on supplying the text.
        QCOMPARE(m->displayValue(engineState, 3), QStringLiteral("Stalled"));
        QCOMPARE(m->displayValue(gnssDate, QStringLiteral("1")), QStringLiteral("1"));

        // A null pointer removes the associations, after which engine speed is a plain number
        // again.
        m->setEnumAssociationsFromProtobuf(nullptr);
        QCOMPARE(m->displayValue(engineSpeed, 1), QStringLiteral("1"));
    }

    // Follows user channels through their whole life beside the catalogue: added as one set,
    // looked up, kept over a catalogue reload and removed by an empty set.
    void userChannelsJoinAndLeave()
    {
        auto m = loaded();
        // Counted before user channels arrive. fixedChannels also serves as the row of the first
        // user channel, since user rows come after the fixed ones.
        const int fixedRows = m->allChannelsAndEvents()->rowCount();
        const int fixedChannels = m->allChannels()->rowCount();
        // The tester watches the combined model through the additions, the reload and the removal,
        // and fails the test if row signals and contents disagree. It is declared after the
        // manager so that it is destroyed first.
        QAbstractItemModelTester tester(m->allChannelsAndEvents(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);

        // The fifth argument sets the user bit. The sixth, true for the marker only, makes an
        // event, which is why the marker goes into the list of events below.
        const TavrelId::Raw ratio = TavrelId::make(1, 0, false, 0, true).raw();
        const TavrelId::Raw mode = TavrelId::make(2, 0, false, 0, true).raw();
        const TavrelId::Raw marker = TavrelId::make(3, 0, false, 0, true, true).raw();
        auto channels = std::make_shared<api::Channels>();
        addUserChannel(channels->mutable_channels(), ratio, "  Ratio  ", "user_ratio")
                ->set_lowpassfrequencyhz(4);
        // Takes the variable name of a fixed channel on purpose, to test later which of the two
        // the lookup prefers.
        api::ChannelProperties *modeChannel =
                addUserChannel(channels->mutable_channels(), mode, "Mode", "engine_speed");
        // The spaces around the definition must not become part of a key or a name: 1 still has to
        // give "Track" below.
        modeChannel->set_enumerationtext(" 0=Road;1=Track ");
        modeChannel->set_units("step");
        modeChannel->set_unitsid(0);
        // No ordinary low-pass frequency is set for this channel, so the 2 Hz expected below can
        // come only from the override field.
        modeChannel->set_lowpassfrequencyoverridehz(2);
        addUserChannel(channels->mutable_events(), marker, "Marker", "user_marker");

        QSignalSpy properties(m.get(), &ChannelManagerCommon::channelPropertiesChanged);
        m->setUserChannelsFromProtobuf(channels);
        // The whole set is announced once, whatever the number of channels in it.
        QCOMPARE(properties.size(), 1);
        QCOMPARE(m->userChannelsAndEvents()->rowCount(), 3);
        QCOMPARE(m->userChannels()->rowCount(), 2);
        QCOMPARE(m->userEvents()->rowCount(), 1);
        QCOMPARE(m->allChannelsAndEvents()->rowCount(), fixedRows + 3);
        QCOMPARE(m->allChannels()->rowCount(), fixedChannels + 2);
        // The name keeps its surrounding spaces; it is shown as the user typed it, unlike the
        // enumeration text, whose spaces are dropped.
        QCOMPARE(m->allChannels()->index(fixedChannels, 0).data(ChannelRoles::Name).toString(),
                 QStringLiteral("  Ratio  "));
        QCOMPARE(m->allChannels()->index(fixedChannels, 0).data(ChannelRoles::Units).toString(),
                 QStringLiteral("V"));

        QCOMPARE(m->name(mode), QStringLiteral("Mode"));
        QCOMPARE(m->units(ratio), QStringLiteral("V"));
        // Units typed as text only, with no id of the unit table, are the channel's units.
        QCOMPARE(m->units(mode), QStringLiteral("step"));
        QCOMPARE(m->decPlaces(ratio), 2);
        QCOMPARE(m->displayValue(ratio, 1.234), QStringLiteral("1.23"));
        QCOMPARE(m->displayValue(mode, 1), QStringLiteral("Track"));
        QCOMPARE(m->lowpassFrequency(ratio), 4.0);
        QCOMPARE(m->lowpassFrequency(mode), 2.0);
        QCOMPARE(m->findChannelIdByVariableName(QStringLiteral("user_marker")), marker);
        // The fixed channel comes first when both carry the name.
        QCOMPARE(m->findChannelIdByVariableName(QStringLiteral("engine_speed")), engineSpeed);
        // A fixed id without the user bit is not found among user channels.
        QCOMPARE(m->name(TavrelId(ratio).raw() & ~TavrelId::UserBit),
                 QStringLiteral("Unknown - 1 0"));

        // A fixed reload leaves the user half alone.
        m->loadFixedChannelsFromDatabaseFile();
        QCOMPARE(m->name(ratio), QStringLiteral("  Ratio  "));

        // A new set replaces the old one as a whole, so an empty set removes the user channels and
        // their names are unknown again.
        m->setUserChannelsFromProtobuf(std::make_shared<api::Channels>());
        // One announcement each for the first user set, the catalogue reload and the empty set
        // make three.
        QCOMPARE(properties.size(), 3);
        QCOMPARE(m->userChannelsAndEvents()->rowCount(), 0);
        QCOMPARE(m->allChannelsAndEvents()->rowCount(), fixedRows);
        QCOMPARE(m->name(ratio), QStringLiteral("Unknown - 1 0"));
    }

    // Rows and lookup treat duplicates differently: the model keeps both rows, while a lookup by
    // id finds the channel that was added last.
    void duplicateUserIdsPointAtTheLater()
    {
        auto m = loaded();
        const TavrelId::Raw id = TavrelId::make(9, 0, false, 0, true).raw();
        auto channels = std::make_shared<api::Channels>();
        addUserChannel(channels->mutable_channels(), id, "First", "a");
        addUserChannel(channels->mutable_channels(), id, "Second", "b");
        // A user channel with id 0 still gets its row, so three entries give three rows.
        addUserChannel(channels->mutable_channels(), 0, "Zero", "c");
        m->setUserChannelsFromProtobuf(channels);
        QCOMPARE(m->userChannelsAndEvents()->rowCount(), 3);
        QCOMPARE(m->name(id), QStringLiteral("Second"));
    }

    void userEnumerations()
    {
        auto m = loaded();
        QAbstractItemModelTester tester(m->userEnums(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto userEnums = std::make_shared<api::UserEnums>();
        // Adds an enumeration whose entries are numbered from 0 and named v0, v1 and so on; a
        // count of 0 leaves it without entries.
        auto add = [&](uint id, const char *name, int values) {
            api::UserEnum *e = userEnums->add_enums();
            e->set_id(id);
            e->set_name(name);
            for (int i = 0; i < values; ++i) {
                api::EnumValue *v = e->add_values();
                v->set_value(i);
                v->set_name("v" + std::to_string(i));
            }
        };
        // Two of these four survive: the one with id 0 and the one without values are dropped,
        // while an empty name is accepted. "Modes" is therefore row 0 and the nameless one row 1.
        add(4, "Modes", 3);
        add(0, "Zero id", 2);
        add(5, "No values", 0);
        add(6, "", 1);
        m->setUserEnumsFromProtobuf(userEnums);
        QCOMPARE(m->userEnums()->rowCount(), 2);
        // The model hands out the full key with the user mark, not the 4 from the message, so the
        // key can be passed on to enumName() as it is.
        QCOMPARE(m->userEnums()->index(0, 0).data(EnumListModel::EnumIdRole).toUInt(),
                 TavrelEnum::make(4, true).raw());
        QCOMPARE(m->userEnums()->index(0, 0).data(EnumListModel::ValuesRole).toList().size(), 3);
        QCOMPARE(m->userEnums()->index(1, 0).data(EnumListModel::EnumNameRole).toString(),
                 QString());
        QCOMPARE(m->enumName(TavrelEnum::make(6, true).raw()), QStringLiteral(" (User)"));

        // A null pointer empties the list just as an empty message would be expected to. The
        // fallback name then prints the whole key, not the short id 4.
        m->setUserEnumsFromProtobuf(nullptr);
        QCOMPARE(m->userEnums()->rowCount(), 0);
        QCOMPARE(m->enumName(TavrelEnum::make(4, true).raw()),
                 QStringLiteral("Unknown Enum: %1").arg(TavrelEnum::make(4, true).raw()));
    }

    void unitOverrides()
    {
        auto m = loaded();
        // Overrides change rows in place, so the tester has to see valid dataChanged signals and
        // no change in the number of rows.
        QAbstractItemModelTester tester(m->fixedChannelsAndEvents(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy unitsChanged(m.get(), &ChannelManagerCommon::channelUnitsChanged);
        QSignalSpy rowsChanged(m->fixedChannelsAndEvents(), &QAbstractItemModel::dataChanged);

        // Every instance of the base channel follows, each announced once.
        m->setUnitOverride(brakeTempBase, QStringLiteral("°F"));
        // Base 1109 has four instances, 105 to 108, so one call gives four unit signals and four
        // changed rows.
        QCOMPARE(unitsChanged.size(), 4);
        QCOMPARE(rowsChanged.size(), 4);
        for (quint8 wheel : { 105, 106, 107, 108 })
            QCOMPARE(m->units(fixed(brakeTempBase, wheel)), QStringLiteral("°F"));
        QCOMPARE(unitsChanged.first().first().value<TavrelId>().baseId(), brakeTempBase);

        // The same unit again changes nothing that listeners need to hear about.
        m->setUnitOverride(brakeTempBase, QStringLiteral("°F"));
        QCOMPARE(unitsChanged.size(), 4);

        // The base unit clears the override in effect.
        m->setUnitOverride(brakeTempBase, QStringLiteral("°C"));
        QCOMPARE(m->units(fixed(brakeTempBase, 105)), QStringLiteral("°C"));
        // Four signals from the first change and four from this one; the repeated °F in between
        // added none.
        QCOMPARE(unitsChanged.size(), 8);

        // A unit the base unit does not convert into is stored but not shown.
        m->setUnitOverride(1101, QStringLiteral("kPa"));
        QCOMPARE(m->units(coolantTemp), QStringLiteral("°C"));
        QCOMPARE(m->displayValue(coolantTemp, 90), QStringLiteral("90"));
        QCOMPARE(
                sqlite(m->preferencesDatabasePath(),
                       QStringLiteral(
                               "select units_id from units_override where channel_base_id = 1101")),
                QStringLiteral("8"));

        // Bulk change: every channel shown in km/h goes to mph.
        unitsChanged.clear();
        m->overrideUnit(QStringLiteral("km/h"), QStringLiteral("mph"));
        // Counting by base unit is right here because no km/h channel has an override yet.
        // Otherwise the number of channels shown in km/h could differ from the number stored with
        // it.
        const int kmh = sqliteCount(
                QStringLiteral(FIXTURE_CHANNELS_DB),
                QStringLiteral("select count(*) from display_base where units = 'km/h'"));
        QCOMPARE(unitsChanged.size(), kmh);
        QCOMPARE(m->units(vehicleSpeed), QStringLiteral("mph"));
        QCOMPARE(m->units(fixed(1502, 107)), QStringLiteral("mph"));

        // Survives a reload.
        m->loadFixedChannelsFromDatabaseFile();
        QCOMPARE(m->units(vehicleSpeed), QStringLiteral("mph"));
        QCOMPARE(m->units(coolantTemp), QStringLiteral("°C"));
    }

    // What is stored is an offset to the places of the displayed unit, not the number the user
    // picked. The steps below follow this offset through changes of unit.
    void decimalPlaces()
    {
        auto m = loaded();
        QSignalSpy changed(m.get(), &ChannelManagerCommon::channelDecimalPlacesChanged);
        m->setUnitOverride(1201, QStringLiteral("bar")); // 0 places + 2
        // Bar shows 0 + 2 = 2 places, so asking for 4 stores the offset 4 - 2 = 2, which is read
        // from the database below.
        m->setDecimalPlaces(1201, 4);
        QCOMPARE(m->decPlaces(oilPressure), 4);
        // The spy was listening during the change to bar as well. The single signal shows that
        // places which change along with a unit are not announced through this signal.
        QCOMPARE(changed.size(), 1);
        // 123 kPa is 1.23 bar, filled up to four places.
        QCOMPARE(m->displayValue(oilPressure, 123.0), QStringLiteral("1.2300"));
        QCOMPARE(sqlite(m->preferencesDatabasePath(),
                        QStringLiteral("select dec_places_offset from decimal_places_override")),
                 QStringLiteral("2"));

        // The offset stays when the unit changes back: 0 + 2.
        m->setUnitOverride(1201, QStringLiteral("kPa"));
        QCOMPARE(m->decPlaces(oilPressure), 2);
        // An offset that drives the sum below zero shows no decimals.
        m->setUnitOverride(1201, QStringLiteral("bar"));
        // Asking for 0 places in bar stores 0 - 2 = -2. Back in kPa the sum is 0 - 2 = -2, which
        // decPlaces() returns as it is, while displayValue() formats with none.
        m->setDecimalPlaces(1201, 0);
        m->setUnitOverride(1201, QStringLiteral("kPa"));
        QCOMPARE(m->decPlaces(oilPressure), -2);
        QCOMPARE(m->displayValue(oilPressure, 123.4), QStringLiteral("123"));

        changed.clear();
        m->clearDecimalPlaces(1201);
        QCOMPARE(m->decPlaces(oilPressure), 0);
        QCOMPARE(changed.size(), 1);
        // There is no override left to clear, so listeners hear nothing.
        m->clearDecimalPlaces(1201);
        QCOMPARE(changed.size(), 1);
    }

    void lowpassFilters()
    {
        auto m = loaded();
        QSignalSpy changed(m.get(), &ChannelManagerCommon::channelLowpassFilterChanged);
        QCOMPARE(m->lowpassFrequency(engineSpeed), 20.0);

        m->setLowpassFilter(100, 5);
        QCOMPARE(m->lowpassFrequency(engineSpeed), 5.0);
        QCOMPARE(m->lowpassTimeConstant(engineSpeed), 1.0 / (2 * std::numbers::pi * 5));
        QCOMPARE(changed.size(), 1);

        // An override of 0 means 0 Hz until the next full load, which reads it as none.
        m->setLowpassFilter(100, 0);
        QCOMPARE(m->lowpassFrequency(engineSpeed), 0.0);
        // At 0 Hz the formula 1 / (2πf) would divide by zero; the result is defined as 0 instead.
        QCOMPARE(m->lowpassTimeConstant(engineSpeed), 0.0);
        m->loadFixedChannelsFromDatabaseFile();
        QCOMPARE(m->lowpassFrequency(engineSpeed), 20.0);

        m->setLowpassFilter(100, 8);
        m->setLowpassFilter(1204, 1); // four instances
        // Clearing one base channel must not touch the override of another, which the next two
        // checks confirm: engine speed is back at 20 Hz and the tyre pressure still at 1 Hz.
        m->clearLowpassFilter(100);
        QCOMPARE(m->lowpassFrequency(engineSpeed), 20.0);
        QCOMPARE(m->lowpassFrequency(tyrePressureFL), 1.0);

        changed.clear();
        QSignalSpy rows(m->fixedChannelsAndEvents(), &QAbstractItemModel::dataChanged);
        m->clearAllLowpassFilters();
        // Four channels change, the instances of base 1204. Engine speed was already cleared and
        // is not announced again.
        QCOMPARE(changed.size(), 4);
        // The rows are refreshed more widely than the filter signal suggests: every row except the
        // placeholder reports a change, although four channels really changed.
        QCOMPARE(rows.size(), m->fixedChannelsAndEvents()->rowCount() - 1);
        // Back to the catalogue's own value for this channel, which is 0.5 Hz and not the 20 Hz of
        // engine speed.
        QCOMPARE(m->lowpassFrequency(tyrePressureFL), 0.5);
    }

    // Export is switched per channel id, unlike the overrides that go by base number: instance 106
    // of the same base stays off.
    void exportFlags()
    {
        auto m = loaded();
        QSignalSpy exported(m.get(), &ChannelManagerCommon::channelExportedChanged);
        QSignalSpy properties(m.get(), &ChannelManagerCommon::channelPropertiesChanged);
        m->setExportEnabled(tyrePressureFL, true);
        // Enabling twice must leave one row in the table and raise no error, as the count below
        // shows.
        m->setExportEnabled(tyrePressureFL, true);
        QVERIFY(m->exportEnabled(tyrePressureFL));
        QVERIFY(!m->exportEnabled(fixed(1204, 106)));
        QCOMPARE(sqliteCount(m->preferencesDatabasePath(),
                             QStringLiteral("select count(*) from export_enabled")),
                 1);
        m->setExportEnabled(engineSpeed, false);
        // Each of the three calls announces itself, including the repeated one and the one that
        // switches off a flag that was never on.
        QCOMPARE(exported.size(), 3);
        QCOMPARE(properties.size(), 3);
        m->loadFixedChannelsFromDatabaseFile();
        QVERIFY(m->exportEnabled(tyrePressureFL));
    }

    void preferencesTravelAsFilesAndBytes()
    {
        QByteArray bytes;
        // Lies outside the home folder, so the saved file survives when init() below deletes the
        // first home.
        QTemporaryDir exchange;
        const QString file = exchange.path() + QStringLiteral("/mine.tvpref");
        {
            // The inner block destroys the first manager before its home is deleted and the second
            // one starts.
            auto m = loaded();
            m->setUnitOverride(1101, QStringLiteral("°F"));
            m->setExportEnabled(engineSpeed, true);
            m->writePreferencesToFile(QUrl::fromLocalFile(file));
            bytes = m->getPreferencesDatabaseAsBytes();
            // The file, the returned bytes and the database file in use have to be identical:
            // saving is a plain copy, not an export into another form.
            QCOMPARE(readFile(file), bytes);
            QCOMPARE(m->preferencesDatabaseFileData(), bytes);
            QCOMPARE(sqlite(file, QStringLiteral("select units_id from units_override")),
                     QStringLiteral("6"));
        }
        // Another installation takes them over from the file and from bytes.
        init();
        {
            auto m = loaded();
            QCOMPARE(m->units(coolantTemp), QStringLiteral("°C"));
            QSignalSpy ready(m.get(), &ChannelManager::readyChanged);
            m->readPreferencesFromFile(QUrl::fromLocalFile(file));
            QCOMPARE(ready.size(), 2); // false during the reload, true after
            QCOMPARE(m->units(coolantTemp), QStringLiteral("°F"));
            QVERIFY(m->exportEnabled(engineSpeed));

            // No preferences at all.
            m->loadPreferencesFromDatabaseData(QByteArray());
            QCOMPARE(m->units(coolantTemp), QStringLiteral("°C"));
            QVERIFY(!m->exportEnabled(engineSpeed));
            QCOMPARE(sqliteCount(m->preferencesDatabasePath(),
                                 QStringLiteral(
                                         "select count(*) from sqlite_master where type='table'")),
                     4);

            m->setPreferencesDatabaseFromBytes(bytes);
            QCOMPARE(m->units(coolantTemp), QStringLiteral("°F"));

            // A missing file reads nothing and changes nothing.
            m->readPreferencesFromFile(QUrl::fromLocalFile(file + QStringLiteral(".missing")));
            QCOMPARE(m->units(coolantTemp), QStringLiteral("°F"));
        }
    }

    void failedPreferencesSaveKeepsTheOldFile()
    {
        const QString file = m_home->path() + QStringLiteral("/kept.tvpref");
        auto m = loaded();
        m->setUnitOverride(1101, QStringLiteral("°F"));
        m->writePreferencesToFile(QUrl::fromLocalFile(file));
        const QByteArray saved = readFile(file);
        QVERIFY(!saved.isEmpty());

        // Changes the preferences after the first save so that the old and the new content differ;
        // otherwise a file that was overwritten would look the same as one that was kept.
        m->setExportEnabled(engineSpeed, true);
        QVERIFY(m->preferencesDatabaseFileData() != saved);
        {
            // The disk fills half way through the new file.
            TestSupport::FileSizeLimit full(saved.size() / 2);
            // If the limit were not in force, the save would succeed and the test would examine
            // the wrong case.
            QVERIFY(full.active());
            m->writePreferencesToFile(QUrl::fromLocalFile(file));
        }
        // Read after the inner block, when the limit is lifted again. The old file has to be
        // complete, neither shortened nor mixed with new data.
        QCOMPARE(readFile(file), saved);
        // The trailing wildcard also finds temporary files named after the target, so a
        // half-written one left behind would fail the test.
        QCOMPARE(QDir(m_home->path()).entryList({ QStringLiteral("kept.tvpref*") }, QDir::Files),
                 QStringList { QStringLiteral("kept.tvpref") });
    }

    void savingWithoutPreferenceDatabaseWritesEmptyFile()
    {
        // Nothing has been loaded, so there is no preference database yet. Saving then produces an
        // empty file, which loadPreferencesFromDatabaseData() would take as no preferences.
        auto m = std::make_unique<ChannelManager>(QStringLiteral("display_"), QStringLiteral("en"));
        const QString file = m_home->path() + QStringLiteral("/empty.tvpref");
        m->writePreferencesToFile(QUrl::fromLocalFile(file));
        QVERIFY(QFile::exists(file));
        QCOMPARE(QFileInfo(file).size(), 0);
    }

    void badPreferencesAreRefused_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QByteArray>("raw");
        // A correct but incomplete set of tables. Missing tables alone are accepted, see
        // preferencesMissingTablesGetThem(), so the refusal in the rows built on it comes from the
        // one statement they add.
        const QStringList tables {
            QStringLiteral("CREATE TABLE units_override (channel_base_id INTEGER PRIMARY KEY NOT "
                           "NULL, units_id INTEGER NOT NULL)"),
            QStringLiteral("CREATE TABLE export_enabled (channel_id INTEGER PRIMARY KEY NOT NULL)"),
        };
        QTest::newRow("not a database")
                << QStringList() << QByteArray("this is not a database at all");
        // The length is given because the text contains a zero byte: 15 characters, the zero and 7
        // more make 23. Without it the array would end after the 15th, and the header would not be
        // complete.
        QTest::newRow("header only") << QStringList() << QByteArray("SQLite format 3\0garbage", 23);
        QTest::newRow("trigger") << (tables +
                                     QStringList { QStringLiteral(
                                             "CREATE TRIGGER t AFTER INSERT ON export_enabled "
                                             "BEGIN DELETE FROM units_override; END") })
                                 << QByteArray();
        QTest::newRow("view") << (tables +
                                  QStringList { QStringLiteral(
                                          "CREATE VIEW v AS SELECT * FROM units_override") })
                              << QByteArray();
        QTest::newRow("foreign table")
                << (tables + QStringList { QStringLiteral("CREATE TABLE extra (x)") })
                << QByteArray();
        // Every load joins these columns: without one the catalogue would load no channels.
        QTest::newRow("table without its columns")
                << QStringList { QStringLiteral("CREATE TABLE units_override (channel_base_id "
                                                "INTEGER PRIMARY KEY, unit TEXT)") }
                << QByteArray();
    }

    // A refusal must leave no trace: same file, same units, no reload, and one message for the
    // user, with the reason in the log only.
    void badPreferencesAreRefused()
    {
        QFETCH(QStringList, statements);
        QFETCH(QByteArray, raw);
        const QByteArray offered =
                statements.isEmpty() ? raw : makeDatabase(m_home->path(), statements);
        // Empty data would not be refused but would reset the preferences, so a source that failed
        // to produce bytes has to be caught here.
        QVERIFY(!offered.isEmpty());

        auto m = loaded();
        // A setting that differs from the default, so that falling back to empty preferences could
        // not pass for keeping the old ones.
        m->setUnitOverride(1101, QStringLiteral("°F"));
        const QByteArray before = m->preferencesDatabaseFileData();
        QSignalSpy ready(m.get(), &ChannelManager::readyChanged);

        {
            TestSupport::LogCapture log;
            m->loadPreferencesFromDatabaseData(offered);
            QCOMPARE(log.userFailures(),
                     QStringList { QStringLiteral("The channel preferences are not valid; the "
                                                  "previous preferences are kept.") });
            QVERIFY(log.contains(QStringLiteral("Channel preferences refused:")));
        }
        QCOMPARE(m->preferencesDatabaseFileData(), before);
        QCOMPARE(m->units(coolantTemp), QStringLiteral("°F"));
        QVERIFY(m->ready());
        // The data is judged before anything is reloaded, so the catalogue does not even go
        // through a moment of not being ready.
        QCOMPARE(ready.size(), 0);

        // The catalogue still works on the kept file.
        m->loadFixedChannelsFromDatabaseFile();
        QCOMPARE(m->units(coolantTemp), QStringLiteral("°F"));
        QVERIFY(m->fixedChannelsAndEvents()->rowCount() > 300);
    }

    void preferencesMissingTablesGetThem()
    {
        auto m = loaded();
        // Has one of the four tables, with unit 3 (mph) for base 1501. The row has to take effect
        // and the other three tables have to be added.
        const QByteArray partial = makeDatabase(
                m_home->path(),
                { QStringLiteral("CREATE TABLE units_override (channel_base_id INTEGER PRIMARY KEY "
                                 "NOT NULL, units_id INTEGER NOT NULL)"),
                  QStringLiteral("INSERT INTO units_override VALUES (1501, 3)") });
        m->loadPreferencesFromDatabaseData(partial);
        QCOMPARE(m->units(vehicleSpeed), QStringLiteral("mph"));
        QCOMPARE(sqliteCount(
                         m->preferencesDatabasePath(),
                         QStringLiteral("select count(*) from sqlite_master where type='table'")),
                 4);
    }

    void channelDatabaseReplacement()
    {
        auto m = loaded();
        const int rows = m->fixedChannelsAndEvents()->rowCount();
        const QByteArray before = m->channelsDatabaseFileData();
        QCOMPARE(before, readFile(QStringLiteral(FIXTURE_CHANNELS_DB)));

        // Not a database: refused, the old file stays and loads again.
        QSignalSpy ready(m.get(), &ChannelManager::readyChanged);
        // Has to be registered before the call. It also fails the test if the warning does not
        // appear.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("previous channels are kept")));
        m->loadFixedChannelsFromDatabaseData(QByteArray("<html>404</html>"));
        QCOMPARE(m->channelsDatabaseFileData(), before);
        QCOMPARE(m->fixedChannelsAndEvents()->rowCount(), rows);
        // Unlike refused preferences, a refused channel database is followed by a reload of the
        // kept file, so ready goes to false and back to true.
        QCOMPARE(ready.size(), 2);

        // The same good bytes twice rebuild twice.
        const QByteArray translated = readFile(QStringLiteral(FIXTURE_CHANNELS_TRANSLATED_DB));
        ready.clear();
        m->loadFixedChannelsFromDatabaseData(translated);
        m->loadFixedChannelsFromDatabaseData(translated);
        // Two loads with two changes each. Identical bytes are not recognised as already loaded,
        // so the caller can force a rebuild.
        QCOMPARE(ready.size(), 4);
        QCOMPARE(m->channelsDatabaseFileData(), translated);
        QCOMPARE(m->fixedChannelsAndEvents()->rowCount(), rows);
    }

    void refusedChannelDatabasesKeepTheCatalogue_data()
    {
        // How the offered bytes are made: "raw" takes them as they are, "statements" makes a
        // database of them, "cut" takes the start of the translated fixture, "fixture" all of it.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QString>("detail"); // in the log, never shown to the user
        QTest::addColumn<bool>("refused"); // else the file could not be written

        // Constants for the columns of a channel view: selected without a table, they give exactly
        // one channel with id 1. Most rows below start from this complete view and spoil a single
        // thing, so the reported detail has one cause.
        const QString columns = QStringLiteral(
                "1 AS qualified_id, 1 AS base_id, 'x' AS name, 'x' AS abbreviation, '' AS units, "
                "0 AS units_id, 0 AS dec_places, 0 AS interpolate, 0 AS lowpass_frequency_hz, "
                "0 AS is_event, 0 AS is_string, 1 AS is_runtime, 0 AS display_min, "
                "100 AS display_max, 0 AS warning_min, 100 AS warning_max, '' AS category, "
                "'' AS quantity, 'x' AS variable_name, '' AS enumeration_text");
        const QStringList none;
        QTest::newRow("empty file") << "raw" << QByteArray() << none << "empty file" << true;
        QTest::newRow("not a database")
                << "raw" << QByteArray("<html>404</html>") << none << "not an SQLite" << true;
        QTest::newRow("no views") << "statements" << QByteArray()
                                  << QStringList { QStringLiteral("CREATE TABLE t (x)") }
                                  << "no view display_base" << true;
        QTest::newRow("channel view without rows")
                << "statements" << QByteArray()
                << QStringList { QStringLiteral("CREATE VIEW display_base AS SELECT ") + columns +
                                 QStringLiteral(" WHERE 0") }
                << "display_base holds no channels" << true;
        // Id 0 stands for "no channel", so a view that holds this row alone counts as empty.
        QTest::newRow("only the placeholder id")
                << "statements" << QByteArray()
                << QStringList { QStringLiteral("CREATE VIEW display_base AS SELECT ") +
                                 QString(columns).replace(QStringLiteral("1 AS qualified_id"),
                                                          QStringLiteral("0 AS qualified_id")) }
                << "display_base holds no channels" << true;
        QTest::newRow("channel view lacking a column")
                << "statements" << QByteArray()
                << QStringList { QStringLiteral("CREATE VIEW display_base AS SELECT ") +
                                 QString(columns).remove(
                                         QStringLiteral(", '' AS enumeration_text")) }
                << "display_base has no column enumeration_text" << true;
        // The plain view is complete here. The refusal has to come from the translated one, which
        // shows that both are checked when both exist.
        QTest::newRow("translated view without rows")
                << "statements" << QByteArray()
                << QStringList { QStringLiteral("CREATE VIEW display_base AS SELECT ") + columns,
                                 QStringLiteral("CREATE VIEW display_base_tr AS SELECT ") +
                                         columns +
                                         QStringLiteral(", 0 AS access_level, 'en' AS "
                                                        "language_code WHERE 0") }
                << "display_base_tr holds no channels" << true;
        // The detail is left empty because the reason depends on how SQLite reports a shortened
        // file; only the beginning of the log line is compared.
        QTest::newRow("cut short") << "cut" << QByteArray() << none << "" << true;
        // A view that never ends: read on the interface's thread, it would hang the window.
        QTest::newRow("recursive view")
                << "statements" << QByteArray()
                << QStringList { QStringLiteral("CREATE TABLE t (x)"),
                                 QStringLiteral(
                                         "CREATE VIEW display_base AS WITH RECURSIVE r(n) AS "
                                         "(SELECT 1 UNION ALL SELECT n + 1 FROM r) "
                                         "SELECT n AS qualified_id FROM r") }
                << "reading it takes too long" << true;
        // The bytes are good and the failure comes from writing them. The false at the end selects
        // the other message for the user and the other line in the log.
        QTest::newRow("disk full while storing")
                << "fixture" << QByteArray() << none << "" << false;
    }

    void refusedChannelDatabasesKeepTheCatalogue()
    {
        QFETCH(QString, source);
        QFETCH(QByteArray, raw);
        QFETCH(QStringList, statements);
        QFETCH(QString, detail);
        QFETCH(bool, refused);
        auto m = loaded();
        const int rows = m->fixedChannelsAndEvents()->rowCount();
        const QByteArray before = m->channelsDatabaseFileData();
        // Half of this size is the write limit in the disk-full row, so an unread or tiny fixture
        // would make that row meaningless.
        QVERIFY(before.size() > 60000);

        // The offered bytes are prepared before the size limit takes effect, because
        // makeDatabase() has to write a file itself.
        QByteArray offered = raw;
        if (source == u"statements")
            offered = makeDatabase(m_home->path(), statements);
        else if (source == u"cut")
            offered = readFile(QStringLiteral(FIXTURE_CHANNELS_TRANSLATED_DB)).left(30000);
        else if (source == u"fixture")
            offered = readFile(QStringLiteral(FIXTURE_CHANNELS_TRANSLATED_DB));

        QSignalSpy refusal(m.get(), &ChannelManager::channelDatabaseRefused);
        TestSupport::LogCapture log;
        {
            // Created for one source only, hence the pointer. Leaving the block lifts the limit
            // before the checks and later file operations.
            std::unique_ptr<TestSupport::FileSizeLimit> full;
            if (source == u"fixture")
                full = std::make_unique<TestSupport::FileSizeLimit>(before.size() / 2);
            m->loadFixedChannelsFromDatabaseData(offered);
        }
        // One line for the user; why, in the log.
        const QString told = refused
                ? QStringLiteral("The received channel database is not valid; the previous "
                                 "channels are kept.")
                : m->channelsDatabasePath()
                        + QStringLiteral(" could not be written (File too large); the previous "
                                         "channels are kept.");
        QCOMPARE(log.userFailures(), QStringList { told });
        QVERIFY2(log.contains(refused ? QStringLiteral("Channel database refused: ") + detail
                                      : QStringLiteral("Channel database not written: ")),
                 qPrintable(log.lines().join(u'\n')));
        QCOMPARE(refusal.size(), 1);
        // The signal carries the same sentence as the user message, so a listener and the message
        // display cannot contradict each other.
        QCOMPARE(refusal.first().first().toString(), told);

        QCOMPARE(m->channelsDatabaseFileData(), before);
        QVERIFY(m->ready());
        QCOMPARE(m->fixedChannelsAndEvents()->rowCount(), rows);
        QCOMPARE(m->name(engineSpeed), QStringLiteral("Engine Speed"));
        // Hidden files are listed too, so a temporary or journal file left beside the database
        // would be found.
        QCOMPARE(QDir(QFileInfo(m->channelsDatabasePath()).path())
                         .entryList(QDir::Files | QDir::Hidden),
                 QStringList { QStringLiteral("channels.db") });
    }

    // A stored database whose channel view slows to a crawl part way (one from before received
    // databases were checked): the rows read within the bound stay, and the user learns how
    // many of how many.
    void slowDatabaseTellsHowManyLoaded()
    {
        // The %1 takes the slow expression for the name below; the other columns are cheap.
        const QString columns = QStringLiteral(
                "id AS qualified_id, id AS base_id, %1 AS name, 'x' AS abbreviation, "
                "'' AS units, 0 AS units_id, 0 AS dec_places, 0 AS interpolate, "
                "0 AS lowpass_frequency_hz, 0 AS is_event, 0 AS is_string, 1 AS is_runtime, "
                "0 AS display_min, 100 AS display_max, 0 AS warning_min, 100 AS warning_max, "
                "'' AS category, '' AS quantity, 'x' AS variable_name, '' AS enumeration_text");
        // Past the 184th row each name takes longer than any bound.
        const QString slowName = QStringLiteral(
                "CASE WHEN id <= 184 THEN 'x' ELSE (WITH RECURSIVE s(m) AS (SELECT 1 UNION ALL "
                "SELECT m + 1 FROM s) SELECT 'x' FROM s WHERE m < 0) END");
        // The 620 rows lie in a real table, and the view adds the slow name on reading. Creating
        // the database is therefore quick, and the delay starts when the view is read past row
        // 184.
        const QByteArray database = makeDatabase(
                m_home->path(),
                { QStringLiteral("CREATE TABLE t (id INTEGER)"),
                  QStringLiteral("INSERT INTO t WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL "
                                 "SELECT n + 1 FROM r WHERE n < 620) SELECT n FROM r"),
                  QStringLiteral("CREATE VIEW display_base AS SELECT ") + columns.arg(slowName) +
                          QStringLiteral(" FROM t") });
        auto m = std::make_unique<ChannelManager>(QStringLiteral("display_"),
                                                  QStringLiteral("en_GB"));
        // Written straight into place, past loadFixedChannelsFromDatabaseData(), whose checks
        // would refuse such a view. This is how a file stored earlier would look to the manager.
        QVERIFY(TestSupport::writeRaw(m->channelsDatabasePath(), database));

        TestSupport::LogCapture log;
        m->loadFixedChannelsFromDatabaseFile();
        QVERIFY(m->ready());
        // 184 channels and the placeholder. The rows already read are kept rather than thrown away
        // when the time runs out.
        QCOMPARE(m->fixedChannelsAndEvents()->rowCount(), 185); // with the placeholder
        QCOMPARE(log.userFailures(),
                 QStringList { QStringLiteral("The channel database takes too long to read; 184 "
                                              "of its 620 channels were loaded.") });
    }

    void refusalOnAFreshProfileKeepsNoChannels()
    {
        // No channel database was ever received here: there are no channels to keep.
        auto m = std::make_unique<ChannelManager>(QStringLiteral("display_"), QStringLiteral("en"));
        QVERIFY(!QFile::exists(m->channelsDatabasePath()));
        QSignalSpy refusal(m.get(), &ChannelManager::channelDatabaseRefused);
        TestSupport::LogCapture log;
        m->loadFixedChannelsFromDatabaseData(
                makeDatabase(m_home->path(), { QStringLiteral("CREATE TABLE t (x)") }));
        // The wording differs from the usual refusal, which promises that the previous channels
        // are kept.
        const QString told = QStringLiteral(
                "The received channel database is not valid; no channels are loaded.");
        QCOMPARE(log.userFailures(), QStringList { told });
        QCOMPARE(refusal.size(), 1);
        QVERIFY(m->ready());
        // There is not even a placeholder row without a channel database, although the manager
        // reports that it is ready.
        QCOMPARE(m->fixedChannelsAndEvents()->rowCount(), 0);

        // A good one afterwards is taken.
        m->loadFixedChannelsFromDatabaseData(readFile(QStringLiteral(FIXTURE_CHANNELS_DB)));
        QCOMPARE(m->name(engineSpeed), QStringLiteral("Engine Speed"));
        // Still the one refusal from before: accepting a good database does not emit the signal.
        QCOMPARE(refusal.size(), 1);
    }

    void setupFailureKeepsTheCatalogue()
    {
        auto m = loaded();
        const int rows = m->fixedChannelsAndEvents()->rowCount();
        // The folder does not exist, so SQLite cannot create the file there and attaching the
        // preferences fails before any channel is read.
        m->setPreferencesDatabaseFilePath(m_home->path() +
                                          QStringLiteral("/no such folder/prefs.db"));
        QSignalSpy error(m.get(), &ChannelManager::userErrorMessage);
        QSignalSpy ready(m.get(), &ChannelManager::readyChanged);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^Prefs attach failed")));
        m->loadFixedChannelsFromDatabaseFile();
        QCOMPARE(error.size(), 1);
        QCOMPARE(error.first().first().toString(),
                 QStringLiteral("Unable to load channels. Please try writing to a device, reading "
                                "back and then saving."));
        QVERIFY(!m->ready());
        // One change only, to false. Unlike a refused database, a failed setup does not return to
        // ready, yet the rows, names and filter values from the earlier load stay usable.
        QCOMPARE(ready.size(), 1);
        QCOMPARE(m->fixedChannelsAndEvents()->rowCount(), rows);
        QCOMPARE(m->name(engineSpeed), QStringLiteral("Engine Speed"));
        QCOMPARE(m->lowpassTimeConstant(TavrelId(engineSpeed)), 1.0 / (2 * std::numbers::pi * 20));
    }

    void freshInstallation()
    {
        auto m = std::make_unique<ChannelManager>(QStringLiteral("display_"), QStringLiteral("en"));
        // Without a channel database there is no enumeration table; this is reported as
        // information and does not stop the load.
        QTest::ignoreMessage(QtInfoMsg, "Enums table does not exist in database");
        // Choosing a language performs the load by itself; loadFixedChannelsFromDatabaseFile() is
        // not called here.
        m->setLanguage(QStringLiteral("de_DE"));
        QVERIFY(m->ready());
        QCOMPARE(m->fixedChannelsAndEvents()->rowCount(), 0);
        QCOMPARE(m->allUnits()->rowCount(), 0);
        QCOMPARE(sqliteCount(
                         m->preferencesDatabasePath(),
                         QStringLiteral("select count(*) from sqlite_master where type='table'")),
                 4);
        // Preference changes before any channels simply find none.
        m->setUnitOverride(1101, QStringLiteral("°F"));
        // With no catalogue the channel has no unit at all, so the override has nothing to apply
        // to and the result is empty.
        QCOMPARE(m->units(coolantTemp), QString());
    }

    void apostropheInDataFolder()
    {
        // Contains the characters that end or split an SQL string. The preference database is
        // attached by its path, so a path put into a statement without quoting would break the
        // load.
        useHome(m_home->path() + QStringLiteral("/it's \"quoted\"; home"));
        auto m = loaded();
        QVERIFY(m->ready());
        // Makes sure the awkward folder is really part of the path in use, since the test would
        // otherwise prove nothing.
        QVERIFY(m->preferencesDatabasePath().contains(u'\''));
        QVERIFY(m->fixedChannelsAndEvents()->rowCount() > 300);
        m->setUnitOverride(1101, QStringLiteral("°F"));
        QCOMPARE(m->units(coolantTemp), QStringLiteral("°F"));
        QCOMPARE(sqliteCount(m->preferencesDatabasePath(),
                             QStringLiteral("select count(*) from units_override")),
                 1);
    }

    void translatedCatalogue()
    {
        const QString db = QStringLiteral(FIXTURE_CHANNELS_TRANSLATED_DB);
        auto m = loaded(db, QStringLiteral("de_DE"));
        // The locale is reduced to its language, which is also why changing from en_GB to en_US
        // further down causes no reload.
        QCOMPARE(m->language(), QStringLiteral("de"));
        QCOMPARE(m->name(engineSpeed), QStringLiteral("Motordrehzahl"));
        QCOMPARE(m->name(fixed(1109, 106)), QStringLiteral("Bremsentemperatur FR"));
        QCOMPARE(m->name(oilPressure), QStringLiteral("Öldruck"));
        QCOMPARE(m->name(batteryVoltage), QStringLiteral("Batteriespannung"));
        QCOMPARE(m->name(fixed(1002)), QStringLiteral("Drosselklappenstellung"));
        QCOMPARE(m->fixedChannelsAndEvents()->rowCount(),
                 sqliteCount(db, QStringLiteral("select count(*) from display_base")) + 1);
        // The translated view carries the access level that its untranslated twin lacks.
        QCOMPARE(m->accessLevel(fixed(2108)), 4);
        // The same channel is never stale in the plain fixture, see loadsTheCatalogue(), but not
        // here.
        QCOMPARE(m->neverStale(tyrePressureFL), false);
        // Its overrides join as well.
        m->setLowpassFilter(100, 3);
        m->loadFixedChannelsFromDatabaseFile();
        QCOMPARE(m->lowpassFrequency(engineSpeed), 3.0);

        QSignalSpy ready(m.get(), &ChannelManager::readyChanged);
        m->setLanguage(QStringLiteral("ja_JP"));
        QCOMPARE(m->name(engineSpeed), QStringLiteral("エンジン回転数"));
        // This channel has no Japanese name in the fixture, so the English one is shown. The
        // fallback works per channel, not for the whole language.
        QCOMPARE(m->name(fixed(1002)), QStringLiteral("Throttle Position"));
        m->setLanguage(QStringLiteral("en_GB"));
        QCOMPARE(m->name(engineSpeed), QStringLiteral("Engine Speed"));
        // Two switches, to Japanese and to English, with two changes of ready each. The count has
        // to stay at 4 for another English region and for the unknown language "xx".
        QCOMPARE(ready.size(), 4);
        m->setLanguage(QStringLiteral("en_US"));
        QCOMPARE(ready.size(), 4);
        m->setLanguage(QStringLiteral("xx"));
        QCOMPARE(ready.size(), 4);
    }

    void databaseErrorsReachTheUser_data()
    {
        using Step = std::function<void(ChannelManager &, const QString &home)>;
        // Functions as test data: damage prepares the fault and act performs the user's step. The
        // manager and the home folder are parameters because neither exists yet when the rows are
        // built.
        QTest::addColumn<Step>("damage"); // done behind the catalogue's back
        QTest::addColumn<Step>("act");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("detail"); // in the log only

        const auto inPreferences = [](const char *statement) {
            // The captured pointer refers to a string literal, so it is still valid when the row
            // runs later. An empty result means that sqlite3 succeeded, since failures come back
            // as text.
            return Step([statement](ChannelManager &m, const QString &) {
                QCOMPARE(sqlite(m.preferencesDatabasePath(), QLatin1String(statement)), QString());
            });
        };
        const Step nothing = [](ChannelManager &, const QString &) {};
        // With the database's reason: the folder can be written, the file is damaged.
        const auto notSaved = [](const char *table) {
            // The reason is part of what the user reads here, and it names the table with its
            // prefix because the preferences are attached under the name prefs.
            return QStringLiteral("The channel preference could not be saved (no such table: "
                                  "prefs.%1)")
                    .arg(QLatin1String(table));
        };
        const QString notRead = QStringLiteral("The channel preferences could not be read.");

        QTest::newRow("unit") << inPreferences("DROP TABLE units_override")
                              << Step([](ChannelManager &m, const QString &) {
                                     m.setUnitOverride(1101, QStringLiteral("°F"));
                                 })
                              << notSaved("units_override") << "no such table";
        // Every km/h channel would fail the same way: the user hears of it once.
        QTest::newRow("unit of every channel in a unit")
                << inPreferences("DROP TABLE units_override")
                << Step([](ChannelManager &m, const QString &) {
                       m.overrideUnit(QStringLiteral("km/h"), QStringLiteral("mph"));
                   })
                << notSaved("units_override") << "no such table";
        QTest::newRow("decimal places")
                << inPreferences("DROP TABLE decimal_places_override")
                << Step([](ChannelManager &m, const QString &) { m.setDecimalPlaces(100, 3); })
                << notSaved("decimal_places_override") << "no such table";
        // The preference table is intact in this row, but the view needed to read the channel
        // again is gone, so the message speaks of reading and not of saving.
        QTest::newRow("decimal places read back") << Step([](ChannelManager &m, const QString &) {
            QCOMPARE(sqlite(m.channelsDatabasePath(), QStringLiteral("DROP VIEW display_base")),
                     QString());
        }) << Step([](ChannelManager &m, const QString &) { m.setDecimalPlaces(100, 3); })
                                                  << notRead << "no such table: display_base";
        QTest::newRow("low-pass filter")
                << inPreferences("DROP TABLE lowpass_filter_override")
                << Step([](ChannelManager &m, const QString &) { m.setLowpassFilter(100, 3); })
                << notSaved("lowpass_filter_override") << "no such table";
        QTest::newRow("all low-pass filters")
                << inPreferences("DROP TABLE lowpass_filter_override")
                << Step([](ChannelManager &m, const QString &) { m.clearAllLowpassFilters(); })
                << notSaved("lowpass_filter_override") << "no such table";
        QTest::newRow("export flag") << inPreferences("DROP TABLE export_enabled")
                                     << Step([](ChannelManager &m, const QString &) {
                                            m.setExportEnabled(engineSpeed, true);
                                        })
                                     << notSaved("export_enabled") << "no such table";
        // The %1 stands for the home folder, which is not known while the rows are built, as
        // init() creates it afterwards. The test fills it in.
        QTest::newRow("preference file not writable")
                << nothing << Step([](ChannelManager &m, const QString &home) {
                       m.writePreferencesToFile(QUrl::fromLocalFile(
                               home + QStringLiteral("/no such folder/mine.tvpref")));
                   })
                << "The channel preferences could not be saved: %1/no such folder/mine.tvpref "
                   "could not be written (No such file or directory)"
                << "Could not write the channel preferences to";
        QTest::newRow("preference file missing")
                << nothing << Step([](ChannelManager &m, const QString &home) {
                       m.readPreferencesFromFile(
                               QUrl::fromLocalFile(home + QStringLiteral("/missing.tvpref")));
                   })
                << "The channel preferences could not be read from %1/missing.tvpref."
                << "Could not read the channel preferences from";
    }

    void databaseErrorsReachTheUser()
    {
        using Step = std::function<void(ChannelManager &, const QString &home)>;
        QFETCH(Step, damage);
        QFETCH(Step, act);
        QFETCH(QString, told);
        QFETCH(QString, detail);
        auto m = loaded();
        // Records one sample of each kind of preference, so a change that was shown but not stored
        // would be noticed at the end.
        const QString shown = m->units(vehicleSpeed) + u' ' + m->units(coolantTemp) + u' ' +
                QString::number(m->decPlaces(engineSpeed)) + u' ' +
                QString::number(m->lowpassFrequency(engineSpeed)) + u' ' +
                QString::number(m->exportEnabled(engineSpeed));
        // Done after loading, so the manager works on a catalogue that it read in good order and
        // meets the damage during the step itself.
        damage(*m, m_home->path());

        TestSupport::LogCapture log;
        act(*m, m_home->path());
        // Uses replace() instead of arg(), because most of the texts contain no %1 and arg() would
        // warn about that.
        QCOMPARE(log.userFailures(),
                 QStringList { QString(told).replace(QStringLiteral("%1"), m_home->path()) });
        QVERIFY2(log.contains(detail), qPrintable(log.lines().join(u'\n')));
        // What failed changed nothing the user sees.
        QCOMPARE(m->units(vehicleSpeed) + u' ' + m->units(coolantTemp) + u' ' +
                         QString::number(m->decPlaces(engineSpeed)) + u' ' +
                         QString::number(m->lowpassFrequency(engineSpeed)) + u' ' +
                         QString::number(m->exportEnabled(engineSpeed)),
                 shown);
        QCOMPARE(m->name(engineSpeed), QStringLiteral("Engine Speed"));
    }

    void incompleteCatalogueSaysSo()
    {
        // A catalogue file from before the checks on arrival, whose unit conversions are missing:
        // the channels load, the conversions do not, and the user hears of it once.
        const QString db = m_home->path() + QStringLiteral("/no conversions.db");
        // A copy is damaged, since the fixture is shared by the other tests.
        QVERIFY(QFile::copy(QStringLiteral(FIXTURE_CHANNELS_DB), db));
        // QFile::copy() also copies the permissions, so the copy of a read-only fixture could not
        // be altered without this.
        QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(sqlite(db, QStringLiteral("DROP VIEW unit_conversions_all")), QString());
        {
            TestSupport::LogCapture log;
            auto m = loaded(db);
            QCOMPARE(log.userFailures(),
                     QStringList { QStringLiteral("The channel database could not be read whole; "
                                                  "some channels, units or preferences may be "
                                                  "missing.") });
            QVERIFY(log.contains(QStringLiteral("no such table: unit_conversions_all")));
            QCOMPARE(m->name(engineSpeed), QStringLiteral("Engine Speed"));
        }
        // The catalogue that reads whole says nothing.
        TestSupport::LogCapture quiet;
        // Runs in the same home as the damaged catalogue; loaded() replaces that file with the
        // intact fixture first.
        auto m = loaded();
        QCOMPARE(quiet.userFailures() + quiet.userNotices(), QStringList());
    }

    void sqlConsole()
    {
        auto m = loaded();
        QSignalSpy error(m.get(), &ChannelManager::sqlErrorChanged);
        m->sqlQuery(QStringLiteral("select name, units from display_base where base_id = 1204"));
        QCOMPARE(m->sqlError(), QStringLiteral("OK"));
        QCOMPARE(m->queryResult()->rowCount(), 4);
        QCOMPARE(m->queryResult()->headerData(1, Qt::Horizontal).toString(),
                 QStringLiteral("units"));
        // The preferences are attached to the same connection, so the console reaches them under
        // the name prefs beside the channel tables.
        m->sqlQuery(QStringLiteral("select * from prefs.units_override"));
        QCOMPARE(m->sqlError(), QStringLiteral("OK"));
        // The second query succeeded too, but the text stayed "OK", and the signal is emitted on a
        // change only.
        QCOMPARE(error.size(), 1);

        m->sqlQuery(QStringLiteral("select nonsense from nowhere"));
        QVERIFY(m->sqlError().contains(QStringLiteral("nowhere")));
        // A failed query clears the table, so the rows of the previous query cannot be mistaken
        // for its result.
        QCOMPARE(m->queryResult()->rowCount(), 0);
        m->sqlQuery(QStringLiteral("select 1"));
        QCOMPARE(m->sqlError(), QStringLiteral("OK"));
        // The three changes are to "OK", to the error and back to "OK".
        QCOMPARE(error.size(), 3);
    }

    void contextLookup()
    {
        auto m = loaded();
        QObject plain;
        // An object that was not created by QML has no context to search; both this and a null
        // object give a null pointer rather than an error, so callers have to check.
        QCOMPARE(channelManagerFromContext(&plain), nullptr);
        QCOMPARE(channelManagerFromContext(nullptr), nullptr);
    }
};

// Starts the tests with a QCoreApplication, so they run without a display. The include that
// follows is needed because the class with Q_OBJECT is defined in a source file and its generated
// code has no other place to be compiled.
QTEST_GUILESS_MAIN(TestChannelManager)
#include "tst_channelmanager.moc"
