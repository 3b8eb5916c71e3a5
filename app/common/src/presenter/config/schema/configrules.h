#pragma once

#include <functional>

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace google::protobuf {
class Descriptor;
class FieldDescriptor;
class Message;
}

/// The rules of the schema hint table that a value must keep for the display to use it: its range
/// ("min", "max", "rangeBy", whole numbers where "decimals" is 0), its accepted form ("pattern"),
/// a bound set by a field beside it ("minField", "maxField", "notBelow", "notAbove"), a channel
/// that must be chosen ("required") and a value no other element of its list may hold ("unique");
/// on a list, "min" and "max" bound its count. A field whose "when", "enabledWhen" or
/// "checkedWhen" rule does not hold is not in use and keeps no rule, and "unsetAllowed" lets 0
/// stand for a value not set. Values that break a rule stay in the document: the pages show them
/// with the reason until the user corrects them.
class ConfigRules
{
    Q_DECLARE_TR_FUNCTIONS(ConfigRules)

public:
    struct Problem
    {
        QString path;
        QString label;
        QString reason;
    };
    /// A path's place in document order: fields by their place in their message, elements by
    /// index, a list's own path before its elements.
    using OrderKey = std::vector<int>;

    /// Whether a "when" rule of the table (as the schema's hints give it, its values numbered)
    /// holds for the values `read` gives for the fields it names. No rule always holds.
    static bool holds(const QVariant &rule,
                      const std::function<QVariant(const QString &field)> &read);
    /// The same for the fields of `message` that the rule names, read as a check of the document
    /// reads them: number fields compared without making values of them.
    static bool holds(const QVariant &rule, const google::protobuf::Message &message);
    /// Whether the field has a rule to keep.
    static bool hasRule(const google::protobuf::FieldDescriptor *field);
    /// Why the display cannot use the value at the path (a field or element of the document);
    /// empty when it can, or when the path leads nowhere.
    static QString problem(const google::protobuf::Message &root, const QString &path);
    /// Every value under the paths (messages, lists or fields of the document) that breaks a rule,
    /// in document order.
    static QList<Problem> problems(const google::protobuf::Message &root, const QStringList &paths);
    /// The same, with the `orderKey` of each problem's path in `keys`, in the same order.
    static QList<Problem> problems(const google::protobuf::Message &root, const QStringList &paths,
                                   std::vector<OrderKey> &keys);

    /// What a change at the path (a field, element, list or message of the document) may change
    /// of the problems: the path under which every rule that reads what changed lies, by the
    /// fields the hint table's rules read. The empty path for the whole document.
    static QString recheckScope(const google::protobuf::Message &root, const QString &path);
    /// The problems under `scope`, which lies under `section`, as `problems` of the section
    /// finds them, in document order.
    static QList<Problem> problemsWithin(const google::protobuf::Message &root,
                                         const QString &section, const QString &scope);
    /// The same, with the `orderKey` of each problem's path in `keys`, in the same order.
    static QList<Problem> problemsWithin(const google::protobuf::Message &root,
                                         const QString &section, const QString &scope,
                                         std::vector<OrderKey> &keys);

    /// The range an editor keeps the number at the path (a field or an element of a list of
    /// numbers) in: the range the value of its "rangeBy" field chooses, the value of the field a
    /// "minField" or "maxField" names, or else its "min" and "max", which default to the limits
    /// of its type. `ranged` where a "rangeBy" range applies.
    struct Bounds
    {
        double lowest;
        double highest;
        bool ranged = false;
    };
    static Bounds bounds(const google::protobuf::Message &root, const QString &path);

    /// A value that a "sets" rule ties to a new value of its field: the path, relative to the
    /// message that holds the field as the table writes it ("../" climbing one message), and the
    /// value, or with `channelName` the variable name of the channel the new value names.
    struct Effect
    {
        QString path;
        QVariant value;
        bool channelName = false;
    };
    /// The values the field's "sets" rules tie to its new value, in the table's order: a rule
    /// answers to one value ("whenValue"), to every value but one ("whenNotValue") or to any, and
    /// with "onlyIfZero" only where the field it sets holds nothing yet. `read` gives the value
    /// now at a path relative as an Effect's is.
    static QList<Effect> sets(const google::protobuf::FieldDescriptor *field, const QVariant &value,
                              const std::function<QVariant(const QString &path)> &read);
    /// The path that `relative` (as an Effect's path) names from the field at `fieldPath`.
    static QString relativePath(const QString &fieldPath, const QString &relative);

    /// Sorts paths of a document of the type in document order.
    static OrderKey orderKey(const google::protobuf::Descriptor *type, const QString &path);
};
