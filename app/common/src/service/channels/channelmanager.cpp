/*
 * Keeps the channel catalogue: loads the fixed channels from the channel database, takes the
 * user's channels, enumerations and associations from configuration messages, and offers both
 * through models and lookups by id. All records live in m_records; the list models point into it,
 * and filters and concatenators build the other lists from those two. A load opens the default SQL
 * connection, reads units, enumerations and channels under a time limit, resolves the display
 * units and only then hands the rows to the model. Received database bytes are checked in a
 * temporary file before they replace the one in use. The catalogue is marked not ready while it
 * loads.
 */
#include "channelmanager.h"

#include "channeldatabase.h"
#include "databasefile.h"
#include "databasereaddeadline.h"
#include "displaytouser.h"
#include "filewritefailure.h"
#include "messages.pb.h"
#include "sqlconsole.h"
#include "tavrelenum.h"
#include "wholefilereader.h"
#include "wholefilewriter.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStandardPaths>

namespace {

// How long counting the channels of a database that was too slow to read may take.
constexpr int channelCountBoundMs = 1000;

// Gives the first listed language whose code occurs in the locale, with case taken into account:
// "ja_JP" gives "ja", and "it_IT", which contains none of them, gives "en". The order of the list
// decides when several would match.
QString languageForLocale(const QString &locale)
{
    static const char *const languages[] = { "en", "ja", "es", "zh", "fr", "de" };
    for (const char *language : languages) {
        if (locale.contains(QLatin1String(language)))
            return QString::fromLatin1(language);
    }
    return QStringLiteral("en");
}

}

// Every model is made a child of the manager, so Qt's object tree deletes them. Nothing is read
// from the database here; the lists stay empty until a load is asked for.
ChannelManager::ChannelManager(const QString &viewPrefix, const QString &locale, QObject *parent)
    : ChannelManagerCommon(parent), m_fixedChannelsAndEvents(new ChannelListModel(this)),
      m_fixedChannels(new ChannelOnlyFilter(this)), m_fixedEvents(new EventOnlyFilter(this)),
      m_persistentChannels(new PersistentFilter(this)),
      m_userChannelsAndEvents(new ChannelListModel(this)),
      m_userChannels(new ChannelOnlyFilter(this)), m_userEvents(new EventOnlyFilter(this)),
      m_allChannelsAndEvents(new ListModelConcatenator(this)),
      m_allChannels(new ListModelConcatenator(this)), m_allEvents(new ListModelConcatenator(this)),
      m_allUnits(new QStringListModel(this)), m_fixedEnums(new EnumListModel(this)),
      m_userEnums(new EnumListModel(this)), m_console(new SqlConsole(this)),
      m_viewPrefix(viewPrefix),
      m_preferences(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                    QStringLiteral("/channels-prefs.db")),
      m_language(languageForLocale(locale))
{
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    m_channelsDatabasePath = QStringLiteral("%1/device/channels.db").arg(dataFolder);
    // SQLite creates a missing file but not a missing folder. Making device also makes the data
    // folder above it, where the preference file is placed.
    QDir().mkpath(dataFolder + QStringLiteral("/device"));

    // The filters sit on the two base lists and the concatenators on lists or filters, so a change
    // to a base list is all that the derived ones need. Fixed channels are added before user
    // channels in each combined list.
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
    connect(m_console, &SqlConsole::outcomeChanged, this, &ChannelManager::sqlErrorChanged);
}

ChannelManager::~ChannelManager()
{
    // The console is a child object and is deleted only after this body has run, so
    // closeDatabase() can still clear it.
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

// Compares language codes, not locales: going from "en_US" to "en_GB" leaves "en" and loads
// nothing. A real change needs the whole load, because the language is a condition of the
// statement that reads the channels.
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
    // Only stores the path; an open connection stays on the former file until the next load.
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
    m_console->clear();
    // The false keeps Qt from opening a closed connection again merely to close it.
    QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).close();
}

// Builds the default connection anew for each load, so a changed path or a replaced file takes
// effect. Returns false if the channel file cannot be opened or the preferences cannot be
// attached; the reading statements need both.
bool ChannelManager::setupDatabase()
{
    qInfo() << "Setting up database" << m_channelsDatabasePath;
    if (QSqlDatabase::contains()) {
        // Closing comes before removing, as it also clears the console's rows; Qt warns about a
        // connection that is removed while queries still use it.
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

// Reloads everything that comes from the two database files. If the setup fails it returns early:
// the records loaded before stay as they were, but the manager remains not ready. Any later
// failure is only noted, and the load carries on with what could be read.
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
    const bool holdsCatalogue = !ChannelDatabase::isEmpty(QSqlDatabase::database());
    bool complete = true;
    bool expired = false;
    QList<ChannelDefinition> rows;
    {
        // A file checked when it arrived reads in moments; one from before such checks may not.
        const DatabaseReadDeadline deadline(QSqlDatabase::database());
        // The units are read first, since resolving the display units below depends on them. A
        // failure counts only when the file holds a catalogue.
        const QSqlDatabase db = QSqlDatabase::database();
        if (QFile::exists(m_channelsDatabasePath) && !m_records.unitTable.load(db) &&
            holdsCatalogue)
            complete = false;
        m_allUnits->setStringList(m_records.unitTable.unitSymbols());

        const ChannelDatabase::TableRead enums =
                ChannelDatabase::readEnumerations(db, m_records.fixedEnums);
        if (enums == ChannelDatabase::TableRead::Read) {
            m_fixedEnums->setEnums(&m_records.fixedEnums.values, &m_records.fixedEnums.names,
                                   &m_records.fixedEnums.shortNames);
            qInfo() << "Fixed enums model updated with" << m_fixedEnums->rowCount() << "items";
        }
        // A missing enums table is an accepted state; only a failed statement makes the load
        // incomplete.
        complete = enums != ChannelDatabase::TableRead::Failed && complete;

        bool rowsRead = true;
        // Without a catalogue the channel statement is bound to fail; passing no flag keeps that
        // from being reported as damage.
        rows = ChannelDatabase::readChannels(db, m_viewPrefix, m_language,
                                             holdsCatalogue ? &rowsRead : nullptr);
        complete = rowsRead && complete;
        // Read inside the block, because the deadline ends with it and the count below runs under
        // a separate one.
        expired = deadline.expired();
    }
    if (expired) {
        // The rows read before the bound stay: the user learns how many of how many. The
        // count gets a short bound of its own; a database too slow for it gives no total.
        const qsizetype loaded = std::max<qsizetype>(rows.size() - 1, 0);
        std::optional<qint64> total;
        {
            const QSqlDatabase db = QSqlDatabase::database();
            const DatabaseReadDeadline countBound(db, channelCountBoundMs);
            total = ChannelDatabase::countChannels(db, m_viewPrefix, m_language);
            // A count that ran into its own bound is dropped, and the message then names only the
            // channels loaded.
            if (countBound.expired())
                total.reset();
        }
        // A total below the number loaded would make the sentence absurd, so it is treated like no
        // total.
        if (total && *total >= loaded)
            qCWarning(displayToUser).noquote()
                    << tr("The channel database takes too long to read; %1 of its %2 channels "
                          "were loaded.")
                               .arg(loaded)
                               .arg(*total);
        else
            qCWarning(displayToUser).noquote()
                    << tr("The channel database takes too long to read; only %1 of its channels "
                          "were loaded.")
                               .arg(loaded);
    }
    // Must come before the rows are moved into the records, as it fills in the shown units in this
    // local list.
    m_records.resolveDisplayUnits(rows);
    m_records.setFixed(std::move(rows));
    // The model keeps this pointer, so it is told after each load even though the address stays
    // the same.
    m_fixedChannelsAndEvents->setChannels(&m_records.fixed());

    // The call stands on the left so that it runs even when complete is already false.
    complete = reloadExportedChannels() && complete;
    // What failed is in the log, statement by statement; the user reads one line.
    if (!complete && !expired)
        qCWarning(displayToUser).noquote()
                << tr("The channel database could not be read whole; some channels, units or "
                      "preferences may be missing.");
    // Readiness is announced last, when the records, the models and the property signal are all up
    // to date.
    emit channelPropertiesChanged();
    setReady(true);
}

// Accepts a database received as bytes. Each way out ends in a load, of the new file if it was
// accepted and otherwise of the previous one, since readiness was withdrawn at the start and only
// a load brings it back.
void ChannelManager::loadFixedChannelsFromDatabaseData(const QByteArray &fileData)
{
    qInfo() << "Loading fixed channels from database";
    setReady(false);
    // The new file is written beside the old one and read through before it takes its place:
    // a file that is not a database, a cut or damaged one, one whose views do not finish, or one
    // without the channels the catalogue reads would leave no catalogue at all, so the previous
    // one stays.
    WholeFileWriter file(m_channelsDatabasePath);
    // An empty reason means the file is accepted. The cheap tests on the bytes come first, and
    // nothing is written to disk unless they pass.
    QString reason;
    if (fileData.isEmpty()) {
        reason = QStringLiteral("empty file");
    } else if (!DatabaseFile::looksLikeSqlite(fileData)) {
        reason = QStringLiteral("not an SQLite database");
    } else if (!file.open() || !file.write(fileData)) {
        // A file that could not be written says nothing about the data received, so it is reported
        // as a write failure and not as a refusal.
        keepPreviousDatabase(false, file.errorString());
        return;
    } else {
        DatabaseFile::check(file.temporaryPath(), QStringLiteral("lumaret-channels-check"), &reason,
                            [this](QSqlQuery &query, QString *why) {
                                return ChannelDatabase::usable(query, m_viewPrefix, why);
                            });
    }
    if (!reason.isEmpty()) {
        keepPreviousDatabase(true, reason);
        return;
    }
    // The connection is closed only once the new file has passed, and before it is put in place:
    // an open connection would hold on to the old file, and some platforms do not let an open file
    // be replaced.
    closeDatabase();
    if (!file.commit()) {
        keepPreviousDatabase(false, file.errorString());
        return;
    }
    loadFixedChannelsFromDatabaseFile();
}

// Loads the previous file again and tells the user what became of the new one. With refused set
// the data was not acceptable; otherwise writing or replacing the file failed and detail holds the
// error.
void ChannelManager::keepPreviousDatabase(bool refused, const QString &detail)
{
    // The detail (a damaged file's check can list a hundred problems) is for the log; the user
    // reads one line.
    qInfo().noquote() << (refused ? "Channel database refused:" : "Channel database not written:")
                      << detail;
    // Comes before the message is chosen, as the wording depends on whether this load yields any
    // channels.
    loadFixedChannelsFromDatabaseFile();
    // The placeholder has id 0 and is there even without real channels, so a list that is not
    // empty proves nothing.
    const bool kept = std::any_of(m_records.fixed().cbegin(), m_records.fixed().cend(),
                                  [](const ChannelDefinition &c) { return c.id != 0; });
    // QT_TR_NOOP only marks the texts for translation; the untranslated source goes into the
    // message parts together with its context.
    const char *source = nullptr;
    if (refused)
        source = kept ? QT_TR_NOOP("The received channel database is not valid; the previous "
                                   "channels are kept.")
                      : QT_TR_NOOP("The received channel database is not valid; no channels are "
                                   "loaded.");
    else
        source = kept ? QT_TR_NOOP("%1; the previous channels are kept.")
                      : QT_TR_NOOP("%1; no channels are loaded.");
    TextParts message("ChannelManager", source);
    // Which file, and why: a full disk reads differently from a folder that cannot be written.
    if (!refused)
        message = message.arg(FileWriteFailure::parts(m_channelsDatabasePath, detail));
    qCWarning(displayToUser).noquote() << message.toString();
    emit channelDatabaseRefused(message);
}

QByteArray ChannelManager::channelsDatabaseFileData() const
{
    // Whole or nothing: a part of the database is no database.
    QString error;
    const std::optional<QByteArray> bytes = WholeFileReader::read(m_channelsDatabasePath, &error);
    if (!bytes)
        qInfo().noquote() << "Channel database not read:" << error;
    // A failed read and an empty file both give an empty array; only the log tells them apart.
    return bytes.value_or(QByteArray());
}

QString ChannelManager::displayValue(TavrelId::Raw id, const QVariant &value,
                                     bool convertUnits) const
{
    return m_records.displayValue(id, value, convertUnits);
}

double ChannelManager::value(TavrelId::Raw id, double rawValue) const
{
    return m_records.value(id, rawValue);
}

double ChannelManager::rawValue(TavrelId::Raw id, double value) const
{
    return m_records.rawValue(id, value);
}

QString ChannelManager::name(TavrelId::Raw id) const
{
    if (const ChannelDefinition *c = channelDefinition(id))
        return c->name;
    // An unknown id still gets a readable name made of its two parts: base id 12 with index 3
    // gives "Unknown - 12 3".
    const TavrelId tid(id);
    return tr("Unknown - %1 %2").arg(tid.baseId()).arg(tid.index());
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
    // The user's offset is added to the places of the shown unit, so 2 places with an offset of -1
    // give 1.
    return c ? c->decPlacesOffset + c->decPlaces : 0;
}

int ChannelManager::accessLevel(TavrelId::Raw id) const
{
    const ChannelDefinition *c = channelDefinition(id);
    return c ? c->accessLevel : 0;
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

namespace {

// Maps a row of the user list to its message, with the channels first and the events after them.
// With 3 channels and 2 events, row 4 becomes event 1 and row 5 gives null. The pointer belongs to
// the message and is valid only as long as that is.
const api::ChannelProperties *userChannelAt(const api::Channels &channels, int row)
{
    if (row < 0)
        return nullptr;
    if (row < channels.channels_size())
        return &channels.channels(row);
    row -= channels.channels_size();
    return row < channels.events_size() ? &channels.events(row) : nullptr;
}

}

// Replaces the whole user list; a null message empties it. The units are resolved before the
// records are stored, so the model never shows unresolved ones.
void ChannelManager::setUserChannelsFromProtobuf(std::shared_ptr<api::Channels> channels)
{
    QList<ChannelDefinition> list;
    if (channels)
        list = ChannelRecords::userChannels(*channels);
    m_records.resolveDisplayUnits(list);
    m_records.setUser(std::move(list));
    m_userChannelsAndEvents->setChannels(&m_records.user());
    qInfo() << "Loaded" << m_records.user().size() << "user channels.";
    emit channelPropertiesChanged();
}

// Updates one row after a single edit, without rebuilding the list. The row number has to mean the
// same in the message and in the stored list, which is why a differing total leads to a full load.
void ChannelManager::setUserChannelFromProtobuf(std::shared_ptr<api::Channels> channels, int row)
{
    const api::ChannelProperties *p = channels ? userChannelAt(*channels, row) : nullptr;
    // Anything but the same rows with one of them changed is loaded whole.
    if (!p || m_records.user().size() != channels->channels_size() + channels->events_size()) {
        setUserChannelsFromProtobuf(std::move(channels));
        return;
    }
    ChannelDefinition record = ChannelRecords::userChannel(*p);
    m_records.applyUnitOverride(record, record.overrideUnitsId);
    // Taken before the new record overwrites the old one, as the id itself may be what changed.
    const quint32 previousId = m_records.user().at(row).id;
    const quint32 id = record.id;
    m_records.setUserAt(row, std::move(record));
    m_userChannelsAndEvents->notifyRowChanged(row);
    // Whoever watches the former id must learn that it no longer names this channel. A change from
    // 10 to 12 signals 10 and then 12; an edit that keeps the id signals once.
    if (id != previousId)
        emit channelChanged(TavrelId(previousId));
    emit channelChanged(TavrelId(id));
}

void ChannelManager::setUserEnumsFromProtobuf(std::shared_ptr<api::UserEnums> userEnums)
{
    ChannelRecords::Enumerations &enums = m_records.userEnums;
    // Holds the id at each position of the message, duplicates and zeros included. A later single
    // edit compares its length with the message and finds in it the id the entry had before.
    m_userEnumIds.clear();
    if (!userEnums) {
        qInfo() << "User enums is null";
        enums = {};
    } else {
        enums = ChannelRecords::userEnumerations(*userEnums);
        m_userEnumIds.reserve(userEnums->enums_size());
        for (const api::UserEnum &e : userEnums->enums())
            m_userEnumIds.append(e.id());
        qInfo() << "Loaded" << enums.values.size() << "user enums from protobuf";
    }
    m_userEnums->setEnums(&enums.values, &enums.names, &enums.shortNames);
}

// Updates the entries touched by one edited enumeration. A null message, an index out of range or
// a changed number of enumerations falls back to loading them all.
void ChannelManager::setUserEnumFromProtobuf(std::shared_ptr<api::UserEnums> userEnums, int index)
{
    if (!userEnums || index < 0 || index >= userEnums->enums_size()
        || m_userEnumIds.size() != userEnums->enums_size()) {
        setUserEnumsFromProtobuf(std::move(userEnums));
        return;
    }
    ChannelRecords::Enumerations &enums = m_records.userEnums;
    // Read before the slot is overwritten in the next lines; after that the former id could not be
    // found any more.
    const quint32 previousId = m_userEnumIds.at(index);
    const quint32 id = userEnums->enums(index).id();
    m_userEnumIds[index] = id;
    // The entries of the enumeration's id, and of the id it had, made again from every
    // enumeration of that id in order, as a whole load makes them.
    const QList<quint32> changedIds = id == previousId ? QList<quint32> { id }
                                                       : QList<quint32> { previousId, id };
    for (const quint32 changed : changedIds) {
        // An id of 0 gets no entry of its own, so there is nothing to remove or rebuild.
        if (changed == 0)
            continue;
        const uint key = TavrelEnum::make(changed, true).raw();
        enums.values.remove(key);
        enums.names.remove(key);
        enums.shortNames.remove(key);
        for (const api::UserEnum &e : userEnums->enums()) {
            if (e.id() == changed)
                ChannelRecords::addUserEnumeration(enums, e);
        }
        // Called for the former id as well, even if no enumeration carries it now, so that the
        // model can follow the removal.
        m_userEnums->setEnum(key, &enums.values, &enums.names, &enums.shortNames);
    }
}

void ChannelManager::setEnumAssociationsFromProtobuf(
        std::shared_ptr<api::EnumAssociations> associations)
{
    m_records.associations.clear();
    // Keeps one channel id per association, repeated channels included, while the map keeps one
    // entry per channel. Only this list can therefore be compared with the size of the message.
    m_associatedChannelIds.clear();
    if (!associations) {
        qInfo() << "No enum associations to load";
        return;
    }
    m_associatedChannelIds.reserve(associations->associations_size());
    for (const api::EnumAssociation &a : associations->associations()) {
        m_associatedChannelIds.append(a.channelid());
        m_records.associations.insert(a.channelid(), a.enumid());
    }
    qInfo() << "Loaded" << m_records.associations.size() << "channel-to-enum associations";
}

// Redoes only the channels affected by one edit. If two entries give channel 5 the enumerations 1
// and 2, and the second is moved to channel 6, then channel 5 falls back to 1 and channel 6 gets
// 2.
void ChannelManager::setEnumAssociationFromProtobuf(
        std::shared_ptr<api::EnumAssociations> associations, int index)
{
    if (!associations || index < 0 || index >= associations->associations_size()
        || m_associatedChannelIds.size() != associations->associations_size()) {
        setEnumAssociationsFromProtobuf(std::move(associations));
        return;
    }
    const quint32 previousChannel = m_associatedChannelIds.at(index);
    const quint32 channel = associations->associations(index).channelid();
    m_associatedChannelIds[index] = channel;
    // The last association of a channel holds.
    const QList<quint32> changedChannels = channel == previousChannel
            ? QList<quint32> { channel }
            : QList<quint32> { previousChannel, channel };
    for (const quint32 changed : changedChannels) {
        m_records.associations.remove(changed);
        // Goes through the whole message, since another entry may name the same channel; each
        // match overwrites the one before.
        for (const api::EnumAssociation &a : associations->associations()) {
            if (a.channelid() == changed)
                m_records.associations.insert(changed, a.enumid());
        }
    }
}

QSqlQueryModel *ChannelManager::queryResult() const
{
    // closeDatabase() clears these rows, so they do not outlast a reload of the catalogue.
    return m_console->result();
}

QString ChannelManager::sqlError() const
{
    return m_console->outcome();
}

void ChannelManager::sqlQuery(const QString &query)
{
    m_console->run(query);
}

#include "moc_channelmanager.cpp"
