#pragma once

#include <QObject>
#include <QString>

class QWindow;

/// Keeps a window's normal position and size and its state in the settings, under a key prefix.
class WindowSaver : public QObject
{
    Q_OBJECT

public:
    /// Creates a saver for `window` (parented to it) and restores the geometry saved under `key`.
    static WindowSaver *attach(QWindow *window, const QString &key);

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
