import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T

// A split view whose handles are thin bars in the style's border colour.
SplitView {
    id: split

    handle: Rectangle {
        implicitWidth: split.orientation === Qt.Horizontal ? 5 : split.width
        implicitHeight: split.orientation === Qt.Horizontal ? split.height : 5
        color: T.SplitHandle.pressed ? Style.colorFocusHint
                                     : T.SplitHandle.hovered ? Style.colorBorder
                                                             : Style.colorAppBackground
    }
}
