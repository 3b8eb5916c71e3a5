import QtQuick
import ColorPicker
import Tavrel

// A number a page keeps itself (not a field of the configuration), typed and taken as the
// configuration's number fields take theirs (NumberEntry): any number may be typed; one outside
// the range is brought into it as the field is left, and the field's note says what it took
// instead, while it holds that number. Text that names no number shows the value again.
TvTextField {
    id: field

    // What the number is, as its note names it ("Decimal Places").
    property string label
    // The number the field holds.
    property real value
    // The range; an infinite end is open.
    property real minimum: -Infinity
    property real maximum: Infinity
    // The places shown and typed: 0 for whole numbers, -1 for a number shown as it is held.
    property int decimals: 0
    // "beside": right of the field; "below": over what lies under it, on its own background.
    property string notePlace: "beside"
    readonly property bool noteShown: noteItem.visible
    // The height the field's row gives its note under it where no place by the field is free.
    readonly property real noteRoom: notePlace.room

    // A number was typed and taken, within the range: `takenNumber`.
    signal taken()
    readonly property real takenNumber: entry.takenNumber

    NumberEntry {
        id: entry
        label: field.label
        value: field.value
        minimum: field.minimum
        maximum: field.maximum
        decimals: field.decimals
        onTaken: field.taken()
    }

    horizontalAlignment: TextInput.AlignRight
    shownText: entry.shown
    text: shownText
    z: noteItem.visible ? 1 : 0
    validator: TextFieldDoubleValidator {
        id: numbers
        bottom: entry.minimum
        top: entry.maximum
        decimals: entry.decimals >= 0 ? entry.decimals : 17
        label: field.label
    }

    // The entry reads numbers with a point: the window's decimal separator is one as well.
    onTextEdited: entry.edited(numbers.plain(field.text), field.acceptableInput, field.activeFocus)
    onEditingFinished: {
        entry.finished(numbers.plain(field.text))
        field.showCurrent()
    }
    // A text left that names no number shows the value again, once leaving took what it could.
    // The field's own timer: in a row a view drops as the keys leave it, it goes with the row.
    onActiveFocusChanged: if (!field.activeFocus) afterLeaving.restart()
    Timer {
        id: afterLeaving
        interval: 0
        onTriggered: field.leftUntaken()
    }
    function leftUntaken() {
        if (field.activeFocus)
            return
        entry.left()
        field.showCurrent()
    }

    TvNote {
        id: noteItem
        objectName: "configNote"
        below: field.notePlace === "below"
        text: numbers.refusal !== "" ? numbers.refusal : entry.note
    }
    // Where the note lies: by the field, over none of the window's other controls.
    NotePlace {
        id: notePlace
        note: noteItem
        anchor: field
        owner: field
        below: field.notePlace === "below"
    }
}
