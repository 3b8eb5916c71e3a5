import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ColorPicker

// The colour dialog: sampler and history on top, the wheel with the hexadecimal field, RGB and
// HSV sliders below. OK keeps the colour in the history.
Dialog {
    id: root

    property alias color: backend.currentColor
    // Raised while the wheel's own change is written to the backend, so that it is not written
    // back to the wheel.
    property bool wheelEditing: false

    title: qsTr("Color Picker")
    modal: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    padding: 12
    standardButtons: Dialog.Ok | Dialog.Cancel
    footer: TvDialogButtons { }

    palette.window: Style.colorBackground
    palette.windowText: Style.colorForeground
    palette.base: "#181818"
    palette.text: "white"
    palette.button: Style.colorBackgroundAlt
    palette.buttonText: Style.colorForeground
    palette.highlight: Style.colorPrimary
    palette.highlightedText: "white"

    background: Rectangle {
        implicitWidth: 400
        implicitHeight: 580
        color: Style.colorBackground
        border.color: Style.colorBorder
        radius: Style.dimensionControlRadius
    }

    header: TvText {
        // An elided header's implicit width follows the dialog's width, which follows it back.
        elide: Text.ElideNone
        text: root.title
        font.pixelSize: Style.fontSizeLargePx
        color: Style.colorForegroundActive
        padding: 12
        bottomPadding: 0
    }

    enter: Transition {
        NumberAnimation { property: "scale"; from: 0.9; to: 1; duration: 220 }
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 }
    }
    exit: Transition {
        NumberAnimation { property: "scale"; from: 1; to: 0.9; duration: 220 }
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 150 }
    }

    onAccepted: ColorHistoryModel.append(backend.currentColor)
    onVisibleChanged: if (visible) wheel.color = backend.currentColor

    ColorPickerBackend {
        id: backend
        onColorChanged: if (!root.wheelEditing) wheel.color = backend.currentColor
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        RowLayout {
            spacing: 12
            Layout.fillWidth: true

            ColorSampler {
                objectName: "sampler"
                backend: backend
            }

            ColumnLayout {
                spacing: 4
                Layout.fillWidth: true

                TvText {
                    text: qsTr("History")
                }

                ColorHistory {
                    id: history
                    objectName: "history"
                    backend: backend
                    swatchSize: 28
                    Layout.fillWidth: true
                }
                Connections {
                    target: history
                    function onRightClicked(colorIndex: int) {
                        historyMenu.colorIndex = colorIndex
                        historyMenu.popup()
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 260

            ColorWheel {
                id: wheel
                objectName: "wheel"
                anchors.fill: parent
                onColorChanged: {
                    root.wheelEditing = true
                    backend.currentColor = wheel.color
                    root.wheelEditing = false
                }
            }

            RowLayout {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                spacing: 4

                TvText {
                    text: "#"
                }

                TextField {
                    id: hexField
                    objectName: "hexField"
                    implicitWidth: 80
                    selectByMouse: true
                    color: "white"
                    validator: RegularExpressionValidator {
                        regularExpression: /^([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$/
                    }
                    text: backend.currentColor.toString().substring(1).toUpperCase()
                    background: Rectangle {
                        color: "#181818"
                        border.color: hexField.activeFocus ? "#0080FF" : "#606060"
                        border.width: hexField.activeFocus ? 2 : 1
                    }
                    onEditingFinished: {
                        backend.currentColor = "#" + hexField.text
                        hexField.text = Qt.binding(() => backend.currentColor.toString().substring(1).toUpperCase())
                    }
                }
            }
        }

        TvTabBar {
            id: tabs
            objectName: "modeTabs"
            Layout.fillWidth: true
            TvTabButton { text: "RGB" }
            TvTabButton { text: "HSV" }
        }

        StackLayout {
            currentIndex: tabs.currentIndex
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(rgb.implicitHeight, hsv.implicitHeight)

            RGBSlider {
                id: rgb
                objectName: "rgbSliders"
                backend: backend
            }
            HSVSlider {
                id: hsv
                objectName: "hsvSliders"
                backend: backend
            }
        }
    }

    TvMenu {
        id: historyMenu

        property int colorIndex: -1

        TvMenuItem {
            text: qsTr("Delete")
            onTriggered: ColorHistoryModel.removeRows(historyMenu.colorIndex, 1)
        }
        TvMenuItem {
            text: qsTr("Clear History")
            onTriggered: ColorHistoryModel.clear()
        }
    }
}
