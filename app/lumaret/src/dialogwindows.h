#pragma once

#include <QObject>

/// Keeps the dialogs that open in windows of their own (Qt Widgets' file and print dialogs) in
/// step with the window they were opened over:
/// - the window takes the keyboard back as a dialog closes: without a window manager to hand it
///   back, the next key (F4 right after a file was added) would go nowhere;
/// - a file dialog's name field has its text selected as the dialog shows: a dialog shown again
///   keeps the last name typed in it, which the user's typing would otherwise run on from;
/// - the list of matches of that field closes with its dialog: a name typed and taken with Return
///   while that list shows closes the dialog but leaves the list open, over the main window,
///   where it takes the next click.
class DialogWindows : public QObject
{
    Q_OBJECT

public:
    /// Watches every dialog of the application from now on; once per application, later calls
    /// change nothing. Call on the application's thread once the application object exists.
    static void install(QObject *application);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit DialogWindows(QObject *application);
};
