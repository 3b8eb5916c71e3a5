/*
 * Checks whether a channel database can serve the catalogue, and turns its rows into enumerations,
 * channel records and preference values. Both the check and the load go by the same view names,
 * the caller's prefix followed by base or base_tr, so usable() has to ask for whatever
 * readChannels() cannot do without. The readers share no state: each runs its own forward-only
 * query on the connection it is given. readChannels() and readPreference() join tables of the
 * preference database, which must already be attached to that connection as prefs.
 */
#include "channeldatabase.h"

#include "enumparser.h"
#include "tavrelenum.h"

#include <QElapsedTimer>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Column positions of a result, looked up once by name.
class Columns
{
public:
    // Keeps its own copy of the record, so the positions can still be looked up while the query
    // moves on through its rows.
    explicit Columns(const QSqlRecord &record) : m_record(record) { }
    // Gives -1 for a name the result does not have; QSqlQuery::value() then yields an invalid
    // value, which converts to 0, false or an empty string.
    int operator()(const char *name) const { return m_record.indexOf(QLatin1String(name)); }

private:
    QSqlRecord m_record;
};

// A NULL in the column becomes an empty string, so callers test for emptiness only.
QString text(const QSqlQuery &query, int column)
{
    return query.value(column).toString().trimmed();
}

// The columns the catalogue selects from its channel view; a view that lacks one loads no
// channels at all.
const QStringList &channelColumns()
{
    // Built on the first call and shared afterwards. A column that readChannels() selects
    // unconditionally from the view, or joins on, must be listed here, or a file without it passes
    // the check and then fails to load. never_stale is left out because the load copes without it.
    static const QStringList columns {
        QStringLiteral("qualified_id"),
        QStringLiteral("base_id"),
        QStringLiteral("name"),
        QStringLiteral("abbreviation"),
        QStringLiteral("units"),
        QStringLiteral("units_id"),
        QStringLiteral("dec_places"),
        QStringLiteral("interpolate"),
        QStringLiteral("lowpass_frequency_hz"),
        QStringLiteral("is_event"),
        QStringLiteral("is_string"),
        QStringLiteral("is_runtime"),
        QStringLiteral("display_min"),
        QStringLiteral("display_max"),
        QStringLiteral("warning_min"),
        QStringLiteral("warning_max"),
        QStringLiteral("category"),
        QStringLiteral("quantity"),
        QStringLiteral("variable_name"),
        QStringLiteral("enumeration_text"),
    };
    return columns;
}

// A name of the file's own text as an SQL identifier: quoted, never spliced as SQL.
QString identifier(QString name)
{
    // Doubling the quotes keeps a quote inside the name from ending the identifier: a"b becomes
    // "a""b".
    name.replace(u'"', QStringLiteral("\"\""));
    return u'"' + name + u'"';
}

// Lists the columns with table_info and compares them with the needed ones by exact,
// case-sensitive name. SQLite answers with no rows for a view that does not exist, so such a view
// is reported as lacking the first needed column. The caller's query is reused, and any result it
// still held is lost.
bool hasColumns(QSqlQuery &query, const QString &view, const QStringList &needed, QString *reason)
{
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(identifier(view)))) {
        *reason = query.lastError().text();
        return false;
    }
    QSet<QString> present;
    // Field 1 of a table_info row is the column's name; field 0 is its position.
    while (query.next())
        present.insert(query.value(1).toString());
    for (const QString &column : needed) {
        if (!present.contains(column)) {
            *reason = QStringLiteral("%1 has no column %2").arg(view, column);
            return false;
        }
    }
    return true;
}

// Asks for a single row with a nonzero id, as readChannels() drops rows whose id is 0. A view
// holding only such rows counts as empty, and so does one whose ids are all NULL, because NULL <>
// 0 is not true in SQL.
bool holdsChannels(QSqlQuery &query, const QString &view, QString *reason)
{
    if (!query.exec(QStringLiteral("SELECT 1 FROM %1 WHERE qualified_id <> 0 LIMIT 1")
                            .arg(identifier(view)))) {
        *reason = query.lastError().text();
        return false;
    }
    if (!query.next()) {
        *reason = QStringLiteral("%1 holds no channels").arg(view);
        return false;
    }
    return true;
}

}

namespace ChannelDatabase {

// Goes from the general to the particular: the integrity of the file, then every view, then the
// names, columns and rows the catalogue needs. The first failure ends the check with its text in
// reason. All steps run on the one query passed in, so each result is read out completely before
// the next statement replaces it.
bool usable(QSqlQuery &query, const QString &viewPrefix, QString *reason)
{
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()) {
        *reason = query.lastError().text();
        return false;
    }
    // quick_check answers with the single row "ok" for a sound file, otherwise with one row per
    // problem. The first row has already been fetched by the test above, so it starts the list and
    // the loop adds the rest.
    if (query.value(0).toString() != u"ok") {
        QStringList problems { query.value(0).toString() };
        while (query.next())
            problems.append(query.value(0).toString());
        *reason = problems.join(u'\n');
        return false;
    }
    // The names are collected first because counting a view's rows runs on the same query and
    // would end this listing.
    QStringList views;
    QStringList tables;
    if (!query.exec(QStringLiteral(
                "SELECT type, name FROM sqlite_master WHERE type IN ('view', 'table')"))) {
        *reason = query.lastError().text();
        return false;
    }
    while (query.next())
        (query.value(0).toString() == u"view" ? views : tables).append(query.value(1).toString());
    for (const QString &view : std::as_const(views)) {
        // Counting makes SQLite step through the whole view, which brings out errors that
        // preparing the statement alone would not show, such as a conversion failing in a late
        // row. The count itself is not used.
        if (!query.exec(QStringLiteral("SELECT count(*) FROM %1").arg(identifier(view))) ||
            !query.next()) {
            *reason = query.lastError().text();
            return false;
        }
    }

    // The base name may belong to a table as well as to a view, since a SELECT and table_info
    // treat both alike.
    const QString base = viewPrefix + QStringLiteral("base");
    if (!views.contains(base) && !tables.contains(base)) {
        *reason = QStringLiteral("no view %1").arg(base);
        return false;
    }
    if (!hasColumns(query, base, channelColumns(), reason) || !holdsChannels(query, base, reason))
        return false;
    const QString translated = viewPrefix + QStringLiteral("base_tr");
    // A missing translated view is no fault, as the load then falls back to the base one. Only
    // views are looked at, just as readChannels() and countChannels() recognise the translated one
    // only by type 'view'.
    if (views.contains(translated)) {
        // With a translated view the load always selects access_level and always filters by
        // language_code; for the base view it can replace a missing access_level by 0 and needs no
        // language.
        const QStringList needed = channelColumns() +
                QStringList { QStringLiteral("access_level"), QStringLiteral("language_code") };
        if (!hasColumns(query, translated, needed, reason) ||
            !holdsChannels(query, translated, reason))
            return false;
    }
    return true;
}

// Looks at main only, so the tables of an attached preference database do not count. A failed
// query gives false: a file that cannot be read is not taken for a fresh one, and the failures
// that follow are still reported by the caller.
bool isEmpty(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    return query.exec(QStringLiteral("SELECT count(*) FROM main.sqlite_master")) && query.next() &&
            query.value(0).toInt() == 0;
}

// Empties out before anything can fail, so no entries of a former database survive a Missing or
// Failed result. The table is looked up first to tell a database without enumerations from one
// whose enums cannot be read.
TableRead readEnumerations(const QSqlDatabase &db, ChannelRecords::Enumerations &out)
{
    out = {};
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral(
                "SELECT name FROM sqlite_master WHERE type='table' AND name='enums'"))) {
        qInfo() << "Failed to check for enums table:" << query.lastError().text();
        return TableRead::Failed;
    }
    if (!query.next()) {
        qInfo() << "Enums table does not exist in database";
        return TableRead::Missing;
    }
    qInfo() << "Enums table found, querying data...";
    if (!query.exec(QStringLiteral("SELECT id, name, definition FROM enums"))) {
        qInfo() << "Failed to load enums from database:" << query.lastError().text();
        return TableRead::Failed;
    }
    const Columns column(query.record());
    const int idColumn = column("id");
    const int nameColumn = column("name");
    const int definitionColumn = column("definition");
    int loaded = 0;
    while (query.next()) {
        const uint id = query.value(idColumn).toUInt();
        const QString name = text(query, nameColumn);
        const QString definition = text(query, definitionColumn);
        // An id that is NULL or not a number converts to 0 and is skipped here together with an id
        // of 0.
        if (id == 0 || definition.isEmpty()) {
            qInfo() << "Skipping enum with ID" << id << "(empty definition)";
            continue;
        }
        QMap<int, QString> values;
        QMap<int, QString> shortNames;
        for (const EnumParser::Entry &e : EnumParser::parse(definition)) {
            // Inserting replaces an earlier label, so when a definition gives the same value twice
            // the later entry holds.
            values.insert(e.value, e.name);
            if (!e.shortName.isEmpty())
                shortNames.insert(e.value, e.shortName);
        }
        // The key is the id reduced by NumberMask, while the fallback name shows the full id: an
        // enumeration with id 7 and no name is called "Enum 7".
        const uint key = id & TavrelEnum::NumberMask;
        out.values.insert(key, values);
        if (!shortNames.isEmpty())
            out.shortNames.insert(key, shortNames);
        out.names.insert(key, name.isEmpty() ? QStringLiteral("Enum %1").arg(id) : name);
        ++loaded;
    }
    qInfo() << "Loaded" << loaded << "fixed enums from database";
    return TableRead::Read;
}

// Chooses the view and filters the rows as readChannels() does, but joins no preferences, which
// makes it the cheaper statement. The result is a total to set against the rows that were loaded.
std::optional<qint64> countChannels(const QSqlDatabase &db, const QString &viewPrefix,
                                    const QString &language)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The view readChannels reads: the translated one where the database has it.
    const QString translatedView = viewPrefix + QStringLiteral("base_tr");
    if (!query.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='view' "
                                      "AND name = :view")))
        return std::nullopt;
    query.bindValue(QStringLiteral(":view"), translatedView);
    if (!query.exec() || !query.next())
        return std::nullopt;
    const bool translated = query.value(0).toInt() > 0;
    // The view names are ours (the catalogue's prefix), never outside text.
    const QString statement = translated
            ? QStringLiteral("SELECT count(*) FROM %1 WHERE qualified_id <> 0 "
                             "AND language_code = :language")
                      .arg(translatedView)
            : QStringLiteral("SELECT count(*) FROM %1base WHERE qualified_id <> 0")
                      .arg(viewPrefix);
    if (!query.prepare(statement))
        return std::nullopt;
    // The base statement has no :language placeholder, so the value is bound only for the
    // translated view.
    if (translated)
        query.bindValue(QStringLiteral(":language"), language);
    if (!query.exec() || !query.next()) {
        qInfo() << "Counting the channels failed:" << query.lastError().text();
        return std::nullopt;
    }
    return query.value(0).toLongLong();
}

// Finds out which views and optional columns exist, puts together a statement that fits them, and
// turns each row into a record. Fields that depend on the unit table, such as unitsId, units and
// decPlaces, are not filled here and wait for the caller to resolve them.
QList<ChannelDefinition> readChannels(const QSqlDatabase &db, const QString &viewPrefix,
                                      const QString &language, bool *read)
{
    // Clears the caller's flag, if one was given, and supplies the empty list for the early
    // returns. The flag is never set to true here, so the caller must start it as true.
    const auto failed = [read] {
        if (read)
            *read = false;
        return QList<ChannelDefinition>();
    };
    qInfo() << "Loading new channels" << viewPrefix;
    QElapsedTimer timer;
    timer.start();

    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='view'"))) {
        qInfo() << "Failed to get view data" << query.lastError().text();
        return failed();
    }
    const QString translatedView = viewPrefix + QStringLiteral("base_tr");
    bool translated = false;
    while (query.next()) {
        if (query.value(0).toString() == translatedView)
            translated = true;
    }
    qInfo() << "Channel database supports translations" << translated;

    // The view name is ours (the catalogue's prefix), never outside text.
    const QString view = viewPrefix + QStringLiteral("base");
    // The columns are looked up in the base view even when the rows will come from the translated
    // one. A never_stale column found here is therefore selected from the translated view too and
    // has to exist there.
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(view))) {
        qInfo() << query.lastError().text();
        return failed();
    }
    bool hasAccessLevel = false;
    bool hasLowpass = false;
    bool hasNeverStale = false;
    {
        const int nameColumn = query.record().indexOf(QStringLiteral("name"));
        while (query.next()) {
            const QString column = query.value(nameColumn).toString();
            // A view with access levels is taken to come with the low-pass override as well, so
            // this one column switches on both.
            if (column == u"access_level")
                hasAccessLevel = hasLowpass = true;
            else if (column == u"lowpass_frequency_hz")
                hasLowpass = true;
            else if (column == u"never_stale")
                hasNeverStale = true;
        }
    }

    // Each piece keeps %1 in place of the view name until the statement is complete; the
    // replacement further down fills in every occurrence at once. A new piece must not use %1 for
    // anything else.
    QString statement = QStringLiteral("select %1.qualified_id, %1.name, %1.abbreviation, "
                                       "%1.units, %1.units_id, %1.dec_places, %1.interpolate, "
                                       "%1.lowpass_frequency_hz, %1.is_event, %1.is_string, "
                                       "%1.is_runtime, %1.display_min, %1.display_max, "
                                       "%1.warning_min, %1.warning_max, ");
    if (hasNeverStale)
        statement += QStringLiteral("%1.never_stale, ");
    statement +=
            QStringLiteral("%1.category, %1.quantity, %1.variable_name, %1.enumeration_text, "
                           "prefs.units_override.units_id "
                           "override_units_id, prefs.decimal_places_override.dec_places_offset "
                           "dec_places_offset, ");
    statement += hasAccessLevel || translated ? QStringLiteral("%1.access_level")
                                              : QStringLiteral("0 as access_level");
    statement += QStringLiteral(", ");
    statement += hasLowpass || translated
            ? QStringLiteral("prefs.lowpass_filter_override.lowpass_frequency_hz "
                             "lowpass_frequency_override_hz")
            : QStringLiteral("0 as lowpass_frequency_override_hz");
    // Left joins keep a channel for which the user has stored nothing; its override fields are
    // then NULL and convert to 0, which stands for no override. The tables are matched by base_id,
    // so one preference row applies to every channel sharing that base id.
    statement += QStringLiteral(" from %1 LEFT JOIN prefs.units_override on %1.base_id = "
                                "prefs.units_override.channel_base_id LEFT JOIN "
                                "prefs.lowpass_filter_override on %1.base_id = "
                                "prefs.lowpass_filter_override.channel_base_id");
    if (hasLowpass || translated)
        statement += QStringLiteral(" LEFT JOIN prefs.decimal_places_override on %1.base_id = "
                                    "prefs.decimal_places_override.channel_base_id");
    // The language is bound, not spliced into the text.
    if (translated)
        statement += QStringLiteral(" where %1.language_code = :language");
    statement.replace(QLatin1String("%1"), translated ? translatedView : view);

    if (!query.prepare(statement)) {
        qInfo() << statement;
        qInfo() << query.lastError().text();
        return failed();
    }
    if (translated)
        query.bindValue(QStringLiteral(":language"), language);
    if (!query.exec()) {
        qInfo() << statement;
        qInfo() << query.lastError().text();
        return failed();
    }

    QList<ChannelDefinition> channels;
    // Its id stays 0, the value by which callers tell the placeholder from a real channel. After a
    // successful start it is in the list even if no row follows, so the number of channels is the
    // size less one.
    ChannelDefinition placeholder;
    placeholder.name = QStringLiteral("NO CHANNEL");
    placeholder.abbreviation = QStringLiteral("NO CHANNEL");
    channels.append(placeholder);

    // Positions are taken once, after the statement has run, instead of searching the names again
    // for each of the many rows.
    const Columns column(query.record());
    const int idColumn = column("qualified_id");
    const int nameColumn = column("name");
    const int abbreviationColumn = column("abbreviation");
    const int unitsColumn = column("units");
    const int unitsIdColumn = column("units_id");
    const int decPlacesColumn = column("dec_places");
    const int interpolateColumn = column("interpolate");
    const int lowpassColumn = column("lowpass_frequency_hz");
    const int isEventColumn = column("is_event");
    const int isStringColumn = column("is_string");
    const int isRuntimeColumn = column("is_runtime");
    const int displayMinColumn = column("display_min");
    const int displayMaxColumn = column("display_max");
    const int warningMinColumn = column("warning_min");
    const int warningMaxColumn = column("warning_max");
    // A position of -1 marks the column as not selected; neverStale then keeps its default of
    // false.
    const int neverStaleColumn = hasNeverStale ? column("never_stale") : -1;
    const int categoryColumn = column("category");
    const int quantityColumn = column("quantity");
    const int variableNameColumn = column("variable_name");
    const int enumerationColumn = column("enumeration_text");
    const int overrideUnitsColumn = column("override_units_id");
    const int decPlacesOffsetColumn = column("dec_places_offset");
    const int accessLevelColumn = column("access_level");
    const int lowpassOverrideColumn = column("lowpass_frequency_override_hz");

    while (query.next()) {
        ChannelDefinition c;
        c.id = query.value(idColumn).toUInt();
        if (c.id == 0)
            continue;
        c.name = text(query, nameColumn);
        c.abbreviation = text(query, abbreviationColumn);
        c.baseUnits = text(query, unitsColumn);
        c.baseUnitsId = query.value(unitsIdColumn).toUInt();
        c.baseDecPlaces = query.value(decPlacesColumn).toInt();
        c.interpolate = query.value(interpolateColumn).toBool();
        c.lowpassFrequencyHz = query.value(lowpassColumn).toDouble();
        c.isEvent = query.value(isEventColumn).toBool();
        c.isString = query.value(isStringColumn).toBool();
        c.isRuntime = query.value(isRuntimeColumn).toBool();
        c.displayMin = query.value(displayMinColumn).toDouble();
        c.displayMax = query.value(displayMaxColumn).toDouble();
        c.warningMin = query.value(warningMinColumn).toDouble();
        c.warningMax = query.value(warningMaxColumn).toDouble();
        if (neverStaleColumn >= 0)
            c.neverStale = query.value(neverStaleColumn).toBool();
        c.category = text(query, categoryColumn);
        c.quantity = text(query, quantityColumn);
        c.variableName = text(query, variableNameColumn);
        c.enumeration = ChannelRecords::enumerationOf(text(query, enumerationColumn));
        c.overrideUnitsId = query.value(overrideUnitsColumn).toUInt();
        c.decPlacesOffset = query.value(decPlacesOffsetColumn).toInt();
        c.accessLevel = query.value(accessLevelColumn).toInt();
        c.lowpassFrequencyOverrideHz = query.value(lowpassOverrideColumn).toDouble();
        // A stored override of 0 and a missing one both leave the database's frequency in force.
        // With 2 Hz in the database an override of 5 gives 5 Hz and a time constant of about 0.032
        // s, while an override of 0 gives 2 Hz and about 0.080 s.
        c.lowpassEffectiveHz = c.lowpassFrequencyOverrideHz != 0 ? c.lowpassFrequencyOverrideHz
                                                                 : c.lowpassFrequencyHz;
        c.lowpassTimeConstant = ChannelRecords::timeConstant(c.lowpassEffectiveHz);
        channels.append(std::move(c));
    }
    // A step that fails ends the rows as if they were all read.
    if (query.lastError().isValid()) {
        qInfo() << "Reading the channels stopped:" << query.lastError().text();
        // Only the flag matters here; the empty list it returns is dropped. The rows read so far
        // are still handed back, so a load cut short by a time limit keeps what it got.
        failed();
    }
    qInfo() << "Loaded New Database in" << timer.elapsed() << "number of channels"
            << channels.size();
    return channels;
}

// Starts from the view and joins the preference table to it, so channels without a stored
// preference are reported too. Rows with an id of 0 are passed on as well, unlike in
// readChannels().
bool readPreference(const QSqlDatabase &db, const QString &view, const PreferenceColumn &preference,
                    std::optional<uint> baseId,
                    const std::function<void(uint id, const QVariant &value)> &row)
{
    // The preference's names are constants.
    QString statement =
            QStringLiteral("SELECT %1.qualified_id, prefs.%2.%3 FROM %1 LEFT JOIN "
                           "prefs.%2 ON %1.base_id = prefs.%2.channel_base_id")
                    .arg(view, QLatin1String(preference.table), QLatin1String(preference.column));
    if (baseId)
        statement += QStringLiteral(" WHERE %1.base_id = :channel_base_id").arg(view);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The result is not looked at here, because a statement that could not be prepared also fails
    // in exec() below, where the error is logged.
    query.prepare(statement);
    if (baseId)
        query.bindValue(QStringLiteral(":channel_base_id"), *baseId);
    if (!query.exec()) {
        qInfo() << query.lastError().text();
        return false;
    }
    while (query.next()) {
        // No row of the preference's table: no preference.
        row(query.value(0).toUInt(), query.isNull(1) ? QVariant() : query.value(1));
    }
    return true;
}

}
