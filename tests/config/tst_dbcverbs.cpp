// The DBC verbs of ConfigurationPresenter::modify: what an import appends and announces, what it
// logs, that a failed import leaves the document as it was, and the export of the data set a path
// names.

#include "configroot.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "dbcexport.h"
#include "dbcimport.h"
#include "dbctestsupport.h"
#include "logcapture.h"
#include "messages_dash.pb.h"
#include "protofill.h"
#include "protojson.h"
#include "rawfile.h"

#include <google/protobuf/util/message_differencer.h>

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace DbcTest;
using Cmd = ConfigurationCommand::Cmd;

namespace {

const char *const document = R"({
  "canBuses": [ { "address": "can0",
      "receiveGroups": [ { "name": "Existing Rx", "configs": [ { "canId": 5 } ] } ],
      "transmitGroups": [ { "name": "Existing Tx", "configs": [ { "canId": 6, "length": 2 } ] } ] } ],
  "alarms": { "alarms": [ { "message": "A0" } ] },
  "userEnums": { "enums": [ { "id": 3, "name": "Three" }, { "id": 7, "name": "Seven" } ] },
  "userChannels": {}, "enumAssociations": {}
})";

std::shared_ptr<api::DashFunctionConfig> parsedDocument()
{
    auto parsed = TestSupport::parseJson(api::DashFunctionConfig(), QString::fromUtf8(document));
    return std::shared_ptr<api::DashFunctionConfig>(
            static_cast<api::DashFunctionConfig *>(parsed.release()));
}

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

/// The row announcements of a root, as text.
class RowLog : public QStringList
{
public:
    explicit RowLog(ConfigRoot *root)
    {
        QObject::connect(
                root, &ConfigRoot::beginInsertRows, root,
                [this](const QString &path, int first, int last) {
                    append(QStringLiteral("insert %1 %2 %3").arg(path).arg(first).arg(last));
                });
        QObject::connect(root, &ConfigRoot::endInsertRows, root,
                         [this](const QString &path) { append("inserted " + path); });
        QObject::connect(root, &ConfigRoot::beginRemoveRows, root,
                         [this](const QString &path) { append("remove " + path); });
        QObject::connect(root, &ConfigRoot::dataChanged, root,
                         [this](const QString &path) { append("data " + path); });
    }
};

}

class TestDbcVerbs : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_folder;

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
        QCoreApplication::setApplicationName(QStringLiteral("Lumaret"));
        QStandardPaths::setTestModeEnabled(true);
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
        QTest::newRow("receive list through a negative index")
                << "canBuses[-1].receiveGroups" << true << false;
    }

    void importDataSets()
    {
        QFETCH(QString, path);
        QFETCH(bool, asUrl);
        QFETCH(bool, transmit);
        ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
        presenter.setBinaryConfiguration(parsedDocument());
        RowLog rows(presenter.root());
        QSignalSpy changed(&presenter, &ConfigurationPresenter::configChanged);

        const QString file = dataFile(QStringLiteral("edges/lf.dbc"));
        TestSupport::LogCapture log;
        presenter.modify(Cmd::DBCImport, path,
                         asUrl ? QVariant(QUrl::fromLocalFile(file)) : QVariant(file));

        QCOMPARE(rows, QStringList({ "insert " + path + " 1 1", "inserted " + path }));
        QCOMPARE(changed.size(), 1);
        QStringList expectedLog;
        if (transmit)
            expectedLog << "Added TX config: \"EngineData\" Length: 8"
                        << "Added TX config: \"DashData\" Length: 4"
                        << "Successfully imported DBC file as new Tx message group: " +
                            quoted(file);
        else
            expectedLog << "Successfully imported DBC file as new Rx message group: " +
                            quoted(file);
        QCOMPARE(log.lines(), expectedLog);

        // The new data set stands after the existing one and equals what the reader makes.
        auto *config = static_cast<api::DashFunctionConfig *>(presenter.root()->message());
        const api::CanBus &bus = config->canbuses(0);
        QCOMPARE(bus.receivegroups_size() + bus.transmitgroups_size(), 3);
        if (transmit) {
            QCOMPARE(bus.transmitgroups(0).name(), "Existing Tx");
            const auto expected = importCanTxGroupFromDbc(file, nullptr, QString());
            QVERIFY(google::protobuf::util::MessageDifferencer::Equals(bus.transmitgroups(1),
                                                                       *expected));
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
        QTest::addColumn<int>("firstId");
        QTest::newRow("after ids 3 and 7") << R"([{"id":3},{"id":7}])" << 8;
        QTest::newRow("no enumerations yet") << "[]" << 1;
        QTest::newRow("ids compared without sign")
                << R"([{"id":2147483650},{"id":9}])" << int(2147483651u);
    }

    void importEnumerations()
    {
        QFETCH(QString, existing);
        QFETCH(int, firstId);
        auto config = parsedDocument();
        const auto enums = TestSupport::parseJson(api::UserEnums(),
                                                  QStringLiteral(R"({"enums":%1})").arg(existing));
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

        QCOMPARE(rows,
                 QStringList({ QStringLiteral("insert userEnums.enums %1 %2")
                                       .arg(before)
                                       .arg(before + 1),
                               "inserted userEnums.enums" }));
        QCOMPARE(log.lines().last(),
                 QStringLiteral(
                         "Successfully imported 2 enums from DBC file: %1 (starting from ID %2 )")
                         .arg(quoted(file))
                         .arg(quint32(firstId)));
        QCOMPARE(config->userenums().enums_size(), before + 2);
        QCOMPARE(config->userenums().enums(before).id(), quint32(firstId));
        QCOMPARE(config->userenums().enums(before).name(), "Mode");
        QCOMPARE(config->userenums().enums(before + 1).id(), quint32(firstId) + 1);
        // The catalogue hears of the new enumerations.
        QCOMPARE(handedOver.size(), 1);
        QCOMPARE(handedOver[0][0].value<std::shared_ptr<api::UserEnums>>()->enums_size(),
                 before + 2);
    }

    void failuresChangeNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("messages");

        const QString missing = m_folder->filePath(QStringLiteral("missing.dbc"));
        const QString noMessages = dataFile(QStringLiteral("edges/no-messages.dbc"));
        const QString noTables = dataFile(QStringLiteral("edges/lf.dbc"));
        QTest::newRow("empty file name")
                << "canBuses[0].receiveGroups"
                << "" << QStringList { "Invalid filename for DBC import: \"\"" };
        QTest::newRow("file URL without a path")
                << "canBuses[0].receiveGroups"
                << "file://" << QStringList { "Invalid filename for DBC import: \"file://\"" };
        QTest::newRow("unknown bus")
                << "canBuses[4].receiveGroups" << noTables
                << QStringList { "Invalid base path for DBC import: \"canBuses[4]\"" };
        QTest::newRow("not a repeated field")
                << "canBuses[0].address" << noTables
                << QStringList { "Field \"address\" is not a repeated field" };
        QTest::newRow("no such field")
                << "canBuses[0].nothing" << noTables
                << QStringList { "Field \"nothing\" is not a repeated field" };
        QTest::newRow("list of another type")
                << "alarms.alarms" << noTables
                << QStringList { "Field \"alarms\" does not hold \"CanRxMessageGroup\"" };
        QTest::newRow("transmit list of messages, not data sets")
                << "canBuses[0].transmitMessages_OBSOLETE" << noTables
                << QStringList {
                       "Field \"transmitMessages_OBSOLETE\" does not hold \"CanTxMessageGroup\""
                   };
        QTest::newRow("unreadable file")
                << "canBuses[0].receiveGroups" << missing
                << QStringList { "Cannot open DBC file: " + quoted(missing),
                                 "Failed to parse DBC file: " + quoted(missing),
                                 "Failed to import DBC file as RX: " + quoted(missing) };
        QTest::newRow("file without a message line")
                << "canBuses[0].transmitGroups" << noMessages
                << QStringList { "Failed to parse DBC file: " + quoted(noMessages),
                                 "Failed to import DBC file as TX: " + quoted(noMessages) };
        QTest::newRow("file without value tables")
                << "userEnums.enums" << noTables
                << QStringList { "No enums found in DBC file: " + quoted(noTables) };
        QTest::newRow("unreadable file for enumerations")
                << "userEnums.enums" << missing
                << QStringList { "Cannot open DBC file: " + quoted(missing),
                                 "No enums found in DBC file: " + quoted(missing) };
    }

    void failuresChangeNothing()
    {
        QFETCH(QString, path);
        QFETCH(QString, file);
        QFETCH(QStringList, messages);
        ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
        presenter.setBinaryConfiguration(parsedDocument());
        RowLog rows(presenter.root());
        TestSupport::LogCapture log;
        presenter.modify(Cmd::DBCImport, path, file);
        QCOMPARE(log.lines(), messages);
        QCOMPARE(rows, QStringList());
        QCOMPARE(ProtoJson::toJson(*presenter.functionConfiguration()),
                 ProtoJson::toJson(*parsedDocument()));
    }

    void importBindsThroughThePresentersCatalogue()
    {
        const auto catalogue = fixtureCatalogue();
        ConfigurationPresenter presenter(catalogue.get(), "api",
                                         api::EnumReflectionAnchor_descriptor());
        presenter.setBinaryConfiguration(parsedDocument());
        presenter.modify(Cmd::DBCImport, QStringLiteral("canBuses[0].transmitGroups"),
                         dataFile(QStringLiteral("edges/binding.dbc")));
        const auto *config = static_cast<api::DashFunctionConfig *>(presenter.root()->message());
        const api::CanTxConfig &message = config->canbuses(0).transmitgroups(1).configs(0);
        QCOMPARE(message.signalconfigs(0).channelid(),
                 catalogue->findChannelIdByVariableName(QStringLiteral("engine_speed")));
        QCOMPARE(message.signalconfigs(1).channelid(), 0u);
    }

    void exportThroughTheVerb_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("writtenFrom");

        const QString file = m_folder->filePath(QStringLiteral("out.dbc"));
        const QString url = QUrl::fromLocalFile(file).toString();
        const QString folder = QUrl::fromLocalFile(m_folder->filePath("none/x.dbc")).toString();
        QTest::newRow("transmit data set")
                << "canBuses[0].transmitGroups[0]" << url
                << QStringList { "Successfully exported CAN Tx data set to DBC format: " +
                                 quoted(url) }
                << "tx";
        QTest::newRow("receive data set")
                << "canBuses[0].receiveGroups[-1]" << url
                << QStringList { "Successfully exported CAN Rx data set to DBC format: " +
                                 quoted(url) }
                << "rx";
        QTest::newRow("file that cannot be opened")
                << "canBuses[0].receiveGroups[0]" << folder
                << QStringList { "Failed to open file for writing: " + quoted(folder),
                                 "Failed to export CAN Rx data set to DBC format: " +
                                         quoted(folder) }
                << "";
        QTest::newRow("not a data set")
                << "canBuses[0]" << url
                << QStringList { "Unsupported message type for DBC export: \"CanBus\"" } << "";
        QTest::newRow("invalid path")
                << "canBuses[2].receiveGroups[0]" << url
                << QStringList { "Invalid path \"canBuses[2].receiveGroups[0]\"" } << "";
    }

    void exportThroughTheVerb()
    {
        QFETCH(QString, path);
        QFETCH(QString, target);
        QFETCH(QStringList, messages);
        QFETCH(QString, writtenFrom);
        const QString file = m_folder->filePath(QStringLiteral("out.dbc"));
        QFile::remove(file);

        ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
        presenter.setBinaryConfiguration(parsedDocument());
        RowLog rows(presenter.root());
        TestSupport::LogCapture log;
        presenter.modify(Cmd::DBCExport, path, target);
        QCOMPARE(log.lines(), messages);
        QCOMPARE(rows, QStringList());
        QCOMPARE(ProtoJson::toJson(*presenter.functionConfiguration()),
                 ProtoJson::toJson(*parsedDocument()));

        const auto config = parsedDocument();
        if (writtenFrom == "tx")
            QCOMPARE(TestSupport::readRaw(file),
                     dbcTextOfGroup(config->canbuses(0).transmitgroups(0), nullptr));
        else if (writtenFrom == "rx")
            QCOMPARE(TestSupport::readRaw(file),
                     dbcTextOfGroup(config->canbuses(0).receivegroups(0), nullptr));
        else
            QVERIFY(!QFileInfo::exists(file));
    }
};

QTEST_GUILESS_MAIN(TestDbcVerbs)
#include "tst_dbcverbs.moc"
