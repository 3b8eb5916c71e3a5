#include "dialogwindows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

/// The file dialogs' icons and type names, told by a file's name alone: Qt's own read the first
/// bytes of a file whose name tells no type, on the window's thread as a typed name is
/// completed, where a slow or held file held the window.
class NameOnlyIcons : public QFileIconProvider
{
public:
    QIcon icon(const QFileInfo &info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::icon(info);
        const QIcon themed = QIcon::fromTheme(byName(info).iconName());
        return themed.isNull() ? QFileIconProvider::icon(QAbstractFileIconProvider::File) : themed;
    }
    QString type(const QFileInfo &info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType mime = byName(info);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

private:
    static QMimeType byName(const QFileInfo &info)
    {
        return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    }
};

// The widget a window of the application shows.
QWidget *widgetOf(const QWindow *window)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::find_if(windows.begin(), windows.end(), [window](const QWidget *widget) {
        return widget->windowHandle() == window;
    });
    return found == windows.end() ? nullptr : *found;
}

// The window a window was opened over. A list of matches is made with no parent and is given
// none: it belongs to the window of the field it completes, its focus proxy.
QWindow *ownerOf(const QWindow *window)
{
    if (QWindow *parent = window->transientParent())
        return parent;
    if (window->type() != Qt::Popup)
        return nullptr;
    const QWidget *popup = widgetOf(window);
    const QWidget *field = popup ? popup->focusProxy() : nullptr;
    QWindow *owner = field ? field->window()->windowHandle() : nullptr;
    // A popup whose keys go to a child of its own belongs to no other window.
    return owner == window ? nullptr : owner;
}

// The windows a window was opened over, nearest first, each once: a chain that comes back to a
// window already in it (transient parents set in a ring, popups completing fields of each other's
// windows) ends there, where walking it would never end.
QList<QWindow *> ownersOf(const QWindow *window)
{
    QList<QWindow *> owners;
    for (QWindow *owner = window ? ownerOf(window) : nullptr;
         owner && owner != window && !owners.contains(owner); owner = ownerOf(owner))
        owners.append(owner);
    return owners;
}

// A popup that shows while the window it belongs to has closed: a list of matches filled after
// its dialog took the Return that closed it. It holds the keyboard of a window that is gone; so
// does a popup of such a popup.
bool orphanedPopup(const QWindow *window)
{
    if (!window || window->type() != Qt::Popup || !window->isVisible())
        return false;
    for (const QWindow *owner : ownersOf(window)) {
        if (!owner->isVisible())
            return true;
        if (owner->type() != Qt::Popup)
            return false;
    }
    return false;
}

// The window itself, or a popup of it (the list of matches of its name field), which shows its
// keys in it; not a dialog over it, which takes them away.
bool partOf(const QWindow *window, const QWindow *target)
{
    if (!window || !target)
        return false;
    if (window == target)
        return true;
    if (window->type() != Qt::Popup)
        return false;
    for (const QWindow *owner : ownersOf(window)) {
        if (owner == target)
            return true;
        if (owner->type() != Qt::Popup)
            return false;
    }
    return false;
}

}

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
    if (event->type() == QEvent::Show) {
        auto *popup = qobject_cast<QWidget *>(watched);
        if (popup && popup->isWindow() && orphanedPopup(popup->windowHandle())) {
            // Shown over nothing, it would keep the keyboard from the window under its dialog.
            QMetaObject::invokeMethod(popup, &QWidget::hide, Qt::QueuedConnection);
            return false;
        }
    }
    auto *dialog = qobject_cast<QDialog *>(watched);
    if (!dialog || !dialog->isWindow())
        return false;
    auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
    if (event->type() == QEvent::Show) {
        static NameOnlyIcons icons;
        if (fileDialog && fileDialog->iconProvider() != &icons)
            fileDialog->setIconProvider(&icons);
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
    if (orphanedPopup(closed)) {
        // Its dialog closed under it: the popup goes, and its keys are those of a closed window.
        if (QWidget *popup = widgetOf(closed))
            QMetaObject::invokeMethod(popup, &QWidget::hide, Qt::QueuedConnection);
    } else if (closed->isVisible()) {
        // The keyboard went to another window that shows before the one the held keys are for
        // had it back: they came too late.
        if (!m_held.empty() && !partOf(closed, heldFor()))
            m_held.clear();
        return false;
    }
    // Every window under it, the main window last: one that shows now may close before it has
    // the keyboard back, as a file dialog under its question does.
    QList<QPointer<QWindow>> openers;
    QWindow *opener = nullptr;
    for (QWindow *under : ownersOf(closed)) {
        openers.append(under);
        if (!opener && under->isVisible())
            opener = under;
    }
    if (!opener)
        return false;
    // The release of the key that closed the dialog stays with it.
    if (event->type() == QEvent::KeyRelease && !m_passedOn.remove(event->key()))
        return false;
    if (event->type() == QEvent::KeyPress)
        m_passedOn.insert(event->key());

    if (!m_held.empty() && heldFor() != opener)
        m_held.clear();
    // Those of a window closed later know the windows still open best.
    m_openers = openers;
    m_held.emplace_back(event->clone());
    onFocusWindowChanged(QGuiApplication::focusWindow());
    return true;
}

QWindow *DialogWindows::heldFor() const
{
    for (const QPointer<QWindow> &opener : m_openers) {
        if (opener && opener->isVisible())
            return opener;
    }
    return nullptr;
}

void DialogWindows::onFocusWindowChanged(QWindow *focused)
{
    // A window that has closed meanwhile, such as a dialog's list of matches, was given the focus
    // before it closed: the focus is on its way on.
    if (m_held.empty() || !focused || !focused->isVisible() || orphanedPopup(focused))
        return;
    QWindow *target = heldFor();
    if (!partOf(focused, target)) {
        m_held.clear();
        return;
    }
    // Each key as it came, while the window has the keyboard: one that closes it leaves the rest
    // for the window under it, as that one has the keyboard back.
    while (!m_held.empty() && target && heldFor() == target
           && partOf(QGuiApplication::focusWindow(), target)) {
        const std::unique_ptr<QKeyEvent> event = std::move(m_held.front());
        m_held.erase(m_held.begin());
        QCoreApplication::sendEvent(target, event.get());
    }
}

#include "moc_dialogwindows.cpp"
