// The channel catalogue's preferences: the user's units, decimal places, low-pass filters and
// exported channels, and the preference database's files.
#include "channelmanager.h"

#include "channeldatabase.h"
#include "displaytouser.h"
#include "filewritefailure.h"
#include "wholefilereader.h"
#include "wholefilewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>

void ChannelManager::setUnitOverride(uint baseId, const QString &unitSymbol)
{
    if (!storeUnitOverride(baseId, unitSymbol))
        reportPreferenceNotSaved();
}

void ChannelManager::overrideUnit(const QString &fromSymbol, const QString &toSymbol)
{
    const int to = m_records.unitTable.unitId(toSymbol);
    for (const ChannelDefinition &c : m_records.fixed()) {
        if (c.units != fromSymbol)
            continue;
        // A channel whose base unit does not convert into the new one keeps its unit: the
        // override would be ignored and the unit it shows now lost.
        if (to < 0 || (uint(to) != c.baseUnitsId
                       && !m_records.unitTable.availableConversions(c.baseUnitsId).contains(uint(to))))
            continue;
        // One failure tells the user once; the channels after it would only fail the same way.
        if (!storeUnitOverride(TavrelId(c.id).baseId(), toSymbol)) {
            reportPreferenceNotSaved();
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
                m_records.applyUnitOverride(c, overrideUnitsId);
                return changed;
            },
            &ChannelManagerCommon::channelUnitsChanged);
}

bool ChannelManager::reloadPreference(const ChannelDatabase::PreferenceColumn &preference,
                                      std::optional<uint> baseId,
                                      const std::function<bool(ChannelDefinition &,
                                                               const QVariant &)> &apply,
                                      void (ChannelManagerCommon::*changed)(TavrelId))
{
    const QHash<uint, QList<int>> rows = m_records.fixedRowsById();
    return ChannelDatabase::readPreference(
            QSqlDatabase::database(), viewName(), preference, baseId,
            [&](uint id, const QVariant &value) {
                for (int row : rows.value(id)) {
                    const bool differs = apply(m_records.fixedAt(row), value);
                    m_fixedChannelsAndEvents->notifyRowChanged(row);
                    if (differs)
                        emit(this->*changed)(TavrelId(id));
                }
            });
}

void ChannelManager::reportPreferenceFailure(const QString &message)
{
    // The statement and its error are already in the log.
    qCWarning(displayToUser).noquote() << message;
}

void ChannelManager::reportPreferenceNotSaved()
{
    // The database names a full disk and a folder it cannot write alike ("database or disk is
    // full", "unable to open database file"); the folder itself tells them apart. Where it can be
    // written, the database's own reason stands (a damaged file).
    const QString path = m_preferences.path();
    const QString folderReason = WholeFileWriter::folderFailure(QFileInfo(path).absolutePath());
    reportPreferenceFailure(
            folderReason.isEmpty()
                    ? tr("The channel preference could not be saved (%1)")
                              .arg(m_preferences.lastError())
                    : FileWriteFailure::text(tr("The channel preference could not be saved"), path,
                                             folderReason));
}

void ChannelManager::setDecimalPlaces(uint baseId, int places)
{
    int current = 0;
    for (const ChannelDefinition &c : m_records.fixed()) {
        if (TavrelId(c.id).baseId() == baseId) {
            current = c.decPlaces;
            break;
        }
    }
    if (!m_preferences.setDecimalPlacesOffset(baseId, places - current))
        reportPreferenceNotSaved();
    else if (!reloadDecimalPlacesOffsets())
        reportPreferenceFailure(tr("The channel preferences could not be read."));
}

void ChannelManager::clearDecimalPlaces(uint baseId)
{
    if (!m_preferences.clearDecimalPlaces(baseId))
        reportPreferenceNotSaved();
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
        reportPreferenceNotSaved();
    else if (!reloadLowpassOverrides())
        reportPreferenceFailure(tr("The channel preferences could not be read."));
}

void ChannelManager::clearLowpassFilter(uint baseId)
{
    if (!m_preferences.clearLowpassFilter(baseId))
        reportPreferenceNotSaved();
    else if (!reloadLowpassOverrides())
        reportPreferenceFailure(tr("The channel preferences could not be read."));
}

void ChannelManager::clearAllLowpassFilters()
{
    if (!m_preferences.clearAllLowpassFilters())
        reportPreferenceNotSaved();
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
                c.lowpassTimeConstant = ChannelRecords::timeConstant(c.lowpassEffectiveHz);
                return changed;
            },
            &ChannelManagerCommon::channelLowpassFilterChanged);
}

void ChannelManager::setExportEnabled(uint channelId, bool enabled)
{
    if (!m_preferences.setExportEnabled(channelId, enabled)) {
        reportPreferenceNotSaved();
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
    const auto notWritten = [this, &file] {
        qInfo().noquote() << "Channel preferences not written:" << file.errorString();
        qCWarning(displayToUser).noquote() << FileWriteFailure::text(
                tr("The channel preferences could not be written; the previous preferences are "
                   "kept"),
                file.path(), file.errorString());
    };
    if (!m_preferences.stage(fileData, file, &reason)) {
        // The new contents could not even be set down beside the old file.
        if (!file.errorString().isEmpty()) {
            notWritten();
            return;
        }
        qInfo().noquote() << "Channel preferences refused:" << reason;
        qCWarning(displayToUser).noquote()
                << tr("The channel preferences are not valid; the previous preferences are kept.");
        return;
    }
    closeDatabase();
    if (!file.commit())
        notWritten();
    loadFixedChannelsFromDatabaseFile();
}

void ChannelManager::readPreferencesFromFile(const QUrl &filepath)
{
    const QString path = filepath.toLocalFile();
    QString error;
    const std::optional<QByteArray> contents = WholeFileReader::read(path, &error);
    if (!contents) {
        qInfo().noquote() << "Could not read the channel preferences from" << path << error;
        qCWarning(displayToUser).noquote() << tr("The channel preferences could not be read from %1.")
                                                   .arg(QDir::toNativeSeparators(path));
        return;
    }
    loadPreferencesFromDatabaseData(*contents);
}

void ChannelManager::writePreferencesToFile(const QUrl &filepath)
{
    // The file is replaced only once written whole: a full disk leaves the user's old file.
    const QString path = filepath.toLocalFile();
    QString error;
    if (!m_preferences.exportTo(path, &error)) {
        qInfo().noquote() << "Could not write the channel preferences to" << path << error;
        qCWarning(displayToUser).noquote() << FileWriteFailure::text(
                tr("The channel preferences could not be saved"),
                path.isEmpty() ? filepath.toString() : path, error);
    }
}
