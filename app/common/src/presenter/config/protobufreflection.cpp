/*
 * Walks dotted paths through protobuf messages and moves field values between those messages and
 * QVariant. A path is taken one segment at a time: findSegment steps down for reading and
 * resolveSegment for writing, both looking names up with findField. readValue joins the reading
 * steps and ends in fieldToVariant or elementToVariant, while variantToField and variantToElement
 * write into a message the caller has already resolved. A segment, field or index that does not
 * fit is answered with null, an invalid QVariant or no write. Nothing outlives a call except
 * findField's per-thread name buffer.
 */
#include "protobufreflection.h"

#include "protojson.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace ProtobufReflection {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

namespace {

// Protobuf reflection aborts the process on a field of another message type, so every entry
// point checks that the field belongs to the message.
bool belongsTo(const Message &message, const FieldDescriptor *field)
{
    // Compares descriptors by address, so a field of the same name from another message type is
    // refused too.
    return field && field->containing_type() == message.GetDescriptor();
}

// An optional sign and at least one digit; anything else is no number and gives 0.
int parseIndex(QStringView text)
{
    qsizetype at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+')) {
        negative = text[at] == u'-';
        ++at;
    }
    if (at == text.size())
        return 0;
    qint64 value = 0;
    for (; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if (c < u'0' || c > u'9')
            return 0;
        // Stops adding digits once the value is past 2147483648, so qint64 cannot overflow however
        // long the text is. The loop still runs to the end, because a later non-digit must turn
        // the whole text into 0.
        if (value <= qint64(INT_MAX) + 1)
            value = value * 10 + (c - u'0');
    }
    // The negative side reaches one further than the positive: "-2147483648" is exactly INT_MIN,
    // while "2147483648" saturates to INT_MAX.
    if (negative)
        return value > qint64(INT_MAX) + 1 ? INT_MIN : int(-value);
    return value > INT_MAX ? INT_MAX : int(value);
}

// strnlen is bounded by the string's size, so text without a NUL is taken whole.
QString stringValue(const std::string &text)
{
    // Text stops at the first NUL byte, as it would on the device.
    return QString::fromUtf8(text.data(), qsizetype(::strnlen(text.data(), text.size())));
}

// Each byte becomes an int from 0 to 255. The step through unsigned char matters where char is
// signed: 0xff would otherwise arrive as -1.
QVariant bytesToVariant(const std::string &bytes)
{
    QVariantList list;
    list.reserve(qsizetype(bytes.size()));
    for (const char byte : bytes)
        list.append(int(static_cast<unsigned char>(byte)));
    return list;
}

// The reverse of bytesToVariant. Only the low eight bits of each element are kept, so 300 is
// stored as 44 and -1 as 255; a value that does not convert to a list gives an empty string.
std::string variantToBytes(const QVariant &value)
{
    std::string bytes;
    const QVariantList list = value.toList();
    bytes.reserve(std::size_t(list.size()));
    for (const QVariant &element : list)
        bytes.push_back(char(element.toInt() & 0xff));
    return bytes;
}

// Goes through JSON text, so the numbers inside have the types QJsonDocument gives them, not those
// of the schema's fields.
QVariant messageToVariant(const Message &message)
{
    return jsonToVariantHash(ProtoJson::toJson(message, ProtoJson::Layout::Compact));
}

// The empty path counts as one segment, just like "a"; "a.b[2].c" counts as three.
qsizetype segmentCount(const QString &path)
{
    return path.count(u'.') + 1;
}

}

// "a.b[1].c" gives "a.b[1]" and "c".
PathParts splitPath(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0)
        return { QString(), path };
    return { path.left(dot), path.mid(dot + 1) };
}

bool hasIndex(const QString &segment)
{
    return segment.contains(u'[');
}

// The shortest indexed segment is "a[0]", hence the minimum of four characters. For "items[-1]"
// the bracket is at 5 and the index text is 9 - 1 - 6 = 2 characters long, "-1". The lower bound
// of 0 on the length covers text ending in "[", such as "abc[", where the sum gives -1.
IndexedSegment splitIndexedSegment(const QString &segment)
{
    if (segment.size() < 4 || !segment.contains(u'['))
        return {};
    const qsizetype open = segment.lastIndexOf(u'[');
    const qsizetype length = std::max<qsizetype>(0, segment.size() - 1 - (open + 1));
    return { segment.left(open), parseIndex(QStringView(segment).mid(open + 1, length)) };
}

const FieldDescriptor *findField(const Message &message, QStringView name)
{
    // Asked for every segment of every path the pages and rules read: field names are ASCII,
    // and one buffer per thread spares an allocation for each.
    thread_local std::string ascii;
    // The buffer still holds the name of the previous call, or part of one that was given up at a
    // non-ASCII character.
    ascii.clear();
    for (const QChar c : name) {
        if (c.unicode() > 0x7f)
            return nullptr;
        ascii.push_back(char(c.unicode()));
    }
    return ascii.empty() ? nullptr : message.GetDescriptor()->FindFieldByName(ascii);
}

// Checks the kind of field before any mutable access, so a segment that fails leaves this message
// as it was. A plain name must be a singular message field and an indexed one a repeated message
// field; "layers" without an index does not resolve if it is a list.
ResolvedSegment resolveSegment(Message *message, const QString &segment)
{
    if (!message)
        return {};
    const Reflection *reflection = message->GetReflection();
    if (hasIndex(segment)) {
        const IndexedSegment indexed = splitIndexedSegment(segment);
        const FieldDescriptor *field = findField(*message, indexed.name);
        if (!field || !field->is_repeated() ||
            field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
            return {};
        const int size = reflection->FieldSize(*message, field);
        int index = indexed.index;
        // With three elements, -1 becomes 2 and -3 becomes 0, while -4 and 3 are refused. The
        // check has to come before the access, as reflection does not report a bad index to the
        // caller.
        if (size <= 0 || index < -size || index >= size)
            return {};
        if (index < 0)
            index += size;
        return { reflection->MutableRepeatedMessage(message, field, index), index };
    }
    const FieldDescriptor *field = findField(*message, segment);
    if (!field || field->is_repeated() || field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
        return {};
    // MutableMessage sets the field if it was unset, and within a oneof that clears the member
    // chosen before.
    return { reflection->MutableMessage(message, field), 0 };
}

// Keeps to the same rules as resolveSegment, so a path that resolves for writing names the same
// element here. A null message gives an empty result, which lets callers pass on a failed step.
FoundSegment findSegment(const Message *message, const QString &segment)
{
    if (!message)
        return {};
    const Reflection *reflection = message->GetReflection();
    if (hasIndex(segment)) {
        const IndexedSegment indexed = splitIndexedSegment(segment);
        const FieldDescriptor *field = findField(*message, indexed.name);
        if (!field || !field->is_repeated() ||
            field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
            return {};
        const int size = reflection->FieldSize(*message, field);
        int index = indexed.index;
        if (size <= 0 || index < -size || index >= size)
            return {};
        if (index < 0)
            index += size;
        return { &reflection->GetRepeatedMessage(*message, field, index), index };
    }
    const FieldDescriptor *field = findField(*message, segment);
    if (!field || field->is_repeated() || field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
        return {};
    return { &reflection->GetMessage(*message, field), 0 };
}

// The empty path is answered before the split, since splitting it would yield one empty segment,
// which names no field.
const Message *findMessage(const Message *root, const QString &messagePath)
{
    if (messagePath.isEmpty())
        return root;
    const Message *current = root;
    for (const QStringView segment : QStringView(messagePath).split(u'.')) {
        current = findSegment(current, segment.toString()).message;
        if (!current)
            return nullptr;
    }
    return current;
}

// Compares addresses, not contents: a sub-message that is set but has no field filled in is a
// separate object and gives false.
bool isDefaultInstance(const Message &message)
{
    return &message ==
            message.GetReflection()->GetMessageFactory()->GetPrototype(message.GetDescriptor());
}

// Sub-messages created by the earlier segments stay in the document even when a later segment
// fails and the result is null. Code that only wants to look should call findMessage.
Message *resolveMessagePath(Message *root, const QString &messagePath)
{
    if (messagePath.isEmpty())
        return root;
    Message *current = root;
    for (const QStringView segment : QStringView(messagePath).split(u'.')) {
        current = resolveSegment(current, segment.toString()).message;
        if (!current)
            return nullptr;
    }
    return current;
}

// With three rows, "rows[-1].x" becomes "rows[2].x". The result holds for the document as it is
// now; adding or removing rows later can make it name another element than the negative index
// would.
QString normalisePath(const Message *root, const QString &path)
{
    // Field names in protobuf cannot contain "-", so a path without one has no negative index and
    // needs no walk.
    if (!path.contains(u'-'))
        return path;
    QStringList segments = path.split(u'.');
    const Message *current = root;
    for (qsizetype i = 0; i + 1 < segments.size(); ++i) {
        QString &segment = segments[i];
        const FoundSegment resolved = findSegment(current, segment);
        // The rewriting is done on copies of the segments, so the path returned here is still the
        // caller's text, even if earlier segments were already changed.
        if (!resolved.message)
            return path;
        // Replaces the text from the "-" up to, but not including, the "]", so the brackets stay.
        const qsizetype dash = segment.indexOf(u'-');
        if (dash >= 0) {
            const qsizetype close = segment.indexOf(u']', dash);
            if (close >= 0)
                segment.replace(dash, close - dash, QString::number(resolved.index));
        }
        current = resolved.message;
    }
    return segments.join(u'.');
}

// The answer says what `path` is to `reference`: "a.b.c" against "a" is a grandchild, and "a"
// against "a.b.c" a grandparent. The difference in segment count decides the depth; paths of equal
// length are the same, siblings or unrelated.
PathRelation comparePaths(const QString &path, const QString &reference)
{
    const qsizetype own = segmentCount(path);
    const qsizetype other = segmentCount(reference);
    if (own > other) {
        if (!path.startsWith(reference))
            return UnrelatedPath;
        const qsizetype depth = own - other;
        return depth == 1 ? ChildPath : depth == 2 ? GrandchildPath : DeeperPath;
    }
    if (own < other) {
        if (!reference.startsWith(path))
            return UnrelatedPath;
        const qsizetype depth = other - own;
        return depth == 1 ? ParentPath : depth == 2 ? GrandparentPath : HigherPath;
    }

    // Looks only behind the last dot, so "a[1].b" does not count as indexed. Without a dot
    // lastIndexOf gives -1 and the search starts at 0.
    const auto lastSegmentIndexed = [](const QString &p) {
        return p.indexOf(u'[', p.lastIndexOf(u'.') + 1) >= 0;
    };
    const bool ownIndexed = lastSegmentIndexed(path);
    const bool otherIndexed = lastSegmentIndexed(reference);
    if (ownIndexed != otherIndexed) {
        // "a.b[3]" names an element of the field "a.b": the same field for the listeners.
        const QString &indexed = ownIndexed ? path : reference;
        const QString &plain = ownIndexed ? reference : path;
        if (QStringView(indexed).left(indexed.lastIndexOf(u'[')) == plain)
            return SamePath;
    }
    if (path == reference)
        return SamePath;
    // Two one-segment paths both lie directly in the root. They must be answered here, as they
    // have no dot at which the parent could be cut off below.
    if (own == 1)
        return SiblingPath;
    // Two elements of one list, such as "a.b[1]" and "a.b[2]", also end here and are siblings.
    const QStringView ownParent = QStringView(path).left(path.lastIndexOf(u'.'));
    const QStringView otherParent = QStringView(reference).left(reference.lastIndexOf(u'.'));
    return ownParent == otherParent ? SiblingPath : UnrelatedPath;
}

// The 0 for a foreign or singular field is what elementToVariant and variantToElement rely on: no
// index passes their range check then, so they need no check of their own.
int fieldSize(const Message &message, const FieldDescriptor *field)
{
    if (!belongsTo(message, field) || !field->is_repeated())
        return 0;
    return message.GetReflection()->FieldSize(message, field);
}

// A repeated field is read element by element. An element that cannot be read is still added as an
// invalid value, so list positions match the field's indices.
QVariant fieldToVariant(const Message &message, const FieldDescriptor *field)
{
    if (!belongsTo(message, field))
        return {};
    if (field->is_repeated()) {
        const int size = fieldSize(message, field);
        QVariantList list;
        list.reserve(size);
        for (int i = 0; i < size; ++i)
            list.append(elementToVariant(message, field, i));
        return list;
    }
    const Reflection *r = message.GetReflection();
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_DOUBLE:
        return r->GetDouble(message, field);
    case FieldDescriptor::CPPTYPE_FLOAT:
        return r->GetFloat(message, field);
    case FieldDescriptor::CPPTYPE_INT64:
        // The cast picks a QVariant constructor: where int64_t is long, the conversion would
        // otherwise be ambiguous.
        return qlonglong(r->GetInt64(message, field));
    case FieldDescriptor::CPPTYPE_UINT64:
        return qulonglong(r->GetUInt64(message, field));
    case FieldDescriptor::CPPTYPE_INT32:
        return int(r->GetInt32(message, field));
    case FieldDescriptor::CPPTYPE_UINT32:
        return uint(r->GetUInt32(message, field));
    case FieldDescriptor::CPPTYPE_BOOL:
        return r->GetBool(message, field);
    case FieldDescriptor::CPPTYPE_ENUM:
        // Enums travel as their number, not their name, and variantToField takes the number back.
        return r->GetEnumValue(message, field);
    case FieldDescriptor::CPPTYPE_STRING: {
        // Reflection may build the string in scratch and return a reference to it, so scratch must
        // live until the text has been converted.
        std::string scratch;
        const std::string &text = r->GetStringReference(message, field, &scratch);
        if (field->type() == FieldDescriptor::TYPE_BYTES)
            return bytesToVariant(text);
        return stringValue(text);
    }
    case FieldDescriptor::CPPTYPE_MESSAGE:
        if (field->type() == FieldDescriptor::TYPE_GROUP)
            return {};
        return messageToVariant(r->GetMessage(message, field));
    }
    return {};
}

QVariant elementToVariant(const Message &message, const FieldDescriptor *field, int index)
{
    // Negative indices are not counted from the end here; readValue does that before it calls.
    if (index < 0 || index >= fieldSize(message, field))
        return {};
    const Reflection *r = message.GetReflection();
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_DOUBLE:
        return r->GetRepeatedDouble(message, field, index);
    case FieldDescriptor::CPPTYPE_FLOAT:
        return r->GetRepeatedFloat(message, field, index);
    case FieldDescriptor::CPPTYPE_INT64:
        return qlonglong(r->GetRepeatedInt64(message, field, index));
    case FieldDescriptor::CPPTYPE_UINT64:
        return qulonglong(r->GetRepeatedUInt64(message, field, index));
    case FieldDescriptor::CPPTYPE_INT32:
        return int(r->GetRepeatedInt32(message, field, index));
    case FieldDescriptor::CPPTYPE_UINT32:
        return uint(r->GetRepeatedUInt32(message, field, index));
    case FieldDescriptor::CPPTYPE_BOOL:
        return r->GetRepeatedBool(message, field, index);
    case FieldDescriptor::CPPTYPE_ENUM:
        return r->GetRepeatedEnumValue(message, field, index);
    case FieldDescriptor::CPPTYPE_STRING:
        if (field->type() == FieldDescriptor::TYPE_BYTES)
            return {};
        return stringValue(r->GetRepeatedString(message, field, index));
    case FieldDescriptor::CPPTYPE_MESSAGE:
        if (field->type() == FieldDescriptor::TYPE_GROUP)
            return {};
        return messageToVariant(r->GetRepeatedMessage(message, field, index));
    }
    return {};
}

// The conversion is not checked: text that is no number stores 0 in a numeric field. Callers that
// want to refuse such input must do so beforehand.
void variantToField(Message *message, const FieldDescriptor *field, const QVariant &value)
{
    if (!message || !belongsTo(*message, field) || field->is_repeated())
        return;
    const Reflection *r = message->GetReflection();
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_DOUBLE:
        r->SetDouble(message, field, value.toDouble());
        break;
    case FieldDescriptor::CPPTYPE_FLOAT:
        r->SetFloat(message, field, value.toFloat());
        break;
    case FieldDescriptor::CPPTYPE_INT64:
        r->SetInt64(message, field, value.toLongLong());
        break;
    case FieldDescriptor::CPPTYPE_UINT64:
        r->SetUInt64(message, field, value.toULongLong());
        break;
    case FieldDescriptor::CPPTYPE_INT32:
        r->SetInt32(message, field, value.toInt());
        break;
    case FieldDescriptor::CPPTYPE_UINT32:
        r->SetUInt32(message, field, value.toUInt());
        break;
    case FieldDescriptor::CPPTYPE_BOOL:
        r->SetBool(message, field, value.toBool());
        break;
    case FieldDescriptor::CPPTYPE_ENUM:
        r->SetEnumValue(message, field, value.toInt());
        break;
    case FieldDescriptor::CPPTYPE_STRING:
        if (field->type() == FieldDescriptor::TYPE_BYTES)
            r->SetString(message, field, variantToBytes(value));
        else
            r->SetString(message, field, value.toString().toStdString());
        break;
    case FieldDescriptor::CPPTYPE_MESSAGE:
        break;
    }
}

// The null test comes first because fieldSize is given the dereferenced message.
void variantToElement(Message *message, const FieldDescriptor *field, int index,
                      const QVariant &value)
{
    if (!message || index < 0 || index >= fieldSize(*message, field))
        return;
    const Reflection *r = message->GetReflection();
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_DOUBLE:
        r->SetRepeatedDouble(message, field, index, value.toDouble());
        break;
    case FieldDescriptor::CPPTYPE_FLOAT:
        r->SetRepeatedFloat(message, field, index, value.toFloat());
        break;
    case FieldDescriptor::CPPTYPE_INT64:
        r->SetRepeatedInt64(message, field, index, value.toLongLong());
        break;
    case FieldDescriptor::CPPTYPE_UINT64:
        r->SetRepeatedUInt64(message, field, index, value.toULongLong());
        break;
    case FieldDescriptor::CPPTYPE_INT32:
        r->SetRepeatedInt32(message, field, index, value.toInt());
        break;
    case FieldDescriptor::CPPTYPE_UINT32:
        r->SetRepeatedUInt32(message, field, index, value.toUInt());
        break;
    case FieldDescriptor::CPPTYPE_BOOL:
        r->SetRepeatedBool(message, field, index, value.toBool());
        break;
    case FieldDescriptor::CPPTYPE_ENUM:
        r->SetRepeatedEnumValue(message, field, index, value.toInt());
        break;
    case FieldDescriptor::CPPTYPE_STRING:
        // Elements of type bytes read as invalid in elementToVariant, so writing such a value back
        // must not replace them with an empty string.
        if (field->type() != FieldDescriptor::TYPE_BYTES)
            r->SetRepeatedString(message, field, index, value.toString().toStdString());
        break;
    case FieldDescriptor::CPPTYPE_MESSAGE:
        break;
    }
}

QVariantHash jsonToVariantHash(const QString &json)
{
    if (json.isEmpty())
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    // Text that does not parse gives a null document, so this one test covers syntax errors as
    // well as a top-level array such as [1, 2].
    if (!document.isObject())
        return {};
    // Only the outermost object becomes a QVariantHash; Qt turns the objects nested in it into
    // QVariantMap.
    return document.object().toVariantHash();
}

// Works down through hashes and lists; any other value, a QVariantMap included, is returned as it
// is.
QVariant toQmlValue(const QVariant &value)
{
    if (value.typeId() == QMetaType::QVariantHash) {
        const QVariantHash hash = value.toHash();
        QVariantMap map;
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            map.insert(it.key(), toQmlValue(it.value()));
        return map;
    }
    if (value.typeId() == QMetaType::QVariantList) {
        QVariantList list = value.toList();
        // The list is a local copy, so replacing its elements leaves the caller's value untouched.
        for (QVariant &element : list)
            element = toQmlValue(element);
        return list;
    }
    return value;
}

// All segments but the last must lead to messages; the last may name any kind of field. That is
// why a list element is handled here and not by findSegment, which accepts only lists of messages.
QVariant readValue(const Message &root, const QString &path)
{
    if (path.isEmpty())
        return {};
    const QStringList segments = path.split(u'.');
    // Unset sub-messages on the way read as their default instance: reading never sets them.
    const Message *message = &root;
    for (qsizetype i = 0; message && i + 1 < segments.size(); ++i)
        message = findSegment(message, segments.at(i)).message;
    if (!message)
        return {};
    const QString &last = segments.constLast();
    // Without an index, a repeated field is returned as the whole list.
    if (!hasIndex(last)) {
        const FieldDescriptor *field = findField(*message, last);
        return field ? fieldToVariant(*message, field) : QVariant();
    }
    const IndexedSegment element = splitIndexedSegment(last);
    const FieldDescriptor *field = findField(*message, element.name);
    if (!field || !field->is_repeated())
        return {};
    const int size = fieldSize(*message, field);
    // With four elements, -1 reads element 3; -5 gives -1, which the range check refuses. A
    // malformed segment has an empty name and has already failed at the field lookup.
    const int index = element.index < 0 ? element.index + size : element.index;
    if (index < 0 || index >= size)
        return {};
    return elementToVariant(*message, field, index);
}

namespace {

// Two numbers are equal by value, so int 3 matches double 3.0. As soon as one side is a string the
// texts are compared: "3" matches 3, but "3.0" does not.
bool sameHeld(const QVariant &held, const QVariant &value)
{
    bool heldNumber = false;
    bool valueNumber = false;
    const double a = held.toDouble(&heldNumber);
    const double b = value.toDouble(&valueNumber);
    if (heldNumber && valueNumber && held.typeId() != QMetaType::QString &&
        value.typeId() != QMetaType::QString)
        return a == b;
    return held.toString() == value.toString();
}

// Walks the messages within `message` (at `path`), adding the paths of the elements of lists named
// `list` whose `field` holds `value`, in document order.
void collectHolding(const Message &message, const QString &path, const std::string &list,
                    const std::string &field, const QVariant &value, QStringList &found)
{
    const Descriptor *type = message.GetDescriptor();
    const Reflection *reflection = message.GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor *member = type->field(i);
        if (member->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
            continue;
        const QString memberPath =
                (path.isEmpty() ? QString() : path + u'.') + QString::fromStdString(member->name());
        if (!member->is_repeated()) {
            // Unset sub-messages are skipped because they hold nothing. It also ends the
            // recursion: a type that contains itself would otherwise be followed through its
            // default instance without end.
            if (reflection->HasField(message, member))
                collectHolding(reflection->GetMessage(message, member), memberPath, list, field,
                               value, found);
            continue;
        }
        // Looked up once for the whole list. It is null if the list has another name or its
        // elements lack the field; the elements are still searched for lists further down.
        const FieldDescriptor *key =
                member->name() == list ? member->message_type()->FindFieldByName(field) : nullptr;
        for (int index = 0; index < reflection->FieldSize(message, member); ++index) {
            const Message &element = reflection->GetRepeatedMessage(message, member, index);
            const QString elementPath = memberPath + u'[' + QString::number(index) + u']';
            // An element is added before its contents are searched, so after the reversal in
            // elementsHolding, matches nested inside it come before the element itself and are
            // removed while their path still exists.
            if (key && !key->is_repeated() && sameHeld(fieldToVariant(element, key), value))
                found.append(elementPath);
            collectHolding(element, elementPath, list, field, value, found);
        }
    }
}

}

// If rows 0 and 2 match, the result is "rows[2]", then "rows[0]": removing row 2 first leaves row
// 0 in its place. An `under` that does not resolve gives an empty list.
QStringList elementsHolding(const Message &root, const QString &under, const QString &list,
                            const QString &field, const QVariant &value)
{
    QStringList found;
    const std::string listName = list.toStdString();
    const std::string fieldName = field.toStdString();
    const PathParts parts = splitPath(under);
    const Message *holder = findMessage(&root, parts.messagePath);
    // An indexed last segment such as "layers[2]" is no field name, so it gives null here and is
    // resolved as a single message by findMessage below.
    const FieldDescriptor *named =
            holder && !under.isEmpty() ? findField(*holder, parts.segment) : nullptr;
    if (named && named->is_repeated() && named->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        // A list: each of its elements, as a message within which to look.
        const Reflection *reflection = holder->GetReflection();
        for (int index = 0; index < reflection->FieldSize(*holder, named); ++index)
            collectHolding(reflection->GetRepeatedMessage(*holder, named, index),
                           under + u'[' + QString::number(index) + u']', listName, fieldName, value,
                           found);
    } else if (const Message *message = findMessage(&root, under)) {
        collectHolding(*message, under, listName, fieldName, value, found);
    }
    // Reversing the walk's order keeps indices in numeric order; sorting the texts would put
    // "[10]" before "[2]".
    std::reverse(found.begin(), found.end());
    return found;
}

// Tells an unset holder from one that is set, which readValue cannot do, as it reads defaults in
// both cases.
bool holderPresent(const Message &root, const QString &path)
{
    if (path.isEmpty())
        return false;
    const QStringList segments = path.split(u'.');
    const Message *message = &root;
    // The last segment names the field itself and is left out, so a one-segment path gives true:
    // its holder is the root.
    for (qsizetype i = 0; i + 1 < segments.size(); ++i) {
        message = findSegment(message, segments.at(i)).message;
        // An unset singular message reads as its type's default instance: nothing holds there.
        if (!message || isDefaultInstance(*message))
            return false;
    }
    return true;
}

}
