import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrel

// The settings of a time plot with a row per channel slot: the slot's colour and channel, then
// the value range and the autoscale choice. Changes apply at once.
TvPopup {
    id: settings

    required property TvTimePlotCore plot

    title: qsTr("Plot Settings")
    width: column.implicitWidth + 24
    height: column.implicitHeight + 36 + 24

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 2 * Style.dimensionSpacing

        Repeater {
            model: settings.plot.slotCount
            delegate: RowLayout {
                id: slotRow
                readonly property TvTimePlotSettings popup: settings
                required property int index
                // A row past fewer slots (an undone input count) reads no channel while it goes.
                readonly property int channel: slotRow.popup.plot.slotsOf(slotRow.popup.plot.plottedIds)[index] ?? 0
                spacing: 2 * Style.dimensionSpacing

                Rectangle {
                    implicitWidth: 14
                    implicitHeight: 14
                    radius: 3
                    color: slotRow.index < slotRow.popup.plot.plottedColors.length
                           ? slotRow.popup.plot.plottedColors[slotRow.index] : "white"
                }

                TvComboBox {
                    id: channelChoice
                    objectName: "channelChoice" + slotRow.index
                    Layout.preferredWidth: 280
                    model: Published.channelManager
                           ? Published.channelManager.allChannels : null
                    textRole: "name"
                    valueRole: "channelId"
                    currentIndex: indexOfValue(slotRow.channel)
                    displayText: slotRow.channel === 0 ? qsTr("None")
                                                       : slotRow.popup.plot.presenter
                                                         ? slotRow.popup.plot.presenter.channelName(slotRow.channel)
                                                         : currentText
                    onActivated: slotRow.popup.plot.setSlot(slotRow.index, Number(currentValue))
                    // The catalogue's entry of no channel reads as the choice it is.
                    delegate: ItemDelegate {
                        id: choiceEntry
                        readonly property TvComboBox box: channelChoice
                        required property string name
                        required property int channelId
                        required property int index
                        width: ListView.view.width
                        text: channelId === 0 ? qsTr("None") : name
                        font.weight: choiceEntry.box.currentIndex === index ? Font.DemiBold : Font.Normal
                        highlighted: choiceEntry.box.highlightedIndex === index
                        hoverEnabled: choiceEntry.box.hoverEnabled
                        palette.text: choiceEntry.box.palette.text
                        palette.highlightedText: choiceEntry.box.palette.highlightedText
                    }
                }

                TvFontIconButton {
                    objectName: "clearChannel" + slotRow.index
                    implicitWidth: 24
                    implicitHeight: 24
                    iconPixelSize: 16
                    enabled: slotRow.channel !== 0
                    glyph: FontIcons.close
                    toolTipText: qsTr("Remove the channel")
                    onClicked: slotRow.popup.plot.setSlot(slotRow.index, 0)
                }
            }
        }

        TvTimePlotRange {
            plot: settings.plot
        }
    }
}
