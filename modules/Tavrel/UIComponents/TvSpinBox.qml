import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrel

// The whole-number stepper of the pages: compact and dark, the number between its two buttons.
// The text takes the keys wherever it is clicked between the buttons. The undo key first takes
// back typing not yet taken, then undoes the page's configuration edits; the redo keys redo them.
SpinBox {
    id: box

    // What the number is, as its note names it ("Pattern Size").
    property string label

    implicitHeight: 28
    implicitWidth: 140
    font.pixelSize: Style.fontSizeNormalPx
    editable: true
    // The text fills the whole space between the buttons, top to bottom: a click on it anywhere
    // gives it the keys (a click in a margin went to the box, and the digits typed after it were
    // lost). Its own padding keeps the number off the buttons.
    padding: 0
    leftPadding: box.mirrored ? box.up.indicator.width : box.down.indicator.width
    rightPadding: box.mirrored ? box.down.indicator.width : box.up.indicator.width
    // Above its neighbours while its note lies beside it.
    z: noteItem.visible ? 1 : 0

    ConfigEdit { id: configEdit }

    // The user typed into the box; the number is taken when the box loses the focus or commit()
    // is called.
    signal textEdited()
    // The number the box shows, typed or taken.
    readonly property real shownValue: box.takenFrom(input.text)

    // What the user typed since the box last took a number. A number outside the range is brought
    // into it when the box takes it, and the box's note says which number was taken, as every
    // number field's does, while the box holds it.
    property string typedText
    property string note
    property int noteValue
    function tellWhatWasTaken() {
        const typed = box.typedText
        box.typedText = ""
        const number = box.numberIn(typed)
        if (isNaN(number) || number === box.value)
            return
        box.noteValue = box.value
        box.note = NumberNotes.changed(typed, box.displayText,
                                       NumberNotes.rangeText(box.label,
                                                         box.textOf(Math.min(box.from, box.to)),
                                                         box.textOf(Math.max(box.from, box.to))))
    }
    onValueModified: tellWhatWasTaken()
    // A number typed anew, or another value from elsewhere, ends the note.
    onTextEdited: box.note = ""
    onValueChanged: if (box.value !== box.noteValue) box.note = ""

    // Any whole number may be typed, within the range or not: the box brings one outside it into
    // the range as it takes it, and says so, where a check of the range per key dropped digits
    // and signs without a word. The locale's grouping of thousands is kept.
    readonly property string groupSeparator: box.locale.groupSeparator
    validator: RegularExpressionValidator {
        regularExpression: new RegExp("^-?[0-9" + (box.groupSeparator === "" ? "" : "\\" + box.groupSeparator) + "]*$")
    }
    // The whole number a text names, the grouping of thousands aside; NaN for a text that names
    // none ("-", nothing).
    function numberIn(text: string): real {
        const digits = (box.groupSeparator === "" ? text : text.split(box.groupSeparator).join("")).trim()
        const number = Number(digits)
        return digits !== "" && digits !== "-" && Number.isInteger(number) ? number : NaN
    }
    // A text that names no whole number yet reads as the value the box holds.
    function takenFrom(text: string): real {
        const number = box.numberIn(text)
        return isNaN(number) ? box.value : number
    }
    function textOf(value: real): string {
        return box.textFromValue(value, box.locale)
    }
    valueFromText: function(text, locale) {
        return box.takenFrom(text)
    }
    // The box may take a typed number that comes to the value it held: nothing is modified then.
    // The box's own timer: in a row a view drops as the keys leave it, it goes with the row.
    onActiveFocusChanged: if (!activeFocus) afterLeaving.restart()
    Timer {
        id: afterLeaving
        interval: 0
        onTriggered: box.tellWhatWasTaken()
    }

    // Takes a number typed and not taken yet, as leaving the box does, so that a button beside the
    // box acts on what the box shows.
    function commit() {
        const typed = input.text
        const number = box.numberIn(typed)
        if (typed === box.displayText || !input.acceptableInput || isNaN(number))
            return
        const bounded = Math.max(Math.min(box.from, box.to), Math.min(Math.max(box.from, box.to), number))
        if (bounded !== box.value) {
            box.value = bounded
            box.valueModified()
        }
        input.text = Qt.binding(() => box.displayText)
    }

    contentItem: TextInput {
        id: input
        z: 2
        text: box.displayText
        font: box.font
        color: box.enabled ? Style.colorForegroundActive : Style.colorForegroundDisabled
        selectionColor: Style.colorPrimary
        selectedTextColor: "white"
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !box.editable
        validator: box.validator
        leftPadding: 6
        rightPadding: 6
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        selectByMouse: true
        onTextEdited: {
            box.typedText = text
            box.textEdited()
        }

        Keys.onPressed: (event) => {
            const undo = UndoKeys.isUndo(event)
            if (!undo && !UndoKeys.isRedo(event))
                return
            // What was typed and not taken goes; the box shows the value the edit leaves.
            const typed = text !== box.displayText
            text = Qt.binding(() => box.displayText)
            box.typedText = ""
            if (undo && !typed)
                configEdit.undo()
            else if (!undo)
                configEdit.redo()
            event.accepted = true
        }
    }

    up.indicator: Rectangle {
        x: box.mirrored ? 0 : box.width - width
        height: box.height
        implicitWidth: 28
        radius: Style.dimensionControlRadius
        color: box.up.pressed ? Qt.darker(Style.colorBackgroundAlt, 1.3)
             : box.up.hovered ? Qt.lighter(Style.colorBackgroundAlt, 1.3) : Style.colorBackgroundAlt
        border.color: Style.colorBorder
        TvText {
            anchors.centerIn: parent
            text: "+"
            font.pixelSize: Style.fontSizeLargePx
            color: enabled ? Style.colorForegroundActive : Style.colorForegroundDisabled
            enabled: box.enabled && box.value < box.to
        }
    }

    down.indicator: Rectangle {
        x: box.mirrored ? box.width - width : 0
        height: box.height
        implicitWidth: 28
        radius: Style.dimensionControlRadius
        color: box.down.pressed ? Qt.darker(Style.colorBackgroundAlt, 1.3)
             : box.down.hovered ? Qt.lighter(Style.colorBackgroundAlt, 1.3) : Style.colorBackgroundAlt
        border.color: Style.colorBorder
        TvText {
            anchors.centerIn: parent
            text: "\u2212"
            font.pixelSize: Style.fontSizeLargePx
            color: enabled ? Style.colorForegroundActive : Style.colorForegroundDisabled
            enabled: box.enabled && box.value > box.from
        }
    }

    background: Rectangle {
        radius: Style.dimensionControlRadius
        color: box.enabled ? "#11151a" : Style.colorBackground
        border.width: box.activeFocus ? 2 : 1
        border.color: box.activeFocus ? Style.colorFocusHint : Style.colorBorder
    }

    TvNote {
        id: noteItem
        objectName: "configNote"
        text: box.note
    }
    // Where the note lies: beside the box where nothing else does, else where nothing does.
    NotePlace {
        id: notePlace
        note: noteItem
        anchor: box
        owner: box
    }
    // The height the box's row gives its note under it where no place by the box is free.
    readonly property real noteRoom: notePlace.room
    Layout.bottomMargin: noteRoom
}
