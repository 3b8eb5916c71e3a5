#pragma once

#include <optional>

#include <QMatrix4x4>
#include <QPoint>
#include <QVector3D>

struct SurfaceGrid;
struct SurfaceTable;

/// How the surface is seen: turn about the value axis and tilt (elevation - 90), in degrees, and
/// the scale factor.
struct SurfaceView
{
    double rotation = 0;
    double tilt = -30;
    double zoom = 1.0;
};

/// The view transform of the surface, for a point of the unit cube (nx, ny, nz): perspective of
/// 45 degrees seen from (0, 0, 2), the cube centred on the origin with the first row at the back,
/// turned by rotation about the value axis, tilted about the screen's horizontal axis, scaled.
QMatrix4x4 surfacePlotMvp(double zoom, double tilt, double rotation, float aspect);

/// A point of the unit cube in item pixels (x, y) and its depth (z, smaller is nearer).
QVector3D surfacePlotProject(const QMatrix4x4 &mvp, float nx, float ny, float nz, float width,
                             float height);

/// The aspect ratio of an item, 1 when it has no height.
float surfacePlotAspect(float width, float height);

/// The table cell whose grid point projects nearest to (x, y), within radius pixels; of two at
/// the same distance the nearer to the camera. Columns and rows of a completed axis map to 0.
std::optional<QPoint> surfacePlotPick(const SurfaceTable &table, const SurfaceView &view,
                                      float width, float height, int x, int y, float radius);

/// Where the live marker stands: the live axis values as fractions of the header ranges, the
/// surface height there, and the grid cell and blend factors it lies in.
struct SurfaceMarker
{
    float fx = 0;
    float fy = 0;
    float height = 0;
    int c0 = 0;
    int r0 = 0;
    float tx = 0;
    float ty = 0;
};

/// The marker for the live values on a completed grid, or none when either value is NaN or the
/// position is not finite.
std::optional<SurfaceMarker> surfacePlotMarker(const SurfaceGrid &grid, double activeX,
                                               double activeY);
