#pragma once

#include "configroot.h"
#include "fieldkinds.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace google::protobuf {
class Descriptor;
class EnumValueDescriptor;
class FieldDescriptor;
class Message;
}

/// What the configuration pages know of the schema beyond its descriptor: how each field is
/// edited (its kind), its label, range and the values a new list element starts with, read from
/// the schema's naming conventions and from a table of the pages' own texts and rules. The generic
/// section editor lays a message out from `fields`, one control per field kind.
class ConfigSchema : public QObject
{
    Q_OBJECT

public:
    /// Where a path leads in the schema: the message type that holds its last field, that field
    /// (null for the document itself), and whether the path names one element of a repeated field.
    struct Location
    {
        const google::protobuf::Descriptor *container = nullptr;
        const google::protobuf::FieldDescriptor *field = nullptr;
        bool element = false;
        bool valid = false;
        /// The message type the path names: the field's type, an element's type, or the root.
        const google::protobuf::Descriptor *messageType() const;
    };

    explicit ConfigSchema(QObject *parent = nullptr);

    /// Walks the path through the types alone, so a path into a part of the document that is not
    /// set yet still has a location. Negative indices are accepted, as every index is.
    static Location locate(const google::protobuf::Descriptor *root, const QString &path);

    /// How the field is edited: one of `kinds()`, the table's "kind" where it names one,
    /// otherwise the schema's conventions.
    static QString kind(const google::protobuf::FieldDescriptor *field);
    /// Every kind a field can have: those `kind` gives and those the table can name, the rows of
    /// `fieldKinds` (fieldkinds.h). The field editor has a control for each but "hidden".
    static const QStringList &kinds();
    /// The field's label: the pages' own text where there is one, otherwise the field's name in
    /// words with the unit its name carries ("logicOnDelayMs" reads "Logic On Delay (ms)").
    static QString label(const google::protobuf::FieldDescriptor *field);
    /// A field's entry of the table as the pages and the rules read it: the values of
    /// enumerations its rules name ("equals": "Text", "whenValue": "Text") as their numbers.
    /// `errors` gets a line for each name no enumeration has; a "sets" rule that names one is
    /// left out.
    static QJsonObject numberedHints(QJsonObject hints,
                                     const google::protobuf::FieldDescriptor *field,
                                     QStringList *errors);
    /// What the table says of one field, as it stands there (no derived entries), its named
    /// values numbered as `numberedHints` gives them.
    static QVariantMap hints(const google::protobuf::FieldDescriptor *field);
    /// Name, path, label, kind, type names, range and the table's further rules of one field.
    static QVariantMap describe(const google::protobuf::FieldDescriptor *field,
                                const QString &path);
    /// Whether the field holds a secret that is shown masked and never written to a log.
    static bool isSecret(const google::protobuf::FieldDescriptor *field);
    /// The fields (as `describe` gives them) with each group's fields moved together, where the
    /// group's first field stands; the others keep their order.
    static QVariantList gatheredByGroup(const QVariantList &fields);

    /// A field name made readable: "autoAcknowledgeDurationS" reads "Auto Acknowledge Duration (s)".
    static QString readableName(const QString &name);
    /// An enumeration value's name in words: "BitRate125kbps" reads "Bit Rate 125 kbps", a space
    /// before each capital that follows a non-capital, and around every run of digits that
    /// borders a letter.
    static QString enumDisplayText(const QString &valueName);
    /// What a page shows for a value of an enumeration: the table's label ("Start Logging"), or
    /// where it has none the value's name in words (`enumDisplayText`).
    static QString enumLabel(const google::protobuf::EnumValueDescriptor *value);
    /// What a page shows for the value `number` of the schema enumeration `enumName` (as
    /// `enumLabel` gives it), found through the root's schema; empty for a number it lacks.
    static QString enumValueText(ConfigRoot *root, const QString &enumName, int number);
    /// The whole table of the pages' texts and rules as read: "messages" and "enums". Its texts
    /// are the source texts; the pages translate them where they show them.
    static QJsonObject hints();
    /// Every text the section editors show for the message types reachable from the roots: the
    /// labels of the fields they show (the table's or those made from the names), the labels of
    /// their enumerations' values, and the table's other texts (titles with words of their own,
    /// add texts, options, help…), once each and sorted. The translation catalogues take them
    /// from here.
    static QStringList shownTexts(const QList<const google::protobuf::Descriptor *> &roots);

public slots:
    /// The fields of the message at the path as the pages show them, in declaration order but
    /// with the fields of a group together where its first field stands, each as `describe`
    /// gives it; hidden fields and fields of unused layouts are left out. Empty while the root
    /// holds no document.
    QVariantList fields(ConfigRoot *root, const QString &messagePath) const;
    /// The `fields` of the message at the path that a page lays out: those `only` names, in its
    /// order, where it names any, less those `exclude` names.
    QVariantList chosenFields(ConfigRoot *root, const QString &messagePath, const QStringList &only,
                              const QStringList &exclude) const;
    /// The place among a field's "options" (each a "text" and the "value" it stores) of the one
    /// that stores `value`, an unset value standing for false; -1 where none does. A value matches
    /// one of its own kind only: a number a number, a flag a flag, a text a text.
    int optionIndex(const QVariantList &options, const QVariant &value) const;
    /// How the field editor edits a field of the kind: its row of `fieldKinds`.
    ConfigFieldKind fieldKind(const QString &kind) const;
    /// One field, as `describe` gives it; empty when the path leads to no field.
    QVariantMap field(ConfigRoot *root, const QString &path) const;
    /// What the table says of the message type at the path (for a list, of its element type):
    /// "typeName", and where given the list "title", the "new" element's values and the fragment
    /// "file" kind.
    QVariantMap messageHints(ConfigRoot *root, const QString &path) const;
    /// The values under the paths (sections of the document) that the display cannot use, in
    /// document order, each as "path", "label" and "reason" (see ConfigRules).
    QVariantList problems(ConfigRoot *root, const QStringList &paths) const;
    /// The path with each field name spelt as the schema spells it, matched without regard to
    /// case where the exact name is not a field: the display writes the system summary's
    /// description paths in lower case ("canbuses[0].name"). Unchanged when a name is no field.
    QString schemaPath(ConfigRoot *root, const QString &path) const;
    /// Text of a value of a schema enumeration, as `enumLabel` gives it; empty for a number the
    /// enumeration lacks.
    QString enumText(ConfigRoot *root, const QString &enumName, int number) const;
    /// The values of a schema enumeration in declaration order, each as "number" and "text" (as
    /// `enumLabel` gives it); empty for a name the schema lacks.
    QVariantList enumOptions(ConfigRoot *root, const QString &enumName) const;
    /// Whether two numbers read the same at `places` decimal places, as a field that shows that
    /// many shows them; with fewer than none, whether they are the same number. A field that takes
    /// a typed number compares it so with the one it shows: typed again in another form ("1" for
    /// "1.000"), or as shown where the field shows fewer places than the value has, it changes
    /// nothing.
    bool sameNumber(double a, double b, int places) const;

signals:
    /// The language changed: the reasons `problems` gave are in the old one.
    void languageChanged();
};
