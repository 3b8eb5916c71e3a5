import QtQuick
import Tavrel.UIComponents

// A number shown and typed in hexadecimal: "0x" and upper-case digits, at least `hexDigits` of
// them; typed with or without "0x". Only a number within the field's range is written.
ConfigControl {
    id: control

    readonly property int digits: info.hexDigits !== undefined ? info.hexDigits : 1
    readonly property real maximum: info.max !== undefined ? info.max : 4294967295
    readonly property string shown: format(value)

    function format(value) {
        let text = Number(value === undefined ? 0 : value).toString(16).toUpperCase()
        while (text.length < control.digits)
            text = "0" + text
        return "0x" + text
    }

    // The number the text names, or -1 when it names none within the range.
    function parse(text) {
        const digits = text.trim().replace(/^0[xX]/, "")
        if (!/^[0-9a-fA-F]{1,8}$/.test(digits))
            return -1
        const number = parseInt(digits, 16)
        return number <= control.maximum ? number : -1
    }

    implicitWidth: input.implicitWidth
    implicitHeight: input.implicitHeight

    TvTextField {
        id: input
        objectName: "configHex"
        anchors.fill: parent
        focus: true
        implicitWidth: 110
        readOnly: control.readOnly
        undoContext: control
        shownText: control.shown
        text: control.shown
        validator: RegularExpressionValidator { regularExpression: /^(0[xX])?[0-9a-fA-F]{0,8}$/ }
        onEditingFinished: {
            const number = control.parse(text)
            if (number >= 0 && number !== control.value)
                control.write(number)
            text = Qt.binding(() => control.shown)
        }
    }
}
