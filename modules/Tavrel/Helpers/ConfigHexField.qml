import QtQuick
import Tavrel
import Tavrel.UIComponents
import "ConfigPaths.js" as ConfigPaths

// A number shown and typed in hexadecimal: "0x" and upper-case digits, at least `hexDigits` of
// them; typed with or without "0x". Only a number within the field's range is written; the field
// keeps its value for any other and its note says so, in the words every number field uses. The
// largest number may follow another field of the same message ("rangeBy").
ConfigControl {
    id: control

    readonly property int digits: Math.max(info.hexDigits !== undefined ? info.hexDigits : 1,
                                           maximum > 255 && control.ranged ? 4 : 0)
    // No sign can be typed: the least is never below 0.
    readonly property real minimum: Math.max(0, control.lowest)
    readonly property real maximum: control.highest
    readonly property string shown: format(value)
    // The note on the number last refused, shown until the next edit or until the value changes
    // otherwise.
    property string refused
    onValueChanged: control.refused = ""

    function format(value): string {
        let text = Number(value === undefined ? 0 : value).toString(16).toUpperCase()
        while (text.length < control.digits)
            text = "0" + text
        return "0x" + text
    }

    // The number the text names, or -1 when it names none.
    function parse(text) {
        const digits = text.trim().replace(/^0[xX]/, "")
        if (!/^[0-9a-fA-F]{1,8}$/.test(digits))
            return -1
        return parseInt(digits, 16)
    }

    // What the note calls the field.
    readonly property string labelText: ConfigPaths.text(control.info.label)

    // Writes the number the text names when it lies within the range; says why it kept its value
    // when it does not. A text that names no number ("0x") shows the value again.
    function take(typed: string, number: real) {
        const within = number >= control.minimum && number <= control.maximum
        const shown = control.shown
        // Eight digits hold any number of a 32-bit field, which has no end then.
        const range = NumberNotes.rangeText(control.labelText, control.format(control.minimum),
                                            control.maximum < 0xFFFFFFFF ? control.format(control.maximum) : "")
        control.refused = number >= 0 && !within && typed !== shown
                ? NumberNotes.refused(control.format(number).replace(/^0x0*(?=.)/, "0x"), shown, range) : ""
        if (within)
            control.write(number)
    }

    implicitWidth: input.implicitWidth
    implicitHeight: input.implicitHeight + control.noteRoom
    noteAnchor: input
    noteText: control.refused !== "" ? control.refused : control.problem

    TvTextField {
        id: input
        objectName: "configHex"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: implicitHeight
        focus: true
        implicitWidth: 110
        readOnly: control.readOnly
        undoContext: control
        selectsOnFocus: control.cell
        shownText: control.shown
        faulty: control.problem !== ""
        text: control.shown
        validator: RegularExpressionValidator { regularExpression: /^(0[xX])?[0-9a-fA-F]{0,8}$/ }
        onTextEdited: control.refused = ""
        onEditingFinished: {
            control.take(text, control.parse(text))
            text = Qt.binding(() => control.shown)
        }
    }
}
