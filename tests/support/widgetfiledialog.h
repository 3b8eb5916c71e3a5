#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QWindow>
#include <QString>
#include "statewait.h"

#include <QTest>

namespace TestSupport {

/// The top-level widget of type T that shows now, or null.
template<typename T>
T *shownTopLevel()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *widget = qobject_cast<T *>(window); widget && widget->isVisible())
            return widget;
    }
    return nullptr;
}

inline QFileDialog *shownFileDialog()
{
    return shownTopLevel<QFileDialog>();
}

inline QMessageBox *shownMessageBox()
{
    return shownTopLevel<QMessageBox>();
}

/// Whether the X server gives the dialog the keyboard within the wait. Not
/// QTest::qWaitForWindowActive: a dialog counts as active as soon as the window it stands over
/// has the focus, which is before the server moved the keyboard to it, and keys sent then go
/// nowhere.
inline bool dialogHasTheKeys(QFileDialog *dialog)
{
    return waitForState([dialog] {
        return QGuiApplication::focusWindow() == dialog->windowHandle()
                && QApplication::focusWidget() && dialog->isAncestorOf(QApplication::focusWidget());
    });
}

/// Chooses a file in the Qt Widgets file dialog that is open, as a user does: types the path
/// into its name field and presses Return. False when no such dialog shows within the wait or it
/// does not close on the choice.
inline bool chooseInFileDialog(const QString &path)
{
    QFileDialog *dialog = nullptr;
    if (!waitForState([&dialog] { return (dialog = shownFileDialog()) != nullptr; }))
        return false;
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!name)
        return false;
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
    return waitForState([dialog] { return !dialog->isVisible(); });
}

}
