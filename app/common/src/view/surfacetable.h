#pragma once

#include <QList>

class QAbstractItemModel;

/// A table as the surface plot draws it: the header value of every column and row and the cell
/// values indexed [column][row], with the smallest and largest cell value.
struct SurfaceTable
{
    QList<float> columnValues;
    QList<float> rowValues;
    QList<QList<float>> cellValues;
    float zMin = 0;
    float zMax = 1;
    bool hasData = false;

    /// Most cells a table may have to be drawn: 256 by 256.
    static constexpr qint64 MaxCells = 65536;

    /// Reads the model's root table through headerData and data (display role); values that are
    /// not numbers read as 0. Without a model, rows or columns, or with more than MaxCells cells,
    /// the table has no data.
    static SurfaceTable fromModel(const QAbstractItemModel *model);

    /// zMin and zMax over every cell; all cells equal gives zMax = zMin + 1.
    void updateRange();

    /// The cell at [column][row], 0 outside the lists.
    float cell(int column, int row) const;
};

/// A table completed to at least two columns and two rows, with its axes normalised: a single
/// row becomes rows {0, 1} with each value repeated, a single column likewise.
struct SurfaceGrid
{
    explicit SurfaceGrid(const SurfaceTable &table);

    int columns() const { return int(columnValues.size()); }
    int rows() const { return int(rowValues.size()); }
    /// Position of a column or row in 0..1, by its header value.
    float nx(int column) const;
    float ny(int row) const;
    /// Height of a cell in 0..1 (unclamped), 0.5 when the table is flat.
    float nz(int column, int row) const;
    float nzOf(float value) const;
    /// A column or row of the completed grid mapped back to the table's own.
    int tableColumn(int column) const { return ownColumns == 1 ? 0 : column; }
    int tableRow(int row) const { return ownRows == 1 ? 0 : row; }

    QList<float> columnValues;
    QList<float> rowValues;
    QList<QList<float>> cellValues;
    float zMin = 0;
    float zMax = 1;
    int ownColumns = 0;
    int ownRows = 0;
    float xSpan = 1;
    float ySpan = 1;
};
