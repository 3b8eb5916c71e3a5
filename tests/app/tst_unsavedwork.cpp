#include "collectionsfixture.h"
#include "colorpickertypes.h"
#include "configarchive.h"
#include "configurationpresenter.h"
#include "devicepresenter.h"
#include "devicesimulator.h"
#include "messages_dash.pb.h"
#include "objectgraph.h"
#include "pagecontrols.h"
#include "pagepresenter.h"
#include "statewait.h"
#include "visibleitems.h"
#include "widgetfiledialog.h"
#include "windowfixture.h"

#include <memory>

#include <QFile>
#include <QFileDialog>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <qpa/qwindowsysteminterface.h>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

using TestSupport::stateTimeoutMs;
using TestSupport::waitForState;
using TestSupport::WindowFixture;

namespace {

const QString unitsPath = QStringLiteral("userChannels.channels[0].units");

}

/// The whole application against the display simulator on loopback, a fresh one for each case:
/// every step that would drop edits held nowhere else (neither saved to the configuration's file
/// nor written to the display) asks first, from each place the user takes it, and does what the
/// answer says; where every edit is kept somewhere, nothing is asked.
class TestUnsavedWork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void stepsAskFirst_data();
    void stepsAskFirst();
    void nothingAskedWhereEditsAreKept_data();
    void nothingAskedWhereEditsAreKept();
    void anEditTypedOnThePageIsAskedAbout();
    void aSaveWithoutAFileAsksWhere_data();
    void aSaveWithoutAFileAsksWhere();
    // Last: a session let end closes the test's window as well.
    void closingTheWindowAsksFirst_data();
    void closingTheWindowAsksFirst();

private:
    QQuickItem *shown(const QString &objectName) const;
    /// A click on the middle of the item of that name, once it shows, can be used and stands
    /// still.
    bool clickOn(const QString &objectName);
    /// Takes the step as the user does; the open steps choose the other file in the dialog.
    bool takeStep(const QString &step);
    bool questionShows();
    bool questionGone();
    /// Whether the step was taken: the configuration closed, the other file opened, the display
    /// read again, or the session let end.
    bool stepTaken(const QString &step) const;
    /// Cancel, then the answer; what each leaves.
    void askTwice(const QString &step, const QString &answer);
    QString unitsNow() const;
    /// A flag of the device presenter as the window reads it (unsavedWork, askingToSave, …).
    bool deviceSays(const char *flag) const;
    /// The units of the first user channel in the file, read without touching the application.
    static QString unitsIn(const QString &file);

    QTemporaryDir m_files;
    WindowFixture m_app { QStringLiteral(FIXTURE_CHANNELS_DB) };
    std::unique_ptr<ObjectGraph> &m_graph = m_app.graph;
    QString m_own;
    QString m_other;
    QString m_unitsSaved;
    int m_readsBefore = 0;
    std::unique_ptr<QSignalSpy> m_quit;
    api::DashFunctionConfig m_displayed;
};

void TestUnsavedWork::initTestCase()
{
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_files.isValid());
    QVERIFY(m_app.startSimulator());
    m_displayed = m_app.sim.functionConfig();
    m_own = m_files.filePath(QStringLiteral("runG.vxconfig"));
    m_other = m_files.filePath(QStringLiteral("other.vxconfig"));
}

void TestUnsavedWork::init()
{
    WindowFixture::failOnQmlWarnings();
    QFile::remove(m_own);
    QFile::remove(m_other);
    // The display holds what it held at the start, whatever a case wrote to it.
    m_app.sim.setFunctionConfig(m_displayed);
    // Connected, the display's configuration read; then saved as another file and as its own,
    // which it is now: every edit is kept.
    QVERIFY(m_app.startConnectedApplication());
    QVERIFY(m_app.activate());
    m_graph->device->saveConfiguration(QUrl::fromLocalFile(m_other));
    m_graph->device->saveConfiguration(QUrl::fromLocalFile(m_own));
    QVERIFY(QFile::exists(m_own) && QFile::exists(m_other));
    QVERIFY(m_graph->device->hasSaveablePath());
    QVERIFY(!deviceSays("unsavedWork"));
    m_unitsSaved = unitsNow();
    QVERIFY(!m_unitsSaved.isEmpty());
    m_readsBefore = m_app.sim.requestCount(QStringLiteral("GetConfig"));
    m_quit = std::make_unique<QSignalSpy>(m_graph->device.get(), SIGNAL(quitAgreed()));
}

void TestUnsavedWork::cleanup()
{
    m_quit.reset();
    QVERIFY(m_app.stop());
}

void TestUnsavedWork::cleanupTestCase() { }

QQuickItem *TestUnsavedWork::shown(const QString &objectName) const
{
    return TestSupport::itemNamed(m_app.window()->contentItem(), objectName);
}

bool TestUnsavedWork::clickOn(const QString &objectName)
{
    QQuickItem *item = nullptr;
    if (!waitForState([&] {
            item = shown(objectName);
            return item && item->isEnabled() && standsStill(item);
        }))
        return false;
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(item));
    return true;
}

bool TestUnsavedWork::takeStep(const QString &step)
{
    const QString other = m_other;
    if (step == QLatin1String("close config"))
        return m_app.chooseMenuItem(QStringLiteral("fileMenu"), QStringLiteral("closeConfigItem"));
    if (step == QLatin1String("close button"))
        return clickOn(QStringLiteral("closeConfigButton"));
    if (step == QLatin1String("open config"))
        return m_app.chooseMenuItem(QStringLiteral("fileMenu"), QStringLiteral("openConfigItem"))
                && TestSupport::chooseInFileDialog(other);
    if (step == QLatin1String("open button"))
        return clickOn(QStringLiteral("openButton")) && TestSupport::chooseInFileDialog(other);
    if (step == QLatin1String("read from display"))
        return m_app.chooseMenuItem(QStringLiteral("fileMenu"), QStringLiteral("readItem"));
    if (step == QLatin1String("read button"))
        return clickOn(QStringLiteral("readButton"));
    if (step == QLatin1String("title bar close"))
        return clickOn(QStringLiteral("closeButton"));
    if (step == QLatin1String("exit"))
        return m_app.chooseMenuItem(QStringLiteral("fileMenu"), QStringLiteral("exitItem"));
    // Alt+F4 closes the window as a window manager would where none takes the key first.
    if (step == QLatin1String("Alt+F4")) {
        QTest::keyClick(m_app.window(), Qt::Key_F4, Qt::AltModifier);
        return true;
    }
    if (step == QLatin1String("window system close")) {
        // As the window manager asks a window to close.
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
                m_app.window());
        return true;
    }
    return false;
}

bool TestUnsavedWork::questionShows()
{
    QObject *question = m_app.find("unsavedQuestion");
    return question && waitForState([&] {
               return deviceSays("askingToSave") && question->property("opened").toBool()
                       && shown(QStringLiteral("saveUnsavedButton"));
           });
}

bool TestUnsavedWork::questionGone()
{
    QObject *question = m_app.find("unsavedQuestion");
    return question && waitForState([&] {
               return !deviceSays("askingToSave") && !question->property("visible").toBool();
           });
}

bool TestUnsavedWork::stepTaken(const QString &step) const
{
    if (step.startsWith(QLatin1String("close ")))
        return !m_graph->config->active();
    if (step.startsWith(QLatin1String("open ")))
        return m_graph->config->active() && m_graph->config->currentFilename() == m_other;
    if (step.startsWith(QLatin1String("read ")))
        return m_app.sim.requestCount(QStringLiteral("GetConfig")) > m_readsBefore;
    return !m_quit->isEmpty();
}

bool TestUnsavedWork::deviceSays(const char *flag) const
{
    return m_graph->device->property(flag).toBool();
}

QString TestUnsavedWork::unitsNow() const
{
    return m_graph->config->read(unitsPath).toString();
}

QString TestUnsavedWork::unitsIn(const QString &file)
{
    Collections scratch;
    const ConfigArchive::LoadResult loaded = ConfigArchive::load(file, &scratch.files);
    if (!loaded.config || loaded.config->userchannels().channels_size() == 0)
        return QString();
    return QString::fromStdString(loaded.config->userchannels().channels(0).units());
}

namespace {

void stepRows(std::initializer_list<const char *> steps)
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("answer");
    for (const char *step : steps) {
        for (const char *answer : { "save", "discard" })
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(step),
                                                                   QLatin1String(answer))))
                    << QString::fromLatin1(step) << QString::fromLatin1(answer);
    }
}

}

void TestUnsavedWork::stepsAskFirst_data()
{
    stepRows({ "close config", "close button", "open config", "open button", "read from display",
               "read button" });
}

void TestUnsavedWork::stepsAskFirst()
{
    QFETCH(QString, step);
    QFETCH(QString, answer);
    askTwice(step, answer);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_quit->isEmpty());
}

void TestUnsavedWork::closingTheWindowAsksFirst_data()
{
    stepRows({ "title bar close", "exit", "window system close", "Alt+F4" });
}

void TestUnsavedWork::closingTheWindowAsksFirst()
{
    QFETCH(QString, step);
    QFETCH(QString, answer);
    askTwice(step, answer);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_quit->size(), 1);
}

// Cancel leaves everything as it was; the answer given then takes the step, the edit saved in the
// configuration's file or dropped.
void TestUnsavedWork::askTwice(const QString &step, const QString &answer)
{
    ConfigurationPresenter *config = m_graph->config.get();
    config->modify(ConfigurationCommand::Edit, unitsPath, QStringLiteral("Q2"));
    // None of the steps writes to the display.
    const int writes = m_app.putConfigs();
    const auto noWrite = qScopeGuard([&] { QCOMPARE(m_app.putConfigs(), writes); });

    QVERIFY(takeStep(step));
    QVERIFY2(questionShows(), "no question before the edit would be dropped");
    QVERIFY(m_app.settleWork());
    QVERIFY(!stepTaken(step));
    QVERIFY(clickOn(QStringLiteral("cancelUnsavedButton")));
    QVERIFY(questionGone());
    QVERIFY(m_app.settleWork());
    QVERIFY(!stepTaken(step));
    QVERIFY(config->active());
    QCOMPARE(config->currentFilename(), m_own);
    QCOMPARE(unitsNow(), QStringLiteral("Q2"));
    QVERIFY(deviceSays("unsavedWork"));
    QCOMPARE(unitsIn(m_own), m_unitsSaved);

    QVERIFY(takeStep(step));
    QVERIFY(questionShows());
    QVERIFY(clickOn(answer == QLatin1String("save") ? QStringLiteral("saveUnsavedButton")
                                                    : QStringLiteral("discardUnsavedButton")));
    QVERIFY(questionGone());
    WAIT_VERIFY(stepTaken(step));
    QCOMPARE(unitsIn(m_own),
             answer == QLatin1String("save") ? QStringLiteral("Q2") : m_unitsSaved);
}

void TestUnsavedWork::nothingAskedWhereEditsAreKept_data()
{
    // What happened to the configuration before it was closed.
    QTest::addColumn<QString>("before");
    QTest::newRow("saved to its file, not edited") << "";
    QTest::newRow("edited, saved") << "save";
    QTest::newRow("edited, written to the display") << "write";
    QTest::newRow("edited, read from the display again") << "read";
    QTest::newRow("opened from a file") << "open";
}

void TestUnsavedWork::nothingAskedWhereEditsAreKept()
{
    QFETCH(QString, before);
    ConfigurationPresenter *config = m_graph->config.get();
    DevicePresenter *device = m_graph->device.get();
    if (!before.isEmpty() && before != QLatin1String("open"))
        config->modify(ConfigurationCommand::Edit, unitsPath, QStringLiteral("Q2"));
    if (before == QLatin1String("save")) {
        QVERIFY(clickOn(QStringLiteral("saveButton")));
        WAIT_COMPARE(unitsIn(m_own), QStringLiteral("Q2"));
    } else if (before == QLatin1String("write")) {
        QVERIFY(m_app.writeWithF4());
    } else if (before == QLatin1String("read")) {
        device->readConfiguration();
        WAIT_VERIFY(m_app.sim.requestCount(QStringLiteral("GetConfig")) > m_readsBefore
                    && device->sync());
    } else if (before == QLatin1String("open")) {
        device->loadConfiguration(QUrl::fromLocalFile(m_other));
        WAIT_COMPARE(config->currentFilename(), m_other);
    }
    QVERIFY(m_app.settleWork());
    QVERIFY(!deviceSays("unsavedWork"));

    QVERIFY(clickOn(QStringLiteral("closeConfigButton")));
    WAIT_VERIFY(!config->active());
    QVERIFY(!deviceSays("askingToSave"));
    QObject *question = m_app.find("unsavedQuestion");
    QVERIFY(question);
    QVERIFY(!question->property("visible").toBool());
}

// The case: File › Open Config, User Channels › Boost Target › Units typed "Q2" and
// Tab, File › Close Config. Also a value still being typed when Close is clicked, or when the
// window is closed, is an edit the question asks about.
void TestUnsavedWork::anEditTypedOnThePageIsAskedAbout()
{
    ConfigurationPresenter *config = m_graph->config.get();
    config->set_currentFilename(QString());
    QVERIFY(m_app.chooseMenuItem(QStringLiteral("fileMenu"), QStringLiteral("openConfigItem")));
    QVERIFY(TestSupport::chooseInFileDialog(m_own));
    WAIT_COMPARE(config->currentFilename(), m_own);
    QVERIFY(m_app.settleWork());
    QVERIFY(!deviceSays("unsavedWork"));

    QQuickItem *page = m_app.showPage(QStringLiteral("userChannels"));
    QVERIFY(page);
    // The window closed first, while the file holds every edit but the one typed.
    for (const QString &leave : { QStringLiteral("window system close"), QStringLiteral("tab"),
                                  QStringLiteral("close button") }) {
        const bool tab = leave == QLatin1String("tab");
        const QString typed = tab ? QStringLiteral("Q2")
                : leave == QLatin1String("close button") ? QStringLiteral("Q3")
                                                         : QStringLiteral("Q4");
        QQuickItem *control = nullptr;
        WAIT_VERIFY((control = controlOf(page, unitsPath)));
        QQuickItem *input = TestSupport::itemNamed(control, QStringLiteral("configText"));
        QVERIFY(input);
        QVERIFY(standsStill(input));
        QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(input));
        WAIT_VERIFY(input->hasActiveFocus());
        QVERIFY(QMetaObject::invokeMethod(input, "selectAll"));
        typeInto(m_app.window(), typed);
        if (tab)
            QTest::keyClick(m_app.window(), Qt::Key_Tab);
        if (tab)
            QVERIFY(m_app.chooseMenuItem(QStringLiteral("fileMenu"), QStringLiteral("closeConfigItem")));
        else
            QVERIFY(takeStep(leave));
        QVERIFY2(questionShows(), qPrintable(leave));
        QVERIFY(clickOn(QStringLiteral("cancelUnsavedButton")));
        QVERIFY(questionGone());
        QVERIFY(config->active());
        QCOMPARE(unitsNow(), typed);
        page = m_app.showPage(QStringLiteral("userChannels"));
        QVERIFY(page);
    }
    // Escape answers as Cancel does.
    QVERIFY(clickOn(QStringLiteral("closeConfigButton")));
    QVERIFY(questionShows());
    QTest::keyClick(m_app.window(), Qt::Key_Escape);
    QVERIFY(questionGone());
    QVERIFY(config->active());
    QCOMPARE(unitsIn(m_own), m_unitsSaved);
}

void TestUnsavedWork::aSaveWithoutAFileAsksWhere_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::newRow("a file chosen") << true;
    QTest::newRow("the file dialog cancelled") << false;
}

// A configuration read from the display has no file: Save asks for one, and the step waits for
// it; a file dialog cancelled leaves everything as it was.
void TestUnsavedWork::aSaveWithoutAFileAsksWhere()
{
    QFETCH(bool, chosen);
    ConfigurationPresenter *config = m_graph->config.get();
    DevicePresenter *device = m_graph->device.get();
    device->readConfiguration();
    WAIT_VERIFY(m_app.sim.requestCount(QStringLiteral("GetConfig")) > m_readsBefore && device->sync());
    QVERIFY(m_app.settleWork());
    QVERIFY(!device->hasSaveablePath());
    config->modify(ConfigurationCommand::Edit, unitsPath, QStringLiteral("Q2"));

    QVERIFY(clickOn(QStringLiteral("closeConfigButton")));
    QVERIFY(questionShows());
    QVERIFY(clickOn(QStringLiteral("saveUnsavedButton")));
    QFileDialog *dialog = nullptr;
    QVERIFY(waitForState([&dialog] { return (dialog = TestSupport::shownFileDialog()) != nullptr; }));
    QVERIFY(deviceSays("choosingFileToSave"));
    QVERIFY(config->active());
    const QString file = m_files.filePath(chosen ? QStringLiteral("chosen.vxconfig")
                                                 : QStringLiteral("never chosen.vxconfig"));
    if (chosen) {
        QVERIFY(TestSupport::chooseInFileDialog(file));
        WAIT_VERIFY(!config->active());
        QCOMPARE(unitsIn(file), QStringLiteral("Q2"));
    } else {
        dialog->reject();
        WAIT_VERIFY(!deviceSays("choosingFileToSave"));
        QVERIFY(m_app.settleWork());
        QVERIFY(config->active());
        QVERIFY(deviceSays("unsavedWork"));
        QCOMPARE(unitsNow(), QStringLiteral("Q2"));
        QVERIFY(!QFile::exists(file));
    }
    QVERIFY(!deviceSays("askingToSave"));
}

int main(int argc, char *argv[])
{
    return TestSupport::runWindowTest<TestUnsavedWork>(argc, argv);
}

#include "tst_unsavedwork.moc"
