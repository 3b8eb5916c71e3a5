import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents
import Lumaret.Views

TvPage {
    id: page

    LockUnlockDialog { id: lockDialog }

    GridLayout {
        width: Math.min(parent.width, 640)
        columns: 2
        columnSpacing: Style.dimensionSpacing * 4
        rowSpacing: Style.dimensionSpacing * 3

        TvText { text: qsTr("Time zone") }
        RowLayout {
            spacing: Style.dimensionSpacing * 2
            TvComboBox {
                id: zones
                objectName: "timeZones"
                Layout.preferredWidth: 280
                enabled: Published.device.connected && count > 0
                model: Published.device.availableTimeZones
                textRole: "display"
                currentIndex: count > 0 ? find(Published.device.timeZone) : -1
            }
            // The display reports the zone back once it has taken it.
            Connections {
                target: zones
                function onActivated(index: int) { Published.device.setTimeZone(zones.textAt(index)) }
            }
            TvText {
                visible: !Published.device.connected
                color: Style.colorForegroundDisabled
                text: qsTr("Connect a display to set its time zone.")
            }
        }

        TvText { text: qsTr("Lock") }
        RowLayout {
            spacing: Style.dimensionSpacing * 2
            TvText {
                objectName: "lockState"
                color: Published.device.deviceLocked ? Style.colorError : Style.colorForegroundActive
                text: Published.device.deviceLocked ? qsTr("The display is locked.")
                                          : qsTr("The display is not locked.")
            }
            TvButton {
                objectName: "lockButton"
                text: Published.device.deviceLocked ? qsTr("Unlock Device") : qsTr("Lock Device")
                enabled: Published.device.connected
                onClicked: lockDialog.open()
            }
        }
    }
}
