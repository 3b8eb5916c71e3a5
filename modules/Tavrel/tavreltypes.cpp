/*
 * Hands every QML engine the same toast manager, kept under C++ ownership.
 */
#include "tavreltypes.h"

#include <QJSEngine>

ToastManager *ToastManagerForeign::create(QQmlEngine *, QJSEngine *)
{
    ToastManager *toasts = ToastManager::instance();
    QJSEngine::setObjectOwnership(toasts, QJSEngine::CppOwnership);
    return toasts;
}
