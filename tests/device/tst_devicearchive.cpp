#include "channelmanager.h"
#include "collectionsfixture.h"
#include "communications.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "devicepresenter.h"
#include "logcapture.h"
#include "messages_dash.pb.h"
#include "packager.h"
#include "tarwriter.h"
#include "toastmanager.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::LogCapture;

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
    QVERIFY(rig.collections.device.writeFile(QStringLiteral("images/a.png"), "png bytes"));
    QVERIFY(rig.collections.device.writeFile(QStringLiteral("media/b.wav"), "wav bytes"));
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
    rig.device.loadConfiguration(QUrl::fromLocalFile(movedPath));

    QCOMPARE(rig.document()->productstring(), "Saved");
    QCOMPARE(rig.document()->filename(), "moved.dcf");
    QVERIFY(rig.config.active());
    QCOMPARE(activeChanged.count(), 1);
    QVERIFY(rig.device.isFileContext());
    QCOMPARE(fileContext.count(), 1);
    QCOMPARE(rig.config.currentFilename(), movedPath);
    const QMap<QString, QByteArray> expectedCache = {
        { QStringLiteral("images/a.png"), QByteArrayLiteral("png bytes") },
        { QStringLiteral("media/b.wav"), QByteArrayLiteral("wav bytes") },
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
    QVERIFY2(log.contains(QStringLiteral("Could not save the configuration to ") + unreachable),
             qPrintable(log.lines().join(u'\n')));
    QCOMPARE(rig.config.currentFilename(), good);

    // The save location is still the file that was written.
    rig.device.saveConfiguration();
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.at(0).at(0).toString(), good);
}

void TestDeviceArchive::failedLoads_data()
{
    QTest::addColumn<QByteArray>("fileContent");
    QTest::addColumn<bool>("activeAfter");

    QTest::newRow("not a package") << QByteArrayLiteral("just some text") << true;
    QByteArray tar;
    {
        TarWriter writer(&tar);
        QVERIFY(writer.addFile(QStringLiteral("config.bin"), QByteArray("\xff\xff\xff\xff", 4)));
        QVERIFY(writer.addFile(QStringLiteral("assets/images/z.png"), "from the archive"));
        writer.finish();
    }
    QTest::newRow("configuration does not parse") << Packager::packString(tar) << false;
}

void TestDeviceArchive::failedLoads()
{
    QFETCH(QByteArray, fileContent);
    QFETCH(bool, activeAfter);
    Rig rig;
    QVERIFY(rig.collections.device.writeFile(QStringLiteral("images/kept.png"), "kept"));
    rig.mount("Current");
    const auto cacheBefore = rig.collections.cache();
    const QString path = rig.path(QStringLiteral("broken.vxconfig"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fileContent);
    }

    QSignalSpy databaseLoaded(&rig.device, &DevicePresenter::channelDatabaseLoaded);
    rig.device.loadConfiguration(QUrl::fromLocalFile(path));

    QCOMPARE(rig.config.active(), activeAfter);
    QCOMPARE(rig.document()->productstring(), "Current");
    QCOMPARE(rig.collections.cache(), cacheBefore);
    QVERIFY(!rig.device.hasSaveablePath());
    QVERIFY(!rig.device.isFileContext());
    QCOMPARE(databaseLoaded.count(), 0);
    QVERIFY(rig.config.currentFilename() != path);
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
