import QtQuick
import QtQuick.Controls.Basic

// The on/off box of the pages: compact, with its text in the pages' colours.
CheckBox {
    id: box

    implicitHeight: 28
    font.pixelSize: Style.fontSizeNormalPx
    padding: 2
    spacing: 6

    indicator: Rectangle {
        implicitWidth: 18
        implicitHeight: 18
        x: box.leftPadding
        y: (box.height - height) / 2
        radius: 3
        color: box.enabled ? "#11151a" : Style.colorBackground
        border.width: box.visualFocus ? 2 : 1
        border.color: box.visualFocus ? Style.colorFocusHint : Style.colorBorder

        Text {
            anchors.centerIn: parent
            font.family: Style.fontFamilyIcons
            font.pixelSize: 16
            color: box.enabled ? Style.colorPrimary : Style.colorForegroundDisabled
            text: "\ue5ca"
            visible: box.checked
        }
    }

    contentItem: Text {
        leftPadding: box.indicator.width + box.spacing
        verticalAlignment: Text.AlignVCenter
        font: box.font
        color: box.enabled ? Style.colorForeground : Style.colorForegroundDisabled
        text: box.text
        elide: Text.ElideRight
    }
}
