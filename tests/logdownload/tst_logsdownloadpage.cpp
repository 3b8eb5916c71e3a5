/*
 * Drives the log download page as a user would and checks both what it shows and what reaches the
 * simulated display. Process-wide pieces (settings location, translator, QML engine, notice hooks)
 * are set up once, while the simulator, presenters, window and page are fresh for each test and
 * each data row. A test usually fills the simulator with logs, builds the page, emits button
 * clicks or answers dialogs, then compares item properties, the simulator's state and the
 * collected notices. Notices from the page and failures from the status presenter land in one list
 * in the order they occur. QML warnings are collected too, and one is enough to fail the test
 * during its cleanup.
 */
#include "devicestandin.h"
#include "englishcatalogue.h"
#include "logdownloadfixture.h"
#include "settingspresenter.h"
#include "messagehandler.h"
#include "statuspresenter.h"
#include "tavreltypes.h"
#include "toastmanager.h"
#include "webbrowser.h"
#include "visibleitems.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>

// What the page reads of the display's connection: the simulator is up before a page is made.
class ConnectedDisplay : public TestSupport::DeviceStandInBase
{
    Q_OBJECT
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)

public:
    // Constant, so the page is only seen in its connected state here.
    bool connected() const { return true; }

signals:
    void connectedChanged();
};

// The log download page in a window of its own, driven through its buttons and dialogs, with
// the presenter against the display simulator. The zone is Europe/London (set by the test's
// environment).
class TestLogsDownloadPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // Qt Test runs these slots in the order declared. A slot ending in _data is not a test itself:
    // it supplies the rows with which the slot of the same name is run.
    void showsTheDisplaysLogs();
    void headerFitsThePage_data();
    void headerFitsThePage();
    void downloadNotices();
    void progressBarStates_data();
    void progressBarStates();
    void deleteNoticesFollowTheOutcome();
    void folderDialog();
    void webPageWithoutABrowser();

private:
    // One notice as it was raised. The type stays a plain int because that is what the toast
    // signal carries, hence the int(...) casts in the comparisons.
    struct Toast
    {
        QString message;
        int type;
    };

    void setLogs(const QMap<QString, QByteArray> &logs);
    bool createPage(qreal width = 1250);
    QQuickItem *named(const QString &name, QQuickItem *under = nullptr) const;
    QQuickItem *row(const QString &logName) const;
    QQuickItem *inRow(const QString &logName, const char *name) const;
    QString textOf(const QString &logName, const char *name) const;
    static void click(QQuickItem *button);
    QList<Toast> takeToasts();

    // Holds the user settings of the run and is deleted together with the test object.
    QTemporaryDir m_settingsDir;
    std::unique_ptr<LogDownloadFixture> f;
    std::unique_ptr<SettingsPresenter> m_settings;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    // Owned here, not by the window: the window's content item is only the visual parent. Being
    // declared after m_window, the page also goes first if the members are destroyed without
    // cleanup().
    std::unique_ptr<QQuickItem> m_page;
    QList<Toast> m_toasts;
    QStringList m_warnings;
    // Must live as long as the tests compare texts, because destroying a QTranslator removes it
    // from the application.
    std::unique_ptr<QTranslator> m_english;
    ConnectedDisplay m_device;
    StatusPresenter m_status;
};

namespace {

// The names match what the page is expected to show. Here "30s" goes with "30 seconds", and
// 20240502-080001 with 2nd May 2024 at 9:00AM in London.
const QString LogA = QStringLiteral("bench-30s-20240502-080001.tvlo");
const QString LogOne = QStringLiteral("lap-1s-20240101-134500.tvlo");
const QString LogEmpty = QStringLiteral("idle-0s-20241111-000000.tvlo");

// The numbers are those the toast signal delivers, so the order and values have to stay in step
// with it.
enum ToastType { Success = 0, Warning = 1, Error = 2, Info = 3 };

} // namespace

void TestLogsDownloadPage::initTestCase()
{
    // Checked first because the expected start times hold only in this zone; elsewhere the
    // failures would look like formatting errors.
    QCOMPARE(qgetenv("TZ"), QByteArray("Europe/London"));
    QStandardPaths::setTestModeEnabled(true);
    // Has to come before the first QSettings object, as setPath() does not affect objects that
    // already exist.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
    // The default QSettings() constructor, used in init(), finds its storage from the organization
    // and application names.
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumaret"));
    qml_register_types_Tavrel();
    // Durations read as an English user reads them ("1 second", "30 seconds").
    m_english = TestSupport::installEnglishCatalogue();
    QVERIFY(m_english);
    // One engine for the whole run: the toast singleton belongs to one engine.
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/modules"));
    // Only collects. The verdict falls in cleanup(), so a warning is charged to the test during
    // which it appeared.
    connect(m_engine.get(), &QQmlEngine::warnings, this, [this](const QList<QQmlError> &warnings) {
        for (const QQmlError &warning : warnings)
            m_warnings << warning.toString();
    });
    // Connected once for the run; init() empties the list between tests. The slot runs directly
    // when the notice is raised, so a test can read a notice as soon as click() returns.
    connect(ToastManager::instance(), &ToastManager::toastRequested, this,
            [this](const QString &message, int type) {
                m_toasts.append({ message, type });
            });
    // As in the application: a failure told to the user becomes an error notice.
    AppLog::installMessageHandler();
    AppLog::setStatusPresenter(&m_status);
    // These failures carry no type of their own, so Error is filled in. Sharing m_toasts with the
    // toast signal keeps the order between the two sources, which progressBarStates() relies on.
    connect(&m_status, &StatusPresenter::newFailure, this,
            [this](const QString &message) { m_toasts.append({ message, Error }); });
}

void TestLogsDownloadPage::cleanupTestCase()
{
    // m_status dies with the test object, so the log must let go of it first.
    AppLog::setStatusPresenter(nullptr);
    // Left to the members' reverse destruction order, the engine would outlive m_device, which its
    // root context refers to.
    m_engine.reset();
}

void TestLogsDownloadPage::init()
{
    // Done before the presenters are made, so a folder remembered by an earlier test cannot leak
    // in. downloadNotices() depends on starting without one.
    QSettings().clear();
    f = std::make_unique<LogDownloadFixture>();
    QVERIFY(f->started);
    m_settings = std::make_unique<SettingsPresenter>();
    // As start-up wires them: every folder the page picks is remembered in the settings.
    connect(f->presenter.get(), &LogDownloadPresenter::localDownloadPathChanged, m_settings.get(),
            &SettingsPresenter::set_logPath);
    // Cleared last, so that whatever is reported while the fixture starts does not count against
    // the test.
    m_toasts.clear();
    m_warnings.clear();
}

// Tears down from the view inwards: page, window, then the presenters their bindings use. The
// warnings are checked at the very end so that those raised during teardown count as well.
void TestLogsDownloadPage::cleanup()
{
    m_page.reset();
    m_window.reset();
    // Objects released with deleteLater() would otherwise wait for an event loop and could still
    // be alive when the presenters go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_settings.reset();
    f.reset();
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(u'\n')));
}

// Replaces the whole set of logs on the simulator. An open page does not learn of it from here, so
// call this before createPage(), whose page fetches the list as it is made.
void TestLogsDownloadPage::setLogs(const QMap<QString, QByteArray> &logs)
{
    f->sim->clearLogFiles();
    for (auto it = logs.begin(); it != logs.end(); ++it)
        f->sim->setLogFile(it.key(), it.value());
}

// Builds the page in a new window of the given width and waits for the first list. Returns false
// if the QML cannot be created or the refresh is still running after 10 seconds. Delegates may
// appear slightly later, so callers wait for row() before using one.
bool TestLogsDownloadPage::createPage(qreal width)
{
    // Set again for each page because init() replaces both presenters while the engine stays, and
    // set before creation so that the page's bindings find the names.
    m_engine->rootContext()->setContextProperty(QStringLiteral("logDownloadPresenter"),
                                                f->presenter.get());
    m_engine->rootContext()->setContextProperty(QStringLiteral("settingsPresenter"),
                                                m_settings.get());
    m_engine->rootContext()->setContextProperty(QStringLiteral("device"), &m_device);
    QQmlComponent component(m_engine.get());
    // The source is compiled from memory; the URL only serves as the base for relative paths and
    // as the name in error messages.
    component.setData("import QtQuick\nimport Tavrel.Views\nLogsDownload {}\n",
                      QUrl(QStringLiteral("qrc:/test/LogsDownloadPage.qml")));
    // Made inside its window, as a page of the main window is, so that its dialogs find it.
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(int(width), 600);
    // Creation is split in two: between beginCreate() and completeCreate() the item gets its
    // parent and size, so the completion handlers already see the window and the final width. The
    // cast gives null both on a QML error and when the root is not an item.
    auto *item = qobject_cast<QQuickItem *>(component.beginCreate(m_engine->rootContext()));
    if (!item) {
        qWarning().noquote() << component.errorString();
        return false;
    }
    item->setParentItem(m_window->contentItem());
    item->setSize(QSizeF(width, 600));
    component.completeCreate();
    m_page.reset(item);
    m_window->show();
    // The page asks for the list as it is made; the rows follow.
    return QTest::qWaitFor([this] { return !f->presenter->refreshing(); }, 10000);
}

// Searches the whole page unless a subtree is given. Names inside a delegate repeat in each row,
// so those must be looked up through inRow().
QQuickItem *TestLogsDownloadPage::named(const QString &name, QQuickItem *under) const
{
    return TestSupport::anyItemNamed(under ? under : m_page.get(), name);
}

// Null while the list has no delegate for the log, which the tests use to see rows appear and
// vanish.
QQuickItem *TestLogsDownloadPage::row(const QString &logName) const
{
    return named(QStringLiteral("logRow_") + logName);
}

QQuickItem *TestLogsDownloadPage::inRow(const QString &logName, const char *name) const
{
    QQuickItem *delegate = row(logName);
    return delegate ? named(QLatin1String(name), delegate) : nullptr;
}

// A missing item yields a marker text instead of a null dereference, so QCOMPARE prints a readable
// mismatch and the QTRY macros can keep polling.
QString TestLogsDownloadPage::textOf(const QString &logName, const char *name) const
{
    QQuickItem *item = inRow(logName, name);
    return item ? item->property("text").toString() : QStringLiteral("<missing>");
}

// Emits the button's clicked signal directly, without a mouse event. The signal would fire on a
// disabled or hidden button too, so both are checked by hand. The handlers have run by the time
// this returns. A failed check leaves only this function: the failure is recorded, but the calling
// test carries on.
void TestLogsDownloadPage::click(QQuickItem *button)
{
    QVERIFY(button);
    QVERIFY(button->isEnabled() && button->isVisible());
    QMetaObject::invokeMethod(button, "clicked");
}

// Hands over the notices and leaves the list empty, so the next check sees only what came after
// this call.
QList<TestLogsDownloadPage::Toast> TestLogsDownloadPage::takeToasts()
{
    return std::exchange(m_toasts, {});
}

void TestLogsDownloadPage::showsTheDisplaysLogs()
{
    setLogs({ { LogA, QByteArray(10240, 'a') }, { LogOne, "b" }, { LogEmpty, {} } });
    f->sim->setLogStorageTotal(64 * 1048576);
    QVERIFY(createPage());
    QTRY_VERIFY(row(LogA) && row(LogOne) && row(LogEmpty));

    // Start in the PC's zone, duration, name and size.
    QCOMPARE(textOf(LogA, "dateText"), QStringLiteral("Thu 2nd May 2024"));
    // The name says 08:00:01; in May London is an hour ahead of UTC, giving 9:00AM, with the
    // seconds dropped.
    QCOMPARE(textOf(LogA, "timeText"), QStringLiteral("9:00AM"));
    QCOMPARE(textOf(LogA, "durationText"), QStringLiteral("30 seconds"));
    QCOMPARE(textOf(LogA, "nameText"), LogA);
    QCOMPARE(textOf(LogA, "sizeText"), QStringLiteral("10 KB"));
    QCOMPARE(textOf(LogOne, "durationText"), QStringLiteral("1 second"));
    QCOMPARE(textOf(LogEmpty, "durationText"), QStringLiteral("0 seconds"));
    // A log of zero bytes is shown as having no known size, not as "0 KB".
    QCOMPARE(textOf(LogEmpty, "sizeText"), QStringLiteral("Unknown size"));
    // Nothing downloaded: no progress, the crossed-out sync icon, both actions offered.
    QCOMPARE(textOf(LogA, "syncIcon"), QStringLiteral("\ue628"));
    QVERIFY(!inRow(LogA, "downloadBar")->isVisible());
    QVERIFY(!inRow(LogA, "cancelButton")->isVisible());
    QVERIFY(inRow(LogA, "downloadButton")->isEnabled());
    QVERIFY(inRow(LogA, "deleteButton")->isEnabled());

    QCOMPARE(named("storageText")->property("text").toString(), QStringLiteral("Used 0 of 64 MB"));
    // The three logs add up to 10240 + 1 + 0 = 10241 bytes. Of 64 MB that rounds to 0 in the text,
    // but the bar is drawn from the exact share, about 0.00015 of its width.
    QCOMPARE(named("storageUsed")->width(), named("storageBar")->width() * 10241 / (64 * 1048576));
    QVERIFY(takeToasts().isEmpty());

    // Without storage figures: an empty bar and a plain text. The page asks again only when told.
    f->sim->setLogStorageTotal(0);
    // Taken before the click, so the comparison at the end shows that one refresh makes exactly
    // one GET, with no retry for the lacking figures.
    const int lists = f->sim->requestCount(QStringLiteral("HTTP GET"));
    click(named("refreshButton"));
    QTRY_COMPARE(named("storageText")->property("text").toString(),
                 QStringLiteral("Storage info unavailable"));
    QCOMPARE(named("storageUsed")->width(), 0.0);
    QCOMPARE(f->sim->requestCount(QStringLiteral("HTTP GET")), lists + 1);
}

void TestLogsDownloadPage::headerFitsThePage_data()
{
    QTest::addColumn<qreal>("width");
    // A positive value is the exact width expected of the folder text; -1 means it is squeezed and
    // only has to lie from 40 up to, but not including, 200.
    QTest::addColumn<qreal>("folderWidth");
    QTest::newRow("room to spare") << 1250.0 << 200.0;
    // The page beside the open live data drawer in a window of the default size.
    QTest::newRow("default window") << 860.0 << -1.0;
}

void TestLogsDownloadPage::headerFitsThePage()
{
    QFETCH(qreal, width);
    QFETCH(qreal, folderWidth);
    // Long enough to compete for room with the rest of the header, and set before the page exists
    // so that the first layout already has to cope with it.
    f->presenter->set_localDownloadPath(QUrl::fromLocalFile(f->folder() + QStringLiteral("/a/long/folder/name/for/the/logs")));
    QVERIFY(createPage(width));

    for (const char *name : { "chooseFolderButton", "storageBar", "storageText", "finishLogButton",
                              "refreshButton", "deleteAllButton", "webInterfaceButton" }) {
        QQuickItem *item = named(QLatin1String(name));
        QVERIFY2(item, name);
        // The item's right edge in page coordinates; its own x would be relative to whichever
        // container holds it.
        const QPointF end = item->mapToItem(m_page.get(), QPointF(item->width(), 0));
        QVERIFY2(end.x() <= width, qPrintable(QStringLiteral("%1 ends at %2").arg(QLatin1String(name)).arg(end.x())));
        // An item squeezed to nothing would pass the edge check above, so its width is tested too.
        QVERIFY2(item->width() > 0, name);
    }
    // The storage figures are never cut short.
    QQuickItem *storage = named(QStringLiteral("storageText"));
    // The implicit width is what the whole text needs; anything narrower would cut it.
    QVERIFY(storage->width() >= storage->implicitWidth());
    QQuickItem *folder = named(QStringLiteral("folderText"));
    if (folderWidth > 0)
        QCOMPARE(folder->width(), folderWidth);
    else
        QVERIFY(folder->width() >= 40 && folder->width() < 200);
}

void TestLogsDownloadPage::downloadNotices()
{
    setLogs({ { LogA, QByteArray(300000, 'a') }, { LogOne, "b" } });
    QVERIFY(createPage());
    QTRY_VERIFY(row(LogA));

    // No folder yet: a warning and nothing else.
    click(inRow(LogA, "downloadButton"));
    // Read without waiting: the refusal comes within the click, before any transfer.
    QList<Toast> toasts = takeToasts();
    QCOMPARE(toasts.size(), 1);
    QCOMPARE(toasts.first().message, QStringLiteral("Please select a download folder"));
    QCOMPARE(toasts.first().type, int(Error));
    QVERIFY(f->downloadTargets().isEmpty());
    f->presenter->set_localDownloadPath(QUrl::fromLocalFile(f->folder()));
    QCOMPARE(named("folderText")->property("text").toString(),
             QUrl::fromLocalFile(f->folder()).toString());

    // A download that works: the row turns to the green sync icon, with no notice.
    click(inRow(LogA, "downloadButton"));
    QTRY_COMPARE_WITH_TIMEOUT(textOf(LogA, "syncIcon"), QStringLiteral("\ue627"), 20000);
    QCOMPARE(inRow(LogA, "syncIcon")->property("color").value<QColor>(), QColor("#3fb950"));
    QVERIFY(takeToasts().isEmpty());

    // One the display fails: the failure with its reason.
    f->sim->injectHttpFault(QStringLiteral("/logs/"), { 500, 0, false, false, 1 });
    // click() looks at the button only once, so the wait for it to become enabled has to happen
    // here.
    QTRY_VERIFY(inRow(LogOne, "downloadButton")->isEnabled());
    click(inRow(LogOne, "downloadButton"));
    QTRY_COMPARE(m_toasts.size(), 1);
    toasts = takeToasts();
    // The prefix is 17 characters long, so a longer message proves that a reason follows it.
    QVERIFY2(toasts.first().message.startsWith(QLatin1String("Download failed: ")) &&
                     toasts.first().message.size() > 17,
             qPrintable(toasts.first().message));
    QCOMPARE(toasts.first().type, int(Error));

    // One that cannot start: the reason, and that it did not start.
    QVERIFY(QDir().mkpath(f->pathOf(LogOne)));
    QTRY_VERIFY(inRow(LogOne, "downloadButton")->isEnabled());
    click(inRow(LogOne, "downloadButton"));
    toasts = takeToasts();
    // Both notices are already there when click() returns, because the failure happens on opening
    // the file and not during the transfer.
    QCOMPARE(toasts.size(), 2);
    QCOMPARE(toasts.at(0).message,
             QStringLiteral("Download failed: Unable to open destination file: %1 could not be "
                            "written (Is a folder)")
                     .arg(QDir::toNativeSeparators(f->pathOf(LogOne))));
    QCOMPARE(toasts.at(1).message, QStringLiteral("Failed to start download"));
    QCOMPARE(toasts.at(1).type, int(Error));
}

void TestLogsDownloadPage::progressBarStates_data()
{
    QTest::addColumn<HttpFault>("fault");
    QTest::addColumn<bool>("indeterminate");
    // Compared only when the bar is determinate; the 0.0 in the other rows is a filler.
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("transfer");

    // Nothing has arrived: the length is not known yet.
    QTest::newRow("waiting for the display")
            << HttpFault { 0, 60000, false, false, 1 } << true << 0.0 << "0 / 0 KB";
    // The log is 1024 * 1024 bytes and 256 * 1024 of them arrive: a quarter, so 0.25 and "256 /
    // 1024 KB".
    QTest::newRow("part of a known length")
            << HttpFault { 0, 0, false, false, 1, 256 * 1024 } << false << 0.25 << "256 / 1024 KB";
    // The same 256 KB arrive, but without a total there is no fraction to show: the bar is
    // indeterminate and the text gives 0 as the total.
    QTest::newRow("no length announced")
            << HttpFault { 0, 0, false, false, 1, 256 * 1024, {}, true } << true << 0.0
            << "256 / 0 KB";
}

// Each fault holds the download at a fixed point, so the row can be examined at leisure before the
// download is cancelled.
void TestLogsDownloadPage::progressBarStates()
{
    QFETCH(HttpFault, fault);
    QFETCH(double, value);
    QFETCH(QString, transfer);
    setLogs({ { LogA, QByteArray(1024 * 1024, 'a') } });
    QVERIFY(createPage());
    QTRY_VERIFY(row(LogA));
    f->presenter->set_localDownloadPath(QUrl::fromLocalFile(f->folder()));
    f->sim->injectHttpFault(QStringLiteral("/logs/"), fault);

    click(inRow(LogA, "downloadButton"));
    // The wait for this text is the gate: once it matches, the transfer has reached the point the
    // data row describes and the bar can be read without polling.
    QTRY_COMPARE_WITH_TIMEOUT(textOf(LogA, "transferText"), transfer, 10000);
    QQuickItem *bar = inRow(LogA, "downloadBar");
    QVERIFY(bar->isVisible());
    // QTEST compares with the data column of that name directly, so it needs no QFETCH.
    QTEST(bar->property("indeterminate").toBool(), "indeterminate");
    if (!bar->property("indeterminate").toBool())
        QCOMPARE(bar->property("value").toDouble(), value);
    QVERIFY(inRow(LogA, "transferText")->isVisible());
    // While it runs the log can only be cancelled.
    QVERIFY(!inRow(LogA, "downloadButton")->isEnabled());
    QVERIFY(!inRow(LogA, "deleteButton")->isEnabled());

    // Both notices: the outcome the presenter reports, then the page's own.
    click(inRow(LogA, "cancelButton"));
    // Cancelling is reported within the click, so neither notice has to be waited for.
    const QList<Toast> toasts = takeToasts();
    QCOMPARE(toasts.size(), 2);
    QCOMPARE(toasts.at(0).message, QStringLiteral("Download failed: Cancelled"));
    QCOMPARE(toasts.at(0).type, int(Error));
    QCOMPARE(toasts.at(1).message, QStringLiteral("Download canceled"));
    QCOMPARE(toasts.at(1).type, int(Info));
    QTRY_VERIFY(!inRow(LogA, "downloadBar")->isVisible());
    QVERIFY(!inRow(LogA, "cancelButton")->isVisible());
    QVERIFY(inRow(LogA, "downloadButton")->isEnabled());
    // A cancelled download leaves no partial file behind.
    QVERIFY(QDir(f->folder()).isEmpty());
}

// The steps build on each other: LogA is deleted, LogOne survives a refused delete, and "delete
// all" then removes LogOne and LogEmpty.
void TestLogsDownloadPage::deleteNoticesFollowTheOutcome()
{
    setLogs({ { LogA, "a" }, { LogOne, "b" }, { LogEmpty, {} } });
    QVERIFY(createPage());
    QTRY_VERIFY(row(LogA) && row(LogOne));

    // One log is deleted after a question naming it; saying no leaves it.
    QObject *confirmOne = m_page->findChild<QObject *>(QStringLiteral("confirmDelete"));
    QVERIFY(confirmOne);
    click(inRow(LogA, "deleteButton"));
    QTRY_VERIFY(confirmOne->property("visible").toBool());
    QCOMPARE(confirmOne->property("logName").toString(), LogA);
    QMetaObject::invokeMethod(confirmOne, "reject");
    QTRY_VERIFY(!confirmOne->property("visible").toBool());
    // Declining a delete is silent, unlike giving up the folder dialog, which raises a notice.
    QVERIFY(m_toasts.isEmpty());
    QVERIFY(f->sim->logNames().contains(LogA));

    // The notice waits for the display's answer; the list follows it.
    click(inRow(LogA, "deleteButton"));
    QTRY_VERIFY(confirmOne->property("visible").toBool());
    QMetaObject::invokeMethod(confirmOne, "accept");
    // The event loop has not run since accept(), so the display's reply cannot have been handled
    // yet. A notice at this point would mean success was claimed too early.
    QVERIFY(m_toasts.isEmpty());
    QTRY_COMPARE(m_toasts.size(), 1);
    QCOMPARE(m_toasts.first().message, QStringLiteral("Log deleted"));
    QCOMPARE(takeToasts().first().type, int(Success));
    QTRY_VERIFY(!row(LogA));
    QVERIFY(row(LogOne));

    // A delete the display refuses is reported, and the log stays.
    f->sim->injectHttpFault(QStringLiteral("/logs-clear"), { 500, 0, false, false, 1 });
    // The injected 500 makes the display refuse this request, so the log must still be on the
    // simulator afterwards.
    click(inRow(LogOne, "deleteButton"));
    QTRY_VERIFY(confirmOne->property("visible").toBool());
    QMetaObject::invokeMethod(confirmOne, "accept");
    QTRY_COMPARE(m_toasts.size(), 1);
    QCOMPARE(m_toasts.first().message, QStringLiteral("Failed to delete log"));
    QCOMPARE(takeToasts().first().type, int(Error));
    QVERIFY(f->sim->logNames().contains(LogOne));

    // Delete all asks first; saying no leaves everything.
    QObject *confirm = m_page->findChild<QObject *>(QStringLiteral("confirmDeleteAll"));
    QVERIFY(confirm);
    click(named("deleteAllButton"));
    QTRY_VERIFY(confirm->property("visible").toBool());
    QMetaObject::invokeMethod(confirm, "reject");
    QTRY_VERIFY(!confirm->property("visible").toBool());
    // LogOne, kept by the refused delete, and LogEmpty.
    QCOMPARE(f->sim->logNames().size(), 2);
    click(named("deleteAllButton"));
    QTRY_VERIFY(confirm->property("visible").toBool());
    QMetaObject::invokeMethod(confirm, "accept");
    QTRY_COMPARE(m_toasts.size(), 1);
    QCOMPARE(m_toasts.first().message, QStringLiteral("All logs deleted"));
    QCOMPARE(takeToasts().first().type, int(Success));
    QTRY_VERIFY(!row(LogOne) && !row(LogEmpty));
    QVERIFY(f->sim->logNames().isEmpty());
}

void TestLogsDownloadPage::folderDialog()
{
    setLogs({ { LogA, "a" } });
    QVERIFY(createPage());
    // The dialog is made when it is first wanted.
    QVERIFY(!m_page->findChild<QObject *>(QStringLiteral("folderDialog")));

    // Picked: the presenter's folder and the remembered one follow, with a notice.
    const QUrl picked = QUrl::fromLocalFile(f->root.filePath(QStringLiteral("picked")));
    QVERIFY(QDir().mkpath(picked.toLocalFile()));
    click(named("chooseFolderButton"));
    // Found right after the click without waiting, so the dialog has to be created within the
    // click handler.
    QObject *dialog = m_page->findChild<QObject *>(QStringLiteral("folderDialog"));
    QVERIFY(dialog);
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("Select download folder"));
    QTRY_VERIFY(dialog->property("visible").toBool());
    // The folder on show when the user accepts is the one taken.
    QVERIFY(dialog->setProperty("currentFolder", picked));
    QMetaObject::invokeMethod(dialog, "accept");
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QCOMPARE(f->presenter->localDownloadPath(), picked);
    // Reaches the settings through the connection made in init(), not from the page directly.
    QCOMPARE(m_settings->logPath(), picked);
    QCOMPARE(named("folderText")->property("text").toString(), picked.toString());
    QList<Toast> toasts = takeToasts();
    QCOMPARE(toasts.size(), 1);
    QCOMPARE(toasts.first().message, QStringLiteral("Download folder updated"));
    QCOMPARE(toasts.first().type, int(Success));

    // Giving up changes nothing.
    click(named("chooseFolderButton"));
    // The pointer from the first opening is used again: the dialog is created once and then
    // reused.
    QTRY_VERIFY(dialog->property("visible").toBool());
    QMetaObject::invokeMethod(dialog, "reject");
    QTRY_VERIFY(!dialog->property("visible").toBool());
    toasts = takeToasts();
    QCOMPARE(toasts.size(), 1);
    QCOMPARE(toasts.first().message, QStringLiteral("Folder selection canceled"));
    QCOMPARE(toasts.first().type, int(Info));
    QCOMPARE(f->presenter->localDownloadPath(), picked);
}

// The display's web page opens in the desktop's browser; where none starts, the user is told.
void TestLogsDownloadPage::webPageWithoutABrowser()
{
    QVERIFY(createPage());
    const QString link = f->presenter->webInterfaceLink();
    QVERIFY(!link.isEmpty());
    QList<QUrl> asked;
    bool starts = true;
    // Takes the place of the desktop's browser for the whole process. The lambda refers to the
    // local variables, so changing starts between the clicks switches the outcome from started to
    // failed.
    WebBrowser::setOpener([&](const QUrl &url) {
        asked.append(url);
        return starts;
    });
    click(named("webInterfaceButton"));
    QVERIFY(takeToasts().isEmpty());
    starts = false;
    click(named("webInterfaceButton"));
    // Removed before the comparisons: a failing QCOMPARE returns from the function at once and
    // would leave an opener that refers to dead locals.
    WebBrowser::setOpener({});
    // Both clicks asked for the same link, the failed one included.
    QCOMPARE(asked, (QList<QUrl> { QUrl(link), QUrl(link) }));
    const QList<Toast> toasts = takeToasts();
    QCOMPARE(toasts.size(), 1);
    QCOMPARE(toasts.first().message,
             QStringLiteral("No web browser could be started to show the display's web page (%1).")
                     .arg(link));
    QCOMPARE(toasts.first().type, int(Error));
}

// The moc file is included after this because both Q_OBJECT classes are defined in a .cpp file,
// where their generated code needs the full definitions.
QTEST_MAIN(TestLogsDownloadPage)
#include "tst_logsdownloadpage.moc"
