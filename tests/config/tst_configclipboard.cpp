// Copy and paste through the system clipboard and the saved configuration fragments, through the
// verbs of modify as the pages use them: where pasted elements land and what the models are told,
// the clipboard format, and fragment files read back by this application and by protoc.

#include "configlistmodel.h"
#include "configroot.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "logcapture.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "packager.h"
#include "settingspresenter.h"
#include "tavreltypes.h"
#include "temporarysettings.h"

#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>
#include <memory>

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using google::protobuf::Message;
using google::protobuf::util::MessageDifferencer;
using Cmd = ConfigurationCommand::Cmd;

namespace {

// Each call builds a fresh document, so two calls give equal but independent messages. The data
// tables count on its shape: four alarms "A0" to "A3", two switches, two layers of three gauges
// and two logging groups. Adding or removing an element here shifts the expected rows, sizes and
// indexes below.
std::shared_ptr<api::DashFunctionConfig> document()
{
    auto config = std::make_shared<api::DashFunctionConfig>();
    for (const char *text : { "A0", "A1", "A2", "A3" }) {
        api::Alarm *alarm = config->mutable_alarms()->add_alarms();
        alarm->set_message(text);
        // One condition per alarm lets pastePositions see that a pasted alarm brought its
        // sub-messages along: the size of the new element's conditions must be 1.
        alarm->mutable_conditions()->Add()->set_channelid(0x10000001);
    }
    config->add_switches()->set_inputchannel(1);
    config->add_switches()->set_inputchannel(2);
    for (int l = 0; l < 2; ++l) {
        api::Layer *layer = config->mutable_screens()->add_layers();
        layer->set_name("L" + std::to_string(l));
        // The position identifies the gauge: layer 0 holds 1, 2, 3 and layer 1 holds 101, 102,
        // 103. A gauge with 3 found in layer 1 can therefore only have come from
        // layers[0].gaugeConfigs[2].
        for (int g = 0; g < 3; ++g)
            layer->add_gaugeconfigs()->set_xpos(100 * l + g + 1);
    }
    config->mutable_logging()->add_groups()->set_name("Fast");
    // This second group has no field set, so it serialises to zero bytes. The paste row "a message
    // of default values" copies it for that reason.
    config->mutable_logging()->add_groups();
    config->mutable_telemetryprovider()->set_enabled(true);
    // A repeated field of numbers rather than messages, which gives the paste tests a list that no
    // copied message fits.
    config->mutable_telemetryprovider()->add_slowchannels(7);
    return config;
}

// Goes through presenter.read, so it sees the list as the pages do: one map per alarm, keyed by
// field name. The texts keep the list's order, which is what callers compare.
QStringList alarmTexts(ConfigurationPresenter &presenter)
{
    QStringList texts;
    for (const QVariant &alarm : presenter.read("alarms.alarms").toList())
        texts << alarm.toMap().value("message").toString();
    return texts;
}

/// The row signals of a root, as "insert PATH FIRST LAST" and "inserted PATH".
class RowSignals : public QObject
{
public:
    // Each connection has this object as its context, so it ends when the recorder is destroyed.
    // Only signals sent after construction are recorded; build it once the set-up is finished, or
    // the set-up's own signals end up in the comparison.
    explicit RowSignals(ConfigRoot *root)
    {
        connect(root, &ConfigRoot::beginInsertRows, this,
                [this](const QString &path, int first, int last) {
                    lines << QString("insert %1 %2 %3").arg(path).arg(first).arg(last);
                });
        connect(root, &ConfigRoot::endInsertRows, this,
                [this](const QString &path) { lines << "inserted " + path; });
        connect(root, &ConfigRoot::dataChanged, this,
                [this](const QString &path) { lines << "data " + path; });
        // This signal is recorded without a path because it concerns the whole message: loading
        // over the entire document yields the single line "mounted".
        connect(root, &ConfigRoot::messageChanged, this, [this] { lines << "mounted"; });
    }
    // Lines are kept in the order of emission, so comparing the list also proves that "insert"
    // came before "inserted" and that no further signal was sent.
    QStringList lines;
};

}

// Qt Test runs the private slots in order of declaration and calls a test once per row of its
// _data slot. Each test builds its own presenter and document, but the clipboard, the settings and
// the temporary directory are shared. A test must therefore put its own content on the clipboard
// before it relies on it.
class TestConfigClipboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void copyPutsOneFormat();
    void pastePositions_data();
    void pastePositions();
    void clipboardFromElsewhere_data();
    void clipboardFromElsewhere();
    void fragmentFile();
    void loadFragment_data();
    void loadFragment();
    void damagedFragmentChangesNothing_data();
    void damagedFragmentChangesNothing();
    void fragmentDialogs();

private:
    // Created in initTestCase and held as a member so that it lasts through all tests, not just
    // the function that makes it.
    std::unique_ptr<TestSupport::TemporarySettings> m_settings;
    // The directory and its files are removed with the test object. Tests run once per row write
    // the same file names again, so each row replaces the file of the row before.
    QTemporaryDir m_dir;
};

void TestConfigClipboard::initTestCase()
{
    // The clipboard format carries the application's name, "Lumaret".
    m_settings = std::make_unique<TestSupport::TemporarySettings>();
    // A failure in initTestCase makes Qt Test skip all test functions, so without a directory none
    // of the file tests run.
    QVERIFY(m_dir.isValid());
    // The dialogs read the settings presenter through Published.
    qml_register_types_Tavrel();
}

void TestConfigClipboard::copyPutsOneFormat()
{
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(document());
    // Fills the clipboard with plain text first. If copying added its format beside the old
    // content instead of replacing it, the list of formats below would have more than one entry.
    QGuiApplication::clipboard()->setText("something else");
    QSignalSpy changed(&presenter, &ConfigurationPresenter::configChanged);
    presenter.modify(Cmd::Copy, "screens.layers[0].gaugeConfigs[2]");
    // Copying changes nothing, so the display still holds what it held.
    QCOMPARE(changed.count(), 0);

    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QCOMPARE(data->formats(), QStringList { "application/Lumaret/GaugeConfig" });
    // The clipboard does not hold bare protobuf bytes: they are wrapped in the Packager container
    // and must be unpacked before parsing.
    const QByteArray bytes = Packager::unpackString(data->data("application/Lumaret/GaugeConfig"));
    api::GaugeConfig gauge;
    QVERIFY(gauge.ParseFromArray(bytes.constData(), int(bytes.size())));
    // The last gauge of layer 0 was given 100 * 0 + 2 + 1 = 3.
    QCOMPARE(gauge.xpos(), 3);

    // The document has layers 0 and 1 only, so copying layer 5 must fail. The failure is logged,
    // and the gauge copied before stays on the clipboard.
    TestSupport::LogCapture log(TestSupport::LogCapture::Filter::InfoOnly);
    presenter.modify(Cmd::Copy, "screens.layers[5]");
    QCOMPARE(log.lines(), QStringList { R"(Invalid path "screens.layers[5]")" });
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->formats(),
             QStringList { "application/Lumaret/GaugeConfig" });
}

// A list path appends; an element path inserts behind that element, so element 1 gives row 2. Rows
// that expect no row signals are pastes that must leave the document alone. An empty "copied"
// makes the test clear the clipboard instead of copying.
void TestConfigClipboard::pastePositions_data()
{
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("pasteAt");
    QTest::addColumn<QStringList>("rowSignals");
    QTest::addColumn<QString>("list"); // the list whose elements are checked, "" for none
    QTest::addColumn<QStringList>("order"); // its elements' first field afterwards
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("told"); // the failures the user is told of

    const QStringList none;
    const QStringList otherType {
        "Nothing to paste here: the clipboard holds nothing this list takes."
    };
    const QStringList unreadable { "Nothing pasted: what the clipboard holds could not be read." };
    // Four alarms occupy rows 0 to 3, so the copy of A0 is announced as row 4, before the list has
    // grown.
    QTest::newRow("at the end of the list")
            << "alarms.alarms[0]" << "alarms.alarms"
            << QStringList { "insert alarms.alarms 4 4", "inserted alarms.alarms" }
            << "alarms.alarms" << QStringList { "A0", "A1", "A2", "A3", "A0" } << none << none;
    QTest::newRow("after element 1")
            << "alarms.alarms[3]" << "alarms.alarms[1]"
            << QStringList { "insert alarms.alarms 2 2", "inserted alarms.alarms" }
            << "alarms.alarms" << QStringList { "A0", "A1", "A3", "A2", "A3" } << none << none;
    QTest::newRow("after the last element")
            << "alarms.alarms[1]" << "alarms.alarms[3]"
            << QStringList { "insert alarms.alarms 4 4", "inserted alarms.alarms" }
            << "alarms.alarms" << QStringList { "A0", "A1", "A2", "A3", "A1" } << none << none;
    QTest::newRow("a gauge into another layer")
            << "screens.layers[0].gaugeConfigs[2]" << "screens.layers[1].gaugeConfigs"
            << QStringList { "insert screens.layers[1].gaugeConfigs 3 3",
                             "inserted screens.layers[1].gaugeConfigs" }
            << "screens.layers[1].gaugeConfigs" << QStringList { "101", "102", "103", "3" }
            << none << none;
    // The order 1, 2, 2 would look the same if the copy had gone to the end, so it is the row
    // signal "insert switches 1 1" that settles the position.
    QTest::newRow("a list at the top of the document")
            << "switches[1]" << "switches[0]"
            << QStringList { "insert switches 1 1", "inserted switches" } << "switches"
            << QStringList { "1", "2", "2" } << none << none;
    // An element index outside the list lands at the nearest end, and that is what is announced.
    QTest::newRow("after an element past the end")
            << "alarms.alarms[0]" << "alarms.alarms[9]"
            << QStringList { "insert alarms.alarms 4 4", "inserted alarms.alarms" }
            << "alarms.alarms" << QStringList { "A0", "A1", "A2", "A3", "A0" } << none << none;
    // Going behind element -3 would mean row -2; the expected row is 0, so the copy of A2 leads
    // the list.
    QTest::newRow("after a negative index")
            << "alarms.alarms[2]" << "alarms.alarms[-3]"
            << QStringList { "insert alarms.alarms 0 0", "inserted alarms.alarms" }
            << "alarms.alarms" << QStringList { "A2", "A0", "A1", "A2", "A3" } << none << none;
    // The type fits here, yet nothing happens: paste adds elements to lists and does not overwrite
    // a single field. It is silent too, with neither a log line nor a message to the user.
    QTest::newRow("a single message field takes nothing")
            << "telemetryProvider" << "telemetryProvider" << none << "" << none << none << none;
    // The log gets the technical line, while the user gets the sentence in otherType. The two are
    // checked separately, so a change to either wording shows up on its own.
    QTest::newRow("another type of message")
            << "screens.layers[0]" << "alarms.alarms" << none << "alarms.alarms"
            << QStringList { "A0", "A1", "A2", "A3" } << QStringList { "Mime data empty" }
            << otherType;
    // Nothing copied: the clipboard was emptied.
    QTest::newRow("an empty clipboard")
            << "" << "alarms.alarms[1]" << none << "alarms.alarms"
            << QStringList { "A0", "A1", "A2", "A3" } << QStringList { "No mime data" }
            << QStringList { "Nothing to paste: the clipboard is empty." };
    QTest::newRow("a scalar list takes nothing")
            << "alarms.alarms[0]" << "telemetryProvider.slowChannels" << none << "" << none
            << none << none;
    // An alarm would not fit a gauge list either, but only the invalid path is reported. The path
    // has to be resolved before the clipboard's type is judged.
    QTest::newRow("a path that does not resolve")
            << "alarms.alarms[0]" << "screens.layers[7].gaugeConfigs" << none << "" << none
            << QStringList { R"(Invalid path "screens.layers[7].gaugeConfigs")" } << none;
    // Its serialisation is empty, which the container refuses to unpack.
    QTest::newRow("a message of default values")
            << "logging.groups[1]" << "logging.groups" << none << "" << none
            << QStringList { "Failed to unpack string 0", "DecodeMime data empty" } << unreadable;
}

void TestConfigClipboard::pastePositions()
{
    QFETCH(QString, copied);
    QFETCH(QString, pasteAt);
    QFETCH(QStringList, rowSignals);
    QFETCH(QString, list);
    QFETCH(QStringList, order);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, told);

    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(document());
    ConfigListModel model;
    // Watches the model during the paste and turns any breach of the model rules, such as a row
    // count that does not match the announced insertion, into a test failure. It must exist before
    // the model changes.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRoot(presenter.root());
    // Rows without a list to check still need a path for the model. They fall back to the alarms,
    // whose row count must then stay the same.
    model.set_path(list.isEmpty() ? QStringLiteral("alarms.alarms") : list);
    const int rowsBefore = model.rowCount();

    if (copied.isEmpty())
        QGuiApplication::clipboard()->clear();
    else
        presenter.modify(Cmd::Copy, copied);
    // The recorders start after the copy, so what they hold comes from the paste alone.
    RowSignals rows(presenter.root());
    QSignalSpy changed(&presenter, &ConfigurationPresenter::configChanged);
    TestSupport::LogCapture log(TestSupport::LogCapture::Filter::InfoOnly);
    presenter.modify(Cmd::Paste, pasteAt);
    QCOMPARE(log.lines(), messages);
    QCOMPARE(log.userFailures(), told);
    QCOMPARE(rows.lines, rowSignals);
    // Only a paste that inserted something leaves the display behind.
    QCOMPARE(changed.count(), rowSignals.isEmpty() ? 0 : 1);
    // A successful paste adds exactly one element, and in those rows the model shows the very list
    // pasted into. In the other rows the count must not move.
    QCOMPARE(model.rowCount(), rowsBefore + (rowSignals.isEmpty() ? 0 : 1));
    if (list.isEmpty())
        return;
    QStringList actual;
    for (const QVariant &element : presenter.read(list).toList()) {
        const QVariantMap map = element.toMap();
        // The element type is told by the keys of its map: alarms have "message", gauges "xPos",
        // and what remains is read as a switch. A row that checks a list of another type needs its
        // own branch here.
        actual << (map.contains("message")        ? map.value("message").toString()
                           : map.contains("xPos") ? map.value("xPos").toString()
                                                  : map.value("inputChannel").toString());
    }
    QCOMPARE(actual, order);
    // The pasted element is a whole copy, sub-messages included.
    if (list == QLatin1String("alarms.alarms") && !rowSignals.isEmpty())
        QCOMPARE(presenter.size("alarms.alarms[4].conditions"), 1);
}

void TestConfigClipboard::clipboardFromElsewhere_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("told");
    const QStringList unreadable { "Nothing pasted: what the clipboard holds could not be read." };

    api::Alarm alarm;
    alarm.set_message("from another instance");
    // Wraps the alarm in the same container that a copy uses, so the bytes look like those of a
    // second running instance.
    const QByteArray good = Packager::packString(QByteArray::fromStdString(alarm.SerializeAsString()));
    QByteArray tampered = good;
    // The exclusive-or flips one bit of the third byte from the end. The length stays the same, so
    // only a check of the content can notice the change.
    tampered[tampered.size() - 3] = char(tampered.at(tampered.size() - 3) ^ 0x40);

    QTest::newRow("another instance's copy") << good << QStringList {} << QStringList {};
    QTest::newRow("changed by another program")
            << tampered
            << QStringList { "Attemping to open a tampered with string", "DecodeMime data empty" }
            << unreadable;
    // Text that was never packed is reported in the same words as a damaged container; the reader
    // does not tell the two apart.
    QTest::newRow("not a container")
            << QByteArray("plain text")
            << QStringList { "Attemping to open a tampered with string", "DecodeMime data empty" }
            << unreadable;
}

void TestConfigClipboard::clipboardFromElsewhere()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, told);

    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(document());
    // The clipboard takes ownership of the mime data in setMimeData, so it has no parent and must
    // not be deleted here.
    auto *data = new QMimeData;
    // The format name ends in the message type, here Alarm, to match the list pasted into. Under
    // another name the content would not be looked at and the unpacking would go untested.
    data->setData("application/Lumaret/Alarm", content);
    QGuiApplication::clipboard()->setMimeData(data);

    TestSupport::LogCapture log(TestSupport::LogCapture::Filter::InfoOnly);
    presenter.modify(Cmd::Paste, "alarms.alarms[0]");
    QCOMPARE(log.lines(), messages);
    QCOMPARE(log.userFailures(), told);
    // An empty list of expected messages marks the row as a success. The alarm then stands behind
    // element 0, as the paste path asks; otherwise the four original texts remain.
    QCOMPARE(alarmTexts(presenter),
             messages.isEmpty()
                     ? QStringList({ "A0", "from another instance", "A1", "A2", "A3" })
                     : QStringList({ "A0", "A1", "A2", "A3" }));
}

// A saved alarm: the container's payload holds the header and the alarm's protobuf bytes, which
// protoc decodes; loaded into the list it comes back as it was.
void TestConfigClipboard::fragmentFile()
{
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    auto original = document();
    presenter.setBinaryConfiguration(original);
    const QString file = m_dir.filePath("saved.alarm");
    QSignalSpy changed(&presenter, &ConfigurationPresenter::configChanged);
    // The file is passed as a URL in text form, not as a local path.
    presenter.modify(Cmd::FileSave, "alarms.alarms[1]", QUrl::fromLocalFile(file).toString());
    // Saving a part leaves the document as it was.
    QCOMPARE(changed.count(), 0);

    const UnpackedFile unpacked = Packager::unpackFile(file);
    QVERIFY(unpacked.ok);
    // The payload is a header of fixed size, 1024 bytes, followed by the message. More than 1024
    // bytes means that the message part is not empty.
    QVERIFY(unpacked.data.size() > 1024);
    QByteArray header = unpacked.data.left(1024);
    QVERIFY(header.startsWith("api.Alarm 1"));
    // "api.Alarm 1" is 9 + 1 + 1 = 11 characters long, and the other 1013 bytes of the header must
    // be zero. A longer type name needs a different offset here.
    QCOMPARE(header.mid(11), QByteArray(1024 - 11, '\0'));

    QProcess protoc;
    // Needs protoc on the search path. The directory is given twice because protoc accepts a
    // .proto file only if it lies under one of its -I directories.
    protoc.start("protoc", { "--decode=api.Alarm", "-I", LUMARET_PROTO_DIR,
                             LUMARET_PROTO_DIR "/messages.proto" });
    QVERIFY(protoc.waitForStarted());
    protoc.write(unpacked.data.mid(1024));
    // protoc reads its input until the end. Without closing the channel it would keep waiting, and
    // waitForFinished would run into its timeout.
    protoc.closeWriteChannel();
    QVERIFY(protoc.waitForFinished());
    QCOMPARE(protoc.exitCode(), 0);
    std::string expected;
    // protoc --decode prints protobuf's text format, so printing the original alarm the same way
    // gives text that can be compared directly.
    google::protobuf::TextFormat::PrintToString(original->alarms().alarms(1), &expected);
    QCOMPARE(QString::fromUtf8(protoc.readAllStandardOutput()), QString::fromStdString(expected));

    // Loading at the list path appends, so the saved alarm 1 comes back as element 4 while the
    // original stays in place.
    presenter.modify(Cmd::FileLoad, "alarms.alarms", QUrl::fromLocalFile(file).toString());
    QCOMPARE(presenter.size("alarms.alarms"), 5);
    // functionConfiguration gives the document as a general Message. The static cast is valid
    // because this presenter was handed a DashFunctionConfig.
    const auto *config = static_cast<const api::DashFunctionConfig *>(
            presenter.functionConfiguration().get());
    QVERIFY(MessageDifferencer::Equals(config->alarms().alarms(4), config->alarms().alarms(1)));
}

// Loading differs from pasting: an element path replaces that element instead of inserting behind
// it, and an index outside the list is refused instead of being moved to the nearest end.
void TestConfigClipboard::loadFragment_data()
{
    QTest::addColumn<QString>("saved"); // the path saved from the original document
    QTest::addColumn<QString>("loadAt");
    QTest::addColumn<QStringList>("rowSignals");
    QTest::addColumn<QStringList>("messages");
    // Where the saved message must now be found, or "" when the document must be unchanged.
    QTest::addColumn<QString>("landed");
    QTest::addColumn<QStringList>("told"); // the failures the user is told of

    const QStringList none;
    // Builds the sentence the user sees when the types differ. The type names stand without their
    // package, so "Alarm" is expected although the file's header says "api.Alarm".
    const auto otherKind = [](const QString &held, const QString &wanted) {
        return QStringList { QStringLiteral("The file fragment is of another kind (%1) than what "
                                            "goes here (%2): nothing was loaded.")
                                     .arg(held, wanted) };
    };
    QTest::newRow("an alarm appended to the list")
            << "alarms.alarms[2]" << "alarms.alarms"
            << QStringList { "insert alarms.alarms 4 4", "inserted alarms.alarms" } << none
            << "alarms.alarms[4]" << none;
    // The list keeps its length, so a data signal for the element is expected and no row signals.
    QTest::newRow("an alarm over an element")
            << "alarms.alarms[2]" << "alarms.alarms[0]" << QStringList { "data alarms.alarms[0]" }
            << none << "alarms.alarms[0]" << none;
    QTest::newRow("the telemetry settings replaced")
            << "telemetryProvider" << "telemetryProvider"
            << QStringList { "data telemetryProvider" } << none << "telemetryProvider" << none;
    // An empty path means the whole document, for saving and for loading. "landed" is empty here
    // as well as in the refused rows; the test tells them apart by the row signals, which are
    // present only here.
    QTest::newRow("the whole document")
            << "" << "" << QStringList { "mounted" } << none << "" << none;
    // Another type is refused wherever it would go, and the element it was meant for stays.
    QTest::newRow("another type over an element")
            << "telemetryProvider" << "alarms.alarms[1]" << none
            << QStringList { "Incorrect message type" } << ""
            << otherKind("TelemetryProviderConfig", "Alarm");
    QTest::newRow("another type into a single field")
            << "alarms.alarms[2]" << "telemetryProvider" << none
            << QStringList { "Incorrect message type" } << ""
            << otherKind("Alarm", "TelemetryProviderConfig");
    QTest::newRow("another type over the whole document")
            << "alarms.alarms[2]" << "" << none << QStringList { "Incorrect message type" } << ""
            << otherKind("Alarm", "DashFunctionConfig");
    QTest::newRow("into a list of another type")
            << "alarms.alarms[2]" << "logging.groups" << none
            << QStringList { "Incorrect message type" } << "" << otherKind("Alarm", "LogGroup");
    // Elements 0 to 3 exist. Index 7 is logged but the user is told nothing, unlike a wrong type,
    // which is reported in both places.
    QTest::newRow("past the end of the list")
            << "alarms.alarms[2]" << "alarms.alarms[7]" << none
            << QStringList { "Index out of bounds 7" } << "" << none;
    QTest::newRow("an element of a single message")
            << "alarms.alarms[2]" << "telemetryProvider[0]" << none
            << QStringList {
                   R"(Illegal file load on non-repeated message field :  "telemetryProvider[0]")"
               }
            << "" << none;
    QTest::newRow("a path that does not resolve")
            << "alarms.alarms[2]" << "screens.layers[4].gaugeConfigs" << none
            << QStringList { R"(Invalid path "screens.layers[4].gaugeConfigs")" } << "" << none;
    // imageName is a field without a message type, so there is nothing to load into. The request
    // is dropped without a log line.
    QTest::newRow("a field that is no message")
            << "alarms.alarms[2]" << "imageName" << none << none << "" << none;
}

void TestConfigClipboard::loadFragment()
{
    QFETCH(QString, saved);
    QFETCH(QString, loadAt);
    QFETCH(QStringList, rowSignals);
    QFETCH(QStringList, messages);
    QFETCH(QString, landed);
    QFETCH(QStringList, told);

    // Saved from one document, loaded into another whose telemetry settings differ.
    ConfigurationPresenter source(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    source.setBinaryConfiguration(document());
    // The target keeps the value true. Without this difference, replacing the telemetry settings
    // would leave an equal document, and the comparison could not show that anything was loaded.
    source.modify(Cmd::Edit, "telemetryProvider.enabled", false);
    const QString url = QUrl::fromLocalFile(m_dir.filePath("fragment")).toString();
    source.modify(Cmd::FileSave, saved, url);

    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    auto target = document();
    // Sets the target apart from the source in one more field. Loading the whole document must
    // therefore also remove this name to equal the source.
    target->set_imagename("target");
    presenter.setBinaryConfiguration(target);
    // The presenter was given the target itself, so comparing with it later could mean comparing
    // the document with itself. New and CopyFrom make a separate deep copy, which must be taken
    // before the load.
    const auto before = std::shared_ptr<Message>(target->New());
    before->CopyFrom(*target);
    RowSignals rows(presenter.root());
    QSignalSpy changed(&presenter, &ConfigurationPresenter::configChanged);
    TestSupport::LogCapture log(TestSupport::LogCapture::Filter::InfoOnly);
    presenter.modify(Cmd::FileLoad, loadAt, url);
    QCOMPARE(log.lines(), messages);
    QCOMPARE(log.userFailures(), told);
    QCOMPARE(rows.lines, rowSignals);
    QCOMPARE(changed.count(), rowSignals.isEmpty() ? 0 : 1);

    if (rowSignals.isEmpty()) {
        QVERIFY(MessageDifferencer::Equals(*presenter.functionConfiguration(), *before));
        return;
    }
    // The expected message is read from the source, not the target. For "an alarm over an
    // element", for example, element 0 held A0 and must now equal the source's A2.
    const Message *expected = landed.isEmpty()
            ? source.functionConfiguration().get()
            : source.messageAtPath(saved);
    const Message *actual = landed.isEmpty() ? presenter.functionConfiguration().get()
                                             : presenter.messageAtPath(landed);
    // messageAtPath returns a pointer, so both are checked before they are dereferenced. A wrong
    // path in the table then fails the test instead of crashing it.
    QVERIFY(expected && actual);
    QVERIFY(MessageDifferencer::Equals(*actual, *expected));
}

// Each header type matches its destination. With any other type the load would be refused for its
// kind, and the broken message would never be parsed.
void TestConfigClipboard::damagedFragmentChangesNothing_data()
{
    QTest::addColumn<QString>("loadAt");
    QTest::addColumn<QString>("type"); // the type the fragment's header names

    QTest::newRow("over an element") << "alarms.alarms[1]" << "api.Alarm";
    QTest::newRow("into a list") << "alarms.alarms" << "api.Alarm";
    QTest::newRow("into a single field") << "telemetryProvider" << "api.TelemetryProviderConfig";
    QTest::newRow("over the whole document") << "" << "api.DashFunctionConfig";
}

// A fragment whose container is whole but whose message breaks off, and a file that is no
// fragment at all: the place they were meant for keeps what it held, and the user learns why.
void TestConfigClipboard::damagedFragmentChangesNothing()
{
    QFETCH(QString, loadAt);
    QFETCH(QString, type);

    // A length-delimited field 1 whose length runs past the end.
    const QString broken = m_dir.filePath("broken");
    // 0x0a is field 1 with wire type 2 (1 * 8 + 2), and 0x7f announces 127 bytes, of which only
    // one follows. The size 3 is passed explicitly so that the array holds exactly these bytes.
    QVERIFY(Packager::packFileWithHeader(broken, type + " 1", QByteArray("\x0a\x7f\x01", 3)));
    const QString plain = m_dir.filePath("plain");
    QFile file(plain);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a fragment") > 0);
    // Closing writes the buffered text to disk; until then the load could find an empty file.
    file.close();

    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    auto target = document();
    presenter.setBinaryConfiguration(target);
    const auto before = std::shared_ptr<Message>(target->New());
    before->CopyFrom(*target);
    RowSignals rows(presenter.root());
    QSignalSpy changed(&presenter, &ConfigurationPresenter::configChanged);
    TestSupport::LogCapture log;
    // Both loads go to the same presenter and the same log, so the failures must appear in this
    // order. Starting with the readable container also shows that a failed load does not block the
    // next one.
    presenter.modify(Cmd::FileLoad, loadAt, QUrl::fromLocalFile(broken).toString());
    presenter.modify(Cmd::FileLoad, loadAt, QUrl::fromLocalFile(plain).toString());

    QCOMPARE(log.userFailures(),
             (QStringList { "The file broken could not be read: nothing was loaded.",
                            "The file plain could not be loaded: it is missing, damaged or not a "
                            "saved part of a configuration." }));
    // Not even a begin signal may be sent. A model told of an insertion that never follows would
    // be out of step with its list.
    QCOMPARE(rows.lines, QStringList());
    QCOMPARE(changed.count(), 0);
    QVERIFY(MessageDifferencer::Equals(*presenter.functionConfiguration(), *before));
}

// The file dialog of the save and load buttons: the file type of the kind, then the verb.
void TestConfigClipboard::fragmentDialogs()
{
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(document());
    // Makes the command enum known to QML under this name. It has to be registered before the
    // component below is loaded, since the dialogs are compiled then.
    qmlRegisterUncreatableMetaObject(ConfigurationCommand::staticMetaObject, "Tavrel", 1, 0,
                                     "ConfigurationCommand", QString());
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/modules"));
    engine.rootContext()->setContextProperty("config", &presenter);
    // The folder setting the logging-group dialogs start in and keep.
    SettingsPresenter settings;
    // Starts from a folder other than m_dir, so that the change after saving can be seen.
    settings.set_loggingGroupPath(QUrl::fromLocalFile(QDir::tempPath()));
    engine.rootContext()->setContextProperty("settingsPresenter", &settings);
    QQmlComponent component(&engine);
    component.setData(R"qml(
        import QtQuick
        import Tavrel.Dialogs
        Item {
            id: page
            property string undoTag: "logging"
            property alias save: save
            property alias load: load
            FragmentFileDialog { id: save; context: page; kind: "lgrp"; path: "logging.groups[0]" }
            FragmentFileDialog {
                id: load; context: page; kind: "lgrp"; path: "logging.groups"; saving: false
            }
        })qml",
                      QUrl("qrc:/test/Buttons.qml"));
    // create hands the object to the caller. The pointer is declared after the engine and so is
    // destroyed before it, as QML objects must not outlive their engine.
    std::unique_ptr<QObject> buttons(component.create());
    QVERIFY2(buttons, qPrintable(component.errorString()));
    // The ids inside the QML are not visible from C++; the two aliases on the root item make the
    // dialogs reachable as properties.
    QObject *save = buttons->property("save").value<QObject *>();
    QObject *load = buttons->property("load").value<QObject *>();
    QCOMPARE(save->property("nameFilters").toStringList(),
             QStringList { "Logging Group (*.lgrp)" });
    QCOMPARE(save->property("defaultSuffix").toString(), QStringLiteral("lgrp"));
    QCOMPARE(save->property("folder").toUrl(), settings.loggingGroupPath());

    const QUrl file = QUrl::fromLocalFile(m_dir.filePath("fast.lgrp"));
    save->setProperty("file", file);
    // Setting the file and invoking accepted takes the place of a user's choice, so no dialog has
    // to be opened. The work is done within the call, which is why the file can be checked right
    // away.
    QMetaObject::invokeMethod(save, "accepted");
    QVERIFY(QFile::exists(file.toLocalFile()));
    // The logging groups' folder follows the file saved.
    QCOMPARE(settings.loggingGroupPath(), QUrl::fromLocalFile(m_dir.path()));
    load->setProperty("file", file);
    QMetaObject::invokeMethod(load, "accepted");
    // The document starts with two groups, and loading at the list path appends a third. It
    // carries the name "Fast" because the save dialog points at group 0.
    QCOMPARE(presenter.size("logging.groups"), 3);
    QCOMPARE(presenter.read("logging.groups[2].name"), QVariant("Fast"));
    // The page's undo takes the loaded fragment back, and its redo brings it again.
    auto *page = qobject_cast<QQuickItem *>(buttons.get());
    // The page is the same item that the dialogs have as their context, so the undo reaches the
    // change made through the load dialog.
    presenter.undo(page);
    QCOMPARE(presenter.size("logging.groups"), 2);
    presenter.redo(page);
    QCOMPARE(presenter.size("logging.groups"), 3);
    QCOMPARE(presenter.read("logging.groups[2].name"), QVariant("Fast"));
}

// The macro creates the GUI application before the test object, and the clipboard cannot be used
// without one. The moc file is included below because the Q_OBJECT class is defined in this source
// file, not in a header.
QTEST_MAIN(TestConfigClipboard)
#include "tst_configclipboard.moc"
