import QtQuick
import ColorPicker

// Red, green, blue and alpha of the current colour, each over its own gradient.
Item {
    id: root

    required property ColorPickerBackend backend
    readonly property color current: backend.currentColor

    signal editFinished()

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    Column {
        id: column
        anchors.fill: parent
        spacing: 4

        ColorSlider {
            id: redSlider
            width: parent.width
            label: "R"
            value: root.current.r
            sliderBackgroundGradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(0, root.current.g, root.current.b, 1) }
                GradientStop { position: 1; color: Qt.rgba(1, root.current.g, root.current.b, 1) }
            }
            onEditFinished: root.editFinished()
        }
        Connections {
            target: redSlider
            function onValueModified(newValue: real) {
                root.backend.currentColor = Qt.rgba(newValue, root.current.g, root.current.b, root.current.a)
            }
        }

        ColorSlider {
            id: greenSlider
            width: parent.width
            label: "G"
            value: root.current.g
            sliderBackgroundGradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(root.current.r, 0, root.current.b, 1) }
                GradientStop { position: 1; color: Qt.rgba(root.current.r, 1, root.current.b, 1) }
            }
            onEditFinished: root.editFinished()
        }
        Connections {
            target: greenSlider
            function onValueModified(newValue: real) {
                root.backend.currentColor = Qt.rgba(root.current.r, newValue, root.current.b, root.current.a)
            }
        }

        ColorSlider {
            id: blueSlider
            width: parent.width
            label: "B"
            value: root.current.b
            sliderBackgroundGradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(root.current.r, root.current.g, 0, 1) }
                GradientStop { position: 1; color: Qt.rgba(root.current.r, root.current.g, 1, 1) }
            }
            onEditFinished: root.editFinished()
        }
        Connections {
            target: blueSlider
            function onValueModified(newValue: real) {
                root.backend.currentColor = Qt.rgba(root.current.r, root.current.g, newValue, root.current.a)
            }
        }

        ColorSlider {
            id: alphaSlider
            width: parent.width
            label: "A"
            value: root.current.a
            sliderBackgroundGradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(root.current.r, root.current.g, root.current.b, 0) }
                GradientStop { position: 1; color: Qt.rgba(root.current.r, root.current.g, root.current.b, 1) }
            }
            onEditFinished: root.editFinished()
        }
        Connections {
            target: alphaSlider
            function onValueModified(newValue: real) {
                root.backend.currentColor = Qt.rgba(root.current.r, root.current.g, root.current.b, newValue)
            }
        }
    }
}
