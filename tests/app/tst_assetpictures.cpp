// The files the asset pages take in and the pictures the window draws of them, in the whole
// application against the display simulator on loopback: every way a page takes a file in
// reads and checks it off the window's thread, which answers a click meanwhile and shows how far
// the file is; and every place the window draws an image file shows its bytes as they are now,
// after an Add replaced it, a read from the display and an archive opened.

#include "assetfilemodel.h"
#include "assetsamples.h"
#include "colorpickertypes.h"
#include "costlyuse.h"
#include "craftedassets.h"
#include "plainimages.h"
#include "configurationpresenter.h"
#include "devicepresenter.h"
#include "devicesimulator.h"
#include "filecollection.h"
#include "filespresenter.h"
#include "heldfile.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "objectgraph.h"
#include "packager.h"
#include "rawfile.h"
#include "rawtar.h"
#include "statewait.h"
#include "tvquickview.h"
#include "visibleitems.h"
#include "widgetfiledialog.h"
#include "windowfixture.h"

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <tuple>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QQmlEngine>
#include <QQuickAsyncImageProvider>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

using TestSupport::chooseInFileDialog;
using TestSupport::HeldFile;
using TestSupport::itemNamed;
using TestSupport::itemsUnder;
using TestSupport::stateTimeoutMs;
using TestSupport::WindowFixture;

namespace {

/// Where a file comes from: this computer's disk through the page's file dialog, or the other
/// collection through a copy.
enum class From { Disk, Library, Display };

/// Two pictures told apart by their colours, as the user sees them: one yellow-green, the other
/// red on the left and blue on the right.
enum class Seen { YellowGreen, RedBlue, Neither };

/// What the window does with a file whose use costs far more than its bytes.
enum class Use { FontRow, GaugeImage };

QImage imageOf(Seen picture)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(154, 205, 50));
    if (picture == Seen::RedBlue) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, x < 32 ? qRgb(220, 30, 30) : qRgb(30, 30, 220));
        }
    }
    return image;
}

QByteArray jpegOf(Seen picture)
{
    return TestSupport::jpegFile(imageOf(picture), false);
}

/// What the pixels of `rect` (a place in the window) show, read from a frame grabbed now.
Seen seenIn(QQuickWindow *window, const QRectF &rect)
{
    const QImage frame = window->grabWindow();
    // The middle of the place: no smoothed edge, no border.
    const QRect inner = rect.adjusted(rect.width() / 5, rect.height() / 5, -rect.width() / 5,
                                      -rect.height() / 5)
                                .toRect()
                                .intersected(frame.rect());
    if (inner.isEmpty())
        return Seen::Neither;
    int yellowGreen = 0;
    int red = 0;
    int blue = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
            const QColor colour = frame.pixelColor(x, y);
            if (colour.hsvSaturation() < 100)
                continue;
            const int hue = colour.hsvHue();
            yellowGreen += hue >= 60 && hue <= 100 ? 1 : 0;
            red += hue <= 15 || hue >= 345 ? 1 : 0;
            blue += hue >= 225 && hue <= 255 ? 1 : 0;
        }
    }
    const int all = inner.width() * inner.height();
    if (yellowGreen > all / 2)
        return Seen::YellowGreen;
    if (red > all / 5 && blue > all / 5 && yellowGreen == 0)
        return Seen::RedBlue;
    return Seen::Neither;
}

void bringIntoView(QQuickItem *item)
{
    QQuickItem *flickable = item->parentItem();
    while (flickable && !flickable->inherits("QQuickFlickable"))
        flickable = flickable->parentItem();
    if (!flickable)
        return;
    QQuickItem *content = flickable->property("contentItem").value<QQuickItem *>();
    const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
    const qreal most =
            std::max(0.0, flickable->property("contentHeight").toReal() - flickable->height());
    flickable->setProperty("contentY", std::clamp(top - 20, 0.0, most));
}

api::GaugeConfig imageGauge()
{
    api::GaugeConfig gauge;
    gauge.set_type(api::Image);
    gauge.set_xpos(40);
    gauge.set_ypos(40);
    gauge.set_w(320);
    gauge.set_h(240);
    gauge.set_opacity(100);
    gauge.mutable_imageconfig()->set_filename("c2_img_b.jpg");
    return gauge;
}

/// A screen, a layer and an overlay over the screen, each showing the picture.
api::DashFunctionConfig pictureDocument()
{
    api::DashFunctionConfig document;
    api::Screens *screens = document.mutable_screens();
    screens->set_screenwidth(1920);
    screens->set_screenheight(720);
    api::ScreenConfig *screen = screens->add_screenconfigs();
    screen->set_name("Pictured");
    screen->set_screenwidth(1920);
    screen->set_screenheight(720);
    *screen->add_gaugeconfigs() = imageGauge();
    api::Layer *layer = screens->add_layers();
    layer->set_layerid(0);
    layer->set_name("Pictured layer");
    layer->set_width(600);
    layer->set_height(400);
    *layer->add_gaugeconfigs() = imageGauge();
    api::ScreenOverlay *overlay = screens->add_overlays();
    overlay->set_name("Small");
    overlay->set_x(1500);
    overlay->set_y(500);
    overlay->set_width(300);
    overlay->set_height(150);
    overlay->set_opacity(100);
    overlay->add_configs()->set_text("Hello");
    return document;
}

QByteArray serialized(const google::protobuf::Message &message)
{
    const std::string bytes = message.SerializeAsString();
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

}

class TestAssetPictures : public QObject
{
    Q_OBJECT

public:
    enum class Way { Add, ReadFromDisplay, OpenArchive };
    Q_ENUM(Way)

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void windowAnswersWhileAFileIsTakenIn_data();
    void windowAnswersWhileAFileIsTakenIn();
    void windowAnswersWhileAFileIsUsed_data();
    void windowAnswersWhileAFileIsUsed();
    void picturesShowThePresentBytes_data();
    void picturesShowThePresentBytes();
    void picturesOfFilesNotReadableAreEmpty_data();
    void picturesOfFilesNotReadableAreEmpty();
    void picturesKeepTheFilesColours_data();
    void picturesKeepTheFilesColours();

private:
    /// The picture the window's reader makes of `bytes` put in the library as `name`, at the
    /// size asked for.
    std::optional<QImage> pictureOf(const QString &name, const QByteArray &bytes,
                                    const QSize &asked);

    QQuickItem *titleOf(const QString &menuName) const;
    /// Where each place the window draws the picture shows it, the page shown first and its
    /// place brought into view: the display's list of images, the screen and layer editors'
    /// image gauges, the overlay editor's preview of the screen.
    QRectF placeOf(const QString &place);

    QTemporaryDir m_files;
    WindowFixture m_app { QStringLiteral(FIXTURE_CHANNELS_DB) };
    std::unique_ptr<ObjectGraph> &m_graph = m_app.graph;
};

Q_DECLARE_METATYPE(From)
Q_DECLARE_METATYPE(Use)

void TestAssetPictures::initTestCase()
{
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_files.isValid());
    QVERIFY(m_app.startSimulator());
    m_app.sim.setFunctionConfig(pictureDocument());
    m_app.sim.setFile(QStringLiteral("images/c2_img_b.jpg"), jpegOf(Seen::YellowGreen));
    QVERIFY(m_app.startConnectedApplication());
}

void TestAssetPictures::init()
{
    WindowFixture::failOnQmlWarnings();
}

void TestAssetPictures::cleanupTestCase()
{
    QVERIFY(m_app.stop());
}

QQuickItem *TestAssetPictures::titleOf(const QString &menuName) const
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

void TestAssetPictures::windowAnswersWhileAFileIsTakenIn_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<From>("from");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("intoLibrary");

    QTest::newRow("Images, Add to the display's files")
            << "displayAssetSetup" << "addToDisplayButton" << From::Disk << "images/slow.png" << false;
    QTest::newRow("Fonts, Add to the library")
            << "displayFontSetup" << "addToLibraryButton" << From::Disk << "fonts/slow.ttf" << true;
    QTest::newRow("Media, Copy to Library")
            << "displayMediaSetup" << "copyToLibraryButton" << From::Display << "media/slow.wav"
            << true;
    QTest::newRow("Media, Copy to Display")
            << "displayMediaSetup" << "copyToDisplayButton" << From::Library << "media/slow.mp3"
            << false;
    QTest::newRow("Lap Timing, Import")
            << "lapTimingView" << "importTrackButton" << From::Disk << "laptiming/slow.trk" << false;
}

// The file's opening waits until the test lets it (a named pipe is no file to take): while the
// page's way in waits for it, a click on a menu's title opens the menu, and the window shows
// which file is being checked. Then the file lands where it was asked into.
void TestAssetPictures::windowAnswersWhileAFileIsTakenIn()
{
    QFETCH(QString, page);
    QFETCH(QString, button);
    QFETCH(From, from);
    QFETCH(QString, name);
    QFETCH(bool, intoLibrary);

    const QString fileName = name.section(u'/', 1);
    const QByteArray bytes = TestSupport::sampleAsset(name, "held back");
    FileCollection *source = from == From::Library ? m_graph->libraryFiles.get()
                                                   : m_graph->deviceFiles.get();
    const QString link = from == From::Disk
            ? m_files.filePath(fileName)
            : QDir(source->baseFolder()).filePath(name);
    QVERIFY(QDir().mkpath(QFileInfo(link).path()));
    HeldFile gate(link);
    QVERIFY(gate.isValid());
    const auto removeLink = qScopeGuard([&] {
        QFile::remove(link);
        source->rescan();
    });
    if (from != From::Disk)
        source->rescan();

    QQuickItem *shown = m_app.showPage(page);
    QVERIFY(shown);
    if (from != From::Disk) {
        QObject *list = TestSupport::anyItemNamed(
                shown, from == From::Library ? QStringLiteral("libraryFiles")
                                             : QStringLiteral("displayFiles"));
        QVERIFY(list);
        WAIT_VERIFY(list->property("names").toStringList().contains(fileName));
        list->setProperty("currentIndex",
                          list->property("names").toStringList().indexOf(fileName));
    }

    // The file's writer: it hands the bytes over once the menu was seen open, or at the bound of
    // a wait, so that a window that waits for them is let go and the test fails, not hangs.
    std::atomic<bool> menuSeenOpen = false;
    std::atomic<bool> released = false;
    std::thread writer([&] {
        if (!gate.waitUntilOpened())
            return;
        // At the bound the window is let go all the same.
        [[maybe_unused]] const bool seen =
                TestSupport::waitForState([&] { return menuSeenOpen.load(); });
        released = gate.release(bytes);
    });
    const auto joinWriter = qScopeGuard([&] {
        menuSeenOpen = true;
        writer.join();
    });

    QQuickItem *starter = itemNamed(shown, button);
    QVERIFY(starter && starter->isEnabled());
    QVERIFY(QMetaObject::invokeMethod(starter, "clicked"));
    if (from == From::Disk)
        QVERIFY(chooseInFileDialog(link));

    // The window takes a click on a menu's title while the file is held, and shows which file
    // is being checked.
    QQuickItem *title = titleOf(QStringLiteral("fileMenu"));
    QObject *menu = m_app.find("fileMenu");
    QVERIFY(title && menu);
    // A row that fails with the menu open leaves the next one a window as it found it.
    const auto closeMenu = qScopeGuard([&] {
        if (menu->property("visible").toBool())
            QMetaObject::invokeMethod(menu, "close");
    });
    m_app.window()->grabWindow();
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {},
                      title->mapToScene(QPointF(title->width() / 2, title->height() / 2)).toPoint());
    WAIT_VERIFY(menu->property("opened").toBool());
    QVERIFY2(!released, "the file's bytes were handed over before the menu opened");
    QObject *stage = m_app.find("fileIntakeStage");
    QVERIFY(stage);
    WAIT_VERIFY(stage->property("visible").toBool()
                && stage->property("text").toString().contains(fileName));
    // What leaving the program now would not wait for.
    QVERIFY(m_graph->fileWorkUnderWay());
    menuSeenOpen = true;

    QTest::keyClick(m_app.window(), Qt::Key_Escape);
    WAIT_VERIFY(!menu->property("visible").toBool());
    WAIT_VERIFY(stage->property("text").toString().isEmpty());
    QVERIFY(released);
    QVERIFY(!m_graph->fileWorkUnderWay());
    FileCollection *target = intoLibrary ? m_graph->libraryFiles.get() : m_graph->deviceFiles.get();
    QVERIFY(target->allFiles().contains(name));
    QCOMPARE(target->loadFile(name), std::optional(bytes));
    target->removeFile(name);
}

void TestAssetPictures::windowAnswersWhileAFileIsUsed_data()
{
    QTest::addColumn<Use>("use");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inLibrary");

    // Each of its faces registered with the system's fonts would be read whole: half a minute.
    QTest::newRow("a font collection of 5,000 faces naming one directory, on the Fonts page")
            << Use::FontRow << "fonts/faces.ttf" << true;
    // Each text chunk inflated before the image: a minute.
    QTest::newRow("a PNG of 999 text chunks of 8 MB each, a screen gauge's image")
            << Use::GaugeImage << "images/texts.png" << false;
}

// The file's opening waits until the test lets it: while the window's use of it waits, a click
// on a menu's title opens the menu, and the place of the file's picture shows a placeholder.
// Then the file's bytes, which cost far more to use than to check, are used within the bound of
// a wait: a font collection's first face drawn in its row, the image drawn by its gauge.
void TestAssetPictures::windowAnswersWhileAFileIsUsed()
{
    QFETCH(Use, use);
    QFETCH(QString, name);
    QFETCH(bool, inLibrary);

    const QString fileName = name.section(u'/', 1);
    const QByteArray bytes = use == Use::FontRow
            ? TestSupport::fontCollectionOfOneFont(TestSupport::sampleFont(), 5000)
            : TestSupport::pngWithCompressedText(imageOf(Seen::RedBlue), 999, 7'900'000);
    QVERIFY(!bytes.isEmpty());
    FileCollection *collection = inLibrary ? m_graph->libraryFiles.get() : m_graph->deviceFiles.get();
    const QString path = QDir(collection->baseFolder()).filePath(name);
    ConfigurationPresenter *config = m_graph->config.get();
    const QString gaugeImage =
            QStringLiteral("screens.screenConfigs[0].gaugeConfigs[0].imageConfig.fileName");
    const QString imageBefore = config->read(gaugeImage).toString();

    // Away from the page first: the file is named and placed before the page uses it.
    QVERIFY(m_app.showPage(QStringLiteral("home")));
    if (use == Use::GaugeImage)
        config->modify(ConfigurationCommand::Edit, gaugeImage, fileName);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    HeldFile held(path);
    QVERIFY(held.isValid());
    const auto removeFile = qScopeGuard([&] {
        QFile::remove(path);
        collection->rescan();
        if (use == Use::GaugeImage)
            config->modify(ConfigurationCommand::Edit, gaugeImage, imageBefore);
    });

    // The file's writer: it lets the file be opened once the menu was seen open, or at the
    // bound of a wait, so that a window that waits for it is let go and the test fails, not hangs.
    std::atomic<bool> menuSeenOpen = false;
    std::atomic<bool> released = false;
    std::thread writer([&] {
        if (!held.waitUntilOpened())
            return;
        [[maybe_unused]] const bool seen =
                TestSupport::waitForState([&] { return menuSeenOpen.load(); });
        released = held.release(bytes);
    });
    const auto joinWriter = qScopeGuard([&] {
        menuSeenOpen = true;
        writer.join();
    });

    collection->rescan();
    QQuickItem *shown = m_app.showPage(use == Use::FontRow ? QStringLiteral("displayFontSetup")
                                                          : QStringLiteral("displayScreenSetup"));
    QVERIFY(shown);
    // Where the file's picture shows: its row's sample, or its gauge.
    const auto rowItem = [&](const QString &itemName) -> QQuickItem * {
        QQuickItem *list = TestSupport::anyItemNamed(shown, QStringLiteral("libraryFiles"));
        for (QQuickItem *item : list ? itemsUnder(list) : QList<QQuickItem *>()) {
            if (item->property("fileName").toString() == fileName)
                return TestSupport::anyItemNamed(item, itemName);
        }
        return nullptr;
    };
    if (use == Use::FontRow)
        WAIT_VERIFY(rowItem(QStringLiteral("samplePlaceholder")));

    QQuickItem *title = titleOf(QStringLiteral("fileMenu"));
    QObject *menu = m_app.find("fileMenu");
    QVERIFY(title && menu);
    const auto closeMenu = qScopeGuard([&] {
        if (menu->property("visible").toBool())
            QMetaObject::invokeMethod(menu, "close");
    });
    m_app.window()->grabWindow();
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {},
                      title->mapToScene(QPointF(title->width() / 2, title->height() / 2)).toPoint());
    WAIT_VERIFY(menu->property("opened").toBool());
    QVERIFY2(!released, "the file was let go before the menu opened");
    // A placeholder stands where the picture is to come.
    if (use == Use::FontRow)
        QVERIFY(rowItem(QStringLiteral("samplePlaceholder"))->isVisible());
    menuSeenOpen = true;
    QTest::keyClick(m_app.window(), Qt::Key_Escape);
    WAIT_VERIFY(!menu->property("visible").toBool());

    if (use == Use::FontRow) {
        // The first face's line of sample text, wider than the placeholder's empty picture.
        WAIT_VERIFY(rowItem(QStringLiteral("fontSample"))
                    && rowItem(QStringLiteral("fontSample"))->property("status").toInt() == 1
                    && rowItem(QStringLiteral("fontSample"))->property("implicitWidth").toReal() > 48
                    && !rowItem(QStringLiteral("samplePlaceholder"))->isVisible());
    } else {
        WAIT_VERIFY(seenIn(m_app.window(), placeOf(QStringLiteral("screen"))) == Seen::RedBlue);
    }
    QVERIFY(released);
}

void TestAssetPictures::picturesShowThePresentBytes_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("an Add replaces it") << Way::Add;
    QTest::newRow("a read from the display replaces it") << Way::ReadFromDisplay;
    QTest::newRow("an archive opened replaces it") << Way::OpenArchive;
}

QRectF TestAssetPictures::placeOf(const QString &place)
{
    const auto gaugeOf = [&](QQuickItem *scene) -> QRectF {
        QQuickItem *gauge = nullptr;
        if (!scene
            || !QMetaObject::invokeMethod(scene, "gaugeItem", Q_RETURN_ARG(QQuickItem *, gauge),
                                          Q_ARG(int, 0))
            || !gauge)
            return {};
        bringIntoView(scene);
        m_app.window()->grabWindow();
        return gauge->mapRectToScene(QRectF(0, 0, gauge->width(), gauge->height()));
    };
    if (place == u"list") {
        QQuickItem *page = m_app.showPage(QStringLiteral("displayAssetSetup"));
        QQuickItem *list = page ? TestSupport::anyItemNamed(page, QStringLiteral("displayFiles"))
                                : nullptr;
        if (!list)
            return {};
        for (QQuickItem *item : itemsUnder(list)) {
            if (item->property("fileName").toString() != u"c2_img_b.jpg")
                continue;
            QQuickItem *thumbnail = TestSupport::anyItemNamed(item, QStringLiteral("thumbnail"));
            if (!thumbnail)
                return {};
            m_app.window()->grabWindow();
            const QSizeF painted(thumbnail->property("paintedWidth").toReal(),
                                 thumbnail->property("paintedHeight").toReal());
            const QPointF corner((thumbnail->width() - painted.width()) / 2,
                                 (thumbnail->height() - painted.height()) / 2);
            return thumbnail->mapRectToScene(QRectF(corner, painted));
        }
        return {};
    }
    if (place == u"screen" || place == u"layer") {
        QQuickItem *page = m_app.showPage(place == u"screen" ? QStringLiteral("displayScreenSetup")
                                                              : QStringLiteral("displayLayersSetup"));
        return page ? gaugeOf(itemNamed(page, QStringLiteral("screenView"))) : QRectF();
    }
    QQuickItem *page = m_app.showPage(QStringLiteral("displayOverlaySetup"));
    return page ? gaugeOf(itemNamed(page, QStringLiteral("overlayScreen"))) : QRectF();
}

// Each place shows the yellow-green picture the display sent; the file is replaced by the
// red-blue one of the same name, and each place shows that: the one in sight as it stands, the
// others when shown again.
void TestAssetPictures::picturesShowThePresentBytes()
{
    QFETCH(Way, way);
    const QString name = QStringLiteral("images/c2_img_b.jpg");
    FilesPresenter *files = m_graph->files.get();
    const QByteArray yellowGreen = jpegOf(Seen::YellowGreen);
    const QByteArray redBlue = jpegOf(Seen::RedBlue);

    // The display's document and picture, read as a user reads them.
    m_app.sim.setFunctionConfig(pictureDocument());
    m_app.sim.setFile(name, yellowGreen);
    m_graph->device->readConfiguration();
    WAIT_VERIFY(m_graph->device->sync() && files->loadDeviceFile(name) == yellowGreen);
    QVERIFY(m_app.settleWork());

    // The page in sight while the file is replaced is looked at first, as it stands: the list
    // the Add was made on, or the screen editor while the display's files are read or an
    // archive opened.
    const QString inSight = way == Way::Add ? QStringLiteral("list") : QStringLiteral("screen");
    QStringList places { "list", "screen", "layer", "overlay" };
    places.move(places.indexOf(inSight), places.size() - 1);
    for (const QString &place : places) {
        WAIT_VERIFY2(seenIn(m_app.window(), placeOf(place)) == Seen::YellowGreen,
                     qPrintable(place));
    }
    places.move(places.size() - 1, 0);

    switch (way) {
    case Way::Add: {
        QDir().mkpath(m_files.filePath(QStringLiteral("other")));
        const QString other = m_files.filePath(QStringLiteral("other/c2_img_b.jpg"));
        QVERIFY(TestSupport::writeRaw(other, redBlue));
        QQuickItem *page = m_app.showPage(QStringLiteral("displayAssetSetup"));
        QVERIFY(page);
        QVERIFY(QMetaObject::invokeMethod(itemNamed(page, QStringLiteral("addToDisplayButton")),
                                          "clicked"));
        QVERIFY(chooseInFileDialog(other));
        break;
    }
    case Way::ReadFromDisplay:
        m_app.sim.setFile(name, redBlue);
        m_graph->device->readConfiguration();
        break;
    case Way::OpenArchive: {
        const QString archive = m_files.filePath(QStringLiteral("pictured.vxconfig"));
        const QByteArray tar =
                TestSupport::rawTarEntry("config.bin", serialized(pictureDocument()))
                + TestSupport::rawTarEntry("assets/" + name.toUtf8(), redBlue)
                + TestSupport::rawTarEnd();
        QVERIFY(Packager::packFile(archive, tar));
        m_graph->device->loadConfiguration(QUrl::fromLocalFile(archive));
        break;
    }
    }
    WAIT_VERIFY(files->loadDeviceFile(name) == redBlue);
    QVERIFY(m_app.settleWork());
    for (const QString &place : places) {
        WAIT_VERIFY2(seenIn(m_app.window(), placeOf(place)) == Seen::RedBlue, qPrintable(place));
    }
}

void TestAssetPictures::picturesOfFilesNotReadableAreEmpty_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("a picture, at the size asked for")
            << jpegOf(Seen::RedBlue) << QSize(32, 24);
    // Removed between the list's row and the read of its picture.
    QTest::newRow("a file gone") << QByteArray() << QSize(1, 1);
    QTest::newRow("a file of no image") << TestSupport::junkAsset() << QSize(1, 1);
    // Put in the library's folder behind the check's back: not decoded at all.
    QTest::newRow("a JPEG that asks for more decoding than its bytes allow")
            << TestSupport::progressiveJpegOfManyScans(11000, 11000, 500) << QSize(1, 1);
}

std::optional<QImage> TestAssetPictures::pictureOf(const QString &name, const QByteArray &bytes,
                                                   const QSize &asked)
{
    const QString path = QDir(m_graph->libraryFiles->baseFolder()).filePath(name);
    QFile::remove(path);
    if (!bytes.isEmpty() && !TestSupport::writeRaw(path, bytes))
        return std::nullopt;
    const auto removeFile = qScopeGuard([&] { QFile::remove(path); });
    auto *provider = dynamic_cast<QQuickAsyncImageProvider *>(
            m_graph->view->engine()->imageProvider(AssetFileModel::pictureProvider()));
    if (!provider)
        return std::nullopt;
    const QUrl address = AssetFileModel::pictureUrl(true, name, 1);
    const QString id = address.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1);
    std::unique_ptr<QQuickImageResponse> response(provider->requestImageResponse(id, asked));
    bool finished = false;
    connect(response.get(), &QQuickImageResponse::finished, this, [&] { finished = true; });
    if (!TestSupport::waitForState([&] { return finished; }) || !response->errorString().isEmpty())
        return std::nullopt;
    std::unique_ptr<QQuickTextureFactory> picture(response->textureFactory());
    return picture ? std::optional(picture->image()) : std::nullopt;
}

// The window's picture reader answers every address of a library file with a picture and no
// error, which the window would warn of: a file it cannot or may not decode is an empty picture.
void TestAssetPictures::picturesOfFilesNotReadableAreEmpty()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, shown);
    const std::optional<QImage> picture =
            pictureOf(QStringLiteral("images/asked.jpg"), bytes, QSize(32, 32));
    QVERIFY(picture);
    QCOMPARE(picture->size(), shown);
}

void TestAssetPictures::picturesKeepTheFilesColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QSize>("asked");
    // Plain backgrounds as image programs write them, one bit a pixel with a palette, read at
    // the size of the list's picture and at their own.
    const QColor blue(0x20, 0x40, 0x60);
    const QColor orange(0xff, 0xa5, 0x00);
    const QList<std::tuple<const char *, QSize, QColor>> plain {
        { "800 x 480", QSize(800, 480), blue },
        { "1920 x 1080", QSize(1920, 1080), blue },
        { "3840 x 2160", QSize(3840, 2160), blue },
        { "orange 200 x 100", QSize(200, 100), orange },
    };
    for (const auto &[what, size, colour] : plain) {
        const QByteArray png = TestSupport::plainPalettePng(size.width(), size.height(), colour);
        QTest::addRow("PNG of one bit a pixel, %s, scaled", what)
                << "images/plain.png" << png << colour << QSize(96, 96);
        QTest::addRow("PNG of one bit a pixel, %s, whole", what)
                << "images/plain.png" << png << colour << QSize();
    }
    QTest::newRow("progressive JPEG at full colour, scaled")
            << "images/plain.jpg" << TestSupport::plainProgressiveJpeg(1920, 1080, orange)
            << orange << QSize(96, 96);
}

// Every pixel of the picture the window draws of a plain image has the file's colour, whatever
// the file's format and the size the picture is read at.
void TestAssetPictures::picturesKeepTheFilesColours()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QColor, colour);
    QFETCH(QSize, asked);
    const std::optional<QImage> picture = pictureOf(name, bytes, asked);
    QVERIFY(picture);
    QVERIFY(!picture->isNull());
    if (asked.isValid())
        QVERIFY(picture->width() <= asked.width() && picture->height() <= asked.height());
    const QImage pixels = picture->convertToFormat(QImage::Format_RGB32);
    int wrong = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const QColor seen = pixels.pixelColor(x, y);
            // A JPEG's colours come back within a step or two.
            if (std::abs(seen.red() - colour.red()) > 3 || std::abs(seen.green() - colour.green()) > 3
                || std::abs(seen.blue() - colour.blue()) > 3)
                ++wrong;
        }
    }
    QCOMPARE(wrong, 0);
}

int main(int argc, char *argv[])
{
    return TestSupport::runWindowTest<TestAssetPictures>(argc, argv, true);
}

#include "tst_assetpictures.moc"
