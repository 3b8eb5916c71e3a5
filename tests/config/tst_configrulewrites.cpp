// The rules that write values with a change, on every path a change takes: an edit (with the values
// the table ties to it), an element removed, added, duplicated, pasted or loaded from a fragment
// file, a DBC import, and a screen or layer imported. Each row makes its changes as the pages do, through the presenter's verbs (or the
// import's second half), and reads the document back; the last change is then undone and redone
// as one step.

#include "channelmanager.h"
#include "configroot.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "protobufreflection.h"
#include "protofill.h"
#include "screenexchange.h"

#include <memory>

#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using Cmd = ConfigurationCommand::Cmd;

namespace {

// The parser hands back an owning pointer to a general message, so release() gives up its
// ownership and the shared pointer takes it over. The downcast holds because the prototype passed
// in is itself a DashFunctionConfig.
std::shared_ptr<api::DashFunctionConfig> document(const QString &json)
{
    return std::shared_ptr<api::DashFunctionConfig>(static_cast<api::DashFunctionConfig *>(
            TestSupport::parseJson(api::DashFunctionConfig(), json).release()));
}

// Equal as a value the document holds: numbers by value, flags and texts as they are.
bool sameValue(const QVariant &held, const QVariant &expected)
{
    // The type of the expected value picks the comparison, so a row must write a flag as a bool
    // and a text as a string. An invalid variant converts to false or 0 and would match such an
    // expectation, which is why the caller checks validity first.
    if (expected.typeId() == QMetaType::Bool)
        return held.toBool() == expected.toBool();
    if (expected.typeId() == QMetaType::QString)
        return held.toString() == expected.toString();
    // Everything else, enumerations included, is compared as a double. A double holds every 32-bit
    // whole number exactly, so identifiers such as 822083585 lose nothing here.
    return held.toDouble() == expected.toDouble();
}

// The placeholder is the gauge's index on the first screen, and callers append the entry and
// field. For example group.arg(1) + "[0].layerId" reads the first entry of the second gauge's
// group.
const QString group =
        QStringLiteral("screens.screenConfigs[0].gaugeConfigs[%1].layerGroupConfig.layerConfigs");

// A screen's gauges, each a layer group of the entries given ("" for an empty group).
QString groups(const QStringList &entries)
{
    // One gauge comes out per string in the list, in the same order, so a string's position is the
    // index that group.arg() takes. An empty string still makes a gauge, with no entries in its
    // group.
    QStringList gauges;
    for (const QString &list : entries)
        gauges.append(QStringLiteral(R"({ "type": "LayerGroup", "layerGroupConfig": { "layerConfigs": [ %1 ] } })")
                              .arg(list));
    // The second screen has no gauges, which gives the paste and load rows an empty list on
    // another screen to write into.
    return QStringLiteral(R"({ "screens": { "screenConfigs": [ { "name": "Home", "gaugeConfigs": [ %1 ] },
                                                                { "name": "Other" } ] } })")
            .arg(gauges.join(u','));
}

// A user channel of the document, whose variable name the catalogue takes from there.
constexpr quint32 userChannel = (1u << 28) | 1;

// The two entries differ in layerId as well as in the mark, so a row can tell which entry ended up
// at an index after a copy or a shift.
const QString defaultEntry = QStringLiteral(R"({ "layerId": 0, "isDefaultLayer": true })");
const QString plainEntry = QStringLiteral(R"({ "layerId": 1 })");

}

// Each data row gives a starting document, the steps to run on it and the values to read back at
// the end. The test builds a new catalogue and presenter for each row, so no document or undo
// history passes from one row to the next; only the temporary folder is shared.
class TestConfigRuleWrites : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first row.
    void initTestCase();
    void everyVerbKeepsTheRules_data();
    void everyVerbKeepsTheRules();

private:
    // One change as a page or the import makes it (see everyVerbKeepsTheRules_data); false when
    // it is no step of the undo history.
    bool run(const QString &step);

    // Holds the fragment file and the DBC file that steps write, and is deleted with the test
    // object. Both files have fixed names, so a row with a load step must save first or it would
    // read what an earlier row left.
    QTemporaryDir m_files;
    // Declared before the presenter, which is given a bare pointer to it. Members are destroyed in
    // reverse order, so the presenter goes first and never outlives its catalogue.
    std::unique_ptr<ChannelManager> m_catalogue;
    std::unique_ptr<ConfigurationPresenter> m_presenter;
};

void TestConfigRuleWrites::initTestCase()
{
    // Points the standard locations at test folders, so a run does not touch the settings or data
    // of the user running it. It has to happen before any row builds the catalogue or the
    // presenter.
    QStandardPaths::setTestModeEnabled(true);
}

void TestConfigRuleWrites::everyVerbKeepsTheRules_data()
{
    // The steps: "edit path value", "remove path", "append path value", "duplicate path", "copy path",
    // "paste path", "save path" and "load path" (a fragment file), "dbc path text" (a DBC file of
    // that text imported into the list), "screen json" and "layer json" (an exported screen or
    // layer imported). A value is JSON.
    QTest::addColumn<QString>("json");
    // The values streamed into a row fill the columns in the order they are declared: document,
    // steps, expected. The expected map is sorted by path, so its checks run in that order and not
    // as written.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QVariantMap>("expected");

    // Both entries carry the mark, a state a document can arrive in. The rows using it check that
    // the copy keeps the first mark and drops the second.
    const QString twoDefaults = defaultEntry + u',' + R"({ "layerId": 1, "isDefaultLayer": true })";

    // Edit: a mark one entry holds, and the values a page showed for a message not there yet.
    QTest::newRow("edit: ticking a Default clears it on the others")
            << groups({ defaultEntry + u',' + plainEntry + u',' + R"({ "layerId": 2 })" })
            << QStringList { "edit " + group.arg(0) + "[2].isDefaultLayer true" }
            << QVariantMap { { group.arg(0) + "[0].isDefaultLayer", false },
                             { group.arg(0) + "[1].isDefaultLayer", false },
                             { group.arg(0) + "[2].isDefaultLayer", true } };
    // An edit may leave a group with no Default at all. Only the rows further down that remove,
    // add or import entries expect one to be given out.
    QTest::newRow("edit: unticking the Default ticks no other")
            << groups({ defaultEntry + u',' + plainEntry })
            << QStringList { "edit " + group.arg(0) + "[0].isDefaultLayer false" }
            << QVariantMap { { group.arg(0) + "[0].isDefaultLayer", false },
                             { group.arg(0) + "[1].isDefaultLayer", false } };
    // The one-Default rule covers a single list. Ticking entry 1 of the first gauge clears entry 0
    // beside it and leaves the second gauge's mark alone.
    QTest::newRow("edit: a Default of another group stays")
            << groups({ defaultEntry + u',' + plainEntry, defaultEntry })
            << QStringList { "edit " + group.arg(0) + "[1].isDefaultLayer true" }
            << QVariantMap { { group.arg(0) + "[0].isDefaultLayer", false },
                             { group.arg(1) + "[0].isDefaultLayer", true } };
    // The document starts without the section, so the edit creates it. The field edited takes its
    // 2, and the neighbours take the values shown for a missing section, such as 0.05 for
    // sigmaTheta, instead of plain zeros.
    QTest::newRow("edit: a field brings its section in with what the page showed")
            << "{}" << QStringList { "edit speedFusionConfig.sigmaV 2" }
            << QVariantMap { { "speedFusionConfig.sigmaV", 2.0 },
                             { "speedFusionConfig.sigmaTheta", 0.05 },
                             { "speedFusionConfig.sigmaBg", 0.001 },
                             { "speedFusionConfig.accelSlipThresh", 3.0 },
                             { "speedFusionConfig.enabled", false } };
    // The counterpart of the row before: the section exists, so its unset fields are left alone
    // and sigmaBa still reads 0. Filling them here would change values the user never touched.
    QTest::newRow("edit: a field of a section already there")
            << R"({ "speedFusionConfig": { "sigmaV": 1 } })"
            << QStringList { "edit speedFusionConfig.sigmaTheta 0.2" }
            << QVariantMap { { "speedFusionConfig.sigmaTheta", 0.2 },
                             { "speedFusionConfig.sigmaBa", 0.0 } };

    // Edit: the values the table ties to the new one ("sets"), written by whoever made the edit.
    const QString gauge = R"({ "screens": { "screenConfigs": [ { "gaugeConfigs": [ %1 ] } ] } })";
    // Ends with a dot, so a row only adds the field's name.
    const QString text = "screens.screenConfigs[0].gaugeConfigs[0].textConfig.";
    QTest::newRow("edit: a gauge's type writes the values it starts with")
            << gauge.arg("{}") << QStringList { "edit screens.screenConfigs[0].gaugeConfigs[0].type 6" }
            << QVariantMap { { "screens.screenConfigs[0].gaugeConfigs[0].type", 6 },
                             { text + "pixelSize", 24 }, { text + "colour", "#ffffff" } };
    // These ties fill field by field, not the section as a whole. The pixelSize of 30 survives,
    // while the colour, which held nothing, still gets its starting value.
    QTest::newRow("edit: a value the field it ties holds already stays")
            << gauge.arg(R"({ "textConfig": { "pixelSize": 30 } })")
            << QStringList { "edit screens.screenConfigs[0].gaugeConfigs[0].type 6" }
            << QVariantMap { { text + "pixelSize", 30 }, { text + "colour", "#ffffff" } };
    // The tie leads from typeConfig to its sibling hwConfig. Unlike the pixelSize above, the range
    // is replaced although it already held a value, so a tie may either fill or overwrite.
    QTest::newRow("edit: a tie beyond the field's message")
            << R"({ "analog": { "voltageConfigs": [ { "hwConfig": { "range": "High15V" } } ] } })"
            << QStringList { "edit analog.voltageConfigs[0].typeConfig.type 1" }
            << QVariantMap { { "analog.voltageConfigs[0].typeConfig.type", 1 },
                             { "analog.voltageConfigs[0].hwConfig.range", 0 } };
    // The name "x" gives way to the channel's variable name, which comes from the catalogue and
    // not from the edit. The row therefore depends on the catalogue having received the document's
    // user channels before the step runs.
    QTest::newRow("edit: an input takes its channel's variable name")
            << QStringLiteral(R"({ "userChannels": { "channels": [ { "id": %1, "name": "Boost",
                                                                      "variableName": "boost" } ] },
                                   "math": { "groups": [ { "expressions": [ { "inputs": [ { "name": "x" } ] } ] } ] } })")
                       .arg(userChannel)
            << QStringList { "edit math.groups[0].expressions[0].inputs[0].channelId " + QString::number(userChannel) }
            << QVariantMap { { "math.groups[0].expressions[0].inputs[0].channelId", userChannel },
                             { "math.groups[0].expressions[0].inputs[0].name", "boost" } };
    // The identifier is userChannel written out: 2 to the power 28, plus 1. Naming the channel
    // also writes its category, which the document left unset.
    QTest::newRow("edit: a channel named takes the user's category")
            << R"({ "userChannels": { "channels": [ { "id": 268435457 } ] } })"
            << QStringList { R"(edit userChannels.channels[0].name "Oil")" }
            << QVariantMap { { "userChannels.channels[0].name", "Oil" },
                             { "userChannels.channels[0].category", "User" } };

    // Remove: a group that keeps entries keeps a Default.
    QTest::newRow("remove: the Default's entry gives it to the first left")
            << groups({ plainEntry + u',' + defaultEntry + u',' + R"({ "layerId": 2 })" })
            << QStringList { "remove " + group.arg(0) + "[1]" }
            << QVariantMap { { group.arg(0) + "[0].isDefaultLayer", true },
                             { group.arg(0) + "[1].isDefaultLayer", false } };
    // The expected values match the row above for another reason: the marked entry itself moves
    // from index 1 to 0, and the rules have no mark to hand out.
    QTest::newRow("remove: another entry leaves the Default where it is")
            << groups({ plainEntry + u',' + defaultEntry + u',' + R"({ "layerId": 2 })" })
            << QStringList { "remove " + group.arg(0) + "[0]" }
            << QVariantMap { { group.arg(0) + "[0].isDefaultLayer", true },
                             { group.arg(0) + "[1].isDefaultLayer", false } };

    // Append: the first entry of a group is its Default; identifiers another element holds.
    QTest::newRow("append: the first entry of an empty group is its Default")
            << groups({ "" }) << QStringList { "append " + group.arg(0) + R"( { "layerId": 4 })" }
            << QVariantMap { { group.arg(0) + "[0].isDefaultLayer", true },
                             { group.arg(0) + "[0].layerId", 4 } };
    QTest::newRow("append: a later entry is not")
            << groups({ defaultEntry }) << QStringList { "append " + group.arg(0) + R"( { "layerId": 4 })" }
            << QVariantMap { { group.arg(0) + "[0].isDefaultLayer", true },
                             { group.arg(0) + "[1].isDefaultLayer", false } };
    // The identifiers 0 and 2 are taken, so the new track's 2 becomes 1, the smallest one free.
    // The track already holding 2 keeps it, as other data may refer to it.
    QTest::newRow("append: a track numbered as another")
            << R"({ "location": { "locations": [ { "id": 0 }, { "id": 2 } ] } })"
            << QStringList { R"(append location.locations { "name": "New Track", "id": 2 })" }
            << QVariantMap { { "location.locations[2].id", 1 }, { "location.locations[1].id", 2 } };

    // Append: a new element starts as choosing the values it holds would leave it.
    QTest::newRow("append: a new text gauge starts with its type's values")
            << gauge.arg("{}")
            << QStringList { R"(append screens.screenConfigs[0].gaugeConfigs { "type": 6, "w": 200 })" }
            << QVariantMap { { "screens.screenConfigs[0].gaugeConfigs[1].textConfig.pixelSize", 24 },
                             { "screens.screenConfigs[0].gaugeConfigs[1].textConfig.colour", "#ffffff" },
                             { "screens.screenConfigs[0].gaugeConfigs[1].w", 200 },
                             { "screens.screenConfigs[0].gaugeConfigs[0].textConfig.pixelSize", 0 } };
    // The second line names no type, so it takes the event tied to the field's default value. Only
    // this second append is undone and redone at the end, since the test compares with the state
    // just before the last step.
    QTest::newRow("append: a new line takes its type's event")
            << R"({ "location": { "locations": [ { "id": 0 } ] } })"
            << QStringList { R"(append location.locations[0].lines { "name": "Sector 2", "lineType": 3 })",
                             R"(append location.locations[0].lines { "name": "Start" })" }
            << QVariantMap { { "location.locations[0].lines[0].eventId", 553716355u },
                             { "location.locations[0].lines[1].eventId", 553716354u } };

    // Duplicate.
    QTest::newRow("duplicate: the copy of the Default is none")
            << groups({ defaultEntry + u',' + plainEntry })
            << QStringList { "duplicate " + group.arg(0) + "[0]" }
            << QVariantMap { { group.arg(0) + "[0].isDefaultLayer", true },
                             { group.arg(0) + "[2].isDefaultLayer", false },
                             { group.arg(0) + "[2].layerId", 0 } };
    // The rule also reaches groups nested inside the copied element. The copy is gauge 1, and
    // within it the first of the two marks stays.
    QTest::newRow("duplicate: a gauge's group keeps one Default")
            << groups({ twoDefaults }) << QStringList { "duplicate screens.screenConfigs[0].gaugeConfigs[0]" }
            << QVariantMap { { group.arg(1) + "[0].isDefaultLayer", true },
                             { group.arg(1) + "[1].isDefaultLayer", false } };
    // With 0, 1 and 3 in use, the copy takes 2, filling the gap instead of going past the largest.
    // The name shows that the rest of the layer was copied.
    QTest::newRow("duplicate: a layer takes the smallest free id")
            << R"({ "screens": { "layers": [ { "layerId": 0 }, { "layerId": 1, "name": "B" }, { "layerId": 3 } ] } })"
            << QStringList { "duplicate screens.layers[1]" }
            << QVariantMap { { "screens.layers[3].layerId", 2 }, { "screens.layers[3].name", "B" },
                             { "screens.layers[1].layerId", 1 } };
    QTest::newRow("duplicate: a user channel")
            << R"({ "userChannels": { "channels": [ { "id": 285212672 }, { "id": 285212673 } ] } })"
            << QStringList { "duplicate userChannels.channels[0]" }
            << QVariantMap { { "userChannels.channels[2].id", 285212674u } };
    // The copy's number follows on from the event's own, 822083584, and not from the channel's, so
    // the two lists are numbered apart.
    QTest::newRow("duplicate: a user event")
            << R"({ "userChannels": { "channels": [ { "id": 285212672 } ], "events": [ { "id": 822083584 } ] } })"
            << QStringList { "duplicate userChannels.events[0]" }
            << QVariantMap { { "userChannels.events[1].id", 822083585u } };
    // The copy's own values are the user's, kept as the original holds them.
    QTest::newRow("duplicate: an enumeration")
            << R"({ "userEnums": { "enums": [ { "id": 1048576, "values": [ { "value": 0 }, { "value": 3 },
                                                                            { "value": 3 } ] },
                                             { "id": 1048577 } ] } })"
            << QStringList { "duplicate userEnums.enums[0]" }
            << QVariantMap { { "userEnums.enums[2].id", 1048578u },
                             { "userEnums.enums[2].values[1].value", 3 },
                             { "userEnums.enums[2].values[2].value", 3 } };
    // Duplicating a value directly does renumber it, unlike copying the enumeration around it. The
    // result is one past the largest, 5 + 1 = 6, although 2 is free.
    QTest::newRow("duplicate: a value of an enumeration")
            << R"({ "userEnums": { "enums": [ { "id": 1048576, "values": [ { "value": 0 }, { "value": 1 }, { "value": 5 } ] } ] } })"
            << QStringList { "duplicate userEnums.enums[0].values[1]" }
            << QVariantMap { { "userEnums.enums[0].values[3].value", 6 } };
    // The error indexes run 1, 2, 3 across both groups. They have to be unique over all the maths,
    // not just within one group.
    const QString maths = R"({ "math": { "groups": [
        { "expressions": [ { "errorChannelIndex": 1 }, { "errorChannelIndex": 2 } ] },
        { "expressions": [ { "errorChannelIndex": 3 } ] } ] } })";
    // Both expressions of the copied group need new numbers, and each must count the one given
    // just before it: 4, then 5. The original group keeps its 1 and 2.
    QTest::newRow("duplicate: a maths group renumbers its expressions")
            << maths << QStringList { "duplicate math.groups[0]" }
            << QVariantMap { { "math.groups[2].expressions[0].errorChannelIndex", 4u },
                             { "math.groups[2].expressions[1].errorChannelIndex", 5u },
                             { "math.groups[0].expressions[1].errorChannelIndex", 2u } };
    // The group holds only index 3, but 1 and 2 are in use in the other group, so the copy gets 4.
    QTest::newRow("duplicate: an expression")
            << maths << QStringList { "duplicate math.groups[1].expressions[0]" }
            << QVariantMap { { "math.groups[1].expressions[1].errorChannelIndex", 4u } };
    QTest::newRow("duplicate: a track")
            << R"({ "location": { "locations": [ { "id": 0 }, { "id": 1 } ] } })"
            << QStringList { "duplicate location.locations[0]" }
            << QVariantMap { { "location.locations[2].id", 2 } };
    // The copy drops the identifier, so two data sets never share "abc"; the name is copied as it
    // stands.
    QTest::newRow("duplicate: a data set")
            << R"({ "canBuses": [ { "receiveGroups": [ { "name": "A", "uniqueIdentifier": "abc" } ] } ] })"
            << QStringList { "duplicate canBuses[0].receiveGroups[0]" }
            << QVariantMap { { "canBuses[0].receiveGroups[1].uniqueIdentifier", "" },
                             { "canBuses[0].receiveGroups[1].name", "A" } };
    // Channels inside a copied group keep their identifiers, since the same channel may be logged
    // by several groups. The next row shows the other case: a channel copied within its own group
    // starts with none chosen.
    QTest::newRow("duplicate: a logging group keeps its channels")
            << R"({ "logging": { "groups": [ { "name": "G", "channels": [ { "channelId": 16777316 } ] } ] } })"
            << QStringList { "duplicate logging.groups[0]" }
            << QVariantMap { { "logging.groups[1].channels[0].channelId", 16777316u } };
    QTest::newRow("duplicate: a logged channel")
            << R"({ "logging": { "groups": [ { "channels": [ { "channelId": 16777316, "rate": 3 } ] } ] } })"
            << QStringList { "duplicate logging.groups[0].channels[0]" }
            << QVariantMap { { "logging.groups[0].channels[1].channelId", 0u } };

    // Paste.
    QTest::newRow("paste: an entry that is no Default into an empty group")
            << groups({ defaultEntry + u',' + plainEntry, "" })
            << QStringList { "copy " + group.arg(0) + "[1]", "paste " + group.arg(1) }
            << QVariantMap { { group.arg(1) + "[0].isDefaultLayer", true },
                             { group.arg(1) + "[0].layerId", 1 } };
    // Pasting on an element puts the copy right after it, whereas pasting on a list path adds to
    // the list. The copy is at index 1 and loses its mark; the group's own Default moves from 1 to
    // 2 and keeps it.
    QTest::newRow("paste: a Default into a group that has one")
            << groups({ defaultEntry + u',' + plainEntry, plainEntry + u',' + defaultEntry })
            << QStringList { "copy " + group.arg(0) + "[0]", "paste " + group.arg(1) + "[0]" }
            << QVariantMap { { group.arg(1) + "[1].isDefaultLayer", false },
                             { group.arg(1) + "[1].layerId", 0 },
                             { group.arg(1) + "[2].isDefaultLayer", true } };
    QTest::newRow("paste: a gauge whose group has two Defaults")
            << groups({ twoDefaults })
            << QStringList { "copy screens.screenConfigs[0].gaugeConfigs[0]",
                             "paste screens.screenConfigs[1].gaugeConfigs" }
            << QVariantMap { { "screens.screenConfigs[1].gaugeConfigs[0].layerGroupConfig.layerConfigs[0].isDefaultLayer", true },
                             { "screens.screenConfigs[1].gaugeConfigs[0].layerGroupConfig.layerConfigs[1].isDefaultLayer", false } };
    // The list pasted into decides the numbering. The channel's 285212672 is unused among the
    // events, yet the copy takes the next event number.
    QTest::newRow("paste: a user channel among the events")
            << R"({ "userChannels": { "channels": [ { "id": 285212672 } ], "events": [ { "id": 822083584 } ] } })"
            << QStringList { "copy userChannels.channels[0]", "paste userChannels.events" }
            << QVariantMap { { "userChannels.events[1].id", 822083585u } };
    // The identifier is dropped even though the receiving bus has no data set of its own, so the
    // check is not limited to the list pasted into.
    QTest::newRow("paste: a data set onto another bus")
            << R"({ "canBuses": [ { "receiveGroups": [ { "uniqueIdentifier": "abc" } ] }, { "name": "B" } ] })"
            << QStringList { "copy canBuses[0].receiveGroups[0]", "paste canBuses[1].receiveGroups" }
            << QVariantMap { { "canBuses[1].receiveGroups[0].uniqueIdentifier", "" } };
    QTest::newRow("paste: an expression into another group")
            << maths << QStringList { "copy math.groups[0].expressions[1]", "paste math.groups[1].expressions" }
            << QVariantMap { { "math.groups[1].expressions[1].errorChannelIndex", 4u } };

    // A fragment file loaded into a list, or over an element.
    QTest::newRow("load: a gauge whose group has two Defaults")
            << groups({ twoDefaults })
            << QStringList { "save screens.screenConfigs[0].gaugeConfigs[0]",
                             "load screens.screenConfigs[1].gaugeConfigs" }
            << QVariantMap { { "screens.screenConfigs[1].gaugeConfigs[0].layerGroupConfig.layerConfigs[0].isDefaultLayer", true },
                             { "screens.screenConfigs[1].gaugeConfigs[0].layerGroupConfig.layerConfigs[1].isDefaultLayer", false } };
    // Loading on an element replaces it instead of adding one, so entry 0 changes from layerId 1
    // to 0. The mark that came with the file is cleared, because entry 1 already holds it.
    QTest::newRow("load: a Default over an entry of a group that has one")
            << groups({ plainEntry + u',' + defaultEntry })
            << QStringList { "save " + group.arg(0) + "[1]", "load " + group.arg(0) + "[0]" }
            << QVariantMap { { group.arg(0) + "[0].layerId", 0 },
                             { group.arg(0) + "[0].isDefaultLayer", false },
                             { group.arg(0) + "[1].isDefaultLayer", true } };
    QTest::newRow("load: a user channel among the events")
            << R"({ "userChannels": { "channels": [ { "id": 285212672 } ], "events": [ { "id": 822083584 } ] } })"
            << QStringList { "save userChannels.channels[0]", "load userChannels.events" }
            << QVariantMap { { "userChannels.events[1].id", 822083585u } };

    // A DBC import numbers its enumerations from one past the largest; the rules keep them.
    QTest::newRow("dbc: enumerations keep the numbers the import gives")
            << R"({ "userEnums": { "enums": [ { "id": 1048576, "name": "Mine" } ] } })"
            << QStringList { R"(dbc userEnums.enums VERSION ""\n\nVAL_ 256 Mode 0 "Off" 1 "On" ;\nVAL_ 256 Gear 1 "First" ;\n)" }
            << QVariantMap { { "userEnums.enums[1].id", 1048577u }, { "userEnums.enums[2].id", 1048578u },
                             { "userEnums.enums[2].values[0].value", 1 } };

    // Import Screen and Import Layer.
    QTest::newRow("import: a screen whose layer group has two Defaults")
            << R"({ "screens": { "screenConfigs": [ { "name": "Home" } ] } })"
            << QStringList { "screen " + QStringLiteral(R"({ "screenConfig": { "name": "Race", "gaugeConfigs": [
                                 { "type": "LayerGroup", "layerGroupConfig": { "layerConfigs": [ %1 ] } } ] } })")
                                                   .arg(twoDefaults) }
            << QVariantMap { { "screens.screenConfigs[1].gaugeConfigs[0].layerGroupConfig.layerConfigs[0].isDefaultLayer", true },
                             { "screens.screenConfigs[1].gaugeConfigs[0].layerGroupConfig.layerConfigs[1].isDefaultLayer", false } };
    // An imported group without a mark gets one on its first entry, the same outcome as after
    // removing a Default.
    QTest::newRow("import: a screen whose layer group has no Default")
            << R"({ "screens": { "screenConfigs": [ { "name": "Home" } ] } })"
            << QStringList { "screen " + QStringLiteral(R"({ "screenConfig": { "name": "Race", "gaugeConfigs": [
                                 { "type": "LayerGroup", "layerGroupConfig": { "layerConfigs": [ %1, { "layerId": 2 } ] } } ] } })")
                                                   .arg(plainEntry) }
            << QVariantMap { { "screens.screenConfigs[1].gaugeConfigs[0].layerGroupConfig.layerConfigs[0].isDefaultLayer", true },
                             { "screens.screenConfigs[1].gaugeConfigs[0].layerGroupConfig.layerConfigs[1].isDefaultLayer", false } };
    // Two rules act on one import: the layer's 0 is taken by the layer already there and becomes
    // 1, and its nested group is left with one Default.
    QTest::newRow("import: a layer whose layer group has two Defaults")
            << R"({ "screens": { "layers": [ { "layerId": 0, "name": "Base" } ] } })"
            << QStringList { "layer " + QStringLiteral(R"({ "layer": { "layerId": 0, "name": "Top", "gaugeConfigs": [
                                 { "type": "LayerGroup", "layerGroupConfig": { "layerConfigs": [ %1 ] } } ] } })")
                                                  .arg(twoDefaults) }
            << QVariantMap { { "screens.layers[1].layerId", 1 },
                             { "screens.layers[1].gaugeConfigs[0].layerGroupConfig.layerConfigs[0].isDefaultLayer", true },
                             { "screens.layers[1].gaugeConfigs[0].layerGroupConfig.layerConfigs[1].isDefaultLayer", false } };
}

// A step is split at its first two spaces, so a path can hold none, while the value after it may.
// The result tells the caller whether to try undo: copy and save leave the document alone, and the
// imports bypass the undo history.
bool TestConfigRuleWrites::run(const QString &step)
{
    const QString verb = step.section(u' ', 0, 0);
    const QString path = step.section(u' ', 1, 1);
    const QString rest = step.section(u' ', 2);
    // QJsonDocument parses only an array or an object at the top level, so a bare value such as
    // true or "Oil" is wrapped in brackets and taken out again. For the dbc, screen and layer
    // steps this result goes unused.
    const QVariant value = rest.isEmpty()
            ? QVariant()
            : QJsonDocument::fromJson(("[" + rest + "]").toUtf8()).array().at(0).toVariant();
    ConfigurationPresenter &presenter = *m_presenter;
    // Save and load share this one file, so a load step reads what the latest save wrote. The
    // presenter is given it as a URL, whereas the DBC import below gets a plain file path.
    const QString fragment = QUrl::fromLocalFile(m_files.filePath(QStringLiteral("part"))).toString();
    // Points into the presenter's own document and is not owned here. The imports write through it
    // directly.
    auto *config = static_cast<api::DashFunctionConfig *>(presenter.root()->message());
    if (verb == QLatin1String("edit")) {
        presenter.modify(Cmd::Edit, path, value);
    } else if (verb == QLatin1String("append")) {
        presenter.modify(Cmd::Append, path, value);
    } else if (verb == QLatin1String("remove")) {
        presenter.modify(Cmd::Remove, path);
    } else if (verb == QLatin1String("duplicate")) {
        presenter.modify(Cmd::Duplicate, path);
    } else if (verb == QLatin1String("copy")) {
        presenter.modify(Cmd::Copy, path);
        return false;
    } else if (verb == QLatin1String("paste")) {
        presenter.modify(Cmd::Paste, path);
    } else if (verb == QLatin1String("save")) {
        presenter.modify(Cmd::FileSave, path, fragment);
        return false;
    } else if (verb == QLatin1String("load")) {
        presenter.modify(Cmd::FileLoad, path, fragment);
    } else if (verb == QLatin1String("dbc")) {
        QFile file(m_files.filePath(QStringLiteral("import.dbc")));
        if (!file.open(QIODevice::WriteOnly)
            || file.write(rest.toUtf8().replace("\\n", "\n")) < 0)
            qFatal("The DBC file could not be written");
        // Closing flushes the buffered text to disk; the import opens the file by name and could
        // otherwise find it incomplete.
        file.close();
        presenter.modify(Cmd::DBCImport, path, file.fileName());
    } else if (verb == QLatin1String("screen") || verb == QLatin1String("layer")) {
        // The import's second half, as the device presenter hands it what the file held; an
        // import is no edit.
        const QString json = step.section(u' ', 1);
        // The parsed message is a temporary that lives until the end of the whole call, so the
        // reference taken from it is good for the import but must not be kept afterwards.
        if (verb == QLatin1String("screen")) {
            ScreenExchange::addScreen(*static_cast<api::ExportedScreen *>(
                                              TestSupport::parseJson(api::ExportedScreen(), json).get()),
                                      *config);
        } else {
            ScreenExchange::addLayer(*static_cast<api::ExportedLayer *>(
                                             TestSupport::parseJson(api::ExportedLayer(), json).get()),
                                     *config);
        }
        // The import changed the message behind the presenter's back, so the presenter has to be
        // told which part is new.
        presenter.notifyDataChanged(presenter.root(), QStringLiteral("screens"));
        return false;
    } else {
        // A misspelt verb stops the whole run, so a row cannot pass without having done its step.
        qFatal("Unknown step %s", qPrintable(step));
    }
    return true;
}

void TestConfigRuleWrites::everyVerbKeepsTheRules()
{
    QFETCH(QString, json);
    QFETCH(QStringList, steps);
    QFETCH(QVariantMap, expected);
    // The old presenter holds a bare pointer to the old catalogue, so it has to go before the next
    // line replaces that catalogue.
    m_presenter.reset();
    // The catalogue that names channels, following the document's user channels as the
    // application's does.
    m_catalogue = std::make_unique<ChannelManager>(QStringLiteral("display_"), QStringLiteral("en_GB"));
    m_presenter = std::make_unique<ConfigurationPresenter>(m_catalogue.get(), QStringLiteral("api"),
                                                           api::EnumReflectionAnchor_descriptor());
    ConfigurationPresenter &presenter = *m_presenter;
    // Both connections are made before the document is set, so that signals raised while setting
    // it reach the catalogue. Without them the catalogue would not know the name "boost" that an
    // input is expected to take.
    QObject::connect(&presenter, &ConfigurationPresenter::userChannelsChanged, m_catalogue.get(),
                     &ChannelManager::setUserChannelsFromProtobuf);
    QObject::connect(&presenter, &ConfigurationPresenter::userChannelChanged, m_catalogue.get(),
                     &ChannelManager::setUserChannelFromProtobuf);
    presenter.setBinaryConfiguration(document(json));
    // The whole document as bytes, so the comparisons below also notice a change in fields that no
    // row names. The root is asked for again on each call instead of keeping a pointer across
    // steps.
    const auto held = [&presenter] { return presenter.root()->message()->SerializeAsString(); };

    // Both are overwritten at each step and end up describing the last one. Earlier steps, such as
    // a copy or a first append, only prepare for it.
    std::string before;
    bool undoable = false;
    for (const QString &step : steps) {
        before = held();
        undoable = run(step);
    }
    const std::string after = held();
    // A verb that quietly does nothing would otherwise pass whenever the expected values were
    // there from the start. It also means that a row has to end with a step that changes the
    // document.
    QVERIFY2(after != before, "the last step changed nothing");
    const google::protobuf::Message &document = *presenter.root()->message();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariant value = ProtobufReflection::readValue(document, it.key());
        // A wrong path must fail here, since an invalid value would compare equal to an expected
        // false or 0.
        QVERIFY2(value.isValid(), qPrintable(it.key() + " leads nowhere"));
        QVERIFY2(sameValue(value, it.value()),
                 qPrintable(QStringLiteral("%1 holds %2, not %3")
                                    .arg(it.key(), value.toString(), it.value().toString())));
    }
    // Whatever the rules wrote is part of the change: one undo takes all of it back.
    if (undoable) {
        // Compared with the state before the last step, byte for byte. If a rule had written its
        // value as a separate step, a single undo would leave part of the change behind.
        presenter.undo(nullptr);
        QVERIFY2(held() == before, "undo left some of the change");
        presenter.redo(nullptr);
        // Redo has to bring back the values the rules wrote as well as the user's own, including
        // the identifiers given out the first time.
        QVERIFY2(held() == after, "redo did not make the same change");
    }
}

// Supplies main() with an application object and runs the private slots. The moc file is included
// below because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestConfigRuleWrites)

#include "tst_configrulewrites.moc"
