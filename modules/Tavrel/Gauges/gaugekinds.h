#pragma once

// The gauge types in one place: their names for QML and, for each, the item class that draws it.
// A new gauge type is a name in the enumeration and a row in the table, beside its item class, and
// the class's declaration in gaugetypes.h.

#include "bargauge.h"
#include "cameragauge.h"
#include "colourfadegauge.h"
#include "constants.pb.h"
#include "croppedcirculargauge.h"
#include "croppedimagegauge.h"
#include "dialgauge.h"
#include "imagegauge.h"
#include "layergroupgauge.h"
#include "multiimagegauge.h"
#include "statusgauge.h"
#include "textgauge.h"
#include "timegauge.h"
#include "valuegauge.h"

#include <algorithm>
#include <iterator>

#include <QObject>

/// The gauge types under the schema's names, for QML (`GaugeType.Dial`): each value is taken from
/// the schema, so the numbers cannot drift from what the configuration stores.
namespace GaugeType {
Q_NAMESPACE

enum Type {
    NoGauge = api::NoGauge,
    Bar = api::Bar,
    Camera = api::Camera,
    Dial = api::Dial,
    Image = api::Image,
    Value = api::Value,
    Text = api::Text,
    Time = api::Time,
    CroppedImage = api::CroppedImage,
    ColourFade = api::ColourFade,
    MultiImage = api::MultiImage,
    Status = api::Status,
    CroppedCircularImage = api::CroppedCircularImage,
    LayerGroup = api::LayerGroup,
};
Q_ENUM_NS(Type)

}

/// A gauge type the scenes draw: the schema's type, the name under which Tavrel.Gauges declares
/// the item class that draws it, and how the scene makes that item.
struct GaugeKind
{
    int type;
    const char *qmlName;
    GaugeItem *(*make)(GaugeScene *scene, QQuickItem *parent);

    template <class Item>
    static constexpr GaugeKind of(GaugeType::Type type, const char *qmlName)
    {
        return { type, qmlName,
                 [](GaugeScene *scene, QQuickItem *parent) -> GaugeItem * {
                     return new Item(scene, parent);
                 } };
    }
};

/// Every gauge type that has an item of its own; the scene draws any other as an empty frame.
inline constexpr GaugeKind gaugeKinds[] = {
    GaugeKind::of<BarGauge>(GaugeType::Bar, "BarGauge"),
    GaugeKind::of<CameraGauge>(GaugeType::Camera, "CameraGauge"),
    GaugeKind::of<DialGauge>(GaugeType::Dial, "DialGauge"),
    GaugeKind::of<ImageGauge>(GaugeType::Image, "ImageGauge"),
    GaugeKind::of<ValueGauge>(GaugeType::Value, "ValueGauge"),
    GaugeKind::of<TextGauge>(GaugeType::Text, "TextGauge"),
    GaugeKind::of<TimeGauge>(GaugeType::Time, "TimeGauge"),
    GaugeKind::of<CroppedImageGauge>(GaugeType::CroppedImage, "CroppedImageGauge"),
    GaugeKind::of<ColourFadeGauge>(GaugeType::ColourFade, "ColourFadeGauge"),
    GaugeKind::of<MultiImageGauge>(GaugeType::MultiImage, "MultiImageGauge"),
    GaugeKind::of<StatusGauge>(GaugeType::Status, "StatusGauge"),
    GaugeKind::of<CroppedCircularGauge>(GaugeType::CroppedCircularImage, "CroppedCircularImageGauge"),
    GaugeKind::of<LayerGroupGauge>(GaugeType::LayerGroup, "LayerGroupGauge"),
};

/// The row of a gauge type, or null for a type that no item of its own draws.
inline const GaugeKind *gaugeKind(int type)
{
    const auto found = std::find_if(std::begin(gaugeKinds), std::end(gaugeKinds),
                                    [type](const GaugeKind &kind) { return kind.type == type; });
    return found != std::end(gaugeKinds) ? found : nullptr;
}
