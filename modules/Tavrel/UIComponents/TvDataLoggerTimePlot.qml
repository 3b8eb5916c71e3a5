import QtQuick
import QtQuick.Layouts
import Tavrel

// A time plot of the data logger's window: up to eight channel slots in the style's plot
// colours, the time per division, a legend with each channel's value at the cursor, channels
// dropped from the live lists, and a settings pop-up behind the edit button.
TvTimePlotCore {
    id: root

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

    // A channel's value as the catalogue shows it, or the number while there is no catalogue.
    function shownValue(channel: int, value) {
        return Published.channelManager ? Published.channelManager.displayValue(channel, value, false) : value
    }

    function openSettings() {
        if (quickAddMode)
            quickAddPopup.open()
        else
            settingsPopup.open()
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
                    var units = root.presenter.channelUnits(modelData)
                    var value = root.presenter.getCursorValue(0, modelData)
                    var shown = root.shownValue(modelData, value)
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
