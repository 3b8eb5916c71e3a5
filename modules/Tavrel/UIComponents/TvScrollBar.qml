import QtQuick
import QtQuick.Controls.Basic

// A slim scroll bar in the window's style, shown while the view can scroll.
ScrollBar {
    id: scrollBar

    policy: ScrollBar.AsNeeded
    minimumSize: 0.05
    // Not there while there is nothing to scroll: an unseen bar would take the clicks meant for
    // what lies under it at the edge of the view.
    visible: policy === ScrollBar.AlwaysOn || (policy === ScrollBar.AsNeeded && size < 1.0)

    contentItem: Rectangle {
        implicitWidth: 6
        implicitHeight: 6
        radius: 3
        color: scrollBar.pressed ? Style.colorForegroundActive : Style.colorForegroundDisabled
        opacity: scrollBar.policy === ScrollBar.AlwaysOn || scrollBar.size < 1.0 ? 1.0 : 0.0
    }
}
