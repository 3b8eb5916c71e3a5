import QtQuick
import ColorPicker

// Hue, saturation, value and alpha of the current colour, each over its own gradient.
Item {
    id: root

    required property ColorPickerBackend backend
    readonly property color current: backend.currentColor
    // A grey has no hue (-1): its row shows 0.
    readonly property real hue: Math.max(0, current.hsvHue)

    signal editFinished()

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    Column {
        id: column
        anchors.fill: parent
        spacing: 4

        ColorSlider {
            id: hueSlider
            width: parent.width
            label: "H"
            value: root.hue
            sliderBackgroundGradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#ff0000" }
                GradientStop { position: 60 / 360; color: "#ffff00" }
                GradientStop { position: 120 / 360; color: "#00ff00" }
                GradientStop { position: 180 / 360; color: "#00ffff" }
                GradientStop { position: 240 / 360; color: "#0000ff" }
                GradientStop { position: 300 / 360; color: "#ff00ff" }
                GradientStop { position: 1; color: "#ff0000" }
            }
            onEditFinished: root.editFinished()
        }
        Connections {
            target: hueSlider
            function onValueModified(newValue: real) {
                root.backend.currentColor = Qt.hsva(newValue, root.current.hsvSaturation, root.current.hsvValue, root.current.a)
            }
        }

        ColorSlider {
            id: saturationSlider
            width: parent.width
            label: "S"
            value: root.current.hsvSaturation
            sliderBackgroundGradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.hsva(root.hue, 0, root.current.hsvValue, root.current.a) }
                GradientStop { position: 1; color: root.current }
            }
            onEditFinished: root.editFinished()
        }
        Connections {
            target: saturationSlider
            function onValueModified(newValue: real) {
                root.backend.currentColor = Qt.hsva(root.hue, newValue, root.current.hsvValue, root.current.a)
            }
        }

        ColorSlider {
            id: valueSlider
            width: parent.width
            label: "V"
            value: root.current.hsvValue
            sliderBackgroundGradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.hsva(root.hue, root.current.hsvSaturation, 0, root.current.a) }
                GradientStop { position: 1; color: root.current }
            }
            onEditFinished: root.editFinished()
        }
        Connections {
            target: valueSlider
            function onValueModified(newValue: real) {
                root.backend.currentColor = Qt.hsva(root.hue, root.current.hsvSaturation, newValue, root.current.a)
            }
        }

        ColorSlider {
            id: alphaSlider
            width: parent.width
            label: "A"
            value: root.current.a
            sliderBackgroundGradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.hsva(root.hue, root.current.hsvSaturation, root.current.hsvValue, 0) }
                GradientStop { position: 1; color: root.current }
            }
            onEditFinished: root.editFinished()
        }
        Connections {
            target: alphaSlider
            function onValueModified(newValue: real) {
                root.backend.currentColor = Qt.hsva(root.hue, root.current.hsvSaturation, root.current.hsvValue, newValue)
            }
        }
    }
}
