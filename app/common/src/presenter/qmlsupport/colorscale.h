#pragma once

#include <QColor>
#include <QList>

// Colours on a colour scale, for the cells of calibration tables.

/// y0 + (y1 - y0) / (x1 - x0) * (x - x0); y0 when x0 equals x1.
double linearMap(double x0, double x1, double y0, double y1, double x);

/// The opaque colour at x between c0 at x0 and c1 at x1; c0 when x0 equals x1.
QColor interpolateColor(double x0, double x1, const QColor &c0, const QColor &c1, double x);

/// The colour of value on a scale whose stops are spread evenly from minimum to maximum; black
/// without stops or above the maximum.
QColor colorScaleColor(double maximum, double minimum, const QList<QColor> &stops, double value);

/// lightBackgroundColor when the background's luma is 0.5 or more, else darkBackgroundColor.
QColor contrastingTextColor(const QColor &background, const QColor &lightBackgroundColor,
                            const QColor &darkBackgroundColor);
