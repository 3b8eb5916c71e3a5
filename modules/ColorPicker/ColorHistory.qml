import QtQuick
import QtQuick.Controls
import ColorPicker

// The recently confirmed colours as a row of swatches: drag one out, click it to use it,
// right-click it for its menu.
Control {
    id: root

    required property ColorPickerBackend backend
    property int historySize: ColorHistoryModel.historySize
    property int swatchSize: 30

    signal rightClicked(int colorIndex)

    function addToHistory(chosen: color) {
        ColorHistoryModel.append(chosen)
    }

    onHistorySizeChanged: ColorHistoryModel.historySize = root.historySize

    implicitHeight: swatchSize
    implicitWidth: 200

    contentItem: ListView {
        id: list
        // Rows are made as they come into view, not ahead (ARCHITECTURE.md).
        cacheBuffer: 0
        orientation: ListView.Horizontal
        spacing: 2
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: ColorHistoryModel

        delegate: Item {
            id: entry

            required property int index
            required property color colorRole

            width: root.swatchSize
            height: root.swatchSize

            Image {
                anchors.fill: parent
                source: "assets/alphaBackground.png"
                fillMode: Image.Tile
                visible: entry.colorRole.a < 1
            }

            Rectangle {
                anchors.fill: parent
                color: entry.colorRole

                Drag.dragType: Drag.Automatic
                Drag.supportedActions: Qt.CopyAction
                Drag.proposedAction: Qt.CopyAction
                Drag.mimeData: { "application/x-color": entry.colorRole.toString() }
                Drag.active: dragHandler.active
            }

            DragHandler {
                id: dragHandler
                target: null
            }

            TapHandler {
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onTapped: (eventPoint, button) => {
                    if (button === Qt.RightButton)
                        root.rightClicked(entry.index)
                    else
                        root.backend.currentColor = entry.colorRole
                }
            }

            HoverHandler {
                id: hover
            }

            ToolTip.visible: hover.hovered
            ToolTip.delay: Qt.styleHints.mousePressAndHoldInterval
            ToolTip.text: entry.colorRole.toString()
        }
    }

    Connections {
        target: ColorHistoryModel
        function onHistorySizeChanged() {
            root.historySize = ColorHistoryModel.historySize
        }
    }
}
