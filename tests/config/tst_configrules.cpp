// The rules of the schema hint table that a value must keep for the display to use it, checked on
// documents as the display or a file may bring them.

#include "configrules.h"
#include "defaultdevice.h"
#include "messages_dash.pb.h"
#include "protofill.h"
#include "sampleconfig.h"

#include <memory>

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

namespace {

std::unique_ptr<google::protobuf::Message> document(const QString &json)
{
    return TestSupport::parseJson(api::DashFunctionConfig(), json);
}

// A language in which every text of the hint table reads "<text>".
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override
    {
        if (qstrcmp(context, "SchemaHints") != 0)
            return {};
        return u'<' + QString::fromUtf8(sourceText) + u'>';
    }
    bool isEmpty() const override { return false; }
};

}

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
};

void TestConfigRules::problemOfAField_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");

    const QString location = R"({ "location": { "locations": [ { "lat": %1 } ] } })";
    QTest::newRow("latitude inside") << location.arg(45) << "location.locations[0].lat" << "";
    QTest::newRow("latitude at the pole") << location.arg(-90) << "location.locations[0].lat" << "";
    QTest::newRow("latitude beyond the pole")
            << location.arg(200) << "location.locations[0].lat" << "Lat (°) must be -90 to 90";
    QTest::newRow("a negative index") << location.arg(91) << "location.locations[-1].lat"
                                      << "Lat (°) must be -90 to 90";
    QTest::newRow("no such element") << location.arg(91) << "location.locations[1].lat" << "";

    QTest::newRow("at least")
            << R"({ "screens": { "layers": [ { "name": "L", "width": 0, "height": 10 } ] } })"
            << "screens.layers[0].width" << "Width must be 1 to 2000";
    QTest::newRow("or more") << R"({ "genericTimers": [ { "maxTime": -1 } ] })"
                             << "genericTimers[0].maxTime" << "Max Time must be 0 or more";
    QTest::newRow("a whole number") << R"({ "screens": { "overlays": [ { "configs": [
                                           { "timeoutSeconds": 2.5 } ] } ] } })"
                                    << "screens.overlays[0].configs[0].timeoutSeconds"
                                    << "Hide After (s) must be a whole number";

    // A range that follows another field.
    const QString signal = R"({ "canBuses": [ { "receiveGroups": [ { "configs": [ { "signalConfigs": [
                                 { "dataType": "%1", "length": %2 } ] } ] } ] } ] })";
    const QString length = "canBuses[0].receiveGroups[0].configs[0].signalConfigs[0].length";
    QTest::newRow("integer length") << signal.arg("IntegerData").arg(12) << length << "";
    QTest::newRow("float length")
            << signal.arg("Float32Data").arg(12) << length << "Length must be 32";

    // A bound set by the field beside it.
    const QString channel = R"({ "userChannels": { "channels": [
                                  { "id": 268435457, "displayMin": %1, "displayMax": %2 } ] } })";
    QTest::newRow("display range") << channel.arg(0).arg(100)
                                   << "userChannels.channels[0].displayMax" << "";
    QTest::newRow("display maximum below")
            << channel.arg(50).arg(10) << "userChannels.channels[0].displayMax"
            << "Display Max is below Display Min";
    QTest::newRow("display minimum above")
            << channel.arg(50).arg(10) << "userChannels.channels[0].displayMin"
            << "Display Min is above Display Max";
    QTest::newRow("thresholds crossed")
            << R"({ "switches": [ { "thresholdLow": 5, "thresholdHigh": 2 } ] })"
            << "switches[0].thresholdHigh" << "High Threshold is below Low Threshold";

    // A channel that must be chosen, always or while the comparison reads it.
    const QString alarm = R"({ "alarms": { "alarms": [ { "conditions": [
                               { "channelId": %1, "comparison": "%2" } ] } ] } })";
    const QString condition = "alarms.alarms[0].conditions[0].channelId";
    QTest::newRow("condition without a channel")
            << alarm.arg(0).arg("GreaterThan") << condition << "Channel: no channel chosen";
    QTest::newRow("always true needs none") << alarm.arg(0).arg("AlwaysTrue") << condition << "";
    QTest::newRow("always false needs none") << alarm.arg(0).arg("AlwaysFalse") << condition << "";
    QTest::newRow("condition with a channel")
            << alarm.arg(16778317).arg("LessThan") << condition << "";
    QTest::newRow("logged channel without a channel")
            << R"({ "logging": { "groups": [ { "channels": [ { "channelId": 0 } ] } ] } })"
            << "logging.groups[0].channels[0].channelId" << "Channel: no channel chosen";
    QTest::newRow("logged event without an event")
            << R"({ "logging": { "groups": [ { "events": [ { "eventId": 0 } ] } ] } })"
            << "logging.groups[0].events[0].eventId" << "Event: no event chosen";

    // A value no other element of the list may hold.
    const QString values = R"({ "userEnums": { "enums": [ { "values": [
                                { "value": 0 }, { "value": %1 }, { "value": 2 } ] } ] } })";
    QTest::newRow("distinct values") << values.arg(1) << "userEnums.enums[0].values[1].value" << "";
    QTest::newRow("the value twice, second")
            << values.arg(2) << "userEnums.enums[0].values[1].value" << "Value 2 is used more than once";
    QTest::newRow("the value twice, first")
            << values.arg(2) << "userEnums.enums[0].values[2].value" << "Value 2 is used more than once";
    QTest::newRow("zero twice")
            << values.arg(0) << "userEnums.enums[0].values[0].value" << "Value 0 is used more than once";
    QTest::newRow("a channel logged twice")
            << R"({ "logging": { "groups": [ { "channels": [
                  { "channelId": 16778217 }, { "channelId": 16778217 } ] } ] } })"
            << "logging.groups[0].channels[1].channelId" << "Channel is listed more than once";

    // An accepted form; an empty text is a value not given.
    const QString lines = R"({ "math": { "groups": [ { "expressions": [ { "inputs": [ { "name": "%1" } ] } ] } ] } })";
    const QString variable = "math.groups[0].expressions[0].inputs[0].name";
    QTest::newRow("a variable name") << lines.arg("rpm_2") << variable << "";
    QTest::newRow("no variable name") << lines.arg("") << variable << "";
    QTest::newRow("a variable name with a digit first")
            << lines.arg("2rpm") << variable
            << "Variable Name needs a letter or underscore followed by letters, digits and underscores";

    // The count of a list, while the table is in use.
    const QString virtualInput = R"({ "virtualInputs": { "groups": [ { "inputs": [
                                      { "calibrationTable": { "values": [ %1 ] } } ] } ] } })";
    const QString points = "virtualInputs.groups[0].inputs[0].calibrationTable.values";
    QTest::newRow("an empty calibration table")
            << virtualInput.arg("") << points << "Calibration Points must be 2 to 50";
    QTest::newRow("two calibration points")
            << virtualInput.arg(R"({ "input": 0 }, { "input": 1 })") << points << "";
    const QString voltage = R"({ "analog": { "voltageConfigs": [ { "channelId": %1, "calTable": {} } ] } })";
    QTest::newRow("the table of an input switched off")
            << voltage.arg(0) << "analog.voltageConfigs[0].calTable.values" << "";
    QTest::newRow("the table of an input in use")
            << voltage.arg(16778417) << "analog.voltageConfigs[0].calTable.values"
            << "Calibration Points must be 2 to 50";

    // A field its rules hide, or a part the display does not use, keeps no rule.
    QTest::newRow("a LIN bus switched off")
            << R"({ "lin": { "baudRate": 99999999 } })" << "lin.baudRate" << "";
    QTest::newRow("a LIN bus in use")
            << R"({ "lin": { "enabled": true, "baudRate": 99999999 } })" << "lin.baudRate"
            << "Baud Rate (bps) must be 1 to 20000";
    QTest::newRow("the text of a gauge of another type")
            << R"({ "screens": { "screenConfigs": [ { "gaugeConfigs": [
                  { "type": "Dial", "textConfig": { "pixelSize": 0 } } ] } ] } })"
            << "screens.screenConfigs[0].gaugeConfigs[0].textConfig.pixelSize" << "";
    QTest::newRow("the text of a text gauge")
            << R"({ "screens": { "screenConfigs": [ { "gaugeConfigs": [
                  { "type": "Text", "textConfig": { "pixelSize": 0 } } ] } ] } })"
            << "screens.screenConfigs[0].gaugeConfigs[0].textConfig.pixelSize"
            << "Font Size must be 1 or more";
    QTest::newRow("a PID width not set")
            << R"({ "canBuses": [ { "obd2Client": { "services": [ { "pidWidth": 0 } ] } } ] })"
            << "canBuses[0].obd2Client.services[0].pidWidth" << "";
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
    QCOMPARE(ConfigRules::problem(*root, path), reason);
}

void TestConfigRules::problemsOfASection_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QStringList>("sections");
    // "path: reason" of each problem, in document order.
    QTest::addColumn<QStringList>("expected");

    const QString mixed = R"({
        "userChannels": { "channels": [ { "id": 268435457, "displayMin": 10, "displayMax": 5,
                                          "decPlaces": 12 } ] },
        "logging": { "groups": [ { "channels": [ { "channelId": 16778217 }, { "channelId": 0 } ] } ] },
        "alarms": { "alarms": [ { "conditions": [ { "comparison": "Equal" } ] } ] } })";
    QTest::newRow("a section with several")
            << mixed << QStringList { "userChannels.channels" }
            << QStringList { "userChannels.channels[0].displayMin: Display Min is above Display Max",
                             "userChannels.channels[0].displayMax: Display Max is below Display Min",
                             "userChannels.channels[0].decPlaces: Decimal Places must be 0 to 9" };
    QTest::newRow("two sections")
            << mixed << QStringList { "alarms", "logging" }
            << QStringList { "alarms.alarms[0].conditions[0].channelId: Channel: no channel chosen",
                             "logging.groups[0].channels[1].channelId: Channel: no channel chosen" };
    QTest::newRow("one element") << mixed << QStringList { "logging.groups[0]" }
                                 << QStringList { "logging.groups[0].channels[1].channelId: Channel: no channel chosen" };
    // Values held twice are found within each list, not across lists.
    const QString twice = R"({
        "userEnums": { "enums": [ { "values": [ { "value": 0 }, { "value": 2 }, { "value": 0 },
                                                { "value": 5 }, { "value": 2 } ] },
                                  { "values": [ { "value": 2 }, { "value": 7 } ] } ] },
        "logging": { "groups": [ { "channels": [ { "channelId": 16778217 }, { "channelId": 16778218 },
                                                 { "channelId": 16778217 } ] },
                                 { "channels": [ { "channelId": 16778217 } ] } ] } })";
    QTest::newRow("values held twice")
            << twice << QStringList { "userEnums", "logging" }
            << QStringList { "userEnums.enums[0].values[0].value: Value 0 is used more than once",
                             "userEnums.enums[0].values[1].value: Value 2 is used more than once",
                             "userEnums.enums[0].values[2].value: Value 0 is used more than once",
                             "userEnums.enums[0].values[4].value: Value 2 is used more than once",
                             "logging.groups[0].channels[0].channelId: Channel is listed more than once",
                             "logging.groups[0].channels[2].channelId: Channel is listed more than once" };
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
    for (const ConfigRules::Problem &problem : ConfigRules::problems(*root, sections))
        found.append(problem.path + QStringLiteral(": ") + problem.reason);
    QCOMPARE(found, expected);
}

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
    QTest::newRow("the field beside")
            << R"({ "userChannels": { "channels": [ { "id": 268435457, "displayMin": 50,
                  "displayMax": 10 } ] } })"
            << "userChannels.channels[0].displayMax" << "<Display Max> is below <Display Min>";
    QTest::newRow("a channel not chosen")
            << R"({ "logging": { "groups": [ { "channels": [ { "channelId": 0 } ] } ] } })"
            << "logging.groups[0].channels[0].channelId" << "<Channel>: no channel chosen";
    QTest::newRow("a value twice")
            << R"({ "userEnums": { "enums": [ { "values": [ { "value": 2 }, { "value": 2 } ] } ] } })"
            << "userEnums.enums[0].values[1].value" << "<Value> 2 is used more than once";
    QTest::newRow("a channel twice")
            << R"({ "logging": { "groups": [ { "channels": [
                  { "channelId": 16778217 }, { "channelId": 16778217 } ] } ] } })"
            << "logging.groups[0].channels[1].channelId" << "<Channel> is listed more than once";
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
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString found = ConfigRules::problem(*root, path);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(found, reason);
}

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
    std::shared_ptr<google::protobuf::Message> document;
    if (sample == 0)
        document = TestSupport::sampleFunctionConfig();
    else if (sample == 1)
        document = std::make_shared<api::DashFunctionConfig>(DefaultDevice::functionConfig());
    else
        document = std::make_shared<api::DashDeviceConfig>(DefaultDevice::deviceConfig());
    QStringList found;
    for (const ConfigRules::Problem &problem : ConfigRules::problems(*document, { QString() }))
        found.append(problem.path + QStringLiteral(": ") + problem.reason);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestConfigRules)
#include "tst_configrules.moc"
