#include "archivelimits.h"
#include "assetsamples.h"
#include "channelmanager.h"
#include "collectionsfixture.h"
#include "communications.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "devicepresenter.h"
#include "logcapture.h"
#include "messages_dash.pb.h"
#include "packagebomb.h"
#include "packager.h"
#include "rawtar.h"
#include "tarwriter.h"
#include "toastmanager.h"

#include <algorithm>

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::LogCapture;
using TestSupport::rawTarEnd;
using TestSupport::rawTarEntry;
using TestSupport::rawTarHeader;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The presenter with what it saves and loads: a channel catalogue whose database file is
/// `channelsDbPath`, a configuration presenter and the file collections. The communications
/// service is never started; archives do not talk to the display.
struct Rig
{
    Rig()
        : channels(QStringLiteral("display_"), QStringLiteral("en_GB")),
          config(&channels, QStringLiteral("api"), api::EnumReflectionAnchor_descriptor()),
          device(nullptr, &config, &comms, &collections.files, &channels)
    {
        channels.setChannelsDatabaseFilePath(channelsDbPath());
        channels.setPreferencesDatabaseFilePath(dir.filePath(QStringLiteral("channels-prefs.db")));
        // As main connects them.
        QObject::connect(&device, &DevicePresenter::configSaved, &config,
                         &ConfigurationPresenter::set_currentFilename);
    }

    QString channelsDbPath() const { return dir.filePath(QStringLiteral("channels.db")); }
    QString path(const QString &name) const { return dir.filePath(name); }

    void mount(const std::string &productString, bool active = true)
    {
        auto document = std::make_shared<api::DashFunctionConfig>();
        document->set_productstring(productString);
        document->set_filename("as read");
        config.setBinaryConfiguration(document);
        config.setActive(active);
    }

    /// Opens the file as the window does, and waits until it is open or refused.
    void open(const QString &path)
    {
        device.loadConfiguration(QUrl::fromLocalFile(path));
        QTRY_VERIFY(device.archiveStage().isEmpty());
    }

    const api::DashFunctionConfig *document() const
    {
        return dynamic_cast<const api::DashFunctionConfig *>(config.functionConfiguration().get());
    }

    QTemporaryDir dir;
    Collections collections;
    ChannelManager channels;
    ConfigurationPresenter config;
    communications comms;
    DevicePresenter device;
};

}

class TestDeviceArchive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void saveThenLoadMovedFile_data();
    void saveThenLoadMovedFile();
    void nothingToSave();
    void failedSaveKeepsLocation();
    void failedLoads_data();
    void failedLoads();
    void openingRunsBesideTheWindow();
    void readThatCannotStartHoldsNoOpening();
    void readFromDisplayForgetsTheFile();
};

void TestDeviceArchive::saveThenLoadMovedFile_data()
{
    QTest::addColumn<bool>("withDatabase");
    QTest::newRow("with channel database") << true;
    QTest::newRow("without channel database") << false;
}

void TestDeviceArchive::saveThenLoadMovedFile()
{
    QFETCH(bool, withDatabase);
    Rig rig;
    const QByteArray database = QByteArrayLiteral("SQLite format 3\0 stand-in catalogue bytes");
    if (withDatabase) {
        QFile db(rig.channelsDbPath());
        QVERIFY(db.open(QIODevice::WriteOnly));
        db.write(database);
    }
    QVERIFY(rig.collections.device.writeFile(QStringLiteral("images/a.png"),
                                             TestSupport::sampleAsset("a.png", "png bytes")));
    QVERIFY(rig.collections.device.writeFile(QStringLiteral("media/b.wav"),
                                             TestSupport::sampleAsset("b.wav", "wav bytes")));
    rig.mount("Saved");

    QSignalSpy saved(&rig.device, &DevicePresenter::configSaved);
    QSignalSpy saveable(&rig.device, &DevicePresenter::hasSaveablePathChanged);
    QSignalSpy toasts(ToastManager::instance(), &ToastManager::toastRequested);
    const QString savedPath = rig.path(QStringLiteral("my dash ü.vxconfig"));
    rig.device.saveConfiguration(QUrl::fromLocalFile(savedPath));

    QCOMPARE(saved.count(), 1);
    // The user is told it is done, by the file's name.
    QCOMPARE(toasts.count(), 1);
    QCOMPARE(toasts.at(0).at(0).toString(),
             QStringLiteral("Configuration saved to my dash ü.vxconfig"));
    QCOMPARE(toasts.at(0).at(1).toInt(), int(ToastManager::Success));
    QCOMPARE(saved.at(0).at(0).toString(), savedPath);
    QCOMPARE(saveable.count(), 1);
    QVERIFY(rig.device.hasSaveablePath());
    QCOMPARE(rig.config.currentFilename(), savedPath);
    // The live document carries the decoded file name, without folder.
    QCOMPARE(QString::fromStdString(rig.document()->filename()),
             QStringLiteral("my dash ü.vxconfig"));

    // Then the user moves on: another document, another cache, and the file is renamed.
    rig.collections.device.removeFile(QStringLiteral("images/a.png"));
    QVERIFY(rig.collections.device.writeFile(QStringLiteral("images/c.png"), "not archived"));
    rig.mount("Other", false);
    const QString movedPath = rig.path(QStringLiteral("moved.dcf"));
    QVERIFY(QFile::rename(savedPath, movedPath));

    QSignalSpy databaseLoaded(&rig.device, &DevicePresenter::channelDatabaseLoaded);
    QSignalSpy activeChanged(&rig.config, &ConfigurationPresenter::activeChanged);
    QSignalSpy fileContext(&rig.device, &DevicePresenter::isFileContextChanged);
    rig.open(movedPath);

    QCOMPARE(rig.document()->productstring(), "Saved");
    QCOMPARE(rig.document()->filename(), "moved.dcf");
    QVERIFY(rig.config.active());
    QCOMPARE(activeChanged.count(), 1);
    QVERIFY(rig.device.isFileContext());
    QCOMPARE(fileContext.count(), 1);
    QCOMPARE(rig.config.currentFilename(), movedPath);
    const QMap<QString, QByteArray> expectedCache = {
        { QStringLiteral("images/a.png"), TestSupport::sampleAsset("a.png", "png bytes") },
        { QStringLiteral("media/b.wav"), TestSupport::sampleAsset("b.wav", "wav bytes") },
    };
    QCOMPARE(rig.collections.cache(), expectedCache);
    QCOMPARE(databaseLoaded.count(), withDatabase ? 1 : 0);
    if (withDatabase)
        QCOMPARE(databaseLoaded.at(0).at(0).toByteArray(), database);

    // Saving again without a name goes to the file just loaded.
    rig.device.saveConfiguration();
    QCOMPARE(saved.count(), 2);
    QCOMPARE(saved.at(1).at(0).toString(), movedPath);
    QVERIFY(!QFile::exists(savedPath));
}

void TestDeviceArchive::nothingToSave()
{
    Rig rig;
    QSignalSpy saved(&rig.device, &DevicePresenter::configSaved);
    const QString path = rig.path(QStringLiteral("empty.vxconfig"));
    rig.device.saveConfiguration(QUrl::fromLocalFile(path));
    rig.device.saveConfiguration();
    QCOMPARE(saved.count(), 0);
    QVERIFY(!QFile::exists(path));
    QVERIFY(!rig.device.hasSaveablePath());
}

void TestDeviceArchive::failedSaveKeepsLocation()
{
    Rig rig;
    rig.mount("First");
    const QString good = rig.path(QStringLiteral("good.vxconfig"));
    rig.device.saveConfiguration(QUrl::fromLocalFile(good));
    const QByteArray goodBytes = fileBytes(good);
    QVERIFY(!goodBytes.isEmpty());

    QSignalSpy saved(&rig.device, &DevicePresenter::configSaved);
    QSignalSpy toasts(ToastManager::instance(), &ToastManager::toastRequested);
    LogCapture log;
    const QString unreachable = rig.path(QStringLiteral("no such folder/x.vxconfig"));
    rig.device.saveConfiguration(QUrl::fromLocalFile(unreachable));
    QCOMPARE(saved.count(), 0);
    QCOMPARE(toasts.count(), 0);
    // Which file, and why.
    QVERIFY2(log.contains(QStringLiteral("Could not save the configuration: ") + unreachable
                          + QStringLiteral(" could not be written (No such file or directory)")),
             qPrintable(log.lines().join(u'\n')));
    QCOMPARE(rig.config.currentFilename(), good);

    // The save location is still the file that was written.
    rig.device.saveConfiguration();
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.at(0).at(0).toString(), good);
}

void TestDeviceArchive::failedLoads_data()
{
    // The file: "none" at all, or these bytes; "bomb" makes a package that unpacks to "zeros"
    // zero bytes behind the given bytes.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("fileContent");
    QTest::addColumn<qint64>("zeros");
    QTest::addColumn<QString>("told"); // %1: the file

    QByteArray tar;
    {
        TarWriter writer(&tar);
        QVERIFY(writer.addFile(QStringLiteral("config.bin"), QByteArray("\xff\xff\xff\xff", 4)));
        QVERIFY(writer.addFile(QStringLiteral("assets/images/z.png"), "from the archive"));
        writer.finish();
    }
    QTest::newRow("no such file") << "none" << QByteArray() << qint64(0)
                                  << "Could not open %1: the file cannot be read.";
    const QString notConfiguration = QStringLiteral(
            "Could not open %1: it is not a configuration file, or it was changed after it was "
            "saved.");
    QTest::newRow("garbage") << "raw" << QByteArrayLiteral("just some text") << qint64(0)
                             << notConfiguration;
    QByteArray otherMagic = Packager::packString(tar);
    otherMagic[0] = 'X';
    QTest::newRow("wrong magic") << "raw" << otherMagic << qint64(0) << notConfiguration;
    QTest::newRow("configuration does not parse")
            << "package" << tar << qint64(0)
            << "Could not open %1: the configuration in it cannot be read.";
    const QByteArray config = rawTarEntry("config.bin", QByteArray());
    QTest::newRow("unpacks past what a display holds")
            << "bomb"
            << config + rawTarHeader("assets/media/big.mp4", ArchiveLimits::maxArchiveBytes)
            << ArchiveLimits::maxArchiveBytes + 1024
            << "Could not open %1: it unpacks to more than a display holds (256 MiB).";
    QTest::newRow("file past what a display takes")
            << "bomb"
            << config + rawTarHeader("assets/media/big.mp4", ArchiveLimits::maxEntryBytes + 1)
            << ArchiveLimits::maxEntryBytes + 2048
            << "Could not open %1: assets/media/big.mp4 in it is larger than a display takes "
               "(20 MiB).";
}

void TestDeviceArchive::failedLoads()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, fileContent);
    QFETCH(qint64, zeros);
    QFETCH(QString, told);
    Rig rig;
    QVERIFY(rig.collections.device.writeFile(QStringLiteral("images/kept.png"), "kept"));
    rig.mount("Current");
    const auto mounted = rig.config.functionConfiguration();
    const auto cacheBefore = rig.collections.cache();
    const QString path = rig.path(QStringLiteral("broken.vxconfig"));
    if (kind != u"none") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (kind == u"package")
            file.write(Packager::packString(fileContent));
        else if (kind == u"bomb")
            file.write(TestSupport::zeroBombPackage(fileContent, zeros));
        else
            file.write(fileContent);
    }

    QSignalSpy databaseLoaded(&rig.device, &DevicePresenter::channelDatabaseLoaded);
    QSignalSpy activeChanged(&rig.config, &ConfigurationPresenter::activeChanged);
    LogCapture log;
    rig.open(path);

    // The user is told why, in one line, and the configuration that was open stays open.
    QCOMPARE(log.userFailures(), QStringList { told.arg(path) });
    QVERIFY(rig.config.active());
    QCOMPARE(activeChanged.count(), 0);
    QVERIFY(rig.config.functionConfiguration() == mounted);
    QCOMPARE(rig.document()->productstring(), "Current");
    QCOMPARE(rig.collections.cache(), cacheBefore);
    QVERIFY(!rig.device.hasSaveablePath());
    QVERIFY(!rig.device.isFileContext());
    QCOMPARE(databaseLoaded.count(), 0);
    QVERIFY(rig.config.currentFilename() != path);
}

// A read without a display ends where it starts, telling nothing: a file opened after it opens.
void TestDeviceArchive::readThatCannotStartHoldsNoOpening()
{
    Rig rig;
    rig.mount("Saved");
    const QString file = rig.path(QStringLiteral("after.vxconfig"));
    rig.device.saveConfiguration(QUrl::fromLocalFile(file));
    rig.mount("Current");

    LogCapture log;
    rig.device.readConfiguration();
    // What the read posted on its way out arrives.
    QCoreApplication::processEvents();
    rig.open(file);
    QCOMPARE(log.userFailures(), QStringList());
    QCOMPARE(rig.document()->productstring(), "Saved");
}

void TestDeviceArchive::openingRunsBesideTheWindow()
{
    Rig rig;
    QVERIFY(rig.collections.device.writeFile(QStringLiteral("images/a.png"),
                                             TestSupport::sampleAsset("a.png", "png bytes")));
    QVERIFY(rig.collections.device.writeFile(QStringLiteral("media/b.wav"),
                                             QByteArray(3 << 20, 'w')));
    rig.mount("Saved");
    const QString file = rig.path(QStringLiteral("beside.vxconfig"));
    rig.device.saveConfiguration(QUrl::fromLocalFile(file));
    rig.mount("Current");

    QSignalSpy stages(&rig.device, &DevicePresenter::archiveStageChanged);
    QSignalSpy progress(&rig.device, &DevicePresenter::archiveProgressChanged);
    LogCapture log;
    rig.device.loadConfiguration(QUrl::fromLocalFile(file));
    // The call returns at once: the file is read and stored on a thread of its own, and the
    // window shows how far it is.
    QCOMPARE(rig.document()->productstring(), "Current");
    QCOMPARE(rig.device.archiveStage(), QStringLiteral("Reading beside.vxconfig..."));

    // Meanwhile another file, a read or a write would meet a configuration about to go.
    rig.device.loadConfiguration(QUrl::fromLocalFile(file));
    rig.device.writeConfiguration();
    rig.device.readConfiguration();
    QCOMPARE(log.userFailures(),
             QStringList({ "beside.vxconfig was not opened: another file is still being opened.",
                           "Wait until the file being opened is open, then try again.",
                           "Wait until the file being opened is open, then try again." }));

    QTRY_VERIFY(rig.device.archiveStage().isEmpty());
    QCOMPARE(rig.document()->productstring(), "Saved");
    QCOMPARE(rig.device.archiveProgress(), 0.0f);
    QStringList shown;
    for (const QList<QVariant> &stage : std::as_const(stages))
        shown.append(stage.first().toString());
    QCOMPARE(shown.first(), QStringLiteral("Reading beside.vxconfig..."));
    QVERIFY(shown.contains(QStringLiteral("Storing the files of beside.vxconfig...")));
    QCOMPARE(shown.last(), QString());
    // The bar only moves forward, then empties.
    QList<float> values;
    for (const QList<QVariant> &value : std::as_const(progress))
        values.append(value.first().toFloat());
    QCOMPARE(values.last(), 0.0f);
    values.removeLast();
    QVERIFY(values.size() >= 2);
    QVERIFY(std::is_sorted(values.begin(), values.end()));
    QVERIFY(values.last() <= 1.0f && values.last() >= 0.5f);
}

void TestDeviceArchive::readFromDisplayForgetsTheFile()
{
    Rig rig;
    rig.mount("Saved");
    rig.device.saveConfiguration(QUrl::fromLocalFile(rig.path(QStringLiteral("a.vxconfig"))));
    QVERIFY(rig.device.hasSaveablePath());

    QSignalSpy saved(&rig.device, &DevicePresenter::configSaved);
    rig.device.readConfiguration();
    QVERIFY(!rig.device.hasSaveablePath());
    rig.device.saveConfiguration();
    QCOMPARE(saved.count(), 0);
}

QTEST_MAIN(TestDeviceArchive)
#include "tst_devicearchive.moc"
