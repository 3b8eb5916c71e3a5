#pragma once

#include "plotdatasource.h"
#include "plotvertices.h"

#include <array>

#include <QColor>
#include <QList>

/// One frame of the time plot without the GPU: the axes, the grid, the cursor line and the
/// series, and the single line strip that draws them all. Times are milliseconds relative to
/// the window end, so the visible window is [-window, 0].
class TimePlotFrame
{
public:
    struct Series
    {
        TavrelId::Raw id = 0;
        QColor colour;
        TraceData trace;
    };

    /// The visible window and value axis; what the vertex stage divides by is never zero.
    void setAxes(double windowTotalMs, float low, float high);
    /// Vertical lines at whole divisions back from the window end, nine horizontal lines
    /// dividing the value axis into ten bands; zig-zags whose runs lie beyond the visible area.
    void buildGrid(double windowTotalMs, double timePerDivisionMs);
    /// The cursor line at the cursor time, none while the view follows new data.
    void buildCursor(bool followNewData, double windowEndMs, double cursorTimeMs);
    void clearCursor() { m_cursor.clear(); }

    /// One entry per plotted position; resizing keeps the storage of existing entries.
    QList<Series> &series() { return m_series; }

    /// The line strip: the horizontal grid, the vertical grid, each non-empty slot's series and
    /// the cursor, each part opened and closed with transparent vertices.
    const QList<quint32> &buildVertices(const QColor &gridColour);

    /// timeStart, timeEnd, valueLow and valueHigh of the uniform block.
    const std::array<float, 4> &uniform() const { return m_uniform; }
    PlotVertices::Edges valueAxis() const { return m_axis; }
    const QList<float> &horizontalGrid() const { return m_horizontal; }
    const QList<float> &verticalGrid() const { return m_vertical; }
    const QList<float> &cursor() const { return m_cursor; }
    const QList<quint32> &vertices() const { return m_vertices; }

private:
    std::array<float, 4> m_uniform {};
    PlotVertices::Edges m_axis { 0, 1 };
    double m_window = 1;
    QList<float> m_horizontal;
    QList<float> m_vertical;
    QList<float> m_cursor;
    QList<Series> m_series;
    QList<quint32> m_vertices;
};
