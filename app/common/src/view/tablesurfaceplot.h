#pragma once

#include "rhiitem.h"

#include <memory>

#include <QAbstractItemModel>
#include <QPointer>
#include <QTimer>

class TableSurfacePlotOverlay;
struct SurfacePlotSharedData;
class SurfacePlotPointer;

/// A table of numbers shown as a coloured 3-D surface: columns along x at their header values,
/// rows along y, cell values as height. Dragging turns and tilts it, the right button and the
/// wheel zoom, a click picks a cell (shift for a rectangle), and a press held for a quarter of a
/// second drags a cell's value. The plot never edits the table: it reports through signals and
/// the page that placed it edits.
class TableSurfacePlot : public RhiItem
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *model READ model WRITE set_model NOTIFY modelChanged)
    Q_PROPERTY(double rotation READ rotation WRITE set_rotation NOTIFY rotationChanged)
    Q_PROPERTY(double elevation READ elevation WRITE set_elevation NOTIFY elevationChanged)
    Q_PROPERTY(double zoom READ zoom WRITE set_zoom NOTIFY zoomChanged)
    Q_PROPERTY(int selX1 READ selX1 WRITE set_selX1 NOTIFY selX1Changed)
    Q_PROPERTY(int selY1 READ selY1 WRITE set_selY1 NOTIFY selY1Changed)
    Q_PROPERTY(int selX2 READ selX2 WRITE set_selX2 NOTIFY selX2Changed)
    Q_PROPERTY(int selY2 READ selY2 WRITE set_selY2 NOTIFY selY2Changed)
    Q_PROPERTY(QString captionX READ captionX WRITE set_captionX NOTIFY captionXChanged)
    Q_PROPERTY(QString captionY READ captionY WRITE set_captionY NOTIFY captionYChanged)
    Q_PROPERTY(double activeX READ activeX WRITE set_activeX NOTIFY activeXChanged)
    Q_PROPERTY(double activeY READ activeY WRITE set_activeY NOTIFY activeYChanged)

public:
    /// Milliseconds a press must be held on a cell before it drags the cell's value.
    static constexpr int HoldMs = 250;
    /// Model changes closer together than this are read once.
    static constexpr int RebuildMs = 16;

    explicit TableSurfacePlot(QQuickItem *parent = nullptr);
    ~TableSurfacePlot() override;

    QAbstractItemModel *model() const { return m_model; }
    double rotation() const;
    double elevation() const;
    double zoom() const;
    int selX1() const;
    int selY1() const;
    int selX2() const;
    int selY2() const;
    QString captionX() const;
    QString captionY() const;
    double activeX() const;
    double activeY() const;

    /// Whether a change of the model waits to be read (the burst's timer runs).
    bool rebuildPending() const { return m_rebuildTimer.isActive(); }

    /// The block the renderer and the overlay draw from.
    const std::shared_ptr<SurfacePlotSharedData> &sharedData() const { return m_data; }
    TableSurfacePlotOverlay *overlay() const { return m_overlay; }

public slots:
    bool set_model(QAbstractItemModel *model);
    bool set_rotation(double rotation);
    bool set_elevation(double elevation);
    bool set_zoom(double zoom);
    bool set_selX1(int selX1);
    bool set_selY1(int selY1);
    bool set_selX2(int selX2);
    bool set_selY2(int selY2);
    bool set_captionX(const QString &captionX);
    bool set_captionY(const QString &captionY);
    bool set_activeX(double activeX);
    bool set_activeY(double activeY);

signals:
    void modelChanged();
    void rotationChanged();
    void elevationChanged();
    void zoomChanged();
    void selX1Changed();
    void selY1Changed();
    void selX2Changed();
    void selY2Changed();
    void captionXChanged();
    void captionYChanged();
    void activeXChanged();
    void activeYChanged();

    void cellClicked(int col, int row);
    void cellRangeClicked(int col1, int row1, int col2, int row2);
    void cellValueDragStarted(int col, int row);
    void cellValueDragged(int col, int row, double delta);
    void cellValueDragFinished(int col, int row);

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    RhiItemRenderer *createRenderer() override;

private:
    enum class Repaint { Overlay, Both };

    void rebuildFromModel();
    void scheduleRebuild();
    void holdElapsed();
    void repaint(Repaint what);
    /// Stores a field of the block under its lock, then repaints and notifies when it changed.
    template<typename T, typename Access>
    bool store(Access access, const T &value, void (TableSurfacePlot::*changed)(), Repaint what);
    /// Reads a field of the block under its lock.
    template<typename Access>
    auto read(Access access) const;

    std::shared_ptr<SurfacePlotSharedData> m_data;
    std::unique_ptr<SurfacePlotPointer> m_pointer;
    QPointer<QAbstractItemModel> m_model;
    TableSurfacePlotOverlay *m_overlay;
    QTimer m_holdTimer;
    QTimer m_rebuildTimer;
    // The table left undrawn for its size, told of once: its columns and rows.
    std::pair<int, int> m_toldTooLarge { 0, 0 };
};
