import QtQuick
import QtQuick.Dialogs

// Chooses where to save the configuration as an archive.
FileDialog {
    title: qsTr("Save Configuration File")
    fileMode: FileDialog.SaveFile
    defaultSuffix: "vxconfig"
    nameFilters: [ qsTr("Tavrel Config Files (*.vxconfig)") ]
}
