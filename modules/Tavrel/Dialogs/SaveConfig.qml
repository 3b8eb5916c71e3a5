import QtQuick
import Qt.labs.platform as Platform

// Chooses where to save the configuration as an archive. The platform's own dialog (Qt Widgets'
// where it has none): Qt Quick's fallback dialog of this Qt version cannot take a new file name.
Platform.FileDialog {
    title: qsTr("Save Configuration File")
    fileMode: Platform.FileDialog.SaveFile
    defaultSuffix: "vxconfig"
    nameFilters: [ qsTr("Tavrel Config Files (*.vxconfig)") ]
}
