#include "rhiitemnode.h"

#include "rhiitem.h"
#include "rhiitemrenderer.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGui/private/qrhi_p.h>
#include <QtQuick/private/qsgplaintexture_p.h>

RhiItemNode::RhiItemNode(RhiItem *item, QQuickWindow *window) : m_window(window)
{
    Q_UNUSED(item);
    m_rhi = static_cast<QRhi *>(window->rendererInterface()->getResource(
            window, QSGRendererInterface::RhiResource));
    setOwnsTexture(true);
    setFiltering(QSGTexture::Linear);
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
    if (created)
        m_renderer->initialize(commandBuffer());
    m_renderer->synchronize(item);
    m_renderPending = true;
    setRect(0, 0, item->width(), item->height());
    markDirty(QSGNode::DirtyMaterial);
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
