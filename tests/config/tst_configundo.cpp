// Undo and redo of the configuration presenter: histories per undo tag, groups, replays after
// verbs that are not undoable, what a replay announces, and what the log may show of it.

#include "configroot.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "logcapture.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "temporarysettings.h"
#include "undorecord.h"

#include <google/protobuf/util/message_differencer.h>
#include <map>
#include <memory>

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using google::protobuf::Message;
using google::protobuf::util::MessageDifferencer;
using Cmd = ConfigurationCommand::Cmd;
using Type = ConfigurationPresenter::ConfigType;

namespace {

std::shared_ptr<api::DashFunctionConfig> functionConfig()
{
    auto config = std::make_shared<api::DashFunctionConfig>();
    for (const char *text : { "A0", "A1", "A2", "A3" }) {
        api::Alarm *alarm = config->mutable_alarms()->add_alarms();
        alarm->set_message(text);
    }
    return config;
}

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
    QQuickItem *item(const QString &tag)
    {
        if (tag == u'-')
            return nullptr;
        std::unique_ptr<QQuickItem> &item = m_items[tag];
        if (!item) {
            item = std::make_unique<QQuickItem>();
            if (tag != u'~')
                item->setProperty("undoTag", tag);
        }
        return item.get();
    }

private:
    std::map<QString, std::unique_ptr<QQuickItem>> m_items;
};

/// Runs one step of a scenario:
///   "e TAG PATH=VALUE"  Edit from the item of TAG ("@PATH" edits the device settings)
///   "mv TAG PATH=INDEX" Move from the item of TAG
///   "u TAG", "r TAG"    undo, redo;  "s TAG", "x TAG"  start, end a group
///   "rm PATH", "cp PATH", "p PATH", "a PATH"  Remove, Copy, Paste, Append (not undoable)
///   "au TAG PATH"       an append recorded for undo, from the item of TAG
void runStep(ConfigurationPresenter &presenter, Items &items, const QString &step)
{
    const QStringList words = step.split(u' ');
    const QString verb = words.at(0);
    if (verb == u'e') {
        QString path = words.at(2).section(u'=', 0, 0);
        const QString value = words.at(2).section(u'=', 1);
        const bool device = path.startsWith(u'@');
        if (device)
            path.remove(0, 1);
        presenter.modify(items.item(words.at(1)), Cmd::Edit, path, value,
                         device ? Type::Device : Type::Function);
    } else if (verb == QLatin1String("mv")) {
        presenter.modify(items.item(words.at(1)), Cmd::Move, words.at(2).section(u'=', 0, 0),
                         words.at(2).section(u'=', 1).toInt());
    } else if (verb == u'u') {
        presenter.undo(items.item(words.at(1)));
    } else if (verb == u'r') {
        presenter.redo(items.item(words.at(1)));
    } else if (verb == u's') {
        presenter.startUndoGroup(items.item(words.at(1)));
    } else if (verb == u'x') {
        presenter.endUndoGroup(items.item(words.at(1)));
    } else if (verb == QLatin1String("au")) {
        presenter.appendUndoable(items.item(words.at(1)), words.at(2));
    } else {
        const std::map<QString, Cmd> verbs { { "rm", Cmd::Remove },
                                             { "cp", Cmd::Copy },
                                             { "p", Cmd::Paste },
                                             { "a", Cmd::Append } };
        QVERIFY2(verbs.count(verb), qPrintable(step));
        presenter.modify(verbs.at(verb), words.at(1));
    }
}

QStringList edits(const QString &tag, int count)
{
    QStringList steps;
    for (int i = 0; i < count; ++i)
        steps << QString("e %1 alarms.alarms[%2].message=drag%3").arg(tag).arg(i % 4).arg(i);
    return steps;
}

QString differences(const Message &actual, const Message &expected)
{
    std::string report;
    MessageDifferencer differencer;
    differencer.ReportDifferencesToString(&report);
    return differencer.Compare(actual, expected) ? QString() : QString::fromStdString(report);
}

}

class TestConfigUndo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scenarios_data();
    void scenarios();
    void groupComesBackInTheSameForm();
    void replayAnnouncesLikeAnEdit();
    void logLine_data();
    void logLine();
    void mountingAndClosingForget();

private:
    std::unique_ptr<TestSupport::TemporarySettings> m_settings;
};

void TestConfigUndo::initTestCase()
{
    // The clipboard format carries the application's name.
    m_settings = std::make_unique<TestSupport::TemporarySettings>();
}

void TestConfigUndo::scenarios_data()
{
    QTest::addColumn<QStringList>("steps");
    // The same document made without undo: the steps whose effect must remain.
    QTest::addColumn<QStringList>("remaining");
    // Depths of the undo and redo histories of tag "t" afterwards.
    QTest::addColumn<int>("undoDepth");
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
    QTest::newRow("each page its own history")
            << QStringList { "e timersConfig alarms.alarms[0].message=T1",
                             "e timersConfig alarms.alarms[1].message=T2",
                             "e displayLayersSetup alarms.alarms[2].message=L1",
                             "u timersConfig" }
            << QStringList { "e - alarms.alarms[0].message=T1",
                             "e - alarms.alarms[2].message=L1" }
            << 0 << 0;
    QTest::newRow("an edit after an undo empties that tag's redo only")
            << QStringList { edit0, "e other alarms.alarms[3].message=O", "u t", "u other",
                             edit1, "r t", "r other" }
            << QStringList { edit1, "e - alarms.alarms[3].message=O" } << 1 << 0;
    QTest::newRow("no context and an item without a tag share the empty tag")
            << QStringList { "e - alarms.alarms[0].message=N", "u ~" } << QStringList {} << 0 << 0;
    QTest::newRow("a drag of 40 edits is one undo")
            << (QStringList { "s t" } + edits("t", 40) + QStringList { "x t", "u t" })
            << QStringList {} << 0 << 42;
    QTest::newRow("and one redo")
            << (QStringList { "s t" } + edits("t", 40) + QStringList { "x t", "u t", "r t" })
            << edits("-", 40) << 42 << 0;
    QTest::newRow("an empty group costs one undo that reverts nothing")
            << QStringList { edit0, "s t", "x t", "u t" } << QStringList { edit0 } << 1 << 2;
    QTest::newRow("a start without an end: single undos, then the rest at once")
            << QStringList { edit0, "s t", edit1, "e t alarms.alarms[2].message=Z", "u t", "u t" }
            << QStringList { edit0 } << 2 << 2;
    QTest::newRow("the undo that meets the marker reverts down to the bottom")
            << QStringList { edit0, "s t", edit1, "u t", "u t" } << QStringList {} << 0 << 3;
    QTest::newRow("a group start leaves the redo history alone")
            << QStringList { edit0, "u t", "s t", "r t" } << QStringList { edit0 } << 2 << 0;
    QTest::newRow("edits of the device settings")
            << QStringList { "e t @wifi.ssid=away", "e t @wifi.passphrase=new-secret", "u t" }
            << QStringList { "e - @wifi.ssid=away" } << 1 << 1;
    // The verbs that are not undoable stay; the undo reverts the edit before them.
    QTest::newRow("undo after a remove")
            << QStringList { edit0, "rm alarms.alarms[2]", "u t" }
            << QStringList { "rm alarms.alarms[2]" } << 0 << 1;
    QTest::newRow("undo after a paste")
            << QStringList { "cp alarms.alarms[3]", edit0, "p alarms.alarms[1]", "u t" }
            << QStringList { "cp alarms.alarms[3]", "p alarms.alarms[1]" } << 0 << 1;
    QTest::newRow("undo after an append")
            << QStringList { edit0, "a alarms.alarms", "u t" } << QStringList { "a alarms.alarms" }
            << 0 << 1;
    // An element a page adds only to hold an edit goes with the edit's undo and comes back with
    // its redo.
    const QStringList appendedForAnEdit { "s t", "au t alarms.alarms", "e t alarms.alarms[4].message=new",
                                          "x t" };
    QTest::newRow("an element appended for an edit goes with its undo")
            << (appendedForAnEdit + QStringList { "u t" }) << QStringList {} << 0 << 4;
    QTest::newRow("and comes back with the redo")
            << (appendedForAnEdit + QStringList { "u t", "r t" })
            << QStringList { "a alarms.alarms", "e - alarms.alarms[4].message=new" } << 4 << 0;
    QTest::newRow("and goes again with the next undo")
            << (appendedForAnEdit + QStringList { "u t", "r t", "u t" }) << QStringList {} << 0 << 4;
    QTest::newRow("an undo before it leaves it")
            << QStringList { edit0, "au t alarms.alarms", "e t alarms.alarms[4].message=new",
                             "u t" }
            << QStringList { edit0, "a alarms.alarms" } << 2 << 1;
    // A move is one step of the history, so an edit before it comes back on its own element.
    QTest::newRow("a move undone") << QStringList { "mv t alarms.alarms[0]=2", "u t" }
                                   << QStringList {} << 0 << 1;
    QTest::newRow("a move undone and redone")
            << QStringList { "mv t alarms.alarms[3]=1", "u t", "r t" }
            << QStringList { "mv - alarms.alarms[3]=1" } << 1 << 0;
    QTest::newRow("an edit, a move, two undos")
            << QStringList { edit0, "mv t alarms.alarms[0]=3", "u t", "u t" } << QStringList {}
            << 0 << 2;
    QTest::newRow("an edit, a move, one undo")
            << QStringList { edit0, "mv t alarms.alarms[0]=3", "u t" } << QStringList { edit0 }
            << 1 << 1;
    QTest::newRow("a move after an undo empties the redo history")
            << QStringList { edit0, "u t", "mv t alarms.alarms[1]=0", "r t" }
            << QStringList { "mv - alarms.alarms[1]=0" } << 1 << 0;
    QTest::newRow("a move in place or out of the list records nothing")
            << QStringList { "mv t alarms.alarms[1]=1", "mv t alarms.alarms[1]=9", "u t" }
            << QStringList {} << 0 << 0;
    QTest::newRow("a drag that moves twice is one undo")
            << QStringList { "s t", "mv t alarms.alarms[0]=1", "mv t alarms.alarms[1]=3", "x t",
                             edit1, "u t", "u t" }
            << QStringList {} << 0 << 5;
    // A record whose element went away is stepped over: moved, nothing changed.
    QTest::newRow("undo of an element removed since")
            << QStringList { "e t alarms.alarms[3].message=gone", "rm alarms.alarms[0]", "u t" }
            << QStringList { "e - alarms.alarms[3].message=gone", "rm alarms.alarms[0]" } << 0
            << 1;
    QTest::newRow("a negative index is resolved again at the replay")
            << QStringList { "e t alarms.alarms[-1].message=last", "u t" } << QStringList {} << 0
            << 1;
}

void TestConfigUndo::scenarios()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, remaining);
    QFETCH(int, undoDepth);
    QFETCH(int, redoDepth);

    Items items;
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(functionConfig());
    presenter.setBinaryDeviceConfiguration(deviceConfig());
    ConfigurationPresenter reference(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    reference.setBinaryConfiguration(functionConfig());
    reference.setBinaryDeviceConfiguration(deviceConfig());

    {
        TestSupport::LogCapture quiet;
        for (const QString &step : steps)
            runStep(presenter, items, step);
        for (const QString &step : remaining)
            runStep(reference, items, step);
    }

    QCOMPARE(differences(*presenter.functionConfiguration(), *reference.functionConfiguration()),
             QString());
    QCOMPARE(differences(*presenter.deviceConfiguration(), *reference.deviceConfiguration()),
             QString());
    QCOMPARE(presenter.undoRecords("t").size(), undoDepth);
    QCOMPARE(presenter.redoRecords("t").size(), redoDepth);
}

void TestConfigUndo::groupComesBackInTheSameForm()
{
    Items items;
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(functionConfig());
    TestSupport::LogCapture quiet;
    runStep(presenter, items, "e t alarms.alarms[3].message=before");
    runStep(presenter, items, "s t");
    for (const QString &step : edits("t", 3))
        runStep(presenter, items, step);
    runStep(presenter, items, "x t");
    const QList<UndoRecord> recorded = presenter.undoRecords("t");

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
    QCOMPARE(shape(presenter.undoRecords("t")), expected);
    QVERIFY(presenter.redoRecords("t").isEmpty());
    QCOMPARE(presenter.read("alarms.alarms[2].message"), QVariant("drag2"));

    // And it can be undone again as a whole.
    presenter.undo(items.item("t"));
    QCOMPARE(presenter.read("alarms.alarms[2].message"), QVariant("A2"));
    QCOMPARE(presenter.read("alarms.alarms[3].message"), QVariant("before"));
}

// The field gets its value back with the signals of an edit, but makes no record of its own and
// reaches no hook.
void TestConfigUndo::replayAnnouncesLikeAnEdit()
{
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
    QCOMPARE(presenter.hooks, 2);

    QSignalSpy data(presenter.root(), &ConfigRoot::dataChanged);
    QSignalSpy changed(&presenter, &ConfigurationPresenter::configChanged);
    presenter.undo(items.item("t"));
    QCOMPARE(data.count(), 1);
    QCOMPARE(data.at(0).at(0).toString(), QStringLiteral("alarms.alarms[-1].message"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<ConfigurationPresenter::ConfigType>(),
             ConfigurationPresenter::Function);
    QCOMPARE(changed.at(0).at(1).toString(), QStringLiteral("alarms.alarms[-1].message"));
    QCOMPARE(presenter.read("alarms.alarms[3].message"), QVariant("A3"));
    QCOMPARE(presenter.hooks, 2);
    QVERIFY(presenter.undoRecords(QString()).isEmpty());
    QVERIFY(presenter.undoRecords("t").isEmpty());

    // Replaying a value the field already holds changes and announces nothing, but still moves.
    presenter.modify(items.item("t"), Cmd::Edit, "alarms.alarms[3].message", "again");
    presenter.modify(Cmd::Edit, "alarms.alarms[3].message", "A3");
    data.clear();
    changed.clear();
    presenter.undo(items.item("t"));
    QCOMPARE(data.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(presenter.redoRecords("t").size(), 1);
}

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
    presenter.startUndoGroup(items.item("wifiPage"));
    presenter.modify(items.item("wifiPage"), Cmd::Edit, path, "typed-secret", Type(type));
    presenter.endUndoGroup(items.item("wifiPage"));
    presenter.undo(items.item("wifiPage"));
    presenter.redo(items.item("wifiPage"));

    const QString redoValue = undoLine.endsWith("***")
            ? QString("***")
            : QString(R"(QVariant(QString, "typed-secret"))");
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
    editAndUndoOnce();
    // Mounting the device settings forgets the display configuration's pages too.
    presenter.setBinaryDeviceConfiguration(deviceConfig());
    QVERIFY(presenter.undoRecords("a").isEmpty());
    QVERIFY(presenter.redoRecords("b").isEmpty());
    presenter.undo(items.item("a"));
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

QTEST_MAIN(TestConfigUndo)
#include "tst_configundo.moc"
