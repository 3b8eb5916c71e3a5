// Every way elements come into a list of the display configuration, an import as much as a verb of
// another page: the steps a page recorded before it stay reachable, each undone and redone on the
// element it was recorded on.
#include "channelmanager.h"
#include "collectionsfixture.h"
#include "communications.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "devicepresenter.h"
#include "logcapture.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "sampleconfig.h"
#include "statewait.h"
#include "undorecord.h"

#include <google/protobuf/util/message_differencer.h>

#include <functional>
#include <map>
#include <memory>

#include <QFile>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using Cmd = ConfigurationCommand::Cmd;

namespace {

// The screen and the layers exported, and a layer of their own: layer 5 is shown by the screen.
const char *const exportedConfig = R"({
  "screens": {
    "screenConfigs": [ { "name": "Race", "gaugeConfigs": [
      { "type": "LayerGroup", "layerGroupConfig": { "layerConfigs": [ { "layerId": 5 } ] } } ] } ],
    "layers": [ { "layerId": 5, "name": "Outer", "gaugeConfigs": [ { "type": "Bar", "xPos": 4 } ] },
                { "layerId": 3, "name": "Inner" } ]
  }
})";

// The configuration a page edits, with an element in every list something arrives in; its
// layer ids 3 and 5 are taken.
const char *const editedConfig = R"({
  "screens": {
    "screenConfigs": [ { "name": "Main", "gaugeConfigs": [ { "type": "Bar", "xPos": 10 },
                                                           { "type": "Bar", "xPos": 20 } ] } ],
    "layers": [ { "layerId": 3, "name": "Base" }, { "layerId": 5, "name": "Other" } ]
  },
  "canBuses": [ { "receiveGroups": [ { "name": "Engine" } ] } ],
  "location": { "locations": [ { "name": "Home", "lines": [ { "name": "Old line" } ] } ] }
})";

const QByteArray dbcFile = "VERSION \"\"\n\nBU_: Engine Dash\n\nBO_ 256 EngineData: 8 Engine\n"
                           " SG_ Speed : 0|16@1+ (0.25,0) [0|16383] \"rpm\" Dash\n";
const QByteArray trackMap = R"({"type":"FeatureCollection","features":[{"type":"Feature",)"
                            R"("properties":{"name":"start"},"geometry":{"type":"LineString",)"
                            R"("coordinates":[[1,2],[3,4]]}}]})";

/// The presenters as the window has them, with a document open; the display is never contacted.
struct Rig
{
    explicit Rig(const char *json = editedConfig)
        : channels(QStringLiteral("display_"), QStringLiteral("en_GB")),
          config(&channels, QStringLiteral("api"), api::EnumReflectionAnchor_descriptor()),
          device(nullptr, &config, &comms, &collections.files, &channels)
    {
        config.setBinaryConfiguration(TestSupport::dashConfig(json));
        config.setActive(true);
        page.setProperty("undoTag", QStringLiteral("page"));
        other.setProperty("undoTag", QStringLiteral("other"));
    }

    std::string bytes() const { return config.functionConfiguration()->SerializeAsString(); }

    /// "e PATH=VALUE" edits, "rm PATH" removes, from the item given.
    void step(QQuickItem *from, const QString &text)
    {
        const QString target = text.section(u' ', 1);
        if (text.startsWith(QLatin1String("e ")))
            config.modify(from, Cmd::Edit, target.section(u'=', 0, 0), target.section(u'=', 1));
        else
            config.modify(from, Cmd::Remove, target);
    }

    Collections collections;
    ChannelManager channels;
    ConfigurationPresenter config;
    communications comms;
    DevicePresenter device;
    QQuickItem page;
    QQuickItem other;
};

/// What brings elements into a list, made on a rig; false when it did not finish.
using Arrival = std::function<bool(Rig &, const QTemporaryDir &)>;

}

class TestArrivalsUndo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void earlierStepsStayReachable_data();
    void earlierStepsStayReachable();

private:
    std::map<QString, Arrival> arrivals() const;

    QTemporaryDir m_files;
};

void TestArrivalsUndo::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_files.isValid());
    Rig source(exportedConfig);
    source.device.exportScreen(QStringLiteral("screens.screenConfigs[0]"),
                               QUrl::fromLocalFile(m_files.filePath(QStringLiteral("race.vxscreen"))));
    source.device.exportLayer(QStringLiteral("screens.layers[1]"),
                              QUrl::fromLocalFile(m_files.filePath(QStringLiteral("inner.vxlayer"))));
    QVERIFY(QFile::exists(m_files.filePath(QStringLiteral("race.vxscreen"))));
    QVERIFY(QFile::exists(m_files.filePath(QStringLiteral("inner.vxlayer"))));
    QFile dbc(m_files.filePath(QStringLiteral("engine.dbc")));
    QVERIFY(dbc.open(QIODevice::WriteOnly) && dbc.write(dbcFile) == dbcFile.size());
    QFile map(m_files.filePath(QStringLiteral("track.geojson")));
    QVERIFY(map.open(QIODevice::WriteOnly) && map.write(trackMap) == trackMap.size());
}

std::map<QString, Arrival> TestArrivalsUndo::arrivals() const
{
    const QString files = m_files.path();
    // The imports are no step of any history; the verbs are steps of another page's.
    const auto import = [files](bool screen) {
        return [files, screen](Rig &rig, const QTemporaryDir &) {
            const QUrl file = QUrl::fromLocalFile(
                    files + (screen ? QStringLiteral("/race.vxscreen") : QStringLiteral("/inner.vxlayer")));
            const QString list = screen ? QStringLiteral("screens.screenConfigs")
                                        : QStringLiteral("screens.layers");
            const int before = rig.config.size(list);
            if (screen)
                rig.device.importScreen(file);
            else
                rig.device.importLayer(file);
            // Read off the window's thread, then added.
            return TestSupport::waitForState([&] {
                return rig.device.archiveStage().isEmpty() && rig.config.size(list) == before + 1;
            });
        };
    };
    return {
        { QStringLiteral("Import Screen"), import(true) },
        { QStringLiteral("Import Layer"), import(false) },
        { QStringLiteral("New Layer"),
          [](Rig &rig, const QTemporaryDir &) {
              rig.config.modify(&rig.other, Cmd::Append, QStringLiteral("screens.layers"),
                                QVariantMap { { QStringLiteral("name"), QStringLiteral("New") } });
              return true;
          } },
        { QStringLiteral("Duplicate"),
          [](Rig &rig, const QTemporaryDir &) {
              rig.config.modify(&rig.other, Cmd::Duplicate, QStringLiteral("screens.layers[0]"),
                                QVariantMap());
              return true;
          } },
        { QStringLiteral("Paste"),
          [](Rig &rig, const QTemporaryDir &) {
              rig.config.modify(&rig.other, Cmd::Copy, QStringLiteral("screens.layers[0]"));
              rig.config.modify(&rig.other, Cmd::Paste, QStringLiteral("screens.layers"));
              return true;
          } },
        { QStringLiteral("Fragment loaded into the list"),
          [](Rig &rig, const QTemporaryDir &dir) {
              const QString file = QUrl::fromLocalFile(dir.filePath(QStringLiteral("base.layer"))).toString();
              rig.config.modify(&rig.other, Cmd::FileSave, QStringLiteral("screens.layers[0]"), file);
              rig.config.modify(&rig.other, Cmd::FileLoad, QStringLiteral("screens.layers"), file);
              return true;
          } },
        { QStringLiteral("Count raised"),
          [](Rig &rig, const QTemporaryDir &) {
              rig.config.modify(&rig.other, Cmd::Resize,
                                QStringLiteral("screens.screenConfigs[0].gaugeConfigs"), 4);
              return true;
          } },
        { QStringLiteral("DBC import"),
          [files](Rig &rig, const QTemporaryDir &) {
              rig.config.modify(&rig.other, Cmd::DBCImport, QStringLiteral("canBuses[0].receiveGroups"),
                                files + QStringLiteral("/engine.dbc"));
              return true;
          } },
        { QStringLiteral("Track lines imported"),
          [files](Rig &rig, const QTemporaryDir &) {
              const std::string before = rig.bytes();
              rig.config.importTrackLines(&rig.other, QStringLiteral("location.locations[0]"),
                                          QUrl::fromLocalFile(files + QStringLiteral("/track.geojson")));
              return TestSupport::waitForState([&] {
                  return rig.config.fileReadStage().isEmpty() && rig.bytes() != before;
              });
          } },
    };
}

void TestArrivalsUndo::earlierStepsStayReachable_data()
{
    QTest::addColumn<QString>("arrival");
    // Recorded by the page before anything arrives, each on an element of a list that something
    // arrives in, or inside one.
    QTest::addColumn<QStringList>("steps");

    const QString screenName = QStringLiteral("e screens.screenConfigs[0].name=Renamed");
    const QString layerName = QStringLiteral("e screens.layers[1].name=Renamed layer");
    const QString gaugeGone = QStringLiteral("rm screens.screenConfigs[0].gaugeConfigs[0]");
    QTest::newRow("Import Screen") << "Import Screen" << QStringList { screenName, layerName, gaugeGone };
    QTest::newRow("Import Layer") << "Import Layer" << QStringList { layerName, screenName };
    QTest::newRow("New Layer") << "New Layer" << QStringList { layerName };
    QTest::newRow("Duplicate") << "Duplicate" << QStringList { layerName, gaugeGone };
    QTest::newRow("Paste") << "Paste" << QStringList { layerName };
    QTest::newRow("Fragment loaded into the list")
            << "Fragment loaded into the list" << QStringList { layerName };
    QTest::newRow("Count raised")
            << "Count raised" << QStringList { "e screens.screenConfigs[0].gaugeConfigs[1].xPos=77" };
    QTest::newRow("DBC import")
            << "DBC import" << QStringList { "e canBuses[0].receiveGroups[0].name=Renamed group" };
    QTest::newRow("Track lines imported")
            << "Track lines imported" << QStringList { "e location.locations[0].name=Renamed track" };
}

void TestArrivalsUndo::earlierStepsStayReachable()
{
    QFETCH(QString, arrival);
    QFETCH(QStringList, steps);
    const Arrival arrive = arrivals().at(arrival);

    // The same documents made without undo: what arrived alone, and the steps with it.
    QTemporaryDir scratch;
    Rig arrivedAlone;
    QVERIFY(arrive(arrivedAlone, scratch));
    Rig stepsAndArrival;
    for (const QString &step : std::as_const(steps))
        stepsAndArrival.step(nullptr, step);
    QVERIFY(arrive(stepsAndArrival, scratch));
    QVERIFY(arrivedAlone.bytes() != stepsAndArrival.bytes());

    Rig rig;
    TestSupport::LogCapture log;
    for (const QString &step : std::as_const(steps))
        rig.step(&rig.page, step);
    QVERIFY(arrive(rig, scratch));

    // Every step of the page is taken back, and only what arrived stays.
    for (qsizetype i = 0; i < steps.size(); ++i)
        rig.config.undo(&rig.page);
    QVERIFY2(!log.contains(QStringLiteral("Invalid path")),
             qPrintable(QStringLiteral("an undo found no element: ")
                        + log.lines().filter(QStringLiteral("Invalid path")).join(u'\n')));
    QCOMPARE(rig.bytes(), arrivedAlone.bytes());
    QVERIFY(rig.config.undoRecords(QStringLiteral("page")).isEmpty());
    // And each comes back.
    for (qsizetype i = 0; i < steps.size(); ++i)
        rig.config.redo(&rig.page);
    QVERIFY(!log.contains(QStringLiteral("Invalid path")));
    QCOMPARE(rig.bytes(), stepsAndArrival.bytes());
}

QTEST_MAIN(TestArrivalsUndo)
#include "tst_arrivalsundo.moc"
