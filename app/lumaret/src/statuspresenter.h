#pragma once

#include <QObject>
#include <QString>

/// Carries the user-facing log messages to the status banner of the main window.
class StatusPresenter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void showMessage(const QString &message);

signals:
    void newMessage(const QString &message);
};
