import QtQuick
import QtQuick.Controls
import Qt.labs.platform as Platform
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// The data logger's control panel, shown while the live view is paused: the live window length,
// clearing, pause and resume, and saving and reading data log files.
Rectangle {
    id: root

    // The data logger presenter and the settings presenter (for the dialogs' folder).
    required property DataLoggerPresenter presenter
    required property SettingsPresenter settings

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

        TvNumberField {
            id: windowField
            undoesConfiguration: false
            objectName: "dataLogWindowField"
            Layout.preferredWidth: 90
            label: qsTr("Window (ms)")
            notePlace: "below"
            value: Math.round(root.presenter.defaultRealTimeWindowMs)
            minimum: 100
            maximum: 3600000
            onTaken: root.presenter.set_defaultRealTimeWindowMs(windowField.takenNumber)
        }

        TvButton {
            objectName: "dataLogClearButton"
            text: qsTr("Clear Logged Data")
            onClicked: root.presenter.clearDataLogger()
        }

        TvButton {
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

        TvButton {
            objectName: "dataLogSaveButton"
            text: qsTr("Save Log")
            onClicked: root.openDialog(saveDialog, "save")
        }

        TvButton {
            objectName: "dataLogSaveVisibleButton"
            text: qsTr("Save Visible")
            onClicked: root.openDialog(saveDialog, "saveVisible")
        }

        TvButton {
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
        // The folder of the last dialog, else the logs folder of the settings; one that exists,
        // or the dialog would open in the working folder.
        const folder = settings.read("logpath") || settings.logPath
        if (folder)
            dialog.folder = settings.dialogFolder(folder)
        dialog.open()
    }

    // Remembers the folder of the chosen file for the next dialog.
    function remember(file: url) {
        const path = file.toString()
        settings.write("logpath", path.substring(0, path.lastIndexOf("/")))
    }

    // The platform's own file dialogs (Qt Widgets' where it has none): Qt Quick's own fallback
    // dialog of this Qt version cannot take a new file name to save under.
    Platform.FileDialog {
        id: saveDialog
        objectName: "dataLogSaveDialog"
        title: root.pendingSave === "saveVisible" ? qsTr("Save Visible Data Log")
                                                   : qsTr("Save Data Log")
        fileMode: Platform.FileDialog.SaveFile
        nameFilters: [qsTr("Data Log File (*.dlf)")]
        defaultSuffix: "dlf"
        // The presenter tells the user which file was not written, and why.
        onAccepted: {
            root.remember(file)
            if (root.pendingSave === "saveVisible")
                root.presenter.saveVisibleWindowToFile(file)
            else
                root.presenter.saveToFile(file)
        }
    }

    Platform.FileDialog {
        id: readDialog
        objectName: "dataLogReadDialog"
        title: qsTr("Read Data Log")
        fileMode: Platform.FileDialog.OpenFile
        nameFilters: [qsTr("Data Log File (*.dlf)")]
        // Read off the window's thread; the status bar shows it being read.
        onAccepted: root.presenter.readFile(file)
    }

    Connections {
        target: root.presenter
        function onDataLogRead(file: url, loaded: bool, reason: string) {
            root.remember(file)
            // The reason follows the heading: a file that cannot be opened, or what is wrong in it.
            // Without a reason the presenter has told the user why already.
            if (!loaded && reason !== "")
                UserMessage.failure(qsTr("Could not read the data log") + ": " + reason)
        }
    }
}
