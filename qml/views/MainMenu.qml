import QtQuick
import QtQuick.Controls.Basic
import Tavrel.UIComponents

// The main menu bar. The configuration menus work only while a configuration is open; items
// whose feature is not part of this build yet are shown disabled.
TvMenuBar {
    id: mainMenu

    // Set by the main window.
    property var openConfigDialog
    property var saveConfigDialog
    // Takes the keyboard focus before a read or write, so that a field being edited gives up
    // its value first.
    property Item focusTarget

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

    Menu {
        id: fileMenu
        objectName: "fileMenu"
        title: qsTr("File")

        MenuItem {
            objectName: "openConfigItem"
            text: qsTr("Open Config")
            onTriggered: mainMenu.openConfigDialog.open()
        }
        MenuItem {
            objectName: "saveItem"
            text: qsTr("Save")
            enabled: config.active && device.hasSaveablePath
            onTriggered: device.saveConfiguration()
        }
        MenuItem {
            objectName: "saveAsItem"
            text: qsTr("Save As")
            enabled: config.active
            onTriggered: mainMenu.saveConfigDialog.open()
        }
        MenuItem {
            objectName: "closeConfigItem"
            text: qsTr("Close Config")
            enabled: config.active
            onTriggered: config.close()
        }
        MenuSeparator {}
        MenuItem {
            objectName: "readItem"
            text: qsTr("Read from Display")
            enabled: device.connected
            onTriggered: {
                mainMenu.takeFocus()
                device.readConfiguration()
            }
        }
        MenuItem {
            objectName: "writeItem"
            text: qsTr("Write to Display")
            // An inactive document must never replace what the display holds.
            enabled: device.connected && config.active
            onTriggered: {
                mainMenu.takeFocus()
                device.writeConfiguration()
            }
        }
        MenuSeparator {}
        MenuItem {
            objectName: "channelPreferencesItem"
            text: qsTr("Channel Preferences")
            enabled: config.active
            onTriggered: pagePresenter.setPage("preferences")
        }
        MenuSeparator {}
        MenuItem {
            text: qsTr("WIFI Setup")
            onTriggered: pagePresenter.setPage("wifiSettings")
        }
        MenuItem {
            text: qsTr("Bluetooth Settings")
            onTriggered: pagePresenter.setPage("bluetoothSettings")
        }
        MenuItem {
            text: qsTr("Device Settings")
            onTriggered: pagePresenter.setPage("deviceSettings")
        }
        MenuItem {
            text: qsTr("Telemetry Credentials")
            onTriggered: pagePresenter.setPage("telemetryCredentials")
        }
        MenuSeparator {}
        Menu {
            id: languageMenu
            objectName: "languageMenu"
            title: qsTr("Language")

            Instantiator {
                model: mainMenu.languages
                delegate: MenuItem {
                    required property var modelData
                    readonly property bool selected: settingsPresenter.locale.indexOf(modelData.code) >= 0
                    objectName: "language_" + modelData.code
                    text: modelData.label
                    checkable: true
                    checked: selected
                    onToggled: {
                        if (checked)
                            settingsPresenter.locale = modelData.code
                        // Clicking a selected language leaves it selected.
                        checked = Qt.binding(() => selected)
                    }
                }
                onObjectAdded: (index, object) => languageMenu.insertItem(index, object)
                onObjectRemoved: (index, object) => languageMenu.removeItem(object)
            }
        }
        MenuSeparator {}
        MenuItem {
            text: qsTr("Firmware Upgrade")
            onTriggered: pagePresenter.setPage("firmwareUpgrade")
        }
        Menu {
            objectName: "connectionModeMenu"
            title: qsTr("Connection Mode")

            MenuItem {
                objectName: "standardConnectionItem"
                text: "Standard"
                checkable: true
                checked: !settingsPresenter.forceLocalhostConnection
                onToggled: {
                    settingsPresenter.forceLocalhostConnection = false
                    checked = Qt.binding(() => !settingsPresenter.forceLocalhostConnection)
                }
            }
            MenuItem {
                objectName: "localhostConnectionItem"
                text: "Localhost Only"
                checkable: true
                checked: settingsPresenter.forceLocalhostConnection
                onToggled: {
                    settingsPresenter.forceLocalhostConnection = true
                    checked = Qt.binding(() => settingsPresenter.forceLocalhostConnection)
                }
            }
        }
        MenuSeparator {}
        MenuItem {
            // Locking and unlocking come with the lock dialog.
            objectName: "lockItem"
            text: device.deviceLocked ? qsTr("Unlock Device") : qsTr("Lock Device")
            enabled: false
        }
        MenuSeparator {}
        MenuItem {
            objectName: "exitItem"
            text: qsTr("Exit")
            onTriggered: Qt.quit()
        }
    }

    Menu {
        objectName: "viewMenu"
        title: qsTr("View")

        MenuItem {
            text: qsTr("Home")
            onTriggered: pagePresenter.setPage("home")
        }
        MenuItem {
            objectName: "showLiveDataItem"
            text: qsTr("Show Live Data")
            checkable: true
            checked: !settingsPresenter.liveDrawerClosed
            onToggled: {
                settingsPresenter.liveDrawerClosed = !settingsPresenter.liveDrawerClosed
                checked = Qt.binding(() => !settingsPresenter.liveDrawerClosed)
            }
        }
    }

    Menu {
        objectName: "setupMenu"
        title: qsTr("Setup")
        enabled: config.active

        MenuItem { text: qsTr("Details"); onTriggered: pagePresenter.setPage("details") }
        MenuItem { text: qsTr("User Channels"); onTriggered: pagePresenter.setPage("userChannels") }
        MenuItem { text: qsTr("User Events"); onTriggered: pagePresenter.setPage("userEvents") }
        MenuItem { text: qsTr("User Enums"); onTriggered: pagePresenter.setPage("userEnumEditor") }
        MenuItem {
            text: qsTr("Enum Associations")
            onTriggered: pagePresenter.setPage("enumAssociations")
        }
    }

    Menu {
        objectName: "inputsOutputsMenu"
        title: qsTr("Inputs/Outputs")
        enabled: config.active

        MenuItem { text: "CAN"; onTriggered: pagePresenter.setPage("canBus") }
        MenuItem { text: "RS232"; onTriggered: pagePresenter.setPage("rs232") }
        MenuItem { text: qsTr("RS232 Console"); onTriggered: pagePresenter.setPage("serialConsole") }
        MenuItem { text: "LIN"; onTriggered: pagePresenter.setPage("linBusConfig") }
        MenuItem { text: qsTr("Bluetooth"); enabled: false }
        MenuSeparator {}
        MenuItem {
            text: qsTr("Frequency Inputs")
            onTriggered: pagePresenter.setPage("frequencyInputs")
        }
        MenuItem { text: qsTr("Analog Inputs"); onTriggered: pagePresenter.setPage("analogInputs") }
        MenuItem { text: qsTr("Virtual Inputs"); onTriggered: pagePresenter.setPage("virtualInputs") }
        MenuSeparator {}
        MenuItem {
            text: qsTr("Cameras")
            onTriggered: pagePresenter.setPage("cameraInputSelector")
        }
        MenuItem {
            text: qsTr("Audio")
            enabled: false
            onTriggered: pagePresenter.setPage("audioSetup")
        }
    }

    Menu {
        objectName: "functionsMenu"
        title: qsTr("Functions")
        enabled: config.active

        MenuItem { text: qsTr("Shift Lights"); onTriggered: pagePresenter.setPage("shiftLightView") }
        MenuSeparator {}
        MenuItem { text: qsTr("Logging"); onTriggered: pagePresenter.setPage("logging") }
        MenuItem { text: qsTr("Alarms"); onTriggered: pagePresenter.setPage("alarmSetup") }
        MenuItem { text: qsTr("Counters"); onTriggered: pagePresenter.setPage("countersSetup") }
        MenuItem { text: qsTr("Timers"); onTriggered: pagePresenter.setPage("timersConfig") }
        MenuItem {
            text: qsTr("Conditional Logic")
            onTriggered: pagePresenter.setPage("conditionalLogic")
        }
        MenuItem { text: qsTr("Switch Logic"); onTriggered: pagePresenter.setPage("switchesConfig") }
        MenuItem {
            text: qsTr("Persistent Channels")
            onTriggered: pagePresenter.setPage("persistentChannelsConfig")
        }
        MenuItem { text: qsTr("PID Control"); onTriggered: pagePresenter.setPage("pidControlConfig") }
        MenuSeparator {}
        MenuItem { text: qsTr("Track Setup"); onTriggered: pagePresenter.setPage("trackSetupView") }
        MenuItem { text: qsTr("Lap Timing"); onTriggered: pagePresenter.setPage("lapTimingView") }
        MenuItem {
            text: qsTr("Drag Race Timing")
            onTriggered: pagePresenter.setPage("dragTimingView")
        }
        MenuItem { text: qsTr("Speed Fusion"); onTriggered: pagePresenter.setPage("speedFusionView") }
        MenuSeparator {}
        MenuItem { text: qsTr("Math"); onTriggered: pagePresenter.setPage("mathConfig") }
        MenuItem { text: qsTr("Tables"); onTriggered: pagePresenter.setPage("tables") }
        MenuSeparator {}
        MenuItem { text: qsTr("Odometer"); onTriggered: pagePresenter.setPage("odometerSetup") }
        MenuSeparator {}
        MenuItem { text: qsTr("IMU"); onTriggered: pagePresenter.setPage("imuConfig") }
        MenuSeparator {}
        MenuItem { text: qsTr("Telemetry"); onTriggered: pagePresenter.setPage("telemetrySetup") }
        MenuItem {
            text: qsTr("Voice Comms")
            onTriggered: pagePresenter.setPage("voiceCommunicationSetup")
        }
        MenuItem {
            text: qsTr("Text Chat")
            onTriggered: pagePresenter.setPage("textCommunicationSetup")
        }
    }

    Menu {
        objectName: "displayMenu"
        title: qsTr("Display")
        enabled: config.active

        MenuItem {
            text: qsTr("Screen Editor")
            onTriggered: pagePresenter.setPage("displayScreenSetup")
        }
        MenuItem {
            text: qsTr("Layer Editor")
            onTriggered: pagePresenter.setPage("displayLayersSetup")
        }
        MenuItem {
            text: qsTr("Overlay Editor")
            onTriggered: pagePresenter.setPage("displayOverlaySetup")
        }
        MenuSeparator {}
        MenuItem {
            text: qsTr("Navigation")
            onTriggered: pagePresenter.setPage("displayNavigationSetup")
        }
        MenuSeparator {}
        MenuItem { text: qsTr("Images"); onTriggered: pagePresenter.setPage("displayAssetSetup") }
        MenuItem { text: qsTr("Fonts"); onTriggered: pagePresenter.setPage("displayFontSetup") }
        MenuItem { text: qsTr("Media"); onTriggered: pagePresenter.setPage("displayMediaSetup") }
        MenuSeparator {}
        MenuItem {
            text: qsTr("Brightness Control")
            onTriggered: pagePresenter.setPage("displayBrightnessSetup")
        }
    }

    Menu {
        objectName: "diagnosticsMenu"
        title: qsTr("Diagnostics")
        enabled: config.active

        MenuItem { text: qsTr("Test Functions"); onTriggered: pagePresenter.setPage("testFunctions") }
        MenuItem { text: qsTr("Live Plots"); onTriggered: pagePresenter.setPage("liveData") }
        MenuSeparator {}
        // The crash report and the debug file come with their own features.
        MenuItem { objectName: "uploadCrashReportItem"; text: qsTr("Upload Crash Report"); enabled: false }
        MenuItem { objectName: "downloadDebugFileItem"; text: qsTr("Download Debug File"); enabled: false }
    }

    Menu {
        objectName: "helpMenu"
        title: qsTr("Help")

        MenuItem { text: qsTr("Shortcuts"); enabled: false }
        MenuSeparator {}
        MenuItem {
            objectName: "datasheetsItem"
            text: qsTr("Datasheets")
            onTriggered: helpPresenter.open("datasheets")
        }
        MenuSeparator {}
        MenuItem {
            objectName: "onlineHelpItem"
            text: qsTr("Online Help")
            onTriggered: helpPresenter.open("")
        }
        MenuSeparator {}
        MenuItem {
            // The release notes come with their popup.
            objectName: "releaseNotesItem"
            text: qsTr("Release Notes")
            enabled: false
            onTriggered: mainMenu.openReleaseNotesRequested()
        }
    }
}
