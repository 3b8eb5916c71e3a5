import QtQuick
import QtQuick.Controls.Basic

// The text button of the configuration pages: compact and dark.
Button {
    id: button

    implicitHeight: 28
    leftPadding: 10
    rightPadding: 10
    topPadding: 4
    bottomPadding: 4
    font.pixelSize: Style.fontSizeNormalPx

    background: Rectangle {
        implicitWidth: 60
        radius: Style.dimensionControlRadius
        color: !button.enabled ? Style.colorBackground
                               : button.down ? Qt.darker(Style.colorBackgroundAlt, 1.3)
                                             : button.hovered ? Qt.lighter(Style.colorBackgroundAlt, 1.3)
                                                              : Style.colorBackgroundAlt
        border.width: button.visualFocus ? 2 : 1
        border.color: button.visualFocus ? Style.colorFocusHint : Style.colorBorder
    }

    contentItem: Text {
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font: button.font
        color: button.enabled ? Style.colorForegroundActive : Style.colorForegroundDisabled
        text: button.text
        elide: Text.ElideRight
    }
}
