import QtQuick
import QtQuick.Controls.Basic

// A square button showing one glyph of the icon font, with its tool tip on hover. Tab reaches it,
// Space or Return presses it, and the keys' mark shows on it then; a click gives it no keyboard
// focus, unless it takes the keys from a field still being typed in.
AbstractButton {
    id: button

    property string glyph
    property string toolTipText
    property color backgroundColor: Style.colorLayer2
    property int iconPixelSize: 18

    implicitWidth: 30
    implicitHeight: 30
    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    // What is still being typed in a field is taken before the button acts, as leaving the field
    // takes it: a list verb or a tab change would otherwise drop it without a word. The keys stay
    // where they are when no text is being edited.
    onPressed: {
        const typing = Window.activeFocusItem
        if (typing && typing.cursorPosition !== undefined && typing !== button)
            button.forceActiveFocus()
    }

    ToolTip.visible: (hovered || visualFocus) && toolTipText !== ""
    ToolTip.delay: 500
    ToolTip.text: toolTipText

    background: Rectangle {
        radius: Style.dimensionControlRadius
        color: button.pressed ? Qt.darker(button.backgroundColor, 1.3)
                              : button.hovered && button.enabled ? Qt.lighter(button.backgroundColor, 1.4)
                                                                 : button.backgroundColor
        border.width: button.visualFocus ? 2 : 0
        border.color: Style.colorFocusHint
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
