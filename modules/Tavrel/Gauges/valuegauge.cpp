/*
 * Turns the gauge's value into one text piece. The number is formatted to the configured decimal
 * places, while the colour is chosen from the value itself, so rounding in the text does not move
 * a threshold.
 */
#include "valuegauge.h"

#include "gaugeassets.h"
#include "gaugerules.h"
#include "messages.pb.h"

ValueGauge::ValueGauge(GaugeScene *scene, QQuickItem *parent)
    : GaugeItem(api::Value, scene, parent)
{
}

void ValueGauge::draw(QList<Piece> &pieces) const
{
    const api::GaugeConfigValue &config = gauge().valueconfig();
    // The arguments run from low to high with the normal colour in the middle; the three colours
    // share a type, so their order matters.
    const QColor colour = GaugeRules::thresholdColour(
            value(), GaugeRules::colour(QString::fromStdString(config.lowcolour())),
            config.lowcolourthreshold(), GaugeRules::colour(QString::fromStdString(config.colour())),
            GaugeRules::colour(QString::fromStdString(config.highcolour())),
            config.highcolourthreshold());
    pieces.append(text(GaugeRules::valueText(value(), config.decimalplaces()),
                       assets().font(QString::fromStdString(config.font()), config.pixelsize()),
                       colour, GaugeRules::alignment(config.horizalign(), config.vertalign())));
}

#include "moc_valuegauge.cpp"
