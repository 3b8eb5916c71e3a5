#pragma once

// The gauge types in one place. A gauge type that has an item of its own is one line of
// LUMARET_GAUGE_KINDS: the schema's name of the type, the item class that draws it, the class's
// name in QML, how the gauge's size is set (GaugeSizing) with the field of its settings that
// holds what it is sized by, and whether it is drawn from a channel's value. From that line come
// the type's name in the enumeration GaugeType, its row in gaugeKinds, from which the scene makes
// the item and the editors read its traits (`GaugeKinds.of(type)` in QML), and the class's
// declaration in the module Tavrel.Gauges (gaugetypes.h; moc expands the list as the compiler
// does).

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
#include <QString>

// Every gauge type that has an item of its own; the scene draws any other as an empty frame.
// The sizing field is a path under the gauge ("" where nothing sizes it): an image's file name,
// or the list whose images (their "fileName") or layers (their "layerId") the largest is taken of.
#define LUMARET_GAUGE_KINDS(KIND)                                                                  \
    KIND(Bar, BarGauge, BarGauge, Free, "", true)                                                  \
    KIND(Camera, CameraGauge, CameraGauge, Free, "", false)                                        \
    KIND(Dial, DialGauge, DialGauge, AsImage, "dialConfig.fileName", true)                         \
    KIND(Image, ImageGauge, ImageGauge, ToImage, "imageConfig.fileName", false)                    \
    KIND(Value, ValueGauge, ValueGauge, Free, "", true)                                            \
    KIND(Text, TextGauge, TextGauge, Free, "", false)                                              \
    KIND(Time, TimeGauge, TimeGauge, Free, "", true)                                               \
    KIND(CroppedImage, CroppedImageGauge, CroppedImageGauge, Free, "", true)                       \
    KIND(ColourFade, ColourFadeGauge, ColourFadeGauge, Free, "", true)                             \
    KIND(MultiImage, MultiImageGauge, MultiImageGauge, ToLargestImage, "multiImageConfig.images",  \
         true)                                                                                     \
    KIND(Status, StatusGauge, StatusGauge, Free, "", true)                                         \
    KIND(CroppedCircularImage, CroppedCircularGauge, CroppedCircularImageGauge, AsImage,           \
         "croppedCircularImageConfig.fileName", true)                                              \
    KIND(LayerGroup, LayerGroupGauge, LayerGroupGauge, ToLargestLayer,                             \
         "layerGroupConfig.layerConfigs", false)

/// How a gauge's size is set in the editors.
namespace GaugeSizing {
Q_NAMESPACE

enum Sizing {
    /// By dragging its edges.
    Free,
    /// As large as its image: no edges to drag; choosing the image sets the size.
    AsImage,
    /// By its edges, or by its menu to the size of its image.
    ToImage,
    /// By its edges, or by its menu to the largest width and height among its images.
    ToLargestImage,
    /// By its edges, or by its menu to the largest width and height among its layers.
    ToLargestLayer,
};
Q_ENUM_NS(Sizing)

}

/// The gauge types under the schema's names, for QML (`GaugeType.Dial`): each value is taken from
/// the schema, so the numbers cannot drift from what the configuration stores.
namespace GaugeType {
Q_NAMESPACE

#define LUMARET_GAUGE_TYPE_NAME(type, Item, qmlName, sizing, sizedBy, fromValue) type = api::type,
enum Type {
    NoGauge = api::NoGauge,
    LUMARET_GAUGE_KINDS(LUMARET_GAUGE_TYPE_NAME)
};
#undef LUMARET_GAUGE_TYPE_NAME
Q_ENUM_NS(Type)

}

/// A gauge type the scenes draw: the schema's type, the name under which Tavrel.Gauges declares
/// the item class that draws it, how the scene makes that item, and its traits in the editors.
struct GaugeKind
{
    int type;
    const char *qmlName;
    GaugeItem *(*make)(GaugeScene *scene, QQuickItem *parent);
    GaugeSizing::Sizing sizing;
    /// The path under the gauge of the field it is sized by; empty for a type sized freely.
    const char *sizedBy;
    /// Drawn from a channel's value, which the editors' test slider moves.
    bool fromValue;

    template <class Item>
    static constexpr GaugeKind of(GaugeType::Type type, const char *qmlName,
                                  GaugeSizing::Sizing sizing, const char *sizedBy, bool fromValue)
    {
        return { type, qmlName,
                 [](GaugeScene *scene, QQuickItem *parent) -> GaugeItem * {
                     return new Item(scene, parent);
                 },
                 sizing, sizedBy, fromValue };
    }
};

/// The row of each line of LUMARET_GAUGE_KINDS.
#define LUMARET_GAUGE_KIND_ROW(type, Item, qmlName, sizing, sizedBy, fromValue)                    \
    GaugeKind::of<Item>(GaugeType::type, #qmlName, GaugeSizing::sizing, sizedBy, fromValue),
inline constexpr GaugeKind gaugeKinds[] = { LUMARET_GAUGE_KINDS(LUMARET_GAUGE_KIND_ROW) };
#undef LUMARET_GAUGE_KIND_ROW

/// The row of a gauge type, or null for a type that no item of its own draws.
inline const GaugeKind *gaugeKind(int type)
{
    const auto found = std::find_if(std::begin(gaugeKinds), std::end(gaugeKinds),
                                    [type](const GaugeKind &kind) { return kind.type == type; });
    return found != std::end(gaugeKinds) ? found : nullptr;
}

/// A gauge type's traits in the editors, as QML reads a row of gaugeKinds (`GaugeKinds.of`): how
/// its size is set, the field under the gauge it is sized by, and whether it is drawn from a
/// value. A type no row has is sized freely and drawn from nothing.
class GaugeTraits
{
    Q_GADGET
    Q_PROPERTY(GaugeSizing::Sizing sizing MEMBER sizing)
    Q_PROPERTY(QString sizedBy MEMBER sizedBy)
    Q_PROPERTY(bool fromValue MEMBER fromValue)

public:
    GaugeSizing::Sizing sizing = GaugeSizing::Free;
    QString sizedBy;
    bool fromValue = false;
};

/// The rows of gaugeKinds for QML, where the editors ask a gauge type's traits.
class GaugeKinds : public QObject
{
    Q_OBJECT

public:
    explicit GaugeKinds(QObject *parent = nullptr) : QObject(parent) { }

    /// The traits of a gauge type, by the schema's number.
    Q_INVOKABLE GaugeTraits of(int type) const
    {
        GaugeTraits traits;
        if (const GaugeKind *kind = gaugeKind(type)) {
            traits.sizing = kind->sizing;
            traits.sizedBy = QLatin1String(kind->sizedBy);
            traits.fromValue = kind->fromValue;
        }
        return traits;
    }
};
