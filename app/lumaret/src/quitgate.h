#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

class DevicePresenter;
class SettingsStore;

/// Ends the session when the user quits (closing the window, the title bar's close button, the
/// menu's Exit), once the settings are on the disk. Where the configuration holds edits kept
/// nowhere else, the window first asks whether to save them, and the session ends only once the
/// user saved or discarded them. A quit while the settings cannot be written keeps the window
/// open and says why, while the user can still read it: room can be made and the quit asked for
/// again, which saves them; asked for again as it is, the session ends without them.
class QuitGate : public QObject
{
    Q_OBJECT

public:
    /// Watches the window's close; neither the store, the window nor the device presenter (which
    /// asks about unsaved edits; null asks nothing) is owned.
    QuitGate(SettingsStore *settings, QWindow *window, DevicePresenter *device,
             QObject *parent = nullptr);

    /// True when the session ends now (the application was asked to quit); false when the
    /// window asks about unsaved edits first, or the settings could not be saved and the user
    /// was told.
    bool request();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What is still being typed in a field of the window is taken, as leaving the field takes it.
    void takeTyping();

    SettingsStore *m_settings;
    QPointer<QWindow> m_window;
    DevicePresenter *m_device;
    // The user answered the question about unsaved edits for this quit.
    bool m_unsavedAnswered = false;
    // The user was told the settings could not be saved; the next request ends the session.
    bool m_refused = false;
    // The session is ending: the window's close goes through.
    bool m_ending = false;
};
