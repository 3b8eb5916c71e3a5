#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <Qt>

/// What the display makes of a gauge's fields: colours, texts, fill fractions, angles and the
/// places of pictures. Pure functions, so that the drawing items and their tests share them.
class GaugeRules
{
public:
    /// One point of a value-to-angle mapping.
    struct AnglePoint
    {
        double value = 0;
        double angle = 0;
    };

    /// "#RRGGBB" or "#AARRGGBB"; an empty or unreadable text is black.
    static QColor colour(const QString &text);

    /// `norm` between the thresholds, `low` below the low one, otherwise `high` above the high
    /// one.
    static QColor thresholdColour(double value, const QColor &low, double lowThreshold,
                                  const QColor &norm, const QColor &high, double highThreshold);

    /// The value with that many digits after the point.
    static QString valueText(double value, int decimalPlaces);

    /// "1:15.500" for 75.5 s: minutes within the hour, seconds and milliseconds, with a minus
    /// sign before a negative value.
    static QString timeText(double seconds);

    /// The part of a bar that is filled, 0 to 1 (0 for an empty range or a value that is no
    /// number; the complement when inverted).
    static double fillFraction(double value, double minValue, double maxValue, bool invert);

    /// The rectangle a bar of that fraction covers in a gauge of `size`; `direction` is a
    /// GaugeDirection.
    static QRectF fillRect(int direction, double fraction, const QSizeF &size);

    /// A multi-colour bar's colour, from the unlimited value.
    static QColor bandColour(double value, double midLower, double midUpper, const QColor &min,
                             const QColor &mid, const QColor &max);

    /// The colour of a colour fade gauge.
    static QColor fadeColour(double value, double minValue, double midLower, double midUpper,
                             double maxValue, const QColor &min, const QColor &mid,
                             const QColor &max);

    /// The angle the mapping gives the value: the end points, and the further points when
    /// `nonLinear`, sorted by value; flat beyond the outermost points, linear between. End
    /// points that are not finite or span no range give the first angle; such further points are
    /// left out.
    static double mappedAngle(double value, const AnglePoint &first, const AnglePoint &last,
                              const QList<AnglePoint> &points, bool nonLinear);

    /// Where a cropped image of `imageSize` stands: inside the uncovered rectangle, against the
    /// edge the bar grows from.
    static QRectF croppedImagePlace(int direction, const QRectF &uncovered,
                                    const QSizeF &imageSize);

    /// A picture of `pictureSize` fitted into `size` with its aspect ratio kept, centred; its own
    /// size when either side of `size` is 0.
    static QRectF fittedRect(const QSizeF &pictureSize, const QSizeF &size);

    /// The alignment flags of a GaugeHAlignment and a GaugeVAlignment; none aligns like left and
    /// top.
    static Qt::Alignment alignment(int horizontal, int vertical);
};
