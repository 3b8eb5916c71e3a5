/*
 * Runs typed SQL on the default database connection into one reused query model, which holds the
 * rows, and signals the outcome only when its text differs from the previous one.
 */
#include "sqlconsole.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQueryModel>

SqlConsole::SqlConsole(QObject *parent) : QObject(parent), m_result(new QSqlQueryModel(this))
{
}

void SqlConsole::run(const QString &query)
{
    m_result->clear();
    m_result->setQuery(query, QSqlDatabase::database());
    const QSqlError error = m_result->lastError();
    const QString outcome = error.isValid() ? error.text() : QStringLiteral("OK");
    if (outcome == m_outcome)
        return;
    m_outcome = outcome;
    emit outcomeChanged(m_outcome);
}

void SqlConsole::clear()
{
    m_result->clear();
}

#include "moc_sqlconsole.cpp"
