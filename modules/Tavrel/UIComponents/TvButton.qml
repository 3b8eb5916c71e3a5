import QtQuick
import QtQuick.Controls.Basic

// A push button with a text label in the window's style. Tab reaches it, Space or Return presses
// it, and the keys' mark shows on it then; a click gives it no keyboard focus.
Button {
    id: button

    implicitHeight: Style.dimensionControlHeight
    leftPadding: 12
    rightPadding: 12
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

    background: Rectangle {
        radius: Style.dimensionControlRadius
        color: button.pressed ? Qt.darker(Style.colorBackgroundAlt, 1.3)
                              : button.hovered && button.enabled ? Qt.lighter(Style.colorBackgroundAlt, 1.3)
                                                                 : Style.colorBackgroundAlt
        border.width: button.visualFocus ? 2 : 1
        border.color: button.visualFocus ? Style.colorFocusHint : Style.colorBorder
    }

    contentItem: TvText {
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: button.enabled ? Style.colorForegroundActive : Style.colorForegroundDisabled
        text: button.text
    }
}
