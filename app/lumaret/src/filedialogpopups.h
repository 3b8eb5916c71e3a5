#pragma once

#include <QObject>

/// Keeps a Qt Widgets file dialog's name field in step with its showing. The list of matches of
/// the field closes with the dialog: a name typed and taken with Return while that list shows
/// closes the dialog but leaves the list open, over the main window, where it takes the next
/// click. And the field's text is selected as the dialog shows: a dialog shown again keeps the
/// last name typed in it, which the user's typing would otherwise run on from.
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
