import QtQuick
import QtQuick.Controls
import Qt.labs.platform as Platform
import QtQuick.Layouts
import SortFilterProxyModel
import Tavrel
import Tavrel.Helpers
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

    ConfigField {
        id: startupMethod
        root: config.root
        path: "lapTimingConfig.startupMethod"
    }
    ConfigField {
        id: startupFile
        root: config.root
        path: "lapTimingConfig.startupFileName"
    }
    // The display uses the named file at start-up.
    readonly property bool specificFile: startupMethod.value === 1

    SortFilterProxyModel {
        id: byLocation
        sourceModel: trackFiles.listModel
        sorters: RoleSorter { roleName: "location" }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.dimensionSpacing * 2

        ConfigMessageEditor {
            objectName: "lapTimingEditor"
            Layout.fillWidth: true
            path: "lapTimingConfig"
            exclude: [ "startupFileName" ]
        }

        // Until a file is ticked.
        TvText {
            objectName: "startupFileHint"
            visible: page.specificFile && !startupFile.value
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: Style.colorWarning
            text: qsTr("Select the file to use at start-up below and tick \"Startup File\".")
        }

        RowLayout {
            TvText {
                Layout.fillWidth: true
                color: Style.colorForegroundActive
                font.pixelSize: Style.fontSizeLargePx
                text: qsTr("Track files")
            }
            TvButton {
                objectName: "importTrackButton"
                text: qsTr("Import...")
                onClicked: importDialog.open()
            }
        }

        TvText {
            visible: trackList.count === 0
            text: qsTr("No track files. The display's track files show here after reading it, or import one.")
        }

        TvText {
            visible: device.isFileContext
            color: Style.colorForegroundDisabled
            text: qsTr("Note: files only visible after reading device")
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
                        text: row.fileName + (page.specificFile && startupFile.value === row.fileName
                                              ? " " + qsTr("(Startup File)") : "")
                    }
                    TvCheckBox {
                        objectName: "startupFileCheck"
                        visible: page.specificFile
                        text: qsTr("Startup File")
                        checked: startupFile.value === row.fileName
                        onToggled: config.modify(this, ConfigurationCommand.Edit,
                                                 "lapTimingConfig.startupFileName",
                                                 checked ? row.fileName : "")
                    }
                    TvButton {
                        objectName: "exportTrackButton"
                        text: qsTr("Export...")
                        onClicked: {
                            page.exporting = row.filePath
                            exportDialog.open()
                        }
                    }
                    TvButton {
                        objectName: "deleteTrackButton"
                        text: qsTr("Delete")
                        onClicked: files.removeFileFromDevice("laptiming/" + row.fileName)
                    }
                }
            }
        }
    }
}
