#include "collectionsfixture.h"
#include "commsharness.h"
#include "fifogate.h"
#include "filesizelimit.h"
#include "logcapture.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "protofill.h"

#include <google/protobuf/util/message_differencer.h>

#include <algorithm>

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

bool sameMessage(const google::protobuf::Message &a, const google::protobuf::Message &b)
{
    return google::protobuf::util::MessageDifferencer::Equals(a, b);
}

QStringList summaries(const DeviceSimulator &sim, const QString &method)
{
    QStringList found;
    for (const SimRequest &request : sim.requests(method))
        found.append(request.summary);
    return found;
}

QStringList methods(const DeviceSimulator &sim)
{
    QStringList found;
    for (const SimRequest &request : sim.requests())
        found.append(request.method);
    return found;
}

void read(CommsHarness &harness, FilesPresenter *files)
{
    harness.call([&] {
        harness.comms->readFunctionConfig(files);
        harness.comms->readDeviceConfig();
    });
    QCoreApplication::processEvents();
}

void write(CommsHarness &harness, const api::DashFunctionConfig &config, FilesPresenter *files)
{
    auto shared = std::make_shared<api::DashFunctionConfig>(config);
    harness.call([&] { harness.comms->sendConfiguration(shared, files); });
    QCoreApplication::processEvents();
}

}

class TestConfigTransfer : public QObject
{
    Q_OBJECT

private slots:
    void nothingWithoutConnection();
    void readFillsEmptyCache();
    void secondReadFetchesOnlyChanges();
    void readFailures_data();
    void readFailures();
    void hostileNamesStayOutside_data();
    void hostileNamesStayOutside();
    void downloadsInBatches_data();
    void downloadsInBatches();
    void batchFailures_data();
    void batchFailures();
    void writeSyncsFiles();
    void writeResults_data();
    void writeResults();
    void writeTakesOneSnapshotOfTheCache();
    void deviceSettingsRoundTrip();
    void quitDuringLongGetConfig();
};

void TestConfigTransfer::nothingWithoutConnection()
{
    Collections collections;
    CommsHarness harness;
    QVERIFY(harness.start());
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
    QCOMPARE(harness.count(QStringLiteral("connectionStageChanged")), 0);
    QVERIFY(collections.device.allFiles().isEmpty());
}

void TestConfigTransfer::readFillsEmptyCache()
{
    Collections collections;
    CommsHarness harness;
    QVERIFY(harness.startConnected());
    const QMap<QString, QByteArray> onDevice = harness.sim.files();
    QCOMPARE(onDevice.size(), 7);

    LogCapture log;
    read(harness, &collections.files);

    QCOMPARE(collections.cache(), onDevice);
    QCOMPARE(harness.values(QStringLiteral("channelDatabaseDownloaded")),
             QVariantList { harness.sim.channelDatabase() });
    QCOMPARE(harness.count(QStringLiteral("binaryConfigurationReceived")), 1);
    const auto config = harness.last(QStringLiteral("binaryConfigurationReceived"))
                                .value<std::shared_ptr<api::DashFunctionConfig>>();
    QVERIFY(config && sameMessage(*config, harness.sim.functionConfig()));
    QCOMPARE(harness.values(QStringLiteral("configurationAndImagesReceived")),
             QVariantList { true });
    const auto settings = harness.last(QStringLiteral("deviceConfigReceived"))
                                  .value<std::shared_ptr<api::DashDeviceConfig>>();
    QVERIFY(settings && sameMessage(*settings, harness.sim.deviceConfig()));
    QVERIFY(QTest::qWaitFor([&] { return collections.files.deviceAssetsAvailable(); }, 2000));

    // The small files travel in one call, asked by their names in the list's order.
    QCOMPARE(summaries(harness.sim, QStringLiteral("DownloadFiles")),
             QStringList { QStringList(onDevice.keys()).join(QStringLiteral(", ")) });
    QCOMPARE(methods(harness.sim).first(), QStringLiteral("DownloadChannelDatabase"));
    QCOMPARE(methods(harness.sim).mid(methods(harness.sim).size() - 2),
             QStringList({ "GetConfig", "ReadDeviceConfig" }));
    QVERIFY(log.contains(QStringLiteral("Files to download: 7 of 7 (rest cached)")));

    // The stages in order, each with its progress; the order of signals as they were emitted.
    QStringList stages;
    QList<float> progress;
    QStringList order;
    for (const CommsEvent &event : harness.events) {
        if (event.name == QLatin1String("connectionStageChanged"))
            stages.append(event.value.toString());
        if (event.name == QLatin1String("connectionProgressChanged"))
            progress.append(event.value.toFloat());
        if (event.name.endsWith(QLatin1String("Received")) ||
            event.name == QLatin1String("channelDatabaseDownloaded"))
            order.append(event.name);
    }
    QStringList expectedStages = { "Downloading channel database...",
                                   "Reading device file list..." };
    QList<float> expectedProgress = { 0.05f, 0.15f };
    for (int k = 1; k <= 7; ++k) {
        expectedStages.append(QStringLiteral("Downloading file %1 of 7").arg(k));
        expectedProgress.append(0.2f + 0.65000004f * float(k - 1) / 7.0f);
    }
    expectedStages << "Downloading configuration..."
                   << "";
    expectedProgress << 0.9f << 0.0f;
    QCOMPARE(stages, expectedStages);
    QCOMPARE(progress.size(), expectedProgress.size());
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
    harness.sim.setFile(changed, "changed image");
    harness.sim.setFile(QStringLiteral("images/new.png"), "new image");
    harness.sim.removeFile(QStringLiteral("media/chime.wav"));
    harness.sim.setFile(QStringLiteral("fonts/shared.ttf"), "font bytes");
    QVERIFY(collections.library.writeFile(QStringLiteral("fonts/shared.ttf"), "font bytes"));
    harness.sim.clearRequests();

    LogCapture log;
    read(harness, &collections.files);
    QCOMPARE(collections.cache(), harness.sim.files());
    // Both in one call, in the list's order.
    QCOMPARE(summaries(harness.sim, QStringLiteral("DownloadFiles")),
             QStringList { changed + QStringLiteral(", images/new.png") });
    QVERIFY(log.contains(QStringLiteral("Files to download: 2 of 8 (rest cached)")));
    QVERIFY(log.contains(QStringLiteral("Removing \"media/chime.wav\" from device cache")));
    QVERIFY(log.contains(QStringLiteral("Removing \"%1\" from device cache").arg(changed)));
    QCOMPARE(harness.values(QStringLiteral("configurationAndImagesReceived")),
             (QVariantList { true, true }));
    QCOMPARE(harness.last(QStringLiteral("connectionStageChanged")).toString(), QString());

    // Nothing changed: nothing travels but the list, the database and the configuration.
    harness.sim.clearRequests();
    read(harness, &collections.files);
    QCOMPARE(harness.sim.requestCount(QStringLiteral("DownloadFiles")), 0);
    QCOMPARE(methods(harness.sim),
             QStringList(
                     { "DownloadChannelDatabase", "ListFiles", "GetConfig", "ReadDeviceConfig" }));
}

void TestConfigTransfer::readFailures_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("lastMethod");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<int>("cachedFiles");
    QTest::addColumn<QString>("reason"); // the start of the reason the user is given

    const QString failed = QStringLiteral("configurationReadFailed");
    QTest::newRow("channel database")
            << "DownloadChannelDatabase"
            << "DownloadChannelDatabase" << QStringList { failed }
            << "DownloadChannelDatabase failed after" << 0
            << "The display's channel database could not be read: display busy";
    QTest::newRow("file list") << "ListFiles"
                               << "ListFiles"
                               << QStringList { "channelDatabaseDownloaded", failed }
                               << "ListFiles failed after" << 0
                               << "The display's file list could not be read: display busy";
    QTest::newRow("third download")
            << "DownloadFiles"
            << "DownloadFiles" << QStringList { "channelDatabaseDownloaded", failed }
            << "DownloadFiles failed: file=" << 2 << "The display's file ";
    // The disk fills: a file the cache cannot take ends the read there.
    QTest::newRow("file not stored")
            << "full disk"
            << "DownloadFiles" << QStringList { "channelDatabaseDownloaded", failed }
            << "Device file could not be stored: file=" << 0 << "The display's file ";
    QTest::newRow("configuration")
            << "GetConfig"
            << "GetConfig" << QStringList { "channelDatabaseDownloaded", failed }
            << "GetConfig failed after" << 7
            << "The display's configuration could not be read: display busy";
}

void TestConfigTransfer::readFailures()
{
    QFETCH(QString, method);
    QFETCH(QString, lastMethod);
    QFETCH(QStringList, emitted);
    QFETCH(QString, logged);
    QFETCH(int, cachedFiles);
    QFETCH(QString, reason);

    Collections collections;
    CommsHarness harness;
    // One file per call, so that the display can fail part way through the files.
    if (method == QLatin1String("DownloadFiles"))
        harness.comms->setDownloadBatchBytes(1);
    QVERIFY(harness.startConnected());
    const RpcFault fault { grpc::StatusCode::UNAVAILABLE, QStringLiteral("display busy"), 0, -1 };
    std::unique_ptr<TestSupport::FileSizeLimit> full;
    if (method == QLatin1String("full disk")) {
        full = std::make_unique<TestSupport::FileSizeLimit>(256);
        QVERIFY(full->active());
    } else if (method == QLatin1String("DownloadFiles")) {
        // The first two downloads go through; the display fails from the third on.
        QObject::connect(
                harness.comms, &communications::connectionStageChanged, harness.comms,
                [&harness, fault](const QString &stage) {
                    if (stage.startsWith(QLatin1String("Downloading file 3")))
                        harness.sim.injectFault(QStringLiteral("DownloadFiles"), fault);
                },
                Qt::DirectConnection);
    } else {
        harness.sim.injectFault(method, fault);
    }
    // A failed step is logged under the service's category: it stays when the default one
    // is switched off.
    QLoggingCategory::setFilterRules(QStringLiteral("default.info=false"));
    LogCapture log;
    harness.call([&] { harness.comms->readFunctionConfig(&collections.files); });
    QCoreApplication::processEvents();
    QLoggingCategory::setFilterRules(QString());
    full.reset();

    const QStringList reported = { "channelDatabaseDownloaded", "binaryConfigurationReceived",
                                   "configurationAndImagesReceived", "configurationReadFailed" };
    QStringList seen;
    for (const CommsEvent &event : harness.events) {
        if (reported.contains(event.name))
            seen.append(event.name);
    }
    QCOMPARE(seen, emitted);
    QCOMPARE(methods(harness.sim).last(), lastMethod);
    QVERIFY2(log.contains(logged), qPrintable(log.lines().join(u'\n')));
    QCOMPARE(harness.last(QStringLiteral("connectionStageChanged")).toString(), QString());
    QCOMPARE(harness.last(QStringLiteral("connectionProgressChanged")).toFloat(), 0.0f);
    QCOMPARE(int(collections.device.allFiles().size()), cachedFiles);
    if (method == QLatin1String("GetConfig"))
        QVERIFY(log.contains(QStringLiteral("display busy")));
    QCOMPARE(collections.files.deviceAssetsAvailable(), method == QLatin1String("GetConfig"));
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

void TestConfigTransfer::hostileNamesStayOutside_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("reply");
    QTest::addColumn<QString>("otherName");
    QTest::addColumn<QStringList>("cached");

    const QStringList hostile = { "../x",  "/abs",         "images/../../x",
                                  "C:\\x", "images/",      "images/a/b.png",
                                  "x",     "laptiming/..", "images/\\..\\x" };
    const QStringList good = { "images/good.png" };
    QTest::newRow("names outside the folders")
            << hostile << int(DownloadReply::Normal) << QString() << good;
    // Only a file asked for is stored, under the name it was asked by; anything else in the
    // answer is dropped, and so is a file asked for that is not in the answer: the read goes on.
    QTest::newRow("reply under another name") << QStringList {} << int(DownloadReply::OtherName)
                                              << "../x" << QStringList {};
    QTest::newRow("reply under another good name")
            << QStringList {} << int(DownloadReply::OtherName) << "images/other.png"
            << QStringList {};
    QTest::newRow("two files") << QStringList {} << int(DownloadReply::TwoFiles) << "../x" << good;
    QTest::newRow("no file") << QStringList {} << int(DownloadReply::NoFiles) << QString()
                             << QStringList {};
}

void TestConfigTransfer::hostileNamesStayOutside()
{
    QFETCH(QStringList, listed);
    QFETCH(int, reply);
    QFETCH(QString, otherName);
    QFETCH(QStringList, cached);

    Collections collections;
    CommsHarness harness;
    harness.sim.clearFiles();
    harness.sim.setFile(QStringLiteral("images/good.png"), "good");
    for (const QString &name : listed)
        harness.sim.setFile(name, "evil");
    if (otherName.isEmpty())
        harness.sim.setDownloadReply(DownloadReply(reply));
    else
        harness.sim.setDownloadReply(DownloadReply(reply), otherName);
    QVERIFY(harness.startConnected());

    LogCapture log;
    read(harness, &collections.files);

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
    QCOMPARE(
            log.lines().filter(QStringLiteral("Skipping device file with an unusable name")).size(),
            listed.size());
    QCOMPARE(log.contains(QStringLiteral("DownloadFiles reply dropped")),
             DownloadReply(reply) != DownloadReply::Normal);
    // The read completes with what came.
    QCOMPARE(harness.values(QStringLiteral("configurationAndImagesReceived")), QVariantList { true });
    QCOMPARE(harness.count(QStringLiteral("configurationReadFailed")), 0);
}

void TestConfigTransfer::downloadsInBatches_data()
{
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<qint64>("bound"); // 0: the default
    QTest::addColumn<QStringList>("calls"); // the indices of the files asked for in each call

    QTest::newRow("all under the bound") << QList<int> { 10, 10, 10 } << qint64(100)
                                         << QStringList { "0 1 2" };
    QTest::newRow("split by the bound") << QList<int> { 40, 40, 40, 40, 40 } << qint64(100)
                                        << QStringList { "0 1", "2 3", "4" };
    QTest::newRow("exactly the bound") << QList<int> { 50, 50, 50 } << qint64(100)
                                       << QStringList { "0 1", "2" };
    QTest::newRow("a file above the bound goes alone")
            << QList<int> { 10, 300, 10, 10 } << qint64(100) << QStringList { "0", "1", "2 3" };
    QTest::newRow("one file per call") << QList<int> { 10, 10 } << qint64(1)
                                       << QStringList { "0", "1" };
    const int mebibyte = 1024 * 1024;
    QTest::newRow("the default bound")
            << QList<int> { 3 * mebibyte / 2, 3 * mebibyte / 2, 3 * mebibyte / 2,
                            3 * mebibyte / 2, 5 * mebibyte }
            << qint64(0) << QStringList { "0 1", "2 3", "4" };
}

// Several files per call, bounded by their listed sizes; each file is stored whole and the
// progress still moves file by file.
void TestConfigTransfer::downloadsInBatches()
{
    QFETCH(QList<int>, sizes);
    QFETCH(qint64, bound);
    QFETCH(QStringList, calls);

    Collections collections;
    CommsHarness harness;
    harness.sim.clearFiles();
    QStringList names;
    for (int i = 0; i < sizes.size(); ++i) {
        names.append(QStringLiteral("images/f%1.png").arg(i));
        harness.sim.setFile(names.last(), QByteArray(sizes.at(i), char('a' + i)));
    }
    if (bound > 0)
        harness.comms->setDownloadBatchBytes(bound);
    QVERIFY(harness.startConnected());

    read(harness, &collections.files);

    QCOMPARE(collections.cache(), harness.sim.files());
    QStringList expected;
    for (const QString &call : calls) {
        QStringList asked;
        for (const QString &index : call.split(u' '))
            asked.append(names.at(index.toInt()));
        expected.append(asked.join(QStringLiteral(", ")));
    }
    QCOMPARE(summaries(harness.sim, QStringLiteral("DownloadFiles")), expected);
    QStringList stages;
    QList<float> progress;
    for (const CommsEvent &event : harness.events) {
        if (event.name == QLatin1String("connectionStageChanged") &&
            event.value.toString().startsWith(QLatin1String("Downloading file")))
            stages.append(event.value.toString());
        if (event.name == QLatin1String("connectionProgressChanged"))
            progress.append(event.value.toFloat());
    }
    QStringList expectedStages;
    for (int k = 1; k <= sizes.size(); ++k)
        expectedStages.append(QStringLiteral("Downloading file %1 of %2").arg(k).arg(sizes.size()));
    QCOMPARE(stages, expectedStages);
    QVERIFY(std::is_sorted(progress.begin(), progress.end() - 1));
    QCOMPARE(harness.values(QStringLiteral("configurationAndImagesReceived")),
             QVariantList { true });
    QCOMPARE(collections.everything().filter(QStringLiteral(".part")), QStringList());
}

void TestConfigTransfer::batchFailures_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("cached");
    QTest::addColumn<QString>("reason");

    const QString all = QStringLiteral("images/f0.png, images/f1.png, images/f2.png, images/f3.png");
    // The call fails as a whole: each file is asked for alone, so that the one the display
    // cannot give is named with its own message.
    QTest::newRow("a file gone since the list")
            << "gone" << QStringList { all, "images/f0.png", "images/f1.png", "images/f2.png" }
            << QStringList { "images/f0.png", "images/f1.png" }
            << "The display's file images/f2.png could not be read: File not found: "
               "images/f2.png";
    // A display that is unavailable is not asked again.
    QTest::newRow("display unavailable")
            << "unavailable" << QStringList { all } << QStringList {}
            << "The display's file images/f0.png could not be read: display busy";
}

void TestConfigTransfer::batchFailures()
{
    QFETCH(QString, failure);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, cached);
    QFETCH(QString, reason);

    Collections collections;
    CommsHarness harness;
    harness.sim.clearFiles();
    for (int i = 0; i < 4; ++i)
        harness.sim.setFile(QStringLiteral("images/f%1.png").arg(i), QByteArray(100, char('a' + i)));
    if (failure == QLatin1String("unavailable"))
        harness.sim.injectFault(
                QStringLiteral("DownloadFiles"),
                { grpc::StatusCode::UNAVAILABLE, QStringLiteral("display busy"), 0, -1 });
    if (failure == QLatin1String("gone")) {
        // Removed after the list was read, before the files are asked for.
        QObject::connect(
                harness.comms, &communications::connectionStageChanged, harness.comms,
                [&harness](const QString &stage) {
                    if (stage.startsWith(QLatin1String("Downloading file 1 ")))
                        harness.sim.removeFile(QStringLiteral("images/f2.png"));
                },
                Qt::DirectConnection);
    }
    QVERIFY(harness.startConnected());

    LogCapture log;
    harness.call([&] { harness.comms->readFunctionConfig(&collections.files); });
    QCoreApplication::processEvents();

    QCOMPARE(summaries(harness.sim, QStringLiteral("DownloadFiles")), calls);
    QCOMPARE(collections.device.allFiles(), cached);
    for (const QString &name : cached)
        QCOMPARE(collections.cache().value(name), harness.sim.files().value(name));
    QCOMPARE(harness.values(QStringLiteral("configurationReadFailed")), QVariantList { reason });
    QCOMPARE(harness.count(QStringLiteral("configurationAndImagesReceived")), 0);
    QVERIFY(!methods(harness.sim).contains(QStringLiteral("GetConfig")));
    QCOMPARE(harness.last(QStringLiteral("connectionStageChanged")).toString(), QString());
    QCOMPARE(collections.everything().filter(QStringLiteral(".part")), QStringList());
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
    QVERIFY(collections.device.writeFile(QStringLiteral("images/same.png"), "same"));
    QVERIFY(collections.device.writeFile(QStringLiteral("images/changed.png"), "new"));
    QVERIFY(collections.device.writeFile(QStringLiteral("laptiming/missing.trk"), "track"));
    QVERIFY(collections.device.writeFile(QStringLiteral("images/empty.png"), QByteArray()));
    // An empty cached file is never sent: the display keeps its own copy of it.
    QVERIFY(collections.device.writeFile(QStringLiteral("fonts/stale.ttf"), QByteArray()));
    QVERIFY(harness.startConnected());

    api::DashFunctionConfig config = harness.sim.functionConfig();
    config.set_productstring("Written by the test");
    LogCapture log;
    write(harness, config, &collections.files);

    QCOMPARE(harness.values(QStringLiteral("configurationAndImagesSent")), QVariantList { true });
    QVERIFY(sameMessage(harness.sim.functionConfig(), config));
    QStringList uploaded = summaries(harness.sim, QStringLiteral("UploadFiles"));
    uploaded.sort();
    QCOMPARE(uploaded,
             QStringList({ "images/changed.png (3 bytes)", "laptiming/missing.trk (5 bytes)" }));
    QCOMPARE(summaries(harness.sim, QStringLiteral("RemoveFiles")),
             QStringList { QStringLiteral("media/extra.wav") });
    const QMap<QString, QByteArray> expected = {
        { "images/same.png", "same" },
        { "images/changed.png", "new" },
        { "laptiming/missing.trk", "track" },
        { "fonts/stale.ttf", "stale font" },
    };
    QCOMPARE(harness.sim.files(), expected);
    const QStringList order = methods(harness.sim);
    QCOMPARE(order.first(), QStringLiteral("GetLockStatus"));
    QCOMPARE(order.at(1), QStringLiteral("ListFiles"));
    QCOMPARE(order.mid(order.size() - 2), QStringList({ "RemoveFiles", "PutConfig" }));
    QVERIFY(log.contains(QStringLiteral("Skipping write, already on device \"images/same.png\"")));
    QCOMPARE(log.lines().filter(QStringLiteral("Empty file, skipping")).size(), 2);
    QVERIFY(harness.allFromCommsThread());

    // Everything in place: no removal at all the next time.
    harness.sim.clearRequests();
    write(harness, config, &collections.files);
    QCOMPARE(harness.sim.requestCount(QStringLiteral("RemoveFiles")), 0);
    QCOMPARE(harness.sim.requestCount(QStringLiteral("UploadFiles")), 0);
    QCOMPARE(harness.values(QStringLiteral("configurationAndImagesSent")),
             (QVariantList { true, true }));
}

void TestConfigTransfer::writeResults_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("putConfigSent");
    QTest::addColumn<QString>("logged");

    QTest::newRow("all succeed") << "" << false << false << true << true
                                 << "Uploaded config with files in";
    QTest::newRow("one upload fails")
            << "UploadFiles" << false << false << false << true << "UploadFiles rpc failed.";
    QTest::newRow("cached file unreadable")
            << "" << false << true << false << true << "Unable to load file: ";
    QTest::newRow("file list fails")
            << "ListFiles" << false << false << false << false << "ListFiles rpc failed.";
    QTest::newRow("removal fails")
            << "RemoveFiles" << false << false << false << false << "RemoveFiles rpc failed.";
    QTest::newRow("configuration refused")
            << "PutConfig" << false << false << false << true << "PutConfig rpc failed.";
    QTest::newRow("locked display refuses")
            << "PutConfig" << true << false << false << true << "Lock status is locked";
}

void TestConfigTransfer::writeResults()
{
    QFETCH(QString, failing);
    QFETCH(bool, locked);
    QFETCH(bool, unreadable);
    QFETCH(bool, sent);
    QFETCH(bool, putConfigSent);
    QFETCH(QString, logged);

    Collections collections;
    CommsHarness harness;
    harness.sim.clearFiles();
    harness.sim.setFile(QStringLiteral("media/extra.wav"), "extra");
    QVERIFY(collections.device.writeFile(QStringLiteral("images/a.png"), "a"));
    QVERIFY(collections.device.writeFile(QStringLiteral("images/b.png"), "b"));
    harness.sim.setLocked(locked);
    QVERIFY(harness.startConnected());
    if (unreadable)
        QVERIFY(QFile::remove(collections.device.imagesFolder() + QStringLiteral("/a.png")));
    if (!failing.isEmpty()) {
        // The display refuses; while locked it refuses what would change it.
        const grpc::StatusCode code =
                locked ? grpc::StatusCode::PERMISSION_DENIED : grpc::StatusCode::INTERNAL;
        harness.sim.injectFault(failing, { code, QStringLiteral("refused"), 0, 1 });
        if (locked)
            harness.sim.injectFault(QStringLiteral("UploadFiles"),
                                    { code, QStringLiteral("locked"), 0, -1 });
    }
    const api::DashFunctionConfig before = harness.sim.functionConfig();
    api::DashFunctionConfig config = before;
    config.set_productstring("Written by the test");

    LogCapture log;
    write(harness, config, &collections.files);

    QCOMPARE(harness.count(QStringLiteral("configurationAndImagesSent")), sent ? 1 : 0);
    QCOMPARE(harness.sim.requestCount(QStringLiteral("PutConfig")), putConfigSent ? 1 : 0);
    QVERIFY2(log.contains(logged), qPrintable(log.lines().join(u'\n')));
    QCOMPARE(harness.last(QStringLiteral("lockStatusReceived")).toBool(), locked);
    if (failing.isEmpty() && !unreadable)
        QVERIFY(sameMessage(harness.sim.functionConfig(), config));
    if (failing == QLatin1String("PutConfig"))
        QVERIFY(sameMessage(harness.sim.functionConfig(), before));
    // A failed upload stops nothing: the other file still went.
    if (failing == QLatin1String("UploadFiles") || unreadable)
        QCOMPARE(harness.sim.requestCount(QStringLiteral("UploadFiles")), unreadable ? 1 : 2);
    if (!sent)
        QVERIFY(!log.contains(QStringLiteral("Uploaded config with files in")));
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
    collections.device.rescan();
    QVERIFY(harness.startConnected());

    LogCapture log;
    auto config = std::make_shared<api::DashFunctionConfig>(harness.sim.functionConfig());
    FilesPresenter *files = &collections.files;
    harness.post([&harness, config, files] { harness.comms->sendConfiguration(config, files); });
    QVERIFY(gate.waitUntilOpened(10000));
    // The user adds a file to the device's files while the write is comparing them.
    QVERIFY(collections.device.writeFile(QStringLiteral("images/late.png"), "late"));
    QVERIFY(gate.release("slow"));
    harness.call([] {});
    QCoreApplication::processEvents();

    // Whatever the write says the display already holds, it holds.
    const QMap<QString, QByteArray> onDevice = harness.sim.files();
    const QRegularExpression skipped(QStringLiteral("Skipping write, already on device \"(.*)\""));
    QStringList claimed;
    for (const QString &line : log.lines()) {
        const QRegularExpressionMatch match = skipped.match(line);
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
    TestSupport::fillMessage(settings.get(), 3, 5);
    harness.call([&] { harness.comms->writeDeviceConfig(settings); });
    QVERIFY(sameMessage(harness.sim.deviceConfig(), *settings));
    harness.call([&] { harness.comms->readDeviceConfig(); });
    QVERIFY(harness.waitFor(QStringLiteral("deviceConfigReceived"), 1));
    const auto received = harness.last(QStringLiteral("deviceConfigReceived"))
                                  .value<std::shared_ptr<api::DashDeviceConfig>>();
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
    QCOMPARE(harness.count(QStringLiteral("deviceConfigReceived")), 1);
    QVERIFY(sameMessage(harness.sim.deviceConfig(), *settings));
}

void TestConfigTransfer::quitDuringLongGetConfig()
{
    Collections collections;
    CommsHarness harness;
    QVERIFY(harness.startConnected());
    harness.sim.injectFault(QStringLiteral("GetConfig"), { grpc::StatusCode::OK, {}, 15000, 1 });
    LogCapture log;
    harness.post(
            [&harness, &collections] { harness.comms->readFunctionConfig(&collections.files); });
    QVERIFY(harness.sim.waitForRequests(QStringLiteral("GetConfig"), 1, 20000));

    QElapsedTimer elapsed;
    elapsed.start();
    QVERIFY(harness.stop());
    // Well inside the bound: the call was cancelled rather than waited out.
    QVERIFY2(elapsed.elapsed() < 10000, qPrintable(QString::number(elapsed.elapsed())));
    qInfo("Stopped %lld ms into a 15 s configuration read", elapsed.elapsed());
    QVERIFY(log.contains(QStringLiteral("error= \"CANCELLED\" code= 1")));
    QCoreApplication::processEvents();
    QCOMPARE(harness.count(QStringLiteral("binaryConfigurationReceived")), 0);
    QCOMPARE(harness.count(QStringLiteral("configurationAndImagesReceived")), 0);
    QCOMPARE(harness.count(QStringLiteral("finished")), 1);
}

QTEST_MAIN(TestConfigTransfer)

#include "tst_configtransfer.moc"
