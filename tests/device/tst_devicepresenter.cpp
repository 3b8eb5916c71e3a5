#include "assetsamples.h"
#include "channelmanager.h"
#include "collectionsfixture.h"
#include "commsharness.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "datalogger.h"
#include "dataloggerpresenter.h"
#include "defaultdevice.h"
#include "devicepresenter.h"
#include "configarchive.h"
#include "fulldisk.h"
#include "heldfile.h"
#include "logcapture.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "protofill.h"
#include "statewait.h"

#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <tuple>
#include <unistd.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/util/message_differencer.h>
#include <tuple>

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMetaProperty>
#include <QQmlPropertyMap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTranslator>

using TestSupport::HeldFile;
using TestSupport::LogCapture;

namespace {

bool sameMessage(const google::protobuf::Message &a, const google::protobuf::Message &b)
{
    return google::protobuf::util::MessageDifferencer::Equals(a, b);
}

// Mounting may add empty sections the catalogue hand-over reads; their content is what counts.
bool sameContent(const google::protobuf::Message &a, const google::protobuf::Message &b)
{
    return google::protobuf::util::MessageDifferencer::Equivalent(a, b);
}

/// The objects main wires around the display, on the test's thread, with the communications
/// service on its own thread against a simulator that serves the fixture channel database.
struct Rig
{
    Rig()
        : channels(QStringLiteral("display_"), QStringLiteral("en_GB")),
          config(&channels, QStringLiteral("api"), api::EnumReflectionAnchor_descriptor()),
          harness(new communications, options()),
          device(nullptr, &config, harness.comms, &collections.files, &channels)
    {
        channels.setChannelsDatabaseFilePath(catalogueDir.filePath(QStringLiteral("channels.db")));
        channels.setPreferencesDatabaseFilePath(
                catalogueDir.filePath(QStringLiteral("channels-prefs.db")));

        // The connections main makes between these objects.
        communications *comms = harness.comms;
        QObject::connect(comms, &communications::channelDatabaseDownloaded, &channels,
                         &ChannelManager::loadFixedChannelsFromDatabaseData);
        QObject::connect(comms, &CommunicationsCommon::preferencesDownloaded, &channels,
                         &ChannelManager::loadPreferencesFromDatabaseData);
        QObject::connect(&device, &DevicePresenter::preferencesUploadRequest, comms,
                         &CommunicationsCommon::uploadPreferences);
        QObject::connect(&device, &DevicePresenter::preferencesDownloadRequest, comms,
                         &CommunicationsCommon::downloadPreferences);
        QObject::connect(&config, &ConfigurationPresenter::userChannelsChanged, &channels,
                         &ChannelManager::setUserChannelsFromProtobuf);
        QObject::connect(&config, &ConfigurationPresenter::userEnumsChanged, &channels,
                         &ChannelManager::setUserEnumsFromProtobuf);
        QObject::connect(&config, &ConfigurationPresenter::enumAssociationsChanged, &channels,
                         &ChannelManager::setEnumAssociationsFromProtobuf);
        QObject::connect(&config, &ConfigurationPresenter::userChannelChanged, &channels,
                         &ChannelManager::setUserChannelFromProtobuf);
        QObject::connect(&config, &ConfigurationPresenter::userEnumChanged, &channels,
                         &ChannelManager::setUserEnumFromProtobuf);
        QObject::connect(&config, &ConfigurationPresenter::enumAssociationChanged, &channels,
                         &ChannelManager::setEnumAssociationFromProtobuf);
        QObject::connect(
                comms, &communications::liveDataProducerAvailable, &device,
                [this](DataStreams *stream) {
                    QObject::connect(stream, &DataStreams::liveValuesReceived, &device,
                                     &DevicePresenter::updateLiveChannelValues);
                },
                Qt::DirectConnection);
    }

    // The thread goes first: it may be using the file collections.
    ~Rig() { harness.stop(); }

    static DeviceSimulator::Options options()
    {
        DeviceSimulator::Options options = CommsHarness::defaultOptions();
        options.channelDatabasePath = QStringLiteral(FIXTURE_CHANNELS_DB);
        return options;
    }

    /// Lets every request queued so far run on the communications thread, then delivers what it
    /// reported to the objects here.
    void settle()
    {
        harness.settle();
    }

    /// Reads the display's configuration; true when it arrived and is active.
    bool read()
    {
        device.readConfiguration();
        settle();
        return config.active() && device.sync();
    }

    /// Mounts a copy of the display's configuration as if loaded, active.
    void mountDisplayCopy(const std::string &productString)
    {
        auto document = std::make_shared<api::DashFunctionConfig>(harness.sim.functionConfig());
        document->set_productstring(productString);
        config.setBinaryConfiguration(document);
        config.setActive(true);
    }

    std::string productStringOnDisplay() const
    {
        return harness.sim.functionConfig().productstring();
    }

    QTemporaryDir catalogueDir;
    Collections collections;
    ChannelManager channels;
    ConfigurationPresenter config;
    CommsHarness harness;
    DevicePresenter device;
};

/// A language that writes the device texts in capitals, so that a text made before the switch
/// stands out; the display's own words and file names stay as they are.
class CapitalsTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        for (const char *own : { "communications", "DevicePresenter", "ChannelManager" }) {
            if (qstrcmp(context, own) == 0)
                return QString::fromUtf8(sourceText).toUpper();
        }
        return {};
    }
    bool isEmpty() const override { return false; }
};

/// Records the thread of every notify signal of an object.
class ThreadProbe : public QObject
{
    Q_OBJECT

public:
    explicit ThreadProbe(QObject *watched)
    {
        const QMetaMethod hit = metaObject()->method(metaObject()->indexOfSlot("hit()"));
        const QMetaObject *meta = watched->metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            if (meta->property(i).hasNotifySignal())
                connect(watched, meta->property(i).notifySignal(), this, hit, Qt::DirectConnection);
        }
    }

    bool allOn(QThread *thread) const
    {
        return std::all_of(threads.begin(), threads.end(),
                           [thread](QThread *t) { return t == thread; });
    }

    QList<QThread *> threads;

public slots:
    void hit() { threads.append(QThread::currentThread()); }
};

const QStringList writeMethods = { "GetLockStatus", "ListFiles", "UploadFiles",
                                   "RemoveFiles",   "PutConfig", "WriteDeviceConfig" };

enum Mounted { Nothing, DisplayConfiguration, OtherMessage };

// A document's bytes, the same for the same content every time.
QByteArray bytesOf(const google::protobuf::Message &message)
{
    std::string bytes;
    {
        google::protobuf::io::StringOutputStream stream(&bytes);
        google::protobuf::io::CodedOutputStream coded(&stream);
        coded.SetSerializationDeterministic(true);
        message.SerializeToCodedStream(&coded);
    }
    return QByteArray::fromStdString(bytes);
}

// The work a user starts that ends after the call that started it, and what changes under it.
enum class LateWork { DbcImport, ScreenImport, LayerImport, ArchiveOpen, DisplayRead, DataLogRead };
enum class Change {
    Close,
    CloseAndOpenAnother,
    ReadFromDisplay,
    RemoveTheBus,
    MoveTheBus,
    RemoveTheBusAndUndo,
    EditAndUndo,
    ClearTheRecording,
};

// How a user's file comes into the display's files or the library, and what other than a file
// may stand under its name.
enum class Way {
    AddImage,
    AddMedia,
    AddFont,
    ImportTrack,
    CopyToLibrary,
    CopyToDisplay,
    OpenArchive,
    ImportScreen,
    ImportLayer,
};
enum class NotAFile { Folder, Pipe, Socket, Device };
// What the user asks for while a file added is being checked.
enum class WhileChecked { Write, WriteThenAnotherOpened, Read };

}

Q_DECLARE_METATYPE(LateWork)
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(NotAFile)
Q_DECLARE_METATYPE(WhileChecked)

class TestDevicePresenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pagesInterface_data();
    void pagesInterface();
    void pagesSignals();
    void everyPublishedSlotIsCalledOrKept();
    void mirrorsFollowTheService_data();
    void mirrorsFollowTheService();
    void readEditWriteRoundTrip();
    void writeKeepsSyncHonest_data();
    void writeKeepsSyncHonest();
    void deviceFileChangesUnsync_data();
    void deviceFileChangesUnsync();
    void nothingToWriteSendsNothing_data();
    void nothingToWriteSendsNothing();
    void failedWriteTellsTheUser_data();
    void failedWriteTellsTheUser();
    void connectionLossAndReturn();
    void failedReadFollowsTheDisplayBack_data();
    void failedReadFollowsTheDisplayBack();
    void quitWhileConnectingReachesNoFreedService();
    void failedReadKeepsDocument_data();
    void failedReadKeepsDocument();
    void refusedChannelDatabaseLeavesReadUnsynced_data();
    void refusedChannelDatabaseLeavesReadUnsynced();
    void openingWaitsForTheRead();
    // Edits held nowhere else: neither in the file the configuration was saved to or opened
    // from, nor on the display it was read from or written to.
    void unsavedWorkFollowsWhereEditsAreKept_data();
    void unsavedWorkFollowsWhereEditsAreKept();
    // The steps that would drop such edits wait for the user's answer.
    void stepsWaitForTheAnswer_data();
    void stepsWaitForTheAnswer();
    void textsInSightFollowTheLanguage();
    void liveValues();
    void requestsReachTheDisplay();
    void preferences_data();
    void preferences();
    // Work that ends after the call that started it (a file read off the GUI thread, a read of
    // the display) with the document changed under it: it lands only in the document, and the
    // list, it was started for, wherever that list stands now; otherwise nothing of it lands,
    // the document open then stays as it was, and the user is told why.
    void lateWorkLandsOnlyWhereItWasStarted_data();
    void lateWorkLandsOnlyWhereItWasStarted();
    // Only a regular file is taken, by every way in: anything else is refused at once, in the
    // user's words, and never opened (a pipe's open would wait for good).
    void onlyFilesAreTaken_data();
    void onlyFilesAreTaken();
    // A write asked for while a file added is checked waits for it and says so; a read goes on
    // at once, and the file lands among the files it brought, for the next write.
    void workAskedWhileAFileIsChecked_data();
    void workAskedWhileAFileIsChecked();

private:
    QTemporaryDir m_home;
};

void TestDevicePresenter::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumaret"));
}

void TestDevicePresenter::pagesInterface_data()
{
    // The pages bind by name: a renamed or missing member only shows as an empty binding.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("initial");
    QTest::addColumn<bool>("writable");

    const QList<std::pair<const char *, QVariant>> readOnly = {
        { "updateSwRelease", QString() },
        { "connected", false },
        { "respondingToPing", false },
        { "grpcConnectionState", 0 },
        { "sync", false },
        { "connectedDeviceVersion", QString() },
        { "connectedDeviceSerialNumber", QString() },
        { "connectedDeviceName", QString() },
        { "connectedDeviceIpAddress", QString() },
        { "availableFirmwareVersion", QString() },
        { "availableFirmwareVersionUrl", QUrl() },
        { "availableFirmwareNewerThanDeviceFirmware", false },
        { "supportedFirmwareVersion", QString() },
        { "supportedFirmwareVersionMismatch", false },
        { "supportedFirmwareVersionMismatchMessage", QString() },
        { "liveDataRateHz", 0.0f },
        { "uploadProgress", 0.0f },
        { "uploadMessage", QString() },
        { "connectionProgress", 0.0f },
        { "connectionStage", QString() },
        { "hasSaveablePath", false },
        { "unsavedWork", false },
        { "isFileContext", false },
        { "timeZone", QString() },
        { "productString", QString() },
        { "firmwareFileExtension", QString() },
        { "deviceLocked", false },
    };
    for (const auto &[name, initial] : readOnly)
        QTest::newRow(name) << QByteArray(name) << initial << false;
    QTest::newRow("liveDataStreaming")
            << QByteArray("liveDataStreaming") << QVariant(false) << true;
    QTest::newRow("canDataStreaming") << QByteArray("canDataStreaming") << QVariant(false) << true;
}

void TestDevicePresenter::pagesInterface()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, initial);
    QFETCH(bool, writable);

    Rig rig;
    const QMetaObject *meta = rig.device.metaObject();
    const int index = meta->indexOfProperty(name.constData());
    QVERIFY2(index >= 0, name.constData());
    const QMetaProperty property = meta->property(index);
    QCOMPARE(property.metaType(), initial.metaType());
    QCOMPARE(property.isWritable(), writable);
    QCOMPARE(property.notifySignal().name(), name + "Changed");
    QCOMPARE(property.notifySignal().parameterCount(), 1);
    QCOMPARE(property.notifySignal().parameterMetaType(0), initial.metaType());
    QCOMPARE(property.read(&rig.device), initial);
}

void TestDevicePresenter::pagesSignals()
{
    // Those the pages may listen to besides the notify signals.
    const QMetaObject *meta = &DevicePresenter::staticMetaObject;
    for (const char *signal :
         { "setBinaryConfiguration(std::shared_ptr<api::DashFunctionConfig>)",
           "channelValueChanged(TavrelId,QVariant)", "channelDatabaseLoaded(QByteArray)",
           "configSaved(QString)", "broadcastEventRequest(int,double)",
           "setTimeZoneRequested(QString)", "preferencesUploadRequest(QByteArray)",
           "preferencesDownloadRequest()" })
        QVERIFY2(meta->indexOfSignal(QMetaObject::normalizedSignature(signal)) >= 0, signal);
}

namespace {

// The text of every file under the project's folders with one of the suffixes.
QString sourcesUnder(std::initializer_list<const char *> folders, const QStringList &suffixes)
{
    QString text;
    for (const char *folder : folders) {
        QDirIterator files(QStringLiteral(PROJECT_SOURCE_DIR "/") + QLatin1String(folder), suffixes,
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(file.readAll()) + u'\n';
        }
    }
    return text;
}

}

// Every slot the presenter publishes is called by the window (Published.device.<slot>), the
// application (a call on the presenter, or a connection to the slot) or the presenter itself, or
// it is listed among the code kept though nothing calls it (ARCHITECTURE.md, "Kept, but nothing calls it"), which names
// no slot that is called.
void TestDevicePresenter::everyPublishedSlotIsCalledOrKept()
{
    const QMetaObject &meta = DevicePresenter::staticMetaObject;
    QStringList published;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.access() == QMetaMethod::Public
            && (method.methodType() == QMetaMethod::Slot || method.methodType() == QMetaMethod::Method))
            published.append(QString::fromLatin1(method.name()));
    }
    published.removeDuplicates();
    QVERIFY(published.size() > 10);

    const QString window = sourcesUnder({ "qml", "modules" }, { QStringLiteral("*.qml") });
    const QString application =
            sourcesUnder({ "app" }, { QStringLiteral("*.cpp"), QStringLiteral("*.h") });
    QFile ownSource(QStringLiteral(PROJECT_SOURCE_DIR "/app/lumaret/src/presenter/device/devicepresenter.cpp"));
    QVERIFY(ownSource.open(QIODevice::ReadOnly));
    const QString own = QString::fromUtf8(ownSource.readAll());
    QFile architecture(QStringLiteral(PROJECT_SOURCE_DIR "/ARCHITECTURE.md"));
    QVERIFY(architecture.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(architecture.readAll());
    const qsizetype keptAt = text.indexOf(QLatin1String("\n### Kept, but nothing calls it\n"));
    QVERIFY2(keptAt >= 0, "ARCHITECTURE.md has no list of the code kept though nothing calls it");
    const QString kept = text.mid(keptAt, text.indexOf(QLatin1String("\n## "), keptAt) - keptAt);
    // The names of the presenter's members a line of the list gives: `DevicePresenter::a`, `b`.
    QStringList keptNames;
    static const QRegularExpression code(QStringLiteral("`(?:DevicePresenter::)?(\\w+)`"));
    for (const QString &line : kept.split(QLatin1String("\n- "))) {
        if (!line.contains(QLatin1String("`DevicePresenter::")))
            continue;
        for (const QRegularExpressionMatch &name : code.globalMatch(line))
            keptNames.append(name.captured(1));
    }

    QStringList uncalled;
    QStringList keptButCalled;
    for (const QString &name : std::as_const(published)) {
        const QRegularExpression byWindow(QStringLiteral("\\bdevice\\.%1\\b").arg(name));
        const QRegularExpression byApplication(
                QStringLiteral("&DevicePresenter::%1\\b|\\bdevice(\\(\\))?(->|\\.)%1\\(").arg(name));
        // A call of its own, not a member of a part of the same name or the definition.
        const QRegularExpression byItself(QStringLiteral("(?<![\\w:.>])%1\\(").arg(name));
        const bool called = window.contains(byWindow) || application.contains(byApplication)
                || own.contains(byItself);
        if (!called && !keptNames.contains(name))
            uncalled.append(name);
        if (called && keptNames.contains(name))
            keptButCalled.append(name);
    }
    QVERIFY2(uncalled.isEmpty(), qPrintable(QStringLiteral("Published, called by nothing and not listed as kept: ")
                                            + uncalled.join(QLatin1String(", "))));
    QVERIFY2(keptButCalled.isEmpty(), qPrintable(QStringLiteral("Listed as kept, but called: ")
                                                 + keptButCalled.join(QLatin1String(", "))));
}

void TestDevicePresenter::mirrorsFollowTheService_data()
{
    // The service's signal, the presenter's property that mirrors it, and a value it announces.
    QTest::addColumn<QByteArray>("serviceSignal");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    const QList<std::tuple<const char *, const char *, QVariant>> rows = {
        { "connectedChanged(bool)", "connected", true },
        { "respondingToPingChanged(bool)", "respondingToPing", true },
        { "grpcConnectionStateChanged(int)", "grpcConnectionState", 2 },
        { "connectedDeviceVersionChanged(QString)", "connectedDeviceVersion", "2.4.1" },
        { "connectedDeviceSerialNumberChanged(QString)", "connectedDeviceSerialNumber", "SN-0042" },
        { "connectedDeviceNameChanged(QString)", "connectedDeviceName", "Bench display" },
        { "connectedDeviceIpAddressChanged(QString)", "connectedDeviceIpAddress", "127.0.0.7" },
        { "liveDataRateHzChanged(float)", "liveDataRateHz", 24.5f },
        { "uploadProgressChanged(float)", "uploadProgress", 37.0f },
        // The service keeps its texts as their parts; the presenter shows them.
        { "uploadMessageChanged(TextParts)", "uploadMessage",
          QVariant::fromValue(TextParts::plain(QStringLiteral("Uploading firmware to device..."))) },
        { "uploadActiveChanged(bool)", "uploadActive", true },
        { "connectionProgressChanged(float)", "connectionProgress", 0.75f },
        { "connectionStageChanged(TextParts)", "connectionStage",
          QVariant::fromValue(TextParts::plain(QStringLiteral("Reading the display's files"))) },
        { "timeZoneReceived(QString)", "timeZone", "Europe/Lisbon" },
        { "lockStatusReceived(bool)", "deviceLocked", true },
    };
    for (const auto &[signal, property, value] : rows)
        QTest::newRow(property) << QByteArray(signal) << QByteArray(property) << value;
}

void TestDevicePresenter::mirrorsFollowTheService()
{
    QFETCH(QByteArray, serviceSignal);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    Rig rig;
    communications *comms = rig.harness.comms;
    const QMetaMethod announce =
            comms->metaObject()->method(comms->metaObject()->indexOfSignal(serviceSignal));
    QVERIFY2(announce.isValid(), serviceSignal.constData());
    const QMetaProperty mirrored = rig.device.metaObject()->property(
            rig.device.metaObject()->indexOfProperty(property.constData()));
    QVERIFY2(mirrored.isValid(), property.constData());
    QSignalSpy changes(&rig.device, mirrored.notifySignal());

    // Announced twice: the property takes the value, and only the change is announced again.
    for (int i = 0; i < 2; ++i)
        QVERIFY(announce.invoke(comms, Qt::DirectConnection,
                                QGenericArgument(value.typeName(), value.constData())));
    const QVariant shown = value.metaType() == QMetaType::fromType<TextParts>()
            ? QVariant(value.toString())
            : value;
    QCOMPARE(mirrored.read(&rig.device), shown);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().first(), shown);
    // No other mirror took it.
    const QMetaObject *meta = rig.device.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        if (meta->property(i).name() != property)
            QVERIFY2(meta->property(i).read(&rig.device) != shown, meta->property(i).name());
    }
}

void TestDevicePresenter::readEditWriteRoundTrip()
{
    Rig rig;
    ThreadProbe probe(&rig.device);
    QSignalSpy syncChanges(&rig.device, &DevicePresenter::syncChanged);
    QVERIFY(rig.harness.startConnected());
    QTRY_VERIFY(rig.device.connected());

    // The identity follows the service's, and the display's time zones arrive.
    auto comms = rig.harness.comms;
    QCOMPARE(rig.device.connectedDeviceName(),
             rig.harness.call([comms] { return comms->connectedDeviceName(); }));
    QCOMPARE(rig.device.connectedDeviceVersion(),
             rig.harness.call([comms] { return comms->connectedDeviceVersion(); }));
    QCOMPARE(rig.device.connectedDeviceSerialNumber(),
             rig.harness.call([comms] { return comms->connectedDeviceSerialNumber(); }));
    QCOMPARE(rig.device.connectedDeviceIpAddress(),
             rig.harness.call([comms] { return comms->connectedDeviceIpAddress(); }));
    QVERIFY(!rig.device.connectedDeviceName().isEmpty());
    QTRY_COMPARE(rig.device.grpcConnectionState(), 2);
    QTRY_COMPARE(rig.device.timeZone(), rig.harness.sim.timeZone());
    QCOMPARE(rig.device.availableTimeZones()->stringList(), DefaultDevice::timeZones());

    // Read: the document, the settings, the files and the channel catalogue of the display.
    const api::DashFunctionConfig onDisplay = rig.harness.sim.functionConfig();
    QVERIFY(rig.read());
    QVERIFY(rig.config.functionConfiguration());
    QVERIFY(sameContent(*rig.config.functionConfiguration(), onDisplay));
    QVERIFY(rig.config.deviceConfiguration());
    QVERIFY(sameMessage(*rig.config.deviceConfiguration(), rig.harness.sim.deviceConfig()));
    QCOMPARE(rig.collections.cache(), rig.harness.sim.files());
    QTRY_VERIFY(rig.collections.files.deviceAssetsAvailable());
    QVERIFY(rig.channels.ready());
    QCOMPARE(rig.channels.channelsDatabaseFileData(), rig.harness.sim.channelDatabase());
    QVERIFY(rig.channels.fixedChannelsAndEvents()->rowCount() > 100);
    QVERIFY(!rig.channels.name(rig.harness.sim.liveChannels().first().id).isEmpty());
    QCOMPARE(rig.device.productString(), QString::fromStdString(onDisplay.productstring()));
    QCOMPARE(rig.config.currentFilename(), QString::fromStdString(onDisplay.filename()));
    QCOMPARE(rig.device.firmwareFileExtension(), QStringLiteral("vxf"));
    QVERIFY(!rig.device.isFileContext());
    QCOMPARE(rig.device.connectionStage(), QString());
    // Mounting the settings after the document did not take the read's sync away.
    QCOMPARE(syncChanges.size(), 1);
    QVERIFY(rig.device.sync());

    // Edit, write: the display holds the edit and the flag says so.
    rig.config.modify(ConfigurationCommand::Edit, QStringLiteral("productString"),
                      QStringLiteral("Edited on the PC"));
    QVERIFY(!rig.device.sync());
    rig.device.writeConfiguration();
    rig.settle();
    QVERIFY(rig.device.sync());
    QCOMPARE(rig.productStringOnDisplay(), "Edited on the PC");
    QVERIFY(sameMessage(rig.harness.sim.functionConfig(), *rig.config.functionConfiguration()));

    // A slow write with an edit while it travels: the display gets the snapshot, and the flag
    // stays false because the display lacks the later edit.
    rig.harness.sim.injectFault(QStringLiteral("PutConfig"), { grpc::StatusCode::OK, {}, 1500, 1 });
    rig.config.modify(ConfigurationCommand::Edit, QStringLiteral("productString"),
                      QStringLiteral("Sent"));
    rig.device.writeConfiguration();
    QVERIFY(rig.harness.sim.waitForRequests(QStringLiteral("PutConfig"), 2, 10000));
    rig.config.modify(ConfigurationCommand::Edit, QStringLiteral("productString"),
                      QStringLiteral("Typed during the write"));
    rig.settle();
    QCOMPARE(rig.harness.count(QStringLiteral("configurationAndImagesSent")), 2);
    QCOMPARE(rig.productStringOnDisplay(), "Sent");
    QVERIFY(!rig.device.sync());

    // The settings travel as a snapshot too.
    rig.config.modify(ConfigurationCommand::Edit, QStringLiteral("wifi.ssid"),
                      QStringLiteral("workshop"), ConfigurationPresenter::Device);
    rig.device.writeDeviceConfiguration();
    rig.config.modify(ConfigurationCommand::Edit, QStringLiteral("wifi.ssid"),
                      QStringLiteral("typed later"), ConfigurationPresenter::Device);
    rig.settle();
    QCOMPARE(rig.harness.sim.deviceConfig().wifi().ssid(), "workshop");

    // Everything the pages saw changed on their own thread.
    QVERIFY(probe.threads.size() > 10);
    QVERIFY(probe.allOn(QThread::currentThread()));
}

void TestDevicePresenter::writeKeepsSyncHonest_data()
{
    // W: a write; F: a write the display refuses; E: an edit. S: an edit of the device
    // settings; D: a write of the device settings; R: one the display refuses. C: an image
    // copied into the device file cache. Each step is
    // made before any result of the previous ones reaches the presenter. `sync` speaks of the
    // configuration only; the settings' own unsaved state is apart.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("sync");
    QTest::addColumn<QString>("onDisplay");
    QTest::addColumn<bool>("settingsUnsaved");

    QTest::newRow("one write") << "W" << true << "mounted" << false;
    QTest::newRow("two writes") << "WW" << true << "mounted" << false;
    QTest::newRow("edit, then write") << "EW" << true << "edit 1" << false;
    QTest::newRow("edit while the write travels") << "WE" << false << "mounted" << false;
    QTest::newRow("refused write") << "EF" << false << "on the display" << false;
    QTest::newRow("edit between writes, both arrive") << "WEW" << true << "edit 1" << false;
    QTest::newRow("edit between writes, second refused") << "WEF" << false << "mounted" << false;
    QTest::newRow("refused, then written") << "FW" << true << "mounted" << false;
    QTest::newRow("settings edited after the write") << "WS" << true << "mounted" << true;
    QTest::newRow("settings edited, configuration written") << "SW" << true << "mounted" << true;
    QTest::newRow("settings edited and written") << "WSD" << true << "mounted" << false;
    QTest::newRow("settings written before the configuration")
            << "SDW" << true << "mounted" << false;
    QTest::newRow("settings edited while written") << "WSDS" << true << "mounted" << true;
    QTest::newRow("settings refused") << "WSR" << true << "mounted" << true;
    QTest::newRow("settings refused, then written") << "WSRD" << true << "mounted" << false;
    QTest::newRow("settings edited, configuration edited") << "WSE" << false << "mounted" << true;
    QTest::newRow("image copied, then written") << "CW" << true << "mounted" << false;
    QTest::newRow("image copied while the write travels") << "WC" << false << "mounted" << false;
}

void TestDevicePresenter::writeKeepsSyncHonest()
{
    QFETCH(QString, steps);
    QFETCH(bool, sync);
    QFETCH(QString, onDisplay);

    Rig rig;
    api::DashFunctionConfig displayed = rig.harness.sim.functionConfig();
    displayed.set_productstring("on the display");
    rig.harness.sim.setFunctionConfig(displayed);
    QVERIFY(rig.harness.startConnected());
    // The display's settings arrive as a read brings them; mounting them is no edit.
    communications *comms = rig.harness.comms;
    rig.harness.call([comms] { comms->readDeviceConfig(); });
    QCoreApplication::processEvents();
    QVERIFY(rig.config.deviceConfiguration());
    rig.mountDisplayCopy("mounted");

    int edits = 0;
    int settingsEdits = 0;
    int copies = 0;
    const RpcFault refused { grpc::StatusCode::INTERNAL, QStringLiteral("refused"), 0, 1 };
    for (const QChar step : steps) {
        if (step == u'E') {
            rig.config.modify(ConfigurationCommand::Edit, QStringLiteral("productString"),
                              QStringLiteral("edit %1").arg(++edits));
        } else if (step == u'C') {
            QVERIFY(rig.collections.device.writeFile(
                    QStringLiteral("images/copied%1.png").arg(++copies), "copied image"));
        } else if (step == u'S') {
            rig.config.modify(ConfigurationCommand::Edit, QStringLiteral("wifi.ssid"),
                              QStringLiteral("network %1").arg(++settingsEdits),
                              ConfigurationPresenter::Device);
        } else if (step == u'D' || step == u'R') {
            if (step == u'R') {
                rig.harness.post([&rig, refused] {
                    rig.harness.sim.injectFault(QStringLiteral("WriteDeviceConfig"), refused);
                });
            }
            rig.device.writeDeviceConfiguration();
        } else {
            if (step == u'F') {
                // Refuses the next configuration, once the writes queued before it have run.
                rig.harness.post([&rig, refused] {
                    rig.harness.sim.injectFault(QStringLiteral("PutConfig"), refused);
                });
            }
            rig.device.writeConfiguration();
        }
    }
    rig.settle();

    QCOMPARE(rig.harness.sim.requestCount(QStringLiteral("PutConfig")),
             int(steps.count(u'W') + steps.count(u'F')));
    QCOMPARE(rig.harness.sim.requestCount(QStringLiteral("WriteDeviceConfig")),
             int(steps.count(u'D') + steps.count(u'R')));
    QCOMPARE(QString::fromStdString(rig.productStringOnDisplay()), onDisplay);
    QCOMPARE(rig.device.sync(), sync);
    QTEST(rig.device.deviceSettingsUnsaved(), "settingsUnsaved");
}

void TestDevicePresenter::deviceFileChangesUnsync_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("name");

    // The pages' ways into the cache: an image, font, media or track file added from disk
    // ("Copy to Display"), one copied from the library ("Add to the display's files"), one
    // replaced by another of the same name, one removed.
    QTest::newRow("image added") << "add" << "images/added.png";
    QTest::newRow("font added") << "add" << "fonts/added.ttf";
    QTest::newRow("media added") << "add" << "media/added.wav";
    QTest::newRow("track file imported") << "add" << "laptiming/added.trk";
    QTest::newRow("image from the library") << "library" << "images/shared.png";
    QTest::newRow("image replaced") << "replace" << "images/logo.png";
    QTest::newRow("image removed") << "remove" << "images/logo.png";
}

// The display lacks what the cache gained or lost until the next write: the indicator says so,
// and a write makes the display hold the cache again.
void TestDevicePresenter::deviceFileChangesUnsync()
{
    QFETCH(QString, change);
    QFETCH(QString, name);

    Rig rig;
    QVERIFY(rig.harness.startConnected());
    QVERIFY(rig.read());
    QVERIFY(rig.device.sync());
    QVERIFY(rig.harness.sim.files().contains(QStringLiteral("images/logo.png")));

    QTemporaryDir outside;
    const QString folder = name.section(u'/', 0, 0);
    const QString local = outside.filePath(name.section(u'/', 1));
    QFile file(local);
    QVERIFY(file.open(QIODevice::WriteOnly) &&
            file.write(TestSupport::sampleAsset(name, "new")) > 0);
    file.close();
    FilesPresenter &files = rig.collections.files;
    if (change == QLatin1String("add") || change == QLatin1String("replace")) {
        QCOMPARE(files.addFileToDevice(QUrl::fromLocalFile(local), folder), QString());
    } else if (change == QLatin1String("library")) {
        QVERIFY(rig.collections.library.writeFile(
                name, TestSupport::sampleAsset(name, "from the library")));
        QCOMPARE(files.addFileToDeviceFromLibrary(name), QString());
    } else {
        QVERIFY(files.removeFileFromDevice(name));
    }
    QVERIFY(!rig.device.sync());

    rig.device.writeConfiguration();
    rig.settle();
    QVERIFY(rig.device.sync());
    QCOMPARE(rig.harness.sim.files(), rig.collections.cache());
}

void TestDevicePresenter::nothingToWriteSendsNothing_data()
{
    QTest::addColumn<int>("mounted");
    QTest::addColumn<bool>("active");

    QTest::newRow("nothing mounted") << int(Nothing) << false;
    QTest::newRow("inactive document") << int(DisplayConfiguration) << false;
    QTest::newRow("not a display configuration") << int(OtherMessage) << true;
}

void TestDevicePresenter::nothingToWriteSendsNothing()
{
    QFETCH(int, mounted);
    QFETCH(bool, active);

    Rig rig;
    QVERIFY(rig.harness.startConnected());
    if (mounted == DisplayConfiguration)
        rig.config.setBinaryConfiguration(
                std::make_shared<api::DashFunctionConfig>(rig.harness.sim.functionConfig()));
    if (mounted == OtherMessage)
        rig.config.setBinaryConfiguration(std::make_shared<api::DashDeviceConfig>());
    rig.config.setActive(active);
    const api::DashFunctionConfig before = rig.harness.sim.functionConfig();

    LogCapture log;
    rig.device.writeConfiguration();
    // No settings are mounted either.
    rig.device.writeDeviceConfiguration();
    rig.settle();

    for (const QString &method : writeMethods)
        QVERIFY2(rig.harness.sim.requestCount(method) == 0, qPrintable(method));
    QVERIFY(sameMessage(rig.harness.sim.functionConfig(), before));
    QCOMPARE(rig.harness.count(QStringLiteral("configurationAndImagesSent")), 0);
    QVERIFY(log.contains(QStringLiteral("Writing configuration to device...")));
    QVERIFY(log.contains(QStringLiteral("Setting active screen: SCREEN_CONFIG_WRITING")));
    QVERIFY(!log.contains(QStringLiteral("SCREEN_CONFIG_NONE")));
    QVERIFY(!rig.device.sync());
    // The banner does not stay on the write it announced.
    QCOMPARE(log.userFailures(),
             QStringList { QStringLiteral("Writing the configuration to the display failed. "
                                          "There is no configuration to write") });
}

void TestDevicePresenter::failedWriteTellsTheUser_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("reason");

    QTest::newRow("upload") << "UploadFiles"
                            << "The file images/added.png (1 of 1) could not be sent to the "
                               "display: busy";
    QTest::newRow("file list") << "ListFiles"
                               << "The display's file list could not be read: busy";
    QTest::newRow("configuration") << "PutConfig"
                                   << "The display did not take the configuration: busy";
}

// A configuration that adds an image, written to a display that refuses a step: the user reads
// which step failed, the indicator stays unsynced and the display keeps its files.
void TestDevicePresenter::failedWriteTellsTheUser()
{
    QFETCH(QString, method);
    QFETCH(QString, reason);

    Rig rig;
    QVERIFY(rig.harness.startConnected());
    QVERIFY(rig.read());
    const QMap<QString, QByteArray> filesBefore = rig.harness.sim.files();
    const api::DashFunctionConfig before = rig.harness.sim.functionConfig();
    QVERIFY(rig.collections.device.writeFile(QStringLiteral("images/added.png"), "new image"));
    rig.config.modify(ConfigurationCommand::Edit, QStringLiteral("productString"),
                      QStringLiteral("With an image"));
    QVERIFY(!rig.device.sync());
    rig.harness.sim.injectFault(method,
                                { grpc::StatusCode::UNAVAILABLE, QStringLiteral("busy"), 0, 1 });

    LogCapture log;
    rig.device.writeConfiguration();
    rig.settle();

    QCOMPARE(log.userNotices(),
             QStringList { QStringLiteral("Writing configuration to device...") });
    QCOMPARE(log.userFailures(),
             QStringList { QStringLiteral("Writing the configuration to the display failed. ") +
                           reason });
    QVERIFY(!rig.device.sync());
    // Only a refused configuration comes after the files arrived; nothing was removed.
    QMap<QString, QByteArray> filesAfter = filesBefore;
    if (method == QLatin1String("PutConfig"))
        filesAfter.insert(QStringLiteral("images/added.png"), "new image");
    QCOMPARE(rig.harness.sim.files(), filesAfter);
    QVERIFY(sameMessage(rig.harness.sim.functionConfig(), before));

    // Once the display takes it, the same write clears the indicator.
    rig.device.writeConfiguration();
    rig.settle();
    QVERIFY(rig.device.sync());
    QCOMPARE(rig.harness.sim.files().value(QStringLiteral("images/added.png")),
             QByteArray("new image"));
    QCOMPARE(rig.productStringOnDisplay(), "With an image");
}

void TestDevicePresenter::connectionLossAndReturn()
{
    Rig rig;
    QVERIFY(rig.harness.startConnected());
    QTRY_VERIFY(rig.device.connected());
    QVERIFY(rig.read());
    const QString name = rig.device.connectedDeviceName();

    rig.harness.sim.stopGrpc();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device.connected(), 10000);
    QVERIFY(!rig.device.sync());
    QTRY_VERIFY(rig.device.grpcConnectionState() != 2);
    // The document stays; only the flag says it may no longer match.
    QVERIFY(rig.config.active());
    QCOMPARE(rig.device.productString(), QString::fromStdString(rig.productStringOnDisplay()));

    QVERIFY(rig.harness.sim.startGrpc());
    QTRY_VERIFY_WITH_TIMEOUT(rig.device.connected(), 15000);
    QTRY_COMPARE(rig.device.grpcConnectionState(), 2);
    QTRY_COMPARE(rig.device.connectedDeviceName(), name);
    QVERIFY(!rig.device.sync());
}

void TestDevicePresenter::failedReadFollowsTheDisplayBack_data()
{
    // What the user did between the failed read and the display's return.
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("readAgain");
    QTest::newRow("nothing") << "" << true;
    QTest::newRow("an edit") << "edit" << false;
}

// A read asked for while the display stalls fails; once the display is back it is made again,
// unless the user edited the configuration since.
void TestDevicePresenter::failedReadFollowsTheDisplayBack()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, readAgain);

    Rig rig;
    QVERIFY(rig.harness.startConnected());
    QTRY_VERIFY(rig.device.connected());
    QVERIFY(rig.read());
    api::DashFunctionConfig changed = rig.harness.sim.functionConfig();
    changed.set_productstring("changed on the display");
    rig.harness.sim.setFunctionConfig(changed);

    rig.harness.sim.injectFault(QStringLiteral("GetConfig"),
                                { grpc::StatusCode::DEADLINE_EXCEEDED, QStringLiteral("stalled"),
                                  0, 1 });
    rig.device.readConfiguration();
    rig.settle();
    QVERIFY(!rig.device.readFailure().isEmpty());
    QVERIFY(!rig.device.sync());
    if (meanwhile == QLatin1String("edit"))
        rig.config.modify(ConfigurationCommand::Edit, QStringLiteral("productString"),
                          QStringLiteral("the user's"));
    const int reads = rig.harness.sim.requestCount(QStringLiteral("GetConfig"));

    rig.harness.sim.stopGrpc();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device.connected(), 10000);
    QVERIFY(rig.harness.sim.startGrpc());
    QTRY_VERIFY_WITH_TIMEOUT(rig.device.connected(), 15000);
    if (readAgain) {
        QTRY_COMPARE_WITH_TIMEOUT(rig.device.productString(),
                                  QStringLiteral("changed on the display"), 15000);
        QTRY_VERIFY(rig.device.sync());
        QVERIFY(rig.device.readFailure().isEmpty());
        QCOMPARE(rig.harness.sim.requestCount(QStringLiteral("GetConfig")), reads + 1);
    } else {
        rig.settle();
        QCOMPARE(rig.harness.sim.requestCount(QStringLiteral("GetConfig")), reads);
        QCOMPARE(rig.config.read(QStringLiteral("productString")).toString(),
                 QStringLiteral("the user's"));
    }
}

void TestDevicePresenter::quitWhileConnectingReachesNoFreedService()
{
    Rig rig;
    // What the main window does when a display comes online with nothing mounted.
    int autoreads = 0;
    QObject::connect(&rig.device, &DevicePresenter::connectedChanged, &rig.device,
                     [&](bool connected) {
                         if (!connected || rig.config.active())
                             return;
                         ++autoreads;
                         rig.device.readConfiguration();
                         rig.device.writeDeviceConfiguration();
                     });
    QVERIFY(rig.harness.start());
    // Watched from the communications thread alone, so that the news of the connection stays
    // queued here, as it does when the user quits while the display is connecting.
    communications *comms = rig.harness.comms;
    QDeadlineTimer deadline(10000);
    while (!rig.harness.call([comms] { return comms->connected(); })) {
        QVERIFY(!deadline.hasExpired());
        QThread::msleep(10);
    }

    // The application's exit: the thread stops, the service goes, and one last event pass
    // delivers what was queued.
    QVERIFY(rig.harness.stop());
    LogCapture log;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    QCOMPARE(autoreads, 1);
    QVERIFY(rig.device.connected());
    QVERIFY2(log.contains(QStringLiteral("Communications have stopped; nothing read")),
             qPrintable(log.lines().join(u'\n')));
    QVERIFY(log.contains(QStringLiteral("Communications have stopped; nothing written")));
    QVERIFY(!log.contains(QStringLiteral("Reading configuration from device...")));

    // Every other request the pages can still make then is dropped the same way.
    const std::function<void()> requests[] = {
        [&] { rig.device.lockDevice(QStringLiteral("1234")); },
        [&] { rig.device.unlockDevice(QStringLiteral("1234")); },
        [&] { rig.device.getLockStatus(); },
        [&] { rig.device.setOdometer(10, QStringLiteral("code")); },
        [&] { rig.device.setActiveScreen(1); },
        [&] { rig.device.sendCanMessage(QStringLiteral("CAN1"), 0x100, { 1, 2 }); },
        [&] { rig.device.ping(); },
        [&] { rig.device.startSoftwareUpdate(QUrl::fromLocalFile(QStringLiteral("/x.vxf"))); },
        [&] { rig.device.startFactoryReset(); },
        [&] { rig.device.downloadDebugDiagnostics(); },
        [&] { rig.device.uploadCrashReport(); },
    };
    for (const auto &request : requests)
        request();
    QCOMPARE(log.lines().filter(QStringLiteral("Communications have stopped; request dropped"))
                     .size(),
             qsizetype(std::size(requests)));
}

void TestDevicePresenter::failedReadKeepsDocument_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("logged");

    QTest::newRow("channel database") << "DownloadChannelDatabase"
                                      << "DownloadChannelDatabase failed after";
    QTest::newRow("file list") << "ListFiles"
                               << "ListFiles failed after";
    QTest::newRow("file download") << "DownloadFiles"
                                   << "DownloadFiles failed: file=";
    QTest::newRow("configuration") << "GetConfig"
                                   << "GetConfig failed after";
}

void TestDevicePresenter::failedReadKeepsDocument()
{
    QFETCH(QString, method);
    QFETCH(QString, logged);

    Rig rig;
    QVERIFY(rig.harness.startConnected());
    QVERIFY(rig.read());
    const auto mounted = rig.config.functionConfiguration();
    const api::DashFunctionConfig before = rig.harness.sim.functionConfig();
    const QMap<QString, QByteArray> cacheBefore = rig.collections.cache();
    const QByteArray catalogue = rig.channels.channelsDatabaseFileData();

    // The display now holds something else, another channel database, and a file the cache
    // must fetch.
    QVERIFY(rig.harness.sim.loadChannelDatabase(QStringLiteral(FIXTURE_CHANNELS_TRANSLATED_DB)));
    QVERIFY(rig.harness.sim.channelDatabase() != catalogue);
    api::DashFunctionConfig changed = before;
    changed.set_productstring("changed on the display");
    rig.harness.sim.setFunctionConfig(changed);
    rig.harness.sim.setFile(QStringLiteral("images/new.png"), "new image");
    rig.harness.sim.injectFault(
            method, { grpc::StatusCode::UNAVAILABLE, QStringLiteral("display busy"), 0, -1 });
    rig.harness.sim.clearRequests();
    QSignalSpy stages(&rig.device, &DevicePresenter::connectionStageChanged);

    LogCapture log;
    rig.device.readConfiguration();
    rig.settle();

    QVERIFY2(log.contains(logged), qPrintable(log.lines().join(u'\n')));
    // The progress shown while reading went back to nothing.
    QVERIFY(!stages.isEmpty());
    QCOMPARE(rig.device.connectionStage(), QString());
    QCOMPARE(rig.device.connectionProgress(), 0.0f);
    // The previous document is still mounted and active, but no longer claims to be what the
    // display holds: the read that would have told stopped.
    QVERIFY(rig.config.functionConfiguration() == mounted);
    QVERIFY(sameContent(*rig.config.functionConfiguration(), before));
    QVERIFY(rig.config.active());
    QVERIFY(!rig.device.sync());
    QCOMPARE(rig.device.productString(), QString::fromStdString(before.productstring()));
    // The files of that document stay too: the cache changes only with a read that succeeds.
    QCOMPARE(rig.collections.cache(), cacheBefore);
    // And so do the channels: the catalogue takes the display's database only with the rest.
    QCOMPARE(rig.channels.channelsDatabaseFileData(), catalogue);
    // The settings are read in any case.
    QCOMPARE(rig.harness.sim.requestCount(QStringLiteral("ReadDeviceConfig")), 1);
}

void TestDevicePresenter::refusedChannelDatabaseLeavesReadUnsynced_data()
{
    QTest::addColumn<QStringList>("statements"); // of the database the display serves; none: empty
    QTest::newRow("empty database") << QStringList();
    QTest::newRow("database without the channel view")
            << QStringList { QStringLiteral("CREATE TABLE other (x)"),
                             QStringLiteral("INSERT INTO other VALUES (1)") };
}

void TestDevicePresenter::refusedChannelDatabaseLeavesReadUnsynced()
{
    QFETCH(QStringList, statements);
    QByteArray served;
    if (!statements.isEmpty()) {
        QTemporaryDir maker;
        const QString path = maker.filePath(QStringLiteral("served.db"));
        {
            QSqlDatabase db =
                    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("served"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            for (const QString &statement : statements)
                QVERIFY(query.exec(statement));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("served"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        served = file.readAll();
    }

    Rig rig;
    QVERIFY(rig.harness.startConnected());
    QVERIFY(rig.read());
    const QString engineSpeed = rig.channels.name(TavrelId::make(100, 0, true).raw());
    QCOMPARE(engineSpeed, QStringLiteral("Engine Speed"));
    const QByteArray catalogue = rig.channels.channelsDatabaseFileData();

    // The display now serves a channel database the catalogue cannot use.
    rig.harness.sim.setChannelDatabase(served);
    LogCapture log;
    rig.device.readConfiguration();
    rig.settle();

    const QString refusal = QStringLiteral(
            "The received channel database is not valid; the previous channels are kept.");
    QVERIFY2(log.userFailures().contains(refusal), qPrintable(log.userFailures().join(u'\n')));
    // The configuration arrived, but the application's channels are not the display's.
    QVERIFY(rig.config.active());
    QVERIFY(!rig.device.sync());
    QCOMPARE(rig.device.readFailure(), refusal);
    QCOMPARE(rig.channels.channelsDatabaseFileData(), catalogue);
    QCOMPARE(rig.channels.name(TavrelId::make(100, 0, true).raw()), engineSpeed);

    // Once it serves a good one again, a read brings both.
    rig.harness.sim.loadChannelDatabase(QStringLiteral(FIXTURE_CHANNELS_DB));
    QVERIFY(rig.read());
    QCOMPARE(rig.device.readFailure(), QString());
}

// A file opened while a read runs would have its configuration and files replaced by the read's
// as it ends: the open is refused until the read ended, however it ended.
void TestDevicePresenter::openingWaitsForTheRead()
{
    Rig rig;
    QVERIFY(rig.harness.startConnected());
    QVERIFY(rig.read());
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("saved.vxconfig"));
    rig.device.saveConfiguration(QUrl::fromLocalFile(file));
    QVERIFY(QFile::exists(file));

    // The display is slow to give its configuration: the read is still running meanwhile.
    rig.harness.sim.injectFault(QStringLiteral("GetConfig"),
                                { grpc::StatusCode::OK, {}, 1000, 1 });
    rig.harness.sim.clearRequests();
    LogCapture log;
    rig.device.readConfiguration();
    QVERIFY(rig.harness.sim.waitForRequests(QStringLiteral("GetConfig"), 1, 10000));
    rig.device.loadConfiguration(QUrl::fromLocalFile(file));
    QCOMPARE(rig.device.archiveStage(), QString());
    QCOMPARE(log.userFailures(),
             QStringList { "saved.vxconfig was not opened: the configuration is still being read "
                           "from the display." });
    rig.settle();
    QVERIFY(rig.device.sync());
    QVERIFY(!rig.device.isFileContext());

    // A read that fails ends as well; then the file opens.
    rig.harness.sim.injectFault(QStringLiteral("GetConfig"),
                                { grpc::StatusCode::UNAVAILABLE, QStringLiteral("busy"), 0, 1 });
    rig.device.readConfiguration();
    rig.settle();
    QVERIFY(!rig.device.readFailure().isEmpty());
    rig.device.loadConfiguration(QUrl::fromLocalFile(file));
    QTRY_VERIFY(rig.device.archiveStage().isEmpty());
    QVERIFY(rig.device.isFileContext());
    QCOMPARE(log.userFailures().size(), 2);
}

void TestDevicePresenter::unsavedWorkFollowsWhereEditsAreKept_data()
{
    // R: a read of the display; E: an edit; W: a write; F: a write the display refuses; S: a
    // save to a file; O: that file opened; C: an image copied into the device file cache; G: the
    // display gone; X: the configuration closed. "|" lets what the steps before it started end.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("unsaved");

    QTest::newRow("read") << "R|" << false;
    QTest::newRow("read, edited") << "R|E|" << true;
    QTest::newRow("edited, written") << "R|E|W|" << false;
    QTest::newRow("edited while the write travels") << "R|WE|" << true;
    QTest::newRow("edited, the write refused") << "R|E|F|" << true;
    QTest::newRow("edited, written, the display gone") << "R|E|W|G|" << false;
    QTest::newRow("edited, the display gone") << "R|E|G|" << true;
    QTest::newRow("edited, saved") << "R|E|S|" << false;
    QTest::newRow("saved, edited again") << "R|E|S|E|" << true;
    QTest::newRow("edited, saved, written") << "R|E|S|W|" << false;
    QTest::newRow("edited, opened the saved file") << "R|S|E|O|" << false;
    QTest::newRow("opened, edited") << "R|S|O|E|" << true;
    QTest::newRow("image copied") << "R|C|" << true;
    QTest::newRow("image copied, saved") << "R|C|S|" << false;
    QTest::newRow("edited, read again") << "R|E|R|" << false;
    QTest::newRow("edited, closed") << "R|E|X|" << false;
}

void TestDevicePresenter::unsavedWorkFollowsWhereEditsAreKept()
{
    QFETCH(QString, steps);
    QFETCH(bool, unsaved);

    Rig rig;
    QVERIFY(rig.harness.startConnected());
    QTRY_VERIFY(rig.device.connected());
    QTemporaryDir folder;
    const QUrl file = QUrl::fromLocalFile(folder.filePath(QStringLiteral("kept.vxconfig")));
    QSignalSpy changes(&rig.device, &DevicePresenter::unsavedWorkChanged);
    int edits = 0;
    for (const QChar step : steps) {
        switch (step.toLatin1()) {
        case 'R':
            rig.device.readConfiguration();
            break;
        case 'E':
            rig.config.modify(ConfigurationCommand::Edit, QStringLiteral("productString"),
                              QStringLiteral("edit %1").arg(++edits));
            break;
        case 'W':
            rig.device.writeConfiguration();
            break;
        case 'F':
            rig.harness.post([&rig] {
                rig.harness.sim.injectFault(QStringLiteral("PutConfig"),
                                            { grpc::StatusCode::INTERNAL,
                                              QStringLiteral("refused"), 0, 1 });
            });
            rig.device.writeConfiguration();
            break;
        case 'S':
            rig.device.saveConfiguration(file);
            QVERIFY(QFile::exists(file.toLocalFile()));
            break;
        case 'O':
            rig.config.set_currentFilename(QString());
            rig.device.loadConfiguration(file);
            QTRY_COMPARE(rig.config.currentFilename(), file.toLocalFile());
            break;
        case 'C':
            QVERIFY(rig.collections.device.writeFile(QStringLiteral("images/copied.png"),
                                                     "copied image"));
            break;
        case 'G':
            rig.harness.sim.stopGrpc();
            QTRY_VERIFY_WITH_TIMEOUT(!rig.device.connected(), 10000);
            break;
        case 'X':
            rig.config.close();
            break;
        case '|':
            rig.settle();
            break;
        }
    }
    QCOMPARE(rig.device.unsavedWork(), unsaved);
    // Announced with each change, and only then.
    QVERIFY(!changes.isEmpty() || !unsaved);
    if (!changes.isEmpty())
        QCOMPARE(changes.last().at(0).toBool(), unsaved);
    for (qsizetype i = 1; i < changes.size(); ++i)
        QVERIFY(changes.at(i).at(0) != changes.at(i - 1).at(0));
}

void TestDevicePresenter::stepsWaitForTheAnswer_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("answer");

    for (const char *step : { "close", "open", "read", "quit" }) {
        for (const char *answer : { "save", "save as", "failed save", "discard", "cancel" })
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(step),
                                                                   QLatin1String(answer))))
                    << QString::fromLatin1(step) << QString::fromLatin1(answer);
    }
    QTest::newRow("close, nothing unsaved") << "close" << "";
    QTest::newRow("quit, nothing unsaved") << "quit" << "";
    QTest::newRow("close, replaced meanwhile") << "close" << "replaced";
}

void TestDevicePresenter::stepsWaitForTheAnswer()
{
    QFETCH(QString, step);
    QFETCH(QString, answer);

    Rig rig;
    QVERIFY(rig.harness.startConnected());
    QVERIFY(rig.read());
    QTemporaryDir folder;
    // The file the configuration came from, the one another step opens, and one chosen for a
    // save where the configuration has none.
    const QUrl own = QUrl::fromLocalFile(folder.filePath(QStringLiteral("own.vxconfig")));
    const QUrl other = QUrl::fromLocalFile(folder.filePath(QStringLiteral("other.vxconfig")));
    const QUrl chosen = QUrl::fromLocalFile(folder.filePath(QStringLiteral("chosen.vxconfig")));
    rig.device.saveConfiguration(other);
    // A save as with no file yet: the configuration comes from the display, not from a file.
    if (answer == QLatin1String("save as"))
        QVERIFY(rig.read());
    else
        rig.device.saveConfiguration(own);
    const bool asks = !answer.isEmpty();
    if (asks) {
        // A read already on its way lands while the question shows.
        if (answer == QLatin1String("replaced")) {
            rig.harness.sim.injectFault(QStringLiteral("GetConfig"),
                                        { grpc::StatusCode::OK, {}, 500, 1 });
            rig.device.readConfiguration();
        }
        rig.config.modify(ConfigurationCommand::Edit, QStringLiteral("productString"),
                          QStringLiteral("unsaved edit"));
    }
    QVERIFY(rig.device.unsavedWork() == asks);
    const int reads = rig.harness.sim.requestCount(QStringLiteral("GetConfig"));
    QSignalSpy quit(&rig.device, &DevicePresenter::quitAgreed);
    LogCapture log;

    bool takenAtOnce = false;
    if (step == QLatin1String("close"))
        rig.device.closeConfiguration();
    else if (step == QLatin1String("open"))
        rig.device.openConfiguration(other);
    else if (step == QLatin1String("read"))
        rig.device.readFromDisplay();
    else
        takenAtOnce = rig.device.mayQuit();
    QCOMPARE(rig.device.askingToSave(), asks);
    QCOMPARE(takenAtOnce, step == QLatin1String("quit") && !asks);

    // Nothing happens until the user answers.
    const auto stepTaken = [&] {
        if (step == QLatin1String("close"))
            return !rig.config.active();
        if (step == QLatin1String("open"))
            return rig.config.currentFilename() == other.toLocalFile();
        if (step == QLatin1String("read"))
            return rig.harness.sim.requestCount(QStringLiteral("GetConfig")) > reads;
        return takenAtOnce || !quit.isEmpty();
    };
    if (asks) {
        rig.settle();
        QVERIFY(!stepTaken());
        QVERIFY(rig.config.active());
    }

    std::unique_ptr<TestSupport::FullDisk> full;
    if (answer == QLatin1String("save") || answer == QLatin1String("failed save")) {
        if (answer == QLatin1String("failed save"))
            full = std::make_unique<TestSupport::FullDisk>(folder.path());
        rig.device.saveUnsavedWork();
    } else if (answer == QLatin1String("save as")) {
        rig.device.saveUnsavedWork();
        // The window asks where: the question gives way to the file dialog.
        QVERIFY(!rig.device.askingToSave());
        QVERIFY(rig.device.choosingFileToSave());
        rig.device.saveUnsavedWorkAs(chosen);
    } else if (answer == QLatin1String("discard")) {
        rig.device.discardUnsavedWork();
    } else if (answer == QLatin1String("cancel")) {
        rig.device.keepUnsavedWork();
    } else if (answer == QLatin1String("replaced")) {
        rig.settle();
        QTRY_VERIFY_WITH_TIMEOUT(rig.device.sync(), 10000);
        QCOMPARE(log.userFailures(),
                 QStringList { "The question whether to save the configuration was withdrawn: "
                               "that configuration was replaced or closed meanwhile." });
    }
    full.reset();
    QVERIFY(!rig.device.askingToSave());
    QVERIFY(!rig.device.choosingFileToSave());

    const bool taken = answer.isEmpty() || answer == QLatin1String("save")
            || answer == QLatin1String("save as") || answer == QLatin1String("discard");
    QTRY_COMPARE(stepTaken(), taken);
    if (answer == QLatin1String("replaced")) {
        // Nothing of an answer acts on the configuration that took the place.
        QVERIFY(rig.config.active());
        QVERIFY(!rig.device.unsavedWork());
        return;
    }
    // What a save wrote holds the edit; otherwise the files are as they were.
    const auto productIn = [](const QUrl &file) {
        // Read into collections of its own: the rig's device files stay as they are.
        Collections scratch;
        const ConfigArchive::LoadResult loaded =
                ConfigArchive::load(file.toLocalFile(), &scratch.files);
        return loaded.config ? QString::fromStdString(loaded.config->productstring()) : QString();
    };
    const bool saved = answer == QLatin1String("save") || answer == QLatin1String("save as");
    if (answer != QLatin1String("save as"))
        QCOMPARE(productIn(own) == QLatin1String("unsaved edit"), saved);
    QCOMPARE(QFile::exists(chosen.toLocalFile()), answer == QLatin1String("save as"));
    if (answer == QLatin1String("save as"))
        QCOMPARE(productIn(chosen), QStringLiteral("unsaved edit"));
    if (answer == QLatin1String("failed save")) {
        // Told why; the configuration stays open with the edit.
        QCOMPARE(log.userFailures().size(), 1);
        QVERIFY2(log.userFailures().constFirst().contains(QLatin1String("No space left on device")),
                 qPrintable(log.userFailures().constFirst()));
    }
    if (!taken) {
        QVERIFY(rig.config.active());
        QVERIFY(rig.device.unsavedWork());
        QCOMPARE(QString::fromStdString(
                         static_cast<const api::DashFunctionConfig &>(
                                 *rig.config.functionConfiguration()).productstring()),
                 QStringLiteral("unsaved edit"));
    }
}

// The lines that stay in sight (why the last read stopped, the read's and the opening's stages,
// the firmware upload's message) speak the language chosen while they are shown.
void TestDevicePresenter::textsInSightFollowTheLanguage()
{
    Rig rig;
    QVERIFY(rig.harness.startConnected());
    QVERIFY(rig.read());
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("saved.vxconfig"));
    rig.device.saveConfiguration(QUrl::fromLocalFile(file));
    LogCapture log;

    CapitalsTranslator capitals;
    // Switches to capitals and back, checking the text each time.
    const auto followsTheSwitch = [&](const std::function<QString()> &shown, const QString &english,
                                      const QString &capitalised) {
        if (shown() != english)
            return false;
        QCoreApplication::installTranslator(&capitals);
        const bool switched = shown() == capitalised;
        QCoreApplication::removeTranslator(&capitals);
        return switched && shown() == english;
    };

    // Why the read stopped, told by the display in its own words.
    rig.harness.sim.injectFault(QStringLiteral("GetConfig"),
                                { grpc::StatusCode::UNAVAILABLE, QStringLiteral("busy"), 0, 1 });
    rig.device.readConfiguration();
    rig.settle();
    QVERIFY2(followsTheSwitch([&] { return rig.device.readFailure(); },
                              QStringLiteral("Reading the configuration from the display failed. "
                                             "The display's configuration could not be read: busy"),
                              QStringLiteral("READING THE CONFIGURATION FROM THE DISPLAY FAILED. "
                                             "THE DISPLAY'S CONFIGURATION COULD NOT BE READ: busy")),
             qPrintable(rig.device.readFailure()));

    // The read's stage while the display is slow to answer.
    rig.harness.sim.injectFault(QStringLiteral("GetConfig"),
                                { grpc::StatusCode::OK, {}, 1000, 1 });
    rig.device.readConfiguration();
    QTRY_COMPARE(rig.device.connectionStage(), QStringLiteral("Downloading configuration..."));
    QVERIFY(followsTheSwitch([&] { return rig.device.connectionStage(); },
                             QStringLiteral("Downloading configuration..."),
                             QStringLiteral("DOWNLOADING CONFIGURATION...")));
    rig.settle();
    QCOMPARE(rig.device.readFailure(), QString());

    // The opening's stage, under the file's own name.
    rig.device.loadConfiguration(QUrl::fromLocalFile(file));
    QVERIFY(followsTheSwitch([&] { return rig.device.archiveStage(); },
                             QStringLiteral("Reading saved.vxconfig..."),
                             QStringLiteral("READING saved.vxconfig...")));
    QTRY_VERIFY(rig.device.archiveStage().isEmpty());

    // The firmware page's message.
    const QString missing = folder.filePath(QStringLiteral("missing.swu"));
    rig.device.startSoftwareUpdate(QUrl::fromLocalFile(missing));
    QTRY_COMPARE(rig.device.uploadMessage(), QStringLiteral("Could not open: ") + missing);
    QVERIFY(followsTheSwitch([&] { return rig.device.uploadMessage(); },
                             QStringLiteral("Could not open: ") + missing,
                             QStringLiteral("COULD NOT OPEN: ") + missing));

    // A database the catalogue refused is why the read is not held, in the new language too.
    rig.harness.sim.setChannelDatabase(QByteArray());
    rig.device.readConfiguration();
    rig.settle();
    QVERIFY(followsTheSwitch([&] { return rig.device.readFailure(); },
                             QStringLiteral("The received channel database is not valid; the "
                                            "previous channels are kept."),
                             QStringLiteral("THE RECEIVED CHANNEL DATABASE IS NOT VALID; THE "
                                            "PREVIOUS CHANNELS ARE KEPT.")));
}

void TestDevicePresenter::liveValues()
{
    Rig rig;
    // Events come once a period: keep it short.
    QList<LiveChannel> streamed = DefaultDevice::liveChannels();
    for (LiveChannel &channel : streamed) {
        if (TavrelId(channel.id).isEvent())
            channel.periodMs = 200;
    }
    rig.harness.sim.setLiveChannels(streamed);
    QVERIFY(rig.harness.startConnected());

    QQmlPropertyMap *values = rig.device.channelValues();
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(streamed.begin(), streamed.end(),
                                         [values](const LiveChannel &channel) {
                                             return values->contains(
                                                     QStringLiteral("id%1").arg(channel.id));
                                         }),
                             10000);
    for (const LiveChannel &channel : streamed) {
        const QVariant value = values->value(QStringLiteral("id%1").arg(channel.id));
        const bool isString = TavrelId(channel.id).isString();
        QCOMPARE(value.typeId(), isString ? QMetaType::QString : QMetaType::Double);
    }

    // Two values of one channel in a batch: the second stays, both are announced.
    const TavrelId quiet = TavrelId::make(0xfff0);
    QSignalSpy announced(&rig.device, &DevicePresenter::channelValueChanged);
    rig.device.updateLiveChannelValues(0, { { quiet, 1.5 }, { quiet, 2.5 } });
    QCOMPARE(values->value(QStringLiteral("id%1").arg(quiet.raw())).toDouble(), 2.5);
    QCOMPARE(DevicePresenter::channelValueKey(quiet), QStringLiteral("id65520"));
    QList<double> seen;
    for (const QList<QVariant> &arguments : announced) {
        if (arguments.at(0).value<TavrelId>() == quiet)
            seen.append(arguments.at(1).toDouble());
    }
    QCOMPARE(seen, (QList<double> { 1.5, 2.5 }));
}

void TestDevicePresenter::requestsReachTheDisplay()
{
    Rig rig;
    QVERIFY(rig.harness.startConnected());
    auto comms = rig.harness.comms;

    // Streaming switches, as QML writes them: a change reaches the service, a repeat nothing.
    QSignalSpy live(&rig.device, &DevicePresenter::liveDataStreamingChanged);
    QVERIFY(rig.device.setProperty("liveDataStreaming", true));
    QVERIFY(!rig.device.set_liveDataStreaming(true));
    QCOMPARE(live.size(), 1);
    QVERIFY(rig.harness.call([comms] { return comms->liveDataStreaming(); }));
    QVERIFY(rig.device.set_canDataStreaming(true));
    QVERIFY(rig.harness.call([comms] { return comms->canDataStreaming(); }));

    // Time zone and event requests reach the display; the new zone comes back.
    emit rig.device.setTimeZoneRequested(QStringLiteral("Asia/Tokyo"));
    emit rig.device.broadcastEventRequest(7, 2.5);
    rig.settle();
    QCOMPARE(rig.harness.sim.timeZone(), QStringLiteral("Asia/Tokyo"));
    QTRY_COMPARE(rig.device.timeZone(), QStringLiteral("Asia/Tokyo"));
    QCOMPARE(rig.harness.sim.broadcastEvents(), (QList<QPair<quint32, double>> { { 7u, 2.5 } }));

    // The lock state follows what the display reports.
    rig.harness.sim.setLocked(true);
    rig.harness.post([comms] { comms->getLockStatus(); });
    rig.settle();
    QVERIFY(rig.device.deviceLocked());
}

void TestDevicePresenter::preferences_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("stored");

    QTest::newRow("no database") << false << QByteArray();
    QTest::newRow("empty database") << true << QByteArray();
    QTest::newRow("database") << true << QByteArray("SQLite format 3\0 preferences", 28);
}

void TestDevicePresenter::preferences()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, stored);

    Rig rig;
    QVERIFY(rig.harness.startConnected());
    const QByteArray onDisplay = rig.harness.sim.preferences();
    QFile::remove(rig.channels.preferencesDatabasePath());
    if (exists) {
        QFile file(rig.channels.preferencesDatabasePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(stored), stored.size());
    }

    QSignalSpy uploads(&rig.device, &DevicePresenter::preferencesUploadRequest);
    rig.device.writePreferences();
    rig.settle();
    if (stored.isEmpty()) {
        QCOMPARE(uploads.size(), 0);
        QCOMPARE(rig.harness.sim.requestCount(QStringLiteral("UploadPreferences")), 0);
        QCOMPARE(rig.harness.sim.preferences(), onDisplay);
    } else {
        QCOMPARE(uploads.size(), 1);
        QCOMPARE(uploads.first().first().toByteArray(), stored);
        QCOMPARE(rig.harness.sim.preferences(), stored);
    }

    rig.device.readPreferences();
    rig.settle();
    QCOMPARE(rig.harness.sim.requestCount(QStringLiteral("DownloadPreferences")), 1);
    QTRY_COMPARE(rig.harness.count(QStringLiteral("preferencesDownloaded")), 1);
}

void TestDevicePresenter::lateWorkLandsOnlyWhereItWasStarted_data()
{
    QTest::addColumn<LateWork>("work");
    QTest::addColumn<Change>("change");
    // Where the work lands: the list that grows by one; empty when it must not land.
    QTest::addColumn<QString>("landsIn");
    // What the user is told when it does not.
    QTest::addColumn<QString>("told");

    const QString closed = QStringLiteral(
            ": the configuration open when it started was closed before it finished.");
    const QString replaced = QStringLiteral(": the configuration open when it started was "
                                            "replaced by another before it finished.");
    const QString dbc = QStringLiteral("engine.dbc was not imported");
    QTest::newRow("DBC import, closed") << LateWork::DbcImport << Change::Close << QString()
                                        << dbc + closed;
    QTest::newRow("DBC import, closed and another opened")
            << LateWork::DbcImport << Change::CloseAndOpenAnother << QString() << dbc + replaced;
    QTest::newRow("DBC import, read from the display")
            << LateWork::DbcImport << Change::ReadFromDisplay << QString() << dbc + replaced;
    QTest::newRow("DBC import, its CAN bus removed")
            << LateWork::DbcImport << Change::RemoveTheBus << QString()
            << dbc + ": what it was meant for was removed from the configuration before it "
                     "finished.";
    QTest::newRow("DBC import, its CAN bus moved")
            << LateWork::DbcImport << Change::MoveTheBus
            << QStringLiteral("canBuses[1].receiveGroups") << QString();
    QTest::newRow("DBC import, its CAN bus removed and put back")
            << LateWork::DbcImport << Change::RemoveTheBusAndUndo
            << QStringLiteral("canBuses[0].receiveGroups") << QString();
    QTest::newRow("DBC import, an edit undone")
            << LateWork::DbcImport << Change::EditAndUndo
            << QStringLiteral("canBuses[0].receiveGroups") << QString();
    QTest::newRow("screen import, closed") << LateWork::ScreenImport << Change::Close << QString()
                                           << QStringLiteral("Failed to import screen") + closed;
    QTest::newRow("screen import, an edit undone")
            << LateWork::ScreenImport << Change::EditAndUndo
            << QStringLiteral("screens.screenConfigs") << QString();
    QTest::newRow("layer import, closed") << LateWork::LayerImport << Change::Close << QString()
                                          << QStringLiteral("Failed to import layer") + closed;
    QTest::newRow("configuration opened, closed")
            << LateWork::ArchiveOpen << Change::Close << QString()
            << QStringLiteral("%1 was not opened") + closed;
    QTest::newRow("read from the display, closed")
            << LateWork::DisplayRead << Change::Close << QString()
            << QStringLiteral("The configuration read from the display was not opened") + closed;
    QTest::newRow("data log read, recording cleared")
            << LateWork::DataLogRead << Change::ClearTheRecording << QString()
            << QStringLiteral("run.dlf was not opened: the recording shown when it started was "
                              "cleared or replaced before it finished.");
}

void TestDevicePresenter::lateWorkLandsOnlyWhereItWasStarted()
{
    QFETCH(LateWork, work);
    QFETCH(Change, change);
    QFETCH(QString, landsIn);
    QFETCH(QString, told);

    Rig rig;
    QVERIFY(rig.harness.startConnected());
    QTemporaryDir folder;
    const auto fileUrl = [&folder](const char *name) {
        return QUrl::fromLocalFile(folder.filePath(QLatin1String(name)));
    };
    const auto readBack = [](const QUrl &url) {
        QFile file(url.toLocalFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const auto mount = [&rig](const char *product) {
        auto document = std::make_shared<api::DashFunctionConfig>(rig.harness.sim.functionConfig());
        document->set_productstring(product);
        api::Layer *layer = document->mutable_screens()->add_layers();
        layer->set_name("Needles");
        layer->set_layerid(77);
        rig.config.setBinaryConfiguration(document);
        rig.config.setActive(true);
    };

    // The files the work reads and the configuration opened meanwhile, made beforehand: B saved
    // as a file, then A open with its screen, layer and itself saved.
    mount("B");
    rig.device.saveConfiguration(fileUrl("b.vxconfig"));
    mount("A");
    rig.device.exportScreen(QStringLiteral("screens.screenConfigs[0]"), fileUrl("dash.vxscreen"));
    rig.device.exportLayer(QStringLiteral("screens.layers[0]"), fileUrl("needles.vxlayer"));
    rig.device.saveConfiguration(fileUrl("a.vxconfig"));
    DataLogger logger(&rig.channels);
    DataLoggerPresenter recording(&logger, &rig.channels);
    {
        QSignalSpy logged(&logger, &DataLogger::newValuesLogged);
        for (qulonglong time : { 1000, 1100, 1200 })
            logger.logLiveValues(time, LiveValues { { TavrelId::make(100, 0, true), 1.5 } });
        QTRY_COMPARE(logged.size(), 3);
    }
    recording.set_paused(true);
    QVERIFY(recording.saveToFile(fileUrl("saved.dlf")));
    const QByteArray dbcBytes = "VERSION \"\"\n\nBO_ 256 Engine: 8 Vector__XXX\n"
                                " SG_ Speed : 0|16@1+ (1,0) [0|8000] \"rpm\" Vector__XXX\n";

    // The work starts; a file it reads is held open until the document has changed.
    const QString busList = QStringLiteral("canBuses[0].receiveGroups");
    // The list it lands in as it is before the change (which may move it).
    const int sizeBefore =
            rig.config.size(landsIn.startsWith(QLatin1String("canBuses")) ? busList : landsIn);
    struct Held
    {
        const char *name;
        QByteArray bytes;
    };
    std::optional<Held> held;
    switch (work) {
    case LateWork::DbcImport: held = Held { "engine.dbc", dbcBytes }; break;
    case LateWork::ScreenImport: held = Held { "in.vxscreen", readBack(fileUrl("dash.vxscreen")) }; break;
    case LateWork::LayerImport: held = Held { "in.vxlayer", readBack(fileUrl("needles.vxlayer")) }; break;
    case LateWork::ArchiveOpen: held = Held { "a2.vxconfig", readBack(fileUrl("a.vxconfig")) }; break;
    case LateWork::DataLogRead: held = Held { "run.dlf", readBack(fileUrl("saved.dlf")) }; break;
    case LateWork::DisplayRead: break;
    }
    std::unique_ptr<HeldFile> gate;
    if (held) {
        QVERIFY(!held->bytes.isEmpty());
        gate = std::make_unique<HeldFile>(folder.filePath(QLatin1String(held->name)));
        QVERIFY(gate->isValid());
    }
    const QUrl heldUrl = held ? fileUrl(held->name) : QUrl();
    QSignalSpy dbcFinished(&rig.config, &ConfigurationPresenter::dbcImportFinished);
    QSignalSpy logRead(&recording, &DataLoggerPresenter::dataLogRead);
    LogCapture log;
    switch (work) {
    case LateWork::DbcImport: rig.config.importDbcFile(nullptr, busList, heldUrl.toString()); break;
    case LateWork::ScreenImport: rig.device.importScreen(heldUrl); break;
    case LateWork::LayerImport: rig.device.importLayer(heldUrl); break;
    case LateWork::ArchiveOpen: rig.device.loadConfiguration(heldUrl); break;
    case LateWork::DataLogRead: recording.readFile(heldUrl); break;
    case LateWork::DisplayRead: rig.device.readConfiguration(); break;
    }
    if (gate)
        QVERIFY(gate->waitUntilOpened());

    // The change, as the user makes it.
    switch (change) {
    case Change::Close: rig.config.close(); break;
    case Change::CloseAndOpenAnother:
        rig.config.close();
        rig.device.loadConfiguration(fileUrl("b.vxconfig"));
        QTRY_VERIFY(rig.device.archiveStage().isEmpty());
        QCOMPARE(rig.device.productString(), QStringLiteral("B"));
        break;
    case Change::ReadFromDisplay: QVERIFY(rig.read()); break;
    case Change::RemoveTheBus:
        rig.config.modify(ConfigurationCommand::Remove, QStringLiteral("canBuses[0]"));
        break;
    case Change::MoveTheBus:
        rig.config.modify(ConfigurationCommand::Move, QStringLiteral("canBuses[0]"), 1);
        break;
    case Change::RemoveTheBusAndUndo:
        rig.config.modify(ConfigurationCommand::Remove, QStringLiteral("canBuses[0]"));
        rig.config.undo(nullptr);
        break;
    case Change::EditAndUndo:
        rig.config.modify(ConfigurationCommand::Edit, QStringLiteral("productString"), "edited");
        rig.config.undo(nullptr);
        break;
    case Change::ClearTheRecording: recording.clearDataLogger(); break;
    }
    const bool anyOpen = rig.config.root()->hasMessage();
    const QByteArray other = anyOpen ? bytesOf(*rig.config.functionConfiguration()) : QByteArray();
    const QList<TimestampMs> recorded = logger.timestamps();

    // The work ends.
    if (gate)
        QVERIFY(gate->release(held->bytes));
    switch (work) {
    case LateWork::DbcImport: QTRY_COMPARE(dbcFinished.size(), 1); break;
    case LateWork::ScreenImport:
    case LateWork::LayerImport:
    case LateWork::ArchiveOpen: QTRY_VERIFY(rig.device.archiveStage().isEmpty()); break;
    case LateWork::DataLogRead: QTRY_COMPARE(logRead.size(), 1); break;
    case LateWork::DisplayRead: rig.settle(); break;
    }
    QCoreApplication::processEvents();

    if (!landsIn.isEmpty()) {
        QCOMPARE(log.userFailures(), QStringList());
        QCOMPARE(rig.config.size(landsIn), sizeBefore + 1);
        return;
    }
    QCOMPARE(log.userFailures(),
             QStringList { told.contains(QLatin1String("%1"))
                                   ? told.arg(QDir::toNativeSeparators(heldUrl.toLocalFile()))
                                   : told });
    // Nothing of it landed: the document open now is as the change left it, or none is open.
    QCOMPARE(rig.config.root()->hasMessage(), anyOpen);
    if (anyOpen)
        QCOMPARE(bytesOf(*rig.config.functionConfiguration()), other);
    else
        QVERIFY(!rig.config.active());
    QCOMPARE(logger.timestamps(), recorded);
    if (work == LateWork::DataLogRead)
        QCOMPARE(logRead.first().at(1).toBool(), false);
    if (work == LateWork::DbcImport)
        QCOMPARE(dbcFinished.first().at(1).toBool(), false);
}

void TestDevicePresenter::onlyFilesAreTaken_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<NotAFile>("kind");
    const std::pair<Way, const char *> ways[] = {
        { Way::AddImage, "Images, Add to the display's files" },
        { Way::AddMedia, "Media, Add to the library" },
        { Way::AddFont, "Fonts, Add to the display's files" },
        { Way::ImportTrack, "Lap Timing, Import" },
        { Way::CopyToLibrary, "Copy to Library" },
        { Way::CopyToDisplay, "Copy to Display" },
        { Way::OpenArchive, "Open a configuration" },
        { Way::ImportScreen, "Import a screen" },
        { Way::ImportLayer, "Import a layer" },
    };
    const std::pair<NotAFile, const char *> kinds[] = {
        { NotAFile::Folder, "a folder" },
        { NotAFile::Pipe, "a named pipe" },
        { NotAFile::Socket, "a socket" },
        { NotAFile::Device, "a device" },
    };
    for (const auto &[way, wayName] : ways) {
        for (const auto &[kind, kindName] : kinds)
            QTest::addRow("%s, %s", wayName, kindName) << way << kind;
    }
}

void TestDevicePresenter::onlyFilesAreTaken()
{
    QFETCH(Way, way);
    QFETCH(NotAFile, kind);
    Rig rig;
    rig.config.setBinaryConfiguration(std::make_shared<api::DashFunctionConfig>());
    rig.config.setActive(true);
    QTemporaryDir disk;
    QVERIFY(disk.isValid());
    FilesPresenter &files = rig.collections.files;

    // Where the thing stands: chosen on this computer's disk, or in the collection a copy is
    // made from.
    const char *suffix = "png";
    QString folder = disk.path();
    switch (way) {
    case Way::AddMedia: suffix = "wav"; break;
    case Way::AddFont: suffix = "ttf"; break;
    case Way::ImportTrack: suffix = "trk"; break;
    case Way::CopyToLibrary: folder = rig.collections.device.imagesFolder(); break;
    case Way::CopyToDisplay: folder = rig.collections.library.imagesFolder(); break;
    case Way::OpenArchive: suffix = "vxconfig"; break;
    case Way::ImportScreen: suffix = "vxscreen"; break;
    case Way::ImportLayer: suffix = "vxlayer"; break;
    case Way::AddImage: break;
    }
    const QString fileName = QStringLiteral("thing.%1").arg(QLatin1String(suffix));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(fileName);
    const QByteArray native = QFile::encodeName(path);
    int socketFd = -1;
    switch (kind) {
    case NotAFile::Folder: QVERIFY(QDir().mkpath(path)); break;
    case NotAFile::Pipe: QCOMPARE(::mkfifo(native.constData(), 0600), 0); break;
    case NotAFile::Device: QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path)); break;
    case NotAFile::Socket: {
        socketFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        QVERIFY(socketFd >= 0 && size_t(native.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
        QCOMPARE(::bind(socketFd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        break;
    }
    }
    // A reader caught in the pipe's open or read is let go, so that a fault fails the row and
    // does not hang it; and one was there only if the pipe was opened.
    bool pipeOpened = false;
    const auto letGo = [&] {
        if (kind != NotAFile::Pipe)
            return;
        const int writer = ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) {
            pipeOpened = true;
            ::close(writer);
        }
    };
    const auto cleanUp = qScopeGuard([&] {
        letGo();
        if (socketFd >= 0)
            ::close(socketFd);
    });

    const QString reason = kind == NotAFile::Folder ? QStringLiteral("it is a folder, not a file")
            : kind == NotAFile::Pipe               ? QStringLiteral("it is a pipe, not a file")
            : kind == NotAFile::Socket             ? QStringLiteral("it is a socket, not a file")
                                                   : QStringLiteral("it is a device, not a file");
    const QUrl url = QUrl::fromLocalFile(path);
    LogCapture log;
    QString told;
    switch (way) {
    case Way::AddImage:
    case Way::AddMedia:
    case Way::AddFont:
        files.addFiles({ url }, way == Way::AddImage ? QStringLiteral("images")
                               : way == Way::AddMedia ? QStringLiteral("media")
                                                      : QStringLiteral("fonts"),
                       way == Way::AddMedia);
        told = QStringLiteral("%1 could not be added: %2.").arg(fileName, reason);
        break;
    case Way::ImportTrack:
        files.importTrackFile(url);
        told = QStringLiteral("The track file %1 could not be imported: %2.").arg(fileName, reason);
        break;
    case Way::CopyToLibrary:
        files.copyToLibrary(QStringLiteral("images/") + fileName);
        told = QStringLiteral("%1 could not be copied to the library: %2.").arg(fileName, reason);
        break;
    case Way::CopyToDisplay:
        files.copyToDevice(QStringLiteral("images/") + fileName);
        told = QStringLiteral("%1 could not be copied to the display's files: %2.")
                       .arg(fileName, reason);
        break;
    case Way::OpenArchive:
        rig.device.loadConfiguration(url);
        told = QStringLiteral("Could not open %1: %2.").arg(QDir::toNativeSeparators(path), reason);
        break;
    case Way::ImportScreen:
    case Way::ImportLayer:
        if (way == Way::ImportScreen)
            rig.device.importScreen(url);
        else
            rig.device.importLayer(url);
        told = QStringLiteral("Failed to import %1: %2")
                       .arg(way == Way::ImportScreen ? QStringLiteral("screen")
                                                     : QStringLiteral("layer"),
                            reason);
        break;
    }
    WAIT_VERIFY2(log.userFailures().contains(told), qPrintable(log.userFailures().join(u'|')));
    WAIT_VERIFY(!files.intakeBusy() && rig.device.archiveStage().isEmpty());
    letGo();
    QVERIFY2(!pipeOpened, "the pipe was opened");
    QCOMPARE(rig.collections.device.allFiles(), QStringList());
    QCOMPARE(rig.collections.library.allFiles().filter(fileName), QStringList());
}

void TestDevicePresenter::workAskedWhileAFileIsChecked_data()
{
    QTest::addColumn<WhileChecked>("asked");
    QTest::newRow("a write") << WhileChecked::Write;
    QTest::newRow("a write, then another configuration opened") << WhileChecked::WriteThenAnotherOpened;
    QTest::newRow("a read from the display") << WhileChecked::Read;
}

void TestDevicePresenter::workAskedWhileAFileIsChecked()
{
    QFETCH(WhileChecked, asked);
    Rig rig;
    QVERIFY(rig.harness.startConnected());
    QVERIFY(rig.read());
    QTemporaryDir disk;
    QVERIFY(disk.isValid());
    const QString path = disk.filePath(QStringLiteral("late.png"));
    const QString name = QStringLiteral("images/late.png");
    HeldFile held(path);
    QVERIFY(held.isValid());
    const auto release = qScopeGuard([&] { held.release(TestSupport::sampleAsset(name)); });
    FilesPresenter &files = rig.collections.files;
    LogCapture log;
    files.addFiles({ QUrl::fromLocalFile(path) }, QStringLiteral("images"), false);
    QVERIFY(held.waitUntilOpened());
    QVERIFY(files.intakeBusy());

    const QString waits = QStringLiteral("The configuration will be written once the files being "
                                         "checked are stored or refused.");
    const int writesBefore = rig.harness.sim.requestCount(QStringLiteral("PutConfig"));
    if (asked == WhileChecked::Read) {
        // The display's files are replaced at once, not after the file.
        rig.harness.sim.setFile(QStringLiteral("images/read.png"), TestSupport::sampleAsset("read.png"));
        QVERIFY(rig.read());
        QVERIFY(rig.collections.cache().contains(QStringLiteral("images/read.png")));
    } else {
        // Asked twice, as a user who saw nothing happen asks again: told each time.
        rig.device.writeConfiguration();
        rig.device.writeConfiguration();
        rig.settle();
        QCOMPARE(log.userNotices().count(waits), 2);
        QCOMPARE(rig.harness.sim.requestCount(QStringLiteral("PutConfig")), writesBefore);
        if (asked == WhileChecked::WriteThenAnotherOpened)
            rig.mountDisplayCopy("Another");
    }
    QVERIFY(files.intakeBusy());
    QVERIFY(held.release(TestSupport::sampleAsset(name)));
    WAIT_VERIFY(!files.intakeBusy());
    rig.settle();

    switch (asked) {
    case WhileChecked::Write:
        // Written once, with the file.
        WAIT_COMPARE(rig.harness.sim.requestCount(QStringLiteral("PutConfig")), writesBefore + 1);
        rig.settle();
        QVERIFY(rig.harness.sim.files().contains(name));
        QVERIFY(log.userFailures().isEmpty());
        break;
    case WhileChecked::WriteThenAnotherOpened:
        QCOMPARE(rig.harness.sim.requestCount(QStringLiteral("PutConfig")), writesBefore);
        QVERIFY(log.userNotices().contains(QStringLiteral(
                "Nothing was written: another configuration was opened while files were checked.")));
        break;
    case WhileChecked::Read:
        // The file the user added lands among the files the read brought, and the display,
        // which lacks it, is told apart from them until the next write.
        QVERIFY(rig.collections.cache().contains(name));
        QVERIFY(rig.collections.cache().contains(QStringLiteral("images/read.png")));
        QVERIFY(!rig.device.sync());
        QVERIFY(log.userFailures().isEmpty());
        break;
    }
}

QTEST_MAIN(TestDevicePresenter)

#include "tst_devicepresenter.moc"
