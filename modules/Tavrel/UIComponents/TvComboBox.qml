import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T

// The choice list of the pages: compact and dark. A choice too long for the box is cut with an
// ellipsis and shown whole as the tool tip; an editable box scrolls its text instead.
ComboBox {
    id: box

    readonly property bool truncated: !editable && shortened.elidedText !== displayText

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

    ToolTip.visible: hovered && truncated
    ToolTip.delay: 500
    ToolTip.text: displayText

    // The whole choice's width, apart from the cut one: a change of the room to cut it in must
    // not change the width the box asks for.
    TextMetrics {
        id: whole
        font: box.font
        text: box.displayText
    }
    TextMetrics {
        id: shortened
        font: box.font
        text: box.displayText
        elide: Text.ElideRight
        elideWidth: {
            const field = box.contentItem as T.TextField
            return field ? field.width - field.leftPadding - field.rightPadding : 0
        }
    }

    contentItem: T.TextField {
        leftPadding: !box.mirrored ? 12 : box.editable && activeFocus ? 3 : 1
        rightPadding: box.mirrored ? 12 : box.editable && activeFocus ? 3 : 1
        topPadding: 6 - box.padding
        bottomPadding: 6 - box.padding

        text: box.editable ? box.editText : shortened.elidedText
        // As wide as the whole choice, so that cutting it never narrows the box.
        implicitWidth: (box.editable ? contentWidth : Math.ceil(whole.advanceWidth))
                       + leftPadding + rightPadding

        enabled: box.editable
        autoScroll: box.editable
        readOnly: box.down
        inputMethodHints: box.inputMethodHints
        validator: box.validator
        selectByMouse: box.selectTextByMouse

        color: box.editable ? box.palette.text : box.palette.buttonText
        selectionColor: box.palette.highlight
        selectedTextColor: box.palette.highlightedText
        verticalAlignment: Text.AlignVCenter

        background: Rectangle {
            visible: box.enabled && box.editable && !box.flat
            border.width: parent && parent.activeFocus ? 2 : 1
            border.color: parent && parent.activeFocus ? box.palette.highlight : box.palette.button
            color: box.palette.base
        }
    }

    background: Rectangle {
        implicitWidth: 140
        radius: Style.dimensionControlRadius
        color: box.enabled ? "#11151a" : Style.colorBackground
        border.width: box.visualFocus ? 2 : 1
        border.color: box.visualFocus ? Style.colorFocusHint : Style.colorBorder
    }
}
