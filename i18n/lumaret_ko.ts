<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AlarmSetup</name>
    <message>
        <source>Alarms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalogChannelView</name>
    <message>
        <source>Analog Inputs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AsyncCrashSender</name>
    <message>
        <source>Downloading Crash Report from Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading Crash Report to Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioSetup</name>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BluetoothSettings</name>
    <message>
        <source>Bluetooth Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraInputSelector</name>
    <message>
        <source>Cameras</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CanMonitorView</name>
    <message>
        <source>Choose a bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid identifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most 8 data bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid data byte: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID (hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID (dec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data bytes (hex), e.g. 01 A0 FF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data bytes (dec), e.g. 1 160 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Frame</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorSlider</name>
    <message>
        <source>Use the Plus or Minus key to increase or decrease values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Shift or Ctrl+Shift Key to more precise adjustments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConditionalLogic</name>
    <message>
        <source>Conditional Logic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectedStatus</name>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display found, connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CountersSetup</name>
    <message>
        <source>Counters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Details</name>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevicePresenter</name>
    <message>
        <source>File left out of the configuration, its name is too long:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration was not saved: a device file cannot be read:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the configuration to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Export Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Export Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Export Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Export Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Import Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed %1 unreferenced font(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update available: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading configuration from device...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing configuration to device...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading crash report...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>Device Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Test Functions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayAssetSetup</name>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayBrightnessSetup</name>
    <message>
        <source>Brightness Control</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayFontSetup</name>
    <message>
        <source>Fonts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayLayersSetup</name>
    <message>
        <source>Layer Editor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayMediaSetup</name>
    <message>
        <source>Media</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayNavigationSetup</name>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayOverlaySetup</name>
    <message>
        <source>Overlay Editor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayScreenSetup</name>
    <message>
        <source>Screen Editor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DragTimingView</name>
    <message>
        <source>Drag Race Timing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnumAssociations</name>
    <message>
        <source>Enum Associations</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Firmware Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrequencyChannelView</name>
    <message>
        <source>Frequency Inputs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImuConfig</name>
    <message>
        <source>IMU</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LapTimingView</name>
    <message>
        <source>Lap Timing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveData</name>
    <message>
        <source>Live Plots</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveDataPanel</name>
    <message>
        <source>Data Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveEventPanel</name>
    <message>
        <source>just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> seconds ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> minutes ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>over an hour ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Logging</name>
    <message>
        <source>Logging</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source> - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Configuration File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Configuration File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As Configuration File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to device [F4]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigate Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigate Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Locked!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config Synced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config Unsynced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Loading Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Data (%1 Hz)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WIFI Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemetry Credentials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Live Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enum Associations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs/Outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS232 Console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conditional Logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persistent Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PID Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lap Timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag Race Timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Fusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Math</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Comms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Plots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Crash Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Debug File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datasheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MathsConfig</name>
    <message>
        <source>Math</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OdometerSetup</name>
    <message>
        <source>Odometer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenConfig</name>
    <message>
        <source>Open Configuration File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrel Config Files (*.vxconfig *.dcf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PIDControlConfig</name>
    <message>
        <source>PID Control</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PersistentChannelsConfig</name>
    <message>
        <source>Persistent Channels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Channel Preferences</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReleaseNotesPresenter</name>
    <message>
        <source>Invalid release history</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveConfig</name>
    <message>
        <source>Save Configuration File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrel Config Files (*.vxconfig)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialConsole</name>
    <message>
        <source>RS232 Console</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialConsoleView</name>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Following</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type command and press Enter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NMEA / PAIR Helper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAIR062,0  or  GPGLL,...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send NMEA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShiftLightView</name>
    <message>
        <source>Shift Lights</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeedFusionView</name>
    <message>
        <source>Speed Fusion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwitchesConfig</name>
    <message>
        <source>Switch Logic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TablesSetup</name>
    <message>
        <source>Tables</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TelemetryCredentials</name>
    <message>
        <source>Telemetry Credentials</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TelemetrySetup</name>
    <message>
        <source>Telemetry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextCommunicationSetup</name>
    <message>
        <source>Text Chat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimersConfig</name>
    <message>
        <source>Timers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackSetupView</name>
    <message>
        <source>Track Setup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvColorPicker</name>
    <message>
        <source>Color Picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvDataLoggerControls</name>
    <message>
        <source>Window (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Logged Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the data log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the data log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Data Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Data Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Log File (*.dlf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvDrawer</name>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvPage</name>
    <message>
        <source>Device settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display configuration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvToastOverlay</name>
    <message>
        <source>Warnings and errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No warnings or errors recorded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserChannels</name>
    <message>
        <source>User Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserEnumEditor</name>
    <message>
        <source>User Enums</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VirtualInputsView</name>
    <message>
        <source>Virtual Inputs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VoiceCommunicationSetup</name>
    <message>
        <source>Voice Comms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WifiSettings</name>
    <message>
        <source>WIFI Setup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>communications</name>
    <message>
        <source>Display detected at address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading channel database...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading device file list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading file %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading configuration...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Unlocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odometer Reset Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odometer Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odometer Reset Failed - Invalid Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received CAN message on device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent CAN message on device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading firmware to device...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware declined by device. Installation of the same version is not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to communicate with device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
