import QtQuick
import QtQuick.Layouts
import Tavrel

// A time plot of the data logger's window: up to eight channel slots in the style's plot
// colours, the time per division, a legend with each channel's value at the cursor, channels
// dropped from the live lists, and a settings pop-up behind the edit button.
Item {
    id: root

    property alias presenter: plot.presenter
    property alias plottedIds: plot.plottedIds
    property alias plottedColors: plot.plottedColors
    property alias valueMin: plot.valueMin
    property alias valueMax: plot.valueMax
    property alias autoscaleIndex: plot.autoscaleIndex
    property alias backgroundColor: plot.backgroundColor
    property alias gridlineColor: plot.gridlineColor

    // The compact pop-up that adds channels from a list, in place of the one with a row per slot.
    property bool quickAddMode: false
    property bool hasSettings: false
    // Channels dragged from the live lists are added to the plot.
    property bool acceptsChannels: true
    property int fontSize: Style.fontSizeSmallPx
    property font font: Qt.font({ pixelSize: fontSize })
    property font captionFont: Qt.font({ pixelSize: fontSize, bold: true })

    // A settings pop-up was closed; the page stores the settings.
    signal settingsChanged()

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

    function slotsOf(ids) {
        const slots = []
        for (let i = 0; i < slotCount; ++i) {
            const id = i < ids.length ? Number(ids[i]) : 0
            slots.push(Number.isInteger(id) && id > 0 ? id : 0)
        }
        return slots
    }

    function setSlot(slot, id) {
        const ids = slotsOf(plottedIds)
        ids[slot] = id
        plottedIds = ids
    }

    // Puts a channel into the first empty slot; false when every slot is taken.
    function addChannel(id) {
        const ids = slotsOf(plottedIds)
        const slot = ids.indexOf(0)
        if (slot < 0 || !id)
            return false
        ids[slot] = id
        plottedIds = ids
        return true
    }

    function openSettings() {
        if (quickAddMode)
            quickAddPopup.open()
        else
            settingsPopup.open()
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
        valueMin: 0
        valueMax: 16000
    }

    // Bumped at every update of the presenter, so the legend's values follow the cursor.
    property int revision: 0
    Connections {
        target: root.presenter
        function onUpdated() { ++root.revision }
    }

    Column {
        objectName: "legend"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: Style.dimensionSpacing
        spacing: 1

        Repeater {
            model: root.slotsOf(root.plottedIds)
            delegate: Text {
                required property int index
                required property int modelData
                visible: modelData !== 0 && !!root.presenter
                font: root.font
                color: index < root.plottedColors.length ? root.plottedColors[index] : "white"
                text: {
                    if (!visible)
                        return ""
                    root.revision
                    const units = root.presenter.channelUnits(modelData)
                    const value = root.presenter.getCursorValue(0, modelData)
                    const shown = typeof channelManager !== "undefined" && channelManager
                            ? channelManager.displayValue(modelData, value, false) : value
                    return root.presenter.channelName(modelData)
                            + (units ? " [" + units + "]" : "") + ": " + shown
                }
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Style.dimensionSpacing
        spacing: Style.dimensionSpacing

        Text {
            objectName: "timePerDivision"
            anchors.verticalCenter: parent.verticalCenter
            font: root.captionFont
            color: Style.colorForegroundDisabled
            text: root.presenter ? root.presenter.timePerDivisionMs + " ms/div" : ""
        }

        TvFontIconButton {
            objectName: "plotSettingsButton"
            visible: root.hasSettings
            implicitWidth: 24
            implicitHeight: 24
            iconPixelSize: 16
            glyph: FontIcons.edit
            toolTipText: qsTr("Plot settings")
            onClicked: root.openSettings()
        }
    }

    DropArea {
        objectName: "channelDropArea"
        anchors.fill: parent
        enabled: root.acceptsChannels
        keys: ["TavrelID"]
        onDropped: drop => {
            if (drop.source && root.addChannel(Number(drop.source.draggedChannelID)))
                drop.acceptProposedAction()
        }
    }

    TvTimePlotSettings {
        id: settingsPopup
        objectName: "plotSettingsPopup"
        plot: root
        onClosed: root.settingsChanged()
    }

    TvTimePlotQuickAdd {
        id: quickAddPopup
        objectName: "plotQuickAddPopup"
        plot: root
        onClosed: root.settingsChanged()
    }
}
