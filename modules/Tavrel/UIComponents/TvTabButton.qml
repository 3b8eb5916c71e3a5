import QtQuick
import QtQuick.Controls.Basic

// A tab of the pages' tab bars: compact, dark, the current one underlined. A long title is cut
// short with an ellipsis, so that one long name does not push the other tabs out of view; the
// whole title shows as a tool tip.
TabButton {
    id: tab

    property int maximumWidth: 240

    implicitHeight: 30
    width: Math.min(implicitWidth, maximumWidth)
    leftPadding: 14
    rightPadding: 14
    font.pixelSize: Style.fontSizeNormalPx

    ToolTip.visible: hovered && label.truncated
    ToolTip.delay: 500
    ToolTip.text: text

    background: Rectangle {
        color: tab.checked ? Style.colorBackgroundAlt : tab.hovered ? Style.colorLayer2 : "transparent"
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
