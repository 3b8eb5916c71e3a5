import QtQuick
import Tavrel
import Tavrel.Gauges
import Tavrel.UIComponents

// The area of a screen or layer as the display draws it, scaled to the canvas. A click selects the
// gauge drawn topmost under the pointer and a drag moves that gauge (keeping at least 10 pixels of
// it inside the area, on a 10-pixel grid when asked); the arrow keys move the selected one by a
// pixel. The selected gauge's edges size it, inside the area and never below nothing; a dial or
// cropped circular image keeps its image's size instead, and a dial shows its pivot, which drags
// on the half-pixel grid. Each drag is one undo step, which the window's undo keys revert like any
// other edit of the page. A right click on a gauge selects it and asks for its menu there. Tab
// reaches the canvas; while it has the keys it is framed and the selection drawn in the keys'
// colour.
Rectangle {
    id: canvas

    property string listPath
    property int areaWidth: 1920
    property int areaHeight: 720
    property int currentIndex: -1
    property bool snapToGrid: false
    // The item that draws the selected gauge.
    readonly property GaugeItem currentItem: {
        view.itemsRevision
        return view.gaugeItem(canvas.currentIndex) as GaugeItem
    }
    // The gauge being dragged, and where it stood when the drag began.
    property int dragIndex: -1
    property point dragStart

    signal selected(int index)
    signal menuRequested(int index, real x, real y)

    implicitHeight: Math.round(width * areaHeight / areaWidth)
    color: "black"
    clip: true
    focus: true
    activeFocusOnTab: true

    readonly property string currentPath: canvas.currentIndex >= 0
                                          ? canvas.listPath + "[" + canvas.currentIndex + "]" : ""
    readonly property int currentType: canvas.currentItem ? canvas.currentItem.gaugeType : GaugeType.NoGauge
    // The gauge drawn topmost at a point of the canvas, taken for a drag.
    function grabAt(at: point) {
        canvas.forceActiveFocus()
        canvas.dragIndex = view.gaugeAt(at.x, at.y)
        if (canvas.dragIndex < 0)
            return
        canvas.selected(canvas.dragIndex)
        const item = view.gaugeItem(canvas.dragIndex)
        canvas.dragStart = Qt.point(item.x, item.y)
    }

    function dropDragged() {
        const index = canvas.dragIndex
        const item = view.gaugeItem(index)
        canvas.dragIndex = -1
        canvas.dropTo(canvas.listPath + "[" + index + "]", item.x, item.y, item.width, item.height)
        view.restoreGauge(index)
    }

    function halfPixel(v: real): real {
        return Math.round(v * 2) / 2
    }

    function snap(v: real): real {
        return canvas.snapToGrid ? Math.round(v / 10) * 10 : Math.round(v)
    }

    function moveTo(path: string, x: real, y: real, w: real, h: real) {
        const nx = Math.max(10 - w, Math.min(canvas.areaWidth - 10, canvas.snap(x)))
        const ny = Math.max(10 - h, Math.min(canvas.areaHeight - 10, canvas.snap(y)))
        configEdit.modify(ConfigurationCommand.Edit, path + ".xPos", nx)
        configEdit.modify(ConfigurationCommand.Edit, path + ".yPos", ny)
    }

    // The changes the handlers below make, kept apart from the event arithmetic they follow.
    function nudge(path: string, dx: int, dy: int) {
        configEdit.modify(ConfigurationCommand.Edit, path + ".xPos",
                    (configEdit.value(path + ".xPos") || 0) + dx)
        configEdit.modify(ConfigurationCommand.Edit, path + ".yPos",
                    (configEdit.value(path + ".yPos") || 0) + dy)
    }

    function setBounds(path: string, left: real, top: real, right: real, bottom: real) {
        configEdit.startGesture()
        configEdit.modify(ConfigurationCommand.Edit, path + ".xPos", left)
        configEdit.modify(ConfigurationCommand.Edit, path + ".yPos", top)
        configEdit.modify(ConfigurationCommand.Edit, path + ".w", right - left)
        configEdit.modify(ConfigurationCommand.Edit, path + ".h", bottom - top)
        configEdit.endGesture()
    }

    function dropTo(path: string, x: real, y: real, w: real, h: real) {
        configEdit.startGesture()
        canvas.moveTo(path, x, y, w, h)
        configEdit.endGesture()
    }

    ConfigEdit { id: configEdit }

    Keys.onPressed: (event) => {
        if (canvas.currentIndex < 0)
            return
        const step = { [Qt.Key_Left]: [ -1, 0 ], [Qt.Key_Right]: [ 1, 0 ],
                       [Qt.Key_Up]: [ 0, -1 ], [Qt.Key_Down]: [ 0, 1 ] }[event.key]
        if (!step)
            return
        const path = canvas.listPath + "[" + canvas.currentIndex + "]"
        canvas.nudge(path, step[0], step[1])
        event.accepted = true
    }

    ScreenView {
        id: view
        objectName: "screenView"
        anchors.fill: parent
        path: canvas.listPath
        areaWidth: canvas.areaWidth
        areaHeight: canvas.areaHeight
    }

    Rectangle {
        id: outline
        objectName: "selectionOutline"
        visible: canvas.currentItem !== null
        x: canvas.currentItem ? canvas.currentItem.x * view.scaleFactor - 1 : 0
        y: canvas.currentItem ? canvas.currentItem.y * view.scaleFactor - 1 : 0
        width: canvas.currentItem ? canvas.currentItem.width * view.scaleFactor + 2 : 0
        height: canvas.currentItem ? canvas.currentItem.height * view.scaleFactor + 2 : 0
        color: "transparent"
        border.width: 2
        border.color: canvas.activeFocus ? Style.colorFocusHint : Style.colorPrimary

        // Each edge of the selected gauge: a strip along it that sizes the gauge when dragged.
        // A gauge sized as its image (a dial, a cropped circular image) has none.
        Repeater {
            model: GaugeKinds.of(canvas.currentType).sizing === GaugeSizing.AsImage ? [] : [ "left", "right", "top", "bottom" ]
            delegate: Item {
                id: grip

                required property string modelData
                // The canvas, the scene and the outline the edge belongs to.
                readonly property ScreenCanvas area: canvas
                readonly property ScreenView scene: view
                readonly property Rectangle frame: outline
                readonly property bool horizontal: modelData === "left" || modelData === "right"
                // The gauge's sides in the area's pixels when the drag began, and as dragged.
                property rect start
                property rect last

                objectName: "edge_" + modelData
                x: modelData === "right" ? grip.frame.width - width / 2 : horizontal ? -width / 2 : 0
                y: modelData === "bottom" ? grip.frame.height - height / 2 : horizontal ? 0 : -height / 2
                width: horizontal ? 8 : grip.frame.width
                height: horizontal ? grip.frame.height : 8

                Rectangle {
                    anchors.centerIn: parent
                    width: 6
                    height: 6
                    color: grip.frame.border.color
                }

                DragHandler {
                    target: null
                    grabPermissions: PointerHandler.CanTakeOverFromAnything
                    cursorShape: grip.horizontal ? Qt.SizeHorCursor : Qt.SizeVerCursor
                    onActiveChanged: grip.dragActive(active)
                    onTranslationChanged: if (active) grip.dragTo(translation)
                }

                function dragActive(active: bool) {
                    var item = grip.area.currentItem
                    if (active && item) {
                        grip.area.forceActiveFocus()
                        grip.area.dragIndex = grip.area.currentIndex
                        grip.start = Qt.rect(item.x, item.y, item.width, item.height)
                        grip.last = grip.start
                    } else if (!active && grip.area.dragIndex >= 0) {
                        var index = grip.area.dragIndex
                        grip.area.dragIndex = -1
                        grip.area.setBounds(grip.area.listPath + "[" + index + "]", grip.last.left,
                                            grip.last.top, grip.last.right, grip.last.bottom)
                        grip.scene.restoreGauge(index)
                    }
                }

                function dragTo(translation: vector2d) {
                    if (grip.area.dragIndex < 0)
                        return
                    grip.last = grip.sides(translation)
                    grip.scene.previewRect(grip.area.dragIndex, grip.last.x, grip.last.y,
                                           grip.last.width, grip.last.height)
                }

                // The sides after moving this edge by `moved` canvas pixels: the edge stays inside the
                // area and never crosses the opposite one.
                function sides(moved: vector2d): rect {
                    const along = (grip.horizontal ? moved.x : moved.y) / grip.scene.scaleFactor
                    const limit = grip.horizontal ? grip.area.areaWidth : grip.area.areaHeight
                    const from = grip.modelData === "left" ? grip.start.left
                               : grip.modelData === "right" ? grip.start.right
                               : grip.modelData === "top" ? grip.start.top : grip.start.bottom
                    const edge = Math.max(0, Math.min(limit, grip.area.snap(from + along)))
                    const left = grip.modelData === "left" ? Math.min(edge, grip.start.right) : grip.start.left
                    const right = grip.modelData === "right" ? Math.max(edge, grip.start.left) : grip.start.right
                    const top = grip.modelData === "top" ? Math.min(edge, grip.start.bottom) : grip.start.top
                    const bottom = grip.modelData === "bottom" ? Math.max(edge, grip.start.top) : grip.start.bottom
                    return Qt.rect(left, top, right - left, bottom - top)
                }
            }
        }
    }

    // A dial's pivot: dragged, it moves on the half-pixel grid.
    Item {
        id: pivot
        objectName: "pivotHandle"
        readonly property real pivotX: pivotXField.value || 0
        readonly property real pivotY: pivotYField.value || 0
        // The pivot is measured from the needle image's corner, which the dial centres in itself.
        readonly property point origin: visible ? (canvas.currentItem as DialGauge).imageOrigin
                                                : Qt.point(0, 0)
        property point start
        property bool grouping: false

        visible: canvas.currentType === GaugeType.Dial
        x: outline.x + 1 + (origin.x + pivotX) * view.scaleFactor - width / 2
        y: outline.y + 1 + (origin.y + pivotY) * view.scaleFactor - height / 2
        width: 14
        height: 14

        ConfigField {
            id: pivotXField
            root: Published.config.root
            path: canvas.currentType === GaugeType.Dial ? canvas.currentPath + ".dialConfig.pivotX" : ""
        }
        ConfigField {
            id: pivotYField
            root: Published.config.root
            path: canvas.currentType === GaugeType.Dial ? canvas.currentPath + ".dialConfig.pivotY" : ""
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width
            height: 2
            color: outline.border.color
        }
        Rectangle {
            anchors.centerIn: parent
            width: 2
            height: parent.height
            color: outline.border.color
        }

        DragHandler {
            target: null
            grabPermissions: PointerHandler.CanTakeOverFromAnything
            cursorShape: Qt.CrossCursor
            onActiveChanged: {
                if (active) {
                    canvas.forceActiveFocus()
                    pivot.start = Qt.point(pivot.pivotX, pivot.pivotY)
                } else if (pivot.grouping) {
                    configEdit.endGesture()
                    pivot.grouping = false
                }
            }
            onTranslationChanged: if (active) pivot.dragTo(translation)
        }

        function dragTo(translation: vector2d) {
            var nx = canvas.halfPixel(pivot.start.x + translation.x / view.scaleFactor)
            var ny = canvas.halfPixel(pivot.start.y + translation.y / view.scaleFactor)
            if ((nx !== pivot.pivotX || ny !== pivot.pivotY) && !pivot.grouping) {
                configEdit.startGesture()
                pivot.grouping = true
            }
            if (nx !== pivot.pivotX)
                configEdit.modify(ConfigurationCommand.Edit, canvas.currentPath + ".dialConfig.pivotX", nx)
            if (ny !== pivot.pivotY)
                configEdit.modify(ConfigurationCommand.Edit, canvas.currentPath + ".dialConfig.pivotY", ny)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: Style.colorBorder
    }

    // The gauge grabbed is the one under the pointer, whichever is selected.
    DragHandler {
        target: null
        acceptedButtons: Qt.LeftButton
        // The page does not scroll away under a gauge being dragged.
        grabPermissions: PointerHandler.CanTakeOverFromAnything
        onActiveChanged: {
            if (active)
                canvas.grabAt(centroid.pressPosition)
            else if (canvas.dragIndex >= 0)
                canvas.dropDragged()
        }
        onTranslationChanged: {
            if (active && canvas.dragIndex >= 0)
                view.previewRect(canvas.dragIndex, canvas.dragStart.x + translation.x / view.scaleFactor,
                                 canvas.dragStart.y + translation.y / view.scaleFactor,
                                 view.gaugeItem(canvas.dragIndex).width, view.gaugeItem(canvas.dragIndex).height)
        }
    }

    // The keys' frame, over the gauges.
    Rectangle {
        objectName: "canvasFocusFrame"
        anchors.fill: parent
        z: 10
        visible: canvas.activeFocus
        color: "transparent"
        border.width: 2
        border.color: Style.colorFocusHint
    }

    TapHandler {
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onTapped: (eventPoint, button) => {
            canvas.forceActiveFocus()
            const at = eventPoint.position
            const index = view.gaugeAt(at.x, at.y)
            if (index < 0)
                return
            canvas.selected(index)
            if (button === Qt.RightButton)
                canvas.menuRequested(index, at.x, at.y)
        }
    }
}
