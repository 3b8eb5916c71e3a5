import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ColorPicker

// One colour component from 0 to 1: a label, a number field and a slider over the component's
// gradient.
Control {
    id: root

    property string label
    property real value
    property color sliderBackgroundColor: "transparent"
    property Gradient sliderBackgroundGradient

    signal editFinished()
    signal valueModified(real newValue)

    function modify(newValue: real) {
        root.valueModified(Math.min(1, Math.max(0, newValue)))
    }

    onValueChanged: field.text = root.value.toFixed(3)
    Component.onCompleted: field.text = root.value.toFixed(3)

    contentItem: RowLayout {
        spacing: 6

        Text {
            text: root.label
            color: "white"
            font.pixelSize: 14
            Layout.minimumWidth: 18
        }

        TextField {
            id: field
            objectName: "valueField"
            Layout.preferredWidth: 64
            color: acceptableInput ? "white" : "#FF0000"
            selectByMouse: true
            validator: TextFieldDoubleValidator {
                bottom: 0
                top: 1
                decimals: 3
            }
            background: Rectangle {
                color: "#181818"
                border.color: field.activeFocus ? "#0080FF" : "#606060"
                border.width: field.activeFocus ? 2 : 1
            }

            ToolTip.visible: hovered
            ToolTip.delay: 1500
            ToolTip.timeout: 3000
            ToolTip.text: qsTr("Use the Plus or Minus key to increase or decrease values.") + "\n"
                          + qsTr("Press Shift or Ctrl+Shift Key to more precise adjustments")

            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_Plus || event.key === Qt.Key_Minus) {
                    let step = 0.1
                    if ((event.modifiers & Qt.ControlModifier) && (event.modifiers & Qt.ShiftModifier))
                        step = 0.001
                    else if (event.modifiers & Qt.ShiftModifier)
                        step = 0.01
                    root.modify(root.value + (event.key === Qt.Key_Plus ? step : -step))
                    event.accepted = true
                } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    if (field.acceptableInput) {
                        root.modify(parseFloat(field.text))
                        root.editFinished()
                    }
                    field.text = root.value.toFixed(3)
                    event.accepted = true
                }
            }
            // A typed value counts only once entered; leaving shows the value again.
            onEditingFinished: {
                field.text = root.value.toFixed(3)
                root.editFinished()
            }
        }

        Slider {
            id: slider
            Layout.fillWidth: true
            from: 0
            to: 1
            value: root.value
            focusPolicy: Qt.ClickFocus
            wheelEnabled: true

            onMoved: {
                root.valueModified(slider.value)
                if (!slider.pressed)
                    settleTimer.restart()
            }
            onPressedChanged: if (!slider.pressed) root.editFinished()
            Keys.onReturnPressed: root.editFinished()
            Keys.onEnterPressed: root.editFinished()

            Timer {
                id: settleTimer
                interval: 300
                onTriggered: root.editFinished()
            }

            background: Item {
                x: slider.leftPadding
                y: slider.topPadding + slider.availableHeight / 2 - height / 2
                implicitWidth: 200
                implicitHeight: 32
                width: slider.availableWidth
                height: 32

                Image {
                    anchors.fill: parent
                    source: "assets/alphaBackground.png"
                    fillMode: Image.Tile
                }
                Rectangle {
                    anchors.fill: parent
                    color: root.sliderBackgroundColor
                }
                // Apart from the colour: a colour written after the gradient drops it.
                Rectangle {
                    anchors.fill: parent
                    visible: root.sliderBackgroundGradient !== null
                    gradient: root.sliderBackgroundGradient
                }
            }

            handle: Rectangle {
                x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
                y: slider.topPadding + slider.availableHeight / 2 - height / 2
                implicitWidth: 2
                implicitHeight: 32
                color: slider.pressed ? "#f0f0f0" : "#f6f6f6"
                border.color: "#bdbebf"
            }
        }
    }
}
