#pragma once

// The drawing items of the QML module Tavrel.Gauges, declared under their QML names so that the
// module's type information knows them. The scene makes the items of its gauges; QML only reads
// them.

#include "bargauge.h"
#include "cameragauge.h"
#include "colourfadegauge.h"
#include "croppedcirculargauge.h"
#include "croppedimagegauge.h"
#include "dialgauge.h"
#include "gaugeitem.h"
#include "gaugekinds.h"
#include "gaugescene.h"
#include "imagegauge.h"
#include "layergroupgauge.h"
#include "multiimagegauge.h"
#include "statusgauge.h"
#include "textgauge.h"
#include "timegauge.h"
#include "valuegauge.h"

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

struct BarGaugeForeign
{
    Q_GADGET
    QML_FOREIGN(BarGauge)
    QML_NAMED_ELEMENT(BarGauge)
    QML_UNCREATABLE("Made by a GaugeScene")
};

struct CameraGaugeForeign
{
    Q_GADGET
    QML_FOREIGN(CameraGauge)
    QML_NAMED_ELEMENT(CameraGauge)
    QML_UNCREATABLE("Made by a GaugeScene")
};

struct DialGaugeForeign
{
    Q_GADGET
    QML_FOREIGN(DialGauge)
    QML_NAMED_ELEMENT(DialGauge)
    QML_UNCREATABLE("Made by a GaugeScene")
};

struct ImageGaugeForeign
{
    Q_GADGET
    QML_FOREIGN(ImageGauge)
    QML_NAMED_ELEMENT(ImageGauge)
    QML_UNCREATABLE("Made by a GaugeScene")
};

struct ValueGaugeForeign
{
    Q_GADGET
    QML_FOREIGN(ValueGauge)
    QML_NAMED_ELEMENT(ValueGauge)
    QML_UNCREATABLE("Made by a GaugeScene")
};

struct TextGaugeForeign
{
    Q_GADGET
    QML_FOREIGN(TextGauge)
    QML_NAMED_ELEMENT(TextGauge)
    QML_UNCREATABLE("Made by a GaugeScene")
};

struct TimeGaugeForeign
{
    Q_GADGET
    QML_FOREIGN(TimeGauge)
    QML_NAMED_ELEMENT(TimeGauge)
    QML_UNCREATABLE("Made by a GaugeScene")
};

struct CroppedImageGaugeForeign
{
    Q_GADGET
    QML_FOREIGN(CroppedImageGauge)
    QML_NAMED_ELEMENT(CroppedImageGauge)
    QML_UNCREATABLE("Made by a GaugeScene")
};

struct ColourFadeGaugeForeign
{
    Q_GADGET
    QML_FOREIGN(ColourFadeGauge)
    QML_NAMED_ELEMENT(ColourFadeGauge)
    QML_UNCREATABLE("Made by a GaugeScene")
};

struct MultiImageGaugeForeign
{
    Q_GADGET
    QML_FOREIGN(MultiImageGauge)
    QML_NAMED_ELEMENT(MultiImageGauge)
    QML_UNCREATABLE("Made by a GaugeScene")
};

struct StatusGaugeForeign
{
    Q_GADGET
    QML_FOREIGN(StatusGauge)
    QML_NAMED_ELEMENT(StatusGauge)
    QML_UNCREATABLE("Made by a GaugeScene")
};

struct CroppedCircularGaugeForeign
{
    Q_GADGET
    QML_FOREIGN(CroppedCircularGauge)
    QML_NAMED_ELEMENT(CroppedCircularImageGauge)
    QML_UNCREATABLE("Made by a GaugeScene")
};

struct LayerGroupGaugeForeign
{
    Q_GADGET
    QML_FOREIGN(LayerGroupGauge)
    QML_NAMED_ELEMENT(LayerGroupGauge)
    QML_UNCREATABLE("Made by a GaugeScene")
};

// The gauge types under the schema's names, which QML compares them by (`GaugeType.Dial`).
namespace GaugeTypeForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(GaugeType)
QML_NAMED_ELEMENT(GaugeType)
}
