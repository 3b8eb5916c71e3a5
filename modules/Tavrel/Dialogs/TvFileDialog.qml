import QtQuick
import Qt.labs.platform as Platform
import Tavrel

// A file dialog that opens in the folder its setting keeps and keeps there the folder of the file
// chosen or typed, for every dialog of the setting: an import opens where the last export of its
// kind went. `folderSetting` is a folder property of the settings ("canPath") or, for a kind of
// file the settings have no property for, a free settings key; before a free key holds a folder,
// the dialog opens in the configurations' folder. The platform's own dialog (Qt Widgets' where it
// has none): Qt Quick's fallback dialog of this Qt version cannot take a new file name.
Platform.FileDialog {
    id: dialog

    property string folderSetting

    folder: Published.settingsPresenter.keptFolder(dialog.folderSetting)
    // Another dialog of the setting may have kept a folder since this one was made.
    onVisibleChanged: {
        if (visible)
            dialog.folder = Published.settingsPresenter.keptFolder(dialog.folderSetting)
    }

    onAccepted: Published.settingsPresenter.keepFolder(dialog.folderSetting,
                                                       dialog.fileMode === Platform.FileDialog.OpenFiles
                                                       ? dialog.files[0] : dialog.file)
}
