// The problems of a page's sections kept while the document changes: after every command they
// are what a whole check of each section finds, the model shows them through its own signals, and
// a change checks again only what the rules reading the changed path can find.

#include "configproblems.h"
#include "configroot.h"
#include "configrules.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "messages_dash.pb.h"
#include "modelmirror.h"
#include "protofill.h"

#include <memory>

#include <QAbstractItemModelTester>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using Cmd = ConfigurationCommand::Cmd;

namespace {

// Parses a new document on each call, so no test row sees another row's edits. release() gives up
// the parser's ownership and the shared_ptr takes it over, which is the form the presenter mounts.
std::shared_ptr<google::protobuf::Message> document(const QString &json)
{
    return std::shared_ptr<google::protobuf::Message>(
            TestSupport::parseJson(api::DashFunctionConfig(), json).release());
}

// Flattens each problem to "path: label: reason". modelTexts builds the same form from the model's
// roles, so the kept problems, a whole check and the model can be compared as plain string lists,
// order included.
QStringList texts(const QList<ConfigRules::Problem> &problems)
{
    QStringList out;
    for (const ConfigRules::Problem &problem : problems)
        out.append(problem.path + QStringLiteral(": ") + problem.label + QStringLiteral(": ")
                   + problem.reason);
    return out;
}

// Reads the rows only through index() and the public roles, as a view would, so a row with the
// right problem but a wrong role still shows up as a difference.
QStringList modelTexts(const ConfigProblemModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex at = model.index(row);
        out.append(at.data(ConfigProblemModel::PathRole).toString() + QStringLiteral(": ")
                   + at.data(ConfigProblemModel::LabelRole).toString() + QStringLiteral(": ")
                   + at.data(ConfigProblemModel::ReasonRole).toString());
    }
    return out;
}

// "edit path value" (a JSON value), "append path", "remove path", "duplicate path",
// "move path destination", "resize path count", "undo", "redo", "remount" (the same document mounted again after a change behind the commands:
// "remount path value").
void run(ConfigurationPresenter &presenter, const QString &command)
{
    // The first two words are the verb and the path. Everything after the second space stays
    // together, because a JSON value such as {"opacity": 999} holds spaces of its own.
    const QString verb = command.section(u' ', 0, 0);
    const QString path = command.section(u' ', 1, 1);
    const QString rest = command.section(u' ', 2);
    // The value is wrapped in brackets so that a bare number or boolean is parsed as part of an
    // array: "300" becomes [300] and element 0 is taken out. Without a third word the variant
    // stays invalid, which is how an append without a value reaches the presenter.
    const QVariant value = rest.isEmpty()
            ? QVariant()
            : QJsonDocument::fromJson(("[" + rest + "]").toUtf8()).array().at(0).toVariant();
    // Move and resize pass their number through the same value argument, as destination index and
    // as new count. An unknown verb records a failure and leaves this function only.
    if (verb == QLatin1String("edit"))
        presenter.modify(Cmd::Edit, path, value);
    else if (verb == QLatin1String("append"))
        presenter.modify(Cmd::Append, path, value);
    else if (verb == QLatin1String("remove"))
        presenter.modify(Cmd::Remove, path);
    else if (verb == QLatin1String("duplicate"))
        presenter.modify(Cmd::Duplicate, path);
    else if (verb == QLatin1String("move"))
        presenter.modify(Cmd::Move, path, value);
    else if (verb == QLatin1String("resize"))
        presenter.modify(Cmd::Resize, path, value);
    else if (verb == QLatin1String("undo"))
        presenter.undo(nullptr);
    else if (verb == QLatin1String("redo"))
        presenter.redo(nullptr);
    else if (verb == QLatin1String("remount")) {
        // The cast relies on the root holding a DashFunctionConfig, which document() makes sure
        // of. The copy has equal content in another message object, so anything remembered about
        // the old object must be dropped on mounting; the edit that follows then has to be checked
        // against the new one.
        auto *config = static_cast<api::DashFunctionConfig *>(presenter.root()->message());
        auto copy = std::make_shared<api::DashFunctionConfig>(*config);
        presenter.setBinaryConfiguration(copy);
        presenter.modify(Cmd::Edit, path, value);
    } else
        QFAIL(qPrintable("unknown command " + command));
}

// Starts with exactly one problem, the opacity of 150 on the second screen. The three gauges of
// the first screen differ in type, so a change of type or index there can be told apart from its
// neighbours.
const char *const gauges = R"({ "screens": { "screenConfigs": [ { "name": "One", "gaugeConfigs": [
    { "type": "Value", "opacity": 100, "channelId": 16777316 },
    { "type": "Text", "opacity": 100, "textConfig": { "pixelSize": 20 } },
    { "type": "Dial", "opacity": 100, "channelId": 16777316 } ] },
  { "name": "Two", "gaugeConfigs": [ { "type": "Value", "opacity": 150 } ] } ] } })";

// Two groups, each with its own list of layers: the first has three entries with the default mark
// on entry 0, the second a single entry without a mark. A mark in one list can so be checked
// beside the other.
const char *const layerGroups = R"({ "screens": { "screenConfigs": [ { "gaugeConfigs": [
    { "type": "LayerGroup", "layerGroupConfig": { "layerConfigs": [
        { "layerId": 0, "isDefaultLayer": true }, { "layerId": 1 }, { "layerId": 2 } ] } },
    { "type": "LayerGroup", "layerGroupConfig": { "layerConfigs": [ { "layerId": 0 } ] } } ] } ] } })";

// One small part for each kind of rule that reads more than its own field: bounds in a
// neighbouring field, values that must differ within a list, and conditions that depend on another
// part or on the message above.
const char *const mixed = R"({
    "userChannels": { "channels": [ { "id": 268435457, "displayMin": 0, "displayMax": 5 },
                                    { "id": 268435458, "displayMin": 0, "displayMax": 5 } ] },
    "userEnums": { "enums": [ { "id": 1, "values": [ { "value": 0 }, { "value": 1 } ] } ] },
    "logging": { "groups": [ { "channels": [ { "channelId": 16777316 }, { "channelId": 16778218 },
                                             { "channelId": 16778219 } ] },
                             { "channels": [ { "channelId": 16777316 } ] } ] },
    "alarms": { "alarms": [ { "conditions": [ { "comparison": "Equal", "channelId": 16777316 } ] } ] },
    "analog": { "voltageConfigs": [ { "channelId": 16777316, "typeConfig": { "type": 0 },
                                      "hwConfig": { "type": 1, "range": 9 } } ] },
    "canBuses": [ { "obd2Client": { "services": [ { "pidWidth": 2,
                                                    "pidDecoding": [ { "pid": 4000 } ] } ] } } ] })";

}

// Checks the kept problems from three sides: their content after each command, the path a change
// makes them check again, and the signals the model sends. Qt Test runs a slot once for each row
// that the slot of the same name ending in _data adds.
class TestConfigProblems : public QObject
{
    Q_OBJECT

private slots:
    void keptAsAWholeCheckFindsThem_data();
    void keptAsAWholeCheckFindsThem();
    void changesCheckOnlyWhatReadsThem_data();
    void changesCheckOnlyWhatReadsThem();
    void rowsChangeOnlyWhereProblemsDo();
};

void TestConfigProblems::keptAsAWholeCheckFindsThem_data()
{
    // QFETCH finds these columns by name and type. The order within sections matters too, since
    // the expected rows are joined section by section in that order.
    QTest::addColumn<QString>("json");
    QTest::addColumn<QStringList>("sections");
    QTest::addColumn<QStringList>("commands");

    // The section is the list itself, so problems of every screen and of the gauges in it belong
    // to it.
    const QStringList screens { "screens.screenConfigs" };
    // The new problem comes with 300 and goes with 50. The last edit clears the 150 the document
    // started with, so this row also ends on an empty list and an empty first reason.
    QTest::newRow("a value out of range and back")
            << gauges << screens
            << QStringList { "edit screens.screenConfigs[0].gaugeConfigs[1].opacity 300",
                             "edit screens.screenConfigs[0].gaugeConfigs[1].opacity 50",
                             "edit screens.screenConfigs[1].gaugeConfigs[0].opacity 100" };
    // The pixel size of 0 is set while the gauge is a Text gauge. The two changes of type then
    // alter which fields count without touching that value. Index -1 names the last gauge, here
    // the one at index 2.
    QTest::newRow("a type that puts other fields in use")
            << gauges << screens
            << QStringList { "edit screens.screenConfigs[0].gaugeConfigs[1].textConfig.pixelSize 0",
                             "edit screens.screenConfigs[0].gaugeConfigs[1].type 5",
                             "edit screens.screenConfigs[0].gaugeConfigs[1].type 6",
                             "edit screens.screenConfigs[0].gaugeConfigs[-1].opacity 120" };
    // The appended gauge gets index 3 and its duplicate index 4, which the move puts first. Every
    // gauge behind it moves up by one, so problems whose values never changed must still get new
    // paths. Removing a whole screen must take its problems along.
    QTest::newRow("gauges added, duplicated, moved and removed")
            << gauges << screens
            << QStringList { "append screens.screenConfigs[0].gaugeConfigs {\"opacity\": 999}",
                             "duplicate screens.screenConfigs[0].gaugeConfigs[3]",
                             "move screens.screenConfigs[0].gaugeConfigs[4] 0",
                             "remove screens.screenConfigs[0].gaugeConfigs[2]",
                             "remove screens.screenConfigs[1]",
                             "append screens.screenConfigs" };
    // A minimum of 10 passes the maximum of 5 beside it, a maximum of 20 puts the pair in order
    // again, and -1 falls below the other channel's minimum of 0. No command touches logging,
    // whose problems must stay as they were.
    QTest::newRow("a bound set by the field beside it")
            << mixed << QStringList { "userChannels", "logging" }
            << QStringList { "edit userChannels.channels[1].displayMin 10",
                             "edit userChannels.channels[1].displayMax 20",
                             "edit userChannels.channels[0].displayMax -1" };
    // Entry 2 first repeats entry 0, then entry 1 does as well, so three are equal. Changing entry
    // 0 afterwards leaves 1 and 2 still equal, although neither was edited. An edit of one entry
    // can thus alter the problems of the others.
    QTest::newRow("values that must differ across a list")
            << mixed << QStringList { "logging.groups", "userEnums" }
            << QStringList { "edit logging.groups[0].channels[2].channelId 16777316",
                             "edit logging.groups[0].channels[1].channelId 16777316",
                             "edit logging.groups[0].channels[0].channelId 16778220",
                             "edit userEnums.enums[0].values[1].value 0",
                             "append logging.groups[0].channels",
                             "edit logging.groups[1].channels[0].channelId 0" };
    const QString entries = "screens.screenConfigs[0].gaugeConfigs[0].layerGroupConfig.layerConfigs";
    // Clearing entry 0 leaves the first list without a mark, entry 2 then takes it, and the second
    // group's mark must not count against it. Removing entry 2 takes the mark away again; undoing
    // the append and the removal has to bring back the problems that belong to each earlier state.
    QTest::newRow("a mark one entry of a list holds")
            << layerGroups << screens
            << QStringList { "edit " + entries + "[0].isDefaultLayer false",
                             "edit " + entries + "[2].isDefaultLayer true",
                             "edit screens.screenConfigs[0].gaugeConfigs[1].layerGroupConfig.layerConfigs[0].isDefaultLayer true",
                             "remove " + entries + "[2]",
                             "append " + entries + " {\"layerId\": 5}",
                             "undo", "undo",
                             "edit screens.screenConfigs[0].gaugeConfigs[0].type 3" };
    // The range is edited while the type beside it differs, then the type goes back with the range
    // still at 0. In the same way the width drops to 1 while pid 4000 stands below it, so the
    // result depends on a field that was not the last one edited.
    QTest::newRow("a condition read from the message above")
            << mixed << QStringList { "analog", "canBuses" }
            << QStringList { "edit analog.voltageConfigs[0].typeConfig.type 2",
                             "edit analog.voltageConfigs[0].hwConfig.range 0",
                             "edit analog.voltageConfigs[0].typeConfig.type 0",
                             "edit analog.voltageConfigs[0].channelId 0",
                             "edit analog.voltageConfigs[0].channelId 16777316",
                             "edit canBuses[0].obd2Client.services[0].pidWidth 1",
                             "edit canBuses[0].obd2Client.services[0].pidDecoding[0].pid 200",
                             "edit canBuses[0].obd2Client.services[0].pidWidth 2" };
    // The three sections lie inside each other, so a problem of a condition belongs to all of them
    // and is expected once for each. A change must therefore update every section that contains
    // its path, not just the first match.
    QTest::newRow("a condition without a channel in several sections")
            << mixed << QStringList { "alarms", "alarms.alarms[0]", "alarms.alarms[0].conditions" }
            << QStringList { "edit alarms.alarms[0].conditions[0].channelId 0",
                             "edit alarms.alarms[0].conditions[0].comparison 7",
                             "edit alarms.alarms[0].conditions[0].comparison 1",
                             "resize alarms.alarms[0].conditions 3",
                             "edit alarms.alarms[0].conditions[2].channelId 16777316" };
    // Removing gauge 0 shifts the gauge with opacity 300 from index 1 to 0. Undo and redo change
    // the document without a new command, and the kept problems must follow them just the same.
    QTest::newRow("changes taken back and made again")
            << gauges << screens
            << QStringList { "edit screens.screenConfigs[0].gaugeConfigs[1].opacity 300",
                             "remove screens.screenConfigs[0].gaugeConfigs[0]",
                             "undo", "undo", "redo",
                             "edit screens.screenConfigs[0].gaugeConfigs[2].type 5", "undo" };
    // The edit comes after the mount and raises the minimum to 9 above the maximum of 5, so the
    // problem has to be found in the newly mounted document.
    QTest::newRow("another document mounted")
            << mixed << QStringList { "userChannels", "logging" }
            << QStringList { "remount userChannels.channels[0].displayMin 9" };
}

// After every command each section holds what a whole check finds, and the model, followed by
// its own signals only, shows the same.
void TestConfigProblems::keptAsAWholeCheckFindsThem()
{
    QFETCH(QString, json);
    QFETCH(QStringList, sections);
    QFETCH(QStringList, commands);
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(document(json));
    // Fetched once and used for all commands, a remount among them, so this object has to go on
    // serving the root when its message is replaced.
    ConfigProblems *problems = ConfigProblems::of(presenter.root());
    ConfigProblemModel model;
    // Attached before the root and sections are set, so the first filling of the model is watched
    // as well. Any breach of the item model contract is reported as a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRoot(presenter.root());
    model.setSections(sections);
    // Made after the sections are set, so it begins with the filled model; from then on a row that
    // changed without the right signal shows up as a difference.
    TestSupport::ModelMirror mirror(&model);
    for (const QString &command : commands) {
        run(presenter, command);
        QStringList whole;
        for (const QString &section : sections) {
            // The whole check starts from nothing each time and asks the root for its message
            // again, because a remount puts another message there.
            const QStringList found =
                    texts(ConfigRules::problems(*presenter.root()->message(), { section }));
            QVERIFY2(texts(problems->problems(section)) == found,
                     qPrintable(command + " in " + section + ":\n  kept: "
                                + texts(problems->problems(section)).join("\n        ")
                                + "\n  whole: " + found.join("\n         ")));
            // Joined in the order of the sections, with repeats kept where sections overlap. The
            // model must list its rows in exactly this order.
            whole += found;
        }
        QCOMPARE(modelTexts(model), whole);
        QCOMPARE(mirror.difference(), QString());
        QCOMPARE(model.count(), whole.size());
        // The reason is everything after the second ": ", so "a: b: c: d" gives "c: d" and a
        // reason may hold the separator itself. An empty list has no first entry to take and
        // expects an empty string.
        QCOMPARE(model.firstReason(),
                 whole.isEmpty() ? QString() : whole.constFirst().section(QStringLiteral(": "), 2));
    }
}

void TestConfigProblems::changesCheckOnlyWhatReadsThem_data()
{
    // scope is the path of the smallest part that must be checked again after a change at path. It
    // must be neither too narrow, which would leave stale problems, nor wider than needed.
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("scope");

    const QString gauge = "screens.screenConfigs[0].gaugeConfigs[1]";
    QTest::newRow("a field no rule reads") << gauges << gauge + ".xPos" << gauge + ".xPos";
    QTest::newRow("a field with a rule of its own")
            << gauges << gauge + ".opacity" << gauge + ".opacity";
    // The type decides which other fields of the gauge count, so the scope widens from the field
    // to the gauge that holds it.
    QTest::newRow("a field that says which others are in use")
            << gauges << gauge + ".type" << gauge;
    // With three gauges, -2 is index 1. The scope comes back with the index resolved, not as it
    // was written.
    QTest::newRow("a negative index") << gauges << "screens.screenConfigs[0].gaugeConfigs[-2].type"
                                      << gauge;
    QTest::newRow("a field inside a part") << gauges << gauge + ".textConfig.pixelSize"
                                           << gauge + ".textConfig.pixelSize";
    QTest::newRow("a gauge replaced") << gauges << gauge << gauge;
    QTest::newRow("a list's rows") << gauges << "screens.screenConfigs[0].gaugeConfigs"
                                   << "screens.screenConfigs[0].gaugeConfigs";
    // The rule for the maximum reads the minimum, so the problem can sit on a field other than the
    // edited one; their common parent covers both.
    QTest::newRow("a bound of the field beside")
            << mixed << "userChannels.channels[1].displayMin" << "userChannels.channels[1]";
    // One changed value can make or end a duplicate anywhere in the list, so the scope is the list
    // and not the element.
    QTest::newRow("a value that must differ from the others")
            << mixed << "logging.groups[0].channels[1].channelId" << "logging.groups[0].channels";
    QTest::newRow("an element whose values must differ")
            << mixed << "logging.groups[0].channels[1]" << "logging.groups[0].channels";
    // The part that reads the type is a sibling of typeConfig, which puts the scope two levels
    // above the edited field.
    QTest::newRow("a field read from a part beside it")
            << mixed << "analog.voltageConfigs[0].typeConfig.type" << "analog.voltageConfigs[0]";
    QTest::newRow("a part read from beside it")
            << mixed << "analog.voltageConfigs[0].typeConfig" << "analog.voltageConfigs[0]";
    // Here the readers lie below the field's own message, in the pidDecoding elements, so the
    // service that holds both is checked again.
    QTest::newRow("a field read from the elements below")
            << mixed << "canBuses[0].obd2Client.services[0].pidWidth" << "canBuses[0].obd2Client.services[0]";
    const QString entries = "screens.screenConfigs[0].gaugeConfigs[0].layerGroupConfig.layerConfigs";
    QTest::newRow("a mark one element of the list holds")
            << layerGroups << entries + "[1].isDefaultLayer" << entries;
    QTest::newRow("an element that holds such a mark") << layerGroups << entries + "[1]" << entries;
    // With no place to narrow to, the scope falls back to the empty path, which stands for the
    // whole document as in the row below.
    QTest::newRow("a path that leads nowhere") << gauges << "screens.nothing" << "";
    QTest::newRow("the whole document") << gauges << "" << "";
}

// The hint table says which fields a rule reads; only a change of one of them reaches beyond the
// field itself.
void TestConfigProblems::changesCheckOnlyWhatReadsThem()
{
    QFETCH(QString, json);
    QFETCH(QString, path);
    QFETCH(QString, scope);
    const auto root = document(json);
    // The scope is worked out from the message and the path alone, so no presenter or model is
    // needed.
    QCOMPARE(ConfigRules::recheckScope(*root, path), scope);
}

// An edit that changes no problem leaves the model's rows alone; one that changes a problem
// changes that row and no other.
void TestConfigProblems::rowsChangeOnlyWhereProblemsDo()
{
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(document(gauges));
    ConfigProblemModel model;
    model.setRoot(presenter.root());
    model.setSections({ "screens.screenConfigs" });
    // The opacity of 150 on the second screen. All row numbers below build on this single first
    // row.
    QCOMPARE(model.count(), 1);
    // The spies are made after the first filling, so their counts start at 0 and hold only what
    // the edits cause.
    QSignalSpy revisions(&model, &ConfigProblemModel::revisionChanged);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    // The first edit touches a field no rule reads. The second has the whole gauge checked again
    // but finds nothing new. The third goes from 150 to 101, which gives the same path, label and
    // reason, so the row stays equal.
    presenter.modify(Cmd::Edit, "screens.screenConfigs[0].gaugeConfigs[0].xPos", 40);
    presenter.modify(Cmd::Edit, "screens.screenConfigs[0].gaugeConfigs[2].type", 5);
    // Another value out of range for the same reason.
    presenter.modify(Cmd::Edit, "screens.screenConfigs[1].gaugeConfigs[0].opacity", 101);
    QCOMPARE(revisions.count(), 0);

    // This gauge is on the first screen, ahead of the row already shown, so the new row goes in at
    // 0. Arguments 1 and 2 of the signal are the first and last row.
    presenter.modify(Cmd::Edit, "screens.screenConfigs[0].gaugeConfigs[0].opacity", 101);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 0);
    QCOMPARE(inserted.at(0).at(2).toInt(), 0);
    // The earlier problem was pushed down to row 1 by the insertion, so the removal must name row
    // 1 and leave row 0 alone.
    presenter.modify(Cmd::Edit, "screens.screenConfigs[1].gaugeConfigs[0].opacity", 100);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(1).toInt(), 1);
    QCOMPARE(removed.at(0).at(2).toInt(), 1);
    QCOMPARE(model.count(), 1);
    QCOMPARE(model.firstReason(), QStringLiteral("Opacity (%) must be 0 to 100"));
    // One for the insertion and one for the removal. Together with the absence of resets this
    // shows that the model reports single rows.
    QCOMPARE(revisions.count(), 2);
    QCOMPARE(resets.count(), 0);
}

// Written out instead of using QTEST_MAIN because the platform must be set before QGuiApplication
// is constructed, which is when Qt loads its platform plugin. With offscreen the test runs without
// a display. The result of qExec becomes the exit code.
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TestConfigProblems test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_configproblems.moc"
