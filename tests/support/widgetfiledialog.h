#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QString>
#include "statewait.h"

#include <QTest>

namespace TestSupport {

/// Chooses a file in the Qt Widgets file dialog that is open, as a user does: types the path
/// into its name field and presses Return. False when no such dialog shows within the wait or it
/// does not close on the choice.
inline bool chooseInFileDialog(const QString &path)
{
    QFileDialog *dialog = nullptr;
    const auto findDialog = [&dialog] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *candidate = qobject_cast<QFileDialog *>(window);
            if (candidate && candidate->isVisible()) {
                dialog = candidate;
                return true;
            }
        }
        return false;
    };
    if (!waitForState(findDialog))
        return false;
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!name)
        return false;
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
    return waitForState([dialog] { return !dialog->isVisible(); });
}

}
