/*
 * Keeps the user's channel preferences in a database of their own, attached as prefs to the main
 * connection. attach must have succeeded on the default connection before the setters and
 * exportedChannels can work, as their statements name prefs tables and setUnitOverride also reads
 * the main database's units. Failed writes leave their text in m_lastError. A replacement file
 * takes another path: stage writes it to a temporary file and has acceptable examine it there.
 */
#include "preferencestore.h"

#include "databasefile.h"
#include "wholefilereader.h"
#include "wholefilewriter.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

namespace {

// These names must agree with the tables attach creates and the cases of columnsOf: acceptable
// refuses a file with a table that is not listed here.
const QStringList preferenceTables = {
    QStringLiteral("units_override"),
    QStringLiteral("lowpass_filter_override"),
    QStringLiteral("decimal_places_override"),
    QStringLiteral("export_enabled"),
};

// The columns the catalogue reads from each table; a table without them would fail every load.
QStringList columnsOf(const QString &table)
{
    if (table == u"units_override")
        return { QStringLiteral("channel_base_id"), QStringLiteral("units_id") };
    if (table == u"lowpass_filter_override")
        return { QStringLiteral("channel_base_id"), QStringLiteral("lowpass_frequency_hz") };
    if (table == u"decimal_places_override")
        return { QStringLiteral("channel_base_id"), QStringLiteral("dec_places_offset") };
    // What remains is export_enabled, since the caller passes only names found in
    // preferenceTables.
    return { QStringLiteral("channel_id") };
}
}

bool PreferenceStore::attach(QSqlQuery &query) const
{
    query.prepare(QStringLiteral("ATTACH DATABASE :path AS prefs"));
    // Binding the path spares quoting it, whatever characters it holds.
    query.bindValue(QStringLiteral(":path"), m_path);
    if (!query.exec()) {
        qInfo() << "Prefs attach failed" << query.lastQuery() << query.lastError().text();
        return false;
    }
    // Tables already there keep their rows and their columns, whatever those are. Wrong columns
    // would therefore go unnoticed here, which is why acceptable looks at them beforehand.
    static const char *const createStatements[] = {
        "CREATE TABLE IF NOT EXISTS prefs.units_override (     channel_base_id INTEGER PRIMARY KEY "
        "      "
        "                      NOT NULL,     units_id         INTEGER NOT NULL )",
        "CREATE TABLE IF NOT EXISTS prefs.lowpass_filter_override (channel_base_id INTEGER PRIMARY "
        "KEY NOT "
        "NULL, lowpass_frequency_hz REAL NOT NULL )",
        "CREATE TABLE IF NOT EXISTS prefs.decimal_places_override (channel_base_id INTEGER PRIMARY "
        "KEY NOT "
        "NULL, dec_places_offset INTEGER NOT NULL )",
        "CREATE TABLE IF NOT EXISTS prefs.export_enabled (channel_id INTEGER PRIMARY KEY NOT NULL "
        ")",
    };
    for (const char *statement : createStatements) {
        if (!query.exec(QString::fromLatin1(statement))) {
            qInfo() << "Prefs create table failed" << query.lastQuery() << query.lastError().text();
            return false;
        }
    }
    return true;
}

// Runs one statement with its named values on the default connection. True means that the
// statement ran, not that it changed a row; success also clears the last error.
bool PreferenceStore::exec(const QString &statement, const Bindings &bindings) const
{
    QSqlQuery query(QSqlDatabase::database());
    query.prepare(statement);
    // A name is bound once even where the statement uses it twice, as :unit_name in
    // setUnitOverride.
    for (const auto &[name, value] : bindings)
        query.bindValue(name, value);
    if (query.exec()) {
        m_lastError.clear();
        return true;
    }
    qInfo() << query.lastError().text();
    m_lastError = query.lastError().databaseText();
    return false;
}

bool PreferenceStore::setUnitOverride(uint baseId, const QString &unitSymbol) const
{
    // The symbol is turned into its id by the SELECT. An unknown symbol selects no row, so nothing
    // is inserted, an earlier override stays and the result is still true.
    return exec(QStringLiteral("INSERT INTO prefs.units_override (channel_base_id, units_id) "
                               "SELECT :channel_base_id, id FROM units WHERE symbol=:unit_name "
                               "ON CONFLICT(channel_base_id) DO UPDATE SET "
                               "units_id=(SELECT id FROM units WHERE symbol=:unit_name)"),
                { { QStringLiteral(":channel_base_id"), baseId },
                  { QStringLiteral(":unit_name"), unitSymbol } });
}

bool PreferenceStore::setDecimalPlacesOffset(uint baseId, int offset) const
{
    // The base id is the primary key, so a channel has at most one row: offset 1 followed by
    // offset 2 for the same channel leaves a single row with 2.
    return exec(QStringLiteral("INSERT INTO prefs.decimal_places_override (channel_base_id, "
                               "dec_places_offset) SELECT :channel_base_id, :dec_places_offset "
                               "ON CONFLICT(channel_base_id) DO UPDATE SET "
                               "dec_places_offset=:dec_places_offset"),
                { { QStringLiteral(":channel_base_id"), baseId },
                  { QStringLiteral(":dec_places_offset"), offset } });
}

bool PreferenceStore::clearDecimalPlaces(uint baseId) const
{
    // Deleting an override that does not exist succeeds too, so callers need not ask first.
    return exec(QStringLiteral("DELETE FROM prefs.decimal_places_override WHERE "
                               "channel_base_id=:channel_base_id"),
                { { QStringLiteral(":channel_base_id"), baseId } });
}

bool PreferenceStore::setLowpassFilter(uint baseId, double frequencyHz) const
{
    return exec(QStringLiteral("INSERT INTO prefs.lowpass_filter_override (channel_base_id, "
                               "lowpass_frequency_hz) SELECT :channel_base_id, "
                               ":lowpass_frequency_hz ON CONFLICT(channel_base_id) DO UPDATE "
                               "SET lowpass_frequency_hz=:lowpass_frequency_hz"),
                { { QStringLiteral(":channel_base_id"), baseId },
                  { QStringLiteral(":lowpass_frequency_hz"), frequencyHz } });
}

bool PreferenceStore::clearLowpassFilter(uint baseId) const
{
    return exec(QStringLiteral("DELETE FROM prefs.lowpass_filter_override WHERE "
                               "channel_base_id=:channel_base_id"),
                { { QStringLiteral(":channel_base_id"), baseId } });
}

bool PreferenceStore::clearAllLowpassFilters() const
{
    return exec(QStringLiteral("DELETE FROM prefs.lowpass_filter_override"), {});
}

bool PreferenceStore::setExportEnabled(uint channelId, bool enabled) const
{
    QSqlQuery query(QSqlDatabase::database());
    // The presence of a row is the setting itself. OR IGNORE makes enabling twice harmless, and
    // disabling a channel that has no row succeeds as well.
    query.prepare(enabled ? QStringLiteral("INSERT OR IGNORE INTO prefs.export_enabled (channel_id) "
                                           "VALUES (:id)")
                          : QStringLiteral("DELETE FROM prefs.export_enabled WHERE channel_id = :id"));
    query.bindValue(QStringLiteral(":id"), channelId);
    if (query.exec())
        return true;
    qInfo() << "Failed to set export enabled for channel" << channelId << query.lastError().text();
    m_lastError = query.lastError().databaseText();
    return false;
}

std::optional<QSet<uint>> PreferenceStore::exportedChannels() const
{
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT channel_id FROM prefs.export_enabled"))) {
        qInfo() << "Failed to get exported channels" << query.lastError().text();
        // No value means the query failed; an empty set means that no channel is enabled. Callers
        // must keep the two apart.
        return std::nullopt;
    }
    QSet<uint> channels;
    while (query.next())
        channels.insert(query.value(0).toUInt());
    return channels;
}

QByteArray PreferenceStore::fileData() const
{
    // Whole or nothing: a part of the database is no database.
    QString error;
    const std::optional<QByteArray> bytes = WholeFileReader::read(m_path, &error);
    if (!bytes)
        qInfo().noquote() << "Channel preferences not read:" << error;
    // A failed read gives an empty array, the same as an empty file; only the log tells them
    // apart.
    return bytes.value_or(QByteArray());
}

bool PreferenceStore::acceptable(const QString &path, QString *reason)
{
    // The connection name is fixed, so checks must run one after another: adding a connection
    // under a name in use replaces the earlier one.
    return DatabaseFile::check(
            path, QStringLiteral("lumaret-preferences-check"), reason,
            [](QSqlQuery &query, QString *why) {
                if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()) {
                    *why = query.lastError().text();
                    return false;
                }
                // quick_check answers with the single row "ok", or with rows that describe damage,
                // of which the first becomes the reason.
                if (query.value(0).toString() != u"ok") {
                    *why = query.value(0).toString();
                    return false;
                }
                if (!query.exec(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master"))) {
                    *why = query.lastError().text();
                    return false;
                }
                QStringList tables;
                while (query.next()) {
                    const QString type = query.value(0).toString();
                    const QString name = query.value(1).toString();
                    const QString table = query.value(2).toString();
                    const QString sql = query.value(3).toString();
                    const bool internal = name.startsWith(QLatin1String("sqlite_"));
                    // Refused unless a branch below accepts it, so views and triggers fail even
                    // when they belong to a preference table.
                    bool acceptable = false;
                    if (type == u"table") {
                        // SQLite reserves the sqlite_ prefix for its own tables, so these pass. A
                        // virtual table is refused even under one of the expected names, because
                        // its contents come from a module.
                        acceptable = internal ||
                                (preferenceTables.contains(name) &&
                                 !sql.trimmed().startsWith(QLatin1String("CREATE VIRTUAL"),
                                                           Qt::CaseInsensitive));
                        // Names are gathered first and looked into later, because running another
                        // statement on this query would end the listing. A missing table is no
                        // reason to refuse: attach creates it.
                        if (acceptable && !internal)
                            tables.append(name);
                    } else if (type == u"index") {
                        // An index is judged by its table, not its name, which lets through those
                        // SQLite makes by itself.
                        acceptable = preferenceTables.contains(table);
                    }
                    if (!acceptable) {
                        *why = QStringLiteral("unexpected %1 \"%2\"").arg(type, name);
                        return false;
                    }
                }
                // The names are among our four, so they need no quoting.
                for (const QString &table : std::as_const(tables)) {
                    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
                        *why = query.lastError().text();
                        return false;
                    }
                    QStringList present;
                    // Column 1 of table_info holds the column's name.
                    while (query.next())
                        present.append(query.value(1).toString());
                    for (const QString &column : columnsOf(table)) {
                        // Further columns are accepted. The comparison minds upper and lower case,
                        // so "Units_ID" does not count as units_id.
                        if (!present.contains(column)) {
                            *why = QStringLiteral("%1 has no column %2").arg(table, column);
                            return false;
                        }
                    }
                }
                return true;
            });
}

// Writes the contents to the writer's temporary file and checks them there. The writer stays with
// the caller, and nothing here puts the file in its final place. The reason must not be null, as a
// refusal writes to it.
bool PreferenceStore::stage(const QByteArray &contents, WholeFileWriter &file, QString *reason) const
{
    // This look at the first bytes comes before anything is written, so contents of another kind
    // never reach the disk.
    if (!DatabaseFile::looksLikeSqlite(contents)) {
        *reason = QStringLiteral("not an SQLite database");
        return false;
    }
    if (!file.open() || !file.write(contents)) {
        *reason = file.errorString();
        return false;
    }
    // Empty contents skip the check: SQLite takes an empty file for a database without tables,
    // which attach then fills. Other contents are checked only after writing, because SQLite opens
    // them by path.
    return contents.isEmpty() || acceptable(file.temporaryPath(), reason);
}

bool PreferenceStore::exportTo(const QString &path, QString *error) const
{
    return WholeFileWriter::replace(path, fileData(), error);
}
