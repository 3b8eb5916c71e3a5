#pragma once

// The pages of the main window in one place. A page is one row of pageRows, in the order the
// menus show them: its key (the page table of the window, qml/PageTable.qml, makes it from the
// component of that name), its title, the run of menu lines it stands in, the group of the page
// walk that drives it, and whether that walk drives it again with the user's units. The menus
// (MainMenu.qml, through PagePresenter.pagesIn and titleOf), the title the window shows above the
// page, the window tests (pagekeys.h) and the page walk read the table; none restates it.

#include <QObject>
#include <QStringView>
#include <QtGlobal>

/// The runs of page lines of the main menu, each in its menu between separators, in menu order.
namespace PageMenu {
Q_NAMESPACE

enum Group {
    // File
    Preferences,
    DeviceSetup,
    Firmware,
    // View
    View,
    // Setup
    Setup,
    // Inputs/Outputs
    Buses,
    Inputs,
    Cameras,
    Audio,
    // Functions
    ShiftLights,
    Logic,
    Timing,
    Maths,
    Odometer,
    Imu,
    Communication,
    // Display
    Editors,
    Navigation,
    Assets,
    Brightness,
    // Diagnostics
    Diagnostics,
};
Q_ENUM_NS(Group)

}

struct PageRow
{
    const char *key;
    /// In the context "MainMenu" of the catalogues.
    const char *title;
    PageMenu::Group menu;
    /// The run of the page walk (tests/app/tst_controlwalk.cpp) that drives the page, so that
    /// the runs take about as long each.
    const char *walkGroup;
    /// Shows values in a channel's unit: walked again with the user's units set.
    bool units = false;
};

// clang-format off
inline constexpr PageRow pageRows[] = {
    // key                         title                                                        menu                   walk
    { "preferences",               QT_TRANSLATE_NOOP("MainMenu", "Channel Preferences"),     PageMenu::Preferences,   "settings" },
    { "wifiSettings",              QT_TRANSLATE_NOOP("MainMenu", "WIFI Setup"),              PageMenu::DeviceSetup,   "settings" },
    { "bluetoothSettings",         QT_TRANSLATE_NOOP("MainMenu", "Bluetooth Settings"),      PageMenu::DeviceSetup,   "settings" },
    { "deviceSettings",            QT_TRANSLATE_NOOP("MainMenu", "Device Settings"),         PageMenu::DeviceSetup,   "settings" },
    { "telemetryCredentials",      QT_TRANSLATE_NOOP("MainMenu", "Telemetry Credentials"),   PageMenu::DeviceSetup,   "communication" },
    { "firmwareUpgrade",           QT_TRANSLATE_NOOP("MainMenu", "Firmware Upgrade"),        PageMenu::Firmware,      "settings" },
    { "home",                      QT_TRANSLATE_NOOP("MainMenu", "Home"),                    PageMenu::View,          "communication" },
    { "details",                   QT_TRANSLATE_NOOP("MainMenu", "Details"),                 PageMenu::Setup,         "communication", true },
    { "userChannels",              QT_TRANSLATE_NOOP("MainMenu", "User Channels"),           PageMenu::Setup,         "communication" },
    { "userEvents",                QT_TRANSLATE_NOOP("MainMenu", "User Events"),             PageMenu::Setup,         "communication" },
    { "userEnumEditor",            QT_TRANSLATE_NOOP("MainMenu", "User Enums"),              PageMenu::Setup,         "inputs" },
    { "enumAssociations",          QT_TRANSLATE_NOOP("MainMenu", "Enum Associations"),       PageMenu::Setup,         "inputs" },
    { "canBus",                    QT_TRANSLATE_NOOP("MainMenu", "CAN"),                     PageMenu::Buses,         "can" },
    { "rs232",                     QT_TRANSLATE_NOOP("MainMenu", "RS232"),                   PageMenu::Buses,         "inputs" },
    { "serialConsole",             QT_TRANSLATE_NOOP("MainMenu", "RS232 Console"),           PageMenu::Buses,         "inputs" },
    { "linBusConfig",              QT_TRANSLATE_NOOP("MainMenu", "LIN"),                     PageMenu::Buses,         "inputs" },
    { "frequencyInputs",           QT_TRANSLATE_NOOP("MainMenu", "Frequency Inputs"),        PageMenu::Inputs,        "inputs" },
    { "analogInputs",              QT_TRANSLATE_NOOP("MainMenu", "Analog Inputs"),           PageMenu::Inputs,        "inputs", true },
    { "virtualInputs",             QT_TRANSLATE_NOOP("MainMenu", "Virtual Inputs"),          PageMenu::Inputs,        "inputs" },
    { "cameraInputSelector",       QT_TRANSLATE_NOOP("MainMenu", "Cameras"),                 PageMenu::Cameras,       "functions" },
    { "audioSetup",                QT_TRANSLATE_NOOP("MainMenu", "Audio"),                   PageMenu::Audio,         "functions" },
    { "shiftLightView",            QT_TRANSLATE_NOOP("MainMenu", "Shift Lights"),            PageMenu::ShiftLights,   "functions" },
    { "logging",                   QT_TRANSLATE_NOOP("MainMenu", "Logging"),                 PageMenu::Logic,         "logic" },
    { "alarmSetup",                QT_TRANSLATE_NOOP("MainMenu", "Alarms"),                  PageMenu::Logic,         "settings", true },
    { "countersSetup",             QT_TRANSLATE_NOOP("MainMenu", "Counters"),                PageMenu::Logic,         "functions", true },
    { "timersConfig",              QT_TRANSLATE_NOOP("MainMenu", "Timers"),                  PageMenu::Logic,         "communication" },
    { "conditionalLogic",          QT_TRANSLATE_NOOP("MainMenu", "Conditional Logic"),       PageMenu::Logic,         "logic", true },
    { "switchesConfig",            QT_TRANSLATE_NOOP("MainMenu", "Switch Logic"),            PageMenu::Logic,         "communication", true },
    { "persistentChannelsConfig",  QT_TRANSLATE_NOOP("MainMenu", "Persistent Channels"),     PageMenu::Logic,         "settings" },
    { "pidControlConfig",          QT_TRANSLATE_NOOP("MainMenu", "PID Control"),             PageMenu::Logic,         "settings" },
    { "trackSetupView",            QT_TRANSLATE_NOOP("MainMenu", "Track Setup"),             PageMenu::Timing,        "logic" },
    { "lapTimingView",             QT_TRANSLATE_NOOP("MainMenu", "Lap Timing"),              PageMenu::Timing,        "functions" },
    { "dragTimingView",            QT_TRANSLATE_NOOP("MainMenu", "Drag Race Timing"),        PageMenu::Timing,        "functions" },
    { "speedFusionView",           QT_TRANSLATE_NOOP("MainMenu", "Speed Fusion"),            PageMenu::Timing,        "functions" },
    { "mathConfig",                QT_TRANSLATE_NOOP("MainMenu", "Math"),                    PageMenu::Maths,         "logic" },
    { "tables",                    QT_TRANSLATE_NOOP("MainMenu", "Tables"),                  PageMenu::Maths,         "logic" },
    { "odometerSetup",             QT_TRANSLATE_NOOP("MainMenu", "Odometer"),                PageMenu::Odometer,      "functions" },
    { "imuConfig",                 QT_TRANSLATE_NOOP("MainMenu", "IMU"),                     PageMenu::Imu,           "settings" },
    { "telemetrySetup",            QT_TRANSLATE_NOOP("MainMenu", "Telemetry"),               PageMenu::Communication, "communication" },
    { "voiceCommunicationSetup",   QT_TRANSLATE_NOOP("MainMenu", "Voice Comms"),             PageMenu::Communication, "communication" },
    { "textCommunicationSetup",    QT_TRANSLATE_NOOP("MainMenu", "Text Chat"),               PageMenu::Communication, "communication" },
    { "displayScreenSetup",        QT_TRANSLATE_NOOP("MainMenu", "Screen Editor"),           PageMenu::Editors,       "screens" },
    { "displayLayersSetup",        QT_TRANSLATE_NOOP("MainMenu", "Layer Editor"),            PageMenu::Editors,       "screens" },
    { "displayOverlaySetup",       QT_TRANSLATE_NOOP("MainMenu", "Overlay Editor"),          PageMenu::Editors,       "screens" },
    { "displayNavigationSetup",    QT_TRANSLATE_NOOP("MainMenu", "Navigation"),              PageMenu::Navigation,    "screens" },
    { "displayAssetSetup",         QT_TRANSLATE_NOOP("MainMenu", "Images"),                  PageMenu::Assets,        "screens" },
    { "displayFontSetup",          QT_TRANSLATE_NOOP("MainMenu", "Fonts"),                   PageMenu::Assets,        "screens" },
    { "displayMediaSetup",         QT_TRANSLATE_NOOP("MainMenu", "Media"),                   PageMenu::Assets,        "screens" },
    { "displayBrightnessSetup",    QT_TRANSLATE_NOOP("MainMenu", "Brightness Control"),      PageMenu::Brightness,    "screens" },
    { "testFunctions",             QT_TRANSLATE_NOOP("MainMenu", "Test Functions"),          PageMenu::Diagnostics,   "functions" },
    { "liveData",                  QT_TRANSLATE_NOOP("MainMenu", "Live Plots"),              PageMenu::Diagnostics,   "functions" },
};
// clang-format on

/// The row of a page key; null for a key no row has.
inline const PageRow *pageRow(QStringView key)
{
    for (const PageRow &row : pageRows) {
        if (key == QLatin1String(row.key))
            return &row;
    }
    return nullptr;
}
