/*
 * Shows one layer of the document inside a gauge through a nested GaugeScene parented to it.
 * refresh() chooses the layer and creates, updates or deletes the nested scene, and redraw() hands
 * the outer scene's folders on before the nested gauges are redrawn. Without a matching layer
 * m_layer is null and redraw() does only the base class's work.
 */
#include "layergroupgauge.h"

#include "configroot.h"
#include "gaugescene.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"

#include <algorithm>

LayerGroupGauge::LayerGroupGauge(GaugeScene *scene, QQuickItem *parent)
    : GaugeItem(api::LayerGroup, scene, parent)
{
    setClip(true);
}

void LayerGroupGauge::gaugeUpdated()
{
    refresh();
}

void LayerGroupGauge::redraw()
{
    GaugeItem::redraw();
    if (m_layer) {
        m_layer->setImageFolders(scene()->imageFolders());
        m_layer->setFontFolder(scene()->fontFolder());
        m_layer->redrawGauges();
    }
}

void LayerGroupGauge::refresh()
{
    int layerIndex = -1;
    const api::Layer *layer = nullptr;
    // A root holding another type of message gives null here, which ends like a missing layer: the
    // nested scene is deleted.
    const auto *document = scene()->root()
            ? dynamic_cast<const api::DashFunctionConfig *>(scene()->root()->message())
            : nullptr;
    if (document) {
        const auto &entries = gauge().layergroupconfig().layerconfigs();
        const auto marked = std::find_if(entries.cbegin(), entries.cend(),
                                         [](const api::LayerConfig &e) { return e.isdefaultlayer(); });
        if (marked != entries.cend()) {
            const auto &layers = document->screens().layers();
            for (int i = 0; i < layers.size() && !layer; ++i) {
                if (layers.Get(i).layerid() == marked->layerid()) {
                    layerIndex = i;
                    layer = &layers.Get(i);
                }
            }
        }
    }
    if (!layer) {
        delete m_layer;
        m_layer = nullptr;
        return;
    }
    if (!m_layer) {
        m_layer = new GaugeScene(this);
        // Without this a group whose default is the layer it lies in would nest scenes without
        // end.
        m_layer->setShowsLayerGroups(false);
        m_layer->setRoot(scene()->root());
    }
    m_layer->setImageFolders(scene()->imageFolders());
    m_layer->setFontFolder(scene()->fontFolder());
    m_layer->setSize(QSizeF(layer->width(), layer->height()));
    m_layer->setAreaWidth(int(layer->width()));
    m_layer->setAreaHeight(int(layer->height()));
    // The path goes by position, not identifier: with layers 4, 7 and 9 and 7 marked, it is
    // "screens.layers[1].gaugeConfigs", so it goes stale when layers move until refresh() runs
    // again.
    m_layer->setPath(QStringLiteral("screens.layers[%1].gaugeConfigs").arg(layerIndex));
}

#include "moc_layergroupgauge.cpp"
