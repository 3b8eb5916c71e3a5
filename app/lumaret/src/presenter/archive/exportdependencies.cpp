/*
 * Gathers what a list of gauges refers to: image names, font names and, on request, layer ids. One
 * pass over the gauges adds to sets that are not cleared here, so repeated calls build a union and
 * a name used twice is kept once. Layers are recorded by id only; the gauges inside them are not
 * visited.
 */
#include "exportdependencies.h"

#include "constants.pb.h"
#include "messages.pb.h"

std::string ExportDependencies::fontOf(const api::GaugeConfig &gauge)
{
    // The type decides which sub-message counts, so a font left in another one is ignored.
    switch (gauge.type()) {
    case api::Value:
        return gauge.valueconfig().font();
    case api::Text:
        return gauge.textconfig().font();
    case api::Time:
        return gauge.timeconfig().font();
    case api::Status:
        return gauge.statusconfig().font();
    default:
        return {};
    }
}

std::set<std::string> ExportDependencies::collectFonts(const GaugeList &gauges)
{
    std::set<std::string> fonts;
    for (const api::GaugeConfig &gauge : gauges) {
        if (std::string font = fontOf(gauge); !font.empty())
            fonts.insert(std::move(font));
    }
    return fonts;
}

void ExportDependencies::collect(const GaugeList &gauges, bool followLayers)
{
    // An unset protobuf string reads as empty and would otherwise enter the set as a file with no
    // name.
    const auto addImage = [this](const std::string &name) {
        if (!name.empty())
            images.insert(name);
    };
    for (const api::GaugeConfig &gauge : gauges) {
        switch (gauge.type()) {
        case api::Image:
            addImage(gauge.imageconfig().filename());
            break;
        case api::CroppedImage:
            addImage(gauge.croppedimageconfig().filename());
            break;
        case api::MultiImage:
            for (const api::ValueWithFilename &image : gauge.multiimageconfig().images())
                addImage(image.filename());
            break;
        case api::CroppedCircularImage:
            addImage(gauge.croppedcircularimageconfig().filename());
            break;
        case api::LayerGroup:
            // When false, the group adds nothing, not even its ids.
            if (followLayers) {
                for (const api::LayerConfig &layer : gauge.layergroupconfig().layerconfigs())
                    layerIds.insert(layer.layerid());
            }
            break;
        default:
            // A new type with a font needs a case in fontOf alone; one with an image needs its own
            // case here, or its file is silently missed.
            if (std::string font = fontOf(gauge); !font.empty())
                fonts.insert(std::move(font));
            break;
        }
    }
}
