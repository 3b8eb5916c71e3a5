#pragma once

#include <QObject>

/// Closes the list of matches of a Qt Widgets file dialog's name field together with its dialog.
/// A name typed and taken with Return while that list shows closes the dialog but leaves the
/// list open, over the main window, where it takes the next click.
class FileDialogPopups : public QObject
{
    Q_OBJECT

public:
    /// Watches every file dialog of the application from now on; once per application, later
    /// calls change nothing. Call on the application's thread once the application object
    /// exists.
    static void install(QObject *application);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FileDialogPopups(QObject *application);
};
