#include "channelmanager.h"

#include "databasefile.h"
#include "databasereaddeadline.h"
#include "displaytouser.h"
#include "enumparser.h"
#include "messages.pb.h"
#include "tavrelenum.h"
#include "wholefilewriter.h"

#include <cmath>
#include <numbers>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>

namespace {

QString languageForLocale(const QString &locale)
{
    static const char *const languages[] = { "en", "ja", "es", "zh", "fr", "de" };
    for (const char *language : languages) {
        if (locale.contains(QLatin1String(language)))
            return QString::fromLatin1(language);
    }
    return QStringLiteral("en");
}

double timeConstant(double frequencyHz)
{
    return frequencyHz != 0 ? 1.0 / (2.0 * std::numbers::pi * frequencyHz) : 0.0;
}

QSharedPointer<const QMap<int, QString>> enumerationOf(const QString &text)
{
    if (text.isEmpty())
        return {};
    return QSharedPointer<const QMap<int, QString>>::create(EnumParser::toMap(text));
}

// Column positions of a result, looked up once by name.
class Columns
{
public:
    explicit Columns(const QSqlRecord &record) : m_record(record) { }
    int operator()(const char *name) const { return m_record.indexOf(QLatin1String(name)); }

private:
    QSqlRecord m_record;
};

QString text(const QSqlQuery &query, int column)
{
    return query.value(column).toString().trimmed();
}

// The columns the catalogue selects from its channel view; a view that lacks one loads no
// channels at all.
const QStringList &channelColumns()
{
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
    name.replace(u'"', QStringLiteral("\"\""));
    return u'"' + name + u'"';
}

bool hasColumns(QSqlQuery &query, const QString &view, const QStringList &needed, QString *reason)
{
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(identifier(view)))) {
        *reason = query.lastError().text();
        return false;
    }
    QSet<QString> present;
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

// A channel database is taken only when it reads whole (the file is not damaged, and every view
// it holds runs to its end) and holds what the catalogue reads: the channel view named by the
// prefix with every column the load selects and at least one channel, and a translated view, when
// there is one, the same with its language column. Anything less would replace a good catalogue
// by an empty one.
bool channelDatabaseUsable(QSqlQuery &query, const QString &viewPrefix, QString *reason)
{
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()) {
        *reason = query.lastError().text();
        return false;
    }
    if (query.value(0).toString() != u"ok") {
        QStringList problems { query.value(0).toString() };
        while (query.next())
            problems.append(query.value(0).toString());
        *reason = problems.join(u'\n');
        return false;
    }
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
        if (!query.exec(QStringLiteral("SELECT count(*) FROM %1").arg(identifier(view))) ||
            !query.next()) {
            *reason = query.lastError().text();
            return false;
        }
    }

    const QString base = viewPrefix + QStringLiteral("base");
    if (!views.contains(base) && !tables.contains(base)) {
        *reason = QStringLiteral("no view %1").arg(base);
        return false;
    }
    if (!hasColumns(query, base, channelColumns(), reason) || !holdsChannels(query, base, reason))
        return false;
    const QString translated = viewPrefix + QStringLiteral("base_tr");
    if (views.contains(translated)) {
        const QStringList needed = channelColumns() +
                QStringList { QStringLiteral("access_level"), QStringLiteral("language_code") };
        if (!hasColumns(query, translated, needed, reason) ||
            !holdsChannels(query, translated, reason))
            return false;
    }
    return true;
}

}

ChannelManager::ChannelManager(const QString &viewPrefix, const QString &locale, QObject *parent)
    : ChannelManagerCommon(parent), m_fixedChannelsAndEvents(new ChannelListModel(this)),
      m_fixedChannels(new ChannelOnlyFilter(this)), m_fixedEvents(new EventOnlyFilter(this)),
      m_persistentChannels(new PersistentFilter(this)),
      m_userChannelsAndEvents(new ChannelListModel(this)),
      m_userChannels(new ChannelOnlyFilter(this)), m_userEvents(new EventOnlyFilter(this)),
      m_allChannelsAndEvents(new ListModelConcatenator(this)),
      m_allChannels(new ListModelConcatenator(this)), m_allEvents(new ListModelConcatenator(this)),
      m_allUnits(new QStringListModel(this)), m_fixedEnums(new EnumListModel(this)),
      m_userEnums(new EnumListModel(this)), m_queryResult(new QSqlQueryModel(this)),
      m_viewPrefix(viewPrefix),
      m_preferences(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                    QStringLiteral("/channels-prefs.db")),
      m_language(languageForLocale(locale))
{
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    m_channelsDatabasePath = QStringLiteral("%1/device/channels.db").arg(dataFolder);
    QDir().mkpath(dataFolder + QStringLiteral("/device"));

    m_fixedChannels->setSourceModel(m_fixedChannelsAndEvents);
    m_fixedEvents->setSourceModel(m_fixedChannelsAndEvents);
    m_persistentChannels->setSourceModel(m_fixedChannelsAndEvents);
    m_userChannels->setSourceModel(m_userChannelsAndEvents);
    m_userEvents->setSourceModel(m_userChannelsAndEvents);
    m_allChannelsAndEvents->addSourceModel(m_fixedChannelsAndEvents);
    m_allChannelsAndEvents->addSourceModel(m_userChannelsAndEvents);
    m_allChannels->addSourceModel(m_fixedChannels);
    m_allChannels->addSourceModel(m_userChannels);
    m_allEvents->addSourceModel(m_fixedEvents);
    m_allEvents->addSourceModel(m_userEvents);
}

ChannelManager::~ChannelManager()
{
    closeDatabase();
}

void ChannelManager::setReady(bool ready)
{
    if (m_ready == ready)
        return;
    m_ready = ready;
    emit readyChanged(m_ready);
}

QString ChannelManager::viewName() const
{
    return m_viewPrefix + QStringLiteral("base");
}

void ChannelManager::setLanguage(const QString &locale)
{
    const QString language = languageForLocale(locale);
    if (language == m_language)
        return;
    m_language = language;
    loadFixedChannelsFromDatabaseFile();
}

void ChannelManager::setChannelsDatabaseFilePath(const QString &filePath)
{
    m_channelsDatabasePath = filePath;
}

void ChannelManager::setPreferencesDatabaseFilePath(const QString &filePath)
{
    m_preferences.setPath(filePath);
}

void ChannelManager::closeDatabase()
{
    if (!QSqlDatabase::contains())
        return;
    // The console's rows come from this connection; they go with it.
    m_queryResult->clear();
    QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).close();
}

bool ChannelManager::setupDatabase()
{
    qInfo() << "Setting up database" << m_channelsDatabasePath;
    if (QSqlDatabase::contains()) {
        closeDatabase();
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(m_channelsDatabasePath);
    if (!db.open()) {
        qInfo() << "Failed to open database : " + m_channelsDatabasePath;
        return false;
    }

    QSqlQuery query(db);
    // Both files come from outside (device, archives, preference files): their views and
    // triggers must not reach functions with side effects.
    if (!query.exec(QStringLiteral("PRAGMA trusted_schema=OFF")))
        qInfo() << "Could not restrict the database schema:" << query.lastError().text();

    return m_preferences.attach(query);
}

void ChannelManager::loadFixedChannelsFromDatabaseFile()
{
    setReady(false);
    if (!setupDatabase()) {
        qInfo() << "Failed to setup database";
        emit userErrorMessage(tr("Unable to load channels. Please try writing to a device, reading "
                                 "back and then saving."));
        return;
    }
    // A file without a single table is no channel database yet (a fresh installation): loading
    // nothing from it is no failure to report.
    const bool holdsCatalogue = !databaseIsEmpty();
    bool complete = true;
    bool expired = false;
    {
        // A file checked when it arrived reads in moments; one from before such checks may not.
        const DatabaseReadDeadline deadline(QSqlDatabase::database());
        if (QFile::exists(m_channelsDatabasePath) &&
            !m_unitConversion.load(QSqlDatabase::database()) && holdsCatalogue)
            complete = false;
        m_allUnits->setStringList(m_unitConversion.unitSymbols());

        complete = loadFixedEnums() && complete;

        m_fixedChannelIndex.clear();
        bool rowsRead = true;
        m_fixedChannelList = loadChannelRows(holdsCatalogue ? &rowsRead : nullptr);
        complete = rowsRead && complete;
        expired = deadline.expired();
        if (expired)
            qCWarning(displayToUser).noquote()
                    << tr("The channel database takes too long to read; its channels are not "
                          "loaded.");
    }
    for (int row = 0; row < m_fixedChannelList.size(); ++row)
        m_fixedChannelIndex.insert(m_fixedChannelList.at(row).id, row);
    resolveDisplayUnits(m_fixedChannelList);
    m_fixedChannelsAndEvents->setChannels(&m_fixedChannelList);

    complete = reloadExportedChannels() && complete;
    // What failed is in the log, statement by statement; the user reads one line.
    if (!complete && !expired)
        qCWarning(displayToUser).noquote()
                << tr("The channel database could not be read whole; some channels, units or "
                      "preferences may be missing.");
    emit channelPropertiesChanged();
    setReady(true);
}

bool ChannelManager::databaseIsEmpty() const
{
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    return query.exec(QStringLiteral("SELECT count(*) FROM main.sqlite_master")) && query.next() &&
            query.value(0).toInt() == 0;
}

bool ChannelManager::loadFixedEnums()
{
    m_fixedEnumValues.clear();
    m_fixedEnumNames.clear();
    m_fixedEnumShortNames.clear();

    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral(
                "SELECT name FROM sqlite_master WHERE type='table' AND name='enums'"))) {
        qInfo() << "Failed to check for enums table:" << query.lastError().text();
        return false;
    }
    if (!query.next()) {
        qInfo() << "Enums table does not exist in database";
        return true;
    }
    qInfo() << "Enums table found, querying data...";
    if (!query.exec(QStringLiteral("SELECT id, name, definition FROM enums"))) {
        qInfo() << "Failed to load enums from database:" << query.lastError().text();
        return false;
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
        if (id == 0 || definition.isEmpty()) {
            qInfo() << "Skipping enum with ID" << id << "(empty definition)";
            continue;
        }
        QMap<int, QString> values;
        QMap<int, QString> shortNames;
        for (const EnumParser::Entry &e : EnumParser::parse(definition)) {
            values.insert(e.value, e.name);
            if (!e.shortName.isEmpty())
                shortNames.insert(e.value, e.shortName);
        }
        const uint key = id & TavrelEnum::NumberMask;
        m_fixedEnumValues.insert(key, values);
        if (!shortNames.isEmpty())
            m_fixedEnumShortNames.insert(key, shortNames);
        m_fixedEnumNames.insert(key, name.isEmpty() ? QStringLiteral("Enum %1").arg(id) : name);
        ++loaded;
    }
    qInfo() << "Loaded" << loaded << "fixed enums from database";
    m_fixedEnums->setEnums(&m_fixedEnumValues, &m_fixedEnumNames, &m_fixedEnumShortNames);
    qInfo() << "Fixed enums model updated with" << m_fixedEnums->rowCount() << "items";
    return true;
}

QList<ChannelDefinition> ChannelManager::loadChannelRows(bool *read)
{
    const auto failed = [read] {
        if (read)
            *read = false;
        return QList<ChannelDefinition>();
    };
    qInfo() << "Loading new channels" << m_viewPrefix;
    QElapsedTimer timer;
    timer.start();

    QSqlDatabase db = QSqlDatabase::database();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='view'"))) {
        qInfo() << "Failed to get view data" << query.lastError().text();
        return failed();
    }
    const QString translatedView = m_viewPrefix + QStringLiteral("base_tr");
    bool translated = false;
    while (query.next()) {
        if (query.value(0).toString() == translatedView)
            translated = true;
    }
    qInfo() << "Channel database supports translations" << translated;

    // The view name is ours (the constructor's prefix), never outside text.
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(viewName()))) {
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
            if (column == u"access_level")
                hasAccessLevel = hasLowpass = true;
            else if (column == u"lowpass_frequency_hz")
                hasLowpass = true;
            else if (column == u"never_stale")
                hasNeverStale = true;
        }
    }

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
    statement.replace(QLatin1String("%1"), translated ? translatedView : viewName());

    if (!query.prepare(statement)) {
        qInfo() << statement;
        qInfo() << query.lastError().text();
        return failed();
    }
    if (translated)
        query.bindValue(QStringLiteral(":language"), m_language);
    if (!query.exec()) {
        qInfo() << statement;
        qInfo() << query.lastError().text();
        return failed();
    }

    QList<ChannelDefinition> channels;
    ChannelDefinition placeholder;
    placeholder.name = QStringLiteral("NO CHANNEL");
    placeholder.abbreviation = QStringLiteral("NO CHANNEL");
    channels.append(placeholder);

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
        c.enumeration = enumerationOf(text(query, enumerationColumn));
        c.overrideUnitsId = query.value(overrideUnitsColumn).toUInt();
        c.decPlacesOffset = query.value(decPlacesOffsetColumn).toInt();
        c.accessLevel = query.value(accessLevelColumn).toInt();
        c.lowpassFrequencyOverrideHz = query.value(lowpassOverrideColumn).toDouble();
        c.lowpassEffectiveHz = c.lowpassFrequencyOverrideHz != 0 ? c.lowpassFrequencyOverrideHz
                                                                 : c.lowpassFrequencyHz;
        c.lowpassTimeConstant = timeConstant(c.lowpassEffectiveHz);
        channels.append(std::move(c));
    }
    // A step that fails ends the rows as if they were all read.
    if (query.lastError().isValid()) {
        qInfo() << "Reading the channels stopped:" << query.lastError().text();
        failed();
    }
    qInfo() << "Loaded New Database in" << timer.elapsed() << "number of channels"
            << channels.size();
    return channels;
}

void ChannelManager::applyUnitOverride(ChannelDefinition &c, uint overrideUnitsId) const
{
    c.overrideUnitsId = overrideUnitsId;
    if (overrideUnitsId != 0 && overrideUnitsId != c.baseUnitsId &&
        m_unitConversion.availableConversions(c.baseUnitsId).contains(overrideUnitsId)) {
        c.unitsId = overrideUnitsId;
        c.units = m_unitConversion.unitSymbol(int(overrideUnitsId));
        c.decPlaces = std::max(
                0,
                c.baseDecPlaces + m_unitConversion.precisionAdjust(c.baseUnitsId, overrideUnitsId));
    } else {
        c.unitsId = c.baseUnitsId;
        c.units = m_unitConversion.unitSymbol(int(c.baseUnitsId));
        // A user channel's units are often typed as text only, with no id of the unit table.
        if (c.units.isEmpty())
            c.units = c.baseUnits;
        c.decPlaces = c.baseDecPlaces;
    }
}

void ChannelManager::resolveDisplayUnits(QList<ChannelDefinition> &channels) const
{
    for (ChannelDefinition &c : channels)
        applyUnitOverride(c, c.overrideUnitsId);
}

void ChannelManager::loadFixedChannelsFromDatabaseData(const QByteArray &fileData)
{
    qInfo() << "Loading fixed channels from database";
    setReady(false);
    // The new file is written beside the old one and read through before it takes its place:
    // a file that is not a database, a cut or damaged one, one whose views do not finish, or one
    // without the channels the catalogue reads would leave no catalogue at all, so the previous
    // one stays.
    WholeFileWriter file(m_channelsDatabasePath);
    QString reason;
    if (fileData.isEmpty()) {
        reason = QStringLiteral("empty file");
    } else if (!DatabaseFile::looksLikeSqlite(fileData)) {
        reason = QStringLiteral("not an SQLite database");
    } else if (!file.open() || !file.write(fileData)) {
        keepPreviousDatabase(false, file.errorString());
        return;
    } else {
        DatabaseFile::check(file.temporaryPath(), QStringLiteral("lumaret-channels-check"), &reason,
                            [this](QSqlQuery &query, QString *why) {
                                return channelDatabaseUsable(query, m_viewPrefix, why);
                            });
    }
    if (!reason.isEmpty()) {
        keepPreviousDatabase(true, reason);
        return;
    }
    closeDatabase();
    if (!file.commit()) {
        keepPreviousDatabase(false, file.errorString());
        return;
    }
    loadFixedChannelsFromDatabaseFile();
}

void ChannelManager::keepPreviousDatabase(bool refused, const QString &detail)
{
    // The detail (a damaged file's check can list a hundred problems) is for the log; the user
    // reads one line.
    qInfo().noquote() << (refused ? "Channel database refused:" : "Channel database not written:")
                      << detail;
    loadFixedChannelsFromDatabaseFile();
    const bool kept = std::any_of(m_fixedChannelList.cbegin(), m_fixedChannelList.cend(),
                                  [](const ChannelDefinition &c) { return c.id != 0; });
    QString message;
    if (refused)
        message = kept ? tr("The received channel database is not valid; the previous channels "
                            "are kept.")
                       : tr("The received channel database is not valid; no channels are loaded.");
    else
        message = kept ? tr("The channel database could not be written; the previous channels are "
                            "kept.")
                       : tr("The channel database could not be written; no channels are loaded.");
    qCWarning(displayToUser).noquote() << message;
    emit channelDatabaseRefused(message);
}

QByteArray ChannelManager::channelsDatabaseFileData() const
{
    QFile file(m_channelsDatabasePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

const ChannelDefinition *ChannelManager::channelDefinition(TavrelId::Raw id) const
{
    const bool user = TavrelId(id).isUser();
    const QHash<uint, int> &index = user ? m_userChannelIndex : m_fixedChannelIndex;
    const QList<ChannelDefinition> &list = user ? m_userChannelList : m_fixedChannelList;
    const auto it = index.constFind(id);
    if (it == index.constEnd() || *it < 0 || *it >= list.size())
        return nullptr;
    return &list.at(*it);
}

QString ChannelManager::name(TavrelId::Raw id) const
{
    if (const ChannelDefinition *c = channelDefinition(id))
        return c->name;
    const TavrelId tid(id);
    return QStringLiteral("Unknown - %1 %2").arg(tid.baseId()).arg(tid.index());
}

QString ChannelManager::variableName(TavrelId::Raw id) const
{
    const ChannelDefinition *c = channelDefinition(id);
    return c ? c->variableName : QString();
}

QString ChannelManager::units(TavrelId::Raw id) const
{
    const ChannelDefinition *c = channelDefinition(id);
    return c ? c->units : QString();
}

int ChannelManager::decPlaces(TavrelId::Raw id) const
{
    const ChannelDefinition *c = channelDefinition(id);
    return c ? c->decPlacesOffset + c->decPlaces : 0;
}

int ChannelManager::accessLevel(TavrelId::Raw id) const
{
    const ChannelDefinition *c = channelDefinition(id);
    return c ? c->accessLevel : 0;
}

double ChannelManager::value(TavrelId::Raw id, double rawValue) const
{
    const ChannelDefinition *c = channelDefinition(id);
    if (c && c->baseUnitsId != c->unitsId) {
        if (const auto converted = m_unitConversion.convert(c->baseUnitsId, c->unitsId, rawValue))
            return *converted;
    }
    return rawValue;
}

double ChannelManager::rawValue(TavrelId::Raw id, double value) const
{
    const ChannelDefinition *c = channelDefinition(id);
    if (c && c->baseUnitsId != c->unitsId) {
        if (const auto converted = m_unitConversion.convert(c->unitsId, c->baseUnitsId, value))
            return *converted;
    }
    return value;
}

QString ChannelManager::displayValue(TavrelId::Raw id, const QVariant &value,
                                     bool convertUnits) const
{
    if (TavrelId(id).isString())
        return value.toString();
    const ChannelDefinition *c = channelDefinition(id);
    if (!c)
        return value.toString();

    const auto association = m_enumAssociations.constFind(id);
    if (association != m_enumAssociations.constEnd()) {
        const uint key = *association;
        const EnumValues &table =
                (key & TavrelEnum::UserBit) ? m_userEnumValues : m_fixedEnumValues;
        const auto values = table.constFind(key);
        if (values != table.constEnd()) {
            const auto label = values->constFind(value.toInt());
            if (label != values->constEnd())
                return *label;
        }
    }
    if (c->enumeration && !c->enumeration->isEmpty()) {
        const auto label = c->enumeration->constFind(value.toInt());
        if (label != c->enumeration->constEnd())
            return *label;
        return QStringLiteral("Unknown: ") + value.toString();
    }

    double x = value.toDouble();
    if (convertUnits && c->baseUnitsId != c->unitsId) {
        if (const auto converted = m_unitConversion.convert(c->baseUnitsId, c->unitsId, x))
            x = *converted;
    }
    // A decimal-places offset kept from an earlier unit can push the sum below zero.
    return QString::number(x, 'F', std::max(0, c->decPlacesOffset + c->decPlaces));
}

QStringList ChannelManager::availableUnits(TavrelId::Raw id) const
{
    const ChannelDefinition *c = channelDefinition(id);
    if (!c)
        return {};
    QStringList result { m_unitConversion.unitSymbol(int(c->baseUnitsId)) };
    const QSet<uint> targets = m_unitConversion.availableConversions(c->baseUnitsId);
    for (uint unit : targets)
        result.append(m_unitConversion.unitSymbol(int(unit)));
    return result;
}

QString ChannelManager::enumName(quint32 enumId) const
{
    const auto fixed = m_fixedEnumNames.constFind(enumId);
    if (fixed != m_fixedEnumNames.constEnd())
        return *fixed;
    const auto user = m_userEnumNames.constFind(enumId);
    if (user != m_userEnumNames.constEnd())
        return *user + QStringLiteral(" (User)");
    return QStringLiteral("Unknown Enum: %1").arg(enumId);
}

TavrelId::Raw ChannelManager::findChannelIdByVariableName(const QString &variableName) const
{
    if (variableName.isEmpty())
        return 0;
    for (const QList<ChannelDefinition> *list : { &m_fixedChannelList, &m_userChannelList }) {
        for (const ChannelDefinition &c : *list) {
            if (c.variableName == variableName)
                return c.id;
        }
    }
    return 0;
}

double ChannelManager::lowpassFrequency(TavrelId::Raw id) const
{
    const ChannelDefinition *c = channelDefinition(id);
    return c ? c->lowpassEffectiveHz : 0.0;
}

double ChannelManager::lowpassTimeConstant(TavrelId::Raw id) const
{
    const ChannelDefinition *c = channelDefinition(id);
    return c ? c->lowpassTimeConstant : 0.0;
}

bool ChannelManager::neverStale(TavrelId::Raw id) const
{
    const ChannelDefinition *c = channelDefinition(id);
    return c && c->neverStale;
}

std::optional<UnitConversion::Conversion> ChannelManager::unitConversion(TavrelId::Raw id) const
{
    const ChannelDefinition *c = channelDefinition(id);
    if (!c || c->baseUnitsId == c->unitsId)
        return std::nullopt;
    return m_unitConversion.conversion(c->baseUnitsId, c->unitsId);
}

void ChannelManager::setUserChannelsFromProtobuf(std::shared_ptr<api::Channels> channels)
{
    m_userChannelIndex.clear();
    QList<ChannelDefinition> list;
    if (channels) {
        list.reserve(channels->channels_size() + channels->events_size());
        const auto add = [&list](const api::ChannelProperties &p) {
            ChannelDefinition c;
            c.id = p.id();
            c.name = QString::fromStdString(p.name());
            c.abbreviation = QString::fromStdString(p.abbreviation());
            c.quantity = QString::fromStdString(p.quantity());
            c.category = QString::fromStdString(p.category());
            c.variableName = QString::fromStdString(p.variablename());
            c.baseUnits = QString::fromStdString(p.units());
            c.baseUnitsId = p.unitsid();
            c.overrideUnitsId = 0;
            c.isEvent = TavrelId(c.id).isEvent();
            c.isString = TavrelId(c.id).isString();
            c.isRuntime = true;
            c.baseDecPlaces = int(p.decplaces());
            c.displayMin = p.displaymin();
            c.displayMax = p.displaymax();
            c.warningMin = p.warningmin();
            c.warningMax = p.warningmax();
            c.interpolate = p.interpolate();
            c.lowpassFrequencyHz = p.lowpassfrequencyhz();
            c.lowpassFrequencyOverrideHz = p.lowpassfrequencyoverridehz();
            c.lowpassEffectiveHz = c.lowpassFrequencyOverrideHz != 0 ? c.lowpassFrequencyOverrideHz
                                                                     : c.lowpassFrequencyHz;
            c.lowpassTimeConstant = timeConstant(c.lowpassEffectiveHz);
            c.enumeration = enumerationOf(QString::fromStdString(p.enumerationtext()).trimmed());
            list.append(std::move(c));
        };
        for (const api::ChannelProperties &p : channels->channels())
            add(p);
        for (const api::ChannelProperties &p : channels->events())
            add(p);
    }
    m_userChannelList = std::move(list);
    for (int row = 0; row < m_userChannelList.size(); ++row)
        m_userChannelIndex.insert(m_userChannelList.at(row).id, row);
    resolveDisplayUnits(m_userChannelList);
    m_userChannelsAndEvents->setChannels(&m_userChannelList);
    qInfo() << "Loaded" << m_userChannelList.size() << "user channels.";
    emit channelPropertiesChanged();
}

void ChannelManager::setUserEnumsFromProtobuf(std::shared_ptr<api::UserEnums> userEnums)
{
    m_userEnumValues.clear();
    m_userEnumNames.clear();
    m_userEnumShortNames.clear();
    if (!userEnums) {
        qInfo() << "User enums is null";
        m_userEnums->setEnums(&m_userEnumValues, &m_userEnumNames, &m_userEnumShortNames);
        return;
    }
    for (const api::UserEnum &e : userEnums->enums()) {
        if (e.id() == 0 || e.values_size() == 0)
            continue;
        QMap<int, QString> values;
        QMap<int, QString> shortNames;
        for (const api::EnumValue &v : e.values()) {
            values.insert(v.value(), QString::fromStdString(v.name()));
            if (!v.shortname().empty())
                shortNames.insert(v.value(), QString::fromStdString(v.shortname()));
        }
        const uint key = TavrelEnum::make(e.id(), true).raw();
        m_userEnumValues.insert(key, values);
        if (!shortNames.isEmpty())
            m_userEnumShortNames.insert(key, shortNames);
        m_userEnumNames.insert(key, QString::fromStdString(e.name()));
    }
    qInfo() << "Loaded" << m_userEnumValues.size() << "user enums from protobuf";
    m_userEnums->setEnums(&m_userEnumValues, &m_userEnumNames, &m_userEnumShortNames);
}

void ChannelManager::setEnumAssociationsFromProtobuf(
        std::shared_ptr<api::EnumAssociations> associations)
{
    m_enumAssociations.clear();
    if (!associations) {
        qInfo() << "No enum associations to load";
        return;
    }
    for (const api::EnumAssociation &a : associations->associations())
        m_enumAssociations.insert(a.channelid(), a.enumid());
    qInfo() << "Loaded" << m_enumAssociations.size() << "channel-to-enum associations";
}

void ChannelManager::sqlQuery(const QString &query)
{
    m_queryResult->clear();
    m_queryResult->setQuery(query, QSqlDatabase::database());
    const QSqlError error = m_queryResult->lastError();
    const QString result = error.isValid() ? error.text() : QStringLiteral("OK");
    if (result == m_sqlError)
        return;
    m_sqlError = result;
    emit sqlErrorChanged(m_sqlError);
}

QHash<uint, QList<int>> ChannelManager::fixedRowsById() const
{
    QHash<uint, QList<int>> rows;
    rows.reserve(m_fixedChannelList.size());
    for (int row = 0; row < m_fixedChannelList.size(); ++row)
        rows[m_fixedChannelList.at(row).id].append(row);
    return rows;
}

void ChannelManager::setUnitOverride(uint baseId, const QString &unitSymbol)
{
    if (!storeUnitOverride(baseId, unitSymbol))
        reportPreferenceFailure(tr("The channel preference could not be saved."));
}

void ChannelManager::overrideUnit(const QString &fromSymbol, const QString &toSymbol)
{
    for (int row = 0; row < m_fixedChannelList.size(); ++row) {
        const ChannelDefinition &c = m_fixedChannelList.at(row);
        if (c.units != fromSymbol)
            continue;
        // One failure tells the user once; the channels after it would only fail the same way.
        if (!storeUnitOverride(TavrelId(c.id).baseId(), toSymbol)) {
            reportPreferenceFailure(tr("The channel preference could not be saved."));
            return;
        }
    }
}

bool ChannelManager::storeUnitOverride(uint baseId, const QString &unitSymbol)
{
    if (!m_preferences.setUnitOverride(baseId, unitSymbol))
        return false;
    // Only a unit the base unit converts into is shown; values would otherwise carry a label
    // they were never converted to.
    return reloadPreference(
            { "units_override", "units_id" }, baseId,
            [this](ChannelDefinition &c, const QVariant &value) {
                const uint overrideUnitsId = value.toUInt();
                const bool changed = overrideUnitsId != c.overrideUnitsId;
                applyUnitOverride(c, overrideUnitsId);
                return changed;
            },
            &ChannelManagerCommon::channelUnitsChanged);
}

bool ChannelManager::reloadPreference(const PreferenceColumn &preference,
                                      std::optional<uint> baseId,
                                      const std::function<bool(ChannelDefinition &,
                                                               const QVariant &)> &apply,
                                      void (ChannelManagerCommon::*changed)(TavrelId))
{
    // The view name is ours (the constructor's prefix) and the preference's names constants,
    // never outside text.
    QString statement = QStringLiteral("SELECT %1.qualified_id, prefs.%2.%3 FROM %1 LEFT JOIN "
                                       "prefs.%2 ON %1.base_id = prefs.%2.channel_base_id")
                                .arg(viewName(), QLatin1String(preference.table),
                                     QLatin1String(preference.column));
    if (baseId)
        statement += QStringLiteral(" WHERE %1.base_id = :channel_base_id").arg(viewName());
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    query.prepare(statement);
    if (baseId)
        query.bindValue(QStringLiteral(":channel_base_id"), *baseId);
    if (!query.exec()) {
        qInfo() << query.lastError().text();
        return false;
    }
    const QHash<uint, QList<int>> rows = fixedRowsById();
    while (query.next()) {
        const uint id = query.value(0).toUInt();
        // No row of the preference's table: no override.
        const QVariant value = query.isNull(1) ? QVariant() : query.value(1);
        for (int row : rows.value(id)) {
            const bool differs = apply(m_fixedChannelList[row], value);
            m_fixedChannelsAndEvents->notifyRowChanged(row);
            if (differs)
                emit(this->*changed)(TavrelId(id));
        }
    }
    return true;
}

void ChannelManager::reportPreferenceFailure(const QString &message)
{
    // The statement and its error are already in the log.
    qCWarning(displayToUser).noquote() << message;
}

void ChannelManager::setDecimalPlaces(uint baseId, int places)
{
    int current = 0;
    for (const ChannelDefinition &c : std::as_const(m_fixedChannelList)) {
        if (TavrelId(c.id).baseId() == baseId) {
            current = c.decPlaces;
            break;
        }
    }
    if (!m_preferences.setDecimalPlacesOffset(baseId, places - current))
        reportPreferenceFailure(tr("The channel preference could not be saved."));
    else if (!reloadDecimalPlacesOffsets())
        reportPreferenceFailure(tr("The channel preferences could not be read."));
}

void ChannelManager::clearDecimalPlaces(uint baseId)
{
    if (!m_preferences.clearDecimalPlaces(baseId))
        reportPreferenceFailure(tr("The channel preference could not be saved."));
    else if (!reloadDecimalPlacesOffsets())
        reportPreferenceFailure(tr("The channel preferences could not be read."));
}

bool ChannelManager::reloadDecimalPlacesOffsets()
{
    return reloadPreference(
            { "decimal_places_override", "dec_places_offset" }, std::nullopt,
            [](ChannelDefinition &c, const QVariant &value) {
                const int offset = value.toInt();
                const bool changed = offset != c.decPlacesOffset;
                c.decPlacesOffset = offset;
                return changed;
            },
            &ChannelManagerCommon::channelDecimalPlacesChanged);
}

void ChannelManager::setLowpassFilter(uint baseId, double frequencyHz)
{
    if (!m_preferences.setLowpassFilter(baseId, frequencyHz))
        reportPreferenceFailure(tr("The channel preference could not be saved."));
    else if (!reloadLowpassOverrides())
        reportPreferenceFailure(tr("The channel preferences could not be read."));
}

void ChannelManager::clearLowpassFilter(uint baseId)
{
    if (!m_preferences.clearLowpassFilter(baseId))
        reportPreferenceFailure(tr("The channel preference could not be saved."));
    else if (!reloadLowpassOverrides())
        reportPreferenceFailure(tr("The channel preferences could not be read."));
}

void ChannelManager::clearAllLowpassFilters()
{
    if (!m_preferences.clearAllLowpassFilters())
        reportPreferenceFailure(tr("The channel preference could not be saved."));
    else if (!reloadLowpassOverrides())
        reportPreferenceFailure(tr("The channel preferences could not be read."));
}

bool ChannelManager::reloadLowpassOverrides()
{
    return reloadPreference(
            { "lowpass_filter_override", "lowpass_frequency_hz" }, std::nullopt,
            [](ChannelDefinition &c, const QVariant &value) {
                const double frequency = value.toDouble();
                const bool changed = frequency != c.lowpassFrequencyOverrideHz;
                c.lowpassFrequencyOverrideHz = frequency;
                c.lowpassEffectiveHz = value.isNull() ? c.lowpassFrequencyHz : frequency;
                c.lowpassTimeConstant = timeConstant(c.lowpassEffectiveHz);
                return changed;
            },
            &ChannelManagerCommon::channelLowpassFilterChanged);
}

void ChannelManager::setExportEnabled(uint channelId, bool enabled)
{
    if (!m_preferences.setExportEnabled(channelId, enabled)) {
        reportPreferenceFailure(tr("The channel preference could not be saved."));
        return;
    }
    if (!reloadExportedChannels())
        reportPreferenceFailure(tr("The channel preferences could not be read."));
    emit channelExportedChanged(TavrelId(channelId));
    emit channelPropertiesChanged();
}

bool ChannelManager::reloadExportedChannels()
{
    std::optional<QSet<uint>> exported = m_preferences.exportedChannels();
    if (!exported)
        return false;
    m_exportedChannels = std::move(*exported);
    return true;
}

bool ChannelManager::exportEnabled(TavrelId::Raw id) const
{
    return m_exportedChannels.contains(id);
}

QByteArray ChannelManager::preferencesDatabaseFileData() const
{
    return m_preferences.fileData();
}

QByteArray ChannelManager::getPreferencesDatabaseAsBytes() const
{
    return preferencesDatabaseFileData();
}

void ChannelManager::setPreferencesDatabaseFromBytes(const QByteArray &data)
{
    replacePreferencesDatabase(data);
}

void ChannelManager::loadPreferencesFromDatabaseData(const QByteArray &fileData)
{
    replacePreferencesDatabase(fileData);
}

void ChannelManager::replacePreferencesDatabase(const QByteArray &fileData)
{
    // Checked where it is written, beside the old file, which it replaces only once accepted.
    // Why a file was refused is for the log; the user reads one line.
    WholeFileWriter file(m_preferences.path());
    QString reason;
    if (!m_preferences.stage(fileData, file, &reason)) {
        qInfo().noquote() << "Channel preferences refused:" << reason;
        qCWarning(displayToUser).noquote()
                << tr("The channel preferences are not valid; the previous preferences are kept.");
        return;
    }
    closeDatabase();
    if (!file.commit()) {
        qInfo().noquote() << "Channel preferences not written:" << file.errorString();
        qCWarning(displayToUser).noquote() << tr("The channel preferences could not be written; the "
                                              "previous preferences are kept.");
    }
    loadFixedChannelsFromDatabaseFile();
}

void ChannelManager::readPreferencesFromFile(const QUrl &filepath)
{
    const QString path = filepath.toLocalFile();
    QFile file(path);
    QByteArray contents;
    if (file.open(QIODevice::ReadOnly))
        contents = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        qInfo().noquote() << "Could not read the channel preferences from" << path
                          << file.errorString();
        qCWarning(displayToUser).noquote() << tr("The channel preferences could not be read from %1.")
                                                   .arg(QDir::toNativeSeparators(path));
        return;
    }
    loadPreferencesFromDatabaseData(contents);
}

void ChannelManager::writePreferencesToFile(const QUrl &filepath)
{
    // The file is replaced only once written whole: a full disk leaves the user's old file.
    const QString path = filepath.toLocalFile();
    QString error;
    if (!m_preferences.exportTo(path, &error)) {
        qInfo().noquote() << "Could not write the channel preferences to" << path << error;
        qCWarning(displayToUser).noquote() << tr("The channel preferences could not be saved to %1.")
                                                   .arg(QDir::toNativeSeparators(path));
    }
}

#include "moc_channelmanager.cpp"
