/*
 * Paints the two-dimensional layer over the surface: floor outline, wire grid, selection, live
 * marker and labels. Each repaint copies the shared block into a Frame under the lock, then draws
 * from that copy with the lock released. A short-lived painter object builds the grid and the view
 * matrix from the frame, and each element passes its normalised positions through that one matrix
 * to reach item pixels. The drawing may run on a pool thread, while the calling thread waits for
 * it before it restores the painter.
 */
#include "tablesurfaceplotoverlay.h"

#include "bandedstrokes.h"
#include "poolwork.h"
#include "surfaceplotshareddata.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QFontMetricsF>
#include <QImage>
#include <QMutexLocker>
#include <QPainter>
#include <QPolygonF>
#include <QThread>
#include <QThreadPool>

namespace {

// Cap comes before style here, the reverse of QPen's own order, so that solid lines can leave the
// style out.
QPen pen(const QColor &colour, qreal width, Qt::PenCapStyle cap, Qt::PenStyle style = Qt::SolidLine)
{
    QPen result(colour, width, style, cap, Qt::BevelJoin);
    return result;
}

// The painter's state for one element of the overlay.
void use(QPainter &painter, bool antialiased, const QPen &linePen,
         const QBrush &brush = Qt::NoBrush)
{
    // Hint, pen and brush are set together each time, so no element inherits a fill or smoothing
    // from the one before it.
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    painter.setPen(linePen);
    painter.setBrush(brush);
}

// A private copy of what one repaint needs, so that property writes during painting cannot mix old
// and new state. Negative selection bounds mean that nothing is selected.
struct Frame
{
    SurfaceTable table;
    SurfaceView view;
    int selX1 = -1;
    int selY1 = -1;
    int selX2 = -1;
    int selY2 = -1;
    double activeX = 0;
    double activeY = 0;
    QString captionX;
    QString captionY;
};

// Half the side of the selection ring's image: the ring's radius, its pen and a margin.
constexpr qreal selectionMarkerRadius = 8;

// Lives for one repaint and refers to the painter and the frame without owning them, so both must
// outlive it. The matrix is declared last because its aspect is computed from the width and height
// members, which must be initialised first.
class OverlayPainter
{
public:
    OverlayPainter(QPainter &painter, const Frame &frame, qreal width, qreal height)
        : m_painter(painter), m_frame(frame), m_grid(frame.table), m_width(float(width)),
          m_height(float(height)),
          m_mvp(surfacePlotMvp(frame.view.zoom, frame.view.tilt, frame.view.rotation,
                               surfacePlotAspect(m_width, m_height)))
    {
    }

    // The order is the stacking order: later elements cover earlier ones, so labels end up on top
    // of the grid and the marker.
    void paint()
    {
        paintFloor();
        paintGrid();
        paintSelection();
        paintMarker();
        paintLabels();
    }

private:
    // Takes normalised coordinates, where the floor is the unit square at height 0, and returns
    // item pixels. The depth is dropped, so nothing painted here is hidden behind the surface.
    QPointF project(float nx, float ny, float nz) const
    {
        const QVector3D p = surfacePlotProject(m_mvp, nx, ny, nz, m_width, m_height);
        return QPointF(p.x(), p.y());
    }

    QPointF gridPoint(int c, int r) const
    {
        return project(m_grid.nx(c), m_grid.ny(r), m_grid.nz(c, r));
    }

    void paintFloor()
    {
        // No brush is passed, so the polygon is only an outline and the surface beneath stays
        // visible.
        use(m_painter, false, pen(QColor(60, 60, 60, 255), 1, Qt::SquareCap));
        const QPointF corners[] = { project(0, 0, 0), project(1, 0, 0), project(1, 1, 0),
                                    project(0, 1, 0) };
        m_painter.drawPolygon(corners, 4);
    }

    void paintGrid()
    {
        const int columns = m_grid.columns();
        const int rows = m_grid.rows();
        // Each row and each column as one line through its points: the joints are drawn once.
        QList<QPolygonF> lines(rows + columns);
        // Rows fill the first entries and columns follow, so column c is at index rows + c. The
        // lists are sized beforehand because the points are written by index.
        for (int r = 0; r < rows; ++r)
            lines[r].resize(columns);
        for (int c = 0; c < columns; ++c) {
            // Each point is projected once and stored in both its row and its column line. A grid
            // of 3 rows and 4 columns gives 7 lines with 24 entries from 12 projections.
            QPolygonF &column = lines[rows + c];
            column.resize(rows);
            for (int r = 0; r < rows; ++r)
                column[r] = lines[r][c] = gridPoint(c, r);
        }
        strokePolylines(m_painter, pen(QColor(0, 0, 0, 210), 1.8, Qt::RoundCap), lines);
    }

    void paintSelection()
    {
        // The two corners may come in either order. A negative lower bound on either axis means
        // there is no selection to draw.
        const int x1 = std::min(m_frame.selX1, m_frame.selX2);
        const int x2 = std::max(m_frame.selX1, m_frame.selX2);
        const int y1 = std::min(m_frame.selY1, m_frame.selY2);
        const int y2 = std::max(m_frame.selY1, m_frame.selY2);
        if (x1 < 0 || y1 < 0)
            return;
        // The upper bounds are one past the last selected column and row.
        const int lastColumn = m_grid.columns() - 1;
        const int lastRow = m_grid.rows() - 1;
        // Clamping keeps a selection that outlasted a larger table from indexing outside the grid.
        // Bounds 2 and 5 select columns 2, 3 and 4, as the upper one is exclusive.
        int a = std::clamp(x1, 0, lastColumn);
        int e = std::clamp(x2 - 1, 0, lastColumn);
        // When the table itself has a single column, only the first grid column is marked,
        // whatever the bounds say. Rows are handled alike below.
        if (m_grid.ownColumns == 1)
            a = e = 0;
        int b = std::clamp(y1, 0, lastRow);
        int d = std::clamp(y2 - 1, 0, lastRow);
        if (m_grid.ownRows == 1)
            b = d = 0;

        use(m_painter, true, pen(QColor(0, 128, 255, 200), 1.5, Qt::SquareCap));
        // Segments join neighbouring selected points only, so a single cell gets none and shows
        // just its ring. Columns 1 to 3 over rows 0 and 1 give 4 segments along the rows and 3
        // along the columns.
        for (int r = b; r <= d; ++r)
            for (int c = a; c < e; ++c)
                m_painter.drawLine(gridPoint(c, r), gridPoint(c + 1, r));
        for (int c = a; c <= e; ++c)
            for (int r = b; r < d; ++r)
                m_painter.drawLine(gridPoint(c, r), gridPoint(c, r + 1));

        // Every selected point gets the same ring and dot: painted once, then copied to each
        // point, which costs far less than stroking a ring per point.
        const QImage marker = selectionMarker();
        // drawImage() places the top left corner, so half the marker's side is subtracted to
        // centre it on the point.
        const QPointF centre(selectionMarkerRadius, selectionMarkerRadius);
        for (int c = a; c <= e; ++c)
            for (int r = b; r <= d; ++r)
                m_painter.drawImage(gridPoint(c, r) - centre, marker);
    }

    QImage selectionMarker() const
    {
        // The image is made in device pixels so the ring stays sharp on scaled screens: at a ratio
        // of 1.5 its 16 units become 24 pixels. Rounding up avoids cutting the edge at uneven
        // ratios.
        const qreal ratio = m_painter.device() ? m_painter.device()->devicePixelRatioF() : 1.0;
        const int side = int(std::ceil(2 * selectionMarkerRadius * ratio));
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        // Set before the painter is opened, so that the drawing below can use the same units as
        // the item.
        image.setDevicePixelRatio(ratio);
        // A new QImage has undefined contents; without this fill, garbage would surround the ring.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        const QPointF centre(selectionMarkerRadius, selectionMarkerRadius);
        use(painter, true, pen(QColor(0, 128, 255, 240), 2, Qt::SquareCap));
        // Radius 6 plus half of the 2-wide pen reaches 7, which leaves one unit of margin for
        // smoothing.
        painter.drawEllipse(centre, 6, 6);
        use(painter, true, Qt::NoPen, QColor(80, 180, 255, 230));
        painter.drawEllipse(centre, 3, 3);
        return image;
    }

    // Interpolates between two cell values and scales the result to the table's range. With a =
    // 10, b = 20, t = 0.25 and a range of 0 to 50, the value 12.5 gives a height of 0.25. A flat
    // table has no range to divide by and is placed at mid-height.
    float curveHeight(float a, float b, float t) const
    {
        const float range = m_grid.zMax - m_grid.zMin;
        if (range <= 0)
            return 0.5f;
        return std::clamp(((1 - t) * a + t * b - m_grid.zMin) / range, 0.0f, 1.0f);
    }

    void paintMarker()
    {
        const auto marker = surfacePlotMarker(m_grid, m_frame.activeX, m_frame.activeY);
        if (!marker)
            return;
        const QColor magenta(255, 28, 140);
        // Both points share the floor position and differ only in height, so the stem stands
        // upright on the floor.
        const QPointF top = project(marker->fx, marker->fy, marker->height);
        const QPointF base = project(marker->fx, marker->fy, 0);

        QColor stem = magenta;
        stem.setAlpha(210);
        use(m_painter, false, pen(stem, 1.8, Qt::SquareCap, Qt::DashLine));
        m_painter.drawLine(base, top);

        // The offsets are in pixels from the tip, with negative y pointing up, so the arrow keeps
        // its size at every zoom. Fill and outline are separate passes because each needs its own
        // alpha.
        const QPointF arrow[] = { top,
                                  top + QPointF(-8, -8),
                                  top + QPointF(-2.5, -8),
                                  top + QPointF(-2.5, -22),
                                  top + QPointF(2.5, -22),
                                  top + QPointF(2.5, -8),
                                  top + QPointF(8, -8) };
        QColor fill = magenta;
        fill.setAlpha(220);
        use(m_painter, true, Qt::NoPen, fill);
        m_painter.drawPolygon(arrow, 7);
        use(m_painter, true, pen(QColor(255, 255, 255, 180), 1, Qt::SquareCap));
        m_painter.drawPolygon(arrow, 7);

        use(m_painter, true, Qt::NoPen, magenta);
        m_painter.drawEllipse(top, 3.5, 3.5);

        // Cross-sections through the marker along both axes.
        const float xSpan = std::max(m_grid.xSpan, 0.000001f);
        const float ySpan = std::max(m_grid.ySpan, 0.000001f);
        const auto v = [this](int c, int r) { return m_grid.cellValues.at(c).at(r); };
        QPolygonF alongColumns;
        // At each column, blends the two rows around the marker with weight ty, while y stays at
        // the marker. The marker's r0 must leave a row after it, as r0 + 1 is read too; the same
        // holds for c0 in the loop over the rows.
        for (int k = 0; k < m_grid.columns(); ++k) {
            const float nx = (m_grid.columnValues.at(k) - m_grid.columnValues.first()) / xSpan;
            alongColumns << project(
                    nx, marker->fy,
                    curveHeight(v(k, marker->r0), v(k, marker->r0 + 1), marker->ty));
        }
        QPolygonF alongRows;
        for (int k = 0; k < m_grid.rows(); ++k) {
            const float ny = (m_grid.rowValues.at(k) - m_grid.rowValues.first()) / ySpan;
            alongRows << project(marker->fx, ny,
                                 curveHeight(v(marker->c0, k), v(marker->c0 + 1, k), marker->tx));
        }
        QColor curve = magenta;
        curve.setAlpha(200);
        use(m_painter, true, pen(curve, 1.5, Qt::SquareCap, Qt::DashLine));
        m_painter.drawPolyline(alongColumns);
        m_painter.drawPolyline(alongRows);
    }

    void paintLabels()
    {
        // The edge choice expects an angle from 0 up, and the plot stores rotations unwrapped, so
        // -90 is judged as 270.
        double rotation = m_frame.view.rotation;
        if (rotation < 0)
            rotation += 360;
        // The labels stay on the edges nearest the viewer as the surface turns.
        const float columnEdge = rotation < 270 ? 0.0f : 1.0f;
        const float rowEdge = rotation < 180 ? 0.0f : 1.0f;

        QFont captionFont = m_painter.font();
        captionFont.setPixelSize(11);
        captionFont.setWeight(QFont::Normal);
        QFont valueFont = captionFont;
        valueFont.setPixelSize(9);
        const QFontMetricsF valueMetrics(valueFont);
        const QFontMetricsF captionMetrics(captionFont);

        use(m_painter, false, QPen(QColor(150, 150, 150, 255)));
        m_painter.setFont(valueFont);
        if (m_grid.ownColumns > 1) {
            // Beyond 12 columns every second one is labelled: 13 columns get the 7 labels at 0, 2
            // and so on up to 12.
            const int step = m_grid.columns() > 12 ? 2 : 1;
            for (int c = 0; c < m_grid.columns(); c += step) {
                const QPointF anchor = project(m_grid.nx(c), columnEdge, -0.07f);
                // Four significant digits keep labels short: 0.123456 becomes 0.1235 and 12000
                // becomes 1.2e+04.
                const QString text = QString::number(m_grid.columnValues.at(c), 'g', 4);
                // drawText() takes the left end of the baseline, so half the width centres the
                // number and the font height moves it below its anchor.
                m_painter.drawText(QPointF(anchor.x() - valueMetrics.horizontalAdvance(text) / 2,
                                           anchor.y() + valueMetrics.height()),
                                   text);
            }
        }
        if (m_grid.ownRows > 1) {
            const int step = m_grid.rows() > 12 ? 2 : 1;
            for (int r = 0; r < m_grid.rows(); r += step) {
                const QPointF anchor = project(rowEdge, m_grid.ny(r), -0.07f);
                const QString text = QString::number(m_grid.rowValues.at(r), 'g', 4);
                // Row numbers end 3 pixels left of their anchor, and 0.4 of the font height
                // roughly centres them on it vertically.
                m_painter.drawText(QPointF(anchor.x() - valueMetrics.horizontalAdvance(text) - 3,
                                           anchor.y() + 0.4 * valueMetrics.height()),
                                   text);
            }
        }

        use(m_painter, false, QPen(QColor(200, 200, 200, 255)));
        m_painter.setFont(captionFont);
        const auto caption = [&](const QString &text, QPointF anchor) {
            m_painter.drawText(QPointF(anchor.x() - captionMetrics.horizontalAdvance(text) / 2,
                                       anchor.y() + captionMetrics.height()),
                               text);
        };
        // Captions sit at the middle of their edge and lower than the numbers, at -0.12 against
        // -0.07, so the two do not share a line.
        if (!m_frame.captionX.isEmpty() && m_grid.ownColumns > 1)
            caption(m_frame.captionX, project(0.5f, columnEdge, -0.12f));
        if (!m_frame.captionY.isEmpty() && m_grid.ownRows > 1)
            caption(m_frame.captionY, project(rowEdge, 0.5f, -0.12f));
    }

    QPainter &m_painter;
    const Frame &m_frame;
    const SurfaceGrid m_grid;
    const float m_width;
    const float m_height;
    const QMatrix4x4 m_mvp;
};

} // namespace

TableSurfacePlotOverlay::TableSurfacePlotOverlay(std::shared_ptr<SurfacePlotSharedData> data,
                                                 QQuickItem *parent)
    : QQuickPaintedItem(parent), m_data(std::move(data))
{
    // The surface lies underneath and must show through wherever nothing is painted.
    setFillColor(Qt::transparent);
    // The overlay covers the whole plot, so presses have to pass through it to reach the plot's
    // handlers.
    setAcceptedMouseButtons(Qt::NoButton);
}

void TableSurfacePlotOverlay::paint(QPainter *painter)
{
    Frame frame;
    {
        QMutexLocker lock(&m_data->mutex);
        // Returns before the painter's state is saved, so no restore is owed.
        if (!m_data->table.hasData)
            return;
        frame.table = m_data->table;
        frame.view = m_data->view;
        frame.selX1 = m_data->selX1;
        frame.selY1 = m_data->selY1;
        frame.selX2 = m_data->selX2;
        frame.selY2 = m_data->selY2;
        frame.activeX = m_data->activeX;
        frame.activeY = m_data->activeY;
        frame.captionX = m_data->captionX;
        frame.captionY = m_data->captionY;
    }
    painter->save();
    const qreal itemWidth = width();
    const qreal itemHeight = height();
    // Captures by reference, so the frame and the sizes must stay alive until the wait below has
    // returned.
    const auto draw = [&] { OverlayPainter(*painter, frame, itemWidth, itemHeight).paint(); };
    // Qt's raster engine hands every batch of a few hundred antialiased spans to its global
    // thread pool and waits for it: the grid makes thousands of such hand-overs a frame, a third
    // of the repaint. From a thread of that pool the engine blends in place, so the overlay is
    // painted there while this thread waits (the painter is used by one thread at a time); here
    // when the pool has no thread free at once.
    PoolWork onPool;
    // A thread that already belongs to the pool draws directly instead of occupying it while
    // waiting for another pool thread. When tryStart() finds no free thread, the drawing also
    // happens here, so it runs exactly once.
    if (QThreadPool::globalInstance()->contains(QThread::currentThread()) || !onPool.tryStart(draw))
        draw();
    onPool.wait();
    painter->restore();
}

#include "moc_tablesurfaceplotoverlay.cpp"
