import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// The data logger's control panel, shown while the live view is paused: the live window length,
// clearing, pause and resume, and saving and reading data log files.
Rectangle {
    id: root

    // The data logger presenter and the settings presenter (for the dialogs' folder).
    required property QtObject presenter
    required property QtObject settings

    visible: presenter.paused
    implicitHeight: row.implicitHeight + 2 * Style.dimensionSpacing
    color: Style.colorBackgroundAlt
    radius: Style.dimensionControlRadius

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: Style.dimensionSpacing
        spacing: 2 * Style.dimensionSpacing

        TvText {
            text: qsTr("Window (ms)")
        }

        TextField {
            id: windowField
            objectName: "dataLogWindowField"
            Layout.preferredWidth: 90
            text: Math.round(root.presenter.defaultRealTimeWindowMs)
            validator: IntValidator { bottom: 100; top: 3600000 }
            selectByMouse: true
            onEditingFinished: root.presenter.set_defaultRealTimeWindowMs(Number(text))
        }

        Button {
            objectName: "dataLogClearButton"
            text: qsTr("Clear Logged Data")
            onClicked: root.presenter.clearDataLogger()
        }

        Button {
            objectName: "dataLogPauseButton"
            text: root.presenter.paused ? qsTr("Resume") : qsTr("Pause")
            onClicked: root.presenter.set_paused(!root.presenter.paused)
        }

        Item {
            Layout.fillWidth: true
        }

        TvText {
            objectName: "dataLogName"
            Layout.maximumWidth: 300
            elide: Text.ElideMiddle
            text: root.presenter.lastOpenedLogName
            color: Style.colorForegroundDisabled
        }

        Button {
            objectName: "dataLogSaveButton"
            text: qsTr("Save Log")
            onClicked: root.openDialog(saveDialog, "save")
        }

        Button {
            objectName: "dataLogSaveVisibleButton"
            text: qsTr("Save Visible")
            onClicked: root.openDialog(saveDialog, "saveVisible")
        }

        Button {
            objectName: "dataLogReadButton"
            text: qsTr("Read Log")
            onClicked: root.openDialog(readDialog, "read")
        }
    }

    // What the save dialog does with the chosen file: "save" or "saveVisible".
    property string pendingSave: ""

    function openDialog(dialog, action) {
        presenter.set_paused(true)
        if (dialog === saveDialog)
            pendingSave = action
        const folder = settings.read("logpath")
        if (folder)
            dialog.currentFolder = folder
        dialog.open()
    }

    function report(done, message) {
        if (!done)
            ToastManager.show(message, ToastManager.Error)
    }

    FileDialog {
        id: saveDialog
        objectName: "dataLogSaveDialog"
        title: root.pendingSave === "saveVisible" ? qsTr("Save Visible Data Log")
                                                   : qsTr("Save Data Log")
        fileMode: FileDialog.SaveFile
        nameFilters: [qsTr("Data Log File (*.dlf)")]
        defaultSuffix: "dlf"
        onCurrentFolderChanged: root.settings.write("logpath", currentFolder)
        onAccepted: root.report(root.pendingSave === "saveVisible"
                                ? root.presenter.saveVisibleWindowToFile(selectedFile)
                                : root.presenter.saveToFile(selectedFile),
                                qsTr("Could not save the data log"))
    }

    FileDialog {
        id: readDialog
        objectName: "dataLogReadDialog"
        title: qsTr("Read Data Log")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("Data Log File (*.dlf)")]
        onCurrentFolderChanged: root.settings.write("logpath", currentFolder)
        onAccepted: root.report(root.presenter.loadFromFile(selectedFile),
                                qsTr("Could not read the data log"))
    }
}
