#include "undohistory.h"

#include <QDebug>

namespace {

const UndoRecord groupMarker { QString(), QVariant(), ConfigurationCommand::None,
                               ConfigurationPresenter::Function, true };

}

UndoHistory::UndoHistory(Apply apply) : m_apply(std::move(apply))
{
}

void UndoHistory::record(const QString &undoTag, const UndoRecord &record)
{
    m_undoStacks[undoTag].append(record);
    m_undoStacks[undoTag].last().origin = m_origin;
    m_redoStacks[undoTag].clear();
}

void UndoHistory::startGroup(const QString &undoTag)
{
    qInfo() << "Start undo group" << undoTag;
    QList<UndoRecord> &stack = m_undoStacks[undoTag];
    m_groupStarts.insert(undoTag, stack.size());
    stack.append(groupMarker);
    stack.last().origin = m_origin;
}

void UndoHistory::endGroup(const QString &undoTag)
{
    qInfo() << "End undo group" << undoTag;
    QList<UndoRecord> &stack = m_undoStacks[undoTag];
    const auto start = m_groupStarts.constFind(undoTag);
    const bool empty = start != m_groupStarts.constEnd() && *start == stack.size() - 1;
    m_groupStarts.remove(undoTag);
    // A group in which nothing changed (a paste of an empty clipboard) would cost the user an
    // undo that takes back nothing.
    if (empty && stack.constLast().groupMarker) {
        stack.removeLast();
        return;
    }
    stack.append(groupMarker);
    stack.last().origin = m_origin;
}

void UndoHistory::continueLast(const QString &undoTag)
{
    QList<UndoRecord> &stack = m_undoStacks[undoTag];
    if (stack.isEmpty()) {
        startGroup(undoTag);
        return;
    }
    if (!stack.constLast().groupMarker) {
        // A change recorded alone: the group starts before it.
        stack.insert(stack.size() - 1, groupMarker);
        m_groupStarts.insert(undoTag, stack.size() - 2);
        return;
    }
    // A group: its end marker goes, and the group stays open from its start marker.
    stack.removeLast();
    qsizetype start = stack.size() - 1;
    while (start > 0 && !stack.at(start).groupMarker)
        --start;
    m_groupStarts.insert(undoTag, start);
}

void UndoHistory::undo(const QString &undoTag)
{
    replay(undoTag, m_undoStacks, m_redoStacks);
}

void UndoHistory::redo(const QString &undoTag)
{
    replay(undoTag, m_redoStacks, m_undoStacks);
}

void UndoHistory::clear()
{
    m_undoStacks.clear();
    m_redoStacks.clear();
    m_groupStarts.clear();
}

bool UndoHistory::nextMadeIn(const QString &undoTag, bool redo, const QObject *origin) const
{
    const QList<UndoRecord> stack = (redo ? m_redoStacks : m_undoStacks).value(undoTag);
    if (stack.isEmpty())
        return false;
    return !origin || stack.constLast().origin == origin;
}

QList<UndoRecord> UndoHistory::undoRecords(const QString &undoTag) const
{
    return m_undoStacks.value(undoTag);
}

QList<UndoRecord> UndoHistory::redoRecords(const QString &undoTag) const
{
    return m_redoStacks.value(undoTag);
}

// Moves the top record, or the top group, of the tag's history from `source` to `target`, leaving
// in `target` the records that take back what the replay did. The stacks are looked up afresh for
// every record: what a replayed change sets off may edit or clear them.
void UndoHistory::replay(const QString &undoTag, Stacks &source, Stacks &target)
{
    const auto pending = [&] {
        const auto it = source.constFind(undoTag);
        return it != source.constEnd() && !it->isEmpty();
    };
    if (!pending())
        return;
    // A replay ends any group the tag left open; its start marker stays where it is.
    m_groupStarts.remove(undoTag);
    const bool grouped = source[undoTag].constLast().groupMarker;
    if (grouped)
        target[undoTag].append(source[undoTag].takeLast());

    while (pending()) {
        const UndoRecord record = source[undoTag].takeLast();
        if (grouped && record.groupMarker) {
            target[undoTag].append(record);
            return;
        }
        UndoRecord replayed = record.groupMarker ? record : m_apply(record);
        replayed.origin = record.origin;
        target[undoTag].append(replayed);
        if (!grouped)
            return;
    }
}
