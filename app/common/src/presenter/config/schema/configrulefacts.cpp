// What the rules ask of each field, read from its hints once: whether it is in use, what it
// keeps, the range an editor keeps it in and the values an edit of it writes with it.

#include "configrulesparts.h"

#include "configschema.h"

#include <limits>
#include <tuple>
#include <unordered_map>

#include <QHash>
#include <QSet>

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

namespace ConfigRulesParts {

const QStringList ruleKeys = {
    QStringLiteral("min"),      QStringLiteral("max"),      QStringLiteral("rangeBy"),
    QStringLiteral("minField"), QStringLiteral("maxField"), QStringLiteral("notBelow"),
    QStringLiteral("notAbove"), QStringLiteral("pattern"),  QStringLiteral("required"),
    QStringLiteral("unique"),   QStringLiteral("exclusive"),
};

// A number of the table written as a text in any base ("0x10000000") or as a number.
quint64 bitsOf(const QVariant &value, quint64 otherwise)
{
    if (!value.isValid())
        return otherwise;
    bool ok = false;
    const quint64 bits = value.typeId() == QMetaType::QString ? value.toString().toULongLong(&ok, 0)
                                                               : value.toULongLong(&ok);
    return ok ? bits : otherwise;
}

FieldFacts::Identifier identifierFrom(const QVariant &rule)
{
    FieldFacts::Identifier identifier;
    if (!rule.isValid())
        return identifier;
    const QVariantMap map = rule.toMap();
    identifier.given = true;
    identifier.across = map.value(QStringLiteral("across")).toBool();
    identifier.onlyCopies = map.value(QStringLiteral("onlyCopies")).toBool();
    identifier.afterLargest =
            map.value(QStringLiteral("next")).toString() == QLatin1String("afterLargest");
    identifier.from = map.value(QStringLiteral("from")).toLongLong();
    identifier.number = bitsOf(map.value(QStringLiteral("number")), identifier.number);
    identifier.kind = bitsOf(map.value(QStringLiteral("kindBits")), 0);
    identifier.bits = bitsOf(map.value(QStringLiteral("bits")), 0);
    const QVariantMap bitsIn = map.value(QStringLiteral("bitsIn")).toMap();
    for (auto it = bitsIn.cbegin(); it != bitsIn.cend(); ++it)
        identifier.bitsIn.insert(it.key(), bitsOf(it.value(), 0));
    return identifier;
}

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
    facts.exclusive = hints.value(QStringLiteral("exclusive")).toBool();
    facts.fallback = hints.value(QStringLiteral("fallback"));
    facts.fresh = ConfigSchema::hints()
                          .value(QStringLiteral("messages"))
                          .toObject()
                          .value(QString::fromStdString(field->containing_type()->name()))
                          .toObject()
                          .value(QStringLiteral("new"))
                          .toObject()
                          .value(QString::fromStdString(field->name()))
                          .toVariant();
    facts.identifier = identifierFrom(hints.value(QStringLiteral("identifier")));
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

// Whether every message on the chain is in use by the one above it.
bool chainInUse(const Chain &chain)
{
    for (qsizetype i = 1; i < chain.size(); ++i) {
        if (!inUse(chain.at(i).field, chain.mid(0, i)))
            return false;
    }
    return true;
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


} // namespace ConfigRulesParts

bool ConfigRules::hasRule(const FieldDescriptor *field)
{
    using namespace ConfigRulesParts;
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

ConfigRules::Bounds ConfigRules::bounds(const Message &root, const QString &path)
{
    using namespace ConfigRulesParts;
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
    using namespace ConfigRulesParts;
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
    using namespace ConfigRulesParts;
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

