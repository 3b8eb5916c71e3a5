// A display file whose copy in a file the user opened (a configuration archive, a screen or a
// layer export) was refused stays on the display at the next write, as one a read refused does,
// and the write says which; a name the cache takes later is the user's again. Each way a file
// opened here brings display files is walked, through the device presenter, against the display
// simulator.

#include "assetcheck.h"
#include "assetsamples.h"
#include "channelmanager.h"
#include "collectionsfixture.h"
#include "commsharness.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "devicepresenter.h"
#include "logcapture.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "packager.h"
#include "rawfile.h"
#include "rawtar.h"
#include "screenexchange.h"

#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::LogCapture;

namespace {

using Files = QMap<QString, QByteArray>;

/// The device presenter as main wires it to the configuration, the file collections and the
/// communications service on its own thread, against the simulator.
struct Rig
{
    Rig()
        : channels(QStringLiteral("display_"), QStringLiteral("en_GB")),
          config(&channels, QStringLiteral("api"), api::EnumReflectionAnchor_descriptor()),
          device(nullptr, &config, harness.comms, &collections.files, &channels)
    {
        channels.setChannelsDatabaseFilePath(dir.filePath(QStringLiteral("channels.db")));
        channels.setPreferencesDatabaseFilePath(dir.filePath(QStringLiteral("channels-prefs.db")));
    }

    // The thread goes first: it may be using the file collections.
    ~Rig() { harness.stop(); }

    QString path(const QString &name) const { return dir.filePath(name); }

    /// Opens or imports a file as the window does, and waits until it is in or refused.
    void waitForOpening() { WAIT_VERIFY(device.archiveStage().isEmpty()); }

    /// F4, and what the display answered.
    void write()
    {
        harness.sim.clearRequests();
        device.writeConfiguration();
        harness.settle();
    }

    QStringList removed() const
    {
        QStringList names;
        for (const SimRequest &request : harness.sim.requests(QStringLiteral("RemoveFiles")))
            names.append(request.summary);
        return names;
    }

    const api::DashFunctionConfig *document() const
    {
        return dynamic_cast<const api::DashFunctionConfig *>(config.functionConfiguration().get());
    }

    QTemporaryDir dir;
    Collections collections;
    ChannelManager channels;
    ConfigurationPresenter config;
    CommsHarness harness;
    DevicePresenter device;
};

QByteArray serialized(const google::protobuf::Message &message)
{
    const std::string bytes = message.SerializeAsString();
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

/// A package holding the document entry and the assets, as our own archives and exports are.
bool writePackage(const QString &path, const QByteArray &entry,
                  const google::protobuf::Message &document, const Files &assets)
{
    QByteArray tar = TestSupport::rawTarEntry(entry, serialized(document));
    for (auto it = assets.cbegin(); it != assets.cend(); ++it)
        tar += TestSupport::rawTarEntry("assets/" + it.key().toUtf8(), it.value());
    return Packager::packFile(path, tar + TestSupport::rawTarEnd());
}

Files merged(Files files, const Files &more)
{
    files.insert(more);
    return files;
}

enum class Way { Archive, Screen, Layer };

QString keptNotice(const char *names)
{
    return QStringLiteral("Kept on the display, no usable copy on this computer: ") +
            QLatin1String(names);
}

}

class TestRefusedCopies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void refusedCopiesStayOnDisplay_data();
    void refusedCopiesStayOnDisplay();
};

void TestRefusedCopies::refusedCopiesStayOnDisplay_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("configuration archive") << Way::Archive;
    QTest::newRow("screen export") << Way::Screen;
    QTest::newRow("layer export") << Way::Layer;
}

void TestRefusedCopies::refusedCopiesStayOnDisplay()
{
    QFETCH(Way, way);

    // The display holds whole copies of the files the opened file holds cut, the file the
    // configuration opened first holds, and one no file opened here holds. A read brings them
    // all into the device's files.
    const Files displayCopies = {
        { "fonts/kept.ttf", TestSupport::sampleFont("the display's") },
        { "images/kept.jpg", TestSupport::fullSizeAsset("images/kept.jpg") },
        { "images/kept.png", TestSupport::fullSizeAsset("images/kept.png") },
    };
    const Files base = { { "images/base.png", TestSupport::sampleAsset("base.png", "base") } };
    const Files gone = { { "images/gone.png", TestSupport::sampleAsset("gone.png", "gone") } };
    const Files whole = { { "images/whole.png", TestSupport::sampleAsset("whole.png", "whole") } };
    Rig rig;
    rig.harness.sim.clearFiles();
    for (const Files &files : { displayCopies, base, gone }) {
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            rig.harness.sim.setFile(it.key(), it.value());
    }
    QVERIFY(rig.harness.startConnected());
    rig.device.readConfiguration();
    rig.harness.settle();
    QVERIFY(rig.device.sync());
    QCOMPARE(rig.collections.cache(), merged(merged(displayCopies, base), gone));

    // The opened file's copies are cut short, each one refused on its way in.
    Files opened = whole;
    for (auto it = displayCopies.cbegin(); it != displayCopies.cend(); ++it) {
        const QByteArray cut = it.value().left(it.value().size() / 2);
        QVERIFY2(!AssetCheck::refusal(it.key(), cut).isEmpty(), qPrintable(it.key()));
        opened.insert(it.key(), cut);
    }

    LogCapture log;
    api::DashFunctionConfig configuration;
    configuration.set_productstring("Opened");
    const QString archive = rig.path(QStringLiteral("opened.vxconfig"));
    if (way == Way::Archive) {
        QVERIFY(writePackage(archive, "config.bin", configuration, merged(opened, base)));
        rig.device.loadConfiguration(QUrl::fromLocalFile(archive));
        rig.waitForOpening();
    } else {
        // The configuration the export is imported into, whole, with files of its own.
        QVERIFY(writePackage(archive, "config.bin", configuration, base));
        rig.device.loadConfiguration(QUrl::fromLocalFile(archive));
        rig.waitForOpening();
        const QString exported = rig.path(QStringLiteral("exported"));
        if (way == Way::Screen) {
            api::ExportedScreen screen;
            screen.mutable_screenconfig()->set_name("Imported");
            QVERIFY(writePackage(exported, ScreenExchange::screenEntry().toUtf8(), screen, opened));
            rig.device.importScreen(QUrl::fromLocalFile(exported));
        } else {
            api::ExportedLayer layer;
            layer.mutable_layer()->set_name("Imported");
            layer.mutable_layer()->set_layerid(7);
            QVERIFY(writePackage(exported, ScreenExchange::layerEntry().toUtf8(), layer, opened));
            rig.device.importLayer(QUrl::fromLocalFile(exported));
        }
        rig.waitForOpening();
        const api::Screens &screens = rig.document()->screens();
        QCOMPARE(way == Way::Screen ? screens.screenconfigs_size() : screens.layers_size(), 1);
    }
    QCOMPARE(rig.document()->productstring(), "Opened");
    QVERIFY(rig.config.active());

    // Each cut copy is named, and the rest came in.
    QStringList refused = log.userFailures();
    QCOMPARE(refused.size(), displayCopies.size());
    refused.sort();
    const QStringList names = displayCopies.keys();
    for (qsizetype i = 0; i < names.size(); ++i) {
        QVERIFY2(refused.at(i).startsWith(
                         QStringLiteral("The file %1 was refused: ").arg(names.at(i))),
                 qPrintable(refused.at(i)));
    }
    QCOMPARE(rig.collections.cache(), merged(whole, base));

    // F4: the display gets the whole file and loses the one the read brought that no file opened
    // here held, but keeps its own copies of the names whose copies were refused, byte for byte,
    // and the user learns which.
    rig.write();
    QVERIFY(rig.device.sync());
    QCOMPARE(rig.removed(), QStringList { "images/gone.png" });
    Files expected = merged(merged(displayCopies, base), whole);
    QCOMPARE(rig.harness.sim.files(), expected);
    QCOMPARE(log.userNotices().filter(QStringLiteral("Kept on the display")),
             QStringList { keptNotice("fonts/kept.ttf, images/kept.jpg and 1 more") });

    // A name the cache takes later is the user's: a file added under it replaces the display's
    // copy, and once removed here it leaves the display at the next write.
    const QString mine = rig.path(QStringLiteral("kept.png"));
    const QByteArray myCopy = TestSupport::sampleAsset("kept.png", "the user's");
    QVERIFY(TestSupport::writeRaw(mine, myCopy));
    QCOMPARE(rig.collections.files.addFileToDevice(QUrl::fromLocalFile(mine),
                                                   QStringLiteral("images")),
             QString());
    rig.write();
    QVERIFY(rig.device.sync());
    expected.insert(QStringLiteral("images/kept.png"), myCopy);
    QCOMPARE(rig.harness.sim.files(), expected);

    QVERIFY(rig.collections.files.removeFileFromDevice(QStringLiteral("images/kept.png")));
    rig.write();
    QCOMPARE(rig.removed(), QStringList { "images/kept.png" });
    expected.remove(QStringLiteral("images/kept.png"));
    QCOMPARE(rig.harness.sim.files(), expected);
    QCOMPARE(log.userNotices().filter(QStringLiteral("Kept on the display")).last(),
             keptNotice("fonts/kept.ttf, images/kept.jpg"));
}

QTEST_MAIN(TestRefusedCopies)
#include "tst_refusedcopies.moc"
