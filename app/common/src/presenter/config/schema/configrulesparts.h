#pragma once

// The parts the rules of the schema hint table share between the sources of ConfigRules: the
// chain of messages a walk or a read follows, the compiled rules and the facts of each field.
// Private to those sources.

#include "configrules.h"

#include <atomic>
#include <limits>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <map>
#include <string>
#include <vector>

#include <QHash>
#include <QList>
#include <QMutex>
#include <QRegularExpression>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QVariantMap>

namespace ConfigRulesParts {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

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

inline const Descriptor *typeOf(const Frame &frame)
{
    return frame.field ? frame.field->message_type() : frame.message->GetDescriptor();
}

inline const Reflection *reflectionOf(const Frame &frame)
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

// A rule holds when each of its tests does: a list of rules is one rule with all their tests.
using Rule = std::vector<Condition>;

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
    // A mark one element of a list holds ("exclusive").
    bool exclusive = false;
    // The value a page shows while the field's message is not in the document ("fallback").
    QVariant fallback;
    // The value a new element of the list starts with here (the table's "new"), or invalid.
    QVariant fresh;
    // "identifier": a number (or text) that tells the elements apart, and how a new one is made:
    // the smallest number from `from` that no element in scope uses (or one past the largest), its
    // `number` bits counted, with the `bits` of its list (by the list's name, `bitsIn`); an
    // identifier belongs to a list where its `kindBits` are the list's. `across`: unique among
    // the elements of its type everywhere in the document, not only in its list. A text is made
    // empty, as a new element leaves it. `onlyCopies`: the value is the user's (an enumeration
    // value), kept as an element added or read from a file gives it; only a copy that repeats
    // another's takes a new one.
    struct Identifier
    {
        bool given = false;
        bool onlyCopies = false;
        bool across = false;
        bool afterLargest = false;
        qint64 from = 0;
        quint64 number = ~quint64(0);
        quint64 kind = 0;
        quint64 bits = 0;
        QHash<QString, quint64> bitsIn;
        quint64 bitsOf(const QString &list) const { return bitsIn.value(list, bits); }
    };
    Identifier identifier;
    bool unsetAllowed = false;
    QRegularExpression pattern;
    QString patternText;
};

// Reading and comparing values along a path (configrulepaths.cpp).
QString childPath(const QString &base, const QString &segment);
bool isText(const QVariant &value);
double numberOf(const QVariant &value, bool *ok);
double toNumber(const QVariant &value);
bool isZero(const QVariant &value);
bool isNumber(const QVariant &value);
bool same(const QVariant &a, const QVariant &b);
bool reach(const Chain &chain, const FieldPath &path, const Message *&message,
           const Reflection *&reflection, const FieldDescriptor *&field);
QVariant readRelative(const Chain &chain, const FieldPath &path);
bool readNumber(const Message &message, const Reflection *r, const FieldDescriptor *field,
                double *number);
Target resolve(const Message &root, const QString &path);

// The rules compiled from the table (configrules.cpp).
Rule compiled(const QVariant &rule);
bool holds(const Condition &condition, const QVariant &value);
bool holds(const Rule &rule, const Chain &chain);

// What the rules ask of each field (configrulefacts.cpp).
const std::vector<FieldFacts> &factsOf(const Descriptor *type);
const FieldFacts &factsOf(const FieldDescriptor *field);
bool inUse(const FieldFacts &facts, const Chain &chain);
bool inUse(const FieldDescriptor *field, const Chain &chain);
bool chainInUse(const Chain &chain);

} // namespace ConfigRulesParts
