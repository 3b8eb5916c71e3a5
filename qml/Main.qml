import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tavrel
import Tavrel.UIComponents
import Tavrel.Views
import Tavrel.Misc
import Lumaret.Views
import "pages"

// The main window's frame: title bar, menus and tool bar, the page area beside the live data
// drawer, the connection bar, and the banner and toasts above everything. What the first frame
// does not show (the menus' lines, the dialogs, the notification socket) is made after it, or at
// once when it is used before then.
Rectangle {
    id: root

    // Start-up restores the saved style into this object.
    property QtObject styleObject: Style
    // Shows or hides the connection bar (F7).
    property bool leftMenuVisible: true
    // Presses of the developer key chord so far.
    property int debugCounter: 0
    readonly property int debugChordPresses: 5
    // The chord is Ctrl+Shift+D (WindowKeys).
    property alias notificationsVisible: notificationIcon.notificationsVisible
    property alias notificationsModelList: notificationIcon.notificationsModelList
    // The window has put its first frame on screen.
    readonly property bool firstFrameShown: Published.quickView.firstFrameShown
    // Everything the window holds is made, what the first frame did not show included.
    readonly property bool interfaceComplete: mainMenu.populated && notificationIcon.listening
                                              && lockDialog.status === Loader.Ready
                                              && configDialogs.status === Loader.Ready
                                              && releaseNotesPopup.status === Loader.Ready
                                              && unsavedQuestion.status === Loader.Ready
                                              && pageTable.status === Loader.Ready

    // Where the window's undo keys act: the part of the page that made the last change, or undid
    // or redid one (a part with a history of its own, such as an input or a screen, keeps it while
    // the focus is elsewhere, as after F4 took it to write the configuration, or on a button that
    // takes none); the page's own history otherwise.
    function undoContext(): Item {
        for (var item = Published.config.lastContext; item; item = item.parent) {
            if (item === pageScope)
                return Published.config.lastContext
        }
        return pageScope
    }

    // The key of the page the page area shows, whose undo history its edits go to.
    property string shownPage
    // Shows the page of a key in the page area; a key that names no page shows the error. What is
    // still being typed on the page shown is taken first, into that page's history, as leaving the
    // field takes it: a page left by a key (Alt+Left) or from another page went with the typing.
    function showPage(key: string) {
        const page = pageComponent(key)
        if (page !== pageLoader.sourceComponent)
            takeFocus()
        root.shownPage = key
        pageLoader.sourceComponent = page
    }

    // The component of a page key, or null for a key that names no page. The home page, shown at
    // start, is made without waiting for the table of all pages.
    function pageComponent(key: string): Component {
        if (key === "home" && !pageTable.item)
            return homePage
        const table = key ? pageTable.need() : null
        const entry = table ? table[key] : undefined
        return entry && typeof entry.createObject === "function" ? entry : null
    }

    // Moves the keyboard focus away from a field being edited, so its value is written first.
    function takeFocus() {
        root.forceActiveFocus()
    }

    // The file dialog; the configuration chosen takes the open one's place once the user
    // answered for its unsaved edits, if it has any.
    function openConfiguration() {
        configDialogs.need().openDialog.open()
    }

    // The steps that take the configuration's place ask first whether to save edits that would
    // be lost (UnsavedWorkQuestion.qml); a value still being typed counts as an edit.
    function closeConfiguration() {
        takeFocus()
        Published.device.closeConfiguration()
    }

    function readFromDisplay() {
        takeFocus()
        Published.device.readFromDisplay()
    }

    function saveConfigurationAs() {
        configDialogs.need().saveDialog.open()
    }

    function showReleaseNotes() {
        releaseNotesPopup.need().open()
    }

    function writeToDisplay() {
        // An inactive document must never replace what the display holds.
        if (!Published.device.connected || !Published.config.active)
            return
        takeFocus()
        Published.device.writeConfiguration()
    }

    function isModifierKey(key: int): bool {
        return key === Qt.Key_Control || key === Qt.Key_Shift || key === Qt.Key_Alt
                || key === Qt.Key_Meta || key === Qt.Key_AltGr
    }

    // The window's undo keys: on the history undoContext() names when the key comes.
    ConfigEdit { id: lastPart }

    // Window-wide keys, for the keys that no focused item accepted, by the key and the modifiers
    // held: whether the window took it. Each key acts only with the modifiers that name it
    // (WindowKeys), so that Ctrl+F4, a document's close elsewhere, never writes.
    function windowKey(key: int, modifiers: int): bool {
        if (root.isModifierKey(key))
            return false
        var action = WindowKeys.action(key, modifiers)
        // Of the keys no item of a popup took, only the undo keys act: on the history of the item
        // that declared the popup (a page's dialog, a choice list), wherever the keys are in it,
        // and only on the steps made in the popup; a popup of the window's own has none.
        if (Published.quickView.keysInPopup) {
            if (action !== WindowKeys.Undo && action !== WindowKeys.Redo)
                return false
            lastPart.context = Published.quickView.activeFocusItem
            if (!lastPart.hasHistory())
                return false
            if (action === WindowKeys.Undo)
                lastPart.undo()
            else
                lastPart.redo()
            return true
        }
        if (action === WindowKeys.DeveloperChord) {
            root.debugCounter = root.debugCounter + 1
            if (root.debugCounter >= root.debugChordPresses) {
                root.debugCounter = 0
                Published.access.forceAccessLevel(AccessLevel.Developer)
                debugIcon.visible = true
            }
            return true
        }
        root.debugCounter = 0
        debugIcon.visible = false

        if (action === WindowKeys.GoBack)
            Published.pagePresenter.goBack()
        else if (action === WindowKeys.GoForward)
            Published.pagePresenter.goForward()
        else if (action === WindowKeys.ToggleConnectionBar)
            root.leftMenuVisible = !root.leftMenuVisible
        else if (action === WindowKeys.ToggleLiveDrawer)
            Published.settingsPresenter.liveDrawerClosed = !Published.settingsPresenter.liveDrawerClosed
        else if (action === WindowKeys.WriteToDisplay)
            root.writeToDisplay() // consumed even when it may not write
        else if (action === WindowKeys.CloseWindow)
            Published.quickView.close()
        // The history of the part of the page last worked in.
        else if (action === WindowKeys.Undo || action === WindowKeys.Redo) {
            lastPart.context = root.undoContext()
            if (action === WindowKeys.Undo)
                lastPart.undo()
            else
                lastPart.redo()
        } else
            return false
        return true
    }

    color: Style.colorAppBackground
    focus: true
    Keys.onPressed: (event) => {
        event.accepted = root.windowKey(event.key, event.modifiers)
    }

    // A display that comes online fills an empty editor with its configuration.
    Connections {
        target: Published.device
        function onConnectedChanged() {
            if (!Published.device.connected)
                return
            console.log("Autoread")
            if (!Published.config.active)
                Published.device.readConfiguration()
        }
    }

    // Without a configuration there is nothing to edit: back to the home page.
    Connections {
        target: Published.config
        function onActiveChanged() {
            if (!Published.config.active)
                Published.pagePresenter.reset()
        }
    }

    Connections {
        target: Published.quickView
        function onUnhandledEscape() {
            mainMenu.show()
        }
        // A popup, picker or dialog that closes hands the keyboard focus to the window's content
        // item, where the window's keys never arrive: it goes back to the page.
        function onActiveFocusItemChanged() {
            if (Published.quickView.activeFocusItem === Published.quickView.contentItem)
                Qt.callLater(root.returnFocus)
        }
        // A key came before that: it goes to the page.
        function onKeysLeftOnContentItem() {
            root.returnFocus()
        }
    }

    function returnFocus() {
        if (Published.quickView.activeFocusItem !== Published.quickView.contentItem)
            return
        if (pageLoader.item)
            pageScope.forceActiveFocus()
        else
            root.forceActiveFocus()
    }

    // The topmost open popup that takes the keys, as its item in the window's overlay; null when
    // none is open.
    function openDialog(): Item {
        var overlay = T.Overlay.overlay
        if (!overlay)
            return null
        for (var i = overlay.children.length - 1; i >= 0; --i) {
            var child = overlay.children[i]
            if (child.visible && child.focus)
                return child
        }
        return null
    }

    // The keys go back to the page, or to a dialog the menu opened.
    function focusAfterMenu() {
        const popup = root.openDialog()
        if (popup)
            popup.forceActiveFocus()
        else if (pageLoader.item)
            (pageLoader.item as Item).forceActiveFocus()
    }

    // The question before unsaved edits are dropped, made when it is first asked; an answer to
    // save a configuration that has no file yet asks for one.
    Connections {
        target: Published.device
        function onUnsavedQuestionChanged() {
            if (Published.device.askingToSave)
                unsavedQuestion.need()
            else if (Published.device.choosingFileToSave)
                root.saveConfigurationAs()
        }
    }

    Connections {
        target: Published.settingsPresenter
        function onLiveDrawerClosedChanged() {
            liveDrawer.closed = Published.settingsPresenter.liveDrawerClosed
        }
    }

    // The pages by page key (PageTable.qml), loaded after the first frame, or at once when a page
    // other than the home page is asked for before then: compiling every page would hold the first
    // frame back.
    TvLateLoader {
        id: pageTable
        windowShown: root.firstFrameShown
        source: "PageTable.qml"
        // A page asked for while the table was still on its way shows once it is there.
        onLoaded: {
            if (!pageLoader.sourceComponent)
                root.showPage(Published.pagePresenter.currentPage)
        }
    }

    Component {
        id: homePage
        Home {}
    }

    TvLateLoader {
        id: unsavedQuestion
        windowShown: root.firstFrameShown
        sourceComponent: UnsavedWorkQuestion {
            objectName: "unsavedQuestion"
        }
    }

    TvLateLoader {
        id: lockDialog
        windowShown: root.firstFrameShown
        sourceComponent: LockUnlockDialog {
            objectName: "lockDialog"
        }
    }

    // The file dialogs (ConfigFileDialogs.qml), loaded by address so that the window's own load
    // leaves their module out.
    TvLateLoader {
        id: configDialogs
        windowShown: root.firstFrameShown
        source: "../modules/Lumaret/Views/ConfigFileDialogs.qml"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TvTitleBar {
            id: titleBar
            objectName: "titleBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 26
            Layout.topMargin: windowMaximised ? 6 : 0
            title: Qt.application.organization + " " + Qt.application.name + qsTr(" - ")
                   + Qt.application.version + " " + Published.config.currentFilename
            icon: "qrc:/assets/vxs.png"

            Row {
                anchors.right: parent.right
                anchors.rightMargin: 160
                anchors.verticalCenter: parent.verticalCenter
                spacing: Style.dimensionSpacing * 4

                Rectangle {
                    objectName: "betaBadge"
                    visible: Published.isBetaBuild
                    anchors.verticalCenter: parent.verticalCenter
                    width: betaText.implicitWidth + 10
                    height: betaText.implicitHeight + 4
                    radius: 3
                    color: "#f0a800"

                    Text {
                        id: betaText
                        anchors.centerIn: parent
                        font.bold: true
                        font.pixelSize: 10
                        color: "#000000"
                        text: qsTr("BETA")
                    }
                }

                Notifications {
                    id: notificationIcon
                    anchors.verticalCenter: parent.verticalCenter
                    windowShown: root.firstFrameShown
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.maximumHeight: 30
            Layout.preferredHeight: 30
            spacing: 0

            // The two halves give way to what they hold: in a narrow window neither covers the
            // other's titles or buttons.
            MainMenu {
                id: mainMenu
                objectName: "mainMenu"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                Layout.minimumWidth: implicitWidth
                focusTarget: root
                windowShown: root.firstFrameShown
                onMenuClosed: root.focusAfterMenu()
                onOpenConfigRequested: root.openConfiguration()
                onCloseConfigRequested: root.closeConfiguration()
                onReadRequested: root.readFromDisplay()
                onSaveConfigAsRequested: root.saveConfigurationAs()
                onOpenReleaseNotesRequested: root.showReleaseNotes()
            }

            Rectangle {
                id: toolBar
                objectName: "toolBar"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                Layout.minimumWidth: toolRow.implicitWidth + toolRow.anchors.rightMargin
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0.0; color: "black" }
                    GradientStop { position: 1.0; color: Style.colorLayer2 }
                }

                RowLayout {
                    id: toolRow
                    anchors.fill: parent
                    anchors.rightMargin: Style.dimensionSpacing
                    spacing: 2

                    Item { Layout.fillWidth: true }

                    // The tool bar's buttons never take the keys: Tab goes round the page.
                    TvFontIconButton {
                        objectName: "openButton"
                        focusPolicy: Qt.NoFocus
                        glyph: FontIcons.folder_open
                        toolTipText: qsTr("Open Configuration File")
                        onClicked: root.openConfiguration()
                    }
                    TvFontIconButton {
                        objectName: "saveButton"
                        focusPolicy: Qt.NoFocus
                        glyph: FontIcons.save
                        toolTipText: qsTr("Save Configuration File")
                        enabled: Published.config.active && Published.device.hasSaveablePath
                        // A value still being typed is saved with the rest.
                        onClicked: {
                            root.takeFocus()
                            Published.device.saveConfiguration()
                        }
                    }
                    TvFontIconButton {
                        objectName: "saveAsButton"
                        focusPolicy: Qt.NoFocus
                        glyph: FontIcons.save_as
                        toolTipText: qsTr("Save As Configuration File")
                        enabled: Published.config.active
                        onClicked: root.saveConfigurationAs()
                    }
                    TvFontIconButton {
                        objectName: "closeConfigButton"
                        focusPolicy: Qt.NoFocus
                        glyph: FontIcons.close
                        toolTipText: qsTr("Close Configuration")
                        enabled: Published.config.active
                        onClicked: root.closeConfiguration()
                    }

                    Item { implicitWidth: Style.dimensionSpacing }

                    TvFontIconButton {
                        objectName: "readButton"
                        focusPolicy: Qt.NoFocus
                        glyph: FontIcons.download
                        toolTipText: qsTr("Read from device")
                        enabled: Published.device.connected && !Published.device.deviceLocked
                        onClicked: root.readFromDisplay()
                    }
                    TvFontIconButton {
                        objectName: "writeButton"
                        focusPolicy: Qt.NoFocus
                        glyph: FontIcons.upload
                        toolTipText: qsTr("Write to device [F4]")
                        enabled: Published.device.connected && Published.config.active && !Published.device.deviceLocked
                        onClicked: root.writeToDisplay()
                    }

                    Item {
                        implicitWidth: Style.dimensionSpacing
                        visible: unlockButton.visible
                    }

                    TvFontIconButton {
                        id: unlockButton
                        objectName: "unlockButton"
                        focusPolicy: Qt.NoFocus
                        glyph: FontIcons.lock_open_right
                        toolTipText: qsTr("Unlock device")
                        visible: Published.device.deviceLocked
                        enabled: Published.device.connected
                        backgroundColor: Style.colorError
                        onClicked: lockDialog.need().open()
                    }

                    Item { implicitWidth: Style.dimensionSpacing }

                    TvFontIconButton {
                        objectName: "backButton"
                        focusPolicy: Qt.NoFocus
                        glyph: FontIcons.arrow_back
                        toolTipText: qsTr("Navigate Back")
                        enabled: Published.pagePresenter.canGoBack
                        onClicked: Published.pagePresenter.goBack()
                    }
                    TvFontIconButton {
                        objectName: "forwardButton"
                        focusPolicy: Qt.NoFocus
                        glyph: FontIcons.arrow_forward
                        toolTipText: qsTr("Navigate Forward")
                        enabled: Published.pagePresenter.canGoForward
                        onClicked: Published.pagePresenter.goForward()
                    }

                    Item { Layout.fillWidth: true }

                    Row {
                        // 153 wide, wider where a language's text needs more.
                        Layout.preferredWidth: Math.max(153, implicitWidth)
                        Layout.alignment: Qt.AlignVCenter
                        spacing: Style.dimensionSpacing

                        // It tells about the open configuration only: with none open it
                        // says nothing, unless the display is locked.
                        TvText {
                            objectName: "syncState"
                            anchors.verticalCenter: parent.verticalCenter
                            color: Published.device.deviceLocked ? Style.colorError : Style.colorForeground
                            text: Published.device.deviceLocked ? qsTr("Device Locked!")
                                : !Published.config.active ? ""
                                : Published.device.sync ? qsTr("Config Synced") : qsTr("Config Unsynced")
                        }
                        Text {
                            objectName: "syncIcon"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !Published.device.deviceLocked && Published.config.active
                            width: 22
                            height: 22
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.family: Style.fontFamilyIcons
                            font.pixelSize: 20
                            color: Published.device.sync ? Style.colorGood : Style.colorWarning
                            text: Published.device.sync ? FontIcons.sync : FontIcons.sync_problem
                        }
                    }
                }
            }
        }

        TvSplitView {
            id: mainSplit
            Layout.fillWidth: true
            Layout.fillHeight: true
            orientation: Qt.Horizontal

            Rectangle {
                id: pageArea
                SplitView.fillWidth: true
                SplitView.minimumWidth: 400
                radius: Style.dimensionControlRadius
                color: Style.colorBackground

                Rectangle {
                    anchors.fill: parent
                    radius: Style.dimensionControlRadius
                    color: "transparent"
                    border.width: 1
                    border.color: pageScope.activeFocus ? Style.colorFocusHint : Style.colorBorder

                    FocusScope {
                        id: pageScope
                        objectName: "pageScope"
                        // Each page keeps an undo history of its own.
                        property string undoTag: root.shownPage

                        anchors.fill: parent
                        anchors.margins: 5

                        Loader {
                            id: pageLoader
                            objectName: "pageLoader"
                            anchors.fill: parent
                            asynchronous: false
                            onLoaded: pageScope.forceActiveFocus()
                            Component.onCompleted: root.showPage(Published.pagePresenter.currentPage)

                            // The page shows the title of its row of the table of pages.
                            Binding {
                                target: pageLoader.item
                                property: "title"
                                value: qsTranslate("MainMenu", Published.pagePresenter.titleOf(Published.pagePresenter.currentPage))
                                when: pageLoader.status === Loader.Ready
                            }

                            Connections {
                                target: Published.pagePresenter
                                function onCurrentPageChanged() {
                                    root.showPage(Published.pagePresenter.currentPage)
                                }
                            }
                        }

                        TvText {
                            objectName: "pageError"
                            anchors.centerIn: parent
                            visible: pageLoader.status !== Loader.Ready
                            color: Style.colorError
                            text: qsTr("Error Loading Page")
                        }
                    }
                }
            }

            TvDrawer {
                id: liveDrawer
                objectName: "liveDrawer"
                visible: Published.device.connected && (Published.config.active || Published.device.deviceLocked)
                title: qsTr("Live Data (%1 Hz)").arg(Number(Published.device.liveDataRateHz.toFixed(1)))
                pullFromLeft: true
                minimumContentWidth: 350
                maximumContentWidth: 500
                onToggled: Published.settingsPresenter.liveDrawerClosed = closed
                onWidthChanged: {
                    if (mainSplit.resizing && !closed)
                        Published.settingsPresenter.liveDrawerWidth = width
                }
                Component.onCompleted: {
                    SplitView.preferredWidth = Published.settingsPresenter.liveDrawerWidth
                    closed = Published.settingsPresenter.liveDrawerClosed
                }

                // The live values above, the events below (LiveDrawerContent.qml); made when the
                // drawer first shows, since it stays hidden until a display is connected.
                Loader {
                    id: liveContent
                    anchors.fill: parent
                    active: false

                    Connections {
                        target: liveDrawer
                        function onVisibleChanged() {
                            if (liveDrawer.visible)
                                liveContent.active = true
                        }
                    }
                    Component.onCompleted: active = liveDrawer.visible

                    source: "../modules/Lumaret/Views/LiveDrawerContent.qml"
                }
            }
        }

        Rectangle {
            id: connectionBar
            objectName: "connectionBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 35
            visible: root.leftMenuVisible
            color: Style.colorAppBackground
            // Where the status texts end: before the read failure's row, else clear of the
            // notification bell in the window's corner. They elide or wrap before it.
            readonly property real statusEnd: readFailure.visible ? readFailure.x - Style.dimensionSpacing * 4
                                                                  : width - 44

            ConnectedStatus {
                id: connectedStatus
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, Math.min(implicitWidth, connectionBar.statusEnd - x))
                connected: Published.device.connected
            }

            // The display runs firmware this build does not fully support.
            TvText {
                objectName: "firmwareMismatch"
                anchors.left: connectedStatus.right
                anchors.leftMargin: Style.dimensionSpacing * 6
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, Math.min(300, connectionBar.statusEnd - x))
                height: parent.height
                visible: Published.device.connected && Published.device.supportedFirmwareVersionMismatch
                         && width >= 60
                text: Published.device.supportedFirmwareVersionMismatchMessage
                font.pixelSize: Style.fontSizeSmallPx
                color: Style.colorError
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                verticalAlignment: Text.AlignVCenter
                clip: true

                HoverHandler { id: mismatchHover }
                ToolTip.visible: mismatchHover.hovered
                ToolTip.delay: 300
                ToolTip.text: text
            }

            // The last read from the display stopped: why, and a way to try again. It stays
            // until the next read starts; the notification bell keeps it too.
            Row {
                id: readFailure
                objectName: "readFailure"
                anchors.right: parent.right
                // Clear of the notification bell in the window's corner.
                anchors.rightMargin: 44
                anchors.verticalCenter: parent.verticalCenter
                spacing: Style.dimensionSpacing * 2
                visible: Published.device.readFailure !== ""

                TvText {
                    objectName: "readFailureText"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, connectionBar.width * 0.45)
                    text: Published.device.readFailure
                    color: Style.colorError
                    elide: Text.ElideRight

                    HoverHandler { id: readFailureHover }
                    ToolTip.visible: readFailureHover.hovered && truncated
                    ToolTip.delay: 300
                    ToolTip.text: text
                }
                TvButton {
                    objectName: "readAgainButton"
                    anchors.verticalCenter: parent.verticalCenter
                    implicitHeight: 26
                    text: qsTr("Read again")
                    enabled: Published.device.connected && !Published.device.deviceLocked
                    onClicked: root.readFromDisplay()
                }
            }
        }
    }

    // User-facing log messages slide in from the bottom edge and leave 3.5 s after the latest.
    Rectangle {
        id: statusBanner
        width: root.width
        height: Style.fontSizeExtraLargePx * 2
        y: root.height
        color: bannerText.text.length > 0 ? Style.colorBackgroundAlt : Style.colorBackground

        TvText {
            id: bannerText
            objectName: "bannerText"
            anchors.centerIn: parent
            // Elided clear of the notification bell in the window's corner, on both sides so
            // that it stays centred.
            width: Math.min(implicitWidth, parent.width - 2 * 44)
            font.pixelSize: Style.fontSizeExtraLargePx
            color: Style.colorForegroundActive
        }

        NumberAnimation {
            id: slideIn
            target: statusBanner
            property: "y"
            from: root.height
            to: root.height - statusBanner.height
        }

        NumberAnimation {
            id: slideOut
            target: statusBanner
            property: "y"
            from: root.height - statusBanner.height
            to: root.height
        }

        Timer {
            id: bannerTimer
            interval: 3500
            onTriggered: slideOut.restart()
        }

        Connections {
            target: Published.status
            function onNewMessage(message: string) {
                bannerText.text = message
                bannerTimer.restart()
                slideOut.stop()
                slideIn.restart()
            }
        }
    }

    // Shown briefly when the developer key chord forces the developer access level.
    Text {
        id: debugIcon
        objectName: "debugIcon"
        visible: false
        z: 100
        anchors.centerIn: parent
        font.family: Style.fontFamilyIcons
        font.pixelSize: root.height
        color: "#FD1C03"
        text: FontIcons.bug_report
        onVisibleChanged: {
            if (visible)
                debugIconTimer.restart()
        }

        Timer {
            id: debugIconTimer
            interval: 500
            onTriggered: debugIcon.visible = false
        }
    }

    TvLateLoader {
        id: releaseNotesPopup
        windowShown: root.firstFrameShown
        sourceComponent: TvPopup {
            objectName: "releaseNotesPopup"
            title: qsTr("Release Notes")
            width: T.Overlay.overlay ? Math.min(760, T.Overlay.overlay.width * 0.9) : 760
            height: T.Overlay.overlay ? T.Overlay.overlay.height * 0.85 : 600
            onAboutToHide: Published.releaseNotesPresenter.dismissNewNotes()

            // Made when the notes are first shown.
            Loader {
                id: releaseNotesContent
                anchors.fill: parent
                active: false
                sourceComponent: TvReleaseNotesView {
                    presenter: Published.releaseNotesPresenter
                }
            }
            onAboutToShow: releaseNotesContent.active = true
        }
    }

    // A history that changed since it was last seen opens by itself.
    Connections {
        target: Published.releaseNotesPresenter
        function onHasNewNotesChanged(hasNewNotes: bool) {
            if (hasNewNotes)
                root.showReleaseNotes()
        }
    }

    // A notice that comes while the release notes cover the window shows once they close.
    TvToastOverlay {
        objectName: "toastOverlay"
        anchors.fill: parent
        z: 999
        held: releaseNotesPopup.item !== null && (releaseNotesPopup.item as T.Popup).visible
    }

    Component.onCompleted: Published.releaseNotesPresenter.refresh()
}
