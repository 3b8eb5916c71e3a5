/*
 * Supplies the parts shared by plot data sources: the stored cursor time, the search for a usable
 * data index and the default of no trace colours.
 */
#include "plotdatasource.h"

namespace {

// Registered by name at static initialisation, so that queued connections can carry the reason
// given to updated().
const int plotUpdateReasonType = qRegisterMetaType<PlotUpdateReason>("PlotUpdateReason");

}

PlotDataSource::PlotDataSource(QObject *parent) : QObject(parent)
{
    (void)plotUpdateReasonType;
}

PlotDataSource::TraceColours PlotDataSource::traceColours(int)
{
    return std::nullopt;
}

int PlotDataSource::firstAvailableDataIndex()
{
    // Asked once, so the whole scan sees one snapshot. With slots 3 and 7 set, the result is 3.
    const DataIndices available = availableDataIndices();
    for (int i = 0; i < INDEX_COUNT; ++i) {
        if (available[std::size_t(i)])
            return i;
    }
    return INDEX_UNKNOWN;
}

void PlotDataSource::setCursorTimeMs(double time)
{
    // Setting the same time again is silent. The field is stored before the signal, so a listener
    // reads the new time.
    if (m_cursorTimeMs == time)
        return;
    m_cursorTimeMs = time;
    emit cursorTimeMsChanged(time);
}

#include "moc_plotdatasource.cpp"
