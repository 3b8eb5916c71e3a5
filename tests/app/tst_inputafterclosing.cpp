#include "communications.h"
#include "configurationpresenter.h"
#include "devicepresenter.h"
#include "devicesimulator.h"
#include "objectgraph.h"
#include "pagepresenter.h"
#include "queuedbarrier.h"
#include "queuedinput.h"
#include "sampleconfig.h"
#include "scenegraphbackend.h"
#include "settingspresenter.h"
#include "statewait.h"
#include "tvquickview.h"
#include "visibleitems.h"
#include "widgetfiledialog.h"
#include "windowfixture.h"
#include "windowpopups.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

using TestSupport::dialogHasTheKeys;
using TestSupport::holdsFocus;
using TestSupport::itemNamed;
using TestSupport::openPopups;
using TestSupport::shownFileDialog;
using TestSupport::shownMessageBox;
using TestSupport::WindowFixture;

/// Input that comes as a dialog or a menu of the window closes, on the test X server, as a user
/// gives it: a key typed behind the key that closed a dialog acts in the window the dialog leaves,
/// and the first click on a menu title opens its menu, however the menu before it closed.
class TestInputAfterClosing : public QObject
{
    Q_OBJECT

public:
    enum Closing { ByEscape, ByItsTitle, ByAClickOutside, ByALineChosenWithKeys };
    Q_ENUM(Closing)

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void keyBehindTheClosingKeyReachesTheWindow_data();
    void keyBehindTheClosingKeyReachesTheWindow();
    void keysBehindAFileDialogsMessage_data();
    void keysBehindAFileDialogsMessage();
    void firstClickOnATitleOpensItsMenu_data();
    void firstClickOnATitleOpensItsMenu();

private:
    QQuickItem *opener(QQuickItem *page, const QString &name) const;
    void open(const QString &page, const QString &opener);
    void checkWindowKey(int windowKey, int writesBefore, bool liveDrawerClosedBefore);
    QQuickItem *titleOf(const QString &menuName) const;
    QString path(const QString &name) const { return m_files.filePath(name); }

    QTemporaryDir m_files;
    WindowFixture m_app { QStringLiteral(FIXTURE_CHANNELS_DB) };
    std::unique_ptr<ObjectGraph> &m_graph = m_app.graph;
};

namespace {

// Typed into a file dialog as a burst of keys reaches it: into the dialog's window, and from the
// moment the list of matches of its name field shows, into the list's window, which holds the
// keyboard until the burst is handled, even once it has closed again. The window the next key
// goes to.
QWindow *typeIntoFileDialog(QFileDialog *dialog, const QString &text)
{
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QAbstractItemView *matches = name && name->completer() ? name->completer()->popup() : nullptr;
    QWindow *keys = dialog->windowHandle();
    for (const QChar c : text) {
        TestSupport::QueuedInput(keys).type(QString(c));
        if (matches && matches->isVisible())
            keys = matches->windowHandle();
    }
    return keys;
}

QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

const char *keyName(int key)
{
    switch (key) {
    case Qt::Key_Return:
        return "Return";
    case Qt::Key_Escape:
        return "Escape";
    case Qt::Key_F4:
        return "F4";
    case Qt::Key_F8:
        return "F8";
    default:
        return "a key";
    }
}

}

void TestInputAfterClosing::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        SKIP_WITHOUT_TEST_DISPLAY("the dialogs and the keyboard are the test X server's (LUMARET_TEST_DISPLAY)");
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_files.isValid());
    QVERIFY(m_app.startSimulator());
    SceneGraphBackend::apply();
    QVERIFY(m_app.startConnectedApplication());
    WAIT_VERIFY(m_app.find("mainMenu")->property("populated").toBool());
    // A configuration as a user's looks, with a table and user channels, not yet written.
    m_app.mount(TestSupport::sampleFunctionConfig());

    // What the dialogs choose: an archive of that configuration, an image and a folder.
    m_graph->device->saveConfiguration(QUrl::fromLocalFile(path(QStringLiteral("read.vxconfig"))));
    WAIT_VERIFY(QFileInfo(path(QStringLiteral("read.vxconfig"))).size() > 0);
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(path(QStringLiteral("added.png"))));
    QVERIFY(QDir().mkpath(path(QStringLiteral("downloads"))));
}

void TestInputAfterClosing::cleanupTestCase()
{
    QVERIFY(m_app.stop());
}

// Each row starts with the keyboard on the window, as a user finds it.
void TestInputAfterClosing::init()
{
    QVERIFY(m_app.activate());
}

// A row that failed leaves no dialog or menu open for the next, and the pointer off the menu bar.
void TestInputAfterClosing::cleanup()
{
    if (QMessageBox *message = shownMessageBox())
        message->reject();
    if (QFileDialog *left = shownFileDialog()) {
        left->reject();
        WAIT_VERIFY(!left->isVisible());
    }
    for (qsizetype open = openPopups(m_app.window()).size(); open > 0; --open)
        QTest::keyClick(m_app.window(), Qt::Key_Escape);
    WAIT_VERIFY(openPopups(m_app.window()).isEmpty());
    auto *pageScope = qobject_cast<QQuickItem *>(m_app.find("pageScope"));
    QVERIFY(pageScope);
    QTest::mouseMove(m_app.window(), centreOf(pageScope));
}

QQuickItem *TestInputAfterClosing::opener(QQuickItem *page, const QString &name) const
{
    QQuickItem *found = nullptr;
    // The tool bar's buttons first, then the page's.
    if (auto *toolBar = qobject_cast<QQuickItem *>(m_app.find("toolBar")))
        found = itemNamed(toolBar, name);
    if (found || !page)
        return found;
    return TestSupport::waitForState([&] { return (found = itemNamed(page, name)) != nullptr; })
            ? found
            : nullptr;
}

QQuickItem *TestInputAfterClosing::titleOf(const QString &menuName) const
{
    QObject *bar = m_app.find("mainMenu");
    QObject *menu = m_app.find(qPrintable(menuName));
    if (!bar || !menu)
        return nullptr;
    const int count = bar->property("count").toInt();
    for (int i = 0; i < count; ++i) {
        QQuickItem *title = nullptr;
        QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem *, title), Q_ARG(int, i));
        if (title && title->property("menu").value<QObject *>() == menu)
            return title;
    }
    return nullptr;
}

// Opens a dialog as the user does: a line of a menu ("menu/line"), or a button of the tool bar or
// of the page, clicked.
void TestInputAfterClosing::open(const QString &page, const QString &opener)
{
    QQuickItem *shownPage = m_app.showPage(page);
    QVERIFY(shownPage);
    if (opener.contains(u'/')) {
        const QStringList parts = opener.split(u'/');
        QVERIFY(m_app.chooseMenuItem(parts[0], parts[1]));
        return;
    }
    QQuickItem *button = this->opener(shownPage, opener);
    QVERIFY2(button, qPrintable(opener));
    WAIT_VERIFY(button->isEnabled());
    m_app.window()->grabWindow();
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(button));
}

// The window key typed behind the closing key acted: F4 wrote the configuration to the display,
// F8 folded the live data drawer (unfolded again after).
void TestInputAfterClosing::checkWindowKey(int windowKey, int writesBefore,
                                           bool liveDrawerClosedBefore)
{
    if (windowKey == Qt::Key_F4) {
        QVERIFY2(m_app.sim.waitForRequests(QStringLiteral("PutConfig"), writesBefore + 1,
                                           TestSupport::stateTimeoutMs()),
                 "F4 typed behind the key that closed the dialog wrote nothing to the display");
        WAIT_VERIFY(m_graph->device->sync());
    } else {
        WAIT_VERIFY2(m_graph->settings->liveDrawerClosed() != liveDrawerClosedBefore,
                     "F8 typed behind the key that closed the dialog folded nothing");
        m_graph->settings->set_liveDrawerClosed(liveDrawerClosedBefore);
    }
}

void TestInputAfterClosing::keyBehindTheClosingKeyReachesTheWindow_data()
{
    QTest::addColumn<QString>("page");
    // "menu/line": a menu of the bar and its line; otherwise the object name of the button of
    // the tool bar or the page that opens the dialog.
    QTest::addColumn<QString>("opener");
    // What is typed into a file dialog before the closing key: a name in the test's folder.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("closing");
    // The window's key typed behind the closing key: F4 writes the configuration to the display;
    // F8 folds the live data drawer (while a configuration opens, F4 writes nothing by design).
    QTest::addColumn<int>("windowKey");

    const int Return = Qt::Key_Return;
    const int Escape = Qt::Key_Escape;
    const int F4 = Qt::Key_F4;
    const struct
    {
        const char *what;
        const char *page;
        const char *opener;
        const char *typed;
        int windowKey;
    } fileDialogs[] = {
        { "open a configuration", "home", "openButton", "read.vxconfig", Qt::Key_F8 },
        { "save the configuration as", "home", "saveAsButton", "new1.vxconfig", F4 },
        { "save a table", "tables", "saveTableButton", "saved.table", F4 },
        { "add an image to the display's files", "displayAssetSetup", "addToDisplayButton",
          "added.png", F4 },
        { "choose the download folder", "home", "chooseFolderButton", "downloads", F4 },
    };
    // The file dialogs, each a window of its own that the keys are typed into.
    for (const auto &dialog : fileDialogs) {
        QTest::addRow("%s: Return, %s", dialog.what, keyName(dialog.windowKey))
                << dialog.page << dialog.opener << dialog.typed << Return << dialog.windowKey;
        QTest::addRow("%s: Escape, F4", dialog.what)
                << dialog.page << dialog.opener << "" << Escape << F4;
    }
    // The message dialogs, in the window.
    const struct
    {
        const char *what;
        const char *page;
        const char *opener;
    } messageDialogs[] = {
        { "lock dialog from the File menu", "home", "fileMenu/lockItem" },
        { "release notes from the Help menu", "home", "helpMenu/releaseNotesItem" },
        { "lock dialog of the device settings", "deviceSettings", "lockButton" },
        { "axis setup of a table", "tables", "configureAxesButton" },
        { "colour dialog", "userChannels", "colourSwatch" },
        { "question before deleting every log", "home", "deleteAllButton" },
    };
    for (const auto &dialog : messageDialogs) {
        QTest::addRow("%s: Escape, F4", dialog.what)
                << dialog.page << dialog.opener << "" << Escape << F4;
    }
}

// A key typed behind the key that closes a dialog, before a busy window has done anything else,
// acts in the window the dialog leaves: Save As with a name, Return and F4 saves the file and
// writes the configuration to the display.
void TestInputAfterClosing::keyBehindTheClosingKeyReachesTheWindow()
{
    QFETCH(QString, page);
    QFETCH(QString, opener);
    QFETCH(QString, typed);
    QFETCH(int, closing);
    QFETCH(int, windowKey);

    open(page, opener);
    if (QTest::currentTestFailed())
        return;

    // Where the keys go: the dialog's own window, or the window with the dialog in it.
    QPointer<QFileDialog> fileDialog;
    QPointer<QQuickItem> popup;
    WAIT_VERIFY((fileDialog = shownFileDialog())
                || (popup = openPopups(m_app.window()).value(0, nullptr)));
    QWindow *keys = m_app.window();
    if (fileDialog) {
        QVERIFY(dialogHasTheKeys(fileDialog));
        keys = fileDialog->windowHandle();
    } else {
        WAIT_VERIFY(holdsFocus(popup, m_app.window()));
    }

    const bool liveDrawerClosed = m_graph->settings->liveDrawerClosed();
    const int writes = m_app.putConfigs();
    const QString full = typed.isEmpty() ? QString() : path(typed);
    if (fileDialog)
        keys = typeIntoFileDialog(fileDialog, full);
    TestSupport::QueuedInput(keys).key(closing).key(windowKey);

    WAIT_VERIFY(fileDialog ? !fileDialog->isVisible() : (!popup || !popup->isVisible()));
    checkWindowKey(windowKey, writes, liveDrawerClosed);
    if (QTest::currentTestFailed())
        return;
    // What the dialog was closed on was done: a name given is the file saved or opened.
    if (closing == Qt::Key_Return && opener == QLatin1String("saveAsButton")) {
        WAIT_VERIFY(QFileInfo(full).size() > 0);
        QCOMPARE(m_graph->config->currentFilename(), full);
    } else if (closing == Qt::Key_Return && opener == QLatin1String("openButton")) {
        WAIT_COMPARE(m_graph->config->currentFilename(), full);
        WAIT_VERIFY(m_graph->device->archiveStage().isEmpty());
    }
}

void TestInputAfterClosing::keysBehindAFileDialogsMessage_data()
{
    QTest::addColumn<QString>("opener");
    // The name that makes the file dialog ask: one not there to open, one there to save over.
    QTest::addColumn<QString>("asking");
    // The key that closes the message, and the name then typed into the file dialog.
    QTest::addColumn<int>("closing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("windowKey");

    for (const int closing : { int(Qt::Key_Return), int(Qt::Key_Escape) }) {
        const bool byReturn = closing == Qt::Key_Return;
        QTest::addRow("open: a file not there, %s", keyName(closing))
                << "openButton" << "missing.vxconfig" << closing << "read.vxconfig"
                << int(Qt::Key_F8);
        // Return and Escape both answer No, the question's default.
        QTest::addRow("save as: over a file, %s", keyName(closing))
                << "saveAsButton" << "read.vxconfig" << closing
                << (byReturn ? "new2.vxconfig" : "new3.vxconfig") << int(Qt::Key_F4);
    }
}

// A file dialog's message (the file to open is not there, or to save over one that is) closed with
// its key: what is typed behind it goes to the file dialog, a new name and Return, and the window
// key behind that to the window, as the user typed them all before the window caught up.
void TestInputAfterClosing::keysBehindAFileDialogsMessage()
{
    QFETCH(QString, opener);
    QFETCH(QString, asking);
    QFETCH(int, closing);
    QFETCH(QString, typed);
    QFETCH(int, windowKey);

    open(QStringLiteral("home"), opener);
    if (QTest::currentTestFailed())
        return;
    QPointer<QFileDialog> dialog;
    WAIT_VERIFY((dialog = shownFileDialog()));
    QVERIFY(dialogHasTheKeys(dialog));

    const bool liveDrawerClosed = m_graph->settings->liveDrawerClosed();
    const int writes = m_app.putConfigs();
    const QString full = path(typed);
    // The message shows while the dialog handles its Return, and waits for its answer in a loop
    // of its own: the keys for it are typed there, once it has the keyboard.
    bool answered = false;
    QMetaObject::invokeMethod(
            this,
            [&] {
                QPointer<QMessageBox> message;
                const bool shown = TestSupport::waitForState([&] {
                    message = shownMessageBox();
                    return message && QGuiApplication::focusWindow() == message->windowHandle();
                });
                if (!shown) {
                    if (message)
                        message->reject();
                    return;
                }
                TestSupport::QueuedInput(message->windowHandle())
                        .key(closing)
                        .key(Qt::Key_A, Qt::ControlModifier)
                        .type(full)
                        .key(Qt::Key_Return)
                        .key(windowKey);
                answered = true;
            },
            Qt::QueuedConnection);
    TestSupport::QueuedInput(typeIntoFileDialog(dialog, path(asking))).key(Qt::Key_Return);
    QVERIFY2(answered, "the file dialog's message never had the keyboard");

    WAIT_VERIFY(!dialog->isVisible());
    WAIT_COMPARE(m_graph->config->currentFilename(), full);
    WAIT_VERIFY(m_graph->device->archiveStage().isEmpty());
    if (opener == QLatin1String("saveAsButton"))
        QVERIFY(QFileInfo(full).size() > 0);
    checkWindowKey(windowKey, writes, liveDrawerClosed);
}

void TestInputAfterClosing::firstClickOnATitleOpensItsMenu_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<Closing>("closedBy");
    QTest::addColumn<QString>("next");

    const auto how = [](Closing closing) { return QMetaEnum::fromType<Closing>().valueToKey(closing); };
    for (const Closing closing : { ByEscape, ByItsTitle, ByAClickOutside }) {
        QTest::addRow("File closed %s, then Setup", how(closing)) << "fileMenu" << closing << "setupMenu";
        QTest::addRow("File closed %s, then File again", how(closing))
                << "fileMenu" << closing << "fileMenu";
    }
    // The first line of View, a page, taken with Down and Return.
    QTest::addRow("View closed %s, then Setup", how(ByALineChosenWithKeys))
            << "viewMenu" << ByALineChosenWithKeys << "setupMenu";
    QTest::addRow("View closed %s, then View again", how(ByALineChosenWithKeys))
            << "viewMenu" << ByALineChosenWithKeys << "viewMenu";
}

// A menu opened with a click on its title and closed with the pointer resting there, by Escape,
// a second click on the title, a click outside it or a line chosen with the keys: the next click
// on a title, another or the same, opens that menu at once, and the pointer passing over the
// titles on the way opens none.
void TestInputAfterClosing::firstClickOnATitleOpensItsMenu()
{
    QFETCH(QString, first);
    QFETCH(Closing, closedBy);
    QFETCH(QString, next);

    QVERIFY(m_app.showPage(QStringLiteral("home")));
    QObject *firstMenu = m_app.find(qPrintable(first));
    QObject *nextMenu = m_app.find(qPrintable(next));
    QQuickItem *firstTitle = titleOf(first);
    QQuickItem *nextTitle = titleOf(next);
    QVERIFY(firstMenu && nextMenu && firstTitle && nextTitle);
    WAIT_VERIFY(nextTitle->isEnabled());
    m_app.window()->grabWindow();

    QTest::mouseMove(m_app.window(), centreOf(firstTitle));
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(firstTitle));
    WAIT_VERIFY(firstMenu->property("opened").toBool());
    switch (closedBy) {
    case ByEscape:
        QTest::keyClick(m_app.window(), Qt::Key_Escape);
        break;
    case ByItsTitle:
        QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(firstTitle));
        break;
    case ByAClickOutside: {
        // The empty start of the tool bar, beside the titles; then back onto the title.
        auto *toolBar = qobject_cast<QQuickItem *>(m_app.find("toolBar"));
        QVERIFY(toolBar);
        const QPoint outside = toolBar->mapToScene(QPointF(4, toolBar->height() / 2)).toPoint();
        QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, outside);
        QTest::mouseMove(m_app.window(), centreOf(firstTitle));
        break;
    }
    case ByALineChosenWithKeys:
        QTest::keyClick(m_app.window(), Qt::Key_Down);
        QTest::keyClick(m_app.window(), Qt::Key_Return);
        WAIT_COMPARE(m_graph->pagePresenter->currentPage(),
                     m_graph->pagePresenter->pagesIn(PageMenu::View).value(0));
        break;
    }
    WAIT_VERIFY(!firstMenu->property("visible").toBool());
    // The pointer still rests on the title; it goes on to the next one and clicks it once.
    QVERIFY(firstTitle->property("hovered").toBool());
    QTest::mouseMove(m_app.window(), centreOf(nextTitle));
    QVERIFY(TestSupport::queuedWorkDone(m_app.window()));
    QVERIFY2(!nextMenu->property("visible").toBool(),
             "the pointer passing over a title opened its menu");
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(nextTitle));
    WAIT_VERIFY2(nextMenu->property("opened").toBool(), "the first click on the title opened no menu");
    QVERIFY(firstMenu == nextMenu || !firstMenu->property("visible").toBool());
    QTest::keyClick(m_app.window(), Qt::Key_Escape);
    WAIT_VERIFY(!nextMenu->property("visible").toBool());
}

int main(int argc, char *argv[])
{
    return TestSupport::runWindowTest<TestInputAfterClosing>(argc, argv, true);
}

#include "tst_inputafterclosing.moc"
