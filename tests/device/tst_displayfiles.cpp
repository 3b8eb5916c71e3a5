// A write removes from the display only what the user removed here: a file the device's files held
// (a read brought it, it was added here or came with an archive) and no longer hold. A display
// file that came from elsewhere, or whose copy never reached this computer, stays and is named,
// and the display's lists show it, marked as having no copy here. A write replaces or removes a
// display file only while its copy there is the one last read or written here: one changed there
// since stays, and is named. Through the device presenter, against the display simulator over
// loopback; "elsewhere" is another client of the simulator.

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
#include "rawtar.h"
#include "services.grpc.pb.h"
#include "statewait.h"
#include "toastmanager.h"

#include <chrono>
#include <google/protobuf/empty.pb.h>
#include <grpcpp/grpcpp.h>

#include <QMap>
#include <QSignalSpy>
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
          harness(new communications, options()),
          device(nullptr, &config, harness.comms, &collections.files, &channels)
    {
        channels.setChannelsDatabaseFilePath(dir.filePath(QStringLiteral("channels.db")));
        channels.setPreferencesDatabaseFilePath(dir.filePath(QStringLiteral("channels-prefs.db")));
        QObject::connect(harness.comms, &communications::channelDatabaseDownloaded, &channels,
                         &ChannelManager::loadFixedChannelsFromDatabaseData);
    }

    // The thread goes first: it may be using the file collections.
    ~Rig() { harness.stop(); }

    static DeviceSimulator::Options options()
    {
        DeviceSimulator::Options options = CommsHarness::defaultOptions();
        options.channelDatabasePath = QStringLiteral(FIXTURE_CHANNELS_DB);
        return options;
    }

    /// Reads the display; true when its configuration is open and held by the display.
    bool read()
    {
        device.readConfiguration();
        harness.settle();
        return config.active() && device.sync();
    }

    /// F4, and what the display answered; the requests are those of this write alone.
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
            names.append(request.summary.split(QStringLiteral(", ")));
        names.sort();
        return names;
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    Collections collections;
    ChannelManager channels;
    ConfigurationPresenter config;
    CommsHarness harness;
    DevicePresenter device;
};

/// Another computer puts a file on the display: one UploadFiles call of its own.
bool uploadFromElsewhere(const DeviceSimulator &sim, const QString &name, const QByteArray &data)
{
    const auto stub = api::BackendServiceCommon::NewStub(grpc::CreateChannel(
            sim.grpcTarget().toStdString(), grpc::InsecureChannelCredentials()));
    api::FileDatas request;
    api::FileData *file = request.add_files();
    file->set_name(name.toStdString());
    file->set_data(data.constData(), size_t(data.size()));
    grpc::ClientContext context;
    context.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(10));
    google::protobuf::Empty reply;
    return stub->UploadFiles(&context, request, &reply).ok();
}

QByteArray asset(const QString &name, const QByteArray &tag)
{
    return TestSupport::sampleAsset(name, tag);
}

/// A configuration archive holding the configuration and the files, as ours are.
bool writeArchive(const QString &path, const Files &files)
{
    const std::string config = api::DashFunctionConfig().SerializeAsString();
    QByteArray tar = TestSupport::rawTarEntry("config.bin",
                                              QByteArray(config.data(), qsizetype(config.size())));
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        tar += TestSupport::rawTarEntry("assets/" + it.key().toUtf8(), it.value());
    return Packager::packFile(path, tar + TestSupport::rawTarEnd());
}

QStringList keptOnDisplay(const LogCapture &log)
{
    return log.userNotices().filter(QStringLiteral("Kept on the display"));
}

enum class Way {
    UploadedAfterRead,
    UploadedAfterArchive,
    UploadedAfterUserRemovedIt,
    RemovedOnPage,
    RemovedAsUnusedFont,
    RemovedWithoutCopy,
    RemovedBeforeAReadThatStopped,
    ChangedElsewhere,
    RemovedHereThenChangedElsewhere,
    ChangedHere,
    ChangedHereAndElsewhere,
    AddedHereWhileAddedElsewhere,
};

const Files &displayFiles()
{
    static const Files files = {
        { "fonts/f.ttf", asset("f.ttf", "the display's") },
        { "images/a.png", asset("a.png", "a") },
        { "images/b.png", asset("b.png", "b") },
        { "laptiming/t.trk", asset("t.trk", "Track") },
        { "media/m.mp4", asset("m.mp4", "m") },
    };
    return files;
}

}

class TestDisplayFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void writeRemovesOnlyWhatWasRemovedHere_data();
    void writeRemovesOnlyWhatWasRemovedHere();
    void listsShowEveryFileTheDisplayHolds();
    void bellKeepsEveryNameAWriteLeaves_data();
    void bellKeepsEveryNameAWriteLeaves();
};

void TestDisplayFiles::writeRemovesOnlyWhatWasRemovedHere_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("late"); // the file that reaches the display from elsewhere
    QTest::addColumn<QStringList>("removed"); // by the last write
    QTest::addColumn<QStringList>("kept"); // named by the last write as kept on the display
    QTest::addColumn<QStringList>("notHere"); // the display's pictures without a copy here

    const QString late = QStringLiteral("images/late.png");
    const QStringList lateKept { "Kept on the display, not read here: images/late.png" };
    const QStringList lateNotHere { "late.png" };
    QTest::newRow("uploaded from elsewhere after a read")
            << Way::UploadedAfterRead << late << QStringList() << lateKept << lateNotHere;
    // The archive's set takes the place of every file the read brought.
    QTest::newRow("uploaded from elsewhere after an archive opened")
            << Way::UploadedAfterArchive << late
            << QStringList { "fonts/f.ttf", "images/a.png", "images/b.png", "laptiming/t.trk",
                             "media/m.mp4" }
            << lateKept << lateNotHere;
    // The user's removal was written; the same name coming back later is another file.
    QTest::newRow("uploaded from elsewhere after the user removed that name")
            << Way::UploadedAfterUserRemovedIt << "images/a.png" << QStringList()
            << QStringList { "Kept on the display, not read here: images/a.png" }
            << QStringList { "a.png" };
    QTest::newRow("removed on a page") << Way::RemovedOnPage << late
                                       << QStringList { "images/b.png" } << lateKept
                                       << lateNotHere;
    QTest::newRow("removed as an unused font") << Way::RemovedAsUnusedFont << late
                                               << QStringList { "fonts/f.ttf" } << lateKept
                                               << lateNotHere;
    // Shown in the display's list without a copy here, and removed from it.
    QTest::newRow("removed from the list without a copy here")
            << Way::RemovedWithoutCopy << late << QStringList { "images/late.png" }
            << QStringList() << QStringList();
    QTest::newRow("removed before a read that stopped")
            << Way::RemovedBeforeAReadThatStopped << late << QStringList { "images/a.png" }
            << lateKept << lateNotHere;

    // Another copy of a file read here reaches the display from elsewhere: the write neither
    // sends the copy here over it nor removes it, whatever the user did here meanwhile
    // without reading it. What the user changed against the copy read is sent as before.
    const QStringList changedKept { "Kept on the display, changed there since it was read: "
                                    "images/a.png" };
    QTest::newRow("changed elsewhere after a read")
            << Way::ChangedElsewhere << "images/a.png" << QStringList() << changedKept
            << QStringList();
    QTest::newRow("removed here, then changed elsewhere")
            << Way::RemovedHereThenChangedElsewhere << "images/a.png" << QStringList()
            << changedKept << QStringList { "a.png" };
    QTest::newRow("changed here") << Way::ChangedHere << late << QStringList() << lateKept
                                  << lateNotHere;
    QTest::newRow("changed here and elsewhere")
            << Way::ChangedHereAndElsewhere << "images/a.png" << QStringList() << changedKept
            << QStringList();
    QTest::newRow("added here while added elsewhere")
            << Way::AddedHereWhileAddedElsewhere << late << QStringList()
            << QStringList { "Kept on the display, changed there since it was read: "
                             "images/late.png" }
            << QStringList();
}

void TestDisplayFiles::writeRemovesOnlyWhatWasRemovedHere()
{
    QFETCH(Way, way);
    QFETCH(QString, late);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, kept);
    QFETCH(QStringList, notHere);

    Rig rig;
    FilesPresenter &files = rig.collections.files;
    DeviceSimulator &sim = rig.harness.sim;
    sim.clearFiles();
    for (auto it = displayFiles().cbegin(); it != displayFiles().cend(); ++it)
        sim.setFile(it.key(), it.value());
    QVERIFY(rig.harness.startConnected());
    QVERIFY(rig.read());
    QCOMPARE(rig.collections.cache(), displayFiles());

    const QByteArray lateFile = asset(late, "from another computer");
    Files expected = displayFiles();
    switch (way) {
    case Way::UploadedAfterRead:
        break;
    case Way::UploadedAfterArchive: {
        const Files opened = { { "images/c.png", asset("c.png", "the archive's") } };
        const QString archive = rig.path(QStringLiteral("opened.vxconfig"));
        QVERIFY(writeArchive(archive, opened));
        rig.device.loadConfiguration(QUrl::fromLocalFile(archive));
        WAIT_VERIFY(rig.device.archiveStage().isEmpty());
        QCOMPARE(rig.collections.cache(), opened);
        expected = opened;
        break;
    }
    case Way::UploadedAfterUserRemovedIt:
        QVERIFY(files.removeFileFromDevice(late));
        rig.write();
        QCOMPARE(rig.removed(), QStringList { late });
        expected.remove(late);
        break;
    case Way::RemovedOnPage:
        QVERIFY(files.removeFileFromDevice(QStringLiteral("images/b.png")));
        expected.remove(QStringLiteral("images/b.png"));
        break;
    case Way::RemovedAsUnusedFont:
        rig.device.removeUnreferencedFonts();
        QVERIFY(!rig.collections.cache().contains(QStringLiteral("fonts/f.ttf")));
        expected.remove(QStringLiteral("fonts/f.ttf"));
        break;
    case Way::RemovedWithoutCopy:
        // The first write finds the file and leaves it; the display's list shows it then.
        QVERIFY(uploadFromElsewhere(sim, late, lateFile));
        rig.write();
        QVERIFY(rig.removed().isEmpty());
        QCOMPARE(files.imagesNotHere(), QStringList { QStringLiteral("late.png") });
        QCOMPARE(files.displayImages(),
                 QStringList({ "a.png", "b.png", "late.png" }));
        QVERIFY(files.removeFileFromDevice(late));
        QVERIFY(files.imagesNotHere().isEmpty());
        QCOMPARE(files.displayImages(), QStringList({ "a.png", "b.png" }));
        // Removed here, the display lacks what the user holds.
        QVERIFY(!rig.device.sync());
        break;
    case Way::RemovedBeforeAReadThatStopped:
        QVERIFY(files.removeFileFromDevice(QStringLiteral("images/a.png")));
        sim.injectFault(QStringLiteral("GetConfig"),
                        { grpc::StatusCode::UNAVAILABLE, QStringLiteral("busy"), 0, 1 });
        QVERIFY(!rig.read());
        expected.remove(QStringLiteral("images/a.png"));
        break;
    case Way::ChangedElsewhere:
        break;
    case Way::RemovedHereThenChangedElsewhere:
        QVERIFY(files.removeFileFromDevice(late));
        break;
    case Way::ChangedHere:
    case Way::ChangedHereAndElsewhere: {
        const QByteArray mine = asset(QStringLiteral("a.png"), "the user's");
        QCOMPARE(files.addFileDataToDevice(QStringLiteral("images/a.png"), mine),
                 FilesPresenter::Intake::Stored);
        expected.insert(QStringLiteral("images/a.png"), mine);
        break;
    }
    case Way::AddedHereWhileAddedElsewhere:
        QCOMPARE(files.addFileDataToDevice(late, asset(late, "the user's")),
                 FilesPresenter::Intake::Stored);
        break;
    }
    if (way != Way::RemovedWithoutCopy) {
        QVERIFY(uploadFromElsewhere(sim, late, lateFile));
        expected.insert(late, lateFile);
    }

    LogCapture log;
    rig.write();
    QVERIFY(rig.device.sync());
    QCOMPARE(rig.removed(), removed);
    QCOMPARE(sim.files(), expected);
    QCOMPARE(keptOnDisplay(log), kept);
    // What the display kept shows in its list, without a copy here where there is none.
    QCOMPARE(files.imagesNotHere(), notHere);

    // Written again, nothing more leaves the display.
    rig.write();
    QVERIFY(rig.removed().isEmpty());
    QCOMPARE(sim.files(), expected);
}

// The display's lists show every file the display holds, marked where this computer holds no
// copy: after an archive whose copies were refused, after a read that did not bring a file, and
// after a write that met files from elsewhere; each kind of file, each list.
void TestDisplayFiles::listsShowEveryFileTheDisplayHolds()
{
    Rig rig;
    FilesPresenter &files = rig.collections.files;
    DeviceSimulator &sim = rig.harness.sim;
    sim.clearFiles();
    Files onDisplay;
    for (const char *name : { "media/m1.mp4", "media/m2.mp4", "fonts/f.ttf", "laptiming/t.trk" })
        onDisplay.insert(name, TestSupport::fullSizeAsset(name));
    for (int i = 1; i <= 7; ++i) {
        const QString name = QStringLiteral("images/i%1.png").arg(i);
        onDisplay.insert(name, asset(name, name.toUtf8()));
    }
    for (auto it = onDisplay.cbegin(); it != onDisplay.cend(); ++it)
        sim.setFile(it.key(), it.value());
    QVERIFY(rig.harness.startConnected());
    QVERIFY(rig.read());

    // An archive holds whole copies of one movie and four pictures, and cut copies of the rest.
    Files opened;
    for (auto it = onDisplay.cbegin(); it != onDisplay.cend(); ++it) {
        const bool whole = it.key() == u"media/m1.mp4" ||
                QStringList({ "images/i1.png", "images/i2.png", "images/i3.png", "images/i4.png" })
                        .contains(it.key());
        opened.insert(it.key(), whole ? it.value() : it.value().left(it.value().size() / 2));
    }
    const QString archive = rig.path(QStringLiteral("cut.vxconfig"));
    QVERIFY(writeArchive(archive, opened));
    rig.device.loadConfiguration(QUrl::fromLocalFile(archive));
    WAIT_VERIFY(rig.device.archiveStage().isEmpty());
    QCOMPARE(files.deviceMedia(), QStringList { "m1.mp4" });
    QCOMPARE(files.deviceImages(), QStringList({ "i1.png", "i2.png", "i3.png", "i4.png" }));

    const auto listsAre = [&](const QStringList &imagesNotHere) {
        QCOMPARE(files.displayMedia(), QStringList({ "m1.mp4", "m2.mp4" }));
        QCOMPARE(files.mediaNotHere(), QStringList { "m2.mp4" });
        QCOMPARE(files.displayImages(),
                 QStringList({ "i1.png", "i2.png", "i3.png", "i4.png" }) + imagesNotHere);
        QCOMPARE(files.imagesNotHere(), imagesNotHere);
        QCOMPARE(files.displayFonts(), QStringList { "f.ttf" });
        QCOMPARE(files.fontsNotHere(), QStringList { "f.ttf" });
        QCOMPARE(files.displayLapTimings(), QStringList { "t.trk" });
        QCOMPARE(files.lapTimingsNotHere(), QStringList { "t.trk" });
    };
    listsAre({ "i5.png", "i6.png", "i7.png" });

    // F4: the display keeps its own copies, and the lists stay as they were.
    rig.write();
    QVERIFY(rig.device.sync());
    QCOMPARE(sim.files(), onDisplay);
    listsAre({ "i5.png", "i6.png", "i7.png" });

    // A file from elsewhere joins them once a write met it.
    const QByteArray late = asset(QStringLiteral("late.png"), "late");
    QVERIFY(uploadFromElsewhere(sim, QStringLiteral("images/late.png"), late));
    QSignalSpy changed(&files, &FilesPresenter::displayFilesChanged);
    rig.write();
    QVERIFY(!changed.isEmpty());
    listsAre({ "i5.png", "i6.png", "i7.png", "late.png" });

    // One removed from the list leaves the display at the next write, and the list.
    QVERIFY(files.removeFileFromDevice(QStringLiteral("media/m2.mp4")));
    QCOMPARE(files.displayMedia(), QStringList { "m1.mp4" });
    QVERIFY(files.mediaNotHere().isEmpty());
    rig.write();
    QCOMPARE(rig.removed(), QStringList { "media/m2.mp4" });
    QCOMPARE(files.displayMedia(), QStringList { "m1.mp4" });

    // A read that stops on a file shows what it did not bring, and what the cache holds.
    sim.injectFault(QStringLiteral("DownloadFiles"),
                    { grpc::StatusCode::DATA_LOSS, QStringLiteral("bad block"), 0, -1 });
    QVERIFY(!rig.read());
    QCOMPARE(files.displayImages(), QStringList({ "i1.png", "i2.png", "i3.png", "i4.png", "i5.png",
                                                  "i6.png", "i7.png", "late.png" }));
    QCOMPARE(files.imagesNotHere(), QStringList({ "i5.png", "i6.png", "i7.png", "late.png" }));

    // A whole read brings every file: nothing is without a copy.
    sim.clearFaults();
    QVERIFY(rig.read());
    QCOMPARE(files.displayImages(), QStringList({ "i1.png", "i2.png", "i3.png", "i4.png", "i5.png",
                                                  "i6.png", "i7.png", "late.png" }));
    for (const QStringList &notHere : { files.imagesNotHere(), files.mediaNotHere(),
                                        files.fontsNotHere(), files.lapTimingsNotHere() })
        QVERIFY(notHere.isEmpty());
}

enum class Left { NotRead, ChangedThere, NoUsableCopy, RemovalRefused };

void TestDisplayFiles::bellKeepsEveryNameAWriteLeaves_data()
{
    QTest::addColumn<Left>("left");
    QTest::addColumn<QString>("told"); // the whole line the bell's list keeps

    QTest::newRow("not read here")
            << Left::NotRead
            << "Kept on the display, not read here: images/late1.png, images/late2.png, "
               "images/late3.png";
    QTest::newRow("changed there")
            << Left::ChangedThere
            << "Kept on the display, changed there since it was read: fonts/f.ttf, "
               "images/a.png, images/b.png";
    QTest::newRow("no usable copy")
            << Left::NoUsableCopy
            << "Kept on the display, no usable copy on this computer: fonts/f.ttf, "
               "images/a.png, images/b.png";
    QTest::newRow("removal refused")
            << Left::RemovalRefused
            << "Writing the configuration to the display failed. The display did not remove "
               "fonts/f.ttf, images/a.png, images/b.png, laptiming/t.trk: refused";
}

// The banner's line names two files; the bell's list, where a notice stays, names every one a
// write kept on the display or could not remove from it.
void TestDisplayFiles::bellKeepsEveryNameAWriteLeaves()
{
    QFETCH(Left, left);
    QFETCH(QString, told);

    Rig rig;
    FilesPresenter &files = rig.collections.files;
    DeviceSimulator &sim = rig.harness.sim;
    sim.clearFiles();
    for (auto it = displayFiles().cbegin(); it != displayFiles().cend(); ++it)
        sim.setFile(it.key(), it.value());
    QVERIFY(rig.harness.startConnected());
    QVERIFY(rig.read());

    const QStringList three { "fonts/f.ttf", "images/a.png", "images/b.png" };
    switch (left) {
    case Left::NotRead:
        for (const char *name : { "images/late1.png", "images/late2.png", "images/late3.png" })
            QVERIFY(uploadFromElsewhere(sim, name, asset(name, "late")));
        break;
    case Left::ChangedThere:
        for (const QString &name : three)
            QVERIFY(uploadFromElsewhere(sim, name, asset(name, "changed elsewhere")));
        break;
    case Left::NoUsableCopy: {
        // An archive whose copies of the three are cut short, and refused.
        Files opened = displayFiles();
        for (const QString &name : three)
            opened.insert(name, opened.value(name).left(opened.value(name).size() / 2));
        const QString archive = rig.path(QStringLiteral("cut.vxconfig"));
        QVERIFY(writeArchive(archive, opened));
        rig.device.loadConfiguration(QUrl::fromLocalFile(archive));
        WAIT_VERIFY(rig.device.archiveStage().isEmpty());
        QCOMPARE(files.deviceFilesNotFetched(), QSet<QString>(three.cbegin(), three.cend()));
        break;
    }
    case Left::RemovalRefused:
        for (const QString &name : three + QStringList { "laptiming/t.trk" })
            QVERIFY(files.removeFileFromDevice(name));
        sim.injectFault(QStringLiteral("RemoveFiles"),
                        { grpc::StatusCode::UNAVAILABLE, QStringLiteral("refused"), 0, 1 });
        break;
    }

    LogCapture log;
    QSignalSpy toasts(ToastManager::instance(), &ToastManager::toastRequested);
    rig.write();
    // What the bell's list takes: the failures told to the user, and the warnings shown.
    QStringList bell = log.userFailures();
    for (const QList<QVariant> &toast : std::as_const(toasts)) {
        if (toast.at(1).toInt() == ToastManager::Warning)
            bell.append(toast.at(0).toString());
    }
    QCOMPARE(bell, QStringList { told });
}

QTEST_MAIN(TestDisplayFiles)
#include "tst_displayfiles.moc"
