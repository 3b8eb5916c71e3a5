/*
 * Hands QML engines the shared colour history while keeping its ownership in C++.
 */
#include "colorpickertypes.h"

#include <QJSEngine>

ColorHistoryModel *ColorHistoryModelForeign::create(QQmlEngine *, QJSEngine *)
{
    ColorHistoryModel *history = ColorHistoryModel::instance();
    QJSEngine::setObjectOwnership(history, QJSEngine::CppOwnership);
    return history;
}
