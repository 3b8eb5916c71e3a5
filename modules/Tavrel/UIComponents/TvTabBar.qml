import QtQuick
import QtQuick.Controls.Basic

// The tab bar of the pages, its tabs (TvTabButton) left-aligned on a thin rule.
TabBar {
    id: bar

    background: Rectangle {
        color: "transparent"
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Style.colorBorder
        }
    }
}
