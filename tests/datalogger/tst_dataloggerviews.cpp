// The data logger's control panel and navigator, loaded on their own in a window over a real
// presenter, driven as a user would.

#include "colorpickertypes.h"
#include "dataloggerpresenter.h"
#include "loggerfixture.h"
#include "logcapture.h"
#include "settingspresenter.h"
#include "tavreltypes.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

using namespace loggertest;

namespace {

/// The open file dialog. The data log dialogs are the platform's; here, without a native one,
/// Qt Widgets' dialog.
QFileDialog *openFileDialog()
{
    // A closed dialog can stay in the list of top-level widgets, so only a visible one counts. The
    // first match wins, so a test must close its dialog before another is opened.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        auto *dialog = qobject_cast<QFileDialog *>(window);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

/// Types a path into the open file dialog's name field and presses Return, as the user would.
bool typeIntoFileDialog(const QString &path)
{
    // "fileNameEdit" is the object name Qt gives the name field of its own dialog. True only means
    // that the key was sent; whether the dialog accepted the path is for the caller to wait for.
    QFileDialog *dialog = openFileDialog();
    auto *name = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
    if (!name)
        return false;
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
    return true;
}

}

// Every test gets a fresh logger, presenter, settings object and window from init(), and cleanup()
// takes them down again, so no test sees another's log. Only the QML engine and the settings
// folder last for the whole run.
class TestDataLoggerViews : public QObject
{
    Q_OBJECT

private:
    // The members from here to the presenter are built in this order, as the later ones are handed
    // raw pointers to the earlier ones. cleanup() therefore resets them from the last to the
    // first.
    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<DataLogger> m_logger;
    std::unique_ptr<DataLoggerPresenter> m_presenter;
    // The settings the panel keeps its dialogs' folder in, stored in a folder of the test's own.
    QTemporaryDir m_settingsDir;
    std::unique_ptr<SettingsPresenter> m_settings;
    // Made once in initTestCase() and shared by all the tests' windows, so it must outlive each of
    // them.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;

    QQuickItem *item(const char *name) const
    {
        // Null when nothing below the window has this objectName, or when what has it is not a
        // visual item.
        return m_window->findChild<QQuickItem *>(QLatin1String(name));
    }

    QObject *object(const char *name) const
    {
        // For the file dialogs, which the tests reach by their properties alone and which need not
        // be items.
        return m_window->findChild<QObject *>(QLatin1String(name));
    }

    // A failed QVERIFY in a helper returns from the helper only: the test is marked as failed, but
    // its next lines still run.
    void click(const char *name)
    {
        QQuickItem *button = item(name);
        QVERIFY2(button, name);
        QVERIFY(button->isVisible());
        // A panel that just became visible is laid out at the next polish.
        QVERIFY(QQuickTest::qWaitForPolish(m_window.get()));
        // Mouse events take window coordinates, so the middle of the button is mapped to the scene
        // first: a button of 80 by 30 is pressed at its own point (40, 15), wherever the layout
        // has put it.
        const QPointF centre =
                button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
    }

    /// Opens the dialog through its button, types the file's path into its name field and
    /// accepts it, as the user would.
    void chooseThrough(const char *opener, const char *dialogName, const QUrl &file)
    {
        QObject *dialog = object(dialogName);
        QVERIFY(dialog);
        click(opener);
        // The path can only be typed once the dialog is up, because openFileDialog() passes over
        // hidden ones.
        QTRY_VERIFY(dialog->property("visible").toBool());
        QVERIFY(typeIntoFileDialog(file.toLocalFile()));
        // The dialog closing shows that the path was accepted, not that the file has been written
        // or read, so callers poll for that result themselves.
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    void recordAt(const QList<qulonglong> &times)
    {
        // The spy is made before the first value is logged so that it misses no signal. Each time
        // gets its own index as the value: { 1000, 1010 } logs 0 at 1000 and 1 at 1010. Returning
        // only after one signal for each time lets the tests rely on a complete log.
        QSignalSpy logged(m_logger.get(), &DataLogger::newValuesLogged);
        for (qsizetype i = 0; i < times.size(); ++i)
            m_logger->logLiveValues(times.at(i), batch({ { plain(1), double(i) } }));
        QTRY_COMPARE(logged.size(), times.size());
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Set before the first QSettings is made, since a new path has no effect on objects that
        // already exist.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
        // QSettings objects made without arguments, as in init(), take their location from these
        // two names.
        QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
        QCoreApplication::setApplicationName(QStringLiteral("Lumaret"));
        // The types must be registered before init() compiles QML that uses them.
        qml_register_types_Tavrel();
        // The panel's number field takes what is typed through the module's validator.
        qml_register_types_ColorPicker();
        m_engine = std::make_unique<QQmlEngine>();
        // Lets "import Tavrel.Views" in the test window be found among the resources.
        m_engine->addImportPath(QStringLiteral("qrc:/modules"));
    }

    // cleanup() has destroyed the last window by now, so nothing the engine created outlives it.
    void cleanupTestCase() { m_engine.reset(); }

    void init()
    {
        m_catalogue = std::make_unique<Catalogue>();
        m_logger = std::make_unique<DataLogger>(m_catalogue->manager.get());
        m_presenter =
                std::make_unique<DataLoggerPresenter>(m_logger.get(), m_catalogue->manager.get());
        // Removes the "logpath" an earlier test may have left, before the new settings object can
        // read it.
        QSettings().clear();
        m_settings = std::make_unique<SettingsPresenter>();
        QQmlComponent component(m_engine.get());
        // The window holds just the two views under test. Presenter and settings are required
        // properties, so a binding can never run without them, and the objectNames are what item()
        // looks up.
        component.setData(
                "import QtQuick\nimport Tavrel.Views\n"
                "Window {\n"
                "  id: window\n"
                "  required property QtObject presenter\n"
                "  required property QtObject settings\n"
                "  width: 1200; height: 200; visible: true\n"
                "  Column {\n"
                "    anchors.fill: parent\n"
                "    TvDataLoggerControls { objectName: 'controls'; width: parent.width;"
                " presenter: window.presenter; settings: window.settings }\n"
                "    TvDataLoggerNavigator { objectName: 'navigator'; width: parent.width;"
                " presenter: window.presenter }\n"
                "  }\n"
                "}\n",
                QUrl(QStringLiteral("qrc:/test/Views.qml")));
        // Required properties have to be given at creation; setting them afterwards would be too
        // late and creation would fail. Both are passed as QObject pointers to match the QtObject
        // type declared in the QML.
        QObject *created = component.createWithInitialProperties(
                { { QStringLiteral("presenter"),
                    QVariant::fromValue<QObject *>(m_presenter.get()) },
                  { QStringLiteral("settings"), QVariant::fromValue<QObject *>(m_settings.get()) } });
        // Creation returns null when the QML has an error, and the component's text then says
        // which.
        QVERIFY2(created, qPrintable(component.errorString()));
        m_window.reset(qobject_cast<QQuickWindow *>(created));
        // Clicks and polishing need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        // The window goes first because its bindings still refer to the presenter and the
        // settings.
        m_window.reset();
        m_settings.reset();
        m_presenter.reset();
        m_logger.reset();
        m_catalogue.reset();
    }

    void panelShowsWhilePaused()
    {
        QQuickItem *controls = item("controls");
        QVERIFY(controls);
        QVERIFY(!controls->isVisible());
        m_presenter->set_paused(true);
        QVERIFY(controls->isVisible());
        // A panel can be visible and still collapsed to nothing, so its height is checked as well.
        QVERIFY(controls->height() > 20);
        QCOMPARE(item("dataLogPauseButton")->property("text").toString(), QStringLiteral("Resume"));

        // The button hides the panel it sits in: the click ends the pause, and the panel shows
        // only during one.
        click("dataLogPauseButton");
        QVERIFY(!m_presenter->paused());
        QVERIFY(!controls->isVisible());
    }

    void windowFieldAndClear()
    {
        recordAt({ 1000, 1010 });
        m_presenter->set_paused(true);
        QQuickItem *field = item("dataLogWindowField");
        QCOMPARE(field->property("text").toString(), QStringLiteral("10000"));
        // The keys below are sent to the window, which passes them to the item with active focus.
        field->forceActiveFocus();
        // With the old text selected, the first digit replaces "10000"; otherwise 2500 would be
        // added to it.
        QMetaObject::invokeMethod(field, "selectAll");
        for (char digit : { '2', '5', '0', '0' })
            QTest::keyClick(m_window.get(), digit);
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QCOMPARE(m_presenter->defaultRealTimeWindowMs(), 2500.0);

        QSignalSpy updated(m_presenter.get(), &PlotDataSource::updated);
        click("dataLogClearButton");
        QCOMPARE(m_logger->length(), 0);
        // Only the last signal is checked, so other updates may come before it, but the clearing
        // has to be the final reason given.
        QCOMPARE(updated.last().at(0).value<PlotUpdateReason>(), DataCleared);
    }

    void saveAndReadThroughTheDialog()
    {
        recordAt({ 1000, 1100, 1200 });
        const QString folder = m_catalogue->folder();
        // The folder is stored as URL text, not as a plain path, and must be there before the
        // dialog opens to be used as its start.
        m_settings->write(QStringLiteral("logpath"), QUrl::fromLocalFile(folder).toString());
        QObject *dialog = object("dataLogSaveDialog");
        QVERIFY(dialog);

        // Saving pauses first, then asks for a file in the remembered folder.
        const QUrl file = QUrl::fromLocalFile(folder + QStringLiteral("/panel.dlf"));
        m_presenter->set_paused(true);
        // The pause above is needed for this click, as the button is hidden with its panel while
        // data is followed.
        chooseThrough("dataLogSaveButton", "dataLogSaveDialog", file);
        QVERIFY(m_presenter->paused());
        QCOMPARE(dialog->property("folder").toUrl(), QUrl::fromLocalFile(folder));
        QCOMPARE(dialog->property("nameFilters").toStringList(),
                 QStringList({ "Data Log File (*.dlf)" }));
        QTRY_VERIFY(QFile::exists(file.toLocalFile()));

        // Reading it back sets the window to the whole log and shows its name.
        m_presenter->clearDataLogger();
        chooseThrough("dataLogReadButton", "dataLogReadDialog", file);
        // The log has just been cleared, so these three values can only come from the file.
        QTRY_COMPARE(m_logger->length(), 3);
        QCOMPARE(m_presenter->windowStartTimeMs(), 1000.0);
        QCOMPARE(m_presenter->windowEndTimeMs(), 1200.0);
        QCOMPARE(item("dataLogName")->property("text").toString(), QStringLiteral("panel.dlf"));

        // The visible window alone, into another folder, which the next dialog starts in.
        m_presenter->setWindow(1100, 1200);
        const QUrl part = QUrl::fromLocalFile(folder + QStringLiteral("/home/part.dlf"));
        chooseThrough("dataLogSaveVisibleButton", "dataLogSaveDialog", part);
        // A second logger reads the file independently of the presenter. Loading is retried until
        // the file is complete. Both ends of the window count: 1100 and 1200 are in the file, 1000
        // is not.
        DataLogger check(nullptr);
        QTRY_VERIFY(check.loadDataLogFile(part.toLocalFile()));
        QCOMPARE(check.timestamps(), QList<TimestampMs>({ 1100, 1200 }));
        // What is remembered is the folder of the chosen file, without the file name.
        QCOMPARE(m_settings->read(QStringLiteral("logpath")).toString(),
                 QUrl::fromLocalFile(folder + QStringLiteral("/home")).toString());
        QObject *readDialog = object("dataLogReadDialog");
        // Opened without chooseThrough(), as only the starting folder matters here and no file is
        // to be read.
        click("dataLogReadButton");
        QTRY_VERIFY(readDialog->property("visible").toBool());
        QCOMPARE(readDialog->property("folder").toUrl(),
                 QUrl::fromLocalFile(folder + QStringLiteral("/home")));
        // Dismissed so that openFileDialog() cannot find this dialog in a later test.
        QMetaObject::invokeMethod(openFileDialog(), "reject");
        QTRY_VERIFY(!readDialog->property("visible").toBool());

    }

    // A refused file is reported, and the panel keeps the name of the log it still shows.
    void failedReadIsReported()
    {
        recordAt({ 1000, 1100 });
        m_presenter->set_paused(true);
        const QUrl shown = QUrl::fromLocalFile(m_catalogue->folder() + QStringLiteral("/shown.dlf"));
        // Saved and loaded straight through the presenter, since this test needs only a log with a
        // known name on show before the bad read.
        QVERIFY(m_presenter->saveToFile(shown));
        QVERIFY(m_presenter->loadFromFile(shown));
        QQuickItem *name = item("dataLogName");
        QVERIFY(name);
        QTRY_COMPARE(name->property("text").toString(), QStringLiteral("shown.dlf"));

        const QString damaged = m_catalogue->folder() + QStringLiteral("/damaged.dlf");
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a data log") > 0);
        // Closed so that the bytes are on disk before the dialog's read.
        file.close();
        // Started after the good load, so the one failure expected below belongs to the damaged
        // file.
        TestSupport::LogCapture log;
        chooseThrough("dataLogReadButton", "dataLogReadDialog", QUrl::fromLocalFile(damaged));
        // With the reason the log line gives.
        QTRY_COMPARE(log.userFailures().size(), 1);
        const QString told = log.userFailures().first();
        QVERIFY2(told.startsWith(QStringLiteral("Could not read the data log: ")), qPrintable(told));
        // The first colon is at index 27, so the reason starts at 29, after the colon and the
        // space.
        const QString reason = told.mid(told.indexOf(u':') + 2);
        QVERIFY(!reason.trimmed().isEmpty());
        QVERIFY2(log.contains(reason), qPrintable(log.lines().join(u'\n')));
        QCOMPARE(m_presenter->lastOpenedLogName(), QStringLiteral("shown.dlf"));
        QCOMPARE(name->property("text").toString(), QStringLiteral("shown.dlf"));
        // The two values recorded at the start are still there: a failed read must not empty the
        // log.
        QCOMPARE(m_logger->length(), 2);
    }

    void navigatorDragsTheWindowWhenNotFollowing()
    {
        // The log runs from 0 to 100000, so a time's share of 100000 is also its share of the
        // bar's width.
        recordAt({ 0, 50000, 100000 });
        QQuickItem *navigator = item("navigator");
        QQuickItem *mark = item("dataLogWindowMark");
        const auto press = [&](double time) {
            // On a bar 1200 wide, 30000 lies at x = 360. One pixel is then about 83 ms, which is
            // why the checks on dragged times allow 500.
            const double x = navigator->width() * time / 100000;
            return navigator->mapToScene(QPointF(x, navigator->height() / 2)).toPoint();
        };

        // While following, the bar only shows the window.
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, press(10000));
        QTest::mouseMove(m_window.get(), press(30000));
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, press(30000));
        QVERIFY(m_presenter->followNewData());

        m_presenter->set_paused(true);
        m_presenter->setWindow(20000, 40000);
        // In tenths of the bar: 20000 of 100000 gives 2 for the left edge, and the length of 20000
        // gives 2 for the width.
        QTRY_COMPARE(qRound(mark->x() / navigator->width() * 10), 2);
        QCOMPARE(qRound(mark->width() / navigator->width() * 10), 2);

        // Dragging the window moves it by the dragged time.
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, press(30000));
        QTest::mouseMove(m_window.get(), press(45000));
        QTest::mouseMove(m_window.get(), press(60000));
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, press(60000));
        // Dragged from 30000 to 60000, the start moves from 20000 to 50000. The length must
        // survive a move, so its tolerance is much tighter.
        QVERIFY(qAbs(m_presenter->windowStartTimeMs() - 50000) < 500);
        QVERIFY(qAbs(m_presenter->windowTotalTimeMs() - 20000) < 2);

        // Dragging outside it selects a new window.
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, press(90000));
        // The press at 90000 is outside the window of 50000 to 70000. Dragging leftwards must
        // still give a start below the end, 80000 to 90000.
        QTest::mouseMove(m_window.get(), press(85000));
        QTest::mouseMove(m_window.get(), press(80000));
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, press(80000));
        QVERIFY(qAbs(m_presenter->windowStartTimeMs() - 80000) < 500);
        QVERIFY(qAbs(m_presenter->windowEndTimeMs() - 90000) < 500);

        // A window over the whole log, as after a load, is narrowed by dragging across it.
        m_presenter->setWindow(0, 100000);
        // This press is inside the window, which would normally move it, but a window over
        // everything has nowhere to go.
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, press(20000));
        QTest::mouseMove(m_window.get(), press(30000));
        QTest::mouseMove(m_window.get(), press(40000));
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, press(40000));
        QVERIFY(qAbs(m_presenter->windowStartTimeMs() - 20000) < 500);
        QVERIFY(qAbs(m_presenter->windowEndTimeMs() - 40000) < 500);
    }
};

// With Qt Widgets in use this creates a QApplication, which the widget file dialog cannot do
// without.
QTEST_MAIN(TestDataLoggerViews)
#include "tst_dataloggerviews.moc"
