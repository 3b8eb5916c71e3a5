import QtQuick
import QtQuick.Layouts
import ColorPicker
import Tavrel
import Tavrel.Gauges
import Tavrel.UIComponents

// An overlay over a screen the user picks, drawn at half of 1920 by 720: the screen shaded at the
// overlay's shadow opacity, the box in the selected configuration's colours at the overlay's
// opacity, the message in its upper third and a test value (not stored) in the lower two thirds.
// Dragging the box, or its right or bottom edge, moves or sizes the overlay.
ColumnLayout {
    id: preview

    property string overlayPath
    property string configPath
    property real testValue: 12.3

    spacing: Style.dimensionSpacing * 2

    ConfigModel {
        id: overlay
        root: Published.config.root
        path: preview.overlayPath
    }
    ConfigModel {
        id: trigger
        root: Published.config.root
        path: preview.configPath
    }
    readonly property var o: overlay.data || ({})
    readonly property var c: trigger.data || ({})
    readonly property real scale: 0.5

    ConfigEdit { id: configEdit }

    // Sets a field of the overlay by its name.
    function setField(name: string, value: int) {
        configEdit.modify(ConfigurationCommand.Edit, preview.overlayPath + "." + name, value)
    }

    RowLayout {
        spacing: Style.dimensionSpacing * 2
        TvText { text: qsTr("Preview over") }
        TvComboBox {
            id: screenChoice
            objectName: "previewScreen"
            Layout.preferredWidth: 220
            model: ConfigListModel {
                root: Published.config.root
                path: "screens.screenConfigs"
            }
            textRole: "name"
            // Only the name: the whole screen would be read again on every edit of a gauge.
            valueRole: "name"
        }
        TvText {
            id: testValueLabel
            text: qsTr("Test Value")
        }
        TvTextField {
            Layout.preferredWidth: 80
            text: String(preview.testValue)
            z: testNumbers.refusal !== "" ? 1 : 0
            validator: TextFieldDoubleValidator {
                id: testNumbers
                label: testValueLabel.text
            }
            onEditingFinished: preview.testValue = testNumbers.number(text)

            // A key no number holds, refused as it is typed.
            TvNote {
                objectName: "configNote"
                below: true
                y: parent.height + 2
                width: Math.min(implicitWidth, 320)
                text: testNumbers.refusal
            }
        }
    }

    Item {
        Layout.preferredWidth: 1920 * preview.scale
        Layout.preferredHeight: 720 * preview.scale

        // The screen at its own size, on the overlay's scale.
        Rectangle {
            id: screenArea
            readonly property string screenPath: screenChoice.currentIndex >= 0
                                                 ? "screens.screenConfigs[" + screenChoice.currentIndex + "]" : ""
            width: (screenWidth.value || 1920) * preview.scale
            height: (screenHeight.value || 720) * preview.scale
            color: "black"
            clip: true

            ConfigField {
                id: screenWidth
                root: Published.config.root
                path: screenArea.screenPath !== "" ? screenArea.screenPath + ".screenWidth" : ""
            }
            ConfigField {
                id: screenHeight
                root: Published.config.root
                path: screenArea.screenPath !== "" ? screenArea.screenPath + ".screenHeight" : ""
            }
            ScreenView {
                objectName: "overlayScreen"
                anchors.fill: parent
                path: screenArea.screenPath !== "" ? screenArea.screenPath + ".gaugeConfigs" : ""
                areaWidth: screenWidth.value || 1920
                areaHeight: screenHeight.value || 720
            }
        }
        Rectangle {
            anchors.fill: parent
            color: "black"
            opacity: (preview.o.shadowOpacity || 0) / 100
        }
        Rectangle {
            id: box
            objectName: "overlayBox"
            x: (preview.o.x || 0) * preview.scale
            y: (preview.o.y || 0) * preview.scale
            width: (preview.o.width || 0) * preview.scale
            height: (preview.o.height || 0) * preview.scale
            opacity: (preview.o.opacity || 0) / 100
            color: preview.c.backgroundColor || "black"

            Text {
                x: 4
                width: parent.width - 8
                height: parent.height / 3
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.Fit
                font.pixelSize: 200
                minimumPixelSize: 6
                color: preview.c.foregroundColor || "white"
                text: preview.c.messageFromChannel ? qsTr("Message") : (preview.c.text || "")
            }
            Text {
                x: 4
                y: parent.height / 3
                width: parent.width - 8
                height: parent.height * 2 / 3
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.Fit
                font.pixelSize: 400
                minimumPixelSize: 6
                color: preview.c.foregroundColor || "white"
                text: preview.testValue.toFixed(Math.min(20, preview.c.decimalPlaces || 0))
            }

            // Moves the box; one drag is one undo step.
            DragHandler {
                target: null
                property real startX
                property real startY
                onActiveChanged: {
                    if (!active) {
                        configEdit.endGesture()
                        return
                    }
                    configEdit.startGesture()
                    startX = preview.o.x || 0
                    startY = preview.o.y || 0
                }
                onTranslationChanged: {
                    if (!active)
                        return
                    preview.setField("x", Math.max(0, Math.round(startX + translation.x / preview.scale)))
                    preview.setField("y", Math.max(0, Math.round(startY + translation.y / preview.scale)))
                }
            }
        }
        // The right and bottom edges size the box.
        Repeater {
            model: [ "width", "height" ]
            delegate: Rectangle {
                required property string modelData
                readonly property bool horizontal: modelData === "width"
                x: horizontal ? box.x + box.width - 4 : box.x
                y: horizontal ? box.y : box.y + box.height - 4
                width: horizontal ? 8 : box.width
                height: horizontal ? box.height : 8
                color: "transparent"
                DragHandler {
                    target: null
                    cursorShape: parent.horizontal ? Qt.SizeHorCursor : Qt.SizeVerCursor
                    property real start
                    onActiveChanged: {
                        if (!active) {
                            configEdit.endGesture()
                            return
                        }
                        configEdit.startGesture()
                        start = preview.o[modelData] || 0
                    }
                    onTranslationChanged: {
                        if (active)
                            preview.setField(modelData, Math.max(0, Math.round(start + (parent.horizontal ? translation.x : translation.y)
                                                                                / preview.scale)))
                    }
                }
            }
        }
    }
}
