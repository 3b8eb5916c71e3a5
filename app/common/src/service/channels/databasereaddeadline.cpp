/*
 * Stops the statements of an SQLite connection once a timer has run out, by way of SQLite's
 * progress handler. The constructor registers check with this object as its argument and the
 * destructor takes it off again, so the connection must stay open until then.
 */
#include "databasereaddeadline.h"

#include <sqlite3.h>

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

namespace {

// Virtual machine steps between two looks at the clock: a few microseconds of work.
constexpr int stepsPerCheck = 10000;

sqlite3 *handleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // A closed connection or another driver gives no handle, and then no limit applies.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

}

DatabaseReadDeadline::DatabaseReadDeadline(const QSqlDatabase &db, int timeoutMs)
    : m_deadline(timeoutMs)
{
    sqlite3 *handle = handleOf(db);
    m_handle = handle;
    if (handle)
        sqlite3_progress_handler(handle, stepsPerCheck, &DatabaseReadDeadline::check, this);
}

DatabaseReadDeadline::~DatabaseReadDeadline()
{
    if (m_handle)
        sqlite3_progress_handler(static_cast<sqlite3 *>(m_handle), 0, nullptr, nullptr);
}

int DatabaseReadDeadline::check(void *self)
{
    auto *deadline = static_cast<DatabaseReadDeadline *>(self);
    if (deadline->m_deadline.hasExpired())
        deadline->m_expired = true;
    // A nonzero result makes SQLite interrupt the running statement.
    return deadline->m_expired ? 1 : 0;
}
