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
    // A width below which the content scrolls sideways, beyond the least it can be laid out in.
    property real minimumContentWidth: 0

    clip: true
    // Never narrower than the content can be laid out in: what would not fit is scrolled to. The
    // least width a layout works out has no change signal of its own; it is read again whenever
    // the width the content would like changes.
    contentWidth: {
        column.implicitWidth
        return Math.max(width, minimumContentWidth, column.Layout.minimumWidth + 16)
    }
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
