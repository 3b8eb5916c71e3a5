#pragma once

// The drawing items of the QML module Tavrel.Gauges, declared under their QML names so that the
// module's type information knows them. The scene makes the items of its gauges; QML only reads
// them.

#include "gaugeitem.h"
#include "gaugekinds.h"
#include "gaugescene.h"

#include <QtQml/qqmlregistration.h>

/// Registers the types of the module Tavrel.Gauges (generated from this header).
void qml_register_types_Tavrel_Gauges();

struct GaugeSceneForeign
{
    Q_GADGET
    QML_FOREIGN(GaugeScene)
    QML_NAMED_ELEMENT(GaugeScene)
};

struct GaugeItemForeign
{
    Q_GADGET
    QML_FOREIGN(GaugeItem)
    QML_NAMED_ELEMENT(GaugeItem)
    QML_UNCREATABLE("Made by a GaugeScene")
};

// The item class of each gauge type, under the QML name of its line in LUMARET_GAUGE_KINDS.
#define LUMARET_DECLARE_GAUGE_ITEM(type, Item, qmlName, sizing, sizedBy, fromValue)               \
    struct Item##Foreign                                                                           \
    {                                                                                              \
        Q_GADGET                                                                                   \
        QML_FOREIGN(Item)                                                                          \
        QML_NAMED_ELEMENT(qmlName)                                                                 \
        QML_UNCREATABLE("Made by a GaugeScene")                                                    \
    };
LUMARET_GAUGE_KINDS(LUMARET_DECLARE_GAUGE_ITEM)
#undef LUMARET_DECLARE_GAUGE_ITEM

// The gauge types under the schema's names, which QML compares them by (`GaugeType.Dial`).
namespace GaugeTypeForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(GaugeType)
QML_NAMED_ELEMENT(GaugeType)
}

// How a gauge's size is set, which the editors compare by name (`GaugeSizing.AsImage`).
namespace GaugeSizingForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(GaugeSizing)
QML_NAMED_ELEMENT(GaugeSizing)
}

// The traits of the gauge types, by type (`GaugeKinds.of(GaugeType.Dial).sizing`); one per
// engine, made by the engine.
struct GaugeKindsForeign
{
    Q_GADGET
    QML_FOREIGN(GaugeKinds)
    QML_NAMED_ELEMENT(GaugeKinds)
    QML_SINGLETON
};

// A row of the gauge kinds, as the editors read it.
struct GaugeTraitsForeign
{
    Q_GADGET
    QML_FOREIGN(GaugeTraits)
    QML_VALUE_TYPE(gaugeTraits)
};
