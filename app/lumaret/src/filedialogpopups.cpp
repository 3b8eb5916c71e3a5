/*
 * An event filter on the application object acts on the Show and Hide of file dialogs alone:
 * showing selects the name field's text, hiding closes the completers' open lists.
 */
#include "filedialogpopups.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>

FileDialogPopups::FileDialogPopups(QObject *application) : QObject(application)
{
    // The dialogs are made by the platform's dialog helpers, out of the application's reach;
    // the application object sees them hide.
    application->installEventFilter(this);
}

void FileDialogPopups::install(QObject *application)
{
    // Clears itself when the application deletes its child, so that an application made later gets
    // a filter of its own.
    static QPointer<FileDialogPopups> one;
    if (!one && application)
        one = new FileDialogPopups(application);
}

bool FileDialogPopups::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *dialog = qobject_cast<QFileDialog *>(watched)) {
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->selectAll();
        }
    } else if (event->type() == QEvent::Hide) {
        if (auto *dialog = qobject_cast<QFileDialog *>(watched)) {
            for (QCompleter *completer : dialog->findChildren<QCompleter *>()) {
                // Null for a completer that completes inline.
                QAbstractItemView *matches = completer->popup();
                if (matches && matches->isVisible())
                    matches->hide();
            }
        }
    }
    // The dialog still has to handle its own Show or Hide, so the event is never held back.
    return false;
}

#include "moc_filedialogpopups.cpp"
