import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Qt.labs.platform as Platform
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents
import Tavrel.Dialogs

TvPage {
    id: page
    sections: [ "location" ]

    // What the selected track's lists have selected, for the map beside them.
    property int trackTab: 0
    property int selectedLine: -1
    property int selectedZone: -1
    property int selectedVertex: -1

    ConfigEdit { id: configEdit }

    // Removes a track; a default location that named it names none from then on.
    function removeTrack(index: int) {
        const id = configEdit.value("location.locations[" + index + "].id") || 0
        const defaultId = configEdit.value("location.defaultLocationId") || 0
        if (id === defaultId)
            configEdit.modify(ConfigurationCommand.Edit, "location.defaultLocationId", -1)
        configEdit.modify(ConfigurationCommand.Remove, "location.locations[" + index + "]")
    }

    // The track map the lines are imported from.
    TvFileDialog {
        id: geoJsonDialog
        objectName: "geoJsonDialog"
        title: qsTr("Import lines from track map (geoJSON)")
        DocumentBound.type: ConfigurationPresenter.Function
        fileMode: Platform.FileDialog.OpenFile
        nameFilters: [ qsTr("GeoJSON files (*.geojson *.json)"), qsTr("All files (*)") ]
        folderSetting: "trackSetupPath"
        // Read off the window's thread; its lines replace the track's in one undo step.
        onAccepted: Published.config.importTrackLines(page, tracks.currentPath, file)
    }

    TvSplitView {
        id: split
        anchors.fill: parent
        orientation: Qt.Horizontal

        ConfigScrollArea {
            id: fields
            // Wide enough for the tracks' list beside the track's fields, while the map keeps a
            // useful width. A narrower pane shows each selected element's fields under its list
            // instead of beside it, and scrolls sideways only below its least width.
            readonly property real fieldsWidth: 780
            // A list beside its element's fields: the titles, and fields with room for their
            // labels and values.
            readonly property real besideWidth: 240 + Style.dimensionSpacing * 3 + 480
            SplitView.preferredWidth: Math.max(split.width * 0.5, Math.min(fieldsWidth, split.width - 420))
            SplitView.minimumWidth: 420
            minimumContentWidth: SplitView.minimumWidth

            ConfigMessageEditor {
                objectName: "locationEditor"
                Layout.fillWidth: true
                path: "location"
                exclude: [ "locations" ]
            }

            TvText {
                color: Style.colorForegroundActive
                font.pixelSize: Style.fontSizeLargePx
                text: qsTr("Tracks")
            }
            ConfigListEditor {
                id: tracks
                objectName: "trackList"
                Layout.fillWidth: true
                listPath: "location.locations"
                stacked: width < fields.besideWidth
                addText: qsTr("Add Track")
                exportText: qsTr("Export Track")
                importText: qsTr("Import Track")
                newElement: function (count) {
                    return { "name": qsTr("New Track"), "id": count, "lat": -33.7925835, "long": 150.8847052,
                             "mapZoom": 4, "enabled": true }
                }
                removeElement: function (index) { page.removeTrack(index) }
                detail: ColumnLayout {
                    id: trackDetail
                    readonly property ConfigListEditor trackList: tracks
                    readonly property TrackSetupView view: page
                    spacing: Style.dimensionSpacing * 2
                    ConfigMessageEditor {
                        Layout.fillWidth: true
                        path: trackDetail.trackList.currentPath
                        exclude: [ "lines", "zones" ]
                    }
                    TvTabBar {
                        id: trackTabs
                        objectName: "trackTabs"
                        currentIndex: trackDetail.view.trackTab
                        onCurrentIndexChanged: trackDetail.view.trackTab = currentIndex
                        TvTabButton { text: qsTr("Sectors") }
                        TvTabButton { text: qsTr("Zones") }
                    }
                    ColumnLayout {
                        visible: trackTabs.currentIndex === 0
                        Layout.fillWidth: true
                        TvButton {
                            objectName: "importGeoJson"
                            text: qsTr("Import lines from track map (geoJSON)")
                            onClicked: geoJsonDialog.open()
                        }
                        ConfigListEditor {
                            id: lines
                            objectName: "lineList"
                            Layout.fillWidth: true
                            layout: "detail"
                            stacked: width < fields.besideWidth
                            listPath: trackDetail.trackList.currentPath + ".lines"
                            onCurrentIndexChanged: trackDetail.view.selectedLine = currentIndex
                            Component.onCompleted: trackDetail.view.selectedLine = currentIndex
                            addText: qsTr("Add Line")
                            newElement: function (count) {
                                // The event of the line's type is the presenter's to write.
                                const first = count === 0
                                return { "name": first ? qsTr("Start Line") : qsTr("Sector %1").arg(count + 1),
                                         "lineType": first ? 0 : 3, "hysType": 2, "hysTime": 1.0 }
                            }
                        }
                    }
                    ConfigListEditor {
                        id: zones
                        objectName: "zoneList"
                        visible: trackTabs.currentIndex === 1
                        Layout.fillWidth: true
                        layout: "detail"
                        stacked: width < fields.besideWidth
                        listPath: trackDetail.trackList.currentPath + ".zones"
                        onCurrentIndexChanged: trackDetail.view.selectedZone = currentIndex
                        Component.onCompleted: trackDetail.view.selectedZone = currentIndex
                        addText: qsTr("Add Zone")
                        newElement: function (count) { return { "name": qsTr("Zone") + " " + (count + 1) } }
                        detail: ColumnLayout {
                            id: zoneDetail
                            readonly property ConfigListEditor zoneList: zones
                            readonly property TrackSetupView view: page
                            ConfigMessageEditor {
                                Layout.fillWidth: true
                                path: zoneDetail.zoneList.currentPath
                                exclude: [ "vertices" ]
                            }
                            TvText {
                                color: Style.colorForegroundActive
                                text: qsTr("Vertices")
                            }
                            ConfigListEditor {
                                id: vertices
                                objectName: "vertexList"
                                Layout.fillWidth: true
                                listPath: zoneDetail.zoneList.currentPath + ".vertices"
                                onCurrentIndexChanged: zoneDetail.view.selectedVertex = currentIndex
                                Component.onCompleted: zoneDetail.view.selectedVertex = currentIndex
                                Component.onDestruction: zoneDetail.view.selectedVertex = -1
                            }
                            TvText {
                                visible: vertices.count < 3
                                color: Style.colorWarning
                                text: qsTr("Zone requires at least 3 vertices")
                            }
                        }
                    }
                }
            }
        }

        TrackMapView {
            objectName: "trackMapView"
            SplitView.fillWidth: true
            SplitView.minimumWidth: 320
            visible: tracks.currentPath !== ""
            trackPath: tracks.currentPath
            showingZones: page.trackTab === 1
            selectedLine: page.selectedLine
            selectedZone: page.selectedZone
            selectedVertex: page.selectedVertex
        }
    }
}
