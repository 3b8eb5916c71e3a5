/*
 * Declares a read-only list model for views, which fetch a line's text and direction through two
 * named roles, while its owner changes the rows through appendLine() and clear().
 */
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

/// The serial console's transcript: received and sent lines, oldest first, the newest 500 kept.
class SerialConsoleLineModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int MaxRows = 500;

    enum Direction { Received = 0, Sent = 1 };
    // Numbered above Qt::UserRole to stay clear of Qt's built-in roles. A role added here also
    // needs an entry in roleNames() and a branch in data().
    enum Role { LineTextRole = Qt::UserRole + 1, LineDirectionRole };

    explicit SerialConsoleLineModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void appendLine(const QString &text, int direction);
    void clear();

private:
    struct SerialConsoleLine
    {
        QString lineText;
        int lineDirection = Received;
    };

    QList<SerialConsoleLine> m_rows;
};
