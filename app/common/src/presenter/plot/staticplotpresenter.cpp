/*
 * Serves a fixed list of x and y points as a plot data source. Points are added or cleared by the
 * owner, both announce SeriesChanged, and a plot then fetches the whole list through
 * getXySeries(). There is no time axis, cursor or channel behind it, so the other queries give
 * zeros or empty strings.
 */
#include "staticplotpresenter.h"

StaticPlotPresenter::StaticPlotPresenter(QObject *parent) : PlotDataSource(parent)
{
}

void StaticPlotPresenter::clearSeries()
{
    m_series.clear();
    emit updated(SeriesChanged);
}

void StaticPlotPresenter::appendToSeries(double xVal, double yVal)
{
    // Every point is announced on its own, so adding 100 points emits updated() 100 times.
    m_series.append({ xVal, yVal });
    emit updated(SeriesChanged);
}

// Leaves the record untouched, so lists the caller passed in keep their contents.
void StaticPlotPresenter::getTimeSeries(int, TavrelId::Raw, TraceData &)
{
}

void StaticPlotPresenter::getXySeries(int, TavrelId::Raw, TavrelId::Raw, TraceData &data)
{
    // Both lists take the exact point count, so old entries vanish and x and y pair up by
    // position. The cursor values stay as they were.
    data.xValues.resize(m_series.size());
    data.yValues.resize(m_series.size());
    for (qsizetype i = 0; i < m_series.size(); ++i) {
        // Narrowed to float, which keeps about seven digits: 16777217 becomes 16777216.
        data.xValues[i] = float(m_series.at(i).x());
        data.yValues[i] = float(m_series.at(i).y());
    }
}

std::pair<double, double> StaticPlotPresenter::getValueRange(int, TavrelId::Raw)
{
    return { 0, 0 };
}

double StaticPlotPresenter::getValueAtTime(int, TavrelId::Raw, qint64)
{
    return 0;
}

double StaticPlotPresenter::getValueAtValue(int, TavrelId::Raw, TavrelId::Raw, double)
{
    return 0;
}

double StaticPlotPresenter::getCursorValue(int, TavrelId::Raw)
{
    return 0;
}

PlotDataSource::DataIndices StaticPlotPresenter::availableDataIndices()
{
    // The braces set every slot to false first. With slot 0 alone set, firstAvailableDataIndex()
    // returns 0.
    DataIndices indices {};
    indices[INDEX_REALTIME_FIXED_WINDOW] = true;
    return indices;
}

void StaticPlotPresenter::setCursorFromTimeValue(int, double)
{
}

void StaticPlotPresenter::setCursorFromValue(int, TavrelId::Raw, double)
{
}

void StaticPlotPresenter::offsetCursorLogPosition(int, TavrelId::Raw, int)
{
}

QString StaticPlotPresenter::channelName(TavrelId::Raw)
{
    return {};
}

QString StaticPlotPresenter::channelUnits(TavrelId::Raw)
{
    return {};
}

int StaticPlotPresenter::decPlaces(TavrelId::Raw)
{
    return 0;
}

#include "moc_staticplotpresenter.cpp"
