// Paths into configuration documents and the QVariant mapping of field values.

#include "configroot.h"
#include "configschema.h"
#include "constants.pb.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "protobufreflection.h"
#include "protofill.h"
#include "protojson.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <memory>

#include <QTest>

using google::protobuf::DescriptorPool;
using google::protobuf::Message;
using namespace ProtobufReflection;

// Exercises the path functions (splitting, resolving, normalising, comparing, schema spelling) and
// the conversion of protobuf fields to and from QVariant. The tests are table driven: a slot
// ending in _data fills rows, and Qt Test then runs the slot of the same name once per row, which
// fetches its columns by name. Messages are parsed afresh from JSON for each row that needs one,
// so a write in one row cannot reach the next. Results are mostly compared as text or as the JSON
// of the whole message, which also exposes unwanted side effects. Field types come from the
// generated schema or, where that has none, from a small descriptor pool built at run time.
Q_DECLARE_METATYPE(ProtobufReflection::PathRelation)

namespace {

// Picks the function that a row of paths() calls. The rows share one input and one expected
// string, so each operation has its own text encoding of the result.
enum class Operation { Split, IndexedSegment, Resolve, Normalise };

using TestSupport::parseJson;

// Alarms A0..A2, layers L0..L3 with two gauges in the last one, one switch, no CAN buses.
const char *const document = R"({
  "alarms": { "alarms": [ { "message": "A0" }, { "message": "A1" }, { "message": "A2" } ] },
  "screens": { "layers": [
    { "layerId": 10, "name": "L0" }, { "layerId": 11, "name": "L1" },
    { "layerId": 12, "name": "L2" },
    { "layerId": 13, "name": "L3", "gaugeConfigs": [ { "xPos": 1 }, { "xPos": 2 } ] } ] },
  "switches": [ { "inputChannel": 5 } ]
})";

// Types the schema does not use, so that every branch of the mapping is exercised.
const DescriptorPool &extraTypes()
{
    // The lambda runs once, on first use. The pool stays allocated until the process ends, so
    // descriptors taken from it remain valid for the dynamic messages built on them.
    static const DescriptorPool *pool = [] {
        google::protobuf::FileDescriptorProto file;
        file.set_name("extra_types.proto");
        file.set_package("extra");
        file.set_syntax("proto3");
        auto *inner = file.add_message_type();
        inner->set_name("Inner");
        // Adding a second message type does not move the first one, so the inner pointer stays
        // usable in the loop below.
        auto *all = file.add_message_type();
        all->set_name("AllTypes");
        using F = google::protobuf::FieldDescriptorProto;
        const struct
        {
            const char *name;
            F::Type type;
            bool repeated;
        } fields[] = {
            { "i64", F::TYPE_INT64, false },     { "s32", F::TYPE_SINT32, false },
            { "s64", F::TYPE_SINT64, false },    { "f32", F::TYPE_FIXED32, false },
            { "f64", F::TYPE_FIXED64, false },   { "sf32", F::TYPE_SFIXED32, false },
            { "sf64", F::TYPE_SFIXED64, false }, { "bytesList", F::TYPE_BYTES, true },
            { "i64List", F::TYPE_INT64, true },  { "inner", F::TYPE_MESSAGE, false },
        };
        // Counts table entries, not fields of one message, so a name has the same number in both
        // types: i64 is 1 and inner is 10. Field numbers must start at 1, as 0 is not allowed.
        int number = 1;
        for (const auto &entry : fields) {
            for (auto *type : { inner, all }) {
                // Inner gets the nine non-message fields and AllTypes all ten, so nesting ends
                // after one level.
                if (type == inner && entry.type == F::TYPE_MESSAGE)
                    continue;
                auto *field = type->add_field();
                field->set_name(entry.name);
                field->set_number(number);
                field->set_type(entry.type);
                field->set_label(entry.repeated ? F::LABEL_REPEATED : F::LABEL_OPTIONAL);
                // A message field also needs the name of its type. The leading dot marks the name
                // as fully qualified, so it is not searched for relative to the enclosing scope.
                if (entry.type == F::TYPE_MESSAGE)
                    field->set_type_name(".extra.Inner");
            }
            ++number;
        }
        auto *p = new DescriptorPool;
        // BuildFile returns null for an invalid description, for example after a duplicate name or
        // number in the table. Stopping here keeps the later lookups from running on an incomplete
        // pool.
        if (!p->BuildFile(file))
            qFatal("extra types do not build");
        return p;
    }();
    return *pool;
}

// Creates an empty message from its full type name and hands ownership to the caller. The
// generated schema is searched first and the extra types second. Referring to a generated class
// beforehand makes sure that the schema is linked in and loaded before the search by name.
std::unique_ptr<Message> newMessage(const QString &typeName)
{
    (void)api::DashFunctionConfig::descriptor();
    const std::string name = typeName.toStdString();
    if (const auto *type = DescriptorPool::generated_pool()->FindMessageTypeByName(name))
        return std::unique_ptr<Message>(
                google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
    // Dynamic messages depend on the factory that made their prototype, so it has to outlive them;
    // being static, it does.
    static google::protobuf::DynamicMessageFactory factory;
    const auto *type = extraTypes().FindMessageTypeByName(name);
    // A misspelt type in a table row ends the whole run here instead of passing a null descriptor
    // to the factory.
    if (!type)
        qFatal("no message type %s", qPrintable(typeName));
    return std::unique_ptr<Message>(factory.GetPrototype(type)->New());
}

}

// Qt Test finds the private slots through the meta-object and runs them in order of declaration.
// The class has no fields and no init or cleanup slots, so each test builds what it needs.
class TestConfigPaths : public QObject
{
    Q_OBJECT

private slots:
    void paths_data();
    void paths();
    void resolvingCreatesUnsetSubMessages();
    void relations_data();
    void relations();
    void valueMapping_data();
    void valueMapping();
    void foreignFieldsAreRefused();
    void schemaSpelling_data();
    void schemaSpelling();
};

void TestConfigPaths::paths_data()
{
    // Column names and types must match the QFETCH lines in paths(), and each row must stream its
    // values in the order in which the columns are added.
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // Split: "message path|last segment".
    QTest::newRow("split plain") << Operation::Split << "brightnessControl"
                                 << "|brightnessControl";
    // The cut is at the last dot, so an index inside the message path stays with it.
    QTest::newRow("split nested") << Operation::Split << "a.b[2].c"
                                  << "a.b[2]|c";
    // Without a dot the message path is empty, which stands for the root when resolved.
    QTest::newRow("split empty") << Operation::Split << ""
                                 << "|";
    // A trailing dot leaves an empty last segment rather than being dropped.
    QTest::newRow("split trailing dot") << Operation::Split << "a."
                                        << "a|";
    // The leading dot vanishes: the result equals that of plain "a", with an empty message path.
    QTest::newRow("split leading dot") << Operation::Split << ".a"
                                       << "|a";

    // Indexed segments: "name|index".
    QTest::newRow("index") << Operation::IndexedSegment << "x[1]"
                           << "x|1";
    // The negative index comes back as written. Counting from the end needs the length of the
    // list, which is not known at this stage.
    QTest::newRow("index negative") << Operation::IndexedSegment << "gaugeConfigs[-1]"
                                    << "gaugeConfigs|-1";
    QTest::newRow("index too short") << Operation::IndexedSegment << "[1]"
                                     << "|0";
    // Text that is not a number gives index 0, while the name is still returned.
    QTest::newRow("index not a number") << Operation::IndexedSegment << "ab[q]"
                                        << "ab|0";
    // The last character is cut off without being looked at. In "ab[12" that removes the 2 and
    // leaves "1" as the index.
    QTest::newRow("index last char unseen") << Operation::IndexedSegment << "ab[12"
                                            << "ab|1";
    // A segment without brackets gives an empty name, not "abcd", so the name cannot be taken from
    // here for plain fields; hasIndex tells the two kinds apart.
    QTest::newRow("index plain name") << Operation::IndexedSegment << "abcd"
                                      << "|0";
    QTest::newRow("index empty text") << Operation::IndexedSegment << "abc["
                                      << "abc|0";
    // Only the last bracket pair counts, and the earlier one remains part of the name.
    QTest::newRow("index twice") << Operation::IndexedSegment << "x[1][2]"
                                 << "x[1]|2";
    QTest::newRow("index space") << Operation::IndexedSegment << "x[ 1]"
                                 << "x|0";
    // Numbers beyond the range of int are clamped to its limit instead of wrapping round to some
    // small, seemingly valid index.
    QTest::newRow("index huge") << Operation::IndexedSegment << "x[99999999999]"
                                << "x|2147483647";
    QTest::newRow("index huge negative") << Operation::IndexedSegment << "x[-99999999999999999999]"
                                         << "x|-2147483648";
    // The two limits themselves are read exactly, so clamping begins only beyond them.
    QTest::newRow("index int max") << Operation::IndexedSegment << "x[2147483647]"
                                   << "x|2147483647";
    QTest::newRow("index int min") << Operation::IndexedSegment << "x[-2147483648]"
                                   << "x|-2147483648";

    // Resolving a message path in the document above: the message's JSON, "root" or "null".
    QTest::newRow("resolve empty path") << Operation::Resolve << ""
                                        << "root";
    // Negative indexes count from the end: with three alarms, -1 becomes 3 - 1 = 2, which is A2.
    QTest::newRow("resolve last") << Operation::Resolve << "alarms.alarms[-1]"
                                  << R"({"message":"A2"})";
    // The lowest negative index that still hits an element: 3 - 3 = 0.
    QTest::newRow("resolve first from end") << Operation::Resolve << "alarms.alarms[-3]"
                                            << R"({"message":"A0"})";
    QTest::newRow("resolve past end") << Operation::Resolve << "alarms.alarms[3]"
                                      << "null";
    // One step further gives 3 - 4 = -1. The result is null, not the first element.
    QTest::newRow("resolve before start") << Operation::Resolve << "alarms.alarms[-4]"
                                          << "null";
    QTest::newRow("resolve huge index") << Operation::Resolve << "alarms.alarms[99999999999]"
                                        << "null";
    // Adding the list length to such an index must neither overflow nor wrap into the valid range
    // 0 to 2.
    QTest::newRow("resolve huge negative") << Operation::Resolve << "alarms.alarms[-99999999999]"
                                           << "null";
    // A list as a whole is not one message, so a repeated field needs an index to resolve.
    QTest::newRow("resolve repeated without index") << Operation::Resolve << "alarms.alarms"
                                                    << "null";
    QTest::newRow("resolve doubled dot") << Operation::Resolve << "alarms..alarms[0]"
                                         << "null";
    // The empty segment after the dot names no field. Only a completely empty path means the root.
    QTest::newRow("resolve trailing dot") << Operation::Resolve << "alarms."
                                          << "null";
    // The path must end at a message; a string field has none to return.
    QTest::newRow("resolve scalar") << Operation::Resolve << "alarms.alarms[0].message"
                                    << "null";
    QTest::newRow("resolve unknown field") << Operation::Resolve << "nosuch"
                                           << "null";
    // Even index 0 is refused on a field that is not repeated.
    QTest::newRow("resolve index on singular") << Operation::Resolve << "alarms[0]"
                                               << "null";
    // The document has no CAN buses, so 0 is already out of range. Lists are not grown to satisfy
    // a path, unlike unset singular messages, which are created.
    QTest::newRow("resolve empty list") << Operation::Resolve << "canBuses[0]"
                                        << "null";
    QTest::newRow("resolve element") << Operation::Resolve << "screens.layers[1]"
                                     << R"({"layerId":11,"name":"L1"})";
    QTest::newRow("resolve top-level list") << Operation::Resolve << "switches[0]"
                                            << R"({"inputChannel":5})";
    // Both indexes count from the end of their own list: layer 4 - 1 = 3, then gauge 2 - 2 = 0,
    // whose xPos is 1.
    QTest::newRow("resolve nested negative")
            << Operation::Resolve << "screens.layers[-1].gaugeConfigs[-2]"
            << R"({"xPos":1})";
    // Here the unseen last character is the digit itself. Cutting it off leaves no index text,
    // which reads as 0, so the result is A0 and not A1.
    QTest::newRow("resolve unclosed bracket") << Operation::Resolve << "alarms.alarms[1"
                                              << R"({"message":"A0"})";
    // Resolution compares field names exactly, whereas schemaPath accepts lower-case spellings.
    QTest::newRow("resolve case differs") << Operation::Resolve << "Alarms"
                                          << "null";

    // Normalising against the same document.
    QTest::newRow("normalise keeps last segment")
            << Operation::Normalise << "screens.layers[-1].gaugeConfigs[-1]"
            << "screens.layers[3].gaugeConfigs[-1]";
    // With a field behind it, the gauge index belongs to the message path and is rewritten too: 2
    // - 1 = 1. In the row above it was the last segment and stayed -1.
    QTest::newRow("normalise nested")
            << Operation::Normalise << "screens.layers[-1].gaugeConfigs[-1].xPos"
            << "screens.layers[3].gaugeConfigs[1].xPos";
    QTest::newRow("normalise field") << Operation::Normalise << "alarms.alarms[-3].message"
                                     << "alarms.alarms[0].message";
    // A path without a negative index comes back as it is, even if nothing in the document matches
    // it.
    QTest::newRow("normalise no minus, no such path") << Operation::Normalise << "no.such.path"
                                                      << "no.such.path";
    QTest::newRow("normalise unresolvable") << Operation::Normalise << "screens.layers[-9].name"
                                            << "screens.layers[-9].name";
    // Rewriting is all or nothing. The layer alone could become 3, but gauge -5 does not exist
    // among two, so the whole path is returned as written.
    QTest::newRow("normalise partly resolvable")
            << Operation::Normalise << "screens.layers[-1].gaugeConfigs[-5].xPos"
            << "screens.layers[-1].gaugeConfigs[-5].xPos";
    QTest::newRow("normalise huge") << Operation::Normalise << "alarms.alarms[-99999999999].message"
                                    << "alarms.alarms[-99999999999].message";
    QTest::newRow("normalise positive untouched")
            << Operation::Normalise << "screens.layers[1].name"
            << "screens.layers[1].name";
    // A single segment has an empty message path, so there is no index to rewrite.
    QTest::newRow("normalise one segment") << Operation::Normalise << "switches[-1]"
                                           << "switches[-1]";
}

void TestConfigPaths::paths()
{
    QFETCH(Operation, operation);
    QFETCH(QString, input);
    QFETCH(QString, expected);

    // Parsed anew for each row, since resolving hands out pointers into a mutable message.
    auto root = parseJson(api::DashFunctionConfig::default_instance(), document);
    // Taken before the call so that the Resolve and Normalise cases can show that the document was
    // left alone.
    const auto before = ProtoJson::toJson(*root);
    switch (operation) {
    case Operation::Split: {
        const PathParts parts = splitPath(input);
        QCOMPARE(parts.messagePath + u'|' + parts.segment, expected);
        break;
    }
    case Operation::IndexedSegment: {
        const IndexedSegment indexed = splitIndexedSegment(input);
        QCOMPARE(indexed.name + u'|' + QString::number(indexed.index), expected);
        // Holds for malformed segments as well: "[1]" has an index for hasIndex although splitting
        // finds no name in it.
        QCOMPARE(hasIndex(input), input.contains(u'['));
        break;
    }
    case Operation::Resolve: {
        // The root is recognised by its address, not its content, so a copy of the document would
        // fail the empty-path row.
        const Message *found = resolveMessagePath(root.get(), input);
        const QString actual = !found ? QStringLiteral("null")
                : found == root.get() ? "root"
                                      : ProtoJson::toJson(*found);
        QCOMPARE(actual, expected);
        // Only resolution through unset singular fields may touch the document.
        QCOMPARE(ProtoJson::toJson(*root), before);
        break;
    }
    case Operation::Normalise:
        QCOMPARE(normalisePath(root.get(), input), expected);
        QCOMPARE(ProtoJson::toJson(*root), before);
        break;
    }
}

// Resolving yields a message that can be written to, so unset singular messages along the path are
// created. Callers that only want to look must expect this change of presence.
void TestConfigPaths::resolvingCreatesUnsetSubMessages()
{
    api::DashFunctionConfig config;
    QVERIFY(!config.has_shiftpattern());
    Message *found = resolveMessagePath(&config, "shiftPattern.brightnessScaleTable");
    QVERIFY(found);
    // These presence checks must come before the comparison below, because the mutable_ accessors
    // would create the messages themselves and hide a missing step.
    QVERIFY(config.has_shiftpattern());
    QVERIFY(config.shiftpattern().has_brightnessscaletable());
    // Equal addresses show that the result is the message inside the configuration and not a
    // detached copy.
    QCOMPARE(found, config.mutable_shiftpattern()->mutable_brightnessscaletable());

    // Resolves one segment within a given message; a plain name reports index 0.
    const ResolvedSegment segment = resolveSegment(&config, "alarms");
    QCOMPARE(segment.message, config.mutable_alarms());
    QCOMPARE(segment.index, 0);
    // A null starting message gives a null result in both functions instead of a crash.
    QVERIFY(!resolveSegment(nullptr, "alarms").message);
    QVERIFY(!resolveMessagePath(nullptr, "alarms"));
}

// The relation describes the path as seen from the reference: ChildPath means that the path lies
// one level below the reference. Depth is counted in segments, and an index does not add a level.
void TestConfigPaths::relations_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<PathRelation>("relation");

    QTest::newRow("same") << "a.b"
                          << "a.b" << SamePath;
    // If only one side has an index on its last segment, that index is ignored. With indexes on
    // both sides they have to match, as the "other element" row shows.
    QTest::newRow("element of the field") << "a.b[3]"
                                          << "a.b" << SamePath;
    QTest::newRow("field of the element") << "a.b"
                                          << "a.b[3]" << SamePath;
    QTest::newRow("same element") << "a.b[1]"
                                  << "a.b[1]" << SamePath;
    QTest::newRow("same single segment") << "alarms"
                                         << "alarms" << SamePath;
    // The last segments differ but the parent "a" is shared, which makes two elements of one list
    // siblings.
    QTest::newRow("other element, same parent") << "a.b[1]"
                                                << "a.b[2]" << SiblingPath;
    QTest::newRow("single segments") << "x"
                                     << "y" << SiblingPath;
    QTest::newRow("sibling fields") << "a.b[1].c"
                                    << "a.b[1].d" << SiblingPath;
    // Indexes before the last segment always count. The parents a.b[1] and a.b[2] differ, so equal
    // field names and equal depth do not help.
    QTest::newRow("same field of other elements") << "a.b[1].c"
                                                  << "a.b[2].c" << UnrelatedPath;
    QTest::newRow("child") << "a.b[3].name"
                           << "a.b" << ChildPath;
    // Four segments against two: a difference of one is a child, two a grandchild, three or more
    // merely deeper.
    QTest::newRow("grandchild") << "a.b[3].sub.x"
                                << "a.b" << GrandchildPath;
    QTest::newRow("deeper") << "a.b[3].sub.x.y"
                            << "a.b" << DeeperPath;
    // The prefix is compared as text, not segment by segment: "a.bc.d" starts with "a.b" and is
    // one segment longer.
    QTest::newRow("textual prefix counts") << "a.bc.d"
                                           << "a.b" << ChildPath;
    QTest::newRow("deeper elsewhere") << "c.d.e"
                                      << "a.b" << UnrelatedPath;
    QTest::newRow("parent") << "a"
                            << "a.b[3]" << ParentPath;
    QTest::newRow("grandparent") << "a"
                                 << "a.b.c" << GrandparentPath;
    // Three levels up. The upward relations use the same steps as the downward ones.
    QTest::newRow("higher") << "a"
                            << "a.b.c.d" << HigherPath;
    QTest::newRow("shallower elsewhere") << "x"
                                         << "a.b" << UnrelatedPath;
    QTest::newRow("other parents") << "a.b"
                                   << "c.b" << UnrelatedPath;
    QTest::newRow("other list, same depth") << "a.b[1]"
                                            << "a.c" << SiblingPath;
    QTest::newRow("index cut differs") << "a.b[1]"
                                       << "a.c[1]" << SiblingPath;
    QTest::newRow("empty against empty") << ""
                                         << "" << SamePath;
    // The empty segment behind the dot counts as a level, so "a." is one deeper than "a".
    QTest::newRow("empty segment deeper") << "a."
                                          << "a" << ChildPath;
    // The inner a[1] agrees on both sides, and the trailing [0] is ignored because the other side
    // has no index there.
    QTest::newRow("index inside, plain last") << "a[1].b"
                                              << "a[1].b[0]" << SamePath;
}

void TestConfigPaths::relations()
{
    QFETCH(QString, path);
    QFETCH(QString, reference);
    QFETCH(PathRelation, relation);
    // Argument order matters: swapping the two would turn a child into a parent.
    QCOMPARE(comparePaths(path, reference), relation);
}

// Each row parses the initial JSON into the named type, writes a value if there is one, reads the
// field back and compares the JSON of the whole message.
void TestConfigPaths::valueMapping_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("index"); // -1: the whole field
    QTest::addColumn<QVariant>("written"); // invalid: read only
    QTest::addColumn<QVariant>("read");
    QTest::addColumn<QString>("stored"); // JSON of the message afterwards

    // An invalid QVariant in the written column makes valueMapping() skip the write.
    const QVariant none;
    QTest::newRow("double") << "api.GaugeConfig"
                            << "{}"
                            << "testValue" << -1 << QVariant(2.5) << QVariant(2.5)
                            << R"({"testValue":2.5})";
    // Text that is not a number is written as 0. The JSON leaves out the default value, hence
    // "{}"; starting from 3 shows that the write really took place.
    QTest::newRow("double from text")
            << "api.GaugeConfig"
            << R"({"testValue":3})"
            << "testValue" << -1 << QVariant("abc") << QVariant(0.0) << "{}";
    QTest::newRow("double from numeric text")
            << "api.GaugeConfig"
            << "{}"
            << "testValue" << -1 << QVariant("1.5") << QVariant(1.5) << R"({"testValue":1.5})";
    // The value read must be a float and not a double, since the meta type is compared too. 0.25
    // is exact in both, so no rounding interferes.
    QTest::newRow("float") << "api.GaugeConfig"
                           << "{}"
                           << "opacity" << -1 << QVariant(0.25) << QVariant(0.25f)
                           << R"({"opacity":0.25})";
    QTest::newRow("int32") << "api.GaugeConfig"
                           << "{}"
                           << "xPos" << -1 << QVariant(-7) << QVariant(-7) << R"({"xPos":-7})";
    QTest::newRow("int32 from text") << "api.GaugeConfig"
                                     << R"({"xPos":4})"
                                     << "xPos" << -1 << QVariant("abc") << QVariant(0) << "{}";
    // Four thousand million does not fit a signed 32-bit integer, so a detour through int would
    // show.
    QTest::newRow("uint32") << "api.GaugeConfig"
                            << "{}"
                            << "channelId" << -1 << QVariant(4000000000u) << QVariant(4000000000u)
                            << R"({"channelId":4000000000})";
    QTest::newRow("uint32 from text")
            << "api.GaugeConfig"
            << R"({"channelId":9})"
            << "channelId" << -1 << QVariant("abc") << QVariant(0u) << "{}";
    // Protobuf's JSON writes 64-bit integers as quoted text, which is why the stored form is a
    // string while the QVariant holds a number.
    QTest::newRow("uint64") << "api.AnalogMsg"
                            << "{}"
                            << "ts" << -1 << QVariant(qulonglong(10000000000ull))
                            << QVariant(qulonglong(10000000000ull)) << R"({"ts":"10000000000"})";
    QTest::newRow("bool") << "api.Alarm"
                          << "{}"
                          << "autoAcknowledge" << -1 << QVariant(true) << QVariant(true)
                          << R"({"autoAcknowledge":true})";
    QTest::newRow("bool from text")
            << "api.Alarm"
            << R"({"autoAcknowledge":true})"
            << "autoAcknowledge" << -1 << QVariant("false") << QVariant(false) << "{}";
    QTest::newRow("string") << "api.Alarm"
                            << "{}"
                            << "message" << -1 << QVariant("Öl heiß") << QVariant("Öl heiß")
                            << R"({"message":"Öl heiß"})";
    QTest::newRow("string from number")
            << "api.Alarm"
            << "{}"
            << "message" << -1 << QVariant(42) << QVariant("42") << R"({"message":"42"})";
    // The explicit length keeps the NUL inside the QString. All five characters are stored, but
    // reading stops at the NUL and gives "ab".
    QTest::newRow("string up to NUL") << "api.Alarm"
                                      << "{}"
                                      << "message" << -1 << QVariant(QString::fromUtf8("ab\0cd", 5))
                                      << QVariant("ab") << R"({"message":"ab\u0000cd"})";
    // Read directly, an enum field is its number; only the JSON shows the name.
    QTest::newRow("enum") << "api.GaugeConfig"
                          << "{}"
                          << "type" << -1 << QVariant(3) << QVariant(3) << R"({"type":"Dial"})";
    // A number without a declared name is kept and appears as a number in the JSON.
    QTest::newRow("enum undeclared")
            << "api.GaugeConfig"
            << "{}"
            << "type" << -1 << QVariant(4711) << QVariant(4711) << R"({"type":4711})";
    // Bytes travel as a list of integers, each reduced to its low eight bits: 256 becomes 0 and -1
    // becomes 255. "AP8=" is the Base64 form of these two bytes.
    QTest::newRow("bytes") << "api.FileData"
                           << "{}"
                           << "data" << -1 << QVariant(QVariantList { 256, -1 })
                           << QVariant(QVariantList { 0, 255 }) << R"({"data":"AP8="})";
    // A value that is neither list nor text empties the field; the old content does not survive.
    QTest::newRow("bytes not a list")
            << "api.FileData"
            << R"({"data":"AP8="})"
            << "data" << -1 << QVariant(5) << QVariant(QVariantList {}) << "{}";
    QTest::newRow("bytes from text")
            << "api.FileData"
            << "{}"
            << "data" << -1 << QVariant("xyz") << QVariant(QVariantList { 120, 121, 122 })
            << R"({"data":"eHl6"})";
    QTest::newRow("message read as hash")
            << "api.GaugeConfig"
            << R"({"valueConfig":{"font":"a.ttf"}})"
            << "valueConfig" << -1 << none << QVariant(QVariantHash { { "font", "a.ttf" } })
            << R"({"valueConfig":{"font":"a.ttf"}})";
    // Sub-messages cannot be written through a QVariant. The stored "{}" shows that the attempt
    // does not even create an empty one.
    QTest::newRow("message not written")
            << "api.GaugeConfig"
            << "{}"
            << "valueConfig" << -1 << QVariant(QVariantHash { { "font", "a.ttf" } })
            << QVariant(QVariantHash {}) << "{}";
    // Reading an unset message must not create it, or the JSON would contain an empty textConfig.
    // Path resolution behaves differently here.
    QTest::newRow("unset message reads empty")
            << "api.GaugeConfig"
            << "{}"
            << "textConfig" << -1 << none << QVariant(QVariantHash {}) << "{}";
    // A repeated field is read as a list but not written as a whole; the list of one is ignored
    // and both elements stay.
    QTest::newRow("repeated double whole")
            << "api.Table"
            << R"({"columnHeaders":[1,2]})"
            << "columnHeaders" << -1 << QVariant(QVariantList { 5 })
            << QVariant(QVariantList { 1.0, 2.0 }) << R"({"columnHeaders":[1,2]})";
    QTest::newRow("repeated double element") << "api.Table"
                                             << R"({"columnHeaders":[1,2]})"
                                             << "columnHeaders" << 1 << QVariant(4.5)
                                             << QVariant(4.5) << R"({"columnHeaders":[1,4.5]})";
    // Two elements end at index 1. The write neither appends nor changes anything, and the read
    // gives an invalid QVariant.
    QTest::newRow("repeated element past end")
            << "api.Table"
            << R"({"columnHeaders":[1,2]})"
            << "columnHeaders" << 2 << QVariant(4.5) << QVariant() << R"({"columnHeaders":[1,2]})";
    // Uses -2 because -1 selects the whole field in this table. Indexes do not count from the end
    // here, otherwise -2 would hit the first element.
    QTest::newRow("repeated element negative")
            << "api.Table"
            << R"({"columnHeaders":[1,2]})"
            << "columnHeaders" << -2 << QVariant(4.5) << QVariant() << R"({"columnHeaders":[1,2]})";
    QTest::newRow("repeated uint32 element")
            << "api.TelemetryProviderConfig"
            << R"({"slowChannels":[1,2]})"
            << "slowChannels" << 0 << QVariant(7) << QVariant(7u) << R"({"slowChannels":[7,2]})";
    QTest::newRow("repeated int32 element")
            << "api.AnalogSettings"
            << R"({"signalMidpointsDACValue":[1]})"
            << "signalMidpointsDACValue" << 0 << QVariant(-3) << QVariant(-3)
            << R"({"signalMidpointsDACValue":[-3]})";
    QTest::newRow("repeated string element")
            << "api.Screens"
            << R"({"imageNames_OBSOLETE":["a","b"]})"
            << "imageNames_OBSOLETE" << 1 << QVariant("c") << QVariant("c")
            << R"({"imageNames_OBSOLETE":["a","c"]})";
    QTest::newRow("repeated message element")
            << "api.Alarms"
            << R"({"alarms":[{"message":"A"}]})"
            << "alarms" << 0 << QVariant("x") << QVariant(QVariantHash { { "message", "A" } })
            << R"({"alarms":[{"message":"A"}]})";
    // An empty element is kept as an empty hash, so list positions still match the message.
    QTest::newRow("repeated message whole")
            << "api.Alarms"
            << R"({"alarms":[{"message":"A"},{}]})"
            << "alarms" << -1 << none
            << QVariant(QVariantList { QVariantHash { { "message", "A" } }, QVariantHash {} })
            << R"({"alarms":[{"message":"A"},{}]})";
    // Inside a hash the enum appears by name, as in JSON, while a direct read of the same field
    // gives the number 3.
    QTest::newRow("enum inside a hash is a name, numbers stay numbers")
            << "api.ScreenConfig"
            << R"({"gaugeConfigs":[{"type":"Dial","xPos":3}]})"
            << "gaugeConfigs" << 0 << none
            << QVariant(QVariantHash { { "type", "Dial" }, { "xPos", 3 } })
            << R"({"gaugeConfigs":[{"type":"Dial","xPos":3}]})";

    // Types the schema has no field of.
    QTest::newRow("int64") << "extra.AllTypes"
                           << "{}"
                           << "i64" << -1 << QVariant(qlonglong(-5)) << QVariant(qlonglong(-5))
                           << R"({"i64":"-5"})";
    // The same JSON form applies to 64-bit integers: text inside a hash, a number when the field
    // is read directly.
    QTest::newRow("int64 inside a hash is text")
            << "extra.AllTypes"
            << R"({"inner":{"i64":"5"}})"
            << "inner" << -1 << none << QVariant(QVariantHash { { "i64", "5" } })
            << R"({"inner":{"i64":"5"}})";
    QTest::newRow("sint32") << "extra.AllTypes"
                            << "{}"
                            << "s32" << -1 << QVariant(-9) << QVariant(-9) << R"({"s32":-9})";
    // Written as int but read as a 64-bit integer: the field decides the type read back, not the
    // value that was written.
    QTest::newRow("sint64") << "extra.AllTypes"
                            << "{}"
                            << "s64" << -1 << QVariant(-9) << QVariant(qlonglong(-9))
                            << R"({"s64":"-9"})";
    QTest::newRow("fixed32") << "extra.AllTypes"
                             << "{}"
                             << "f32" << -1 << QVariant(9) << QVariant(9u) << R"({"f32":9})";
    QTest::newRow("fixed64") << "extra.AllTypes"
                             << "{}"
                             << "f64" << -1 << QVariant(9) << QVariant(qulonglong(9))
                             << R"({"f64":"9"})";
    QTest::newRow("sfixed32") << "extra.AllTypes"
                              << "{}"
                              << "sf32" << -1 << QVariant(-9) << QVariant(-9) << R"({"sf32":-9})";
    QTest::newRow("sfixed64") << "extra.AllTypes"
                              << "{}"
                              << "sf64" << -1 << QVariant(-9) << QVariant(qlonglong(-9))
                              << R"({"sf64":"-9"})";
    QTest::newRow("repeated int64 element")
            << "extra.AllTypes"
            << R"({"i64List":["1"]})"
            << "i64List" << 0 << QVariant(8) << QVariant(qlonglong(8)) << R"({"i64List":["8"]})";
    // Index 0 exists, so it is the field type and not the range that causes the refusal.
    QTest::newRow("repeated bytes element neither read nor written")
            << "extra.AllTypes"
            << R"({"bytesList":["AP8="]})"
            << "bytesList" << 0 << QVariant(QVariantList { 1 }) << QVariant()
            << R"({"bytesList":["AP8="]})";
}

void TestConfigPaths::valueMapping()
{
    QFETCH(QString, type);
    QFETCH(QString, initial);
    QFETCH(QString, field);
    QFETCH(int, index);
    QFETCH(QVariant, written);
    QFETCH(QVariant, read);
    QFETCH(QString, stored);

    // The message from newMessage only lasts until the end of this statement; everything below
    // works on the parsed one.
    auto message = parseJson(*newMessage(type), initial);
    const auto *descriptor = findField(*message, field);
    // Leaves the test before a null descriptor from a misspelt field name reaches the conversions.
    QVERIFY(descriptor);
    const bool element = index != -1;
    if (written.isValid()) {
        if (element)
            variantToElement(message.get(), descriptor, index, written);
        else
            variantToField(message.get(), descriptor, written);
    }
    const QVariant actual = element ? elementToVariant(*message, descriptor, index)
                                    : fieldToVariant(*message, descriptor);
    QCOMPARE(actual, read);
    // QVariant compares numbers of different types by value, so 7 and 7u would pass the line
    // above. Only this check pins the type.
    QCOMPARE(actual.metaType(), read.metaType());
    // Covers the rest of the message as well: a write to a neighbouring field or a read with side
    // effects shows up here.
    QCOMPARE(ProtoJson::toJson(*message), stored);
}

void TestConfigPaths::foreignFieldsAreRefused()
{
    // Reflection on a field of another message type would abort the process.
    api::Alarm alarm;
    alarm.set_message("kept");
    // A valid descriptor, but of another message type, so a mere null check would not catch it.
    const auto *foreign = api::GaugeConfig::descriptor()->FindFieldByName("xPos");
    QVERIFY(!fieldToVariant(alarm, foreign).isValid());
    QVERIFY(!elementToVariant(alarm, foreign, 0).isValid());
    // Writes have no return value, so the refusal shows only in the process surviving and the
    // alarm text being intact at the end.
    variantToField(&alarm, foreign, 3);
    variantToElement(&alarm, foreign, 0, 3);
    QCOMPARE(fieldSize(alarm, foreign), 0);
    QCOMPARE(fieldSize(alarm, nullptr), 0);
    QVERIFY(!fieldToVariant(alarm, nullptr).isValid());
    variantToField(nullptr, foreign, 3);
    QCOMPARE(alarm.message(), "kept");
    QVERIFY(!findField(alarm, ""));

    // Anything that is not a complete JSON object gives an empty hash: empty text, an array or a
    // truncated object.
    QCOMPARE(jsonToVariantHash(""), QVariantHash {});
    QCOMPARE(jsonToVariantHash("[1,2]"), QVariantHash {});
    QCOMPARE(jsonToVariantHash("{\"a\":"), QVariantHash {});
    // Nested objects and lists are converted too, not only the top level.
    QCOMPARE(jsonToVariantHash(R"({"a":{"b":[1]}})").value("a").toMap().value("b").toList(),
             QVariantList { 1 });
}

// The system summary's description paths come in the display's lower-case spelling.
void TestConfigPaths::schemaSpelling_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("schema spelling") << "canBuses[0].name" << "canBuses[0].name";
    // The configuration mounted by the test has no CAN buses, yet index 3 is kept: the spelling
    // comes from the message types, not from existing elements.
    QTest::newRow("lower case, index kept") << "canbuses[3].name" << "canBuses[3].name";
    QTest::newRow("message at the root") << "location.startupmethod" << "location.startupMethod";
    // Correction is all or nothing. Since "nickname" is unknown, "canbuses" also keeps its
    // lower-case spelling.
    QTest::newRow("no such field") << "canbuses[0].nickname" << "canbuses[0].nickname";
    // A plain field has no members to look up, so the path comes back unchanged.
    QTest::newRow("into a plain field") << "productString.length" << "productString.length";
    QTest::newRow("empty") << "" << "";
}

void TestConfigPaths::schemaSpelling()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    ConfigRoot root(0, QStringLiteral("api"), api::EnumReflectionAnchor_descriptor());
    ConfigSchema schema;
    QCOMPARE(schema.schemaPath(&root, path), path); // nothing mounted: nothing to go by
    // The same schema object is asked again after mounting, so an answer from the call without a
    // message must not stick.
    root.setMessage(std::make_shared<api::DashFunctionConfig>());
    QCOMPARE(schema.schemaPath(&root, path), expected);
}

// Runs without a GUI application, so no display is needed. The moc output is included afterwards
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestConfigPaths)
#include "tst_configpaths.moc"
