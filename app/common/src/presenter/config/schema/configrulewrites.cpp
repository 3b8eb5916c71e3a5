// The values the rules of the hint table write with a change, whichever verb made it: the marks
// one element of a list holds ("exclusive"), the values a page showed for a message that was not
// in the document ("fallback"), and the identifiers of elements that came into a list
// ("identifier", "unique").

#include "configrulesparts.h"

#include "configschema.h"
#include "protobufreflection.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include <QSet>

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

namespace ConfigRulesParts {

namespace {

QString nameText(const FieldDescriptor *field)
{
    return QString::fromStdString(field->name());
}

// Paths are built as text, so index 2 of a list at "a.b" gives "a.b[2]". The index holds as long
// as the list keeps its order, so the writes must be applied before elements are inserted, removed
// or moved.
QString indexedPath(const QString &listPath, int index)
{
    return listPath + u'[' + QString::number(index) + u']';
}

// Nothing of the field's type: what a new element leaves there.
QVariant zeroOf(const FieldDescriptor *field)
{
    // The variant's type follows the field's type. Integers and enums share the default branch and
    // get a plain int 0.
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_BOOL:
        return false;
    case FieldDescriptor::CPPTYPE_STRING:
        return QString();
    case FieldDescriptor::CPPTYPE_DOUBLE:
    case FieldDescriptor::CPPTYPE_FLOAT:
        return 0.0;
    default:
        return 0;
    }
}

// Enums count as integers because an identifier may be kept in one. Fields for which this is false
// are compared by their text form in the identifier rules.
bool isInteger(const FieldDescriptor *field)
{
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
    case FieldDescriptor::CPPTYPE_UINT32:
    case FieldDescriptor::CPPTYPE_INT64:
    case FieldDescriptor::CPPTYPE_UINT64:
    case FieldDescriptor::CPPTYPE_ENUM:
        return true;
    default:
        return false;
    }
}

qint64 integerOf(const Message &message, const FieldDescriptor *field)
{
    const Reflection *r = message.GetReflection();
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        return r->GetInt32(message, field);
    case FieldDescriptor::CPPTYPE_UINT32:
        return r->GetUInt32(message, field);
    case FieldDescriptor::CPPTYPE_INT64:
        return r->GetInt64(message, field);
    case FieldDescriptor::CPPTYPE_UINT64:
        // An unsigned 64-bit value above the signed range turns negative here. integerValue()
        // casts it back to the same bits, and the masks are applied to unsigned values, so nothing
        // is lost on the way.
        return qint64(r->GetUInt64(message, field));
    case FieldDescriptor::CPPTYPE_ENUM:
        return r->GetEnumValue(message, field);
    default:
        return 0;
    }
}

// The counterpart of integerOf(): the rules calculate in qint64, and the result goes back into a
// variant of the width and sign of the field.
QVariant integerValue(const FieldDescriptor *field, qint64 number)
{
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
    case FieldDescriptor::CPPTYPE_ENUM:
        return int(number);
    case FieldDescriptor::CPPTYPE_UINT32:
        return uint(number);
    case FieldDescriptor::CPPTYPE_UINT64:
        return qulonglong(number);
    default:
        return qlonglong(number);
    }
}

// A mark set, in the field's type.
QVariant markValue(const FieldDescriptor *field)
{
    return field->cpp_type() == FieldDescriptor::CPPTYPE_BOOL ? QVariant(true) : QVariant(1);
}

bool marked(const Message &element, const FieldDescriptor *field)
{
    return !isZero(ProtobufReflection::fieldToVariant(element, field));
}

// The marks of the list (of `holder`'s `list` field at `listPath`) after [first, first + count)
// came into it: those that came give way to one held already, the first that came keeps its own,
// and where nothing else was there the first that came takes it.
void keepMarks(const Message &holder, const FieldDescriptor *list, const QString &listPath,
               int first, int count, QList<ConfigRules::Write> &writes)
{
    // The document is read here and left as it is; changes are collected in `writes`. With
    // elements 1 and 2 arriving marked in a list of three whose element 0 is unmarked, element 1
    // keeps its mark and element 2 gets a zero.
    const Descriptor *type = list->message_type();
    // The facts run parallel to the fields of the type, so the same index serves both.
    const std::vector<FieldFacts> &facts = factsOf(type);
    const Reflection *reflection = holder.GetReflection();
    const int size = reflection->FieldSize(holder, list);
    for (int f = 0; f < type->field_count(); ++f) {
        if (!facts[size_t(f)].exclusive)
            continue;
        const FieldDescriptor *mark = type->field(f);
        const auto at = [&](int i) -> const Message & {
            return reflection->GetRepeatedMessage(holder, list, i);
        };
        const auto markPath = [&](int i) { return indexedPath(listPath, i) + u'.' + nameText(mark); };
        // First asks whether an element outside the arrived range holds the mark. If one does, the
        // loop below clears the mark on each arrival that carries it.
        bool held = false;
        for (int i = 0; i < size && !held; ++i)
            held = (i < first || i >= first + count) && marked(at(i), mark);
        for (int i = first; i < first + count; ++i) {
            if (!marked(at(i), mark))
                continue;
            if (held)
                writes.append({ markPath(i), zeroOf(mark) });
            // From here on the mark is taken, so a later arrival that is marked too is cleared.
            held = true;
        }
        // count == size means that the whole list arrived. A list that had elements before, none
        // of them marked, was in that state before the change and stays so.
        if (!held && count > 0 && count == size)
            writes.append({ markPath(first), markValue(mark) });
    }
}

// The message types a message of the type may hold, itself or deeper.
const QSet<const Descriptor *> &typesWithin(const Descriptor *type)
{
    // The cache is shared by all callers. The reference returned outlives the lock because
    // std::map does not move its entries on insertion, and an entry is filled under the lock that
    // created it and not altered afterwards.
    static QMutex mutex;
    static std::map<const Descriptor *, QSet<const Descriptor *>> known;
    const QMutexLocker lock(&mutex);
    auto [entry, added] = known.try_emplace(type);
    if (added) {
        // Walks the types with a work list instead of recursion. The starting type gets into its
        // own set just when it can contain itself through some field.
        QList<const Descriptor *> pending { type };
        while (!pending.isEmpty()) {
            const Descriptor *at = pending.takeLast();
            for (int i = 0; i < at->field_count(); ++i) {
                const Descriptor *inner = at->field(i)->message_type();
                // A type is queued the first time it is met. Without this check, message types
                // that refer to each other would keep the loop running forever.
                if (inner && !entry->second.contains(inner)) {
                    entry->second.insert(inner);
                    pending.append(inner);
                }
            }
        }
    }
    return entry->second;
}

// Calls `visit` with every list of elements of `wanted` in the message, at any depth.
void listsOf(const Message &message, const Descriptor *wanted,
             const std::function<void(const Message &, const FieldDescriptor *)> &visit)
{
    const Descriptor *type = message.GetDescriptor();
    const Reflection *reflection = message.GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor *field = type->field(i);
        const Descriptor *inner = field->message_type();
        if (!inner)
            continue;
        if (field->is_repeated() && inner == wanted)
            visit(message, field);
        // Branches that cannot lead to the wanted type are skipped. An element of the wanted type
        // is still entered, since it may hold further lists of its own type deeper down.
        if (inner != wanted && !typesWithin(inner).contains(wanted))
            continue;
        if (field->is_repeated()) {
            // An unset message must not be followed: reflection returns its default instance, and
            // for a type that contains itself the descent would have no end.
            for (int j = 0; j < reflection->FieldSize(message, field); ++j)
                listsOf(reflection->GetRepeatedMessage(message, field, j), wanted, visit);
        } else if (reflection->HasField(message, field)) {
            listsOf(reflection->GetMessage(message, field), wanted, visit);
        }
    }
}

// The identifiers in use in one scope (a list, or every list of an element type), as numbers or
// texts.
struct InUse
{
    // Ordered, because madeIdentifier() needs the largest number and the first one at or above a
    // start. The texts are merely looked up, so a hash set does for them.
    std::set<qint64> numbers;
    QSet<QString> texts;
};

// Whether 0 is an identifier the rule can make for a list of `bits`; elsewhere it tells nothing
// apart (no channel chosen, no identifier given).
bool zeroIdentifies(const FieldFacts &facts, quint64 bits)
{
    // For example, a rule that counts from 0 can make 0 for a list whose bits are 0. If the bits
    // are 0x100, each result carries them and cannot be 0; if counting starts at 1, 0 lies below
    // the range.
    return facts.identifier.given && facts.identifier.from <= 0 && bits == 0;
}

// Whether the field holds nothing that tells its element apart: an empty text, or 0 where 0
// identifies nothing.
bool holdsNone(const FieldFacts &facts, const FieldDescriptor *field, const Message &element,
               quint64 bits)
{
    if (!isInteger(field))
        return isZero(ProtobufReflection::fieldToVariant(element, field));
    return integerOf(element, field) == 0 && !zeroIdentifies(facts, bits);
}

// Whether a message of the type holds a field that the rules of arrivals keep, itself or deeper.
bool keptWithin(const Descriptor *type)
{
    // These are the same three facts that keepMarks() and Arrivals::identify() act on. A new kind
    // of rule for arrivals has to be added here as well, or lists that have just that rule are
    // skipped before it is looked at.
    const auto keeps = [](const Descriptor *of) {
        const std::vector<FieldFacts> &facts = factsOf(of);
        return std::any_of(facts.cbegin(), facts.cend(), [](const FieldFacts &field) {
            return field.exclusive || field.unique || field.identifier.given;
        });
    };
    static QMutex mutex;
    static std::map<const Descriptor *, bool> known;
    {
        const QMutexLocker lock(&mutex);
        if (const auto found = known.find(type); found != known.end())
            return found->second;
    }
    // Looked up outside the lock: the facts and the types reached take locks of their own.
    bool kept = keeps(type);
    for (const Descriptor *inner : typesWithin(type))
        kept = kept || keeps(inner);
    const QMutexLocker lock(&mutex);
    // Two threads may both have worked out the answer. try_emplace() keeps the entry that was
    // stored first, and both results are equal.
    return known.try_emplace(type, kept).first->second;
}

// The identifier the rule makes for a list of `bits`, with the numbers in use.
qint64 madeIdentifier(const FieldFacts::Identifier &rule, quint64 bits, const InUse &inUse)
{
    // Only identifiers of the list's kind take its numbers.
    std::set<qint64> numbers;
    for (const qint64 used : inUse.numbers) {
        // The list's bits are cut off before the numbers are compared, so that the search below
        // runs over plain running numbers.
        if ((quint64(used) & rule.kind) == (bits & rule.kind))
            numbers.insert(qint64(quint64(used) & rule.number));
    }
    qint64 number = rule.from;
    // The two ways differ in gaps. With 1, 2 and 4 in use and a start of 1, counting after the
    // largest gives 5, while looking for the lowest free number gives 3.
    if (rule.afterLargest) {
        if (!numbers.empty())
            number = std::max(rule.from, *numbers.rbegin() + 1);
    } else {
        // The set is sorted, so the walk goes on while the numbers follow each other without a gap
        // and stops at the first one that differs from the candidate. Numbers below the start are
        // not looked at.
        for (auto it = numbers.lower_bound(rule.from); it != numbers.end() && *it == number; ++it)
            ++number;
    }
    return qint64((quint64(number) & rule.number) | bits);
}

// The elements that came into the document with one change, and what the rules write for them.
class Arrivals
{
public:
    Arrivals(const Message &root, ConfigRules::Arrival how) : m_root(root), m_how(how) { }

    // Elements [first, first + count) of a list came: themselves (`top`), or inside an element
    // that came.
    void list(const Message &holder, const FieldDescriptor *list, const QString &listPath,
              int first, int count, bool top = true)
    {
        // Most lists of a large import (the messages of a CAN data set) hold nothing to keep.
        if (!keptWithin(list->message_type()))
            return;
        // Marks are settled per list, for nested lists too. Those below get the range of the whole
        // list, so a nested list without a mark has its first element marked.
        keepMarks(holder, list, listPath, first, count, m_writes);
        const Reflection *reflection = holder.GetReflection();
        for (int i = first; i < first + count; ++i) {
            const Message &element = reflection->GetRepeatedMessage(holder, list, i);
            // The element is recorded before its content, which puts a parent ahead of its
            // children in the order in which identifiers are handed out.
            m_elements.append({ &element, &holder, list, indexedPath(listPath, i), top });
            m_arrived.insert(&element);
            inside(element, indexedPath(listPath, i));
        }
    }

    // Everything inside the message came whole.
    void inside(const Message &message, const QString &path)
    {
        const Descriptor *type = message.GetDescriptor();
        const Reflection *reflection = message.GetReflection();
        for (int i = 0; i < type->field_count(); ++i) {
            const FieldDescriptor *field = type->field(i);
            if (!field->message_type() || !keptWithin(field->message_type()))
                continue;
            const QString fieldPath = childPath(path, nameText(field));
            // The whole nested list came, hence the range from 0 to its size. `top` is false
            // because these elements were not copied singly but came along with their parent.
            if (field->is_repeated())
                list(message, field, fieldPath, 0, reflection->FieldSize(message, field), false);
            else if (reflection->HasField(message, field))
                inside(reflection->GetMessage(message, field), fieldPath);
        }
    }

    // The marks found as the elements came, then the identifiers, in document order: one that
    // came before another is kept first.
    QList<ConfigRules::Write> writes()
    {
        // Each element sees the identifiers that were kept or made for those before it, so the
        // loop must run in the recorded order.
        for (const Element &element : std::as_const(m_elements))
            identify(element);
        return m_writes;
    }

private:
    struct Element
    {
        const Message *message;
        const Message *holder;
        const FieldDescriptor *list;
        QString path;
        bool top;
    };

    // Looks at each field of the element that has a rule and appends a write where its value has
    // to change. A value that may stay is entered as in use, so a later arrival that repeats it
    // gets a new one.
    void identify(const Element &element)
    {
        const Descriptor *type = element.list->message_type();
        const std::vector<FieldFacts> &facts = factsOf(type);
        for (int f = 0; f < type->field_count(); ++f) {
            const FieldFacts &fact = facts[size_t(f)];
            // A value of the user's is made new only where a copy repeats another element's:
            // inside what came, the copy holds what its original held.
            const bool copied = m_how != ConfigRules::Arrival::Added && element.top;
            // Fields with an identifier rule that is not limited to copies are checked on each
            // arrival, nested ones included. Unique fields without such a rule, and identifiers
            // limited to copies, are checked just on the top elements of a change other than
            // Added.
            const bool users = !fact.identifier.given || fact.identifier.onlyCopies;
            const bool kept = users ? (fact.unique || fact.identifier.given) && copied
                                    : fact.identifier.given;
            if (!kept)
                continue;
            const FieldDescriptor *field = type->field(f);
            const FieldFacts::Identifier &rule = fact.identifier;
            const quint64 bits = rule.bitsOf(nameText(element.list));
            InUse &inUse = inUseFor(element, field, fact);
            const Message &message = *element.message;
            // An empty identifier is left empty: several elements without one do not count as
            // repeating each other.
            if (holdsNone(fact, field, message, bits))
                continue;
            const bool number = isInteger(field);
            const qint64 value = number ? integerOf(message, field) : 0;
            const QString text = number ? QString() : ProtobufReflection::fieldToVariant(message, field).toString();
            const bool repeated = number ? inUse.numbers.count(value) > 0 : inUse.texts.contains(text);
            // A brought element may come from a list of another kind. With the kind mask 0xF00,
            // the value 0x201 in a list with bits 0x100 is replaced even if no other element uses
            // it.
            const bool foreign = m_how == ConfigRules::Arrival::Brought && rule.given && number
                    && (quint64(value) & rule.kind) != (bits & rule.kind);
            if (!repeated && !foreign) {
                if (number)
                    inUse.numbers.insert(value);
                else
                    inUse.texts.insert(text);
                continue;
            }
            QVariant fresh;
            if (rule.given && number) {
                // With 1 and 2 in use and the lowest free number wanted, an arriving 2 becomes 3.
                // The 3 is entered at once, so that the next arrival cannot be given it too; an
                // arrival that already holds 3 then counts as a repeat and becomes 4.
                const qint64 made = madeIdentifier(rule, bits, inUse);
                inUse.numbers.insert(made);
                fresh = integerValue(field, made);
            } else {
                // As a new element of the list starts.
                fresh = fact.fresh.isValid() ? fact.fresh : zeroOf(field);
            }
            m_writes.append({ element.path + u'.' + nameText(field), fresh });
        }
    }

    // What the elements that did not come hold in the field's scope.
    InUse &inUseFor(const Element &element, const FieldDescriptor *field, const FieldFacts &fact)
    {
        const bool across = fact.identifier.across;
        // A rule that holds across lists leaves holder and list out of the key, so all lists of
        // the element type share one entry per field. Otherwise each list of each holder has its
        // own.
        const auto key = std::make_tuple(across ? nullptr : element.holder,
                                         across ? nullptr : element.list, field);
        auto [entry, added] = m_inUse.try_emplace(key);
        if (!added)
            return entry->second;
        InUse &inUse = entry->second;
        const auto take = [&](const Message &holder, const FieldDescriptor *list) {
            const Reflection *reflection = holder.GetReflection();
            for (int i = 0; i < reflection->FieldSize(holder, list); ++i) {
                const Message &other = reflection->GetRepeatedMessage(holder, list, i);
                // Arrivals are told apart by address, not by value. If they were counted here,
                // each would find its own value in use and be given a new one.
                if (m_arrived.contains(&other))
                    continue;
                if (isInteger(field))
                    inUse.numbers.insert(integerOf(other, field));
                else
                    inUse.texts.insert(ProtobufReflection::fieldToVariant(other, field).toString());
            }
        };
        if (across)
            listsOf(m_root, element.list->message_type(), take);
        else
            take(*element.holder, element.list);
        // A value that tells nothing apart is no identifier in use.
        inUse.texts.remove(QString());
        // Dropping 0 keeps an element without an identifier from blocking or shifting the numbers
        // of others.
        if (!zeroIdentifies(fact, fact.identifier.bitsOf(nameText(element.list))))
            inUse.numbers.erase(0);
        return inUse;
    }

    const Message &m_root;
    ConfigRules::Arrival m_how;
    QList<Element> m_elements;
    QSet<const Message *> m_arrived;
    std::map<std::tuple<const Message *, const FieldDescriptor *, const FieldDescriptor *>, InUse>
            m_inUse;
    QList<ConfigRules::Write> m_writes;
};

// The list at the path: the message that holds it and its field; false where the path names no
// list of messages.
bool listAt(const Message &root, const QString &listPath, Target &target)
{
    // A negative index means that the path names the list itself and not one of its elements.
    // `target` is filled in either way and is of use just when the result is true.
    target = resolve(root, listPath);
    return target.valid && target.field && target.field->is_repeated() && target.index < 0
            && target.field->message_type();
}

} // namespace

} // namespace ConfigRulesParts

QList<ConfigRules::Write> ConfigRules::afterEdit(const Message &root, const QString &path,
                                                 bool holderWasSet)
{
    using namespace ConfigRulesParts;
    // Expects the edit to be in the document already, since the mark is read from there. The
    // changes that follow from it are returned and not applied.
    QList<Write> writes;
    const Target target = resolve(root, path);
    // The message above the holder is read further down, so the chain needs at least two frames. A
    // field directly in the root gets no writes.
    if (!target.valid || !target.field || target.field->is_repeated() || target.chain.size() < 2)
        return writes;
    const FieldFacts &facts = factsOf(target.field);
    const Frame &holder = target.chain.constLast();
    // Acts when a mark was set, not when it was cleared. If element 2 of three is marked while
    // element 0 holds the mark, the one write clears it on element 0.
    if (facts.exclusive && holder.index >= 0 && marked(*holder.message, target.field)) {
        const Message &above = *target.chain.at(target.chain.size() - 2).message;
        const QString listPath = childPath(target.chain.at(target.chain.size() - 2).path,
                                           nameText(holder.field));
        const Reflection *reflection = above.GetReflection();
        for (int i = 0; i < reflection->FieldSize(above, holder.field); ++i) {
            if (i != holder.index
                && marked(reflection->GetRepeatedMessage(above, holder.field, i), target.field))
                writes.append({ indexedPath(listPath, i) + u'.' + nameText(target.field),
                                zeroOf(target.field) });
        }
    }
    // The edit brought the holder into the document, and its other fields would now read as plain
    // defaults. Writing their fallbacks keeps the values that were shown before.
    if (!holderWasSet) {
        const Descriptor *type = holder.message->GetDescriptor();
        const std::vector<FieldFacts> &siblings = factsOf(type);
        for (int i = 0; i < type->field_count(); ++i) {
            // The edited field is left out, or its fallback would replace the value just entered.
            if (type->field(i) != target.field && siblings[size_t(i)].fallback.isValid())
                writes.append({ childPath(holder.path, nameText(type->field(i))),
                                siblings[size_t(i)].fallback });
        }
    }
    return writes;
}

QList<ConfigRules::Write> ConfigRules::afterArrival(const Message &root, const QString &listPath,
                                                    int first, int count, Arrival how)
{
    using namespace ConfigRulesParts;
    // The elements must be in the list at their final positions before this is called. A path that
    // names no list of messages gives no writes.
    Target target;
    if (!listAt(root, listPath, target))
        return {};
    const Message &holder = *target.chain.constLast().message;
    const int size = holder.GetReflection()->FieldSize(holder, target.field);
    // An empty range, or one that reaches past the end of the list, is refused here because the
    // loops below index the list without checks.
    if (first < 0 || count <= 0 || first + count > size)
        return {};
    Arrivals arrivals(root, how);
    arrivals.list(holder, target.field, target.path, first, count);
    return arrivals.writes();
}

QList<ConfigRules::Write> ConfigRules::afterReplacement(const Message &root,
                                                        const QString &messagePath)
{
    using namespace ConfigRulesParts;
    const Target target = resolve(root, messagePath);
    if (!target.valid)
        return {};
    // A replaced list element is treated as one that was brought in, so its marks and identifiers
    // are compared with those of its neighbours in the list.
    if (target.field && target.index >= 0) {
        const Frame &above = target.chain.constLast();
        return afterArrival(root, childPath(above.path, nameText(target.field)), target.index, 1,
                            Arrival::Brought);
    }
    // Without a field the path stands for the root. Everything in it then counts as arrived, and
    // identifiers are compared among the arrivals alone.
    const Message *message = &root;
    if (target.field) {
        const Message &holder = *target.chain.constLast().message;
        // Lists as a whole, plain fields and messages that are not set have nothing inside to
        // settle.
        if (target.field->is_repeated() || !target.field->message_type()
            || !holder.GetReflection()->HasField(holder, target.field))
            return {};
        message = &holder.GetReflection()->GetMessage(holder, target.field);
    }
    Arrivals arrivals(root, Arrival::Brought);
    // Going in through inside() makes no element a top one. Unique fields and identifiers limited
    // to copies therefore keep their values, while the other identifiers are still checked for
    // repeats and kind.
    arrivals.inside(*message, target.path);
    return arrivals.writes();
}

QStringList ConfigRules::marksOf(const Message &root, const QString &elementPath)
{
    using namespace ConfigRulesParts;
    // Has to be asked while the element is still in the document. The names returned are in the
    // form that afterRemoval() takes as `taken`.
    QStringList marks;
    const Target target = resolve(root, elementPath);
    if (!target.valid || !target.field || target.index < 0 || !target.field->message_type())
        return marks;
    const Message &holder = *target.chain.constLast().message;
    const Message &element =
            holder.GetReflection()->GetRepeatedMessage(holder, target.field, target.index);
    const Descriptor *type = target.field->message_type();
    const std::vector<FieldFacts> &facts = factsOf(type);
    for (int f = 0; f < type->field_count(); ++f) {
        if (facts[size_t(f)].exclusive && marked(element, type->field(f)))
            marks.append(nameText(type->field(f)));
    }
    return marks;
}

QList<ConfigRules::Write> ConfigRules::afterRemoval(const Message &root, const QString &listPath,
                                                    const QStringList &taken)
{
    using namespace ConfigRulesParts;
    // Runs on the list as it is after the removal. If the marked first of three elements was taken
    // out, the former second is now at index 0 and gets the mark, unless another one left holds
    // it.
    QList<Write> writes;
    Target target;
    if (taken.isEmpty() || !listAt(root, listPath, target))
        return writes;
    const Message &holder = *target.chain.constLast().message;
    const Reflection *reflection = holder.GetReflection();
    const int size = reflection->FieldSize(holder, target.field);
    for (const QString &name : taken) {
        const FieldDescriptor *mark = target.field->message_type()->FindFieldByName(name.toStdString());
        // A name the element type does not have is passed over, and an empty list has no element
        // that could take the mark.
        if (!mark || size == 0)
            continue;
        bool held = false;
        for (int i = 0; i < size && !held; ++i)
            held = marked(reflection->GetRepeatedMessage(holder, target.field, i), mark);
        if (!held)
            writes.append({ indexedPath(target.path, 0) + u'.' + name, markValue(mark) });
    }
    return writes;
}

QList<ConfigRules::Write> ConfigRules::ties(const Message &root, const QString &path,
                                            const QVariant &value,
                                            const VariableNames &variableName)
{
    // The field is looked up by type, not in the data, and the value comes from the caller. The
    // other values that the effects depend on are read from the document, by paths relative to
    // this field.
    const ConfigSchema::Location location = ConfigSchema::locate(root.GetDescriptor(), path);
    const auto read = [&root, &path](const QString &relative) {
        return ProtobufReflection::readValue(root, relativePath(path, relative));
    };
    QList<Write> writes;
    for (const Effect &effect : sets(location.field, value, read)) {
        // Most effects carry the value to write. One with channelName carries a number that the
        // caller's function turns into a name; without that function the effect is dropped.
        if (!effect.channelName)
            writes.append({ relativePath(path, effect.path), effect.value });
        else if (variableName)
            writes.append({ relativePath(path, effect.path), variableName(effect.value.toUInt()) });
    }
    return writes;
}

QList<ConfigRules::Write> ConfigRules::tiesOfNew(const Message &root, const QString &listPath,
                                                 int first, int count,
                                                 const VariableNames &variableName)
{
    using namespace ConfigRulesParts;
    Target target;
    if (!listAt(root, listPath, target))
        return {};
    const Message &holder = *target.chain.constLast().message;
    const Reflection *reflection = holder.GetReflection();
    if (first < 0 || count <= 0 || first + count > reflection->FieldSize(holder, target.field))
        return {};
    const Descriptor *type = target.field->message_type();
    QList<Write> writes;
    for (int index = first; index < first + count; ++index) {
        const Message &element = reflection->GetRepeatedMessage(holder, target.field, index);
        const QString elementPath = indexedPath(target.path, index);
        for (int i = 0; i < type->field_count(); ++i) {
            const FieldDescriptor *field = type->field(i);
            // Ties start from single plain values; lists and nested messages of the new element
            // are not followed.
            if (field->is_repeated() || field->message_type())
                continue;
            const QString fieldPath = elementPath + u'.' + nameText(field);
            for (const Write &tie : ties(root, fieldPath,
                                         ProtobufReflection::fieldToVariant(element, field),
                                         variableName)) {
                // Effects that reach outside the new element are dropped, so adding it leaves the
                // values around it alone.
                if (tie.path.startsWith(elementPath + u'.'))
                    writes.append(tie);
            }
        }
    }
    return writes;
}

QVariant ConfigRules::newIdentifier(const Message &root, const QString &listPath,
                                    const QString &name)
{
    using namespace ConfigRulesParts;
    // Located by type, so that an identifier can be made for a list that the document does not
    // hold yet.
    const ConfigSchema::Location location = ConfigSchema::locate(root.GetDescriptor(), listPath);
    // The path must name a list of messages and not one of its elements. Here and in the checks
    // below, an invalid variant tells the caller that no identifier can be made.
    if (!location.field || !location.field->is_repeated() || location.element
        || !location.field->message_type())
        return {};
    const FieldDescriptor *field = location.field->message_type()->FindFieldByName(name.toStdString());
    if (!field || !isInteger(field))
        return {};
    const FieldFacts::Identifier &rule = factsOf(field).identifier;
    if (!rule.given)
        return {};
    // The elements of the scope as they are: a list not in the document yet holds none.
    InUse inUse;
    const auto take = [&](const Message &holder, const FieldDescriptor *list) {
        const Reflection *reflection = holder.GetReflection();
        for (int i = 0; i < reflection->FieldSize(holder, list); ++i)
            inUse.numbers.insert(integerOf(reflection->GetRepeatedMessage(holder, list, i), field));
    };
    Target target;
    // A rule across lists needs the numbers of all lists with this element type, even if this one
    // is empty or absent. Otherwise its own elements are enough.
    if (rule.across)
        listsOf(root, location.field->message_type(), take);
    else if (listAt(root, listPath, target))
        take(*target.chain.constLast().message, target.field);
    return integerValue(field,
                        madeIdentifier(rule, rule.bitsOf(nameText(location.field)), inUse));
}

void ConfigRules::write(Message &root, const QList<Write> &writes)
{
    using namespace ProtobufReflection;
    // Applied in order, so of two writes to one field the later one stands. Each path is resolved
    // anew against the current document.
    for (const Write &write : writes) {
        const PathParts parts = splitPath(write.path);
        Message *message = resolveMessagePath(&root, parts.messagePath);
        const FieldDescriptor *field = message ? findField(*message, parts.segment) : nullptr;
        // A write whose path leads to no field, or to a list, is passed over silently, and the
        // rest are still applied.
        if (field && !field->is_repeated())
            variantToField(message, field, write.value);
    }
}
