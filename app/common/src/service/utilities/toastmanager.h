#pragma once

#include <QObject>
#include <QString>

/// The one channel for transient notices: forwards each request to the toast overlay.
class ToastManager : public QObject
{
    Q_OBJECT

public:
    enum Type { Success = 0, Warning = 1, Error = 2, Info = 3 };
    Q_ENUM(Type)

    static ToastManager *instance();

    Q_INVOKABLE void show(const QString &message, ToastManager::Type type = Info,
                          int durationMs = 6000);

signals:
    void toastRequested(const QString &message, int type, int durationMs);

private:
    ToastManager() = default;
};
