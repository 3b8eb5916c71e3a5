/*
 * Registers the scene and its drawing items with QML at run time, as version 1.0 of one module.
 * QML can create the scene alone; the item classes are registered so that QML knows the type of
 * what gaugeItem() returns.
 */
#include "gaugetypes.h"

#include "bargauge.h"
#include "cameragauge.h"
#include "colourfadegauge.h"
#include "croppedcirculargauge.h"
#include "croppedimagegauge.h"
#include "dialgauge.h"
#include "gaugescene.h"
#include "imagegauge.h"
#include "layergroupgauge.h"
#include "multiimagegauge.h"
#include "statusgauge.h"
#include "textgauge.h"
#include "timegauge.h"
#include "valuegauge.h"

#include <QQmlEngine>

// Has to run before the engine loads QML that imports the module, as the import looks up types
// already registered.
void registerGaugeTypes()
{
    const char *uri = "Tavrel.Gauges";
    qmlRegisterType<GaugeScene>(uri, 1, 0, "GaugeScene");
    // The scene makes the drawing items of its gauges.
    const QString madeByScene = QStringLiteral("Made by a GaugeScene");
    // QML that tries to create one of these gets the text as its error message.
    qmlRegisterUncreatableType<GaugeItem>(uri, 1, 0, "GaugeItem", madeByScene);
    qmlRegisterUncreatableType<BarGauge>(uri, 1, 0, "BarGauge", madeByScene);
    qmlRegisterUncreatableType<CameraGauge>(uri, 1, 0, "CameraGauge", madeByScene);
    qmlRegisterUncreatableType<DialGauge>(uri, 1, 0, "DialGauge", madeByScene);
    qmlRegisterUncreatableType<ImageGauge>(uri, 1, 0, "ImageGauge", madeByScene);
    qmlRegisterUncreatableType<ValueGauge>(uri, 1, 0, "ValueGauge", madeByScene);
    qmlRegisterUncreatableType<TextGauge>(uri, 1, 0, "TextGauge", madeByScene);
    qmlRegisterUncreatableType<TimeGauge>(uri, 1, 0, "TimeGauge", madeByScene);
    qmlRegisterUncreatableType<CroppedImageGauge>(uri, 1, 0, "CroppedImageGauge", madeByScene);
    qmlRegisterUncreatableType<ColourFadeGauge>(uri, 1, 0, "ColourFadeGauge", madeByScene);
    qmlRegisterUncreatableType<MultiImageGauge>(uri, 1, 0, "MultiImageGauge", madeByScene);
    qmlRegisterUncreatableType<StatusGauge>(uri, 1, 0, "StatusGauge", madeByScene);
    // The QML name differs from the class name here; QML code must use CroppedCircularImageGauge.
    qmlRegisterUncreatableType<CroppedCircularGauge>(uri, 1, 0, "CroppedCircularImageGauge",
                                                     madeByScene);
    qmlRegisterUncreatableType<LayerGroupGauge>(uri, 1, 0, "LayerGroupGauge", madeByScene);
}
