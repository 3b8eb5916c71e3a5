import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents
import Tavrel.Views
import Lumaret.Views

TvPage {

    // The logs take the room left below the display and its summary, never less than a few
    // rows: where the window is too small for that, the page scrolls.
    Flickable {
        id: body
        anchors.fill: parent
        anchors.bottomMargin: 10
        clip: true
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight)
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: TvScrollBar {
            id: bodyBar
        }

        // Clear of the scroll bar while the page scrolls: the log tool bar's last button stands at
        // the right edge.
        ColumnLayout {
            id: column
            width: body.width - (bodyBar.visible ? bodyBar.width : 0)
            height: body.contentHeight
            spacing: Style.dimensionSpacing * 4

            // The display's front beside what is known of it; the compact model stands above its text.
            GridLayout {
                objectName: "deviceOverview"
                columns: Published.device.productString === "vxam" ? 1 : 2
                columnSpacing: Style.dimensionSpacing * 6
                rowSpacing: Style.dimensionSpacing * 4

                DisplayFront {
                    objectName: "displayFront"
                    productString: Published.device.productString
                }

                GridLayout {
                    Layout.alignment: Qt.AlignTop
                    columns: 2
                    columnSpacing: Style.dimensionSpacing * 4
                    rowSpacing: Style.dimensionSpacing * 2

                    TvText { text: qsTr("Display") }
                    TvText {
                        color: Style.colorForegroundActive
                        text: Published.device.connected ? Published.device.connectedDeviceName : qsTr("Not connected")
                    }
                    TvText { text: qsTr("Serial number"); visible: Published.device.connected }
                    TvText {
                        visible: Published.device.connected
                        color: Style.colorForegroundActive
                        text: Published.device.connectedDeviceSerialNumber
                    }
                    TvText { text: qsTr("Firmware"); visible: Published.device.connected }
                    TvText {
                        visible: Published.device.connected
                        color: Published.device.supportedFirmwareVersionMismatch ? Style.colorError
                                                                       : Style.colorForegroundActive
                        text: Published.device.connectedDeviceVersion
                    }
                    TvText { text: qsTr("Address"); visible: Published.device.connected }
                    TvText {
                        visible: Published.device.connected
                        color: Style.colorForegroundActive
                        text: Published.device.connectedDeviceIpAddress
                    }
                    TvText { text: qsTr("Model") }
                    TvText {
                        objectName: "productString"
                        color: Style.colorForegroundActive
                        text: Published.device.productString !== "" ? Published.device.productString : qsTr("unknown")
                    }
                }
            }

            // The display's buses and inputs with their live status, while it is connected. Made
            // when first shown, as is the log list below: the page's own load leaves them out.
            Loader {
                readonly property bool wanted: Published.device.connected && Published.config.active

                function make() {
                    if (wanted && String(source) === "")
                        setSource("../../modules/Lumaret/Views/SystemSummary.qml", { objectName: "systemSummary" })
                }

                Layout.fillWidth: true
                visible: wanted
                onWantedChanged: make()
                Component.onCompleted: make()
            }

            // The display's log files, while it is connected.
            Loader {
                readonly property bool wanted: Published.device.connected

                function make() {
                    if (wanted && String(source) === "")
                        setSource("../../modules/Tavrel/Views/LogsDownload.qml",
                                  { objectName: "logsDownload" })
                }

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 240
                Layout.preferredHeight: 240
                visible: wanted
                onWantedChanged: make()
                Component.onCompleted: make()
            }
        }
    }
}
