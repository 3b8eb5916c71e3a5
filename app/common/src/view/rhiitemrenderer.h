#pragma once

class QRhi;
class QRhiCommandBuffer;
class QRhiRenderBuffer;
class QRhiRenderTarget;
class QRhiTexture;
class RhiItem;
class RhiItemNode;

/// The drawing half of an RhiItem, living on the render thread. The item's scene graph node
/// creates it, gives it a colour texture with a depth-stencil buffer to draw into, and deletes
/// it with the node.
///
/// initialize() runs before the first frame and whenever the colour texture was recreated (a
/// resize); synchronize() then copies what the frame needs from the item while the GUI thread
/// waits; render() records the frame's pass into renderTarget().
class RhiItemRenderer
{
public:
    RhiItemRenderer() = default;
    virtual ~RhiItemRenderer() = default;
    RhiItemRenderer(const RhiItemRenderer &) = delete;
    RhiItemRenderer &operator=(const RhiItemRenderer &) = delete;

protected:
    virtual void initialize(QRhiCommandBuffer *cb) = 0;
    virtual void synchronize(RhiItem *item) = 0;
    virtual void render(QRhiCommandBuffer *cb) = 0;

    QRhi *rhi() const;
    QRhiTexture *colorTexture() const;
    QRhiRenderBuffer *depthStencilBuffer() const;
    QRhiRenderTarget *renderTarget() const;

private:
    friend class RhiItemNode;
    RhiItemNode *m_node = nullptr;
};
