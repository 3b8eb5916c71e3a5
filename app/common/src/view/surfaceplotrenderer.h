#pragma once

#include "rhiitemrenderer.h"
#include "surfaceplotgeometry.h"
#include "surfacetable.h"

#include <QList>
#include <QString>

class QRhiBuffer;
class QRhiGraphicsPipeline;
class QRhiShaderResourceBindings;
class QShader;

/// Draws the surface of a TableSurfacePlot on the render thread: one triangle strip coloured by
/// height, depth-tested, over a near-black clear. The mesh is rebuilt only when the table
/// changed; turning and zooming only change the view transform.
class SurfacePlotRenderer : public RhiItemRenderer
{
public:
    /// Bytes of the first vertex buffer: 8,192 vertices.
    static constexpr quint32 InitialVertexBytes = 229376;

    SurfacePlotRenderer() = default;
    ~SurfacePlotRenderer() override;

    void initialize(QRhiCommandBuffer *cb) override;
    void synchronize(RhiItem *item) override;
    void render(QRhiCommandBuffer *cb) override;

    /// Fills the vertex list from the copies of the table.
    void rebuildMesh();

    /// Reads a serialised shader pack from the resources; logs a critical message when it is
    /// not a valid shader.
    static QShader loadSurfaceShader(const QString &path);

    bool meshDirty() const { return m_meshDirty; }
    const QList<float> &vertices() const { return m_vertices; }
    quint32 vertexBufferSize() const;
    int meshBuilds() const { return m_meshBuilds; }

private:
    void releaseResources();

    SurfaceTable m_table;
    SurfaceView m_view;
    bool m_meshDirty = true;
    int m_meshBuilds = 0;
    QList<float> m_vertices;
    QRhi *m_rhi = nullptr;
    QRhiBuffer *m_vertexBuffer = nullptr;
    QRhiBuffer *m_uniformBuffer = nullptr;
    QRhiShaderResourceBindings *m_bindings = nullptr;
    QRhiGraphicsPipeline *m_pipeline = nullptr;
};
