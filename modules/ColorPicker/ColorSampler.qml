import QtQuick
import QtQuick.Templates as T
import ColorPicker

// A swatch of the current colour: drag it out, drop a colour on it, click or double-click it.
T.Control {
    id: root

    required property ColorPickerBackend backend

    signal clicked()
    signal doubleClicked()

    implicitWidth: 50
    implicitHeight: 50

    // Takes a dropped colour, from our own drags (its name as text) or from elsewhere.
    function takeDroppedColor(drop) {
        let name = drop.getDataAsString("application/x-color")
        if (!name && drop.hasColor)
            name = drop.colorData.toString()
        if (!name)
            return false
        root.backend.currentColor = name
        return true
    }

    contentItem: Item {
        Image {
            anchors.fill: parent
            source: "assets/alphaBackground.png"
            fillMode: Image.Tile
            visible: root.backend.currentColor.a < 1
        }

        Rectangle {
            id: swatch
            anchors.fill: parent
            color: root.backend.currentColor
            border.color: "lightgray"
            border.width: 1

            Drag.dragType: Drag.Automatic
            Drag.supportedActions: Qt.CopyAction
            Drag.proposedAction: Qt.CopyAction
            Drag.mimeData: { "application/x-color": root.backend.currentColor.toString() }
            Drag.active: dragHandler.active
        }

        DragHandler {
            id: dragHandler
            target: null
        }

        TapHandler {
            onTapped: root.clicked()
            onDoubleTapped: root.doubleClicked()
        }

        DropArea {
            anchors.fill: parent
            keys: [ "application/x-color" ]
            onDropped: (drop) => {
                if (drop.proposedAction === Qt.CopyAction && root.takeDroppedColor(drop))
                    drop.acceptProposedAction()
            }
        }
    }
}
