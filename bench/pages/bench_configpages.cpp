// The configuration pages in the whole application window on an X server: the time from asking
// for a page to the first frame that shows it, and one edit's round trip through a page's
// control (typed value taken, document changed, the views bound to it updated, the next frame
// swapped). The pages: the screen editor of a screen with 200 gauges, and the largest pages of
// the shared benchmark document (50 screens of 100 gauges, 2,000 user channels, 8 CAN buses of
// 200 messages); and the test slider of a gauge on a screen of 200 gauges of mixed types. The
// growth rows open the screen editor (the first screen, 100 gauges), edit one of its gauges and
// open the alarm page on documents of 0.1, 1 and 10 MB: each shows the same whatever the size, so
// each should cost the same; the edit also once with a value the display cannot use in every gauge.
// The first open of the screen editor after File › Open of a document of each size is timed on
// its own: it checks the whole screens section, which later opens find kept. And a thousand moves
// of the pointer queued over the busiest pages, each behind a layout the one before left waiting.

#include "benchwindow.h"
#include "../config/largedocument.h"
#include "colorpickertypes.h"
#include "configurationpresenter.h"
#include "devicepresenter.h"
#include "objectgraph.h"
#include "pagepresenter.h"
#include "scenegraphbackend.h"
#include "statuspresenter.h"
#include "tvquickview.h"

#include <benchmark/benchmark.h>

#include <iterator>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QQmlProperty>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

namespace {

std::unique_ptr<ObjectGraph> graph;

// One screen of value gauges over the display's width, as a full screen editor holds them; with
// `mixed`, gauges of the drawn types in turn.
std::shared_ptr<google::protobuf::Message> gauges(int count, bool mixed = false)
{
    static const api::GaugeType types[] = { api::Bar,  api::Dial,       api::Value,
                                            api::Text, api::Time,       api::ColourFade,
                                            api::Status, api::Camera };
    auto config = std::make_shared<api::DashFunctionConfig>();
    api::Screens *screens = config->mutable_screens();
    screens->set_screenwidth(1920);
    screens->set_screenheight(720);
    api::ScreenConfig *screen = screens->add_screenconfigs();
    screen->set_name("Busy");
    screen->set_screenwidth(1920);
    screen->set_screenheight(720);
    for (int g = 0; g < count; ++g) {
        api::GaugeConfig *gauge = screen->add_gaugeconfigs();
        gauge->set_type(api::Value);
        gauge->set_channelid(0x01000000u | uint32_t(1001 + g % 50));
        gauge->set_xpos(96 * (g % 20));
        gauge->set_ypos(72 * (g / 20 % 10));
        gauge->set_w(90);
        gauge->set_h(60);
        gauge->set_opacity(100);
        gauge->set_testvaluemax(100);
        gauge->mutable_valueconfig()->set_colour("#ffffff");
        if (!mixed)
            continue;
        gauge->set_type(types[g % std::size(types)]);
        gauge->set_testvalue(g % 100);
        gauge->mutable_barconfig()->set_maxvalue(100);
        gauge->mutable_barconfig()->set_colour("#30a0ff");
        gauge->mutable_dialconfig()->set_maxvalue(100);
        gauge->mutable_dialconfig()->set_maxangle(240);
        gauge->mutable_textconfig()->set_text("Coolant");
        gauge->mutable_textconfig()->set_colour("#c0c0c0");
        gauge->mutable_timeconfig()->set_colour("#ffffff");
        gauge->mutable_colourfadeconfig()->set_maxvalue(100);
        gauge->mutable_colourfadeconfig()->set_maxcolour("#ff0000");
        api::StatusText *status = gauge->mutable_statusconfig()->add_texts();
        status->set_value(g % 100);
        status->set_text("ON");
    }
    return config;
}

std::shared_ptr<google::protobuf::Message> largeDocument()
{
    return std::make_shared<api::DashFunctionConfig>(LargeDocument::largeDocument());
}

// A document of about `bytes` bytes; with `faulty`, every gauge's opacity is out of its range.
std::shared_ptr<google::protobuf::Message> documentOfSize(size_t bytes, bool faulty = false)
{
    auto document = std::make_shared<api::DashFunctionConfig>(LargeDocument::documentOfSize(bytes));
    if (faulty) {
        for (api::ScreenConfig &screen : *document->mutable_screens()->mutable_screenconfigs()) {
            for (api::GaugeConfig &gauge : *screen.mutable_gaugeconfigs())
                gauge.set_opacity(150);
        }
    }
    return document;
}

// Runs events until the window has swapped a frame.
bool waitForFrame()
{
    return BenchWindow::waitForFrame(graph->view.get());
}

void mount(const std::shared_ptr<google::protobuf::Message> &document)
{
    graph->pagePresenter->setPage(QStringLiteral("home"));
    graph->config->setBinaryConfiguration(document);
    graph->config->setActive(true);
    waitForFrame();
}

QQuickItem *currentPage()
{
    QObject *loader = graph->view->rootObject()->findChild<QObject *>(QStringLiteral("pageLoader"));
    return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
}

// The number field a page shows for one field of the document.
QQuickItem *numberFieldOf(QQuickItem *root, const QString &path)
{
    QList<QQuickItem *> pending { root };
    QQuickItem *control = nullptr;
    while (!pending.isEmpty() && !control) {
        QQuickItem *item = pending.takeFirst();
        if (item->property("path").toString() == path
            && item->metaObject()->indexOfMethod("write(QVariant)") >= 0)
            control = item;
        pending.append(item->childItems());
    }
    if (!control)
        return nullptr;
    return control->findChild<QQuickItem *>(QStringLiteral("configNumber"));
}

// Opens the page and times it until its first frame, as this iteration's time; the first such
// time of the run goes to firstMs. False, with the run marked failed, when no frame came.
bool timePageOpen(benchmark::State &state, const QString &key, double &firstMs)
{
    QElapsedTimer clock;
    clock.start();
    graph->pagePresenter->setPage(key);
    if (!waitForFrame() || !currentPage()) {
        state.SkipWithError("the page showed no frame");
        return false;
    }
    state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    if (firstMs < 0)
        firstMs = double(clock.nsecsElapsed()) / 1e6;
    return true;
}

void openPage(benchmark::State &state, const std::shared_ptr<google::protobuf::Message> &document,
              const QString &key)
{
    mount(document);
    // The first open after the document arrives checks the page's sections whole; later opens
    // find their problems kept. The time shown is the mean of all, firstMs the first alone.
    double firstMs = -1;
    for (auto _ : state) {
        graph->pagePresenter->setPage(QStringLiteral("home"));
        if (!waitForFrame()) {
            state.SkipWithError("no frame");
            return;
        }
        if (!timePageOpen(state, key, firstMs))
            return;
    }
    state.counters["firstMs"] = firstMs;
}

// Opens the configuration file as File › Open does once the user has chosen it, and runs events
// until the window has drawn the document.
bool openFile(const QString &file)
{
    QEventLoop loop;
    bool mounted = false;
    const auto connection =
            QObject::connect(graph->config.get(), &ConfigurationPresenter::justAfterMountingConfig,
                             &loop, [&] { mounted = true; loop.quit(); });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    graph->device->loadConfiguration(QUrl::fromLocalFile(file));
    loop.exec();
    QObject::disconnect(connection);
    return mounted && graph->config->active() && waitForFrame();
}

// The user's first open of a page after File › Open: each iteration opens the document from its
// file again, so that each open is the first on a document the window has just read. coldMs is
// the first iteration alone, the first time the window makes the page at all where no row before
// opened it.
void openPageAfterFileOpen(benchmark::State &state,
                           const std::shared_ptr<google::protobuf::Message> &document,
                           const QString &key)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("large.vxconfig"));
    mount(document);
    graph->device->saveConfiguration(QUrl::fromLocalFile(file));
    if (!QFile::exists(file)) {
        state.SkipWithError("the document was not saved");
        return;
    }
    double coldMs = -1;
    for (auto _ : state) {
        graph->pagePresenter->setPage(QStringLiteral("home"));
        if (!waitForFrame() || !openFile(file)) {
            state.SkipWithError("the file did not open");
            return;
        }
        if (!timePageOpen(state, key, coldMs))
            return;
    }
    state.counters["coldMs"] = coldMs;
}

// Types a new value into the number field of `path` and ends the editing, as a user does; the
// time runs until the frame that shows the change has been swapped.
void editRoundTrip(benchmark::State &state,
                   const std::shared_ptr<google::protobuf::Message> &document, const QString &key,
                   const QString &path)
{
    mount(document);
    graph->pagePresenter->setPage(key);
    waitForFrame();
    QQuickItem *field = currentPage() ? numberFieldOf(currentPage(), path) : nullptr;
    if (!field) {
        state.SkipWithError("no number field for the path");
        return;
    }
    int value = graph->config->read(path).toInt();
    double editMs = 0;
    for (auto _ : state) {
        value = value == 100 ? 101 : 100;
        QElapsedTimer clock;
        clock.start();
        field->setProperty("text", QString::number(value));
        QMetaObject::invokeMethod(field, "editingFinished");
        editMs += double(clock.nsecsElapsed()) / 1e6;
        const bool swapped = waitForFrame();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (!swapped || graph->config->read(path).toInt() != value) {
            state.SkipWithError("the edit did not reach the document");
            return;
        }
    }
    // The GUI thread's part: the value taken, the document changed, every bound view updated.
    state.counters["edit_ms"] = editMs / double(state.iterations());
}

// A frame of the same window with nothing changed: what drawing alone costs on this X server.
void BM_IdleFrame(benchmark::State &state)
{
    mount(gauges(200));
    graph->pagePresenter->setPage(QStringLiteral("displayScreenSetup"));
    waitForFrame();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (!waitForFrame()) {
            state.SkipWithError("no frame");
            return;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}

void BM_OpenScreenEditor(benchmark::State &state)
{
    openPage(state, gauges(int(state.range(0))), QStringLiteral("displayScreenSetup"));
}

void BM_OpenScreenEditorMixed(benchmark::State &state)
{
    openPage(state, gauges(int(state.range(0)), true), QStringLiteral("displayScreenSetup"));
}

void BM_OpenLargeDocumentPage(benchmark::State &state, const char *key)
{
    openPage(state, largeDocument(), QString::fromLatin1(key));
}

void BM_EditGaugeOf200(benchmark::State &state)
{
    editRoundTrip(state, gauges(200), QStringLiteral("displayScreenSetup"),
                  QStringLiteral("screens.screenConfigs[0].gaugeConfigs[0].xPos"));
}

void BM_EditGaugeOf800(benchmark::State &state)
{
    editRoundTrip(state, gauges(800), QStringLiteral("displayScreenSetup"),
                  QStringLiteral("screens.screenConfigs[0].gaugeConfigs[0].xPos"));
}

// The selected gauge's test slider moved by a step, as a drag moves it, to the frame that shows
// the gauge drawn at the new value: a screen of 200 gauges of mixed types.
void BM_TestSliderMove(benchmark::State &state)
{
    mount(gauges(200, true));
    graph->pagePresenter->setPage(QStringLiteral("displayScreenSetup"));
    waitForFrame();
    QQuickItem *page = currentPage();
    QQuickItem *slider = nullptr;
    QList<QQuickItem *> pending { page };
    while (!pending.isEmpty() && !slider) {
        QQuickItem *item = pending.takeFirst();
        if (item->objectName() == QLatin1String("testSlider") && item->isVisible())
            slider = item;
        pending.append(item->childItems());
    }
    if (!slider) {
        state.SkipWithError("no test slider");
        return;
    }
    const QString path = QStringLiteral("screens.screenConfigs[0].gaugeConfigs[0].testValue");
    int step = 0;
    for (auto _ : state) {
        const double value = (++step * 7) % 100 + 0.25;
        QElapsedTimer clock;
        clock.start();
        slider->setProperty("value", value);
        QMetaObject::invokeMethod(slider, "moved");
        const bool swapped = waitForFrame();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (!swapped || graph->config->read(path).toDouble() != value) {
            state.SkipWithError("the slider did not reach the document");
            return;
        }
    }
}

void BM_EditLargeDocumentGauge(benchmark::State &state)
{
    editRoundTrip(state, largeDocument(), QStringLiteral("displayScreenSetup"),
                  QStringLiteral("screens.screenConfigs[0].gaugeConfigs[0].xPos"));
}

// Arg: the document's size in bytes.
void BM_OpenScreenEditorBySize(benchmark::State &state)
{
    const auto document = documentOfSize(size_t(state.range(0)));
    openPage(state, document, QStringLiteral("displayScreenSetup"));
    state.counters["MB"] = double(document->ByteSizeLong()) / 1e6;
}

// Arg: the document's size in bytes.
void BM_FirstOpenScreenEditorAfterFileOpen(benchmark::State &state)
{
    const auto document = documentOfSize(size_t(state.range(0)));
    openPageAfterFileOpen(state, document, QStringLiteral("displayScreenSetup"));
    state.counters["MB"] = double(document->ByteSizeLong()) / 1e6;
}

void BM_EditScreenEditorBySize(benchmark::State &state)
{
    const auto document = documentOfSize(size_t(state.range(0)), state.range(1) != 0);
    editRoundTrip(state, document, QStringLiteral("displayScreenSetup"),
                  QStringLiteral("screens.screenConfigs[0].gaugeConfigs[0].xPos"));
    state.counters["MB"] = double(document->ByteSizeLong()) / 1e6;
}

void BM_OpenAlarmsBySize(benchmark::State &state)
{
    const auto document = documentOfSize(size_t(state.range(0)));
    openPage(state, document, QStringLiteral("alarmSetup"));
    state.counters["MB"] = double(document->ByteSizeLong()) / 1e6;
}

// Has the page area's width follow the pointer, one pixel narrower and wider by turns, as a drag
// of the live data drawer's edge does: each move the window takes leaves the page's layouts
// waiting for the next frame.
class WidthFollowsPointer : public QObject
{
public:
    explicit WidthFollowsPointer(QObject *page) : m_margin(page, QStringLiteral("anchors.rightMargin"))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove)
            m_margin.write(++m_moves % 2);
        return false;
    }

private:
    QQmlProperty m_margin;
    int m_moves = 0;
};

// A thousand moves of the pointer over the page, queued as a busy window finds them, handed on
// one after the other before the next frame: the time from the first to the last handled. What
// each costs beyond following the pointer is the layouts waiting when it comes, where the window
// lays out before it hands it on.
void queuedMoves(benchmark::State &state, const std::shared_ptr<google::protobuf::Message> &document,
                 const QString &key)
{
    mount(document);
    graph->pagePresenter->setPage(key);
    waitForFrame();
    QObject *loader = graph->view->rootObject()->findChild<QObject *>(QStringLiteral("pageLoader"));
    if (!currentPage() || !loader) {
        state.SkipWithError("the page showed no frame");
        return;
    }
    WidthFollowsPointer follow(loader);
    graph->view->installEventFilter(&follow);
    const QRectF area = currentPage()->mapRectToScene(
            QRectF(0, 0, currentPage()->width(), currentPage()->height()));
    constexpr int moves = 1000;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        for (int move = 0; move < moves; ++move) {
            const QPointF at(area.left() + 20 + move % 400 * area.width() / 500,
                             area.top() + 20 + move % 300 * area.height() / 400);
            QCoreApplication::postEvent(graph->view.get(),
                                        new QMouseEvent(QEvent::MouseMove, at, at, Qt::NoButton,
                                                        Qt::NoButton, Qt::NoModifier));
        }
        QCoreApplication::sendPostedEvents(graph->view.get(), QEvent::MouseMove);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (!waitForFrame()) {
            state.SkipWithError("no frame");
            break;
        }
    }
    graph->view->removeEventFilter(&follow);
    QQmlProperty(loader, QStringLiteral("anchors.rightMargin")).write(0);
    state.counters["moves"] = moves;
}

void BM_QueuedMovesOverScreenEditor(benchmark::State &state)
{
    queuedMoves(state, gauges(int(state.range(0)), true), QStringLiteral("displayScreenSetup"));
}

void BM_QueuedMovesOverLargeDocumentPage(benchmark::State &state, const char *key)
{
    queuedMoves(state, largeDocument(), QString::fromLatin1(key));
}

// First, so that its first iteration is the window's first open of the page.
BENCHMARK(BM_FirstOpenScreenEditorAfterFileOpen)->Arg(10'000'000)->Arg(1'000'000)->Arg(100'000)
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenScreenEditor)->Arg(1)->Arg(200)->Arg(800)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_OpenScreenEditorMixed)->Arg(200)->Arg(800)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_OpenLargeDocumentPage, screens, "displayScreenSetup")
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_OpenLargeDocumentPage, userChannels, "userChannels")
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_OpenLargeDocumentPage, canBus, "canBus")
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_OpenLargeDocumentPage, logging, "logging")
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_IdleFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_EditGaugeOf200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_EditGaugeOf800)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_TestSliderMove)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_EditLargeDocumentGauge)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_OpenScreenEditorBySize)->Arg(100'000)->Arg(1'000'000)->Arg(10'000'000)
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_EditScreenEditorBySize)->Args({ 100'000, 0 })->Args({ 1'000'000, 0 })
        ->Args({ 10'000'000, 0 })->Args({ 10'000'000, 1 })
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_QueuedMovesOverScreenEditor)->Arg(200)->Arg(800)
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_QueuedMovesOverLargeDocumentPage, userChannels, "userChannels")
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_QueuedMovesOverLargeDocumentPage, canBus, "canBus")
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_QueuedMovesOverLargeDocumentPage, logging, "logging")
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenAlarmsBySize)->Arg(100'000)->Arg(1'000'000)->Arg(10'000'000)
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}

int main(int argc, char *argv[])
{
    BenchWindow::Environment environment;

    qml_register_types_ColorPicker();
    QApplication application(argc, argv);
    // The scene graph the application itself would draw with here: OpenGL through QRhi on a GPU,
    // the software one where OpenGL is a software rasteriser.
    SceneGraphBackend::apply();
    BenchWindow::Environment::configureApplication();

    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(appData);
    StatusPresenter status;
    graph = std::make_unique<ObjectGraph>(ObjectGraph::Frame { &application, &status, appData, false });
    if (!graph->loadInterface())
        return 2;
    graph->finishOnInterface();
    graph->showWindow();
    waitForFrame();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    graph.reset();
    environment.stopServer();
    return 0;
}
