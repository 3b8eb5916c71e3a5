/*
 * Fills a protobuf message through reflection with values worked out from a seed and the field
 * numbers, and reads messages from JSON text. The two public fill functions share one recursive
 * walk, which passes scalar fields to setScalar and calls itself for nested messages, with the
 * field's value as their seed. The extreme flag goes down unchanged and sends numbers on to
 * setExtreme. Nothing is random: with seed 1, field 3 has the value 103, and field 2 of a message
 * nested there has 10302.
 */
#include "protofill.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>
#include <limits>
#include <string>

#include <QtGlobal>

namespace TestSupport {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

namespace {

int enumNumber(const FieldDescriptor *field, int value)
{
    // A non-zero number, so the field is written even under implicit presence.
    const auto *type = field->enum_type();
    // With values numbered 0, 1 and 2, 103 picks index 1; 102 picks index 0, whose number is zero,
    // and moves on to index 1. The value must not be negative, or the index would be too.
    int index = value % type->value_count();
    if (type->value(index)->number() == 0)
        index = (index + 1) % type->value_count();
    return type->value(index)->number();
}

template<typename T>
T limit(int v)
{
    // lowest() and not min(), which for floating types is the smallest positive number.
    return v % 2 ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
}

// A number at a limit of its type: signed ones at their lowest or highest by the value's parity,
// unsigned ones at their highest.
void setExtreme(Message *m, const FieldDescriptor *f, int v, bool repeated)
{
    const Reflection *r = m->GetReflection();
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        repeated ? r->AddInt32(m, f, limit<qint32>(v)) : r->SetInt32(m, f, limit<qint32>(v));
        break;
    case FieldDescriptor::CPPTYPE_UINT32:
        // The 0 is even and so picks the highest value; an odd v would pick an unsigned type's
        // lowest, which is zero, the default.
        repeated ? r->AddUInt32(m, f, limit<quint32>(0)) : r->SetUInt32(m, f, limit<quint32>(0));
        break;
    case FieldDescriptor::CPPTYPE_INT64:
        repeated ? r->AddInt64(m, f, limit<qint64>(v)) : r->SetInt64(m, f, limit<qint64>(v));
        break;
    case FieldDescriptor::CPPTYPE_UINT64:
        repeated ? r->AddUInt64(m, f, limit<quint64>(0)) : r->SetUInt64(m, f, limit<quint64>(0));
        break;
    case FieldDescriptor::CPPTYPE_DOUBLE:
        repeated ? r->AddDouble(m, f, limit<double>(v)) : r->SetDouble(m, f, limit<double>(v));
        break;
    case FieldDescriptor::CPPTYPE_FLOAT:
        repeated ? r->AddFloat(m, f, limit<float>(v)) : r->SetFloat(m, f, limit<float>(v));
        break;
    default:
        break;
    }
}

void setScalar(Message *m, const FieldDescriptor *f, int v, bool repeated, bool extreme)
{
    const Reflection *r = m->GetReflection();
    const std::string text = f->name() + "-" + std::to_string(v);
    // Booleans, enums and strings have no numeric limit to stand at, so they get their ordinary
    // values below even when extreme is set.
    if (extreme && f->cpp_type() != FieldDescriptor::CPPTYPE_BOOL
        && f->cpp_type() != FieldDescriptor::CPPTYPE_ENUM
        && f->cpp_type() != FieldDescriptor::CPPTYPE_STRING) {
        setExtreme(m, f, v, repeated);
        return;
    }
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        repeated ? r->AddInt32(m, f, -v) : r->SetInt32(m, f, -v);
        break;
    case FieldDescriptor::CPPTYPE_UINT32:
        repeated ? r->AddUInt32(m, f, v) : r->SetUInt32(m, f, v);
        break;
    case FieldDescriptor::CPPTYPE_INT64:
        repeated ? r->AddInt64(m, f, -v) : r->SetInt64(m, f, -v);
        break;
    case FieldDescriptor::CPPTYPE_UINT64:
        // The base is above 4294967295, so a value cut to 32 bits on the way would come back
        // different.
        repeated ? r->AddUInt64(m, f, 10000000000ull + v) : r->SetUInt64(m, f, 10000000000ull + v);
        break;
    case FieldDescriptor::CPPTYPE_DOUBLE:
        repeated ? r->AddDouble(m, f, v + 0.25) : r->SetDouble(m, f, v + 0.25);
        break;
    case FieldDescriptor::CPPTYPE_FLOAT:
        repeated ? r->AddFloat(m, f, v + 0.5f) : r->SetFloat(m, f, v + 0.5f);
        break;
    case FieldDescriptor::CPPTYPE_BOOL:
        repeated ? r->AddBool(m, f, true) : r->SetBool(m, f, true);
        break;
    case FieldDescriptor::CPPTYPE_ENUM:
        repeated ? r->AddEnumValue(m, f, enumNumber(f, v))
                 : r->SetEnumValue(m, f, enumNumber(f, v));
        break;
    case FieldDescriptor::CPPTYPE_STRING:
        // Fields of type bytes come here too, as protobuf gives them the same C++ type as strings.
        repeated ? r->AddString(m, f, text) : r->SetString(m, f, text);
        break;
    case FieldDescriptor::CPPTYPE_MESSAGE:
        break;
    }
}

void fill(Message *message, int depth, int seed, bool extreme)
{
    const auto *d = message->GetDescriptor();
    const Reflection *r = message->GetReflection();
    // Members of a oneof are set in turn, each clearing the one before, so the last one set
    // remains.
    for (int i = 0; i < d->field_count(); ++i) {
        const FieldDescriptor *f = d->field(i);
        // Modulo a prime, deep nesting neither overflows nor turns negative, and different seeds
        // still give different values at every depth.
        const int v = int((qint64(seed) * 100 + f->number()) % 1000000007);
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            // Ends the recursion for types that contain themselves; the message field stays unset,
            // while scalars at this level are still filled.
            if (depth <= 0)
                continue;
            if (f->is_repeated()) {
                for (int k = 0; k < 2; ++k)
                    fill(r->AddMessage(message, f), depth - 1, v + k, extreme);
            } else {
                fill(r->MutableMessage(message, f), depth - 1, v, extreme);
            }
        } else if (f->is_repeated()) {
            setScalar(message, f, v, true, extreme);
            // The next value has the other parity, so at the limits a signed list holds both its
            // lowest and its highest.
            setScalar(message, f, v + 1, true, extreme);
        } else {
            setScalar(message, f, v, false, extreme);
        }
    }
}

}

// Repeated fields are appended to, so they end with two elements only if the message came in
// empty.
void fillMessage(Message *message, int depth, int seed)
{
    fill(message, depth, seed, false);
}

void fillMessageAtLimits(Message *message, int depth, int seed)
{
    fill(message, depth, seed, true);
}

std::unique_ptr<Message> parseJson(const Message &prototype, const QString &json)
{
    // New() makes an empty message of the prototype's own type, whatever that is behind the base
    // reference.
    std::unique_ptr<Message> message(prototype.New());
    const auto status =
            google::protobuf::util::JsonStringToMessage(json.toStdString(), message.get());
    // A key that the message type does not know is an error here too, as the parser's default
    // options do not ignore it.
    if (!status.ok())
        qFatal("bad test document %s: %s", qPrintable(json), status.ToString().c_str());
    return message;
}

}
