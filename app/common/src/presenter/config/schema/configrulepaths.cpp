// The values the rules read along a path of a document, and how they compare.

#include "configrulesparts.h"

#include "protobufreflection.h"

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

namespace ConfigRulesParts {

// Turns paths into fields of a protobuf document and gives the values there one notion of
// equality. A rule's path goes through `reach`, which starts from a chain of messages and ends at
// the message holding the field; the value then comes out as a QVariant or, for number fields, as
// a plain double. Paths written as text from the document's root go through `resolve`, which
// builds such a chain as it descends. `isZero`, `isNumber` and `same` all rest on `numberOf`, so
// the conversions there and in `readNumber` have to agree.
QString childPath(const QString &base, const QString &segment)
{
    return base.isEmpty() ? segment : base + u'.' + segment;
}

bool isText(const QVariant &value)
{
    return value.typeId() == QMetaType::QString;
}

// What QVariant::toDouble gives, read straight from the types that fields and rules hold: the
// rules compare values of every element of a large document, and Qt's general conversion is
// most of that cost.
double numberOf(const QVariant &value, bool *ok)
{
    *ok = true;
    switch (value.typeId()) {
    case QMetaType::Double:
        return *static_cast<const double *>(value.constData());
    case QMetaType::Float:
        return *static_cast<const float *>(value.constData());
    case QMetaType::Int:
        return *static_cast<const int *>(value.constData());
    case QMetaType::UInt:
        return *static_cast<const uint *>(value.constData());
    case QMetaType::LongLong:
        return double(*static_cast<const qlonglong *>(value.constData()));
    case QMetaType::ULongLong:
        return double(*static_cast<const qulonglong *>(value.constData()));
    case QMetaType::Bool:
        return *static_cast<const bool *>(value.constData()) ? 1 : 0;
    default:
        // Text is parsed here, and this is the one branch that can set `ok` to false.
        return value.toDouble(ok);
    }
}

// What QVariant::toDouble gives.
double toNumber(const QVariant &value)
{
    bool ok = false;
    const double number = numberOf(value, &ok);
    return ok ? number : 0;
}

// A value that converts to no number and is not text counts as something, because `ok` stays false
// for it.
bool isZero(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return true;
    // Text is judged by its length before any conversion: "0" would otherwise parse to 0 and pass
    // for nothing.
    if (isText(value))
        return value.toString().isEmpty();
    bool ok = false;
    const double number = numberOf(value, &ok);
    return ok && number == 0;
}

// Text that parses is still not a number here, which sends "12" against 12 to the text comparison
// in `same`.
bool isNumber(const QVariant &value)
{
    bool ok = false;
    numberOf(value, &ok);
    return ok && !isText(value);
}

// Equal as the rules of the hint table compare: unset, 0, false and "" are all the same nothing.
bool same(const QVariant &a, const QVariant &b)
{
    // Nothing equals only nothing, so false matches "" although their texts differ. Past this line
    // both values hold something.
    if (isZero(a) || isZero(b))
        return isZero(a) && isZero(b);
    if (isNumber(a) && isNumber(b)) {
        bool ok = false;
        return numberOf(a, &ok) == numberOf(b, &ok);
    }
    // Reached when at least one side is not a number: "12" equals 12 by its text, while "12.0"
    // does not.
    return a.toString() == b.toString();
}

// The message that holds the field the path reads, its reflection, and that field; false where
// there is none.
bool reach(const Chain &chain, const FieldPath &path, const Message *&message,
           const Reflection *&reflection, const FieldDescriptor *&field)
{
    const Frame *start = nullptr;
    const std::vector<const FieldDescriptor *> *fields = nullptr;
    if (!path.resolve(chain, start, fields))
        return false;
    message = start->message;
    reflection = reflectionOf(*start);
    // Stops one short of the last field: for a.b.c it steps into a, then b, and leaves c to the
    // caller. GetMessage gives the default instance for a message that is not set, so fields below
    // it read as their defaults.
    for (size_t i = 0; i + 1 < fields->size(); ++i) {
        message = &reflection->GetMessage(*message, (*fields)[i]);
        reflection = message->GetReflection();
    }
    field = fields->back();
    return true;
}

QVariant readRelative(const Chain &chain, const FieldPath &path)
{
    const Message *message = nullptr;
    const Reflection *reflection = nullptr;
    const FieldDescriptor *field = nullptr;
    // The invalid value returned for a path that leads nowhere counts as nothing in `isZero`.
    if (!reach(chain, path, message, reflection, field))
        return {};
    return ProtobufReflection::fieldToVariant(*message, field);
}

// A number field's value as numberOf reads it from fieldToVariant's value; false for a field that
// holds no number.
bool readNumber(const Message &message, const Reflection *r, const FieldDescriptor *field,
                double *number)
{
    // The field must be singular, as these reflection getters require. Each case converts as
    // `numberOf` does, or a condition could hold by one route and fail by the other.
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_DOUBLE:
        *number = r->GetDouble(message, field);
        return true;
    case FieldDescriptor::CPPTYPE_FLOAT:
        *number = r->GetFloat(message, field);
        return true;
    case FieldDescriptor::CPPTYPE_INT64:
        *number = double(r->GetInt64(message, field));
        return true;
    case FieldDescriptor::CPPTYPE_UINT64:
        *number = double(r->GetUInt64(message, field));
        return true;
    case FieldDescriptor::CPPTYPE_INT32:
        *number = r->GetInt32(message, field);
        return true;
    case FieldDescriptor::CPPTYPE_UINT32:
        *number = r->GetUInt32(message, field);
        return true;
    case FieldDescriptor::CPPTYPE_BOOL:
        *number = r->GetBool(message, field) ? 1 : 0;
        return true;
    case FieldDescriptor::CPPTYPE_ENUM:
        *number = r->GetEnumValue(message, field);
        return true;
    // `number` is left untouched here, so the caller has to look at the result first.
    default:
        return false;
    }
}

// Walks the path segment by segment, adding a frame for each message it enters; the last field
// goes into the target and gets no frame. The frames point at messages without owning them, so
// `root` must outlive the target and keep its structure meanwhile.
Target resolve(const Message &root, const QString &path)
{
    Target target;
    target.chain.append(Frame { &root, QString(), nullptr, -1 });
    // The empty path names the whole document: valid, but with no field, which callers have to
    // check separately.
    if (path.isEmpty()) {
        target.valid = true;
        return target;
    }
    const QStringList segments = path.split(u'.');
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QString &segment = segments.at(i);
        const bool indexed = ProtobufReflection::hasIndex(segment);
        const ProtobufReflection::IndexedSegment parts =
                indexed ? ProtobufReflection::splitIndexedSegment(segment)
                        : ProtobufReflection::IndexedSegment();
        const Message &message = *target.chain.constLast().message;
        const FieldDescriptor *field =
                ProtobufReflection::findField(message, indexed ? parts.name : segment);
        // An index makes sense only on a repeated field, so one on a single field leads nowhere,
        // as an unknown name does.
        if (!field || (indexed && !field->is_repeated()))
            return {};
        int index = -1;
        QString here = childPath(target.chain.constLast().path, segment);
        if (indexed) {
            const int size = message.GetReflection()->FieldSize(message, field);
            // A negative index counts from the end: in a list of 3, -1 becomes 2, while -4 becomes
            // -1 and is refused below.
            index = parts.index < 0 ? parts.index + size : parts.index;
            if (index < 0 || index >= size)
                return {};
            // Rebuilt with the counted index, so that an element reached as [-1] gets the same
            // path as when reached as [2].
            here = childPath(target.chain.constLast().path,
                             parts.name + u'[' + QString::number(index) + u']');
        }
        // The last segment may be of any type, or a whole list, in which case `index` stays -1.
        if (i + 1 == segments.size()) {
            target.field = field;
            target.index = index;
            target.path = here;
            target.valid = true;
            return target;
        }
        // Only a message can be entered, and a list of messages only through one named element.
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE || (field->is_repeated() && !indexed))
            return {};
        const Reflection *reflection = message.GetReflection();
        const Message &next = indexed ? reflection->GetRepeatedMessage(message, field, index)
                                      : reflection->GetMessage(message, field);
        target.chain.append(Frame { &next, here, field, index });
    }
    return {};
}

} // namespace ConfigRulesParts
