// Catalogue load of the 6,000-channel development database, beside the sqlite3 command-line tool
// running the same statements over the same file; and the cost of one displayValue call.

#include "channelmanager.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The statements one catalogue load runs, in its order, for a database whose display_base has
// every optional column.
QString loadScript(const QString &preferences)
{
    // The %1 marks in this statement are filled by replace, and it is joined to the script only
    // after .arg(preferences) has run, so that call meets just the %1 of the ATTACH line. The LEFT
    // JOINs keep channels that have no override, with null in the override columns.
    const QString select =
            QStringLiteral("select %1.qualified_id, %1.name, %1.abbreviation, %1.units, "
                           "%1.units_id, %1.dec_places, %1.interpolate, "
                           "%1.lowpass_frequency_hz, %1.is_event, %1.is_string, %1.is_runtime, "
                           "%1.display_min, %1.display_max, "
                           "%1.warning_min, %1.warning_max, %1.never_stale, %1.category, "
                           "%1.quantity, %1.variable_name, "
                           "%1.enumeration_text, prefs.units_override.units_id override_units_id, "
                           "prefs.decimal_places_override.dec_places_offset dec_places_offset, "
                           "%1.access_level, "
                           "prefs.lowpass_filter_override.lowpass_frequency_hz "
                           "lowpass_frequency_override_hz from %1 LEFT JOIN "
                           "prefs.units_override on %1.base_id = "
                           "prefs.units_override.channel_base_id LEFT JOIN "
                           "prefs.lowpass_filter_override on %1.base_id = "
                           "prefs.lowpass_filter_override.channel_base_id LEFT JOIN "
                           "prefs.decimal_places_override on %1.base_id = "
                           "prefs.decimal_places_override.channel_base_id;")
                    .replace(QLatin1String("%1"), QLatin1String("display_base"));
    // The order matters: prefs must be attached before its tables are created, and the tables must
    // exist before the joins and the last select read them, even when the preferences database is
    // new.
    return QStringLiteral(
                   "PRAGMA trusted_schema=OFF;\n"
                   "ATTACH DATABASE '%1' AS prefs;\n"
                   "CREATE TABLE IF NOT EXISTS prefs.units_override (channel_base_id INTEGER "
                   "PRIMARY KEY NOT NULL, units_id INTEGER NOT NULL);\n"
                   "CREATE TABLE IF NOT EXISTS prefs.lowpass_filter_override (channel_base_id "
                   "INTEGER PRIMARY KEY NOT NULL, lowpass_frequency_hz REAL NOT NULL);\n"
                   "CREATE TABLE IF NOT EXISTS prefs.decimal_places_override (channel_base_id "
                   "INTEGER PRIMARY KEY NOT NULL, dec_places_offset INTEGER NOT NULL);\n"
                   "CREATE TABLE IF NOT EXISTS prefs.export_enabled (channel_id INTEGER PRIMARY "
                   "KEY NOT NULL);\n"
                   "select id, symbol from units;\n"
                   "select from_unit, to_unit, offset_pre_multiply, multiplier, "
                   "offset_post_multiply, precision_adjust from unit_conversions_all;\n"
                   "SELECT name FROM sqlite_master WHERE type='table' AND name='enums';\n"
                   "SELECT id, name, definition FROM enums;\n"
                   "SELECT name FROM sqlite_master WHERE type='view';\n"
                   "PRAGMA table_info(display_base);\n")
                   .arg(preferences) +
            select + QStringLiteral("\nSELECT channel_id FROM prefs.export_enabled;\n");
}

// The setup the benchmarks share: a manager over its own copy of the large database, loaded once
// before any timing starts.
struct Catalogue
{
    // Declared before the manager, so it is destroyed after it and the folder outlives the
    // manager's use of the files.
    QTemporaryDir home;
    std::unique_ptr<ChannelManager> manager;

    Catalogue()
    {
        // Set before the manager is made, so that paths derived from HOME lead into the temporary
        // folder. It stays changed for the whole process until the next Catalogue replaces it.
        qputenv("HOME", home.path().toLocal8Bit());
        manager =
                std::make_unique<ChannelManager>(QStringLiteral("display_"), QStringLiteral("en"));
        // Works on a copy, so the fixture stays as it is. QFile::copy does not overwrite, so the
        // target must not exist yet.
        QFile::copy(QStringLiteral(FIXTURE_CHANNELS_LARGE_DB), manager->channelsDatabasePath());
        manager->loadFixedChannelsFromDatabaseFile();
    }
};

// Times repeated loads into one manager; the first load has already happened in Catalogue's
// constructor and is not part of the result.
void BM_CatalogueLoad(benchmark::State &state)
{
    Catalogue c;
    for (auto _ : state)
        c.manager->loadFixedChannelsFromDatabaseFile();
    // One row of the model is not counted as a channel: 6,001 rows report 6,000.
    state.counters["channels"] = double(c.manager->fixedChannelsAndEvents()->rowCount() - 1);
}
BENCHMARK(BM_CatalogueLoad)->Unit(benchmark::kMillisecond);

// The baseline for BM_CatalogueLoad. Each iteration also pays for starting the process and piping
// in the script. The statements run in a child process, so compare the wall time: this process's
// CPU time does not include them.
void BM_Sqlite3SameStatements(benchmark::State &state)
{
    Catalogue c;
    const QByteArray script = loadScript(c.manager->preferencesDatabasePath()).toUtf8();
    for (auto _ : state) {
        QProcess sqlite;
        // The rows are still formatted by sqlite3 but dropped, so reading them back adds nothing
        // to the time.
        sqlite.setStandardOutputFile(QProcess::nullDevice());
        sqlite.start(QStringLiteral("sqlite3"),
                     { QStringLiteral("-batch"), c.manager->channelsDatabasePath() });
        sqlite.write(script);
        // sqlite3 reads statements until its input ends; without this it would keep waiting and
        // the wait below would time out.
        sqlite.closeWriteChannel();
        // A program that could not be started also ends up here, because waitForFinished then
        // returns false.
        if (!sqlite.waitForFinished(60000) || sqlite.exitCode() != 0) {
            // SkipWithError only marks the run as failed; the break is what leaves the loop.
            state.SkipWithError("sqlite3 failed");
            break;
        }
    }
}
BENCHMARK(BM_Sqlite3SameStatements)->Unit(benchmark::kMillisecond);

// Runs once in the stored unit and once with a unit override, so the difference between the two is
// the cost of the conversion.
void BM_DisplayValue(benchmark::State &state)
{
    Catalogue c;
    const bool converted = state.range(0) != 0;
    // Expansion temperatures, stored in °C; shown in °F when converted.
    const TavrelId::Raw id = c.manager->findChannelIdByVariableName(QStringLiteral("exp1_temp_1"));
    // Set before the loop, so only its effect on displayValue is timed. With it, 87.25 °C
    // corresponds to 189.05 °F.
    if (converted)
        c.manager->setUnitOverride(TavrelId(id).baseId(), QStringLiteral("°F"));
    const QVariant value(87.25);
    // DoNotOptimize keeps the compiler from dropping a call whose result is not used.
    for (auto _ : state)
        benchmark::DoNotOptimize(c.manager->displayValue(id, value));
    // Made after the timed loop: the label shows the text that was produced, so a missing
    // conversion can be seen in the report.
    state.SetLabel(c.manager->displayValue(id, value).toStdString());
}
BENCHMARK(BM_DisplayValue)->Arg(0)->Arg(1)->ArgNames({ "converted" });

// The same measurement with an integer value; the label shows what displayValue makes of 2.
void BM_DisplayValueEnumeration(benchmark::State &state)
{
    Catalogue c;
    const TavrelId::Raw id = c.manager->findChannelIdByVariableName(QStringLiteral("exp1_outst_1"));
    const QVariant value(2);
    for (auto _ : state)
        benchmark::DoNotOptimize(c.manager->displayValue(id, value));
    state.SetLabel(c.manager->displayValue(id, value).toStdString());
}
BENCHMARK(BM_DisplayValueEnumeration);

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumaret"));
    // Test mode keeps the standard locations apart from the user's real ones. It and the two names
    // above shape those paths, so they are set before any Catalogue is made.
    QStandardPaths::setTestModeEnabled(true);
    // The catalogue's progress lines would otherwise be part of what is measured.
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    // Takes the benchmark library's own options out of argc and argv; it must come before the
    // benchmarks run, since those options choose which ones do.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
