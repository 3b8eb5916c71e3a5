#pragma once

#include <QStringList>

namespace TestSupport {

/// The keys of the main window's 51 pages, in the order the window tests visit them.
inline const QStringList pageKeys = {
    "displayScreenSetup", "displayLayersSetup", "displayNavigationSetup", "displayOverlaySetup",
    "displayAssetSetup", "displayFontSetup", "displayMediaSetup", "displayBrightnessSetup",
    "testFunctions", "liveData", "shiftLightView", "lapTimingView", "dragTimingView",
    "speedFusionView", "countersSetup", "cameraInputSelector", "audioSetup", "odometerSetup",
    "telemetrySetup", "telemetryCredentials", "voiceCommunicationSetup", "textCommunicationSetup",
    "switchesConfig", "timersConfig", "home", "details", "userEvents", "userChannels",
    "enumAssociations", "userEnumEditor", "frequencyInputs", "analogInputs", "virtualInputs",
    "canBus", "linBusConfig", "rs232", "serialConsole", "logging", "conditionalLogic",
    "trackSetupView", "mathConfig", "tables", "wifiSettings", "bluetoothSettings",
    "firmwareUpgrade", "preferences", "deviceSettings", "alarmSetup", "persistentChannelsConfig",
    "pidControlConfig", "imuConfig",
};

}
