/*
 * Keeps an item's scene graph node in step with its window and size: updatePaintNode() makes,
 * syncs or drops the node.
 */
#include "rhiitem.h"

#include "rhiitemnode.h"

#include <atomic>

#include <QQuickWindow>
#include <QSGRendererInterface>

RhiItem::RhiItem(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

QSGNode *RhiItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<RhiItemNode *>(oldNode);
    QQuickWindow *w = window();
    // The node draws with the QRhi it got for its window, so it cannot serve another.
    if (node && node->window() != w) {
        delete node;
        node = nullptr;
    }
    if (!w || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    if (!node)
        node = new RhiItemNode(this, w);
    if (node->canDraw())
        node->sync(this);
    // Without a texture the node cannot be shown: no QRhi, or its targets failed.
    if (!node->texture()) {
        static std::atomic_bool warned = false;
        // exchange() lets the warning through once per process; failed targets on a working QRhi
        // do not trigger it.
        if (!node->canDraw() && !warned.exchange(true))
            qWarning("GPU plots need a hardware scene graph or OpenGL; nothing is drawn");
        delete node;
        return nullptr;
    }
    return node;
}

#include "moc_rhiitem.cpp"
