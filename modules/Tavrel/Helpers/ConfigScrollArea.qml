import QtQuick
import Tavrel.UIComponents
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The scrolling body of a configuration page: its content laid out as a column as wide as the
// page, scrolled when taller, and sideways when the page is narrower than the width its content
// needs. What the keys move to scrolls into view through the window (FocusScroller).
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

    ColumnLayout {
        id: column
        width: area.contentWidth - 16
        spacing: 12
    }
}
