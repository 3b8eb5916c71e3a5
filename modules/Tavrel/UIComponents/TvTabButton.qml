import QtQuick
import QtQuick.Controls.Basic

// A tab of the pages' tab bars: compact, dark, the current one underlined. A long title is cut
// short with an ellipsis, so that one long name does not push the other tabs out of view; the
// whole title shows as a tool tip. Tab reaches it, Space or Return shows its page, and the keys'
// mark shows on it then.
TabButton {
    id: tab

    property int maximumWidth: 240

    implicitHeight: 30
    width: Math.min(implicitWidth, maximumWidth)
    leftPadding: 14
    rightPadding: 14
    font.pixelSize: Style.fontSizeNormalPx

    Keys.onReturnPressed: tab.showPage()
    Keys.onEnterPressed: tab.showPage()
    // As a click does: the tab becomes the bar's current one.
    function showPage() {
        if (!tab.checked)
            tab.toggle()
        tab.clicked()
    }

    ToolTip.visible: hovered && label.truncated
    ToolTip.delay: 500
    ToolTip.text: text

    background: Rectangle {
        color: tab.checked ? Style.colorBackgroundAlt : tab.hovered ? Style.colorLayer2 : "transparent"
        border.width: tab.visualFocus ? 2 : 0
        border.color: Style.colorFocusHint
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 2
            color: tab.checked ? Style.colorPrimary : "transparent"
        }
    }

    contentItem: Text {
        id: label
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font: tab.font
        color: tab.checked ? Style.colorForegroundActive : Style.colorForeground
        text: tab.text
    }
}
