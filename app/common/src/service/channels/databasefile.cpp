/*
 * Runs a caller's check on a database file through a short-lived read-only connection, and tells
 * SQLite contents by their first bytes. The connection is opened, bounded by the deadline, lent to
 * the callback as a query and removed again whatever the verdict.
 */
#include "databasefile.h"

#include "databasereaddeadline.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace DatabaseFile {

bool looksLikeSqlite(const QByteArray &contents)
{
    // The length of 16 counts the closing zero byte, which belongs to the header.
    static const QByteArray header("SQLite format 3\0", 16);
    return contents.isEmpty() || contents.startsWith(header);
}

bool check(const QString &path, const QString &connection, QString *reason,
           const std::function<bool(QSqlQuery &query, QString *reason)> &check)
{
    bool acceptable = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            *reason = db.lastError().text();
            acceptable = false;
        } else {
            const DatabaseReadDeadline deadline(db);
            QSqlQuery query(db);
            query.setForwardOnly(true);
            if (!query.exec(QStringLiteral("PRAGMA trusted_schema=OFF"))) {
                *reason = query.lastError().text();
                acceptable = false;
            } else {
                acceptable = check(query, reason);
            }
            // Asked last, since an interrupted read can look to the callback like the end of the
            // rows.
            if (deadline.expired()) {
                *reason = QStringLiteral("reading it takes too long");
                acceptable = false;
            }
            query.finish();
        }
        db.close();
    }
    // Qt wants no database object or query of this connection alive here, hence the inner scope.
    QSqlDatabase::removeDatabase(connection);
    return acceptable;
}

}
