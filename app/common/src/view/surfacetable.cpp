#include "surfacetable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QAbstractItemModel>
#include <QVariant>

namespace {

// Values beyond what a float holds, or that are no number, would lay the surface out over an
// infinite span: they lie at the surface's limits instead, half a float's range each way so that
// every span between two of them stays finite.
float toFloat(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || std::isnan(number))
        return 0.0f;
    constexpr double limit = std::numeric_limits<float>::max() / 2;
    return float(std::clamp(number, -limit, limit));
}

// Breakpoints given in descending or constant order are laid out over a span of 1 rather than a
// negative or zero one.
float spanOf(const QList<float> &values)
{
    if (values.size() >= 2 && values.first() < values.last())
        return values.last() - values.first();
    return 1.0f;
}

} // namespace

SurfaceTable SurfaceTable::fromModel(const QAbstractItemModel *model)
{
    SurfaceTable table;
    if (!model)
        return table;
    const int columns = model->columnCount();
    const int rows = model->rowCount();
    if (columns < 1 || rows < 1)
        return table;
    // The counts are the table's own declaration, which a loaded file can set to anything: a
    // table far beyond what a display holds would stall the window and exhaust memory here.
    if (qint64(columns) * qint64(rows) > MaxCells) {
        qWarning("TableSurfacePlot: a table of %d x %d cells is too large to draw", columns, rows);
        return table;
    }

    table.columnValues.reserve(columns);
    for (int c = 0; c < columns; ++c)
        table.columnValues.append(toFloat(model->headerData(c, Qt::Horizontal, Qt::DisplayRole)));
    table.rowValues.reserve(rows);
    for (int r = 0; r < rows; ++r)
        table.rowValues.append(toFloat(model->headerData(r, Qt::Vertical, Qt::DisplayRole)));
    table.cellValues.resize(columns);
    for (int c = 0; c < columns; ++c) {
        QList<float> &column = table.cellValues[c];
        column.reserve(rows);
        for (int r = 0; r < rows; ++r)
            column.append(toFloat(model->data(model->index(r, c), Qt::DisplayRole)));
    }
    table.updateRange();
    table.hasData = true;
    return table;
}

void SurfaceTable::updateRange()
{
    float low = std::numeric_limits<float>::max();
    float high = -std::numeric_limits<float>::max();
    for (const QList<float> &column : std::as_const(cellValues)) {
        for (float value : column) {
            if (value < low)
                low = value;
            if (value > high)
                high = value;
        }
    }
    if (!(low < high))
        high = low + 1;
    zMin = low;
    zMax = high;
}

float SurfaceTable::cell(int column, int row) const
{
    if (column < 0 || column >= cellValues.size())
        return 0;
    const QList<float> &values = cellValues.at(column);
    return row >= 0 && row < values.size() ? values.at(row) : 0.0f;
}

SurfaceGrid::SurfaceGrid(const SurfaceTable &table)
    : columnValues(table.columnValues), rowValues(table.rowValues), zMin(table.zMin),
      zMax(table.zMax), ownColumns(int(table.columnValues.size())),
      ownRows(int(table.rowValues.size()))
{
    cellValues.resize(columnValues.size());
    for (int c = 0; c < columnValues.size(); ++c) {
        QList<float> &column = cellValues[c];
        column.reserve(rowValues.size());
        for (int r = 0; r < rowValues.size(); ++r)
            column.append(table.cell(c, r));
    }
    if (ownRows == 1) {
        rowValues = { 0.0f, 1.0f };
        for (QList<float> &column : cellValues)
            column.append(column.first());
    }
    if (ownColumns == 1) {
        columnValues = { 0.0f, 1.0f };
        cellValues.append(cellValues.first());
    }
    xSpan = spanOf(columnValues);
    ySpan = spanOf(rowValues);
}

float SurfaceGrid::nx(int column) const
{
    return (columnValues.at(column) - columnValues.first()) / xSpan;
}

float SurfaceGrid::ny(int row) const
{
    return (rowValues.at(row) - rowValues.first()) / ySpan;
}

float SurfaceGrid::nzOf(float value) const
{
    const float range = zMax - zMin;
    return range > 0 ? (value - zMin) / range : 0.5f;
}

float SurfaceGrid::nz(int column, int row) const
{
    return nzOf(cellValues.at(column).at(row));
}
