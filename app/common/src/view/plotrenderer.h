#pragma once

#include "gpuplotitem.h"
#include "rhiitemrenderer.h"
#include "timeplotframe.h"

#include <memory>

class QRhiBuffer;
class QRhiGraphicsPipeline;
class QRhiShaderResourceBindings;

/// Draws a GpuTimePlot: the grid, every plotted series and the cursor as one line strip in one
/// draw call, from copies taken while the GUI thread waits.
class PlotRenderer : public RhiItemRenderer
{
public:
    PlotRenderer();
    ~PlotRenderer() override;

    /// The first size of the vertex buffer; it grows to the exact need and never shrinks.
    static constexpr quint32 initialVertexBufferSize = 40000;

protected:
    void initialize(QRhiCommandBuffer *cb) override;
    void synchronize(RhiItem *item) override;
    void render(QRhiCommandBuffer *cb) override;

    const TimePlotFrame &frame() const { return m_frame; }

private:
    QRhi *m_rhi = nullptr;
    std::unique_ptr<QRhiBuffer> m_vertexBuffer;
    std::unique_ptr<QRhiBuffer> m_uniformBuffer;
    std::unique_ptr<QRhiShaderResourceBindings> m_bindings;
    std::unique_ptr<QRhiGraphicsPipeline> m_pipeline;
    bool m_pipelineReady = false;

    IdList m_ids;
    ColorList m_colors;
    float m_valueMin = 0;
    float m_valueMax = 0;
    QColor m_gridColour;
    QColor m_backgroundColour;
    int m_autoscaleIndex = 0;
    TimePlotFrame m_frame;
};
