#pragma once

#include <QString>
#include <QtGui/private/qrhi_p.h>
#include <QtGui/private/qshader_p.h>

/// What the GPU plots' pipelines share: the shader packs, the vertex layout (x and y as floats,
/// then the packed colour as an unsigned integer, 12 bytes a vertex) and source-over blending.
namespace PlotPipeline {

/// The serialised shader at a resource path; empty when the file cannot be opened, and a
/// critical message when what it holds is no valid shader.
QShader loadShader(const QString &path);

/// Sets the stages from the two packs, the vertex layout, the bindings, the render pass, the
/// topology and the blend of a plot pipeline. Depth, culling and sample count stay default.
void configure(QRhiGraphicsPipeline *pipeline, const QString &vertexPack,
               const QString &fragmentPack, QRhiShaderResourceBindings *bindings,
               QRhiRenderPassDescriptor *renderPass, QRhiGraphicsPipeline::Topology topology);

/// Grows a dynamic vertex buffer to exactly bytes when it is smaller; false when it could not
/// be created again.
bool ensureSize(QRhiBuffer *buffer, quint32 bytes);

/// The clear colour of a plot: an invalid colour clears to opaque black.
QColor clearColour(const QColor &background);

}
