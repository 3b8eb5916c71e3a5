import QtQuick
import QtQuick.Controls.Basic

// The whole-number stepper of the pages: compact and dark, the number between its two buttons.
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
