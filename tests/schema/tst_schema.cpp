/*
 * Pins down what the application relies on in the compiled protobuf schema and in the helpers
 * built on it. The first tests read descriptors: they count what each file declares and look up
 * types and fields by name. The next ones send messages through bytes and JSON to fix the
 * library's behaviour on defaults, unknown data and malformed input. The last ones cover the
 * conversion of signal values to live values and the bit layout and debug text of channel IDs.
 * Apart from the generated descriptor pool, which fileNamed() makes sure is filled, the tests
 * share no state.
 */
#include "livevalues.h"
#include "protofill.h"
#include "protojson.h"
#include "tavrelenum.h"
#include "tavrelid.h"

#include "constants.pb.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "serial.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/message_differencer.h>

#include <QTest>

#include <memory>

using google::protobuf::DescriptorPool;
using google::protobuf::FileDescriptor;
using google::protobuf::Message;
using google::protobuf::util::MessageDifferencer;

class TestSchema : public QObject
{
    Q_OBJECT

private slots:
    void files_data();
    void files();
    void everyTypeResolvesByFullName();
    void anchorResolvesEveryEnumeration();
    void fieldNamesAreExact_data();
    void fieldNamesAreExact();
    void proto3Behaviour_data();
    void proto3Behaviour();
    void populatedDocumentRoundTrips();
    void liveValuesFromSignalValues_data();
    void liveValuesFromSignalValues();
    void tavrelIdFields_data();
    void tavrelIdFields();
    void debugText_data();
    void debugText();
};

// Gives null when the pool has no file of that name. Tests that look up types by name call this
// first, even where they have no use for the result.
static const FileDescriptor *fileNamed(const char *name)
{
    // Touch each generated file so its descriptor is built in the pool.
    (void)api::EnumReflectionAnchor_descriptor();
    (void)api::CanBitRate_descriptor();
    (void)api::Alarm::descriptor();
    (void)api::DashFunctionConfig::descriptor();
    return DescriptorPool::generated_pool()->FindFileByName(name);
}

// The numbers are totals for each file, so any message, field, enumeration or value added to the
// schema or taken from it needs its row changed here. The 59 and 276 for constants.proto are also
// fixed in tst_apiconstants.cpp.
void TestSchema::files_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("imports");
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("fields");
    QTest::addColumn<int>("enums");
    QTest::addColumn<int>("values");

    QTest::newRow("constants") << "constants.proto" << QStringList {} << 0 << 0 << 59 << 276;
    QTest::newRow("serial") << "serial.proto" << QStringList {} << 0 << 0 << 2 << 29;
    // Imports are compared as a list, so their order in the file counts too.
    QTest::newRow("messages") << "messages.proto"
                              << QStringList { "constants.proto", "serial.proto" } << 186 << 844
                              << 0 << 0;
    QTest::newRow("messages_dash") << "messages_dash.proto"
                                   << QStringList { "constants.proto", "messages.proto" } << 28
                                   << 157 << 0 << 0;
}

void TestSchema::files()
{
    QFETCH(QString, file);
    QFETCH(QStringList, imports);
    QFETCH(int, messages);
    QFETCH(int, fields);
    QFETCH(int, enums);
    QFETCH(int, values);

    const FileDescriptor *fd = fileNamed(file.toUtf8().constData());
    QVERIFY2(fd, qPrintable(file + " is not registered"));
    QCOMPARE(QString::fromStdString(fd->package()), QStringLiteral("api"));
    QCOMPARE(fd->syntax(), FileDescriptor::SYNTAX_PROTO3);

    QStringList actualImports;
    for (int i = 0; i < fd->dependency_count(); ++i)
        actualImports << QString::fromStdString(fd->dependency(i)->name());
    QCOMPARE(actualImports, imports);

    int fieldCount = 0;
    for (int i = 0; i < fd->message_type_count(); ++i) {
        const auto *m = fd->message_type(i);
        // Only top-level messages are counted, so nested ones would slip through. A map field
        // makes a nested entry type, and a proto3 "optional" field makes a oneof of its own, so
        // these zeros rule out both of those as well.
        QCOMPARE(m->nested_type_count(), 0);
        QCOMPARE(m->enum_type_count(), 0);
        QCOMPARE(m->oneof_decl_count(), 0);
        fieldCount += m->field_count();
    }
    int valueCount = 0;
    for (int i = 0; i < fd->enum_type_count(); ++i)
        valueCount += fd->enum_type(i)->value_count();

    QCOMPARE(fd->message_type_count(), messages);
    QCOMPARE(fieldCount, fields);
    QCOMPARE(fd->enum_type_count(), enums);
    QCOMPARE(valueCount, values);
    QCOMPARE(fd->service_count(), 0);
}

void TestSchema::everyTypeResolvesByFullName()
{
    const DescriptorPool *pool = DescriptorPool::generated_pool();
    for (const char *name : { "messages.proto", "messages_dash.proto" }) {
        const FileDescriptor *fd = fileNamed(name);
        QVERIFY(fd);
        for (int i = 0; i < fd->message_type_count(); ++i) {
            // name() leaves out the package, while the pool looks types up by their full name.
            const std::string full = "api." + fd->message_type(i)->name();
            const auto *d = pool->FindMessageTypeByName(full);
            QVERIFY2(d, full.c_str());
            // A descriptor alone is not enough to create a message by name; the factory must also
            // have a compiled class for it.
            const Message *prototype =
                    google::protobuf::MessageFactory::generated_factory()->GetPrototype(d);
            QVERIFY2(prototype, full.c_str());
            QCOMPARE(prototype->GetTypeName(), full);
        }
    }
    QCOMPARE(api::DashFunctionConfig().GetTypeName(), std::string("api.DashFunctionConfig"));
}

void TestSchema::anchorResolvesEveryEnumeration()
{
    const auto *anchor = api::EnumReflectionAnchor_descriptor();
    QVERIFY(anchor);
    // Any enumeration's descriptor leads through its file to the pool, and from there to the types
    // of the other files.
    const DescriptorPool *pool = anchor->file()->pool();
    QCOMPARE(pool, DescriptorPool::generated_pool());

    int resolved = 0;
    for (const char *name : { "constants.proto", "serial.proto" }) {
        const FileDescriptor *fd = fileNamed(name);
        for (int i = 0; i < fd->enum_type_count(); ++i) {
            const std::string full = "api." + fd->enum_type(i)->name();
            QVERIFY2(pool->FindEnumTypeByName(full), full.c_str());
            ++resolved;
        }
    }
    // 59 enumerations from constants.proto and 2 from serial.proto.
    QCOMPARE(resolved, 61);
    QVERIFY(pool->FindEnumTypeByName("api.GaugeType"));
    // The lookup fails without the package name, and it also fails for a name that belongs to a
    // message instead of an enumeration.
    QVERIFY(!pool->FindEnumTypeByName("GaugeType"));
    QVERIFY(!pool->FindEnumTypeByName("api.Alarm"));

    // Two names for one number are legal only with this option, and VersionNumber gives 0 to both
    // Unknown and Major.
    const auto *alias = pool->FindEnumTypeByName("api.VersionNumber");
    QVERIFY(alias->options().allow_alias());
}

// Field names are part of the JSON form and of lookup by name, so their odd spellings have to stay
// exactly as they are.
void TestSchema::fieldNamesAreExact_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("found");
    QTest::addColumn<bool>("deprecated");

    QTest::newRow("obselete") << "api.ConditionTypes" << "dynamicEvents_OBSELETE" << true << false;
    QTest::newRow("unused") << "api.ChannelProperties" << "filterStrength_UNUSED" << true << false;
    // The same name with a capital F must not be found: the lookup heeds case.
    QTest::newRow("other case") << "api.ChannelProperties" << "FilterStrength_UNUSED" << false
                                << false;
    QTest::newRow("geoConfig") << "api.DashFunctionConfig" << "geoConfig" << true << true;
    QTest::newRow("lines") << "api.GeoConfig" << "lines" << true << true;
    QTest::newRow("regions") << "api.GeoConfig" << "regions" << true << false;
    QTest::newRow("shift typo") << "api.ShiftCalculation" << "shiftCalcuationPoints" << true
                                << false;
}

void TestSchema::fieldNamesAreExact()
{
    QFETCH(QString, message);
    QFETCH(QString, field);
    QFETCH(bool, found);
    QFETCH(bool, deprecated);

    // Called only to have the files registered; the result is not needed.
    fileNamed("messages_dash.proto");
    const auto *d = DescriptorPool::generated_pool()->FindMessageTypeByName(message.toStdString());
    QVERIFY(d);
    const auto *f = d->FindFieldByName(field.toStdString());
    QCOMPARE(f != nullptr, found);
    // A row that expects no field has nothing to read the option from, so its deprecated column is
    // not checked.
    if (f)
        QCOMPARE(f->options().deprecated(), deprecated);
}

// Each row builds a message, serialises it, and checks what the application relies on.
void TestSchema::proto3Behaviour_data()
{
    // The numbers pick the cases of the switch in proto3Behaviour(), so the two have to be changed
    // together.
    QTest::addColumn<int>("kind");
    QTest::newRow("all zero is empty") << 0;
    QTest::newRow("negative zero is written") << 1;
    QTest::newRow("empty sub-message is written") << 2;
    QTest::newRow("unknown field survives") << 3;
    QTest::newRow("discarded unknown field is gone") << 4;
    QTest::newRow("open enumeration keeps number") << 5;
    QTest::newRow("repeated erase and swap") << 6;
    QTest::newRow("deprecated field serialises") << 7;
    QTest::newRow("invalid utf8 fails to parse") << 8;
    QTest::newRow("unpacked repeated accepted") << 9;
}

void TestSchema::proto3Behaviour()
{
    QFETCH(int, kind);
    switch (kind) {
    // A plain proto3 field that holds its default is not written, even if it was set explicitly. A
    // reader therefore cannot tell "set to 0" from "not set".
    case 0: {
        api::Alarm a;
        a.set_message("");
        a.set_autoacknowledge(false);
        a.set_holdoffdurations(0);
        QCOMPARE(a.ByteSizeLong(), size_t(0));
        api::Alarm back;
        QVERIFY(back.ParseFromString(a.SerializeAsString()));
        QVERIFY(MessageDifferencer::Equals(back, api::Alarm::default_instance()));
        break;
    }
    // -0.0 equals 0.0 in a comparison but has its sign bit set, so it is not taken for the default
    // and is written. For the same reason the check uses signbit() rather than ==.
    case 1: {
        api::Condition c;
        c.set_rhs(-0.0);
        QVERIFY(c.ByteSizeLong() > 0);
        api::Condition back;
        QVERIFY(back.ParseFromString(c.SerializeAsString()));
        QVERIFY(std::signbit(back.rhs()));
        break;
    }
    // Sub-messages, unlike plain fields, do record whether they are present. Calling
    // mutable_alarms() is enough to create one, and it is written with a length of 0.
    case 2: {
        api::DashFunctionConfig doc;
        doc.mutable_alarms();
        QVERIFY(doc.ByteSizeLong() > 0);
        api::DashFunctionConfig back;
        QVERIFY(back.ParseFromString(doc.SerializeAsString()));
        QVERIFY(back.has_alarms());
        break;
    }
    case 3:
    case 4: {
        api::DashFunctionConfig doc;
        doc.set_filename("a.vxconfig");
        std::string bytes = doc.SerializeAsString();
        // field 999, varint 42
        {
            // StringOutputStream adds to the end of the text already in bytes. The block matters:
            // the coded stream gives back its unused buffer space only when destroyed, so bytes is
            // complete only after the closing brace.
            google::protobuf::io::StringOutputStream raw(&bytes);
            google::protobuf::io::CodedOutputStream out(&raw);
            // A tag is the field number shifted by three bits plus the wire type, here 999 * 8 + 0
            // = 7992, where 0 means varint.
            out.WriteTag((999 << 3) | 0);
            out.WriteVarint32(42);
        }
        api::DashFunctionConfig back;
        QVERIFY(back.ParseFromString(bytes));
        QCOMPARE(back.filename(), std::string("a.vxconfig"));
        if (kind == 3) {
            // Unknown fields are written after the known ones. The extra field was added at the
            // end, so the bytes come out identical.
            QCOMPARE(back.SerializeAsString(), bytes);
        } else {
            back.DiscardUnknownFields();
            QCOMPARE(back.SerializeAsString(), doc.SerializeAsString());
        }
        break;
    }
    // Enumerations in proto3 are open: a number without a name is kept in the field. Reflection
    // sets and reads it as a plain integer, without a cast to the enumeration type.
    case 5: {
        api::Condition c;
        const auto *f = c.GetDescriptor()->FindFieldByName("comparison");
        c.GetReflection()->SetEnumValue(&c, f, 4711);
        QVERIFY(!api::ConditionComparison_IsValid(4711));
        api::Condition back;
        QVERIFY(back.ParseFromString(c.SerializeAsString()));
        QCOMPARE(back.GetReflection()->GetEnumValue(back, f), 4711);
        break;
    }
    // The swap turns a, b, c into c, b, a; RemoveLast() drops the a, and erasing the first element
    // drops the c, which leaves only b.
    case 6: {
        api::Alarms alarms;
        for (const char *m : { "a", "b", "c" })
            alarms.add_alarms()->set_message(m);
        const auto *f = alarms.GetDescriptor()->FindFieldByName("alarms");
        alarms.GetReflection()->SwapElements(&alarms, f, 0, 2);
        alarms.GetReflection()->RemoveLast(&alarms, f);
        alarms.mutable_alarms()->erase(alarms.mutable_alarms()->begin());
        QCOMPARE(alarms.alarms_size(), 1);
        QCOMPARE(alarms.alarms(0).message(), std::string("b"));
        break;
    }
    case 7: {
        api::DashFunctionConfig doc;
        // Going through reflection avoids the accessors marked as deprecated, which would bring
        // compiler warnings. The cast holds because doc is of a generated class, so its
        // sub-messages are too.
        const auto *f = doc.GetDescriptor()->FindFieldByName("geoConfig");
        auto *geo = static_cast<api::GeoConfig *>(doc.GetReflection()->MutableMessage(&doc, f));
        const auto *lines = geo->GetDescriptor()->FindFieldByName("lines");
        // Even an empty element counts in a repeated message field, so one must come back.
        geo->GetReflection()->AddMessage(geo, lines);
        api::DashFunctionConfig back;
        QVERIFY(back.ParseFromString(doc.SerializeAsString()));
        QVERIFY(back.GetReflection()->HasField(back, f));
        const auto &backGeo = back.GetReflection()->GetMessage(back, f);
        QCOMPARE(backGeo.GetReflection()->FieldSize(backGeo, lines), 1);
        break;
    }
    // C3 opens a two-byte UTF-8 sequence, but 28 is not a continuation byte, as those run from 80
    // to BF. The explicit length of 4 makes the string exactly the intended bytes.
    case 8: {
        // field 1 (message), length 2, bytes C3 28: not UTF-8
        const std::string bytes("\x0a\x02\xc3\x28", 4);
        api::Alarm a;
        // The handler is a plain function pointer, so the lambda cannot capture anything and needs
        // a static to write to. A static outlives the call, hence the clear().
        static std::string logged;
        logged.clear();
        auto *previous = google::protobuf::SetLogHandler(
                [](google::protobuf::LogLevel, const char *, int, const std::string &message) {
                    logged += message;
                });
        const bool parsed = a.ParseFromString(bytes);
        // Put back before the checks, because a failing QVERIFY returns from the function at once
        // and would leave the handler in place.
        google::protobuf::SetLogHandler(previous);
        QVERIFY(!parsed);
        // The library reports which field was at fault only through its log, not through the
        // return value.
        QVERIFY2(logged.find("api.Alarm.message") != std::string::npos, logged.c_str());
        break;
    }
    case 9: {
        // TelemetryProviderConfig.slowChannels as two unpacked varints
        api::TelemetryProviderConfig t;
        const auto *f = t.GetDescriptor()->FindFieldByName("slowChannels");
        std::string bytes;
        {
            google::protobuf::io::StringOutputStream raw(&bytes);
            google::protobuf::io::CodedOutputStream out(&raw);
            // One tag is written for each value, which is the unpacked form. A proto3 writer packs
            // such numbers behind a single tag by default, but a parser must accept both.
            for (quint32 v : { 7u, 9u }) {
                out.WriteTag((f->number() << 3) | 0);
                out.WriteVarint32(v);
            }
        }
        QVERIFY(t.ParseFromString(bytes));
        QCOMPARE(t.GetReflection()->FieldSize(t, f), 2);
        // Index 1 is the second value written, so this checks the order as well as the count.
        QCOMPARE(t.GetReflection()->GetRepeatedUInt32(t, f, 1), 9u);
        break;
    }
    }
}

void TestSchema::populatedDocumentRoundTrips()
{
    api::DashFunctionConfig doc;
    TestSupport::fillMessage(&doc, 5);
    // Guards against a filler that sets next to nothing, as two almost empty messages would
    // compare equal and prove little.
    QVERIFY(doc.ByteSizeLong() > 10000);

    api::DashFunctionConfig fromBytes;
    QVERIFY(fromBytes.ParseFromString(doc.SerializeAsString()));
    QVERIFY(MessageDifferencer::Equals(doc, fromBytes));

    const QString json = ProtoJson::toJson(doc, ProtoJson::Layout::Indented);
    QVERIFY(!json.isEmpty());
    // Line breaks inside JSON texts are escaped, so a raw one can only come from the layout. The
    // default layout, checked below, has none.
    QVERIFY(json.contains(QStringLiteral("\n")));
    QVERIFY(json.contains(QStringLiteral("\"userChannels\"")));
    QVERIFY(!ProtoJson::toJson(doc).contains(QStringLiteral("\n")));

    api::DashFunctionConfig fromJson;
    // The JSON is read back by the library's own parser, so what toJson() writes has to be
    // standard protobuf JSON and must lose no field.
    QVERIFY(google::protobuf::util::JsonStringToMessage(json.toStdString(), &fromJson).ok());
    QVERIFY(MessageDifferencer::Equals(doc, fromJson));

    // The device configuration is checked in its binary form only.
    api::DashDeviceConfig device;
    TestSupport::fillMessage(&device, 5);
    api::DashDeviceConfig deviceBack;
    QVERIFY(deviceBack.ParseFromString(device.SerializeAsString()));
    QVERIFY(MessageDifferencer::Equals(device, deviceBack));
}

// The type of each expected value also tells the test how to fill the message: a text marks a
// string channel, a double a numeric one.
void TestSchema::liveValuesFromSignalValues_data()
{
    QTest::addColumn<QList<quint32>>("ids");
    QTest::addColumn<QVariantList>("expected");

    QTest::newRow("empty") << QList<quint32> {} << QVariantList {};
    QTest::newRow("numbers") << QList<quint32> { 0x01000064, 0x01010064 }
                             << QVariantList { 1.5, 2.5 };
    QTest::newRow("string channel") << QList<quint32> { 0x41000010 }
                                    << QVariantList { QStringLiteral("Lap ä") };
    // The string bit is 0x40000000. The second ID has the event bit 0x20000000 and the third the
    // user bit 0x10000000, and neither of these makes a channel a string.
    QTest::newRow("mixed, order kept") << QList<quint32> { 0x41000010, 0x21000001, 0x10000005 }
                                       << QVariantList { QStringLiteral("Lap ä"), 2.5, 3.5 };
}

void TestSchema::liveValuesFromSignalValues()
{
    QFETCH(QList<quint32>, ids);
    QFETCH(QVariantList, expected);

    api::SignalValues message;
    message.set_timestamp(123456789012ull);
    for (int i = 0; i < ids.size(); ++i) {
        auto *v = message.add_livevalue();
        v->set_channelid(ids[i]);
        v->set_ts(99);
        // Both value fields are filled, and the one that should be passed over holds a decoy: 42
        // for a string channel, "ignored" for a number. The conversion must therefore go by the
        // ID's string bit and not by which field has content.
        if (expected[i].typeId() == QMetaType::QString) {
            v->set_valuestr(expected[i].toString().toStdString());
            v->set_value(42.0);
        } else {
            v->set_value(expected[i].toDouble());
            v->set_valuestr("ignored");
        }
    }
    const LiveValues batch = ::liveValuesFromSignalValues(message);
    QCOMPARE(batch.size(), ids.size());
    for (int i = 0; i < ids.size(); ++i) {
        QCOMPARE(batch[i].first.raw(), ids[i]);
        // The types are compared separately because QVariant treats equal numbers of different
        // types as equal.
        QCOMPARE(batch[i].second.typeId(), expected[i].typeId());
        QCOMPARE(batch[i].second, expected[i]);
    }
}

// The rows spell out the layout: bits 0 to 15 are the base ID, 16 to 23 the index, 24 the version,
// 25 to 27 the device, 28 user, 29 event and 30 string.
void TestSchema::tavrelIdFields_data()
{
    QTest::addColumn<quint32>("raw");
    QTest::addColumn<int>("baseId");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("version");
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("user");
    QTest::addColumn<bool>("event");
    QTest::addColumn<bool>("string");

    QTest::newRow("engine speed") << 16777316u << 100 << 0 << true << 0 << false << false << false;
    QTest::newRow("all ones") << 0xFFFFFFFFu << 0xFFFF << 255 << true << 7 << true << true << true;
    // The top byte is 07, binary 111: its lowest bit is the version, and the two above it give
    // device 3.
    QTest::newRow("index 5 device 3") << 0x07050001u << 1 << 5 << true << 3 << false << false
                                      << false;
    QTest::newRow("user event") << 0x30000002u << 2 << 0 << false << 0 << true << true << false;
    QTest::newRow("string") << 0x40000003u << 3 << 0 << false << 0 << false << false << true;
}

void TestSchema::tavrelIdFields()
{
    QFETCH(quint32, raw);
    QFETCH(int, baseId);
    QFETCH(int, index);
    QFETCH(bool, version);
    QFETCH(int, device);
    QFETCH(bool, user);
    QFETCH(bool, event);
    QFETCH(bool, string);

    const TavrelId id(raw);
    QCOMPARE(int(id.baseId()), baseId);
    QCOMPARE(int(id.index()), index);
    QCOMPARE(id.version(), version);
    QCOMPARE(int(id.device()), device);
    QCOMPARE(id.isUser(), user);
    QCOMPARE(id.isEvent(), event);
    QCOMPARE(id.isString(), string);
    // bit 31 is reserved: make() never sets it, everything else round-trips
    QCOMPARE(TavrelId::make(baseId, index, version, device, user, event, string).raw(),
             raw & 0x7FFFFFFFu);
    // withIndex() returns a changed copy; id is const and keeps its own index.
    QCOMPARE(id.withIndex(9).index(), quint8(9));
    QCOMPARE(id.withIndex(9).baseId(), id.baseId());
    QVERIFY(TavrelId(1) < TavrelId(2));
}

void TestSchema::debugText_data()
{
    QTest::addColumn<quint32>("raw");
    QTest::addColumn<QString>("text");

    QTest::newRow("engine speed") << 16777316u << "(baseID=100, index=0, user=false, version=1)";
    QTest::newRow("user") << 0x10020007u << "(baseID=7, index=2, user=true, version=0)";
    // The device number 5 is set as well, and it does not show either. The text is the same as for
    // the plain engine speed ID, so the debug text does not identify an ID uniquely.
    QTest::newRow("event and string bits not printed")
            << (16777316u | TavrelId::EventBit | TavrelId::StringBit | (5u << 25))
            << "(baseID=100, index=0, user=false, version=1)";
}

void TestSchema::debugText()
{
    QFETCH(quint32, raw);
    QFETCH(QString, text);

    QString out;
    // The temporary QDebug ends with this statement, which completes the text in out. QDebug may
    // leave a space at the end, so the text is trimmed before it is compared.
    QDebug(&out) << TavrelId(raw);
    QCOMPARE(out.trimmed(), text);

    // the stream's own spacing is restored afterwards
    QString spaced;
    // The ID's text has no space inside its brackets but those it prints itself. The single space
    // before x shows that automatic spacing is on again for whatever follows.
    QDebug(&spaced) << TavrelId(raw) << "x";
    QCOMPARE(spaced.trimmed(), text + " x");

    QString e;
    QDebug(&e) << TavrelEnum::make(12, true);
    QCOMPARE(e.trimmed(), QStringLiteral("TavrelEnum(id=12, user=true)"));
}

// Descriptors, messages and IDs need no window system, so the tests run without a display.
QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
