/*
 * Turns the text configuration into a single text piece. The gauge's value is not read, so what
 * shows depends on the configuration alone, with the font taken from the assets by name and pixel
 * size.
 */
#include "textgauge.h"

#include "gaugeassets.h"
#include "gaugerules.h"
#include "messages.pb.h"

TextGauge::TextGauge(GaugeScene *scene, QQuickItem *parent) : GaugeItem(api::Text, scene, parent)
{
}

void TextGauge::draw(QList<Piece> &pieces) const
{
    const api::GaugeConfigText &config = gauge().textconfig();
    pieces.append(text(QString::fromStdString(config.text()),
                       assets().font(QString::fromStdString(config.font()), config.pixelsize()),
                       GaugeRules::colour(QString::fromStdString(config.colour())),
                       GaugeRules::alignment(config.horizalign(), config.vertalign())));
}

#include "moc_textgauge.cpp"
