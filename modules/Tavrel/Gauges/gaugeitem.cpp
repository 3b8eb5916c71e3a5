#include "gaugeitem.h"

#include "gaugeassets.h"
#include "gaugescene.h"
#include "gaugetextures.h"
#include "messages.pb.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGRendererInterface>
#include <QSGSimpleRectNode>
#include <QSGTexture>
#include <QSGTransformNode>

namespace {

// How a piece is shown: a rectangle, an opaque rectangle, an image, or an image under a
// transform.
enum class NodeKind { Fill, OpaqueFill, Image, TurnedImage };

// The window's rectangle node always blends, so the renderer draws every one of them back to
// front over all that lies beneath; a plain opaque colour node is drawn front to back instead,
// and hides what lies beneath it from the rest of the frame. The software scene graph draws
// only its own kinds of node.
NodeKind kindOf(const GaugeItem::Piece &piece, bool rhi)
{
    if (piece.image.isNull())
        return rhi && piece.colour.alpha() == 255 ? NodeKind::OpaqueFill : NodeKind::Fill;
    return piece.transform.isIdentity() ? NodeKind::Image : NodeKind::TurnedImage;
}

// The item's nodes, one child per piece, with the textures they show, shared with the scene's
// other gauges: made, kept and freed on the render thread.
// A transform node that never moves anything: the software scene graph places a child added
// later, or one whose matrix changed, by what it keeps of the parent's transform, opacity and
// clip, and it keeps that only for transform, clip, opacity and drawing nodes. Under a plain
// node such a child would land in the window's corner, unscaled and uncut.
class GaugeNode : public QSGTransformNode
{
public:
    explicit GaugeNode(std::shared_ptr<GaugeTextures> shared) : shared(std::move(shared)) { }

    const std::shared_ptr<GaugeTextures> shared;
    QList<NodeKind> kinds;
    QHash<qint64, std::shared_ptr<QSGTexture>> textures;
};

}

GaugeItem::GaugeItem(int gaugeType, GaugeScene *scene, QQuickItem *parent)
    : QQuickItem(parent), m_gaugeType(gaugeType), m_scene(scene),
      m_gauge(std::make_unique<api::GaugeConfig>())
{
    setFlag(ItemHasContents);
}

GaugeItem::~GaugeItem() = default;

double GaugeItem::value() const
{
    return m_gauge->testvalue();
}

void GaugeItem::setGauge(const api::GaugeConfig &gauge)
{
    setPosition(QPointF(gauge.xpos(), gauge.ypos()));
    // A list that changed elsewhere hands every gauge over again; most are as they were.
    QByteArray bytes = QByteArray::fromStdString(gauge.SerializeAsString());
    if (m_hasGauge && bytes == m_gaugeBytes)
        return;
    m_hasGauge = true;
    m_gaugeBytes = std::move(bytes);
    *m_gauge = gauge;
    setSize(QSizeF(std::max(0, gauge.w()), std::max(0, gauge.h())));
    // Higher Z positions draw over lower ones; among equal ones, lower types first, then the
    // order of the list, which is the order of the scene's children.
    setZ(double(gauge.zlayer()) + double(gauge.type()) / 32.0);
    setOpacity(std::clamp(double(gauge.opacity()) / 100.0, 0.0, 1.0));
    gaugeUpdated();
    redraw();
    emit gaugeChanged();
}

void GaugeItem::redraw()
{
    polish();
}

void GaugeItem::draw(QList<Piece> &) const { }

const GaugeAssets &GaugeItem::assets() const
{
    return m_scene->assets();
}

GaugeItem::Piece GaugeItem::fill(const QRectF &rect, const QColor &colour)
{
    Piece piece;
    piece.rect = rect;
    piece.colour = colour;
    return piece;
}

GaugeItem::Piece GaugeItem::picture(const QImage &image, const QRectF &rect, const QRectF &source,
                                    const QTransform &transform)
{
    Piece piece;
    piece.rect = rect;
    piece.image = image;
    piece.source = source;
    piece.transform = transform;
    return piece;
}

GaugeItem::Piece GaugeItem::painted(const QRectF &wanted,
                                    const std::function<void(QPainter &)> &paint) const
{
    // Only the part inside the area is ever seen; a gauge may reach far beyond it.
    QRectF rect = wanted;
    if (const QQuickItem *area = parentItem())
        rect = rect.intersected(QRectF(-x(), -y(), area->width(), area->height()));
    if (rect.isEmpty())
        return {};
    const double scale = std::max(m_renderScale, 0.01);
    const QSize pixels(std::max(1, int(std::ceil(rect.width() * scale))),
                       std::max(1, int(std::ceil(rect.height() * scale))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                               | QPainter::SmoothPixmapTransform);
        painter.scale(scale, scale);
        painter.translate(-rect.topLeft());
        paint(painter);
    }
    // Whole device pixels, one texel each.
    return picture(image, QRectF(rect.topLeft(), QSizeF(pixels) / scale));
}

GaugeItem::Piece GaugeItem::text(const QString &text, const QFont &font, const QColor &colour,
                                 Qt::Alignment alignment) const
{
    if (text.isEmpty() || width() <= 0)
        return {};
    const QFontMetricsF metrics(font);
    const QString shown = metrics.elidedText(text, Qt::ElideRight, width());
    const double advance = metrics.horizontalAdvance(shown);
    const double lineHeight = metrics.height();
    double x = 0;
    if (alignment & Qt::AlignHCenter)
        x = (width() - advance) / 2;
    else if (alignment & Qt::AlignRight)
        x = width() - advance;
    double y = 0;
    if (alignment & Qt::AlignVCenter)
        y = (height() - lineHeight) / 2;
    else if (alignment & Qt::AlignBottom)
        y = height() - lineHeight;
    // On whole device pixels, so that the painted text is not smoothed again.
    const double scale = std::max(m_renderScale, 0.01);
    x = std::round(x * scale) / scale;
    y = std::round(y * scale) / scale;
    // Room for glyphs that reach beyond their advance, such as italics.
    const double overhang = std::ceil(lineHeight / 4);
    const QRectF box(x - overhang, y, advance + 2 * overhang, lineHeight);
    return painted(box, [&](QPainter &painter) {
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(QPointF(x, y + metrics.ascent()), shown);
    });
}

GaugeItem::Piece GaugeItem::missingFile(const QString &fileName) const
{
    if (width() <= 0 || height() <= 0)
        return {};
    const QRectF bounds(0, 0, width(), height());
    const double scale = std::max(m_renderScale, 0.01);
    // A file still being read is not missing: its outline alone stands in until it comes.
    const QString named = assets().isReading(fileName) ? QString() : fileName;
    return painted(bounds, [&](QPainter &painter) {
        // One device pixel wide and about 11 device pixels tall, whatever the scale.
        QPen pen(QColor(0xd0, 0xd0, 0xd0));
        pen.setWidthF(1.0 / scale);
        pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.drawRect(bounds.adjusted(0.5 / scale, 0.5 / scale, -0.5 / scale, -0.5 / scale));
        QFont font = QGuiApplication::font();
        font.setPixelSize(std::max(1, int(std::round(std::min(11.0 / scale, height() / 2)))));
        painter.setFont(font);
        const QFontMetricsF metrics(font);
        painter.drawText(bounds, Qt::AlignCenter,
                         metrics.elidedText(named, Qt::ElideRight, std::max(0.0, width() - 4 / scale)));
    });
}

void GaugeItem::updatePolish()
{
    if (!window())
        return;
    const QRectF unit = mapRectToScene(QRectF(0, 0, 1, 1));
    m_renderScale = std::max(unit.width(), unit.height()) * window()->effectiveDevicePixelRatio();
    if (m_renderScale <= 0)
        m_renderScale = 1;
    m_pieces.clear();
    draw(m_pieces);
    m_pieces.removeIf([](const Piece &piece) { return piece.rect.isEmpty(); });
    m_piecesChanged = true;
    update();
}

QSGNode *GaugeItem::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    auto *root = static_cast<GaugeNode *>(node);
    if (!root)
        root = new GaugeNode(m_scene->textures());
    else if (!m_piecesChanged)
        return root;
    m_piecesChanged = false;
    const bool rhi =
            QSGRendererInterface::isApiRhiBased(window()->rendererInterface()->graphicsApi());

    QHash<qint64, std::shared_ptr<QSGTexture>> kept;
    const auto textureOf = [&](const QImage &image) {
        const qint64 key = image.cacheKey();
        std::shared_ptr<QSGTexture> texture = kept.value(key);
        if (!texture)
            texture = root->shared->texture(window(), image);
        kept.insert(key, texture);
        return texture.get();
    };
    const auto showImage = [&](QSGImageNode *image, const Piece &piece) {
        QSGTexture *texture = textureOf(piece.image);
        if (image->texture() != texture)
            image->setTexture(texture);
        image->setRect(piece.rect);
        image->setSourceRect(piece.source.isEmpty() ? QRectF(QPointF(0, 0), piece.image.size())
                                                    : piece.source);
    };
    const auto show = [&](QSGNode *shown, const Piece &piece) {
        switch (kindOf(piece, rhi)) {
        case NodeKind::Fill: {
            auto *rectangle = static_cast<QSGRectangleNode *>(shown);
            rectangle->setRect(piece.rect);
            rectangle->setColor(piece.colour);
            break;
        }
        case NodeKind::OpaqueFill: {
            auto *rectangle = static_cast<QSGSimpleRectNode *>(shown);
            if (rectangle->rect() != piece.rect)
                rectangle->setRect(piece.rect);
            if (rectangle->color() != piece.colour)
                rectangle->setColor(piece.colour);
            break;
        }
        case NodeKind::Image:
            showImage(static_cast<QSGImageNode *>(shown), piece);
            break;
        case NodeKind::TurnedImage: {
            auto *transform = static_cast<QSGTransformNode *>(shown);
            transform->setMatrix(QMatrix4x4(piece.transform));
            showImage(static_cast<QSGImageNode *>(transform->firstChild()), piece);
            break;
        }
        }
    };
    const auto make = [&](NodeKind kind) -> QSGNode * {
        if (kind == NodeKind::Fill)
            return window()->createRectangleNode();
        if (kind == NodeKind::OpaqueFill)
            return new QSGSimpleRectNode;
        QSGImageNode *image = window()->createImageNode();
        image->setOwnsTexture(false);
        image->setFiltering(QSGTexture::Linear);
        if (kind == NodeKind::Image)
            return image;
        auto *transform = new QSGTransformNode;
        transform->appendChildNode(image);
        return transform;
    };

    // Nodes of the same kind are changed in place; the rest are replaced, the old ones freed only
    // once the new ones exist.
    qsizetype reusable = 0;
    while (reusable < m_pieces.size() && reusable < root->kinds.size()
           && root->kinds.at(reusable) == kindOf(m_pieces.at(reusable), rhi))
        ++reusable;
    // A node added to a root that lies in the window's tree is taken in by the renderer inside
    // this function, whose memory it then holds; a root built apart and handed back is taken in
    // by the window itself. So whatever needs new nodes gets a new root, and the old one goes with
    // every node it held.
    GaugeNode *previous = nullptr;
    if (node && reusable < m_pieces.size()) {
        previous = root;
        root = new GaugeNode(previous->shared);
        reusable = 0;
    }

    QSGNode *child = root->firstChild();
    qsizetype reused = 0;
    while (reused < reusable) {
        show(child, m_pieces.at(reused));
        child = child->nextSibling();
        ++reused;
    }
    QList<QSGNode *> dropped;
    while (child) {
        QSGNode *next = child->nextSibling();
        root->removeChildNode(child);
        dropped.append(child);
        child = next;
    }
    root->kinds.resize(reused);
    for (qsizetype i = reused; i < m_pieces.size(); ++i) {
        const NodeKind kind = kindOf(m_pieces.at(i), rhi);
        QSGNode *made = make(kind);
        show(made, m_pieces.at(i));
        root->appendChildNode(made);
        root->kinds.append(kind);
    }
    qDeleteAll(dropped);
    // Its textures stay while the new nodes show them: `kept` holds them.
    delete previous;
    root->textures = std::move(kept);
    return root;
}

void GaugeItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The size shapes what is drawn, and the place which part of it shows in the area.
    if (newGeometry != oldGeometry)
        redraw();
}

void GaugeItem::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window)
        redraw();
}

#include "moc_gaugeitem.cpp"
