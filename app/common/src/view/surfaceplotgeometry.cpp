/*
 * Maps points of the unit cube that holds the surface to item pixels, and works back from pixels
 * or live axis values to table cells. Picking projects every grid point through the view matrix
 * that the renderer also builds on, so a hit agrees with the picture. The marker needs no
 * projection, as it works in header fractions and grid indices. The functions keep no state
 * between calls.
 */
#include "surfaceplotgeometry.h"

#include "surfacetable.h"

#include <algorithm>
#include <cmath>

#include <QVector4D>

// The model steps act on a point in the reverse order of the calls: y is mirrored first, then the
// cube is centred, turned, tilted and scaled. So ny = 0 becomes -1, then 1, then 0.5, which a
// negative tilt swings away from the eye.
QMatrix4x4 surfacePlotMvp(double zoom, double tilt, double rotation, float aspect)
{
    QMatrix4x4 projection;
    projection.perspective(45.0f, aspect, 0.001f, 10.0f);
    QMatrix4x4 camera;
    camera.lookAt(QVector3D(0, 0, 2), QVector3D(0, 0, 0), QVector3D(0, 1, 0));
    QMatrix4x4 model;
    model.scale(float(zoom));
    model.rotate(float(tilt), 1, 0, 0);
    model.rotate(float(rotation), 0, 0, 1);
    model.translate(-0.5f, -0.5f, -0.5f);
    model.scale(1, -1, 1);
    model.translate(0, -1, 0);
    return projection * camera * model;
}

QVector3D surfacePlotProject(const QMatrix4x4 &mvp, float nx, float ny, float nz, float width,
                             float height)
{
    const QVector4D clip = mvp.map(QVector4D(nx, ny, nz, 1));
    float x = clip.x();
    float y = clip.y();
    float z = clip.z();
    // At zoom 3 the cube's corners reach about 2.6 from the origin, past the eye at 2, so w can
    // come near zero; such a point keeps its undivided coordinates.
    if (std::abs(clip.w()) > 0.00001f) {
        x /= clip.w();
        y /= clip.w();
        z /= clip.w();
    }
    return QVector3D((x + 1) * 0.5f * width, (1 - y) * 0.5f * height, z);
}

float surfacePlotAspect(float width, float height)
{
    return height > 0 ? width / height : 1.0f;
}

std::optional<QPoint> surfacePlotPick(const SurfaceTable &table, const SurfaceView &view,
                                      float width, float height, int x, int y, float radius)
{
    if (!table.hasData)
        return std::nullopt;
    const SurfaceGrid grid(table);
    const QMatrix4x4 mvp =
            surfacePlotMvp(view.zoom, view.tilt, view.rotation, surfacePlotAspect(width, height));
    // Without the lower limit a radius of -5 would square to the same reach as 5.
    const float reach = std::max(radius, 0.0f);
    const float reachSquared = reach * reach;

    std::optional<QPoint> best;
    float bestDistance = 0;
    float bestDepth = 0;
    for (int c = 0; c < grid.columns(); ++c) {
        for (int r = 0; r < grid.rows(); ++r) {
            const QVector3D p =
                    surfacePlotProject(mvp, grid.nx(c), grid.ny(r), grid.nz(c, r), width, height);
            const float dx = p.x() - float(x);
            const float dy = p.y() - float(y);
            const float distance = dx * dx + dy * dy;
            if (distance > reachSquared)
                continue;
            bool better = !best || distance < bestDistance;
            if (!better) {
                // Points that project onto one pixel: the one nearer the camera wins.
                const float a = distance + 1;
                // The added 1 keeps the relative comparison usable when a distance is zero.
                const float b = bestDistance + 1;
                better = std::abs(a - b) * 100000.0f <= std::min(std::abs(a), std::abs(b)) &&
                        p.z() < bestDepth;
            }
            if (better) {
                best = QPoint(grid.tableColumn(c), grid.tableRow(r));
                bestDistance = distance;
                bestDepth = p.z();
            }
        }
    }
    return best;
}

namespace {

// Where a live value lies between the first and last header value, 0..1; a table with a single
// breakpoint, or equal first and last ones, puts it in the middle.
float fractionOf(double value, const QList<float> &headers, int ownCount)
{
    if (ownCount < 2)
        return 0.5f;
    const double first = headers.first();
    const double last = headers.last();
    if (last == first)
        return 0.5f;
    // Descending headers work too, as both differences are negative: 25 between 100 and 0 gives
    // -75 / -100 = 0.75.
    return float(std::clamp((value - first) / (last - first), 0.0, 1.0));
}

} // namespace

std::optional<SurfaceMarker> surfacePlotMarker(const SurfaceGrid &grid, double activeX,
                                               double activeY)
{
    if (std::isnan(activeX) || std::isnan(activeY) || grid.columns() < 2 || grid.rows() < 2)
        return std::nullopt;
    SurfaceMarker marker;
    marker.fx = fractionOf(activeX, grid.columnValues, grid.ownColumns);
    marker.fy = fractionOf(activeY, grid.rowValues, grid.ownRows);
    // This has to come before the conversions to int below, which are undefined for NaN.
    if (!std::isfinite(marker.fx) || !std::isfinite(marker.fy))
        return std::nullopt;

    const float x = float(grid.columns() - 1) * marker.fx;
    const float y = float(grid.rows() - 1) * marker.fy;
    // Stopping one short of the last index keeps c0 + 1 a valid column. With 5 columns, fx = 1
    // gives x = 4, c0 = 3 and tx = 1, while fx = 0.625 gives 2.5, 2 and 0.5.
    marker.c0 = std::clamp(int(x), 0, grid.columns() - 2);
    marker.r0 = std::clamp(int(y), 0, grid.rows() - 2);
    marker.tx = std::clamp(x - float(marker.c0), 0.0f, 1.0f);
    marker.ty = std::clamp(y - float(marker.r0), 0.0f, 1.0f);

    const float range = grid.zMax - grid.zMin;
    if (range > 0) {
        const auto v = [&](int c, int r) { return grid.cellValues.at(c).at(r); };
        const float blend = (1 - marker.tx) * (1 - marker.ty) * v(marker.c0, marker.r0) +
                marker.tx * (1 - marker.ty) * v(marker.c0 + 1, marker.r0) +
                (1 - marker.tx) * marker.ty * v(marker.c0, marker.r0 + 1) +
                marker.tx * marker.ty * v(marker.c0 + 1, marker.r0 + 1);
        marker.height = std::clamp((blend - grid.zMin) / range, 0.0f, 1.0f);
    } else {
        // A flat table normally has a range of 1 from updateRange and so a height of 0. This
        // branch serves, for one, flat cells of 1e9, where a float loses the added 1.
        marker.height = 0.5f;
    }
    if (!std::isfinite(marker.height))
        return std::nullopt;
    return marker;
}
