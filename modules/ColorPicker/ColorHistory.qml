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

    // A strip of the few swatches the history holds, all made at once, that scrolls sideways.
    contentItem: Flickable {
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: swatches.width
        contentHeight: height

        Row {
            id: swatches
            spacing: 2

            Repeater {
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
        }
    }

    Connections {
        target: ColorHistoryModel
        function onHistorySizeChanged() {
            root.historySize = ColorHistoryModel.historySize
        }
    }
}
