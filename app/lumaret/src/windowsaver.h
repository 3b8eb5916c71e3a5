#pragma once

#include <optional>

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>

class QWindow;

/// Keeps a window's normal position and size and its state in the settings, under a key prefix.
class WindowSaver : public QObject
{
    Q_OBJECT

public:
    /// Creates a saver for `window` (parented to it) and restores the geometry saved under `key`.
    static WindowSaver *attach(QWindow *window, const QString &key);

    /// The five stored values; invalid where nothing is stored.
    struct Saved
    {
        QVariant x;
        QVariant y;
        QVariant width;
        QVariant height;
        QVariant state;
    };
    /// What a restore applies; an empty field leaves the window's own value.
    struct Restored
    {
        std::optional<QPoint> position;
        std::optional<int> width;
        std::optional<int> height;
        Qt::WindowStates states;
    };
    /// The part of a saved geometry that can be shown on these screens: a position on one of
    /// them, and a size no smaller than the window's minimum (nor than one pixel) and no larger
    /// than the desktop. What cannot be shown is left out, so the window keeps its default there.
    static Restored restorable(const Saved &saved, const QSize &minimum,
                               const QList<QRect> &screens);

public slots:
    void onXChanged(int x);
    void onYChanged(int y);
    void onWidthChanged(int width);
    void onHeightChanged(int height);
    void onStateChanged(Qt::WindowState state);

private:
    WindowSaver(QWindow *window, const QString &key);

    void restore();
    bool windowIsNormal() const;
    void store(const char *field, int value);

    QString m_key;
    QWindow *m_window;
};
