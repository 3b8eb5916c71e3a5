// Scrolling the window's longest lists on an X server, 20 pixels a frame, as a wheel or a dragged
// scroll bar moves them: the Alarms page's Value Channel picker (the channel catalogue and 600
// user channels, over 1,000 rows) from its middle to its end, and the image library's list of 40
// images. Each iteration is one frame. The time is the window thread's whole processor time of
// the step, from the move until the frame has swapped: the list moved and laid out with the rows
// it makes for the place it comes to, the rows it makes ahead between frames (the cache's work,
// done in the event loop while the frame is drawn and after), the polish and the scene's sync.
// Counters: the move and its layout alone (moveMs, the mean: what the step costs before the frame
// is drawn, where a row made there holds the frame back), the frame's whole time to its swap
// (frameMs, the mean; worstFrameMs), and the frames that showed a place of the list's content
// with no row on it (emptyFrames), looked for every 4 pixels down the list. The argument is the
// list's cache of rows made ahead, in pixels: 0 makes every row in the frame where it appears, as
// the window's lists did before; -1 keeps the list's own (counter cache). The cache does not make
// the window's work smaller, it moves it: the rows are made between frames instead of before the
// frame that shows them, so that moveMs falls to a tenth while the time, all of it, stays about
// the same.
// The images a run shows stay decoded in Qt Quick's cache for the runs after it in the same
// process: compare runs of the image library each in a process of its own (--benchmark_filter).

#include "benchwindow.h"
#include "channelmanager.h"
#include "colorpickertypes.h"
#include "configurationpresenter.h"
#include "objectgraph.h"
#include "pagepresenter.h"
#include "scenegraphbackend.h"
#include "statuspresenter.h"
#include "tvquickview.h"

#include "messages_dash.pb.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include <time.h>

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QQuickItem>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

namespace {

std::unique_ptr<ObjectGraph> graph;

// One alarm, whose Value Channel picker lists the catalogue, and 600 user channels besides.
std::shared_ptr<google::protobuf::Message> alarmsDocument()
{
    auto config = std::make_shared<api::DashFunctionConfig>();
    config->set_productstring("Display 7");
    api::Alarm *alarm = config->mutable_alarms()->add_alarms();
    alarm->set_message("Oil pressure low");
    auto *channels = config->mutable_userchannels();
    for (int c = 0; c < 600; ++c) {
        auto *channel = channels->add_channels();
        channel->set_id(0x10000000u | uint32_t(c + 1));
        channel->set_name("User channel " + std::to_string(c));
        channel->set_units("kPa");
        channel->set_variablename("user_channel_" + std::to_string(c));
    }
    return config;
}

// Runs events until the window has swapped a frame.
bool waitForFrame()
{
    return BenchWindow::waitForFrame(graph->view.get());
}

QQuickItem *currentPage()
{
    QObject *loader = graph->view->rootObject()->findChild<QObject *>(QStringLiteral("pageLoader"));
    return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
}

QQuickItem *visibleNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> pending { root };
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (!item->isVisible())
            continue;
        if (item->objectName() == name)
            return item;
        pending.append(item->childItems());
    }
    return nullptr;
}

// The Value Channel picker of the alarm, open: its list of channels.
QQuickItem *valueChannelList()
{
    graph->pagePresenter->setPage(QStringLiteral("alarmSetup"));
    waitForFrame();
    QQuickItem *page = currentPage();
    if (!page)
        return nullptr;
    QList<QQuickItem *> pending { page };
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (item->property("path").toString().endsWith(QLatin1String(".alarmValueChannelId"))) {
            auto *popup = item->findChild<QObject *>(QStringLiteral("channelPickerPopup"));
            if (!popup || !QMetaObject::invokeMethod(popup, "open"))
                return nullptr;
            waitForFrame();
            waitForFrame();
            return popup->findChild<QQuickItem *>(QStringLiteral("channelList"));
        }
        pending.append(item->childItems());
    }
    return nullptr;
}

// The image library's list of the asset page.
QQuickItem *imageLibraryList()
{
    graph->pagePresenter->setPage(QStringLiteral("displayAssetSetup"));
    waitForFrame();
    QQuickItem *page = currentPage();
    QQuickItem *library = page ? visibleNamed(page, QStringLiteral("libraryFiles")) : nullptr;
    if (!library)
        return nullptr;
    QList<QQuickItem *> pending { library };
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (item->inherits("QQuickListView"))
            return item;
        pending.append(item->childItems());
    }
    return nullptr;
}

// The processor time the calling thread (the window's) has spent so far, in seconds.
double threadSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Whether a place of the list's content within its view shows no row.
bool showsAGap(QQuickItem *list)
{
    const qreal top = list->property("contentY").toReal();
    const qreal end = list->property("originY").toReal() + list->property("contentHeight").toReal();
    for (qreal y = 1; y < list->height() - 1 && top + y < end - 1; y += 4) {
        int row = -1;
        QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, list->width() / 2),
                                  Q_ARG(qreal, top + y));
        if (row < 0)
            return true;
    }
    return false;
}

void scroll(benchmark::State &state, QQuickItem *list)
{
    if (!list || list->property("count").toInt() < 30) {
        state.SkipWithError("the list did not show");
        return;
    }
    // The list's own cache, as its page declares it, read before any run set another: a run
    // before, in the same process, leaves its cache set on the list.
    static QHash<QString, int> own;
    const QString name = list->objectName();
    if (!own.contains(name))
        own.insert(name, list->property("cacheBuffer").toInt());
    const int cache = state.range(0) >= 0 ? int(state.range(0)) : own.value(name);
    list->setProperty("cacheBuffer", cache);
    QMetaObject::invokeMethod(list, "forceLayout");
    const qreal endY = list->property("originY").toReal() + list->property("contentHeight").toReal()
            - list->height();
    // From where the frames run out at the list's end, or from its top when it is shorter.
    const qreal startY = std::max(list->property("originY").toReal(),
                                  endY - 20.0 * double(state.max_iterations));
    list->setProperty("contentY", startY);
    waitForFrame();
    waitForFrame();
    qreal y = startY;
    double moveMs = 0;
    double frameMs = 0;
    double worstFrameMs = 0;
    int empty = 0;
    for (auto _ : state) {
        y = std::min(y + 20, endY);
        // Every event the window's thread handles runs within a step: the rows made ahead after
        // a frame's swap are made in the next step's wait for its frame.
        const double busy = threadSeconds();
        QElapsedTimer clock;
        clock.start();
        list->setProperty("contentY", y);
        QMetaObject::invokeMethod(list, "forceLayout");
        moveMs += double(clock.nsecsElapsed()) / 1e6;
        if (!waitForFrame()) {
            state.SkipWithError("no frame");
            return;
        }
        state.SetIterationTime(threadSeconds() - busy);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        frameMs += ms;
        worstFrameMs = std::max(worstFrameMs, ms);
        if (showsAGap(list))
            ++empty;
    }
    state.counters["moveMs"] = moveMs / double(state.iterations());
    state.counters["frameMs"] = frameMs / double(state.iterations());
    state.counters["worstFrameMs"] = worstFrameMs;
    state.counters["emptyFrames"] = empty;
    state.counters["rows"] = list->property("count").toInt();
    state.counters["cache"] = cache;
}

void BM_ScrollValueChannelPicker(benchmark::State &state)
{
    scroll(state, valueChannelList());
}

void BM_ScrollImageLibrary(benchmark::State &state)
{
    scroll(state, imageLibraryList());
}

BENCHMARK(BM_ScrollValueChannelPicker)->Arg(0)->Arg(-1)->UseManualTime()->Unit(benchmark::kMillisecond)
        ->Iterations(400);
BENCHMARK(BM_ScrollImageLibrary)->Arg(0)->Arg(-1)->UseManualTime()->Unit(benchmark::kMillisecond)
        ->Iterations(90);

// 40 photographs of 800 x 600 in the library, as a user's.
void fillImageLibrary(const QString &appData)
{
    const QString folder = appData + QStringLiteral("/library/images");
    QDir().mkpath(folder);
    for (int i = 0; i < 40; ++i) {
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 9 % 360, 160, 200));
        QPainter painter(&image);
        painter.setPen(Qt::white);
        for (int line = 0; line < 600; line += 12)
            painter.drawLine(0, line, 800, 600 - line);
        painter.end();
        image.save(QStringLiteral("%1/photo%2.png").arg(folder).arg(i, 2, 10, QLatin1Char('0')));
    }
}

}

int main(int argc, char *argv[])
{
    BenchWindow::Environment environment;

    qml_register_types_ColorPicker();
    QApplication application(argc, argv);
    // The scene graph the application itself would draw with here.
    SceneGraphBackend::apply();
    BenchWindow::Environment::configureApplication();

    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(appData);
    fillImageLibrary(appData);
    StatusPresenter status;
    graph = std::make_unique<ObjectGraph>(ObjectGraph::Frame { &application, &status, appData, false });
    if (!graph->loadInterface())
        return 2;
    graph->finishOnInterface();
    graph->showWindow();
    graph->view->resize(1250, 720);
    waitForFrame();
    // The development channel catalogue, as read from a display.
    QFile catalogue(QStringLiteral(FIXTURE_CHANNELS_DB));
    if (!catalogue.open(QIODevice::ReadOnly))
        return 3;
    graph->channelManager->loadFixedChannelsFromDatabaseData(catalogue.readAll());
    graph->config->setBinaryConfiguration(alarmsDocument());
    graph->config->setActive(true);
    waitForFrame();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    graph.reset();
    environment.stopServer();
    return 0;
}
