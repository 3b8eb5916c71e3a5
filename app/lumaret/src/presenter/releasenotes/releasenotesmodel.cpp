/*
 * Serves the release history to a view as a flat list with one role per field. setNotes() is the
 * only way in: it hands the old and the new list to RowChanges, and data() then reads the stored
 * list by row.
 */
#include "releasenotesmodel.h"

ReleaseNotesModel::ReleaseNotesModel(QObject *parent) : QAbstractListModel(parent) { }

void ReleaseNotesModel::setNotes(QList<ReleaseNote> notes)
{
    // The first comparison matches releases by version alone, the second compares all their
    // fields, so edited notes under an unchanged version count as a change to the same release.
    RowChanges::replaceRows(*this, m_notes, std::move(notes),
                            [](const ReleaseNote &a, const ReleaseNote &b) { return a.version == b.version; },
                            [](const ReleaseNote &a, const ReleaseNote &b) { return a == b; });
}

int ReleaseNotesModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row of this list, and rows have no children.
    return parent.isValid() ? 0 : int(m_notes.size());
}

QVariant ReleaseNotesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_notes.size())
        return {};
    const ReleaseNote &note = m_notes.at(index.row());
    switch (role) {
    case VersionRole:
        return note.version;
    case ChannelRole:
        return note.channel;
    case PublishedAtRole:
        return note.publishedAt;
    case ReleaseNotesRole:
        return note.releaseNotes;
    case KnownIssuesRole:
        return note.knownIssues;
    default:
        return {};
    }
}

QHash<int, QByteArray> ReleaseNotesModel::roleNames() const
{
    return { { VersionRole, "version" },
             { ChannelRole, "channel" },
             { PublishedAtRole, "publishedAt" },
             { ReleaseNotesRole, "releaseNotes" },
             { KnownIssuesRole, "knownIssues" } };
}

#include "moc_releasenotesmodel.cpp"
