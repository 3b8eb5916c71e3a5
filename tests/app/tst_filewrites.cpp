#include "assetsamples.h"
#include "channelmanager.h"
#include "communications.h"
#include "configurationcommand.h"
#include "configurationpresenter.h"
#include "dataloggerpresenter.h"
#include "defaultdevice.h"
#include "devicepresenter.h"
#include "devicesimulator.h"
#include "filepermissions.h"
#include "filespresenter.h"
#include "fulldisk.h"
#include "logcapture.h"
#include "logdownloadpresenter.h"
#include "messages_dash.pb.h"
#include "objectgraph.h"
#include "objectserializer.h"
#include "rawfile.h"
#include "sampleconfig.h"
#include "settingsstore.h"
#include "statewait.h"
#include "trackfilespresenter.h"
#include "visibleitems.h"
#include "windowfixture.h"

#include <cerrno>
#include <functional>
#include <memory>
#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

using TestSupport::WindowFixture;
using TestSupport::waitForState;

namespace {

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

}

/// Every place the application writes a file, made to fail as a full disk and as a folder that
/// cannot be written fail it: the user must learn which file (or the folder) was not written and
/// the system's reason, so that the two read differently.
class TestFileWrites : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void everyWriteSaysWhichFileAndWhy_data();
    void everyWriteSaysWhichFileAndWhy();
    // Last: the quit it asks for is refused, and a second one would end the program.
    void quitWhileTheSettingsCannotBeSavedIsTold();

private:
    // One place a file is written: the folder it writes into, once made ready (a file the user
    // names there, or the application's own folder), and the write started as the window starts
    // it. `told` is what the user reads of it when the window shows it apart from the messages
    // (a download's outcome); empty otherwise.
    struct Place
    {
        std::function<QString()> prepare;
        std::function<void(const QString &folder)> write;
        std::function<QString()> told;
    };
    QHash<QString, Place> places();

    QString userFolder(const QString &name) const;
    QString deviceCacheFolder() const;
    QObject *styleObject() const;

    QTemporaryDir m_files;
    // The whole program is held to the permissions of the folders, its threads too, even when it
    // runs as root: the threads take the restriction from the thread that starts them.
    std::optional<TestSupport::ScopedFilePermissionChecks> m_permissions;
    TestSupport::WindowFixture m_app { QStringLiteral(FIXTURE_CHANNELS_DB) };
    DeviceSimulator &m_sim = m_app.sim;
    std::unique_ptr<ObjectGraph> &m_graph = m_app.graph;
    // What a download told its page.
    QString m_downloadOutcome;
};

void TestFileWrites::initTestCase()
{
    m_permissions.emplace();
    QVERIFY(m_files.isValid());
    WindowFixture::failOnQmlWarnings();
    // The sample's screens, layers and images with the display's own buses and data sets.
    api::DashFunctionConfig config = DefaultDevice::functionConfig();
    config.MergeFrom(*TestSupport::sampleFunctionConfig());
    m_sim.setFunctionConfig(config);
    m_sim.setLogFile(QStringLiteral("run.log"), QByteArray(4096, 'L'));
    QVERIFY(m_app.startSimulator());
    QVERIFY(m_app.startConnectedApplication());
    WAIT_VERIFY(m_graph->channelManager->ready());
    connect(m_graph->logDownload.get(), &LogDownloadPresenter::downloadFinished, this,
            [this](const QString &, const QUrl &, bool success, const QString &error) {
                m_downloadOutcome = success ? QStringLiteral("done") : error;
            });
}

void TestFileWrites::init()
{
    WindowFixture::failOnQmlWarnings();
}

void TestFileWrites::cleanupTestCase()
{
    QVERIFY(m_app.stop());
    m_permissions.reset();
}

QString TestFileWrites::userFolder(const QString &name) const
{
    const QString folder = m_files.filePath(name);
    QDir().mkpath(folder);
    return folder;
}

QString TestFileWrites::deviceCacheFolder() const
{
    return WindowFixture::appDataFolder() + QStringLiteral("/device");
}

QObject *TestFileWrites::styleObject() const
{
    return m_graph->view->rootObject()->property("styleObject").value<QObject *>();
}

QHash<QString, TestFileWrites::Place> TestFileWrites::places()
{
    QHash<QString, Place> all;
    const auto url = [](const QString &folder, const char *name) {
        return QUrl::fromLocalFile(folder + u'/' + QLatin1String(name));
    };
    const auto sameFolder = [this](const char *name) {
        return [this, name] { return userFolder(QLatin1String(name)); };
    };
    const auto appData = [] { return WindowFixture::appDataFolder(); };

    // Files the user names in a save dialog.
    all.insert(QStringLiteral("configuration save"),
               { sameFolder("save"),
                 [this, url](const QString &folder) {
                     m_graph->device->saveConfiguration(url(folder, "saved.vxconfig"));
                 },
                 {} });
    all.insert(QStringLiteral("screen export"),
               { sameFolder("screens"),
                 [this, url](const QString &folder) {
                     m_graph->device->exportScreen(QStringLiteral("screens.screenConfigs[0]"),
                                                   url(folder, "main.vxscreen"));
                 },
                 {} });
    all.insert(QStringLiteral("layer export"),
               { sameFolder("layers"),
                 [this, url](const QString &folder) {
                     m_graph->device->exportLayer(QStringLiteral("screens.layers[0]"),
                                                  url(folder, "header.vxlayer"));
                 },
                 {} });
    all.insert(QStringLiteral("list export"),
               { sameFolder("lists"),
                 [this, url](const QString &folder) {
                     m_graph->config->modify(nullptr, ConfigurationCommand::FileSave,
                                             QStringLiteral("canBuses[0]"),
                                             url(folder, "bus.canbus").toString());
                 },
                 {} });
    all.insert(QStringLiteral("DBC export"),
               { sameFolder("dbc"),
                 [this, url](const QString &folder) {
                     m_graph->config->modify(nullptr, ConfigurationCommand::DBCExport,
                                             QStringLiteral("canBuses[0].receiveGroups[0]"),
                                             url(folder, "received.dbc").toString());
                 },
                 {} });
    all.insert(QStringLiteral("track export"),
               { sameFolder("tracks"),
                 [this, url](const QString &folder) {
                     const QString source = m_files.filePath(QStringLiteral("source.trk"));
                     TestSupport::writeRaw(source, QByteArray(512, 'T'));
                     m_graph->trackFiles->exportTrackFile(source, url(folder, "circuit.trk"));
                 },
                 {} });
    all.insert(QStringLiteral("data log save"),
               { sameFolder("logs"),
                 [this, url](const QString &folder) {
                     m_graph->dataLoggerPresenter->saveToFile(url(folder, "run.dlf"));
                 },
                 {} });
    all.insert(QStringLiteral("data log save visible"),
               { sameFolder("logs"),
                 [this, url](const QString &folder) {
                     m_graph->dataLoggerPresenter->saveVisibleWindowToFile(url(folder, "part.dlf"));
                 },
                 {} });
    all.insert(QStringLiteral("channel preferences save"),
               { sameFolder("preferences"),
                 [this, url](const QString &folder) {
                     m_graph->channelManager->writePreferencesToFile(url(folder, "mine.tvpref"));
                 },
                 {} });
    all.insert(QStringLiteral("log download"),
               { sameFolder("downloads"),
                 [this](const QString &folder) {
                     m_downloadOutcome.clear();
                     m_graph->logDownload->set_localDownloadPath(QUrl::fromLocalFile(folder));
                     m_graph->logDownload->startDownload(QStringLiteral("run.log"));
                 },
                 [this] { return m_downloadOutcome; } });

    // The application's own files, which the user's actions write.
    all.insert(QStringLiteral("style save"),
               { appData,
                 [this](const QString &) {
                     m_graph->serializer->save(styleObject(), QStringLiteral("style"));
                 },
                 {} });
    all.insert(QStringLiteral("channel preference change"),
               { [this] {
                     return QFileInfo(m_graph->channelManager->preferencesDatabasePath())
                             .absolutePath();
                 },
                 [this](const QString &) {
                     static int places = 1;
                     m_graph->channelManager->setDecimalPlaces(1101, ++places % 4);
                 },
                 {} });
    all.insert(QStringLiteral("channel preferences load"),
               { [this] {
                     const QString file = m_files.filePath(QStringLiteral("loaded.tvpref"));
                     m_graph->channelManager->setDecimalPlaces(1102, 3);
                     m_graph->channelManager->writePreferencesToFile(QUrl::fromLocalFile(file));
                     return QFileInfo(m_graph->channelManager->preferencesDatabasePath())
                             .absolutePath();
                 },
                 [this](const QString &) {
                     m_graph->channelManager->readPreferencesFromFile(QUrl::fromLocalFile(
                             m_files.filePath(QStringLiteral("loaded.tvpref"))));
                 },
                 {} });
    all.insert(QStringLiteral("channel database received"),
               { [this] {
                     return QFileInfo(m_graph->channelManager->channelsDatabasePath())
                             .absolutePath();
                 },
                 [this](const QString &) {
                     m_graph->channelManager->loadFixedChannelsFromDatabaseData(
                             TestSupport::readRaw(QStringLiteral(FIXTURE_CHANNELS_DB)));
                 },
                 {} });
    // The display's files kept on this computer: a configuration opened with its files, a
    // screen imported with an image the cache lacks, a display's file read.
    all.insert(QStringLiteral("configuration open"),
               { [this] {
                     m_graph->files->addFileDataToDevice(QStringLiteral("images/off.png"),
                                                         TestSupport::sampleAsset(QStringLiteral("off.png")));
                     m_graph->device->saveConfiguration(QUrl::fromLocalFile(
                             m_files.filePath(QStringLiteral("with-files.vxconfig"))));
                     return deviceCacheFolder();
                 },
                 [this](const QString &) {
                     m_graph->device->loadConfiguration(QUrl::fromLocalFile(
                             m_files.filePath(QStringLiteral("with-files.vxconfig"))));
                 },
                 {} });
    all.insert(QStringLiteral("screen import"),
               { [this] {
                     // The screen's images leave the cache once exported with it.
                     m_graph->device->exportScreen(
                             QStringLiteral("screens.screenConfigs[0]"),
                             QUrl::fromLocalFile(m_files.filePath(QStringLiteral("with.vxscreen"))));
                     for (const QString &image : m_graph->files->deviceImages())
                         m_graph->files->removeFileFromDevice(QStringLiteral("images/") + image);
                     return deviceCacheFolder() + QStringLiteral("/images");
                 },
                 [this](const QString &) {
                     m_graph->device->importScreen(QUrl::fromLocalFile(
                             m_files.filePath(QStringLiteral("with.vxscreen"))));
                 },
                 {} });
    all.insert(QStringLiteral("display's files read"),
               { [this] {
                     m_sim.setFile(QStringLiteral("images/sent.png"), TestSupport::sampleAsset(QStringLiteral("sent.png")));
                     m_graph->files->removeFileFromDevice(QStringLiteral("images/sent.png"));
                     QDir().mkpath(deviceCacheFolder() + QStringLiteral("/images"));
                     return deviceCacheFolder() + QStringLiteral("/images");
                 },
                 [this](const QString &) { m_graph->device->readConfiguration(); },
                 {} });
    return all;
}

void TestFileWrites::everyWriteSaysWhichFileAndWhy_data()
{
    QTest::addColumn<QString>("place");
    // "read-only": a folder that cannot be written; "full": a disk that takes no more.
    QTest::addColumn<QString>("obstacle");
    const QStringList names = {
        QStringLiteral("configuration save"), QStringLiteral("screen export"),
        QStringLiteral("layer export"), QStringLiteral("list export"),
        QStringLiteral("DBC export"), QStringLiteral("track export"),
        QStringLiteral("data log save"), QStringLiteral("data log save visible"),
        QStringLiteral("channel preferences save"), QStringLiteral("log download"),
        QStringLiteral("style save"), QStringLiteral("channel preference change"),
        QStringLiteral("channel preferences load"), QStringLiteral("channel database received"),
        QStringLiteral("configuration open"), QStringLiteral("screen import"),
        QStringLiteral("display's files read"),
    };
    for (const QString &name : names) {
        for (const char *obstacle : { "read-only", "full" })
            QTest::addRow("%s, %s", qPrintable(name), obstacle) << name << QString::fromLatin1(obstacle);
    }
}

void TestFileWrites::everyWriteSaysWhichFileAndWhy()
{
    QFETCH(QString, place);
    QFETCH(QString, obstacle);
    const QHash<QString, Place> all = places();
    QVERIFY2(all.contains(place), qPrintable(place));
    const Place &where = all.value(place);
    // Whatever the last row left behind is read again first, so that this row's write has
    // something to do.
    QVERIFY(m_app.readFromDisplay());
    const QString folder = where.prepare();
    QVERIFY(QFileInfo(folder).isDir());
    const QString reason = qt_error_string(obstacle == u"full" ? ENOSPC : EACCES);

    QString told;
    {
        TestSupport::LogCapture log;
        std::optional<TestSupport::FullDisk> full;
        const QFile::Permissions permissions = QFile::permissions(folder);
        if (obstacle == u"full") {
            full.emplace(folder);
            QVERIFY(full->active());
        } else {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        const auto restore = qScopeGuard([&] { QFile::setPermissions(folder, permissions); });
        where.write(folder);
        // The failure names the folder's file, or the folder, with the reason.
        const auto namesFileAndReason = [&] {
            QStringList shown = log.userFailures();
            if (where.told)
                shown.append(where.told());
            for (const QString &text : std::as_const(shown)) {
                if (text.contains(native(folder)) && text.contains(reason)) {
                    told = text;
                    return true;
                }
            }
            return false;
        };
        const bool found = waitForState(namesFileAndReason);
        QVERIFY2(found,
                 qPrintable(QStringLiteral("not told which file in %1 and why (%2); told:\n%3")
                                    .arg(native(folder), reason,
                                         (log.userFailures()
                                          + (where.told ? QStringList { where.told() }
                                                        : QStringList()))
                                                 .join(u'\n'))));
    }
    qInfo().noquote() << told;
}

void TestFileWrites::quitWhileTheSettingsCannotBeSavedIsTold()
{
    // The configuration as the display holds it, so that the quit asks nothing about it; a
    // change the store has not written yet, and a disk that takes no more.
    QVERIFY(m_app.readFromDisplay());
    WAIT_VERIFY(!m_graph->device->unsavedWork());
    const QString file = QSettings().fileName();
    QVERIFY(m_graph->settingsStore->writeNow());
    const QByteArray before = TestSupport::readRaw(file);
    SettingsStore::set(QStringLiteral("miscSetting/lastChange"), QStringLiteral("kept?"));
    QQuickItem *closeButton = TestSupport::itemNamed(m_graph->view->contentItem(),
                                                     QStringLiteral("closeButton"));
    QVERIFY(closeButton);
    QString told;
    {
        TestSupport::LogCapture log;
        TestSupport::FullDisk full(QFileInfo(file).absolutePath());
        QVERIFY(full.active());
        // The title bar's close button, as the user presses it.
        QTest::mouseClick(m_graph->view.get(), Qt::LeftButton, {},
                          closeButton->mapToScene(closeButton->boundingRect().center()).toPoint());
        const QString reason = qt_error_string(ENOSPC);
        QVERIFY2(waitForState([&] {
                     const QStringList named = log.userFailures().filter(native(file));
                     told = named.filter(reason).value(0);
                     return !told.isEmpty();
                 }),
                 qPrintable(log.userFailures().join(u'\n')));
    }
    // Told while the window is still there to show it; the file is as it was.
    QVERIFY(m_graph->view->isVisible());
    QCOMPARE(TestSupport::readRaw(file), before);
    qInfo().noquote() << told;
}

int main(int argc, char *argv[])
{
    return TestSupport::runWindowTest<TestFileWrites>(argc, argv);
}

#include "tst_filewrites.moc"
