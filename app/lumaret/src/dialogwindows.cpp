#include "dialogwindows.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWindow>

#include <utility>

DialogWindows::DialogWindows(QObject *application) : QObject(application)
{
    // The dialogs are made by the platform's dialog helpers, out of the application's reach;
    // the application object sees them show and hide.
    application->installEventFilter(this);
    if (auto *gui = qobject_cast<QGuiApplication *>(application))
        connect(gui, &QGuiApplication::focusWindowChanged, this,
                &DialogWindows::onFocusWindowChanged);
}

void DialogWindows::install(QObject *application)
{
    static QPointer<DialogWindows> one;
    if (!one && application)
        one = new DialogWindows(application);
}

bool DialogWindows::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (auto *window = qobject_cast<QWindow *>(watched))
            return keyForClosedWindow(window, static_cast<QKeyEvent *>(event));
        return false;
    case QEvent::Show:
    case QEvent::Hide:
        break;
    default:
        return false;
    }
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

bool DialogWindows::keyForClosedWindow(QWindow *closed, QKeyEvent *event)
{
    if (closed->isVisible()) {
        // The keyboard went to a window that shows before the one under the closed window had it
        // back: what was held for that one came too late.
        if (closed != m_heldFor)
            m_held.clear();
        return false;
    }
    QWindow *opener = closed->transientParent();
    while (opener && !opener->isVisible())
        opener = opener->transientParent();
    if (!opener)
        return false;
    // The release of the key that closed the dialog stays with it.
    if (event->type() == QEvent::KeyRelease && !m_passedOn.remove(event->key()))
        return false;
    if (event->type() == QEvent::KeyPress)
        m_passedOn.insert(event->key());

    if (opener != m_heldFor)
        m_held.clear();
    m_heldFor = opener;
    m_held.emplace_back(event->clone());
    if (QGuiApplication::focusWindow() == opener)
        onFocusWindowChanged(opener);
    return true;
}

void DialogWindows::onFocusWindowChanged(QWindow *focused)
{
    // A window that has closed meanwhile, such as a dialog's list of matches, was given the focus
    // before it closed: the focus is on its way on.
    if (m_held.empty() || !focused || !focused->isVisible())
        return;
    if (focused != m_heldFor) {
        m_held.clear();
        return;
    }
    // Each key as it came; one that a key before it closes the window with stays undelivered.
    const auto held = std::exchange(m_held, {});
    for (const auto &event : held) {
        if (!m_heldFor || !m_heldFor->isVisible())
            break;
        QCoreApplication::sendEvent(m_heldFor, event.get());
    }
}

#include "moc_dialogwindows.cpp"
