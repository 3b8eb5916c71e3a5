/*
 * Checks the display simulator over real gRPC calls, so that tests of the application can rely on
 * how it answers. init() gives a test function, or one row of its data, a fresh simulator and
 * client, and cleanup() ends both; state and request log therefore do not carry over. A test
 * usually sends calls through the stubs and then compares the reply with what the simulator object
 * reports directly. The later tests cover injected faults, deadlines and paths the server does not
 * implement.
 */
#include "defaultdevice.h"
#include "devicesimulator.h"
#include "grpctestsupport.h"
#include "messages_dash.pb.h"
#include "protofill.h"
#include "services.grpc.pb.h"

#include <chrono>
#include <google/protobuf/util/message_differencer.h>
#include <google/protobuf/wrappers.pb.h>
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>

#include <QColor>
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>

using google::protobuf::Empty;
using google::protobuf::util::MessageDifferencer;

class TestDeviceSimGrpc : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void portsAreOwned();
    void identityClockAndScreens();
    void fileStore();
    void hostileFileReplies_data();
    void hostileFileReplies();
    void documentsRoundTrip();
    void seededConfigurationMatchesFileStore();
    void sampleGaugesCanBeTried_data();
    void sampleGaugesCanBeTried();
    void lockAndOdometerCodes();
    void databases();
    void busCommands();
    void faults_data();
    void faults();
    void faultsForOneCallOrFile();
    void faultFromCommandLine_data();
    void faultFromCommandLine();
    void deadlineIsRecorded();
    void unknownPaths_data();
    void unknownPaths();

private:
    SimulatorClient m_client;
};

// A failure here makes QtTest skip the test body, so the tests use the stubs without checking
// them.
void TestDeviceSimGrpc::init()
{
    QString error;
    QVERIFY2(m_client.start(&error), qPrintable(error));
}

void TestDeviceSimGrpc::cleanup()
{
    m_client.stop();
}

// Shows that a second start() changes nothing and that a failed second simulator leaves the first
// one serving on its ports.
void TestDeviceSimGrpc::portsAreOwned()
{
    const DeviceSimulator::Ports ports = m_client.sim->ports();
    QVERIFY(ports.grpc && ports.firmware && ports.logs && ports.diag);
    QVERIFY(m_client.sim->start()); // already serving: nothing changes
    QCOMPARE(m_client.sim->ports().grpc, ports.grpc);
    QCOMPARE(m_client.sim->ports().logs, ports.logs);

    // A second simulator on taken ports fails instead of sharing them.
    for (int taken = 0; taken < 2; ++taken) {
        DeviceSimulator::Options options;
        // Port 0 asks for a free port, so one port clashes per round: the gRPC port in round 0,
        // the log port in round 1.
        options.ports.grpc = taken == 0 ? ports.grpc : 0;
        options.ports.logs = taken == 1 ? ports.logs : 0;
        DeviceSimulator second(options);
        QString error;
        QVERIFY(!second.start(&error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!second.isRunning());
    }
    // The first simulator must still answer after both failed starts.
    api::VersionValue version;
    QVERIFY_OK(m_client.common->GetVersion(within(5000).get(), Empty(), &version));
}

// Sets a value by call, then looks at it by a second call or in the simulator. Time zone and time
// are also sent with a bad value, to see the old one kept.
void TestDeviceSimGrpc::identityClockAndScreens()
{
    Empty empty;
    api::VersionValue version;
    QVERIFY_OK(m_client.common->GetVersion(within(5000).get(), empty, &version));
    QCOMPARE(version.release(), "1.1.4");
    QVERIFY(!version.serialnumber().empty());
    QVERIFY(!version.displayname().empty());

    api::TimeZones zones;
    QVERIFY_OK(m_client.common->ListTimeZones(within(5000).get(), empty, &zones));
    // Entry 1 is used below, so the list needs at least two zones.
    QVERIFY(zones.zones_size() > 1);
    api::TimeZone zone;
    zone.set_zone(zones.zones(1));
    QVERIFY_OK(m_client.common->SetTimeZone(within(5000).get(), zone, &empty));
    api::TimeZone current;
    QVERIFY_OK(m_client.common->GetTimeZone(within(5000).get(), empty, &current));
    QCOMPARE(current.zone(), zones.zones(1));
    zone.set_zone("Mars/Olympus_Mons");
    QCOMPARE(m_client.common->SetTimeZone(within(5000).get(), zone, &empty).error_code(),
             grpc::StatusCode::INVALID_ARGUMENT);
    // The refused zone must not have replaced the one set before.
    QCOMPARE(m_client.sim->timeZone(), QString::fromStdString(zones.zones(1)));

    api::DateTime time;
    time.set_iso8601("2024-05-01T09:30:00Z");
    QVERIFY_OK(m_client.common->SetTime(within(5000).get(), time, &empty));
    time.set_iso8601("yesterday");
    QCOMPARE(m_client.common->SetTime(within(5000).get(), time, &empty).error_code(),
             grpc::StatusCode::INVALID_ARGUMENT);
    // Only the accepted time is stored; the refused one shows up in the request log alone.
    QCOMPARE(m_client.sim->receivedTimes(), QStringList { QStringLiteral("2024-05-01T09:30:00Z") });

    api::ActiveScreen active;
    active.set_screenindex(1);
    QVERIFY_OK(m_client.common->PutActiveScreen(within(3000).get(), active, &empty));
    api::StaticScreen stat;
    stat.set_type(api::FirmwareUpgrade);
    QVERIFY_OK(m_client.common->PutStaticScreen(within(3000).get(), stat, &empty));
    QCOMPARE(m_client.sim->activeScreen(), 1);
    QCOMPARE(m_client.sim->staticScreen(), int(api::FirmwareUpgrade));

    api::EventWithValue event;
    event.set_id(0x30000001);
    // 2.5 has an exact binary form, so it can be compared for equality after the trip.
    event.set_value(2.5);
    QVERIFY_OK(m_client.common->BroadcastEvent(within(5000).get(), event, &empty));
    QCOMPARE(m_client.sim->broadcastEvents(),
             (QList<QPair<quint32, double>> { { 0x30000001u, 2.5 } }));

    // Every call is in the request log, in order, with what it asked for.
    const QList<SimRequest> log = m_client.sim->requests();
    QStringList methods;
    for (const SimRequest &r : log)
        methods.append(r.method);
    // Refused calls are logged too, hence SetTimeZone and SetTime twice.
    QCOMPARE(methods,
             (QStringList { "GetVersion", "ListTimeZones", "SetTimeZone", "GetTimeZone",
                            "SetTimeZone", "SetTime", "SetTime", "PutActiveScreen",
                            "PutStaticScreen", "BroadcastEvent" }));
    // Counting from 0, entry 5 is the first SetTime, the accepted one.
    QCOMPARE(log[5].summary, QStringLiteral("2024-05-01T09:30:00Z"));
}

// Walks the file calls in one sequence: the store starts empty, and the later counts and names
// build on what the earlier steps left in it.
void TestDeviceSimGrpc::fileStore()
{
    Empty empty;
    m_client.sim->clearFiles();
    m_client.sim->setFile(QStringLiteral("images/abc.png"), "abc");
    m_client.sim->setFile(QStringLiteral("fonts/empty.ttf"), {});

    api::FileInfos infos;
    QVERIFY_OK(m_client.common->ListFiles(within(15000).get(), empty, &infos));
    // The list comes sorted by name, not in the order of setFile(): fonts/empty.ttf was stored
    // second and is listed first.
    QCOMPARE(infos.fileinfo_size(), 2);
    QCOMPARE(infos.fileinfo(0).name(), "fonts/empty.ttf");
    // The SHA-1 of no bytes at all: an empty file is listed with a sum like any other.
    QCOMPARE(infos.fileinfo(0).sha1sum(), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    QCOMPARE(infos.fileinfo(1).name(), "images/abc.png");
    QCOMPARE(infos.fileinfo(1).sha1sum(), "a9993e364706816aba3e25717850c26c9cd0d89d");
    QCOMPARE(infos.fileinfo(1).size(), 3u);

    api::FileDatas upload;
    api::FileData *file = upload.add_files();
    file->set_name("media/chime.wav");
    // The length is given because the data holds two zero bytes; without it the string would end
    // after the four letters.
    file->set_data(std::string("RIFF\0\0", 6));
    QVERIFY_OK(m_client.common->UploadFiles(within(3000).get(), upload, &empty));
    QCOMPARE(m_client.sim->files().value(QStringLiteral("media/chime.wav")),
             QByteArray("RIFF\0\0", 6));

    // A name outside the device's folders is refused and nothing of that request is stored.
    for (const char *bad :
         { "../x", "/abs", "images/../../x", "images/", "sounds/a.wav", "images/a\\b" }) {
        // Only the name changes between rounds, so the name is what gets the call refused.
        upload.mutable_files(0)->set_name(bad);
        QCOMPARE(m_client.common->UploadFiles(within(3000).get(), upload, &empty).error_code(),
                 grpc::StatusCode::INVALID_ARGUMENT);
    }
    // Still abc.png, empty.ttf and chime.wav.
    QCOMPARE(m_client.sim->files().size(), 3);

    api::FileNames names;
    names.add_name("media/chime.wav");
    api::FileDatas downloaded;
    QVERIFY_OK(m_client.common->DownloadFiles(within(15000).get(), names, &downloaded));
    QCOMPARE(downloaded.files_size(), 1);
    QCOMPARE(downloaded.files(0).name(), "media/chime.wav");
    QCOMPARE(downloaded.files(0).data(), std::string("RIFF\0\0", 6));
    // One file per call: a request naming several files, or none, is refused whole, and so is
    // an upload of several files, which then stores none of them.
    names.add_name("images/abc.png");
    QCOMPARE(m_client.common->DownloadFiles(within(15000).get(), names, &downloaded).error_code(),
             grpc::StatusCode::INVALID_ARGUMENT);
    QCOMPARE(m_client.common->DownloadFiles(within(15000).get(), api::FileNames(), &downloaded)
                     .error_code(),
             grpc::StatusCode::INVALID_ARGUMENT);
    // The first entry still has the last bad name of the loop above. With a good one, the name can
    // no longer be the cause of the refusal.
    upload.mutable_files(0)->set_name("images/one.png");
    upload.add_files()->set_name("images/two.png");
    QCOMPARE(m_client.common->UploadFiles(within(3000).get(), upload, &empty).error_code(),
             grpc::StatusCode::INVALID_ARGUMENT);
    QCOMPARE(
            m_client.common->UploadFiles(within(3000).get(), api::FileDatas(), &empty).error_code(),
            grpc::StatusCode::INVALID_ARGUMENT);
    QCOMPARE(m_client.sim->files().size(), 3);
    names.clear_name();
    names.add_name("images/missing.png");
    QCOMPARE(m_client.common->DownloadFiles(within(15000).get(), names, &downloaded).error_code(),
             grpc::StatusCode::NOT_FOUND);

    // Removing takes several names in one call, unlike upload and download, and a name that is not
    // stored is no error.
    names.set_name(0, "media/chime.wav");
    names.add_name("images/never-there.png");
    QVERIFY_OK(m_client.common->RemoveFiles(within(3000).get(), names, &empty));
    QCOMPARE(m_client.sim->files().keys(), (QStringList { "fonts/empty.ttf", "images/abc.png" }));
    // The log joins the names with a comma and a space, including the one that was not there.
    QCOMPARE(m_client.sim->requests(QStringLiteral("RemoveFiles")).value(0).summary,
             QStringLiteral("media/chime.wav, images/never-there.png"));
}

// The names column lists what the reply should hold, in order, not what was asked for.
void TestDeviceSimGrpc::hostileFileReplies_data()
{
    QTest::addColumn<int>("reply");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("normal") << int(DownloadReply::Normal) << QStringList { "images/logo.png" };
    QTest::newRow("no file") << int(DownloadReply::NoFiles) << QStringList {};
    QTest::newRow("two files") << int(DownloadReply::TwoFiles)
                               << QStringList { "images/logo.png", "/abs" };
    QTest::newRow("other name") << int(DownloadReply::OtherName) << QStringList { "/abs" };
    // Asked for two files, it sends the first alone, as a display that reads one name does.
    QTest::newRow("first only") << int(DownloadReply::FirstOnly)
                                << QStringList { "images/logo.png" };
}

// Makes the simulator answer a download with too few, too many or misnamed files. setFile() does
// not apply the name check of UploadFiles, so names which that call refuses can be put in the
// store.
void TestDeviceSimGrpc::hostileFileReplies()
{
    QFETCH(int, reply);
    QFETCH(QStringList, names);
    // Hostile names are listed like any other and can be fetched.
    for (const char *name : { "../x", "/abs", "images/../../x" })
        m_client.sim->setFile(QString::fromLatin1(name), "payload");
    Empty empty;
    api::FileInfos infos;
    QVERIFY_OK(m_client.common->ListFiles(within(15000).get(), empty, &infos));
    QStringList listed;
    for (const api::FileInfo &info : infos.fileinfo())
        listed.append(QString::fromStdString(info.name()));
    QVERIFY(listed.contains("../x") && listed.contains("/abs") &&
            listed.contains("images/../../x"));

    // The second argument is the name the reply carries in the rows "two files" and "other name";
    // the other rows do not show it.
    m_client.sim->setDownloadReply(DownloadReply(reply), QStringLiteral("/abs"));
    api::FileNames request;
    request.add_name("images/logo.png");
    // Two names go out in this mode alone, since in the normal mode a request naming several files
    // is refused.
    if (DownloadReply(reply) == DownloadReply::FirstOnly)
        request.add_name("images/abc.png");
    api::FileDatas files;
    QVERIFY_OK(m_client.common->DownloadFiles(within(15000).get(), request, &files));
    QStringList got;
    for (const api::FileData &file : files.files()) {
        got.append(QString::fromStdString(file.name()));
        // A renamed file still carries the bytes of images/logo.png: the store holds "payload"
        // under /abs, yet the reply does not send that.
        QCOMPARE(QByteArray::fromStdString(file.data()),
                 m_client.sim->files().value("images/logo.png"));
    }
    // Also covers the row without files, where the loop above checks nothing.
    QCOMPARE(got, names);
}

// Reads the seeded configuration, then writes a filled message and compares it field by field,
// both as read back and as the simulator holds it. The device settings make the same trip and are
// compared as read back.
void TestDeviceSimGrpc::documentsRoundTrip()
{
    Empty empty;
    api::DashFunctionConfig seeded;
    QVERIFY_OK(m_client.dash->GetConfig(within(15000).get(), empty, &seeded));
    QVERIFY(MessageDifferencer::Equals(seeded, DefaultDevice::functionConfig()));

    api::DashFunctionConfig config;
    TestSupport::fillMessage(&config, 4, 7);
    QVERIFY_OK(m_client.dash->PutConfig(within(3000).get(), config, &empty));
    api::DashFunctionConfig back;
    QVERIFY_OK(m_client.dash->GetConfig(within(15000).get(), empty, &back));
    QVERIFY(MessageDifferencer::Equals(config, back));
    QVERIFY(MessageDifferencer::Equals(config, m_client.sim->functionConfig()));

    api::DashDeviceConfig settings;
    TestSupport::fillMessage(&settings, 4, 3);
    QVERIFY_OK(m_client.dash->WriteDeviceConfig(within(3000).get(), settings, &empty));
    api::DashDeviceConfig settingsBack;
    QVERIFY_OK(m_client.dash->ReadDeviceConfig(within(5000).get(), empty, &settingsBack));
    QVERIFY(MessageDifferencer::Equals(settings, settingsBack));
    // Credentials travel in the settings; the request log keeps only their size.
    QVERIFY(!m_client.sim->requests("WriteDeviceConfig")
                     .value(0)
                     .summary.contains(QString::fromStdString(settings.wifi().passphrase())));
}

// Collects the file names the seeded configuration refers to and looks each one up in the seeded
// store, so that no gauge points at a missing file.
void TestDeviceSimGrpc::seededConfigurationMatchesFileStore()
{
    const api::DashFunctionConfig config = m_client.sim->functionConfig();
    const QMap<QString, QByteArray> files = m_client.sim->files();
    QStringList referenced;
    // An unset sub-message reads as its default, so a gauge without a dial gives an empty name
    // here and is passed over; the loop below needs no test of the gauge type.
    auto need = [&](const QString &folder, const std::string &name) {
        if (!name.empty())
            referenced.append(folder + QString::fromStdString(name));
    };
    need("images/", config.imagename());
    for (const api::ScreenConfig &screen : config.screens().screenconfigs()) {
        for (const api::GaugeConfig &gauge : screen.gaugeconfigs()) {
            need("images/", gauge.imageconfig().filename());
            need("images/", gauge.dialconfig().filename());
            need("fonts/", gauge.textconfig().font());
            need("fonts/", gauge.valueconfig().font());
            need("fonts/", gauge.timeconfig().font());
        }
    }
    need("laptiming/", config.laptimingconfig().startupfilename());
    // Without a lower bound an empty list would pass the loop below with nothing looked up. A file
    // used twice counts twice.
    QVERIFY(referenced.size() >= 8);
    for (const QString &name : std::as_const(referenced))
        QVERIFY2(files.contains(name), qPrintable(name));
    // Images are real PNG files, the track file a timing record.
    QVERIFY(files.value("images/logo.png").startsWith("\x89PNG\r\n\x1a\n"));
    api::TrackTimingRecord track;
    QVERIFY(track.ParseFromString(files.value("laptiming/home.trk").toStdString()));
    // Zero bytes parse as a valid message with nothing set, so parsing alone would not show that
    // the record has points.
    QVERIFY(track.timingdata().datapoints().data_size() > 0);
    QVERIFY(config.canbuses_size() > 0 && config.userchannels().channels_size() > 0 &&
            config.alarms().alarms_size() > 0);
}

// Makes one row per gauge of the default configuration. The gauge index in the row name keeps two
// gauges of one type on one screen apart.
void TestDeviceSimGrpc::sampleGaugesCanBeTried_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("gauge");
    const api::DashFunctionConfig config = DefaultDevice::functionConfig();
    for (int s = 0; s < config.screens().screenconfigs_size(); ++s) {
        const api::ScreenConfig &screen = config.screens().screenconfigs(s);
        for (int g = 0; g < screen.gaugeconfigs_size(); ++g) {
            QTest::addRow("%s, %s %d", screen.name().c_str(),
                          api::GaugeType_Name(screen.gaugeconfigs(g).type()).c_str(), g)
                    << s << g;
        }
    }
}

// The sample a user first reads from the simulator, as a display holds one: the screen editor's
// test slider of every gauge that shows a channel moves over the channel's values, and every
// gauge that writes a value or a text draws it in a colour that shows on the black screen.
void TestDeviceSimGrpc::sampleGaugesCanBeTried()
{
    QFETCH(int, screen);
    QFETCH(int, gauge);
    // A copy, so it stays valid whatever functionConfig() returns.
    const api::GaugeConfig g =
            DefaultDevice::functionConfig().screens().screenconfigs(screen).gaugeconfigs(gauge);
    // Channel id 0 is taken as no channel; such a gauge has no test range to check.
    if (g.channelid() != 0) {
        // The comparison is strict, since equal limits would leave the slider no room to move.
        QVERIFY2(g.testvaluemax() > g.testvaluemin(),
                 qPrintable(QStringLiteral("test range %1 to %2")
                                    .arg(g.testvaluemin())
                                    .arg(g.testvaluemax())));
        QVERIFY(g.testvalue() >= g.testvaluemin() && g.testvalue() <= g.testvaluemax());
    }
    std::string colour;
    switch (g.type()) {
    case api::Value:
        colour = g.valueconfig().colour();
        break;
    case api::Time:
        colour = g.timeconfig().colour();
        break;
    case api::Text:
        colour = g.textconfig().colour();
        break;
    case api::Bar:
        colour = g.barconfig().colour();
        break;
    // Other types are done after the range check; no colour is asked of them.
    default:
        return;
    }
    const QColor drawn(QString::fromStdString(colour));
    // The lightness is the mean of the strongest and the weakest of red, green and blue, from 0 to
    // 255. Pure red gives about 127 and passes, a half-bright blue (0, 0, 128) gives 64 and fails.
    // A string that QColor cannot parse gives an invalid colour and fails as well.
    QVERIFY2(drawn.isValid() && drawn.lightness() >= 96, colour.c_str());
}

// Takes the lock through refused and accepted codes, then the odometer. The two report a wrong
// code differently: Unlock with PERMISSION_DENIED, SetOdometer with an OK status and false in the
// reply.
void TestDeviceSimGrpc::lockAndOdometerCodes()
{
    // A known challenge lets the test see later that it was replaced.
    m_client.sim->setOdometerChallenge(QStringLiteral("K7Q2MX4P"));
    m_client.sim->setOdometerKm(1000);
    Empty empty;
    api::LockStatus status;
    QVERIFY_OK(m_client.dash->GetLockStatus(within(3000).get(), empty, &status));
    QVERIFY(!status.islocked());

    // Locking takes the user's own code, never an empty one; unlocking must repeat it.
    api::LockRequest lock;
    QCOMPARE(m_client.dash->Lock(within(3000).get(), lock, &empty).error_code(),
             grpc::StatusCode::INVALID_ARGUMENT);
    QVERIFY(!m_client.sim->isLocked());
    lock.set_lockcode("2468");
    QVERIFY_OK(m_client.dash->Lock(within(3000).get(), lock, &empty));
    QVERIFY_OK(m_client.dash->GetLockStatus(within(3000).get(), empty, &status));
    QVERIFY(status.islocked());
    // A second Lock on a locked display must not replace the code, or the first user could no
    // longer unlock it.
    lock.set_lockcode("1111");
    QCOMPARE(m_client.dash->Lock(within(3000).get(), lock, &empty).error_code(),
             grpc::StatusCode::FAILED_PRECONDITION);
    QCOMPARE(m_client.sim->lockCode(), QStringLiteral("2468"));
    api::UnlockRequest unlock;
    unlock.set_lockcode("9999");
    QCOMPARE(m_client.dash->Unlock(within(3000).get(), unlock, &empty).error_code(),
             grpc::StatusCode::PERMISSION_DENIED);
    QVERIFY(m_client.sim->isLocked());
    unlock.set_lockcode("2468");
    QVERIFY_OK(m_client.dash->Unlock(within(3000).get(), unlock, &empty));
    QVERIFY(!m_client.sim->isLocked());

    // A raise needs no code; a wrong code for a lowering is an answer (false), not an error.
    api::OdometerSetRequest odometer;
    google::protobuf::BoolValue accepted;
    // From 1000 up to 1500, so no password is needed.
    odometer.set_kilometers(1500);
    QVERIFY_OK(m_client.dash->SetOdometer(within(5000).get(), odometer, &accepted));
    QVERIFY(accepted.value());
    QCOMPARE(m_client.sim->odometerKm(), 1500u);
    // From 1500 down to 0: first without a password, then with a wrong one, and the reading stays
    // at 1500.
    odometer.set_kilometers(0);
    QVERIFY_OK(m_client.dash->SetOdometer(within(5000).get(), odometer, &accepted));
    QVERIFY(!accepted.value());
    odometer.set_password("abcdef");
    QVERIFY_OK(m_client.dash->SetOdometer(within(5000).get(), odometer, &accepted));
    QVERIFY(!accepted.value());
    QCOMPARE(m_client.sim->odometerKm(), 1500u);

    // The challenge's code, in either case, lowers it once; then the challenge changes.
    const QString code = m_client.sim->odometerResetCode();
    QVERIFY(QRegularExpression(QStringLiteral("^[a-z]{6}$")).match(code).hasMatch());
    // Sent in capitals although the simulator gives the code in small letters, which shows that
    // case does not matter.
    odometer.set_password(code.toUpper().toStdString());
    QVERIFY_OK(m_client.dash->SetOdometer(within(5000).get(), odometer, &accepted));
    QVERIFY(accepted.value());
    QCOMPARE(m_client.sim->odometerKm(), 0u);
    QVERIFY(m_client.sim->odometerChallenge() != QStringLiteral("K7Q2MX4P"));
    // The reading is 0 by now, and setting 0 again would not be a lowering. At 10 the same request
    // needs a code once more, and the used one no longer fits the new challenge.
    m_client.sim->setOdometerKm(10);
    odometer.set_password(code.toStdString());
    QVERIFY_OK(m_client.dash->SetOdometer(within(5000).get(), odometer, &accepted));
    QVERIFY(!accepted.value());
    QCOMPARE(m_client.sim->odometerKm(), 10u);
    // Looks through the summaries of the calls made in this test for the lock code and the reset
    // code.
    for (const SimRequest &r : m_client.sim->requests()) {
        QVERIFY2(!r.summary.contains("2468") && !r.summary.contains(code), qPrintable(r.summary));
    }
}

// Loads a channel database from a file and fetches it by call, then sends the preferences up and
// down.
void TestDeviceSimGrpc::databases()
{
    QTemporaryFile db;
    QVERIFY(db.open());
    // The explicit length keeps the zero byte that ends the header: 15 characters and the zero
    // make 16, and with the filler the content has 4112 bytes.
    const QByteArray content = QByteArray("SQLite format 3\0", 16) + QByteArray(4096, '\x5a');
    db.write(content);
    // The simulator is given the file by name, so the bytes must have left this object's buffer
    // first.
    db.flush();
    QVERIFY(m_client.sim->loadChannelDatabase(db.fileName()));
    // A failed load must leave the loaded database in place; the download below still expects the
    // first content.
    QVERIFY(!m_client.sim->loadChannelDatabase(db.fileName() + ".missing"));

    Empty empty;
    api::FileData data;
    QVERIFY_OK(m_client.common->DownloadChannelDatabase(within(10000).get(), empty, &data));
    QCOMPARE(QByteArray::fromStdString(data.data()), content);

    // Preferences: nothing stored yet is a valid, empty database.
    QVERIFY_OK(m_client.common->DownloadPreferences(within(5000).get(), empty, &data));
    QVERIFY(data.data().empty());
    api::FileData prefs;
    prefs.set_data("prefs-bytes");
    QVERIFY_OK(m_client.common->UploadPreferences(within(5000).get(), prefs, &empty));
    QVERIFY_OK(m_client.common->DownloadPreferences(within(5000).get(), empty, &data));
    QCOMPARE(data.data(), "prefs-bytes");
    QCOMPARE(m_client.sim->preferences(), QByteArray("prefs-bytes"));
}

// Sends one CAN frame and two serial lines and compares them with what the simulator recorded.
void TestDeviceSimGrpc::busCommands()
{
    Empty empty;
    api::CANBusMsg frame;
    frame.set_device("can0");
    frame.set_id(0x7e0);
    frame.set_data(std::string("\xff\x02", 2));
    QVERIFY_OK(m_client.common->CanMsgTx(within(3000).get(), frame, &empty));
    const CanFrame sent { "can0", 0x7e0, QByteArray("\xff\x02", 2), false };
    QCOMPARE(m_client.sim->transmittedCanFrames(), QList<CanFrame> { sent });
    // The log shows id and data in hexadecimal, with two digits to a data byte: 0x02 becomes 02.
    QCOMPARE(m_client.sim->requests("CanMsgTx").value(0).summary,
             QStringLiteral("can0 0x7e0 [ff 02]"));

    api::Rs232Payload line;
    // The cast keeps a byte above 0x7f positive where char is signed; without it the wider field
    // would get a sign-extended value.
    for (char c : QByteArray("AT\r"))
        line.add_data(quint8(c));
    // 0x1ff & 0xff = 0xff, the last byte of the first line expected below.
    line.add_data(0x1ff); // only the low byte travels
    QVERIFY_OK(m_client.common->Rs232SendLine(within(5000).get(), line, &empty));
    // A payload without bytes still counts as a line, so the list below ends with an empty entry.
    api::Rs232Payload emptyLine;
    QVERIFY_OK(m_client.common->Rs232SendLine(within(5000).get(), emptyLine, &empty));
    QCOMPARE(m_client.sim->serialLines(),
             (QByteArrayList { QByteArray("AT\r\xff"), QByteArray() }));
}

// faultCode is what the simulator is told to answer, seen is what the client should get; they
// differ where the delay outlasts the deadline. times is the number of calls hit, and -1 means
// until the faults are cleared.
void TestDeviceSimGrpc::faults_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("times");
    QTest::addColumn<grpc::StatusCode>("faultCode");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("deadlineMs");
    QTest::addColumn<grpc::StatusCode>("seen");
    QTest::newRow("unavailable once") << "GetVersion" << 1 << grpc::StatusCode::UNAVAILABLE << 0
                                      << 5000 << grpc::StatusCode::UNAVAILABLE;
    QTest::newRow("internal twice") << "GetConfig" << 2 << grpc::StatusCode::INTERNAL << 0 << 5000
                                    << grpc::StatusCode::INTERNAL;
    // The fault only delays: 1500 ms against a deadline of 300 ms, so the client gives up by
    // itself although the code is OK.
    QTest::newRow("slower than the deadline") << "ListFiles" << 1 << grpc::StatusCode::OK << 1500
                                              << 300 << grpc::StatusCode::DEADLINE_EXCEEDED;
    // 200 ms of delay fit into 3000 ms, so the call succeeds.
    QTest::newRow("slow but in time")
            << "GetLockStatus" << 1 << grpc::StatusCode::OK << 200 << 3000 << grpc::StatusCode::OK;
    QTest::newRow("until cleared") << "ListTimeZones" << -1 << grpc::StatusCode::UNIMPLEMENTED << 0
                                   << 5000 << grpc::StatusCode::UNIMPLEMENTED;
}

// Injects one fault, calls the method as often as the fault should hit, and then once more to see
// it gone.
void TestDeviceSimGrpc::faults()
{
    QFETCH(QString, method);
    QFETCH(int, times);
    QFETCH(grpc::StatusCode, faultCode);
    QFETCH(int, delayMs);
    QFETCH(int, deadlineMs);
    QFETCH(grpc::StatusCode, seen);

    m_client.sim->injectFault(method, { faultCode, QStringLiteral("injected"), delayMs, times });
    // Makes the call the row names. A name without a branch of its own ends in ListTimeZones, so a
    // row for a further method needs a further branch.
    auto call = [&](int deadline) {
        Empty empty;
        if (method == "GetVersion") {
            api::VersionValue r;
            return m_client.common->GetVersion(within(deadline).get(), empty, &r);
        }
        if (method == "GetConfig") {
            api::DashFunctionConfig r;
            return m_client.dash->GetConfig(within(deadline).get(), empty, &r);
        }
        if (method == "ListFiles") {
            api::FileInfos r;
            return m_client.common->ListFiles(within(deadline).get(), empty, &r);
        }
        if (method == "GetLockStatus") {
            api::LockStatus r;
            return m_client.dash->GetLockStatus(within(deadline).get(), empty, &r);
        }
        api::TimeZones r;
        return m_client.common->ListTimeZones(within(deadline).get(), empty, &r);
    };
    // An unlimited fault cannot be used up, so three calls are taken as enough to show that it
    // lasts.
    const int affected = times < 0 ? 3 : times;
    for (int i = 0; i < affected; ++i) {
        const grpc::Status status = call(deadlineMs);
        QCOMPARE(status.error_code(), seen);
        // The injected message comes with the simulator's status. On a missed deadline the client
        // makes the status itself, so the text is not compared.
        if (seen != grpc::StatusCode::OK && seen != grpc::StatusCode::DEADLINE_EXCEEDED)
            QCOMPARE(status.error_message(), "injected");
    }
    if (times < 0)
        m_client.sim->clearFaults();
    QVERIFY_OK(call(5000));
    // Failed calls count as well: "internal twice" gives 2 + 1 = 3, "until cleared" gives 3 + 1 =
    // 4.
    QCOMPARE(m_client.sim->requestCount(method), affected + 1);
}

// A fault can wait for the n-th call, or fail only the calls that name one file; calls that
// name other files neither fail nor count.
void TestDeviceSimGrpc::faultsForOneCallOrFile()
{
    m_client.sim->clearFiles();
    for (const char *name : { "images/a.png", "images/b.png", "images/c.png" })
        m_client.sim->setFile(QString::fromLatin1(name), name);
    RpcFault second { grpc::StatusCode::UNAVAILABLE, QStringLiteral("busy"), 0, 1 };
    // One call passes, the next fails, and times = 1 then uses the fault up: OK, UNAVAILABLE, OK
    // below.
    second.skip = 1;
    m_client.sim->injectFault(QStringLiteral("DownloadFiles"), second);
    const auto download = [this](const char *name) {
        api::FileNames request;
        request.add_name(name);
        api::FileDatas reply;
        return m_client.common->DownloadFiles(within(5000).get(), request, &reply).error_code();
    };
    QCOMPARE(download("images/a.png"), grpc::StatusCode::OK);
    QCOMPARE(download("images/b.png"), grpc::StatusCode::UNAVAILABLE);
    QCOMPARE(download("images/b.png"), grpc::StatusCode::OK);

    RpcFault forB { grpc::StatusCode::INTERNAL, QStringLiteral("bad block"), 0, 1 };
    forB.file = QStringLiteral("images/b.png");
    // Of the five uploads below, the 2nd is the first for images/b.png and passes, the 4th is the
    // second for it and fails, and the 5th finds the fault used up. Were the other files counted,
    // the 2nd upload would fail.
    forB.skip = 1;
    m_client.sim->injectFault(QStringLiteral("UploadFiles"), forB);
    const auto upload = [this](const char *name) {
        api::FileDatas request;
        api::FileData *file = request.add_files();
        file->set_name(name);
        file->set_data("new");
        Empty empty;
        return m_client.common->UploadFiles(within(5000).get(), request, &empty).error_code();
    };
    QCOMPARE(upload("images/a.png"), grpc::StatusCode::OK);
    QCOMPARE(upload("images/b.png"), grpc::StatusCode::OK);
    QCOMPARE(upload("images/c.png"), grpc::StatusCode::OK);
    QCOMPARE(upload("images/b.png"), grpc::StatusCode::INTERNAL);
    QCOMPARE(upload("images/b.png"), grpc::StatusCode::OK);
}

// The text reads method, then optionally # and a call number, then optionally @ and a file, then a
// colon and the code, with times and message as further optional parts. Without times the fault
// lasts until cleared (-1), and call n becomes skip n - 1.
void TestDeviceSimGrpc::faultFromCommandLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("times");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("skip");
    QTest::addColumn<QString>("file");

    QTest::newRow("code only") << "GetConfig:14" << true << "GetConfig" << 14 << -1 << "" << 0
                               << "";
    // The split stops after times, so colons in the message stay part of it.
    QTest::newRow("message with colons")
            << "UploadFiles:14:1:busy: try later" << true << "UploadFiles" << 14 << 1
            << "busy: try later" << 0 << "";
    // #2 means the second call: one is let through, so skip is 1.
    QTest::newRow("second call") << "UploadFiles#2:13:1:full" << true << "UploadFiles" << 13 << 1
                                 << "full" << 1 << "";
    QTest::newRow("one file") << "DownloadFiles@images/logo.png:5:-1:gone" << true
                              << "DownloadFiles" << 5 << -1 << "gone" << 0 << "images/logo.png";
    // The colon after times with nothing behind it gives an empty message.
    QTest::newRow("one file, second call") << "UploadFiles#2@media/a.wav:14:1:" << true
                                           << "UploadFiles" << 14 << 1 << "" << 1 << "media/a.wav";
    QTest::newRow("no code") << "GetConfig" << false << "" << 0 << 0 << "" << 0 << "";
    QTest::newRow("code not a number") << "GetConfig:x" << false << "" << 0 << 0 << "" << 0 << "";
    QTest::newRow("no method") << ":14" << false << "" << 0 << 0 << "" << 0 << "";
    // Calls count from 1, so 0 names no call.
    QTest::newRow("call zero") << "UploadFiles#0:14" << false << "" << 0 << 0 << "" << 0 << "";
    QTest::newRow("empty file") << "UploadFiles@:14" << false << "" << 0 << 0 << "" << 0 << "";
    // A fault for 0 calls would do nothing and is refused instead.
    QTest::newRow("no times") << "UploadFiles:14:0" << false << "" << 0 << 0 << "" << 0 << "";
}

void TestDeviceSimGrpc::faultFromCommandLine()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const std::optional<std::pair<QString, RpcFault>> parsed = RpcFault::parse(text);
    QCOMPARE(parsed.has_value(), valid);
    // A refused text has no fields to compare.
    if (!valid)
        return;
    // QTEST takes the expected value from the named column of the current row, so these columns
    // need no QFETCH. The code is compared as int because its column holds one.
    QTEST(parsed->first, "method");
    QTEST(int(parsed->second.code), "code");
    QTEST(parsed->second.times, "times");
    QTEST(parsed->second.message, "message");
    QTEST(parsed->second.skip, "skip");
    QTEST(parsed->second.file, "file");
}

// The client sends its time-out along with the call, and the simulator notes it in the request
// log.
void TestDeviceSimGrpc::deadlineIsRecorded()
{
    api::FileInfos infos;
    QVERIFY_OK(m_client.common->ListFiles(within(7000).get(), Empty(), &infos));
    // A context without a deadline sends no time-out, which the log shows as -1.
    grpc::ClientContext noDeadline;
    QVERIFY_OK(m_client.common->ListFiles(&noDeadline, Empty(), &infos));
    const QList<SimRequest> calls = m_client.sim->requests(QStringLiteral("ListFiles"));
    QCOMPARE(calls.size(), 2);
    // The wire form of a time-out rounds it up a little.
    QVERIFY2(calls[0].deadlineMs > 5000 && calls[0].deadlineMs <= 7250,
             qPrintable(QString::number(calls[0].deadlineMs)));
    QCOMPARE(calls[1].deadlineMs, -1);
}

// gRPC matches paths by exact case. An unknown method, an unknown service and a method left to the
// skeleton's default handler should look the same to a client.
void TestDeviceSimGrpc::unknownPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("case differs") << "/api.BackendServiceCommon/LedOverride";
    // Served by the skeleton's default handler: the simulator does not implement it.
    QTest::newRow("exact, skeleton default") << "/api.BackendServiceCommon/LEDOverride";
    QTest::newRow("exact, skeleton default, Reboot") << "/api.BackendServiceCommon/Reboot";
    QTest::newRow("never served service") << "/api.DisplayService/UpdateScreen";
    QTest::newRow("wrong service case") << "/api.backendServiceDash/GetConfig";
}

// The generated stubs can call only what the service definition names, so a generic stub sends the
// path as text.
void TestDeviceSimGrpc::unknownPaths()
{
    QFETCH(QString, path);
    grpc::GenericStub generic(m_client.channel);
    grpc::CompletionQueue queue;
    grpc::ClientContext context;
    context.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(5));
    grpc::ByteBuffer request;
    grpc::ByteBuffer response;
    grpc::Status status;
    auto call = generic.PrepareUnaryCall(&context, path.toStdString(), request, &queue);
    // PrepareUnaryCall() sends nothing yet; the call starts here, and Finish() asks for the one
    // event this queue will deliver.
    call->StartCall();
    call->Finish(&response, &status, reinterpret_cast<void *>(1));
    void *tag = nullptr;
    bool ok = false;
    // Next() has no time limit of its own; the five-second deadline on the context ends the wait
    // if no answer comes.
    QVERIFY(queue.Next(&tag, &ok));
    QCOMPARE(status.error_code(), grpc::StatusCode::UNIMPLEMENTED);
    // An injected fault can carry the same code with a text, so the empty message shows that this
    // is the server's plain answer.
    QCOMPARE(status.error_message(), "");
    // Shut down and drained before the queue is destroyed, as gRPC requires.
    queue.Shutdown();
    while (queue.Next(&tag, &ok)) { }
}

// Runs under a QCoreApplication, so no screen is needed; QColor works without a GUI application.
QTEST_GUILESS_MAIN(TestDeviceSimGrpc)
#include "tst_devicesimgrpc.moc"
