/*
 * Looks the value up among the configured texts and appends two pieces for the match, a background
 * and a text, whose font and alignment are common to the entries. Without an exact match it
 * appends neither.
 */
#include "statusgauge.h"

#include "gaugeassets.h"
#include "gaugerules.h"
#include "messages.pb.h"

StatusGauge::StatusGauge(GaugeScene *scene, QQuickItem *parent)
    : GaugeItem(api::Status, scene, parent)
{
}

void StatusGauge::draw(QList<Piece> &pieces) const
{
    const api::GaugeConfigStatus &config = gauge().statusconfig();
    for (const api::StatusText &entry : config.texts()) {
        if (entry.value() != value())
            continue;
        // The fill goes into the list ahead of the text, which it would cover if painted after it.
        pieces.append(fill(QRectF(0, 0, width(), height()),
                           GaugeRules::colour(QString::fromStdString(entry.backgroundcolour()))));
        pieces.append(text(QString::fromStdString(entry.text()),
                           assets().font(QString::fromStdString(config.font()), config.pixelsize()),
                           GaugeRules::colour(QString::fromStdString(entry.textcolour())),
                           GaugeRules::alignment(config.horizalign(), config.vertalign())));
        return;
    }
}

#include "moc_statusgauge.cpp"
