#pragma once

#include "axisticks.h"
#include "plotdatasource.h"

#include <array>
#include <atomic>

#include <QColor>
#include <QHash>
#include <QOpenGLFunctions>
#include <QQuickFramebufferObject>
#include <QRect>
#include <QStaticText>

class QFontMetrics;
class QPainter;
class PlotConfig;
class PlotSeriesConfig;
class PlotXYView;

/// The renderer's copy of one series of the plot configuration.
struct SeriesRenderInfo
{
    TavrelId::Raw seriesId = 0;
    double displayMin = 0;
    double displayMax = 0;
    int decPlaces = 3;
    QStaticText label;
    QColor colorOnDark;
    QColor colorOnLight;
    bool referenceLineMinVisible = false;
    bool referenceLineMaxVisible = false;
    double referenceLineMin = 0;
    double referenceLineMax = 0;
    bool additionalScaleVisible = false;
    double additionalScaleMultiplier = 10.0;
    QStaticText additionalScaleLabel;
};

/// Paints a PlotXYView with QPainter into a multisampled framebuffer, from a copy of the item,
/// its configuration and its sources taken in synchronize.
class XYRenderer : public QQuickFramebufferObject::Renderer, protected QOpenGLFunctions
{
public:
    static constexpr int MaxYSeries = 16;
    static constexpr int DataIndexCount = PlotDataSource::INDEX_COUNT;
    /// The channel catalogue's id for "no channel".
    static constexpr TavrelId::Raw idNone = 0x21000002;

    XYRenderer() = default;
    ~XYRenderer() override = default;

    void render() override;
    QOpenGLFramebufferObject *createFramebufferObject(const QSize &size) override;
    void synchronize(QQuickFramebufferObject *item) override;

    /// Paints one frame of the given size; render() calls it on the framebuffer.
    void paint(QPainter &painter, const QSize &size);

    /// A value pair in pixels of rect, (0, 0) on an empty range.
    static QPoint valueToPixel(double xMin, double xMax, double yMin, double yMax, double x,
                               double y, const QRect &rect);
    /// A pixel of rect in values, (0, 0) on a rectangle without width or height.
    static QPointF pixelToValue(double xMin, double xMax, double yMin, double yMax,
                                const QPoint &point, const QRect &rect);
    /// The plotting rectangle in item coordinates for a device pixel ratio.
    static QRect surfaceRect(const QRect &plotRect, double devicePixelRatio);
    /// A pointer position in whole pixels, halves away from zero.
    static QPoint wholePixels(const QPointF &position);

    const QStaticText &staticText(const QString &text);
    int textWidth(const QString &text, const QFontMetrics &metrics);

    QRect plotRect() const { return m_plotRect; }
    QRect xAxisRect() const { return m_xAxisRect; }
    QRect yAxisRect() const { return m_yAxisRect; }
    int fontPixelSize() const { return m_fontPixelSize; }
    int ySeriesCount() const { return m_ySeriesCount; }
    const SeriesRenderInfo &xSeriesInfo() const { return m_xSeriesInfo; }
    const SeriesRenderInfo &ySeriesInfo(int k) const { return m_ySeriesInfo.at(std::size_t(k)); }
    const TraceData &trace(int index, int series) const
    {
        return m_traces.at(std::size_t(index)).at(std::size_t(series));
    }
    bool dataIndexAvailable(int index) const { return m_dataIndexAvailable.at(std::size_t(index)); }
    QString hoverXText() const { return m_hoverXText; }
    QString hoverYText() const { return m_hoverYText; }
    int staticTextCacheSize() const { return int(m_staticTextCache.size()); }
    /// The data indices in the order they are drawn, the selected one last.
    QList<int> drawOrder() const;

private:
    void copySeries(const PlotSeriesConfig &config, SeriesRenderInfo &info, PlotDataSource *source);
    void copyViewState(PlotXYView &view);
    void copyPlotConfig(PlotConfig &config, PlotDataSource *source);
    void copySources(PlotXYView &view);
    void copyHover(PlotXYView &view);
    void copyCursor(PlotXYView &view, PlotDataSource *source);
    QPointF pixelToSeriesValue(const QPoint &point, int series) const;
    QPoint map(double x, double y, int series) const;
    QColor seriesColour(const SeriesRenderInfo &series) const;
    QColor traceColour(int index, const SeriesRenderInfo &series) const;

    /// The plot, axis and label rectangles of a frame.
    void layOut(const QSize &size, int fontHeight);
    void paintGrid(QPainter &painter, const AxisTicks &xTicks, const AxisTicks &yTicks);
    void paintReferenceLines(QPainter &painter);
    void paintAxes(QPainter &painter, const QFontMetrics &metrics, const AxisTicks &xTicks,
                   const AxisTicks &yTicks);
    void paintAxisTitles(QPainter &painter, const QFontMetrics &metrics);
    /// Each source's traces, the selected source last.
    void paintTraces(QPainter &painter, int fontHeight);
    void paintTrace(QPainter &painter, int index, int series);
    void paintCursor(QPainter &painter, int index, int fontHeight);
    void paintLegend(QPainter &painter, const QFontMetrics &metrics);
    void paintHover(QPainter &painter, const QSize &size);

    QHash<QString, QStaticText> m_staticTextCache;
    QHash<QString, int> m_textWidthCache;
    QRect m_plotRect;
    QRect m_xAxisRect;
    QRect m_yAxisRect;
    bool m_hasFocus = false;
    QColor m_focusColor = Qt::blue;
    bool m_realTimeTracesVisible = true;
    bool m_referenceBestTracesVisible = true;
    bool m_showXAxisLabel = true;
    bool m_showYAxisLabel = true;
    bool m_showLegend = true;
    int m_dataLineWidth = 1;
    int m_fontPixelSize = 16;
    bool m_darkBackground = true;
    QColor m_backgroundColor = Qt::black;
    QColor m_foregroundColor = Qt::white;
    QColor m_majorGridColor = QColor::fromRgbF(1, 1, 1, 0.5f);
    QColor m_minorGridColor = QColor::fromRgbF(1, 1, 1, 0.25f);
    QColor m_cursorColor = Qt::yellow;
    int m_xMajorDivisions = 5;
    int m_xMinorDivisions = 10;
    bool m_xAxisVisible = true;
    int m_yMajorDivisions = 5;
    int m_yMinorDivisions = 10;
    bool m_yAxisVisible = true;
    bool m_hovering = false;
    QPointF m_hoverPosition;
    QString m_hoverXText;
    QString m_hoverYText;
    QPoint m_cursorPosition;
    bool m_scaleAllYSeriesOffFirstChannel = false;
    int m_legendDataIndex = 0;
    int m_cursorDataIndex = 0;
    int m_selectedDataIndex = 0;
    double m_devicePixelRatio = 1.0;
    SeriesRenderInfo m_xSeriesInfo;
    int m_ySeriesCount = 0;
    std::array<SeriesRenderInfo, MaxYSeries> m_ySeriesInfo;
    std::array<std::array<TraceData, MaxYSeries>, DataIndexCount> m_traces;
    std::array<PlotDataSource::TraceColours, DataIndexCount> m_traceColourOverrides;
    std::atomic<bool> m_readyToRender = false;
    std::array<bool, DataIndexCount> m_dataIndexAvailable {};
};
