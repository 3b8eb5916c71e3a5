<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AlarmSetup</name>
    <message>
        <source>Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarms are evaluated in priority order; an alarm stays active until its acknowledge event occurs or its auto-acknowledge time has passed. The display keeps the channels Alarm Message, Alarm Priority and Alarm Value, and raises the events Alarm Begin and Alarm End.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Alarm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalogChannelView</name>
    <message>
        <source>Analog Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage Channel %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssetLibraryView</name>
    <message>
        <source>Add to the library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to the display&apos;s files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display&apos;s files show here after reading its configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your own files, ready for any configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to Display</source>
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
    <message>
        <source>Start Pairing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Bluetooth Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraInputSelector</name>
    <message>
        <source>Cameras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Camera Input %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Can</name>
    <message>
        <source>Monitor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CanBusView</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBD2 Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBD2 Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN Bus Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANOpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBD-II - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBD2 Server Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Server Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Server Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode formulas read the channel&apos;s current value as &quot;value&quot; and give one number, written big-endian into the byte count, or an array of bytes. Examples: value, value * 10, int(value), [value, 0xFF], value &gt; 50 ? 0x01 : 0x00. An empty formula answers zero bytes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CanDataSets</name>
    <message>
        <source>DBC: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as DBC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from DBC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Data Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Set Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CanFrameDiagram</name>
    <message>
        <source>Byte %1</source>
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
    <name>ChannelPreferences</name>
    <message>
        <source>Bulk Channel Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change To Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all filters to default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individual Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LP Filter (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset decimal places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel list shows once the channel catalogue has loaded.</source>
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
    <name>ConditionListEditor</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Condition</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConditionalLogic</name>
    <message>
        <source>Conditional Logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Condition Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition Sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Condition Set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigCalibrationTable</name>
    <message>
        <source>Input [Ω]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Cal Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Cal Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigChannelPicker</name>
    <message>
        <source>Set to Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigEnumIdPicker</name>
    <message>
        <source>Standard Enums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigFilePicker</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigListEditor</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display has none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigNamedIndexPicker</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigTabbedList</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigTextField</name>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigValueList</name>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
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
    <message>
        <source>Add Counter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DbcFileDialog</name>
    <message>
        <source>Export CAN Tx Data Set as DBC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CAN Rx Data Set as DBC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CAN Tx Data Set from DBC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CAN Rx Data Set from DBC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select DBC File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DBC files (*.dbc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Details</name>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Developer</name>
    <message>
        <source>Developer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Database</source>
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
    <message>
        <source>Time zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect a display to set its time zone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display is locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display is not locked.</source>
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
</context>
<context>
    <name>DeviceSettingsNote</name>
    <message>
        <source>The display&apos;s settings show here once they have been read from the display.</source>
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
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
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
    <message>
        <source>Fonts (*.ttf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Unused Fonts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayLayersSetup</name>
    <message>
        <source>Layer Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrel Layer Files (*.vxlayer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy of </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayMediaSetup</name>
    <message>
        <source>Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media (*.mp3 *.mp4 *.wav)</source>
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
    <message>
        <source>New Overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Overlay Config</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayScreenSetup</name>
    <message>
        <source>Screen Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview On Device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DragTimingView</name>
    <message>
        <source>Drag Race Timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Slip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - 60 ft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 ft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 ft speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>330 ft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>330 ft speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/8 mile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/8 mile speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/4 mile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/4 mile speed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnumAssociations</name>
    <message>
        <source>Enum Associations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Association</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Firmware Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a firmware image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware images (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No display connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and its updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, newer than the display&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install From File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the display to install the firmware...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FragmentFileDialog</name>
    <message>
        <source>Alarm Config (*.alarm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Table (*.caltable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging Group (*.lgrp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Math Expression Files (*.mathexpr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Math Expression Group Files (*.mathexprg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Input Group (*.vigp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIN Frame (*.linf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBD2 Config Files (*.obd2cfg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBD2 Service Files (*.obd2svc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBD2 Server Config Files (*.obd2srv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemetry Config Files (*.telcfg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track Setup Files (*.tvtrk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrel CAN Tx Data Set files (*.vxcantx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrel CAN Rx Data Set files (*.vxcanrx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table (*.table)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrequencyChannelView</name>
    <message>
        <source>Frequency Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Channel %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GaugeListEditor</name>
    <message>
        <source>Centre Pivot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horiz-Centre Pivot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vert-Centre Pivot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Pivot Left ½ px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Pivot Right ½ px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Pivot Up ½ px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Pivot Down ½ px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gauge Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Gauge</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImuConfig</name>
    <message>
        <source>IMU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accelerometer Filter (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gyro Filter (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero calibration: with the vehicle standing level, the display takes its current readings as zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero Calibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accelerometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gyroscope</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LapTimingView</name>
    <message>
        <source>Lap Timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Track File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track files (*.trk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Track File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the file to use at start-up below and tick &quot;Startup File&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No track files. The display&apos;s track files show here after reading it, or import one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: files only visible after reading device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Startup File)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Lin</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Little Endian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big Endian</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveData</name>
    <message>
        <source>Live Plots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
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
    <name>LockUnlockDialog</name>
    <message>
        <source>Unlock Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the code the display was locked with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a code. The display then refuses configuration changes until it is unlocked with the same code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Logging</name>
    <message>
        <source>Logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logged Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add All Live Data Channels at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logged Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Events</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogsDownload</name>
    <message>
        <source>Unknown size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to fetch available logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All logs deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage info unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish current log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to refresh logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all logs from device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View in browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a download folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to cancel download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete log from device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download folder updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid folder selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder selection canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete every log from the display? This cannot be undone.</source>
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
    <message>
        <source>Release Notes</source>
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
    <name>MathExpressionEditor</name>
    <message>
        <source>Input Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiler Output [%1]:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MathsConfig</name>
    <message>
        <source>Math</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expression Language Documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Expression</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Obd2ClientView</name>
    <message>
        <source>OBD2 Client Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export OBD2 Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import OBD2 Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poll Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIDs for this Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Obd2SupportedPids</name>
    <message>
        <source>Supported PIDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No PIDs reported as supported yet (waiting for vehicle response...)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OdometerSetup</name>
    <message>
        <source>Odometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display&apos;s odometer reading shows here while it is connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display&apos;s odometer reads %1 km.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raising the reading needs no code. Lowering it needs a one-time code of six letters, which support gives in answer to the challenge value the display shows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New reading (km)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only to lower the reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Odometer</source>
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
    <name>OverlayPreview</name>
    <message>
        <source>Preview over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PIDControlConfig</name>
    <message>
        <source>PID Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AW Gain</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PersistentChannelsConfig</name>
    <message>
        <source>Persistent Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Channel Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel preferences (units, decimal places, low-pass filters and export) belong to this installation or to a display, not to a configuration. Configurations and data logs always keep values in each channel&apos;s base unit, so they can be shared between users who prefer other units.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load from File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Tavrel Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrel Preference File (*.tvpref)</source>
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
    <name>ScreenExchangeBar</name>
    <message>
        <source>Export Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Layer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Screen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Layer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Screen...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialBusView</name>
    <message>
        <source>RS232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Bus Settings</source>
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
    <message>
        <source>Please choose a color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gears</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>99%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness Table</source>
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
    <name>SqlConsoleView</name>
    <message>
        <source>Execute</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwitchesConfig</name>
    <message>
        <source>Switch Logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Switch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TablesSetup</name>
    <message>
        <source>Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TelemetryCredentials</name>
    <message>
        <source>Telemetry Credentials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Telemetry Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw Bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressed Bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Transmitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Receiving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TelemetrySetup</name>
    <message>
        <source>Telemetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumer Master</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextCommunicationSetup</name>
    <message>
        <source>Text Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Quick Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Messages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimersConfig</name>
    <message>
        <source>Timers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Timer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackMapView</name>
    <message>
        <source>Pick Track Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Line End A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Line End B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Vertex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the map to place the position; Escape cancels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag a line end or a vertex to move it; drag the map to look around.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre on the Track</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackSetupView</name>
    <message>
        <source>Track Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import lines from track map (geoJSON)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GeoJSON files (*.geojson *.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sector %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone requires at least 3 vertices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvCatalogueList</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvChannelPicker</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search channels</source>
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
    <message>
        <source>Save Visible Data Log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvDataLoggerTimePlot</name>
    <message>
        <source>Plot settings</source>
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
    <name>TvPopup</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvReleaseNotesView</name>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next beta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Known issues</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvStyleEditor</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset (restart software after clicking)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvTableAxisSetup</name>
    <message>
        <source>Configure Axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Axis (X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row Axis (Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvTableEdit</name>
    <message>
        <source>Configure Axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Table Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Table Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide 3D View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show 3D View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axes Not Configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table has no cells yet. Configure Axes gives it its rows and columns.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvTimePlotQuickAdd</name>
    <message>
        <source>Add Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvTimePlotRange</name>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvTimePlotSettings</name>
    <message>
        <source>Plot Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the channel</source>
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
    <message>
        <source>Add Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserEnumEditor</name>
    <message>
        <source>User Enums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from DBC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Enum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Enum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VirtualInputsView</name>
    <message>
        <source>Virtual Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Input</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VoiceCommunicationSetup</name>
    <message>
        <source>Voice Comms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push to Talk On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push to Talk Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push to Talk Toggle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WifiSettings</name>
    <message>
        <source>WIFI Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display must be restarted after a Wi-Fi change is written before the change takes effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save WiFi Settings</source>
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
