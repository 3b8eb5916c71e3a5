/*
 * Forwards each accessor to the node that holds the drawing targets; until the node has set
 * m_node, as in a subclass's constructor, they return null.
 */
#include "rhiitemrenderer.h"

#include "rhiitemnode.h"

#include <QtGui/private/qrhi_p.h>

QRhi *RhiItemRenderer::rhi() const
{
    return m_node ? m_node->rhi() : nullptr;
}

QRhiTexture *RhiItemRenderer::colorTexture() const
{
    return m_node ? m_node->colorTexture() : nullptr;
}

QRhiRenderBuffer *RhiItemRenderer::depthStencilBuffer() const
{
    return m_node ? m_node->depthStencilBuffer() : nullptr;
}

QRhiRenderTarget *RhiItemRenderer::renderTarget() const
{
    return m_node ? m_node->renderTarget() : nullptr;
}
