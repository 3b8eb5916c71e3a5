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

// A channel database reads whole: the file is not damaged, and every view it holds (the
// catalogue reads its channels through views) runs to its end.
bool channelDatabaseReadable(QSqlQuery &query, QString *reason)
{
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()) {
        *reason = query.lastError().text();
        return false;
    }
    if (query.value(0).toString() != u"ok") {
        *reason = query.value(0).toString();
        return false;
    }
    QStringList views;
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='view'"))) {
        *reason = query.lastError().text();
        return false;
    }
    while (query.next())
        views.append(query.value(0).toString());
    for (QString view : std::as_const(views)) {
        // The name is the file's own text: quoted as an identifier, never spliced as SQL.
        view.replace(u'"', QStringLiteral("\"\""));
        if (!query.exec(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(view)) ||
            !query.next()) {
            *reason = query.lastError().text();
            return false;
        }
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
    {
        // A file checked when it arrived reads in moments; one from before such checks may not.
        const DatabaseReadDeadline deadline(QSqlDatabase::database());
        if (QFile::exists(m_channelsDatabasePath))
            m_unitConversion.load(QSqlDatabase::database());
        m_allUnits->setStringList(m_unitConversion.unitSymbols());

        loadFixedEnums();

        m_fixedChannelIndex.clear();
        m_fixedChannelList = loadChannelRows();
        if (deadline.expired())
            qCInfo(displayToUser).noquote()
                    << tr("The channel database takes too long to read; its channels are not "
                          "loaded.");
    }
    for (int row = 0; row < m_fixedChannelList.size(); ++row)
        m_fixedChannelIndex.insert(m_fixedChannelList.at(row).id, row);
    resolveDisplayUnits(m_fixedChannelList);
    m_fixedChannelsAndEvents->setChannels(&m_fixedChannelList);

    reloadExportedChannels();
    emit channelPropertiesChanged();
    setReady(true);
}

void ChannelManager::loadFixedEnums()
{
    m_fixedEnumValues.clear();
    m_fixedEnumNames.clear();
    m_fixedEnumShortNames.clear();

    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral(
                "SELECT name FROM sqlite_master WHERE type='table' AND name='enums'"))) {
        qInfo() << "Failed to check for enums table:" << query.lastError().text();
        return;
    }
    if (!query.next()) {
        qInfo() << "Enums table does not exist in database";
        return;
    }
    qInfo() << "Enums table found, querying data...";
    if (!query.exec(QStringLiteral("SELECT id, name, definition FROM enums"))) {
        qInfo() << "Failed to load enums from database:" << query.lastError().text();
        return;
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
}

QList<ChannelDefinition> ChannelManager::loadChannelRows()
{
    qInfo() << "Loading new channels" << m_viewPrefix;
    QElapsedTimer timer;
    timer.start();

    QSqlDatabase db = QSqlDatabase::database();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='view'"))) {
        qInfo() << "Failed to get view data" << query.lastError().text();
        return {};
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
        return {};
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
        return {};
    }
    if (translated)
        query.bindValue(QStringLiteral(":language"), m_language);
    if (!query.exec()) {
        qInfo() << statement;
        qInfo() << query.lastError().text();
        return {};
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
    // a file that is not a database, a cut or damaged one, or one whose views do not finish
    // would leave no catalogue at all, so the previous one stays.
    WholeFileWriter file(m_channelsDatabasePath);
    QString reason;
    if (!DatabaseFile::looksLikeSqlite(fileData)) {
        reason = QStringLiteral("not an SQLite database");
    } else if (!file.open() || !file.write(fileData)) {
        qCInfo(displayToUser).noquote()
                << tr("The channel database could not be written; the previous channels are kept.")
                << file.errorString();
        loadFixedChannelsFromDatabaseFile();
        return;
    } else {
        DatabaseFile::check(file.temporaryPath(), QStringLiteral("lumaret-channels-check"), &reason,
                            channelDatabaseReadable);
    }
    if (!reason.isEmpty()) {
        qCInfo(displayToUser).noquote()
                << tr("The received channel database is not valid (%1); the previous channels "
                      "are kept.")
                           .arg(reason);
        loadFixedChannelsFromDatabaseFile();
        return;
    }
    closeDatabase();
    if (!file.commit()) {
        qCInfo(displayToUser).noquote()
                << tr("The channel database could not be written; the previous channels are kept.")
                << file.errorString();
    }
    loadFixedChannelsFromDatabaseFile();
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
    m_preferences.setUnitOverride(baseId, unitSymbol);

    QSqlQuery query(QSqlDatabase::database());
    const QString statement =
            QStringLiteral(
                    "SELECT %1.qualified_id, prefs.units_override.units_id override_units_id "
                    "from %1 LEFT JOIN prefs.units_override on %1.base_id = "
                    "prefs.units_override.channel_base_id WHERE %1.base_id = :channel_base_id")
                    .replace(QLatin1String("%1"), viewName());
    query.prepare(statement);
    query.bindValue(QStringLiteral(":channel_base_id"), baseId);
    if (!query.exec()) {
        qInfo() << query.lastError().text();
        return;
    }
    const QHash<uint, QList<int>> rows = fixedRowsById();
    while (query.next()) {
        const uint id = query.value(0).toUInt();
        const uint overrideUnitsId = query.value(1).toUInt();
        for (int row : rows.value(id)) {
            ChannelDefinition &c = m_fixedChannelList[row];
            const uint previous = c.overrideUnitsId;
            // Only a unit the base unit converts into is shown; values would otherwise carry a
            // label they were never converted to.
            applyUnitOverride(c, overrideUnitsId);
            m_fixedChannelsAndEvents->notifyRowChanged(row);
            if (overrideUnitsId != previous)
                emit channelUnitsChanged(TavrelId(id));
        }
    }
}

void ChannelManager::overrideUnit(const QString &fromSymbol, const QString &toSymbol)
{
    for (int row = 0; row < m_fixedChannelList.size(); ++row) {
        const ChannelDefinition &c = m_fixedChannelList.at(row);
        if (c.units == fromSymbol)
            setUnitOverride(TavrelId(c.id).baseId(), toSymbol);
    }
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
    if (m_preferences.setDecimalPlacesOffset(baseId, places - current))
        reloadDecimalPlacesOffsets();
}

void ChannelManager::clearDecimalPlaces(uint baseId)
{
    if (m_preferences.clearDecimalPlaces(baseId))
        reloadDecimalPlacesOffsets();
}

void ChannelManager::reloadDecimalPlacesOffsets()
{
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    const QString statement =
            QStringLiteral(
                    "SELECT %1.qualified_id, prefs.decimal_places_override.dec_places_offset "
                    "dec_places_offset from %1 LEFT JOIN prefs.decimal_places_override "
                    "on %1.base_id = prefs.decimal_places_override.channel_base_id")
                    .replace(QLatin1String("%1"), viewName());
    if (!query.exec(statement)) {
        qInfo() << query.lastError().text();
        return;
    }
    const QHash<uint, QList<int>> rows = fixedRowsById();
    while (query.next()) {
        const uint id = query.value(0).toUInt();
        const int offset = query.value(1).toInt();
        for (int row : rows.value(id)) {
            ChannelDefinition &c = m_fixedChannelList[row];
            const int previous = c.decPlacesOffset;
            c.decPlacesOffset = offset;
            m_fixedChannelsAndEvents->notifyRowChanged(row);
            if (offset != previous)
                emit channelDecimalPlacesChanged(TavrelId(id));
        }
    }
}

void ChannelManager::setLowpassFilter(uint baseId, double frequencyHz)
{
    if (m_preferences.setLowpassFilter(baseId, frequencyHz))
        reloadLowpassOverrides();
}

void ChannelManager::clearLowpassFilter(uint baseId)
{
    if (m_preferences.clearLowpassFilter(baseId))
        reloadLowpassOverrides();
}

void ChannelManager::clearAllLowpassFilters()
{
    if (m_preferences.clearAllLowpassFilters())
        reloadLowpassOverrides();
}

void ChannelManager::reloadLowpassOverrides()
{
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    const QString statement =
            QStringLiteral(
                    "SELECT %1.qualified_id, prefs.lowpass_filter_override.lowpass_frequency_hz "
                    "lowpass_frequency_override_hz from %1 LEFT JOIN prefs.lowpass_filter_override "
                    "on %1.base_id = prefs.lowpass_filter_override.channel_base_id")
                    .replace(QLatin1String("%1"), viewName());
    if (!query.exec(statement)) {
        qInfo() << query.lastError().text();
        return;
    }
    const QHash<uint, QList<int>> rows = fixedRowsById();
    while (query.next()) {
        const uint id = query.value(0).toUInt();
        const bool none = query.isNull(1);
        const double frequency = query.value(1).toDouble();
        for (int row : rows.value(id)) {
            ChannelDefinition &c = m_fixedChannelList[row];
            const bool changed = frequency != c.lowpassFrequencyOverrideHz;
            c.lowpassFrequencyOverrideHz = frequency;
            c.lowpassEffectiveHz = none ? c.lowpassFrequencyHz : frequency;
            c.lowpassTimeConstant = timeConstant(c.lowpassEffectiveHz);
            m_fixedChannelsAndEvents->notifyRowChanged(row);
            if (changed)
                emit channelLowpassFilterChanged(TavrelId(id));
        }
    }
}

void ChannelManager::setExportEnabled(uint channelId, bool enabled)
{
    if (!m_preferences.setExportEnabled(channelId, enabled))
        return;
    reloadExportedChannels();
    emit channelExportedChanged(TavrelId(channelId));
    emit channelPropertiesChanged();
}

void ChannelManager::reloadExportedChannels()
{
    if (std::optional<QSet<uint>> exported = m_preferences.exportedChannels())
        m_exportedChannels = std::move(*exported);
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
    WholeFileWriter file(m_preferences.path());
    QString reason;
    if (!m_preferences.stage(fileData, file, &reason)) {
        qCInfo(displayToUser).noquote() << tr("The channel preferences were not loaded (%1); the "
                                              "previous preferences are kept.")
                                                   .arg(reason);
        return;
    }
    closeDatabase();
    if (!file.commit()) {
        qCInfo(displayToUser).noquote() << tr("The channel preferences could not be written; the "
                                              "previous preferences are kept.")
                                        << file.errorString();
    }
    loadFixedChannelsFromDatabaseFile();
}

void ChannelManager::readPreferencesFromFile(const QUrl &filepath)
{
    QFile file(filepath.toLocalFile());
    if (!file.open(QIODevice::ReadOnly))
        return;
    loadPreferencesFromDatabaseData(file.readAll());
}

void ChannelManager::writePreferencesToFile(const QUrl &filepath)
{
    // The file is replaced only once written whole: a full disk leaves the user's old file.
    QString error;
    if (!m_preferences.exportTo(filepath.toLocalFile(), &error))
        qWarning().noquote() << "Could not write the channel preferences to"
                             << filepath.toLocalFile() << error;
}

#include "moc_channelmanager.cpp"
