#pragma once

#include <QAbstractListModel>
#include <QStringList>

/// The files of one category of a collection as a page lists them: first those with a copy on
/// this computer, then those the display alone holds, each row with its name and whether this
/// computer has a copy. Each change comes whole, so that no row ever shows one list's name with
/// another list's copy.
class AssetFileList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList names READ names NOTIFY changed)

public:
    enum Role { FileNameRole = Qt::UserRole, HasCopyRole };

    explicit AssetFileList(QObject *parent = nullptr);

    /// Every name, in the order of the rows.
    QStringList names() const { return m_withCopy + m_withoutCopy; }
    /// Whether this computer has a copy of the row's file; false for no row.
    Q_INVOKABLE bool hasCopyAt(int row) const;
    void setFiles(const QStringList &withCopy, const QStringList &withoutCopy = {});

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void changed();

private:
    QStringList m_withCopy;
    QStringList m_withoutCopy;
};
