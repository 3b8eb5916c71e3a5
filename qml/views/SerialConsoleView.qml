import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// The serial console: what the display's RS-232 port receives, line by line, and a line to send
// to it, with a helper that appends the NMEA checksum.
Item {
    id: view

    property bool following: true

    // Resuming follows the output again, from its end.
    function togglePause() {
        const pausing = !Published.serialConsolePresenter.paused
        Published.serialConsolePresenter.paused = pausing
        view.following = !pausing
        if (!pausing)
            outputList.positionViewAtEnd()
    }
    readonly property alias output: outputList

    function lineColor(text: string, direction: int): string {
        if (direction === 1)
            return "#80ff80"
        const dollar = text.indexOf("$")
        if (dollar < 0)
            return "#bbbbbb"
        const rest = text.substring(dollar + 1)
        const end = rest.search(/[,*]/)
        const type = (end < 0 ? rest : rest.substring(0, end)).toUpperCase()
        if (/^G[PNLABD]/.test(type))
            return "#40c0c0"
        if (type.startsWith("PAIR"))
            return "#c080ff"
        if (type.startsWith("PMTK") || type.startsWith("MTK"))
            return "#ffaa40"
        if (type.startsWith("PUBX"))
            return "#40aaff"
        if (type.startsWith("P"))
            return "#ff8080"
        return "#bbbbbb"
    }

    function sendInput() {
        const line = inputField.text.trim()
        if (line.length === 0)
            return
        Published.serialConsolePresenter.sendLine(line)
        inputField.text = ""
    }

    function sendNmea() {
        const body = nmeaField.text.trim()
        if (body.length === 0)
            return
        Published.serialConsolePresenter.sendLine("$" + body + "*"
                                                  + Published.serialConsolePresenter.nmeaChecksum(body))
        nmeaField.text = ""
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.dimensionSpacing * 2

        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            TvButton {
                objectName: "pauseButton"
                text: Published.serialConsolePresenter.paused ? qsTr("Resume") : qsTr("Pause")
                onClicked: view.togglePause()
            }
            TvButton {
                objectName: "followButton"
                text: view.following ? qsTr("Following") : qsTr("Follow")
                enabled: !Published.serialConsolePresenter.paused
                onClicked: view.following = !view.following
            }
            TvButton {
                objectName: "clearButton"
                text: qsTr("Clear")
                onClicked: Published.serialConsolePresenter.clearConsole()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: Style.colorAppBackground
            border.color: Style.colorBorder

            TvListView {
                id: outputList
                objectName: "serialOutput"
                anchors.fill: parent
                anchors.margins: 4
                clip: true
                model: Published.serialConsolePresenter.model
                ScrollBar.vertical: ScrollBar { }
                onCountChanged: if (view.following) positionViewAtEnd()
                onMovementStarted: view.following = false

                // A full transcript drops its oldest line for each new one, so its count stays put.
                Connections {
                    target: outputList.model
                    function onRowsInserted() {
                        // Once the view has laid the new row out.
                        if (view.following)
                            Qt.callLater(outputList.positionViewAtEnd)
                    }
                }

                delegate: Text {
                    required property string lineText
                    required property int lineDirection
                    width: ListView.view.width
                    font.family: "Courier New"
                    font.pixelSize: 13
                    elide: Text.ElideRight
                    text: lineText
                    color: view.lineColor(lineText, lineDirection)
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            enabled: Published.serialConsolePresenter.connected
            TvTextField {
                undoesConfiguration: false
                id: inputField
                objectName: "serialInput"
                Layout.fillWidth: true
                placeholderText: qsTr("Type command and press Enter...")
                selectByMouse: true
                onAccepted: view.sendInput()
            }
            TvButton {
                objectName: "sendButton"
                text: qsTr("Send")
                onClicked: view.sendInput()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            TvText {
                text: qsTr("NMEA / PAIR Helper")
                color: Style.colorForegroundDisabled
            }
            TvText { text: "$" }
            TvTextField {
                undoesConfiguration: false
                id: nmeaField
                objectName: "nmeaBody"
                Layout.fillWidth: true
                placeholderText: qsTr("PAIR062,0  or  GPGLL,...")
                selectByMouse: true
                onAccepted: if (Published.serialConsolePresenter.connected) view.sendNmea()
            }
            TvText {
                objectName: "nmeaPreview"
                font.family: "Courier New"
                // Of the body that is sent, without the spaces around it.
                readonly property string body: nmeaField.text.trim()
                text: "*" + (body.length > 0 ? Published.serialConsolePresenter.nmeaChecksum(body) : "??")
            }
            TvButton {
                objectName: "sendNmeaButton"
                text: qsTr("Send NMEA")
                enabled: Published.serialConsolePresenter.connected && nmeaField.text.length > 0
                onClicked: view.sendNmea()
            }
        }
    }
}
