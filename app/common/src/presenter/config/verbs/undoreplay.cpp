#include "undoreplay.h"

#include "configroot.h"
#include "elementids.h"
#include "protobufreflection.h"

#include <algorithm>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <QByteArray>
#include <QDebug>

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;
using namespace ProtobufReflection;

namespace UndoReplay {

namespace {

struct List
{
    const Message *holder = nullptr;
    const FieldDescriptor *field = nullptr;
    int size = 0;
};

// The repeated field at a positional path, read without changing the document.
List findList(const Message &document, const QString &listPath)
{
    const PathParts parts = splitPath(listPath);
    const Message *holder = findMessage(&document, parts.messagePath);
    const FieldDescriptor *field = holder ? findField(*holder, parts.segment) : nullptr;
    if (!field || !field->is_repeated())
        return {};
    return { holder, field, fieldSize(*holder, field) };
}

bool holdsMessages(const FieldDescriptor *field)
{
    return field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE;
}

// An element as a record keeps it: a message's serialisation or a text's bytes exactly, any
// other value as it reads.
QVariant rowValue(const Message &holder, const FieldDescriptor *field, int index)
{
    const Reflection *reflection = holder.GetReflection();
    if (holdsMessages(field))
        return QByteArray::fromStdString(
                reflection->GetRepeatedMessage(holder, field, index).SerializePartialAsString());
    if (field->cpp_type() == FieldDescriptor::CPPTYPE_STRING)
        return QByteArray::fromStdString(reflection->GetRepeatedString(holder, field, index));
    return elementToVariant(holder, field, index);
}

void addRow(Message *holder, const FieldDescriptor *field, const QVariant &value)
{
    const Reflection *r = holder->GetReflection();
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_MESSAGE: {
        const QByteArray bytes = value.toByteArray();
        r->AddMessage(holder, field)->ParsePartialFromArray(bytes.constData(), int(bytes.size()));
        break;
    }
    case FieldDescriptor::CPPTYPE_DOUBLE:
        r->AddDouble(holder, field, value.toDouble());
        break;
    case FieldDescriptor::CPPTYPE_FLOAT:
        r->AddFloat(holder, field, value.toFloat());
        break;
    case FieldDescriptor::CPPTYPE_INT64:
        r->AddInt64(holder, field, value.toLongLong());
        break;
    case FieldDescriptor::CPPTYPE_UINT64:
        r->AddUInt64(holder, field, value.toULongLong());
        break;
    case FieldDescriptor::CPPTYPE_INT32:
        r->AddInt32(holder, field, value.toInt());
        break;
    case FieldDescriptor::CPPTYPE_UINT32:
        r->AddUInt32(holder, field, value.toUInt());
        break;
    case FieldDescriptor::CPPTYPE_BOOL:
        r->AddBool(holder, field, value.toBool());
        break;
    case FieldDescriptor::CPPTYPE_ENUM:
        r->AddEnumValue(holder, field, value.toInt());
        break;
    case FieldDescriptor::CPPTYPE_STRING:
        r->AddString(holder, field, value.toByteArray().toStdString());
        break;
    }
}

// Runs of consecutive indices, in ascending order: each is inserted or removed with one pair of
// row signals.
QList<QList<UndoRow>> runsOf(QList<UndoRow> rows)
{
    std::sort(rows.begin(), rows.end(),
              [](const UndoRow &a, const UndoRow &b) { return a.index < b.index; });
    QList<QList<UndoRow>> runs;
    for (const UndoRow &row : rows) {
        if (runs.isEmpty() || runs.constLast().constLast().index + 1 != row.index)
            runs.append(QList<UndoRow>());
        runs.last().append(row);
    }
    return runs;
}

UndoRecord reversed(const UndoRecord &record, UndoRecord::Kind kind, QList<UndoRow> rows)
{
    UndoRecord reverse = record;
    reverse.kind = kind;
    reverse.rows = std::move(rows);
    return reverse;
}

UndoRecord insert(ConfigRoot *root, ElementIds &ids, const UndoRecord &record,
                  const QString &listPath)
{
    Message *document = root->message();
    const PathParts parts = splitPath(listPath);
    Message *holder = resolveMessagePath(document, parts.messagePath);
    const FieldDescriptor *field = holder ? findField(*holder, parts.segment) : nullptr;
    if (!field || !field->is_repeated())
        return record;
    const Reflection *reflection = holder->GetReflection();
    QList<UndoRow> taken;
    for (const QList<UndoRow> &run : runsOf(record.rows)) {
        const int size = reflection->FieldSize(*holder, field);
        const int at = std::clamp(run.constFirst().index, 0, size);
        const int count = int(run.size());
        emit root->beginInsertRows(listPath, at, at + count - 1);
        for (const UndoRow &row : run)
            addRow(holder, field, row.value);
        // The new elements stand at the end; each goes down to its place.
        for (int k = 0; k < count; ++k) {
            for (int i = size + k; i > at + k; --i)
                reflection->SwapElements(holder, field, i, i - 1);
        }
        emit root->endInsertRows(listPath);
        QList<ElementIds::Id> identities;
        for (int k = 0; k < count; ++k) {
            identities.append(run.at(k).id);
            taken.append(UndoRow { at + k, QVariant(), run.at(k).id });
        }
        if (holdsMessages(field))
            ids.reinstate(*document, listPath, at, identities);
    }
    return reversed(record, UndoRecord::Erase, taken);
}

UndoRecord erase(ConfigRoot *root, ElementIds &ids, const UndoRecord &record,
                 const QString &listPath)
{
    Message *document = root->message();
    const List list = findList(*document, listPath);
    if (!list.field)
        return record;
    const bool messages = holdsMessages(list.field);
    QList<UndoRow> going;
    for (const UndoRow &row : record.rows) {
        const int index = messages ? ids.indexOf(*document, record.path, row.id) : row.index;
        if (index >= 0 && index < list.size &&
            std::none_of(going.cbegin(), going.cend(),
                         [index](const UndoRow &other) { return other.index == index; }))
            going.append(UndoRow { index, rowValue(*list.holder, list.field, index), row.id });
    }
    if (going.isEmpty())
        return reversed(record, UndoRecord::Insert, {});
    // The list exists with elements: its holder is set, and resolving it changes nothing.
    const PathParts parts = splitPath(listPath);
    Message *holder = resolveMessagePath(document, parts.messagePath);
    const Reflection *reflection = holder->GetReflection();
    const QList<QList<UndoRow>> runs = runsOf(going);
    for (auto run = runs.crbegin(); run != runs.crend(); ++run) {
        const int first = run->constFirst().index;
        const int count = int(run->size());
        const int size = reflection->FieldSize(*holder, list.field);
        emit root->beginRemoveRows(listPath, first, first + count - 1);
        for (int i = first; i + count < size; ++i)
            reflection->SwapElements(holder, list.field, i, i + count);
        for (int k = 0; k < count; ++k)
            reflection->RemoveLast(holder, list.field);
        emit root->endRemoveRows(listPath);
    }
    QList<UndoRow> back;
    for (const QList<UndoRow> &run : runs)
        back += run;
    return reversed(record, UndoRecord::Insert, back);
}

UndoRecord restore(ConfigRoot *root, ElementIds &ids, const UndoRecord &record,
                   const QString &messagePath)
{
    const std::optional<UndoRecord> now = snapshot(root, ids, messagePath);
    if (!now)
        return record;
    UndoRecord reverse = *now;
    reverse.path = record.path;
    reverse.command = record.command;
    reverse.configType = record.configType;

    Message *document = root->message();
    const QByteArray bytes = record.value.toByteArray();
    if (messagePath.isEmpty()) {
        document->Clear();
        document->ParsePartialFromArray(bytes.constData(), int(bytes.size()));
        emit root->messageChanged();
        ids.replaceInside(*document, messagePath, record.lists);
        return reverse;
    }
    const PathParts parts = splitPath(messagePath);
    Message *holder = resolveMessagePath(document, parts.messagePath);
    if (!holder)
        return record;
    const Reflection *reflection = holder->GetReflection();
    Message *target = nullptr;
    if (hasIndex(parts.segment)) {
        const IndexedSegment element = splitIndexedSegment(parts.segment);
        target = reflection->MutableRepeatedMessage(holder, findField(*holder, element.name),
                                                    element.index);
    } else {
        const FieldDescriptor *field = findField(*holder, parts.segment);
        if (!record.value.isValid())
            reflection->ClearField(holder, field);
        else
            target = reflection->MutableMessage(holder, field);
    }
    if (target) {
        target->Clear();
        target->ParsePartialFromArray(bytes.constData(), int(bytes.size()));
    }
    ids.replaceInside(*document, messagePath, record.lists);
    emit root->dataChanged(messagePath);
    return reverse;
}

}

UndoRecord removal(ConfigRoot *root, ElementIds &ids, const QString &listPath, int first,
                   int count)
{
    const Message &document = *root->message();
    const List list = findList(document, listPath);
    UndoRecord record;
    record.kind = UndoRecord::Insert;
    record.configType = ConfigurationPresenter::ConfigType(root->type());
    record.path = ids.identify(document, listPath);
    if (!list.field || first < 0 || first + count > list.size)
        return record;
    const QList<ElementIds::Id> identities = holdsMessages(list.field)
            ? ids.idsOf(document, listPath, first, count)
            : QList<ElementIds::Id>(count, 0);
    for (int k = 0; k < count; ++k)
        record.rows.append(UndoRow { first + k, rowValue(*list.holder, list.field, first + k),
                                     identities.value(k) });
    return record;
}

UndoRecord insertion(ConfigRoot *root, ElementIds &ids, const QString &listPath, int first,
                     int count)
{
    const Message &document = *root->message();
    const List list = findList(document, listPath);
    UndoRecord record;
    record.kind = UndoRecord::Erase;
    record.configType = ConfigurationPresenter::ConfigType(root->type());
    record.path = ids.identify(document, listPath);
    if (!list.field || first < 0 || first + count > list.size)
        return record;
    const QList<ElementIds::Id> identities = holdsMessages(list.field)
            ? ids.idsOf(document, listPath, first, count)
            : QList<ElementIds::Id>(count, 0);
    for (int k = 0; k < count; ++k)
        record.rows.append(UndoRow { first + k, QVariant(), identities.value(k) });
    return record;
}

std::optional<UndoRecord> snapshot(ConfigRoot *root, ElementIds &ids, const QString &messagePath)
{
    const Message &document = *root->message();
    UndoRecord record;
    record.kind = UndoRecord::Restore;
    record.configType = ConfigurationPresenter::ConfigType(root->type());
    if (messagePath.isEmpty()) {
        record.value = QByteArray::fromStdString(document.SerializePartialAsString());
        record.lists = ids.inside(document, messagePath);
        return record;
    }
    const PathParts parts = splitPath(messagePath);
    const Message *holder = findMessage(&document, parts.messagePath);
    if (!holder)
        return std::nullopt;
    const Reflection *reflection = holder->GetReflection();
    if (hasIndex(parts.segment)) {
        const FoundSegment element = findSegment(holder, parts.segment);
        if (!element.message)
            return std::nullopt;
        record.value = QByteArray::fromStdString(element.message->SerializePartialAsString());
    } else {
        const FieldDescriptor *field = findField(*holder, parts.segment);
        if (!field || field->is_repeated() || field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
            return std::nullopt;
        if (reflection->HasField(*holder, field))
            record.value = QByteArray::fromStdString(
                    reflection->GetMessage(*holder, field).SerializePartialAsString());
    }
    record.path = ids.identify(document, messagePath);
    if (record.path.isEmpty())
        return std::nullopt;
    record.lists = ids.inside(document, messagePath);
    return record;
}

std::optional<UndoRecord> creation(ConfigRoot *root, ElementIds &ids, const QString &messagePath)
{
    if (messagePath.isEmpty())
        return std::nullopt;
    const Message &document = *root->message();
    const QStringList segments = messagePath.split(u'.');
    const Message *current = &document;
    for (qsizetype i = 0; i < segments.size() && current; ++i) {
        const QString &segment = segments.at(i);
        if (!hasIndex(segment)) {
            const FieldDescriptor *field = findField(*current, segment);
            if (field && !field->is_repeated() &&
                field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE &&
                !current->GetReflection()->HasField(*current, field)) {
                UndoRecord record;
                record.kind = UndoRecord::Restore;
                record.configType = ConfigurationPresenter::ConfigType(root->type());
                record.path = ids.identify(document, segments.mid(0, i + 1).join(u'.'));
                if (record.path.isEmpty())
                    return std::nullopt;
                return record;
            }
        }
        current = findSegment(current, segment).message;
    }
    return std::nullopt;
}

bool isSet(ConfigRoot *root, const QString &messagePath)
{
    if (messagePath.isEmpty())
        return true;
    const PathParts parts = splitPath(messagePath);
    const Message *holder = findMessage(root->message(), parts.messagePath);
    if (!holder || isDefaultInstance(*holder))
        return false;
    if (hasIndex(parts.segment))
        return findSegment(holder, parts.segment).message != nullptr;
    const FieldDescriptor *field = findField(*holder, parts.segment);
    return field && !field->is_repeated() && holder->GetReflection()->HasField(*holder, field);
}

UndoRecord replay(ConfigRoot *root, ElementIds &ids, const UndoRecord &record, QString *changed)
{
    changed->clear();
    if (!root->hasMessage())
        return record;
    const QString path =
            record.path.isEmpty() ? QString() : ids.locate(*root->message(), record.path);
    if (path.isEmpty() && !(record.kind == UndoRecord::Restore && record.path.isEmpty())) {
        qInfo() << "Invalid path" << record.path;
        return record;
    }
    *changed = path;
    switch (record.kind) {
    case UndoRecord::Insert:
        return insert(root, ids, record, path);
    case UndoRecord::Erase:
        return erase(root, ids, record, path);
    case UndoRecord::Restore:
        return restore(root, ids, record, path);
    default:
        break;
    }
    changed->clear();
    return record;
}

}
