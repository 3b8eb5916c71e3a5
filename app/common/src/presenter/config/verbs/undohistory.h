#pragma once

#include "undorecord.h"

#include <functional>

#include <QHash>
#include <QList>
#include <QString>

class ConfigRoot;

/// The undo and redo histories of the configuration documents, one pair per undo tag, and their
/// replay: records, group markers and the reverse of each record.
class UndoHistory
{
public:
    /// The mounted root of a ConfigType, or null.
    using RootFor = std::function<ConfigRoot *(int type)>;
    /// Carries out a replayed record on its root, as a command would, without recording it.
    using Apply = std::function<void(ConfigRoot *root, const UndoRecord &record)>;

    UndoHistory(RootFor rootFor, Apply apply);

    /// Adds an edit's record to the tag's undo history; its redo history is then obsolete.
    void record(const QString &undoTag, const UndoRecord &record);
    /// A marker leaves the redo history alone: only an edit makes it obsolete.
    void startGroup(const QString &undoTag);
    void endGroup(const QString &undoTag);
    void undo(const QString &undoTag);
    void redo(const QString &undoTag);
    void clear();

    /// The recorded edits of an undo tag, oldest first.
    QList<UndoRecord> undoRecords(const QString &undoTag) const;
    QList<UndoRecord> redoRecords(const QString &undoTag) const;

    /// The record that takes back what replaying `record` on `root` is about to do.
    static UndoRecord reverseOf(ConfigRoot *root, const UndoRecord &record);

private:
    using Stacks = QHash<QString, QList<UndoRecord>>;

    void pushGroupMarker(const QString &undoTag, const char *message);
    void replay(const QString &undoTag, Stacks &source, Stacks &target);

    Stacks m_undoStacks;
    Stacks m_redoStacks;
    RootFor m_rootFor;
    Apply m_apply;
};
