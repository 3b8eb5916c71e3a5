/*
 * Paints the gauge's whole rectangle in one colour worked out from the value, so a change of value
 * alters the colour and never the shape.
 */
#include "colourfadegauge.h"

#include "gaugerules.h"
#include "messages.pb.h"

ColourFadeGauge::ColourFadeGauge(GaugeScene *scene, QQuickItem *parent)
    : GaugeItem(api::ColourFade, scene, parent)
{
}

void ColourFadeGauge::draw(QList<Piece> &pieces) const
{
    const api::GaugeConfigColourFade &config = gauge().colourfadeconfig();
    // The limits go in as minimum, lower middle, upper middle, maximum, and the colours in the
    // same rising order.
    pieces.append(fill(QRectF(0, 0, width(), height()),
                       GaugeRules::fadeColour(
                               value(), config.minvalue(), config.midlowervalue(),
                               config.miduppervalue(), config.maxvalue(),
                               GaugeRules::colour(QString::fromStdString(config.mincolour())),
                               GaugeRules::colour(QString::fromStdString(config.midcolour())),
                               GaugeRules::colour(QString::fromStdString(config.maxcolour())))));
}

#include "moc_colourfadegauge.cpp"
