/*
 * Turns the gauge's value into one text piece, using the same value twice: for the formatted time
 * and for the choice between the low, normal and high colours.
 */
#include "timegauge.h"

#include "gaugeassets.h"
#include "gaugerules.h"
#include "messages.pb.h"

TimeGauge::TimeGauge(GaugeScene *scene, QQuickItem *parent) : GaugeItem(api::Time, scene, parent)
{
}

void TimeGauge::draw(QList<Piece> &pieces) const
{
    const api::GaugeConfigTime &config = gauge().timeconfig();
    // The normal colour sits between the two colour and threshold pairs; a swap of colours would
    // still compile.
    const QColor colour = GaugeRules::thresholdColour(
            value(), GaugeRules::colour(QString::fromStdString(config.lowcolour())),
            config.lowcolourthreshold(), GaugeRules::colour(QString::fromStdString(config.colour())),
            GaugeRules::colour(QString::fromStdString(config.highcolour())),
            config.highcolourthreshold());
    pieces.append(text(GaugeRules::timeText(value()),
                       assets().font(QString::fromStdString(config.font()), config.pixelsize()),
                       colour, GaugeRules::alignment(config.horizalign(), config.vertalign())));
}

#include "moc_timegauge.cpp"
