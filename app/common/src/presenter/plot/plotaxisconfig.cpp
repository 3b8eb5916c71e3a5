/*
 * Stores the grid and visibility settings of an axis and tells listeners when they change. A
 * setter hands its field, the new value and the matching signal to assignProperty and returns the
 * result. The constructor chains three of those signals on to updated(), so PlotConfig needs a
 * single connection to follow an axis.
 */
#include "plotaxisconfig.h"

#include "assignproperty.h"

PlotAxisConfig::PlotAxisConfig(QObject *parent) : QObject(parent)
{
    // The value argument is dropped, since updated() takes none. The additional scale's signal is
    // not chained, so code interested in it connects to it directly.
    connect(this, &PlotAxisConfig::majorDivisionsChanged, this, &PlotAxisConfig::updated);
    connect(this, &PlotAxisConfig::minorDivisionsChanged, this, &PlotAxisConfig::updated);
    connect(this, &PlotAxisConfig::isVisibleChanged, this, &PlotAxisConfig::updated);
}

bool PlotAxisConfig::set_majorDivisions(quint32 majorDivisions)
{
    return assignProperty(this, m_majorDivisions, majorDivisions,
                          &PlotAxisConfig::majorDivisionsChanged);
}

bool PlotAxisConfig::set_minorDivisions(quint32 minorDivisions)
{
    return assignProperty(this, m_minorDivisions, minorDivisions,
                          &PlotAxisConfig::minorDivisionsChanged);
}

bool PlotAxisConfig::set_isVisible(bool isVisible)
{
    return assignProperty(this, m_isVisible, isVisible, &PlotAxisConfig::isVisibleChanged);
}

bool PlotAxisConfig::set_additionalScaleVisible(bool additionalScaleVisible)
{
    return assignProperty(this, m_additionalScaleVisible, additionalScaleVisible,
                          &PlotAxisConfig::additionalScaleVisibleChanged);
}

#include "moc_plotaxisconfig.cpp"
