/*
 * Tests how a configuration and its files travel between the display and the local file cache, in
 * both directions, with a simulated display that can be told to fail, stall or answer wrongly. A
 * read fetches the channel database, the file list, each file it lacks and last the configuration,
 * and changes the cache only when all of it succeeded. A write compares the cache with the
 * display's list, uploads, removes and finally puts the configuration, stopping at the first
 * failure. Each test sets up its own folders and harness, prepares both sides, connects, runs the
 * transfer on the service's thread and compares files, calls and signals.
 */
#include "assetsamples.h"
#include "collectionsfixture.h"
#include "commsharness.h"
#include "devicefilesize.h"
#include "fifogate.h"
#include "filesizelimit.h"
#include "logcapture.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "protofill.h"

#include <algorithm>
#include <google/protobuf/util/message_differencer.h>

#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>

using TestSupport::FifoGate;
using TestSupport::LogCapture;

namespace {

// A file that is what its name says, its bytes following the tag.
QByteArray asset(const QString &name, const QByteArray &tag)
{
    return TestSupport::sampleAsset(name, tag);
}

// Compares field by field rather than by serialized bytes, whose order is not guaranteed to be the
// same for equal messages.
bool sameMessage(const google::protobuf::Message &a, const google::protobuf::Message &b)
{
    return google::protobuf::util::MessageDifferencer::Equals(a, b);
}

// The summaries of one method's requests in the order they arrived. For downloads a summary is the
// name asked for, for uploads the name and size, so the lists can be compared directly.
QStringList summaries(const DeviceSimulator &sim, const QString &method)
{
    QStringList found;
    for (const SimRequest &request : sim.requests(method))
        found.append(request.summary);
    return found;
}

// Every request since the last clearRequests(), in order of arrival. Tests that want the calls of
// one transfer alone clear the record first.
QStringList methods(const DeviceSimulator &sim)
{
    QStringList found;
    for (const SimRequest &request : sim.requests())
        found.append(request.method);
    return found;
}

// Runs both reads on the service's thread and returns when they are done. Processing events
// afterwards lets anything they queued for this thread run before the caller checks the files
// presenter.
void read(CommsHarness &harness, FilesPresenter *files)
{
    harness.call([&] {
        harness.comms->readFunctionConfig(files);
        harness.comms->readDeviceConfig();
    });
    QCoreApplication::processEvents();
}

// Hands the service a copy, since it takes a shared pointer: the caller's message stays its own
// and can be compared with what the display received.
void write(CommsHarness &harness, const api::DashFunctionConfig &config, FilesPresenter *files)
{
    auto shared = std::make_shared<api::DashFunctionConfig>(config);
    harness.call([&] { harness.comms->sendConfiguration(shared, files); });
    QCoreApplication::processEvents();
}

}

// There is no init() here. Each test function builds its own Collections and CommsHarness, often
// filling the simulator before it connects, so nothing carries over between rows.
class TestConfigTransfer : public QObject
{
    Q_OBJECT

private slots:
    void nothingWithoutConnection();
    void readFillsEmptyCache();
    void secondReadFetchesOnlyChanges();
    void readFailures_data();
    void readFailures();
    void failedReadKeepsTheCache_data();
    void failedReadKeepsTheCache();
    void hostileNamesStayOutside_data();
    void hostileNamesStayOutside();
    void downloadFailureStopsTheRead_data();
    void downloadFailureStopsTheRead();
    void unfetchedFilesStayOnDisplay_data();
    void unfetchedFilesStayOnDisplay();
    void replacedCacheIsWrittenWhole();
    void writeSyncsFiles();
    void writeStopsAtFirstFailure_data();
    void writeStopsAtFirstFailure();
    void transferDeadlinesGrowWithSize_data();
    void transferDeadlinesGrowWithSize();
    void largeUploadWithinItsDeadline_data();
    void largeUploadWithinItsDeadline();
    void writeSendsOnlyWhatOneCallCarries_data();
    void writeSendsOnlyWhatOneCallCarries();
    void writeTakesOneSnapshotOfTheCache();
    void deviceSettingsRoundTrip();
    void quitDuringLongGetConfig();
};

void TestConfigTransfer::nothingWithoutConnection()
{
    Collections collections;
    CommsHarness harness;
    QVERIFY(harness.start());
    // The server is stopped before any connection was made, so all four requests below meet a
    // service without a ready channel.
    harness.sim.stopGrpc();
    harness.call([&] {
        auto config = std::make_shared<api::DashFunctionConfig>();
        harness.comms->readFunctionConfig(&collections.files);
        harness.comms->readDeviceConfig();
        harness.comms->sendConfiguration(config, &collections.files);
        harness.comms->writeDeviceConfig(std::make_shared<api::DashDeviceConfig>());
    });
    QCoreApplication::processEvents();
    QVERIFY(harness.sim.requests().isEmpty());
    // Not even the first stage is shown: the reads give up before they announce a step, so no
    // progress text is left standing.
    QCOMPARE(harness.count(QStringLiteral("connectionStageChanged")), 0);
    QVERIFY(collections.device.allFiles().isEmpty());
    // The user asked for the write: it says why nothing was written.
    QCOMPARE(harness.values(QStringLiteral("configurationWriteFailed")),
             QVariantList { QStringLiteral("The display is not connected") });
    QCOMPARE(harness.count(QStringLiteral("configurationAndImagesSent")), 0);
}

void TestConfigTransfer::readFillsEmptyCache()
{
    Collections collections;
    CommsHarness harness;
    QVERIFY(harness.startConnected());
    const QMap<QString, QByteArray> onDevice = harness.sim.files();
    // The simulator's own set has seven files. The file counts in the log line, the stages and the
    // progress steps below all follow from this number.
    QCOMPARE(onDevice.size(), 7);

    LogCapture log;
    read(harness, &collections.files);

    QCOMPARE(collections.cache(), onDevice);
    QCOMPARE(harness.values(QStringLiteral("channelDatabaseDownloaded")),
             QVariantList { harness.sim.channelDatabase() });
    QCOMPARE(harness.count(QStringLiteral("binaryConfigurationReceived")), 1);
    // The last value of the signal is a shared pointer inside a variant; it is tested for null
    // before it is read.
    const auto config = harness.last(QStringLiteral("binaryConfigurationReceived"))
                                .value<std::shared_ptr<api::DashFunctionConfig>>();
    QVERIFY(config && sameMessage(*config, harness.sim.functionConfig()));
    QCOMPARE(harness.values(QStringLiteral("configurationAndImagesReceived")),
             QVariantList { true });
    const auto settings = harness.last(QStringLiteral("deviceConfigReceived"))
                                  .value<std::shared_ptr<api::DashDeviceConfig>>();
    QVERIFY(settings && sameMessage(*settings, harness.sim.deviceConfig()));
    // Availability may follow the read with a delay, so it is waited for and not checked at once.
    QVERIFY(QTest::qWaitFor([&] { return collections.files.deviceAssetsAvailable(); }, 2000));

    // One file per call, asked by its name, in the list's order.
    QCOMPARE(summaries(harness.sim, QStringLiteral("DownloadFiles")), QStringList(onDevice.keys()));
    // The database comes first and the configuration only after all the files. The device settings
    // are last because read() asks for them in a second call.
    QCOMPARE(methods(harness.sim).first(), QStringLiteral("DownloadChannelDatabase"));
    QCOMPARE(methods(harness.sim).mid(methods(harness.sim).size() - 2),
             QStringList({ "GetConfig", "ReadDeviceConfig" }));
    QVERIFY(log.contains(QStringLiteral("Files to download: 7 of 7 (rest cached)")));

    // The stages in order, each with its progress; the order of signals as they were emitted.
    QStringList stages;
    QList<float> progress;
    QStringList order;
    // The harness records signals in the order of emission, so one pass can sort them into stages,
    // progress figures and results and still compare each order.
    for (const CommsEvent &event : harness.events) {
        if (event.name == QLatin1String("connectionStageChanged"))
            stages.append(event.value.toString());
        // The suffix also matches signals that are not part of a read, such as lockStatusReceived.
        // The comparison further down therefore starts at the channel database.
        if (event.name == QLatin1String("connectionProgressChanged"))
            progress.append(event.value.toFloat());
        if (event.name.endsWith(QLatin1String("Received")) ||
            event.name == QLatin1String("channelDatabaseDownloaded"))
            order.append(event.name);
    }
    QStringList expectedStages = { "Downloading channel database...",
                                   "Reading device file list..." };
    QList<float> expectedProgress = { 0.05f, 0.15f };
    // The files share the range from 0.2 to 0.85: file 1 of 7 starts at 0.2 and file 7 at 0.2 +
    // 0.65 * 6 / 7, about 0.757. The configuration then stands at 0.9.
    for (int k = 1; k <= 7; ++k) {
        expectedStages.append(QStringLiteral("Downloading file %1 of 7").arg(k));
        expectedProgress.append(0.2f + 0.65000004f * float(k - 1) / 7.0f);
    }
    // An empty stage text and a progress of zero close the read; they are what clears the display
    // of progress for the user.
    expectedStages << "Downloading configuration..."
                   << "";
    expectedProgress << 0.9f << 0.0f;
    QCOMPARE(stages, expectedStages);
    QCOMPARE(progress.size(), expectedProgress.size());
    // The expected figures are computed here in floating point, where another order of operations
    // can change the last digit, hence the small tolerance.
    for (qsizetype i = 0; i < progress.size(); ++i)
        QVERIFY2(qAbs(progress[i] - expectedProgress[i]) < 1e-6f, qPrintable(QString::number(i)));
    QCOMPARE(order.mid(order.indexOf(QStringLiteral("channelDatabaseDownloaded"))),
             QStringList({ "channelDatabaseDownloaded", "binaryConfigurationReceived",
                           "configurationAndImagesReceived", "deviceConfigReceived" }));
    QVERIFY(harness.allFromCommsThread());
    QVERIFY(collections.sentinelUntouched());
}

void TestConfigTransfer::secondReadFetchesOnlyChanges()
{
    Collections collections;
    CommsHarness harness;
    QVERIFY(harness.startConnected());
    read(harness, &collections.files);
    QCOMPARE(collections.cache(), harness.sim.files());

    // On the display: one image changed, one image new, the sound gone, and a new font that
    // the user's library already holds with the same contents.
    const QString changed = harness.sim.files().firstKey();
    harness.sim.setFile(changed, asset(changed, "changed image"));
    harness.sim.setFile(QStringLiteral("images/new.png"),
                        asset(QStringLiteral("images/new.png"), "new image"));
    harness.sim.removeFile(QStringLiteral("media/chime.wav"));
    // The list now has 7 - 1 + 2 = 8 names, but only two files travel: the font has the contents
    // the library holds and is taken from there.
    harness.sim.setFile(QStringLiteral("fonts/shared.ttf"),
                        asset(QStringLiteral("fonts/shared.ttf"), "font bytes"));
    QVERIFY(collections.library.writeFile(QStringLiteral("fonts/shared.ttf"),
                                          asset(QStringLiteral("fonts/shared.ttf"), "font bytes")));
    // The first read's requests are dropped, so that the downloads counted below belong to the
    // second read alone.
    harness.sim.clearRequests();

    LogCapture log;
    read(harness, &collections.files);
    QCOMPARE(collections.cache(), harness.sim.files());
    // Each in a call of its own, in the list's order.
    QCOMPARE(summaries(harness.sim, QStringLiteral("DownloadFiles")),
             QStringList({ changed, QStringLiteral("images/new.png") }));
    QVERIFY(log.contains(QStringLiteral("Files to download: 2 of 8 (rest cached)")));
    QVERIFY(log.contains(QStringLiteral("Removing \"media/chime.wav\" from device cache")));
    // The changed file took the display's version in place.
    QVERIFY(!log.contains(QStringLiteral("Removing \"%1\" from device cache").arg(changed)));
    // One success from each of the two reads so far; the harness keeps its events even when the
    // simulator's record is cleared.
    QCOMPARE(harness.values(QStringLiteral("configurationAndImagesReceived")),
             (QVariantList { true, true }));
    QCOMPARE(harness.last(QStringLiteral("connectionStageChanged")).toString(), QString());

    // Nothing changed: nothing travels but the list, the database and the configuration.
    harness.sim.clearRequests();
    read(harness, &collections.files);
    // A third read with both sides equal proves that the second one left the cache complete,
    // including the font that came from the library.
    QCOMPARE(harness.sim.requestCount(QStringLiteral("DownloadFiles")), 0);
    QCOMPARE(methods(harness.sim),
             QStringList(
                     { "DownloadChannelDatabase", "ListFiles", "GetConfig", "ReadDeviceConfig" }));
}

void TestConfigTransfer::readFailures_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("lastMethod");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<int>("cachedFiles");
    QTest::addColumn<QString>("reason"); // the start of the reason the user is given

    QTest::newRow("channel database")
            << "DownloadChannelDatabase"
            << "DownloadChannelDatabase"
            << "DownloadChannelDatabase failed after" << 0
            << "The display's channel database could not be read: display busy";
    QTest::newRow("file list") << "ListFiles"
                               << "ListFiles"
                               << "ListFiles failed after" << 0
                               << "The display's file list could not be read: display busy";
    // The reason is given only as far as the words before the file name, since which file comes
    // third depends on the simulator's own set.
    QTest::newRow("third download")
            << "DownloadFiles"
            << "DownloadFiles"
            << "DownloadFiles failed: file=" << 0 << "The display's file ";
    // The disk fills: a file the cache cannot take ends the read there.
    QTest::newRow("file not stored")
            << "full disk"
            << "DownloadFiles"
            << "Device file could not be stored: file=" << 0 << "The display's file ";
    // Even here, with every file fetched, the cache is expected to stay empty: files count only
    // once the configuration has arrived too.
    QTest::newRow("configuration")
            << "GetConfig"
            << "GetConfig"
            << "GetConfig failed after" << 0
            << "The display's configuration could not be read: display busy";
}

void TestConfigTransfer::readFailures()
{
    QFETCH(QString, method);
    QFETCH(QString, lastMethod);
    QFETCH(QString, logged);
    QFETCH(int, cachedFiles);
    QFETCH(QString, reason);

    Collections collections;
    CommsHarness harness;
    QVERIFY(harness.startConnected());
    // A count of -1 keeps the fault in force for every later call, so a repeated request could not
    // slip through and make the read succeed.
    RpcFault fault { grpc::StatusCode::UNAVAILABLE, QStringLiteral("display busy"), 0, -1 };
    std::unique_ptr<TestSupport::FileSizeLimit> full;
    if (method == QLatin1String("full disk")) {
        // Files can now grow to 256 bytes at most, which stands in for a full disk. The check that
        // the limit is active keeps the row from running with nothing limited.
        full = std::make_unique<TestSupport::FileSizeLimit>(256);
        QVERIFY(full->active());
    } else {
        // The first two downloads go through; the display fails from the third on.
        if (method == QLatin1String("DownloadFiles"))
            fault.skip = 2;
        harness.sim.injectFault(method, fault);
    }
    // A failed step is logged under the service's category: it stays when the default one
    // is switched off.
    QLoggingCategory::setFilterRules(QStringLiteral("default.info=false"));
    LogCapture log;
    harness.call([&] { harness.comms->readFunctionConfig(&collections.files); });
    QCoreApplication::processEvents();
    // The rules are global to the process, so they are put back before any check can leave the
    // function.
    QLoggingCategory::setFilterRules(QString());
    // The limit is lifted before the checks, so that nothing after the read runs under it.
    full.reset();

    const QStringList reported = { "channelDatabaseDownloaded", "binaryConfigurationReceived",
                                   "configurationAndImagesReceived", "configurationReadFailed" };
    QStringList seen;
    for (const CommsEvent &event : harness.events) {
        if (reported.contains(event.name))
            seen.append(event.name);
    }
    // Nothing of the read is taken in, the channel database neither: only the failure is told.
    QCOMPARE(seen, QStringList { QStringLiteral("configurationReadFailed") });
    QCOMPARE(methods(harness.sim).last(), lastMethod);
    QVERIFY2(log.contains(logged), qPrintable(log.lines().join(u'\n')));
    // A failed read also clears its progress: the last stage is the empty text and the last figure
    // zero, as after a success.
    QCOMPARE(harness.last(QStringLiteral("connectionStageChanged")).toString(), QString());
    QCOMPARE(harness.last(QStringLiteral("connectionProgressChanged")).toFloat(), 0.0f);
    QCOMPARE(int(collections.device.allFiles().size()), cachedFiles);
    if (method == QLatin1String("GetConfig"))
        QVERIFY(log.contains(QStringLiteral("display busy")));
    // Files that arrived before the failure must not be offered as the display's set.
    QVERIFY(!collections.files.deviceAssetsAvailable());
    const QString given = harness.last(QStringLiteral("configurationReadFailed")).toString();
    QVERIFY2(given.startsWith(reason), qPrintable(given));
    // Nothing is in the cache that the display did not send whole.
    const QHash<QString, QString> hashes = collections.device.fileHashes();
    const QMap<QString, QByteArray> sent = harness.sim.files();
    for (auto it = hashes.cbegin(); it != hashes.cend(); ++it) {
        const QByteArray sha1 = QCryptographicHash::hash(sent.value(it.key()),
                                                         QCryptographicHash::Sha1);
        QVERIFY2(QString::fromLatin1(sha1.toHex()) == it.value(), qPrintable(it.key()));
    }
}

void TestConfigTransfer::failedReadKeepsTheCache_data()
{
    QTest::addColumn<QString>("failure"); // empty: the read succeeds
    QTest::addColumn<QStringList>("calls"); // the calls the display sees, in order

    const QStringList upToFiles = { "DownloadChannelDatabase", "ListFiles" };
    // Three downloads for four files: images/f3.png is found in the library and never asked for.
    const QStringList allFiles = upToFiles + QStringList { "DownloadFiles", "DownloadFiles",
                                                           "DownloadFiles" };
    QTest::newRow("read succeeds") << QString() << allFiles + QStringList { "GetConfig" };
    QTest::newRow("channel database fails")
            << "DownloadChannelDatabase" << QStringList { "DownloadChannelDatabase" };
    QTest::newRow("file list fails") << "ListFiles" << upToFiles;
    // f0 arrives and f1 fails. The fetched f0 differs from the cached one, so a read that stored
    // files as they came would be caught by the comparison with the earlier cache.
    QTest::newRow("second download fails")
            << "DownloadFiles" << upToFiles + QStringList { "DownloadFiles", "DownloadFiles" };
    QTest::newRow("display sends another file") << "other name"
                                                << upToFiles + QStringList { "DownloadFiles" };
    // f0 is small enough for the limit and f1, with its 1000 bytes, is not, so the second file is
    // the one that cannot be stored.
    QTest::newRow("file not stored") << "full disk"
                                     << upToFiles + QStringList { "DownloadFiles", "DownloadFiles" };
    QTest::newRow("configuration fails") << "GetConfig" << allFiles + QStringList { "GetConfig" };
}

// The cache holds the files of the configuration on screen, opened from an archive say, that the
// display does not hold. A read that stops anywhere leaves them, and every other cached file, as
// they were; only a read that succeeds makes the cache the display's.
void TestConfigTransfer::failedReadKeepsTheCache()
{
    QFETCH(QString, failure);
    QFETCH(QStringList, calls);

    Collections collections;
    CommsHarness harness;
    harness.sim.clearFiles();
    harness.sim.setFile(QStringLiteral("images/f0.png"),
                        asset(QStringLiteral("images/f0.png"), "f0 as the display has it"));
    harness.sim.setFile(QStringLiteral("images/f1.png"),
                        asset(QStringLiteral("images/f1.png"), QByteArray(1000, 'b')));
    harness.sim.setFile(QStringLiteral("images/f2.png"),
                        asset(QStringLiteral("images/f2.png"), "f2"));
    harness.sim.setFile(QStringLiteral("images/f3.png"),
                        asset(QStringLiteral("images/f3.png"), "f3"));
    // f3 comes from the library, the others from the display, f0 replacing the cached one.
    QVERIFY(collections.library.writeFile(QStringLiteral("images/f3.png"),
                                          asset(QStringLiteral("images/f3.png"), "f3")));
    QVERIFY(collections.device.writeFile(QStringLiteral("images/f0.png"),
                                         asset(QStringLiteral("images/f0.png"), "f0 as opened")));
    QVERIFY(collections.device.writeFile(QStringLiteral("images/archive.png"),
                                         asset(QStringLiteral("images/archive.png"), "archive")));
    QVERIFY(collections.device.writeFile(QStringLiteral("fonts/archive.ttf"),
                                         asset(QStringLiteral("fonts/archive.ttf"), "font")));
    // Two pictures of the state before the read: the contents of the cached files, and the names
    // of everything on disk, which also shows temporary files left behind.
    const QMap<QString, QByteArray> before = collections.cache();
    const QStringList filesBefore = collections.everything();

    std::unique_ptr<TestSupport::FileSizeLimit> full;
    if (failure == QLatin1String("full disk")) {
        // Set only after the files above are on disk, because those have to be written whole.
        full = std::make_unique<TestSupport::FileSizeLimit>(256);
        QVERIFY(full->active());
    } else if (failure == QLatin1String("other name")) {
        // The reply carries a usable name, but not the one asked for. That alone has to end the
        // read.
        harness.sim.setDownloadReply(DownloadReply::OtherName, QStringLiteral("images/x.png"));
    } else if (!failure.isEmpty()) {
        // The failure text is the name of the method to break, so one branch serves all the plain
        // call failures.
        RpcFault fault { grpc::StatusCode::UNAVAILABLE, QStringLiteral("display busy"), 0, -1 };
        if (failure == QLatin1String("DownloadFiles"))
            fault.skip = 1;
        harness.sim.injectFault(failure, fault);
    }
    QVERIFY(harness.startConnected());
    // Calls made while connecting do not belong to the read and would upset the exact list
    // compared below.
    harness.sim.clearRequests();

    LogCapture log;
    harness.call([&] { harness.comms->readFunctionConfig(&collections.files); });
    QCoreApplication::processEvents();
    full.reset();

    // The display is asked as always, one file per call.
    QCOMPARE(methods(harness.sim), calls);
    QCOMPARE(harness.count(QStringLiteral("configurationReadFailed")), failure.isEmpty() ? 0 : 1);
    if (failure.isEmpty()) {
        QCOMPARE(collections.cache(), harness.sim.files());
        QCOMPARE(harness.count(QStringLiteral("binaryConfigurationReceived")), 1);
        // The success row shows the other half of the rule: the archive's files, which the display
        // does not have, are dropped from the cache once the read is complete.
        QVERIFY(log.contains(QStringLiteral("Removing \"images/archive.png\" from device cache")));
        QVERIFY(QTest::qWaitFor([&] { return collections.files.deviceAssetsAvailable(); }, 2000));
        return;
    }
    QCOMPARE(collections.cache(), before);
    // Nothing fetched stays behind beside the cache either.
    QCOMPARE(collections.everything(), filesBefore);
    QCOMPARE(harness.count(QStringLiteral("binaryConfigurationReceived")), 0);
    QCOMPARE(harness.count(QStringLiteral("configurationAndImagesReceived")), 0);
    QVERIFY(!log.contains(QStringLiteral("from device cache")));
    // Gives a late announcement of available files the chance to arrive, so that the check does
    // not pass merely because it came too early.
    QCoreApplication::processEvents();
    QVERIFY(!collections.files.deviceAssetsAvailable());
}

void TestConfigTransfer::hostileNamesStayOutside_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("reply");
    QTest::addColumn<QString>("otherName");
    QTest::addColumn<QStringList>("cached");
    QTest::addColumn<QString>("failure"); // empty: the read completes

    // Each name breaks the form "known folder, slash, plain file name" in another way: climbing
    // out, an absolute path, a drive letter, an empty file name, a second folder level, no folder
    // at all, dots as the file name, and backslashes as separators.
    const QStringList hostile = { "../x",  "/abs",         "images/../../x",
                                  "C:\\x", "images/",      "images/a/b.png",
                                  "x",     "laptiming/..", "images/\\..\\x" };
    const QStringList good = { "images/good.png" };
    QTest::newRow("names outside the folders")
            << hostile << int(DownloadReply::Normal) << QString() << good << QString();
    // Stored, such a file would lie in the cache unlisted: fetched again by every read, and
    // taken by the next write for a file the user removed.
    QTest::newRow("kinds the cache never lists")
            << QStringList { "media/big.bin", "images/logo.gif", "fonts/font", "images/.x.png" }
            << int(DownloadReply::Normal) << QString() << good << QString();
    // Only the file asked for, alone and under its own name, is stored; any other answer
    // stores nothing and ends the read, naming the file.
    const QString notSent = QStringLiteral("The display did not send its file images/good.png");
    QTest::newRow("reply under another name") << QStringList {} << int(DownloadReply::OtherName)
                                              << "../x" << QStringList {} << notSent;
    QTest::newRow("reply under another good name")
            << QStringList {} << int(DownloadReply::OtherName) << "images/other.png"
            << QStringList {} << notSent;
    // The file asked for may be among the two, but the reply is refused as a whole and nothing of
    // it is stored.
    QTest::newRow("two files") << QStringList {} << int(DownloadReply::TwoFiles) << "../x"
                               << QStringList {} << notSent;
    QTest::newRow("no file") << QStringList {} << int(DownloadReply::NoFiles) << QString()
                             << QStringList {} << notSent;
}

void TestConfigTransfer::hostileNamesStayOutside()
{
    QFETCH(QStringList, listed);
    QFETCH(int, reply);
    QFETCH(QString, otherName);
    QFETCH(QStringList, cached);
    QFETCH(QString, failure);

    Collections collections;
    CommsHarness harness;
    harness.sim.clearFiles();
    harness.sim.setFile(QStringLiteral("images/good.png"),
                        asset(QStringLiteral("images/good.png"), "good"));
    // The bad names are put on the simulated display as real files, so they arrive through the
    // ordinary file list.
    for (const QString &name : listed)
        harness.sim.setFile(name, asset(name, "evil"));
    if (otherName.isEmpty())
        harness.sim.setDownloadReply(DownloadReply(reply));
    else
        harness.sim.setDownloadReply(DownloadReply(reply), otherName);
    QVERIFY(harness.startConnected());

    LogCapture log;
    read(harness, &collections.files);

    // Only the usable file may be listed in the cache, and nothing where the reply was wrong.
    QCOMPARE(collections.device.allFiles(), cached);
    QVERIFY(collections.sentinelUntouched());
    QVERIFY(!QFileInfo::exists(QStringLiteral("/abs")));
    // The collections' own folders hold nothing else, and nothing appeared outside them.
    QStringList expected = { QStringLiteral("x") };
    for (const QString &name : cached)
        expected.append(QStringLiteral("device/") + name);
    expected.sort();
    QCOMPARE(collections.everything(), expected);
    // Unusable names were never asked for nor counted.
    QCOMPARE(summaries(harness.sim, QStringLiteral("DownloadFiles")),
             QStringList { QStringLiteral("images/good.png") });
    QVERIFY(log.contains(QStringLiteral("Files to download: 1 of 1 (rest cached)")));
    // One line for each refused name, so none is dropped without a trace. In the rows with a wrong
    // reply no extra names are listed and the count is zero.
    QCOMPARE(
            log.lines().filter(QStringLiteral("Skipping device file with an unusable name")).size(),
            listed.size());
    QCOMPARE(log.contains(QStringLiteral("DownloadFiles reply dropped")),
             DownloadReply(reply) != DownloadReply::Normal);
    if (failure.isEmpty()) {
        QCOMPARE(harness.values(QStringLiteral("configurationAndImagesReceived")),
                 QVariantList { true });
        QCOMPARE(harness.count(QStringLiteral("configurationReadFailed")), 0);
        // The next write leaves the files it could not take where they are.
        const QMap<QString, QByteArray> onDisplay = harness.sim.files();
        // The cache lacks the refused files, yet that must not read as the user having removed
        // them. The display ends with the same files and no removal is even requested.
        write(harness, harness.sim.functionConfig(), &collections.files);
        QCOMPARE(harness.values(QStringLiteral("configurationAndImagesSent")),
                 QVariantList { true });
        QCOMPARE(harness.sim.files(), onDisplay);
        QCOMPARE(harness.sim.requestCount(QStringLiteral("RemoveFiles")), 0);
    } else {
        QCOMPARE(harness.count(QStringLiteral("configurationAndImagesReceived")), 0);
        QCOMPARE(harness.values(QStringLiteral("configurationReadFailed")),
                 QVariantList { failure });
    }
}

void TestConfigTransfer::downloadFailureStopsTheRead_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("cached");
    QTest::addColumn<QString>("reason");

    QTest::newRow("a file gone since the list")
            << "gone" << QStringList { "images/f0.png", "images/f1.png", "images/f2.png" }
            << QStringList {}
            << "The display's file images/f2.png could not be read: File not found: "
               "images/f2.png";
    QTest::newRow("display unavailable")
            << "unavailable" << QStringList { "images/f0.png" } << QStringList {}
            << "The display's file images/f0.png could not be read: display busy";
    // With an empty status message the reason falls back to the numeric code: INTERNAL is 13, so
    // the user reads "error 13".
    QTest::newRow("no message from the display")
            << "silent" << QStringList { "images/f0.png", "images/f1.png" } << QStringList {}
            << "The display's file images/f1.png could not be read: error 13";
}

void TestConfigTransfer::downloadFailureStopsTheRead()
{
    QFETCH(QString, failure);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, cached);
    QFETCH(QString, reason);

    Collections collections;
    CommsHarness harness;
    harness.sim.clearFiles();
    // Four files of 100 equal bytes each, a different letter per file. The cache starts empty, so
    // all four would be downloaded if nothing failed.
    for (int i = 0; i < 4; ++i)
        harness.sim.setFile(QStringLiteral("images/f%1.png").arg(i), QByteArray(100, char('a' + i)));
    if (failure == QLatin1String("unavailable"))
        harness.sim.injectFault(
                QStringLiteral("DownloadFiles"),
                { grpc::StatusCode::UNAVAILABLE, QStringLiteral("display busy"), 0, -1 });
    if (failure == QLatin1String("silent")) {
        // The first call is let through and only the second fails, which puts the error at
        // images/f1.png.
        RpcFault second { grpc::StatusCode::INTERNAL, QString(), 0, 1 };
        second.skip = 1;
        harness.sim.injectFault(QStringLiteral("DownloadFiles"), second);
    }
    // The direct connection runs the slot inside the emit, on the service's thread. The removal
    // thus falls after the list was read and before the first file is requested, which no queued
    // slot could promise.
    if (failure == QLatin1String("gone")) {
        // Removed after the list was read, before the files are asked for.
        QObject::connect(
                harness.comms, &communications::connectionStageChanged, harness.comms,
                [&harness](const TextParts &stage) {
                    // The space after the number keeps the test from matching file 10 or higher.
                    if (stage.toString().startsWith(QLatin1String("Downloading file 1 ")))
                        harness.sim.removeFile(QStringLiteral("images/f2.png"));
                },
                Qt::DirectConnection);
    }
    QVERIFY(harness.startConnected());

    LogCapture log;
    harness.call([&] { harness.comms->readFunctionConfig(&collections.files); });
    QCoreApplication::processEvents();

    QCOMPARE(summaries(harness.sim, QStringLiteral("DownloadFiles")), calls);
    // Files that did arrive before the failure are not kept: the expected list is empty in all
    // rows.
    QCOMPARE(collections.device.allFiles(), cached);
    for (const QString &name : cached)
        QCOMPARE(collections.cache().value(name), harness.sim.files().value(name));
    QCOMPARE(harness.values(QStringLiteral("configurationReadFailed")), QVariantList { reason });
    QCOMPARE(harness.count(QStringLiteral("configurationAndImagesReceived")), 0);
    // A read without all its files does not go on to ask for the configuration that needs them.
    QVERIFY(!methods(harness.sim).contains(QStringLiteral("GetConfig")));
    QCOMPARE(harness.last(QStringLiteral("connectionStageChanged")).toString(), QString());
    // A download cut short must not leave its partial file on disk.
    QCOMPARE(collections.everything().filter(QStringLiteral(".part")), QStringList());
}

void TestConfigTransfer::unfetchedFilesStayOnDisplay_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason"); // empty: the read completes

    // A display that reads only the first name of a request: asked one name at a time, it
    // gives every file.
    QTest::newRow("display answers the first name only") << "first only" << QString();
    // images/logo.png is fetched before this failure and dropped with the rest of the read. The
    // cache keeps its older copy, which is why the write names logo.png in this row too.
    QTest::newRow("a new file fails")
            << "new"
            << "The display's file images/new.png could not be read: bad block";
    // The cached copy no longer matches the display's: it stays, as the user's own.
    QTest::newRow("a changed file fails")
            << "changed"
            << "The display's file images/logo.png could not be read: bad block";
    QTest::newRow("reply under another name")
            << "other name"
            << "The display did not send its file images/logo.png";
    QTest::newRow("empty reply") << "no files"
                                 << "The display did not send its file images/logo.png";
    QTest::newRow("display gone before its files")
            << "unavailable"
            << "The display's file images/logo.png could not be read: gone";
}

// A read that does not bring a file leaves the cache without it; the next write must not take
// it for a file the user removed. A read that stops leaves the cache as it was, and the copy of
// a file the display changed since the last whole read was never read here: the write leaves it
// there, and names it.
void TestConfigTransfer::unfetchedFilesStayOnDisplay()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);

    Collections collections;
    CommsHarness harness;
    harness.sim.clearFiles();
    harness.sim.setFile(QStringLiteral("images/a.png"), asset(QStringLiteral("images/a.png"), "a"));
    harness.sim.setFile(QStringLiteral("images/b.png"), asset(QStringLiteral("images/b.png"), "b"));
    harness.sim.setFile(QStringLiteral("images/logo.png"),
                        asset(QStringLiteral("images/logo.png"), "logo"));
    harness.sim.setFile(QStringLiteral("media/z.wav"), asset(QStringLiteral("media/z.wav"), "z"));
    QVERIFY(harness.startConnected());
    // A first complete read gives the cache a known state: it holds every file just as the display
    // had it.
    read(harness, &collections.files);
    QCOMPARE(collections.cache(), harness.sim.files());
    const QMap<QString, QByteArray> before = collections.cache();

    // Since then the display gained a file and changed one: both are to be fetched, the
    // changed one first.
    harness.sim.setFile(QStringLiteral("images/new.png"),
                        asset(QStringLiteral("images/new.png"), "new"));
    harness.sim.setFile(QStringLiteral("images/logo.png"),
                        asset(QStringLiteral("images/logo.png"), "logo, second version"));
    // What the display holds from here on. The write below must leave exactly this, whichever way
    // the read went.
    const QMap<QString, QByteArray> onDisplay = harness.sim.files();
    const RpcFault badBlock { grpc::StatusCode::DATA_LOSS, QStringLiteral("bad block"), 0, 1 };
    if (fault == QLatin1String("first only")) {
        harness.sim.setDownloadReply(DownloadReply::FirstOnly);
    } else if (fault == QLatin1String("new") || fault == QLatin1String("changed")) {
        RpcFault forFile = badBlock;
        // The fault is tied to a file name and not to a call number, so it hits the same file
        // whatever the order of the downloads.
        forFile.file = fault == QLatin1String("new") ? QStringLiteral("images/new.png")
                                                     : QStringLiteral("images/logo.png");
        harness.sim.injectFault(QStringLiteral("DownloadFiles"), forFile);
    } else if (fault == QLatin1String("unavailable")) {
        // Every download fails. logo.png sorts before new.png and is asked for first, so it is the
        // file named in the reason.
        harness.sim.injectFault(QStringLiteral("DownloadFiles"),
                                { grpc::StatusCode::UNAVAILABLE, QStringLiteral("gone"), 0, -1 });
    } else {
        harness.sim.setDownloadReply(fault == QLatin1String("no files") ? DownloadReply::NoFiles
                                                                        : DownloadReply::OtherName,
                                     QStringLiteral("images/other.png"));
    }
    harness.sim.clearRequests();
    read(harness, &collections.files);
    // Requests, failures and cache are copied now, because the record is cleared and a write
    // follows before they are checked.
    const QStringList asked = summaries(harness.sim, QStringLiteral("DownloadFiles"));
    const QVariantList readFailures = harness.values(QStringLiteral("configurationReadFailed"));
    const QMap<QString, QByteArray> cached = collections.cache();

    // The display comes back to normal; the user writes the configuration on screen. The
    // display keeps every file, in its own version.
    harness.sim.clearFaults();
    harness.sim.setDownloadReply(DownloadReply::Normal);
    harness.sim.clearRequests();
    LogCapture log;
    write(harness, harness.sim.functionConfig(), &collections.files);
    const QMap<QString, QByteArray> written = onDisplay;
    QCOMPARE(harness.sim.files(), written);
    QCOMPARE(harness.sim.requestCount(QStringLiteral("RemoveFiles")), 0);
    QCOMPARE(harness.sim.requestCount(QStringLiteral("UploadFiles")), 0);
    // After a failed read the cached logo.png is neither the display's version nor a change made
    // by the user, so it is not uploaded, and the user is told. After a complete read both copies
    // are equal and there is nothing to tell.
    QCOMPARE(log.userNotices().filter(QStringLiteral("changed there")),
             reason.isEmpty() ? QStringList()
                              : QStringList { "Kept on the display, changed there since it was "
                                              "read: images/logo.png" });
    QCOMPARE(harness.values(QStringLiteral("configurationAndImagesSent")), QVariantList { true });

    // The read asked for one file per call and said which file it did not get.
    QVERIFY(!asked.isEmpty());
    // A comma would mean several names in a single request.
    for (const QString &names : asked)
        QVERIFY2(!names.contains(u','), qPrintable(names));
    if (reason.isEmpty()) {
        QCOMPARE(readFailures, QVariantList());
        QCOMPARE(cached, onDisplay);
    } else {
        QCOMPARE(readFailures, QVariantList { reason });
        QCOMPARE(cached, before);
    }

    // A file the user removes from a cache that a read brought whole does leave the display.
    read(harness, &collections.files);
    QCOMPARE(collections.cache(), written);
    // The counterpart to the rows above: removing through the presenter a file that was read
    // before is a real wish of the user, and the next write carries it out.
    QVERIFY(collections.files.removeFileFromDevice(QStringLiteral("images/new.png")));
    write(harness, harness.sim.functionConfig(), &collections.files);
    QCOMPARE(summaries(harness.sim, QStringLiteral("RemoveFiles")),
             QStringList { QStringLiteral("images/new.png") });
    QVERIFY(!harness.sim.files().contains(QStringLiteral("images/new.png")));
}

// A whole new set of files in the cache, as opening a configuration archive puts there, takes the
// place of the files the cache held: the display loses those. Files a read did not bring were
// never held: they stay on the display, and the write names them.
void TestConfigTransfer::replacedCacheIsWrittenWhole()
{
    Collections collections;
    CommsHarness harness;
    harness.sim.clearFiles();
    const QByteArray held = asset(QStringLiteral("images/held.png"), "held");
    harness.sim.setFile(QStringLiteral("images/a.png"), asset(QStringLiteral("images/a.png"), "a"));
    harness.sim.setFile(QStringLiteral("images/b.png"), asset(QStringLiteral("images/b.png"), "b"));
    harness.sim.setFile(QStringLiteral("images/held.png"), held);
    // The cache holds the same contents as the display, so the read does not fetch this file and
    // the cache counts as having held it.
    QVERIFY(collections.device.writeFile(QStringLiteral("images/held.png"), held));
    // One failure is enough: the read ends at images/a.png and images/b.png is never requested.
    harness.sim.injectFault(QStringLiteral("DownloadFiles"),
                            { grpc::StatusCode::UNAVAILABLE, QStringLiteral("gone"), 0, 1 });
    QVERIFY(harness.startConnected());
    read(harness, &collections.files);
    QCOMPARE(harness.count(QStringLiteral("configurationReadFailed")), 1);
    // Both files are noted as not fetched, the one that failed and the one that was never reached.
    QCOMPARE(collections.files.deviceFilesNotFetched(),
             QSet<QString>({ QStringLiteral("images/a.png"), QStringLiteral("images/b.png") }));

    const QByteArray opened = asset(QStringLiteral("images/c.png"), "from the archive");
    // Replacing the set empties the note of files not fetched. The write still has to tell
    // held.png, which was replaced, from a.png and b.png, which never were here.
    QVERIFY(collections.files.replaceDeviceFiles({ { QStringLiteral("images/c.png"), opened } }));
    QVERIFY(collections.files.deviceFilesNotFetched().isEmpty());
    harness.sim.clearRequests();
    LogCapture log;
    write(harness, harness.sim.functionConfig(), &collections.files);

    QCOMPARE(harness.values(QStringLiteral("configurationAndImagesSent")), QVariantList { true });
    // Only the file that the old set held is removed. Without that distinction the write would
    // delete a.png and b.png too, which the user never saw.
    QCOMPARE(summaries(harness.sim, QStringLiteral("RemoveFiles")),
             QStringList { QStringLiteral("images/held.png") });
    QCOMPARE(harness.sim.files(),
             (QMap<QString, QByteArray> { { "images/a.png", asset("images/a.png", "a") },
                                          { "images/b.png", asset("images/b.png", "b") },
                                          { "images/c.png", opened } }));
    QCOMPARE(log.userNotices().filter(QStringLiteral("Kept on the display")),
             QStringList { "Kept on the display, not read here: images/a.png, images/b.png" });
}

void TestConfigTransfer::writeSyncsFiles()
{
    Collections collections;
    CommsHarness harness;
    harness.sim.clearFiles();
    harness.sim.setFile(QStringLiteral("images/same.png"), "same");
    harness.sim.setFile(QStringLiteral("images/changed.png"), "old");
    harness.sim.setFile(QStringLiteral("media/extra.wav"), "extra");
    harness.sim.setFile(QStringLiteral("fonts/stale.ttf"), "stale font");
    // A name the cache can never hold is no file the cache chose to lack: it stays.
    harness.sim.setFile(QStringLiteral("notes/service.txt"), "kept");
    // Each file stands for one decision: equal contents are skipped, different ones uploaded, a
    // file missing on the display uploaded, an empty one left out and a removed one deleted there.
    QVERIFY(collections.device.writeFile(QStringLiteral("images/same.png"), "same"));
    QVERIFY(collections.device.writeFile(QStringLiteral("images/changed.png"), "new"));
    QVERIFY(collections.device.writeFile(QStringLiteral("laptiming/missing.trk"), "track"));
    QVERIFY(collections.device.writeFile(QStringLiteral("images/empty.png"), QByteArray()));
    // An empty cached file is never sent: the display keeps its own copy of it.
    QVERIFY(collections.device.writeFile(QStringLiteral("fonts/stale.ttf"), QByteArray()));
    // A file the cache held, and the user removed.
    QVERIFY(collections.device.writeFile(QStringLiteral("media/extra.wav"), "extra"));
    // Written and then removed through the presenter: that is what tells a removal by the user
    // from a file that was merely never here, and only the former may be deleted on the display.
    QVERIFY(collections.files.removeFileFromDevice(QStringLiteral("media/extra.wav")));
    QVERIFY(harness.startConnected());

    api::DashFunctionConfig config = harness.sim.functionConfig();
    // A changed text makes this configuration differ from the one on the display, so the
    // comparison below proves that it was really sent.
    config.set_productstring("Written by the test");
    LogCapture log;
    write(harness, config, &collections.files);

    QCOMPARE(harness.values(QStringLiteral("configurationAndImagesSent")), QVariantList { true });
    QVERIFY(sameMessage(harness.sim.functionConfig(), config));
    QStringList uploaded = summaries(harness.sim, QStringLiteral("UploadFiles"));
    // Sorted because this test is about which files are sent; the summaries also show the size,
    // three bytes for "new" and five for "track".
    uploaded.sort();
    QCOMPARE(uploaded,
             QStringList({ "images/changed.png (3 bytes)", "laptiming/missing.trk (5 bytes)" }));
    QCOMPARE(summaries(harness.sim, QStringLiteral("RemoveFiles")),
             QStringList { QStringLiteral("media/extra.wav") });
    const QMap<QString, QByteArray> expected = {
        { "images/same.png", "same" },        { "images/changed.png", "new" },
        { "laptiming/missing.trk", "track" }, { "fonts/stale.ttf", "stale font" },
        { "notes/service.txt", "kept" },
    };
    QCOMPARE(harness.sim.files(), expected);
    const QStringList order = methods(harness.sim);
    // The lock state is asked for before anything else, then the list that the comparison needs.
    QCOMPARE(order.first(), QStringLiteral("GetLockStatus"));
    QCOMPARE(order.at(1), QStringLiteral("ListFiles"));
    // Removals come after the uploads and the configuration last of all, so the display never gets
    // a configuration whose new files are still to come.
    QCOMPARE(order.mid(order.size() - 2), QStringList({ "RemoveFiles", "PutConfig" }));
    QVERIFY(log.contains(QStringLiteral("Skipping write, already on device \"images/same.png\"")));
    // The two empty files are images/empty.png and fonts/stale.ttf. Neither is uploaded, and the
    // second, present on the display, is not removed there either.
    QCOMPARE(log.lines().filter(QStringLiteral("Empty file, skipping")).size(), 2);
    QVERIFY(harness.allFromCommsThread());

    // Everything in place: no removal at all the next time.
    harness.sim.clearRequests();
    // The same write again must find nothing to do for the files. The removal made by the first
    // one is spent and is not repeated.
    write(harness, config, &collections.files);
    QCOMPARE(harness.sim.requestCount(QStringLiteral("RemoveFiles")), 0);
    QCOMPARE(harness.sim.requestCount(QStringLiteral("UploadFiles")), 0);
    QCOMPARE(harness.values(QStringLiteral("configurationAndImagesSent")),
             (QVariantList { true, true }));
}

void TestConfigTransfer::writeStopsAtFirstFailure_data()
{
    // The display holds an old images/a.png, an extra file the user removed here and a font the
    // cache holds too; the cache holds a new images/a.png and images/b.png, uploaded in that
    // order.
    QTest::addColumn<QString>("failing"); // the step the display refuses
    QTest::addColumn<QStringList>("calls"); // the file calls made, in order
    QTest::addColumn<QStringList>("afterwards"); // the display's files: name=contents
    QTest::addColumn<QString>("reason"); // the start of what the user is told; empty: success

    const QStringList untouched = { "fonts/keep.ttf=font", "images/a.png=old a",
                                    "media/extra.wav=extra" };
    QTest::newRow("all succeed") << ""
                                 << QStringList { "ListFiles", "UploadFiles", "UploadFiles",
                                                  "RemoveFiles", "PutConfig" }
                                 << QStringList { "fonts/keep.ttf=font", "images/a.png=a",
                                                  "images/b.png=b" }
                                 << QString();
    QTest::newRow("file list fails") << "ListFiles" << QStringList { "ListFiles" } << untouched
                                     << "The display's file list could not be read: refused";
    QTest::newRow("upload 1 of 2 fails")
            << "UploadFiles" << QStringList { "ListFiles", "UploadFiles" } << untouched
            << "The file images/a.png (1 of 2) could not be sent to the display: refused";
    // The suffix #2 places the failure on the second upload. By then images/a.png has been
    // replaced on the display and stays so: a stopped write is not rolled back.
    QTest::newRow("upload 2 of 2 fails")
            << "UploadFiles#2" << QStringList { "ListFiles", "UploadFiles", "UploadFiles" }
            << QStringList { "fonts/keep.ttf=font", "images/a.png=a", "media/extra.wav=extra" }
            << "The file images/b.png (2 of 2) could not be sent to the display: refused";
    // The failure is found before the upload call, so the display sees the list request and
    // nothing more.
    QTest::newRow("cached file unreadable")
            << "unreadable" << QStringList { "ListFiles" } << untouched
            << "The file images/a.png (1 of 2) could not be read on this computer";
    QTest::newRow("removal fails")
            << "RemoveFiles"
            << QStringList { "ListFiles", "UploadFiles", "UploadFiles", "RemoveFiles" }
            << QStringList { "fonts/keep.ttf=font", "images/a.png=a", "images/b.png=b",
                             "media/extra.wav=extra" }
            << "The display did not remove media/extra.wav: refused";
    QTest::newRow("configuration refused")
            << "PutConfig"
            << QStringList { "ListFiles", "UploadFiles", "UploadFiles", "RemoveFiles", "PutConfig" }
            << QStringList { "fonts/keep.ttf=font", "images/a.png=a", "images/b.png=b" }
            << "The display did not take the configuration: refused";
    // The lock is not taken as a reason to stop on this side: the upload is tried, and the write
    // ends with the display's own refusal.
    QTest::newRow("locked display refuses")
            << "locked" << QStringList { "ListFiles", "UploadFiles" } << untouched
            << "The file images/a.png (1 of 2) could not be sent to the display: locked";
    // The display goes away after it stored the first upload, before it answered.
    QTest::newRow("display gone mid-write")
            << "gone" << QStringList { "ListFiles", "UploadFiles" }
            << QStringList { "fonts/keep.ttf=font", "images/a.png=a", "media/extra.wav=extra" }
            << "The file images/a.png (1 of 2) could not be sent to the display: ";
}

void TestConfigTransfer::writeStopsAtFirstFailure()
{
    QFETCH(QString, failing);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, afterwards);
    QFETCH(QString, reason);

    Collections collections;
    CommsHarness harness;
    harness.sim.clearFiles();
    harness.sim.setFile(QStringLiteral("images/a.png"), "old a");
    harness.sim.setFile(QStringLiteral("media/extra.wav"), "extra");
    harness.sim.setFile(QStringLiteral("fonts/keep.ttf"), "font");
    QVERIFY(collections.device.writeFile(QStringLiteral("images/a.png"), "a"));
    QVERIFY(collections.device.writeFile(QStringLiteral("images/b.png"), "b"));
    QVERIFY(collections.device.writeFile(QStringLiteral("fonts/keep.ttf"), "font"));
    // The user removed the extra file here.
    QVERIFY(collections.device.writeFile(QStringLiteral("media/extra.wav"), "extra"));
    // As the user would do it, through the presenter; this is what entitles the write to send the
    // removal.
    QVERIFY(collections.files.removeFileFromDevice(QStringLiteral("media/extra.wav")));
    const bool locked = failing == QLatin1String("locked");
    harness.sim.setLocked(locked);
    QVERIFY(harness.startConnected());
    const RpcFault refused { grpc::StatusCode::INTERNAL, QStringLiteral("refused"), 0, 1 };
    if (failing == QLatin1String("unreadable")) {
        // Deleted straight from the disk, so the collection still lists the file and the write
        // only notices when it tries to read it.
        QVERIFY(QFile::remove(collections.device.imagesFolder() + QStringLiteral("/a.png")));
    } else if (locked) {
        // A locked display refuses whatever would change it.
        for (const char *method : { "UploadFiles", "RemoveFiles", "PutConfig" })
            harness.sim.injectFault(
                    QString::fromLatin1(method),
                    { grpc::StatusCode::PERMISSION_DENIED, QStringLiteral("locked"), 0, -1 });
    } else if (failing == QLatin1String("gone")) {
        // A success held back for 20 s: the file is stored but the answer does not come, which
        // leaves time to stop the server under the waiting call.
        harness.sim.injectFault(QStringLiteral("UploadFiles"),
                                { grpc::StatusCode::OK, {}, 20000, 1 });
    } else if (!failing.isEmpty()) {
        // The text form is method, code, count and message. "UploadFiles#2:13:1:refused" fails the
        // second upload once with INTERNAL, which is 13.
        const std::optional<std::pair<QString, RpcFault>> fault =
                RpcFault::parse(failing + QStringLiteral(":13:1:refused"));
        QVERIFY(fault);
        harness.sim.injectFault(fault->first, fault->second);
    }
    const api::DashFunctionConfig before = harness.sim.functionConfig();
    api::DashFunctionConfig config = before;
    config.set_productstring("Written by the test");

    LogCapture log;
    auto shared = std::make_shared<api::DashFunctionConfig>(config);
    FilesPresenter *files = &collections.files;
    // Posted and not called, since this thread has to stay free to stop the server while the write
    // is still waiting for its answer.
    harness.post([&harness, shared, files] { harness.comms->sendConfiguration(shared, files); });
    if (failing == QLatin1String("gone")) {
        // Stopping the server before the upload arrived would end the write at an earlier step and
        // with another reason.
        QVERIFY(harness.sim.waitForRequests(QStringLiteral("UploadFiles"), 1, 10000));
        harness.sim.stopGrpc();
    }
    // Waits for the posted write to finish, so all checks below look at a final state.
    harness.settle();

    const QStringList fileCalls = { "ListFiles", "UploadFiles", "RemoveFiles", "PutConfig" };
    QStringList made = methods(harness.sim);
    // Keeps the file and configuration calls only; the lock status request, for one, is not in the
    // table.
    made.removeIf([&](const QString &method) { return !fileCalls.contains(method); });
    QCOMPARE(made, calls);
    QStringList held;
    const QMap<QString, QByteArray> onDisplay = harness.sim.files();
    // The map is sorted by name, so the table has to list the files in that order as well.
    for (auto it = onDisplay.cbegin(); it != onDisplay.cend(); ++it)
        held.append(it.key() + u'=' + QString::fromUtf8(it.value()));
    QCOMPARE(held, afterwards);
    // The lock state reaches the application even when the write then fails.
    QCOMPARE(harness.last(QStringLiteral("lockStatusReceived")).toBool(), locked);
    if (reason.isEmpty()) {
        QCOMPARE(harness.values(QStringLiteral("configurationAndImagesSent")),
                 QVariantList { true });
        QCOMPARE(harness.count(QStringLiteral("configurationWriteFailed")), 0);
        QVERIFY(sameMessage(harness.sim.functionConfig(), config));
        QVERIFY(log.contains(QStringLiteral("Uploaded config with files in")));
        return;
    }
    QCOMPARE(harness.count(QStringLiteral("configurationAndImagesSent")), 0);
    QCOMPARE(harness.count(QStringLiteral("configurationWriteFailed")), 1);
    const QString given = harness.last(QStringLiteral("configurationWriteFailed")).toString();
    QVERIFY2(given.startsWith(reason), qPrintable(given));
    // The configuration is the last step, so after any failure the display still has its earlier
    // one.
    QVERIFY(sameMessage(harness.sim.functionConfig(), before));
    QVERIFY(!log.contains(QStringLiteral("Uploaded config with files in")));
    QVERIFY(harness.allFromCommsThread());
}

void TestConfigTransfer::transferDeadlinesGrowWithSize_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("deadlineMs"); // what the call was given

    const int mebibyte = 1024 * 1024;
    // The call's own deadline, and 2 s for each MiB.
    QTest::newRow("small upload") << "UploadFiles" << 1024 << 3001;
    // The upload's own deadline is 3 s, so 4 MiB get 3000 + 4 * 2000 = 11000 ms. For 1024 bytes
    // the share is 1.95 ms, which counts as 1 and gives 3001.
    QTest::newRow("4 MiB upload") << "UploadFiles" << 4 * mebibyte << 11000;
    QTest::newRow("12 MiB upload") << "UploadFiles" << 12 * mebibyte << 27000;
    // A download starts from 15 s instead of 3 s: 1 KiB gives 15001 ms and 12 MiB 15000 + 24000 =
    // 39000 ms.
    QTest::newRow("small download") << "DownloadFiles" << 1024 << 15001;
    QTest::newRow("12 MiB download") << "DownloadFiles" << 12 * mebibyte << 39000;
}

void TestConfigTransfer::transferDeadlinesGrowWithSize()
{
    QFETCH(QString, method);
    QFETCH(int, size);
    QFETCH(int, deadlineMs);

    Collections collections;
    CommsHarness harness;
    harness.sim.clearFiles();
    // The sample file has a few bytes of its own around the tag, so it is slightly larger than the
    // size in the row; the tolerance below absorbs the difference.
    const QByteArray data = asset(QStringLiteral("media/big.mp4"), QByteArray(size, 'd'));
    if (method == QLatin1String("UploadFiles"))
        QVERIFY(collections.device.writeFile(QStringLiteral("media/big.mp4"), data));
    else
        harness.sim.setFile(QStringLiteral("media/big.mp4"), data);
    QVERIFY(harness.startConnected());
    if (method == QLatin1String("UploadFiles"))
        write(harness, harness.sim.functionConfig(), &collections.files);
    else
        read(harness, &collections.files);

    QCOMPARE(harness.sim.files().value(QStringLiteral("media/big.mp4")), data);
    QCOMPARE(collections.cache().value(QStringLiteral("media/big.mp4")), data);
    // The simulator records the time that was left when the call reached it, which is how the
    // deadline becomes visible from outside.
    const QList<SimRequest> calls = harness.sim.requests(method);
    QCOMPARE(calls.size(), 1);
    // Taken just before the call; the request's own travel takes a little of it, and the wire
    // form of a time-out rounds it up a little.
    QVERIFY2(calls[0].deadlineMs <= deadlineMs + 250 && calls[0].deadlineMs > deadlineMs - 1500,
             qPrintable(QString::number(calls[0].deadlineMs)));
}

// A display that needs longer than a small file's deadline to take a large file still gets it.
void TestConfigTransfer::largeUploadWithinItsDeadline_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("written");

    // By the sum checked above, 4 MiB get 11 s and survive a delay of 4 s. The 1 KiB file gets
    // about 3 s and does not, which shows that the small deadline still holds.
    QTest::newRow("4 MiB, 4 s to store") << 4 * 1024 * 1024 << true;
    QTest::newRow("1 KiB, 4 s to store") << 1024 << false;
}

void TestConfigTransfer::largeUploadWithinItsDeadline()
{
    QFETCH(int, size);
    QFETCH(bool, written);

    Collections collections;
    CommsHarness harness;
    harness.sim.clearFiles();
    QVERIFY(collections.device.writeFile(QStringLiteral("media/big.mp4"), QByteArray(size, 'm')));
    QVERIFY(harness.startConnected());
    // The display takes 4 s to answer and then reports success, so only the deadline can make this
    // upload fail.
    harness.sim.injectFault(QStringLiteral("UploadFiles"), { grpc::StatusCode::OK, {}, 4000, 1 });

    write(harness, harness.sim.functionConfig(), &collections.files);

    QCOMPARE(harness.count(QStringLiteral("configurationAndImagesSent")), written ? 1 : 0);
    // Without the file the configuration is not sent either.
    QCOMPARE(harness.sim.requestCount(QStringLiteral("PutConfig")), written ? 1 : 0);
    if (!written)
        QCOMPARE(harness.values(QStringLiteral("configurationWriteFailed")),
                 QVariantList { QStringLiteral("The file media/big.mp4 (1 of 1) could not be sent "
                                               "to the display: Deadline Exceeded") });
}

// Each file goes to the display whole in one call of at most 20 MiB: one that fits to the byte
// arrives whole; one byte more, left in the cache behind the application's back (no way in takes
// it), stops the write before its call, in words of ours, and the display is left as it was.
void TestConfigTransfer::writeSendsOnlyWhatOneCallCarries_data()
{
    QTest::addColumn<qint64>("over"); // bytes over the largest file one call carries

    QTest::newRow("largest file") << qint64(0);
    QTest::newRow("one byte more") << qint64(1);
}

void TestConfigTransfer::writeSendsOnlyWhatOneCallCarries()
{
    QFETCH(qint64, over);

    Collections collections;
    CommsHarness harness;
    harness.sim.clearFiles();
    const QString name = QStringLiteral("media/big.mp4");
    // The size of the sample without any tag. Taking it off the filler makes the whole file, not
    // just the filler, come out at the limit or one byte above it.
    const qint64 boxes = asset(name, {}).size();
    const QByteArray big =
            asset(name, QByteArray(DeviceFileSize::largestFile(name) + over - boxes, 'v'));
    const QByteArray small = asset(QStringLiteral("images/a.png"), "a");
    // This file comes first in the order of names. It shows that the write had begun normally, and
    // it is why the refused file is called 2 of 2.
    QVERIFY(collections.device.writeFile(QStringLiteral("images/a.png"), small));
    QVERIFY(collections.device.writeFile(name, big));
    QVERIFY(harness.startConnected());
    const api::DashFunctionConfig before = harness.sim.functionConfig();
    api::DashFunctionConfig config = before;
    config.set_productstring("Written by the test");

    write(harness, config, &collections.files);

    // With one byte too many only the small image is uploaded: the large file is stopped before
    // its call, not refused by the display.
    QCOMPARE(summaries(harness.sim, QStringLiteral("UploadFiles")).size(), over == 0 ? 2 : 1);
    if (over == 0) {
        QCOMPARE(harness.values(QStringLiteral("configurationAndImagesSent")),
                 QVariantList { true });
        QVERIFY(harness.sim.files().value(name) == big);
        QVERIFY(sameMessage(harness.sim.functionConfig(), config));
        return;
    }
    // The size is told with one decimal, so a single byte too many still reads as 20.0 MiB; the
    // sentence therefore says that files must be smaller than the limit.
    QCOMPARE(harness.values(QStringLiteral("configurationWriteFailed")),
             QVariantList { QStringLiteral("The file media/big.mp4 (2 of 2) was not sent: it is "
                                           "20.0 MiB; the display takes files of less than 20 "
                                           "MiB") });
    QVERIFY(!harness.sim.files().contains(name));
    QVERIFY(sameMessage(harness.sim.functionConfig(), before));
}

void TestConfigTransfer::writeTakesOneSnapshotOfTheCache()
{
    Collections collections;
    CommsHarness harness;
    harness.sim.clearFiles();
    harness.sim.setFile(QStringLiteral("images/a.png"), "a");
    harness.sim.setFile(QStringLiteral("images/slow.png"), "slow");
    QVERIFY(collections.device.writeFile(QStringLiteral("images/a.png"), "a"));
    // A cached file whose hash waits for the test, as a large one keeps the write busy.
    FifoGate gate(collections.device.imagesFolder() + QStringLiteral("/slow.png"));
    QVERIFY(gate.isValid());
    // The gate was put into the folder without going through the collection, which has to look
    // again before it lists the file.
    collections.device.rescan();
    QVERIFY(harness.startConnected());

    LogCapture log;
    auto config = std::make_shared<api::DashFunctionConfig>(harness.sim.functionConfig());
    FilesPresenter *files = &collections.files;
    // Posted, because the write will block on the gate and it is this thread that opens it.
    harness.post([&harness, config, files] { harness.comms->sendConfiguration(config, files); });
    // From here on the write is known to be in the middle of hashing, with its list of files
    // already taken.
    QVERIFY(gate.waitUntilOpened());
    // The user adds a file to the device's files while the write is comparing them.
    QVERIFY(collections.device.writeFile(QStringLiteral("images/late.png"), "late"));
    // Hands over the same contents as the display's slow.png, so the comparison finds the two
    // equal and nothing has to be uploaded.
    QVERIFY(gate.release("slow"));
    harness.settle();

    // Whatever the write says the display already holds, it holds.
    const QMap<QString, QByteArray> onDevice = harness.sim.files();
    const QRegularExpression skipped(QStringLiteral("Skipping write, already on device \"(.*)\""));
    QStringList claimed;
    for (const QString &line : log.lines()) {
        const QRegularExpressionMatch match = skipped.match(line);
        // Collects the names that the write claims to have found on the display; a claim for
        // late.png would mean that the cache was read a second time.
        if (match.hasMatch())
            claimed.append(match.captured(1));
    }
    claimed.sort();
    QCOMPARE(claimed, QStringList({ "images/a.png", "images/slow.png" }));
    QCOMPARE(onDevice.value(QStringLiteral("images/a.png")), QByteArray("a"));
    QCOMPARE(onDevice.value(QStringLiteral("images/slow.png")), QByteArray("slow"));
    // The late file was not part of this write: neither sent nor reported as sent.
    QVERIFY(!onDevice.contains(QStringLiteral("images/late.png")));
    QCOMPARE(harness.sim.requestCount(QStringLiteral("UploadFiles")), 0);
    QCOMPARE(harness.values(QStringLiteral("configurationAndImagesSent")), QVariantList { true });
}

void TestConfigTransfer::deviceSettingsRoundTrip()
{
    CommsHarness harness;
    QVERIFY(harness.startConnected());
    auto settings = std::make_shared<api::DashDeviceConfig>();
    // A filled message and not an empty one: fields lost on the way would otherwise go unnoticed.
    TestSupport::fillMessage(settings.get(), 3, 5);
    harness.call([&] { harness.comms->writeDeviceConfig(settings); });
    QVERIFY(sameMessage(harness.sim.deviceConfig(), *settings));
    harness.call([&] { harness.comms->readDeviceConfig(); });
    QVERIFY(harness.waitFor(QStringLiteral("deviceConfigReceived"), 1));
    const auto received = harness.last(QStringLiteral("deviceConfigReceived"))
                                  .value<std::shared_ptr<api::DashDeviceConfig>>();
    // The pointers must differ, which shows that the settings came back from the display as a new
    // message and are not the object that was sent.
    QVERIFY(received && received != settings && sameMessage(*received, *settings));

    // Failures are logged and report nothing.
    harness.sim.injectFault(QStringLiteral("WriteDeviceConfig"),
                            { grpc::StatusCode::INVALID_ARGUMENT, QStringLiteral("bad"), 0, 1 });
    harness.sim.injectFault(QStringLiteral("ReadDeviceConfig"),
                            { grpc::StatusCode::UNAVAILABLE, QStringLiteral("busy"), 0, 1 });
    LogCapture log;
    harness.call([&] {
        harness.comms->writeDeviceConfig(std::make_shared<api::DashDeviceConfig>());
        harness.comms->readDeviceConfig();
    });
    QCoreApplication::processEvents();
    QVERIFY(log.contains(QStringLiteral("WriteDeviceConfig rpc failed. \"bad\" 3 \"\"")));
    QVERIFY(log.contains(QStringLiteral("ReadDeviceConfig rpc failed. \"busy\" 14 \"\"")));
    // The one signal is from the successful read at the start; the failed read adds none.
    QCOMPARE(harness.count(QStringLiteral("deviceConfigReceived")), 1);
    QVERIFY(sameMessage(harness.sim.deviceConfig(), *settings));
}

void TestConfigTransfer::quitDuringLongGetConfig()
{
    Collections collections;
    CommsHarness harness;
    QVERIFY(harness.startConnected());
    // The reply is held back for 15 s, far longer than stopping the service may take.
    harness.sim.injectFault(QStringLiteral("GetConfig"), { grpc::StatusCode::OK, {}, 15000, 1 });
    LogCapture log;
    harness.post(
            [&harness, &collections] { harness.comms->readFunctionConfig(&collections.files); });
    // The configuration is the read's last call. Waiting until it has arrived makes sure that the
    // stop meets this call and not one of the downloads before it.
    QVERIFY(harness.sim.waitForRequests(QStringLiteral("GetConfig"), 1, 20000));

    QElapsedTimer elapsed;
    elapsed.start();
    QVERIFY(harness.stop());
    // Well inside the bound: the call was cancelled rather than waited out.
    QVERIFY2(elapsed.elapsed() < 10000, qPrintable(QString::number(elapsed.elapsed())));
    qInfo("Stopped %lld ms into a 15 s configuration read", elapsed.elapsed());
    QVERIFY(log.contains(QStringLiteral("error= \"CANCELLED\" code= 1")));
    // Signals still queued are delivered first, so the zero counts below also cover a result that
    // would arrive after the stop.
    QCoreApplication::processEvents();
    QCOMPARE(harness.count(QStringLiteral("binaryConfigurationReceived")), 0);
    QCOMPARE(harness.count(QStringLiteral("configurationAndImagesReceived")), 0);
    // The thread ended by itself, and once only.
    QCOMPARE(harness.count(QStringLiteral("finished")), 1);
}

QTEST_MAIN(TestConfigTransfer)

#include "tst_configtransfer.moc"
