#pragma once

#include <QObject>

class QWindow;
class SettingsStore;

/// Ends the session when the user quits (closing the window, the title bar's close button, the
/// menu's Exit), once the settings are on the disk. A quit while they cannot be written keeps the
/// window open and says why, while the user can still read it: room can be made and the quit
/// asked for again, which saves them; asked for again as it is, the session ends without them.
class QuitGate : public QObject
{
    Q_OBJECT

public:
    /// Watches the window's close; neither the store nor the window is owned.
    QuitGate(SettingsStore *settings, QWindow *window, QObject *parent = nullptr);

    /// True when the session ends now (the application was asked to quit); false when the
    /// settings could not be saved and the user was told.
    bool request();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SettingsStore *m_settings;
    // The user was told the settings could not be saved; the next request ends the session.
    bool m_refused = false;
    // The session is ending: the window's close goes through.
    bool m_ending = false;
};
