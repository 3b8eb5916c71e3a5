import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrel.UIComponents
import "ConfigPaths.js" as ConfigPaths

// A channel or event field: the catalogue picker bound to the field, with the page's button that
// switches the input off ("clearText") or sets its default channel ("defaultValue") where the
// hint table gives one. A field that needs a channel and has none says so.
ConfigControl {
    id: control

    readonly property string mode: info.kind === "event" ? "event" : "channel"

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    noteAnchor: row

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: implicitHeight
        spacing: Style.dimensionSpacing * 2

        TvChannelPicker {
            id: picker
            objectName: "configChannel"
            Layout.fillWidth: true
            focus: true
            mode: control.mode
            configType: control.configType
            readOnly: control.readOnly
            faulty: control.problem !== ""
            channelId: control.value === undefined ? 0 : control.value
        }
        Connections {
            target: picker
            function onPicked(channelId: var) { control.write(channelId) }
        }

        TvButton {
            objectName: "clearChannel"
            visible: control.info.clearText !== undefined
            enabled: !picker.none && !control.readOnly
            text: ConfigPaths.text(control.info.clearText)
            onClicked: control.write(0)
        }

        TvButton {
            objectName: "defaultChannel"
            visible: control.info.defaultValue !== undefined
            enabled: !control.readOnly && control.value !== control.info.defaultValue
            text: qsTr("Set to Default")
            onClicked: control.write(control.info.defaultValue)
        }
    }
}
