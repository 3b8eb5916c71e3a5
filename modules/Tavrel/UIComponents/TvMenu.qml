import QtQuick
import QtQuick.Controls.Basic

// A menu of compact items in the style's colours.
Menu {
    // The line that opens a submenu.
    delegate: TvMenuItem {
        id: subMenuItem
        arrow: Text {
            x: subMenuItem.width - width - 6
            anchors.verticalCenter: parent.verticalCenter
            font.family: Style.fontFamilyIcons
            font.pixelSize: 16
            color: Style.colorForeground
            text: FontIcons.chevron_right
        }
    }

    background: Rectangle {
        implicitWidth: 220
        implicitHeight: 26
        color: Style.colorBackground
        border.color: Style.colorBorder
    }
}
