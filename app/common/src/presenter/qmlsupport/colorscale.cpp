/*
 * Works out cell colours from numbers with free functions that keep no state. colorScaleColor
 * finds the pair of neighbouring stops around a value, interpolateColor mixes that pair, and
 * linearMap does the arithmetic for each colour component. contrastingTextColor stands apart and
 * picks a text colour for a given background.
 */
#include "colorscale.h"

#include <QtGlobal>

double linearMap(double x0, double x1, double y0, double y1, double x)
{
    // A zero-width range would divide by zero below.
    if (x0 == x1)
        return y0;
    return y0 + (y1 - y0) / (x1 - x0) * (x - x0);
}

QColor interpolateColor(double x0, double x1, const QColor &c0, const QColor &c1, double x)
{
    if (x0 == x1)
        return c0;
    // Rounding can step a hair outside 0 to 1, which would make an extended-range colour.
    const auto component = [&](float y0, float y1) {
        return qBound(0.0f, float(linearMap(x0, x1, y0, y1, x)), 1.0f);
    };
    return QColor::fromRgbF(component(c0.redF(), c1.redF()), component(c0.greenF(), c1.greenF()),
                            component(c0.blueF(), c1.blueF()), 1.0f);
}

QColor colorScaleColor(double maximum, double minimum, const QList<QColor> &stops, double value)
{
    const qsizetype n = stops.size();
    if (n == 0)
        return QColor(QStringLiteral("black"));
    if (n == 1)
        return stops.first();
    // Values under the scale take the first stop, whereas values above it end up black.
    if (value <= minimum)
        return stops.first();
    // n stops bound n - 1 segments. With three stops from 0 to 100 the step is 50, so 75 falls in
    // the second segment, halfway between stops 1 and 2.
    const double step = (maximum - minimum) / double(n - 1);
    for (qsizetype i = 1; i < n; ++i) {
        // minimum + (n - 1) * step can round below the maximum, which would leave the largest
        // value outside every segment.
        const double upper = i == n - 1 ? maximum : minimum + double(i) * step;
        if (value <= upper)
            return interpolateColor(minimum + double(i - 1) * step, upper, stops.at(i - 1),
                                    stops.at(i), value);
    }
    // Reached by a value above the maximum, and by NaN, for which every comparison above is false.
    return QColor(QStringLiteral("black"));
}

QColor contrastingTextColor(const QColor &background, const QColor &lightBackgroundColor,
                            const QColor &darkBackgroundColor)
{
    // The weights add up to 1, so luma stays within 0 to 1 for ordinary colours. Pure green gives
    // 0.7152 and counts as light, pure red gives 0.2126 and counts as dark. Alpha plays no part.
    const double luma = 0.2126 * background.redF() + 0.7152 * background.greenF()
            + 0.0722 * background.blueF();
    return luma >= 0.5 ? lightBackgroundColor : darkBackgroundColor;
}
