/*
 * Drives the complete application against a simulated display, pressing the buttons and file
 * dialogs of the real window and then checking the presenters, the files on disk and the requests
 * the simulator received. One WindowFixture holds the simulator, the object graph and the window
 * for the whole run, so the tests share state and depend on their order: the configuration that
 * one test leaves open is the one the next works on. The settings and a saved style are put in
 * place before the application starts. Replies arrive asynchronously, so most steps wait for a
 * state before going on.
 */
#include "colorpickertypes.h"
#include "communications.h"
#include "configurationpresenter.h"
#include "datalogger.h"
#include "dataloggerpresenter.h"
#include "devicepresenter.h"
#include "devicesimulator.h"
#include "logdownloadpresenter.h"
#include "messagehandler.h"
#include "objectgraph.h"
#include "objectserializer.h"
#include "packager.h"
#include "published.h"
#include "pagepresenter.h"
#include "settingspresenter.h"
#include "statewait.h"
#include "statuspresenter.h"
#include "tvquickview.h"
#include "visibleitems.h"
#include "widgetfiledialog.h"
#include "windowfixture.h"

#include <google/protobuf/message.h>
#include <memory>

#include <QAbstractItemModel>
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

// A static QML plugin is linked in only if something refers to it; without this line an import of
// its module would fail at run time.
Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

/// The whole application in this process, its window on the test's screen, against the display
/// simulator on loopback: the window's own buttons and dialogs read, save, open and write.
class TestWindowEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void publishedObjectsAndTypes();
    void savedStyleIsApplied();
    void readSaveOpenWrite();
    void failedReadSaysWhyAndReadsAgain();
    void recordSaveAndReadALog();
    void logDownloadOnTheHomePage();

private:
    QObject *find(const char *objectName) const;
    // Returns false for a missing or a disabled button.
    bool click(const char *objectName);
    bool chooseFile(const char *dialogName, const char *opener, const QUrl &file);

    // Holds the saved configuration, the recorded log and the downloaded logs. Declared before
    // m_app, it is destroyed after it, so the folder outlives the application that writes into it.
    QTemporaryDir m_files;
    TestSupport::WindowFixture m_app { QStringLiteral(FIXTURE_CHANNELS_DB) };
    // Shorthand references into m_app, which must be declared before them.
    DeviceSimulator &m_sim = m_app.sim;
    // Refers to the fixture's pointer and not to the graph itself, so it follows whatever graph
    // the fixture holds at the time.
    std::unique_ptr<ObjectGraph> &m_graph = m_app.graph;
};

using TestSupport::WindowFixture;
using TestSupport::stateTimeoutMs;

void TestWindowEndToEnd::initTestCase()
{
    // init() runs only before the test functions, so the startup below needs its own call.
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_files.isValid());
    QVERIFY(m_app.startSimulator());
    QSettings settings;
    WindowFixture::writeBaseSettings(settings);
    // Writes the values out now instead of at some later turn of the event loop, so they are
    // stored before the application starts.
    settings.sync();
    // A style saved by an earlier run, with a colour the interface does not have by default.
    QVERIFY(Packager::packFile(
            ObjectSerializer(WindowFixture::appDataFolder()).filePath(QStringLiteral("style")),
            "{\n    \"colorPrimary\": \"#a1b2c3\"\n}\n"));
    // Comes after the settings and the style file, which savedStyleIsApplied() expects to find in
    // effect.
    QVERIFY(m_app.startApplication());
    // Messages for the user reach the status banner as in the application.
    AppLog::setStatusPresenter(&m_app.status);
    AppLog::installMessageHandler();
}

void TestWindowEndToEnd::init()
{
    WindowFixture::failOnQmlWarnings();
}

void TestWindowEndToEnd::cleanupTestCase()
{
    // Detached before the shutdown, so that messages logged while the application stops no longer
    // go to the banner.
    AppLog::setStatusPresenter(nullptr);
    QVERIFY(m_app.stop());
}

QObject *TestWindowEndToEnd::find(const char *objectName) const
{
    return m_app.find(objectName);
}

bool TestWindowEndToEnd::click(const char *objectName)
{
    // The signal is emitted by name instead of sending a mouse event, so the item's position on
    // screen does not matter. That also bypasses the input handling that ignores disabled buttons,
    // hence the check of `enabled`.
    QObject *button = find(objectName);
    return button && button->property("enabled").toBool()
            && QMetaObject::invokeMethod(button, "clicked");
}

// Opens a file dialog through its button and chooses `file` in it. The dialogs are the platform's,
// here Qt Widgets' dialog.
bool TestWindowEndToEnd::chooseFile(const char *dialogName, const char *opener, const QUrl &file)
{
    QObject *dialog = find(dialogName);
    // Each step runs only if the one before it succeeded, and the dialog must have closed again at
    // the end. True says nothing about the reading or writing of the file, which callers wait for
    // separately.
    return dialog && click(opener) && TestSupport::chooseInFileDialog(file.toLocalFile())
            && !dialog->property("visible").toBool();
}

// Compares one list as seen from three sides: the macro, the context properties set from the
// graph's publications, and the properties of the Published singleton.
void TestWindowEndToEnd::publishedObjectsAndTypes()
{
    // The objects of LUMARET_PUBLISHED in its order, and its one plain value.
    QStringList expected;
    QStringList values;
#define LUMARET_PUBLISHED_NAME(Type, name)                                                         \
    if constexpr (std::is_pointer_v<Type>)                                                         \
        expected.append(QStringLiteral(#name));                                                    \
    else                                                                                           \
        values.append(QStringLiteral(#name));
    // Expands the macro above once for each entry and sorts the names by type: pointers go to
    // `expected`, plain values to `values`. A new plain value therefore fails the comparison below
    // until it is named there.
    LUMARET_PUBLISHED(LUMARET_PUBLISHED_NAME)
#undef LUMARET_PUBLISHED_NAME
    QCOMPARE(values, QStringList { QStringLiteral("isBetaBuild") });
    QStringList published;
    QQmlContext *context = m_graph->view->rootContext();
    for (const auto &[name, object] : m_graph->publications()) {
        published.append(name);
        QVERIFY2(object, qPrintable(name));
        QCOMPARE(context->contextProperty(name).value<QObject *>(), object);
        // An object under JavaScript ownership may be deleted by the engine's garbage collector,
        // while the C++ side still holds it.
        QCOMPARE(QJSEngine::objectOwnership(object), QJSEngine::CppOwnership);
    }
    QCOMPARE(published, expected);
    QCOMPARE(context->contextProperty(QStringLiteral("isBetaBuild")), QVariant(false));

    // The window reads the same objects through Published, each under its name and by its type,
    // and nothing besides them.
    const int publishedType = qmlTypeId("Tavrel", 1, 0, "Published");
    // qmlTypeId() gives -1 for a type that is not registered.
    QVERIFY(publishedType >= 0);
    auto *typed = m_graph->view->engine()->singletonInstance<Published *>(publishedType);
    QVERIFY(typed);
    const QMetaObject *meta = typed->metaObject();
    QStringList typedNames;
    // Starting at the offset skips inherited properties such as QObject's objectName, which the
    // macro does not list.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        typedNames.append(QLatin1String(property.name()));
        QVERIFY2(property.isConstant(), property.name());
        if (property.metaType().flags() & QMetaType::PointerToQObject) {
            QCOMPARE(property.read(typed).value<QObject *>(),
                     context->contextProperty(QLatin1String(property.name())).value<QObject *>());
            // Two null pointers would also compare equal, so the object itself is checked too.
            QVERIFY(property.read(typed).value<QObject *>());
        }
    }
    QCOMPARE(typed->property("isBetaBuild"), QVariant(false));
    QStringList names = expected + values;
    // Published may declare its properties in another order than the macro, so both lists are
    // sorted here, unlike the publications above, whose order counts.
    names.sort();
    typedNames.sort();
    QCOMPARE(typedNames, names);

    // Each creatable type builds from QML; the others are at least known to it.
    const char *const creatable[] = {
        "ExprHighlighter", "RealtimeChannelValueModel", "ConfigChannelListModel",
        "ConfigEnumListModel", "ConfigListModel", "ConfigMapModel", "ConfigFieldListModel",
        "ConfigModel", "ConfigVariantListModel", "BossModelFilter", "ColorValue",
        "GpuTimePlot", "StaticPlotPresenter", "PlotConfig", "PlotSeriesConfig", "PlotAxisConfig",
        "ChannelProperty", "TableSurfacePlot", "PlotXYView", "MapTileCache", "TrackMap",
    };
    for (const char *type : creatable) {
        QQmlComponent component(m_graph->view->engine());
        component.setData(QByteArray("import QtQuick\nimport Tavrel\n") + type + " {}\n", QUrl());
        // create() returns null on an error and otherwise hands the object to the caller, who must
        // delete it.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(QString::fromLatin1(type) + component.errorString()));
    }
    for (const char *type : { "ConfigurationPresenter", "DataLoggerPresenter", "AccessLevel",
                              "ToastManager", "HelpPresenter", "ConfigurationCommand",
                              "TavrelEnum" })
        QVERIFY2(qmlTypeId("Tavrel", 1, 0, type) >= 0, type);
    // A type can be known to QML and still not be creatable: using it as an element is an error
    // that setData() already reports, with no create() needed.
    QQmlComponent presenter(m_graph->view->engine());
    presenter.setData("import QtQuick\nimport Tavrel\nDataLoggerPresenter {}\n", QUrl());
    QVERIFY(presenter.isError());
    QVERIFY(presenter.errorString().contains(QStringLiteral("Can not create this class")));
}

void TestWindowEndToEnd::savedStyleIsApplied()
{
    auto *style = m_graph->view->rootObject()->property("styleObject").value<QObject *>();
    QVERIFY(style);
    // Compared as colours, so the spelling of the stored value does not matter.
    QCOMPARE(style->property("colorPrimary").value<QColor>(), QColor(QStringLiteral("#a1b2c3")));
}

// Takes a configuration once round: read from the display, saved, closed, opened from the file and
// written back. It ends with a configuration open and in sync, which
// failedReadSaysWhyAndReadsAgain() waits for.
void TestWindowEndToEnd::readSaveOpenWrite()
{
    auto *device = m_graph->device.get();
    auto *config = m_graph->config.get();

    // Connecting to a display with no configuration open reads it at once.
    WAIT_VERIFY(device->connected());
    WAIT_VERIFY(config->active());
    WAIT_VERIFY(device->sync());
    // A lower bound, since reading began with the connection and not with this test.
    QVERIFY(m_sim.requestCount(QStringLiteral("GetConfig")) >= 1);

    // The spaces in the name show that the path survives the conversion to a URL and back.
    const QUrl archive =
            QUrl::fromLocalFile(m_files.filePath(QStringLiteral("from the display.vxconfig")));
    QVERIFY(chooseFile("saveConfigDialog", "saveAsButton", archive));
    WAIT_VERIFY(QFileInfo(archive.toLocalFile()).size() > 0);
    QCOMPARE(config->currentFilename(), archive.toLocalFile());
    QVERIFY(device->hasSaveablePath());

    // Leaves the home page first, so that the check below proves that closing the configuration
    // leads back to it.
    m_graph->pagePresenter->setPage(QStringLiteral("alarmSetup"));
    QVERIFY(click("closeConfigButton"));
    WAIT_VERIFY(!config->active());
    QCOMPARE(m_graph->pagePresenter->currentPage(), QStringLiteral("home"));

    QVERIFY(chooseFile("openConfigDialog", "openButton", archive));
    WAIT_VERIFY(config->active());
    QCOMPARE(config->currentFilename(), archive.toLocalFile());

    // Forgets earlier requests, so the wait below can be met only by a write made from here on.
    m_sim.clearRequests();
    QVERIFY(click("writeButton"));
    QVERIFY(m_sim.waitForRequests(QStringLiteral("PutConfig"), 1, stateTimeoutMs()));
    // The request having arrived is not enough; the device presenter must also consider both sides
    // equal again.
    WAIT_VERIFY(device->sync());
}

// Follows one failed read through every place that tells the user, then retries from the failure
// panel. The open configuration must survive the failure unchanged.
void TestWindowEndToEnd::failedReadSaysWhyAndReadsAgain()
{
    auto *device = m_graph->device.get();
    auto *config = m_graph->config.get();
    WAIT_VERIFY(device->connected());
    WAIT_VERIFY(config->active());
    const std::string before = config->functionConfiguration()->SerializeAsString();
    QObject *failure = find("readFailure");
    QVERIFY(failure);
    QVERIFY(!failure->property("visible").toBool());
    QObject *overlay = find("toastOverlay");
    QVERIFY(overlay);
    auto *notifications = overlay->property("notificationLog").value<QAbstractItemModel *>();
    QVERIFY(notifications);
    // Earlier tests may have left notifications, so only the increase is checked.
    const int notified = notifications->rowCount();

    // The display fails the configuration once.
    m_sim.injectFault(QStringLiteral("GetConfig"),
                      { grpc::StatusCode::UNAVAILABLE, QStringLiteral("display busy"), 0, 1 });
    // Set up before the click, so that no message of the read is missed.
    QSignalSpy banner(&m_app.status, &StatusPresenter::newMessage);
    QVERIFY(click("readButton"));
    const QString why = QStringLiteral("Reading the configuration from the display failed. The "
                                       "display's configuration could not be read: display busy");
    WAIT_COMPARE(device->readFailure(), why);
    WAIT_VERIFY(failure->property("visible").toBool());
    QCOMPARE(find("readFailureText")->property("text").toString(), why);
    WAIT_COMPARE(find("bannerText")->property("text").toString(), why);
    // One clear message: the display's words reach the banner only inside it.
    QStringList shown;
    for (const QList<QVariant> &message : banner)
        shown += message.first().toString();
    QCOMPARE(shown.last(), why);
    for (const QString &message : shown)
        QVERIFY2(message == why || !message.contains(QLatin1String("display busy")),
                 qPrintable(shown.join(u'\n')));
    WAIT_COMPARE(notifications->rowCount(), notified + 1);
    // The role is looked up by the name QML uses, so the test does not depend on its number.
    const int message = notifications->roleNames().key("message");
    // Row 0 is the newest notification.
    QCOMPARE(notifications->index(0, 0).data(message).toString(), why);
    // The configuration on screen is still the last one read whole.
    QVERIFY(config->active());
    QCOMPARE(config->functionConfiguration()->SerializeAsString(), before);

    // Read again: the display answers now.
    const int reads = m_sim.requestCount(QStringLiteral("GetConfig"));
    QVERIFY(click("readAgainButton"));
    WAIT_VERIFY(m_sim.requestCount(QStringLiteral("GetConfig")) > reads);
    WAIT_VERIFY(device->readFailure().isEmpty());
    WAIT_VERIFY(!failure->property("visible").toBool());
    WAIT_VERIFY(device->sync());
    QVERIFY(config->active());
}

// Records live values, pauses, saves them, clears the logger, reads the file back and resumes.
void TestWindowEndToEnd::recordSaveAndReadALog()
{
    DataLogger *logger = m_graph->dataLogger.get();
    DataLoggerPresenter *presenter = m_graph->dataLoggerPresenter.get();
    WAIT_VERIFY(m_graph->device->connected());
    // The simulator's live values are recorded as they arrive.
    WAIT_VERIFY(logger->length() >= 20);
    QVERIFY(!logger->channelAllocations().isEmpty());
    QVERIFY(presenter->followNewData());

    // The page's pause button pauses the view and shows the control panel.
    m_graph->pagePresenter->setPage(QStringLiteral("liveData"));
    // The items of the page may appear some time after setPage(), so the button cannot be clicked
    // at once.
    WAIT_VERIFY(find("livePauseButton"));
    WAIT_VERIFY(find("livePlot3"));
    QVERIFY(click("livePauseButton"));
    WAIT_VERIFY(presenter->paused());
    QVERIFY(!logger->recordNewData());
    WAIT_VERIFY(find("dataLoggerControls")->property("visible").toBool());
    // Taken once recording has stopped, so the count and the times are what the file must give
    // back.
    const int recorded = logger->length();
    const QList<TimestampMs> times = logger->timestamps().mid(0, recorded);

    const QUrl file = QUrl::fromLocalFile(m_files.filePath(QStringLiteral("track day.dlf")));
    QVERIFY(chooseFile("dataLogSaveDialog", "dataLogSaveButton", file));
    WAIT_VERIFY(QFileInfo(file.toLocalFile()).size() > 0);

    // With the logger emptied first, the rows found after reading can only come from the file.
    QVERIFY(click("dataLogClearButton"));
    QCOMPARE(logger->length(), 0);

    QVERIFY(chooseFile("dataLogReadDialog", "dataLogReadButton", file));
    WAIT_COMPARE(logger->length(), recorded);
    QCOMPARE(logger->timestamps(), times);
    QCOMPARE(presenter->lastOpenedLogName(), QStringLiteral("track day.dlf"));
    // A double holds whole milliseconds exactly up to 2^53, so comparing for equality is sound.
    QCOMPARE(presenter->windowStartTimeMs(), double(times.first()));
    QCOMPARE(presenter->windowEndTimeMs(), double(times.last()));

    // Resuming drops the loaded log and records the live values afresh.
    QVERIFY(click("dataLogPauseButton"));
    QVERIFY(!presenter->paused());
    QVERIFY(presenter->lastOpenedLogName().isEmpty());
    // The click runs its handler directly and no events are processed in between, so no live value
    // can have arrived yet.
    QCOMPARE(logger->length(), 0);
    WAIT_VERIFY(logger->length() >= 5);
    QVERIFY(presenter->followNewData());
}

void TestWindowEndToEnd::logDownloadOnTheHomePage()
{
    LogDownloadPresenter *logs = m_graph->logDownload.get();
    SettingsPresenter *settings = m_graph->settings.get();
    // The folder starts from the settings, and the log server is the connected display.
    QCOMPARE(logs->localDownloadPath(), settings->logPath());
    WAIT_VERIFY(m_graph->device->connected());
    // The port is asked of the simulator, and the brackets are how a URL writes an IPv6 address.
    QCOMPARE(logs->webInterfaceLink(), QStringLiteral("http://[::1]:%1/").arg(m_sim.ports().logs));

    // Home shows the page while the display is connected; its refresh lists the display's logs.
    m_graph->pagePresenter->setPage(QStringLiteral("home"));
    WAIT_VERIFY(find("logsDownload") && find("logsDownload")->property("visible").toBool());
    QVERIFY(click("refreshButton"));
    WAIT_COMPARE(logs->availableLogsModel()->rowCount(),
                 int(m_sim.logNames().size()));

    // A row's start keeps its English form when the language changes.
    const QString language = settings->locale();
    settings->set_locale(QStringLiteral("de"));
    static const QRegularExpression englishDate(QStringLiteral(
            "^(Mon|Tue|Wed|Thu|Fri|Sat|Sun) \\d{1,2}(st|nd|rd|th) (January|February|March|April|"
            "May|June|July|August|September|October|November|December) \\d{4}$"));
    // For example "9:05AM" matches, while a 24-hour "21:05" does not.
    static const QRegularExpression englishTime(QStringLiteral("^\\d{1,2}:\\d\\d(AM|PM)$"));
    const QModelIndex first = logs->availableLogsModel()->index(0, 0);
    const QString date = first.data(LogDownloadListModel::LogDateRole).toString();
    const QString time = first.data(LogDownloadListModel::LogTimeRole).toString();
    // Restored before the checks, because a failing one returns from the function and would leave
    // the language changed for whatever runs next.
    settings->set_locale(language);
    QVERIFY2(englishDate.match(date).hasMatch(), qPrintable(date));
    QVERIFY2(englishTime.match(time).hasMatch(), qPrintable(time));

    // A folder the page picks is remembered in the settings; a download lands in it.
    const QUrl folder = QUrl::fromLocalFile(m_files.filePath(QStringLiteral("logs")));
    // Nothing in this test creates the folder, so the application has to do so before the log can
    // land in it.
    QVERIFY(logs->set_localDownloadPath(folder));
    QCOMPARE(settings->logPath(), folder);
    const QString name = logs->availableLogsModel()->logs().first().name;
    // The rows are items of the list, found through the item tree.
    using TestSupport::anyItemNamed;
    QQuickItem *root = qobject_cast<QQuickItem *>(m_graph->view->rootObject());
    QQuickItem *row = nullptr;
    // The assignment inside the condition is intended: the wait evaluates it again until the row's
    // item exists, and `row` keeps the item found.
    WAIT_VERIFY((row = anyItemNamed(root, QStringLiteral("logRow_") + name)));
    // Searched for below the row only, as other rows can hold a button of the same name.
    QQuickItem *download = anyItemNamed(row, QStringLiteral("downloadButton"));
    QSignalSpy finished(logs, &LogDownloadPresenter::downloadFinished);
    QVERIFY(download && QMetaObject::invokeMethod(download, "clicked"));
    QVERIFY(finished.wait(stateTimeoutMs()));
    // Argument 2 tells whether the download succeeded, and argument 3 is shown as the reason if it
    // did not.
    QVERIFY2(finished.first().at(2).toBool(), qPrintable(finished.first().at(3).toString()));
    QVERIFY(QFileInfo::exists(QDir(folder.toLocalFile()).filePath(name)));
    WAIT_COMPARE(logs->availableLogsModel()->logs().first().syncStatus, QStringLiteral("Synced"));
}

int main(int argc, char *argv[])
{
    return TestSupport::runWindowTest<TestWindowEndToEnd>(argc, argv);
}

#include "tst_windowendtoend.moc"
