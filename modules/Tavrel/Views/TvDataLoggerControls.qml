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
            objectName: "windowField"
            Layout.preferredWidth: 90
            text: Math.round(root.presenter.defaultRealTimeWindowMs)
            validator: IntValidator { bottom: 100; top: 3600000 }
            selectByMouse: true
            onEditingFinished: root.presenter.set_defaultRealTimeWindowMs(Number(text))
        }

        Button {
            objectName: "clearButton"
            text: qsTr("Clear Logged Data")
            onClicked: root.presenter.clearDataLogger()
        }

        Button {
            objectName: "pauseButton"
            text: root.presenter.paused ? qsTr("Resume") : qsTr("Pause")
            onClicked: root.presenter.set_paused(!root.presenter.paused)
        }

        Item {
            Layout.fillWidth: true
        }

        TvText {
            objectName: "logName"
            Layout.maximumWidth: 300
            elide: Text.ElideMiddle
            text: root.presenter.lastOpenedLogName
            color: Style.colorForegroundDisabled
        }

        Button {
            objectName: "saveButton"
            text: qsTr("Save Log")
            onClicked: root.openDialog(FileDialog.SaveFile, "save")
        }

        Button {
            objectName: "saveVisibleButton"
            text: qsTr("Save Visible")
            onClicked: root.openDialog(FileDialog.SaveFile, "saveVisible")
        }

        Button {
            objectName: "readButton"
            text: qsTr("Read Log")
            onClicked: root.openDialog(FileDialog.OpenFile, "read")
        }
    }

    // What the open dialog does with the chosen file: "save", "saveVisible" or "read".
    property string pendingAction: ""

    function openDialog(mode, action) {
        presenter.set_paused(true)
        pendingAction = action
        dialog.fileMode = mode
        const folder = settings.read("logpath")
        if (folder)
            dialog.currentFolder = folder
        dialog.open()
    }

    // Runs the pending action on a file and tells the user when it failed.
    function apply(file) {
        let done = false
        if (pendingAction === "save")
            done = presenter.saveToFile(file)
        else if (pendingAction === "saveVisible")
            done = presenter.saveVisibleWindowToFile(file)
        else if (pendingAction === "read")
            done = presenter.loadFromFile(file)
        else
            return false
        if (!done) {
            ToastManager.show(pendingAction === "read" ? qsTr("Could not read the data log")
                                                       : qsTr("Could not save the data log"),
                              ToastManager.Error)
        }
        pendingAction = ""
        return done
    }

    FileDialog {
        id: dialog
        objectName: "fileDialog"
        title: root.pendingAction === "read" ? qsTr("Read Data Log") : qsTr("Save Data Log")
        nameFilters: [qsTr("Data Log File (*.dlf)")]
        defaultSuffix: "dlf"
        onCurrentFolderChanged: root.settings.write("logpath", currentFolder)
        onAccepted: root.apply(selectedFile)
    }
}
