/*
 * Stores the settings of a framebuffer plot and decides when it is painted again. The setters hand
 * each new value to assignProperty() with the matching change signal; for the configuration and
 * the data sources, the constructor's handlers on those signals connect the new object's updates
 * to the repaint slots. A source's update passes updateRequested(), which filters by visibility
 * and reason, while a configuration's update repaints directly. The series' decimal places are
 * filled in from the channel catalogue on completion and whenever a source reports changed series.
 */
#include "plotview.h"

#include "assignproperty.h"
#include "channelmanagercommon.h"
#include "plotconfig.h"

PlotView::PlotView(QQuickItem *parent) : QQuickFramebufferObject(parent)
{
    // The framebuffer's contents are shown flipped vertically, so a subclass's renderer has to
    // draw for that orientation.
    setMirrorVertically(true);
    setTextureFollowsItemSize(true);

    // A replaced source stays connected: its later notifications still repaint this view.
    connect(this, &PlotView::plotDataChanged, this, [this](PlotDataSource *source) {
        // A null source leaves nothing to connect. Setting A, then B, then A again would connect A
        // twice if the connection were not unique, and each update would ask for two repaints.
        if (source)
            connect(source, &PlotDataSource::updated, this, &PlotView::updateRequested,
                    Qt::UniqueConnection);
    });
    connect(this, &PlotView::plotDataSecondaryChanged, this, [this](PlotDataSource *source) {
        // The signal and slot are those of the primary source, so one source set as both is still
        // connected once.
        if (source)
            connect(source, &PlotDataSource::updated, this, &PlotView::updateRequested,
                    Qt::UniqueConnection);
    });
    connect(this, &PlotView::plotConfigChanged, this, [this](PlotConfig *config) {
        if (config)
            connect(config, &PlotConfig::updated, this, &PlotView::updateRequestedNoReason,
                    Qt::UniqueConnection);
    });
    connect(this, &QQuickItem::focusChanged, this, &PlotView::repaint);
}

void PlotView::componentComplete()
{
    // The item's own completion applies anchors and states; without it the plot has no size.
    QQuickFramebufferObject::componentComplete();
    // Property values given in QML are set by now, so the configuration's series can be read.
    refreshDecimalPlaces();
}

bool PlotView::set_plotConfig(PlotConfig *plotConfig)
{
    return assignProperty(this, m_plotConfig, plotConfig, &PlotView::plotConfigChanged);
}

bool PlotView::set_plotData(PlotDataSource *plotData)
{
    // The constructor's handler for plotDataChanged connects the source, so m_plotData must not be
    // changed without emitting it: the new source's updates would not reach this view.
    return assignProperty(this, m_plotData, plotData, &PlotView::plotDataChanged);
}

bool PlotView::set_plotDataSecondary(PlotDataSource *plotDataSecondary)
{
    return assignProperty(this, m_plotDataSecondary, plotDataSecondary,
                          &PlotView::plotDataSecondaryChanged);
}

bool PlotView::set_font(const QFont &font)
{
    return assignProperty(this, m_font, font, &PlotView::fontChanged);
}

bool PlotView::set_backgroundColor(const QColor &backgroundColor)
{
    return assignProperty(this, m_backgroundColor, backgroundColor,
                          &PlotView::backgroundColorChanged);
}

bool PlotView::set_foregroundColor(const QColor &foregroundColor)
{
    return assignProperty(this, m_foregroundColor, foregroundColor,
                          &PlotView::foregroundColorChanged);
}

bool PlotView::set_cursorColor(const QColor &cursorColor)
{
    return assignProperty(this, m_cursorColor, cursorColor, &PlotView::cursorColorChanged);
}

bool PlotView::set_focusColor(const QColor &focusColor)
{
    return assignProperty(this, m_focusColor, focusColor, &PlotView::focusColorChanged);
}

bool PlotView::set_realTimeTracesVisible(bool realTimeTracesVisible)
{
    return assignProperty(this, m_realTimeTracesVisible, realTimeTracesVisible,
                          &PlotView::realTimeTracesVisibleChanged);
}

bool PlotView::set_referenceBestTracesVisible(bool referenceBestTracesVisible)
{
    return assignProperty(this, m_referenceBestTracesVisible, referenceBestTracesVisible,
                          &PlotView::referenceBestTracesVisibleChanged);
}

bool PlotView::set_showXAxisLabel(bool showXAxisLabel)
{
    return assignProperty(this, m_showXAxisLabel, showXAxisLabel, &PlotView::showXAxisLabelChanged);
}

bool PlotView::set_showYAxisLabel(bool showYAxisLabel)
{
    return assignProperty(this, m_showYAxisLabel, showYAxisLabel, &PlotView::showYAxisLabelChanged);
}

bool PlotView::set_showLegend(bool showLegend)
{
    return assignProperty(this, m_showLegend, showLegend, &PlotView::showLegendChanged);
}

bool PlotView::set_dataLineWidth(int dataLineWidth)
{
    return assignProperty(this, m_dataLineWidth, dataLineWidth, &PlotView::dataLineWidthChanged);
}

bool PlotView::set_legendDataIndex(int legendDataIndex)
{
    return assignProperty(this, m_legendDataIndex, legendDataIndex,
                          &PlotView::legendDataIndexChanged);
}

bool PlotView::set_cursorDataIndex(int cursorDataIndex)
{
    return assignProperty(this, m_cursorDataIndex, cursorDataIndex,
                          &PlotView::cursorDataIndexChanged);
}

bool PlotView::set_selectedDataIndex(int selectedDataIndex)
{
    return assignProperty(this, m_selectedDataIndex, selectedDataIndex,
                          &PlotView::selectedDataIndexChanged);
}

void PlotView::repaint()
{
    update();
}

void PlotView::updateRequested(PlotUpdateReason reason)
{
    // This comes before the visibility test, so a hidden view has up-to-date decimal places when
    // it is shown.
    if (reason == SeriesChanged)
        refreshDecimalPlaces();
    if (!isVisible())
        return;
    // With the real-time traces hidden and all three indices at 1, a logged batch repaints
    // nothing; with the cursor's index at 0 it repaints.
    if (reason == WindowChanged || reason == NewValuesLogged) {
        // The window moves with every logged batch; only views that show real-time data care.
        if (m_realTimeTracesVisible || m_legendDataIndex == 0 || m_cursorDataIndex == 0 ||
            m_selectedDataIndex == 0)
            update();
        return;
    }
    update();
}

void PlotView::updateRequestedNoReason()
{
    update();
}

void PlotView::refreshDecimalPlaces()
{
    // A catalogue not found yet is looked for again on the next call; one found is kept.
    if (!m_channelCatalogue)
        m_channelCatalogue = channelManagerFromContext(this);
    if (!m_plotConfig || !m_channelCatalogue)
        return;
    for (PlotSeriesConfigs *list : { m_plotConfig->xSeries(), m_plotConfig->ySeries() }) {
        if (!list)
            continue;
        for (PlotSeriesConfig *series : std::as_const(list->elements())) {
            // A series that overrides the channel manager keeps its own decimal places.
            if (!series || series->overrideChannelManager())
                continue;
            const int places = m_channelCatalogue->decPlaces(series->seriesId());
            series->set_decPlaces(quint32(places));
        }
    }
}

#include "moc_plotview.cpp"
