/*
 * Copies the shared table and view under the mutex, then draws from those copies without holding
 * it. A changed table marks the mesh dirty, and the next render rebuilds the vertices before
 * uploading them with the view matrix. Graphics resources are created once per QRhi, and render
 * does nothing until the pipeline exists. The vertex layout and strip topology set here must match
 * what buildSurfaceMesh writes.
 */
#include "surfaceplotrenderer.h"

#include "surfaceplotmesh.h"
#include "surfaceplotshareddata.h"
#include "tablesurfaceplot.h"

#include <QFile>
#include <QMutexLocker>
#include <QtGui/private/qrhi_p.h>
#include <QtGui/private/qshader_p.h>

namespace {

const QColor clearColour(8, 8, 8, 255);

} // namespace

SurfacePlotRenderer::~SurfacePlotRenderer()
{
    releaseResources();
}

// Users go before what they use: the pipeline refers to the bindings, and these to the uniform
// buffer. The null pointers make a second call harmless and let initialize build everything anew.
void SurfacePlotRenderer::releaseResources()
{
    delete m_pipeline;
    m_pipeline = nullptr;
    delete m_bindings;
    m_bindings = nullptr;
    delete m_uniformBuffer;
    m_uniformBuffer = nullptr;
    delete m_vertexBuffer;
    m_vertexBuffer = nullptr;
}

quint32 SurfacePlotRenderer::vertexBufferSize() const
{
    return m_vertexBuffer ? quint32(m_vertexBuffer->size()) : 0;
}

QShader SurfacePlotRenderer::loadSurfaceShader(const QString &path)
{
    QShader shader;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        shader = QShader::fromSerialized(file.readAll());
    // A file that cannot be opened also ends here, as the default shader is not valid either. The
    // invalid shader is still returned.
    if (!shader.isValid())
        qCritical().noquote() << "TableSurfacePlot: failed to load shader" << path;
    return shader;
}

void SurfacePlotRenderer::initialize(QRhiCommandBuffer *)
{
    // Resources belong to the QRhi that created them, so another one needs a new set.
    if (rhi() != m_rhi) {
        releaseResources();
        m_rhi = rhi();
    }
    if (m_pipeline || !m_rhi)
        return;

    // 64 bytes hold one 4 by 4 matrix of floats, the size render uploads.
    m_uniformBuffer = m_rhi->newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, 64);
    m_uniformBuffer->create();
    m_vertexBuffer =
            m_rhi->newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::VertexBuffer, InitialVertexBytes);
    m_vertexBuffer->create();
    m_bindings = m_rhi->newShaderResourceBindings();
    m_bindings->setBindings({ QRhiShaderResourceBinding::uniformBuffer(
            0, QRhiShaderResourceBinding::VertexStage, m_uniformBuffer) });
    m_bindings->create();

    QRhiVertexInputLayout layout;
    layout.setBindings({ { surfaceVertexFloats * sizeof(float) } });
    // Vertices are 28 bytes apart, with the colour 12 bytes in, after the three position floats.
    layout.setAttributes({ { 0, 0, QRhiVertexInputAttribute::Float3, 0 },
                           { 0, 1, QRhiVertexInputAttribute::Float4, 3 * sizeof(float) } });

    m_pipeline = m_rhi->newGraphicsPipeline();
    m_pipeline->setShaderStages(
            { { QRhiShaderStage::Vertex,
                loadSurfaceShader(QStringLiteral(":/shaders/surfaceplot.vert.qsb")) },
              { QRhiShaderStage::Fragment,
                loadSurfaceShader(QStringLiteral(":/shaders/surfaceplot.frag.qsb")) } });
    m_pipeline->setVertexInputLayout(layout);
    m_pipeline->setShaderResourceBindings(m_bindings);
    m_pipeline->setRenderPassDescriptor(renderTarget()->renderPassDescriptor());
    m_pipeline->setTopology(QRhiGraphicsPipeline::TriangleStrip);
    // Both sides must show: at a tilt of -90 the eye is level with the middle of the cube and sees
    // higher parts from below.
    m_pipeline->setCullMode(QRhiGraphicsPipeline::None);
    QRhiGraphicsPipeline::TargetBlend blend;
    blend.enable = true;
    blend.srcColor = QRhiGraphicsPipeline::SrcAlpha;
    blend.dstColor = QRhiGraphicsPipeline::OneMinusSrcAlpha;
    blend.opColor = QRhiGraphicsPipeline::Add;
    // The target's alpha is replaced by the source's, not blended with it.
    blend.srcAlpha = QRhiGraphicsPipeline::One;
    blend.dstAlpha = QRhiGraphicsPipeline::Zero;
    blend.opAlpha = QRhiGraphicsPipeline::Add;
    m_pipeline->setTargetBlends({ blend });
    // The strip runs column by column, not from back to front, so the depth test decides which
    // parts hide others.
    m_pipeline->setDepthTest(true);
    m_pipeline->setDepthWrite(true);
    m_pipeline->create();
}

// The item must be a TableSurfacePlot, as the cast is unchecked. The lock lasts until the return,
// so table and view come from the same moment.
void SurfacePlotRenderer::synchronize(RhiItem *item)
{
    auto *plot = static_cast<TableSurfacePlot *>(item);
    SurfacePlotSharedData &data = *plot->sharedData();
    QMutexLocker lock(&data.mutex);
    const SurfaceTable &table = data.table;
    // Floats compare by value, so a NaN cell counts as a change every time.
    const bool changed = table.columnValues != m_table.columnValues ||
            table.rowValues != m_table.rowValues || table.cellValues != m_table.cellValues ||
            table.zMin != m_table.zMin || table.zMax != m_table.zMax ||
            table.hasData != m_table.hasData;
    m_table = table;
    m_view = data.view;
    // The flag is only ever set here, so a change not yet drawn survives a later synchronize that
    // finds none.
    if (changed)
        m_meshDirty = true;
}

void SurfacePlotRenderer::rebuildMesh()
{
    // A failed build leaves the flag set, so a later render tries again while the table has data.
    if (buildSurfaceMesh(m_table, m_vertices)) {
        m_meshDirty = false;
        ++m_meshBuilds;
    }
}

void SurfacePlotRenderer::render(QRhiCommandBuffer *cb)
{
    if (!m_pipeline)
        return;
    if (m_table.hasData && m_meshDirty)
        rebuildMesh();
    QRhiRenderTarget *target = renderTarget();
    // The data flag is tested as well because a table that lost its data leaves the old vertices
    // in the list.
    if (!m_table.hasData || m_vertices.isEmpty()) {
        // A new texture holds whatever its memory held: show the background instead.
        cb->beginPass(target, clearColour, { 1.0f, 0 });
        cb->endPass();
        return;
    }

    const QSize pixels = target->pixelSize();
    const float aspect = pixels.height() < 1 ? 1.0f : float(pixels.width()) / pixels.height();
    // Backends whose clip depth runs from 0 to 1 get the depth range mapped onto theirs; the
    // vertical direction is left to the item's node, which mirrors the texture where needed.
    QMatrix4x4 depthCorrection;
    // Depth z becomes 0.5 z + 0.5, so -1 maps to 0 and 1 stays 1.
    if (m_rhi->isClipDepthZeroToOne()) {
        depthCorrection.translate(0, 0, 0.5f);
        depthCorrection.scale(1, 1, 0.5f);
    }
    const QMatrix4x4 mvp =
            depthCorrection * surfacePlotMvp(m_view.zoom, m_view.tilt, m_view.rotation, aspect);

    const quint32 bytes = quint32(m_vertices.size() * sizeof(float));
    // Doubling leaves room for growth: 10,000 vertices need 280,000 bytes, more than the first
    // buffer holds, and get 560,000. The bindings do not refer to this buffer, so they and the
    // pipeline stay valid.
    if (quint32(m_vertexBuffer->size()) < bytes) {
        delete m_vertexBuffer;
        m_vertexBuffer = m_rhi->newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::VertexBuffer, 2 * bytes);
        m_vertexBuffer->create();
    }

    QRhiResourceUpdateBatch *updates = m_rhi->nextResourceUpdateBatch();
    updates->updateDynamicBuffer(m_uniformBuffer, 0, 64, mvp.constData());
    updates->updateDynamicBuffer(m_vertexBuffer, 0, bytes, m_vertices.constData());

    // The pass applies the queued uploads before drawing, and clears depth to 1, the farthest
    // value.
    cb->beginPass(target, clearColour, { 1.0f, 0 }, updates);
    cb->setGraphicsPipeline(m_pipeline);
    cb->setViewport({ 0, 0, float(pixels.width()), float(pixels.height()) });
    cb->setShaderResources();
    const QRhiCommandBuffer::VertexInput input(m_vertexBuffer, 0);
    cb->setVertexInput(0, 1, &input);
    // The draw call counts vertices, not floats: 126 floats are 18 vertices.
    cb->draw(quint32(m_vertices.size() / surfaceVertexFloats));
    cb->endPass();
}
