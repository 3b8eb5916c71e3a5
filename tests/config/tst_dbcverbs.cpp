// The DBC verbs of ConfigurationPresenter::modify: what an import appends and announces, what it
// logs and tells the user (the lines it passed over among them), that a failed import leaves the
// document as it was, and the export of the data set a path names.

#include "configroot.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "dbcexport.h"
#include "dbcimport.h"
#include "dbctestsupport.h"
#include "filepermissions.h"
#include "filesizelimit.h"
#include "logcapture.h"
#include "messages_dash.pb.h"
#include "protofill.h"
#include "protojson.h"
#include "rawfile.h"
#include "sampleconfig.h"
#include "undorecord.h"

#include <google/protobuf/util/message_differencer.h>

#include <QFileInfo>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace DbcTest;
using Cmd = ConfigurationCommand::Cmd;

namespace {

// One bus with one data set in each direction, so an imported data set lands at index 1 of its
// list. The highest enumeration id is 7, so imported enumerations start at 8. Expected indexes,
// counts and ids in the tests below rest on these numbers; a change here has to be carried through
// to them.
const char *const document = R"({
  "canBuses": [ { "address": "can0",
      "receiveGroups": [ { "name": "Existing Rx", "configs": [ { "canId": 5 } ] } ],
      "transmitGroups": [ { "name": "Existing Tx", "configs": [ { "canId": 6, "length": 2 } ] } ] } ],
  "alarms": { "alarms": [ { "message": "A0" } ] },
  "userEnums": { "enums": [ { "id": 3, "name": "Three" }, { "id": 7, "name": "Seven" } ] },
  "userChannels": {}, "enumAssociations": {}
})";

// Tests use a second call's result as the unchanged original to compare the presenter's document
// with, which proves something only while each call yields a message of its own.
std::shared_ptr<api::DashFunctionConfig> parsedDocument()
{
    return TestSupport::dashConfig(document);
}

// A DBC file of exactly `size` bytes as a vehicle's would run: messages with their signals, value
// tables for 200 of them, and the comments on them that fill the rest. False when it could not be
// written, or would not fit.
bool writeVehicleDbc(const QString &path, qint64 size)
{
    QByteArray text("VERSION \"\"\n\nNS_ :\n\tCM_\n\tBA_DEF_\n\nBS_:\n\nBU_: ECU GW\n\n");
    // 2000 messages of eight signals each, with ids that match the number in their names, so that
    // the value tables and comments further down refer to signals that exist.
    for (int m = 1; m <= 2000; ++m) {
        text += "BO_ " + QByteArray::number(m) + " Message_" + QByteArray::number(m)
                + ": 8 ECU\n";
        for (int s = 0; s < 8; ++s) {
            // Eight signals of 8 bits at starts 0, 8, up to 56 fill exactly the 8 bytes the
            // message line states. The range agrees with factor and offset: raw 0 gives 0 * 0.5 -
            // 40 = -40, raw 255 gives 255 * 0.5 - 40 = 87.5.
            text += " SG_ Signal_" + QByteArray::number(m) + '_' + QByteArray::number(s) + " : "
                    + QByteArray::number(s * 8)
                    + "|8@1+ (0.5,-40) [-40|87.5] \"degC\" GW\n";
        }
        text += '\n';
    }
    // One table for the first signal of each of the messages 1 to 200. The import of enumerations
    // at the bound expects exactly 200, so the two numbers have to change together.
    for (int m = 1; m <= 200; ++m)
        text += "VAL_ " + QByteArray::number(m) + " Signal_" + QByteArray::number(m)
                + "_0 0 \"Off\" 1 \"On\" 2 \"Fault\" ;\n";
    const QByteArray comment("CM_ SG_ 1 Signal_1_0 \"Coolant temperature at the engine outlet, "
                             "as the engine controller measures it.\";\n");
    // Stops as soon as another whole comment would run past the size, which leaves a gap shorter
    // than one comment.
    while (text.size() + comment.size() <= size)
        text += comment;
    // Past this point at least one byte is left to fill, so the rest computed below is never zero
    // or negative.
    if (text.size() >= size)
        return false;
    // The last comment's text takes up the rest.
    const qsizetype rest = size - text.size();
    // The closing comment costs 8 bytes around its text: five for the keyword, the space and the
    // opening quote, three for the closing quote, the semicolon and the line end. A rest of 20
    // thus gets 12 letters. Below 12 the gap is filled with blank lines instead.
    if (rest < 12)
        text.append(rest, '\n');
    else
        text += "CM_ \"" + QByteArray(rest - 8, 'x') + "\";\n";
    QFile file(path);
    // The size is checked again before the file is opened, so a slip in the arithmetic above shows
    // up as false and not as a file that misses the bound by a few bytes.
    return text.size() == size && file.open(QIODevice::WriteOnly) && file.write(text) == size;
}

QString quoted(const QString &text)
{
    // Log lines carry file names in quotes while the messages for the user carry them bare, so
    // expected log lines go through here and expected user messages do not. Nothing inside the
    // text is escaped.
    return u'"' + text + u'"';
}

// The log's lines without those meant for the user, which the tests check on their own.
QStringList logOnly(const TestSupport::LogCapture &log)
{
    QStringList lines = log.lines();
    // Takes out one line for each user message, not every equal line. A log line that happens to
    // repeat a user message word for word therefore stays in the result and is still checked.
    for (const QString &message : log.userNotices() + log.userFailures())
        lines.removeOne(message);
    return lines;
}

// What the user was told: "notice: " or "failure: " before each text.
QStringList told(const TestSupport::LogCapture &log)
{
    // Notices come before failures whatever order they were given in, so a comparison with this
    // list says nothing about the order between the two kinds.
    QStringList messages;
    for (const QString &notice : log.userNotices())
        messages.append("notice: " + notice);
    for (const QString &failure : log.userFailures())
        messages.append("failure: " + failure);
    return messages;
}

/// The row announcements of a root, as text.
class RowLog : public QStringList
{
public:
    // The lambdas hold a pointer to this log while the connections last as long as the root, so
    // the log must stay in scope for as long as the root announces anything. The tests create it
    // after the document is set, which keeps earlier announcements out of it.
    explicit RowLog(ConfigRoot *root)
    {
        QObject::connect(
                root, &ConfigRoot::beginInsertRows, root,
                [this](const QString &path, int first, int last) {
                    // First and last are both inclusive: one data set appended after one existing
                    // reads "insert canBuses[0].transmitGroups 1 1", two enumerations after two
                    // read "insert userEnums.enums 2 3".
                    append(QStringLiteral("insert %1 %2 %3").arg(path).arg(first).arg(last));
                });
        QObject::connect(root, &ConfigRoot::endInsertRows, root,
                         [this](const QString &path) { append("inserted " + path); });
        QObject::connect(root, &ConfigRoot::beginRemoveRows, root,
                         [this](const QString &path) { append("remove " + path); });
        // Changes of values are logged too, so a verb that touched a value besides the rows it
        // adds would leave an extra entry and fail the comparison.
        QObject::connect(root, &ConfigRoot::dataChanged, root,
                         [this](const QString &path) { append("data " + path); });
    }
};

}

// Each slot ending in _data fills the table for the slot of the same name, which Qt Test then runs
// once per row. Every run builds its own presenter over a freshly parsed document, so rows can
// influence one another only through the files in the shared folder.
class TestDbcVerbs : public QObject
{
    Q_OBJECT

private:
    // Shared by the whole run and deleted with its contents when the test object goes. Tests that
    // reuse a file name in it have to rewrite or remove that file themselves, and one that takes
    // away its permissions has to give them back.
    std::unique_ptr<QTemporaryDir> m_folder;

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
        QCoreApplication::setApplicationName(QStringLiteral("Lumaret"));
        // Redirects Qt's writable standard locations to test folders, so it is switched on here,
        // before any test creates a presenter that might look one up.
        QStandardPaths::setTestModeEnabled(true);
        // Made before any _data slot runs, since several of those build paths or write files in
        // the folder.
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
    }

    void importDataSets_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("asUrl");
        QTest::addColumn<bool>("transmit");
        QTest::newRow("transmit list, file URL") << "canBuses[0].transmitGroups" << true << true;
        QTest::newRow("receive list, plain path") << "canBuses[0].receiveGroups" << false << false;
        // Index -1 counts from the end. With a single bus it is the same one as canBuses[0], which
        // is where the test body looks for the result.
        QTest::newRow("receive list through a negative index")
                << "canBuses[-1].receiveGroups" << true << false;
    }

    void importDataSets()
    {
        QFETCH(QString, path);
        QFETCH(bool, asUrl);
        QFETCH(bool, transmit);
        // The first argument is the channel catalogue. Without one the import has nothing to bind
        // signals to, and the reference made by the reader below is given none either.
        ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
        presenter.setBinaryConfiguration(parsedDocument());
        RowLog rows(presenter.root());
        // Created after the document was set, so the one signal expected below is the import's
        // own.
        QSignalSpy changed(&presenter, &ConfigurationPresenter::configChanged);

        const QString file = dataFile(QStringLiteral("edges/lf.dbc"));
        TestSupport::LogCapture log;
        // The verb takes the file as a URL object or as a plain path; the enumeration test further
        // down passes a third form, the URL as a string.
        presenter.modify(Cmd::DBCImport, path,
                         asUrl ? QVariant(QUrl::fromLocalFile(file)) : QVariant(file));

        // The announcement repeats the path as the caller wrote it: the row with canBuses[-1]
        // expects that text and not the index it resolves to.
        QCOMPARE(rows, QStringList({ "insert " + path + " 1 1", "inserted " + path }));
        QCOMPARE(changed.size(), 1);
        QStringList expectedLog;
        // A transmit import logs a line for each message it adds before the closing line, a
        // receive import logs the closing line alone.
        if (transmit)
            expectedLog << "Added TX config: \"EngineData\" Length: 8"
                        << "Added TX config: \"DashData\" Length: 4"
                        << "Successfully imported DBC file as new Tx message group: " +
                            quoted(file);
        else
            expectedLog << "Successfully imported DBC file as new Rx message group: " +
                            quoted(file);
        QCOMPARE(logOnly(log), expectedLog);
        // Both placeholders are replaced in one call, so a percent sign in the folder's name could
        // not be taken for a placeholder.
        QCOMPARE(told(log),
                 QStringList { QStringLiteral("notice: Successfully imported DBC file as new %1 "
                                              "message group: %2")
                                       .arg(transmit ? "Tx" : "Rx", file) });

        // The new data set stands after the existing one and equals what the reader makes.
        auto *config = static_cast<api::DashFunctionConfig *>(presenter.root()->message());
        const api::CanBus &bus = config->canbuses(0);
        // Two data sets from the document plus the new one. Counting both lists together also
        // rules out that the import added something to the other direction.
        QCOMPARE(bus.receivegroups_size() + bus.transmitgroups_size(), 3);
        if (transmit) {
            QCOMPARE(bus.transmitgroups(0).name(), "Existing Tx");
            // The reference comes from calling the reader directly on the same file, so this
            // checks that the verb stores the reader's result unaltered, not that the reader is
            // right.
            const auto expected = importCanTxGroupFromDbc(file, nullptr, QString());
            QVERIFY(google::protobuf::util::MessageDifferencer::Equals(bus.transmitgroups(1),
                                                                       *expected));
            // The data set takes its name from the file, lf.dbc without its extension.
            QCOMPARE(bus.transmitgroups(1).name(), "lf");
        } else {
            QCOMPARE(bus.receivegroups(0).name(), "Existing Rx");
            const auto expected = importCanRxGroupFromDbc(file, nullptr, QString());
            QVERIFY(google::protobuf::util::MessageDifferencer::Equals(bus.receivegroups(1),
                                                                       *expected));
        }
    }

    void importEnumerations_data()
    {
        QTest::addColumn<QString>("existing");
        // The id expected for the first imported enumeration: one past the highest id in the list,
        // or 1 when the list is empty.
        QTest::addColumn<int>("firstId");
        QTest::newRow("after ids 3 and 7") << R"([{"id":3},{"id":7}])" << 8;
        QTest::newRow("no enumerations yet") << "[]" << 1;
        // 2147483650 lies above the largest signed 32-bit number. Read as signed it would be
        // negative, 9 would pass for the highest id, and the import would start at 10. The
        // expected 2147483651 travels through the int column as -2147483645 and is cast back to
        // quint32 wherever it is used.
        QTest::newRow("ids compared without sign")
                << R"([{"id":2147483650},{"id":9}])" << int(2147483651u);
    }

    void importEnumerations()
    {
        QFETCH(QString, existing);
        QFETCH(int, firstId);
        // The test keeps its own pointer to the message it hands over and reads the result through
        // it below, which works because the presenter changes that very object.
        auto config = parsedDocument();
        const auto enums = TestSupport::parseJson(api::UserEnums(),
                                                  QStringLiteral(R"({"enums":%1})").arg(existing));
        // Replaces the document's enumerations 3 and 7 rather than adding to them, so the row
        // alone decides which ids are in use.
        config->mutable_userenums()->CopyFrom(*enums);
        const int before = config->userenums().enums_size();

        ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
        presenter.setBinaryConfiguration(config);
        RowLog rows(presenter.root());
        QSignalSpy handedOver(&presenter, &ConfigurationPresenter::userEnumsChanged);
        const QString file = dataFile(QStringLiteral("edges/value-tables.dbc"));
        TestSupport::LogCapture log;
        presenter.modify(Cmd::DBCImport, QStringLiteral("userEnums.enums"),
                         QUrl::fromLocalFile(file).toString());

        // Both enumerations arrive in one announcement covering a range: 2 to 3 after two existing
        // ones, 0 to 1 in an empty list.
        QCOMPARE(rows,
                 QStringList({ QStringLiteral("insert userEnums.enums %1 %2")
                                       .arg(before)
                                       .arg(before + 1),
                               "inserted userEnums.enums" }));
        // Only the closing line is checked. Its blank before the bracket belongs to the log's form
        // of the text; the user's message has none.
        QCOMPARE(logOnly(log).last(),
                 QStringLiteral(
                         "Successfully imported 2 enums from DBC file: %1 (starting from ID %2 )")
                         .arg(quoted(file))
                         .arg(quint32(firstId)));
        // The file's two value tables without a value ("Empty" and "NoPairs") were passed over.
        QCOMPARE(told(log),
                 QStringList { QStringLiteral("failure: Successfully imported 2 enums from DBC "
                                              "file: %1 "
                                              "(starting from ID %2); lines that could not be "
                                              "read and were skipped: 2, the first at line 8")
                                       .arg(file)
                                       .arg(quint32(firstId)) });
        QCOMPARE(config->userenums().enums_size(), before + 2);
        QCOMPARE(config->userenums().enums(before).id(), quint32(firstId));
        QCOMPARE(config->userenums().enums(before).name(), "Mode");
        // Ids run on without a gap in the order of the file's tables.
        QCOMPARE(config->userenums().enums(before + 1).id(), quint32(firstId) + 1);
        // The catalogue hears of the new enumerations.
        QCOMPARE(handedOver.size(), 1);
        // The signal carries the whole list, existing enumerations included, and not just the two
        // that were added.
        QCOMPARE(handedOver[0][0].value<std::shared_ptr<api::UserEnums>>()->enums_size(),
                 before + 2);
    }

    void failuresChangeNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("file");
        // The complete log apart from the user's message, in the order written: the lowest layer
        // speaks first, the verb last.
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("userMessage");

        const QString missing = m_folder->filePath(QStringLiteral("missing.dbc"));
        const QString noMessages = dataFile(QStringLiteral("edges/no-messages.dbc"));
        // A readable file with messages but no value tables. The rows with a wrong path use it as
        // well, so that the path is the one thing that can make them fail.
        const QString noTables = dataFile(QStringLiteral("edges/lf.dbc"));
        const QString unknownList = QStringLiteral("Failed to import DBC file: %1 (the list to "
                                                   "import into is not known)")
                                            .arg(noTables);
        QTest::newRow("empty file name")
                << "canBuses[0].receiveGroups"
                << "" << QStringList { "Invalid filename for DBC import: \"\"" }
                << "Failed to import DBC file: no file was named";
        // A URL that names no file counts as an empty name. The log still quotes what was passed
        // in, which tells this case from the one above.
        QTest::newRow("file URL without a path")
                << "canBuses[0].receiveGroups"
                << "file://" << QStringList { "Invalid filename for DBC import: \"file://\"" }
                << "Failed to import DBC file: no file was named";
        // The document has one bus, so index 4 does not resolve. The log names the path up to the
        // list's owner, without the last field.
        QTest::newRow("unknown bus")
                << "canBuses[4].receiveGroups" << noTables
                << QStringList { "Invalid base path for DBC import: \"canBuses[4]\"" }
                << unknownList;
        QTest::newRow("not a repeated field")
                << "canBuses[0].address" << noTables
                << QStringList { "Field \"address\" is not a repeated field" } << unknownList;
        // A field that does not exist is reported in the same words as one that is no list.
        QTest::newRow("no such field")
                << "canBuses[0].nothing" << noTables
                << QStringList { "Field \"nothing\" is not a repeated field" } << unknownList;
        // A list, but of alarms. The path names neither direction, and the type the log says is
        // missing is the receive one.
        QTest::newRow("list of another type")
                << "alarms.alarms" << noTables
                << QStringList { "Field \"alarms\" does not hold \"CanRxMessageGroup\"" }
                << unknownList;
        // Here the field's name speaks of transmitting, so the type asked for is the transmit data
        // set. A name that fits is not enough: what the list holds decides.
        QTest::newRow("transmit list of messages, not data sets")
                << "canBuses[0].transmitMessages_OBSOLETE" << noTables
                << QStringList { "Field \"transmitMessages_OBSOLETE\" does not hold "
                                 "\"CanTxMessageGroup\"" }
                << unknownList;
        // Three layers each log the failure, while the user gets a single message with the reason
        // in brackets.
        QTest::newRow("unreadable file")
                << "canBuses[0].receiveGroups" << missing
                << QStringList { "Cannot open DBC file: " + quoted(missing),
                                 "Failed to parse DBC file: " + quoted(missing),
                                 "Failed to import DBC file as RX: " + quoted(missing) }
                << "Failed to import DBC file as RX: " + missing + " (the file cannot be read)";
        // Its only signal stands before any message, and its message line has no length.
        QTest::newRow("file without a message line")
                << "canBuses[0].transmitGroups" << noMessages
                << QStringList { "Failed to parse DBC file: " + quoted(noMessages),
                                 "Failed to import DBC file as TX: " + quoted(noMessages) }
                << "Failed to import DBC file as TX: " + noMessages +
                        " (no message could be read from it); lines that could not be read and "
                        "were skipped: 2, the first at line 2";
        // Having no value tables is not the same as having unreadable ones: no line counts as
        // skipped and the message gives no further reason.
        QTest::newRow("file without value tables")
                << "userEnums.enums" << noTables
                << QStringList { "No enums found in DBC file: " + quoted(noTables) }
                << "No enums found in DBC file: " + noTables;
        // A file far larger than any DBC file is refused before it is read (sparse: it takes no
        // room on the disk).
        const QString huge = m_folder->filePath(QStringLiteral("huge.dbc"));
        {
            QFile file(huge);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // One byte past the bound is the smallest size that has to be refused. The enclosing
            // block closes the file before any row uses it.
            QVERIFY(file.resize(maxDbcFileBytes + 1));
        }
        const QString tooLarge = QStringLiteral("(the file is larger than a DBC file can be "
                                                "(16 MiB))");
        // The log gives the bound in bytes, the user's message gives it in MiB.
        const QString hugeLine = QStringLiteral("DBC file larger than %1 bytes: %2")
                                         .arg(maxDbcFileBytes)
                                         .arg(quoted(huge));
        QTest::newRow("file past the bound")
                << "canBuses[0].receiveGroups" << huge
                << QStringList { hugeLine, "Failed to parse DBC file: " + quoted(huge),
                                 "Failed to import DBC file as RX: " + quoted(huge) }
                << "Failed to import DBC file as RX: " + huge + ' ' + tooLarge;
        // Shares the line about the size with the data set import but has no "Failed to parse"
        // line: for enumerations the closing "No enums found" takes its place, with the reason
        // added for the user.
        QTest::newRow("file past the bound for enumerations")
                << "userEnums.enums" << huge
                << QStringList { hugeLine, "No enums found in DBC file: " + quoted(huge) }
                << "No enums found in DBC file: " + huge + ' ' + tooLarge;
        QTest::newRow("unreadable file for enumerations")
                << "userEnums.enums" << missing
                << QStringList { "Cannot open DBC file: " + quoted(missing),
                                 "No enums found in DBC file: " + quoted(missing) }
                << "No enums found in DBC file: " + missing + " (the file cannot be read)";
    }

    void failuresChangeNothing()
    {
        QFETCH(QString, path);
        QFETCH(QString, file);
        QFETCH(QStringList, messages);
        QFETCH(QString, userMessage);
        ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
        presenter.setBinaryConfiguration(parsedDocument());
        RowLog rows(presenter.root());
        TestSupport::LogCapture log;
        presenter.modify(Cmd::DBCImport, path, file);
        QCOMPARE(logOnly(log), messages);
        // Exactly one message, and a failure: a notice alongside it would lengthen the list and
        // fail here.
        QCOMPARE(told(log), QStringList { "failure: " + userMessage });
        // Not even a matched begin and end may be announced, since views would act on them
        // although nothing was added.
        QCOMPARE(rows, QStringList());
        // The unchanged document is compared as JSON with a fresh parse, which also covers parts
        // the failed path has nothing to do with.
        QCOMPARE(ProtoJson::toJson(*presenter.functionConfiguration()),
                 ProtoJson::toJson(*parsedDocument()));
    }

    // Lines the import could not read are counted and the first is named, in the message the
    // user gets; lines of kinds the import does not read are no loss and go unmentioned.
    void importTellsOfSkippedLines_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("text");
        // How many enumerations the outcome should report. The message for a data set carries no
        // such count.
        QTest::addColumn<int>("added");
        QTest::addColumn<QString>("note"); // after the outcome; "" when nothing was skipped

        const QByteArray header = "VERSION \"\"\n\nBU_: Engine Dash\n\n";
        const QByteArray good = " SG_ Speed : 0|16@1+ (0.25,0) [0|16383] \"rpm\" Dash\n";
        QTest::newRow("a message line without its transmitter")
                << "canBuses[0].transmitGroups"
                << header + "BO_ 256 EngineData: 8 Engine\n" + good + "BO_ 512 DashData: 4\n" + good
                << 1 << "; lines that could not be read and were skipped: 1, the first at line 7";
        QTest::newRow("a signal of no known form, and one with a negative start")
                << "canBuses[0].receiveGroups"
                << header + "BO_ 256 EngineData: 8 Engine\n" + good +
                        " SG_ Broken : 8|8@2+ (1,0) [0|255] \"\" Dash\n" + good +
                        "\tSG_ Negative : -1|8@1+ (1,0) [0|255] \"\" Dash\n"
                << 1 << "; lines that could not be read and were skipped: 2, the first at line 7";
        QTest::newRow("multiplexed signals")
                << "canBuses[0].transmitGroups"
                << header + "BO_ 2024 Diagnostics: 8 Gateway\n" +
                        " SG_ Page M : 0|8@1+ (1,0) [0|255] \"\" Vector__XXX\n" +
                        " SG_ Temp m0 : 8|16@1- (0.5,0) [0|1] \"\" Vector__XXX\n" + good
                << 1 << "; lines that could not be read and were skipped: 2, the first at line 6";
        QTest::newRow("signals before the first message, in CR LF lines")
                << "canBuses[0].receiveGroups"
                << QByteArray("VERSION \"\"\r\n" + good + good +
                              "BO_ 256 EngineData: 8 Engine\r\n" + good)
                           .replace("Dash\n", "Dash\r\n")
                << 1 << "; lines that could not be read and were skipped: 2, the first at line 2";
        // Several of these begin with the letters of a kind the import does read, such as
        // BO_TX_BU_ and SG_MUL_VAL_, and the comment has "BO_ 1 x" inside its quotes. Matching by
        // prefix alone or searching within the line would count them as broken messages or
        // signals.
        QTest::newRow("lines of other kinds") << "canBuses[0].transmitGroups"
                                              << header + "BO_ 256 EngineData: 8 Engine\n" + good +
                        "BO_TX_BU_ 256 : Engine,Dash;\nSG_MUL_VAL_ 256 Speed Speed 0-1;\n" +
                        "VAL_TABLE_ Modes 0 \"Off\" ;\nCM_ SG_ 256 Speed \"BO_ 1 x\";\n" +
                        "VAL_ 256 Speed 0 \"Stopped\" ;\nBA_ \"GenMsgCycleTime\" BO_ 256 10;\n"
                                              << 1 << "";
        QTest::newRow("value tables without a value")
                << "userEnums.enums"
                << header + "VAL_ 256 Mode 0 \"Off\" 1 \"On\" ;\nVAL_ 256 Empty ;\n" +
                        "VAL_ 256 Words no numbers here;\nVAL_ 256 Gear 1 \"First\" ;\n" +
                        "VAL_TABLE_ Spare 0 \"Zero\" ;\n"
                << 2 << "; lines that could not be read and were skipped: 2, the first at line 6";
    }

    void importTellsOfSkippedLines()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, text);
        QFETCH(int, added);
        QFETCH(QString, note);
        const QString file = m_folder->filePath(QStringLiteral("skips.dbc"));
        // Each row overwrites the same file, so its text has to be written before the import names
        // it.
        QVERIFY(TestSupport::writeRaw(file, text));

        ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
        presenter.setBinaryConfiguration(parsedDocument());
        RowLog rows(presenter.root());
        TestSupport::LogCapture log;
        presenter.modify(Cmd::DBCImport, path, QUrl::fromLocalFile(file));

        QString outcome;
        // The starting id is fixed at 8 because the document's highest is 7.
        if (path == "userEnums.enums")
            outcome = QStringLiteral("Successfully imported %1 enums from DBC file: %2 (starting "
                                     "from ID 8)")
                              .arg(added)
                              .arg(file);
        else
            outcome = QStringLiteral("Successfully imported DBC file as new %1 message group: %2")
                              .arg(path.contains("transmit") ? "Tx" : "Rx", file);
        // Lines left out are something the user asked for that did not happen.
        QCOMPARE(told(log),
                 QStringList { (note.isEmpty() ? "notice: " : "failure: ") + outcome + note });
        // The begin and the end of one insertion: skipped lines make the message a failure but do
        // not hold back what could be read.
        QCOMPARE(rows.size(), 2);
    }

    void importIsOneUndoStep_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("file");
        QTest::newRow("transmit data set") << "canBuses[0].transmitGroups" << "edges/lf.dbc";
        QTest::newRow("receive data set") << "canBuses[0].receiveGroups" << "edges/lf.dbc";
        QTest::newRow("enumerations") << "userEnums.enums" << "edges/value-tables.dbc";
    }

    // An import is one step of the history: undone, the document is as it was and the catalogue
    // hears of it; redone, it holds what the import added.
    void importIsOneUndoStep()
    {
        QFETCH(QString, path);
        QFETCH(QString, file);
        ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
        presenter.setBinaryConfiguration(parsedDocument());
        // Serialized bytes are compared here, a stricter test than equal JSON: an empty submessage
        // left behind by undo would show as well.
        const std::string before = presenter.functionConfiguration()->SerializeAsString();
        TestSupport::LogCapture quiet;
        presenter.modify(Cmd::DBCImport, path, dataFile(file));
        const std::string imported = presenter.functionConfiguration()->SerializeAsString();
        // Without this check an import that did nothing would pass the undo comparison below.
        QVERIFY(imported != before);
        // Created only now, so the import's own signal is not counted and the number below is the
        // undo's alone.
        QSignalSpy handedOver(&presenter, &ConfigurationPresenter::userEnumsChanged);

        presenter.undo(nullptr);
        QCOMPARE(presenter.functionConfiguration()->SerializeAsString(), before);
        // Only an undo that changes the enumerations tells the catalogue; taking back a data set
        // must not.
        QCOMPARE(handedOver.size(), path.startsWith("userEnums") ? 1 : 0);
        presenter.redo(nullptr);
        QCOMPARE(presenter.functionConfiguration()->SerializeAsString(), imported);
        // A second undo shows that redo put the step back into the history in a form that can be
        // undone again.
        presenter.undo(nullptr);
        QCOMPARE(presenter.functionConfiguration()->SerializeAsString(), before);
        // After that one undo the history holds nothing more, which is what makes the import a
        // single step and not one per row or field.
        QVERIFY(presenter.undoRecords(QString()).isEmpty());
    }

    // The window's import reads the file off the GUI thread: the call returns before anything
    // changed, the status shows the file being read, and the import that follows is the one
    // modify makes, bound to the catalogue and one step of the history.
    void windowImportReadsOffTheGuiThread_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("file");
        // This row takes the file whose signals the fixture catalogue can bind, so a lost binding
        // would show as a difference from the direct import.
        QTest::newRow("transmit data set") << "canBuses[0].transmitGroups" << "edges/binding.dbc";
        QTest::newRow("receive data set") << "canBuses[0].receiveGroups" << "edges/lf.dbc";
        QTest::newRow("enumerations") << "userEnums.enums" << "edges/value-tables.dbc";
    }

    void windowImportReadsOffTheGuiThread()
    {
        QFETCH(QString, path);
        QFETCH(QString, file);
        // Declared before both presenters, which get a bare pointer to it, so that it is destroyed
        // after them.
        const auto catalogue = fixtureCatalogue();
        // The reference: the same file imported through modify on a second presenter, with the
        // same catalogue and the same starting document.
        ConfigurationPresenter direct(catalogue.get(), "api",
                                      api::EnumReflectionAnchor_descriptor());
        direct.setBinaryConfiguration(parsedDocument());
        TestSupport::LogCapture quiet;
        direct.modify(Cmd::DBCImport, path, dataFile(file));

        ConfigurationPresenter presenter(catalogue.get(), "api",
                                         api::EnumReflectionAnchor_descriptor());
        presenter.setBinaryConfiguration(parsedDocument());
        const std::string before = presenter.functionConfiguration()->SerializeAsString();
        QSignalSpy finished(&presenter, &ConfigurationPresenter::dbcImportFinished);
        QSignalSpy stage(&presenter, &ConfigurationPresenter::fileReadStageChanged);
        presenter.importDbcFile(nullptr, path, QUrl::fromLocalFile(dataFile(file)).toString());
        // The status is already set when the call returns and shows the file's name without its
        // folder, such as "Reading lf.dbc...".
        QCOMPARE(presenter.fileReadStage(),
                 QStringLiteral("Reading %1...").arg(QFileInfo(file).fileName()));
        QCOMPARE(presenter.functionConfiguration()->SerializeAsString(), before);
        // The event loop has not run since the call, so the result has had no chance to land. This
        // also matters to the wait below, which looks only for a signal still to come.
        QVERIFY(finished.isEmpty());

        QVERIFY(finished.wait());
        QCOMPARE(finished.first(), QVariantList({ path, true }));
        QVERIFY(presenter.fileReadStage().isEmpty());
        // Once when the reading starts and once when the text is cleared.
        QCOMPARE(stage.size(), 2);
        QCOMPARE(ProtoJson::toJson(*presenter.functionConfiguration()),
                 ProtoJson::toJson(*direct.functionConfiguration()));
        // A single undo is enough to get back to the start, as after an import through modify.
        presenter.undo(nullptr);
        QCOMPARE(presenter.functionConfiguration()->SerializeAsString(), before);
    }

    // Enumerations read while the list grew take the ids that follow the list as it is then.
    void windowImportNumbersEnumerationsWhenItLands()
    {
        ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
        presenter.setBinaryConfiguration(parsedDocument());
        QSignalSpy finished(&presenter, &ConfigurationPresenter::dbcImportFinished);
        TestSupport::LogCapture quiet;
        presenter.importDbcFile(nullptr, QStringLiteral("userEnums.enums"),
                                dataFile(QStringLiteral("edges/value-tables.dbc")));
        // Runs before the event loop does, so the list grows while the import is still pending.
        // The new entry takes index 2 and id 20.
        presenter.modify(Cmd::Append, QStringLiteral("userEnums.enums"),
                         QVariantMap { { QStringLiteral("id"), 20 } });
        QVERIFY(finished.wait());
        // The imported enumerations follow at indexes 3 and 4 with ids 21 and 22. Numbered at the
        // time of the call they would have got 8 and 9.
        QCOMPARE(presenter.read(QStringLiteral("userEnums.enums[3].id")).toInt(), 21);
        QCOMPARE(presenter.read(QStringLiteral("userEnums.enums[4].id")).toInt(), 22);
    }

    // A second file picked while one is being read is refused, and the user told.
    void oneWindowImportAtATime()
    {
        ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
        presenter.setBinaryConfiguration(parsedDocument());
        QSignalSpy finished(&presenter, &ConfigurationPresenter::dbcImportFinished);
        TestSupport::LogCapture log;
        const QString path = QStringLiteral("canBuses[0].receiveGroups");
        presenter.importDbcFile(nullptr, path, dataFile(QStringLiteral("edges/lf.dbc")));
        presenter.importDbcFile(nullptr, path, dataFile(QStringLiteral("edges/binding.dbc")));
        // The refusal is told within the second call itself, before the event loop runs.
        QCOMPARE(log.userFailures(),
                 QStringList { "binding.dbc was not read: another file is still being read." });
        // Both calls report an end, the refused one too, so a caller that waits for the signal is
        // not left hanging.
        QTRY_COMPARE(finished.size(), 2);
        // The two signals carry the same path, so only the flag tells them apart. The refusal
        // comes first because the accepted file is still being read at that point.
        QCOMPARE(finished.at(0), QVariantList({ path, false }));
        QCOMPARE(finished.at(1), QVariantList({ path, true }));
        // The existing data set plus the one from the first file.
        QCOMPARE(presenter.size(path), 2);
    }

    // The window's import reads a file up to the bound, however large a real file grows there, and
    // refuses a larger one before reading it, telling the user why and which file.
    void windowImportHoldsToTheBound_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("imported");
        QTest::addColumn<QString>("userMessage");

        const QString atBound = m_folder->filePath(QStringLiteral("vehicle.dbc"));
        // Exactly at the bound, which must still be accepted; together with the file one byte
        // larger it pins down where the limit lies.
        QVERIFY(writeVehicleDbc(atBound, maxDbcFileBytes));
        // 50 MB of random bytes, as a user might pick by mistake: no DBC file is that large.
        const QString noise = m_folder->filePath(QStringLiteral("noise.dbc"));
        {
            QFile file(noise);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QByteArray block(1 << 20, Qt::Uninitialized);
            // Whole blocks of 1 MiB are written until 50,000,000 bytes are reached, which takes 48
            // of them and makes 50,331,648 bytes.
            for (qint64 written = 0; written < 50'000'000; written += block.size()) {
                // The generator fills 32-bit words, so the count is a quarter of the block's
                // bytes. Refilling in each round covers the whole of the buffer, which starts out
                // uninitialized.
                QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(block.data()),
                                                      block.size() / 4);
                QCOMPARE(file.write(block), block.size());
            }
        }
        const QString pastBound = m_folder->filePath(QStringLiteral("past.dbc"));
        {
            QFile file(pastBound);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(maxDbcFileBytes + 1));
        }
        const QString tooLarge = QStringLiteral(" (the file is larger than a DBC file can be "
                                                "(16 MiB))");

        QTest::newRow("real-looking file at the bound")
                << "canBuses[0].receiveGroups" << atBound << true
                << "notice: Successfully imported DBC file as new Rx message group: " + atBound;
        // The 200 tables are those writeVehicleDbc makes, and the ids start after the document's
        // 7.
        QTest::newRow("its value tables at the bound")
                << "userEnums.enums" << atBound << true
                << "notice: Successfully imported 200 enums from DBC file: " + atBound
                        + " (starting from ID 8)";
        QTest::newRow("random bytes past the bound")
                << "canBuses[0].transmitGroups" << noise << false
                << "failure: Failed to import DBC file as TX: " + noise + tooLarge;
        QTest::newRow("one byte past the bound")
                << "canBuses[0].receiveGroups" << pastBound << false
                << "failure: Failed to import DBC file as RX: " + pastBound + tooLarge;
        QTest::newRow("enumerations past the bound")
                << "userEnums.enums" << noise << false
                << "failure: No enums found in DBC file: " + noise + tooLarge;
    }

    void windowImportHoldsToTheBound()
    {
        QFETCH(QString, path);
        QFETCH(QString, file);
        QFETCH(bool, imported);
        QFETCH(QString, userMessage);
        ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
        presenter.setBinaryConfiguration(parsedDocument());
        const int before = presenter.size(path);
        QSignalSpy finished(&presenter, &ConfigurationPresenter::dbcImportFinished);
        TestSupport::LogCapture log;
        presenter.importDbcFile(nullptr, path, QUrl::fromLocalFile(file).toString());
        // A file at the bound can take far longer to read than the five seconds a spy waits by
        // default.
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.first(), QVariantList({ path, imported }));
        QCOMPARE(told(log), QStringList { userMessage });
        // A refused file adds nothing, a data set import adds one entry, and the value tables add
        // 200: the two enumerations of the document become 202.
        QCOMPARE(presenter.size(path), before + (imported ? (path.startsWith("user") ? 200 : 1) : 0));
    }

    void importBindsThroughThePresentersCatalogue()
    {
        const auto catalogue = fixtureCatalogue();
        ConfigurationPresenter presenter(catalogue.get(), "api",
                                         api::EnumReflectionAnchor_descriptor());
        presenter.setBinaryConfiguration(parsedDocument());
        presenter.modify(Cmd::DBCImport, QStringLiteral("canBuses[0].transmitGroups"),
                         dataFile(QStringLiteral("edges/binding.dbc")));
        // Group 0 is the document's own, so the imported one is group 1.
        const auto *config = static_cast<api::DashFunctionConfig *>(presenter.root()->message());
        const api::CanTxConfig &message = config->canbuses(0).transmitgroups(1).configs(0);
        // The expected id is looked up in the catalogue by name rather than written out, so the
        // fixture can renumber its channels without breaking this test.
        QCOMPARE(message.signalconfigs(0).channelid(),
                 catalogue->findChannelIdByVariableName(QStringLiteral("engine_speed")));
        // The second signal stays at 0, the value of a number field that was not set.
        QCOMPARE(message.signalconfigs(1).channelid(), 0u);
    }

    void exportThroughTheVerb_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("target");
        // What stands in the way: "" nothing, "read-only" a folder that cannot be written, "full"
        // a disk that takes no more (a file size limit).
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("userMessage");
        // Which of the document's data sets the file must hold afterwards, "tx" or "rx"; "" when
        // the export must not write it.
        QTest::addColumn<QString>("writtenFrom");

        // The test body builds this same path to clear and read the file, so the name has to agree
        // in both places.
        const QString file = m_folder->filePath(QStringLiteral("out.dbc"));
        // The target is passed as a URL string. The log quotes it as given, while the user's
        // message shows the local path.
        const QString url = QUrl::fromLocalFile(file).toString();
        const QString missingFolder = m_folder->filePath("none/x.dbc");
        const QString folder = QUrl::fromLocalFile(missingFolder).toString();
        QTest::newRow("transmit data set")
                << "canBuses[0].transmitGroups[0]" << url << ""
                << QStringList { "Successfully exported CAN Tx data set to DBC format: " +
                                 quoted(url) }
                << "notice: Successfully exported CAN Tx data set to DBC format: " + file << "tx";
        QTest::newRow("receive data set")
                << "canBuses[0].receiveGroups[-1]" << url << ""
                << QStringList { "Successfully exported CAN Rx data set to DBC format: " +
                                 quoted(url) }
                << "notice: Successfully exported CAN Rx data set to DBC format: " + file << "rx";
        // The folder "none" is never created, so opening fails and two lines are logged. The
        // reason in brackets is the system's own text for the error.
        QTest::newRow("file that cannot be opened")
                << "canBuses[0].receiveGroups[0]" << folder << ""
                << QStringList { "Failed to open file for writing: " + quoted(folder),
                                 "Failed to export CAN Rx data set to DBC format: " +
                                         quoted(folder) }
                << "failure: Failed to export CAN Rx data set to DBC format: " + missingFolder +
                        " (No such file or directory)"
                << "";
        QTest::newRow("folder that cannot be written")
                << "canBuses[0].transmitGroups[0]" << url << "read-only"
                << QStringList { "Failed to open file for writing: " + quoted(url),
                                 "Failed to export CAN Tx data set to DBC format: " + quoted(url) }
                << "failure: Failed to export CAN Tx data set to DBC format: " + file +
                        " (Permission denied)"
                << "";
        // Opening succeeds and it is the writing that fails, so the line about opening the file is
        // absent here.
        QTest::newRow("disk that takes no more")
                << "canBuses[0].transmitGroups[0]" << url << "full"
                << QStringList { "Failed to export CAN Tx data set to DBC format: " + quoted(url) }
                << "failure: Failed to export CAN Tx data set to DBC format: " + file +
                        " (File too large)"
                << "";
        // The path resolves, but to a bus. As no data set was found, the message to the user names
        // neither Tx nor Rx.
        QTest::newRow("not a data set")
                << "canBuses[0]" << url << ""
                << QStringList { "Unsupported message type for DBC export: \"CanBus\"" }
                << "failure: Failed to export to DBC format: " + file +
                        " (only a CAN data set can be exported)"
                << "";
        QTest::newRow("invalid path")
                << "canBuses[2].receiveGroups[0]" << url << ""
                << QStringList { "Invalid path \"canBuses[2].receiveGroups[0]\"" }
                << "failure: Failed to export to DBC format: " + file +
                        " (the data set is not known)"
                << "";
    }

    void exportThroughTheVerb()
    {
        QFETCH(QString, path);
        QFETCH(QString, target);
        QFETCH(QString, obstacle);
        QFETCH(QStringList, messages);
        QFETCH(QString, userMessage);
        QFETCH(QString, writtenFrom);
        const QString file = m_folder->filePath(QStringLiteral("out.dbc"));
        // Removes what an earlier row exported. Otherwise the closing check that no file exists
        // could fail over a leftover.
        QFile::remove(file);
        // A file from before, which a failed export leaves as it was.
        const QByteArray before = "VERSION \"\"\n\nBO_ 1 Before: 8 Engine\n";
        // Written before the obstacle is set up, since afterwards the folder or the size limit
        // would keep this text out as well.
        if (!obstacle.isEmpty())
            QVERIFY(TestSupport::writeRaw(file, before));

        ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
        presenter.setBinaryConfiguration(parsedDocument());
        RowLog rows(presenter.root());
        TestSupport::LogCapture log;
        {
            // Both guards end with this block, so the obstacle is gone before the results are
            // compared and before the next row runs.
            std::unique_ptr<TestSupport::ScopedFilePermissionChecks> permissions;
            std::unique_ptr<TestSupport::FileSizeLimit> limit;
            if (obstacle == "read-only") {
                permissions = std::make_unique<TestSupport::ScopedFilePermissionChecks>();
                // The folder loses its write permission, not the file in it. The row fails as
                // expected because the export needs to create an entry in the folder; overwriting
                // the old file in place would not be stopped by this. Read and execute stay, so
                // the path can still be looked up.
                QVERIFY(QFile::setPermissions(m_folder->path(),
                                              QFile::ReadOwner | QFile::ExeOwner));
            } else if (obstacle == "full") {
                // 16 bytes is less than any data set's text needs, so the write breaks off
                // partway, the case in which an old file could be lost.
                limit = std::make_unique<TestSupport::FileSizeLimit>(16);
                // If the limit could not be set the export would succeed, and the row would fail
                // further down without saying why.
                QVERIFY(limit->active());
            }
            presenter.modify(Cmd::DBCExport, path, target);
            // Given back on every row, whatever the obstacle was. Later rows write to this folder,
            // and its files could not be deleted at the end if it stayed read-only.
            QVERIFY(QFile::setPermissions(m_folder->path(),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        QCOMPARE(logOnly(log), messages);
        QCOMPARE(told(log), QStringList { userMessage });
        // An export only reads the document, so no row or value may be announced, on success or on
        // failure.
        QCOMPARE(rows, QStringList());
        QCOMPARE(ProtoJson::toJson(*presenter.functionConfiguration()),
                 ProtoJson::toJson(*parsedDocument()));

        const auto config = parsedDocument();
        // Four outcomes: the text of the transmit or the receive data set, the earlier file
        // untouched when an obstacle stood in the way, and no file at all when the path or the
        // folder was wrong. The expected text is made from a fresh document without a catalogue,
        // as the presenter has none.
        if (writtenFrom == "tx")
            QCOMPARE(TestSupport::readRaw(file),
                     dbcTextOfGroup(config->canbuses(0).transmitgroups(0), nullptr));
        else if (writtenFrom == "rx")
            QCOMPARE(TestSupport::readRaw(file),
                     dbcTextOfGroup(config->canbuses(0).receivegroups(0), nullptr));
        else if (!obstacle.isEmpty())
            QCOMPARE(TestSupport::readRaw(file), before);
        else
            QVERIFY(!QFileInfo::exists(file));
    }
};

// Starts a QCoreApplication without a GUI, which still gives the event loop that the off-thread
// imports need to deliver their results. The moc file is included below because the class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDbcVerbs)
#include "tst_dbcverbs.moc"
