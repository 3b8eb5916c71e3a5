#include "undohistory.h"

#include "configroot.h"
#include "configschema.h"
#include "configverbs.h"
#include "protobufreflection.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <QDebug>
#include <QMetaEnum>

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using namespace ProtobufReflection;

namespace {

// Secrets must not reach the log: Wi-Fi passphrases and telemetry passwords are undoable edits.
// A path that leads to no field of the root's schema is kept out of the log as well.
bool isSecret(ConfigRoot *root, const QString &path)
{
    if (!root || !root->hasMessage())
        return true;
    const ConfigSchema::Location location =
            ConfigSchema::locate(root->message()->GetDescriptor(), path);
    return !location.field || ConfigSchema::isSecret(location.field);
}

const UndoRecord groupMarker { QString(), QVariant(), ConfigurationCommand::None,
                               ConfigurationPresenter::Function, true };

// The move that undoes a recorded move: from where it put the element back to where it took it.
UndoRecord reversedMove(const UndoRecord &record)
{
    const PathParts parts = splitPath(record.path);
    const IndexedSegment element = splitIndexedSegment(parts.segment);
    UndoRecord reverse = record;
    reverse.path = ConfigVerbs::elementPath(ConfigVerbs::listPath(parts.messagePath, element.name),
                                            record.value.toInt());
    reverse.value = element.index;
    return reverse;
}

}

UndoHistory::UndoHistory(RootFor rootFor, Apply apply)
    : m_rootFor(std::move(rootFor)), m_apply(std::move(apply))
{
}

void UndoHistory::record(const QString &undoTag, const UndoRecord &record)
{
    m_undoStacks[undoTag].append(record);
    m_redoStacks[undoTag].clear();
}

void UndoHistory::startGroup(const QString &undoTag)
{
    pushGroupMarker(undoTag, "Start undo group");
}

void UndoHistory::endGroup(const QString &undoTag)
{
    pushGroupMarker(undoTag, "End undo group");
}

void UndoHistory::pushGroupMarker(const QString &undoTag, const char *message)
{
    qInfo() << message << undoTag;
    m_undoStacks[undoTag].append(groupMarker);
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
}

QList<UndoRecord> UndoHistory::undoRecords(const QString &undoTag) const
{
    return m_undoStacks.value(undoTag);
}

QList<UndoRecord> UndoHistory::redoRecords(const QString &undoTag) const
{
    return m_redoStacks.value(undoTag);
}

// Moves the top record, or the top group, of the tag's history from `source` to `target`, putting
// back the recorded values and leaving in `target` the values they replaced. The stacks are looked
// up afresh for every record: what a replayed change sets off may edit or clear them.
void UndoHistory::replay(const QString &undoTag, Stacks &source, Stacks &target)
{
    const auto pending = [&] {
        const auto it = source.constFind(undoTag);
        return it != source.constEnd() && !it->isEmpty();
    };
    if (!pending())
        return;
    const bool grouped = source[undoTag].constLast().groupMarker;
    if (grouped)
        target[undoTag].append(source[undoTag].takeLast());

    const QMetaEnum verbs = QMetaEnum::fromType<ConfigurationCommand::Cmd>();
    while (pending()) {
        const UndoRecord record = source[undoTag].takeLast();
        if (grouped && record.groupMarker) {
            target[undoTag].append(record);
            return;
        }
        ConfigRoot *root = m_rootFor(record.configType);
        UndoRecord reverse = record;
        if (root && root->hasMessage())
            reverse = reverseOf(root, record);
        target[undoTag].append(reverse);

        if (isSecret(root, record.path))
            qInfo() << "Undo/Redo" << verbs.valueToKey(record.command) << record.path << "***";
        else
            qInfo() << "Undo/Redo" << verbs.valueToKey(record.command) << record.path
                    << record.value;
        if (root && root->hasMessage())
            m_apply(root, record);
        if (!grouped)
            return;
    }
}

// The record that takes back what replaying `record` is about to do: an edit's value as it is
// now; for an appended element (recorded as its removal) the append of its plain fields as they
// are now, and for that append the removal of the element it will add.
UndoRecord UndoHistory::reverseOf(ConfigRoot *root, const UndoRecord &record)
{
    UndoRecord reverse = record;
    switch (record.command) {
    case ConfigurationCommand::Edit:
        reverse.value = ConfigVerbs::readValue(root, record.path);
        break;
    case ConfigurationCommand::Remove: {
        const PathParts parts = splitPath(record.path);
        const IndexedSegment element = splitIndexedSegment(parts.segment);
        const Message *holder = ConfigVerbs::owningMessage(root, parts, record.path);
        const FieldDescriptor *list = holder ? findField(*holder, element.name) : nullptr;
        QVariantMap fields;
        if (list && list->is_repeated() && list->message_type() && element.index >= 0 &&
            element.index < holder->GetReflection()->FieldSize(*holder, list)) {
            const Message &item =
                    holder->GetReflection()->GetRepeatedMessage(*holder, list, element.index);
            const google::protobuf::Descriptor *type = item.GetDescriptor();
            for (int i = 0; i < type->field_count(); ++i) {
                const FieldDescriptor *field = type->field(i);
                if (!field->is_repeated() && !field->message_type())
                    fields.insert(QString::fromStdString(field->name()),
                                  fieldToVariant(item, field));
            }
        }
        reverse.path = ConfigVerbs::listPath(parts.messagePath, element.name);
        reverse.value = fields;
        reverse.command = ConfigurationCommand::Append;
        break;
    }
    case ConfigurationCommand::Append:
        reverse.path =
                ConfigVerbs::elementPath(record.path, ConfigVerbs::fieldCount(root, record.path));
        reverse.value = QVariant();
        reverse.command = ConfigurationCommand::Remove;
        break;
    case ConfigurationCommand::Move:
        reverse = reversedMove(record);
        break;
    default:
        break;
    }
    return reverse;
}
