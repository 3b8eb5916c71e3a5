// The repairs made to every display configuration as it is mounted, each on a small document,
// a second mount that finds nothing to do, and the legacy CAN message lists kept in group order.

#include "configlistmodel.h"
#include "configroot.h"
#include "configurationextensions.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "logcapture.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "modelmirror.h"
#include "protojson.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/message_differencer.h>
#include <memory>

#include <QSignalSpy>
#include <QTest>

using google::protobuf::Message;
using google::protobuf::util::MessageDifferencer;
using Cmd = ConfigurationCommand::Cmd;

namespace {

// A fixture that does not parse ends the whole test program through qFatal, so a typing error
// can't pass as an empty document. Field names the schema does not know are parse errors too.
std::shared_ptr<api::DashFunctionConfig> fromJson(const QString &json)
{
    auto config = std::make_shared<api::DashFunctionConfig>();
    const auto status = google::protobuf::util::JsonStringToMessage(json.toStdString(), config.get());
    if (!status.ok())
        qFatal("fixture does not parse: %s", status.ToString().c_str());
    return config;
}

// The JSON of the named top-level fields of a document, every other field left out.
QString sectionsJson(const Message &document, const QStringList &fields)
{
    // New() makes an empty message of the same concrete type, so this works for any document, and
    // the clearing happens on the copy while the mounted document stays whole.
    std::unique_ptr<Message> copy(document.New());
    copy->CopyFrom(document);
    const auto *descriptor = copy->GetDescriptor();
    // Names are compared with the field names of the schema. A name that matches no field is not
    // reported; it just keeps nothing.
    for (int i = 0; i < descriptor->field_count(); ++i) {
        if (!fields.contains(QString::fromStdString(descriptor->field(i)->name())))
            copy->GetReflection()->ClearField(copy.get(), descriptor->field(i));
    }
    return ProtoJson::toJson(*copy);
}

// The elapsed time differs from run to run, so this line can't be part of an exact comparison. The
// list is taken by value and the caller's stays as it was.
QStringList withoutTiming(QStringList lines)
{
    lines.removeIf([](const QString &line) { return line.startsWith("Set configuration took"); });
    return lines;
}

// The first four status groups, the same for each document. Within the CAN group the channel ids
// rise by 65536 per bus, from 16845480 to 16911016 and on. The text is a list without brackets, so
// that rows can put more groups behind it.
const QString fixedGroups = QStringLiteral(
        R"({"name":"CAN","busSummary":[)"
        R"({"name":"CAN 1","subnamePath":"canbuses[0].name","statusChannelId":16845480},)"
        R"({"name":"CAN 2","subnamePath":"canbuses[1].name","statusChannelId":16911016},)"
        R"({"name":"CAN 3","subnamePath":"canbuses[2].name","statusChannelId":16976552},)"
        R"({"name":"CAN 4","subnamePath":"canbuses[3].name","statusChannelId":17042088}]},)"
        R"({"name":"LIN","busSummary":[{"name":"LIN 0","statusChannelId":16781004}]},)"
        R"({"name":"Serial","busSummary":[{"name":"Serial 0","statusChannelId":16845483}]},)"
        R"({"name":"Ethernet","busSummary":[{"name":"Simulator","statusChannelId":16845485},)"
        R"({"name":"ECU","statusChannelId":16911021}]})");

// The buses a document without any receives, as a list without brackets. Rows that describe the
// first bus themselves cut it off with section("},{", 1), which also eats the opening brace of the
// second bus; that is why they prepend one.
const QString fourBuses = QStringLiteral(
        R"({"address":"can0","type":"Socket"},{"address":"can1","type":"Socket"},)"
        R"({"address":"can2","type":"Proto"},{"address":"can3","type":"Proto"})");

// Logged even when there is nothing to move, so most rows expect it. It is missing where an event
// group already exists, because the step is then left out.
const QString noEventsMoved = QStringLiteral("Moved 0 events into default group.");

// The extensions are handed back through the parameter so that the test keeps them alive beside
// the presenter. They must exist before a document is mounted, since the repairs are made during
// the mount.
std::unique_ptr<ConfigurationPresenter> presenterWithExtensions(
        std::unique_ptr<ConfigurationExtensions> &extensions)
{
    auto presenter = std::make_unique<ConfigurationPresenter>(
            nullptr, "api", api::EnumReflectionAnchor_descriptor());
    extensions = std::make_unique<ConfigurationExtensions>(presenter.get());
    return presenter;
}

// Gives write access to the presenter's own document. Changes made through it are not announced
// and can't be undone. The cast is unchecked, so a display configuration must be mounted.
api::DashFunctionConfig *mounted(ConfigurationPresenter &presenter)
{
    return static_cast<api::DashFunctionConfig *>(presenter.functionConfiguration().get());
}

// A bus whose legacy lists carry the given group names, messages named m1, m2, ...
QString legacyBus(const char *list, const QStringList &groups)
{
    // The number in a message name is its place in the given list, so after a sort the name still
    // tells where the message came from. With groups B and A, m1 is in B and m2 in A, and the
    // sorted list reads m2, m1.
    QStringList messages;
    for (int i = 0; i < groups.size(); ++i) {
        messages << QString(R"({"name":"m%1","groupName_OBSOLETE":"%2"})").arg(i + 1).arg(groups[i]);
    }
    return QString(R"({"%1":[%2]})").arg(list, messages.join(u','));
}

// Writes each message as name and group, such as "m2:B"; an empty group leaves "m4:". The branches
// differ only in type, as transmit and receive messages are separate protobuf messages.
QStringList legacyOrder(const api::CanBus &bus, bool transmit)
{
    QStringList order;
    if (transmit) {
        for (const api::CanTxConfig &message : bus.transmitmessages_obsolete())
            order << QString::fromStdString(message.name() + ":" + message.groupname_obsolete());
    } else {
        for (const api::CanRxConfig &message : bus.receivemessages_obsolete())
            order << QString::fromStdString(message.name() + ":" + message.groupname_obsolete());
    }
    return order;
}

}

class TestConfigurationExtensions : public QObject
{
    Q_OBJECT

private slots:
    void fixUpsAtMount_data();
    void fixUpsAtMount();
    void secondMountFindsNothingToDo();
    void otherDocumentsPassUnchanged();
    void sortLegacyList_data();
    void sortLegacyList();
    void groupNamesAtMount();
    void editsInsideALegacyList();
    void lookupByGroupAndName();
};

void TestConfigurationExtensions::fixUpsAtMount_data()
{
    // The document is mounted, then the sections named in fields are compared with expected.
    // Repairs to other sections do not disturb a row. The messages column holds the log lines in
    // the order they are written, without the timing line.
    QTest::addColumn<QString>("document");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("messages");

    // An empty document is filled up to four buses, the first two of type Socket and the others
    // Proto. The serial section is present but empty, which the JSON shows as {}.
    QTest::newRow("an empty document gains the buses and a serial section")
            << "{}" << QStringList { "canBuses", "serial" }
            << QString(R"({"canBuses":[%1],"serial":{}})").arg(fourBuses)
            << QStringList { noEventsMoved };
    // Bus 0 is called can1, which is not its own interface can0, so the name stays; bus 1 has the
    // same name and loses it. Address and type of the first four are overwritten, even "x" and
    // SlCan. The fifth bus lies beyond them and keeps everything, its name can4 included.
    QTest::newRow("only the name of the bus's own interface is cleared")
            << R"({"canBuses":[{"name":"can1"},{"name":"can1","address":"x"},)"
               R"({"name":"Chassis","type":"SlCan"},{"name":"can3"},)"
               R"({"name":"can4","address":"keep","type":"SlCan"}]})"
            << QStringList { "canBuses" }
            << R"({"canBuses":[{"name":"can1","address":"can0","type":"Socket"},)"
               R"({"address":"can1","type":"Socket"},)"
               R"({"name":"Chassis","address":"can2","type":"Proto"},)"
               R"({"address":"can3","type":"Proto"},)"
               R"({"name":"can4","address":"keep","type":"SlCan"}]})"
            << QStringList { noEventsMoved };
    // The junk group and the five empty ones take places 0 to 5 and are replaced by the four fixed
    // groups and two input groups. Three voltage configs give three entries and one frequency
    // config gives one. Custom and Other, at places 6 and 7, survive.
    QTest::newRow("the status summary: groups 0 to 5 rebuilt, later ones kept")
            << R"({"analog":{"voltageConfigs":[{},{},{}],"frequencyConfigs":[{}]},)"
               R"("systemSummary":{"busGroups":[{"name":"junk","busSummary":[{"name":"junk"}]},)"
               R"({},{},{},{},{},{"name":"Custom","busSummary":[{"name":"x"}]},{"name":"Other"}]}})"
            << QStringList { "systemSummary" }
            << QString(R"({"systemSummary":{"busGroups":[%1,)"
                       R"({"name":"Volt Inputs","busSummary":[)"
                       R"({"name":"Volt Input 1","statusChannelId":16845481},)"
                       R"({"name":"Volt Input 2","statusChannelId":16911017},)"
                       R"({"name":"Volt Input 3","statusChannelId":16976553}]},)"
                       R"({"name":"Freq Inputs","busSummary":[)"
                       R"({"name":"Freq Input 1","statusChannelId":16845482}]},)"
                       R"({"name":"Custom","busSummary":[{"name":"x"}]},{"name":"Other"}]}})")
                       .arg(fixedGroups)
            << QStringList { noEventsMoved };
    // The analog section is among the compared fields to show that counting its inputs does not
    // create it.
    QTest::newRow("without an analog section the input groups are empty, and it stays absent")
            << "{}" << QStringList { "systemSummary", "analog" }
            << QString(R"({"systemSummary":{"busGroups":[%1,{"name":"Volt Inputs"},)"
                       R"({"name":"Freq Inputs"}]}})")
                       .arg(fixedGroups)
            << QStringList { noEventsMoved };
    // An opacity of 0 can't be told from one never set, as both are left out of the JSON; that is
    // why the static gauge comes out as {}. The value 0.5 stays. Gauges of normal screens also
    // gain an empty cropped image section.
    QTest::newRow("gauges of screens: opacity 0 becomes 100, static screens untouched")
            << R"({"screens":{"screenConfigs":[{"gaugeConfigs":[{"opacity":0},{"opacity":0.5}]}],)"
               R"("staticScreenConfigs":[{"gaugeConfigs":[{"opacity":0}]}]}})"
            << QStringList { "screens" }
            << R"({"screens":{"screenConfigs":[{"gaugeConfigs":[)"
               R"({"opacity":100,"croppedCircularImageConfig":{}},)"
               R"({"opacity":0.5,"croppedCircularImageConfig":{}}]}],)"
               R"("staticScreenConfigs":[{"gaugeConfigs":[{}]}]}})"
            << QStringList { noEventsMoved };
    // The legacy list itself is then sorted in group order at the mount; the groups are not.
    QTest::newRow("legacy CAN messages grouped by name, the empty name first")
            << QString(R"({"canBuses":[%1]})")
                       .arg(legacyBus("receiveMessages_OBSOLETE", { "B", "A", "B", "" }))
            << QStringList { "canBuses" }
            << QString(R"({"canBuses":[{"address":"can0","type":"Socket","receiveMessages_OBSOLETE":[)"
                       R"({"name":"m2","groupName_OBSOLETE":"A"},{"name":"m1","groupName_OBSOLETE":"B"},)"
                       R"({"name":"m3","groupName_OBSOLETE":"B"},{"name":"m4"}],"receiveGroups":[)"
                       R"({"configs":[{"name":"m4"}]},)"
                       R"({"configs":[{"name":"m2","groupName_OBSOLETE":"A"}],"name":"A"},)"
                       R"({"configs":[{"name":"m1","groupName_OBSOLETE":"B"},)"
                       R"({"name":"m3","groupName_OBSOLETE":"B"}],"name":"B"}]},%1]})")
                       .arg(fourBuses.section("},{", 1).prepend(u'{'))
            << QStringList { noEventsMoved };
    // One transmit group is enough to hold back the grouping of receive messages: no receiveGroups
    // appear, although the bus has none and message r names a group.
    QTest::newRow("a bus with a transmit group keeps its receive messages ungrouped")
            << R"({"canBuses":[{"receiveMessages_OBSOLETE":[{"name":"r","groupName_OBSOLETE":"G"}],)"
               R"("transmitGroups":[{"name":"T"}]}]})"
            << QStringList { "canBuses" }
            << QString(R"({"canBuses":[{"address":"can0","type":"Socket","receiveMessages_OBSOLETE":[)"
                       R"({"name":"r","groupName_OBSOLETE":"G"}],"transmitGroups":[{"name":"T"}]},%1]})")
                       .arg(fourBuses.section("},{", 1).prepend(u'{'))
            << QStringList { noEventsMoved };
    // The events are moved and not copied: the old list is gone from the expected document, and
    // the count of 3 appears in the log.
    QTest::newRow("legacy dynamic events moved into a default group")
            << R"({"conditions":{"conditionTypes":{"dynamicEvents_OBSELETE":[)"
               R"({"name":"e1"},{"name":"e2"},{"name":"e3"}]}}})"
            << QStringList { "conditions" }
            << R"({"conditions":{"conditionTypes":{"groups":[{"name":"Default Events Group",)"
               R"("conditionSets":[{"name":"e1"},{"name":"e2"},{"name":"e3"}]}]}}})"
            << QStringList { "Moved 3 events into default group." };
    // Any existing group stops the move, even one with another name and no events in it. The event
    // stays in the old list and no line is logged, not even one with a count of 0.
    QTest::newRow("events stay where a group exists")
            << R"({"conditions":{"conditionTypes":{"dynamicEvents_OBSELETE":[{"name":"e1"}],)"
               R"("groups":[{"name":"Mine"}]}}})"
            << QStringList { "conditions" }
            << R"({"conditions":{"conditionTypes":{"dynamicEvents_OBSELETE":[{"name":"e1"}],)"
               R"("groups":[{"name":"Mine"}]}}})"
            << QStringList {};
    // The ids that stay contain 268435456: 268435457 is that plus 1, and 805306369 is that plus
    // 536870912 plus 1. The removed ids 65537 and 536870913 lack it. Channels are checked before
    // events, and the log calls both user channels.
    QTest::newRow("channels without the user flag removed")
            << R"({"userChannels":{"channels":[{"id":268435457,"name":"u1"},{"id":65537,"name":"x"},)"
               R"({"id":268435458,"name":"u2"}],"events":[{"id":805306369,"name":"ev"},)"
               R"({"id":536870913,"name":"fixed event"}]}})"
            << QStringList { "userChannels" }
            << R"({"userChannels":{"channels":[{"id":268435457,"name":"u1"},)"
               R"({"id":268435458,"name":"u2"}],"events":[{"id":805306369,"name":"ev"}]}})"
            << QStringList { noEventsMoved,
                             "Removing invalid user channel (baseID=1, index=1, user=false, "
                             "version=0)",
                             "Removing invalid user channel (baseID=1, index=0, user=false, "
                             "version=0)" };
    // Only the channel id decides what is a duplicate, so the entry with another rate goes as well
    // and the first one wins. Of three entries for channel 5 two are removed, with one log line
    // each. The group Slow is judged by itself and keeps its own.
    QTest::newRow("a channel logged twice in one group")
            << R"({"logging":{"groups":[{"name":"Fast","channels":[{"channelId":5},{"channelId":7},)"
               R"({"channelId":5,"rate":"Log10Hz"},{"channelId":5}]},)"
               R"({"name":"Slow","channels":[{"channelId":5}]}]}})"
            << QStringList { "logging" }
            << R"({"logging":{"groups":[{"name":"Fast","channels":[{"channelId":5},)"
               R"({"channelId":7}]},{"name":"Slow","channels":[{"channelId":5}]}]}})"
            << QStringList { noEventsMoved,
                             R"(deduplicateLoggerChannels: removing duplicate channel 5 from )"
                             R"(logging group Fast)",
                             R"(deduplicateLoggerChannels: removing duplicate channel 5 from )"
                             R"(logging group Fast)" };
}

void TestConfigurationExtensions::fixUpsAtMount()
{
    QFETCH(QString, document);
    QFETCH(QStringList, fields);
    QFETCH(QString, expected);
    QFETCH(QStringList, messages);

    // Declared ahead of the presenter because the helper fills it in while it builds the
    // presenter.
    std::unique_ptr<ConfigurationExtensions> extensions;
    auto presenter = presenterWithExtensions(extensions);
    // The presenter repairs this very object in place, so the result can be read from config after
    // the mount.
    auto config = fromJson(document);
    // The models see the repaired document, not the incoming one.
    QString seenAtMount;
    // Takes a picture of the document at the moment the root tells its models of the change. If
    // the repairs came later, this text would differ from the final document.
    connect(presenter->root(), &ConfigRoot::messageChanged, this, [&] {
        seenAtMount = sectionsJson(*presenter->functionConfiguration(), fields);
    });
    // Set up just before the mount, so that lines logged while the presenter was built do not
    // count.
    TestSupport::LogCapture log(TestSupport::LogCapture::Filter::InfoOnly);
    presenter->setBinaryConfiguration(config);

    // The expected text is parsed and printed again by the same code, so spacing, field order and
    // default values can't cause a difference. It must not hold sections outside fields, as those
    // are cleared on the other side.
    QCOMPARE(sectionsJson(*config, fields), ProtoJson::toJson(*fromJson(expected)));
    QCOMPARE(seenAtMount, sectionsJson(*config, fields));
    QCOMPARE(withoutTiming(log.lines()), messages);
}

// Mounted again, a repaired document stays as it is and nothing is logged. A re-mount runs the
// repairs as well.
void TestConfigurationExtensions::secondMountFindsNothingToDo()
{
    std::unique_ptr<ConfigurationExtensions> extensions;
    auto presenter = presenterWithExtensions(extensions);
    // One document that gives nearly every repair some work: a bus named after its interface, an
    // unsorted legacy list, an opacity of 0, an old event, a channel without the user flag and a
    // channel logged twice.
    auto config = fromJson(
            QString(R"({"canBuses":[{"name":"can0","receiveMessages_OBSOLETE":[)"
                    R"({"name":"m1","groupName_OBSOLETE":"B"},{"name":"m2","groupName_OBSOLETE":"A"}]}],)"
                    R"("analog":{"voltageConfigs":[{}]},)"
                    R"("screens":{"screenConfigs":[{"gaugeConfigs":[{"opacity":0}]}]},)"
                    R"("conditions":{"conditionTypes":{"dynamicEvents_OBSELETE":[{"name":"e"}]}},)"
                    R"("userChannels":{"channels":[{"id":7}]},)"
                    R"("logging":{"groups":[{"channels":[{"channelId":3},{"channelId":3}]}]}})"));
    {
        // Takes up the messages of the first mount, which are not the subject here, and ends
        // before the second capture begins.
        TestSupport::LogCapture quiet;
        presenter->setBinaryConfiguration(config);
    }
    // A copy is mounted so that config remains as the record of the first result. Mounting config
    // itself would compare the object with itself.
    auto again = std::make_shared<api::DashFunctionConfig>(*config);
    TestSupport::LogCapture log(TestSupport::LogCapture::Filter::InfoOnly);
    presenter->setBinaryConfiguration(again);
    QVERIFY(MessageDifferencer::Equals(*again, *config));
    // Even the line about 0 moved events must be missing. The first mount created the default
    // group, and an existing group stops that step.
    QCOMPARE(withoutTiming(log.lines()), QStringList {});

    // A document that has not been repaired yet, handed in by the other entry point. The opacity
    // and the number of buses stand for the whole set of repairs.
    auto old = fromJson(R"({"screens":{"screenConfigs":[{"gaugeConfigs":[{"opacity":0}]}]}})");
    presenter->updateBinaryConfiguration(old);
    QCOMPARE(old->screens().screenconfigs(0).gaugeconfigs(0).opacity(), 100.0f);
    QCOMPARE(old->canbuses_size(), 4);
}

void TestConfigurationExtensions::otherDocumentsPassUnchanged()
{
    std::unique_ptr<ConfigurationExtensions> extensions;
    auto presenter = presenterWithExtensions(extensions);
    // A device configuration is another message type and has no buses, screens or channels to
    // repair. The presenter can mount it too, so the extensions must recognise it and leave it
    // alone.
    auto device = std::make_shared<api::DashDeviceConfig>();
    device->mutable_wifi()->set_ssid("home");
    // A full copy, because the mount works on the passed object and a pointer would show the same
    // changes.
    const api::DashDeviceConfig before(*device);
    QSignalSpy names(extensions.get(), &ConfigurationExtensions::canMessageGroupNamesChanged);
    TestSupport::LogCapture log(TestSupport::LogCapture::Filter::InfoOnly);
    presenter->setBinaryConfiguration(device);
    // Sent by hand with a null document. The extensions have to take it without a crash, and a log
    // line from it would show in the comparison below.
    emit presenter->justBeforeMountingConfig(nullptr);
    QVERIFY(MessageDifferencer::Equals(*device, before));
    // Only the presenter's own hand-over, which finds no user channels in such a document.
    QCOMPARE(withoutTiming(log.lines()),
             QStringList({ R"(Invalid path "userChannels")", R"(Invalid path "userEnums")",
                           R"(Invalid path "enumAssociations")" }));
    QCOMPARE(names.count(), 0);
    // With a document of another type mounted, a lookup answers -1 and a sort answers false, so
    // callers need not ask first what kind of document is open.
    QCOMPARE(extensions->indexOfCanBusMessage(0, true, "", "m1"), -1);
    QVERIFY(!extensions->sortCanBusMessages(0, false));
}

void TestConfigurationExtensions::sortLegacyList_data()
{
    // The groups are given in list order and order is the list afterwards. The sorted column is
    // the return value of the sort, true only if something moved.
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<bool>("transmit");
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<QStringList>("order");

    // Empty names belong at the end, so this list needs no change. Placing them first, as a plain
    // string comparison would, makes this row fail.
    QTest::newRow("already in order, empty names at the end")
            << QStringList { "A", "B", "B", "", "" } << true << false
            << QStringList { "m1:A", "m2:B", "m3:B", "m4:", "m5:" };
    // The message without a group moves from first to last. The groups built at the mount do the
    // reverse and put the empty name first.
    QTest::newRow("empty, B, A")
            << QStringList { "", "B", "A" } << false << true
            << QStringList { "m3:A", "m2:B", "m1:" };
    // At the fourth character "1" comes before "2", so can10 precedes can2 although 10 is the
    // larger number.
    QTest::newRow("bytes, not numbers") << QStringList { "can2", "can10" } << true << true
                                        << QStringList { "m2:can10", "m1:can2" };
    // The byte of "Z" is 90 and that of "a" is 97, so capitals come before small letters.
    QTest::newRow("bytes, not letter case") << QStringList { "a", "Z" } << false << true
                                            << QStringList { "m2:Z", "m1:a" };
    // The sort must be stable: m2 stays before m4 in group A, and m1, m3 and m5 keep their order
    // in B. An unstable sort could shuffle messages the user had put in order.
    QTest::newRow("equal names keep their order")
            << QStringList { "B", "A", "B", "A", "B" } << true << true
            << QStringList { "m2:A", "m4:A", "m1:B", "m3:B", "m5:B" };
}

void TestConfigurationExtensions::sortLegacyList()
{
    QFETCH(QStringList, groups);
    QFETCH(bool, transmit);
    QFETCH(bool, sorted);
    QFETCH(QStringList, order);

    std::unique_ptr<ConfigurationExtensions> extensions;
    auto presenter = presenterWithExtensions(extensions);
    {
        TestSupport::LogCapture quiet;
        // An empty document is enough here, as the mount adds the four buses and so bus 1 exists.
        presenter->setBinaryConfiguration(fromJson("{}"));
    }
    // Changed behind the presenter's back, as a document is before it is mounted.
    auto unsorted = fromJson(QString(R"({"canBuses":[{},%1]})")
                                     .arg(legacyBus(transmit ? "transmitMessages_OBSOLETE"
                                                             : "receiveMessages_OBSOLETE",
                                                    groups)));
    // Mounting this list would sort it at once and leave nothing to test. Copying it into the
    // mounted document goes around the repairs and the announcements.
    mounted(*presenter)->mutable_canbuses(1)->CopyFrom(unsorted->canbuses(1));

    QCOMPARE(extensions->sortCanBusMessages(1, transmit), sorted);
    QCOMPARE(legacyOrder(mounted(*presenter)->canbuses(1), transmit), order);
    // A second sort finds the list in order and answers false. This matters because a sort is
    // announced as a change, which leads to another sort; the false answer ends that circle.
    QVERIFY(!extensions->sortCanBusMessages(1, transmit));
    // The document has four buses, so 7 is past the end and -1 before the start. Both are answered
    // with false instead of reaching into the list.
    QVERIFY(!extensions->sortCanBusMessages(7, transmit));
    QVERIFY(!extensions->sortCanBusMessages(-1, transmit));
}

void TestConfigurationExtensions::groupNamesAtMount()
{
    std::unique_ptr<ConfigurationExtensions> extensions;
    auto presenter = presenterWithExtensions(extensions);
    // Connected before the mount, so the announcements made during it are counted.
    QSignalSpy names(extensions.get(), &ConfigurationExtensions::canMessageGroupNamesChanged);
    TestSupport::LogCapture quiet;
    presenter->setBinaryConfiguration(
            fromJson(QString(R"({"canBuses":[%1,%2]})")
                             .arg(legacyBus("transmitMessages_OBSOLETE", { "Engine", "", "ABS" }),
                                  legacyBus("receiveMessages_OBSOLETE", { "Engine", "Body" }))));
    // The names of both buses and both directions are merged, so Engine appears once. They follow
    // the order of the lists themselves, with the empty name last.
    const QStringList expected { "ABS", "Body", "Engine", "" };
    QCOMPARE(extensions->canMessageGroupNames(), expected);
    // Once when the root mounts, once after.
    QCOMPARE(names.count(), 2);
    QCOMPARE(names.at(1).at(0).toStringList(), expected);

    // A document without buses has none; still announced.
    names.clear();
    // The names of the earlier document must not linger. The list becomes empty and is announced
    // like any other.
    presenter->setBinaryConfiguration(fromJson(R"({"canBuses":[{},{}]})"));
    QCOMPARE(extensions->canMessageGroupNames(), QStringList {});
    QCOMPARE(names.count(), 2);
}

void TestConfigurationExtensions::editsInsideALegacyList()
{
    std::unique_ptr<ConfigurationExtensions> extensions;
    auto presenter = presenterWithExtensions(extensions);
    {
        TestSupport::LogCapture quiet;
        // Bus 0 has a named receive group for the later check that group lists are left alone. The
        // legacy list sits on bus 1, so a mix-up of bus numbers would show.
        presenter->setBinaryConfiguration(fromJson(
                QString(R"({"canBuses":[{"receiveGroups":[{"name":"R"}]},%1]})")
                        .arg(legacyBus("transmitMessages_OBSOLETE", { "A", "B", "C" }))));
    }
    const QString list = "canBuses[1].transmitMessages_OBSOLETE";
    ConfigListModel view;
    view.setRoot(presenter->root());
    view.set_path(list);
    // Reads the names as a view would, through the model and its role, so it shows whether the
    // model followed the change and not only whether the document did. The role number is looked
    // up by its name because the model assigns it.
    const auto viewOrder = [&view] {
        QStringList order;
        const int role = view.roleNames().key("name");
        for (int row = 0; row < view.rowCount(); ++row)
            order << view.data(view.index(row), role).toString();
        return order;
    };
    QCOMPARE(viewOrder(), QStringList({ "m1", "m2", "m3" }));
    // Follows the model through its signals alone. An empty difference() later means that the
    // signals described the move correctly; rereading the rows by itself would not prove that.
    TestSupport::ModelMirror mirror(&view);
    QSignalSpy names(extensions.get(), &ConfigurationExtensions::canMessageGroupNamesChanged);
    // Both spies are connected after the mount and count only what the edits below cause.
    QSignalSpy changes(presenter->root(), &ConfigRoot::dataChanged);

    // Moves m1 from group A to Z, which leaves the list out of order. The sort that follows takes
    // it from row 0 to row 2.
    presenter->modify(Cmd::Edit, list + "[0].groupName_OBSOLETE", "Z");
    QCOMPARE(legacyOrder(mounted(*presenter)->canbuses(1), true),
             QStringList({ "m2:B", "m3:C", "m1:Z" }));
    // The new order of the list is announced by the list's own name, so that its views follow,
    // from inside the edit's announcement (and finds the list sorted when it comes back).
    QCOMPARE(changes.count(), 2);
    // The spy was connected after the extensions, so the announcement nested inside the edit
    // reaches it first. The path in the second one still says [0], although m1 has moved to row 2
    // by then.
    QCOMPARE(changes.at(0).at(0).toString(), list);
    QCOMPARE(changes.at(1).at(0).toString(), list + "[0].groupName_OBSOLETE");
    QCOMPARE(viewOrder(), QStringList({ "m2", "m3", "m1" }));
    QCOMPARE(mirror.difference(), QString());
    // A is gone because m1 was its only message, and Z has come in. The names are announced twice,
    // once for each of the two data changes.
    QCOMPARE(extensions->canMessageGroupNames(), QStringList({ "B", "C", "Z" }));
    QCOMPARE(names.count(), 2);

    // Group lists are not legacy lists.
    names.clear();
    changes.clear();
    // The path contains receiveGroups and neither legacy list, so the group names are not rebuilt.
    // The single change is the edit itself, which shows that no sort was announced.
    presenter->modify(Cmd::Edit, "canBuses[0].receiveGroups[0].name", "Renamed");
    QCOMPARE(names.count(), 0);
    QCOMPARE(changes.count(), 1);

    // A negative bus index updates the names and sorts nothing.
    names.clear();
    // Called directly, without an edit. The change count stays at the 1 left by the rename above,
    // so nothing was sorted or announced as data.
    extensions->checkCanBusMessageChanges("canBuses[-1].transmitMessages_OBSOLETE[0].name");
    QCOMPARE(names.count(), 1);
    QCOMPARE(changes.count(), 1);

    // Removing from a legacy list is followed too.
    presenter->modify(Cmd::Remove, list + "[2]");
    // After the sort row 2 holds m1, the only message in Z, so removing it takes Z out of the
    // names. Before the edit the same path would have meant m3.
    QCOMPARE(extensions->canMessageGroupNames(), QStringList({ "B", "C" }));
}

void TestConfigurationExtensions::lookupByGroupAndName()
{
    std::unique_ptr<ConfigurationExtensions> extensions;
    auto presenter = presenterWithExtensions(extensions);
    TestSupport::LogCapture quiet;
    // The order of groups differs from that of the sorted list on purpose: the lookup has to
    // return places after the sort, not those in this text. An index is good only until the next
    // sort.
    presenter->setBinaryConfiguration(
            fromJson(QString(R"({"canBuses":[%1]})")
                             .arg(legacyBus("receiveMessages_OBSOLETE", { "B", "A", "" }))));
    // Sorted at the mount: A (m2), B (m1), then the empty group (m3).
    QCOMPARE(extensions->indexOfCanBusMessage(0, false, "B", "m1"), 1);
    // An empty group name is a key like any other and does not mean any group.
    QCOMPARE(extensions->indexOfCanBusMessage(0, false, "", "m3"), 2);
    // Both parts must match the same message: m1 exists and so does group A, but m1 is in B.
    QCOMPARE(extensions->indexOfCanBusMessage(0, false, "A", "m1"), -1);
    // The direction selects the list. The message m2 is in A among the receive messages, while the
    // transmit list of this bus is empty.
    QCOMPARE(extensions->indexOfCanBusMessage(0, true, "A", "m2"), -1);
    // The mount filled the document up to four buses, so index 4 is the first one past the end and
    // is answered like a message that is not found.
    QCOMPARE(extensions->indexOfCanBusMessage(4, false, "A", "m2"), -1);
}

QTEST_MAIN(TestConfigurationExtensions)
#include "tst_configurationextensions.moc"
