import QtQuick
import QtQuick.Controls.Basic

// A menu of compact items in the style's colours.
Menu {
    delegate: TvMenuItem {}

    background: Rectangle {
        implicitWidth: 220
        implicitHeight: 26
        color: Style.colorBackground
        border.color: Style.colorBorder
    }
}
