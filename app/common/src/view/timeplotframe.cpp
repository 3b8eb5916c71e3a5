/*
 * Builds the geometry of a scrolling time plot as one continuous vertex strip. Time runs in
 * milliseconds back from the right edge at 0, so earlier points have negative x. setAxes() must
 * come first because grid and cursor use its edges, and buildVertices() then joins what was built
 * with the series.
 */
#include "timeplotframe.h"

#include <cmath>

using namespace PlotVertices;

void TimePlotFrame::setAxes(double windowTotalMs, float low, float high)
{
    m_window = safeWindow(windowTotalMs);
    m_axis = safeEdges(low, high);
    m_uniform = { float(-m_window), 0.0f, m_axis.low, m_axis.high };
}

void TimePlotFrame::buildGrid(double windowTotalMs, double timePerDivisionMs)
{
    const float low = m_axis.low;
    const float high = m_axis.high;

    m_vertical.clear();
    const double window = safeWindow(windowTotalMs);
    // Converting a non-finite double to an integer is undefined, so it becomes 0, which gives no
    // vertical lines.
    const qint64 division = std::isfinite(timePerDivisionMs) ? qint64(timePerDivisionMs) : 0;
    const qint64 lines = division > 0 ? qint64(window) / division : 0;
    if (lines > 1) {
        for (qint64 i = 1; i < lines; ++i) {
            const float x = float(-i * division);
            // Neighbouring lines run in opposite directions, so the joins between them lie outside
            // the visible axis and one strip can hold all of them.
            const bool odd = i % 2 == 1;
            m_vertical << x << (odd ? low - beyond : high + beyond);
            m_vertical << x << (odd ? high + beyond : low - beyond);
        }
    }

    m_horizontal.clear();
    const float left = float(-window - double(beyond));
    for (int j = 1; j <= 9; ++j) {
        // Nine lines at tenths of the axis: edges 0 and 50 give 5, 10 and so on up to 45.
        const float y = float(j) * (high - low) / 10.0f + low;
        const bool odd = j % 2 == 1;
        m_horizontal << (odd ? left : beyond) << y;
        m_horizontal << (odd ? beyond : left) << y;
    }
}

void TimePlotFrame::buildCursor(bool followNewData, double windowEndMs, double cursorTimeMs)
{
    m_cursor.clear();
    if (followNewData)
        return;
    // Subtracted as doubles first, since large timestamps would lose milliseconds as floats. An
    // end of 10000 and a cursor at 7500 give -2500.
    const float c = float(-(windowEndMs - cursorTimeMs));
    m_cursor << c << m_axis.high << c << m_axis.low;
}

const QList<quint32> &TimePlotFrame::buildVertices(const QColor &gridColour)
{
    const quint32 grid = packColour(gridColour);
    m_vertices.clear();

    appendPairs(m_vertices, m_horizontal, grid);
    closeStrip(m_vertices);

    // Each part after the first starts with a transparent copy of its first point, so no line
    // fades in across the plot from the end of the part before.
    if (m_vertical.size() >= 2) {
        append(m_vertices, m_vertical.at(0), m_vertical.at(1), grid);
        openStrip(m_vertices);
        // Skips the first point, already appended above: 18 floats are 9 points, so 8 remain.
        appendPairs(m_vertices, m_vertical.constData() + 2, m_vertical.size() / 2 - 1, grid);
        closeStrip(m_vertices);
    }

    for (const Series &entry : std::as_const(m_series)) {
        const QList<float> &points = entry.trace.yValues;
        // The list holds alternating x and y, so fewer than two floats means no point.
        if (entry.id == 0 || points.size() < 2)
            continue;
        const quint32 colour = packColour(entry.colour);
        append(m_vertices, points.at(0), points.at(1), colour);
        openStrip(m_vertices);
        appendPairs(m_vertices, points.constData() + 2, points.size() / 2 - 1, colour);
        closeStrip(m_vertices);
    }

    if (m_cursor.size() >= 4) {
        append(m_vertices, m_cursor.at(0), m_cursor.at(1), cursorColour);
        openStrip(m_vertices);
        append(m_vertices, m_cursor.at(2), m_cursor.at(3), cursorColour);
    }
    return m_vertices;
}
