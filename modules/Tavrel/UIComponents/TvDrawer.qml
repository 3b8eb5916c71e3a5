import QtQuick
import QtQuick.Controls.Basic

// A side panel of a split view that folds away to a narrow strip with its title. The strip's
// button opens and closes it; the panel is pulled from its left edge when `pullFromLeft` is set,
// else from its right edge.
Item {
    id: drawer

    property string title
    property bool closed: false
    property bool pullFromLeft: false
    property real minimumContentWidth: 200
    property real maximumContentWidth: 600
    default property alias content: contentArea.data

    readonly property real stripWidth: 26

    // The user opened or closed the drawer.
    signal toggled()

    function toggle() {
        closed = !closed
        toggled()
    }

    SplitView.minimumWidth: closed ? stripWidth : stripWidth + minimumContentWidth
    SplitView.maximumWidth: closed ? stripWidth : stripWidth + maximumContentWidth
    clip: true

    Rectangle {
        id: strip
        x: drawer.pullFromLeft ? 0 : drawer.width - width
        width: drawer.stripWidth
        height: drawer.height
        color: Style.colorLayer2

        TvFontIconButton {
            id: toggleButton
            objectName: "drawerToggle"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            width: 22
            height: 22
            backgroundColor: Style.colorLayer2
            glyph: (drawer.closed === drawer.pullFromLeft) ? FontIcons.chevron_left
                                                          : FontIcons.chevron_right
            toolTipText: drawer.closed ? qsTr("Show") : qsTr("Hide")
            onClicked: drawer.toggle()
        }

        TvText {
            anchors.centerIn: parent
            rotation: drawer.pullFromLeft ? -90 : 90
            width: drawer.height - 40
            horizontalAlignment: Text.AlignHCenter
            color: Style.colorForegroundActive
            text: drawer.title
        }
    }

    Item {
        id: contentArea
        visible: !drawer.closed
        x: drawer.pullFromLeft ? strip.width : 0
        width: drawer.width - strip.width
        height: drawer.height
    }
}
