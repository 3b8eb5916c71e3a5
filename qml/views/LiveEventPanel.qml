import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// "Event List": the newest events the display reported, each with how long ago it arrived.
Rectangle {
    id: panel

    property double now: Date.now()
    readonly property alias list: eventList

    color: Style.colorBackground

    function ageText(ageMs: real): string {
        if (ageMs < 1000)
            return qsTr("just now")
        if (ageMs < 60000)
            return qsTr("%n second(s) ago", "", Math.round(ageMs / 1000))
        if (ageMs < 3600000)
            return qsTr("%n minute(s) ago", "", Math.round(ageMs / 60000))
        return qsTr("over an hour ago")
    }

    Timer {
        interval: 1000
        repeat: true
        running: panel.visible
        onTriggered: panel.now = Date.now()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 6
        spacing: Style.dimensionSpacing

        RowLayout {
            Layout.fillWidth: true
            TvText {
                Layout.fillWidth: true
                text: qsTr("Event List")
                font.pixelSize: Style.fontSizeLargePx
                color: Style.colorForegroundActive
            }
            TvButton {
                objectName: "clearEvents"
                text: qsTr("Clear")
                onClicked: Published.liveEventListModel.clear()
            }
        }

        TvListView {
            id: eventList
            objectName: "liveEventList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: Published.liveEventListModel
            ScrollBar.vertical: ScrollBar { }

            delegate: Item {
                id: row
                required property string name
                required property int channelID
                required property real timeStamp
                width: ListView.view.width
                height: 22

                TvText {
                    anchors.left: parent.left
                    anchors.right: ageLabel.left
                    anchors.verticalCenter: parent.verticalCenter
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
                    id: ageLabel
                    objectName: "eventAge"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: panel.ageText(panel.now - Number(row.timeStamp))
                    color: Style.colorForegroundDisabled
                }
            }
        }
    }
}
