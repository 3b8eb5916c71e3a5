import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tavrel

// The window's menu bar. Left and Right move from an open menu to its neighbour only when that
// neighbour is enabled; show() opens the menu that was opened last, or the first one. Once the
// window has shown its first frame, the menus' lines are made in the background (see TvMenu).
// However a menu closed, the first click on a title opens its menu (MenuBarClosing).
MenuBar {
    id: bar

    MenuBarClosing.enabled: true

    // Set by each menu that opens while it is enabled.
    property T.Menu lastOpenedMenu: null
    // Set when the window has shown its first frame.
    property bool windowShown: false
    // Every menu has its lines.
    readonly property bool populated: {
        for (var i = 0; i < bar.count; ++i) {
            if (!(bar.menuAt(i) as TvMenu).populated)
                return false
        }
        return true
    }

    signal menuClosed()

    function indexOf(menu: T.Menu): int {
        for (var i = 0; i < bar.count; ++i) {
            if (bar.menuAt(i) === menu)
                return i
        }
        return -1
    }

    function openedIndex(): int {
        for (var i = 0; i < bar.count; ++i) {
            if (bar.menuAt(i).opened)
                return i
        }
        return -1
    }

    // Opens a menu the way a click on its title does, so that the bar follows it.
    function openMenu(menu) {
        const index = indexOf(menu)
        if (index < 0 || !menu.enabled || menu.opened)
            return
        (itemAt(index) as MenuBarItem).triggered()
    }

    function populateInBackground() {
        for (var i = 0; i < bar.count; ++i)
            (bar.menuAt(i) as TvMenu).populate(true)
    }

    onWindowShownChanged: {
        if (windowShown)
            populateInBackground()
    }

    function show() {
        openMenu(lastOpenedMenu !== null ? lastOpenedMenu : menuAt(0))
    }

    function moveToNeighbour(step: int) {
        const from = openedIndex()
        if (from < 0)
            return
        const to = from + step
        if (to < 0 || to >= count || !menuAt(to).enabled)
            return
        (itemAt(to) as MenuBarItem).triggered()
    }

    palette.window: Style.colorBackground
    palette.windowText: Style.colorForeground
    palette.base: Style.colorBackground
    palette.text: Style.colorForeground
    palette.button: Style.colorBackgroundAlt
    palette.buttonText: Style.colorForeground
    palette.light: Style.colorBackgroundAlt
    palette.mid: Style.colorBorder
    palette.midlight: Style.colorBorder
    palette.dark: Style.colorBorder
    palette.highlight: Style.colorPrimary
    palette.highlightedText: Style.colorForegroundActive
    palette.brightText: Style.colorForegroundActive

    // Keys that an open menu does not use come here; the bar's own wrap-around is not wanted.
    Keys.onLeftPressed: (event) => {
        moveToNeighbour(-1)
        event.accepted = true
    }
    Keys.onRightPressed: (event) => {
        moveToNeighbour(1)
        event.accepted = true
    }

    delegate: MenuBarItem {
        id: barItem
        enabled: menu !== null && menu.enabled
        font.pixelSize: Style.fontSizeNormalPx
        // Narrower than the default style's, so that every title fits beside the tool bar in a
        // small window.
        leftPadding: 8
        rightPadding: 8
        contentItem: Text {
            text: barItem.text
            font: barItem.font
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: barItem.enabled ? Style.colorForeground : Style.colorForegroundDisabled
        }
        background: Rectangle {
            implicitHeight: 26
            color: barItem.highlighted ? Style.colorBackgroundAlt : "transparent"
        }
    }

    background: Rectangle {
        color: Style.colorAppBackground
    }

    // Follows each menu as it opens and closes.
    function follow(menu: T.Menu) {
        menu.aboutToShow.connect(() => {
            if (menu.enabled)
                bar.lastOpenedMenu = menu
        })
        menu.closed.connect(bar.menuClosed)
    }

    Component.onCompleted: {
        for (var i = 0; i < bar.count; ++i)
            bar.follow(bar.menuAt(i))
        if (bar.windowShown)
            bar.populateInBackground()
    }
}
