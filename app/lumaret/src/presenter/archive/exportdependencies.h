#pragma once

#include <set>
#include <string>

namespace google::protobuf {
template<typename Element>
class RepeatedPtrField;
}

namespace api {
class GaugeConfig;
}

using GaugeList = google::protobuf::RepeatedPtrField<api::GaugeConfig>;

/// What a list of gauges needs besides itself: the image and font files it names and the layers
/// its layer groups show. Each name and id is held once, names in byte order.
struct ExportDependencies
{
    std::set<std::string> images;
    std::set<std::string> fonts;
    std::set<int> layerIds;

    /// Adds what these gauges use; layer groups add their layers only when followLayers is set.
    void collect(const GaugeList &gauges, bool followLayers = true);

    /// The font a gauge shows its text in, by its type; empty for a gauge without text.
    static std::string fontOf(const api::GaugeConfig &gauge);
    /// The font names of a gauge list, the empty name left out.
    static std::set<std::string> collectFonts(const GaugeList &gauges);
};
