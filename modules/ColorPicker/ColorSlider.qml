import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ColorPicker

// One colour component from 0 to 1: a label, a number field and a slider over the component's
// gradient. A number typed is taken with Enter or as the field is left; one outside 0 to 1 is
// refused, and the field's note says so in the words every number field of the application uses.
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

    // What the user typed since the field last took a number, and the note on a number refused,
    // shown while the field holds the value it kept.
    property string typed
    property string note
    property real noteValue
    // The note lies under the field in room of its own, so that it covers none of the rows after
    // it; they move down while it shows.
    bottomPadding: padding + (noteText.text !== "" ? noteBox.height + 2 : 0)

    // Takes what was typed: a number within 0 to 1 is handed on; any other number is refused, and
    // the note says so. False when nothing was taken of a text typed.
    function take(): bool {
        var typed = root.typed.trim()
        var number = typed === "" ? NaN : numbers.number(typed)
        var within = number >= 0 && number <= 1
        root.typed = ""
        field.text = root.value.toFixed(3)
        root.noteValue = root.value
        // The texts of Tavrel's NumberNotes, which this module, below Tavrel, cannot import.
        root.note = typed === "" || isNaN(number) || within ? ""
                : qsTranslate("NumberNotes", "Refused %1, kept %2: %3")
                    .arg(typed).arg(root.value.toFixed(3))
                    .arg(qsTranslate("NumberNotes", "%1 must be %2 to %3").arg(root.label).arg(0).arg(1))
        if (typed !== "" && within)
            root.modify(number)
        return typed === "" || within
    }

    // The validator's fix-up of a number outside the range, as the field is left, arrives as an
    // edit as well: the number typed stays the one the field judges.
    function edited(text: string) {
        var before = numbers.number(root.typed)
        var fixUp = root.typed.trim() !== "" && !isNaN(before) && before !== numbers.number(text)
                && text === Math.min(1, Math.max(0, before)).toFixed(3)
        root.typed = fixUp ? root.typed : text
        root.note = fixUp ? root.note : ""
    }

    // Plus and Minus step the value where they are no text the field takes (a sign where the
    // number or its exponent starts is typed); Enter takes what was typed. Whether the key was
    // used.
    function keyPressed(key: int, modifiers: int): bool {
        var from = field.selectedText !== "" ? field.selectionStart : field.cursorPosition
        var to = field.selectedText !== "" ? field.selectionEnd : field.cursorPosition
        var typed = numbers.takesTyping(field.text, from, to, key === Qt.Key_Plus ? "+" : "-")
        var control = (modifiers & Qt.ControlModifier) !== 0
        var shift = (modifiers & Qt.ShiftModifier) !== 0
        var step = control && shift ? 0.001 : shift ? 0.01 : 0.1
        if ((key === Qt.Key_Plus || key === Qt.Key_Minus) && (control || !typed)) {
            root.typed = ""
            root.modify(root.value + (key === Qt.Key_Plus ? step : -step))
            return true
        }
        if (key !== Qt.Key_Return && key !== Qt.Key_Enter)
            return false
        if (root.take())
            root.editFinished()
        return true
    }

    function leftUntaken() {
        if (field.activeFocus)
            return
        root.typed = ""
        field.text = root.value.toFixed(3)
    }

    // A number typed anew, or another value from elsewhere, ends the note.
    onValueChanged: {
        field.text = root.value.toFixed(3)
        if (Math.abs(root.value - root.noteValue) >= 0.0005)
            root.note = ""
    }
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
                id: numbers
                bottom: 0
                top: 1
                decimals: 3
                label: root.label
                stepKeys: true
            }
            background: Rectangle {
                color: "#181818"
                border.color: field.activeFocus ? "#0080FF" : "#606060"
                border.width: field.activeFocus ? 2 : 1
            }

            ToolTip.visible: hovered && noteText.text === ""
            ToolTip.delay: 1500
            ToolTip.timeout: 3000
            ToolTip.text: qsTr("Use the Plus or Minus key to increase or decrease values.") + "\n"
                          + qsTr("Press Shift or Ctrl+Shift Key to more precise adjustments")

            onTextEdited: root.edited(field.text)
            Keys.onPressed: (event) => { event.accepted = root.keyPressed(event.key, event.modifiers) }
            // Leaving the field takes what was typed, as Enter does.
            onEditingFinished: {
                root.take()
                root.editFinished()
            }
            // A text left that the validator could not make a number of ("-") shows the value again.
            // The field's own timer: where the field goes as it loses the keys, it goes with it.
            onActiveFocusChanged: if (!field.activeFocus) afterLeaving.restart()
            Timer {
                id: afterLeaving
                interval: 0
                onTriggered: root.leftUntaken()
            }

            Rectangle {
                id: noteBox
                objectName: "configNote"
                visible: noteText.text !== ""
                // Under the row, whose slider stands taller than the field.
                y: (root.contentItem ? root.contentItem.height : field.height) - field.y + 2
                width: Math.min(noteText.implicitWidth, 280) + 8
                height: noteText.implicitHeight + 4
                color: "#181818"
                border.color: "#FF4040"
                radius: 2
                // What the walks and the tests read.
                readonly property string text: noteText.text

                Text {
                    id: noteText
                    x: 4
                    y: 2
                    width: Math.min(implicitWidth, 280)
                    color: "#FF4040"
                    font.pixelSize: 12
                    wrapMode: Text.Wrap
                    // A key refused as it is typed, or the number refused as it was taken.
                    text: numbers.refusal !== "" ? numbers.refusal : root.note
                }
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
