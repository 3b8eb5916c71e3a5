#include "dialogwindows.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QWindow>

DialogWindows::DialogWindows(QObject *application) : QObject(application)
{
    // The dialogs are made by the platform's dialog helpers, out of the application's reach;
    // the application object sees them show and hide.
    application->installEventFilter(this);
}

void DialogWindows::install(QObject *application)
{
    static QPointer<DialogWindows> one;
    if (!one && application)
        one = new DialogWindows(application);
}

bool DialogWindows::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
        return false;
    auto *dialog = qobject_cast<QDialog *>(watched);
    if (!dialog || !dialog->isWindow())
        return false;
    auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
    if (event->type() == QEvent::Show) {
        if (auto *name = fileDialog ? fileDialog->findChild<QLineEdit *>(
                                              QStringLiteral("fileNameEdit"))
                                    : nullptr)
            name->selectAll();
        return false;
    }
    if (fileDialog) {
        for (QCompleter *completer : fileDialog->findChildren<QCompleter *>()) {
            QAbstractItemView *matches = completer->popup();
            if (matches && matches->isVisible())
                matches->hide();
        }
    }
    const QWindow *shown = dialog->windowHandle();
    if (QWindow *opener = shown ? shown->transientParent() : nullptr; opener && opener->isVisible())
        opener->requestActivate();
    return false;
}

#include "moc_dialogwindows.cpp"
