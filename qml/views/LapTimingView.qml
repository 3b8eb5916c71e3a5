import QtQuick
import QtQuick.Controls
import Qt.labs.platform as Platform
import QtQuick.Layouts
import SortFilterProxyModel
import Tavrel.UIComponents

TvPage {
    id: page
    title: qsTr("Lap Timing")
    sections: [ "lapTimingConfig" ]

    /// The track file an export is asked for.
    property string exporting: ""
    // The files presenter under a name the file dialog's own "files" does not hide.
    readonly property var collections: files

    // The platform's own dialogs (Qt Widgets' where it has none), which take a new file name.
    Platform.FileDialog {
        id: importDialog
        objectName: "importTrackDialog"
        title: qsTr("Import Track File")
        fileMode: Platform.FileDialog.OpenFile
        nameFilters: [ qsTr("Track files (*.trk)") ]
        folder: settingsPresenter.trackSetupPath
        onAccepted: page.collections.addFileToDevice(importDialog.file, "laptiming")
    }

    Platform.FileDialog {
        id: exportDialog
        objectName: "exportTrackDialog"
        title: qsTr("Export Track File")
        fileMode: Platform.FileDialog.SaveFile
        defaultSuffix: "trk"
        nameFilters: [ qsTr("Track files (*.trk)") ]
        folder: settingsPresenter.trackSetupPath
        onAccepted: trackFiles.exportTrackFile(page.exporting, exportDialog.file)
    }

    SortFilterProxyModel {
        id: byLocation
        sourceModel: trackFiles.listModel
        sorters: RoleSorter { roleName: "location" }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.dimensionSpacing * 2

        RowLayout {
            TvText {
                Layout.fillWidth: true
                color: Style.colorForegroundActive
                font.pixelSize: Style.fontSizeLargePx
                text: qsTr("Track files")
            }
            Button {
                objectName: "importTrackButton"
                text: qsTr("Import...")
                onClicked: importDialog.open()
            }
        }

        TvText {
            visible: trackList.count === 0
            text: qsTr("No track files. The display's track files show here after reading it, or import one.")
        }

        ListView {
            id: trackList
            objectName: "trackList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: byLocation
            spacing: Style.dimensionSpacing
            section.property: "location"
            section.delegate: TvText {
                required property string section
                width: ListView.view.width
                topPadding: Style.dimensionSpacing * 2
                color: Style.colorPrimary
                font.bold: true
                text: section !== "" ? section : qsTr("Unknown location")
            }
            delegate: Rectangle {
                id: row
                required property string fileName
                required property string filePath
                width: ListView.view.width
                height: 34
                radius: Style.dimensionControlRadius
                color: Style.colorBackgroundAlt

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 4
                    TvText {
                        Layout.fillWidth: true
                        color: Style.colorForegroundActive
                        text: row.fileName
                    }
                    Button {
                        objectName: "exportTrackButton"
                        text: qsTr("Export...")
                        onClicked: {
                            page.exporting = row.filePath
                            exportDialog.open()
                        }
                    }
                    Button {
                        objectName: "deleteTrackButton"
                        text: qsTr("Delete")
                        onClicked: files.removeFileFromDevice("laptiming/" + row.fileName)
                    }
                }
            }
        }
    }
}
