/*
 * Works out what a gauge shows from plain numbers, settings and sizes: colours, texts, filled
 * areas, angles and the places of images. Each function depends on its arguments alone, so there
 * is no shared state and no order of calls to keep. For a filled gauge, fillFraction brings a
 * value down to a share from 0 to 1, and fillRect turns such a share into an area. Directions and
 * alignments arrive as plain integers holding the schema's enumeration values, so every switch
 * also settles what an unknown number gives.
 */
#include "gaugerules.h"

#include "constants.pb.h"

#include <algorithm>
#include <cmath>
#include <iterator>

QColor GaugeRules::colour(const QString &text)
{
    const QColor parsed = QColor::fromString(text);
    // Text that does not parse gives opaque black, so callers never receive an invalid colour.
    return parsed.isValid() ? parsed : QColor(Qt::black);
}

QColor GaugeRules::thresholdColour(double value, const QColor &low, double lowThreshold,
                                   const QColor &norm, const QColor &high, double highThreshold)
{
    // Both tests are strict: a value equal to a threshold keeps `norm`, and so does NaN. The low
    // test comes first, so it wins where the thresholds cross: 50 with low 80 and high 20 gives
    // `low`.
    if (value < lowThreshold)
        return low;
    if (value > highThreshold)
        return high;
    return norm;
}

QString GaugeRules::valueText(double value, int decimalPlaces)
{
    return QString::number(value, 'f', std::clamp(decimalPlaces, 0, 15));
}

QString GaugeRules::timeText(double seconds)
{
    if (!std::isfinite(seconds))
        return QStringLiteral("0:00.000");
    // Rounded to whole milliseconds before it is split, so that a carry reaches every part:
    // 59.9996 becomes 60000 and reads 1:00.000, not 0:59.1000. The sign is taken off here and put
    // back as text below.
    const auto milliseconds = static_cast<long long>(std::llround(std::fabs(seconds) * 1000.0));
    const long long minutes = milliseconds / 60000 % 60;
    const long long wholeSeconds = milliseconds / 1000 % 60;
    return QStringLiteral("%1%2:%3.%4")
            .arg(seconds < 0 ? QStringLiteral("-") : QString())
            .arg(minutes)
            .arg(wholeSeconds, 2, 10, QLatin1Char('0'))
            .arg(milliseconds % 1000, 3, 10, QLatin1Char('0'));
}

double GaugeRules::fillFraction(double value, double minValue, double maxValue, bool invert)
{
    double fraction = 0;
    if (maxValue != minValue && !std::isnan(value)) {
        // std::clamp needs its bounds in order, but the division keeps them as given, so a
        // reversed range works: 25 in 100 to 0 gives -75 / -100 = 0.75.
        const double limited = std::clamp(value, std::min(minValue, maxValue),
                                          std::max(minValue, maxValue));
        fraction = (limited - minValue) / (maxValue - minValue);
    }
    // An empty range or NaN comes here as 0, so an inverted gauge is then full.
    return invert ? 1.0 - fraction : fraction;
}

// The area grows towards `direction` from the opposite edge, or from the opposite corner for a
// diagonal: Up at 0.25 of a height of 200 gives y 150 and height 50. The fraction is not limited
// here, so it must already lie within 0 to 1.
QRectF GaugeRules::fillRect(int direction, double fraction, const QSizeF &size)
{
    const double w = size.width();
    const double h = size.height();
    const double fw = fraction * w;
    const double fh = fraction * h;
    switch (direction) {
    case api::Right:
        return { 0, 0, fw, h };
    case api::Left:
        return { w - fw, 0, fw, h };
    case api::Up:
        return { 0, h - fh, w, fh };
    case api::Down:
        return { 0, 0, w, fh };
    case api::UpLeft:
        return { w - fw, h - fh, fw, fh };
    case api::UpRight:
        return { 0, h - fh, fw, fh };
    case api::DownLeft:
        return { w - fw, 0, fw, fh };
    case api::DownRight:
        return { 0, 0, fw, fh };
    default:
        return {};
    }
}

QColor GaugeRules::bandColour(double value, double midLower, double midUpper, const QColor &min,
                              const QColor &mid, const QColor &max)
{
    // Each band includes its lower bound: with 30 and 70, a value of 30 gives `mid` and 70 gives
    // `max`.
    if (value < midLower)
        return min;
    if (value < midUpper)
        return mid;
    return max;
}

namespace {

QColor blend(const QColor &from, const QColor &to, double fraction)
{
    // std::clamp would let NaN through, so it is caught first and counts as 0, which gives `from`.
    const double f = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    const auto mix = [f](float a, float b) { return a + (b - a) * float(f); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
}

}

QColor GaugeRules::fadeColour(double value, double minValue, double midLower, double midUpper,
                              double maxValue, const QColor &min, const QColor &mid,
                              const QColor &max)
{
    // Above the middle band the colour runs from `mid` to `max`: 70 with bounds 60 and 100 is a
    // quarter of the way. If `maxValue` equals `midUpper`, the division gives infinity, which
    // blend limits to 1, so the colour jumps straight to `max`.
    if (value > midUpper)
        return blend(mid, max, (value - midUpper) / (maxValue - midUpper));
    if (value < midLower)
        return blend(min, mid, (value - minValue) / (midLower - minValue));
    return mid;
}

double GaugeRules::mappedAngle(double value, const AnglePoint &first, const AnglePoint &last,
                               const QList<AnglePoint> &points, bool nonLinear)
{
    const auto usable = [](const AnglePoint &p) {
        return std::isfinite(p.value) && std::isfinite(p.angle);
    };
    // A damaged or empty range leaves the gauge at rest, as an empty range leaves a bar empty.
    const double rest = std::isfinite(first.angle) ? first.angle : 0.0;
    if (!usable(first) || !usable(last) || first.value == last.value)
        return rest;
    QList<AnglePoint> all { first, last };
    if (nonLinear)
        std::copy_if(points.cbegin(), points.cend(), std::back_inserter(all), usable);
    // Points may come in any order. The stable sort keeps those of equal value as listed, which
    // makes a step: with 90 and then 120 degrees both at 50, the angle nears 90 from below and is
    // 120 from 50 on.
    std::stable_sort(all.begin(), all.end(),
                     [](const AnglePoint &a, const AnglePoint &b) { return a.value < b.value; });
    if (std::isnan(value) || value <= all.first().value)
        return all.first().angle;
    if (value >= all.last().value)
        return all.last().angle;
    // The two returns above leave a value strictly between the lowest and highest point, so the
    // search finds a point and that point has one before it; without them `above - 1` or `*above`
    // could fall outside the list.
    const auto above = std::find_if(all.cbegin(), all.cend(),
                                    [value](const AnglePoint &p) { return p.value > value; });
    const AnglePoint &high = *above;
    const AnglePoint &low = *(above - 1);
    // Halved so that neither difference overflows across the whole range of a double; lerp
    // keeps the angle finite between angles of opposite sign at the limits.
    const double part = (value / 2 - low.value / 2) / (high.value / 2 - low.value / 2);
    return std::lerp(low.angle, high.angle, std::clamp(part, 0.0, 1.0));
}

QRectF GaugeRules::croppedImagePlace(int direction, const QRectF &uncovered,
                                     const QSizeF &imageSize)
{
    const double iw = imageSize.width();
    const double ih = imageSize.height();
    // Centred on both axes to begin with; a direction then overrides the axes it names, so Up
    // stays centred across and an unknown direction stays centred both ways.
    double x = uncovered.center().x() - iw / 2;
    double y = uncovered.center().y() - ih / 2;
    switch (direction) {
    case api::Left:
    case api::UpLeft:
    case api::DownLeft:
        // The image keeps its full size and lines up with the edge the fill starts from: 30 wide
        // in an area from 60 to 100, Left puts it at 70.
        x = uncovered.right() - iw;
        break;
    case api::Right:
    case api::UpRight:
    case api::DownRight:
        x = uncovered.left();
        break;
    default:
        break;
    }
    switch (direction) {
    case api::Up:
    case api::UpLeft:
    case api::UpRight:
        y = uncovered.bottom() - ih;
        break;
    case api::Down:
    case api::DownLeft:
    case api::DownRight:
        y = uncovered.top();
        break;
    default:
        break;
    }
    return { x, y, iw, ih };
}

QRectF GaugeRules::fittedRect(const QSizeF &pictureSize, const QSizeF &size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return { QPointF(0, 0), pictureSize };
    // Scales up as well as down: 200 by 100 in a square of 100 becomes 100 by 50, placed at y 25.
    const QSizeF fitted = pictureSize.scaled(size, Qt::KeepAspectRatio);
    return { (size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2,
             fitted.width(), fitted.height() };
}

// Unknown numbers fall back to left and top, so the result holds one flag for each axis.
Qt::Alignment GaugeRules::alignment(int horizontal, int vertical)
{
    Qt::Alignment flags;
    switch (horizontal) {
    case api::AlignHCenter:
        flags |= Qt::AlignHCenter;
        break;
    case api::AlignRight:
        flags |= Qt::AlignRight;
        break;
    default:
        flags |= Qt::AlignLeft;
        break;
    }
    switch (vertical) {
    case api::AlignVCenter:
        flags |= Qt::AlignVCenter;
        break;
    case api::AlignBottom:
        flags |= Qt::AlignBottom;
        break;
    default:
        flags |= Qt::AlignTop;
        break;
    }
    return flags;
}
