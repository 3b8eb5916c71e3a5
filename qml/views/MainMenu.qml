import QtQuick
import QtQuick.Controls.Basic
import Tavrel
import Tavrel.UIComponents

// The main menu bar. The configuration menus work only while a configuration is open; items
// whose feature is not part of this build yet are shown disabled. Each menu's lines are made when
// it first opens, or after the window's first frame (see TvMenu).
TvMenuBar {
    id: mainMenu

    // Takes the keyboard focus before a read or write, so that a field being edited gives up
    // its value first.
    property Item focusTarget

    signal openConfigRequested()
    signal closeConfigRequested()
    signal readRequested()
    signal saveConfigAsRequested()
    signal openReleaseNotesRequested()

    readonly property var languages: [
        { label: "English", code: "en" },
        { label: "日本語 (Japanese)", code: "ja" },
        { label: "Español (Spanish)", code: "es" },
        { label: "中文 (Mandarin)", code: "zh" },
        { label: "Français (French)", code: "fr" },
        { label: "Deutsch (German)", code: "de" },
        { label: "(Português) Portuguese", code: "pt" },
        { label: "Italiano (Italian)", code: "it" },
        { label: "Russian (Русский)", code: "ru" },
        { label: "Korean (한국어)", code: "ko" }
    ]

    // A line that opens a page by its key; its text is the page's title.
    component PageItem: TvMenuItem {
        required property string page
        objectName: page + "Item"
        text: qsTranslate("MainMenu", Published.pagePresenter.titleOf(page))
        onTriggered: Published.pagePresenter.setPage(page)
    }

    // The lines of a run of pages of the table of pages (pagerows.h), in its order; the menu puts
    // them where this stands among its lines.
    component PageLines: Instantiator {
        id: run
        required property int group
        // Whether the run's lines can be chosen.
        property bool enabled: true
        model: Published.pagePresenter.pagesIn(group)
        delegate: Component {
            PageItem {
                required property string modelData
                page: modelData
                enabled: run.enabled
            }
        }
    }

    function takeFocus() {
        if (focusTarget)
            focusTarget.forceActiveFocus()
    }

    // The focus is taken first, so that an edit in progress is finished before the transfer.
    function writeToDisplay() {
        mainMenu.takeFocus()
        Published.device.writeConfiguration()
    }

    TvMenu {
        id: fileMenu
        objectName: "fileMenu"
        title: qsTr("File")

        lines: Component {
            TvMenuLines {
                id: fileLines
                readonly property MainMenu bar: mainMenu

                LockUnlockDialog {
                    id: lockDialog
                    objectName: "menuLockDialog"
                    // Made among the menu's lines, it still shows over the window.
                    parent: fileLines.bar
                }

                TvMenuItem {
                    objectName: "openConfigItem"
                    text: qsTr("Open Config")
                    onTriggered: fileLines.bar.openConfigRequested()
                }
                TvMenuItem {
                    objectName: "saveItem"
                    text: qsTr("Save")
                    enabled: Published.config.active && Published.device.hasSaveablePath
                    onTriggered: Published.device.saveConfiguration()
                }
                TvMenuItem {
                    objectName: "saveAsItem"
                    text: qsTr("Save As")
                    enabled: Published.config.active
                    onTriggered: fileLines.bar.saveConfigAsRequested()
                }
                TvMenuItem {
                    objectName: "closeConfigItem"
                    text: qsTr("Close Config")
                    enabled: Published.config.active
                    onTriggered: fileLines.bar.closeConfigRequested()
                }
                TvMenuSeparator {}
                TvMenuItem {
                    objectName: "readItem"
                    text: qsTr("Read from Display")
                    enabled: Published.device.connected
                    onTriggered: fileLines.bar.readRequested()
                }
                TvMenuItem {
                    objectName: "writeItem"
                    text: qsTr("Write to Display")
                    // An inactive document must never replace what the display holds.
                    enabled: Published.device.connected && Published.config.active
                    onTriggered: fileLines.bar.writeToDisplay()
                }
                TvMenuSeparator {}
                PageLines {
                    group: PageMenu.Preferences
                    enabled: Published.config.active
                }
                TvMenuSeparator {}
                PageLines { group: PageMenu.DeviceSetup }
                TvMenuSeparator {}
                TvMenu {
                    id: languageMenu
                    objectName: "languageMenu"
                    title: qsTr("Language")

                    Instantiator {
                        id: languageLines
                        model: fileLines.bar.languages
                        delegate: TvCheckMenuItem {
                            required property var modelData
                            readonly property bool selected: Published.settingsPresenter.locale.indexOf(modelData.code) >= 0
                            objectName: "language_" + modelData.code
                            text: modelData.label
                            checked: selected
                            onToggled: {
                                if (checked)
                                    Published.settingsPresenter.locale = modelData.code
                                // Clicking a selected language leaves it selected.
                                checked = Qt.binding(() => selected)
                            }
                        }
                    }
                    // Made in the background, the items may come in any order: each goes after
                    // those made already that come before it in the list.
                    Connections {
                        target: languageLines
                        function onObjectAdded(index: int, object: QtObject) {
                            var at = 0
                            for (var before = 0; before < index; ++before) {
                                if (languageLines.objectAt(before) !== null)
                                    ++at
                            }
                            languageMenu.insertItem(at, object as Item)
                        }
                        function onObjectRemoved(index: int, object: QtObject) {
                            languageMenu.removeItem(object as Item)
                        }
                    }
                }
                TvMenuSeparator {}
                PageLines { group: PageMenu.Firmware }
                TvMenu {
                    objectName: "connectionModeMenu"
                    title: qsTr("Connection Mode")

                    TvCheckMenuItem {
                        objectName: "standardConnectionItem"
                        text: qsTr("Standard")
                        readonly property bool chosen: !Published.settingsPresenter.forceLocalhostConnection
                        checked: chosen
                        onToggled: {
                            Published.settingsPresenter.forceLocalhostConnection = false
                            checked = Qt.binding(() => chosen)
                        }
                    }
                    TvCheckMenuItem {
                        objectName: "localhostConnectionItem"
                        text: qsTr("Localhost Only")
                        readonly property bool chosen: Published.settingsPresenter.forceLocalhostConnection
                        checked: chosen
                        onToggled: {
                            Published.settingsPresenter.forceLocalhostConnection = true
                            checked = Qt.binding(() => chosen)
                        }
                    }
                }
                TvMenuSeparator {}
                TvMenuItem {
                    objectName: "lockItem"
                    text: Published.device.deviceLocked ? qsTr("Unlock Device") : qsTr("Lock Device")
                    enabled: Published.device.connected
                    onTriggered: lockDialog.open()
                }
                TvMenuSeparator {}
                TvMenuItem {
                    objectName: "exitItem"
                    text: qsTr("Exit")
                    onTriggered: Qt.quit()
                }
            }
        }
    }

    TvMenu {
        objectName: "viewMenu"
        title: qsTr("View")

        lines: Component {
            TvMenuLines {
                PageLines { group: PageMenu.View }
                TvCheckMenuItem {
                    objectName: "showLiveDataItem"
                    text: qsTr("Show Live Data")
                    readonly property bool shown: !Published.settingsPresenter.liveDrawerClosed
                    checked: shown
                    onToggled: {
                        Published.settingsPresenter.liveDrawerClosed = !Published.settingsPresenter.liveDrawerClosed
                        checked = Qt.binding(() => shown)
                    }
                }
            }
        }
    }

    TvMenu {
        objectName: "setupMenu"
        title: qsTr("Setup")
        enabled: Published.config.active

        lines: Component {
            TvMenuLines {
                PageLines { group: PageMenu.Setup }
            }
        }
    }

    TvMenu {
        objectName: "inputsOutputsMenu"
        title: qsTr("Inputs/Outputs")
        enabled: Published.config.active

        lines: Component {
            TvMenuLines {
                PageLines { group: PageMenu.Buses }
                TvMenuItem { text: qsTr("Bluetooth"); enabled: false }
                TvMenuSeparator {}
                PageLines { group: PageMenu.Inputs }
                TvMenuSeparator {}
                PageLines { group: PageMenu.Cameras }
                PageLines {
                    group: PageMenu.Audio
                    enabled: false
                }
            }
        }
    }

    TvMenu {
        objectName: "functionsMenu"
        title: qsTr("Functions")
        enabled: Published.config.active

        lines: Component {
            TvMenuLines {
                PageLines { group: PageMenu.ShiftLights }
                TvMenuSeparator {}
                PageLines { group: PageMenu.Logic }
                TvMenuSeparator {}
                PageLines { group: PageMenu.Timing }
                TvMenuSeparator {}
                PageLines { group: PageMenu.Maths }
                TvMenuSeparator {}
                PageLines { group: PageMenu.Odometer }
                TvMenuSeparator {}
                PageLines { group: PageMenu.Imu }
                TvMenuSeparator {}
                PageLines { group: PageMenu.Communication }
            }
        }
    }

    TvMenu {
        objectName: "displayMenu"
        title: qsTr("Display")
        enabled: Published.config.active

        lines: Component {
            TvMenuLines {
                PageLines { group: PageMenu.Editors }
                TvMenuSeparator {}
                PageLines { group: PageMenu.Navigation }
                TvMenuSeparator {}
                PageLines { group: PageMenu.Assets }
                TvMenuSeparator {}
                PageLines { group: PageMenu.Brightness }
            }
        }
    }

    TvMenu {
        objectName: "diagnosticsMenu"
        title: qsTr("Diagnostics")
        enabled: Published.config.active

        lines: Component {
            TvMenuLines {
                PageLines { group: PageMenu.Diagnostics }
                TvMenuSeparator {}
                TvMenuItem {
                    objectName: "uploadCrashReportItem"
                    text: qsTr("Upload Crash Report")
                    onTriggered: Published.device.uploadCrashReport()
                }
                TvMenuItem {
                    objectName: "downloadDebugFileItem"
                    text: qsTr("Download Debug File")
                    onTriggered: Published.device.downloadDebugDiagnostics()
                }
            }
        }
    }

    TvMenu {
        objectName: "helpMenu"
        title: qsTr("Help")

        lines: Component {
            TvMenuLines {
                id: helpLines
                readonly property MainMenu bar: mainMenu

                TvMenuItem { text: qsTr("Shortcuts"); enabled: false }
                TvMenuSeparator {}
                TvMenuItem {
                    objectName: "datasheetsItem"
                    text: qsTr("Datasheets")
                    onTriggered: Published.helpPresenter.open("datasheets")
                }
                TvMenuSeparator {}
                TvMenuItem {
                    objectName: "onlineHelpItem"
                    text: qsTr("Online Help")
                    onTriggered: Published.helpPresenter.open("")
                }
                TvMenuSeparator {}
                TvMenuItem {
                    objectName: "releaseNotesItem"
                    text: qsTr("Release Notes")
                    onTriggered: helpLines.bar.openReleaseNotesRequested()
                }
            }
        }
    }
}
