import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// The CAN monitor: one row per identifier on each bus with its latest bytes, changed bytes lit
// and fading over 3 s; filtered by bus and identifier, paused and cleared; and a form that sends
// a frame, its identifier and bytes typed in hexadecimal or decimal.
Item {
    id: view

    property bool hexadecimal: true
    property string sendError
    readonly property alias table: tableView

    function numberText(value: int): string {
        return hexadecimal ? value.toString(16).toUpperCase() : value.toString()
    }

    // A data byte: two hexadecimal digits ("0D"), or its decimal value.
    function byteText(value: int): string {
        return hexadecimal ? ("0" + value.toString(16).toUpperCase()).slice(-2) : value.toString()
    }

    function send() {
        const frame = Published.device.canFrameOf(busField.editText, idField.text, dataField.text,
                                                  view.hexadecimal)
        view.sendError = frame.error
        if (frame.error === "")
            view.sendFrame(frame.bus, frame.address, frame.data)
    }
    function sendFrame(bus: string, address: int, data) {
        Published.device.sendCanMessage(bus, address, data)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.dimensionSpacing * 2

        RowLayout {
            Layout.fillWidth: true
            TvComboBox {
                id: deviceFilter
                objectName: "deviceFilter"
                model: [ qsTr("All") ].concat(Published.canMessageListModel.devices)
                onActivated: Published.canMessageFilterModel.deviceFilter = currentIndex === 0 ? "" : currentText
            }
            TvTextField {
                undoesConfiguration: false
                objectName: "idFilter"
                placeholderText: qsTr("ID")
                selectByMouse: true
                onTextChanged: Published.canMessageFilterModel.idFilter = text
            }
            TvText {
                objectName: "rowCount"
                text: Published.canMessageFilterModel.count + " / " + Published.canMessageListModel.count
                color: Style.colorForegroundDisabled
            }
            Item { Layout.fillWidth: true }
            TvCheckBox {
                objectName: "hexadecimal"
                text: qsTr("Hex")
                checked: view.hexadecimal
                onToggled: view.hexadecimal = checked
            }
            TvButton {
                objectName: "pauseButton"
                text: Published.canMessageListModel.paused ? qsTr("Resume") : qsTr("Pause")
                onClicked: Published.canMessageListModel.paused = !Published.canMessageListModel.paused
            }
            TvButton {
                objectName: "clearButton"
                text: qsTr("Clear")
                onClicked: Published.canMessageListModel.clearMessages()
            }
        }

        Row {
            id: header
            Layout.fillWidth: true
            Repeater {
                model: [ qsTr("Device"), "ID", "D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7" ]
                delegate: TvText {
                    required property string modelData
                    required property int index
                    width: index === 0 ? 110 : index === 1 ? 100 : 48
                    text: modelData
                    color: Style.colorForegroundActive
                }
            }
        }

        TableView {
            id: tableView
            objectName: "canTable"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: Published.canMessageFilterModel
            columnWidthProvider: column => column === 0 ? 110 : column === 1 ? 100 : 48
            rowHeightProvider: () => 22
            ScrollBar.vertical: ScrollBar { }

            delegate: Rectangle {
                id: cell
                required property var value
                required property bool changed
                required property bool isNumber
                required property int column
                // Starts at 0; the animation alone moves it.
                property real glow

                color: Qt.rgba(Style.colorPrimary.r, Style.colorPrimary.g, Style.colorPrimary.b,
                               glow * 0.6)
                onValueChanged: if (changed) { fade.restart() }
                NumberAnimation on glow {
                    id: fade
                    running: false
                    from: 1
                    to: 0
                    duration: 3000
                }

                TvText {
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    verticalAlignment: Text.AlignVCenter
                    font.family: "Courier New"
                    text: cell.value === undefined ? ""
                          : !cell.isNumber ? cell.value
                          : cell.column >= 2 ? view.byteText(cell.value) : view.numberText(cell.value)
                    color: Style.colorForeground
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            enabled: Published.device.connected
            TvText { text: qsTr("Send") }
            TvComboBox {
                id: busField
                objectName: "sendBus"
                editable: true
                model: Published.canMessageListModel.devices.length > 0 ? Published.canMessageListModel.devices
                                                              : [ "can0", "can1" ]
            }
            TvTextField {
                undoesConfiguration: false
                id: idField
                objectName: "sendId"
                placeholderText: view.hexadecimal ? qsTr("ID (hex)") : qsTr("ID (dec)")
                selectByMouse: true
            }
            TvTextField {
                undoesConfiguration: false
                id: dataField
                objectName: "sendData"
                Layout.fillWidth: true
                placeholderText: view.hexadecimal ? qsTr("Data bytes (hex), e.g. 01 A0 FF")
                                                  : qsTr("Data bytes (dec), e.g. 1 160 255")
                selectByMouse: true
                onAccepted: view.send()
            }
            TvButton {
                objectName: "sendButton"
                text: qsTr("Send Frame")
                onClicked: view.send()
            }
            TvText {
                objectName: "sendError"
                text: view.sendError
                color: Style.colorError
            }
        }
    }
}
