#pragma once

#include <QColor>
#include <QList>

struct SurfaceTable;

/// Floats per surface vertex: position (nx, ny, nz) and colour (red, green, blue, alpha).
constexpr int surfaceVertexFloats = 7;

/// The surface colour map: cyan at 0, then green, yellow, orange and red at 1.
QColor surfaceColorAt(float t);

/// Fills vertices with the surface as one triangle strip: one band of two vertices per row for
/// each pair of neighbouring columns, the bands joined by two repeated vertices. Keeps the list's
/// capacity. False when there is nothing to draw.
bool buildSurfaceMesh(const SurfaceTable &table, QList<float> &vertices);
