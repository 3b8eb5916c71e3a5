// The fields the rules read, and so what a change may change of the problems.

#include "configrulesparts.h"

#include <algorithm>
#include <unordered_map>

#include <QSet>

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

namespace ConfigRulesParts {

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

// Whether a rule of a field compares the element with the others of its list.
bool comparesElements(const FieldFacts &facts)
{
    return facts.unique || facts.exclusive;
}

bool hasComparingField(const Descriptor *type)
{
    const std::vector<FieldFacts> &facts = factsOf(type);
    return std::any_of(facts.cbegin(), facts.cend(), comparesElements);
}

QString listPathOf(const Chain &chain, qsizetype level)
{
    // The list that holds the element at `level` of the chain.
    const Frame &element = chain.at(level);
    return childPath(chain.at(level - 1).path, QString::fromStdString(element.field->name()));
}

} // namespace ConfigRulesParts

QString ConfigRules::recheckScope(const Message &root, const QString &path)
{
    using namespace ConfigRulesParts;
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
        return hasComparingField(field->message_type()) ? listPath : target.path;

    const Reads &reads = readsOf(root.GetDescriptor());
    const QString name = QString::fromStdString(field->name());
    const qsizetype holder = chain.size() - 1;
    if (comparesElements(factsOf(field)) && holder > 0 && chain.at(holder).index >= 0)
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
