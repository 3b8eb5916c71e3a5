// Undo and redo of the configuration presenter: histories per undo tag, groups, every verb that
// changes a document one step that acts on the element it was recorded on, what a replay
// announces, and what the log may show of it.

#include "configlistmodel.h"
#include "configtablemodel.h"
#include "configroot.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "logcapture.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "sampleconfig.h"
#include "temporarysettings.h"
#include "undorecord.h"

#include <google/protobuf/util/message_differencer.h>
#include <map>
#include <memory>

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using google::protobuf::Message;
using google::protobuf::util::MessageDifferencer;
using Cmd = ConfigurationCommand::Cmd;
using Type = ConfigurationPresenter::ConfigType;

namespace {

// The sample display configuration with four plain alarms A0 to A3 and a shift calculation of
// gears 0 to 3, each with values of its own.
std::shared_ptr<Message> functionConfig()
{
    // The sample supplies the rest of the document. Only the alarms are replaced and the shift
    // points added, so the rows below can rely on fixed indices and texts for these two lists.
    std::shared_ptr<Message> document = TestSupport::sampleFunctionConfig();
    auto *config = static_cast<api::DashFunctionConfig *>(document.get());
    // Whatever alarms the sample holds are dropped first, so that index 0 is A0 and an index of 4
    // or more lies outside the list.
    config->mutable_alarms()->clear_alarms();
    for (const char *text : { "A0", "A1", "A2", "A3" }) {
        api::Alarm *alarm = config->mutable_alarms()->add_alarms();
        alarm->set_message(text);
        alarm->add_conditions()->set_channelid(16777316);
    }
    for (int gear = 0; gear < 4; ++gear) {
        // The points go in without a clear because the sample has no shift calculation, which
        // undoThatTakesAListsHolderAway checks. Each gets values of its own, gear 2 for example
        // 2001 and 2099, so a point restored at the wrong index shows up in the comparison.
        api::ShiftCalculationPoint *point =
                config->mutable_shiftcalculation()->add_shiftcalcuationpoints();
        point->set_gear(gear);
        point->set_inputfor1percentoutput(1000 * gear + 1);
        point->set_inputfor99percentoutput(1000 * gear + 99);
    }
    return document;
}

// Both credentials contain the word "secret", and so does the text logLine types over them. That
// lets logLine search the log for a single word to find the old value as well as the new one.
std::shared_ptr<api::DashDeviceConfig> deviceConfig()
{
    auto config = std::make_shared<api::DashDeviceConfig>();
    config->mutable_wifi()->set_ssid("home");
    config->mutable_wifi()->set_passphrase("wifi-secret");
    config->mutable_telemetrycredentials()->set_password("telemetry-secret");
    return config;
}

/// The pages' items: one per undo tag, "-" for no context and "~" for an item whose parent chain
/// has no tag.
class Items
{
public:
    // The same tag gives the same item for as long as this object lives, and the map keeps
    // ownership, so callers must not delete what they get. In the tests Items is declared before
    // the presenter and is therefore destroyed after it.
    QQuickItem *item(const QString &tag)
    {
        if (tag == u'-')
            return nullptr;
        // operator[] inserts an empty pointer the first time a tag is asked for. The reference
        // lets the new item go straight into that slot.
        std::unique_ptr<QQuickItem> &item = m_items[tag];
        if (!item) {
            item = std::make_unique<QQuickItem>();
            // The "~" item stays without the property on purpose: it stands for an item that is
            // there but leads to no tag, as opposed to "-", which passes no item at all.
            if (tag != u'~')
                item->setProperty("undoTag", tag);
        }
        return item.get();
    }

private:
    std::map<QString, std::unique_ptr<QQuickItem>> m_items;
};

/// Runs one step of a scenario, each from the item of TAG:
///   "e TAG PATH=VALUE"   Edit ("@PATH" edits the device settings)
///   "mv TAG PATH=INDEX"  Move;  "rs TAG PATH=COUNT"  Resize
///   "a TAG PATH[=NUMBER]" Append (a default element, or the number to a list of numbers)
///   "rm TAG PATH", "d TAG PATH"  Remove, Duplicate;  "cp TAG PATH", "p TAG PATH"  Copy, Paste
///   "tr TAG PATH=COLUMNSxROWS", "sc TAG PATH", "sr TAG PATH"  table resize, sorts
///   "ow TAG SOURCE=DESTINATION"  RecursizeOverwrite
///   "fs TAG PATH=FILE", "fl TAG PATH=FILE"  FileSave, FileLoad of a file in `folder`
///   "u TAG", "r TAG"  undo, redo;  "s TAG", "x TAG"  start, end a group;  "c TAG"  the last
///   step open again as a group, which "x TAG" ends
void runStep(ConfigurationPresenter &presenter, Items &items, const QString &step,
             const QString &folder)
{
    // A step is split at every space, so neither a path nor a value may contain one. "e t
    // alarms.alarms[0].message=X" gives the verb "e", the tag "t" and the target
    // "alarms.alarms[0].message=X".
    const QStringList words = step.split(u' ');
    const QString verb = words.at(0);
    QQuickItem *item = items.item(words.value(1));
    // value() gives an empty string when the word is not there, so short steps such as "u t" pass
    // through the parsing below with an empty path and value.
    const QString target = words.value(2);
    QString path = target.section(u'=', 0, 0);
    // Takes everything after the first "=", so a value may itself contain that sign.
    const QString value = target.section(u'=', 1);
    // Tells "a t alarms.alarms", which appends a default element, from "a t
    // telemetryProvider.slowChannels=99", which appends a number. An empty value alone could not
    // be told from a missing one.
    const bool hasValue = target.contains(u'=');
    // The table is built anew for each step because its lambdas capture this step's locals by
    // reference. Only the one looked up below is run.
    const std::map<QString, std::function<void()>> steps {
        { "e",
          [&] {
              const bool device = path.startsWith(u'@');
              // The "@" is a mark of this test language and not part of a path, so it has to go
              // before the presenter sees the path.
              if (device)
                  path.remove(0, 1);
              presenter.modify(item, Cmd::Edit, path, value,
                               device ? Type::Device : Type::Function);
          } },
        { "mv", [&] { presenter.modify(item, Cmd::Move, path, value.toInt()); } },
        { "rs", [&] { presenter.modify(item, Cmd::Resize, path, value.toInt()); } },
        { "a",
          [&] {
              presenter.modify(item, Cmd::Append, path,
                               hasValue ? QVariant(value.toDouble()) : QVariant());
          } },
        { "rm", [&] { presenter.modify(item, Cmd::Remove, path); } },
        { "d", [&] { presenter.modify(item, Cmd::Duplicate, path, QVariantMap()); } },
        { "cp", [&] { presenter.modify(item, Cmd::Copy, path); } },
        { "p", [&] { presenter.modify(item, Cmd::Paste, path); } },
        { "tr",
          [&] {
              // QSize holds columns as width and rows as height, so "5x1" asks for five columns
              // and one row.
              presenter.modify(item, Cmd::TableResize, path,
                               QSize(value.section(u'x', 0, 0).toInt(),
                                     value.section(u'x', 1, 1).toInt()));
          } },
        { "sc", [&] { presenter.modify(item, Cmd::TableSortColumns, path); } },
        { "sr", [&] { presenter.modify(item, Cmd::TableSortRows, path); } },
        { "ow", [&] { presenter.modify(item, Cmd::RecursizeOverwrite, path, value); } },
        { "fs",
          [&] {
              // The presenter is handed a URL string and not a bare path, here and for loading, so
              // both verbs meet at the same file in the scenario's folder.
              presenter.modify(item, Cmd::FileSave, path,
                               QUrl::fromLocalFile(folder + u'/' + value).toString());
          } },
        { "fl",
          [&] {
              presenter.modify(item, Cmd::FileLoad, path,
                               QUrl::fromLocalFile(folder + u'/' + value).toString());
          } },
        { "u", [&] { presenter.undo(item); } },
        { "r", [&] { presenter.redo(item); } },
        { "s", [&] { presenter.startUndoGroup(item); } },
        { "x", [&] { presenter.endUndoGroup(item); } },
        { "c", [&] { presenter.continueUndoStepOf(ConfigurationPresenter::undoTagFor(item)); } },
    };
    const auto found = steps.find(verb);
    // A misspelt verb fails the test with the whole step as its message. The macro leaves only
    // this function, so the caller goes on with its next step although the failure is already
    // recorded.
    QVERIFY2(found != steps.end(), qPrintable(step));
    found->second();
}

// Builds COUNT edits that go round the four alarms, each with a text of its own. With 40 edits
// each alarm is written ten times and alarm 0 ends as drag36, alarm 3 as drag39. The "-" tag gives
// the same edits for the reference document.
QStringList edits(const QString &tag, int count)
{
    QStringList steps;
    for (int i = 0; i < count; ++i)
        steps << QString("e %1 alarms.alarms[%2].message=drag%3").arg(tag).arg(i % 4).arg(i);
    return steps;
}

// Returns an empty string when the messages are equal and otherwise one that names the differing
// fields, so that a failed QCOMPARE against QString() prints what differs.
QString differences(const Message &actual, const Message &expected)
{
    std::string report;
    MessageDifferencer differencer;
    // The report has to be attached before Compare runs, since it is filled during the comparison.
    differencer.ReportDifferencesToString(&report);
    return differencer.Compare(actual, expected) ? QString() : QString::fromStdString(report);
}

}

class TestConfigUndo : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots, and it runs each slot with a matching
    // "_data" slot once per row of that table. Renaming one of a pair breaks the link between
    // them.
    void initTestCase();
    void scenarios_data();
    void scenarios();
    void groupComesBackInTheSameForm();
    void replayAnnouncesLikeAnEdit();
    void logLine_data();
    void logLine();
    void mountingAndClosingForget();
    void undoThatTakesAListsHolderAway();
    void undoThatTakesATableAway();

private:
    // Held as a member so that the temporary settings stay in force for all test functions and not
    // just for initTestCase.
    std::unique_ptr<TestSupport::TemporarySettings> m_settings;
};

void TestConfigUndo::initTestCase()
{
    // The clipboard format carries the application's name.
    m_settings = std::make_unique<TestSupport::TemporarySettings>();
}

// Each row pairs the steps run with undo and the steps that should lead to the same document
// without it. The remaining steps mostly use the tag "-", but they run on a presenter of their
// own, so their tag has no effect on the depths.
void TestConfigUndo::scenarios_data()
{
    QTest::addColumn<QStringList>("steps");
    // The same document made without undo: the steps whose effect must remain.
    QTest::addColumn<QStringList>("remaining");
    // Depths of the undo and redo histories of tag "t" afterwards.
    QTest::addColumn<int>("undoDepth");
    // Depths count records and not user steps. The two markers of a finished group count as well,
    // so a group of three edits has a depth of 5.
    QTest::addColumn<int>("redoDepth");

    const QString edit0 = "e t alarms.alarms[0].message=X";
    const QString edit1 = "e t alarms.alarms[1].message=Y";
    QTest::newRow("one edit undone") << QStringList { edit0, "u t" } << QStringList {} << 0 << 1;
    QTest::newRow("undo then redo")
            << QStringList { edit0, "u t", "r t" } << QStringList { edit0 } << 1 << 0;
    QTest::newRow("undo, redo, undo")
            << QStringList { edit0, "u t", "r t", "u t" } << QStringList {} << 0 << 1;
    QTest::newRow("two edits, two undos, one redo")
            << QStringList { edit0, edit1, "u t", "u t", "r t" } << QStringList { edit0 } << 1
            << 1;
    QTest::newRow("undo with nothing recorded") << QStringList { "u t", "r t" } << QStringList {}
                                                << 0 << 0;
    // Both expected depths are 0 because they belong to tag "t", which this row does not use. The
    // document is what shows that undoing on one page left T1 and the other page's L1 alone.
    QTest::newRow("each page its own history")
            << QStringList { "e timersConfig alarms.alarms[0].message=T1",
                             "e timersConfig alarms.alarms[1].message=T2",
                             "e displayLayersSetup alarms.alarms[2].message=L1",
                             "u timersConfig" }
            << QStringList { "e - alarms.alarms[0].message=T1",
                             "e - alarms.alarms[2].message=L1" }
            << 0 << 0;
    // After both undos each tag has one record to redo. edit1 drops only the one of "t", so "r t"
    // does nothing while "r other" still brings back the text O.
    QTest::newRow("an edit after an undo empties that tag's redo only")
            << QStringList { edit0, "e other alarms.alarms[3].message=O", "u t", "u other",
                             edit1, "r t", "r other" }
            << QStringList { edit1, "e - alarms.alarms[3].message=O" } << 1 << 0;
    // The edit is recorded with no item and undone through an item without a tag, which works only
    // if both lead to the same history.
    QTest::newRow("no context and an item without a tag share the empty tag")
            << QStringList { "e - alarms.alarms[0].message=N", "u ~" } << QStringList {} << 0 << 0;
    // What completes the last step (an axis put in order after its breakpoint) is undone with it.
    QTest::newRow("an edit continued: one undo takes back both")
            << QStringList { edit0, "c t", edit1, "x t", "u t" } << QStringList {} << 0 << 4;
    // The finished group is opened again and not wrapped in a second one: the three drags, edit1
    // and a single pair of markers make 6 records.
    QTest::newRow("a group continued: one undo takes back all")
            << (QStringList { "s t" } + edits("t", 3) + QStringList { "x t", "c t", edit1, "x t", "u t" })
            << QStringList {} << 0 << 6;
    // Only the newest step, the edit to Z, is taken into the group. edit0 lies below the start
    // marker and is the one record left to undo.
    QTest::newRow("the step before the continued one stays its own")
            << QStringList { edit0, "e t alarms.alarms[2].message=Z", "c t", edit1, "x t", "u t" }
            << QStringList { edit0 } << 1 << 4;
    // With no step to open again, "c t" acts like "s t", which gives a start marker, edit1 and an
    // end marker.
    QTest::newRow("continued with nothing recorded: a step of its own")
            << QStringList { "c t", edit1, "x t", "u t" } << QStringList {} << 0 << 3;
    QTest::newRow("a drag of 40 edits is one undo")
            << (QStringList { "s t" } + edits("t", 40) + QStringList { "x t", "u t" })
            << QStringList {} << 0 << 42;
    QTest::newRow("and one redo")
            << (QStringList { "s t" } + edits("t", 40) + QStringList { "x t", "u t", "r t" })
            << edits("-", 40) << 42 << 0;
    // Index 9 is outside the four alarms, so the paste changes nothing. The redo depth of 1 shows
    // that the empty group left no markers behind. Had they stayed, "u t" would have met them
    // first and edit0 would still be in place.
    QTest::newRow("a group in which nothing changed costs no undo")
            << QStringList { edit0, "s t", "p t alarms.alarms[9]", "x t", "u t" } << QStringList {}
            << 0 << 1;
    // The history is edit0, marker, edit1, edit Z. The two undos take the edits above the marker
    // one at a time, which leaves edit0 and the marker to undo and two records to redo.
    QTest::newRow("a start without an end: single undos, then the rest at once")
            << QStringList { edit0, "s t", edit1, "e t alarms.alarms[2].message=Z", "u t", "u t" }
            << QStringList { edit0 } << 2 << 2;
    // A start marker looks the same as an end marker. The second undo therefore reads the one it
    // meets as the end of a group and goes down in search of its start, taking edit0 with it until
    // the history is empty.
    QTest::newRow("the undo that meets the marker reverts down to the bottom")
            << QStringList { edit0, "s t", edit1, "u t", "u t" } << QStringList {} << 0 << 3;
    // The start marker is already on the undo history when edit0 comes back on top of it, hence a
    // depth of 2. If the start had emptied the redo history, "r t" would have had nothing to bring
    // back.
    QTest::newRow("a group start leaves the redo history alone")
            << QStringList { edit0, "u t", "s t", "r t" } << QStringList { edit0 } << 2 << 0;
    // Device edits share the history of their tag with display edits, so a record has to carry the
    // kind of configuration it belongs to.
    QTest::newRow("edits of the device settings")
            << QStringList { "e t @wifi.ssid=away", "e t @wifi.passphrase=new-secret", "u t" }
            << QStringList { "e - @wifi.ssid=away" } << 1 << 1;

    // Every verb that changes the document is one step, undone and redone whole.
    const QString gauges = "screens.screenConfigs[0].gaugeConfigs";
    const QString gears = "shiftCalculation.shiftCalcuationPoints";
    const QString table = "tableChannels.tableChannels[0].table";
    // Picked to cover lists of messages and of numbers, growing and shrinking (the four gears to 6
    // and to 2), tables, and one element written over another.
    const QStringList verbs {
        "a t alarms.alarms",
        "a t telemetryProvider.slowChannels=99",
        "a t " + table + ".columnHeaders=7000",
        "rm t " + gauges + "[0]",
        "rm t analog.voltageConfigs[0].calTable.values[1]",
        "rm t telemetryProvider.slowChannels[0]",
        "rs t " + gears + "=6",
        "rs t " + gears + "=2",
        "rs t " + table + ".columnHeaders=1",
        "d t " + gauges + "[2]",
        "mv t " + gauges + "[0]=2",
        "tr t " + table + "=5x1",
        "tr t shiftPattern.brightnessScaleTable=2x2",
        "ow t alarms.alarms[0]=alarms.alarms[3]",
    };
    for (const QString &verb : verbs) {
        QTest::addRow("%s, undone", qPrintable(verb)) << QStringList { verb, "u t" }
                                                      << QStringList {} << 0 << 1;
        // The reference runs the same verb without an undo, made by exchanging the tag in a copy
        // of the step. This works because " t " with its spaces occurs in a step only around the
        // tag.
        QTest::addRow("%s, undone and redone", qPrintable(verb))
                << QStringList { verb, "u t", "r t" }
                << QStringList { QString(verb).replace(" t ", " - ") } << 1 << 0;
    }
    const QString unsortedHeaders = "e - " + table + ".columnHeaders[0]=9000";
    // The first header is changed from no page, so "u t" cannot reach that edit. What has to come
    // back is the unsorted order, with the 9000 still in front.
    QTest::newRow("column headers sorted, undone")
            << QStringList { unsortedHeaders, "sc t " + table, "u t" }
            << QStringList { unsortedHeaders } << 0 << 1;
    QTest::newRow("row headers sorted, undone and redone")
            << QStringList { "e - " + table + ".rowHeaders[0]=5", "sr t " + table, "u t", "r t" }
            << QStringList { "e - " + table + ".rowHeaders[0]=5", "sr - " + table } << 1 << 0;
    // The copy is made from no page and belongs to neither depth. Undoing the paste leaves it with
    // nothing to change in the document.
    QTest::newRow("paste after an element, undone")
            << QStringList { "cp - alarms.alarms[3]", "p t alarms.alarms[0]", "u t" }
            << QStringList { "cp - alarms.alarms[3]" } << 0 << 1;
    QTest::newRow("paste after an element, undone and redone")
            << QStringList { "cp - alarms.alarms[3]", "p t alarms.alarms[0]", "u t", "r t" }
            << QStringList { "cp - alarms.alarms[3]", "p - alarms.alarms[0]" } << 1 << 0;
    // A pasted gauge lands 20 right of and below the one it copies: one step.
    const QStringList pasteShifted { "cp - " + gauges + "[1]", "s t", "p t " + gauges,
                                     "e t " + gauges + "[-1].xPos=60", "e t " + gauges + "[-1].yPos=180",
                                     "x t" };
    // The group holds the paste, two edits and two markers, hence a redo depth of 5. Inside it
    // "[-1]" means the gauge that was just pasted at the end of the list.
    QTest::newRow("a paste with its shift is one step")
            << (pasteShifted + QStringList { "u t" }) << QStringList { "cp - " + gauges + "[1]" }
            << 0 << 5;
    // The reference names the pasted gauge by index 3, because the sample has three gauges. A
    // replay that took "[-1]" before the paste was back would shift the wrong gauge.
    QTest::newRow("and comes back whole")
            << (pasteShifted + QStringList { "u t", "r t" })
            << QStringList { "cp - " + gauges + "[1]", "p - " + gauges, "e - " + gauges + "[3].xPos=60",
                             "e - " + gauges + "[3].yPos=180" }
            << 5 << 0;
    // The presenter and the reference each save the fragment before they use it. They share one
    // folder, so the second save writes over the first.
    QTest::newRow("a fragment appended to a list, undone")
            << QStringList { "fs - alarms.alarms[1]=a.alarm", "fl t alarms.alarms=a.alarm", "u t" }
            << QStringList { "fs - alarms.alarms[1]=a.alarm" } << 0 << 1;
    QTest::newRow("a fragment over an element, undone and redone")
            << QStringList { "fs - alarms.alarms[1]=a.alarm", "fl t alarms.alarms[3]=a.alarm", "u t",
                             "r t" }
            << QStringList { "fs - alarms.alarms[1]=a.alarm", "fl - alarms.alarms[3]=a.alarm" } << 1
            << 0;
    QTest::newRow("a fragment over a message, undone")
            << QStringList { "fs - analog.voltageConfigs[0].calTable=c.caltable",
                             "fl t analog.voltageConfigs[1].calTable=c.caltable", "u t" }
            << QStringList { "fs - analog.voltageConfigs[0].calTable=c.caltable" } << 0 << 1;
    // The appended voltage config has no calTable yet. Undo has to leave it unset again and not
    // merely empty, which the comparison of serialized bytes in scenarios tells apart.
    QTest::newRow("a fragment over an unset message, undone")
            << QStringList { "fs - analog.voltageConfigs[0].calTable=c.caltable",
                             "a - analog.voltageConfigs",
                             "fl t analog.voltageConfigs[2].calTable=c.caltable", "u t" }
            << QStringList { "fs - analog.voltageConfigs[0].calTable=c.caltable",
                             "a - analog.voltageConfigs" }
            << 0 << 1;
    // No file of that name is in the fresh folder. If the failed load were recorded, "u t" would
    // take that record and leave edit0 standing.
    QTest::newRow("a fragment that does not load is no step")
            << QStringList { edit0, "fl t alarms.alarms[2]=missing.alarm", "u t" } << QStringList {}
            << 0 << 1;
    QTest::newRow("copying and saving are no step")
            << QStringList { edit0, "cp t alarms.alarms[1]", "fs t alarms.alarms[1]=b.alarm", "u t" }
            << QStringList { "cp - alarms.alarms[1]", "fs - alarms.alarms[1]=b.alarm" } << 0 << 1;

    // An undo acts on the element it was recorded on, wherever list changes have moved it.
    QTest::newRow("a removed gauge comes back and no other gauge changes")
            << QStringList { "e t " + gauges + "[1].xPos=77", "rm t " + gauges + "[0]", "u t" }
            << QStringList { "e - " + gauges + "[1].xPos=77" } << 1 << 1;
    QTest::newRow("and the next undo takes back the edit before it")
            << QStringList { "e t " + gauges + "[1].xPos=77", "rm t " + gauges + "[0]", "u t", "u t" }
            << QStringList {} << 0 << 2;
    QStringList gearsFiveSteps { "e t " + gears + "[2].inputFor99PercentOutput=6500", "s t",
                                 "rs t " + gears + "=6" };
    // The first four gears already hold the number written, and such an edit makes no record. Only
    // gears 4 and 5 change, so the group holds the resize, two edits and two markers: the 5
    // expected below.
    for (int gear = 0; gear < 6; ++gear)
        gearsFiveSteps << QString("e t %1[%2].gear=%2").arg(gears).arg(gear);
    gearsFiveSteps << "x t";
    QTest::newRow("gears 3 to 5 undone: the four entries as they were")
            << (gearsFiveSteps + QStringList { "u t" })
            << QStringList { "e - " + gears + "[2].inputFor99PercentOutput=6500" } << 1 << 5;
    QTest::newRow("and the next undo takes back the edit before it")
            << (gearsFiveSteps + QStringList { "u t", "u t" }) << QStringList {} << 0 << 6;
    // The reference runs the steps without their group: the filter keeps those that begin with "e"
    // or "r" and drops "s t" and "x t". The depth of 6 is the early edit plus the 5 records of the
    // group.
    QTest::newRow("and both come back")
            << (gearsFiveSteps + QStringList { "u t", "u t", "r t", "r t" })
            << QStringList(gearsFiveSteps).replaceInStrings(" t ", " - ").filter(
                       QRegularExpression("^[er]"))
            << 6 << 0;
    // Index 3 exists only once the three gauges have become four. The undos have to run newest
    // first, or the width would be restored in an element that is already gone.
    QTest::newRow("a duplicate undone")
            << QStringList { "d t " + gauges + "[0]", "e t " + gauges + "[3].w=10", "u t", "u t" }
            << QStringList {} << 0 << 2;
    // A0 moves to index 3 and is edited there. The first undo gives it back its text at index 3,
    // and the second takes it back to index 0.
    QTest::newRow("a move, an edit, two undos")
            << QStringList { "mv t alarms.alarms[0]=3", "e t alarms.alarms[3].message=moved",
                             "u t", "u t" }
            << QStringList {} << 0 << 2;
    QTest::newRow("a move, an edit, one undo")
            << QStringList { "mv t alarms.alarms[0]=3", "e t alarms.alarms[3].message=moved", "u t" }
            << QStringList { "mv - alarms.alarms[0]=3" } << 1 << 1;
    QTest::newRow("an edit, a move, one undo")
            << QStringList { edit0, "mv t alarms.alarms[0]=3", "u t" } << QStringList { edit0 }
            << 1 << 1;
    // Target 1 is the element's own place and 9 lies beyond the four alarms. Neither leaves a
    // record, so the undo finds an empty history.
    QTest::newRow("a move in place or out of the list records nothing")
            << QStringList { "mv t alarms.alarms[1]=1", "mv t alarms.alarms[1]=9", "u t" }
            << QStringList {} << 0 << 0;
    // A0 goes to index 1 and then from 1 to 3. The first undo takes back edit1 and the second both
    // moves in reverse order, so the redo history ends with one edit, two moves and two markers.
    QTest::newRow("a drag that moves twice is one undo")
            << QStringList { "s t", "mv t alarms.alarms[0]=1", "mv t alarms.alarms[1]=3", "x t",
                             edit1, "u t", "u t" }
            << QStringList {} << 0 << 5;
    // The edited alarm starts at index 3, drops to 2 with the removal and to 1 when the alarm in
    // front is moved behind it. A paste at the end of the list does not shift it. The undo has to
    // write A3 at index 1, not at the recorded index 3.
    QTest::newRow("another page's list change before the undo")
            << QStringList { "e t alarms.alarms[3].message=gone", "rm other alarms.alarms[0]",
                             "p other alarms.alarms", "mv other alarms.alarms[0]=2", "u t" }
            << QStringList { "rm - alarms.alarms[0]", "p - alarms.alarms", "mv - alarms.alarms[0]=2" }
            << 0 << 1;
    // There is nothing left to write to, so the document stays as it is. The record still moves to
    // the redo history, which keeps it from blocking the steps below it.
    QTest::newRow("an element another page removed is stepped over")
            << QStringList { "e t alarms.alarms[1].message=X", "rm other alarms.alarms[1]", "u t" }
            << QStringList { "e - alarms.alarms[1].message=X", "rm - alarms.alarms[1]" } << 0 << 1;
    // "u other" brings the alarm back with the text X it had when it was removed. Only then does
    // the undo of "t" find its element and restore A1.
    QTest::newRow("and taken back once the element is back")
            << QStringList { "e t alarms.alarms[1].message=X", "rm other alarms.alarms[1]",
                             "u other", "u t" }
            << QStringList {} << 0 << 1;
    // The first undo puts the removed gauge back. The older record has to find its way into that
    // restored gauge, down to the nested text, although the gauge was away in between.
    QTest::newRow("an edit inside an element that went and came back")
            << QStringList { "e t " + gauges + "[2].statusConfig.texts[1].text=OFF",
                             "rm t " + gauges + "[2]", "u t", "u t" }
            << QStringList {} << 0 << 2;
    // When the edit was made, "[-1]" meant index 3. After the append it would mean the new alarm
    // at index 4, so the record has to keep the resolved element and not the path as typed.
    QTest::newRow("a negative index names the element it meant then")
            << QStringList { "e t alarms.alarms[-1].message=last", "a - alarms.alarms", "u t" }
            << QStringList { "a - alarms.alarms" } << 0 << 1;
    QTest::newRow("an element added from no page is no step of a page")
            << QStringList { edit0, "a - alarms.alarms", "u t" }
            << QStringList { "a - alarms.alarms" } << 0 << 1;
}

// Runs the steps on one presenter and the remaining steps on a second one that starts from an
// equal document, then compares documents and depths. An error in a verb itself would show in
// both, so this tests undo and redo rather than the verbs.
void TestConfigUndo::scenarios()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, remaining);
    QFETCH(int, undoDepth);
    QFETCH(int, redoDepth);

    Items items;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(functionConfig());
    presenter.setBinaryDeviceConfiguration(deviceConfig());
    ConfigurationPresenter reference(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    reference.setBinaryConfiguration(functionConfig());
    reference.setBinaryDeviceConfiguration(deviceConfig());
    // Every row change a replay announces keeps the models' rows right.
    ConfigListModel list;
    // The model follows the alarms only. Rows that change gauges, gears or tables are judged by
    // the document comparison and not by the model tester.
    list.setRoot(presenter.root());
    list.set_path("alarms.alarms");
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);

    {
        // Log output is captured only while the steps run. The block ends the capture before the
        // comparisons report anything.
        TestSupport::LogCapture quiet;
        for (const QString &step : steps)
            runStep(presenter, items, step, folder.path());
        for (const QString &step : remaining)
            runStep(reference, items, step, folder.path());
    }

    // Runs before the byte comparison because it names the fields that differ, while unequal bytes
    // would say little about where to look.
    QCOMPARE(differences(*presenter.functionConfiguration(), *reference.functionConfiguration()),
             QString());
    QCOMPARE(differences(*presenter.deviceConfiguration(), *reference.deviceConfiguration()),
             QString());
    // Exactly: no message set that was not, none left unset that was.
    QCOMPARE(presenter.functionConfiguration()->SerializeAsString(),
             reference.functionConfiguration()->SerializeAsString());
    QCOMPARE(presenter.undoRecords("t").size(), undoDepth);
    QCOMPARE(presenter.redoRecords("t").size(), redoDepth);
}

void TestConfigUndo::groupComesBackInTheSameForm()
{
    Items items;
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(functionConfig());
    TestSupport::LogCapture quiet;
    // This edit lies below the group's start marker. It shows that undoing the group stops at that
    // marker and leaves "before" in place.
    runStep(presenter, items, "e t alarms.alarms[3].message=before", QString());
    runStep(presenter, items, "s t", QString());
    for (const QString &step : edits("t", 3))
        runStep(presenter, items, step, QString());
    runStep(presenter, items, "x t", QString());
    // A copy of the history taken before any replay, so that it stays as it was recorded.
    const QList<UndoRecord> recorded = presenter.undoRecords("t");

    // Turns records into text, so that a mismatch prints readable lines. The marker's empty path
    // is why the expected text has two spaces after "marker".
    const auto shape = [](const QList<UndoRecord> &records) {
        QStringList out;
        for (const UndoRecord &record : records) {
            out << (record.groupMarker ? QString("marker %1 %2 %3")
                                                 .arg(record.path,
                                                      record.value.isValid() ? "valid" : "invalid")
                                                 .arg(int(record.command))
                                       : QString("%1 = %2 (%3, type %4)")
                                                 .arg(record.path, record.value.toString())
                                                 .arg(int(record.command))
                                                 .arg(int(record.configType)));
        }
        return out;
    };
    // An undo record holds the value to write back, which is the one from before the edit. Command
    // 3 is an edit and type 1 the display configuration. The start and end markers are identical,
    // so only their position tells them apart.
    const QStringList expected { "alarms.alarms[3].message = A3 (3, type 1)",
                                 "marker  invalid 0",
                                 "alarms.alarms[0].message = A0 (3, type 1)",
                                 "alarms.alarms[1].message = A1 (3, type 1)",
                                 "alarms.alarms[2].message = A2 (3, type 1)",
                                 "marker  invalid 0" };
    QCOMPARE(shape(recorded), expected);

    presenter.undo(items.item("t"));
    // Newest first, the start marker on top.
    QCOMPARE(shape(presenter.redoRecords("t")),
             QStringList({ "marker  invalid 0",
                           "alarms.alarms[2].message = drag2 (3, type 1)",
                           "alarms.alarms[1].message = drag1 (3, type 1)",
                           "alarms.alarms[0].message = drag0 (3, type 1)",
                           "marker  invalid 0" }));
    QCOMPARE(presenter.read("alarms.alarms[0].message"), QVariant("A0"));
    QCOMPARE(presenter.read("alarms.alarms[3].message"), QVariant("before"));

    presenter.redo(items.item("t"));
    // The same list as at first, with the old texts and not the ones just written: each replay has
    // to read the current value before it overwrites it, or the next undo would have nothing to
    // return to.
    QCOMPARE(shape(presenter.undoRecords("t")), expected);
    QVERIFY(presenter.redoRecords("t").isEmpty());
    QCOMPARE(presenter.read("alarms.alarms[2].message"), QVariant("drag2"));

    // And it can be undone again as a whole.
    presenter.undo(items.item("t"));
    QCOMPARE(presenter.read("alarms.alarms[2].message"), QVariant("A2"));
    QCOMPARE(presenter.read("alarms.alarms[3].message"), QVariant("before"));
}

// The field gets its value back with the signals of an edit, but makes no record of its own and
// reaches no hook. A negative index names the element it meant when the edit was made.
void TestConfigUndo::replayAnnouncesLikeAnEdit()
{
    // Counts the calls of the hook that subclasses get for the display configuration, which is the
    // only way to see from outside whether a replay reaches it.
    class HookedPresenter : public ConfigurationPresenter
    {
    public:
        HookedPresenter()
            : ConfigurationPresenter(nullptr, "api", api::EnumReflectionAnchor_descriptor())
        {
        }
        int hooks = 0;

    protected:
        void functionConfigurationSet(std::shared_ptr<Message>) override { ++hooks; }
    };

    Items items;
    HookedPresenter presenter;
    presenter.setBinaryConfiguration(functionConfig());
    TestSupport::LogCapture quiet;
    presenter.modify(items.item("t"), Cmd::Edit, "alarms.alarms[-1].message", "changed");
    // Mounting the document and making the edit account for these two calls. The same number is
    // expected again after the undo.
    QCOMPARE(presenter.hooks, 2);

    // The spies are set up after the edit, so they count only what the undo sends.
    QSignalSpy data(presenter.root(), &ConfigRoot::dataChanged);
    QSignalSpy changed(&presenter, &ConfigurationPresenter::configChanged);
    presenter.undo(items.item("t"));
    QCOMPARE(data.count(), 1);
    // The signal carries the resolved index 3 and not the "[-1]" of the edit.
    QCOMPARE(data.at(0).at(0).toString(), QStringLiteral("alarms.alarms[3].message"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<ConfigurationPresenter::ConfigType>(),
             ConfigurationPresenter::Function);
    QCOMPARE(changed.at(0).at(1).toString(), QStringLiteral("alarms.alarms[3].message"));
    QCOMPARE(presenter.read("alarms.alarms[3].message"), QVariant("A3"));
    QCOMPARE(presenter.hooks, 2);
    // A replay that went through an ordinary edit without an item would leave a record under the
    // empty tag.
    QVERIFY(presenter.undoRecords(QString()).isEmpty());
    QVERIFY(presenter.undoRecords("t").isEmpty());

    // Replaying a value the field already holds changes and announces nothing, but still moves.
    presenter.modify(items.item("t"), Cmd::Edit, "alarms.alarms[3].message", "again");
    // Made from no page, so the history of "t" does not learn of it. The field is back at A3,
    // which is just what the record of "t" wants to write.
    presenter.modify(Cmd::Edit, "alarms.alarms[3].message", "A3");
    data.clear();
    changed.clear();
    presenter.undo(items.item("t"));
    QCOMPARE(data.count(), 0);
    QCOMPARE(changed.count(), 0);
    // One record and not two: the edit to "again" emptied the redo history left by the first undo,
    // and the second undo added its own record.
    QCOMPARE(presenter.redoRecords("t").size(), 1);
}

// Each row gives the line expected for the undo, which shows the old value being restored or "***"
// in its place. logLine works out the redo line from it.
void TestConfigUndo::logLine_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("undoLine");

    QTest::newRow("a plain value is shown")
            << "wifi.ssid" << int(Type::Device)
            << R"(Undo/Redo Edit "wifi.ssid" QVariant(QString, "home"))";
    QTest::newRow("a Wi-Fi passphrase is not")
            << "wifi.passphrase" << int(Type::Device) << R"(Undo/Redo Edit "wifi.passphrase" ***)";
    QTest::newRow("nor a telemetry password")
            << "telemetryCredentials.password" << int(Type::Device)
            << R"(Undo/Redo Edit "telemetryCredentials.password" ***)";
    QTest::newRow("an alarm text is shown")
            << "alarms.alarms[1].message" << int(Type::Function)
            << R"(Undo/Redo Edit "alarms.alarms[1].message" QVariant(QString, "A1"))";
}

void TestConfigUndo::logLine()
{
    QFETCH(QString, path);
    QFETCH(int, type);
    QFETCH(QString, undoLine);

    Items items;
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(functionConfig());
    presenter.setBinaryDeviceConfiguration(deviceConfig());
    TestSupport::LogCapture log;
    // The group has a tag of its own so that the tag can be recognised in the start and end lines.
    // Its single edit is replayed once by the undo and once by the redo.
    presenter.startUndoGroup(items.item("wifiPage"));
    presenter.modify(items.item("wifiPage"), Cmd::Edit, path, "typed-secret", Type(type));
    presenter.endUndoGroup(items.item("wifiPage"));
    presenter.undo(items.item("wifiPage"));
    presenter.redo(items.item("wifiPage"));

    // The redo writes the text typed above. Whether it may be shown depends on the field and not
    // on the value, so the undo line's "***" decides here too.
    const QString redoValue = undoLine.endsWith("***")
            ? QString("***")
            : QString(R"(QVariant(QString, "typed-secret"))");
    // The first three words of the undo line, such as Undo/Redo Edit "wifi.ssid", are the same for
    // the redo. Comparing the full list also shows that neither the edit itself nor the replayed
    // markers write a line.
    QCOMPARE(log.lines(),
             QStringList({ R"(Start undo group "wifiPage")", R"(End undo group "wifiPage")",
                           undoLine, undoLine.section(' ', 0, 2) + ' ' + redoValue }));
    if (undoLine.endsWith("***")) {
        for (const QString &line : log.lines()) {
            QVERIFY2(!line.contains("secret"), qPrintable(line));
        }
    }
}

void TestConfigUndo::mountingAndClosingForget()
{
    Items items;
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(functionConfig());
    presenter.setBinaryDeviceConfiguration(deviceConfig());
    TestSupport::LogCapture quiet;
    const auto editAndUndoOnce = [&] {
        presenter.modify(items.item("a"), Cmd::Edit, "alarms.alarms[0].message", "x");
        presenter.modify(items.item("b"), Cmd::Edit, "alarms.alarms[1].message", "y");
        presenter.undo(items.item("b"));
    };
    // Page "a" now has one record to undo and page "b" one to redo, so the checks below cover both
    // kinds of history.
    editAndUndoOnce();
    // Mounting the device settings forgets the display configuration's pages too.
    presenter.setBinaryDeviceConfiguration(deviceConfig());
    QVERIFY(presenter.undoRecords("a").isEmpty());
    QVERIFY(presenter.redoRecords("b").isEmpty());
    presenter.undo(items.item("a"));
    // The undo found no record, so the edit stays. Mounting the device settings cleared the
    // histories but left the display configuration mounted.
    QCOMPARE(presenter.read("alarms.alarms[0].message"), QVariant("x"));

    editAndUndoOnce();
    presenter.close();
    QVERIFY(presenter.undoRecords("a").isEmpty());
    QVERIFY(presenter.redoRecords("b").isEmpty());
    // Nothing to replay against: undo after close does nothing.
    presenter.undo(items.item("a"));
    presenter.redo(items.item("b"));
    QVERIFY(!presenter.root()->hasMessage());
}

// A list made where its holder was absent (the first gears typed on Shift Lights) and undone: the
// holder goes again, and the list's model, which read into it, finds the list anew instead of
// reading the holder that went.
void TestConfigUndo::undoThatTakesAListsHolderAway()
{
    Items items;
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(TestSupport::sampleFunctionConfig());
    const QString gears = QStringLiteral("shiftCalculation.shiftCalcuationPoints");
    // The test means something only if the holder is absent at the start. Should the sample ever
    // gain a shift calculation, this fails here and not in a confusing way further down.
    QVERIFY(!static_cast<const api::DashFunctionConfig &>(*presenter.functionConfiguration())
                     .has_shiftcalculation());
    ConfigListModel list;
    list.setRoot(presenter.root());
    list.set_path(gears);
    // Declared after the list, so it is destroyed first and does not outlive the model it checks.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    TestSupport::LogCapture quiet;

    presenter.startUndoGroup(items.item("t"));
    // Resizing a list whose holder is not set creates the holder as well, so its record has to
    // remember that the holder was absent.
    presenter.modify(items.item("t"), Cmd::Resize, gears, 4);
    for (int gear = 0; gear < 4; ++gear)
        presenter.modify(items.item("t"), Cmd::Edit, gears + QStringLiteral("[%1].gear").arg(gear), gear);
    presenter.endUndoGroup(items.item("t"));
    QCOMPARE(list.rowCount(), 4);
    // Read from the list while its holder is there, as the page's rows do.
    QCOMPARE(list.data(list.index(3), list.roleNames().key("gear")).toInt(), 3);

    // One undo for the resize and the gear edits together. has_shiftcalculation() has to be false
    // afterwards, since a holder that is merely empty would still be a change to the document.
    presenter.undo(items.item("t"));
    QVERIFY(!static_cast<const api::DashFunctionConfig &>(*presenter.functionConfiguration())
                     .has_shiftcalculation());
    QCOMPARE(list.rowCount(), 0);
    presenter.redo(items.item("t"));
    QCOMPARE(list.rowCount(), 4);
    // The redo makes a new holder. The model has to read the gears from that one, and gear 2 at
    // index 2 shows that it does.
    QCOMPARE(list.data(list.index(2), list.roleNames().key("gear")).toInt(), 2);
}

// A table given its cells where it had none (a new table channel) and undone: the table goes
// again, and its model, which read the table, finds it anew instead of reading the one that went.
void TestConfigUndo::undoThatTakesATableAway()
{
    Items items;
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(TestSupport::sampleFunctionConfig());
    const QString list = QStringLiteral("tableChannels.tableChannels");
    TestSupport::LogCapture quiet;
    presenter.modify(items.item("t"), Cmd::Append, list, QVariantMap { { "name", "Fuel trim" } });
    // The channel was appended, so its index is the size less one. The path uses that fixed
    // number, so the model and the later edits name the same channel.
    const QString table = list + QStringLiteral("[%1].table").arg(presenter.size(list) - 1);
    ConfigTableModel cells;
    cells.setRoot(presenter.root());
    cells.set_path(table);
    QAbstractItemModelTester tester(&cells, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(cells.rowCount(), 0);

    // Three columns and two rows. The edit after it writes the last cell, rows[1].columns[2],
    // which exists only once the resize is done.
    presenter.modify(items.item("t"), Cmd::TableResize, table, QSize(3, 2));
    presenter.modify(items.item("t"), Cmd::Edit, table + QStringLiteral(".rows[1].columns[2]"), 7.5);
    QCOMPARE(cells.rowCount(), 2);
    QCOMPARE(cells.columnCount(), 3);
    QCOMPARE(cells.data(cells.index(1, 2)).toDouble(), 7.5);

    // The first undo takes back the cell's value and the second the resize. The append is a third
    // record and stays, so the channel is still there but has no table.
    presenter.undo(items.item("t"));
    presenter.undo(items.item("t"));
    QCOMPARE(cells.rowCount(), 0);
    QCOMPARE(cells.columnCount(), 0);
    // Redo runs in the original order: the resize makes the table again, and only then is there a
    // cell to take the 7.5.
    presenter.redo(items.item("t"));
    presenter.redo(items.item("t"));
    QCOMPARE(cells.rowCount(), 2);
    QCOMPARE(cells.data(cells.index(1, 2)).toDouble(), 7.5);
}

// The .moc include after this is needed because the class with Q_OBJECT is declared in a .cpp file
// and not in a header.
QTEST_MAIN(TestConfigUndo)
#include "tst_configundo.moc"
