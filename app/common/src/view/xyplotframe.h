#pragma once

#include "plotvertices.h"
#include "tavrelid.h"

#include <array>

#include <QColor>
#include <QList>

/// One frame of the XY plot without the GPU: channels drawn against the values of another
/// channel, paired by sample position, as dots or connected lines, with a grid of ten bands on
/// both axes and the cursor line at the x value nearest the cursor time.
class XyPlotFrame
{
public:
    struct Series
    {
        TavrelId::Raw id = 0;
        QColor colour;
        QList<float> values;
    };

    /// Splits the x channel's (time, value) pairs into its time and value lists.
    void setXSeries(const QList<float> &timeValuePairs);
    void clearXSeries();
    /// The x axis spans the x values when autoscaled and there are any, else the fixed range;
    /// neither axis ever has equal edges.
    void setAxes(bool autoScaleX, float xMin, float xMax, float valueLow, float valueHigh);
    /// The cursor line at the x value whose time is nearest the cursor (the earlier on a tie);
    /// none while following, without an x channel or x samples.
    void buildCursor(bool followNewData, double cursorTimeMs, double windowEndMs);

    QList<Series> &series() { return m_series; }

    /// The line list (grid, connected series, cursor) and, when points are not connected, the
    /// point list of the paired samples.
    void buildVertices(const QColor &gridColour, bool connectPoints);

    /// xStart, xEnd, valueLow, valueHigh and the mode of the uniform block.
    std::array<float, 5> uniform(bool points) const
    {
        return { m_x.low, m_x.high, m_value.low, m_value.high, points ? 1.0f : 0.0f };
    }
    PlotVertices::Edges xAxis() const { return m_x; }
    PlotVertices::Edges valueAxis() const { return m_value; }
    const QList<float> &xTimes() const { return m_times; }
    const QList<float> &xValues() const { return m_xValues; }
    const QList<float> &cursor() const { return m_cursor; }
    const QList<quint32> &lines() const { return m_lines; }
    const QList<quint32> &points() const { return m_points; }

private:
    void appendLine(float x1, float y1, float x2, float y2, quint32 colour);

    QList<float> m_times;
    QList<float> m_xValues;
    PlotVertices::Edges m_x { 0, 1 };
    PlotVertices::Edges m_value { 0, 1 };
    QList<float> m_cursor;
    QList<Series> m_series;
    QList<quint32> m_lines;
    QList<quint32> m_points;
};
