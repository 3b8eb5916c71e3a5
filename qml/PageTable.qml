import QtQuick
import Tavrel.Views
import Tavrel.Misc
import "pages"

// The pages by page key: the component a page is made from, with the settings it is made with,
// one for each row of the table of pages (pagerows.h), which gives each page its title and place
// in the menus. Pages are named by type, so a page that is missing or renamed fails when this file
// is compiled and linted, not when the user opens it. The window loads this table after its first
// frame.
Item {
    objectName: "pageTable"

    property Component displayScreenSetup: DisplayScreenSetup {
        showZoomSlider: true
        // Translated where it is shown, so that it follows a change of language.
        exportedScreenFileName: QT_TRANSLATE_NOOP("DisplayScreenSetup", "Tavrel Screen Files (*.vxscreen)")
    }
    property Component displayLayersSetup: DisplayLayersSetup {}
    property Component displayNavigationSetup: DisplayNavigationSetup {}
    property Component displayOverlaySetup: DisplayOverlaySetup {}
    property Component displayAssetSetup: DisplayAssetSetup {}
    property Component displayFontSetup: DisplayFontSetup {}
    property Component displayMediaSetup: DisplayMediaSetup {}
    property Component displayBrightnessSetup: DisplayBrightnessSetup {}

    property Component testFunctions: Diagnostics {}
    property Component liveData: LiveData {}

    property Component shiftLightView: ShiftLightView {}
    property Component lapTimingView: LapTimingView {}
    property Component dragTimingView: DragTimingView {}
    property Component speedFusionView: SpeedFusionView {}
    property Component countersSetup: CountersSetup {}
    property Component cameraInputSelector: CameraInputSelector {}
    property Component audioSetup: AudioSetup {}
    property Component odometerSetup: OdometerSetup {}

    property Component telemetrySetup: TelemetrySetup {}
    property Component telemetryCredentials: TelemetryCredentials {}
    property Component voiceCommunicationSetup: VoiceCommunicationSetup {}
    property Component textCommunicationSetup: TextCommunicationSetup {}
    property Component switchesConfig: SwitchesConfig {}
    property Component timersConfig: TimersConfig {}

    property Component home: Home {}
    property Component details: Details {}
    property Component userEvents: UserChannels {
        basePath: "userChannels.events"
        isEvent: true
    }
    property Component userChannels: UserChannels {
        basePath: "userChannels.channels"
        isEvent: false
    }
    property Component enumAssociations: EnumAssociations {}
    property Component userEnumEditor: UserEnumEditor {}

    property Component frequencyInputs: FrequencyChannelView {}
    property Component analogInputs: AnalogChannelView {}
    property Component virtualInputs: VirtualInputsView {}
    property Component linBusConfig: Lin {}
    property Component rs232: SerialBusView {}
    property Component serialConsole: SerialConsole {}
    property Component canBus: Can {}

    property Component logging: Logging {}
    property Component conditionalLogic: ConditionalLogic {}
    property Component trackSetupView: TrackSetupView {}
    property Component mathConfig: MathsConfig {}
    property Component tables: TablesSetup {}

    property Component wifiSettings: WifiSettings {}
    property Component bluetoothSettings: BluetoothSettings {}
    property Component firmwareUpgrade: FirmwareUpgrade {}
    property Component preferences: Preferences {}
    property Component deviceSettings: DeviceSettings {}

    property Component alarmSetup: AlarmSetup {}
    property Component persistentChannelsConfig: PersistentChannelsConfig {}
    property Component pidControlConfig: PIDControlConfig {}
    property Component imuConfig: ImuConfig {}
}
