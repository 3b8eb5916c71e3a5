import QtQuick
import ColorPicker
import Tavrel
import Tavrel.UIComponents
import "ConfigPaths.js" as ConfigPaths

// A number field: whole numbers for the integer kinds, decimals for the real ones, within the
// field's range. A number is taken when editing ends and it is acceptable; a number outside the
// range is brought into it, and the field says what it changed. Anything else shows the field's
// value again. A field shows and takes its number at its decimal places (a value in a channel's
// unit at the catalogue's places for that unit); without places it shows the precision it holds.
// A number that reads as the one shown, at the places shown, changes nothing. A value the display
// cannot use shows in the error colour with the reason. Where the message that holds the field is
// not in the document the field shows the value the display takes then ("fallback").
ConfigControl {
    id: control

    readonly property bool integral: info.integral === true || info.decimals === 0
    // The range the rules keep the number in: it may follow another field of the same message, a
    // range per value of that field ("rangeBy"), or that field's value as a bound ("minField",
    // "maxField").
    readonly property real minimum: control.lowest
    readonly property real maximum: control.highest
    // The decimal places shown and typed: none for whole numbers, the catalogue's for a value in
    // a channel's unit, the page's where it gives them; -1 for a number shown as it is held.
    readonly property int decimals: channelUnits.active ? (integral ? 0 : channelUnits.places)
                                  : integral ? 0 : info.decimals !== undefined ? info.decimals : -1
    // The places a typed number may have: those shown, or as many as a number can hold.
    readonly property int typedDecimals: decimals >= 0 ? decimals : 17
    readonly property string shown: format(control.shownValue)

    // The page shows some values otherwise than stored: the reciprocal of a transmitted signal's
    // factor, the negated offset, and a value of a channel ("unitOf": the field that names the
    // channel) in the unit the user chose for it, which is stored in the channel's base unit.
    function toShown(number) {
        if (control.info.transform === "reciprocal")
            return number === 0 ? 0 : 1 / number
        if (control.info.transform === "negate")
            return -number
        return channelUnits.toShown(number)
    }
    function toStored(number) {
        if (control.info.transform === "reciprocal")
            return 1 / number
        if (control.info.transform === "negate")
            return -number
        return channelUnits.toStored(number)
    }

    ConfigField {
        id: unitChannel
        root: control.root
        path: control.info.unitOf !== undefined ? ConfigPaths.relative(control.path, control.info.unitOf) : ""
    }
    // The channel whose unit the value is in; 0 for a plain number.
    readonly property var unitChannelId: control.info.unitOf !== undefined ? (unitChannel.value || 0) : 0
    readonly property string unitSymbol: channelUnits.symbol
    ChannelUnits {
        id: channelUnits
        channelId: control.unitChannelId
        delta: control.info.unitDelta === true
    }
    // The range as the user types it (an open end, ±MAX_VALUE, stays open).
    readonly property real shownMinimum: channelUnits.active && Math.abs(control.minimum) < 1e300
                                         ? channelUnits.toShown(control.minimum) : control.minimum
    readonly property real shownMaximum: channelUnits.active && Math.abs(control.maximum) < 1e300
                                         ? channelUnits.toShown(control.maximum) : control.maximum
    // The range the typed text may name: a bound that has more places than the field shows is
    // taken at the field's places, outwards, so that a value at the bound shows as a text the
    // field takes. A number there stands for the bound itself.
    readonly property real typedMinimum: control.shownBound(control.shownMinimum, false)
    readonly property real typedMaximum: control.shownBound(control.shownMaximum, true)
    function shownBound(bound, upper) {
        const places = control.decimals
        if (places < 0 || Math.abs(bound) >= 1e300)
            return bound
        const rounded = Number(bound.toFixed(places))
        const step = Math.pow(10, -places)
        if (upper ? rounded >= bound : rounded <= bound)
            return rounded
        return Number((upper ? rounded + step : rounded - step).toFixed(places))
    }

    // A number as a note names it: whole numbers in full, others as the field holds them.
    function numberText(number) {
        if (Number.isInteger(number))
            return String(number)
        return String(control.info.float32 ? Number(number.toPrecision(7)) : number)
    }

    // The number shown for a stored value. Without places of its own a single-precision field
    // shows the seven significant digits it carries, not the last bits of their rounding.
    function shownNumber(value) {
        const number = toShown(Number(value))
        return control.decimals < 0 && control.info.float32 ? Number(number.toPrecision(7)) : number
    }

    function format(value) {
        if (value === undefined || value === null)
            return ""
        const places = control.decimals
        const number = shownNumber(value)
        if (control.info.zeroText !== undefined && number === 0)
            return ConfigPaths.text(control.info.zeroText)
        return places >= 0 ? number.toFixed(places) : String(number)
    }

    // Whether a typed number reads as the value shown, at the places shown.
    function showsAlready(number) {
        const shownValue = control.shownValue
        return shownValue !== undefined && shownValue !== null
                && ConfigSchema.sameNumber(number, control.shownNumber(shownValue), control.decimals)
    }

    // What the user typed last, and the note on a typed number that was brought into the range:
    // shown while the field holds the number written.
    property string typed
    property var clamped: null

    // The range in words, as the note gives it.
    function rangeText() {
        const low = control.minimum > -1e300
        const high = control.maximum < 1e300
        return NumberNotes.rangeText(ConfigPaths.text(control.info.label),
                                 low ? control.numberText(control.typedMinimum) : "",
                                 high ? control.numberText(control.typedMaximum) : "")
    }

    implicitWidth: input.implicitWidth + (unitText.visible ? unitText.implicitWidth + 6 : 0)
    implicitHeight: input.implicitHeight + control.noteRoom
    noteAnchor: input
    noteText: numbers.refusal !== "" ? numbers.refusal
            : control.clamped && control.clamped.shown === control.shown ? control.clamped.note
                                                                         : control.problem

    // The field's "keyStep"; 0 where the + and - keys step nothing.
    readonly property real keyStep: control.info.keyStep !== undefined ? control.info.keyStep : 0

    // Steps the number for the + or - key where the field has a "keyStep" and the key is no
    // text it takes (a sign where its exponent starts, or a minus where the number starts and
    // the field takes numbers below 0: a plus there, or a minus where none can be below 0, would
    // only be refused); whether it did.
    function stepKey(key: int): bool {
        var from = input.selectedText !== "" ? input.selectionStart : input.cursorPosition
        var to = input.selectedText !== "" ? input.selectionEnd : input.cursorPosition
        if (control.keyStep === 0 || control.readOnly || (key !== Qt.Key_Plus && key !== Qt.Key_Minus))
            return false
        var sign = key === Qt.Key_Plus ? "+" : "-"
        var numberStart = input.text.slice(0, from).trim() === ""
        if (numbers.takesTyping(input.text, from, to, sign)
                && !(numberStart && (sign === "+" || control.minimum >= 0)))
            return false
        var typedNumber = numbers.number(input.text)
        var step = key === Qt.Key_Plus ? control.keyStep : -control.keyStep
        control.typed = ""
        control.clamped = null
        var start = !isNaN(typedNumber) ? typedNumber : control.toShown(Number(control.shownValue || 0))
        var next = Math.min(Math.max(start + step, control.minimum), control.maximum)
        control.write(control.toStored(next))
        input.text = Qt.binding(() => control.shown)
        return true
    }

    TvTextField {
        id: input
        objectName: "configNumber"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: unitText.visible ? unitText.implicitWidth + 6 : 0
        anchors.top: parent.top
        height: implicitHeight
        focus: true
        faulty: control.problem !== ""
        implicitWidth: 110
        readOnly: control.readOnly
        undoContext: control
        selectsOnFocus: control.cell
        shownText: control.shown
        text: control.shown
        horizontalAlignment: TextInput.AlignRight
        validator: TextFieldDoubleValidator {
            id: numbers
            bottom: control.typedMinimum
            top: control.typedMaximum
            decimals: control.typedDecimals
            label: ConfigPaths.text(control.info.label)
            stepKeys: control.keyStep !== 0
        }
        // The validator's fix-up of a number outside the range arrives as an edit as well: it
        // leaves the number the user typed as the one the note names. Made as the keys leave a
        // field the user only passed through, it is no edit at all.
        property bool passedThrough: false
        onTextEdited: {
            if (!activeFocus && control.typed === "") {
                passedThrough = true
                return
            }
            var before = numbers.number(control.typed)
            // Compared as numbers: past 1e21 a number's fixed text is written with an exponent.
            var fixUp = control.typed !== "" && acceptableInput && before !== numbers.number(text)
                    && numbers.number(text) === Number(Math.min(Math.max(before, control.typedMinimum), control.typedMaximum)
                                                       .toFixed(Math.max(0, Math.min(16, control.typedDecimals))))
            if (!fixUp)
                control.typed = text
        }
        // The + and - keys step the number by the field's "keyStep", within its range, and write
        // it at once; a sign where the number starts is typed.
        Keys.onPressed: (event) => { if (control.stepKey(event.key)) event.accepted = true }
        onEditingFinished: {
            if (passedThrough) {
                passedThrough = false
            } else if (acceptableInput) {
                var number = numbers.number(text)
                var whole = control.integral ? Math.round(number) : number
                var converted = control.toStored(whole)
                // A number at a bound as the field shows it is the bound.
                var stored = isFinite(converted)
                        ? Math.min(Math.max(converted, control.minimum), control.maximum) : converted
                // The validator's fix-up brought a typed number into the range: the note says
                // so, also where the number it came to is the one the field held.
                var typedNumber = numbers.number(control.typed)
                var fixedUp = control.typed.trim() !== "" && !isNaN(typedNumber) && typedNumber !== number
                // The number shown, typed again, changes nothing, also where the validator
                // would bring it into the range: the field's note says what is wrong with it.
                var unchanged = control.showsAlready(fixedUp ? typedNumber : whole)
                if (!isNaN(number) && isFinite(stored)) {
                    // Leaving the field without typing keeps what the note says.
                    if (control.typed.trim() !== "")
                        control.clamped = fixedUp && !unchanged
                                ? { shown: control.format(stored),
                                    note: NumberNotes.changed(control.numberText(typedNumber),
                                                              control.numberText(number),
                                                              control.rangeText()) }
                                : null
                    if (!unchanged)
                        control.write(stored)
                }
            }
            control.typed = ""
            text = Qt.binding(() => control.shown)
        }
    }

    TvText {
        id: unitText
        objectName: "configNumberUnit"
        visible: control.unitSymbol !== ""
        anchors.right: parent.right
        anchors.verticalCenter: input.verticalCenter
        color: Style.colorForegroundDisabled
        text: control.unitSymbol
    }
}
