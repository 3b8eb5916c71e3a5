// A track's lines imported from a GeoJSON track map: what the map's features become, and the
// import through the presenter, read off the window's thread into the track it was started for.

#include "configurationpresenter.h"
#include "fifogate.h"
#include "logcapture.h"
#include "messages_dash.pb.h"
#include "trackmaplines.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::FifoGate;
using TestSupport::LogCapture;

namespace {

// The name goes into the JSON as it is, unescaped, so it must not contain quotes or backslashes.
// The default coordinates give the first point an elevation and the second none, so both forms are
// read; featuresBecomeLines() checks for exactly these numbers.
QByteArray lineFeature(const QByteArray &name, const QByteArray &coordinates = "[[-1.5,52.25,80],[-1.25,52.5]]")
{
    return R"({"type":"Feature","properties":{"name":")" + name
            + R"("},"geometry":{"type":"LineString","coordinates":)" + coordinates + "}}";
}

// Takes features that are already JSON text. They are not checked, so a row can slip in a damaged
// one among good ones.
QByteArray map(const QList<QByteArray> &features)
{
    QByteArray joined;
    // The comma goes in front of a feature once something has been joined, so one feature gets
    // none and an empty list gives a valid empty array.
    for (const QByteArray &feature : features)
        joined += (joined.isEmpty() ? "" : ",") + feature;
    return R"({"type":"FeatureCollection","features":[)" + joined + "]}";
}

}

class TestTrackMapLines : public QObject
{
    Q_OBJECT

private slots:
    void featuresBecomeLines_data();
    void featuresBecomeLines();
    void importReplacesTheTracksLinesInOneStep();
    void importChangesNothingItCannotRead();
    void importLandsOnlyInTheDocumentItWasStartedFor();
};

void TestTrackMapLines::featuresBecomeLines_data()
{
    // One column for the input and three for what parse() must return. The last says only whether
    // a fault is reported, not its wording.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<bool>("fault");

    // Type 0 is expected for the start line and 3 for a sector. The number in the name does not
    // matter to the type, a space before it is optional, and the name keeps the spelling of the
    // map.
    QTest::newRow("start and sectors, any case, in order")
            << map({ lineFeature("Sector 2"), lineFeature("START"), lineFeature("sector1") })
            << QStringList { "Sector 2", "START", "sector1" } << QList<int> { 3, 0, 3 } << false;
    // Of four features just the last survives: the first has an unknown name, the second has three
    // points instead of two, the third is a Point. Skipping them is not a fault.
    QTest::newRow("other names, points and longer lines skipped")
            << map({ lineFeature("Pit entry"), lineFeature("start", "[[1,2],[3,4],[5,6]]"),
                     R"({"type":"Feature","properties":{"name":"start"},"geometry":{"type":"Point","coordinates":[1,2]}})",
                     lineFeature("start") })
            << QStringList { "start" } << QList<int> { 0 } << false;
    // A collection without a features array is read as an empty map, not as a broken one.
    QTest::newRow("no features") << QByteArray(R"({"type":"FeatureCollection"})") << QStringList()
                                 << QList<int>() << false;
    // The text breaks off inside the array, so nothing can be read from it and a fault is expected
    // with no lines.
    QTest::newRow("not JSON") << QByteArray("{\"features\": [") << QStringList() << QList<int>() << true;
    // The fault ends the reading but does not throw away earlier results: "start" is kept, while
    // "sector 2" is never reached although it is well formed.
    QTest::newRow("a feature without geometry stops after the lines before it")
            << map({ lineFeature("start"), R"({"type":"Feature","properties":{"name":"sector 1"}})",
                     lineFeature("sector 2") })
            << QStringList { "start" } << QList<int> { 0 } << true;
    // Here the geometry is usable, but without properties there is no name to judge the line by.
    // That counts as a fault, unlike an unknown name, which is skipped.
    QTest::newRow("a line without properties")
            << map({ R"({"type":"Feature","geometry":{"type":"LineString","coordinates":[[1,2],[3,4]]}})" })
            << QStringList() << QList<int>() << true;
}

void TestTrackMapLines::featuresBecomeLines()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, types);
    QFETCH(bool, fault);

    const TrackMapLines::Read read = TrackMapLines::parse(text);
    QStringList readNames;
    QList<int> readTypes;
    // The coordinate checks apply to each line read, so a row whose accepted lines use other
    // coordinates than the defaults of lineFeature() would fail here.
    for (const QVariantMap &line : read.lines) {
        readNames.append(line.value(QStringLiteral("name")).toString());
        readTypes.append(line.value(QStringLiteral("lineType")).toInt());
        // Longitude first in the map; the elevation is left out.
        QCOMPARE(line.value(QStringLiteral("a.lat")).toDouble(), 52.25);
        QCOMPARE(line.value(QStringLiteral("a.long")).toDouble(), -1.5);
        QCOMPARE(line.value(QStringLiteral("b.lat")).toDouble(), 52.5);
        QCOMPARE(line.value(QStringLiteral("b.long")).toDouble(), -1.25);
    }
    QCOMPARE(readNames, names);
    QCOMPARE(readTypes, types);
    QCOMPARE(!read.fault.isEmpty(), fault);
    // Holds for the broken rows too: a fault in the text is reported through fault alone.
    QVERIFY(read.unreadable.isEmpty());
}

namespace {

// A configuration with one track holding one custom line, open in the presenter.
void openWithATrack(ConfigurationPresenter &presenter)
{
    // Each call builds a new document with the same content, so a second call replaces the open
    // configuration by an equal but separate one.
    auto document = std::make_shared<api::DashFunctionConfig>();
    api::Location *track = document->mutable_location()->add_locations();
    track->set_name("Home");
    track->add_lines()->set_name("Old line");
    presenter.setBinaryConfiguration(document);
    presenter.setActive(true);
}

// Reads the document anew at each call, which lets QTRY_COMPARE poll it. The cast is unchecked and
// the index fixed, so a display configuration with at least one track must be open.
QStringList lineNames(ConfigurationPresenter &presenter)
{
    QStringList names;
    for (const api::GeoLine &line : static_cast<const api::DashFunctionConfig *>(
                                         presenter.functionConfiguration().get())
                                         ->location()
                                         .locations(0)
                                         .lines())
        names.append(QString::fromStdString(line.name()));
    return names;
}

}

void TestTrackMapLines::importReplacesTheTracksLinesInOneStep()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("track.geojson"));
    {
        // The inner block closes the file, and so flushes it, before the import opens it.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(map({ lineFeature("start"), lineFeature("sector 1") }));
    }
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    LogCapture log;
    openWithATrack(presenter);
    presenter.importTrackLines(nullptr, QStringLiteral("location.locations[0]"), QUrl::fromLocalFile(file));
    // The stage text is set by the time the call returns and is cleared once the read has ended,
    // which makes it the sign to wait for.
    QVERIFY(!presenter.fileReadStage().isEmpty());
    QTRY_VERIFY(presenter.fileReadStage().isEmpty());
    QTRY_COMPARE(lineNames(presenter), (QStringList { "start", "sector 1" }));
    QCOMPARE(log.userFailures(), QStringList());
    // A single undo brings back the old line and removes both new ones, so the removal and the two
    // additions form one step.
    presenter.undo(nullptr);
    QCOMPARE(lineNames(presenter), QStringList { "Old line" });

    // A map that stops making sense keeps what came before, and says why.
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(map({ lineFeature("start"), R"({"type":"Feature"})" }));
    }
    // The track holds "Old line" again after the undo, so a result of just "start" can come only
    // from this second import.
    presenter.importTrackLines(nullptr, QStringLiteral("location.locations[0]"), QUrl::fromLocalFile(file));
    QTRY_VERIFY(presenter.fileReadStage().isEmpty());
    QTRY_COMPARE(lineNames(presenter), QStringList { "start" });
    // The first import logged no failure, so the count of one belongs to this one. Only the start
    // of the message is compared next.
    QTRY_COMPARE(log.userFailures().size(), 1);
    QVERIFY2(log.userFailures().first().startsWith(QStringLiteral("track.geojson was not imported whole: a feature has no geometry. The track keeps")),
             qPrintable(log.userFailures().first()));
    QVERIFY(log.contains(QStringLiteral("Failed to parse GeoJSON: a feature has no geometry")));
}

void TestTrackMapLines::importChangesNothingItCannotRead()
{
    QTemporaryDir folder;
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    LogCapture log;
    openWithATrack(presenter);
    // The serialized bytes are compared at the end, so a change anywhere in the document would
    // show, not only one in the track's lines.
    const std::string before = presenter.functionConfiguration()->SerializeAsString();
    presenter.importTrackLines(nullptr, QStringLiteral("location.locations[0]"),
                               QUrl::fromLocalFile(folder.filePath(QStringLiteral("gone.geojson"))));
    // The stage must be cleared after a failed read as well, or the presenter would look busy for
    // good.
    QTRY_VERIFY(presenter.fileReadStage().isEmpty());
    QTRY_COMPARE(log.userFailures().size(), 1);
    QVERIFY2(log.userFailures().first().startsWith(QStringLiteral("gone.geojson was not imported: ")),
             qPrintable(log.userFailures().first()));
    QCOMPARE(presenter.functionConfiguration()->SerializeAsString(), before);
}

void TestTrackMapLines::importLandsOnlyInTheDocumentItWasStartedFor()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("held.geojson"));
    // The gate stands at the path in place of a plain file and holds the reader until release()
    // hands it the content.
    FifoGate gate(file);
    QVERIFY(gate.isValid());
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    LogCapture log;
    openWithATrack(presenter);
    presenter.importTrackLines(nullptr, QStringLiteral("location.locations[0]"), QUrl::fromLocalFile(file));
    // Without this wait the document could be replaced before the read had begun, and the test
    // would not show an import caught midway.
    QVERIFY(gate.waitUntilOpened());
    // Another configuration, with a track of its own at the same place, takes this one's place.
    openWithATrack(presenter);
    // Both documents hold the same track at the same path, so neither the path nor the content can
    // tell them apart.
    const std::string other = presenter.functionConfiguration()->SerializeAsString();
    // The map is valid and would turn "Old line" into "start" if it landed, so an unchanged
    // document proves that the import was dropped.
    QVERIFY(gate.release(map({ lineFeature("start") })));
    QTRY_VERIFY(presenter.fileReadStage().isEmpty());
    QTRY_COMPARE(log.userFailures().size(), 1);
    QCOMPARE(log.userFailures().first(),
             QStringLiteral("held.geojson was not imported: the configuration open when it started "
                            "was replaced by another before it finished."));
    QCOMPARE(presenter.functionConfiguration()->SerializeAsString(), other);
}

// The generated moc source is included below because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(TestTrackMapLines)
#include "tst_trackmaplines.moc"
