// The screen editor's drawing of a screen of mixed gauges against the same screen drawn as plain
// rectangles: opening it to its first frame, and one test value moved to the frame that shows it.
// The ratio to the rectangles is reported as the counter "x_rectangles" of each gauge row. Needs
// an X server (DISPLAY or LUMARET_TEST_DISPLAY); skipped without one.
#include "configroot.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "gaugescene.h"
#include "messages_dash.pb.h"

#include <benchmark/benchmark.h>

#include <iterator>
#include <memory>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Set once in main before the benchmarks run; each of them tests it first and skips its work when
// it is false.
bool onXServer = false;
// Points at a folder that main owns, so it is valid only while main runs.
QTemporaryDir *images = nullptr;
const QString gaugeList = QStringLiteral("screens.screenConfigs[0].gaugeConfigs");

// The measured times of the rectangles, by benchmark, for the ratios.
double openRectanglesMs = 0;
// Both means stay 0 until their rectangle benchmark has finished, and reportRatio then leaves the
// ratio out, for instance when a filter runs only the gauge rows.
double moveRectanglesMs = 0;

// Runs events until the window has swapped a frame.
bool nextFrame(QQuickWindow &window)
{
    // A local event loop blocks the caller until the swap. The loop is also the connection's
    // context object, so a swap signalled from a render thread is delivered on this thread, where
    // the flag can be set without a lock.
    QEventLoop loop;
    bool swapped = false;
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        swapped = true;
        loop.quit();
    });
    // Gives up after ten seconds, in which case the flag is still false and the caller learns that
    // no frame came. The timer is tied to the loop and cannot fire after it is gone.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    // Asks for a frame even if nothing in the scene has changed; without it an idle window might
    // never swap and the wait would run to the timeout.
    window.update();
    loop.exec();
    QObject::disconnect(connection);
    return swapped;
}

void saveImages()
{
    // The bar covers columns 5 to 10, so its middle is at x = 8, which is the dial's pivot x in
    // mixedScreen; the pivot y of 100 lies 10 pixels above the lower end.
    QImage needle(16, 110, QImage::Format_ARGB32_Premultiplied);
    needle.fill(Qt::transparent);
    // The painter is a temporary that ends with this statement, so the image is no longer being
    // painted when it is saved.
    QPainter(&needle).fillRect(QRect(5, 0, 6, 110), QColor(255, 90, 20));
    needle.save(images->filePath(QStringLiteral("needle.png")));
    QImage face(90, 60, QImage::Format_RGB32);
    face.fill(QColor(30, 60, 90));
    face.save(images->filePath(QStringLiteral("face.png")));
}

// 20 columns of 10 rows per 200 gauges of the twelve drawn types in turn, each 90 by 60.
std::shared_ptr<api::DashFunctionConfig> mixedScreen(int count)
{
    // The order matters: gauge i takes entry i % 12, and BM_MoveTestValue counts on index 1 being
    // a dial and index 2 a value.
    static const api::GaugeType types[] = {
        api::Bar,        api::Dial,       api::Value,  api::Text,
        api::Time,       api::Image,      api::CroppedImage, api::ColourFade,
        api::MultiImage, api::Status,     api::CroppedCircularImage, api::Camera,
    };
    auto document = std::make_shared<api::DashFunctionConfig>();
    api::ScreenConfig *screen = document->mutable_screens()->add_screenconfigs();
    screen->set_screenwidth(1920);
    screen->set_screenheight(720);
    for (int i = 0; i < count; ++i) {
        api::GaugeConfig *g = screen->add_gaugeconfigs();
        g->set_type(types[i % std::size(types)]);
        // Steps of 96 by 72 fill 1920 by 720 with 200 gauges, and later ones start again at the
        // top. Gauge 237 goes to column 17, row 11 % 10 = 1, so x = 1632 and y = 72. With 800
        // gauges each place holds four.
        g->set_xpos(96 * (i % 20));
        g->set_ypos(72 * (i / 20 % 10));
        g->set_w(90);
        g->set_h(60);
        g->set_opacity(100);
        g->set_testvaluemax(100);
        g->set_testvalue(i % 100);
        // The settings of the different types are written on every gauge whatever its type, so the
        // loop needs no case per type.
        g->mutable_barconfig()->set_maxvalue(100);
        g->mutable_barconfig()->set_colour("#30a0ff");
        g->mutable_dialconfig()->set_filename("needle.png");
        g->mutable_dialconfig()->set_maxvalue(100);
        g->mutable_dialconfig()->set_minangle(-120);
        g->mutable_dialconfig()->set_maxangle(120);
        g->mutable_dialconfig()->set_pivotx(8);
        g->mutable_dialconfig()->set_pivoty(100);
        g->mutable_valueconfig()->set_colour("#ffffff");
        g->mutable_valueconfig()->set_pixelsize(32);
        g->mutable_valueconfig()->set_decimalplaces(1);
        g->mutable_textconfig()->set_text("Coolant");
        g->mutable_textconfig()->set_colour("#c0c0c0");
        g->mutable_textconfig()->set_pixelsize(20);
        g->mutable_timeconfig()->set_colour("#ffffff");
        g->mutable_timeconfig()->set_pixelsize(20);
        g->mutable_imageconfig()->set_filename("face.png");
        g->mutable_croppedimageconfig()->set_filename("face.png");
        g->mutable_croppedimageconfig()->set_maxvalue(100);
        g->mutable_colourfadeconfig()->set_maxvalue(100);
        g->mutable_colourfadeconfig()->set_mincolour("#0000ff");
        g->mutable_colourfadeconfig()->set_maxcolour("#ff0000");
        api::ValueWithFilename *image = g->mutable_multiimageconfig()->add_images();
        // The single image, like the single status text below, has the gauge's own test value, so
        // the value finds an exact match: gauge 123 has 23 in all three places.
        image->set_value(i % 100);
        image->set_filename("face.png");
        api::StatusText *status = g->mutable_statusconfig()->add_texts();
        status->set_value(i % 100);
        status->set_text("ON");
        status->set_backgroundcolour("#208020");
        g->mutable_statusconfig()->set_pixelsize(20);
        g->mutable_croppedcircularimageconfig()->set_filename("face.png");
        g->mutable_croppedcircularimageconfig()->set_maxvalue(100);
        g->mutable_croppedcircularimageconfig()->set_sweepangle(270);
    }
    return document;
}

struct Window
{
    // Returns only after the window is exposed and has been asked for a first frame, which keeps
    // the cost of making the window out of the timed loops.
    Window()
    {
        // Half the 1920 by 720 of the document, matching the 0.5 scale in the rectangles' QML.
        window.resize(960, 360);
        window.setColor(Qt::black);
        window.show();
        // Each pass waits at most 100 ms for events, but the loop itself has no limit and lasts
        // until the window is exposed.
        while (!window.isExposed())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        nextFrame(window);
    }
    QQuickWindow window;
};

// The same places as plain rectangles, at the same scale.
const char *const rectanglesQml = R"(
import QtQuick
Item {
    property var places: []
    width: 960
    height: 360
    Item {
        scale: 0.5
        transformOrigin: Item.TopLeft
        Repeater {
            model: places
            Rectangle {
                required property var modelData
                x: modelData[0]
                y: modelData[1]
                width: modelData[2]
                height: modelData[3]
                color: "#30a0ff"
            }
        }
    }
}
)";

QVariantList places(int count)
{
    QVariantList list;
    // Held in a variable because the loop below walks references into the document, which must
    // outlive it.
    const auto document = mixedScreen(count);
    // Each place is wrapped in a QVariant, since appending a bare list would join its four numbers
    // to the outer list instead of adding one entry that the QML reads as modelData[0] to
    // modelData[3].
    for (const api::GaugeConfig &g : document->screens().screenconfigs(0).gaugeconfigs())
        list.append(QVariant(QVariantList { g.xpos(), g.ypos(), g.w(), g.h() }));
    return list;
}

// A total of 400 ms over 20 iterations gives a mean of 20 ms, and against a baseline of 5 ms a
// ratio of 4. A baseline of 0 means there is none, and the counter is left out.
void reportRatio(benchmark::State &state, double totalMs, double baselineMs)
{
    const double meanMs = state.iterations() > 0 ? totalMs / double(state.iterations()) : 0;
    state.counters["mean_ms"] = meanMs;
    if (baselineMs > 0)
        state.counters["x_rectangles"] = meanMs / baselineMs;
}

// Made and shown to its first frame.
void BM_OpenRectangles(benchmark::State &state)
{
    if (!onXServer) {
        state.SkipWithError("needs an X server: set DISPLAY or LUMARET_TEST_DISPLAY");
        return;
    }
    Window w;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The QML is loaded once, outside the loop, so the timing covers creating the items but not
    // compiling their source.
    component.setData(rectanglesQml, QUrl());
    const QVariantList list = places(int(state.range(0)));
    double totalMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
        if (!item) {
            state.SkipWithError("the rectangles did not load");
            return;
        }
        // The list is empty at creation, so it is this assignment that makes the Repeater create
        // the rectangles, inside the timed part.
        item->setProperty("places", list);
        // Sets the visual parent only, which puts the item in the window's scene; the unique_ptr
        // still owns it.
        item->setParentItem(w.window.contentItem());
        if (!nextFrame(w.window)) {
            state.SkipWithError("no frame");
            return;
        }
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        totalMs += ms;
        // The library takes seconds: 12 ms is passed as 0.012.
        state.SetIterationTime(ms / 1e3);
        // The clock has already been read, so removing the items and drawing the empty window are
        // not counted, and the next iteration starts from an empty scene.
        item.reset();
        nextFrame(w.window);
    }
    // Kept as the baseline for BM_OpenGauges. The early returns above skip this, so a failed run
    // leaves no new baseline.
    openRectanglesMs = state.iterations() > 0 ? totalMs / double(state.iterations()) : 0;
    reportRatio(state, totalMs, 0);
}

void BM_OpenGauges(benchmark::State &state)
{
    if (!onXServer) {
        state.SkipWithError("needs an X server: set DISPLAY or LUMARET_TEST_DISPLAY");
        return;
    }
    Window w;
    ConfigRoot root(ConfigurationPresenter::Function, QStringLiteral("api"),
                    api::EnumReflectionAnchor_descriptor());
    // The document is built and handed over once; the loop times only the scene made from it.
    root.setMessage(mixedScreen(int(state.range(0))));
    double totalMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto scene = std::make_unique<GaugeScene>(w.window.contentItem());
        scene->setSize(QSizeF(960, 360));
        // The area has the document's full size while the item is half as large, the same
        // proportion as the rectangles.
        scene->setAreaWidth(1920);
        scene->setAreaHeight(720);
        scene->setImageFolders({ images->path() });
        scene->setRoot(&root);
        scene->setPath(gaugeList);
        // The count is checked too, so a frame that came without all the gauges is not recorded as
        // a fast time; it ends the run with the same message.
        if (!nextFrame(w.window) || scene->count() != state.range(0)) {
            state.SkipWithError("no frame");
            return;
        }
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        totalMs += ms;
        state.SetIterationTime(ms / 1e3);
        scene.reset();
        nextFrame(w.window);
    }
    reportRatio(state, totalMs, openRectanglesMs);
}

// One rectangle changes its width, to the frame that shows it.
void BM_MoveRectangles(benchmark::State &state)
{
    if (!onXServer) {
        state.SkipWithError("needs an X server: set DISPLAY or LUMARET_TEST_DISPLAY");
        return;
    }
    Window w;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(rectanglesQml, QUrl());
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
    if (!item) {
        state.SkipWithError("the rectangles did not load");
        return;
    }
    item->setProperty("places", places(int(state.range(0))));
    item->setParentItem(w.window.contentItem());
    // The first frame is drawn before any clock starts, so the loop times changes to a scene
    // already shown.
    nextFrame(w.window);
    QQuickItem *first = nullptr;
    // The item's first child is the scaled Item. Its children include the Repeater itself beside
    // the rectangles, hence the test by class.
    for (QQuickItem *child : item->childItems().first()->childItems()) {
        if (child->inherits("QQuickRectangle")) {
            first = child;
            break;
        }
    }
    double totalMs = 0;
    int step = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        // Widths run 21, 22 up to 89, then 20 again, so each step differs from the last; an
        // unchanged width would leave nothing to redraw.
        first->setWidth(20 + (++step % 70));
        if (!nextFrame(w.window)) {
            state.SkipWithError("no frame");
            return;
        }
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        totalMs += ms;
        state.SetIterationTime(ms / 1e3);
    }
    // Each run replaces this mean, so the gauge rows are compared with the latest rectangle run.
    moveRectanglesMs = state.iterations() > 0 ? totalMs / double(state.iterations()) : 0;
    reportRatio(state, totalMs, 0);
}

// The test value of one dial changes in the document, to the frame that shows the needle moved.
void BM_MoveTestValue(benchmark::State &state)
{
    if (!onXServer) {
        state.SkipWithError("needs an X server: set DISPLAY or LUMARET_TEST_DISPLAY");
        return;
    }
    Window w;
    ConfigRoot root(ConfigurationPresenter::Function, QStringLiteral("api"),
                    api::EnumReflectionAnchor_descriptor());
    const auto document = mixedScreen(int(state.range(0)));
    root.setMessage(document);
    GaugeScene scene(w.window.contentItem());
    scene.setSize(QSizeF(960, 360));
    scene.setAreaWidth(1920);
    scene.setAreaHeight(720);
    scene.setImageFolders({ images->path() });
    scene.setRoot(&root);
    scene.setPath(gaugeList);
    nextFrame(w.window);
    // Gauge 1 is a dial; gauge 2 a value, whose text is painted again.
    const int index = int(state.range(1));
    // Taken once and used in every iteration, which holds because the gauge list is not added to
    // or cleared in the meantime.
    api::GaugeConfig *gauge = document->mutable_screens()->mutable_screenconfigs(0)->mutable_gaugeconfigs(index);
    const QString path = gaugeList + QStringLiteral("[%1].testValue").arg(index);
    double totalMs = 0;
    int step = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        // Gives 7, 14 up to 98, then 5: since 7 and 100 share no factor, the value changes on
        // every step and stays within 0 to 99.
        gauge->set_testvalue((++step * 7) % 100);
        // A protobuf setter notifies nobody, so the change is announced by hand with the path of
        // the field, such as screens.screenConfigs[0].gaugeConfigs[1].testValue.
        emit root.dataChanged(path);
        if (!nextFrame(w.window)) {
            state.SkipWithError("no frame");
            return;
        }
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        totalMs += ms;
        state.SetIterationTime(ms / 1e3);
    }
    reportRatio(state, totalMs, moveRectanglesMs);
}

// Benchmarks run in the order they are registered by default, so each rectangle row has to come
// before the gauge rows that divide by its mean.
BENCHMARK(BM_OpenRectangles)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_OpenGauges)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_MoveRectangles)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
// The arguments are the number of gauges and the index of the one changed.
BENCHMARK(BM_MoveTestValue)->Args({ 200, 1 })->Args({ 200, 2 })->UseManualTime()
        ->Unit(benchmark::kMillisecond)->Iterations(50);
// A full screen editor: 800 gauges, against 800 rectangles.
BENCHMARK(BM_MoveRectangles)->Arg(800)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
// Has to follow the 800-rectangle row directly above, whose mean has by then replaced the one for
// 200.
BENCHMARK(BM_MoveTestValue)->Args({ 800, 1 })->Args({ 800, 2 })->UseManualTime()
        ->Unit(benchmark::kMillisecond)->Iterations(50);

}

int main(int argc, char **argv)
{
    // Drawing needs an X server; the test one when it is given.
    const QByteArray display = qgetenv("LUMARET_TEST_DISPLAY");
    if (!display.isEmpty())
        qputenv("DISPLAY", display);
    // Read after the override above, so either variable is enough.
    onXServer = !qgetenv("DISPLAY").isEmpty();
    // Without a display the offscreen platform still lets the program start, and the benchmarks
    // report themselves as skipped. These variables must be set before the application object,
    // which picks its platform when constructed.
    qputenv("QT_QPA_PLATFORM", onXServer ? "xcb" : "offscreen");
    if (onXServer)
        qputenv("QSG_RHI_BACKEND", "opengl");
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    // The folder outlives the benchmark run and is deleted with its images when main returns.
    images = &folder;
    // Must come after the pointer is set and before the run, because the gauges look up needle.png
    // and face.png in this folder.
    saveImages();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
