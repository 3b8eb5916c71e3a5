/*
 * Draws the XY plot through Qt's RHI. synchronize() copies the item's settings and the presenter's
 * samples into the renderer and its XyPlotFrame; render() works from those copies alone, turning
 * the frame into vertices, queueing the uploads and recording one pass. initialize() has to have
 * built the GPU objects before anything but the background can appear. The line and point layers
 * use the same shaders and uniform layout and differ in topology and in the mode value of the
 * uniform.
 */
#include "xyplotrenderer.h"

#include "dataloggerpresenter.h"
#include "gpuxyplot.h"
#include "plotpipeline.h"

#include <QtGui/private/qrhi_p.h>

namespace {

const QString xyPlotVertexPack = QStringLiteral(":/shaders/xyplot.vert.qsb");
const QString xyPlotFragmentPack = QStringLiteral(":/shaders/xyplot.frag.qsb");
// Five floats of four bytes, the size of what XyPlotFrame::uniform() returns; upload() copies this
// many bytes from it.
constexpr quint32 xyPlotUniformSize = 20;

}

// Lets go of users before what they use: the pipeline was built on the bindings, and the bindings
// on the uniform buffer.
void XYPlotRenderer::Layer::release()
{
    pipeline.reset();
    bindings.reset();
    uniform.reset();
    vertices.reset();
}

XYPlotRenderer::XYPlotRenderer() = default;

XYPlotRenderer::~XYPlotRenderer()
{
    m_points.release();
    m_lines.release();
}

void XYPlotRenderer::initialize(QRhiCommandBuffer *)
{
    if (!renderTarget()) {
        qWarning("Render target unavailable in initialize; skipping pipeline creation.");
        return;
    }
    // Buffers, bindings and pipelines belong to the QRhi that made them, so a different one means
    // dropping both layers and building them again.
    if (rhi() != m_rhi) {
        m_points.release();
        m_lines.release();
        m_ready = false;
        m_rhi = rhi();
        if (!m_rhi) {
            qWarning("RHI is null; cannot initialize.");
            return;
        }
    }
    if (m_lines.pipeline)
        return;

    // Made in this order, stopping at the first that fails.
    const auto buffer = [this](std::unique_ptr<QRhiBuffer> &slot, QRhiBuffer::UsageFlag usage,
                               quint32 size, const char *failure) {
        // The slot owns the object before create() runs, so one that fails is still freed by
        // release().
        slot.reset(m_rhi->newBuffer(QRhiBuffer::Dynamic, usage, size));
        if (slot->create())
            return true;
        qCritical("%s", failure);
        return false;
    };
    const auto bindings = [this](Layer &layer, const char *failure) {
        layer.bindings.reset(m_rhi->newShaderResourceBindings());
        layer.bindings->setBindings({ QRhiShaderResourceBinding::uniformBuffer(
                0, QRhiShaderResourceBinding::VertexStage | QRhiShaderResourceBinding::FragmentStage,
                layer.uniform.get()) });
        if (layer.bindings->create())
            return true;
        qCritical("%s", failure);
        return false;
    };
    const auto pipeline = [this](Layer &layer, QRhiGraphicsPipeline::Topology topology,
                                 const char *failure) {
        layer.pipeline.reset(m_rhi->newGraphicsPipeline());
        PlotPipeline::configure(layer.pipeline.get(), xyPlotVertexPack, xyPlotFragmentPack,
                                layer.bindings.get(), renderTarget()->renderPassDescriptor(),
                                topology);
        if (layer.pipeline->create())
            return true;
        qCritical("%s", failure);
        return false;
    };
    // Bindings take the uniform buffer's pointer and a pipeline takes the bindings, so the buffers
    // come first. render() draws a layer only when the whole chain succeeded.
    m_ready = buffer(m_lines.vertices, QRhiBuffer::VertexBuffer, initialVertexBufferSize,
                     "Failed to create line vertex buffer")
            && buffer(m_points.vertices, QRhiBuffer::VertexBuffer, initialVertexBufferSize,
                      "Failed to create point vertex buffer")
            && buffer(m_lines.uniform, QRhiBuffer::UniformBuffer, xyPlotUniformSize,
                      "Failed to create line uniform buffer")
            && buffer(m_points.uniform, QRhiBuffer::UniformBuffer, xyPlotUniformSize,
                      "Failed to create point uniform buffer")
            && bindings(m_lines, "Failed to create line SRB")
            && bindings(m_points, "Failed to create point SRB")
            && pipeline(m_lines, QRhiGraphicsPipeline::LineStrip, "Failed to create line pipeline")
            && pipeline(m_points, QRhiGraphicsPipeline::Points, "Failed to create point pipeline");
}

void XYPlotRenderer::synchronize(RhiItem *item)
{
    auto *plot = static_cast<GpuXyPlot *>(item);
    m_ids = plot->plottedIds();
    m_colors = plot->plottedColors();
    m_xChannelId = plot->xChannelId();
    m_xValueMin = float(plot->xValueMin());
    m_xValueMax = float(plot->xValueMax());
    m_autoScaleX = plot->autoScaleX();
    m_valueMin = float(plot->valueMin());
    m_valueMax = float(plot->valueMax());
    m_autoscaleIndex = plot->autoscaleIndex();
    m_connectPoints = plot->connectPoints();
    m_gridColour = plot->gridlineColor();
    m_backgroundColour = plot->backgroundColor();

    DataLoggerPresenter *presenter = plot->presenter();
    // The settings above are already taken over at this point, while the frame keeps the data of
    // an earlier call.
    if (!presenter)
        return;
    constexpr int index = PlotDataSource::INDEX_REALTIME_FIXED_WINDOW;

    // Cleared first, so that an x channel id of 0 leaves no x values; then no series pairs up and
    // no cursor line is built.
    m_frame.clearXSeries();
    if (m_xChannelId != 0) {
        TraceData x;
        presenter->getTimeSeries(index, m_xChannelId, x);
        m_frame.setXSeries(x.yValues);
    }
    const auto [low, high] =
            plotValueAxis(presenter, m_ids, m_autoscaleIndex, m_valueMin, m_valueMax);
    // Comes after setXSeries(), because autoscaling reads the x values stored there.
    m_frame.setAxes(m_autoScaleX, m_xValueMin, m_xValueMax, low, high);

    QList<XyPlotFrame::Series> &series = m_frame.series();
    series.resize(m_ids.size());
    TraceData trace;
    for (qsizetype i = 0; i < m_ids.size(); ++i) {
        XyPlotFrame::Series &entry = series[i];
        entry.id = m_ids.at(i);
        entry.values.clear();
        if (entry.id != 0) {
            // One trace serves all slots in turn, so the previous slot's samples are removed
            // before the next read.
            trace.yValues.clear();
            presenter->getTimeSeries(index, entry.id, trace);
            // Values sit at the odd positions: from t0, v0, t1, v1 the slot keeps v0 and v1. They
            // are later matched with the x values by position, not by time.
            for (qsizetype k = 1; k < trace.yValues.size(); k += 2)
                entry.values.append(trace.yValues.at(k));
        }
        entry.colour = i < m_colors.size() ? m_colors.at(i) : QColor(Qt::white);
    }

    m_frame.buildCursor(presenter->followNewData(), presenter->cursorTimeMs(),
                        presenter->windowEndTimeMs());
}

// The uniform is written even when there is nothing to draw; false tells render() to leave the
// layer out of the pass.
bool XYPlotRenderer::upload(QRhiResourceUpdateBatch *batch, Layer &layer, const char *failure,
                            const QList<quint32> &vertices, bool points)
{
    const auto uniform = m_frame.uniform(points);
    batch->updateDynamicBuffer(layer.uniform.get(), 0, xyPlotUniformSize, uniform.data());
    if (vertices.isEmpty())
        return false;
    const quint32 bytes = quint32(vertices.size() * sizeof(quint32));
    if (!PlotPipeline::ensureSize(layer.vertices.get(), bytes)) {
        qCritical("%s", failure);
        return false;
    }
    batch->updateDynamicBuffer(layer.vertices.get(), 0, bytes, vertices.constData());
    return true;
}

void XYPlotRenderer::draw(QRhiCommandBuffer *cb, Layer &layer, const QList<quint32> &vertices)
{
    const QSize size = renderTarget()->pixelSize();
    cb->setGraphicsPipeline(layer.pipeline.get());
    cb->setViewport({ 0, 0, float(size.width()), float(size.height()) });
    cb->setShaderResources(layer.bindings.get());
    const QRhiCommandBuffer::VertexInput input(layer.vertices.get(), 0);
    cb->setVertexInput(0, 1, &input);
    cb->draw(quint32(vertices.size() / PlotVertices::wordsPerVertex));
}

void XYPlotRenderer::render(QRhiCommandBuffer *cb)
{
    QRhiRenderTarget *target = renderTarget();
    if (!target) {
        qWarning("Render target is null; skipping render.");
        return;
    }
    if (!m_rhi)
        return;
    m_frame.buildVertices(m_gridColour, m_connectPoints);
    QRhiResourceUpdateBatch *batch = m_rhi->nextResourceUpdateBatch();
    bool drawLines = false;
    bool drawPoints = false;
    if (m_ready) {
        drawLines = upload(batch, m_lines, "Failed to recreate line vertex buffer",
                           m_frame.lines(), false);
        // Connected series leave the point list empty, and then not even the point uniform is
        // written.
        if (!m_frame.points().isEmpty())
            drawPoints = upload(batch, m_points, "Failed to recreate point vertex buffer",
                                m_frame.points(), true);
    }
    // The pass is begun whatever upload() returned, so the background is cleared even when no
    // layer is drawn. It takes over the batch, whose uploads therefore precede the draws.
    cb->beginPass(target, PlotPipeline::clearColour(m_backgroundColour), { 1.0f, 0 }, batch);
    if (drawLines)
        draw(cb, m_lines, m_frame.lines());
    if (drawPoints)
        draw(cb, m_points, m_frame.points());
    cb->endPass();
}
