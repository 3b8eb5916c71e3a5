/*
 * Translates between positional paths and identity paths by walking the document through protobuf
 * reflection, one segment at a time. On the way in, identify replaces the index into a message
 * list by the number m_lists holds for that row, registering the list if needed; on the way back,
 * locate searches those numbers for the row. Row changes are applied to m_lists too, so a number
 * follows its element. Before a row is looked up, the count of numbers is compared with the size
 * of the list in the document. One counter supplies the numbers for all lists.
 */
#include "elementids.h"

#include "protobufreflection.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using namespace ProtobufReflection;

namespace {

// Accepts null, so locate can pass on what findField returned without a check of its own.
bool isMessageList(const FieldDescriptor *field)
{
    return field && field->is_repeated() && field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE;
}

QString joined(const QString &prefix, const QString &segment)
{
    return prefix.isEmpty() ? segment : prefix + u'.' + segment;
}

// The size of the repeated field at a positional path, or -1 when it names none.
int listSize(const Message &document, const QString &listPath)
{
    const PathParts parts = splitPath(listPath);
    const Message *holder = findMessage(&document, parts.messagePath);
    const FieldDescriptor *field = holder ? findField(*holder, parts.segment) : nullptr;
    if (!field || !field->is_repeated())
        return -1;
    return fieldSize(*holder, field);
}

}

// The counter m_next runs on, so a number kept from before does not come up again for a list
// registered later.
void ElementIds::clear()
{
    m_lists.clear();
}

// Gives one number per row, making them when the list is unknown or its size differs: with m_next
// at 7, a new list of three rows gets 7, 8, 9. The pointer leads into m_lists and holds only until
// that hash next changes.
QList<ElementIds::Id> *ElementIds::listIds(const QString &key, int size)
{
    auto it = m_lists.find(key);
    if (it != m_lists.end() && it->size() == size)
        return &*it;
    // New, or changed behind the reports: what the old identities named cannot be told apart.
    QList<Id> ids;
    ids.reserve(size);
    for (int i = 0; i < size; ++i)
        ids.append(m_next++);
    // The lists inside the old elements have keys with numbers no row carries now. Erasing them
    // can invalidate `it`, so the new numbers go in by key.
    if (it != m_lists.end())
        forgetElements(key);
    return &*m_lists.insert(key, ids);
}

// Not const, as a list passed through may be registered. A path ending in the bare name of a list
// gives that list's key in m_lists, which the row methods rely on.
QString ElementIds::identify(const Message &document, const QString &path)
{
    if (path.isEmpty())
        return {};
    const QStringList segments = path.split(u'.');
    QString identity;
    const Message *current = &document;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QString &segment = segments.at(i);
        const bool last = i + 1 == segments.size();
        if (!current)
            return {};
        if (hasIndex(segment)) {
            const IndexedSegment indexed = splitIndexedSegment(segment);
            const FieldDescriptor *field = findField(*current, indexed.name);
            if (!field || !field->is_repeated())
                return {};
            const int size = fieldSize(*current, field);
            // In a list of five, -1 becomes 4, while -6 becomes -1 and is refused.
            const int index = indexed.index < 0 ? indexed.index + size : indexed.index;
            if (index < 0 || index >= size)
                return {};
            // Nothing lies inside a plain value, so its index may only end the path.
            if (!isMessageList(field)) {
                if (!last)
                    return {};
                return joined(identity, indexed.name + u'[' + QString::number(index) + u']');
            }
            // The key is built from the identities walked so far, so a nested list keeps its key
            // when an outer element moves.
            const QList<Id> *ids = listIds(joined(identity, indexed.name), size);
            identity = joined(identity, indexed.name + u'#' + QString::number(ids->at(index)));
            current = &current->GetReflection()->GetRepeatedMessage(*current, field, index);
            continue;
        }
        const FieldDescriptor *field = findField(*current, segment);
        if (!field)
            return {};
        identity = joined(identity, segment);
        if (last)
            break;
        if (field->is_repeated() || field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
            return {};
        current = &current->GetReflection()->GetMessage(*current, field);
    }
    return identity;
}

// Registers nothing: a list that is unknown, or differs in size from its numbers, ends the walk
// with an empty path. `identity` rebuilds the keys of m_lists while `path` collects positions;
// with numbers 3, 7, 9 for layers, layers#7.name becomes layers[1].name.
QString ElementIds::locate(const Message &document, const QString &identityPath) const
{
    if (identityPath.isEmpty())
        return {};
    const QStringList segments = identityPath.split(u'.');
    QString identity;
    QString path;
    const Message *current = &document;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QString &segment = segments.at(i);
        const bool last = i + 1 == segments.size();
        if (!current)
            return {};
        const qsizetype hash = segment.indexOf(u'#');
        if (hash >= 0) {
            const QString name = segment.left(hash);
            bool ok = false;
            const Id id = segment.mid(hash + 1).toULongLong(&ok);
            const FieldDescriptor *field = findField(*current, name);
            if (!ok || !isMessageList(field))
                return {};
            const auto ids = m_lists.constFind(joined(identity, name));
            const int size = fieldSize(*current, field);
            if (ids == m_lists.constEnd() || ids->size() != size)
                return {};
            const int index = int(ids->indexOf(id));
            if (index < 0)
                return {};
            identity = joined(identity, segment);
            path = joined(path, name + u'[' + QString::number(index) + u']');
            current = &current->GetReflection()->GetRepeatedMessage(*current, field, index);
            continue;
        }
        // Such a segment reads the same in both forms, an indexed plain value included; as the
        // last one it is copied without a look at the document.
        identity = joined(identity, segment);
        path = joined(path, segment);
        if (last)
            break;
        const FieldDescriptor *field = findField(*current, segment);
        if (!field || field->is_repeated() || field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
            return {};
        current = &current->GetReflection()->GetMessage(*current, field);
    }
    return path;
}

QList<ElementIds::Id> ElementIds::idsOf(const Message &document, const QString &listPath,
                                        int first, int count)
{
    const QString key = identify(document, listPath);
    const int size = listSize(document, listPath);
    if (key.isEmpty() || size < 0 || first < 0 || count < 0 || first + count > size)
        return {};
    return listIds(key, size)->mid(first, count);
}

int ElementIds::indexOf(const Message &document, const QString &listIdentity, Id id) const
{
    const QString located = locate(document, listIdentity);
    const auto ids = m_lists.constFind(listIdentity);
    // locate compares sizes only for the lists it passes through, so the list at the end is
    // compared here.
    if (located.isEmpty() || ids == m_lists.constEnd() ||
        ids->size() != listSize(document, located))
        return -1;
    return int(ids->indexOf(id));
}

// Makes no numbers: an unknown list has none to adjust. The size must match the document as it
// stands at the call, so inserting and removing have to run before their change, while moved may
// run after.
QList<ElementIds::Id> *ElementIds::existing(const Message &document, const QString &listPath)
{
    const QString key = identify(document, listPath);
    if (key.isEmpty())
        return nullptr;
    const auto it = m_lists.find(key);
    if (it == m_lists.end())
        return nullptr;
    if (it->size() != listSize(document, listPath)) {
        m_lists.erase(it);
        forgetElements(key);
        return nullptr;
    }
    return &*it;
}

// `first` may equal the size, which appends. With numbers 1, 2, 3 and m_next at 7, two rows
// inserted at 1 give 1, 7, 8, 2, 3.
void ElementIds::inserting(const Message &document, const QString &listPath, int first, int count)
{
    QList<Id> *ids = existing(document, listPath);
    if (!ids || first < 0 || first > ids->size() || count <= 0)
        return;
    for (int i = 0; i < count; ++i)
        ids->insert(first + i, m_next++);
}

void ElementIds::removing(const Message &document, const QString &listPath, int first, int count)
{
    QList<Id> *ids = existing(document, listPath);
    if (!ids || first < 0 || count <= 0 || first + count > ids->size())
        return;
    // What lies inside the elements stays known: an undo may put them back as they were.
    ids->remove(first, count);
}

// Moving row 0 to 2 turns the numbers 1, 2, 3 into 2, 3, 1.
void ElementIds::moved(const Message &document, const QString &listPath, int from, int to)
{
    // The document already shows the move; its size is what it was.
    QList<Id> *ids = existing(document, listPath);
    if (!ids || from < 0 || to < 0 || from >= ids->size() || to >= ids->size())
        return;
    ids->move(from, to);
}

// Call it once the elements are back, since the range is checked against the present size. It
// overwrites the numbers the rows have by then, which makes lists kept under the old numbers
// reachable again.
void ElementIds::reinstate(const Message &document, const QString &listPath, int first,
                           const QList<Id> &ids)
{
    const QString key = identify(document, listPath);
    const int size = listSize(document, listPath);
    if (key.isEmpty() || size < 0 || first < 0 || first + ids.size() > size)
        return;
    QList<Id> *list = listIds(key, size);
    for (qsizetype i = 0; i < ids.size(); ++i)
        (*list)[first + i] = ids.at(i);
}

ElementIds::Lists ElementIds::inside(const Message &document, const QString &messagePath)
{
    const QString key = messagePath.isEmpty() ? QString() : identify(document, messagePath);
    if (!messagePath.isEmpty() && key.isEmpty())
        return {};
    Lists lists;
    // The closing dot keeps layers#4 from matching layers#40. For the whole document the prefix is
    // empty and matches every key.
    const QString prefix = key.isEmpty() ? QString() : key + u'.';
    for (auto it = m_lists.cbegin(); it != m_lists.cend(); ++it) {
        if (it.key().startsWith(prefix))
            lists.insert(it.key(), it.value());
    }
    return lists;
}

void ElementIds::replaceInside(const Message &document, const QString &messagePath,
                               const Lists &lists)
{
    if (messagePath.isEmpty()) {
        m_lists = lists;
        return;
    }
    const QString key = identify(document, messagePath);
    if (key.isEmpty())
        return;
    // Without this, lists known only from the replaced content would stay. The keys in `lists` are
    // full identity paths and go in unchanged, so they must stem from the same message.
    removeInside(key);
    for (auto it = lists.cbegin(); it != lists.cend(); ++it)
        m_lists.insert(it.key(), it.value());
}

void ElementIds::removeInside(const QString &key)
{
    removeWithPrefix(key + u'.');
}

// The mark after the name limits this to what lies inside the elements; the entry of the list
// itself stays.
void ElementIds::forgetElements(const QString &listKey)
{
    removeWithPrefix(listKey + u'#');
}

void ElementIds::removeWithPrefix(const QString &prefix)
{
    // erase returns the next entry, so only a kept one is stepped over.
    for (auto it = m_lists.begin(); it != m_lists.end();) {
        if (it.key().startsWith(prefix))
            it = m_lists.erase(it);
        else
            ++it;
    }
}
