#pragma once

#include <QColor>
#include <QObject>

/// The colour that every part of one colour picker dialog reads and writes.
class ColorPickerBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor currentColor READ currentColor WRITE setCurrentColor NOTIFY colorChanged)

public:
    explicit ColorPickerBackend(QObject *parent = nullptr);

    QColor currentColor() const { return m_currentColor; }
    void setCurrentColor(const QColor &color);

signals:
    void colorChanged();

private:
    QColor m_currentColor { Qt::white };
};
