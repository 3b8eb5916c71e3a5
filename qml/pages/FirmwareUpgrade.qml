import QtQuick
import QtQuick.Controls
import Qt.labs.platform as Platform
import QtQuick.Layouts
import QtWebSockets
import Tavrel
import Tavrel.UIComponents
import Tavrel.Dialogs

// The display's firmware: what it runs and whether that fits this program, the newest image the
// update service provided, and installing it (or an image file the user picks): the upload's
// progress first, then the display's own installation reports over its WebSocket.
TvPage {
    id: page

    /// The display's installation port; tests point it at a simulator elsewhere.
    property int installPort: 8080
    /// An image chosen for installation, waiting for the report channel to open.
    property url pendingImage: ""
    property bool installing: false
    property string installState: ""
    property int installProgress: 0
    property string installMessage: ""

    // From the choice of an image until the display took it whole, or the upload failed.
    readonly property bool uploading: installing && Published.device.uploadProgress < 100
                                      && (Published.device.uploadActive || pendingImage.toString() !== "")
    readonly property url installSocketUrl: "ws://" + Published.device.connectedDeviceIpAddress + ":"
                                            + installPort + "/ws"

    function install(image) {
        installState = ""
        installProgress = 0
        installMessage = ""
        pendingImage = image
        installing = true
        if (installSocket.status === WebSocket.Open)
            startUpload()
    }

    function startUpload() {
        if (String(pendingImage) === "")
            return
        const image = pendingImage
        pendingImage = ""
        Published.device.startSoftwareUpdate(image)
    }

    function readReport(message) {
        let report
        try {
            report = JSON.parse(message).result
        } catch (error) {
            return
        }
        if (!report)
            return
        installState = report.state || ""
        installProgress = report.progress || 0
        installMessage = report.message || ""
    }

    component Bar: ProgressBar {
        id: bar
        Layout.preferredWidth: 400
        from: 0
        to: 100
        background: Rectangle {
            implicitHeight: 8
            radius: 4
            color: Style.colorBackgroundAlt
        }
        contentItem: Item {
            implicitHeight: 8
            Rectangle {
                width: parent.width * bar.visualPosition
                height: parent.height
                radius: 4
                color: Style.colorPrimary
            }
        }
    }

    WebSocket {
        id: installSocket
        objectName: "installSocket"
        url: page.installSocketUrl
        active: page.installing && Published.device.connected
        onTextMessageReceived: message => page.readReport(message)
        onStatusChanged: {
            // Without a report channel the upload still goes ahead; only its reports are missed.
            if (installSocket.status === WebSocket.Open || installSocket.status === WebSocket.Error)
                page.startUpload()
        }
    }

    TvFileDialog {
        id: imageDialog
        objectName: "firmwareFileDialog"
        title: qsTr("Choose a firmware image")
        fileMode: Platform.FileDialog.OpenFile
        folderSetting: "firmwarePath"
        nameFilters: [ qsTr("Firmware images (*.%1)").arg(Published.device.firmwareFileExtension || "vxf") ]
        onAccepted: page.install(file)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.dimensionSpacing * 3

        GridLayout {
            columns: 2
            columnSpacing: Style.dimensionSpacing * 4
            rowSpacing: Style.dimensionSpacing * 2

            TvText { text: qsTr("Display firmware") }
            TvText {
                objectName: "deviceVersion"
                color: Style.colorForegroundActive
                text: Published.device.connected ? Published.device.connectedDeviceVersion : qsTr("No display connected")
            }
            TvText { text: qsTr("Supported firmware") }
            TvText {
                color: Style.colorForegroundActive
                text: qsTr("%1 and its updates").arg(Published.device.supportedFirmwareVersion)
            }
            TvText { text: qsTr("Downloaded update") }
            TvText {
                objectName: "availableVersion"
                color: Style.colorForegroundActive
                text: Published.device.availableFirmwareVersion !== ""
                      ? (Published.device.availableFirmwareNewerThanDeviceFirmware
                         ? qsTr("%1, newer than the display's").arg(Published.device.availableFirmwareVersion)
                         : Published.device.availableFirmwareVersion)
                      : qsTr("None yet")
            }
        }

        TvText {
            objectName: "mismatchMessage"
            Layout.fillWidth: true
            visible: Published.device.connected && Published.device.supportedFirmwareVersionMismatch
            wrapMode: Text.WordWrap
            color: Style.colorError
            text: Published.device.supportedFirmwareVersionMismatchMessage
        }

        RowLayout {
            spacing: Style.dimensionSpacing * 2

            TvButton {
                objectName: "installUpdateButton"
                text: Published.device.availableFirmwareVersion !== ""
                      ? qsTr("Install %1").arg(Published.device.availableFirmwareVersion)
                      : qsTr("Install update")
                enabled: Published.device.connected && !page.uploading
                         && Published.device.availableFirmwareVersion !== ""
                onClicked: page.install(Published.device.availableFirmwareVersionUrl)
            }
            TvButton {
                objectName: "installFileButton"
                text: qsTr("Install From File...")
                enabled: Published.device.connected && !page.uploading
                onClicked: imageDialog.open()
            }
        }

        ColumnLayout {
            objectName: "uploadProgress"
            Layout.fillWidth: true
            visible: page.installing && Published.device.uploadProgress < 100
            spacing: Style.dimensionSpacing

            TvText {
                objectName: "uploadMessage"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: Published.device.uploadMessage
            }
            Bar {
                objectName: "uploadBar"
                value: Math.max(0, Published.device.uploadProgress)
            }
        }

        ColumnLayout {
            objectName: "installProgress"
            Layout.fillWidth: true
            visible: page.installing && Published.device.uploadProgress >= 100
            spacing: Style.dimensionSpacing

            TvText {
                objectName: "installMessage"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                color: page.installState === "failed" ? Style.colorError
                                                      : page.installState === "complete"
                                                        ? Style.colorGood
                                                        : Style.colorForegroundActive
                text: page.installMessage !== "" ? page.installMessage
                                                 : qsTr("Waiting for the display to install the firmware...")
            }
            Bar {
                objectName: "installBar"
                value: page.installProgress
            }
        }

        Item { Layout.fillHeight: true }
    }
}
