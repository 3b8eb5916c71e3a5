/*
 * Converts between degrees and world-map pixels in closed form, all scaled by the map's width at
 * the zoom.
 */
#include "webmercator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace WebMercator {

namespace {

// The equatorial radius the projection's tiles are drawn for.
constexpr double earthRadiusM = 6378137.0;

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

}

double worldSize(double zoom)
{
    return tileSize * std::exp2(zoom);
}

QPointF project(Coordinate coordinate, double zoom)
{
    const double size = worldSize(zoom);
    // The clamp keeps y on the map, since the poles lie at infinity; at zoom 0, position (0, 0)
    // gives pixel (128, 128).
    const double latitude = radians(std::clamp(coordinate.latitude, -maxLatitude, maxLatitude));
    const double x = (coordinate.longitude + 180.0) / 360.0 * size;
    const double y = (1.0 - std::asinh(std::tan(latitude)) / std::numbers::pi) / 2.0 * size;
    return { x, y };
}

Coordinate unproject(QPointF point, double zoom)
{
    const double size = worldSize(zoom);
    // fmod keeps the sign, hence the correction below: at zoom 0, x = -64 gives -90, then 270, and
    // so longitude 90.
    double longitude = std::fmod(point.x() / size * 360.0, 360.0);
    if (longitude < 0)
        longitude += 360.0;
    const double mercator = std::numbers::pi * (1.0 - 2.0 * point.y() / size);
    const double latitude = std::atan(std::sinh(mercator)) * 180.0 / std::numbers::pi;
    return { std::clamp(latitude, -maxLatitude, maxLatitude), longitude - 180.0 };
}

double metresPerPixel(double latitude, double zoom)
{
    return 2.0 * std::numbers::pi * earthRadiusM * std::cos(radians(latitude)) / worldSize(zoom);
}

}
