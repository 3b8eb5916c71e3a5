#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

class QSqlQuery;

/// Checks of a database file that comes from outside (the display, an archive, a preference file)
/// before it takes the place of the one in use.
namespace DatabaseFile {

/// True for empty contents or contents that start as an SQLite database does.
bool looksLikeSqlite(const QByteArray &contents);

/// Runs `check` on a read-only connection of its own to the file at `path`, with the reads bounded
/// in time. False with the reason when the file does not open, a statement fails, reading takes too
/// long, or the check refuses the file.
bool check(const QString &path, const QString &connection, QString *reason,
           const std::function<bool(QSqlQuery &query, QString *reason)> &check);

}
