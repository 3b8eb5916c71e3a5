import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrel

// The compact settings of a time plot: a searchable channel list whose choice goes into the
// first empty slot, the plotted channels with a remove button each, then the value range and the
// autoscale choice.
TvPopup {
    id: settings

    required property TvTimePlotCore plot

    title: qsTr("Add Channels")
    width: column.implicitWidth + 24
    height: column.implicitHeight + 36 + 24

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 2 * Style.dimensionSpacing

        TvTextField {
            id: search
            undoesConfiguration: false
            objectName: "channelSearch"
            Layout.fillWidth: true
            placeholderText: qsTr("Search")
            selectByMouse: true
        }

        TvListView {
            objectName: "channelList"
            Layout.fillWidth: true
            Layout.preferredWidth: 360
            Layout.preferredHeight: 220
            clip: true
            model: Published.channelManager
                   ? Published.channelManager.allChannels : null
            delegate: ItemDelegate {
                required property string name
                required property int channelId
                // The catalogue's placeholder of no channel is nothing to plot.
                readonly property bool matches: channelId !== 0
                                                && (search.text === ""
                                                    || name.toLowerCase().includes(search.text.toLowerCase()))
                width: ListView.view.width
                height: matches ? implicitHeight : 0
                visible: matches
                text: name
                onClicked: settings.plot.addChannel(channelId)
            }
        }

        Repeater {
            model: settings.plot.slotsOf(settings.plot.plottedIds)
            delegate: RowLayout {
                id: plotted
                readonly property TvTimePlotQuickAdd popup: settings
                required property int index
                required property int modelData
                visible: modelData !== 0
                spacing: 2 * Style.dimensionSpacing

                Rectangle {
                    implicitWidth: 14
                    implicitHeight: 14
                    radius: 3
                    color: plotted.index < plotted.popup.plot.plottedColors.length
                           ? plotted.popup.plot.plottedColors[plotted.index] : "white"
                }

                TvText {
                    Layout.fillWidth: true
                    text: plotted.modelData !== 0 && plotted.popup.plot.presenter
                          ? plotted.popup.plot.presenter.channelName(plotted.modelData) : ""
                }

                TvFontIconButton {
                    implicitWidth: 24
                    implicitHeight: 24
                    iconPixelSize: 16
                    glyph: FontIcons.close
                    toolTipText: qsTr("Remove the channel")
                    onClicked: plotted.popup.plot.setSlot(plotted.index, 0)
                }
            }
        }

        TvTimePlotRange {
            plot: settings.plot
        }
    }
}
