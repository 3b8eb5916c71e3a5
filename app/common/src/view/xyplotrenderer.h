#pragma once

#include "gpuplotitem.h"
#include "rhiitemrenderer.h"
#include "xyplotframe.h"

#include <memory>

class QRhiBuffer;
class QRhiGraphicsPipeline;
class QRhiResourceUpdateBatch;
class QRhiShaderResourceBindings;

/// Draws a GpuXyPlot: the grid, connected series and the cursor with a line-strip pipeline, and
/// unconnected series as soft round dots with a point pipeline.
class XYPlotRenderer : public RhiItemRenderer
{
public:
    XYPlotRenderer();
    ~XYPlotRenderer() override;

    static constexpr quint32 initialVertexBufferSize = 120000;

protected:
    void initialize(QRhiCommandBuffer *cb) override;
    void synchronize(RhiItem *item) override;
    void render(QRhiCommandBuffer *cb) override;

    const XyPlotFrame &frame() const { return m_frame; }

private:
    /// The buffers, bindings and pipeline of one kind of primitive.
    struct Layer
    {
        std::unique_ptr<QRhiBuffer> vertices;
        std::unique_ptr<QRhiBuffer> uniform;
        std::unique_ptr<QRhiShaderResourceBindings> bindings;
        std::unique_ptr<QRhiGraphicsPipeline> pipeline;
        void release();
    };

    /// Uploads the uniform and the vertices; false when the layer draws nothing.
    bool upload(QRhiResourceUpdateBatch *batch, Layer &layer, const char *failure,
                const QList<quint32> &vertices, bool points);
    void draw(QRhiCommandBuffer *cb, Layer &layer, const QList<quint32> &vertices);

    QRhi *m_rhi = nullptr;
    Layer m_lines;
    Layer m_points;
    bool m_ready = false;

    IdList m_ids;
    ColorList m_colors;
    TavrelId::Raw m_xChannelId = 0;
    float m_xValueMin = 0;
    float m_xValueMax = 0;
    bool m_autoScaleX = false;
    float m_valueMin = 0;
    float m_valueMax = 0;
    int m_autoscaleIndex = 0;
    bool m_connectPoints = false;
    QColor m_gridColour;
    QColor m_backgroundColour;
    XyPlotFrame m_frame;
};
