#pragma once

// The native types of the QML module ColorPicker 1.0, declared under their QML names so that the
// module's type information knows them; its QML files come from qrc:/modules/ColorPicker.

#include "colorhistorymodel.h"
#include "colorpickerbackend.h"
#include "colorwheel.h"
#include "textfielddoublevalidator.h"

#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

/// Registers the types of the module ColorPicker (generated from this header).
void qml_register_types_ColorPicker();

struct ColorPickerBackendForeign
{
    Q_GADGET
    QML_FOREIGN(ColorPickerBackend)
    QML_NAMED_ELEMENT(ColorPickerBackend)
};

struct ColorWheelForeign
{
    Q_GADGET
    QML_FOREIGN(ColorWheel)
    QML_NAMED_ELEMENT(ColorWheel)
};

struct TextFieldDoubleValidatorForeign
{
    Q_GADGET
    QML_FOREIGN(TextFieldDoubleValidator)
    QML_NAMED_ELEMENT(TextFieldDoubleValidator)
};

// The application's one colour history in every engine; the engine never deletes it.
struct ColorHistoryModelForeign
{
    Q_GADGET
    QML_FOREIGN(ColorHistoryModel)
    QML_NAMED_ELEMENT(ColorHistoryModel)
    QML_SINGLETON

public:
    static ColorHistoryModel *create(QQmlEngine *, QJSEngine *);
};
