import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T

// A menu of compact items in the style's colours. Its lines may come from `lines` (a TvMenuLines),
// made when the menu first opens or when populate() asks for them: a menu bar holds a hundred
// lines that the window's first frame does not show.
Menu {
    id: menu

    property Component lines: null
    // The lines are made and in the menu.
    readonly property bool populated: lines === null || internal.taken

    // Makes the lines now, or with `inBackground` a little at a time between frames; a menu about
    // to open finishes them at once.
    function populate(inBackground: bool) {
        if (lines === null || internal.taken)
            return
        if (!inBackground)
            linesLoader.asynchronous = false // completes a making under way at once
        linesLoader.active = true
    }

    // Not among the menu's items: it only makes them.
    property Loader linesLoader: Loader {
        active: false
        asynchronous: true
        sourceComponent: menu.lines
        onLoaded: internal.take(item as TvMenuLines)
    }

    onAboutToShow: populate(false)

    // The line that opens a submenu.
    delegate: TvMenuItem {
        id: subMenuItem
        arrow: Text {
            x: subMenuItem.width - width - 6
            anchors.verticalCenter: parent.verticalCenter
            font.family: Style.fontFamilyIcons
            font.pixelSize: 16
            color: Style.colorForeground
            text: FontIcons.chevron_right
        }
    }

    // A menu taller than the room the window leaves it scrolls (a menu of the bar keeps below
    // its title: see MenuBarClosing).
    contentItem: TvListView {
        implicitHeight: contentHeight
        model: menu.contentModel
        interactive: contentHeight + menu.topPadding + menu.bottomPadding > menu.height + 0.5
        clip: true
        currentIndex: menu.currentIndex
        ScrollIndicator.vertical: ScrollIndicator {}
    }

    background: Rectangle {
        implicitWidth: 220
        implicitHeight: 26
        color: Style.colorBackground
        border.color: Style.colorBorder
    }

    QtObject {
        id: internal

        property bool taken: false

        // Puts the made lines into the menu, in their order: the items an Instantiator made go
        // where it stands among them. Anything else stays with them.
        function take(made: TvMenuLines) {
            if (internal.taken)
                return
            for (var i = 0; i < made.entries.length; ++i) {
                var entry = made.entries[i]
                if (entry instanceof T.Menu)
                    menu.addMenu(entry)
                else if (entry instanceof Item)
                    menu.addItem(entry)
                else if (entry instanceof Instantiator)
                    internal.takeMade(entry)
            }
            internal.taken = true
        }

        function takeMade(instantiator: Instantiator) {
            for (var i = 0; i < instantiator.count; ++i)
                menu.addItem(instantiator.objectAt(i) as Item)
        }
    }
}
