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

    // A line that opens a page of the page table (PageTable.qml) by its key; its text is the
    // page's title.
    component PageItem: TvMenuItem {
        required property string page
        onTriggered: Published.pagePresenter.setPage(page)
    }

    function takeFocus() {
        if (focusTarget)
            focusTarget.forceActiveFocus()
    }

    // The focus is taken first, so that an edit in progress is finished before the transfer.
    function readFromDisplay() {
        mainMenu.takeFocus()
        Published.device.readConfiguration()
    }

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
                LockUnlockDialog {
                    id: lockDialog
                    objectName: "menuLockDialog"
                    // Made among the menu's lines, it still shows over the window.
                    parent: mainMenu
                }

                TvMenuItem {
                    objectName: "openConfigItem"
                    text: qsTr("Open Config")
                    onTriggered: mainMenu.openConfigRequested()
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
                    onTriggered: mainMenu.saveConfigAsRequested()
                }
                TvMenuItem {
                    objectName: "closeConfigItem"
                    text: qsTr("Close Config")
                    enabled: Published.config.active
                    onTriggered: Published.config.close()
                }
                TvMenuSeparator {}
                TvMenuItem {
                    objectName: "readItem"
                    text: qsTr("Read from Display")
                    enabled: Published.device.connected
                    onTriggered: mainMenu.readFromDisplay()
                }
                TvMenuItem {
                    objectName: "writeItem"
                    text: qsTr("Write to Display")
                    // An inactive document must never replace what the display holds.
                    enabled: Published.device.connected && Published.config.active
                    onTriggered: mainMenu.writeToDisplay()
                }
                TvMenuSeparator {}
                PageItem {
                    objectName: "channelPreferencesItem"
                    text: qsTr("Channel Preferences")
                    enabled: Published.config.active
                    page: "preferences"
                }
                TvMenuSeparator {}
                PageItem {
                    text: qsTr("WIFI Setup")
                    page: "wifiSettings"
                }
                PageItem {
                    text: qsTr("Bluetooth Settings")
                    page: "bluetoothSettings"
                }
                PageItem {
                    text: qsTr("Device Settings")
                    page: "deviceSettings"
                }
                PageItem {
                    text: qsTr("Telemetry Credentials")
                    page: "telemetryCredentials"
                }
                TvMenuSeparator {}
                TvMenu {
                    id: languageMenu
                    objectName: "languageMenu"
                    title: qsTr("Language")

                    Instantiator {
                        model: mainMenu.languages
                        delegate: TvCheckMenuItem {
                            required property var modelData
                            required property int index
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
                        // Made in the background, the items may come in any order: each goes
                        // after those that come before it in the list.
                        onObjectAdded: (index, object) => {
                            let at = 0
                            while (at < languageMenu.count && languageMenu.itemAt(at).index < index)
                                ++at
                            languageMenu.insertItem(at, object)
                        }
                        onObjectRemoved: (index, object) => languageMenu.removeItem(object)
                    }
                }
                TvMenuSeparator {}
                PageItem {
                    text: qsTr("Firmware Upgrade")
                    page: "firmwareUpgrade"
                }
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
                PageItem {
                    text: qsTr("Home")
                    page: "home"
                }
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
                PageItem { text: qsTr("Details"); page: "details" }
                PageItem { text: qsTr("User Channels"); page: "userChannels" }
                PageItem { text: qsTr("User Events"); page: "userEvents" }
                PageItem { text: qsTr("User Enums"); page: "userEnumEditor" }
                PageItem {
                    text: qsTr("Enum Associations")
                    page: "enumAssociations"
                }
            }
        }
    }

    TvMenu {
        objectName: "inputsOutputsMenu"
        title: qsTr("Inputs/Outputs")
        enabled: Published.config.active

        lines: Component {
            TvMenuLines {
                PageItem { text: "CAN"; page: "canBus" }
                PageItem { text: "RS232"; page: "rs232" }
                PageItem { text: qsTr("RS232 Console"); page: "serialConsole" }
                PageItem { text: "LIN"; page: "linBusConfig" }
                TvMenuItem { text: qsTr("Bluetooth"); enabled: false }
                TvMenuSeparator {}
                PageItem {
                    text: qsTr("Frequency Inputs")
                    page: "frequencyInputs"
                }
                PageItem { text: qsTr("Analog Inputs"); page: "analogInputs" }
                PageItem { text: qsTr("Virtual Inputs"); page: "virtualInputs" }
                TvMenuSeparator {}
                PageItem {
                    text: qsTr("Cameras")
                    page: "cameraInputSelector"
                }
                PageItem {
                    text: qsTr("Audio")
                    enabled: false
                    page: "audioSetup"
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
                PageItem { text: qsTr("Shift Lights"); page: "shiftLightView" }
                TvMenuSeparator {}
                PageItem { text: qsTr("Logging"); page: "logging" }
                PageItem { text: qsTr("Alarms"); page: "alarmSetup" }
                PageItem { text: qsTr("Counters"); page: "countersSetup" }
                PageItem { text: qsTr("Timers"); page: "timersConfig" }
                PageItem {
                    text: qsTr("Conditional Logic")
                    page: "conditionalLogic"
                }
                PageItem { text: qsTr("Switch Logic"); page: "switchesConfig" }
                PageItem {
                    text: qsTr("Persistent Channels")
                    page: "persistentChannelsConfig"
                }
                PageItem { text: qsTr("PID Control"); page: "pidControlConfig" }
                TvMenuSeparator {}
                PageItem { text: qsTr("Track Setup"); page: "trackSetupView" }
                PageItem { text: qsTr("Lap Timing"); page: "lapTimingView" }
                PageItem {
                    text: qsTr("Drag Race Timing")
                    page: "dragTimingView"
                }
                PageItem { text: qsTr("Speed Fusion"); page: "speedFusionView" }
                TvMenuSeparator {}
                PageItem { text: qsTr("Math"); page: "mathConfig" }
                PageItem { text: qsTr("Tables"); page: "tables" }
                TvMenuSeparator {}
                PageItem { text: qsTr("Odometer"); page: "odometerSetup" }
                TvMenuSeparator {}
                PageItem { text: qsTr("IMU"); page: "imuConfig" }
                TvMenuSeparator {}
                PageItem { text: qsTr("Telemetry"); page: "telemetrySetup" }
                PageItem {
                    text: qsTr("Voice Comms")
                    page: "voiceCommunicationSetup"
                }
                PageItem {
                    text: qsTr("Text Chat")
                    page: "textCommunicationSetup"
                }
            }
        }
    }

    TvMenu {
        objectName: "displayMenu"
        title: qsTr("Display")
        enabled: Published.config.active

        lines: Component {
            TvMenuLines {
                PageItem {
                    text: qsTr("Screen Editor")
                    page: "displayScreenSetup"
                }
                PageItem {
                    text: qsTr("Layer Editor")
                    page: "displayLayersSetup"
                }
                PageItem {
                    text: qsTr("Overlay Editor")
                    page: "displayOverlaySetup"
                }
                TvMenuSeparator {}
                PageItem {
                    text: qsTr("Navigation")
                    page: "displayNavigationSetup"
                }
                TvMenuSeparator {}
                PageItem { text: qsTr("Images"); page: "displayAssetSetup" }
                PageItem { text: qsTr("Fonts"); page: "displayFontSetup" }
                PageItem { text: qsTr("Media"); page: "displayMediaSetup" }
                TvMenuSeparator {}
                PageItem {
                    text: qsTr("Brightness Control")
                    page: "displayBrightnessSetup"
                }
            }
        }
    }

    TvMenu {
        objectName: "diagnosticsMenu"
        title: qsTr("Diagnostics")
        enabled: Published.config.active

        lines: Component {
            TvMenuLines {
                PageItem { text: qsTr("Test Functions"); page: "testFunctions" }
                PageItem { text: qsTr("Live Plots"); page: "liveData" }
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
                    onTriggered: mainMenu.openReleaseNotesRequested()
                }
            }
        }
    }
}
