import QtQuick
import Qt.labs.platform as Platform

// Chooses a configuration archive to open; older archives carry the ".dcf" extension. The
// platform's own dialog (Qt Widgets' where it has none).
Platform.FileDialog {
    title: qsTr("Open Configuration File")
    fileMode: Platform.FileDialog.OpenFile
    nameFilters: [ qsTr("Tavrel Config Files (*.vxconfig *.dcf)"), qsTr("All Files (*)") ]
}
