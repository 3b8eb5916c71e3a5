#pragma once

#include <QQuickItem>

class RhiItemRenderer;

/// A Qt Quick item drawn by an RhiItemRenderer of its own through the scene graph's QRhi: the
/// renderer draws into a texture of the item's size in pixels, and the item shows that texture.
/// Subclasses only create their renderer; a changed item is drawn again after update().
class RhiItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit RhiItem(QQuickItem *parent = nullptr);

protected:
    /// Called on the render thread while the GUI thread waits; the scene graph owns the result.
    virtual RhiItemRenderer *createRenderer() = 0;

    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;

private:
    friend class RhiItemNode;
};
