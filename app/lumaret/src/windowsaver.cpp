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
    saver->restore();
    return saver;
}

void WindowSaver::restore()
{
    const QRect desktop = m_window->screen()->virtualGeometry();
    const auto stored = [this](const char *field) {
        return SettingsStore::get(m_key + QLatin1Char('/') + QLatin1String(field));
    };

    const int x = stored("x").toInt();
    const int y = stored("y").toInt();
    if (desktop.contains(x, y))
        m_window->setPosition(x, y);

    bool ok = false;
    const int width = stored("width").toInt(&ok);
    if (ok)
        m_window->setWidth(qMin(width, desktop.width()));
    const int height = stored("height").toInt(&ok);
    if (ok)
        m_window->setHeight(qMin(height, desktop.height()));

    m_window->setWindowStates(Qt::WindowStates::fromInt(stored("state").toInt()));
}

bool WindowSaver::windowIsNormal() const
{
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
