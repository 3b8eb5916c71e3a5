import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// The street map of the selected track: its position, detection circle, lines and zones and,
// while the display reports a GPS fix, the vehicle. Line ends and zone vertices are dragged on
// the map (each drag one undo step); a pick button makes the next click on the map the position
// of the track, of an end of the selected line or of the selected vertex. The zoom buttons step
// the track's map zoom.
ColumnLayout {
    id: view

    ConfigEdit { id: configEdit }

    // The track's path; empty when no track is selected.
    property string trackPath
    property int selectedLine: -1
    property int selectedZone: -1
    property int selectedVertex: -1
    // Which of the track's lists the page shows: the lines ("Sectors") or the zones.
    property bool showingZones: false
    readonly property alias map: map

    readonly property real minZoom: 1
    readonly property real maxZoom: 20

    spacing: Style.dimensionSpacing

    // The track and the detection circle, read again on every change of the document.
    ConfigField {
        id: trackField
        root: Published.config.root
        path: view.trackPath
    }
    ConfigField {
        id: startupMethod
        root: Published.config.root
        path: "location.startupMethod"
    }
    ConfigField {
        id: detectionRadiusField
        root: Published.config.root
        path: "location.detectionRadius"
    }

    readonly property var track: trackPath !== "" ? (trackField.value || {}) : ({})
    // The circle only matters where the display picks its track by GPS.
    readonly property real detectionRadius: startupMethod.value === 2 ? (detectionRadiusField.value || 0) : 0
    readonly property real mapZoom: track.mapZoom || 0

    // A position picked on the map, one step of the undo history.
    function placeAt(path: string, latitude: real, longitude: real) {
        configEdit.startGesture()
        view.setPosition(path, latitude, longitude)
        configEdit.endGesture()
    }

    function setPosition(path: string, latitude: real, longitude: real) {
        configEdit.modify(ConfigurationCommand.Edit, path + ".lat", latitude)
        configEdit.modify(ConfigurationCommand.Edit, path + ".long", longitude)
    }

    function stepZoom(step: int) {
        const zoom = Math.min(maxZoom, Math.max(minZoom, Math.round(mapZoom) + step))
        configEdit.modify(ConfigurationCommand.Edit, trackPath + ".mapZoom", zoom)
    }

    function pick(path: string) {
        map.pickTarget = map.pickTarget === path ? "" : path
    }

    onTrackPathChanged: {
        map.pickTarget = ""
        map.recentre()
    }

    readonly property string lineEndA: selectedLine >= 0 ? trackPath + ".lines[" + selectedLine + "].a" : ""
    readonly property string lineEndB: selectedLine >= 0 ? trackPath + ".lines[" + selectedLine + "].b" : ""
    readonly property string vertexPath: selectedZone >= 0 && selectedVertex >= 0
                                         ? trackPath + ".zones[" + selectedZone + "].vertices[" + selectedVertex + "]"
                                         : ""

    Flow {
        Layout.fillWidth: true
        spacing: Style.dimensionSpacing

        TvButton {
            objectName: "pickTrackPosition"
            text: qsTr("Pick Track Position")
            onClicked: view.pick(view.trackPath)
        }
        TvButton {
            objectName: "pickLineEndA"
            visible: !view.showingZones
            enabled: view.lineEndA !== ""
            text: qsTr("Pick Line End A")
            onClicked: view.pick(view.lineEndA)
        }
        TvButton {
            objectName: "pickLineEndB"
            visible: !view.showingZones
            enabled: view.lineEndB !== ""
            text: qsTr("Pick Line End B")
            onClicked: view.pick(view.lineEndB)
        }
        TvButton {
            objectName: "pickVertex"
            visible: view.showingZones
            enabled: view.vertexPath !== ""
            text: qsTr("Pick Vertex")
            onClicked: view.pick(view.vertexPath)
        }
    }

    TvText {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        color: Style.colorForegroundDisabled
        text: map.pickTarget !== "" ? qsTr("Click the map to place the position; Escape cancels.")
                                    : qsTr("Drag a line end or a vertex to move it; drag the map to look around.")
    }

    MapTileCache {
        id: tiles
    }

    RealtimeChannelValueModel {
        id: gnssFix
        realTimeDataSource: Published.realtimeChannelData
        channelId: TavrelIds.idGNSSFix
    }
    RealtimeChannelValueModel {
        id: gnssLatitude
        realTimeDataSource: Published.realtimeChannelData
        channelId: TavrelIds.idGNSSLatitude
    }
    RealtimeChannelValueModel {
        id: gnssLongitude
        realTimeDataSource: Published.realtimeChannelData
        channelId: TavrelIds.idGNSSLongitude
    }

    TrackMap {
        id: map
        objectName: "trackMap"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 240
        focus: true
        tiles: tiles
        latitude: view.track.lat || 0
        longitude: view.track.long || 0
        zoom: Math.max(view.minZoom, view.mapZoom)
        detectionRadius: view.detectionRadius
        trackPath: view.trackPath
        lines: view.track.lines || []
        zones: view.track.zones || []
        selectedLine: view.showingZones ? -1 : view.selectedLine
        selectedZone: view.showingZones ? view.selectedZone : -1
        // A position while the display has a 2-D fix or better, from values still coming in.
        vehicleVisible: gnssFix.valid && !gnssFix.timedOut && Number(gnssFix.value) >= 1
                        && gnssLatitude.valid && gnssLongitude.valid
        vehicleLatitude: gnssLatitude.valid ? Number(gnssLatitude.value) : 0
        vehicleLongitude: gnssLongitude.valid ? Number(gnssLongitude.value) : 0

        onDragStarted: configEdit.startGesture()
        onDragFinished: configEdit.endGesture()

        Keys.onEscapePressed: (event) => {
            if (map.pickTarget === "") {
                event.accepted = false
                return
            }
            map.pickTarget = ""
        }

        // Picking: the map framed in the focus colour until the click.
        Rectangle {
            anchors.fill: parent
            visible: map.pickTarget !== ""
            color: "transparent"
            border.width: 2
            border.color: Style.colorFocusHint
        }

        Column {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.margins: Style.dimensionSpacing * 2
            spacing: Style.dimensionSpacing

            TvButton {
                objectName: "zoomIn"
                width: 32
                leftPadding: 0
                rightPadding: 0
                text: "+"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Zoom In")
                enabled: view.mapZoom < view.maxZoom
                onClicked: view.stepZoom(1)
            }
            TvButton {
                objectName: "zoomOut"
                width: 32
                leftPadding: 0
                rightPadding: 0
                text: "\u2212"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Zoom Out")
                enabled: view.mapZoom > view.minZoom
                onClicked: view.stepZoom(-1)
            }
            TvButton {
                objectName: "recentre"
                width: 32
                leftPadding: 0
                rightPadding: 0
                text: "\u25ce"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Centre on the Track")
                onClicked: map.recentre()
            }
        }
    }
    Connections {
        target: map
        function onPositionPicked(path: string, latitude: real, longitude: real) {
            view.placeAt(path, latitude, longitude)
            map.pickTarget = ""
        }
        function onPositionDragged(path: string, latitude: real, longitude: real) {
            view.setPosition(path, latitude, longitude)
        }
    }
}
