import QtQuick
import QtQuick.Templates as T

// One compact line of a menu. Plain lines carry no tick or arrow item at all: a menu bar holds a
// hundred of them, all made when the window loads.
T.MenuItem {
    id: item

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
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

    indicator: null
    arrow: null

    background: Rectangle {
        implicitWidth: 220
        implicitHeight: 26
        color: item.down ? Style.colorBorder
                         : item.highlighted && item.enabled ? Style.colorBackgroundAlt : "transparent"
    }
}
