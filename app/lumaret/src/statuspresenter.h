#pragma once

#include <QObject>
#include <QString>

/// Carries the user-facing log messages to the status banner of the main window; failures also
/// to whoever keeps them in sight longer (the window's error notices).
class StatusPresenter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void showMessage(const QString &message);
    /// Shows the message in the banner as `showMessage` does, and announces it as a failure.
    void showFailure(const QString &message);

signals:
    void newMessage(const QString &message);
    void newFailure(const QString &message);
};
