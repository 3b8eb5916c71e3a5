import QtQuick
import QtQuick.Controls
import Qt.labs.platform as Platform
import QtQuick.Layouts
import SortFilterProxyModel
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents
import Tavrel.Dialogs

TvPage {
    id: page
    sections: [ "lapTimingConfig" ]

    /// The track file an export is asked for.
    property string exporting: ""
    // The files presenter under a name the file dialog's own "files" does not hide.
    readonly property FilesPresenter collections: Published.files

    TvFileDialog {
        id: importDialog
        objectName: "importTrackDialog"
        title: qsTr("Import Track File")
        fileMode: Platform.FileDialog.OpenFile
        nameFilters: [ qsTr("Track files (*.trk)") ]
        folderSetting: "trackSetupPath"
        // Checked and stored off the window's thread; a file not taken is told with the reason.
        onAccepted: page.collections.importTrackFile(importDialog.file)
    }

    TvFileDialog {
        id: exportDialog
        objectName: "exportTrackDialog"
        title: qsTr("Export Track File")
        fileMode: Platform.FileDialog.SaveFile
        defaultSuffix: "trk"
        nameFilters: [ qsTr("Track files (*.trk)") ]
        folderSetting: "trackSetupPath"
        onAccepted: Published.trackFiles.exportTrackFile(page.exporting, exportDialog.file)
    }

    ConfigField {
        id: startupMethod
        root: Published.config.root
        path: "lapTimingConfig.startupMethod"
    }
    ConfigField {
        id: startupFile
        root: Published.config.root
        path: "lapTimingConfig.startupFileName"
    }
    // The display uses the named file at start-up.
    readonly property bool specificFile: startupMethod.value === 1

    SortFilterProxyModel {
        id: byLocation
        sourceModel: Published.trackFiles.listModel
        sorters: RoleSorter { roleName: "location" }
    }

    // The track file whose record the details show, by its full path; empty for none.
    property string selectedPath: ""

    ConfigEdit { id: configEdit }
    property int recordRevision: 0
    readonly property trackRecord record: {
        page.recordRevision
        return Published.trackFiles.trackRecord(page.selectedPath)
    }

    // Follows the page's own sorted list of the files, which is there whatever the published
    // list is.
    Connections {
        target: byLocation
        // A rewritten file shows its new record; a removed one none.
        function onDataChanged() { page.recordRevision++ }
        function onRowsRemoved() {
            var present = false
            for (var row = 0; row < byLocation.count; ++row)
                present = present || byLocation.get(row, "filePath") === page.selectedPath
            if (!present)
                page.selectedPath = ""
        }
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
            visible: Published.device.isFileContext
            color: Style.colorForegroundDisabled
            text: qsTr("Note: files only visible after reading device")
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Style.dimensionSpacing * 4

            TvListView {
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
                    readonly property LapTimingView view: page
                    required property string fileName
                    required property string filePath
                    // The display holds the file, but this computer has no copy of it.
                    required property bool hasCopy
                    readonly property bool selected: row.hasCopy && row.view.selectedPath === row.filePath
                    width: ListView.view.width
                    height: 34
                    radius: Style.dimensionControlRadius
                    color: row.selected ? Style.colorLayer2 : Style.colorBackgroundAlt
                    border.color: row.selected ? Style.colorPrimary : "transparent"

                    TapHandler { onTapped: row.view.selectedPath = row.filePath }

                    // The keys on one of the row's controls choose its file, as a click does.
                    FocusScope {
                        anchors.fill: parent
                        onActiveFocusChanged: {
                            if (activeFocus)
                                row.view.selectedPath = row.filePath
                        }

                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 10
                            anchors.rightMargin: 4
                            TvText {
                                Layout.fillWidth: true
                                color: Style.colorForegroundActive
                                text: row.fileName + (row.view.specificFile && startupFile.value === row.fileName
                                                      ? " " + qsTr("(Startup File)") : "")
                            }
                            TvText {
                                objectName: "noCopyMark"
                                visible: !row.hasCopy
                                color: Style.colorForegroundDisabled
                                text: qsTr("on the display only, no copy on this computer")
                            }
                            TvCheckBox {
                                objectName: "startupFileCheck"
                                visible: row.view.specificFile
                                text: qsTr("Startup File")
                                checked: startupFile.value === row.fileName
                                onToggled: configEdit.modify(ConfigurationCommand.Edit, "lapTimingConfig.startupFileName",
                                                             checked ? row.fileName : "")
                            }
                            TvButton {
                                objectName: "exportTrackButton"
                                visible: row.hasCopy
                                text: qsTr("Export...")
                                onClicked: {
                                    row.view.exporting = row.filePath
                                    exportDialog.open()
                                }
                            }
                            TvButton {
                                objectName: "deleteTrackButton"
                                text: qsTr("Delete")
                                onClicked: {
                                    if (!Published.files.removeFileFromDevice("laptiming/" + row.fileName))
                                        UserMessage.failure(qsTr("%1 could not be removed.").arg(row.fileName))
                                }
                            }
                        }
                    }
                }
            }

            // The selected file's record as the display kept it.
            Rectangle {
                objectName: "trackRecordDetails"
                Layout.preferredWidth: 300
                Layout.fillHeight: true
                radius: Style.dimensionControlRadius
                color: Style.colorBackgroundAlt
                border.color: Style.colorBorder

                TvText {
                    visible: page.selectedPath === ""
                    anchors.centerIn: parent
                    color: Style.colorForegroundDisabled
                    text: qsTr("Select a track file to see its record.")
                }
                TvText {
                    visible: page.selectedPath !== "" && !page.record.valid
                    anchors.centerIn: parent
                    color: Style.colorError
                    text: qsTr("The file holds no readable track record.")
                }

                GridLayout {
                    id: recordGrid
                    // The sectors' rows span both columns; their labels take the labels' column
                    // width so the times line up with the values above.
                    readonly property real labelWidth: Math.max(locationLabel.implicitWidth,
                                                                latLabel.implicitWidth,
                                                                longLabel.implicitWidth,
                                                                bestLapLabel.implicitWidth)
                    visible: page.record.valid
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 12
                    columns: 2
                    columnSpacing: Style.dimensionSpacing * 4
                    rowSpacing: Style.dimensionSpacing * 2

                    TvText { id: locationLabel; text: qsTr("Location") }
                    TvText {
                        objectName: "recordLocation"
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        color: Style.colorForegroundActive
                        text: page.record.location
                    }
                    TvText { id: latLabel; text: qsTr("Lat (°)") }
                    TvText {
                        objectName: "recordLat"
                        color: Style.colorForegroundActive
                        text: page.record.valid ? page.record.latitude.toFixed(6) : ""
                    }
                    TvText { id: longLabel; text: qsTr("Long (°)") }
                    TvText {
                        objectName: "recordLong"
                        color: Style.colorForegroundActive
                        text: page.record.valid ? page.record.longitude.toFixed(6) : ""
                    }
                    TvText { id: bestLapLabel; text: qsTr("Best Lap Time") }
                    TvText {
                        objectName: "recordBestLap"
                        color: Style.colorForegroundActive
                        text: page.record.valid ? page.record.bestLapTime.toFixed(3) : ""
                    }
                    Repeater {
                        model: page.record.sectorTimes
                        delegate: RowLayout {
                            id: sector
                            required property real modelData
                            required property int index
                            Layout.columnSpan: 2
                            spacing: Style.dimensionSpacing * 4
                            TvText {
                                Layout.preferredWidth: Math.max(implicitWidth, recordGrid.labelWidth)
                                text: qsTr("Sector #") + (sector.index + 1)
                            }
                            TvText {
                                objectName: "recordSector"
                                color: Style.colorForegroundActive
                                text: Number(sector.modelData).toFixed(3)
                            }
                        }
                    }
                }
            }
        }
    }
}
