#pragma once

#include <QObject>
#include <QPointF>

/// Where the mouse cursor is on the desktop, for the title bar that moves the window itself.
class CursorPositionProvider : public QObject
{
    Q_OBJECT

public:
    explicit CursorPositionProvider(QObject *parent = nullptr);

    /// The global cursor position in the desktop's logical pixels.
    Q_INVOKABLE QPointF cursorPos() const;
};
