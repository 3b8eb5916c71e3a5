#pragma once

#include <QObject>
#include <QString>

class QSqlQueryModel;

/// The developer page's SQL console: runs the text typed there on the catalogue's connection and
/// keeps the rows and the outcome, "OK" or the error.
class SqlConsole : public QObject
{
    Q_OBJECT

public:
    explicit SqlConsole(QObject *parent = nullptr);

    QSqlQueryModel *result() const { return m_result; }
    QString outcome() const { return m_outcome; }
    void run(const QString &query);
    /// Drops the rows, which come from a connection about to close.
    void clear();

signals:
    void outcomeChanged(const QString &outcome);

private:
    QSqlQueryModel *m_result;
    QString m_outcome;
};
