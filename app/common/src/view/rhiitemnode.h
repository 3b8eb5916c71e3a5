#pragma once

#include <memory>

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QSGSimpleTextureNode>

class QQuickWindow;
class QRhi;
class QRhiCommandBuffer;
class QRhiRenderBuffer;
class QRhiRenderPassDescriptor;
class QRhiTexture;
class QRhiTextureRenderTarget;
class RhiItem;
class RhiItemRenderer;

/// The scene graph node of an RhiItem, on the render thread: owns the renderer and the texture
/// it draws into, and records the renderer's pass before Qt Quick's own pass samples the
/// texture in the same frame. Under the software scene graph, which has no QRhi, the renderer
/// draws into an offscreen QRhi instead and the node shows a copy of the result.
class RhiItemNode : public QObject, public QSGSimpleTextureNode
{
    Q_OBJECT

public:
    RhiItemNode(RhiItem *item, QQuickWindow *window);
    ~RhiItemNode() override;

    QQuickWindow *window() const { return m_window; }

    /// Whether the node has a QRhi to draw with: the scene graph's, or under the software scene
    /// graph the offscreen one.
    bool canDraw() const { return m_rhi != nullptr; }

    /// Runs in updatePaintNode: keeps the texture at the item's pixel size, then initialises
    /// the renderer where needed and lets it copy the item's state.
    void sync(RhiItem *item);

    QRhi *rhi() const { return m_rhi; }
    QRhiTexture *colorTexture() const { return m_texture; }
    QRhiRenderBuffer *depthStencilBuffer() const { return m_depthStencil; }
    QRhiTextureRenderTarget *renderTarget() const { return m_renderTarget; }

private:
    struct OffscreenRhi;

    void render();
    void renderOffscreen(RhiItem *item, bool created);
    QRhiCommandBuffer *commandBuffer() const;
    bool createTargets(const QSize &pixelSize);
    void releaseTargets();

    QQuickWindow *m_window;
    std::shared_ptr<OffscreenRhi> m_offscreen;
    QRhi *m_rhi = nullptr;
    std::unique_ptr<RhiItemRenderer> m_renderer;
    QRhiTexture *m_texture = nullptr;
    QRhiRenderBuffer *m_depthStencil = nullptr;
    QRhiTextureRenderTarget *m_renderTarget = nullptr;
    QRhiRenderPassDescriptor *m_renderPass = nullptr;
    QSize m_pixelSize;
    bool m_renderPending = false;
};
