import QtQuick
import Tavrel
import Tavrel.UIComponents
import "ConfigPaths.js" as ConfigPaths

// A number shown and typed in hexadecimal: "0x" and upper-case digits, at least `hexDigits` of
// them; typed with or without "0x". Only a number within the field's range is written; the field
// says why it kept its value when it refused one. The largest number may follow another field of
// the same message ("rangeBy").
ConfigControl {
    id: control

    readonly property int digits: Math.max(info.hexDigits !== undefined ? info.hexDigits : 1,
                                           maximum > 255 && control.ranged ? 4 : 0)
    readonly property real maximum: control.highest
    readonly property string shown: format(value)
    // The typed text last refused, shown with the reason until the next edit or until the value
    // changes otherwise.
    property string refused
    onValueChanged: control.refused = ""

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
    noteAnchor: input
    noteText: control.refused !== ""
              ? qsTr("Not saved: %1 must be at most %2").arg(ConfigPaths.text(control.info.label))
                                                         .arg(control.format(control.maximum))
              : control.problem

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
            var number = control.parse(text)
            if (number >= 0)
                control.write(number)
            control.refused = number < 0 && text.trim() !== "" && text !== control.shown ? text.trim() : ""
            text = Qt.binding(() => control.shown)
        }
    }
}
