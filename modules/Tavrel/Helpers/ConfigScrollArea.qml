import QtQuick
import Tavrel.UIComponents
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The scrolling body of a configuration page: its content laid out as a column as wide as the
// page, scrolled when taller.
Flickable {
    id: area

    default property alias content: column.data
    property alias spacing: column.spacing

    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight + 16
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: TvScrollBar { }

    ColumnLayout {
        id: column
        width: area.width - 16
        spacing: 12
    }
}
