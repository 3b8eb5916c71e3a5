import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic

// A split view whose handles are thin bars in the style's border colour.
SplitView {
    id: split

    handle: Rectangle {
        implicitWidth: split.orientation === Qt.Horizontal ? 5 : split.width
        implicitHeight: split.orientation === Qt.Horizontal ? split.height : 5
        color: SplitHandle.pressed ? Style.colorFocusHint
                                   : SplitHandle.hovered ? Style.colorBorder : Style.colorAppBackground
    }
}
