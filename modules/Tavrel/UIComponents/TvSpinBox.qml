import QtQuick
import QtQuick.Controls.Basic

// The whole-number stepper of the pages: compact and dark, the number between its two buttons.
// The platform's undo and redo keys undo and redo the page's configuration edits, not the typing.
SpinBox {
    id: box

    implicitHeight: 28
    implicitWidth: 140
    font.pixelSize: Style.fontSizeNormalPx
    editable: true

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

        Keys.onPressed: (event) => {
            const undo = event.matches(StandardKey.Undo)
            if (!undo && !event.matches(StandardKey.Redo))
                return
            // What was typed and not taken goes; the box shows the value the edit leaves.
            text = Qt.binding(() => box.displayText)
            if (undo)
                config.undo(box)
            else
                config.redo(box)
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
