/*
 * Turns the state of a time plot item into one frame of QRhi commands. initialize() makes the GPU
 * objects, synchronize() copies the item's look and its presenter's data into m_frame, and
 * render() builds the vertices from that frame, uploads them and draws. render() touches neither
 * the item nor the presenter, so whatever a frame needs has to be copied in synchronize().
 */
#include "plotrenderer.h"

#include "dataloggerpresenter.h"
#include "gputimeplot.h"
#include "plotpipeline.h"

#include <QtGui/private/qrhi_p.h>

namespace {

const QString timePlotVertexPack = QStringLiteral(":/shaders/timeplot.vert.qsb");
const QString timePlotFragmentPack = QStringLiteral(":/shaders/timeplot.frag.qsb");
constexpr quint32 timePlotUniformSize = 16;

}

PlotRenderer::PlotRenderer() = default;

// The pipeline and the bindings go before the buffers they use.
PlotRenderer::~PlotRenderer()
{
    m_pipeline.reset();
    m_bindings.reset();
    m_uniformBuffer.reset();
    m_vertexBuffer.reset();
}

void PlotRenderer::initialize(QRhiCommandBuffer *)
{
    // Objects made by one QRhi cannot be used with another, so a change drops them all, in the
    // destructor's order, and the creation below runs again.
    if (rhi() != m_rhi) {
        m_pipeline.reset();
        m_bindings.reset();
        m_uniformBuffer.reset();
        m_vertexBuffer.reset();
        m_pipelineReady = false;
        m_rhi = rhi();
    }
    // Once per QRhi: a new colour texture is compatible with the pipeline made for the first.
    if (m_pipeline || !m_rhi)
        return;

    m_vertexBuffer.reset(m_rhi->newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::VertexBuffer,
                                          initialVertexBufferSize));
    if (!m_vertexBuffer->create())
        qCritical("Failed to create vertex buffer");
    m_uniformBuffer.reset(
            m_rhi->newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, timePlotUniformSize));
    if (!m_uniformBuffer->create())
        qCritical("Failed to create vertex uniform buffer");
    m_bindings.reset(m_rhi->newShaderResourceBindings());
    m_bindings->setBindings({ QRhiShaderResourceBinding::uniformBuffer(
            0, QRhiShaderResourceBinding::VertexStage, m_uniformBuffer.get()) });
    m_bindings->create();

    m_pipeline.reset(m_rhi->newGraphicsPipeline());
    PlotPipeline::configure(m_pipeline.get(), timePlotVertexPack, timePlotFragmentPack,
                            m_bindings.get(), renderTarget()->renderPassDescriptor(),
                            QRhiGraphicsPipeline::LineStrip);
    // A failed create() leaves m_pipeline set, so it is not tried again until the QRhi changes;
    // meanwhile render() clears the target but draws nothing.
    m_pipelineReady = m_pipeline->create();
}

void PlotRenderer::synchronize(RhiItem *item)
{
    auto *plot = static_cast<GpuTimePlot *>(item);
    m_ids = plot->plottedIds();
    m_colors = plot->plottedColors();
    m_valueMin = float(plot->valueMin());
    m_valueMax = float(plot->valueMax());
    m_gridColour = plot->gridlineColor();
    m_backgroundColour = plot->backgroundColor();
    m_autoscaleIndex = plot->autoscaleIndex();

    // Without a presenter m_frame keeps its axes, series, grid and cursor from the last call that
    // had one.
    DataLoggerPresenter *presenter = plot->presenter();
    if (!presenter)
        return;

    const auto [low, high] =
            plotValueAxis(presenter, m_ids, m_autoscaleIndex, m_valueMin, m_valueMax);
    const double window = presenter->windowTotalTimeMs();
    m_frame.setAxes(window, low, high);

    QList<TimePlotFrame::Series> &series = m_frame.series();
    series.resize(m_ids.size());
    for (qsizetype i = 0; i < m_ids.size(); ++i) {
        TimePlotFrame::Series &entry = series[i];
        entry.id = m_ids.at(i);
        // Entries are reused from frame to frame, and an id of 0 is not fetched, so it would
        // otherwise keep the values that stood here before. It still holds its place: with ids 5,
        // 0, 7 the third colour belongs to 7.
        entry.trace.yValues.clear();
        if (entry.id != 0)
            presenter->getTimeSeries(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, entry.id,
                                     entry.trace);
        // Ids beyond the end of the colour list are drawn white: three ids with two colours give a
        // white third.
        entry.colour = i < m_colors.size() ? m_colors.at(i) : QColor(Qt::white);
    }

    m_frame.buildGrid(window, presenter->timePerDivisionMs());
    m_frame.buildCursor(presenter->followNewData(), presenter->windowEndTimeMs(),
                        presenter->cursorTimeMs());
}

void PlotRenderer::render(QRhiCommandBuffer *cb)
{
    if (!m_rhi)
        return;
    QRhiResourceUpdateBatch *batch = m_rhi->nextResourceUpdateBatch();
    batch->updateDynamicBuffer(m_uniformBuffer.get(), 0, timePlotUniformSize,
                               m_frame.uniform().data());

    const QList<quint32> &vertices = m_frame.buildVertices(m_gridColour);
    const quint32 bytes = quint32(vertices.size() * sizeof(quint32));
    // A buffer that could not grow is not drawn from: it would be read beyond its end.
    quint32 count = quint32(vertices.size() / PlotVertices::wordsPerVertex);
    // With no vertices bytes is 0, which fits, and the upload is skipped. 30 words make 10
    // vertices and 120 bytes.
    if (!PlotPipeline::ensureSize(m_vertexBuffer.get(), bytes)) {
        qCritical("Failed to recreate vertex buffer");
        count = 0;
    } else if (bytes > 0) {
        batch->updateDynamicBuffer(m_vertexBuffer.get(), 0, bytes, vertices.constData());
    }

    QRhiRenderTarget *target = renderTarget();
    // The pass is begun even with nothing to draw, since it clears the target and carries the
    // batch's uploads, which are executed before the draw.
    cb->beginPass(target, PlotPipeline::clearColour(m_backgroundColour), { 1.0f, 0 }, batch);
    if (m_pipelineReady && count > 0) {
        const QSize size = target->pixelSize();
        cb->setGraphicsPipeline(m_pipeline.get());
        cb->setViewport({ 0, 0, float(size.width()), float(size.height()) });
        cb->setShaderResources();
        const QRhiCommandBuffer::VertexInput input(m_vertexBuffer.get(), 0);
        cb->setVertexInput(0, 1, &input);
        cb->draw(count);
    }
    cb->endPass();
}
