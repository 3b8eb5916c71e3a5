#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantHash>

namespace google::protobuf {
class FieldDescriptor;
class Message;
}

/// Dotted paths into a configuration document ("screens.layers[2].gaugeConfigs[-1].xPos") and
/// reading and writing its fields as QVariant values through protobuf reflection. Stateless. Only
/// the resolution for writing (resolveSegment, resolveMessagePath) changes a document: it creates
/// unset singular sub-messages. Whatever reads uses findSegment and findMessage, which never do.
namespace ProtobufReflection {

/// How a path relates to a reference path (see comparePaths).
enum PathRelation {
    SamePath = 0,
    SiblingPath = 1,
    ChildPath = 2,
    GrandchildPath = 3,
    DeeperPath = 4,
    ParentPath = 5,
    GrandparentPath = 6,
    HigherPath = 7,
    UnrelatedPath = 8,
};

struct PathParts
{
    QString messagePath; ///< everything before the last "."; empty for a one-segment path
    QString segment; ///< the last segment
};

struct IndexedSegment
{
    QString name; ///< empty when the segment is not an indexed name
    int index = 0;
};

struct ResolvedSegment
{
    google::protobuf::Message *message = nullptr; ///< null when the segment does not resolve
    int index = 0; ///< the element index, negative indices already counted from the end
};

struct FoundSegment
{
    const google::protobuf::Message *message = nullptr; ///< null when the segment does not resolve
    int index = 0; ///< the element index, negative indices already counted from the end
};

PathParts splitPath(const QString &path);
bool hasIndex(const QString &segment);

/// Name and index of "name[index]". The last character is taken to be "]" unseen; an index text
/// that is no decimal number gives 0, one beyond the int range saturates (and so names no element).
IndexedSegment splitIndexedSegment(const QString &segment);

/// One step down: a singular message field by plain name, or an element of a repeated message
/// field by "name[i]" with -n <= i < n.
ResolvedSegment resolveSegment(google::protobuf::Message *message, const QString &segment);

/// The message a message path names, for writing; the root for the empty path, null when a
/// segment fails.
google::protobuf::Message *resolveMessagePath(google::protobuf::Message *root,
                                              const QString &messagePath);

/// The same step for reading: an unset singular message field gives its type's default instance
/// and stays unset (a set one in a oneof stays chosen).
FoundSegment findSegment(const google::protobuf::Message *message, const QString &segment);

/// The message a message path names, for reading: where the path passes an unset singular
/// message, the default instance of the type it names. Never changes the document.
const google::protobuf::Message *findMessage(const google::protobuf::Message *root,
                                             const QString &messagePath);

/// The value at the path (a field, or an element of a list), read without changing the document:
/// unset sub-messages read as their defaults. Invalid when the path leads nowhere.
QVariant readValue(const google::protobuf::Message &root, const QString &path);

/// Whether every message the path passes through on its way to its last field is in the
/// document: set where it is a single message, there where it is an element of a list.
/// The document itself always is; a path that leads nowhere is not.
bool holderPresent(const google::protobuf::Message &root, const QString &path);

/// The paths of the elements of every list named `list` within what lies at `under` (a
/// message, or a list of messages, of the document) whose field `field` holds `value`, the
/// last in document order first: removed in that order, each path names its element until it
/// goes. A number is matched by its value, whatever its type.
QStringList elementsHolding(const google::protobuf::Message &root, const QString &under,
                            const QString &list, const QString &field, const QVariant &value);

/// Whether the message is its type's default instance: what findMessage gives for an unset
/// message, which no later edit changes.
bool isDefaultInstance(const google::protobuf::Message &message);

/// The path with the negative indices of its message part rewritten to the element they address
/// now. Unchanged when any of those segments fails to resolve; the last segment is never rewritten.
QString normalisePath(const google::protobuf::Message *root, const QString &path);

PathRelation comparePaths(const QString &path, const QString &reference);

/// The field of that schema name in the message's type, or null.
const google::protobuf::FieldDescriptor *findField(const google::protobuf::Message &message,
                                                   QStringView name);
inline const google::protobuf::FieldDescriptor *findField(const google::protobuf::Message &message,
                                                          const QString &name)
{
    return findField(message, QStringView(name));
}

/// A singular field's value, or the list of a repeated field's elements.
QVariant fieldToVariant(const google::protobuf::Message &message,
                        const google::protobuf::FieldDescriptor *field);
/// Element `index` of a repeated field; invalid unless 0 <= index < size.
QVariant elementToVariant(const google::protobuf::Message &message,
                          const google::protobuf::FieldDescriptor *field, int index);
/// Writes a singular scalar, string, bytes or enum field; anything else is left alone.
void variantToField(google::protobuf::Message *message,
                    const google::protobuf::FieldDescriptor *field, const QVariant &value);
/// Overwrites an existing element of a repeated scalar, string or enum field; never adds one.
void variantToElement(google::protobuf::Message *message,
                      const google::protobuf::FieldDescriptor *field, int index,
                      const QVariant &value);
/// Number of elements of a repeated field; 0 for anything else.
int fieldSize(const google::protobuf::Message &message,
              const google::protobuf::FieldDescriptor *field);

/// An empty hash unless the text is a JSON object.
QVariantHash jsonToVariantHash(const QString &json);

/// The value as QML can read it: the QML engine of Qt 6.4 turns a QVariantMap into a JavaScript
/// object but leaves a QVariantHash opaque, so message values (and lists of them) become maps
/// with the same keys and values.
QVariant toQmlValue(const QVariant &value);

}
