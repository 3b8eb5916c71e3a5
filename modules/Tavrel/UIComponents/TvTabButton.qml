import QtQuick
import QtQuick.Controls.Basic

// A tab of the pages' tab bars: compact, dark, the current one underlined.
TabButton {
    id: tab

    implicitHeight: 30
    width: implicitWidth
    leftPadding: 14
    rightPadding: 14
    font.pixelSize: Style.fontSizeNormalPx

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
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font: tab.font
        color: tab.checked ? Style.colorForegroundActive : Style.colorForeground
        text: tab.text
    }
}
