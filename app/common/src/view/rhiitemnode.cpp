#include "rhiitemnode.h"

#include "rhiitem.h"
#include "rhiitemrenderer.h"

#include <QImage>
#include <QOffscreenSurface>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGui/private/qrhi_p.h>
#include <QtGui/private/qrhigles2_p.h>
#include <QtQuick/private/qsgplaintexture_p.h>

// One OpenGL QRhi for the items of the software scene graph on a thread: a context is costly to
// make, and the items draw one after the other.
struct RhiItemNode::OffscreenRhi
{
    std::unique_ptr<QOffscreenSurface> surface;
    // Goes before the surface it was made with.
    std::unique_ptr<QRhi> rhi;

    static std::shared_ptr<OffscreenRhi> acquire()
    {
        thread_local std::weak_ptr<OffscreenRhi> shared;
        thread_local bool failed = false;
        if (std::shared_ptr<OffscreenRhi> held = shared.lock())
            return held;
        if (failed)
            return nullptr;
        auto made = std::make_shared<OffscreenRhi>();
        made->surface.reset(QRhiGles2InitParams::newFallbackSurface());
        QRhiGles2InitParams params;
        params.fallbackSurface = made->surface.get();
        made->rhi.reset(QRhi::create(QRhi::OpenGLES2, &params));
        if (!made->rhi) {
            failed = true;
            return nullptr;
        }
        shared = made;
        return made;
    }
};

RhiItemNode::RhiItemNode(RhiItem *item, QQuickWindow *window) : m_window(window)
{
    Q_UNUSED(item);
    setOwnsTexture(true);
    setFiltering(QSGTexture::Linear);
    QSGRendererInterface *renderer = window->rendererInterface();
    if (renderer->graphicsApi() == QSGRendererInterface::Software) {
        m_offscreen = OffscreenRhi::acquire();
        m_rhi = m_offscreen ? m_offscreen->rhi.get() : nullptr;
        return;
    }
    m_rhi = static_cast<QRhi *>(renderer->getResource(window, QSGRendererInterface::RhiResource));
    // The pass is recorded before Qt Quick's own, so the texture is complete when the frame
    // samples it: later would show it one frame late, inside the pass is not allowed.
    connect(window, &QQuickWindow::beforeRendering, this, &RhiItemNode::render,
            Qt::DirectConnection);
}

RhiItemNode::~RhiItemNode()
{
    // The renderer's resources go before the targets they were made for.
    m_renderer.reset();
    releaseTargets();
}

void RhiItemNode::sync(RhiItem *item)
{
    if (!m_rhi)
        return;
    const qreal dpr = m_window->effectiveDevicePixelRatio();
    const QSize pixelSize(qMax(1, qRound(item->width() * dpr)), qMax(1, qRound(item->height() * dpr)));

    if (!m_renderer) {
        m_renderer.reset(item->createRenderer());
        if (!m_renderer)
            return;
        m_renderer->m_node = this;
    }

    bool created = false;
    if (!m_texture || pixelSize != m_pixelSize) {
        releaseTargets();
        if (!createTargets(pixelSize))
            return;
        created = true;
    }
    if (m_offscreen) {
        renderOffscreen(item, created);
    } else {
        if (created)
            m_renderer->initialize(commandBuffer());
        m_renderer->synchronize(item);
        m_renderPending = true;
    }
    setRect(0, 0, item->width(), item->height());
    markDirty(QSGNode::DirtyMaterial);
}

// Runs only when the item asked for a repaint, so a still item costs nothing; the software
// scene graph then repaints just the item's rectangle.
void RhiItemNode::renderOffscreen(RhiItem *item, bool created)
{
    QRhiCommandBuffer *cb = nullptr;
    if (m_rhi->beginOffscreenFrame(&cb) != QRhi::FrameOpSuccess)
        return;
    if (created)
        m_renderer->initialize(cb);
    m_renderer->synchronize(item);
    m_renderer->render(cb);
    QRhiReadbackResult result;
    QRhiResourceUpdateBatch *readback = m_rhi->nextResourceUpdateBatch();
    readback->readBackTexture(QRhiReadbackDescription(m_texture), &result);
    cb->resourceUpdate(readback);
    // An offscreen frame ends once the GPU is done, the read-back included.
    m_rhi->endOffscreenFrame();
    if (result.data.size() < qsizetype(4) * result.pixelSize.width() * result.pixelSize.height())
        return;

    // The renderer clears the whole texture, so the alpha channel says nothing.
    const QImage pixels(reinterpret_cast<const uchar *>(result.data.constData()),
                        result.pixelSize.width(), result.pixelSize.height(),
                        QImage::Format_RGBX8888);
    // As for the texture shown directly (see createTargets): the plots draw in clip space
    // uncorrected, so rows come bottom first whenever the framebuffer and clip space agree.
    const bool mirror = m_rhi->isYUpInFramebuffer() == m_rhi->isYUpInNDC();
    setTexture(m_window->createTextureFromImage(mirror ? pixels.mirrored() : pixels.copy()));
}

void RhiItemNode::render()
{
    if (!m_renderPending || !m_renderTarget || !m_renderer)
        return;
    QRhiCommandBuffer *cb = commandBuffer();
    if (!cb)
        return;
    m_renderPending = false;
    m_renderer->render(cb);
}

QRhiCommandBuffer *RhiItemNode::commandBuffer() const
{
    QSGRendererInterface *renderer = m_window->rendererInterface();
    auto *swapChain = static_cast<QRhiSwapChain *>(
            renderer->getResource(m_window, QSGRendererInterface::RhiSwapchainResource));
    if (swapChain)
        return swapChain->currentFrameCommandBuffer();
    // A window rendered through QQuickRenderControl records into the command buffer it is given.
    return static_cast<QRhiCommandBuffer *>(
            renderer->getResource(m_window, QSGRendererInterface::RhiRedirectCommandBuffer));
}

bool RhiItemNode::createTargets(const QSize &pixelSize)
{
    m_texture = m_rhi->newTexture(QRhiTexture::RGBA8, pixelSize, 1, QRhiTexture::RenderTarget);
    if (!m_texture->create()) {
        qCritical("Failed to create the plot texture");
        releaseTargets();
        return false;
    }
    m_depthStencil = m_rhi->newRenderBuffer(QRhiRenderBuffer::DepthStencil, pixelSize, 1);
    if (!m_depthStencil->create()) {
        qCritical("Failed to create the plot depth-stencil buffer");
        releaseTargets();
        return false;
    }
    QRhiTextureRenderTargetDescription description { QRhiColorAttachment(m_texture) };
    description.setDepthStencilBuffer(m_depthStencil);
    m_renderTarget = m_rhi->newTextureRenderTarget(description);
    m_renderPass = m_renderTarget->newCompatibleRenderPassDescriptor();
    m_renderTarget->setRenderPassDescriptor(m_renderPass);
    if (!m_renderTarget->create()) {
        qCritical("Failed to create the plot render target");
        releaseTargets();
        return false;
    }
    m_pixelSize = pixelSize;
    if (m_offscreen)
        return true;

    auto *texture = new QSGPlainTexture;
    texture->setOwnsTexture(false);
    texture->setTexture(m_texture);
    texture->setTextureSize(pixelSize);
    // The item is opaque: its renderer clears the whole texture each frame.
    texture->setHasAlphaChannel(false);
    setTexture(texture);
    // OpenGL keeps the first row at the bottom. The plots map their values straight to clip
    // space without a correction matrix, so a backend whose clip space points y down (Vulkan)
    // shows the texture upside down as well: mirror whenever the two agree.
    const bool mirror = m_rhi->isYUpInFramebuffer() == m_rhi->isYUpInNDC();
    setTextureCoordinatesTransform(mirror ? QSGSimpleTextureNode::MirrorVertically
                                          : QSGSimpleTextureNode::NoTransform);
    // Qt 6.4 applies a changed transform only with new geometry.
    markDirty(QSGNode::DirtyGeometry);
    return true;
}

void RhiItemNode::releaseTargets()
{
    delete m_renderTarget;
    m_renderTarget = nullptr;
    delete m_renderPass;
    m_renderPass = nullptr;
    delete m_depthStencil;
    m_depthStencil = nullptr;
    delete m_texture;
    m_texture = nullptr;
    m_pixelSize = QSize();
}

#include "moc_rhiitemnode.cpp"
