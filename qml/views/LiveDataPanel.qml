import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// "Data Channels": every live channel with its value as the user sees it and its units; the value
// takes the stale or timed-out colour as the channel ages. A name can be dragged onto plots and
// channel pickers.
Rectangle {
    id: panel

    property alias filterText: filterField.text
    readonly property alias list: channelList

    color: Style.colorBackground

    function statusColor(status: int): color {
        return status === 2 ? Style.colorError : status === 1 ? Style.colorWarning
                                                              : Style.colorForegroundActive
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 6
        spacing: Style.dimensionSpacing

        RowLayout {
            Layout.fillWidth: true
            TvText {
                text: qsTr("Data Channels")
                font.pixelSize: Style.fontSizeLargePx
                color: Style.colorForegroundActive
            }
            TvTextField {
                undoesConfiguration: false
                id: filterField
                objectName: "liveFilter"
                Layout.fillWidth: true
                placeholderText: qsTr("Filter")
                selectByMouse: true
            }
        }

        TvListView {
            id: channelList
            objectName: "liveChannelList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: BossModelFilter {
                sourceModel: Published.liveDataListModel
                filterTextRoleName: "name"
                pattern: filterField.text
                // Filtered as each key comes: the rows never move later, under a click aimed at one.
                filterDelayMs: 0
            }
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { }

            delegate: Item {
                id: row
                required property string name
                required property string value
                required property string units
                required property int channelID
                required property int status

                width: ListView.view.width
                height: 22

                TvText {
                    id: nameText
                    anchors.left: parent.left
                    anchors.right: valueText.left
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.rightMargin: 8
                    elide: Text.ElideRight
                    text: row.name
                    color: Style.colorForeground

                    Drag.active: dragArea.drag.active
                    Drag.keys: [ "TavrelID" ]
                    Drag.dragType: Drag.Automatic
                    // A drag the window system carries is known to drop areas by its data's
                    // formats, not by its keys.
                    Drag.mimeData: ({ "TavrelID": String(row.channelID) })
                    property int draggedChannelID: row.channelID

                    MouseArea {
                        id: dragArea
                        anchors.fill: parent
                        drag.target: parent
                        onReleased: { parent.x = 0; parent.y = 0 }
                    }
                }
                TvText {
                    id: valueText
                    objectName: "liveValue"
                    anchors.right: unitsText.left
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    // Numbers keep one column; a longer text value (a track's name) takes the
                    // room it needs from the name, so two values differing only at the end
                    // still read apart.
                    width: Math.max(90, Math.min(implicitWidth, row.width - unitsText.width
                                                 - anchors.rightMargin - 80))
                    text: row.value
                    color: panel.statusColor(row.status)
                }
                TvText {
                    id: unitsText
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 50
                    text: row.units
                    color: Style.colorForegroundDisabled
                }
            }
        }
    }
}
