import QtQuick
import QtQuick.Controls.Basic
import Tavrel

// The whole-number stepper of the pages: compact and dark, the number between its two buttons.
// The undo key first takes back typing not yet taken, then undoes the page's configuration edits;
// the redo keys redo them.
SpinBox {
    id: box

    implicitHeight: 28
    implicitWidth: 140
    font.pixelSize: Style.fontSizeNormalPx
    editable: true

    ConfigEdit { id: configEdit }

    // The user typed into the box; the number is taken when the box loses the focus or commit()
    // is called.
    signal textEdited()
    // The number the box shows, typed or taken.
    readonly property real shownValue: {
        var field = box.contentItem as TextInput
        var number = field ? box.valueFromText(field.text, box.locale) : NaN
        return isNaN(number) ? box.value : number
    }

    // What the user typed since the box last took a number. A number outside the range is brought
    // into it when the box takes it, and the user is told which number was taken.
    property string typedText
    function tellWhatWasTaken() {
        const typed = box.typedText
        box.typedText = ""
        if (typed === "")
            return
        const number = box.valueFromText(typed, box.locale)
        if (isNaN(number) || number === box.value)
            return
        const low = Math.min(box.from, box.to)
        const high = Math.max(box.from, box.to)
        UserMessage.notice(qsTr("Changed %1 to %2: the number must be %3 to %4")
                           .arg(typed).arg(box.textFromValue(box.value, box.locale))
                           .arg(box.textFromValue(low, box.locale))
                           .arg(box.textFromValue(high, box.locale)))
    }
    onValueModified: tellWhatWasTaken()
    // The box may take a typed number that comes to the value it held: nothing is modified then.
    onActiveFocusChanged: if (!activeFocus) Qt.callLater(box.tellWhatWasTaken)

    // Takes a number typed and not taken yet, as leaving the box does, so that a button beside the
    // box acts on what the box shows.
    function commit() {
        const field = box.contentItem as TextInput
        const typed = field.text
        if (typed === box.displayText || !field.acceptableInput)
            return
        const number = box.valueFromText(typed, box.locale)
        if (isNaN(number))
            return
        const bounded = Math.max(Math.min(box.from, box.to), Math.min(Math.max(box.from, box.to), number))
        if (bounded !== box.value) {
            box.value = bounded
            box.valueModified()
        }
        field.text = Qt.binding(() => box.displayText)
    }

    contentItem: TextInput {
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
}
