/*
 * Stores one colour and signals only real changes, so writing the same colour again triggers no
 * bindings.
 */
#include "colorvalue.h"

ColorValue::ColorValue(QObject *parent) : QObject(parent) { }

bool ColorValue::set_value(const QColor &value)
{
    if (value == m_value)
        return false;
    m_value = value;
    emit valueChanged(m_value);
    return true;
}

#include "moc_colorvalue.cpp"
