/*
 * Turns the fields of protobuf messages into descriptions that the pages can show: a label, a
 * kind, limits and rules for each field. Two sources are joined, the message descriptors and a
 * JSON table of hints held in the resources; where the table is silent, conventions on field types
 * and names decide. A dotted path is first resolved by locate(), then fieldHints() fetches the
 * field's table entry with enumeration names turned into numbers, and describe() lays the derived
 * entries over it. Hints and kinds are cached by descriptor pointer in function statics guarded by
 * mutexes, so the descriptors must outlive every call. The remaining methods compare values,
 * correct paths, and label enumerations or collect the texts to translate.
 */
#include "configschema.h"

#include "configrules.h"
#include "fieldkinds.h"
#include "languagechanges.h"
#include "protobufreflection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/message.h>

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;

namespace {

// The pages' own texts and rules: "messages" keyed by message type and field name, "enums" the
// labels of enumeration values keyed by enumeration and value name.
const QJsonObject &hintDocument()
{
    // Read and parsed on the first call only; the language makes the initialisation of a function
    // static safe between threads. Every caller shares this one document for the rest of the run.
    static const QJsonObject document = [] {
        QFile file(QStringLiteral(":/config/schemahints.json"));
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning() << "The schema hint table is missing";
            // An empty table is a working state: each lookup then yields an empty object, and
            // kinds and labels come from the conventions alone.
            return QJsonObject();
        }
        QJsonParseError error;
        const QJsonDocument parsed = QJsonDocument::fromJson(file.readAll(), &error);
        if (!parsed.isObject())
            qWarning() << "The schema hint table does not parse:" << error.errorString();
        return parsed.object();
    }();
    return document;
}

const QJsonObject &hintTable()
{
    // value() and toObject() return temporaries, so the section is kept in a static of its own;
    // only then may the function hand out a reference.
    static const QJsonObject table = hintDocument().value(QLatin1String("messages")).toObject();
    return table;
}

const QJsonObject &enumHintTable()
{
    // Kept in a static for the same reason as the messages: the caller gets a reference that must
    // stay valid.
    static const QJsonObject table = hintDocument().value(QLatin1String("enums")).toObject();
    return table;
}

QJsonObject messageHintsOf(const Descriptor *type)
{
    // The key is the type's short name without package or outer message, so two types of the same
    // short name share one entry. A null type or an unlisted one gives an empty object.
    return type ? hintTable().value(QString::fromStdString(type->name())).toObject()
                : QJsonObject();
}

// The field a rule of `owner`'s fields reads: a sibling, or a field within one ("typeConfig.type").
// Null for a rule that reads beyond its own message ("../").
const FieldDescriptor *fieldARuleReads(const Descriptor *owner, const QString &path)
{
    const FieldDescriptor *field = nullptr;
    // For "typeConfig.type" the first step finds typeConfig and makes its message type the owner;
    // the second finds type inside it. An empty path splits into one empty name, which no field
    // has, and so ends in null.
    for (const QString &name : path.split(u'.')) {
        if (!owner)
            return nullptr;
        field = owner->FindFieldByName(name.toStdString());
        if (!field)
            return nullptr;
        // Null for a field that holds no message, so a path that tries to go on from a plain field
        // ends in null at the next step.
        owner = field->message_type();
    }
    return field;
}

// The number of a value a rule names. A rule that reads beyond its message names a value of one
// of the package's enumerations, whose value names are unique within it.
QJsonValue ruleNumber(const QJsonValue &operand, const FieldDescriptor *reads,
                      const Descriptor *owner, QStringList *errors)
{
    // Numbers and switches are already comparable; only a text can be the name of an enumeration
    // value.
    if (!operand.isString())
        return operand;
    const std::string name = operand.toString().toStdString();
    const google::protobuf::EnumValueDescriptor *value = nullptr;
    // There are three cases. A field of an enumeration type is asked for the name itself; a field
    // of another type leaves the value null, which is reported below; without a field the package
    // is searched. Protobuf scopes value names beside their enumeration and not inside it, so the
    // package and the value name make the full name.
    if (reads && reads->enum_type())
        value = reads->enum_type()->FindValueByName(name);
    else if (!reads)
        value = owner->file()->pool()->FindEnumValueByName(owner->file()->package() + '.' + name);
    if (!value) {
        errors->append(QStringLiteral("The schema hint table names a value no enumeration of %1 "
                                      "has: %2")
                               .arg(QString::fromStdString(owner->name()), operand.toString()));
        // The name is handed back as it came. Callers that must tell failure from success watch
        // the error list, as numberedSets() does, or the type of the result, as the ranges in
        // numberedRule() do.
        return operand;
    }
    return value->number();
}

// Works on a copy and returns it. With a field whose enumeration numbers Text as 2, {"field":
// "type", "equals": "Text"} becomes {"field": "type", "equals": 2}. Keys other than the comparing
// ones pass through untouched.
QJsonValue numberedRule(const QJsonValue &rule, const Descriptor *owner, QStringList *errors)
{
    // An array is a set of rules, each with a field of its own, so every part is converted
    // separately and may itself be an array.
    if (rule.isArray()) {
        QJsonArray rules;
        for (const QJsonValue part : rule.toArray())
            rules.append(numberedRule(part, owner, errors));
        return rules;
    }
    // A rule may also be a bare value, such as true; it names nothing and stays as it is.
    if (!rule.isObject())
        return rule;
    QJsonObject test = rule.toObject();
    const QString path = test.value(QLatin1String("field")).toString();
    // Null here sends ruleNumber() to the package's enumerations in place of one field's own.
    const FieldDescriptor *reads =
            path.startsWith(QLatin1String("../")) ? nullptr : fieldARuleReads(owner, path);
    for (const QLatin1String key : { QLatin1String("equals"), QLatin1String("notEquals") }) {
        if (test.contains(key))
            test.insert(key, ruleNumber(test.value(key), reads, owner, errors));
    }
    // The list forms hold several operands against the same field; each is numbered by itself, so
    // one unknown name leaves the others converted.
    for (const QLatin1String key : { QLatin1String("in"), QLatin1String("notIn") }) {
        if (!test.contains(key))
            continue;
        QJsonArray numbers;
        for (const QJsonValue operand : test.value(key).toArray())
            numbers.append(ruleNumber(operand, reads, owner, errors));
        test.insert(key, numbers);
    }
    // The names stand in the keys here and not in the values: each key is a value of the field
    // read, with the range that applies for it.
    if (test.contains(QLatin1String("ranges"))) {
        const QJsonObject named = test.value(QLatin1String("ranges")).toObject();
        QJsonObject ranges;
        for (auto range = named.begin(); range != named.end(); ++range) {
            // A key is a name or, where the field is a plain number, that number.
            bool isNumber = false;
            range.key().toInt(&isNumber);
            const QJsonValue number =
                    isNumber ? QJsonValue(range.key())
                             : ruleNumber(range.key(), reads, owner, errors);
            // Keys of a JSON object are texts, so the number is written back as one: a name
            // numbered 3 becomes the key "3". A key that was a number already, or a name that was
            // not found, is still a text at this point and keeps its spelling.
            ranges.insert(number.isDouble() ? QString::number(number.toInt()) : range.key(),
                          range.value());
        }
        test.insert(QLatin1String("ranges"), ranges);
    }
    return test;
}

// The "sets" rules of a field name the values of its enumeration they answer to ("whenValue":
// "Text") and the value of an enumeration they write. A rule that names a value the enumeration
// lacks is left out: numbered wrongly, it would answer to a value it does not mean.
QJsonValue numberedSets(const QJsonValue &sets, const FieldDescriptor *field, QStringList *errors)
{
    const Descriptor *owner = field->containing_type();
    const QString where = QString::fromStdString(owner->name()) + u'.'
            + QString::fromStdString(field->name());
    // Rules are copied over one by one, and only those whose names were all resolved; their order
    // is kept.
    QJsonArray numbered;
    for (const QJsonValue entry : sets.toArray()) {
        QJsonObject rule = entry.toObject();
        bool named = true;
        // Both conditions compare with the field that carries the rule, so the names are looked up
        // in its own enumeration. Conditions given as numbers, or absent, are skipped.
        for (const QLatin1String key : { QLatin1String("whenValue"), QLatin1String("whenNotValue") }) {
            if (!rule.value(key).isString())
                continue;
            const QString name = rule.value(key).toString();
            const google::protobuf::EnumValueDescriptor *value = field->enum_type()
                    ? field->enum_type()->FindValueByName(name.toStdString())
                    : nullptr;
            if (!value) {
                errors->append(field->enum_type()
                                       ? QStringLiteral("The schema hint table's \"sets\" of %1 "
                                                        "names no value of %2: %3")
                                                 .arg(where,
                                                      QString::fromStdString(
                                                              field->enum_type()->name()),
                                                      name)
                                       : QStringLiteral("The schema hint table's \"sets\" of %1 "
                                                        "names a value, but %1 holds no "
                                                        "enumeration: %2")
                                                 .arg(where, name));
                named = false;
                // Goes on to the other key even though the rule is already lost, so that one pass
                // reports every wrong name in it.
                continue;
            }
            rule.insert(key, value->number());
        }
        const QString path = rule.value(QLatin1String("path")).toString();
        const QJsonValue written = rule.value(QLatin1String("value"));
        // The value a rule writes to a field beyond the message (../) names a value of one of the
        // package's enumerations, as a "when" rule that reads there does.
        const FieldDescriptor *target =
                path.startsWith(QLatin1String("../")) ? nullptr : fieldARuleReads(owner, path);
        // A text meant for a known field that is not an enumeration is the very text to write and
        // must not be looked up. Without a known target it is taken for the name of a value in the
        // package.
        if (written.isString() && (!target || target->enum_type())) {
            // ruleNumber() returns the operand on failure, so a grown error list is the sign that
            // the name was not found.
            const qsizetype before = errors->size();
            const QJsonValue number = ruleNumber(written, target, owner, errors);
            named = named && errors->size() == before;
            rule.insert(QLatin1String("value"), number);
        }
        if (named)
            numbered.append(rule);
    }
    return numbered;
}

// A page reads the hints of every field of every element it checks or shows: looked up in the
// table once per field.
QJsonObject fieldHints(const FieldDescriptor *field)
{
    static QMutex mutex;
    static QHash<const FieldDescriptor *, QJsonObject> found;
    // Held while the hints are built, which makes each field convert and log its errors once. The
    // mutex is not recursive, so nothing called from here may come back to fieldHints();
    // numberedHints() and its helpers do not.
    const QMutexLocker lock(&mutex);
    if (const auto known = found.constFind(field); known != found.constEnd())
        return *known;
    QStringList errors;
    const QJsonObject hints = ConfigSchema::numberedHints(
            messageHintsOf(field->containing_type())
                    .value(QLatin1String("fields"))
                    .toObject()
                    .value(QString::fromStdString(field->name()))
                    .toObject(),
            field, &errors);
    for (const QString &error : std::as_const(errors))
        qWarning().noquote() << error;
    // An empty result is stored too, so fields the table does not mention are not looked up again.
    return *found.insert(field, hints);
}

// The short name of the message or enumeration a field holds, and an empty text for plain numbers,
// switches and texts.
QString typeName(const FieldDescriptor *field)
{
    if (field->message_type())
        return QString::fromStdString(field->message_type()->name());
    if (field->enum_type())
        return QString::fromStdString(field->enum_type()->name());
    return {};
}

// The match is by capital letter: the suffix must start a new word inside the name. The whole-word
// case compares with the suffix in small letters throughout, so for "ChannelId" it accepts
// "channelid" but not "channelId"; the callers therefore test "channelId" and "eventId"
// themselves.
bool endsWithWord(const QString &name, QLatin1String suffix)
{
    // "outputChannel" ends with the word "Channel"; "channel" alone is a whole word too.
    if (name == QString(suffix).toLower())
        return true;
    return name.size() > suffix.size() && name.endsWith(suffix);
}

bool isChannelName(const QString &name)
{
    // Covers channelId1 to channelId8, which no suffix test would accept since they end in a
    // digit.
    static const QRegularExpression numbered(QStringLiteral("^channelId[1-8]$"));
    return name == QLatin1String("channelId") || numbered.match(name).hasMatch()
            || endsWithWord(name, QLatin1String("ChannelId"))
            || endsWithWord(name, QLatin1String("Channel"))
            || name == QLatin1String("appendChannelValueId");
}

bool isEventName(const QString &name)
{
    return name == QLatin1String("eventId") || endsWithWord(name, QLatin1String("EventId"))
            || endsWithWord(name, QLatin1String("Event"));
}

// A field counts as obsolete by the schema's deprecated option or by a marker at the end of its
// name; either one hides it unless the table gives the field a kind.
bool isObsolete(const FieldDescriptor *field)
{
    const QString name = QString::fromStdString(field->name());
    return field->options().deprecated() || name.endsWith(QLatin1String("_OBSOLETE"))
            || name.endsWith(QLatin1String("_OBSELETE")) || name.endsWith(QLatin1String("_UNUSED"));
}

// The kind the schema's conventions give, before the table has its say.
QString conventionalKind(const FieldDescriptor *field)
{
    const QString name = QString::fromStdString(field->name());
    // Tested before anything else, so it holds for lists as well. Bytes have to be caught by
    // type() because their cpp_type() is that of a string, and they would come out as "text"
    // below.
    if (isObsolete(field) || field->type() == FieldDescriptor::TYPE_BYTES)
        return QStringLiteral("hidden");
    // Lists are settled before the switch: cpp_type() tells the type of an element, so a list of
    // floats would otherwise be taken for a single "real".
    if (field->is_repeated()) {
        if (field->message_type())
            return field->message_type()->name() == "Condition" ? QStringLiteral("conditionList")
                                                                : QStringLiteral("list");
        // Only unsigned 32-bit lists count as channels, the same type the single channel and event
        // fields need below.
        if (field->cpp_type() == FieldDescriptor::CPPTYPE_UINT32
            && name.endsWith(QLatin1String("Channels")))
            return QStringLiteral("channelList");
        return QStringLiteral("valueList");
    }
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_MESSAGE:
        if (field->message_type()->name() == "Condition")
            return QStringLiteral("condition");
        if (field->message_type()->name() == "Table")
            return QStringLiteral("table");
        return QStringLiteral("message");
    case FieldDescriptor::CPPTYPE_ENUM:
        return QStringLiteral("enum");
    case FieldDescriptor::CPPTYPE_BOOL:
        return QStringLiteral("switch");
    case FieldDescriptor::CPPTYPE_FLOAT:
    case FieldDescriptor::CPPTYPE_DOUBLE:
        return QStringLiteral("real");
    case FieldDescriptor::CPPTYPE_STRING:
        // Colours and secrets are texts too: the table names them.
        return QStringLiteral("text");
    case FieldDescriptor::CPPTYPE_UINT32:
        if (isChannelName(name))
            return QStringLiteral("channel");
        if (isEventName(name))
            return QStringLiteral("event");
        return QStringLiteral("integer");
    // Signed and 64-bit integers end here; the names for channels and events are tested for
    // unsigned 32-bit fields only.
    default:
        return QStringLiteral("integer");
    }
}

QVariant jsonValue(const QJsonValue &value)
{
    return value.toVariant();
}

// The lowest value to offer where the table sets no "min". describe() asks for every field, so
// texts and messages get the double's range from the default branch.
double defaultMinimum(const FieldDescriptor *field)
{
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_UINT32:
    case FieldDescriptor::CPPTYPE_UINT64:
        return 0;
    case FieldDescriptor::CPPTYPE_INT32:
        return std::numeric_limits<qint32>::min();
    case FieldDescriptor::CPPTYPE_INT64:
        return -9007199254740991.0; // the largest integer a JavaScript number holds exactly
    case FieldDescriptor::CPPTYPE_FLOAT:
        // A number past a float's range would be stored as infinity.
        return -double(std::numeric_limits<float>::max());
    default:
        return -std::numeric_limits<double>::max();
    }
}

// The counterpart for "max". Doubles hold every 32-bit limit exactly, 4294967295 included, while
// 64-bit fields stop at the largest integer that is still exact.
double defaultMaximum(const FieldDescriptor *field)
{
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_UINT32:
        return std::numeric_limits<quint32>::max();
    case FieldDescriptor::CPPTYPE_INT32:
        return std::numeric_limits<qint32>::max();
    case FieldDescriptor::CPPTYPE_UINT64:
    case FieldDescriptor::CPPTYPE_INT64:
        return 9007199254740991.0;
    case FieldDescriptor::CPPTYPE_FLOAT:
        return double(std::numeric_limits<float>::max());
    default:
        return std::numeric_limits<double>::max();
    }
}

// An enumeration of the root's schema by its name without the package; null when there is none.
const google::protobuf::EnumDescriptor *findEnum(ConfigRoot *root, const QString &enumName)
{
    // The anchor only leads to the descriptor pool; the enumeration asked for may be any in that
    // pool under the root's package. Without an anchor there is no pool to search.
    const google::protobuf::EnumDescriptor *anchor = root ? root->descriptorAnchor() : nullptr;
    if (!anchor || enumName.isEmpty())
        return nullptr;
    const QString fullName = root->packageName() + u'.' + enumName;
    return anchor->file()->pool()->FindEnumTypeByName(fullName.toStdString());
}

} // namespace

// The message a location leads into. An empty path gives the root type; "items[0]" gives the
// element's type; "items" alone gives null, since a list as a whole is no message; a plain field
// gives null as well.
const Descriptor *ConfigSchema::Location::messageType() const
{
    if (!valid)
        return nullptr;
    if (!field)
        return container;
    if (field->message_type() && (element || !field->is_repeated()))
        return field->message_type();
    return nullptr;
}

ConfigSchema::ConfigSchema(QObject *parent) : QObject(parent)
{
    // Passes the language change on, so that whoever shows labels can ask for them again. Without
    // an instance the object works but announces no changes.
    if (LanguageChanges *languages = LanguageChanges::instance())
        connect(languages, &LanguageChanges::changed, this, &ConfigSchema::languageChanged);
}

// Resolves a path against types only; no message is read, so an index is not checked against the
// length of a list. For "items[2].channelId" the first step moves to the element type of items,
// and the last returns that type as container with channelId as field. Any step that fails returns
// a default Location.
ConfigSchema::Location ConfigSchema::locate(const Descriptor *root, const QString &path)
{
    Location location;
    if (!root)
        return location;
    location.container = root;
    location.valid = true;
    // The empty path stands for the root message itself: valid, but without a field.
    if (path.isEmpty())
        return location;
    const QStringList segments = path.split(u'.');
    const Descriptor *type = root;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QString &segment = segments.at(i);
        const bool indexed = ProtobufReflection::hasIndex(segment);
        const QString name =
                indexed ? ProtobufReflection::splitIndexedSegment(segment).name : segment;
        const FieldDescriptor *field = type ? type->FindFieldByName(name.toStdString()) : nullptr;
        // An index is accepted on a repeated field only. The type is null-checked above because a
        // location is sought one name at a time from whatever the step before left.
        if (!field || (indexed && !field->is_repeated()))
            return {};
        if (i + 1 == segments.size()) {
            location.container = type;
            location.field = field;
            // Tells "items[2]" from "items": both name the same field, but only the first is a
            // single element, and messageType() depends on the difference.
            location.element = indexed;
            return location;
        }
        // Only messages are passed through: a singular one, or an element of a list of them.
        if (!field->message_type() || (field->is_repeated() && !indexed))
            return {};
        type = field->message_type();
    }
    return {};
}

const QStringList &ConfigSchema::kinds()
{
    static const QStringList all = [] {
        QStringList names;
        // The table of kinds also has rows that do not belong to a field; only those marked
        // ofField are listed.
        for (const FieldKind &kind : fieldKinds) {
            if (kind.ofField)
                names.append(QLatin1String(kind.name));
        }
        return names;
    }();
    return all;
}

ConfigFieldKind ConfigSchema::fieldKind(const QString &kind) const
{
    ConfigFieldKind shown;
    // The leading colons pick the free function that looks up the row; without them the name would
    // mean this method. An unknown kind, or one without a control, gives the default description.
    const FieldKind *row = ::fieldKind(kind);
    if (!row || !row->control)
        return shown;
    shown.control = QLatin1String(row->control);
    shown.oneValue = row->editor == FieldKind::Value;
    shown.list = row->editor == FieldKind::List;
    shown.block = row->block;
    return shown;
}

QString ConfigSchema::kind(const FieldDescriptor *field)
{
    if (!field)
        return {};
    static QMutex mutex;
    static QHash<const FieldDescriptor *, QString> kinds;
    {
        // Released before the hints are fetched, so this lock is not held while fieldHints() takes
        // its own. Two threads may then work out the same kind at once, which does no harm as both
        // reach the same result.
        const QMutexLocker lock(&mutex);
        if (const auto known = kinds.constFind(field); known != kinds.constEnd())
            return *known;
    }
    const QJsonObject hints = fieldHints(field);
    QString kind = hints.value(QLatin1String("kind")).toString();
    // The order of precedence: a "kind" in the table wins, even for an obsolete field; then
    // "hidden": true; then the convention. "hidden": false does not bring back a field that the
    // convention hides.
    if (kind.isEmpty())
        kind = hints.value(QLatin1String("hidden")).toBool() ? QStringLiteral("hidden")
                                                              : conventionalKind(field);
    const QMutexLocker lock(&mutex);
    return *kinds.insert(field, kind);
}

// Makes a label from a field name in two steps: a known ending is cut or shortened and may yield a
// unit, then the rest is split into words. "holdDurationS" becomes "holdDuration" with the unit s,
// and reads "Hold Duration (s)".
QString ConfigSchema::readableName(const QString &name)
{
    QString base = name;
    QString unit;
    static const struct
    {
        QLatin1String suffix;
        QLatin1String replacement;
        QLatin1String unit;
    } suffixes[] = {
        { QLatin1String("ChannelId"), QLatin1String("Channel"), QLatin1String() },
        { QLatin1String("EventId"), QLatin1String("Event"), QLatin1String() },
        { QLatin1String("DurationS"), QLatin1String("Duration"), QLatin1String("s") },
        { QLatin1String("Seconds"), QLatin1String(), QLatin1String("s") },
        { QLatin1String("Ms"), QLatin1String(), QLatin1String("ms") },
        { QLatin1String("Hz"), QLatin1String(), QLatin1String("Hz") },
    };
    // The first ending that matches ends the search. Case counts in the suffix test below, so
    // "delayMs" loses its ending but "items" does not.
    for (const auto &rule : suffixes) {
        // "channelId" alone is the whole suffix, with a small first letter.
        if (base.size() == rule.suffix.size()
            && base.compare(rule.suffix, Qt::CaseInsensitive) == 0 && base.at(0).isLower()) {
            // A name that is nothing but a unit must not vanish: "seconds" has no replacement, so
            // it stays whole and gets no unit, while "durationS" becomes "Duration" with s.
            base = rule.replacement.isEmpty() ? base : QString(rule.replacement);
            unit = rule.replacement.isEmpty() ? QString() : QString(rule.unit);
            break;
        }
        if (base.size() > rule.suffix.size() && base.endsWith(rule.suffix)) {
            base.chop(rule.suffix.size());
            base += rule.replacement;
            unit = rule.unit;
            break;
        }
    }
    QString words;
    for (qsizetype i = 0; i < base.size(); ++i) {
        const QChar c = base.at(i);
        if (i > 0) {
            const QChar before = base.at(i - 1);
            // A word starts at a capital after anything but a capital, and at each change between
            // letters and digits: "channel2Name" gives "Channel 2 Name". A run of capitals stays
            // together.
            const bool newWord = (c.isUpper() && !before.isUpper() && before != u' ')
                    || (c.isDigit() && !before.isDigit()) || (c.isLetter() && before.isDigit());
            if (newWord)
                words += u' ';
        }
        words += i == 0 ? c.toUpper() : c;
    }
    words.replace(u'_', u' ');
    // An underscore before a capital leaves two spaces, its own and the one of the new word;
    // simplified() joins them, so "low_Level" reads "Low Level".
    words = words.simplified();
    if (!unit.isEmpty())
        words += QStringLiteral(" (") + unit + u')';
    return words;
}

// Splits a value name into words by inserting spaces, "MultiColour2" becoming "Multi Colour 2".
// Unlike readableName() it leaves the first letter and underscores alone and knows no units.
QString ConfigSchema::enumDisplayText(const QString &valueName)
{
    QString text = valueName;
    // Nothing to split in one letter, and at(0) below needs a text that is not empty.
    if (text.size() < 2)
        return text;
    QChar previous = text.at(0);
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool split = (c.isUpper() && !previous.isUpper()) ||
                (c.isNumber() && !previous.isNumber()) || (c.isLetter() && previous.isNumber());
        if (split) {
            text.insert(i, u' ');
            // The insertion moved the character one place on; stepping over the space keeps the
            // loop from looking at the same character twice.
            ++i;
        }
        previous = c;
    }
    return text;
}

QString ConfigSchema::label(const FieldDescriptor *field)
{
    if (!field)
        return {};
    const QString hinted = fieldHints(field).value(QLatin1String("label")).toString();
    // An empty label in the table counts as none, so a field falls back to its name made readable.
    return hinted.isEmpty() ? readableName(QString::fromStdString(field->name())) : hinted;
}

// The table's rules name the values of enumerations ("equals": "MultiColour"), as a reader of the
// table and of the schema knows them; the pages and the rules compare numbers.
QJsonObject ConfigSchema::numberedHints(QJsonObject hints, const FieldDescriptor *field,
                                        QStringList *errors)
{
    // The hints that hold a rule and so may name enumeration values. A new kind of rule that names
    // values has to be added here, or its names reach the comparing code as texts.
    static const QLatin1String ruleKeys[] = {
        QLatin1String("when"),     QLatin1String("enabledWhen"), QLatin1String("checkedWhen"),
        QLatin1String("required"), QLatin1String("rangeBy"),
    };
    // Gathered locally so that a caller may pass null for errors and still get the converted
    // hints.
    QStringList found;
    const Descriptor *owner = field->containing_type();
    for (const QLatin1String key : ruleKeys) {
        if (hints.contains(key))
            hints.insert(key, numberedRule(hints.value(key), owner, &found));
    }
    if (hints.contains(QLatin1String("sets")))
        hints.insert(QLatin1String("sets"), numberedSets(hints.value(QLatin1String("sets")), field, &found));
    if (errors)
        *errors += found;
    return hints;
}

QVariantMap ConfigSchema::hints(const FieldDescriptor *field)
{
    if (!field)
        return {};
    // The rules read them for every change of a document: converted once per field.
    static QMutex mutex;
    static QHash<const FieldDescriptor *, QVariantMap> converted;
    // fieldHints() takes its own mutex while this one is held. The order is this lock first, and
    // code under the other must not call back here.
    const QMutexLocker lock(&mutex);
    const auto found = converted.constFind(field);
    if (found != converted.constEnd())
        return *found;
    return *converted.insert(field, fieldHints(field).toVariantMap());
}

bool ConfigSchema::isSecret(const FieldDescriptor *field)
{
    // The convention calls every string "text", so a field is secret only where the table gives it
    // that kind.
    return field && kind(field) == QLatin1String("secret");
}

// Builds the map a page reads for one field. The path is passed in and stored as given, because a
// descriptor knows its name but not where in the document it was reached.
QVariantMap ConfigSchema::describe(const FieldDescriptor *field, const QString &path)
{
    if (!field)
        return {};
    QVariantMap info;
    // The table's further rules first; the derived entries below take precedence.
    const QJsonObject hints = fieldHints(field);
    for (auto it = hints.begin(); it != hints.end(); ++it)
        info.insert(it.key(), jsonValue(it.value()));
    const QString fieldKind = kind(field);
    info.insert(QStringLiteral("name"), QString::fromStdString(field->name()));
    info.insert(QStringLiteral("path"), path);
    info.insert(QStringLiteral("label"), label(field));
    info.insert(QStringLiteral("kind"), fieldKind);
    info.insert(QStringLiteral("typeName"), typeName(field));
    info.insert(QStringLiteral("repeated"), field->is_repeated());
    // True for everything but float and double, texts and messages included; it has a meaning only
    // together with a numeric kind.
    info.insert(QStringLiteral("integral"),
                field->cpp_type() != FieldDescriptor::CPPTYPE_FLOAT
                        && field->cpp_type() != FieldDescriptor::CPPTYPE_DOUBLE);
    info.insert(QStringLiteral("float32"), field->cpp_type() == FieldDescriptor::CPPTYPE_FLOAT);
    // A limit from the table was copied with the other hints above and must not be overwritten;
    // the type's own limit fills the gap.
    if (!hints.contains(QLatin1String("min")))
        info.insert(QStringLiteral("min"), defaultMinimum(field));
    if (!hints.contains(QLatin1String("max")))
        info.insert(QStringLiteral("max"), defaultMaximum(field));
    // An enumName in the table wins over the field's own type, so a field can take its choices
    // from another enumeration.
    if (fieldKind == QLatin1String("enum") && !hints.contains(QLatin1String("enumName")))
        info.insert(QStringLiteral("enumName"), typeName(field));
    return info;
}

QVariantList ConfigSchema::fields(ConfigRoot *root, const QString &messagePath) const
{
    QVariantList list;
    if (!root || !root->hasMessage())
        return list;
    // The type comes from the root's descriptor, so fields are described even when the list
    // element the path names does not exist.
    const Location location = locate(root->message()->GetDescriptor(), messagePath);
    const Descriptor *type = location.messageType();
    if (!type)
        return list;
    // Joined to each field's name: for "items[0]" the field name gets the path "items[0].name",
    // and for the root simply "name".
    const QString prefix = messagePath.isEmpty() ? QString() : messagePath + u'.';
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor *field = type->field(i);
        if (kind(field) == QLatin1String("hidden"))
            continue;
        list.append(describe(field, prefix + QString::fromStdString(field->name())));
    }
    return gatheredByGroup(list);
}

// Reorders without dropping or adding a field: with A and C in one group and B in none, A, B, C
// becomes A, C, B. Groups keep the order of their first fields, and members keep their order
// within the group.
QVariantList ConfigSchema::gatheredByGroup(const QVariantList &fields)
{
    // The fields of a group stand together where its first field stands, so that the group's
    // heading shows once above them all.
    const auto groupOf = [](const QVariant &field) {
        return field.toMap().value(QStringLiteral("group")).toString();
    };
    QVariantList gathered;
    QSet<QString> placed;
    for (const QVariant &field : fields) {
        const QString group = groupOf(field);
        if (group.isEmpty()) {
            gathered.append(field);
            continue;
        }
        // The first member already brought the whole group along, so the later ones are skipped
        // here.
        if (placed.contains(group))
            continue;
        placed.insert(group);
        for (const QVariant &member : fields) {
            if (groupOf(member) == group)
                gathered.append(member);
        }
    }
    return gathered;
}

// With names in only, the result follows their order and not the schema's; names that are unknown
// or hidden are passed over. exclude is applied last and so wins over only.
QVariantList ConfigSchema::chosenFields(ConfigRoot *root, const QString &messagePath,
                                        const QStringList &only, const QStringList &exclude) const
{
    const QVariantList all = fields(root, messagePath);
    const auto nameOf = [](const QVariant &field) {
        return field.toMap().value(QStringLiteral("name")).toString();
    };
    QVariantList chosen;
    if (only.isEmpty()) {
        chosen = all;
    } else {
        for (const QString &name : only) {
            const auto found = std::find_if(all.cbegin(), all.cend(), [&](const QVariant &field) {
                return nameOf(field) == name;
            });
            if (found != all.cend())
                chosen.append(*found);
        }
    }
    chosen.removeIf([&](const QVariant &field) { return exclude.contains(nameOf(field)); });
    return chosen;
}

// Finds the option that stands for a value, or -1. Both sides are first sorted into flag, number
// or text and compared only within one sort, since QVariant's own comparison may convert: the
// number 0 must not select the option false.
int ConfigSchema::optionIndex(const QVariantList &options, const QVariant &value) const
{
    enum Kind { None, Flag, Number, Text };
    const auto kindOf = [](const QVariant &v) {
        switch (v.typeId()) {
        case QMetaType::Bool:
            return Flag;
        case QMetaType::QString:
            return Text;
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            return None;
        default:
            return v.canConvert<double>() ? Number : None;
        }
    };
    // A value that is not set counts as false, so a choice with a false option shows that one.
    // Options without a value are not matched at all.
    const QVariant wanted = kindOf(value) == None ? QVariant(false) : value;
    for (qsizetype i = 0; i < options.size(); ++i) {
        const QVariant option = options.at(i).toMap().value(QStringLiteral("value"));
        const Kind kind = kindOf(option);
        if (kind == None || kind != kindOf(wanted))
            continue;
        // Numbers are compared as doubles, so an int 2 finds an option that holds 2.0.
        if (kind == Number ? option.toDouble() == wanted.toDouble() : option == wanted)
            return int(i);
    }
    return -1;
}

QVariantMap ConfigSchema::field(ConfigRoot *root, const QString &path) const
{
    if (!root || !root->hasMessage())
        return {};
    const Location location = locate(root->message()->GetDescriptor(), path);
    // The empty path is valid but names the root and no field, so it gives an empty map, like a
    // path that cannot be resolved.
    return location.field ? describe(location.field, path) : QVariantMap();
}

QVariantMap ConfigSchema::messageHints(ConfigRoot *root, const QString &path) const
{
    if (!root || !root->hasMessage())
        return {};
    const Location location = locate(root->message()->GetDescriptor(), path);
    const Descriptor *type = location.messageType();
    // A list named without an index has no single message, yet its hints are those of its
    // elements; this makes them available while the list is still empty.
    if (!type && location.field && location.field->is_repeated())
        type = location.field->message_type();
    if (!type)
        return {};
    QVariantMap hints = messageHintsOf(type).toVariantMap();
    // The field entries are the raw ones from the table, with names not yet numbered; fields()
    // gives them in their converted form.
    hints.remove(QStringLiteral("fields"));
    hints.insert(QStringLiteral("typeName"), QString::fromStdString(type->name()));
    return hints;
}

QVariantList ConfigSchema::problems(ConfigRoot *root, const QStringList &paths) const
{
    QVariantList list;
    if (!root || !root->hasMessage())
        return list;
    // The checking is done by the rules; here each problem only becomes a plain map that a page
    // can read by key.
    for (const ConfigRules::Problem &problem : ConfigRules::problems(*root->message(), paths)) {
        list.append(QVariantMap { { QStringLiteral("path"), problem.path },
                                  { QStringLiteral("label"), problem.label },
                                  { QStringLiteral("reason"), problem.reason } });
    }
    return list;
}

// Brings a path to the schema's own spelling: if the schema has items and channelId,
// "Items[2].ChannelID" becomes "items[2].channelId". It is all or nothing: if one name is unknown,
// the path comes back as it was given.
QString ConfigSchema::schemaPath(ConfigRoot *root, const QString &path) const
{
    if (!root || !root->hasMessage() || path.isEmpty())
        return path;
    const Descriptor *type = root->message()->GetDescriptor();
    QStringList segments = path.split(u'.');
    for (QString &segment : segments) {
        const qsizetype bracket = segment.indexOf(u'[');
        const QString name = bracket < 0 ? segment : segment.left(bracket);
        // The exact name is tried first, since names that differ only in case share one lowercase
        // form.
        const FieldDescriptor *field = type ? type->FindFieldByName(name.toStdString()) : nullptr;
        if (!field && type)
            field = type->FindFieldByLowercaseName(name.toLower().toStdString());
        if (!field)
            return path;
        // The index, brackets included, is cut from the old segment before the assignment replaces
        // it, so it survives unchanged.
        segment = QString::fromStdString(field->name()) + (bracket < 0 ? QString() : segment.mid(bracket));
        type = field->message_type();
    }
    return segments.join(u'.');
}

// Returns an empty text for an unknown enumeration and for a number it does not define, so the
// caller can tell that there is nothing to show.
QString ConfigSchema::enumValueText(ConfigRoot *root, const QString &enumName, int number)
{
    const google::protobuf::EnumDescriptor *enumeration = findEnum(root, enumName);
    const google::protobuf::EnumValueDescriptor *value =
            enumeration ? enumeration->FindValueByNumber(number) : nullptr;
    return value ? enumLabel(value) : QString();
}

QString ConfigSchema::enumText(ConfigRoot *root, const QString &enumName, int number) const
{
    return enumValueText(root, enumName, number);
}

QVariantList ConfigSchema::enumOptions(ConfigRoot *root, const QString &enumName) const
{
    QVariantList options;
    const google::protobuf::EnumDescriptor *enumeration = findEnum(root, enumName);
    // The options follow the order of declaration. The test for null sits in the loop's condition,
    // so an unknown enumeration simply gives an empty list.
    for (int i = 0; enumeration && i < enumeration->value_count(); ++i) {
        const google::protobuf::EnumValueDescriptor *value = enumeration->value(i);
        options.append(QVariantMap { { QStringLiteral("number"), value->number() },
                                     { QStringLiteral("text"), enumLabel(value) } });
    }
    return options;
}

// Two numbers are the same if they read the same at the given places: 0.1 + 0.2 and 0.3 both read
// "0.30" at two places. This avoids a tolerance, which could call numbers equal that a page shows
// differently.
bool ConfigSchema::sameNumber(double a, double b, int places) const
{
    // Without places, or with an infinity or NaN, there is no fixed text to compare; NaN then
    // equals nothing, itself included.
    if (places < 0 || !std::isfinite(a) || !std::isfinite(b))
        return a == b;
    // As the number reads at the places, exactly as a page writes it; zero has no sign there.
    const auto text = [places](double number) {
        QString fixed = QString::number(number, 'f', places);
        // True when all digits are zeros: "-0.00" has five characters and three zeros, the other
        // two being sign and point; "-0" has no point, so only the sign is taken off the count.
        // Without this, -0.004 and 0 would differ at two places.
        if (fixed.startsWith(u'-') && fixed.count(u'0') == fixed.size() - (places > 0 ? 2 : 1))
            fixed.remove(0, 1);
        return fixed;
    };
    return text(a) == text(b);
}

QString ConfigSchema::enumLabel(const google::protobuf::EnumValueDescriptor *value)
{
    if (!value)
        return {};
    const QString name = QString::fromStdString(value->name());
    // Looked up by the enumeration's short name and then the value's name; a missing or empty
    // entry falls back to the value name split into words.
    const QString hinted = enumHintTable()
                                   .value(QString::fromStdString(value->type()->name()))
                                   .toObject()
                                   .value(name)
                                   .toString();
    return hinted.isEmpty() ? enumDisplayText(name) : hinted;
}

// The document as read, with enumeration values still named; the numbered form is built per field
// by numberedHints().
QJsonObject ConfigSchema::hints()
{
    return hintDocument();
}

// Collects every text that may need translating, in two passes: first the labels reached by
// walking the message types from the roots, then the texts written in the table, whether or not a
// root leads to their message.
QStringList ConfigSchema::shownTexts(const QList<const Descriptor *> &roots)
{
    QSet<QString> texts;
    // The set drops repeated texts. Blank ones are left out, but the others are stored untrimmed,
    // because a translation is looked up by the exact text.
    const auto add = [&texts](const QString &text) {
        if (!text.trimmed().isEmpty())
            texts.insert(text);
    };

    // The fields the editors show, and the values of the enumerations among them.
    QSet<const Descriptor *> seen;
    QList<const Descriptor *> pending = roots;
    while (!pending.isEmpty()) {
        const Descriptor *type = pending.takeFirst();
        // Message types may contain themselves or be used in many places; without the record of
        // those seen the walk would not end. Null roots are passed over.
        if (!type || seen.contains(type))
            continue;
        seen.insert(type);
        for (int i = 0; i < type->field_count(); ++i) {
            const FieldDescriptor *field = type->field(i);
            // The message behind a hidden field is not followed either, so a type used only there
            // adds no labels in this pass.
            if (kind(field) == QLatin1String("hidden"))
                continue;
            add(label(field));
            if (field->message_type())
                pending.append(field->message_type());
            const google::protobuf::EnumDescriptor *enumeration = field->enum_type();
            for (int v = 0; enumeration && v < enumeration->value_count(); ++v)
                add(enumLabel(enumeration->value(v)));
        }
    }

    // The table's own texts, of every message it names.
    static const QRegularExpression plainToken(
            QStringLiteral("\\{[A-Za-z0-9_]+(:[A-Za-z0-9_]+)?\\}"));
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    // The hints that hold a text to be read by the user. A new one must be added here to be
    // collected.
    static const QLatin1String textKeys[] = {
        QLatin1String("label"),       QLatin1String("addText"),    QLatin1String("removeText"),
        QLatin1String("clearText"),   QLatin1String("zeroText"),   QLatin1String("placeholder"),
        QLatin1String("help"),        QLatin1String("inputLabel"), QLatin1String("outputLabel"),
        QLatin1String("maxTip"),      QLatin1String("group"),      QLatin1String("patternText"),
    };
    const QJsonObject &messages = hintTable();
    for (auto message = messages.begin(); message != messages.end(); ++message) {
        const QJsonObject messageHints = message.value().toObject();
        // A title that is only values ("{name}", "{lat}, {long}") has nothing to translate.
        const QString title = messageHints.value(QLatin1String("title")).toString();
        // remove() changes the text it is called on, so it works on a copy and the title is added
        // whole. "Item {name}" leaves letters behind and is kept; "{lat}, {long}" leaves only a
        // comma and a space.
        if (QString(title).remove(plainToken).contains(letter))
            add(title);
        const QJsonObject fields = messageHints.value(QLatin1String("fields")).toObject();
        for (auto field = fields.begin(); field != fields.end(); ++field) {
            const QJsonObject hints = field.value().toObject();
            for (const QLatin1String key : textKeys)
                add(hints.value(key).toString());
            for (const QJsonValue option : hints.value(QLatin1String("options")).toArray())
                add(option.toObject().value(QLatin1String("text")).toString());
            const QJsonObject fieldLabels = hints.value(QLatin1String("fieldLabels")).toObject();
            for (auto label = fieldLabels.begin(); label != fieldLabels.end(); ++label)
                add(label.value().toString());
        }
    }
    const QJsonObject &enums = enumHintTable();
    for (auto enumeration = enums.begin(); enumeration != enums.end(); ++enumeration) {
        const QJsonObject values = enumeration.value().toObject();
        for (auto value = values.begin(); value != values.end(); ++value)
            add(value.value().toString());
    }

    // The order of a QSet may differ from run to run; sorting gives the same list for the same
    // texts.
    QStringList sorted(texts.begin(), texts.end());
    sorted.sort();
    return sorted;
}

#include "moc_configschema.cpp"
