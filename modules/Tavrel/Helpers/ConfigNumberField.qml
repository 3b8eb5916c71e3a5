import QtQuick
import ColorPicker
import Tavrel.UIComponents

// A number field: whole numbers for the integer kinds, decimals for the real ones, within the
// field's range. A number is taken when editing ends and it is acceptable; anything else shows the
// field's value again. Float fields show the precision they hold.
ConfigControl {
    id: control

    readonly property bool integral: info.integral === true || info.decimals === 0
    readonly property real minimum: info.min !== undefined ? info.min : -Number.MAX_VALUE
    readonly property real maximum: info.max !== undefined ? info.max : Number.MAX_VALUE
    readonly property int decimals: integral ? 0 : info.decimals !== undefined ? info.decimals : 6
    readonly property string shown: format(control.value)

    function format(value) {
        if (value === undefined || value === null)
            return ""
        const number = Number(value)
        if (control.info.zeroText !== undefined && number === 0)
            return control.info.zeroText
        if (control.integral)
            return String(Math.round(number))
        if (control.info.decimals !== undefined)
            return number.toFixed(control.info.decimals)
        // Single-precision fields carry about seven significant digits.
        return String(control.info.float32 ? Number(number.toPrecision(7)) : number)
    }

    implicitWidth: input.implicitWidth
    implicitHeight: input.implicitHeight

    TvTextField {
        id: input
        objectName: "configNumber"
        anchors.fill: parent
        focus: true
        implicitWidth: 110
        readOnly: control.readOnly
        undoContext: control
        shownText: control.shown
        text: control.shown
        horizontalAlignment: TextInput.AlignRight
        validator: TextFieldDoubleValidator {
            bottom: control.minimum
            top: control.maximum
            decimals: control.decimals
        }
        onEditingFinished: {
            if (acceptableInput && text !== control.shown) {
                const number = Number(text.trim())
                if (!isNaN(number))
                    control.write(control.integral ? Math.round(number) : number)
            }
            text = Qt.binding(() => control.shown)
        }
    }
}
