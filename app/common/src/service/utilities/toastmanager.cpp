/*
 * Relays each request as a signal and stores nothing, so one made while no overlay is connected is
 * lost.
 */
#include "toastmanager.h"

ToastManager *ToastManager::instance()
{
    static ToastManager manager;
    return &manager;
}

void ToastManager::show(const QString &message, ToastManager::Type type, int durationMs)
{
    emit toastRequested(message, type, durationMs);
}

#include "moc_toastmanager.cpp"
