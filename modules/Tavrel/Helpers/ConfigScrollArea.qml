import QtQuick
import Tavrel.UIComponents
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The scrolling body of a configuration page: its content laid out as a column as wide as the
// page, scrolled when taller, and sideways when the page is narrower than the width its content
// needs.
Flickable {
    id: area

    default property alias content: column.data
    property alias spacing: column.spacing
    // The width below which the content scrolls sideways rather than being cut.
    property real minimumContentWidth: 0

    clip: true
    contentWidth: Math.max(width, minimumContentWidth)
    contentHeight: column.implicitHeight + 16
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: TvScrollBar { }
    ScrollBar.horizontal: TvScrollBar { }

    // The field the keys move to with Tab is scrolled into view when it does not show at all; a
    // field the user clicks stays where it was clicked.
    PointHandler {
        id: pointer
    }
    function showFocused(item: Item) {
        if (pointer.active)
            return
        let inside = item
        while (inside && inside !== column)
            inside = inside.parent
        if (!inside || item.height <= 0)
            return
        const at = item.mapToItem(column, 0, 0)
        const margin = 8
        // A field that shows in part already stays where it is, so that nothing under the
        // user's eyes moves.
        if (at.y + item.height > area.contentY && at.y < area.contentY + area.height)
            return
        if (at.y < area.contentY)
            area.contentY = Math.max(0, at.y - margin)
        else if (at.y + item.height > area.contentY + area.height)
            area.contentY = Math.min(Math.max(0, area.contentHeight - area.height),
                                     at.y + item.height - area.height + margin)
    }
    Connections {
        target: area.Window.window
        function onActiveFocusItemChanged() {
            const focused = area.Window.window ? area.Window.window.activeFocusItem : null
            if (focused)
                area.showFocused(focused)
        }
    }

    ColumnLayout {
        id: column
        width: area.contentWidth - 16
        spacing: 12
    }
}
