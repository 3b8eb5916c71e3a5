/*
 * Adds the settings of the horizontal axis and of the point style to the shared plot item, and
 * supplies the renderer that draws them. Each setter passes its change signal to assignProperty(),
 * and the constructor connects those signals to update().
 */
#include "gpuxyplot.h"

#include "assignproperty.h"
#include "xyplotrenderer.h"

GpuXyPlot::GpuXyPlot(QQuickItem *parent) : GpuPlotItem(parent)
{
    // The base constructor has already connected the shared properties, so only the ones added by
    // this class are listed. A new property that affects the picture needs its own line here.
    connect(this, &GpuXyPlot::xChannelIdChanged, this, &QQuickItem::update);
    connect(this, &GpuXyPlot::xValueMinChanged, this, &QQuickItem::update);
    connect(this, &GpuXyPlot::xValueMaxChanged, this, &QQuickItem::update);
    connect(this, &GpuXyPlot::autoScaleXChanged, this, &QQuickItem::update);
    connect(this, &GpuXyPlot::connectPointsChanged, this, &QQuickItem::update);
}

bool GpuXyPlot::set_xChannelId(TavrelId::Raw xChannelId)
{
    return assignProperty(this, m_xChannelId, xChannelId, &GpuXyPlot::xChannelIdChanged);
}

bool GpuXyPlot::set_xValueMin(double xValueMin)
{
    return assignProperty(this, m_xValueMin, xValueMin, &GpuXyPlot::xValueMinChanged);
}

bool GpuXyPlot::set_xValueMax(double xValueMax)
{
    return assignProperty(this, m_xValueMax, xValueMax, &GpuXyPlot::xValueMaxChanged);
}

bool GpuXyPlot::set_autoScaleX(bool autoScaleX)
{
    return assignProperty(this, m_autoScaleX, autoScaleX, &GpuXyPlot::autoScaleXChanged);
}

bool GpuXyPlot::set_connectPoints(bool connectPoints)
{
    return assignProperty(this, m_connectPoints, connectPoints,
                          &GpuXyPlot::connectPointsChanged);
}

RhiItemRenderer *GpuXyPlot::createRenderer()
{
    return new XYPlotRenderer;
}

#include "moc_gpuxyplot.cpp"
