/*
 * Reads serialised shaders, describes a graphics pipeline and grows a vertex buffer for plots
 * drawn through QRhi. The functions keep no state: the caller owns the pipeline, the bindings and
 * the buffers it passes in, and calls create() on the pipeline itself once configure() has
 * described it.
 */
#include "plotpipeline.h"

#include "plotvertices.h"

#include <QFile>

namespace PlotPipeline {

QShader loadShader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QShader shader = QShader::fromSerialized(file.readAll());
    if (!shader.isValid())
        qCritical().noquote() << "Failed to load shader" << path;
    return shader;
}

void configure(QRhiGraphicsPipeline *pipeline, const QString &vertexPack,
               const QString &fragmentPack, QRhiShaderResourceBindings *bindings,
               QRhiRenderPassDescriptor *renderPass, QRhiGraphicsPipeline::Topology topology)
{
    pipeline->setShaderStages({
            { QRhiShaderStage::Vertex, loadShader(vertexPack) },
            { QRhiShaderStage::Fragment, loadShader(fragmentPack) },
    });
    QRhiVertexInputLayout layout;
    layout.setBindings({ { PlotVertices::vertexStride } });
    layout.setAttributes({
            { 0, 0, QRhiVertexInputAttribute::Float2, 0 },
            { 0, 1, QRhiVertexInputAttribute::UInt, 8 },
    });
    pipeline->setVertexInputLayout(layout);
    pipeline->setShaderResourceBindings(bindings);
    pipeline->setRenderPassDescriptor(renderPass);
    pipeline->setTopology(topology);
    QRhiGraphicsPipeline::TargetBlend blend;
    blend.enable = true;
    // Colour is weighted by the source's alpha, so a run of alpha 0 leaves the target's colour as
    // it was.
    blend.srcColor = QRhiGraphicsPipeline::SrcAlpha;
    blend.dstColor = QRhiGraphicsPipeline::OneMinusSrcAlpha;
    blend.srcAlpha = QRhiGraphicsPipeline::One;
    blend.dstAlpha = QRhiGraphicsPipeline::Zero;
    pipeline->setTargetBlends({ blend });
}

bool ensureSize(QRhiBuffer *buffer, quint32 bytes)
{
    if (quint32(buffer->size()) >= bytes)
        return true;
    // Recreating drops the old contents, so the caller has to upload the vertices again. A
    // 40000-byte buffer asked for 48000 bytes becomes 48000; asked for 12000 it stays.
    buffer->destroy();
    buffer->setSize(bytes);
    return buffer->create();
}

QColor clearColour(const QColor &background)
{
    return background.isValid() ? background : QColor(Qt::black);
}

}
