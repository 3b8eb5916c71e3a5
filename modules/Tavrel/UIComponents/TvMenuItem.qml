import QtQuick
import QtQuick.Controls.Basic

// One compact line of a menu: a tick while checked, an arrow for a submenu.
MenuItem {
    id: item

    leftPadding: 28
    rightPadding: 24
    topPadding: 4
    bottomPadding: 4
    font.pixelSize: Style.fontSizeNormalPx

    contentItem: Text {
        text: item.text
        font: item.font
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: item.enabled ? (item.highlighted ? Style.colorForegroundActive : Style.colorForeground)
                            : Style.colorForegroundDisabled
    }

    indicator: Text {
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        visible: item.checkable && item.checked
        font.family: Style.fontFamilyIcons
        font.pixelSize: 14
        color: Style.colorPrimary
        text: "\ue5ca"
    }

    arrow: Text {
        x: item.width - width - 6
        anchors.verticalCenter: parent.verticalCenter
        visible: item.subMenu !== null
        font.family: Style.fontFamilyIcons
        font.pixelSize: 16
        color: Style.colorForeground
        text: FontIcons.chevron_right
    }

    background: Rectangle {
        implicitWidth: 220
        implicitHeight: 26
        x: 1
        width: item.width - 2
        color: item.down ? Style.colorBorder
                         : item.highlighted && item.enabled ? Style.colorBackgroundAlt : "transparent"
    }
}
