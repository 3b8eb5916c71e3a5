// The rules of the schema hint table that a value must keep for the display to use it, checked on
// documents as the display or a file may bring them.

#include "configfield.h"
#include "configroot.h"
#include "configrules.h"
#include "configschema.h"
#include "constants.pb.h"
#include "defaultdevice.h"
#include "messages_dash.pb.h"
#include "protobufreflection.h"
#include "protofill.h"
#include "sampleconfig.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <limits>
#include <memory>

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

namespace {

// Callers check the returned pointer with QVERIFY before they use it. The parsed document is an
// api::DashFunctionConfig, so paths in the rows start at that message's own fields, such as
// "location" or "canBuses".
std::unique_ptr<google::protobuf::Message> document(const QString &json)
{
    return TestSupport::parseJson(api::DashFunctionConfig(), json);
}

// A language in which every text of the hint table reads "<text>".
class MarkingTranslator : public QTranslator
{
public:
    // Other contexts get a null string, which Qt takes as "no translation" and answers with the
    // source text. So the words around a hint text stay unmarked: "<Font Size> must be 1 or more".
    // The disambiguation and the plural number play no part.
    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override
    {
        if (qstrcmp(context, "SchemaHints") != 0)
            return {};
        return u'<' + QString::fromUtf8(sourceText) + u'>';
    }
    // No translation file is loaded, so the base class would report itself empty, and
    // installTranslator() returns false for an empty translator. The QVERIFY around the
    // installation depends on this override.
    bool isEmpty() const override { return false; }
};

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FieldDescriptorProto;
using google::protobuf::Message;

// A message with a field of every number type, an enumeration, a text, a message and a list, for
// rules to read.
const Descriptor *numbersType()
{
    // The pool owns the descriptors built in it, so it has to live as long as anything that uses
    // them, including the static message factory of the test below. It stands before the type
    // because the lambda builds into it.
    static google::protobuf::DescriptorPool pool;
    // The lambda runs once, on the first call, and later rows share its result. If the build fails
    // the null stays, and the QVERIFY(type) of the test reports it in each row.
    static const Descriptor *type = [] {
        google::protobuf::FileDescriptorProto file;
        file.set_name("numbers.proto");
        file.set_package("numbers");
        // In proto3 a plain number field has no "unset" state: left alone, it reads as zero. The
        // rows that compare 0 with an unset value build on that.
        file.set_syntax("proto3");
        auto *kind = file.add_enum_type();
        kind->set_name("Kind");
        // Proto3 demands that the first value of an enumeration be zero, so ZERO has to stay in
        // front. BELOW gives the rows a negative number to compare.
        for (const auto &[name, number] :
             { std::pair { "ZERO", 0 }, { "TWO", 2 }, { "BELOW", -5 } }) {
            auto *value = kind->add_value();
            value->set_name(name);
            value->set_number(number);
        }
        // Inner exists so that a dotted path such as "inner.x" has a message to pass through.
        auto *inner = file.add_message_type();
        inner->set_name("Inner");
        auto *x = inner->add_field();
        x->set_name("x");
        x->set_number(1);
        x->set_type(FieldDescriptorProto::TYPE_INT32);
        auto *numbers = file.add_message_type();
        numbers->set_name("Numbers");
        // SINT32 and FIXED64 differ from INT32 and UINT64 only in their wire form. In C++ they are
        // the same int32 and uint64, so reading and writing go by the C++ type. Rows refer to
        // these fields by name, so renaming one here means changing the rows too.
        const std::pair<const char *, FieldDescriptorProto::Type> fields[] = {
            { "d", FieldDescriptorProto::TYPE_DOUBLE },
            { "f", FieldDescriptorProto::TYPE_FLOAT },
            { "i32", FieldDescriptorProto::TYPE_SINT32 },
            { "i64", FieldDescriptorProto::TYPE_INT64 },
            { "u32", FieldDescriptorProto::TYPE_UINT32 },
            { "u64", FieldDescriptorProto::TYPE_FIXED64 },
            { "b", FieldDescriptorProto::TYPE_BOOL },
            { "e", FieldDescriptorProto::TYPE_ENUM },
            { "s", FieldDescriptorProto::TYPE_STRING },
            { "inner", FieldDescriptorProto::TYPE_MESSAGE },
            { "list", FieldDescriptorProto::TYPE_INT32 },
        };
        // Raised before its first use, since field numbers start at 1; zero is not a valid field
        // number.
        int number = 0;
        for (const auto &[name, fieldType] : fields) {
            auto *field = numbers->add_field();
            field->set_name(name);
            field->set_number(++number);
            field->set_type(fieldType);
            // The leading dot makes the name fully qualified: package "numbers", then the type. An
            // enumeration or message field without a type name would make the file fail to build.
            if (fieldType == FieldDescriptorProto::TYPE_ENUM)
                field->set_type_name(".numbers.Kind");
            if (fieldType == FieldDescriptorProto::TYPE_MESSAGE)
                field->set_type_name(".numbers.Inner");
            // The name alone decides the label: "list" becomes the one repeated field, though its
            // type is a plain int32. It serves the rule that reads a list where a single value is
            // expected.
            field->set_label(qstrcmp(name, "list") == 0 ? FieldDescriptorProto::LABEL_REPEATED
                                                        : FieldDescriptorProto::LABEL_OPTIONAL);
        }
        // BuildFile() returns null when the description is invalid, for instance after a duplicate
        // name or number. The null is passed on rather than dereferenced.
        const google::protobuf::FileDescriptor *built = pool.BuildFile(file);
        return built ? built->FindMessageTypeByName("Numbers") : nullptr;
    }();
    return type;
}

// Sets the field at a dotted path to the value, in the field's own type.
void setField(Message &message, const QString &path, const QVariant &value)
{
    // Moves down one message for each name but the last, and then writes the last name's field.
    // For "inner.x" the loop runs once, to the Inner message, and x is set there. For "i32" it
    // does not run at all.
    Message *at = &message;
    const QStringList names = path.split(u'.');
    // MutableMessage() creates a sub-message that is not there yet, so writing "inner.x" also
    // marks inner as present. The names before the last have to be single message fields.
    for (qsizetype i = 0; i + 1 < names.size(); ++i)
        at = at->GetReflection()->MutableMessage(at, ProtobufReflection::findField(*at, names[i]));
    const FieldDescriptor *field = ProtobufReflection::findField(*at, names.constLast());
    // A failing QVERIFY2 returns from this helper only, not from the test that called it. That is
    // why the caller looks at QTest::currentTestFailed() after each call.
    QVERIFY2(field, qPrintable(path));
    const google::protobuf::Reflection *r = at->GetReflection();
    // Goes by the C++ type, not the declared one, so "i32" (SINT32) takes the int32 case and "u64"
    // (FIXED64) the uint64 case. Reflection aborts when a setter does not fit the field's type, so
    // each case needs its own setter.
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_DOUBLE:
        return r->SetDouble(at, field, value.toDouble());
    case FieldDescriptor::CPPTYPE_FLOAT:
        // A float put in the variant comes back unchanged. The rows with 0.1f depend on this,
        // because they test the difference between the float and the double of that number.
        return r->SetFloat(at, field, value.toFloat());
    case FieldDescriptor::CPPTYPE_INT32:
        return r->SetInt32(at, field, value.toInt());
    case FieldDescriptor::CPPTYPE_INT64:
        return r->SetInt64(at, field, value.toLongLong());
    case FieldDescriptor::CPPTYPE_UINT32:
        return r->SetUInt32(at, field, value.toUInt());
    case FieldDescriptor::CPPTYPE_UINT64:
        return r->SetUInt64(at, field, value.toULongLong());
    case FieldDescriptor::CPPTYPE_BOOL:
        return r->SetBool(at, field, value.toBool());
    case FieldDescriptor::CPPTYPE_ENUM:
        // Takes the number of the value, not its name: 2 sets TWO and -5 sets BELOW.
        return r->SetEnumValue(at, field, value.toInt());
    case FieldDescriptor::CPPTYPE_STRING:
        return r->SetString(at, field, value.toString().toStdString());
    default:
        // Reached when the last name of the path is a message, such as "inner" alone, which has no
        // single value to set.
        QFAIL(qPrintable("cannot set " + path));
    }
}

// A field's value as the general reading gives it: unset where the path leaves the message or
// names no single field.
QVariant readField(const Message &message, const QString &path)
{
    // "../" asks for the message that holds this one. Here the message is read on its own, with
    // nothing above it, so the answer is an unset value, which a "falsy" test accepts.
    if (path.startsWith(QLatin1String("../")))
        return {};
    const Message *at = &message;
    const QStringList names = path.split(u'.');
    for (qsizetype i = 0; i < names.size(); ++i) {
        // An unknown name and a list both end the reading with an unset value. Hence "nothing"
        // equals an unset operand, and "list" counts as falsy, without an error in either case.
        const FieldDescriptor *field = ProtobufReflection::findField(*at, names[i]);
        if (!field || field->is_repeated())
            return {};
        // Only the last name yields a value; the names before it serve to find the message that
        // holds it.
        if (i + 1 == names.size())
            return ProtobufReflection::fieldToVariant(*at, field);
        // A path that goes on behind a plain value leads nowhere: for "i32.x", i32 is a number and
        // has no field x. Without this stop, GetMessage() would be called on a field that is not a
        // message.
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
            return {};
        // For a sub-message that was never set, GetMessage() returns the default instance, so
        // "inner.x" reads as 0 rather than as unset. Unlike MutableMessage(), it does not change
        // the message.
        at = &at->GetReflection()->GetMessage(*at, field);
    }
    return {};
}

// A test of a rule: { field, test: operand }.
QVariantMap when(const QString &field, const char *test, const QVariant &operand)
{
    // The operand goes in with the type the caller gave it, and that type matters to the
    // comparison: 5, 5.0 and the text "5" are different operands in the rows below.
    return { { QStringLiteral("field"), field }, { QString::fromLatin1(test), operand } };
}

// For the tests "truthy", "falsy" and "nonZero", which compare with nothing: their operand is just
// true, as a mark that the test is wanted.
QVariantMap flag(const QString &field, const char *test)
{
    return when(field, test, true);
}

}

// Each test comes as a pair: Qt Test runs the slot ending in _data first, to fill a table, and
// then the slot without the ending once for each row. The two names must match exactly, and the
// column names must match those that QFETCH asks for. The pairs cover reasons for one field,
// problems of whole sections, translated reasons, the shipped samples, the comparison of values,
// the bounds of an editor and the writes tied to an edit.
class TestConfigRules : public QObject
{
    Q_OBJECT

private slots:
    void problemOfAField_data();
    void problemOfAField();
    void problemsOfASection_data();
    void problemsOfASection();
    void reasonsSpeakTheLanguage_data();
    void reasonsSpeakTheLanguage();
    void samplesAreUsable_data();
    void samplesAreUsable();
    void numberFieldsMeetRulesAsTheirValuesDo_data();
    void numberFieldsMeetRulesAsTheirValuesDo();
    void boundsOfANumber_data();
    void boundsOfANumber();
    void setsOfAnEdit_data();
    void setsOfAnEdit();
    void setsOfANewElement_data();
    void setsOfANewElement();
};

// Each row gives a document, the path of one field in it and the reason expected for that field.
// An empty reason means that the display can use the value, or that no rule applies to it.
void TestConfigRules::problemOfAField_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");

    // %1 takes the latitude. The list has one element, which the rows about indexes depend on.
    const QString location = R"({ "location": { "locations": [ { "lat": %1 } ] } })";
    QTest::newRow("latitude inside") << location.arg(45) << "location.locations[0].lat" << "";
    QTest::newRow("latitude at the pole") << location.arg(-90) << "location.locations[0].lat" << "";
    QTest::newRow("latitude beyond the pole")
            << location.arg(200) << "location.locations[0].lat" << "Lat (°) must be -90 to 90";
    // An index below zero counts from the end of the list. With one element, [-1] is element 0,
    // whose 91 is past the limit of 90.
    QTest::newRow("a negative index") << location.arg(91) << "location.locations[-1].lat"
                                      << "Lat (°) must be -90 to 90";
    // Element 0 holds the unusable 91, but the path asks for element 1, which does not exist.
    // Nothing is told about a field that is not there, nor is the neighbour's problem passed off
    // as its own.
    QTest::newRow("no such element") << location.arg(91) << "location.locations[1].lat" << "";

    // Zero lies just below the lowest allowed width of 1. The name and the height are filled in,
    // but only the width is asked about.
    QTest::newRow("at least")
            << R"({ "screens": { "layers": [ { "name": "L", "width": 0, "height": 10 } ] } })"
            << "screens.layers[0].width" << "Width must be 1 to 2000";
    // A range without an upper end is worded "or more", not "0 to" some number.
    QTest::newRow("or more") << R"({ "genericTimers": [ { "maxTime": -1 } ] })"
                             << "genericTimers[0].maxTime" << "Max Time must be 0 or more";
    // The field itself can store 2.5, so its type does not keep fractions out; the rule has to.
    QTest::newRow("a whole number") << R"({ "screens": { "overlays": [ { "configs": [
                                           { "timeoutSeconds": 2.5 } ] } ] } })"
                                    << "screens.overlays[0].configs[0].timeoutSeconds"
                                    << "Hide After (s) must be a whole number";

    // A range that follows another field.
    const QString signal = R"({ "canBuses": [ { "receiveGroups": [ { "configs": [ { "signalConfigs": [
                                 { "dataType": "%1", "length": %2 } ] } ] } ] } ] })";
    const QString length = "canBuses[0].receiveGroups[0].configs[0].signalConfigs[0].length";
    // The same length of 12 is judged by the dataType beside it: integers allow 1 to 64, so 12
    // passes.
    QTest::newRow("integer length") << signal.arg("IntegerData").arg(12) << length << "";
    // For Float32Data the lowest and the highest length are both 32. The reason then gives the one
    // number, not "32 to 32", and 12 fails.
    QTest::newRow("float length")
            << signal.arg("Float32Data").arg(12) << length << "Length must be 32";

    // A bound set by the field beside it.
    const QString channel = R"({ "userChannels": { "channels": [
                                  { "id": 268435457, "displayMin": %1, "displayMax": %2 } ] } })";
    QTest::newRow("display range") << channel.arg(0).arg(100)
                                   << "userChannels.channels[0].displayMax" << "";
    // This row and the next read one document, with a minimum of 50 and a maximum of 10, from both
    // ends. Each field tells the problem from its own side, so the user finds it at whichever of
    // the two they look.
    QTest::newRow("display maximum below")
            << channel.arg(50).arg(10) << "userChannels.channels[0].displayMax"
            << "Display Max is below Display Min";
    QTest::newRow("display minimum above")
            << channel.arg(50).arg(10) << "userChannels.channels[0].displayMin"
            << "Display Min is above Display Max";
    // The same kind of rule between two other fields: 2 as the high threshold is below the low one
    // of 5.
    QTest::newRow("thresholds crossed")
            << R"({ "switches": [ { "thresholdLow": 5, "thresholdHigh": 2 } ] })"
            << "switches[0].thresholdHigh" << "High Threshold is below Low Threshold";

    // A channel that must be chosen, always or while the comparison reads it.
    const QString alarm = R"({ "alarms": { "alarms": [ { "conditions": [
                               { "channelId": %1, "comparison": "%2" } ] } ] } })";
    const QString condition = "alarms.alarms[0].conditions[0].channelId";
    // A channelId of 0 stands for "none chosen". GreaterThan has to read a channel, so the zero is
    // a problem here.
    QTest::newRow("condition without a channel")
            << alarm.arg(0).arg("GreaterThan") << condition << "Channel: no channel chosen";
    // AlwaysTrue and AlwaysFalse give their answer without reading a channel, so the same zero
    // raises no problem.
    QTest::newRow("always true needs none") << alarm.arg(0).arg("AlwaysTrue") << condition << "";
    QTest::newRow("always false needs none") << alarm.arg(0).arg("AlwaysFalse") << condition << "";
    QTest::newRow("condition with a channel")
            << alarm.arg(16778317).arg("LessThan") << condition << "";
    QTest::newRow("logged channel without a channel")
            << R"({ "logging": { "groups": [ { "channels": [ { "channelId": 0 } ] } ] } })"
            << "logging.groups[0].channels[0].channelId" << "Channel: no channel chosen";
    // An event has its own wording, "no event chosen", although it is also an id that was left at
    // 0.
    QTest::newRow("logged event without an event")
            << R"({ "logging": { "groups": [ { "events": [ { "eventId": 0 } ] } ] } })"
            << "logging.groups[0].events[0].eventId" << "Event: no event chosen";

    // A value no other element of the list may hold.
    const QString values = R"({ "userEnums": { "enums": [ { "values": [
                                { "value": 0 }, { "value": %1 }, { "value": 2 } ] } ] } })";
    // With 1 in the middle the list reads 0, 1, 2 and no value repeats.
    QTest::newRow("distinct values") << values.arg(1) << "userEnums.enums[0].values[1].value" << "";
    // The list is now 0, 2, 2. Both holders of the 2 get the reason, elements 1 and 2, since
    // either of them may be the one to change. This row asks element 1 and the next asks element
    // 2.
    QTest::newRow("the value twice, second")
            << values.arg(2) << "userEnums.enums[0].values[1].value" << "Value 2 is used more than once";
    QTest::newRow("the value twice, first")
            << values.arg(2) << "userEnums.enums[0].values[2].value" << "Value 2 is used more than once";
    // The list is 0, 0, 2. In this list zero is a value like the others and counts as a repeat,
    // unlike a channelId, where 0 means that nothing was chosen.
    QTest::newRow("zero twice")
            << values.arg(0) << "userEnums.enums[0].values[0].value" << "Value 0 is used more than once";
    // The reason for a channel leaves the number out, while the one for an enumeration's value
    // names it.
    QTest::newRow("a channel logged twice")
            << R"({ "logging": { "groups": [ { "channels": [
                  { "channelId": 16777316 }, { "channelId": 16777316 } ] } ] } })"
            << "logging.groups[0].channels[1].channelId" << "Channel is listed more than once";

    // A mark that one entry of a list that has any holds: a layer group's Default layer.
    const QString group = R"({ "screens": { "screenConfigs": [ { "gaugeConfigs": [
                              { "type": "%1", "layerGroupConfig": { "layerConfigs": [ %2 ] } } ] } ] } })";
    const QString entry = "screens.screenConfigs[0].gaugeConfigs[0].layerGroupConfig.layerConfigs[%1].isDefaultLayer";
    // Three lists with none, two or one of the entries marked. An entry that does not mention the
    // mark holds false, the proto3 default.
    const QString none = R"({ "layerId": 0 }, { "layerId": 1 })";
    const QString two = R"({ "layerId": 0, "isDefaultLayer": true }, { "layerId": 1 },
                           { "layerId": 2, "isDefaultLayer": true })";
    const QString one = R"({ "layerId": 0 }, { "layerId": 1, "isDefaultLayer": true })";
    // When the mark is missing altogether, no entry is more at fault than another, so the first
    // one alone carries the reason. The next row checks that the second entry stays quiet;
    // otherwise one problem would be told once per entry.
    QTest::newRow("no Default, told on the first entry")
            << group.arg("LayerGroup", none) << entry.arg(0) << "Default is ticked on none of the entries";
    QTest::newRow("no Default, the second entry") << group.arg("LayerGroup", none) << entry.arg(1) << "";
    // With two marks, the entries that hold one are told, here 0 and 2. Entry 1 has no mark to
    // take away and gets no reason.
    QTest::newRow("two Defaults, the first")
            << group.arg("LayerGroup", two) << entry.arg(0) << "Default is ticked on more than one entry";
    QTest::newRow("two Defaults, an entry without")
            << group.arg("LayerGroup", two) << entry.arg(1) << "";
    // [-1] is the last of the three entries, index 2, which holds the second mark.
    QTest::newRow("two Defaults, the last")
            << group.arg("LayerGroup", two) << entry.arg(-1) << "Default is ticked on more than one entry";
    QTest::newRow("one Default, the first entry") << group.arg("LayerGroup", one) << entry.arg(0) << "";
    QTest::newRow("one Default, its entry") << group.arg("LayerGroup", one) << entry.arg(1) << "";
    // The same two marks as before, but a Dial does not use its layerGroupConfig, so the part is
    // not judged.
    QTest::newRow("two Defaults in a gauge of another type")
            << group.arg("Dial", two) << entry.arg(0) << "";

    // An accepted form; an empty text is a value not given.
    const QString lines = R"({ "math": { "groups": [ { "expressions": [ { "inputs": [ { "name": "%1" } ] } ] } ] } })";
    const QString variable = "math.groups[0].expressions[0].inputs[0].name";
    // Starts with a letter, and the digit and the underscore come after it, where both are
    // allowed. "2rpm" below breaks the form by its first character.
    QTest::newRow("a variable name") << lines.arg("rpm_2") << variable << "";
    QTest::newRow("no variable name") << lines.arg("") << variable << "";
    QTest::newRow("a variable name with a digit first")
            << lines.arg("2rpm") << variable
            << "Variable Name needs a letter or underscore followed by letters, digits and underscores";

    // The count of a list, while the table is in use.
    const QString virtualInput = R"({ "virtualInputs": { "groups": [ { "inputs": [
                                      { "calibrationTable": { "values": [ %1 ] } } ] } ] } })";
    // This path ends at the list itself, not at an element or a field of one: the count is a
    // property of the whole list.
    const QString points = "virtualInputs.groups[0].inputs[0].calibrationTable.values";
    // No points is fewer than the 2 that the table needs. The next row holds exactly 2, the lowest
    // count allowed.
    QTest::newRow("an empty calibration table")
            << virtualInput.arg("") << points << "Calibration Points must be 2 to 50";
    QTest::newRow("two calibration points")
            << virtualInput.arg(R"({ "input": 0 }, { "input": 1 })") << points << "";
    // The calTable is there but empty in both rows, so the difference comes from the channelId
    // alone: 0 switches the input off and its table is left alone, while a chosen channel puts the
    // table in use and its count of 0 is told.
    const QString voltage = R"({ "analog": { "voltageConfigs": [ { "channelId": %1, "calTable": {} } ] } })";
    QTest::newRow("the table of an input switched off")
            << voltage.arg(0) << "analog.voltageConfigs[0].calTable.values" << "";
    QTest::newRow("the table of an input in use")
            << voltage.arg(16778417) << "analog.voltageConfigs[0].calTable.values"
            << "Calibration Points must be 2 to 50";

    // A field its rules hide, or a part the display does not use, keeps no rule.
    QTest::newRow("a LIN bus switched off")
            << R"({ "lin": { "baudRate": 99999999 } })" << "lin.baudRate" << "";
    // Differs from the row before only in "enabled". The baud rate is far above 20000 in both, but
    // counts only while the bus is on.
    QTest::newRow("a LIN bus in use")
            << R"({ "lin": { "enabled": true, "baudRate": 99999999 } })" << "lin.baudRate"
            << "Baud Rate (bps) must be 1 to 20000";
    // A pixelSize of 0 in the textConfig of a Dial goes unused and is not told. The next row
    // changes only the type to Text, and the same 0 is then below the lowest size of 1.
    QTest::newRow("the text of a gauge of another type")
            << R"({ "screens": { "screenConfigs": [ { "gaugeConfigs": [
                  { "type": "Dial", "textConfig": { "pixelSize": 0 } } ] } ] } })"
            << "screens.screenConfigs[0].gaugeConfigs[0].textConfig.pixelSize" << "";
    QTest::newRow("the text of a text gauge")
            << R"({ "screens": { "screenConfigs": [ { "gaugeConfigs": [
                  { "type": "Text", "textConfig": { "pixelSize": 0 } } ] } ] } })"
            << "screens.screenConfigs[0].gaugeConfigs[0].textConfig.pixelSize"
            << "Font Size must be 1 or more";
    // A width of 0 reads as "not set" and is accepted, so a service that was just added shows no
    // problem.
    QTest::newRow("a PID width not set")
            << R"({ "canBuses": [ { "obd2Client": { "services": [ { "pidWidth": 0 } ] } } ] })"
            << "canBuses[0].obd2Client.services[0].pidWidth" << "";
    // The limit of a PID comes from the pidWidth of the service that holds it, one level up. One
    // byte allows 0 to 255, so 4660 fails, although it would fit the 0 to 65535 of two bytes.
    QTest::newRow("a long PID of a one-byte service")
            << R"({ "canBuses": [ { "obd2Client": { "services": [ { "pidWidth": 1,
                  "pidDecoding": [ { "pid": 4660 } ] } ] } } ] })"
            << "canBuses[0].obd2Client.services[0].pidDecoding[0].pid" << "PID (hex) must be 0 to 255";
    QTest::newRow("a field without rules")
            << R"({ "alarms": { "alarms": [ { "message": "" } ] } })" << "alarms.alarms[0].message" << "";
}

void TestConfigRules::problemOfAField()
{
    QFETCH(QString, json);
    QFETCH(QString, path);
    QFETCH(QString, reason);
    const auto root = document(json);
    QVERIFY(root);
    // A null and an empty QString compare equal, so a row with an empty reason passes with either.
    QCOMPARE(ConfigRules::problem(*root, path), reason);
}

// Here the rows name sections instead of one field, and expect the complete list of problems in
// its order. A missing problem, an extra one or a changed order fails the row.
void TestConfigRules::problemsOfASection_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QStringList>("sections");
    // "path: reason" of each problem, in document order.
    QTest::addColumn<QStringList>("expected");

    // Holds problems in three sections: a minimum of 10 above a maximum of 5, 12 decimal places
    // where 9 is the most, a second logged channel left at 0, and an alarm condition without a
    // channelId, which reads as 0.
    const QString mixed = R"({
        "userChannels": { "channels": [ { "id": 268435457, "displayMin": 10, "displayMax": 5,
                                          "decPlaces": 12 } ] },
        "logging": { "groups": [ { "channels": [ { "channelId": 16777316 }, { "channelId": 0 } ] } ] },
        "alarms": { "alarms": [ { "conditions": [ { "comparison": "Equal" } ] } ] } })";
    // Only the channel section is asked for, so the problems in logging and alarms must not
    // appear. The crossed range counts twice, once at each of its ends.
    QTest::newRow("a section with several")
            << mixed << QStringList { "userChannels.channels" }
            << QStringList { "userChannels.channels[0].displayMin: Display Min is above Display Max",
                             "userChannels.channels[0].displayMax: Display Max is below Display Min",
                             "userChannels.channels[0].decPlaces: Decimal Places must be 0 to 9" };
    // The result has alarms before logging, although the JSON text has them the other way round.
    QTest::newRow("two sections")
            << mixed << QStringList { "alarms", "logging" }
            << QStringList { "alarms.alarms[0].conditions[0].channelId: Channel: no channel chosen",
                             "logging.groups[0].channels[1].channelId: Channel: no channel chosen" };
    // A section may also be a single element of a list. The paths in the result still start at the
    // root of the document, not at that element.
    QTest::newRow("one element") << mixed << QStringList { "logging.groups[0]" }
                                 << QStringList { "logging.groups[0].channels[1].channelId: Channel: no channel chosen" };
    // Values held twice are found within each list, not across lists.
    const QString twice = R"({
        "userEnums": { "enums": [ { "values": [ { "value": 0 }, { "value": 2 }, { "value": 0 },
                                                { "value": 5 }, { "value": 2 } ] },
                                  { "values": [ { "value": 2 }, { "value": 7 } ] } ] },
        "logging": { "groups": [ { "channels": [ { "channelId": 16777316 }, { "channelId": 16778218 },
                                                 { "channelId": 16777316 } ] },
                                 { "channels": [ { "channelId": 16777316 } ] } ] } })";
    // In the first enumeration, 0, 2, 0, 5, 2, the zero repeats at 0 and 2 and the two at 1 and 4;
    // the 5 stands alone. The result runs by index, not grouped by value. The 2 of the second
    // enumeration and the channel of the second group are single within their own lists and stay
    // out.
    QTest::newRow("values held twice")
            << twice << QStringList { "userEnums", "logging" }
            << QStringList { "userEnums.enums[0].values[0].value: Value 0 is used more than once",
                             "userEnums.enums[0].values[1].value: Value 2 is used more than once",
                             "userEnums.enums[0].values[2].value: Value 0 is used more than once",
                             "userEnums.enums[0].values[4].value: Value 2 is used more than once",
                             "logging.groups[0].channels[0].channelId: Channel is listed more than once",
                             "logging.groups[0].channels[2].channelId: Channel is listed more than once" };
    // The smallest section is one field. The crossed display range of the same channel is then not
    // told.
    QTest::newRow("one field") << mixed << QStringList { "userChannels.channels[0].decPlaces" }
                               << QStringList { "userChannels.channels[0].decPlaces: Decimal Places must be 0 to 9" };
    // A gauge's part is checked where the gauge's type uses it, and only where it is set.
    const QString parts = R"({ "screens": { "screenConfigs": [ { "gaugeConfigs": [
        { "type": "Value", "opacity": 100, "valueConfig": { "pixelSize": 0 } },
        { "type": "Bar", "opacity": 100, "valueConfig": { "pixelSize": 0 } },
        { "type": "Value", "opacity": 100 },
        { "type": "Value", "opacity": 120, "valueConfig": { "pixelSize": 20 } } ] } ] } })";
    // Gauge 0 is a Value with a font size of 0 and is told. Gauge 1 holds the same part, but a Bar
    // does not use it. Gauge 2 has no valueConfig, so there is no font size to judge. Gauge 3 has
    // a usable part, but an opacity of 120.
    QTest::newRow("parts of gauges")
            << parts << QStringList { "screens" }
            << QStringList { "screens.screenConfigs[0].gaugeConfigs[0].valueConfig.pixelSize: Font Size must be 1 or more",
                             "screens.screenConfigs[0].gaugeConfigs[3].opacity: Opacity (%) must be 0 to 100" };
    QString many = R"({ "logging": { "groups": [ { "channels": [ %1 ] } ] } })";
    QStringList channels;
    // Eleven different channels, 16777316 to 16777326, at the indexes 0 to 10. The first of them
    // is then added again at index 11, so that the repeat lies far from its twin and its index has
    // two digits.
    for (int c = 0; c < 11; ++c)
        channels.append(QStringLiteral(R"({ "channelId": %1 })").arg(16777316 + c));
    channels.append(QStringLiteral(R"({ "channelId": 16777316 })"));
    QTest::newRow("far in a list")
            << many.arg(channels.join(u',')) << QStringList { "logging" }
            << QStringList { "logging.groups[0].channels[0].channelId: Channel is listed more than once",
                             "logging.groups[0].channels[11].channelId: Channel is listed more than once" };
    // Each group of each screen keeps its own Default; an empty group needs none.
    const QString groups = R"({ "screens": { "screenConfigs": [ { "gaugeConfigs": [
        { "type": "LayerGroup", "layerGroupConfig": { "layerConfigs": [
            { "layerId": 0, "isDefaultLayer": true }, { "layerId": 1, "isDefaultLayer": true } ] } },
        { "type": "LayerGroup", "layerGroupConfig": { "layerConfigs": [ { "layerId": 0 } ] } },
        { "type": "LayerGroup", "layerGroupConfig": {} },
        { "type": "LayerGroup", "layerGroupConfig": { "layerConfigs": [
            { "layerId": 0 }, { "layerId": 1, "isDefaultLayer": true } ] } } ] } ] } })";
    const QString at = "screens.screenConfigs[0].gaugeConfigs[%1].layerGroupConfig.layerConfigs[%2].isDefaultLayer: ";
    // Group 0 has both entries marked and tells both. Group 1 has one unmarked entry and tells it.
    // Group 2 has no entries, hence nothing to mark, and group 3 has exactly one mark. In the
    // path, the first arg() fills the gauge's index and the second the entry's.
    QTest::newRow("the Default of every layer group")
            << groups << QStringList { "screens" }
            << QStringList { at.arg(0).arg(0) + "Default is ticked on more than one entry",
                             at.arg(0).arg(1) + "Default is ticked on more than one entry",
                             at.arg(1).arg(0) + "Default is ticked on none of the entries" };
    // The document never sets screens, so there is nothing to check. A path that names no field,
    // as in the next row, also gives an empty list rather than a failure.
    QTest::newRow("a section without") << mixed << QStringList { "screens" } << QStringList {};
    QTest::newRow("a path that leads nowhere") << mixed << QStringList { "nothing.here" }
                                               << QStringList {};
}

void TestConfigRules::problemsOfASection()
{
    QFETCH(QString, json);
    QFETCH(QStringList, sections);
    QFETCH(QStringList, expected);
    const auto root = document(json);
    QVERIFY(root);
    QStringList found;
    // Path and reason are joined into one text, so that a failed comparison shows both and where
    // the two lists part.
    for (const ConfigRules::Problem &problem : ConfigRules::problems(*root, sections))
        found.append(problem.path + QStringLiteral(": ") + problem.reason);
    QCOMPARE(found, expected);

    // The check that also tells each problem's place finds the same, each where its path sorts.
    std::vector<ConfigRules::OrderKey> keys;
    // This form also fills keys, one for each problem and in the same order, so that element i of
    // one belongs to element i of the other.
    const QList<ConfigRules::Problem> placed = ConfigRules::problems(*root, sections, keys);
    // The sizes are compared before the loop because a failing QCOMPARE ends the test there.
    // Behind these two lines, the index i is valid in all three lists.
    QCOMPARE(placed.size(), found.size());
    QCOMPARE(keys.size(), size_t(placed.size()));
    for (qsizetype i = 0; i < placed.size(); ++i) {
        QCOMPARE(placed.at(i).path + QStringLiteral(": ") + placed.at(i).reason, found.at(i));
        // The key given along with a problem has to equal the one worked out from the message type
        // and the path alone. Otherwise problems sorted by one kind of key would not line up with
        // those sorted by the other.
        QCOMPARE(keys.at(size_t(i)), ConfigRules::orderKey(root->GetDescriptor(), placed.at(i).path));
    }
}

// In the expected reasons, angle brackets enclose the texts that come from the hint table. The
// words around them, such as "must be 2 to 50", are not of that context and stay bare. One row
// stands for each wording of a reason.
void TestConfigRules::reasonsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");

    QTest::newRow("a range") << R"({ "screens": { "screenConfigs": [ { "gaugeConfigs": [
                                  { "type": "Text", "textConfig": { "pixelSize": 0 } } ] } ] } })"
                             << "screens.screenConfigs[0].gaugeConfigs[0].textConfig.pixelSize"
                             << "<Font Size> must be 1 or more";
    QTest::newRow("the count of a list")
            << R"({ "virtualInputs": { "groups": [ { "inputs": [ { "calibrationTable": {} } ] } ] } })"
            << "virtualInputs.groups[0].inputs[0].calibrationTable.values"
            << "<Calibration Points> must be 2 to 50";
    QTest::newRow("a whole number") << R"({ "screens": { "overlays": [ { "configs": [
                                           { "timeoutSeconds": 2.5 } ] } ] } })"
                                    << "screens.overlays[0].configs[0].timeoutSeconds"
                                    << "<Hide After (s)> must be a whole number";
    // Two fields are named here and each is translated on its own, so there are two marked parts.
    QTest::newRow("the field beside")
            << R"({ "userChannels": { "channels": [ { "id": 268435457, "displayMin": 50,
                  "displayMax": 10 } ] } })"
            << "userChannels.channels[0].displayMax" << "<Display Max> is below <Display Min>";
    QTest::newRow("a channel not chosen")
            << R"({ "logging": { "groups": [ { "channels": [ { "channelId": 0 } ] } ] } })"
            << "logging.groups[0].channels[0].channelId" << "<Channel>: no channel chosen";
    // Only the name is a text of the table; the number 2 is put in as it is.
    QTest::newRow("a value twice")
            << R"({ "userEnums": { "enums": [ { "values": [ { "value": 2 }, { "value": 2 } ] } ] } })"
            << "userEnums.enums[0].values[1].value" << "<Value> 2 is used more than once";
    QTest::newRow("a channel twice")
            << R"({ "logging": { "groups": [ { "channels": [
                  { "channelId": 16777316 }, { "channelId": 16777316 } ] } ] } })"
            << "logging.groups[0].channels[1].channelId" << "<Channel> is listed more than once";
    // The explanation of an accepted form is a text of the table as well, so it is marked as a
    // whole, apart from the field's name.
    QTest::newRow("a form")
            << R"({ "math": { "groups": [ { "expressions": [ { "inputs": [ { "name": "2rpm" } ] } ] } ] } })"
            << "math.groups[0].expressions[0].inputs[0].name"
            << "<Variable Name> <needs a letter or underscore followed by letters, digits and underscores>";
}

// The reasons name the fields as the pages do, in the user's language.
void TestConfigRules::reasonsSpeakTheLanguage()
{
    QFETCH(QString, json);
    QFETCH(QString, path);
    QFETCH(QString, reason);
    const auto root = document(json);
    QVERIFY(root);
    // The document is parsed before the translator goes in, so the marks can touch nothing but the
    // reason.
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString found = ConfigRules::problem(*root, path);
    // Removed before the comparison, because a failing QCOMPARE leaves the function at once. What
    // runs after it should find the texts unmarked again.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(found, reason);
}

// A row carries just a number, and the test builds the sample it stands for, so no document is
// made until its row runs.
void TestConfigRules::samplesAreUsable_data()
{
    QTest::addColumn<int>("sample");
    QTest::newRow("the tests' sample") << 0;
    QTest::newRow("the simulator's configuration") << 1;
    QTest::newRow("the simulator's settings") << 2;
}

// The sample documents hold only values a display can use, so that their pages show none as
// unusable.
void TestConfigRules::samplesAreUsable()
{
    QFETCH(int, sample);
    // The samples are of two types, a function configuration and a device configuration, hence a
    // pointer to their common base. In this body the name hides the helper document().
    std::shared_ptr<google::protobuf::Message> document;
    if (sample == 0)
        document = TestSupport::sampleFunctionConfig();
    else if (sample == 1)
        document = std::make_shared<api::DashFunctionConfig>(DefaultDevice::functionConfig());
    else
        document = std::make_shared<api::DashDeviceConfig>(DefaultDevice::deviceConfig());
    QStringList found;
    // One default path stands in the place of named sections, since the check is meant for the
    // sample as a whole.
    for (const ConfigRules::Problem &problem : ConfigRules::problems(*document, { QString() }))
        found.append(problem.path + QStringLiteral(": ") + problem.reason);
    // The failure message lists all the problems found, one to a line, so a single run shows
    // everything that needs changing in a sample.
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

// Each row sets the fields in "values" on an otherwise empty Numbers message and states whether
// the rule holds for it. The rows sit where a shortcut for numbers could part from the general
// comparison: at the limits of the types, at signs, roundings, NaN and mixed operand types.
void TestConfigRules::numberFieldsMeetRulesAsTheirValuesDo_data()
{
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QVariant>("rule");
    QTest::addColumn<bool>("expected");

    using I32 = std::numeric_limits<qint32>;
    using I64 = std::numeric_limits<qint64>;
    using U32 = std::numeric_limits<quint32>;
    using U64 = std::numeric_limits<quint64>;
    using F = std::numeric_limits<float>;
    using D = std::numeric_limits<double>;
    // NaN equals nothing, not even itself, so "equals" and "in" must fail on it and "notEquals"
    // and "notIn" must hold.
    const double nan = D::quiet_NaN();
    const auto one = [](const char *field, const QVariant &value) {
        return QVariantMap { { QString::fromLatin1(field), value } };
    };
    // Wrapped in a QVariant of its own, so that the list arrives as a single operand of "in" or
    // "notIn".
    const auto list = [](std::initializer_list<QVariant> items) {
        return QVariant(QVariantList(items));
    };

    // A double holds each 32-bit integer exactly, so 2147483647 and its double are one value and
    // the rule holds.
    QTest::newRow("int32 max, its double")
            << one("i32", I32::max()) << QVariant(when("i32", "equals", double(I32::max())))
            << true;
    QTest::newRow("int32 min, in a list")
            << one("i32", I32::min())
            << QVariant(when("i32", "in", list({ 0, double(I32::min()) }))) << true;
    QTest::newRow("int32 min, not its max")
            << one("i32", I32::min()) << QVariant(when("i32", "notEquals", I32::max())) << true;
    QTest::newRow("int32 -1, not in -1")
            << one("i32", -1) << QVariant(when("i32", "notIn", list({ -1.0 }))) << false;
    // An unset operand, an empty text and false all count as zero against a number. The three rows
    // from here fix this, and the next one fixes that true counts as 1.
    QTest::newRow("int32 0, unset")
            << one("i32", 0) << QVariant(when("i32", "equals", QVariant())) << true;
    QTest::newRow("int32 0, empty text")
            << one("i32", 0) << QVariant(when("i32", "equals", QString())) << true;
    QTest::newRow("int32 0, false")
            << one("i32", 0) << QVariant(when("i32", "equals", false)) << true;
    QTest::newRow("int32 1, true")
            << one("i32", 1) << QVariant(when("i32", "equals", true)) << true;
    // Against a text the number is compared in its written form: 5 reads "5", which matches. It
    // does not match "5.0" in the next row, although the two are equal as numbers.
    QTest::newRow("int32 5, the text 5")
            << one("i32", 5) << QVariant(when("i32", "equals", QStringLiteral("5"))) << true;
    QTest::newRow("int32 5, the text 5.0")
            << one("i32", 5) << QVariant(when("i32", "equals", QStringLiteral("5.0"))) << false;
    // Each item of the list is compared by its own type: the text "x" fails and the number 5.0
    // then matches.
    QTest::newRow("int32 5, in texts and numbers")
            << one("i32", 5) << QVariant(when("i32", "in", list({ QStringLiteral("x"), 5.0 })))
            << true;

    QTest::newRow("int64 max, itself")
            << one("i64", I64::max()) << QVariant(when("i64", "equals", I64::max())) << true;
    // The lowest int64 is a power of two, so its double is exact, with nothing lost in the
    // conversion.
    QTest::newRow("int64 min, its double")
            << one("i64", I64::min()) << QVariant(when("i64", "equals", double(I64::min())))
            << true;
    QTest::newRow("int64 max, not uint64 max")
            << one("i64", I64::max()) << QVariant(when("i64", "in", list({ U64::max() }))) << false;
    // 2^53 + 1 has no double of its own and rounds to 2^53, so the two count as equal when
    // compared as doubles. An exact integer comparison would answer false and differ from the
    // general one.
    QTest::newRow("int64 beyond 2^53, as doubles")
            << one("i64", (qint64(1) << 53) + 1)
            << QVariant(when("i64", "equals", double(qint64(1) << 53))) << true;

    QTest::newRow("uint32 max, its double")
            << one("u32", U32::max()) << QVariant(when("u32", "equals", double(U32::max())))
            << true;
    // 4294967295 and -1 have the same 32 bits, but the comparison goes by value, so they differ.
    // The 64-bit row below checks the same for the largest uint64.
    QTest::newRow("uint32 max, not -1")
            << one("u32", U32::max()) << QVariant(when("u32", "equals", -1)) << false;
    QTest::newRow("uint32 max, not equal -1")
            << one("u32", U32::max()) << QVariant(when("u32", "notEquals", -1.0)) << true;
    QTest::newRow("uint64 max, itself")
            << one("u64", U64::max()) << QVariant(when("u64", "equals", U64::max())) << true;
    QTest::newRow("uint64 max, not -1")
            << one("u64", U64::max()) << QVariant(when("u64", "equals", qlonglong(-1))) << false;
    QTest::newRow("uint64 max, not int64 max")
            << one("u64", U64::max()) << QVariant(when("u64", "equals", I64::max())) << false;

    // 0.1f widened to a double is about 0.1000000015, not the double nearest to 0.1. With a float
    // as the operand, as in the next row, both sides widen alike and match. 0.5 is exact in both
    // types.
    QTest::newRow("float 0.1, not the double 0.1")
            << one("f", 0.1f) << QVariant(when("f", "equals", 0.1)) << false;
    QTest::newRow("float 0.1, the float 0.1")
            << one("f", 0.1f) << QVariant(when("f", "equals", 0.1f)) << true;
    QTest::newRow("float 0.5, the double 0.5")
            << one("f", 0.5f) << QVariant(when("f", "equals", 0.5)) << true;
    QTest::newRow("float max, its double")
            << one("f", F::max()) << QVariant(when("f", "equals", double(F::max()))) << true;
    QTest::newRow("float lowest, in a list")
            << one("f", F::lowest()) << QVariant(when("f", "in", list({ double(F::lowest()) })))
            << true;
    QTest::newRow("float NaN, not NaN")
            << one("f", F::quiet_NaN()) << QVariant(when("f", "equals", nan)) << false;
    // Negative zero compares equal to zero, so its sign must not make it count as a value.
    QTest::newRow("float -0, falsy") << one("f", -0.0f) << QVariant(flag("f", "falsy")) << true;
    // The smallest float above zero is still not zero. A comparison with a tolerance, or one that
    // drops such tiny numbers, would fail here.
    QTest::newRow("float least, nonZero")
            << one("f", F::denorm_min()) << QVariant(flag("f", "nonZero")) << true;

    QTest::newRow("double -0, 0") << one("d", -0.0) << QVariant(when("d", "equals", 0)) << true;
    QTest::newRow("double 0, -0") << one("d", 0.0) << QVariant(when("d", "equals", -0.0)) << true;
    QTest::newRow("double -0, unset")
            << one("d", -0.0) << QVariant(when("d", "equals", QVariant())) << true;
    QTest::newRow("double -0, nonZero")
            << one("d", -0.0) << QVariant(flag("d", "nonZero")) << false;
    QTest::newRow("double -0, truthy") << one("d", -0.0) << QVariant(flag("d", "truthy")) << false;
    QTest::newRow("double NaN, not NaN")
            << one("d", nan) << QVariant(when("d", "equals", nan)) << false;
    QTest::newRow("double NaN, not equal NaN")
            << one("d", nan) << QVariant(when("d", "notEquals", nan)) << true;
    // NaN is not equal to zero, hence it is nonZero and not falsy, and it does not equal an unset
    // value either.
    QTest::newRow("double NaN, nonZero") << one("d", nan) << QVariant(flag("d", "nonZero")) << true;
    QTest::newRow("double NaN, falsy") << one("d", nan) << QVariant(flag("d", "falsy")) << false;
    QTest::newRow("double NaN, not unset")
            << one("d", nan) << QVariant(when("d", "equals", QVariant())) << false;
    // "in" looks for an equal item, so NaN is not found even in a list that holds it.
    QTest::newRow("double NaN, in NaN")
            << one("d", nan) << QVariant(when("d", "in", list({ 0, nan }))) << false;
    QTest::newRow("double NaN, not in 0")
            << one("d", nan) << QVariant(when("d", "notIn", list({ 0 }))) << true;
    QTest::newRow("double max, itself")
            << one("d", D::max()) << QVariant(when("d", "equals", D::max())) << true;
    QTest::newRow("double lowest, not max")
            << one("d", D::lowest()) << QVariant(when("d", "notEquals", D::max())) << true;
    QTest::newRow("double infinity, itself")
            << one("d", D::infinity()) << QVariant(when("d", "equals", D::infinity())) << true;
    QTest::newRow("double -infinity, not infinity")
            << one("d", -D::infinity()) << QVariant(when("d", "equals", D::infinity())) << false;
    // As with floats, the tiniest double differs from 0, so equality has to be exact.
    QTest::newRow("double least, not 0")
            << one("d", D::denorm_min()) << QVariant(when("d", "equals", 0)) << false;
    QTest::newRow("double 1, true") << one("d", 1.0) << QVariant(when("d", "equals", true)) << true;

    QTest::newRow("bool true, 1") << one("b", true) << QVariant(when("b", "equals", 1)) << true;
    QTest::newRow("bool true, true")
            << one("b", true) << QVariant(when("b", "equals", true)) << true;
    // The written form of a bool is "true", so that text matches and "1" does not, while the
    // number 1 does match in the row further up.
    QTest::newRow("bool true, the text true")
            << one("b", true) << QVariant(when("b", "equals", QStringLiteral("true"))) << true;
    QTest::newRow("bool true, not the text 1")
            << one("b", true) << QVariant(when("b", "equals", QStringLiteral("1"))) << false;
    QTest::newRow("bool false, empty text")
            << one("b", false) << QVariant(when("b", "equals", QString())) << true;
    // true counts as exactly 1 here, not as whatever is not zero, so neither 2 nor 3 matches it.
    QTest::newRow("bool true, not in 2, 3")
            << one("b", true) << QVariant(when("b", "in", list({ 2, 3 }))) << false;
    QTest::newRow("bool true, truthy") << one("b", true) << QVariant(flag("b", "truthy")) << true;
    QTest::newRow("bool false, falsy") << one("b", false) << QVariant(flag("b", "falsy")) << true;

    QTest::newRow("enum TWO, 2") << one("e", 2) << QVariant(when("e", "equals", 2.0)) << true;
    QTest::newRow("enum BELOW, -5") << one("e", -5) << QVariant(when("e", "equals", -5)) << true;
    QTest::newRow("enum ZERO, unset")
            << one("e", 0) << QVariant(when("e", "equals", QVariant())) << true;
    // An enumeration takes part by its number. Its written form is "2", so the name "TWO" does not
    // match.
    QTest::newRow("enum TWO, not its name")
            << one("e", 2) << QVariant(when("e", "equals", QStringLiteral("TWO"))) << false;
    QTest::newRow("enum TWO, in 1, 2")
            << one("e", 2) << QVariant(when("e", "in", list({ 1, 2 }))) << true;
    QTest::newRow("enum TWO, not in 1, 2")
            << one("e", 2) << QVariant(when("e", "notIn", list({ 1, 2 }))) << false;

    QTest::newRow("a field of a message")
            << one("inner.x", 7) << QVariant(when("inner.x", "equals", 7)) << true;
    // Nothing is set at all. Reading through the missing inner message gives x its default of 0,
    // which equals an unset operand.
    QTest::newRow("a field of an unset message")
            << QVariantMap() << QVariant(when("inner.x", "equals", QVariant())) << true;
    // A name that the type does not have reads as unset, which equals unset. For the same reason
    // "nonZero" fails on it in the next row.
    QTest::newRow("no such field, unset")
            << one("i32", 3) << QVariant(when("nothing", "equals", QVariant())) << true;
    QTest::newRow("no such field, nonZero")
            << one("i32", 3) << QVariant(flag("nothing", "nonZero")) << false;
    QTest::newRow("through a number")
            << one("i32", 3) << QVariant(flag("i32.x", "nonZero")) << false;
    QTest::newRow("a list, falsy") << QVariantMap() << QVariant(flag("list", "falsy")) << true;
    QTest::newRow("above the message, falsy")
            << one("i32", 3) << QVariant(flag("../i32", "falsy")) << true;
    QTest::newRow("a text, itself") << one("s", QStringLiteral("abc"))
                                    << QVariant(when("s", "equals", QStringLiteral("abc"))) << true;
    // With a text on one side the comparison goes by text, so the number 5 reads "5" and equals
    // the field.
    QTest::newRow("a text, not a number")
            << one("s", QStringLiteral("5")) << QVariant(when("s", "equals", 5)) << true;
    // A list of tests holds only if each of its tests does. The first is met by 5, but d is 0.0
    // and fails "nonZero", so the whole rule fails.
    QTest::newRow("every test of a list")
            << QVariantMap { { QStringLiteral("i32"), 5 }, { QStringLiteral("d"), 0.0 } }
            << QVariant(QVariantList { when("i32", "equals", 5), flag("d", "nonZero") }) << false;
    QTest::newRow("every test of a list, all held")
            << QVariantMap { { QStringLiteral("i32"), 5 }, { QStringLiteral("u64"), U64::max() } }
            << QVariant(QVariantList { when("i32", "equals", 5), flag("u64", "nonZero") }) << true;
}

// A check reads the number fields that rules name without making values of them: it must answer
// as the general comparison of their values does, at the edges of every type too.
void TestConfigRules::numberFieldsMeetRulesAsTheirValuesDo()
{
    QFETCH(QVariantMap, values);
    QFETCH(QVariant, rule);
    QFETCH(bool, expected);
    const Descriptor *type = numbersType();
    QVERIFY(type);
    // The factory owns the prototypes and has to outlive the messages made from them. It is
    // static, so the local message is gone long before it, and the rows share one prototype. New()
    // hands over a message that the caller must delete, hence the unique_ptr.
    static google::protobuf::DynamicMessageFactory factory;
    const std::unique_ptr<Message> message(factory.GetPrototype(type)->New());
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        setField(*message, it.key(), it.value());
        // A failure inside setField() has returned only from that helper. Without this check, the
        // test would go on with a message that was not filled as the row says.
        if (QTest::currentTestFailed())
            return;
    }
    // The general way: the rule asks for a field by name and readField() answers with a QVariant.
    // The other form of holds() is given the message itself and reads its fields directly.
    const bool general = ConfigRules::holds(
            rule, [&message](const QString &field) { return readField(*message, field); });
    // The two ways are compared with each other first and the general one with the row after that,
    // so a failure tells whether they disagree or are both off the expected answer.
    QCOMPARE(ConfigRules::holds(rule, *message), general);
    QCOMPARE(general, expected);
}

// Each row gives the lowest and the highest number an editor may accept at the path. "ranged" is
// true in the rows where another field's value chooses the range, and false where the bound is a
// neighbour's value, the table's fixed range or the limit of the type.
void TestConfigRules::boundsOfANumber_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("path");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<bool>("ranged");

    // Marks a side that is left open in the threshold rows.
    constexpr double most = std::numeric_limits<double>::max();
    // A range chosen by another field's value, by its name in the table.
    const QString signal = R"({ "canBuses": [ { "receiveGroups": [ { "configs": [ { "signalConfigs": [
                                 { "dataType": "%1", "length": 12 } ] } ] } ] } ] })";
    const QString length = "canBuses[0].receiveGroups[0].configs[0].signalConfigs[0].length";
    // The length in the document is 12 in both rows, and the bounds do not depend on it: with
    // Float32Data they are 32 to 32, although the current value lies outside.
    QTest::newRow("integer length") << signal.arg("IntegerData") << length << 1.0 << 64.0 << true;
    QTest::newRow("float length") << signal.arg("Float32Data") << length << 32.0 << 32.0 << true;
    // ... or by a field of the message that holds this one.
    const QString pid = R"({ "canBuses": [ { "obd2Client": { "services": [ { "pidWidth": %1,
                              "pidDecoding": [ { "pid": 4 } ] } ] } } ] })";
    const QString pidPath = "canBuses[0].obd2Client.services[0].pidDecoding[0].pid";
    // Two bytes reach up to 65535. A width of 0, not set yet, gives the 0 to 255 of one byte.
    QTest::newRow("a two-byte PID") << pid.arg(2) << pidPath << 0.0 << 65535.0 << true;
    QTest::newRow("a PID width not set") << pid.arg(0) << pidPath << 0.0 << 255.0 << true;
    // The value of the field beside it.
    const QString thresholds = R"({ "switches": [ { "thresholdLow": 5, "thresholdHigh": 8 } ] })";
    // The low threshold of 5 is the lowest the high one may take, with nothing above to stop it.
    // The next row is the mirror image: the low threshold may go up to 8.
    QTest::newRow("not below the low threshold")
            << thresholds << "switches[0].thresholdHigh" << 5.0 << most << false;
    QTest::newRow("not above the high threshold")
            << thresholds << "switches[0].thresholdLow" << -most << 8.0 << false;
    // A bound the pages only show keeps no value from being typed: the limits of the type, a
    // float, past which it would hold infinity.
    constexpr double mostOfAFloat = std::numeric_limits<float>::max();
    // The minimum of 50 is not used as a bound, although problem() tells of such a crossed pair.
    // Someone who changes both ends has to pass through crossed values on the way.
    QTest::newRow("a display range")
            << R"({ "userChannels": { "channels": [ { "displayMin": 50, "displayMax": 10 } ] } })"
            << "userChannels.channels[0].displayMax" << -mostOfAFloat << mostOfAFloat << false;
    // The table's range, or the limits of the type.
    QTest::newRow("the table's range") << R"({ "userChannels": { "channels": [ {} ] } })"
                                       << "userChannels.channels[0].decPlaces" << 0.0 << 9.0 << false;
    // The table gives no range for this field, so what is left are the limits of a 32-bit signed
    // integer.
    QTest::newRow("the limits of the type")
            << R"({ "canBuses": [ { "receiveGroups": [ { "configs": [ {} ] } ] } ] })"
            << "canBuses[0].receiveGroups[0].configs[0].canId" << -2147483648.0 << 2147483647.0
            << false;
    // The document is empty, so there is no element 3. The range of -90 to 90 comes from the path
    // and the schema alone, and an editor can have its limits before the element exists.
    QTest::newRow("an element not there yet")
            << "{}" << "location.locations[3].lat" << -90.0 << 90.0 << false;
}

// The range an editor keeps a typed number in, as the rules give it, also to the pages' fields.
void TestConfigRules::boundsOfANumber()
{
    QFETCH(QString, json);
    QFETCH(QString, path);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(bool, ranged);
    // Ownership moves from the unique pointer to a shared one, because the ConfigRoot below is
    // given the same document as the rules.
    std::shared_ptr<Message> root(document(json).release());
    QVERIFY(root);
    const ConfigRules::Bounds bounds = ConfigRules::bounds(*root, path);
    QCOMPARE(bounds.lowest, lowest);
    QCOMPARE(bounds.highest, highest);
    QCOMPARE(bounds.ranged, ranged);

    ConfigRoot config(0, QStringLiteral("api"), api::EnumReflectionAnchor_descriptor());
    config.setMessage(root);
    // The field is declared after the root it points to and is therefore destroyed before it.
    ConfigField field;
    field.setRoot(&config);
    field.set_path(path);
    // The field must give the same three answers as the rules did above, or an editor would hold a
    // number to other limits than the check does.
    QCOMPARE(field.minimum(), lowest);
    QCOMPARE(field.maximum(), highest);
    QCOMPARE(field.ranged(), ranged);
}

// A row makes one edit, a value at a path, and lists what else is to be written with it, as "path
// = value" in order. An enumeration is given by its number, both in the edit and in the effects.
void TestConfigRules::setsOfAnEdit_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("effects");

    const QString gauge = R"({ "screens": { "screenConfigs": [ { "gaugeConfigs": [ %1 ] } ] } })";
    const QString type = "screens.screenConfigs[0].gaugeConfigs[0].type";
    const QString text = "screens.screenConfigs[0].gaugeConfigs[0].textConfig.";
    QTest::newRow("a text gauge")
            << gauge.arg("{}") << type << QVariant(6)
            << QStringList { text + "pixelSize = 24", text + "colour = #ffffff" };
    // The font size of 30 was chosen before, so it stays and only the colour, which is still
    // empty, is written. Without this, changing the type would overwrite the user's choice.
    QTest::newRow("a font size already chosen")
            << gauge.arg(R"({ "textConfig": { "pixelSize": 30 } })") << type << QVariant(6)
            << QStringList { text + "colour = #ffffff" };
    QTest::newRow("a gauge of a type with no rule") << gauge.arg("{}") << type << QVariant(3)
                                                    << QStringList();

    // A rule of every value but one, writing beyond the field's message.
    const QString voltage = R"({ "analog": { "voltageConfigs": [ { "hwConfig": { "range": "High15V" } } ] } })";
    // The edit is in typeConfig and the write lands in hwConfig beside it, replacing the High15V
    // that was there. The next row chooses 0, the one value that the rule leaves out, and nothing
    // is written.
    QTest::newRow("a resistance input")
            << voltage << "analog.voltageConfigs[0].typeConfig.type" << QVariant(1)
            << QStringList { "analog.voltageConfigs[0].hwConfig.range = 0" };
    QTest::newRow("a voltage input")
            << voltage << "analog.voltageConfigs[0].typeConfig.type" << QVariant(0) << QStringList();
    // The same two messages the other way round: an edit in hwConfig writes into typeConfig, two
    // levels down.
    QTest::newRow("an internal pull-up")
            << voltage << "analog.voltageConfigs[0].hwConfig.pullup" << QVariant(1)
            << QStringList { "analog.voltageConfigs[0].typeConfig.resistanceConfig.pullUpResistance = 1000" };

    // A rule of any value, while the field it writes holds nothing.
    const QString channel = R"({ "userChannels": { "channels": [ { "category": "%1" } ] } })";
    // An empty category counts as holding nothing and gets "User". In the next row "Engine" is
    // already there, and it stays as it is.
    QTest::newRow("a channel named")
            << channel.arg("") << "userChannels.channels[0].name" << QVariant("Oil")
            << QStringList { "userChannels.channels[0].category = User" };
    QTest::newRow("a channel of a category named")
            << channel.arg("Engine") << "userChannels.channels[0].name" << QVariant("Oil")
            << QStringList();

    // The variable name of the channel chosen.
    const QString input = R"({ "math": { "groups": [ { "expressions": [ { "inputs": [ {} ] } ] } ] } })";
    // The name comes from the function that the test passes in, which answers "name of" and the
    // channel's number.
    QTest::newRow("an input channel")
            << input << "math.groups[0].expressions[0].inputs[0].channelId" << QVariant(16777316)
            << QStringList { "math.groups[0].expressions[0].inputs[0].name = name of 16777316" };
    // Channel 0 means that none is chosen, so there is no name to write.
    QTest::newRow("no input channel")
            << input << "math.groups[0].expressions[0].inputs[0].channelId" << QVariant(0)
            << QStringList();
    QTest::newRow("a field without sets")
            << input << "math.groups[0].expressions[0].inputs[0].name" << QVariant("x")
            << QStringList();
}

// The values the table ties to an edit, which the presenter writes with it as one step.
void TestConfigRules::setsOfAnEdit()
{
    QFETCH(QString, json);
    QFETCH(QString, path);
    QFETCH(QVariant, value);
    QFETCH(QStringList, effects);
    const auto root = document(json);
    QVERIFY(root);
    QStringList found;
    // Takes the place of a channel catalogue. Its answer contains the channel's number, which
    // shows that the chosen channel was the one asked about.
    const auto variableName = [](quint32 channel) { return QStringLiteral("name of %1").arg(channel); };
    // The values are numbers and texts alike; toString() brings them into one form, so 24 is
    // compared as "24".
    for (const ConfigRules::Write &tie : ConfigRules::ties(*root, path, value, variableName))
        found += tie.path + " = " + tie.value.toString();
    QCOMPARE(found, effects);
    // Without a catalogue no variable name is written, and the other values still are.
    QStringList unnamed;
    // An empty function stands for a missing catalogue, so ties() has to do without calling it.
    for (const ConfigRules::Write &tie : ConfigRules::ties(*root, path, value, {}))
        unnamed += tie.path + " = " + tie.value.toString();
    // QFETCH made a copy of the row's list, so it can be cut down here, but only after the
    // comparison with the full list above. For the row "an input channel" nothing is left; the
    // rows without a name keep all their effects.
    effects.removeIf([](const QString &effect) { return effect.contains(QLatin1String("name of")); });
    QCOMPARE(unnamed, effects);
}

// The expected paths carry index 1, because the test puts the new element behind one that is
// already there. The element is given as JSON, and the writes are compared by path, so their order
// does not matter.
void TestConfigRules::setsOfANewElement_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QVariantMap>("expected");

    const QString text = "screens.screenConfigs[0].gaugeConfigs[1].textConfig.";
    QTest::newRow("a type with no rule") << R"({ "type": "Bar", "w": 200 })" << QVariantMap();
    QTest::newRow("a text gauge")
            << R"({ "type": "Text" })"
            << QVariantMap { { text + "pixelSize", 24 }, { text + "colour", "#ffffff" } };
    // A value that comes with the new element counts as chosen: the 30 stays and only the colour
    // is added.
    QTest::newRow("a font size given")
            << R"({ "type": "Text", "textConfig": { "pixelSize": 30 } })"
            << QVariantMap { { text + "colour", "#ffffff" } };
}

// A new element takes what choosing the values it starts with in its fields would write, within
// itself; the elements before it are left as they are.
void TestConfigRules::setsOfANewElement()
{
    QFETCH(QString, element);
    QFETCH(QVariantMap, expected);
    // The first element is a Text gauge that lacks its font size and colour as well. If the call
    // went beyond the new element, paths with gaugeConfigs[0] would turn up in the result.
    const auto root = document(QStringLiteral(R"({ "screens": { "screenConfigs": [ { "gaugeConfigs": [
                                                    { "type": "Text" }, %1 ] } ] } })")
                                       .arg(element));
    QVERIFY(root);
    QVariantMap made;
    // The path names the list, not the element. No function for variable names is given, since
    // these rows expect none.
    for (const ConfigRules::Write &tie :
         ConfigRules::tiesOfNew(*root, "screens.screenConfigs[0].gaugeConfigs", 1, 1, {}))
        made.insert(tie.path, tie.value);
    // The keys of a QMap come sorted, so this compares the two sets of paths and also catches a
    // write that was not expected. Only then are the values compared, as texts, so that the kind
    // of number that holds the 24 makes no difference.
    QCOMPARE(made.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(made.value(it.key()).toString(), it.value().toString());
}

// Starts a QCoreApplication without a GUI, which installing the translator needs. The class with
// Q_OBJECT is declared in a .cpp file, so its generated moc code has to be included behind it.
QTEST_GUILESS_MAIN(TestConfigRules)
#include "tst_configrules.moc"
