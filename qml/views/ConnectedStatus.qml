import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// The connection to the display at a glance: connected or not (and whether it answers a ping),
// the step and progress of a configuration read, and the connected display's serial number and
// firmware version; the step and progress of a file being opened; and the files being checked
// on their way into the collections. Narrower than its texts, it elides them.
RowLayout {
    id: status

    property bool connected: false

    spacing: Style.dimensionSpacing * 3

    Rectangle {
        Layout.preferredWidth: 10
        Layout.preferredHeight: 10
        Layout.minimumWidth: 10
        radius: 5
        color: status.connected ? Style.colorGood
                                : Published.device.respondingToPing ? Style.colorWarning : Style.colorError
    }

    TvText {
        objectName: "connectionState"
        Layout.minimumWidth: 0
        color: Style.colorForegroundActive
        text: status.connected ? qsTr("Connected")
                               : Published.device.respondingToPing ? qsTr("Display found, connecting")
                                                         : qsTr("Not connected")
    }

    TvText {
        Layout.minimumWidth: 0
        visible: status.connected && Published.device.connectedDeviceSerialNumber !== ""
        text: qsTr("Serial number %1").arg(Published.device.connectedDeviceSerialNumber)
    }

    TvText {
        Layout.minimumWidth: 0
        visible: status.connected && Published.device.connectedDeviceVersion !== ""
        text: qsTr("Firmware %1").arg(Published.device.connectedDeviceVersion)
    }

    Row {
        Layout.minimumWidth: 0
        clip: true
        visible: Published.device.connectionStage !== ""
        spacing: Style.dimensionSpacing * 2

        TvText {
            objectName: "connectionStage"
            anchors.verticalCenter: parent.verticalCenter
            text: Published.device.connectionStage
        }

        ProgressBar {
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            from: 0
            to: 1
            value: Published.device.connectionProgress
        }
    }

    Row {
        Layout.minimumWidth: 0
        clip: true
        objectName: "archiveProgress"
        visible: Published.device.archiveStage !== ""
        spacing: Style.dimensionSpacing * 2

        TvText {
            objectName: "archiveStage"
            anchors.verticalCenter: parent.verticalCenter
            text: Published.device.archiveStage
        }

        ProgressBar {
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            from: 0
            to: 1
            value: Published.device.archiveProgress
        }
    }

    // A DBC file or a data log being read off the window's thread, for as long as it takes.
    Row {
        Layout.minimumWidth: 0
        clip: true
        objectName: "fileReadProgress"
        readonly property string stage: (Published.config && Published.config.fileReadStage)
                                        || (Published.dataLoggerPresenter
                                            && Published.dataLoggerPresenter.fileReadStage)
                                        || ""
        visible: stage !== ""
        spacing: Style.dimensionSpacing * 2

        TvText {
            objectName: "fileReadStage"
            anchors.verticalCenter: parent.verticalCenter
            text: parent.stage
        }

        ProgressBar {
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            indeterminate: true
        }
    }

    // Files being checked on their way into the library or the display's files, off the
    // window's thread.
    Row {
        Layout.minimumWidth: 0
        clip: true
        objectName: "fileIntakeProgress"
        visible: Published.files.intakeStage !== ""
        spacing: Style.dimensionSpacing * 2

        TvText {
            objectName: "fileIntakeStage"
            anchors.verticalCenter: parent.verticalCenter
            text: Published.files.intakeStage
        }

        ProgressBar {
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            from: 0
            to: 1
            value: Published.files.intakeProgress
        }
    }
}
