#include "accesslevel.h"
#include "accesspresenter.h"
#include "canmessagefiltermodel.h"
#include "canmessagelistmodel.h"
#include "channelmanager.h"
#include "channelpreferencespresenter.h"
#include "colorpickertypes.h"
#include "configroot.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "cursorpositionprovider.h"
#include "filecollection.h"
#include "filespresenter.h"
#include "datalogger.h"
#include "devicestandin.h"
#include "dataloggerpresenter.h"
#include "helppresenter.h"
#include "livedatalistmodel.h"
#include "liveeventlistmodel.h"
#include "logdownloadpresenter.h"
#include "maptilecache.h"
#include "objectgraph.h"
#include "objectserializer.h"
#include "packager.h"
#include "pagepresenter.h"
#include "realtimechanneldata.h"
#include "releasehistoryservice.h"
#include "releasenotespresenter.h"
#include "serialconsolepresenter.h"
#include "settingspresenter.h"
#include "statuspresenter.h"
#include "toastmanager.h"
#include "trackfilespresenter.h"
#include "logcapture.h"
#include "pagekeys.h"
#include "queuedbarrier.h"
#include "tvquickview.h"
#include "windowkeys.h"
#include "webbrowser.h"
#include "visibleitems.h"
#include "widgetfiledialog.h"

#include <algorithm>
#include <memory>

#include <QAbstractItemModel>
#include <QColor>
#include <QDesktopServices>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

// The macro refers to the plugin's symbols, so that a static build links the plugin in. Nothing in
// the C++ code names it otherwise, and QML importing the module would then fail to find it at run
// time.
Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

namespace {

// The configuration presenter as the window sees it, its state set by the test: the properties and
// slots redeclared here are those the window reads and calls.
class FakeConfig : public ConfigurationPresenter
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    // No document: the pages' configuration models stay empty.
    Q_PROPERTY(ConfigRoot *root READ root CONSTANT)
    // The display's settings, never read here.
    Q_PROPERTY(ConfigRoot *deviceRoot READ deviceRoot CONSTANT)
    Q_PROPERTY(QString currentFilename READ currentFilename NOTIFY currentFilenameChanged)

public:
    // The base gets the same string and enum descriptor as m_deviceRoot below. init() passes the
    // test's channel manager, which this object does not own: cleanup() destroys this object first
    // and the manager after it.
    explicit FakeConfig(ChannelManager *channels)
        : ConfigurationPresenter(channels, QStringLiteral("api"),
                                 api::EnumReflectionAnchor_descriptor())
    {
    }

    // Stays null even while active() is true. A binding that reads through config.root without a
    // null check therefore logs a QML warning, and init() turns such a warning into a failure of
    // the test.
    ConfigRoot *root() const { return nullptr; }
    ConfigRoot *deviceRoot() const { return m_deviceRoot; }
    bool active() const { return m_active; }
    // Notifies on a change only. Calling it twice with the same value, as setState() does when a
    // test goes through several states, does not run the window's handlers a second time. The
    // member is written before the signal, so a handler that reads active sees the new value.
    void setActive(bool active)
    {
        if (active != m_active) {
            m_active = active;
            emit activeChanged(active);
        }
    }
    QString currentFilename() const { return m_currentFilename; }
    // Emits on each call, even for the name already set. The name is stored first, because the
    // title binding reads the property again when the signal arrives.
    void setCurrentFilename(const QString &name)
    {
        m_currentFilename = name;
        emit currentFilenameChanged(name);
    }

    // Counts the calls of close(), whether or not a configuration was active at the time. The
    // presenter is made anew for each test, so a test may compare with an absolute number.
    int closes = 0;
    QStringList replays; // "undo TAG" or "redo TAG"

public slots:
    // Reached from the window directly or through FakeDevice::closeConfiguration(). The count goes
    // up before the state changes, so whatever runs on activeChanged already sees the call
    // counted.
    void close()
    {
        ++closes;
        setActive(false);
    }
    // Records the request in place of undoing anything. The tag is read from the item the window
    // passes, so the entry shows which page's history was meant: Ctrl+Z on the logging page gives
    // "undo logging". An item without the property would leave the tag empty, and the comparison
    // in windowKeys() would fail.
    void undo(QQuickItem *context) override
    {
        replays << "undo " + context->property("undoTag").toString();
    }
    void redo(QQuickItem *context) override
    {
        replays << "redo " + context->property("undoTag").toString();
    }

signals:
    void activeChanged(bool active);
    void currentFilenameChanged(const QString &currentFilename);

private:
    bool m_active = false;
    QString m_currentFilename;
    // A real object, unlike what root() returns, so that bindings through config.deviceRoot have
    // something to read. It is a child of this presenter and is deleted with it.
    ConfigRoot *m_deviceRoot = new ConfigRoot(ConfigurationPresenter::Device, QStringLiteral("api"),
                                              api::EnumReflectionAnchor_descriptor(), this);
};

// The device presenter as the window sees it: its state is set by the test, its actions counted.
class FakeDevice : public TestSupport::DeviceStandInBase
{
    Q_OBJECT
    Q_PROPERTY(bool connected MEMBER m_connected NOTIFY connectedChanged)
    Q_PROPERTY(bool respondingToPing MEMBER m_respondingToPing NOTIFY respondingToPingChanged)
    Q_PROPERTY(bool deviceLocked MEMBER m_deviceLocked NOTIFY deviceLockedChanged)
    Q_PROPERTY(bool sync MEMBER m_sync NOTIFY syncChanged)
    Q_PROPERTY(bool deviceSettingsUnsaved MEMBER m_settingsUnsaved CONSTANT)
    Q_PROPERTY(bool isFileContext MEMBER m_isFileContext CONSTANT)
    Q_PROPERTY(bool hasSaveablePath MEMBER m_hasSaveablePath NOTIFY hasSaveablePathChanged)
    Q_PROPERTY(float liveDataRateHz MEMBER m_liveDataRateHz NOTIFY liveDataRateHzChanged)
    Q_PROPERTY(QString connectedDeviceSerialNumber MEMBER m_serialNumber CONSTANT)
    Q_PROPERTY(QString connectedDeviceVersion MEMBER m_version CONSTANT)
    Q_PROPERTY(QString connectionStage MEMBER m_connectionStage CONSTANT)
    Q_PROPERTY(float connectionProgress MEMBER m_connectionProgress CONSTANT)
    Q_PROPERTY(bool supportedFirmwareVersionMismatch MEMBER m_mismatch NOTIFY mismatchChanged)
    Q_PROPERTY(QString supportedFirmwareVersionMismatchMessage MEMBER m_mismatchMessage CONSTANT)
    Q_PROPERTY(QString connectedDeviceName MEMBER m_name CONSTANT)
    Q_PROPERTY(QString connectedDeviceIpAddress MEMBER m_address CONSTANT)
    Q_PROPERTY(QString productString MEMBER m_productString CONSTANT)
    Q_PROPERTY(QString supportedFirmwareVersion MEMBER m_version CONSTANT)
    Q_PROPERTY(QString availableFirmwareVersion MEMBER m_available CONSTANT)
    Q_PROPERTY(QUrl availableFirmwareVersionUrl MEMBER m_availableUrl CONSTANT)
    Q_PROPERTY(bool availableFirmwareNewerThanDeviceFirmware MEMBER m_newer CONSTANT)
    Q_PROPERTY(QString firmwareFileExtension MEMBER m_extension CONSTANT)
    Q_PROPERTY(float uploadProgress MEMBER m_uploadProgress CONSTANT)
    Q_PROPERTY(bool uploadActive MEMBER m_uploadActive CONSTANT)
    Q_PROPERTY(QString readFailure MEMBER m_readFailure NOTIFY readFailureChanged)
    Q_PROPERTY(QString archiveStage MEMBER m_archiveStage NOTIFY archiveChanged)
    Q_PROPERTY(float archiveProgress MEMBER m_archiveProgress NOTIFY archiveChanged)
    Q_PROPERTY(QString uploadMessage MEMBER m_uploadMessage CONSTANT)
    Q_PROPERTY(QString timeZone MEMBER m_timeZone CONSTANT)
    Q_PROPERTY(QStringListModel *availableTimeZones READ availableTimeZones CONSTANT)
    Q_PROPERTY(QQmlPropertyMap *channelValues READ channelValues CONSTANT)

public:
    // Both accessors hand out the address of a member, which lives exactly as long as this object.
    // The QML engine takes no ownership of an object it gets by reading a property, so it will not
    // try to delete either one.
    QStringListModel *availableTimeZones() { return &m_zones; }
    // The map stays empty, since no code here inserts a value: a channel looked up in it gives
    // undefined in QML.
    QQmlPropertyMap *channelValues() { return &m_values; }

    // The configuration the window's Close Config closes.
    FakeConfig *config = nullptr;
    // Raised by readConfiguration() and by readFromDisplay(), so a test sees that a read was asked
    // for but not by which of the two ways. The automatic read on connecting counts here as well.
    int reads = 0;
    int writes = 0;
    // Saves without a file name, to the path already known. A save under a chosen name goes to
    // savedTo and leaves this count alone.
    int saves = 0;
    int crashReports = 0;
    int debugFiles = 0;
    QList<QUrl> savedTo;
    // Filled by openConfiguration() and loadConfiguration() alike, in the order of the calls.
    QList<QUrl> loadedFrom;
    // One text per request, a short verb followed by its arguments, in the order of the calls.
    // Tests compare the whole list, so a request sent twice, or one sent although the dialog
    // refused, shows up as an extra entry.
    QStringList commands;

public slots:
    void readConfiguration() { ++reads; }
    // The steps that take the configuration's place, with nothing unsaved to ask about.
    void readFromDisplay() { ++reads; }
    // Goes through the fake configuration so that the window gets a real activeChanged and reacts
    // as it would to a closed document. With config still null the call does nothing; init() sets
    // it right after making both objects.
    void closeConfiguration()
    {
        if (config)
            config->close();
    }
    void openConfiguration(const QUrl &fileUrl) { loadedFrom.append(fileUrl); }
    void writeConfiguration() { ++writes; }
    void saveConfiguration() { ++saves; }
    // Shares its name with the slot above. QML picks the overload by the number of arguments, so
    // Save and Save As end up in different records.
    void saveConfiguration(const QUrl &fileUrl) { savedTo.append(fileUrl); }
    void loadConfiguration(const QUrl &fileUrl) { loadedFrom.append(fileUrl); }
    void uploadCrashReport() { ++crashReports; }
    void downloadDebugDiagnostics() { ++debugFiles; }
    void lockDevice(const QString &code) { commands.append(QStringLiteral("lock ") + code); }
    void unlockDevice(const QString &code) { commands.append(QStringLiteral("unlock ") + code); }
    void setTimeZone(const QString &zone) { commands.append(QStringLiteral("zone ") + zone); }
    // Kilometres come first in the text and the code second: 1200 with the code "abc" is recorded
    // as "odometer 1200 abc".
    void setOdometer(uint km, const QString &code)
    {
        commands.append(QStringLiteral("odometer %1 %2").arg(km).arg(code));
    }
    // Recorded as the bare address without a verb, unlike the other commands.
    void startSoftwareUpdate(const QUrl &url) { commands.append(url.toString()); }
    void removeUnreferencedFonts() { commands.append(QStringLiteral("remove fonts")); }

signals:
    // Apart from the last two, these are NOTIFY signals of MEMBER properties. The generated setter
    // emits them itself when setProperty() writes a different value, so a test only sets the
    // property. lockRequestFinished belongs to no property: lockDialogs() emits it by hand to play
    // the display's answer.
    void connectedChanged();
    void respondingToPingChanged();
    void deviceLockedChanged();
    void syncChanged();
    void hasSaveablePathChanged();
    void liveDataRateHzChanged();
    void mismatchChanged();
    void readFailureChanged();
    void archiveChanged();
    void eventBroadcastFinished(int id, bool sent);
    void lockRequestFinished(bool accepted, const QString &refusal);

private:
    // Starting state: no display, nothing to save, nothing unsynced being hidden by a lock.
    // Members behind a CONSTANT property have no signal, so writing one while the window is loaded
    // does not update a binding that has already read it. Only those with a NOTIFY signal can be
    // changed in the middle of a test.
    bool m_connected = false;
    bool m_isFileContext = false;
    bool m_respondingToPing = false;
    bool m_deviceLocked = false;
    bool m_sync = false;
    bool m_settingsUnsaved = false;
    bool m_hasSaveablePath = false;
    float m_liveDataRateHz = 0;
    QString m_serialNumber = QStringLiteral("TV7-000001");
    // Read under two property names, the version of the connected display and the supported one,
    // so the two agree by construction. The mismatch note does not compare them: it follows
    // m_mismatch, which a test sets on its own.
    QString m_version = QStringLiteral("1.1.0");
    QString m_connectionStage;
    float m_connectionProgress = 0;
    bool m_mismatch = false;
    QString m_mismatchMessage = QStringLiteral("Display firmware 1.0.2 is older than this build "
                                               "supports");
    QString m_name = QStringLiteral("Bench Display");
    QString m_address = QStringLiteral("[::1]");
    QString m_productString = QStringLiteral("vxa");
    QString m_available;
    QUrl m_availableUrl;
    bool m_newer = false;
    QString m_extension = QStringLiteral("vxf");
    float m_uploadProgress = 0;
    bool m_uploadActive = false;
    QString m_readFailure;
    QString m_archiveStage;
    float m_archiveProgress = 0;
    QString m_uploadMessage;
    QString m_timeZone = QStringLiteral("Europe/Berlin");
    // Contains m_timeZone, so that a selector looking for the current zone finds it, and one other
    // zone to choose.
    QStringListModel m_zones { QStringList { "Europe/London", "Europe/Berlin" } };
    QQmlPropertyMap m_values;
};

// Records whether the window finally accepted each key press, and counts the requests to close
// it, which it refuses, so that the window stays for the next test.
class KeyProbe : public TvQuickView
{
public:
    // The outcome of the latest key press only; releases do not touch it. It means something only
    // after a key was sent, and must be read before the next one.
    bool lastAccepted = false;
    // The view outlives the single test, so this count is never reset. Compare it with a value
    // taken earlier in the same test, as windowKeysOnlyWithTheirModifiers() does, not with a fixed
    // number.
    int closeRequests = 0;

protected:
    // An ignored close event keeps the window open. Returning true says the event has been dealt
    // with, and the base class never sees it. All other events must go to the base class, which
    // delivers the keys, the mouse and the painting.
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::Close) {
            ++closeRequests;
            event->ignore();
            return true;
        }
        return TvQuickView::event(event);
    }
    // The base class runs first because the accepted flag is settled only after the window and its
    // items have had their turn. Read before that call, it would tell nothing of who wanted the
    // key.
    void keyPressEvent(QKeyEvent *event) override
    {
        TvQuickView::keyPressEvent(event);
        lastAccepted = event->isAccepted();
    }
};

// Catches the addresses the desktop is asked to open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // In the order the desktop was asked. cleanup() empties the list after each test, as the
    // object itself lasts for the run.
    QList<QUrl> opened;

public slots:
    // Called by its name, which initTestCase() hands to QDesktopServices, so it has to stay a slot
    // taking a single QUrl. Renaming it breaks the link without a compile error.
    void open(const QUrl &url) { opened.append(url); }
};

// Must keep its closing slash: fileAndHelpItems() expects the help item to open exactly this
// address and the datasheets item to open it with "datasheets" after it.
const QUrl documentation(QStringLiteral("https://docs.example.test/displays/"));

/// The visible items of that name under root, delegates of views included, from top to bottom.
QList<QQuickItem *> visibleItemsNamed(QQuickItem *root, const char *objectName)
{
    // find() walks QObject children and so misses the delegates of a view, which hang in the item
    // tree instead. This helper searches that tree.
    QList<QQuickItem *> found = TestSupport::itemsNamed(root, QLatin1String(objectName));
    // Each item's top-left corner is mapped into root's coordinates, since a delegate's own y
    // counts from its own parent. The views promise no creation order, so without the sort a
    // comparison with a list of texts would depend on chance. Items at the same height come out in
    // no particular order.
    std::sort(found.begin(), found.end(), [root](QQuickItem *a, QQuickItem *b) {
        return a->mapToItem(root, QPointF()).y() < b->mapToItem(root, QPointF()).y();
    });
    return found;
}

}

/// Main.qml with its menus, tool bar, pages and keys over the configuration and device presenters
/// with their state set by the test, the real shell presenters and empty live models. Every QML warning fails the test.
class TestMainQml : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the slots in the order they are declared, these two pairs excepted:
    // initTestCase() and cleanupTestCase() run once, init() and cleanup() around each test and,
    // for a test with data, around each row. A slot whose name ends in _data supplies the rows of
    // the slot named without it.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void everyPageLoads_data();
    void everyPageLoads();
    void menuAndTestsReadThePageTable();
    void unknownPageKeyShowsTheError_data();
    void unknownPageKeyShowsTheError();
    void enablement_data();
    void enablement();
    void syncStateTellsOfTheOpenConfiguration_data();
    void syncStateTellsOfTheOpenConfiguration();
    void f4WritesOnlyWhenItMay_data();
    void f4WritesOnlyWhenItMay();
    void escapeOpensTheLastMenu();
    void arrowsSkipToEnabledNeighboursOnly();
    void languageItems_data();
    void languageItems();
    void languageMenuOrder();
    void windowKeys();
    void windowKeysOnlyWithTheirModifiers_data();
    void windowKeysOnlyWithTheirModifiers();
    void developerChord();
    void autoreadAndHomeOnClose();
    void liveDrawer();
    void menuAndToolBarShareTheRow_data();
    void menuAndToolBarShareTheRow();
    void fileAndHelpItems();
    void lockDialogs();
    void lockDialogRefusals_data();
    void lockDialogRefusals();
    void firmwareMismatchNote();
    void openingFileShowsItsProgress();
    void closeButtonQuits();
    void releaseNotesPopup();
    void releaseNotesView();
    void developerStyleEditor();

private:
    QObject *find(const char *objectName) const;
    bool isEnabled(const char *objectName) const;
    bool trigger(const char *objectName);
    QString currentPageTitle() const;
    QObject *pageLine(const QString &key) const;
    /// Makes the window's release-notes presenter fetch, and waits until it has the answer.
    bool fetchReleaseNotes();
    void setState(bool connected, bool active, bool locked, bool saveable);

    // Holds the settings, the serializer's files, and the library and device folders. It lasts for
    // the whole run, so a file one test writes is still there for the next. Being declared first,
    // it is destroyed after every other member.
    QTemporaryDir m_dir;
    UrlCatcher m_urls;
    // From here to m_logDownload, init() makes the objects and cleanup() resets them in an order
    // of its own. Leaving that to the destructor would not do: members go in reverse order of
    // declaration, so m_channels would be destroyed before m_config, which was built on it.
    std::unique_ptr<SettingsPresenter> m_settings;
    std::unique_ptr<PagePresenter> m_pages;
    std::unique_ptr<AccessPresenter> m_access;
    std::unique_ptr<StatusPresenter> m_status;
    std::unique_ptr<HelpPresenter> m_help;
    std::unique_ptr<CursorPositionProvider> m_cursor;
    std::unique_ptr<FakeConfig> m_config;
    std::unique_ptr<FakeDevice> m_device;
    std::unique_ptr<ChannelManager> m_channels;
    std::unique_ptr<ChannelPreferencesPresenter> m_channelPreferences;
    std::unique_ptr<RealtimeChannelData> m_realtime;
    std::unique_ptr<LiveDataListModel> m_liveValues;
    std::unique_ptr<DataLogger> m_dataLogger;
    std::unique_ptr<DataLoggerPresenter> m_dataLoggerPresenter;
    std::unique_ptr<LiveEventListModel> m_liveEvents;
    std::unique_ptr<CanMessageListModel> m_canMessages;
    std::unique_ptr<CanMessageFilterModel> m_canFilter;
    std::unique_ptr<SerialConsolePresenter> m_serialConsole;
    std::unique_ptr<ObjectSerializer> m_serializer;
    std::unique_ptr<ReleaseNotesPresenter> m_releaseNotes;
    std::unique_ptr<FileCollection> m_libraryFiles;
    std::unique_ptr<FileCollection> m_deviceFiles;
    std::unique_ptr<FilesPresenter> m_files;
    std::unique_ptr<TrackFilesPresenter> m_trackFiles;
    std::unique_ptr<LogDownloadPresenter> m_logDownload;
    // One view and one engine for all tests. Anything a test changes on it, such as its size, has
    // to be put back by that test.
    std::unique_ptr<KeyProbe> m_view;
    std::unique_ptr<ReleaseHistoryService> m_releaseHistory;
    // The hash of the history the service gives, as if an earlier run had seen it, so that the
    // popup opens only where a test asks for a changed history.
    QByteArray m_seenHistory;
};

// The order matters here: paths and names come first, because the settings and presenters made
// further down already depend on them, and the view comes last.
void TestMainQml::initTestCase()
{
    // Sends the standard locations to test folders, so that a run does not mix with the files of
    // an installed application. It has to precede the first object that asks for such a path.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // The default-constructed QSettings used throughout are found by this path together with the
    // organization and application names. All three are set before the first QSettings is made, so
    // what init() clears is the file in the temporary folder and not the user's own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumaret"));
    // Shows up in the window's title, where fileAndHelpItems() looks for it.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1.1"));
    // Links of this scheme go to m_urls from now on instead of starting a browser.
    // cleanupTestCase() takes the handler away again, before the object it points at is gone.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "open");

    // Registrations belong to the process, not to an engine, so making them once before the first
    // load covers each reload of the window.
    qml_register_types_ColorPicker();
    ObjectGraph::registerTypes();

    m_releaseHistory = std::make_unique<ReleaseHistoryService>();
    // Without a listening service there is no address to store, and every later fetch would end in
    // an error. Stopping here gives one clear failure instead of many.
    QVERIFY(m_releaseHistory->listen());
    m_releaseHistory->setItems(ReleaseHistoryService::demoItems());
    {
        QSettings().setValue(QLatin1String(ReleaseNotesPresenter::serviceUrlSetting),
                             m_releaseHistory->baseUrl());
        // Plays an earlier run of the application. This presenter fetches the demo history and
        // stores its hash, which is read back below. init() writes that hash into the settings it
        // has just cleared, so the presenter of each test takes the same history for one already
        // seen and the popup stays shut. The hash is obtained this way so that the test need not
        // know how it is computed.
        ReleaseNotesPresenter earlierRun(QStringLiteral("tavrellumaret"), false);
        earlierRun.refresh();
        QTRY_VERIFY(!earlierRun.loading());
        QVERIFY(earlierRun.errorString().isEmpty());
        m_seenHistory =
                QSettings().value(QLatin1String(ReleaseNotesPresenter::manifestHashSetting))
                        .toByteArray();
        // An empty value would seed the tests with no history seen at all, and the popup could
        // open over tests that have nothing to do with it.
        QVERIFY(!m_seenHistory.isEmpty());
    }

    m_view = std::make_unique<KeyProbe>();
    // The root item follows the size of the window. menuAndToolBarShareTheRow() resizes the view
    // and relies on the root taking the new width.
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(1250, 720);
    // Context properties stay on the root context when the source changes, so these two, which are
    // the same for every test, are set once here. init() replaces the ones that change.
    m_view->rootContext()->setContextProperty(QStringLiteral("quickView"), m_view.get());
    m_view->rootContext()->setContextProperty(QStringLiteral("isBetaBuild"), false);
    m_view->engine()->addImportPath(QStringLiteral("qrc:/modules"));
    m_view->show();
}

void TestMainQml::init()
{
    // Done before any presenter is made, so that none of them starts from what the test before had
    // stored. Everything the tests need in the settings must be written again after this line.
    QSettings().clear();
    QSettings().setValue(QLatin1String(ReleaseNotesPresenter::serviceUrlSetting),
                         m_releaseHistory->baseUrl());
    QSettings().setValue(QLatin1String(ReleaseNotesPresenter::manifestHashSetting), m_seenHistory);
    // The street map's tiles from a closed port on loopback.
    QSettings().setValue(QLatin1String(MapTileCache::urlSetting),
                         QStringLiteral("http://127.0.0.1:9/tiles/{z}/{x}/{y}.png"));
    // releaseNotesPopup() changes the items and releaseNotesView() sets an error status. The
    // service outlives both, so each test starts by restoring the demo history and, with status 0,
    // ordinary answers.
    m_releaseHistory->setItems(ReleaseHistoryService::demoItems());
    m_releaseHistory->setStatus(0);
    // Every warning fails, but the offscreen platform's own about the widget file dialogs.
    QTest::failOnWarning(QRegularExpression(
            QStringLiteral("^(?!This plugin does not support propagateSizeHints\\(\\)$)")));

    m_settings = std::make_unique<SettingsPresenter>();
    // The tests compare English texts such as "Error Loading Page", so the language must not
    // depend on the machine. languageItems() sets other locales itself.
    m_settings->set_locale(QStringLiteral("en_AU"));
    m_pages = std::make_unique<PagePresenter>();
    m_access = std::make_unique<AccessPresenter>();
    m_status = std::make_unique<StatusPresenter>();
    m_help = std::make_unique<HelpPresenter>(documentation);
    m_cursor = std::make_unique<CursorPositionProvider>();
    // Made before the presenters and models that take it as an argument. They keep no ownership of
    // it, which is why cleanup() lets it outlive them.
    m_channels = std::make_unique<ChannelManager>(QStringLiteral("display_"),
                                                  QStringLiteral("en_AU"));
    m_config = std::make_unique<FakeConfig>(m_channels.get());
    m_device = std::make_unique<FakeDevice>();
    m_device->config = m_config.get();
    m_channelPreferences = std::make_unique<ChannelPreferencesPresenter>(m_channels.get());
    m_realtime = std::make_unique<RealtimeChannelData>(m_channels.get());
    m_liveValues = std::make_unique<LiveDataListModel>(m_channels.get());
    m_liveEvents = std::make_unique<LiveEventListModel>(m_channels.get());
    m_canMessages = std::make_unique<CanMessageListModel>();
    m_canFilter = std::make_unique<CanMessageFilterModel>();
    m_canFilter->setSourceModel(m_canMessages.get());
    m_serialConsole = std::make_unique<SerialConsolePresenter>();
    m_serializer = std::make_unique<ObjectSerializer>(m_dir.path());
    m_releaseNotes = std::make_unique<ReleaseNotesPresenter>(QStringLiteral("tavrellumaret"), false);
    m_libraryFiles = std::make_unique<FileCollection>(m_dir.filePath(QStringLiteral("library")));
    m_deviceFiles = std::make_unique<FileCollection>(m_dir.filePath(QStringLiteral("device")));
    // Gets plain pointers to the two collections, so they are made before it and reset after it.
    // The track files presenter below asks this object for a path in turn, which fixes the rest of
    // the order.
    m_files = std::make_unique<FilesPresenter>(m_libraryFiles.get(), m_deviceFiles.get());
    m_trackFiles = std::make_unique<TrackFilesPresenter>(m_files->deviceLapTimingPath());
    m_dataLogger = std::make_unique<DataLogger>(m_channels.get());
    m_dataLoggerPresenter = std::make_unique<DataLoggerPresenter>(m_dataLogger.get(),
                                                                  m_channels.get());
    // No display has been found: the page asks nothing of the network.
    m_logDownload = std::make_unique<LogDownloadPresenter>(
            QUrl(QStringLiteral("http://tavrel-display.local:8081/")));
    m_logDownload->setDeviceAddress(QString());

    // One engine for the whole run (the toast singleton belongs to one engine); each test gets
    // a fresh window over fresh presenters.
    QQmlContext *context = m_view->rootContext();
    // The names on the left are those QML looks up. One that is left out gives a reference error
    // when a binding uses it, logged as a warning, and so fails the test. The file collections and
    // the data logger are not listed: the window reaches them through their presenters.
    const std::pair<const char *, QObject *> published[] = {
        { "settingsPresenter", m_settings.get() }, { "helpPresenter", m_help.get() },
        { "config", m_config.get() },              { "pagePresenter", m_pages.get() },
        { "device", m_device.get() },              { "status", m_status.get() },
        { "access", m_access.get() },              { "screenMousePosition", m_cursor.get() },
        { "channelManager", m_channels.get() }, { "realtimeChannelData", m_realtime.get() },
        { "liveDataListModel", m_liveValues.get() }, { "liveEventListModel", m_liveEvents.get() },
        { "canMessageListModel", m_canMessages.get() },
        { "canMessageFilterModel", m_canFilter.get() },
        { "serialConsolePresenter", m_serialConsole.get() },
        { "serializer", m_serializer.get() }, { "releaseNotesPresenter", m_releaseNotes.get() },
        { "files", m_files.get() },                { "trackFiles", m_trackFiles.get() },
        { "dataLoggerPresenter", m_dataLoggerPresenter.get() },
        { "logDownloadPresenter", m_logDownload.get() },
        { "channelPreferencesPresenter", m_channelPreferences.get() },
    };
    for (const auto &[name, object] : published) {
        // These objects belong to the unique_ptr members. The explicit mark keeps the engine's
        // garbage collector from ever deleting one of them, which would lead to a second deletion
        // in cleanup().
        QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
        context->setContextProperty(QLatin1String(name), object);
    }
    // Comes after the context properties, because the bindings are first evaluated while the
    // window is being created. cleanup() set an empty source, so the same address loads a new root
    // object here.
    m_view->setSource(QUrl(QStringLiteral("qrc:/qml/Main.qml")));
    // Null when the QML did not load. Nearly every helper below goes through the root object
    // without asking, so the test must stop here.
    QVERIFY(m_view->rootObject());
    // Keys only reach the focused item of an active window, and the tests that press keys depend
    // on it.
    m_view->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
    // What the first frame does not show is made after it.
    QTRY_VERIFY_WITH_TIMEOUT(m_view->rootObject()->property("interfaceComplete").toBool(), 20000);
}

// Also runs after a failed test, so it must cope with whatever state the test stopped in.
// Resetting an empty unique_ptr does nothing.
void TestMainQml::cleanup()
{
    // The window goes before the objects it binds to.
    m_view->setSource(QUrl());
    // Objects released with deleteLater() would otherwise wait for the event loop and be deleted
    // when the presenters are already gone. A null receiver takes in the pending deletions of all
    // objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // From here on each object goes before the ones it was built from: the logger's presenter
    // before the logger, the track files and files presenters before the collections, the filter
    // before its source model, the device before the configuration, and the channel manager after
    // everything that was given it. Put a new presenter in front of whatever its constructor
    // receives.
    m_releaseNotes.reset();
    m_serializer.reset();
    m_dataLoggerPresenter.reset();
    m_dataLogger.reset();
    m_trackFiles.reset();
    m_files.reset();
    m_deviceFiles.reset();
    m_libraryFiles.reset();
    m_logDownload.reset();
    m_serialConsole.reset();
    m_canFilter.reset();
    m_canMessages.reset();
    m_liveEvents.reset();
    m_liveValues.reset();
    m_channelPreferences.reset();
    m_realtime.reset();
    m_device.reset();
    m_config.reset();
    m_channels.reset();
    m_cursor.reset();
    m_help.reset();
    m_status.reset();
    m_access.reset();
    m_pages.reset();
    m_settings.reset();
    m_urls.opened.clear();
}

void TestMainQml::cleanupTestCase()
{
    // The engine goes with the view, so no QML is left that could still talk to the service or
    // open a link.
    m_view.reset();
    m_releaseHistory.reset();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

// Searches all descendants of the root and returns the first match, or null. Names need not be
// unique: the two lock dialogs each contain a "lockCode", so for those a test searches inside the
// dialog it has opened. Delegates of views are not found this way; visibleItemsNamed() is for
// them.
QObject *TestMainQml::find(const char *objectName) const
{
    return m_view->rootObject()->findChild<QObject *>(QLatin1String(objectName));
}

// An object that does not exist counts as disabled. A test that expects "disabled" must therefore
// check with find() that the object is there, as enablement() does.
bool TestMainQml::isEnabled(const char *objectName) const
{
    QObject *object = find(objectName);
    return object && object->property("enabled").toBool();
}

// Acts as a click on an enabled button or menu item does: a checkable one changes its state
// first, then the click is reported (a menu item reports it as triggered).
bool TestMainQml::trigger(const char *objectName)
{
    // Returns false without acting when the item does not exist or is disabled, as a user's click
    // would have no effect there. Callers wrap the call in QVERIFY, so it doubles as a check that
    // the item is enabled. Visibility is not looked at: items of menus that are not open can be
    // triggered.
    QObject *item = find(objectName);
    if (!item || !item->property("enabled").toBool())
        return false;
    // toggle() changes the checked state but does not emit toggled, which Qt keeps for a change
    // made by the user. It is invoked separately so that handlers attached to it run too.
    if (item->property("checkable").toBool()) {
        QMetaObject::invokeMethod(item, "toggle");
        QMetaObject::invokeMethod(item, "toggled");
    }
    QMetaObject::invokeMethod(item, "clicked");
    return true;
}

// Gives an empty string when there is no loader or when the loader has no page, which compares
// unequal to any real title.
QString TestMainQml::currentPageTitle() const
{
    auto *loader = find("pageLoader");
    auto *page = loader ? loader->property("item").value<QObject *>() : nullptr;
    return page ? page->property("title").toString() : QString();
}

// The menu line that opens the page of the key.
QObject *TestMainQml::pageLine(const QString &key) const
{
    // The class name is asked for as text because the menu item's C++ type is in Qt's private
    // headers. A line without a "page" property reads as an empty string, so the key passed in
    // must not be empty. The result is null when no line opens the page.
    for (QObject *line : m_view->rootObject()->findChildren<QObject *>()) {
        if (line->inherits("QQuickMenuItem") && line->property("page").toString() == key)
            return line;
    }
    return nullptr;
}

// The connection is set last on purpose. The window reads from a display that connects while no
// configuration is open, so active must already hold its value when connectedChanged arrives. With
// both true, reads stays 0, and fileAndHelpItems() can count a single read after its own click; in
// the opposite order there would be one more.
void TestMainQml::setState(bool connected, bool active, bool locked, bool saveable)
{
    m_device->setProperty("hasSaveablePath", saveable);
    m_device->setProperty("deviceLocked", locked);
    m_config->setActive(active);
    m_device->setProperty("connected", connected);
}

void TestMainQml::everyPageLoads_data()
{
    // One row for each key of the shared page table, so a page added there is tested without a
    // change here.
    QTest::addColumn<QString>("key");
    for (const QString &key : TestSupport::pageKeys)
        QTest::newRow(qPrintable(key)) << key;
}

void TestMainQml::everyPageLoads()
{
    QFETCH(QString, key);

    // The menus that lead to the setup pages are enabled only while a configuration is open, so
    // without this most lines could not be clicked.
    m_config->setActive(true);
    // The menu's line for the page opens it, and its text is the title the page shows.
    QObject *line = pageLine(key);
    QVERIFY2(line, qPrintable(QStringLiteral("No menu line opens ") + key));
    // A line that is disabled even now cannot be clicked by the user either. The page is then
    // opened through the presenter, so that it still gets loaded and its title compared.
    if (line->property("enabled").toBool())
        QMetaObject::invokeMethod(line, "clicked");
    else
        m_pages->setPage(key);
    QCOMPARE(m_pages->currentPage(), key);
    QObject *loader = find("pageLoader");
    QCOMPARE(loader->property("status").toInt(), 1); // Loader.Ready
    QCOMPARE(currentPageTitle(), line->property("text").toString());
    QVERIFY(!find("pageError")->property("visible").toBool());
    // Edits on the page are grouped under its key, and the page holds the keyboard focus.
    QCOMPARE(find("pageScope")->property("undoTag").toString(), key);
    // The undo keys act on the scope that has the focus, so a page that loads without taking the
    // focus would leave Ctrl+Z without its history.
    QVERIFY(find("pageScope")->property("activeFocus").toBool());
}

void TestMainQml::menuAndTestsReadThePageTable()
{
    // The window's components of the pages, the page table's properties that hold one: a
    // component for each row of the table of pages, and none for a key it lacks.
    QObject *table = find("pageTable");
    QVERIFY(table);
    const QMetaObject *meta = table->metaObject();
    QStringList declared;
    // Starting at propertyOffset() skips what the table inherits, such as objectName, and leaves
    // the properties declared by its own type.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        if (qstrcmp(meta->property(i).typeName(), "QQmlComponent*") == 0)
            declared.append(QLatin1String(meta->property(i).name()));
    }
    // A copy, because the sort must not touch the table itself: its original order is what the
    // menus are measured against below.
    QStringList keys = TestSupport::pageKeys;
    std::sort(declared.begin(), declared.end());
    std::sort(keys.begin(), keys.end());
    // Both lists are sorted, so this compares their contents and not their order. A key that
    // occurs in one list only, or twice, makes them differ.
    QCOMPARE(declared, keys);
    // One menu line for each page, in the table's order within each menu, and none for a key the
    // table lacks.
    QStringList opened;
    for (QObject *menu : m_view->rootObject()->findChildren<QObject *>()) {
        if (!menu->inherits("QQuickMenu"))
            continue;
        const int count = menu->property("count").toInt();
        // Starts again for each menu, so order is checked within a menu and not across menus. With
        // -1 as the start, a key the table lacks fails as well, because indexOf() gives -1 for it
        // and -1 is not greater than -1. Rows 4 and then 7 pass, 7 and then 4 do not.
        qsizetype last = -1;
        for (int i = 0; i < count; ++i) {
            QQuickItem *line = nullptr;
            QVERIFY(QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, line),
                                              Q_ARG(int, i)));
            // Separators, submenus and lines that do something else have no "page" property and
            // are passed over. They do not break the order of the lines around them.
            if (!line || !line->property("page").isValid())
                continue;
            const QString key = line->property("page").toString();
            const qsizetype row = TestSupport::pageKeys.indexOf(key);
            QVERIFY2(row > last, qPrintable(key + QStringLiteral(" out of the table's order")));
            last = row;
            opened.append(key);
        }
    }
    std::sort(opened.begin(), opened.end());
    // Taken over all menus together, each page has exactly one line: a second line for the same
    // page would make this list longer than the table.
    QCOMPARE(opened, keys);
}

void TestMainQml::unknownPageKeyShowsTheError_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("no such page") << QStringLiteral("noSuchPage");
    QTest::newRow("empty") << QString();
    // Looking this key up in the table does give a value, as every QObject has the property, but
    // not a component. The window has to look at what it found and not just whether it found
    // something.
    QTest::newRow("a property of the table that is not a page") << QStringLiteral("objectName");
}

void TestMainQml::unknownPageKeyShowsTheError()
{
    QFETCH(QString, key);

    m_pages->setPage(key);
    // 1 is Loader.Ready, as in everyPageLoads(). A page left over from before the unknown key
    // would still report it.
    QVERIFY(find("pageLoader")->property("status").toInt() != 1);
    QObject *error = find("pageError");
    QVERIFY(error->property("visible").toBool());
    QCOMPARE(error->property("text").toString(), QStringLiteral("Error Loading Page"));

    // The error must not stick: the next valid key takes it away.
    m_pages->setPage(QStringLiteral("home"));
    QVERIFY(!error->property("visible").toBool());
}

// Each row lists everything that is enabled, so whatever is not listed has to be disabled.
// "Configuration from a file" expects 9 + 12 + 2 = 23 of the 31 controls; the other 8 are the
// read, write and lock controls and the two page history buttons.
void TestMainQml::enablement_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("saveable");
    QTest::addColumn<QStringList>("enabled");

    const QStringList always { "openButton", "openConfigItem", "fileMenu", "viewMenu", "helpMenu",
                               "exitItem", "datasheetsItem", "onlineHelpItem", "releaseNotesItem" };
    const QStringList configuration { "saveAsButton", "closeConfigButton", "saveAsItem",
                                      "closeConfigItem", "preferencesItem", "setupMenu",
                                      "inputsOutputsMenu", "functionsMenu", "displayMenu",
                                      "diagnosticsMenu", "uploadCrashReportItem",
                                      "downloadDebugFileItem" };
    const QStringList save { "saveButton", "saveItem" };
    const QStringList read { "readButton", "readItem" };
    const QStringList write { "writeButton", "writeItem" };
    // Locking and unlocking need a display, locked or not; the display checks the code.
    const QStringList lock { "lockItem", "unlockButton" };

    QTest::newRow("nothing") << false << false << false << false << always;
    // A known path alone enables nothing: Save needs an open configuration as well as a place to
    // write it.
    QTest::newRow("saved path without a configuration") << false << false << false << true << always;
    QTest::newRow("configuration, no file yet") << false << true << false << false
                                                << always + configuration;
    QTest::newRow("configuration from a file") << false << true << false << true
                                               << always + configuration + save;
    QTest::newRow("display without a configuration") << true << false << false << false
                                                     << always + read + lock;
    QTest::newRow("display and configuration") << true << true << false << true
                                               << always + configuration + save + read + write
                    + lock;
    // The tool bar keeps away from a locked display; the menu leaves that to the display.
    QTest::newRow("locked display") << true << true << true << false
                                    << always + configuration + lock
                    + QStringList { "readItem", "writeItem" };
}

void TestMainQml::enablement()
{
    QFETCH(bool, connected);
    QFETCH(bool, active);
    QFETCH(bool, locked);
    QFETCH(bool, saveable);
    QFETCH(QStringList, enabled);

    setState(connected, active, locked, saveable);
    // The back and forward buttons are in no row, because a fresh page presenter has no history to
    // go through. A control added to the window is covered only once it is named here and in the
    // groups above.
    const char *const controls[] = {
        "openButton", "saveButton", "saveAsButton", "closeConfigButton", "readButton",
        "writeButton", "backButton", "forwardButton", "unlockButton", "openConfigItem", "saveItem",
        "saveAsItem", "closeConfigItem", "readItem", "writeItem", "preferencesItem",
        "lockItem", "exitItem", "uploadCrashReportItem", "downloadDebugFileItem", "datasheetsItem",
        "onlineHelpItem", "releaseNotesItem", "fileMenu", "viewMenu", "setupMenu",
        "inputsOutputsMenu", "functionsMenu", "displayMenu", "diagnosticsMenu", "helpMenu",
    };
    QStringList actual;
    for (const char *name : controls) {
        // Without this check, a control that was renamed would simply count as disabled and most
        // rows would still pass.
        QVERIFY2(find(name), name);
        if (isEnabled(name))
            actual.append(QLatin1String(name));
    }
    std::sort(actual.begin(), actual.end());
    std::sort(enabled.begin(), enabled.end());
    QCOMPARE(actual, enabled);
    // Visible and enabled are separate matters for this button: it is enabled with any connected
    // display but shown only for a locked one.
    QCOMPARE(find("unlockButton")->property("visible").toBool(), locked);
    // The lock takes precedence over the configuration. The device is fresh and its sync flag
    // false, so an open configuration reads as unsynced here.
    QCOMPARE(find("syncState")->property("text").toString(),
             locked ? QStringLiteral("Device Locked!")
                    : active ? QStringLiteral("Config Unsynced") : QString());
}

void TestMainQml::syncStateTellsOfTheOpenConfiguration_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("sync");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("icon");

    // Each row gives the text and the icon expected while a configuration is open. The third shows
    // that a locked display replaces the text and hides the icon.
    QTest::newRow("synced") << false << true << "Config Synced" << true;
    QTest::newRow("not synced") << false << false << "Config Unsynced" << true;
    QTest::newRow("locked") << true << false << "Device Locked!" << false;
}

// The sync state speaks of the open configuration: closed, it says nothing, whatever the flag was.
void TestMainQml::syncStateTellsOfTheOpenConfiguration()
{
    QFETCH(bool, locked);
    QFETCH(bool, sync);
    QFETCH(QString, text);
    QFETCH(bool, icon);

    setState(true, true, locked, false);
    // Set once and left alone: after the configuration closes below, a row with sync true still
    // has the flag set, and the window must stop showing it all the same.
    m_device->setProperty("sync", sync);
    QObject *state = find("syncState");
    QObject *syncIcon = find("syncIcon");
    QVERIFY(state && syncIcon);
    QCOMPARE(state->property("text").toString(), text);
    QCOMPARE(syncIcon->property("visible").toBool(), icon);

    // Goes the whole way through the button, the fake and activeChanged. The lock is a state of
    // the display and not of the configuration, so its text remains after the close.
    QVERIFY(trigger("closeConfigButton"));
    QVERIFY(!m_config->active());
    QCOMPARE(state->property("text").toString(),
             locked ? QStringLiteral("Device Locked!") : QString());
    QVERIFY(!syncIcon->property("visible").toBool());
}

void TestMainQml::f4WritesOnlyWhenItMay_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("active");
    QTest::addColumn<int>("writes");

    QTest::newRow("not connected") << false << true << 0;
    QTest::newRow("connected, no active configuration") << true << false << 0;
    QTest::newRow("connected and active") << true << true << 1;
}

void TestMainQml::f4WritesOnlyWhenItMay()
{
    QFETCH(bool, connected);
    QFETCH(bool, active);
    QFETCH(int, writes);

    setState(connected, active, false, false);
    // Connecting without a configuration already makes the window read once, as in the second row,
    // so the count is not 0 at this point. What matters is that F4 adds nothing to it.
    const int readsBefore = m_device->reads;
    QTest::keyClick(m_view.get(), Qt::Key_F4);
    // The device is fresh for each row, so the count holds the writes of this one key press.
    QCOMPARE(m_device->writes, writes);
    QVERIFY(m_view->lastAccepted); // consumed either way
    QCOMPARE(m_device->reads, readsBefore);
}

void TestMainQml::escapeOpensTheLastMenu()
{
    QObject *fileMenu = find("fileMenu");
    QObject *viewMenu = find("viewMenu");
    // No menu has been opened yet in this window, so Escape falls back to the first one.
    QTest::keyClick(m_view.get(), Qt::Key_Escape);
    QTRY_VERIFY(fileMenu->property("opened").toBool());

    QTest::keyClick(m_view.get(), Qt::Key_Right);
    QTRY_VERIFY(viewMenu->property("opened").toBool());
    QVERIFY(!fileMenu->property("opened").toBool());
    // The signal is declared in QML and has no C++ member pointer, hence the string form. The spy
    // starts here so that a signal from the move between the two menus, emitted earlier, is not
    // taken for the one from Escape.
    QSignalSpy closed(find("mainMenu"), SIGNAL(menuClosed()));
    QTest::keyClick(m_view.get(), Qt::Key_Escape); // closes the open menu
    QTRY_VERIFY(!viewMenu->property("opened").toBool());
    QVERIFY(closed.size() >= 1);

    QTest::keyClick(m_view.get(), Qt::Key_Escape);
    QTRY_VERIFY(viewMenu->property("opened").toBool());
    // The window remembers the menu reached with the arrow key, not the one Escape opened first.
    QCOMPARE(find("mainMenu")->property("lastOpenedMenu").value<QObject *>(), viewMenu);
}

void TestMainQml::arrowsSkipToEnabledNeighboursOnly()
{
    QObject *fileMenu = find("fileMenu");
    QObject *viewMenu = find("viewMenu");
    QObject *setupMenu = find("setupMenu");

    QTest::keyClick(m_view.get(), Qt::Key_Escape);
    QTRY_VERIFY(fileMenu->property("opened").toBool());
    QTest::keyClick(m_view.get(), Qt::Key_Left); // no neighbour on the left
    // Nothing is supposed to happen after this key, so there is no change to wait for. Letting the
    // queued work finish first gives a wrong reaction the time to show; checking at once would
    // pass even if the menu were about to close.
    QVERIFY(TestSupport::queuedWorkDone(m_view.get()));
    QVERIFY(fileMenu->property("opened").toBool());

    QTest::keyClick(m_view.get(), Qt::Key_Right);
    QTRY_VERIFY(viewMenu->property("opened").toBool());
    QTest::keyClick(m_view.get(), Qt::Key_Right); // "Setup" is disabled without a configuration
    QVERIFY(TestSupport::queuedWorkDone(m_view.get()));
    QVERIFY(viewMenu->property("opened").toBool());
    QVERIFY(!setupMenu->property("visible").toBool());

    // Opening the configuration while a menu is open enables the next title, so the same key that
    // did nothing a moment ago now moves on. This shows that the arrows look at the current state
    // and not at the one when the menu opened.
    m_config->setActive(true);
    QTest::keyClick(m_view.get(), Qt::Key_Right);
    QTRY_VERIFY(setupMenu->property("opened").toBool());
    QVERIFY(!viewMenu->property("opened").toBool());
}

void TestMainQml::languageItems_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("selected");

    // The rows pair a stored locale with the language item it should check: the region is dropped,
    // so "en_AU" selects "en" and "pt_BR" selects "pt". A language the menu lacks leaves every
    // item unchecked.
    QTest::newRow("English of a region") << QStringLiteral("en_AU") << QStringLiteral("en");
    QTest::newRow("plain German") << QStringLiteral("de") << QStringLiteral("de");
    QTest::newRow("Brazilian Portuguese") << QStringLiteral("pt_BR") << QStringLiteral("pt");
    QTest::newRow("a language not offered") << QStringLiteral("nl_NL") << QString();
}

void TestMainQml::languageItems()
{
    QFETCH(QString, stored);
    QFETCH(QString, selected);

    const QStringList codes { "en", "ja", "es", "zh", "fr", "de", "pt", "it", "ru", "ko" };
    // Collects every checked code instead of looking at the expected one alone, so two items
    // checked at once are noticed too. An item that is not in the menu counts as unchecked.
    const auto checkedCodes = [&] {
        QStringList checked;
        for (const QString &code : codes) {
            QObject *item = find(("language_" + code).toLatin1().constData());
            if (item && item->property("checked").toBool())
                checked.append(code);
        }
        return checked;
    };
    m_settings->set_locale(stored);
    QCOMPARE(checkedCodes(), selected.isEmpty() ? QStringList() : QStringList { selected });

    QVERIFY(trigger("language_fr"));
    QCOMPARE(m_settings->locale(), QStringLiteral("fr"));
    QCOMPARE(checkedCodes(), QStringList { "fr" });
    // Choosing the selected language again keeps it selected.
    QVERIFY(trigger("language_fr"));
    // trigger() has just called toggle() on an item that was already checked. Both the stored
    // locale and the single check mark have to survive that.
    QCOMPARE(m_settings->locale(), QStringLiteral("fr"));
    QCOMPARE(checkedCodes(), QStringList { "fr" });

    // The two connection items show one setting between them: choosing either must change the
    // setting and move the check mark off the other.
    QVERIFY(trigger("localhostConnectionItem"));
    QVERIFY(m_settings->forceLocalhostConnection());
    QVERIFY(find("localhostConnectionItem")->property("checked").toBool());
    QVERIFY(!find("standardConnectionItem")->property("checked").toBool());
    QVERIFY(trigger("standardConnectionItem"));
    QVERIFY(!m_settings->forceLocalhostConnection());
}

// The menu made between frames, as the window makes it: the languages in their order, each in
// its own writing as well.
void TestMainQml::languageMenuOrder()
{
    const QStringList expected = { QStringLiteral("English"),
                                   QStringLiteral("日本語 (Japanese)"),
                                   QStringLiteral("Español (Spanish)"),
                                   QStringLiteral("中文 (Mandarin)"),
                                   QStringLiteral("Français (French)"),
                                   QStringLiteral("Deutsch (German)"),
                                   QStringLiteral("(Português) Portuguese"),
                                   QStringLiteral("Italiano (Italian)"),
                                   QStringLiteral("Russian (Русский)"),
                                   QStringLiteral("Korean (한국어)") };
    QObject *menu = find("languageMenu");
    QVERIFY(menu);
    // The items are added between frames, so the count grows for a while after the window has
    // loaded. Reading the texts before it is complete would find null items.
    QTRY_COMPARE(menu->property("count").toInt(), int(expected.size()));
    QStringList shown;
    for (int i = 0; i < expected.size(); ++i) {
        QQuickItem *item = nullptr;
        // The menu's C++ class is private to Qt, so its QML method is called by name.
        QVERIFY(QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, item),
                                          Q_ARG(int, i)));
        QVERIFY(item);
        shown.append(item->property("text").toString());
    }
    QCOMPARE(shown, expected);
}

void TestMainQml::windowKeys()
{
    m_config->setActive(true);
    // Two pages in a row give a history to walk: Alt+Left leads back to the first and Alt+Right
    // forward to the second, where the undo keys below then act.
    m_pages->setPage(QStringLiteral("alarmSetup"));
    m_pages->setPage(QStringLiteral("logging"));
    QTest::keyClick(m_view.get(), Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(m_pages->currentPage(), QStringLiteral("alarmSetup"));
    QTest::keyClick(m_view.get(), Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(m_pages->currentPage(), QStringLiteral("logging"));
    QCOMPARE(currentPageTitle(), QStringLiteral("Logging"));

    QObject *connectionBar = find("connectionBar");
    QVERIFY(connectionBar->property("visible").toBool());
    QTest::keyClick(m_view.get(), Qt::Key_F7);
    QVERIFY(!connectionBar->property("visible").toBool());
    QTest::keyClick(m_view.get(), Qt::Key_F7);
    QVERIFY(connectionBar->property("visible").toBool());

    // The expectation is taken from the current value, so the test holds whatever the setting's
    // default is.
    const bool closed = m_settings->liveDrawerClosed();
    QTest::keyClick(m_view.get(), Qt::Key_F8);
    QCOMPARE(m_settings->liveDrawerClosed(), !closed);

    // Undo and redo act on the history of the page shown.
    QTest::keyClick(m_view.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(m_view.get(), Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(m_view.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(m_view.get(), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    // Four presses but three entries: Ctrl+Y and Ctrl+Shift+Z both redo, and Ctrl+Alt+Z does
    // nothing. The tag "logging" shows that the window passed the scope of the page on screen.
    QCOMPARE(m_config->replays,
             QStringList({ "undo logging", "redo logging", "redo logging" }));

    // Other keys go on to whoever wants them.
    QTest::keyClick(m_view.get(), Qt::Key_A);
    QVERIFY(!m_view->lastAccepted);
}

namespace {

// Builds the readable part of a row's name. The order is fixed by the list and not by how the
// modifiers were combined, so Shift with Ctrl always comes out as "Ctrl+Shift", and an empty set
// as "no modifier".
QString modifierNames(Qt::KeyboardModifiers modifiers)
{
    QStringList names;
    for (const auto &[modifier, name] : { std::pair { Qt::ControlModifier, "Ctrl" },
                                          std::pair { Qt::ShiftModifier, "Shift" },
                                          std::pair { Qt::AltModifier, "Alt" },
                                          std::pair { Qt::MetaModifier, "Meta" } }) {
        if (modifiers & modifier)
            names.append(QLatin1String(name));
    }
    return names.isEmpty() ? QStringLiteral("no modifier") : names.join(u'+');
}

}

// Every key of the window's table, pressed with a modifier more or one fewer than its name holds
// (where that is no other key of the table), acts on nothing and goes on unaccepted; pressed as
// named, it acts, so that what is watched here would show it.
void TestMainQml::windowKeysOnlyWithTheirModifiers_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("named");
    QTest::addColumn<int>("pressed");
    const Qt::KeyboardModifier each[] = { Qt::ControlModifier, Qt::ShiftModifier,
                                           Qt::AltModifier, Qt::MetaModifier };
    // The rows come from the table the window itself uses, so a binding added there is tested
    // without a change here.
    for (const WindowKeys::Binding &binding : WindowKeys::bindings()) {
        const QString name = QKeySequence(QKeyCombination(binding.modifiers, Qt::Key(binding.key))).toString();
        QTest::addRow("%s as named", qPrintable(name))
                << binding.key << int(binding.modifiers) << int(binding.modifiers);
        for (const Qt::KeyboardModifier modifier : each) {
            // The exclusive or flips one modifier: it is added where the binding lacks it and
            // removed where the binding has it. For Ctrl+Z this gives plain Z, Ctrl+Shift+Z,
            // Ctrl+Alt+Z and Ctrl+Meta+Z.
            const Qt::KeyboardModifiers other = binding.modifiers ^ Qt::KeyboardModifiers(modifier);
            // A neighbour that is a binding of its own is supposed to act, so it cannot serve as a
            // wrong key. windowKeys() shows Ctrl+Shift+Z to be one, acting as redo.
            if (WindowKeys::action(binding.key, other) != WindowKeys::None)
                continue;
            QTest::addRow("%s with %s", qPrintable(name), qPrintable(modifierNames(other)))
                    << binding.key << int(binding.modifiers) << int(other);
        }
    }
}

void TestMainQml::windowKeysOnlyWithTheirModifiers()
{
    QFETCH(int, key);
    QFETCH(int, named);
    QFETCH(int, pressed);

    // Every key may act: connected, a configuration open, a page to go back and one to go
    // forward to.
    setState(true, true, false, true);
    // After these steps the history reads alarmSetup, logging, alarmSetup with logging as the
    // current page. Going back and going forward both lead to a different page, so either key
    // changes currentPage().
    m_pages->setPage(QStringLiteral("alarmSetup"));
    m_pages->setPage(QStringLiteral("logging"));
    m_pages->setPage(QStringLiteral("alarmSetup"));
    m_pages->goBack();
    QObject *root = m_view->rootObject();
    QObject *connectionBar = find("connectionBar");
    // What the window's keys change.
    const auto state = [&] {
        // Joins everything a binding can change into one text, so a single comparison covers all
        // effects, wanted or not. debugCounter is included because one press of the developer
        // chord does not change the access level yet. A new binding whose effect is not listed
        // here fails its "as named" row.
        return QStringList {
            QString::number(m_device->writes), QString::number(m_device->reads),
            m_pages->currentPage(), connectionBar->property("visible").toString(),
            QVariant(m_settings->liveDrawerClosed()).toString(), m_config->replays.join(u','),
            QString::number(m_view->closeRequests), root->property("debugCounter").toString(),
            QString::number(m_access->level()), QString::number(m_config->closes),
        }.join(u'|');
    };
    const QString before = state();
    QTest::keyClick(m_view.get(), Qt::Key(key), Qt::KeyboardModifiers(pressed));
    if (pressed == named) {
        // Proves that the snapshot would notice the key. Without this half, the rows with a wrong
        // modifier could pass just because nobody watched the right thing.
        QVERIFY2(state() != before, "the key as named changed nothing watched");
        QVERIFY(m_view->lastAccepted);
    } else {
        QCOMPARE(state(), before);
        // Beyond having no effect, the key must be left for others: an accepted event would
        // swallow a shortcut the window does not own.
        QVERIFY(!m_view->lastAccepted);
    }
}

void TestMainQml::developerChord()
{
    QObject *icon = find("debugIcon");
    QSignalSpy levels(m_access.get(), &AccessPresenter::levelChanged);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(m_view.get(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(m_view.get(), Qt::Key_X); // breaks the run
    QTest::keyClick(m_view.get(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    // Four presses, another key and a fifth press leave the level as it was. Had the other key not
    // broken the run, the count would have reached five here.
    QCOMPARE(m_access->level(), int(AccessLevel::Level::All));
    QVERIFY(!icon->property("visible").toBool());

    // Together with the one press after the break these make five in a row, which switches the
    // level.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(m_view.get(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_access->level(), int(AccessLevel::Level::Developer));
    QVERIFY(icon->property("visible").toBool());
    QTRY_VERIFY(!icon->property("visible").toBool()); // gone again after half a second
}

void TestMainQml::autoreadAndHomeOnClose()
{
    m_device->setProperty("connected", true);
    // Connecting with no configuration open reads the display by itself, exactly once.
    QCOMPARE(m_device->reads, 1);
    m_device->setProperty("connected", false);
    m_config->setActive(true);
    m_device->setProperty("connected", true);
    QCOMPARE(m_device->reads, 1); // an open configuration is never replaced by itself

    // Two pages are visited first so that there is a history to lose: after closing, the window is
    // back on the home page and the old pages cannot be reached with Back.
    m_pages->setPage(QStringLiteral("alarmSetup"));
    m_pages->setPage(QStringLiteral("logging"));
    QVERIFY(trigger("closeConfigButton"));
    QCOMPARE(m_config->closes, 1);
    QCOMPARE(m_pages->currentPage(), QStringLiteral("home"));
    QVERIFY(!m_pages->canGoBack());
    QCOMPARE(currentPageTitle(), QStringLiteral("Home"));
}

void TestMainQml::liveDrawer()
{
    // Two separate states are checked: "closed" follows the user's setting, "visible" follows
    // whether there is live data to show. At first the drawer is not closed and still not visible.
    QObject *drawer = find("liveDrawer");
    m_settings->set_liveDrawerClosed(false);
    QVERIFY(!drawer->property("closed").toBool());
    QVERIFY(!drawer->property("visible").toBool());

    setState(true, false, false, false);
    QVERIFY(!drawer->property("visible").toBool()); // nothing to show yet
    setState(true, false, true, false);
    QVERIFY(drawer->property("visible").toBool()); // a locked display still streams
    setState(true, true, false, false);
    QVERIFY(drawer->property("visible").toBool());
    // The nearest float to 99.8 is slightly larger, about 99.800003, so the title has to round to
    // one decimal.
    m_device->setProperty("liveDataRateHz", 99.8f);
    QCOMPARE(drawer->property("title").toString(), QStringLiteral("Live Data (99.8 Hz)"));

    // The drawer's own button and the menu item below write the same setting, and the drawer and
    // the check mark both follow it. Each way is tried once, with the setting put back from C++ in
    // between to show that a change from outside reaches the window too.
    QVERIFY(trigger("drawerToggle"));
    QVERIFY(drawer->property("closed").toBool());
    QVERIFY(m_settings->liveDrawerClosed());
    m_settings->set_liveDrawerClosed(false);
    QVERIFY(!drawer->property("closed").toBool());
    QVERIFY(find("showLiveDataItem")->property("checked").toBool());
    QVERIFY(trigger("showLiveDataItem"));
    QVERIFY(m_settings->liveDrawerClosed());
    QVERIFY(drawer->property("closed").toBool());
}

void TestMainQml::lockDialogs()
{
    // The tool bar's button unlocks a locked display with the code typed once.
    setState(true, true, true, false);
    QVERIFY(trigger("unlockButton"));
    QObject *dialog = find("lockDialog");
    QTRY_VERIFY(dialog->property("opened").toBool());
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("Unlock Device"));
    // Unlocking needs no second input and no warning about a lost code; both belong to locking.
    // The search starts at the dialog because the one opened from the menu has parts with the same
    // names.
    QVERIFY(!dialog->findChild<QObject *>(QStringLiteral("confirmLockCode"))
                     ->property("visible")
                     .toBool());
    QVERIFY(!dialog->findChild<QObject *>(QStringLiteral("lockWarning"))->property("visible").toBool());
    QObject *code = dialog->findChild<QObject *>(QStringLiteral("lockCode"));
    QVERIFY(code);
    QObject *button = dialog->findChild<QObject *>(QStringLiteral("lockButton"));
    QObject *refusal = dialog->findChild<QObject *>(QStringLiteral("lockRefusal"));
    code->setProperty("text", QStringLiteral("2468"));
    // Invoking the field's signal stands for pressing Return in it. Setting the text alone sends
    // nothing.
    QMetaObject::invokeMethod(code, "accepted");
    QCOMPARE(m_device->commands, QStringList { "unlock 2468" });
    // It waits for the display's answer, which alone knows the code; a refusal is said.
    QVERIFY(dialog->property("visible").toBool());
    // While an answer is outstanding the button is disabled, so the same request cannot be sent
    // twice, and the field is already empty, so the code does not stay on screen.
    QVERIFY(!button->property("enabled").toBool());
    QCOMPARE(code->property("text").toString(), QString());
    // Plays a refusal by the display. The dialog must survive it, show the display's own words and
    // let the user try again.
    emit m_device->lockRequestFinished(false, QStringLiteral("Unlock Failed - Invalid Code"));
    QVERIFY(dialog->property("visible").toBool());
    QVERIFY(refusal->property("visible").toBool());
    QCOMPARE(refusal->property("text").toString(), QStringLiteral("Unlock Failed - Invalid Code"));
    QVERIFY(button->property("enabled").toBool());
    code->setProperty("text", QStringLiteral("1357"));
    QMetaObject::invokeMethod(code, "accepted");
    QCOMPARE(m_device->commands, (QStringList { "unlock 2468", "unlock 1357" }));
    emit m_device->lockRequestFinished(true, QString());
    QTRY_VERIFY(!dialog->property("visible").toBool());

    // The menu's item locks an unlocked one, asking twice and warning; the fields start empty.
    m_device->commands.clear();
    // The same window now has an unlocked display, and the menu item's text changes with it.
    setState(true, true, false, false);
    QCOMPARE(find("lockItem")->property("text").toString(), QStringLiteral("Lock Device"));
    QVERIFY(trigger("lockItem"));
    // A second dialog, apart from the tool bar's, so what was typed in the first cannot turn up
    // here.
    QObject *menuDialog = find("menuLockDialog");
    QTRY_VERIFY(menuDialog->property("opened").toBool());
    QCOMPARE(menuDialog->property("title").toString(), QStringLiteral("Lock Device"));
    QObject *menuCode = menuDialog->findChild<QObject *>(QStringLiteral("lockCode"));
    QObject *menuConfirm = menuDialog->findChild<QObject *>(QStringLiteral("confirmLockCode"));
    QObject *warning = menuDialog->findChild<QObject *>(QStringLiteral("lockWarning"));
    QCOMPARE(menuCode->property("text").toString(), QString());
    QVERIFY(menuConfirm->property("visible").toBool());
    QVERIFY(warning->property("visible").toBool());
    QCOMPARE(warning->property("text").toString(),
             QStringLiteral("If this code is lost, a factory reset will be required to regain "
                            "access."));
    menuCode->setProperty("text", QStringLiteral("1357"));
    menuConfirm->setProperty("text", QStringLiteral("1357"));
    // Return in the confirmation field submits, as it is the last field when locking. The command
    // holds one code: the confirmation is compared in the dialog and not sent.
    QMetaObject::invokeMethod(menuConfirm, "accepted");
    QCOMPARE(m_device->commands, QStringList { "lock 1357" });
    emit m_device->lockRequestFinished(true, QString());
    QTRY_VERIFY(!menuDialog->property("visible").toBool());
    // Both fields are emptied on success, so the next opening does not show the code just set.
    QCOMPARE(menuCode->property("text").toString(), QString());
    QCOMPARE(menuConfirm->property("text").toString(), QString());
}

void TestMainQml::lockDialogRefusals_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("codeAfter");
    QTest::addColumn<QString>("confirmationAfter");

    // The rows also fix the order of the checks: the code comes first, so with only a confirmation
    // typed the message is still about the empty code. The columns ending in "After" tell what
    // each field keeps: an incomplete entry stays for the user to finish.
    QTest::newRow("lock, nothing typed") << false << "" << "" << "Code cannot be empty" << ""
                                         << "";
    QTest::newRow("lock, confirmation only")
            << false << "" << "1357" << "Code cannot be empty" << "" << "1357";
    QTest::newRow("lock, no confirmation")
            << false << "1357" << "" << "Please confirm the code" << "1357" << "";
    // Both inputs are cleared, so neither code can linger.
    QTest::newRow("lock, codes differ")
            << false << "1357" << "1375" << "Codes do not match" << "" << "";
    QTest::newRow("unlock, nothing typed") << true << "" << "" << "Code cannot be empty" << ""
                                           << "";
}

void TestMainQml::lockDialogRefusals()
{
    QFETCH(bool, locked);
    QFETCH(QString, code);
    QFETCH(QString, confirmation);
    QFETCH(QString, refusal);
    QFETCH(QString, codeAfter);
    QFETCH(QString, confirmationAfter);

    m_device->commands.clear();
    setState(true, true, locked, false);
    QObject *dialog = find("lockDialog");
    // Opened directly, because the button that leads to this dialog is hidden on an unlocked
    // display, which is the state the lock rows need.
    QMetaObject::invokeMethod(dialog, "open");
    QTRY_VERIFY(dialog->property("opened").toBool());
    QObject *codeField = dialog->findChild<QObject *>(QStringLiteral("lockCode"));
    QObject *confirmField = dialog->findChild<QObject *>(QStringLiteral("confirmLockCode"));
    QObject *shown = dialog->findChild<QObject *>(QStringLiteral("lockRefusal"));
    codeField->setProperty("text", code);
    confirmField->setProperty("text", confirmation);
    QObject *button = dialog->findChild<QObject *>(QStringLiteral("lockButton"));
    // The button stays enabled with empty fields. The user can press it and is told what is wrong,
    // instead of facing a button that does nothing.
    QVERIFY(button->property("enabled").toBool());
    QMetaObject::invokeMethod(button, "clicked");

    // Refused: nothing reaches the display, the dialog stays open and says why.
    QVERIFY(m_device->commands.isEmpty());
    QVERIFY(dialog->property("visible").toBool());
    QVERIFY(shown->property("visible").toBool());
    QCOMPARE(shown->property("text").toString(), refusal);
    QCOMPARE(codeField->property("text").toString(), codeAfter);
    QCOMPARE(confirmField->property("text").toString(), confirmationAfter);

    // Typing again takes the refusal away; closing clears what was typed.
    codeField->setProperty("text", QStringLiteral("9"));
    // Assigning the text from C++ does not emit textEdited, which Qt keeps for typing. The signal
    // is invoked by hand so that the dialog reacts as it does to a key.
    QMetaObject::invokeMethod(codeField, "textEdited");
    QVERIFY(!shown->property("visible").toBool());
    QMetaObject::invokeMethod(dialog, "close");
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QCOMPARE(codeField->property("text").toString(), QString());
}

void TestMainQml::menuAndToolBarShareTheRow_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("default size") << QSize(1250, 720);
    QTest::newRow("small window") << QSize(960, 600);
}

void TestMainQml::menuAndToolBarShareTheRow()
{
    QFETCH(QSize, size);
    setState(true, true, false, false);
    m_view->resize(size);
    // The root item takes the new size only after the window system has answered. Positions read
    // before that would belong to the old size.
    QTRY_COMPARE(m_view->rootObject()->width(), qreal(size.width()));
    auto *menu = qobject_cast<QQuickItem *>(find("mainMenu"));
    auto *toolBar = qobject_cast<QQuickItem *>(find("toolBar"));
    QVERIFY(menu && toolBar);
    // Titles and buttons have different parents, so their own x values cannot be compared. In
    // scene coordinates they can.
    const auto inScene = [](QQuickItem *item) {
        return item->mapRectToScene(item->boundingRect());
    };
    const QRectF bar = inScene(toolBar);

    // Every menu title shows whole, left of the tool bar.
    const int count = menu->property("count").toInt();
    QVERIFY(count > 0);
    for (int i = 0; i < count; ++i) {
        QQuickItem *title = nullptr;
        QVERIFY(QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, title),
                                          Q_ARG(int, i)));
        QVERIFY(title);
        // Half a pixel of tolerance allows for fractional positions from the layout, and is too
        // small to hide a real overlap.
        QVERIFY2(inScene(title).right() <= bar.left() + 0.5,
                 qPrintable(title->property("text").toString()));
    }
    // Every button and the sync state show whole in the tool bar, inside the window.
    const qreal end = std::min(bar.right(), qreal(size.width()));
    for (const char *name : { "openButton", "saveButton", "saveAsButton", "closeConfigButton",
                              "readButton", "writeButton", "backButton", "forwardButton",
                              "syncState" }) {
        auto *item = qobject_cast<QQuickItem *>(find(name));
        QVERIFY2(item, name);
        const QRectF shown = inScene(item);
        QVERIFY2(shown.left() >= bar.left() - 0.5 && shown.right() <= end + 0.5, name);
    }

    // The tool bar's gradient starts at black.
    const QImage image = m_view->grabWindow();
    // One pixel in from the left edge, at half height, is clear of the border of the bar. The
    // check allows two steps per channel, since the gradient has already begun to rise there.
    const QColor start = image.pixelColor(QPointF(bar.left() + 1, bar.center().y()).toPoint());
    QVERIFY2(start.red() <= 2 && start.green() <= 2 && start.blue() <= 2,
             qPrintable(start.name()));
    // The view is shared by all tests, so it goes back to the size initTestCase() gave it.
    m_view->resize(1250, 720);
}

void TestMainQml::fileAndHelpItems()
{
    setState(true, true, false, true);
    m_config->setCurrentFilename(QStringLiteral("/cars/race.vxconfig"));
    // Compares the end only, so the title may have something in front of the name, the version and
    // the path.
    QVERIFY(find("titleBar")->property("title").toString().endsWith(
            QStringLiteral("Tavrel Lumaret - 1.1.1 /cars/race.vxconfig")));

    QVERIFY(trigger("saveItem"));
    QVERIFY(trigger("saveButton"));
    QCOMPARE(m_device->saves, 2);
    QVERIFY(trigger("readItem"));
    QVERIFY(trigger("writeItem"));
    QVERIFY(trigger("writeButton"));
    // One read, from the menu item alone. Connecting added none, because setState() opened the
    // configuration before it connected the display.
    QCOMPARE(m_device->reads, 1);
    QCOMPARE(m_device->writes, 2);

    // The dialogs start in the configuration folder, follow it, and report the chosen file.
    QObject *saveDialog = find("saveConfigDialog");
    QObject *openDialog = find("openConfigDialog");
    // A configuration folder that does not exist (yet) opens at the nearest one above it, never
    // at the working folder, and stays the setting.
    const QUrl configFolder = m_settings->configPath();
    QCOMPARE(saveDialog->property("folder").toUrl(), m_settings->dialogFolder(configFolder));
    // Working out the folder for the dialog must not write it back. Otherwise a folder that is
    // away for a moment would be replaced by its parent for good.
    QCOMPARE(m_settings->configPath(), configFolder);
    const QUrl folder = QUrl::fromLocalFile(m_dir.path());
    // Changes the setting while the window is loaded: both dialogs are bound to it and follow
    // without being reopened.
    m_settings->set_configPath(folder);
    QCOMPARE(saveDialog->property("folder").toUrl(), folder);
    QCOMPARE(openDialog->property("folder").toUrl(), folder);
    const QString file = m_dir.filePath(QStringLiteral("race.vxconfig"));
    QVERIFY(trigger("saveAsButton"));
    QVERIFY(TestSupport::chooseInFileDialog(file)); // a new name, typed
    QCOMPARE(m_device->savedTo, QList<QUrl> { QUrl::fromLocalFile(file) });
    QFile archive(file);
    // The open dialog accepts only a file that exists, so an empty one is made under the name just
    // chosen for saving.
    QVERIFY(archive.open(QIODevice::WriteOnly)); // the fake saves nothing
    archive.close();
    QVERIFY(trigger("openConfigItem"));
    QVERIFY(TestSupport::chooseInFileDialog(file));
    QCOMPARE(m_device->loadedFrom, QList<QUrl> { QUrl::fromLocalFile(file) });

    QVERIFY(trigger("uploadCrashReportItem"));
    QVERIFY(trigger("downloadDebugFileItem"));
    QCOMPARE(m_device->crashReports, 1);
    QCOMPARE(m_device->debugFiles, 1);

    QVERIFY(trigger("datasheetsItem"));
    QVERIFY(trigger("onlineHelpItem"));
    QCOMPARE(m_urls.opened,
             (QList<QUrl> { QUrl(QStringLiteral("https://docs.example.test/displays/datasheets")),
                            documentation }));

    // Where no browser starts, the user learns which page could not be shown.
    QList<QUrl> refused;
    // Returning false plays a machine on which no browser starts. The lambda holds a reference to
    // the local list, so the opener has to be reset before this function ends.
    WebBrowser::setOpener([&refused](const QUrl &url) {
        refused.append(url);
        return false;
    });
    {
        TestSupport::LogCapture log;
        // Told the user as failures, which fail no test.
        for (const char *page : { "https://docs.example.test/displays/datasheets",
                                  "https://docs.example.test/displays/" })
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable(QStringLiteral("No web browser could be started to show "
                                                           "the documentation (%1).")
                                                    .arg(QLatin1String(page))));
        // The expected warnings are announced beforehand, in the order they will come, because
        // init() makes an unexpected warning fail the test.
        QVERIFY(trigger("datasheetsItem"));
        QVERIFY(trigger("onlineHelpItem"));
        QCOMPARE(log.userFailures(),
                 (QStringList { "No web browser could be started to show the documentation "
                                "(https://docs.example.test/displays/datasheets).",
                                "No web browser could be started to show the documentation "
                                "(https://docs.example.test/displays/)." }));
    }
    // An empty opener restores the ordinary way of opening pages, which the later tests rely on.
    WebBrowser::setOpener({});
    QCOMPARE(refused.size(), 2);
}

void TestMainQml::firmwareMismatchNote()
{
    QObject *note = find("firmwareMismatch");
    m_device->setProperty("supportedFirmwareVersionMismatch", true);
    QVERIFY(!note->property("visible").toBool()); // only about a connected display
    m_device->setProperty("connected", true);
    QVERIFY(note->property("visible").toBool());
    QCOMPARE(note->property("text").toString(),
             m_device->property("supportedFirmwareVersionMismatchMessage").toString());
    m_device->setProperty("supportedFirmwareVersionMismatch", false);
    QVERIFY(!note->property("visible").toBool());
}

void TestMainQml::openingFileShowsItsProgress()
{
    QObject *row = find("archiveProgress");
    QVERIFY(row);
    QVERIFY(!row->property("visible").toBool());
    // Shown whether or not a display is connected: the file is the computer's.
    m_device->setProperty("archiveStage", QStringLiteral("Storing the files of race.vxconfig..."));
    m_device->setProperty("archiveProgress", 0.75f);
    QVERIFY(row->property("visible").toBool());
    QCOMPARE(find("archiveStage")->property("text").toString(),
             QStringLiteral("Storing the files of race.vxconfig..."));
    bool shown = false;
    // The progress bar is recognised by having both a "value" and a "to" property. Only direct
    // children of the row are looked at. 0.75 is exact as a float, so it arrives in the double
    // unchanged.
    for (QObject *child : row->children()) {
        if (child->property("value").isValid() && child->property("to").isValid()) {
            QCOMPARE(child->property("value").toDouble(), 0.75);
            shown = true;
        }
    }
    // Without this flag the test would pass with no bar in the row at all, as the loop would
    // compare nothing.
    QVERIFY(shown);
    m_device->setProperty("archiveStage", QString());
    QVERIFY(!row->property("visible").toBool());
}

void TestMainQml::closeButtonQuits()
{
    // The spy counts the engine's signal, which Qt.quit() in QML emits.
    QSignalSpy quit(m_view->engine(), &QQmlEngine::quit);
    // The title bar's button reports "activated", which trigger() does not send, so it is invoked
    // directly. The menu item goes the usual way.
    QVERIFY(QMetaObject::invokeMethod(find("closeButton"), "activated"));
    QCOMPARE(quit.size(), 1);
    QVERIFY(trigger("exitItem"));
    QCOMPARE(quit.size(), 2);
}

// Returns false only if no answer comes within 20 seconds. An answer that is an error ends the
// loading too and gives true. The wait works because loading() is already true when refresh()
// returns; otherwise it would be over before the request had begun.
bool TestMainQml::fetchReleaseNotes()
{
    m_releaseNotes->refresh();
    return QTest::qWaitFor([this] { return !m_releaseNotes->loading(); }, 20000);
}

void TestMainQml::releaseNotesPopup()
{
    // The window asked once when it loaded; the history was seen before, so nothing opens.
    QObject *popup = find("releaseNotesPopup");
    QVERIFY(popup);
    QTRY_VERIFY(!m_releaseHistory->requests().isEmpty());
    QTRY_VERIFY(!m_releaseNotes->loading());
    QVERIFY(!popup->property("visible").toBool());
    // The hash seeded by init() matches the demo history, so the fetch made on loading finds
    // nothing new.
    QVERIFY(!m_releaseNotes->hasNewNotes());

    // A changed history opens it by itself.
    QJsonArray changed = ReleaseHistoryService::demoItems();
    // Any change of the list changes its hash. The entry goes in as the second one, so a version
    // that is not at the top is enough to count as news.
    changed.insert(1, QJsonObject { { "version", "1.2.0" }, { "channel", "stable" },
                                    { "release_notes", "## New\n- faster reads" } });
    m_releaseHistory->setItems(changed);
    QVERIFY(fetchReleaseNotes());
    QVERIFY(m_releaseNotes->hasNewNotes());
    QTRY_VERIFY(popup->property("visible").toBool());

    // A notice that comes meanwhile (an update available) waits for the notes, not under them.
    QObject *overlay = find("toastOverlay");
    QVERIFY(overlay);
    auto *toasts = overlay->property("toasts").value<QAbstractItemModel *>();
    QVERIFY(toasts);
    // Taken as a base, so that the test does not depend on other notices that may be on show
    // already.
    const int shownBefore = toasts->rowCount();
    ToastManager::instance()->show(QStringLiteral("Firmware update available: 1.2.0"));
    // The notice was accepted but is held back while the popup is open, hence no new row yet.
    QCOMPARE(toasts->rowCount(), shownBefore);

    // Closing it tells the presenter the notes were seen, and the notice shows.
    QObject *close = popup->findChild<QObject *>(QStringLiteral("popupCloseButton"));
    QVERIFY(close);
    QVERIFY(QMetaObject::invokeMethod(close, "clicked"));
    QTRY_VERIFY(!popup->property("visible").toBool());
    QVERIFY(!m_releaseNotes->hasNewNotes());
    QTRY_COMPARE(toasts->rowCount(), shownBefore + 1);
    // The model's roles are found by name: roleNames() maps numbers to names, and key() searches
    // it the other way round. The held notice stands in the first row.
    QCOMPARE(toasts->index(0, 0).data(toasts->roleNames().key("message")).toString(),
             QStringLiteral("Firmware update available: 1.2.0"));

    // Help > Release Notes opens it whenever the user asks.
    QVERIFY(trigger("releaseNotesItem"));
    // Opening from the menu works without any news, and it must not mark the notes as new either.
    QTRY_VERIFY(popup->property("visible").toBool());
    QVERIFY(!m_releaseNotes->hasNewNotes());
    QMetaObject::invokeMethod(popup, "close");
    QTRY_VERIFY(!popup->property("visible").toBool());
}

void TestMainQml::releaseNotesView()
{
    QObject *popup = find("releaseNotesPopup");
    QVERIFY(trigger("releaseNotesItem"));
    QTRY_VERIFY(popup->property("visible").toBool());
    QTRY_VERIFY(!m_releaseNotes->loading());

    // The list's delegates are items of its content, not children of the popup.
    auto *listItem = popup->findChild<QQuickItem *>(QStringLiteral("releaseNotesList"));
    QVERIFY(listItem);
    // Looks the items up again on each call. A reload replaces the delegates, so a pointer kept
    // from before could already be dangling.
    auto visibleNamed = [listItem](const char *objectName) {
        return visibleItemsNamed(listItem, objectName);
    };
    auto visibleTexts = [&visibleNamed](const char *objectName) {
        QStringList texts;
        for (QQuickItem *item : visibleNamed(objectName))
            texts.append(item->property("text").toString());
        return texts;
    };
    auto visibleCount = [&visibleNamed](const char *objectName) {
        return int(visibleNamed(objectName).size());
    };
    // The coming beta has no date and a badge; headings read as bold lines.
    QTRY_COMPARE(visibleTexts("releaseVersion"), QStringList({ "Next beta", "1.1.1", "1.1.0" }));
    QCOMPARE(visibleCount("betaBadge"), 1);
    // Two dates for three releases, because the coming beta has none.
    QCOMPARE(visibleTexts("releaseDate"), QStringList({ "20 Nov 2026", "2 Oct 2026" }));
    const QStringList notes = visibleTexts("releaseNotesText");
    QCOMPARE(notes.size(), 3);
    // Index 1 is the release after the beta. Its heading must arrive as a bold line with a line
    // break after it.
    QVERIFY2(notes.at(1).startsWith(QStringLiteral("**Fixes**\n")), qPrintable(notes.at(1)));
    QCOMPARE(visibleTexts("knownIssuesText").size(), 1);

    // An answer that fails shows its error in place of the list.
    QObject *list = popup->findChild<QObject *>(QStringLiteral("releaseNotesList"));
    QObject *error = popup->findChild<QObject *>(QStringLiteral("releaseNotesError"));
    QObject *refresh = popup->findChild<QObject *>(QStringLiteral("refreshReleaseNotesButton"));
    QObject *loadingLine = popup->findChild<QObject *>(QStringLiteral("releaseNotesLoading"));
    QVERIFY(list && error && refresh && loadingLine);
    QVERIFY(list->property("visible").toBool());
    QVERIFY(!error->property("visible").toBool());
    m_releaseHistory->setStatus(503);
    QVERIFY(QMetaObject::invokeMethod(refresh, "clicked"));
    // Checked straight after the click, without waiting: the loading line has to replace the
    // button and the list in the same step, before an answer can come.
    QVERIFY(loadingLine->property("visible").toBool());
    QVERIFY(!refresh->property("visible").toBool());
    QVERIFY(!list->property("visible").toBool());
    QTRY_VERIFY(!m_releaseNotes->loading());
    QVERIFY(error->property("visible").toBool());
    // The text is the reason phrase of HTTP status 503, so this shows that the server's answer
    // reaches the user.
    QVERIFY(error->property("text").toString().contains(QStringLiteral("Service Unavailable")));
    QVERIFY(!list->property("visible").toBool());
    QVERIFY(refresh->property("visible").toBool());
    QVERIFY(!loadingLine->property("visible").toBool());

    // The next good answer brings the list back.
    m_releaseHistory->setStatus(0);
    QVERIFY(QMetaObject::invokeMethod(refresh, "clicked"));
    // The loading state also hides the list, so this waits until the answer is in and the list is
    // back.
    QTRY_VERIFY(list->property("visible").toBool());
    QVERIFY(!error->property("visible").toBool());
    QMetaObject::invokeMethod(popup, "close");
}

void TestMainQml::developerStyleEditor()
{
    // No menu leads to the developer page; it is loaded as the window's own engine would.
    QQmlComponent component(m_view->engine(), QUrl(QStringLiteral("qrc:/qml/pages/Developer.qml")));
    // The test owns the page, and it is destroyed on return, before cleanup() unloads the window
    // and resets the presenters.
    std::unique_ptr<QObject> page(component.create());
    QVERIFY2(page, qPrintable(component.errorString()));
    auto *pageItem = qobject_cast<QQuickItem *>(page.get());
    // Sets the visual parent only; ownership stays with the unique_ptr. An item outside a window's
    // scene is not laid out or shown, and the list of colours needs a size to make its rows.
    pageItem->setParentItem(m_view->rootObject());
    pageItem->setSize(QSizeF(1000, 600));

    // Every colour the editor lists is a colour of the style.
    QObject *style = m_view->rootObject()->property("styleObject").value<QObject *>();
    QVERIFY(style);
    // The page is no QObject child of the root, so find() would not reach its parts. They are
    // searched from the page itself.
    QObject *grid = page->findChild<QObject *>(QStringLiteral("styleColors"));
    QVERIFY(grid);
    const QStringList names = grid->property("model").toStringList();
    QCOMPARE(names.size(), 30);
    for (const QString &name : names) {
        // A name the style lacks gives an invalid variant and so an invalid colour, and the
        // message names the entry at fault.
        QVERIFY2(style->property(name.toLatin1().constData()).value<QColor>().isValid(),
                 qPrintable(name));
    }

    // A colour picked in the dialog becomes the style's at once.
    const QColor before = style->property("colorPrimary").value<QColor>();
    QTRY_COMPARE(visibleItemsNamed(pageItem, "styleColor_colorPrimary").size(), 1);
    QObject *row = visibleItemsNamed(pageItem, "styleColor_colorPrimary").first();
    QVERIFY(QMetaObject::invokeMethod(row, "clicked"));
    QObject *picker = page->findChild<QObject *>(QStringLiteral("styleColorPicker"));
    QVERIFY(picker);
    QTRY_VERIFY(picker->property("visible").toBool());
    QCOMPARE(picker->property("color").value<QColor>(), before);
    picker->setProperty("color", QColor(QStringLiteral("#123456")));
    QVERIFY(QMetaObject::invokeMethod(picker, "accept"));
    // Read from the style object itself, so the change has taken effect without a save.
    QCOMPARE(style->property("colorPrimary").value<QColor>(), QColor(QStringLiteral("#123456")));

    // Save keeps the style in the file "style"; Reset removes it.
    QVERIFY(QMetaObject::invokeMethod(page->findChild<QObject *>(QStringLiteral("saveStyleButton")),
                                      "clicked"));
    // Read back through the packager, because the serializer's file is packed and not plain JSON.
    // A colour is stored as its "#rrggbb" text.
    const UnpackedFile saved = Packager::unpackFile(m_serializer->filePath(QStringLiteral("style")));
    QVERIFY(saved.ok);
    QCOMPARE(QJsonDocument::fromJson(saved.data).object().value(QLatin1String("colorPrimary")),
             QJsonValue(QStringLiteral("#123456")));
    QVERIFY(QMetaObject::invokeMethod(page->findChild<QObject *>(QStringLiteral("resetStyleButton")),
                                      "clicked"));
    QVERIFY(!QFile::exists(m_serializer->filePath(QStringLiteral("style"))));

    // The check on Reset covers the removed file only. The live style object is given back the
    // colour it had when the test began.
    style->setProperty("colorPrimary", before);
}

// Expands to a main() that makes the application object first and the test object after it, so
// members such as the temporary folder and the URL catcher are built with the application in
// place.
QTEST_MAIN(TestMainQml)

#include "tst_mainqml.moc"
