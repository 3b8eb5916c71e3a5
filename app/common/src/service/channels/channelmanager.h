#pragma once

#include "channeldatabase.h"
#include "channeldefinition.h"
#include "channellistmodel.h"
#include "channelmanagercommon.h"
#include "channelonlyfilter.h"
#include "channelrecords.h"
#include "enumlistmodel.h"
#include "eventonlyfilter.h"
#include "listmodelconcatenator.h"
#include "persistentfilter.h"
#include "preferencestore.h"
#include "textparts.h"
#include "unitconversion.h"

#include <functional>
#include <memory>
#include <optional>

#include <QList>
#include <QSet>
#include <QSqlQueryModel>
#include <QStringListModel>
#include <QUrl>

class SqlConsole;

namespace api {
class Channels;
class UserEnums;
class EnumAssociations;
}

/// The application's channel catalogue: the fixed channels and events of the device's channel
/// database, the user channels of the configuration, and the user's display preferences stored
/// in a second database attached to the same connection. What it reads from the databases is in
/// `ChannelDatabase`, the records and how their values are shown in `ChannelRecords`, and the
/// developer page's console in `SqlConsole`; this class keeps the files, the models and the
/// preferences, and publishes it all.
class ChannelManager : public ChannelManagerCommon
{
    Q_OBJECT
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(ChannelListModel *fixedChannelsAndEvents READ fixedChannelsAndEvents CONSTANT)
    Q_PROPERTY(ChannelOnlyFilter *fixedChannels READ fixedChannels CONSTANT)
    Q_PROPERTY(EventOnlyFilter *fixedEvents READ fixedEvents CONSTANT)
    Q_PROPERTY(PersistentFilter *persistentChannels READ persistentChannels CONSTANT)
    Q_PROPERTY(ChannelListModel *userChannelsAndEvents READ userChannelsAndEvents CONSTANT)
    Q_PROPERTY(ChannelOnlyFilter *userChannels READ userChannels CONSTANT)
    Q_PROPERTY(EventOnlyFilter *userEvents READ userEvents CONSTANT)
    Q_PROPERTY(ListModelConcatenator *allChannelsAndEvents READ allChannelsAndEvents CONSTANT)
    Q_PROPERTY(ListModelConcatenator *allChannels READ allChannels CONSTANT)
    Q_PROPERTY(ListModelConcatenator *allEvents READ allEvents CONSTANT)
    Q_PROPERTY(QStringListModel *allUnits READ allUnits CONSTANT)
    Q_PROPERTY(EnumListModel *fixedEnums READ fixedEnums CONSTANT)
    Q_PROPERTY(EnumListModel *userEnums READ userEnums CONSTANT)
    Q_PROPERTY(QSqlQueryModel *queryResult READ queryResult CONSTANT)
    Q_PROPERTY(QString sqlError READ sqlError NOTIFY sqlErrorChanged)

public:
    ChannelManager(const QString &viewPrefix, const QString &locale, QObject *parent = nullptr);
    ~ChannelManager() override;

    bool ready() const { return m_ready; }
    ChannelListModel *fixedChannelsAndEvents() const { return m_fixedChannelsAndEvents; }
    ChannelOnlyFilter *fixedChannels() const { return m_fixedChannels; }
    EventOnlyFilter *fixedEvents() const { return m_fixedEvents; }
    PersistentFilter *persistentChannels() const { return m_persistentChannels; }
    ChannelListModel *userChannelsAndEvents() const { return m_userChannelsAndEvents; }
    ChannelOnlyFilter *userChannels() const { return m_userChannels; }
    EventOnlyFilter *userEvents() const { return m_userEvents; }
    ListModelConcatenator *allChannelsAndEvents() const { return m_allChannelsAndEvents; }
    ListModelConcatenator *allChannels() const { return m_allChannels; }
    ListModelConcatenator *allEvents() const { return m_allEvents; }
    QStringListModel *allUnits() const { return m_allUnits; }
    EnumListModel *fixedEnums() const { return m_fixedEnums; }
    EnumListModel *userEnums() const { return m_userEnums; }
    QSqlQueryModel *queryResult() const;
    QString sqlError() const;

    QString name(TavrelId::Raw id) const override;
    QString variableName(TavrelId::Raw id) const override;
    QString displayValue(TavrelId::Raw id, const QVariant &value,
                         bool convertUnits = true) const override;
    QString units(TavrelId::Raw id) const override;
    int decPlaces(TavrelId::Raw id) const override;
    double value(TavrelId::Raw id, double rawValue) const override;
    double rawValue(TavrelId::Raw id, double value) const override;
    int accessLevel(TavrelId::Raw id) const override;
    QByteArray getPreferencesDatabaseAsBytes() const override;
    void setPreferencesDatabaseFromBytes(const QByteArray &data) override;
    bool exportEnabled(TavrelId::Raw id) const override;

    /// Whether the catalogue holds the channel; `name` gives a stand-in for one it lacks.
    Q_INVOKABLE bool hasChannel(TavrelId::Raw id) const { return channelDefinition(id) != nullptr; }
    /// The base unit followed by every unit it converts into.
    Q_INVOKABLE QStringList availableUnits(TavrelId::Raw id) const
    {
        return m_records.availableUnits(id);
    }
    Q_INVOKABLE QString enumName(quint32 enumId) const { return m_records.enumName(enumId); }
    Q_INVOKABLE TavrelId::Raw findChannelIdByVariableName(const QString &variableName) const
    {
        return m_records.findByVariableName(variableName);
    }

    /// Reloads the catalogue when the locale selects another language.
    void setLanguage(const QString &locale);
    QString language() const { return m_language; }
    QString channelsDatabasePath() const { return m_channelsDatabasePath; }
    QString preferencesDatabasePath() const { return m_preferences.path(); }

    /// The whole channel database file; empty when it cannot be read.
    QByteArray channelsDatabaseFileData() const;
    /// The whole preference database file; empty when it cannot be read.
    QByteArray preferencesDatabaseFileData() const;

    // The records' own lookups, without a call of their own: live values reach them per frame.
    const ChannelDefinition *channelDefinition(TavrelId::Raw id) const
    {
        return m_records.find(id);
    }
    /// Sets each record's shown unit and decimal places from its override and the conversions.
    void resolveDisplayUnits(QList<ChannelDefinition> &channels) const
    {
        m_records.resolveDisplayUnits(channels);
    }
    void closeDatabase();

    void setEnumAssociationsFromProtobuf(std::shared_ptr<api::EnumAssociations> associations);
    /// The association at `index` changed and no other: the table follows it alone.
    void setEnumAssociationFromProtobuf(std::shared_ptr<api::EnumAssociations> associations,
                                        int index);

    double lowpassFrequency(TavrelId::Raw id) const;
    double lowpassTimeConstant(TavrelId::Raw id) const;
    double lowpassTimeConstant(TavrelId id) const { return lowpassTimeConstant(id.raw()); }
    bool neverStale(TavrelId::Raw id) const;
    /// Base unit to shown unit of the channel; empty when they are the same or unconvertible.
    std::optional<UnitConversion::Conversion> unitConversion(TavrelId::Raw id) const
    {
        return m_records.unitConversion(id);
    }
    const UnitConversion &unitConversions() const { return m_records.unitTable; }

    // Preference overrides; unit, decimal places and low-pass filter apply per base id.
    void setUnitOverride(uint baseId, const QString &unitSymbol);
    void overrideUnit(const QString &fromSymbol, const QString &toSymbol);
    void setDecimalPlaces(uint baseId, int places);
    void clearDecimalPlaces(uint baseId);
    void setLowpassFilter(uint baseId, double frequencyHz);
    void clearLowpassFilter(uint baseId);
    void clearAllLowpassFilters();
    void setExportEnabled(uint channelId, bool enabled);

public slots:
    void loadFixedChannelsFromDatabaseFile();
    void loadFixedChannelsFromDatabaseData(const QByteArray &fileData);
    void setChannelsDatabaseFilePath(const QString &filePath);
    void setPreferencesDatabaseFilePath(const QString &filePath);
    void setUserChannelsFromProtobuf(std::shared_ptr<api::Channels> channels);
    void setUserEnumsFromProtobuf(std::shared_ptr<api::UserEnums> userEnums);
    /// One user channel changed and no other (`row` counts the channels, then the events): its
    /// record alone is made again. Anything else is loaded whole.
    void setUserChannelFromProtobuf(std::shared_ptr<api::Channels> channels, int row);
    /// The same for the user enumeration at `index`.
    void setUserEnumFromProtobuf(std::shared_ptr<api::UserEnums> userEnums, int index);
    void sqlQuery(const QString &query);
    void loadPreferencesFromDatabaseData(const QByteArray &fileData);
    void readPreferencesFromFile(const QUrl &filepath);
    void writePreferencesToFile(const QUrl &filepath);

signals:
    void readyChanged(bool ready);
    void sqlErrorChanged(const QString &sqlError);
    void userErrorMessage(const QString &error);
    /// A channel database handed to loadFixedChannelsFromDatabaseData did not take the place of
    /// the one in use (it was not valid, or could not be written); `message` is what the user
    /// was told, kept as its parts for a line that stays in sight.
    void channelDatabaseRefused(const TextParts &message);

private:
    void setReady(bool ready);
    bool setupDatabase();
    // False, with the statement's error in the log, when the preferences could not be read.
    bool reloadExportedChannels();
    bool reloadDecimalPlacesOffsets();
    bool reloadLowpassOverrides();
    bool storeUnitOverride(uint baseId, const QString &unitSymbol);
    /// Reads the preference of every fixed channel (or of those of one base id) again and hands
    /// each of the channel's records, with the stored value (null when there is none), to
    /// `apply`, which returns whether what the record shows changed; each changed record is
    /// announced with `changed`. False, with the error in the log, when it could not be read.
    bool reloadPreference(const ChannelDatabase::PreferenceColumn &preference,
                          std::optional<uint> baseId,
                          const std::function<bool(ChannelDefinition &, const QVariant &)> &apply,
                          void (ChannelManagerCommon::*changed)(TavrelId));
    void reportPreferenceFailure(const QString &message);
    /// Tells the user that a preference change was not stored: the file, and why.
    void reportPreferenceNotSaved();
    /// Reloads the database in use after a received one did not take its place, and tells the
    /// user whether channels are kept.
    void keepPreviousDatabase(bool refused, const QString &detail);
    QString viewName() const;
    void replacePreferencesDatabase(const QByteArray &fileData);

    bool m_ready = false;
    ChannelListModel *m_fixedChannelsAndEvents;
    ChannelOnlyFilter *m_fixedChannels;
    EventOnlyFilter *m_fixedEvents;
    PersistentFilter *m_persistentChannels;
    ChannelListModel *m_userChannelsAndEvents;
    ChannelOnlyFilter *m_userChannels;
    EventOnlyFilter *m_userEvents;
    ListModelConcatenator *m_allChannelsAndEvents;
    ListModelConcatenator *m_allChannels;
    ListModelConcatenator *m_allEvents;
    QStringListModel *m_allUnits;
    EnumListModel *m_fixedEnums;
    EnumListModel *m_userEnums;
    SqlConsole *m_console;
    QString m_viewPrefix;
    ChannelRecords m_records;
    // The ids of the user enumerations and the channels of the associations, in document order.
    QList<quint32> m_userEnumIds;
    QList<quint32> m_associatedChannelIds;
    QString m_channelsDatabasePath;
    PreferenceStore m_preferences;
    QSet<uint> m_exportedChannels;
    QString m_language;
};
