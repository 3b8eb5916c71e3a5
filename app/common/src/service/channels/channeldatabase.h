#pragma once

#include "channeldefinition.h"
#include "channelrecords.h"

#include <functional>
#include <optional>

#include <QList>
#include <QString>
#include <QVariant>

class QSqlDatabase;
class QSqlQuery;

/// What the catalogue reads from the channel database and, through the attached "prefs", from
/// the preference database. The view names come from the catalogue's own prefix, never from
/// outside text.
namespace ChannelDatabase {

/// Whether a received channel database may take the place of the one in use: it reads whole (the
/// file is not damaged, and every view it holds runs to its end) and holds what the catalogue
/// reads, the channel view named by the prefix with every column the load selects and at least
/// one channel, and a translated view, when there is one, the same with its language column.
/// Anything less would replace a good catalogue by an empty one. `query` is on the file's own
/// connection.
bool usable(QSqlQuery &query, const QString &viewPrefix, QString *reason);

/// True for a channel database without a single table or view: none was received yet.
bool isEmpty(const QSqlDatabase &db);

enum class TableRead { Read, Missing, Failed };
/// The fixed enumerations; a database without their table has none (Missing, `out` left empty).
TableRead readEnumerations(const QSqlDatabase &db, ChannelRecords::Enumerations &out);

/// The catalogue's rows, the "NO CHANNEL" placeholder first, in `language` where the database
/// has a translated view, with the user's preferences joined; `read` (when given) becomes false
/// when a statement failed.
QList<ChannelDefinition> readChannels(const QSqlDatabase &db, const QString &viewPrefix,
                                      const QString &language, bool *read = nullptr);

/// How many channels readChannels would give (the placeholder not counted); nothing when the
/// statement failed.
std::optional<qint64> countChannels(const QSqlDatabase &db, const QString &viewPrefix,
                                    const QString &language);

/// A column of one of the preference tables, which hold a row per base id.
struct PreferenceColumn
{
    const char *table;
    const char *column;
};
/// Hands `row` the id of every channel of `view` (or of those of one base id) with the stored
/// preference, null where there is none. False, with the error in the log, when the statement
/// failed.
bool readPreference(const QSqlDatabase &db, const QString &view, const PreferenceColumn &preference,
                    std::optional<uint> baseId,
                    const std::function<void(uint id, const QVariant &value)> &row);

}
