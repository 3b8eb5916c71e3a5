import QtQuick
import QtQuick.Controls.Basic

// A square button showing one glyph of the icon font, with its tool tip on hover. It never takes
// the keyboard focus, so a text field being edited keeps it until the action moves it.
AbstractButton {
    id: button

    property string glyph
    property string toolTipText
    property color backgroundColor: Style.colorLayer2
    property int iconPixelSize: 18

    implicitWidth: 30
    implicitHeight: 30
    focusPolicy: Qt.NoFocus
    hoverEnabled: true

    ToolTip.visible: hovered && toolTipText !== ""
    ToolTip.delay: 500
    ToolTip.text: toolTipText

    background: Rectangle {
        radius: Style.dimensionControlRadius
        color: button.pressed ? Qt.darker(button.backgroundColor, 1.3)
                              : button.hovered && button.enabled ? Qt.lighter(button.backgroundColor, 1.4)
                                                                 : button.backgroundColor
    }

    contentItem: Text {
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: Style.fontFamilyIcons
        font.pixelSize: button.iconPixelSize
        color: button.enabled ? Style.colorForegroundActive : Style.colorForegroundDisabled
        text: button.glyph
    }
}
