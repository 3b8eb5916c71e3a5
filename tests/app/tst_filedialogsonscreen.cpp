#include "communications.h"
#include "configurationpresenter.h"
#include "devicepresenter.h"
#include "devicesimulator.h"
#include "filespresenter.h"
#include "objectgraph.h"
#include "pagepresenter.h"
#include "scenegraphbackend.h"
#include "statewait.h"
#include "tvquickview.h"
#include "visibleitems.h"
#include "widgetfiledialog.h"
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

/// The window's file dialogs on the test X server, with the scene graph the application chooses
/// there: each opens from its button, shows on the screen what it draws, and takes a path typed
/// into it as a user types it.
class TestFileDialogsOnScreen : public QObject
{
    Q_OBJECT

public:
    enum Taken { OpenedConfiguration, SavedFile, DisplayImage };
    Q_ENUM(Taken)
    enum Again { InTheSameDialog, InTheDialogOpenedAgain };
    Q_ENUM(Again)

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void cancelledDialogGivesTheKeysBack();
    void dialogShowsAndTakesATypedPath_data();
    void dialogShowsAndTakesATypedPath();
    void pathTypedAgainIsTaken_data();
    void pathTypedAgainIsTaken();

private:
    QObject *find(const char *objectName) const;
    QString path(const QString &name) const { return m_files.filePath(name); }

    QTemporaryDir m_files;
    TestSupport::WindowFixture m_app { QStringLiteral(FIXTURE_CHANNELS_DB) };
    std::unique_ptr<ObjectGraph> &m_graph = m_app.graph;
};

using TestSupport::dialogHasTheKeys;
using TestSupport::shownFileDialog;
using TestSupport::WindowFixture;

namespace {

// The share of the dialog's pixels that the screen shows as the dialog draws them. The screen is
// read from the X server's root window, whatever lies over or under the dialog.
double shownShare(QFileDialog *dialog)
{
    const QImage drawn = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect area(dialog->mapToGlobal(QPoint(0, 0)), dialog->size());
    const QImage shown = dialog->screen()
                                 ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
    if (shown.size() != drawn.size() || drawn.isNull())
        return 0.0;
    qsizetype same = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x)
            same += (a[x] & 0xffffff) == (b[x] & 0xffffff);
    }
    return double(same) / (double(drawn.width()) * drawn.height());
}

}

void TestFileDialogsOnScreen::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        SKIP_WITHOUT_TEST_DISPLAY("the dialogs are drawn on the test X server (LUMARET_TEST_DISPLAY)");
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_files.isValid());
    QVERIFY(m_app.startSimulator());
    // As the application chooses before its window: on a processor-drawn OpenGL, as the test
    // server's, that is the software scene graph.
    SceneGraphBackend::apply();
    QVERIFY(m_app.startConnectedApplication());
    // What the dialogs choose: an archive of the display's configuration and an image.
    m_graph->device->saveConfiguration(QUrl::fromLocalFile(path(QStringLiteral("read.vxconfig"))));
    WAIT_VERIFY(QFileInfo(path(QStringLiteral("read.vxconfig"))).size() > 0);
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    QVERIFY(image.save(path(QStringLiteral("added.png"))));
}

void TestFileDialogsOnScreen::cleanupTestCase()
{
    QVERIFY(m_app.stop());
}

// A row that failed with its dialog open leaves it to no other row.
void TestFileDialogsOnScreen::cleanup()
{
    if (QFileDialog *left = shownFileDialog()) {
        left->reject();
        WAIT_VERIFY(!left->isVisible());
    }
}

QObject *TestFileDialogsOnScreen::find(const char *objectName) const
{
    return m_app.find(objectName);
}

void TestFileDialogsOnScreen::cancelledDialogGivesTheKeysBack()
{
    m_graph->pagePresenter->setPage(QStringLiteral("displayAssetSetup"));
    auto *loader = find("pageLoader");
    QVERIFY(loader);
    QObject *opener = nullptr;
    WAIT_VERIFY((opener = TestSupport::itemNamed(loader->property("item").value<QQuickItem *>(),
                                                 QStringLiteral("addToDisplayButton"))));
    QVERIFY(QMetaObject::invokeMethod(opener, "clicked"));
    QFileDialog *dialog = nullptr;
    WAIT_VERIFY((dialog = shownFileDialog()));
    QVERIFY(dialogHasTheKeys(dialog));
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    WAIT_VERIFY(!dialog->isVisible());
    WAIT_COMPARE(QGuiApplication::focusWindow(), m_app.window());
}

void TestFileDialogsOnScreen::dialogShowsAndTakesATypedPath_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Taken>("taken");

    // The configuration's own dialogs, and the common file dialog of the pages.
    QTest::newRow("open a configuration")
            << "" << "openButton" << "read.vxconfig" << OpenedConfiguration;
    QTest::newRow("save a configuration under a new name")
            << "" << "saveAsButton" << "saved.vxconfig" << SavedFile;
    QTest::newRow("add an image to the display's files")
            << "displayAssetSetup" << "addToDisplayButton" << "added.png" << DisplayImage;
}

void TestFileDialogsOnScreen::dialogShowsAndTakesATypedPath()
{
    QFETCH(QString, page);
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(Taken, taken);

    QObject *opener = nullptr;
    if (page.isEmpty()) {
        opener = find(button.toLatin1().constData());
    } else {
        m_graph->pagePresenter->setPage(page);
        auto *loader = find("pageLoader");
        QVERIFY(loader);
        WAIT_VERIFY((opener = TestSupport::itemNamed(
                             loader->property("item").value<QQuickItem *>(), button)));
    }
    QVERIFY(opener);
    QVERIFY(opener->property("enabled").toBool());
    QVERIFY(QMetaObject::invokeMethod(opener, "clicked"));

    QFileDialog *dialog = nullptr;
    WAIT_VERIFY((dialog = shownFileDialog()));
    // The X server gives it the keyboard, and the screen shows what it draws.
    QVERIFY(dialogHasTheKeys(dialog));
    WAIT_VERIFY2(shownShare(dialog) > 0.97,
                 qPrintable(QStringLiteral("%1 of the dialog shows").arg(shownShare(dialog))));
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    QCOMPARE(QApplication::focusWidget(), name);

    // Typed key by key into the dialog's window, where the keyboard is. The name field's list of
    // matches opens on a file that exists, as the user sees it before pressing Return.
    const QString full = path(typed);
    for (const QChar c : full)
        QTest::keyClick(dialog->windowHandle(), c.toLatin1());
    QAbstractItemView *matches = name->completer()->popup();
    if (QFileInfo::exists(full))
        WAIT_VERIFY(matches->isVisible());
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    WAIT_VERIFY(!dialog->isVisible());
    // The list goes with the dialog, and the window takes the next click.
    QVERIFY(!matches->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    // The keyboard is back with the window, where the next key (F4) acts.
    WAIT_COMPARE(QGuiApplication::focusWindow(), m_app.window());

    switch (taken) {
    case OpenedConfiguration:
        WAIT_COMPARE(m_graph->config->currentFilename(), full);
        // Opened whole: a dialog shown before would close with the configuration it was for.
        WAIT_VERIFY(m_graph->device->archiveStage().isEmpty());
        break;
    case SavedFile:
        WAIT_VERIFY(QFileInfo(full).size() > 0);
        QCOMPARE(m_graph->config->currentFilename(), full);
        break;
    case DisplayImage:
        WAIT_VERIFY(m_graph->files->deviceImages().contains(typed));
        break;
    }
}

// A second path typed over the first, in the dialog still open or in the dialog opened again, is
// the one taken: the file the first path named stays selected in the dialog's list of files, where
// it must not win over what the name field says.
void TestFileDialogsOnScreen::pathTypedAgainIsTaken_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Again>("again");
    QTest::addColumn<Taken>("taken");

    QTest::newRow("open: retyped before Return")
            << "openButton" << InTheSameDialog << OpenedConfiguration;
    QTest::newRow("open: typed in the dialog opened again")
            << "openButton" << InTheDialogOpenedAgain << OpenedConfiguration;
    QTest::newRow("save: retyped before Return")
            << "saveAsButton" << InTheSameDialog << SavedFile;
    QTest::newRow("save: typed in the dialog opened again")
            << "saveAsButton" << InTheDialogOpenedAgain << SavedFile;
}

void TestFileDialogsOnScreen::pathTypedAgainIsTaken()
{
    QFETCH(QString, button);
    QFETCH(Again, again);
    QFETCH(Taken, taken);

    // Two files side by side in one folder: for the open dialog they exist, the save dialog makes
    // them.
    QString tag = QString::fromLatin1(QTest::currentDataTag());
    tag.replace(QRegularExpression(QStringLiteral("[^a-z]+")), QStringLiteral("-"));
    const QString first = path(tag + QStringLiteral("-first.vxconfig"));
    const QString second = path(tag + QStringLiteral("-second.vxconfig"));
    if (taken == OpenedConfiguration) {
        for (const QString &file : { first, second })
            QVERIFY(QFile::copy(path(QStringLiteral("read.vxconfig")), file));
        // What the window holds is saved (an image added by an earlier row is an edit of its
        // own), so that opening another file asks nothing first.
        m_graph->device->saveConfiguration(
                QUrl::fromLocalFile(path(tag + QStringLiteral("-kept.vxconfig"))));
        QVERIFY(!m_graph->device->unsavedWork());
    }

    QObject *opener = find(button.toLatin1().constData());
    QVERIFY(opener);
    const auto open = [opener] { return QMetaObject::invokeMethod(opener, "clicked"); };
    // Typed as a user types it, key by key: over what the name field shows as the dialog opens,
    // or, to retype a name, after selecting all of it.
    const auto type = [](QFileDialog *dialog, const QString &full, bool selectFirst) {
        if (selectFirst)
            QTest::keyClick(dialog->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : full)
            QTest::keyClick(dialog->windowHandle(), c.toLatin1());
    };
    const auto press = [](QFileDialog *dialog) {
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
        WAIT_VERIFY(!dialog->isVisible());
    };

    QVERIFY(open());
    QFileDialog *dialog = nullptr;
    WAIT_VERIFY((dialog = shownFileDialog()));
    QVERIFY(dialogHasTheKeys(dialog));
    type(dialog, first, false);
    if (again == InTheDialogOpenedAgain) {
        press(dialog);
        WAIT_COMPARE(m_graph->config->currentFilename(), first);
        QVERIFY(open());
        WAIT_VERIFY((dialog = shownFileDialog()));
        QVERIFY(dialogHasTheKeys(dialog));
    }
    type(dialog, second, again == InTheSameDialog);
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    QCOMPARE(name->text(), second);
    press(dialog);

    WAIT_COMPARE(m_graph->config->currentFilename(), second);
    if (taken == SavedFile) {
        QVERIFY(QFileInfo(second).size() > 0);
        // Retyped before Return, the first name was never taken.
        QCOMPARE(QFileInfo::exists(first), again == InTheDialogOpenedAgain);
    }
}

int main(int argc, char *argv[])
{
    return TestSupport::runWindowTest<TestFileDialogsOnScreen>(argc, argv, true);
}

#include "tst_filedialogsonscreen.moc"
