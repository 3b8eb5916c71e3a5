import QtQuick
import ColorPicker
import Tavrel
import Tavrel.UIComponents
import "ConfigPaths.js" as ConfigPaths

// A number field: whole numbers for the integer kinds, decimals for the real ones, within the
// field's range. A number is taken when editing ends and it is acceptable; anything else shows the
// field's value again. Float fields show the precision they hold.
ConfigControl {
    id: control

    readonly property bool integral: info.integral === true || info.decimals === 0
    // The range may follow another field of the same message: a range per value of that field
    // ("rangeBy"), or that field's value as a bound ("minField", "maxField").
    readonly property var rangeFromField: {
        const rule = info.rangeBy
        if (!rule)
            return null
        const range = rule.ranges[String(rangeField.value || 0)]
        return range || null
    }
    readonly property real minimum: rangeFromField ? rangeFromField[0]
                                  : info.minField !== undefined && boundField.valid ? Number(boundField.value || 0)
                                  : info.min !== undefined ? info.min : -Number.MAX_VALUE
    readonly property real maximum: rangeFromField ? rangeFromField[1]
                                  : info.maxField !== undefined && boundField.valid ? Number(boundField.value || 0)
                                  : info.max !== undefined ? info.max : Number.MAX_VALUE
    readonly property int decimals: integral ? 0 : info.decimals !== undefined ? info.decimals : 6
    readonly property string shown: format(control.value)

    // The page shows some values otherwise than stored: the reciprocal of a transmitted signal's
    // factor, the negated offset.
    function toShown(number) {
        if (control.info.transform === "reciprocal")
            return number === 0 ? 0 : 1 / number
        if (control.info.transform === "negate")
            return -number
        return number
    }
    function toStored(number) {
        if (control.info.transform === "reciprocal")
            return 1 / number
        if (control.info.transform === "negate")
            return -number
        return number
    }

    ConfigField {
        id: rangeField
        root: control.root
        path: control.info.rangeBy ? ConfigPaths.relative(control.path, control.info.rangeBy.field) : ""
    }
    ConfigField {
        id: boundField
        root: control.root
        path: control.info.minField !== undefined ? ConfigPaths.relative(control.path, control.info.minField)
            : control.info.maxField !== undefined ? ConfigPaths.relative(control.path, control.info.maxField) : ""
    }

    function format(value) {
        if (value === undefined || value === null)
            return ""
        const number = toShown(Number(value))
        if (control.info.zeroText !== undefined && number === 0)
            return ConfigPaths.text(control.info.zeroText)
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
                const stored = control.toStored(control.integral ? Math.round(number) : number)
                if (!isNaN(number) && isFinite(stored))
                    control.write(stored)
            }
            text = Qt.binding(() => control.shown)
        }
    }
}
