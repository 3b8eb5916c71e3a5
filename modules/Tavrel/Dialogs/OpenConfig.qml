import QtQuick
import QtQuick.Dialogs

// Chooses a configuration archive to open; older archives carry the ".dcf" extension.
FileDialog {
    title: qsTr("Open Configuration File")
    fileMode: FileDialog.OpenFile
    nameFilters: [ qsTr("Tavrel Config Files (*.vxconfig *.dcf)"), qsTr("All Files (*)") ]
}
