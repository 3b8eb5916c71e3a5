/*
 * Declares the properties through which QML sets up a framebuffer plot, each with a getter, a
 * setter slot and a change signal. The values are private, so subclasses read them through the
 * getters. Data index 0 stands for the real-time data, and updateRequested() goes by that when it
 * decides whether a moved window concerns this view. There is no createRenderer() here, so the
 * class stays abstract and a subclass supplies the drawing.
 */
#pragma once

#include "plotconfig.h"
#include "plotdatasource.h"

#include <QColor>
#include <QFont>
#include <QQuickFramebufferObject>

// A forward declaration is enough for a type the header only points to. PlotConfig and
// PlotDataSource are included in full because they are pointer types of Q_PROPERTY, which Qt 6
// wants complete.
class ChannelManagerCommon;

/// The base of the plots painted into an OpenGL framebuffer: the configuration and data sources
/// they show, their look, and which data the legend, the cursor and the highlight follow. It turns
/// its sources' notifications into repaints and keeps the series' decimal places in step with
/// the channel catalogue.
class PlotView : public QQuickFramebufferObject
{
    Q_OBJECT
    Q_PROPERTY(PlotConfig *plotConfig READ plotConfig WRITE set_plotConfig NOTIFY plotConfigChanged)
    Q_PROPERTY(PlotDataSource *plotData READ plotData WRITE set_plotData NOTIFY plotDataChanged)
    Q_PROPERTY(PlotDataSource *plotDataSecondary READ plotDataSecondary WRITE set_plotDataSecondary
                       NOTIFY plotDataSecondaryChanged)
    Q_PROPERTY(QFont font READ font WRITE set_font NOTIFY fontChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE set_backgroundColor NOTIFY
                       backgroundColorChanged)
    Q_PROPERTY(QColor foregroundColor READ foregroundColor WRITE set_foregroundColor NOTIFY
                       foregroundColorChanged)
    Q_PROPERTY(QColor cursorColor READ cursorColor WRITE set_cursorColor NOTIFY cursorColorChanged)
    Q_PROPERTY(QColor focusColor READ focusColor WRITE set_focusColor NOTIFY focusColorChanged)
    Q_PROPERTY(bool realTimeTracesVisible READ realTimeTracesVisible WRITE set_realTimeTracesVisible
                       NOTIFY realTimeTracesVisibleChanged)
    Q_PROPERTY(bool referenceBestTracesVisible READ referenceBestTracesVisible WRITE
                       set_referenceBestTracesVisible NOTIFY referenceBestTracesVisibleChanged)
    Q_PROPERTY(bool showXAxisLabel READ showXAxisLabel WRITE set_showXAxisLabel NOTIFY
                       showXAxisLabelChanged)
    Q_PROPERTY(bool showYAxisLabel READ showYAxisLabel WRITE set_showYAxisLabel NOTIFY
                       showYAxisLabelChanged)
    Q_PROPERTY(bool showLegend READ showLegend WRITE set_showLegend NOTIFY showLegendChanged)
    Q_PROPERTY(int dataLineWidth READ dataLineWidth WRITE set_dataLineWidth NOTIFY
                       dataLineWidthChanged)
    Q_PROPERTY(int legendDataIndex READ legendDataIndex WRITE set_legendDataIndex NOTIFY
                       legendDataIndexChanged)
    Q_PROPERTY(int cursorDataIndex READ cursorDataIndex WRITE set_cursorDataIndex NOTIFY
                       cursorDataIndexChanged)
    Q_PROPERTY(int selectedDataIndex READ selectedDataIndex WRITE set_selectedDataIndex NOTIFY
                       selectedDataIndexChanged)

public:
    explicit PlotView(QQuickItem *parent = nullptr);

    // The configuration and both sources are null until set, so a renderer has to test them.
    PlotConfig *plotConfig() const { return m_plotConfig; }
    PlotDataSource *plotData() const { return m_plotData; }
    PlotDataSource *plotDataSecondary() const { return m_plotDataSecondary; }
    QFont font() const { return m_font; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor foregroundColor() const { return m_foregroundColor; }
    QColor cursorColor() const { return m_cursorColor; }
    QColor focusColor() const { return m_focusColor; }
    bool realTimeTracesVisible() const { return m_realTimeTracesVisible; }
    bool referenceBestTracesVisible() const { return m_referenceBestTracesVisible; }
    bool showXAxisLabel() const { return m_showXAxisLabel; }
    bool showYAxisLabel() const { return m_showYAxisLabel; }
    bool showLegend() const { return m_showLegend; }
    int dataLineWidth() const { return m_dataLineWidth; }
    // For the legend, cursor and highlight alike, an index of 0 keeps a visible view repainting as
    // values are logged, even with the real-time traces hidden.
    int legendDataIndex() const { return m_legendDataIndex; }
    int cursorDataIndex() const { return m_cursorDataIndex; }
    int selectedDataIndex() const { return m_selectedDataIndex; }

    // Calls the base class first, then fills in the decimal places; an override in a subclass has
    // to call this one, or both are lost.
    void componentComplete() override;

public slots:
    bool set_plotConfig(PlotConfig *plotConfig);
    bool set_plotData(PlotDataSource *plotData);
    bool set_plotDataSecondary(PlotDataSource *plotDataSecondary);
    bool set_font(const QFont &font);
    bool set_backgroundColor(const QColor &backgroundColor);
    bool set_foregroundColor(const QColor &foregroundColor);
    bool set_cursorColor(const QColor &cursorColor);
    bool set_focusColor(const QColor &focusColor);
    bool set_realTimeTracesVisible(bool realTimeTracesVisible);
    bool set_referenceBestTracesVisible(bool referenceBestTracesVisible);
    bool set_showXAxisLabel(bool showXAxisLabel);
    bool set_showYAxisLabel(bool showYAxisLabel);
    bool set_showLegend(bool showLegend);
    bool set_dataLineWidth(int dataLineWidth);
    bool set_legendDataIndex(int legendDataIndex);
    bool set_cursorDataIndex(int cursorDataIndex);
    bool set_selectedDataIndex(int selectedDataIndex);
    // Takes no arguments, so a signal such as focusChanged can be connected to it directly.
    void repaint();

signals:
    // The signals of the configuration and the two sources carry the new pointer, which may be
    // null; the constructor's handlers connect to the object it points to.
    void plotConfigChanged(PlotConfig *plotConfig);
    void plotDataChanged(PlotDataSource *plotData);
    void plotDataSecondaryChanged(PlotDataSource *plotDataSecondary);
    void fontChanged(const QFont &font);
    void backgroundColorChanged(const QColor &backgroundColor);
    void foregroundColorChanged(const QColor &foregroundColor);
    void cursorColorChanged(const QColor &cursorColor);
    void focusColorChanged(const QColor &focusColor);
    void realTimeTracesVisibleChanged(bool realTimeTracesVisible);
    void referenceBestTracesVisibleChanged(bool referenceBestTracesVisible);
    void showXAxisLabelChanged(bool showXAxisLabel);
    void showYAxisLabelChanged(bool showYAxisLabel);
    void showLegendChanged(bool showLegend);
    void dataLineWidthChanged(int dataLineWidth);
    void legendDataIndexChanged(int legendDataIndex);
    void cursorDataIndexChanged(int cursorDataIndex);
    void selectedDataIndexChanged(int selectedDataIndex);

private slots:
    // Takes the updates of both data sources: changed series first refresh the decimal places, a
    // hidden view is not repainted, and window moves or new values repaint only views that follow
    // real-time data.
    void updateRequested(PlotUpdateReason reason);
    void updateRequestedNoReason();

private:
    // Writes into the configuration's series, so other views of the same configuration see the
    // result too. It does nothing until both the configuration and the catalogue are known.
    void refreshDecimalPlaces();

    PlotConfig *m_plotConfig = nullptr;
    PlotDataSource *m_plotData = nullptr;
    PlotDataSource *m_plotDataSecondary = nullptr;
    QFont m_font;
    QColor m_backgroundColor = Qt::black;
    QColor m_foregroundColor = Qt::white;
    QColor m_cursorColor = Qt::yellow;
    QColor m_focusColor = Qt::blue;
    bool m_realTimeTracesVisible = true;
    bool m_referenceBestTracesVisible = false;
    bool m_showXAxisLabel = true;
    bool m_showYAxisLabel = true;
    bool m_showLegend = true;
    int m_dataLineWidth = 1;
    // All three indices start at 0, so a new view follows real-time data until each is changed and
    // the real-time traces are hidden.
    int m_legendDataIndex = 0;
    int m_cursorDataIndex = 0;
    int m_selectedDataIndex = 0;
    // Found through the QML context on first need and then kept; nothing clears this plain
    // pointer, so the catalogue must outlive the view.
    ChannelManagerCommon *m_channelCatalogue = nullptr;
};
