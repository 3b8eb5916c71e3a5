/*
 * Checks exporting screens and layers to package files, importing them again, removing unused
 * fonts and copying images, all through DevicePresenter. A Rig joins a configuration, a device
 * file cache and the presenter; a test acts on the presenter, then compares the document, the
 * cache folders and the captured log. Exports are unpacked to tar and read by the tar and protoc
 * programs, so an error shared by writer and reader cannot hide. Imports finish in the event loop,
 * so tests go through the Rig's waiting helpers. Failure tests also check that document, cache and
 * sync state are as before.
 */
#include "archivelimits.h"
#include "assetsamples.h"
#include "channelmanager.h"
#include "collectionsfixture.h"
#include "communications.h"
#include "configrules.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "devicepresenter.h"
#include "filepermissions.h"
#include "filesizelimit.h"
#include "logcapture.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "packagebomb.h"
#include "packager.h"
#include "protobufreflection.h"
#include "sampleconfig.h"
#include "rawfile.h"
#include "rawtar.h"
#include "tarwriter.h"
#include "undorecord.h"

#include <google/protobuf/util/message_differencer.h>

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::LogCapture;
using TestSupport::readRaw;
using TestSupport::writeRaw;

namespace {

// A screen that shows layer 5 and, through it, layer 3 (which stands before it in the list);
// layer 9 is not shown. Images are used more than once and by every image gauge kind.
const char *const sourceConfig = R"({
  "productString": "vxa",
  "serial": { "decodeMode": 1 },
  "screens": {
    "screenConfigs": [ { "name": "Race", "gaugeConfigs": [
      { "type": "Image", "imageConfig": { "fileName": "dial.png" } },
      { "type": "Image", "imageConfig": { "fileName": "dial.png" } },
      { "type": "MultiImage", "multiImageConfig": { "images": [
          { "fileName": "lamp-off.png" }, { "fileName": "dial.png" }, { "fileName": "" } ] } },
      { "type": "Value", "valueConfig": { "font": "digits.ttf" } },
      { "type": "Bar", "valueConfig": { "font": "unused-by-bars.ttf" } },
      { "type": "LayerGroup", "layerGroupConfig": { "layerConfigs": [ { "layerId": 5 } ] } }
    ] } ],
    "layers": [
      { "layerId": 3, "name": "Inner", "gaugeConfigs": [
        { "type": "CroppedImage", "croppedImageConfig": { "fileName": "needle.png" } },
        { "type": "Text", "textConfig": { "font": "label.ttf" } } ] },
      { "layerId": 9, "name": "Unused", "gaugeConfigs": [
        { "type": "Image", "imageConfig": { "fileName": "unused.png" } } ] },
      { "layerId": 5, "name": "Outer", "gaugeConfigs": [
        { "type": "CroppedCircularImage", "croppedCircularImageConfig": { "fileName": "ring.png" } },
        { "type": "LayerGroup", "layerGroupConfig": { "layerConfigs": [ { "layerId": 3 } ] } } ] }
    ]
  }
})";

// The configuration the export goes into: its ids 3 and 5 are taken by other layers.
const char *const targetConfig = R"({
  "screens": {
    "screenConfigs": [ { "name": "Home" } ],
    "layers": [ { "layerId": 3, "name": "Base" }, { "layerId": 5, "name": "Other" } ]
  }
})";

// Holds two files that an export must leave behind: unused.png belongs to layer 9, which no screen
// shows, and unused-by-bars.ttf is named by a Bar gauge, whose font setting does not count as a
// use.
const QStringList sourceAssets = { "images/dial.png",  "images/lamp-off.png", "images/needle.png",
                                   "images/ring.png",  "images/unused.png",   "fonts/digits.ttf",
                                   "fonts/label.ttf",  "fonts/unused-by-bars.ttf" };

// The bytes depend on the name, so a file stored under the wrong name shows up as a content
// difference. Tests call this again with the same name to get the expected bytes instead of
// keeping a copy.
QByteArray assetBytes(const QString &name)
{
    return TestSupport::sampleAsset(name, "content of " + name.toUtf8());
}

/// The presenter with a configuration and a device file cache; the display is never contacted.
struct Rig
{
    // The files are written before the configuration is set, so the cache already holds what the
    // document names when the presenter first acts on it. Passing an empty list gives a cache
    // without assets, which import tests use to see exactly what an import adds.
    explicit Rig(const char *json = sourceConfig, const QStringList &assets = sourceAssets)
        : channels(QStringLiteral("display_"), QStringLiteral("en_GB")),
          config(&channels, QStringLiteral("api"), api::EnumReflectionAnchor_descriptor()),
          device(nullptr, &config, &comms, &collections.files, &channels)
    {
        for (const QString &name : assets)
            collections.device.writeFile(name, assetBytes(name));
        config.setBinaryConfiguration(TestSupport::dashConfig(json));
        config.setActive(true);
    }

    // Gives the live document, not a copy: a later import shows through the same reference, and a
    // test that wants the earlier state must copy the message first. The cast yields null for
    // another message type and is dereferenced at once, so call this only while a dash
    // configuration is open.
    const api::DashFunctionConfig &doc() const
    {
        return *dynamic_cast<const api::DashFunctionConfig *>(config.functionConfiguration().get());
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    QUrl url(const QString &name) const { return QUrl::fromLocalFile(path(name)); }

    /// Imports as the page does, and waits until the file is read and the import done or
    /// refused.
    void importScreen(const QUrl &file)
    {
        device.importScreen(file);
        // The import goes on after the call returns, so this runs the event loop until the stage
        // text is empty. QTRY_VERIFY returns from this helper alone when it times out; the calling
        // test still runs on, with the failure recorded.
        QTRY_VERIFY(device.archiveStage().isEmpty());
    }
    void importLayer(const QUrl &file)
    {
        device.importLayer(file);
        QTRY_VERIFY(device.archiveStage().isEmpty());
    }

    // Holds the exported and damaged files of one test and is deleted with the Rig. An export that
    // a second Rig is to import must therefore lie in a folder of its own.
    QTemporaryDir dir;
    // The order of these members matters. The presenter keeps pointers to the collections,
    // channels, configuration and communications, so it is declared last: it is built after them
    // and destroyed before them.
    Collections collections;
    ChannelManager channels;
    ConfigurationPresenter config;
    communications comms;
    DevicePresenter device;
};

/// Runs a program and gives its standard output; fails the test when it does not succeed.
QByteArray run(const QString &program, const QStringList &arguments, const QByteArray &input = {})
{
    // The input is written at once and the channel closed, because a program reading standard
    // input, such as protoc, waits for its end before it answers. A program that cannot be
    // started, exits with an error or takes more than 30 seconds gives the marker text, which then
    // fails the caller's comparison.
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError();
        return "<failed>";
    }
    return process.readAllStandardOutput();
}

/// The tar archive inside an export file, written where GNU tar can read it.
QString unpackToTar(const QString &exportPath, const QString &tarPath)
{
    // An empty path means that unpacking or writing failed. Callers check for it before they run
    // tar, which would otherwise report a less telling error.
    const UnpackedFile unpacked = Packager::unpackFile(exportPath);
    return unpacked.ok && writeRaw(tarPath, unpacked.data) ? tarPath : QString();
}

// Turns a binary message into protoc's text form. protoc works from the .proto file and not from
// the generated classes linked in here, so it also proves that the bytes fit the published message
// definition. The type is the full name with its package, such as api.ExportedScreen.
QByteArray decode(const char *type, const QByteArray &bytes)
{
    const QString protoDir = QStringLiteral(PROTO_DIR);
    return run(QStringLiteral("protoc"),
               { QStringLiteral("--decode=") + QLatin1String(type),
                 QStringLiteral("--proto_path=") + protoDir,
                 protoDir + QStringLiteral("/messages.proto") },
               bytes);
}

// Keeps document order, so a comparison checks both the ids given and the place where imported
// layers were put.
QList<int> layerIds(const api::DashFunctionConfig &doc)
{
    QList<int> ids;
    for (const api::Layer &layer : doc.screens().layers())
        ids.append(layer.layerid());
    return ids;
}

// A template because the gauges of a screen and those of a layer are both passed in. A gauge
// without a layer group reads as an empty default group and adds nothing, so no check of the gauge
// type is needed.
template<typename Gauges>
QList<int> references(const Gauges &gauges)
{
    QList<int> ids;
    for (const api::GaugeConfig &gauge : gauges) {
        for (const api::LayerConfig &layer : gauge.layergroupconfig().layerconfigs())
            ids.append(layer.layerid());
    }
    return ids;
}

}

// Qt Test runs the private slots as tests in the order declared, after initTestCase. A slot ending
// in _data is not a test itself: it fills the table for the slot of the same name, which then runs
// once for each row.
class TestDeviceAssets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void screenExportReadByIndependentTools();
    void layerExportReadByIndependentTools();
    void exportFailures_data();
    void exportFailures();
    void unreadableAssetFailsTheExport_data();
    void unreadableAssetFailsTheExport();
    void layerIdsNextToTheLargest();
    void screenImportedTwice();
    void layerImportedThreeTimes();
    void importedLayerGroupsKeepOneDefault_data();
    void importedLayerGroupsKeepOneDefault();
    void importStaysUnsyncedUntilWritten();
    void damagedImports_data();
    void damagedImports();
    void unusableAssetNames();
    void assetThatCannotBeStoredFailsTheImport_data();
    void assetThatCannotBeStoredFailsTheImport();
    void removeUnreferencedFonts();
    void imageCopies_data();
    void imageCopies();
};

void TestDeviceAssets::initTestCase()
{
    // Must come before the first Rig: from here on QStandardPaths gives test locations, so
    // settings and caches of the person running the tests are left alone.
    QStandardPaths::setTestModeEnabled(true);
}

// Follows one export through three readers: tar for the entry list and asset bytes, the generated
// classes for an exact comparison with the document, and protoc for the text form.
void TestDeviceAssets::screenExportReadByIndependentTools()
{
    Rig rig;
    LogCapture log;
    rig.device.exportScreen(QStringLiteral("screens.screenConfigs[0]"),
                            rig.url(QStringLiteral("race.vxscreen")));
    QVERIFY(log.contains(QStringLiteral("Screen Export Complete")));

    const QString tar = unpackToTar(rig.path("race.vxscreen"), rig.path("race.tar"));
    QVERIFY(!tar.isEmpty());
    // Document first, then the images and the fonts, each once and in byte order.
    QCOMPARE(run("tar", { "-tf", tar }).split('\n'),
             QByteArray("screen.bin\n"
                        "assets/images/dial.png\nassets/images/lamp-off.png\n"
                        "assets/images/needle.png\nassets/images/ring.png\n"
                        "assets/fonts/digits.ttf\nassets/fonts/label.ttf\n")
                     .split('\n'));
    // One image and one font stand for the rest. The needle is named only by layer 3, which the
    // screen reaches through layer 5, so its presence also proves that nested layer groups are
    // followed.
    for (const char *asset : { "images/needle.png", "fonts/digits.ttf" })
        QCOMPARE(run("tar", { "-xOf", tar, QStringLiteral("assets/") + asset }),
                 assetBytes(QString::fromLatin1(asset)));

    // With -O tar writes the entry to standard output, so nothing is unpacked to disk and the
    // bytes can be parsed directly.
    const QByteArray screenBin = run("tar", { "-xOf", tar, "screen.bin" });
    api::ExportedScreen exported;
    QVERIFY(exported.ParseFromArray(screenBin.constData(), int(screenBin.size())));
    // The screen and the serial settings must travel unchanged. Layer ids are not rewritten on
    // export; a clash is settled by the import, which knows the ids already taken there.
    QVERIFY(google::protobuf::util::MessageDifferencer::Equals(
            exported.screenconfig(), rig.doc().screens().screenconfigs(0)));
    QVERIFY(google::protobuf::util::MessageDifferencer::Equals(exported.serial(),
                                                               rig.doc().serial()));
    const QByteArray text = decode("api.ExportedScreen", screenBin);
    // The layers in configuration order, the unused one left behind; the names the tool reads.
    QVERIFY2(text.indexOf("name: \"Inner\"") >= 0 && text.indexOf("name: \"Outer\"") >
                     text.indexOf("name: \"Inner\""),
             text.constData());
    QVERIFY(!text.contains("Unused"));
    for (const char *line : { "images: \"dial.png\"", "images: \"lamp-off.png\"",
                              "images: \"needle.png\"", "images: \"ring.png\"",
                              "fonts: \"digits.ttf\"", "fonts: \"label.ttf\"",
                              "decodeMode: SerialDecodeNEMAGps" })
        QVERIFY2(text.contains(line), line);
    // The dial image is used three times but listed once, giving 4 images and not 6. The colon
    // matters: protoc prints the images of the MultiImage gauge as nested messages, "images {",
    // which this count must not include.
    QCOMPARE(text.count("images:"), 4);
    QCOMPARE(text.count("fonts:"), 2);
}

void TestDeviceAssets::layerExportReadByIndependentTools()
{
    Rig rig;
    LogCapture log;
    // The index is the place in the list and not the layer id: layers[2] is Outer, whose id is 5.
    rig.device.exportLayer(QStringLiteral("screens.layers[2]"),
                           rig.url(QStringLiteral("outer.vxlayer")));
    QVERIFY(log.contains(QStringLiteral("Layer Export Complete")));

    const QString tar = unpackToTar(rig.path("outer.vxlayer"), rig.path("outer.tar"));
    QVERIFY(!tar.isEmpty());
    // A layer takes no other layer along, so nothing of layer 3 travels.
    QCOMPARE(run("tar", { "-tf", tar }), QByteArray("layer.bin\nassets/images/ring.png\n"));
    const QByteArray text = decode("api.ExportedLayer", run("tar", { "-xOf", tar, "layer.bin" }));
    QVERIFY2(text.contains("name: \"Outer\"") && text.contains("layerId: 5") &&
                     text.contains("images: \"ring.png\"") && !text.contains("fonts:"),
             text.constData());
}

// The first three rows give a path of the wrong kind or past the end, the next two a missing
// folder, and the rest depend on the obstacle. The reason in brackets is the system's own error
// text, so these rows expect an English locale on a POSIX system.
void TestDeviceAssets::exportFailures_data()
{
    QTest::addColumn<bool>("screen");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("target");
    // What stands in the way besides the path: "" nothing, "read-only" a folder that cannot be
    // written, "full" a disk that takes no more (a file size limit), "closed" no configuration.
    QTest::addColumn<QString>("obstacle");
    // What the user is told; %1 is the target's path.
    QTest::addColumn<QString>("told");

    QTest::newRow("layer as screen")
            << true << "screens.layers[0]" << "x.vxscreen" << ""
            << "Screen Export Failed: the screen is not in the configuration";
    QTest::newRow("no such screen")
            << true << "screens.screenConfigs[4]" << "x.vxscreen" << ""
            << "Screen Export Failed: the screen is not in the configuration";
    QTest::newRow("screen as layer")
            << false << "screens.screenConfigs[0]" << "x.vxlayer" << ""
            << "Layer Export Failed: the layer is not in the configuration";
    QTest::newRow("screen into a folder not there")
            << true << "screens.screenConfigs[0]" << "missing/folder/x.vxscreen" << ""
            << "Screen Export Failed: %1 could not be written (No such file or directory)";
    QTest::newRow("layer into a folder not there")
            << false << "screens.layers[0]" << "missing/folder/x.vxlayer" << ""
            << "Layer Export Failed: %1 could not be written (No such file or directory)";
    QTest::newRow("screen into a folder that cannot be written")
            << true << "screens.screenConfigs[0]" << "x.vxscreen" << "read-only"
            << "Screen Export Failed: %1 could not be written (Permission denied)";
    QTest::newRow("layer onto a full disk")
            << false << "screens.layers[0]" << "x.vxlayer" << "full"
            << "Layer Export Failed: %1 could not be written (File too large)";
    QTest::newRow("screen, no configuration open")
            << true << "screens.screenConfigs[0]" << "x.vxscreen" << "closed"
            << "Screen Export Failed: no configuration is open";
    QTest::newRow("layer, no configuration open")
            << false << "screens.layers[0]" << "x.vxlayer" << "closed"
            << "Layer Export Failed: no configuration is open";
}

void TestDeviceAssets::exportFailures()
{
    QFETCH(bool, screen);
    QFETCH(QString, path);
    QFETCH(QString, target);
    QFETCH(QString, obstacle);
    QFETCH(QString, told);

    Rig rig;
    // Closed before the log capture starts, so that messages from closing are not taken for
    // messages of the export.
    if (obstacle == "closed")
        rig.config.close();
    LogCapture log;
    {
        // Both guards live in this block, so their effect ends before the checks below. They are
        // pointers because only some rows need them.
        std::unique_ptr<TestSupport::ScopedFilePermissionChecks> permissions;
        if (obstacle == "read-only") {
            permissions = std::make_unique<TestSupport::ScopedFilePermissionChecks>();
            // Without the write right no new entry can be made in the folder, while reading and
            // entering it still work. That makes creating the file the step that fails.
            QVERIFY(QFile::setPermissions(rig.dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        }
        std::unique_ptr<TestSupport::FileSizeLimit> limit;
        if (obstacle == "full") {
            // 64 bytes is less than any package of these layers needs, so the file can be created
            // but not finished. This tests the failure in the middle of writing, where a partial
            // file could be left behind.
            limit = std::make_unique<TestSupport::FileSizeLimit>(rlim_t(64));
            QVERIFY(limit->active());
        }
        if (screen)
            rig.device.exportScreen(path, rig.url(target));
        else
            rig.device.exportLayer(path, rig.url(target));
        // Done for every row, as it changes nothing where the folder was writable. Without it the
        // temporary folder could keep rights that get in the way of its clean-up.
        QVERIFY(QFile::setPermissions(rig.dir.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    // Only a failure of the file names it.
    const QString expected = told.contains(QLatin1String("%1")) ? told.arg(rig.path(target)) : told;
    // Comparing the whole list proves that the user is told once, and not once by the writer and
    // again by the presenter.
    QCOMPARE(log.userFailures(), QStringList { expected });
    QVERIFY(!log.contains(QStringLiteral("Export Complete")));
    QVERIFY(!QFileInfo::exists(rig.path(target)));
    // Hidden files are listed too, so a temporary file left beside the target would be found even
    // if its name starts with a dot.
    QCOMPARE(QDir(rig.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestDeviceAssets::unreadableAssetFailsTheExport_data()
{
    QTest::addColumn<bool>("screen");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("asset");
    QTest::addColumn<QString>("message");
    // needle.png is reached only through two layer groups, screen to Outer to Inner, so this row
    // also covers a failure deep in the collecting of assets.
    QTest::newRow("screen, an image") << true << "screens.screenConfigs[0]" << "images/needle.png"
                                      << "Screen Export Failed";
    QTest::newRow("screen, a font") << true << "screens.screenConfigs[0]" << "fonts/digits.ttf"
                                    << "Screen Export Failed";
    QTest::newRow("layer, an image") << false << "screens.layers[2]" << "images/ring.png"
                                     << "Layer Export Failed";
}

void TestDeviceAssets::unreadableAssetFailsTheExport()
{
    QFETCH(bool, screen);
    QFETCH(QString, path);
    QFETCH(QString, asset);
    QFETCH(QString, message);
    Rig rig;
    const QString target = rig.path(screen ? "x.vxscreen" : "x.vxlayer");
    // An export already stands at the target. The final check wants these bytes back, so a failed
    // export may neither empty nor replace the file it was to overwrite.
    QVERIFY(writeRaw(target, "the user's earlier export"));
    // An empty entry would pass for the file, and an import would put it in a cache.
    const QString file = rig.collections.device.baseFolder() + u'/' + asset;
    QVERIFY(QFile::setPermissions(file, QFileDevice::Permissions()));
    LogCapture log;
    {
        // Takes effect only within this block. The check that follows guards the test itself: for
        // a user whom file rights do not stop, the export would succeed and the row would prove
        // nothing.
        TestSupport::ScopedFilePermissionChecks asUser;
        QVERIFY2(!QFile(file).open(QIODevice::ReadOnly), "the asset is still readable");
        if (screen)
            rig.device.exportScreen(path, QUrl::fromLocalFile(target));
        else
            rig.device.exportLayer(path, QUrl::fromLocalFile(target));
    }
    // Rights are given back before the checks, since a failing check returns from the test at
    // once.
    QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // Two messages are expected: this one names the asset that stopped the export, the next says
    // which export failed.
    QVERIFY2(log.userFailures().contains(QStringLiteral("The export was not saved: a device file "
                                                        "cannot be read: ")
                                         + asset),
             qPrintable(log.lines().join(u'\n')));
    QVERIFY(log.contains(message));
    QVERIFY(!log.contains(QStringLiteral("Export Complete")));
    QCOMPARE(readRaw(target), QByteArray("the user's earlier export"));
}

void TestDeviceAssets::layerIdsNextToTheLargest()
{
    // Outlives the source Rig, whose own folder is deleted at the end of the block below.
    QTemporaryDir files;
    const QString exported = files.filePath(QStringLiteral("inner.vxlayer"));
    {
        Rig source;
        source.device.exportLayer(QStringLiteral("screens.layers[0]"),
                                  QUrl::fromLocalFile(exported));
    }
    // The largest id an id can be is taken: a clashing layer takes the lowest free id instead
    // of one past it.
    Rig rig(R"({ "screens": { "layers": [ { "layerId": 3, "name": "Base" },
                                           { "layerId": 2147483647, "name": "Last" },
                                           { "layerId": 1, "name": "First" } ] } })",
            {});
    rig.importLayer(QUrl::fromLocalFile(exported));
    rig.importLayer(QUrl::fromLocalFile(exported));
    // The imported layer has id 3 both times, and 3 is taken. One more than the largest would
    // overflow a 32-bit id, so the search starts low: the first import passes 1 and takes 2, the
    // second finds 1, 2 and 3 taken and takes 4.
    QCOMPARE(layerIds(rig.doc()), (QList<int> { 3, 2147483647, 1, 2, 4 }));
}

void TestDeviceAssets::screenImportedTwice()
{
    QTemporaryDir files;
    const QString exported = files.filePath(QStringLiteral("race.vxscreen"));
    {
        Rig source;
        source.device.exportScreen(QStringLiteral("screens.screenConfigs[0]"),
                                   QUrl::fromLocalFile(exported));
    }
    // The target has its own dial image under the same name; it is kept.
    Rig rig(targetConfig, { QStringLiteral("images/dial.png") });
    // Replaces the sample bytes, which equal those in the export. With equal bytes the test could
    // not tell a kept file from an overwritten one.
    QVERIFY(rig.collections.device.writeFile(QStringLiteral("images/dial.png"), "target's dial"));
    // Starts from an empty undo list, so that the later check for no undo records speaks of the
    // import alone.
    rig.config.clearUndoStack();
    QSignalSpy changed(rig.config.root(), &ConfigRoot::dataChanged);
    QSignalSpy sync(&rig.device, &DevicePresenter::syncChanged);

    LogCapture first;
    rig.importScreen(QUrl::fromLocalFile(exported));
    // Refers to the live document, so the same name serves for the checks after the second import.
    const api::Screens &screens = rig.doc().screens();
    QCOMPARE(screens.screenconfigs_size(), 2);
    QCOMPARE(screens.screenconfigs(1).name(), std::string("Race"));
    // Inner clashed with id 3 and became 6 (one more than the largest id, 5); Outer clashed
    // with 5 and became 7. Every reference follows.
    QCOMPARE(layerIds(rig.doc()), (QList<int> { 3, 5, 6, 7 }));
    QCOMPARE(screens.layers(2).name(), std::string("Inner"));
    QCOMPARE(screens.layers(3).name(), std::string("Outer"));
    QCOMPARE(references(screens.screenconfigs(1).gaugeconfigs()), QList<int> { 7 });
    QCOMPARE(references(screens.layers(3).gaugeconfigs()), QList<int> { 6 });
    QVERIFY(first.contains(QStringLiteral("Updating layer reference:")));
    QVERIFY(first.contains(QStringLiteral("Asset already exists")));
    // The "?" stands for a file that is missing, so that case fails as a plain difference in
    // content.
    QCOMPARE(rig.collections.device.loadFile(QStringLiteral("images/dial.png")).value_or("?"),
             QByteArray("target's dial"));
    QCOMPARE(rig.collections.device.loadFile(QStringLiteral("fonts/label.ttf")).value_or("?"),
             assetBytes(QStringLiteral("fonts/label.ttf")));
    QVERIFY(!changed.isEmpty());
    // The change is reported for the whole screens branch, because an import touches both the
    // screen list and the layer list.
    QCOMPARE(changed.last().at(0).toString(), QStringLiteral("screens"));
    QVERIFY(!rig.device.sync());
    // An import is no edit: nothing to undo.
    QVERIFY(rig.config.undoRecords(QString()).isEmpty());

    LogCapture second;
    // Taken after the first import stored its assets. Comparing it with the cache later shows that
    // the second import neither added nor changed a file.
    const QMap<QString, QByteArray> cacheBefore = rig.collections.cache();
    rig.importScreen(QUrl::fromLocalFile(exported));
    QCOMPARE(screens.screenconfigs_size(), 3);
    // Both layers exist by name now: skipped, and the new screen points at the same-named ones.
    QCOMPARE(layerIds(rig.doc()), (QList<int> { 3, 5, 6, 7 }));
    QVERIFY(second.contains(QStringLiteral("Skipping layer")));
    // The file still says 5 for Outer. The layer is skipped, yet its reference must be translated
    // to 7, the id of the Outer already here; left at 5 it would show the layer named Other.
    QCOMPARE(references(screens.screenconfigs(2).gaugeconfigs()), QList<int> { 7 });
    QVERIFY(!second.contains(QStringLiteral("Asset added")));
    QCOMPARE(rig.collections.cache(), cacheBefore);
}

// A layer import differs from a screen import when the name is taken: the user asked for this
// layer, so it is added again under a new name instead of being skipped.
void TestDeviceAssets::layerImportedThreeTimes()
{
    QTemporaryDir files;
    const QString exported = files.filePath(QStringLiteral("inner.vxlayer"));
    {
        Rig source;
        source.device.exportLayer(QStringLiteral("screens.layers[0]"),
                                  QUrl::fromLocalFile(exported));
    }
    Rig rig(targetConfig, {});
    LogCapture log;
    for (int i = 0; i < 3; ++i)
        rig.importLayer(QUrl::fromLocalFile(exported));

    // Id 3 is taken each time, so the next id is one more than the largest: 5 gives 6, then 7,
    // then 8.
    QCOMPARE(layerIds(rig.doc()), (QList<int> { 3, 5, 6, 7, 8 }));
    QStringList names;
    for (const api::Layer &layer : rig.doc().screens().layers())
        names.append(QString::fromStdString(layer.name()));
    QCOMPARE(names, (QStringList { "Base", "Other", "Inner", "Inner (1)", "Inner (2)" }));
    QVERIFY(log.contains(QStringLiteral("Renamed layer from")));
    QVERIFY(log.contains(QStringLiteral("Updated layer ID from")));
    QCOMPARE(log.lines().filter(QStringLiteral("Layer Import Complete")).size(), 3);
    // The assets come along with the layer although the target's cache was empty; on the later
    // imports the file is already there.
    QCOMPARE(rig.collections.device.loadFile(QStringLiteral("images/needle.png")).value_or("?"),
             assetBytes(QStringLiteral("images/needle.png")));
    QVERIFY(!rig.device.sync());
}

void TestDeviceAssets::importedLayerGroupsKeepOneDefault_data()
{
    QTest::addColumn<bool>("screen");
    QTest::addColumn<QString>("group");
    // targetConfig has one screen and two layers, so the imported ones stand at screenConfigs[1]
    // and layers[2]. A change to targetConfig must be followed in these paths.
    QTest::newRow("Import Screen") << true
                                   << "screens.screenConfigs[1].gaugeConfigs[0].layerGroupConfig";
    QTest::newRow("Import Layer") << false << "screens.layers[2].gaugeConfigs[0].layerGroupConfig";
}

// A file whose layer group has two Default layers, as another program may write it: the import
// keeps the first, and the page has nothing to show as a problem.
void TestDeviceAssets::importedLayerGroupsKeepOneDefault()
{
    QFETCH(bool, screen);
    QFETCH(QString, group);
    // The groups name ids 3 and 5, which have no layers here but do exist in targetConfig as Base
    // and Other. The layer's own id, 1, is free there.
    const char *const twoDefaults = R"({ "screens": {
      "screenConfigs": [ { "name": "Race", "gaugeConfigs": [ { "type": "LayerGroup",
        "layerGroupConfig": { "layerConfigs": [ { "layerId": 3, "isDefaultLayer": true },
                                                { "layerId": 5, "isDefaultLayer": true } ] } } ] } ],
      "layers": [ { "layerId": 1, "name": "Grouped", "gaugeConfigs": [ { "type": "LayerGroup",
        "layerGroupConfig": { "layerConfigs": [ { "layerId": 3, "isDefaultLayer": true },
                                                { "layerId": 5, "isDefaultLayer": true } ] } } ] } ] } })";
    QTemporaryDir files;
    const QString exported = files.filePath(screen ? QStringLiteral("race.vxscreen")
                                                   : QStringLiteral("grouped.vxlayer"));
    {
        Rig source(twoDefaults, {});
        if (screen)
            source.device.exportScreen(QStringLiteral("screens.screenConfigs[0]"),
                                       QUrl::fromLocalFile(exported));
        else
            source.device.exportLayer(QStringLiteral("screens.layers[0]"),
                                      QUrl::fromLocalFile(exported));
    }
    Rig rig(targetConfig, {});
    if (screen)
        rig.importScreen(QUrl::fromLocalFile(exported));
    else
        rig.importLayer(QUrl::fromLocalFile(exported));
    const google::protobuf::Message &document = *rig.config.root()->message();
    // Both entries must stay. Only the second flag is cleared, so no layer is lost from the group
    // when the rule of one default is enforced.
    QCOMPARE(ProtobufReflection::readValue(document, group + ".layerConfigs").toList().size(), 2);
    QCOMPARE(ProtobufReflection::readValue(document, group + ".layerConfigs[0].isDefaultLayer").toBool(), true);
    QCOMPARE(ProtobufReflection::readValue(document, group + ".layerConfigs[1].isDefaultLayer").toBool(), false);
    QCOMPARE(ConfigRules::problems(document, { group }).size(), 0);
}

void TestDeviceAssets::importStaysUnsyncedUntilWritten()
{
    QTemporaryDir files;
    const QString exported = files.filePath(QStringLiteral("inner.vxlayer"));
    {
        Rig source;
        source.device.exportLayer(QStringLiteral("screens.layers[0]"),
                                  QUrl::fromLocalFile(exported));
    }
    Rig rig(targetConfig, {});
    // The display holds the configuration and its settings.
    emit rig.comms.configurationAndImagesReceived(true);
    // The checks below want sync to be false, which means something only if it was true before the
    // import.
    QVERIFY(rig.device.sync());

    rig.importLayer(QUrl::fromLocalFile(exported));
    QVERIFY(!rig.device.sync());
    // Reading the display's settings again says nothing about the imported layer, which the
    // display still lacks.
    emit rig.comms.deviceConfigReceived(std::make_shared<api::DashDeviceConfig>());
    QVERIFY(!rig.device.sync());
}

void TestDeviceAssets::damagedImports_data()
{
    // What the file holds: these bytes ("raw"), a package around them ("package"), or a package
    // that unpacks to them followed by "zeros" zero bytes ("bomb").
    QTest::addColumn<bool>("screen");
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("zeros");
    QTest::addColumn<QString>("logged"); // in the log
    QTest::addColumn<QString>("told"); // to the user; %1: the file

    using TestSupport::rawTarEnd;
    using TestSupport::rawTarEntry;
    using TestSupport::rawTarHeader;
    // A sound asset placed beside the broken parts. The test later wants an empty cache, so this
    // file shows whether assets are stored before the document is found to be usable.
    const QByteArray asset = rawTarEntry("assets/images/new.png", "png");
    QTest::newRow("not a package") << true << QByteArray("plain bytes") << "raw" << qint64(0)
                                   << "Attemping to open a tampered with file"
                                   << "Failed to import screen";
    QTest::newRow("layer not a package") << false << QByteArray() << "raw" << qint64(0)
                                         << "Attemping to open a tampered with file"
                                         << "Failed to import layer";
    // In the protobuf encoding a byte with its top bit set asks for another one to follow. Four
    // such bytes are a number that never ends, so parsing must fail.
    QTest::newRow("damaged screen document")
            << true << rawTarEntry("screen.bin", "\xff\xff\xff\xff") + asset + rawTarEnd()
            << "package" << qint64(0) << "Failed to parse screen data"
            << "Failed to import screen";
    // A missing document is reported like a damaged one. An empty message would parse without
    // error, so absence has to be told apart from an empty entry.
    QTest::newRow("missing layer document") << false << asset + rawTarEnd() << "package"
                                            << qint64(0) << "Failed to parse layer data"
                                            << "Failed to import layer";
    QTest::newRow("layer document in a screen file")
            << true << rawTarEntry("layer.bin", "") + asset + rawTarEnd() << "package" << qint64(0)
            << "Failed to parse screen data"
            << "Failed to import screen";
    // Just the header is real; the content it announces comes from the zeros. The 1024 extra bytes
    // are the two zero blocks of 512 that end a tar archive, so the archive is well formed and its
    // size is the one thing against it.
    QTest::newRow("screen file past what a display holds")
            << true
            << rawTarEntry("screen.bin", "") +
                    rawTarHeader("assets/images/big.png", ArchiveLimits::maxArchiveBytes)
            << "bomb" << ArchiveLimits::maxArchiveBytes + 1024 << "Failed to import screen"
            << "%1 was not imported: it unpacks to more than a display holds (256 MiB).";
    // One byte over the limit for a single file, while the whole stays far below the limit for an
    // archive. The content fills its last block of 512 and two end blocks follow, 1536 bytes past
    // the limit, so 2048 zeros are enough.
    QTest::newRow("layer file holding a file past what a display takes")
            << false
            << rawTarEntry("layer.bin", "") +
                    rawTarHeader("assets/fonts/big.ttf", ArchiveLimits::maxEntryBytes + 1)
            << "bomb" << ArchiveLimits::maxEntryBytes + 2048 << "Failed to import layer"
            << "%1 was not imported: assets/fonts/big.ttf in it is larger than a display takes "
               "(20 MiB).";

    // A cut file reads like a whole one up to the cut, its document without the assets it names.
    api::ExportedScreen exportedScreen;
    exportedScreen.mutable_screenconfig()->set_name("Cut");
    api::ExportedLayer exportedLayer;
    exportedLayer.mutable_layer()->set_name("Cut layer");
    const QByteArray screenDoc = QByteArray::fromStdString(exportedScreen.SerializeAsString());
    const QByteArray layerDoc = QByteArray::fromStdString(exportedLayer.SerializeAsString());
    const QByteArray bigAsset = rawTarEntry("assets/images/big.png", QByteArray(2000, 'b'));
    // Each entry here is complete and just the end blocks are missing. The import must still
    // refuse it, since nothing shows that no further entry followed.
    QTest::newRow("screen file without its end blocks")
            << true << rawTarEntry("screen.bin", screenDoc) + asset + bigAsset << "package"
            << qint64(0) << "Failed to import screen"
            << "%1 was not imported: the file ends early, part of it is missing.";
    // Takes 1000 bytes off the end, which falls within the 2000 bytes of big.png. Its header still
    // announces the full size, so the loss can be noticed.
    QTest::newRow("layer file cut within an asset")
            << false << (rawTarEntry("layer.bin", layerDoc) + asset + bigAsset).chopped(1000)
            << "package" << qint64(0) << "Failed to import layer"
            << "%1 was not imported: the file ends early, part of it is missing.";
}

void TestDeviceAssets::damagedImports()
{
    QFETCH(bool, screen);
    QFETCH(QByteArray, archive);
    QFETCH(QString, kind);
    QFETCH(qint64, zeros);
    QFETCH(QString, logged);
    QFETCH(QString, told);

    Rig rig(targetConfig, {});
    const QString path = rig.path(QStringLiteral("damaged"));
    // packFile makes a proper package around the bytes, so the fault lies in the tar inside. Raw
    // bytes test the package check itself, before any tar is read.
    if (kind == u"package")
        QVERIFY(Packager::packFile(path, archive));
    else if (kind == u"bomb")
        QVERIFY(writeRaw(path, TestSupport::zeroBombPackage(archive, zeros)));
    else
        QVERIFY(writeRaw(path, archive));
    // A copy and not a reference, because doc() gives the live document and would be compared with
    // itself.
    const api::DashFunctionConfig before = rig.doc();
    const bool syncBefore = rig.device.sync();

    LogCapture log;
    if (screen)
        rig.importScreen(QUrl::fromLocalFile(path));
    else
        rig.importLayer(QUrl::fromLocalFile(path));
    QVERIFY2(log.contains(logged), qPrintable(log.lines().join(u'\n')));
    // Only a failure of the file names it.
    QCOMPARE(log.userFailures(),
             QStringList { told.contains(QLatin1String("%1")) ? told.arg(path) : told });
    QVERIFY(google::protobuf::util::MessageDifferencer::Equals(rig.doc(), before));
    QVERIFY(rig.collections.device.allFiles().isEmpty());
    // Looks beyond the cache's own listing, which could pass over a file of an unknown kind. The
    // "x" is there from the start and is the one file expected.
    QCOMPARE(rig.collections.everything(), QStringList { "x" });
    QCOMPARE(rig.device.sync(), syncBefore);
}

void TestDeviceAssets::unusableAssetNames()
{
    // A configuration naming files outside the cache's folders, or too long for an entry.
    const QString longName = QString(120, u'n') + QStringLiteral(".png");
    // The long name has 124 characters, more than the 100 bytes of the name field in a tar header,
    // even without its folder. The third name is a usable one, to show that the others do not stop
    // it.
    const QString json = QStringLiteral(R"({ "screens": { "screenConfigs": [ { "name": "S",
        "gaugeConfigs": [ { "type": "Image", "imageConfig": { "fileName": "../../x" } },
                          { "type": "Image", "imageConfig": { "fileName": "%1" } },
                          { "type": "Image", "imageConfig": { "fileName": "ok.png" } } ] } ] } })")
                                 .arg(longName);
    // The temporary byte array lives until the end of this statement. That is long enough, as the
    // constructor reads the JSON before it returns.
    Rig rig(json.toUtf8().constData(), { QStringLiteral("images/ok.png") });
    LogCapture log;
    rig.device.exportScreen(QStringLiteral("screens.screenConfigs[0]"), rig.url("s.vxscreen"));
    QVERIFY(log.contains(QStringLiteral("Screen Export Complete")));
    // Each file left out is a failure the user hears of.
    const QStringList failures = log.userFailures();
    // A name that cannot be used is left out and the export still completes, unlike a file that
    // cannot be read, which fails the whole export.
    QCOMPARE(failures.size(), 2);
    QVERIFY(failures.filter(QStringLiteral("its name is not a plain file name")).size() == 1);
    QVERIFY(failures.filter(QStringLiteral("its name is too long")).size() == 1);
    const QString tar = unpackToTar(rig.path("s.vxscreen"), rig.path("s.tar"));
    QCOMPARE(run("tar", { "-tf", tar }), QByteArray("screen.bin\nassets/images/ok.png\n"));

    // An export file from elsewhere whose asset names reach outside the cache's folders.
    using TestSupport::rawTarEnd;
    using TestSupport::rawTarEntry;
    api::ExportedLayer layer;
    layer.mutable_layer()->set_name("Foreign");
    const std::string doc = layer.SerializeAsString();
    // Two entries climb out with "..", one has no category folder and one has a category the cache
    // does not list. They surround one good image, so the import has to sort them entry by entry.
    const QByteArray archive = rawTarEntry("layer.bin", QByteArray::fromStdString(doc)) +
            rawTarEntry("assets/../../x", "escaped") + rawTarEntry("assets/images/../x", "up") +
            rawTarEntry("assets/x", "no category") +
            rawTarEntry("assets/images/fine.png", assetBytes("images/fine.png")) +
            rawTarEntry("assets/media/data.bin", "never listed") + rawTarEnd();
    const QString foreign = rig.path(QStringLiteral("foreign.vxlayer"));
    QVERIFY(Packager::packFile(foreign, archive));
    rig.importLayer(QUrl::fromLocalFile(foreign));
    // The import itself succeeds: unusable entries are passed over while the layer and its good
    // image are taken.
    QCOMPARE(rig.doc().screens().layers_size(), 1);
    // The names above lead to a file called x outside the cache folders. Its content must be
    // unchanged, which the cache's own listing could not show.
    QVERIFY(rig.collections.sentinelUntouched());
    QCOMPARE(rig.collections.device.allFiles(),
             (QStringList { "images/fine.png", "images/ok.png" }));
    // A file the cache would never list does not reach the disk either.
    QVERIFY(!rig.collections.everything().contains(QStringLiteral("device/media/data.bin")));
}

void TestDeviceAssets::assetThatCannotBeStoredFailsTheImport_data()
{
    QTest::addColumn<bool>("screen");
    QTest::newRow("screen") << true;
    QTest::newRow("layer") << false;
}

void TestDeviceAssets::assetThatCannotBeStoredFailsTheImport()
{
    QFETCH(bool, screen);
    using TestSupport::rawTarEnd;
    using TestSupport::rawTarEntry;

    // The disk fills while the second asset is stored: the import must not claim to be done.
    std::string document;
    if (screen) {
        api::ExportedScreen exported;
        exported.mutable_screenconfig()->set_name("Wet");
        exported.add_layers()->set_name("Wet layer");
        document = exported.SerializeAsString();
    } else {
        api::ExportedLayer exported;
        exported.mutable_layer()->set_name("Wet layer");
        document = exported.SerializeAsString();
    }
    // small.png comes first so that one asset is already stored when big.png, with 64 KiB, meets
    // the limit of 16 KiB. The failure then falls in the middle of the import.
    const QByteArray archive =
            rawTarEntry(screen ? "screen.bin" : "layer.bin", QByteArray::fromStdString(document)) +
            rawTarEntry("assets/images/small.png", assetBytes("images/small.png")) +
            rawTarEntry("assets/images/big.png",
                        TestSupport::sampleAsset("big.png", QByteArray(64 * 1024, 'x'))) +
            rawTarEnd();
    Rig rig(targetConfig, {});
    const QString path = rig.path(QStringLiteral("wet"));
    QVERIFY(Packager::packFile(path, archive));
    const api::DashFunctionConfig before = rig.doc();
    const bool syncBefore = rig.device.sync();

    LogCapture log;
    {
        // Set after the package was written, as the limit would apply to that file too, and lifted
        // at the end of the block before the results are read.
        const TestSupport::FileSizeLimit full(16 * 1024);
        QVERIFY(full.active());
        if (screen)
            rig.importScreen(QUrl::fromLocalFile(path));
        else
            rig.importLayer(QUrl::fromLocalFile(path));
    }
    const QString told = log.lines().join(u'\n');
    QVERIFY2(log.contains(screen ? QStringLiteral("Failed to import screen")
                                 : QStringLiteral("Failed to import layer")),
             qPrintable(told));
    // The log may name small.png as added, since it was stored before the failure, but it must not
    // claim the same for big.png.
    QVERIFY2(!told.contains(QStringLiteral("Asset added \"images/big.png\"")), qPrintable(told));
    QVERIFY(!log.contains(QStringLiteral("Layer Import Complete")));
    // A file cut off at the limit must not stay in the cache: a later import would find the name
    // taken and keep the damaged file.
    QVERIFY(!rig.collections.device.allFiles().contains(QStringLiteral("images/big.png")));
    // The document is as it was, so the import can be made again once there is room.
    QVERIFY(google::protobuf::util::MessageDifferencer::Equals(rig.doc(), before));
    QCOMPARE(rig.device.sync(), syncBefore);
}

void TestDeviceAssets::removeUnreferencedFonts()
{
    // Fonts named by a static screen, a layer and an overlay stay; a font named by a gauge type
    // that shows no text does not count; names differing in case are different fonts.
    const char *json = R"({ "screens": {
        "screenConfigs": [ { "gaugeConfigs": [
            { "type": "Time", "timeConfig": { "font": "clock.ttf" } },
            { "type": "Dial", "textConfig": { "font": "dial-only.ttf" } } ] } ],
        "staticScreenConfigs": [ { "gaugeConfigs": [
            { "type": "Status", "statusConfig": { "font": "static.ttf" } } ] } ],
        "layers": [ { "gaugeConfigs": [ { "type": "Text", "textConfig": { "font": "layer.ttf" } } ] } ],
        "overlays": [ { "font": "overlay.ttf" } ] } })";
    const QStringList fonts = { "fonts/clock.ttf", "fonts/Clock.ttf", "fonts/dial-only.ttf",
                                "fonts/static.ttf", "fonts/layer.ttf", "fonts/overlay.ttf",
                                "fonts/spare.ttf" };
    Rig rig(json, fonts);
    // The list in the collections follows the disk with a delay, so wait until it shows the seven
    // fonts. Removing earlier could work from a list that lacks some of them.
    QTRY_COMPARE(rig.collections.files.deviceFonts().size(), fonts.size());

    LogCapture log;
    rig.device.removeUnreferencedFonts();
    // Three of the seven go: Clock.ttf differs in case from the font in use, dial-only.ttf is
    // named by a Dial gauge, and spare.ttf is named nowhere.
    QCOMPARE(rig.collections.device.fonts(),
             (QStringList { "clock.ttf", "layer.ttf", "overlay.ttf", "static.ttf" }));
    QVERIFY(log.contains(QStringLiteral("Removed 3 unreferenced font(s)")));

    // The second run needs the list to have caught up with the removal, or it could count fonts
    // that are already gone.
    QTRY_COMPARE(rig.collections.files.deviceFonts().size(), 4);
    LogCapture again;
    rig.device.removeUnreferencedFonts();
    // Running it again with nothing to remove reports zero and leaves the four fonts in place.
    QVERIFY(again.contains(QStringLiteral("Removed 0 unreferenced font(s)")));
    QCOMPARE(rig.collections.device.fonts().size(), 4);
}

void TestDeviceAssets::imageCopies_data()
{
    // Which copy, the name given, the source written beforehand (none: missing), and where the
    // copy must land (empty: nowhere).
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("landsIn");

    // The space and the non-ASCII letter get through only if the URL is turned back into a local
    // path; its percent-encoded form would name another file.
    QTest::newRow("local file to library") << "url" << "pic ü.png" << "pic ü.png" << "library";
    QTest::newRow("missing local file") << "url" << "gone.png" << "" << "";
    // A drive image is read from the assets folder below the working folder, and a library image,
    // further down, from the library folder there. That is why the source path differs from the
    // name given.
    QTest::newRow("drive image to library") << "drive" << "d.png" << "assets/d.png" << "library";
    QTest::newRow("missing drive image") << "drive" << "gone.png" << "" << "";
    // Names holding folders must copy nothing. The same holds for the library row below, and the
    // check at the end of the test watches the file outside the collections.
    QTest::newRow("drive name with folders") << "drive" << "../x" << "" << "";
    QTest::newRow("library image to device") << "library" << "l.png" << "library/l.png"
                                             << "device";
    QTest::newRow("missing library image") << "library" << "gone.png" << "" << "";
    QTest::newRow("library name with folders") << "library" << "../../x" << "" << "";
}

void TestDeviceAssets::imageCopies()
{
    QFETCH(QString, operation);
    QFETCH(QString, name);
    QFETCH(QString, source);
    QFETCH(QString, landsIn);

    Rig rig(targetConfig, {});
    // The drive and library copies read from the working folder.
    const QString previous = QDir::currentPath();
    // The working folder belongs to the whole process. It is set back right after the copy and
    // before the checks, since a failing check would leave later rows in a folder that is about to
    // be deleted.
    QVERIFY(QDir::setCurrent(rig.dir.path()));
    const QByteArray bytes = TestSupport::sampleAsset(name, "image bytes");
    if (!source.isEmpty())
        QVERIFY(writeRaw(rig.path(source), bytes));

    if (operation == QLatin1String("url"))
        rig.device.saveImageFileToLibrary(rig.url(name));
    else if (operation == QLatin1String("drive"))
        rig.device.saveDriveImageFileToLibrary(name);
    else
        rig.device.saveLibraryImageFileToDevice(name);
    QVERIFY(QDir::setCurrent(previous));

    // A name without a folder lands in the collection's own folder.
    const auto plainFiles = [](const FileCollection &collection) {
        // Lists the top folder alone and does not go into subfolders, so a copy that landed in a
        // category folder such as images would be missed here and fail the row.
        return QDir(collection.baseFolder()).entryList(QDir::Files);
    };
    // Both collections are checked in each row, so a copy that reaches the right place and also
    // the wrong one is found.
    QCOMPARE(plainFiles(rig.collections.library),
             landsIn == QLatin1String("library") ? QStringList { name } : QStringList());
    QCOMPARE(plainFiles(rig.collections.device),
             landsIn == QLatin1String("device") ? QStringList { name } : QStringList());
    if (!landsIn.isEmpty()) {
        const FileCollection &target = landsIn == QLatin1String("library")
                ? rig.collections.library
                : rig.collections.device;
        // Compares the stored bytes with the source, so an image that was decoded and saved anew
        // would not pass for a copy.
        QCOMPARE(readRaw(target.baseFolder() + u'/' + name), bytes);
    }
    QVERIFY(rig.collections.sentinelUntouched());
}

// Supplies main() and with it the application object whose event loop the waiting macros need. The
// class with Q_OBJECT is declared in a source file and not in a header, so the generated moc file
// has to be included after it.
QTEST_MAIN(TestDeviceAssets)
#include "tst_deviceassets.moc"
