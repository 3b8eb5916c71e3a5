/*
 * Paints an XY plot with QPainter into a multisampled framebuffer object. synchronize() copies the
 * view's settings, the series configuration, the traces and the cursor values into members, and
 * render() paints from those copies without touching the view. The two halves also meet in
 * m_plotRect: paint() lays it out, and the next synchronize() uses it to turn hover and cursor
 * pixels into values. The first y series has a special part, since the y axis, the cursor cross
 * and the hover values are all based on its range.
 */
#include "xyrenderer.h"

#include "plotaxisconfig.h"
#include "plotconfig.h"
#include "plotseriesconfig.h"
#include "plotxyview.h"

#include <algorithm>
#include <cmath>

#include <QFontInfo>
#include <QFontMetrics>
#include <QOpenGLFramebufferObject>
#include <QOpenGLPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QQuickOpenGLUtils>
#include <QQuickWindow>
#include <QtDebug>

namespace {

constexpr int staticTextCacheLimit = 256;

QPen solidPen(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Truncates a pixel coordinate toward zero; values far outside any framebuffer are held back
// first so that a wild sample cannot overflow the conversion.
int toPixel(double value)
{
    // The bound of ten million fits an int with room to spare, and the cast drops the fraction:
    // 3.7 gives 3 and -3.7 gives -3.
    return int(std::clamp(value, -1.0e7, 1.0e7));
}

void setStaticText(QStaticText &staticText, const QString &text)
{
    // A static text keeps its prepared layout only while its text stays the same.
    if (staticText.text() != text)
        staticText.setText(text);
}

QString formatted(double value, int decimals)
{
    // A negative number of decimals counts as none, so 3.7 with -1 is written as 4.
    return QString::number(value, 'f', std::max(decimals, 0));
}

} // namespace

// Maps linearly into the rectangle, with y turned over because pixel rows grow downwards. With x
// from 0 to 100 on a rectangle starting at 50 and 400 wide, 25 lands at 50 + 400 * 25 / 100 = 150;
// with y from 0 to 10 on a height of 300 starting at 0, 2.5 lands at 300 - 75 = 225. A range of
// zero width gives (0, 0) instead of a division by zero. Values outside the range map outside the
// rectangle, so keeping them out of sight is left to the painter's clipping.
QPoint XYRenderer::valueToPixel(double xMin, double xMax, double yMin, double yMax, double x,
                                double y, const QRect &rect)
{
    if (xMax == xMin || yMax == yMin)
        return QPoint(0, 0);
    const double px = rect.x() + rect.width() * (x - xMin) / (xMax - xMin);
    const double py = rect.y() + rect.height() - rect.height() * (y - yMin) / (yMax - yMin);
    return QPoint(toPixel(px), toPixel(py));
}

QPointF XYRenderer::pixelToValue(double xMin, double xMax, double yMin, double yMax,
                                 const QPoint &point, const QRect &rect)
{
    // QRect::right() is the last column inside the rectangle, one less than x plus width, so that
    // column yields exactly xMax. With left 50 and width 401, w is 400, and pixel 150 on a range
    // from 0 to 100 gives 25. A rectangle one pixel wide or high would divide by zero and returns
    // (0, 0).
    const int w = rect.right() - rect.left();
    const int h = rect.bottom() - rect.top();
    if (w == 0 || h == 0)
        return QPointF(0, 0);
    return QPointF(double(point.x() - rect.left()) * (xMax - xMin) / w + xMin,
                   double(rect.bottom() - point.y()) * (yMax - yMin) / h + yMin);
}

// Rounds to the nearest pixel with halves away from zero, so 10.5 becomes 11, whereas toPixel()
// cuts the fraction off.
QPoint XYRenderer::wholePixels(const QPointF &position)
{
    return QPoint(int(std::lround(position.x())), int(std::lround(position.y())));
}

// Converts device pixels to the logical pixels of the Qt Quick scene, dropping fractions: a width
// of 1000 at a ratio of 1.5 gives 666. The ratio must not be zero, which copyViewState() sees to
// before calling.
QRect XYRenderer::surfaceRect(const QRect &plotRect, double devicePixelRatio)
{
    const double r = devicePixelRatio;
    return QRect(int(plotRect.x() / r), int(plotRect.y() / r), int(plotRect.width() / r),
                 int(plotRect.height() / r));
}

// Returns a prepared text from the cache, adding it on first use. The reference points into the
// cache, and a later call may insert or clear entries, so it should be used at once, as
// paintAxes() does, and not be stored.
const QStaticText &XYRenderer::staticText(const QString &text)
{
    // The cache is emptied as a whole once it has grown past the limit, as axis labels keep
    // changing with the displayed range. After that no lookup is needed, and the requested text is
    // simply built anew.
    if (m_staticTextCache.size() > staticTextCacheLimit) {
        qInfo("Static Text Cache Flush");
        m_staticTextCache.clear();
    } else {
        const auto found = m_staticTextCache.constFind(text);
        if (found != m_staticTextCache.constEnd())
            return *found;
    }
    QStaticText entry(text);
    entry.setPerformanceHint(QStaticText::AggressiveCaching);
    return *m_staticTextCache.insert(text, entry);
}

int XYRenderer::textWidth(const QString &text, const QFontMetrics &metrics)
{
    const auto found = m_textWidthCache.constFind(text);
    if (found != m_textWidthCache.constEnd())
        return *found;
    const int width = metrics.horizontalAdvance(text);
    m_textWidthCache.insert(text, width);
    return width;
}

// Qt Quick calls this with its GL context current and takes ownership of the result. The stencil
// attachment is there because QPainter's GL engine uses it for filling paths and for clipping, and
// the eight samples smooth the edges.
QOpenGLFramebufferObject *XYRenderer::createFramebufferObject(const QSize &size)
{
    initializeOpenGLFunctions();
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    format.setSamples(8);
    return new QOpenGLFramebufferObject(size, format);
}

void XYRenderer::render()
{
    // Nothing has been copied before the first synchronize(), so there is nothing to paint yet.
    if (!m_readyToRender)
        return;
    const QSize size = framebufferObject()->size();
    {
        // The order of declaration matters: the painter is destroyed before the device it paints
        // on, and the block ends both before the GL state is reset below.
        QOpenGLPaintDevice device(size);
        QPainter painter(&device);
        paint(painter, size);
    }
    // The painter leaves its own GL state behind; Qt Quick shares the context.
    QQuickOpenGLUtils::resetOpenGLState();
}

// Fills the part of the record that x and y series have in common; the decimals and the additional
// scale are left to copyPlotConfig(). The label comes from the source, unless a name override
// replaces it entirely. With channel name Speed and units km/h it reads "Speed (km/h)"; a name
// override of V makes it "V", and a units override of mph on top makes it "V (mph)". A units
// override without a name override has no effect.
void XYRenderer::copySeries(const PlotSeriesConfig &config, SeriesRenderInfo &info,
                            PlotDataSource *source)
{
    info.seriesId = config.seriesId();
    // The limits may be configured either way round; sorting them here means that the rest of the
    // code can rely on displayMin not being above displayMax.
    info.displayMin = std::min(config.displayMin(), config.displayMax());
    info.displayMax = std::max(config.displayMin(), config.displayMax());
    QString label;
    if (source)
        label = QStringLiteral("%1 (%2)").arg(source->channelName(info.seriesId),
                                              source->channelUnits(info.seriesId));
    if (!config.nameOverride().isEmpty()) {
        label = config.nameOverride();
        if (!config.unitsOverride().isEmpty())
            label += QStringLiteral(" (%1)").arg(config.unitsOverride());
    }
    setStaticText(info.label, label);
    const QColor colour = QColor::fromString(config.displayColor());
    // The configuration has a single colour, so both backgrounds get the same one; only a trace
    // colour override tells dark from light.
    info.colorOnDark = colour;
    info.colorOnLight = colour;
    info.referenceLineMinVisible = config.referenceLineMinVisible();
    info.referenceLineMaxVisible = config.referenceLineMaxVisible();
    info.referenceLineMin = config.referenceLineMin();
    info.referenceLineMax = config.referenceLineMax();
}

void XYRenderer::synchronize(QQuickFramebufferObject *item)
{
    auto *view = qobject_cast<PlotXYView *>(item);
    if (!view) {
        m_readyToRender = true;
        return;
    }

    // The order of these steps counts. The view state brings the pixel ratio and the cursor's data
    // index, and the configuration brings the series ids and display ranges. Reading the traces
    // needs the ids, and turning hover and cursor pixels into values needs the ranges.
    copyViewState(*view);
    PlotDataSource *source = view->plotData();
    if (PlotConfig *config = view->plotConfig())
        copyPlotConfig(*config, source);
    copySources(*view);
    copyHover(*view);
    copyCursor(*view, source);
    m_readyToRender = true;
}

void XYRenderer::copyViewState(PlotXYView &view)
{
    // Until the first paint has laid out the plot, the view's bounds stand in for it. Afterwards
    // the rectangle is the one from the last paint, so the surface reported to the view below
    // follows a resize one frame later.
    if (m_plotRect.height() == 0)
        m_plotRect = view.boundingRect().toRect();
    if (QQuickWindow *window = view.window()) {
        m_devicePixelRatio = window->devicePixelRatio();
        // surfaceRect() divides by the ratio, so a zero is replaced by one.
        if (m_devicePixelRatio == 0)
            m_devicePixelRatio = 1.0;
        view.storePlottingSurfaceRect(surfaceRect(m_plotRect, m_devicePixelRatio));
    }

    // The font's real pixel size, also for a font whose size was given in points.
    m_fontPixelSize = int(QFontInfo(view.font()).pixelSize() * m_devicePixelRatio);
    m_backgroundColor = view.backgroundColor();
    // Decides which colour of a pair is used everywhere else: below half lightness the background
    // counts as dark.
    m_darkBackground = m_backgroundColor.toHsl().lightnessF() < 0.5;
    m_foregroundColor = view.foregroundColor();
    m_focusColor = view.focusColor();
    m_hasFocus = view.hasFocus();
    // Both grid colours are the foreground made translucent, so they suit a dark as well as a
    // light background without a setting of their own.
    m_majorGridColor = m_foregroundColor;
    m_majorGridColor.setAlphaF(0.35f);
    m_minorGridColor = m_foregroundColor;
    m_minorGridColor.setAlphaF(0.1f);
    m_cursorColor = view.cursorColor();
    m_realTimeTracesVisible = view.realTimeTracesVisible();
    m_referenceBestTracesVisible = view.referenceBestTracesVisible();
    m_showXAxisLabel = view.showXAxisLabel();
    m_showYAxisLabel = view.showYAxisLabel();
    m_showLegend = view.showLegend();
    m_legendDataIndex = view.legendDataIndex();
    m_cursorDataIndex = view.cursorDataIndex();
    m_selectedDataIndex = view.selectedDataIndex();
    m_dataLineWidth = view.dataLineWidth();
}

void XYRenderer::copyPlotConfig(PlotConfig &config, PlotDataSource *source)
{
    m_scaleAllYSeriesOffFirstChannel = config.scaleAllYSeriesOffFirstChannel();
    const PlotAxisConfig *xAxis = config.xAxis();
    const PlotAxisConfig *yAxis = config.yAxis();
    // Only the first x series counts, as all y series share one x axis. If there is none, the
    // record keeps what an earlier call put there.
    if (config.xSeries() && !config.xSeries()->elements().isEmpty()) {
        if (const PlotSeriesConfig *x = config.xSeries()->elements().first()) {
            copySeries(*x, m_xSeriesInfo, source);
            m_xSeriesInfo.decPlaces = int(x->decPlaces());
            // The second x scale needs the consent of both the series and the axis; layOut()
            // reserves a row for it according to this flag.
            m_xSeriesInfo.additionalScaleVisible =
                    x->additionalScaleVisible() && xAxis && xAxis->additionalScaleVisible();
            m_xSeriesInfo.additionalScaleMultiplier = x->additionalScaleMultiplier();
            QString scaleLabel = x->additionalScaleName();
            if (!x->additionalScaleUnits().isEmpty())
                scaleLabel += QStringLiteral(" (") + x->additionalScaleUnits() + QStringLiteral(")");
            setStaticText(m_xSeriesInfo.additionalScaleLabel, scaleLabel);
        }
    }
    // The records are packed from index 0: a null entry is skipped without leaving a gap, and
    // elements beyond MaxYSeries are ignored. With null, A, B the records are A and B and the
    // count is 2. Loops over the series must stop at the count, since the records after it may
    // hold data from an earlier configuration.
    m_ySeriesCount = 0;
    if (config.ySeries()) {
        for (const PlotSeriesConfig *y : std::as_const(config.ySeries()->elements())) {
            if (m_ySeriesCount == MaxYSeries)
                break;
            if (!y)
                continue;
            SeriesRenderInfo &info = m_ySeriesInfo.at(std::size_t(m_ySeriesCount));
            copySeries(*y, info, source);
            // Without a source the series' own setting is all there is.
            info.decPlaces = source ? source->decPlaces(info.seriesId) : int(y->decPlaces());
            ++m_ySeriesCount;
        }
    }
    if (xAxis) {
        m_xMajorDivisions = int(xAxis->majorDivisions());
        m_xMinorDivisions = int(xAxis->minorDivisions());
        m_xAxisVisible = xAxis->isVisible();
    }
    if (yAxis) {
        m_yMajorDivisions = int(yAxis->majorDivisions());
        m_yMinorDivisions = int(yAxis->minorDivisions());
        m_yAxisVisible = yAxis->isVisible();
    }
}

void XYRenderer::copyHover(PlotXYView &view)
{
    m_hovering = view.hovering();
    if (!m_hovering)
        return;
    // The view reports logical pixels while m_plotRect is in device pixels, so the position is
    // scaled first: 100 at a ratio of 1.5 becomes 150.
    const QPointF hover = QPointF(view.hoverPosition()) * m_devicePixelRatio;
    if (qFuzzyCompare(hover.x(), m_hoverPosition.x()) && qFuzzyCompare(hover.y(), m_hoverPosition.y()))
        return;
    m_hoverPosition = hover;
    // The y value is read on the first series' range, the same one that labels the y axis.
    const QPointF value = pixelToSeriesValue(wholePixels(hover), 0);
    m_hoverXText = QStringLiteral("%1").arg(value.x(), 0, 'f', 1);
    m_hoverYText = QStringLiteral("%1").arg(value.y(), 0, 'f', std::max(m_ySeriesInfo[0].decPlaces, 0));
}

// Passes a moved cursor on to the source as an x value, so that the source rather than this
// renderer holds the cursor. An unchanged position is not sent again. As this runs after
// copySources(), the cursor values copied in the same pass were read before the move was reported.
void XYRenderer::copyCursor(PlotXYView &view, PlotDataSource *source)
{
    if (view.cursorPosition() == m_cursorPosition)
        return;
    m_cursorPosition = view.cursorPosition();
    const QPoint scaled = wholePixels(QPointF(m_cursorPosition) * m_devicePixelRatio);
    const QPointF value = pixelToSeriesValue(scaled, 0);
    if (source)
        source->setCursorFromValue(PlotDataSource::INDEX_ADDITIONAL_REFERENCE_FIRST,
                                   m_xSeriesInfo.seriesId, value.x());
}

// Gathers the traces and their values at the cursor from both sources. An index counts as
// available when at least one source has it; where both have it, the secondary one's colours
// replace those of the primary.
void XYRenderer::copySources(PlotXYView &view)
{
    m_dataIndexAvailable.fill(false);
    // The secondary source writes into the same records after the primary one.
    for (PlotDataSource *source : { view.plotData(), view.plotDataSecondary() }) {
        if (!source)
            continue;
        const PlotDataSource::DataIndices available = source->availableDataIndices();
        for (int i = 0; i < DataIndexCount; ++i)
            if (available.at(std::size_t(i)))
                m_dataIndexAvailable.at(std::size_t(i)) = true;

        const TavrelId::Raw xId = m_xSeriesInfo.seriesId;
        // The range checks come first because at() must not see an index outside the array. The
        // test is made per source, so the cursor can be known in one and unknown in the other.
        const bool cursorKnown = m_cursorDataIndex >= 0 && m_cursorDataIndex < DataIndexCount &&
                available.at(std::size_t(m_cursorDataIndex)) && xId != idNone;
        const double cursor = cursorKnown ? source->getCursorValue(m_cursorDataIndex, xId) : 0;

        for (int i = 0; i < DataIndexCount; ++i) {
            if (!available.at(std::size_t(i)))
                continue;
            m_traceColourOverrides.at(std::size_t(i)) = source->traceColours(i);
            for (int k = 0; k < m_ySeriesCount; ++k) {
                const TavrelId::Raw yId = m_ySeriesInfo.at(std::size_t(k)).seriesId;
                TraceData &trace = m_traces.at(std::size_t(i)).at(std::size_t(k));
                // Without an id on either side there is no pair to look up. The cursor values are
                // zeroed, while the samples in the record stay as they are.
                if (xId == idNone || yId == idNone) {
                    trace.xCursorValue = 0;
                    trace.yCursorValue = 0;
                    continue;
                }
                // An id of 0 marks an empty slot; its record is left alone, and the trace and the
                // legend skip it as well.
                if (yId == 0)
                    continue;
                if (cursorKnown) {
                    trace.xCursorValue = float(cursor);
                    // The x value comes from the cursor's own data index, but y is looked up in
                    // index i. All indices are thus compared at the same x, which is what makes
                    // the legend's columns comparable.
                    trace.yCursorValue = float(source->getValueAtValue(i, yId, xId, cursor));
                } else {
                    trace.xCursorValue = 0;
                    trace.yCursorValue = 0;
                }
                source->getXySeries(i, xId, yId, trace);
            }
        }
    }
}

QPointF XYRenderer::pixelToSeriesValue(const QPoint &point, int series) const
{
    const SeriesRenderInfo &y = m_ySeriesInfo.at(std::size_t(series));
    return pixelToValue(m_xSeriesInfo.displayMin, m_xSeriesInfo.displayMax, y.displayMin,
                        y.displayMax, point, m_plotRect);
}

// All series share the x range, while the y range is that of the given series, so the same y value
// can land at different heights for different series.
QPoint XYRenderer::map(double x, double y, int series) const
{
    const SeriesRenderInfo &ys = m_ySeriesInfo.at(std::size_t(series));
    return valueToPixel(m_xSeriesInfo.displayMin, m_xSeriesInfo.displayMax, ys.displayMin,
                        ys.displayMax, x, y, m_plotRect);
}

QColor XYRenderer::seriesColour(const SeriesRenderInfo &series) const
{
    return m_darkBackground ? series.colorOnDark : series.colorOnLight;
}

// An override replaces the series' own colour for the whole data index, its first colour serving
// dark backgrounds and its second light ones.
QColor XYRenderer::traceColour(int index, const SeriesRenderInfo &series) const
{
    const PlotDataSource::TraceColours &override = m_traceColourOverrides.at(std::size_t(index));
    if (override)
        return m_darkBackground ? override->first : override->second;
    return seriesColour(series);
}

// Lists the available indices in painting order, where later ones cover earlier ones. The selected
// index trades places with the last to end up on top: 0, 2, 3, 5 with 2 selected becomes 0, 5, 3,
// 2. A selection that isn't available changes nothing.
QList<int> XYRenderer::drawOrder() const
{
    QList<int> order;
    for (int i = 0; i < DataIndexCount; ++i)
        if (m_dataIndexAvailable.at(std::size_t(i)))
            order.append(i);
    const qsizetype selected = order.indexOf(m_selectedDataIndex);
    if (selected >= 0 && order.size() >= 2)
        order.swapItemsAt(selected, order.size() - 1);
    return order;
}

void XYRenderer::paint(QPainter &painter, const QSize &size)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::LosslessImageRendering);
    QFont font = painter.font();
    if (m_fontPixelSize > 0)
        font.setPixelSize(m_fontPixelSize);
    painter.setFont(font);
    const QFontMetrics metrics(painter.font());
    // Has to come before the ticks and everything painted, as they all take their pixels from the
    // rectangles set here.
    layOut(size, metrics.height());

    painter.fillRect(QRect(QPoint(0, 0), size), m_backgroundColor);
    if (m_hasFocus) {
        painter.setPen(solidPen(m_focusColor, 2));
        painter.drawRect(1, 1, size.width() - 2, size.height() - 2);
    }

    const SeriesRenderInfo &y0 = m_ySeriesInfo[0];
    const AxisTicks xTicks =
            generateTicks(m_plotRect.x(), m_plotRect.width(), m_xSeriesInfo.displayMin,
                          m_xSeriesInfo.displayMax, m_xMajorDivisions, m_xMinorDivisions, false);
    const AxisTicks yTicks =
            generateTicks(m_plotRect.y(), m_plotRect.height(), y0.displayMin, y0.displayMax,
                          m_yMajorDivisions, m_yMinorDivisions, true);
    // paintAxes() walks positions and values with one index, so the lists must be equally long.
    Q_ASSERT(xTicks.majorTickPixelPositions.size() == xTicks.majorTickValues.size());
    Q_ASSERT(yTicks.majorTickPixelPositions.size() == yTicks.majorTickValues.size());

    paintGrid(painter, xTicks, yTicks);
    paintReferenceLines(painter);
    paintAxes(painter, metrics, xTicks, yTicks);
    paintAxisTitles(painter, metrics);
    // Traces, legend and hover stay inside the plot.
    painter.setClipRect(m_plotRect);
    paintTraces(painter, metrics.height());
    if (m_showLegend)
        paintLegend(painter, metrics);
    if (m_hovering)
        paintHover(painter, size);
}

// Splits the surface into the plot and a strip for each visible axis, measured in font heights; a
// hidden axis takes no room. With a font height of 20 on 800 by 600, the y strip is 50 wide and
// the x strip 40 high, or 60 with the additional scale, which leaves a plot of 750 by 560 in the
// first case.
void XYRenderer::layOut(const QSize &size, int fontHeight)
{
    const double leftWidth = m_yAxisVisible ? fontHeight * 2.5 : 0.0;
    const int left = int(leftWidth);
    int bottom = 0;
    if (m_xAxisVisible)
        bottom = m_xSeriesInfo.additionalScaleVisible ? fontHeight * 3 : fontHeight * 2;
    m_plotRect = QRect(left, 0, int(size.width() - leftWidth), size.height() - bottom);
    m_xAxisRect = QRect(left, m_plotRect.height(), m_plotRect.width(), bottom);
    m_yAxisRect = QRect(0, 0, left, m_plotRect.height());
}

void XYRenderer::paintGrid(QPainter &painter, const AxisTicks &xTicks, const AxisTicks &yTicks)
{
    const double top = m_plotRect.y();
    const double bottomEdge = m_plotRect.y() + m_plotRect.height();
    const double leftEdge = m_plotRect.x();
    const double rightEdge = m_plotRect.x() + m_plotRect.width();
    // All lines of one kind go into a single path, so each of the four sets takes one stroke call.
    const auto verticals = [&](const QList<double> &positions) {
        QPainterPath path;
        for (double p : positions) {
            path.moveTo(p, top);
            path.lineTo(p, bottomEdge);
        }
        return path;
    };
    const auto horizontals = [&](const QList<double> &positions) {
        QPainterPath path;
        for (double p : positions) {
            path.moveTo(leftEdge, p);
            path.lineTo(rightEdge, p);
        }
        return path;
    };
    const QPen majorPen = solidPen(m_majorGridColor, 1);
    const QPen minorPen = solidPen(m_minorGridColor, 1);
    painter.strokePath(verticals(xTicks.majorTickPixelPositions), majorPen);
    painter.strokePath(verticals(xTicks.minorTickPixelPositions), minorPen);
    painter.strokePath(horizontals(yTicks.majorTickPixelPositions), majorPen);
    painter.strokePath(horizontals(yTicks.minorTickPixelPositions), minorPen);
}

void XYRenderer::paintReferenceLines(QPainter &painter)
{
    const SeriesRenderInfo &y0 = m_ySeriesInfo[0];
    painter.save();
    QPen referencePen(m_foregroundColor, 3, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(referencePen);
    // Lines for x limits span the first y series' whole range, which makes them reach from the
    // bottom of the plot to its top.
    if (m_xSeriesInfo.referenceLineMinVisible)
        painter.drawLine(map(m_xSeriesInfo.referenceLineMin, y0.displayMin, 0),
                         map(m_xSeriesInfo.referenceLineMin, y0.displayMax, 0));
    if (m_xSeriesInfo.referenceLineMaxVisible)
        painter.drawLine(map(m_xSeriesInfo.referenceLineMax, y0.displayMin, 0),
                         map(m_xSeriesInfo.referenceLineMax, y0.displayMax, 0));
    for (int k = 0; k < m_ySeriesCount; ++k) {
        const SeriesRenderInfo &series = m_ySeriesInfo.at(std::size_t(k));
        referencePen.setColor(seriesColour(series));
        painter.setPen(referencePen);
        if (series.referenceLineMinVisible)
            painter.drawLine(map(m_xSeriesInfo.displayMin, series.referenceLineMin, k),
                             map(m_xSeriesInfo.displayMax, series.referenceLineMin, k));
        if (series.referenceLineMaxVisible)
            painter.drawLine(map(m_xSeriesInfo.displayMin, series.referenceLineMax, k),
                             map(m_xSeriesInfo.displayMax, series.referenceLineMax, k));
    }
    // Brings back the pen from before, so that the dashes don't carry over into what is painted
    // next.
    painter.restore();
}

void XYRenderer::paintAxes(QPainter &painter, const QFontMetrics &metrics, const AxisTicks &xTicks,
                           const AxisTicks &yTicks)
{
    const int fontHeight = metrics.height();
    const int ascent = metrics.ascent();
    const int overline = metrics.overlinePos();
    // The marks go in one path drawn after the labels.
    painter.setPen(solidPen(m_foregroundColor, 2));
    painter.drawLine(m_xAxisRect.topLeft(), m_xAxisRect.topRight());
    painter.drawLine(m_yAxisRect.topRight(), m_yAxisRect.bottomRight());
    const int majorMark = m_fontPixelSize;
    const int minorMark = m_fontPixelSize / 2;
    QPainterPath marks;
    if (m_xAxisVisible) {
        const int axisTop = m_xAxisRect.y();
        for (qsizetype i = 0; i < xTicks.majorTickPixelPositions.size(); ++i) {
            const double p = xTicks.majorTickPixelPositions.at(i);
            const double v = xTicks.majorTickValues.at(i);
            marks.moveTo(p, axisTop);
            marks.lineTo(p, axisTop + majorMark);
            // Six significant digits keep the labels short: 1234567 is written as 1.23457e+06.
            painter.drawStaticText(QPointF(int(p), axisTop + majorMark + overline - ascent - 2),
                                   staticText(QString::number(v, 'g', 6)));
            // The second row shows the same tick in other units, one font height lower: 3000 with
            // a multiplier of 0.001 reads 3.
            if (m_xSeriesInfo.additionalScaleVisible)
                painter.drawStaticText(
                        QPointF(int(p), axisTop + fontHeight + majorMark + overline - ascent - 2),
                        staticText(QString::number(v * m_xSeriesInfo.additionalScaleMultiplier, 'g',
                                                   6)));
        }
        for (double p : xTicks.minorTickPixelPositions) {
            marks.moveTo(p, axisTop);
            marks.lineTo(p, axisTop + minorMark);
        }
    }
    if (m_yAxisVisible) {
        const int right = m_yAxisRect.right();
        for (qsizetype i = 0; i < yTicks.majorTickPixelPositions.size(); ++i) {
            const double p = yTicks.majorTickPixelPositions.at(i);
            const double v = yTicks.majorTickValues.at(i);
            marks.moveTo(right, p);
            marks.lineTo(right - majorMark, p);
            painter.drawStaticText(QPointF(m_yAxisRect.x(), int(p - ascent)),
                                   staticText(QString::number(v, 'g', 6)));
        }
        for (double p : yTicks.minorTickPixelPositions) {
            marks.moveTo(right, p);
            marks.lineTo(right - minorMark, p);
        }
    }
    painter.drawPath(marks);
}

void XYRenderer::paintAxisTitles(QPainter &painter, const QFontMetrics &metrics)
{
    const int fontHeight = metrics.height();
    const int ascent = metrics.ascent();
    const int overline = metrics.overlinePos();
    const SeriesRenderInfo &y0 = m_ySeriesInfo[0];
    painter.setPen(solidPen(m_majorGridColor, 1));
    if (m_xAxisVisible && m_showXAxisLabel) {
        // The titles sit inside the plot, just above the x axis, and are aligned to the right by
        // subtracting their width. With an additional scale its title takes the lower line and the
        // series title moves up by one font height.
        const int titleRight = m_xAxisRect.x() + m_xAxisRect.width() - 5;
        const int lower = m_xAxisRect.y() - ascent - 5;
        const QStaticText &label = m_xSeriesInfo.label;
        if (m_xSeriesInfo.additionalScaleVisible) {
            const QStaticText &scale = m_xSeriesInfo.additionalScaleLabel;
            painter.drawStaticText(QPointF(titleRight - textWidth(scale.text(), metrics), lower),
                                   scale);
            painter.drawStaticText(
                    QPointF(titleRight - textWidth(label.text(), metrics), lower - fontHeight),
                    label);
        } else {
            painter.drawStaticText(QPointF(titleRight - textWidth(label.text(), metrics), lower),
                                   label);
        }
    }
    if (m_yAxisVisible && m_showYAxisLabel) {
        painter.save();
        // The origin moves to the top of the y axis and the quarter turn makes text run upwards.
        // Negative x then points down the screen, so starting at minus the width minus 5 makes the
        // title end 5 pixels below the top.
        painter.translate(m_yAxisRect.x() + m_yAxisRect.width() + overline, m_yAxisRect.y());
        painter.rotate(-90);
        painter.drawStaticText(QPointF(-textWidth(y0.label.text(), metrics) - 5, -ascent),
                               y0.label);
        painter.restore();
    }
}

void XYRenderer::paintTraces(QPainter &painter, int fontHeight)
{
    for (int index : drawOrder()) {
        if (index == PlotDataSource::INDEX_ADDITIONAL_REFERENCE_BEST &&
            !m_referenceBestTracesVisible)
            continue;
        if (index >= PlotDataSource::INDEX_UNKNOWN)
            continue;
        for (int k = 0; k < m_ySeriesCount; ++k)
            paintTrace(painter, index, k);
        // The cursor is painted straight after the traces of its own index, so indices that come
        // later in the order can cover it.
        if (index == m_cursorDataIndex)
            paintCursor(painter, index, fontHeight);
    }
}

void XYRenderer::paintTrace(QPainter &painter, int index, int series)
{
    const SeriesRenderInfo &info = m_ySeriesInfo.at(std::size_t(series));
    if (info.seriesId == 0 || (index == 0 && !m_realTimeTracesVisible))
        return;
    const TraceData &trace = m_traces.at(std::size_t(index)).at(std::size_t(series));
    // The loop below indexes both lists by the length of the x list, so a trace with unequal lists
    // is not drawn.
    if (trace.xValues.size() != trace.yValues.size())
        return;
    // Either all series are drawn on the first one's range, so that heights compare directly and
    // match the y axis, or each uses its own. In the latter case 50 on a range from 0 to 100 and 5
    // on a range from 0 to 10 are at the same height.
    const int scaleSeries = m_scaleAllYSeriesOffFirstChannel ? 0 : series;
    QPainterPath path;
    for (qsizetype j = 0; j < trace.xValues.size(); ++j) {
        const QPoint point = map(trace.xValues.at(j), trace.yValues.at(j), scaleSeries);
        if (j == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    const int width = m_dataLineWidth + (index == m_selectedDataIndex ? 2 : 0);
    painter.strokePath(path, solidPen(traceColour(index, info), width));
}

// Draws a cross through the first y series' value at the cursor, with a dot where the lines meet
// and the x value written at the bottom of the plot. It relies on the cursor values that
// copySources() stored for this index.
void XYRenderer::paintCursor(QPainter &painter, int index, int fontHeight)
{
    const TraceData &cursor = m_traces.at(std::size_t(index)).at(0);
    const SeriesRenderInfo &y0 = m_ySeriesInfo[0];
    QColor lineColour = m_cursorColor;
    lineColour.setAlphaF(0.5f);
    const QPen linePen(lineColour, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPainterPath path;
    path.moveTo(map(cursor.xCursorValue, y0.displayMin, 0));
    path.lineTo(map(cursor.xCursorValue, y0.displayMax, 0));
    path.moveTo(map(m_xSeriesInfo.displayMin, cursor.yCursorValue, 0));
    path.lineTo(map(m_xSeriesInfo.displayMax, cursor.yCursorValue, 0));
    painter.strokePath(path, linePen);

    const QPoint dot = map(cursor.xCursorValue, cursor.yCursorValue, 0);
    painter.setPen(QPen(seriesColour(y0), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPoint(dot);

    int baseline = m_plotRect.y() + m_plotRect.height() - 5;
    if (m_xSeriesInfo.additionalScaleVisible) {
        painter.drawText(QPoint(dot.x(), baseline),
                         formatted(cursor.xCursorValue * m_xSeriesInfo.additionalScaleMultiplier,
                                   m_xSeriesInfo.decPlaces));
        // The scaled value has taken the bottom line, so the plain one goes one font height
        // higher, stacked in the same order as the axis titles.
        baseline -= fontHeight;
    }
    painter.drawText(QPoint(dot.x(), baseline),
                     formatted(cursor.xCursorValue, m_xSeriesInfo.decPlaces));
}

void XYRenderer::paintLegend(QPainter &painter, const QFontMetrics &metrics)
{
    const int fontHeight = metrics.height();
    const int ascent = metrics.ascent();
    painter.setPen(solidPen(m_foregroundColor, 1));
    int baseline = m_plotRect.y() + fontHeight;
    const int x0 = m_plotRect.x();

    // The widest label is found before any row is painted, so that the values of all rows line up.
    // With the plot at 50, a font of 16 pixels and a widest label of 80, the values start at 50 +
    // 32 + 90 = 172.
    int nameWidth = 0;
    bool anyName = false;
    for (int k = 0; k < m_ySeriesCount; ++k) {
        const SeriesRenderInfo &series = m_ySeriesInfo.at(std::size_t(k));
        if (series.seriesId == 0)
            continue;
        anyName = true;
        nameWidth = std::max(nameWidth, textWidth(series.label.text(), metrics));
    }
    if (anyName)
        nameWidth += 10;
    const int valueColumn = x0 + 2 * m_fontPixelSize + nameWidth;

    if (m_legendDataIndex < 0 || m_legendDataIndex >= DataIndexCount)
        return;
    if (m_legendDataIndex != 0) {
        // A table of the additional references, the legend's own one framed.
        for (int k = 0; k < m_ySeriesCount; ++k) {
            const SeriesRenderInfo &series = m_ySeriesInfo.at(std::size_t(k));
            if (series.seriesId == 0)
                continue;
            painter.setPen(solidPen(traceColour(m_legendDataIndex, series), 1));
            // Static text is placed by its top and drawText() by its baseline, hence the ascent is
            // taken off here to put both on one line.
            painter.drawStaticText(QPointF(x0 + 5, baseline - ascent), series.label);
            int column = 0;
            for (int j = PlotDataSource::INDEX_ADDITIONAL_REFERENCE_FIRST;
                 j <= PlotDataSource::INDEX_ADDITIONAL_REFERENCE_LAST; ++j) {
                if (!m_dataIndexAvailable.at(std::size_t(j)))
                    continue;
                QPen pen = solidPen(traceColour(j, series), 1);
                painter.setPen(pen);
                const TraceData &trace = m_traces.at(std::size_t(j)).at(std::size_t(k));
                painter.drawText(QPoint(valueColumn + column, baseline),
                                 formatted(trace.yCursorValue, series.decPlaces));
                // The wider pen is for the frame only; the next column sets a pen of its own.
                if (j == m_legendDataIndex) {
                    pen.setWidth(3);
                    painter.setPen(pen);
                    painter.drawRect(valueColumn + column - 5, baseline - fontHeight + 5, 150,
                                     fontHeight);
                }
                // Columns are 150 logical pixels apart, which is 225 at a ratio of 1.5. An
                // unavailable reference is passed over before this step, so it leaves no empty
                // column.
                column = int(m_devicePixelRatio * 150 + column);
            }
            baseline += fontHeight;
        }
        return;
    }
    // Legend index 0 lists one value per series, and only while that index has data.
    if (!m_dataIndexAvailable[0] || m_ySeriesCount < 1)
        return;
    for (int k = 0; k < m_ySeriesCount; ++k) {
        const SeriesRenderInfo &series = m_ySeriesInfo.at(std::size_t(k));
        if (series.seriesId == 0)
            continue;
        painter.setPen(solidPen(traceColour(0, series), 1));
        painter.drawStaticText(QPointF(x0 + 5, baseline - ascent), series.label);
        painter.drawText(QPoint(valueColumn, baseline),
                         formatted(m_traces[0].at(std::size_t(k)).yCursorValue, series.decPlaces));
        baseline += fontHeight;
    }
}

// Draws a circle of radius 8 at the pointer and four lines from the edges of the surface that stop
// at the circle, leaving the point itself visible: with the pointer at x 200, the left line ends
// at 192 and the right one at 208. The clip set in paint() trims the lines to the plot. The texts
// were prepared in copyHover().
void XYRenderer::paintHover(QPainter &painter, const QSize &size)
{
    const double hx = m_hoverPosition.x();
    const double hy = m_hoverPosition.y();
    painter.setPen(QPen(QColor(QStringLiteral("white"))));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(m_hoverPosition, 8, 8);
    QPainterPath path;
    path.moveTo(0, hy);
    path.lineTo(hx - 8, hy);
    path.moveTo(hx, 0);
    path.lineTo(hx, hy - 8);
    path.moveTo(size.width(), hy);
    path.lineTo(hx + 8, hy);
    path.moveTo(hx, size.height());
    path.lineTo(hx, hy + 8);
    painter.drawPath(path);
    painter.drawText(QPoint(int(hx), m_plotRect.bottom() - 2), m_hoverXText);
    painter.drawText(QPoint(m_plotRect.left() + 2, int(hy - 2)), m_hoverYText);
}
