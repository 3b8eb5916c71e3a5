#pragma once

#include <QPointF>

/// The web-mercator projection of tiled street maps: geographic coordinates in degrees to the
/// pixels of the world map at a zoom level, whose width is 256 pixels times two to the zoom.
namespace WebMercator {

constexpr int tileSize = 256;
/// The projection's square world ends at this latitude, north and south.
constexpr double maxLatitude = 85.0511287798066;

/// A geographic position in degrees.
struct Coordinate
{
    double latitude = 0;
    double longitude = 0;
};

/// Width and height of the world map in pixels.
double worldSize(double zoom);
/// The pixel of the world map at a position; latitudes beyond the projection's are clamped.
QPointF project(Coordinate coordinate, double zoom);
/// The position at a pixel of the world map; x wraps around the world.
Coordinate unproject(QPointF point, double zoom);
/// Metres on the ground per pixel of the world map, at a latitude.
double metresPerPixel(double latitude, double zoom);

}
