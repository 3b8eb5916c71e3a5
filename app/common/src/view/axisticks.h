#pragma once

#include <QList>

/// The round major step of one axis: where its first major tick lies and how far apart the
/// major ticks are, in values and in pixels. All zero when no step fits.
struct TickStep
{
    double firstMajorValue = 0;
    double firstMajorPixelOffset = 0;
    double majorStepValue = 0;
    double majorStepPixels = 0;
};

/// The tick positions of one axis; the major pixel positions and values run in parallel.
struct AxisTicks
{
    QList<double> majorTickPixelPositions;
    QList<double> minorTickPixelPositions;
    QList<double> majorTickValues;
};

/// A step of 1, 2, 2.5 or 5 (up to 500) times a power of ten that cuts the range into at most
/// majorDivisions parts, starting at the first multiple at or above minValue.
TickStep computeTickStep(double minValue, double maxValue, double pixelsPerUnit,
                         int majorDivisions);

/// The ticks of an axis spanning pixelLength pixels from pixelStart. With flip the pixels count
/// back from the span's far end, so that values grow upward on a vertical axis.
AxisTicks generateTicks(double pixelStart, double pixelLength, double minValue, double maxValue,
                        int majorDivisions, int minorDivisions, bool flip);
