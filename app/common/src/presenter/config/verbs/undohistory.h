#pragma once

#include "undorecord.h"

#include <functional>

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

/// The undo and redo histories of the configuration documents, one pair per undo tag: records,
/// group markers, and the order in which they are replayed.
class UndoHistory
{
public:
    /// Carries out a replayed record, as the command that made it would, without recording it,
    /// and gives the record that takes back what it did.
    using Apply = std::function<UndoRecord(const UndoRecord &record)>;

    explicit UndoHistory(Apply apply);

    /// Adds a change's record to the tag's undo history; its redo history is then obsolete.
    void record(const QString &undoTag, const UndoRecord &record);
    /// A marker leaves the redo history alone: only a change makes it obsolete.
    void startGroup(const QString &undoTag);
    /// Ends the group; a group that recorded nothing leaves nothing behind.
    void endGroup(const QString &undoTag);
    /// Opens the last step of the tag's undo history again as a group, which endGroup ends:
    /// what is recorded meanwhile completes that step (an axis put in order once the user has
    /// typed its breakpoint). A new group where the history is empty.
    void continueLast(const QString &undoTag);
    void undo(const QString &undoTag);
    void redo(const QString &undoTag);
    void clear();
    /// The popup the records and markers added from now on were made in (null: the page).
    void setOrigin(QObject *origin) { m_origin = origin; }
    /// Whether the next undo (or redo) of the tag takes back a change made in the popup
    /// `origin`; any change, for a null origin.
    bool nextMadeIn(const QString &undoTag, bool redo, const QObject *origin) const;

    /// The records of an undo tag, oldest first.
    QList<UndoRecord> undoRecords(const QString &undoTag) const;
    QList<UndoRecord> redoRecords(const QString &undoTag) const;

private:
    using Stacks = QHash<QString, QList<UndoRecord>>;

    void replay(const QString &undoTag, Stacks &source, Stacks &target);

    Stacks m_undoStacks;
    Stacks m_redoStacks;
    // Where each tag's open group began: the size of its undo history before the start marker.
    QHash<QString, qsizetype> m_groupStarts;
    Apply m_apply;
    QPointer<QObject> m_origin;
};
