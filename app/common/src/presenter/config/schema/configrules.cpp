// The rules of the hint table compiled once per field, and whether one holds.

#include "configrulesparts.h"

#include "protobufreflection.h"

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

namespace ConfigRulesParts {

// Compiles the rules of the hint table into lists of conditions and decides whether they hold.
// `compile` sorts each operand into nothing, number or other once, so that a check of a number
// field can compare doubles in `holdsNumber`; other fields and operands go through `same` on
// QVariants. Both routes must give the same answer for the same value. The two public overloads
// compile the rule on every call and differ in where values come from: a callback, or the fields
// of one message.
Condition::Operand operandOf(const QVariant &value)
{
    // Tested first because 0 and false are numbers too, yet must match an empty text or an unset
    // value.
    if (isZero(value))
        return { Condition::Operand::Nothing, 0 };
    if (isNumber(value)) {
        bool ok = false;
        return { Condition::Operand::Number, numberOf(value, &ok) };
    }
    return { Condition::Operand::Other, 0 };
}

// Appends to `into`, so nested lists flatten into one row of conditions that must all hold.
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
    // The first key found decides: a map with both "equals" and "in" is tested by "equals" alone.
    // Presence counts here, not the value, so that "equals": 0 is still a test.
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
        // "notIn" given as something other than a list converts to an empty one, and then the
        // condition holds for every value.
        condition.operands = map.value(QStringLiteral("notIn")).toList();
    } else if (map.value(QStringLiteral("nonZero")).toBool()
               || map.value(QStringLiteral("truthy")).toBool()) {
        // These flags are read by value, unlike the keys above: "nonZero": false sets no test.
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
        // One operand of another kind switches this off for the whole condition: [0, 2] keeps it,
        // [2, "x"] clears it, since "x" has no number to compare.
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
    // With an empty list nothing is listed: `In` fails and `NotIn` holds.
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
    // Mirrors the QVariant `same` for doubles. With the operands 0 and 2, a value of 0 matches the
    // first as nothing, 2 matches the second by number, and 5 matches neither.
    const auto same = [value](const Condition::Operand &operand) {
        if (value == 0 || operand.kind == Condition::Operand::Nothing)
            return value == 0 && operand.kind == Condition::Operand::Nothing;
        return value == operand.number;
    };
    switch (condition.test) {
    case Condition::Equals:
    case Condition::In:
        // `compile` gives `Equals` exactly one operand, so the search serves both tests.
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
    // A path that leads nowhere reads as nothing: "equals": 0 holds and "nonZero" does not.
    if (!reach(chain, condition.path, message, reflection, field))
        return holds(condition, QVariant());
    double number = 0;
    // `numericOnly` has to be asked first: an operand of the kind `Other` carries a placeholder 0
    // that `holdsNumber` would compare as a number.
    if (condition.numericOnly && readNumber(*message, reflection, field, &number))
        return holdsNumber(condition, number);
    return holds(condition, ProtobufReflection::fieldToVariant(*message, field));
}

// A rule without conditions holds, as `all_of` is true for an empty range.
bool holds(const Rule &rule, const Chain &chain)
{
    return std::all_of(rule.cbegin(), rule.cend(),
                       [&chain](const Condition &condition) { return holds(condition, chain); });
}

} // namespace ConfigRulesParts

// `read` receives the field exactly as the rule writes it, and an invalid value from it counts as
// nothing.
bool ConfigRules::holds(const QVariant &rule,
                        const std::function<QVariant(const QString &field)> &read)
{
    using namespace ConfigRulesParts;
    const Rule compiledRule = compiled(rule);
    return std::all_of(compiledRule.cbegin(), compiledRule.cend(),
                       [&read](const Condition &condition) {
                           // Qualified because the class's own `holds` would otherwise hide the
                           // namespace's.
                           return ConfigRulesParts::holds(condition, read(condition.field));
                       });
}

bool ConfigRules::holds(const QVariant &rule, const Message &message)
{
    using namespace ConfigRulesParts;
    // The message stands as the root of its own chain, with no message above it to climb to.
    const Chain chain { Frame { &message, QString(), nullptr, -1 } };
    return ConfigRulesParts::holds(compiled(rule), chain);
}
