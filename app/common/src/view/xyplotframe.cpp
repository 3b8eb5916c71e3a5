/*
 * Turns copied samples and axis settings into packed vertex lists on the CPU. The steps build on
 * each other: the x series first, then the axes, which may span its values, then the cursor, which
 * needs the sample times and the value axis, and last buildVertices(), which reads all of it. A
 * setter changes only its own state, so the later steps have to be run again after an earlier one.
 */
#include "xyplotframe.h"

#include <algorithm>
#include <cmath>

using namespace PlotVertices;

void XyPlotFrame::setXSeries(const QList<float> &timeValuePairs)
{
    clearXSeries();
    // Halving the size drops a trailing float without a partner: seven floats give three pairs.
    const qsizetype count = timeValuePairs.size() / 2;
    m_times.reserve(count);
    m_xValues.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        m_times.append(timeValuePairs.at(2 * i));
        m_xValues.append(timeValuePairs.at(2 * i + 1));
    }
}

void XyPlotFrame::clearXSeries()
{
    m_times.clear();
    m_xValues.clear();
}

void XyPlotFrame::setAxes(bool autoScaleX, float xMin, float xMax, float valueLow,
                          float valueHigh)
{
    if (autoScaleX && !m_xValues.isEmpty()) {
        const auto [lowest, highest] = std::minmax_element(m_xValues.cbegin(), m_xValues.cend());
        m_x = safeEdges(*lowest, *highest);
    } else {
        m_x = safeEdges(xMin, xMax);
    }
    m_value = safeEdges(valueLow, valueHigh);
}

void XyPlotFrame::buildCursor(bool followNewData, double cursorTimeMs, double windowEndMs)
{
    m_cursor.clear();
    if (followNewData || m_times.isEmpty())
        return;
    // Sample times count from the window end, so the cursor time is moved to the same origin: 9000
    // with a window end of 10000 becomes -1000, and of samples at -1500 and -900 the second wins.
    const double c = cursorTimeMs - windowEndMs;
    qsizetype nearest = 0;
    double best = std::abs(double(m_times.at(0)) - c);
    for (qsizetype i = 1; i < m_times.size(); ++i) {
        const double distance = std::abs(double(m_times.at(i)) - c);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    const float g = m_xValues.at(nearest);
    m_cursor << g << m_value.high << g << m_value.low;
}

void XyPlotFrame::appendLine(float x1, float y1, float x2, float y2, quint32 colour)
{
    // A transparent start and end, so the strip's runs between lines change no pixel.
    append(m_lines, x1, y1, 0);
    append(m_lines, x1, y1, colour);
    append(m_lines, x2, y2, colour);
    append(m_lines, x2, y2, 0);
}

void XyPlotFrame::buildVertices(const QColor &gridColour, bool connectPoints)
{
    const quint32 grid = packColour(gridColour);
    m_lines.clear();
    m_points.clear();

    for (int j = 1; j <= 9; ++j) {
        const float y = (m_value.high - m_value.low) * float(j) / 10.0f + m_value.low;
        const float left = m_x.low - beyond;
        const float right = m_x.high + beyond;
        // Odd lines run one way and even ones back, so the strip passes from one line to the next
        // beyond the edge, outside the visible area.
        if (j % 2 == 1)
            appendLine(left, y, right, y, grid);
        else
            appendLine(right, y, left, y, grid);
    }
    for (int j = 1; j <= 9; ++j) {
        const float x = (m_x.high - m_x.low) * float(j) / 10.0f + m_x.low;
        const float bottom = m_value.low - beyond;
        const float top = m_value.high + beyond;
        if (j % 2 == 1)
            appendLine(x, bottom, x, top, grid);
        else
            appendLine(x, top, x, bottom, grid);
    }

    for (const Series &entry : std::as_const(m_series)) {
        // Samples pair by index, so the longer list loses its tail: five values against three x
        // values give three points.
        const qsizetype paired = std::min(entry.values.size(), m_xValues.size());
        if (entry.id == 0 || paired == 0)
            continue;
        const quint32 colour = packColour(entry.colour);
        if (connectPoints) {
            append(m_lines, m_xValues.at(0), entry.values.at(0), 0);
            for (qsizetype k = 0; k < paired; ++k)
                append(m_lines, m_xValues.at(k), entry.values.at(k), colour);
            append(m_lines, m_xValues.at(paired - 1), entry.values.at(paired - 1), 0);
        } else {
            for (qsizetype k = 0; k < paired; ++k)
                append(m_points, m_xValues.at(k), entry.values.at(k), colour);
        }
    }

    if (m_cursor.size() >= 4)
        appendLine(m_cursor.at(0), m_cursor.at(1), m_cursor.at(2), m_cursor.at(3), cursorColour);
}
