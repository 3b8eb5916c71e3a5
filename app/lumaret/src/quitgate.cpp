#include "quitgate.h"

#include "devicepresenter.h"
#include "displaytouser.h"
#include "filewritefailure.h"
#include "quickinternals.h"
#include "settingsstore.h"

#include <QQuickItem>
#include <QQuickView>

#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

QuitGate::QuitGate(SettingsStore *settings, QWindow *window, DevicePresenter *device,
                   QObject *parent)
    : QObject(parent), m_settings(settings), m_window(window), m_device(device)
{
    window->installEventFilter(this);
    if (m_device)
        connect(m_device, &DevicePresenter::quitAgreed, this, [this] {
            m_unsavedAnswered = true;
            request();
        });
}

bool QuitGate::request()
{
    if (m_ending)
        return true;
    // A value still being typed is an edit the question asks about, and goes into the file a Save
    // writes: a close of the window left it in its field, uncounted, and the session ended
    // without it.
    takeTyping();
    // Each quit asks anew: one refused for the settings may meet new edits when it comes again.
    const bool answered = std::exchange(m_unsavedAnswered, false);
    if (!answered && m_device && !m_device->mayQuit())
        return false;
    QString reason;
    if (!m_refused && !m_settings->writeNow(&reason)) {
        m_refused = true;
        qCWarning(displayToUser).noquote()
                << tr("The latest settings were not saved: %1. Make room and quit again to keep "
                      "them, or quit again to leave without them.")
                           .arg(FileWriteFailure::text(SettingsStore::fileName(), reason));
        return false;
    }
    // The application's quit closes the window, which this filter then lets go.
    m_ending = true;
    QCoreApplication::quit();
    return true;
}

void QuitGate::takeTyping()
{
    auto *view = qobject_cast<QQuickView *>(m_window.data());
    QQuickItem *focus = view ? view->activeFocusItem() : nullptr;
    if (focus && view->rootObject()
        && QuickInternals::isTextEditor(focus))
        view->rootObject()->forceActiveFocus();
}

bool QuitGate::eventFilter(QObject *watched, QEvent *event)
{
    // The user closing the window (the window system's request) asks as a quit does; the window
    // stays until the session ends, so that a refusal can be read in it. A close the application
    // makes itself, as it ends for a signal, goes through.
    if (event->type() == QEvent::Close && event->spontaneous() && !m_ending) {
        event->ignore();
        request();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

#include "moc_quitgate.cpp"
