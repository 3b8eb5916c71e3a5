import QtQuick
import QtQuick.Controls.Basic

// A push button with a text label in the window's style.
Button {
    id: button

    implicitHeight: Style.dimensionControlHeight
    leftPadding: 12
    rightPadding: 12
    focusPolicy: Qt.NoFocus
    hoverEnabled: true

    background: Rectangle {
        radius: Style.dimensionControlRadius
        color: button.pressed ? Qt.darker(Style.colorBackgroundAlt, 1.3)
                              : button.hovered && button.enabled ? Qt.lighter(Style.colorBackgroundAlt, 1.3)
                                                                 : Style.colorBackgroundAlt
        border.color: Style.colorBorder
    }

    contentItem: TvText {
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: button.enabled ? Style.colorForegroundActive : Style.colorForegroundDisabled
        text: button.text
    }
}
