import QtQuick
import QtQuick.Controls.Basic

// The choice list of the pages: compact and dark.
ComboBox {
    id: box

    implicitHeight: 28
    font.pixelSize: Style.fontSizeNormalPx
    palette.button: "#11151a"
    palette.buttonText: Style.colorForegroundActive
    palette.window: Style.colorBackgroundAlt
    palette.base: Style.colorBackgroundAlt
    palette.text: Style.colorForegroundActive
    palette.highlight: Style.colorPrimary
    palette.highlightedText: "white"
    palette.light: Style.colorBackgroundAlt
    palette.midlight: Style.colorBorder
    palette.dark: Style.colorForeground
    palette.mid: Style.colorBorder
    // The list's rows take their colours from the pop-up, not from the box: the row under the
    // mouse or keys would otherwise be white behind white text.
    popup.palette.light: Style.colorPrimary
    popup.palette.midlight: Qt.darker(Style.colorPrimary, 1.3)

    background: Rectangle {
        implicitWidth: 140
        radius: Style.dimensionControlRadius
        color: box.enabled ? "#11151a" : Style.colorBackground
        border.width: box.visualFocus ? 2 : 1
        border.color: box.visualFocus ? Style.colorFocusHint : Style.colorBorder
    }
}
