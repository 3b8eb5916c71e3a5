#include "windowsaver.h"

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

    const int x = m_settings.value(m_key + QLatin1String("/x")).toInt();
    const int y = m_settings.value(m_key + QLatin1String("/y")).toInt();
    if (desktop.contains(x, y))
        m_window->setPosition(x, y);

    bool ok = false;
    const int width = m_settings.value(m_key + QLatin1String("/width")).toInt(&ok);
    if (ok)
        m_window->setWidth(qMin(width, desktop.width()));
    const int height = m_settings.value(m_key + QLatin1String("/height")).toInt(&ok);
    if (ok)
        m_window->setHeight(qMin(height, desktop.height()));

    const int state = m_settings.value(m_key + QLatin1String("/state")).toInt();
    m_window->setWindowStates(Qt::WindowStates::fromInt(state));
}

bool WindowSaver::windowIsNormal() const
{
    return (m_window->windowStates() &
            (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) == 0;
}

void WindowSaver::onXChanged(int x)
{
    if (windowIsNormal())
        m_settings.setValue(m_key + QLatin1String("/x"), x);
}

void WindowSaver::onYChanged(int y)
{
    if (windowIsNormal())
        m_settings.setValue(m_key + QLatin1String("/y"), y);
}

void WindowSaver::onWidthChanged(int width)
{
    if (windowIsNormal())
        m_settings.setValue(m_key + QLatin1String("/width"), width);
}

void WindowSaver::onHeightChanged(int height)
{
    if (windowIsNormal())
        m_settings.setValue(m_key + QLatin1String("/height"), height);
}

void WindowSaver::onStateChanged(Qt::WindowState state)
{
    m_settings.setValue(m_key + QLatin1String("/state"), static_cast<int>(state));
}

#include "moc_windowsaver.cpp"
