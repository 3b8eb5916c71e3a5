import QtQuick
import Qt.labs.platform as Platform
import Tavrel

// A file dialog that starts in the folder its setting names and keeps there the folder of the
// file chosen. `folderSetting` is a folder property of the settings ("canPath") or, for a kind of
// file the settings have no property for, a free settings key; before a free key holds a folder,
// the dialog starts in the configurations' folder. The platform's own dialog (Qt Widgets' where it
// has none): Qt Quick's fallback dialog of this Qt version cannot take a new file name.
Platform.FileDialog {
    id: dialog

    property string folderSetting
    // Whether the chosen file's folder becomes the setting's (dialogs that only read from a
    // folder may leave it as it is).
    property bool keepsFolder: true
    // Free settings tell no one of a change; a kept folder bumps this instead.
    property int keptRevision: 0

    readonly property bool settingIsProperty: folderSetting !== ""
                                              && Published.settingsPresenter[folderSetting] !== undefined
    readonly property url settingFolder: {
        keptRevision
        if (settingIsProperty)
            return Published.settingsPresenter[folderSetting]
        return keptFolder(folderSetting)
    }

    // A free setting's folder, or the configuration folder while it holds none.
    function keptFolder(name: string) {
        const fallback = Published.settingsPresenter.configPath
        const kept = name !== "" ? Published.settingsPresenter.read(name) : undefined
        return kept !== undefined && String(kept) !== "" ? kept : fallback
    }

    folder: Published.settingsPresenter.dialogFolder(settingFolder)

    // The folder kept in the settings' property of that name.
    function setSettingProperty(folder: string) {
        Published.settingsPresenter[folderSetting] = folder
    }

    function keepFolder(folder: string) {
        if (!settingIsProperty) {
            Published.settingsPresenter.write(folderSetting, folder)
            keptRevision++
        } else {
            dialog.setSettingProperty(folder)
        }
    }

    onAccepted: {
        const chosen = (fileMode === Platform.FileDialog.OpenFiles ? files[0] : file).toString()
        const folder = chosen.substring(0, chosen.lastIndexOf("/"))
        if (!keepsFolder || folderSetting === "" || folder === "")
            return
        dialog.keepFolder(folder)
    }
}
