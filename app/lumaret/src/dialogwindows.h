#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <memory>
#include <vector>

class QKeyEvent;
class QWindow;

/// Keeps the dialogs that open in windows of their own (Qt Widgets' file and print dialogs) in
/// step with the window they were opened over:
/// - the window takes the keyboard back as a dialog closes: without a window manager to hand it
///   back, the next key (F4 right after a file was added) would go nowhere;
/// - keys typed into a dialog after the key that closed it (Return, then F4 at once, faster than
///   a busy window closes the dialog) go to the window it leaves, once that window has the
///   keyboard back: before, it has no item to take them. A key among them that closes that window
///   too hands the rest on to the window under it (a file dialog's question, then the dialog).
///   Another window that takes the keyboard first drops them;
/// - a file dialog's name field has its text selected as the dialog shows: a dialog shown again
///   keeps the last name typed in it, which the user's typing would otherwise run on from;
/// - the list of matches of that field closes with its dialog: a name typed and taken with Return
///   while that list shows closes the dialog but leaves the list open, over the main window,
///   where it takes the next click. A list filled only after its dialog closed shows over nothing
///   and holds the keyboard: it goes at once, and the keys it took go on as the dialog's would.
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
    bool keyForClosedWindow(QWindow *closed, QKeyEvent *event);
    QWindow *heldFor() const;
    void onFocusWindowChanged(QWindow *focused);

    // Keys typed into a window that had closed, in their order, and the windows it was opened
    // over, nearest first: they go to the first of them that shows, as it has the keyboard.
    std::vector<std::unique_ptr<QKeyEvent>> m_held;
    QList<QPointer<QWindow>> m_openers;
    // The keys whose press went on to the window under a closed one: their releases follow it.
    QSet<int> m_passedOn;
};
