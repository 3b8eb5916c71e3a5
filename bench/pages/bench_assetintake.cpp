// How long the window's thread is held at most while files are added from the asset pages and
// their rows drawn, in the whole application window on an X server, each Add made as a user
// makes it (the page's Add button, the names typed into the file dialog): 12 photographs of
// 3000 x 2250 as PNG (about 11 MB each) into the library's images, the grey progressive JPEG of
// 11000 x 11000 in 500 scans into the library's images, and the 4 MB font collection whose
// 786,430 fonts name one directory of 65,535 records into the library's fonts. A thread posts a
// call to the window's thread, waits for it to run and posts the next; the longest wait is the
// longest the window's thread kept a click or key waiting (`longest_hold_ms`), from the Return
// that chooses the files in the dialog. The row's time is the whole Add from there, until every
// file is stored or refused and the rows in sight show their pictures.
//
// Two more rows hold files whose use costs far more than their check, placed in the collections
// as a kept file is found at a start: a font collection of 5,000 faces naming DejaVu Sans's one
// table directory (0.8 MB) in the library's fonts while the Fonts page shows its row, and a PNG
// of 64 x 48 with 999 zTXt chunks inflating to 7.9 MB each (7.8 MB) as the image of a screen
// gauge while the Screen Editor draws it. Each row's time runs until the row shows its sample
// line, or the gauge its picture.

#include "benchwindow.h"
#include "colorpickertypes.h"
#include "costlyuse.h"
#include "craftedassets.h"
#include "filecollection.h"
#include "configurationpresenter.h"
#include "filespresenter.h"
#include "messages_dash.pb.h"
#include "objectgraph.h"
#include "pagepresenter.h"
#include "scenegraphbackend.h"
#include "statuspresenter.h"
#include "tvquickview.h"
#include "widgetfiledialog.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QImageWriter>
#include <QLineEdit>
#include <QProcess>
#include <QQuickItem>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

namespace {

std::unique_ptr<ObjectGraph> graph;
QTemporaryDir *disk = nullptr;

// Long enough for the slowest Add measured before the checks were bounded and moved off the
// window's thread (minutes for the font collection on a busy machine).
constexpr int patienceMs = 20 * 60 * 1000;

/// Posts a call to the window's thread, waits until it ran, and posts the next, keeping the
/// longest wait.
class HoldWatch
{
public:
    explicit HoldWatch(QObject *onWindowThread) : m_target(onWindowThread)
    {
        m_thread = std::thread([this] { watch(); });
    }
    ~HoldWatch() { stop(); }
    /// Stops watching; a call still waiting then counts as waited until now.
    void stop()
    {
        if (!m_thread.joinable())
            return;
        m_stop = true;
        m_thread.join();
    }
    double longestMs() const { return m_longestNs.load() / 1e6; }

private:
    void watch()
    {
        while (!m_stop) {
            auto ran = std::make_shared<std::atomic<bool>>(false);
            auto at = std::make_shared<std::atomic<qint64>>(0);
            const auto posted = std::chrono::steady_clock::now();
            QMetaObject::invokeMethod(
                    m_target,
                    [ran, at, posted] {
                        *at = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                      std::chrono::steady_clock::now() - posted)
                                      .count();
                        *ran = true;
                    },
                    Qt::QueuedConnection);
            while (!*ran && !m_stop)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            const qint64 waited = *ran ? at->load()
                                       : std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                 std::chrono::steady_clock::now() - posted)
                                                 .count();
            if (waited > m_longestNs)
                m_longestNs = waited;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    QObject *m_target;
    std::thread m_thread;
    std::atomic<bool> m_stop = false;
    std::atomic<qint64> m_longestNs = 0;
};

QImage photograph(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    quint32 grain = quint32(seed) * 7919u + 1;
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            grain = grain * 1103515245u + 12345u;
            const int noise = int((grain >> 16) & 31) - 16;
            const int r = int(128 + 100 * std::sin(x * 0.004 + y * 0.001 + seed)) + noise;
            const int g = int(128 + 90 * std::sin(y * 0.005 - x * 0.002)) + noise;
            const int b = int(128 + 80 * std::cos((x + y) * 0.003 + seed)) + noise;
            line[x] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
        }
    }
    return image;
}

QQuickItem *currentPage()
{
    QObject *loader = graph->view->rootObject()->findChild<QObject *>(QStringLiteral("pageLoader"));
    return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
}

QQuickItem *itemNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> pending { root };
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (item->objectName() == name && item->isVisible())
            return item;
        pending.append(item->childItems());
    }
    return nullptr;
}

/// No picture of the list still on its way.
bool picturesShown(QQuickItem *list)
{
    QList<QQuickItem *> pending { list };
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        // Image.Loading
        if (item->inherits("QQuickImage") && item->isVisible()
            && item->property("status").toInt() == 2)
            return false;
        pending.append(item->childItems());
    }
    return true;
}

/// Whether no file is being checked (a window without that stage adds on its own thread).
bool intakeIdle()
{
    QObject *stage = graph->view->rootObject()->findChild<QObject *>(QStringLiteral("fileIntakeStage"));
    return !stage || stage->property("text").toString().isEmpty();
}

/// Adds the files to the library from the page, as a user does, and waits until each is stored
/// or refused and the list shows the pictures of its rows in sight.
void addToLibrary(benchmark::State &state, const QString &page, const QStringList &paths,
                  const QString &category)
{
    graph->libraryFiles->clear();
    graph->pagePresenter->setPage(QStringLiteral("home"));
    QCoreApplication::processEvents();
    graph->pagePresenter->setPage(page);
    if (!QTest::qWaitFor([] { return currentPage() != nullptr; }, 10000)) {
        state.SkipWithError("the page did not show");
        return;
    }
    QQuickItem *list = itemNamed(currentPage(), QStringLiteral("libraryFiles"));
    QQuickItem *button = nullptr;
    QList<QQuickItem *> pending { list };
    while (list && !pending.isEmpty() && !button) {
        QQuickItem *item = pending.takeFirst();
        if (item->property("text").toString() == u"Add...")
            button = item;
        pending.append(item->childItems());
    }
    if (!button || !list) {
        state.SkipWithError("no Add button or library list");
        return;
    }
    QStringList quoted;
    for (const QString &path : paths)
        quoted << u'"' + QFileInfo(path).fileName() + u'"';

    for (auto _ : state) {
        double longest = 0;
        QMetaObject::invokeMethod(button, "clicked");
        QFileDialog *dialog = nullptr;
        if (!QTest::qWaitFor([&] { return (dialog = TestSupport::shownFileDialog()) != nullptr; },
                             10000)) {
            state.SkipWithError("no file dialog");
            return;
        }
        dialog->setDirectory(QFileInfo(paths.first()).path());
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        name->setText(quoted.join(u' '));
        // From the choice on: the dialog closing, the files taken in, their rows drawn.
        QElapsedTimer clock;
        clock.start();
        {
            HoldWatch watch(graph->view.get());
            QElapsedTimer choosing;
            choosing.start();
            QTest::keyClick(name, Qt::Key_Return);
            state.counters["choice_ms"] = double(choosing.nsecsElapsed()) / 1e6;
            const bool done = QTest::qWaitFor(
                    [&] {
                        return !dialog->isVisible() && intakeIdle() && picturesShown(list);
                    },
                    patienceMs);
            watch.stop();
            longest = watch.longestMs();
            if (!done) {
                state.SkipWithError("the Add did not end");
                return;
            }
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        state.counters["longest_hold_ms"] = longest;
        state.counters["stored"] =
                double(graph->libraryFiles->allFiles().filter(category + u'/').size());
    }
}

QStringList photographs()
{
    static const QStringList paths = [] {
        QStringList made;
        for (int i = 0; i < 12; ++i) {
            const QString path = disk->filePath(QStringLiteral("photos/photo%1.png").arg(i, 2, 10,
                                                                                        QChar(u'0')));
            QDir().mkpath(QFileInfo(path).path());
            QImageWriter writer(path, "png");
            writer.write(photograph(3000, 2250, i));
            made << path;
        }
        return made;
    }();
    return paths;
}

QString written(const QString &name, const QByteArray &bytes)
{
    const QString path = disk->filePath(QStringLiteral("crafted/") + name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

/// The same watch over the page alone for three seconds: what the machine's own load holds the
/// window's thread for, the floor of the rows above.
void BM_IdleWindow(benchmark::State &state)
{
    graph->pagePresenter->setPage(QStringLiteral("displayAssetSetup"));
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        HoldWatch watch(graph->view.get());
        QTest::qWait(3000);
        watch.stop();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        state.counters["longest_hold_ms"] = watch.longestMs();
    }
}

void BM_AddTwelvePhotographs(benchmark::State &state)
{
    addToLibrary(state, QStringLiteral("displayAssetSetup"), photographs(),
                 QStringLiteral("images"));
}

void BM_AddJpegOfManyScans(benchmark::State &state)
{
    addToLibrary(state, QStringLiteral("displayAssetSetup"),
                 { written(QStringLiteral("scans.jpg"),
                           TestSupport::progressiveJpegOfManyScans(11000, 11000, 500)) },
                 QStringLiteral("images"));
}

void BM_AddFontCollectionOfOneDirectory(benchmark::State &state)
{
    addToLibrary(state, QStringLiteral("displayFontSetup"),
                 { written(QStringLiteral("many.ttf"),
                           TestSupport::fontCollectionOfOneDirectory(786430, 65535)) },
                 QStringLiteral("fonts"));
}

/// Shows the page with `placed` already where it is, as after a start, and waits until `drawn`.
void showWithFile(benchmark::State &state, const QString &page, const std::function<bool()> &drawn)
{
    for (auto _ : state) {
        graph->pagePresenter->setPage(QStringLiteral("home"));
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        HoldWatch watch(graph->view.get());
        graph->pagePresenter->setPage(page);
        const bool done = QTest::qWaitFor([&] { return currentPage() != nullptr && drawn(); },
                                          patienceMs);
        const double untilDrawn = double(clock.nsecsElapsed()) / 1e9;
        // A second more: work the page does after its first drawing holds the window too.
        QTest::qWait(1000);
        watch.stop();
        if (!done) {
            state.SkipWithError("the file was not drawn");
            return;
        }
        state.SetIterationTime(untilDrawn);
        state.counters["longest_hold_ms"] = watch.longestMs();
    }
}

void BM_FontsPageWithCollectionOfOneFont(benchmark::State &state)
{
    QFile dejaVu(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    if (!dejaVu.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no DejaVu Sans");
        return;
    }
    graph->libraryFiles->clear();
    const QString path = graph->libraryFiles->fontsFolder() + QStringLiteral("/faces.ttf");
    QDir().mkpath(graph->libraryFiles->fontsFolder());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(TestSupport::fontCollectionOfOneFont(dejaVu.readAll(), 5000)) < 0) {
        state.SkipWithError("the collection was not written");
        return;
    }
    file.close();
    graph->libraryFiles->rescan();
    showWithFile(state, QStringLiteral("displayFontSetup"), [] {
        QQuickItem *list = itemNamed(currentPage(), QStringLiteral("libraryFiles"));
        // Before: the row's text in the registered font; after: its sample line, drawn.
        return list && list->property("names").toStringList().contains(u"faces.ttf")
                && picturesShown(list);
    });
    graph->libraryFiles->clear();
}

void BM_GaugeImageWithTextChunks(benchmark::State &state)
{
    QImage red(64, 48, QImage::Format_RGB32);
    red.fill(QColor(220, 30, 30));
    const QString folder = graph->deviceFiles->imagesFolder();
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/texts.png"));
    if (!file.open(QIODevice::WriteOnly)
        || file.write(TestSupport::pngWithCompressedText(red, 999, 7'900'000)) < 0) {
        state.SkipWithError("the PNG was not written");
        return;
    }
    file.close();
    graph->deviceFiles->rescan();
    auto document = std::make_shared<api::DashFunctionConfig>();
    api::Screens *screens = document->mutable_screens();
    screens->set_screenwidth(1920);
    screens->set_screenheight(720);
    api::ScreenConfig *screen = screens->add_screenconfigs();
    screen->set_name("Pictured");
    screen->set_screenwidth(1920);
    screen->set_screenheight(720);
    api::GaugeConfig *gauge = screen->add_gaugeconfigs();
    gauge->set_type(api::Image);
    gauge->set_w(640);
    gauge->set_h(480);
    gauge->set_opacity(100);
    gauge->mutable_imageconfig()->set_filename("texts.png");
    graph->config->setBinaryConfiguration(document);
    graph->config->setActive(true);
    showWithFile(state, QStringLiteral("displayScreenSetup"), [] {
        QQuickItem *scene = itemNamed(currentPage(), QStringLiteral("screenView"));
        QQuickItem *item = nullptr;
        if (!scene
            || !QMetaObject::invokeMethod(scene, "gaugeItem", Q_RETURN_ARG(QQuickItem *, item),
                                          Q_ARG(int, 0))
            || !item)
            return false;
        // The gauge's middle in the frame shows the picture's red.
        const QImage frame = graph->view->grabWindow();
        const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        const QPoint at = (middle * frame.devicePixelRatio()).toPoint();
        return frame.rect().contains(at) && frame.pixelColor(at).red() > 180
                && frame.pixelColor(at).green() < 80;
    });
}

BENCHMARK(BM_IdleWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AddTwelvePhotographs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AddJpegOfManyScans)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AddFontCollectionOfOneDirectory)
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FontsPageWithCollectionOfOneFont)
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GaugeImageWithTextChunks)
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}

int main(int argc, char *argv[])
{
    BenchWindow::Environment environment;

    qml_register_types_ColorPicker();
    QApplication application(argc, argv);
    SceneGraphBackend::apply();
    BenchWindow::Environment::configureApplication();
    QTemporaryDir files;
    disk = &files;

    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(appData);
    StatusPresenter status;
    graph = std::make_unique<ObjectGraph>(ObjectGraph::Frame { &application, &status, appData, false });
    if (!graph->loadInterface())
        return 2;
    graph->finishOnInterface();
    graph->showWindow();
    if (!QTest::qWaitForWindowExposed(graph->view.get(), 10000))
        return 3;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    graph.reset();
    environment.stopServer();
    return 0;
}
