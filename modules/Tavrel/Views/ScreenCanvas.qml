import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// The area of a screen or layer with its gauges as rectangles at their places, drawn in the
// order of their Z positions: a click selects a gauge, a drag moves it (keeping at least 10
// pixels of it inside the area, on a 10-pixel grid when asked), the arrow keys move the selected
// one by a pixel. One drag is one undo step. A right click on a gauge selects it and asks for its
// menu at the place clicked.
Rectangle {
    id: canvas

    property string listPath
    property int areaWidth: 1920
    property int areaHeight: 720
    property int currentIndex: -1
    property bool snapToGrid: false
    property var titleOf: (read, row) => ""
    readonly property real scale: width / areaWidth

    signal selected(int index)
    signal menuRequested(int index, real x, real y)

    implicitHeight: Math.round(width * areaHeight / areaWidth)
    color: "black"
    border.color: Style.colorBorder
    clip: true
    focus: true

    function moveTo(path, x, y, w, h) {
        const snap = v => canvas.snapToGrid ? Math.round(v / 10) * 10 : Math.round(v)
        const nx = Math.max(10 - w, Math.min(canvas.areaWidth - 10, snap(x)))
        const ny = Math.max(10 - h, Math.min(canvas.areaHeight - 10, snap(y)))
        config.modify(canvas, ConfigurationCommand.Edit, path + ".xPos", nx)
        config.modify(canvas, ConfigurationCommand.Edit, path + ".yPos", ny)
    }

    Keys.onPressed: (event) => {
        if (canvas.currentIndex < 0)
            return
        const step = { [Qt.Key_Left]: [ -1, 0 ], [Qt.Key_Right]: [ 1, 0 ],
                       [Qt.Key_Up]: [ 0, -1 ], [Qt.Key_Down]: [ 0, 1 ] }[event.key]
        if (!step)
            return
        const item = gauges.itemAt(canvas.currentIndex)
        if (item) {
            config.modify(canvas, ConfigurationCommand.Edit, item.path + ".xPos", (item.xPos || 0) + step[0])
            config.modify(canvas, ConfigurationCommand.Edit, item.path + ".yPos", (item.yPos || 0) + step[1])
        }
        event.accepted = true
    }

    ConfigListModel {
        id: model
        root: config.root
        path: canvas.listPath
    }

    TapHandler { onTapped: canvas.forceActiveFocus() }

    Repeater {
        id: gauges
        model: model
        delegate: Rectangle {
            id: gauge
            required property int index
            required property string path
            required property var model
            readonly property var xPos: model.xPos
            readonly property var yPos: model.yPos
            readonly property int gaugeWidth: model.w || 0
            readonly property int gaugeHeight: model.h || 0
            readonly property bool current: index === canvas.currentIndex
            property bool dragging: false

            x: (dragging ? dragX : (xPos || 0)) * canvas.scale
            y: (dragging ? dragY : (yPos || 0)) * canvas.scale
            width: Math.max(2, gaugeWidth * canvas.scale)
            height: Math.max(2, gaugeHeight * canvas.scale)
            z: (model.zLayer || 0) + (current ? 10000 : 0)
            color: current ? Qt.rgba(0.24, 0.55, 0.99, 0.35) : Qt.rgba(1, 1, 1, 0.08)
            border.width: current ? 2 : 1
            border.color: current ? Style.colorFocusHint : "#7d8590"
            property real dragX: 0
            property real dragY: 0

            TvText {
                anchors.fill: parent
                anchors.margins: 2
                font.pixelSize: Style.fontSizeSmallPx
                color: "white"
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                text: canvas.titleOf(name => gauge.model[name], gauge.index)
            }

            DragHandler {
                id: drag
                target: null
                onActiveChanged: {
                    if (active) {
                        canvas.selected(gauge.index)
                        gauge.dragX = gauge.xPos || 0
                        gauge.dragY = gauge.yPos || 0
                        gauge.dragging = true
                    } else if (gauge.dragging) {
                        config.startUndoGroup(canvas)
                        canvas.moveTo(gauge.path, gauge.dragX, gauge.dragY, gauge.gaugeWidth, gauge.gaugeHeight)
                        config.endUndoGroup(canvas)
                        gauge.dragging = false
                    }
                }
                onTranslationChanged: {
                    if (active) {
                        gauge.dragX = (gauge.xPos || 0) + translation.x / canvas.scale
                        gauge.dragY = (gauge.yPos || 0) + translation.y / canvas.scale
                    }
                }
            }
            TapHandler {
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onTapped: (eventPoint, button) => {
                    canvas.forceActiveFocus()
                    canvas.selected(gauge.index)
                    if (button === Qt.RightButton) {
                        const at = gauge.mapToItem(canvas, eventPoint.position)
                        canvas.menuRequested(gauge.index, at.x, at.y)
                    }
                }
            }
        }
    }
}
