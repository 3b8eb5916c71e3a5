/*
 * Stores a window's position, size and state as they change and puts them back when a saver is
 * attached. The window's change signals drive the handlers, which hand values to store: position
 * and size only while the window is normal, the state regardless. On the way back, restore reads
 * the five values, restorable filters them against the screens and the minimum size, and what
 * remains is applied.
 */
#include "windowsaver.h"

#include "settingsstore.h"

#include <QScreen>
#include <QWindow>

WindowSaver::WindowSaver(QWindow *window, const QString &key)
    : QObject(window), m_key(key), m_window(window)
{
    connect(window, &QWindow::xChanged, this, &WindowSaver::onXChanged);
    connect(window, &QWindow::yChanged, this, &WindowSaver::onYChanged);
    connect(window, &QWindow::widthChanged, this, &WindowSaver::onWidthChanged);
    connect(window, &QWindow::heightChanged, this, &WindowSaver::onHeightChanged);
    connect(window, &QWindow::windowStateChanged, this, &WindowSaver::onStateChanged);
}

WindowSaver *WindowSaver::attach(QWindow *window, const QString &key)
{
    auto *saver = new WindowSaver(window, key);
    // The handlers are already connected, so a value changed here can come back through them and
    // be stored anew, such as a width cut to the desktop's.
    saver->restore();
    return saver;
}

WindowSaver::Restored WindowSaver::restorable(const Saved &saved, const QSize &minimum,
                                              const QList<QRect> &screens)
{
    // With no screens this stays empty, and its zero width and height mean no upper bound to
    // length below.
    QRect desktop;
    for (const QRect &screen : screens)
        desktop |= screen;

    Restored restored;
    // On a screen, not only within the rectangle around them all: screens of different sizes
    // side by side leave corners that no screen shows.
    const QPoint position(saved.x.toInt(), saved.y.toInt());
    for (const QRect &screen : screens) {
        if (screen.contains(position)) {
            restored.position = position;
            break;
        }
    }

    // A size below the minimum (a width of -100, a height of 0) would open a window with
    // nothing drawn in it.
    const auto length = [](const QVariant &value, int least, int most) -> std::optional<int> {
        bool ok = false;
        const int stored = value.toInt(&ok);
        // With a minimum of 400 and a desktop 3840 wide, a stored 300 is left out, 5000 becomes
        // 3840 and 1200 stays. A value that is missing or no number clears ok and is left out too.
        if (!ok || stored < qMax(least, 1))
            return std::nullopt;
        return most > 0 ? qMin(stored, most) : stored;
    };
    restored.width = length(saved.width, minimum.width(), desktop.width());
    restored.height = length(saved.height, minimum.height(), desktop.height());
    restored.states = Qt::WindowStates::fromInt(saved.state.toInt());
    return restored;
}

void WindowSaver::restore()
{
    QList<QRect> screens;
    for (const QScreen *screen : m_window->screen()->virtualSiblings())
        screens.append(screen->geometry());
    const auto stored = [this](const char *field) {
        return SettingsStore::get(m_key + QLatin1Char('/') + QLatin1String(field));
    };
    const Restored restored = restorable(
            { stored("x"), stored("y"), stored("width"), stored("height"), stored("state") },
            m_window->minimumSize(), screens);

    if (restored.position)
        m_window->setPosition(*restored.position);
    if (restored.width)
        m_window->setWidth(*restored.width);
    if (restored.height)
        m_window->setHeight(*restored.height);
    // Comes last, so that the normal geometry is set before a maximized or full screen state takes
    // over. With no state stored this is 0, Qt::WindowNoState.
    m_window->setWindowStates(restored.states);
}

bool WindowSaver::windowIsNormal() const
{
    // The geometry of a maximized or full screen window would overwrite the normal one that the
    // next restore needs.
    return (m_window->windowStates() &
            (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) == 0;
}

void WindowSaver::store(const char *field, int value)
{
    // Through the session's store: a window dragged across the screen moves on every frame.
    SettingsStore::set(m_key + QLatin1Char('/') + QLatin1String(field), value);
}

void WindowSaver::onXChanged(int x)
{
    if (windowIsNormal())
        store("x", x);
}

void WindowSaver::onYChanged(int y)
{
    if (windowIsNormal())
        store("y", y);
}

void WindowSaver::onWidthChanged(int width)
{
    if (windowIsNormal())
        store("width", width);
}

void WindowSaver::onHeightChanged(int height)
{
    if (windowIsNormal())
        store("height", height);
}

void WindowSaver::onStateChanged(Qt::WindowState state)
{
    store("state", static_cast<int>(state));
}

#include "moc_windowsaver.cpp"
