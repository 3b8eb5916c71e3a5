#pragma once

// The gauge types in one place. A gauge type that has an item of its own is one line of
// LUMARET_GAUGE_KINDS: the schema's name of the type, the item class that draws it and the class's
// name in QML. From that line come the type's name in the enumeration GaugeType, its row in
// gaugeKinds, from which the scene makes the item, and the class's declaration in the module
// Tavrel.Gauges (gaugetypes.h; moc expands the list as the compiler does).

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

// Every gauge type that has an item of its own; the scene draws any other as an empty frame.
#define LUMARET_GAUGE_KINDS(KIND)                                                                  \
    KIND(Bar, BarGauge, BarGauge)                                                                  \
    KIND(Camera, CameraGauge, CameraGauge)                                                         \
    KIND(Dial, DialGauge, DialGauge)                                                               \
    KIND(Image, ImageGauge, ImageGauge)                                                            \
    KIND(Value, ValueGauge, ValueGauge)                                                            \
    KIND(Text, TextGauge, TextGauge)                                                               \
    KIND(Time, TimeGauge, TimeGauge)                                                               \
    KIND(CroppedImage, CroppedImageGauge, CroppedImageGauge)                                       \
    KIND(ColourFade, ColourFadeGauge, ColourFadeGauge)                                             \
    KIND(MultiImage, MultiImageGauge, MultiImageGauge)                                             \
    KIND(Status, StatusGauge, StatusGauge)                                                         \
    KIND(CroppedCircularImage, CroppedCircularGauge, CroppedCircularImageGauge)                    \
    KIND(LayerGroup, LayerGroupGauge, LayerGroupGauge)

/// The gauge types under the schema's names, for QML (`GaugeType.Dial`): each value is taken from
/// the schema, so the numbers cannot drift from what the configuration stores.
namespace GaugeType {
Q_NAMESPACE

#define LUMARET_GAUGE_TYPE_NAME(type, Item, qmlName) type = api::type,
enum Type {
    NoGauge = api::NoGauge,
    LUMARET_GAUGE_KINDS(LUMARET_GAUGE_TYPE_NAME)
};
#undef LUMARET_GAUGE_TYPE_NAME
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

/// The row of each line of LUMARET_GAUGE_KINDS.
#define LUMARET_GAUGE_KIND_ROW(type, Item, qmlName) GaugeKind::of<Item>(GaugeType::type, #qmlName),
inline constexpr GaugeKind gaugeKinds[] = { LUMARET_GAUGE_KINDS(LUMARET_GAUGE_KIND_ROW) };
#undef LUMARET_GAUGE_KIND_ROW

/// The row of a gauge type, or null for a type that no item of its own draws.
inline const GaugeKind *gaugeKind(int type)
{
    const auto found = std::find_if(std::begin(gaugeKinds), std::end(gaugeKinds),
                                    [type](const GaugeKind &kind) { return kind.type == type; });
    return found != std::end(gaugeKinds) ? found : nullptr;
}
