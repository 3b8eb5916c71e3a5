import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Dialogs
import Tavrel.Helpers
import Tavrel.UIComponents

// One CAN bus of the configuration: its settings, its receive and transmit data sets, and its
// OBD-II client and server.
ColumnLayout {
    id: bus

    property string busPath

    spacing: Style.dimensionSpacing * 2

    ConfigField {
        id: obd2Enabled
        root: Published.config.root
        path: bus.busPath + ".obd2Client.enabled"
    }

    RowLayout {
        Layout.fillWidth: true
        TvTabBar {
            id: tabs
            objectName: "busTabs"
            Layout.fillWidth: true
            TvTabButton { text: qsTr("Settings") }
            TvTabButton { text: qsTr("Receive") }
            TvTabButton { text: qsTr("Transmit") }
            TvTabButton { text: qsTr("OBD2 Client") }
            TvTabButton { text: qsTr("OBD2 Server") }
        }
        TvCheckBox {
            id: hexIds
            objectName: "hexadecimalIds"
            visible: tabs.currentIndex === 1 || tabs.currentIndex === 2
            text: qsTr("Hexadecimal")
        }
    }

    Loader {
        Layout.fillWidth: true
        sourceComponent: [ settings, receive, transmit, client, server ][tabs.currentIndex]
    }

    Component {
        id: settings
        ColumnLayout {
            spacing: Style.dimensionSpacing * 2
            TvText {
                color: Style.colorForegroundActive
                font.pixelSize: Style.fontSizeLargePx
                text: qsTr("CAN Bus Settings")
            }
            ConfigMessageEditor {
                objectName: "busSettingsEditor"
                Layout.fillWidth: true
                path: bus.busPath
                only: [ "name", "bitRate", "terminator" ]
            }
            TvText {
                color: Style.colorForegroundActive
                font.pixelSize: Style.fontSizeLargePx
                text: qsTr("CANOpen")
            }
            ConfigMessageEditor {
                Layout.fillWidth: true
                path: bus.busPath + ".canOpen"
            }
            TvText {
                objectName: "obd2State"
                text: qsTr("OBD-II - ") + (obd2Enabled.value === true ? qsTr("ACTIVE") : qsTr("disabled"))
            }
        }
    }

    Component {
        id: receive
        CanDataSets {
            listPath: bus.busPath + ".receiveGroups"
            hexadecimal: hexIds.checked
        }
    }

    Component {
        id: transmit
        CanDataSets {
            listPath: bus.busPath + ".transmitGroups"
            transmit: true
            hexadecimal: hexIds.checked
        }
    }

    Component {
        id: client
        Obd2ClientView {
            path: bus.busPath + ".obd2Client"
        }
    }

    Component {
        id: server
        ColumnLayout {
            spacing: Style.dimensionSpacing * 2
            FragmentFileDialog {
                id: exportServer
                context: bus
                kind: "obd2srv"
                path: bus.busPath + ".obd2Server"
                saving: true
            }
            FragmentFileDialog {
                id: importServer
                context: bus
                kind: "obd2srv"
                path: bus.busPath + ".obd2Server"
                saving: false
            }
            TvText {
                color: Style.colorForegroundActive
                font.pixelSize: Style.fontSizeLargePx
                text: qsTr("OBD2 Server Settings")
            }
            RowLayout {
                spacing: Style.dimensionSpacing * 2
                TvButton {
                    objectName: "exportServerConfig"
                    text: qsTr("Export Server Config")
                    onClicked: exportServer.open()
                }
                TvButton {
                    objectName: "importServerConfig"
                    text: qsTr("Import Server Config")
                    onClicked: importServer.open()
                }
            }
            ConfigMessageEditor {
                objectName: "serverEditor"
                Layout.fillWidth: true
                path: bus.busPath + ".obd2Server"
            }
            TvText {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                color: Style.colorForegroundDisabled
                text: qsTr("Encode formulas read the channel's current value as \"value\" and give one number, written big-endian into the byte count, or an array of bytes. Examples: value, value * 10, int(value), [value, 0xFF], value > 50 ? 0x01 : 0x00. An empty formula answers zero bytes.")
            }
        }
    }
}
