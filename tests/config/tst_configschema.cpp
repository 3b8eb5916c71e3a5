/*
 * Tests a JSON table of interface hints against the protobuf messages and enumerations it
 * describes, and tests what ConfigSchema makes of it: numbered rules, field kinds, labels and
 * texts for translation. Helpers in the unnamed namespace walk the descriptors, resolve the
 * table's paths and return problems as strings, so a sweep can gather them and fail once with the
 * whole list. The slots are either such sweeps, over the table or over the message types reachable
 * from the two root documents, or data-driven cases fed by the matching _data slot. The test class
 * holds no state of its own, so no slot relies on another having run.
 */
#include "configenumlistmodel.h"
#include "configroot.h"
#include "configrules.h"
#include "configschema.h"
#include "constants.pb.h"
#include "messages_dash.pb.h"

#include <google/protobuf/descriptor.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using google::protobuf::Descriptor;
using google::protobuf::EnumDescriptor;
using google::protobuf::EnumValueDescriptor;
using google::protobuf::FieldDescriptor;

namespace {

// What the section editors understand of a message's entry and of a field's entry in the table.
const QSet<QString> messageKeys = { "fields", "title", "new", "file", "newLists" };
// A key outside this set is reported by everyHintNamesASchemaField, so a new hint key has to be
// entered here before the table may use it. Being listed only makes the name known; checks on what
// a key holds are written one by one in that test.
const QSet<QString> fieldKeys = {
    "label",        "hidden",     "kind",        "when",        "enabledWhen",   "min",
    "max",          "decimals",   "step",        "options",     "sets",          "help",
    "group",        "tab",        "fields",      "fieldLabels", "addText",       "removeText",
    "clearText",    "zeroText",   "placeholder", "inputLabel",  "outputLabel",   "maxTip",
    "maxCount",     "fixedCount", "developer",   "readOnly",    "hexDigits",     "pattern",
    "defaultValue", "rangeBy",    "minField",    "maxField",    "excludeValues", "enumName",
    "layout",       "notBelow",   "notAbove",    "required",    "unique",        "checkedWhen",
    "patternText",  "unsetAllowed", "indexList",  "indexKey",     "fallback",    "fieldWhen",
    "exclusive",    "keyStep",      "unitOf",     "unitDelta",   "identifier",
};
// ruleProblems looks into the operands of equals, notEquals, in, notIn and ranges; nonZero, truthy
// and falsy are accepted by name alone.
const QSet<QString> ruleKeys = { "field", "equals",  "notEquals", "in",
                                 "notIn", "nonZero", "truthy",    "falsy",  "ranges" };
// The keys one element of a "sets" list may hold. In the sweep, whenValue and whenNotValue are
// checked as operands of the field that owns the set, and path as a path from that field's
// message.
const QSet<QString> setKeys = { "path",         "value",      "whenValue",
                                "whenNotValue", "onlyIfZero", "variableNameOfValue" };
// number, kindBits, bits and the entries inside bitsIn must be strings that parse as whole
// numbers, and the keys of bitsIn must name lists. from, across, next and onlyCopies are checked
// by name only.
const QSet<QString> identifierKeys = { "from", "number", "kindBits", "bits", "bitsIn", "across",
                                       "next", "onlyCopies" };

// Going through a generated message gives the pool its own file was built in. A type found here by
// name is therefore the same pointer as the one reached by walking fields, which matters because
// the helpers compare descriptors by address.
const google::protobuf::DescriptorPool *pool()
{
    return api::DashFunctionConfig::descriptor()->file()->pool();
}

// The table writes names without a package, so "GaugeConfig" is looked up as "api.GaugeConfig". An
// unknown name gives null, which the caller has to test before use.
const Descriptor *messageNamed(const QString &name)
{
    return pool()->FindMessageTypeByName("api." + name.toStdString());
}

// Every message type that holds a field of the given type.
QList<const Descriptor *> holdersOf(const Descriptor *type)
{
    // Breadth-first from the two root messages, with pending as the queue. A type that neither
    // root reaches is not found as a holder.
    QList<const Descriptor *> holders;
    QSet<const Descriptor *> seen;
    QList<const Descriptor *> pending { api::DashFunctionConfig::descriptor(),
                                        api::DashDeviceConfig::descriptor() };
    while (!pending.isEmpty()) {
        const Descriptor *message = pending.takeFirst();
        // A type can be reached through several fields, or contain itself; without this test the
        // walk would repeat work or never end.
        if (seen.contains(message))
            continue;
        seen.insert(message);
        for (int i = 0; i < message->field_count(); ++i) {
            // Null for a scalar or enumeration field, which leads to no further message.
            const Descriptor *inner = message->field(i)->message_type();
            if (!inner)
                continue;
            // Each message is visited once, but it may have several fields of the wanted type,
            // hence the second test.
            if (inner == type && !holders.contains(message))
                holders.append(message);
            pending.append(inner);
        }
    }
    return holders;
}

// Whether a path of the table ("type", "typeConfig.type", "../hwConfig.range") leads to a field
// from the message type: each leading "../" climbs to a message that holds it.
bool resolves(const Descriptor *type, QString path)
{
    // A path with no climb left goes to ConfigSchema::locate whole, dots included.
    if (!path.startsWith(QLatin1String("../")))
        return ConfigSchema::locate(type, path).field != nullptr;
    // Removes one "../" and leaves any further climb to the recursion: "../../hwConfig.pullup"
    // becomes "../hwConfig.pullup" for each holder, then "hwConfig.pullup" for each holder of
    // those. The path gets shorter at each step, so the recursion ends even where messages hold
    // each other.
    path.remove(0, 3);
    // One holder from which the path works is enough. A path that fails from the other holders is
    // not a problem, since a message can be used in several places.
    for (const Descriptor *holder : holdersOf(type)) {
        if (resolves(holder, path))
            return true;
    }
    return false;
}

// The field a path of the table leads to, as `resolves` finds it.
const FieldDescriptor *fieldAt(const Descriptor *type, QString path)
{
    if (!path.startsWith(QLatin1String("../")))
        return ConfigSchema::locate(type, path).field;
    path.remove(0, 3);
    for (const Descriptor *holder : holdersOf(type)) {
        // The first match counts, in the order holdersOf met the holders, and its type is the one
        // the operands are then checked against.
        if (const FieldDescriptor *field = fieldAt(holder, path))
            return field;
    }
    return nullptr;
}

// A rule over an enumeration names its values, as the schema spells them; over a number it gives
// numbers. `numbered` is the same rule as the pages and the rules read it: each name its number.
QStringList operandProblems(const FieldDescriptor *reads, const QJsonValue &operand,
                            const QJsonValue &numbered, const QString &where)
{
    // Null both when no field was found and when the field is not an enumeration, so either case
    // is treated as a rule over plain numbers.
    const EnumDescriptor *enumeration = reads ? reads->enum_type() : nullptr;
    if (!enumeration) {
        // A number or a boolean passes; a string or an absent value is a problem. The numbered
        // form is not compared here, as there is no name to translate.
        return operand.isDouble() || operand.isBool() ? QStringList()
                                                      : QStringList(where + ": a rule over a "
                                                                    "number names a value");
    }
    // toString() gives an empty string for an operand that is not a string, so a number written
    // where a name belongs is refused by the test below, even if the enumeration has a value with
    // that number.
    const auto *value = enumeration->FindValueByName(operand.toString().toStdString());
    if (!operand.isString() || !value) {
        // QJsonDocument takes an array or an object at its top, so the operand is wrapped in an
        // array to be printed. A misspelt name shows in the message as ["Txet"].
        return { where + ": a rule names no value of " +
                 QString::fromStdString(enumeration->name()) + ": " +
                 QString::fromUtf8(QJsonDocument(QJsonArray { operand }).toJson(QJsonDocument::Compact)) };
    }
    // The default of -1 makes a missing or non-numeric counterpart differ from any value not
    // itself numbered -1. For "Text" of GaugeType the numbered form has to hold 6.
    if (numbered.toInt(-1) != value->number())
        return { where + ": the pages read " + operand.toString() + " as another number" };
    return {};
}

// The problems of one rule (or list of rules) of "when" or "enabledWhen".
QStringList ruleProblems(const Descriptor *type, const QJsonValue &rule, const QString &where,
                         const QJsonValue &numbered)
{
    QStringList problems;
    // A list is paired with its numbered form by position, so both must keep the same order. An
    // element missing from the numbered list reads as undefined, and a named operand in it is then
    // reported as a mismatch.
    if (rule.isArray()) {
        const QJsonArray rules = rule.toArray();
        for (qsizetype i = 0; i < rules.size(); ++i)
            problems += ruleProblems(type, rules.at(i), where, numbered.toArray().at(i));
        return problems;
    }
    const QJsonObject object = rule.toObject();
    const QJsonObject numberedObject = numbered.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!ruleKeys.contains(it.key()))
            problems += where + ": unknown rule key " + it.key();
    }
    const QString path = object.value(QLatin1String("field")).toString();
    if (!resolves(type, path)) {
        // With no field there is no type to check the operands against, so the rule ends here with
        // the problems found so far.
        problems += where + ": rule reads no field " + path;
        return problems;
    }
    const FieldDescriptor *reads = fieldAt(type, path);
    // The contains test matters: an absent key would reach operandProblems as an undefined operand
    // and be refused, although a rule need not have either key.
    for (const char *key : { "equals", "notEquals" }) {
        if (object.contains(QLatin1String(key)))
            problems += operandProblems(reads, object.value(QLatin1String(key)),
                                        numberedObject.value(QLatin1String(key)), where);
    }
    for (const char *key : { "in", "notIn" }) {
        // An absent key gives an empty list and the loop does nothing, so these two need no
        // contains test.
        const QJsonArray operands = object.value(QLatin1String(key)).toArray();
        for (qsizetype i = 0; i < operands.size(); ++i)
            problems += operandProblems(reads, operands.at(i),
                                        numberedObject.value(QLatin1String(key)).toArray().at(i),
                                        where);
    }
    // The keys of "ranges" are values of the field the rule reads, and each entry is what applies
    // at that value. Here the operands to check are therefore the keys and not the entries.
    const QJsonObject ranges = object.value(QLatin1String("ranges")).toObject();
    const QJsonObject numberedRanges = numberedObject.value(QLatin1String("ranges")).toObject();
    for (auto range = ranges.begin(); range != ranges.end(); ++range) {
        bool isNumber = false;
        // JSON keys are strings, so one that parses as a whole number is turned back into a
        // number: "3" becomes 3, which suits a field of numbers and is refused for an enumeration.
        // A name such as "High15V" stays a string and is looked up.
        const int number = range.key().toInt(&isNumber);
        const QJsonValue operand = isNumber ? QJsonValue(number) : QJsonValue(range.key());
        // The pages look a range up by the number the field holds.
        QString numberedKey;
        // The numbered object no longer holds the name, so its key is found through an equal
        // entry. This pairing relies on the entries of one rule being different from each other.
        for (auto read = numberedRanges.begin(); read != numberedRanges.end(); ++read) {
            if (read.value() == range.value())
                numberedKey = read.key();
        }
        problems += operandProblems(reads, operand, QJsonValue(numberedKey.toInt()), where);
    }
    return problems;
}

// The enumerations whose values the pages show under their names split into words, and under
// nothing else.
const QStringList shownByName {
    "BrightnessMode",        "HysteresisType",        "TxCanTriggerType", "ConditionComparison",
    "ConditionLogic",        "LogRate",               "GaugeHAlignment",  "GaugeVAlignment",
    "GaugeType",             "GaugeDirection",        "GaugeAngularDirection",
    "GaugeMapping",          "SignalEndianness",      "AnalogChType",     "AnalogHwPullup",
    "AnalogHwRange",         "SerialDecodeMode",      "GaugeColourType",
    "StartupTrackFileMethod", "StartupLocationMethod", "SwitchInputType", "TimerResetMode",
    "SectorLineType",        "RateSlow",              "RateFast",         "TelemetryDataMode",
    "CanBitRate",
};

// The fields a list title's template reads: "{name|New}", "{channel:channelId}", "{arrow:a:b}",
// "{when:enabled: (On)}"; "row" and "row1" are the element's place.
QStringList titleFields(const QString &title)
{
    QStringList fields;
    // Captures up to three words joined by colons after the opening brace. No closing brace is
    // asked for, so fallback text stays out of the match: "{name|New}" gives name alone, and
    // "{when:enabled: (On)}" gives when and enabled, because a space cannot begin the third word.
    static const QRegularExpression token(QStringLiteral("\\{([A-Za-z0-9_]+)(?::([A-Za-z0-9_]+))?"
                                                         "(?::([A-Za-z0-9_]+))?"));
    // A first word in this set is an operation, and the field it reads comes after the colon. Any
    // other first word is itself the field, apart from row and row1.
    static const QSet<QString> ops = { "channel", "event", "hex",  "hex2",  "named",
                                       "arrow",   "when",  "unless" };
    for (auto match = token.globalMatch(title); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        const QString first = m.captured(1);
        if (!ops.contains(first)) {
            if (first != QLatin1String("row") && first != QLatin1String("row1"))
                fields += first;
            continue;
        }
        fields += m.captured(2);
        // Only arrow reads two fields: "{arrow:a:b}" adds a and b. For the other operations a
        // third word may be captured too, as On in "{when:enabled:On}", but it is text and must
        // not be looked up as a field.
        if (first == QLatin1String("arrow"))
            fields += m.captured(3);
    }
    return fields;
}


// A field of the message, or with a leading "../" a field of a message of the same file that
// holds this one.
bool namesField(const Descriptor *type, const QString &name)
{
    if (!name.startsWith(QLatin1String("../")))
        return type->FindFieldByName(name.toStdString());
    // Just one climb is understood here, and what follows it must be a plain field name; the
    // longer and dotted paths that resolves follows are refused.
    const std::string outer = name.mid(3).toStdString();
    const google::protobuf::FileDescriptor *file = type->file();
    // Unlike holdersOf, this looks through the top-level messages of the type's own .proto file,
    // whether or not a root document reaches them.
    for (int i = 0; i < file->message_type_count(); ++i) {
        const Descriptor *parent = file->message_type(i);
        for (int f = 0; f < parent->field_count(); ++f) {
            // Both conditions must be met by the same message: it holds this type, and it has the
            // outer field beside it.
            if (parent->field(f)->message_type() == type && parent->FindFieldByName(outer))
                return true;
        }
    }
    return false;
}

}

/// The schema's table of the pages' texts and rules against the schema itself, the labels of the
/// enumeration values, and the texts the translation catalogues take from them.
class TestConfigSchema : public QObject
{
    Q_OBJECT

private slots:
    void everyHintNamesASchemaField();
    // Qt Test calls a slot with the _data suffix first, then runs the slot of the same name once
    // for each row added. A renamed test therefore has to be renamed in both places.
    void rulesOfTheTable_data();
    void rulesOfTheTable();
    void setsNameTheirValues_data();
    void setsNameTheirValues();
    void everyFieldHasAKnownKind();
    void kindsOfTheTable_data();
    void kindsOfTheTable();
    void everyEnumerationLabelNamesAValue();
    void everyShownEnumerationValueHasALabel();
    void enumerationsShownByName_data();
    void enumerationsShownByName();
    void enumerationTexts_data();
    void enumerationTexts();
    void shownTexts_data();
    void shownTexts();
    void overlayEditorLabels_data();
    void overlayEditorLabels();
};

// The pages ask the schema whether a field's rule holds, with the values of the fields it reads:
// the table's named values against the numbers the document holds.
void TestConfigSchema::rulesOfTheTable_data()
{
    // field is written "Message.field" and rule is the hint to read from it. values holds what a
    // document would answer for each path the rule asks about, and holds is the expected outcome.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<bool>("holds");

    const QString bands = QStringLiteral("GaugeConfigBar.midLowerValue");
    QTest::newRow("named value held") << bands << "when" << QVariantMap { { "colourType", 1 } } << true;
    QTest::newRow("another value") << bands << "when" << QVariantMap { { "colourType", 0 } } << false;
    // The map has no colourType, so the rule is given an invalid QVariant. The row expects it to
    // be read as the enumeration's first value, so that an untouched message behaves like one with
    // its defaults written out.
    QTest::newRow("unset reads as the first value")
            << QStringLiteral("GaugeConfigBar.colour") << "when" << QVariantMap() << true;
    const QString channel = QStringLiteral("GaugeConfig.channelId");
    // This row and the next two go together. Type 1 is outside the named values and the rule
    // holds, type 2 is one of them and it fails, and an unset type fails as well because it reads
    // as a value on that list.
    QTest::newRow("not among named values") << channel << "when" << QVariantMap { { "type", 1 } } << true;
    QTest::newRow("among named values") << channel << "when" << QVariantMap { { "type", 2 } } << false;
    QTest::newRow("unset among them") << channel << "when" << QVariantMap() << false;
    QTest::newRow("in named values")
            << QStringLiteral("SwitchInput.rangeHysteresis") << "when" << QVariantMap { { "type", 3 } } << true;
    // Two rules, one reading the message that holds this one.
    const QString range = QStringLiteral("AnalogConfigHwConfig.range");
    // A list of rules holds only if each rule does. This row and the next differ in
    // "../typeConfig.type" alone, 0 against 2, and that turns the result. The key in the map is
    // spelt as the rule spells its path, climb included, because it is looked up without being
    // resolved.
    QTest::newRow("both of two rules")
            << range << "when" << QVariantMap { { "type", 1 }, { "../typeConfig.type", 0 } } << true;
    QTest::newRow("one of two rules")
            << range << "when" << QVariantMap { { "type", 1 }, { "../typeConfig.type", 2 } } << false;
    QTest::newRow("enabled by a named value")
            << QStringLiteral("GeoLine.eventId") << "enabledWhen" << QVariantMap { { "lineType", 100 } } << true;
    // A field with no such hint yields an invalid condition, and that has to count as holding;
    // otherwise fields without a rule would disappear from the pages.
    QTest::newRow("no rule") << QStringLiteral("GaugeConfigBar.minValue") << "when" << QVariantMap() << true;
    // Read two messages up, from the divider to the input's pull-up.
    const QString external = QStringLiteral("ResistanceType.pullUpResistance");
    QTest::newRow("external pull-up with the internal one off")
            << external << "when" << QVariantMap { { "../../hwConfig.pullup", 0 } } << true;
    QTest::newRow("external pull-up with the internal one on")
            << external << "when" << QVariantMap { { "../../hwConfig.pullup", 1 } } << false;
}

void TestConfigSchema::rulesOfTheTable()
{
    QFETCH(QString, field);
    QFETCH(QString, rule);
    QFETCH(QVariantMap, values);
    QFETCH(bool, holds);
    // A row's "GaugeConfig.channelId" splits into the message, first, and the field, last.
    const QStringList parts = field.split(u'.');
    const Descriptor *type = messageNamed(parts.first());
    // QVERIFY leaves the slot when it fails, so the lookup on the next line runs only with a
    // message found.
    QVERIFY(type);
    const FieldDescriptor *descriptor = type->FindFieldByName(parts.last().toStdString());
    QVERIFY(descriptor);
    // A descriptor's hints carry numbers where the table has names, which is why the rows can give
    // plain numbers.
    const QVariant condition = ConfigSchema::hints(descriptor).value(rule);
    // The lambda takes the place of a document: it answers a path with the row's value, and a path
    // the row leaves out with an invalid QVariant.
    QCOMPARE(ConfigRules::holds(condition, [&values](const QString &name) { return values.value(name); }),
             holds);
}

void TestConfigSchema::setsNameTheirValues_data()
{
    // sets is the list as the table would write it and numbered the list expected back, both as
    // JSON text. errors has to match in wording, number and order.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("sets");
    QTest::addColumn<QString>("numbered");
    QTest::addColumn<QStringList>("errors");

    // Only the condition is translated, Text to 6. The 24 is written to a field of numbers and
    // stays as it is.
    QTest::newRow("a value of the field's enumeration")
            << "GaugeConfig.type"
            << R"([ { "whenValue": "Text", "path": "textConfig.pixelSize", "value": 24 } ])"
            << R"([ { "whenValue": 6, "path": "textConfig.pixelSize", "value": 24 } ])"
            << QStringList();
    // The two names belong to different enumerations: whenNotValue to that of the owning field,
    // and value to that of the field at the end of path, here one message up. Resistance becomes 1
    // in the first, and High15V becomes 1 in the second.
    QTest::newRow("values of two enumerations, one beyond the message")
            << "AnalogConfigInputType.type"
            << R"([ { "whenNotValue": "Resistance", "path": "../hwConfig.range", "value": "High15V" } ])"
            << R"([ { "whenNotValue": 1, "path": "../hwConfig.range", "value": 1 } ])"
            << QStringList();
    // category holds text, so "User" must come back unchanged and not be looked up as the name of
    // an enumeration value.
    QTest::newRow("a text written to a text")
            << "ChannelProperties.name" << R"([ { "path": "category", "value": "User" } ])"
            << R"([ { "path": "category", "value": "User" } ])" << QStringList();
    // A condition on a plain number, in a set that writes no value of its own, passes through
    // untouched.
    QTest::newRow("a number of a field of numbers")
            << "MathVariable.channelId" << R"([ { "whenNotValue": 0, "path": "name" } ])"
            << R"([ { "whenNotValue": 0, "path": "name" } ])" << QStringList();
    // Refused, and left out rather than answering to a number it does not mean.
    QTest::newRow("a name the enumeration lacks")
            << "GaugeConfig.type"
            << R"([ { "whenValue": "Txet", "path": "textConfig.pixelSize", "value": 24 },
                    { "whenValue": "Time", "path": "timeConfig.pixelSize", "value": 24 } ])"
            << R"([ { "whenValue": 7, "path": "timeConfig.pixelSize", "value": 24 } ])"
            << QStringList { "The schema hint table's \"sets\" of GaugeConfig.type names no value "
                             "of GaugeType: Txet" };
    // MathVariable.channelId has no enumeration in which "None" could be found, so the element is
    // refused and the list comes back empty. The error wording differs from that of a misspelt
    // name.
    QTest::newRow("a name for a field of numbers")
            << "MathVariable.channelId" << R"([ { "whenNotValue": "None", "path": "name" } ])"
            << "[]"
            << QStringList { "The schema hint table's \"sets\" of MathVariable.channelId names a "
                             "value, but MathVariable.channelId holds no enumeration: None" };
    // Here the condition is a valid name and the written value is not. The whole element goes, not
    // just its value, as half a set would write something else than the table says.
    QTest::newRow("a written name the enumeration lacks")
            << "AnalogConfigHwConfig.pullup"
            << R"([ { "whenValue": "_1kInternal", "path": "range", "value": "Low3V" } ])" << "[]"
            << QStringList { "The schema hint table names a value no enumeration of "
                             "AnalogConfigHwConfig has: Low3V" };
}

// The table names the values of enumerations a "sets" rule answers to and writes; the schema's
// loader numbers them and refuses a name the enumeration lacks.
void TestConfigSchema::setsNameTheirValues()
{
    QFETCH(QString, field);
    QFETCH(QString, sets);
    QFETCH(QString, numbered);
    QFETCH(QStringList, errors);
    const QStringList parts = field.split(u'.');
    const Descriptor *type = messageNamed(parts.first());
    QVERIFY(type);
    const FieldDescriptor *descriptor = type->FindFieldByName(parts.last().toStdString());
    QVERIFY(descriptor);
    QJsonParseError error;
    const QJsonDocument table = QJsonDocument::fromJson(sets.toUtf8(), &error);
    // A slip in a row's JSON would otherwise read as an empty list, and would even match a row
    // that expects "[]".
    QVERIFY2(table.isArray(), qPrintable(error.errorString()));
    QStringList found;
    // The list is put under "sets" to give it the shape of a field's whole hint entry. The
    // descriptor supplies the enumeration that the conditions name, and found collects the
    // refusals for the comparison below.
    const QJsonObject read = ConfigSchema::numberedHints(
            QJsonObject { { QStringLiteral("sets"), table.array() } }, descriptor, &found);
    QCOMPARE(read.value(QLatin1String("sets")).toArray(),
             QJsonDocument::fromJson(numbered.toUtf8()).array());
    QCOMPARE(found, errors);
}

// Sweeps the whole table, comparing it as written with the form the loader returns. A message
// entry is checked for its keys, the values of a new element and its title, then each field entry
// for its keys, kind, rules, sets and the hints that name other fields. Problems are gathered and
// reported together, so one run shows them side by side.
void TestConfigSchema::everyHintNamesASchemaField()
{
    const QJsonObject messages = ConfigSchema::hints().value(QLatin1String("messages")).toObject();
    // If the table failed to load or lost most of its entries, the loop would have little to check
    // and the test would pass. The bound only guards against that and need not follow the real
    // count.
    QVERIFY(messages.size() > 50);
    QStringList problems;
    for (auto message = messages.begin(); message != messages.end(); ++message) {
        const Descriptor *type = messageNamed(message.key());
        if (!type) {
            // Without the type nothing inside the entry can be checked, so the sweep goes on to
            // the next message.
            problems += message.key() + ": no such message";
            continue;
        }
        const QJsonObject entry = message.value().toObject();
        for (auto key = entry.begin(); key != entry.end(); ++key) {
            if (!messageKeys.contains(key.key()))
                problems += message.key() + ": unknown key " + key.key();
        }
        // The keys of "new" are paths from the message and may lead into nested ones. What is
        // written to them is not checked here.
        const QJsonObject fresh = entry.value(QLatin1String("new")).toObject();
        for (auto value = fresh.begin(); value != fresh.end(); ++value) {
            if (!resolves(type, value.key()))
                problems += message.key() + ": a new element sets no field " + value.key();
        }
        // A title reads the element's own fields, so a direct lookup is used instead of resolves.
        // The token pattern takes neither dots nor slashes, which leaves no way to write a path in
        // a title.
        for (const QString &field : titleFields(entry.value(QLatin1String("title")).toString())) {
            if (!type->FindFieldByName(field.toStdString()))
                problems += message.key() + ": the title reads no field " + field;
        }

        const QJsonObject fields = entry.value(QLatin1String("fields")).toObject();
        for (auto field = fields.begin(); field != fields.end(); ++field) {
            const QString where = message.key() + u'.' + field.key();
            const FieldDescriptor *descriptor = type->FindFieldByName(field.key().toStdString());
            if (!descriptor) {
                problems += where + ": no such field";
                continue;
            }
            const QJsonObject hints = field.value().toObject();
            for (auto key = hints.begin(); key != hints.end(); ++key) {
                if (!fieldKeys.contains(key.key()))
                    problems += where + ": unknown key " + key.key();
            }
            // The kind is optional; without the contains test every field that leaves it out would
            // be reported with an empty kind.
            if (hints.contains(QLatin1String("kind")) &&
                !ConfigSchema::kinds().contains(hints.value(QLatin1String("kind")).toString()))
                problems +=
                        where + ": unknown kind " + hints.value(QLatin1String("kind")).toString();
            // From here two forms of the same entry are walked side by side: hints as the table
            // writes it, with names, and read as the pages get it, with numbers.
            const QJsonObject read = QJsonObject::fromVariantMap(ConfigSchema::hints(descriptor));
            // rangeBy has the shape of a rule, a field and its ranges, so it goes through the same
            // check as the conditions.
            for (const char *rule : { "when", "enabledWhen", "checkedWhen", "rangeBy" }) {
                if (hints.contains(QLatin1String(rule)))
                    problems += ruleProblems(type, hints.value(QLatin1String(rule)), where,
                                             read.value(QLatin1String(rule)));
            }
            // Only an object is taken for a rule here; a plain flag names no field or value that
            // would need checking.
            if (hints.value(QLatin1String("required")).isObject())
                problems += ruleProblems(type, hints.value(QLatin1String("required")), where,
                                         read.value(QLatin1String("required")));
            const QJsonArray sets = hints.value(QLatin1String("sets")).toArray();
            const QJsonArray numberedSets = read.value(QLatin1String("sets")).toArray();
            // The loader leaves out a set it refuses, so a shorter list points to a rejected name.
            // This is tested ahead of the loop because the loop pairs the two lists by position.
            if (numberedSets.size() != sets.size())
                problems += where + ": the pages read another number of sets";
            for (qsizetype i = 0; i < sets.size(); ++i) {
                const QJsonObject object = sets.at(i).toObject();
                // A set answers to values of its own field, named as a rule's operands are.
                for (const char *key : { "whenValue", "whenNotValue" }) {
                    if (object.contains(QLatin1String(key)))
                        problems += operandProblems(
                                descriptor, object.value(QLatin1String(key)),
                                numberedSets.at(i).toObject().value(QLatin1String(key)), where);
                }
                for (auto key = object.begin(); key != object.end(); ++key) {
                    if (!setKeys.contains(key.key()))
                        problems += where + ": unknown key of a set " + key.key();
                }
                // A name written under "value" is not looked up in this loop; one the loader
                // refuses has already shown up as a different number of sets.
                if (!resolves(type, object.value(QLatin1String("path")).toString()))
                    problems += where + ": sets no field " +
                            object.value(QLatin1String("path")).toString();
            }
            // An identifier is a whole number or a text of the elements of a list, its bits
            // written as numbers, and the lists it names by their names are lists of its type.
            if (hints.contains(QLatin1String("identifier"))) {
                const QJsonObject identifier = hints.value(QLatin1String("identifier")).toObject();
                for (auto key = identifier.begin(); key != identifier.end(); ++key) {
                    if (!identifierKeys.contains(key.key()))
                        problems += where + ": unknown key of an identifier " + key.key();
                }
                // What passes is a single field of an integer, enumeration or string type.
                const auto cppType = descriptor->cpp_type();
                if (descriptor->is_repeated() || cppType == FieldDescriptor::CPPTYPE_DOUBLE
                    || cppType == FieldDescriptor::CPPTYPE_FLOAT || cppType == FieldDescriptor::CPPTYPE_BOOL
                    || cppType == FieldDescriptor::CPPTYPE_MESSAGE)
                    problems += where + ": an identifier that is neither a whole number nor a text";
                // The lone bit values are added to a copy of the bitsIn entries, so that one loop
                // checks them all.
                QJsonObject bits = identifier.value(QLatin1String("bitsIn")).toObject();
                // Inserting an undefined value into a QJsonObject adds no key, so a number,
                // kindBits or bits that the identifier leaves out is not reported.
                for (const char *key : { "number", "kindBits", "bits" })
                    bits.insert(QLatin1String(key), identifier.value(QLatin1String(key)));
                for (auto value = bits.begin(); value != bits.end(); ++value) {
                    // ok turns true for a present value only when it is a string that parses. Base
                    // 0 reads the prefix, so sixteen may be written "16" or "0x10", while a bare
                    // JSON 16 is refused.
                    bool ok = value.value().isUndefined();
                    if (value.value().isString())
                        (void)value.value().toString().toULongLong(&ok, 0);
                    if (!ok)
                        problems += where + ": identifier bits that are no number: " + value.key();
                }
                const QList<const Descriptor *> holders = holdersOf(type);
                for (const QString &list : identifier.value(QLatin1String("bitsIn")).toObject().keys()) {
                    // The search starts afresh for each name, so the lists may belong to different
                    // holders; one holder that has the list is enough.
                    const bool named = std::any_of(holders.cbegin(), holders.cend(),
                                                   [&list, type](const Descriptor *holder) {
                        // A holder may have a field of this name that is no list, or a list of
                        // something else, so both are tested as well as the name.
                        const FieldDescriptor *field = holder->FindFieldByName(list.toStdString());
                        return field && field->is_repeated() && field->message_type() == type;
                    });
                    if (!named)
                        problems += where + ": bitsIn names no list of " + message.key() + ": " + list;
                }
            }
            // A value in a channel's unit names the channel field beside it, and is a number.
            if (hints.contains(QLatin1String("unitOf"))) {
                const QString name = hints.value(QLatin1String("unitOf")).toString();
                const FieldDescriptor *channel = type->FindFieldByName(name.toStdString());
                // The channel field must sit in the same message, as a path is not accepted. It is
                // recognised by its kind in the schema and not by its protobuf type.
                if (!channel || ConfigSchema::kind(channel) != QLatin1String("channel"))
                    problems += where + ": unitOf names no channel field " + name;
                if (descriptor->cpp_type() != FieldDescriptor::CPPTYPE_DOUBLE
                    && descriptor->cpp_type() != FieldDescriptor::CPPTYPE_FLOAT)
                    problems += where + ": a value in a channel's unit that is no real number";
            }
            for (const char *sibling : { "minField", "maxField" }) {
                // An absent hint reads as an empty string and is passed over. A present one must
                // be the plain name of a field in the same message.
                const QString name = hints.value(QLatin1String(sibling)).toString();
                if (!name.isEmpty() && !type->FindFieldByName(name.toStdString()))
                    problems += where + ": " + sibling + " names no field " + name;
            }
            const QString rangeBy = hints.value(QLatin1String("rangeBy"))
                                            .toObject()
                                            .value(QLatin1String("field"))
                                            .toString();
            // rangeBy has already been through resolves in ruleProblems. This second test is
            // narrower, allowing at most one climb followed by a plain name, and a rangeBy has to
            // satisfy both.
            if (hints.contains(QLatin1String("rangeBy")) && !namesField(type, rangeBy))
                problems += where + ": rangeBy names no field " + rangeBy;
            // The text must not be empty, whereas the value need only be present, so an option
            // whose value is 0 or false is accepted.
            for (const QJsonValue option : hints.value(QLatin1String("options")).toArray()) {
                if (option.toObject().value(QLatin1String("text")).toString().isEmpty() ||
                    !option.toObject().contains(QLatin1String("value")))
                    problems += where + ": an option without text or value";
            }
            // A picker's list is a list of messages of the display configuration, and its key a
            // field of their type.
            if (hints.contains(QLatin1String("indexList"))) {
                const QString list = hints.value(QLatin1String("indexList")).toString();
                const QString key = hints.value(QLatin1String("indexKey")).toString();
                // The list is located from the root of the display configuration, whatever message
                // the picker itself belongs to.
                const FieldDescriptor *listField =
                        ConfigSchema::locate(api::DashFunctionConfig::descriptor(), list).field;
                // The message type is tested here so that the next branch can dereference it.
                // indexKey is optional: an empty one raises no problem.
                if (!listField || !listField->is_repeated() || !listField->message_type())
                    problems += where + ": indexList names no list of messages " + list;
                else if (!key.isEmpty() &&
                         !listField->message_type()->FindFieldByName(key.toStdString()))
                    problems += where + ": indexKey names no field of the list's elements " + key;
            } else if (hints.contains(QLatin1String("indexKey"))) {
                problems += where + ": indexKey without indexList";
            }
            // Names of the fields of the field's own message type.
            const Descriptor *inner = descriptor->message_type();
            // The three hints are gathered into one list of names, because "fields" is an array
            // while fieldLabels and fieldWhen are objects keyed by field name.
            QStringList innerNames;
            for (const QJsonValue name : hints.value(QLatin1String("fields")).toArray())
                innerNames += name.toString();
            innerNames += hints.value(QLatin1String("fieldLabels")).toObject().keys();
            innerNames += hints.value(QLatin1String("fieldWhen")).toObject().keys();
            for (const QString &name : innerNames) {
                // A scalar or enumeration field has no message type, so on such a field each name
                // given in these hints is a problem.
                if (!inner || !inner->FindFieldByName(name.toStdString()))
                    problems += where + ": names no field " + name + " of its message";
            }
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// What the field editor has a control for is `kinds`: every field of both documents is one.
void TestConfigSchema::everyFieldHasAKnownKind()
{
    QSet<const Descriptor *> seen;
    QList<const Descriptor *> pending { api::DashFunctionConfig::descriptor(),
                                        api::DashDeviceConfig::descriptor() };
    QStringList unknown;
    int fields = 0;
    // The walk goes by type and not by path, so the fields of a message used in many places are
    // examined and counted once.
    while (!pending.isEmpty()) {
        const Descriptor *type = pending.takeFirst();
        if (seen.contains(type))
            continue;
        seen.insert(type);
        for (int i = 0; i < type->field_count(); ++i) {
            const FieldDescriptor *field = type->field(i);
            ++fields;
            const QString kind = ConfigSchema::kind(field);
            if (!ConfigSchema::kinds().contains(kind))
                unknown += QString::fromStdString(field->full_name()) + ": " + kind;
            // Inner messages are queued whatever the kind of the field, hidden ones included, so
            // hidden parts of the documents need known kinds too.
            if (field->message_type())
                pending.append(field->message_type());
        }
    }
    // Guards the walk itself: had it stopped early, unknown would be empty and the test would pass
    // without having looked at much.
    QVERIFY(fields > 500);
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(u'\n')));
}

void TestConfigSchema::kindsOfTheTable_data()
{
    // secret has a column of its own because ConfigSchema::isSecret is a separate call, and it has
    // to agree with the kind in each row.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("secret");

    QTest::newRow("a Wi-Fi passphrase") << "WifiSettings" << "passphrase" << "secret" << true;
    QTest::newRow("a telemetry password") << "TelemetryCredentials" << "password" << "secret" << true;
    QTest::newRow("the network's name") << "WifiSettings" << "ssid" << "text" << false;
    QTest::newRow("a gauge colour") << "GaugeConfigBar" << "minColour" << "colour" << false;
    // The kind is spelt "colour" whatever the field's own spelling; the field here is color.
    QTest::newRow("a channel's colour") << "ChannelProperties" << "color" << "colour" << false;
    // Nothing in the name led15 speaks of a colour, so this row would fail if kinds were guessed
    // from field names.
    QTest::newRow("a shift light") << "ShiftPatternPoint" << "led15" << "colour" << false;
    QTest::newRow("a text beside a colour") << "GaugeConfigText" << "text" << "text" << false;
}

// Colours and secrets are known from the table alone; a secret is what the pages mask and the
// undo log leaves out.
void TestConfigSchema::kindsOfTheTable()
{
    QFETCH(QString, type);
    QFETCH(QString, field);
    QFETCH(QString, kind);
    QFETCH(bool, secret);

    const Descriptor *message = messageNamed(type);
    QVERIFY(message);
    const FieldDescriptor *descriptor = message->FindFieldByName(field.toStdString());
    QVERIFY(descriptor);
    QCOMPARE(ConfigSchema::kind(descriptor), kind);
    QCOMPARE(ConfigSchema::isSecret(descriptor), secret);
}

// Goes from the table to the schema: each enumeration and value named must exist, and no label may
// be blank. Values that have no label are looked for in the opposite direction by
// everyShownEnumerationValueHasALabel.
void TestConfigSchema::everyEnumerationLabelNamesAValue()
{
    const QJsonObject enums = ConfigSchema::hints().value(QLatin1String("enums")).toObject();
    // With an empty object the loop would check nothing and the test would pass.
    QVERIFY(!enums.isEmpty());
    QStringList problems;
    for (auto enumeration = enums.begin(); enumeration != enums.end(); ++enumeration) {
        const EnumDescriptor *type =
                pool()->FindEnumTypeByName("api." + enumeration.key().toStdString());
        if (!type) {
            problems += enumeration.key() + ": no such enumeration";
            continue;
        }
        const QJsonObject values = enumeration.value().toObject();
        for (auto value = values.begin(); value != values.end(); ++value) {
            if (!type->FindValueByName(value.key().toStdString()))
                problems += enumeration.key() + u'.' + value.key() + ": no such value";
            // Trimming makes a label of spaces count as none. A label that is not a string reads
            // as empty and is reported as well.
            if (value.value().toString().trimmed().isEmpty())
                problems += enumeration.key() + u'.' + value.key() + ": no label";
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestConfigSchema::everyShownEnumerationValueHasALabel()
{
    // Every enumeration field the editors show as a choice list, through both documents: the
    // table labels each value, except for the enumerations shown by their values' names, which
    // it leaves alone.
    const QJsonObject enums = ConfigSchema::hints().value(QLatin1String("enums")).toObject();
    QStringList unlabelled;
    QSet<const Descriptor *> seen;
    QList<const Descriptor *> pending { api::DashFunctionConfig::descriptor(),
                                        api::DashDeviceConfig::descriptor() };
    while (!pending.isEmpty()) {
        const Descriptor *type = pending.takeFirst();
        if (seen.contains(type))
            continue;
        seen.insert(type);
        for (int i = 0; i < type->field_count(); ++i) {
            const FieldDescriptor *field = type->field(i);
            // The field is left before its message type is queued, so messages reached only
            // through hidden fields need no labels. everyFieldHasAKnownKind walks the same
            // documents without this exception.
            if (ConfigSchema::kind(field) == QLatin1String("hidden"))
                continue;
            if (field->message_type())
                pending.append(field->message_type());
            const QVariantMap described = ConfigSchema::describe(field, QString());
            const EnumDescriptor *enumeration = field->enum_type();
            // A field whose description carries options of its own is not held to the labels of
            // its enumeration.
            if (!enumeration || described.contains(QStringLiteral("options")))
                continue;
            const QString enumName = QString::fromStdString(enumeration->name());
            if (shownByName.contains(enumName))
                continue;
            const QJsonObject labels = enums.value(enumName).toObject();
            for (int v = 0; v < enumeration->value_count(); ++v) {
                const QString name = QString::fromStdString(enumeration->value(v)->name());
                if (!labels.contains(name))
                    unlabelled += enumName + u'.' + name;
            }
        }
    }
    // Several fields can share an enumeration and then report the same missing label, so repeats
    // are dropped before printing.
    unlabelled.removeDuplicates();
    QVERIFY2(unlabelled.isEmpty(), qPrintable(unlabelled.join(u'\n')));
    // The reverse condition: an enumeration in shownByName must have no entry under "enums".
    // Giving one labels in the table means taking it off that list as well.
    for (const QString &name : shownByName)
        QVERIFY2(!enums.contains(name), qPrintable(name + QStringLiteral(" has labels")));
}

void TestConfigSchema::enumerationsShownByName_data()
{
    QTest::addColumn<QString>("enumeration");
    for (const QString &name : shownByName)
        QTest::newRow(qPrintable(name)) << name;
}

// Each value of these enumerations is shown under its name split into words, in the choice
// lists and the texts of single values alike, and offered to the catalogues for translation.
void TestConfigSchema::enumerationsShownByName()
{
    QFETCH(QString, enumeration);
    const EnumDescriptor *type = pool()->FindEnumTypeByName("api." + enumeration.toStdString());
    QVERIFY(type);
    ConfigRoot root(0, QStringLiteral("api"), api::CanBitRate_descriptor());
    ConfigSchema schema;
    // The list does not depend on the row, so it is static and built only on the first one.
    static const QStringList offered = ConfigSchema::shownTexts(
            { api::DashFunctionConfig::descriptor(), api::DashDeviceConfig::descriptor() });
    const QVariantList options = schema.enumOptions(&root, enumeration);
    // Compared before the loop because the loop indexes options by the position of the value; on a
    // difference QCOMPARE leaves the slot.
    QCOMPARE(options.size(), type->value_count());
    for (int i = 0; i < type->value_count(); ++i) {
        const EnumValueDescriptor *value = type->value(i);
        const QString words =
                ConfigSchema::enumDisplayText(QString::fromStdString(value->name()));
        QCOMPARE(ConfigSchema::enumLabel(value), words);
        QCOMPARE(options.at(i).toMap().value(QStringLiteral("text")).toString(), words);
        // Protobuf lets several names share one number, and enumText is given only the number. The
        // comparison is therefore made just for the name that FindValueByNumber returns.
        if (type->FindValueByNumber(value->number()) == value)
            QCOMPARE(schema.enumText(&root, enumeration, value->number()), words);
        QVERIFY2(offered.contains(words), qPrintable(words));
    }
}

void TestConfigSchema::enumerationTexts_data()
{
    QTest::addColumn<QString>("enumeration");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    // These two come from the table's labels. The rows under the next comment have no label and
    // show how a name is split, with number being the value's number in the schema and not its
    // position.
    QTest::newRow("a label of the table") << "EventAction" << 37 << "Start Logging";
    QTest::newRow("another") << "LINMasterDirection" << 0 << "Publish";
    // The enumerations the pages show by name, in the words of the rule.
    QTest::newRow("one word") << "ConditionComparison" << 3 << "Equal";
    QTest::newRow("a value 0 shown by its name") << "ConditionLogic" << 0 << "Event Logic Off";
    QTest::newRow("no shortening") << "BrightnessMode" << 0 << "Single Brightness Mode";
    QTest::newRow("no gauge") << "GaugeType" << 0 << "No Gauge";
    QTest::newRow("capitals kept together") << "GaugeHAlignment" << 1 << "Align HCenter";
    QTest::newRow("no hyphen added") << "GaugeAngularDirection" << 1 << "Anti Clockwise";
    QTest::newRow("digits apart") << "TxCanTriggerType" << 1 << "Periodic 10 Hz";
    QTest::newRow("units kept as named") << "CanBitRate" << 3 << "Bit Rate 500 kbps";
    QTest::newRow("words kept in their order") << "AnalogHwPullup" << 0 << "External Off";
    // _1kInternal falls into four parts: the underscore, the digit, the small letter and the word
    // that starts at the capital.
    QTest::newRow("the leading underscore kept") << "AnalogHwPullup" << 1 << "_ 1 k Internal";
    QTest::newRow("a range") << "AnalogHwRange" << 0 << "Low 5 V";
    QTest::newRow("a rate") << "LogRate" << 1 << "Log 10 Hz";
    // SerialDecodeNEMAGps splits into Serial, Decode and NEMAGps. The run of capitals is not
    // broken before Gps, and the spelling is left as the schema has it.
    QTest::newRow("the name's own spelling") << "SerialDecodeMode" << 1 << "Serial Decode NEMAGps";
    QTest::newRow("an abbreviation at the end") << "StartupLocationMethod" << 2
                                                << "Auto Select Using GPS";
    QTest::newRow("a value no page shows, in words") << "SerialMessageId" << 1 << "Can Rx Msg";
    // An unknown number, and in the next row an unknown enumeration, give an empty text and not
    // the number itself.
    QTest::newRow("a number the enumeration lacks") << "SerialDecodeMode" << 99 << "";
    QTest::newRow("no such enumeration") << "NoSuchEnumeration" << 0 << "";
}

void TestConfigSchema::enumerationTexts()
{
    QFETCH(QString, enumeration);
    QFETCH(int, number);
    QFETCH(QString, text);
    ConfigRoot root(0, QStringLiteral("api"), api::CanBitRate_descriptor());
    ConfigSchema schema;
    QCOMPARE(schema.enumText(&root, enumeration, number), text);

    // The choice list holds the same texts, every value in declaration order.
    const QVariantList options = schema.enumOptions(&root, enumeration);
    const EnumDescriptor *type = pool()->FindEnumTypeByName("api." + enumeration.toStdString());
    // type is null for the row whose enumeration does not exist. The choice list must then be
    // empty, so the loop below does not run and type is not dereferenced.
    QCOMPARE(options.size(), type ? type->value_count() : 0);
    for (int i = 0; i < options.size(); ++i) {
        const QVariantMap option = options.at(i).toMap();
        QCOMPARE(option.value(QStringLiteral("number")).toInt(), type->value(i)->number());
        QCOMPARE(option.value(QStringLiteral("text")).toString(),
                 schema.enumText(&root, enumeration, type->value(i)->number()));
    }
}

void TestConfigSchema::shownTexts_data()
{
    QTest::addColumn<QString>("text");
    // shown tells whether the text must be in the list or must be missing from it. The false rows
    // keep translators from being given texts that do not appear on the pages.
    QTest::addColumn<bool>("shown");
    QTest::newRow("a label of the table") << "Auto Acknowledge" << true;
    QTest::newRow("a label made from a field's name") << "Logic On Delay (ms)" << true;
    QTest::newRow("a label of an enumeration value") << "Start Logging" << true;
    QTest::newRow("a value shown by its name") << "Serial Decode NEMAGps" << true;
    // The pages show "Serial Decode NEMAGps", as the row above expects, so this other spelling
    // must not turn up beside it.
    QTest::newRow("a label of our own no page shows") << "NMEA GPS" << false;
    QTest::newRow("an option") << "Fixed Message" << true;
    QTest::newRow("a list's add text") << "Add Condition Set" << true;
    QTest::newRow("a group heading") << "Diagnostics" << true;
    QTest::newRow("a help text")
            << "When the Control Channel value is 0, low brightness is used; any other value "
               "results in high brightness being used."
            << true;
    // A title is offered as a whole template, braces included, when it has words to translate,
    // here "New Condition". The next row holds only field names and punctuation and is left out.
    QTest::newRow("a title with words of its own") << "{name|New Condition}" << true;
    QTest::newRow("a title of values only") << "{value} = {name}" << false;
    QTest::newRow("a hidden field's name") << "Units Id" << false;
    // Pages show this value with its name split into words, so the unsplit name has to stay out of
    // the list.
    QTest::newRow("the raw name of a value") << "SerialDecodeNEMAGps" << false;
}

void TestConfigSchema::shownTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, shown);
    static const QStringList texts = ConfigSchema::shownTexts(
            { api::DashFunctionConfig::descriptor(), api::DashDeviceConfig::descriptor() });
    QCOMPARE(texts.contains(text), shown);
    // A set drops repeats, so equal sizes mean that no text is offered twice. This concerns the
    // whole list and does not depend on the row.
    QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), texts.size());
}

void TestConfigSchema::overlayEditorLabels_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("label");

    // The Overlay Editor's labels, exactly as the display's users know them.
    const QList<std::tuple<const char *, const char *, const char *>> labels {
        { "ScreenOverlay", "name", "Name" },
        { "ScreenOverlay", "x", "X" },
        { "ScreenOverlay", "y", "Y" },
        { "ScreenOverlay", "width", "Width" },
        { "ScreenOverlay", "height", "Height" },
        { "ScreenOverlay", "opacity", "Opacity (%)" },
        { "ScreenOverlay", "shadowOpacity", "Shadow Opacity (%)" },
        { "ScreenOverlay", "font", "Font" },
        { "ScreenOverlay", "messageFontSize", "Message Font Size" },
        { "ScreenOverlay", "valueFontSize", "Value FontSize" },
        { "ScreenOverlay", "configs", "Configs" },
        { "ScreenOverlayConfig", "triggerEvent", "Show Event" },
        { "ScreenOverlayConfig", "cancelEvent", "Hide Event" },
        { "ScreenOverlayConfig", "valueChannel", "Value Channel" },
        { "ScreenOverlayConfig", "text", "Message" },
        { "ScreenOverlayConfig", "timeoutSeconds", "Hide After (s)" },
        { "ScreenOverlayConfig", "decimalPlaces", "Decimal Places" },
        { "ScreenOverlayConfig", "backgroundColor", "Background Colour" },
        { "ScreenOverlayConfig", "foregroundColor", "Text Colour" },
        { "ScreenOverlayConfig", "messageChannel", "Message Channel" },
        { "ScreenOverlayConfig", "messageFromChannel", "Message Type" },
        { "ScreenOverlayConfig", "multiColor", "Multi Colour" },
        { "ScreenOverlayConfig", "colorChannel", "Color Channel" },
        { "ColorRange", "rangeStart", "Greater or equal" },
        { "ColorRange", "rangeEnd", "Less than" },
        { "ColorRange", "fgColor", "Text Colour" },
        { "ColorRange", "bgColor", "Bg Colour" },
    };
    // addRow takes a printf format, so a failure is reported under a name such as
    // ColorRange.bgColor. The columns are QString, and Qt Test converts the const char pointers
    // streamed into them.
    for (const auto &[message, field, label] : labels)
        QTest::addRow("%s.%s", message, field) << message << field << label;
}

void TestConfigSchema::overlayEditorLabels()
{
    QFETCH(QString, message);
    QFETCH(QString, field);
    QFETCH(QString, label);
    const Descriptor *type = pool()->FindMessageTypeByName("api." + message.toStdString());
    QVERIFY(type);
    const FieldDescriptor *descriptor = type->FindFieldByName(field.toStdString());
    QVERIFY(descriptor);
    // The comparison is exact, so "Value FontSize" and "Color Channel" are expected just as the
    // rows spell them. Changing such a label means changing its row too.
    QCOMPARE(ConfigSchema::label(descriptor), label);
}

// This main creates a QCoreApplication, so the tests run without a display and must not come to
// need a GUI application. The .moc include after it is required because the Q_OBJECT class is
// defined in a .cpp file, and its generated code needs that definition in front of it.
QTEST_GUILESS_MAIN(TestConfigSchema)
#include "tst_configschema.moc"
