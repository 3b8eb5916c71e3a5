// Frame time of the GPU time plot on this machine's X server (a private Xvfb when there is no
// desktop): one plot of 8 series at 8,000 points each while following a live recording, and
// paused over the whole ring, where every series holds the ring's 60,000 samples (480,000 points
// in all), each against a minimal item that draws the same vertices as one line strip through the
// same item base in the same run.

#include "dataloggerpresenter.h"
#include "datalogger.h"
#include "gputimeplot.h"
#include "plotpipeline.h"
#include "plotrenderer.h"
#include "rhiitem.h"
#include "rhiitemrenderer.h"
#include "timeplotframe.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QSurfaceFormat>
#include <QThread>
#include <QTimer>

namespace {

constexpr int seriesCount = 8;
const QSize plotSize(1200, 400);

// The index is moved up by one, so series 0 gets the version bit with 1 and series 7 the bit with
// 8; no series is left with the bare version bit as its id.
TavrelId::Raw channel(int i)
{
    return TavrelId::VersionBit | quint32(i + 1);
}

// One value per series for one moment: sines of amplitude 1000, each shifted by one radian from
// the last. They stay within -1000 to 1000, the fixed value range that both the plot and
// PreparedFrame use, so nothing is clipped. A period is about 3,142 samples, so a 7,000 ms window
// shows a little over two.
LiveValues batchAt(int sample)
{
    LiveValues values;
    for (int c = 0; c < seriesCount; ++c)
        values.append({ TavrelId(channel(c)), QVariant(1000 * std::sin(0.002 * sample + c)) });
    return values;
}

/// A recording and its presenter: live with the last 7 s (8,000 points a series with the
/// plot's margin, one sample a millisecond), or paused over a full ring.
struct Recording
{
    explicit Recording(bool paused)
    {
        // A live recording starts with 20,000 samples, well over the 8,000 a series that are
        // drawn, so its window is full from the first frame.
        const int samples = paused ? DataLogger::capacity : 20000;
        presenter.set_defaultRealTimeWindowMs(7000);
        for (; next < samples; ++next) {
            logger.logLiveValues(qulonglong(next), batchAt(next));
            // Events posted by the logging are handled as the fill goes on: for a live recording
            // at samples 0, 5,000, 10,000 and 15,000.
            if (next % 5000 == 0)
                QCoreApplication::processEvents();
        }
        // Handles what was posted since the last multiple of 5,000, so that the presenter is
        // paused and given its window only after the whole fill has been dealt with.
        QCoreApplication::processEvents();
        if (paused) {
            presenter.set_paused(true);
            presenter.setWindow(logger.oldestRecordedData(), logger.newestRecordedData());
        }
        QCoreApplication::processEvents();
    }

    /// One more live sample, as the stream would bring it.
    void step()
    {
        // The sample number is also the time stamp, and it goes on from where the constructor
        // stopped, so each step moves the recording by exactly 1 ms without a gap.
        logger.logLiveValues(qulonglong(next), batchAt(next));
        ++next;
    }

    // Declared before the presenter, which holds its address: the logger is built first and
    // destroyed last.
    DataLogger logger { nullptr };
    DataLoggerPresenter presenter { &logger, nullptr };
    int next = 0;
};

/// The floor: the same vertices, prepared once, uploaded and drawn as one line strip each frame
/// with the plot's own pipeline.
class MinimalRenderer : public RhiItemRenderer
{
public:
    MinimalRenderer(const QList<quint32> *vertices, std::array<float, 4> uniform)
        : m_vertices(vertices), m_uniform(uniform)
    {
    }
    ~MinimalRenderer() override
    {
        m_pipeline.reset();
        m_bindings.reset();
        m_uniformBuffer.reset();
        m_vertexBuffer.reset();
    }

protected:
    void initialize(QRhiCommandBuffer *) override
    {
        // A repeated call keeps what was made before. With no vertices nothing is created at all,
        // and render() must then not touch the pipeline or the buffers.
        if (m_pipeline || m_vertices->isEmpty())
            return;
        QRhi *r = rhi();
        // Four bytes for each 32-bit word. The buffer is dynamic because render() rewrites it
        // through updateDynamicBuffer, which accepts no other type; its size is fixed here, so the
        // list must not grow afterwards.
        m_vertexBuffer.reset(r->newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::VertexBuffer,
                                          quint32(m_vertices->size() * 4)));
        m_vertexBuffer->create();
        m_uniformBuffer.reset(r->newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, 16));
        m_uniformBuffer->create();
        m_bindings.reset(r->newShaderResourceBindings());
        m_bindings->setBindings({ QRhiShaderResourceBinding::uniformBuffer(
                0, QRhiShaderResourceBinding::VertexStage, m_uniformBuffer.get()) });
        m_bindings->create();
        m_pipeline.reset(r->newGraphicsPipeline());
        PlotPipeline::configure(m_pipeline.get(), QStringLiteral(":/shaders/timeplot.vert.qsb"),
                                QStringLiteral(":/shaders/timeplot.frag.qsb"), m_bindings.get(),
                                renderTarget()->renderPassDescriptor(),
                                QRhiGraphicsPipeline::LineStrip);
        m_pipeline->create();
    }

    // Nothing to copy from the item: the vertices and the uniform were fixed at construction.
    void synchronize(RhiItem *) override { }

    void render(QRhiCommandBuffer *cb) override
    {
        // The path of emptyFrame: a pass that only clears the target, as initialize() made no
        // pipeline to draw with.
        if (m_vertices->isEmpty()) {
            cb->beginPass(renderTarget(), Qt::black, { 1.0f, 0 });
            cb->endPass();
            return;
        }
        // The whole list is uploaded again although it has not changed, so the upload counts in
        // the frame time. The batch is handed to beginPass, which applies it before the draw reads
        // the buffers.
        QRhiResourceUpdateBatch *batch = rhi()->nextResourceUpdateBatch();
        batch->updateDynamicBuffer(m_uniformBuffer.get(), 0, 16, m_uniform.data());
        batch->updateDynamicBuffer(m_vertexBuffer.get(), 0, quint32(m_vertices->size() * 4),
                                   m_vertices->constData());
        cb->beginPass(renderTarget(), Qt::black, { 1.0f, 0 }, batch);
        const QSize size = renderTarget()->pixelSize();
        cb->setGraphicsPipeline(m_pipeline.get());
        cb->setViewport({ 0, 0, float(size.width()), float(size.height()) });
        // Without an argument this takes the bindings the pipeline was created with, so the
        // pipeline has to be set first.
        cb->setShaderResources();
        const QRhiCommandBuffer::VertexInput input(m_vertexBuffer.get(), 0);
        cb->setVertexInput(0, 1, &input);
        // Three words make one vertex, so a list of 24 words draws 8 vertices, joined by 7
        // segments.
        cb->draw(quint32(m_vertices->size() / 3));
        cb->endPass();
    }

private:
    // Borrowed, not copied: the list has to outlive the drawing and stay unchanged during it.
    const QList<quint32> *m_vertices;
    std::array<float, 4> m_uniform;
    std::unique_ptr<QRhiBuffer> m_vertexBuffer;
    std::unique_ptr<QRhiBuffer> m_uniformBuffer;
    std::unique_ptr<QRhiShaderResourceBindings> m_bindings;
    std::unique_ptr<QRhiGraphicsPipeline> m_pipeline;
};

class MinimalItem : public RhiItem
{
public:
    MinimalItem(const QList<quint32> *vertices, std::array<float, 4> uniform)
        : m_vertices(vertices), m_uniform(uniform)
    {
    }

protected:
    RhiItemRenderer *createRenderer() override { return new MinimalRenderer(m_vertices, m_uniform); }

private:
    const QList<quint32> *m_vertices;
    std::array<float, 4> m_uniform;
};

/// The vertices the plot draws for the presenter's current window, built the way its renderer
/// builds them.
struct PreparedFrame
{
    // A snapshot of the window at this moment; samples logged later do not reach the vertices.
    explicit PreparedFrame(DataLoggerPresenter &presenter)
    {
        frame.setAxes(presenter.windowTotalTimeMs(), -1000, 1000);
        frame.series().resize(seriesCount);
        for (int c = 0; c < seriesCount; ++c) {
            frame.series()[c].id = channel(c);
            frame.series()[c].colour = QColor::fromHsv(c * 40, 200, 255);
            presenter.getTimeSeries(0, channel(c), frame.series()[c].trace);
        }
        frame.buildGrid(presenter.windowTotalTimeMs(), presenter.timePerDivisionMs());
        vertices = frame.buildVertices(Qt::darkGray);
        // Two entries of yValues count as one point, so 16,000 entries give 8,000. The first
        // series stands for the others because batchAt() gives every channel a value in each
        // batch.
        points = frame.series().first().trace.yValues.size() / 2;
    }

    TimePlotFrame frame;
    QList<quint32> vertices;
    qsizetype points = 0;
};

// Set by main() only while the benchmarks run; place() and nextFrame() use it unchecked.
QQuickWindow *window = nullptr;

/// Asks for a frame and waits until it is on screen; returns false on a stall.
bool nextFrame(QQuickItem *item)
{
    // The connection is made before the update is asked for, so the swap cannot be missed. It is
    // queued because the signal may come from the render thread, and a quit arriving before exec()
    // would be lost. Both the connection and the timer are bound to the loop, so neither can fire
    // after it is gone. A swap ends the loop with 0, the timer with 1.
    QEventLoop loop;
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    QTimer::singleShot(5000, &loop, [&loop] { loop.exit(1); });
    item->update();
    return loop.exec() == 0;
}

// Draws three frames before any timing, so that creating the renderer and its resources stays out
// of the figures. A stall here is ignored; runFrames() reports it if it persists.
void place(QQuickItem *item)
{
    item->setSize(plotSize);
    item->setParentItem(window->contentItem());
    for (int i = 0; i < 3; ++i)
        nextFrame(item);
}

// With a live recording, the logging of one batch is inside the measured time, for the plot and
// the minimal item alike. A null recording means that the same data is drawn each frame.
void runFrames(benchmark::State &state, QQuickItem *item, Recording *live)
{
    for (auto _ : state) {
        if (live)
            live->step();
        if (!nextFrame(item)) {
            state.SkipWithError("no frame within 5 s");
            break;
        }
    }
}

// The recording is declared before the plot, so the presenter the plot points to outlives it. The
// library may call this more than once while it settles the iteration count, and each call fills a
// new recording.
void timePlot(benchmark::State &state, bool paused)
{
    Recording recording(paused);
    GpuTimePlot plot;
    plot.set_presenter(&recording.presenter);
    IdList ids;
    ColorList colours;
    for (int c = 0; c < seriesCount; ++c) {
        ids.append(channel(c));
        colours.append(QColor::fromHsv(c * 40, 200, 255));
    }
    plot.set_plottedIds(ids);
    plot.set_plottedColors(colours);
    plot.set_valueMin(-1000);
    plot.set_valueMax(1000);
    plot.set_autoscaleIndex(-1);
    plot.set_gridlineColor(Qt::darkGray);
    place(&plot);
    // Built only to count the points for the report; the plot does not draw from it.
    const PreparedFrame prepared(recording.presenter);
    state.counters["points_per_series"] = double(prepared.points);
    state.counters["points"] = double(prepared.points * seriesCount);
    runFrames(state, &plot, paused ? nullptr : &recording);
}

// Live steps still log samples here, but the vertices remain those of the starting window: the
// floor includes the logging and the upload, not the rebuilding of the lines.
void minimal(benchmark::State &state, bool paused)
{
    Recording recording(paused);
    const PreparedFrame prepared(recording.presenter);
    MinimalItem item(&prepared.vertices, prepared.frame.uniform());
    place(&item);
    state.counters["points_per_series"] = double(prepared.points);
    state.counters["points"] = double(prepared.points * seriesCount);
    state.counters["vertices"] = double(prepared.vertices.size() / 3);
    runFrames(state, &item, paused ? nullptr : &recording);
}

/// The frame with nothing to draw: an item of the base that only clears its texture, which is
/// what every frame costs before a single line is drawn.
void emptyFrame(benchmark::State &state)
{
    const QList<quint32> none;
    MinimalItem item(&none, { 0, 0, 0, 0 });
    place(&item);
    runFrames(state, &item, nullptr);
}

void BM_TimePlotLive(benchmark::State &state) { timePlot(state, false); }
void BM_MinimalLive(benchmark::State &state) { minimal(state, false); }
void BM_TimePlotPaused(benchmark::State &state) { timePlot(state, true); }
void BM_MinimalPaused(benchmark::State &state) { minimal(state, true); }

// Wall-clock time, since a frame is mostly waited for in an event loop and the main thread's
// processor time would miss work done elsewhere.
BENCHMARK(emptyFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_TimePlotLive)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_MinimalLive)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_TimePlotPaused)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_MinimalPaused)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}

int main(int argc, char *argv[])
{
    // A private X server when there is no desktop; the OpenGL backend the application uses.
    QProcess xvfb;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        // Takes the first display number with neither a socket nor a lock file: if 90 has a socket
        // and 91 a lock, 92 is used. If all are taken, no server is started and DISPLAY stays
        // unset.
        for (int n = 90; n <= 120; ++n) {
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
                || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                continue;
            xvfb.start(QStringLiteral("Xvfb"),
                       { QStringLiteral(":%1").arg(n), QStringLiteral("-screen"), QStringLiteral("0"),
                         QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp") });
            qputenv("DISPLAY", QByteArray(":") + QByteArray::number(n));
            QElapsedTimer waited;
            waited.start();
            // The socket appears once the server can be reached; an application made earlier could
            // not connect. The wait gives up after ten seconds.
            while (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
                   && waited.elapsed() < 10000)
                QThread::msleep(20);
            break;
        }
    }
    // The platform and the backend are read from the environment when Qt starts up, so they are
    // set before the application exists.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QSG_RHI_BACKEND", "opengl");
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    // No waiting for the display's refresh, which would otherwise hide the cost of a frame. The
    // default format must be in place before the window is created.
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    QStandardPaths::setTestModeEnabled(true);

    int status = 0;
    {
        // The inner scope destroys the window and the application before the X server they are
        // connected to is ended. The application also removes Qt's own arguments from argv before
        // the benchmark library parses the rest.
        QGuiApplication application(argc, argv);
        QQuickWindow quickWindow;
        window = &quickWindow;
        quickWindow.resize(plotSize);
        quickWindow.show();
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        window = nullptr;
    }
    if (xvfb.state() != QProcess::NotRunning) {
        xvfb.terminate();
        xvfb.waitForFinished(5000);
    }
    return status;
}
