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
/// on a list, "min" and "max" bound its count, and a mark that one element holds ("exclusive") is
/// held by exactly one element of a list that has any. A field whose "when", "enabledWhen" or
/// "checkedWhen" rule does not hold is not in use and keeps no rule, and "unsetAllowed" lets 0
/// stand for a value not set. Values that break a rule stay in the document: the pages show them
/// with the reason until the user corrects them. The rules that write values with a change are
/// decided here too, for every verb: the values tied to an edited one, the marks and identifiers
/// of elements that came into a list, the mark an element took with it when it left one.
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

    /// A value that a rule writes with a change: the path of a field of the document, and the
    /// value.
    struct Write
    {
        QString path;
        QVariant value;
    };
    /// The variable name of a channel, as the channel catalogue gives it.
    using VariableNames = std::function<QString(quint32 channelId)>;
    /// The values the "sets" rules of the field at `path` tie to `value`, as paths of the
    /// document, read from the document before the field takes the value. A channel's variable
    /// name is `variableName`'s; without one, a rule that writes a name writes nothing.
    static QList<Write> ties(const google::protobuf::Message &root, const QString &path,
                             const QVariant &value, const VariableNames &variableName);
    /// How elements came into a list: made new (added by the page, or read from a DBC file),
    /// copied from an element of the document (Duplicate), or brought from elsewhere (pasted,
    /// loaded from a fragment file, imported with a screen or layer), whose identifiers must also
    /// be of the list's kind.
    enum class Arrival { Added, Copied, Brought };

    /// The values the rules write with an Edit that gave the field at `path` its value, read after
    /// it: a mark that one element of a list holds at most ("exclusive"), set on one element, is
    /// cleared on the others; where the Edit brought the field's message into the document
    /// (`holderWasSet` false), its other fields take the values the pages showed for them
    /// ("fallback").
    static QList<Write> afterEdit(const google::protobuf::Message &root, const QString &path,
                                  bool holderWasSet);
    /// The values the rules write with `count` elements that came into the list at `listPath` at
    /// `first`, read after they came. The first element of a list that was empty takes the marks
    /// one element holds ("exclusive"); an element that came takes no mark another holds; a list
    /// inside an element that came keeps the first of its marks, or gives it to its first element.
    /// An identifier ("identifier") that another element of its scope holds, or (brought) that is
    /// not of the list's kind, is replaced by a new one; a copied or brought element's value that
    /// another element of its list holds where values are "unique" takes a new element's.
    static QList<Write> afterArrival(const google::protobuf::Message &root, const QString &listPath,
                                     int first, int count, Arrival how);
    /// The same for a message whose content was replaced whole (brought from a fragment file): an
    /// element as one that came into its list, any other message with the lists inside it come
    /// whole.
    static QList<Write> afterReplacement(const google::protobuf::Message &root,
                                         const QString &messagePath);
    /// The values the "sets" rules of the fields of `count` elements made new in the list at
    /// `listPath` at `first` tie to the values those fields hold, read after they came: a new
    /// element starts as choosing its values in its fields would leave it. Only what lies within
    /// the element is written.
    static QList<Write> tiesOfNew(const google::protobuf::Message &root, const QString &listPath,
                                  int first, int count, const VariableNames &variableName);
    /// The marks one element of a list holds ("exclusive") that the element at `elementPath`
    /// holds: what its removal takes from its list.
    static QStringList marksOf(const google::protobuf::Message &root, const QString &elementPath);
    /// The values the rules write after an element that held the marks `taken` left the list at
    /// `listPath`: the first element left takes a mark that none holds now.
    static QList<Write> afterRemoval(const google::protobuf::Message &root, const QString &listPath,
                                     const QStringList &taken);
    /// The identifier the rules give a new element of the list at `listPath` in its field `name`
    /// ("identifier"); invalid where that field has no such rule.
    static QVariant newIdentifier(const google::protobuf::Message &root, const QString &listPath,
                                  const QString &name);
    /// Writes the values into the document without a signal: for code that changes a document
    /// outside the presenter's verbs and tells of the change itself.
    static void write(google::protobuf::Message &root, const QList<Write> &writes);
};
