#include "configrules.h"

#include "configschema.h"
#include "protobufreflection.h"

#include <cmath>
#include <limits>
#include <google/protobuf/descriptor.h>
#include <atomic>
#include <charconv>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>
#include <google/protobuf/message.h>

#include <QHash>
#include <QSet>
#include <QMutex>
#include <QRegularExpression>
#include <QVariantMap>

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

namespace {

// One message on the way from the document down to a field, and how the message above holds it.
struct Frame
{
    const Message *message = nullptr;
    QString path;
    const FieldDescriptor *field = nullptr;
    int index = -1; ///< the element index; -1 for a singular field or the document
    // A walk over thousands of elements names one only when it finds a problem: the frames it
    // adds leave their path to fieldPathOf.
    bool named = true;
    // The message's reflection where the walk knows it already: the elements of one list share
    // theirs, and asking each message costs more than the rules' own work.
    const Reflection *reflection = nullptr;
};
using Chain = QList<Frame>;

const Descriptor *typeOf(const Frame &frame)
{
    return frame.field ? frame.field->message_type() : frame.message->GetDescriptor();
}

const Reflection *reflectionOf(const Frame &frame)
{
    return frame.reflection ? frame.reflection : frame.message->GetReflection();
}

// A field or list that a path names, with the messages above it.
struct Target
{
    Chain chain;
    const FieldDescriptor *field = nullptr; ///< null for the document itself
    int index = -1;
    QString path;
    bool valid = false;
};

const QStringList ruleKeys = {
    QStringLiteral("min"),      QStringLiteral("max"),      QStringLiteral("rangeBy"),
    QStringLiteral("minField"), QStringLiteral("maxField"), QStringLiteral("notBelow"),
    QStringLiteral("notAbove"), QStringLiteral("pattern"),  QStringLiteral("required"),
    QStringLiteral("unique"),
};

QString childPath(const QString &base, const QString &segment)
{
    return base.isEmpty() ? segment : base + u'.' + segment;
}

// A field's name as a path segment: field names are ASCII.
QLatin1StringView nameOf(const FieldDescriptor *field)
{
    const std::string &name = field->name();
    return QLatin1StringView(name.data(), qsizetype(name.size()));
}

// The path of a field of the message at the end of the chain, made in one piece: a walk names
// only the fields where it finds a problem, and there may be one in every element of a long list.
QString fieldPathOf(const Chain &chain, const FieldDescriptor *field)
{
    qsizetype named = chain.size() - 1;
    while (named > 0 && !chain.at(named).named)
        --named;
    const QString &base = chain.at(named).path;
    // Up to 10 digits and the brackets for an index.
    qsizetype size = base.size() + 1 + qsizetype(field->name().size());
    for (qsizetype i = named + 1; i < chain.size(); ++i)
        size += 1 + qsizetype(chain.at(i).field->name().size()) + 12;
    QString path;
    path.reserve(size);
    path += base;
    const auto append = [&path](const FieldDescriptor *segment) {
        if (!path.isEmpty())
            path += u'.';
        path += nameOf(segment);
    };
    for (qsizetype i = named + 1; i < chain.size(); ++i) {
        const Frame &frame = chain.at(i);
        append(frame.field);
        if (frame.index >= 0) {
            char digits[12];
            const auto end = std::to_chars(digits, digits + sizeof digits, frame.index).ptr;
            path += u'[';
            path += QLatin1StringView(digits, end - digits);
            path += u']';
        }
    }
    append(field);
    return path;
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

bool isZero(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return true;
    if (isText(value))
        return value.toString().isEmpty();
    bool ok = false;
    const double number = numberOf(value, &ok);
    return ok && number == 0;
}

bool isNumber(const QVariant &value)
{
    bool ok = false;
    numberOf(value, &ok);
    return ok && !isText(value);
}

// Equal as the rules of the hint table compare: unset, 0, false and "" are all the same nothing.
bool same(const QVariant &a, const QVariant &b)
{
    if (isZero(a) || isZero(b))
        return isZero(a) && isZero(b);
    if (isNumber(a) && isNumber(b)) {
        bool ok = false;
        return numberOf(a, &ok) == numberOf(b, &ok);
    }
    return a.toString() == b.toString();
}

// A field of a message near the end of the chain, by a path relative to the last message, each
// leading "../" climbing one message. The rules read such paths for every element of a large
// document: the names are looked up once per message type they start from, not once per read.
class FieldPath
{
public:
    FieldPath() = default;
    explicit FieldPath(const QString &text)
    {
        QStringView rest(text);
        while (rest.startsWith(QLatin1String("../"))) {
            ++m_up;
            rest = rest.sliced(3);
        }
        if (rest.isEmpty())
            return;
        for (const QStringView name : rest.split(u'.')) {
            // Field names are ASCII: a name that is not names no field.
            bool ascii = !name.isEmpty();
            for (const QChar c : name)
                ascii = ascii && c.unicode() <= 0x7f;
            if (!ascii) {
                m_names.clear();
                m_broken = true;
                return;
            }
            m_names.push_back(name.toLatin1().toStdString());
        }
    }
    FieldPath(const FieldPath &other)
        : m_up(other.m_up), m_names(other.m_names), m_broken(other.m_broken),
          m_last(other.m_last.load(std::memory_order_acquire))
    {
    }
    FieldPath &operator=(const FieldPath &other)
    {
        m_up = other.m_up;
        m_names = other.m_names;
        m_broken = other.m_broken;
        m_last.store(other.m_last.load(std::memory_order_acquire), std::memory_order_release);
        return *this;
    }

    // The message the path starts from and the fields it passes through to the one it reads;
    // false where the path leaves the chain or names no single field.
    bool resolve(const Chain &chain, const Frame *&start,
                 const std::vector<const FieldDescriptor *> *&fields) const
    {
        const qsizetype level = chain.size() - 1 - m_up;
        if (level < 0 || m_names.empty())
            return false;
        start = &chain.at(level);
        const Resolution &resolution = resolutionFor(typeOf(*start));
        fields = &resolution.fields;
        return resolution.valid;
    }

private:
    struct Resolution
    {
        const Descriptor *type = nullptr;
        std::vector<const FieldDescriptor *> fields;
        bool valid = false;
    };

    const Resolution &resolutionFor(const Descriptor *type) const
    {
        if (const Resolution *last = m_last.load(std::memory_order_acquire);
            last && last->type == type)
            return *last;
        static QMutex mutex;
        // Entries are never dropped, so that a pointer to one stays good.
        static std::map<std::pair<const Descriptor *, std::vector<std::string>>, Resolution> known;
        const QMutexLocker lock(&mutex);
        auto [entry, added] = known.try_emplace({ type, m_names });
        Resolution &resolution = entry->second;
        if (added) {
            resolution.type = type;
            const Descriptor *in = type;
            for (size_t i = 0; i < m_names.size(); ++i) {
                const FieldDescriptor *field = in ? in->FindFieldByName(m_names[i]) : nullptr;
                if (!field || field->is_repeated()) {
                    resolution.fields.clear();
                    break;
                }
                resolution.fields.push_back(field);
                const bool last = i + 1 == m_names.size();
                if (!last && field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
                    resolution.fields.clear();
                    break;
                }
                in = field->message_type();
            }
            resolution.valid = !m_broken && resolution.fields.size() == m_names.size();
        }
        m_last.store(&resolution, std::memory_order_release);
        return resolution;
    }

    int m_up = 0;
    std::vector<std::string> m_names;
    bool m_broken = false;
    mutable std::atomic<const Resolution *> m_last { nullptr };
};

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
    if (!reach(chain, path, message, reflection, field))
        return {};
    return ProtobufReflection::fieldToVariant(*message, field);
}

// A number field's value as numberOf reads it from fieldToVariant's value; false for a field that
// holds no number.
bool readNumber(const Message &message, const Reflection *r, const FieldDescriptor *field,
                double *number)
{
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
    default:
        return false;
    }
}

// One test of a "when" rule of the hint table, as the pages read it: { field, equals | notEquals |
// in | notIn | nonZero | truthy | falsy }. Read into this form once per field, as the rules run
// it for every element of a large document.
struct Condition
{
    enum Test { Equals, NotEquals, In, NotIn, NonZero, Zero };
    QString field;
    FieldPath path;
    Test test = Equals;
    QVariant operand;
    QVariantList operands;
    // The operands as a number field's value meets them: nothing, a number, or something only
    // the general comparison answers (a text, say).
    struct Operand
    {
        enum { Nothing, Number, Other } kind;
        double number;
    };
    std::vector<Operand> numeric;
    bool numericOnly = true;
};

Condition::Operand operandOf(const QVariant &value)
{
    if (isZero(value))
        return { Condition::Operand::Nothing, 0 };
    if (isNumber(value)) {
        bool ok = false;
        return { Condition::Operand::Number, numberOf(value, &ok) };
    }
    return { Condition::Operand::Other, 0 };
}
// A rule holds when each of its tests does: a list of rules is one rule with all their tests.
using Rule = std::vector<Condition>;

void compile(const QVariant &rule, Rule &into)
{
    if (!rule.isValid() || rule.isNull())
        return;
    if (rule.typeId() == QMetaType::QVariantList) {
        for (const QVariant &part : rule.toList())
            compile(part, into);
        return;
    }
    const QVariantMap map = rule.toMap();
    Condition condition;
    condition.field = map.value(QStringLiteral("field")).toString();
    if (map.contains(QStringLiteral("equals"))) {
        condition.test = Condition::Equals;
        condition.operand = map.value(QStringLiteral("equals"));
    } else if (map.contains(QStringLiteral("notEquals"))) {
        condition.test = Condition::NotEquals;
        condition.operand = map.value(QStringLiteral("notEquals"));
    } else if (map.contains(QStringLiteral("in"))) {
        condition.test = Condition::In;
        condition.operands = map.value(QStringLiteral("in")).toList();
    } else if (map.contains(QStringLiteral("notIn"))) {
        condition.test = Condition::NotIn;
        condition.operands = map.value(QStringLiteral("notIn")).toList();
    } else if (map.value(QStringLiteral("nonZero")).toBool()
               || map.value(QStringLiteral("truthy")).toBool()) {
        condition.test = Condition::NonZero;
    } else if (map.value(QStringLiteral("falsy")).toBool()) {
        condition.test = Condition::Zero;
    } else {
        return; // a rule that tests nothing always holds
    }
    condition.path = FieldPath(condition.field);
    const QVariantList operands = condition.test == Condition::Equals
                    || condition.test == Condition::NotEquals
            ? QVariantList { condition.operand }
            : condition.operands;
    for (const QVariant &operand : operands) {
        condition.numeric.push_back(operandOf(operand));
        condition.numericOnly =
                condition.numericOnly && condition.numeric.back().kind != Condition::Operand::Other;
    }
    into.push_back(std::move(condition));
}

Rule compiled(const QVariant &rule)
{
    Rule result;
    compile(rule, result);
    return result;
}

bool holds(const Condition &condition, const QVariant &value)
{
    const auto listed = [&value, &condition] {
        return std::any_of(condition.operands.cbegin(), condition.operands.cend(),
                           [&value](const QVariant &item) { return same(item, value); });
    };
    switch (condition.test) {
    case Condition::Equals:
        return same(value, condition.operand);
    case Condition::NotEquals:
        return !same(value, condition.operand);
    case Condition::In:
        return listed();
    case Condition::NotIn:
        return !listed();
    case Condition::NonZero:
        return !isZero(value);
    case Condition::Zero:
        return isZero(value);
    }
    return true;
}

// `holds` for the value of a number field, without making a QVariant of it.
bool holdsNumber(const Condition &condition, double value)
{
    const auto same = [value](const Condition::Operand &operand) {
        if (value == 0 || operand.kind == Condition::Operand::Nothing)
            return value == 0 && operand.kind == Condition::Operand::Nothing;
        return value == operand.number;
    };
    switch (condition.test) {
    case Condition::Equals:
    case Condition::In:
        return std::any_of(condition.numeric.cbegin(), condition.numeric.cend(), same);
    case Condition::NotEquals:
    case Condition::NotIn:
        return std::none_of(condition.numeric.cbegin(), condition.numeric.cend(), same);
    case Condition::NonZero:
        return value != 0;
    case Condition::Zero:
        return value == 0;
    }
    return true;
}

bool holds(const Condition &condition, const Chain &chain)
{
    const Message *message = nullptr;
    const Reflection *reflection = nullptr;
    const FieldDescriptor *field = nullptr;
    if (!reach(chain, condition.path, message, reflection, field))
        return holds(condition, QVariant());
    double number = 0;
    if (condition.numericOnly && readNumber(*message, reflection, field, &number))
        return holdsNumber(condition, number);
    return holds(condition, ProtobufReflection::fieldToVariant(*message, field));
}

bool holds(const Rule &rule, const Chain &chain)
{
    return std::all_of(rule.cbegin(), rule.cend(),
                       [&chain](const Condition &condition) { return holds(condition, chain); });
}

// What the rules ask of a field for every element they visit, read from its hints once.
struct FieldFacts
{
    bool hidden = false;
    bool ruled = false;
    // What a walk does with the field: check it (a ruled scalar, or a list's count), and enter
    // the message or the messages it holds where a rule lies inside them.
    bool checked = false;
    enum { NoMessage, OneMessage, Messages } messages = NoMessage;
    Rule when;
    Rule enabledWhen;
    Rule checkedWhen;
    QVariantMap hints;
    QString label;
    // "required": never, always, or when the rule holds.
    enum { NotRequired, Required, RequiredWhen } required = NotRequired;
    Rule requiredWhen;
    QVariant min;
    QVariant max;
    double lowest = 0; ///< min as a number
    double highest = 0; ///< max as a number
    // "rangeBy": the field that chooses the range, and the ranges by its value.
    bool rangeBy = false;
    QString rangeField;
    FieldPath rangePath;
    QVariantMap ranges;
    bool whole = false; ///< "decimals" of 0
    // Fields beside this one that bound it: "minField", "notBelow", "maxField", "notAbove". An
    // editor keeps the value within a "minField" or "maxField" bound.
    struct Bound
    {
        QString sibling;
        FieldPath path;
        bool below;
        bool kept;
    };
    std::vector<Bound> bounds;
    // The range an editor keeps the value in where no other rule bounds it: "min" and "max", or
    // the limits of the field's type.
    double editLowest = -std::numeric_limits<double>::max();
    double editHighest = std::numeric_limits<double>::max();
    // "sets": values tied to a new value of the field.
    struct Set
    {
        enum { Any, WhenValue, WhenNotValue } test = Any;
        QVariant operand;
        QString path;
        QVariant value;
        bool onlyIfZero = false;
        bool channelName = false;
    };
    std::vector<Set> sets;
    bool unique = false;
    bool unsetAllowed = false;
    QRegularExpression pattern;
    QString patternText;
};

// Whether a message of the type holds a field with a rule, itself or in a message inside it: a
// walk need not enter one that holds none, and half the parts of a gauge hold none.
bool rulesWithin(const Descriptor *type, QSet<const Descriptor *> &seen)
{
    if (!type || seen.contains(type))
        return false;
    seen.insert(type);
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor *field = type->field(i);
        const bool message = field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE;
        if (ConfigRules::hasRule(field) && (field->is_repeated() || !message))
            return true;
        if (message && rulesWithin(field->message_type(), seen))
            return true;
    }
    return false;
}

FieldFacts factsFrom(const FieldDescriptor *field)
{
    FieldFacts facts;
    facts.hints = ConfigSchema::hints(field);
    facts.hidden = ConfigSchema::kind(field) == QLatin1String("hidden");
    facts.ruled = ConfigRules::hasRule(field);
    const bool message = field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE;
    facts.checked = facts.ruled && (field->is_repeated() || !message);
    QSet<const Descriptor *> seen;
    if (message && rulesWithin(field->message_type(), seen))
        facts.messages = field->is_repeated() ? FieldFacts::Messages : FieldFacts::OneMessage;
    facts.when = compiled(facts.hints.value(QStringLiteral("when")));
    facts.enabledWhen = compiled(facts.hints.value(QStringLiteral("enabledWhen")));
    facts.checkedWhen = compiled(facts.hints.value(QStringLiteral("checkedWhen")));
    facts.label = ConfigSchema::label(field);
    const QVariant required = facts.hints.value(QStringLiteral("required"));
    if (required.typeId() == QMetaType::Bool)
        facts.required = required.toBool() ? FieldFacts::Required : FieldFacts::NotRequired;
    else if (required.isValid())
        facts.required = FieldFacts::RequiredWhen;
    facts.requiredWhen = compiled(required);
    const QVariantMap &hints = facts.hints;
    facts.min = hints.value(QStringLiteral("min"));
    facts.max = hints.value(QStringLiteral("max"));
    facts.lowest = facts.min.isValid() ? toNumber(facts.min) : 0;
    facts.highest = facts.max.isValid() ? toNumber(facts.max) : 0;
    const QVariantMap rangeBy = hints.value(QStringLiteral("rangeBy")).toMap();
    if (!rangeBy.isEmpty()) {
        facts.rangeBy = true;
        facts.rangeField = rangeBy.value(QStringLiteral("field")).toString();
        facts.rangePath = FieldPath(facts.rangeField);
        facts.ranges = rangeBy.value(QStringLiteral("ranges")).toMap();
    }
    const QVariant decimals = hints.value(QStringLiteral("decimals"));
    facts.whole = decimals.isValid() && decimals.toInt() == 0;
    for (const auto &[key, below, kept] :
         { std::tuple { "minField", true, true }, { "notBelow", true, false },
           { "maxField", false, true }, { "notAbove", false, false } }) {
        const QString sibling = hints.value(QLatin1String(key)).toString();
        if (!sibling.isEmpty())
            facts.bounds.push_back({ sibling, FieldPath(sibling), below, kept });
    }
    if (!message) {
        const QVariantMap described = ConfigSchema::describe(field, QString());
        facts.editLowest = toNumber(described.value(QStringLiteral("min")));
        facts.editHighest = toNumber(described.value(QStringLiteral("max")));
    }
    for (const QVariant &entry : hints.value(QStringLiteral("sets")).toList()) {
        const QVariantMap rule = entry.toMap();
        FieldFacts::Set set;
        if (rule.contains(QStringLiteral("whenValue"))) {
            set.test = FieldFacts::Set::WhenValue;
            set.operand = rule.value(QStringLiteral("whenValue"));
        } else if (rule.contains(QStringLiteral("whenNotValue"))) {
            set.test = FieldFacts::Set::WhenNotValue;
            set.operand = rule.value(QStringLiteral("whenNotValue"));
        }
        set.path = rule.value(QStringLiteral("path")).toString();
        set.value = rule.value(QStringLiteral("value"));
        set.onlyIfZero = rule.value(QStringLiteral("onlyIfZero")).toBool();
        set.channelName = rule.value(QStringLiteral("variableNameOfValue")).toBool();
        facts.sets.push_back(std::move(set));
    }
    facts.unique = hints.value(QStringLiteral("unique")).toBool();
    facts.unsetAllowed = hints.value(QStringLiteral("unsetAllowed")).toBool();
    const QString pattern = hints.value(QStringLiteral("pattern")).toString();
    if (!pattern.isEmpty())
        facts.pattern.setPattern(pattern);
    facts.patternText = hints.value(QStringLiteral("patternText")).toString();
    return facts;
}

// The facts of every field of a message type, by the field's index: looked up once per message
// rather than once per field. Entries are never dropped, so a reference stays good.
const std::vector<FieldFacts> &factsOf(const Descriptor *type)
{
    static QMutex mutex;
    static std::unordered_map<const Descriptor *, std::vector<FieldFacts>> known;
    const QMutexLocker lock(&mutex);
    const auto [entry, added] = known.try_emplace(type);
    if (added) {
        entry->second.reserve(size_t(type->field_count()));
        for (int i = 0; i < type->field_count(); ++i)
            entry->second.push_back(factsFrom(type->field(i)));
    }
    return entry->second;
}

const FieldFacts &factsOf(const FieldDescriptor *field)
{
    if (!field->is_extension())
        return factsOf(field->containing_type()).at(size_t(field->index()));
    // An extension has no place among its message's fields.
    static QMutex mutex;
    static std::unordered_map<const FieldDescriptor *, FieldFacts> extensions;
    const QMutexLocker lock(&mutex);
    const auto [entry, added] = extensions.try_emplace(field);
    if (added)
        entry->second = factsFrom(field);
    return entry->second;
}

// Whether the message at the end of the chain uses the field now: a field its rules hide or
// switch off, or one of a part the display leaves unused ("checkedWhen"), holds nothing the
// display reads.
bool inUse(const FieldFacts &facts, const Chain &chain)
{
    return !facts.hidden && holds(facts.when, chain) && holds(facts.enabledWhen, chain)
            && holds(facts.checkedWhen, chain);
}

bool inUse(const FieldDescriptor *field, const Chain &chain)
{
    return inUse(factsOf(field), chain);
}

QString numberText(double number)
{
    return QString::number(number, 'g', 12);
}

// A text of the hint table in the user's language, as the pages show it. Translated where a reason
// is made: the facts are read once, and the language may change after.
QString shown(const QString &text)
{
    return QCoreApplication::translate("SchemaHints", text.toUtf8().constData());
}

QString rangeReason(const QString &field, const QVariant &min, const QVariant &max)
{
    const QString label = shown(field);
    if (min.isValid() && max.isValid() && min.toDouble() == max.toDouble())
        return ConfigRules::tr("%1 must be %2").arg(label, numberText(min.toDouble()));
    if (min.isValid() && max.isValid())
        return ConfigRules::tr("%1 must be %2 to %3")
                .arg(label, numberText(min.toDouble()), numberText(max.toDouble()));
    if (min.isValid())
        return ConfigRules::tr("%1 must be %2 or more").arg(label, numberText(min.toDouble()));
    return ConfigRules::tr("%1 must be %2 or less").arg(label, numberText(max.toDouble()));
}

// The reasons one check has made, by what they say: a large document holds the same value out of
// range in many elements, and making the text (translated, numbers written out) is most of a
// problem's cost.
class Reasons
{
public:
    template<typename Make>
    const QString &of(const QString &label, int form, double a, double b, const Make &make)
    {
        if (std::isnan(a) || std::isnan(b)) {
            m_odd = make();
            return m_odd;
        }
        auto [entry, added] = m_made.try_emplace({ &label, form, a, b });
        if (added)
            entry->second = make();
        return entry->second;
    }

private:
    std::map<std::tuple<const QString *, int, double, double>, QString> m_made;
    QString m_odd;
};

// `lowest` and `highest` are min and max as numbers.
QString rangeProblem(const QString &field, double number, const QVariant &min, const QVariant &max,
                     double lowest, double highest, Reasons &reasons)
{
    const bool low = min.isValid() && number < lowest;
    const bool high = max.isValid() && number > highest;
    if (!low && !high)
        return {};
    const int form = (min.isValid() ? 1 : 0) | (max.isValid() ? 2 : 0);
    return reasons.of(field, form, lowest, highest,
                      [&] { return rangeReason(field, min, max); });
}

QString rangeProblem(const QString &field, double number, const QVariant &min, const QVariant &max,
                     Reasons &reasons)
{
    return rangeProblem(field, number, min, max, min.isValid() ? toNumber(min) : 0,
                        max.isValid() ? toNumber(max) : 0, reasons);
}

QString siblingLabel(const Chain &chain, const QString &name)
{
    const FieldDescriptor *sibling = ProtobufReflection::findField(*chain.constLast().message, name);
    return shown(sibling ? ConfigSchema::label(sibling) : ConfigSchema::readableName(name));
}

QString numberProblem(const Chain &chain, const FieldDescriptor *field, const FieldFacts &facts,
                      double number, Reasons &reasons)
{
    const QString &label = facts.label;
    QString outside;
    if (facts.rangeBy) {
        const QVariant by = readRelative(chain, facts.rangePath);
        const QVariantList range =
                facts.ranges.value(QString::number(isZero(by) ? 0 : by.toInt())).toList();
        outside = range.size() == 2
                ? rangeProblem(label, number, range.at(0), range.at(1), reasons)
                : rangeProblem(label, number, facts.min, facts.max, facts.lowest, facts.highest,
                               reasons);
    } else {
        outside = rangeProblem(label, number, facts.min, facts.max, facts.lowest, facts.highest,
                               reasons);
    }
    if (!outside.isEmpty())
        return outside;
    const bool real = field->cpp_type() == FieldDescriptor::CPPTYPE_DOUBLE
            || field->cpp_type() == FieldDescriptor::CPPTYPE_FLOAT;
    if (real && facts.whole && number != std::round(number))
        return ConfigRules::tr("%1 must be a whole number").arg(shown(label));

    // A bound set by the field beside it: the editor refuses what crosses a "minField" or
    // "maxField" and shows what crosses a "notBelow" or "notAbove".
    for (const FieldFacts::Bound &bound : facts.bounds) {
        const QVariant other = readRelative(chain, bound.path);
        if (!isNumber(other))
            continue;
        if (bound.below && number < other.toDouble())
            return ConfigRules::tr("%1 is below %2")
                    .arg(shown(label), siblingLabel(chain, bound.sibling));
        if (!bound.below && number > other.toDouble())
            return ConfigRules::tr("%1 is above %2")
                    .arg(shown(label), siblingLabel(chain, bound.sibling));
    }
    return {};
}

// How many elements of a list hold each value of a field, as the rules compare values: counted
// once per list and field during one check, so that a field that must differ in every element of
// a long list costs the list once rather than once per element.
class Tally
{
public:
    Reasons reasons;

    // Whether another element of the list that holds the message at the end of the chain has
    // the same value in the field.
    bool heldTwice(const Chain &chain, const FieldDescriptor *field, const QVariant &value)
    {
        if (chain.size() < 2 || chain.constLast().index < 0)
            return false;
        const Message &list = *chain.at(chain.size() - 2).message;
        const FieldDescriptor *listField = chain.constLast().field;
        auto [counts, added] = m_counts.try_emplace({ &list, listField, field });
        if (added) {
            const Reflection *reflection = list.GetReflection();
            const int size = reflection->FieldSize(list, listField);
            for (int i = 0; i < size; ++i) {
                const QString key = keyOf(ProtobufReflection::fieldToVariant(
                        reflection->GetRepeatedMessage(list, listField, i), field));
                if (!key.isNull())
                    ++counts->second[key];
            }
        }
        const QString key = keyOf(value);
        return !key.isNull() && counts->second.value(key) > 1;
    }

private:
    // Values the same as `same` finds them have one key; a value the same as none has none.
    static QString keyOf(const QVariant &value)
    {
        if (isZero(value))
            return QStringLiteral("0");
        if (isNumber(value)) {
            bool ok = false;
            const double number = numberOf(value, &ok);
            return std::isnan(number) ? QString() : u'n' + QString::number(number, 'g', 17);
        }
        return u's' + value.toString();
    }

    std::map<std::tuple<const Message *, const FieldDescriptor *, const FieldDescriptor *>,
             QHash<QString, int>>
            m_counts;
};

// The reason the display cannot use a field of the message at the end of the chain: a singular
// scalar, or the count of a list.
QString check(const Chain &chain, const FieldDescriptor *field, const FieldFacts &facts,
              Tally &tally)
{
    const Message &message = *chain.constLast().message;
    const Reflection *reflection = reflectionOf(chain.constLast());
    const QString &label = facts.label;
    if (field->is_repeated()) {
        const int count = reflection->FieldSize(message, field);
        return rangeProblem(label, count, facts.min, facts.max, facts.lowest, facts.highest,
                            tally.reasons);
    }
    // Most ruled fields of a large document hold numbers, read as numbers: a value is made only
    // where a rule needs one. Yes or no is no number to bound.
    double number = 0;
    const bool numeric = field->cpp_type() != FieldDescriptor::CPPTYPE_BOOL
            && readNumber(message, reflection, field, &number);
    const QVariant value = numeric && !facts.unique
            ? QVariant()
            : ProtobufReflection::fieldToVariant(message, field);
    const bool zero = numeric ? number == 0 : isZero(value);

    const bool needed = facts.required == FieldFacts::Required
            || (facts.required == FieldFacts::RequiredWhen && holds(facts.requiredWhen, chain));
    if (needed && zero) {
        const QString kind = ConfigSchema::kind(field);
        if (kind == QLatin1String("event"))
            return ConfigRules::tr("%1: no event chosen").arg(shown(label));
        if (kind == QLatin1String("channel"))
            return ConfigRules::tr("%1: no channel chosen").arg(shown(label));
        return ConfigRules::tr("%1: nothing chosen").arg(shown(label));
    }

    if (facts.unique && tally.heldTwice(chain, field, value)) {
        const QString kind = ConfigSchema::kind(field);
        if (kind == QLatin1String("channel") || kind == QLatin1String("event"))
            return ConfigRules::tr("%1 is listed more than once").arg(shown(label));
        return ConfigRules::tr("%1 %2 is used more than once").arg(shown(label), value.toString());
    }

    if (numeric) {
        // Some fields read 0 as "not set", which the display takes as its default.
        if (facts.unsetAllowed && zero)
            return {};
        return numberProblem(chain, field, facts, number, tally.reasons);
    }

    if (isText(value)) {
        const QString text = value.toString();
        // An empty text is a value not given, which the pages leave to the display.
        if (facts.pattern.pattern().isEmpty() || text.isEmpty()
            || facts.pattern.match(text).hasMatch())
            return {};
        return facts.patternText.isEmpty()
                ? ConfigRules::tr("%1 is not in the accepted form").arg(shown(label))
                : shown(label) + u' ' + shown(facts.patternText);
    }
    if (!isNumber(value) || value.typeId() == QMetaType::Bool)
        return {};
    // Some fields read 0 as "not set", which the display takes as its default.
    if (facts.unsetAllowed && isZero(value))
        return {};
    return numberProblem(chain, field, facts, toNumber(value), tally.reasons);
}

Target resolve(const Message &root, const QString &path)
{
    Target target;
    target.chain.append(Frame { &root, QString(), nullptr, -1 });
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
        if (!field || (indexed && !field->is_repeated()))
            return {};
        int index = -1;
        QString here = childPath(target.chain.constLast().path, segment);
        if (indexed) {
            const int size = message.GetReflection()->FieldSize(message, field);
            index = parts.index < 0 ? parts.index + size : parts.index;
            if (index < 0 || index >= size)
                return {};
            here = childPath(target.chain.constLast().path,
                             parts.name + u'[' + QString::number(index) + u']');
        }
        if (i + 1 == segments.size()) {
            target.field = field;
            target.index = index;
            target.path = here;
            target.valid = true;
            return target;
        }
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE || (field->is_repeated() && !indexed))
            return {};
        const Reflection *reflection = message.GetReflection();
        const Message &next = indexed ? reflection->GetRepeatedMessage(message, field, index)
                                      : reflection->GetMessage(message, field);
        target.chain.append(Frame { &next, here, field, index });
    }
    return {};
}

// Whether every message on the chain is in use by the one above it.
bool chainInUse(const Chain &chain)
{
    for (qsizetype i = 1; i < chain.size(); ++i) {
        if (!inUse(chain.at(i).field, chain.mid(0, i)))
            return false;
    }
    return true;
}

// What a check finds: the problems in document order and, where the caller sorts by them, the
// place of each in that order (the `orderKey` of its path), taken from the chain that leads to it
// rather than read back from the path.
struct Found
{
    QList<ConfigRules::Problem> problems;
    std::vector<ConfigRules::OrderKey> *keys = nullptr;

    void add(const Chain &chain, const FieldDescriptor *field, ConfigRules::Problem problem)
    {
        if (keys) {
            ConfigRules::OrderKey key;
            key.reserve(size_t(2 * chain.size() + 1));
            for (qsizetype i = 1; i < chain.size(); ++i) {
                const Frame &frame = chain.at(i);
                key.push_back(placeOf(frame.field));
                if (frame.index >= 0)
                    key.push_back(frame.index);
            }
            key.push_back(placeOf(field));
            keys->push_back(std::move(key));
        }
        problems.append(std::move(problem));
    }

private:
    // A field as a path names it: an extension is not found by its name.
    static int placeOf(const FieldDescriptor *field)
    {
        return field->is_extension() ? -1 : field->index();
    }
};

void walk(Chain &chain, Found &found, Tally &tally)
{
    const Message &message = *chain.constLast().message;
    const Descriptor *type = typeOf(chain.constLast());
    const Reflection *reflection = reflectionOf(chain.constLast());
    const std::vector<FieldFacts> &facts = factsOf(type);
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldFacts &fact = facts[size_t(i)];
        // Most fields of a large document have no rule and hold no message.
        if (!fact.checked && fact.messages == FieldFacts::NoMessage)
            continue;
        const FieldDescriptor *field = type->field(i);
        // A single message not set holds nothing to check, whether it is in use or not: most of
        // a gauge's parts are not set, and each would ask its rule.
        if ((fact.messages == FieldFacts::OneMessage && !reflection->HasField(message, field))
            || !inUse(fact, chain))
            continue;
        if (fact.checked) {
            const QString reason = check(chain, field, fact, tally);
            if (!reason.isEmpty())
                found.add(chain, field, { fieldPathOf(chain, field), fact.label, reason });
        }
        if (fact.messages == FieldFacts::Messages) {
            const int size = reflection->FieldSize(message, field);
            const Reflection *inner = nullptr;
            for (int j = 0; j < size; ++j) {
                const Message &element = reflection->GetRepeatedMessage(message, field, j);
                if (!inner)
                    inner = element.GetReflection();
                chain.append(Frame { &element, {}, field, j, false, inner });
                walk(chain, found, tally);
                chain.removeLast();
            }
        } else if (fact.messages == FieldFacts::OneMessage) {
            chain.append(Frame { &reflection->GetMessage(message, field), {}, field, -1, false });
            walk(chain, found, tally);
            chain.removeLast();
        }
    }
}

// The names of the fields that some rule of the hint table reads, over every message type a
// document of the type holds: a change of a field no rule reads changes that field's own check
// only. `downs` are the readings below the message a rule starts from ("a.b.c" reads c in a.b),
// `maxDown` their deepest.
struct Reads
{
    QSet<QString> names;
    QSet<QString> downs;
    QSet<QString> throughs; ///< the names of the messages a reading passes through
    int maxDown = 0;
};

void addReading(Reads &reads, QString path)
{
    while (path.startsWith(QLatin1String("../")))
        path = path.mid(3);
    if (path.isEmpty())
        return;
    const QStringList names = path.split(u'.');
    reads.names.insert(names.constLast());
    for (qsizetype i = 0; i + 1 < names.size(); ++i)
        reads.throughs.insert(names.at(i));
    reads.downs.insert(path);
    reads.maxDown = std::max(reads.maxDown, int(names.size() - 1));
}

void addRule(Reads &reads, const Rule &rule)
{
    for (const Condition &condition : rule)
        addReading(reads, condition.field);
}

void collectReads(const Descriptor *type, Reads &reads, QSet<const Descriptor *> &seen)
{
    if (seen.contains(type))
        return;
    seen.insert(type);
    const std::vector<FieldFacts> &facts = factsOf(type);
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldFacts &field = facts[size_t(i)];
        for (const Rule *rule : { &field.when, &field.enabledWhen, &field.checkedWhen,
                                  &field.requiredWhen })
            addRule(reads, *rule);
        if (field.rangeBy)
            addReading(reads, field.rangeField);
        for (const FieldFacts::Bound &bound : field.bounds)
            addReading(reads, bound.sibling);
        if (const Descriptor *inner = type->field(i)->message_type())
            collectReads(inner, reads, seen);
    }
}

const Reads &readsOf(const Descriptor *type)
{
    static QMutex mutex;
    static std::unordered_map<const Descriptor *, Reads> known;
    const QMutexLocker lock(&mutex);
    const auto [entry, added] = known.try_emplace(type);
    if (added) {
        QSet<const Descriptor *> seen;
        collectReads(type, entry->second, seen);
    }
    return entry->second;
}

bool hasUniqueField(const Descriptor *type)
{
    const std::vector<FieldFacts> &facts = factsOf(type);
    return std::any_of(facts.cbegin(), facts.cend(),
                       [](const FieldFacts &field) { return field.unique; });
}

QString listPathOf(const Chain &chain, qsizetype level)
{
    // The list that holds the element at `level` of the chain.
    const Frame &element = chain.at(level);
    return childPath(chain.at(level - 1).path, QString::fromStdString(element.field->name()));
}

// The problems of the target as `problems` finds them for it, appended to `found`.
void checkTarget(Target &target, Found &found, Tally &tally)
{
    Chain &chain = target.chain;
    const FieldDescriptor *field = target.field;
    if (!field) {
        walk(chain, found, tally);
        return;
    }
    if (!inUse(field, chain))
        return;
    const bool element = target.index >= 0;
    if (!element && ConfigRules::hasRule(field) && (field->is_repeated() || !field->message_type())) {
        const FieldFacts &facts = factsOf(field);
        const QString reason = check(chain, field, facts, tally);
        if (!reason.isEmpty())
            found.add(chain, field, { target.path, facts.label, reason });
    }
    if (!field->message_type())
        return;
    const Message &message = *chain.constLast().message;
    const Reflection *reflection = message.GetReflection();
    if (element) {
        chain.append(Frame { &reflection->GetRepeatedMessage(message, field, target.index),
                             target.path, field, target.index });
        walk(chain, found, tally);
    } else if (field->is_repeated()) {
        const int size = reflection->FieldSize(message, field);
        for (int j = 0; j < size; ++j) {
            chain.append(Frame { &reflection->GetRepeatedMessage(message, field, j), {}, field, j,
                                 false });
            walk(chain, found, tally);
            chain.removeLast();
        }
    } else {
        chain.append(Frame { &reflection->GetMessage(message, field), target.path, field, -1 });
        walk(chain, found, tally);
    }
}

QList<ConfigRules::Problem> within(const Message &root, const QString &section,
                                   const QString &scope, std::vector<ConfigRules::OrderKey> *keys)
{
    Found found { {}, keys };
    const Target outer = resolve(root, section);
    Target target = resolve(root, scope);
    if (!outer.valid || !target.valid || !chainInUse(target.chain))
        return {};
    // The walk of the section enters a single message only where it is set; the section's own
    // message it enters as it is.
    const qsizetype entered = outer.chain.size() + (outer.field ? 1 : 0);
    for (qsizetype i = entered; i < target.chain.size(); ++i) {
        const Frame &frame = target.chain.at(i);
        const Message &parent = *target.chain.at(i - 1).message;
        if (frame.index < 0 && !parent.GetReflection()->HasField(parent, frame.field))
            return {};
    }
    const FieldDescriptor *field = target.field;
    if (field && field->message_type() && !field->is_repeated()
        && target.chain.size() >= entered) {
        const Message &holder = *target.chain.constLast().message;
        if (!holder.GetReflection()->HasField(holder, field))
            return {};
    }
    Tally tally;
    checkTarget(target, found, tally);
    return found.problems;
}

QList<ConfigRules::Problem> problemsOf(const Message &root, const QStringList &paths,
                                       std::vector<ConfigRules::OrderKey> *keys)
{
    Found found { {}, keys };
    Tally tally;
    for (const QString &path : paths) {
        Target target = resolve(root, path);
        if (!target.valid || !chainInUse(target.chain))
            continue;
        checkTarget(target, found, tally);
    }
    return found.problems;
}

// The range an editor keeps a field's value in, read beside it along the chain; with no chain,
// as where the fields beside it read nothing.
ConfigRules::Bounds boundsOf(const Chain *chain, const FieldFacts &facts)
{
    if (facts.rangeBy) {
        const QVariant by = chain ? readRelative(*chain, facts.rangePath) : QVariant();
        const QVariantList range =
                facts.ranges.value(QString::number(isZero(by) ? 0 : by.toInt())).toList();
        if (range.size() == 2)
            return { toNumber(range.at(0)), toNumber(range.at(1)), true };
    }
    ConfigRules::Bounds bounds { facts.editLowest, facts.editHighest };
    for (const FieldFacts::Bound &bound : facts.bounds) {
        if (!bound.kept || !chain)
            continue;
        const QVariant other = readRelative(*chain, bound.path);
        if (other.isValid())
            (bound.below ? bounds.lowest : bounds.highest) = toNumber(other);
    }
    return bounds;
}

} // namespace

QString ConfigRules::recheckScope(const Message &root, const QString &path)
{
    const Target target = resolve(root, path);
    if (!target.valid || !target.field)
        return {};
    const Chain &chain = target.chain;
    const FieldDescriptor *field = target.field;
    const QString listPath = childPath(chain.constLast().path, QString::fromStdString(field->name()));
    // A list: its count and every element. No rule reads through a list.
    if (field->is_repeated() && (target.index < 0 || !field->message_type()))
        return listPath;
    // An element: the rules inside it, and those that compare it with the others.
    if (target.index >= 0)
        return hasUniqueField(field->message_type()) ? listPath : target.path;

    const Reads &reads = readsOf(root.GetDescriptor());
    const QString name = QString::fromStdString(field->name());
    const qsizetype holder = chain.size() - 1;
    if (factsOf(field).unique && holder > 0 && chain.at(holder).index >= 0)
        return listPathOf(chain, holder);
    const bool message = field->message_type() != nullptr;
    if (!(message ? reads.throughs.contains(name) || reads.names.contains(name)
                  : reads.names.contains(name)))
        return target.path;
    // Read by a rule of the message that holds it or of one inside that, or by a rule of a
    // message above that reads down to it through single messages.
    qsizetype scope = holder;
    QString down = name;
    for (int climbed = 1; climbed <= reads.maxDown && holder - climbed >= 0; ++climbed) {
        const Frame &below = chain.at(holder - climbed + 1);
        if (below.index >= 0)
            break;
        down = QString::fromStdString(below.field->name()) + u'.' + down;
        const bool reached = reads.downs.contains(down)
                || (message && std::any_of(reads.downs.cbegin(), reads.downs.cend(),
                                           [&down](const QString &reading) {
                                               return reading.startsWith(down + u'.');
                                           }));
        if (reached)
            scope = holder - climbed;
    }
    return chain.at(scope).path;
}

QList<ConfigRules::Problem> ConfigRules::problemsWithin(const Message &root, const QString &section,
                                                        const QString &scope)
{
    return within(root, section, scope, nullptr);
}

QList<ConfigRules::Problem> ConfigRules::problemsWithin(const Message &root, const QString &section,
                                                        const QString &scope,
                                                        std::vector<OrderKey> &keys)
{
    return within(root, section, scope, &keys);
}


ConfigRules::OrderKey ConfigRules::orderKey(const Descriptor *type, const QString &path)
{
    OrderKey key;
    if (path.isEmpty())
        return key;
    for (const QString &segment : path.split(u'.')) {
        const bool indexed = ProtobufReflection::hasIndex(segment);
        const ProtobufReflection::IndexedSegment parts =
                indexed ? ProtobufReflection::splitIndexedSegment(segment)
                        : ProtobufReflection::IndexedSegment();
        const FieldDescriptor *field = type ? type->FindFieldByName(
                                                      (indexed ? parts.name : segment).toStdString())
                                            : nullptr;
        // A list sorts before its elements, an element by its index.
        key.push_back(field ? field->index() : -1);
        if (indexed)
            key.push_back(parts.index);
        type = field ? field->message_type() : nullptr;
    }
    return key;
}

bool ConfigRules::hasRule(const FieldDescriptor *field)
{
    if (!field)
        return false;
    // Asked for every field of every element a page checks: answered once per field.
    static QMutex mutex;
    static QHash<const FieldDescriptor *, bool> answered;
    {
        const QMutexLocker lock(&mutex);
        if (const auto known = answered.constFind(field); known != answered.constEnd())
            return *known;
    }
    const QVariantMap hints = ConfigSchema::hints(field);
    bool ruled = false;
    if (field->is_repeated()) {
        ruled = hints.contains(QStringLiteral("min")) || hints.contains(QStringLiteral("max"));
    } else {
        // Decimals are a rule only where none are allowed.
        const QVariant decimals = hints.value(QStringLiteral("decimals"));
        ruled = (decimals.isValid() && decimals.toInt() == 0)
                || std::any_of(ruleKeys.cbegin(), ruleKeys.cend(),
                               [&hints](const QString &key) { return hints.contains(key); });
    }
    const QMutexLocker lock(&mutex);
    answered.insert(field, ruled);
    return ruled;
}

QString ConfigRules::problem(const Message &root, const QString &path)
{
    const Target target = resolve(root, path);
    if (!target.valid || !target.field || !hasRule(target.field))
        return {};
    // Only singular scalars and the counts of lists keep rules of their own.
    if (target.index >= 0 || (!target.field->is_repeated() && target.field->message_type()))
        return {};
    if (!chainInUse(target.chain) || !inUse(target.field, target.chain))
        return {};
    Tally tally;
    return check(target.chain, target.field, factsOf(target.field), tally);
}

QList<ConfigRules::Problem> ConfigRules::problems(const Message &root, const QStringList &paths)
{
    return problemsOf(root, paths, nullptr);
}

QList<ConfigRules::Problem> ConfigRules::problems(const Message &root, const QStringList &paths,
                                                  std::vector<OrderKey> &keys)
{
    return problemsOf(root, paths, &keys);
}


bool ConfigRules::holds(const QVariant &rule,
                        const std::function<QVariant(const QString &field)> &read)
{
    const Rule compiledRule = compiled(rule);
    return std::all_of(compiledRule.cbegin(), compiledRule.cend(),
                       [&read](const Condition &condition) {
                           return ::holds(condition, read(condition.field));
                       });
}

bool ConfigRules::holds(const QVariant &rule, const Message &message)
{
    const Chain chain { Frame { &message, QString(), nullptr, -1 } };
    return ::holds(compiled(rule), chain);
}

ConfigRules::Bounds ConfigRules::bounds(const Message &root, const QString &path)
{
    const Target target = resolve(root, path);
    if (target.valid && target.field)
        return boundsOf(&target.chain, factsOf(target.field));
    // A path into a list element not there yet: the rules read nothing beside it.
    const ConfigSchema::Location location = ConfigSchema::locate(root.GetDescriptor(), path);
    if (location.field)
        return boundsOf(nullptr, factsOf(location.field));
    return { -std::numeric_limits<double>::max(), std::numeric_limits<double>::max() };
}

QList<ConfigRules::Effect> ConfigRules::sets(const FieldDescriptor *field, const QVariant &value,
                                             const std::function<QVariant(const QString &)> &read)
{
    QList<Effect> effects;
    if (!field)
        return effects;
    for (const FieldFacts::Set &set : factsOf(field).sets) {
        if (set.test == FieldFacts::Set::WhenValue && !same(value, set.operand))
            continue;
        if (set.test == FieldFacts::Set::WhenNotValue && same(value, set.operand))
            continue;
        if (set.onlyIfZero && !isZero(read(set.path)))
            continue;
        effects.append(Effect { set.path, set.channelName ? value : set.value, set.channelName });
    }
    return effects;
}

QString ConfigRules::relativePath(const QString &fieldPath, const QString &relative)
{
    const auto parentOf = [](const QString &path) {
        const qsizetype at = path.lastIndexOf(u'.');
        return at < 0 ? QString() : path.left(at);
    };
    QString base = parentOf(fieldPath);
    QStringView rest(relative);
    while (rest.startsWith(QLatin1String("../"))) {
        base = parentOf(base);
        rest = rest.sliced(3);
    }
    return childPath(base, rest.toString());
}
