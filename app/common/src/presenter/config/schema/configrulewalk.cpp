// The walk of a document that finds the values that break a rule, and the reasons it gives.

#include "configrulesparts.h"

#include "configschema.h"
#include "protobufreflection.h"

#include <charconv>
#include <cmath>
#include <tuple>

#include <QCoreApplication>
#include <QHash>

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

namespace ConfigRulesParts {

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

    // How many elements of the list that holds the message at the end of the chain hold the mark.
    int marks(const Chain &chain, const FieldDescriptor *field)
    {
        const Message &list = *chain.at(chain.size() - 2).message;
        const FieldDescriptor *listField = chain.constLast().field;
        auto [count, added] = m_marks.try_emplace({ &list, listField, field }, 0);
        if (added) {
            const Reflection *reflection = list.GetReflection();
            for (int i = 0; i < reflection->FieldSize(list, listField); ++i) {
                if (!isZero(ProtobufReflection::fieldToVariant(
                            reflection->GetRepeatedMessage(list, listField, i), field)))
                    ++count->second;
            }
        }
        return count->second;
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
    std::map<std::tuple<const Message *, const FieldDescriptor *, const FieldDescriptor *>, int>
            m_marks;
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

    // One element of a list that has any holds the mark: told on the first element where none
    // does, on each that holds it where several do.
    if (facts.exclusive && chain.size() >= 2 && chain.constLast().index >= 0) {
        const int marks = tally.marks(chain, field);
        if (marks == 0 && chain.constLast().index == 0)
            return ConfigRules::tr("%1 is ticked on none of the entries").arg(shown(label));
        if (marks > 1 && !zero)
            return ConfigRules::tr("%1 is ticked on more than one entry").arg(shown(label));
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

} // namespace ConfigRulesParts

QList<ConfigRules::Problem> ConfigRules::problemsWithin(const Message &root, const QString &section,
                                                        const QString &scope)
{
    using namespace ConfigRulesParts;
    return within(root, section, scope, nullptr);
}

QList<ConfigRules::Problem> ConfigRules::problemsWithin(const Message &root, const QString &section,
                                                        const QString &scope,
                                                        std::vector<OrderKey> &keys)
{
    using namespace ConfigRulesParts;
    return within(root, section, scope, &keys);
}


ConfigRules::OrderKey ConfigRules::orderKey(const Descriptor *type, const QString &path)
{
    using namespace ConfigRulesParts;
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

QString ConfigRules::problem(const Message &root, const QString &path)
{
    using namespace ConfigRulesParts;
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
    using namespace ConfigRulesParts;
    return problemsOf(root, paths, nullptr);
}

QList<ConfigRules::Problem> ConfigRules::problems(const Message &root, const QStringList &paths,
                                                  std::vector<OrderKey> &keys)
{
    using namespace ConfigRulesParts;
    return problemsOf(root, paths, &keys);
}

