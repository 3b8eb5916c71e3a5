/*
 * Turns the gauge's value into a single filled rectangle. The value sets how far the bar reaches
 * and, for a multi-coloured gauge, its colour too.
 */
#include "bargauge.h"

#include "gaugerules.h"
#include "messages.pb.h"

BarGauge::BarGauge(GaugeScene *scene, QQuickItem *parent) : GaugeItem(api::Bar, scene, parent)
{
}

void BarGauge::draw(QList<Piece> &pieces) const
{
    const api::GaugeConfigBar &config = gauge().barconfig();
    const double fraction = GaugeRules::fillFraction(value(), config.minvalue(), config.maxvalue(),
                                                     config.invert());
    // The bands are given the value itself, not the fraction, so inverting the bar changes its
    // extent but leaves its colour. The three band colours are read for MultiColour; any other
    // type takes the single colour.
    const QColor colour = config.colourtype() == api::MultiColour
            ? GaugeRules::bandColour(value(), config.midlowervalue(), config.miduppervalue(),
                                     GaugeRules::colour(QString::fromStdString(config.mincolour())),
                                     GaugeRules::colour(QString::fromStdString(config.midcolour())),
                                     GaugeRules::colour(QString::fromStdString(config.maxcolour())))
            : GaugeRules::colour(QString::fromStdString(config.colour()));
    pieces.append(fill(GaugeRules::fillRect(config.direction(), fraction, size()), colour));
}

#include "moc_bargauge.cpp"
