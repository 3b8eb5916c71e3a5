#pragma once

#include <QPoint>
#include <QString>
#include <QTest>
#include <QWindow>

namespace TestSupport {

/// Input that a busy window finds queued together, as when the user clicks and types faster than
/// the window keeps up: each press, release and key is handled as the window system hands it over,
/// and none of the window's own work (its posted events, timers, a new layout) runs between them.
class QueuedInput
{
public:
    explicit QueuedInput(QWindow *window) : m_window(window) { }

    /// A click of the left button at a point of the window.
    QueuedInput &click(const QPoint &at)
    {
        const QPointF global = m_window->mapToGlobal(QPointF(at));
        qt_handleMouseEvent(m_window, at, global, Qt::LeftButton, Qt::LeftButton,
                            QEvent::MouseButtonPress, {}, ++QTest::lastMouseTimestamp);
        qt_handleMouseEvent(m_window, at, global, Qt::NoButton, Qt::LeftButton,
                            QEvent::MouseButtonRelease, {}, ++QTest::lastMouseTimestamp);
        // The next click is no double click.
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
        return *this;
    }

    /// A key pressed and let go, with the modifiers held.
    QueuedInput &key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        qt_handleKeyEvent(m_window, QEvent::KeyPress, key, modifiers);
        qt_handleKeyEvent(m_window, QEvent::KeyRelease, key, modifiers);
        return *this;
    }

    /// Text typed one key at a time.
    QueuedInput &type(const QString &text)
    {
        for (const QChar c : text) {
            const Qt::Key key = QTest::asciiToKey(c.toLatin1());
            qt_handleKeyEvent(m_window, QEvent::KeyPress, key, {}, QString(c));
            qt_handleKeyEvent(m_window, QEvent::KeyRelease, key, {}, QString(c));
        }
        return *this;
    }

private:
    QWindow *m_window;
};

}
