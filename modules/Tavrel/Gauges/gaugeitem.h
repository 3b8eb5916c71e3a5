#pragma once

#include <functional>
#include <memory>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QQuickItem>
#include <QRectF>
#include <QTransform>

namespace api {
class GaugeConfig;
}
class GaugeAssets;
class QPainter;
class GaugeScene;

/// One gauge of a screen or layer drawn as the display draws it, at its test value: the base of
/// the drawing items of every gauge type. The scene that holds it hands it the gauge's fields;
/// the item places itself and lists what it draws, which becomes scene graph nodes.
class GaugeItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int gaugeType READ gaugeType CONSTANT)
    Q_PROPERTY(double value READ value NOTIFY gaugeChanged)

public:
    GaugeItem(int gaugeType, GaugeScene *scene, QQuickItem *parent);
    ~GaugeItem() override;

    int gaugeType() const { return m_gaugeType; }
    /// The value drawn: the gauge's test value.
    double value() const;
    const api::GaugeConfig &gauge() const { return *m_gauge; }
    GaugeScene *scene() const { return m_scene; }

    /// Takes the gauge's fields: place, size, stacking order, opacity and what it draws.
    void setGauge(const api::GaugeConfig &gauge);
    /// Draws again, for a new scale or new image and font files.
    virtual void redraw();

    /// One thing the item draws, in its own coordinates.
    struct Piece
    {
        QRectF rect;
        QColor colour; ///< a fill when there is no image
        QImage image;
        QRectF source; ///< the part of the image drawn, in its pixels; all of it when empty
        QTransform transform;
    };

signals:
    void gaugeChanged();

protected:
    /// Lists what the gauge draws; runs on the GUI thread before each frame that needs it. A
    /// gauge of no type draws nothing.
    virtual void draw(QList<Piece> &pieces) const;
    /// Called after new fields arrive, before drawing.
    virtual void gaugeUpdated() { }

    const GaugeAssets &assets() const;
    /// Device pixels per pixel of the gauge's area, for what is painted ahead of time.
    double renderScale() const { return m_renderScale; }

    static Piece fill(const QRectF &rect, const QColor &colour);
    static Piece picture(const QImage &image, const QRectF &rect, const QRectF &source = QRectF(),
                         const QTransform &transform = QTransform());
    /// A line of text placed by `alignment` in the gauge, cut off with an ellipsis at its right
    /// end where it is wider; nothing for an empty text.
    Piece text(const QString &text, const QFont &font, const QColor &colour,
               Qt::Alignment alignment) const;
    /// The outline of the gauge with the name of a file that is not there (the outline alone when
    /// no file is named, and while the file is being read).
    Piece missingFile(const QString &fileName) const;
    /// The gauge painted ahead of time over `rect` at the render scale.
    Piece painted(const QRectF &rect, const std::function<void(QPainter &)> &paint) const;

    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    const int m_gaugeType;
    GaugeScene *const m_scene;
    std::unique_ptr<api::GaugeConfig> m_gauge;
    QByteArray m_gaugeBytes;
    bool m_hasGauge = false;
    QList<Piece> m_pieces;
    bool m_piecesChanged = false;
    double m_renderScale = 1;
};
