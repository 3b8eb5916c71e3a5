/*
 * Turns a verb and a dotted path into a change of a protobuf message, using reflection so that the
 * same code serves message types it does not name. apply wraps applyVerb: it notes the first unset
 * message on the path, runs the verb, and clears that message again if nothing was applied. The
 * list and field verbs resolve the message holding the last segment, check field and index, and
 * then write between the root's begin and end row signals or follow the write with dataChanged.
 * Edit and Move also hand back an undo record; the table verbs cast the field to api::Table and
 * work on it directly.
 */
#include "configverbs.h"

#include "configclipboard.h"
#include "configroot.h"
#include "displaytouser.h"
#include "dbcverbs.h"
#include "messages.pb.h"
#include "protobufreflection.h"

#include <algorithm>
#include <cmath>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <QCoreApplication>
#include <QDebug>
#include <QSize>

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;
using namespace ProtobufReflection;

namespace {

// Builds the path of a field inside a list element: "list", 2 and "name" give "list[2].name".
// appendElement and duplicateElement use it to fill the row they have just added through
// editField.
QString elementFieldPath(const QString &fieldPath, int index, const QString &key)
{
    return fieldPath + u'[' + QString::number(index) + QStringLiteral("].") + key;
}

// The table field a path names: the message holding it and the field, or nulls when the path
// names something else.
struct TableField
{
    Message *owner = nullptr;
    const FieldDescriptor *field = nullptr;

    // Like the two accessors below, this needs a non-null owner; callers test `owner` first.
    bool isSet() const { return owner->GetReflection()->HasField(*owner, field); }
    // Reads without creating: for an unset field reflection hands out the default instance, so the
    // counts are those of an empty table and the owner stays as it was.
    const api::Table &table() const
    {
        return static_cast<const api::Table &>(owner->GetReflection()->GetMessage(*owner, field));
    }
    // Creates the table when it is not set, so a caller that must know whether it existed asks
    // isSet before this call. The cast rests on tableAt having checked the type.
    api::Table *mutableTable() const
    {
        return static_cast<api::Table *>(owner->GetReflection()->MutableMessage(owner, field));
    }
};

// Resolves the owner for writing, so messages on the way may come into being; apply clears them if
// the verb then changes nothing. An unset table is accepted, because the default instance read for
// it has the same type as a stored one.
TableField tableAt(ConfigRoot *root, const QString &path)
{
    const PathParts parts = splitPath(path);
    Message *message = ConfigVerbs::owningMessage(root, parts, path);
    if (!message)
        return {};
    const FieldDescriptor *field = findField(*message, parts.segment);
    // GetMessage may be called on a singular message field only, so the repeated and type tests
    // have to stand before it in this condition.
    if (!field || field->is_repeated() || field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE ||
        !google::protobuf::DynamicCastToGenerated<api::Table>(
                &message->GetReflection()->GetMessage(*message, field)))
        return {};
    return { message, field };
}

// Ascending, with NaN after every number: a plain "<" is no strict weak ordering once a NaN is
// among the headers, and std::sort may then run past the end of the array.
bool headerLess(double a, double b)
{
    // With b NaN, a goes first unless it is NaN too, so two NaNs count as equal. With a alone NaN,
    // the plain comparison below is false. The headers 3, NaN, 1 therefore sort to 1, 3, NaN.
    if (std::isnan(b))
        return !std::isnan(a);
    return a < b;
}

// The first singular message on a path that is not set: where resolving the path for writing
// starts to create messages.
struct UnsetMessage
{
    QString holderPath;
    const FieldDescriptor *field = nullptr;
};

// Walks the path on the const tree and keeps the part already passed in `at`. For "a.b.c" with a
// set and b not, it returns the holder "a" and the field b, and c is not looked at. A null field
// in the result means that nothing unset was met.
UnsetMessage firstUnsetMessage(const Message *root, const QString &path)
{
    const Message *message = root;
    QString at;
    for (const QString &segment : path.split(u'.')) {
        // An empty path splits into one empty segment and ends the walk at once; so does a segment
        // before this one that led to no message.
        if (!message || segment.isEmpty())
            break;
        if (!hasIndex(segment)) {
            const FieldDescriptor *field = findField(*message, segment);
            // A segment naming a scalar or a whole list holds no single message that resolving
            // could create, so there is nothing to remember.
            if (!field || field->is_repeated() || field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
                break;
            if (!message->GetReflection()->HasField(*message, field))
                return { at, field };
        }
        message = findSegment(message, segment).message;
        at = at.isEmpty() ? segment : at + u'.' + segment;
    }
    return {};
}

// Unsets again a message that a command which changed nothing set on its way.
void unsetAgain(ConfigRoot *root, const UnsetMessage &unset)
{
    if (!unset.field || !root->message())
        return;
    // The holder is looked up for reading first: a verb that was refused early may have created
    // nothing, and then there is nothing to clear. The path is resolved for writing after this
    // check, when its messages are known to exist.
    const Message *found = findMessage(root->message(), unset.holderPath);
    if (!found || !found->GetReflection()->HasField(*found, unset.field))
        return;
    Message *holder = resolveMessagePath(root->message(), unset.holderPath);
    // Clearing this one field also drops whatever was created below it, which is why remembering
    // the first unset message is enough.
    holder->GetReflection()->ClearField(holder, unset.field);
}

// Cuts or pads at the end, so the values at places that remain are kept: 1, 2, 3 cut to two gives
// 1, 2, and grown back to three gives 1, 2, 0. The size must not be negative.
void resizeDoubles(google::protobuf::RepeatedField<double> *values, int size)
{
    if (values->size() > size)
        values->Truncate(size);
    while (values->size() < size)
        values->Add(0.0);
}

}

ConfigVerbs::ConfigVerbs(ConfigRoot *functionRoot, ChannelManagerCommon *catalogue)
    : m_functionRoot(functionRoot), m_catalogue(catalogue)
{
}

// Resolves for writing, so unset messages on the way can be created; verbs that only read go
// through foundMessage. The full path serves the log line alone.
Message *ConfigVerbs::owningMessage(ConfigRoot *root, const PathParts &parts, const QString &path)
{
    Message *message = resolveMessagePath(root->message(), parts.messagePath);
    if (!message)
        qInfo() << "Invalid path" << path;
    return message;
}

const Message *ConfigVerbs::foundMessage(ConfigRoot *root, const PathParts &parts,
                                         const QString &path)
{
    const Message *message = findMessage(root->message(), parts.messagePath);
    if (!message)
        qInfo() << "Invalid path" << path;
    return message;
}

// An empty message path means that the root itself holds the list; joining with a dot would then
// put an empty segment in front.
QString ConfigVerbs::listPath(const QString &messagePath, const QString &name)
{
    return messagePath.isEmpty() ? name : messagePath + u'.' + name;
}

QString ConfigVerbs::elementPath(const QString &fieldPath, int index)
{
    return fieldPath + u'[' + QString::number(index) + u']';
}

ConfigVerbs::Outcome ConfigVerbs::apply(ConfigRoot *root, ConfigurationCommand::Cmd cmd,
                                        const QString &path, const QVariant &value)
{
    // A command compares before it creates: one that changes nothing leaves no section set on
    // the way, which the next write would send.
    const UnsetMessage unset = root->message() ? firstUnsetMessage(root->message(), path)
                                               : UnsetMessage {};
    // The unset message has to be noted before this call: afterwards one created on the way could
    // not be told from one that was set all along.
    const Outcome outcome = applyVerb(root, cmd, path, value);
    if (!outcome.applied)
        unsetAgain(root, unset);
    return outcome;
}

// Maps a command to its function and gathers the result. `applied` starts out true, so a case that
// changed nothing has to assign false or return its own outcome.
ConfigVerbs::Outcome ConfigVerbs::applyVerb(ConfigRoot *root, ConfigurationCommand::Cmd cmd,
                                            const QString &path, const QVariant &value)
{
    Outcome outcome;
    switch (cmd) {
    case ConfigurationCommand::Append:
        outcome.applied = appendElement(root, path, value);
        break;
    case ConfigurationCommand::Remove:
        outcome.applied = removeElement(root, path);
        break;
    case ConfigurationCommand::Edit: {
        // Taken before the edit, since the old value is lost once editField has written; it is
        // what the undo record carries.
        const QVariant before = readValue(root, path);
        if (!editField(root, path, value, true))
            return Outcome { false, std::nullopt };
        // The record is itself an Edit of the same path with the old value: after a field went
        // from 5 to 7 it holds 5.
        outcome.undo = UndoRecord { path, before, ConfigurationCommand::Edit,
                                    ConfigurationPresenter::ConfigType(root->type()), false };
        break;
    }
    case ConfigurationCommand::Resize:
        outcome.applied = resizeField(root, path, value);
        break;
    case ConfigurationCommand::Duplicate:
        // A value that is no map converts to an empty one, and the element is then copied without
        // overrides.
        outcome.applied = duplicateElement(root, path, value.toMap());
        break;
    case ConfigurationCommand::Move:
        // A move is undone as one step too: an edit recorded before it names its element by
        // place, and undone across the move it would land on another element.
        outcome.undo = moveElement(root, path, value);
        outcome.applied = outcome.undo.has_value();
        break;
    case ConfigurationCommand::TableResize:
        outcome.applied = resizeTable(root, path, value);
        break;
    case ConfigurationCommand::TableSortColumns:
        outcome.applied = sortTableHeaders(root, path, true);
        break;
    case ConfigurationCommand::TableSortRows:
        outcome.applied = sortTableHeaders(root, path, false);
        break;
    case ConfigurationCommand::RecursizeOverwrite:
        outcome.applied = overwriteMessage(root, path, value);
        break;
    // Copying, saving and exporting only read the document.
    case ConfigurationCommand::DBCExport:
        DbcVerbs::exportDbc(root, path, value.toString(), m_catalogue);
        outcome.applied = false;
        break;
    case ConfigurationCommand::DBCImport:
        // The import reports the rows it added; a count of zero covers a refused target as well as
        // a file that gave nothing.
        outcome.applied = DbcVerbs::importDbc(root, path, value, m_catalogue).count > 0;
        break;
    case ConfigurationCommand::Copy:
        ConfigClipboard::copy(root, path);
        outcome.applied = false;
        break;
    case ConfigurationCommand::Paste:
        outcome.applied = ConfigClipboard::paste(root, path);
        break;
    case ConfigurationCommand::FileLoad:
        outcome.applied = ConfigClipboard::loadFragment(root, path, value.toString());
        break;
    case ConfigurationCommand::FileSave:
        ConfigClipboard::saveFragment(root, path, value.toString());
        outcome.applied = false;
        break;
    case ConfigurationCommand::None:
    default:
        // Stops in builds with assertions; where they are compiled out, the call is answered as
        // not applied and leaves no undo record.
        Q_ASSERT_X(false, "ConfigVerbs::apply", "not a command");
        return Outcome { false, std::nullopt };
    }
    return outcome;
}

// Splits "a.list[2]" into the holder "a" and the segment "list[2]" and reads that element, or the
// whole field when the segment has no index. An unknown holder or field is logged and gives an
// invalid QVariant.
QVariant ConfigVerbs::readValue(ConfigRoot *root, const QString &path)
{
    const PathParts parts = splitPath(path);
    const Message *message = foundMessage(root, parts, path);
    if (!message)
        return {};
    if (hasIndex(parts.segment)) {
        const IndexedSegment indexed = splitIndexedSegment(parts.segment);
        const FieldDescriptor *field = findField(*message, indexed.name);
        if (!field) {
            qInfo() << "Invalid field" << parts.segment;
            return {};
        }
        return elementToVariant(*message, field, indexed.index);
    }
    const FieldDescriptor *field = findField(*message, parts.segment);
    if (!field) {
        qInfo() << "Invalid field" << parts.segment;
        return {};
    }
    return fieldToVariant(*message, field);
}

int ConfigVerbs::fieldCount(ConfigRoot *root, const QString &path)
{
    const PathParts parts = splitPath(path);
    const Message *message = foundMessage(root, parts, path);
    if (!message)
        return 0;
    const FieldDescriptor *field = findField(*message, parts.segment);
    // A singular field counts as 0, not 1, and so does a path that leads nowhere, so an answer of
    // 0 does not prove that the list exists.
    if (!field || !field->is_repeated()) {
        qInfo() << "Invalid field or field not repeated" << parts.segment;
        return 0;
    }
    return fieldSize(*message, field);
}

// Writes through the variant conversion and reads the field back, so the answer rests on what is
// stored, not on the value passed in. Callers that fill a new row between its begin and end
// signals pass false for `announce`, which keeps dataChanged from being sent for a row not yet
// complete.
bool ConfigVerbs::editField(ConfigRoot *root, const QString &path, const QVariant &value,
                            bool announce)
{
    const PathParts parts = splitPath(path);
    Message *message = owningMessage(root, parts, path);
    if (!message)
        return false;
    const bool indexed = hasIndex(parts.segment);
    const IndexedSegment element = indexed ? splitIndexedSegment(parts.segment) : IndexedSegment {};
    const FieldDescriptor *field = findField(*message, indexed ? element.name : parts.segment);
    if (!field) {
        qInfo() << "Invalid field" << parts.segment;
        return false;
    }
    const auto current = [&] {
        return indexed ? elementToVariant(*message, field, element.index)
                       : fieldToVariant(*message, field);
    };
    const QVariant before = current();
    if (indexed)
        variantToElement(message, field, element.index, value);
    else
        variantToField(message, field, value);
    // Setting 5 where 5 already stands gives false and no signal. For an Edit, apply then also
    // unsets a message that was created just to make this comparison.
    const bool changed = before != current();
    if (changed && announce)
        emit root->dataChanged(path);
    return changed;
}

// Adds one element at the end; the path names the list itself, without an index. For a list of
// messages the value is a map from field names to values, and a value that is no map gives an
// element with its defaults.
bool ConfigVerbs::appendElement(ConfigRoot *root, const QString &path, const QVariant &value)
{
    const PathParts parts = splitPath(path);
    Message *message = owningMessage(root, parts, path);
    if (!message)
        return false;
    const FieldDescriptor *field = findField(*message, parts.segment);
    if (!field || !field->is_repeated()) {
        qInfo() << "Illegal append on non-repeated field : " << parts.segment;
        return false;
    }
    const Reflection *reflection = message->GetReflection();
    const int size = reflection->FieldSize(*message, field);
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_MESSAGE: {
        // The begin signal goes out while the list still has its old size, the end signal once the
        // fields are filled, so whoever reads the row at the end finds its values. In a list of 3
        // the new row is 3.
        emit root->beginInsertRows(path, size, size);
        reflection->AddMessage(message, field);
        const QVariantMap fields = value.toMap();
        // A key that names no field is logged by editField and passed over; the element is kept
        // with the fields that did fit.
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            editField(root, elementFieldPath(path, size, it.key()), it.value(), false);
        emit root->endInsertRows(path);
        return true;
    }
    // For the two number types a value that does not convert is appended as 0.
    case FieldDescriptor::CPPTYPE_DOUBLE:
        emit root->beginInsertRows(path, size, size);
        reflection->AddDouble(message, field, value.toDouble());
        emit root->endInsertRows(path);
        return true;
    case FieldDescriptor::CPPTYPE_UINT32:
        emit root->beginInsertRows(path, size, size);
        reflection->AddUInt32(message, field, value.toUInt());
        emit root->endInsertRows(path);
        return true;
    // Each supported case emits its own signals, so this refusal leaves no begin without an end.
    default:
        qInfo() << "Unsupported field type for append" << int(field->type());
        return false;
    }
}

bool ConfigVerbs::removeElement(ConfigRoot *root, const QString &path)
{
    const PathParts parts = splitPath(path);
    // A path without an index names a whole list and is refused here, before resolving it could
    // create a message.
    if (!parts.segment.endsWith(u']'))
        return false;
    Message *message = owningMessage(root, parts, path);
    if (!message)
        return false;
    const IndexedSegment element = splitIndexedSegment(parts.segment);
    const QString fieldPath = listPath(parts.messagePath, element.name);
    const FieldDescriptor *field = findField(*message, element.name);
    if (!field || !field->is_repeated()) {
        qInfo() << "Illegal remove on non-repeated field : " << parts.segment;
        return false;
    }
    const Reflection *reflection = message->GetReflection();
    const int size = reflection->FieldSize(*message, field);
    // Checked before the first signal, so an index that is out of date is refused without
    // listeners hearing of a removal. On an empty list every index fails.
    if (element.index < 0 || element.index >= size)
        return false;
    emit root->beginRemoveRows(fieldPath, element.index, element.index);
    // Reflection can drop just the last element, so the unwanted one is swapped to the end step by
    // step: for index 1 of A B C D the list becomes A C B D, then A C D B, and RemoveLast drops B.
    // A single swap with the last element would change the order of the others.
    for (int i = element.index; i + 1 < size; ++i)
        reflection->SwapElements(message, field, i, i + 1);
    reflection->RemoveLast(message, field);
    emit root->endRemoveRows(fieldPath);
    return true;
}

bool ConfigVerbs::resizeField(ConfigRoot *root, const QString &path, const QVariant &value)
{
    const PathParts parts = splitPath(path);
    Message *message = owningMessage(root, parts, path);
    if (!message)
        return false;
    const FieldDescriptor *field = findField(*message, parts.segment);
    if (!field)
        return false;
    if (!field->is_repeated()) {
        qInfo() << "Invalid field" << parts.segment;
        return false;
    }
    const Reflection *reflection = message->GetReflection();
    const int size = reflection->FieldSize(*message, field);
    const int wanted = value.toInt();
    // An equal size has to stop here: going on would announce a removal whose last row lies before
    // its first.
    if (wanted == size || wanted < 0)
        return false;
    if (wanted > size) {
        const auto type = field->cpp_type();
        // Only these element types have a default the lists can grow with.
        if (type != FieldDescriptor::CPPTYPE_DOUBLE && type != FieldDescriptor::CPPTYPE_MESSAGE)
            return false;
        // Row ranges include both ends: growing from 2 to 5 announces rows 2 to 4, and shrinking
        // from 5 to 2 below names the same rows.
        emit root->beginInsertRows(path, size, wanted - 1);
        for (int i = size; i < wanted; ++i) {
            if (type == FieldDescriptor::CPPTYPE_DOUBLE)
                reflection->AddDouble(message, field, 0.0);
            else
                reflection->AddMessage(message, field);
        }
        emit root->endInsertRows(path);
        return true;
    }
    // Shrinking needs no default value, so it has no type check as growing has.
    emit root->beginRemoveRows(path, wanted, size - 1);
    for (int i = wanted; i < size; ++i)
        reflection->RemoveLast(message, field);
    emit root->endRemoveRows(path);
    return true;
}

// Puts the copy at the end of the list, not beside the original: duplicating element 1 of 4 adds
// row 4. `overrides` maps field names to the values in which the copy is to differ.
bool ConfigVerbs::duplicateElement(ConfigRoot *root, const QString &path,
                                   const QVariantMap &overrides)
{
    const PathParts parts = splitPath(path);
    const QString fieldPath = path.left(path.lastIndexOf(u'['));
    Message *message = owningMessage(root, parts, path);
    if (!message)
        return false;
    const IndexedSegment element = splitIndexedSegment(parts.segment);
    const FieldDescriptor *field = findField(*message, element.name);
    if (!field || !field->is_repeated()) {
        qInfo() << "Illegal duplicate on non-repeated field : " << parts.segment;
        return false;
    }
    const Reflection *reflection = message->GetReflection();
    const int size = reflection->FieldSize(*message, field);
    if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE || element.index < 0 ||
        element.index >= size)
        return false;
    emit root->beginInsertRows(fieldPath, size, size);
    Message *copy = reflection->AddMessage(message, field);
    // This comes before the overrides because CopyFrom replaces the whole content of the new
    // element.
    copy->CopyFrom(reflection->GetRepeatedMessage(*message, field, element.index));
    for (auto it = overrides.cbegin(); it != overrides.cend(); ++it)
        editField(root, elementFieldPath(fieldPath, size, it.key()), it.value(), false);
    emit root->endInsertRows(fieldPath);
    return true;
}

std::optional<UndoRecord> ConfigVerbs::moveElement(ConfigRoot *root, const QString &path,
                                                   const QVariant &value)
{
    const PathParts parts = splitPath(path);
    Message *message = owningMessage(root, parts, path);
    if (!message)
        return std::nullopt;
    const IndexedSegment element = splitIndexedSegment(parts.segment);
    const QString fieldPath = listPath(parts.messagePath, element.name);
    const FieldDescriptor *field = findField(*message, element.name);
    if (!field || !field->is_repeated()) {
        qInfo() << "Illegal move on non-repeated field : " << parts.segment;
        return std::nullopt;
    }
    bool ok = false;
    // `ok` tells a value that is no number from a real move to place 0, as both convert to 0.
    const int destination = value.toInt(&ok);
    const Reflection *reflection = message->GetReflection();
    const int size = reflection->FieldSize(*message, field);
    const int from = element.index;
    if (!ok || destination == from || from < 0 || from >= size || destination < 0 ||
        destination >= size)
        return std::nullopt;
    // Swapping neighbours carries the element along and moves those in between by one place,
    // keeping their order: from 0 to 2 in A B C gives B A C, then B C A.
    const int step = from < destination ? 1 : -1;
    for (int at = from; at != destination; at += step)
        reflection->SwapElements(message, field, at, at + step);
    // The number of rows stays the same, so the list is announced as changed under its own path
    // and no row signals are sent.
    emit root->dataChanged(fieldPath);
    // The record names the element by its new place and carries the old one as destination: a move
    // from 0 to 2 is taken back by moving element 2 to 0.
    return UndoRecord { elementPath(fieldPath, destination), from, ConfigurationCommand::Move,
                        ConfigurationPresenter::ConfigType(root->type()), false };
}

// A negative width or height keeps the stored count of that axis: -1 x 4 on a table of 3 columns
// and 2 rows gives 3 columns and 4 rows. A value that holds no size converts to -1 x -1 and keeps
// both.
bool ConfigVerbs::resizeTable(ConfigRoot *root, const QString &path, const QVariant &value)
{
    const TableField at = tableAt(root, path);
    if (!at.owner)
        return false;

    constexpr int maximumCells = ConfigurationPresenter::maximumTableAxisCells;
    const QSize wanted = value.toSize();
    // A kept count comes from the document as stored, which may hold any number: compared
    // unsigned, before it is ever used as a size. An unset table counts as empty.
    const api::Table &stored = at.table();
    // 64 bits hold an unsigned count and a negative request alike. A stored count of 4294967295
    // stays that number and is refused below, where as an int it would turn into -1.
    const qint64 columnsAsked = wanted.width() < 0 ? qint64(stored.columncount()) : wanted.width();
    const qint64 rowsAsked = wanted.height() < 0 ? qint64(stored.rowcount()) : wanted.height();
    // Tested before mutableTable is called, so a refused size does not create the table.
    if (columnsAsked > maximumCells || rowsAsked > maximumCells) {
        qInfo() << "Table size refused" << path << columnsAsked << "x" << rowsAsked
                << "; an axis holds at most" << maximumCells << "cells";
        qCWarning(displayToUser).noquote()
                << QCoreApplication::translate(
                           "ConfigVerbs",
                           "The table was not resized to %1 x %2: a table holds at most %3 "
                           "columns and %3 rows.")
                           .arg(columnsAsked)
                           .arg(rowsAsked)
                           .arg(maximumCells);
        return false;
    }
    // An axis has at least one cell: 0 x 0 becomes 1 x 1, and so does an unset table whose counts
    // are kept.
    const int columns = std::max(int(columnsAsked), 1);
    const int rows = std::max(int(rowsAsked), 1);
    // The old state is kept as bytes because `stored` refers to the very table that is changed
    // below. If the table was not set, creating it is a change in itself and nothing is compared.
    const bool wasSet = at.isSet();
    const std::string before = wasSet ? stored.SerializeAsString() : std::string();

    api::Table *table = at.mutableTable();
    table->set_columncount(uint(columns));
    table->set_rowcount(uint(rows));
    auto *tableRows = table->mutable_rows();
    // DeleteSubrange takes a start and a count: going from 5 rows to 3 deletes 2, starting at row
    // 3.
    if (tableRows->size() > rows)
        tableRows->DeleteSubrange(rows, tableRows->size() - rows);
    while (tableRows->size() < rows)
        tableRows->Add();
    // Runs over the kept rows as well as the new ones, since the column count may have changed and
    // a stored row may have another length than the count says.
    for (api::TableRow &row : *tableRows)
        resizeDoubles(row.mutable_columns(), columns);
    resizeDoubles(table->mutable_columnheaders(), columns);
    resizeDoubles(table->mutable_rowheaders(), rows);
    // Compares the whole table, not just the counts: a call with the size already stored can still
    // bring rows or headers to their proper length, and that counts as a change.
    if (wasSet && table->SerializeAsString() == before)
        return false;

    // Tables live only in the display configuration; its root carries the change.
    emit m_functionRoot->dataChanged(path);
    return true;
}

// Sorts the values of one header list in ascending order; the cells stay where they are. `columns`
// picks the column headers, otherwise the row headers are sorted.
bool ConfigVerbs::sortTableHeaders(ConfigRoot *root, const QString &path, bool columns)
{
    const TableField at = tableAt(root, path);
    // An unset table has no headers to sort, and mutableTable below would create it.
    if (!at.owner || !at.isSet())
        return false;
    api::Table *table = at.mutableTable();
    auto *headers = columns ? table->mutable_columnheaders() : table->mutable_rowheaders();
    // Headers already in order, or fewer than two of them, are no change and send no signal. The
    // test uses the same comparison as the sort, so both agree on where a NaN belongs.
    if (std::is_sorted(headers->begin(), headers->end(), headerLess))
        return false;
    std::sort(headers->begin(), headers->end(), headerLess);
    emit root->dataChanged(path);
    return true;
}

// `path` names the source and `value` the path of the destination. Both are first looked up for
// reading, so a refusal creates neither of them.
bool ConfigVerbs::overwriteMessage(ConfigRoot *root, const QString &path, const QVariant &value)
{
    if (value.typeId() != QMetaType::QString) {
        qInfo() << "Invalid destination path type" << value;
        return false;
    }
    const QString destinationPath = value.toString();
    const Message *source = findMessage(root->message(), path);
    const Message *found = findMessage(root->message(), destinationPath);
    // Copying between message types aborts inside protobuf.
    if (!source || !found || source->GetDescriptor() != found->GetDescriptor())
        return false;
    // Two unset messages of one type are both read as the default instance, so they count as the
    // same object here and the destination stays unset.
    if (found == source || found->SerializeAsString() == source->SerializeAsString())
        return false;
    // Only the copy's destination is written: a source that is not set stays so.
    Message *destination = resolveMessagePath(root->message(), destinationPath);
    // CopyFrom clears the destination first, so fields the source does not have do not survive in
    // it.
    destination->CopyFrom(*source);
    emit root->dataChanged(destinationPath);
    return true;
}
