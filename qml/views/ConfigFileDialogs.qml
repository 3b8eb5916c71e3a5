import QtQuick
import Tavrel
import Tavrel.Dialogs

// The configuration's file dialogs: one opens a configuration (once the user answered for the
// open one's unsaved edits, if it has any), the other saves it under a new name, also where the
// answer was to save and the configuration has no file yet. Both start in the configuration
// folder of the settings and follow it; the folder of the file chosen or typed in either becomes
// that folder. A file of their own, so that the window loads the platform dialogs' module only
// when they are made.
QtObject {
    id: dialogs

    readonly property OpenConfig openDialog: OpenConfig {
        objectName: "openConfigDialog"
        onAccepted: {
            Published.settingsPresenter.keepFolder("configPath", file)
            Published.device.openConfiguration(file)
        }
        // Only the user's own moves count: a missing folder opens at the nearest one above it.
        onFolderChanged: if (visible) Published.settingsPresenter.configPath = folder
    }

    readonly property SaveConfig saveDialog: SaveConfig {
        objectName: "saveConfigDialog"
        // Saves the configuration open when it was opened, or none.
        DocumentBound.type: ConfigurationPresenter.Function
        onAccepted: {
            Published.settingsPresenter.keepFolder("configPath", file)
            if (Published.device.choosingFileToSave)
                Published.device.saveUnsavedWorkAs(file)
            else
                Published.device.saveConfiguration(file)
        }
        // No file chosen for the answer to save: the step it was asked for is not taken.
        onRejected: {
            if (Published.device.choosingFileToSave)
                Published.device.keepUnsavedWork()
        }
        // Only the user's own moves count: a missing folder opens at the nearest one above it.
        onFolderChanged: if (visible) Published.settingsPresenter.configPath = folder
    }

    function followConfigPath() {
        const folder = Published.settingsPresenter.dialogFolder(Published.settingsPresenter.configPath)
        openDialog.folder = folder
        saveDialog.folder = folder
    }

    readonly property Connections configPath: Connections {
        target: Published.settingsPresenter
        function onConfigPathChanged() {
            dialogs.followConfigPath()
        }
    }

    Component.onCompleted: followConfigPath()
}
