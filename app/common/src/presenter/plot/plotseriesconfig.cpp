/*
 * Implements the setters of a plot series. They share one path: the field, the new value and the
 * matching change signal go to assignProperty, whose result is returned. PlotConfig reaches them
 * through the property system when it loads JSON, one property at a time, so a setter has to work
 * whatever the other fields hold at that moment.
 */
#include "plotseriesconfig.h"

#include "assignproperty.h"

// The number is stored as given; nothing here looks up whether a channel with it exists.
bool PlotSeriesConfig::set_seriesId(quint32 seriesId)
{
    return assignProperty(this, m_seriesId, seriesId, &PlotSeriesConfig::seriesIdChanged);
}

bool PlotSeriesConfig::set_overrideChannelManager(bool overrideChannelManager)
{
    return assignProperty(this, m_overrideChannelManager, overrideChannelManager,
                          &PlotSeriesConfig::overrideChannelManagerChanged);
}

bool PlotSeriesConfig::set_nameOverride(const QString &nameOverride)
{
    return assignProperty(this, m_nameOverride, nameOverride,
                          &PlotSeriesConfig::nameOverrideChanged);
}

bool PlotSeriesConfig::set_unitsOverride(const QString &unitsOverride)
{
    return assignProperty(this, m_unitsOverride, unitsOverride,
                          &PlotSeriesConfig::unitsOverrideChanged);
}

bool PlotSeriesConfig::set_decPlaces(quint32 decPlaces)
{
    return assignProperty(this, m_decPlaces, decPlaces, &PlotSeriesConfig::decPlacesChanged);
}

// The tag is saved and loaded like the other properties, so a tag in loaded JSON replaces the one
// PlotConfig gave the series when it built the list.
bool PlotSeriesConfig::set_tag(const QString &tag)
{
    return assignProperty(this, m_tag, tag, &PlotSeriesConfig::tagChanged);
}

// The colour is plain text here and is not parsed, so whoever draws with it has to turn it into a
// colour.
bool PlotSeriesConfig::set_displayColor(const QString &displayColor)
{
    return assignProperty(this, m_displayColor, displayColor,
                          &PlotSeriesConfig::displayColorChanged);
}

// Not compared with the maximum, because the two arrive separately. Loading a range of 200 to 300
// over the default 0 to 100 passes through 200 to 100 before the maximum is written.
bool PlotSeriesConfig::set_displayMin(double displayMin)
{
    return assignProperty(this, m_displayMin, displayMin, &PlotSeriesConfig::displayMinChanged);
}

bool PlotSeriesConfig::set_displayMax(double displayMax)
{
    return assignProperty(this, m_displayMax, displayMax, &PlotSeriesConfig::displayMaxChanged);
}

bool PlotSeriesConfig::set_warningMin(double warningMin)
{
    return assignProperty(this, m_warningMin, warningMin, &PlotSeriesConfig::warningMinChanged);
}

bool PlotSeriesConfig::set_warningMax(double warningMax)
{
    return assignProperty(this, m_warningMax, warningMax, &PlotSeriesConfig::warningMaxChanged);
}

// The position and the visibility of a reference line are separate settings: moving the line does
// not show it, and hiding it keeps its position.
bool PlotSeriesConfig::set_referenceLineMin(double referenceLineMin)
{
    return assignProperty(this, m_referenceLineMin, referenceLineMin,
                          &PlotSeriesConfig::referenceLineMinChanged);
}

bool PlotSeriesConfig::set_referenceLineMax(double referenceLineMax)
{
    return assignProperty(this, m_referenceLineMax, referenceLineMax,
                          &PlotSeriesConfig::referenceLineMaxChanged);
}

bool PlotSeriesConfig::set_referenceLineMinVisible(bool referenceLineMinVisible)
{
    return assignProperty(this, m_referenceLineMinVisible, referenceLineMinVisible,
                          &PlotSeriesConfig::referenceLineMinVisibleChanged);
}

bool PlotSeriesConfig::set_referenceLineMaxVisible(bool referenceLineMaxVisible)
{
    return assignProperty(this, m_referenceLineMaxVisible, referenceLineMaxVisible,
                          &PlotSeriesConfig::referenceLineMaxVisibleChanged);
}

bool PlotSeriesConfig::set_additionalScaleVisible(bool additionalScaleVisible)
{
    return assignProperty(this, m_additionalScaleVisible, additionalScaleVisible,
                          &PlotSeriesConfig::additionalScaleVisibleChanged);
}

// Changes the factor alone; the visibility, name and units of the additional scale have setters of
// their own.
bool PlotSeriesConfig::set_additionalScaleMultiplier(double additionalScaleMultiplier)
{
    return assignProperty(this, m_additionalScaleMultiplier, additionalScaleMultiplier,
                          &PlotSeriesConfig::additionalScaleMultiplierChanged);
}

bool PlotSeriesConfig::set_additionalScaleName(const QString &additionalScaleName)
{
    return assignProperty(this, m_additionalScaleName, additionalScaleName,
                          &PlotSeriesConfig::additionalScaleNameChanged);
}

bool PlotSeriesConfig::set_additionalScaleUnits(const QString &additionalScaleUnits)
{
    return assignProperty(this, m_additionalScaleUnits, additionalScaleUnits,
                          &PlotSeriesConfig::additionalScaleUnitsChanged);
}

#include "moc_plotseriesconfig.cpp"
