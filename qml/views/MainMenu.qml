import QtQuick
import QtQuick.Controls.Basic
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

    function takeFocus() {
        if (focusTarget)
            focusTarget.forceActiveFocus()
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
                    enabled: config.active && device.hasSaveablePath
                    onTriggered: device.saveConfiguration()
                }
                TvMenuItem {
                    objectName: "saveAsItem"
                    text: qsTr("Save As")
                    enabled: config.active
                    onTriggered: mainMenu.saveConfigAsRequested()
                }
                TvMenuItem {
                    objectName: "closeConfigItem"
                    text: qsTr("Close Config")
                    enabled: config.active
                    onTriggered: config.close()
                }
                TvMenuSeparator {}
                TvMenuItem {
                    objectName: "readItem"
                    text: qsTr("Read from Display")
                    enabled: device.connected
                    onTriggered: {
                        mainMenu.takeFocus()
                        device.readConfiguration()
                    }
                }
                TvMenuItem {
                    objectName: "writeItem"
                    text: qsTr("Write to Display")
                    // An inactive document must never replace what the display holds.
                    enabled: device.connected && config.active
                    onTriggered: {
                        mainMenu.takeFocus()
                        device.writeConfiguration()
                    }
                }
                TvMenuSeparator {}
                TvMenuItem {
                    objectName: "channelPreferencesItem"
                    text: qsTr("Channel Preferences")
                    enabled: config.active
                    onTriggered: pagePresenter.setPage("preferences")
                }
                TvMenuSeparator {}
                TvMenuItem {
                    text: qsTr("WIFI Setup")
                    onTriggered: pagePresenter.setPage("wifiSettings")
                }
                TvMenuItem {
                    text: qsTr("Bluetooth Settings")
                    onTriggered: pagePresenter.setPage("bluetoothSettings")
                }
                TvMenuItem {
                    text: qsTr("Device Settings")
                    onTriggered: pagePresenter.setPage("deviceSettings")
                }
                TvMenuItem {
                    text: qsTr("Telemetry Credentials")
                    onTriggered: pagePresenter.setPage("telemetryCredentials")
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
                            readonly property bool selected: settingsPresenter.locale.indexOf(modelData.code) >= 0
                            objectName: "language_" + modelData.code
                            text: modelData.label
                            checked: selected
                            onToggled: {
                                if (checked)
                                    settingsPresenter.locale = modelData.code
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
                TvMenuItem {
                    text: qsTr("Firmware Upgrade")
                    onTriggered: pagePresenter.setPage("firmwareUpgrade")
                }
                TvMenu {
                    objectName: "connectionModeMenu"
                    title: qsTr("Connection Mode")

                    TvCheckMenuItem {
                        objectName: "standardConnectionItem"
                        text: qsTr("Standard")
                        checked: !settingsPresenter.forceLocalhostConnection
                        onToggled: {
                            settingsPresenter.forceLocalhostConnection = false
                            checked = Qt.binding(() => !settingsPresenter.forceLocalhostConnection)
                        }
                    }
                    TvCheckMenuItem {
                        objectName: "localhostConnectionItem"
                        text: qsTr("Localhost Only")
                        checked: settingsPresenter.forceLocalhostConnection
                        onToggled: {
                            settingsPresenter.forceLocalhostConnection = true
                            checked = Qt.binding(() => settingsPresenter.forceLocalhostConnection)
                        }
                    }
                }
                TvMenuSeparator {}
                TvMenuItem {
                    objectName: "lockItem"
                    text: device.deviceLocked ? qsTr("Unlock Device") : qsTr("Lock Device")
                    enabled: device.connected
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
                TvMenuItem {
                    text: qsTr("Home")
                    onTriggered: pagePresenter.setPage("home")
                }
                TvCheckMenuItem {
                    objectName: "showLiveDataItem"
                    text: qsTr("Show Live Data")
                    checked: !settingsPresenter.liveDrawerClosed
                    onToggled: {
                        settingsPresenter.liveDrawerClosed = !settingsPresenter.liveDrawerClosed
                        checked = Qt.binding(() => !settingsPresenter.liveDrawerClosed)
                    }
                }
            }
        }
    }

    TvMenu {
        objectName: "setupMenu"
        title: qsTr("Setup")
        enabled: config.active

        lines: Component {
            TvMenuLines {
                TvMenuItem { text: qsTr("Details"); onTriggered: pagePresenter.setPage("details") }
                TvMenuItem { text: qsTr("User Channels"); onTriggered: pagePresenter.setPage("userChannels") }
                TvMenuItem { text: qsTr("User Events"); onTriggered: pagePresenter.setPage("userEvents") }
                TvMenuItem { text: qsTr("User Enums"); onTriggered: pagePresenter.setPage("userEnumEditor") }
                TvMenuItem {
                    text: qsTr("Enum Associations")
                    onTriggered: pagePresenter.setPage("enumAssociations")
                }
            }
        }
    }

    TvMenu {
        objectName: "inputsOutputsMenu"
        title: qsTr("Inputs/Outputs")
        enabled: config.active

        lines: Component {
            TvMenuLines {
                TvMenuItem { text: "CAN"; onTriggered: pagePresenter.setPage("canBus") }
                TvMenuItem { text: "RS232"; onTriggered: pagePresenter.setPage("rs232") }
                TvMenuItem { text: qsTr("RS232 Console"); onTriggered: pagePresenter.setPage("serialConsole") }
                TvMenuItem { text: "LIN"; onTriggered: pagePresenter.setPage("linBusConfig") }
                TvMenuItem { text: qsTr("Bluetooth"); enabled: false }
                TvMenuSeparator {}
                TvMenuItem {
                    text: qsTr("Frequency Inputs")
                    onTriggered: pagePresenter.setPage("frequencyInputs")
                }
                TvMenuItem { text: qsTr("Analog Inputs"); onTriggered: pagePresenter.setPage("analogInputs") }
                TvMenuItem { text: qsTr("Virtual Inputs"); onTriggered: pagePresenter.setPage("virtualInputs") }
                TvMenuSeparator {}
                TvMenuItem {
                    text: qsTr("Cameras")
                    onTriggered: pagePresenter.setPage("cameraInputSelector")
                }
                TvMenuItem {
                    text: qsTr("Audio")
                    enabled: false
                    onTriggered: pagePresenter.setPage("audioSetup")
                }
            }
        }
    }

    TvMenu {
        objectName: "functionsMenu"
        title: qsTr("Functions")
        enabled: config.active

        lines: Component {
            TvMenuLines {
                TvMenuItem { text: qsTr("Shift Lights"); onTriggered: pagePresenter.setPage("shiftLightView") }
                TvMenuSeparator {}
                TvMenuItem { text: qsTr("Logging"); onTriggered: pagePresenter.setPage("logging") }
                TvMenuItem { text: qsTr("Alarms"); onTriggered: pagePresenter.setPage("alarmSetup") }
                TvMenuItem { text: qsTr("Counters"); onTriggered: pagePresenter.setPage("countersSetup") }
                TvMenuItem { text: qsTr("Timers"); onTriggered: pagePresenter.setPage("timersConfig") }
                TvMenuItem {
                    text: qsTr("Conditional Logic")
                    onTriggered: pagePresenter.setPage("conditionalLogic")
                }
                TvMenuItem { text: qsTr("Switch Logic"); onTriggered: pagePresenter.setPage("switchesConfig") }
                TvMenuItem {
                    text: qsTr("Persistent Channels")
                    onTriggered: pagePresenter.setPage("persistentChannelsConfig")
                }
                TvMenuItem { text: qsTr("PID Control"); onTriggered: pagePresenter.setPage("pidControlConfig") }
                TvMenuSeparator {}
                TvMenuItem { text: qsTr("Track Setup"); onTriggered: pagePresenter.setPage("trackSetupView") }
                TvMenuItem { text: qsTr("Lap Timing"); onTriggered: pagePresenter.setPage("lapTimingView") }
                TvMenuItem {
                    text: qsTr("Drag Race Timing")
                    onTriggered: pagePresenter.setPage("dragTimingView")
                }
                TvMenuItem { text: qsTr("Speed Fusion"); onTriggered: pagePresenter.setPage("speedFusionView") }
                TvMenuSeparator {}
                TvMenuItem { text: qsTr("Math"); onTriggered: pagePresenter.setPage("mathConfig") }
                TvMenuItem { text: qsTr("Tables"); onTriggered: pagePresenter.setPage("tables") }
                TvMenuSeparator {}
                TvMenuItem { text: qsTr("Odometer"); onTriggered: pagePresenter.setPage("odometerSetup") }
                TvMenuSeparator {}
                TvMenuItem { text: qsTr("IMU"); onTriggered: pagePresenter.setPage("imuConfig") }
                TvMenuSeparator {}
                TvMenuItem { text: qsTr("Telemetry"); onTriggered: pagePresenter.setPage("telemetrySetup") }
                TvMenuItem {
                    text: qsTr("Voice Comms")
                    onTriggered: pagePresenter.setPage("voiceCommunicationSetup")
                }
                TvMenuItem {
                    text: qsTr("Text Chat")
                    onTriggered: pagePresenter.setPage("textCommunicationSetup")
                }
            }
        }
    }

    TvMenu {
        objectName: "displayMenu"
        title: qsTr("Display")
        enabled: config.active

        lines: Component {
            TvMenuLines {
                TvMenuItem {
                    text: qsTr("Screen Editor")
                    onTriggered: pagePresenter.setPage("displayScreenSetup")
                }
                TvMenuItem {
                    text: qsTr("Layer Editor")
                    onTriggered: pagePresenter.setPage("displayLayersSetup")
                }
                TvMenuItem {
                    text: qsTr("Overlay Editor")
                    onTriggered: pagePresenter.setPage("displayOverlaySetup")
                }
                TvMenuSeparator {}
                TvMenuItem {
                    text: qsTr("Navigation")
                    onTriggered: pagePresenter.setPage("displayNavigationSetup")
                }
                TvMenuSeparator {}
                TvMenuItem { text: qsTr("Images"); onTriggered: pagePresenter.setPage("displayAssetSetup") }
                TvMenuItem { text: qsTr("Fonts"); onTriggered: pagePresenter.setPage("displayFontSetup") }
                TvMenuItem { text: qsTr("Media"); onTriggered: pagePresenter.setPage("displayMediaSetup") }
                TvMenuSeparator {}
                TvMenuItem {
                    text: qsTr("Brightness Control")
                    onTriggered: pagePresenter.setPage("displayBrightnessSetup")
                }
            }
        }
    }

    TvMenu {
        objectName: "diagnosticsMenu"
        title: qsTr("Diagnostics")
        enabled: config.active

        lines: Component {
            TvMenuLines {
                TvMenuItem { text: qsTr("Test Functions"); onTriggered: pagePresenter.setPage("testFunctions") }
                TvMenuItem { text: qsTr("Live Plots"); onTriggered: pagePresenter.setPage("liveData") }
                TvMenuSeparator {}
                TvMenuItem {
                    objectName: "uploadCrashReportItem"
                    text: qsTr("Upload Crash Report")
                    onTriggered: device.uploadCrashReport()
                }
                TvMenuItem {
                    objectName: "downloadDebugFileItem"
                    text: qsTr("Download Debug File")
                    onTriggered: device.downloadDebugDiagnostics()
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
                    onTriggered: helpPresenter.open("datasheets")
                }
                TvMenuSeparator {}
                TvMenuItem {
                    objectName: "onlineHelpItem"
                    text: qsTr("Online Help")
                    onTriggered: helpPresenter.open("")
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
