#pragma once

#include "releasenote.h"
#include "rowchanges.h"

#include <QAbstractListModel>
#include <QList>

/// The releases of the history, newest first as the service lists them, for the release-notes
/// view. A new history changes the rows of the releases that came, went or changed.
class ReleaseNotesModel : public QAbstractListModel
{
    Q_OBJECT
    friend struct RowChanges;

public:
    enum Role {
        VersionRole = Qt::UserRole + 1,
        ChannelRole,
        PublishedAtRole,
        ReleaseNotesRole,
        KnownIssuesRole,
    };

    explicit ReleaseNotesModel(QObject *parent = nullptr);

    /// Replaces the whole list, as rows.
    void setNotes(QList<ReleaseNote> notes);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<ReleaseNote> m_notes;
};
