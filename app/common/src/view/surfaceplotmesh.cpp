/*
 * Turns a table into one list of coloured vertices for a triangle strip. The table is first
 * completed to a grid of at least two by two, and each vertex then takes its colour from its own
 * height.
 */
#include "surfaceplotmesh.h"

#include "surfacetable.h"

#include <algorithm>
#include <array>

namespace {

struct ColorStop
{
    float position;
    int red;
    int green;
    int blue;
};

// Positions must ascend, as surfaceColorAt walks them in order.
constexpr std::array<ColorStop, 5> colorStops { {
        { 0.00f, 0, 255, 255 },
        { 0.25f, 0, 255, 0 },
        { 0.50f, 255, 255, 0 },
        { 0.75f, 255, 165, 0 },
        { 1.00f, 255, 0, 0 },
} };

} // namespace

QColor surfaceColorAt(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    std::size_t segment = 0;
    // The walk ends at the last but one stop, so segment + 1 stays valid. For t = 0.625 it stops
    // at 2 with f = 0.5, giving (255, 210, 0).
    while (segment < colorStops.size() - 2 && t > colorStops[segment + 1].position)
        ++segment;
    const ColorStop &from = colorStops[segment];
    const ColorStop &to = colorStops[segment + 1];
    const float length = to.position - from.position;
    const float f = length > 0 ? (t - from.position) / length : 0.0f;
    const auto channel = [f](int a, int b) { return int(float(a) + float(b - a) * f); };
    return QColor(channel(from.red, to.red), channel(from.green, to.green),
                  channel(from.blue, to.blue), 255);
}

bool buildSurfaceMesh(const SurfaceTable &table, QList<float> &vertices)
{
    // Emptied before the checks, so that a false return leaves no old surface behind.
    vertices.resize(0);
    if (!table.hasData)
        return false;
    const SurfaceGrid grid(table);
    const int columns = grid.columns();
    const int rows = grid.rows();
    if (columns < 2 || rows < 2)
        return false;

    // For 3 columns and 4 rows this is 16 band vertices and 2 joining ones, 126 floats.
    vertices.reserve(((columns - 1) * 2 * rows + (columns - 2) * 2) * surfaceVertexFloats);
    const auto append = [&](int c, int r) {
        const float height =
                grid.zMax - grid.zMin > 0 ? std::clamp(grid.nz(c, r), 0.0f, 1.0f) : 0.5f;
        const QColor colour = surfaceColorAt(height);
        vertices.append({ grid.nx(c), grid.ny(r), height, float(colour.red()) / 255.0f,
                          float(colour.green()) / 255.0f, float(colour.blue()) / 255.0f, 1.0f });
    };
    for (int i = 0; i < columns - 1; ++i) {
        for (int j = 0; j < rows; ++j) {
            append(i, j);
            append(i + 1, j);
        }
        // Repeating this band's last vertex and the next one's first makes only triangles without
        // area between them.
        if (i < columns - 2) {
            append(i + 1, rows - 1);
            append(i + 1, 0);
        }
    }
    return true;
}
