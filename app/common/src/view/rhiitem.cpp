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
    if (node && node->window() != w) {
        delete node;
        node = nullptr;
    }
    if (!w || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    if (!node) {
        if (!w->rendererInterface()->getResource(w, QSGRendererInterface::RhiResource)) {
            static std::atomic_bool warned = false;
            if (!warned.exchange(true))
                qWarning("GPU plots need a hardware scene graph; nothing is drawn");
            return nullptr;
        }
        node = new RhiItemNode(this, w);
    }
    node->sync(this);
    return node;
}
