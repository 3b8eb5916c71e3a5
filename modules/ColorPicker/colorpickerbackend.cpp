/*
 * Holds one current colour and emits colorChanged only when a differing value is set.
 */
#include "colorpickerbackend.h"

ColorPickerBackend::ColorPickerBackend(QObject *parent) : QObject(parent)
{
}

void ColorPickerBackend::setCurrentColor(const QColor &color)
{
    if (color == m_currentColor)
        return;
    m_currentColor = color;
    emit colorChanged();
}

#include "moc_colorpickerbackend.cpp"
