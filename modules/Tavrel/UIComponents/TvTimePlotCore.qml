import QtQuick
import Tavrel

// The part of a time plot that its settings pop-ups edit: the plot of the data logger's window
// with its channel slots, value range and autoscale choice. The pop-ups name this type for their
// plot: the full plot makes them, and QML types may not name each other in a cycle.
Item {
    id: root

    property alias presenter: plot.presenter
    property alias plottedIds: plot.plottedIds
    property alias plottedColors: plot.plottedColors
    property alias backgroundColor: plot.backgroundColor
    property alias gridlineColor: plot.gridlineColor
    // Held here and handed to the plot item, not aliases of its own: the pop-ups set them through
    // this type, and this module's compiler cannot see into the plot item's module.
    property real valueMin: 0
    property real valueMax: 16000
    property int autoscaleIndex: 0

    // Eight channel slots, or more where a page plots more channels.
    property int slotCount: 8

    // Takes the members "plottedIds", "valueMin", "valueMax" and "autoscaleIndex" that the object
    // has; the ids always fill the slots.
    function loadSettings(settings) {
        if (!settings)
            return
        if (Array.isArray(settings.plottedIds))
            plottedIds = slotsOf(settings.plottedIds)
        if (typeof settings.valueMin === "number")
            valueMin = settings.valueMin
        if (typeof settings.valueMax === "number")
            valueMax = settings.valueMax
        if (typeof settings.autoscaleIndex === "number")
            autoscaleIndex = settings.autoscaleIndex
    }

    function getSettings() {
        return {
            "plottedIds": Array.from(plottedIds),
            "valueMin": valueMin,
            "valueMax": valueMax,
            "autoscaleIndex": autoscaleIndex
        }
    }

    function slotsOf(ids: var): var {
        var slots = []
        for (var i = 0; i < slotCount; ++i) {
            var id = i < ids.length ? Number(ids[i]) : 0
            slots.push(Number.isInteger(id) && id > 0 ? id : 0)
        }
        return slots
    }

    function setSlot(slot: int, id: var) {
        const ids = slotsOf(plottedIds)
        ids[slot] = id
        plottedIds = ids
    }

    // Puts a channel into the first empty slot; false when every slot is taken.
    function addChannel(id: var): bool {
        const ids = slotsOf(plottedIds)
        const slot = ids.indexOf(0)
        if (slot < 0 || !id)
            return false
        ids[slot] = id
        plottedIds = ids
        return true
    }

    GpuTimePlot {
        id: plot
        objectName: "gpuTimePlot"
        anchors.fill: parent
        plottedIds: [0, 0, 0, 0, 0, 0, 0, 0]
        plottedColors: [Style.colorOnPlot1, Style.colorOnPlot2, Style.colorOnPlot3,
                        Style.colorOnPlot4, Style.colorOnPlot5, Style.colorOnPlot6,
                        Style.colorOnPlot7, Style.colorOnPlot8]
        gridlineColor: Style.colorLayer2
        valueMin: root.valueMin
        valueMax: root.valueMax
        autoscaleIndex: root.autoscaleIndex
    }
}
