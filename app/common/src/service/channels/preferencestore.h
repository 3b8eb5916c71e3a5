#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>

class QSqlQuery;
class WholeFileWriter;

/// The user's channel preferences (shown unit, decimal places, low-pass filter, export) in a
/// database file of their own, attached to the catalogue's connection as "prefs" so the catalogue
/// can join them with its channels.
class PreferenceStore
{
public:
    explicit PreferenceStore(const QString &path) : m_path(path) { }

    QString path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }

    /// Attaches the file to the connection of `query` and creates the tables it lacks.
    bool attach(QSqlQuery &query) const;

    /// A symbol the units table lacks stores nothing and leaves an existing override alone.
    bool setUnitOverride(uint baseId, const QString &unitSymbol) const;
    /// Decimal places are stored as an offset from the channel's own, so they follow the
    /// precision of a later unit change.
    bool setDecimalPlacesOffset(uint baseId, int offset) const;
    bool clearDecimalPlaces(uint baseId) const;
    bool setLowpassFilter(uint baseId, double frequencyHz) const;
    bool clearLowpassFilter(uint baseId) const;
    bool clearAllLowpassFilters() const;
    bool setExportEnabled(uint channelId, bool enabled) const;
    /// The channels whose export is on; nothing when the table cannot be read.
    std::optional<QSet<uint>> exportedChannels() const;

    /// The whole file; empty when it cannot be read.
    QByteArray fileData() const;
    /// Writes new contents beside the file through `file` and vets them: only our four tables and
    /// their indexes. The caller closes the connection and commits; false with the reason otherwise.
    bool stage(const QByteArray &contents, WholeFileWriter &file, QString *reason) const;
    /// A copy of the file at `path`, replaced only once written whole.
    bool exportTo(const QString &path, QString *error) const;
    /// Why the last change that failed was not stored, as the database said it.
    QString lastError() const { return m_lastError; }

private:
    using Bindings = QList<std::pair<QString, QVariant>>;

    /// Runs one statement on the preference tables; on failure logs the error.
    bool exec(const QString &statement, const Bindings &bindings) const;
    static bool acceptable(const QString &path, QString *reason);

    QString m_path;
    mutable QString m_lastError;
};
