import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// A time plot on a configuration page: the live values of the channels the page's fields name
// (0 leaves a slot empty), drawn from the data logger's window as on the live plots page, the
// value axis scaled to the first channel named. The fields choose the channels, so none is dropped
// on it.
TvDataLoggerTimePlot {
    id: plot

    property var channels: []

    acceptsChannels: false
    presenter: Published.dataLoggerPresenter
    slotCount: Math.max(8, channels.length)
    plottedIds: plot.slotsOf(channels)
    autoscaleIndex: channels.findIndex(id => Number(id) > 0)

    Layout.fillWidth: true
    Layout.preferredHeight: 180
}
