#include "colorpickertypes.h"

#include "colorhistorymodel.h"
#include "colorpickerbackend.h"
#include "colorwheel.h"
#include "textfielddoublevalidator.h"

#include <QJSEngine>
#include <QQmlEngine>

void registerColorPickerTypes()
{
    const char *uri = "ColorPicker";
    qmlRegisterType<ColorPickerBackend>(uri, 1, 0, "ColorPickerBackend");
    qmlRegisterType<ColorWheel>(uri, 1, 0, "ColorWheel");
    qmlRegisterType<TextFieldDoubleValidator>(uri, 1, 0, "TextFieldDoubleValidator");
    qmlRegisterSingletonType<ColorHistoryModel>(uri, 1, 0, "ColorHistoryModel",
                                                [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                    ColorHistoryModel *history =
                                                            ColorHistoryModel::instance();
                                                    QJSEngine::setObjectOwnership(
                                                            history, QJSEngine::CppOwnership);
                                                    return history;
                                                });
}
